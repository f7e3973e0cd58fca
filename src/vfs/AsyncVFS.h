#pragma once

#include "vfs/VFSInformations.h"
#include "vfs/VFSSettings.h"
#include "vfs/VirtualFile.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>

class VirtualFileSystem;

// Runs the requests of a dialog against one backend on a thread of its own, one at a time, and
// reports each start, result and end by signals (queued to the receivers' threads). Requests
// may be queued from any thread while the worker runs; each keeps its own arguments and bytes.
class AsyncVFS : public QThread
{
    Q_OBJECT

public:
    AsyncVFS(const VFSSettings &settings, int kind, QObject *parent = nullptr);
    ~AsyncVFS() override;

    void getInformations();
    void list(const QString &path);
    void listRemote(const QString &path);
    void resourceExists(const QString &path);
    void putData(const QByteArray &data, const QString &target, bool force);
    void putFile(const QString &source, const QString &target, bool force);
    void getData(const QString &source);
    void removeResource(const QString &path);

    // Empties the queue, ends the worker after its current command and aborts that command.
    void abort();
    // abort(), then disconnects the backend.
    void stop();

    QString displayName() const;
    QString description() const;
    VFSSettings settings() const;
    bool isAborting() const;
    bool isConnected() const;
    bool isAborted() const;
    QString errorMessage() const;
    // The detail of the last error: for an unverified server, the identity it presented.
    QString errorDetail() const;
    int errorCode() const;
    VFSSettings requestedSettings() const;
    bool isStopped() const;

public slots:
    void finishQuery();

signals:
    void commandBegin(const QString &cmd);
    void commandFinished(const QString &cmd, bool success);
    void infosReceived(const VFSInformations &infos);
    void listReceived(const VirtualFileList &file_list);
    void directoryCreated(const QString &directory);
    void resourceExists(const QString &resource, bool exists);
    void fileUploaded(const QString &source, const QString &target);
    void dataReceived(const QString &source, const QByteArray &data);
    void resourceRemoved(const QString &resource);
    void progressUpload(const QString &uri, qint64 transferred, qint64 contentlength);

protected:
    void run() override;

private:
    // One queued request: the command name reported by the signals, its text arguments, the
    // flag of the uploads and the bytes of putData.
    struct Command
    {
        QString name;
        QStringList arguments;
        bool force = false;
        QByteArray data;
    };

    void enqueue(const Command &command);
    void execute(const Command &command);

    mutable QMutex m_mutex;
    VirtualFileSystem *m_backend = nullptr;
    QList<Command> m_commands;
    VFSSettings m_requestedSettings;
    bool m_stopped = false;
};
