/*
 * Public request methods turn a call into a Command and append it to one queue, which run() works
 * off in the worker thread in order of arrival: connect first, then one execute() per command,
 * then disconnect. Results leave as signals, not as return values. The mutex guards the queue, the
 * stop flag and the getters' look at the backend; execute() runs without it, so that abort() can
 * reach the backend while a command is in progress. Commands queued before the thread starts wait
 * for the connection.
 */
#include "vfs/AsyncVFS.h"

#include "vfs/VirtualFileSystem.h"

#include <QMutexLocker>

AsyncVFS::AsyncVFS(const VFSSettings &settings, int kind, QObject *parent)
    : QThread(parent)
    , m_requestedSettings(settings)
{
    qRegisterMetaType<VFSInformations>("VFSInformations");
    qRegisterMetaType<VirtualFileList>("VirtualFileList");
    qRegisterMetaType<VirtualFile>("VirtualFile");
    m_backend = VirtualFileSystem::create(kind, this);
    if (!m_backend)
        qWarning("Warning: using null wrapper in AsyncVFS (%i - %i).", kind, settings.protocol());
    QObject::connect(this, &QThread::finished, this, &AsyncVFS::finishQuery);
    if (m_backend)
        QObject::connect(m_backend, &VirtualFileSystem::progressUpload, this,
                         &AsyncVFS::progressUpload);
}

AsyncVFS::~AsyncVFS()
{
    stop();
    wait();
}

void AsyncVFS::enqueue(const Command &command)
{
    QMutexLocker locker(&m_mutex);
    m_commands.append(command);
}

void AsyncVFS::getInformations()
{
    enqueue({QStringLiteral("getInformations"), {}, false, {}});
}

void AsyncVFS::list(const QString &path)
{
    enqueue({QStringLiteral("list"), {path}, false, {}});
}

void AsyncVFS::listRemote(const QString &path)
{
    enqueue({QStringLiteral("listRemote"), {path}, false, {}});
}

void AsyncVFS::resourceExists(const QString &path)
{
    enqueue({QStringLiteral("resourceExists"), {path}, false, {}});
}

void AsyncVFS::putData(const QByteArray &data, const QString &target, bool force)
{
    enqueue({QStringLiteral("putData"), {target}, force, data});
}

void AsyncVFS::putFile(const QString &source, const QString &target, bool force)
{
    enqueue({QStringLiteral("putFile"), {source, target}, force, {}});
}

void AsyncVFS::getData(const QString &source)
{
    enqueue({QStringLiteral("getData"), {source}, false, {}});
}

void AsyncVFS::removeResource(const QString &path)
{
    enqueue({QStringLiteral("removeResource"), {path}, false, {}});
}

void AsyncVFS::abort()
{
    QMutexLocker locker(&m_mutex);
    // Queue and flag change under one lock, so the worker, which tests both under it, finds the
    // queue empty and the stop set together and does not begin its 250 ms sleep.
    m_commands.clear();
    m_stopped = true;
    if (m_backend)
        m_backend->abort();
}

void AsyncVFS::stop()
{
    // abort() takes the mutex itself and QMutex is not recursive, so it has to return before the
    // lock below is taken.
    abort();
    QMutexLocker locker(&m_mutex);
    if (m_backend)
        m_backend->disconnect();
}

QString AsyncVFS::displayName() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend ? m_backend->displayName() : QString();
}

QString AsyncVFS::description() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend ? m_backend->description() : QString();
}

VFSSettings AsyncVFS::settings() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend ? m_backend->settings() : m_requestedSettings;
}

bool AsyncVFS::isAborting() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend && m_backend->isAborting();
}

bool AsyncVFS::isConnected() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend && m_backend->isConnected();
}

bool AsyncVFS::isAborted() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend && m_backend->isAborted();
}

QString AsyncVFS::errorMessage() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend ? m_backend->errorMessage() : QString();
}

QString AsyncVFS::errorDetail() const
{
    QMutexLocker locker(&m_mutex);
    return m_backend ? m_backend->errorDetail() : QString();
}

