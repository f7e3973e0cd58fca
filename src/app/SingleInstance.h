#pragma once

#include <QLockFile>
#include <QObject>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLocalSocket;

// Keeps one running instance per user: the first process holds a lock file in the user's
// runtime folder and listens on a local socket beside it; a later start hands its message to
// that process and ends. A message is a 32-bit length followed by a UTF-8 JSON array of texts;
// the receiver answers one byte once it has queued the request, and carries a request out only
// when that answer reached a sender still connected.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // NoLock: no lock file can be made (a read-only or missing runtime folder), so no other
    // instance can be told apart; the program runs on its own without receiving later starts.
    enum SendResult { NoInstance, Delivered, NoAnswer, NoLock };

    static constexpr qint64 maximumMessageSize = 64 * 1024;

    // id: "/application." + name + "v4"; runtimeFolder: empty for the user's runtime folder.
    explicit SingleInstance(const QString &id, const QString &runtimeFolder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock when no live process holds it (NoInstance: this is the running instance);
    // otherwise sends the message to the holder, waiting at most timeout ms in all.
    // NoLock when the lock file cannot be made at all.
    SendResult sendMessage(const QStringList &message, int timeout);
    // Listens for later starts; only once the lock is held. Leftovers of a crashed instance
    // are removed first.
    bool listen();

    QString lockFilePath() const { return m_base + QStringLiteral(".lock"); }
    QString socketPath() const { return m_base + QStringLiteral(".socket"); }
    // Why the lock file could not be made, after sendMessage gave NoLock.
    QString lockErrorText() const;

signals:
    void messageReceived(const QStringList &message);

private:
    void onNewConnection();
    void readRequest(QLocalSocket *socket);

    QString m_base;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
};
