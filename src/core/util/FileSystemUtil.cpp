#include "core/util/FileSystemUtil.h"

#include "core/language/LanguageManager.h"
#include "core/util/Crc16.h"
#include "core/util/UnnamedFile.h"
#include "core/util/Util.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString separator = QStringLiteral("/");

void addError(QStringList *errors, const QString &format, const QString &path,
              const QString &reason)
{
    if (errors)
        errors->append(format.arg(path, reason));
}

// A folder the walks may enter: a real folder, never a symbolic link to one.
bool isRealFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

// Puts the written temporary file in the target's place in one step: the target is either the
// old or the new file.
// Replaces the target by the written temporary file in one step: the target is either the old or
// the new file. On failure errorText, when given, tells why.
bool replaceByTemporary(QTemporaryFile &out, const QFileInfo &target, QString *errorText = nullptr)
{
    const auto fail = [&out, errorText](const QString &reason) {
        if (errorText)
            *errorText = reason.isEmpty() ? out.errorString() : reason;
        return false;
    };
    if (!out.flush())
        return fail(QString());
    out.close();
    if (out.error() != QFileDevice::NoError)
        return fail(QString());
    if (std::rename(QFile::encodeName(out.fileName()).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData())
        != 0)
        return fail(qt_error_string(errno));
    out.setAutoRemove(false);
    return true;
}

// The permissions of a mode as QFile takes them.
QFile::Permissions filePermissions(mode_t mode)
{
    static constexpr std::pair<mode_t, QFile::Permission> bits[]
        = {{S_IRUSR, QFile::ReadOwner}, {S_IWUSR, QFile::WriteOwner}, {S_IXUSR, QFile::ExeOwner},
           {S_IRGRP, QFile::ReadGroup}, {S_IWGRP, QFile::WriteGroup}, {S_IXGRP, QFile::ExeGroup},
           {S_IROTH, QFile::ReadOther}, {S_IWOTH, QFile::WriteOther}, {S_IXOTH, QFile::ExeOther}};
    QFile::Permissions permissions;
    for (const auto &[bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

// The permissions of the files a pass writes, and of those written whole from bytes: readable by
// all, as the copies beside them.
constexpr mode_t readableByAll = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

// Writes the bytes whole to a descriptor.
std::function<bool(int descriptor)> bytesWriter(const QByteArray &data)
{
    return [&data](int descriptor) {
        return FileSystemUtil::writeWhole(descriptor, data.constData(), data.size());
    };
}

// Whether the descriptor's file has the permissions, which the process's mask may have narrowed
// as it was made: they are set again only then; set at every file, they cost a change of the new
// file's record in the file system's journal for each picture and script of a pass.
bool grantPermissions(int descriptor, mode_t permissions)
{
    struct stat status;
    return (::fstat(descriptor, &status) == 0 && (status.st_mode & 07777) == permissions)
           || ::fchmod(descriptor, permissions) == 0;
}

// Makes path as a whole file with the given permissions (whatever the process's mask) that write
// fills through its descriptor: whether it was written whole and put in place, errno telling why
// not. It is written unnamed and named once whole, replacing a file there in one step, so that no
// reader and no interrupted pass ever finds it half written, with no temporary name to make,
// rename and clear away. Nothing where unnamed files cannot be made or named: write may then have
// been called, and is called again by the way the caller writes the file instead.
std::optional<bool> writeUnnamed(const QString &path, mode_t permissions,
                                 const std::function<bool(int descriptor)> &write)
{
    // Only a failure to make or name the file is one of the means; one of write's is its own.
    const auto refused = [] {
        return UnnamedFile::isUnsupported(errno) ? std::nullopt : std::optional<bool>(false);
    };
    UnnamedFile unnamed;
    if (!unnamed.open(path, permissions))
        return refused();
    if (!grantPermissions(unnamed.handle(), permissions) || !write(unnamed.handle()))
        return false;
    return unnamed.name() ? std::optional<bool>(true) : refused();
}

// The file written as writeUnnamed() writes it. Where the file system makes no unnamed files, a
// file new to its folder is written in place (a failed one removed), and nothing is done for one
// that exists: the caller replaces it through a temporary file. QFile opens and closes that file:
// a call of close() here would be bound at the link to the first library that exports one, the
// web engine's before the C library's, and the site generator would load the web engine.
std::optional<bool> writeNewFile(const QString &path, mode_t permissions,
                                 const std::function<bool(int descriptor)> &write)
{
    if (const std::optional<bool> written = writeUnnamed(path, permissions, write))
        return written;
    QFile file(path);
    const QFile::Permissions asked = filePermissions(permissions);
    bool made = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, asked);
    if (!made && !QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        FileSystemUtil::makePath(path);
        made = file.open(QIODevice::WriteOnly | QIODevice::NewOnly, asked);
    }
    if (!made)
        return std::nullopt;
    const bool written = grantPermissions(file.handle(), permissions) && write(file.handle());
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return true;
    file.remove();
    return false;
}

QString withSeparator(const QString &folder)
{
    return folder.endsWith(separator) ? folder : folder + separator;
}

// Makes the folder of path (in the system's encoding), its missing parents first: tried from the
// deepest up to one that exists, then made down again. A pass makes its folders below one that is
// there, each with one call, where a look at every folder of the path from the root came first.
void makeFolder(const QByteArray &path)
{
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == '/')
        --end;
    const QByteArray folder = path.left(end);
    if (folder.isEmpty() || ::mkdir(folder.constData(), 0777) == 0 || errno != ENOENT)
        return;
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash <= 0)
        return;
    makeFolder(folder.left(slash));
    ::mkdir(folder.constData(), 0777);
}

