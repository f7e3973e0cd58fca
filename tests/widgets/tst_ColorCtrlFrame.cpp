/*
 * Drives the colour popup through its own controls, the way a user would, and checks what reaches
 * the picker that opened it. For each test, init() builds a window with a red picker, open() gives
 * the picker a colour and clicks it, and child() fetches controls of the current popup by object
 * name. The tests then type, click cells, move the slider or sample the screen, and compare the
 * popup's colour, the picker's colour and the signals sent. Keeping these three apart matters,
 * since the popup can change its own colour without reporting it. The theme palette and the theme
 * editor are shared by the whole program and are put back after each test.
 */
#include "ScratchSettings.h"
#include "TestMain.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorCtrlFrame.h"
#include "widgets/ColorDisplayer.h"
#include "widgets/ColorGradientFrame.h"
#include "widgets/ThemePalette.h"
#include "widgets/TransparencySlider.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

using FixedSignal = void (ColorControlPicker::*)(const QColor &);
using ThemeSignal = void (ColorControlPicker::*)(int, QPalette::ColorRole, int);
// The pointer types select between the two colorChanged overloads, which could not be named
// unambiguously otherwise.
const FixedSignal fixedColorSignal = &ColorControlPicker::colorChanged;
const ThemeSignal themeColorSignal = &ColorControlPicker::colorChanged;

// Delivers a mouse event straight to the widget, with the local position worked out from the
// global one; the real cursor does not move. button is the one that caused the event and buttons
// the ones held afterwards, so a release passes Qt::NoButton as the latter, and a move passes no
// button but may have some held.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &globalPos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(globalPos)), QPointF(globalPos), button,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

void clickCell(ColorGradientFrame *grid, int index)
{
    const QPoint at = grid->mapToGlobal(grid->cellCenter(index));
    sendMouse(grid, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// Shows a window of one colour at (500, 400), away from the popup, for the eyedropper.
bool showSwatchWindow(QWidget *window, const QColor &colour)
{
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setGeometry(500, 400, 80, 60);
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window);
    // Lets pending paint events run, so the colour is on the screen before anything samples it.
    QCoreApplication::processEvents();
    return exposed;
}

// The application's theme editor as the popup sees it.
class ThemeEditor : public QObject
{
    Q_OBJECT

public:
    int calls = 0;
    bool answer = true;

public slots:
    // Has to stay an invokable slot returning bool, because it is registered by its name as text
    // and a rename would not be noticed by the compiler.
    bool editWebTheme()
    {
        ++calls;
        // The list is a copy: the change to its first entry takes effect through setColors(), with
        // the other entries kept.
        QList<QColor> colors = ThemePalette::current().colors();
        colors[0] = QColor(0x10, 0x20, 0x30);
        ThemePalette::current().setColors(colors);
        return answer;
    }
};

} // namespace

class tst_ColorCtrlFrame : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ScratchSettings::enter(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensWithItsColour();
    void typedColourAndEnter();
    void typedColourWithoutEnter();
    void dismissChangesNothing_data();
    void dismissChangesNothing();
    void invalidTextRestoresColour();
    void typedColourTakesSliderAlpha();
    void themeCellGivesReference_data();
    void themeCellGivesReference();
    void standardCellIsFixed();
    void sliderKeepsThemeReference();
    void sliderChangesFixedAlpha();
    void transparentButton();
    void optionalControls();
    void themeButton();
    void eyedropper();
    void eyedropperIgnoresDrags();
    void customColourDialog();

private:
    ColorCtrlFrame *open(const QColor &colour);
    // Looks in the popup the picker has at the moment, so it needs one to have been opened, and
    // pointers from an earlier popup should not be carried over to the next. A wrong name or type
    // gives null.
    template<typename T> T *child(const char *name)
    {
        return m_picker->popup()->findChild<T *>(QLatin1String(name));
    }

    // Owns the picker, which is its child, so deleting the window is all the clean-up either
    // needs.
    QWidget *m_window = nullptr;
    ColorControlPicker *m_picker = nullptr;
};

void tst_ColorCtrlFrame::initTestCase()
{
    QVERIFY(ScratchSettings::entered());
}

