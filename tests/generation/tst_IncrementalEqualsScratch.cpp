// After any edit made as the program makes it, the next generation pass into a work folder that
// holds the earlier passes' files and state writes the same site as a pass from scratch: file for
// file and byte for byte, but for the time each page and the sitemap carry. Three sites: a
// starting site of the program, the fixture that holds a component of every family, and a
// generated site of a few hundred pages sharing a master (with a menu and pictures) and a footer.
// Each edit of the table is applied in turn to each site and compared; then walks of random
// edits, each from a seed of its own, are compared every few edits.
//
//     VELLORIA_DIFF_EDITS       the walks' length (200 by default)
//     VELLORIA_DIFF_PAGES       the generated site's pages (300 by default)
//     VELLORIA_DIFF_WALK_PAGES  the pages of the generated site a walk goes over (20 by default)
//     VELLORIA_DIFF_WALK_EDITS  that walk's length (40 by default)

#include "../../tools/bench/common/ComponentSite.h"
#include "GeneratedStamps.h"
#include "SiteProgramFolder.h"
#include "SiteTrees.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/menu/DynMenuNode.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/util/FileSystemUtil.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "generation/WorkFolderScan.h"
#include "project/ApplicationSettings.h"
#include "project/LanguageDependantDataPage.h"
#include "project/LanguageDependantDataProject.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectLoaderThread.h"
#include "project/SearchIndexContainer.h"
#include "project/SitemapContainer.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "registration/ClassRegistration.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace IncrementalScratch {

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}


// A site under test: its folder, the open project the edits go through and the seeded choices.
struct Site
{
    QTemporaryDir dir;
    std::unique_ptr<WebProject> project;
    bool preview = false;
    QRandomGenerator random;
    int serial = 0;
    int settled = 0;
    int scratchPasses = 0;
    // The pages of the last name clash, the later first; empty once mended.
    QStringList clash;
    // Why the site could not be made and passed over a first time; empty when it was.
    QString failure;

    QString path() const { return dir.path() + QStringLiteral("/site/"); }
    QString workPath() const
    {
        return preview ? project->projectContext().previewPath()
                       : project->projectContext().distantPath();
    }
    int next() { return ++serial; }
    QString pick(const QStringList &names)
    {
        return names.isEmpty() ? QString() : names.at(int(random.bounded(int(names.size()))));
    }
    QStringList pages() { return project->pageNames(WebProject::Pages); }
    QStringList masters() { return project->pageNames(WebProject::Templates); }
    QStringList languages() const
    {
        const MultilanguageSettings &settings = project->multilanguageSettings();
        return settings.isMultilanguage() ? settings.languages() : QStringList{QString()};
    }
};

// The site's files written in the last minutes, its work folders left out.
QStringList recentFiles(const Site &site)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QDirIterator files(site.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList recent;
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String("/$distant/"))
            || path.contains(QLatin1String("/$preview/")))
            continue;
        if (files.fileInfo().lastModified().toSecsSinceEpoch() > now - 600)
            recent.append(path);
    }
    return recent;
}

// Gives every file of the site written since the last call a time of its own, an hour back: a
// pass takes such a file as settled (one changed within the clock's last ticks is read by every
// pass, as its times may hide a later change), and each file keeps the time it had when left
// alone.
bool settle(Site &site)
{
    const QStringList recent = recentFiles(site);
    for (const QString &path : recent) {
        if (!TestFiles::backdate({path}, 3600 - ++site.settled))
            return false;
    }
    return true;
}

// Leaves the site's files with the times of their writing, once their changes lie back further
// than the clock's ticks: a pass takes them as settled then, as a Preview just after a save, and
// must find a change made after it within the same second.
bool awaitSettled(const Site &site)
{
    return TestFiles::awaitSettled(recentFiles(site));
}

// ---------------------------------------------------------------------------------------------
// The edits, each as the program makes it

bool savePage(Site &site, WebPageData *page)
{
    // As the window saves the page it shows: the page, then the site.
    page->markModified();
    return site.project->savePage(page->fileName()) && site.project->save();
}

