#pragma once

#include <QString>

// Waits of tests that await an event instead of sleeping a fixed time, for the cases where the
// event is the clock itself or the delivery of what the event loop already holds.
namespace TestWaits {

// Returns once the wall clock reads a later millisecond than at the call: stamps made of the
// time in milliseconds before and after the call differ. False after ten seconds.
bool nextMillisecond();

// Returns once a file written now gets a later modification time than path has: a file written
// again after the call can be told from the one written before. False after ten seconds.
bool laterFileTime(const QString &path);

// Runs the event loop until calls queued now have come back, rounds times over: what the thread
// had posted to itself, and what that posted in turn for each further round, has been
// delivered. False when the markers did not come back within thirty seconds.
bool postedEventsDelivered(int rounds = 1);

// Runs the event loop until a timer of the given interval, started now, has fired: every timer
// of this thread that is due no later, a product's delayed step among them, has fired before it.
// False when it did not fire within thirty seconds beyond its interval.
bool timersDueWithin(int milliseconds);

// Returns once the image factory has handed back every result of the threaded image loads queued
// before the call: it reads in queue order, and a load queued now comes back after them. False
// when it did not come back within thirty seconds.
bool imageFactoryResultsDelivered();

} // namespace TestWaits
