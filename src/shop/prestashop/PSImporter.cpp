/*
 * Runs one of two jobs in a worker thread, chosen by the _Mode setting. Discovery uploads the
 * importer scripts and asks them for the shops on the server; import asks them to take over a shop
 * and then moves its files as the reply prescribes. Both talk to the server through a network
 * manager and a backend that exist only while run() does. Results and errors leave as signals, and
 * the token file is removed once no further step needs it.
 */
#include "shop/prestashop/PSImporter.h"

#include "core/util/DebugWidget.h"
#include "shop/prestashop/PSInstaller.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"

#include <QNetworkReply>

namespace {

QString importerTokenFile(const MapStringString &settings)
{
    return settings.value(QStringLiteral("_AutotestsDirectoryName"))
           + QStringLiteral("/vq-token.php");
}

bool succeeded(const QVariantMap &reply)
{
    return reply.value(QStringLiteral("success")).toBool();
}

} // namespace

PSImporter::PSImporter(QObject *parent)
    : PSBaseBlockingThread(parent)
    , m_settings(defaultParameters())
{}

// The thread has to be over before the members it uses are destroyed; destroying a running QThread
// is also fatal.
PSImporter::~PSImporter()
{
    abort();
    wait();
}

bool PSImporter::execute(const MapStringString &parameters)
{
    // Refused while running, because the thread reads m_settings without a lock.
    if (isRunning())
        return false;
    // A flag left from an earlier abort would stop the new job at its first check.
    resetAbort();
    m_settings = parameters;
    start(QThread::InheritPriority);
    // A short job may be over already: only a thread that could not start is neither.
    return isRunning() || isFinished();
}

// The record needs a non-const thread to emit through. Outside run() both pointers are null, so
// such a record can reach neither the network nor the backend.
PSBaseBlockingThread::IOObjects PSImporter::ioObjects() const
{
    return IOObjects(const_cast<PSImporter *>(this), m_vfs, m_network);
}

MapStringString PSImporter::settings() const
{
    return m_settings;
}

RemoteTaskQueue PSImporter::importerQueue() const
{
    // The same scripts as the installer's; _AutotestsDirectoryName names the importer's folder.
    return PSInstaller::autotestsQueue(m_settings);
}

void PSImporter::run()
{
    emit started();
    // Created here and not in the constructor, so that both objects belong to the worker thread
    // whose event loop serves them.
    PrestaShopNetworkManager network;
    VFSCurl vfs;
    // Relayed from this thread; the receivers get it queued.
    connect(&vfs, &VirtualFileSystem::progressUpload, this, &PSBaseBlockingThread::taskProgress,
            Qt::DirectConnection);
    m_network = &network;
    m_vfs = &vfs;
    const int mode = m_settings.value(QStringLiteral("_Mode")).toInt();
    QVariantMap result;
    bool ok = false;
    // Discovery wins if both mode bits are set.
    if (mode & ModeDiscover) {
        ok = uploadImporter() && discoverShops(result);
        // The import run needs the token only when there is something to import.
        if (!ok || result.value(QStringLiteral("shops")).toMap().isEmpty())
            removeTokenFile(false);
    } else if (mode & ModeImport) {
        ok = importShop(result);
        // This run uploaded nothing, so the backend may not be connected yet and is allowed to
        // connect for the removal. After discovery a missing connection means the upload couldn't
        // connect, and it isn't tried again.
        removeTokenFile(true);
    } else {
        emit error(tr("Unknown mode to handle"));
    }
    // Cleared before the locals they point to go out of scope.
    m_vfs = nullptr;
    m_network = nullptr;
    emit finished(ok);
}

