#include "TestMain.h"
#include "project/ResourceOperationLock.h"

#include <QTest>

#include <mutex>
#include <thread>
#include <vector>

class tst_ResourceOperationLock : public QObject
{
    Q_OBJECT

private slots:
    void nestedWalksOfOneThread();
    void keepsOtherThreadsOut();
};

void tst_ResourceOperationLock::nestedWalksOfOneThread()
{
    // A walk that reads a master walks it in turn, under the lock it holds already; another
    // thread takes the lock only once the outermost walk has let go.
    ResourceOperationLock lock;
    QVERIFY(!lock.heldByCurrentThread());
    lock.lock();
    QVERIFY(lock.try_lock());
    lock.lock();
    QVERIFY(lock.heldByCurrentThread());
    const auto takenElsewhere = [&lock] {
        bool taken = false;
        bool held = true;
        std::thread([&] {
            held = lock.heldByCurrentThread();
            taken = lock.try_lock();
            if (taken)
                lock.unlock();
        }).join();
        return !held && taken;
    };
    lock.unlock();
    lock.unlock();
    QVERIFY(lock.heldByCurrentThread());
    QVERIFY(!takenElsewhere());
    lock.unlock();
    QVERIFY(!lock.heldByCurrentThread());
    QVERIFY(takenElsewhere());
}

void tst_ResourceOperationLock::keepsOtherThreadsOut()
{
    ResourceOperationLock lock;
    long count = 0;
    constexpr int threadCount = 8;
    constexpr int rounds = 10000;
    {
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < rounds; ++i) {
                    const std::lock_guard outer(lock);
                    const std::lock_guard inner(lock);
                    const long seen = count;
                    count = seen + 1;
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();
    }
    QCOMPARE(count, long(threadCount) * rounds);
}

VELLORIA_TEST_GUILESS_MAIN(tst_ResourceOperationLock)
#include "tst_ResourceOperationLock.moc"
