#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

// Small helpers shared by many parts of the program. None keeps state between calls.
namespace Util {

// Reads "rrggbb" or "rrggbbaa" (an optional leading "#"); five digits or fewer give opaque white.
QColor colorFromHex(const QString &text);
// Six lower-case hexadecimal digits, eight when withAlpha is set and the colour is not opaque.
QString colorToHex(const QColor &color, bool withAlpha = false);

// Nearest integer with halves rounded upward (2.5 gives 3, -2.5 gives -2), the rounding that
// stored and generated values rely on; qRound rounds halves away from zero instead.
int roundHalfUp(double value);

// The two distinct points at which the line y = slope * x + intercept meets the border of the
// rectangle (0, 0)-(width, height). A line through a corner still gives two distinct points.
// Returns false, leaving the points unchanged, when the line touches the border in fewer than two.
bool lineBoxIntersection(double slope, double intercept, double width, double height,
                         QPointF *first, QPointF *second);

} // namespace Util
