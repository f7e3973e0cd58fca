/*
 * Removes each comment made of a date, a time and any stars, wherever it stands.
 */
#include "GeneratedStamps.h"

#include <QRegularExpression>
#include <QString>

QByteArray GeneratedStamps::withoutPageStamp(const QByteArray &page)
{
    static const QRegularExpression stamp(
        QStringLiteral("<!-- \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d \\**-->"));
    return QString::fromUtf8(page).remove(stamp).toUtf8();
}
