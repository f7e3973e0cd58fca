#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class LayerCompFactory;
class LayerContainer;
class LayerManagerWidget;
class ListLayerWidgetItem;
class WysiwygTlvxScene;

// The layer tree of the page open in the editor, one row per entry, folders above their
// contents: the working copy of the page's layers while it is open. It keeps the current entry
// and the selection, derives each entry's effective state from its folders, hands out ids and
// association values, applies changed entries by id and moves entries as a drop asks. Nothing
// done here is an undo step: every change is announced by modified().
class ListLayerWidget : public QWidget
{
    Q_OBJECT

public:
    enum DropPosition { DropAbove = 0, DropInto = 1, DropBelow = 2 };

    explicit ListLayerWidget(QWidget *parent = nullptr);

    void setFactory(LayerCompFactory *factory);
    LayerCompFactory *factory() const;
    LayerManagerWidget *layerManager() const;
    WysiwygTlvxScene *pageScene() const;

    // Lookup and structure
    ListLayerWidgetItem *findItem(int id) const;
    void updateLayerItem(int id);
    ListLayerWidgetItem *itemAt(const QPoint &point) const;
    const QList<ListLayerWidgetItem *> &topLevelItems() const { return m_topLevelItems; }
    int topLevelIndexOf(ListLayerWidgetItem *row) const { return m_topLevelItems.indexOf(row); }
    void insertTopLevelItem(int index, ListLayerWidgetItem *row);
    // Every row in display order, rows of collapsed folders included.
    QList<ListLayerWidgetItem *> allItems() const;
    QList<ListLayerWidgetItem *> selectedItems() const;
    // Selected layers, a selected folder giving the entries inside it; each id once.
    QList<int> selectedLayerIds() const;
    QList<ListLayerWidgetItem *> layersSortedById() const;
    QList<ListLayerWidgetItem *> itemsWithAssociation(const QSet<int> &values) const;
    QList<int> associatedLayerIds(const QSet<int> &values) const;
    void collectIds(const QList<int> &ids, QList<int> &output, bool withContents) const;
    const QSet<int> &selectedAssociations() const { return m_selectedAssociations; }

    // Current entry, selection and drop indicator
    ListLayerWidgetItem *currentItem() const;
    void setCurrentItem(ListLayerWidgetItem *row);
    void setItemSelected(ListLayerWidgetItem *row, bool selected);
    void clearSelection(ListLayerWidgetItem *keep = nullptr);
    void selectRange(const QList<ListLayerWidgetItem *> &rows, int &state, ListLayerWidgetItem *a,
                     ListLayerWidgetItem *b);
    void setDropIndicator(ListLayerWidgetItem *row, int position);
    bool hasDropIndicator() const { return !m_dropTarget.isNull(); }
    ListLayerWidgetItem *dropTargetItem() const;
    int dropPosition() const { return m_dropPosition; }

    // Edits of the tree
    bool insertLayer(const QString &dump, int index);
    bool removeLayer(int id);
    void updateLayer(int id, const QString &dump);
    bool moveItem(int id, int targetId, int position);
    void load(const LayerContainer &container);
    void save(LayerContainer &container) const;
    // Opens the rename dialog on the row; an accepted rename marks the page modified.
    void editItem(ListLayerWidgetItem *row);
    void relayout();
    // Deletes every row and forgets the associations.
    void clearAll();
    // The smallest id no entry and no page component uses, -1 when none is free.
    int newLayerId() const;
    int newAssociationId() const;
    // Recomputes the associations of the selected rows.
    void refreshSelectedAssociations();

signals:
    void modified();
    void selectionChanged();

public slots:
    void setModified();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ListLayerWidgetItem *parentRow(const ListLayerWidgetItem *row) const;
    void takeOut(ListLayerWidgetItem *row);
    // Puts the row into the folder (the top level without one) at index, then lays out.
    void placeRow(ListLayerWidgetItem *row, ListLayerWidgetItem *parent, int index);
    void deleteRows();

    QList<ListLayerWidgetItem *> m_topLevelItems;
    QPointer<ListLayerWidgetItem> m_current;
    QPointer<ListLayerWidgetItem> m_dropTarget;
    int m_dropPosition = DropAbove;
    QPointer<LayerCompFactory> m_factory;
    QSet<int> m_selectedAssociations;
};
