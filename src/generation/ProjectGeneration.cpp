#include "generation/ProjectGeneration.h"

#include "core/util/FileIdentity.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/HeapPolicy.h"
#include "core/util/HelpedWork.h"
#include "core/util/ImageProcessOptions.h"
#include "core/util/ImageUtil.h"
#include "core/util/OwnThreads.h"
#include "core/util/Sha1Digest.h"
#include "core/util/TextAddressIndex.h"
#include "generation/ImageRecipe.h"
#include "generation/PublisherInformations.h"
#include "generation/SynchronizationJournal.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "generation/WorkFolderScan.h"
#include "project/ApplicationSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ImageResourceReference.h"
#include "project/ImageResourceReferenceV2.h"
#include "project/PageBuildRecord.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectFileResources.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexContainer.h"
#include "project/SitemapContainer.h"
#include "project/SynchronizedContainer.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "project/shop/PSStyleSynchronizedContainer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QThread>
#include <QTransform>
#include <QUrl>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <numeric>
#include <utility>
#include <vector>

namespace {

const QString screenshotSource = QStringLiteral("screenshot/ascreen.jpg");
const QString shopStyleKey = QStringLiteral("vq-ps-style-customization.js");
const QString shopConfigKey = QStringLiteral("_.config.php");
// The largest built picture held in memory for its copies; a larger one is read for each.
constexpr qint64 heldPictureBytes = 8 * 1024 * 1024;

// The names that stand more than once in the lists, found by their hashes: a large site's pages
// claim a hundred thousand files, nearly each once, which a table of them all took long to fill
// and to free.
QSet<QString> repeatedNames(const std::vector<const QStringList *> &lists)
{
    // Hashed on several threads for a large site, each list in its place.
    std::vector<size_t> starts(lists.size() + 1, 0);
    for (size_t list = 0; list < lists.size(); ++list)
        starts[list + 1] = starts[list] + size_t(lists[list]->size());
    std::vector<std::pair<size_t, const QString *>> hashed(starts.back());
    constexpr qint64 listsPerThread = 4096;
    const int threads
        = threadsFor(qint64(lists.size()), listsPerThread, QThread::idealThreadCount());
    runOnRanges(lists.size(), threads, [&](int, size_t from, size_t to) {
        for (size_t list = from; list < to; ++list) {
            size_t at = starts[list];
            for (const QString &name : *lists[list])
                hashed[at++] = {qHash(name), &name};
        }
    });
    std::sort(hashed.begin(), hashed.end(),
              [](const auto &first, const auto &second) { return first.first < second.first; });
    QSet<QString> repeated;
    for (size_t first = 0; first < hashed.size();) {
        size_t end = first + 1;
        while (end < hashed.size() && hashed[end].first == hashed[first].first)
            ++end;
        for (size_t one = first; one < end; ++one) {
            for (size_t other = one + 1; other < end; ++other) {
                if (*hashed[one].second == *hashed[other].second)
                    repeated.insert(*hashed[one].second);
            }
        }
        first = end;
    }
    return repeated;
}

// The place of page among pages, which are in the site's order, or -1.
qsizetype placeIn(const QStringList &pages, const QString &page)
{
    const auto found = std::lower_bound(pages.cbegin(), pages.cend(), page);
    return found != pages.cend() && *found == page ? found - pages.cbegin() : -1;
}

// Clears the record's pointer to the pass's context however the pass ends.
class CurrentContextGuard
{
public:
    CurrentContextGuard(PublisherInformations *publication, GlobalHTMLGenerationContext *ctx)
        : m_publication(publication)
    {
        m_publication->currentContext = ctx;
    }
    ~CurrentContextGuard() { m_publication->currentContext = nullptr; }
    CurrentContextGuard(const CurrentContextGuard &) = delete;
    CurrentContextGuard &operator=(const CurrentContextGuard &) = delete;

private:
    PublisherInformations *m_publication;
};

// The fingerprint of a regular file of that stamp, made in place: its size, modification and
// change times and identity, "%1:%2.%3:%4.%5:%6" in decimal, or none for a file that may still
// change unseen. A page file's is made from the pass's look at it each time it is asked for: a
// table of a large site's every fingerprint, made as the pass began, lay beside the state read
// until every page had been checked.
class FingerprintText
{
public:
    // The status taken after settledBefore (FileIdentity::settledTime()), at nowSeconds since
    // the epoch or before.
    FingerprintText(const PassPageFiles::LookedStamp &stamp, qint64 settledBefore,
                    qint64 nowSeconds)
    {
        // A file changed within the file system's time resolution of the reading could keep its
        // times through a further change: such a file has no fingerprint and is read again next
        // time. A change time with a part of a second comes from a clock of a few milliseconds'
        // ticks, which no program sets back: a file of settled change time shows any later
        // change. Whole seconds wait two of them. A page saved just before a Preview had its page
        // and the state written again by the next pass, which found nothing else changed.
        constexpr qint64 settledSeconds = 2;
        const FileIdentity identity{0, qint64(stamp.inode), stamp.size, stamp.changedNs,
                                    stamp.modifiedNs};
        const auto [modifiedSeconds, modifiedPart] = split(stamp.modifiedNs);
        if (!identity.isSettled(settledBefore) && modifiedSeconds > nowSeconds - settledSeconds)
            return;
        const auto [changedSeconds, changedPart] = split(stamp.changedNs);
        char *end = m_text;
        const auto put = [&](auto number, char separator) {
            end = std::to_chars(end, m_text + sizeof m_text, number).ptr;
            if (separator)
                *end++ = separator;
        };
        put(stamp.size, ':');
        put(modifiedSeconds, '.');
        put(modifiedPart, ':');
        put(changedSeconds, '.');
        put(changedPart, ':');
        put(stamp.inode, '\0');
        m_size = end - m_text;
    }

    QLatin1StringView view() const { return QLatin1StringView(m_text, m_size); }
    QString toString() const { return QString::fromLatin1(m_text, m_size); }

private:
    // Whole seconds and their part of a time in nanoseconds, the part never negative, as a
    // file's status holds them.
    static std::pair<qint64, qint64> split(qint64 nanoseconds)
    {
        constexpr qint64 perSecond = 1'000'000'000;
        const qint64 seconds = nanoseconds / perSecond - (nanoseconds % perSecond < 0 ? 1 : 0);
        return {seconds, nanoseconds - seconds * perSecond};
    }

    char m_text[160];
    qsizetype m_size = 0;
};

} // namespace

ProjectGeneration::ProjectGeneration(QObject *parent, PublisherInformations *publication,
                                     WebSiteSynchronizationStatus *synchroState)
    : QObject(parent)
    , m_publication(publication)
    , m_connectionTag(connectionTagOf(QString()))
    , m_synchroState(synchroState)
{}

// The look at the page files and the folder it looks into, closed once every file was looked at.
struct ProjectGeneration::PageLook
{
    DIR *folder = nullptr;
    std::optional<HelpedWork> files;

    ~PageLook()
    {
        files.reset();
        if (folder)
            ::closedir(folder);
    }
};

ProjectGeneration::~ProjectGeneration()
{
    releaseMarketOptions();
}

QString ProjectGeneration::connectionTagOf(const QString &accountText)
{
    return QString::number(qChecksum(QByteArrayView(accountText.toUtf8())), 16);
}

bool ProjectGeneration::startGeneration()
{
    emitConsoleInformations(tr("Build modified element of website..."));
    emitGeneralInformations(tr("general_info_build_pages"));
    {
        const QMutexLocker files(&m_filesMutex);
        m_generated.clear();
    }
    QMutexLocker lock(&m_mutex);
    m_reportedFiles = 0;
    m_unknownSource = unknownFingerprint();
    {
        const std::lock_guard queue(m_imageQueueMutex);
        m_imageJobs.clear();
        m_imageJobNames.clear();
        m_imageRecipes.clear();
    }
    m_failedFiles.clear();
    m_missingPictures.clear();
    m_refusedNames.clear();
    {
        const std::lock_guard pageFiles(m_pageFilesMutex);
        m_pageFiles.clear();
        m_reclaimedFiles.clear();
    }
    // The files an interrupted pass was writing or deleting are unknown to this one.
    if (m_synchroState && isGenerationFolder())
        m_synchroState->openJournal(m_publication->workPath
                                    + WebSiteSynchronizationStatus::fileName);
    lock.unlock();
    // The pass's writers run on worker threads: they read a copy of the options taken here, so
    // the options dialog may reload the shared record meanwhile.
    if (project() && !m_marketOptionsTaken.exchange(true))
        MarketOptions::beginGeneration(project());
    return true;
}

void ProjectGeneration::releaseMarketOptions()
{
    if (m_marketOptionsTaken.exchange(false))
        MarketOptions::endGeneration();
}

void ProjectGeneration::stopTask()
{
    m_stopRequested = true;
}

QStringList ProjectGeneration::generatedFiles() const
{
    QMutexLocker lock(&m_filesMutex);
    return m_generated.names();
}

qint64 ProjectGeneration::generatedSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_generatedSize;
}

QStringList ProjectGeneration::failedFiles() const
{
    QMutexLocker lock(&m_mutex);
    return m_failedFiles;
}

QStringList ProjectGeneration::refusedNames() const
{
    QMutexLocker lock(&m_mutex);
    return m_refusedNames;
}

int ProjectGeneration::reportedFiles() const
{
    return m_reportedFiles.load();
}

int ProjectGeneration::imageIndex() const
{
    QMutexLocker lock(&m_mutex);
    return m_imageIndex;
}

QVector<ImageJob> ProjectGeneration::imageJobs() const
{
    const std::lock_guard lock(m_imageQueueMutex);
    return QVector<ImageJob>(m_imageJobs.cbegin(), m_imageJobs.cend());
}

