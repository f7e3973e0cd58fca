#pragma once

#include "shop/prestashop/RemoteTaskQueue.h"
#include "shop/prestashop/UnzipEntry.h"
#include "vfs/VFSCurl.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QNetworkRequest>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QVariantMap>

class CustomConnexionSettings;
class PrestaShopNetworkManager;

using MapStringString = QMap<QString, QString>;

// The base of the worker threads that install, update, import and remove the shop on the user's
// web space. A subclass writes its run() as a straight sequence of blocking steps: each posts the
// operation's parameters to a service of the shop interface and judges the JSON reply, runs a
// queue of uploads, removals and folder creations, or carries out the file commands a reply
// prescribes. The base gives the abort flag, the signals the widgets follow, the names of the
// operations and steps, the parameter map with the address of each step, and those tasks.
class PSBaseBlockingThread : public QThread
{
    Q_OBJECT

public:
    // Flags of a whole operation; the decimal value travels to the server as "_Mode".
    enum Mode {
        ModeInstall = 0x0001,
        ModeUninstall = 0x0002,
        ModeUpdateApi = 0x0004,
        ModeDiscover = 0x0008,
        ModeImport = 0x0010,
        // Acts on the existing installation; with ModeInstall alone it clears the database.
        ModeForce = 0x0100,
        // The operation belongs to the importer, whose scripts lie in their own folder.
        ModeImporter = 0x1000
    };

    // The steps of the operations. Those with a service name are carried out by the interface on
    // the server.
    enum State {
        StateIdle = 0,
        StateCheckingInstallation = 1,
        StateUploadingAutotests = 2,
        StateExecutingAutotests = 3,
        StateDownloadingArchive = 4,
        StateUncompressingArchive = 5,
        StateUploadingInstaller = 6,
        StateUncompressStep1 = 7,
        StateUncompressStep2 = 8,
        StateUncompressStep3 = 9,
        StateExecutingInstall = 10,
        StateInstallExtensionsStep1 = 11,
        StateInstallExtensionsStep2 = 12,
        StateInstallExtensionsStep3 = 13,
        StateCleanStep1 = 14,
        StateCleanStep2 = 15,
        StateCleanStep3 = 16,
        StateDiscoverInstall = 17,
        StateImportShop = 18,
        StateUninstall = 19
    };

    // The objects a blocking task works with. It owns nothing but its values.
    struct IOObjects
    {
        IOObjects() = default;
        IOObjects(PSBaseBlockingThread *thread, VFSCurl *vfs, PrestaShopNetworkManager *network)
            : thread(thread)
            , vfs(vfs)
            , network(network)
        {}

        // Emits the tasks' signals; its abort flag stops waits and queues.
        PSBaseBlockingThread *thread = nullptr;
        VFSCurl *vfs = nullptr;
        PrestaShopNetworkManager *network = nullptr;
        // What the next JSON or download task sends; the file commands rewrite it.
        QNetworkRequest request;
        int replyError = 0;
        QString replyErrorString;
        RemoteTaskQueue queue;
        QList<UnzipEntry> unzipItems;
        // Whether an unsuccessful JSON task reports itself through error().
        bool emitErrors = true;
    };

    explicit PSBaseBlockingThread(QObject *parent = nullptr);
    // A subclass aborts and waits for itself first: the base never waits.
    ~PSBaseBlockingThread() override;

    // Any thread; the work stops at its next check and fails.
    void abort();
    bool isAborted() const;
    void resetAbort();

    // Refused (false, nothing changed) while running; otherwise clears the abort request, keeps
    // the parameters for run() and starts; true when the thread runs.
    virtual bool execute(const MapStringString &parameters) = 0;
    // The worker's own objects (created at the start of its run()), everything else default.
    virtual IOObjects ioObjects() const;

    // Empty for a step without service and a value outside the steps.
    static QString serviceName(int state);
    // The translated label of a step shown to the user; empty for the importer's steps.
    static QString stateName(int state);

    // The parameter map of an operation: the values sent to the interface and internal values
    // (keys beginning with "_") that never leave the program. It holds passwords in clear: it is
    // never written to a file, a log or a signal.
    static MapStringString buildParameters(const CustomConnexionSettings &settings, int mode);
    static MapStringString defaultParameters();
    // A fresh job token: a random version-4 UUID in braces.
    static QString newToken();
    // What a step sends: "service" set, the internal keys and the file-transfer account removed.
    static MapStringString serviceParameters(const MapStringString &parameters, int state);
    // Keys and values percent-encoded in UTF-8, "+" included.
    static QMap<QByteArray, QByteArray> encodedServiceParameters(const MapStringString &parameters,
                                                                 int state);
    // The address of a step with its parameters as query; empty for steps that send nothing.
    static QUrl serviceUrl(const MapStringString &parameters, int state);
    // A path relative to the web-space root as the interface, one level below, resolves it.
    static QString scriptRelativePath(const QString &path);
    // The connection of the file-system backend from the map, the accepted server identities
    // included.
    static VFSSettings vfsSettings(const MapStringString &parameters);

    // One step posted to the interface: the reply as a map with at least "success" and
    // "message" (safe rich text), and "content" (the raw body).
    static QVariantMap synchroneJsonTask(IOObjects &io);
    // The body of a GET into the local file, which is replaced only by a complete download.
    static bool synchroneDownloadTask(IOObjects &io, const QString &filePath);
    // Runs the queue over the backend, three attempts a task, with resuming.
    static bool synchroneVFSTask(IOObjects &io);

    // One file command through the interface and, when that fails, through the backend.
    static bool remoteChmod(IOObjects &io, const QString &path, int permissions,
                            VFSCurl::IOMode mode);
    static bool remoteMkdir(IOObjects &io, const QString &path, int permissions);
    static bool remoteMv(IOObjects &io, const QString &source, const QString &target);
    static bool remoteRm(IOObjects &io, const QString &path, VFSCurl::IOMode mode);
    static bool unzipLocalArchives(IOObjects &io);

    // The path maps of a step's reply, in ascending key order, stopping at the first failure.
    bool removeFiles(const QVariantMap &paths, const QUrl &stepUrl);
    bool moveFiles(const QVariantMap &paths, const QUrl &stepUrl);
    bool chmodFiles(const QVariantMap &paths, const QUrl &stepUrl);

    // Without data for that long, a JSON request and a download fail; tests shorten them.
    static void setTimeLimits(int jsonMilliseconds, int downloadMilliseconds);

signals:
    void started();
    void message(const QString &message);
    void error(const QString &error);
    void tasksStarted();
    void tasksProgress(int current, int total);
    void taskProgress(const QString &uri, qint64 transferred, qint64 contentlength);
    void tasksFinished();
    // Connected with Qt::BlockingQueuedConnection: the receiver writes true to skip the uploads
    // already done.
    void requestUserForResume(bool *resume);
    void finished(bool success);

private:
    mutable QMutex m_mutex;
    bool m_aborted = false;
};
