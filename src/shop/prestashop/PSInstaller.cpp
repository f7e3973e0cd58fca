/*
 * Installs a shop on the user's web space, updates its interface, uninstalls it or rolls back a
 * stopped installation, as a blocking sequence on its own thread. A job uploads the scripts with a
 * token file, then alternates between JSON requests to them and the moves, deletions and
 * permission changes their replies ask for. The autotests come first, because their reply decides
 * where the archives are fetched and unpacked. The steps read m_settings and some amend it for
 * those that follow. A journal on disk records how far an installation came, so that a later job
 * can resume or undo it.
 */
#include "shop/prestashop/PSInstaller.h"

#include "core/util/FileSystemUtil.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestashopResources.h"
#include "shop/prestashop/ShopArchiveManifest.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace {

// Milliseconds between two looks at the abort flag while waitForWebInstaller() waits for its
// answer.
constexpr int webInstallerCheckInterval = 200;
// The scripts' "messageId" of an archive that failed its digest.
constexpr int archiveNotGenuineMessage = 4;

QString tokenFileName()
{
    return QStringLiteral("vq-token.php");
}

QString archiveFileName()
{
    return QStringLiteral("vq-archive.php");
}

// A text as PHP's var_export writes it: single quotes, with backslash and quote escaped.
QByteArray phpStringLiteral(const QString &text)
{
    // Backslashes are doubled first; done after the quotes, this step would also double the
    // backslashes that escape them. The text it's becomes 'it\'s', and a\b becomes 'a\\b'.
    QByteArray escaped = text.toUtf8();
    escaped.replace('\\', "\\\\");
    escaped.replace('\'', "\\'");
    return '\'' + escaped + '\'';
}

// Every file below the folder, with the path below it (beginning with "/"); empty for an empty
// or missing folder.
QList<QPair<QString, QString>> treeFiles(const QString &folder)
{
    QList<QPair<QString, QString>> files;
    if (folder.isEmpty())
        return files;
    // The root is cleaned in the same way as the paths below it, so that its length cuts off
    // exactly the folder part. With the root /data/shop, the file /data/shop/img/a.png gives
    // /img/a.png, which can be appended directly to a target folder.
    const QString root = QDir::cleanPath(folder);
    for (const QFileInfo &info : FileSystemUtil::fileList(root)) {
        if (!info.isFile())
            continue;
        const QString path = QDir::cleanPath(info.absoluteFilePath());
        files.append({path, path.mid(root.size())});
    }
    return files;
}

RemoteTask uploadFileTask(const QString &source, const QString &target)
{
    RemoteTask task(RemoteTask::PutFile | RemoteTask::CreateParentFolder);
    task.setSource(source);
    task.setTarget(target);
    return task;
}

RemoteTask uploadDataTask(const QByteArray &data, const QString &target)
{
    RemoteTask task(RemoteTask::PutData | RemoteTask::CreateParentFolder);
    task.setData(data);
    task.setTarget(target);
    return task;
}

// The scripts name the installed shop by its folder in the web root: one plain folder name.
bool isFolderName(const QString &name)
{
    // Names from replies and from the journal pass here before they are taken for a shop folder:
    // shop_1 is accepted, while "..", "a/b" and an empty text are not.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1Char('\0'));
}

// The reply's session as "_PHP_SESSION" gives it: a name and identifier pair, as a list or as
// an object.
QPair<QString, QString> sessionPair(const QVariant &value)
{
    // A list has no map form, so it falls through to the second reading, where a missing element
    // becomes an empty text.
    const QVariantMap map = value.toMap();
    if (!map.isEmpty())
        return {map.value(QStringLiteral("name")).toString(),
                map.value(QStringLiteral("id")).toString()};
    const QStringList list = value.toStringList();
    return {list.value(0), list.value(1)};
}

bool settingFlag(const MapStringString &settings, const char *key)
{
    // Only a number equal to 1 counts as set; a missing key, an empty text and "true" all read as
    // 0.
    return settings.value(QLatin1String(key)).toInt() == 1;
}

QString setting(const MapStringString &settings, const char *key)
{
    return settings.value(QLatin1String(key));
}

} // namespace

PSInstaller::PSInstaller(QObject *parent)
    : PSBaseBlockingThread(parent)
{}

PSInstaller::~PSInstaller()
{
    // The abort comes first, then the answer that wakes a run waiting for the web installer at
    // once instead of at its next check. The wait comes last and keeps the members alive until the
    // thread has stopped using them.
    abort();
    setWebInstallerResult(false);
    wait();
}