WebProject *ProjectGeneration::project() const
{
    return m_publication->project;
}

bool ProjectGeneration::isPreview() const
{
    return m_publication->preview;
}

QString ProjectGeneration::outputFolder() const
{
    return m_publication->workPath;
}

QString ProjectGeneration::ftpLogin() const
{
    return QString();
}

bool ProjectGeneration::checkName(const QString &name)
{
    if (WebSiteSynchronizationStatus::isSafeName(name))
        return true;
    {
        QMutexLocker lock(&m_mutex);
        if (m_refusedNames.contains(name))
            return false;
        m_refusedNames.append(name);
    }
    emitConsoleInformations(tr("File name refused, it would leave the site folder: %1").arg(name));
    return false;
}

QString ProjectGeneration::outputPath(const QString &name)
{
    return checkName(name) ? m_publication->workPath + name : QString();
}

bool ProjectGeneration::addGeneratedFile(const QString &name)
{
    if (!checkName(name))
        return false;
    PageBuildRecord *record = PageBuildRecord::current();
    // The pictures that pages share are named by each page as it read them: the records of a
    // large site's pages, held until its end, share the pass's copy of each name.
    QString held;
    QMutexLocker lock(&m_filesMutex);
    m_generated.insert(name, record ? &held : nullptr);
    lock.unlock();
    if (record)
        record->files.append(held);
    return true;
}

void ProjectGeneration::registerGeneratedFiles(const std::vector<const QStringList *> &lists)
{
    // The names the pages kept as they are registered in the last pass: a large site's hundreds
    // of thousands, taken under one lock.
    QMutexLocker lock(&m_filesMutex);
    m_generated.insert(lists);
}

void ProjectGeneration::notifyGeneratedResource(const QString &name, bool silent)
{
    if (!silent) {
        ++m_reportedFiles;
        const QString text = tr("generation_resource %1").arg(name);
        const std::lock_guard lines(m_signalMutex);
        emit consoleInformations(text);
        emit progressMessageChanged(text);
    }
    addGeneratedFile(name);
}

bool ProjectGeneration::markResourceGenerated(const SynchroModification &stamp)
{
    if (!m_synchroState || !addGeneratedFile(stamp.fileName()))
        return false;
    if (PageBuildRecord *record = PageBuildRecord::current())
        record->elements.append(stamp.fileName());
    QMutexLocker lock(&m_mutex);
    return m_synchroState->checkElement(stamp.fileName(), stamp.id(), true);
}

