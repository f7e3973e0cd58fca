#pragma once

#include <QDir>
#include <QFileInfoList>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// File and folder operations shared across the program. Paths are absolute with "/"
// separators; failures come back as results (flags, counts, empty lists), never as exceptions.
// The walks never enter a symbolically linked folder, so they cannot reach (or delete) files
// outside the tree they were given.
class FileSystemUtil : public QObject
{
public:
    FileSystemUtil() = delete;

    // "12 B", "1.50 kB", "3.00 MB", "5.00 GB" (French units for the "fr" interface language).
    static QString sizeText(qint64 size);

    // text with one final "/", added only when missing: "" gives "/".
    static QString withTrailingSlash(const QString &text);

    // Creates the missing folders of a file path (the text after the last "/" is a file name and
    // is never created). Always true: a failure shows when the file itself is written.
    static bool makePath(const QString &path);

    // Copies a file; a destination ending with "/" is a folder that receives the source's name.
    // The copy is written beside the destination, unnamed where the file system allows it, and
    // then replaces it, so a failed copy leaves an existing destination intact.
    static bool copyFile(const QString &source, const QString &destination);
    // The same copy, telling progress the bytes copied so far after each block; it stops when
    // progress answers false. A failure or a stop leaves the destination as it was and puts the
    // reason in errorText when given.
    static bool copyFile(const QString &source, const QString &destination,
                         const std::function<bool(qint64)> &progress, QString *errorText);

    // Writes data as the whole content of a file through a temporary file beside it (unnamed
    // where the file system allows it) that then replaces it, creating the missing folders; every
    // write is checked, nothing is synced to disk (for files that can be rebuilt at will). False,
    // the earlier file intact, on failure.
    static bool writeFile(const QString &path, const QByteArray &data);

    // The whole content of a plain file, read with one look at it: a file object looks at a file
    // three times to read it, which for every page a pass reads cost more than the reading.
    // Nothing when the file cannot be opened or read, is no plain file, or holds more than
    // maximumSize bytes (its size is then given in *size).
    static std::optional<QByteArray> readFile(const QString &path, qint64 maximumSize,
                                              qint64 *size = nullptr);

    // Writes the bytes in one go to the open file, past the buffering and checks of a device that
    // a single write does not need. A short write (full disk, size limit) is not always reported
    // as an error: the count is checked. False, with errno set, when some bytes did not reach the
    // file.
    static bool writeWhole(int handle, const char *data, qint64 size);

    // The writes of a generation pass into its work folder, for files rebuilt at will. A file is
    // written unnamed and named once whole, as the pass writes its pages: a new one costs no
    // temporary name and renaming, which would take most of the time of a small file, and an
    // existing one is replaced in one step. Where the file system makes no unnamed files, a new
    // one is written in place (a failed one removed) and an existing one is replaced as
    // writeFile() and copyFile() do it. writeWorkFile() makes the file readable by all, as
    // writeFile() does; copyToWorkFile() gives the copy the source's permissions, as copyFile()
    // does.
    static bool writeWorkFile(const QString &path, const QByteArray &data);
    static bool copyToWorkFile(const QString &source, const QString &target);
    // A file read once for several copies of it (a picture under the names of the pages that
    // show it): its bytes and permissions, which copyToWorkFile() then gives each copy without
    // opening and reading the source again. Nothing when the file cannot be read, is no plain
    // file or holds more than maximumSize bytes.
    struct CopySource
    {
        QByteArray bytes;
        uint permissions = 0;
    };
    static std::optional<CopySource> readCopySource(const QString &path, qint64 maximumSize);
    // The copy of path, read as source, to target, as copyToWorkFile(path, target) makes it.
    static bool copyToWorkFile(const CopySource &source, const QString &path,
                               const QString &target);
    // Gives file, a file of a work folder that the pass wrote, the further name target in the
    // same work folder, as a link to the same bytes, making target's missing folders: a picture
    // shown under many names is then one file on the disk, where each copy cost a new file's
    // record to allocate and its bytes to write. Safe because no writer of a work folder writes
    // into a file that is there: each replaces it by a new one, so a later change under one name
    // leaves the others as they were. False, with nothing made, when target is there or the
    // file system cannot link them: the caller then copies.
    static bool linkWorkFile(const QString &file, const QString &target);

    // True for the name of an entry of a folder on every system: not empty, not "." or "..", and
    // holding no "/", "\\", ":" (a drive) or NUL. A name read from a stored file must be one before
    // it is joined to a folder, so that it cannot lead outside that folder.
    static bool isBareName(const QString &name);

    // True when path, once every symbolic link on it is followed, lies inside folder (or is
    // folder itself). A path that does not exist yet counts by the nearest folder above it that
    // does; a dangling link leads nowhere known and is never inside.
    static bool isInside(const QString &path, const QString &folder);

