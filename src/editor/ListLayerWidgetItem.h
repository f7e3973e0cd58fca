#pragma once

#include "project/LayerItemData.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QWidget>

class LayerContainer;
class ListLayerWidget;
class QMimeData;

// One row of the layer list: an entry of the page's layer tree with its eye, folder arrow,
// folder picture or live thumbnail of the layer's components, title, lock and association
// marks. Rows are all children of the list widget whatever their depth; the tree lives in the
// list's top-level rows and in each folder row's children. Rows take the list's mouse input and
// its drags.
class ListLayerWidgetItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int layerRowHeight = 30;

    explicit ListLayerWidgetItem(ListLayerWidget *list);

    const LayerItemData &layerData() const { return m_data; }
    void setLayerData(const LayerItemData &data) { m_data = data; }
    int id() const { return m_data.id; }
    QString title() const { return m_data.title; }
    bool isFolder() const { return m_data.folder; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    int depth() const { return m_depth; }
    bool isHiddenInTree() const { return !m_visibleInTree; }
    bool isLockedInTree() const { return !m_unlockedInTree; }
    bool hasEffectiveAssociation() const { return m_effectiveAssociation != -1; }
    int effectiveAssociation() const { return m_effectiveAssociation; }
    const QList<ListLayerWidgetItem *> &children() const { return m_children; }

    // Edits of the entry, applied through the list as a dump of the changed data.
    void setLayerVisible(bool visible);
    void setBlocked(bool blocked);
    void setAssociatedLayer(int value);

    // The tree below this row.
    void insertChild(int index, ListLayerWidgetItem *row);
    void removeChild(ListLayerWidgetItem *row) { m_children.removeAll(row); }
    int indexInParent() const;
    int childIndexOf(ListLayerWidgetItem *row) const { return m_children.indexOf(row); }
    ListLayerWidgetItem *findDescendant(int id) const;
    ListLayerWidgetItem *childAt(const QPoint &point) const;
    // This row's descendants in display order, collapsed ones included.
    QList<ListLayerWidgetItem *> descendants() const;
    void appendDescendantIds(QList<int> &ids) const;
    void collectIds(const QList<int> &ids, QList<int> &output, bool withContents) const;
    void appendLayerData(LayerContainer &container) const;
    void deleteChildren();
    // Reads the records after a folder that belong to it; the index of the last record read.
    int readChildren(const QList<LayerItemData> &records, int start);

    // Derived state, reset by the list and lowered again by each layout.
    void setVisibleInTree(bool visible);
    void setUnlockedInTree(bool unlocked);
    void setEffectiveAssociation(int value);
    void setDepth(int depth) { m_depth = depth; }
    // Hit areas, derived state and the places of the visible rows below; y runs on when given.
    void layout(int *y);

    QRect eyeRect() const { return m_eyeRect; }
    QRect expanderRect() const { return m_expanderRect; }
    QRect iconRect() const { return m_iconRect; }
    QRect titleRect() const { return m_titleRect; }
    // The rows below a point of this row, the id there (-1 for none) and the drop position.
    int dropTarget(const QPoint &point, int *position) const;

    // The ids a drag payload carries; empty without the format.
    static QList<int> idsFromMimeData(const QMimeData *mime);
    // Drag handling past the event: what a row of the list dragged onto this row does.
    // source is the drag's source: drags not started by a row of this list are refused.
    bool acceptsDrag(const QMimeData *mime, const QObject *source) const;
    bool dragMoveAt(const QPoint &point, const QMimeData *mime, const QObject *source);
    bool dropAt(const QPoint &point, const QMimeData *mime, const QObject *source);
    // The page selection that a click on the folder picture or thumbnail makes.
    void selectLayerComponents();

signals:
    void selectedChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void applyChange(const LayerItemData &data);
    // Sets a derived field on this row and every row below it, repainting the rows it changes.
    template<typename T> void setInTree(T ListLayerWidgetItem::*field, T value);
    void paintThumbnail(QPainter *painter);
    QList<int> excludedIds(const QList<int> &dragged) const;

    ListLayerWidget *m_list;
    LayerItemData m_data;
    QList<ListLayerWidgetItem *> m_children;
    bool m_selected = false;
    int m_depth = 0;
    QRect m_eyeRect;
    QRect m_expanderRect;
    QRect m_iconRect;
    QRect m_titleRect;
    QRect m_associationRect;
    QRect m_lockRect;
    QPoint m_pressPosition;
    bool m_visibleInTree = true;
    bool m_unlockedInTree = true;
    int m_effectiveAssociation = -1;
};
