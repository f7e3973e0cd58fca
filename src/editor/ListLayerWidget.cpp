/*
 * Holds the tree of layer and folder rows shown in the layer list. The top-level rows are listed
 * here, nested ones are reached through their parents, and each row's record also names its parent
 * by id, so a move has to change both. Structural edits detach or create a row, put it in place,
 * call relayout and emit modified; load and clearAll do the same work without the signal. The
 * current row, the drop target and the set of selected associations follow the rows and are reset
 * or rebuilt when rows go away.
 */
#include "editor/ListLayerWidget.h"

#include "editor/LayerCompFactory.h"
#include "editor/LayerManagerWidget.h"
#include "editor/LayerProprertyDialog.h"
#include "editor/ListLayerWidgetItem.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/LayerContainer.h"

#include <QDebug>
#include <QDialog>
#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int layerIdLimit = 99999;

// The smallest value of 0..99999 not taken, -1 when all are.
int smallestFree(const QSet<int> &taken)
{
    for (int value = 0; value <= layerIdLimit; ++value) {
        if (!taken.contains(value))
            return value;
    }
    return -1;
}

LayerItemData layerFromDump(const QString &dump)
{
    LayerItemData data;
    data.fromXmlString(dump, QStringLiteral("dump"));
    return data;
}

} // namespace

ListLayerWidget::ListLayerWidget(QWidget *parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
}

LayerManagerWidget *ListLayerWidget::layerManager() const
{
    return m_factory ? m_factory->layerManager() : nullptr;
}

// Null without a factory, a manager or a scene; callers have to check, since the list also works
// without a page.
WysiwygTlvxScene *ListLayerWidget::pageScene() const
{
    const LayerManagerWidget *manager = layerManager();
    return manager ? manager->pageScene() : nullptr;
}

void ListLayerWidget::setModified()
{
    emit modified();
}

// ---------------------------------------------------------------------------------------------
// Lookup and structure

QList<ListLayerWidgetItem *> ListLayerWidget::allItems() const
{
    QList<ListLayerWidgetItem *> rows;
    for (ListLayerWidgetItem *row : m_topLevelItems) {
        rows.append(row);
        rows.append(row->descendants());
    }
    return rows;
}

// Looks at a row, then at its whole branch, before going on to the next top-level row. Null means
// that no row has the id, which is also how callers recognise a top-level parent.
ListLayerWidgetItem *ListLayerWidget::findItem(int id) const
{
    for (ListLayerWidgetItem *row : m_topLevelItems) {
        if (row->id() == id)
            return row;
        if (ListLayerWidgetItem *found = row->findDescendant(id))
            return found;
    }
    return nullptr;
}

void ListLayerWidget::updateLayerItem(int id)
{
    if (ListLayerWidgetItem *row = findItem(id))
        row->update();
}

ListLayerWidgetItem *ListLayerWidget::itemAt(const QPoint &point) const
{
    for (ListLayerWidgetItem *row : m_topLevelItems) {
        if (row->isVisible() && row->geometry().contains(point))
            return row;
        if (ListLayerWidgetItem *found = row->childAt(point))
            return found;
    }
    return nullptr;
}

void ListLayerWidget::insertTopLevelItem(int index, ListLayerWidgetItem *row)
{
    // An index outside the list, such as -1, appends the row.
    if (index < 0 || index > m_topLevelItems.size())
        m_topLevelItems.append(row);
    else
        m_topLevelItems.insert(index, row);
    relayout();
}

QList<ListLayerWidgetItem *> ListLayerWidget::selectedItems() const
{
    QList<ListLayerWidgetItem *> rows = allItems();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const ListLayerWidgetItem *row) { return !row->isSelected(); }),
               rows.end());
    return rows;
}

