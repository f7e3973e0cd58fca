/*
 * Drives the drop shadow picker through its child widgets and checks the value it holds, the dumps
 * it emits and the CSS made from a dump read back. XML text goes in through setXmlValue, an edit
 * changes the picker's current value, and valueXmlChanged carries the new text out. Offset and
 * strength end up between 1 and 10 however they arrive, and text that is empty or cut short leaves
 * the previous value in place.
 */
#include "TestMain.h"
#include "editor/PickerDropShadowWidget.h"
#include "project/DropShadow.h"
#include "widgets/WheelSpinBox.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>

class tst_PickerDropShadowWidget : public QObject
{
    Q_OBJECT

private slots:
    void dumpRoundTripKeepsBlurAndAngle();
    void typedBlurStoresOnceAndEmitsOneDump();
    void outOfRangeValuesComeBackClamped();
    void uncheckingKeepsOtherFields();
    void emptyOrBrokenTextKeepsValue();
};

void tst_PickerDropShadowWidget::dumpRoundTripKeepsBlurAndAngle()
{
    QFile fixture(QStringLiteral(VELLORIA_FIXTURES_DIR "/editor/drop_shadow_dump.xml"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    PickerDropShadowWidget picker;
    picker.setXmlValue(QString::fromUtf8(fixture.readAll()));
    QCOMPARE(picker.value()->strength(), 7);
    QSignalSpy dumps(&picker, &PickerDropShadowWidget::valueXmlChanged);
    auto *angle = picker.findChild<WheelSpinBox *>(QStringLiteral("shadow_rotation"));
    QVERIFY(angle);
    angle->setValue(90);
    QCOMPARE(dumps.count(), 1);
    DropShadow read;
    QVERIFY(read.fromXmlString(dumps.last().at(0).toString(), QStringLiteral("dump")));
    QCOMPARE(read.strength(), 7);
    QCOMPARE(read.rotation(), 90);
    // The raw text is checked besides the value read back, because an element renamed in both
    // writer and reader would still pass the checks above.
    QVERIFY(dumps.last().at(0).toString().contains(QLatin1String("<strentgh val=\"7\"")));
    read.setOffset(5);
    // Angle 90 points straight down: offset 5 gives x = 0 and y = 5, and the strength 7 becomes
    // the blur radius.
    QVERIFY(read.toCss(false).contains(QLatin1String("0px 5px 7px")));
}

void tst_PickerDropShadowWidget::typedBlurStoresOnceAndEmitsOneDump()
{
    PickerDropShadowWidget picker;
    auto *blur = picker.findChild<QDoubleSpinBox *>(QStringLiteral("edit_strength"));
    QVERIFY(blur);
    QSignalSpy changed(&picker, &PickerDropShadowWidget::changed);
    QSignalSpy dumps(&picker, &PickerDropShadowWidget::valueXmlChanged);
    // Selecting first makes the typed 7 replace the shown number instead of joining its digits.
    blur->selectAll();
    QTest::keyClick(blur, Qt::Key_7);
    QCOMPARE(picker.value()->strength(), 7);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dumps.count(), 1);

    auto *offset = picker.findChild<QDoubleSpinBox *>(QStringLiteral("edit_offset"));
    offset->setValue(11);
    QCOMPARE(picker.value()->offset(), 10);
    offset->setValue(0);
    QCOMPARE(picker.value()->offset(), 1);
}

void tst_PickerDropShadowWidget::outOfRangeValuesComeBackClamped()
{
    DropShadow stored;
    // 0 is below the lowest offset and 15 above the highest strength, so both ends of the clamping
    // are met.
    stored.setOffset(0);
    stored.setStrength(15);
    PickerDropShadowWidget picker;
    picker.setXmlValue(stored.toXmlString(QStringLiteral("dump"), true));
    QCOMPARE(picker.value()->offset(), 1);
    QCOMPARE(picker.value()->strength(), 10);
    QCOMPARE(picker.findChild<QDoubleSpinBox *>(QStringLiteral("edit_offset"))->value(), 1.0);
}

void tst_PickerDropShadowWidget::uncheckingKeepsOtherFields()
{
    DropShadow mine;
    // The box must start checked, since unchecking an unchecked box signals nothing.
    mine.setEnabled(true);
    mine.setRotation(120);
    mine.setOffset(4);
    QObject receiver;
    int calls = 0;
    PickerDropShadowWidget picker;
    picker.attachValue(&mine, nullptr, nullptr);
    connect(&picker, &PickerDropShadowWidget::changed, &receiver, [&calls] { ++calls; });
    picker.findChild<QGroupBox *>(QStringLiteral("groupBox"))->setChecked(false);
    QVERIFY(!mine.isEnabled());
    QCOMPARE(mine.rotation(), 120);
    QCOMPARE(mine.offset(), 4);
    QCOMPARE(calls, 1);
}

void tst_PickerDropShadowWidget::emptyOrBrokenTextKeepsValue()
{
    DropShadow stored;
    stored.setRotation(200);
    PickerDropShadowWidget picker;
    picker.setXmlValue(stored.toXmlString(QStringLiteral("dump"), true));
    picker.setXmlValue(QString());
    QVERIFY(picker.isMixed());
    QCOMPARE(picker.value()->rotation(), 200);
    // The angle 10 stands before the break, yet it must not be taken over from text that ends too
    // early.
    picker.setXmlValue(QStringLiteral("<dump><rot val=\"10\"")); // cut short
    QCOMPARE(picker.value()->rotation(), 200);
}

VELLORIA_TEST_MAIN(tst_PickerDropShadowWidget)
#include "tst_PickerDropShadowWidget.moc"
