#pragma once

#include "editor/ProgressiveValuePair.h"

#include <QMap>
#include <QStringList>

// The stored form of extra shipping per country: one entry per group of countries sharing the
// same rates, the codes joined by "|" before "=" and the group's rates ("DE|FR=0=5:100=2.5").
namespace ExtraShippingText {

// Every code of every entry with its rates; a later entry naming a code wins. An entry without
// "=" is read whole as both the codes and the rates.
QMap<QString, ProgressiveValuePairList> read(const QStringList &entries);
// Countries without rates are left out; codes ascending within a group, groups ordered by their
// rates pair by pair (threshold, then amount; a list that begins a longer one first).
QStringList write(const QMap<QString, ProgressiveValuePairList> &rates);

} // namespace ExtraShippingText
