/*
 * Checks how a two-colour gradient becomes pixel end points, XML, a brush and CSS text, and how a
 * drop shadow becomes XML and CSS. Gradient points are given in percent of a box, so each expected
 * pixel value depends on the size passed with them. Table-driven tests take their rows from the
 * slot of the same name ending in _data, while the others build values inline. CSS is compared as
 * exact text, so a changed space, rounding or colour format fails here.
 */
#include "TestMain.h"
#include "core/util/Util.h"
#include "project/DropShadow.h"
#include "project/GradientValue.h"

#include <QTest>

// Qt Test finds the private slots by name and runs a slot with a matching _data partner once per
// row. Renaming one of the pair separates the test from its table.
class tst_GradientValue : public QObject
{
    Q_OBJECT

private slots:
    void lineBoxIntersection();
    void endPoints_data();
    void endPoints();
    void defaultsAndSample();
    void brushOpacityTruncates();
    void cssTable_data();
    void cssTable();
    void cssPlainColours();
    void transparentEnd();
    void paramClass();
    void coordinatesBeyondSixDigits_data();
    void coordinatesBeyondSixDigits();
    void appendedAfterText();
    void roundingHalvesUp();
    void dropShadow();
};

namespace {

// Builds a value with the gradient switched on, which a default value is not. The points are
// percentages: x = 30 in a box 200 wide lands on pixel 60.
GradientValue gradient(const QPointF &pt1, const QPointF &pt2, const QColor &c1, const QColor &c2)
{
    GradientValue value;
    value.setPoints(pt1, pt2);
    value.col1().setColor(c1);
    value.col2().setColor(c2);
    value.setHasGradient(true);
    return value;
}

} // namespace

void tst_GradientValue::lineBoxIntersection()
{
    QPointF p;
    QPointF q;
    // Through two opposite corners: each corner is met by two sides but counts once.
    QVERIFY(Util::lineBoxIntersection(-1, 100, 100, 100, &p, &q));
    QCOMPARE(p, QPointF(0, 100));
    QCOMPARE(q, QPointF(100, 0));
    // The line is y = 0.5x + 10, so it enters at y = 10 on the left side and leaves at y = 60 on
    // the right.
    QVERIFY(Util::lineBoxIntersection(0.5, 10, 100, 100, &p, &q));
    QCOMPARE(p, QPointF(0, 10));
    QCOMPARE(q, QPointF(100, 60));
    // Over x from 0 to 100 this line runs from y = 200 to 300, entirely outside the box, so false
    // is expected and the points are not examined.
    QVERIFY(!Util::lineBoxIntersection(1, 200, 100, 100, &p, &q));
}

void tst_GradientValue::endPoints_data()
{
    QTest::addColumn<QPointF>("pt1");
    QTest::addColumn<QPointF>("pt2");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::newRow("horizontal") << QPointF(30, 50) << QPointF(70, 50) << QSizeF(200, 100)
                                << QPointF(60, 50) << QPointF(140, 50);
    QTest::newRow("square diagonal") << QPointF(0, 0) << QPointF(100, 100) << QSizeF(100, 100)
                                     << QPointF(0, 0) << QPointF(100, 100);
    // Scaling alone would give (0,0) to (200,100). The expected axis keeps that midpoint,
    // (100,50), but runs along (80,160), at right angles to the box's other diagonal (200,-100).
    // The corner (0,0) still gets the start colour, because its offset from (60,-30) is
    // perpendicular to the axis.
    QTest::newRow("wide diagonal") << QPointF(0, 0) << QPointF(100, 100) << QSizeF(200, 100)
                                   << QPointF(60, -30) << QPointF(140, 130);
}

void tst_GradientValue::endPoints()
{
    QFETCH(QPointF, pt1);
    QFETCH(QPointF, pt2);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    GradientValue value;
    value.setPoints(pt1, pt2);
    QPointF s;
    QPointF e;
    value.endPoints(size, &s, &e);
    // Compares by distance in pixels, so tiny floating-point errors pass in either coordinate,
    // zero included.
    QVERIFY2(QLineF(s, start).length() < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(s.x()).arg(s.y())));
    QVERIFY(QLineF(e, end).length() < 1e-9);
}

