#include "publishing/Publisher.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/OwnThreads.h"
#include "core/xml/XmlDocumentParser.h"
#include "core/xml/XmlElement.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/StateReading.h"
#include "generation/SynchroDifference.h"
#include "generation/SynchronizationJournal.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/FilesInfo.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "project/shop/MarketOptions.h"
#include "publishing/PublicationTarget.h"
#include "publishing/WholeUpload.h"
#include "publishing/WorkListJournal.h"
#include "vfs/VirtualFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <future>
#include <vector>

#include <sys/stat.h>

namespace {

const QString &shopConfigName = PublicationTarget::shopConfigName;
// Added to the amount of work for each removal.
constexpr qint64 removalWeight = 1000;

// Everything before the last "/" of a path.
QStringView folderPart(QStringView path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringView() : path.left(slash);
}

// What the upload order looks at of an element.
struct UploadKey
{
    QStringView folder;
    qint64 size = 0;
    QStringView path;
};

bool uploadKeyOrder(const UploadKey &a, const UploadKey &b)
{
    if (a.folder != b.folder) {
        const qsizetype common = std::min(a.folder.size(), b.folder.size());
        for (qsizetype i = 0; i < common; ++i) {
            if (a.folder.at(i) != b.folder.at(i))
                return a.folder.at(i) < b.folder.at(i);
        }
        // One folder holds the other: the deeper one's files go first.
        return a.folder.size() > b.folder.size();
    }
    if (a.size != b.size)
        return a.size < b.size;
    return a.path < b.path;
}

} // namespace

Publisher::Publisher(QObject *parent, PublisherInformations *infos)
    : QObject(parent)
    , m_infos(infos)
{
    m_generation = new ProjectGeneration(this, m_infos, &m_newStatus);
    const WebSpace &webSpace = m_infos->webSpace;
    m_vfs = VirtualFileSystem::create(publicationKind(), this);
    m_vfsSettings = vfsSettingsForWebSpace(webSpace);
    if (publicationKind() == CustomConnexionSettings::LocalVfs)
        m_vfsSettings.setPath(webSpace.localPath());
    qDebug().noquote() << QStringLiteral("Publisher::Publisher(QObject*, PublisherInformations*)")
                       << (m_vfs ? m_vfs->metaObject()->className() : "no backend");

    connect(m_generation, &ProjectGeneration::generalInformations, this,
            &Publisher::generalInformations);
    connect(m_generation, &ProjectGeneration::informations, this, &Publisher::informations);
    connect(m_generation, &ProjectGeneration::consoleInformations, this,
            &Publisher::consoleInformations);
    connect(m_generation, &ProjectGeneration::progressBarMaximumChanged, this,
            &Publisher::progressBarMaximumChanged);
    connect(m_generation, &ProjectGeneration::progressBarValueChanged, this,
            &Publisher::progressBarValueChanged);
    connect(m_generation, &ProjectGeneration::progressMessageChanged, this,
            &Publisher::progressMessageChanged);
    for (WebSiteSynchronizationStatus *status : {&m_newStatus, &m_storedStatus, &m_publishedStatus})
        connect(status, &WebSiteSynchronizationStatus::message, this,
                &Publisher::consoleInformations);
}

Publisher::~Publisher()
{
    if (m_busy)
        abort();
    waitForWorkFolderState();
}

// ---------------------------------------------------------------------------------------------
// Connection records