// A file opened for reading by its descriptor, closed with it: a file object looks at the file as
// it opens it, and a stream takes the C library's lock of all streams as it opens and closes,
// which the threads of a pass reading pages and copying pictures waited for. Not closed through
// close(): the site generator also links a library of web views that defines a close() of its
// own, which a call of close() here would bind the generator to, loading that library and its
// dependencies at every start.
class ReadDescriptor
{
public:
    explicit ReadDescriptor(const QString &path)
        : m_handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {}
    ~ReadDescriptor() { release(); }
    ReadDescriptor(const ReadDescriptor &) = delete;
    ReadDescriptor &operator=(const ReadDescriptor &) = delete;

    bool isOpen() const { return m_handle >= 0; }
    int handle() const { return m_handle; }
    void release()
    {
        if (m_handle >= 0)
            ::syscall(SYS_close, m_handle);
        m_handle = -1;
    }

private:
    int m_handle;
};

// A plain file's bytes, read to its end (a file grown since its look is read whole), with its
// size as it was looked at and its permissions; nothing when it is no plain file or holds more
// than maximumSize bytes.
std::optional<QByteArray> readOpenFile(const ReadDescriptor &file, qint64 maximumSize, qint64 *size,
                                       uint *permissions)
{
    if (!file.isOpen())
        return std::nullopt;
    const int handle = file.handle();
    struct stat status;
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    if (size)
        *size = qint64(status.st_size);
    if (permissions)
        *permissions = uint(status.st_mode & 0777);
    if (qint64(status.st_size) > maximumSize)
        return std::nullopt;
    // Room for one more byte than it held, the room doubled whenever it fills.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t count = ::read(handle, bytes.data() + done, size_t(bytes.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        done += count;
    }
    bytes.truncate(done);
    return bytes;
}

// Reads a whole file; false when it cannot be opened.
bool readWhole(const QString &path, QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    contents = file.readAll();
    return true;
}

// Whether both names lead to one existing file, through links or not. Told by the file's device
// and number: resolving both paths cost a look-up per folder on them, for every file a pass
// copies.
bool isSameFile(const QString &first, const QString &second)
{
    struct stat firstStatus;
    struct stat secondStatus;
    return ::stat(QFile::encodeName(first).constData(), &firstStatus) == 0
           && ::stat(QFile::encodeName(second).constData(), &secondStatus) == 0
           && firstStatus.st_dev == secondStatus.st_dev
           && firstStatus.st_ino == secondStatus.st_ino;
}

// The path with every symbolic link followed: the canonical path of the nearest entry on it
// that exists, followed by the part that does not exist yet; empty for a dangling link.
QString resolvedPath(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QDir(path).absolutePath()));
    QString rest;
    while (!info.exists() && !info.isSymLink()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            return QString();
        rest = separator + info.fileName() + rest;
        info.setFile(parent);
    }
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    return canonical == separator && !rest.isEmpty() ? rest : canonical + rest;
}

} // namespace