QString ProjectGeneration::pageFilesDigest(const QStringList &pages) const
{
    // Each page's name, then the HTML files it claims, in UTF-16, hashed as one text. A large
    // site's sitemap names a hundred thousand pages and as many files, each text and each record
    // a wait for memory: the digest of 100,000 pages took 35 ms on one thread, a fifth of a pass
    // that found nothing changed. Runs of pages are gathered into pieces on several threads, and
    // the pieces hashed in their order (Qt's SHA-1 took 15 ms of it at that size).
    constexpr qsizetype pagesPerPiece = 2048;
    const qsizetype pieceCount = (pages.size() + pagesPerPiece - 1) / pagesPerPiece;
    std::vector<QByteArray> pieces(static_cast<size_t>(pieceCount));
    QMutexLocker lock(&m_mutex);
    // Read alone by the helpers: no writer changes the state under the lock.
    HelpedWork::run(int(pieceCount), threadsFor(pieceCount, 1, m_workerCount) - 1, [&](int index) {
        QByteArray &piece = pieces[size_t(index)];
        const auto add = [&](QStringView text, char end) {
            piece.append(reinterpret_cast<const char *>(text.utf16()),
                         text.size() * qsizetype(sizeof(char16_t)));
            piece.append(end);
        };
        const qsizetype first = index * pagesPerPiece;
        const qsizetype last = qMin(first + pagesPerPiece, pages.size());
        // The sitemap's pages come mostly in the order of their names, as the records lie.
        qsizetype hint = 0;
        for (qsizetype at = first; at < last; ++at) {
            const QString &page = pages.at(at);
            add(page, '\n');
            const PageSourceRecord *record
                = m_synchroState ? m_synchroState->findPageRecord(page, hint) : nullptr;
            const QStringList *claims = record ? &record->requests.claims : nullptr;
            if (!claims && !m_unrecordedClaims.isEmpty()) {
                const auto unrecorded = m_unrecordedClaims.constFind(page);
                if (unrecorded != m_unrecordedClaims.cend())
                    claims = &unrecorded.value();
            }
            if (claims) {
                for (const QString &claim : *claims)
                    add(claim, '\t');
            }
        }
    });
    lock.unlock();
    const auto digest = [&pieces](auto &hash) {
        for (const QByteArray &piece : pieces)
            hash.addData(piece);
        return QString::fromLatin1(hash.result().toHex().left(16));
    };
    // The system's SHA-1 loads the library's algorithms at its first use in a process, a
    // millisecond and more, which a pass that writes no page pays here: a site of one piece, whose
    // digest takes a tenth of that, is hashed by Qt's.
    if (pieces.size() > 1) {
        Sha1Digest hash;
        return digest(hash);
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    return digest(hash);
}

bool ProjectGeneration::synchronizationId(PageHTMLGenerationContext *ctx,
                                          const ResourceReference *ref, const QString &name)
{
    return checkReference(ctx, ref, name, QString());
}

bool ProjectGeneration::checkReference(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                                       const QString &name, const QString &source)
{
    if (!m_synchroState)
        return false;
    const bool perLanguage = ref && ref->isMultilang() && ctx;
    const QString language = perLanguage ? ctx->language() : QString();
    const QString target = perLanguage ? m_connectionTag : QString();
    if (PageBuildRecord *record = PageBuildRecord::current())
        record->elements.append(name.isEmpty() && ref ? ref->publishedImage() : name);
    if (!ref)
        return false;
    // Named before the state is locked: pages are written on several threads, and every
    // picture and page checks its element.
    const SynchroElement element = WebSiteSynchronizationStatus::resourceElement(
        QString(), ref, project(), language, target, name);
    // A reference never given a modification id (a starting site's, an older file's) is known
    // by its source alone.
    const QString id = source.isEmpty() ? element.id() : element.id() + QLatin1Char('#') + source;
    QMutexLocker lock(&m_mutex);
    return m_synchroState->checkElement(element.name(), id, true);
}

void ProjectGeneration::reportFailure(const QString &name)
{
    {
        QMutexLocker lock(&m_mutex);
        // Recorded with an empty id, the file is built again by the next pass.
        if (m_synchroState && WebSiteSynchronizationStatus::isSafeName(name))
            m_synchroState->addElement(name, QString(), true);
        if (!m_failedFiles.contains(name))
            m_failedFiles.append(name);
    }
    emitConsoleInformations(tr("error building %1").arg(name));
}

void ProjectGeneration::reportMissingPicture(const QString &pageName, const QString &key,
                                             const QString &name, const QString &message)
{
    {
        // Once a pass, however many pages show it.
        QMutexLocker lock(&m_mutex);
        if (m_missingPictures.contains(name))
            return;
        m_missingPictures.insert(name);
    }
    if (!pageName.isEmpty())
        emitConsoleInformations(message.arg(pageName, key));
    reportFailure(name);
}

bool ProjectGeneration::claimPageFile(const QString &name, const QString &pageName)
{
    if (PageBuildRecord *record = PageBuildRecord::current())
        record->claims.append(name);
    QString owner;
    bool kept = true;
    {
        const std::lock_guard lock(m_pageFilesMutex);
        auto it = m_pageFiles.find(name);
        if (it == m_pageFiles.end()) {
            m_pageFiles.insert(name, pageName);
            return true;
        }
        owner = it.value();
        if (owner == pageName)
            return true;
        // The same page is kept whichever of the two is written first: the later in the site's
        // order. A page that took the file before it may be writing it at this moment: the kept
        // one is written at the end of the pages, alone.
        kept = placeIn(m_pageOrder, pageName) > placeIn(m_pageOrder, owner);
        if (kept) {
            it.value() = pageName;
            m_reclaimedFiles.insert(name);
        }
    }
    emitConsoleInformations(tr("%1 and %2 both write %3: the later one is kept")
                                .arg(kept ? owner : pageName, kept ? pageName : owner, name));
    return false;
}

void ProjectGeneration::replaceTemplateVariables(const QString &language, QString &text) const
{
    text.replace(QStringLiteral("$tlvx.FTP_LOGIN"), ftpLogin());
    text.replace(QStringLiteral("$tlvx.LANG"), language);
    text.replace(QStringLiteral("$vq_var.LANG"), language);
}

void ProjectGeneration::replaceTemplateVariables(PageHTMLGenerationContext *ctx,
                                                 QString &text) const
{
    replaceTemplateVariables(ctx ? ctx->urlLanguage() : QString(), text);
}

void ProjectGeneration::emitGeneralInformations(const QString &text)
{
    const std::lock_guard lines(m_signalMutex);
    emit generalInformations(text);
}

void ProjectGeneration::emitConsoleInformations(const QString &text)
{
    const std::lock_guard lines(m_signalMutex);
    emit consoleInformations(text);
}

void ProjectGeneration::emitProgressBarMaximumChanged(int maximum)
{
    const std::lock_guard lines(m_signalMutex);
    emit progressBarMaximumChanged(maximum);
}

void ProjectGeneration::emitProgressBarValueChanged(int value)
{
    const std::lock_guard lines(m_signalMutex);
    emit progressBarValueChanged(value);
}

// ---------------------------------------------------------------------------------------------
// The pass

bool ProjectGeneration::buildWebSite()
{
    const auto release = qScopeGuard([this] { releaseMarketOptions(); });
    WebProject *site = project();
    if (!site)
        return false;
    // Listed unread: a page that cannot be read is reported when its turn comes.
    const QStringList pages = site->pageFileNames(WebProject::AllPageKinds);
    // The pages kept as they are take a few file times each, each master and footer looked at
    // once: looked at on threads of their own while this one makes the pass ready and finds
    // the pages' records.
    PassPageFiles pageFiles;
    lookAtPageFiles(pages, &pageFiles);
    {
        QMutexLocker lock(&m_mutex);
        m_generatedSize = 0;
        m_defaultQuality = ApplicationSettings::instance()->defaultImageQuality();
    }
    {
        // A page's document and the files it links to: grown once, not page by page.
        const QMutexLocker files(&m_filesMutex);
        m_generated.reserve(2 * pages.size());
    }
    // What the last scan of the work folder kept is read while the pass builds, unless the
    // caller began reading it before.
    std::optional<WorkFolderScan::KeptListings> ownListings;
    WorkFolderScan::KeptListings *keptListings = std::exchange(m_givenListings, nullptr);
    if (!isGenerationFolder())
        keptListings = nullptr;
    else if (!keptListings)
        keptListings = &ownListings.emplace(m_publication->workPath);
    GlobalHTMLGenerationContext ctx(site, this);
    // No page changes while the pass writes them: the masters' and footers' components are
    // written once for the pages that show them alike.
    ctx.reuseSharedComponentHtml();
    const CurrentContextGuard current(m_publication, &ctx);
    // Every page links the icon by its name, whether or not the home page is written in this
    // pass, and before the threads that write them read it.
    site->nameSiteIcon();

    buildScreenshot();

    // A page whose page files are all as the last pass of this folder found them is neither
    // read nor written: what its writing asked of the pass then is asked again. The other pages
    // are read and written on several threads, in batches. Once a batch is written, the pages
    // the pass read for it are taken out of the cache, all but the masters and footers that
    // pages share, so that a large site never lies in memory whole; the threads go on with the
    // next batch meanwhile, and a page taken out is deleted once the writings begun before are
    // over, as none begun later can find it.
    {
        QMutexLocker lock(&m_mutex);
        if (m_synchroState)
            m_synchroState->setPageInputs(pageInputs());
        m_writtenPages.clear();
        m_unrecordedClaims.clear();
    }
    {
        const std::lock_guard lock(m_pageFilesMutex);
        m_pageOrder = pages;
    }
    {
        const std::lock_guard lock(m_fingerprintMutex);
        m_passFingerprints.clear();
        m_pictureDigests.clear();
    }
    {
        const std::lock_guard lock(m_moduleListsMutex);
        m_moduleLists.clear();
    }
    {
        const std::lock_guard lock(m_sharedPageFilesMutex);
        m_sharedPageFiles.clear();
    }
    // A page held in memory may differ from its file: it is written from memory, and kept.
    const QStringList inMemory = site->cachedPageNames();
    const QSet<QString> cached(inMemory.cbegin(), inMemory.cend());
    QStringList changed = keepUnchangedPages(pages, cached, &pageFiles);
    finishPageLook();
    // The tables that found a large site's unchanged pages were freed on this thread and on the
    // threads that checked them, into heaps the rest of a pass that keeps them does not reuse:
    // kept, they lay under the scan of the work folder, at the peak of the pass. Given back in
    // a couple of milliseconds at 100,000 pages.
    if (pages.size() - changed.size() >= tablesApartPages)
        HeapPolicy::releaseFreedMemory();
    notePagesRewritten(changed);
    // A first pass writes every page: the site's list serves, rather than a copy of it held
    // through the pass.
    if (changed.size() == pages.size())
        changed = pages;
    const auto passEnded = qScopeGuard([this] { forgetLookedFiles(); });
    const int keptCount = int(pages.size() - changed.size());
    const int changedCount = int(changed.size());
    emitProgressBarMaximumChanged(int(pages.size()));
    if (keptCount > 0)
        emitProgressBarValueChanged(keptCount);
    QSet<QString> shared;
    // Whether each page could be read. Its record goes to the state as its writing ends, made
    // and kept by the thread that wrote it: held apart until the pictures were built, a large
    // site's records were copied into the state on this thread, whose heap cannot reuse what the
    // writers' copies freed.
    std::vector<char> written(static_cast<size_t>(changedCount), 0);
    // The pages' sources, most of which many pages name.
    const auto sourceTable = std::make_shared<PageSourceList::Table>();
    QVector<QStringList> related(changedCount);
    // Whether each page's writing has begun, and ended; the page it read, and on which thread.
    std::vector<std::atomic_bool> begun(changedCount);
    std::vector<std::atomic_bool> ended(changedCount);
    // One past the last page whose writing has begun, raised before the writing reads a page:
    // the writings under way lie below it, and each batch looks no further than this, where
    // looking to the end of a large site made every batch cost as much as the pages left.
    std::atomic_int begunEnd{0};
    std::vector<std::atomic<const WebPageData *>> readPages(changedCount);
    std::vector<std::atomic<Qt::HANDLE>> readers(changedCount);
    // Pages out of the cache, each set deleted once the writings that had begun when it was
    // taken out have ended: a writing begun later finds none of them. Each page goes with the
    // thread that read it, or none when that is not known.
    struct Released
    {
        QList<QPair<WebPageData *, Qt::HANDLE>> pages;
        QList<int> writings;
    };
    QList<Released> released;
    std::mutex releasedMutex;
    int batchesDone = 0;
    int firstUnended = 0;
    // By the writing threads as they go, each the pages it read, and by the calling thread those
    // of no known reader and, at the end, all that are left. Deleted on the calling thread alone,
    // pages fell behind the writers on a large site, and its memory grew with every batch; by
    // any writer, a page's memory went back to the heap of the thread that read it, which the
    // two threads then took turns to lock.
    const auto deleteReleased = [&](bool all) {
        const Qt::HANDLE self = QThread::currentThreadId();
        QList<WebPageData *> unused;
        {
            const std::lock_guard lock(releasedMutex);
            for (auto set = released.begin(); set != released.end();) {
                const bool free = all
                                  || std::all_of(set->writings.cbegin(), set->writings.cend(),
                                                 [&](int index) { return ended[index].load(); });
                if (free) {
                    set->pages.removeIf([&](const QPair<WebPageData *, Qt::HANDLE> &page) {
                        const bool mine = all || !page.second || page.second == self;
                        if (mine)
                            unused.append(page.first);
                        return mine;
                    });
                }
                if (set->pages.isEmpty())
                    set = released.erase(set);
                else
                    ++set;
            }
        }
        qDeleteAll(unused);
    };
    // On the calling thread as pages end, in the order of the batches.
    const auto releaseBatches = [&] {
        while (firstUnended < changedCount && ended[firstUnended].load())
            ++firstUnended;
        for (;;) {
            const int first = batchesDone * pageBatchSize;
            const int end = qMin(first + pageBatchSize, changedCount);
            if (first >= changedCount || firstUnended < end)
                break;
            for (int index = first; index < end; ++index) {
                if (!written[size_t(index)])
                    emitConsoleInformations(tr("Can't read page %1").arg(changed.at(index)));
                for (const QString &name : std::as_const(related[index]))
                    shared.insert(name);
                // Let go, not emptied: an emptied list keeps its room, one block for each page
                // of a large site until the last is written.
                related[index] = QStringList();
            }
            ++batchesDone;
            QHash<const WebPageData *, Qt::HANDLE> readBy;
            for (int index = first; index < changedCount && begun[index].load(); ++index) {
                if (const WebPageData *page = readPages[index].load())
                    readBy.insert(page, readers[index].load());
            }
            Released set;
            for (WebPageData *page : site->takeCachedPagesExcept(cached + shared))
                set.pages.append({page, readBy.value(page)});
            const int begunBefore = begunEnd.load();
            for (int index = firstUnended; index < begunBefore; ++index) {
                if (begun[index].load() && !ended[index].load())
                    set.writings.append(index);
            }
            const std::lock_guard lock(releasedMutex);
            released.append(set);
        }
    };
    runInParallel(
        changedCount,
        [&](int index) {
            deleteReleased(false);
            begun[index] = true;
            for (int seen = begunEnd.load();
                 seen <= index && !begunEnd.compare_exchange_weak(seen, index + 1);) {
            }
            const auto end = qScopeGuard([&] { ended[index] = true; });
            const QString &name = changed.at(index);
            const PassPageFiles::Scope looked(&pageFiles);
            // Taken before the reading: a change made while the page is read shows next time.
            const QString fingerprint = sourceFingerprint(name);
            WebPageData *page = site->page(name);
            if (!page)
                return;
            readers[index] = QThread::currentThreadId();
            readPages[index] = page;
            written[size_t(index)] = 1;
            PageSourceRecord record;
            record.page = name;
            record.sources = PageSourceList(sourceTable);
            record.sources.appendUnique({name, fingerprint});
            {
                PageBuildRecord recorded;
                const PageBuildRecord::Scope recording(&recorded);
                const RelatedPageMemo foundPages;
                // The master and the footers count among the page's sources whether or not its
                // writers ask for them again.
                WebPageData *pageTemplate = page->templatePage();
                for (const WebPageData *other :
                     {pageTemplate, pageTemplate ? pageTemplate->footerPage() : nullptr,
                      page->footerPage()}) {
                    if (other)
                        related[index].append(other->fileName());
                }
                buildPage(page);
                completePageRecord(record, std::move(recorded));
            }
            storePageRecord(std::move(record));
        },
        keptCount,
        [&] {
            releaseBatches();
            // The pages still out once every page is written are deleted off this thread, below.
            if (firstUnended < changedCount)
                deleteReleased(false);
        });
    // Every writing has ended.
    if (m_stopRequested) {
        deleteReleased(true);
        return false;
    }
    releaseBatches();
    // Before the site's own files and the pictures are written: those pages held beside the
    // pictures being scaled would raise the pass's peak memory by the size of a batch.
    deleteReleased(true);
    {
        QMutexLocker lock(&m_mutex);
        // Most often every page read: the list of those to write serves.
        if (std::find(written.cbegin(), written.cend(), 0) == written.cend()) {
            m_writtenPages = changed;
        } else {
            for (int index = 0; index < changedCount; ++index) {
                if (written[size_t(index)])
                    m_writtenPages.append(changed.at(index));
            }
        }
    }
    // The writings' own tables serve no further step, and the end of the page phase is the pass's
    // highest use of memory: a large site's 4 MB of them go first.
    related = QVector<QStringList>();
    written = std::vector<char>();
    std::vector<std::atomic_bool>().swap(begun);
    std::vector<std::atomic_bool>().swap(ended);
    std::vector<std::atomic<const WebPageData *>>().swap(readPages);
    std::vector<std::atomic<Qt::HANDLE>>().swap(readers);
    rewriteReclaimedFiles();
    // Only the writing of the pages looks at the page files and at the pages' order and HTML
    // files: on a large site these would lie beside the queue of its pictures and the scan of
    // the work folder.
    releasePagePhase();
    pageFiles.release();
    // The pages read and the writers' texts freed lie in the writing threads' heaps, which the
    // pictures' threads and the state's growth do not all reuse: given back, they do not add to
    // the pass's peak. Fewer pages than a batch leave less than a batch holds at any time, and
    // the look through the heaps of a large site took a good part of a pass that wrote one page.
    const bool manyPagesFreed = changedCount >= pageBatchSize;
    if (manyPagesFreed)
        HeapPolicy::releaseFreedMemory();

    if (SitemapContainer *sitemap = site->sitemap())
        sitemap->publish(&ctx, this);
    ctx.forgetPageHtmlFiles();
    {
        QMutexLocker lock(&m_mutex);
        m_unrecordedClaims = QHash<QString, QStringList>();
    }
    if (ctx.isSearchIndexRequested() && site->searchIndexContainer())
        site->searchIndexContainer()->publish(&ctx, this);
    publishSiteFiles(&ctx);
    publishShopStyleImages(&ctx);
    if (const ProjectFileResources *resources = site->staticFiles())
        resources->addRequiredFiles(&ctx, this);
    addMarketOptionFiles();

    emitGeneralInformations(tr("general_info_build_images"));
    releaseQueueLookups();
    const int images = buildImages();
    releaseImageQueue();
    m_publication->currentContext = nullptr;
    dropFailedPageRecords();
    // What the pages and the pictures freed lies in the heaps of the threads that wrote them,
    // where the scan's allocations on this thread cannot reuse it: given back, it does not add
    // to the pass's peak.
    if (manyPagesFreed || images > 0)
        HeapPolicy::releaseFreedMemory();

    if (isGenerationFolder()) {
        // Each file of the work folder is one of the pass's, whose size counts, or obsolete.
        const QString filesFolder = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/');
        std::atomic<qint64> scannedSize{0};
        QStringList obsolete;
        std::mutex obsoleteMutex;
        // Held through the scan, whose threads read the pass's files without it: no writer adds
        // one meanwhile.
        QMutexLocker files(&m_filesMutex);
        const auto visit = [&](const QString &name, qint64 size) {
            if (m_generated.contains(name)) {
                if (!name.startsWith(filesFolder))
                    scannedSize += size;
            } else if (name != WebSiteSynchronizationStatus::fileName && name != shopConfigKey) {
                const std::lock_guard lock(obsoleteMutex);
                obsolete.append(name);
            }
        };
        const WorkFolderScan content(m_publication->workPath, visit, keptListings);
        files.unlock();
        countGeneratedSize(scannedSize.load());
        content.removeEmptyFolders(removeObsoleteFiles(obsolete));
    } else {
        countGeneratedSize(std::nullopt);
        emitConsoleInformations(tr("Obsolete files are kept: %1 is not a generation folder")
                                    .arg(m_publication->workPath));
    }
    emitConsoleInformations(tr("Web site %1 files + %2 images (size=%3)")
                                .arg(reportedFiles())
                                .arg(images)
                                .arg(FileSystemUtil::sizeText(generatedSize())));
    return true;
}

void ProjectGeneration::forgetLookedFiles()
{
    m_lookedFiles = nullptr;
}

void ProjectGeneration::releasePagePhase()
{
    forgetLookedFiles();
    {
        const std::lock_guard lock(m_fingerprintMutex);
        m_passFingerprints.clear();
    }
    {
        const std::lock_guard lock(m_moduleListsMutex);
        m_moduleLists.clear();
    }
    {
        const std::lock_guard lock(m_sharedPageFilesMutex);
        m_sharedPageFiles.clear();
    }
    const std::lock_guard lock(m_pageFilesMutex);
    m_pageFiles.clear();
    // Let go, not emptied: the order is the pass's list of pages, which emptied would have made a
    // fresh block of a large site's every page at the pass's highest use of memory.
    m_pageOrder = QStringList();
}

void ProjectGeneration::releaseQueueLookups()
{
    const std::lock_guard lock(m_imageQueueMutex);
    m_imageJobNames.clear();
    m_imageRecipes.clear();
}

void ProjectGeneration::releaseImageQueue()
{
    const std::lock_guard lock(m_imageQueueMutex);
    m_imageJobs = std::deque<ImageJob>();
}

void ProjectGeneration::rewriteReclaimedFiles()
{
    QStringList pages;
    {
        QMutexLocker lock(&m_mutex);
        const std::lock_guard pageFiles(m_pageFilesMutex);
        for (const QString &name : std::as_const(m_reclaimedFiles)) {
            // Recorded as failed, the file is written whatever the state held for it.
            if (m_synchroState)
                m_synchroState->addElement(name, QString(), true);
            const QString page = m_pageFiles.value(name);
            if (!pages.contains(page))
                pages.append(page);
        }
        m_reclaimedFiles.clear();
    }
    for (const QString &name : std::as_const(pages)) {
        if (WebPageData *page = project()->page(name))
            buildPage(page);
    }
}

void ProjectGeneration::runOnOwnThreads(int count, qsizetype items,
                                        const std::function<void(int)> &work,
                                        qsizetype perThread) const
{
    // The calling thread takes indexes beside its helpers, and waits only for those they began:
    // on a busy machine a helper may wait for a processor until the calling thread is done.
    HelpedWork::run(count, threadsFor(items, perThread, m_workerCount) - 1, work);
}

QStringList ProjectGeneration::writtenPages() const
{
    QMutexLocker lock(&m_mutex);
    return m_writtenPages;
}

QString ProjectGeneration::pageInputs() const
{
    // Everything outside the page files that a page's document or the names of its files
    // depend on; the project file holds the site's settings.
    WebProject *site = project();
    const MultilanguageSettings &languages = site->multilanguageSettings();
    const ProjectGeneralSettings &settings = site->generalSettings();
    // The last, the form of the records: those made before the pages' pictures were among
    // their sources would keep a picture replaced on disk, and are dropped.
    return QStringList{WebProject::applicationVersionText(),
                       site->idModification(),
                       m_connectionTag,
                       isPreview() ? QStringLiteral("preview") : QStringLiteral("publication"),
                       languages.isMultilanguage() ? languages.languages().join(QLatin1Char(','))
                                                   : QString(),
                       settings.defaultMessageLanguage(),
                       settings.multidomainFeatures() ? QStringLiteral("1") : QStringLiteral("0"),
                       site->projectContext().homePage(),
                       projectFingerprint(),
                       QStringLiteral("pictures")}
        .join(QLatin1Char('|'));
}

QString ProjectGeneration::projectFingerprint() const
{
    // The bytes of the project file, not its times: the program saves it with every page, most
    // often as it was, and each save had every page of the site read and built again by the
    // next pass, two passes when it ran within the file times' resolution.
    QFile file(project()->projectContext().projectPath() + project()->projectFileName());
    if (file.open(QIODevice::ReadOnly)) {
        // Stamps that no page's document shows are left out. The search index's changes with
        // the words of any page, and only the pages with a search box show it: their records
        // hold it as a source of their own. The home page's and the site screenshot's change
        // with every edit of the home page: the home page's own file is its source, its name
        // is among the inputs, and the screenshot is a file of its own. With them, an edit of
        // the home page had every page of the site read and built again.
        QByteArray bytes = file.readAll();
        for (const char *element : {"search_index", "home_page", "synchro_screenshot_ascreen"}) {
            const QByteArray name(element);
            const qsizetype from = bytes.indexOf('<' + name + '>');
            const qsizetype to = from < 0 ? -1 : bytes.indexOf("</" + name + '>', from);
            if (to > from)
                bytes.remove(from, to - from);
        }
        return QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    }
    // Without a file to read, the pages recorded now are not kept by a later pass.
    return unknownFingerprint();
}

QString ProjectGeneration::unknownFingerprint()
{
    static std::atomic<quint64> unsettledPasses{0};
    return QStringLiteral("unsettled %1 %2")
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(++unsettledPasses);
}

QString ProjectGeneration::pictureSource(const QString &key)
{
    return pictureSourcePrefix + QString::fromLatin1(QUrl::toPercentEncoding(key));
}

QString ProjectGeneration::pictureDigest(const QString &key)
{
    {
        const std::lock_guard lock(m_fingerprintMutex);
        const auto found = m_pictureDigests.constFind(key);
        if (found != m_pictureDigests.cend())
            return found.value();
    }
    // Read without the lock: the pages' threads ask for other pictures meanwhile.
    QString digest;
    const QString path = ResourceReference::imageFilePath(project(), key);
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly) && hash.addData(&file))
        digest = QString::fromLatin1(hash.result().toHex());
    const std::lock_guard lock(m_fingerprintMutex);
    // The first thread's digest serves the whole pass.
    auto kept = m_pictureDigests.constFind(key);
    if (kept == m_pictureDigests.cend())
        kept = m_pictureDigests.insert(key, digest);
    return kept.value();
}

