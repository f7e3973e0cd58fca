#pragma once

#include "vfs/VirtualFileSystem.h"

#include <QPointer>

class FtpCommander;
class FtpCommanderItem;

// The backend of kind 2: plain FTP through FtpCommander. Every operation queues one command and
// waits, processing the calling thread's events, until the run ends or the backend is aborted;
// abort() only sets the flag, which the waiting operation turns into the queue's abort. Nothing
// is sent before the first operation, which connects and logs in. Uploads create the folders they
// need; folders are removed with their content.
//
// The queue and its client live in the thread of the first operation (a worker thread, often):
// disconnect() releases them there, and an operation from another thread makes new ones. Plain
// FTP carries the password in clear on the wire; it never appears in an error text or signal.
class VFSFTP : public VirtualFileSystem
{
    Q_OBJECT

public:
    explicit VFSFTP(QObject *parent = nullptr);
    ~VFSFTP() override;

    bool connectionFailed() const override;
    bool connect(const VFSSettings &settings) override;
    void disconnect() override;
    bool connect() override;
    VFSInformations getInformations() override;
    VirtualFileList list(const QString &path) override;
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    bool putData(const QByteArray &data, const QString &target, bool createFolders) override;
    bool putFile(const QString &localFile, const QString &target, bool createFolders) override;
    QByteArray getData(const QString &source) override;
    bool removeResource(const QString &path) override;
    bool renameFile(const QString &path, const QString &newName) override;
    // Not offered: uploads create the folders they need. Always fails.
    bool createDirectory(const QString &path);

protected slots:
    void internal_finished(bool success);
    void internal_ftp_command_progress(const FtpCommanderItem *item);

private:
    FtpCommander *commander();
    void configure();
    void releaseCommander();
    // Queues the item and waits for its run: true when it succeeded and nothing aborted it. The
    // queue's error text is left in m_runError.
    bool run(const FtpCommanderItem &item);
    bool put(const FtpCommanderItem &item, const QString &message);
    void removeDirectory(const QString &folder);

    QPointer<FtpCommander> m_commander;
    VirtualFileList m_lastList;
    QString m_listPrefix;
    QByteArray m_received;
    bool m_runEnded = false;
    bool m_runSucceeded = false;
    bool m_found = false;
    bool m_lastRunOk = false;
    QString m_runError;
};
