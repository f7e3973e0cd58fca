/*
 * Replaces the look and mouse handling of a horizontal header with a titled bar that carries
 * action buttons. paintSection() draws the tiled background, the title and the buttons in section
 * 0, while buttonAt() maps a point back to an action for the mouse handlers. Both walk m_buttons
 * from the right edge, so index 0 is the rightmost button.
 */
#include "resources/StylizedHeaderView.h"

#include "editor/DockWidgetTitleBar.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

StylizedHeaderView::StylizedHeaderView(const QString &title, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_title(title)
    , m_background(DockWidgetTitleBar::makeBackgroundPixmap(23))
{
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    setFont(bold);
    setMouseTracking(true);
}

void StylizedHeaderView::setTitle(const QString &title)
{
    m_title = title;
    // Painting happens on the viewport, so that is the widget to refresh.
    viewport()->update();
}

void StylizedHeaderView::addButton(QAction *action, const QString &iconPath)
{
    // Earlier buttons move one place left. Only the pointer is stored, so the action has to
    // outlive the header.
    m_buttons.prepend(action);
    if (!iconPath.isEmpty()) {
        action->setIcon(QIcon(QPixmap(iconPath)));
        action->setIconVisibleInMenu(false);
    }
}

QSize StylizedHeaderView::sizeHint() const
{
    if (orientation() != Qt::Horizontal)
        return QHeaderView::sizeHint();
    // The height follows the background pixmap, so one tile fills it; -1 leaves the width open.
    return QSize(-1, m_background.height());
}

void StylizedHeaderView::paintSectionBackground(QPainter *painter, const QRect &rect,
                                                int logicalIndex, int buttonIndex, int) const
{
    // Serves two callers: a section passes its index and gets the tiles, a button passes -1 for
    // the section and gets only a separator at its left.
    if (logicalIndex >= 0)
        painter->drawTiledPixmap(rect, m_background, QPoint(0, 0));
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    if (buttonIndex >= 0)
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
}

void StylizedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    paintSectionBackground(painter, rect, logicalIndex, -1, -1);
    if (logicalIndex != 0)
        return;
    // Set after the background call, which leaves a black pen behind.
    painter->setPen(Qt::white);
    painter->drawText(rect.translated(6, 0), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    const int height = rect.height();
    // An even height is rounded up to an odd width. With height 23 in a section 200 wide starting
    // at 0, the buttons start at 177, 154 and so on.
    const int width = height % 2 == 1 ? height : height + 1;
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QRect button(rect.left() + rect.width() - width - i * width, rect.top(), width,
                           height);
        paintSectionBackground(painter, button, -1, i, int(m_buttons.size()));
        const QIcon icon = m_buttons.at(i)->icon();
        if (!icon.isNull())
            icon.paint(painter, button.adjusted(1, 1, 0, 0), Qt::AlignCenter, QIcon::Normal,
                       QIcon::Off);
    }
}

QAction *StylizedHeaderView::buttonAt(const QPoint &position) const
{
    const int side = height();
    for (int i = 0; i < m_buttons.size(); ++i) {
        const QRect square(width() - side - i * (side - 1), 0, side, side);
        if (square.contains(position))
            return m_buttons.at(i);
    }
    return nullptr;
}

void StylizedHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases outside the buttons do nothing: no section click, no sorting.
    if (QAction *action = buttonAt(event->position().toPoint()))
        action->activate(QAction::Trigger);
}

void StylizedHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    if (QAction *action = buttonAt(event->position().toPoint())) {
        // The header has a single tooltip, so it is switched as the pointer moves: the action's
        // over a button, the title elsewhere. Over a button the base class does not see the move.
        setToolTip(action->toolTip());
        return;
    }
    setToolTip(m_title);
    QHeaderView::mouseMoveEvent(event);
}
