/*
 * Drives a percentage control through the QSlider and QSpinBox found inside it, and counts its
 * signals with QSignalSpy. The later tests bind a widget of the same kind to a local int, then
 * watch that int, the changed signal and a receiver's counter. Each test builds its own widgets,
 * so no state passes from one to the next. Where a count matters, the spy is created after the
 * setup calls whose signals must not be counted.
 */
#include "TestMain.h"
#include "widgets/PickerTransparencySliderWidget.h"
#include "widgets/TransparencySlider.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

// A property sheet told of every change through a slot given by name.
class ChangeReceiver : public QObject
{
    Q_OBJECT

public:
    // Starts at zero so that a call made while binding can be told from one made by an edit.
    int changes = 0;

public slots:
    // SLOT() finds this by its text at run time, so a rename here still compiles but the
    // connection then fails.
    void onFieldChanged() { ++changes; }
};

class tst_TransparencySlider : public QObject
{
    Q_OBJECT

private slots:
    void startsAtZeroWithTextLabel();
    void mixedStateUntilUserMoves();
    void spinBoxAndSliderFollowEachOther();
    void labelModes();
    void orientationPropertyPlacesLabel_data();
    void orientationPropertyPlacesLabel();
    void boundWidgetWritesField();
    void boundWidgetCallsReceiver();
    void minimumHeight();
};

namespace {

// Searches all descendants by type, so a second QSlider inside the control would make the result
// ambiguous. Callers use the pointer unchecked.
QSlider *sliderOf(QWidget *w)
{
    return w->findChild<QSlider *>();
}

QSpinBox *spinOf(QWidget *w)
{
    return w->findChild<QSpinBox *>();
}

} // namespace

void tst_TransparencySlider::startsAtZeroWithTextLabel()
{
    TransparencySlider slider;
    QCOMPARE(slider.value(), 0);
    QCOMPARE(spinOf(&slider)->text(), QStringLiteral("0%"));
    QCOMPARE(sliderOf(&slider)->maximum(), 100);
    QCOMPARE(sliderOf(&slider)->pageStep(), 10);
    // With tracking off the spin box holds back its signal while digits are typed, until Return or
    // loss of focus.
    QVERIFY(!spinOf(&slider)->keyboardTracking());
    QCOMPARE(slider.findChild<QLabel *>()->text(), QStringLiteral("Opacity"));
    QCOMPARE(slider.orientation(), Qt::Horizontal);
}

void tst_TransparencySlider::mixedStateUntilUserMoves()
{
    TransparencySlider slider;
    slider.setValue(40);
    QSignalSpy spy(&slider, &TransparencySlider::valueChanged);

    // -1 means mixed: the text becomes "#100" and value() reads 100, but nothing is emitted, so
    // showing a mixed state never counts as an edit.
    slider.setValue(-1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(spinOf(&slider)->text(), QStringLiteral("#100"));
    QCOMPARE(slider.value(), 100);

    // Acts like a user's page step: the slider rests at 100 while mixed, and one step of 10 gives
    // 90. That ends the mixed state and emits once.
    sliderOf(&slider)->triggerAction(QAbstractSlider::SliderPageStepSub);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 90);
    QCOMPARE(spinOf(&slider)->text(), QStringLiteral("90%"));

    // -1 coming from a child is ignored
    spy.clear();
    slider.onOpacityChanged(-1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(slider.value(), 90);
}

void tst_TransparencySlider::spinBoxAndSliderFollowEachOther()
{
    TransparencySlider slider;
    QSignalSpy spy(&slider, &TransparencySlider::valueChanged);
    spinOf(&slider)->setValue(35);
    QCOMPARE(sliderOf(&slider)->value(), 35);
    // Moving one child also sets the other; the echo must not produce a second signal.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 35);

    slider.setValue(70);
    QCOMPARE(spinOf(&slider)->value(), 70);
    // Unlike -1, an ordinary value set from code is emitted.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toInt(), 70);
}

void tst_TransparencySlider::labelModes()
{
    TransparencySlider slider;
    QLabel *label = slider.findChild<QLabel *>();
    // isVisible() is false for any child of a hidden window, so the checks below need the control
    // shown first.
    slider.show();

    slider.setLabelMode(TransparencySlider::LabelIcon);
    QVERIFY(label->isVisible());
    QVERIFY(!label->pixmap().isNull());
    QCOMPARE(label->toolTip(), QStringLiteral("Opacity"));

    slider.setLabelMode(TransparencySlider::LabelHidden);
    QVERIFY(!label->isVisible());

    slider.setLabelMode(7); // stored, changes nothing
    QCOMPARE(slider.labelMode(), 7);
    QVERIFY(!label->isVisible());

    slider.setLabelMode(TransparencySlider::LabelText);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Opacity"));
    QVERIFY(label->toolTip().isEmpty());
}

void tst_TransparencySlider::orientationPropertyPlacesLabel_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("labelAbove");
    QTest::newRow("horizontal") << int(Qt::Horizontal) << false;
    QTest::newRow("vertical") << int(Qt::Vertical) << true;
}