void tst_ColorCtrlFrame::init()
{
    // The palette outlives a single test. Starting from the defaults keeps the colours expected in
    // the theme tests independent of the order in which tests run.
    ThemePalette::current().setDefaultColors();
    m_window = new QWidget;
    m_window->setGeometry(50, 50, 100, 60);
    m_picker = new ColorControlPicker(m_window, Qt::red);
    m_picker->setGeometry(10, 10, 40, 24);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_ColorCtrlFrame::cleanup()
{
    // The window goes first, together with its picker, so nothing still on screen is using the
    // theme editor when that is unregistered.
    delete m_window;
    ColorCtrlFrame::setThemeEditor(nullptr, QByteArray());
    ThemePalette::current().setDefaultColors();
}

// Opens the popup on the given fixed colour; a theme reference set before is lost through
// setColor(). Tests that need a reference click the picker themselves. Returns null if no popup
// became visible.
ColorCtrlFrame *tst_ColorCtrlFrame::open(const QColor &colour)
{
    m_picker->setColor(colour);
    m_picker->click();
    ColorCtrlFrame *popup = m_picker->popup();
    return popup && popup->isVisible() ? popup : nullptr;
}

void tst_ColorCtrlFrame::opensWithItsColour()
{
    ColorCtrlFrame *popup = open(QColor(0x12, 0x34, 0x56, 128));
    QVERIFY(popup);
    QCOMPARE(popup->size(), QSize(271, 220));
    QCOMPARE(popup->color(), QColor(0x12, 0x34, 0x56, 128));
    // The hex field shows the colour without its alpha. That appears on the slider instead, where
    // 128 of 255 reads as 50 percent.
    QCOMPARE(child<QLineEdit>("edit_rgb")->text(), QStringLiteral("#123456"));
    QCOMPARE(child<ColorDisplayer>("color_preview")->color(), QColor(0x12, 0x34, 0x56, 128));
    QCOMPARE(child<TransparencySlider>("slider_opacity")->value(), 50);

    // The standard grid spans the popup inside its one-pixel border; each grid marks the
    // opening colour.
    ColorGradientFrame *standard = child<ColorGradientFrame>("gcfColors");
    // 269 is the popup's width of 271 less one border pixel on either side.
    QCOMPARE(QRect(standard->mapTo(popup, QPoint(0, 0)), standard->size()), QRect(1, 1, 269, 91));
    for (const char *name :
         {"gcfColors", "gcfCustomColors", "gcfThemeColorsTop", "gcfThemeColorsBottom"})
        QCOMPARE(child<ColorGradientFrame>(name)->initialColor(), popup->color());
    // One cell for each of five theme colours. The lower row has 20 cells, four shades for each of
    // them.
    QCOMPARE(child<ColorGradientFrame>("gcfThemeColorsTop")->gridSize(), QSize(5, 1));
    QCOMPARE(child<ColorGradientFrame>("gcfThemeColorsBottom")->gridSize(), QSize(20, 1));
    QCOMPARE(child<ColorGradientFrame>("gcfCustomColors")->gridSize(), QSize(20, 3));

    // Later colours leave the mark where it was.
    popup->setColor(Qt::green, true);
    QCOMPARE(standard->initialColor(), QColor(0x12, 0x34, 0x56, 128));
}

void tst_ColorCtrlFrame::typedColourAndEnter()
{
    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    QLineEdit *edit = child<QLineEdit>("edit_rgb");
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    edit->selectAll();
    // Short input is filled up with zeros on the right, so "abc" becomes #abc000 and not the
    // #aabbcc of CSS shorthand. The leading # may be left out.
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCOMPARE(fixedSpy.count(), 0);
    QTest::keyClick(edit, Qt::Key_Return);

    // The popup pointer can still be used here, as closing hides the popup without destroying it
    // at once.
    QVERIFY(!popup->isVisible());
    QCOMPARE(fixedSpy.count(), 1);
    QCOMPARE(fixedSpy.at(0).at(0).value<QColor>(), QColor(0xab, 0xc0, 0x00));
    QCOMPARE(m_picker->color(), QColor(0xab, 0xc0, 0x00));
}

void tst_ColorCtrlFrame::typedColourWithoutEnter()
{
    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    QSignalSpy popupSpy(popup, &ColorCtrlFrame::colorChanged);
    QLineEdit *edit = child<QLineEdit>("edit_rgb");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("#12"));

    // Padded in the same way, "#12" reads as #120000. The popup and its preview follow while
    // typing, but the picker stays red and no signal is sent until the entry is confirmed.
    QCOMPARE(popup->color(), QColor(0x12, 0x00, 0x00));
    QCOMPARE(child<ColorDisplayer>("color_preview")->color(), QColor(0x12, 0x00, 0x00));
    QCOMPARE(edit->text(), QStringLiteral("#12")); // the field is left as typed
    QCOMPARE(popupSpy.count(), 0);
    QCOMPARE(fixedSpy.count(), 0);
    QCOMPARE(m_picker->color(), QColor(Qt::red));
}

