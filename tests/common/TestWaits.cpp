#include "TestWaits.h"

#include "core/util/AsynchronousImage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace TestWaits {

bool until(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    const QDeadlineTimer deadline(timeoutMs, Qt::PreciseTimer);
    // Wakes the wait for events at least every few milliseconds, so that the condition and the
    // deadline are looked at even when nothing else happens.
    QTimer wake;
    wake.start(5);
    do {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // As QTest::qWaitFor does: what was deleted later meanwhile is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done())
            return true;
    } while (!deadline.hasExpired());
    return false;
}

void eventsFor(int milliseconds)
{
    until([] { return false; }, milliseconds);
}

bool nextMillisecond()
{
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    const QDeadlineTimer deadline(10000);
    while (QDateTime::currentMSecsSinceEpoch() <= start) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

bool laterFileTime(const QString &path)
{
    const QDateTime written = QFileInfo(path).lastModified();
    // The file system stamps files from a clock of its own, coarser than the one of the
    // process: a probe written beside the file shows when it has moved on.
    const QString probe = QFileInfo(path).absolutePath() + QStringLiteral("/.clock-probe");
    const QDeadlineTimer deadline(10000);
    bool later = false;
    while (!later && !deadline.hasExpired()) {
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            break;
        file.write("t");
        file.close();
        later = QFileInfo(probe).lastModified() > written;
        if (!later)
            QThread::yieldCurrentThread();
    }
    QFile::remove(probe);
    return later;
}

bool postedEventsDelivered(int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        bool back = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&back] { back = true; }, Qt::QueuedConnection);
        if (!QTest::qWaitFor([&back] { return back; }, 30000))
            return false;
    }
    return true;
}

bool timersDueWithin(int milliseconds)
{
    bool fired = false;
    QTimer marker;
    marker.setSingleShot(true);
    marker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&marker, &QTimer::timeout, [&fired] { fired = true; });
    marker.start(milliseconds);
    return QTest::qWaitFor([&fired] { return fired; }, milliseconds + 30000);
}

bool imageFactoryResultsDelivered()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("marker.png"));
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (!folder.isValid() || !picture.save(file))
        return false;
    AsynchronousImage marker;
    bool back = false;
    QObject::connect(&marker, qOverload<QImage>(&AsynchronousImage::image_loaded),
                     [&back](const QImage &) { back = true; });
    marker.load(AsyncImageRequest(file));
    return QTest::qWaitFor([&back] { return back; }, 30000);
}

} // namespace TestWaits