QString FileSystemUtil::sizeText(qint64 size)
{
    static const char *const english[] = {" B", " kB", " MB", " GB"};
    static const char *const french[] = {" octets", " Ko", " Mo", " Go"};
    const char *const *units
        = LanguageManager::currentLanguage() == QLatin1String("fr") ? french : english;
    constexpr qint64 kilo = 1024;
    if (size <= kilo)
        return QString::number(size) + QLatin1String(units[0]);
    if (size <= kilo * kilo)
        return QString::number(size / double(kilo), 'f', 2) + QLatin1String(units[1]);
    if (size <= kilo * kilo * kilo)
        return QString::number(size / double(kilo * kilo), 'f', 2) + QLatin1String(units[2]);
    return QString::number(size / double(kilo * kilo * kilo), 'f', 2) + QLatin1String(units[3]);
}

QString FileSystemUtil::corruptedFileName(const QString &folder, const QString &fileName)
{
    const QString prefix = QStringLiteral("$corrupted_");
    QString name = prefix + fileName;
    for (int counter = 1; QFileInfo::exists(folder + name); ++counter)
        name = prefix + QString::number(counter) + QLatin1Char('_') + fileName;
    return name;
}

QString FileSystemUtil::withTrailingSlash(const QString &text)
{
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

bool FileSystemUtil::makePath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(separator);
    if (slash < 0)
        return true;
    const QByteArray folder = QFile::encodeName(path.left(slash + 1));
    struct stat status;
    if (::stat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        makeFolder(folder);
    return true;
}

bool FileSystemUtil::copyFile(const QString &source, const QString &destination)
{
    return copyFile(source, destination, nullptr, nullptr);
}

bool FileSystemUtil::copyFile(const QString &source, const QString &destination,
                              const std::function<bool(qint64)> &progress, QString *errorText)
{
    const auto fail = [errorText](const QString &reason) {
        if (errorText)
            *errorText = reason;
        return false;
    };
    QString target = destination;
    if (target.endsWith(separator))
        target += source.mid(source.lastIndexOf(separator) + 1);
    makePath(target);

    if (isSameFile(source, target))
        return true;

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    struct stat status;
    if (::fstat(in.handle(), &status) == 0) {
        QString reason;
        const std::optional<bool> copied
            = writeUnnamed(target, status.st_mode & 07777, [&](int descriptor) {
                  char buffer[65536];
                  qint64 done = 0;
                  for (;;) {
                      const qint64 count = in.read(buffer, sizeof buffer);
                      if (count < 0) {
                          reason = in.errorString();
                          return false;
                      }
                      if (count == 0)
                          return true;
                      if (!writeWhole(descriptor, buffer, count))
                          return false;
                      done += count;
                      if (progress && !progress(done)) {
                          reason = QStringLiteral("Cancelled");
                          return false;
                      }
                  }
              });
        if (copied) {
            if (!*copied)
                fail(reason.isEmpty() ? qt_error_string(errno) : reason);
            return *copied;
        }
        if (!in.seek(0))
            return fail(in.errorString());
    }
    const QFileInfo targetInfo(target);
    QTemporaryFile out(targetInfo.absolutePath() + QLatin1String("/.copy-XXXXXX"));
    if (!out.open())
        return fail(out.errorString());
    char buffer[65536];
    qint64 copied = 0;
    for (;;) {
        const qint64 count = in.read(buffer, sizeof buffer);
        if (count < 0)
            return fail(in.errorString());
        if (count == 0)
            break;
        if (out.write(buffer, count) != count)
            return fail(out.errorString());
        copied += count;
        if (progress && !progress(copied))
            return fail(QStringLiteral("Cancelled"));
    }
    if (!out.setPermissions(in.permissions()))
        return fail(out.errorString());
    return replaceByTemporary(out, targetInfo, errorText);
}

bool FileSystemUtil::writeFile(const QString &path, const QByteArray &data)
{
    if (const std::optional<bool> written = writeUnnamed(path, readableByAll, bytesWriter(data)))
        return *written;
    makePath(path);
    const QFileInfo targetInfo(path);
    QTemporaryFile out(targetInfo.absolutePath() + QLatin1String("/.copy-XXXXXX"));
    if (!out.open() || out.write(data) != data.size())
        return false;
    // Readable by all, as the copies beside it, rather than the temporary file's owner only.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                             | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    return out.setPermissions(permissions) && replaceByTemporary(out, targetInfo);
}

std::optional<QByteArray> FileSystemUtil::readFile(const QString &path, qint64 maximumSize,
                                                   qint64 *size)
{
    return readOpenFile(ReadDescriptor(path), maximumSize, size, nullptr);
}

bool FileSystemUtil::writeWhole(int handle, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t count = ::write(handle, data, size_t(size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = EIO;
            return false;
        }
        data += count;
        size -= count;
    }
    return true;
}

bool FileSystemUtil::writeWorkFile(const QString &path, const QByteArray &data)
{
    const std::optional<bool> written = writeNewFile(path, readableByAll, bytesWriter(data));
    return written ? *written : writeFile(path, data);
}

bool FileSystemUtil::copyToWorkFile(const QString &source, const QString &target)
{
    // The permissions are taken from the open file: by name, they cost a look and a check of
    // each of them.
    ReadDescriptor in(source);
    struct stat status;
    if (!in.isOpen() || ::fstat(in.handle(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const mode_t permissions = status.st_mode & 0777;
    const int handle = in.handle();
    const std::optional<bool> copied = writeNewFile(target, permissions, [handle](int descriptor) {
        // From the start: a copy that could not be named unnamed is made again by name.
        if (::lseek(handle, 0, SEEK_SET) != 0)
            return false;
        char buffer[65536];
        for (;;) {
            const ssize_t count = ::read(handle, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return count == 0;
            if (!writeWhole(descriptor, buffer, count))
                return false;
        }
    });
    if (copied)
        return *copied;
    in.release();
    return copyFile(source, target);
}

std::optional<FileSystemUtil::CopySource> FileSystemUtil::readCopySource(const QString &path,
                                                                         qint64 maximumSize)
{
    CopySource source;
    std::optional<QByteArray> bytes
        = readOpenFile(ReadDescriptor(path), maximumSize, nullptr, &source.permissions);
    if (!bytes)
        return std::nullopt;
    source.bytes = std::move(*bytes);
    return source;
}

bool FileSystemUtil::copyToWorkFile(const CopySource &source, const QString &path,
                                    const QString &target)
{
    const std::optional<bool> copied
        = writeNewFile(target, mode_t(source.permissions), bytesWriter(source.bytes));
    return copied ? *copied : copyFile(path, target);
}

bool FileSystemUtil::linkWorkFile(const QString &file, const QString &target)
{
    const QByteArray from = QFile::encodeName(file);
    const QByteArray to = QFile::encodeName(target);
    if (::link(from.constData(), to.constData()) == 0)
        return true;
    // The folders are made only then, as for a new file: they are mostly there.
    if (errno != ENOENT || !QFileInfo(file).isFile())
        return false;
    makePath(target);
    return ::link(from.constData(), to.constData()) == 0;
}

bool FileSystemUtil::isBareName(const QString &name)
{
    // Checked per page and per link while a site is generated, so a plain scan of the characters
    // that separate folders or drives (or end a name in the system's calls).
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
               || c == QChar::Null;
    });
}

bool FileSystemUtil::isInside(const QString &path, const QString &folder)
{
    const QString root = resolvedPath(folder);
    const QString resolved = resolvedPath(path);
    return !root.isEmpty() && !resolved.isEmpty()
           && (resolved == root || resolved.startsWith(withSeparator(root)));
}

QString FileSystemUtil::uniqueFileName(const QString &folder, const QString &base,
                                       const QString &extension, const QStringList &furtherNames)
{
    QStringList taken;
    const QStringList files
        = QDir(folder).entryList({QStringLiteral("*.") + extension}, QDir::Files, QDir::Unsorted);
    for (const QString &name : files) {
        if (name.startsWith(base, Qt::CaseInsensitive))
            taken.append(name);
    }
    for (const QString &name : furtherNames) {
        if (name.startsWith(base, Qt::CaseSensitive))
            taken.append(name);
    }
    return Util::uniqueName(taken, base, extension);
}

bool FileSystemUtil::copyFolder(const QString &source, const QString &destination,
                                const QString &folderPattern)
{
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(folderPattern));
    const QString from = QDir::cleanPath(source);
    const QString to = QDir::cleanPath(destination);
    if (!QFileInfo(to).isDir())
        makePath(to + separator);

    bool result = true;
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir()) {
            if (entry.isSymLink() || (!folderPattern.isEmpty() && !pattern.match(name).hasMatch()))
                continue;
            const QString subFolder = to + separator + name;
            if (!QFileInfo(subFolder).isDir())
                QDir().mkdir(subFolder);
            if (!copyFolder(from + separator + name, subFolder, folderPattern))
                result = false;
        } else if (entry.isFile() && !isInterruptedWriteName(name)) {
            if (!copyFile(from + separator + name, to + separator + name))
                result = false;
        }
    }
    return result;
}