void tst_ColorCtrlFrame::dismissChangesNothing_data()
{
    QTest::addColumn<bool>("themeColour");
    QTest::addColumn<bool>("escape");
    QTest::newRow("theme colour, Escape") << true << true;
    QTest::newRow("theme colour, click outside") << true << false;
    QTest::newRow("no colour, Escape") << false << true;
    QTest::newRow("no colour, click outside") << false << false;
}

void tst_ColorCtrlFrame::dismissChangesNothing()
{
    QFETCH(bool, themeColour);
    QFETCH(bool, escape);

    // Theme management has to be on for the first two rows, as isDynamicColor() stays false
    // without it.
    m_picker->enableDynamicColorManagement(true);
    if (themeColour)
        m_picker->setDynamicColor(2, 17, 100);
    else
        m_picker->setColor(QColor());
    m_picker->click();
    ColorCtrlFrame *popup = m_picker->popup();
    QVERIFY(popup && popup->isVisible());
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    QSignalSpy themeSpy(m_picker, themeColorSignal);
    QLineEdit *edit = child<QLineEdit>("edit_rgb");
    // Focus sits in the hex field on purpose: closing takes it away, and that loss must not be
    // taken for a confirmed entry. Otherwise a theme reference would turn into a fixed colour, and
    // "no colour" into a real one.
    edit->setFocus();
    QVERIFY(edit->hasFocus());

    // A popup closes itself on a click outside it.
    if (escape)
        QTest::keyClick(edit, Qt::Key_Escape);
    else
        popup->close();

    QVERIFY(!popup->isVisible());
    QCOMPARE(fixedSpy.count(), 0);
    QCOMPARE(themeSpy.count(), 0);
    QCOMPARE(m_picker->isDynamicColor(), themeColour);
    QCOMPARE(m_picker->isNoColor(), !themeColour);
}

void tst_ColorCtrlFrame::invalidTextRestoresColour()
{
    ColorCtrlFrame *popup = open(QColor(0x20, 0x40, 0x60));
    QVERIFY(popup);
    QLineEdit *edit = child<QLineEdit>("edit_rgb");
    // setText() does not emit textEdited(), so validation is called directly below. A lone "#" has
    // no digits to fill up, unlike "#12", and the popup returns to the colour it had.
    edit->setText(QStringLiteral("#"));
    popup->validateEditRgb(true);
    QCOMPARE(popup->color(), QColor(0x20, 0x40, 0x60));
    QCOMPARE(child<ColorDisplayer>("color_preview")->color(), QColor(0x20, 0x40, 0x60));
}

void tst_ColorCtrlFrame::typedColourTakesSliderAlpha()
{
    ColorCtrlFrame *popup = open(Qt::blue);
    QVERIFY(popup);
    // Six hex digits say nothing about alpha, so typed text takes it from the slider: 50 percent
    // gives 128. Without this order the typed colour would be opaque.
    child<TransparencySlider>("slider_opacity")->setValue(50);
    QLineEdit *edit = child<QLineEdit>("edit_rgb");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("#ff0000"));
    QCOMPARE(popup->color(), QColor(255, 0, 0, 128));
}

