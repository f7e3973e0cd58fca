#pragma once

#include "generation/SynchroElement.h"

#include <QStringList>
#include <QVector>

class WebSiteSynchronizationStatus;

// What a publication changes on the web space: the names of the previous state that must go, and
// the elements of the current state that must be uploaded (both in name order).
class SynchroDifference
{
public:
    SynchroDifference(const WebSiteSynchronizationStatus &current,
                      const WebSiteSynchronizationStatus &previous);

    QStringList removed;
    QVector<SynchroElement> changed;
};
