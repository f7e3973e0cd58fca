/*
 * Tests a dial that turns mouse positions into whole degrees from 0 to 359, and a composite that
 * keeps such a dial and a spin box on the same angle. Events are sent straight to the child
 * widgets, and the results are read from the values, the signal counts and the geometry. The two
 * differ in one rule: setting the dial from code is silent, while setting the composite emits.
 * Dial tests fix the size at 30 by 30, where the centre is (15, 15), because the expected angles
 * depend on it.
 */
#include "TestMain.h"
#include "widgets/Wheel.h"
#include "widgets/WheelSpinBox.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

class tst_Wheel : public QObject
{
    Q_OBJECT

private slots:
    void setValueNormalises_data();
    void setValueNormalises();
    void dialGeometry();
    void pressGivesAngle_data();
    void pressGivesAngle();
    void dragEmitsOnNewDegreeOnly();
    void anchorGeometry();
    void paintsLoadedOrGreyImages();
    void spinBoxSettings();
    void typingMovesTheDial();
    void dialMovesTheSpinBox();
    void spinBoxIgnoresMouseWheel();
};

namespace {

void moveWithButton(QWidget *widget, const QPointF &position)
{
    // A move during a drag reports no button of its own but the left one as held. The QPointF
    // keeps fractions of a pixel, which the drag test depends on.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // Delivery is synchronous, so the spies can be read right after, and the event may live on the
    // stack.
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

void tst_Wheel::setValueNormalises_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expected");
    QTest::newRow("-1") << -1 << 359;
    QTest::newRow("360") << 360 << 0;
    QTest::newRow("725") << 725 << 5;
    // The remainder of -400 by 360 is -40 in C++, and adding 360 gives 320.
    QTest::newRow("-400") << -400 << 320;
    // The remainder is already 0 here; adding 360 to it without reducing again would give 360,
    // which is out of range.
    QTest::newRow("-360") << -360 << 0;
    QTest::newRow("-721") << -721 << 359;
    QTest::newRow("45") << 45 << 45;
}

void tst_Wheel::setValueNormalises()
{
    QFETCH(int, angle);
    QFETCH(int, expected);

    Wheel wheel;
    QSignalSpy wheelSpy(&wheel, &Wheel::valueChanged);
    wheel.setValue(angle);
    QCOMPARE(wheel.value(), expected);
    QCOMPARE(wheelSpy.count(), 0);

    WheelSpinBox box;
    QSignalSpy boxSpy(&box, &WheelSpinBox::valueChanged);
    box.setValue(angle);
    QCOMPARE(box.value(), expected);
    QCOMPARE(box.wheel()->value(), expected);
    QCOMPARE(box.spinBox()->value(), expected);
    // One signal for the whole change, although both children are moved.
    QCOMPARE(boxSpy.count(), 1);
    QCOMPARE(boxSpy.at(0).at(0).toInt(), expected);

    // The composite emits even when the angle stays the same.
    box.setValue(expected);
    QCOMPARE(boxSpy.count(), 2);
}

void tst_Wheel::dialGeometry()
{
    Wheel wheel;
    QCOMPARE(wheel.sizeHint(), QSize(30, 30));
    QCOMPARE(wheel.minimumSizeHint(), QSize(30, 30));
    wheel.resize(30, 30);
    QCOMPARE(wheel.dialRect(), QRectF(1, 1, 28, 28));
    wheel.resize(41, 30);
    // The shorter side decides: 30 less a pixel on each edge is 28. Centring across 41 leaves 6.5
    // on the left, which becomes 7.
    QCOMPARE(wheel.dialRect(), QRectF(7, 1, 28, 28));
}

void tst_Wheel::pressGivesAngle_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("angle");
    // Angles grow clockwise from the right, since y grows downwards in a widget.
    QTest::newRow("right") << QPoint(29, 15) << 0;
    QTest::newRow("down") << QPoint(15, 29) << 90;
    QTest::newRow("left") << QPoint(1, 15) << 180;
    QTest::newRow("up") << QPoint(15, 1) << 270;
    // Ten right and ten up of the centre is -45 degrees, brought into range as 315.
    QTest::newRow("up right") << QPoint(25, 5) << 315;
    QTest::newRow("down left") << QPoint(5, 25) << 135;
    // The centre has no direction; it must still give a defined angle, 0.
    QTest::newRow("centre") << QPoint(15, 15) << 0;
}

void tst_Wheel::pressGivesAngle()
{
    QFETCH(QPoint, position);
    QFETCH(int, angle);

    Wheel wheel;
    wheel.resize(30, 30);
    // No row expects 200, so every first press is a real change and emits once.
    wheel.setValue(200);
    QSignalSpy spy(&wheel, &Wheel::valueChanged);
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, position);
    QCOMPARE(wheel.value(), angle);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), angle);

    // Pressing again on the same angle changes nothing.
    QTest::mouseRelease(&wheel, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, position);
    QCOMPARE(spy.count(), 1);
}

