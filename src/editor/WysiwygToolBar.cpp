/*
 * Drives a floating inspector window from a row of buttons, each tied through m_sheets to one
 * sheet of a stacked widget. The stack and the window are handed in from outside and either may be
 * absent, so sheets can be registered before a stack exists and move into it later. A click on a
 * button or a call to showSheet changes the stack's page; the stack then reports the change, and
 * the window glides to the size the new page needs. The order of the sheets is that of the button
 * bar, not that of the map.
 */
#include "editor/WysiwygToolBar.h"

#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygStackedWidget.h"
#include "editor/WysiwygTitleBar.h"
#include "editor/WysiwygToolBarButton.h"
#include "editor/WysiwygToolBarButtonContainer.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

WysiwygToolBar::WysiwygToolBar(QWidget *parent)
    : QWidget(parent)
    , m_titleBar(new WysiwygTitleBar(this))
    , m_buttonBar(new WysiwygToolBarButtonContainer(this))
    , m_animation(new QPropertyAnimation(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_buttonBar);
    // The animation has no target yet: animatedAdjustSize names the window before each run, as
    // setWindow may have replaced it.
    m_animation->setPropertyName("geometry");
    m_animation->setDuration(200);

    connect(m_titleBar, &WysiwygTitleBar::closeButtonClicked, this,
            &WysiwygToolBar::titleBar_closeButtonClicked);
    connect(m_buttonBar, &WysiwygToolBarButtonContainer::buttonClicked, this,
            &WysiwygToolBar::buttonBar_buttonClicked);
}

void WysiwygToolBar::setWindow(QWidget *window)
{
    m_window = window;
    if (!window) {
        m_titleBar->setWindowTitle(QString());
        return;
    }
    QPalette pal = window->palette();
    pal.setColor(QPalette::All, window->backgroundRole(), QColor(QStringLiteral("#2b2f2e")));
    window->setPalette(pal);
    // Changing the flags of a window hides it, so a window already on screen has to be shown again
    // after this call.
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    m_titleBar->setWindowTitle(window->windowTitle());
}

void WysiwygToolBar::setStackedWidget(WysiwygStackedWidget *stack)
{
    // With no earlier stack the index stays -1, which the final setCurrentIndex ignores, leaving
    // the first sheet added as the current one.
    int index = -1;
    if (m_stack) {
        // Cut before the stack is emptied: removing the current page makes the stack report a new
        // one, and each report would start a resize.
        disconnect(m_stack, &QStackedWidget::currentChanged, this,
                   &WysiwygToolBar::animatedAdjustSize);
        disconnect(m_animation, &QPropertyAnimation::finished, m_stack,
                   &WysiwygStackedWidget::blockMinimumSizeHint);
        index = m_stack->currentIndex();
        // Removing a page does not delete it. The sheet stays a child of the old stack until
        // addWidget gives it to another.
        while (m_stack->count() > 0)
            m_stack->removeWidget(m_stack->widget(0));
    }
    m_stack = stack;
    if (!stack)
        return;
    stack->setStyleSheet(inspectorStyleSheet());
    // Connected before the sheets go in, so the first one added already sizes the window.
    connect(stack, &QStackedWidget::currentChanged, this, &WysiwygToolBar::animatedAdjustSize,
            Qt::UniqueConnection);
    connect(m_animation, &QPropertyAnimation::finished, stack,
            &WysiwygStackedWidget::blockMinimumSizeHint, Qt::UniqueConnection);
    stack->unblockMinimumSizeHint();
    // Goes through the buttons rather than m_sheets so that the pages are added in the order of
    // the tabs.
    const QList<WysiwygToolBarButton *> buttons = m_buttonBar->buttons();
    for (WysiwygToolBarButton *button : buttons) {
        if (QWidget *sheet = m_sheets.value(button))
            stack->addWidget(sheet);
    }
    stack->setCurrentIndex(index);
}

void WysiwygToolBar::addSheet(QWidget *sheet, const QString &toolTip, const QIcon &icon)
{
    // A sheet has at most one button: a second call with the same sheet changes nothing, not even
    // its tooltip or icon. As null is refused too, m_sheets never holds a null sheet.
    if (!sheet || buttonForSheet(sheet))
        return;
    // The stack's style sheet governs every sheet.
    sheet->setStyleSheet(QString());
    // The search covers nested children, but only those present now; a control the sheet creates
    // later keeps its own height.
    const QList<QComboBox *> combos = sheet->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        combo->setAttribute(Qt::WA_MacSmallSize);
        combo->setMaximumHeight(22);
    }
    const QList<QPushButton *> pushButtons = sheet->findChildren<QPushButton *>();
    for (QPushButton *button : pushButtons) {
        button->setAttribute(Qt::WA_MacSmallSize);
        button->setMaximumHeight(25);
    }
    auto *button = new WysiwygToolBarButton(this);
    button->setToolTip(toolTip);
    button->setIcon(icon);
    m_sheets.insert(button, sheet);
    m_buttonBar->addButton(button);
    // Without a stack the sheet is only registered, and setStackedWidget adds it when one arrives.
    if (m_stack)
        m_stack->addWidget(sheet);
}

