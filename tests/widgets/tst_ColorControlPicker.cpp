/*
 * Exercises the colour button as calling code sees it: the colour it holds, its optional theme
 * reference, the two colorChanged signals, drops, painting and the popup it opens. Most tests
 * build a picker without a parent and watch it through signal spies, so they check both the stored
 * state and which signal announced it. The popup tests need a shown window, because they compare
 * positions on the screen and count the popups left among the window's children. Settings are
 * redirected to a scratch place before the tests start.
 */
#include "ScratchSettings.h"
#include "TestMain.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/ThemePalette.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using ThemeSignal = void (ColorControlPicker::*)(int, QPalette::ColorRole, int);
using FixedSignal = void (ColorControlPicker::*)(const QColor &);
// colorChanged is overloaded, so its address is ambiguous on its own. The declared pointer type
// picks the overload: this one carries a theme reference, the next a plain colour.
const ThemeSignal themeColorChanged = &ColorControlPicker::colorChanged;
const FixedSignal fixedColorChanged = &ColorControlPicker::colorChanged;

// Plays a drag onto the middle of the widget: an enter event first, then the drop if the enter was
// accepted. False therefore means that the widget refused the data and no drop was sent. The
// events are delivered synchronously, so the caller can check the result at once.
bool sendDrop(QWidget *target, QMimeData *data)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return true;
}

// Where the platform really puts a popup moved to a point, relative to that point (the offscreen
// platform adds a frame margin).
QPoint platformPopupShift()
{
    // The popup has to be shown before pos() tells where the platform put it. If a probe moved to
    // (100, 100) reports (102, 102), the shift is (2, 2), and callers add it to the position they
    // expect.
    QWidget probe(nullptr, Qt::Popup);
    probe.resize(10, 10);
    probe.move(100, 100);
    probe.show();
    const QPoint shift = probe.pos() - QPoint(100, 100);
    probe.close();
    return shift;
}

} // namespace

class tst_ColorControlPicker : public QObject
{
    Q_OBJECT

public:
    // Qt Test's main macros call initMain() before the application object is created, early enough
    // for settings that the application reads at start-up.
    static void initMain() { ScratchSettings::enter(); }

private slots:
    void initTestCase();
    void construction();
    void percentConversions_data();
    void percentConversions();
    void applyThemeColor_data();
    void applyThemeColor();
    void dynamicColorWithoutSignal();
    void alphaChoiceDropsAlpha();
    void invalidColourIsNoColour();
    void dropGivesFixedColour_data();
    void dropGivesFixedColour();
    void swatchPainting();
    void popupPlacement_data();
    void popupPlacement();
    void reopeningKeepsOnePopup();
};

void tst_ColorControlPicker::initTestCase()
{
    // A failure in initTestCase() keeps the other tests from running, so none of them works on
    // settings outside the scratch place.
    QVERIFY(ScratchSettings::entered());
}

void tst_ColorControlPicker::construction()
{
    ColorControlPicker picker(nullptr, QColor(10, 20, 30, 40), "fillColor");
    QCOMPARE(picker.objectName(), QStringLiteral("fillColor"));
    QCOMPARE(picker.color(), QColor(10, 20, 30, 40));
    QVERIFY(picker.hasAlphaChoice());
    QVERIFY(!picker.isNoColor());
    QVERIFY(!picker.isDynamicColor());
    QVERIFY(picker.acceptDrops());
    QCOMPARE(picker.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(picker.toolTip(), QStringLiteral("Select color"));
    // Until another owner is set, the picker stands as its own popup owner.
    QCOMPARE(picker.popupOwner(), &picker);

    QWidget owner;
    picker.setPopupOwner(&owner);
    QCOMPARE(picker.popupOwner(), &owner);
}

void tst_ColorControlPicker::percentConversions_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("toAlpha"); // direction of the conversion tested
    // Halves round up: 50% of 255 is 127.5 and becomes 128, and 1% is 2.55 and becomes 3.
    QTest::newRow("50% halves up") << 50 << 128 << true;
    QTest::newRow("0%") << 0 << 0 << true;
    QTest::newRow("100%") << 100 << 255 << true;
    QTest::newRow("1%") << 1 << 3 << true;
    // Back to percent, the nearest whole number counts: 128 gives 50.2 and 127 gives 49.8, both
    // 50, while 1 gives 0.39 and so 0. The two directions are therefore no exact inverse; alpha
    // 127 goes to 50% and returns as 128.
    QTest::newRow("alpha 128") << 50 << 128 << false;
    QTest::newRow("alpha 127") << 50 << 127 << false;
    QTest::newRow("alpha 1") << 0 << 1 << false;
    QTest::newRow("alpha 2") << 1 << 2 << false;
    QTest::newRow("alpha 255") << 100 << 255 << false;
}