bool PSInstaller::execute(const MapStringString &parameters)
{
    if (isRunning())
        return false;
    resetAbort();
    // Replaced only while no job runs, because the thread reads and amends m_settings without a
    // lock.
    m_settings = parameters;
    {
        QMutexLocker locker(&m_webInstallerMutex);
        m_webInstallerAnswer = false;
        m_webInstallerAnswered = false;
        m_webInstallerCondition.wakeAll();
    }
    start(QThread::InheritPriority);
    // A short job may be over already: only a thread that could not start is neither.
    return isRunning() || isFinished();
}

PSBaseBlockingThread::IOObjects PSInstaller::ioObjects() const
{
    // Both pointers lead to objects on the stack of run() and are null outside a run, so the
    // result must not be kept beyond the job.
    return IOObjects(const_cast<PSInstaller *>(this), m_vfs, m_network);
}

MapStringString PSInstaller::settings() const
{
    return m_settings;
}

void PSInstaller::setWebInstallerResult(bool ok)
{
    // The answer comes from outside the job's thread, hence the mutex. One given before a question
    // is asked has no effect, since waitForWebInstaller() clears both flags before it asks.
    QMutexLocker locker(&m_webInstallerMutex);
    m_webInstallerAnswer = ok;
    m_webInstallerAnswered = true;
    m_webInstallerCondition.wakeAll();
}

QByteArray PSInstaller::tokenFileContent(const QString &token)
{
    return QStringLiteral("<?php\n$vqToken = '%1';\n?>\n").arg(token).toUtf8();
}

QByteArray PSInstaller::archiveFileContent(const QString &url, const QString &sha256)
{
    return "<?php\n$vqArchiveUrl = " + phpStringLiteral(url)
           + ";\n$vqArchiveSha256 = " + phpStringLiteral(sha256) + ";\n?>\n";
}

bool PSInstaller::flag(const char *key) const
{
    return settingFlag(m_settings, key);
}

QString PSInstaller::value(const char *key) const
{
    return setting(m_settings, key);
}

QString PSInstaller::synchroLogFilePath(const MapStringString &settings, const QString &version)
{
    // Without a cache folder there is no log path. Otherwise the folder is created here, and
    // /cache with version 1.2 gives /cache/ps-install-synchro-1.2.log, whether or not the setting
    // ends with a slash.
    QString folder = setting(settings, "_CacheFilePath");
    if (folder.isEmpty())
        return QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QDir().mkpath(folder);
    return folder + QStringLiteral("ps-install-synchro-%1.log").arg(version);
}

RemoteTaskQueue PSInstaller::baseQueue(const MapStringString &settings)
{
    RemoteTaskQueue queue;
    // A missing or non-numeric permissions_mode becomes 0.
    queue.setPermissionsMode(setting(settings, "permissions_mode").toInt());
    queue.setLocalBaseFolder(PrestashopResources::installerPath());
    queue.setVfsSettings(vfsSettings(settings));
    return queue;
}

// Relative to the connection's folder, which the executor puts in front once.
QString PSInstaller::scriptsTarget(const MapStringString &settings, const QString &name)
{
    return setting(settings, "_AutotestsDirectoryName") + QLatin1Char('/') + name;
}

RemoteTaskQueue PSInstaller::autotestsQueue(const MapStringString &settings)
{
    RemoteTaskQueue queue = baseQueue(settings);
    QList<RemoteTask> tasks;
    // Clears the scripts folder so that no script or token of an earlier job stays beside the new
    // ones. The task must remain the first, or it would delete what this queue has just uploaded.
    RemoteTask clear(RemoteTask::Remove);
    clear.setTarget(setting(settings, "_AutotestsDirectoryName") + QLatin1Char('/'));
    tasks.append(clear);
    const QString root = PrestashopResources::installerPath();
    for (const QFileInfo &info : FileSystemUtil::fileList(root)) {
        const QString suffix = info.suffix().toLower();
        if (!info.isFile() || suffix == QLatin1String("sh") || suffix == QLatin1String("xml"))
            continue;
        // Of the zip files only zip-test.zip goes up with the scripts. The shop and interface
        // archives are chosen by installerQueue(), once the autotests have shown what the server
        // can do.
        if (suffix == QLatin1String("zip")
            && info.fileName().compare(QLatin1String("zip-test.zip"), Qt::CaseInsensitive) != 0)
            continue;
        const QString path = info.absoluteFilePath();
        // Cutting off the root leaves a path that begins with a slash, so lib/a.php below the root
        // arrives as lib/a.php below the scripts folder. This needs a root without a slash at its
        // end.
        tasks.append(uploadFileTask(path, setting(settings, "_AutotestsDirectoryName")
                                              + path.mid(root.size())));
    }
    tasks.append(uploadDataTask(tokenFileContent(setting(settings, "token")),
                                scriptsTarget(settings, tokenFileName())));
    queue.setTasks(tasks);
    return queue;
}

