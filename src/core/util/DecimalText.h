#pragma once

#include <QString>

// Exact text forms of amounts, rates and thresholds. A double only carries a value between two
// texts; stored and published amounts are the shortest plain text that reads back as the same
// double, and sums of money are counted in integer minor units, so no digit is lost on the way.
namespace DecimalText {

// The shortest text that reads back as value: plain notation, '.' as decimal point, no
// trailing zeros ("0", "2.5", "12345.67", "1500000"). -0 and values that are not finite give "0".
QString fromDouble(double value);

// Reads plain or exponent text ("12.345", "-1.5e+06") exactly into minor units with that many
// decimals, rounding half away from zero. False for text that is not a number or whose units
// do not fit; units is then left as it was.
bool toUnits(const QString &text, int decimals, qint64 *units);

// The plain text of units minor units with that many decimals, without trailing zeros.
QString fromUnits(qint64 units, int decimals);

} // namespace DecimalText
