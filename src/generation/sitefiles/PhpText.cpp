/*
 * Quotes a text for PHP source.
 */
#include "generation/sitefiles/PhpText.h"

QString PhpText::literal(const QString &value)
{
    QString escaped = value;
    // Backslashes first, or those put before apostrophes would be doubled.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}