void tst_ColorCtrlFrame::themeCellGivesReference_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    // The top row has one cell per colour, so cell 2 is entry 2 with role 17, the base colour. The
    // bottom row has four per colour: cell 8 is entry 8 / 4 = 2 with its first shade, and cell 11
    // is entry 2 again with its last. Roles 2 and 5 are QPalette::Light and QPalette::Mid.
    QTest::newRow("base") << "gcfThemeColorsTop" << 2 << "#feaf3f" << 2 << 17;
    QTest::newRow("light shade") << "gcfThemeColorsBottom" << 8 << "#ffe4bd" << 2 << 2;
    QTest::newRow("mid shade") << "gcfThemeColorsBottom" << 11 << "#a9752a" << 2 << 5;
}

void tst_ColorCtrlFrame::themeCellGivesReference()
{
    QFETCH(QString, grid);
    QFETCH(int, cell);
    QFETCH(QString, colour);
    QFETCH(int, index);
    QFETCH(int, role);

    m_picker->enableDynamicColorManagement(true);
    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    // Both signals write into one list, because two separate spies could count them but not show
    // which came first.
    QList<QString> order;
    connect(m_picker, fixedColorSignal, this,
            [&](const QColor &c) { order << QStringLiteral("fixed ") + c.name(); });
    connect(m_picker, themeColorSignal, this, [&](int n, QPalette::ColorRole r, int alpha) {
        order << QStringLiteral("theme %1 %2 %3").arg(n).arg(int(r)).arg(alpha);
    });
    // A focused hex field must not report the pick a second time when the popup closes.
    child<QLineEdit>("edit_rgb")->setFocus();

    clickCell(popup->findChild<ColorGradientFrame *>(grid), cell);

    QVERIFY(!popup->isVisible());
    // A theme pick sends the plain colour first and the reference second. For the base cell the
    // list is "fixed #feaf3f", then "theme 2 17 100". A receiver that handles both ends up with
    // the reference, and swapping them would leave it with the fixed colour.
    QCOMPARE(order, QList<QString>({QStringLiteral("fixed ") + colour,
                                    QStringLiteral("theme %1 %2 100").arg(index).arg(role)}));
    QVERIFY(m_picker->isDynamicColor());
    int n = -2, r = -2;
    // The percentage is not needed here, and dynamicColor() takes null for it.
    m_picker->dynamicColor(&n, &r, nullptr);
    QCOMPARE(n, index);
    QCOMPARE(r, role);
    QCOMPARE(m_picker->color().name(), colour);
}

void tst_ColorCtrlFrame::standardCellIsFixed()
{
    m_picker->enableDynamicColorManagement(true);
    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    QSignalSpy themeSpy(m_picker, themeColorSignal);
    ColorGradientFrame *standard = child<ColorGradientFrame>("gcfColors");
    clickCell(standard, 27 * 3 + 5);
    QCOMPARE(fixedSpy.count(), 1);
    QCOMPARE(themeSpy.count(), 0);
    // The expected colour is read from the clicked grid, so the check holds whatever colours the
    // grid is made of.
    QCOMPARE(m_picker->color(), standard->colorOfCell(27 * 3 + 5));
    QVERIFY(!m_picker->isDynamicColor());
}

void tst_ColorCtrlFrame::sliderKeepsThemeReference()
{
    m_picker->enableDynamicColorManagement(true);
    m_picker->setDynamicColor(3, QPalette::Dark, 100);
    m_picker->click();
    ColorCtrlFrame *popup = m_picker->popup();
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    QSignalSpy themeSpy(m_picker, themeColorSignal);

    // Sliding reports at once and leaves the popup open, unlike picking a cell. With a theme
    // reference it sends the theme signal alone, so the entry and role survive and just the
    // percentage changes.
    child<TransparencySlider>("slider_opacity")->setValue(40);
    QVERIFY(popup->isVisible());
    QCOMPARE(fixedSpy.count(), 0);
    QCOMPARE(themeSpy.count(), 1);
    QCOMPARE(themeSpy.at(0).at(2).toInt(), 40);
    QVERIFY(m_picker->isDynamicColor());
    // 40 percent of 255 is exactly 102.
    QCOMPARE(m_picker->color().alpha(), 102);
    QCOMPARE(popup->color(), m_picker->color());
}