bool FileSystemUtil::isFolderEmpty(const QString &folder)
{
    return QDir(QDir::cleanPath(folder))
        .entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)
        .isEmpty();
}

qint64 FileSystemUtil::folderSize(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return 0;
    qint64 total = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden
                                                             | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink())
                total += folderSize(entry.absoluteFilePath());
        } else {
            total += entry.size();
        }
    }
    return total;
}

int FileSystemUtil::findFiles(const QString &folder, QStringList &files, bool recursive,
                              const QRegularExpression &folderFilter, const QString &prefix)
{
    if (!QDir(folder).exists())
        return 0;
    const QString path = withSeparator(folder);
    const QRegularExpression wholeName(QRegularExpression::anchoredPattern(folderFilter.pattern()),
                                       folderFilter.patternOptions());
    int count = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (entry.isFile()) {
            if (isInterruptedWriteName(name))
                continue;
            files.append(prefix + name);
            ++count;
        } else if (isRealFolder(entry) && recursive
                   && (folderFilter.pattern().isEmpty() || wholeName.match(name).hasMatch())) {
            count += findFiles(path + name, files, true, folderFilter, prefix + name + separator);
        }
    }
    return count;
}

int FileSystemUtil::removeEmptyFolders(const QString &folder, bool recursive)
{
    const QString path = QDir::cleanPath(folder);
    // A link is no folder of the tree, whatever it points to.
    if (QFileInfo(path).isSymLink())
        return 0;
    int count = 0;
    if (recursive) {
        const QFileInfoList entries = QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                               QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            if (!entry.isSymLink())
                count += removeEmptyFolders(path + separator + entry.fileName(), true);
        }
    }
    if (isFolderEmpty(folder) && QDir().rmdir(folder))
        ++count;
    return count;
}

