#pragma once

#include "project/WysiwygComponentGeometricData.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QTransform>

class QMimeData;
class WysiwygDataGeneric;
class WysiwygModuleGeneric;
class WysiwygScene;

// The item of one component on the page canvas. It holds the component's module (which owns the
// data object), keeps a copy of the data's geometry, derives its shape from size and rotation,
// paints the module with the editor's frames and tells whether the page's layers leave the
// component within reach. Template elements show the page's template for reference only.
//
// Only the pressed component is movable: its proposed positions snap (drag threshold,
// neighbours' edges, magnetic grid, work area) and the rest of the selection follows it.
class WysiwygComponent : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit WysiwygComponent(QGraphicsScene *scene);
    ~WysiwygComponent() override;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void attachModule(WysiwygModuleGeneric *module, bool pageElement, bool refresh);
    WysiwygModuleGeneric *module() const { return m_module; }
    WysiwygDataGeneric *getData() const;
    WysiwygScene *getScene() const;

    QString getComponentId() const;
    void setComponentId(const QString &id);
    int getLayerId() const { return m_geometry.layer(); }
    bool isTemplateElement() const { return !m_pageElement; }
    bool isActive() const;
    bool checkLayerState() const;
    bool isLayerVisible() const;
    bool keepRatio() const { return m_geometry.keepRatio(); }
    void setKeepRatio(bool keep) { m_geometry.setKeepRatio(keep); }

    // The item's copy of the data's geometry.
    const WysiwygComponentGeometricData &geometry() const { return m_geometry; }
    WysiwygComponentGeometricData &geometry() { return m_geometry; }
    // Applies a geometry to the item and to the data object.
    void setGeometry(const WysiwygComponentGeometricData &geometry);
    // Reads the data object back from an XML dump (root "dump").
    void restoreFromDump(const QString &dump);

    QSize minimumSize() const { return m_minimumSize; }
    // A module may ask for a larger least size than the 1 x 1 every component starts with.
    void setMinimumSize(const QSize &size) { m_minimumSize = size; }
    QSize maximumSize() const { return m_maximumSize; }
    // A bound of -1 leaves that side unbounded.
    void setMaximumSize(const QSize &size) { m_maximumSize = size; }
    QPointF selectionOffset() const { return m_selectionOffset; }
    void setSelectionOffset(const QPointF &offset) { m_selectionOffset = offset; }
    bool isResizing() const { return m_resizing; }
    void setResizing(bool on) { m_resizing = on; }
    bool isRotating() const { return m_rotating; }
    void setRotating(bool on) { m_rotating = on; }

    bool isInPlaceEditing() const { return m_inPlaceEditing; }
    void setInPlaceEditing(bool on);

    void refresh();
    void prepareGeometryChange() { QGraphicsRectItem::prepareGeometryChange(); }
    void updateZValue();
    void updateGrips();
    void hideGrips();
    void updateCursor();
    bool isInMultiSelection() const;
    bool isSelectedAlone() const;
    bool acceptsMimeData(const QMimeData *mime) const;

    // Moving: prepareMove on a press; snapPosition answers each proposed position of the
    // grabbed component.
    void prepareMove();
    QPointF snapPosition(QPointF proposed);
    // Unselected visible components whose bounds come within the sensibility of this
    // component placed at proposed, topmost first.
    QList<WysiwygComponent *> attractionCandidates(const QPointF &proposed) const;
    // The signed gap between this component's edge of the given kind (0 top, 1 right,
    // 2 bottom, 3 left), placed at proposed, and the facing edge of other.
    int edgeDistance(const WysiwygComponent *other, const QPointF &proposed, int kind) const;
    // Adds to correction the shift that makes the first matching pair of edges meet; returns
    // the kind that matched, or -1.
    int attractToComponents(const QList<WysiwygComponent *> &candidates, const QPointF &proposed,
                            QPointF &correction, const QList<int> &kinds) const;

    QRectF shapeBoundingRect() const { return m_polygon.boundingRect(); }
    QPolygonF polygon() const { return m_polygon; }
    static QRectF rotatedBoundingRect(const QSizeF &size, int angle);
    QRectF rotatedBoundingRect(int angle) const;
    static QPolygonF rotatedPolygon(QTransform &transform, const QSizeF &size, int angle);

    // Paints the component in item coordinates; withoutDecorations leaves out the hover and
    // selection frames (page snapshots).
    void paintComponent(QPainter *painter, bool withoutDecorations);

    // The grips and item buttons: scene items of their own that the scene removes and deletes
    // together with a removed component.
    QList<QGraphicsItem *> gripsAndButtons() const { return m_itemButtons + m_grips; }

    // Resize and rotation grips
    // Switches the grips to rotation mode while the scene's rotation modifier is held, for
    // components that may rotate.
    void updateGripRotationMode();
    void setGripRotationMode(bool on);
    // The index of the grip being dragged, else -1.
    int pressedGripIndex() const;
    // The handle l projected on the edge from anchor to edge: the distance along the edge
    // (negative behind the anchor) and the distance from it, each truncated to whole pixels.
    static QSize projectOnEdge(const QPointF &anchor, const QPointF &edge, const QPointF &l);
    // The nearest multiple of step when it is closer than sensibility whole pixels, else value.
    static double snapToGrid(double value, int step, int sensibility);
    // The geometry with the size brought to the kept aspect ratio, the corner opposite the grip
    // of the given index held (-1: the pressed grip).
    WysiwygComponentGeometricData keepRatioGeometry(int index = -1) const;
    void applyKeepRatio(int index);
    // Makes the eight grips the first time, then places and shows them around the component.
    void placeGrips();

private:
    void selectLinkedLayers();
    void updateShape();
    // The module's picture with the frames, in the component's local rectangle.
    void paintModule(QPainter *painter, bool withoutDecorations);
    // The component that a Shift-click at scenePos selects in place of this one: the next
    // lower active component there by stored z, or the topmost below the lowest; null when
    // fewer than two are stacked there.
    WysiwygComponent *nextStackedComponent(const QPointF &scenePos) const;

    QSize m_minimumSize;
    QSize m_maximumSize;
    WysiwygComponentGeometricData m_geometry;
    WysiwygModuleGeneric *m_module = nullptr;
    QPointF m_pressPosition;
    QPointF m_selectionOffset;
    bool m_resizing = false;
    bool m_rotating = false;
    // The press handed the selection to a stacked component: the release leaves it be.
    bool m_cycling = false;
    // Armed: the component stays still until the pointer has gone 8 pixels.
    bool m_dragThreshold = true;
    QTransform m_shapeTransform;
    QPolygonF m_polygon;
    QList<QGraphicsItem *> m_grips;
    QList<QGraphicsItem *> m_itemButtons;
    bool m_inPlaceEditing = false;
    bool m_hovered = false;
    bool m_pageElement = true;
    // Set while a geometry is applied: every change passes unchanged.
    bool m_applyingGeometry = false;

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
};
