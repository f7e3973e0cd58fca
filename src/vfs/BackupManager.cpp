/*
 * run() carries one task from start to end in the worker thread, using a single QuaZip object for
 * both directions. A backup goes from path checks and a possible question to a temporary archive,
 * a read-back and a rename; a restore first checks the entry names, then asks, clears an existing
 * target and unpacks entry by entry. A step that fails returns false through its callers up to
 * run(), which emits the end signal; errors are reported by fail(), while an abort or a refused
 * question gives no error text. Other threads steer the task through atomic flags, which the
 * worker polls, and through texts guarded by the mutex.
 */
#include "vfs/BackupManager.h"

#include "core/util/FileSystemUtil.h"
#include "vfs/VirtualFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>

#include <cerrno>
#include <cstdio>

namespace {

// Both copy loops use this as buffer size and poll the abort flag after a block: a file of 10000
// bytes goes through as 4096, 4096 and 1808.
constexpr int zipBlockSize = 4096;
constexpr int zipDeflateMethod = 8;
constexpr int zipDefaultLevel = -1;
const QChar zipSeparator = QLatin1Char('/');

// An empty path stays empty, so that checkPaths() can still refuse it; adding the separator would
// turn it into "/", the root folder.
QString withZipSeparator(const QString &path)
{
    return path.isEmpty() || path.endsWith(zipSeparator) ? path : path + zipSeparator;
}

bool isThumbnailCacheName(const QString &name)
{
    return name.contains(QLatin1String("Thumbs.db"), Qt::CaseInsensitive);
}

} // namespace

BackupManager::BackupManager(const QString &source, const QString &target, int mode,
                             QObject *parent)
    : BackupManager(parent, mode)
{
    setSource(source);
    setTarget(target);
}

BackupManager::BackupManager(QObject *parent, int mode)
    : QThread(parent)
    , m_mode(mode)
    , m_zip(std::make_unique<QuaZip>())
{}

BackupManager::~BackupManager()
{
    // Nothing emitted from here on reaches a receiver, so no new question or end signal goes out
    // for an object being destroyed.
    blockSignals(true);
    // Again until the run has ended: a run that had not begun yet clears the flag as it starts.
    do {
        abort();
        if (m_waitingForAnswer)
            setUserConfirmation(false);
    } while (!wait(50));
}

void BackupManager::setSource(const QString &source)
{
    QMutexLocker locker(&m_mutex);
    // m_mode is read directly because mode() would lock the same mutex again. The separator is
    // added by the mode of this moment: a later setMode() leaves the stored path as it is.
    m_source = m_mode == Zip ? withZipSeparator(source) : source;
}

QString BackupManager::source() const
{
    QMutexLocker locker(&m_mutex);
    return m_source;
}

void BackupManager::setTarget(const QString &target)
{
    QMutexLocker locker(&m_mutex);
    m_target = m_mode == Unzip ? withZipSeparator(target) : target;
}

QString BackupManager::target() const
{
    QMutexLocker locker(&m_mutex);
    return m_target;
}

void BackupManager::setMode(int mode)
{
    QMutexLocker locker(&m_mutex);
    m_mode = mode;
}

int BackupManager::mode() const
{
    QMutexLocker locker(&m_mutex);
    return m_mode;
}

void BackupManager::setExcludedFolderPattern(const QString &pattern)
{
    QMutexLocker locker(&m_mutex);
    m_excludedFolderPattern = pattern;
}

QString BackupManager::excludedFolderPattern() const
{
    QMutexLocker locker(&m_mutex);
    return m_excludedFolderPattern;
}

QString BackupManager::archiveRootFolder() const
{
    QMutexLocker locker(&m_mutex);
    return m_archiveRootFolder;
}

void BackupManager::abort()
{
    m_aborted = true;
}

bool BackupManager::isAborted() const
{
    return m_aborted;
}

bool BackupManager::isArchiveCorrupted() const
{
    return m_archiveCorrupted;
}