// The site's rich texts of the page, a new one added when it has none.
TlvxDataRichText *someText(WebPageData *page, int serial)
{
    for (XmlMapping *component : page->components()) {
        if (auto *text = dynamic_cast<TlvxDataRichText *>(component))
            return text;
    }
    auto *text = static_cast<TlvxDataRichText *>(ComponentSite::textBox(serial, 0));
    text->newUnid();
    text->setOwnerPage(page);
    text->geometry().setPos(QPoint(10, 400 + serial % 50));
    text->setSize(QSize(300, 60));
    page->components().append(text);
    return text;
}

bool editWord(Site &site, const QString &name)
{
    WebPageData *page = site.project->page(name);
    if (!page)
        return false;
    const int serial = site.next();
    TlvxDataRichText *text = someText(page, serial);
    for (const QString &language : site.languages()) {
        TlvxLanguageDataRichText *item = text->languageData(language, true);
        item->setText(item->text() + QStringLiteral(" word%1").arg(serial));
    }
    return savePage(site, page);
}

bool word(Site &site)
{
    return editWord(site, site.pick(site.pages()));
}

bool pageTitle(Site &site)
{
    WebPageData *page = site.project->page(site.pick(site.pages()));
    if (!page)
        return false;
    const int serial = site.next();
    for (const QString &language : site.languages()) {
        if (auto *item
            = dynamic_cast<LanguageDependantDataPage *>(page->languageData(language, true)))
            item->setWebTitle(QStringLiteral("Title %1").arg(serial));
    }
    return savePage(site, page);
}

// As the page properties dialog applies a new custom file name.
bool setCustomName(Site &site, const QString &name, const QString &custom)
{
    WebProject *project = site.project.get();
    WebPageData *page = project->page(name);
    if (!page)
        return false;
    PageBkProperties properties = page->pageProperties();
    properties.setCustomPageName(custom);
    page->setPageProperties(properties);
    if (SearchIndexContainer *index = project->searchIndexContainer())
        index->setModified();
    if (SitemapContainer *sitemap = project->sitemap())
        sitemap->setModified();
    const bool saved = savePage(site, page);
    return project->save() && saved && project->rewritePagesLinkingTo(name);
}

bool customName(Site &site)
{
    return setCustomName(site, site.pick(site.pages()),
                         QStringLiteral("custom-%1").arg(site.next()));
}

bool nameClash(Site &site)
{
    QStringList pages = site.pages();
    if (pages.size() < 2)
        return true;
    const QString first = site.pick(pages);
    pages.removeAll(first);
    const QString second = site.pick(pages);
    const QString name = QStringLiteral("same-%1").arg(site.next());
    site.clash = {second, first};
    return setCustomName(site, first, name) && setCustomName(site, second, name);
}

bool clashMended(Site &site)
{
    if (site.clash.isEmpty() && !nameClash(site))
        return false;
    if (site.clash.isEmpty())
        return true;
    const QString renamed = site.clash.takeFirst();
    site.clash.clear();
    return !site.project->page(renamed)
           || setCustomName(site, renamed, QStringLiteral("other-%1").arg(site.next()));
}

bool masterContent(Site &site)
{
    const QString master = site.pick(site.masters());
    return master.isEmpty() || editWord(site, master);
}

QStringList footers(Site &site)
{
    QStringList names;
    for (const QString &name : site.project->pageNames(WebProject::AllPageKinds)) {
        WebPageData *page = site.project->page(name);
        const QString footer = page ? page->pageProperties().pageFooter() : QString();
        if (!footer.isEmpty() && !names.contains(footer) && site.project->page(footer))
            names.append(footer);
    }
    return names;
}

