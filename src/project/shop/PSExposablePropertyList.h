#pragma once

#include "core/xml/XmlMapping.h"
#include "project/shop/PSExposableProperty.h"

#include <QList>

// The ordered style properties of one group. Reading merges stored values by name into the
// properties the list already holds; an empty list takes the stored ones sorted by name.
class PSExposablePropertyList : public XmlMapping
{
public:
    PSExposablePropertyList() = default;

    int count() const { return int(m_properties.size()); }
    bool isEmpty() const { return m_properties.isEmpty(); }
    const PSExposableProperty &at(int index) const { return m_properties.at(index); }
    PSExposableProperty &operator[](int index) { return m_properties[index]; }
    void append(const PSExposableProperty &property) { m_properties.append(property); }
    QList<PSExposableProperty>::const_iterator begin() const { return m_properties.cbegin(); }
    QList<PSExposableProperty>::const_iterator end() const { return m_properties.cend(); }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QList<PSExposableProperty> m_properties;
};
