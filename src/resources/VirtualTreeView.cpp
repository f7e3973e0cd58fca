/*
 * Shows a tree of virtual folders and files over a VirtualDirectory and lets the user add, rename,
 * move and delete its elements. The key of the root node decides whether the tree holds images,
 * files or pages, and with it how elements are imported and how their uses are searched. Rows and
 * nodes form two parallel trees, so moves, new folders and deletions change both. Imports add
 * nodes first and then rebuild the rows. Bulk changes run between beginUpdate and endUpdate, and
 * deletions check the site's pages for references before a library file goes.
 */
#include "resources/VirtualTreeView.h"

#include "core/language/LanguageManager.h"
#include "core/util/FileCopier.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "core/util/Util.h"
#include "project/ApplicationSettings.h"
#include "project/FileResourceReference.h"
#include "project/FilesInfo.h"
#include "project/ImageImportService.h"
#include "project/ImageReferential.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/MultilangResourceReference.h"
#include "project/ResourceReferenceOperation.h"
#include "project/UserSettings.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/PreviewImagesWidget.h"
#include "resources/ResourcesReferenceViewerDialog.h"
#include "resources/SitePages.h"
#include "resources/VirtualTreeViewDelegate.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSet>
#include <QStyle>
#include <QTimer>

namespace {

// Every file row below the row, depth first in display order.
void collectFileRows(QTreeWidgetItem *parent, QList<VirtualTreeViewItem *> &rows)
{
    // The cast needs every row of the tree to be a VirtualTreeViewItem, a rule the whole class
    // relies on. Folder rows are walked through but not added themselves, so a folder without
    // files contributes nothing.
    for (int i = 0; i < parent->childCount(); ++i) {
        auto *row = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (row->isFolder())
            collectFileRows(row, rows);
        else
            rows.append(row);
    }
}

// Depth-first search that compares a folder with the path before going into it. The first match in
// display order wins, and null means that no folder below the parent has this path.
VirtualTreeViewItem *findFolderRow(QTreeWidgetItem *parent, const QString &path)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        auto *row = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (!row->isFolder())
            continue;
        if (row->folderPath() == path)
            return row;
        if (VirtualTreeViewItem *found = findFolderRow(row, path))
            return found;
    }
    return nullptr;
}

// One chooser is shared by all views. Being local to the function, it is created on first use and
// so does not depend on the order in which other static objects start. It stays empty until
// setOpenFilesChooser fills it, and an empty one makes the view use QFileDialog.
VirtualTreeView::OpenFilesChooser &installedFilesChooser()
{
    static VirtualTreeView::OpenFilesChooser chooser;
    return chooser;
}

// Runs the event loop for the time given, so that the window stays alive while a copy runs.
void waitWithEvents(int milliseconds)
{
    // This is a nested event loop, so slots of this very view can run before the function returns.
    // The copy depends on that: the progress slot and stopFileCopy both set their members during
    // this wait.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

// Builds a read-only tree with no root. The order matters: setReadOnly ends in updateActions,
// which uses the three actions, so they have to exist before it is called.
VirtualTreeView::VirtualTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    m_removeAction = new QAction(QStringLiteral("remove"), this);
    m_renameAction = new QAction(QStringLiteral("rename"), this);
    m_newFolderAction = new QAction(QStringLiteral("new folder"), this);
    connect(m_removeAction, &QAction::triggered, this, &VirtualTreeView::removeElements);
    connect(m_renameAction, &QAction::triggered, this, &VirtualTreeView::renameCurrent);
    connect(m_newFolderAction, &QAction::triggered, this, &VirtualTreeView::createNewFolder);

    m_project = WebProject::currentProject();
    loadIcons();

    setReadOnly(true);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDropIndicatorShown(false);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);

    connect(this, &QTreeWidget::itemCollapsed, this, &VirtualTreeView::onItemCollapsed);
    connect(this, &QTreeWidget::itemExpanded, this, &VirtualTreeView::onItemExpanded);
    connect(this, &QTreeWidget::itemChanged, this, &VirtualTreeView::onItemChanged);
    connect(this, &QTreeWidget::currentItemChanged, this, &VirtualTreeView::currentItemChanged);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &VirtualTreeView::onItemDoubleClicked);
    // onItemSelectionChanged has two overloads; qOverload picks the one without a parameter, which
    // forwards as a change that is not forced.
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            qOverload<>(&VirtualTreeView::onItemSelectionChanged));
    // The delete keys reach removal through this signal rather than by a direct call, so other
    // objects can listen to the same key press.
    connect(this, &VirtualTreeView::sig_keyDelete, this, &VirtualTreeView::removeElements);

    QFont smaller = font();
    smaller.setPixelSize(11);
    setFont(smaller);

    // The base versions: the object is still being built.
    VirtualTreeView::createActions();
    VirtualTreeView::updateActions();
    setItemDelegate(new VirtualTreeViewDelegate(this));
}

VirtualTreeView::~VirtualTreeView()
{
    // The rows go before the tree they show.
    clear();
}

void VirtualTreeView::loadIcons()
{
    QStyle *widgetStyle = style();
    m_openFolderIcon = standardIcon(widgetStyle, QStyle::SP_DirOpenIcon);
    m_closedFolderIcon = standardIcon(widgetStyle, QStyle::SP_DirClosedIcon);
    m_fileIcon = standardIcon(widgetStyle, QStyle::SP_FileIcon);
}