bool footerContent(Site &site)
{
    QStringList names = footers(site);
    if (names.isEmpty()) {
        // A site without one gets one, given to a few pages through their properties.
        QStringList pages = site.pages();
        const QString footer = site.pick(pages);
        pages.removeAll(footer);
        for (int i = 0; i < 3 && !pages.isEmpty(); ++i) {
            const QString name = site.pick(pages);
            pages.removeAll(name);
            WebPageData *page = site.project->page(name);
            if (!page)
                return false;
            page->pageProperties().setPageFooter(footer);
            if (!savePage(site, page))
                return false;
        }
        names = {footer};
    }
    return editWord(site, site.pick(names));
}

bool menuEntries(Site &site)
{
    const QStringList pages = site.pages();
    const QStringList all = site.project->pageNames(WebProject::AllPageKinds);
    for (const QString &name : all) {
        WebPageData *page = site.project->page(name);
        if (!page)
            continue;
        for (XmlMapping *component : page->components()) {
            auto *menu = dynamic_cast<TlvxDataDynMenu *>(component);
            if (!menu)
                continue;
            DynMenuTree &tree = menu->menuTree();
            const int serial = site.next();
            DynMenuNode node;
            node.link().hyperLink().setLinkType(HyperLink::InternalPageLink);
            node.link().hyperLink().setUrl(site.pick(pages));
            tree.appendRoot(node);
            // Each language gets the new item's entry after its own.
            for (const QString &language : site.languages()) {
                TlvxLanguageDataDynMenu *entries = menu->languageData(language);
                if (!entries)
                    continue;
                tree.applyLanguageData(entries);
                tree.childs().last().setNodeData(
                    DynMenuNodeData(QStringLiteral("Entry %1").arg(serial)));
                tree.storeLanguageData(entries);
            }
            return savePage(site, page);
        }
    }
    // A site without a menu gets one on a page.
    WebPageData *page = site.project->page(site.pick(pages));
    if (!page)
        return false;
    auto *menu = static_cast<TlvxDataDynMenu *>(ComponentSite::menu(int(pages.size())));
    for (DynMenuNode &node : menu->menuTree().childs())
        node.link().hyperLink().setUrl(site.pick(pages));
    menu->newUnid();
    menu->setOwnerPage(page);
    menu->geometry().setPos(QPoint(10, 300));
    menu->setSize(QSize(600, 30));
    for (const QString &language : site.languages())
        menu->menuTree().storeLanguageData(menu->languageData(language));
    page->components().append(menu);
    return savePage(site, page);
}

bool pageAdded(Site &site)
{
    const QString name = site.project->newPage(false, false);
    WebPageData *page = site.project->page(name);
    if (!page)
        return false;
    const QStringList masters = site.masters();
    if (!masters.isEmpty() && site.random.bounded(2))
        page->pageProperties().setTemplateName(site.pick(masters));
    someText(page, site.next());
    return savePage(site, page);
}

bool pageDeleted(Site &site)
{
    QStringList pages = site.pages();
    pages.removeAll(site.project->projectContext().homePage());
    // The program refuses to delete a page that others show or link to: then nothing changes.
    site.project->deletePage(site.pick(pages), true);
    return true;
}

// As the pages tree moves a row: out of its folder, into the target folder, then saved.
bool moveNode(Site &site, const QString &name, VirtualDirectory *target)
{
    VirtualDirectory *node = site.project->pagesVirtualDir()->findNode(name);
    if (!node || !node->parent() || !target)
        return true;
    node->parent()->detachChild(node);
    target->appendChild(node);
    return site.project->saveVirtualDirs();
}

bool movedInTree(Site &site)
{
    VirtualDirectory *root = site.project->pagesVirtualDir();
    return moveNode(site, site.pick(site.pages()), root);
}

bool movedIntoFolder(Site &site)
{
    VirtualDirectory *folder = site.project->pagesVirtualDir()->makePath(
        QStringLiteral("Folder %1/").arg(site.next() % 3));
    return moveNode(site, site.pick(site.pages()), folder);
}

QString linkedPage(Site &site)
{
    QStringList linked;
    for (const QString &name : site.pages()) {
        if (!site.project->pagesLinkingTo(name).isEmpty())
            linked.append(name);
    }
    return site.pick(linked);
}