int FileSystemUtil::countReadOnlyFiles(const QString &folder, bool recursive, bool makeWritable)
{
    if (!QDir(folder).exists())
        return 0;
    const QString path = withSeparator(folder);
    int count = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // A link's permissions are its target's, which may lie outside the folder.
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            if (recursive)
                count += countReadOnlyFiles(path + entry.fileName(), true, makeWritable);
            continue;
        }
        if (entry.isWritable())
            continue;
        const QString file = entry.absoluteFilePath();
        // Only the owner gains write permission: others must not be able to change the file.
        if (!makeWritable
            || !QFile::setPermissions(file, entry.permissions() | QFileDevice::WriteOwner)
            || !QFileInfo(file).isWritable())
            ++count;
    }
    return count;
}

QFileInfoList FileSystemUtil::collectFileInfos(QDir::Filters filters, QDir::SortFlags sort,
                                               const QDir &folder, const QStringList &nameFilters,
                                               bool recursive, bool processEvents)
{
    QFileInfoList result;
    if (folder.isRelative())
        return result;
    const QFileInfoList entries = folder.entryInfoList(filters, sort);
    for (const QFileInfo &entry : entries) {
        if (entry.isFile()) {
            if (!isInterruptedWriteName(entry.fileName())
                && (nameFilters.isEmpty() || QDir::match(nameFilters, entry.fileName())))
                result.append(entry);
        } else if (isRealFolder(entry) && recursive) {
            result += collectFileInfos(filters, sort, QDir(entry.absoluteFilePath()), nameFilters,
                                       true, processEvents);
        }
        if (processEvents)
            QCoreApplication::processEvents();
    }
    return result;
}

QFileInfoList FileSystemUtil::fileInfoList(const QString &folder, QDir::Filters filters,
                                           QDir::SortFlags sort, const QStringList &nameFilters,
                                           bool recursive, bool processEvents)
{
    return collectFileInfos(filters, sort, QDir(folder), nameFilters, recursive, processEvents);
}

QFileInfoList FileSystemUtil::fileList(const QString &folder)
{
    return collectFileInfos(QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDir::DirsFirst | QDir::Name, QDir(folder), QStringList(), true, true);
}

