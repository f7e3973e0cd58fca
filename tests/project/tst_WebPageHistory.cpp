#include "TestMain.h"
#include "project/WebPageHistory.h"

#include <QSignalSpy>
#include <QTest>

class tst_WebPageHistory : public QObject
{
    Q_OBJECT

private slots:
    void backAndForward();
    void addAfterBackDiscardsForward();
    void capacity();
    void deletePage_data();
    void deletePage();
    void signalOrder();
};

static void open(WebPageHistory &history, const QStringList &pages)
{
    for (const QString &page : pages)
        history.add(page);
}

void tst_WebPageHistory::backAndForward()
{
    WebPageHistory history;
    open(history, {"a", "b", "c"});
    QCOMPARE(history.back(), QStringLiteral("b"));
    QCOMPARE(history.back(), QStringLiteral("a"));
    QVERIFY(!history.hasPrevious());
    QCOMPARE(history.back(), QString());
    QCOMPARE(history.currentIndex(), 0);
    QCOMPARE(history.forward(), QStringLiteral("b"));
    QCOMPARE(history.forward(), QStringLiteral("c"));
    QCOMPARE(history.forward(), QString());

    // Opening the current page again keeps one entry for it.
    history.add("c");
    QCOMPARE(history.entries(), QVector<QString>({"a", "b", "c"}));
    QCOMPARE(history.currentIndex(), 2);
}

void tst_WebPageHistory::addAfterBackDiscardsForward()
{
    WebPageHistory history;
    open(history, {"a", "b", "c"});
    history.back();
    history.add("d");
    QCOMPARE(history.entries(), QVector<QString>({"a", "b", "d"}));
    QCOMPARE(history.currentIndex(), 2);
    QVERIFY(!history.hasNext());
}

void tst_WebPageHistory::capacity()
{
    WebPageHistory history;
    open(history, {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"});
    QCOMPARE(history.entries().size(), 10);
    history.add("p10");
    QCOMPARE(history.entries().size(), 10);
    QCOMPARE(history.entries().first(), QStringLiteral("p1"));
    QCOMPARE(history.entries().last(), QStringLiteral("p10"));

    // Full and gone back: the oldest and the forward entries go, the new page is last.
    history.back();
    history.back();
    history.add("new");
    QCOMPARE(history.entries(),
             QVector<QString>({"p2", "p3", "p4", "p5", "p6", "p7", "p8", "new"}));
    QCOMPARE(history.currentIndex(), 7);
}

void tst_WebPageHistory::deletePage_data()
{
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<int>("backSteps");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");

    QTest::newRow("current b of a b c") << QStringList{"a", "b", "c"} << 1 << "b"
                                        << "a" << QStringList{"a", "c"} << false << true;
    QTest::newRow("only page") << QStringList{"a"} << 0 << "a"
                               << "" << QStringList{} << false << false;
    QTest::newRow("b from a b a") << QStringList{"a", "b", "a"} << 0 << "b"
                                  << "a" << QStringList{"a"} << false << false;
    QTest::newRow("last page") << QStringList{"a", "b", "c"} << 0 << "c"
                               << "b" << QStringList{"a", "b"} << true << false;
    QTest::newRow("unknown page") << QStringList{"a", "b"} << 0 << "x"
                                  << "b" << QStringList{"a", "b"} << true << false;
}

void tst_WebPageHistory::deletePage()
{
    QFETCH(QStringList, opened);
    QFETCH(int, backSteps);
    QFETCH(QString, removed);
    WebPageHistory history;
    open(history, opened);
    for (int i = 0; i < backSteps; ++i)
        history.back();
    QFETCH(QString, answer);
    QFETCH(QStringList, entries);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    QCOMPARE(history.delete_page(removed), answer);
    QCOMPARE(QStringList(history.entries().toList()), entries);
    QCOMPARE(history.hasPrevious(), previous);
    QCOMPARE(history.hasNext(), next);
}

void tst_WebPageHistory::signalOrder()
{
    WebPageHistory history;
    QStringList order;
    QList<QStringList> changes;
    connect(&history, &WebPageHistory::enabledPrev, this,
            [&](bool on) { order << QStringLiteral("prev:%1").arg(on); });
    connect(&history, &WebPageHistory::enabledNext, this,
            [&](bool on) { order << QStringLiteral("next:%1").arg(on); });
    connect(&history, &WebPageHistory::changed, this,
            [&](const QString &previous, const QString &next) {
                order << QStringLiteral("changed");
                changes << QStringList{previous, next};
            });

    const QList<std::function<void()>> steps = {[&] { history.add("a"); },
                                                [&] { history.add("b"); },
                                                [&] { history.back(); },
                                                [&] { history.forward(); },
                                                [&] { history.delete_page("b"); },
                                                [&] {
                                                    history.clear();
                                                }};
    for (const auto &step : steps) {
        order.clear();
        step();
        QCOMPARE(order.size(), 3);
        QVERIFY(order.at(0).startsWith("prev:"));
        QVERIFY(order.at(1).startsWith("next:"));
        QCOMPARE(order.at(2), QStringLiteral("changed"));
    }
    QCOMPARE(changes.at(1), QStringList({"a", ""}));
    QCOMPARE(changes.at(2), QStringList({"", "b"}));
}

VELLORIA_TEST_GUILESS_MAIN(tst_WebPageHistory)
#include "tst_WebPageHistory.moc"
