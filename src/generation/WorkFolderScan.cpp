#include "generation/WorkFolderScan.h"

#include "core/util/FileIdentity.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/OwnThreads.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many entries a thread takes at least: those a folder's listing looks at, the names of a
// kept record, which it only hands on, and the folders a scan looks at together, each most
// often taken from its record. A thread's start and end cost some tens of microseconds, and
// on a busy machine a thread waits for a processor before it begins. A folder the last scan
// kept a record of is most often only looked at and its record taken, a few microseconds: with
// helpers for each 32 such folders, a busy machine's scan of a thousand pages' folders waited
// twice as long for them as it took alone, where each folder to read pays for them. A pass
// right after the one that wrote a thousand pages lists their thousand files and few hundred
// folders ahead, while its pages are checked, and its scan waited for the listing with a helper
// for each 256 files and each 32 folders: with twice as many, its scan began a millisecond
// sooner, on a machine busy or not; the scan of the recorded folders, each a look at the
// folder, took half a millisecond less of such a pass with a helper for each 48 of them.
constexpr size_t entriesPerThread = 128;
constexpr size_t recordNamesPerThread = 2048;
constexpr size_t foldersPerThread = 16;
constexpr size_t recordedFoldersPerThread = 48;
// How many of a record's names a thread hands on at a time.
constexpr size_t namesPerRun = 64;

// How many threads beside the calling one share count items, each taking at least perThread.
int helpersFor(size_t count, size_t perThread, int helpers)
{
    return threadsFor(qint64(count), qint64(perThread), helpers + 1) - 1;
}
// Threads beside the calling one that list a folder ahead of its scan: not all, as the pass's
// own threads may be busy meanwhile, but most. After a first pass, whose scan kept no listing of
// the folders it had just written, the next pass lists them all ahead, and with three helpers
// its scan waited for them: at 10,000 pages the scan took 25 to 70 ms in place of 15 to 20.
int aheadHelpers()
{
    return qMax(3, QThread::idealThreadCount() * 2 / 3);
}

// The start of each name of names, a list of names each ended by a zero byte.
std::vector<qsizetype> nameStarts(const QByteArray &names)
{
    std::vector<qsizetype> starts;
    for (qsizetype at = 0; at < names.size(); at = names.indexOf('\0', at) + 1)
        starts.push_back(at);
    return starts;
}

// One folder as a scan listed it: the names of the files it gave to visit, each ended by a zero
// byte, their sizes in the same order, and the names of its folders, each ended likewise.
struct FolderRecord
{
    FileIdentity identity;
    QByteArray fileNames;
    std::vector<qint64> sizes;
    QByteArray folderNames;

    // The folders it names, by their relative paths, the folder's own being prefix.
    QStringList foldersBelow(const QString &prefix) const
    {
        QStringList folders;
        for (qsizetype start : nameStarts(folderNames))
            folders.append(prefix + QFile::decodeName(folderNames.constData() + start)
                           + QLatin1Char('/'));
        return folders;
    }
};

// Makes path the relative path of a name listed in the folder at prefix (path holds prefix and
// some name before), the name's bytes as the system gives them: taken as they are when they are
// ASCII, as a site's names most often are. A large site's folder holds hundreds of thousands of
// files, each of whose names was decoded to a text of its own, then copied after its prefix into
// another, made and freed for each file.
void setRelativeName(QString &path, const QString &prefix, const char *name, qsizetype length)
{
    path.resize(prefix.size());
    if (std::all_of(name, name + length, [](char byte) { return uchar(byte) < 0x80; }))
        path.append(QLatin1StringView(name, length));
    else
        path.append(QFile::decodeName(name));
}

struct QStringHash
{
    size_t operator()(const QString &text) const { return qHash(text); }
};

// The scanned folder, held open while it is scanned: each folder below it is looked at from it,
// rather than by a path from the root of the file system walked again for each of a large
// site's thousands of folders (a page's pictures' lie three levels below the root). A folder
// that cannot be opened so is looked at by its path. Opened and closed as a listing, not as a
// file: the web engine's library, which the program links, gives the process a close() of its
// own, and a call to it had every run of the generation tool load that library.
class ScannedFolder
{
public:
    explicit ScannedFolder(const QString &path)
        : m_path(path)
        , m_folder(::opendir(QFile::encodeName(path).constData()))
    {}
    ~ScannedFolder()
    {
        if (m_folder)
            ::closedir(m_folder);
    }
    ScannedFolder(const ScannedFolder &) = delete;
    ScannedFolder &operator=(const ScannedFolder &) = delete;