QList<int> ListLayerWidget::selectedLayerIds() const
{
    QList<int> ids;
    const QList<ListLayerWidgetItem *> selected = selectedItems();
    for (const ListLayerWidgetItem *row : selected) {
        QList<int> own;
        // A selected folder stands for the rows below it, not for itself. If folder 5 holds layers
        // 1 and 2, and both 5 and 2 are selected, the result is 1, 2: the check below drops the
        // second 2.
        if (row->isFolder())
            row->appendDescendantIds(own);
        else
            own.append(row->id());
        for (const int id : std::as_const(own)) {
            if (!ids.contains(id))
                ids.append(id);
        }
    }
    return ids;
}

QList<ListLayerWidgetItem *> ListLayerWidget::layersSortedById() const
{
    QList<ListLayerWidgetItem *> rows = allItems();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const ListLayerWidgetItem *row) { return row->isFolder(); }),
               rows.end());
    // Stable, so rows that share an id keep their order in the tree.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ListLayerWidgetItem *a, const ListLayerWidgetItem *b) {
                         return a->id() < b->id();
                     });
    return rows;
}

// Folders are matched as well as layers, and a -1 among the values picks the rows without an
// association.
QList<ListLayerWidgetItem *> ListLayerWidget::itemsWithAssociation(const QSet<int> &values) const
{
    QList<ListLayerWidgetItem *> rows = allItems();
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&values](const ListLayerWidgetItem *row) {
                                  return !values.contains(row->layerData().associatedLayer);
                              }),
               rows.end());
    return rows;
}

QList<int> ListLayerWidget::associatedLayerIds(const QSet<int> &values) const
{
    QList<int> ids;
    const QList<ListLayerWidgetItem *> rows = itemsWithAssociation(values);
    for (const ListLayerWidgetItem *row : rows)
        ids.append(row->id());
    return ids;
}

void ListLayerWidget::collectIds(const QList<int> &ids, QList<int> &output, bool withContents) const
{
    for (const ListLayerWidgetItem *row : m_topLevelItems) {
        // A match ends the search in that branch. With contents, this keeps ids from being listed
        // twice: for 5 and 2, with 2 inside folder 5, the output is 5, 2. Without contents it is
        // just 5.
        if (ids.contains(row->id())) {
            output.append(row->id());
            if (withContents)
                row->appendDescendantIds(output);
        } else {
            row->collectIds(ids, output, withContents);
        }
    }
}

// The recorded parent id is trusted only if that row really lists this one as a child; otherwise
// the row is treated as top-level. The const_cast is there because childIndexOf takes a non-const
// pointer.
ListLayerWidgetItem *ListLayerWidget::parentRow(const ListLayerWidgetItem *row) const
{
    ListLayerWidgetItem *parent = findItem(row->layerData().idParent);
    return parent && parent->childIndexOf(const_cast<ListLayerWidgetItem *>(row)) >= 0 ? parent
                                                                                       : nullptr;
}

// Detaches the row without deleting it or changing its record, so the caller must place it again
// or delete it. Uses the recorded parent id, which therefore has to be still the old one.
void ListLayerWidget::takeOut(ListLayerWidgetItem *row)
{
    if (ListLayerWidgetItem *parent = parentRow(row))
        parent->removeChild(row);
    else
        m_topLevelItems.removeAll(row);
}

// ---------------------------------------------------------------------------------------------
// Current entry, selection and drop indicator

void ListLayerWidget::setCurrentItem(ListLayerWidgetItem *row)
{
    if (m_current == row)
        return;
    ListLayerWidgetItem *previous = m_current;
    // Set before setItemSelected runs: that method makes a row current when there is none, and
    // would otherwise call back into this one.
    m_current = row;
    if (!row)
        return;
    if (row->isSelected())
        emit selectionChanged();
    else
        setItemSelected(row, true);
    if (previous)
        previous->update();
    row->update();
}

