#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>

// Text helpers that live beside the painting helpers. They keep no state.
namespace StringUtils {

// The text in compatibility decomposition (NFKD) with every match removed, so that removing
// "[^a-zA-Z0-9_]" keeps the base letter of an accented one.
QString removeMatching(const QString &text, const QRegularExpression &expression);

// The number in fixed notation, cut (never rounded) after the given number of decimals; no
// decimal point for decimals of 0 or less.
QString truncatedNumber(double number, int decimals, const QLocale &locale);

// "-" followed by a count of seconds of the current local time (years of 372 days, months of 31),
// cut down to a multiple of the given minutes when that is not 0.
QString timeStampTag(int minutes);

} // namespace StringUtils
