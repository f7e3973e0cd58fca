#pragma once

#include "project/ImageReferential.h"
#include "project/MultilanguageSettings.h"
#include "project/PageSiteFileFacts.h"
#include "project/PageSummaryList.h"
#include "project/ProjectContext.h"
#include "project/ProjectGeneralSettings.h"
#include "project/ResourceOperationLock.h"
#include "project/SiteFileTally.h"
#include "project/SynchroModification.h"
#include "project/WebPageHistory.h"
#include "project/WebProjectInfos.h"
#include "project/shop/PSExposablePropertyGroupList.h"

#include "core/util/FileIdentity.h"
#include "core/xml/XmlMapping.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <vector>

class FilesInfo;
class PrestaShopSynchronizer;
class ProjectFileResources;
class HyperLink;
class ResourceOperationTarget;
class ResourceReference;
class ResourceReferenceOperation;
class SitemapContainer;
class SynchronizedContainer;
class VirtualDirectory;
class SearchIndexContainer;
class WebPageData;

// The one open web site: its folder and home page, settings, the pages read from its files,
// the page history, the resource trees and files list, the image referential and the generated
// site-wide files. Exists for the whole run; a site is open while the project name is not
// empty. Stored as "web_project.xml"; tells the rest of the program about changes only through
// its signals. The signals with reference arguments are emitted on the GUI thread only and are
// answered by direct connections before the emit returns.
class WebProject : public QObject, public XmlMapping
{
    Q_OBJECT

public:
    enum PageKind { Pages = 1, Templates = 2, AllPageKinds = Pages | Templates };

    static inline const QString imagesTreeKey = QStringLiteral("vdir_my_images");
    static inline const QString pagesTreeKey = QStringLiteral("vdir_pages");
    static inline const QString templatesTreeKey = QStringLiteral("vdir_templates");
    static inline const QString filesTreeKey = QStringLiteral("vdir_my_files");
    static inline const QString defaultProjectFileName = QStringLiteral("web_project.xml");
    static inline const QString siteGlobalSettingsKey
        = QStringLiteral("vq_site_global_settings.js");
    // The lookup key of the common messages script, registered as "vq_common_messages.js".
    static inline const QString commonMessageContainerKey
        = QStringLiteral("common_message_container");
    static constexpr double currentGlobalWebpageVersion = 4.28;
    static constexpr int currentWebEngineVersion = 40002;
    // Closing modes of the site and of the current page.
    // CloseWithoutSaving still writes the folder trees; CloseDiscarding writes nothing (the site's
    // folder may already have gone or been renamed).
    enum CloseMode {
        CloseWithoutSaving = 0,
        CloseSaving = 1,
        CloseAsking = 2,
        CloseDiscarding = 3
    };

    explicit WebProject(QObject *parent = nullptr);
    ~WebProject() override;

    static WebProject *currentProject();
    static void setCurrentProject(WebProject *project);
    // The current project when a site is open in it.
    static WebProject *openedProject();
    bool isOpened() const { return !m_projectName.isEmpty(); }

