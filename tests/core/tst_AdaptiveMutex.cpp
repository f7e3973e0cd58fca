/*
 * Has eight threads raise one counter under an AdaptiveMutex, then probes the mutex from other
 * threads with try_lock(), while it is held and after its release.
 */
#include "CountedUnderLock.h"
#include "TestMain.h"
#include "core/util/AdaptiveMutex.h"

#include <QMutexLocker>
#include <QTest>

#include <thread>

class tst_AdaptiveMutex : public QObject
{
    Q_OBJECT

private slots:
    void keepsOtherThreadsOut();
};

void tst_AdaptiveMutex::keepsOtherThreadsOut()
{
    AdaptiveMutex mutex;
    QCOMPARE(countedUnderLock(8, 20000,
                              [&mutex](long &count) {
                                  const QMutexLocker lock(&mutex);
                                  // Reading and writing in two steps lets overlapping threads lose
                                  // increments, leaving the sum below 160000.
                                  const long seen = count;
                                  count = seen + 1;
                              }),
             8L * 20000);

    // Held by one thread, it is taken by no other until let go.
    mutex.lock();
    // Starts as the opposite of the expected result; join() makes reading it afterwards well
    // defined.
    bool taken = true;
    std::thread([&] { taken = mutex.try_lock(); }).join();
    QVERIFY(!taken);
    mutex.unlock();
    std::thread([&] {
        taken = mutex.try_lock();
        if (taken)
            mutex.unlock();
    }).join();
    QVERIFY(taken);
}

VELLORIA_TEST_GUILESS_MAIN(tst_AdaptiveMutex)
#include "tst_AdaptiveMutex.moc"
