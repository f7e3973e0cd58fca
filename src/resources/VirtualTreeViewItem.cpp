/*
 * Turns a node into a tree row: the constructor gathers name, size and date, and the update
 * methods write them into the columns. Sorting by name or size uses values cached in the row, so
 * comparisons touch neither node nor disk. View and node are kept as pointers and read again
 * later, so both must stay alive while the row is in use.
 */
#include "resources/VirtualTreeViewItem.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/NameOrder.h"
#include "project/VirtualDirectory.h"
#include "project/VirtualFileRecord.h"
#include "resources/VirtualTreeView.h"

#include <QFileInfo>
#include <QLocale>

namespace {

const QString hiddenKeyPrefix = QStringLiteral("tlvx_");

} // namespace

VirtualTreeViewItem::VirtualTreeViewItem(VirtualTreeView *view, VirtualDirectory *node,
                                         Columns columns)
    : QTreeWidgetItem(0)
    , m_folder(node->isFolder())
    , m_view(view)
    , m_node(node)
{
    if (columns == Columns::All)
        updateIcon();
    const VirtualFileRecord record(node);
    if (m_folder) {
        QString path = record.virtualPath();
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        // For "a/b/" the path is now "a/b", the slash is at 1 and the name becomes "b"; with no
        // slash the whole path is the name.
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        m_name = slash > 0 ? path.mid(slash + 1) : path;
    } else {
        m_name = record.virtualName().isEmpty() ? node->key() : record.virtualName();
        // Only the shown name loses the prefix; key() and the key column still give the full key.
        if (m_name.startsWith(hiddenKeyPrefix))
            m_name.remove(0, hiddenKeyPrefix.size());
    }
    setText(0, m_name);
    // A view of thousands of pages looks at no file for columns it does not show.
    if (columns == Columns::NameOnly)
        return;
    // A key comes from the site's stored files, which travel in shared backups: only a bare
    // file name may be joined to the library folder.
    if (!m_folder && FileSystemUtil::isBareName(record.name())) {
        const QFileInfo info(view->basePath() + record.name());
        // A file that does not exist gives size 0 and an invalid date, which leaves the date
        // column blank.
        m_size = info.size();
        m_lastModified = info.lastModified();
    }
    updateSizeColumn();
    updateDateColumn();
    updateKeyColumn();
}

bool VirtualTreeViewItem::operator<(const QTreeWidgetItem &other) const
{
    // The unchecked cast requires every row compared here to be a VirtualTreeViewItem.
    return lessThan(static_cast<const VirtualTreeViewItem &>(other), std::nullopt);
}

void VirtualTreeViewItem::setData(int column, int role, const QVariant &value)
{
    // Stores first, then reads the text back, so the name used for sorting follows edits and
    // setText alike.
    QTreeWidgetItem::setData(column, role, value);
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
        m_shownName = QTreeWidgetItem::data(0, Qt::DisplayRole).toString();
}

bool VirtualTreeViewItem::lessThan(const VirtualTreeViewItem &other,
                                   std::optional<int> nameOrder) const
{
    // A folder against a file gives true and the reverse false, which keeps the order consistent
    // whatever the sort column.
    if (other.m_folder != m_folder && m_view->foldersFirst())
        return m_folder;
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    // A given nameOrder is a finished comparison, negative when this row comes first; other
    // columns ignore it.
    if (column == 0)
        return nameOrder ? *nameOrder < 0 : NameOrder::lessThan(m_shownName, other.m_shownName);
    // Compares bytes, since as text "10000" would sort before "900".
    if (column == 1)
        return m_size < other.m_size;
    return QTreeWidgetItem::operator<(other);
}

QString VirtualTreeViewItem::virtualName() const
{
    return m_node->name();
}

void VirtualTreeViewItem::setName(const QString &name)
{
    // Changes the name folderPath() builds on, but neither the column text nor the node.
    m_name = name;
}

void VirtualTreeViewItem::updateIcon()
{
    updateFolderIcon();
    if (!m_folder)
        setIcon(0, m_view->fileIcon());
}

void VirtualTreeViewItem::updateColumn(int column)
{
    switch (column) {
    case 1:
        updateSizeColumn();
        break;
    case 2:
        updateDateColumn();
        break;
    case 3:
        updateKeyColumn();
        break;
    default:
        break;
    }
}

void VirtualTreeViewItem::addChildren(VirtualDirectory *node)
{
    for (VirtualDirectory *child = node->firstChild(); child; child = child->nextSibling()) {
        // The new row must have no parent, or addChild would not take it.
        VirtualTreeViewItem *item = m_view->createItem(child);
        addChild(item);
        if (child->isFolder())
            item->addChildren(child);
    }
}

void VirtualTreeViewItem::updateFolderIcon()
{
    if (!m_folder)
        return;
    // A row not yet in a tree gets the closed icon.
    setIcon(0,
            treeWidget() && isExpanded() ? m_view->openFolderIcon() : m_view->closedFolderIcon());
}

void VirtualTreeViewItem::updateSizeColumn()
{
    setText(1, m_folder ? QString() : FileSystemUtil::sizeText(m_size));
}

void VirtualTreeViewItem::updateDateColumn()
{
    QString text;
    if (!m_folder && m_lastModified.isValid())
        text = QLocale::system().toString(m_lastModified, QLocale::ShortFormat);
    setText(2, text);
}

void VirtualTreeViewItem::updateKeyColumn()
{
    setText(3, m_folder ? QString() : m_node->key());
}

QString VirtualTreeViewItem::folderPath() const
{
    if (!m_folder)
        return QString();
    const auto *parentItem = static_cast<const VirtualTreeViewItem *>(parent());
    // Recurses up to the top level: row "b" inside "a" gives "a/" + "b" + "/" = "a/b/".
    return (parentItem ? parentItem->folderPath() : QString()) + m_name + QLatin1Char('/');
}

QString VirtualTreeViewItem::virtualPath() const
{
    return VirtualFileRecord(m_node).virtualPath();
}

QString VirtualTreeViewItem::key() const
{
    return m_node->key();
}
