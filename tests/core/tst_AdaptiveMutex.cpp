#include "TestMain.h"
#include "core/util/AdaptiveMutex.h"

#include <QMutexLocker>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

class tst_AdaptiveMutex : public QObject
{
    Q_OBJECT

private slots:
    void keepsOtherThreadsOut();
};

void tst_AdaptiveMutex::keepsOtherThreadsOut()
{
    AdaptiveMutex mutex;
    // Counted with a plain read and write under the lock: one section entered by two threads at
    // once loses a count.
    long count = 0;
    constexpr int threadCount = 8;
    constexpr int rounds = 20000;
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < rounds; ++i) {
                    const QMutexLocker lock(&mutex);
                    const long seen = count;
                    count = seen + 1;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    }
    QCOMPARE(count, long(threadCount) * rounds);

    // Held by one thread, it is taken by no other until let go.
    mutex.lock();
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
