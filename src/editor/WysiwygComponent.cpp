/*
 * Keeps one component of the page: its geometry, painting, selection, dragging, snapping and
 * grips. The geometry is held both in m_geometry and in the module's data; setGeometry writes
 * both, while a drag writes m_geometry alone. A press records the starting positions, each move
 * passes through itemChange and snapPosition, which carries the rest of the selection along, and
 * the release brings the grips back. The item itself is not rotated: its position is the top left
 * of the rotated outline's bounding box, and the rotation lives in m_polygon and m_shapeTransform.
 */
#include "editor/WysiwygComponent.h"

#include "core/language/LanguageManager.h"
#include "core/util/Util.h"
#include "editor/LayerCompFactory.h"
#include "editor/ListLayerWidget.h"
#include "editor/WysiwygComponentGrip.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "project/ApplicationSettings.h"
#include "project/WysiwygDataGeneric.h"
#include "widgets/GUI_PaintUtils.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

const QColor frameColor(255, 85, 0, 255);

// A drag moves nothing until the pointer has gone this far (whole pixels) from the press.
const int dragThresholdPixels = 8;

// Half-way values go up.
double nearest(double value)
{
    // So -2.5 becomes -2, where std::round would give -3.
    return std::floor(value + 0.5);
}

// The item the mouse drags itself: a component or a child of one, never a grip, whose drag
// resizes or turns its component instead of moving it.
QGraphicsItem *movedItem(const QGraphicsScene *scene)
{
    QGraphicsItem *grabber = scene->mouseGrabberItem();
    return grabber && grabber->parentItem() ? grabber->parentItem() : grabber;
}

} // namespace

WysiwygComponent::WysiwygComponent(QGraphicsScene *scene)
{
    if (scene)
        scene->addItem(this);
}

WysiwygComponent::~WysiwygComponent()
{
    // The component owns the module it was given in attachModule.
    delete m_module;
}

QRectF WysiwygComponent::boundingRect() const
{
    const QRectF b = shapeBoundingRect();
    const double h = b.height();
    const double below = 60 - h > 10 ? std::trunc(60 - h) : 10;
    // The area reaches 10 above the outline, and below it a third of the height plus at least 10
    // more. A height of 30 gives 30 + 10 + 9.9 + 30 = 79.9; a height of 100 gives 100 + 10 + 33 +
    // 10 = 153.
    return QRectF(b.x() - 10, b.y() - 10, b.width() + 50, h + 10 + 0.33 * h + below);
}

QPainterPath WysiwygComponent::shape() const
{
    QPainterPath path;
    path.addPolygon(m_polygon);
    return path;
}

void WysiwygComponent::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    updateCursor();
    paintComponent(painter, false);
}

void WysiwygComponent::attachModule(WysiwygModuleGeneric *module, bool pageElement, bool refresh)
{
    m_module = module;
    m_module->setComponent(this);
    m_minimumSize = QSize(1, 1);
    m_maximumSize = QSize(-1, -1);
    m_pageElement = pageElement;
    m_dragThreshold = true;
    m_resizing = false;
    m_rotating = false;
    if (pageElement) {
        setAcceptHoverEvents(true);
        setAcceptDrops(true);
        // ItemSendsGeometryChanges makes Qt report position changes to itemChange, on which
        // snapping and group moves depend. ItemIsMovable is left out here: prepareMove gives it to
        // the pressed component and the release takes it away.
        setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
        m_itemButtons = m_module->itemButtons();
        // The buttons are scene items of their own; they stay hidden until updateGrips places them
        // beside a component that is selected alone.
        for (QGraphicsItem *button : std::as_const(m_itemButtons)) {
            button->hide();
            if (scene() && !button->scene())
                scene()->addItem(button);
        }
    }
    m_module->refreshContent(refresh);
    if (WysiwygDataGeneric *data = getData())
        setGeometry(data->geometry());
    updateCursor();
}

WysiwygDataGeneric *WysiwygComponent::getData() const
{
    return m_module ? m_module->getData() : nullptr;
}

WysiwygScene *WysiwygComponent::getScene() const
{
    // Null when the component is in no scene, or in one that is not a WysiwygScene.
    return qobject_cast<WysiwygScene *>(scene());
}

QString WysiwygComponent::getComponentId() const
{
    return data(0).toString();
}

void WysiwygComponent::setComponentId(const QString &id)
{
    setData(0, id);
}