void BackupManager::setUserConfirmation(bool answer)
{
    QMutexLocker locker(&m_mutex);
    m_userAnswer = answer;
    m_waitingForAnswer = false;
}

void BackupManager::internal_terminated()
{
    emit taskFinished(false);
}

void BackupManager::run()
{
    m_aborted = false;
    m_archiveCorrupted = false;
    bool success = false;
    switch (mode()) {
    case Zip:
        success = zipFolder();
        break;
    case Unzip:
        success = unzipArchive();
        break;
    default:
        break;
    }
    // Failed steps of a restore can return with the archive still open; closing it here, before
    // the end signal, frees the file for whoever reacts to that signal.
    if (m_zip->isOpen())
        m_zip->close();
    emit taskFinished(success);
}

bool BackupManager::fail(const QString &text)
{
    emit error(text);
    return false;
}

bool BackupManager::checkPaths(const QString &source, const QString &target, bool sourceFound,
                               const QString &missingSourceText)
{
    // The order decides the message: an empty source is also not found, but is reported as empty.
    // Callers work out sourceFound, since a backup needs a folder and a restore any existing path.
    if (source.isEmpty())
        return fail(tr("Source is empty"));
    if (target.isEmpty())
        return fail(tr("Target is empty"));
    if (source == target)
        return fail(tr("Source and Target are equal"));
    if (!sourceFound)
        return fail(missingSourceText);
    return true;
}

bool BackupManager::askUser(const QString &question)
{
    {
        QMutexLocker locker(&m_mutex);
        // Both are set before the signal goes out: a slot may answer at once, and setting them
        // afterwards would wipe that answer and leave the worker waiting. The lock is released
        // first because setUserConfirmation() takes it.
        m_userAnswer = false;
        m_waitingForAnswer = true;
    }
    emit requestUserConfirmation(question);
    // An abort ends the wait too, as "no": the owner may be going away.
    while (m_waitingForAnswer && !m_aborted)
        VirtualFileSystem::waitWithEvents(125);
    QMutexLocker locker(&m_mutex);
    return m_userAnswer && !m_aborted;
}

// ---------------------------------------------------------------------------------------------
// Backup

bool BackupManager::zipFolder()
{
    const QString source = this->source();
    const QString target = this->target();
    if (!checkPaths(source, target, QFileInfo(source).isDir(), tr("Source path don't exists")))
        return false;

    const QFileInfo targetInfo(target);
    if (!targetInfo.exists()) {
        if (!QDir().mkpath(targetInfo.absolutePath()))
            return fail(tr("Can't create parent path"));
    } else if (!askUser(
                   tr("The file %1 already exists, do you want to overwrite it ?").arg(target))) {
        // A refusal sets the abort flag, so that the owner can tell it from a failure by
        // isAborted(); the restore does the same.
        m_aborted = true;
        return false;
    }

    // The archive is written beside the target and replaces it only once complete and readable:
    // a failure or an abort keeps the previous archive. The temporary name is one that every
    // walk of the program knows as an unfinished write.
    QTemporaryFile written(targetInfo.absolutePath() + QLatin1String("/.copy-XXXXXX"));
    if (!written.open())
        return fail(QStringLiteral("mZip.open(): %1").arg(written.errorString()));
    written.close();
    // Absolute, because listFiles() compares them as text with absolute paths. The target may lie
    // inside the source folder, and without the comparison the backup would pack its own
    // half-written archive.
    m_writtenArchive = QFileInfo(written.fileName()).absoluteFilePath();
    m_replacedArchive = targetInfo.absoluteFilePath();

    m_entriesWritten = 0;
    const bool packed = writeArchive(written.fileName());
    if (m_zip->isOpen())
        m_zip->close();
    // The library cannot open an archive without entries, which it writes whole all the same.
    if (!packed || (m_entriesWritten > 0 && !checkArchive(written.fileName())))
        return false;

    // Readable by all as an archive written in place would be, or as the one it replaces.
    const QFileDevice::Permissions permissions
        = targetInfo.exists() ? QFile::permissions(targetInfo.absoluteFilePath())
                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Done before the rename, so that the archive does not appear under the target name with the
    // temporary file's owner-only rights.
    if (!written.setPermissions(permissions))
        return fail(written.errorString());
    // On POSIX systems std::rename() replaces an existing file in one step, whereas
    // QFile::rename() refuses when the target exists.
    if (std::rename(QFile::encodeName(written.fileName()).constData(),
                    QFile::encodeName(targetInfo.absoluteFilePath()).constData())
        != 0)
        return fail(tr("Can't remove file"));
    written.setAutoRemove(false);
    return true;
}

