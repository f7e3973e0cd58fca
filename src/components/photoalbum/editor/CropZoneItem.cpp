/*
 * Shows a movable window onto a bright picture and confines it to the scene rectangle. A requested
 * move passes through itemChange, which has constrainedPosition correct it before it takes effect.
 * The size lives in the item's rectangle and the place in its position, and painting uses that
 * position to keep the picture still while the zone moves.
 */
#include "components/photoalbum/editor/CropZoneItem.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

CropZoneItem::CropZoneItem(QGraphicsScene *scene)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges
             | ItemIsSelectable);
    setCursor(Qt::SizeAllCursor);
    if (scene)
        scene->addItem(this);
}

void CropZoneItem::setGeometry(const QRectF &geometry)
{
    // The size must come first, because setPos triggers the position check, which uses the current
    // size. In a scene 100 wide, shrinking a zone from 80 to 20 and placing it at 70 would
    // otherwise end at 20.
    setRect(0, 0, geometry.width(), geometry.height());
    setPos(geometry.x(), geometry.y());
}

QRectF CropZoneItem::geometry() const
{
    return QRectF(pos().x(), pos().y(), rect().width(), rect().height());
}

void CropZoneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF area(0, 0, rect().width(), rect().height());
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF inner(3, 3, area.width() - 6, area.height() - 6);
    // The picture's corner on the scene's origin, where the darkened picture lies.
    painter->setBrushOrigin(-pos());
    if (inner.width() > 0 && inner.height() > 0)
        painter->fillRect(inner, QBrush(m_pixmap));
    painter->setPen(Qt::white);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area);
    painter->restore();
}

QPointF CropZoneItem::constrainedPosition(const QPointF &proposed) const
{
    const QRectF sceneArea = scene() ? scene()->sceneRect() : QRectF();
    const QRectF bounds(std::round(sceneArea.x()), std::round(sceneArea.y()),
                        std::round(sceneArea.width()), std::round(sceneArea.height()));
    const QRectF zone(proposed, rect().size());
    if (bounds.contains(zone))
        return proposed;
    // Back from the right (bottom) edge first, so that a zone larger than the scene ends up on
    // its left (top) edge.
    const auto fit = [](double low, double size, double boundLow, double boundSize) {
        // With a scene from 0 to 100, a zone 30 wide proposed at 90 overshoots by 20 and lands at
        // 70.
        if (low + size > boundLow + boundSize)
            low -= low + size - (boundLow + boundSize);
        return low < boundLow ? boundLow : low;
    };
    return QPointF(fit(proposed.x(), zone.width(), bounds.left(), bounds.width()),
                   fit(proposed.y(), zone.height(), bounds.top(), bounds.height()));
}

QVariant CropZoneItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change != ItemPositionChange || !scene())
        return QGraphicsRectItem::itemChange(change, value);
    const QPointF position = constrainedPosition(value.toPointF());
    // The item has not moved yet, so the target is mapped into its present coordinates before the
    // views scroll.
    ensureVisible(mapRectFromScene(QRectF(position, rect().size())), 50, 50);
    return position;
}
