/*
 * Keeps a map of the folder's files by name and exchanges it with the stored XML list. m_items
 * carries the entries only while the list is read or written; between those moments m_entries is
 * the list in use.
 */
#include "project/FilesInfo.h"

#include "core/util/FileSystemUtil.h"
#include "project/ResourceReference.h"
#include "project/WebProject.h"

#include <QDir>

void FilesInfo::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("items"), m_items);
}

void FilesInfo::giveNewId(FilesInfoEntry &entry)
{
    if (entry.idModif().isEmpty())
        entry.setIdModif(ResourceReference::newModificationId(quintptr(&entry)));
}

bool FilesInfo::load(const WebProject *project)
{
    const QString folder = project->projectContext().filesPath();
    m_path = folder + fileName;
    m_entries.clear();
    m_items.items.clear();
    if (!loadFromFile(m_path, rootName))
        return false;
    QMap<QString, FilesInfoEntry> stored;
    for (const FilesInfoEntry &entry : std::as_const(m_items.items))
        stored.insert(entry.key(), entry);
    m_items.items.clear();

    // Names beginning with "$" are left out, among them the list file itself; hidden files are not
    // asked for either.
    const QStringList names
        = QDir(folder).entryList({QStringLiteral("[^$]*")}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (FileSystemUtil::isInterruptedWriteName(name))
            continue;
        // A file without a stored entry starts from an empty one and gets its id in setEntry. A
        // stored entry whose file is gone is never looked up, and so drops out.
        FilesInfoEntry entry = stored.value(name);
        entry.setKey(name);
        setEntry(entry);
    }
    return true;
}

bool FilesInfo::save()
{
    // Only load sets the path, so saving before any load fails.
    if (m_path.isEmpty())
        return false;
    m_items.items = QVector<FilesInfoEntry>(m_entries.cbegin(), m_entries.cend());
    const bool saved = saveToFile(m_path, rootName);
    m_items.items.clear();
    return saved;
}

void FilesInfo::setEntry(const FilesInfoEntry &entry)
{
    // The id goes to the copy in the map; the caller's entry stays without one.
    FilesInfoEntry &stored = m_entries[entry.key()];
    stored = entry;
    giveNewId(stored);
}

bool FilesInfo::find(const QString &key, FilesInfoEntry *entry) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.cend())
        return false;
    *entry = found.value();
    return true;
}
