#pragma once

#include "core/xml/XmlMapping.h"

#include <QRectF>
#include <QSize>
#include <QString>

// Crop, size, ratio, rotation and quality of a published image variant.
class ImageTransformation : public XmlMapping
{
public:
    QString discriminant() const { return m_discriminant; }
    void setDiscriminant(const QString &text) { m_discriminant = text; }
    QRectF crop() const { return m_crop; }
    void setCrop(const QRectF &crop) { m_crop = crop; }
    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    bool keepRatio() const { return m_keepRatio; }
    void setKeepRatio(bool on) { m_keepRatio = on; }
    bool limitMaxIsRealSize() const { return m_limitMaxIsRealSize; }
    void setLimitMaxIsRealSize(bool on) { m_limitMaxIsRealSize = on; }
    int rotation() const { return m_rotation; }
    void setRotation(int degrees) { m_rotation = degrees % 360; }
    int quality() const { return m_quality; }
    void setQuality(int quality) { m_quality = quality; }

    // Crops are compared in hundredths; a discriminant, when either side has one, decides alone
    // over size, ratio and size limit.
    bool operator==(const ImageTransformation &other) const;
    bool operator!=(const ImageTransformation &other) const { return !(*this == other); }
    // Both crops empty (width and height 0) or both not, and equal in hundredths of a percent.
    static bool sameCrop(const QRectF &a, const QRectF &b);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QString m_discriminant;
    QRectF m_crop{0, 0, 0, 0};
    QSize m_size{-1, -1};
    bool m_keepRatio = false;
    bool m_limitMaxIsRealSize = true;
    int m_rotation = 0;
    int m_quality = -1;
};