QString ProjectGeneration::fileFingerprint(const QString &path)
{
    const qint64 settledBefore = FileIdentity::settledTime();
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString();
    return fileFingerprint(status, settledBefore);
}

QString ProjectGeneration::fileFingerprint(const struct stat &status, qint64 settledBefore)
{
    if (!S_ISREG(status.st_mode))
        return QString();
    return FingerprintText(PassPageFiles::looked(PageSummaryList::fileStamp(status)), settledBefore,
                           QDateTime::currentSecsSinceEpoch())
        .toString();
}

QString ProjectGeneration::sourceFingerprint(const QString &page) const
{
    if (page == searchIndexSource) {
        const SearchIndexContainer *index = project()->searchIndexContainer();
        return QStringLiteral("id:") + (index ? index->modificationId() : QString());
    }
    if (page.startsWith(linkSourcePrefix)) {
        const std::optional<QString> custom
            = project()->linkedPageCustomName(page.mid(linkSourcePrefix.size()));
        // In ASCII, as the state's quick reader takes it.
        return custom
                   ? QStringLiteral("name:") + QString::fromLatin1(QUrl::toPercentEncoding(*custom))
                   : QString();
    }
    if (page.startsWith(pictureSourcePrefix)) {
        const QString key = QUrl::fromPercentEncoding(
            QStringView(page).mid(pictureSourcePrefix.size()).toLatin1());
        const QString path = ResourceReference::imageFilePath(project(), key);
        return path.isEmpty() ? QString() : fileFingerprint(path);
    }
    if (m_lookedFiles) {
        const qsizetype place = placeIn(m_lookedFiles->pages, page);
        if (place >= 0 && m_lookedFiles->stamps[size_t(place)].size >= 0)
            return FingerprintText(m_lookedFiles->stamps[size_t(place)], m_lookSettledBefore,
                                   m_lookSeconds)
                .toString();
    }
    return fileFingerprint(project()->projectContext().webPagesPath() + page);
}

