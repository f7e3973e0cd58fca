/*
 * Draws a translucent disc with a small cross and keeps it within the scene. Positions refer to
 * the top left corner, while center() and setCenter() add or take off half the width. Both
 * dragging and setCenter() pass through itemChange(), which may alter the position asked for.
 */
#include "editor/GradientStopItem.h"

#include <QGraphicsScene>
#include <QPainter>

#include <cmath>

GradientStopItem::GradientStopItem()
    : QGraphicsEllipseItem(0, 0, diameter, diameter)
{
    // Without ItemSendsGeometryChanges, itemChange() would not be asked about moves and the limits
    // would not apply.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
    setBrush(QBrush(QColor(150, 150, 150, 100), Qt::SolidPattern));
    setPen(QPen(Qt::white));
    setZValue(10);
}

QPointF GradientStopItem::center() const
{
    const double half = rect().width() * 0.5;
    return pos() + QPointF(half, half);
}

void GradientStopItem::setCenter(const QPointF &center)
{
    const double half = rect().width() * 0.5;
    setPos(center - QPointF(half, half));
}

void GradientStopItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                             QWidget *widget)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QGraphicsEllipseItem::paint(painter, option, widget);
    const QPointF mid = boundingRect().center();
    painter->setPen(Qt::black);
    painter->drawLine(mid - QPointF(2, 0), mid + QPointF(2, 0));
    painter->drawLine(mid - QPointF(0, 2), mid + QPointF(0, 2));
}

QVariant GradientStopItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Outside a scene there is no extent to clamp to, so the position passes unchanged.
    if (change != ItemPositionChange || !scene())
        return QGraphicsEllipseItem::itemChange(change, value);
    const QRect r = scene()->sceneRect().toRect();
    const double half = rect().width() * 0.5;
    // For a scene 60 wide and a half width of 7.5, positions run from -7 to 50, which puts the
    // centre between 0.5 and 57.5.
    const auto clamp = [half](double v, int extent) {
        v = std::round(v);
        if (v < -half)
            return std::trunc(-half);
        if (v >= extent - half - 2)
            return std::trunc(extent - half - 2);
        return v;
    };
    const QPointF wanted = value.toPointF();
    return QPointF(clamp(wanted.x(), r.width()), clamp(wanted.y(), r.height()));
}
