#pragma once

#include "shop/prestashop/InstallJournal.h"
#include "shop/prestashop/PSBaseBlockingThread.h"

#include <QList>
#include <QMutex>
#include <QNetworkCookie>
#include <QVariantMap>
#include <QWaitCondition>

// Installs a shop with the program's interface on the user's web space, updates that interface
// or removes a shop, on its own thread. Every job uploads the installer scripts, runs the
// server's autotests and then the steps of its mode; files go up through the file-system
// backend, the steps are posted to the uploaded scripts. An installation hands the shop's web
// installer page to the GUI and waits for its verdict.
class PSInstaller : public PSBaseBlockingThread
{
    Q_OBJECT

public:
    explicit PSInstaller(QObject *parent = nullptr);
    // Answers a pending web installer wait with false, aborts and waits for the job's end.
    ~PSInstaller() override;

    bool execute(const MapStringString &parameters) override;
    IOObjects ioObjects() const override;

    // The job's parameters with what the autotests wrote; read after the end.
    MapStringString settings() const;
    // GUI thread: the verdict on the web installer page.
    void setWebInstallerResult(bool ok);

    // The token file that authorises the job's requests.
    static QByteArray tokenFileContent(const QString &token);
    // The file that tells the scripts where the server downloads the shop archive from and its
    // digest.
    static QByteArray archiveFileContent(const QString &url, const QString &sha256);

    // The upload lists of a job's parameters: the scripts, then what the job's mode needs.
    static RemoteTaskQueue autotestsQueue(const MapStringString &settings);
    static RemoteTaskQueue installerQueue(const MapStringString &settings);

    // The journal an installation with these parameters keeps; empty without a cache folder.
    static QString journalFilePath(const MapStringString &settings);
    // A job that goes on with the stopped installation of the journal, and one that removes
    // what it left (its files, its tables and the scripts) and records nothing. Each has a
    // fresh token.
    static MapStringString resumeParameters(const MapStringString &settings,
                                            const InstallJournal &journal);
    static MapStringString removalParameters(const MapStringString &settings,
                                             const InstallJournal &journal);

signals:
    void requestWebInstaller(const QString &url, const QList<QNetworkCookie> &cookies);
    void requestAddInstallation(const QString &installation, const QString &token,
                                bool updateSynchronizer);
    void requestRemoveInstallation(const QString &installation, bool updateSynchronizer);

protected:
    void run() override;

private:
    bool runJob(QVariantMap &result, bool *removed);
    bool flag(const char *key) const;
    QString value(const char *key) const;
    static QString synchroLogFilePath(const MapStringString &settings, const QString &version);
    static RemoteTaskQueue baseQueue(const MapStringString &settings);
    static QString scriptsTarget(const MapStringString &settings, const QString &name);
    bool waitForWebInstaller(const QString &url, const QList<QNetworkCookie> &cookies);
    // True to go on; emits "Aborted by user." once an abort was requested.
    bool notAborted();
    QVariantMap request(int state);
    bool replySucceeded(const QVariantMap &reply) const;
    QUrl fileCommandsUrl() const;
    bool archiveIsGenuine(const QString &filePath);
    bool webInstallerAddressAllowed(const QUrl &url) const;
    // Removes the token and archive files through the backend, whatever the job's outcome.
    void removeAuthorisationFiles();
    // Notes the step the installation reaches in its journal before it runs.
    void journalStep(int state);
    bool rollBack();
    bool removeScriptsFolder();

    bool uploadQueue(const RemoteTaskQueue &queue, const QString &text);
    bool uploadAutotests();
    bool executeAutotests();
    bool downloadPrestaShop();
    bool uncompressLocalPrestaShop();
    bool uploadInstaller();
    bool uncompressRemotePrestaShop();
    bool executeInstaller();
    bool installExtensions(bool update);
    bool executeClean(QVariantMap &result);
    bool executeUninstall(QVariantMap &result);

    PrestaShopNetworkManager *m_network = nullptr;
    VFSCurl *m_vfs = nullptr;
    MapStringString m_settings;
    QMutex m_webInstallerMutex;
    QWaitCondition m_webInstallerCondition;
    bool m_webInstallerAnswer = false;
    bool m_webInstallerAnswered = false;
    InstallJournal m_journal;
};
