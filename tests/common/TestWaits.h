#pragma once

#include <QString>
#include <QTest>

#include <functional>

// Waits of tests that await an event instead of sleeping a fixed time, for the cases where the
// event is the clock itself or the delivery of what the event loop already holds.
namespace TestWaits {

// Returns once done() holds, looked at after each round of events; false when it did not within
// the time given. Unlike QTest::qWaitFor it waits for the next event rather than sleeping between
// rounds: the web engine does its work on this thread as a chain of posted tasks, and a sleep
// after each round made a page load of a few milliseconds take seconds.
bool until(const std::function<bool()> &done, int timeoutMs);

// Handles events for the time given, as until() waits: the pace of looks at something that must
// stay the same for a while.
void eventsFor(int milliseconds);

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

// QTRY_VERIFY_WITH_TIMEOUT, QTRY_VERIFY2_WITH_TIMEOUT and QTRY_COMPARE_WITH_TIMEOUT waiting as
// TestWaits::until does: for conditions that the web engine's work on this thread decides.
#define VELLORIA_TRY_VERIFY(expr, timeout)                                                         \
    do {                                                                                           \
        TestWaits::until([&] { return bool(expr); }, timeout);                                     \
        QVERIFY(expr);                                                                             \
    } while (false)
#define VELLORIA_TRY_VERIFY2(expr, message, timeout)                                               \
    do {                                                                                           \
        TestWaits::until([&] { return bool(expr); }, timeout);                                     \
        QVERIFY2(expr, message);                                                                   \
    } while (false)
#define VELLORIA_TRY_COMPARE(actual, expected, timeout)                                            \
    do {                                                                                           \
        TestWaits::until([&] { return (actual) == (expected); }, timeout);                         \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
