#include "widgets/HarmonyWheel.h"

#include <QList>
#include <QPair>

#include <cmath>

namespace {

using AnglePairs = QList<QPair<double, double>>;

// (wheel angle, HSV hue) in degrees.
const AnglePairs &forwardPairs()
{
    static const AnglePairs pairs = {{0, 0},     {45, 21},   {90, 47},   {135, 70}, {180, 137},
                                     {225, 184}, {270, 235}, {315, 277}, {360, 360}};
    return pairs;
}

const AnglePairs &inversePairs()
{
    static const AnglePairs pairs = [] {
        AnglePairs swapped;
        for (const auto &pair : forwardPairs())
            swapped.append({pair.second, pair.first});
        return swapped;
    }();
    return pairs;
}

} // namespace

double HarmonyWheel::mapAngle(double x, bool fromHue)
{
    const double degrees = x > 1 ? 360.0 : x * 360.0;
    const double rounded = std::floor(degrees + 0.5);
    const AnglePairs &pairs = fromHue ? inversePairs() : forwardPairs();
    const auto fraction = [](double result) {
        return result == 360.0 ? 0.0 : result / 360.0;
    };
    for (int i = 0; i + 1 < pairs.size(); ++i) {
        const auto [e, g] = pairs.at(i);
        const auto [f, h] = pairs.at(i + 1);
        if (rounded == e)
            return fraction(g);
        if (e < rounded && rounded < f)
            return fraction(g + (h - g) / (f - e) * (degrees - e));
        if (rounded == f)
            return fraction(h);
    }
    return 0.0;
}

QColor HarmonyWheel::wheelColor(double fraction, double saturation)
{
    QColor color;
    color.setHsvF(float(mapAngle(fraction, false)), float(saturation), 1.0f, 1.0f);
    return color;
}

bool HarmonyWheel::wheelPosition(const QColor &color, double *fraction, double *saturation)
{
    *fraction = 1.0 - mapAngle(color.hueF(), true);
    *saturation = color.saturationF();
    return true;
}
