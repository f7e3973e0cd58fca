#pragma once

#include "core/xml/XmlMapping.h"

#include <QList>
#include <QStringList>

// The payload of a drag of layer list rows: the ids of the dragged entries, outermost first.
class LayerDragData : public XmlMapping
{
public:
    // The format name under which the payload travels.
    static QString mimeType() { return QStringLiteral("layer"); }

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The payload bytes of the ids, and the ids read back from payload bytes (up to the first
    // NUL byte; values that are no number read as 0, as the stored form always did).
    static QByteArray encode(const QList<int> &ids);
    static QList<int> decode(const QByteArray &payload);

    QStringList listLayers;
};