QFileInfoList FileSystemUtil::filesMatching(const QString &folder, const QStringList &nameFilters,
                                            bool recursive)
{
    return filesMatching(QDir(folder), nameFilters, recursive);
}

QFileInfoList FileSystemUtil::filesMatching(const QDir &folder, const QStringList &nameFilters,
                                            bool recursive)
{
    return collectFileInfos(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot,
                            QDir::DirsFirst | QDir::Name, folder, nameFilters, recursive, false);
}

QStringList FileSystemUtil::imageNameFilters()
{
    // Computed once per process; the static's initialisation is thread-safe.
    static const QStringList cache = [] {
        QStringList filters;
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        for (const QByteArray &format : formats)
            filters.append(QStringLiteral("*.%1").arg(QString::fromLatin1(format).toLower()));
        filters.removeDuplicates();
        filters.sort(Qt::CaseSensitive);
        return filters;
    }();
    return cache;
}

bool FileSystemUtil::removeFolder(const QString &path, bool recursive, QStringList *errors)
{
    static const QString fileFailure = QStringLiteral("Failed to remove file: %1 (%2)");
    static const QString folderFailure = QStringLiteral("Failed to remove directory: %1 (%2)");

    // "link/" names the folder a link points to: the link is looked at without the final "/".
    const QString folder = QDir::cleanPath(path);
    const QFileInfo info(folder);
    if (info.isSymLink()) {
        QFile link(folder);
        if (link.remove())
            return true;
        addError(errors, folderFailure, folder, link.errorString());
        return false;
    }
    if (!info.isDir())
        return true;

    // Entries can only be deleted from a folder the user may write.
    QFile::setPermissions(folder, info.permissions() | QFileDevice::WriteOwner);
    bool result = true;
    // System entries are listed so that dangling links are seen, and removed.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::DirsFirst | QDir::Name);
    for (const QFileInfo &entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        if (entry.isDir() && !entry.isSymLink()) {
            if (recursive && !removeFolder(entryPath, true, errors))
                result = false;
        } else if (entry.isFile() || entry.isSymLink()) {
            QFile file(entryPath);
            if (!file.remove()) {
                addError(errors, fileFailure, entryPath, file.errorString());
                result = false;
            }
        } else {
            result = false;
        }
    }

    if (::rmdir(QFile::encodeName(folder).constData()) != 0) {
        addError(errors, folderFailure, folder, qt_error_string(errno));
        result = false;
    }
    return result;
}

int FileSystemUtil::removeFiles(const QString &folder, const QString &filter, bool recursive)
{
    const QString path = QDir::cleanPath(folder);
    int count = 0;
    const QFileInfoList entries = QDir(path).entryInfoList(
        {filter}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        const QString entryPath = path + separator + entry.fileName();
        if (entry.isFile()) {
            // Read-only files are kept, as they would be by a system that refuses to delete them.
            if (entry.isWritable() && QFile::remove(entryPath))
                ++count;
        } else if (isRealFolder(entry) && recursive) {
            count += removeFiles(entryPath, filter, true);
        }
    }
    return count;
}

bool FileSystemUtil::isInterruptedWriteName(const QString &fileName)
{
    // Such a name ends with a dot and six characters, or starts with ".copy-": nearly every name
    // is told apart by one character, before the pattern is tried (the walks of a large site's
    // work folder ask about every generated file).
    if (!fileName.startsWith(QLatin1String(".copy-"))
        && (fileName.size() < 9 || fileName.at(fileName.size() - 7) != QLatin1Char('.')))
        return false;
    // The written file's own name has an extension holding a letter ("wpml", "xml", "jpg"),
    // which keeps names such as "holiday.2019.albums" out.
    static const QRegularExpression name(QRegularExpression::anchoredPattern(
        QStringLiteral("\\.copy-[A-Za-z0-9]{6}|.+\\.[A-Za-z0-9]{0,4}[A-Za-z][A-Za-z0-9]{0,4}"
                       "\\.[A-Za-z0-9]{6}")));
    return name.match(fileName).hasMatch();
}

bool FileSystemUtil::isStaleWrite(const QString &folder, const QString &fileName)
{
    if (!isInterruptedWriteName(fileName))
        return false;
    return fileName.startsWith(QLatin1String(".copy-"))
           || QFileInfo::exists(withSeparator(folder) + fileName.left(fileName.size() - 7));
}

