#pragma once

#include <QList>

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

using ProgressiveValuePairList = QList<ProgressiveValuePair>;