RemoteTaskQueue PSInstaller::installerQueue(const MapStringString &settings)
{
    // The flags pick one of three ways to bring a new shop to the server. If it can unzip and
    // download, an address and a digest go up in place of the shop archive; if it can only unzip,
    // the archive itself goes up; otherwise the unpacked files go up one by one. An update makes
    // the same choice between archive and files for the interface alone, and an uninstallation
    // queues just the token file.
    const bool updating = settingFlag(settings, "updating_api");
    const bool uninstalling = settingFlag(settings, "is_uninstalling");
    const bool forceLocal = settingFlag(settings, "force_local_unzip");
    const bool canUnzip = settingFlag(settings, "_HostingCanUnzip");
    const bool canDownload = settingFlag(settings, "_HostingCanDownload");
    const bool install = !updating && !uninstalling;
    const QString apiVersion = setting(settings, "_CurrentInstallableApiVersion");

    RemoteTaskQueue queue = baseQueue(settings);
    queue.setResumeFilePath(
        synchroLogFilePath(settings, setting(settings, "_CurrentInstallableVersion")));
    QList<RemoteTask> tasks;
    if (install && !forceLocal && canUnzip && !canDownload) {
        const QFileInfo archive = PrestashopResources::localPrestaShopArchive(
            PrestashopResources::installableVersion());
        if (!archive.exists()) {
            qWarning("%s: New-Marketwell archive not found.", Q_FUNC_INFO);
            return queue;
        }
        tasks.append(uploadFileTask(archive.absoluteFilePath(),
                                    scriptsTarget(settings, archive.fileName())));
    }
    if (!forceLocal && canUnzip && (install || updating)) {
        const QFileInfo archive = PrestashopResources::apiArchive(apiVersion, updating);
        if (!archive.exists()) {
            qWarning("%s: Interface archive not found.", Q_FUNC_INFO);
            return queue;
        }
        tasks.append(uploadFileTask(archive.absoluteFilePath(),
                                    scriptsTarget(settings, archive.fileName())));
    }

    // Tells whether the folder held a file, because an empty tree means that there is nothing to
    // install from. With the target prestashop, /index.php becomes prestashop/index.php.
    const auto appendTree = [&tasks](const QString &folder, const QString &target) {
        const auto files = treeFiles(folder);
        for (const auto &file : files)
            tasks.append(uploadFileTask(file.first, target + file.second));
        return !files.isEmpty();
    };
    if (install && (forceLocal || !canUnzip)) {
        const QString target = QStringLiteral("prestashop");
        // Both trees go into one folder, the shop before the interface, so for a path found in
        // both the interface's file is sent last. If either tree is empty the whole queue is
        // dropped, as half a shop is of no use.
        if (!appendTree(PrestashopResources::localPrestaShopFolder(), target)
            || !appendTree(PrestashopResources::localApiFolder(), target))
            return RemoteTaskQueue();
    } else if (updating && (forceLocal || !canUnzip)) {
        if (!appendTree(PrestashopResources::localApiFolder(),
                        setting(settings, "_CurrentInstallFolder")))
            return RemoteTaskQueue();
    }

    tasks.append(uploadDataTask(tokenFileContent(setting(settings, "token")),
                                scriptsTarget(settings, tokenFileName())));
    // The digest travels with the address so that the archive can be judged where it is fetched.
    // In a job, runJob() has already made sure that this version has a valid manifest entry.
    if (install && !forceLocal && canUnzip && canDownload) {
        const QString version = PrestashopResources::installableVersion();
        tasks.append(uploadDataTask(
            archiveFileContent(PrestashopResources::prestaShopDownloadUrl(version).toString(),
                               ShopArchiveManifest::entry(version).sha256),
            scriptsTarget(settings, archiveFileName())));
    }
    // Unpacking on the server finds its folder ready. With local unpacking the uploads create
    // prestashop themselves, as the parent folder of their files.
    if (install && !forceLocal) {
        RemoteTask folder(RemoteTask::MakeDirectory | RemoteTask::CreateParentFolder);
        folder.setTarget(QStringLiteral("prestashop/"));
        tasks.append(folder);
    }
    queue.setTasks(tasks);
    return queue;
}

QString PSInstaller::journalFilePath(const MapStringString &settings)
{
    return InstallJournal::filePath(setting(settings, "_CacheFilePath"),
                                    setting(settings, "_CurrentInstallableVersion"));
}