// True means that the layer keeps the component from being worked on. While a layer is isolated,
// only membership of it counts: with layer 3 isolated, a component of layer 2 gives true, and one
// of layer 3 gives false even if that layer is locked.
bool WysiwygComponent::checkLayerState() const
{
    const WysiwygScene *s = getScene();
    if (!s)
        return false;
    if (s->isolatedLayerId() != -1)
        return m_geometry.layer() != s->isolatedLayerId();
    // Without the page's layer model no layer is locked or hidden.
    const LayerCompFactory *factory = s->layerFactory();
    return factory
           && (factory->isLayerLocked(m_geometry.layer())
               || factory->isLayerHidden(m_geometry.layer()));
}

// The mouse, hover, drop and grip-placing methods ask this first. A template element is never
// active, whatever the state of its layer.
bool WysiwygComponent::isActive() const
{
    const WysiwygScene *s = getScene();
    if (s && s->isolatedLayerId() != -1 && m_geometry.layer() != s->isolatedLayerId())
        return false;
    if (isTemplateElement())
        return false;
    return !checkLayerState();
}

bool WysiwygComponent::isLayerVisible() const
{
    // Template elements are shown; otherwise a hidden layer hides its components. Without the
    // page's layer model no layer is hidden.
    if (isTemplateElement())
        return true;
    const WysiwygScene *s = getScene();
    const LayerCompFactory *factory = s ? s->layerFactory() : nullptr;
    return !factory || !factory->isLayerHidden(m_geometry.layer());
}

void WysiwygComponent::setGeometry(const WysiwygComponentGeometricData &geometry)
{
    // Has to come before the polygon changes, because boundingRect is derived from it and the
    // scene's index would otherwise keep the old area.
    prepareGeometryChange();
    WysiwygDataGeneric *data = getData();
    const WysiwygComponentGeometricData old = data ? data->geometry() : m_geometry;
    m_geometry = geometry;
    if (data)
        data->geometry() = geometry;

    // While this is set, itemChange lets the position through untouched. Without it, a geometry
    // applied during a drag of this component would be snapped again and would shift the rest of
    // the selection.
    m_applyingGeometry = true;
    setPos(geometry.pos());
    updateShape();
    updateZValue();
    m_applyingGeometry = false;

    // The old geometry is given the new position before the comparison, so a plain move does not
    // count as a property change.
    WysiwygComponentGeometricData movedOld = old;
    movedOld.setPos(geometry.pos());
    if (m_module) {
        if (!(movedOld == geometry))
            m_module->onPropertyChanged(QString());
        // While m_resizing is set, a size change sends the module a "resizing" notice in place of
        // a live style update.
        if (old.size() != geometry.size()) {
            if (m_resizing)
                m_module->onPropertyChanged(QStringLiteral("resizing"));
            else
                m_module->updateLiveStyle();
        }
    }
    update();
}

void WysiwygComponent::restoreFromDump(const QString &dump)
{
    WysiwygDataGeneric *data = getData();
    if (!data)
        return;
    prepareGeometryChange();
    const WysiwygComponentGeometricData old = data->geometry();
    // The module is handed the former state as a dump, so it has to be written out before
    // fromXmlString overwrites the data.
    const QString previous = data->toXmlString(QStringLiteral("dump"), true);
    data->fromXmlString(dump, QStringLiteral("dump"));

    m_geometry = data->geometry();
    m_applyingGeometry = true;
    setPos(m_geometry.pos());
    updateShape();
    updateZValue();
    m_applyingGeometry = false;
    updateGrips();

    m_module->onPropertyChanged(previous);
    if (old.size() != m_geometry.size() && !m_resizing)
        m_module->updateLiveStyle();
    update();
}

void WysiwygComponent::setInPlaceEditing(bool on)
{
    if (on == m_inPlaceEditing)
        return;
    // Stored before updateGrips runs, because that method stops short of placing the grips while
    // editing is on.
    m_inPlaceEditing = on;
    if (m_module)
        m_module->switchInPlaceEditing(on);
    if (!on)
        updateGrips();
}

void WysiwygComponent::refresh()
{
    if (!scene())
        return;
    prepareGeometryChange();
    update();
    // The layer's row shows a thumbnail of its components.
    const WysiwygScene *s = getScene();
    if (ListLayerWidget *list = s && s->layerFactory() ? s->layerFactory()->layerList() : nullptr)
        list->updateLayerItem(m_geometry.layer());
}

void WysiwygComponent::updateZValue()
{
    if (m_module)
        setZValue(m_module->effectiveZValue());
    if (isSelected()) {
        // The grips are placed in the scene's own coordinates and stacking order, so they have to
        // be lifted along with the component.
        for (QGraphicsItem *grip : std::as_const(m_grips))
            grip->setZValue(zValue() + 1);
    }
}

