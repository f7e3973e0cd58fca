#include "resources/VirtualTreeView.h"

#include "core/language/LanguageManager.h"
#include "core/util/Util.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/PreviewImagesWidget.h"
#include "resources/VirtualTreeViewDelegate.h"
#include "resources/VirtualTreeViewItem.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QStyle>

namespace {

// Every file row below the row, depth first in display order.
void collectFileRows(QTreeWidgetItem *parent, QList<VirtualTreeViewItem *> &rows)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        auto *row = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (row->isFolder())
            collectFileRows(row, rows);
        else
            rows.append(row);
    }
}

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

} // namespace

VirtualTreeView::VirtualTreeView(QWidget *parent)
    : QTreeWidget(parent)
{
    m_removeAction = new QAction(QStringLiteral("remove"), this);
    m_renameAction = new QAction(QStringLiteral("rename"), this);
    m_newFolderAction = new QAction(QStringLiteral("new folder"), this);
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
    connect(this, &QTreeWidget::itemSelectionChanged, this,
            qOverload<>(&VirtualTreeView::onItemSelectionChanged));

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

QIcon VirtualTreeView::standardIcon(QStyle *style, QStyle::StandardPixmap kind)
{
    return QIcon(style->standardPixmap(kind).scaled(16, 16, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
}

WebProject *VirtualTreeView::project() const
{
    return m_project;
}

void VirtualTreeView::setVirtualDirectory(VirtualDirectory *root)
{
    beginUpdate();
    clear();
    m_rootNode = root;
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
        addTopLevelItems(rows);
    }
    endUpdate();
}

void VirtualTreeView::loadFolder(const QString &treeKey, const QString &folder)
{
    auto root = std::make_unique<VirtualDirectory>();
    root->load(treeKey, folder, QStringLiteral("*"), QDir::Dirs);
    VirtualDirectory *shown = root.get();
    setVirtualDirectory(nullptr);
    m_ownedRoot = std::move(root);
    setVirtualDirectory(shown);
}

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
    refuseDrops();
    updateActions();
}

void VirtualTreeView::refuseDrops()
{
    setAcceptDrops(false);
    viewport()->setAcceptDrops(false);
}

bool VirtualTreeView::checkPageSaved()
{
    if (!m_pageSaved)
        StylizedMessageBox::information(this, windowTitle(),
                                        tr("page have to be saved to perform this operation"),
                                        tr("Close this window and click on \"Save\"."), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return m_pageSaved;
}

void VirtualTreeView::setSynchronizedPreview(PreviewImagesWidget *preview)
{
    if (m_preview)
        disconnect(m_preview, nullptr, this, nullptr);
    m_preview = preview;
    if (preview)
        connect(preview, &PreviewImagesWidget::virtualItemSelectionChanged, this,
                &VirtualTreeView::onSynchronizedPreviewImagesSelectionChanged);
}

bool VirtualTreeView::isImagesTree() const
{
    return m_rootNode && m_rootNode->key() == WebProject::imagesTreeKey;
}

bool VirtualTreeView::isFilesTree() const
{
    return m_rootNode && m_rootNode->key() == WebProject::filesTreeKey;
}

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

VirtualDirectory *VirtualTreeView::nodeOfItem(QTreeWidgetItem *item) const
{
    auto *row = static_cast<VirtualTreeViewItem *>(item);
    if (!row || row->isFolder() || !m_rootNode)
        return nullptr;
    return m_rootNode->findNode(row->key());
}

void VirtualTreeView::selectKeys(const QStringList &keys)
{
    setUpdatesEnabled(false);
    const QSet<QString> wanted(keys.cbegin(), keys.cend());
    selectFileItems(invisibleRootItem(), wanted);
    if (!currentItem() && !keys.isEmpty()) {
        if (VirtualTreeViewItem *row = findItem(keys.last())) {
            setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
            scrollToItem(row, QAbstractItemView::EnsureVisible);
        }
    }
    setUpdatesEnabled(true);
}

void VirtualTreeView::selectFileItems(QTreeWidgetItem *parent, const QSet<QString> &keys)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        auto *row = static_cast<VirtualTreeViewItem *>(parent->child(i));
        if (row->isFolder()) {
            selectFileItems(row, keys);
        } else if (keys.contains(row->key())) {
            row->setSelected(true);
            scrollToItem(row, QAbstractItemView::EnsureVisible);
        } else {
            row->setSelected(false);
        }
    }
}

