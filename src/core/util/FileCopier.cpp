/*
 * Runs copy, link, folder and move requests one at a time on a worker thread started by the first
 * of them. The copy and move calls check their paths, put a request into m_requests and its id
 * into m_queue, and return; runQueue() takes the ids in order and hands each request to process().
 * m_mutex guards the table, the queue and the flags, and is released while files are copied and
 * signals emitted, so that slots may call back. cancelAll() raises a generation number against
 * which the running request compares its own.
 */
#include "core/util/FileCopier.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

const QString cancelledText = QStringLiteral("Cancelled");

// The text a symbolic link holds, relative or absolute as it was made.
QByteArray linkText(const QString &path)
{
    QByteArray buffer(4096, '\0');
    const ssize_t length
        = ::readlink(QFile::encodeName(path).constData(), buffer.data(), size_t(buffer.size()));
    // readlink() adds no final null, so its return value marks the end; a failure gives the empty
    // text that makeLink() reports.
    return length < 0 ? QByteArray() : buffer.left(length);
}

bool entryExists(const QFileInfo &info)
{
    // exists() follows links and is false for a dangling one, which still occupies the name.
    return info.exists() || info.isSymLink();
}

} // namespace

FileCopier::FileCopier(QObject *parent)
    : QObject(parent)
{}

FileCopier::~FileCopier()
{
    // Stops a running copy at its next block and releases a question that waits for its answer;
    // the wait() below would otherwise last until both ended by themselves.
    cancelAll();
    {
        QMutexLocker locker(&m_mutex);
        m_quit = true;
        m_workAvailable.wakeAll();
    }
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

int FileCopier::copy(const QString &source, const QString &destination, CopyFlags flags)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile() || destination.isEmpty())
        return -1;
    QString target = destination;
    if (target.endsWith(QLatin1Char('/')) || QFileInfo(target).isDir())
        target = QDir(target).filePath(sourceInfo.fileName());
    return enqueue(CopyFile, sourceInfo.absoluteFilePath(), QFileInfo(target).absoluteFilePath(),
                   flags, sourceInfo.size());
}

QList<int> FileCopier::copyDirectory(const QString &source, const QString &destination,
                                     CopyFlags flags)
{
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink() || destination.isEmpty()
        || FileSystemUtil::isInside(destination, source))
        return {};
    const QString from = sourceInfo.absoluteFilePath() + QLatin1Char('/');
    const QString to
        = QDir::cleanPath(QFileInfo(destination).absoluteFilePath()) + QLatin1Char('/');
    const QList<TreeEntry> entries = treeEntries(from);
    // The whole tree is queued at once, so that done() comes once, after its last entry.
    QMutexLocker locker(&m_mutex);
    QList<int> ids{enqueueLocked(MakeFolder, sourceInfo.absoluteFilePath(), to, flags, 0)};
    for (const TreeEntry &entry : entries)
        ids.append(
            enqueueLocked(entry.kind, from + entry.path, to + entry.path, flags, entry.size));
    return ids;
}

int FileCopier::moveDirectory(const QString &source, const QString &destination, CopyFlags flags)
{
    const QFileInfo sourceInfo(source);
    const QFileInfo destinationInfo(destination);
    if (!sourceInfo.isDir() || sourceInfo.isSymLink() || destination.isEmpty()
        || entryExists(destinationInfo) || FileSystemUtil::isInside(destination, source))
        return -1;
    qint64 total = 0;
    // A move is one request, so its size is the sum of its files: 300 and 700 bytes with a link
    // give 1000, links and folders counting 0.
    for (const TreeEntry &entry : treeEntries(sourceInfo.absoluteFilePath() + QLatin1Char('/')))
        total += entry.size;
    return enqueue(MoveFolder, sourceInfo.absoluteFilePath(),
                   QDir::cleanPath(destinationInfo.absoluteFilePath()), flags, total);
}

void FileCopier::setProgressInterval(int milliseconds)
{
    QMutexLocker locker(&m_mutex);
    m_progressInterval = qMax(0, milliseconds);
}

int FileCopier::progressInterval() const
{
    QMutexLocker locker(&m_mutex);
    return m_progressInterval;
}

QString FileCopier::sourceFilePath(int id) const
{
    QMutexLocker locker(&m_mutex);
    // Requests stay in the table after they finish, so an id remains readable; an unknown one
    // gives a default Request, hence empty texts and size 0.
    return m_requests.value(id).source;
}

QString FileCopier::destinationFilePath(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_requests.value(id).destination;
}

qint64 FileCopier::size(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_requests.value(id).size;
}

QString FileCopier::errorString(int id) const
{
    QMutexLocker locker(&m_mutex);
    return m_requests.value(id).error;
}

FileCopier::State FileCopier::state() const
{
    QMutexLocker locker(&m_mutex);
    return m_busy ? Busy : Idle;
}

