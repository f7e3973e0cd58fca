/*
 * Rewrites point sizes in stored texts. rewriteFontSizes finds the declarations and passes each
 * scaled size through twoSignificantDigits, normalizeFontSizes is the same pass with unit "pt" and
 * factor 1, and onOneLine stands apart.
 */
#include "components/legacy/OlderTextRepairs.h"

#include <QRegularExpression>

QString twoSignificantDigits(double value)
{
    // The trip through text does the rounding: 128 gives "1.3e+02", which reads back as 130.
    const double rounded = QString::number(value, 'g', 2).toDouble();
    QString text = QString::number(rounded, 'f', 10);
    // Ten decimals guarantee a point, so this loop stops there at the latest and 130 keeps its own
    // zero.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString rewriteFontSizes(const QString &text, const QString &unit, double factor)
{
    const QRegularExpression declaration(QStringLiteral("font-size:(\\d+\\.*\\d*?)")
                                         + QRegularExpression::escape(unit) + QStringLiteral(";"));
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = declaration.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        bool ok = false;
        const double size = match.captured(1).toDouble(&ok);
        // Since copied is not advanced, a skipped declaration such as "font-size:1..5pt;" goes out
        // unchanged with the next stretch of text.
        if (!ok)
            continue;
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += QStringLiteral("font-size:") + twoSignificantDigits(size * factor)
                  + QStringLiteral("pt;");
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString normalizeFontSizes(const QString &text)
{
    return rewriteFontSizes(text, QStringLiteral("pt"), 1.0);
}

QString onOneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}
