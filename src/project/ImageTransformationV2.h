#pragma once

#include "core/xml/XmlMapping.h"

#include <QRectF>
#include <QSize>
#include <QString>

// How the published copy of a library picture is made: the part of the source kept (in percent
// of its width and height; no crop while width and height are 0), the target size (-1 × -1 keeps
// the source size), how the copy is scaled to it (0 stretched, 1 fitted inside keeping the
// proportions, 2 covering it with the overflow cut away, centred), whether it may grow beyond the
// source, the rotation and the output quality (-1 leaves it to the generator).
class ImageTransformationV2 : public XmlMapping
{
public:
    QRectF crop() const { return m_crop; }
    void setCrop(const QRectF &crop) { m_crop = crop; }
    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    int aspectRatio() const { return m_aspRatio; }
    void setAspectRatio(int mode) { m_aspRatio = mode; }
    bool maxRealSize() const { return m_maxRealSize; }
    void setMaxRealSize(bool on) { m_maxRealSize = on; }
    int rotation() const { return m_rot; }
    // Keeps the remainder of a full turn, with the sign of the angle: 450 gives 90, -450 gives -90.
    void setRotation(int degrees) { m_rot = degrees % 360; }
    int quality() const { return m_quality; }
    void setQuality(int quality) { m_quality = quality; }

    // Crops are compared in hundredths of a percent, so that differences a crop view makes by
    // rounding do not count as a change.
    bool operator==(const ImageTransformationV2 &other) const;
    bool operator!=(const ImageTransformationV2 &other) const { return !(*this == other); }

    // A description for diagnostics: target size, scale mode, size limit and rotation.
    QString toString() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    QRectF m_crop{0, 0, 0, 0};
    QSize m_size{-1, -1};
    int m_aspRatio = 0;
    bool m_maxRealSize = true;
    int m_rot = 0;
    int m_quality = -1;
};
