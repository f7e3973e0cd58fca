/*
 * Shows a component's menu as an editable tree and writes edits back in two parts, labels and
 * structure. A load parses the structure into the component, builds an item per node below the
 * root item, then hands out each language's labels by pre-order position. Writing back walks the
 * items in that same order, so lists and structure stay matched. Adding and removing leave the
 * write-back to the caller, while a drop does it itself. m_draggedItems holds bare item pointers
 * between drag entry and drop, leave or rebuild.
 */
#include "components/menu/editor/DynMenuTreeView.h"

#include "components/menu/DynMenuTree.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "components/menu/editor/DynMenuTreeItem.h"
#include "project/WebProject.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// The starting item is left out. Children come from orderedChildren() because their order in the
// widget can differ until the next sort.
void appendPreOrder(const DynMenuTreeItem *item, QList<DynMenuTreeItem *> *out)
{
    const QList<DynMenuTreeItem *> children = item->orderedChildren();
    for (DynMenuTreeItem *child : children) {
        out->append(child);
        appendPreOrder(child, out);
    }
}

} // namespace

DynMenuTreeView::DynMenuTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
}

void DynMenuTreeView::setContext(TlvxDataDynMenu *component, const QString &language,
                                 const QStringList &languages)
{
    m_component = component;
    // Points into the component, so it is null when the component is null and must not outlive it.
    m_menuTree = component ? &component->menuTree() : nullptr;
    m_currentLanguage = language;
    m_otherLanguages.clear();
    // The current language is kept apart; distributeLabels() and emitXmlValue() add it to their
    // lists, so it is handled once.
    for (const QString &code : languages) {
        if (code != language)
            m_otherLanguages.append(code);
    }
}

QList<DynMenuTreeItem *> DynMenuTreeView::preOrderItems() const
{
    QList<DynMenuTreeItem *> items;
    if (m_rootItem)
        appendPreOrder(m_rootItem, &items);
    return items;
}

void DynMenuTreeView::setXmlValue(const QString &data)
{
    if (data.isEmpty() || !m_component)
        return;
    // Emptying first means no item of the previous load can remain, whatever the new text holds.
    m_menuTree->clear();
    m_menuTree->fromXmlString(data, QStringLiteral("dump"));
    // Without a current project the structure is loaded, but the items on show stay as they were.
    if (!WebProject::currentProject())
        return;
    // The order counts: labels need the new items, and refresh() needs the labels.
    rebuild();
    distributeLabels();
    const QList<DynMenuTreeItem *> items = preOrderItems();
    for (DynMenuTreeItem *item : items)
        item->refresh();
}

void DynMenuTreeView::rebuild()
{
    // Deletes the items, so the member pointers to them are reset before new ones are made.
    clear();
    m_rootItem = nullptr;
    m_draggedItems.clear();
    m_rootItem = new DynMenuTreeItem(this);
    m_rootItem->setIcon(0, QIcon());
    m_rootItem->setText(0, QStringLiteral("ROOT"));
    const QVector<DynMenuNode> &nodes = m_menuTree->childs();
    for (int i = 0; i < nodes.size(); ++i) {
        // Attached to the root before fromNode() runs, so that the sub-items find the view and its
        // style for their icons.
        auto *item = new DynMenuTreeItem(m_rootItem);
        item->fromNode(nodes.at(i));
        item->setIndex(i);
    }
    // Orders the siblings at each level by index, through the item's operator<.
    sortItems(0, Qt::AscendingOrder);
    expandAll();
}

void DynMenuTreeView::distributeLabels()
{
    const QList<DynMenuTreeItem *> items = preOrderItems();
    const QStringList languages = QStringList{m_currentLanguage} + m_otherLanguages;
    for (const QString &code : languages) {
        const TlvxLanguageDataDynMenu *data = m_component->languageData(code);
        if (!data)
            continue;
        const QVector<DynMenuNodeData> &entries = data->nodeDataList();
        // The lengths may differ. With five items and three entries, the last two items get no
        // label here and nodeData() answers a default one for them.
        const int count = qMin(entries.size(), items.size());
        for (int i = 0; i < count; ++i)
            items.at(i)->setNodeData(entries.at(i), code);
    }
}

void DynMenuTreeView::emitXmlValue()
{
    if (!m_component || !m_rootItem)
        return;
    // A temporary tree takes the links and nesting; the component's own tree is not changed here.
    DynMenuTree structure;
    const QList<DynMenuTreeItem *> topLevel = m_rootItem->orderedChildren();
    // The reference from appendRoot() is used at once, since the next append may move the nodes.
    for (const DynMenuTreeItem *item : topLevel)
        item->toNode(structure.appendRoot(DynMenuNode()));

    const QList<DynMenuTreeItem *> items = preOrderItems();
    const QStringList languages = m_otherLanguages + QStringList{m_currentLanguage};
    for (const QString &code : languages) {
        TlvxLanguageDataDynMenu *data = m_component->languageData(code);
        if (!data)
            continue;
        // One entry per item, blank ones included, keeps the list as long as the tree, which
        // matching by position depends on.
        data->clearNodeData();
        for (const DynMenuTreeItem *item : items)
            data->appendNodeData(item->nodeData(code));
    }
    // Sent after the labels are stored, so a receiver finds lists that already match the new
    // structure.
    emit valueXmlChanged(structure.toXmlString(QStringLiteral("dump"), true));
}

