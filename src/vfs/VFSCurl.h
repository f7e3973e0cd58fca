#pragma once

#include "vfs/CurlTransfer.h"
#include "vfs/VirtualFileSystem.h"

#include <QHash>
#include <QMutex>

#include <atomic>

typedef void CURL;
typedef void CURLM;

// The backend of kind 3: a remote web space over FTP, FTP with explicit or implicit TLS, or
// SFTP, through libcurl (an easy handle driven by a multi handle of its own, which keeps the
// connection between transfers). Every operation is one blocking transfer (or a short
// run of them) on the calling thread; FTP commands that move no data travel as commands sent
// after a transfer without body.
//
// The server's identity is verified before any credential is sent: a TLS certificate against
// the system's authorities or the pinned public key of the settings, an SSH host key against
// the pinned fingerprint. An unknown identity fails with ErrorPeerNotVerified and the
// presented fingerprint as the error detail, which the user may accept and store as the pin.
class VFSCurl : public VirtualFileSystem
{
    Q_OBJECT

public:
    // What chmod acts on; the numbers are shared with the server-side tools script.
    enum IOMode {
        IOModeInvalid = -1,
        IOModeNone = 0,
        IOModeFiles = 0x1,
        IOModeFolders = 0x2,
        IOModeFilesAndFolders = 0x3,
        IOModeRecursive = 0x1000,
        IOModeRecursiveFiles = 0x1001,
        IOModeRecursiveFolders = 0x1002,
        IOModeRecursiveFilesAndFolders = 0x1003
    };

    explicit VFSCurl(QObject *parent = nullptr);
    ~VFSCurl() override;

    bool connectionFailed() const override;
    bool connect(const VFSSettings &settings) override;
    void disconnect() override;
    bool isConnected() const override;
    bool connect() override;
    VFSInformations getInformations() override;
    VirtualFileList list(const QString &path) override;
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    // force: missing parent folders are created first.
    bool putData(const QByteArray &data, const QString &target, bool force) override;
    bool putFile(const QString &source, const QString &target, bool force) override;
    QByteArray getData(const QString &source) override;
    bool removeResource(const QString &path) override;
    bool renameFile(const QString &path, const QString &newName) override;
    // The rename follows the upload on the same exchange, with no transfer of its own.
    bool putAndRename(const QByteArray &data, const QString &source, const QString &temporary,
                      const QString &newName, bool *renamed) override;
    void abort() override;
    virtual bool createDirectory(const QString &path);
    // Replaces localFile only once the whole remote file has arrived.
    virtual bool getFile(const QString &source, const QString &localFile);

    bool mkdir(const QString &path, int permissions);
    bool mv(const QString &source, const QString &target);
    bool chmod(const QString &path, int permissions, int mode);
    bool rm(const QString &path, int mode);

    void setNewDirectoryPermissions(int permissions) { m_newDirectoryPermissions = permissions; }
    int newDirectoryPermissions() const { return m_newDirectoryPermissions; }
    void setNewFilePermissions(int permissions) { m_newFilePermissions = permissions; }
    int newFilePermissions() const { return m_newFilePermissions; }
    void setAbsolutePaths(bool absolute) { m_absolutePaths = absolute; }
    bool absolutePaths() const { return m_absolutePaths; }
    CURL *curlHandle() const { return m_handle; }

    QUrl buildUrl(const QString &path) const;
    QString remotePath(const QString &path) const;
    QString commandPath(const QString &path) const;
    int perform(CurlTransfer &transfer);
    void reportCurlError(int code, const QString &message, const CurlTransfer *transfer);
    int cachedExistence(const QString &path) const;
    void setCachedExistence(const QString &path, int value);

    static void globalInit();
    static void globalCleanup();
    // The time limits of every connection: the server's reply to a command, the connection
    // itself, and a transfer that moves less than one byte a second for that long.
    static void setTimeLimits(int responseSeconds, int connectSeconds, int stallSeconds);

private:
    friend struct VFSCurlCallbacks;

    // False with an error record when the backend cannot run an operation now: aborted
    // (code 0) or not connected (code 1).
    bool checkConnected();
    void releaseHandle();
    // False with an error record when path holds a line break or NUL, which would end a
    // command early and start another.
    bool checkPathSafe(const QString &path);
    bool internal_mkdir(const QString &path);
    bool internal_chmod(const QString &path, int permissions);
    // Runs a transfer without body on the address of an empty path, with commands sent after it.
    int runCommands(const QStringList &commands, CurlTransfer &transfer);
    // The path of a command: the command form for FTP, the quoted remote form for SFTP.
    QString quotedCommandPath(const QString &path) const;
    bool isSftp() const;
    // source is null for an upload from memory. With renamed, the uploaded file then takes the
    // name newName in its folder, and renamed tells whether it did.
    bool upload(QIODevice *device, const QString &source, const QString &target, bool force,
                const QString &newName = QString(), bool *renamed = nullptr);
    QString cacheKey(const QString &path) const;
    void setPresentedFingerprint(const QString &fingerprint);

    // Runs the transfers of the handle (see perform()); it keeps the connection between them.
    int runTransfer();

    CURL *m_handle = nullptr;
    CURLM *m_multi = nullptr;
    int m_newDirectoryPermissions = -1;
    int m_newFilePermissions = -1;
    bool m_absolutePaths = false;
    // The FTP account starts in the server's root: the addresses given to libcurl are then
    // absolute, so that a change of folder takes one CWD rather than a CWD back to where the
    // account started and one to the folder. Learnt from the first transfer of a connection;
    // the paths the backend reports keep their form.
    bool m_startsAtRoot = false;
    bool m_startKnown = false;
    QHash<QString, int> m_existenceCache;
    // The identity the server presented in the last handshake, as a pin the user can accept.
    mutable QMutex m_fingerprintMutex;
    QString m_presentedFingerprint;
};