// Starts by hiding everything, then shows the buttons and grips again only if this component is
// the whole selection. An inactive component is left as it is.
void WysiwygComponent::updateGrips()
{
    if (!isActive())
        return;
    hideGrips();
    if (!isSelectedAlone())
        return;

    const QRectF b = shapeBoundingRect();
    // The buttons form a column to the right of the outline. For an unrotated component at (100,
    // 40) that is 50 wide, the first goes to (160, 45); if it is 20 high, the next one goes to y =
    // 68.
    const int x = m_geometry.pos().x() + int(b.x() + b.width() + 10);
    double y = m_geometry.pos().y() + int(b.y() + 5);
    for (QGraphicsItem *button : std::as_const(m_itemButtons)) {
        button->setPos(x, y);
        button->show();
        y = int(y + button->boundingRect().height() + 3);
    }
    // In-place editing keeps the buttons but does without the resize grips.
    if (m_inPlaceEditing)
        return;
    placeGrips();
}

void WysiwygComponent::hideGrips()
{
    for (QGraphicsItem *item : gripsAndButtons())
        item->hide();
}

// Runs at every paint, so a change of the layer's state or of the scene's move cursor is picked up
// without a separate notice.
void WysiwygComponent::updateCursor()
{
    const WysiwygScene *s = getScene();
    if (isActive() && s)
        setCursor(s->moveCursor());
    else
        setCursor(Qt::ArrowCursor);
}

bool WysiwygComponent::isInMultiSelection() const
{
    const WysiwygScene *s = getScene();
    if (!s)
        return false;
    const QList<WysiwygComponent *> selection = s->selectedComponents();
    return selection.size() > 1 && selection.contains(const_cast<WysiwygComponent *>(this));
}

bool WysiwygComponent::isSelectedAlone() const
{
    return isSelected() && !isInMultiSelection();
}

bool WysiwygComponent::acceptsMimeData(const QMimeData *mime) const
{
    return mime && m_module && m_module->acceptsDrop(mime);
}

void WysiwygComponent::prepareMove()
{
    if (!isActive())
        return;
    // The toolkit moves the pressed component only; the rest of the selection follows it from
    // the positions it had at the press.
    const QList<QGraphicsItem *> all = scene()->items();
    // The position of every component is stored, not just of the selected ones, because
    // selectLinkedLayers below may still add to the selection.
    for (QGraphicsItem *item : all) {
        if (WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item)) {
            component->m_pressPosition = component->pos();
            // Qt moves all selected items that are movable. If the others kept the flag, both Qt
            // and snapPosition would move them.
            component->setFlag(ItemIsMovable, component == this);
        }
    }
    selectLinkedLayers();
    setInPlaceEditing(false);
    updateZValue();
}

void WysiwygComponent::selectLinkedLayers()
{
    // The layers selected in the layer list move as a whole once one of their components is
    // grabbed.
    WysiwygScene *s = getScene();
    const ListLayerWidget *list = s->layerFactory() ? s->layerFactory()->layerList() : nullptr;
    if (!list || s->isolatedLayerId() != -1)
        return;
    const QList<int> ids = list->selectedLayerIds();
    const QSet<int> layers(ids.begin(), ids.end());
    const QList<WysiwygComponent *> selected = s->selectedComponents();
    // With layers 2 and 5 selected in the list, grabbing a component of layer 2 selects the
    // components of both layers. If no selected component is on either of them, the selection
    // stays as it is.
    const bool grabbedLayer
        = std::any_of(selected.begin(), selected.end(), [&layers](const WysiwygComponent *c) {
              return layers.contains(c->getLayerId());
          });
    if (layers.isEmpty() || !grabbedLayer)
        return;
    const QList<WysiwygComponent *> members = s->componentsOfLayers(layers);
    for (WysiwygComponent *member : members) {
        if (member == this)
            continue;
        member->setSelected(true);
        member->updateZValue();
    }
}