// Scales to exactly 16 by 16 and ignores the proportions, so the folder and file icons of any
// style take the same room in a row.
QIcon VirtualTreeView::standardIcon(QStyle *style, QStyle::StandardPixmap kind)
{
    return QIcon(style->standardPixmap(kind).scaled(16, 16, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
}

WebProject *VirtualTreeView::project() const
{
    return m_project;
}

// Fills the tree from the root's children; the root itself gets no row. Null empties the tree.
// Calling it again with the same root is the way to rebuild the rows after nodes were added, as
// the imports do.
void VirtualTreeView::setVirtualDirectory(VirtualDirectory *root)
{
    beginUpdate();
    // Rows refer to nodes, so they are removed before the reset below can free the old nodes.
    clear();
    m_rootNode = root;
    // A root made by loadFolder is freed once a different root is shown. It survives when the same
    // root is set again, which is what lets a rebuild work on an owned tree.
    if (m_ownedRoot && m_ownedRoot.get() != root)
        m_ownedRoot.reset();
    if (root) {
        QList<QTreeWidgetItem *> rows;
        for (VirtualDirectory *child = root->firstChild(); child; child = child->nextSibling()) {
            VirtualTreeViewItem *row = createItem(child);
            if (child->isFolder())
                row->addChildren(child);
            rows.append(row);
        }
        // The rows are added in one call once their subtrees are complete, rather than one at a
        // time into the live tree.
        addTopLevelItems(rows);
    }
    endUpdate();
}

// Shows a tree read from a folder, and the view owns this tree, unlike a root passed to
// setVirtualDirectory by the caller.
void VirtualTreeView::loadFolder(const QString &treeKey, const QString &folder)
{
    auto root = std::make_unique<VirtualDirectory>();
    root->load(treeKey, folder, QStringLiteral("*"), QDir::Dirs);
    VirtualDirectory *shown = root.get();
    // Showing nothing first removes the old rows and frees the previously owned root. Moving the
    // new root into m_ownedRoot straight away would free nodes that rows still refer to.
    setVirtualDirectory(nullptr);
    m_ownedRoot = std::move(root);
    setVirtualDirectory(shown);
}

// Switches dragging, dropping and editing together, then brings the actions in line. It uses the
// actions, so it may not run before they are created.
void VirtualTreeView::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setDragEnabled(!readOnly);
    if (readOnly) {
        setDragDropMode(QAbstractItemView::NoDragDrop);
        setDefaultDropAction(Qt::IgnoreAction);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    } else {
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
        setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    }
    // setDragDropMode changes the accept-drops setting on its own, so the view's own rule is
    // applied after it.
    applyDropAcceptance();
    updateActions();
}

void VirtualTreeView::applyDropAcceptance()
{
    setAcceptDrops(!m_readOnly);
    // Drag events of a scroll area arrive at its viewport, so the setting on the view alone would
    // not be enough.
    viewport()->setAcceptDrops(!m_readOnly);
}

// Decides what kind of drag has entered. For rows, the current selection is remembered in
// m_draggedItems and the drag becomes a move; for files from outside the list stays empty and the
// drag becomes a copy. The later drag and drop handlers tell the two apart by whether this list is
// empty.
void VirtualTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    m_draggedItems.clear();
    QAbstractItemView::dragEnterEvent(event);
    if (event->isAccepted()) {
        // Rows of an item view are always taken for this view's own selection.
        m_draggedItems = selectedItems();
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

// A row drag is first checked against the drop rules and then given to Qt. Whatever is refused
// there is ignored, except that a drag with URLs is accepted again as a copy, since files can be
// dropped anywhere on the view.
void VirtualTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    if (canDropDraggedItems(event)) {
        QTreeView::dragMoveEvent(event);
        if (event->isAccepted())
            return;
    }
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void VirtualTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_draggedItems.clear();
    QAbstractItemView::dragLeaveEvent(event);
}

// Handles the drop itself instead of calling Qt's version, because Qt would change only the rows
// and leave the nodes where they were. Rows are moved by moveDraggedItems, URLs go to
// addDroppedFiles.
void VirtualTreeView::dropEvent(QDropEvent *event)
{
    // What Qt's own drop would end with: the view leaves its dragging state.
    stopAutoScroll();
    setState(QAbstractItemView::NoState);
    viewport()->update();
    if (canDropDraggedItems(event)) {
        // Sorting is off during the move, so rows do not shift while they are taken out and put
        // back by index. endUpdate then sorts them once.
        beginUpdate();
        moveDraggedItems(event);
        endUpdate();
        m_draggedItems.clear();
        onItemSelectionChanged(true);
        // The rows are moved already: no source may delete them on its side.
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    if (event->isAccepted())
        return;
    if (event->mimeData()->hasUrls()) {
        addDroppedFiles(event);
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

// Climbs from a row to the nearest folder, counting the row itself. The result is null for empty
// space and for a file at top level, and null stands for the root in the drop code.
QTreeWidgetItem *VirtualTreeView::dropFolder(QTreeWidgetItem *row)
{
    while (row && !static_cast<VirtualTreeViewItem *>(row)->isFolder())
        row = row->parent();
    return row;
}

// Translates a folder row to its node, with a null row meaning the top level. The result is null
// only when the row is null and no root is set, or when the row itself has no node.
VirtualDirectory *VirtualTreeView::folderNode(QTreeWidgetItem *folderRow) const
{
    return folderRow ? static_cast<VirtualTreeViewItem *>(folderRow)->node() : m_rootNode;
}

// The search starts at the item's parent, so an item is not a descendant of itself. A null item
// gives false.
bool VirtualTreeView::isDescendant(QTreeWidgetItem *ancestor, QTreeWidgetItem *item)
{
    for (QTreeWidgetItem *parent = item ? item->parent() : nullptr; parent;
         parent = parent->parent()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

// Checks the dragged rows against the folder under the cursor and sets the event's action and
// accepted state to match. It is false when no rows are being dragged, and also when the target
// lies below one of them: with folder A holding folder B, A cannot be dropped on B, since that
// would cut the branch off from the tree.
bool VirtualTreeView::canDropDraggedItems(QDropEvent *event)
{
    if (m_draggedItems.isEmpty())
        return false;
    QTreeWidgetItem *target = dropFolder(itemAt(event->position().toPoint()));
    for (QTreeWidgetItem *row : std::as_const(m_draggedItems)) {
        if (target && isDescendant(row, target)) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return false;
        }
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    return true;
}

// Moves the dragged rows and their nodes to the folder under the cursor, in three steps: settle
// the target, take the rows out of the old folder, add them to the new one. All rows must share
// one parent, otherwise nothing moves. A null target or parent stands for the top level.
void VirtualTreeView::moveDraggedItems(QDropEvent *event)
{
    if (m_draggedItems.isEmpty() || !m_rootNode)
        return;
    QTreeWidgetItem *target = itemAt(event->position().toPoint());
    if (target && !static_cast<VirtualTreeViewItem *>(target)->isFolder())
        target = target->parent();
    QTreeWidgetItem *oldParent = m_draggedItems.first()->parent();
    for (int i = 0; i < m_draggedItems.size(); ++i) {
        QTreeWidgetItem *row = m_draggedItems.at(i);
        // Rows of different folders are not moved at all.
        if (i > 0 && row->parent() != oldParent)
            return;
        // A row dropped on itself counts as dropped on its own folder. For row B in folder A, the
        // target becomes A, which equals oldParent, so B ends up one level up beside A. At top
        // level both are null and nothing happens.
        if (row == target) {
            target = row->parent();
            break;
        }
    }
    // Rows that are at top level already and are dropped there stay put. The check also guards the
    // next step, which reads the parent of oldParent.
    if (!oldParent && !target)
        return;
    // Dropped onto their own folder, the rows go one level up.
    if (target == oldParent)
        target = oldParent->parent();

    VirtualDirectory *oldNode = folderNode(oldParent);
    QList<QTreeWidgetItem *> taken;
    for (QTreeWidgetItem *row : std::as_const(m_draggedItems)) {
        // The loop above stops as soon as it meets the target, so later rows may not have been
        // checked for a common parent; they are left out here.
        if (row->parent() != oldParent)
            continue;
        const int index = oldParent ? oldParent->indexOfChild(row) : indexOfTopLevelItem(row);
        if (index < 0)
            continue;
        // Taking a row passes its ownership to this function. Each row in the taken list therefore
        // has to be added again below, or it would leak and its node would stay detached.
        if (oldParent)
            oldParent->takeChild(index);
        else
            takeTopLevelItem(index);
        oldNode->detachChild(static_cast<VirtualTreeViewItem *>(row)->node());
        taken.append(row);
    }
    if (target) {
        // The moved rows become the selection, so the target folder gives up its own, and it is
        // opened to let the user see where they went.
        target->setSelected(false);
        if (currentItem() == target)
            setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        target->setExpanded(true);
    }
    VirtualDirectory *targetNode = folderNode(target);
    for (QTreeWidgetItem *row : std::as_const(taken)) {
        if (target)
            target->addChild(row);
        else
            addTopLevelItem(row);
        // The node follows its row to the same parent; if one moved without the other, the next
        // rebuild from the nodes would show a different tree.
        targetNode->appendChild(static_cast<VirtualTreeViewItem *>(row)->node());
        row->setSelected(true);
    }
}

// Tells the user to save when the page is unsaved, and returns whether the operation may go on.
// Both ways of removing elements call it before they change anything.
bool VirtualTreeView::checkPageSaved()
{
    if (!m_pageSaved)
        StylizedMessageBox::information(this, windowTitle(),
                                        tr("page have to be saved to perform this operation"),
                                        tr("Close this window and click on \"Save\"."), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return m_pageSaved;
}

// Replaces the preview that the tree exchanges selections with. The old one is disconnected first,
// so that it no longer changes the selection here; null ends the link.
void VirtualTreeView::setSynchronizedPreview(PreviewImagesWidget *preview)
{
    if (m_preview)
        disconnect(m_preview, nullptr, this, nullptr);
    m_preview = preview;
    if (preview)
        connect(preview, &PreviewImagesWidget::virtualItemSelectionChanged, this,
                &VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged);
}

// The kind of tree is read from the root's key at each call, so it follows setVirtualDirectory.
// With no root set, this and isFilesTree are both false, and addFiles then takes nothing.
bool VirtualTreeView::isImagesTree() const
{
    return m_rootNode && m_rootNode->key() == WebProject::imagesTreeKey;
}

bool VirtualTreeView::isFilesTree() const
{
    return m_rootNode && m_rootNode->key() == WebProject::filesTreeKey;
}

// Looks through the file rows only, so a folder is never returned. If several rows have the same
// key, the first in display order is found. Each call walks the whole tree, which is worth knowing
// before using it in a loop.
VirtualTreeViewItem *VirtualTreeView::findItem(const QString &key) const
{
    QList<VirtualTreeViewItem *> rows;
    collectFileRows(invisibleRootItem(), rows);
    for (VirtualTreeViewItem *row : std::as_const(rows))
        if (row->key() == key)
            return row;
    return nullptr;
}

VirtualTreeViewItem *VirtualTreeView::currentVirtualItem() const
{
    return static_cast<VirtualTreeViewItem *>(currentItem());
}

// A selected folder stands for all files below it, at any depth. If a file is selected together
// with its folder, its key is in the list twice, so callers that need unique keys have to filter;
// removeSelected gathers its own list for that reason among others.
QStringList VirtualTreeView::selectedKeys() const
{
    QStringList keys;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    for (QTreeWidgetItem *item : selected) {
        auto *row = static_cast<VirtualTreeViewItem *>(item);
        if (!row->isFolder()) {
            keys.append(row->key());
            continue;
        }
        QList<VirtualTreeViewItem *> rows;
        collectFileRows(row, rows);
        for (VirtualTreeViewItem *file : std::as_const(rows))
            keys.append(file->key());
    }
    return keys;
}

// Gives the path of the current folder, or of the folder that holds the current file. It is empty
// when nothing is current and for a file at top level.
QString VirtualTreeView::currentFolderPath() const
{
    VirtualTreeViewItem *row = currentVirtualItem();
    if (!row)
        return QString();
    if (row->isFolder())
        return row->folderPath();
    auto *parentRow = static_cast<VirtualTreeViewItem *>(row->parent());
    return parentRow && parentRow->isFolder() ? parentRow->folderPath() : QString();
}

// Returns the direct children, files and folders alike, of the folder the current row belongs to,
// or the top-level rows if there is none. The optional out value is an address that identifies
// this place: the folder's row, or the tree itself for the top level. Since it can be either type,
// it serves for comparison and not for casting back.
QList<QTreeWidgetItem *> VirtualTreeView::currentFolderItems(QTreeWidget *tree, void **folder)
{
    auto *current = static_cast<VirtualTreeViewItem *>(tree->currentItem());
    QTreeWidgetItem *folderRow = nullptr;
    if (current)
        folderRow = current->isFolder() ? current : current->parent();
    if (folder)
        *folder = folderRow ? static_cast<void *>(folderRow) : static_cast<void *>(tree);
    QTreeWidgetItem *parent = folderRow ? folderRow : tree->invisibleRootItem();
    QList<QTreeWidgetItem *> rows;
    rows.reserve(parent->childCount());
    for (int i = 0; i < parent->childCount(); ++i)
        rows.append(parent->child(i));
    return rows;
}

VirtualTreeViewItem *VirtualTreeView::findFolderItem(const QString &path) const
{
    return findFolderRow(invisibleRootItem(), path);
}

// Finds the node by the row's key, starting at the root. Folders, a null item and a view without a
// root all give null.
VirtualDirectory *VirtualTreeView::nodeOfItem(QTreeWidgetItem *item) const
{
    auto *row = static_cast<VirtualTreeViewItem *>(item);
    if (!row || row->isFolder() || !m_rootNode)
        return nullptr;
    return m_rootNode->findNode(row->key());
}

// Makes the selected files exactly the given keys; folder rows keep their selection state. Unknown
// keys are passed over.
void VirtualTreeView::selectKeys(const QStringList &keys)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(keys.cbegin(), keys.cend());
    selectFileItems(invisibleRootItem(), wanted);
    // A current row that exists already is kept. Otherwise the last key becomes current, with
    // NoUpdate so that making it current does not replace the selection just made.
    if (!currentItem() && !keys.isEmpty()) {
        if (VirtualTreeViewItem *row = findItem(keys.last())) {
            setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
            scrollToItem(row, QAbstractItemView::EnsureVisible);
        }
    }
    setUpdatesEnabled(true);
}

// Walks all levels and sets each file row by whether its key is wanted. The keys come as a set
// because every file row is looked up, which keeps the cost per row constant.
void VirtualTreeView::selectFileItems(QTreeWidgetItem *parent, const QSet<QString> &keys)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        auto *row = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (row->isFolder()) {
            selectFileItems(row, keys);
        } else if (keys.contains(row->key())) {
            row->setSelected(true);
            scrollToItem(row, QAbstractItemView::EnsureVisible);
        } else if (row->isSelected()) {
            // Only a row that is selected is told: each call goes through the selection model,
            // and a site of 100,000 pages took seconds to show its first page.
            row->setSelected(false);
        }
    }
}

// Makes one file current and selected; an unknown key leaves no row current. With emitSignals
// false the view's own slots stay silent too, as they hang on the same signals, so updateActions
// and sig_current_changed do not run.
void VirtualTreeView::setCurrentKey(const QString &key, bool emitSignals)
{
    const bool blocked = emitSignals ? signalsBlocked() : blockSignals(true);
    if (VirtualTreeViewItem *row = findItem(key)) {
        selectKeys({key});
        setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    } else {
        setCurrentItem(nullptr);
    }
    // Restores the state found at the start instead of simply unblocking, so a caller that had
    // blocked the signals itself still has them blocked afterwards.
    blockSignals(blocked);
}

void VirtualTreeView::sortAllItems()
{
    setUpdatesEnabled(false);
    sortItems(0, Qt::AscendingOrder);
    QList<VirtualTreeViewItem *> rows;
    collectFileRows(invisibleRootItem(), rows);
    for (VirtualTreeViewItem *row : std::as_const(rows))
        row->updateIcon();
    setUpdatesEnabled(true);
}

void VirtualTreeView::createActions()
{
    m_removeAction->setText(LanguageManager::translate("QShortcut", "Delete"));
    // Qt's own translation of this text marks a shortcut letter with an ampersand, which is taken
    // out here to leave the plain word.
    m_renameAction->setText(
        LanguageManager::translate("QFileDialog", "&Rename").remove(QLatin1Char('&')));
    m_newFolderAction->setText(LanguageManager::translate("QFileDialog", "Create New Folder"));
}

// Starts with all actions off and turns on what the current row permits. Without a current row, or
// in a read-only tree, they stay off. Rename is offered for folders only, and remove depends on
// m_removable.
void VirtualTreeView::updateActions()
{
    m_removeAction->setEnabled(false);
    m_renameAction->setEnabled(false);
    m_newFolderAction->setEnabled(false);
    VirtualTreeViewItem *row = currentVirtualItem();
    if (!row || m_readOnly)
        return;
    m_renameAction->setEnabled(row->isFolder());
    m_removeAction->setEnabled(m_removable);
    m_newFolderAction->setEnabled(true);
}

void VirtualTreeView::addActionsTo(QWidget *menu)
{
    if (m_readOnly)
        return;
    menu->addAction(m_renameAction);
    if (m_removable)
        menu->addAction(m_removeAction);
    menu->addAction(m_newFolderAction);
}

QString VirtualTreeView::anyFilesFilter()
{
    return tr("Any files (*)");
}

// Installs a replacement for the file dialog in all views at once. An empty function brings
// QFileDialog back.
void VirtualTreeView::setOpenFilesChooser(const OpenFilesChooser &chooser)
{
    installedFilesChooser() = chooser;
}

// Adds to the filters already held, so repeated calls accumulate. A lone star is replaced by the
// translated entry for any file.
void VirtualTreeView::setFileFilters(const QStringList &filters)
{
    for (const QString &filter : filters)
        m_fileFilters.append(filter == QLatin1String("*") ? anyFilesFilter() : filter);
}

std::unique_ptr<ImageImportService> VirtualTreeView::imageImport()
{
    return std::unique_ptr<ImageImportService>(
        ImageImportRegistry::create(ImageImportService::registryName));
}

// Fills the place marker with a checksum of the source file's folder, so files from one folder
// share a name: /a/x.png and /a/y.png give the same result, for instance "Image import (1f3c)".
// The checksum has 16 bits, at most four hex digits, so two folders can coincide. A template
// without the marker, an empty one included, is returned as it is.
QString VirtualTreeView::importFolderName(const QString &folderTemplate, const QString &path)
{
    if (!folderTemplate.contains(QLatin1String("%1")))
        return folderTemplate;
    const quint16 checksum = qChecksum(QFileInfo(path).absolutePath().toUtf8());
    return folderTemplate.arg(QString::number(checksum, 16));
}

void VirtualTreeView::addNewResources()
{
    chooseAndAddResources();
}

// Lets the user pick files and hands them to the import that fits the tree. The start folder is
// chosen by rank: m_importFolder if set, then the user's last folder for this kind, then the
// standard folder.
void VirtualTreeView::chooseAndAddResources()
{
    QString start;
    QStringList filters;
    QString title;
    UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    if (isImagesTree()) {
        start = SystemUtil::standardFolder(1);
        QString pattern;
        const QStringList extensions = ApplicationSettings::supportedImageExtensions();
        // For the extensions png and jpg the filter reads "Images (*.png *.jpg )"; the space at
        // the end comes from the loop.
        for (const QString &extension : extensions)
            pattern += QStringLiteral("*.") + extension + QLatin1Char(' ');
        filters.append(QStringLiteral("Images (") + pattern + QLatin1Char(')'));
        title = tr("Choose images to open");
        if (user && !user->lastImageFolder().isEmpty())
            start = user->lastImageFolder();
    } else if (isFilesTree()) {
        start = SystemUtil::standardFolder(0);
        filters = m_fileFilters.isEmpty() ? QStringList(anyFilesFilter()) : m_fileFilters;
        title = tr("Choose files to open");
        if (user && !user->lastFileFolder().isEmpty())
            start = user->lastFileFolder();
    }
    if (!m_importFolder.isEmpty())
        start = m_importFolder;

    const QString filterText = filters.join(QLatin1Char('\n'));
    const OpenFilesChooser &chooser = installedFilesChooser();
    const QStringList chosen = chooser
                                   ? chooser(this, title, start, filterText)
                                   : QFileDialog::getOpenFileNames(this, title, start, filterText);
    QStringList paths;
    for (const QString &path : chosen) {
        // The installed chooser can return any path, so entries that are not existing files are
        // dropped here before the import sees them.
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    if (paths.isEmpty())
        return;
    // The last folder is remembered only when the start was not fixed by m_importFolder, so a
    // preset folder does not overwrite the user's own.
    if (m_importFolder.isEmpty() && user) {
        const QString folder = QFileInfo(paths.last()).absolutePath();
        if (isImagesTree())
            user->setLastImageFolder(folder);
        else if (isFilesTree())
            user->setLastFileFolder(folder);
    }
    if (isImagesTree())
        importImages(paths);
    else if (isFilesTree())
        copyFiles(paths, QString(), QString(), QString());
}

// Common entry for files that are already chosen, such as dropped ones. It opens no file dialog,
// and is false for a tree that holds neither images nor files.
bool VirtualTreeView::addFiles(const QStringList &paths)
{
    if (isImagesTree())
        return importImages(paths);
    if (isFilesTree())
        return copyFiles(paths, QString(), QString(), QString());
    return false;
}

void VirtualTreeView::addDroppedFiles(QDropEvent *event)
{
    // Only files of this computer are taken, and of a folder only the files directly inside it;
    // a link to a file counts as that file there too, as it does when it is dropped alone.
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        // A URL that does not name a local file gives an empty path and is skipped.
        const QString local = url.toLocalFile();
        if (local.isEmpty())
            continue;
        const QFileInfo dropped(local);
        if (dropped.isDir()) {
            const QFileInfoList entries = QDir(local).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo &entry : entries)
                paths.append(entry.absoluteFilePath());
        } else if (dropped.isFile()) {
            paths.append(dropped.absoluteFilePath());
        }
    }
    addFiles(paths);
}

// Imports pictures below the root through the import service. A true result means that the import
// was run, not that each picture arrived; the keys handed to loadingImagesFinished tell which did.
bool VirtualTreeView::importImages(const QStringList &paths)
{
    const std::unique_ptr<ImageImportService> import = imageImport();
    if (!import || !m_rootNode || paths.isEmpty())
        return false;
    const QString severalName
        = QCoreApplication::translate("AsyncImageInsertion", "Image import (%1)");
    QString folder;
    VirtualTreeViewItem *row = currentVirtualItem();
    // A single picture goes into the current folder. Several go into a folder of their own, named
    // by the template, whatever row is current. A single picture with no folder current gets an
    // empty folder name.
    if (row && row->isFolder())
        folder = paths.size() == 1 ? row->folderPath() : severalName;
    else if (paths.size() > 1)
        folder = severalName;
    if (!import->confirmResize(this, paths))
        return false;
    QStringList images;
    for (const QString &path : paths) {
        // A file is taken if its content is recognized as an image or if its name is that of a
        // picture, so either sign is enough. When none is left, nothing is imported.
        if (!QImageReader::imageFormat(path).isEmpty()
            || ImageImportService::isPictureFileName(path))
            images.append(path);
    }
    if (images.isEmpty())
        return false;
    folder = importFolderName(folder, images.first());
    QStringList keys;
    const bool imported
        = import->importImageFiles(this, images, folder, m_basePath, m_rootNode, &keys);
    loadingImagesFinished(imported, keys);
    return true;
}

// Rebuilds the rows to show the imported nodes, then makes the last import current and selects all
// of them. Without keys the tree is left as it was, selection included.
void VirtualTreeView::loadingImagesFinished(bool, const QStringList &keys)
{
    if (keys.isEmpty())
        return;
    setVirtualDirectory(m_rootNode);
    if (VirtualTreeViewItem *row = findItem(keys.last()))
        setCurrentItem(row);
    selectKeys(keys);
    // Forced, because the focus may not be in the tree after an import and the change would
    // otherwise not be announced.
    onItemSelectionChanged(true);
}

void VirtualTreeView::localCopy_dataTransferProgress(int, qint64 progress)
{
    m_copyProgress = progress;
}

// Only raises a flag. The wait loop in copyOneFile sees it and cancels the running copy, and
// copyFiles then starts no further file.
void VirtualTreeView::stopFileCopy()
{
    m_copyStopped = true;
}

// Copies files into the library folder one after another, with a progress box that stays usable.
// Each file gets a free name, then a node, then its content; the node is withdrawn if the content
// fails. The result is false when a copy failed or nothing could be started, while a stop by the
// user is not a failure.
bool VirtualTreeView::copyFiles(const QStringList &paths, const QString &folderTemplate,
                                const QString &shownName, const QString &fileName)
{
    const std::unique_ptr<ImageImportService> import = imageImport();
    if (paths.isEmpty() || !import || !m_rootNode)
        return false;
    FileSystemUtil::makePath(m_basePath);
    FileCopier copier;
    connect(&copier, &FileCopier::dataTransferProgress, this,
            &VirtualTreeView::localCopy_dataTransferProgress);
    QString folder = importFolderName(folderTemplate, paths.first());
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    FilesInfo *filesInfo = m_project ? m_project->filesInfo() : nullptr;

    QMessageBox box(this);
    box.setStandardButtons(QMessageBox::Close);
    connect(box.button(QMessageBox::Close), &QAbstractButton::clicked, this,
            &VirtualTreeView::stopFileCopy);
    box.setWindowTitle(tr("File copy"));
    // The flag may still be set from an earlier copy that was stopped, and would end this one at
    // its first file.
    m_copyStopped = false;
    int copied = 0;
    QString lastKey;
    QStringList failures;
    const int count = paths.size();
    // A copy never replaces a library file: a different file under the same name gets a
    // numbered name.
    QStringList taken = QDir(m_basePath)
                            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System
                                       | QDir::NoDotAndDotDot);
    // Names on disk and keys in the tree are both taken, since a node may exist without its file
    // and a file without its node.
    taken += m_rootNode->fileKeys();

    for (const QString &path : paths) {
        const QFileInfo source(path);
        const QString name = shownName.isEmpty() ? source.fileName() : shownName;
        // The four values are put in by one arg call, so a percent sign inside a file name is not
        // mistaken for a place marker.
        const auto showPercent = [&](int percent) {
            box.setText(tr("Load file (%1/%2) (%4%)<br>'%3'")
                            .arg(QString::number(copied + 1), QString::number(count), name,
                                 QString::number(percent)));
        };
        showPercent(0);
        box.show();

        const QFileInfo wanted(fileName.isEmpty() ? import->webFileName(source.fileName())
                                                  : fileName);
        // Splits off the last suffix only: report.pdf gives the base "report" and the extension
        // "pdf", while a.tar.gz gives "a.tar" and "gz". A name without a dot keeps its whole text
        // as base.
        const QString extension
            = wanted.fileName().contains(QLatin1Char('.')) ? wanted.suffix() : QString();
        const QString base = extension.isEmpty() ? wanted.fileName()
                                                 : wanted.fileName().chopped(extension.size() + 1);
        const QString key = Util::uniqueName(taken, base, extension);
        QString existing;
        // The node is entered before the content is copied. A refusal skips the file without
        // counting it as a failure.
        if (!import->registerImageCopy(m_rootNode, path, m_basePath, key, folder + name, &existing))
            continue;
        // Two source files with the same name in one batch would otherwise be given the same key.
        taken.append(key);
        QString error;
        if (copyOneFile(&copier, path, key, showPercent, &error)) {
            FilesInfoEntry entry;
            entry.setKey(key);
            entry.setFileSource(path);
            if (filesInfo)
                filesInfo->setEntry(entry);
            lastKey = key;
            ++copied;
        } else {
            // No node may stand for a file the library does not hold whole.
            m_rootNode->removeByKey(key);
            if (!m_copyStopped)
                failures.append(QStringLiteral("%1: %2").arg(name, error));
        }
        // Files finished before the stop stay in the library; only the one cut short has lost its
        // node by now.
        if (m_copyStopped)
            break;
    }

    // Written once after the loop, and also after a stop, so the sources of the files that did
    // arrive are recorded.
    if (filesInfo)
        filesInfo->save();
    // The nodes were added directly to the root, so the rows are built anew from it.
    setVirtualDirectory(m_rootNode);
    if (!lastKey.isEmpty()) {
        if (VirtualTreeViewItem *row = findItem(lastKey))
            setCurrentItem(row);
    }
    box.close();
    if (!failures.isEmpty()) {
        tell(tr("These files were not copied into the library:") + QLatin1Char('\n')
             + failures.join(QLatin1Char('\n')));
    }
    return failures.isEmpty();
}

// Starts one copy and waits for its end while events keep running. Success means that the error
// text is empty. The key is appended to m_basePath without a separator, so m_basePath has to end
// with one.
bool VirtualTreeView::copyOneFile(FileCopier *copier, const QString &source, const QString &key,
                                  const std::function<void(int)> &showPercent, QString *error)
{
    const int id
        = copier->copy(source, m_basePath + key, FileCopier::Force | FileCopier::NonInteractive);
    if (id < 0) {
        *error = tr("the file cannot be copied");
        return false;
    }
    const qint64 size = QFileInfo(source).size();
    m_copyProgress = 0;
    bool cancelled = false;
    do {
        // With 512 of 2048 bytes copied this shows 25. An empty file has size 0 and shows 0, which
        // avoids a division by zero.
        showPercent(size > 0 ? qRound(double(m_copyProgress) * 100.0 / double(size)) : 0);
        waitWithEvents(150);
        // Close cuts the running copy short: the copier then leaves no partial file.
        if (m_copyStopped && !cancelled) {
            copier->cancelAll();
            cancelled = true;
        }
    } while (copier->state() == FileCopier::Busy);
    *error = copier->errorString(id);
    // The copier's word is not enough: the file also has to exist in the library, or the caller
    // would keep a node that has nothing behind it.
    if (error->isEmpty() && !QFileInfo(m_basePath + key).isFile())
        *error = tr("the copy is not in the library's folder");
    return error->isEmpty();
}

void VirtualTreeView::contextMenuEvent(QContextMenuEvent *)
{
    QMenu menu(this);
    addActionsTo(&menu);
    // In a read-only tree addActionsTo adds nothing, and no empty menu is opened.
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}

// Adds the tree's own keys and then passes every key on to QTreeView, so navigation goes on
// working. Delete and Backspace both emit sig_keyDelete, which leads to removeElements.
void VirtualTreeView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        renameCurrent();
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        emit sig_keyDelete();
        event->ignore();
        break;
    case Qt::Key_Return:
        emit sig_keyReturn();
        break;
    default:
        break;
    }
    QTreeView::keyPressEvent(event);
}

