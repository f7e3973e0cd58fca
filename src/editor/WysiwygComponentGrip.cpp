/*
 * Turns the dragging of one handle into a resize or rotation of its component. The press records
 * the component's polygon, position and geometry; later moves arrive through itemChange, which may
 * clamp the position and, once it is set, measures it against that press state and hands a new
 * geometry to the scene. The release applies the kept ratio, places the grips around the result
 * and only then clears the drag flags.
 */
#include "editor/WysiwygComponentGrip.h"

#include "core/language/LanguageManager.h"
#include "core/util/Util.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "widgets/GUI_PaintUtils.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

// For each grip: the corner of the press polygon that stays in place while it resizes, and the
// corner that ends the held edge with it.
constexpr int anchorCorner[8] = {2, 2, 3, 3, 0, 0, 1, 1};
// Even indexes are corner grips, odd ones side grips. Grip 4 holds corner 0 and measures along the
// edge to corner 1; grip 3 holds corner 3 with the edge to corner 0, and its distance from that
// edge is the new width.
constexpr int edgeCorner[8] = {3, 3, 2, 0, 1, 1, 0, 2};

bool isSideGrip(int index)
{
    return index % 2 == 1;
}

bool changesHeight(int index)
{
    return index == 1 || index == 5;
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

WysiwygComponentGrip::WysiwygComponentGrip(QGraphicsScene *scene, WysiwygComponent *component,
                                           int index)
    : QGraphicsRectItem(0, 0, 8, 8)
    , m_component(component)
    , m_index(index)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
    if (scene)
        scene->addItem(this);
}

WysiwygScene *WysiwygComponentGrip::getScene() const
{
    return qobject_cast<WysiwygScene *>(scene());
}

void WysiwygComponentGrip::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const WysiwygScene *s = getScene();
    if ((s && s->thumbnailLayerId() != -1) || m_pressed)
        return;
    const QSize size = m_component->geometry().size();
    // A side no longer than the 8 pixel grip gets no middle grip: at width 8 grips 1 and 5 are
    // left out, at height 8 grips 3 and 7.
    if (changesHeight(m_index) && size.width() <= 8)
        return;
    if ((m_index == 3 || m_index == 7) && size.height() <= 8)
        return;

    const double inset = size.width() > 16 && size.height() > 16 ? 0 : 1;
    const QRectF handle = rect().adjusted(inset, inset, -inset, -inset);

    painter->setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient gradient(handle.topLeft(), handle.bottomLeft());
    gradient.setColorAt(0, withAlpha(QColor(0xc1, 0xfc, 0xfe).lighter(130), 0.8));
    gradient.setColorAt(1, withAlpha(QColor(0x05, 0x5f, 0xc0), 0.8));
    painter->setBrush(gradient);
    painter->setPen(QColor(40, 40, 40, 150));
    GUI_PaintUtils::drawRoundedRect(painter, handle.toRect(), 2);

    if (m_rotationMode || m_rotationDrag) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QColor(0, 0, 255, 150));
        painter->drawRoundedRect(handle.adjusted(2, 2, -2, -2), 25, 25, Qt::RelativeSize);
    }
    painter->setPen(QColor(50, 50, 50, 240));
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void WysiwygComponentGrip::updateCursor()
{
    const WysiwygScene *s = getScene();
    if (!s)
        return;
    QPixmap picture = m_rotationMode ? s->rotationCursor(m_index) : s->resizeCursor(m_index);
    if (picture.isNull()) {
        // Without the cursor pictures the grip shows the view's own cursor.
        unsetCursor();
        return;
    }
    const int rot = m_component->geometry().rot();
    if (rot != 0)
        picture = picture.transformed(QTransform().rotate(rot), Qt::SmoothTransformation);
    setCursor(QCursor(picture));
}

