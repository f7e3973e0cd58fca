#pragma once

#include <QGraphicsRectItem>
#include <QPixmap>

// The crop of a photo's thumbnail over the darkened photo: the bright photo shows through inside
// a white frame. The user drags it, it stays inside the scene rectangle and only its owner sets
// its size. Its rectangle always starts at (0, 0); its position is where it lies in the scene.
class CropZoneItem : public QGraphicsRectItem
{
public:
    explicit CropZoneItem(QGraphicsScene *scene);

    // The bright picture; the next geometry change repaints with it.
    void setPixmap(const QPixmap &pixmap) { m_pixmap = pixmap; }
    void setGeometry(const QRectF &geometry);
    QRectF geometry() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The proposed position moved back inside the scene rectangle (rounded to whole pixels); the
    // left and top edges win over the right and bottom ones.
    QPointF constrainedPosition(const QPointF &proposed) const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPixmap m_pixmap;
};
