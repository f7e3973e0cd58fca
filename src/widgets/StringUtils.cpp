/*
 * Stateless text helpers that strip characters, cut numbers and build time tags; each result
 * depends on the arguments, and for the time tag also on the clock.
 */
#include "widgets/StringUtils.h"

#include <QDateTime>

QString StringUtils::removeMatching(const QString &text, const QRegularExpression &expression)
{
    // Decomposition splits an accented letter into its base and a combining mark, which the
    // expression can then match alone: "Café" becomes "Cafe".
    return text.normalized(QString::NormalizationForm_KD).remove(expression);
}

QString StringUtils::truncatedNumber(double number, int decimals, const QLocale &locale)
{
    const QString text = locale.toString(number, 'f', 11);
    const qsizetype point = text.lastIndexOf(locale.decimalPoint());
    if (point < 0)
        return text;
    // 2.999 is first written as "2.99900000000", so 2 decimals give "2.99" and 0 give "2". Asking
    // for more than 11 returns the whole text.
    return decimals <= 0 ? text.left(point) : text.left(point + 1 + decimals);
}

QString StringUtils::timeStampTag(int minutes)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // The sum needs 64 bits: the year term alone is above 65 billion.
    qint64 stamp = qint64(date.year()) * 32140800 + qint64(date.month()) * 2678400
                   + qint64(date.day()) * 86400 + qint64(time.hour()) * 3600 + time.minute() * 60
                   + time.second();
    const qint64 step = qint64(minutes) * 60;
    if (step != 0)
        stamp = stamp / step * step;
    return QStringLiteral("-") + QString::number(stamp);
}
