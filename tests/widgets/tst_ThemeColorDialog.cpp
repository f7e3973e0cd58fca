/*
 * Tests the theme colour cells on their own, then the dialog around them and the way a pick
 * travels into a ColorControlPicker. A press on a cell makes the cell area report a palette index
 * and role; the dialog passes them to its picker and closes. Mouse positions and pixel checks
 * assume a cell area of 386 by 111. Expected colours come from ThemePalette::current(), which is
 * shared by all tests and reset in init().
 */
#include "TestMain.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h" // completes the type behind ColorControlPicker::popup()
#include "widgets/ThemeColorDialog.h"
#include "widgets/ThemeColorWidget.h"
#include "widgets/ThemePalette.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class tst_ThemeColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cellLayout();
    void press_data();
    void press();
    void hoverFollowsTheMouse();
    void form();
    void pickGoesToThePicker();
    void fixedPickerGetsTheColour();
    void currentColourDiagonal();
    void returnToClassicColour();
    void closeButtonRejects();
};

namespace {

ThemeColorWidget *shownCellArea(QWidget &holder)
{
    auto *area = new ThemeColorWidget(&holder);
    // The size used in the dialog. Five columns get 386 / 5 = 77 pixels each, which leaves x = 385
    // uncovered. Four shades get 77 / 4 = 19 each, which leaves the last pixel of every column
    // uncovered in the shade row. The heights, 66 and 45, fill all 111 rows.
    area->setGeometry(0, 0, 386, 111);
    holder.resize(386, 111);
    holder.show();
    if (!QTest::qWaitForWindowExposed(&holder))
        return nullptr;
    return area;
}

// Sends the move straight to the widget with no button held, so the test does not depend on where
// the real cursor is.
void hover(QWidget *widget, const QPoint &position)
{
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

ThemeColorWidget *cellArea(ThemeColorDialog &dialog)
{
    return dialog.findChild<ThemeColorWidget *>(QStringLiteral("widget_colors"));
}

} // namespace

// Qt Test calls this before each test function, so a palette set by one test does not reach the
// next.
void tst_ThemeColorDialog::init()
{
    ThemePalette defaults;
    defaults.setDefaultColors();
    ThemePalette::setCurrent(defaults);
}

void tst_ThemeColorDialog::cellLayout()
{
    QWidget holder;
    ThemeColorWidget *area = shownCellArea(holder);
    QVERIFY(area);
    const QList<ThemeColorWidget::Cell> &cells = area->cells();
    // Five base cells come first, then four shades for each colour: 5 + 5 * 4 = 25. The shades of
    // colour 1 therefore start at 5 + 4 = 9.
    QCOMPARE(cells.size(), 25);

    const ThemeColorWidget::Cell &base1 = cells.at(1);
    QCOMPARE(base1.rect, QRect(77, 0, 77, 66));
    QCOMPARE(base1.index, 1);
    // Role 17 is QPalette::NoRole and stands for the base colour itself; roles 2 to 5 are Light,
    // Midlight, Dark and Mid.
    QCOMPARE(base1.role, 17);
    QCOMPARE(base1.color, ThemePalette::current().colors().at(1));

    const int roles[] = {2, 3, 4, 5};
    const int lefts[] = {77, 96, 115, 134};
    for (int k = 0; k < 4; ++k) {
        const ThemeColorWidget::Cell &shade = cells.at(5 + 4 + k);
        QCOMPARE(shade.rect, QRect(lefts[k], 66, 19, 45));
        QCOMPARE(shade.index, 1);
        QCOMPARE(shade.role, roles[k]);
        QCOMPARE(shade.color, ThemePalette::current().color(1, roles[k]));
    }
    QCOMPARE(area->pickedIndex(), -1);
    QCOMPARE(area->pickedRole(), -1);
}

void tst_ThemeColorDialog::press_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    // 220 / 77 gives column 2, which starts at 154. (220 - 154) / 19 gives 3, the fourth shade,
    // whose role is 5.
    QTest::newRow("colour 2, Mid shade") << QPoint(220, 90) << 2 << 5;
    QTest::newRow("colour 0, base, top edge") << QPoint(1, 0) << 0 << 17;
    QTest::newRow("colour 4, base, right edge") << QPoint(384, 65) << 4 << 17;
    QTest::newRow("colour 0, Light shade, bottom") << QPoint(18, 110) << 0 << 2;
    // The first column's shades end at 4 * 19 - 1 = 75, so x = 76 hits nothing there, although in
    // the base row it still belongs to the first cell.
    QTest::newRow("gap in the shade row") << QPoint(76, 90) << -1 << -1;
    QTest::newRow("gap after the last column") << QPoint(385, 30) << -1 << -1;
}

void tst_ThemeColorDialog::press()
{
    QFETCH(QPoint, position);
    QFETCH(int, index);
    QFETCH(int, role);

    QWidget holder;
    ThemeColorWidget *area = shownCellArea(holder);
    QVERIFY(area);
    QSignalSpy spy(area, &ThemeColorWidget::colorChanged);
    QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, position);
    // A miss emits nothing and leaves the picked index at -1. The row ends here, as there is no
    // colour to compare.
    if (index < 0) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(area->pickedIndex(), -1);
        return;
    }
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    QCOMPARE(spy.at(0).at(1).value<QPalette::ColorRole>(), QPalette::ColorRole(role));
    QCOMPARE(area->pickedIndex(), index);
    QCOMPARE(area->pickedRole(), role);
    QCOMPARE(area->pickedColor(), ThemePalette::current().color(index, role));
}

