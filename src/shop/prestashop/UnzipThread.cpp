/*
 * Unpacks zip archives, either directly or as a list of jobs on a thread of its own. Each job
 * first deletes the folder it names, then unpacks; the first failure ends the list. Unpacking
 * walks the archive twice, once to judge all names and once to write, so a refused name leaves no
 * file behind. The job list is set before the thread starts and is not replaced while it runs,
 * which is why it needs no lock.
 */
#include "shop/prestashop/UnzipThread.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <memory>

namespace {

constexpr qint64 BlockSize = 8192;

bool isFolderEntry(const QString &name)
{
    return name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
}

// A name that stays below the target: relative, without drive letter or ".." segment ("/" and
// "\" both separate), and still inside the target once cleaned.
bool staysInside(const QString &name)
{
    // Names such as "/etc/x", "\x" and "C:x" are refused here and below, because they carry their
    // own root or drive.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())
        return false;
    if (name.contains(QChar(0)))
        return false;
    // Splitting into segments refuses "a/../b" but lets a name like "a..b" pass.
    const QStringList segments
        = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    if (segments.contains(QStringLiteral("..")))
        return false;
    // "t" stands in for the target: "a/./b" cleans to "t/a/b" and passes.
    const QString cleaned = QDir::cleanPath(QStringLiteral("t/") + name);
    return cleaned == QLatin1String("t") || cleaned.startsWith(QStringLiteral("t/"));
}

// True when the path below the target reaches, part by part, nothing that is a link: a link
// already in the target would carry the write elsewhere.
bool passesNoLink(const QString &target, const QString &name)
{
    const QStringList segments = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = target;
    for (const QString &segment : segments) {
        path += QLatin1Char('/') + segment;
        const QFileInfo info(path);
        // The link test comes before exists(), which follows links and reports a dangling one as
        // missing.
        if (info.isSymLink())
            return false;
        // Nothing can exist below a missing part, so the walk ends here.
        if (!info.exists())
            return true;
    }
    return true;
}

// An archive of no entries at all: the end record alone, which the zip reader refuses to open.
bool isEmptyArchive(QIODevice &device)
{
    // A zip end record without a comment is 22 bytes long; bytes 8 to 11 hold its two entry
    // counts, which must be zero.
    if (device.size() != 22 || !device.open(QIODevice::ReadOnly))
        return false;
    const QByteArray record = device.readAll();
    device.close();
    return record.startsWith("PK\x05\x06") && record.mid(8, 4) == QByteArray(4, '\0');
}

// Opens the archive itself: a compiled-in one is read straight from the resource, without a copy.
std::unique_ptr<QuaZip> openArchive(const QString &archiveFilePath, QFile &resource)
{
    // QuaZip keeps the pointer to the device without owning it, so the caller's QFile must outlive
    // the returned object.
    if (archiveFilePath.startsWith(QLatin1String(":/"))) {
        resource.setFileName(archiveFilePath);
        return std::make_unique<QuaZip>(&resource);
    }
    return std::make_unique<QuaZip>(archiveFilePath);
}

} // namespace

UnzipThread::UnzipThread(QObject *parent)
    : QThread(parent)
{}

UnzipThread::~UnzipThread()
{
    // Blocks until run() has returned, since run() still reads m_entries and a QThread must not be
    // destroyed while running.
    wait();
}

bool UnzipThread::start(const QList<UnzipEntry> &entries)
{
    if (isRunning())
        return false;
    m_entries = entries;
    // Qualified because start(entries) hides the base class's start().
    QThread::start();
    // A short job may be over already: only a thread that could not start is neither.
    return isRunning() || isFinished();
}

void UnzipThread::run()
{
    // The -1 values announce the start before any job; the calls below count jobs from 0 to total
    // - 1. An empty list goes straight on to finished(true).
    emit progress(QString(), -1, -1);
    const int total = int(m_entries.size());
    for (int i = 0; i < total; ++i) {
        const UnzipEntry &entry = m_entries.at(i);
        emit progress(entry.archiveFilePath, i, total);
        // Removal comes before unpacking, so the folder may be the target itself: unzip() creates
        // it again.
        if (!entry.folderToRemove.isEmpty() && QFileInfo::exists(entry.folderToRemove)
            && !FileSystemUtil::removeFolder(entry.folderToRemove, true)) {
            qWarning("%s: A folder already exists in '%s' and can't be deleted", Q_FUNC_INFO,
                     qPrintable(entry.folderToRemove));
            // Later jobs are not run, and what earlier jobs unpacked stays.
            emit finished(false);
            return;
        }
        if (!unzip(entry.archiveFilePath, entry.targetFolderPath)) {
            emit finished(false);
            return;
        }
    }
    emit finished(true);
}