void VirtualTreeView::setCurrentKey(const QString &key, bool emitSignals)
{
    const bool blocked = emitSignals ? signalsBlocked() : blockSignals(true);
    if (VirtualTreeViewItem *row = findItem(key)) {
        selectKeys({key});
        setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    } else {
        setCurrentItem(nullptr);
    }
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
    m_renameAction->setText(
        LanguageManager::translate("QFileDialog", "&Rename").remove(QLatin1Char('&')));
    m_newFolderAction->setText(LanguageManager::translate("QFileDialog", "Create New Folder"));
}

void VirtualTreeView::updateActions()
{
    m_removeAction->setEnabled(false);
    m_renameAction->setEnabled(false);
    m_newFolderAction->setEnabled(false);
    VirtualTreeViewItem *row = currentVirtualItem();
    if (!row || m_readOnly)
        return;
    m_renameAction->setEnabled(row->isFolder());
    // The remove action waits for the removal of library elements.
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

void VirtualTreeView::contextMenuEvent(QContextMenuEvent *)
{
    QMenu menu(this);
    addActionsTo(&menu);
    if (!menu.isEmpty())
        menu.exec(QCursor::pos());
}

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

void VirtualTreeView::beginUpdate()
{
    setSortingEnabled(false);
    setUpdatesEnabled(false);
}

void VirtualTreeView::endUpdate()
{
    sortItems(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    setUpdatesEnabled(true);
}

void VirtualTreeView::onItemSelectionChanged(bool force)
{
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
    if (m_preview)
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

void VirtualTreeView::currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    updateActions();
    auto *row = static_cast<VirtualTreeViewItem *>(current);
    if (m_preview && hasFocus())
        m_preview->setCurrentItem(row ? m_preview->itemByKey(row->key()) : nullptr,
                                  QItemSelectionModel::NoUpdate);
    if (!row)
        return;
    if (m_selectedKeyOutput)
        *m_selectedKeyOutput = row->isFolder() ? QString() : row->key();
    emit sig_current_changed(row);
}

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
        if (m_keepExtensions) {
            if (!name.endsWith(suffix)) {
                const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
                name = (dot < 0 ? name : name.left(dot)) + QLatin1Char('.') + suffix;
            }
        } else if (!suffix.isEmpty() && name.endsWith(QLatin1Char('.') + suffix)) {
            name.chop(suffix.size() + 1);
        }
    }
    if (row->m_name != name) {
        if (row->isFolder())
            row->m_name = name;
        else
            row->setName(name);
    }
    row->setText(0, name);
    row->node()->setName(name);
}

void VirtualTreeView::createNewFolder()
{
    beginUpdate();
    createFolderItem();
    endUpdate();
    onItemSelectionChanged(true);
}

void VirtualTreeView::createFolderItem()
{
    if (!m_rootNode)
        return;
    // "/" separates folders in a path, so no folder name may hold one.
    QString base = tr("New Folder");
    base.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    base.replace(QLatin1Char('/'), QLatin1String("&#47;"));
    base += QLatin1String(" (");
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
    VirtualDirectory *node = parentNode->createNode(name, QString(), true, 0);
    VirtualTreeViewItem *row = createItem(node);
    if (parentRow)
        parentRow->addChild(row);
    else
        addTopLevelItem(row);
    setCurrentItem(row);
}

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

bool VirtualTreeView::removeNode(const QString &key)
{
    VirtualDirectory *node = m_rootNode ? m_rootNode->findNode(key) : nullptr;
    if (!node || !node->parent())
        return false;
    node->detach();
    delete node;
    return true;
}