void ListLayerWidget::setItemSelected(ListLayerWidgetItem *row, bool selected)
{
    if (!row || row->isSelected() == selected)
        return;
    // The flag comes before the calls below, which read it: setCurrentItem would otherwise select
    // the row again, and the associations would be collected from the old selection.
    row->setSelected(selected);
    if (selected && !m_current)
        setCurrentItem(row);
    else if (!selected && m_current == row)
        m_current = nullptr;
    refreshSelectedAssociations();
    const int own = row->layerData().associatedLayer;
    // -1 means no association. Otherwise the whole group is repainted, not just this row.
    if (own != -1) {
        const QList<ListLayerWidgetItem *> associated = itemsWithAssociation({own});
        for (ListLayerWidgetItem *member : associated)
            member->update();
    }
    row->update();
}

void ListLayerWidget::refreshSelectedAssociations()
{
    m_selectedAssociations.clear();
    const QList<ListLayerWidgetItem *> selected = selectedItems();
    for (const ListLayerWidgetItem *row : selected) {
        if (row->layerData().associatedLayer != -1)
            m_selectedAssociations.insert(row->layerData().associatedLayer);
    }
}

// With a null keep no row is spared. Going through setItemSelected also clears the current row
// when it is deselected.
void ListLayerWidget::clearSelection(ListLayerWidgetItem *keep)
{
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (ListLayerWidgetItem *row : rows) {
        if (row != keep)
            setItemSelected(row, false);
    }
}

// Selects the rows from a to b in tree order and deselects the rest. The state is 0 before the
// range, 1 inside and 2 after it; callers start with 0. It is passed by reference through the
// children, so a range may begin in one folder and end in another. The order of a and b does not
// matter: in rows 1 to 5, the ends 4 and 2 select 2, 3 and 4. If both ends are the same row, the
// state goes straight to 2.
void ListLayerWidget::selectRange(const QList<ListLayerWidgetItem *> &rows, int &state,
                                  ListLayerWidgetItem *a, ListLayerWidgetItem *b)
{
    for (ListLayerWidgetItem *row : rows) {
        const bool end = row == a || row == b;
        if (state == 0) {
            if (end) {
                state = a == b ? 2 : 1;
                setItemSelected(row, true);
            } else {
                setItemSelected(row, false);
            }
        } else if (state == 1) {
            setItemSelected(row, true);
            if (end)
                state = 2;
        } else if (!end) {
            setItemSelected(row, false);
        }
        selectRange(row->children(), state, a, b);
    }
}

void ListLayerWidget::setDropIndicator(ListLayerWidgetItem *row, int position)
{
    ListLayerWidgetItem *previous = m_dropTarget;
    m_dropTarget = row;
    m_dropPosition = position;
    if (previous && previous != row)
        previous->update();
    if (row)
        row->update();
}

// ---------------------------------------------------------------------------------------------
// Edits

bool ListLayerWidget::insertLayer(const QString &dump, int index)
{
    setDropIndicator(nullptr, DropAbove);
    auto *row = new ListLayerWidgetItem(this);
    row->setLayerData(layerFromDump(dump));
    // The parent comes from the dump; if no row has that id, the new row goes to the top level.
    placeRow(row, findItem(row->layerData().idParent), index);
    return true;
}

void ListLayerWidget::placeRow(ListLayerWidgetItem *row, ListLayerWidgetItem *parent, int index)
{
    if (parent)
        parent->insertChild(index, row);
    else
        insertTopLevelItem(index, row);
    // Also covers a row placed under a parent, for which insertTopLevelItem has not run.
    relayout();
    emit modified();
}

bool ListLayerWidget::removeLayer(int id)
{
    setDropIndicator(nullptr, DropAbove);
    ListLayerWidgetItem *row = findItem(id);
    // An unknown id counts as success, since the layer is gone already.
    if (!row)
        return true;
    WysiwygTlvxScene *scene = pageScene();
    // Isolation is lifted first, so that the scene is not left isolating a layer that no longer
    // exists.
    if (scene && scene->isolatedLayerId() == id)
        scene->setIsolatedLayer(-1);
    // Detached before it is deleted, so that neither the parent nor the top-level list keeps a
    // pointer to a deleted row.
    takeOut(row);
    row->deleteChildren();
    row->hide();
    delete row;
    refreshSelectedAssociations();
    relayout();
    emit modified();
    return true;
}