// Turns the position Qt proposes into the one the component takes and, as a side effect, moves the
// other selected components by the same shift. The order matters: attraction takes precedence over
// the grid, and the work area comes last, so that neither of them can push the selection past its
// bounds.
QPointF WysiwygComponent::snapPosition(QPointF proposed)
{
    WysiwygScene *s = getScene();
    if (!s)
        return proposed;
    if (m_dragThreshold) {
        // The distance is cut to a whole number, so 7.9 still holds the component in place and 8
        // lets it go. From then on it follows the pointer freely until the release arms the
        // threshold again.
        if (int(QLineF(proposed, pos()).length()) < dragThresholdPixels)
            return pos();
        m_dragThreshold = false;
    }

    QPointF correction;
    int matched = -1;
    if (s->isAttractionInterComponents()) {
        const QList<WysiwygComponent *> candidates = attractionCandidates(proposed);
        matched = attractToComponents(candidates, proposed, correction, {0, 1, 2, 3});
        if (matched >= 0) {
            // The other axis may stick to another neighbour.
            const QList<int> otherAxis
                = matched == 0 || matched == 2 ? QList<int>{1, 3} : QList<int>{0, 2};
            attractToComponents(candidates, proposed, correction, otherAxis);
        }
    }
    QPointF p = proposed + correction;

    // A neighbour matched on one axis switches the grid off for both.
    if (s->isGridEnabled() && matched == -1) {
        const int step = s->gridStep();
        const int sensibility = s->gridSensibility();
        p = QPointF(snapToGrid(p.x(), step, sensibility), snapToGrid(p.y(), step, sensibility));
    }

    // The whole selection stays inside the work area; the lower bound wins when the selection
    // is wider or higher than the area.
    const QRectF area = s->visibleWorkArea();
    const QRectF selection = s->selectionRect();
    const QPointF offset = m_selectionOffset;
    // The offset is this component's place inside the selection's rectangle. With an area from 0
    // to 960, a selection 300 wide and an offset of 100, x is kept between 100 and 960 - 300 + 100
    // = 760.
    double x = std::min(p.x(), area.x() + area.width() - selection.width() + offset.x());
    x = std::max(x, area.x() + offset.x());
    double y = std::min(p.y(), area.y() + area.height() - selection.height() + offset.y());
    y = std::max(y, area.y() + offset.y());

    // The shift is taken from the press, not from the previous move, so snapping and rounding do
    // not add up and the selected components keep their distances. Their setPos also reaches
    // itemChange, which does not snap them because they are not the item being dragged.
    const QPointF shift = QPointF(x, y) - m_pressPosition;
    const QList<WysiwygComponent *> selected = s->selectedComponents();
    for (WysiwygComponent *component : selected) {
        if (component != this)
            component->setPos(component->m_pressPosition + shift);
    }
    return QPointF(x, y);
}

QList<WysiwygComponent *> WysiwygComponent::attractionCandidates(const QPointF &proposed) const
{
    QList<WysiwygComponent *> candidates;
    const WysiwygScene *s = getScene();
    if (!s)
        return candidates;
    const int e = s->gridSensibility();
    // The box at the proposed position is widened by the sensibility on each side, so that a
    // neighbour still that far away is found. The descending order puts the topmost first, which
    // decides the match in attractToComponents.
    const QRectF reach = shapeBoundingRect().translated(proposed).adjusted(-e, -e, e, e);
    const QList<QGraphicsItem *> items
        = s->items(reach, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem *item : items) {
        // Selected components move along with this one, and so do the components linked to it
        // by their layers. Components on no layer attract each other like any others.
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (!component || component == this || component->isSelected() || !component->isVisible())
            continue;
        const bool bothWithoutLayer = getLayerId() == -1 && component->getLayerId() == -1;
        if (!bothWithoutLayer && s->layerFactory() && s->layerFactory()->areLinked(this, component))
            continue;
        candidates.append(component);
    }
    return candidates;
}

// Kind 0 measures the top edge against the other's bottom, 1 the right edge against its left, 2
// the bottom edge against its top, and 3 the left edge against its right. Bounding boxes are
// compared, so a rotated component sticks by its box and not by its slanted edges.
int WysiwygComponent::edgeDistance(const WysiwygComponent *other, const QPointF &proposed,
                                   int kind) const
{
    // Corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; for each kind this
    // component's edge g-h and the other's facing corner e.
    static const int g[4] = {0, 1, 2, 3};
    static const int h[4] = {1, 2, 3, 0};
    static const int e[4] = {2, 3, 0, 1};
    const QPolygonF mine(shapeBoundingRect().translated(proposed));
    const QPolygonF theirs(other->shapeBoundingRect().translated(other->pos()));
    const QPointF from = mine.at(g[kind]);
    const QPointF to = mine.at(h[kind]);
    const QPointF corner = theirs.at(e[kind]);
    // The distance of the corner from the line through the edge, positive on the outer side.
    const double cross = (from.y() - to.y()) * (from.x() - corner.x())
                         - (from.x() - to.x()) * (from.y() - corner.y());
    const double length = QLineF(from, to).length();
    if (length <= 0)
        return 0;
    // For kind 0, a top edge at y = 100 and a neighbour's bottom at y = 94 give 6; a bottom at y =
    // 103 gives -3, an overlap.
    return int(nearest(cross / length));
}

