#pragma once

#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"

#include <QMap>
#include <QString>

// The stored style items of a reading pass: every child element of the current element, whatever
// its tag, read into a new item and keyed by the item's name; a later element of a name replaces
// an earlier one. The current element is left as it was.
template<class T> QMap<QString, T> readStoredByName(XmlMappingContext *ctx)
{
    QMap<QString, T> stored;
    const XmlElement current = ctx->element();
    for (XmlElement child = current.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        T item;
        ctx->setElement(child);
        item.xmlSerialize(ctx);
        stored.insert(item.name(), item);
    }
    ctx->setElement(current);
    return stored;
}
