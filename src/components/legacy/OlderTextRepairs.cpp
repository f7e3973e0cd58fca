#include "components/legacy/OlderTextRepairs.h"

#include <QRegularExpression>

QString twoSignificantDigits(double value)
{
    const double rounded = QString::number(value, 'g', 2).toDouble();
    QString text = QString::number(rounded, 'f', 10);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString normalizeFontSizes(const QString &text)
{
    static const QRegularExpression declaration(QStringLiteral("font-size:(\\d+\\.*\\d*?pt);"));
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = declaration.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString size = match.captured(1);
        bool ok = false;
        const double points = size.left(size.size() - 2).toDouble(&ok);
        if (!ok)
            continue;
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result
            += QStringLiteral("font-size:") + twoSignificantDigits(points) + QStringLiteral("pt;");
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString onOneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}
