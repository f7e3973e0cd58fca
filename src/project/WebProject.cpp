#include "project/WebProject.h"

#include "core/util/Crc16.h"
#include "core/util/FileIdentity.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/NameOrder.h"
#include "core/util/OwnThreads.h"
#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ApplicationSettings.h"
#include "project/FileResourceReference.h"
#include "project/FilesInfo.h"
#include "project/HyperLink.h"
#include "project/Identity.h"
#include "project/ImageImportService.h"
#include "project/PageBuildRecord.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/PrestaShopHooks.h"
#include "project/ProjectFileResources.h"
#include "project/ResourceOperationTarget.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexContainer.h"
#include "project/SiteFileRegistry.h"
#include "project/SitemapContainer.h"
#include "project/SynchronizedContainer.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "project/shop/MarketOptions.h"
#include "project/shop/PSStyleSynchronizedContainer.h"
#include "widgets/PastedHtmlCleaner.h"
#include "widgets/StylizedMessageBox.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstring>
#include <future>
#include <iterator>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

const QString homePageFallbackLanguage = QStringLiteral("en");
const QString languagePlaceholder = QStringLiteral("@lng@");
const QString commonMessagesKey = QStringLiteral("vq_common_messages.js");
const QString globalStyleKey = QStringLiteral("vq_global_style.css");
const QString screenshotFile = QStringLiteral("screenshot/ascreen.jpg");
constexpr int screenshotSize = 120;

QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// New modification ids for the site, its pages and its stamps: the next generation builds
// everything again. The work folders and the publication states are left as they are.
void regenerateAll(WebProject &project)
{
    project.renewIdModification();
    ResourceReferenceOperation op(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    project.runResourceOperation(&op, project.pageNames(WebProject::AllPageKinds));
    project.refreshSiteFiles();
}

// Pasted rich text may show the pictures and files of the open site, and no other file.
[[maybe_unused]] const bool pastedImageFoldersRegistered = [] {
    PastedHtmlCleaner::setAllowedFolders([] {
        const WebProject *project = WebProject::currentProject();
        if (!project || project->projectContext().projectPath().isEmpty())
            return QStringList();
        const ProjectContext &context = project->projectContext();
        return QStringList{context.imagesPath(), context.filesPath()};
    });
    return true;
}();

} // namespace

QPointer<WebProject> WebProject::s_currentProject;
QString WebProject::s_applicationVersionText;

WebProject::WebProject(QObject *parent)
    : QObject(parent)
    , m_filesInfo(new FilesInfo)
{
    if (const auto &create = PrestaShopHooks::instance().create)
        m_prestaShopSynchronizer = create(this);
    resetShopBlockStyleProperties();
}

WebProject::~WebProject()
{
    clearPageCache();
    deleteSiteFiles();
    delete m_staticFiles;
    delete m_sitemap;
    delete m_imagesVirtualDir;
    delete m_pagesVirtualDir;
    delete m_templatesVirtualDir;
    delete m_filesVirtualDir;
    delete m_filesInfo;
}

namespace {

// A symbolic link whose file lies outside the site's folder: such a file is none of the site's.
bool leadsOutOf(const QString &path, const QString &siteFolder)
{
    return QFileInfo(path).isSymLink() && !FileSystemUtil::isInside(path, siteFolder);
}

} // namespace

WebProject *WebProject::currentProject()
{
    return s_currentProject.data();
}

void WebProject::setCurrentProject(WebProject *project)
{
    if (s_currentProject != project)
        s_currentProject = project;
}

WebProject *WebProject::openedProject()
{
    WebProject *project = currentProject();
    return project && project->isOpened() ? project : nullptr;
}

void WebProject::setGeneralSettings(const ProjectGeneralSettings &settings)
{
    m_generalSettings = settings;
}

void WebProject::setMultilanguageSettings(const MultilanguageSettings &settings)
{
    m_multilanguage.setMultilanguage(settings.isMultilanguage());
    m_multilanguage.setLanguages(settings.languages());
}

void WebProject::setPrestaShopSecurityToken(const QString &key, const QString &value)
{
    if (value.isEmpty())
        m_prestashopSecurityTokens.remove(key);
    else
        m_prestashopSecurityTokens.insert(key, value);
}

void WebProject::setPrestaShopSecurityTokens(const QMap<QString, QString> &tokens)
{
    m_prestashopSecurityTokens = tokens;
}

WebPageData *WebProject::page(const QString &name, bool useCache, QString *errorText)
{
    if (name.isEmpty())
        return nullptr;
    // A page written by a generation pass depends on every page its writers read.
    if (PageBuildRecord *record = PageBuildRecord::current()) {
        if (!record->pagesRead.contains(name))
            record->pagesRead.append(name);
    }
    // Page names come from files (templates, footers, links): only a name of the pages folder
    // is one, never a path that leads elsewhere.
    if (!FileSystemUtil::isBareName(name)) {
        if (errorText)
            *errorText = QStringLiteral("%1 is not a page name").arg(name);
        return nullptr;
    }
    // A cached page was checked when it was read. Looked for under the cache's shared lock
    // first: the generation's threads ask for masters, footers and linked pages all the time.
    // A page is cached before its reader names its pictures: the count, raised before and lowered
    // after, says whether the page found may still be being named.
    if (useCache) {
        if (WebPageData *cached = cachedPage(name); cached && m_namingCount.load() == 0)
            return cached;
    }
    // Looked at before the reading lock: resolving the path takes system calls, during which
    // the lock held every other thread's reading up.
    const bool inside = isPageFileInside(name);
    std::unique_lock lock(m_pageMutex);
    const Qt::HANDLE reader = QThread::currentThreadId();
    for (;;) {
        // Looked for again under the reading lock: another thread may have read it meanwhile.
        if (useCache) {
            if (WebPageData *cached = cachedPage(name)) {
                if (!m_namingPages.contains(name) || !mayWaitForNaming(reader))
                    return cached;
                m_pageRead.wait(lock);
                continue;
            }
        }
        const auto loading = m_loadingPages.constFind(name);
        if (loading == m_loadingPages.cend())
            break;
        // A master or footer chain that leads back to a page being read ends there, whether this
        // thread reads that page itself or waits, through other threads, for this one.
        if (waitLeadsTo(loading.value(), reader))
            return nullptr;
        m_pageWaits.insert(reader, name);
        m_pageRead.wait(lock);
        m_pageWaits.remove(reader);
    }
    if (!inside) {
        const QString error = QStringLiteral("%1 lies outside the site").arg(name);
        if (errorText)
            *errorText = error;
        if (QFileInfo(m_context.webPagesPath() + name).isSymLink())
            m_unreadablePages.insert(name, error);
        return nullptr;
    }
    m_loadingPages.insert(name, reader);
    lock.unlock();

    // Several threads read pages at once; each page is read by one of them, which the others
    // asking for it wait for.
    auto *page = new WebPageData(this, name);
    QString error;
    const bool loaded = page->load(QString(), &error);
    bool unreadable = false;
    if (!loaded) {
        if (errorText)
            *errorText = error;
        const QString path = page->filePath();
        unreadable = QFileInfo::exists(path);
        QFile file(path);
        // Only a file that can be read but holds no page is moved aside; a file that cannot be
        // opened stays where it is, and so does every file of a site that is only read.
        if (file.open(QIODevice::ReadOnly)) {
            file.close();
            qWarning().noquote() << "corrupted page file:" << name;
            qWarning().noquote() << "error:" << error;
            if (!m_filesUnwritten)
                moveCorruptedPage(m_context.webPagesPath(), name);
        }
        delete page;
        page = nullptr;
    }

    lock.lock();
    m_loadingPages.remove(name);
    if (unreadable)
        m_unreadablePages.insert(name, error);
    else if (loaded)
        m_unreadablePages.remove(name);
    if (page && useCache) {
        // Cached before its pictures are named, so that the naming, and the walks it waits for,
        // find the page; the page's writers wait until it is named.
        m_namingPages.insert(name, reader);
        ++m_namingCount;
        cachePage(page);
    }
    m_pageRead.notify_all();
    lock.unlock();
    if (page)
        recordPageSummary(page);
    if (page && useCache) {
        if (page->convertedOnReading() || showsUnnamedPictures(page))
            namePictures(page);
        lock.lock();
        m_namingPages.remove(name);
        --m_namingCount;
        m_pageRead.notify_all();
    }
    return page;
}

bool WebProject::mayWaitForNaming(Qt::HANDLE reader) const
{
    if (m_resourceOperationMutex.heldByCurrentThread())
        return false;
    for (const Qt::HANDLE busy : m_loadingPages) {
        if (busy == reader)
            return false;
    }
    for (const Qt::HANDLE busy : m_namingPages) {
        if (busy == reader)
            return false;
    }
    return true;
}

namespace {

// Whether a walk from the page, passing over the pages named, finds a picture of the library
// without a published name.
bool walkShowsUnnamedPictures(WebPageData *page, const QStringList &passedOver)
{
    ResourceReferenceOperation unnamed(ResourceReferenceOperation::RETRIEVE_UNNAMED_IMAGE_REF);
    for (const QString &name : passedOver)
        unnamed.visitedPages().insert(name, true);
    page->applyResourceOperation(&unnamed);
    return !unnamed.imageKeys().isEmpty();
}

} // namespace

bool WebProject::showsUnnamedPictures(WebPageData *page) const
{
    const quint64 pass = passSerial();
    if (!pass)
        return walkShowsUnnamedPictures(page, {});
    // Nothing in a pass takes a name from a picture, and a master or footer read in it has its
    // own named as it is read: one found named stays so for every page built on it, each of
    // which walked it again, a thousand times a pass, mostly under the walks' lock. The walks
    // below look the master and footers up again: the pass keeps them meanwhile.
    const RelatedPageMemo found;
    QList<WebPageData *> related;
    QStringList passedOver;
    for (WebPageData *other : {page->templatePage(), page->footerPage()}) {
        if (other && !related.contains(other)) {
            related.append(other);
            passedOver.append(other->fileName());
        }
    }
    if (walkShowsUnnamedPictures(page, passedOver))
        return true;
    for (WebPageData *other : std::as_const(related)) {
        if (other->picturesNamedInPass() == pass)
            continue;
        if (walkShowsUnnamedPictures(other, {page->fileName()}))
            return true;
        other->setPicturesNamedInPass(pass);
    }
    return false;
}

quint64 WebProject::passSerial() const
{
    const PassPageFiles *files = PassPageFiles::current();
    return files && files->folder == m_context.webPagesPath() ? files->serial : 0;
}

void WebProject::namePictures(WebPageData *page)
{
    // Without names its pictures would be published with empty addresses; the names are chosen
    // among those of the whole site.
    ImageReferential &referential = imageReferential();
    const std::lock_guard lock(m_resourceOperationMutex);
    referential.updatePage(page);
}

namespace {

// The pages of a batch that are not in memory, read on several threads; null for one that was
// in memory when the batch was read, or that does not read. Each file's stamp is taken before
// it is read, when asked: what is learnt from the page holds for the file of that stamp.
struct PageBatch
{
    PageBatch(WebProject *project, const QStringList &batchNames, int threads, bool stamped)
        : names(batchNames)
        , pages(size_t(batchNames.size()))
        , stamps(size_t(batchNames.size()))
        , tried(size_t(batchNames.size()), 0)
    {
        const QString folder = project->projectContext().webPagesPath();
        runOnOwnThreads(int(names.size()), threads, [&](int index) {
            const QString &name = names.at(index);
            if (project->cachedPage(name))
                return;
            tried[size_t(index)] = 1;
            if (stamped && FileSystemUtil::isBareName(name))
                stamps[size_t(index)] = PageSummaryList::fileStamp(folder + name);
            pages[size_t(index)].reset(project->page(name, false));
        });
    }
    // Lets the pages go on several threads: a page of many components takes long to free.
    void release(int threads)
    {
        runOnOwnThreads(int(pages.size()), threads,
                        [&](int index) { pages[size_t(index)].reset(); });
    }

