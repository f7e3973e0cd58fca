/*
 * Turns each file operation into a command item that run() hands to a queue, blocking the caller
 * while its events are processed. Results come back through two slots: one records that the run
 * ended, the other copies the finished item's data into m_lastList, m_received or m_found, which
 * the operation then returns. These members are overwritten by later runs, so an operation must
 * read or copy them before starting another. Connecting merely stores settings and passes them to
 * a queue if there is one.
 */
#include "vfs/VFSFTP.h"

#include "vfs/FtpCommander.h"

#include <QCoreApplication>
#include <QThread>

namespace {

// FTP commands are text lines ended by CR LF, so a path such as "a\r\nDELE b" would reach the
// server as two commands.
bool isSafeRemotePath(const QString &path)
{
    return !path.contains(QLatin1Char('\r')) && !path.contains(QLatin1Char('\n'))
           && !path.contains(QChar(0));
}

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole string; "/www/a.txt" gives
// "a.txt", and a path ending in a slash gives an empty name.
QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

VFSFTP::VFSFTP(QObject *parent)
    : VirtualFileSystem(parent)
{
    setType(2);
}

VFSFTP::~VFSFTP()
{
    releaseCommander();
}

bool VFSFTP::connectionFailed() const
{
    return m_commander && m_commander->connectionFailed();
}

// Succeeds without contacting the server, so a wrong host or password shows up as the failure of a
// later operation.
bool VFSFTP::connect(const VFSSettings &settings)
{
    storeSettings(settings);
    configure();
    setConnected(true);
    return true;
}

void VFSFTP::disconnect()
{
    // A queue of another thread is released by that thread's own disconnect, or with the backend.
    if (m_commander && m_commander->thread() == QThread::currentThread())
        releaseCommander();
}

bool VFSFTP::connect()
{
    return connect(settings());
}

VFSInformations VFSFTP::getInformations()
{
    markAvailable();
    return VirtualFileSystem::getInformations();
}

// An empty path returns the previous listing without a run. Callers tell a failure by the error
// record, since the returned list is whatever the last completed listing left.
VirtualFileList VFSFTP::list(const QString &path)
{
    clearError();
    if (path.isEmpty())
        return m_lastList;
    // Set before the run, because the progress slot puts it in front of each name while run() is
    // still waiting: "/www/" and "a.txt" give "/www/a.txt". The folder therefore has to end in a
    // slash.
    m_listPrefix = path;
    if (!run(FtpCommanderItem(FtpCommanderItem::ListFolder, path)))
        setError(ErrorFailed, tr("An error occur while listing: %1.\n%2").arg(path, m_runError),
                 QString());
    return m_lastList;
}

VirtualFileList VFSFTP::listRemote(const QString &path)
{
    if (path != QLatin1String("/"))
        return list(path);
    // A login has already reported its folder, so the listing starts there at once; an empty
    // report falls back to "/".
    if (m_commander && m_commander->pwdReceived()) {
        const QString home = m_commander->homeDir();
        return list(home.isEmpty() ? QStringLiteral("/") : home);
    }
    const VirtualFileList first = list(path);
    if (!m_commander || m_commander->homeDir().isEmpty())
        return first;
    // From now on the login folder is the root of the connection, and names read from the
    // server's root.
    const QString home = m_commander->homeDir();
    // The open session is dropped so that the next operation logs in again with the home folder as
    // its path.
    m_commander->client()->close();
    VFSSettings moved = settings();
    moved.setPath(home);
    connect(moved);
    return list(home);
}

bool VFSFTP::resourceExists(const QString &path)
{
    clearError();
    // Cleared first, so that an answer from an earlier probe can't be returned. A false result
    // means either missing or failed; the error record tells which.
    m_found = false;
    if (run(FtpCommanderItem(FtpCommanderItem::Probe, path)))
        return m_found;
    setError(isAborted() ? ErrorAborted : ErrorFailed,
             tr("An error occur while checking resource exists: %1.\n%2").arg(path, m_runError),
             m_runError);
    return false;
}

bool VFSFTP::putData(const QByteArray &data, const QString &target, bool createFolders)
{
    Q_UNUSED(createFolders)
    FtpCommanderItem item(FtpCommanderItem::Upload, target);
    item.data = data;
    return put(item, tr("An error occur while putting data to %1.\n%2"));
}

bool VFSFTP::putFile(const QString &localFile, const QString &target, bool createFolders)
{
    Q_UNUSED(createFolders)
    FtpCommanderItem item(FtpCommanderItem::Upload, target);
    item.localFile = localFile;
    return put(item, tr("An error occur while putting file %1.\n%2"));
}

// Here message is a template: %1 takes the bare file name, %2 the queue's error text. Both go into
// one arg() call, so a "%2" inside a file name is not replaced.
bool VFSFTP::put(const FtpCommanderItem &item, const QString &message)
{
    clearError();
    const bool succeeded = run(item) && !connectionFailed();
    if (!succeeded)
        setError(ErrorFailed, message.arg(fileNameOf(item.path), m_runError), m_runError);
    return succeeded;
}

QByteArray VFSFTP::getData(const QString &source)
{
    clearError();
    if (run(FtpCommanderItem(FtpCommanderItem::Download, source)))
        return m_received;
    setError(isAborted() ? ErrorAborted : ErrorFailed,
             tr("An error occur while getting data file %1.\n").arg(source) + m_runError,
             QString());
    return QByteArray();
}

bool VFSFTP::removeResource(const QString &path)
{
    clearError();
    if (path.isEmpty()) {
        setError(ErrorFailed, tr("Resource is empty"), QString());
        return false;
    }
    // The trailing slash alone decides between folder and file. Neither branch returns a result;
    // both leave it in m_lastRunOk, which is tested below.
    if (path.endsWith(QLatin1Char('/')))
        removeDirectory(path);
    else
        run(FtpCommanderItem(FtpCommanderItem::RemoveFile, path));
    if (m_lastRunOk && !isAborted())
        return true;
    setError(ErrorFailed,
             tr("An error occur while removing resource %1.\n%2").arg(path, m_runError), QString());
    return false;
}

bool VFSFTP::renameFile(const QString &path, const QString &newName)
{
    clearError();
    FtpCommanderItem item(FtpCommanderItem::Rename, path);
    item.newName = newName;
    run(item);
    if (m_lastRunOk && !isAborted())
        return true;
    setError(ErrorFailed, tr("An error occur while renaming %1.\n%2").arg(path, m_runError),
             QString());
    return false;
}

// Works depth first, as the folder itself is removed after its entries. It stops at the first
// failure, leaving m_lastRunOk false for the caller; entries removed by then stay removed.
void VFSFTP::removeDirectory(const QString &folder)
{
    // This local list is needed because listing a subfolder replaces m_lastList. Its names are
    // full paths, with folders ending in a slash, so "/a/b/" can be passed straight down as the
    // next prefix.
    const VirtualFileList entries = list(folder);
    if (!m_lastRunOk || isAborted())
        return;
    for (const VirtualFile &entry : entries) {
        // A link is removed itself, never walked into: what it points to is not this folder's.
        if (entry.isFile() || entry.isSymLink())
            removeResource(entry.name());
        else
            removeDirectory(entry.name());
        if (!m_lastRunOk || isAborted())
            return;
    }
    clearError();
    run(FtpCommanderItem(FtpCommanderItem::RemoveFolder, folder));
}

bool VFSFTP::createDirectory(const QString &path)
{
    Q_UNUSED(path)
    clearError();
    setError(ErrorFailed, QStringLiteral("VFSFTP: createDirectory not yet implemented"),
             m_commander ? m_commander->errorMessage() : QString());
    return false;
}

void VFSFTP::internal_finished(bool success)
{
    m_runEnded = true;
    m_runSucceeded = success;
}

void VFSFTP::internal_ftp_command_progress(const FtpCommanderItem *item)
{
    if (item->state != FtpCommanderItem::Done)
        return;
    switch (item->kind) {
    case FtpCommanderItem::ListFolder: {
        m_lastList.clear();
        const QDateTime now = QDateTime::currentDateTime();
        for (const UrlInfo &entry : item->entries) {
            if (entry.name() == QLatin1String(".") || entry.name() == QLatin1String(".."))
                continue;
            // The added slash lets removeResource() and further listings recognise a folder.
            QString name = m_listPrefix + entry.name();
            if (entry.isDir())
                name += QLatin1Char('/');
            m_lastList.append(VirtualFile(name, entry.permissions(), entry.owner(), entry.group(),
                                          entry.size(), entry.lastModified(), now, entry.isDir(),
                                          entry.isFile(), entry.isSymLink(), entry.isWritable(),
                                          entry.isReadable(), entry.isExecutable()));
        }
        break;
    }
    case FtpCommanderItem::Download:
        m_received = item->received;
        break;
    case FtpCommanderItem::Probe:
        m_found = item->found;
        break;
    default:
        break;
    }
}

FtpCommander *VFSFTP::commander()
{
    // Qt sockets must be used from the thread they live in, so a queue made by another thread is
    // given up and replaced.
    if (m_commander && m_commander->thread() != QThread::currentThread())
        releaseCommander();
    if (!m_commander) {
        // Without parent: the queue and its sockets belong to the thread that runs operations.
        m_commander = new FtpCommander;
        // Direct connections run the slots in the thread that emits, within the waiting loop of
        // run(). A queued call would depend on the event loop of this object's own thread, which
        // may be a different one.
        QObject::connect(m_commander, &FtpCommander::finished, this, &VFSFTP::internal_finished,
                         Qt::DirectConnection);
        QObject::connect(m_commander, &FtpCommander::ftp_command_progress, this,
                         &VFSFTP::internal_ftp_command_progress, Qt::DirectConnection);
        QObject::connect(m_commander, &FtpCommander::progressUpload, this,
                         &VirtualFileSystem::progressUpload, Qt::DirectConnection);
        configure();
    }
    return m_commander;
}

void VFSFTP::configure()
{
    if (!m_commander)
        return;
    const VFSSettings stored = settings();
    // Port 0 means unset: the protocol's default is used.
    const quint16 port = stored.port() ? stored.port() : quint16(defaultPort(stored.protocol()));
    m_commander->setServer(stored.host(), port,
                           stored.passive() ? FtpClient::Passive : FtpClient::Active,
                           stored.path());
    m_commander->setCredentials(stored.login(), stored.password());
}

void VFSFTP::releaseCommander()
{
    FtpCommander *commander = m_commander;
    // Cleared before deletion, so a run() still waiting sees no queue and leaves its loop.
    m_commander = nullptr;
    if (!commander)
        return;
    // Keeps a late signal of the old queue from ending a run of its successor.
    QObject::disconnect(commander, nullptr, this, nullptr);
    if (commander->thread() == QThread::currentThread())
        delete commander;
    else
        commander->deleteLater();
}

bool VFSFTP::run(const FtpCommanderItem &item)
{
    clearError();
    // Reset before start(), since the end may be signalled before that call returns.
    m_runEnded = false;
    m_runSucceeded = false;
    m_lastRunOk = false;
    if (isAborted()) {
        // Nothing is queued: an operation reported as failed must not reach the server later.
        m_runError = QCoreApplication::translate("FtpCommander", "Operation aborted by user");
        return false;
    }
    if (!isSafeRemotePath(item.path)) {
        m_runError = tr("The path holds a line break or NUL character");
        return false;
    }
    FtpCommander *queue = commander();
    // Waiting processes events, and one of them may call another operation on this backend; it is
    // refused rather than mixed into the current run.
    if (queue->isRunning()) {
        m_runError = tr("Another operation is running");
        return false;
    }
    queue->addCommand(item);
    queue->start();
    // The queue can vanish while events are processed, hence the check of the guarded pointer on
    // each pass.
    while (!m_runEnded && m_commander) {
        if (isAborted()) {
            m_commander->abort();
            break;
        }
        waitWithEvents(125);
    }
    m_runError = m_commander ? m_commander->errorMessage() : QString();
    // An abort that arrives after a successful end still counts as failure.
    m_lastRunOk = m_runEnded && m_runSucceeded && !isAborted();
    return m_lastRunOk;
}
