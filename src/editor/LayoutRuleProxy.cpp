/*
 * Keeps the zoom, the page size and the visibility that the two rulers share, and passes each
 * change on to them. setRules has to come first, since the other methods skip a ruler or view that
 * is not set. Rulers read the zoom back from here while they lay themselves out, and a modified
 * signal from either one is forwarded and repaints the view, where drawGuides draws the lines.
 */
#include "editor/LayoutRuleProxy.h"

#include "editor/LayoutRuleContentWidget.h"
#include "editor/LayoutRuleCursorWidget.h"
#include "editor/LayoutRuleWidget.h"
#include "project/LayoutRuleSettings.h"

#include <QGraphicsView>
#include <QPainter>
#include <QScrollBar>

LayoutRuleProxy::LayoutRuleProxy(QObject *parent)
    : QObject(parent)
{}

void LayoutRuleProxy::setRules(LayoutRuleWidget *horizontal, LayoutRuleWidget *vertical,
                               QGraphicsView *view, QWidget *corner)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    m_view = view;
    m_corner = corner;
    if (m_corner)
        m_corner->hide();
    for (LayoutRuleWidget *ruler : {horizontal, vertical}) {
        if (!ruler)
            continue;
        // Also hides the ruler, which matches m_visible being false until setRuleVisibility is
        // called.
        ruler->setProxy(this, ruler == horizontal ? Qt::Horizontal : Qt::Vertical);
        connect(ruler, &LayoutRuleWidget::modified, this, &LayoutRuleProxy::modified);
    }
    // The guide lines are drawn over the page: a dragged guide follows the mouse.
    connect(this, &LayoutRuleProxy::modified, this, &LayoutRuleProxy::repaintGuides,
            Qt::UniqueConnection);
}

void LayoutRuleProxy::repaintGuides()
{
    if (m_view)
        m_view->viewport()->update();
}

LayoutRuleWidget *LayoutRuleProxy::rule(int orientation) const
{
    return orientation == Qt::Horizontal ? m_horizontal : m_vertical;
}

int LayoutRuleProxy::pageLength(int orientation) const
{
    return orientation == Qt::Horizontal ? m_pageSize.width() : m_pageSize.height();
}

void LayoutRuleProxy::setRuleVisibility(bool b)
{
    m_visible = b;
    repaintGuides();
    if (m_corner)
        m_corner->setVisible(b);
    if (m_horizontal)
        m_horizontal->setVisible(b);
    if (m_vertical)
        m_vertical->setVisible(b);
}

void LayoutRuleProxy::horzScrollChanged(int val)
{
    if (m_horizontal)
        m_horizontal->contentWidget()->move(-val, 0);
}

void LayoutRuleProxy::vertScrollChanged(int val)
{
    if (m_vertical)
        m_vertical->contentWidget()->move(0, -val);
}

// The zoom is stored first because setRuleLength reads it back through the ruler. The separate
// updateOrigin call matters while no page size is known, when setPageSize returns before its own.
void LayoutRuleProxy::zoomChanged(qreal zoom)
{
    m_zoom = zoom;
    updateOrigin();
    setPageSize(m_pageSize);
}

// Asks the view for the origin instead of using the scroll value, since a page narrower than the
// viewport may be shown away from the left edge.
void LayoutRuleProxy::updateOrigin()
{
    if (m_horizontal && m_view)
        m_horizontal->contentWidget()->move(m_view->mapFromScene(QPointF(0, 0)).x(), 0);
}

void LayoutRuleProxy::setPageSize(const QSize &size)
{
    // Both sides are taken or neither: with 800 x 1100 known, a size of -1 x 500 changes nothing.
    if (size.width() >= 0 && size.height() >= 0)
        m_pageSize = size;
    if (m_pageSize.width() < 0 || m_pageSize.height() < 0)
        return;
    if (m_horizontal)
        m_horizontal->setRuleLength(m_pageSize.width());
    if (m_vertical)
        m_vertical->setRuleLength(m_pageSize.height());
    updateOrigin();
}

void LayoutRuleProxy::readSettings(const LayoutRuleSettings &settings)
{
    if (m_horizontal)
        m_horizontal->setCursorPositions(settings.horz);
    if (m_vertical)
        m_vertical->setCursorPositions(settings.vert);
}

void LayoutRuleProxy::writeSettings(LayoutRuleSettings &settings) const
{
    // The axis of a ruler that is not set is left as the caller passed it.
    if (m_horizontal)
        m_horizontal->cursorPositions(settings.horz);
    if (m_vertical)
        m_vertical->cursorPositions(settings.vert);
}

void LayoutRuleProxy::drawGuides(QPainter *painter, const QPoint &offset) const
{
    if (!m_visible || !m_view)
        return;
    // The viewport's corners are turned into scene coordinates, so the lines span just the shown
    // part; drawGuideLines adds one unit at each end to cover the rounding.
    const QRect viewport = m_view->viewport()->rect();
    const QPointF topLeft = m_view->mapToScene(viewport.topLeft());
    const QPointF bottomRight = m_view->mapToScene(viewport.bottomRight());
    const QRect visible(QPoint(qRound(topLeft.x()), qRound(topLeft.y())),
                        QPoint(qRound(bottomRight.x()), qRound(bottomRight.y())));
    painter->save();
    // A guide is one crisp line of its colour at every zoom.
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor(QStringLiteral("#00ffff"))};
    pen.setCosmetic(true);
    painter->setPen(pen);
    if (m_horizontal)
        m_horizontal->drawGuideLines(painter, offset, visible);
    if (m_vertical)
        m_vertical->drawGuideLines(painter, offset, visible);
    painter->restore();
}

LayoutRuleCursorWidget *LayoutRuleProxy::createCursorFromDrag(int fromOrientation)
{
    const int target = fromOrientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    LayoutRuleWidget *ruler = rule(target);
    if (!ruler || !m_view)
        return nullptr;
    const QScrollBar *bar
        = target == Qt::Horizontal ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
    // Scroll 204, half width 4 and zoom 2 give position 100. Nothing is emitted here; the ruler
    // dragged from emits modified.
    return ruler->addCursor(int((bar->value() - LayoutRuleCursorWidget::halfWidth()) / m_zoom));
}