    QString projectName() const { return m_projectName; }
    QString projectFileName() const { return m_projectFileName; }
    ProjectContext &projectContext() { return m_context; }
    const ProjectContext &projectContext() const { return m_context; }
    WebPageHistory &pageHistory() { return m_history; }
    MultilanguageSettings &multilanguageSettings() { return m_multilanguage; }
    const MultilanguageSettings &multilanguageSettings() const { return m_multilanguage; }
    ProjectGeneralSettings &generalSettings() { return m_generalSettings; }
    const ProjectGeneralSettings &generalSettings() const { return m_generalSettings; }
    QString currentPageName() const { return m_currentPageName; }
    // The language of the texts written into the site: the default message language when the
    // site lists it (same case), else the main language of a multi-language site, else the
    // default message language, else "en".
    QString defaultLanguage() const;
    QString idModification() const { return m_idModification; }
    FilesInfo *filesInfo() const { return m_filesInfo; }
    // The catalogue of the application's web files for the open site; null before the first
    // open.
    ProjectFileResources *staticFiles() const { return m_staticFiles; }
    // The sitemap of the open site; null before the first open.
    SitemapContainer *sitemap() const { return m_sitemap; }
    // Built from the pages on first use after an opening, each page read for it and let go
    // again (a page held in memory counts as it is there), so that opening a site reads none.
    ImageReferential &imageReferential();
    // Taken by every walk of a page's components (resource operations): the pages of a master
    // or a footer are read and written on several threads, each walking the shared components,
    // and a walk may change them (picture names and ids, lists made its own). No page reading
    // takes it, so a walk may wait for a page another thread reads; but not for the naming of a
    // page's pictures, which takes it.
    ResourceOperationLock &resourceOperationMutex() { return m_resourceOperationMutex; }
    // Gives the site's icon the one name browsers ask for. Every page's writer reads the icon's
    // name, on several threads: a generation pass names it before they start, so that the walk of
    // the home page, which names it too, finds it named and changes nothing under them.
    void nameSiteIcon();
    const QHash<QString, WebPageData *> &pageCache() const { return m_pageCache; }
    SynchroModification &screenshotStamp() { return m_screenshotStamp; }
    QMap<QString, QString> prestaShopSecurityTokens() const { return m_prestashopSecurityTokens; }
    VirtualDirectory *imagesVirtualDir() const { return m_imagesVirtualDir; }
    VirtualDirectory *pagesVirtualDir() const { return m_pagesVirtualDir; }
    VirtualDirectory *templatesVirtualDir() const { return m_templatesVirtualDir; }
    VirtualDirectory *filesVirtualDir() const { return m_filesVirtualDir; }
    QString versionApplicationUsed() const { return m_versionApplicationUsed; }
    double versionGlobalWebpage() const { return m_versionGlobalWebpage; }
    int versionWebEngine() const { return m_versionWebEngine; }
    // Whether the generated pages address the players' movies without a version query. Not
    // stored: no site setting sets it yet.
    bool omitsVersionSuffix() const { return m_omitsVersionSuffix; }
    void setOmitsVersionSuffix(bool on) { m_omitsVersionSuffix = on; }

    WebProjectInfos &projectInfos() { return m_infos; }
    QString lastError() const { return m_lastError; }
    // The version text of this program, stored in the sites it saves: the installed version
    // handed over at start-up, else the version the model was built with.
    static QString applicationVersionText();
    // An empty text brings back the built-in version.
    static void setApplicationVersionText(const QString &version);