void ProjectGeneration::lookAtPageFiles(const QStringList &pages, PassPageFiles *files)
{
    finishPageLook();
    const QString folder = project()->projectContext().webPagesPath();
    files->folder = folder;
    files->folderInside
        = FileSystemUtil::isInside(folder, project()->projectContext().projectPath());
    m_lookedFiles = files;
    // A large site's thousands of pages on several threads, each in its own place: the names
    // come from one listing of the folder, each once.
    files->pages = pages;
    files->stamps.assign(size_t(pages.size()), PassPageFiles::LookedStamp());
    const int count = int(pages.size());
    if (count == 0)
        return;
    // The site's opening looked at the same files just before, when its process asked it to
    // keep that look for the pass.
    if (std::optional<WebProject::PageFilesLook> opening = project()->takePageFilesLook(pages)) {
        files->stamps = std::move(opening->stamps);
        m_lookSettledBefore = opening->settledBefore;
        m_lookSeconds = opening->seconds;
        return;
    }
    m_lookSettledBefore = FileIdentity::settledTime();
    m_lookSeconds = QDateTime::currentSecsSinceEpoch();
    auto look = std::make_unique<PageLook>();
    // Each name looked at in the folder opened once, rather than by a path from the root built,
    // encoded and walked again for every page (a tenth of the look's time on a large site). A
    // folder that cannot be opened so is looked into by path.
    look->folder = ::opendir(QFile::encodeName(folder).constData());
    const int descriptor = look->folder ? ::dirfd(look->folder) : -1;
    const auto lookAt = [files, folder, descriptor](int index) {
        // Not through a symbolic link: only a file itself is known to lie in its folder.
        const QString &page = files->pages.at(index);
        struct stat status;
        const int looked = descriptor >= 0 && !page.startsWith(QLatin1Char('/'))
                               ? ::fstatat(descriptor, QFile::encodeName(page).constData(), &status,
                                           AT_SYMLINK_NOFOLLOW)
                               : ::lstat(QFile::encodeName(folder + page).constData(), &status);
        if (looked != 0 || !S_ISREG(status.st_mode))
            return;
        files->stamps[size_t(index)] = PassPageFiles::looked(PageSummaryList::fileStamp(status));
    };
    // The calling thread looks at those left when it waits for the look's end.
    look->files.emplace(count, threadsFor(count, pageFilesPerThread, m_workerCount) - 1, lookAt);
    m_pageLook = std::move(look);
}

void ProjectGeneration::finishPageLook()
{
    if (!m_pageLook)
        return;
    m_pageLook->files->finish();
    m_pageLook.reset();
}

