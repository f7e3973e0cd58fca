/*
 * Helpers for item views: delete shortcuts, moving the selected rows by one place, and telling
 * whether such a move is possible. One template does the moving for lists and trees and reaches
 * the view only through the Rows operations. The canMove functions work on model indexes instead
 * and differ in how they treat nested rows. Both sides follow the same rule, that one selected row
 * at the edge stops the whole block.
 */
#include "widgets/GUI_ItemViewUtils.h"

#include <QAbstractItemView>
#include <QListWidget>
#include <QShortcut>
#include <QTreeWidget>

namespace {

// The operations of one kind of item view that the block moves need.
template<class View, class Item> struct Rows;

template<> struct Rows<QListWidget, QListWidgetItem>
{
    static int count(QListWidget *v) { return v->count(); }
    static int index(QListWidget *v, QListWidgetItem *i) { return v->row(i); }
    static QListWidgetItem *at(QListWidget *v, int row) { return v->item(row); }
    // Taking an item hands it over without deleting it, so the same object can be inserted again.
    static QListWidgetItem *take(QListWidget *v, int row) { return v->takeItem(row); }
    static void insert(QListWidget *v, int row, QListWidgetItem *i) { v->insertItem(row, i); }
    static bool isTopLevel(QListWidgetItem *) { return true; }
};

// Works on top-level items only; the index of a nested item is -1.
template<> struct Rows<QTreeWidget, QTreeWidgetItem>
{
    static int count(QTreeWidget *v) { return v->topLevelItemCount(); }
    static int index(QTreeWidget *v, QTreeWidgetItem *i) { return v->indexOfTopLevelItem(i); }
    static QTreeWidgetItem *at(QTreeWidget *v, int row) { return v->topLevelItem(row); }
    static QTreeWidgetItem *take(QTreeWidget *v, int row) { return v->takeTopLevelItem(row); }
    static void insert(QTreeWidget *v, int row, QTreeWidgetItem *i)
    {
        v->insertTopLevelItem(row, i);
    }
    static bool isTopLevel(QTreeWidgetItem *i) { return !i->parent(); }
};

// Moves every selected item one place by step (-1 up, +1 down), walking in the direction of
// the move so that adjacent items move as a block, and selects them again.
template<class View, class Item> void moveSelected(View *view, int step)
{
    using R = Rows<View, Item>;
    // A copy taken before any change, because clearing the selection and taking items out would
    // alter what the view reports.
    const QList<Item *> selected = view->selectedItems();
    // Everything is checked before the first item moves, so a refused move leaves order and
    // selection untouched. In a list of 5 rows, a selected row 0 blocks a move up and a selected
    // row 4 a move down. A nested tree item also blocks a move up.
    const int blocked = step < 0 ? 0 : R::count(view) - 1;
    for (Item *item : selected) {
        if (R::index(view, item) == blocked || (step < 0 && !R::isTopLevel(item)))
            return;
    }

    view->clearSelection();
    QList<int> moved;
    const int count = R::count(view);
    for (int k = 0; k < count; ++k) {
        // With rows A B C D and B, C selected, moving up gives B A C D, then B C A D, and moved
        // holds 0 and 1. Moving down starts at the end, giving A B D C, then A D B C, with 3 and
        // 2. In the opposite direction a moved item would be met again and carried further.
        const int index = step < 0 ? k : count - 1 - k;
        Item *item = R::at(view, index);
        if (!selected.contains(item))
            continue;
        R::take(view, index);
        R::insert(view, index + step, item);
        moved << index + step;
    }

    // Clearing the current item lets the first moved one take its place, which is the top one
    // after a move up and the bottom one after a move down. The others are then added to the
    // selection.
    view->setCurrentItem(nullptr);
    for (int index : moved) {
        Item *item = R::at(view, index);
        if (!view->currentItem())
            view->setCurrentItem(item);
        item->setSelected(true);
    }
}

// The list must not be empty. Several indexes in one row do no harm, since only the smallest and
// largest row count: rows 1 and 3 of 5 can go both ways, rows 0 and 3 only down.
void setRowFlags(const QModelIndexList &indexes, int rowCount, bool *canUp, bool *canDown)
{
    int smallest = indexes.first().row();
    int largest = smallest;
    for (const QModelIndex &index : indexes) {
        smallest = qMin(smallest, index.row());
        largest = qMax(largest, index.row());
    }
    *canUp = smallest > 0;
    *canDown = largest < rowCount - 1;
}

QModelIndexList selectedIndexes(QAbstractItemView *view)
{
    // A view without a model has no selection model; the empty list then makes the callers return
    // before they use the model.
    return view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
}

} // namespace

