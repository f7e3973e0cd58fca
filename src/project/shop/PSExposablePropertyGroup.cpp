/*
 * Finds style properties by name through an index built anew on each call, and maps the group to
 * XML in both directions. A name that is not found becomes index -1, which the range checks in
 * propertyAt() and propertyCopyAt() turn into null or a default property.
 */
#include "project/shop/PSExposablePropertyGroup.h"

PSExposablePropertyGroup::PSExposablePropertyGroup(const QString &name)
    : m_name(name)
{}

QMap<QString, int> PSExposablePropertyGroup::nameIndex() const
{
    QMap<QString, int> index;
    // insert() replaces an earlier entry: the names a, b, a give a = 2 and b = 1.
    for (int i = 0; i < m_properties.count(); ++i)
        index.insert(m_properties.at(i).name(), i);
    return index;
}

PSExposableProperty PSExposablePropertyGroup::property(const QString &name) const
{
    return propertyCopyAt(nameIndex().value(name, -1));
}

PSExposableProperty *PSExposablePropertyGroup::propertyAt(int index)
{
    return index >= 0 && index < count() ? &m_properties[index] : nullptr;
}

PSExposableProperty PSExposablePropertyGroup::propertyCopyAt(int index) const
{
    return index >= 0 && index < count() ? m_properties.at(index) : PSExposableProperty();
}

PSExposableProperty *PSExposablePropertyGroup::findProperty(const QString &name)
{
    return propertyAt(nameIndex().value(name, -1));
}

void PSExposablePropertyGroup::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    xmlMap(ctx, QStringLiteral("properties"), m_properties);
}