VFSSettings Publisher::vfsSettingsForWebSpace(const WebSpace &webSpace)
{
    VFSSettings settings{QString(), QString()};
    switch (webSpace.vfsType()) {
    case CustomConnexionSettings::LocalVfs:
        settings.setPath(webSpace.rootInternetAddress());
        break;
    case CustomConnexionSettings::NoBackendVfs:
        settings.setPath(webSpace.publicationPath());
        break;
    case CustomConnexionSettings::QtFtpVfs:
    case CustomConnexionSettings::CurlVfs: {
        QString host = webSpace.publicationServer();
        const QString scheme = QStringLiteral("ftp://");
        const int at = host.indexOf(scheme);
        if (webSpace.vfsType() == CustomConnexionSettings::CurlVfs && at >= 0)
            host = host.mid(at + scheme.size());
        settings.setProtocol(webSpace.protocol());
        settings.setLogin(webSpace.login());
        settings.setPassword(webSpace.password());
        settings.setHost(host, quint16(webSpace.ftpConfig().port()));
        settings.setPath(webSpace.publicationPath());
        settings.setPassiveMode(webSpace.ftpConfig().passiveMode());
        // The server identities the user accepted: any other is refused by the backend.
        settings.setTlsPublicKeyPin(webSpace.tlsPublicKeyPin());
        settings.setSshHostKeySha256(webSpace.sshHostKeySha256());
        break;
    }
    default:
        break;
    }
    if (settings.path().isEmpty())
        settings.setPath(QStringLiteral("/"));
    return settings;
}

VFSSettings Publisher::vfsSettingsFor(const CustomConnexionSettings &settings, const QString &name)
{
    // A web space carries no name of its own: the caller's label is not needed to build it.
    Q_UNUSED(name);
    WebSpace webSpace;
    if (!webSpace.buildFromConnexionSettings(settings)) {
        qWarning("can't read customsettings");
        return VFSSettings(QString(), QString());
    }
    return vfsSettingsForWebSpace(webSpace);
}

// ---------------------------------------------------------------------------------------------
// State, errors and progress

QString Publisher::lastError() const
{
    QMutexLocker lock(&m_errorMutex);
    return m_lastError;
}

void Publisher::setLastError(const QString &text, bool final)
{
    QMutexLocker lock(&m_errorMutex);
    m_lastError = text;
    m_lastErrorFinal = final;
}

QString Publisher::transferErrorText() const
{
    const QString text = m_vfs->errorMessage();
    if (m_vfs->errorCode() != VirtualFileSystem::ErrorUnreachable)
        return text;
    QString server = m_vfsSettings.host();
    if (m_vfsSettings.port() != 0)
        server += QLatin1Char(':') + QString::number(m_vfsSettings.port());
    return tr("The server %1 cannot be reached: nothing was published to its folder %2. Check "
              "the server's name and port in the publication settings, and your connection to "
              "the Internet.")
               .arg(server, remoteRoot())
           + QLatin1Char('\n') + text;
}

void Publisher::setState(int state)
{
    m_state = state;
    emit stateChanged(state);
}

void Publisher::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

bool Publisher::isAborting() const
{
    return m_vfs && m_vfs->isAborting();
}

void Publisher::abort()
{
    m_abortRequested = true;
    if (m_state == StateGenerating)
        m_generation->stopTask();
    else if (m_state == StateUpdating && m_vfs)
        m_vfs->abort();
    m_status = StatusAbortedByUser;
}

void Publisher::slot_bytesUploaded(const QString &filename, qint64 sent, qint64 total)
{
    const int status = m_status;
    if (status == StatusAbortedByUser || status == StatusError || status == StatusAbortedByTimeout)
        return;
    emit bytesUploaded(filename, sent, total);
}

void Publisher::progressBarMaximumChanged(int maximum)
{
    m_progressMaximum = maximum;
}

void Publisher::progressBarValueChanged(int value)
{
    m_progressValue = value;
}

void Publisher::progressMessageChanged(const QString &message)
{
    emit generationProgress(message, m_progressValue, m_progressMaximum);
}

// ---------------------------------------------------------------------------------------------
// The two steps

bool Publisher::doTraitment_1()
{
    setBusy(true);
    setState(StateGenerating);
    WebProject *project = m_infos->project;
    if (!project) {
        setLastError(tr("No site is open"), true);
        m_status = StatusError;
        return false;
    }
    // The published site's e-shop options become the shared ones before the pass copies them.
    MarketOptions::options(project);
    const QString stateFile = m_infos->workPath + WebSiteSynchronizationStatus::fileName;
    if (m_infos->stateReading && m_infos->stateReading->path() == stateFile) {
        m_infos->stateReading->takeInto(m_newStatus);
    } else {
        QFile stored(stateFile);
        const QByteArray data = stored.open(QIODevice::ReadOnly) ? stored.readAll() : QByteArray();
        m_newStatus.loadFromData(data);
    }
    m_newStatus.setIdModificationProject(project->idModification());
    FileSystemUtil::makePath(m_infos->workPath);
    return m_generation->startGeneration();
}

