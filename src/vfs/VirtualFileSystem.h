#pragma once

#include "vfs/VFSInformations.h"
#include "vfs/VFSSettings.h"
#include "vfs/VirtualFile.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>

#include <atomic>

// The one interface through which the program lists, reads, writes and removes files of a
// local folder or a remote web space. Every operation is synchronous and never throws: it
// reports failure through its result and leaves the reason in the error record (code, message,
// detail); an empty errorMessage() after an operation means it succeeded.
//
// A backend is driven from one thread at a time; abort() may come from another thread while an
// operation runs, and the flag and error accessors may be read from another thread meanwhile.
class VirtualFileSystem : public QObject
{
    Q_OBJECT

public:
    // Error codes of the error record.
    enum ErrorCode {
        NoError = -1,
        ErrorAborted = 0,
        ErrorFailed = 1,
        ErrorInvalidAccount = 2,
        ErrorBadCredentials = 3,
        // The server presented an identity that is neither trusted nor pinned; the detail
        // holds its fingerprint.
        ErrorPeerNotVerified = 4,
        // The server was not reached: its name is unknown, or nothing answers at its port.
        ErrorUnreachable = 5
    };

    explicit VirtualFileSystem(QObject *parent = nullptr);
    ~VirtualFileSystem() override;

    virtual bool connectionFailed() const;
    virtual int type() const;
    virtual QString displayName() const;
    virtual QString description() const;
    virtual VFSSettings settings() const;
    virtual bool isAborting() const;
    virtual bool connect(const VFSSettings &settings) = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() const;
    virtual bool isAborted() const;
    virtual bool connect() = 0;
    virtual QString errorMessage() const;
    virtual QString errorDetail() const;
    virtual QString serverReplies() const;
    virtual int errorCode() const;
    virtual VFSInformations getInformations();
    virtual VirtualFileList list(const QString &path) = 0;
    virtual VirtualFileList listRemote(const QString &path) = 0;
    virtual bool resourceExists(const QString &path) = 0;
    virtual bool putData(const QByteArray &data, const QString &target, bool force) = 0;
    virtual bool putFile(const QString &source, const QString &target, bool force) = 0;
    virtual QByteArray getData(const QString &source) = 0;
    virtual bool removeResource(const QString &path) = 0;
    // Gives the file at path the name newName in the same folder, replacing a file of that name
    // where the server allows it. A backend that cannot rename fails with ErrorFailed.
    virtual bool renameFile(const QString &path, const QString &newName);
    // Puts data when it is not empty, else the local file source, to temporary (its folder
    // created first), then gives it newName in the same folder as renameFile() does. False when
    // the upload failed; renamed tells whether the rename was made too, the error record saying
    // why it was not. A backend that can do both in one exchange with the server does.
    virtual bool putAndRename(const QByteArray &data, const QString &source,
                              const QString &temporary, const QString &newName, bool *renamed);
    virtual void abort();
    virtual void reset();
    // Stores the error; an empty message takes the code's default text (none for -1 and for
    // codes outside 0..4).
    virtual void setError(int code, const QString &message, const QString &detail);
    virtual void clearError();

    // A new backend of kind 0 (local folder), 2 (plain FTP) or 3 (libcurl), or null for a kind that
    // has none.
    static VirtualFileSystem *create(int kind, QObject *parent);
    // Waits that long while processing the calling thread's events; never returns earlier.
    static void waitWithEvents(int milliseconds);
    // Blocks the calling thread without processing events.
    static void sleep(int milliseconds);
    static void wait(int milliseconds, bool blocking);
    // The form in which dialogs show a backend path: "//./www" and "/./www" become "/www".
    static QString normalizePath(const QString &path);
    // 990 for FTP with implicit TLS, 22 for SFTP, 21 for every other protocol.
    static int defaultPort(int protocol);

signals:
    void progressUpload(const QString &uri, qint64 transferred, qint64 contentlength);

protected:
    void setType(int type) { m_type = type; }
    void storeSettings(const VFSSettings &settings);
    void setConnected(bool connected) { m_connected = connected; }
    void markAvailable();
    // Adds a server's error reply to the collected ones.
    void appendServerReply(const QString &reply);

private:
    int m_type = -1;
    VFSSettings m_settings;
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_aborting{false};
    std::atomic<bool> m_aborted{false};
    VFSInformations m_informations;
    // Guards the settings, the account information and the error record, which other threads
    // may read while an operation runs.
    mutable QMutex m_stateMutex;
    QString m_errorMessage;
    QString m_errorDetail;
    QString m_serverReplies;
    int m_errorCode = NoError;
};