    QStringList names;
    std::vector<std::unique_ptr<WebPageData>> pages;
    std::vector<std::optional<PageSummaryList::FileStamp>> stamps;
    std::vector<char> tried;
};

} // namespace

ImageReferential &WebProject::imageReferential()
{
    const std::lock_guard lock(m_resourceOperationMutex);
    if (!m_imageReferentialDue)
        return m_imageReferential;
    m_imageReferentialDue = false;
    // Reading for the referential is no dependency of a page being generated.
    const PageBuildRecord::Scope unrecorded(nullptr);
    m_imageReferential.rebuild(this, false);
    // The pages not in memory are read on several threads, the next batch while this thread
    // gives the last one to the referential in name order and others let it go: read one after
    // another, those of a large site froze the window for seconds at its first save, and held
    // all at once they would take its memory. Reading takes no resource lock, which this thread
    // holds. The first save refreshes the search index and the sitemap next, which takes what
    // they need from every page: it is taken from the pages read here, so that the save reads
    // each page once.
    const QStringList names = pageFileNames(AllPageKinds);
    const int threads = QThread::idealThreadCount();
    const qsizetype batchSize = qsizetype(threads) * 16;
    const bool learnSiteFileFacts
        = (m_searchIndex || m_sitemap) && QThread::currentThread() == thread();
    const QStringList languages = learnSiteFileFacts ? searchIndexLanguages() : QStringList();
    const auto readFrom = [&](qsizetype first) {
        const int count = int(std::min(batchSize, names.size() - first));
        return std::async(
            std::launch::async, [this, &names, first, count, threads, learnSiteFileFacts] {
                return PageBatch(this, names.mid(first, count), threads, learnSiteFileFacts);
            });
    };
    std::future<PageBatch> next;
    std::future<void> release;
    if (!names.isEmpty())
        next = readFrom(0);
    for (qsizetype first = 0; first < names.size(); first += batchSize) {
        PageBatch batch = next.get();
        if (first + batchSize < names.size())
            next = readFrom(first + batchSize);
        for (qsizetype index = 0; index < batch.names.size(); ++index) {
            const QString &name = batch.names.at(index);
            if (WebPageData *cached = cachedPage(name)) {
                m_imageReferential.recordPage(cached);
                continue;
            }
            // A page let go of by the cache meanwhile is read now, as it would have been.
            if (!batch.tried.at(size_t(index)))
                batch.pages[size_t(index)].reset(page(name, false));
            WebPageData *read = batch.pages.at(size_t(index)).get();
            m_imageReferential.refreshPage(read);
            if (const auto &stamp = batch.stamps.at(size_t(index)); read && stamp)
                m_siteFileFacts.store(name, *stamp, languages, siteFileFactsOf(read, languages));
        }
        if (release.valid())
            release.get();
        release = std::async(std::launch::async, [done = std::move(batch), threads]() mutable {
            done.release(threads);
        });
    }
    return m_imageReferential;
}

void WebProject::nameSiteIcon()
{
    static const QString name = QStringLiteral("favicon.ico");
    const std::lock_guard lock(m_resourceOperationMutex);
    ImageResourceReference &icon = m_generalSettings.favicon();
    if (icon.syncPublication() != name)
        icon.setSyncPublication(name);
}

bool WebProject::waitLeadsTo(Qt::HANDLE loader, Qt::HANDLE reader) const
{
    // Each thread waits for one page at most, so the chain has no more links than readers.
    for (qsizetype link = 0; link <= m_pageWaits.size(); ++link) {
        if (loader == reader)
            return true;
        const auto waited = m_pageWaits.constFind(loader);
        if (waited == m_pageWaits.cend())
            return false;
        const auto next = m_loadingPages.constFind(waited.value());
        if (next == m_loadingPages.cend())
            return false;
        loader = next.value();
    }
    return false;
}

// A site received from elsewhere may hold links to files outside it, under the names of the
// site's own files: the program writes through no such link.
bool WebProject::isInsideSite(const QString &path) const
{
    return FileSystemUtil::isInside(path, m_context.projectPath());
}

bool WebProject::isPageFileInside(const QString &name) const
{
    // Nor is a page file that a symbolic link puts outside the site read (or later written).
    return (passPageStamp(name) && PassPageFiles::current()->folderInside)
           || isInsideSite(m_context.webPagesPath() + name);
}

std::optional<PageSummaryList::FileStamp> WebProject::passPageStamp(const QString &name) const
{
    const PassPageFiles *files = PassPageFiles::current();
    if (!files || files->folder != m_context.webPagesPath())
        return std::nullopt;
    return files->stampOf(name);
}

QString WebProject::moveCorruptedPage(const QString &folder, const QString &fileName)
{
    const QString target = FileSystemUtil::corruptedFileName(folder, fileName);
    if (!QDir(folder).rename(fileName, target)) {
        qWarning().noquote() << "dev error: WebProject::page cannot move aside" << fileName;
        return QString();
    }
    return target;
}

void WebProject::cachePage(WebPageData *page)
{
    const std::lock_guard lock(m_cacheMutex);
    WebPageData *previous = m_pageCache.value(page->fileName());
    if (previous == page)
        return;
    delete previous;
    m_pageCache.insert(page->fileName(), page);
}

QStringList WebProject::cachedPageNames()
{
    QStringList names;
    {
        const std::shared_lock lock(m_cacheMutex);
        names = m_pageCache.keys();
    }
    names.sort();
    return names;
}

WebPageData *WebProject::cachedPage(const QString &name)
{
    const std::shared_lock lock(m_cacheMutex);
    return m_pageCache.value(name);
}

void WebProject::releaseInactivePages()
{
    QSet<QString> shown;
    if (WebPageData *current = cachedPage(m_currentPageName)) {
        shown.insert(current->fileName());
        for (WebPageData *page : {current, current->templatePage()}) {
            if (!page)
                continue;
            shown.insert(page->fileName());
            if (WebPageData *footer = page->footerPage())
                shown.insert(footer->fileName());
        }
    }
    const std::lock_guard lock(m_cacheMutex);
    m_pageCache.removeIf([&](QHash<QString, WebPageData *>::iterator page) {
        if (shown.contains(page.key()))
            return false;
        delete page.value();
        return true;
    });
}

bool WebProject::removeCachedPage(const QString &name)
{
    const std::lock_guard lock(m_cacheMutex);
    WebPageData *cached = m_pageCache.take(name);
    delete cached;
    return cached != nullptr;
}

QList<WebPageData *> WebProject::takeCachedPagesExcept(const QSet<QString> &kept)
{
    QList<WebPageData *> taken;
    const std::lock_guard lock(m_cacheMutex);
    m_pageCache.removeIf([&](QHash<QString, WebPageData *>::iterator page) {
        if (kept.contains(page.key()))
            return false;
        taken.append(page.value());
        return true;
    });
    return taken;
}

void WebProject::clearPageCache()
{
    const std::lock_guard lock(m_cacheMutex);
    qDeleteAll(m_pageCache);
    m_pageCache.clear();
}

namespace {

// Whether a name in the pages folder is one of a page file of the kinds, by its name alone.
bool hasPageFileName(const char *name, size_t length, int kinds)
{
    // Hidden files are no pages, nor are the "$" files put aside.
    if (length == 0 || name[0] == '.' || name[0] == '$')
        return false;
    // Index.wpml and index.wpml are two pages on this system, and INDEX.WPML none.
    const auto endsWith = [&](const char *suffix) {
        return length > 5 && std::memcmp(name + length - 5, suffix, 5) == 0;
    };
    return ((kinds & WebProject::Pages) && endsWith(".wpml"))
           || ((kinds & WebProject::Templates) && endsWith(".wtml"));
}

} // namespace

bool WebProject::isPageFile(const QString &path) const
{
    // A link counts as the file it leads to when that file lies in the site, as a site's import
    // takes no link out of its folder; a folder or a link leading nowhere is no page.
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
           && !leadsOutOf(path, m_context.projectPath());
}

bool WebProject::visitPageFiles(int kinds, const std::function<bool(const QString &)> &visit,
                                std::optional<FileIdentity> *settled) const
{
    const qint64 settledBefore = FileIdentity::settledTime();
    // One read of the folder, with the types it gives: opening and generating a large site list
    // its pages several times, which a listing that looks at every file took long to do.
    DIR *folder = ::opendir(QFile::encodeName(m_context.webPagesPath()).constData());
    if (!folder)
        return true;
    // Taken before the entries are read: a change made meanwhile gives the folder another.
    struct stat status;
    if (settled && ::fstat(::dirfd(folder), &status) == 0
        && FileIdentity::of(status).isSettled(settledBefore))
        *settled = FileIdentity::of(status);
    bool whole = true;
    while (const dirent *entry = ::readdir(folder)) {
        if (!hasPageFileName(entry->d_name, std::strlen(entry->d_name), kinds))
            continue;
        const QString fileName = QFile::decodeName(entry->d_name);
        if (entry->d_type != DT_REG) {
            // A link's target changes while its folder does not.
            if (settled)
                settled->reset();
            if (!isPageFile(m_context.webPagesPath() + fileName))
                continue;
        }
        if (!visit(fileName)) {
            whole = false;
            break;
        }
    }
    ::closedir(folder);
    return whole;
}

QStringList WebProject::pageFileNames(int kinds) const
{
    // The site's opening and every generation pass list the folder, which holds a file for each
    // page: it is listed again only once it changed.
    const QString path = m_context.webPagesPath();
    std::optional<QStringList> names;
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        const std::lock_guard lock(m_pageListingMutex);
        if (m_pageListing && m_pageListing->folder == path
            && m_pageListing->identity == FileIdentity::of(status))
            names = m_pageListing->names;
    }
    if (!names) {
        std::optional<FileIdentity> settled;
        names.emplace();
        visitPageFiles(
            AllPageKinds,
            [&](const QString &name) {
                names->append(name);
                return true;
            },
            &settled);
        NameOrder::sortAsTexts(*names);
        {
            const std::shared_lock lock(m_summaryMutex);
            for (QString &name : *names)
                name = m_pageSummaries.sharedPageName(name);
        }
        const std::lock_guard lock(m_pageListingMutex);
        if (settled)
            m_pageListing = PageListing{path, *settled, *names};
        else
            m_pageListing.reset();
    }
    if ((kinds & AllPageKinds) != AllPageKinds) {
        names->removeIf([kinds](const QString &name) {
            const QByteArray encoded = QFile::encodeName(name);
            return !hasPageFileName(encoded.constData(), size_t(encoded.size()), kinds);
        });
    }
    return *names;
}

bool WebProject::hasPageFiles(int kinds) const
{
    return !visitPageFiles(kinds, [](const QString &) { return false; });
}

bool WebProject::hasPageFile(const QString &name, int kinds) const
{
    const QByteArray encoded = QFile::encodeName(name);
    return FileSystemUtil::isBareName(name)
           && hasPageFileName(encoded.constData(), size_t(encoded.size()), kinds)
           && isPageFile(m_context.webPagesPath() + name);
}

QMap<QString, QString> WebProject::unreadablePageFiles()
{
    QMap<QString, QString> unreadable;
    {
        const std::lock_guard lock(m_pageMutex);
        unreadable = m_unreadablePages;
    }
    const QString folder = m_context.webPagesPath();
    // Read as the pages' listing reads it, with the types it gives: a regular file of a page's
    // name is a page file without a look at it. Listed with a file record for each entry, each
    // looked at twice, a large site's folder held some 100 MB at 100,000 pages: the peak of a
    // run that finds nothing changed.
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return unreadable;
    while (const dirent *entry = ::readdir(entries)) {
        if (entry->d_type == DT_REG
            || !hasPageFileName(entry->d_name, std::strlen(entry->d_name), AllPageKinds))
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const QString path = folder + name;
        if (isPageFile(path))
            continue;
        if (leadsOutOf(path, m_context.projectPath()))
            unreadable.insert(name, QStringLiteral("%1 lies outside the site").arg(name));
        else
            unreadable.insert(name, QStringLiteral("%1 is no page file").arg(name));
    }
    ::closedir(entries);
    return unreadable;
}