bool Publisher::doTraitment_2()
{
    bool result = m_infos->project != nullptr;
    if (result) {
        m_generation->buildWebSite();
        m_generatedFiles = m_generation->generatedFiles();
        result = !m_generation->isStopped() && !m_abortRequested;
    }
    if (result) {
        if (m_infos->preview) {
            // Nothing is transferred, so nothing is compared with the web space: the status
            // stays 0. The work folder's state is written on while the pages are shown.
            updateWorkFolder();
            result = !m_abortRequested;
        } else if (!prepareSynchronization()) {
            result = false;
        } else if (!m_hasDifferences) {
            m_status = StatusAlreadyPublished;
            emit statusChanged();
        } else if (publish()) {
            if (saveStatus()) {
                m_status = StatusPublished;
            } else {
                m_status = StatusError;
                result = false;
            }
            emit statusChanged();
        } else {
            // The state holds exactly what was done, so the next run redoes only the rest.
            saveStatus();
            if (m_status == StatusNone)
                m_status = StatusError;
            emit statusChanged();
            result = false;
        }
    }
    if (result && !m_infos->preview && (reportRefusedNames() || reportFailedFiles()))
        result = false;
    if (!result) {
        bool final;
        {
            QMutexLocker lock(&m_errorMutex);
            final = m_lastErrorFinal;
        }
        if (!final) {
            QString text = m_vfs ? transferErrorText() : lastError();
            if (text.isEmpty())
                text = tr("Error when publishing");
            setLastError(text);
        }
        if (m_abortRequested)
            m_status = StatusAbortedByUser;
        else if (m_status == StatusNone)
            // A generation that ended by itself is a failure, never a finished preview.
            m_status = StatusError;
    }
    // A backend's connection belongs to the thread that used it: it is let go here.
    if (m_vfs)
        m_vfs->disconnect();
    setBusy(false);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Names and paths

PublicationTarget Publisher::target() const
{
    return PublicationTarget(m_infos->webSpace, m_infos->site, m_infos->preview);
}

int Publisher::publicationKind() const
{
    return target().kind();
}

QString Publisher::remoteFileName(const QString &name) const
{
    return target().remoteFileName(name);
}

QString Publisher::localSourcePath(const QString &name) const
{
    static const QString filesFolder
        = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/');
    if (name.contains(filesFolder) && m_infos->project)
        return m_infos->project->projectContext().filesPath() + QFileInfo(name).fileName();
    return m_infos->workPath + name;
}

QString Publisher::statusFilePath() const
{
    if (!m_infos->project)
        return QString();
    return target().statusFilePath(m_infos->project->projectContext().synchroPath());
}

QString Publisher::remoteRoot() const
{
    return target().remoteRoot();
}

bool Publisher::isUsableName(const QString &name)
{
    if (WebSiteSynchronizationStatus::isSafeName(name))
        return true;
    emit consoleInformations(tr("refused name in the publication state: %1").arg(name));
    return false;
}

bool Publisher::uploadOrder(const SynchroElement &a, const SynchroElement &b)
{
    const QString pathA = a.remotePath();
    const QString pathB = b.remotePath();
    return uploadKeyOrder({folderPart(pathA), a.size(), pathA},
                          {folderPart(pathB), b.size(), pathB});
}

void Publisher::sortInUploadOrder(QList<SynchroElement> &elements)
{
    // Each element's folder, size and path taken once: a first publication or a preview sorts
    // every file of a large site, and the order took each element's path and folder apart at
    // every comparison.
    std::vector<QString> paths;
    paths.reserve(size_t(elements.size()));
    std::vector<std::pair<UploadKey, qsizetype>> keys;
    keys.reserve(size_t(elements.size()));
    for (qsizetype index = 0; index < elements.size(); ++index) {
        paths.push_back(elements.at(index).remotePath());
        const QString &path = paths.back();
        keys.push_back({{folderPart(path), elements.at(index).size(), path}, index});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto &a, const auto &b) { return uploadKeyOrder(a.first, b.first); });
    QList<SynchroElement> sorted;
    sorted.reserve(elements.size());
    for (const auto &key : keys)
        sorted.append(std::move(elements[key.second]));
    elements = std::move(sorted);
}