void tst_ColorCtrlFrame::sliderChangesFixedAlpha()
{
    ColorCtrlFrame *popup = open(QColor(10, 20, 30));
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    child<TransparencySlider>("slider_opacity")->setValue(50);
    QVERIFY(popup->isVisible());
    // A fixed colour goes through the other signal: one report, with 50 percent giving alpha 128.
    QCOMPARE(fixedSpy.count(), 1);
    QCOMPARE(m_picker->color(), QColor(10, 20, 30, 128));
}

void tst_ColorCtrlFrame::transparentButton()
{
    ColorCtrlFrame *popup = open(QColor(10, 20, 30));
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    // With focus in the hex field, closing the popup could report the text there as a second
    // choice. The count of one below rules that out.
    child<QLineEdit>("edit_rgb")->setFocus();
    child<QAbstractButton>("butTransparent")->click();
    QVERIFY(!popup->isVisible());
    QCOMPARE(fixedSpy.count(), 1);
    // Red, green and blue are kept and just the alpha drops to 0, which differs from
    // Qt::transparent with its black.
    QCOMPARE(m_picker->color(), QColor(10, 20, 30, 0));
}

void tst_ColorCtrlFrame::optionalControls()
{
    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    QVERIFY(child<QWidget>("butTransparent")->isVisible());
    QVERIFY(child<QWidget>("slider_opacity")->isVisible());
    QCOMPARE(child<QAbstractButton>("bt_close")->text(), QStringLiteral("Close"));
    QCOMPARE(child<QWidget>("bt_close")->height(), 27);
    QCOMPARE(child<QWidget>("butCustom")->toolTip(), QStringLiteral("Custom colors"));
    // Closed before the option changes, so the next open() shows a popup that was opened under the
    // new setting.
    popup->close();

    m_picker->setHasAlphaChoice(false);
    popup = open(Qt::red);
    QVERIFY(popup);
    QVERIFY(!child<QWidget>("butTransparent")->isVisible());
    QVERIFY(!child<QWidget>("slider_opacity")->isVisible());
    child<QAbstractButton>("bt_close")->click();
    QVERIFY(!popup->isVisible());
}

void tst_ColorCtrlFrame::themeButton()
{
    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    QVERIFY(!child<QWidget>("bt_theme")->isVisible());
    popup->close();

    auto *editor = new ThemeEditor;
    // The editor is registered for the class, not for one popup, and the button appears the next
    // time a popup is opened.
    ColorCtrlFrame::setThemeEditor(editor, "editWebTheme");
    popup = open(Qt::red);
    QVERIFY(popup);
    QVERIFY(child<QWidget>("bt_theme")->isVisible());

    // The same grid object is read before and after the rebuild, so a rebuild has to refill this
    // widget and not replace it.
    ColorGradientFrame *top = child<ColorGradientFrame>("gcfThemeColorsTop");
    QCOMPARE(top->colorOfCell(0), QColor(0x71, 0xa4, 0x34));
    // The editor changes the palette even now. The grid keeping #71a434 therefore shows that the
    // popup goes by the returned value.
    editor->answer = false;
    child<QAbstractButton>("bt_theme")->click();
    QCOMPARE(editor->calls, 1);
    QCOMPARE(top->colorOfCell(0), QColor(0x71, 0xa4, 0x34)); // unchanged theme: no rebuild
    editor->answer = true;
    child<QAbstractButton>("bt_theme")->click();
    QCOMPARE(editor->calls, 2);
    QCOMPARE(top->colorOfCell(0), QColor(0x10, 0x20, 0x30));
    QCOMPARE(top->gridSize(), QSize(5, 1));
    QVERIFY(popup->isVisible());
    popup->close();

    // Deleted without being unregistered: the popup has to notice by itself that the editor is
    // gone and hide the button.
    delete editor;
    popup = open(Qt::red);
    QVERIFY(popup);
    QVERIFY(!child<QWidget>("bt_theme")->isVisible());
}