// As the pages tree renames a row.
bool linkedRenamed(Site &site)
{
    const QString name = linkedPage(site);
    WebPageData *page = site.project->page(name);
    if (!page)
        return true;
    const QString title = QStringLiteral("Renamed %1").arg(site.next());
    if (VirtualDirectory *node = site.project->pagesVirtualDir()->findNode(name))
        node->setName(title);
    page->setVirtualName(title);
    return site.project->savePage(name) && site.project->saveVirtualDirs();
}

bool linkedDeleted(Site &site)
{
    const QString name = linkedPage(site);
    if (!name.isEmpty() && name != site.project->projectContext().homePage())
        site.project->deletePage(name, true);
    return true;
}

// As the image import brings in a picture named as one the site shows, which the import keeps
// under a name of its own, and as a page is then given it.
bool pictureImported(Site &site)
{
    const QString images = site.project->projectContext().imagesPath();
    const QStringList pictures = QDir(images).entryList({QStringLiteral("*.png")}, QDir::Files);
    WebPageData *page = site.project->page(site.pick(site.pages()));
    if (pictures.isEmpty() || !page)
        return true;
    const QString name = site.pick(pictures);
    const int serial = site.next();
    QImage picture(QSize(64 + serial % 32, 48), QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(serial * 37 % 360, 200, 200));
    const QString folder = site.dir.path() + QStringLiteral("/import/");
    QDir().mkpath(folder);
    if (!picture.save(folder + name))
        return false;
    const QString key = site.project->importImageFile(folder + name, QString());
    if (key.isEmpty() || key == name)
        return false;
    auto *image = static_cast<TlvxDataImage *>(ComponentSite::imageBox(serial, 0));
    image->rollOver().setImage(key);
    image->newUnid();
    image->setOwnerPage(page);
    image->geometry().setPos(QPoint(400, 400 + serial % 50));
    image->setSize(picture.size());
    page->components().append(image);
    return savePage(site, page);
}

bool siteTitle(Site &site)
{
    ProjectGeneralSettings general = site.project->generalSettings();
    const int serial = site.next();
    for (const QString &language : site.languages()) {
        if (auto *item
            = dynamic_cast<LanguageDependantDataProject *>(general.languageData(language, true)))
            item->setTitle(QStringLiteral("Site %1").arg(serial));
    }
    return site.project->applySiteProperties(general, site.project->multilanguageSettings());
}

bool languageAdded(Site &site)
{
    MultilanguageSettings languages = site.project->multilanguageSettings();
    QStringList codes = languages.isMultilanguage() ? languages.languages() : QStringList();
    if (codes.isEmpty())
        codes.append(site.project->defaultLanguage());
    for (const char *code : {"en", "fr", "de", "es"}) {
        if (!codes.contains(code)) {
            codes.append(code);
            break;
        }
    }
    languages.setMultilanguage(true);
    languages.setLanguages(codes);
    return site.project->applySiteProperties(site.project->generalSettings(), languages);
}

bool languageRemoved(Site &site)
{
    MultilanguageSettings languages = site.project->multilanguageSettings();
    QStringList codes = languages.languages();
    if (!languages.isMultilanguage() || codes.size() < 2)
        return true;
    codes.removeLast();
    languages.setLanguages(codes);
    languages.setMultilanguage(codes.size() > 1);
    return site.project->applySiteProperties(site.project->generalSettings(), languages);
}

bool defaultLanguage(Site &site)
{
    MultilanguageSettings languages = site.project->multilanguageSettings();
    ProjectGeneralSettings general = site.project->generalSettings();
    QStringList codes = languages.languages();
    if (languages.isMultilanguage() && codes.size() > 1) {
        codes.move(0, int(codes.size()) - 1);
        languages.setLanguages(codes);
        general.setDefaultMessageLanguage(codes.first());
    } else {
        general.setDefaultMessageLanguage(general.defaultMessageLanguage() == QLatin1String("fr")
                                              ? QStringLiteral("en")
                                              : QStringLiteral("fr"));
    }
    return site.project->applySiteProperties(general, languages);
}

