/*
 * Lets the user drag the crop rectangle: Qt offers a new position to itemChange, which corrects it
 * through constrainedRect, and once the item has moved, itemChange tells the scene's first view to
 * read the crop back. setCropRect takes the same path but raises mSettingRect, which suppresses
 * that report.
 */
#include "components/image/editor/CroppingRectItem.h"

#include "components/image/editor/CroppingImageWidget.h"
#include "core/util/Util.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

CroppingRectItem::CroppingRectItem(QGraphicsScene *scene)
{
    // Without ItemSendsGeometryChanges Qt would not send itemChange the position notices that the
    // limit and the report rest on.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges
             | ItemSendsScenePositionChanges);
    setCursor(Qt::SizeAllCursor);
    if (scene)
        scene->addItem(this);
}

void CroppingRectItem::setCropRect(const QRectF &r)
{
    mSettingRect = true;
    // The size goes first because setPos leads to constrainedRect, which measures with the current
    // rect().
    setRect(0, 0, r.width(), r.height());
    setPos(r.x(), r.y());
    mSettingRect = false;
}

QRectF CroppingRectItem::cropRectInScene() const
{
    return QRectF(pos(), rect().size());
}

QRectF CroppingRectItem::constrainedRect(QPointF &p) const
{
    const QRectF candidate(p, rect().size());
    const QRectF area = scene() ? scene()->sceneRect() : QRectF();
    // A 400 x 300 scene at 0, 0 gives bounds of 397 x 297 from the same corner.
    const QRectF bounds(std::round(area.x()), std::round(area.y()), std::round(area.width() - 3),
                        std::round(area.height() - 3));
    if (!bounds.contains(candidate)) {
        QPointF shift;
        Util::keepInside(bounds, candidate, shift);
        p += shift;
    }
    return QRectF(p, rect().size());
}

void CroppingRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF local = rect();
    if (local.width() <= 0 || local.height() <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // A rim of 3 pixels inside the outline stays dark; a rectangle no more than 6 pixels wide or
    // high has no bright part.
    const QRectF inner = local.adjusted(3, 3, -3, -3);
    // The brush lines the undarkened picture up with the darkened one below.
    painter->setBrushOrigin(-pos());
    if (inner.width() > 0 && inner.height() > 0)
        painter->fillRect(inner, QBrush(mPixmap));
    painter->setPen(Qt::white);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(local);
    painter->restore();
}

QVariant CroppingRectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (!scene() || (change != ItemPositionChange && change != ItemPositionHasChanged))
        return QGraphicsRectItem::itemChange(change, value);
    if (change == ItemPositionChange) {
        QPointF p = value.toPointF();
        // Only the corrected p is used here; the value returned is the position Qt then gives the
        // item.
        constrainedRect(p);
        return p;
    }
    // The user's move is read back once the rectangle stands at its corrected place, so that
    // what is stored is where the rectangle is.
    const QList<QGraphicsView *> views = scene()->views();
    if (!mSettingRect && !views.isEmpty()) {
        if (auto *view = qobject_cast<CroppingImageWidget *>(views.first()))
            view->updateCroppingFromItem();
    }
    return QGraphicsRectItem::itemChange(change, value);
}