bool UnzipThread::unzip(const QString &archiveFilePath, const QString &targetFolderPath)
{
    if (!QFileInfo::exists(archiveFilePath)) {
        qWarning("%s: Source file does not exists", Q_FUNC_INFO);
        return false;
    }
    const QFileInfo targetInfo(targetFolderPath);
    if (!targetInfo.exists()) {
        if (!QDir().mkpath(targetFolderPath)) {
            qWarning("%s: Can't create target path", Q_FUNC_INFO);
            return false;
        }
    } else if (!targetInfo.isDir()) {
        qWarning("%s: Target path exists and is not a directory", Q_FUNC_INFO);
        return false;
    }

    // Declared before the zip object so that it is destroyed after it.
    QFile resource;
    std::unique_ptr<QuaZip> zip = openArchive(archiveFilePath, resource);
    if (!zip->open(QuaZip::mdUnzip)) {
        QFile archive(archiveFilePath);
        // An archive without entries counts as success, with the target folder created and left as
        // it is.
        if (isEmptyArchive(archive))
            return true;
        qWarning("%s: Can't open zip file", Q_FUNC_INFO);
        return false;
    }

    // Every name is judged before the first byte is written.
    for (bool more = zip->goToFirstFile(); more; more = zip->goToNextFile()) {
        const QString name = zip->getCurrentFileName();
        if (!staysInside(name) || !passesNoLink(targetFolderPath, name)) {
            qWarning("%s: Entry outside target: %s", Q_FUNC_INFO, qPrintable(name));
            zip->close();
            return false;
        }
    }

    QByteArray buffer(BlockSize, Qt::Uninitialized);
    for (bool more = zip->goToFirstFile(); more; more = zip->goToNextFile()) {
        const QString name = zip->getCurrentFileName();
        // Folder entries are skipped; folders come into being through the files inside them, so an
        // empty folder of the archive is not created.
        if (isFolderEntry(name))
            continue;
        const QString outPath = QStringLiteral("%1/%2").arg(targetFolderPath, name);

        QuaZipFile in(zip.get());
        if (!in.open(QIODevice::ReadOnly) || in.getZipError() != UNZ_OK) {
            qWarning("%s: Can't open IN file", Q_FUNC_INFO);
            zip->close();
            return false;
        }
        const QString folder = QFileInfo(outPath).absolutePath();
        if (!QDir().mkpath(folder)) {
            qWarning("%s: Can't create path: %s", Q_FUNC_INFO, qPrintable(folder));
            zip->close();
            return false;
        }
        QFile out(outPath);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            qWarning("%s: Can't open OUT file", Q_FUNC_INFO);
            zip->close();
            return false;
        }
        // The announced size bounds the loop: 20000 bytes are read as 8192, 8192 and 3616. A size
        // of 0 skips the loop and leaves an empty file.
        const qint64 size = in.usize();
        qint64 written = 0;
        while (written < size) {
            const qint64 read = in.read(buffer.data(), qMin(BlockSize, size - written));
            if (read <= 0) {
                // A read error or an entry shorter than it claims: no partial file stays.
                qWarning("%s: Can't read block", Q_FUNC_INFO);
                out.remove();
                zip->close();
                return false;
            }
            if (out.write(buffer.constData(), read) != read) {
                qWarning("%s: Can't write block", Q_FUNC_INFO);
                out.remove();
                zip->close();
                return false;
            }
            written += read;
        }
        // The checksum is verified when a fully read entry is closed, so damaged content shows up
        // only in the error read after close().
        in.close();
        if (in.getZipError() != UNZ_OK) {
            qWarning("%s: IN Zip error", Q_FUNC_INFO);
            out.remove();
            zip->close();
            return false;
        }
        // QFile buffers its writes and close() returns nothing, so a full disk may first show at
        // this flush.
        if (!out.flush()) {
            qWarning("%s: Can't write block", Q_FUNC_INFO);
            out.remove();
            zip->close();
            return false;
        }
        out.close();
    }
    zip->close();
    if (zip->getZipError() != UNZ_OK) {
        qWarning("%s: Zip error", Q_FUNC_INFO);
        return false;
    }
    return true;
}