QStringList WebProject::pageNames(int kinds)
{
    // A page is listed once it reads. Reading is most of the time of a first listing of a large
    // site, so the pages are read on several threads (a page one thread reads, the others wait
    // for); the list keeps the files' order.
    struct Candidate
    {
        QString name;
        bool readable = false;
    };
    QList<Candidate> candidates;
    for (const QString &file : pageFileNames(kinds))
        candidates.append({file, false});
    QtConcurrent::blockingMap(candidates, [this](Candidate &candidate) {
        candidate.readable = page(candidate.name, true) != nullptr;
    });
    QStringList names;
    for (const Candidate &candidate : std::as_const(candidates)) {
        if (candidate.readable)
            names.append(candidate.name);
    }
    return names;
}

QString WebProject::applicationVersionText()
{
    return s_applicationVersionText.isEmpty() ? QStringLiteral(VELLORIA_VERSION_TEXT)
                                              : s_applicationVersionText;
}

void WebProject::setApplicationVersionText(const QString &version)
{
    s_applicationVersionText = version;
}

QString WebProject::prestaShopSecurityToken(const QString &key) const
{
    return m_prestashopSecurityTokens.value(key);
}

// ---------------------------------------------------------------------------------------------
// Project file

void WebProject::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isWriting())
        ensureHomePage();
    xmlMap(ctx, QStringLiteral("multilanguage"), m_multilanguage);
    xmlMap(ctx, QStringLiteral("general_settings"), m_generalSettings);
    xmlMap(ctx, QStringLiteral("project_context"), m_context);
    if (m_staticFiles)
        xmlMap(ctx, QStringLiteral("static_files"), *m_staticFiles);
    if (m_searchIndex)
        xmlMap(ctx, QStringLiteral("search_index"), *m_searchIndex);
    if (m_sitemap)
        xmlMap(ctx, QStringLiteral("sitemap_index"), *m_sitemap);
    // The static files, the search index and the sitemap records follow the context once their
    // containers exist.
    if (m_siteFiles) {
        for (auto it = m_siteFiles->cbegin(); it != m_siteFiles->cend(); ++it) {
            if (it.key() != siteGlobalSettingsKey)
                xmlMap(ctx, it.key(), *it.value());
        }
        if (SynchronizedContainer *globalSettings = m_siteFiles->value(siteGlobalSettingsKey))
            xmlMap(ctx, QStringLiteral("site_global_settings_container"), *globalSettings);
    }
    xmlMap(ctx, QStringLiteral("synchro_screenshot_ascreen"), m_screenshotStamp);
    if (ctx->isWriting() && m_idModification.isEmpty())
        renewIdModification();
    xmlMap(ctx, QStringLiteral("id_modification"), m_idModification);
    xmlMap(ctx, QStringLiteral("version_global_webpage"), m_versionGlobalWebpage);
    xmlMap(ctx, QStringLiteral("version_application_used"), m_versionApplicationUsed);
    xmlMap(ctx, QStringLiteral("version_web_engine"), m_versionWebEngine);
    xmlMap(ctx, QStringLiteral("prestashop_current_install"), m_prestashopCurrentInstall);
    serializeSecurityTokens(ctx);
    static const QString styleElements[]
        = {QStringLiteral("cart_style_properties"), QStringLiteral("account_style_properties"),
           QStringLiteral("currency_style_properties"), QStringLiteral("product_style_properties")};
    for (int kind = 0; kind < PSExposablePropertyGroupList::StyleKindCount; ++kind) {
        xmlMap(ctx, styleElements[kind], m_shopBlockStyles[kind]);
        // Limits are not stored: read values get those of their kind again.
        if (ctx->isReading())
            m_shopBlockStyles[kind].setConstraints(kind);
    }
}

PSExposablePropertyGroupList *WebProject::shopBlockStyleProperties(int styleKind)
{
    return styleKind >= 0 && styleKind < PSExposablePropertyGroupList::StyleKindCount
               ? &m_shopBlockStyles[styleKind]
               : nullptr;
}

const PSExposablePropertyGroupList *WebProject::shopBlockStyleProperties(int styleKind) const
{
    return const_cast<WebProject *>(this)->shopBlockStyleProperties(styleKind);
}

void WebProject::resetShopBlockStyleProperties()
{
    for (int kind = 0; kind < PSExposablePropertyGroupList::StyleKindCount; ++kind)
        m_shopBlockStyles[kind] = PSExposablePropertyGroupList::preparedDefaults(kind);
}

// A saved site always names an existing home page when it has pages.
void WebProject::ensureHomePage()
{
    QString home = m_context.homePage();
    if (!home.isEmpty() && !page(home, true))
        home.clear();
    if (!home.isEmpty())
        return;
    // The first page file that reads, without reading the others.
    for (const QString &name : pageFileNames(Pages)) {
        if (page(name, true)) {
            m_context.setHomePage(name);
            return;
        }
    }
}

// The shop access tokens, one "key=value" item each, are stored encrypted; an older file holding
// them in clear still reads. A value keeps every "=" after the first.
void WebProject::serializeSecurityTokens(XmlMappingContext *ctx)
{
    static const QString name = QStringLiteral("prestashop_security_tokens");
    XmlEncryptedString stored;
    if (ctx->isWriting()) {
        QStringList items;
        for (auto it = m_prestashopSecurityTokens.cbegin(); it != m_prestashopSecurityTokens.cend();
             ++it)
            items.append(QStringLiteral("%1=%2").arg(it.key(), it.value()));
        stored.setValue(items.join(QLatin1Char(';')));
        xmlMap(ctx, name, stored);
        return;
    }
    if (!hasChildElement(ctx, name))
        return;
    xmlMap(ctx, name, stored);
    stored.setEncrypted();
    m_prestashopSecurityTokens.clear();
    const QStringList items = stored.value().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        const qsizetype separator = item.indexOf(QLatin1Char('='));
        if (separator < 0)
            m_prestashopSecurityTokens.insert(item, QString());
        else
            m_prestashopSecurityTokens.insert(item.left(separator), item.mid(separator + 1));
    }
}

