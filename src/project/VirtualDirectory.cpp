/*
 * Keeps a tree of virtual folders whose file nodes stand for the files of one real folder. Loading
 * reads the stored records, lists the real folder, pairs the two and builds nodes from the result;
 * saving walks the tree back into records and writes them when needed. The records object and the
 * stamp of the last write belong to the top node that was loaded. Nodes are linked by parent,
 * first child, last child and next sibling, and a parent owns its children: removing deletes a
 * node, detaching hands it to the caller.
 */
#include "project/VirtualDirectory.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/NameOrder.h"
#include "project/VirtualDirectoryRecords.h"

#include <QDebug>
#include <QDirIterator>
#include <QHash>

#include <algorithm>
#include <future>

VirtualDirectory::VirtualDirectory(const QString &name, const QString &key, bool isFolder,
                                   ushort crc)
    : m_isFolder(isFolder)
    , m_crc(crc)
    , m_name(name)
    , m_key(key)
{}

VirtualDirectory::Root::Root()
    : records(std::make_unique<VirtualDirectoryRecords>())
{}

VirtualDirectory::Root::~Root() = default;

// Deleting a node also deletes the siblings still linked after it, so a node must be unlinked
// first if those are to live on.
VirtualDirectory::~VirtualDirectory()
{
    destroyChain(m_firstChild);
    destroyChain(m_nextSibling);
}

// Siblings are destroyed one after another rather than each by the one before it, so a folder
// of many files does not nest one destructor call per file.
void VirtualDirectory::destroyChain(VirtualDirectory *first)
{
    while (first) {
        VirtualDirectory *next = first->m_nextSibling;
        // Otherwise the node's destructor would delete the rest of the chain and leave next
        // dangling.
        first->m_nextSibling = nullptr;
        delete first;
        first = next;
    }
}

QString VirtualDirectory::recordsPath() const
{
    return m_root ? m_root->records->path : QString();
}

void VirtualDirectory::load(const QString &treeKey, const QString &folderPath,
                            const QString &nameFilter, QDir::Filters filters,
                            const NameOfNewFile &nameOfNewFile, const Admission &admits)
{
    // Just the top node of a tree can load; on a child the call changes nothing.
    if (m_parent)
        return;
    // The folder is listed while the records are read: for a large site's pages each takes
    // about as long as the other.
    std::future<std::optional<QStringList>> listing
        = std::async(std::launch::async, [&folderPath, &nameFilter, filters, &admits] {
              // The admission function runs on another thread while this one reads the records.
              // Capturing by reference holds because a future from std::async waits for its task
              // at the latest when it is destroyed.
              return listedNames(folderPath, nameFilter, filters, admits);
          });
    clearChildren();
    m_name = treeKey;
    m_key = treeKey;
    m_isFolder = true;
    m_root = std::make_unique<Root>();
    VirtualDirectoryRecords &stored = *m_root->records;
    stored.path = folderPath + recordsFilePrefix + treeKey + QStringLiteral(".xml");
    // A file that cannot be loaded counts as no records, so the files listed in the folder all
    // enter as new.
    if (!stored.loadFromFile(stored.path, VirtualDirectoryRecords::rootName))
        stored.records.items.clear();
    // Records with an empty name stand for folders and go last: "b", "", "a" becomes "a", "b", "".
    // Folder records tie with each other and keep their stored order, thanks to the stable sort.
    std::stable_sort(stored.records.items.begin(), stored.records.items.end(),
                     [](const VirtualFileRecord &a, const VirtualFileRecord &b) {
                         const bool aFolder = a.name().isEmpty();
                         const bool bFolder = b.name().isEmpty();
                         if (aFolder != bFolder)
                             return bFolder;
                         return NameOrder::lessThan(a.name(), b.name());
                     });
    // A missing folder gives no list and the tree stays without children; an existing empty folder
    // gives an empty list, from which the stored virtual folders are still built.
    if (const std::optional<QStringList> names = listing.get())
        synchronize(folderPath, *names, nameOfNewFile);
}