void tst_GradientValue::defaultsAndSample()
{
    GradientValue value;
    const QString xml = value.toXmlString(QStringLiteral("g"), false);
    QVERIFY(xml.contains(QStringLiteral("<pt1 x=\"30\" y=\"50\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<pt2 x=\"70\" y=\"50\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<has_gradient val=\"false\"/>")));
    // Starting at -1 makes a missing tag fail too: indexOf then returns -1, which is not greater
    // than previous.
    qsizetype previous = -1;
    for (const char *key : {"<pt1 ", "<pt2 ", "<col1>", "<col2>", "<has_gradient "}) {
        QVERIFY2(xml.indexOf(QLatin1String(key)) > previous, key);
        previous = xml.indexOf(QLatin1String(key));
    }
    QVERIFY(value.isValid());
    QCOMPARE(value.sampleColor(), QColor(0, 0, 0, 0));

    GradientValue back;
    // The colour is set to red first so that loading has to replace it; an untouched default would
    // already equal the expected transparent black.
    back.col1().setColor(Qt::red);
    QVERIFY(back.fromXmlString(xml, QStringLiteral("g")));
    QCOMPARE(back.col1().toQColor(), QColor(0, 0, 0, 0));

    const GradientValue opaque = gradient({0, 0}, {100, 0}, Qt::red, Qt::blue);
    QCOMPARE(opaque.sampleColor().alpha(), 255);
    const GradientValue same = gradient({0, 0}, {100, 0}, Qt::red, Qt::red);
    QCOMPARE(same.sampleColor().name(), QStringLiteral("#ff0000"));
}

void tst_GradientValue::brushOpacityTruncates()
{
    GradientValue value;
    value.col1().setColor(Qt::red);
    QBrush brush;
    // 50 percent of alpha 255 is 127.5, and the expected 127 shows that the fraction is dropped,
    // not rounded.
    QVERIFY(value.brush(&brush, QSizeF(10, 10), 50));
    QCOMPARE(brush.color().alpha(), 127);
}

void tst_GradientValue::cssTable_data()
{
    QTest::addColumn<QPointF>("pt1");
    QTest::addColumn<QPointF>("pt2");
    QTest::addColumn<QString>("css");
    QTest::newRow("60 50 to 140 50")
        << QPointF(30, 50) << QPointF(70, 50)
        << "background:-webkit-gradient(linear,60 50, 140 50,from(#ff0000),to(#0000ff));"
           "background:-moz-linear-gradient(top left 0deg,#ff0000 60px,#0000ff 140px);";
    QTest::newRow("100 0 to 100 100")
        << QPointF(50, 0) << QPointF(50, 100)
        << "background:-webkit-gradient(linear,100 0, 100 100,from(#ff0000),to(#0000ff));"
           "background:-moz-linear-gradient(top left 270deg,#ff0000 0px,#0000ff 100px);";
    // Moz stops are distances from the named corner, and right and bottom corners count as the
    // last pixel. With height 100 the corner is at y = 99, so the start at 100 is 1px away and the
    // end at 0 is 99px away. Angles run anticlockwise, making upward 90deg.
    QTest::newRow("100 100 to 100 0")
        << QPointF(50, 100) << QPointF(50, 0)
        << "background:-webkit-gradient(linear,100 100, 100 0,from(#ff0000),to(#0000ff));"
           "background:-moz-linear-gradient(bottom right 90deg,#ff0000 1px,#0000ff 99px);";
    QTest::newRow("140 50 to 60 50")
        << QPointF(70, 50) << QPointF(30, 50)
        << "background:-webkit-gradient(linear,140 50, 60 50,from(#ff0000),to(#0000ff));"
           "background:-moz-linear-gradient(top right 180deg,#ff0000 59px,#0000ff 139px);";
    // The axis (80,160) points 63.4 degrees below horizontal, hence 360 - 63.4, rounded to 297deg.
    // Its length is about 178.9, giving the 179px stop.
    QTest::newRow("60 -30 to 140 130")
        << QPointF(0, 0) << QPointF(100, 100)
        << "background:-webkit-gradient(linear,60 -30, 140 130,from(#ff0000),to(#0000ff));"
           "background:-moz-linear-gradient(top left 297deg,#ff0000 0px,#0000ff 179px);";
    QTest::newRow("upward diagonal")
        << QPointF(0, 100) << QPointF(50, 50)
        << "background:-webkit-gradient(linear,30 115, 70 35,from(#ff0000),to(#0000ff));"
           "background:-moz-linear-gradient(bottom left 63deg,#ff0000 1px,#0000ff 89px);";
    // Without a direction the angle is 0deg and both stops are the straight distance from the top
    // left corner: the root of 50² + 40² is about 64.
    QTest::newRow("coinciding points")
        << QPointF(25, 40) << QPointF(25, 40)
        << "background:-webkit-gradient(linear,50 40, 50 40,from(#ff0000),to(#0000ff));"
           "background:-moz-linear-gradient(top left 0deg,#ff0000 64px,#0000ff 64px);";
}

