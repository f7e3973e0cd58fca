#pragma once

#include <QGraphicsRectItem>
#include <QPointF>
#include <QPolygonF>

#include "project/WysiwygComponentGeometricData.h"

class WysiwygComponent;
class WysiwygScene;

// One of the eight handles shown around a component selected alone: the four corners (even
// indices, clockwise from the top-left) and the middles of the four sides (odd indices, the top
// first). Dragging it resizes the component with the opposite corner or side held in place; in
// rotation mode dragging turns the component about its centre. Every step is pushed to the scene
// at once, which merges the steps of one drag into one undo step.
class WysiwygComponentGrip : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 2 };

    WysiwygComponentGrip(QGraphicsScene *scene, WysiwygComponent *component, int index);

    int type() const override { return Type; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    WysiwygComponent *component() const { return m_component; }
    int index() const { return m_index; }
    bool isPressed() const { return m_pressed; }
    bool isRotationMode() const { return m_rotationMode; }
    void setRotationMode(bool on) { m_rotationMode = on; }

    // Takes the scene's resize or rotation picture for the index, turned with the component.
    void updateCursor();
    // Resizes or turns the component for the grip's new position.
    void applyDrag(const QPointF &position);
    // Puts the grip at its place beside the handle point; never taken for a drag.
    void place(const QPointF &position, double z);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    WysiwygScene *getScene() const;
    bool isDragged() const;
    void applyRotation(const QPointF &position);
    void applyResize(const QPointF &position);

    WysiwygComponent *m_component;
    int m_index;
    QPointF m_pressPoint;
    QPolygonF m_pressPolygon;
    QPointF m_pressPosition;
    bool m_pressed = false;
    bool m_rotationDrag = false;
    bool m_rotationMode = false;
    int m_pressRotation = 0;
    QPointF m_pressCentre;
    // The component's geometry at the press: every rotation step turns it, so that rounding the
    // position at each step never moves the centre.
    WysiwygComponentGeometricData m_pressGeometry;
    bool m_placing = false;
};
