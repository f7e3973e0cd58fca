#pragma once

#include "core/xml/XmlMapping.h"

#include <QColor>
#include <QString>

// A drop shadow: on or off, direction in degrees, distance and blur in pixels, colour.
class DropShadow : public XmlMapping
{
public:
    DropShadow() = default;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    int rotation() const { return m_rot; }
    void setRotation(int degrees) { m_rot = degrees; }
    int offset() const { return m_offset; }
    void setOffset(int pixels) { m_offset = pixels; }
    int strength() const { return m_strength; }
    void setStrength(int pixels) { m_strength = pixels; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // The shadow declarations of a box, or the text-shadow of text; empty when disabled.
    QString toCss(bool forText) const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_enabled = false;
    int m_rot = 45;
    int m_offset = 2;
    int m_strength = 6;
    QColor m_color{0, 0, 0, 204};
};