QTreeWidgetItem *DynMenuTreeView::addNewItem()
{
    auto *parent = static_cast<DynMenuTreeItem *>(currentItem());
    if (!parent)
        return nullptr;
    // Closes gaps in the indexes first. With three children they become 0 to 2, and the new one
    // gets 4 - 1 = 3 and sorts last.
    parent->renumberChildren();
    auto *item = new DynMenuTreeItem(parent);
    item->setIndex(parent->childCount() - 1);
    DynMenuNodeData data;
    data.setLabel(tr("new menu"));
    // Only the current language gets this text; the other languages get a default entry at the
    // next write-back.
    item->setNodeData(data, m_currentLanguage);
    item->refresh();
    parent->refresh();
    sortItems(0, Qt::AscendingOrder);
    scrollToItem(item);
    return parent;
}

bool DynMenuTreeView::removeCurrentItem()
{
    auto *item = static_cast<DynMenuTreeItem *>(currentItem());
    if (!item || item == m_rootItem)
        return false;
    if (item->childCount() > 0) {
        const int answer = StylizedMessageBox::information(
            nullptr, QString(), tr("Do you want to remove no empty element"), QString(), QString(),
            QDialogButtonBox::Yes | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
        if (answer != QDialogButtonBox::Yes)
            return false;
    }
    auto *parent = static_cast<DynMenuTreeItem *>(item->parent());
    // The next current item is the previous sibling in display order, or else the following one.
    // Removing the first of three selects the second; removing an only child leaves no current
    // item.
    const QList<DynMenuTreeItem *> siblings = parent->orderedChildren();
    const int position = siblings.indexOf(item);
    DynMenuTreeItem *neighbour = nullptr;
    if (position > 0)
        neighbour = siblings.at(position - 1);
    else if (position + 1 < siblings.size())
        neighbour = siblings.at(position + 1);
    // Done before the deletion, so the current item is never the one being destroyed.
    if (neighbour)
        setCurrentItem(neighbour);
    else
        setCurrentItem(nullptr);
    m_draggedItems.removeAll(item);
    // takeChild() hands over ownership, and deleting the item deletes its sub-entries too.
    delete parent->takeChild(parent->indexOfChild(item));
    parent->renumberChildren();
    return true;
}

void DynMenuTreeView::expandCurrentItem()
{
    sortItems(0, Qt::AscendingOrder);
    QTreeWidgetItem *item = currentItem();
    // Scrolling to the last child makes Qt open the collapsed items above it, so the current item
    // unfolds.
    if (item && item->childCount() > 0)
        scrollToItem(item->child(item->childCount() - 1));
}

void DynMenuTreeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressPosition = event->position().toPoint();
    QTreeWidget::mousePressEvent(event);
}

void DynMenuTreeView::mouseMoveEvent(QMouseEvent *event)
{
    // The base class is not called here, so its own drag start and drag selection do not run.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - m_pressPosition).manhattanLength()
        < QApplication::startDragDistance())
        return;
    // Looks under the press position, since the pointer may have moved onto another row by now.
    QTreeWidgetItem *item = itemAt(m_pressPosition);
    if (!item)
        return;
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    // The text is only a payload for the drag; the drop finds its item through m_draggedItems.
    mime->setText(item->text(0));
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

void DynMenuTreeView::keyPressEvent(QKeyEvent *event)
{
    QTreeWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        emit sig_keyDelete();
    } else if (event->key() == Qt::Key_Return) {
        event->accept();
        emit sig_keyReturn();
    }
}

void DynMenuTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeWidget::dragEnterEvent(event);
    // The press has already selected the row, so the selection names the dragged entry.
    m_draggedItems = selectedItems();
    event->accept();
}

void DynMenuTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidget::dragMoveEvent(event);
    // Decided after the base class has handled the event, so this answer replaces its own.
    if (dropAllowed(itemAt(event->position().toPoint())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DynMenuTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_draggedItems.clear();
    QTreeWidget::dragLeaveEvent(event);
}

void DynMenuTreeView::dropEvent(QDropEvent *event)
{
    auto *target = static_cast<DynMenuTreeItem *>(itemAt(event->position().toPoint()));
    if (!dropAllowed(target)) {
        event->ignore();
        m_draggedItems.clear();
        return;
    }
    auto *moved = static_cast<DynMenuTreeItem *>(m_draggedItems.first());
    m_draggedItems.clear();
    QTreeWidgetItem *parent = moved->parent();
    parent->takeChild(parent->indexOfChild(moved));
    // Below the indexes of its new siblings, so renumbering puts it first: -100, 0, 1 become 0, 1,
    // 2.
    moved->setIndex(-100);
    target->insertChild(0, moved);
    target->renumberChildren();
    target->setExpanded(true);
    sortItems(0, Qt::AscendingOrder);
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // The labels were moved with their items, so each language's list is rewritten in the new
    // order.
    emitXmlValue();
}

// With File > Open > Recent, Recent may not go onto Open or File, nor File onto Recent. Recent may
// go onto the root item, which makes it the first top-level entry.
bool DynMenuTreeView::dropAllowed(QTreeWidgetItem *target) const
{
    if (!target || m_draggedItems.isEmpty())
        return false;
    for (QTreeWidgetItem *item : m_draggedItems) {
        if (item == m_rootItem || item == target)
            return false;
        // Onto its own parent or a further ancestor (the root excepted), or into its own
        // subtree.
        for (QTreeWidgetItem *up = item->parent(); up && up != m_rootItem; up = up->parent()) {
            if (up == target)
                return false;
        }
        // Dropping an item into its own subtree would cut that subtree off from the tree.
        for (QTreeWidgetItem *up = target->parent(); up; up = up->parent()) {
            if (up == item)
                return false;
        }
    }
    return true;
}
