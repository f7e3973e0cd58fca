#pragma once

#include "core/xml/XmlMapping.h"
#include "project/shop/PSExposablePropertyGroup.h"

#include <QList>
#include <QString>

// The style groups of one shop block. Style kinds: 0 cart, 1 account, 2 currency, 3 product.
// The defaults of each kind are the whole vocabulary of the style: reading a stored list only
// merges values by group and property name into the groups the list already holds.
class PSExposablePropertyGroupList : public XmlMapping
{
public:
    enum StyleKind { Cart = 0, Account = 1, Currency = 2, Product = 3, StyleKindCount = 4 };

    PSExposablePropertyGroupList() = default;

    static PSExposablePropertyGroupList cartDefaults();
    static PSExposablePropertyGroupList accountDefaults();
    static PSExposablePropertyGroupList currencyDefaults();
    static PSExposablePropertyGroupList productDefaults();
    // The defaults of a style kind with that kind's limits set; empty for another number.
    static PSExposablePropertyGroupList preparedDefaults(int styleKind);

    int count() const { return int(m_groups.size()); }
    bool isEmpty() const { return m_groups.isEmpty(); }
    void append(const PSExposablePropertyGroup &group) { m_groups.append(group); }
    // The list's own group, valid until the list changes; null when out of range.
    PSExposablePropertyGroup *groupAt(int index);
    PSExposablePropertyGroup *findGroup(const QString &name);
    // A copy; an empty group when there is none of that name.
    PSExposablePropertyGroup group(const QString &name) const;
    QList<PSExposablePropertyGroup>::const_iterator begin() const { return m_groups.cbegin(); }
    QList<PSExposablePropertyGroup>::const_iterator end() const { return m_groups.cend(); }

    // Whether each colour may carry an alpha, per style kind: only the product background may.
    void setCartConstraints();
    void setAccountConstraints();
    void setCurrencyConstraints();
    void setProductConstraints();
    void setConstraints(int styleKind);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    // Alpha allowed for the colour properties of that name only (none for an empty name).
    void setColorConstraints(const QString &alphaProperty);

    QList<PSExposablePropertyGroup> m_groups;
};