QStringList ProjectGeneration::keepUnchangedPages(const QStringList &pages,
                                                  const QSet<QString> &inMemory,
                                                  const PassPageFiles *pageFiles)
{
    const auto count = size_t(pages.size());
    // Each page's record of the last pass, looked up once; in records, none for a page held in
    // memory.
    std::vector<const PageSourceRecord *> found(count, nullptr);
    std::vector<const PageSourceRecord *> records(count, nullptr);
    // Whether each page is as the last pass wrote it, and whether every file its record names
    // may be registered as it stands.
    std::vector<char> same(count, 0);
    std::vector<char> safeFiles(count, 0);
    // The state's element of each element of each record, found once, from the record's offset:
    // a large site's pages check hundreds of thousands of them, each a search of the state.
    std::vector<size_t> offsets(count + 1, 0);
    std::vector<const SynchroElement *> built;
    QStringList changed;
    QStringList refused;
    QSet<QString> modules;
    bool searchIndex = false;
    if (m_synchroState) {
        QMutexLocker lock(&m_mutex);
        // The records read with the state name its elements by the very texts of their names:
        // found so, each without a search among the texts. Indexed beside the finding of the
        // records, which leaves the elements as they are.
        const bool recorded = m_synchroState->pageRecordCount() > 0;
        TextAddressIndex<SynchroElement, &SynchroElement::nameOf> elementsByText(
            recorded ? m_synchroState->elementCount() : 0);
        HelpedWork indexing(recorded ? 1 : 0, 1, [&](int) {
            m_synchroState->forEachElement(
                [&](const SynchroElement &element) { elementsByText.add(&element); });
        });
        // A large site's pages are looked up on several threads, each a run of them.
        const int runs = int((count + pagesPerRun - 1) / pagesPerRun);
        constexpr qsizetype recordsPerThread = 4096;
        const int findThreads = threadsFor(qsizetype(count), recordsPerThread, m_workerCount);
        runOnThreads(runs, findThreads, [&](int run) {
            const size_t begin = size_t(run) * pagesPerRun;
            const size_t end = qMin(count, begin + pagesPerRun);
            // The pages come in the order of their names, as the records lie.
            qsizetype hint = 0;
            for (size_t index = begin; index < end; ++index) {
                const QString &page = pages.at(qsizetype(index));
                found[index] = m_synchroState->findPageRecord(page, hint);
                if (found[index] && !inMemory.contains(page)) {
                    records[index] = found[index];
                    offsets[index + 1] = size_t(records[index]->requests.elements.size());
                }
            }
        });
        // The files that pages shared in the last pass (or that a page wrote twice): the file
        // holds one page's only, and any of them may have changed since.
        std::vector<const QStringList *> claims;
        claims.reserve(count);
        for (const PageSourceRecord *record : found) {
            if (record)
                claims.push_back(&record->requests.claims);
        }
        const QSet<QString> shared = repeatedNames(claims);
        claims = std::vector<const QStringList *>();
        std::partial_sum(offsets.cbegin(), offsets.cend(), offsets.begin());
        built.assign(offsets[count], nullptr);
        indexing.finish();
        finishPageLook();
        // Read only, on threads, as a large site has tens of thousands of sources and files to
        // compare. A thread takes a run of pages at a time, which share their masters and
        // footers and link mostly to the same pages (the menus', their neighbours'): each such
        // source, one entry of the records' table, is checked once a run.
        // The pages are those looked at, in their order: a page's own fingerprint is found by
        // its place, without a search of a large site's list.
        const bool lookedAt = m_lookedFiles && m_lookedFiles->pages.constData() == pages.constData()
                              && m_lookedFiles->stamps.size() == count;
        const auto isCurrent = [&](const PageSourceList::Source &source) {
            // The look at the page files took all but the pictures, the search index and pages
            // gone.
            const QString now = sourceFingerprint(source.first);
            return !now.isEmpty() && now == source.second;
        };
        // The verdict on each picture, which every run of pages asks for: each run looked at
        // the site's pictures' files again.
        QHash<const PageSourceList::Source *, bool> pictureVerdicts;
        std::mutex pictureVerdictsMutex;
        const auto isCurrentPicture = [&](const PageSourceList::Source &source) {
            {
                const std::lock_guard verdicts(pictureVerdictsMutex);
                const auto found = pictureVerdicts.constFind(&source);
                if (found != pictureVerdicts.cend())
                    return found.value();
            }
            const bool current = isCurrent(source);
            const std::lock_guard verdicts(pictureVerdictsMutex);
            pictureVerdicts.insert(&source, current);
            return current;
        };
        // elementHints: for each place in the records' lists of elements, where the last element
        // of that place was found in the state: the pages of a run come in the order of their
        // names, their files most often in the same, and the files they share stand in the
        // same place of each record.
        const auto check = [&](size_t index, QHash<const PageSourceList::Source *, bool> &known,
                               std::vector<qsizetype> &elementHints) {
            const PageSourceRecord *record = records[index];
            if (!record)
                return;
            for (const QString &claim : record->requests.claims) {
                if (shared.contains(claim))
                    return;
            }
            const QString &page = pages.at(qsizetype(index));
            for (auto source = record->sources.cbegin(); source != record->sources.cend();
                 ++source) {
                bool current = false;
                if (source == record->sources.cbegin() && lookedAt
                    && m_lookedFiles->stamps[index].size >= 0 && source->first == page) {
                    const FingerprintText now(m_lookedFiles->stamps[index], m_lookSettledBefore,
                                              m_lookSeconds);
                    current = !now.view().isEmpty() && now.view() == source->second;
                } else {
                    auto verdict = known.constFind(&*source);
                    if (verdict == known.cend()) {
                        verdict
                            = known.insert(&*source, source->first.startsWith(pictureSourcePrefix)
                                                         ? isCurrentPicture(*source)
                                                         : isCurrent(*source));
                    }
                    current = verdict.value();
                }
                if (!current)
                    return;
            }
            // Every file the page's writing checked must still be recorded as built; one that
            // failed or is gone from the state has the page written again.
            size_t at = offsets[index];
            const QStringList &elements = record->requests.elements;
            if (elementHints.size() < size_t(elements.size()))
                elementHints.resize(size_t(elements.size()), 0);
            for (qsizetype place = 0; place < elements.size(); ++place) {
                const QString &name = elements.at(place);
                if (const SynchroElement *element = elementsByText.find(name))
                    built[at] = element->hasId() ? element : nullptr;
                else
                    built[at] = m_synchroState->builtElement(name, elementHints[size_t(place)]);
                if (!built[at++])
                    return;
            }
            same[index] = 1;
            const QStringList &files = record->requests.files;
            safeFiles[index] = std::all_of(files.cbegin(), files.cend(),
                                           &WebSiteSynchronizationStatus::isSafeName);
        };
        // The modules the unchanged pages of each run ask for, each once: pages of one shape ask
        // for the same ones.
        std::vector<QSet<QString>> runModules(static_cast<size_t>(runs));
        std::vector<char> runSearchIndex(static_cast<size_t>(runs), 0);
        runOnOwnThreads(runs, qsizetype(count), [&](int run) {
            // Links find the pages' files as the pass looked at them.
            const PassPageFiles::Scope looked(pageFiles);
            QHash<const PageSourceList::Source *, bool> known;
            std::vector<qsizetype> elementHints;
            // The pages of a shape share one list of modules, as the state was read: each list
            // is taken once a run.
            std::vector<const QString *> takenLists;
            const size_t begin = size_t(run) * pagesPerRun;
            const size_t end = qMin(count, begin + pagesPerRun);
            for (size_t index = begin; index < end; ++index) {
                check(index, known, elementHints);
                if (!same[index])
                    continue;
                const QStringList &pageModules = records[index]->requests.modules;
                if (std::find(takenLists.cbegin(), takenLists.cend(), pageModules.constData())
                    == takenLists.cend()) {
                    takenLists.push_back(pageModules.constData());
                    for (const QString &module : pageModules)
                        runModules[size_t(run)].insert(module);
                }
                if (records[index]->requests.searchIndex)
                    runSearchIndex[size_t(run)] = 1;
            }
        });
        for (size_t run = 0; run < runModules.size(); ++run) {
            modules.unite(runModules[run]);
            searchIndex = searchIndex || runSearchIndex[run];
        }
        // The elements of the kept pages, gathered at the front of those found: a copy of a
        // large site's hundreds of thousands was held at the pass's peak.
        auto kept = built.begin();
        std::vector<const PageSourceRecord *> keptRecords;
        keptRecords.reserve(count);
        std::vector<const QStringList *> keptFiles;
        keptFiles.reserve(count);
        // The safe names of the few kept pages whose records name a file that is not.
        std::list<QStringList> checkedFiles;
        for (size_t index = 0; index < count; ++index) {
            const QString &page = pages.at(qsizetype(index));
            if (!same[index]) {
                changed.append(page);
                continue;
            }
            const PageSourceRecord *record = records[index];
            kept = std::copy(built.cbegin() + qptrdiff(offsets[index]),
                             built.cbegin() + qptrdiff(offsets[index + 1]), kept);
            keptRecords.push_back(record);
            if (safeFiles[index]) {
                keptFiles.push_back(&record->requests.files);
                continue;
            }
            QStringList &safe = checkedFiles.emplace_back();
            for (const QString &name : record->requests.files)
                (WebSiteSynchronizationStatus::isSafeName(name) ? safe : refused).append(name);
            keptFiles.push_back(&safe);
        }
        // The files the kept pages claim, each by one page only, are theirs in this pass: a page
        // written now that claims one is told, as if that page had been written before it.
        // Without a page to write, a large site's table of them would only be filled and freed.
        if (!changed.isEmpty()) {
            const std::lock_guard pageFiles(m_pageFilesMutex);
            m_pageFiles.reserve(qsizetype(count));
            for (const PageSourceRecord *record : keptRecords) {
                for (const QString &name : record->requests.claims)
                    m_pageFiles.insert(name, record->page);
            }
        }
        // What the pages' writing asked of the last pass is asked again: their files, which a
        // thread of its own registers meanwhile, apart from the state.
        const WorkBeside registering(qsizetype(count) >= tablesApartPages,
                                     [&] { registerGeneratedFiles(keptFiles); });
        built.erase(kept, built.end());
        m_synchroState->keepBuiltElements(built);
        m_synchroState->keepPageRecords(keptRecords);
        lock.unlock();
    } else {
        changed = pages;
    }
    for (const QString &name : std::as_const(refused))
        checkName(name);
    if (GlobalHTMLGenerationContext *ctx = m_publication->currentContext) {
        for (const QString &module : std::as_const(modules))
            ctx->addModule(module);
        if (searchIndex)
            ctx->setSearchIndexRequested(true);
    }
    return changed;
}

void ProjectGeneration::notePagesRewritten(const QStringList &pages)
{
    QMutexLocker lock(&m_mutex);
    SynchronizationJournal *journal = m_synchroState ? m_synchroState->journal() : nullptr;
    if (!journal)
        return;
    QStringList recorded;
    for (const QString &page : pages) {
        if (m_synchroState->findPageRecord(page))
            recorded.append(page);
    }
    journal->noteBatch(recorded);
}

void ProjectGeneration::storePageRecord(PageSourceRecord &&record)
{
    if (!m_synchroState)
        return;
    const bool complete = std::all_of(record.sources.cbegin(), record.sources.cend(),
                                      [](const auto &source) { return !source.second.isEmpty(); });
    QMutexLocker lock(&m_mutex);
    // A page that cannot be kept whole is read again by the next pass.
    if (complete) {
        m_synchroState->setPageRecord(std::move(record));
    } else {
        m_unrecordedClaims.insert(record.page, record.requests.claims);
        m_synchroState->removePageRecord(record.page);
    }
}

void ProjectGeneration::dropFailedPageRecords()
{
    if (!m_synchroState)
        return;
    QMutexLocker lock(&m_mutex);
    if (m_failedFiles.isEmpty())
        return;
    const QSet<QString> failed(m_failedFiles.cbegin(), m_failedFiles.cend());
    const auto anyFailed = [&](const QStringList &names) {
        return std::any_of(names.cbegin(), names.cend(),
                           [&](const QString &name) { return failed.contains(name); });
    };
    QStringList incomplete;
    for (const QString &page : std::as_const(m_writtenPages)) {
        const PageSourceRecord *record = m_synchroState->findPageRecord(page);
        if (record && (anyFailed(record->requests.files) || anyFailed(record->requests.elements)))
            incomplete.append(page);
    }
    for (const QString &page : std::as_const(incomplete))
        m_synchroState->removePageRecord(page);
}

void ProjectGeneration::completePageRecord(PageSourceRecord &record, PageBuildRecord &&recorded)
{
    // The other page files the writing read, with their fingerprints after the reading; the
    // first without one makes the record incomplete.
    // The records of a large site's pages are held until its end: each takes no more than it
    // keeps.
    const QStringList pagesRead = std::move(recorded.pagesRead);
    const QStringList linksRead = std::move(recorded.linksRead);
    QStringList picturesRead = std::move(recorded.picturesRead);
    picturesRead.removeDuplicates();
    record.requests = static_cast<PageBuildRequests &&>(recorded);
    record.sources.reserve(record.sources.size() + pagesRead.size() + linksRead.size()
                           + picturesRead.size());
    bool complete = !record.sources.constFirst().second.isEmpty();
    for (const QString &read : pagesRead) {
        if (!complete)
            break;
        if (read == record.page)
            continue;
        const QPair<QString, QString> source = passSource(read);
        complete = !source.second.isEmpty();
        record.sources.append(source);
    }
    // A page read whole counts already, and so does the page itself.
    for (const QString &linked : linksRead) {
        if (!complete)
            break;
        if (linked == record.page || pagesRead.contains(linked))
            continue;
        const QPair<QString, QString> source = passSource(linkSourcePrefix + linked);
        complete = !source.second.isEmpty();
        record.sources.append(source);
    }
    // A picture replaced or deleted on disk has the pages that show it written again, which
    // builds it again or fails it.
    for (const QString &key : std::as_const(picturesRead)) {
        if (!complete)
            break;
        const QPair<QString, QString> source = passSource(pictureSource(key));
        complete = !source.second.isEmpty();
        record.sources.append(source);
    }
    if (complete
        && (record.requests.searchIndex
            || record.requests.modules.contains(QLatin1String("SEARCH"))))
        record.sources.append(
            {QString(searchIndexSource), sourceFingerprint(QString(searchIndexSource))});
    // Room was made for every page read and linked to, most of which the record names already or
    // were not looked at once it was found incomplete.
    record.sources.squeeze();
    // Every component of a kind asks for the same module: each request is kept once.
    for (QStringList *names : {&record.requests.modules, &record.requests.files,
                               &record.requests.elements, &record.requests.claims}) {
        names->removeDuplicates();
        names->squeeze();
    }
    // The records of a large site's pages are held until its end.
    const std::lock_guard lock(m_moduleListsMutex);
    record.shareLists(m_moduleLists);
}

