#pragma once

#include <QRegularExpression>
#include <QString>

// A message that begins with the name of the function that wrote it (Q_FUNC_INFO), as the whole
// message to match: the compiler spells that name, gcc "f(const QString&, QWidget*)" and clang
// "f(const QString &, QWidget *)", so a space before each '&' and '*' is optional. The text is
// taken literally; a pattern for the rest of the message may follow it.
inline QRegularExpression functionMessage(const QString &text, const QString &patternAfter = {})
{
    QString pattern = QRegularExpression::escape(text);
    pattern.replace(QLatin1String("\\&"), QLatin1String(" ?\\&"));
    pattern.replace(QLatin1String("\\*"), QLatin1String(" ?\\*"));
    return QRegularExpression(QLatin1Char('^') + pattern + patternAfter + QLatin1Char('$'));
}