bool favicon(Site &site)
{
    const QStringList pictures = QDir(site.project->projectContext().imagesPath())
                                     .entryList({QStringLiteral("*.png")}, QDir::Files);
    if (pictures.isEmpty())
        return true;
    ProjectGeneralSettings general = site.project->generalSettings();
    general.favicon().setRef(site.pick(pictures));
    return site.project->applySiteProperties(general, site.project->multilanguageSettings());
}

bool headCode(Site &site)
{
    ProjectGeneralSettings general = site.project->generalSettings();
    general.setGlobalHeadCode(
        QStringLiteral("<meta name=\"edit\" content=\"%1\"/>").arg(site.next()));
    return site.project->applySiteProperties(general, site.project->multilanguageSettings());
}

// As the pages tree sets the home page.
bool homePage(Site &site)
{
    WebProject *project = site.project.get();
    project->projectContext().setHomePage(site.pick(site.pages()));
    const bool written = project->markAllPagesModified(true);
    if (SitemapContainer *sitemap = project->sitemap())
        sitemap->setModified();
    return project->save() && written;
}

// As the shop options dialog applies its options (written to the options file, read again),
// and the catalogue's sheet then has what shows them written again.
bool shopOptions(Site &site)
{
    WebProject *project = site.project.get();
    const MarketOptions before = *MarketOptions::options(project);
    MarketOptions options = before;
    const int serial = site.next();
    options.prefix_order_number = QStringLiteral("ORD%1").arg(serial % 1000);
    options.email_market_notification = QStringLiteral("shop%1@example.org").arg(serial);
    options.send_copy_email_to_buyer = !options.send_copy_email_to_buyer;
    if (serial % 3 == 0)
        options.setCurrencyCode(before.currency_code == QLatin1String("USD")
                                    ? QStringLiteral("EUR")
                                    : QStringLiteral("USD"));
    if (!options.writeFile(MarketOptions::settingsFilePath(project)))
        return false;
    MarketOptions::reload(project);
    return MarketOptions::applyAccepted(project, before);
}

// As the search settings dialog applies them.
bool searchSettings(Site &site)
{
    WebProject *project = site.project.get();
    ProjectGeneralSettings settings = project->generalSettings();
    SearchSettings &search = settings.searchIndexationSettings();
    search.setIndexMetaPageTitle(!search.indexMetaPageTitle());
    search.setIndexMetaPageDescription(!search.indexMetaPageDescription());
    project->setGeneralSettings(settings);
    if (SearchIndexContainer *index = project->searchIndexContainer())
        index->setModified();
    return project->save();
}

struct Edit
{
    const char *name;
    bool (*apply)(Site &);
};

const QList<Edit> &edits()
{
    static const QList<Edit> table{
        {"a word", word},
        {"a page title", pageTitle},
        {"a custom file name", customName},
        {"two pages clashing on one name", nameClash},
        {"the clash mended by a rename", clashMended},
        {"master content", masterContent},
        {"footer content", footerContent},
        {"a menu's entries", menuEntries},
        {"a page added", pageAdded},
        {"a page deleted", pageDeleted},
        {"a page moved in the tree", movedInTree},
        {"a page moved into a folder", movedIntoFolder},
        {"a linked page renamed", linkedRenamed},
        {"a linked page deleted", linkedDeleted},
        {"a picture imported under a name taken", pictureImported},
        {"the site title", siteTitle},
        {"a language added", languageAdded},
        {"a language removed", languageRemoved},
        {"the default language", defaultLanguage},
        {"the favicon", favicon},
        {"the head code", headCode},
        {"the home page", homePage},
        {"shop options", shopOptions},
        {"search settings", searchSettings},
    };
    return table;
}

// ---------------------------------------------------------------------------------------------
// The sites