void VirtualTreeView::renameCurrent()
{
    setFocus(Qt::OtherFocusReason);
    if (QTreeWidgetItem *row = currentItem())
        editItem(row, 0);
}

// Stops sorting and repainting for a bulk change. Calls are not counted: the first endUpdate turns
// both on again, so a pair must not be placed inside another one that still needs them off.
void VirtualTreeView::beginUpdate()
{
    setSortingEnabled(false);
    setUpdatesEnabled(false);
}

void VirtualTreeView::endUpdate()
{
    // Turning sorting on sorts by the indicator: set to the name column, the rows are sorted
    // once, not again after a sort of their own.
    header()->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    setUpdatesEnabled(true);
}

// Announces a changed selection, passing on whether it was forced. Unforced changes count only
// while the tree has the focus, so a selection set from the preview is not sent back to it. During
// a removal nothing is announced, not even a forced change.
void VirtualTreeView::onItemSelectionChanged(bool force)
{
    if (m_removing)
        return;
    if (force)
        emit virtualItemSelectionChanged(true);
    else if (hasFocus())
        emit virtualItemSelectionChanged(false);
}

void VirtualTreeView::onItemSelectionChanged()
{
    onItemSelectionChanged(false);
}

void VirtualTreeView::onItemDoubleClicked(QTreeWidgetItem *item, int)
{
    if (item && !static_cast<VirtualTreeViewItem *>(item)->isFolder())
        emit sig_keyDoubleClic();
}

void VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged()
{
    if (!m_preview)
        return;
    // A choice made among the thumbnails is the whole choice: the folder whose files they show
    // no longer counts as chosen with all its files.
    const QList<QTreeWidgetItem *> selected = selectedItems();
    for (QTreeWidgetItem *item : selected) {
        if (static_cast<VirtualTreeViewItem *>(item)->isFolder())
            item->setSelected(false);
    }
    selectKeys(m_preview->selectedKeys());
}

void VirtualTreeView::onItemCollapsed(QTreeWidgetItem *item)
{
    static_cast<VirtualTreeViewItem *>(item)->updateFolderIcon();
}

void VirtualTreeView::onItemExpanded(QTreeWidgetItem *item)
{
    static_cast<VirtualTreeViewItem *>(item)->updateFolderIcon();
}

// Brings the actions, the preview and the selected-key output in line with the new current row.
// The preview follows only while the tree has the focus, which keeps the two from answering each
// other.
void VirtualTreeView::currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    updateActions();
    auto *row = static_cast<VirtualTreeViewItem *>(current);
    if (m_preview && hasFocus() && !m_removing)
        m_preview->setCurrentItem(row ? m_preview->itemByKey(row->key()) : nullptr,
                                  QItemSelectionModel::NoUpdate);
    if (!row)
        return;
    // A folder writes an empty key. When no row is current, the function has returned already and
    // the output keeps its last value.
    if (m_selectedKeyOutput)
        *m_selectedKeyOutput = row->isFolder() ? QString() : row->key();
    emit sig_current_changed(row);
}