void WysiwygComponentGrip::place(const QPointF &position, double z)
{
    // setPos calls itemChange at once. If the grip is placed in the middle of its own drag, this
    // flag makes isDragged false; otherwise the placement would count as another drag step and
    // change the geometry again.
    m_placing = true;
    updateCursor();
    setPos(position);
    setZValue(z);
    show();
    m_placing = false;
}

void WysiwygComponentGrip::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_component->isActive()) {
        event->ignore();
        return;
    }
    QGraphicsRectItem::mousePressEvent(event);
    m_pressed = true;

    m_pressPolygon = m_component->polygon();
    m_pressPosition = m_component->pos();
    m_pressPoint = event->scenePos();
    m_pressGeometry = m_component->geometry();
    m_pressRotation = m_pressGeometry.rot();
    m_pressCentre
        = (m_pressPolygon.value(0) + m_pressPolygon.value(2)) / 2 + QPointF(m_pressGeometry.pos());

    // Decided once, at the press: letting go of the modifier later does not turn a rotation into a
    // resize.
    const WysiwygScene *s = getScene();
    m_rotationDrag = s && s->isControlHeld() && m_component->module()->canRotate();

    const QList<QGraphicsItem *> others = m_component->gripsAndButtons();
    for (QGraphicsItem *item : others) {
        // Hiding the mouse grabber would make Qt release the grab and end the drag, so this grip
        // stays visible and paint draws nothing while it is pressed.
        if (item != this)
            item->hide();
    }
}

void WysiwygComponentGrip::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool active = m_component->isActive();
    if (active) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        m_component->applyKeepRatio(m_index);
        m_component->updateGrips();
    } else {
        event->ignore();
    }
    // The drag ends here also when the component left reach meanwhile (its layer was locked or
    // hidden), so that the grip is not left pressed.
    m_pressed = false;
    m_rotationDrag = false;
    m_component->setResizing(false);
    m_component->setRotating(false);
    if (active) {
        m_component->module()->updateLiveStyle();
        m_component->refresh();
    }
}

bool WysiwygComponentGrip::isDragged() const
{
    const WysiwygScene *s = getScene();
    return m_pressed && !m_placing && s && s->mouseGrabberItem() == this;
}

