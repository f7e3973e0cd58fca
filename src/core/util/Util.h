#pragma once

#include <QColor>
#include <QString>

// Small helpers shared by many parts of the program. None keeps state between calls.
namespace Util {

// Reads "rrggbb" or "rrggbbaa" (an optional leading "#"); five digits or fewer give opaque white.
QColor colorFromHex(const QString &text);
// Six lower-case hexadecimal digits, eight when withAlpha is set and the colour is not opaque.
QString colorToHex(const QColor &color, bool withAlpha = false);

} // namespace Util
