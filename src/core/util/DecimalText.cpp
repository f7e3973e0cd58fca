/*
 * Converts between decimal text, doubles and whole counts of minor units, where decimals says how
 * many digits of the text lie below the point. The unit conversions work on the digits themselves
 * and never pass through floating point, so no binary rounding enters.
 */
#include "core/util/DecimalText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace DecimalText {

QString fromDouble(double value)
{
    // Negative zero equals 0.0 and so loses its sign here.
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    // Fixed notation without precision gives the shortest digits that read back as value.
    char buffer[400];
    // Even at the ends of the range of double the fixed form stays below 330 characters, which the
    // buffer holds.
    const auto result
        = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// Rounds halves away from zero and writes *units only on success. "12.345" with 2 decimals gives
// the digits 12345 and the shift -1; the dropped 5 rounds up to 1235, and "-12.345" gives -1235.
bool toUnits(const QString &text, int decimals, qint64 *units)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    const qsizetype size = trimmed.size();
    bool negative = false;
    if (at < size && (trimmed.at(at) == QLatin1Char('-') || trimmed.at(at) == QLatin1Char('+')))
        negative = trimmed.at(at++) == QLatin1Char('-');
    QString digits;
    qsizetype fractionDigits = 0;
    bool point = false;
    for (; at < size; ++at) {
        const QChar c = trimmed.at(at);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(c);
            if (point)
                ++fractionDigits;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Refuses a lone sign or point, while ".5" and "5." both pass.
    if (digits.isEmpty())
        return false;
    qint64 exponent = 0;
    if (at < size && (trimmed.at(at) == QLatin1Char('e') || trimmed.at(at) == QLatin1Char('E'))) {
        bool ok = false;
        const QString rest = trimmed.mid(at + 1);
        if (rest.isEmpty() || rest.contains(QLatin1Char('.')) || rest.contains(QLatin1Char(' ')))
            return false;
        exponent = rest.toLongLong(&ok);
        // The bound keeps the sum that forms the shift far from overflow.
        if (!ok || std::llabs(exponent) > 100000)
            return false;
        at = size;
    }
    if (at != size || decimals < 0)
        return false;

    // The value is digits x 10^shift minor units.
    while (digits.size() > 1 && digits.at(0) == QLatin1Char('0'))
        digits.remove(0, 1);
    const qint64 shift = exponent - fractionDigits + decimals;
    QString kept = digits;
    bool roundUp = false;
    if (shift < 0) {
        const qint64 dropped = -shift;
        // With more places dropped than there are digits, the value is below a tenth of a unit and
        // becomes 0. With equally many, the first digit decides: "0.5" with 0 decimals rounds up
        // to 1.
        if (dropped > digits.size()) {
            kept.clear();
        } else {
            roundUp = digits.at(digits.size() - dropped) >= QLatin1Char('5');
            kept = digits.left(digits.size() - dropped);
        }
    } else if (digits != QLatin1String("0")) {
        // A nonzero digit with 20 zeros after it cannot fit a qint64. Zero skips this branch, so
        // "0e50" is still 0.
        if (shift > 19)
            return false;
        kept += QString(shift, QLatin1Char('0'));
    }
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 magnitude = 0;
    for (const QChar c : std::as_const(kept)) {
        const int digit = c.unicode() - '0';
        // Tested before multiplying, so the product cannot overflow.
        if (magnitude > (limit - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    if (roundUp) {
        if (magnitude == limit)
            return false;
        ++magnitude;
    }
    *units = negative ? -magnitude : magnitude;
    return true;
}

QString fromUnits(qint64 units, int decimals)
{
    const bool negative = units < 0;
    // The magnitude as text, also for the lowest value, whose negation does not fit.
    QString digits = QString::number(units);
    if (negative)
        digits.remove(0, 1);
    if (decimals > 0) {
        // Leaves at least one digit before the point: 5 units with 2 decimals become "005", then
        // "0.05".
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
        // The point ends the trimming, so zeros of the whole part survive: 1000 with 2 decimals
        // goes from "10.00" to "10".
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    if (negative && digits != QLatin1String("0"))
        digits.prepend(QLatin1Char('-'));
    return digits;
}

} // namespace DecimalText