void tst_GradientValue::cssTable()
{
    QFETCH(QPointF, pt1);
    QFETCH(QPointF, pt2);
    QFETCH(QString, css);
    QCOMPARE(gradient(pt1, pt2, Qt::red, Qt::blue).toCssBackground(QSize(200, 100)), css);
}

void tst_GradientValue::cssPlainColours()
{
    // Equal colours collapse to one plain colour even with the gradient on, and parameter mode
    // then drops the property name and semicolon.
    GradientValue equal = gradient({30, 50}, {70, 50}, Qt::red, Qt::red);
    QCOMPARE(equal.toCssBackground(QSize(200, 100)), QStringLiteral("background:#ff0000;"));
    QCOMPARE(equal.toCssBackground(QSize(200, 100), true), QStringLiteral("#ff0000"));
    QCOMPARE(GradientValue().toCssBackground(QSize(200, 100)),
             QStringLiteral("background:rgba(0,0,0,0);"));
    GradientValue invalid;
    // Invalid colours on both ends expect an empty colour between the property name and the
    // semicolon.
    invalid.col1().setColor(QColor());
    invalid.col2().setColor(QColor());
    QCOMPARE(invalid.toCssBackground(QSize(200, 100)), QStringLiteral("background:;"));
    GradientValue off = gradient({30, 50}, {70, 50}, Qt::red, Qt::blue);
    // Switched off with two different colours, only the first is written, and under
    // background-color instead of background.
    off.setHasGradient(false);
    QCOMPARE(off.toCssBackground(QSize(200, 100)), QStringLiteral("background-color:#ff0000;"));
}

void tst_GradientValue::transparentEnd()
{
    // A fully transparent end borrows the red, green and blue of the other end in the CSS, so the
    // fade does not pass through black. The stored colour must stay as it was.
    const GradientValue fade = gradient({30, 50}, {70, 50}, QColor(0, 0, 0, 0), Qt::red);
    const QString css = fade.toCssBackground(QSize(200, 100));
    QVERIFY2(css.contains(QStringLiteral("from(rgba(255,0,0,0)),to(#ff0000)")), qPrintable(css));
    QVERIFY(css.contains(QStringLiteral("rgba(255,0,0,0) 60px,#ff0000 140px")));
    QCOMPARE(fade.col1().toQColor(), QColor(0, 0, 0, 0));
}

void tst_GradientValue::paramClass()
{
    const GradientValue value = gradient({30, 50}, {70, 50}, Qt::red, Qt::blue);
    QCOMPARE(value.toCssBackground(QSize(200, 100), true),
             QStringLiteral("60 50 140 50 #ff0000 #0000ff"));
    QCOMPARE(value.toGradientParamClass(QSize(200, 100), 2, Qt::black),
             QStringLiteral("vq-bg-gradient param[grad(60 50 140 50 #ff0000 #0000ff) "
                            "border(2 #000000)] "));
    // A fully transparent border colour leaves out the border part despite its width of 2, but the
    // space before the bracket stays.
    QCOMPARE(value.toGradientParamClass(QSize(200, 100), 2, QColor(0, 0, 0, 0)),
             QStringLiteral("vq-bg-gradient param[grad(60 50 140 50 #ff0000 #0000ff) ] "));
}

