#pragma once

#include <QString>

// Older texts wrote point sizes with many digits ("font-size:13.333pt;"): each declaration of
// that exact form gets its size rounded to two significant digits, written without exponent
// (100 stays "100", 13.333 becomes "13"). A size that is no number is left as it is.
QString normalizeFontSizes(const QString &text);

// Each declaration "font-size:<n><unit>;" of text written as "font-size:<n × factor>pt;", the
// size with two significant digits; a size that is no number is left as it is.
QString rewriteFontSizes(const QString &text, const QString &unit, double factor);

// A value rounded to two significant digits as the general format rounds them, written in plain
// decimal notation: the text document reads an exponent as no size at all.
QString twoSignificantDigits(double value);

// The text with each line feed replaced by a blank, as older labels and tooltips are shown.
QString onOneLine(QString text);