// Returns the kind that matched, or -1 with the correction unchanged. A match adds to the
// correction instead of replacing it, so a second call for the other axis keeps the first result.
int WysiwygComponent::attractToComponents(const QList<WysiwygComponent *> &candidates,
                                          const QPointF &proposed, QPointF &correction,
                                          const QList<int> &kinds) const
{
    const WysiwygScene *s = getScene();
    if (!s)
        return -1;
    const int sensibility = s->gridSensibility();
    // The first match wins, not the nearest: the topmost candidate, then the kinds in order.
    for (const WysiwygComponent *candidate : candidates) {
        for (int kind : kinds) {
            const int d = edgeDistance(candidate, proposed, kind);
            if (std::abs(d) > sensibility)
                continue;
            // The distance is positive towards the outside, so each kind has its own sign. For
            // kind 0, a distance of 6 moves the component up by 6 until the edges touch, and -3
            // moves it down by 3.
            switch (kind) {
            case 0:
                correction.ry() -= d;
                break;
            case 1:
                correction.rx() += d;
                break;
            case 2:
                correction.ry() += d;
                break;
            default:
                correction.rx() -= d;
                break;
            }
            return kind;
        }
    }
    return -1;
}

WysiwygComponent *WysiwygComponent::nextStackedComponent(const QPointF &scenePos) const
{
    QList<WysiwygComponent *> stacked;
    const QList<QGraphicsItem *> items = scene()->items(scenePos);
    for (QGraphicsItem *item : items) {
        WysiwygComponent *component = qgraphicsitem_cast<WysiwygComponent *>(item);
        if (component && component->isActive())
            stacked.append(component);
    }
    if (stacked.size() < 2)
        return nullptr;
    // Sorted from bottom to top, so the result is the component just below this one, and the
    // lowest wraps round to the topmost. With A, B and C stacked upwards, C gives B and A gives C.
    std::stable_sort(stacked.begin(), stacked.end(), WysiwygScene::lessByZ);
    const int index = stacked.indexOf(const_cast<WysiwygComponent *>(this));
    return index > 0 ? stacked.at(index - 1) : stacked.last();
}

void WysiwygComponent::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (isActive() && acceptsMimeData(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WysiwygComponent::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!isActive() || !acceptsMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    // acceptsMimeData has already ruled out a missing module.
    m_module->dropFiles(event);
    event->acceptProposedAction();
}

void WysiwygComponent::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    if (!isActive() || isSelected() || m_hovered)
        return;
    m_hovered = true;
    refresh();
}

void WysiwygComponent::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    if (!isActive() || !m_hovered)
        return;
    m_hovered = false;
    refresh();
}

void WysiwygComponent::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive()) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    m_cycling = false;
    WysiwygScene *s = getScene();
    if (isSelected() && (event->modifiers() & Qt::ShiftModifier)) {
        if (WysiwygComponent *next = nextStackedComponent(event->scenePos())) {
            m_cycling = true;
            // Qt's own press handling selects the pressed item, so it has to run before the
            // selection is handed to the next component.
            QGraphicsRectItem::mousePressEvent(event);
            setSelected(false);
            next->setSelected(true);
            next->updateZValue();
            next->prepareMove();
            s->selectionChange(false);
            setFlag(ItemIsMovable, false);
            next->m_dragThreshold = true;
            return;
        }
    }
    // The right button brings the scene's context menu.
    if (event->buttons() & Qt::RightButton)
        return;
    // This call selects the component. prepareMove comes after it because selectLinkedLayers looks
    // for the grabbed component among the selected ones.
    QGraphicsRectItem::mousePressEvent(event);
    prepareMove();
    s->selectionChange(false);
}

void WysiwygComponent::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive())
        return;
    // Qt sets the new position in here, which runs itemChange and, through it, snapPosition.
    QGraphicsRectItem::mouseMoveEvent(event);
    const QList<WysiwygComponent *> selected = getScene()->selectedComponents();
    // The grips do not travel with the components, so they stay hidden during the drag and are
    // placed afresh on release.
    for (WysiwygComponent *component : selected)
        component->hideGrips();
}

