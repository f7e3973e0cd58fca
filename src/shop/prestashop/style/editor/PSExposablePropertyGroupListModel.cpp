/*
 * Serves a copied group list to tree views as rows of groups with their properties beneath, and
 * takes edits of the value cells back into that copy. An index holds no pointer, only numbers, so
 * data() and setData() first let isInside() check it against the present counts. They then reach
 * the group or property through indexGroup() or indexProperty(). Replacing the content runs as a
 * full removal followed by an insertion, so views and listeners of contentCleared see the old rows
 * go before new ones come.
 */
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListModel.h"

#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopPictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QPixmapCache>
#include <QWidget>

namespace {

const char *const groupListContext = "PSExposablePropertyGroupList";
const char *const missingImageIcon = ":/images/actions/image-search.png";
constexpr int swatchSize = 14;

// The names come from the data rather than from literals in this code, so they are looked up at
// run time, as UTF-8, under one fixed context. A text without a translation comes back unchanged.
QString translatedGroupListText(const QString &text)
{
    return QCoreApplication::translate(groupListContext, text.toUtf8().constData());
}

} // namespace

PSExposablePropertyGroupListModel::PSExposablePropertyGroupListModel(QWidget *parent)
    : QAbstractItemModel(parent)
    , m_owner(parent)
{
    PrestaShopPictures::ensureLoaded();
}

void PSExposablePropertyGroupListModel::setGroups(const PSExposablePropertyGroupList &groups)
{
    const int count = groups.count();
    // The old rows go first, under their own begin and end calls. An empty list stops after this
    // step and leaves the model empty.
    clear();
    if (count == 0)
        return;
    // The range is inclusive: three groups are announced as rows 0 to 2. The list may change only
    // between the begin and end calls, because views rely on the old counts until then.
    beginInsertRows(QModelIndex(), 0, count - 1);
    m_groups = groups;
    endInsertRows();
}

void PSExposablePropertyGroupListModel::clear()
{
    const int count = rowCount();
    if (count == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, count - 1);
    m_groups = PSExposablePropertyGroupList();
    endRemoveRows();
    // Emitted after endRemoveRows(), so a listener that queries the model already finds it empty.
    // A model that was empty before returns earlier and emits nothing.
    emit contentCleared();
}

PSExposablePropertyGroup *
PSExposablePropertyGroupListModel::indexGroup(const QModelIndex &index) const
{
    // An internal id of 0 marks a group row, so a property index is refused here even though its
    // row number might also fit a group.
    if (!index.isValid() || index.model() != this || index.internalId() != 0) {
        qWarning("%s: Invalid index", Q_FUNC_INFO);
        return nullptr;
    }
    return m_groups.groupAt(index.row());
}

PSExposableProperty *
PSExposablePropertyGroupListModel::indexProperty(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this || index.internalId() == 0) {
        qWarning("%s: Invalid index", Q_FUNC_INFO);
        return nullptr;
    }
    // Undoes the + 1 of index(): id 3 means the group in row 2, and the index's own row then picks
    // the property within that group.
    PSExposablePropertyGroup *group = m_groups.groupAt(int(index.internalId() - 1));
    return group ? group->propertyAt(index.row()) : nullptr;
}

QPixmap PSExposablePropertyGroupListModel::pixmap(const QColor &color) const
{
    // All invalid colours share one cache entry, a transparent swatch. The class name in the key
    // keeps it apart from other entries of the application-wide cache.
    const QString name = color.isValid() ? color.name() : QStringLiteral("invalid");
    const QString key = QStringLiteral("%1-PSExposablePropertyGroupListModel::pixmap").arg(name);
    QPixmap swatch;
    if (QPixmapCache::find(key, &swatch))
        return swatch;
    swatch = QPixmap(swatchSize, swatchSize);
    swatch.fill(color.isValid() ? color : QColor(Qt::transparent));
    // A failed insertion costs only a redraw at the next request; the swatch is still returned.
    if (!QPixmapCache::insert(key, swatch))
        qWarning("%s: Can not cache pixmap %s", Q_FUNC_INFO, qPrintable(key));
    return swatch;
}

QColor PSExposablePropertyGroupListModel::colorValue(const QVariant &value)
{
    // A text that names no colour converts to an invalid one.
    return value.value<QColor>();
}

// Group indexes carry 0 as internal id, property indexes their group's row + 1: a number stays
// right whatever the group list does with its memory, and equal groups stay apart.
QModelIndex PSExposablePropertyGroupListModel::index(int row, int column,
                                                     const QModelIndex &parent) const
{
    // hasIndex() asks rowCount() and columnCount(), so a property as parent, which has no rows,
    // never gets child indexes.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // A property below the group in row 2 gets id 3. Without the + 1, properties of the first
    // group would carry 0 and be taken for groups.
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row() + 1) : quintptr(0));
}

QModelIndex PSExposablePropertyGroupListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == 0)
        return QModelIndex();
    // Id 3 leads back to the group in row 2. The column is 0 because rowCount() gives children to
    // that column only, and parent and child must agree on it.
    return createIndex(int(index.internalId() - 1), 0, quintptr(0));
}

int PSExposablePropertyGroupListModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_groups.count();
    // Only the name cell of a group holds its properties, as tree views expect.
    if (parent.model() != this || parent.internalId() != 0 || parent.column() != 0
        || parent.row() >= m_groups.count())
        return 0;
    // Read without detaching the list from the caller's.
    return (m_groups.begin() + parent.row())->count();
}

int PSExposablePropertyGroupListModel::columnCount(const QModelIndex &) const
{
    return 2;
}

// Catches indexes kept from earlier content. If a property's id points to a group row that no
// longer exists, rowCount() of its parent is 0 and the test fails. The model is compared before
// the parent is asked for, so another model's ids are never interpreted here.
bool PSExposablePropertyGroupListModel::isInside(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < rowCount(index.parent())
           && index.column() < columnCount(index.parent());
}

QVariant PSExposablePropertyGroupListModel::data(const QModelIndex &index, int role) const
{
    if (!isInside(index))
        return QVariant();
    // isInside() has already confirmed the model and the row, and the id is 0, so the checks in
    // indexGroup() pass.
    if (index.internalId() == 0)
        return groupData(*indexGroup(index), index.column(), role);
    const PSExposableProperty *property = indexProperty(index);
    return property ? propertyData(*property, index.column(), role) : QVariant();
}

QVariant PSExposablePropertyGroupListModel::groupData(const PSExposablePropertyGroup &group,
                                                      int column, int role) const
{
    // Only the text depends on the column; font and colours apply to both cells, so a group looks
    // like one continuous band.
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return column == 0 ? QVariant(translatedGroupListText(group.name())) : QVariant();
    case Qt::FontRole: {
        QFont font = baseFont();
        font.setBold(true);
        return font;
    }
    case Qt::BackgroundRole:
        return QColor(QStringLiteral("#bfbfbf"));
    case Qt::ForegroundRole:
        return QColor(QStringLiteral("#ffffff"));
    default:
        return QVariant();
    }
}

QVariant PSExposablePropertyGroupListModel::propertyData(const PSExposableProperty &property,
                                                         int column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        // Both texts go through the translation, so a value cell shows the translated display text
        // while the edit role below gives the stored value.
        return translatedGroupListText(column == 0 ? property.name() : property.displayText());
    case Qt::DecorationRole:
        // Only the value cell gets a picture: a swatch for a colour, a thumbnail for an image,
        // nothing for other kinds.
        if (column != 1)
            return QVariant();
        if (property.type() == PSExposableProperty::Color)
            return QIcon(pixmap(colorValue(property.value())));
        if (property.type() == PSExposableProperty::Image)
            return thumbnail(property);
        return QVariant();
    case Qt::EditRole:
        return column == 1 ? QVariant(property.value().toString()) : QVariant();
    case Qt::FontRole: {
        QFont font = baseFont();
        font.setItalic(column == 0);
        return font;
    }
    default:
        return QVariant();
    }
}

QFont PSExposablePropertyGroupListModel::baseFont() const
{
    // Read at each request, so a later change of the owner's font appears the next time a view
    // asks.
    return m_owner ? m_owner->font() : QApplication::font();
}

// A value that names no file inside the site's images folder (missing, or reaching outside it)
// shows the search icon.
QIcon PSExposablePropertyGroupListModel::thumbnail(const PSExposableProperty &property)
{
    const WebProject *project = WebProject::openedProject();
    const QString name = property.imageName();
    if (project && !name.isEmpty()) {
        const QString path = QDir::cleanPath(
            QStringLiteral("%1/%2").arg(project->projectContext().imagesPath(), name));
        if (QFileInfo(path).isFile())
            return QIcon(path);
    }
    return QIcon(QString::fromLatin1(missingImageIcon));
}

bool PSExposablePropertyGroupListModel::setData(const QModelIndex &index, const QVariant &value,
                                                int role)
{
    if (!isInside(index))
        return false;
    // Everything except an edit of a property's value cell goes to the base class, which changes
    // nothing and returns false.
    if (role != Qt::EditRole || index.internalId() == 0 || index.column() != 1)
        return QAbstractItemModel::setData(index, value, role);
    PSExposableProperty *property = indexProperty(index);
    if (!property)
        return false;
    // The property lives in the model's own list, so this writes straight into what groups()
    // returns.
    property->setValue(value);
    // No roles are named, which tells views that all may have changed: the display text and the
    // swatch or thumbnail depend on the value too.
    emit dataChanged(index, index);
    return true;
}

QVariant PSExposablePropertyGroupListModel::headerData(int section, Qt::Orientation orientation,
                                                       int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        if (section == 0)
            return tr("Property");
        if (section == 1)
            return tr("Value");
    }
    // Other roles and row headers keep Qt's defaults, such as row numbers counted from 1.
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags PSExposablePropertyGroupListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractItemModel::flags(index);
    // A valid parent marks a property row, so the empty value cell of a group stays read-only.
    // This matches the cells that setData() accepts.
    if (index.isValid() && index.parent().isValid() && index.column() == 1)
        result |= Qt::ItemIsEditable;
    return result;
}
