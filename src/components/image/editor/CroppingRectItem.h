#pragma once

#include <QGraphicsRectItem>
#include <QPixmap>

// The movable crop rectangle of the crop view: shows the undarkened picture inside itself and
// keeps itself within the picture. Its local rectangle starts at 0, 0; its position is the
// crop's top left corner.
class CroppingRectItem : public QGraphicsRectItem
{
public:
    explicit CroppingRectItem(QGraphicsScene *scene);

    void setPixmap(const QPixmap &pixmap) { mPixmap = pixmap; }
    // Places the rectangle at r (scene coordinates) without reporting it as a user's move.
    void setCropRect(const QRectF &r);
    QRectF cropRectInScene() const;
    // The rectangle at the proposed position, the position moved so that it lies within the
    // picture less 3 pixels at the right and bottom.
    QRectF constrainedRect(QPointF &p) const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    QPixmap mPixmap;
    bool mSettingRect = false;
};
