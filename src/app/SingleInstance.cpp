/*
 * Lets one running instance per id receive the arguments of later starts. A start first calls
 * sendMessage(), which either takes the lock file, making this process the instance, or passes the
 * message to the lock's holder over a local socket. listen() works only with the lock held, so it
 * must follow a sendMessage() that returned NoInstance. A request is a four-byte big-endian length
 * and a compact JSON array of strings; the answer is one byte, after which messageReceived() is
 * emitted from the event loop.
 */
#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace {

constexpr int headerSize = 4;
constexpr int clientTimeout = 5000;
const char answerByte = '\x01';

// Turns the id into a single file name, so that the lock and the socket lie directly in the
// runtime folder: "/org/app" gives "org_app".
QString baseName(const QString &id)
{
    QString name = id;
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

} // namespace

SingleInstance::SingleInstance(const QString &id, const QString &runtimeFolder, QObject *parent)
    : QObject(parent)
    , m_base((runtimeFolder.isEmpty()
                  ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                  : runtimeFolder)
             + QLatin1Char('/') + baseName(id))
    , m_lock(m_base + QStringLiteral(".lock"))
{
    // The default stale time would hand the lock of a long-running instance to a later start;
    // a lock whose process is gone is still taken over.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // Only the process that listens removes the socket; a start that merely sent a message must
    // leave the running instance's socket alone. The lock is released afterwards, when the members
    // are destroyed.
    if (m_server) {
        m_server->close();
        QLocalServer::removeServer(socketPath());
    }
}

SingleInstance::SendResult SingleInstance::sendMessage(const QStringList &message, int timeout)
{
    // Does not wait for the lock. On success it stays held, as listen() requires.
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return NoInstance;
    // Only a lock that another process holds means another instance: a lock file that cannot
    // be written says nothing about one.
    if (m_lock.error() != QLockFile::LockFailedError)
        return NoLock;

    const QByteArray payload
        = QJsonDocument(QJsonArray::fromStringList(message)).toJson(QJsonDocument::Compact);
    if (payload.size() > maximumMessageSize)
        return NoAnswer;
    // For the message "/a" the payload is ["/a"], 6 bytes, so the header is 00 00 00 06 and the
    // request 10 bytes long.
    QByteArray request(headerSize, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), request.data());
    request += payload;

    // One deadline covers connecting, writing and waiting for the answer together.
    QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The holder of the lock may not listen yet: try again until the time is up.
    for (;;) {
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return NoAnswer;
        QThread::msleep(100);
    }
    socket.write(request);
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(int(deadline.remainingTime())))
            return NoAnswer;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return NoAnswer;
    }
    // Delivered means that the request was read whole and accepted, not that it was already
    // carried out.
    return socket.read(1) == QByteArray(1, answerByte) ? Delivered : NoAnswer;
}

QString SingleInstance::lockErrorText() const
{
    const QFileInfo folder(QFileInfo(lockFilePath()).absolutePath());
    if (!folder.isDir())
        return tr("the folder %1 does not exist").arg(folder.filePath());
    if (!folder.isWritable())
        return tr("the folder %1 cannot be written").arg(folder.filePath());
    return tr("the file %1 cannot be created").arg(lockFilePath());
}

bool SingleInstance::listen()
{
    if (!m_lock.isLocked())
        return false;
    if (m_server)
        return true;
    // A crashed instance can leave its socket file behind, which would make listen() fail. Holding
    // the lock shows that no other instance is using it.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (m_server->listen(socketPath()))
        return true;
    qWarning("The program cannot receive later starts: %s",
             qUtf8Printable(m_server->errorString()));
    // Back to null, so that a later call tries again and the destructor removes nothing.
    delete m_server;
    m_server = nullptr;
    return false;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // A sender that never completes its request is dropped.
        QTimer::singleShot(clientTimeout, socket, [socket] { socket->abort(); });
        // The request may have arrived before readyRead was connected; an incomplete one simply
        // waits for the next signal.
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (socket->property("answered").toBool() || socket->bytesAvailable() < headerSize)
        return;
    // Peeked, not read: until the whole payload is there, the header must stay in the buffer for
    // the next call.
    const QByteArray header = socket->peek(headerSize);
    const quint32 size = qFromBigEndian<quint32>(header.constData());
    if (size > maximumMessageSize) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < headerSize + qint64(size))
        return;
    socket->read(headerSize);
    const QJsonDocument document = QJsonDocument::fromJson(socket->read(size));
    const QJsonArray items = document.array();
    QStringList message;
    for (const QJsonValue &item : items) {
        if (!item.isString()) {
            socket->abort();
            return;
        }
        message.append(item.toString());
    }
    // Text that is not a JSON array yields no items above, so it ends here as well.
    if (!document.isArray() || message.isEmpty()) {
        socket->abort();
        return;
    }
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    socket->setProperty("answered", true);
    // The request is carried out once its answer has left for a sender that still listens.
    connect(socket, &QLocalSocket::bytesWritten, this, [this, socket, message] {
        if (socket->property("delivered").toBool())
            return;
        socket->setProperty("delivered", true);
        socket->disconnectFromServer();
        // Carried out from the event loop: the request may open modal dialogs.
        QTimer::singleShot(0, this, [this, message] { emit messageReceived(message); });
    });
    // Written only after bytesWritten is connected, since flush() may emit that signal at once.
    socket->write(&answerByte, 1);
    socket->flush();
}