void WysiwygComponent::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive()) {
        QGraphicsRectItem::mouseReleaseEvent(event);
        return;
    }
    if (!isSelected()) {
        // After a Shift press has passed the selection on, this item still receives the release.
        // Qt's handling of a click without movement would select it again, so it is skipped in
        // that case.
        if (!m_cycling)
            QGraphicsRectItem::mouseReleaseEvent(event);
        return;
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
    WysiwygScene *s = getScene();
    s->selectionChange(false);
    const QList<WysiwygComponent *> selected = s->selectedComponents();
    for (WysiwygComponent *component : selected) {
        // Takes back what prepareMove set up, and arms the drag threshold for the next press.
        component->setFlag(ItemIsMovable, false);
        component->m_dragThreshold = true;
        component->updateGrips();
    }
}

void WysiwygComponent::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (!isActive()) {
        QGraphicsRectItem::mouseDoubleClickEvent(event);
        return;
    }
    m_module->action_show_inspector();
    if (m_module->hasInPlaceEditing() && !m_inPlaceEditing)
        setInPlaceEditing(true);
}

QVariant WysiwygComponent::itemChange(GraphicsItemChange change, const QVariant &value)
{
    WysiwygScene *s = getScene();
    if (isTemplateElement() || m_applyingGeometry || !s)
        return QGraphicsRectItem::itemChange(change, value);

    switch (change) {
    case ItemSelectedChange:
        // Arrives before the selected state changes: a component being selected is still
        // unselected here, so its grips and buttons come with the scene's selection update.
        setGripRotationMode(false);
        if (value.toBool()) {
            updateGrips();
        } else {
            setInPlaceEditing(false);
            hideGrips();
        }
        return value;
    case ItemPositionChange: {
        // Only the dragged component is snapped. Those that snapPosition carries along already
        // have their final position.
        if (movedItem(s) != this)
            return value;
        const QPointF snapped = snapPosition(value.toPointF());
        s->showToolTip(LanguageManager::translate("WysiwygComponent", "x : %1 px  y : %2 px")
                           .arg(int(nearest(snapped.x())))
                           .arg(int(nearest(snapped.y()))));
        return snapped;
    }
    case ItemPositionHasChanged: {
        QGraphicsItem *grabbed = movedItem(s);
        // Holds for the dragged component and for those carried along, as the grabber is a
        // component in both cases. Each stores its rounded position in m_geometry, and only the
        // dragged one reports to the scene. The module's data is not written here.
        if (qgraphicsitem_cast<WysiwygComponent *>(grabbed)) {
            const QPointF p = value.toPointF();
            m_geometry.setPos(QPoint(int(nearest(p.x())), int(nearest(p.y()))));
            if (grabbed == this)
                s->emitSingleSelectionGeometry(this);
        }
        return value;
    }
    default:
        return QGraphicsRectItem::itemChange(change, value);
    }
}

// The size is turned about its top left corner, so the result can start at negative coordinates:
// 100 x 50 turned by 90 degrees covers x from -50 to 0 and y from 0 to 100.
QRectF WysiwygComponent::rotatedBoundingRect(const QSizeF &size, int angle)
{
    return QTransform().rotate(angle).map(QPolygonF(QRectF(QPointF(0, 0), size))).boundingRect();
}

QRectF WysiwygComponent::rotatedBoundingRect(int angle) const
{
    return rotatedBoundingRect(QSizeF(m_geometry.size()), angle);
}

QPolygonF WysiwygComponent::rotatedPolygon(QTransform &transform, const QSizeF &size, int angle)
{
    const QRectF bounds = rotatedBoundingRect(size, angle);
    transform.reset();
    // Qt applies the transform added last first, so points are turned and then shifted, and the
    // bounding box begins at (0, 0). For 100 x 50 at 90 degrees the shift is 50 to the right,
    // which puts the original top left corner at (50, 0).
    transform.translate(-bounds.x(), -bounds.y());
    transform.rotate(angle);
    return transform.map(QPolygonF(QRectF(QPointF(0, 0), size)));
}

// The painting transform and the polygon come from the same call, so the picture and the clickable
// outline agree. Callers announce the change with prepareGeometryChange first.
void WysiwygComponent::updateShape()
{
    m_polygon = rotatedPolygon(m_shapeTransform, QSizeF(m_geometry.size()), m_geometry.rot());
}

