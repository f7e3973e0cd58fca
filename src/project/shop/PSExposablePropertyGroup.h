#pragma once

#include "core/xml/XmlMapping.h"
#include "project/shop/PSExposablePropertyList.h"

#include <QMap>
#include <QString>

// A named group of style properties of a shop block ("general", "buyButton"...); the name is
// the key by which stored groups meet the default ones.
class PSExposablePropertyGroup : public XmlMapping
{
public:
    explicit PSExposablePropertyGroup(const QString &name = QString());

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int count() const { return m_properties.count(); }
    PSExposablePropertyList properties() const { return m_properties; }
    void setProperties(const PSExposablePropertyList &properties) { m_properties = properties; }
    void append(const PSExposableProperty &property) { m_properties.append(property); }

    // Name to index; a repeated name maps to its last index.
    QMap<QString, int> nameIndex() const;
    // A copy of the property of that name; a default property when there is none.
    PSExposableProperty property(const QString &name) const;
    // The group's own property, valid until the group's list changes; null when out of range.
    PSExposableProperty *propertyAt(int index);
    PSExposableProperty propertyCopyAt(int index) const;
    PSExposableProperty *findProperty(const QString &name);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_name;
    PSExposablePropertyList m_properties;
};