// ---------------------------------------------------------------------------------------------
// Differences and the work list

bool Publisher::prepareSynchronization()
{
    updateWorkFolder();
    // The work folder's new state is written while it is compared with the published one, which
    // only reads it: each takes a good part of a publication of a large site.
    m_hasDifferences = loadStatusAndCompare();
    waitForWorkFolderState();
    if (!m_hasDifferences)
        return true;
    // A removal's local path is its remote path, as the dialog shows it.
    const auto appendWork = [this](const QList<SynchroElement> &elements, int action) {
        for (const SynchroElement &element : elements) {
            PublishedElementInfo info;
            info.action = action;
            info.name = element.name();
            info.id = element.id();
            info.localPath = element.localPath();
            info.remotePath = element.remotePath();
            info.data = element.content();
            m_workList.append(info);
        }
    };
    // Made to its size at once: a preview or a first publication lists every file of the site.
    m_workList.reserve(m_workList.size() + m_removals.size() + m_uploads.size());
    appendWork(m_removals, PublishedElementInfo::ActionRemove);
    appendWork(m_uploads, PublishedElementInfo::ActionUpload);
    return !m_abortRequested;
}

void Publisher::updateWorkFolder()
{
    setState(StateInitializing);
    registerGeneratedFiles();
    QStringList obsolete;
    QStringList changed;
    // A journal left by an interrupted pass is cleared once the state is saved.
    const SynchronizationJournal *journal = m_newStatus.journal();
    m_hasLocalChanges
        = m_newStatus.listChanges(obsolete, changed) || (journal && !journal->isEmpty());
    if (!m_hasLocalChanges)
        return;
    removeObsoleteFiles(obsolete);
    m_workFolderState = std::async(std::launch::async, [this] {
        m_newStatus.saveToFile(m_infos->workPath + WebSiteSynchronizationStatus::fileName);
    });
}

void Publisher::waitForWorkFolderState()
{
    if (m_workFolderState.valid())
        m_workFolderState.get();
}

void Publisher::registerGeneratedFiles()
{
    const QString prefix = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/');
    const FilesInfo *filesInfo = m_infos->project ? m_infos->project->filesInfo() : nullptr;
    // Nearly every name is one the pass registered as used, which stays as it is: those are
    // found first, on several threads, as a large site's pass names tens of thousands and each
    // looked up twice on this thread took a tenth of a one-page preview's second step.
    const auto count = size_t(m_generatedFiles.size());
    std::vector<char> registered(count, 0);
    constexpr qsizetype namesPerThread = 2048;
    runOnRanges(count, threadsFor(qint64(count), namesPerThread, QThread::idealThreadCount()),
                [&](int, size_t from, size_t to) {
                    for (size_t index = from; index < to; ++index) {
                        const QString &name = m_generatedFiles.at(qsizetype(index));
                        const SynchroElement *found = m_newStatus.findElement(name);
                        registered[index] = found && found->isUsed() && !name.contains(prefix);
                    }
                });
    for (size_t index = 0; index < count; ++index) {
        if (registered[index])
            continue;
        const QString &name = m_generatedFiles.at(qsizetype(index));
        FilesInfoEntry entry;
        if (name.contains(prefix) && filesInfo
            && filesInfo->find(QFileInfo(name).fileName(), &entry)) {
            m_newStatus.checkElement(name, entry.idModif(), true);
        } else if (const SynchroElement *found = m_newStatus.findElement(name);
                   found && !found->isUsed()) {
            // A file the pass wrote or kept that its state records without an id (a picture
            // whose reference has none) is still one of the site's: never obsolete.
            SynchroElement element = *found;
            element.setUsed(true);
            m_newStatus.insert(name, element);
        } else {
            m_newStatus.checkElement(name, QString(), false);
        }
    }
}