void FileCopier::cancelAll()
{
    QMutexLocker locker(&m_mutex);
    // The running request now carries an older number and stops at its next check. Queued ones are
    // dropped without started() or finished(); only their error text tells of it.
    ++m_cancelGeneration;
    for (int id : std::as_const(m_queue))
        m_requests[id].error = cancelledText;
    m_queue.clear();
    if (m_waitingForAnswer) {
        m_answer = Cancel;
        m_waitingForAnswer = false;
        m_answered.wakeAll();
    }
}

void FileCopier::answer(Answer answer)
{
    QMutexLocker locker(&m_mutex);
    // An answer given while no question is open is dropped; the first one closes the question.
    if (!m_waitingForAnswer)
        return;
    m_answer = answer;
    m_waitingForAnswer = false;
    m_answered.wakeAll();
}

bool FileCopier::renameFolder(const QString &source, const QString &destination)
{
    return std::rename(QFile::encodeName(source).constData(),
                       QFile::encodeName(destination).constData())
           == 0;
}

int FileCopier::enqueue(Kind kind, const QString &source, const QString &destination,
                        CopyFlags flags, qint64 size)
{
    QMutexLocker locker(&m_mutex);
    return enqueueLocked(kind, source, destination, flags, size);
}

int FileCopier::enqueueLocked(Kind kind, const QString &source, const QString &destination,
                              CopyFlags flags, qint64 size)
{
    const int id = m_nextId++;
    Request request;
    request.kind = kind;
    request.source = source;
    request.destination = destination;
    request.flags = flags;
    request.size = size;
    // A request queued at number 2 counts as cancelled once cancelAll() has made it 3, while one
    // queued after that carries 3 and runs.
    request.cancelGeneration = m_cancelGeneration;
    m_requests.insert(id, request);
    m_queue.append(id);
    // Set here rather than by the worker, so that state() is Busy as soon as the caller has its
    // id.
    m_busy = true;
    if (!m_thread)
        startThread();
    m_workAvailable.wakeAll();
    return id;
}

void FileCopier::startThread()
{
    m_thread = QThread::create([this]() { runQueue(); });
    m_thread->start();
}

void FileCopier::runQueue()
{
    QMutexLocker locker(&m_mutex);
    bool batchFailed = false;
    while (!m_quit) {
        if (m_queue.isEmpty()) {
            // m_busy marks a batch whose done() is still due. It is cleared before the signal, so
            // a request queued by a slot sets it again, and the loop looks at the queue once more
            // before it waits.
            if (m_busy) {
                m_busy = false;
                locker.unlock();
                emit done(batchFailed);
                locker.relock();
                batchFailed = false;
                continue;
            }
            m_workAvailable.wait(&m_mutex);
            continue;
        }
        const int id = m_queue.takeFirst();
        // A copy, as other threads may insert into the table while the lock is released.
        const Request request = m_requests.value(id);
        locker.unlock();

        emit started(id);
        const QString error = isCancelled(request) ? cancelledText : process(id, request);
        locker.relock();
        // Stored before finished() is emitted, so a slot can read errorString(); success also
        // wipes the error kept from an attempt that was retried.
        m_requests[id].error = error;
        locker.unlock();
        batchFailed = batchFailed || !error.isEmpty();
        emit finished(id, !error.isEmpty());
        locker.relock();
    }
}

bool FileCopier::isCancelled(const Request &request) const
{
    return request.cancelGeneration != m_cancelGeneration;
}

QString FileCopier::process(int id, const Request &request)
{
    switch (request.kind) {
    case MakeFolder:
        return QDir().mkpath(request.destination)
                   ? QString()
                   : QStringLiteral("Can't create folder %1").arg(request.destination);
    case MakeLink:
        return makeLink(request);
    case MoveFolder:
        return moveFolder(id, request);
    case CopyFile:
        break;
    }

    const QFileInfo destination(request.destination);
    // Force replaces files and links, never a real folder.
    if (destination.isDir() && !destination.isSymLink())
        return QStringLiteral("A folder has the name %1").arg(request.destination);
    if (entryExists(destination) && !request.flags.testFlag(Force)
        && ask(id, request, DestinationExists) != Overwrite)
        return QStringLiteral("Destination exists: %1").arg(request.destination);
    for (;;) {
        const QString error = copyOneFile(id, request, 0);
        if (error.isEmpty() || isCancelled(request))
            return error;
        {
            QMutexLocker locker(&m_mutex);
            m_requests[id].error = error;
        }
        if (ask(id, request, CopyFailed) != Retry)
            return error;
    }
}

