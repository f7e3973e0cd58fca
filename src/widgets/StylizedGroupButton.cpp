/*
 * Lays out buttons without gaps in a box layout and tells each one its place in the row. The
 * layout holds the geometry and, through its direction, the orientation, while m_buttons holds the
 * order from which the segment flags are worked out. Adding, removing or turning ends in
 * updateButtons(), which passes the state on to the buttons and sets the row's minimum size.
 */
#include "widgets/StylizedGroupButton.h"

#include "widgets/StylizedButton.h"

#include <QHBoxLayout>

StylizedGroupButton::StylizedGroupButton(QWidget *parent, int orientation)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    setTrailingStretch(true);
    setOrientation(orientation);
}

StylizedGroupButton::~StylizedGroupButton()
{
    // The buttons die after the row's layout: they must not call back into a row half gone.
    for (StylizedButton *button : std::as_const(m_buttons))
        disconnect(button, &QObject::destroyed, this, &StylizedGroupButton::removeButton);
}

// A QHBoxLayout is a QBoxLayout whose direction can change, so turning the row needs no new
// layout. The Maximum policy keeps the row from growing thicker than its size hint.
void StylizedGroupButton::setOrientation(int orientation)
{
    if (orientation == Qt::Horizontal) {
        m_layout->setDirection(QBoxLayout::LeftToRight);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    } else if (orientation == Qt::Vertical) {
        m_layout->setDirection(QBoxLayout::TopToBottom);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    }
    updateButtons();
}

int StylizedGroupButton::orientation() const
{
    const QBoxLayout::Direction direction = m_layout->direction();
    return direction == QBoxLayout::TopToBottom || direction == QBoxLayout::BottomToTop
               ? Qt::Vertical
               : Qt::Horizontal;
}

// The stretch is kept as the last layout item: addButton() inserts in front of it, and switching
// it off takes whatever item is last.
void StylizedGroupButton::setTrailingStretch(bool on)
{
    if (on == m_trailingStretch)
        return;
    m_trailingStretch = on;
    if (on)
        m_layout->addStretch(0);
    else
        delete m_layout->takeAt(m_layout->count() - 1);
}

void StylizedGroupButton::addButton(StylizedButton *button)
{
    if (!button || m_buttons.contains(button))
        return;
    if (m_trailingStretch)
        m_layout->insertWidget(m_layout->count() - 1, button);
    else
        m_layout->addWidget(button);
    m_buttons.append(button);
    connect(button, &QObject::destroyed, this, &StylizedGroupButton::removeButton);
    updateButtons();
}

void StylizedGroupButton::removeButton(QObject *object)
{
    // The object may be in destruction: only its address is compared.
    for (int i = 0; i < m_layout->count(); ++i) {
        if (static_cast<QObject *>(m_layout->itemAt(i)->widget()) == object) {
            // Deleting the layout item leaves the widget itself alone.
            delete m_layout->takeAt(i);
            break;
        }
    }
    m_buttons.removeIf(
        [object](StylizedButton *button) { return static_cast<QObject *>(button) == object; });
    updateButtons();
}

void StylizedGroupButton::updateButtons()
{
    const auto buttonOrientation = static_cast<Qt::Orientation>(orientation());
    const int count = m_buttons.size();
    for (int i = 0; i < count; ++i) {
        StylizedButton *button = m_buttons.at(i);
        // Three buttons get first, none and last; a single button gets both flags.
        int flags = 0;
        if (i == 0)
            flags |= StylizedButton::FirstSegment;
        if (i == count - 1)
            flags |= StylizedButton::LastSegment;
        button->setOrientation(buttonOrientation);
        button->setSegmentFlags(flags);
        button->updateGeometry();
        button->reloadSkin();
    }
    setMinimumSize(1, 1);
    updateGeometry();
    // The size hint comes from the layout, so the row cannot be squeezed below what its buttons
    // ask for.
    setMinimumSize(sizeHint());
}

QSize StylizedGroupButton::minimumSizeHint() const
{
    return sizeHint();
}