int FileSystemUtil::removeInterruptedWrites(const QString &folder,
                                            const std::function<bool(const QString &)> &entered)
{
    // Listed by the system itself, which tells each entry's kind without looking at the file: a
    // site's folders hold thousands of pages, and a sorted list of file details took an opening
    // several milliseconds per thousand of them. Linked folders and files are left alone.
    const QString path = withSeparator(folder);
    DIR *listing = ::opendir(QFile::encodeName(path).constData());
    if (!listing)
        return 0;
    const auto closeListing = qScopeGuard([listing] { ::closedir(listing); });
    int count = 0;
    QStringList folders;
    while (const dirent *entry = ::readdir(listing)) {
        const char *encoded = entry->d_name;
        if (std::strcmp(encoded, ".") == 0 || std::strcmp(encoded, "..") == 0)
            continue;
        const QString name = QFile::decodeName(encoded);
        unsigned char type = entry->d_type;
        struct stat status;
        if (type == DT_UNKNOWN && ::lstat(QFile::encodeName(path + name).constData(), &status) == 0)
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISREG(status.st_mode) ? DT_REG : DT_LNK;
        if (type == DT_DIR)
            folders.append(name);
        else if (type == DT_REG && isStaleWrite(path, name) && QFile::remove(path + name))
            ++count;
    }
    for (const QString &name : std::as_const(folders)) {
        const QString below = path + name + separator;
        if (!entered || entered(below))
            count += removeInterruptedWrites(below, entered);
    }
    return count;
}

bool FileSystemUtil::fileChecksum(const QString &path, quint16 &checksum)
{
    QByteArray contents;
    if (!readWhole(path, contents))
        return false;
    checksum = Crc16::of(contents);
    return true;
}

bool FileSystemUtil::equalFiles(const QString &first, const QString &second)
{
    QByteArray contents[2];
    const QString paths[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        if (!readWhole(paths[i], contents[i])) {
            qDebug() << "FileSystemUtil::equalFiles(error):" << paths[i];
            return false;
        }
    }
    return contents[0] == contents[1];
}

namespace {

// A wildcard name pattern, letter case ignored. "*.ext", the pattern of most listings, is
// compared as it is: matched by a regular expression, it took most of a large folder's listing.
class NamePattern
{
public:
    explicit NamePattern(const QString &pattern)
    {
        const QString rest = pattern.mid(1);
        if (pattern.startsWith(QLatin1Char('*'))
            && std::none_of(rest.cbegin(), rest.cend(), [](QChar c) {
                   return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[')
                          || c == QLatin1Char(']') || c == QLatin1Char('\\');
               })) {
            m_suffix = rest;
            return;
        }
        m_expression = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                          QRegularExpression::CaseInsensitiveOption);
    }
    bool matches(const QString &name) const
    {
        if (m_suffix)
            return name.endsWith(*m_suffix, Qt::CaseInsensitive);
        return m_expression.match(name).hasMatch();
    }

private:
    std::optional<QString> m_suffix;
    QRegularExpression m_expression;
};

} // namespace

QList<FileSystemUtil::ListedFile> FileSystemUtil::listFiles(const QString &folder,
                                                            const QStringList &patterns)
{
    QList<NamePattern> matchers;
    for (const QString &pattern : patterns)
        matchers.append(NamePattern(pattern));
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return {};
    const int descriptor = ::dirfd(listing);
    QList<ListedFile> files;
    while (const dirent *entry = ::readdir(listing)) {
        // Hidden files, "." and ".." among them, are left out as QDir leaves them out.
        if (entry->d_name[0] == '.')
            continue;
        bool link = entry->d_type == DT_LNK;
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK) {
            struct stat status;
            if (entry->d_type != DT_UNKNOWN
                || ::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            link = S_ISLNK(status.st_mode);
            if (!link && !S_ISREG(status.st_mode))
                continue;
        }
        if (link) {
            // A link counts as the file it leads to; one to a folder or nowhere is no file.
            struct stat status;
            if (::fstatat(descriptor, entry->d_name, &status, 0) != 0 || !S_ISREG(status.st_mode))
                continue;
        }
        const QString name = QFile::decodeName(entry->d_name);
        const bool matches
            = matchers.isEmpty()
              || std::any_of(matchers.cbegin(), matchers.cend(),
                             [&](const NamePattern &matcher) { return matcher.matches(name); });
        if (matches)
            files.append(ListedFile{name, link});
    }
    ::closedir(listing);
    return files;
}