// Checks a name after editing and carries it over to the row and its node. Slashes become
// underscores, as they separate folders in a path, and an empty name falls back to the old one.
// Nothing is done unless a project is open.
void VirtualTreeView::onItemChanged(QTreeWidgetItem *item, int column)
{
    if (!m_project || !m_project->isOpened())
        return;
    auto *row = static_cast<VirtualTreeViewItem *>(item);
    if (column != 0) {
        // Only the name is edited: the other columns show what the file is.
        if (column > 0)
            row->updateColumn(column);
        return;
    }
    // itemChanged also follows every new icon: these rules leave a name they made unchanged.
    QString name = row->text(0).replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty()) {
        name = row->m_name;
        if (name.isEmpty())
            name = row->isFolder() ? QStringLiteral("???") : row->key();
    }
    if (!row->isFolder()) {
        const QString suffix = QFileInfo(row->key()).suffix();
        // When extensions are kept, a name must end with the suffix of the key: for the key
        // a1.png, both "photo" and "photo.jpg" become "photo.png". Otherwise the suffix is hidden,
        // and "photo.png" becomes "photo".
        if (m_keepExtensions) {
            if (!name.endsWith(suffix)) {
                const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
                name = (dot < 0 ? name : name.left(dot)) + QLatin1Char('.') + suffix;
            }
        } else if (!suffix.isEmpty() && name.endsWith(QLatin1Char('.') + suffix)) {
            name.chop(suffix.size() + 1);
        }
    }
    const bool renamed = row->m_name != name;
    if (renamed) {
        if (row->isFolder())
            row->m_name = name;
        else
            row->setName(name);
    }
    // A changed text emits itemChanged again and re-enters this slot. The row's name was updated
    // before, so for a name the rules leave alone the inner call finds no difference and
    // itemRenamed is emitted once.
    row->setText(0, name);
    row->node()->setName(name);
    if (renamed && !row->isFolder())
        emit itemRenamed(row->key(), name);
}

