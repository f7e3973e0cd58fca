#pragma once

#include <QString>
#include <QStringList>

// The order of the names in the site's folder trees and their rows: as their lower-case forms
// compare. Sorting tens of thousands of names compares each many times: names in ASCII are
// compared in place, without the lower-case copies that any other name is compared by.
namespace NameOrder {

// Negative, zero or positive as first.toLower() compares with second.toLower().
int compare(const QString &first, const QString &second);

inline bool lessThan(const QString &first, const QString &second)
{
    return compare(first, second) < 0;
}

// Sorts names as QString's operator< orders them, by their UTF-16 units. A site's folder gives
// tens of thousands of page names at every listing: compared in place, unit by unit, they sort
// in a fraction of the time the general comparison of texts takes.
void sortAsTexts(QStringList &names);

} // namespace NameOrder
