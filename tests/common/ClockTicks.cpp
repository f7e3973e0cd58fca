/*
 * Both waits poll until a deadline: one rereads the system clock, the other rewrites a probe file
 * and compares the stamp the file system gives it.
 */
#include "ClockTicks.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>

namespace ClockTicks {

bool awaitNextMillisecond(int timeoutMs)
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    // Runs on a monotonic clock, so the loop still ends if the system time is set back.
    const QDeadlineTimer deadline(timeoutMs);
    // At most a millisecond: the thread only lets others run meanwhile.
    while (QDateTime::currentMSecsSinceEpoch() <= start) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

bool awaitLaterFileTime(const QString &folder, const QDateTime &than, int timeoutMs)
{
    const QString probe = QDir(folder).filePath(QStringLiteral(".clock-probe"));
    bool written = true;
    const bool later = QTest::qWaitFor(
        [&] {
            QFile file(probe);
            written = file.open(QIODevice::WriteOnly) && file.write("tick", 4) == 4;
            file.close();
            const QDateTime stamped = QFileInfo(probe).lastModified();
            QFile::remove(probe);
            // A failed write also ends the wait at once; the final return turns it into false.
            return !written || stamped > than;
        },
        timeoutMs);
    return later && written;
}

} // namespace ClockTicks