// base holds the bytes of a move's earlier files: after one of 300 bytes, a file of 700 reports
// progress from above 300 up to 1000. It is 0 for a single file.
QString FileCopier::copyOneFile(int id, const Request &request, qint64 base)
{
    const int interval = progressInterval();
    // The first block is reported at once, the others once per interval.
    QElapsedTimer timer;
    const auto progress = [&](qint64 copied) {
        // copyFile() calls this after each block and gives up on false, so a cancel waits for one
        // block at most.
        if (isCancelled(request))
            return false;
        if (!timer.isValid() || timer.elapsed() >= interval) {
            timer.start();
            emit dataTransferProgress(id, base + copied);
        }
        return true;
    };
    QString error;
    if (!FileSystemUtil::copyFile(request.source, request.destination, progress, &error))
        return isCancelled(request) ? cancelledText : error;
    emit dataTransferProgress(id, base + QFileInfo(request.destination).size());
    return QString();
}

QString FileCopier::makeLink(const Request &request)
{
    const QByteArray text = linkText(request.source);
    const QByteArray destination = QFile::encodeName(request.destination);
    if (text.isEmpty())
        return QStringLiteral("Can't read link %1").arg(request.source);
    const QFileInfo existing(request.destination);
    if (entryExists(existing)) {
        // symlink() fails on a name in use, so with Force the old file or link is removed first; a
        // folder stays and ends the request.
        if (!request.flags.testFlag(Force) || (existing.isDir() && !existing.isSymLink())
            || ::unlink(destination.constData()) != 0)
            return QStringLiteral("Destination exists: %1").arg(request.destination);
    }
    FileSystemUtil::makePath(request.destination);
    if (::symlink(text.constData(), destination.constData()) != 0)
        return QStringLiteral("Can't create link %1: %2")
            .arg(request.destination, qt_error_string(errno));
    return QString();
}

QString FileCopier::moveFolder(int id, const Request &request)
{
    if (renameFolder(request.source, request.destination))
        return QString();

    const QString from = request.source + QLatin1Char('/');
    const QString to = request.destination + QLatin1Char('/');
    QString error;
    if (!QDir().mkpath(request.destination))
        error = QStringLiteral("Can't create folder %1").arg(request.destination);
    qint64 copied = 0;
    const QList<TreeEntry> entries = treeEntries(from);
    for (auto entry = entries.begin(); error.isEmpty() && entry != entries.end(); ++entry) {
        Request part = request;
        part.kind = entry->kind;
        part.source = from + entry->path;
        part.destination = to + entry->path;
        // Takes the place of the caller's flags: no entry asks a question, and a link whose name
        // is taken fails the move even under Force.
        part.flags = NonInteractive;
        if (entry->kind == CopyFile) {
            error = copyOneFile(id, part, copied);
            // What was written is read back from the disk: a short copy fails the move.
            if (error.isEmpty() && QFileInfo(part.destination).size() != entry->size)
                error = QStringLiteral("Size differs after copy: %1").arg(part.destination);
            copied += entry->size;
        } else {
            error = process(id, part);
        }
        // Folders and links do not look for a cancel themselves, so it is checked after each
        // entry.
        if (error.isEmpty() && isCancelled(request))
            error = cancelledText;
    }
    if (!error.isEmpty()) {
        FileSystemUtil::removeFolder(request.destination, true);
        return error;
    }
    // The tree is in place: what cannot be removed of the source is left for the caller.
    FileSystemUtil::removeFolder(request.source, true);
    return QString();
}

FileCopier::Answer FileCopier::ask(int id, const Request &request, Question question)
{
    if (request.flags.testFlag(NonInteractive)
        || !isSignalConnected(QMetaMethod::fromSignal(&FileCopier::questionAsked)))
        return Skip;
    {
        QMutexLocker locker(&m_mutex);
        // Checked under the lock that cancelAll() takes: either it sees the flag raised below, or
        // the new number is seen here, and no wait is left without an answer.
        if (isCancelled(request))
            return Cancel;
        m_waitingForAnswer = true;
    }
    // Emitted unlocked and after the flag is raised, so a directly connected slot may call
    // answer() at once.
    emit questionAsked(id, question);
    QMutexLocker locker(&m_mutex);
    while (m_waitingForAnswer)
        m_answered.wait(&m_mutex);
    const Answer answer = m_answer;
    locker.unlock();
    // Cancel drops the whole queue, not this request alone; the lock is released first because
    // cancelAll() takes it too.
    if (answer == Cancel)
        cancelAll();
    return answer;
}

QList<FileCopier::TreeEntry> FileCopier::treeEntries(const QString &root)
{
    QList<TreeEntry> entries;
    // Links are listed as entries of their own and never entered.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir rootDir(root);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // For the root "/a/" the file "/a/b/c.txt" gives "b/c.txt", which is appended to the
        // source and destination roots alike.
        const QString path = rootDir.relativeFilePath(info.absoluteFilePath());
        // Links are tested first, because isDir() and isFile() look at what a link points to.
        // Pipes and sockets match no case and get no entry.
        if (info.isSymLink())
            entries.append({MakeLink, path, 0});
        else if (info.isDir())
            entries.append({MakeFolder, path, 0});
        else if (info.isFile())
            entries.append({CopyFile, path, info.size()});
    }
    return entries;
}
