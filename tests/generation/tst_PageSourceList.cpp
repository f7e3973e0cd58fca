#include "TestMain.h"
#include "generation/PageSourceList.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <thread>
#include <vector>

class tst_PageSourceList : public QObject
{
    Q_OBJECT

private slots:
    void threadsMakeListsFromOneTable();
    void copyOutlivesItsTable();
    void sharedRestStaysEachLists();
};

// Writers on several threads make their pages' lists from the pass's one table at once: each
// list gives back the pairs it was given in their order, and the table holds each pair once,
// whatever thread added it first.
void tst_PageSourceList::threadsMakeListsFromOneTable()
{
    using Source = PageSourceList::Source;
    constexpr int threadCount = 8;
    constexpr int listsPerThread = 300;
    const auto table = std::make_shared<PageSourceList::Table>();
    std::vector<std::vector<QList<Source>>> given(threadCount);
    std::vector<std::vector<PageSourceList>> made(threadCount);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < threadCount; ++thread) {
        threads.emplace_back([&, thread] {
            QRandomGenerator random(quint32(1000 + thread));
            for (int list = 0; list < listsPerThread; ++list) {
                // The page's own pair, then pairs that recur through the site.
                QList<Source> sources{{QStringLiteral("p%1-%2.wpml").arg(thread).arg(list),
                                       QString::number(random.generate())}};
                for (int n = random.bounded(12); n > 0; --n)
                    sources.append({QStringLiteral("$link/p%1.wpml").arg(random.bounded(40)),
                                    QStringLiteral("name:%1").arg(random.bounded(3))});
                PageSourceList sourceList(table);
                for (const Source &source : std::as_const(sources))
                    sourceList.append(source);
                given[size_t(thread)].push_back(sources);
                made[size_t(thread)].push_back(sourceList);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    QSet<Source> distinct;
    QHash<Source, const Source *> held;
    for (int thread = 0; thread < threadCount; ++thread) {
        for (int list = 0; list < listsPerThread; ++list) {
            const QList<Source> &sources = given[size_t(thread)][size_t(list)];
            const PageSourceList &sourceList = made[size_t(thread)][size_t(list)];
            QCOMPARE(QList<Source>(sourceList.begin(), sourceList.end()), sources);
            for (const Source &source : sourceList) {
                distinct.insert(source);
                const Source *&first = held[source];
                if (!first)
                    first = &source;
                QCOMPARE(&source, first);
            }
        }
    }
    QCOMPARE(table->size(), distinct.size());
}

// A record copied into the state outlives the pass that made it and the lists it was made
// beside: its pairs go with it.
void tst_PageSourceList::copyOutlivesItsTable()
{
    PageSourceList copy;
    {
        auto table = std::make_shared<PageSourceList::Table>();
        PageSourceList sources(table);
        sources.append({QStringLiteral("p.wpml"), QStringLiteral("10:1.2:3.4:5")});
        sources.append({QStringLiteral("master.wtml"), QStringLiteral("11:1.2:3.4:6")});
        copy = sources;
        table.reset();
    }
    const PageSourceList expected{{QStringLiteral("p.wpml"), QStringLiteral("10:1.2:3.4:5")},
                                  {QStringLiteral("master.wtml"), QStringLiteral("11:1.2:3.4:6")}};
    QCOMPARE(copy.size(), 2);
    QVERIFY(copy == expected);
    QCOMPARE(copy.constFirst().second, QStringLiteral("10:1.2:3.4:5"));
}

// Pages of one shape name the same pairs after their own: lists that share them give each its own
// pairs still, in their order, once one of them is changed, emptied or gone.
void tst_PageSourceList::sharedRestStaysEachLists()
{
    using Source = PageSourceList::Source;
    const auto table = std::make_shared<PageSourceList::Table>();
    const QList<Source> rest{{QStringLiteral("master.wtml"), QStringLiteral("11:1.2:3.4:6")},
                             {QStringLiteral("$link/p2.wpml"), QStringLiteral("name:")}};
    QSet<PageSourceList::Rest> known;
    std::vector<PageSourceList> lists;
    for (const QString &page :
         {QStringLiteral("p1.wpml"), QStringLiteral("p3.wpml"), QStringLiteral("p4.wpml")}) {
        PageSourceList &list = lists.emplace_back(table);
        list.appendUnique({page, QStringLiteral("10:1.2:3.4:5")});
        for (const Source &source : rest)
            list.append(source);
        list.shareRest(known);
    }
    QCOMPARE(known.size(), 1);
    QCOMPARE(&lists[0].at(1), &lists[2].at(1));
    lists[1].append({QStringLiteral("$link/p9.wpml"), QStringLiteral("name:")});
    lists[2].clear();
    QCOMPARE(lists[0].size(), 3);
    QCOMPARE(lists[1].size(), 4);
    QVERIFY(lists[2].isEmpty());
    QCOMPARE(QList<Source>(lists[0].begin(), lists[0].end()),
             QList<Source>{Source(QStringLiteral("p1.wpml"), QStringLiteral("10:1.2:3.4:5"))}
                 + rest);
    QCOMPARE(lists[1].at(3).first, QStringLiteral("$link/p9.wpml"));
    QCOMPARE(lists[1].at(2), rest.at(1));
}

VELLORIA_TEST_APPLESS_MAIN(tst_PageSourceList)
#include "tst_PageSourceList.moc"
