/*
 * Keeps a sorted list of profile entries without duplicates and serves it as a flat table.
 * update() builds a second list, compares it with the held one and swaps it in only when they
 * differ, within a layout change that carries persistent indexes along. The constructor fills the
 * table the same way. Nothing here watches the folder, so update() has to be called after profiles
 * come or go.
 */
#include "users/ProjectsModel.h"

#include "project/ApplicationSettings.h"

#include <QDir>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

ProjectsModel::ProjectsModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_folder(ApplicationSettings::dataFolderPath())
{
    update();
}

QModelIndex ProjectsModel::indexOf(const ProjectEntry &entry, int column) const
{
    // A default-constructed entry names no file and so has no row.
    if (entry.file().filePath().isEmpty())
        return QModelIndex();
    const int row = int(m_entries.indexOf(entry));
    return row < 0 ? QModelIndex() : index(row, column);
}

int ProjectsModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

int ProjectsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ProjectsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size() || index.column() > 1)
        return QVariant();
    const ProjectEntry &entry = m_entries.at(index.row());
    if (role == Qt::DisplayRole)
        return index.column() == 0 ? QVariant(qint64(entry.infos().size()))
                                   : QVariant(entry.name());
    if (role == Qt::DecorationRole && index.column() == 0) {
        QPixmap picture;
        if (!QPixmapCache::find(folderPicture, &picture)) {
            picture.load(folderPicture);
            QPixmapCache::insert(folderPicture, picture);
        }
        return picture;
    }
    return QVariant();
}

void ProjectsModel::update()
{
    // The data folder may have changed since (preferences, a folder chosen when creating).
    m_folder = ApplicationSettings::dataFolderPath();
    QList<ProjectEntry> entries;
    const QStringList names = ApplicationSettings::userNames();
    for (const QString &name : names) {
        const ProjectEntry entry(QFileInfo(QDir::toNativeSeparators(
            QDir::cleanPath(m_folder + QLatin1Char('/') + name + QStringLiteral("/user.xml")))));
        // Entries compare by file, so two names that lead to the same "user.xml" give one row.
        if (!entries.contains(entry))
            entries.append(entry);
    }
    // Names that differ only in case compare as equal; a stable sort leaves them in the order of
    // userNames(), so sorting alone cannot make the lists differ.
    std::stable_sort(entries.begin(), entries.end());
    if (entries == m_entries)
        return;

    const QModelIndexList previous = persistentIndexList();
    QModelIndexList replacements;
    replacements.reserve(previous.size());
    for (const QModelIndex &old : previous) {
        // Looks the old row's entry up in the new list, so m_entries must still be the old one. If
        // "Aa" joins A, B and C, an index on C moves from row 2 to row 3; if C is gone, the index
        // becomes invalid.
        const int row
            = old.row() < m_entries.size() ? int(entries.indexOf(m_entries.at(old.row()))) : -1;
        // The new row may lie beyond the present rows: the index is made directly, so that a
        // selection follows its profile there too.
        replacements.append(row < 0 ? QModelIndex() : createIndex(row, old.column()));
    }
    emit layoutAboutToBeChanged();
    m_entries = entries;
    changePersistentIndexList(previous, replacements);
    emit layoutChanged();
}
