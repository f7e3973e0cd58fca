#pragma once

#include <QColor>

// The artist's colour wheel on which harmonies are computed. Its angles are related to HSV hues
// by a piecewise-linear mapping, so that complementary colours sit opposite each other as
// painters expect rather than as the plain hue circle places them.
class HarmonyWheel
{
public:
    // Maps a fraction of the full circle (0..1): wheel to hue, or hue to wheel when fromHue.
    // A fraction outside every segment (such as the hue −1 of a grey) maps to 0.
    static double mapAngle(double x, bool fromHue);
    // The colour at a wheel fraction with the given saturation, value 1 and opaque.
    static QColor wheelColor(double fraction, double saturation);
    // Where a colour sits on the wheel: its fraction (clockwise on screen) and saturation.
    static bool wheelPosition(const QColor &color, double *fraction, double *saturation);
};
