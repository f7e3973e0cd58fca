#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTest>

#include <unistd.h>

// Permissions do not hold back root, so a test of them run as root runs again, in a child, as
// the ordinary user "nobody". A build inside a folder that user cannot enter cannot run that way:
// the case is skipped then rather than failed.
struct OrdinaryUserRun
{
    bool reachable = false;
    bool passed = false;
    QByteArray output;
};

// Runs this test program with the given arguments (a test function, with its data tag) as
// "nobody" and waits for it.
OrdinaryUserRun runAsOrdinaryUser(const QStringList &testArguments);

// In a test function: as root, hands the function over to an ordinary user and returns with
// its outcome; otherwise goes on.
#define VELLORIA_AS_ORDINARY_USER(testArguments)                                                   \
    do {                                                                                           \
        if (::geteuid() == 0) {                                                                    \
            const OrdinaryUserRun run = runAsOrdinaryUser(testArguments);                          \
            if (!run.reachable)                                                                    \
                QSKIP("the build folder is not reachable by an ordinary user");                    \
            QVERIFY2(run.passed, run.output.constData());                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)
