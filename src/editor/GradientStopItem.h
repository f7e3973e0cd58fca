#pragma once

#include "widgets/TlvxColor.h"

#include <QGraphicsEllipseItem>

// A round handle marking one end point of a gradient in the gradient editor; it carries the
// colour of its end. Moves are kept to whole pixels with the centre inside the scene.
class GradientStopItem : public QGraphicsEllipseItem
{
public:
    GradientStopItem();

    static constexpr double diameter = 15.0;

    TlvxColor color() const { return m_color; }
    void setColor(const TlvxColor &color) { m_color = color; }
    QPointF center() const;
    void setCenter(const QPointF &center);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    TlvxColor m_color;
};