void tst_TransparencySlider::orientationPropertyPlacesLabel()
{
    QFETCH(int, orientation);
    QFETCH(bool, labelAbove);

    // A form sets the orientation through the property after constructing with the parent.
    TransparencySlider slider;
    // setProperty() returns true only for a declared property that accepts the value, so this also
    // guards the property's declaration.
    QVERIFY(slider.setProperty("orientation", QVariant::fromValue(Qt::Orientation(orientation))));
    QCOMPARE(int(slider.orientation()), orientation);
    slider.resize(200, 60);
    slider.show();
    // Child geometry is only dependable once the window is shown and its layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&slider));

    const QRect label = slider.findChild<QLabel *>()->geometry();
    const QRect row = sliderOf(&slider)->geometry();
    // Exactly one of the two comparisons holds per row: a label above must not also lie wholly to
    // the left. QRect::bottom() is the last row inside the rectangle, so touching rectangles still
    // pass.
    QCOMPARE(label.bottom() < row.top(), labelAbove);
    QCOMPARE(label.right() < row.left(), !labelAbove);
}

void tst_TransparencySlider::boundWidgetWritesField()
{
    // Declared before the widget, so it outlives the pointer handed over below.
    int field = 40;
    PickerTransparencySliderWidget widget;
    QCOMPARE(widget.orientation(), Qt::Vertical);
    QSignalSpy changed(&widget, &PickerTransparencySliderWidget::changed);
    widget.attachValue(&field, nullptr, nullptr);
    QCOMPARE(widget.value(), 40);
    QCOMPARE(changed.count(), 0);

    QSlider *slider = sliderOf(&widget);
    QList<int> seen;
    // Reads the field while the signal is being delivered, which proves the new value is written
    // before changed is emitted.
    connect(&widget, &PickerTransparencySliderWidget::changed, &widget, [&] { seen << field; });
    slider->setSliderDown(true);
    // Imitates a drag from 40: each position is a new value, so the field must follow at every
    // step and not only on release.
    for (int v = 30; v >= 0; v -= 10)
        slider->setSliderPosition(v);
    slider->setSliderDown(false);

    QCOMPARE(field, 0);
    QCOMPARE(seen, QList<int>({30, 20, 10, 0}));
    // Releasing the slider adds no further signal.
    QCOMPARE(changed.count(), seen.count());
}

void tst_TransparencySlider::boundWidgetCallsReceiver()
{
    int field = -1; // mixed
    ChangeReceiver receiver;
    PickerTransparencySliderWidget widget;
    widget.attachValue(&field, &receiver, SLOT(onFieldChanged()));
    QCOMPARE(spinOf(&widget)->text(), QStringLiteral("#100"));
    QCOMPARE(receiver.changes, 0);
    // Binding shows 100 for a mixed field but must not write that 100 back.
    QCOMPARE(field, -1);

    widget.attachValue(&field, &receiver, SLOT(onFieldChanged())); // binding again: no repeats
    spinOf(&widget)->setValue(25);
    QCOMPARE(field, 25);
    // A connection left over from the first binding would make this 2.
    QCOMPARE(receiver.changes, 1);
}

void tst_TransparencySlider::minimumHeight()
{
    TransparencySlider slider(nullptr, Qt::Horizontal);
    slider.setLabelMode(TransparencySlider::LabelHidden);
    QVERIFY(slider.minimumSizeHint().height() >= 25);
}

VELLORIA_TEST_MAIN(tst_TransparencySlider)
#include "tst_TransparencySlider.moc"