QPair<QString, QString> ProjectGeneration::passSource(const QString &page)
{
    // Masters, footers and the pages menus list are read for many pages: each page file is
    // looked at once a pass. The records of a large site's pages are held until its end, and
    // each of their sources names one of a few hundred pages: they share the name kept here.
    {
        const std::lock_guard lock(m_fingerprintMutex);
        const auto found = m_passFingerprints.constFind(page);
        if (found != m_passFingerprints.cend())
            return {found.key(), found.value()};
    }
    const QString fingerprint = sourceFingerprint(page);
    const std::lock_guard lock(m_fingerprintMutex);
    auto kept = m_passFingerprints.constFind(page);
    if (kept == m_passFingerprints.cend())
        kept = m_passFingerprints.insert(page, fingerprint);
    return {kept.key(), kept.value()};
}

void ProjectGeneration::buildScreenshot()
{
    WebProject *site = project();
    if (!site->generalSettings().isScreenshotEnabled())
        return;
    const SynchroModification &stamp = site->screenshotStamp();
    if (markResourceGenerated(stamp))
        return;
    const QString target = outputPath(stamp.fileName());
    // The copy replaces the target in one step, so a failed copy leaves the earlier one whole.
    if (!target.isEmpty()
        && FileSystemUtil::copyFile(site->projectContext().projectPath() + screenshotSource,
                                    target)) {
        emitConsoleInformations(tr("Site screenshot updated !"));
        return;
    }
    emitConsoleInformations(tr("Can't update site screenshot (error copy)"));
    reportFailure(stamp.fileName());
}

void ProjectGeneration::buildPage(WebPageData *page)
{
    const QString pageName = page->fileName();
    if (!page->isTemplate()) {
        // The site's own files the page links to are published from the files folder. Those of
        // its master and footers are known from their first walk in the pass: the page's walk
        // passes them by.
        ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
        QStringList names;
        for (WebPageData *shared : {page->templatePage(), page->footerPage()}) {
            if (!shared || shared == page)
                continue;
            const SharedPageFiles found = sharedPageFiles(shared);
            for (const QString &walked : found.walked) {
                if (walked != pageName)
                    files.visitedPages().insert(walked, true);
            }
            names += found.files;
        }
        page->applyResourceOperation(&files);
        names += files.collectedNames();
        names.removeDuplicates();
        const QString folder = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/');
        for (const QString &name : std::as_const(names))
            addGeneratedFile(folder + name);
    }
    const bool multilanguage = project()->multilanguageSettings().isMultilanguage();
    const QStringList languages
        = multilanguage ? project()->multilanguageSettings().languages() : QStringList{QString()};
    const QString messageLanguage = project()->generalSettings().defaultMessageLanguage();
    for (const QString &language : languages) {
        PageHTMLGenerationContext ctx(m_publication->currentContext, pageName);
        ctx.setSiteLanguage(page->isMultilanguage() ? language : messageLanguage);
        ctx.setLanguages(page->componentLanguage(language), language);
        page->buildHtmlPage(&ctx);
    }
    // The sitemap lists the page by these names without reading it again. They are those the
    // page just claimed: held once, not as a second copy of each through the pages' writing.
    QStringList htmlFiles;
    htmlFiles.reserve(2 * languages.size());
    const bool listed = !page->isTemplate() && !page->isUnderConstruction();
    for (const QString &language : languages)
        htmlFiles << language
                  << (listed ? claimedCopy(page->htmlFileName(language, isPreview())) : QString());
    m_publication->currentContext->notePageHtmlFiles(pageName, htmlFiles);
}

ProjectGeneration::SharedPageFiles ProjectGeneration::sharedPageFiles(WebPageData *shared)
{
    const QString name = shared->fileName();
    {
        const std::lock_guard lock(m_sharedPageFilesMutex);
        const auto found = m_sharedPageFiles.constFind(name);
        if (found != m_sharedPageFiles.cend())
            return found.value();
    }
    // Two pages of one master may walk it at once: both find the same.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    shared->applyResourceOperation(&files);
    SharedPageFiles walk{files.visitedPages().keys(), files.collectedNames()};
    const std::lock_guard lock(m_sharedPageFilesMutex);
    m_sharedPageFiles.insert(name, walk);
    return walk;
}

QString ProjectGeneration::claimedCopy(const QString &name) const
{
    const std::lock_guard lock(m_pageFilesMutex);
    const auto found = m_pageFiles.constFind(name);
    return found != m_pageFiles.cend() ? found.key() : name;
}

void ProjectGeneration::addMarketOptionFiles()
{
    // The files attached to the payment scripts and to the checkout form.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    MarketOptions::options(project())->runReferenceOperation(&files);
    const QString folder = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/');
    for (const QString &name : files.collectedNames()) {
        if (!name.isEmpty())
            addGeneratedFile(folder + name);
    }
}

void ProjectGeneration::publishSiteFiles(GlobalHTMLGenerationContext *ctx)
{
    WebProject *site = project();
    const bool shop = site->hasPrestaShopInstall();
    for (const QString &key : site->siteFileKeys()) {
        if (!shop && (key == shopStyleKey || key == shopConfigKey))
            continue;
        if (SynchronizedContainer *container = site->siteFileAt(key))
            container->publish(ctx, this);
    }
}

void ProjectGeneration::publishShopStyleImages(GlobalHTMLGenerationContext *ctx)
{
    WebProject *site = project();
    const auto *style = site->hasPrestaShopInstall() ? dynamic_cast<PSStyleSynchronizedContainer *>(
                            site->siteFileAt(PSStyleSynchronizedContainer::styleFileName))
                                                     : nullptr;
    if (!style)
        return;
    // A picture is built again when the style changed since it was published: its stamp is
    // the style file's.
    for (const ImageResourceReferenceV2 &reference : style->imageReferences(ctx)) {
        const QString name = reference.publishedImage();
        if (reference.key().isEmpty() || !addGeneratedFile(name))
            continue;
        QMutexLocker lock(&m_mutex);
        const bool unchanged
            = m_synchroState && m_synchroState->checkElement(name, style->modificationId(), true);
        ImageJob job(reference);
        job.options.index = m_imageIndex++;
        if (!unchanged)
            queueImageJob(name, job);
    }
}

void ProjectGeneration::countGeneratedSize(std::optional<qint64> scannedSize)
{
    const QString filesFolder = ApplicationSettings::siteFilesFolderName() + QLatin1Char('/');
    const QString filesPath = project()->projectContext().filesPath();
    const QStringList generated = generatedFiles();
    // A path only for the files looked at: a large site's folder holds hundreds of thousands that
    // its scan counted, whose names are walked on several threads. Without a scan every file is
    // looked at, a thousand times the time of a name passed over: on one thread, the looks at a
    // first pass's few thousand files were a good part of its wall time.
    const qint64 namesPerThread = scannedSize ? 16384 : 256;
    const int threads = threadsFor(generated.size(), namesPerThread, QThread::idealThreadCount());
    std::vector<qint64> sizes(size_t(threads), 0);
    runOnRanges(size_t(generated.size()), threads, [&](int thread, size_t from, size_t to) {
        for (size_t index = from; index < to; ++index) {
            const QString &name = generated.at(qsizetype(index));
            QString path;
            if (name.startsWith(filesFolder)) {
                const QString rest = name.mid(filesFolder.size());
                if (!WebSiteSynchronizationStatus::isSafeName(rest))
                    continue;
                path = filesPath + rest;
            } else if (scannedSize) {
                continue;
            } else {
                path = m_publication->workPath + name;
            }
            const QFileInfo file(path);
            if (file.isFile())
                sizes[size_t(thread)] += file.size();
        }
    });
    const qint64 size = std::accumulate(sizes.cbegin(), sizes.cend(), scannedSize.value_or(0));
    QMutexLocker lock(&m_mutex);
    m_generatedSize = size;
}

bool ProjectGeneration::isGenerationFolder(const QString &work)
{
    return QDir::isAbsolutePath(work) && QDir(work).dirName().startsWith(QLatin1Char('$'));
}

bool ProjectGeneration::isGenerationFolder() const
{
    return isGenerationFolder(m_publication->workPath);
}

QStringList ProjectGeneration::removeObsoleteFiles(QStringList obsolete)
{
    obsolete.sort();
    // A deleted file the saved state still records would be taken as there by the next pass.
    if (SynchronizationJournal *journal = m_synchroState ? m_synchroState->journal() : nullptr)
        journal->noteBatch(obsolete);
    QStringList removed;
    for (const QString &name : std::as_const(obsolete)) {
        emitConsoleInformations(QStringLiteral("##remove #") + name);
        if (QFile::remove(m_publication->workPath + name))
            removed.append(name);
    }
    return removed;
}

// ---------------------------------------------------------------------------------------------
// Images

bool ProjectGeneration::publishImage(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                                     const ImagePublishOptions &options)
{
    return buildImage(ctx, ref, options);
}

int ProjectGeneration::nextImageIndex(PageHTMLGenerationContext *ctx)
{
    if (ctx)
        return ctx->takeImageIndex();
    QMutexLocker lock(&m_mutex);
    return m_imageIndex++;
}