bool BackupManager::writeArchive(const QString &path)
{
    m_zip->setZipName(path);
    // Names in UTF-8 whatever the locale, and archives past 4 GB kept readable.
    m_zip->setUtf8Enabled(true);
    m_zip->setZip64Enabled(true);
    if (!m_zip->open(QuaZip::mdCreate))
        return fail(QStringLiteral("mZip.open(): %1").arg(m_zip->getZipError()));

    QDir sourceDir(source());
    const QFileInfoList files = listFiles(sourceDir);
    // The total is the last index, not the count: three files report 0/2, 1/2 and 2/2, and a
    // single one 0/0. With no files it is -1 and no progress is sent.
    m_total = int(files.size()) - 1;
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i).absoluteFilePath();
        emit zipFileStarted(path);
        const bool ok = zipFile(files.at(i));
        emit zipFileFinished(path, ok);
        emit progressChanged(i, m_total);
        if (!ok || m_aborted)
            return false;
    }

    // The archive's directory is written on closing, so a full disk may show only now.
    m_zip->close();
    if (m_zip->getZipError() != UNZ_OK)
        return fail(QStringLiteral("mZip.close(): %1").arg(m_zip->getZipError()));
    return true;
}

bool BackupManager::checkArchive(const QString &path)
{
    m_zip->setZipName(path);
    if (!m_zip->open(QuaZip::mdUnzip)) {
        m_archiveCorrupted = true;
        return fail(QStringLiteral("mZip.open(): %1").arg(m_zip->getZipError()));
    }
    m_zip->close();
    return true;
}

// Walks by moving the one QDir it is given and recursing on it, so each level has to leave dir
// where it found it, or the next sibling would be looked up in the wrong folder. Only files are
// collected, which is why an empty folder leaves no trace in the archive.
QFileInfoList BackupManager::listFiles(QDir &dir)
{
    const QString sourceFolder = QDir(source()).absolutePath();
    const QString pattern = excludedFolderPattern();
    QFileInfoList result;
    // Links are left out: a link to a folder above would make the walk endless, and the
    // program makes none in a site.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink()) {
            emit message(tr("Link left out: %1").arg(entry.absoluteFilePath()));
            continue;
        }
        if (entry.isFile()) {
            const QString path = entry.absoluteFilePath();
            if (path != m_writtenArchive && path != m_replacedArchive)
                result.append(entry);
            continue;
        }
        const QString current = dir.path();
        if (!dir.cd(entry.fileName()))
            continue;
        // Only the path below the source counts, so that a "$" in the folders above it does not
        // empty the backup.
        const QString below = dir.absolutePath().mid(sourceFolder.size());
        // An excluded folder is not entered, so everything below it stays out too: with the
        // pattern "$", "/tmp$" is dropped together with "/tmp$/a".
        if (pattern.isEmpty() || !below.contains(pattern, Qt::CaseInsensitive))
            result.append(listFiles(dir));
        dir.setPath(current);
    }
    return result;
}

