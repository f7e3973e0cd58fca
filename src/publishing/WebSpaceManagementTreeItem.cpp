/*
 * Turns one UrlInfo, or a set of generated files, into a tree line with an icon, a name and a
 * size. The constructor also stores a sort key in column 0 under Qt::UserRole, and operator<
 * compares these keys to keep lines of one kind together. The icons are shared between the items:
 * the first one built creates them, and they last as long as the application.
 */
#include "publishing/WebSpaceManagementTreeItem.h"

#include "core/util/FileSystemUtil.h"
#include "widgets/GUI_PaintUtils.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

// The dialog's postAnalyze writes this into an entry's owner field, and its analyze reads it back
// from there.
const QString WebSpaceManagementTreeItem::generatedMark = QStringLiteral("tolvex");

namespace {

constexpr int iconSize = 16;

// The six pictures every line draws from, made once and released when the application ends.
struct TreeIcons
{
    QIcon folder;
    QIcon file;
    QIcon parent;
    QIcon badge;
    QIcon badgedFolder;
    QIcon badgedFile;
};

TreeIcons *s_icons = nullptr;

// Pixmaps must not outlive the application object, so this runs as a post routine rather than at
// static destruction. The null lets initIcons build a new set if it is called again.
void releaseIcons()
{
    delete s_icons;
    s_icons = nullptr;
}

QIcon standardIcon(QStyle::StandardPixmap kind)
{
    const QPixmap pixmap = QApplication::style()->standardPixmap(kind);
    return QIcon(
        pixmap.scaled(iconSize, iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QPixmap whiteSquare()
{
    QPixmap pixmap(iconSize, iconSize);
    // A new QPixmap has undefined pixels until it is filled.
    pixmap.fill(Qt::white);
    return pixmap;
}

QIcon badgeIcon()
{
    const QPixmap program = GUI_PaintUtils::applicationIcon().pixmap(64, 64).scaled(
        12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = whiteSquare();
    QPainter painter(&pixmap);
    // An offset of 2 centres the 12-pixel picture: 2 + 12 + 2 = 16.
    painter.drawPixmap(2, 2, program);
    painter.end();
    return QIcon(pixmap);
}

QIcon badgedIcon(const QIcon &icon, const QIcon &badge)
{
    QPixmap pixmap = whiteSquare();
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, icon.pixmap(iconSize, iconSize, QIcon::Normal, QIcon::Off));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The badge is halved to 8 x 8 and covers columns 7 to 14 and rows 8 to 15, the lower right
    // corner. It is drawn after the icon so that it lies on top.
    painter.drawPixmap(QRect(7, 8, 8, 8), badge.pixmap(iconSize, iconSize));
    painter.end();
    return QIcon(pixmap);
}

const TreeIcons &initIcons()
{
    if (!s_icons) {
        s_icons = new TreeIcons;
        s_icons->folder = standardIcon(QStyle::SP_DirClosedIcon);
        s_icons->file = standardIcon(QStyle::SP_FileIcon);
        s_icons->parent = standardIcon(QStyle::SP_FileDialogToParent);
        s_icons->badge = badgeIcon();
        // The badged icons are composed from those made above, so they come last.
        s_icons->badgedFolder = badgedIcon(s_icons->folder, s_icons->badge);
        s_icons->badgedFile = badgedIcon(s_icons->file, s_icons->badge);
        qAddPostRoutine(releaseIcons);
    }
    return *s_icons;
}

} // namespace

WebSpaceManagementTreeItem::WebSpaceManagementTreeItem(QTreeWidget *tree, const UrlInfo &info,
                                                       const QVector<UrlInfo> *members)
    : QTreeWidgetItem(tree, Type)
    , m_info(info)
{
    // The members are copied, so the caller's vector need not outlive the call.
    if (members)
        m_members = *members;
    const TreeIcons &icons = initIcons();
    for (int column = 0; column < 3; ++column)
        setToolTip(column, QString());

    const QString name = info.name();
    if (info.isDir()) {
        if (isParentLink()) {
            setData(0, Qt::UserRole, QStringLiteral(".."));
            setIcon(0, icons.parent);
            setText(1, name);
            return;
        }
        // Keys compare as text, so the prefix ranks the kinds before the names count: "10_img" <
        // "15_" < "20_a.html".
        setData(0, Qt::UserRole, QStringLiteral("10_") + name);
        setIcon(0, isGenerated() ? icons.badgedFolder : icons.folder);
        setText(1, name);
        setText(2, QString());
    } else if (info.isFile()) {
        setData(0, Qt::UserRole, QStringLiteral("20_") + name);
        setIcon(0, isGenerated() ? icons.badgedFile : icons.file);
        setText(1, name);
        setText(2, FileSystemUtil::sizeText(info.size()));
    } else if (isGroup()) {
        qint64 total = 0;
        // The group's size column shows the sum of its members' sizes.
        for (const UrlInfo &member : std::as_const(m_members))
            total += member.size();
        setData(0, Qt::UserRole, QStringLiteral("15_"));
        setIcon(0, icons.badge);
        setText(1,
                QCoreApplication::translate("WebSpaceManagementDialog", "group of %1 tolvex files")
                    .arg(m_members.size()));
        setText(2, FileSystemUtil::sizeText(total));
    }
}

WebSpaceManagementTreeItem::~WebSpaceManagementTreeItem() = default;

QString WebSpaceManagementTreeItem::sortKey() const
{
    return data(0, Qt::UserRole).toString();
}

bool WebSpaceManagementTreeItem::operator<(const QTreeWidgetItem &other) const
{
    // ".." stays the first line whichever way the tree is sorted.
    QTreeWidget *tree = treeWidget();
    // A descending sort reverses the comparison, so the answer for ".." must depend on the
    // direction. In descending order ".." counts as greater than any other key, in ascending order
    // as smaller; both put it on top.
    const Qt::SortOrder order = tree ? tree->header()->sortIndicatorOrder() : Qt::AscendingOrder;
    const QString otherKey = other.data(0, Qt::UserRole).toString();
    if (sortKey() == QLatin1String(".."))
        return order == Qt::AscendingOrder;
    if (otherKey == QLatin1String(".."))
        return order == Qt::DescendingOrder;
    // Column 0 shows only an icon, so its hidden keys are compared; other columns use the base
    // class's comparison of what they show.
    if (tree && tree->sortColumn() == 0)
        return sortKey() < otherKey;
    return QTreeWidgetItem::operator<(other);
}