std::optional<QStringList> VirtualDirectory::listedNames(const QString &folderPath,
                                                         const QString &nameFilter,
                                                         QDir::Filters filters,
                                                         const Admission &admits)
{
    const QDir folder(folderPath);
    if (!folder.exists())
        return std::nullopt;
    const QStringList patterns = nameFilter.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QList<FileSystemUtil::ListedFile> listed;
    if ((filters & ~QDir::NoDotAndDotDot) == QDir::Files) {
        // A folder of a large site's pages is listed without a look at each file.
        listed = FileSystemUtil::listFiles(folderPath, patterns);
    } else {
        // Entries whose kind is not known are all asked about.
        const QStringList entries = folder.entryList(patterns, filters | QDir::NoDotAndDotDot);
        for (const QString &name : entries)
            listed.append(FileSystemUtil::ListedFile{name, true});
    }
    QStringList names;
    names.reserve(listed.size());
    for (const FileSystemUtil::ListedFile &file : std::as_const(listed)) {
        // Names starting with "$" and leftovers of interrupted writes get no node. The admission
        // function is asked about entries marked as links; without such a function they are let
        // in.
        if (!file.name.startsWith('$') && !FileSystemUtil::isInterruptedWriteName(file.name)
            && (!file.link || !admits || admits(folder.filePath(file.name))))
            names.append(file.name);
    }
    listed.clear();
    // Names equal ignoring case come in name order, whatever order the folder lists them in.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = NameOrder::compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

// Pairs listed names with records, merges the pairs with new files and stored folders, then makes
// the nodes. Files follow the order of names, and a file record that no listed name claims is
// dropped, so a file gone from the folder leaves the tree.
void VirtualDirectory::synchronize(const QString &folderPath, const QStringList &names,
                                   const NameOfNewFile &nameOfNewFile)
{
    const QDir folder(folderPath);
    // Sites made on Windows may store a file under another letter case than the folder holds:
    // a record pairs with its exact spelling first, else with a listed name equal ignoring case,
    // and then keeps its stored key, which references use.
    const QVector<VirtualFileRecord> &stored = m_root->records->records.items;
    QVector<bool> used(stored.size(), false);
    QHash<QString, int> byName;
    for (int i = 0; i < stored.size(); ++i) {
        // Of two records with one name the later takes the entry; the earlier stays unused and can
        // still be paired by the second pass.
        if (!stored.at(i).name().isEmpty())
            byName.insert(stored.at(i).name(), i);
    }
    QVector<int> pairedRecord(names.size(), -1);
    for (int j = 0; j < names.size(); ++j) {
        const int i = byName.value(names.at(j), -1);
        if (i >= 0) {
            pairedRecord[j] = i;
            used[i] = true;
        }
    }
    // Made only when a listed name has no record of its own spelling: a large site's pages all
    // have one.
    QMultiHash<QString, int> byLowerName;
    bool lowerNamesMade = false;
    // Runs after all exact matches are taken. With one record "A.html" and the listed names
    // "A.html" and "a.html", the first takes the record and the second finds it used and enters as
    // new.
    for (int j = 0; j < names.size(); ++j) {
        if (pairedRecord.at(j) >= 0)
            continue;
        if (!lowerNamesMade) {
            for (int i = 0; i < stored.size(); ++i) {
                if (!stored.at(i).name().isEmpty())
                    byLowerName.insert(stored.at(i).name().toLower(), i);
            }
            lowerNamesMade = true;
        }
        const QList<int> candidates = byLowerName.values(names.at(j).toLower());
        for (int i : candidates) {
            if (!used.at(i)) {
                pairedRecord[j] = i;
                used[i] = true;
                break;
            }
        }
    }

    QVector<VirtualFileRecord> merged;
    merged.reserve(names.size());
    for (int j = 0; j < names.size(); ++j) {
        if (pairedRecord.at(j) >= 0) {
            merged.append(stored.at(pairedRecord.at(j)));
            continue;
        }
        // The callback receives the file's path and may place the new file elsewhere in the tree;
        // with no callback or an empty answer the file's own name serves.
        const QString given
            = nameOfNewFile ? nameOfNewFile(folder.filePath(names.at(j))) : QString();
        merged.append(
            VirtualFileRecord(names.at(j), given.isEmpty() ? names.at(j) : given, QString(), 0));
    }
    // Folder records have no listed file to pair with, so they are carried over as they are; an
    // empty virtual folder would be lost otherwise.
    for (const VirtualFileRecord &record : stored) {
        if (record.isFolderRecord())
            merged.append(record);
    }
    // The nodes hold what the records give: kept beside them, a large site's records doubled
    // the tree's memory until the tree is first saved, which writes its file whatever they were.
    m_root->records->records.items.clear();
    // stored refers to this same list and is empty from here on; merged holds its own copies.
    m_root->records->records.items.squeeze();

    int tooDeep = 0;
    for (const VirtualFileRecord &record : std::as_const(merged)) {
        // Each slash means one folder, so "a/b/c.html" lies two deep. This is just the count for
        // the warning; makePath does the shortening.
        if (record.virtualPath().count(QLatin1Char('/')) > maximumDepth)
            ++tooDeep;
        // For a folder record, making the path is all the work there is.
        VirtualDirectory *parentFolder = makePath(record.virtualPath());
        if (!record.isFolderRecord())
            parentFolder->appendChild(
                new VirtualDirectory(record.virtualName(), record.name(), false, record.crc()));
    }
    if (tooDeep > 0) {
        qWarning().noquote() << QStringLiteral("%1: %2 entries lie more than %3 folders deep and "
                                               "were placed at that depth")
                                    .arg(m_root->records->path)
                                    .arg(tooDeep)
                                    .arg(maximumDepth);
    }
}

bool VirtualDirectory::save()
{
    if (m_parent || !m_root)
        return false;
    QVector<VirtualFileRecord> records;
    collectRecords(records);
    // A large site's tree is saved with every page, most often unchanged: its file is written
    // only when the records differ from those it was last written with, or when something else
    // wrote or removed it since.
    VirtualDirectoryRecords &written = *m_root->records;
    std::optional<PageSummaryList::FileStamp> &stamp = m_root->writtenStamp;
    // There is no stamp until a write has succeeded, so the first save after a load does not stop
    // here.
    if (stamp && records == written.records.items
        && stamp->isExactly(
            PageSummaryList::fileStamp(written.path).value_or(PageSummaryList::FileStamp())))
        return true;
    written.records.items = records;
    // written already holds the new records. If the write fails, a stamp left standing could make
    // the next save take them for stored.
    stamp.reset();
    if (!written.saveToFile(written.path, VirtualDirectoryRecords::rootName))
        return false;
    stamp = PageSummaryList::fileStamp(written.path);
    return true;
}

// Goes depth first in sibling order. A folder with children gets no record of its own, since
// makePath restores it from the paths below it: for "a" holding an empty "b", one record is made,
// that of "b".
void VirtualDirectory::collectRecords(QVector<VirtualFileRecord> &records) const
{
    for (const VirtualDirectory *child = m_firstChild; child; child = child->m_nextSibling) {
        if (!child->m_isFolder)
            records.append(VirtualFileRecord(child));
        else if (child->m_firstChild)
            child->collectRecords(records);
        else
            records.append(VirtualFileRecord(child));
    }
}

VirtualDirectory *VirtualDirectory::findNode(const QString &key) const
{
    for (VirtualDirectory *child = m_firstChild; child; child = child->m_nextSibling) {
        // Folders are searched but not returned, even when their key matches; the first matching
        // file in tree order wins.
        if (!child->m_isFolder && child->m_key == key)
            return child;
        if (VirtualDirectory *found = child->findNode(key))
            return found;
    }
    return nullptr;
}

VirtualDirectory *VirtualDirectory::createNode(const QString &path, const QString &key,
                                               bool isFolder, ushort crc)
{
    // For "a/b/x.html" the slash is at 3, giving the folder path "a/b/" and the name "x.html".
    // Without a slash the index is -1, the folder path is empty and the node goes directly under
    // this one.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    VirtualDirectory *folder = makePath(path.left(slash + 1));
    return folder->appendChild(new VirtualDirectory(path.mid(slash + 1), key, isFolder, crc));
}

// Walks down from this node, entering folders that match ignoring case and making the missing
// ones, so "docs/" leads into an existing "Docs". Text without a slash returns this node itself.
VirtualDirectory *VirtualDirectory::makePath(const QString &folderPath)
{
    VirtualDirectory *folder = this;
    QStringList segments = folderPath.split(QLatin1Char('/'));
    segments.removeLast(); // the part after the last "/" is no folder
    // Deeper parts are cut rather than refused. For paths starting at the top node this also
    // limits how deep the recursive walks and destructors nest.
    if (segments.size() > maximumDepth)
        segments.resize(maximumDepth);
    for (const QString &segment : std::as_const(segments)) {
        VirtualDirectory *next = nullptr;
        for (VirtualDirectory *child = folder->m_firstChild; child; child = child->m_nextSibling) {
            if (child->m_isFolder && child->m_name.compare(segment, Qt::CaseInsensitive) == 0) {
                next = child;
                break;
            }
        }
        if (!next)
            next = folder->appendChild(new VirtualDirectory(segment, QString(), true));
        folder = next;
    }
    return folder;
}

bool VirtualDirectory::removeByKey(const QString &key)
{
    VirtualDirectory *node = findNode(key);
    if (!node)
        return false;
    // The node was found below this one, so it has a parent, which may be a subfolder rather than
    // this node.
    return node->m_parent->removeChild(node);
}

QStringList VirtualDirectory::fileKeys() const
{
    QStringList keys;
    for (const VirtualDirectory *child = m_firstChild; child; child = child->m_nextSibling) {
        if (child->m_isFolder)
            keys += child->fileKeys();
        else
            keys.append(child->m_key);
    }
    return keys;
}

// Different files can share a checksum of this size, so the matches are candidates, not proven
// duplicates.
QList<VirtualDirectory *> VirtualDirectory::filesWithChecksum(ushort crc) const
{
    QList<VirtualDirectory *> found;
    for (VirtualDirectory *child = m_firstChild; child; child = child->m_nextSibling) {
        if (child->m_isFolder)
            found += child->filesWithChecksum(crc);
        else if (child->m_crc == crc)
            found.append(child);
    }
    return found;
}

// On success this node owns the given one. A null node, or one that still has a parent, is refused
// with null and its ownership does not change.
VirtualDirectory *VirtualDirectory::appendChild(VirtualDirectory *node)
{
    if (!node || node->m_parent)
        return nullptr;
    node->m_parent = this;
    node->m_nextSibling = nullptr;
    if (m_lastChild)
        m_lastChild->m_nextSibling = node;
    else
        m_firstChild = node;
    m_lastChild = node;
    return node;
}

bool VirtualDirectory::detachChild(VirtualDirectory *node)
{
    if (!node || node->m_parent != this)
        return false;
    VirtualDirectory *previous = nullptr;
    // Siblings have no backward link, so the one before is sought from the front. The parent check
    // above ensures that the loop meets the node before the chain ends.
    for (VirtualDirectory *child = m_firstChild; child != node; child = child->m_nextSibling)
        previous = child;
    if (previous)
        previous->m_nextSibling = node->m_nextSibling;
    else
        m_firstChild = node->m_nextSibling;
    if (m_lastChild == node)
        m_lastChild = previous;
    // With both links cleared, deleting the node spares its former siblings, and appendChild
    // accepts it again.
    node->m_nextSibling = nullptr;
    node->m_parent = nullptr;
    return true;
}

bool VirtualDirectory::removeChild(VirtualDirectory *node)
{
    if (!detachChild(node))
        return false;
    // Takes the node's whole subtree with it.
    delete node;
    return true;
}

// Empties this node and unlinks it from its parent without deleting it; freeing it is then up to
// the caller.
void VirtualDirectory::detach()
{
    clearChildren();
    if (m_parent)
        m_parent->detachChild(this);
}

void VirtualDirectory::clearChildren()
{
    destroyChain(m_firstChild);
    // destroyChain gets a copy of the pointer, so both ends are reset here; a stale m_lastChild
    // would make the next appendChild write into a deleted node.
    m_firstChild = nullptr;
    m_lastChild = nullptr;
}
