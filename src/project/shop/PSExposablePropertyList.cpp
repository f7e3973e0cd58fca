/*
 * Writes a group's properties to XML in list order, and reads them back through a map of stored
 * items keyed by name.
 */
#include "project/shop/PSExposablePropertyList.h"

#include "core/xml/XmlMappingContext.h"
#include "project/shop/StoredByName.h"

#include <QMap>

void PSExposablePropertyList::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting()) {
        for (PSExposableProperty &property : m_properties)
            property.xmlSerializeElement(ctx, listItemTag, false);
        return;
    }
    const QMap<QString, PSExposableProperty> stored = readStoredByName<PSExposableProperty>(ctx);
    if (m_properties.isEmpty()) {
        m_properties = stored.values();
        return;
    }
    // Kinds, order and limits stay those of the list: only values are taken over.
    for (PSExposableProperty &property : m_properties) {
        const auto found = stored.constFind(property.name());
        // A property with no stored item keeps its present value, and a stored name the list does
        // not hold is dropped.
        if (found != stored.constEnd())
            property.setValue(found->value());
    }
}