void tst_GradientValue::coordinatesBeyondSixDigits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("parameters");
    QTest::addColumn<QString>("webkit");
    // 30 and 70 percent of 1999998 are 599999.4 and 1399998.6. The first fits in six significant
    // digits, while the second needs seven and turns into 1.4e+06, so one row covers both
    // notations.
    QTest::newRow("six digits") << QSize(1999998, 100) << "599999 50 1.4e+06 50 #ff0000 #0000ff"
                                << "linear,599999 50, 1.4e+06 50,";
    QTest::newRow("seven digits") << QSize(4000000, 100) << "1.2e+06 50 2.8e+06 50 #ff0000 #0000ff"
                                  << "linear,1.2e+06 50, 2.8e+06 50,";
    QTest::newRow("negative") << QSize(-4000000, 100) << "-1.2e+06 50 -2.8e+06 50 #ff0000 #0000ff"
                              << "linear,-1.2e+06 50, -2.8e+06 50,";
}

void tst_GradientValue::coordinatesBeyondSixDigits()
{
    QFETCH(QSize, size);
    QFETCH(QString, parameters);
    QFETCH(QString, webkit);
    const GradientValue value = gradient({30, 50}, {70, 50}, Qt::red, Qt::blue);
    QCOMPARE(value.toCssBackground(size, true), parameters);
    const QString css = value.toCssBackground(size);
    QVERIFY2(css.contains(webkit), qPrintable(css));
}

void tst_GradientValue::appendedAfterText()
{
    const GradientValue value = gradient({30, 50}, {70, 50}, Qt::red, Qt::blue);
    // Appending must keep the text already there and add just what toCssBackground returns, in
    // both output modes.
    for (const bool asParameters : {false, true}) {
        QString text = QStringLiteral("top:0px;");
        value.appendCssBackground(text, QSize(200, 100), asParameters);
        QCOMPARE(text,
                 QStringLiteral("top:0px;") + value.toCssBackground(QSize(200, 100), asParameters));
    }
}

void tst_GradientValue::roundingHalvesUp()
{
    QCOMPARE(Util::roundHalfUp(2.5), 3);
    // Halves go towards positive infinity, unlike std::round, which would turn -2.5 into -3.
    QCOMPARE(Util::roundHalfUp(-2.5), -2);
    QCOMPARE(Util::roundHalfUp(-2.6), -3);
    // A start point at x = -2.5 pixels is written -2, not -3.
    const GradientValue value = gradient({-2.5, 0}, {50, 0}, Qt::red, Qt::blue);
    QVERIFY(value.toCssBackground(QSize(100, 100))
                .startsWith(QStringLiteral("background:-webkit-gradient(linear,-2 0, 50 0,")));
}

void tst_GradientValue::dropShadow()
{
    DropShadow shadow;
    const QString xml = shadow.toXmlString(QStringLiteral("s"), false);
    QVERIFY(xml.contains(QStringLiteral("<enabled val=\"false\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<rot val=\"45\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<offset val=\"2\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<strentgh val=\"6\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<color val=\"000000\" alpha=\"204\" />")));
    QVERIFY(shadow.toCss(false).isEmpty());
    shadow.setEnabled(true);
    // An offset of 2 at 45 degrees is about 1.41 along each axis, written as 1px; the third length
    // is the default 6. Only the start of the text is compared, so the colour is not covered here.
    QVERIFY(shadow.toCss(false).startsWith(QStringLiteral("-webkit-box-shadow:1px 1px 6px")));
    QVERIFY(shadow.toCss(true).startsWith(QStringLiteral("text-shadow:1px 1px 6px")));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after the
// definition.
VELLORIA_TEST_MAIN(tst_GradientValue)
#include "tst_GradientValue.moc"
