/*
 * Converts between stored entries, which group countries by shared rates, and a map with one set
 * of rates per country. read() spreads a group over its codes and write() gathers equal rates
 * again.
 */
#include "shop/market/ExtraShippingText.h"

#include <algorithm>
#include <utility>

namespace ExtraShippingText {

QMap<QString, ProgressiveValuePairList> read(const QStringList &entries)
{
    QMap<QString, ProgressiveValuePairList> rates;
    for (const QString &entry : entries) {
        // Only the first "=" separates codes from rates, as the rates contain more of them:
        // "DE|FR=0=5:100=2.5" splits into "DE|FR" and "0=5:100=2.5".
        const qsizetype separator = entry.indexOf(QLatin1Char('='));
        const QString codes = separator < 0 ? entry : entry.left(separator);
        const QString values = separator < 0 ? entry : entry.mid(separator + 1);
        const ProgressiveValuePairList list = ProgressiveValuePairList::fromString(values);
        for (const QString &code : codes.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            rates.insert(code, list);
    }
    return rates;
}

QStringList write(const QMap<QString, ProgressiveValuePairList> &rates)
{
    QList<std::pair<ProgressiveValuePairList, QStringList>> groups;
    for (auto it = rates.cbegin(); it != rates.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        // The map is walked in ascending key order, so codes join their group already sorted. With
        // the same rates for DE and FR, DE opens the group and FR is appended to it.
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto &g) { return g.first == it.value(); });
        if (group == groups.end())
            groups.append({it.value(), {it.key()}});
        else
            group->second.append(it.key());
    }
    // Until here the groups stand in the order of their first country; sorting makes the order
    // depend on the rates alone.
    std::sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) {
        return std::lexicographical_compare(a.first.cbegin(), a.first.cend(), b.first.cbegin(),
                                            b.first.cend());
    });
    QStringList entries;
    for (const auto &group : std::as_const(groups))
        entries.append(group.second.join(QLatin1Char('|')) + QLatin1Char('=')
                       + group.first.toString());
    return entries;
}

} // namespace ExtraShippingText