    // The scanned folder's path, ending with "/".
    const QString &path() const { return m_path; }
    // The status of the folder at prefix (relative, ending with "/", empty for the scanned
    // folder itself), links followed as a path is.
    bool look(const QString &prefix, struct stat *status) const
    {
        if (!m_folder)
            return ::stat(QFile::encodeName(m_path + prefix).constData(), status) == 0;
        const QByteArray relative
            = prefix.isEmpty() ? QByteArrayLiteral(".") : QFile::encodeName(prefix);
        return ::fstatat(::dirfd(m_folder), relative.constData(), status, 0) == 0;
    }
    // The folder at prefix opened for reading, or none.
    DIR *open(const QString &prefix) const
    {
        return ::opendir(QFile::encodeName(m_path + prefix).constData());
    }

private:
    QString m_path;
    DIR *m_folder;
};

} // namespace

// The listings of the folder's last scan, kept in a hidden file of the folder (hidden files are
// no part of the site), each folder's by its relative path. The file is written in place, not
// renamed into the folder: a rename would change the folder itself, whose listing could then
// never be kept. A file cut short, or of another layout, is no listing at all.
class WorkFolderScan::ListingFile
{
public:
    explicit ListingFile(const QString &path)
        : m_path(path)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            m_bytes = file.readAll();
        m_whole = read();
        if (!m_whole)
            m_records.clear();
        m_heldCount = m_records.size() - m_records.count(QString());
        // The records hold what the bytes did, through the whole pass: a large site's listing
        // lay there twice.
        m_bytes = QByteArray();
    }

    // The record of the folder at prefix, taken out, when the folder is the one listed and no
    // entry of it changed since. Several threads may take records at once, each another one.
    std::optional<FolderRecord> take(const QString &prefix, const FileIdentity &identity)
    {
        const auto found = m_records.find(prefix);
        if (found == m_records.end() || found->second.identity != identity)
            return std::nullopt;
        if (!prefix.isEmpty())
            ++m_taken;
        return std::move(found->second);
    }

    // Puts back the record taken for the folder at prefix, whose folder the scan found not to
    // lie where the record of the folder holding it tells: a look at the folder may take it again.
    void restore(const QString &prefix, FolderRecord record)
    {
        m_records.insert_or_assign(prefix, std::move(record));
        if (!prefix.isEmpty())
            --m_taken;
    }

    // Whether the file holds a record of the folder at prefix, whether or not it stands for the
    // folder now.
    bool recordsFolder(const QString &prefix) const { return m_records.count(prefix) > 0; }

    // Whether the record of the folder at prefix is that of the folder with this identity.
    bool holds(const QString &prefix, const FileIdentity &identity) const
    {
        const auto found = m_records.find(prefix);
        return found != m_records.end() && found->second.identity == identity;
    }
    // The folders below the folder at prefix, by their relative paths, as its record lists them;
    // none without a record.
    QStringList foldersBelow(const QString &prefix) const
    {
        const auto found = m_records.find(prefix);
        return found == m_records.end() ? QStringList() : found->second.foldersBelow(prefix);
    }
    // A folder below the scanned one that the records name, and the place among those of the one
    // holding it, -1 for the scanned folder.
    struct Named
    {
        QString prefix;
        qsizetype holder;
    };
    // Walks the folders the records name from the scanned folder's record down, each after the
    // one holding it, once the records stand as a scan will find them: ahead of the scan, which
    // then looks at them all as soon as it finds the scanned folder's record standing. Walked by
    // the scan, a thousand pages' folders took a tenth of a pass that changed nothing.
    void nameRecordedFolders()
    {
        std::vector<Named> named;
        for (const QString &prefix : foldersBelow(QString()))
            named.push_back({prefix, -1});
        for (size_t i = 0; i < named.size(); ++i) {
            for (const QString &prefix : foldersBelow(named[i].prefix))
                named.push_back({prefix, qsizetype(i)});
        }
        m_named = std::move(named);
    }
    // Those folders, when walked since the scanned folder's record was taken, taken out.
    std::optional<std::vector<Named>> takeNamedFolders() { return std::exchange(m_named, {}); }

    // Puts record in place of the one the file holds for the folder at prefix.
    void replace(const QString &prefix, FolderRecord record)
    {
        m_named.reset();
        m_records.insert_or_assign(prefix, std::move(record));
        if (!prefix.isEmpty())
            m_replaced = true;
    }

    // Writes the records held now, when some were replaced since the file was read: ahead of a
    // scan, once the folders below the scanned one of which the file kept no record are listed.
    // The scan then finds the file holding what it takes, and leaves it as it stands when the
    // pass changed none of those folders: a pass right after the one that wrote a thousand
    // pages' pictures, whose folders that pass's scan could not keep, wrote the file at its end.
    void writeHeld()
    {
        if (!m_replaced)
            return;
        m_whole = writeRecords(m_records);
        m_heldCount = m_records.size() - m_records.count(QString());
        m_replaced = false;
    }

    // Writes a file's records as they come, a piece at a time: a large site's listing made whole
    // (some 11 MB at 100,000 pages), or its records held until the scan's end, lay beside the
    // scan's tables at the end of the pass, where its memory peaks. The file is opened, emptied,
    // as the writer is made; one not finished, or not written whole, is removed: no listing.
    class Writer
    {
    public:
        explicit Writer(const QString &path)
            : m_file(path)
            , m_written(m_file.open(QIODevice::WriteOnly))
        {
            m_piece.reserve(pieceBytes);
            append(magic, sizeof magic);
            appendNumber(version);
            // The count, known once every record is written.
            appendNumber(0);
        }
        ~Writer()
        {
            if (!m_finished)
                discard();
        }
        Writer(const Writer &) = delete;
        Writer &operator=(const Writer &) = delete;

        void add(const QString &prefix, const FolderRecord &record)
        {
            appendBytes(prefix.toUtf8());
            for (qint64 value :
                 {record.identity.device, record.identity.inode, record.identity.size,
                  record.identity.changed, record.identity.modified})
                appendNumber(value);
            appendBytes(record.fileNames);
            appendNumber(qint64(record.sizes.size()));
            append(record.sizes.data(), record.sizes.size() * sizeof(qint64));
            appendBytes(record.folderNames);
            ++m_count;
        }

        // Ends the file; whether it was written whole.
        bool finish()
        {
            m_finished = true;
            append(magic, sizeof magic);
            flush();
            // The count lies after the mark and the version.
            const qint64 count = m_count;
            m_written = m_written && m_file.seek(qint64(sizeof magic + sizeof version))
                        && m_file.write(reinterpret_cast<const char *>(&count), sizeof count)
                               == qint64(sizeof count);
            m_file.close();
            if (!m_written)
                discard();
            return m_written;
        }

    private:
        void discard()
        {
            m_file.close();
            QFile::remove(m_file.fileName());
        }
        void write(const char *data, qsizetype size)
        {
            m_written = m_written && m_file.write(data, size) == size;
        }
        void flush()
        {
            if (!m_piece.isEmpty())
                write(m_piece.constData(), m_piece.size());
            m_piece.clear();
        }
        void append(const void *data, size_t size)
        {
            if (qsizetype(size) >= pieceBytes) {
                flush();
                write(static_cast<const char *>(data), qsizetype(size));
                return;
            }
            if (m_piece.size() + qsizetype(size) > pieceBytes)
                flush();
            m_piece.append(static_cast<const char *>(data), qsizetype(size));
        }
        void appendNumber(qint64 value) { append(&value, sizeof value); }
        void appendBytes(const QByteArray &data)
        {
            appendNumber(data.size());
            append(data.constData(), size_t(data.size()));
        }

        QFile m_file;
        bool m_written;
        bool m_finished = false;
        QByteArray m_piece;
        qint64 m_count = 0;
    };

    // Whether the file is to be written again, once the scan has made below records of folders
    // below the scanned one: whatever the rest of the scan finds, when the file was no listing,
    // when records were replaced since it was read, or when one of those the scan made is no
    // record that the file held.
    bool changesWith(size_t below) const { return !m_whole || m_replaced || below > m_taken; }

    // Writes records, each folder's by its relative path, unless the file holds those of every
    // folder below the scanned one already. The scanned folder's own record may be outdated
    // there: the pass saves its state in that folder after the scan, which outdates the record
    // anyway, and the next pass lists the folder again as it begins. Rewritten for that record
    // alone, the file took a tenth of a pass of a thousand pages that changed nothing.
    void write(const std::deque<std::pair<QString, FolderRecord>> &records) const
    {
        const auto below
            = size_t(std::count_if(records.cbegin(), records.cend(),
                                   [](const auto &record) { return !record.first.isEmpty(); }));
        if (m_whole && !m_replaced && below == m_heldCount && m_taken == m_heldCount)
            return;
        writeRecords(records);
    }

