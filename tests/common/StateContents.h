#pragma once

#include "generation/WebSiteSynchronizationStatus.h"

#include <QList>

// What a synchronisation state holds, as lists in name order, for tests to compare and walk.
inline QList<SynchroElement> elementsOf(const WebSiteSynchronizationStatus &state)
{
    QList<SynchroElement> elements;
    state.forEachElement([&](const SynchroElement &element) { elements.append(element); });
    return elements;
}

inline QList<PageSourceRecord> pageRecordsOf(const WebSiteSynchronizationStatus &state)
{
    QList<PageSourceRecord> records;
    state.forEachPageRecord([&](const PageSourceRecord &record) { records.append(record); });
    return records;
}

inline QStringList recordedPages(const WebSiteSynchronizationStatus &state)
{
    QStringList pages;
    state.forEachPageRecord([&](const PageSourceRecord &record) { pages.append(record.page); });
    return pages;
}