QVariant WysiwygComponentGrip::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemPositionChange) {
        // A rotation chosen at the press needs only the direction from the centre, so the grip may
        // leave the work area; otherwise a drag is held inside it.
        if (m_rotationDrag || !isDragged())
            return value;
        const QRectF area = getScene()->visibleWorkArea();
        QPointF p = value.toPointF();
        p.setX(qMax(area.left(), qMin(p.x(), area.right())));
        p.setY(qMax(area.top(), qMin(p.y(), area.bottom())));
        ensureVisible(QRectF(), 2, 2);
        return p;
    }
    if (change == ItemPositionHasChanged) {
        if (isDragged())
            applyDrag(value.toPointF());
        return value;
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void WysiwygComponentGrip::applyDrag(const QPointF &position)
{
    if (m_rotationMode || m_rotationDrag)
        applyRotation(position);
    else
        applyResize(position);
}

void WysiwygComponentGrip::applyRotation(const QPointF &position)
{
    m_component->setRotating(true);
    const QLineF fromPress(m_pressCentre, m_pressPoint);
    const QLineF toPosition(m_pressCentre, position);
    // angleTo gives 0 to 360 degrees anticlockwise; the shorter way round is taken, and the cross
    // product gives the sign, positive for clockwise because y grows downwards. From a press right
    // of the centre to a point straight below it, angleTo gives 270, the minimum is 90 and the
    // turn is +90.
    const double anticlockwise = fromPress.angleTo(toPosition);
    double angle = qMin(anticlockwise, 360 - anticlockwise);
    const double cross
        = (m_pressPoint.x() - m_pressCentre.x()) * (position.y() - m_pressCentre.y())
          - (m_pressPoint.y() - m_pressCentre.y()) * (position.x() - m_pressCentre.x());
    if (cross < 0)
        angle = -angle;
    const int turned = int(m_pressRotation + angle);
    // Adding 360 keeps the shown angle from going negative: a press rotation of 10 turned by -30
    // gives -20, shown as 340; 350 turned by 20 gives 370, shown as 10.
    const int rotation = (turned + 360) % 360;

    m_component->refresh();
    // Each step starts from the press geometry, so the truncation to whole degrees does not add up
    // over a long drag.
    WysiwygComponentGeometricData geometry = m_pressGeometry;
    geometry.rotated(turned);
    WysiwygScene *s = getScene();
    s->pushGeometryChange({m_component}, QStringLiteral("rotation"), {geometry}, false);
    s->showToolTip(LanguageManager::translate("WysiwygComponentGrip", "%1 °").arg(rotation));
}

void WysiwygComponentGrip::applyResize(const QPointF &position)
{
    m_component->setResizing(true);
    const int a = anchorCorner[m_index];
    // The grip has no parent item, so its position is in scene coordinates; subtracting the
    // component's press position brings it into those of the press polygon.
    const QPointF l = position - m_pressPosition;
    const QPointF anchor = m_pressPolygon.value(a);
    const QPointF edge = m_pressPolygon.value(edgeCorner[m_index]);
    // The sign tells on which side of the held edge the handle lies. Grip 4 with anchor (0,0),
    // edge corner (100,0) and handle (120,50) gives -5000, which is inside. For grips 2 and 6 the
    // edge runs the opposite way round, so there a positive value is inside.
    const double side = (anchor.y() - edge.y()) * (anchor.x() - l.x())
                        - (anchor.x() - edge.x()) * (anchor.y() - l.y());

    WysiwygComponentGeometricData geometry = m_component->geometry();
    QSize size = geometry.size();
    const QSize projection = WysiwygComponent::projectOnEdge(anchor, edge, l);
    if (isSideGrip(m_index)) {
        // Past the held edge the component would flip: it stops at its smallest size instead.
        const int distance = side > 0 ? 0 : projection.height();
        if (changesHeight(m_index))
            size.setHeight(distance);
        else
            size.setWidth(distance);
    } else {
        size = projection;
        const bool crossed = (m_index == 0 || m_index == 4) ? side > 0 : side < 0;
        if (crossed)
            size.setHeight(0);
    }

    WysiwygScene *s = getScene();
    if (s->isGridEnabled()) {
        const int step = s->gridStep();
        const int sensibility = s->gridSensibility();
        size = QSize(int(WysiwygComponent::snapToGrid(size.width(), step, sensibility)),
                     int(WysiwygComponent::snapToGrid(size.height(), step, sensibility)));
    }
    // The limits come after the grid so that they have the last word: with step 20 and sensibility
    // 5 a width of 98 snaps to 100, and a maximum of 95 then cuts it to 95. The minimum also lifts
    // the zero or negative sizes left by a crossed edge.
    size = size.expandedTo(m_component->minimumSize());
    const QSize maximum = m_component->maximumSize();
    if (maximum.width() != -1)
        size.setWidth(qMin(size.width(), maximum.width()));
    if (maximum.height() != -1)
        size.setHeight(qMin(size.height(), maximum.height()));

    QTransform transform;
    const QPolygonF polygon
        = WysiwygComponent::rotatedPolygon(transform, QSizeF(size), geometry.rot());
    // A new size moves the held corner within the item, so the position shifts back by the same
    // amount. If that corner goes from (100,50) to (80,40), a press position of (10,10) becomes
    // (30,20) and the corner stays at (110,60) in the scene.
    const QPointF topLeft = m_pressPosition - (polygon.value(a) - anchor);
    geometry.setPos(QPoint(Util::roundHalfUp(topLeft.x()), Util::roundHalfUp(topLeft.y())));
    geometry.setSize(size);
    s->pushResize(m_component, geometry, false);
    s->showToolTip(LanguageManager::translate("WysiwygScene", "w : %1 px  h : %2 px")
                       .arg(size.width())
                       .arg(size.height()));
}