void VirtualTreeView::createNewFolder()
{
    beginUpdate();
    createFolderItem();
    endUpdate();
    onItemSelectionChanged(true);
}

// Creates a folder in the current folder, or beside the current file, or at top level if nothing
// is current, and makes it the current row. It does nothing without a root.
void VirtualTreeView::createFolderItem()
{
    if (!m_rootNode)
        return;
    // "/" separates folders in a path, so no folder name may hold one.
    QString base = tr("New Folder");
    // Ampersands are replaced before slashes, because the replacement for a slash contains an
    // ampersand itself, which would be replaced again in the other order.
    base.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    base.replace(QLatin1Char('/'), QLatin1String("&#47;"));
    base += QLatin1String(" (");
    // The name with empty brackets is listed as taken from the start, so the new folder gets
    // something between them.
    QStringList taken{base + QLatin1Char(')')};
    for (int i = 0; i < topLevelItemCount(); ++i) {
        auto *row = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (row->isFolder())
            taken.append(row->text(0));
    }
    const QString name = Util::uniqueNameWithSuffix(taken, base, QStringLiteral(")"));

    auto *current = currentVirtualItem();
    QTreeWidgetItem *parentRow = nullptr;
    if (current)
        parentRow = current->isFolder() ? current : current->parent();
    VirtualDirectory *parentNode
        = parentRow ? static_cast<VirtualTreeViewItem *>(parentRow)->node() : m_rootNode;
    // The node is created under the node of the very row that receives the new row, which keeps
    // both trees alike.
    VirtualDirectory *node = parentNode->createNode(name, QString(), true, 0);
    VirtualTreeViewItem *row = createItem(node);
    if (parentRow)
        parentRow->addChild(row);
    else
        addTopLevelItem(row);
    setCurrentItem(row);
}

