#pragma once

#include <QMutex>

// A component's lock for the parts of its publication that change its own data: the pages of a
// master or a footer are written by several threads, each publishing the same components. A
// copy of the component gets a lock of its own.
struct PublicationLock
{
    PublicationLock() = default;
    PublicationLock(const PublicationLock &) {}
    PublicationLock &operator=(const PublicationLock &) { return *this; }
    QMutex mutex;
};