void tst_Wheel::dragEmitsOnNewDegreeOnly()
{
    Wheel wheel;
    wheel.resize(30, 30);
    QSignalSpy spy(&wheel, &Wheel::valueChanged);
    // This press gives 0, the angle the dial already has, so it emits nothing.
    QTest::mousePress(&wheel, Qt::LeftButton, Qt::NoModifier, QPoint(29, 15));
    // A rise of 0.2 over 14 pixels is about 0.8 degrees. It must stay at 0, so fractions are
    // dropped, not rounded.
    moveWithButton(&wheel, QPointF(29, 15.2)); // below one degree
    QCOMPARE(spy.count(), 0);
    moveWithButton(&wheel, QPointF(29, 15.3)); // about 1.2 degrees
    QCOMPARE(spy.count(), 1);
    QCOMPARE(wheel.value(), 1);
    moveWithButton(&wheel, QPointF(29, 15.35));
    QCOMPARE(spy.count(), 1);
}

void tst_Wheel::anchorGeometry()
{
    Wheel wheel;
    wheel.resize(30, 30);
    // Side 28: the anchor is about 3.9 pixels, drawn 4, 1.5 anchor widths inside the rim.
    QCOMPARE(wheel.anchorRect().size(), QSize(4, 4));
    // Gives about 3.87, and the distance below about 8.19. The left edge is then 15 + 8.19 - 1.94
    // = 21.25, rounded to 21, and the top 13.06, rounded to 13.
    const qreal anchor = 28 * 0.8 * 1.33 * 0.13;
    const qreal distance = 14 - 1.5 * anchor;
    QCOMPARE(wheel.anchorRect().topLeft(), QPoint(int(std::floor(15 + distance - anchor / 2 + 0.5)),
                                                  int(std::floor(15 - anchor / 2 + 0.5))));
    // A quarter turn swaps the two coordinates, so the anchor now lies below the centre.
    wheel.setValue(90);
    QCOMPARE(wheel.anchorRect().topLeft(),
             QPoint(int(std::floor(15 - anchor / 2 + 0.5)),
                    int(std::floor(15 + distance - anchor / 2 + 0.5))));
}

void tst_Wheel::paintsLoadedOrGreyImages()
{
    Wheel wheel;
    wheel.resize(80, 80);
    const QImage enabled = wheel.grab().toImage();
    // Sampled left of the middle, away from the anchor, which lies on the right at angle 0.
    const QColor centre = enabled.pixelColor(30, 40);
    QVERIFY(centre.blue() > centre.red() + 40);

    wheel.setEnabled(false);
    const QColor grey = wheel.grab().toImage().pixelColor(30, 40);
    // Equal channels mean grey; a difference of 1 allows for rounding.
    QVERIFY(qAbs(grey.red() - grey.blue()) <= 1);
    QVERIFY(qAbs(grey.green() - grey.blue()) <= 1);
}

void tst_Wheel::spinBoxSettings()
{
    WheelSpinBox box;
    QSpinBox *spin = box.spinBox();
    QCOMPARE(spin->suffix(), QStringLiteral("°"));
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 359);
    // Wrapping lets a step up from 359 continue at 0, as on the dial.
    QVERIFY(spin->wrapping());
    QVERIFY(!spin->keyboardTracking());
    QCOMPARE(spin->font().pixelSize(), 11);

    box.setWheelFixedSize(QSize(40, 40));
    QCOMPARE(box.wheel()->minimumSize(), QSize(40, 40));
    QCOMPARE(box.wheel()->maximumSize(), QSize(40, 40));
    box.applyAttribute(Qt::WA_MacShowFocusRect, false);
    // The attribute must reach both the composite and its inner spin box.
    QVERIFY(!box.testAttribute(Qt::WA_MacShowFocusRect));
    QVERIFY(!spin->testAttribute(Qt::WA_MacShowFocusRect));
}

void tst_Wheel::typingMovesTheDial()
{
    WheelSpinBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &WheelSpinBox::valueChanged);
    QSpinBox *spin = box.spinBox();
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("45"));
    // Typed digits are held back, so neither the 4 nor the 45 is reported before Return.
    QCOMPARE(spy.count(), 0);
    QTest::keyClick(spin, Qt::Key_Return);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 45);
    QCOMPARE(box.wheel()->value(), 45);
    // Losing focus makes the spin box commit its text again; the value is unchanged, so no second
    // signal may follow.
    spin->clearFocus();
    QCOMPARE(spy.count(), 1);
}

void tst_Wheel::dialMovesTheSpinBox()
{
    WheelSpinBox box;
    // Gives the dial the size used in the angle table, so (25, 5) is again 315.
    box.setWheelFixedSize(QSize(30, 30));
    QSignalSpy spy(&box, &WheelSpinBox::valueChanged);
    QTest::mousePress(box.wheel(), Qt::LeftButton, Qt::NoModifier, QPoint(25, 5));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 315);
    QCOMPARE(box.value(), 315);
}

void tst_Wheel::spinBoxIgnoresMouseWheel()
{
    WheelSpinBox box;
    box.setValue(10);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSpinBox *spin = box.spinBox();
    const QPointF at(spin->width() / 2, spin->height() / 2);
    // An angle delta of 120 is one notch of an ordinary mouse wheel, which would step a plain
    // QSpinBox from 10 to 11.
    QWheelEvent turn(at, spin->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(spin, &turn);
    QCOMPARE(box.value(), 10);
}

VELLORIA_TEST_MAIN(tst_Wheel)
#include "tst_Wheel.moc"