    QString xmlTagName() const override { return QStringLiteral("web_project"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    // Opens a site folder, or the project file given; false (no site open, the reason in
    // lastError) when the project file cannot be read, unless force opens the site with
    // defaults.
    bool open(const QString &path, bool force = false);
    // Closes the open site (mode: CloseMode). False when the user kept the current page or the
    // site could not be saved: the site then stays open and *ok is false.
    bool close(int mode, bool *ok);
    bool close(int mode);
    // Writes the project file, the screenshot, the trees, the resource list and the site
    // information; false, reported through sig_error_occured, when one of the first three
    // could not be written.
    bool save();
    // A site loaded for a generation that must leave the user's files as they are: pages, the
    // project file and the folder trees then change in memory only, and no generation folder of
    // the site is removed.
    void setFilesUnwritten(bool unwritten) { m_filesUnwritten = unwritten; }
    bool filesUnwritten() const { return m_filesUnwritten; }
    // Whether the site's pages tree is read as the site loads: a tool that never shows it (the
    // site generator) reads it not, as on a large site it is some 17 MB of what the tool holds
    // through its pass. Without it the site has no pagesVirtualDir().
    void setPagesTreeLoaded(bool loaded) { m_pagesTreeLoaded = loaded; }
    void releaseResources();
    void emitProjectLoaded();
    // Connects the signals to the slots of the main window and of the editor view.
    void connectSignals(QObject *mainWindow, QObject *view);
    // Brings a site saved by an older version to the current format; true when it changed
    // anything.
    bool upgradeProject();

    // Page operations.
    bool openPage(const QString &name, bool addToHistory = true);
    void closeCurrentPage(int mode, bool *ok);
    // Writes a page (the current one without a name); false, with the reason in lastError and
    // reported through sig_error_occured, when its file could not be written.
    bool savePage(const QString &name = QString());
    WebPageData *syncCurrentPage();
    WebPageData *currentPageCopy();
    QString newPage(bool isTemplate, bool showWizard);
    QString duplicatePage(const QString &name);
    QString deletePage(const QString &name, bool noConfirmation = false);
    QString erasePage(WebPageData *page, bool noConfirmation = false);
    // The published HTML file name of a page for a language ("@lng@" is kept for the
    // generation to replace).
    QString pageHtmlFileName(const WebPageData *page, const QString &language,
                             bool keepLanguageSuffix) const;
    // The same for the page of that name, which a link leads to: taken from the page held in
    // memory, else from its summary while its file is unchanged, else from the page read for
    // it; empty when there is no such page. The page counts among those the page being
    // generated links to, whose custom names alone its writing depends on.
    QString linkedPageHtmlFileName(const QString &name, const QString &language,
                                   bool keepLanguageSuffix);
    // The custom name of the page a link leads to, from the page held in memory, else from its
    // summary while its file is unchanged, else from the page read for it; none when there is
    // no such page.
    std::optional<QString> linkedPageCustomName(const QString &name);

    // Resource operations and queries over the whole site.
    void applyResourceOperation(ResourceReferenceOperation *op);
    // Pages held in memory take the operation there; the others are read for it, and kept in
    // memory only when it changed them.
    void runResourceOperation(ResourceReferenceOperation *op, const QStringList &pageNames);
    // Visits each page of the names that reads: the page held in memory, or one read for the
    // visit and let go after it.
    void visitPages(const QStringList &names,
                    const std::function<void(const QString &, WebPageData *)> &visit);
    QStringList pagesReferencingResource(ResourceReference *ref);
    QStringList pagesReferencingLink(HyperLink *link);
    bool isResourceReferenced(ResourceReference *ref);
    bool isLinkReferenced(HyperLink *link);
    bool isPageReferencedElsewhere(const QString &pageName);
    QStringList pagesLinkingTo(const QString &pageName);
    // Writes again, with their links refreshed, the other pages that link to the page (after it
    // was renamed), then the project file; each page that cannot be written is reported.
    bool rewritePagesLinkingTo(const QString &pageName);
    bool pagesRequiringFiles(const QStringList &names, QList<WebPageData *> &out);
    bool hasMultilanguagePage();

    // Site state. The two page writers report the pages they could not write through
    // sig_error_occured and answer false then.
    bool markAllPagesModified(bool includeCurrent);
    bool refreshProtectedPages();
    // Takes accepted site properties: marks what they change for the next pass (site files,
    // favicon, every page, protected pages) and saves the site. False when a write failed.
    bool applySiteProperties(const ProjectGeneralSettings &general,
                             const MultilanguageSettings &languages);
    void resetGeneration();
    void resetAllImagesIdModification();
    void renewIdModification();
    void refreshSiteFiles();
    // 16-bit CRC of the search words of every page in every language of the site.
    quint16 pageListChecksum();
    // The pages the sitemap lists: those a link of the site leads to, but masters, pages left
    // out of the sitemap, pages under construction and protected pages.
    QStringList sitemapPages();

    // The registry of generated site-wide files, keyed by published file name; owns them.
    void createSiteFiles();
    void deleteSiteFiles();
    void registerSiteFile(SynchronizedContainer *container);
    // The first container, in key order, whose key contains the text (case ignored);
    // commonMessageContainerKey finds the common messages script.
    SynchronizedContainer *siteFile(const QString &key) const;
    // The container registered under exactly that key, or null.
    SynchronizedContainer *siteFileAt(const QString &key) const;
    SynchronizedContainer *siteGlobalSettings() const;
    // The container of the site search index files; null before a site is opened.
    SearchIndexContainer *searchIndexContainer() const { return m_searchIndex; }
    bool setSiteFileModified(const QString &key);
    QStringList siteFileKeys() const;

    // The four virtual folder trees, the image referential and the resource list.
    void loadVirtualDirs(bool emitLoaded);
    // False, with the records that failed in errorText, when a tree could not be written.
    bool saveVirtualDirs(QString *errorText = nullptr);
    VirtualDirectory *virtualDir(const QString &key) const;

    // The code when it is not the site's main language, else empty.
    QString nonDefaultLanguage(const QString &code) const;

    QString prestaShopCurrentInstall() const { return m_prestashopCurrentInstall; }
    void setPrestaShopCurrentInstall(const QString &folder) { m_prestashopCurrentInstall = folder; }
    bool hasPrestaShopInstall() const { return !m_prestashopCurrentInstall.trimmed().isEmpty(); }
    QString prestaShopSecurityToken(const QString &key) const;
    // The site's shop client; null while the shop area registered none (PrestaShopHooks).
    PrestaShopSynchronizer *prestaShopSynchronizer() const { return m_prestaShopSynchronizer; }
    // Points the synchroniser at the shop of the signed-in web space and reads its disk cache.
    void updatePrestaShopSynchronizer();
    // The style groups of a shop block by style kind (0 cart, 1 account, 2 currency,
    // 3 product); null for another number.
    PSExposablePropertyGroupList *shopBlockStyleProperties(int styleKind);
    const PSExposablePropertyGroupList *shopBlockStyleProperties(int styleKind) const;

    // Copies the images a component pasted from another site refers to from sourceFolder +
    // "images/" into this site and renames the references to the copies; false, with the
    // images that failed in lastError(), when a copy failed. A reference whose copy failed
    // names the missing copy, never another image of this site.
    bool importForeignImages(ResourceOperationTarget *holder, const QString &sourceFolder);
    // Imports one picture file into the site's images under the images tree's virtualFolder;
    // the key it is stored under (or of the identical picture already there), empty when
    // nothing was imported.
    QString importImageFile(const QString &sourceFile, const QString &virtualFolder);
    // Empties the content and working folders of a site folder before a new site is made in it.
    static void clearSiteFolder(const QString &siteFolder);
    // How making a site from a model ended.
    enum class ModelCopy { Made, NotCopied, NotOpened, NotSaved };
    // Makes a new site in siteFolder from the site model of modelFolder, as the program starts
    // one: the folder emptied of its site, the model copied in, opened and saved by this version
    // with the shop installation and tokens given (those of the site it replaces). The opening's
    // error goes to openError.
    static ModelCopy createFromModel(const QString &modelFolder, const QString &siteFolder,
                                     const QString &shopInstall = QString(),
                                     const QMap<QString, QString> &shopTokens = {},
                                     QString *openError = nullptr);

    void setGeneralSettings(const ProjectGeneralSettings &settings);
    void setMultilanguageSettings(const MultilanguageSettings &settings);
    // An empty value removes the key.
    void setPrestaShopSecurityToken(const QString &key, const QString &value);
    void setPrestaShopSecurityTokens(const QMap<QString, QString> &tokens);

    // The page of a file: with useCache the cached object (read on first use, owned by the
    // project); without it a new object the caller owns. Null for an empty name or a file that
    // cannot be read; a file that is read but is no page is moved aside as "$corrupted_", but
    // for a site whose files are left unwritten. Safe from several threads: a page another
    // thread is reading is waited for.
    WebPageData *page(const QString &name, bool useCache = true, QString *errorText = nullptr);
    // The files of the pages folder named as pages or templates that could not be read, each
    // with why: those refused when read, and those the listing leaves out (a link leading out
    // of the site or nowhere). A file read since is no longer named; one moved aside still is.
    QMap<QString, QString> unreadablePageFiles();
    // File names of the readable pages (1), templates (2) or both (3), in name order. Reads
    // every page: what only lists them takes pageFileNames.
    QStringList pageNames(int kinds);
    // The page files of the kinds, in name order, without reading them.
    QStringList pageFileNames(int kinds) const;
    // Whether there is a page file of the kinds, and whether the file name is one of them,
    // without listing the folder.
    bool hasPageFiles(int kinds) const;
    bool hasPageFile(const QString &name, int kinds) const;
    // The names of the pages held in memory now (the cache may change on other threads).
    QStringList cachedPageNames();
    // What the pages tree shows of a page: from the summary stored in the site while its file is
    // unchanged, else from the page (read for it, and let go again when it was not in memory).
    // None for a page that does not read.
    std::optional<PageSummaryList::Summary> pageSummary(const QString &name);
    // The stamps of the page files of those names, looked at on several threads.
    std::vector<std::optional<PageSummaryList::FileStamp>>
    pageFileStamps(const QStringList &names) const;
    // A look at the page files, as a generation pass takes it as it begins (PassPageFiles): each
    // page's stamp when its file is a file of its own, not a link, and when the look began.
    struct PageFilesLook
    {
        QStringList pages;
        std::vector<PassPageFiles::LookedStamp> stamps;
        // FileIdentity::settledTime() and the seconds since the epoch, taken as the look began.
        qint64 settledBefore = 0;
        qint64 seconds = 0;
    };
    // Whether pageFileStamps() keeps its look for the next pass, which then does not look at
    // the page files again: for a process that opens a site only to generate it at once and
    // writes no page file between. A look kept longer would hide a change made meanwhile.
    void keepPageFilesLookForPass(bool keep);
    // The look kept for the pages, when it is one of those very pages, in their order; taken
    // once.
    std::optional<PageFilesLook> takePageFilesLook(const QStringList &pages);
    // Brings the stored summaries up to date with the page files and writes them; the number of
    // page files. The second form takes the files' names as pageFileNames(AllPageKinds) gave
    // them and their stamps (pageFileStamps), taken by the caller since the files last changed.
    int refreshPageSummaries();
    int refreshPageSummaries(const QStringList &names,
                             const std::vector<std::optional<PageSummaryList::FileStamp>> &files);
    // The summary of a page as the site's loading brought it up to date, without a look at its
    // file, while the window builds its rows for the site just loaded (until the end of
    // emitProjectLoaded); else, and for a page the loading did not find current, pageSummary.
    std::optional<PageSummaryList::Summary> loadedPageSummary(const QString &name);
    // The web-font families of every page and master of the site: a page's held in memory, any
    // other's from its summary (as the loading found it, until the loaded signal; afterwards
    // while its file is unchanged), else from its file, of which only the fonts are read.
    QSet<QString> pageFontFamilies();
    // The page held in memory under that name, or null; never reads a file.
    WebPageData *cachedPage(const QString &name);
    // Lets go of the pages held in memory but the current page, its master and their footers,
    // which the editor shows. Only between two operations on the GUI thread: a page let go is
    // deleted, and a page read later comes from its file.
    void releaseInactivePages();
    // Deletes the cached page of that name; false when none is cached.
    bool removeCachedPage(const QString &name);
    // Takes every cached page whose name is not kept out of the cache and hands it to the
    // caller, who deletes it once no thread uses it any more.
    QList<WebPageData *> takeCachedPagesExcept(const QSet<QString> &kept);
    void clearPageCache();

signals:
    void sig_ConfirmationClosingCurrentPage(bool &accept, bool &save);
    void sig_ConfirmationDeletePage(const QString &id, bool &accept);
    void sig_sendWarning(const QString &title, const QString &mess);
    void sig_saving_page(WebPageData *page, bool resetModifiedFlag);
    void sig_reading_page(WebPageData *page);
    void sig_error_reading_page(const QString &idPage);
    void sig_error_occured(const QString &errorString);
    void sig_create_new_page(WebPageData *page, bool showWizard, bool &accept);
    void sig_project_saved();
    void sig_page_saved(const QString &id);
    void sig_project_closed();
    void sig_project_loaded();
    void sig_page_loaded(const QString &name);
    void sig_new_page(const QString &name);
    void sig_delete_page(const QString &deleted, const QString &next);

private:
    bool isInsideSite(const QString &path) const;
    // Whether the page file of that name is read: no link puts it outside the site.
    bool isPageFileInside(const QString &name) const;
    // Whether the file at path, or the file a link there leads to inside the site, is a file.
    bool isPageFile(const QString &path) const;
    // Hands each page file of the kinds to visit, in the folder's order, until visit returns
    // false; false when it did.
    // When settled is given, it receives the folder's identity if the listing stands for the
    // folder while that holds: the folder had settled, and every page is a file of its own.
    bool visitPageFiles(int kinds, const std::function<bool(const QString &)> &visit,
                        std::optional<FileIdentity> *settled = nullptr) const;
    // The stamp of the page file of that name as the pass whose page the calling thread writes
    // found it, or none.
    std::optional<PageSummaryList::FileStamp> passPageStamp(const QString &name) const;
    void cachePage(WebPageData *page);
    bool waitLeadsTo(Qt::HANDLE loader, Qt::HANDLE reader) const;
    static QString moveCorruptedPage(const QString &folder, const QString &fileName);
    void ensureHomePage();
    QString pageSummariesFile() const;
    void savePageSummaries();
    QString pageHtmlFileName(const QString &fileName, QString customName, const QString &language,
                             bool keepLanguageSuffix) const;
    // The summary of a page just read from or written to its file.
    void recordPageSummary(WebPageData *page);
    // Whether a page just read shows a picture of the library without a published name, as
    // the pages of a starting site are stored.
    bool showsUnnamedPictures(WebPageData *page) const;
    // The serial of the pass whose page the calling thread writes, if it is this site's; 0
    // for none.
    quint64 passSerial() const;
    // Whether the calling thread may wait until another names a page's pictures: not while it
    // holds the walks' lock, which the naming takes, nor while it reads or names a page itself,
    // which the naming may read in turn. Called under the reading lock.
    bool mayWaitForNaming(Qt::HANDLE reader) const;
    // Gives the pictures of a page just read (converted from an older format, or stored without
    // their names) their published names, as a save of the page would.
    void namePictures(WebPageData *page);
    void serializeSecurityTokens(XmlMappingContext *ctx);
    // The four shop block styles back to their defaults, with their limits.
    void resetShopBlockStyleProperties();
    void writeScreenshot();
    // Writes the pages, first marked modified and their components told when asked; the
    // pages that could not be written are reported.
    bool writePages(const QStringList &names, bool markModified, bool notifyComponents);
    QStringList templateDependants(const QString &templateName);
    // Closes the current page (asking), then creates, caches and announces a new page; null
    // when the user kept the current page.
    WebPageData *beginNewPage(bool isTemplate, bool showWizard, QString &previousCurrentPage,
                              bool &accept);
    QString newPageName(const QString &extension) const;
    // Ends a new page or a duplicate: saved and announced when accepted, dropped otherwise.
    QString finishNewPage(WebPageData *page, bool accepted, const QString &previousCurrentPage);
    QStringList collectReferencingPages(ResourceReferenceOperation *op);
    // What the search index and the sitemap take from a page: its kind and flags, its words in
    // every language and the pages it links to; empty without a page.
    QByteArray siteFileTraits(WebPageData *page);
    // The languages whose words the search index keeps: the site's, then "all".
    QStringList searchIndexLanguages() const;
    // What the site files take from each page (facts) and the stamp of the file looked at
    // (none for a page in memory); unchanged, without facts, for a file the tally holds as it is.
    struct SiteFileLook
    {
        std::optional<PageSiteFileFacts::Facts> facts;
        std::optional<PageSummaryList::FileStamp> file;
        bool unchanged = false;
    };
    // What the site files take from each of the pages of those names, in their order: from the
    // page in memory, else remembered from its file while the file is unchanged, else read
    // from it. No facts for a page that does not read, nor for one the tally holds as it is.
    std::vector<SiteFileLook> siteFileLooks(const QStringList &names, const QStringList &languages,
                                            const SiteFileTally *tally);
    // The facts of siteFileLooks by name, without a tally.
    QHash<QString, PageSiteFileFacts::Facts> siteFileFacts(const QStringList &names,
                                                           const QStringList &languages);
    PageSiteFileFacts::Facts siteFileFactsOf(WebPageData *page, const QStringList &languages);
    // Brings the tally to the page files of every kind (names) and the pages in memory.
    void updateSiteFileTally(const QStringList &names, const QStringList &languages);
    // pageListChecksum from the facts of the page files of every kind (names: those files in
    // name order).
    quint16 pageListChecksum(const QStringList &names,
                             const QHash<QString, PageSiteFileFacts::Facts> &facts,
                             const QStringList &languages);
    // sitemapPages from the facts of the page files of every kind, or from the names their
    // links lead to (linkedByPages, in order, each once) and the facts of a page by its name.
    using FactsOfPage = std::function<const PageSiteFileFacts::Facts *(const QString &)>;
    QStringList sitemapPages(const QHash<QString, PageSiteFileFacts::Facts> &facts,
                             const QStringList &languages);
    QStringList sitemapPages(const QStringList &linkedByPages, const FactsOfPage &factsOf,
                             const QStringList &languages);
    // Brings every site file to the current version of its kind; true when one changed.
    bool updateSiteFileVersions();
    void loadVirtualDir(VirtualDirectory *&tree, const QString &key, const QString &folder,
                        const QString &filter);

    static QPointer<WebProject> s_currentProject;
    static QString s_applicationVersionText;

    WebProjectInfos m_infos;
    QString m_projectName;
    QString m_projectFileName;
    bool m_filesUnwritten = false;
    bool m_pagesTreeLoaded = true;
    ProjectContext m_context;
    WebPageHistory m_history;
    QString m_currentPageName;
    // Pages stay cached until they are erased or the site closes: callers keep pointers to them.
    QHash<QString, WebPageData *> m_pageCache;
    // The generation's threads look pages up for every master, footer and link they write: the
    // cache has a lock of its own, shared by those that only look. Taken after the reading lock
    // when both are held.
    std::shared_mutex m_cacheMutex;
    // Pages being read, with the thread reading each, and the page each other thread waits for:
    // a template or footer chain that leads back to a page being read ends there.
    QHash<QString, Qt::HANDLE> m_loadingPages;
    QHash<Qt::HANDLE, QString> m_pageWaits;
    // Pages already cached whose pictures their reader is still naming, with that reader: a page
    // writer must not write one before its pictures have names. The count lets the cache's fast
    // path see, without the reading lock, that no page is being named.
    QHash<QString, Qt::HANDLE> m_namingPages;
    std::atomic<int> m_namingCount = 0;
    // The generation reads pages on several threads; the lock guards the reads in progress, never
    // a read itself. The standard library's lock and wait condition, which ThreadSanitizer
    // follows through a wait.
    std::mutex m_pageMutex;
    std::condition_variable m_pageRead;
    // Under the reading lock: the page files refused when read, with why.
    QMap<QString, QString> m_unreadablePages;
    VirtualDirectory *m_imagesVirtualDir = nullptr;
    VirtualDirectory *m_pagesVirtualDir = nullptr;
    VirtualDirectory *m_templatesVirtualDir = nullptr;
    VirtualDirectory *m_filesVirtualDir = nullptr;
    FilesInfo *m_filesInfo;
    ImageReferential m_imageReferential;
    // Read on every thread that reads pages, and for every link to a page not in memory.
    PageSummaryList m_pageSummaries;
    // Only for the site files' refresh, on the GUI thread.
    PageSiteFileFacts m_siteFileFacts;
    SiteFileTally m_siteFileTally;
    mutable std::shared_mutex m_summaryMutex;
    // The last listing of the pages folder, of every kind, while the folder keeps the identity
    // it had then.
    struct PageListing
    {
        QString folder;
        FileIdentity identity;
        QStringList names;
    };
    mutable std::optional<PageListing> m_pageListing;
    bool m_keepPageFilesLook = false;
    mutable std::optional<PageFilesLook> m_pageFilesLook;
    mutable std::mutex m_pageFilesLookMutex;
    mutable std::mutex m_pageListingMutex;
    // The pages whose summaries the last refresh found or made current, until the rows of the
    // loaded site are built; guarded by the summary lock. The folder's sorted listing itself: a
    // set of a large site's names took some 4 MB more.
    QStringList m_loadedSummaryNames;
    // Whether the referential still has to be built from the pages of the open site; guarded by
    // the resource operation lock, as the generation's threads may ask for it at once.
    bool m_imageReferentialDue = false;
    // Recursive: a walk reads pages, whose masters are walked in turn to name their pictures.
    ResourceOperationLock m_resourceOperationMutex;
    MultilanguageSettings m_multilanguage;
    SynchroModification m_screenshotStamp;
    QString m_idModification;
    QString m_prestashopCurrentInstall;
    QMap<QString, QString> m_prestashopSecurityTokens;
    PrestaShopSynchronizer *m_prestaShopSynchronizer = nullptr;
    std::array<PSExposablePropertyGroupList, PSExposablePropertyGroupList::StyleKindCount>
        m_shopBlockStyles;
    QString m_versionApplicationUsed;
    double m_versionGlobalWebpage = 0;
    int m_versionWebEngine = 0;
    bool m_omitsVersionSuffix = false;
    ProjectGeneralSettings m_generalSettings;
    QMap<QString, SynchronizedContainer *> *m_siteFiles = nullptr;
    SearchIndexContainer *m_searchIndex = nullptr;
    ProjectFileResources *m_staticFiles = nullptr;
    SitemapContainer *m_sitemap = nullptr;
    QString m_lastError;
};