void WysiwygToolBar::showSheet(QWidget *sheet)
{
    // A null or unregistered sheet finds no button and leaves the current page as it is.
    WysiwygToolBarButton *button = buttonForSheet(sheet);
    if (!m_stack || !button)
        return;
    button->setChecked(true);
    m_stack->setCurrentWidget(sheet);
    m_buttonBar->update();
}

void WysiwygToolBar::orderSheets(const QList<QWidget *> &sheets)
{
    // Only the buttons move. The stack's pages may keep another order, because showSheet and the
    // click handler select a page by its widget and not by its index.
    QList<WysiwygToolBarButton *> buttons;
    for (QWidget *sheet : sheets) {
        if (WysiwygToolBarButton *button = buttonForSheet(sheet))
            buttons.append(button);
    }
    m_buttonBar->moveToFront(buttons);
}

WysiwygToolBarButton *WysiwygToolBar::buttonForSheet(QWidget *sheet) const
{
    for (auto it = m_sheets.cbegin(); it != m_sheets.cend(); ++it) {
        if (it.value() == sheet)
            return it.key();
    }
    return nullptr;
}

QWidget *WysiwygToolBar::sheetByClassName(const QString &name) const
{
    // The name compared is that of the sheet's class as Qt's meta-object knows it: a subclass
    // without Q_OBJECT answers with its nearest base that has it, and a namespace is part of the
    // name.
    for (QWidget *sheet : m_sheets) {
        if (QString::fromLatin1(sheet->metaObject()->className()).compare(name, Qt::CaseInsensitive)
            == 0)
            return sheet;
    }
    return nullptr;
}

QList<QWidget *> WysiwygToolBar::allSheets() const
{
    QList<QWidget *> sheets;
    const QList<WysiwygToolBarButton *> buttons = m_buttonBar->buttons();
    for (WysiwygToolBarButton *button : buttons) {
        if (QWidget *sheet = m_sheets.value(button))
            sheets.append(sheet);
    }
    return sheets;
}

QList<QWidget *> WysiwygToolBar::shownSheets() const
{
    QList<QWidget *> sheets;
    const QList<WysiwygToolBarButton *> buttons = m_buttonBar->buttons();
    for (WysiwygToolBarButton *button : buttons) {
        QWidget *sheet = m_sheets.value(button);
        if (!sheet)
            continue;
        // A sheet counts when either its button is not hidden or the sheet itself says it is
        // shown; for a sheet of another type the button alone decides. isHidden is used rather
        // than isVisible because buttons already shown must still count while the window around
        // them is closed.
        auto *inspectorSheet = qobject_cast<WysiwygInspectorSheet *>(sheet);
        if (!button->isHidden() || (inspectorSheet && inspectorSheet->isShown()))
            sheets.append(sheet);
    }
    return sheets;
}

QWidget *WysiwygToolBar::shownSheetOrFirst(QWidget *sheet) const
{
    const QList<QWidget *> shown = shownSheets();
    if (sheet && shown.contains(sheet))
        return sheet;
    // With A and B shown, asking for C gives A; with nothing shown, value(0) gives null instead of
    // reading past the list.
    return shown.value(0);
}

WysiwygInspectorSheet *WysiwygToolBar::currentSheet() const
{
    return m_stack ? m_stack->currentSheet() : nullptr;
}