void tst_ColorControlPicker::percentConversions()
{
    QFETCH(int, percent);
    QFETCH(int, alpha);
    QFETCH(bool, toAlpha);
    if (toAlpha)
        QCOMPARE(ColorControlPicker::percentToAlpha(percent), alpha);
    else
        QCOMPARE(ColorControlPicker::alphaToPercent(alpha), percent);
}

void tst_ColorControlPicker::applyThemeColor_data()
{
    QTest::addColumn<bool>("dynamic");
    QTest::addColumn<int>("alpha");
    // The same 50% is applied in both rows. With theme management off it has no effect and the
    // colour stays opaque.
    QTest::newRow("dynamic") << true << 128;
    QTest::newRow("fixed") << false << 255;
}

void tst_ColorControlPicker::applyThemeColor()
{
    QFETCH(bool, dynamic);
    QFETCH(int, alpha);

    ColorControlPicker picker(nullptr, Qt::red);
    picker.enableDynamicColorManagement(dynamic);
    QSignalSpy themeSpy(&picker, themeColorChanged);
    QSignalSpy fixedSpy(&picker, fixedColorChanged);

    // Role 17 is QPalette::NoRole and selects the base colour of the palette entry, here entry 0.
    picker.applyThemeColor(0, 17, 50);
    // name() leaves out the alpha, which is why alpha is compared separately.
    QCOMPARE(picker.color().name(), QStringLiteral("#71a434"));
    QCOMPARE(picker.color().alpha(), alpha);
    QCOMPARE(fixedSpy.count(), 0);
    QCOMPARE(picker.isDynamicColor(), dynamic);
    if (dynamic) {
        QCOMPARE(themeSpy.count(), 1);
        QCOMPARE(themeSpy.at(0).at(0).toInt(), 0);
        QCOMPARE(themeSpy.at(0).at(1).value<QPalette::ColorRole>(), QPalette::NoRole);
        QCOMPARE(themeSpy.at(0).at(2).toInt(), 50);
        // Starting from -2, an output that dynamicColor() left untouched would show up in the
        // comparisons.
        int n = -2, role = -2, percent = -2;
        picker.dynamicColor(&n, &role, &percent);
        QCOMPARE(n, 0);
        QCOMPARE(role, 17);
        QCOMPARE(percent, 50);
    } else {
        QCOMPARE(themeSpy.count(), 0);
    }
}

void tst_ColorControlPicker::dynamicColorWithoutSignal()
{
    ColorControlPicker picker(nullptr, QColor());
    QVERIFY(picker.isNoColor());
    QSignalSpy themeSpy(&picker, themeColorChanged);
    QSignalSpy fixedSpy(&picker, fixedColorChanged);

    // Without a role the light shade is used: entry 2 gives #ffe4bd here, while its base colour is
    // #feaf3f.
    picker.setDynamicColor(2);
    QCOMPARE(picker.color().name(), QStringLiteral("#ffe4bd"));
    QCOMPARE(picker.color().alpha(), 255);
    QVERIFY(!picker.isNoColor());
    QVERIFY(!picker.isDynamicColor()); // management not enabled
    // The reference was stored although management was off, so enabling it is enough to make the
    // colour dynamic, with no second setDynamicColor() call.
    picker.enableDynamicColorManagement(true);
    QVERIFY(picker.isDynamicColor());
    QCOMPARE(themeSpy.count() + fixedSpy.count(), 0);

    // Any fixed colour leaves the theme reference.
    picker.setColor(Qt::blue);
    QVERIFY(!picker.isDynamicColor());

    // An index outside the palette resolves to black.
    picker.setDynamicColor(42, QPalette::NoRole, 100);
    QCOMPARE(picker.color(), QColor(Qt::black));
}