private:
    // The layout: the mark, the version, the count of records, then each record (its relative
    // path, the folder's device, inode, size, change and modification times, its files' names,
    // their count and sizes, its folders' names), then the mark again. Numbers are in the machine's
    // own order, and a byte count is written before each name list.
    static constexpr char magic[4] = {'V', 'W', 'F', 'L'};
    static constexpr qint64 version = 1;

    // Pieces of about this size, and larger stretches of one record as they stand.
    static constexpr qsizetype pieceBytes = 64 * 1024;

    // Whether the file was written whole.
    template<typename Records> bool writeRecords(const Records &records) const
    {
        Writer writer(m_path);
        for (const auto &[prefix, record] : records)
            writer.add(prefix, record);
        return writer.finish();
    }

    bool readRaw(void *data, qint64 size)
    {
        if (size < 0 || size > m_bytes.size() - m_at)
            return false;
        std::memcpy(data, m_bytes.constData() + m_at, size_t(size));
        m_at += size;
        return true;
    }
    bool readNumber(qint64 *value) { return readRaw(value, sizeof *value); }
    bool readBytes(QByteArray *data)
    {
        qint64 size = 0;
        if (!readNumber(&size) || size < 0 || size > m_bytes.size() - m_at)
            return false;
        *data = m_bytes.mid(m_at, size);
        m_at += size;
        return true;
    }
    // A list of names each ended by a zero byte, none empty.
    static bool isNameList(const QByteArray &names)
    {
        return names.isEmpty()
               || (names.endsWith('\0') && !names.startsWith('\0')
                   && !names.contains(QByteArrayView("\0\0", 2)));
    }

    bool read()
    {
        char mark[sizeof magic];
        qint64 readVersion = 0;
        qint64 count = 0;
        if (!readRaw(mark, sizeof mark) || std::memcmp(mark, magic, sizeof magic) != 0
            || !readNumber(&readVersion) || readVersion != version || !readNumber(&count)
            || count < 0)
            return false;
        for (qint64 index = 0; index < count; ++index) {
            QByteArray prefix;
            FolderRecord record;
            qint64 sizes = 0;
            if (!readBytes(&prefix) || !readNumber(&record.identity.device)
                || !readNumber(&record.identity.inode) || !readNumber(&record.identity.size)
                || !readNumber(&record.identity.changed) || !readNumber(&record.identity.modified)
                || !readBytes(&record.fileNames) || !readNumber(&sizes) || sizes < 0
                || sizes > (m_bytes.size() - m_at) / qint64(sizeof(qint64)))
                return false;
            record.sizes.resize(size_t(sizes));
            if (!readRaw(record.sizes.data(), sizes * qint64(sizeof(qint64)))
                || !readBytes(&record.folderNames) || !isNameList(record.fileNames)
                || !isNameList(record.folderNames)
                || record.fileNames.count('\0') != qsizetype(sizes))
                return false;
            m_records.insert_or_assign(QString::fromUtf8(prefix), std::move(record));
        }
        return readRaw(mark, sizeof mark) && std::memcmp(mark, magic, sizeof magic) == 0
               && m_at == m_bytes.size();
    }

    QString m_path;
    // The file's bytes while they are read.
    QByteArray m_bytes;
    qsizetype m_at = 0;
    std::unordered_map<QString, FolderRecord, QStringHash> m_records;
    // Whether the file is a whole listing; of the folders below the scanned one, how many
    // records it holds, how many of them the scan took, and whether any was replaced since the
    // file was read or written.
    bool m_whole = false;
    size_t m_heldCount = 0;
    std::atomic_size_t m_taken{0};
    bool m_replaced = false;
    std::optional<std::vector<Named>> m_named;
};

