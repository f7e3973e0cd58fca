/*
 * Compares image transformations and maps them to and from XML. Equality goes from the crop,
 * through sameCrop, to rotation and quality, and then either to the discriminant or to size, ratio
 * and size limit. One xmlSerialize serves both directions, and the context says which is running.
 */
#include "project/ImageTransformation.h"

#include "core/xml/XmlMappingContext.h"

#include "core/util/Util.h"

namespace {

bool isEmptyCrop(const QRectF &crop)
{
    return crop.width() == 0 && crop.height() == 0;
}

bool sameHundredths(double a, double b)
{
    // 12.341 and 12.339 become 1234.1 and 1233.9, and both round to 1234, so they count as equal.
    return Util::roundHalfUp(a * 100) == Util::roundHalfUp(b * 100);
}

} // namespace

bool ImageTransformation::sameCrop(const QRectF &a, const QRectF &b)
{
    // The empty test is needed on top of the rounding: a crop 0.001 wide and high rounds to 0 like
    // no crop at all, yet the two differ.
    return isEmptyCrop(a) == isEmptyCrop(b) && sameHundredths(a.x(), b.x())
           && sameHundredths(a.y(), b.y()) && sameHundredths(a.width(), b.width())
           && sameHundredths(a.height(), b.height());
}

bool ImageTransformation::operator==(const ImageTransformation &other) const
{
    if (!sameCrop(m_crop, other.m_crop))
        return false;
    if (m_rotation != other.m_rotation || m_quality != other.m_quality)
        return false;
    if (!m_discriminant.isEmpty() || !other.m_discriminant.isEmpty())
        return m_discriminant == other.m_discriminant;
    return m_size == other.m_size && m_keepRatio == other.m_keepRatio
           && m_limitMaxIsRealSize == other.m_limitMaxIsRealSize;
}

void ImageTransformation::xmlSerialize(XmlMappingContext *ctx)
{
    // Reading maps every field; writing leaves out rotation 0 and quality -1, which a new object
    // already holds.
    const bool reading = ctx->isReading();
    if (reading || !m_discriminant.isEmpty())
        xmlMap(ctx, QStringLiteral("discriminant"), m_discriminant);
    if (reading || (m_crop.width() > 0 && m_crop.height() > 0))
        xmlMap(ctx, QStringLiteral("crop"), m_crop);
    xmlMap(ctx, QStringLiteral("size"), m_size);
    xmlMap(ctx, QStringLiteral("keep_ratio"), m_keepRatio);
    xmlMap(ctx, QStringLiteral("limit_max_is_real_size"), m_limitMaxIsRealSize);
    if (reading || m_rotation != 0)
        xmlMap(ctx, QStringLiteral("rotation"), m_rotation);
    if (reading || m_quality != -1)
        xmlMap(ctx, QStringLiteral("quality"), m_quality);
}
