/*
 * Combines three independent toggle buttons into one set of flags, with each button's id being its
 * flag. The buttons hold the state and style() collects it. A click reports the one flag it
 * changed, while setStyle() changes the buttons silently and then reports all three flags in one
 * go. Both ways end in group_buttonClicked(), which emits the signals.
 */
#include "editor/GroupTextStyleButtonWidget.h"

#include "editor/InspectorButtonRow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>

namespace {

QIcon styleIcon(int id)
{
    switch (id) {
    case GroupTextStyleButtonWidget::Bold:
        return QIcon(QStringLiteral(":/text/bold.png"));
    case GroupTextStyleButtonWidget::Italic:
        return QIcon(QStringLiteral(":/text/italic.png"));
    case GroupTextStyleButtonWidget::Underline:
        return QIcon(QStringLiteral(":/text/underline.png"));
    default:
        return QIcon();
    }
}

// The loops over this table use each button without a null check, so a flag added here also needs
// its button in the constructor.
const GroupTextStyleButtonWidget::StyleFlag styleFlags[]
    = {GroupTextStyleButtonWidget::Bold, GroupTextStyleButtonWidget::Italic,
       GroupTextStyleButtonWidget::Underline};

} // namespace

GroupTextStyleButtonWidget::GroupTextStyleButtonWidget(QWidget *parent)
    : QFrame(parent)
    , m_group(new QButtonGroup(this))
{
    // Exclusive buttons would uncheck each other, and no combination such as bold with underline,
    // 1 + 4 = 5, could be set.
    m_group->setExclusive(false);
    InspectorButtonRow::prepare(this);
    InspectorButtonRow::addButton(this, m_group, Bold, tr("Bold"),
                                  QKeySequence(QStringLiteral("Ctrl+B")), styleIcon(Bold));
    InspectorButtonRow::addButton(this, m_group, Italic, tr("Italic"),
                                  QKeySequence(QStringLiteral("Ctrl+I")), styleIcon(Italic));
    InspectorButtonRow::addButton(this, m_group, Underline, tr("Underline"),
                                  QKeySequence(QStringLiteral("Ctrl+U")), styleIcon(Underline));
    connect(m_group, &QButtonGroup::idClicked, this,
            &GroupTextStyleButtonWidget::group_buttonClicked);
}

GroupTextStyleButtonWidget::Style GroupTextStyleButtonWidget::style() const
{
    Style result;
    for (StyleFlag flag : styleFlags) {
        if (m_group->button(flag)->isChecked())
            result |= flag;
    }
    return result;
}

void GroupTextStyleButtonWidget::setStyle(GroupTextStyleButtonWidget::Style value)
{
    // Bits other than the three flags are ignored.
    const Style wanted = value & Style(Bold | Italic | Underline);
    if (wanted == style())
        return;
    // The group stays silent while the buttons change one by one, so nobody hears of a half-set
    // combination. Restoring the earlier block state, rather than just unblocking, respects a
    // block set by a caller.
    const bool wasBlocked = m_group->blockSignals(true);
    for (StyleFlag flag : styleFlags)
        m_group->button(flag)->setChecked(wanted.testFlag(flag));
    m_group->blockSignals(wasBlocked);
    // The id -1 stands for no single button and makes the handler report every flag.
    group_buttonClicked(-1);
}

void GroupTextStyleButtonWidget::setValue(int value)
{
    setStyle(Style(value));
}

void GroupTextStyleButtonWidget::setButtonEnabled(GroupTextStyleButtonWidget::StyleFlag flag,
                                                  bool enabled)
{
    InspectorButtonRow::setButtonShown(this, m_group, flag, enabled);
}

void GroupTextStyleButtonWidget::group_buttonClicked(int id)
{
    const Style current = style();
    emit styleChanged(current);
    // Going from bold to the value 5 emits styleChanged(5), then bold on, italic off and underline
    // on, then valueChanged(5). Flags that kept their state are reported too.
    if (id == -1) {
        for (StyleFlag flag : styleFlags)
            emit styleFlagChanged(flag, current.testFlag(flag));
    } else if (QAbstractButton *button = m_group->button(id)) {
        emit styleFlagChanged(StyleFlag(id), button->isChecked());
    }
    emit valueChanged(int(current));
}

QSize GroupTextStyleButtonWidget::minimumSizeHint() const
{
    return InspectorButtonRow::minimumSizeHint(m_group);
}

void GroupTextStyleButtonWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        reloadIcons();
}

void GroupTextStyleButtonWidget::reloadIcons()
{
    // The group maps each button back to its flag, so icons are reloaded without separate button
    // pointers.
    const QList<QAbstractButton *> buttons = m_group->buttons();
    for (QAbstractButton *button : buttons)
        button->setIcon(styleIcon(m_group->id(button)));
}