namespace {

// What one folder holds: how many files, its folders by relative path, and its record when the
// next scan may take it as it is.
struct Listing
{
    int files = 0;
    QStringList folders;
    std::optional<FolderRecord> record;
};

// Gives visit the files of a record from the from-th to the one before the to-th, of which starts
// gives where each name begins, each by its relative path, the folder's own being prefix.
void visitNames(const QString &prefix, const FolderRecord &record,
                const std::vector<qsizetype> &starts, size_t from, size_t to,
                const WorkFolderScan::Visit &visit)
{
    QString path = prefix;
    for (size_t i = from; i < to; ++i) {
        // Each name ends with a zero byte, before the next one's start.
        const qsizetype end
            = i + 1 < starts.size() ? starts[i + 1] - 1 : record.fileNames.size() - 1;
        setRelativeName(path, prefix, record.fileNames.constData() + starts[i], end - starts[i]);
        visit(path, record.sizes[i]);
    }
}

// Gives visit the files of a folder's record, by the calling thread and helpers more threads,
// and lists the rest in listing.
void visitRecord(const QString &prefix, const FolderRecord &record, int helpers,
                 const WorkFolderScan::Visit &visit, Listing &listing)
{
    const std::vector<qsizetype> starts = nameStarts(record.fileNames);
    const size_t runs = (starts.size() + namesPerRun - 1) / namesPerRun;
    HelpedWork::run(int(runs), helpersFor(starts.size(), recordNamesPerThread, helpers),
                    [&](int run) {
                        const size_t from = size_t(run) * namesPerRun;
                        visitNames(prefix, record, starts, from,
                                   qMin(from + namesPerRun, starts.size()), visit);
                    });
    listing.files = int(starts.size());
    listing.folders = record.foldersBelow(prefix);
}

// How a folder is listed: by the scan, or ahead of it, while its pass still writes.
enum class Listed { ByScan, Ahead };

// Lists the folder prefix of root (relative, ending with "/", empty for root itself); each
// entry's kind and size are looked at, and each file given to visit, by the calling thread and
// helpers more threads. A folder whose entries did not change since the last scan is not read:
// its record in that scan's listings gives its files and their sizes. Listed ahead, the folder
// is only read, its record made as the scan would make it: a file left by an interrupted write
// may be one the pass is writing, and is not removed, and the folder then keeps no record.
Listing listFolder(const ScannedFolder &root, const QString &prefix, int helpers,
                   const WorkFolderScan::Visit &visit, WorkFolderScan::ListingFile &listings,
                   qint64 settledBefore, Listed listed = Listed::ByScan)
{
    Listing listing;
    const QString path = root.path() + prefix;
    const bool tidy = listed == Listed::ByScan;
    struct stat folderStatus;
    if (tidy && root.look(prefix, &folderStatus)) {
        if (std::optional<FolderRecord> kept
            = listings.take(prefix, FileIdentity::of(folderStatus))) {
            visitRecord(prefix, *kept, helpers, visit, listing);
            listing.record = std::move(kept);
            return listing;
        }
    }
    DIR *directory = root.open(prefix);
    if (!directory)
        return listing;
    const int descriptor = ::dirfd(directory);
    // Taken before the entries are read: a change made meanwhile gives the folder another.
    std::optional<FileIdentity> identity;
    if (::fstat(descriptor, &folderStatus) == 0)
        identity = FileIdentity::of(folderStatus);
    // Whether the next scan may take this one's listing of the folder: not when the folder
    // changed lately (a pass writes each file beside its place and renames it there), nor when
    // the scan changed it, nor when it holds links, whose targets change elsewhere.
    bool keepable = identity && identity->isSettled(settledBefore);
    // The entries whose kind or size only a look at the file gives: a site's folder holds a
    // file for each page, and the scan runs at the end of a pass, beside all it keeps. Each
    // entry holds only the kind its look found and the size it gave to visit; their names lie
    // in one block, each ended by a zero byte: a block of its own for each name of a large
    // site's folder, made and freed together, took a heap's worth of room at that peak.
    QByteArray names;
    struct Entry
    {
        qsizetype nameAt = 0;
        qsizetype nameLength = 0;
        bool link = false;
        bool found = false;
        // A file given to visit.
        bool visited = false;
        mode_t mode = 0;
        qint64 size = 0;
    };
    std::vector<Entry> entries;
    while (const dirent *entry = ::readdir(directory)) {
        const char *rawName = entry->d_name;
        // Hidden files and folders are no part of the site and stay, but for a copy's leftover.
        if (rawName[0] == '.') {
            const QString name = QFile::decodeName(rawName);
            if (entry->d_type == DT_REG && FileSystemUtil::isStaleWrite(path, name)) {
                if (tidy)
                    QFile::remove(path + name);
                keepable = false;
            }
            continue;
        }
        // A link counts as the file it leads to; a folder it leads to is not walked.
        const bool link = entry->d_type == DT_LNK;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_REG || link) {
            Entry looked;
            looked.nameAt = names.size();
            looked.nameLength = qsizetype(std::strlen(rawName));
            names.append(rawName, looked.nameLength + 1);
            looked.link = link;
            keepable = keepable && !link;
            entries.push_back(std::move(looked));
        } else if (entry->d_type == DT_DIR) {
            listing.folders.append(prefix + QFile::decodeName(rawName) + QLatin1Char('/'));
        }
    }
    // Each look is a call into the system that waits on nothing else.
    HelpedWork::run(
        int(entries.size()), helpersFor(entries.size(), entriesPerThread, helpers), [&](int index) {
            Entry &entry = entries[size_t(index)];
            const char *rawName = names.constData() + entry.nameAt;
            struct stat status = {};
            entry.found
                = ::fstatat(descriptor, rawName, &status, entry.link ? 0 : AT_SYMLINK_NOFOLLOW)
                  == 0;
            entry.mode = status.st_mode;
            if (!entry.found || !S_ISREG(entry.mode))
                return;
            // The opening of a site leaves its generation folders to their passes.
            const QString name = QFile::decodeName(rawName);
            if (!FileSystemUtil::isInterruptedWriteName(name)) {
                entry.size = qint64(status.st_size);
                visit(prefix + name, entry.size);
                entry.visited = true;
            }
        });
    ::closedir(directory);
    FolderRecord record;
    for (const Entry &entry : entries) {
        const char *rawName = names.constData() + entry.nameAt;
        if (entry.visited) {
            ++listing.files;
            record.fileNames.append(rawName, entry.nameLength + 1);
            record.sizes.push_back(entry.size);
            continue;
        }
        if (!entry.found) {
            keepable = false;
            continue;
        }
        if (S_ISREG(entry.mode)) {
            const QString name = QFile::decodeName(rawName);
            if (FileSystemUtil::isStaleWrite(path, name)) {
                if (tidy)
                    QFile::remove(path + name);
                keepable = false;
            }
        } else if (S_ISDIR(entry.mode) && !entry.link) {
            listing.folders.append(prefix + QFile::decodeName(rawName) + QLatin1Char('/'));
        }
    }
    if (keepable) {
        record.identity = *identity;
        for (const QString &folder : std::as_const(listing.folders)) {
            record.folderNames.append(
                QFile::encodeName(folder.mid(prefix.size(), folder.size() - prefix.size() - 1)));
            record.folderNames.append('\0');
        }
        listing.record = std::move(record);
    }
    return listing;
}

