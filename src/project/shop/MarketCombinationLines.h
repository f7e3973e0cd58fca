#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The stock text of a catalogue item holds either one quantity or one line per combination of
// option values, "a/b/c=quantity", the lines joined by "|". Every place that keeps, reads or
// publishes these lines goes through the rules below, so that they all agree on which lines count.

// The lines that still fit the item's option groups, in their order. A line stays when it holds
// exactly one "=", its key has one part per flag, and each key part n is -1 while group n is not
// active (or has no values), or a value position below the group's count while it is active.
QStringList filterCombinationLines(const QStringList &lines, const QList<bool> &activeFlags,
                                   const QList<int> &valueCounts);

// A stock quantity as stored: a decimal integer, 0 when the text is none. 64 bits, so that a
// stored quantity is never read as another number.
qint64 readStockQuantity(const QString &text);

// The quantity of one piece of a stock text: the text after the first "=" (up to a further "="),
// or the whole piece when it holds no "=".
qint64 combinationLineQuantity(const QString &line);