// Replaces the record and leaves the row at its place in the tree; moving it is the work of
// moveItem.
void ListLayerWidget::updateLayer(int id, const QString &dump)
{
    ListLayerWidgetItem *row = findItem(id);
    if (!row)
        return;
    const LayerItemData data = layerFromDump(dump);
    const LayerItemData &old = row->layerData();
    WysiwygTlvxScene *scene = pageScene();
    // Compared before setLayerData replaces the old record. A change of one of these three flags
    // deselects the components of this layer and of the rows below it.
    if (scene
        && (data.hidden != old.hidden || data.blocked != old.blocked
            || data.associatedLayer != old.associatedLayer)) {
        QList<int> ids{row->id()};
        row->appendDescendantIds(ids);
        const QList<WysiwygComponent *> concerned
            = scene->componentsOfLayers(QSet<int>(ids.begin(), ids.end()));
        for (WysiwygComponent *component : concerned)
            component->setSelected(false);
    }
    row->setLayerData(data);
    row->update();
    refreshSelectedAssociations();
    relayout();
    emit modified();
    if (scene) {
        // A null rectangle makes QGraphicsScene redraw the whole scene. This comes after relayout,
        // so the rows have their new tree state when the view updates its components.
        scene->update(QRectF());
        if (auto *view = qobject_cast<WysiwygTolvexView *>(scene->getView()))
            view->updateComponentVisibility();
    }
}

bool ListLayerWidget::moveItem(int id, int targetId, int position)
{
    setDropIndicator(nullptr, DropAbove);
    qDebug().noquote().nospace() << "moveItem " << id << " to " << targetId
                                 << " drop_pos=" << position;
    ListLayerWidgetItem *row = findItem(id);
    ListLayerWidgetItem *target = findItem(targetId);
    // A row can't be dropped on itself or into its own branch, which would cut that branch off
    // from the tree.
    if (!row || !target || target == row || row->findDescendant(targetId))
        return false;
    // Must come before the record changes, because it finds the old parent by the recorded id, and
    // before the index is read. Moving A below B in A, B, C leaves B, C; B is then at 0, so A goes
    // to 1 and the order is B, A, C. Read earlier, the index would be 2 and A would end up last.
    takeOut(row);

    LayerItemData data = row->layerData();
    // Dropping on or below a folder puts the row inside it as the first child; only a drop above
    // places it beside the folder.
    if (target->isFolder() && position != DropAbove) {
        data.idParent = target->id();
        row->setLayerData(data);
        placeRow(row, target, 0);
        return true;
    }
    const int index = target->indexInParent() + (position == DropBelow ? 1 : 0);
    ListLayerWidgetItem *parent = findItem(target->layerData().idParent);
    data.idParent = parent ? parent->id() : -1;
    row->setLayerData(data);
    placeRow(row, parent, index);
    return true;
}

void ListLayerWidget::deleteRows()
{
    for (ListLayerWidgetItem *row : std::as_const(m_topLevelItems)) {
        row->deleteChildren();
        delete row;
    }
    // These pointers are cleared because relayout, called next by load and clearAll, repaints the
    // previous drop target and must not reach a deleted row.
    m_topLevelItems.clear();
    m_current = nullptr;
    m_dropTarget = nullptr;
}

// Rebuilds the tree from a flat list in which a folder's contents follow the folder. Does not emit
// modified, since loading is not an edit.
void ListLayerWidget::load(const LayerContainer &container)
{
    deleteRows();
    m_selectedAssociations.clear();
    const QList<LayerItemData> records(container.items.items.begin(), container.items.items.end());
    for (int i = 0; i < records.size(); ++i) {
        auto *row = new ListLayerWidgetItem(this);
        row->setLayerData(records.at(i));
        m_topLevelItems.append(row);
        if (row->isFolder())
            i = row->readChildren(records, i + 1);
    }
    relayout();
}

