/*
 * Turns a line edit into a search field by laying two tool buttons over its ends and painting a
 * prompt into the empty text area. The style sheet padding keeps typed text from running under the
 * buttons. Changes of the text show or hide the clear button, while focus changes switch the
 * prompt flag that paintEvent reads. The pictures must be registered before the constructor
 * creates the buttons.
 */
#include "widgets/SearchEdit_win.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

// The pictures live in a static library: register them before first use.
static void initSearchEditResources()
{
    // The static initialiser runs the registration once, however many fields are created.
    static const bool done = [] {
        Q_INIT_RESOURCE(SearchEdit);
        return true;
    }();
    Q_UNUSED(done);
}

SearchEdit_win::SearchEdit_win(QWidget *parent, const QString &promptText)
    : QLineEdit(parent)
{
    initSearchEditResources();
    m_searchButton = createButton(
        QStringLiteral(":/SearchEdit/search.png"),
        QStringLiteral("QToolButton { border: none; padding: 0px; } "
                       "QToolButton::menu-indicator { right: -2px; bottom: -2px; }"));
    m_searchButton->setPopupMode(QToolButton::InstantPopup);
    m_clearButton = createButton(QStringLiteral(":/SearchEdit/search-clear.png"),
                                 QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    m_clearButton->hide();

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_searchButton);
    // The stretch takes the free width and so pushes the clear button to the right end.
    layout->addStretch(0);
    layout->addWidget(m_clearButton);

    // Keep the text clear of both buttons.
    const int padding = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + m_iconSize.width() + 1;
    // With a frame width of 1 the padding is 1 + 22 + 1 = 24 pixels; the single arg call fills
    // both %1 markers.
    setStyleSheet(
        QStringLiteral("QLineEdit { padding-left: %1px; padding-right: %1px; } ").arg(padding));

    connect(m_clearButton, &QToolButton::clicked, this, &SearchEdit_win::clearRequested);
    connect(this, &QLineEdit::textChanged, this, &SearchEdit_win::updateCloseButton);

    m_promptShown = true;
    update();
    setPromptText(promptText);
}

QToolButton *SearchEdit_win::createButton(const QString &icon, const QString &styleSheet)
{
    auto *button = new QToolButton(this);
    button->setIconSize(m_iconSize);
    button->setIcon(QIcon(icon));
    button->setStyleSheet(styleSheet);
    // A child widget would otherwise inherit the text cursor of the line edit.
    button->setCursor(Qt::ArrowCursor);
    // Tab does not stop on the buttons, and using them leaves the focus in the field.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void SearchEdit_win::setMenu(QMenu *menu)
{
    m_searchButton->setMenu(menu);
}

QSize SearchEdit_win::sizeHint() const
{
    return QSize(200, m_iconSize.height() + 1);
}

QSize SearchEdit_win::minimumSizeHint() const
{
    // Room for both buttons and 30 pixels of text: 2 * 22 + 30 = 74 wide, 24 high.
    return QSize(2 * m_iconSize.width() + 30, sizeHint().height());
}

void SearchEdit_win::setPromptText(const QString &text)
{
    m_promptText = text;
    if (m_promptShown)
        update();
}

void SearchEdit_win::showPrompt(bool show)
{
    m_promptShown = show;
    update();
}

void SearchEdit_win::clearRequested()
{
    // This emits textChanged, which hides the clear button, but not textEdited, which Qt keeps for
    // edits by the user.
    clear();
    // Listeners to user edits see the clearing as an edit.
    emit textEdited(text());
}

void SearchEdit_win::updateCloseButton(const QString &text)
{
    m_clearButton->setVisible(!text.isEmpty());
}

void SearchEdit_win::keyPressEvent(QKeyEvent *event)
{
    // The base class goes first because it may ignore the event, which the accept below then
    // overrides. Keys with a modifier, those of the keypad included, keep the verdict of the base
    // class.
    QLineEdit::keyPressEvent(event);
    // Plain keys, Return included, stay in the field; Escape goes on to close a dialog.
    if (event->key() != Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        event->accept();
}

void SearchEdit_win::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_promptShown) {
        m_promptShown = false;
        update();
    }
}

void SearchEdit_win::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A field left with text in it keeps the prompt off.
    if (text().isEmpty()) {
        m_promptShown = true;
        update();
    }
}

void SearchEdit_win::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!m_promptShown || m_promptText.isEmpty() || !text().isEmpty())
        return;

    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    QStyleOptionFrame option;
    option.initFrom(this);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // A prompt that is too long is cut at the text area instead of running under the clear button.
    painter.setClipRect(contents);
    const QFontMetrics metrics = fontMetrics();
    // Centres the line of text: for contents 20 high, a font height of 14 and an ascent of 11, the
    // baseline lies (20 - 14 + 1) / 2 + 11 = 14 pixels below the top.
    const int baseline
        = contents.top() + (contents.height() - metrics.height() + 1) / 2 + metrics.ascent();
    painter.drawText(contents.left() + 2, baseline, m_promptText);
}