namespace GUI_ItemViewUtils {

// The members are strings as made by the SLOT or SIGNAL macros, and a null one is skipped. The
// widget owns the shortcuts, which are created even without a receiver.
void installDeleteShortcuts(QWidget *widget, QObject *receiver, const char *activatedMember,
                            const char *ambiguousMember, Qt::ShortcutContext context)
{
    auto *deleteKey = new QShortcut(QKeySequence::Delete, widget);
    auto *backspaceKey = new QShortcut(QKeySequence(Qt::Key_Backspace), widget);
    for (QShortcut *shortcut : {deleteKey, backspaceKey}) {
        shortcut->setContext(context);
        if (!receiver)
            continue;
        if (activatedMember)
            QObject::connect(shortcut, SIGNAL(activated()), receiver, activatedMember);
        // Qt emits this signal instead of activated() when the key fits more than one active
        // shortcut.
        if (ambiguousMember)
            QObject::connect(shortcut, SIGNAL(activatedAmbiguously()), receiver, ambiguousMember);
    }
}

void moveSelectedItemsUp(QListWidget *list)
{
    moveSelected<QListWidget, QListWidgetItem>(list, -1);
}

void moveSelectedItemsDown(QListWidget *list)
{
    moveSelected<QListWidget, QListWidgetItem>(list, 1);
}

void moveSelectedItemsUp(QTreeWidget *tree)
{
    moveSelected<QTreeWidget, QTreeWidgetItem>(tree, -1);
}

void moveSelectedItemsDown(QTreeWidget *tree)
{
    moveSelected<QTreeWidget, QTreeWidgetItem>(tree, 1);
}

// Compares bare row numbers with the top-level row count and ignores parents, so it suits flat
// views.
void canMoveSelectedRows(QAbstractItemView *view, bool *canUp, bool *canDown)
{
    *canUp = *canDown = false;
    const QModelIndexList indexes = selectedIndexes(view);
    if (!indexes.isEmpty())
        setRowFlags(indexes, view->model()->rowCount(), canUp, canDown);
}

void canMoveSelectedSiblings(QAbstractItemView *view, bool *canUp, bool *canDown)
{
    *canUp = *canDown = false;
    const QModelIndexList indexes = selectedIndexes(view);
    if (indexes.isEmpty())
        return;
    // All selected rows must share this parent, and the limit is the number of its children. A
    // selection across several parents leaves both answers false.
    const QModelIndex parent = indexes.first().parent();
    for (const QModelIndex &index : indexes) {
        if (index.parent() != parent)
            return;
    }
    setRowFlags(indexes, view->model()->rowCount(parent), canUp, canDown);
}

void canMoveSelectedTopLevelRows(QAbstractItemView *view, bool *canUp, bool *canDown)
{
    *canUp = *canDown = false;
    const QModelIndexList indexes = selectedIndexes(view);
    if (indexes.isEmpty())
        return;
    // A single nested row makes both answers false, as the moves of tree items handle top-level
    // items alone.
    for (const QModelIndex &index : indexes) {
        if (index.parent().isValid())
            return;
    }
    setRowFlags(indexes, view->model()->rowCount(), canUp, canDown);
}

} // namespace GUI_ItemViewUtils
