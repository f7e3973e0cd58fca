/*
 * Keeps buttons in three places at once: the layout places them, the QButtonGroup gives ids,
 * exclusivity and signals, and m_buttons holds the order. Changes to the list end in
 * updateButtons, which gives each button its shape by position. A button deleted from outside
 * reports through its destroyed signal, so the list does not keep a dangling pointer. The signals
 * by id are passed on directly, those by button go through slots that cast the pointer.
 */
#include "widgets/StylizedButtonGroup.h"

#include "widgets/StylizedButtonV2.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>

namespace {

const char *const safeToReparent = "SAFE_TO_REPARENT";

} // namespace

StylizedButtonGroup::StylizedButtonGroup(QWidget *parent, int orientation)
    : QFrame(parent)
    , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , m_group(new QButtonGroup(this))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // A QButtonGroup is exclusive by default; here the buttons are independent until setExclusive
    // asks otherwise.
    m_group->setExclusive(false);
    // Needs the layout, and may run now because updateButtons does nothing to an empty list.
    setOrientation(orientation);

    connect(m_group, &QButtonGroup::idClicked, this,
            qOverload<int>(&StylizedButtonGroup::buttonClicked));
    connect(m_group, &QButtonGroup::idPressed, this,
            qOverload<int>(&StylizedButtonGroup::buttonPressed));
    connect(m_group, &QButtonGroup::idReleased, this,
            qOverload<int>(&StylizedButtonGroup::buttonReleased));
    connect(m_group, &QButtonGroup::buttonClicked, this, &StylizedButtonGroup::group_buttonClicked);
    connect(m_group, &QButtonGroup::buttonPressed, this, &StylizedButtonGroup::group_buttonPressed);
    connect(m_group, &QButtonGroup::buttonReleased, this,
            &StylizedButtonGroup::group_buttonReleased);
}

StylizedButtonGroup::~StylizedButtonGroup()
{
    // The buttons die after the frame's layout: they must not call back into a frame half gone.
    for (StylizedButtonV2 *button : std::as_const(m_buttons))
        disconnect(button, &QObject::destroyed, this, &StylizedButtonGroup::buttonDeleted);
}

void StylizedButtonGroup::setOrientation(int orientation)
{
    if (orientation == Qt::Horizontal)
        m_layout->setDirection(QBoxLayout::LeftToRight);
    else if (orientation == Qt::Vertical)
        m_layout->setDirection(QBoxLayout::TopToBottom);
    updateButtons();
}

int StylizedButtonGroup::orientation() const
{
    // The layout's direction is the only record of the orientation; there is no second field to
    // keep in step.
    const QBoxLayout::Direction direction = m_layout->direction();
    return direction == QBoxLayout::LeftToRight || direction == QBoxLayout::RightToLeft
               ? Qt::Horizontal
               : Qt::Vertical;
}

void StylizedButtonGroup::setAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(alignment);
}

Qt::Alignment StylizedButtonGroup::alignment() const
{
    return m_layout->alignment();
}

void StylizedButtonGroup::setTheme(const QString &path)
{
    m_theme = path;
}

void StylizedButtonGroup::insertButton(int index, StylizedButtonV2 *button)
{
    // A second insertion would connect destroyed twice and list the button twice, so it is
    // ignored.
    if (!button || m_buttons.contains(button))
        return;
    // Out-of-range positions append: with 3 buttons, -1 and 7 both become 3.
    if (index < 0 || index > m_buttons.size())
        index = m_buttons.size();
    connect(button, &QObject::destroyed, this, &StylizedButtonGroup::buttonDeleted);
    // The layout also makes the frame the parent of the button, which therefore deletes it unless
    // it is taken out.
    m_layout->insertWidget(index, button, 0);
    m_buttons.insert(index, button);
    // No id is given, so Qt assigns a negative one, from -2 downwards; setId can replace it.
    m_group->addButton(button);
    if (!m_theme.isEmpty())
        button->setTheme(m_theme);
    // Comes last because a new neighbour changes shapes: a Single button becomes Left once another
    // follows it.
    updateButtons();
}

void StylizedButtonGroup::addButton(StylizedButtonV2 *button)
{
    insertButton(count(), button);
}

void StylizedButtonGroup::addButtons(const QList<StylizedButtonV2 *> &buttons)
{
    for (StylizedButtonV2 *button : buttons)
        addButton(button);
}

void StylizedButtonGroup::removeButton(StylizedButtonV2 *button)
{
    if (!button)
        return;
    // From here on the button may outlive the group or die without telling it.
    disconnect(button, &QObject::destroyed, this, &StylizedButtonGroup::buttonDeleted);
    m_buttons.removeOne(button);
    m_group->removeButton(button);
    // Only takeButton sets this property. Without it the button stays a child of the frame; with
    // it, the flag is reset for a later use and losing the parent also takes the button out of the
    // layout.
    if (button->property(safeToReparent).toBool()) {
        button->setProperty(safeToReparent, false);
        button->setParent(nullptr);
    }
    updateButtons();
}

