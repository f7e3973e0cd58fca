/*
 * Offers text alignments as buttons whose ids are the Qt alignment values themselves. The button
 * group holds the only copy of the state, and alignment() reads it from there. Setting a value
 * from code clicks the matching button, so it takes the same path as a user's click and emits the
 * same signals.
 */
#include "editor/GroupTextAlignmentButtonWidget.h"

#include "editor/InspectorButtonRow.h"
#include "widgets/GUI_PaintUtils.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace {

// Indexes of the standard alignment icons.
constexpr int iconTextLeft = 3;
constexpr int iconTextCenter = 4;
constexpr int iconTextRight = 5;
constexpr int iconTextJustify = 6;

// Takes 0 and -1 as left and drops the absolute bit, since button ids do not carry it: right with
// absolute, 2 + 16 = 18, becomes 2.
Qt::Alignment normalizedAlignment(int value)
{
    if (value == 0 || value == -1)
        return Qt::AlignLeft;
    return Qt::Alignment(value) & ~Qt::Alignment(Qt::AlignAbsolute);
}

} // namespace

GroupTextAlignmentButtonWidget::GroupTextAlignmentButtonWidget(QWidget *parent)
    : QFrame(parent)
    , m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    InspectorButtonRow::prepare(this);
    QAbstractButton *left = InspectorButtonRow::addButton(
        this, m_group, Qt::AlignLeft, tr("Left"), QKeySequence(QStringLiteral("Ctrl+L")),
        GUI_PaintUtils::standardIcon(iconTextLeft));
    InspectorButtonRow::addButton(this, m_group, Qt::AlignHCenter, tr("Center"),
                                  QKeySequence(QStringLiteral("Ctrl+E")),
                                  GUI_PaintUtils::standardIcon(iconTextCenter));
    // Hiding leaves the button in the group, so setAlignment() can still check it while the user
    // cannot see it.
    InspectorButtonRow::addButton(this, m_group, Qt::AlignJustify, tr("Justify"),
                                  QKeySequence(QStringLiteral("Ctrl+J")),
                                  GUI_PaintUtils::standardIcon(iconTextJustify))
        ->hide();
    InspectorButtonRow::addButton(this, m_group, Qt::AlignRight, tr("Right"),
                                  QKeySequence(QStringLiteral("Ctrl+R")),
                                  GUI_PaintUtils::standardIcon(iconTextRight));
    // Checked before the clicks are connected, so nothing is emitted.
    left->click();
    connect(m_group, &QButtonGroup::idClicked, this,
            &GroupTextAlignmentButtonWidget::group_buttonClicked);
}

Qt::Alignment GroupTextAlignmentButtonWidget::alignment() const
{
    const int id = m_group->checkedId();
    if (id == -1)
        return Qt::AlignLeft;
    return Qt::Alignment(id) & ~Qt::Alignment(Qt::AlignAbsolute);
}

void GroupTextAlignmentButtonWidget::setAlignment(Qt::Alignment value)
{
    const Qt::Alignment wanted = normalizedAlignment(int(value));
    // Setting the present alignment again ends here without a signal, so a listener that writes
    // the value back starts no loop.
    if (wanted == alignment())
        return;
    // A value naming no button (a vertical bit, say) changes nothing.
    if (QAbstractButton *button = m_group->button(int(wanted)))
        button->click();
}

void GroupTextAlignmentButtonWidget::setValue(int value)
{
    setAlignment(normalizedAlignment(value));
}

void GroupTextAlignmentButtonWidget::setButtonEnabled(Qt::AlignmentFlag flag, bool enabled)
{
    InspectorButtonRow::setButtonShown(this, m_group, flag, enabled);
}

void GroupTextAlignmentButtonWidget::group_buttonClicked(int)
{
    // A click on the button already checked also arrives here, so listeners can receive the same
    // alignment twice in a row. The value is read once, and the three signals follow in this fixed
    // order.
    const Qt::Alignment current = alignment();
    emit alignmentChanged(current);
    emit valueChanged(int(current));
    emit valueChanged();
}

QSize GroupTextAlignmentButtonWidget::minimumSizeHint() const
{
    return InspectorButtonRow::minimumSizeHint(m_group);
}