// Opens the site as the program's window opens it: the project file, then the loading work of
// the loader dialog (the folder trees, the page summaries, the catalogue of the program's web
// files). A site just copied from a model is renewed and saved, as a site started from one.
bool openSite(Site &site, bool fromModel)
{
    site.project = std::make_unique<WebProject>();
    WebProject::setCurrentProject(site.project.get());
    if (!site.project->open(site.path(), false))
        return false;
    ProjectLoaderThread(site.project.get(), fromModel, site.project->defaultLanguage()).load();
    return !fromModel || site.project->save();
}

bool openCopy(Site &site, const QString &source)
{
    return FileSystemUtil::copyFolder(source, site.path()) && openSite(site, true);
}

bool makeGeneratedSite(Site &site, int pages)
{
    QDir().mkpath(site.path());
    site.project = std::make_unique<WebProject>();
    WebProject::setCurrentProject(site.project.get());
    WebProject *project = site.project.get();
    if (!project->open(site.path(), true) || !project->save()
        || !ComponentSite::writePictures(project))
        return false;
    QString error;
    bool saved = ComponentSite::savePage(project, QStringLiteral("m.wtml"),
                                         ComponentSite::pageBoxes(0, 5, pages, "mitbz"), 0,
                                         QString(), QString(), &error)
                 && ComponentSite::savePage(project, QStringLiteral("f.wpml"),
                                            ComponentSite::pageBoxes(1, 2, pages, "ti"), 1,
                                            QString(), QString(), &error);
    for (int i = 0; saved && i < pages; ++i)
        saved = ComponentSite::savePage(project, ComponentSite::pageName(i),
                                        ComponentSite::pageBoxes(i, 6, pages, "tiztbt"), i,
                                        QStringLiteral("m.wtml"), QStringLiteral("f.wpml"), &error);
    if (!saved)
        return false;
    project->projectContext().setHomePage(ComponentSite::pageName(0));
    // Opened again as a user opens it, which lists the pages just written.
    if (!project->save())
        return false;
    project->close(WebProject::CloseWithoutSaving);
    return openSite(site, false);
}

// One pass over the site into work with the state the folder holds, saved afterwards as a
// publication saves it; empty when it ran through, else the files it could not write and what
// it reported of them.
QString generate(Site &site, const QString &work)
{
    const QString stateFile = work + WebSiteSynchronizationStatus::fileName;
    WebSiteSynchronizationStatus state;
    QFile stored(stateFile);
    if (stored.open(QIODevice::ReadOnly))
        state.loadFromData(stored.readAll());
    stored.close();
    state.setIdModificationProject(site.project->idModification());
    PublisherInformations publication;
    publication.preview = site.preview;
    publication.workPath = work;
    publication.project = site.project.get();
    ProjectGeneration pass(nullptr, &publication, &state);
    QStringList console;
    // Lines of the pass's worker threads come queued, read once the pass is done.
    QObject::connect(&pass, &ProjectGeneration::consoleInformations, &pass,
                     [&console](const QString &line) { console.append(line); });
    pass.startGeneration();
    const bool done = pass.buildWebSite();
    QCoreApplication::processEvents();
    if (!state.saveToFile(stateFile))
        return QStringLiteral("the state cannot be saved in ") + stateFile;
    if (done && pass.failedFiles().isEmpty())
        return QString();
    QStringList told;
    for (const QString &file : pass.failedFiles()) {
        for (const QString &line : std::as_const(console)) {
            if (line.contains(file))
                told.append(line);
        }
    }
    return QStringLiteral("the pass %1 failed on %2\n%3")
        .arg(work, pass.failedFiles().join(QStringLiteral(", ")), told.join(QLatin1Char('\n')));
}

// The next pass into the site's work folder, then a pass from scratch of the same site as it is
// stored, by the program opened on it again; empty when both wrote the same site.
QString compare(Site &site)
{
    if (!settle(site))
        return QStringLiteral("the site's files could not be dated");
    // The pages are read from their files, as by a publication after the editor let them go.
    site.project->clearPageCache();
    if (const QString failed = generate(site, site.workPath()); !failed.isEmpty())
        return failed;
    const QString incremental = site.workPath();
    // Closed as the program quits with every page saved: whatever the edits left unsaved is lost.
    site.project->close(WebProject::CloseWithoutSaving);
    if (!openSite(site, false))
        return QStringLiteral("the site cannot be opened again");
    const QString scratch
        = site.dir.path() + QStringLiteral("/scratch%1/").arg(++site.scratchPasses);
    if (const QString failed = generate(site, scratch); !failed.isEmpty())
        return failed;
    const QString found = SiteTrees::difference(incremental, scratch);
    FileSystemUtil::removeFolder(scratch, true);
    return found;
}

} // namespace IncrementalScratch

