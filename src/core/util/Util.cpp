#include "core/util/Util.h"

#include <QList>

#include <cmath>

namespace Util {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Value of the two hexadecimal digits at position; anything else (signs, blanks) reads as 0.
int hexPair(const QString &text, int position)
{
    int value = 0;
    for (int i = position; i < position + 2; ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return value;
}

QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

} // namespace

QColor colorFromHex(const QString &text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    if (digits.size() <= 5)
        return QColor(255, 255, 255, 255);
    const int alpha = digits.size() == 8 ? hexPair(digits, 6) : 255;
    return QColor(hexPair(digits, 0), hexPair(digits, 2), hexPair(digits, 4), alpha);
}

QString colorToHex(const QColor &color, bool withAlpha)
{
    if (!color.isValid())
        return QString();
    const QColor rgb = color.toRgb();
    QString text = hexByte(rgb.red()) + hexByte(rgb.green()) + hexByte(rgb.blue());
    if (withAlpha && rgb.alpha() <= 254)
        text += hexByte(rgb.alpha());
    return text;
}

int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

bool lineBoxIntersection(double slope, double intercept, double width, double height,
                         QPointF *first, QPointF *second)
{
    constexpr double tolerance = 1e-9;
    QList<QPointF> points;
    const auto add = [&](double x, double y) {
        if (x < -tolerance || x > width + tolerance || y < -tolerance || y > height + tolerance)
            return;
        for (const QPointF &p : std::as_const(points)) {
            if (std::abs(p.x() - x) <= tolerance && std::abs(p.y() - y) <= tolerance)
                return;
        }
        points.append(QPointF(x, y));
    };
    add(0, intercept);
    add(width, slope * width + intercept);
    if (slope != 0) {
        add(-intercept / slope, 0);
        add((height - intercept) / slope, height);
    }
    if (points.size() < 2)
        return false;
    *first = points.at(0);
    *second = points.at(1);
    return true;
}

} // namespace Util