bool WebProject::upgradeProject()
{
    // The reference-argument signals reach the editor on the GUI thread only; on the loader's
    // thread no page is current, so nothing below emits.
    Q_ASSERT(QThread::currentThread() == thread() || m_currentPageName.isEmpty());
    bool result = false;
    // A site no version of the program opened, or one built by an older engine, is generated
    // again whole. Its work folders and publication states are no stored format of the engine:
    // they stay, so that the next publication knows what the web space holds and removes what
    // the site no longer has.
    bool regenerate = m_versionApplicationUsed.isEmpty();
    if (m_versionWebEngine < currentWebEngineVersion) {
        m_versionWebEngine = currentWebEngineVersion;
        syncCurrentPage();
        regenerate = true;
    }
    if (regenerate) {
        regenerateAll(*this);
        if (!QDir(m_context.synchroPath()).isEmpty(QDir::Files | QDir::Hidden))
            emit sig_sendWarning(
                tr("Site made with an older version"),
                tr("This site was made with an older version of the program: its pages are "
                   "generated again in the current form, and its next publication sends every "
                   "file of the site again."));
        result = true;
    }
    if (m_versionGlobalWebpage != currentGlobalWebpageVersion) {
        // A page that could not be written keeps the old version, so the next save tries again.
        if (markAllPagesModified(true))
            m_versionGlobalWebpage = currentGlobalWebpageVersion;
        setSiteFileModified(siteGlobalSettingsKey);
        setSiteFileModified(commonMessagesKey);
        setSiteFileModified(globalStyleKey);
        result = true;
    }
    if (updateSiteFileVersions())
        result = true;
    const QString version = applicationVersionText();
    if (m_versionApplicationUsed != version) {
        m_versionApplicationUsed = version;
        setSiteFileModified(commonMessagesKey);
        result = true;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------
// Open, close, save

bool WebProject::open(const QString &path, bool force)
{
    bool ok = true;
    close(CloseAsking, &ok);
    if (!ok)
        return false;

    QFileInfo info(path);
    info.setCaching(false);
    QString folder;
    if (info.isDir()) {
        folder = info.absoluteFilePath();
        m_projectFileName = defaultProjectFileName;
    } else {
        folder = info.absolutePath();
        m_projectFileName = info.fileName();
    }
    folder = withSeparator(folder);
    m_context.setProjectPath(folder);
    // The page summaries (some 12 MB at 100,000 pages) are read while the leftovers go and the
    // project file is read, and take their place at the end: the list is never a save's
    // leftover, and until then the project's list stays the empty one that closing left.
    std::future<PageSummaryList> summaries
        = std::async(std::launch::async, [file = pageSummariesFile()] {
              PageSummaryList list;
              list.load(file);
              return list;
          });
    // What a crash in the middle of a save left behind goes before anything is read. The site's
    // generation folders ("$preview", "$distant", a script's "$..." work folder) are left out:
    // they hold tens of thousands of generated files, which took most of an opening to list,
    // and each pass clears the leftovers of its own folder as it walks it at its end. Only a
    // site's folder is cleared: a folder without its project file (a new site's, or one named
    // by mistake, such as the user's home or the folder of a missing file) holds the user's
    // own files, which may look like leftovers.
    if (QFileInfo::exists(folder + m_projectFileName)) {
        FileSystemUtil::removeInterruptedWrites(folder, [&](const QString &below) {
            return below.size() <= folder.size() || below.at(folder.size()) != QLatin1Char('$')
                   || below.indexOf(QLatin1Char('/'), folder.size()) != below.size() - 1
                   || below == m_context.cachePath() || below == m_context.synchroPath();
        });
    }
    const QString inner = folder.left(folder.size() - 1);
    const qsizetype slash = inner.lastIndexOf(QLatin1Char('/'));
    const QString siteName = slash < 0 ? QString() : inner.mid(slash + 1);

    // A file lacking an element leaves the member as it is: what the last site left must not
    // stand in for it.
    setMultilanguageSettings(MultilanguageSettings());
    setGeneralSettings(ProjectGeneralSettings());
    m_versionApplicationUsed.clear();
    m_versionGlobalWebpage = 0;
    m_versionWebEngine = 0;
    m_context.homePageReference() = FileResourceReference();
    // Stored styles are merged into the defaults, never into what the last site left.
    resetShopBlockStyleProperties();
    deleteSiteFiles();
    createSiteFiles();
    delete m_staticFiles;
    m_staticFiles = new ProjectFileResources(this);
    delete m_sitemap;
    m_sitemap = new SitemapContainer;

    QString readError;
    const bool read = loadFromFile(folder + m_projectFileName, xmlTagName(), &readError);
    if (!read && !force) {
        m_lastError = readError;
        return false;
    }
    m_projectName = siteName;
    m_infos = WebProjectInfos();
    m_infos.load(this);
    updatePrestaShopSynchronizer();
    PageSummaryList loaded = summaries.get();
    const std::lock_guard lock(m_summaryMutex);
    m_pageSummaries = std::move(loaded);
    return true;
}

QString WebProject::pageSummariesFile() const
{
    return m_context.cachePath() + QStringLiteral("pages_summary.txt");
}

namespace {

// Where the summaries of a site whose files are left unwritten are kept: a file of the user's
// cache named after the site's folder.
QString outsidePageSummariesFile(const QString &projectPath)
{
    const QByteArray site = QDir(projectPath).absolutePath().toUtf8();
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
           + QStringLiteral("/page_summaries/")
           + QString::fromLatin1(QCryptographicHash::hash(site, QCryptographicHash::Sha1).toHex())
           + QStringLiteral(".txt");
}

} // namespace

void WebProject::savePageSummaries()
{
    // Only a help to the next opening: a list that cannot be written is made again then.
    if (m_filesUnwritten) {
        const std::lock_guard lock(m_summaryMutex);
        m_pageSummaries.save(outsidePageSummariesFile(m_context.projectPath()));
        return;
    }
    if (!isInsideSite(m_context.cachePath()))
        return;
    const std::lock_guard lock(m_summaryMutex);
    m_pageSummaries.save(pageSummariesFile());
}

void WebProject::recordPageSummary(WebPageData *page)
{
    // A pass looked at its pages' files before reading them: a page changed since shows as
    // changed at the next opening, and every page read is not looked at once more.
    const std::optional<PageSummaryList::FileStamp> looked = passPageStamp(page->fileName());
    const auto file = looked ? looked : PageSummaryList::fileStamp(page->filePath());
    if (!file)
        return;
    // Taken before the lock: the writers' threads ask the list for every link they write.
    PageSummaryList::PageFacts facts = PageSummaryList::factsOf(page);
    const std::lock_guard lock(m_summaryMutex);
    m_pageSummaries.record(page->fileName(), *file, std::move(facts));
}

std::vector<std::optional<PageSummaryList::FileStamp>>
WebProject::pageFileStamps(const QStringList &names) const
{
    // Looking at every page file in turn was most of the opening of a large site: the files are
    // looked at on several threads.
    std::vector<std::optional<PageSummaryList::FileStamp>> files(size_t(names.size()));
    const QString folder = m_context.webPagesPath();
    if (!m_keepPageFilesLook) {
        runOnOwnThreads(int(names.size()), QThread::idealThreadCount(), [&](int index) {
            files[size_t(index)] = PageSummaryList::fileStamp(folder + names.at(index));
        });
        return files;
    }
    // Kept for the pass, the look tells a file of its own from a link, as the pass's does: each
    // name is looked at in the folder itself, and a link again through it.
    PageFilesLook look;
    look.pages = names;
    look.stamps.assign(size_t(names.size()), PassPageFiles::LookedStamp());
    look.settledBefore = FileIdentity::settledTime();
    look.seconds = QDateTime::currentSecsSinceEpoch();
    DIR *opened = ::opendir(QFile::encodeName(folder).constData());
    const int descriptor = opened ? ::dirfd(opened) : -1;
    runOnOwnThreads(int(names.size()), QThread::idealThreadCount(), [&](int index) {
        const QString &name = names.at(index);
        struct stat status;
        if (descriptor >= 0 && !name.startsWith(QLatin1Char('/'))
            && ::fstatat(descriptor, QFile::encodeName(name).constData(), &status,
                         AT_SYMLINK_NOFOLLOW)
                   == 0
            && !S_ISLNK(status.st_mode)) {
            files[size_t(index)] = PageSummaryList::fileStamp(status);
            if (S_ISREG(status.st_mode))
                look.stamps[size_t(index)] = PassPageFiles::looked(*files[size_t(index)]);
            return;
        }
        files[size_t(index)] = PageSummaryList::fileStamp(folder + name);
    });
    if (opened)
        ::closedir(opened);
    const std::lock_guard lock(m_pageFilesLookMutex);
    m_pageFilesLook = std::move(look);
    return files;
}

void WebProject::keepPageFilesLookForPass(bool keep)
{
    m_keepPageFilesLook = keep;
    if (!keep) {
        const std::lock_guard lock(m_pageFilesLookMutex);
        m_pageFilesLook.reset();
    }
}

std::optional<WebProject::PageFilesLook> WebProject::takePageFilesLook(const QStringList &pages)
{
    const std::lock_guard lock(m_pageFilesLookMutex);
    std::optional<PageFilesLook> look = std::move(m_pageFilesLook);
    m_pageFilesLook.reset();
    if (look && look->pages != pages)
        look.reset();
    return look;
}

int WebProject::refreshPageSummaries()
{
    const QStringList names = pageFileNames(AllPageKinds);
    return refreshPageSummaries(names, pageFileStamps(names));
}

int WebProject::refreshPageSummaries(
    const QStringList &names, const std::vector<std::optional<PageSummaryList::FileStamp>> &files)
{
    const auto staleIn = [&](const PageSummaryList &list) {
        QStringList stale;
        for (qsizetype index = 0; index < names.size(); ++index) {
            if (!list.isUpToDate(names.at(index), files[size_t(index)]))
                stale.append(names.at(index));
        }
        return stale;
    };
    QStringList stale;
    {
        const std::shared_lock lock(m_summaryMutex);
        stale = staleIn(m_pageSummaries);
    }
    // A site whose files are left unwritten (a tool run on it) keeps its summaries in the user's
    // cache: a run that finds the site's own list out of date (the site was copied, or restored)
    // takes the list an earlier run kept there when it serves more of the pages, so that the
    // pages are read once, not at every run.
    if (m_filesUnwritten && !stale.isEmpty()) {
        PageSummaryList outside;
        outside.load(outsidePageSummariesFile(m_context.projectPath()));
        const QStringList outsideStale = staleIn(outside);
        if (outsideStale.size() < stale.size()) {
            const std::lock_guard lock(m_summaryMutex);
            m_pageSummaries = outside;
            stale = outsideStale;
        }
    }
    // Only pages new or changed since the last opening (every page the first time) are read,
    // on several threads, and let go again.
    // A page that no longer reads loses its outdated summary.
    QtConcurrent::blockingMap(stale, [this](const QString &name) {
        if (!pageSummary(name)) {
            const std::lock_guard lock(m_summaryMutex);
            m_pageSummaries.remove(name);
        }
    });
    // A list written before the summaries kept the pages' fonts knows the rest of each page: the
    // fonts alone, a few lines at the head of the file, are read for them, once.
    std::vector<qsizetype> fontless;
    {
        const std::shared_lock lock(m_summaryMutex);
        for (qsizetype index = 0; index < names.size(); ++index) {
            if (m_pageSummaries.lacksFontFamilies(names.at(index), files[size_t(index)]))
                fontless.push_back(index);
        }
    }
    const QString folder = m_context.webPagesPath();
    QtConcurrent::blockingMap(fontless, [&](qsizetype index) {
        const QString &name = names.at(index);
        if (!isPageFileInside(name))
            return;
        if (const std::optional<QStringList> families
            = WebPageData::storedFontFamilies(folder + name)) {
            const std::lock_guard lock(m_summaryMutex);
            m_pageSummaries.recordFontFamilies(name, files[size_t(index)], *families);
        }
    });
    if (!stale.isEmpty() || !fontless.empty())
        savePageSummaries();
    if (m_sitemap)
        m_sitemap->sharePageNames(names);
    const std::lock_guard lock(m_summaryMutex);
    m_loadedSummaryNames = names;
    return int(names.size());
}

std::optional<PageSummaryList::Summary> WebProject::loadedPageSummary(const QString &name)
{
    {
        const std::shared_lock lock(m_summaryMutex);
        if (std::binary_search(m_loadedSummaryNames.cbegin(), m_loadedSummaryNames.cend(), name)) {
            if (auto summary = m_pageSummaries.recorded(name))
                return summary;
        }
    }
    return pageSummary(name);
}

QSet<QString> WebProject::pageFontFamilies()
{
    QSet<QString> families;
    const auto add = [&families](const QStringList &used) {
        for (const QString &family : used)
            families.insert(family);
    };
    QSet<QString> inMemory;
    for (const QString &name : cachedPageNames()) {
        if (WebPageData *page = cachedPage(name)) {
            inMemory.insert(name);
            add(page->fontGlyphs().families());
        }
    }
    QStringList names;
    {
        const std::shared_lock lock(m_summaryMutex);
        names = m_loadedSummaryNames;
    }
    std::vector<std::optional<PageSummaryList::FileStamp>> files;
    if (names.isEmpty()) {
        names = pageFileNames(AllPageKinds);
        files = pageFileStamps(names);
    }
    QStringList unknown;
    {
        // The summaries share one list among the pages showing the same families.
        QSet<const QString *> listsSeen;
        const std::shared_lock lock(m_summaryMutex);
        for (qsizetype index = 0; index < names.size(); ++index) {
            const QString &name = names.at(index);
            if (inMemory.contains(name))
                continue;
            const std::optional<QStringList> used
                = files.empty() ? m_pageSummaries.fontFamilies(name)
                                : m_pageSummaries.fontFamilies(name, files[size_t(index)]);
            if (!used)
                unknown.append(name);
            else if (!used->isEmpty() && !listsSeen.contains(used->constData())) {
                listsSeen.insert(used->constData());
                add(*used);
            }
        }
    }
    const QString folder = m_context.webPagesPath();
    for (const QString &name : qAsConst(unknown)) {
        if (!FileSystemUtil::isBareName(name) || !isPageFileInside(name))
            continue;
        if (const std::optional<QStringList> read = WebPageData::storedFontFamilies(folder + name))
            add(*read);
    }
    return families;
}

std::optional<PageSummaryList::Summary> WebProject::pageSummary(const QString &name)
{
    {
        const auto file = PageSummaryList::fileStamp(m_context.webPagesPath() + name);
        const std::shared_lock lock(m_summaryMutex);
        if (m_pageSummaries.isUpToDate(name, file))
            return m_pageSummaries.find(name, file);
    }
    const auto summaryOf = [](WebPageData *page) {
        return PageSummaryList::Summary{page->isUnderConstruction(),
                                        page->multilanguageSupport().isEnabled(),
                                        page->pageProperties().templateName(),
                                        page->customPageName(), page->fontGlyphs().families()};
    };
    if (WebPageData *cached = cachedPage(name))
        return summaryOf(cached);
    // Read for it and recorded: only the page's settings, all that a summary holds, which a large
    // site's first opening read of every page with its components. A file that does not read so
    // is read whole, as a page is, which tells why and moves a corrupted one aside.
    if (FileSystemUtil::isBareName(name) && isPageFileInside(name)) {
        WebPageData settings(this, name);
        if (settings.loadSettings()) {
            recordPageSummary(&settings);
            return summaryOf(&settings);
        }
    }
    std::optional<PageSummaryList::Summary> summary;
    visitPages({name}, [&](const QString &, WebPageData *page) { summary = summaryOf(page); });
    return summary;
}

void WebProject::updatePrestaShopSynchronizer()
{
    const auto &opened = PrestaShopHooks::instance().opened;
    if (!m_prestaShopSynchronizer || !opened)
        return;
    QString url = Identity::instance().webSpaceRootUrl();
    if (!url.isEmpty()) {
        if (url.endsWith(QLatin1Char('/')))
            url.chop(1);
        if (!url.isEmpty())
            url += QLatin1Char('/') + m_prestashopCurrentInstall;
    }
    opened(m_prestaShopSynchronizer, url);
}

bool WebProject::close(int mode)
{
    bool ok = true;
    return close(mode, &ok);
}

bool WebProject::close(int mode, bool *ok)
{
    *ok = true;
    if (!isOpened())
        return true;
    bool pageOk = true;
    closeCurrentPage(mode, &pageOk);
    if (!pageOk) {
        *ok = false;
        return false;
    }
    // Saved before anything is dropped, so that a site that cannot be saved stays open whole.
    if (mode != CloseWithoutSaving && mode != CloseDiscarding && !save()) {
        *ok = false;
        emit sig_sendWarning(tr("Closing the site"),
                             tr("The site %1 could not be saved and stays open.<br>%2")
                                 .arg(m_projectName, m_lastError));
        return false;
    }
    m_history.clear();
    if (const auto &closing = PrestaShopHooks::instance().closing;
        m_prestaShopSynchronizer && closing)
        closing(m_prestaShopSynchronizer);
    {
        const std::lock_guard lock(m_resourceOperationMutex);
        m_imageReferential.rebuild(this, false);
        m_imageReferentialDue = false;
    }
    if (mode != CloseDiscarding) {
        saveVirtualDirs();
        savePageSummaries();
    }
    m_projectName.clear();
    clearPageCache();
    {
        const std::lock_guard lock(m_pageMutex);
        m_unreadablePages.clear();
    }
    {
        const std::lock_guard lock(m_summaryMutex);
        m_pageSummaries.clear();
        m_loadedSummaryNames.clear();
    }
    m_siteFileFacts.clear();
    m_siteFileTally.clear();
    m_prestashopCurrentInstall = QString();
    m_prestashopSecurityTokens.clear();
    resetShopBlockStyleProperties();
    emit sig_project_closed();
    return true;
}

bool WebProject::save()
{
    m_lastError.clear();
    if (m_generalSettings.isScreenshotEnabled() && m_generalSettings.isScreenshotAuto())
        writeScreenshot();
    upgradeProject();
    emit sig_project_saved();
    if (m_filesUnwritten)
        return true;
    if (m_projectFileName.isEmpty()) {
        m_lastError = tr("No site is open.");
        emit sig_error_occured(m_lastError);
        return false;
    }

    QStringList failures;
    const QString path = m_context.projectPath() + m_projectFileName;
    QString error;
    if (!isInsideSite(path))
        failures.append(tr("The project file %1 lies outside the site.").arg(path));
    else if (!saveToFile(path, xmlTagName(), &error))
        failures.append(tr("The project file %1 could not be written: %2").arg(path, error));
    if (!saveVirtualDirs(&error))
        failures.append(error);
    savePageSummaries();
    if (m_filesInfo && !m_filesInfo->path().isEmpty()
        && (!isInsideSite(m_filesInfo->path()) || !m_filesInfo->save()))
        failures.append(tr("The resource list %1 could not be written.").arg(m_filesInfo->path()));
    m_infos.refresh(this);
    m_infos.save(this);
    if (failures.isEmpty())
        return true;
    m_lastError = failures.join(QStringLiteral("<br>"));
    emit sig_error_occured(m_lastError);
    return false;
}

// The home page's snapshot, reduced to fit 120 x 120 pixels, shown for the site in lists.
void WebProject::writeScreenshot()
{
    WebPageData *home = page(m_context.homePage(), true);
    if (!home)
        return;
    const QString snapshot = home->snapshotFileName();
    const QString target = m_context.projectPath() + screenshotFile;
    if (snapshot.isEmpty() || !isInsideSite(snapshot) || !isInsideSite(target))
        return;
    FileSystemUtil::makePath(target);
    const QImage image = QImage(snapshot).scaled(screenshotSize, screenshotSize,
                                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        return;
    QSaveFile file(target);
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "JPEG", 100))
        file.commit();
}

void WebProject::releaseResources()
{
    delete m_filesInfo;
    m_filesInfo = nullptr;
    disconnect();
    clearPageCache();
    for (VirtualDirectory **tree :
         {&m_imagesVirtualDir, &m_pagesVirtualDir, &m_templatesVirtualDir, &m_filesVirtualDir}) {
        delete *tree;
        *tree = nullptr;
    }
    if (currentProject() == this)
        setCurrentProject(nullptr);
}

void WebProject::emitProjectLoaded()
{
    emit sig_project_loaded();
    const std::lock_guard lock(m_summaryMutex);
    m_loadedSummaryNames.clear();
}

void WebProject::connectSignals(QObject *mainWindow, QObject *view)
{
    connect(this, SIGNAL(sig_page_saved(QString)), mainWindow, SLOT(onPageSaved(QString)));
    connect(this, SIGNAL(sig_project_closed()), view, SLOT(onWebProject_closed()));
    connect(this, SIGNAL(sig_reading_page(WebPageData *)), view,
            SLOT(onWebProject_reading_page(WebPageData *)));
    connect(this, SIGNAL(sig_error_reading_page(QString)), view,
            SLOT(onWebProject_error_reading_page(QString)));
    connect(this, SIGNAL(sig_error_occured(QString)), view,
            SLOT(onWebProject_error_occured(QString)));
    connect(this, SIGNAL(sig_saving_page(WebPageData *, bool)), view,
            SLOT(onWebProject_saving_page(WebPageData *, bool)));
    connect(this, SIGNAL(sig_create_new_page(WebPageData *, bool, bool &)), view,
            SLOT(onWebProject_create_new_page(WebPageData *, bool, bool &)));
    connect(this, SIGNAL(sig_ConfirmationClosingCurrentPage(bool &, bool &)), view,
            SLOT(onConfirmationClosingCurrentPage(bool &, bool &)));
    connect(this, SIGNAL(sig_ConfirmationDeletePage(QString, bool &)), view,
            SLOT(onConfirmationDeleteCurrentPage(QString, bool &)));
    connect(this, SIGNAL(sig_sendWarning(QString, QString)), mainWindow,
            SLOT(displayWarning(QString, QString)));
}

// ---------------------------------------------------------------------------------------------
// Page operations

bool WebProject::openPage(const QString &name, bool addToHistory)
{
    if (name.isEmpty() || name == m_currentPageName)
        return false;
    bool ok = true;
    closeCurrentPage(CloseAsking, &ok);
    if (!ok)
        return false;
    QString error;
    WebPageData *opened = page(name, true, &error);
    m_currentPageName = name;
    if (!opened) {
        emit sig_error_reading_page(name);
        emit sig_error_occured(tr("Error opening page %1<br>%2").arg(name, error));
        return false;
    }
    if (addToHistory)
        m_history.add(name);
    emit sig_reading_page(opened);
    emit sig_page_loaded(name);
    return true;
}

void WebProject::closeCurrentPage(int mode, bool *ok)
{
    *ok = true;
    if (!m_currentPageName.isEmpty()) {
        if (mode == CloseSaving) {
            savePage();
        } else if (mode == CloseAsking) {
            bool accept = true;
            bool saveFirst = false;
            emit sig_ConfirmationClosingCurrentPage(accept, saveFirst);
            if (!accept) {
                *ok = false;
                emit sig_page_loaded(m_currentPageName);
                return;
            }
            if (saveFirst)
                savePage();
        }
    }
    m_currentPageName.clear();
}

bool WebProject::savePage(const QString &name)
{
    const QString pageName = name.isEmpty() ? m_currentPageName : name;
    WebPageData *saved = page(pageName, true);
    if (!saved)
        return false;
    // The page as its file had it, to tell whether the site-wide files must be refreshed.
    const QByteArray before
        = siteFileTraits(std::unique_ptr<WebPageData>(page(pageName, false)).get());
    emit sig_saving_page(saved, true);
    QString error;
    if (!saved->save(&error)) {
        m_lastError = error;
        emit sig_error_occured(error);
        return false;
    }
    recordPageSummary(saved);
    emit sig_page_saved(pageName);
    if (saved->isTemplate()) {
        writePages(templateDependants(pageName), true, false);
        refreshSiteFiles();
    } else if (before.isEmpty() || before != siteFileTraits(saved)) {
        refreshSiteFiles();
    } else {
        // Neither the words nor the links nor the flags that the search index and the sitemap
        // are made of changed: the other pages need not be read.
        if (m_searchIndex)
            m_searchIndex->updateVersion();
        updateSiteFileVersions();
    }
    m_infos.refresh(this);
    m_infos.save(this);
    return true;
}

// The pages using a template, and the pages using a template that uses it.
QStringList WebProject::templateDependants(const QString &templateName)
{
    FileResourceReference reference(templateName);
    QStringList dependants = pagesReferencingResource(&reference);
    const QStringList direct = dependants;
    for (const QString &name : direct) {
        if (!WebPageData::isTemplateName(name))
            continue;
        FileResourceReference nested(name);
        const QStringList users = pagesReferencingResource(&nested);
        for (const QString &user : users) {
            if (!dependants.contains(user))
                dependants.append(user);
        }
    }
    return dependants;
}

bool WebProject::writePages(const QStringList &names, bool markModified, bool notifyComponents)
{
    bool allWritten = true;
    for (const QString &name : names) {
        WebPageData *written = page(name, true);
        if (!written)
            continue;
        if (markModified)
            written->markModified();
        if (notifyComponents)
            written->notifyComponentsModified();
        QString error;
        if (!written->save(&error)) {
            allWritten = false;
            emit sig_error_occured(tr("Error saving page %1<br>%2").arg(name, error));
        }
    }
    return allWritten;
}

WebPageData *WebProject::syncCurrentPage()
{
    WebPageData *current = page(m_currentPageName, true);
    if (current)
        emit sig_saving_page(current, true);
    return current;
}

WebPageData *WebProject::currentPageCopy()
{
    WebPageData *copy = page(m_currentPageName, false);
    if (copy)
        emit sig_saving_page(copy, false);
    return copy;
}

QString WebProject::newPageName(const QString &extension) const
{
    return FileSystemUtil::uniqueFileName(m_context.webPagesPath(), QString(), extension);
}

WebPageData *WebProject::beginNewPage(bool isTemplate, bool showWizard,
                                      QString &previousCurrentPage, bool &accept)
{
    previousCurrentPage = m_currentPageName;
    // Without a site its pages folder would be a folder of the current one.
    if (!isOpened())
        return nullptr;
    bool ok = true;
    closeCurrentPage(CloseAsking, &ok);
    if (!ok)
        return nullptr;
    auto *created = new WebPageData(
        this, newPageName(isTemplate ? QStringLiteral("wtml") : QStringLiteral("wpml")));
    cachePage(created);
    accept = true;
    emit sig_create_new_page(created, showWizard, accept);
    return created;
}

QString WebProject::newPage(bool isTemplate, bool showWizard)
{
    QString previousCurrentPage;
    bool accept = true;
    WebPageData *created = beginNewPage(isTemplate, showWizard, previousCurrentPage, accept);
    return created ? finishNewPage(created, accept, previousCurrentPage) : QString();
}

QString WebProject::duplicatePage(const QString &name)
{
    WebPageData *source = page(name, true);
    if (!source)
        return QString();
    QString previousCurrentPage;
    bool accept = true;
    WebPageData *copy = beginNewPage(source->isTemplate(), false, previousCurrentPage, accept);
    if (!copy)
        return QString();
    const QString dump = QStringLiteral("dump");
    copy->fromXmlString(source->toXmlString(dump, false), dump);
    // Two pages must not be published under one file name.
    copy->pageProperties().setCustomPageName(QString());
    if (accept)
        copy->renewComponentIdentities();
    return finishNewPage(copy, accept, previousCurrentPage);
}

QString WebProject::finishNewPage(WebPageData *created, bool accepted,
                                  const QString &previousCurrentPage)
{
    const QString name = created->fileName();
    QString error;
    if (accepted && !created->save(&error)) {
        emit sig_error_occured(tr("Error saving page %1<br>%2").arg(name, error));
        accepted = false;
    }
    if (!accepted) {
        removeCachedPage(name);
        m_currentPageName = previousCurrentPage;
        return QString();
    }
    save();
    refreshSiteFiles();
    emit sig_new_page(name);
    return name;
}

QString WebProject::deletePage(const QString &name, bool noConfirmation)
{
    if (name.isEmpty())
        return QString();
    if (name == m_currentPageName)
        syncCurrentPage();
    WebPageData *deleted = page(name, true);
    if (!deleted)
        return QString();
    if (!deleted->isTemplate()) {
        if (name == m_context.homePage() || pageNames(Pages).size() < 2)
            return name;
    }
    if (isPageReferencedElsewhere(name)) {
        emit sig_sendWarning(QString(), tr("page_referenced_in_site"));
        return name;
    }
    return erasePage(deleted, noConfirmation);
}

QString WebProject::erasePage(WebPageData *erased, bool noConfirmation)
{
    if (!erased)
        return QString();
    const QString name = erased->fileName();
    if (!noConfirmation) {
        bool accept = true;
        emit sig_ConfirmationDeletePage(name, accept);
        if (!accept)
            return name;
    }
    QString next = m_history.delete_page(name);
    if (next.isEmpty()) {
        const QStringList names = pageNames(Pages);
        for (const QString &candidate : names) {
            if (candidate != name) {
                next = candidate;
                break;
            }
        }
    }
    if (next == name) {
        StylizedMessageBox::information(nullptr, QStringLiteral("dev error WebProject::erasePage"),
                                        name, QString(), QString(), QDialogButtonBox::Ok,
                                        QDialogButtonBox::NoButton);
    }
    emit sig_delete_page(name, next);
    {
        const std::lock_guard walking(m_resourceOperationMutex);
        imageReferential().removePage(name);
    }
    erased->removeFiles();
    removeCachedPage(name);
    refreshSiteFiles();
    // Saved once the site files know the page is gone: the project file holds their stamps, and
    // one saved before would reopen the site with the stamps the page's deletion renewed undone.
    save();
    if (next == m_currentPageName || name == m_currentPageName)
        m_currentPageName.clear();
    return next;
}

QString WebProject::pageHtmlFileName(const WebPageData *page, const QString &language,
                                     bool keepLanguageSuffix) const
{
    return pageHtmlFileName(page->fileName(), page->customPageName(), language, keepLanguageSuffix);
}

QString WebProject::linkedPageHtmlFileName(const QString &name, const QString &language,
                                           bool keepLanguageSuffix)
{
    if (name.isEmpty())
        return QString();
    // The address depends on the page's custom name alone: only a later change of that name
    // writes the linking page again, not every edit of the page.
    if (PageBuildRecord *record = PageBuildRecord::current()) {
        if (!record->linksRead.contains(name))
            record->linksRead.append(name);
    }
    const std::optional<QString> customName = linkedPageCustomName(name);
    return customName ? pageHtmlFileName(name, *customName, language, keepLanguageSuffix)
                      : QString();
}

std::optional<QString> WebProject::linkedPageCustomName(const QString &name)
{
    // A page held in memory may differ from its file.
    if (const WebPageData *held = cachedPage(name))
        return held->customPageName();
    {
        const std::optional<PageSummaryList::FileStamp> found = passPageStamp(name);
        const auto file
            = found ? found : PageSummaryList::fileStamp(m_context.webPagesPath() + name);
        const std::shared_lock lock(m_summaryMutex);
        if (std::optional<QString> known = m_pageSummaries.customPageName(name, file))
            return known;
    }
    // Read for its name alone, which is what the page being generated depends on.
    const PageBuildRecord::Scope unrecorded(nullptr);
    const WebPageData *linked = page(name, true);
    return linked ? std::optional<QString>(linked->customPageName()) : std::nullopt;
}

namespace {

// What QFileInfo calls the base name, taken without building one for every link of every page:
// the name's last part up to its first dot.
QString pageBaseName(const QString &name)
{
    const QStringView last = QStringView(name).mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = last.indexOf(QLatin1Char('.'));
    return (dot < 0 ? last : last.left(dot)).toString();
}

} // namespace

QString WebProject::pageHtmlFileName(const QString &fileName, QString custom,
                                     const QString &language, bool keepLanguageSuffix) const
{
    QString suffix = nonDefaultLanguage(language);
    if (fileName == m_context.homePage()) {
        if (!suffix.isEmpty() && suffix != languagePlaceholder)
            suffix.prepend(QLatin1Char('_'));
        if (m_generalSettings.multidomainFeatures() && !keepLanguageSuffix)
            return QStringLiteral("index.html");
        return QStringLiteral("index") + suffix + QStringLiteral(".html");
    }
    QString name = fileName;
    if (!custom.isEmpty()) {
        if (custom.startsWith(ApplicationSettings::generatedFilePrefix(), Qt::CaseInsensitive))
            custom.prepend(QLatin1Char('_'));
        // A name that would lead out of the published folder is not used.
        if (FileSystemUtil::isBareName(custom))
            name = custom;
        else
            custom.clear();
    }
    QString base = WebPageData::isTemplateName(fileName) ? name : pageBaseName(name);
    // The prefix is read from the project file: one that would lead out of the published folder
    // is not used either.
    const QString prefix = m_generalSettings.prefixePageFilename();
    if (custom.isEmpty() && (prefix.isEmpty() || FileSystemUtil::isBareName(prefix)))
        base.prepend(prefix);
    if (!suffix.isEmpty())
        base += suffix == languagePlaceholder ? suffix : QLatin1Char('_') + suffix;
    // Made to its size: a generation pass holds each page's name to its end, in the lists of
    // its files and in the state, and a name grown from the base kept the base's spare room.
    const QLatin1StringView extension(".html");
    QString html;
    html.reserve(base.size() + extension.size());
    html.append(base).append(extension);
    return html;
}

// ---------------------------------------------------------------------------------------------
// Resource operations and queries

void WebProject::applyResourceOperation(ResourceReferenceOperation *op)
{
    op->setProject(this);
    runResourceOperation(op, pageFileNames(AllPageKinds));
}

void WebProject::visitPages(const QStringList &names,
                            const std::function<void(const QString &, WebPageData *)> &visit)
{
    for (const QString &name : names) {
        if (WebPageData *cached = cachedPage(name)) {
            visit(name, cached);
            continue;
        }
        const std::unique_ptr<WebPageData> read(page(name, false));
        if (read)
            visit(name, read.get());
    }
}

void WebProject::runResourceOperation(ResourceReferenceOperation *op, const QStringList &names)
{
    op->setProject(this);
    op->processSynchroModification(&m_screenshotStamp);
    MarketOptions::options(this)->runReferenceOperation(op);
    if (m_siteFiles) {
        for (SynchronizedContainer *container : std::as_const(*m_siteFiles)) {
            if (container->isContentValid())
                op->processSynchroModification(&container->synchroModification());
        }
    }
    // A page the operation changes is kept in memory for its caller to write, as is one whose
    // items it hands out; the others are let go again, so that an operation over a large site
    // does not hold all its pages.
    for (const QString &name : names) {
        WebPageData *target = cachedPage(name);
        std::unique_ptr<WebPageData> read;
        if (!target) {
            read.reset(page(name, false));
            target = read.get();
        }
        if (!target)
            continue;
        target->applyResourceOperation(op);
        bool modified = false;
        if (read
            && (op->holdsVisitedPages() || (op->cachedPageResult(name, &modified) && modified)))
            cachePage(read.release());
        if (op->isStopped())
            break;
    }
}

QStringList WebProject::collectReferencingPages(ResourceReferenceOperation *op)
{
    applyResourceOperation(op);
    return op->collectedNames();
}

QStringList WebProject::pagesReferencingResource(ResourceReference *ref)
{
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    op.setTargetReference(ref);
    return collectReferencingPages(&op);
}

QStringList WebProject::pagesReferencingLink(HyperLink *link)
{
    ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_PAGES_REFERENCING_RESOURCE);
    op.setTargetLink(link);
    return collectReferencingPages(&op);
}

