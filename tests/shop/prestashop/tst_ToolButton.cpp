/*
 * Checks that a tool button with a menu is painted without an arrow and opens the menu on the
 * press already. Painting is tested by comparing grabbed pictures of two buttons, which therefore
 * need equal size, icon, text and state. Opening is tested with simulated mouse events and a timer
 * that looks at the button while the menu is up.
 */
#include "TestMain.h"
#include "shop/prestashop/blocks/editor/ToolButton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QIcon blockIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

enum State { Normal, Hovered, Pressed };

// Sets hover and press by hand, so the picture does not depend on where the real pointer is.
// setDown emits no signals and is undone after the grab, while the hover attribute stays until the
// next call sets it.
QImage buttonPicture(QToolButton *button, State state)
{
    button->setAttribute(Qt::WA_UnderMouse, state == Hovered);
    button->setDown(state == Pressed);
    const QImage image = button->grab().toImage();
    button->setDown(false);
    return image;
}

} // namespace

class tst_ToolButton : public QObject
{
    Q_OBJECT

private slots:
    void showsTextUnderIcon();
    void drawsNoMenuArrow_data();
    void drawsNoMenuArrow();
    void opensTheMenuAtThePress();
    void withoutMenuDrawsAnEmptyButton();
};

void tst_ToolButton::showsTextUnderIcon()
{
    ToolButton button;
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
}

void tst_ToolButton::drawsNoMenuArrow_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("autoRaise");
    QTest::newRow("normal") << int(Normal) << false;
    QTest::newRow("hovered") << int(Hovered) << false;
    QTest::newRow("pressed") << int(Pressed) << false;
    // An auto-raise button gets its frame only under the mouse, so hovering is painted differently
    // here.
    QTest::newRow("hovered, raised on hover") << int(Hovered) << true;
}

// A button holding a menu looks exactly like the same button without one.
void tst_ToolButton::drawsNoMenuArrow()
{
    QFETCH(int, state);
    QFETCH(bool, autoRaise);
    QWidget window;
    QMenu menu(QStringLiteral("Shop"));
    menu.setIcon(blockIcon());
    menu.addAction(QStringLiteral("Cart"));
    ToolButton withMenu(&window);
    // The menu's action carries the menu's title and icon, the same ones that plainAction gets.
    withMenu.setDefaultAction(menu.menuAction());
    QAction plainAction(blockIcon(), QStringLiteral("Shop"));
    ToolButton withoutMenu(&window);
    withoutMenu.setDefaultAction(&plainAction);
    for (ToolButton *button : {&withMenu, &withoutMenu}) {
        button->setAutoRaise(autoRaise);
        // Both take the size of the button without a menu, since pictures of different sizes would
        // never be equal.
        button->resize(withoutMenu.sizeHint());
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Makes sure that the button really holds the menu; otherwise equal pictures would prove
    // nothing.
    QVERIFY(withMenu.menu() || withMenu.defaultAction()->menu());

    const QImage expected = buttonPicture(&withoutMenu, State(state));
    QCOMPARE(buttonPicture(&withMenu, State(state)), expected);
    // A plain tool button with that menu draws an arrow: the pictures are worth comparing.
    QToolButton arrowed(&window);
    arrowed.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // This mode gives the button a separate arrow part, which the comparison must notice.
    arrowed.setPopupMode(QToolButton::MenuButtonPopup);
    arrowed.setDefaultAction(menu.menuAction());
    arrowed.setAutoRaise(autoRaise);
    arrowed.resize(withoutMenu.size());
    QVERIFY(buttonPicture(&arrowed, State(state)) != expected);
}

void tst_ToolButton::opensTheMenuAtThePress()
{
    QMenu menu(QStringLiteral("Shop"));
    menu.addAction(QStringLiteral("Cart"));
    ToolButton button;
    button.setDefaultAction(menu.menuAction());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    bool shownBeforeRelease = false;
    // Fires once events are processed, which must happen inside mousePress, as the flag is checked
    // right after it. Closing the menu lets the press return.
    QTimer::singleShot(0, &menu, [&] {
        shownBeforeRelease = QApplication::activePopupWidget() == &menu && button.isDown();
        menu.close();
    });
    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(shownBeforeRelease);
    QTest::mouseRelease(&button, Qt::LeftButton);
}

void tst_ToolButton::withoutMenuDrawsAnEmptyButton()
{
    QWidget window;
    ToolButton button(&window);
    QToolButton plain(&window);
    plain.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button.resize(40, 40);
    plain.resize(40, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    plain.move(50, 0);
    // Without a menu or action the button must match an empty plain one.
    QCOMPARE(buttonPicture(&button, Normal), buttonPicture(&plain, Normal));

    // The press still reports itself once, but no popup opens.
    QSignalSpy pressed(&button, &QToolButton::pressed);
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!QApplication::activePopupWidget());
    QTest::mouseRelease(&button, Qt::LeftButton);
}

VELLORIA_TEST_MAIN(tst_ToolButton)
#include "tst_ToolButton.moc"