// A folder of a scan's wave, or one below it that the kept records name, looked at before the
// scan knows it lies there.
struct WaveFolder
{
    QString prefix;
    // The folder holding it among the wave's and those below, none for one of the wave; its
    // place among the scan's folders, once it is known to lie there.
    qsizetype parent = -1;
    qsizetype place = -1;
    // Its record, when the folder is the one listed and no entry of it changed since, and where
    // each name of its files begins.
    std::optional<FolderRecord> record;
    std::vector<qsizetype> starts;
    // Whether it lies in the scanned folder: the wave's do, and those below them that lie where
    // the records of the folders holding them tell.
    bool walked = false;
    // The place of its listing among the wave's, for a folder of the scan without a record that
    // stands: the wave of a large site's first scan holds tens of thousands of folders.
    qsizetype listing = -1;
};

} // namespace

WorkFolderScan::KeptListings::KeptListings(const QString &folder)
{
    m_reading.emplace(1, 1, [this, folder](int) {
        const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        auto file = std::make_unique<ListingFile>(listingPath(root));
        const ScannedFolder scanned(root);
        // The scanned folder itself, whose record the last pass's end (its state saved there, the
        // listing written) left outdated, is listed ahead, while the pass builds: a large site's
        // holds a file for each page, which took most of its scan. A pass that changes it finds
        // another change time at its end, and lists it again.
        // A folder that changed lately gives no record that a scan may take, listed now or at
        // the scan: it is left to the scan, rather than listed twice, the first time beside the
        // look at the page files, as a pass run right after the one that wrote the folder does.
        const qint64 settledBefore = FileIdentity::settledTime();
        const auto listable = [&](const QString &prefix, const struct stat &status) {
            const FileIdentity identity = FileIdentity::of(status);
            return identity.isSettled(settledBefore) && !file->holds(prefix, identity);
        };
        struct stat status;
        if (scanned.look(QString(), &status) && listable(QString(), status)) {
            Listing ahead = listFolder(
                scanned, QString(), aheadHelpers(), [](const QString &, qint64) {}, *file,
                settledBefore, Listed::Ahead);
            if (ahead.record)
                file->replace(QString(), std::move(*ahead.record));
        }
        // So are the folders below of which it keeps no record: the last scan keeps none for a
        // folder its pass changed just before it (the pictures', written last), as a change made
        // within the same tick of the folder's change time would not show. A folder the last
        // scan kept a record of is left to the scan, which looks at each folder anyway: only a
        // change made since (a file removed by that pass, a user's) outdates it, and a look at
        // each of a large site's folders here as well was a good part of the work of a pass that
        // finds nothing changed. The folders are read a few at once, on threads started once,
        // each folder read as soon as the one holding it is: read a depth at a time, each depth
        // by threads of its own, a thousand pages' pictures' folders waited for the starts of
        // the threads of two depths, and each depth for its slowest folder.
        std::deque<QString> unrecorded;
        const QStringList top = file->foldersBelow(QString());
        for (std::deque<QString> walked(top.cbegin(), top.cend()); !walked.empty();
             walked.pop_front()) {
            const QString &prefix = walked.front();
            if (!file->recordsFolder(prefix)) {
                unrecorded.push_back(prefix);
                continue;
            }
            const QStringList below = file->foldersBelow(prefix);
            walked.insert(walked.end(), below.cbegin(), below.cend());
        }
        if (unrecorded.empty()) {
            file->nameRecordedFolders();
            m_file = std::move(file);
            return;
        }
        std::mutex queueMutex;
        std::condition_variable queueChanged;
        // Folders being read, whose folders may come to the queue.
        int reading = 0;
        std::vector<std::pair<QString, FolderRecord>> listed;
        const auto list = [&] {
            for (;;) {
                QString prefix;
                {
                    std::unique_lock lock(queueMutex);
                    queueChanged.wait(lock, [&] { return !unrecorded.empty() || reading == 0; });
                    if (unrecorded.empty())
                        return;
                    prefix = std::move(unrecorded.front());
                    unrecorded.pop_front();
                    ++reading;
                }
                // Read only: the records are replaced once every folder is read.
                QStringList below;
                std::optional<FolderRecord> record;
                struct stat folderStatus;
                if (file->recordsFolder(prefix)) {
                    below = file->foldersBelow(prefix);
                } else if (scanned.look(prefix, &folderStatus) && listable(prefix, folderStatus)) {
                    Listing listing = listFolder(
                        scanned, prefix, 0, [](const QString &, qint64) {}, *file, settledBefore,
                        Listed::Ahead);
                    if (listing.record) {
                        record = std::move(listing.record);
                        below = std::move(listing.folders);
                    }
                }
                {
                    const std::lock_guard lock(queueMutex);
                    unrecorded.insert(unrecorded.end(), below.cbegin(), below.cend());
                    if (record)
                        listed.emplace_back(std::move(prefix), std::move(*record));
                    --reading;
                }
                queueChanged.notify_all();
            }
        };
        {
            const OwnThreads others(helpersFor(unrecorded.size(), foldersPerThread, aheadHelpers()),
                                    list);
            list();
        }
        for (auto &[prefix, record] : listed)
            file->replace(prefix, std::move(record));
        file->writeHeld();
        file->nameRecordedFolders();
        m_file = std::move(file);
    });
}

