/*
 * Keeps a hexadecimal field and a colour button showing the same colour. The button holds the
 * value that color() returns; the field holds only its text form. A colour picked on the button
 * and a code typed in the field both go through setColor(), which updates the two together and
 * stops when they already agree. An event filter on the field tells the surrounding delegate when
 * editing ends in another window.
 */
#include "editor/InlineColorPicker.h"

#include "editor/PickerColorWidget.h"
#include "widgets/QvEventFilter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

InlineColorPicker::InlineColorPicker(QWidget *parent)
    : QFrame(parent)
{
    // The hash sign is optional and one to six digits are accepted, so short codes reach
    // editingFinished() and are completed there.
    m_validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{1,6}")), this);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setAttribute(Qt::WA_MacMiniSize, true);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_lineEdit->setValidator(m_validator);
    QvEventFilter::instance()->filterWheelEvents(m_lineEdit);

    m_button = new PickerColorWidget(this);
    m_button->setAttribute(Qt::WA_MacMiniSize, true);
    m_button->setAttribute(Qt::WA_MacShowFocusRect, false);
    QvEventFilter::instance()->filterWheelEvents(m_button);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_button);

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the picker lands in the field, so a delegate can focus the editor as a whole
    // and the user can type at once.
    setFocusProxy(m_lineEdit);

    connect(m_button, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            &InlineColorPicker::setColor);
    connect(m_lineEdit, &QLineEdit::editingFinished, this, &InlineColorPicker::editingFinished);
    m_lineEdit->installEventFilter(this);
}

QColor InlineColorPicker::color() const
{
    return m_button->color().toQColor();
}

bool InlineColorPicker::hasAlphaChoice() const
{
    return m_button->hasAlphaChoice();
}

void InlineColorPicker::setHasAlphaChoice(bool hasAlpha)
{
    m_button->setHasAlphaChoice(hasAlpha);
}

void InlineColorPicker::setColor(const QColor &color)
{
    // Alpha takes no part in the comparison: the field shows no alpha.
    if (m_button->color().toQColor().name() == color.name() && m_lineEdit->text() == color.name())
        return;
    m_button->setColor(color, false);
    // An invalid colour would give the name "#000000", so the field is emptied instead of showing
    // black.
    m_lineEdit->setText(color.isValid() ? color.name() : QString());
}

void InlineColorPicker::editingFinished()
{
    QString text = m_lineEdit->text();
    int position = 0;
    // Empty text is not acceptable to the validator either, so it clears the colour.
    if (m_validator->validate(text, position) != QValidator::Acceptable) {
        setColor(QColor());
        return;
    }
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    // Zeros are added before QColor sees the code, so "F80" becomes "#F80000" and not "#FF8800",
    // as the short three-digit form would be read.
    if (text.size() < 7)
        text += QString(7 - text.size(), QLatin1Char('0'));
    const QColor typed(text);
    if (typed.isValid())
        setColor(typed);
}

bool InlineColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_lineEdit || event->type() != QEvent::FocusOut)
        return QFrame::eventFilter(watched, event);
    // Leaving the field for another window of the program (not the button's colour popup, whose
    // window belongs to ours) ends the edit: the delegate watching us commits it.
    QWidget *focus = QApplication::focusWidget();
    // With no focus widget, or a window without a parent, these steps give null and the event
    // takes its normal course.
    QWidget *focusWindow = focus ? focus->window() : nullptr;
    QObject *owner = focusWindow ? focusWindow->parent() : nullptr;
    auto *ownerWidget = qobject_cast<QWidget *>(owner);
    if (ownerWidget && ownerWidget->window() && ownerWidget->window() != window()) {
        // The field has the focus in place of the picker, so the picker gets no focus event of its
        // own. This one is sent to it for whoever watches the picker.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(this, &focusOut);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