void WysiwygComponent::paintModule(QPainter *painter, bool withoutDecorations)
{
    const QRectF local(0, 0, m_geometry.size().width(), m_geometry.size().height());
    const WysiwygScene *s = getScene();
    const int highlighted = s ? s->thumbnailLayerId() : -1;
    const int isolated = s ? s->isolatedLayerId() : -1;

    painter->setRenderHint(QPainter::Antialiasing, true);
    // In both ids -1 stands for no layer. While a thumbnail layer is set, components of other
    // layers paint nothing and no frames are drawn. Otherwise, whatever lies outside an isolated
    // layer is painted at a fifth of its opacity.
    if (highlighted == -1 || highlighted == m_geometry.layer()) {
        double opacity = 1.0;
        if (highlighted == -1 && isolated != -1
            && (isTemplateElement() || m_geometry.layer() != isolated))
            opacity = 0.2;
        painter->setOpacity(opacity);
        m_module->paint(painter);
        painter->setOpacity(1.0);
    }

    if (highlighted == -1 && !isTemplateElement() && !withoutDecorations) {
        const QRectF frame(0, 0, qRound(local.width()), qRound(local.height()));
        if (m_hovered && !isSelected()) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setBrush(QColor(255, 255, 0, 20));
            painter->setPen(frameColor);
            GUI_PaintUtils::drawRoundedRect(painter, frame.toRect(), 0);
        } else if (isActive() && isSelected() && !m_inPlaceEditing) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(frameColor);
            GUI_PaintUtils::drawRoundedRect(painter, frame.toRect(), 0);
        } else if (isActive() && isSelected() && m_geometry.rot() == 0) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(Qt::gray, 0, Qt::DotLine));
            painter->drawRect(frame);
        }
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void WysiwygComponent::paintComponent(QPainter *painter, bool withoutDecorations)
{
    painter->save();
    // The shape's transform stands on the left, so it is applied before the view's own. Everything
    // below can then draw in the unrotated rectangle that starts at (0, 0).
    painter->setWorldTransform(m_shapeTransform * painter->worldTransform());
    const QRectF local(0, 0, m_geometry.size().width(), m_geometry.size().height());
    // A missing module also ends up here, as getData then returns null, so paintModule can use the
    // module without a test.
    if (!getData()) {
        painter->fillRect(local, QColor(255, 255, 255, 200));
        painter->setPen(Qt::black);
        painter->drawText(local,
                          QStringLiteral("data no defined\nz=%1\nreal z=%2\n%3\n")
                              .arg(m_geometry.z())
                              .arg(zValue(), 0, 'g')
                              .arg(getComponentId()),
                          QTextOption());
        painter->drawRect(local);
    } else {
        paintModule(painter, withoutDecorations);
    }

    if (ApplicationSettings::debugZIndex()) {
        painter->setPen(Qt::black);
        painter->setBrush(QColor(255, 255, 255, 200));
        QFont font = painter->font();
        font.setPixelSize(10);
        painter->setFont(font);
        const QRectF label(3, 3, 80, 18);
        painter->drawRect(label);
        painter->drawText(label, QStringLiteral("%1 %2").arg(m_geometry.z()).arg(zValue(), 0, 'g'));
    }
    painter->restore();
    painter->setPen(Qt::black);
}

// ---------------------------------------------------------------------------------------------
// Resize and rotation grips

namespace {

WysiwygComponentGrip *asGrip(QGraphicsItem *item)
{
    // The cast is unchecked. It holds for m_grips, which placeGrips fills with this type, but not
    // for the mixed list from gripsAndButtons.
    return static_cast<WysiwygComponentGrip *>(item);
}

} // namespace

void WysiwygComponent::placeGrips()
{
    if (m_grips.isEmpty()) {
        // The eight grips are created on first use and then kept; later calls only move them.
        for (int k = 0; k < 8; ++k)
            m_grips.append(new WysiwygComponentGrip(scene(), this, k));
    }
    // The grip lies outside its handle point, or centred on it when the component is large
    // enough; the offsets follow the scene's axes, not the rotation.
    static const QPointF outside[8]
        = {{-1, -1}, {-0.5, -1}, {0, -1}, {0, -0.5}, {0, 0}, {-0.5, 0}, {-1, 0}, {-1, -0.5}};
    static const QPointF centring[8]
        = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    const QPolygonF corners = mapToScene(m_polygon);
    const bool centred = m_geometry.size().width() > 7 && m_geometry.size().height() > 7;
    for (int k = 0; k < 8; ++k) {
        const QPointF first = corners.value(k / 2);
        // Even grips sit on corner k / 2, odd ones halfway to the next corner. Grip 3 lies between
        // corners 1 and 2, the middle of the right edge when unrotated, and grip 7 wraps round
        // from corner 3 to corner 0.
        const QPointF handle = k % 2 == 0 ? first : (first + corners.value((k / 2 + 1) % 4)) / 2;
        QPointF position = handle + 8 * outside[k];
        // Together the two tables come to (-4, -4) for each grip, which centres a square of 8 on
        // its handle. Without the centring, grip 0 is moved by (-8, -8) and lies wholly outside.
        if (centred)
            position += 4 * centring[k];
        // Corner grips are stacked above edge grips, so they win where the two overlap on a small
        // component.
        asGrip(m_grips.at(k))->place(position, zValue() + (k % 2 == 0 ? 3 : 1));
    }
}