bool PSImporter::uploadImporter()
{
    qWarning("%s", Q_FUNC_INFO);
    IOObjects io = ioObjects();
    io.queue = importerQueue();
    // An empty queue would count as a success in synchroneVFSTask, and discovery would then call
    // scripts that were never uploaded.
    if (io.queue.tasks().isEmpty()) {
        emit error(tr("%1: An error occur while generating the files to upload.")
                       .arg(QLatin1String(Q_FUNC_INFO)));
        return false;
    }
    emit message(tr("Uploading importer..."));
    return synchroneVFSTask(io);
}

bool PSImporter::discoverShops(QVariantMap &result)
{
    qWarning("%s", Q_FUNC_INFO);
    emit message(tr("Discovering installations..."));
    IOObjects io = ioObjects();
    result = post(io, StateDiscoverInstall);
    if (!succeeded(result)) {
        // Filled in by synchroneJsonTask through the record; both errors point to a wrong address
        // and get a plainer text.
        const bool notFound = io.replyError == QNetworkReply::HostNotFoundError
                              || io.replyError == QNetworkReply::ContentNotFoundError;
        return fail(QStringLiteral("An error occured while discovering your shops:"), result,
                    notFound ? tr("The domain or the url you provided has not been "
                                  "found.\nPlease check your internet address.")
                             : io.replyErrorString.toHtmlEscaped(),
                    QLatin1String(Q_FUNC_INFO));
    }
    const QVariantMap shops = result.value(QStringLiteral("shops")).toMap();
    emit shopsDiscovered(shops);
    // Finding no shop is still a success, but run() then removes the token file.
    if (shops.isEmpty())
        emit message(tr("No importable version of prestashop has been discovered."));
    return true;
}

bool PSImporter::importShop(QVariantMap &result)
{
    qWarning("%s", Q_FUNC_INFO);
    emit message(tr("Importing shop..."));
    IOObjects io = ioObjects();
    result = post(io, StateImportShop);
    if (!succeeded(result))
        return fail(QStringLiteral("An error occured while importing your shop:"), result,
                    io.replyErrorString.toHtmlEscaped(), QLatin1String(Q_FUNC_INFO));
    // A shop whose folder did not move must not be recorded under its new name.
    if (!moveFiles(result.value(QStringLiteral("moveFilePaths")).toMap(),
                   serviceUrl(m_settings, StateDiscoverInstall)))
        return false;
    emit shopImported(result.value(QStringLiteral("shop")).toMap());
    return true;
}

QVariantMap PSImporter::post(IOObjects &io, int state)
{
    // A failure is reported once, by the step, with its own text.
    io.emitErrors = false;
    io.request.setUrl(serviceUrl(m_settings, state));
    return synchroneJsonTask(io);
}

bool PSImporter::fail(const QString &head, const QVariantMap &reply, const QString &detail,
                      const QString &context)
{
    // The three-argument arg() replaces in one pass, so a "%2" inside the server's message stays
    // as it is. simplified() then turns line breaks into single spaces and closes the gaps of
    // empty parts.
    const QString text = QStringLiteral("%1\n%2\n%3")
                             .arg(head, reply.value(QStringLiteral("message")).toString(), detail)
                             .simplified();
    emit error(text);
    DebugWidget::log(text, context);
    return false;
}

void PSImporter::removeTokenFile(bool mayConnect)
{
    RemoteTaskQueue queue;
    queue.setVfsSettings(vfsSettings(m_settings));
    // Gives up quietly without a backend, or when it is unconnected and either may not connect or
    // fails to.
    if (!m_vfs || (!m_vfs->isConnected() && (!mayConnect || !m_vfs->connect(queue.vfsSettings()))))
        return;
    RemoteTask task(RemoteTask::Remove);
    task.setTarget(importerTokenFile(m_settings));
    const QString path = queue.remotePath(task, QString());
    // A file that is already gone is no failure, and a failed removal is only logged: the result
    // of the job stands.
    if (m_vfs->resourceExists(path) && !m_vfs->removeResource(path))
        qWarning("%s: Can't remove %s", Q_FUNC_INFO, qPrintable(path));
}
