/*
 * Builds inline style fragments that end in a semicolon, so that they can be joined.
 */
#include "project/CssText.h"

namespace CssText {

QString geometry(const QRect &rect)
{
    // QRect(10, 20, 100, 50) has right 109 and bottom 69, so adding 1 gives back width 100 and
    // height 50.
    return QStringLiteral("left:") + QString::number(rect.left()) + QStringLiteral("px;top:")
           + QString::number(rect.top()) + QStringLiteral("px;width:")
           + QString::number(rect.right() - rect.left() + 1) + QStringLiteral("px;height:")
           + QString::number(rect.bottom() - rect.top() + 1) + QStringLiteral("px;");
}

QString opacity(int percent)
{
    if (percent >= 100)
        return QString();
    // The filter takes the percentage, the other two a fraction: 5 gives "5" and "0.05".
    const QString fraction = QString::number(percent / 100.0, 'f', 2);
    return QStringLiteral("filter:alpha(opacity=") + QString::number(percent)
           + QStringLiteral(");-moz-opacity:") + fraction + QStringLiteral(";opacity:") + fraction
           + QLatin1Char(';');
}

} // namespace CssText