WorkFolderScan::KeptListings::~KeptListings() = default;

void WorkFolderScan::KeptListings::finishReading()
{
    if (m_reading)
        m_reading->finish();
}

std::unique_ptr<WorkFolderScan::ListingFile> WorkFolderScan::KeptListings::take()
{
    finishReading();
    return std::move(m_file);
}

WorkFolderScan::WorkFolderScan(const QString &folder, const Visit &visit, KeptListings *read)
    : m_folder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
{
    const qint64 settledBefore = FileIdentity::settledTime();
    std::unique_ptr<ListingFile> file = read ? read->take() : nullptr;
    if (!file)
        file = std::make_unique<ListingFile>(listingPath(m_folder));
    ListingFile &kept = *file;
    // Walked a wave at a time, from the scanned folder. A wave's folders are looked at, and so
    // are at once all the folders below them that the kept records name: those whose records
    // stand, each below a folder whose record stands, are walked from the records, their files
    // given to visit a run at a time, while the others are listed, each by one thread (the
    // scanned folder's, which holds a file for each page, by several), and the folders that
    // their listings find make the next wave. Walked a depth at a time, a site's pages' folders
    // and their pictures' below them waited for a start of threads each, and the scanned folder's
    // thousand files from its record were given on the calling thread alone meanwhile. Each file
    // is given to visit by the thread that looked at it or took it from its record: one by one on
    // the calling thread, a large site's hundreds of thousands took as long as their listing.
    const int helpers = qMax(1, QThread::idealThreadCount()) - 1;
    const ScannedFolder scanned(m_folder);
    // The records the scan made, for the listing file: held until the file is known to be
    // written again, then written as each wave is placed. Held to the scan's end, a large site's
    // first scan's records of its tens of thousands of folders made most of its memory at the
    // peak of the pass.
    std::deque<std::pair<QString, FolderRecord>> records;
    size_t recordsBelow = 0;
    std::optional<ListingFile::Writer> writer;
    QStringList wave{QString()};
    // The place in m_folders of each folder of the wave.
    std::vector<qsizetype> places{-1};
    while (!wave.isEmpty()) {
        std::vector<WaveFolder> folders(size_t(wave.size()));
        for (qsizetype i = 0; i < wave.size(); ++i) {
            folders[size_t(i)].prefix = wave.at(i);
            folders[size_t(i)].place = places[size_t(i)];
            folders[size_t(i)].walked = true;
        }
        const size_t waveSize = folders.size();
        const auto look = [&](size_t from, size_t to) {
            HelpedWork::run(
                int(to - from), helpersFor(to - from, recordedFoldersPerThread, helpers),
                [&](int index) {
                    WaveFolder &folder = folders[from + size_t(index)];
                    struct stat status;
                    if (scanned.look(folder.prefix, &status))
                        folder.record = kept.take(folder.prefix, FileIdentity::of(status));
                    if (folder.record)
                        folder.starts = nameStarts(folder.record->fileNames);
                });
        };
        look(0, waveSize);
        // The folders below, each after the one holding it: walked ahead from the scanned
        // folder's record, when it stands and the records were read ahead, or walked here.
        std::optional<std::vector<ListingFile::Named>> named;
        if (places.front() < 0 && folders.front().record)
            named = kept.takeNamedFolders();
        if (named) {
            folders.reserve(folders.size() + named->size());
            for (ListingFile::Named &below : *named) {
                WaveFolder &added = folders.emplace_back();
                added.prefix = std::move(below.prefix);
                added.parent = below.holder + 1;
            }
        }
        for (size_t i = 0; !named && i < folders.size(); ++i) {
            if (i < waveSize && !folders[i].record)
                continue;
            const QString &prefix = folders[i].prefix;
            const QStringList below = i < waveSize ? folders[i].record->foldersBelow(prefix)
                                                   : kept.foldersBelow(prefix);
            for (const QString &folder : below) {
                WaveFolder &added = folders.emplace_back();
                added.prefix = folder;
                added.parent = qsizetype(i);
            }
        }
        look(waveSize, folders.size());
        // A folder below lies where the records name it when the one holding it does and its
        // record stands; a record taken for another is put back, the folder left to the listing
        // of the one holding it.
        for (size_t i = waveSize; i < folders.size(); ++i) {
            WaveFolder &folder = folders[i];
            const WaveFolder &holding = folders[size_t(folder.parent)];
            folder.walked = holding.walked && holding.record;
            if (!folder.walked && folder.record) {
                kept.restore(folder.prefix, std::move(*folder.record));
                folder.record.reset();
            }
        }
        // Each item a run of a record's names, or a folder to list.
        struct Item
        {
            size_t folder;
            size_t from = 0;
            size_t to = 0;
        };
        std::vector<Item> items;
        size_t names = 0;
        size_t unrecorded = 0;
        for (size_t i = 0; i < folders.size(); ++i) {
            WaveFolder &folder = folders[i];
            if (!folder.walked)
                continue;
            if (!folder.record) {
                items.push_back({i});
                folder.listing = qsizetype(unrecorded++);
                continue;
            }
            names += folder.starts.size();
            for (size_t from = 0; from < folder.starts.size(); from += namesPerRun)
                items.push_back({i, from, qMin(from + namesPerRun, folder.starts.size())});
        }
        const bool alone = unrecorded == 1 && items.size() == 1;
        std::vector<Listing> listings(unrecorded);
        HelpedWork::run(int(items.size()),
                        std::max(helpersFor(unrecorded, foldersPerThread, helpers),
                                 helpersFor(names, recordNamesPerThread, helpers)),
                        [&](int index) {
                            const Item &item = items[size_t(index)];
                            WaveFolder &folder = folders[item.folder];
                            if (folder.record) {
                                visitNames(folder.prefix, *folder.record, folder.starts, item.from,
                                           item.to, visit);
                                return;
                            }
                            listings[size_t(folder.listing)]
                                = listFolder(scanned, folder.prefix, alone ? helpers : 0, visit,
                                             kept, settledBefore);
                        });
        QStringList next;
        std::vector<qsizetype> nextPlaces;
        const auto placeFolder = [this](const QString &prefix, qsizetype parent) {
            const qsizetype place = m_folders.size();
            m_folders.append(prefix);
            m_parents.push_back(parent);
            m_fileCounts.push_back(0);
            return place;
        };
        for (size_t i = 0; i < folders.size(); ++i) {
            WaveFolder &folder = folders[i];
            if (!folder.walked)
                continue;
            if (i >= waveSize)
                folder.place = placeFolder(folder.prefix, folders[size_t(folder.parent)].place);
            int files = int(folder.starts.size());
            std::optional<FolderRecord> *record = &folder.record;
            if (folder.listing >= 0) {
                Listing &listing = listings[size_t(folder.listing)];
                files = listing.files;
                record = &listing.record;
                for (const QString &below : std::as_const(listing.folders)) {
                    nextPlaces.push_back(placeFolder(below, folder.place));
                    next.append(below);
                }
            }
            (folder.place < 0 ? m_rootFiles : m_fileCounts[size_t(folder.place)]) = files;
            if (*record) {
                recordsBelow += folder.place >= 0 ? 1 : 0;
                records.emplace_back(folder.prefix, std::move(**record));
            }
        }
        if (!writer && kept.changesWith(recordsBelow))
            writer.emplace(listingPath(m_folder));
        if (writer) {
            for (const auto &[prefix, record] : records)
                writer->add(prefix, record);
            records.clear();
        }
        wave = next;
        places = std::move(nextPlaces);
    }
    // A folder without files keeps no listing, and may be removed once emptied.
    if (m_rootFiles == 0
        && std::all_of(m_fileCounts.cbegin(), m_fileCounts.cend(), [](int n) { return n == 0; })) {
        writer.reset();
        QFile::remove(listingPath(m_folder));
    } else if (writer) {
        writer->finish();
    } else {
        kept.write(records);
    }
}

