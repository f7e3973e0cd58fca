/*
 * Checks stock lines against an item's option groups and reads their quantities.
 * filterCombinationLines() passes each line to lineFits(), which splits it and has keyPartFits()
 * judge every key part.
 */
#include "project/shop/MarketCombinationLines.h"

namespace {

bool keyPartFits(const QString &part, bool active, int valueCount)
{
    const qint64 value = readStockQuantity(part);
    if (!active || valueCount == 0)
        return value == -1;
    return value >= 0 && value < valueCount;
}

bool lineFits(const QString &line, const QList<bool> &activeFlags, const QList<int> &valueCounts)
{
    const QStringList pieces = line.split(QLatin1Char('='));
    if (pieces.size() != 2)
        return false;
    const QStringList parts = pieces.first().split(QLatin1Char('/'));
    if (parts.size() != activeFlags.size())
        return false;
    for (int group = 0; group < parts.size(); ++group) {
        // With flags true, false and counts 3, 0, "2/-1=5" stays, while "3/-1=5" and "2/0=5" are
        // dropped. A group without a count is taken as having no values.
        if (!keyPartFits(parts.at(group), activeFlags.at(group), valueCounts.value(group, 0)))
            return false;
    }
    return true;
}

} // namespace

QStringList filterCombinationLines(const QStringList &lines, const QList<bool> &activeFlags,
                                   const QList<int> &valueCounts)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (lineFits(line, activeFlags, valueCounts))
            kept.append(line);
    }
    return kept;
}

qint64 readStockQuantity(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 10);
    return ok ? value : 0;
}

qint64 combinationLineQuantity(const QString &line)
{
    const qsizetype equal = line.indexOf(QLatin1Char('='));
    if (equal < 0)
        return readStockQuantity(line);
    const qsizetype next = line.indexOf(QLatin1Char('='), equal + 1);
    // In "4/1=12=x" the signs are at 3 and 6, so two characters, "12", are read; -1 reads to the
    // end.
    return readStockQuantity(line.mid(equal + 1, next < 0 ? -1 : next - equal - 1));
}
