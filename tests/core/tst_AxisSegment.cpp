/*
 * Checks how AxisSegment reverses, bounds and compares lines between two integer points. Qt Test
 * runs a slot that has a _data partner once for each row of that table, and QFETCH reads the
 * columns by name, so names and types must agree in both. Diagonal segments are covered too: they
 * give an empty rectangle, no crossing and a zero offset.
 */
#include "TestMain.h"
#include "core/util/AxisSegment.h"

#include <QTest>

class tst_AxisSegment : public QObject
{
    Q_OBJECT

private slots:
    void reverse();
    void fromRectSide_data();
    void fromRectSide();
    void boundingRect();
    void crossesRect_data();
    void crossesRect();
    void offsetTo_data();
    void offsetTo();
};

static AxisSegment segment(int x1, int y1, int x2, int y2)
{
    return AxisSegment(QPoint(x1, y1), QPoint(x2, y2));
}

void tst_AxisSegment::reverse()
{
    AxisSegment s = segment(1, 2, 1, 9);
    s.reverse();
    QCOMPARE(s.p1(), QPoint(1, 9));
    QCOMPARE(s.p2(), QPoint(1, 2));
}

void tst_AxisSegment::fromRectSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPoint>("p1");
    QTest::addColumn<QPoint>("p2");

    // The rectangle (10, 20) of 5 x 4: right 14, bottom 23.
    QTest::newRow("top") << 0 << QPoint(10, 20) << QPoint(14, 20);
    // The sides run clockwise, each starting where the one before it ends.
    QTest::newRow("right") << 1 << QPoint(14, 20) << QPoint(14, 23);
    QTest::newRow("bottom") << 2 << QPoint(14, 23) << QPoint(10, 23);
    QTest::newRow("left") << 3 << QPoint(10, 23) << QPoint(10, 20);
    QTest::newRow("modulo 4") << 6 << QPoint(14, 23) << QPoint(10, 23);
    QTest::newRow("negative multiple of 4") << -4 << QPoint(10, 20) << QPoint(14, 20);
    // The C++ remainder keeps the sign: -4 % 4 is 0, the top, but -1 % 4 is -1, which is no side,
    // so the segment keeps the points it had.
    QTest::newRow("negative remainder unchanged") << -1 << QPoint(1, 1) << QPoint(1, 5);
}

void tst_AxisSegment::fromRectSide()
{
    QFETCH(int, side);
    QFETCH(QPoint, p1);
    QFETCH(QPoint, p2);
    // These points are what the row "negative remainder unchanged" expects, so change both
    // together.
    AxisSegment s = segment(1, 1, 1, 5);
    s.fromRectSide(QRect(10, 20, 5, 4), side);
    QCOMPARE(s.p1(), p1);
    QCOMPARE(s.p2(), p2);
}

void tst_AxisSegment::boundingRect()
{
    // The margin widens both directions: x starts at 2 - 2 = 0 and y at 3 - 2 = 1, the width is 6
    // + 4 and the height 0 + 4.
    QCOMPARE(segment(8, 3, 2, 3).boundingRect(2), QRect(0, 1, 10, 4));
    QCOMPARE(segment(5, 9, 5, 1).boundingRect(0), QRect(5, 1, 0, 8));
    QCOMPARE(segment(0, 0, 3, 3).boundingRect(2), QRect(0, 0, 0, 0));
}

void tst_AxisSegment::crossesRect_data()
{
    QTest::addColumn<AxisSegment>("s");
    QTest::addColumn<bool>("crosses");

    // The rectangle (10, 10) of 10 x 10: right 19, bottom 19.
    QTest::newRow("vertical through") << segment(15, 0, 15, 30) << true;
    // The left edge lies outside and the right edge inside, so of two lines at x 10 and x 19 only
    // the second crosses.
    QTest::newRow("vertical on the left edge") << segment(10, 0, 10, 30) << false;
    QTest::newRow("vertical on the right edge") << segment(19, 0, 19, 30) << true;
    QTest::newRow("vertical outside") << segment(25, 0, 25, 30) << false;
    QTest::newRow("vertical ending at the top") << segment(15, 0, 15, 10) << false;
    QTest::newRow("horizontal through") << segment(30, 12, 0, 12) << true;
    QTest::newRow("diagonal") << segment(0, 0, 30, 30) << false;
}

void tst_AxisSegment::crossesRect()
{
    QFETCH(AxisSegment, s);
    QFETCH(bool, crosses);
    QCOMPARE(s.crossesRect(QRect(10, 10, 10, 10)), crosses);
}

void tst_AxisSegment::offsetTo_data()
{
    QTest::addColumn<AxisSegment>("a");
    QTest::addColumn<AxisSegment>("b");
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("vertical, b below")
        << segment(0, 0, 0, 10) << segment(5, 14, 5, 20) << QPoint(5, 4);
    // The offset leads from a to the near end of b: a spans y 10 to 20 and b 2 to 5, so y is 5 -
    // 10 = -5. Overlapping or touching spans give 0 in that direction.
    QTest::newRow("vertical, b above")
        << segment(0, 20, 0, 10) << segment(-3, 5, -3, 2) << QPoint(-3, -5);
    QTest::newRow("vertical, touching")
        << segment(0, 0, 0, 10) << segment(2, 10, 2, 20) << QPoint(2, 0);
    QTest::newRow("horizontal, b right")
        << segment(0, 0, 10, 0) << segment(13, 4, 20, 4) << QPoint(3, 4);
    QTest::newRow("horizontal, overlap")
        << segment(0, 0, 10, 0) << segment(5, -4, 20, -4) << QPoint(0, -4);
    QTest::newRow("horizontal and vertical")
        << segment(0, 0, 10, 0) << segment(20, 0, 20, 10) << QPoint(0, 0);
    QTest::newRow("diagonal") << segment(0, 0, 5, 5) << segment(20, 0, 20, 10) << QPoint(0, 0);
}

void tst_AxisSegment::offsetTo()
{
    QFETCH(AxisSegment, a);
    QFETCH(AxisSegment, b);
    QFETCH(QPoint, offset);
    QCOMPARE(a.offsetTo(b), offset);
    // The distance is the sum of both absolute parts, 8 for (-3, -5). Segments that are not
    // parallel give 0 as well, so 0 does not prove that they touch.
    QCOMPARE(a.distanceTo(b), offset.manhattanLength());
}

VELLORIA_TEST_GUILESS_MAIN(tst_AxisSegment)
#include "tst_AxisSegment.moc"