void tst_ThemeColorDialog::hoverFollowsTheMouse()
{
    QWidget holder;
    ThemeColorWidget *area = shownCellArea(holder);
    QVERIFY(area);
    QVERIFY(area->hasMouseTracking());
    // The point lies in the first base cell, whose corner then shows black, white and blue from
    // the edge inwards. Mouse tracking, checked above, is what delivers moves with no button
    // pressed.
    hover(area, QPoint(40, 30));
    QImage image = area->grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    // Moving into a gap has to remove the frame, so the pixel that was blue shows the cell's own
    // colour again.
    hover(area, QPoint(76, 90));
    image = area->grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), ThemePalette::current().colors().at(0));
}

void tst_ThemeColorDialog::form()
{
    ThemeColorDialog dialog(nullptr, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("theme_color_dialogClass"));
    QCOMPARE(dialog.size(), QSize(430, 317));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowTitle().isEmpty());
    QCOMPARE(cellArea(dialog)->geometry(), QRect(30, 140, 386, 111));
    auto *classic = dialog.findChild<QPushButton *>(QStringLiteral("bt_return_to_classic_color"));
    QVERIFY(classic);
    QCOMPARE(classic->text(), QStringLiteral("Put classic color"));
    QCOMPARE(classic->geometry(), QRect(0, 5, 186, 32));
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Close);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    QVERIFY(label->text().startsWith(QStringLiteral("Choose a dynamic color")));
}

void tst_ThemeColorDialog::pickGoesToThePicker()
{
    ColorControlPicker picker;
    // With dynamic management on, the picker stores the reference, index 2 and role 5, instead of
    // a plain colour. fixedPickerGetsTheColour() covers a picker without it.
    picker.enableDynamicColorManagement(true);
    QSignalSpy themeSpy(
        &picker, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged));
    ThemeColorDialog dialog(nullptr, &picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The press alone picks the colour and closes the dialog; no release is sent.
    QTest::mousePress(cellArea(dialog), Qt::LeftButton, Qt::NoModifier, QPoint(220, 90));
    QVERIFY(!dialog.isVisible());
    QVERIFY(picker.isDynamicColor());
    // Starting at -1 shows that dynamicColor() really filled in all three values.
    int index = -1;
    int role = -1;
    int alpha = -1;
    picker.dynamicColor(&index, &role, &alpha);
    QCOMPARE(index, 2);
    QCOMPARE(role, 5);
    QCOMPARE(alpha, 100);
    QCOMPARE(themeSpy.count(), 1);
}

void tst_ThemeColorDialog::fixedPickerGetsTheColour()
{
    ColorControlPicker picker;
    ThemeColorDialog dialog(nullptr, &picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mousePress(cellArea(dialog), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(!picker.isDynamicColor());
    QCOMPARE(picker.color(), ThemePalette::current().colors().at(0));
}

void tst_ThemeColorDialog::currentColourDiagonal()
{
    ColorControlPicker picker;
    picker.enableDynamicColorManagement(true);
    picker.setDynamicColor(0, 17);
    ThemeColorDialog dialog(nullptr, &picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QColor base = ThemePalette::current().colors().at(0);
    // The picker's current cell is crossed by a line in the inverted cell colour. For the default
    // #71a434 that is #8e5bcb, since 255 - 113 = 142 and so on.
    const QColor inverse(255 - base.red(), 255 - base.green(), 255 - base.blue());
    const QImage image = cellArea(dialog)->grab().toImage();
    // The diagonal of the first base cell runs from (0, 0) to (76, 65).
    QCOMPARE(image.pixelColor(0, 0), inverse);
    // At x = 38, half of 76, the line passes y = 32.5. Checking 31 to 34 leaves room for the way
    // the painter rounds it.
    bool onDiagonal = false;
    for (int y = 31; y <= 34; ++y)
        onDiagonal = onDiagonal || image.pixelColor(38, y) == inverse;
    QVERIFY(onDiagonal);
    // No other cell is marked.
    QCOMPARE(image.pixelColor(77 + 38, 33), ThemePalette::current().colors().at(1));
}

void tst_ThemeColorDialog::returnToClassicColour()
{
    QWidget window;
    window.resize(200, 100);
    // Created on the heap because the test deletes it below while the window and a dialog still
    // refer to it or did.
    auto *picker = new ColorControlPicker(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ThemeColorDialog dialog(&window, picker);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_return_to_classic_color")),
                      Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(picker->popup());

    // Without its picker the dialog still closes.
    ThemeColorDialog orphan(&window, picker);
    delete picker;
    orphan.show();
    QVERIFY(QTest::qWaitForWindowExposed(&orphan));
    orphan.returnToClassicColor();
    QVERIFY(!orphan.isVisible());
    orphan.show();
    orphan.onColorChanged(1, QPalette::Light);
    QVERIFY(!orphan.isVisible());
}

void tst_ThemeColorDialog::closeButtonRejects()
{
    ThemeColorDialog dialog(nullptr, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Close), Qt::LeftButton);
    // Accepts more than one emission; what matters is that Close rejects the dialog and hides it.
    QVERIFY(rejected.count() >= 1);
    QVERIFY(!dialog.isVisible());
}

VELLORIA_TEST_MAIN(tst_ThemeColorDialog)
#include "tst_ThemeColorDialog.moc"