void WysiwygToolBar::animatedAdjustSize()
{
    if (!m_window)
        return;
    if (m_stack && m_stack->currentWidget())
        m_stack->currentWidget()->updateGeometry();
    // Must come before the target is set, which a running animation refuses. A run cut short does
    // not emit finished, and the next one starts from wherever the window had got to.
    m_animation->stop();
    // The window is as wide as the widest sheet of its tabs, so that going from tab to tab keeps
    // its width, yet wide enough for its title and its tabs; a new width keeps its right edge
    // where it was, beside the canvas and off the docks at its right, and the window never
    // reaches past its screen.
    if (m_stack)
        m_stack->fitSheets(shownSheets());
    // The sheets are fitted and the layouts invalidated before sizeHint is read, so that the hint
    // reflects the new page and not a cached size.
    WysiwygStackedWidget::invalidateLayouts(m_window->layout());
    const QRect area = m_window->screen()->availableGeometry();
    const QSize hint = m_window->sizeHint();
    // A hint 280 wide with a tool bar needing 300 gives 300; the screen's width is the final limit
    // for both.
    const QSize target(qMin(qMax(hint.width(), minimumSizeHint().width()), area.width()),
                       qMin(hint.height(), area.height()));
    const QRect start = m_window->geometry();
    // The right edge is x plus width, one more than QRect::right(). On a screen from 0 to 1920, a
    // window at 1500 and 300 wide ends at 1800; growing to 360 moves it to 1440, still ending at
    // 1800. One at 1700 would end at 2000, so its edge is first pulled back to 1920.
    const int right = qMin(start.x() + start.width(), area.x() + area.width());
    const QRect end(qMax(area.x(), right - target.width()), start.y(), target.width(),
                    target.height());
    m_animation->setTargetObject(m_window);
    m_animation->setStartValue(start);
    m_animation->setEndValue(end);
    m_animation->start();
}

void WysiwygToolBar::titleBar_closeButtonClicked()
{
    if (m_window)
        m_window->close();
}

void WysiwygToolBar::buttonBar_buttonClicked(WysiwygToolBarButton *button)
{
    if (m_stack) {
        // Done before the page changes, since setCurrentWidget runs animatedAdjustSize at once and
        // that measures the window. The end of the animation blocks the hint again.
        m_stack->unblockMinimumSizeHint();
        if (QWidget *sheet = m_sheets.value(button))
            m_stack->setCurrentWidget(sheet);
    }
    // Emitted after the switch, so a receiver that asks for currentSheet gets the new page; it is
    // sent even without a stack.
    emit buttonClicked(button);
}

void WysiwygToolBar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // This concerns the tool bar's own title, which then replaces the one setWindow copied from
    // the window.
    if (event->type() == QEvent::WindowTitleChange)
        m_titleBar->setWindowTitle(windowTitle());
}

QString WysiwygToolBar::inspectorStyleSheet()
{
    // Each row is a selector followed by up to five declarations, unused places being null. Order
    // matters: within a row, border: none has to precede border-top or it would erase that line.
    // The dot in .QFrame keeps the rule off subclasses such as QLabel.
    static const char *const rules[][6] = {
        {"* {", "font-size: 11px;"},
        {"QGroupBox, QLabel, QCheckBox {", "color: white;"},
        {".QFrame, QGroupBox {", "border: none;",
         "border-top: 2px solid qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 "
         "rgb(0,0,0), stop:0.5 rgb(0,0,0), stop:0.6 rgb(86,89,88), stop:1 rgb(86,89,88));"},
        {"QGroupBox {", "margin-top: 15px;"},
        {"QGroupBox::title {", "subcontrol-origin: margin;", "subcontrol-position: top left;"},
        {"QLabel:disabled {", "color: #6c6e6d;"},
        {"QComboBox:disabled, QPushButton:disabled {", "color: #5f6161;"},
        {"QGroupBox {", "font-weight: bold;"},
        {"QTabWidget::pane {",
         "border-top: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(0,0,0), "
         "stop:0.5 rgb(0,0,0), stop:0.6 rgb(86,89,88), stop:1 rgb(86,89,88));",
         "position: absolute;", "top: -0.8em;", "padding-top: 10px;"},
        {"QTabWidget::tab-bar {", "alignment: center;"},
        {"QTabBar {", "font-weight: bold;"},
        {"QTabBar::tab {",
         "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(242,242,242), "
         "stop: 1.0 rgb(207,207,207));",
         "border: 1px solid rgb(112,112,112);", "border-radius: 0px;", "min-width: 8ex;",
         "padding: 0.2em 0.5em 0.2em 0.5em;"},
        {"QTabBar::tab:selected, QTabBar::tab:hover {",
         "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(234,246,253), "
         "stop: 1.0 rgb(167,217,245));"},
        {"QTabBar::tab:selected {", "border-color: #9B9B9B;"},
        {"QTabBar::tab:!selected {", "margin-top: 4px;", "font-weight: normal;"},
    };
    QStringList lines;
    for (const auto &rule : rules) {
        lines.append(QString::fromLatin1(rule[0]));
        // The bound is needed as well as the null test, because the QTabBar::tab row fills all six
        // places and has no null to stop at.
        for (int i = 1; i < 6 && rule[i]; ++i)
            lines.append(QLatin1Char('\t') + QString::fromLatin1(rule[i]));
        lines.append(QStringLiteral("}"));
    }
    return lines.join(QLatin1Char('\n'));
}

WysiwygStackedWidget *WysiwygToolBar::stackedWidget() const
{
    return m_stack;
}