bool BackupManager::zipFile(const QFileInfo &file)
{
    // Counts as success without an entry, so there can be fewer entries than listed files; hence
    // the separate count in m_entriesWritten.
    if (isThumbnailCacheName(file.fileName()))
        return true;
    QFile in(file.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("zipFile:iFile.open(): %1").arg(in.errorString()));

    const QDir sourceDir(source());
    // For the source "/home/u/site/" the file "/home/u/site/img/a.png" becomes "site/img/a.png".
    // The leading "site" is what a restore later gives as archiveRootFolder().
    const QString entryName
        = sourceDir.dirName() + zipSeparator + sourceDir.relativeFilePath(file.absoluteFilePath());
    QuaZipFile entry(m_zip.get());
    if (!entry.open(QIODevice::WriteOnly, QuaZipNewInfo(entryName, file.absoluteFilePath()),
                    nullptr, 0, zipDeflateMethod, zipDefaultLevel))
        return fail(QStringLiteral("zipFile:zFile.open(): %1").arg(entry.getZipError()));

    char buffer[zipBlockSize];
    while (!in.atEnd()) {
        const qint64 count = in.read(buffer, zipBlockSize);
        if (count < 0)
            return fail(QStringLiteral("zipFile:iFile.read(): %1").arg(in.errorString()));
        if (count == 0)
            break;
        if (entry.write(buffer, count) != count || entry.getZipError() != UNZ_OK)
            return fail(QStringLiteral("zipFile:zFile.write(): %1").arg(entry.getZipError()));
        if (m_aborted)
            return false;
    }
    // Closed by hand, because the destructor would close the entry too but leave no chance to see
    // an error in its last bytes.
    entry.close();
    if (entry.getZipError() != UNZ_OK)
        return fail(QStringLiteral("zipFile:zFile.close(): %1").arg(entry.getZipError()));
    ++m_entriesWritten;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Restore

bool BackupManager::unzipArchive()
{
    const QString source = this->source();
    const QString target = this->target();
    if (!checkPaths(source, target, QFileInfo::exists(source), tr("Source file not exists")))
        return false;
    // Before the target is touched, so that a refused archive changes nothing.
    if (!checkEntryNames())
        return false;

    if (QFileInfo::exists(target)) {
        if (!askUser(
                tr("The target %1 already exists, do you want to overwrite it ?").arg(target))) {
            m_aborted = true;
            return false;
        }
        if (!FileSystemUtil::removeFolder(target, true))
            return fail(tr("Can't delete target"));
    }
    if (!QDir().mkpath(target))
        return fail(tr("Can't create target path"));

    m_zip->setZipName(source);
    if (!m_zip->open(QuaZip::mdUnzip))
        return fail(QStringLiteral("mZip.open(): %1").arg(m_zip->getZipError()));
    m_total = m_zip->getEntriesCount() - 1;
    int i = 0;
    for (bool more = m_zip->goToFirstFile(); more; more = m_zip->goToNextFile(), ++i) {
        QuaZipFileInfo64 info;
        if (!m_zip->getCurrentFileInfo(&info))
            return fail(QStringLiteral("getCurrentFileInfo(): %1").arg(m_zip->getZipError()));
        emit unZipFileStarted(info.name);
        const bool ok = unZipFile();
        emit unZipFileFinished(info.name, ok);
        emit progressChanged(i, m_total);
        if (!ok || m_aborted)
            return false;
    }
    // goToNextFile() answers false at the end of the list and on an error alike; the error code
    // tells the two apart.
    if (m_zip->getZipError() != UNZ_OK)
        return fail(QStringLiteral("getCurrentFileInfo(): %1").arg(m_zip->getZipError()));
    m_zip->close();
    if (m_zip->getZipError() != UNZ_OK)
        return fail(QStringLiteral("mZip.close(): %1").arg(m_zip->getZipError()));
    return true;
}

bool BackupManager::checkEntryNames()
{
    m_zip->setZipName(source());
    if (!m_zip->open(QuaZip::mdUnzip))
        return fail(QStringLiteral("mZip.open(): %1").arg(m_zip->getZipError()));
    const QStringList names = m_zip->getFileNameList();
    // Kept before close(), which sets the error code anew.
    const int code = m_zip->getZipError();
    m_zip->close();
    if (code != UNZ_OK)
        return fail(QStringLiteral("getCurrentFileInfo(): %1").arg(code));
    for (QString name : names) {
        // isSafeEntryName() splits at "/" only: "a\..\..\b" has to become "a/../../b" first, or
        // its ".." parts would go unseen.
        name.replace(QLatin1Char('\\'), zipSeparator);
        if (!isSafeEntryName(name))
            return fail(QStringLiteral("unZipFile:unsafe entry name %1").arg(name));
    }
    return true;
}

bool BackupManager::isSafeEntryName(const QString &name) const
{
    static const QRegularExpression drivePrefix(QStringLiteral("^[A-Za-z]:"));
    if (name.startsWith(zipSeparator) || drivePrefix.match(name).hasMatch()
        || name.split(zipSeparator).contains(QLatin1String("..")))
        return false;
    // With the target "/t/site/" the root is "/t/site": "a/b.txt" leads to "/t/site/a/b.txt" and
    // passes, while "." leads to the root itself and is refused. "a/../b" was already refused
    // above although it stays inside. target() locks the mutex, so callers must not hold it.
    const QString root = QDir::cleanPath(target());
    return QDir::cleanPath(root + zipSeparator + name).startsWith(root + zipSeparator);
}

// Works on the entry that the loop in unzipArchive() has made current; a skipped entry returns
// true so that the loop goes on.
bool BackupManager::unZipFile()
{
    QuaZipFile entry(m_zip.get());
    if (!entry.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("unZipFile:zFile.open(): %1").arg(entry.getZipError()));
    QString name = entry.getActualFileName();
    name.replace(QLatin1Char('\\'), zipSeparator);
    if (entry.getZipError() != UNZ_OK)
        return fail(QStringLiteral("unZipFile:zFile.getFileName(): %1").arg(entry.getZipError()));
    if (name.startsWith(QLatin1String("__MACOSX/")) || isThumbnailCacheName(name))
        return true;
    // Tested again because the archive has been reopened since checkEntryNames() read its names.
    if (!isSafeEntryName(name))
        return fail(QStringLiteral("unZipFile:unsafe entry name %1").arg(name));
    {
        // The root comes from the first entry unpacked: a skipped one never names it.
        QMutexLocker locker(&m_mutex);
        // "site/img/a.png" gives 4 and so "site"; "readme.txt" gives -1 and leaves the choice to a
        // later entry.
        const qsizetype rootEnd = name.indexOf(zipSeparator, 1);
        if (m_archiveRootFolder.isEmpty() && rootEnd > 0)
            m_archiveRootFolder = name.left(rootEnd);
    }

    const QString path = target() + name;
    // Archives such as those of zipFolder() hold no folder entries, so the parents are made for
    // each file. For a folder entry "a/b/" the path part is "a/b" itself, so this creates the
    // folder and nothing is left to write.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("unZipFile:Can't create target file path"));
    if (name.endsWith(zipSeparator))
        return true;

    // A plain file whatever the entry's attributes say: nothing is unpacked as a link.
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("unZipFile:Can't create file for writing"));
    char buffer[zipBlockSize];
    while (!entry.atEnd()) {
        const qint64 count = entry.read(buffer, zipBlockSize);
        if (count <= 0 || out.write(buffer, count) != count)
            break;
        if (m_aborted)
            return false;
    }
    // Closing flushes the last buffered bytes, so the error state is read after it.
    out.close();
    if (out.error() != QFileDevice::NoError)
        return fail(QStringLiteral("unZipFile:oFile.write(): %1").arg(out.errorString()));
    if (entry.getZipError() != UNZ_OK)
        return fail(QStringLiteral("unZipFile:zFile.getFileName(): %1").arg(entry.getZipError()));
    if (!entry.atEnd())
        return fail(QStringLiteral("unZipFile:Read all but not EOF"));
    // The entry's checksum is compared on closing, once all of it has been read, so damaged
    // content may show only here.
    entry.close();
    if (entry.getZipError() != UNZ_OK)
        return fail(QStringLiteral("unZipFile:zFile.close(): %1").arg(entry.getZipError()));
    return true;
}
