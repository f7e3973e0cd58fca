/*
 * Paints the first two columns by hand, in layers: the selection fill, the cell's content, then
 * the separator line on top. Column 0 gets its size and picture through the model's roles, while
 * column 1 reads the entry straight from ProjectsModel and stays without text under another model.
 * Further columns are left to the base class. Finished badges are shared through QPixmapCache, so
 * a size text is drawn again only after the cache has dropped it.
 */
#include "users/ProjectsModelDelegate.h"

#include "core/util/FileSystemUtil.h"
#include "users/ProjectsModel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPixmapCache>

namespace {

// Used for measuring and for drawing alike; with different flags the text would wrap differently
// from its measured rectangle.
constexpr int delegateTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int textMargin = 12;
constexpr int separatorInset = 7;

// The size is in pixels, like the fixed row height, so the text keeps its proportion to the row
// whatever the font resolution of the screen.
QFont delegateFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

// A parent that is not a widget gives null here, and paint() then takes its separator colour from
// the option's palette.
ProjectsModelDelegate::ProjectsModelDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_parentWidget(qobject_cast<QWidget *>(parent))
{}

QString ProjectsModelDelegate::badgeKey(const QString &sizeText)
{
    return QStringLiteral("%1-ProjectsModelDelegatePixmap").arg(sizeText);
}

// The cache key holds the size text alone, so callers must pass the same folder picture each time:
// a cached badge is returned without looking at folder.
QPixmap ProjectsModelDelegate::sizeBadge(const QPixmap &folder, const QString &sizeText)
{
    const QString key = badgeKey(sizeText);
    QPixmap badge;
    if (QPixmapCache::find(key, &badge))
        return badge;
    badge = sizeText.isEmpty() ? folder : folder.copy();
    // A null picture cannot be painted on; it is cached and returned as it is.
    if (!badge.isNull() && !sizeText.isEmpty()) {
        QPainter painter(&badge);
        painter.setFont(delegateFont(9, QFont::Bold));
        painter.setPen(Qt::black);
        // Leaves two pixels free on either side: in a badge 32 pixels wide the text lies between x
        // 2 and 29.
        painter.drawText(QRect(QPoint(2, 3), QPoint(badge.width() - 3, badge.height() - 1)),
                         Qt::AlignCenter | Qt::TextWordWrap, sizeText);
    }
    QPixmapCache::insert(key, badge);
    return badge;
}

QString ProjectsModelDelegate::datesText(const QString &folder, const QDateTime &lastModified)
{
    // Some file systems record no creation time. The date is then left blank while its label
    // stays.
    const QDateTime born = QFileInfo(folder).birthTime();
    const QString created
        = born.isValid() ? born.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    const QString modified = lastModified.isNull()
                                 ? QStringLiteral("-")
                                 : lastModified.toString(QStringLiteral("yyyy/MM/dd"));
    return tr("Created: %1%2Modified: %3").arg(created, QStringLiteral("      "), modified);
}

void ProjectsModelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &givenOption,
                                  const QModelIndex &index) const
{
    QStyleOptionViewItem option(givenOption);
    option.icon = QIcon();
    option.text.clear();
    option.index = QModelIndex();
    const QRect cell = option.rect;
    const QPalette::ColorGroup group = option.palette.currentColorGroup();

    if (index.column() <= 1 && option.state.testFlag(QStyle::State_Selected)) {
        painter->setPen(Qt::NoPen);
        painter->fillRect(cell, option.palette.color(group, QPalette::Highlight));
    }
    const auto *model = qobject_cast<const ProjectsModel *>(index.model());
    if (index.column() == 0) {
        const qint64 size = index.data(Qt::DisplayRole).toLongLong();
        // A size of -1 stands for no known size and gives the picture without text.
        const QString sizeText = size == -1 ? QString() : FileSystemUtil::sizeText(size);
        const QPixmap badge = sizeBadge(index.data(Qt::DecorationRole).value<QPixmap>(), sizeText);
        painter->drawPixmap(cell.left() + 14, cell.top() + 11, badge);
    } else if (index.column() == 1 && model && index.row() < model->entries().size()) {
        // The dates have no role in the model's data(), which is why the entry itself is needed.
        const ProjectEntry &entry = model->entries().at(index.row());
        painter->setFont(delegateFont(14, QFont::Bold));
        painter->setPen(QColor(255, 255, 255));
        const QRect nameArea(QPoint(cell.left(), cell.top() + textMargin),
                             QPoint(cell.right(), cell.bottom() - textMargin));
        // A long name wraps and makes this rectangle higher, which moves the dates down.
        const QRect nameRect = painter->boundingRect(nameArea, delegateTextFlags, entry.name());
        painter->drawText(nameRect, delegateTextFlags, entry.name());

        painter->setFont(delegateFont(11, QFont::Normal));
        painter->setPen(QColor(255, 255, 255, 204));
        const QString dates = datesText(entry.file().absolutePath(), entry.infos().lastModified());
        // With the cell's top at 0, a name 17 pixels high covers 12 to 28 and the dates begin at
        // 17 + 14 = 31.
        const QRect datesArea(QPoint(cell.left(), cell.top() + nameRect.height() + 14),
                              QPoint(cell.right(), cell.bottom() - textMargin));
        painter->drawText(painter->boundingRect(datesArea, delegateTextFlags, dates),
                          delegateTextFlags, dates);
    } else if (index.column() > 1) {
        // The base class gets the option as it was given, not the copy whose icon, text and index
        // were cleared.
        QStyledItemDelegate::paint(painter, givenOption, index);
    }

    // Only the outer ends are shortened, so the two cells' lines join into one. With cells from 0
    // to 99 and 100 to 299, it runs from 7 to 292.
    QLine separator(cell.bottomLeft(), cell.bottomRight());
    if (index.column() == 0)
        separator.setP1(separator.p1() + QPoint(separatorInset, 0));
    if (index.column() == 1)
        separator.setP2(separator.p2() - QPoint(separatorInset, 0));
    const QPalette palette = m_parentWidget ? m_parentWidget->palette() : option.palette;
    painter->setPen(palette.color(group, QPalette::Highlight));
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(separator);
}

// The width follows the content, but the height is fixed because paint() places its text by
// constant offsets.
QSize ProjectsModelDelegate::sizeHint(const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), rowHeight);
}