bool WebProject::isResourceReferenced(ResourceReference *ref)
{
    return !pagesReferencingResource(ref).isEmpty();
}

bool WebProject::isLinkReferenced(HyperLink *link)
{
    return !pagesReferencingLink(link).isEmpty();
}

bool WebProject::isPageReferencedElsewhere(const QString &pageName)
{
    FileResourceReference reference(pageName);
    QStringList names = pagesReferencingResource(&reference);
    names.removeAll(pageName);
    return !names.isEmpty();
}

QStringList WebProject::pagesLinkingTo(const QString &pageName)
{
    QStringList linking;
    const QStringList names = pageNames(Pages);
    for (const QString &name : names) {
        if (name == pageName)
            continue;
        WebPageData *candidate = page(name, true);
        if (candidate && candidate->referencesResource(2, pageName))
            linking.append(name);
    }
    // The terms of sale of the e-shop count as a link to their page.
    const HyperLink &saleCondition = MarketOptions::options(this)->link_sale_condition;
    if (saleCondition.isInternalPageLink() && saleCondition.getUrl() == pageName)
        linking.append(saleCondition.getUrl());
    return linking;
}

bool WebProject::pagesRequiringFiles(const QStringList &names, QList<WebPageData *> &out)
{
    out.clear();
    const QStringList pages = pageNames(Pages);
    for (const QString &file : names) {
        for (const QString &name : pages) {
            WebPageData *candidate = page(name, true);
            if (candidate && candidate->requiresFile(file) && !out.contains(candidate))
                out.append(candidate);
        }
    }
    return !out.isEmpty();
}