void Publisher::removeObsoleteFiles(const QStringList &obsolete)
{
    // A deleted file the saved state still records would be taken as there by the next pass.
    if (SynchronizationJournal *journal = m_newStatus.journal())
        journal->noteBatch(obsolete);
    QSet<QString> folders;
    for (const QString &name : std::as_const(obsolete)) {
        if (!isUsableName(name))
            continue;
        const QString path = m_infos->workPath + name;
        folders.insert(QFileInfo(path).path());
        QFile::remove(path);
    }
    QStringList ordered = folders.values();
    ordered.sort();
    for (const QString &folder : std::as_const(ordered)) {
        if (FileSystemUtil::isFolderEmpty(folder))
            QDir().rmdir(folder);
    }
}

bool Publisher::loadStatusAndCompare()
{
    const QString path = statusFilePath();
    FileSystemUtil::makePath(path);
    QFile file(path);
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Parsed once for both states: a large site's state is read on every publication.
    XmlDocument document;
    if (!data.isEmpty())
        XmlDocumentParser::parse(data, document, path);
    m_storedStatus.loadFromDocument(document);
    m_journal = std::make_unique<SynchronizationJournal>(path);
    takeJournalLeftovers(m_storedStatus);
    if (m_storedStatus.idModificationProject() == m_newStatus.idModificationProject()) {
        m_publishedStatus.loadFromDocument(document);
        takeJournalLeftovers(m_publishedStatus);
    } else {
        // Every element counts as changed, and the names already on the web space stay known so
        // that those the site no longer has are removed.
        m_publishedStatus.loadFromDocument(XmlDocument());
        const QStringList names = m_storedStatus.elementNames();
        for (const QString &name : names)
            m_publishedStatus.addElement(name, QString(), true);
        m_publishedStatus.setIdModificationProject(m_newStatus.idModificationProject());
    }
    m_publishedStatus.setAllUsed(true);
    return computeDifferences();
}

bool Publisher::computeDifferences()
{
    const SynchroDifference difference(m_newStatus, m_storedStatus);
    static const QRegularExpression templatePage(
        QRegularExpression::anchoredPattern(QStringLiteral(".*\\.wtml.*\\.html")));
    QList<SynchroElement> changed;
    changed.reserve(difference.changed.size());
    for (const SynchroElement &element : difference.changed) {
        if (m_infos->preview || !templatePage.match(element.name()).hasMatch())
            changed.append(element);
    }
    if (changed.isEmpty() && difference.removed.isEmpty())
        return false;

    m_changedElements = changed;
    const QString root = remoteRoot();
    m_infos->mDestinationCompletePath = root;
    qint64 total = 0;
    m_removals.clear();
    m_uploads.clear();
    m_removals.reserve(difference.removed.size());
    m_uploads.reserve(m_changedElements.size());
    for (const QString &name : difference.removed) {
        if (!isUsableName(name))
            continue;
        SynchroElement element(name, QString());
        m_storedStatus.element(name, element);
        element.setRemotePath(root + remoteFileName(name));
        element.setLocalPath(element.remotePath());
        m_removals.append(element);
        total += removalWeight;
    }
    const PublicationTarget target = this->target();
    const QString shop
        = m_infos->project ? m_infos->project->prestaShopCurrentInstall() : QString();
    for (SynchroElement element : std::as_const(m_changedElements)) {
        const QString name = element.name();
        if (!isUsableName(name))
            continue;
        element.setLocalPath(localSourcePath(name));
        element.setRemotePath(target.remotePath(name, shop));
        if (element.remotePath().isEmpty()) {
            emit consoleInformations(
                tr("refused shop folder for %1: %2").arg(shopConfigName, shop));
            continue;
        }
        m_uploads.append(element);
    }
    // The local files' sizes are looked at on several threads: a preview or a first publication
    // uploads every file of the site, tens of thousands on a large one.
    std::vector<qint64> sizes(size_t(m_uploads.size()), 0);
    runOnOwnThreads(int(m_uploads.size()), QThread::idealThreadCount(), [&](int index) {
        struct stat status;
        if (::stat(QFile::encodeName(m_uploads.at(index).localPath()).constData(), &status) == 0
            && S_ISREG(status.st_mode))
            sizes[size_t(index)] = qint64(status.st_size);
    });
    for (qsizetype index = 0; index < m_uploads.size(); ++index) {
        m_uploads[index].setSize(sizes[size_t(index)]);
        total += sizes[size_t(index)];
    }
    sortInUploadOrder(m_uploads);
    m_totalBytes = total;
    return true;
}

