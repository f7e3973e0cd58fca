/*
 * Compares two transformations, describes one as text and maps it to and from XML. Equality
 * borrows the crop test of ImageTransformation and compares the other fields exactly. Writing
 * leaves out crop, rotation and quality when they hold the values of a new object.
 */
#include "project/ImageTransformationV2.h"

#include "core/xml/XmlMappingContext.h"

#include "project/ImageTransformation.h"

bool ImageTransformationV2::operator==(const ImageTransformationV2 &other) const
{
    return ImageTransformation::sameCrop(m_crop, other.m_crop) && m_rot == other.m_rot
           && m_quality == other.m_quality && m_size == other.m_size
           && m_aspRatio == other.m_aspRatio && m_maxRealSize == other.m_maxRealSize;
}

QString ImageTransformationV2::toString() const
{
    // Size 800 by 600, mode 1 and rotation 90 give "(800x600) keepRatio 1 rot=90 ", trailing space
    // included; crop and quality do not appear.
    QString text = QStringLiteral("(%1x%2) ").arg(m_size.width()).arg(m_size.height());
    if (m_aspRatio != 0)
        text += QStringLiteral("keepRatio %1 ").arg(m_aspRatio);
    if (!m_maxRealSize)
        text += QStringLiteral("noLimiteIsMaxSize ");
    if (m_rot != 0)
        text += QStringLiteral("rot=%1 ").arg(m_rot);
    return text;
}

void ImageTransformationV2::xmlSerialize(XmlMappingContext *ctx)
{
    // The conditions below look at the current values, so they only count when writing; a read has
    // to map every field.
    const bool reading = ctx->isReading();
    if (reading || (m_crop.width() > 0 && m_crop.height() > 0))
        xmlMap(ctx, QStringLiteral("crop"), m_crop);
    xmlMap(ctx, QStringLiteral("size"), m_size);
    xmlMap(ctx, QStringLiteral("asp_ratio"), m_aspRatio);
    xmlMap(ctx, QStringLiteral("max_real_size"), m_maxRealSize);
    if (reading || m_rot != 0)
        xmlMap(ctx, QStringLiteral("rot"), m_rot);
    if (reading || m_quality != -1)
        xmlMap(ctx, QStringLiteral("quality"), m_quality);
}
