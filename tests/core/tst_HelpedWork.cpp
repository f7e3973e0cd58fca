#include "TestMain.h"
#include "core/util/HelpedWork.h"

#include <QCryptographicHash>
#include <QTest>

#include <atomic>
#include <memory>
#include <vector>

class tst_HelpedWork : public QObject
{
    Q_OBJECT

private slots:
    void runsEachItemOnceBeforeFinishReturns_data();
    void runsEachItemOnceBeforeFinishReturns();
    void readsAheadOrOnTheCaller();
};

void tst_HelpedWork::runsEachItemOnceBeforeFinishReturns_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("helpers");
    QTest::newRow("no item") << 0 << 3;
    QTest::newRow("no helper") << 50 << 0;
    QTest::newRow("more helpers than items") << 3 << 8;
    QTest::newRow("many items") << 2000 << 7;
}

void tst_HelpedWork::runsEachItemOnceBeforeFinishReturns()
{
    // Each item takes a little work, so that helpers hold items while the caller runs out of
    // them: finish() must wait for those, and no item may run twice or after it returned.
    QFETCH(int, count);
    QFETCH(int, helpers);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic_int> runs(static_cast<size_t>(count));
        std::vector<QByteArray> digests(static_cast<size_t>(count));
        std::atomic_bool finished{false};
        std::atomic_int lateCalls{0};
        {
            HelpedWork work(count, helpers, [&](int index) {
                if (finished)
                    ++lateCalls;
                QByteArray bytes = QByteArray::number(index);
                for (int step = 0; step < 20; ++step)
                    bytes = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
                digests[size_t(index)] = bytes;
                ++runs[size_t(index)];
            });
            work.finish();
            finished = true;
            for (int index = 0; index < count; ++index) {
                QCOMPARE(runs[size_t(index)].load(), 1);
                QCOMPARE(digests[size_t(index)].size(), 20);
            }
            // Finishing twice, here by the end of the scope, runs nothing more.
        }
        QCOMPARE(lateCalls.load(), 0);
    }
}

void tst_HelpedWork::readsAheadOrOnTheCaller()
{
    // One item and one helper, as a reading made ahead of its use: whether the helper began it
    // or not, its result is there once finish() returns, and the scope's end alone finishes it.
    for (int round = 0; round < 50; ++round) {
        auto result = std::make_unique<int>(0);
        {
            HelpedWork reading(1, 1, [&](int) { *result = 42; });
            if (round % 2 == 0) {
                reading.finish();
                QCOMPARE(*result, 42);
            }
        }
        QCOMPARE(*result, 42);
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_HelpedWork)
#include "tst_HelpedWork.moc"
