/*
 * Shows a message above up to two buttons and places them by hand, without a layout, so changes of
 * text or button visibility end in adjustLayout. Until finish() runs, the buttons are disabled and
 * closeEvent refuses to close. A button click stores its index, closes the box and then emits
 * clicked; closeEvent copies the index into the dialog's result, which exec() returns. As done()
 * is empty, Escape does not end the box.
 */
#include "widgets/QvAdvancedMessageBox.h"

#include "widgets/QvAdvancedTextBrowser.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

QvAdvancedMessageBox::QvAdvancedMessageBox(QWidget *parent, const QString &title,
                                           const QString &text, const QString &firstButton,
                                           const QString &secondButton)
    : QDialog(parent)
    , m_firstLabel(firstButton)
    , m_secondLabel(secondButton)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);

    m_textBrowser = new QvAdvancedTextBrowser(this);
    m_textBrowser->setTextAlignment(Qt::AlignHCenter);
    connect(m_textBrowser, &QvAdvancedTextBrowser::advancedTextLinkClicked, this,
            &QvAdvancedMessageBox::linkClicked);
    m_textBrowser->show();

    if (!m_firstLabel.isEmpty()) {
        m_firstButton = createButton(m_firstLabel);
        connect(m_firstButton, &QPushButton::clicked, this, &QvAdvancedMessageBox::onClick0);
        m_firstButton->setFocus(Qt::OtherFocusReason);
    }
    if (!m_secondLabel.isEmpty()) {
        m_secondButton = createButton(m_secondLabel);
        connect(m_secondButton, &QPushButton::clicked, this, &QvAdvancedMessageBox::onClick1);
    }
    setText(text);
}

QPushButton *QvAdvancedMessageBox::createButton(const QString &label)
{
    auto *button = new QPushButton(label, this);
    button->setEnabled(false);
    // No layout sizes the button, and adjustLayout reads its width and height, so it needs its
    // final size here.
    button->adjustSize();
    button->show();
    return button;
}

void QvAdvancedMessageBox::setText(const QString &text)
{
    // An empty text keeps the current message; exec() relies on this when it calls finish() with
    // no text.
    if (text.isEmpty())
        return;
    m_textBrowser->setText(text, QColor());
    adjustLayout();
}

void QvAdvancedMessageBox::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    m_textBrowser->setTextInteractionFlags(flags);
}

void QvAdvancedMessageBox::setOpenLinksInBrowser(bool open)
{
    m_textBrowser->setOpenLinksInBrowser(open);
}

void QvAdvancedMessageBox::registerLocalLink(const QString &key, const QString &address)
{
    if (m_textBrowser)
        m_textBrowser->registerLocalLink(key, address);
}

// Index 0 is the first button and 1 the second; another index changes no flag. A flag for a button
// that was never created has no effect.
void QvAdvancedMessageBox::setButtonVisible(int index, bool visible)
{
    if (index == 0)
        m_firstVisible = visible;
    else if (index == 1)
        m_secondVisible = visible;
    updateButtons();
}

void QvAdvancedMessageBox::updateButtons()
{
    if (m_firstButton) {
        m_firstButton->setVisible(m_firstVisible);
        if (m_firstVisible)
            m_firstButton->setFocus(Qt::OtherFocusReason);
    }
    if (m_secondButton)
        m_secondButton->setVisible(m_secondVisible);
    adjustLayout();
}

void QvAdvancedMessageBox::finish(const QString &text)
{
    setText(text);
    // Enable the buttons before updateButtons(), because a disabled button cannot take the focus.
    if (m_firstButton)
        m_firstButton->setEnabled(true);
    if (m_secondButton)
        m_secondButton->setEnabled(true);
    updateButtons();
    m_closable = true;
}

void QvAdvancedMessageBox::showModal()
{
    setModal(true);
    show();
}

int QvAdvancedMessageBox::exec()
{
    finish(QString());
    // The dialog's result carries the clicked index out, since the box is gone afterwards.
    return QDialog::exec();
}

// The index must be set before this call, since close() runs closeEvent, which reads it. Deletion
// on close is deferred, so the object still exists when clicked is emitted.
void QvAdvancedMessageBox::onCloseDialog()
{
    m_closable = true;
    close();
    emit clicked(m_clickedIndex);
}

void QvAdvancedMessageBox::onClick0()
{
    m_clickedIndex = 0;
    onCloseDialog();
}

void QvAdvancedMessageBox::onClick1()
{
    m_clickedIndex = 1;
    onCloseDialog();
}

void QvAdvancedMessageBox::closeEvent(QCloseEvent *event)
{
    if (!m_closable) {
        event->ignore();
        return;
    }
    // Still -1 when the window's own close button was used.
    setResult(m_clickedIndex);
    event->accept();
}

// Sizes the box around the message. A text measured as 300 by 40 gives a box of 370 by 160, with
// the browser at 25, 30 and 320 by 60 in size.
void QvAdvancedMessageBox::adjustLayout()
{
    // Measure the text as a word-wrapped label at least 300 wide.
    auto *measure = new QLabel(m_textBrowser->text(), this);
    measure->setMinimumWidth(300);
    measure->setWordWrap(true);
    measure->adjustSize();
    const int w = measure->width();
    const int h = measure->height();
    // An explicit hide keeps the measuring label from appearing with the box before its deferred
    // deletion.
    measure->hide();
    measure->deleteLater();

    const int boxWidth = w + 70;
    const int boxHeight = h + 120;
    m_textBrowser->setGeometry(25, 30, w + 20, h + 20);

    // The buttons' lower edge, 20 above the bottom of the box: with h = 40 it is 140 of 160.
    const int buttonsBottom = h + 20 + 80;
    // The flags are used because isVisible() is false for a child while the box itself is not
    // shown.
    const bool firstShown = m_firstButton && m_firstVisible;
    const bool secondShown = m_secondButton && m_secondVisible;
    if (firstShown && secondShown) {
        // Centres the pair with a gap of 20. In a box 370 wide, buttons of 80 and 100 give left =
        // 85 and put the second at 185, leaving 85 on the right as well.
        const int left = (boxWidth - m_firstButton->width() - m_secondButton->width() - 20) / 2;
        m_firstButton->move(left, buttonsBottom - m_firstButton->height());
        m_secondButton->move(left + m_firstButton->width() + 20,
                             buttonsBottom - m_secondButton->height());
    } else if (firstShown) {
        m_firstButton->move((boxWidth - m_firstButton->width()) / 2,
                            buttonsBottom - m_firstButton->height());
    } else if (secondShown) {
        m_secondButton->move((boxWidth - m_secondButton->width()) / 2,
                             buttonsBottom - m_secondButton->height());
    }

    resize(boxWidth, boxHeight);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // This rectangle spans the whole virtual desktop and need not start at 0, 0, so its origin is
    // added to the centred position.
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    move(desktop.x() + (desktop.width() - boxWidth) / 2,
         desktop.y() + (desktop.height() - boxHeight) / 2);
}