void tst_ColorControlPicker::alphaChoiceDropsAlpha()
{
    ColorControlPicker picker(nullptr, QColor(200, 100, 50, 128));
    picker.enableDynamicColorManagement(true);
    picker.setDynamicColor(1, QPalette::NoRole, 50);
    QVERIFY(picker.isDynamicColor());

    // Giving up alpha makes the half-transparent theme colour opaque and turns it into a fixed
    // one.
    picker.setHasAlphaChoice(false);
    QVERIFY(!picker.hasAlphaChoice());
    QCOMPARE(picker.color().alpha(), 255);
    QVERIFY(!picker.isDynamicColor());

    picker.setColor(QColor(1, 2, 3, 128));
    QCOMPARE(picker.color(), QColor(1, 2, 3));

    picker.setHasAlphaChoice(true);
    QCOMPARE(picker.color(), QColor(1, 2, 3)); // the lost alpha does not come back
    picker.setColor(QColor(1, 2, 3, 128));
    QCOMPARE(picker.color().alpha(), 128);
}

void tst_ColorControlPicker::invalidColourIsNoColour()
{
    ColorControlPicker picker(nullptr, Qt::red);
    QSignalSpy fixedSpy(&picker, fixedColorChanged);
    // "No colour" is announced like any other choice, so receivers of the signal must be ready for
    // an invalid QColor.
    picker.setColorAndSendSignal(QColor());
    QVERIFY(picker.isNoColor());
    QVERIFY(!picker.color().isValid());
    QCOMPARE(fixedSpy.count(), 1);
    QVERIFY(!fixedSpy.at(0).at(0).value<QColor>().isValid());
}

void tst_ColorControlPicker::dropGivesFixedColour_data()
{
    QTest::addColumn<QVariant>("data");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("colour") << QVariant(QColor(0x12, 0x34, 0x56)) << QColor(0x12, 0x34, 0x56);
    QTest::newRow("colour text") << QVariant(QStringLiteral("#00ff00")) << QColor(Qt::green);
    QTest::newRow("not a colour") << QVariant(QStringLiteral("nothing")) << QColor();
}

void tst_ColorControlPicker::dropGivesFixedColour()
{
    QFETCH(QVariant, data);
    QFETCH(QColor, expected);

    ColorControlPicker picker(nullptr, Qt::red);
    picker.enableDynamicColorManagement(true);
    // Starts from a theme reference so that the check below proves the drop has removed it.
    picker.setDynamicColor(2, QPalette::Dark, 100);
    QSignalSpy themeSpy(&picker, themeColorChanged);
    QSignalSpy fixedSpy(&picker, fixedColorChanged);

    QMimeData mime;
    // Takes any variant, so text can travel under the colour format. That is how the "not a
    // colour" row gets accepted and then leaves the picker without a colour.
    mime.setColorData(data);
    QVERIFY(sendDrop(&picker, &mime));
    QCOMPARE(picker.color(), expected);
    QCOMPARE(picker.isNoColor(), !expected.isValid());
    QVERIFY(!picker.isDynamicColor());
    QCOMPARE(fixedSpy.count(), 1);
    QCOMPARE(themeSpy.count(), 0);

    // Plain text is refused at the enter event even though "#123456" names a colour: the format
    // decides, not the content.
    QMimeData text;
    text.setText(QStringLiteral("#123456"));
    QVERIFY(!sendDrop(&picker, &text));
}