class tst_IncrementalEqualsScratch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachEdit_data();
    void eachEdit();
    // Walks from seeds of their own, site by site: a test function is given five minutes.
    void startingSiteWalk_data();
    void startingSiteWalk();
    void everyFamilyWalk_data();
    void everyFamilyWalk();
    void generatedSiteWalk_data();
    void generatedSiteWalk();

private:
    IncrementalScratch::Site *site(const QString &name);
    void walk(const QString &siteName);

    SiteProgramFolder m_program;
    QMap<QString, IncrementalScratch::Site *> m_sites;
};

void tst_IncrementalEqualsScratch::initTestCase()
{
    registerClassesAndServices();
    QVERIFY(m_program.makeCurrent());
    // The program's other site templates, read from its folder as the web files are: the order
    // print form among them.
    for (const char *folder : {"market_print_form", "web_resources", "checkup_template"}) {
        const QString name = QStringLiteral("datas/resources_project/") + QLatin1String(folder);
        QVERIFY(FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_SITE_RESOURCES_DIR "/../")
                                               + QLatin1String(folder),
                                           m_program.filePath(name)));
    }
    // The program's data as the build lays it out beside the program: among them the forms'
    // templates, which the fixture of every family publishes.
    ApplicationSettings::setProgramFolder(
        QDir(QStringLiteral(VELLORIA_SITE_RESOURCES_DIR "/../../..")).absolutePath());
}

void tst_IncrementalEqualsScratch::cleanupTestCase()
{
    for (IncrementalScratch::Site *site : std::as_const(m_sites)) {
        if (site->project)
            site->project->close(WebProject::CloseWithoutSaving);
    }
    WebProject::setCurrentProject(nullptr);
    qDeleteAll(m_sites);
    ApplicationSettings::setProgramFolder(QString());
}

IncrementalScratch::Site *tst_IncrementalEqualsScratch::site(const QString &name)
{
    // Made at its first row, with a first pass that the edits' passes follow; a site that cannot
    // be made fails its rows alone.
    if (!m_sites.contains(name)) {
        const QString program = QStringLiteral(VELLORIA_SOURCE_DIR "/");
        auto *made = new IncrementalScratch::Site;
        m_sites.insert(name, made);
        made->random.seed(quint32(20261216 + m_sites.size()));
        bool ok = made->dir.isValid();
        if (name == QLatin1String("starting site")) {
            made->preview = true;
            ok = ok
                 && IncrementalScratch::openCopy(*made,
                                                 program + ApplicationSettings::librarySitesFolder()
                                                     + QStringLiteral("business_en"));
        } else if (name == QLatin1String("every family")) {
            ok = ok
                 && IncrementalScratch::openCopy(
                     *made, QStringLiteral(VELLORIA_FIXTURES_DIR "/generation/families"));
        } else if (name == QLatin1String("generated site")) {
            ok = ok
                 && IncrementalScratch::makeGeneratedSite(
                     *made, IncrementalScratch::setting("VELLORIA_DIFF_PAGES", 300));
        } else {
            ok = ok
                 && IncrementalScratch::makeGeneratedSite(
                     *made, IncrementalScratch::setting("VELLORIA_DIFF_WALK_PAGES", 20));
        }
        made->failure
            = ok ? IncrementalScratch::compare(*made) : QStringLiteral("the site cannot be made");
        if (!made->failure.isEmpty())
            made->failure = QStringLiteral("first pass: ") + made->failure;
    }
    IncrementalScratch::Site *found = m_sites.value(name);
    WebProject::setCurrentProject(found->project.get());
    return found;
}