bool WebProject::hasMultilanguagePage()
{
    const QStringList names = pageNames(Pages);
    for (const QString &name : names) {
        WebPageData *candidate = page(name, true);
        if (candidate && candidate->isMultilanguage())
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Site state

bool WebProject::applySiteProperties(const ProjectGeneralSettings &general,
                                     const MultilanguageSettings &languages)
{
    const ProjectGeneralSettings oldGeneral = generalSettings();
    const MultilanguageSettings oldLanguages = multilanguageSettings();
    const QString oldDefaultLanguage = defaultLanguage();
    setGeneralSettings(general);
    if (ProjectFileResources *files = staticFiles())
        files->reload();
    setMultilanguageSettings(languages);
    // The site's title, description and keywords stay those shown as it turns its languages on
    // (those of no language become the default language's) or off (the default language's
    // become those of no language).
    if (languages.isMultilanguage() != oldLanguages.isMultilanguage()) {
        LanguageDependantDataList &items = m_generalSettings.list();
        if (languages.isMultilanguage())
            items.recode(QString(), defaultLanguage(), true);
        else
            items.recode(oldDefaultLanguage, QString(), false);
    }

    const bool passwordChanged = oldGeneral.accessPassword() != general.accessPassword();
    bool allPages = false;
    if (!oldLanguages.isEqual(languages)) {
        setSiteFileModified(commonMessageContainerKey);
        if (SitemapContainer *map = sitemap())
            map->setModified();
        allPages = true;
    }
    ProjectGeneralSettings oldCopy = oldGeneral;
    ProjectGeneralSettings newCopy = general;
    if (!oldCopy.favicon().isEqual(newCopy.favicon())) {
        // Browsers ask for a 32 x 32 icon file.
        ImageResourceReference &favicon = generalSettings().favicon();
        favicon.setModified();
        favicon.setPreferedPubFormat(QStringLiteral("ICO"));
        favicon.setSize(QSize(32, 32));
        allPages = true;
    }
    if (!oldGeneral.isEqual(general))
        allPages = true;
    if (oldGeneral.defaultMessageLanguage() != general.defaultMessageLanguage())
        setSiteFileModified(commonMessageContainerKey);

    bool written = true;
    if (allPages || passwordChanged) {
        if (SearchIndexContainer *index = searchIndexContainer())
            index->setModified();
        if (allPages)
            written = markAllPagesModified(true);
        if (passwordChanged)
            written = refreshProtectedPages() && written;
    }
    return save() && written;
}

bool WebProject::markAllPagesModified(bool includeCurrent)
{
    QStringList names = pageNames(Pages);
    if (!includeCurrent)
        names.removeAll(m_currentPageName);
    return writePages(names, true, true);
}

bool WebProject::rewritePagesLinkingTo(const QString &pageName)
{
    QStringList names = pagesLinkingTo(pageName);
    names.removeAll(pageName);
    // Told of the change, the pages' components may renew stamps of the site's files, which the
    // project file holds: kept in memory only, they would be lost when the site is closed, and
    // the site opened again would publish what the program had not.
    const bool written = writePages(names, true, true);
    return (names.isEmpty() || save()) && written;
}

bool WebProject::refreshProtectedPages()
{
    QStringList names;
    const QStringList pages = pageNames(Pages);
    for (const QString &name : pages) {
        WebPageData *candidate = page(name, true);
        if (name != m_currentPageName && candidate && candidate->isProtected())
            names.append(name);
    }
    const bool written = writePages(names, false, true);
    if (names.contains(m_context.homePage()))
        m_context.markHomePageModified();
    return written;
}

void WebProject::resetGeneration()
{
    if (!m_filesUnwritten) {
        for (const QString &folder :
             {m_context.previewPath(), m_context.distantPath(), m_context.synchroPath()})
            FileSystemUtil::removeFolder(folder, true);
    }
    regenerateAll(*this);
}

void WebProject::resetAllImagesIdModification()
{
    ResourceReferenceOperation op(ResourceReferenceOperation::RESET_ALL_IMAGES_ID_MODIFICATION);
    applyResourceOperation(&op);
}

void WebProject::renewIdModification()
{
    m_idModification = ResourceReference::newModificationId(quintptr(this));
}

void WebProject::refreshSiteFiles()
{
    if (!m_searchIndex && !m_sitemap) {
        updateSiteFileVersions();
        return;
    }
    // The page files are looked at once for both, and only those changed since the last
    // refresh (and the pages in memory) are taken anew.
    const QStringList languages = searchIndexLanguages();
    updateSiteFileTally(pageFileNames(AllPageKinds), languages);
    if (m_searchIndex) {
        // A change of the pages' words publishes the index files again.
        const quint16 crc = m_siteFileTally.wordsChecksum();
        if (crc != m_searchIndex->indexCrc()) {
            m_searchIndex->setIndexCrc(crc);
            m_searchIndex->setModified();
        }
        m_searchIndex->updateVersion();
    }
    if (m_sitemap) {
        SitemapContainer refreshed(*m_sitemap);
        refreshed.setPages(sitemapPages(
            m_siteFileTally.linkedNames(),
            [this](const QString &name) { return m_siteFileTally.facts(name); }, languages));
        if (refreshed != *m_sitemap) {
            m_sitemap->assignPages(refreshed);
            m_sitemap->setModified();
        }
    }
    updateSiteFileVersions();
}

bool WebProject::updateSiteFileVersions()
{
    bool changed = false;
    if (m_siteFiles) {
        for (SynchronizedContainer *container : std::as_const(*m_siteFiles))
            changed = container->updateVersion() || changed;
    }
    return changed;
}

QByteArray WebProject::siteFileTraits(WebPageData *page)
{
    if (!page)
        return QByteArray();
    QStringList traits{page->isTemplate() ? QStringLiteral("template") : QStringLiteral("page"),
                       QString::number(page->isIgnoredBySitemap()),
                       QString::number(page->isUnderConstruction()),
                       QString::number(page->isProtected())};
    QStringList languages
        = m_multilanguage.isMultilanguage() ? m_multilanguage.languages() : QStringList{QString()};
    languages.append(QStringLiteral("all"));
    for (const QString &language : std::as_const(languages))
        traits.append(page->searchIndex().words(language).join(QLatin1Char(' ')));
    ResourceReferenceOperation links;
    links.initRetrieveAllInternalPages();
    links.setProject(this);
    page->applyResourceOperation(&links);
    traits.append(links.collectedNames());
    return traits.join(QLatin1Char('\n')).toUtf8();
}

QStringList WebProject::searchIndexLanguages() const
{
    QStringList languages;
    if (m_multilanguage.isMultilanguage())
        languages = m_multilanguage.languages();
    else
        languages.append(QString());
    languages.append(QStringLiteral("all"));
    return languages;
}

PageSiteFileFacts::Facts WebProject::siteFileFactsOf(WebPageData *page,
                                                     const QStringList &languages)
{
    PageSiteFileFacts::Facts facts;
    for (const QString &language : languages)
        facts.words.append(page->searchIndex().words(language).join(QLatin1Char(' ')).toUtf8());
    ResourceReferenceOperation links;
    links.initRetrieveAllInternalPages();
    links.setProject(this);
    page->applyResourceOperation(&links);
    facts.linkedPages = links.collectedNames();
    facts.listable
        = !page->isTemplate() && !page->isIgnoredBySitemap() && !page->isUnderConstruction();
    facts.protectedFlag = page->protectedPageFlag();
    return facts;
}

std::vector<WebProject::SiteFileLook> WebProject::siteFileLooks(const QStringList &names,
                                                                const QStringList &languages,
                                                                const SiteFileTally *tally)
{
    std::vector<SiteFileLook> looks(size_t(names.size()));
    std::vector<WebPageData *> cached(size_t(names.size()), nullptr);
    // A page in memory may differ from its file.
    for (qsizetype index = 0; index < names.size(); ++index)
        cached[size_t(index)] = cachedPage(names.at(index));
    // The files are looked at, and those not remembered read, on several threads: the first
    // save of a session reads every page of the site. Each stamp is taken before its page is
    // read: a file written meanwhile has another stamp next time.
    const int threads = QThread::idealThreadCount();
    const QString folder = m_context.webPagesPath();
    runOnOwnThreads(int(names.size()), threads, [&](int index) {
        SiteFileLook &look = looks[size_t(index)];
        const QString &name = names.at(index);
        if (!cached[size_t(index)] && FileSystemUtil::isBareName(name))
            look.file = PageSummaryList::fileStamp(folder + name);
    });
    QList<int> unread;
    for (qsizetype index = 0; index < names.size(); ++index) {
        SiteFileLook &look = looks[size_t(index)];
        const QString &name = names.at(index);
        if (WebPageData *page = cached[size_t(index)]) {
            look.facts = siteFileFactsOf(page, languages);
        } else if (tally && look.file && tally->isCurrent(name, *look.file)) {
            look.unchanged = true;
        } else if (const PageSiteFileFacts::Facts *known
                   = m_siteFileFacts.find(name, look.file, languages)) {
            look.facts = *known;
        } else {
            unread.append(int(index));
        }
    }
    std::vector<char> read(size_t(names.size()), 0);
    runOnOwnThreads(int(unread.size()), threads, [&](int at) {
        SiteFileLook &look = looks[size_t(unread.at(at))];
        const std::unique_ptr<WebPageData> page(this->page(names.at(unread.at(at)), false));
        read[size_t(unread.at(at))] = page != nullptr;
        if (page)
            look.facts = siteFileFactsOf(page.get(), languages);
    });
    for (qsizetype index = 0; index < names.size(); ++index) {
        const SiteFileLook &look = looks[size_t(index)];
        if (read[size_t(index)] && look.file && look.facts)
            m_siteFileFacts.store(names.at(index), *look.file, languages, *look.facts);
    }
    return looks;
}

QHash<QString, PageSiteFileFacts::Facts> WebProject::siteFileFacts(const QStringList &names,
                                                                   const QStringList &languages)
{
    const std::vector<SiteFileLook> looks = siteFileLooks(names, languages, nullptr);
    QHash<QString, PageSiteFileFacts::Facts> facts;
    facts.reserve(names.size());
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (const auto &found = looks[size_t(index)].facts)
            facts.insert(names.at(index), *found);
    }
    return facts;
}

void WebProject::updateSiteFileTally(const QStringList &names, const QStringList &languages)
{
    m_siteFileTally.useLanguages(languages);
    const std::vector<SiteFileLook> looks = siteFileLooks(names, languages, &m_siteFileTally);
    for (qsizetype index = 0; index < names.size(); ++index) {
        const SiteFileLook &look = looks[size_t(index)];
        if (look.unchanged)
            continue;
        if (look.facts)
            m_siteFileTally.set(names.at(index), *look.facts, look.file);
        else
            m_siteFileTally.remove(names.at(index));
    }
    // The pages gone since the last refresh, looked for only when the tally holds more pages
    // than the files listed.
    qsizetype listed = 0;
    for (const QString &name : names)
        listed += m_siteFileTally.contains(name) ? 1 : 0;
    if (listed == m_siteFileTally.size())
        return;
    const QSet<QString> present(names.cbegin(), names.cend());
    const QStringList tallied = m_siteFileTally.pageNames();
    for (const QString &name : tallied) {
        if (!present.contains(name))
            m_siteFileTally.remove(name);
    }
}

quint16 WebProject::pageListChecksum()
{
    const QStringList languages = searchIndexLanguages();
    const QStringList names = pageFileNames(Pages);
    return pageListChecksum(names, siteFileFacts(names, languages), languages);
}

quint16 WebProject::pageListChecksum(const QStringList &names,
                                     const QHash<QString, PageSiteFileFacts::Facts> &facts,
                                     const QStringList &languages)
{
    QMap<QString, QByteArray> words;
    for (const QString &name : names) {
        // The templates' words are searched for in no index.
        if (!name.endsWith(QLatin1String(".wpml")))
            continue;
        const auto found = facts.constFind(name);
        if (found == facts.cend())
            continue;
        for (qsizetype i = 0; i < languages.size(); ++i)
            words.insert(name + QLatin1Char('_') + languages.at(i), found->words.at(i));
    }
    // The sum of the words of every page in UTF-8 one after another, as if joined.
    Crc16 crc;
    for (const QByteArray &text : std::as_const(words))
        crc.add(text);
    return crc.value();
}

QStringList WebProject::sitemapPages()
{
    const QStringList languages = searchIndexLanguages();
    return sitemapPages(siteFileFacts(pageFileNames(AllPageKinds), languages), languages);
}

QStringList WebProject::sitemapPages(const QHash<QString, PageSiteFileFacts::Facts> &facts,
                                     const QStringList &languages)
{
    QSet<QString> linked;
    for (const PageSiteFileFacts::Facts &page : facts) {
        for (const QString &name : page.linkedPages)
            linked.insert(name);
    }
    QStringList names(linked.cbegin(), linked.cend());
    std::sort(names.begin(), names.end());
    return sitemapPages(
        names,
        [&facts](const QString &name) {
            const auto found = facts.constFind(name);
            return found == facts.cend() ? nullptr : &found.value();
        },
        languages);
}

QStringList WebProject::sitemapPages(const QStringList &linkedByPages, const FactsOfPage &factsOf,
                                     const QStringList &languages)
{
    // The links the site holds outside its pages (the shop's settings, the site files), then
    // those of every page.
    ResourceReferenceOperation op;
    op.initRetrieveAllInternalPages();
    runResourceOperation(&op, {});
    const QSet<QString> outside(op.collectedNames().cbegin(), op.collectedNames().cend());
    QStringList elsewhere(outside.cbegin(), outside.cend());
    std::sort(elsewhere.begin(), elsewhere.end());
    QStringList names;
    names.reserve(linkedByPages.size() + elsewhere.size());
    std::set_union(linkedByPages.cbegin(), linkedByPages.cend(), elsewhere.cbegin(),
                   elsewhere.cend(), std::back_inserter(names));
    // Links may lead to names that are no page of the list.
    std::vector<const PageSiteFileFacts::Facts *> found;
    found.reserve(size_t(names.size()));
    QStringList others;
    for (const QString &name : std::as_const(names)) {
        found.push_back(factsOf(name));
        if (!found.back())
            others.append(name);
    }
    const QHash<QString, PageSiteFileFacts::Facts> otherFacts = siteFileFacts(others, languages);
    const bool password = !m_generalSettings.accessPassword().isEmpty();
    QStringList pages;
    for (qsizetype index = 0; index < names.size(); ++index) {
        const PageSiteFileFacts::Facts *facts = found[size_t(index)];
        if (!facts) {
            const auto other = otherFacts.constFind(names.at(index));
            facts = other == otherFacts.cend() ? nullptr : &other.value();
        }
        if (facts && facts->listable && !(facts->protectedFlag && password))
            pages.append(names.at(index));
    }
    return pages;
}

// ---------------------------------------------------------------------------------------------
// Site-file registry

void WebProject::createSiteFiles()
{
    deleteSiteFiles();
    m_siteFiles = new QMap<QString, SynchronizedContainer *>;
    m_searchIndex = new SearchIndexContainer;
    for (const QString &name : SiteFileRegistry::names()) {
        if (SynchronizedContainer *container = SiteFileRegistry::create(name))
            registerSiteFile(container);
    }
    registerSiteFile(new PSStyleSynchronizedContainer);
    m_screenshotStamp.setFileName(QStringLiteral("ascreen.jpg"));
    renewIdModification();
}

void WebProject::deleteSiteFiles()
{
    if (!m_siteFiles)
        return;
    delete m_searchIndex;
    m_searchIndex = nullptr;
    qDeleteAll(*m_siteFiles);
    delete m_siteFiles;
    m_siteFiles = nullptr;
}

void WebProject::registerSiteFile(SynchronizedContainer *container)
{
    if (!m_siteFiles)
        m_siteFiles = new QMap<QString, SynchronizedContainer *>;
    SynchronizedContainer *&entry = (*m_siteFiles)[container->fileName()];
    if (entry != container)
        delete entry;
    entry = container;
}

SynchronizedContainer *WebProject::siteFile(const QString &key) const
{
    if (!m_siteFiles)
        return nullptr;
    if (key == commonMessageContainerKey)
        return m_siteFiles->value(commonMessagesKey);
    for (auto it = m_siteFiles->cbegin(); it != m_siteFiles->cend(); ++it) {
        if (it.key().contains(key, Qt::CaseInsensitive))
            return it.value();
    }
    return nullptr;
}

SynchronizedContainer *WebProject::siteFileAt(const QString &key) const
{
    return m_siteFiles ? m_siteFiles->value(key) : nullptr;
}

SynchronizedContainer *WebProject::siteGlobalSettings() const
{
    return siteFile(siteGlobalSettingsKey);
}

bool WebProject::setSiteFileModified(const QString &key)
{
    SynchronizedContainer *container = siteFile(key);
    if (!container)
        return false;
    container->setModified();
    return true;
}

QStringList WebProject::siteFileKeys() const
{
    return m_siteFiles ? m_siteFiles->keys() : QStringList();
}

// ---------------------------------------------------------------------------------------------
// Virtual folder trees

void WebProject::loadVirtualDir(VirtualDirectory *&tree, const QString &key, const QString &folder,
                                const QString &filter)
{
    if (!tree)
        tree = new VirtualDirectory;
    // A page the tree does not list yet (a site model's, a file copied in) keeps the name it
    // holds, rather than showing its file name.
    // A page file linked out of the site is none of its pages: it is neither listed nor read.
    const bool pages = key == pagesTreeKey || key == templatesTreeKey;
    tree->load(key, folder, filter, QDir::Files | QDir::NoDotAndDotDot,
               pages ? VirtualDirectory::NameOfNewFile(&WebPageData::storedVirtualName)
                     : VirtualDirectory::NameOfNewFile(),
               pages ? VirtualDirectory::Admission([this](const QString &path) {
                   return !leadsOutOf(path, m_context.projectPath());
               })
                     : VirtualDirectory::Admission());
}

void WebProject::loadVirtualDirs(bool emitLoaded)
{
    // Each tree reads its own records file and folder: the four are read at once, a large
    // site's folders being most of the time of an opening.
    const QString imageFilter = ApplicationSettings::imageFileFilter();
    std::future<void> images = std::async(std::launch::async, [&] {
        loadVirtualDir(m_imagesVirtualDir, imagesTreeKey, m_context.imagesPath(), imageFilter);
    });
    std::future<void> templates = std::async(std::launch::async, [&] {
        loadVirtualDir(m_templatesVirtualDir, templatesTreeKey, m_context.webPagesPath(),
                       QStringLiteral("*.wtml"));
    });
    std::future<void> files = std::async(std::launch::async, [&] {
        loadVirtualDir(m_filesVirtualDir, filesTreeKey, m_context.filesPath(),
                       QStringLiteral("[^$]*"));
    });
    if (m_pagesTreeLoaded) {
        loadVirtualDir(m_pagesVirtualDir, pagesTreeKey, m_context.webPagesPath(),
                       QStringLiteral("*.wpml"));
    }
    images.wait();
    templates.wait();
    files.wait();
    {
        const std::lock_guard lock(m_resourceOperationMutex);
        m_imageReferential.rebuild(this, false);
        m_imageReferentialDue = true;
    }
    m_filesInfo->load(this);
    if (emitLoaded)
        emit sig_project_loaded();
}

bool WebProject::saveVirtualDirs(QString *errorText)
{
    if (m_filesUnwritten)
        return true;
    QStringList failed;
    for (VirtualDirectory *tree :
         {m_imagesVirtualDir, m_pagesVirtualDir, m_templatesVirtualDir, m_filesVirtualDir}) {
        if (tree && (!isInsideSite(tree->recordsPath()) || !tree->save()))
            failed.append(tree->recordsPath());
    }
    if (failed.isEmpty())
        return true;
    if (errorText)
        *errorText
            = tr("The folder tree %1 could not be written.").arg(failed.join(QStringLiteral(", ")));
    return false;
}

VirtualDirectory *WebProject::virtualDir(const QString &key) const
{
    if (key == pagesTreeKey)
        return m_pagesVirtualDir;
    if (key == templatesTreeKey)
        return m_templatesVirtualDir;
    if (key == imagesTreeKey)
        return m_imagesVirtualDir;
    if (key == filesTreeKey)
        return m_filesVirtualDir;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Languages

QString WebProject::defaultLanguage() const
{
    QString language = m_multilanguage.firstLanguage();
    const QString messages = m_generalSettings.defaultMessageLanguage();
    if (m_multilanguage.languages().contains(messages, Qt::CaseSensitive))
        language = messages;
    if (language.isEmpty())
        language = messages;
    return language.isEmpty() ? homePageFallbackLanguage : language;
}

QString WebProject::nonDefaultLanguage(const QString &code) const
{
    const QStringList languages = m_multilanguage.languages();
    if (code.isEmpty() || languages.isEmpty() || code == languages.first())
        return QString();
    return code;
}

// ---------------------------------------------------------------------------------------------
// Bringing resources in

namespace {

// Where a file node of a tree lies: its folders from below the root and its own name.
QString virtualLocation(const VirtualDirectory *node)
{
    QString location = node->name();
    for (const VirtualDirectory *folder = node->parent(); folder && folder->parent();
         folder = folder->parent())
        location = folder->name() + QLatin1Char('/') + location;
    return location;
}

} // namespace

bool WebProject::importForeignImages(ResourceOperationTarget *holder, const QString &sourceFolder)
{
    const QString imagesFolder = m_context.imagesPath();
    FileSystemUtil::makePath(imagesFolder);

    ResourceReferenceOperation renew(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    renew.setProject(this);
    holder->applyResourceOperation(&renew);
    ResourceReferenceOperation retrieve(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    retrieve.setProject(this);
    holder->applyResourceOperation(&retrieve);

    // Image names come from pasted data: only files directly inside the source's images
    // folder are taken, and none without a source folder given by its full path.
    const QString sourceImages = sourceFolder + QStringLiteral("images/");
    const QString sourceRoot = QDir::isAbsolutePath(sourceFolder)
                                   ? QFileInfo(sourceImages).canonicalFilePath()
                                   : QString();
    const std::unique_ptr<ImageImportService> importer(
        ImageImportRegistry::create(ImageImportService::registryName));
    VirtualDirectory sourceTree;
    if (importer && !sourceRoot.isEmpty())
        sourceTree.load(imagesTreeKey, sourceImages, ApplicationSettings::imageFileFilter(),
                        QDir::Files | QDir::NoDotAndDotDot);
    QMap<QString, QString> renames;
    QStringList taken;
    QStringList failed;
    const QStringList keys = retrieve.imageKeys();
    for (const QString &key : keys) {
        const QFileInfo source(sourceImages + key);
        if (!FileSystemUtil::isBareName(key) || sourceRoot.isEmpty() || !source.isFile()
            || QFileInfo(source.canonicalFilePath()).path() != sourceRoot)
            continue;
        if (source.suffix().isEmpty())
            continue;
        const QString target = FileSystemUtil::uniqueFileName(
            imagesFolder, source.completeBaseName(), source.suffix(), taken);
        if (importer && m_imagesVirtualDir) {
            // The site may hold the same picture already: the reference then names it.
            const VirtualDirectory *node = sourceTree.findNode(key);
            const QString location = node ? virtualLocation(node) : key;
            QString existing;
            if (!importer->registerImageCopy(m_imagesVirtualDir, source.filePath(), imagesFolder,
                                             target, location, &existing)) {
                if (existing.isEmpty())
                    failed.append(key);
                else if (existing != key)
                    renames.insert(key, existing);
                continue;
            }
        }
        // The name is kept for this image even when its copy fails: under its old name the
        // reference would show another picture of this site.
        taken.append(target);
        if (!FileSystemUtil::copyFile(source.filePath(), imagesFolder + target))
            failed.append(key);
        if (target != key)
            renames.insert(key, target);
    }

    ResourceReferenceOperation rename(&renames,
                                      ResourceReferenceOperation::REPLACE_NAMES_RESOURCE_IMAGES);
    rename.setProject(this);
    holder->applyResourceOperation(&rename);
    ResourceReferenceOperation unlink(&renames,
                                      ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    unlink.setProject(this);
    holder->applyResourceOperation(&unlink);
    if (failed.isEmpty())
        return true;
    m_lastError = tr("These images could not be copied into the site: %1")
                      .arg(failed.join(QStringLiteral(", ")));
    emit sig_error_occured(m_lastError);
    return false;
}

QString WebProject::importImageFile(const QString &sourceFile, const QString &virtualFolder)
{
    const std::unique_ptr<ImageImportService> importer(
        ImageImportRegistry::create(ImageImportService::registryName));
    if (!importer || !m_imagesVirtualDir) {
        m_lastError = tr("No image import is available.");
        return QString();
    }
    const QString key = importer->importImageFile(sourceFile, virtualFolder, m_context.imagesPath(),
                                                  m_imagesVirtualDir);
    if (key.isEmpty())
        m_lastError = tr("The image %1 could not be imported.").arg(sourceFile);
    return key;
}

void WebProject::clearSiteFolder(const QString &siteFolder)
{
    const QString folder = withSeparator(siteFolder);
    const QStringList subFolders
        = {QStringLiteral("resources/") + ApplicationSettings::siteFilesFolderName()
               + QLatin1Char('/'),
           QStringLiteral("resources/tolvex_files/"),
           QStringLiteral("resources/images/"),
           QStringLiteral("web_pages/"),
           QStringLiteral("web_pages/snaps/"),
           QStringLiteral("$distant/"),
           QStringLiteral("$preview/"),
           QStringLiteral("$cache/")};
    for (const QString &subFolder : subFolders)
        FileSystemUtil::removeFolder(folder + subFolder, false);
    FileSystemUtil::removeFiles(folder, QStringLiteral("market_settings.xml"), false);
}

WebProject::ModelCopy WebProject::createFromModel(const QString &modelFolder,
                                                  const QString &siteFolder,
                                                  const QString &shopInstall,
                                                  const QMap<QString, QString> &shopTokens,
                                                  QString *openError)
{
    clearSiteFolder(siteFolder);
    if (!FileSystemUtil::copyFolder(modelFolder, siteFolder))
        return ModelCopy::NotCopied;
    WebProject site;
    if (!site.open(siteFolder, false)) {
        if (openError)
            *openError = site.lastError();
        return ModelCopy::NotOpened;
    }
    site.setPrestaShopCurrentInstall(shopInstall);
    site.setPrestaShopSecurityTokens(shopTokens);
    const bool saved = site.save();
    site.close(CloseWithoutSaving);
    return saved ? ModelCopy::Made : ModelCopy::NotSaved;
}
