#pragma once

#include "core/xml/XmlMapping.h"

#include <QPoint>
#include <QRectF>
#include <QSize>

// Where a component stands on its page: the top-left corner of its bounding box, its unrotated
// size, its rotation (0 to 359 degrees, clockwise), its stacking order, the size whose aspect
// ratio a resize keeps when asked, and the layer it belongs to (-1 for none). Whole pixels.
class WysiwygComponentGeometricData : public XmlMapping
{
public:
    WysiwygComponentGeometricData() = default;

    using XmlMapping::operator==;
    bool operator==(const WysiwygComponentGeometricData &other) const;
    bool operator!=(const WysiwygComponentGeometricData &other) const { return !(*this == other); }

    void xmlSerialize(XmlMappingContext *ctx) override;

    QPoint pos() const { return m_pos; }
    void setPos(const QPoint &pos) { m_pos = pos; }
    QSize size() const { return m_size; }
    void setSize(const QSize &size) { m_size = size; }
    int rot() const { return m_rot; }
    void setRot(int degrees) { m_rot = degrees; }
    int z() const { return m_z; }
    void setZ(int z) { m_z = z; }
    int layer() const { return m_layer; }
    void setLayer(int id) { m_layer = id; }
    bool keepRatio() const { return m_kpRatio; }
    void setKeepRatio(bool on) { m_kpRatio = on; }
    QSize keptRatioSize() const { return m_sizeKpRatio; }
    void setKeptRatioSize(const QSize &size) { m_sizeKpRatio = size; }

    // The fields themselves, for editors that bind a widget to one of them.
    int &xField() { return m_pos.rx(); }
    int &yField() { return m_pos.ry(); }
    int &rotField() { return m_rot; }
    bool &keepRatioField() { return m_kpRatio; }

    // Turns the component to the angle (any value, stored in 0..359) about the centre of its
    // bounding box, which stays in place.
    void rotated(int angle);

    // The bounding box of the unrotated rectangle (0, 0, width, height) turned by degrees about
    // its top-left corner.
    static QRectF rotatedBox(const QSize &size, int degrees);

private:
    QSize m_sizeKpRatio{100, 100};
    bool m_kpRatio = false;
    QPoint m_pos{0, 0};
    QSize m_size{-1, -1};
    int m_rot = 0;
    int m_z = 0;
    int m_layer = -1;
};
