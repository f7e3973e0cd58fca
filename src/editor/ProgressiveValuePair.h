#pragma once

#include <QList>
#include <QString>

// One progressive rate: when the total passes the threshold, the amount applies.
struct ProgressiveValuePair
{
    double first = 0;  // the threshold
    double second = 0; // the amount

    bool operator==(const ProgressiveValuePair &other) const
    {
        return first == other.first && second == other.second;
    }
    bool operator<(const ProgressiveValuePair &other) const
    {
        return first < other.first || (first == other.first && second < other.second);
    }
};

// A list of rates and its stored text: threshold "=" amount per pair, the pairs joined by ":"
// ("0=5:100=2.5"). Numbers are written in their shortest exact plain form, so equal lists
// always give equal texts.
class ProgressiveValuePairList : public QList<ProgressiveValuePair>
{
public:
    using QList<ProgressiveValuePair>::QList;
    ProgressiveValuePairList() = default;
    ProgressiveValuePairList(const QList<ProgressiveValuePair> &other)
        : QList<ProgressiveValuePair>(other)
    {}

    // Empty parts are skipped; a missing or unreadable number reads 0.
    static ProgressiveValuePairList fromString(const QString &text);
    // One pair's text: threshold "=" amount.
    static ProgressiveValuePair pairFromString(const QString &text);
    static QString pairToString(const ProgressiveValuePair &pair);
    QString toString() const;
};
