#pragma once

#include <QDateTime>
#include <QString>

// Waits on the clocks that stamp what a test compares: ids and versions made from the time of
// day, and the modification times of files. Each returns once the clock has moved, however busy
// the machine; false when it did not move within the time given.
namespace ClockTicks {

// The time of day reads a later millisecond than on entry: an id made from it afterwards differs
// from one made before.
bool awaitNextMillisecond(int timeoutMs = 5000);
// A file written into folder now gets a later modification time than than, whatever the time
// resolution of its file system: a file written afterwards is told apart from one written before.
bool awaitLaterFileTime(const QString &folder, const QDateTime &than, int timeoutMs = 10000);

} // namespace ClockTicks
