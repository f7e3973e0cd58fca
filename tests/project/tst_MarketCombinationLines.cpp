/*
 * Table-driven checks of two free functions that work on stock lines such as 1/1/-1=5, where three
 * slash-separated positions each choose a value in one of three groups and the number after the
 * equal sign is the quantity. Each _data method fills the rows, and QtTest runs the method of the
 * same name once per row. The filter rows cover the shape of a line and its key, the quantity rows
 * the reading of the number.
 */
#include "TestMain.h"
#include "project/shop/MarketCombinationLines.h"

#include <QTest>

class tst_MarketCombinationLines : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void quantities_data();
    void quantities();
};

using Flags = QList<bool>;
using Counts = QList<int>;

void tst_MarketCombinationLines::filter_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<Flags>("active");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<QStringList>("kept");

    // With these flags and counts the first position may be 0 to 2, the second 0 or 1, and the
    // third must be -1 because its group is inactive.
    const Flags twoActive{true, true, false};
    const Counts sizeColour{3, 2, 0};
    QTest::newRow("example text kept whole") << QStringList{"1/1/-1=5", "0/0/-1=-2"} << twoActive
                                             << sizeColour << QStringList{"1/1/-1=5", "0/0/-1=-2"};
    QTest::newRow("malformed lines removed, order kept")
        << QStringList{"2/1/-1=1", "0/1=4", "0/1/-1", "0/1/-1=4=5", "", "1/0/-1=3"} << twoActive
        << sizeColour << QStringList{"2/1/-1=1", "1/0/-1=3"};
    QTest::newRow("four key parts")
        << QStringList{"0/0/-1/-1=2"} << twoActive << sizeColour << QStringList{};
    // 3 equals the first count and 2 the second, so both lie one past the last position; 2/1 is
    // the highest pair that stays.
    QTest::newRow("position at or past the count")
        << QStringList{"3/0/-1=1", "2/2/-1=1", "2/1/-1=1", "-2/0/-1=1"} << twoActive << sizeColour
        << QStringList{"2/1/-1=1"};
    QTest::newRow("value of an inactive group")
        << QStringList{"0/0/0=1", "0/0/-1=1"} << Flags{true, true, false} << Counts{3, 2, 4}
        << QStringList{"0/0/-1=1"};
    QTest::newRow("-1 for an active group with values")
        << QStringList{"-1/0/-1=1", "0/-1/-1=1"} << twoActive << sizeColour << QStringList{};
    // The second group has five values but is inactive, so -1 is right there. The other line goes
    // because its first group is active with two values and may not take -1.
    QTest::newRow("-1 for an inactive or empty group")
        << QStringList{"0/-1/-1=4", "-1/-1/0=2"} << Flags{true, false, true} << Counts{2, 5, 0}
        << QStringList{"0/-1/-1=4"};
    QTest::newRow("active group without values takes -1")
        << QStringList{"0/-1/-1=7", "0/0/-1=1"} << Flags{true, true, false} << Counts{1, 0, 0}
        << QStringList{"0/-1/-1=7"};
    QTest::newRow("stock management off keeps only all -1 keys")
        << QStringList{"-1/-1/-1=3", "1/1/-1=5"} << Flags{false, false, false} << sizeColour
        << QStringList{"-1/-1/-1=3"};
    QTest::newRow("part that is no integer reads as 0")
        << QStringList{"x/1/-1=2", "1/y/-1=3"} << twoActive << sizeColour
        << QStringList{"x/1/-1=2", "1/y/-1=3"};
    // 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0, a valid position,
    // and the line would stay.
    QTest::newRow("part beyond 32 bits is not read as 0")
        << QStringList{"4294967296/0/-1=1"} << twoActive << sizeColour << QStringList{};
    QTest::newRow("single quantity is no line")
        << QStringList{"5"} << twoActive << sizeColour << QStringList{};
    QTest::newRow("quantity not examined") << QStringList{"0/0/-1=", "0/1/-1=abc"} << twoActive
                                           << sizeColour << QStringList{"0/0/-1=", "0/1/-1=abc"};
}

void tst_MarketCombinationLines::filter()
{
    QFETCH(QStringList, lines);
    QFETCH(Flags, active);
    QFETCH(Counts, counts);
    QFETCH(QStringList, kept);
    QCOMPARE(filterCombinationLines(lines, active, counts), kept);
}

void tst_MarketCombinationLines::quantities_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<qint64>("quantity");

    QTest::newRow("combination") << "1/1/-1=5" << qint64(5);
    QTest::newRow("replenishment") << "0/0/-1=-2" << qint64(-2);
    QTest::newRow("single quantity") << "12" << qint64(12);
    QTest::newRow("up to a further equal sign") << "0/0/-1=7=9" << qint64(7);
    QTest::newRow("no integer") << "0/0/-1=x" << qint64(0);
    QTest::newRow("empty quantity") << "0/0/-1=" << qint64(0);
    QTest::newRow("empty text") << "" << qint64(0);
    QTest::newRow("beyond 32 bits") << "0/0/-1=2147483648" << qint64(2147483648LL);
    QTest::newRow("largest 64-bit") << "9223372036854775807" << qint64(9223372036854775807LL);
    // One more than the largest signed 64-bit number gives 0, neither wrapped to a negative number
    // nor held at the maximum.
    QTest::newRow("beyond 64 bits") << "9223372036854775808" << qint64(0);
    QTest::newRow("hexadecimal is no decimal") << "0x10" << qint64(0);
}

void tst_MarketCombinationLines::quantities()
{
    QFETCH(QString, line);
    QFETCH(qint64, quantity);
    QCOMPARE(combinationLineQuantity(line), quantity);
}

VELLORIA_TEST_MAIN(tst_MarketCombinationLines)
#include "tst_MarketCombinationLines.moc"