void StylizedButtonGroup::takeButton(StylizedButtonV2 *button)
{
    if (!button || !m_buttons.contains(button))
        return;
    // Must be set before removeButton, which reads it to decide about the parent. The caller owns
    // the button afterwards.
    button->setProperty(safeToReparent, true);
    removeButton(button);
}

void StylizedButtonGroup::takeButtonForAction(QAction *action)
{
    for (StylizedButtonV2 *button : std::as_const(m_buttons)) {
        if (button->defaultAction() == action) {
            takeButton(button);
            // Leaving at once matters: takeButton has just changed the list this loop walks
            // through.
            return;
        }
    }
}

void StylizedButtonGroup::clear()
{
    // A copy is needed because each delete calls buttonDeleted, which removes the entry from
    // m_buttons. Of three buttons, the two left after the first delete are reshaped as Left and
    // Right.
    const QList<StylizedButtonV2 *> buttons = m_buttons;
    for (StylizedButtonV2 *button : buttons)
        delete button;
    m_buttons.clear();
}

StylizedButtonV2 *StylizedButtonGroup::buttonAt(int index) const
{
    // An index out of range gives null.
    return m_buttons.value(index);
}

StylizedButtonV2 *StylizedButtonGroup::button(int id) const
{
    // An unknown id gives null.
    return qobject_cast<StylizedButtonV2 *>(m_group->button(id));
}

StylizedButtonV2 *StylizedButtonGroup::checkedButton() const
{
    return qobject_cast<StylizedButtonV2 *>(m_group->checkedButton());
}

int StylizedButtonGroup::checkedId() const
{
    // Qt returns -1 when no button is checked.
    return m_group->checkedId();
}

int StylizedButtonGroup::id(QAbstractButton *button) const
{
    return m_group->id(button);
}

void StylizedButtonGroup::setId(QAbstractButton *button, int id)
{
    m_group->setId(button, id);
}

void StylizedButtonGroup::setExclusive(bool on)
{
    m_group->setExclusive(on);
}

bool StylizedButtonGroup::exclusive() const
{
    return m_group->exclusive();
}

QSize StylizedButtonGroup::sizeHint() const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    // Lengths add up along the row and the largest thickness counts: hints of 30 x 20 and 40 x 24
    // give 70 x 24 in a row and 40 x 44 in a column. An empty group gives 0 x 0.
    QSize size(0, 0);
    for (const StylizedButtonV2 *button : m_buttons) {
        const QSize hint = button->sizeHint();
        if (horizontal)
            size = QSize(size.width() + hint.width(), qMax(size.height(), hint.height()));
        else
            size = QSize(qMax(size.width(), hint.width()), size.height() + hint.height());
    }
    return size;
}

QSize StylizedButtonGroup::minimumSizeHint() const
{
    return sizeHint();
}

void StylizedButtonGroup::buttonDeleted(QObject *object)
{
    // The button is being destroyed: Qt already took it out of the button group and the layout,
    // so only the list and the shapes of the others follow. Its address alone is compared.
    m_buttons.removeIf(
        [object](StylizedButtonV2 *button) { return static_cast<QObject *>(button) == object; });
    updateButtons();
}

void StylizedButtonGroup::group_buttonClicked(QAbstractButton *button)
{
    // The cast holds because insertButton is the only place that adds to m_group, and it takes
    // only this type.
    emit buttonClicked(static_cast<StylizedButtonV2 *>(button));
}

void StylizedButtonGroup::group_buttonPressed(QAbstractButton *button)
{
    emit buttonPressed(static_cast<StylizedButtonV2 *>(button));
}

void StylizedButtonGroup::group_buttonReleased(QAbstractButton *button)
{
    emit buttonReleased(static_cast<StylizedButtonV2 *>(button));
}

void StylizedButtonGroup::updateButtons()
{
    const auto buttonOrientation = static_cast<Qt::Orientation>(orientation());
    const int last = m_buttons.size() - 1;
    for (int i = 0; i <= last; ++i) {
        StylizedButtonV2 *button = m_buttons.at(i);
        button->setOrientation(buttonOrientation);
        // Tested before i == 0, which is also true for a lone button. Three buttons become Left,
        // Center and Right; in a column Left is the top one.
        if (last == 0)
            button->setButtonStyle(StylizedButtonV2::Single);
        else if (i == 0)
            button->setButtonStyle(StylizedButtonV2::Left);
        else if (i == last)
            button->setButtonStyle(StylizedButtonV2::Right);
        else
            button->setButtonStyle(StylizedButtonV2::Center);
    }
    // The sum in sizeHint may have changed, so the parent layout has to ask again.
    updateGeometry();
}