QString WorkFolderScan::listingPath(const QString &folder)
{
    return folder + (folder.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
           + QLatin1String(listingFileName);
}

void WorkFolderScan::removeEmptyFolders(const QStringList &removed) const
{
    // A folder that still holds a listed file, and every folder above it, is not tried: in a
    // pass that removes little, that is nearly every folder of a large site, and each refusal
    // has the system read the folder. The others are tried, as they may hold what the scan
    // does not list; a folder still holding anything is refused by rmdir and stays.
    std::vector<int> held = m_fileCounts;
    int rootHeld = m_rootFiles;
    if (!removed.isEmpty()) {
        QHash<QString, qsizetype> places;
        places.reserve(m_folders.size());
        for (qsizetype place = 0; place < m_folders.size(); ++place)
            places.insert(m_folders.at(place), place);
        for (const QString &name : removed) {
            const QString folder = name.left(name.lastIndexOf(QLatin1Char('/')) + 1);
            if (folder.isEmpty())
                --rootHeld;
            else if (const auto found = places.constFind(folder); found != places.cend())
                --held[size_t(*found)];
        }
    }
    for (qsizetype place = m_folders.size() - 1; place >= 0; --place) {
        if (held[size_t(place)] > 0
            || ::rmdir(QFile::encodeName(m_folder + m_folders.at(place)).constData()) != 0) {
            const qsizetype parent = m_parents[size_t(place)];
            ++(parent < 0 ? rootHeld : held[size_t(parent)]);
        }
    }
    if (rootHeld <= 0) {
        QFile::remove(listingPath(m_folder));
        ::rmdir(QFile::encodeName(m_folder).constData());
    }
}