void tst_ColorCtrlFrame::eyedropper()
{
    // Declared before the popup opens and kept to the end of the test, since sampling reads the
    // pixels this window puts on the screen.
    QWidget target;
    QVERIFY(showSwatchWindow(&target, QColor(0x33, 0x66, 0xcc)));

    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    child<QAbstractButton>("butGrabColor")->click();
    QVERIFY(popup->isGrabbing());
    // While sampling, the frame lets mouse events through, so that moves over it reach the popup,
    // which does the sampling.
    QVERIFY(child<QWidget>("fTop")->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A key before anything was sampled picks nothing.
    QTest::keyClick(popup, Qt::Key_A);
    QVERIFY(popup->isVisible());

    // Inside the swatch window, which covers x 500 to 579 and y 400 to 459.
    const QPoint at(530, 420);
    sendMouse(popup, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QCOMPARE(popup->grabbedColor(), QColor(0x33, 0x66, 0xcc));
    QCOMPARE(child<ColorDisplayer>("color_preview")->color(), QColor(0x33, 0x66, 0xcc));
    QCOMPARE(child<QLineEdit>("edit_rgb")->text(), QStringLiteral("#3366cc"));
    // The tooltip is checked in three parts: the swatch in its background style, the hex value
    // with the position, and the hint with its non-breaking spaces.
    QVERIFY(QToolTip::text().contains(QStringLiteral("background-color:#3366cc;")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("#3366cc (x:530 y:420)")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("Press&nbsp;a&nbsp;key")));
    // Moving about just previews the colour; the picker hears of it when a key confirms the
    // sample.
    QCOMPARE(fixedSpy.count(), 0);

    QTest::keyClick(popup, Qt::Key_A);
    QVERIFY(!popup->isVisible());
    QVERIFY(!popup->isGrabbing());
    // The frame must take mouse events again, or its controls would stay dead after sampling.
    QVERIFY(!child<QWidget>("fTop")->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(fixedSpy.count(), 1);
    QCOMPARE(m_picker->color(), QColor(0x33, 0x66, 0xcc));
}

void tst_ColorCtrlFrame::eyedropperIgnoresDrags()
{
    QWidget target;
    QVERIFY(showSwatchWindow(&target, QColor(0x99, 0x11, 0x22)));

    ColorCtrlFrame *popup = open(Qt::red);
    QVERIFY(popup);
    child<QAbstractButton>("butGrabColor")->click();
    // The same move as in eyedropper(), but with the left button held. It samples nothing, so the
    // grabbed colour stays invalid and the preview keeps the opening red.
    sendMouse(popup, QEvent::MouseMove, QPoint(530, 420), Qt::NoButton, Qt::LeftButton);
    QVERIFY(!popup->grabbedColor().isValid());
    QCOMPARE(child<ColorDisplayer>("color_preview")->color(), QColor(Qt::red));

    // A press with nothing sampled keeps the popup open; Escape closes it without a pick.
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    sendMouse(popup, QEvent::MouseButtonPress, QPoint(530, 420), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    // Escape has to end the sampling as well as close the popup; a grab left behind would go on
    // swallowing input.
    QVERIFY(!popup->isGrabbing());
    QCOMPARE(fixedSpy.count(), 0);
}

void tst_ColorCtrlFrame::customColourDialog()
{
    ColorCtrlFrame *popup = open(QColor(1, 2, 3));
    QVERIFY(popup);
    QSignalSpy fixedSpy(m_picker, fixedColorSignal);
    QColor offered;
    // Queued before the click because the dialog is modal and click() returns after it has closed.
    // The timer then fires inside the dialog's own event loop, while the locals captured by
    // reference are still alive.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        offered = dialog->currentColor();
        QVERIFY(dialog->testOption(QColorDialog::ShowAlphaChannel));
        // The dialog delivers its own alpha, so the picker ends with 70 although the popup was
        // opened on an opaque colour.
        dialog->setCurrentColor(QColor(40, 50, 60, 70));
        dialog->accept();
    });
    child<QAbstractButton>("butCustom")->click();
    QCOMPARE(offered, QColor(1, 2, 3));
    QVERIFY(!popup->isVisible());
    QCOMPARE(fixedSpy.count(), 1);
    QCOMPARE(m_picker->color(), QColor(40, 50, 60, 70));
}

// The .moc include below covers both Q_OBJECT classes declared here, the test and its ThemeEditor
// helper.
VELLORIA_TEST_MAIN(tst_ColorCtrlFrame)
#include "tst_ColorCtrlFrame.moc"