namespace {

MapStringString withFreshToken(MapStringString settings)
{
    // Works on a copy, so the settings passed in keep their old token. The new job writes its own
    // token file and must send the matching token; "tmp" becomes the current time in milliseconds.
    settings.insert(QStringLiteral("token"), PSBaseBlockingThread::newToken());
    settings.insert(QStringLiteral("tmp"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    return settings;
}

} // namespace

MapStringString PSInstaller::resumeParameters(const MapStringString &settings,
                                              const InstallJournal &journal)
{
    MapStringString resumed = withFreshToken(settings);
    resumed.insert(QStringLiteral("resume_install"), journal.shopFolder());
    // Past the database step the stopped job's tables go first, as in a forced reinstallation.
    const bool clear = !journal.prefix().isEmpty();
    // Without a recorded prefix the stopped job had not got through the database step, so the
    // caller's dbPrefix stays and nothing is cleared. With ps1_ recorded, dbPrefix becomes ps1_,
    // dbClear becomes 1 and ModeForce joins ModeInstall.
    if (clear)
        resumed.insert(QStringLiteral("dbPrefix"), journal.prefix());
    resumed.insert(QStringLiteral("dbClear"), clear ? QStringLiteral("1") : QStringLiteral("0"));
    resumed.insert(QStringLiteral("_Mode"), QString::number(ModeInstall | (clear ? ModeForce : 0)));
    return resumed;
}

MapStringString PSInstaller::removalParameters(const MapStringString &settings,
                                               const InstallJournal &journal)
{
    MapStringString removal = withFreshToken(settings);
    // The install and update flags must both be off, since runJob() looks at them before it comes
    // to an uninstallation and its rollback.
    removal.insert(QStringLiteral("is_installing"), QStringLiteral("0"));
    removal.insert(QStringLiteral("updating_api"), QStringLiteral("0"));
    removal.insert(QStringLiteral("is_uninstalling"), QStringLiteral("1"));
    removal.insert(QStringLiteral("rollback"), QStringLiteral("1"));
    removal.insert(QStringLiteral("dbClear"), QStringLiteral("0"));
    removal.insert(QStringLiteral("dbPrefix"), journal.prefix());
    removal.insert(QStringLiteral("_Mode"), QString::number(ModeForce | ModeUninstall));
    return removal;
}

void PSInstaller::run()
{
    // Created here because network objects must belong to the thread that uses them. The members
    // lend them to the steps and are cleared before both go out of scope.
    PrestaShopNetworkManager network;
    VFSCurl vfs;
    // Relayed from this thread; the receivers get it queued.
    connect(&vfs, &VirtualFileSystem::progressUpload, this, &PSBaseBlockingThread::taskProgress,
            Qt::DirectConnection);
    m_network = &network;
    m_vfs = &vfs;
    emit started();
    QVariantMap result;
    bool removed = false;
    bool success = runJob(result, &removed);
    // Runs after failed and aborted jobs too, and has to come before m_vfs is cleared because it
    // works over that connection.
    removeAuthorisationFiles();
    // Asked first because a rollback leaves the result empty: there is no shop name to announce or
    // record.
    if (success && flag("rollback")) {
        emit message(tr("What the stopped installation left was removed."));
    } else if (success) {
        // A completed installation needs neither resuming nor undoing, so its journal goes. After
        // a failure the file stays, as the record that a resumption or a rollback starts from.
        if (flag("is_installing"))
            QFile::remove(journalFilePath(m_settings));
        if (removed) {
            const QString folder = result.value(QStringLiteral("shopFolder")).toString();
            emit requestRemoveInstallation(folder, true);
            emit message(
                tr("The shop '%1' was uninstalled correctly.").arg(folder.toHtmlEscaped()));
        } else {
            const QString name = result.value(QStringLiteral("installName")).toString();
            emit requestAddInstallation(
                name, result.value(QStringLiteral("securityToken")).toString(), true);
            emit message((flag("updating_api") ? tr("The api of shop '%1' was installed correctly.")
                                               : tr("The shop '%1' was installed correctly."))
                             .arg(name.toHtmlEscaped()));
        }
    }
    m_vfs = nullptr;
    m_network = nullptr;
    emit finished(success);
}

bool PSInstaller::runJob(QVariantMap &result, bool *removed)
{
    const bool installing = flag("is_installing");
    const bool updating = flag("updating_api");
    const bool uninstalling = flag("is_uninstalling");
    if (!installing && !updating && !uninstalling) {
        emit error(tr("The shop installer was given no task: install a shop, update its "
                      "interface or uninstall it."));
        return false;
    }
    if (!uploadAutotests() || !notAborted() || !executeAutotests() || !notAborted())
        return false;

    // Read only now, because executeAutotests() has just set what the hosting can do and may have
    // switched on force_local_unzip. A server that can't unzip thus never counts as one that
    // downloads.
    const bool forceLocal = flag("force_local_unzip");
    const bool serverDownloads = flag("_HostingCanDownload") && !forceLocal;
    const QString version = PrestashopResources::installableVersion();
    if (installing) {
        if (serverDownloads) {
            // Settled before anything more is uploaded: without a valid entry there is no digest
            // to hand to the server along with the address.
            if (!ShopArchiveManifest::entry(version).isValid()) {
                emit error(ShopArchiveManifest::refusalText(version));
                return false;
            }
        } else {
            // An archive kept from an earlier job is used again if the manifest accepts it; a
            // missing or altered one is downloaded afresh.
            const QFileInfo archive = PrestashopResources::localPrestaShopArchive(version);
            const bool usable
                = archive.exists()
                  && ShopArchiveManifest::isGenuine(archive.absoluteFilePath(), version);
            if (!usable && !downloadPrestaShop())
                return false;
            if (!notAborted() || (forceLocal && !uncompressLocalPrestaShop()))
                return false;
        }
        // Leftovers of an earlier stopped job stay in the journal until a job completes.
        m_journal.load(journalFilePath(m_settings));
        // Written to disk by the next call, before the first shop file goes up, so that a job
        // stopped in the middle of the upload still leaves rollBack() a folder to remove.
        m_journal.addPath(QStringLiteral("prestashop"));
        journalStep(StateUploadingInstaller);
        if (!notAborted() || !uploadInstaller() || !notAborted())
            return false;
        journalStep(StateUncompressStep1);
        // Needed after local unpacking as well, since the last of its requests names the moves
        // that bring the files to their final folder.
        if (!uncompressRemotePrestaShop() || !notAborted())
            return false;
        if (!executeInstaller() || !notAborted())
            return false;
        journalStep(StateInstallExtensionsStep1);
        if (!installExtensions(updating) || !notAborted())
            return false;
        journalStep(StateCleanStep1);
        if (!executeClean(result))
            return false;
        *removed = uninstalling;
        return true;
    }
    if (updating) {
        // The same order as an installation, without the remote unpacking requests, the web
        // installer and the journal. Passing true to installExtensions() makes it skip the
        // deletions.
        if ((forceLocal && !uncompressLocalPrestaShop()) || !notAborted() || !uploadInstaller()
            || !notAborted() || !installExtensions(true) || !notAborted() || !executeClean(result))
            return false;
        *removed = uninstalling;
        return true;
    }
    if (flag("rollback"))
        return rollBack();
    if (!uploadInstaller() || !notAborted() || !executeUninstall(result))
        return false;
    *removed = true;
    return true;
}

bool PSInstaller::notAborted()
{
    // Reports the abort itself, so a caller returns on false without a message of its own.
    if (!isAborted())
        return true;
    emit error(tr("Aborted by user."));
    return false;
}

QVariantMap PSInstaller::request(int state)
{
    // The address is built from m_settings as they are at this moment, so a value that a request
    // depends on, such as the journal's prefix in rollBack(), has to be inserted before the call.
    IOObjects io = ioObjects();
    io.request.setUrl(serviceUrl(m_settings, state));
    return synchroneJsonTask(io);
}

bool PSInstaller::replySucceeded(const QVariantMap &reply) const
{
    // A reply without the key counts as failed, and so does an empty map.
    return reply.value(QStringLiteral("success")).toBool();
}

QUrl PSInstaller::fileCommandsUrl() const
{
    return serviceUrl(m_settings, StateDiscoverInstall);
}

bool PSInstaller::archiveIsGenuine(const QString &filePath)
{
    if (ShopArchiveManifest::isGenuine(filePath, PrestashopResources::installableVersion()))
        return true;
    // A damaged archive must not be taken for a complete one by the next job.
    QFile::remove(filePath);
    emit error(ShopArchiveManifest::refusalText(PrestashopResources::installableVersion()));
    return false;
}

bool PSInstaller::webInstallerAddressAllowed(const QUrl &url) const
{
    // The session cookies go out together with this address, so it must lie on the host of the web
    // space, compared without regard to case. A root address without a host refuses every address.
    const QUrl root(value("_WebSpaceRootUrl"));
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty() && url.host().compare(root.host(), Qt::CaseInsensitive) == 0;
}

void PSInstaller::removeAuthorisationFiles()
{
    // Uses only a connection that is already open and does not set one up for the cleanup.
    if (!m_vfs || !m_vfs->isConnected())
        return;
    const RemoteTaskQueue queue = baseQueue(m_settings);
    for (const QString &name : {tokenFileName(), archiveFileName()}) {
        RemoteTask task(RemoteTask::Remove);
        task.setTarget(scriptsTarget(m_settings, name));
        const QString path = queue.remotePath(task, QString());
        // Not every job writes both files, so a missing one is passed over in silence. A failed
        // removal is logged and leaves the job's result as it is.
        if (m_vfs->resourceExists(path) && !m_vfs->removeResource(path))
            qWarning("%s: Can't remove %s: %s", Q_FUNC_INFO, qPrintable(path),
                     qPrintable(m_vfs->errorMessage()));
    }
}

void PSInstaller::journalStep(int state)
{
    // A state without a service name is recorded as uploading_installer. A journal that can't be
    // written is only logged, and the installation goes on.
    const QString service = serviceName(state);
    m_journal.setStep(ModeInstall,
                      service.isEmpty() ? QStringLiteral("uploading_installer") : service);
    if (!m_journal.save(journalFilePath(m_settings)))
        qWarning("%s: Can't write the installation journal.", Q_FUNC_INFO);
}

// The stopped installation's folders go through the scripts, its tables through the uninstall
// step, then the scripts themselves.
bool PSInstaller::rollBack()
{
    qDebug("%s", Q_FUNC_INFO);
    const QString path = journalFilePath(m_settings);
    InstallJournal journal;
    if (!journal.load(path)) {
        emit error(tr("No stopped installation left anything to remove."));
        return false;
    }
    emit message(tr("Removing what the stopped installation left..."));
    QVariantMap leftovers;
    for (const QString &leftover : journal.paths()) {
        // Only folders of the web root, never the scripts that carry out the removal.
        if (isFolderName(leftover) && leftover != value("_AutotestsDirectoryName"))
            leftovers.insert(leftover, QString());
    }
    if (!removeFiles(leftovers, fileCommandsUrl()) || !notAborted())
        return false;
    // An empty prefix means that the stopped job had not got through the database step, so there
    // are no tables to ask for. Otherwise the journal's prefix replaces the one in the settings,
    // so that the request concerns the stopped job's tables.
    if (!journal.prefix().isEmpty()) {
        m_settings.insert(QStringLiteral("dbPrefix"), journal.prefix());
        if (!replySucceeded(request(StateUninstall)) || !notAborted())
            return false;
    }
    // Done over the file connection and after the last request, because the folder holds the
    // scripts that answered the requests before it.
    if (!removeScriptsFolder())
        return false;
    // Deleted last: if an earlier step fails or the user aborts, the record stays and the rollback
    // can be started again.
    QFile::remove(path);
    return true;
}

bool PSInstaller::removeScriptsFolder()
{
    RemoteTask clear(RemoteTask::Remove);
    clear.setTarget(value("_AutotestsDirectoryName") + QLatin1Char('/'));
    IOObjects io = ioObjects();
    io.queue = baseQueue(m_settings);
    io.queue.setTasks({clear});
    return synchroneVFSTask(io);
}

bool PSInstaller::waitForWebInstaller(const QString &url, const QList<QNetworkCookie> &cookies)
{
    // The mutex is held from clearing the flags until the wait releases it, so an answer that
    // comes at once is not lost. The request is emitted under that lock, so its receiver must run
    // in another thread: setWebInstallerResult() called from here would block on the same mutex.
    QMutexLocker locker(&m_webInstallerMutex);
    m_webInstallerAnswer = false;
    m_webInstallerAnswered = false;
    emit requestWebInstaller(url, cookies);
    // An abort answers the wait with false, so that neither the user nor the owner's
    // destruction waits for a page that will never be judged.
    while (!m_webInstallerAnswered && !isAborted())
        m_webInstallerCondition.wait(&m_webInstallerMutex, webInstallerCheckInterval);
    return m_webInstallerAnswered && m_webInstallerAnswer;
}

bool PSInstaller::uploadQueue(const RemoteTaskQueue &queue, const QString &text)
{
    // An empty queue is how installerQueue() passes on a missing archive or an empty local tree.
    if (queue.tasks().isEmpty()) {
        emit error(tr("An error occur while generating the files to upload."));
        return false;
    }
    emit message(text);
    IOObjects io = ioObjects();
    io.queue = queue;
    return synchroneVFSTask(io);
}

bool PSInstaller::uploadAutotests()
{
    qDebug("%s", Q_FUNC_INFO);
    return uploadQueue(autotestsQueue(m_settings), tr("Uploading autotests..."));
}

bool PSInstaller::uploadInstaller()
{
    qDebug("%s", Q_FUNC_INFO);
    return uploadQueue(installerQueue(m_settings), tr("Uploading installer..."));
}

bool PSInstaller::executeAutotests()
{
    qDebug("%s", Q_FUNC_INFO);
    emit message(tr("Executing autotests..."));
    const QVariantMap reply = request(StateExecutingAutotests);
    // A failed required test stops only a new installation. Updates and uninstallations go on, as
    // their shop is already in place.
    if (reply.value(QStringLiteral("failRequired")).toBool() && !flag("is_uninstalling")
        && !flag("updating_api")) {
        emit error(PrestashopResources::autoTestsReport(
            reply, PrestashopResources::ReportFailed | PrestashopResources::ReportRequired
                       | PrestashopResources::ReportOptional));
        return false;
    }
    const QVariantMap optional = reply.value(QStringLiteral("testsOptional")).toMap();
    const auto passed = [&optional](const char *test) {
        return optional.value(QLatin1String(test)).toString() == QLatin1String("ok")
                   ? QStringLiteral("1")
                   : QStringLiteral("0");
    };
    // Kept in m_settings for installerQueue() and runJob(). With zip_test "ok" and curl_test
    // anything else, the values are 1 and 0, and the shop archive is uploaded from here and
    // unpacked on the server. A test missing from the reply counts as not passed.
    m_settings.insert(QStringLiteral("_HostingCanUnzip"), passed("zip_test"));
    m_settings.insert(QStringLiteral("_HostingCanDownload"), passed("curl_test"));
    if (!flag("_HostingCanUnzip"))
        m_settings.insert(QStringLiteral("force_local_unzip"), QStringLiteral("1"));
    return replySucceeded(reply);
}

bool PSInstaller::downloadPrestaShop()
{
    qDebug("%s", Q_FUNC_INFO);
    const QUrl url
        = PrestashopResources::prestaShopDownloadUrl(PrestashopResources::installableVersion());
    const QString folder = PrestashopResources::localPrestaShopArchivePath();
    if (folder.isEmpty()) {
        emit error(tr("Can't create New-Marketwell folder."));
        return false;
    }
    const QString file = folder + QLatin1Char('/') + PrestashopResources::fileNameFromUrl(url);
    // The old file must go before the download. If it can't be removed, write permission is added
    // and the removal is tried once more, which helps with a read-only file.
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
        QFile::setPermissions(file,
                              QFile::permissions(file) | QFile::WriteUser | QFile::WriteGroup);
        if (!QFile::remove(file)) {
            emit error(tr("Can't remove New-Marketwell file."));
            return false;
        }
    }
    emit message(tr("Downloading New-Marketwell..."));
    IOObjects io = ioObjects();
    io.request.setUrl(url);
    if (!synchroneDownloadTask(io, file)) {
        // A failed write or an abort has been reported already.
        if (io.replyError != QNetworkReply::NoError
            && io.replyError != QNetworkReply::OperationCanceledError)
            emit error(tr("The shop archive could not be downloaded: %1")
                           .arg(io.replyErrorString.toHtmlEscaped()));
        return false;
    }
    return archiveIsGenuine(file);
}

bool PSInstaller::uncompressLocalPrestaShop()
{
    qDebug("%s", Q_FUNC_INFO);
    QList<UnzipEntry> entries;
    const QString apiVersion = value("_CurrentInstallableApiVersion");
    if (!flag("is_uninstalling") && !flag("updating_api")) {
        const auto shop
            = PrestashopResources::localPrestaShopUnzipPaths(value("_CurrentInstallableVersion"));
        // Judged again directly before unpacking, as its content is what goes to the web space. A
        // refused file is deleted, so the next job downloads it anew.
        if (!archiveIsGenuine(shop.first))
            return false;
        entries.append({shop.first, shop.second, PrestashopResources::localPrestaShopFolder()});
        const auto api = PrestashopResources::apiUnzipPaths(apiVersion, false);
        entries.append({api.first, api.second, PrestashopResources::localApiFolder()});
    } else if (flag("updating_api")) {
        const auto api = PrestashopResources::apiUnzipPaths(apiVersion, true);
        entries.append({api.first, api.second, PrestashopResources::localApiFolder()});
    }
    emit message(tr("Uncompressing New-Marketwell..."));
    IOObjects io = ioObjects();
    io.unzipItems = entries;
    return unzipLocalArchives(io);
}

bool PSInstaller::uncompressRemotePrestaShop()
{
    qDebug("%s", Q_FUNC_INFO);
    emit message(tr("Uncompressing New-Marketwell..."));
    const QVariantMap first = request(StateUncompressStep1);
    if (!replySucceeded(first)
        || !removeFiles(first.value(QStringLiteral("deleteFilePaths")).toMap(), fileCommandsUrl())
        || !notAborted())
        return false;
    // The second request gets its own objects because the general error report is switched off for
    // it: the reply's messageId picks the text instead. With 4 the archive is refused, while a
    // missing id reads as 0 and leads to the advice to unzip locally.
    IOObjects io = ioObjects();
    io.emitErrors = false;
    io.request.setUrl(serviceUrl(m_settings, StateUncompressStep2));
    const QVariantMap second = synchroneJsonTask(io);
    if (!replySucceeded(second)) {
        // Unpacking elsewhere can't mend an archive that failed its digest.
        const bool notGenuine
            = second.value(QStringLiteral("messageId")).toInt() == archiveNotGenuineMessage;
        emit error(notGenuine
                       ? ShopArchiveManifest::refusalText(PrestashopResources::installableVersion())
                       : tr("Unzip too long for the server. Try local file unzipping"));
        return false;
    }
    if (!notAborted())
        return false;
    const QVariantMap third = request(StateUncompressStep3);
    if (!replySucceeded(third))
        return false;
    const QVariantMap moves = third.value(QStringLiteral("moveFilePaths")).toMap();
    // The first element of each move is its target. A plain folder name such as shop is taken for
    // the shop's folder, which resumeParameters() passes on later; shop/img is ignored because of
    // its slash. If several targets qualify, the last one stays.
    for (const QVariant &move : moves) {
        const QString target = move.toList().value(0).toString();
        if (isFolderName(target))
            m_journal.setShopFolder(target);
    }
    // Saved before the moves start, so that the folder is known even if they stop halfway.
    journalStep(StateUncompressStep3);
    return moveFiles(moves, fileCommandsUrl());
}

bool PSInstaller::executeInstaller()
{
    qDebug("%s", Q_FUNC_INFO);
    emit message(tr("Installing New-Marketwell..."));
    const QVariantMap reply = request(StateExecutingInstall);
    if (!replySucceeded(reply))
        return false;
    // The server found the prefix free, or freed it: from now on its tables are this job's.
    m_journal.setPrefix(value("dbPrefix"));
    journalStep(StateExecutingInstall);
    const QUrl url(reply.value(QStringLiteral("url")).toString());
    if (!webInstallerAddressAllowed(url)) {
        emit error(tr("The web installer address does not belong to your web space."));
        return false;
    }
    // The page must open in the session that the scripts have begun. If the network manager holds
    // no cookie for the address, one is built from the name and identifier in the reply, valid for
    // the whole host.
    QList<QNetworkCookie> cookies = m_network->cookieJar()->cookiesForUrl(url);
    if (cookies.isEmpty()) {
        const auto session = sessionPair(reply.value(QStringLiteral("_PHP_SESSION")));
        QNetworkCookie cookie(session.first.toLocal8Bit(), session.second.toLocal8Bit());
        cookie.setDomain(url.host());
        cookie.setPath(QStringLiteral("/"));
        cookies.append(cookie);
    }
    return waitForWebInstaller(url.toString(), cookies);
}

bool PSInstaller::installExtensions(bool update)
{
    qDebug("%s", Q_FUNC_INFO);
    emit message(tr("Installing extensions..."));
    // The three requests build on each other, so the first failure or abort ends the step.
    if (!replySucceeded(request(StateInstallExtensionsStep1)) || !notAborted())
        return false;
    const QVariantMap second = request(StateInstallExtensionsStep2);
    if (!replySucceeded(second))
        return false;
    // An update keeps what the installed shop has.
    if (!update
        && !removeFiles(second.value(QStringLiteral("deleteFilePaths")).toMap(), fileCommandsUrl()))
        return false;
    return notAborted() && replySucceeded(request(StateInstallExtensionsStep3));
}

bool PSInstaller::executeClean(QVariantMap &result)
{
    qDebug("%s", Q_FUNC_INFO);
    emit message(tr("Executing cleanup..."));
    const QUrl commands = fileCommandsUrl();
    // Each request overwrites the result, so on success it holds the third reply, from which run()
    // takes installName and securityToken. The permission changes of the first reply are carried
    // out before the second request, whose moves and deletions precede the third.
    result = request(StateCleanStep1);
    if (!replySucceeded(result)
        || !chmodFiles(result.value(QStringLiteral("chmodFilePaths")).toMap(), commands)
        || !notAborted())
        return false;
    result = request(StateCleanStep2);
    if (!replySucceeded(result)
        || !moveFiles(result.value(QStringLiteral("moveFilePaths")).toMap(), commands)
        || !removeFiles(result.value(QStringLiteral("deleteFilePaths")).toMap(), commands)
        || !notAborted())
        return false;
    result = request(StateCleanStep3);
    if (!replySucceeded(result)
        || !chmodFiles(result.value(QStringLiteral("chmodFilePaths")).toMap(), commands))
        return false;
    // Recording a nameless or misnamed shop would break the site's link to it.
    if (!isFolderName(result.value(QStringLiteral("installName")).toString())
        || result.value(QStringLiteral("securityToken")).toString().isEmpty()) {
        emit error(tr("The server did not name the installed shop."));
        return false;
    }
    return true;
}

bool PSInstaller::executeUninstall(QVariantMap &result)
{
    qDebug("%s", Q_FUNC_INFO);
    emit message(tr("Uninstalling current install..."));
    // The scripts answer with the files to delete, and the deletion follows as a separate command.
    // The reply stays in the result because run() reads shopFolder from it.
    result = request(StateUninstall);
    return replySucceeded(result)
           && removeFiles(result.value(QStringLiteral("deleteFilePaths")).toMap(),
                          fileCommandsUrl());
}