// Looks at the direct children only and does not descend. The index advances only past rows that
// stay, since deleting a row moves the next one into its place.
void VirtualTreeView::removeEmptyFolders(QTreeWidgetItem *parent)
{
    for (int i = 0; i < parent->childCount();) {
        auto *row = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (!row->isFolder() || row->childCount() > 0) {
            ++i;
            continue;
        }
        VirtualDirectory *node = row->node();
        node->detach();
        delete row;
        // Unlinked, the node belongs to no tree any more.
        delete node;
    }
}

// Removes and frees the node with this key. The root has no parent and is refused, as are unknown
// keys. The row, if there is one, is left to the caller.
bool VirtualTreeView::removeNode(const QString &key)
{
    VirtualDirectory *node = m_rootNode ? m_rootNode->findNode(key) : nullptr;
    if (!node || !node->parent())
        return false;
    node->detach();
    delete node;
    return true;
}

// Stores the icons without touching the rows that are already shown.
void VirtualTreeView::setFolderIcons(const QIcon &closed, const QIcon &open)
{
    m_closedFolderIcon = closed;
    m_openFolderIcon = open;
}

void VirtualTreeView::tell(const QString &text)
{
    StylizedMessageBox::information(this, windowTitle(), text, QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void VirtualTreeView::removeElements()
{
    remove();
}

// The condition is checked here again because the delete keys arrive directly, without passing
// through the remove action and its enabled state.
void VirtualTreeView::remove()
{
    if (m_readOnly || !currentItem() || !m_removable)
        return;
    beginUpdate();
    removeSelected();
    endUpdate();
}

void VirtualTreeView::cleanObsoleteElements()
{
    beginUpdate();
    cleanObsolete();
    endUpdate();
}

// A page that cannot be read might refer to an element without the search noticing, and the
// element would look unused. Removal is therefore called off as a whole when there is one such
// page.
bool VirtualTreeView::checkPagesReadable()
{
    const QString unreadable = SitePages::firstUnreadablePage(m_project);
    if (unreadable.isEmpty())
        return true;
    tell(tr("page %1 can't be read, nothing was removed").arg(unreadable));
    return false;
}

// Searches the site with the kind of reference that fits the tree, and adds the pages found to
// usages for the viewer dialog. A tree of any other kind reports its elements as unused. The set
// of used images matters for images only and is empty otherwise.
bool VirtualTreeView::isKeyUsed(const QString &key, const QSet<QString> &usedImages,
                                ResourceUsageList *usages)
{
    const QString treeKey = m_rootNode ? m_rootNode->key() : QString();
    std::unique_ptr<ResourceReference> reference;
    if (treeKey == WebProject::imagesTreeKey) {
        reference = std::make_unique<ImageResourceReference>(key);
    } else if (treeKey == WebProject::filesTreeKey) {
        qDebug() << "KEY_VDIR_MYSITE_FILES search";
        reference = std::make_unique<MultilangResourceReference>(key);
    } else if (treeKey == WebProject::pagesTreeKey) {
        reference = std::make_unique<FileResourceReference>(key);
    } else {
        return false;
    }
    const QStringList pages
        = ResourcesReferenceViewerDialog::findReferences(m_project, reference.get(), usages);
    // An image held only by another kind of image record is found by the pass over every image
    // reference, not by the search of one kind.
    return !pages.isEmpty() || usedImages.contains(key);
}

// Removes the selected rows after asking the user. It gathers the files, sorts out those in use,
// confirms, deletes the files and last the folders that became empty. Nothing is changed before
// the user has agreed, and each early return leaves the tree as it was.
void VirtualTreeView::removeSelected()
{
    if (!checkPageSaved())
        return;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;

    QList<VirtualTreeViewItem *> gathered;
    for (QTreeWidgetItem *item : selected) {
        auto *row = static_cast<VirtualTreeViewItem *>(item);
        if (row->isFolder())
            collectFileRows(row, gathered);
        gathered.append(row);
    }
    QList<VirtualTreeViewItem *> folders;
    QStringList keys;
    // A file selected both alone and through its folder is gathered twice; the check on the key
    // keeps it from being deleted twice.
    for (VirtualTreeViewItem *row : std::as_const(gathered)) {
        if (row->isFolder())
            folders.append(row);
        else if (!keys.contains(row->key()))
            keys.append(row->key());
    }

    QStringList toDelete;
    bool confirmed = false;
    if (!keys.isEmpty()) {
        // Files need a project, as their uses have to be searched. A selection of folders without
        // files passes by this block.
        if (!m_project || !checkPagesReadable())
            return;
        QSet<QString> usedImages;
        if (isImagesTree()) {
            ResourceReferenceOperation allImages(
                ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
            m_project->applyResourceOperation(&allImages);
            const QStringList imageKeys = allImages.imageKeys();
            usedImages = QSet<QString>(imageKeys.cbegin(), imageKeys.cend());
        }
        for (const QString &key : std::as_const(keys)) {
            ResourceUsageList usages;
            if (!isKeyUsed(key, usedImages, &usages)) {
                // Unused files are always candidates. A used file can be deleted only if it is the
                // single one chosen, after the user has seen its uses; accepting that dialog
                // replaces the general question. Among several files, the used ones are kept and
                // show up in the final report.
                toDelete.append(key);
            } else if (keys.size() == 1) {
                ResourcesReferenceViewerDialog viewer(this, m_project, usages);
                if (viewer.exec() != QDialog::Accepted)
                    return;
                toDelete.append(key);
                confirmed = true;
            }
        }
    }

    if (!confirmed) {
        QString text = tr("confirm delete this element(s)?:") + QStringLiteral("<br>");
        if (keys.size() + folders.size() > 1) {
            if (!keys.isEmpty()) {
                QString count;
                if (isImagesTree())
                    count = tr("%1 image(s)");
                else if (isFilesTree())
                    count = tr("%1 file(s)");
                else if (m_rootNode && m_rootNode->key() == WebProject::pagesTreeKey)
                    count = tr("%1 page(s)");
                text += QStringLiteral("<b>")
                        + (count.isEmpty() ? QString() : count.arg(keys.size()))
                        + QStringLiteral("</b>");
            }
            if (!folders.isEmpty())
                text += QStringLiteral("<br><b>") + tr("%1 folder(s)").arg(folders.size())
                        + QStringLiteral("</b>");
        }
        const int answer = StylizedMessageBox::information(
            this, windowTitle(), text,
            tr("This element will be permanently deleted from the resource library."), QString(),
            QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok);
        if (answer != QDialogButtonBox::Ok)
            return;
    }

    // Silences the selection and preview updates while rows disappear. It has to be false again
    // before the forced announcement below, which would be swallowed otherwise.
    m_removing = true;
    int removed = deleteElements(toDelete);
    // Folders come after the files, since a folder goes only when nothing is left in it.
    for (VirtualTreeViewItem *folder : std::as_const(folders)) {
        if (removeFolderWhenEmpty(folder))
            ++removed;
    }
    m_removing = false;
    if (removed > 0)
        onItemSelectionChanged(true);

    // Many of the gathered rows are deleted by now. Only the size of the list may be used from
    // here on, not its pointers.
    const int total = gathered.size();
    QString report
        = (removed >= 2 ? tr("%1/%2 elements was removed") : tr("%1/%2 element was removed"))
              .arg(removed)
              .arg(total);
    // With three files gathered and one of them in use, the text says 2/3 and then names 1 as not
    // removed.
    if (removed < total) {
        const int kept = total - removed;
        report += QStringLiteral("<br />")
                  + (kept >= 2 ? tr("%1 elements no removed because used in site")
                               : tr("%1 element no removed because used in site"))
                        .arg(kept);
    }
    tell(report);
}

// Deletes a folder with its node if it holds no rows after its empty subfolders were removed. True
// means that the folder is gone, whether by this call or before it.
bool VirtualTreeView::removeFolderWhenEmpty(VirtualTreeViewItem *folder)
{
    // A folder selected with one of its parents may have gone with it.
    QList<QTreeWidgetItem *> rows;
    QList<QTreeWidgetItem *> pending{invisibleRootItem()};
    while (!pending.isEmpty()) {
        QTreeWidgetItem *parent = pending.takeLast();
        for (int i = 0; i < parent->childCount(); ++i) {
            rows.append(parent->child(i));
            pending.append(parent->child(i));
        }
    }
    // The pointer may belong to a row that was deleted already, so it is only compared with the
    // rows still in the tree and not followed until it is found among them.
    if (!rows.contains(folder))
        return true;
    removeEmptyFolders(folder);
    if (folder->childCount() > 0)
        return false;
    VirtualDirectory *node = folder->node();
    node->detach();
    delete folder;
    // Unlinked, the node belongs to no tree any more.
    delete node;
    return true;
}

// Takes an element's references out of all pages and saves the pages that changed. Names of pages
// that could not be written are added to unsaved, which has to be a valid list.
void VirtualTreeView::removeResourceReferences(const QString &key, QStringList *unsaved)
{
    if (!m_project)
        return;
    // Images are looked for as two kinds of reference, files as one. An entry left null is skipped
    // in the loop.
    std::unique_ptr<ResourceReference> references[2];
    if (isImagesTree()) {
        references[0] = std::make_unique<ImageResourceReference>(key);
        references[1] = std::make_unique<ImageResourceReferenceV2>(key);
        m_project->imageReferential().removeImageKey(key);
    } else if (isFilesTree()) {
        references[0] = std::make_unique<MultilangResourceReference>(key);
    }
    // Over the whole site: a page the image referential does not list may still name the
    // element. Every page the pass changed is written now, so that no page file keeps naming a
    // deleted file; one that cannot be written is named to the user.
    const QStringList names = m_project->pageNames(WebProject::AllPageKinds);
    for (const std::unique_ptr<ResourceReference> &reference : references) {
        if (!reference)
            continue;
        ResourceReferenceOperation op;
        op.initRemoveResourceReference(reference.get());
        m_project->applyResourceOperation(&op);
        for (const QString &name : names) {
            bool modified = false;
            // Pages without a result or without a change are passed over, so only pages the
            // operation altered are written.
            if (!op.cachedPageResult(name, &modified) || !modified)
                continue;
            WebPageData *page = m_project->page(name, true);
            // Remembers each page once, even if both kinds of reference changed it.
            if (page && !m_rewrittenPages.contains(name))
                m_rewrittenPages.append(name);
            if (page && !page->save() && !unsaved->contains(name))
                unsaved->append(name);
        }
    }
}

// Deletes the files with these keys and, for each one that goes, its references, node and row.
// Returns the number of files deleted. Confirmation and the check for uses are the caller's task.
int VirtualTreeView::deleteElements(const QStringList &keys)
{
    // No row is current during the deletion; otherwise Qt would move the current row to a
    // neighbour each time and set off currentItemChanged.
    setCurrentItem(nullptr);
    setUpdatesEnabled(false);
    // The rows are indexed once, so that the tree is not searched for each key. For a key shown
    // twice, the first row in display order is kept.
    QHash<QString, VirtualTreeViewItem *> rowsByKey;
    QList<VirtualTreeViewItem *> rows;
    collectFileRows(invisibleRootItem(), rows);
    for (VirtualTreeViewItem *row : std::as_const(rows)) {
        if (!rowsByKey.contains(row->key()))
            rowsByKey.insert(row->key(), row);
    }
    int deleted = 0;
    QStringList unsaved;
    for (const QString &key : keys) {
        // Keys come from stored trees: only a file directly inside the folder may go.
        if (!FileSystemUtil::isBareName(key) || !QFile::remove(m_basePath + key))
            continue;
        ++deleted;
        // Taking the row out of the index makes sure that a repeated key does not find a row that
        // is already deleted.
        VirtualTreeViewItem *row = rowsByKey.take(key);
        if (!row)
            continue;
        removeResourceReferences(key, &unsaved);
        removeNode(key);
        delete row;
    }
    setUpdatesEnabled(true);
    if (!unsaved.isEmpty())
        tell(tr("page %1 could not be saved").arg(unsaved.join(QStringLiteral(", "))));
    return deleted;
}

// Lists the files of the tree that nothing in the site refers to. The caller has to make sure that
// a root and a project exist. A tree of neither images nor files gives an empty list.
QStringList VirtualTreeView::obsoleteKeys()
{
    const QStringList keys = m_rootNode->fileKeys();
    QStringList obsolete;
    if (isImagesTree()) {
        ResourceReferenceOperation allImages(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
        m_project->applyResourceOperation(&allImages);
        const QStringList used = allImages.imageKeys();
        for (const QString &key : keys) {
            if (!used.contains(key))
                obsolete.append(key);
        }
    } else if (isFilesTree()) {
        // One pass collects the files that links name; the others are searched one by one,
        // as links and as references (a component may hold a file either way, hidden or not).
        ResourceReferenceOperation linked(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
        m_project->applyResourceOperation(&linked);
        const QStringList linkedKeys = linked.collectedNames();
        // The set settles the linked files with one pass over the site. The costly search per file
        // remains only for those the pass did not find.
        const QSet<QString> used(linkedKeys.cbegin(), linkedKeys.cend());
        for (const QString &key : keys) {
            if (used.contains(key))
                continue;
            MultilangResourceReference reference(key);
            if (ResourcesReferenceViewerDialog::findReferences(m_project, &reference).isEmpty())
                obsolete.append(key);
        }
    }
    return obsolete;
}

// Deletes all unused files after a question whose default answer is no. The pages must be saved
// and readable first, since a use that cannot be seen would make a file look obsolete.
void VirtualTreeView::cleanObsolete()
{
    if (!checkPageSaved() || !m_rootNode || !m_project || !checkPagesReadable())
        return;
    const QStringList obsolete = obsoleteKeys();
    if (obsolete.isEmpty()) {
        tell(tr("no obsolete elements"));
        return;
    }
    const int answer = StylizedMessageBox::question(
        this, windowTitle(),
        tr("found %1 obsolete elements, confirm delete this ?").arg(obsolete.size()),
        tr("If you click on \"yes\", the elements will be permanently deleted."), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    if (answer != QDialogButtonBox::Yes)
        return;
    const int deleted = deleteElements(obsolete);
    // Goes through the top-level folders and removes those that are empty now, including any that
    // were empty before. After a removal the next row has the same index, so the counter moves on
    // only when a row stays.
    for (int i = 0; i < topLevelItemCount();) {
        auto *row = static_cast<VirtualTreeViewItem *>(topLevelItem(i));
        if (row->isFolder() && removeFolderWhenEmpty(row))
            continue;
        ++i;
    }
    onItemSelectionChanged(true);
    tell(tr("%1 obsolete elements was removed").arg(deleted));
}
