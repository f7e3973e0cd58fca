#include "project/WysiwygComponentGeometricData.h"

#include "core/util/Util.h"

#include <QTransform>

bool WysiwygComponentGeometricData::operator==(const WysiwygComponentGeometricData &other) const
{
    return m_sizeKpRatio == other.m_sizeKpRatio && m_kpRatio == other.m_kpRatio
           && m_pos == other.m_pos && m_size == other.m_size && m_rot == other.m_rot
           && m_z == other.m_z && m_layer == other.m_layer;
}

void WysiwygComponentGeometricData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("pos"), m_pos);
    xmlMap(ctx, QStringLiteral("size"), m_size);
    xmlMap(ctx, QStringLiteral("rot"), m_rot);
    xmlMap(ctx, QStringLiteral("z"), m_z);
    xmlMap(ctx, QStringLiteral("kp_ratio"), m_kpRatio);
    xmlMap(ctx, QStringLiteral("size_kp_ratio"), m_sizeKpRatio);
    xmlMap(ctx, QStringLiteral("layer"), m_layer);
}

QRectF WysiwygComponentGeometricData::rotatedBox(const QSize &size, int degrees)
{
    // Screen y points down, so a positive angle turns clockwise.
    return QTransform().rotate(degrees).mapRect(QRectF(0, 0, size.width(), size.height()));
}

void WysiwygComponentGeometricData::rotated(int angle)
{
    const int a = ((angle % 360) + 360) % 360;
    const QRectF oldBox = rotatedBox(m_size, m_rot);
    const QRectF newBox = rotatedBox(m_size, a);
    m_pos.setX(Util::roundHalfUp(m_pos.x() + (oldBox.width() - newBox.width()) * 0.5));
    m_pos.setY(Util::roundHalfUp(m_pos.y() + (oldBox.height() - newBox.height()) * 0.5));
    m_rot = a;
}
