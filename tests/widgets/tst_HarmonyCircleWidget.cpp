/*
 * Checks a colour wheel widget from the outside: its size rules, the colour a mouse press picks
 * and the pixels it paints. Each test builds its own widget and waits until its window is exposed
 * before it looks at geometry, sends the mouse or grabs an image. Expected picks come from
 * HarmonyWheel::wheelColor(), so the widget and the wheel's arithmetic have to agree.
 */
#include "TestMain.h"
#include "widgets/HarmonyCircleWidget.h"
#include "widgets/HarmonyWheel.h"

#include <QSignalSpy>
#include <QTest>

class tst_HarmonyCircleWidget : public QObject
{
    Q_OBJECT

private slots:
    void geometry();
    void pick_data();
    void pick();
    void markersAndDarkness();
    void disabledShowsGreyWheel();
};

namespace {

// The black marker line is antialiased across the two pixel rows at the centre's height: each
// keeps about half of the wheel's colour there.
int redOfRows(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y - 1).red() + image.pixelColor(x, y).red();
}

bool isGrey(const QColor &color)
{
    return qAbs(color.red() - color.green()) <= 1 && qAbs(color.green() - color.blue()) <= 1;
}

} // namespace

void tst_HarmonyCircleWidget::geometry()
{
    HarmonyCircleWidget circle;
    QCOMPARE(circle.sizeHint(), QSize(150, 150));
    QCOMPARE(circle.minimumSizeHint(), QSize(50, 50));
    QCOMPARE(circle.color(), QColor(Qt::red));
    circle.resize(150, 120);
    circle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&circle));
    // The values match nine tenths of half the shorter side: 0.9 * 60 = 54. The centre is a whole
    // pixel, (150 - 1) / 2 = 74 and (120 - 1) / 2 = 59, which the pixel tests below build on.
    QCOMPARE(circle.radius(), 54.0);
    QCOMPARE(circle.centre(), QPointF(74, 59));
    circle.resize(151, 151);
    QCOMPARE(circle.radius(), 68.0);
    QCOMPARE(circle.centre(), QPointF(75, 75));
}

void tst_HarmonyCircleWidget::pick_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("saturation");
    QTest::newRow("right rim") << QPoint(68, 0) << 0.0 << 1.0;
    // Fractions run anticlockwise from the right, so straight up is 0.25. The press lies 100
    // pixels out, past the radius of 68, and saturation stops at 1.
    QTest::newRow("outside, up") << QPoint(0, -100) << 0.25 << 1.0;
    QTest::newRow("halfway left") << QPoint(-34, 0) << 0.5 << 0.5;
    QTest::newRow("centre") << QPoint(0, 0) << 0.0 << 0.0;
}

void tst_HarmonyCircleWidget::pick()
{
    QFETCH(QPoint, offset);
    QFETCH(double, fraction);
    QFETCH(double, saturation);

    HarmonyCircleWidget circle;
    circle.resize(150, 150);
    circle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&circle));
    QSignalSpy spy(&circle, &HarmonyCircleWidget::colorChanged);
    QTest::mousePress(&circle, Qt::LeftButton, Qt::NoModifier, circle.centre().toPoint() + offset);
    // One press, without a release, gives exactly one signal. The right rim row picks the red the
    // widget starts with, so the signal must come even when the colour stays the same.
    QCOMPARE(spy.count(), 1);
    const QColor picked = spy.at(0).at(0).value<QColor>();
    QCOMPARE(picked, circle.color());
    QCOMPARE(picked, HarmonyWheel::wheelColor(fraction, saturation));
}

void tst_HarmonyCircleWidget::markersAndDarkness()
{
    HarmonyCircleWidget circle;
    circle.resize(150, 150);
    circle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&circle));
    // Red lies on the right rim: its marker line runs right from the centre.
    circle.setColor(Qt::red);
    circle.setDarkness(0);
    const QImage image = circle.grab().toImage();
    // Two untouched red rows would add up to 510; the black line leaves about 255, hence the limit
    // of 300. Row 76 just below is clear of the line and keeps full red.
    QVERIFY(redOfRows(image, 74 + 30, 74) < 300);
    QCOMPARE(image.pixelColor(74 + 30, 76).red(), 255);
    const QColor onWheel = image.pixelColor(74, 74 + 30);
    QVERIFY(!isGrey(onWheel));

    circle.setDarkness(1);
    const QColor dark = circle.grab().toImage().pixelColor(74, 74 + 30);
    QVERIFY(dark.red() < 10 && dark.green() < 10 && dark.blue() < 10);
}

void tst_HarmonyCircleWidget::disabledShowsGreyWheel()
{
    HarmonyCircleWidget circle;
    circle.resize(150, 150);
    circle.setColor(Qt::red);
    circle.setDarkness(1);
    circle.setEnabled(false);
    circle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&circle));
    const QImage image = circle.grab().toImage();
    // No overlay and no marker line: where the line would run the grey wheel looks as it does
    // beside it.
    QVERIFY(isGrey(image.pixelColor(74 + 30, 74)));
    // The second pair, rows 76 and 77, lies beside the place of the line. Nearly equal sums show
    // that no line was drawn.
    QVERIFY(qAbs(redOfRows(image, 74 + 30, 74) - redOfRows(image, 74 + 30, 77)) <= 8);
    const QColor below = image.pixelColor(74, 74 + 30);
    QVERIFY(isGrey(below));
    // Darkness is 1, which paints an enabled wheel black, so a light grey here proves that the
    // overlay is left out.
    QVERIFY(below.red() > 100);
}

VELLORIA_TEST_MAIN(tst_HarmonyCircleWidget)
#include "tst_HarmonyCircleWidget.moc"
