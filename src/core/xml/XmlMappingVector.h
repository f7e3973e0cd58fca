#pragma once

#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingContext.h"

#include <QVector>

// A persisted vector of values of one type: each entry is an OBJECT element without type
// attribute, written and read by the value mapper of T. The owner maps the vector under a key
// of its own with xmlMap(context, key, vector).
template<typename T> class XmlMappingVector : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override
    {
        if (context->isWriting()) {
            for (T &entry : items)
                xmlMap(context, listItemTag, entry);
            return;
        }
        items = QVector<T>();
        const XmlElement element = context->element();
        items.reserve(element.childElementCount());
        for (XmlElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            T entry;
            xmlMap(context, QString(), entry, child);
            items.append(entry);
        }
    }

    QVector<T> items;
};
