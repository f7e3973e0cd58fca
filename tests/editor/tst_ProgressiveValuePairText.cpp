/*
 * Checks the text form of a list of threshold and amount pairs in both directions, with "=" inside
 * a pair and ":" between pairs. Reading is lenient, so missing or unreadable numbers become 0 and
 * empty parts are dropped, while writing must give text that reads back to the same list.
 */
#include "TestMain.h"
#include "editor/ProgressiveValuePair.h"

#include <QTest>

class tst_ProgressiveValuePairText : public QObject
{
    Q_OBJECT

private slots:
    void fromString_data();
    void fromString();
    void toString_data();
    void toString();
};

void tst_ProgressiveValuePairText::fromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ProgressiveValuePairList>("points");
    QTest::newRow("two points") << "0=5:100=2.5" << ProgressiveValuePairList{{0, 5}, {100, 2.5}};
    QTest::newRow("empty parts skipped")
        << "0=5::100=2:" << ProgressiveValuePairList{{0, 5}, {100, 2}};
    // Without "=" the whole part is the threshold and the amount is 0.
    QTest::newRow("no amount reads 0") << "12" << ProgressiveValuePairList{{12, 0}};
    QTest::newRow("unreadable numbers read 0") << "x=y" << ProgressiveValuePairList{{0, 0}};
    QTest::newRow("empty") << "" << ProgressiveValuePairList();
    // Text with an exponent must still be read, though its lost digits stay lost: 1.23457e+06
    // gives 1234570.
    QTest::newRow("exponent of older files")
        << "1.23457e+06=1" << ProgressiveValuePairList{{1234570, 1}};
}

void tst_ProgressiveValuePairText::fromString()
{
    QFETCH(QString, text);
    QFETCH(ProgressiveValuePairList, points);
    QCOMPARE(ProgressiveValuePairList::fromString(text), points);
}

void tst_ProgressiveValuePairText::toString_data()
{
    QTest::addColumn<ProgressiveValuePairList>("points");
    QTest::addColumn<QString>("text");
    QTest::newRow("two points") << ProgressiveValuePairList{{0, 5}, {100, 2.5}} << "0=5:100=2.5";
    // Large amounts keep every digit: no exponent form that would read back rounded.
    QTest::newRow("large amount") << ProgressiveValuePairList{{1234567.89, 99999.99}}
                                  << "1234567.89=99999.99";
    QTest::newRow("empty") << ProgressiveValuePairList() << "";
}

void tst_ProgressiveValuePairText::toString()
{
    QFETCH(ProgressiveValuePairList, points);
    QFETCH(QString, text);
    QCOMPARE(points.toString(), text);
    // The same row is read back, so a change to the writing that loses digits fails here too.
    QCOMPARE(ProgressiveValuePairList::fromString(text), points);
}

// No widgets are used, so the test runs without a GUI application.
VELLORIA_TEST_GUILESS_MAIN(tst_ProgressiveValuePairText)
#include "tst_ProgressiveValuePairText.moc"
