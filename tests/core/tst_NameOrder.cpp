#include "TestMain.h"
#include "core/util/NameOrder.h"

#include <QTest>

class tst_NameOrder : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
};

void tst_NameOrder::order_data()
{
    // Names sort in lower case, names in ASCII being compared in place.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("order");
    QTest::newRow("same") << "page"
                          << "page" << 0;
    QTest::newRow("case only") << "Page"
                               << "pAGE" << 0;
    QTest::newRow("letters") << "alpha"
                             << "Beta" << -1;
    QTest::newRow("capital after") << "Zeta"
                                   << "alpha" << 1;
    // "_" lies between the capitals and the small letters: a capital compares as small.
    QTest::newRow("underscore before capital") << "a_b"
                                               << "aB" << -1;
    QTest::newRow("digits") << "p10"
                            << "p9" << -1;
    QTest::newRow("prefix") << "page"
                            << "Page 2" << -1;
    QTest::newRow("empty") << ""
                           << "a" << -1;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("accent") << QString::fromUtf8("\xc3\x89t\xc3\xa9") << "f" << 1;
    QTest::newRow("accent case") << QString::fromUtf8("\xc3\x89t\xc3\xa9")
                                 << QString::fromUtf8("\xc3\xa9T\xc3\x89") << 0;
    QTest::newRow("accent after common part") << QString::fromUtf8("Caf\xc3\xa9") << "cafe" << 1;
    QTest::newRow("dotted capital I") << QString::fromUtf8("\xc4\xb0x") << "i" << 1;
    QTest::newRow("longer with accent") << "ab" << QString::fromUtf8("AB\xc3\x89") << -1;
}

void tst_NameOrder::order()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, order);
    const auto sign = [](int value) {
        return (value > 0) - (value < 0);
    };
    QCOMPARE(sign(first.toLower().compare(second.toLower())), order);
    QCOMPARE(sign(NameOrder::compare(first, second)), order);
    QCOMPARE(sign(NameOrder::compare(second, first)), -order);
}

VELLORIA_TEST_GUILESS_MAIN(tst_NameOrder)
#include "tst_NameOrder.moc"