void WysiwygComponent::updateGripRotationMode()
{
    const WysiwygScene *s = getScene();
    if (s && m_module && m_module->canRotate())
        setGripRotationMode(s->isControlHeld());
}

void WysiwygComponent::setGripRotationMode(bool on)
{
    for (QGraphicsItem *item : std::as_const(m_grips)) {
        WysiwygComponentGrip *grip = asGrip(item);
        // Grips already in the wanted mode are skipped, so repeated calls cause no repaint.
        if (grip->isRotationMode() == on)
            continue;
        grip->setRotationMode(on);
        grip->updateCursor();
        grip->update();
    }
}

int WysiwygComponent::pressedGripIndex() const
{
    for (QGraphicsItem *item : m_grips) {
        if (asGrip(item)->isPressed())
            return asGrip(item)->index();
    }
    return -1;
}

// Measures the point l in the frame of the edge: the width is its distance from the anchor along
// the edge, the height its distance from the edge's line. With anchor (0, 0), edge (10, 0) and l
// (30, -20) the result is 30 x 20. The width turns negative behind the anchor, the height does
// not.
QSize WysiwygComponent::projectOnEdge(const QPointF &anchor, const QPointF &edge, const QPointF &l)
{
    const QPointF along = edge - anchor;
    const QPointF handle = l - anchor;
    const double length = std::hypot(along.x(), along.y());
    if (length == 0)
        return QSize(0, 0);
    const double dot = handle.x() * along.x() + handle.y() * along.y();
    const double cross = handle.x() * along.y() - handle.y() * along.x();
    return QSize(int(dot / length), int(std::abs(cross) / length));
}

// With a step of 10 and a sensibility of 3, 48 becomes 50 because it is 2 away, while 47 stays, as
// a distance of 3 is not below the limit. The step must not be 0.
double WysiwygComponent::snapToGrid(double value, int step, int sensibility)
{
    const double multiple = nearest(value / step) * step;
    return sensibility > int(std::fabs(multiple - value)) ? multiple : value;
}

WysiwygComponentGeometricData WysiwygComponent::keepRatioGeometry(int index) const
{
    const WysiwygDataGeneric *data = getData();
    if (!data || !m_module || !keepRatio())
        return WysiwygComponentGeometricData();
    if (index == -1)
        index = pressedGripIndex();
    // The corner held by the correction, for each grip; the top-left one without a grip.
    static const int anchors[8] = {2, 3, 3, 0, 0, 0, 1, 1};
    const int anchor = index >= 0 && index < 8 ? anchors[index] : 0;

    WysiwygComponentGeometricData g = data->geometry();
    const int border = Util::roundHalfUp(2 * m_module->borderWidth(data));
    QSize size = m_module->ratioSize(data);
    // The border keeps its width, so only the inside follows the ratio. For a size of 220 x 220, a
    // border total of 20 and a ratio of 400 x 200, the inside becomes 200 x 100 and the whole 220
    // x 120.
    size.scale(g.size() - QSize(border, border), Qt::KeepAspectRatio);
    size = (size + QSize(border, border)).expandedTo(m_minimumSize);

    QTransform transform;
    const QPolygonF polygon = rotatedPolygon(transform, QSizeF(size), g.rot());
    // Both polygons start at (0, 0), so the difference is how far the held corner would drift.
    // Going from 220 x 220 to 220 x 120 with corner 2 held gives (0, -100), and the position moves
    // down by 100 to keep the bottom edge still.
    const QPointF shift = polygon.value(anchor) - m_polygon.value(anchor);
    g.setPos(g.pos() - QPoint(Util::roundHalfUp(shift.x()), Util::roundHalfUp(shift.y())));
    g.setSize(size);
    return g;
}

void WysiwygComponent::applyKeepRatio(int index)
{
    WysiwygScene *s = getScene();
    // The keepRatio test comes first because keepRatioGeometry returns a default geometry when no
    // ratio is kept, and that must not be pushed as a resize.
    if (s && keepRatio())
        s->pushResize(this, keepRatioGeometry(index), false);
}
