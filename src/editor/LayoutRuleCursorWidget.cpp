/*
 * Places, drags and removes the handle of one guide. The guide is kept as an unzoomed page
 * coordinate while the widget sits in content pixels, so the methods convert between the two
 * through the ruler's zoom. A drag, on the handle itself or out of the other ruler, ends in
 * moveToPosition, which clamps the value and passes it to setPosition. A drag on the handle and a
 * removal emit modified here; for dragFrom the calling ruler does that.
 */
#include "editor/LayoutRuleCursorWidget.h"

#include "editor/LayoutRuleProxy.h"
#include "editor/LayoutRuleWidget.h"

#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

LayoutRuleCursorWidget::LayoutRuleCursorWidget(LayoutRuleWidget *ruler, QWidget *content)
    : QWidget(content)
    , m_orientation(ruler ? ruler->orientation() : int(Qt::Horizontal))
    , m_ruler(ruler)
{}

QPixmap LayoutRuleCursorWidget::pixmap(Qt::Orientation orientation)
{
    return LayoutRulePictures::cached(
        QStringLiteral(":/ruler/cursor.png"), orientation,
        "static QPixmap LayoutRuleCursorWidget::pixmap(Qt::Orientation)");
}

// Measured on the horizontal picture for both orientations: the vertical one is the same picture
// turned by 90 degrees, so its height is this width. An odd width rounds down, 9 giving 4.
int LayoutRuleCursorWidget::halfWidth()
{
    return pixmap(Qt::Horizontal).width() / 2;
}

Qt::Orientation LayoutRuleCursorWidget::pictureOrientation() const
{
    return m_orientation == Qt::Vertical ? Qt::Vertical : Qt::Horizontal;
}

qreal LayoutRuleCursorWidget::zoom() const
{
    return m_ruler ? m_ruler->zoom() : 1.0;
}

QSize LayoutRuleCursorWidget::sizeHint() const
{
    return pixmap(pictureOrientation()).size();
}

QSize LayoutRuleCursorWidget::minimumSizeHint() const
{
    const QSize picture = pixmap(pictureOrientation()).size();
    return m_orientation == Qt::Horizontal ? QSize(1, picture.height()) : QSize(picture.width(), 1);
}

void LayoutRuleCursorWidget::setPosition(int position)
{
    m_position = position;
    if (m_ruler) {
        // Centres the handle on the guide: with a half width of 4 and zoom 1.5, position 100 puts
        // the edge at 146. Position 0 gives -4, so the handle hangs over the start.
        const int along = int(position * zoom() - halfWidth());
        move(m_orientation == Qt::Vertical ? QPoint(0, along) : QPoint(along, 0));
    }
    setToolTip(QString::number(position));
}

void LayoutRuleCursorWidget::moveToPosition(qreal value)
{
    const int contentLength
        = m_orientation == Qt::Vertical ? parentWidget()->height() : parentWidget()->width();
    // 1200 content pixels at zoom 2 are a page of 600, so 750 is cut to 600 and -5 becomes 0.
    const qreal pageLength = contentLength / zoom();
    setPosition(int(qMin(pageLength, qMax(value, 0.0))));
    showPositionTip();
}

void LayoutRuleCursorWidget::dragFrom(const QPoint &pos, const QPoint &start)
{
    const QGraphicsView *view = m_ruler && m_ruler->proxy() ? m_ruler->proxy()->view() : nullptr;
    if (!view)
        return;
    const bool vertical = m_orientation == Qt::Vertical;
    const int scroll
        = vertical ? view->verticalScrollBar()->value() : view->horizontalScrollBar()->value();
    const int mouse = vertical ? pos.y() : pos.x();
    const int origin = vertical ? start.y() : start.x();
    // Scroll 200, start 30 and mouse 130 at zoom 2 give 150.
    moveToPosition((mouse + scroll - origin) / zoom());
}

void LayoutRuleCursorWidget::showPositionTip()
{
    const QString text = QString::number(m_position);
    const QRect box = QFontMetrics(QToolTip::font()).boundingRect(text).adjusted(-3, -3, 3, 3);
    const QRect handle(mapToGlobal(QPoint(0, 0)), size());
    QRect tip(QPoint(0, 0), box.size());
    if (m_orientation == Qt::Vertical) {
        tip.moveCenter(QPoint(tip.center().x(), handle.center().y()));
        tip.moveLeft(handle.right() + 5);
    } else {
        tip.moveCenter(QPoint(handle.center().x(), tip.center().y()));
        tip.moveBottom(handle.bottom() + 5);
    }
    QToolTip::showText(tip.topLeft(), text, this);
}

void LayoutRuleCursorWidget::removeCursor()
{
    // Hidden first, because cursors() leaves out hidden handles, so a receiver of modified no
    // longer finds this one. Deletion is deferred since the handle's own event handlers end up
    // here.
    hide();
    deleteLater();
    emit modified();
}

void LayoutRuleCursorWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position().toPoint();
    showPositionTip();
}

void LayoutRuleCursorWidget::mouseReleaseEvent(QMouseEvent *)
{
    QToolTip::showText(QPoint(0, 0), QString());
}

void LayoutRuleCursorWidget::mouseDoubleClickEvent(QMouseEvent *)
{
    removeCursor();
}

void LayoutRuleCursorWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Taken in the parent's coordinates, as the handle itself moves under the mouse.
    const QPoint p = mapToParent(event->position().toPoint());
    const int left
        = m_orientation == Qt::Vertical ? p.y() - m_pressPoint.y() : p.x() - m_pressPoint.x();
    // Adding half the width undoes setPosition: an edge at 146 gives 100 again at zoom 1.5.
    moveToPosition((left + halfWidth()) / zoom());
    emit modified();
}

void LayoutRuleCursorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap(pictureOrientation()));
}

void LayoutRuleCursorWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    connect(menu.addAction(tr("Delete cursor")), &QAction::triggered, this,
            &LayoutRuleCursorWidget::removeCursor);
    menu.exec(event->globalPos());
}