// Writes the order load expects: each top-level record followed by those of its branch. Earlier
// records in the container are dropped.
void ListLayerWidget::save(LayerContainer &container) const
{
    container.items.items.clear();
    for (const ListLayerWidgetItem *row : m_topLevelItems) {
        container.items.items.append(row->layerData());
        row->appendLayerData(container);
    }
}

void ListLayerWidget::clearAll()
{
    m_selectedAssociations.clear();
    deleteRows();
    relayout();
}

void ListLayerWidget::editItem(ListLayerWidgetItem *row)
{
    if (!row)
        return;
    LayerProprertyDialog dialog(this, row->layerData());
    if (dialog.exec() != QDialog::Accepted)
        return;
    row->setLayerData(dialog.layerData());
    row->update();
    // A renamed entry is a change of the page: without it a rename alone is never saved.
    emit modified();
}

// Recomputes the state the rows take from the tree, then stacks them from the top down. The state
// is reset in a pass of its own, before any row is placed. y is the shared running offset:
// layout() moves it on past the nested rows, so with a row height of 20 and one nested row shown,
// the second top-level row starts at 40.
void ListLayerWidget::relayout()
{
    setDropIndicator(nullptr, DropAbove);
    for (ListLayerWidgetItem *row : std::as_const(m_topLevelItems)) {
        row->setVisibleInTree(true);
        row->setUnlockedInTree(true);
        row->setEffectiveAssociation(-1);
    }
    int y = 0;
    for (ListLayerWidgetItem *row : std::as_const(m_topLevelItems)) {
        row->setDepth(0);
        row->setGeometry(0, y, width(), ListLayerWidgetItem::layerRowHeight);
        row->show();
        y += ListLayerWidgetItem::layerRowHeight;
        row->layout(&y);
    }
    // Changes the height alone. resizeEvent reacts to a new width only, so this does not start
    // another relayout.
    if (height() != y)
        resize(width(), y);
}

void ListLayerWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        relayout();
}

int ListLayerWidget::newLayerId() const
{
    QSet<int> taken;
    const QList<ListLayerWidgetItem *> rows = allItems();
    for (const ListLayerWidgetItem *row : rows)
        taken.insert(row->id());
    // Every page component counts, active or not: an orphan id carried by a component of
    // another layer while one is isolated would pull that component into the new layer.
    if (const WysiwygTlvxScene *scene = pageScene()) {
        const QList<QGraphicsItem *> items = scene->items();
        for (const QGraphicsItem *item : items) {
            // The type is checked before the static_cast, as the scene may hold other items too.
            // With rows 0 and 1 and a component on layer 2, the new id is 3.
            if (item->type() == WysiwygComponent::Type) {
                const auto *component = static_cast<const WysiwygComponent *>(item);
                if (!component->isTemplateElement())
                    taken.insert(component->getLayerId());
            }
        }
    }
    return smallestFree(taken);
}

int ListLayerWidget::newAssociationId() const
{
    QSet<int> taken;
    const QList<ListLayerWidgetItem *> rows = allItems();
    // Rows without an association add -1, which smallestFree never tries.
    for (const ListLayerWidgetItem *row : rows)
        taken.insert(row->layerData().associatedLayer);
    return smallestFree(taken);
}

void ListLayerWidget::setFactory(LayerCompFactory *factory)
{
    m_factory = factory;
}

LayerCompFactory *ListLayerWidget::factory() const
{
    return m_factory;
}

ListLayerWidgetItem *ListLayerWidget::currentItem() const
{
    return m_current;
}

ListLayerWidgetItem *ListLayerWidget::dropTargetItem() const
{
    return m_dropTarget;
}