    // One file of a folder as listFiles gives it.
    struct ListedFile
    {
        QString name;
        // A symbolic link to a file: the only kind of file that may lead out of the folder.
        bool link = false;
    };
    // The files of a folder that QDir::entryList gives for the name patterns (wildcards, letter
    // case ignored) and QDir::Files: links to files count, hidden files and entries of any
    // other kind do not; in the folder's order, which callers sort as they show them. The
    // folder's listing tells each entry's kind: only links and entries of unknown kind are
    // looked at, where QDir looks at every file.
    static QList<ListedFile> listFiles(const QString &folder, const QStringList &patterns);

    // A file name (without folder) for base + "." + extension not used in folder.
    static QString uniqueFileName(const QString &folder, const QString &base,
                                  const QString &extension,
                                  const QStringList &furtherNames = QStringList());

    // Copies the non-hidden files of a tree; only sub-folders whose names match the wildcard
    // folderPattern (case-sensitive, empty for all) are copied. True when every copy succeeded.
    static bool copyFolder(const QString &source, const QString &destination,
                           const QString &folderPattern = QString());

    // True when the folder holds no entry (hidden ones count); also for a missing path.
    static bool isFolderEmpty(const QString &folder);

    // Total size in bytes of the files below folder; 0 for a missing path or a file.
    static qint64 folderSize(const QString &folder);

    // Appends prefix + relative path of every non-hidden file below folder to files. An
    // expression with a pattern limits the sub-folders entered to those whose whole name matches.
    // Returns the number of paths appended.
    static int findFiles(const QString &folder, QStringList &files, bool recursive,
                         const QRegularExpression &folderFilter = QRegularExpression(),
                         const QString &prefix = QString());

    // Removes folder and, with recursion, its sub-folders when they hold nothing; a symbolic link
    // is left alone. Returns the number of folders removed.
    static int removeEmptyFolders(const QString &folder, bool recursive);

    // Number of files the running user may not write; with makeWritable, gives their owner write
    // permission and counts only those that stay read-only.
    static int countReadOnlyFiles(const QString &folder, bool recursive, bool makeWritable);

    // Files (never folders) below an absolute folder, depth-first with each folder's sub-folder
    // contents before its own files. nameFilters are wildcards matched ignoring case.
    static QFileInfoList fileInfoList(const QString &folder, QDir::Filters filters,
                                      QDir::SortFlags sort, const QStringList &nameFilters,
                                      bool recursive, bool processEvents);
    // Every file below folder, hidden ones included; processes events while walking.
    static QFileInfoList fileList(const QString &folder);
    // The non-hidden files matching nameFilters.
    static QFileInfoList filesMatching(const QString &folder, const QStringList &nameFilters,
                                       bool recursive);
    static QFileInfoList filesMatching(const QDir &folder, const QStringList &nameFilters,
                                       bool recursive);

    // "*.png", "*.jpg"... for every image format that can be read, sorted.
    static QStringList imageNameFilters();

    // Where a damaged file of folder (ending with "/") is kept aside: "$corrupted_" + fileName,
    // or "$corrupted_<n>_" + fileName with the first counter from 1 that names nothing there, so
    // an older copy is never replaced.
    static QString corruptedFileName(const QString &folder, const QString &fileName);

    // Removes a folder tree (a symbolic link is removed itself, never followed, also when its path
    // ends with "/"). Failures are described in errors when given. True when everything was
    // removed.
    static bool removeFolder(const QString &path, bool recursive, QStringList *errors = nullptr);

    // Deletes the writable files whose names match the wildcard filter; with recursion, enters
    // the sub-folders whose names match it too. Returns the number of files deleted.
    static int removeFiles(const QString &folder, const QString &filter, bool recursive);

    // Files are written whole through a temporary file beside the target: QSaveFile's is the
    // target's name followed by "." and six letters or digits ("0.wpml.aBcDeF"), copyFile()'s is
    // ".copy-" followed by six. A crash or a kill in the middle of a write leaves it behind. Such
    // names are never pages, resources or files to copy or publish: every walk and listing of
    // the program skips them.
    static bool isInterruptedWriteName(const QString &fileName);
    // True when the file of folder is such a leftover and can go: a copy's temporary file, or a
    // temporary file whose target stands beside it. A user's file that only looks like one
    // ("data.backup.sqlite") has no such target and is kept.
    static bool isStaleWrite(const QString &folder, const QString &fileName);
    // Removes the files that interrupted writes left below folder (never through a link) when
    // the file they were to replace stands beside them; a folder below it for which entered
    // returns false (given its path ending with "/") is left alone. Returns the number of files
    // removed.
    static int removeInterruptedWrites(const QString &folder,
                                       const std::function<bool(const QString &)> &entered = {});

    // CRC-16 (ISO 3309) of the file's bytes; false, checksum unchanged, when it cannot be read.
    static bool fileChecksum(const QString &path, quint16 &checksum);

    // True when both files can be read and hold the same bytes.
    static bool equalFiles(const QString &first, const QString &second);

private:
    static QFileInfoList collectFileInfos(QDir::Filters filters, QDir::SortFlags sort,
                                          const QDir &folder, const QStringList &nameFilters,
                                          bool recursive, bool processEvents);
};
