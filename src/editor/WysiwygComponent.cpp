#include "editor/WysiwygComponent.h"

#include "core/util/Util.h"
#include "editor/WysiwygComponentGrip.h"
#include "editor/WysiwygDataGeneric.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "widgets/GUI_PaintUtils.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace {

const QColor frameColor(255, 85, 0, 255);

} // namespace

WysiwygComponent::WysiwygComponent(QGraphicsScene *scene)
{
    if (scene)
        scene->addItem(this);
}

WysiwygComponent::~WysiwygComponent()
{
    delete m_module;
}

QRectF WysiwygComponent::boundingRect() const
{
    const QRectF b = shapeBoundingRect();
    const double h = b.height();
    const double below = 60 - h > 10 ? std::trunc(60 - h) : 10;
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
    m_resizing = false;
    m_rotating = false;
    if (pageElement) {
        setAcceptHoverEvents(true);
        setAcceptDrops(true);
        setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemSendsScenePositionChanges);
        m_itemButtons = m_module->itemButtons();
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

bool WysiwygComponent::checkLayerState() const
{
    const WysiwygScene *s = getScene();
    if (!s)
        return false;
    if (s->isolatedLayerId() != -1)
        return m_geometry.layer() != s->isolatedLayerId();
    // Locked and hidden layers are answered by the page's layer model; without one no layer
    // is locked or hidden.
    return false;
}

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
    // Template elements, and every component while the layer list highlights a layer, are
    // shown; otherwise a hidden layer hides its components. Without the page's layer model no
    // layer is hidden.
    return true;
}

void WysiwygComponent::setGeometry(const WysiwygComponentGeometricData &geometry)
{
    prepareGeometryChange();
    WysiwygDataGeneric *data = getData();
    const WysiwygComponentGeometricData old = data ? data->geometry() : m_geometry;
    m_geometry = geometry;
    if (data)
        data->geometry() = geometry;

    setPos(geometry.pos());
    updateShape();
    updateZValue();

    WysiwygComponentGeometricData movedOld = old;
    movedOld.setPos(geometry.pos());
    if (m_module) {
        if (!(movedOld == geometry))
            m_module->onPropertyChanged(QString());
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
    const QString previous = data->toXmlString(QStringLiteral("dump"), true);
    data->fromXmlString(dump, QStringLiteral("dump"));

    m_geometry = data->geometry();
    setPos(m_geometry.pos());
    updateShape();
    updateZValue();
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
}

void WysiwygComponent::updateZValue()
{
    if (m_module)
        setZValue(m_module->effectiveZValue());
    if (isSelected()) {
        for (QGraphicsItem *grip : std::as_const(m_grips))
            grip->setZValue(zValue() + 1);
    }
}

void WysiwygComponent::updateGrips()
{
    if (!isActive())
        return;
    hideGrips();
    if (!isSelectedAlone())
        return;

    const QRectF b = shapeBoundingRect();
    const int x = m_geometry.pos().x() + int(b.x() + b.width() + 10);
    double y = m_geometry.pos().y() + int(b.y() + 5);
    for (QGraphicsItem *button : std::as_const(m_itemButtons)) {
        button->setPos(x, y);
        button->show();
        y = int(y + button->boundingRect().height() + 3);
    }
    if (m_inPlaceEditing)
        return;
    placeGrips();
}

void WysiwygComponent::hideGrips()
{
    for (QGraphicsItem *item : gripsAndButtons())
        item->hide();
}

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
    transform.translate(-bounds.x(), -bounds.y());
    transform.rotate(angle);
    return transform.map(QPolygonF(QRectF(QPointF(0, 0), size)));
}

void WysiwygComponent::updateShape()
{
    m_polygon = rotatedPolygon(m_shapeTransform, QSizeF(m_geometry.size()), m_geometry.rot());
}

void WysiwygComponent::paintComponent(QPainter *painter, bool withoutDecorations)
{
    painter->save();
    painter->setWorldTransform(m_shapeTransform * painter->worldTransform());
    const QRectF local(0, 0, m_geometry.size().width(), m_geometry.size().height());
    const WysiwygScene *s = getScene();
    const int highlighted = s ? s->thumbnailLayerId() : -1;
    const int isolated = s ? s->isolatedLayerId() : -1;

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
        painter->restore();
        return;
    }

    painter->setRenderHint(QPainter::Antialiasing, true);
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
    painter->restore();
    painter->setPen(Qt::black);
}

// ---------------------------------------------------------------------------------------------
// Resize and rotation grips

namespace {

WysiwygComponentGrip *asGrip(QGraphicsItem *item)
{
    return static_cast<WysiwygComponentGrip *>(item);
}

} // namespace

void WysiwygComponent::placeGrips()
{
    if (m_grips.isEmpty()) {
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
        const QPointF handle = k % 2 == 0 ? first : (first + corners.value((k / 2 + 1) % 4)) / 2;
        QPointF position = handle + 8 * outside[k];
        if (centred)
            position += 4 * centring[k];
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

double WysiwygComponent::snapToGrid(double value, int step, int sensibility)
{
    const double nearest = std::floor(value / step + 0.5) * step;
    return sensibility > int(std::abs(nearest - value)) ? nearest : value;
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
    size.scale(g.size() - QSize(border, border), Qt::KeepAspectRatio);
    size = (size + QSize(border, border)).expandedTo(m_minimumSize);

    QTransform transform;
    const QPolygonF polygon = rotatedPolygon(transform, QSizeF(size), g.rot());
    const QPointF shift = polygon.value(anchor) - m_polygon.value(anchor);
    g.setPos(g.pos() - QPoint(Util::roundHalfUp(shift.x()), Util::roundHalfUp(shift.y())));
    g.setSize(size);
    return g;
}

void WysiwygComponent::applyKeepRatio(int index)
{
    WysiwygScene *s = getScene();
    if (s && keepRatio())
        s->pushResize(this, keepRatioGeometry(index), false);
}