void tst_IncrementalEqualsScratch::eachEdit_data()
{
    QTest::addColumn<QString>("siteName");
    QTest::addColumn<int>("edit");
    for (const char *name : {"starting site", "every family", "generated site"}) {
        for (int edit = 0; edit < IncrementalScratch::edits().size(); ++edit)
            QTest::addRow("%s: %s", name, IncrementalScratch::edits().at(edit).name)
                << QString::fromLatin1(name) << edit;
    }
}

void tst_IncrementalEqualsScratch::eachEdit()
{
    QFETCH(QString, siteName);
    QFETCH(int, edit);
    IncrementalScratch::Site *edited = site(siteName);
    QVERIFY2(edited->failure.isEmpty(), qPrintable(edited->failure));
    QVERIFY(IncrementalScratch::edits().at(edit).apply(*edited));
    const QString found = IncrementalScratch::compare(*edited);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void tst_IncrementalEqualsScratch::startingSiteWalk_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {20261216u, 4099u, 31u})
        QTest::addRow("seed %u", seed) << seed;
}

void tst_IncrementalEqualsScratch::startingSiteWalk()
{
    walk(QStringLiteral("starting site"));
}

void tst_IncrementalEqualsScratch::everyFamilyWalk_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {31u, 4099u})
        QTest::addRow("seed %u", seed) << seed;
}

void tst_IncrementalEqualsScratch::everyFamilyWalk()
{
    walk(QStringLiteral("every family"));
}

// The generated site's walk goes over a site of the same making with fewer pages, as a walk over
// a few hundred takes longer than a test may.
void tst_IncrementalEqualsScratch::generatedSiteWalk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addRow("seed %u", 20261216u) << 20261216u;
}

void tst_IncrementalEqualsScratch::generatedSiteWalk()
{
    walk(QStringLiteral("walked generated site"));
}

void tst_IncrementalEqualsScratch::walk(const QString &siteName)
{
    QFETCH(quint32, seed);
    IncrementalScratch::Site *walked = site(siteName);
    QVERIFY2(walked->failure.isEmpty(), qPrintable(walked->failure));
    walked->random.seed(seed);
    // Each edit of the generated site writes many pages: its walk is shorter.
    const int length = siteName == QLatin1String("walked generated site")
                           ? IncrementalScratch::setting("VELLORIA_DIFF_WALK_EDITS", 40)
                           : IncrementalScratch::setting("VELLORIA_DIFF_EDITS", 200);
    constexpr int comparedEvery = 10;
    QStringList done;
    for (int step = 1; step <= length; ++step) {
        const IncrementalScratch::Edit &edit = IncrementalScratch::edits().at(
            int(walked->random.bounded(int(IncrementalScratch::edits().size()))));
        done.append(QString::fromLatin1(edit.name));
        QVERIFY2(edit.apply(*walked), qPrintable(QStringLiteral("seed %1, edit %2: %3 failed")
                                                     .arg(seed)
                                                     .arg(step)
                                                     .arg(QString::fromLatin1(edit.name))));
        if (step % comparedEvery != 0 && step != length) {
            // Between comparisons the passes follow the edits as previews do, every other one
            // as soon as the files just saved are settled.
            QVERIFY(step % 2 != 0 ? IncrementalScratch::settle(*walked)
                                  : IncrementalScratch::awaitSettled(*walked));
            walked->project->clearPageCache();
            const QString failed = IncrementalScratch::generate(*walked, walked->workPath());
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            continue;
        }
        const QString found = IncrementalScratch::compare(*walked);
        QVERIFY2(
            found.isEmpty(),
            qPrintable(
                QStringLiteral("seed %1, after edit %2 (%3):\n%4")
                    .arg(seed)
                    .arg(step)
                    .arg(done.mid(done.size() - comparedEvery).join(QStringLiteral(", ")), found)));
    }
}

VELLORIA_TEST_MAIN(tst_IncrementalEqualsScratch)
#include "tst_IncrementalEqualsScratch.moc"