void tst_ColorControlPicker::swatchPainting()
{
    ColorControlPicker picker(nullptr, QColor(0, 0, 255));
    picker.resize(40, 24);
    const QPoint centre(18, 10);
    // grab() renders the widget without showing it, so no window is needed.
    QCOMPARE(picker.grab().toImage().pixelColor(centre), QColor(0, 0, 255));
    QCOMPARE(picker.grab().toImage().pixelColor(3, 3), QColor(Qt::black)); // outline

    picker.setEnabled(false);
    QVERIFY(picker.grab().toImage().pixelColor(centre) != QColor(0, 0, 255));
}

void tst_ColorControlPicker::popupPlacement_data()
{
    QTest::addColumn<bool>("nearRight");
    QTest::addColumn<bool>("nearBottom");
    QTest::newRow("room below") << false << false;
    QTest::newRow("near the bottom") << false << true;
    QTest::newRow("near the right") << true << false;
    QTest::newRow("bottom right") << true << true;
}

void tst_ColorControlPicker::popupPlacement()
{
    QFETCH(bool, nearRight);
    QFETCH(bool, nearBottom);

    // The picker is 40 x 24 at (10, 10) in a 60 x 40 window; the popup is 271 x 220.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // 100 pixels from the right or bottom edge leave too little room for a popup of 271 x 220,
    // which forces the other placement.
    const QPoint windowPos(nearRight ? desktop.right() - 100 : desktop.left() + 100,
                           nearBottom ? desktop.bottom() - 100 : desktop.top() + 100);
    const QPoint button = windowPos + QPoint(10, 10);
    // QRect::right() is the last pixel inside, hence the + 1: on a desktop 1000 wide starting at
    // 0, x is 999 + 1 - 271 = 729. Below the button the popup starts at +23, overlapping the last
    // row of its 24 pixels; above, it ends right before the button's first row.
    const QPoint expected(nearRight ? desktop.right() + 1 - 271 : button.x(),
                          nearBottom ? button.y() - 220 : button.y() + 23);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(QRect(windowPos, QSize(60, 40)));
    auto *picker = new ColorControlPicker(&window, Qt::red);
    picker->setGeometry(10, 10, 40, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Makes sure the window landed where it was asked to. Otherwise a wrong popup position could
    // come from the window and not from the picker.
    QCOMPARE(picker->mapToGlobal(QPoint(0, 0)), button);

    picker->click();
    ColorCtrlFrame *popup = picker->popup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->parentWidget(), &window);
    QCOMPARE(popup->size(), QSize(271, 220));
    QCOMPARE(popup->pos(), expected + platformPopupShift());
    QCOMPARE(popup->ownerWindow(), &window);
    popup->close();
}

void tst_ColorControlPicker::reopeningKeepsOnePopup()
{
    QWidget window;
    auto *picker = new ColorControlPicker(&window, Qt::red);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (int i = 0; i < 10; ++i) {
        picker->onChooseColor();
        QVERIFY(picker->popup()->isVisible());
        picker->popup()->close();
        // deleteLater() takes effect in the event loop, which this loop does not return to, so
        // pending deletions are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // One remains although the last popup was closed and deletions were processed: a closed popup
    // outlives its closing, and the earlier ones are gone. Ten here would mean a leak with each
    // opening.
    QCOMPARE(window.findChildren<ColorCtrlFrame *>().size(), 1);

    // A popup still works after its predecessors were deleted.
    QSignalSpy fixedSpy(picker, fixedColorChanged);
    picker->onChooseColor();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(picker->popup());
    picker->popup()->findChild<QAbstractButton *>(QStringLiteral("butTransparent"))->click();
    QCOMPARE(fixedSpy.count(), 1);
    // The transparent button keeps the red and takes away the alpha alone.
    QCOMPARE(picker->color(), QColor(255, 0, 0, 0));
}

VELLORIA_TEST_MAIN(tst_ColorControlPicker)
#include "tst_ColorControlPicker.moc"