bool ProjectGeneration::buildImage(PageHTMLGenerationContext *ctx, const ResourceReference *ref,
                                   const ImagePublishOptions &options)
{
    if (!ref || !ref->isImage() || ref->key().isEmpty())
        return false;
    const QString name = ref->publishedImage();
    if (name.isEmpty()) {
        reportMissingPicture(ctx ? ctx->pageName() : QString(), ref->key(), ref->key(),
                             tr("Page %1 shows the picture \"%2\" without a published name"));
        return false;
    }
    if (!addGeneratedFile(name))
        return false;
    if (PageBuildRecord *record = PageBuildRecord::current())
        record->picturesRead.append(ref->key());
    // The file's fingerprint, which the page's record keeps, is taken before its content is
    // read: a change made meanwhile shows next time.
    passSource(pictureSource(ref->key()));
    // Known by its content, a picture written again as it was, or copied with its site, is not
    // built again; one that cannot be read now is built, as by a pass from scratch, once a pass.
    QString source = pictureDigest(ref->key());
    if (source.isEmpty()) {
        QMutexLocker lock(&m_mutex);
        source = m_unknownSource;
    }
    const bool unchanged = checkReference(ctx, ref, QString(), source);
    ImagePublishOptions queued = options;
    queued.index = nextImageIndex(ctx);
    if (unchanged)
        return true;
    const QString pageName = ctx ? ctx->pageName() : QString();
    const ImageJob job
        = ref->type() == ResourceReference::ImageRecord
              ? ImageJob(*static_cast<const ImageResourceReferenceV2 *>(ref), queued, pageName)
              : ImageJob(*static_cast<const ImageResourceReference *>(ref), queued, pageName);
    queueImageJob(name, job);
    return true;
}

void ProjectGeneration::queueImageJob(const QString &name, const ImageJob &job)
{
    // Components that show a picture under the same published name, with stamps of their own,
    // would each write that one file, on several threads at once.
    Q_ASSERT(job.name() == name);
    const std::lock_guard lock(m_imageQueueMutex);
    const size_t hash = NamePlaces::hashOf(name);
    const auto jobName = [this](quint32 place) -> const QString & {
        return m_imageJobs[place].name();
    };
    if (m_imageJobNames.find(name, hash, jobName) != NamePlaces::none)
        return;
    m_imageJobNames.add(hash, quint32(m_imageJobs.size()));
    ImageJob &queued = m_imageJobs.emplace_back(job);
    if (const ImageRecipe *recipe = job.recipe()) {
        std::shared_ptr<const ImageRecipe> &shared = m_imageRecipes[recipe->outputKey(QString())];
        if (shared)
            queued.shareRecipe(shared);
        else
            shared = job.sharedRecipe();
    }
}

int ProjectGeneration::buildImages()
{
    if (m_stopRequested)
        return 0;
    // No writer queues a job while the pictures are built: the queue is read in place, by the
    // threads that build them.
    const std::deque<ImageJob> &jobs = m_imageJobs;
    // A site shows a theme's or a logo's picture on many pages under as many names: decoded,
    // scaled and compressed once, it is copied to the other names.
    const QVector<QVector<int>> groups = ImageRecipe::groupByOutput(jobs);
    emitProgressBarMaximumChanged(int(jobs.size()));
    return runGroupsInParallel(int(groups.size()), int(jobs.size()),
                               [&](int index) { return buildImageGroup(jobs, groups.at(index)); });
}

int ProjectGeneration::buildImageGroup(const std::deque<ImageJob> &jobs, const QVector<int> &group)
{
    QString built;
    // The file built for the group, read once for its copies: opened and read again for each,
    // it cost as much as making the copy.
    std::optional<FileSystemUtil::CopySource> source;
    int handled = 0;
    for (const int index : group) {
        if (m_stopRequested)
            break;
        ++handled;
        const ImageJob &job = jobs[size_t(index)];
        if (!job.recipe())
            continue;
        const QString name = job.name();
        if (!built.isEmpty()) {
            shareBuiltImageFile(built, name, source ? &*source : nullptr);
        } else if (buildImageFile(job)) {
            built = outputPath(name);
            if (group.size() > 1)
                source = FileSystemUtil::readCopySource(built, heldPictureBytes);
        }
    }
    return handled;
}

int ProjectGeneration::runInParallel(int count, const std::function<void(int)> &work,
                                     int progressBase, const std::function<void()> &progressed)
{
    return runGroupsInParallel(
        count, count,
        [&](int index) {
            work(index);
            return 1;
        },
        progressBase, progressed);
}

int ProjectGeneration::runGroupsInParallel(int count, int itemCount,
                                           const std::function<int(int)> &work, int progressBase,
                                           const std::function<void()> &progressed)
{
    // Items are independent files: several are built at once, and the calling thread reports the
    // progress as they finish. A stop starts no further item. The calling thread is woken once
    // per step of items rather than after each: woken per page, it took a processor from a
    // writer a thousand times a pass. Every value is still reported, in order. The standard
    // library's lock and wait condition let ThreadSanitizer follow the waits.
    // Nothing to report, and no thread to start for it.
    if (count <= 0)
        return 0;
    const int step = qBound(1, itemCount / progressSteps, largestProgressStep);
    std::mutex progressMutex;
    std::condition_variable stepEnded;
    std::atomic_int next{0};
    std::atomic_int handled{0};
    int runningWorkers = qMax(1, qMin(m_workerCount, count));
    const OwnThreads threads(runningWorkers, [&] {
        for (;;) {
            if (m_stopRequested)
                break;
            const int index = next++;
            if (index >= count)
                break;
            const int items = work(index);
            const int before = handled.fetch_add(items);
            if (before / step != (before + items) / step) {
                // Under the lock: the calling thread is then either before its look at
                // the count or already waiting.
                const std::lock_guard lock(progressMutex);
                stepEnded.notify_one();
            }
        }
        const std::lock_guard lock(progressMutex);
        --runningWorkers;
        stepEnded.notify_one();
    });
    int reported = 0;
    std::unique_lock lock(progressMutex);
    for (;;) {
        const int last = handled.load();
        if (reported < last) {
            lock.unlock();
            while (reported < last)
                emitProgressBarValueChanged(progressBase + ++reported);
            if (progressed)
                progressed();
            lock.lock();
            continue;
        }
        if (runningWorkers == 0)
            break;
        stepEnded.wait(
            lock, [&] { return runningWorkers == 0 || handled.load() / step > reported / step; });
    }
    return reported;
}

bool ProjectGeneration::copyImageFile(const QString &file, const QString &name,
                                      const FileSystemUtil::CopySource *source)
{
    const QString target = outputPath(name);
    if (!target.isEmpty()) {
        notifyGeneratedResource(name, false);
        if (source ? FileSystemUtil::copyToWorkFile(*source, file, target)
                   : FileSystemUtil::copyToWorkFile(file, target))
            return true;
    }
    reportFailure(name);
    return false;
}

bool ProjectGeneration::shareBuiltImageFile(const QString &built, const QString &name,
                                            const FileSystemUtil::CopySource *source)
{
    // Never a file of the site's own: a link there would tie the published picture to the
    // user's original.
    const QString target = outputPath(name);
    if (!target.isEmpty() && FileSystemUtil::linkWorkFile(built, target)) {
        notifyGeneratedResource(name, false);
        return true;
    }
    return copyImageFile(built, name, source);
}

bool ProjectGeneration::buildImageFile(const ImageJob &job)
{
    WebProject *site = project();
    if (!site || !job.recipe())
        return false;
    const ImageRecipe &recipe = *job.recipe();
    const QString source = ResourceReference::imageFilePath(site, recipe.key);
    const QString name = job.name();
    const QString target = outputPath(name);
    if (target.isEmpty()) {
        reportFailure(name);
        return false;
    }

    const QSize sourceSize = source.isEmpty() ? QSize() : ImageUtil::imageSize(source);
    if (recipe.firstForm && sourceSize.isValid() && recipe.size.width() >= sourceSize.width()
        && recipe.rotation == 0)
        return copyImageFile(source, name);

    QImage picture;
    if (source.isEmpty() || !picture.load(source)) {
        // An older file of that name is deleted by the clean-up; the failure is recorded so that
        // the image is built again once its source can be read.
        {
            QMutexLocker lock(&m_filesMutex);
            m_generated.remove(name);
        }
        if (source.isEmpty())
            reportMissingPicture(job.pageName, recipe.key, name,
                                 tr("Page %1 shows the picture \"%2\", which is no file of the "
                                    "site's image folder"));
        else
            reportMissingPicture(job.pageName, recipe.key, name,
                                 tr("Page %1 shows the picture \"%2\", which cannot be read"));
        return false;
    }
    notifyGeneratedResource(name, false);

    QString format = ImageRecipe::outputFormat(name);
    int quality = recipe.quality != -1 ? recipe.quality : m_defaultQuality;
    if (format == QLatin1String("png"))
        quality = 0;
    // A turned or cropped GIF of the second form is written as PNG data under its .gif name:
    // copied unchanged it would lose the turn or the crop.
    const bool cropped = recipe.crop.width() > 0 && recipe.crop.height() > 0;
    if (!recipe.firstForm && format == QLatin1String("gif") && (recipe.rotation != 0 || cropped))
        format = QStringLiteral("PNG");
    ImageProcessOptions options;
    options.sourceFile = source;
    options.setOutput(target, format.toLatin1(), quality);
    options.targetSize = recipe.size;
    options.noEnlarge = recipe.noEnlarge;
    options.copyGifUnchanged = true;
    options.scaleMode = recipe.scaleMode;
    options.crop = recipe.crop;
    options.rotation = 0;
    options.syncedOutput = false;

    if (recipe.rotation != 0)
        picture = picture.transformed(QTransform().rotate(recipe.rotation), Qt::FastTransformation);
    // A palette image keeps its transparency: on plain RGB a transparent GIF or PNG-8 would come
    // out on black once resized.
    if (picture.depth() < 32)
        picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
    FileSystemUtil::makePath(target);
    if (ImageUtil::processImage(picture, options))
        return true;
    reportFailure(name);
    return false;
}