int AsyncVFS::errorCode() const
{
    QMutexLocker locker(&m_mutex);
    // Without a backend this still reports an error code, while errorMessage() stays empty.
    return m_backend ? m_backend->errorCode() : VirtualFileSystem::ErrorInvalidAccount;
}

VFSSettings AsyncVFS::requestedSettings() const
{
    QMutexLocker locker(&m_mutex);
    return m_requestedSettings;
}

bool AsyncVFS::isStopped() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopped;
}

void AsyncVFS::finishQuery()
{}

void AsyncVFS::run()
{
    if (!m_backend) {
        emit commandFinished(QStringLiteral("invalid"), false);
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        // Cleared for each run, so that a thread ended by abort() can be started again.
        m_stopped = false;
    }
    // Signals are emitted outside the lock: a directly connected slot that calls a getter such as
    // isConnected() would otherwise wait for the mutex its own thread holds.
    emit commandBegin(QStringLiteral("connect"));
    bool connected = false;
    {
        QMutexLocker locker(&m_mutex);
        connected = m_backend->connect(m_requestedSettings);
    }
    emit commandFinished(QStringLiteral("connect"), connected);

    // After a failed connection the loop is skipped: no queued command runs, and the only end
    // signal is that of "connect".
    bool stopped = !connected;
    while (!stopped && m_backend->isConnected()) {
        Command command;
        bool found = false;
        {
            QMutexLocker locker(&m_mutex);
            if (!m_commands.isEmpty()) {
                command = m_commands.takeFirst();
                found = true;
            }
        }
        if (found)
            execute(command);
        bool idle = false;
        {
            QMutexLocker locker(&m_mutex);
            // Looked at again after the command, as requests may have come in while it ran. Only
            // an empty queue brings the sleep, so five waiting commands run without pauses, and
            // one queued during a sleep starts about 250 ms later at most.
            idle = m_commands.isEmpty() && !m_stopped;
        }
        if (idle)
            msleep(250);
        QMutexLocker locker(&m_mutex);
        stopped = m_stopped;
    }
    {
        QMutexLocker locker(&m_mutex);
        // Set here too, because the loop also ends when the connection is lost; isStopped() then
        // answers true without an abort().
        m_stopped = true;
    }
    // Objects a backend made in this thread are released in this thread.
    m_backend->disconnect();
}

void AsyncVFS::execute(const Command &command)
{
    const QString &name = command.name;
    // value() gives an empty string where an argument is absent, as for getInformations, whose
    // list is empty.
    const QString first = command.arguments.value(0);
    emit commandBegin(name);
    if (name == QLatin1String("getInformations")) {
        const VFSInformations infos = m_backend->getInformations();
        if (infos.valid())
            emit infosReceived(infos);
    } else if (name == QLatin1String("list") || name == QLatin1String("listRemote")) {
        const VirtualFileList files
            = name == QLatin1String("list") ? m_backend->list(first) : m_backend->listRemote(first);
        // An empty folder is a valid answer, so the error text and not the list decides whether a
        // result is sent.
        if (m_backend->errorMessage().isEmpty())
            emit listReceived(files);
    } else if (name == QLatin1String("resourceExists")) {
        const bool exists = m_backend->resourceExists(first);
        if (m_backend->errorMessage().isEmpty())
            emit resourceExists(first, exists);
    } else if (name == QLatin1String("putData")) {
        if (m_backend->putData(command.data, first, command.force))
            emit fileUploaded(QStringLiteral("Memory Data"), first);
    } else if (name == QLatin1String("putFile")) {
        const QString target = command.arguments.value(1);
        if (m_backend->putFile(first, target, command.force))
            emit fileUploaded(first, target);
    } else if (name == QLatin1String("getData")) {
        const QByteArray data = m_backend->getData(first);
        if (m_backend->errorMessage().isEmpty())
            emit dataReceived(first, data);
    } else if (name == QLatin1String("removeResource")) {
        if (m_backend->removeResource(first))
            emit resourceRemoved(first);
    }
    // Sent after any result signal of the command, and judged from the backend's error text alone,
    // not from whether a result was sent.
    emit commandFinished(name, m_backend->errorMessage().isEmpty());
}
