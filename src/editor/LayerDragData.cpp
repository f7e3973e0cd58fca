/*
 * Converts layer ids to XML bytes and back through one mapped string list; encode and decode have
 * to name the same root element.
 */
#include "editor/LayerDragData.h"

void LayerDragData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("list_layers"), listLayers);
}

QByteArray LayerDragData::encode(const QList<int> &ids)
{
    LayerDragData data;
    for (const int id : ids)
        data.listLayers.append(QString::number(id));
    return data.toXmlString(QStringLiteral("dump"), true).toUtf8();
}

QList<int> LayerDragData::decode(const QByteArray &payload)
{
    // indexOf() gives -1 when there is no NUL, and then the whole payload is parsed.
    const int end = payload.indexOf('\0');
    LayerDragData data;
    data.fromXmlString(QString::fromLatin1(end < 0 ? payload : payload.left(end)),
                       QStringLiteral("dump"));
    QList<int> ids;
    for (const QString &value : std::as_const(data.listLayers))
        ids.append(value.toInt());
    return ids;
}
