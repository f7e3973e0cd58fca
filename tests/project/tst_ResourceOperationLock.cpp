#include "CountedUnderLock.h"
#include "TestMain.h"
#include "project/ResourceOperationLock.h"

#include <QTest>

#include <mutex>
#include <thread>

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
    // Taken twice by each step, as a walk takes it again for a master.
    ResourceOperationLock lock;
    QCOMPARE(countedUnderLock(8, 10000,
                              [&lock](long &count) {
                                  const std::lock_guard outer(lock);
                                  const std::lock_guard inner(lock);
                                  const long seen = count;
                                  count = seen + 1;
                              }),
             8L * 10000);
}

VELLORIA_TEST_GUILESS_MAIN(tst_ResourceOperationLock)
#include "tst_ResourceOperationLock.moc"