void Publisher::takeJournalLeftovers(WebSiteSynchronizationStatus &state) const
{
    for (const QString &name : m_journal->leftNames())
        state.addElement(name, QString(), true);
}

bool Publisher::saveStatus()
{
    const QString path = statusFilePath();
    // The state holds what was done, every upload whole or not made: what the journal named
    // is known again.
    if (m_publishedStatus.saveToFile(path)) {
        if (m_journal)
            m_journal->clear();
        return true;
    }
    setLastError(tr("can't write publication state %1").arg(path), true);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Transfers

bool Publisher::connexion()
{
    if (!m_vfs) {
        setLastError(tr("No file transfer is available for this kind of web space (kind %1)")
                         .arg(publicationKind()),
                     true);
        return false;
    }
    if (!m_vfs->connect(m_vfsSettings)) {
        setLastError(transferErrorText());
        return false;
    }
    connect(m_vfs, &VirtualFileSystem::progressUpload, this, &Publisher::slot_bytesUploaded,
            Qt::UniqueConnection);
    return true;
}

bool Publisher::publish()
{
    setState(StateUpdating);
    if (!connexion()) {
        m_status = publicationKind() == CustomConnexionSettings::NoBackendVfs ? StatusAccountError
                                                                              : StatusError;
        return false;
    }
    m_skippedFiles.clear();
    m_wholeUpload.reset();
    if (target().isRemote() && !m_infos->preview) {
        m_wholeUpload
            = std::make_unique<WholeUpload>(m_vfs, statusFilePath() + QStringLiteral(".upload"));
        removeUploadLeftover();
    }
    bool result = false;
    WorkListJournal journal(m_journal.get());
    while (!m_workList.isEmpty()) {
        journal.noteFront(m_workList);
        PublishedElementInfo info = m_workList.first();
        if (info.action == PublishedElementInfo::ActionUpload) {
            emit transfertStarted(info.remotePath);
            result = publishFile(info);
            emit transfertFinished(info.remotePath, info.success);
        } else if (info.action == PublishedElementInfo::ActionRemove) {
            result = removeFile(info);
            emit resourceRemoved(info.localPath, info.success);
        }
        m_workList.removeFirst();
        // A removal refused for the server's identity stops too: no later one can succeed.
        if (!result || m_abortRequested || identityRefused())
            return false;
    }
    if (m_infos->preview)
        return result;
    removeEmptiedFolders();
    if (!m_skippedFiles.isEmpty()) {
        QStringList texts;
        for (const QString &path : std::as_const(m_skippedFiles))
            texts.append(QStringLiteral("file %1 doesn't exists").arg(path));
        setLastError(texts.join(QLatin1Char('\n')), true);
        m_status = StatusError;
        return false;
    }
    return result;
}

bool Publisher::publishFile(PublishedElementInfo &info)
{
    if (info.data.isEmpty() && !QFileInfo::exists(info.localPath)) {
        // Left unpublished, the element is tried again by the next run.
        emit message(QStringLiteral("file %1 doesn't exists").arg(info.localPath));
        m_skippedFiles.append(info.localPath);
        return true;
    }
    if (m_wholeUpload)
        info.success = m_wholeUpload->put(info.data, info.localPath, info.remotePath);
    else if (!info.data.isEmpty())
        info.success = m_vfs->putData(info.data, info.remotePath, true);
    else
        info.success = m_vfs->putFile(info.localPath, info.remotePath, true);
    if (info.success) {
        m_publishedStatus.addElement(info.name, info.id, true);
        return true;
    }
    if (!identityRefused())
        setLastError(tr("Error copying file %1").arg(info.name));
    m_status = StatusError;
    return false;
}

bool Publisher::reportRefusedNames()
{
    const QStringList names = m_generation->refusedNames();
    if (names.isEmpty())
        return false;
    // The rest of the site is published, but the pages linking to these files would lead
    // nowhere: the run must not end as published.
    setLastError(tr("These files were not published: their names cannot be used on a web "
                    "space (a \\, a \"..\", a drive or a line break). Rename them and publish "
                    "again: %1")
                     .arg(names.join(QStringLiteral(", "))),
                 true);
    m_status = StatusError;
    emit statusChanged();
    return true;
}

bool Publisher::reportFailedFiles()
{
    const QStringList names = m_generation->failedFiles();
    if (names.isEmpty())
        return false;
    // Whether or not anything was left to send, the pages that show these files lead nowhere:
    // the run must not end as published, as a generation of the same site fails.
    setLastError(tr("These files could not be built; the rest of the site is published. Look at "
                    "the messages above, mend them and publish again: %1")
                     .arg(names.join(QStringLiteral(", "))),
                 true);
    m_status = StatusError;
    emit statusChanged();
    return true;
}

bool Publisher::identityRefused()
{
    if (m_vfs->errorCode() != VirtualFileSystem::ErrorPeerNotVerified)
        return false;
    // Accepting the identity is the publication settings' matter, never the publisher's.
    setLastError(tr("The server's identity is not verified (%1); check it in the publication "
                    "settings.")
                     .arg(m_vfs->errorDetail()),
                 true);
    m_status = StatusError;
    return true;
}

bool Publisher::removeFile(PublishedElementInfo &info)
{
    info.success = m_vfs->removeResource(info.remotePath);
    if (!info.success) {
        emit message(tr("Error removing file %1").arg(info.remotePath));
        // A removal lost to a dropped connection is tried again by the next run.
        if (!isGoneFromServer(info.remotePath))
            return true;
    }
    m_publishedStatus.removeElement(info.name);
    return true;
}

bool Publisher::isGoneFromServer(const QString &remotePath)
{
    const QString fileName = QFileInfo(remotePath).fileName();
    const VirtualFileList entries = m_vfs->list(folderPart(remotePath).toString());
    if (m_vfs->errorCode() != VirtualFileSystem::NoError)
        return false;
    for (const VirtualFile &entry : entries) {
        QString entryName = entry.name();
        if (entryName.endsWith(QLatin1Char('/')))
            entryName.chop(1);
        if (QFileInfo(entryName).fileName() == fileName)
            return false;
    }
    return true;
}

void Publisher::removeUploadLeftover()
{
    const QString leftover = m_wholeUpload->leftover();
    if (leftover.isEmpty())
        return;
    // Only a name inside the web space's publication folder: the journal is a file of the
    // site folder, and may come from an older setting.
    const QString base = FileSystemUtil::withTrailingSlash(m_infos->webSpace.publicationPath());
    if (!leftover.startsWith(base)
        || leftover.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        m_wholeUpload->forgetLeftover();
        return;
    }
    emit consoleInformations(tr("removing the part of an interrupted upload: %1").arg(leftover));
    if (m_vfs->removeResource(leftover) || isGoneFromServer(leftover))
        m_wholeUpload->forgetLeftover();
    m_vfs->clearError();
}

void Publisher::removeEmptiedFolders()
{
    QStringList folders;
    const QMap<QString, int> &counts = m_publishedStatus.folderCounts();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() == 0 && isUsableName(it.key()))
            folders.append(it.key());
    }
    if (folders.isEmpty())
        return;
    // Deepest first, so that a folder emptied by the removal of its sub-folder goes too.
    std::stable_sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) {
        return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
    });
    emit consoleInformations(QStringLiteral("# Cleaning empty folders... "));
    const QString root = m_infos->mDestinationCompletePath;
    for (const QString &folder : std::as_const(folders)) {
        const QString path = root + folder;
        const VirtualFileList entries = m_vfs->list(path);
        if (m_vfs->errorCode() != VirtualFileSystem::NoError)
            continue;
        // Files the user put there by hand stay, and so does their folder.
        if (!entries.isEmpty()) {
            emit consoleInformations(tr("keep folder %1 (not empty)").arg(folder));
            continue;
        }
        if (m_vfs->removeResource(path))
            emit consoleInformations(QStringLiteral("remove empty folder: ") + folder);
    }
}
