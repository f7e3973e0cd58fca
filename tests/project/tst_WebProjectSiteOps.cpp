/*
 * Runs WebProject's site-wide operations under Qt Test against the folders FixtureSites provides,
 * checking results in memory and on disk. A typical case opens a project on sites.site(), notes
 * stamps or file bytes, calls one operation and compares afterwards. The checksum and sitemap
 * cases get the expected value by a second route: siteFilesDiffer sets what a refresh stored
 * against what a full computation finds, in the same project or in one opened afresh. The two
 * random walks use constant seeds, so a failure that names its step or round comes back on the
 * next run. Test functions build their own sites and projects, so none relies on what another left
 * behind.
 */
#include "SiteTestClasses.h"
#include "TestMain.h"

#include "project/FilesInfo.h"
#include "project/LanguageDependantDataPage.h"
#include "project/ProjectContext.h"
#include "project/ProjectLoaderThread.h"
#include "project/SearchIndexContainer.h"
#include "project/SitemapContainer.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"
#include "widgets/PastedHtmlCleaner.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

// The list is taken by value, so sorting changes a copy and the caller's order stays as it was.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

// Empty when the project's search index and sitemap hold what reference computes from its
// pages alone; else what differs.
QString siteFilesDiffer(WebProject &project, WebProject &reference)
{
    // The left side is the sum stored by the last refresh, the right side is worked out during
    // this call. Passing one project twice therefore compares stored with computed, while two
    // projects also compare what each has read from the files.
    if (project.searchIndexContainer()->indexCrc() != reference.pageListChecksum())
        return QStringLiteral("the search index's sum differs");
    // Sorting makes the order of the pages irrelevant, but a page listed twice still counts as a
    // difference.
    const QStringList listed = sorted(project.sitemap()->pages());
    const QStringList alone = sorted(reference.sitemapPages());
    // Equal lists give a null string, which callers test with isEmpty(). A mismatch is never empty
    // because of the fixed word between the lists: 0.wpml listed against nothing reads "0.wpml
    // against ".
    return listed == alone ? QString() : listed.join(' ') + " against " + alone.join(' ');
}

} // namespace

// Qt Test calls the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table of rows for the test of the same name, which then runs once per row.
class tst_WebProjectSiteOps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void siteFiles();
    void nonDefaultLanguage_data();
    void nonDefaultLanguage();
    void defaultLanguage_data();
    void defaultLanguage();
    void references();
    void virtualDirs();
    void resetGeneration();
    void markAllPagesModified();
    void refreshProtectedPages();
    void pageListChecksum();
    void pageListChecksumFollowsPageFiles();
    void siteFilesRefreshedAsComputedAlone();
    void siteFilesFollowSeededEdits();
    void firstSaveRefreshesSiteFilesAsReadAfresh();
    void importForeignImages();
    void importRejectsOutsideNames_data();
    void importRejectsOutsideNames();
    void pastedImagesOfTheOpenSite();
    void clearSiteFolder();
};

void tst_WebProjectSiteOps::initTestCase()
{
    // Qt Test runs this slot once before the first test, so the registration is in place for every
    // project opened below.
    registerSiteTestClasses();
}

void tst_WebProjectSiteOps::siteFiles()
{
    WebProject project;
    // A project that has not been opened has an empty registry, and looking up a name in it gives
    // null.
    QVERIFY(project.siteFileKeys().isEmpty());
    QVERIFY(!project.siteFile("robots"));
    registerSiteFiles(project);
    QCOMPARE(project.siteFileKeys(), siteFileNames());
    QCOMPARE(project.siteFile("robots")->fileName(), QStringLiteral("robots.txt"));
    // Lookup ignores case. The short name js gives the style file, although the name of the global
    // settings file ends in .js too.
    QCOMPARE(project.siteFile("ROBOTS")->fileName(), QStringLiteral("robots.txt"));
    QCOMPARE(project.siteFile("js")->fileName(), QStringLiteral("vq-ps-style-customization.js"));
    QCOMPARE(project.siteGlobalSettings()->fileName(),
             QStringLiteral("vq_site_global_settings.js"));
    // A name that is not registered is reported by false, and nothing is added for it.
    QVERIFY(!project.setSiteFileModified("nothing"));
    // Modification ids are compared for change alone, so the test does not depend on how they are
    // made.
    const QString stamp = project.siteFile("robots")->modificationId();
    QVERIFY(project.setSiteFileModified("robots"));
    QVERIFY(project.siteFile("robots")->modificationId() != stamp);

    // A container registered again under its name replaces the earlier one.
    auto *replacement = new TestSiteFile("robots.txt", 5);
    project.registerSiteFile(replacement);
    QCOMPARE(project.siteFile("robots"), replacement);
    QCOMPARE(project.siteFileKeys().size(), siteFileNames().size());

    // Opening a site starts with a new registry, which always holds the shop style file.
    FixtureSites sites;
    // Opening drops the files registered above. A test that needs robots.txt in an open site has
    // to call registerSiteFiles after open(), as resetGeneration does.
    QVERIFY(project.open(sites.site()));
    QCOMPARE(project.siteFileKeys(), QStringList{"vq-ps-style-customization.js"});
    QCOMPARE(project.screenshotStamp().fileName(), QStringLiteral("ascreen.jpg"));
}

void tst_WebProjectSiteOps::nonDefaultLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // The first language of the list is the main one. With fr and en listed, asking for fr gives
    // an empty string, while en comes back unchanged.
    QTest::newRow("main") << QStringList{"fr", "en"} << "fr"
                          << "";
    QTest::newRow("second") << QStringList{"fr", "en"} << "en"
                            << "en";
    QTest::newRow("empty code") << QStringList{"fr", "en"} << ""
                                << "";
    // With an empty list there is no second language to name, so even a valid code gives an empty
    // string although multilanguage is switched on.
    QTest::newRow("no languages") << QStringList() << "en"
                                  << "";
}

void tst_WebProjectSiteOps::nonDefaultLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    WebProject project;
    MultilanguageSettings settings;
    settings.setMultilanguage(true);
    settings.setLanguages(languages);
    project.setMultilanguageSettings(settings);
    QCOMPARE(project.nonDefaultLanguage(code), expected);
}

void tst_WebProjectSiteOps::defaultLanguage_data()
{
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("expected");
    // With several languages the message language counts if it is listed: en is in {fr, en} and is
    // kept, de is not and gives way to fr, the first of the list.
    QTest::newRow("listed message language") << true << "en"
                                             << "en";
    QTest::newRow("unlisted message language") << true << "de"
                                               << "fr";
    // Without multilanguage no list is consulted, so de is accepted as it stands. When the message
    // language is empty as well, the result falls back to en.
    QTest::newRow("single language") << false << "de"
                                     << "de";
    QTest::newRow("nothing set") << false << ""
                                 << "en";
}

void tst_WebProjectSiteOps::defaultLanguage()
{
    QFETCH(bool, multilanguage);
    QFETCH(QString, messages);
    QFETCH(QString, expected);
    WebProject project;
    MultilanguageSettings settings;
    settings.setMultilanguage(multilanguage);
    if (multilanguage)
        settings.setLanguages({"fr", "en"});
    project.setMultilanguageSettings(settings);
    project.generalSettings().setDefaultMessageLanguage(messages);
    QCOMPARE(project.defaultLanguage(), expected);
}

void tst_WebProjectSiteOps::references()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    FileResourceReference frame("0.wtml");
    // The comparison fixes the order of the result as well as its content. 0.wpml does not use
    // this template and must be absent.
    QCOMPARE(project.pagesReferencingResource(&frame), QStringList({"1.wpml", "3.wpml"}));
    QVERIFY(project.isResourceReferenced(&frame));
    HyperLink link;
    link.setType(HyperLink::InternalPageLink);
    link.setUrl("0.wpml");
    QCOMPARE(project.pagesReferencingLink(&link), QStringList({"1.wpml"}));
    QVERIFY(project.isLinkReferenced(&link));
    // The same link object is pointed at a page that nothing in the fixture links to, so the
    // answer has to follow the current url.
    link.setUrl("9.wpml");
    QVERIFY(!project.isLinkReferenced(&link));

    // 3.wpml links only to itself.
    QVERIFY(!project.isPageReferencedElsewhere("3.wpml"));
    QVERIFY(project.isPageReferencedElsewhere("1.wpml"));
    QCOMPARE(project.pagesLinkingTo("0.wpml"), QStringList({"1.wpml"}));
    // The link of 3.wpml to itself is left out of this list too, in step with
    // isPageReferencedElsewhere.
    QVERIFY(project.pagesLinkingTo("3.wpml").isEmpty());
    QVERIFY(!project.hasMultilanguagePage());

    // The list is an output argument: when no page needs the files, the call returns false and
    // leaves it empty.
    QList<WebPageData *> requiring;
    QVERIFY(!project.pagesRequiringFiles({"nothing.js"}, requiring));
    QVERIFY(requiring.isEmpty());
}

void tst_WebProjectSiteOps::virtualDirs()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // The spy is created after open(), so a signal sent while opening cannot enter the counts
    // below.
    QSignalSpy loaded(&project, &WebProject::sig_project_loaded);
    project.loadVirtualDirs(false);
    QCOMPARE(loaded.count(), 0);
    // These compare pointers: the lookup by name must give the very object that the named accessor
    // returns, not an equal copy.
    QCOMPARE(project.virtualDir("vdir_my_images"), project.imagesVirtualDir());
    QCOMPARE(project.virtualDir("vdir_pages"), project.pagesVirtualDir());
    QCOMPARE(project.virtualDir("vdir_templates"), project.templatesVirtualDir());
    QCOMPARE(project.virtualDir("vdir_my_files"), project.filesVirtualDir());
    QVERIFY(!project.virtualDir("vdir_other"));
    QCOMPARE(project.imagesVirtualDir()->fileKeys(), QStringList({"logo.png"}));
    // Pages and templates lie in the same web_pages folder, and the two directories divide them by
    // suffix: .wpml here, .wtml in the next check.
    QCOMPARE(project.pagesVirtualDir()->fileKeys(), QStringList({"0.wpml", "1.wpml", "3.wpml"}));
    QCOMPARE(project.templatesVirtualDir()->fileKeys(), QStringList({"0.wtml"}));
    QCOMPARE(project.filesVirtualDir()->fileKeys(), QStringList({"doc.pdf"}));
    QCOMPARE(project.imageReferential().imageKeys("0.wpml"), QStringList({"logo.png"}));
    QCOMPARE(project.filesInfo()->path(), sites.site() + "resources/tolvex_files/$files_info.xml");
    // Loading again must keep the same directory object, so a pointer taken earlier stays usable.
    // The argument true is what makes the call send sig_project_loaded, hence one signal after
    // this load and none after the first.
    VirtualDirectory *images = project.imagesVirtualDir();
    project.loadVirtualDirs(true);
    QCOMPARE(project.imagesVirtualDir(), images);
    QCOMPARE(loaded.count(), 1);
    QVERIFY(project.saveVirtualDirs());
}

void tst_WebProjectSiteOps::resetGeneration()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // This has to follow open(), which starts a new registry and would discard the files.
    registerSiteFiles(project);
    // The sub-folder makes $preview non-empty, so its removal has to be recursive to succeed.
    QVERIFY(QDir().mkpath(sites.site() + "$preview/sub"));
    QVERIFY(QDir().mkpath(sites.site() + "$distant"));
    // Every stamp is read before the reset. Each one must differ afterwards: the project's, the
    // screenshot's, a site file's and a page's.
    const QString id = project.idModification();
    const QString shot = project.screenshotStamp().id();
    const QString robots = project.siteFile("robots")->modificationId();
    const QString page = project.page("1.wpml")->pageStamp().syncModification();
    project.resetGeneration();
    QVERIFY(!QFileInfo::exists(sites.site() + "$preview"));
    QVERIFY(!QFileInfo::exists(sites.site() + "$distant"));
    QVERIFY(project.idModification() != id);
    QVERIFY(project.screenshotStamp().id() != shot);
    QVERIFY(project.siteFile("robots")->modificationId() != robots);
    QVERIFY(project.page("1.wpml")->pageStamp().syncModification() != page);
}

void tst_WebProjectSiteOps::markAllPagesModified()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // The open page is the one the flag decides about: with false 3.wpml keeps its bytes on disk,
    // with true it is rewritten like the others.
    QVERIFY(project.openPage("3.wpml"));
    const QString pages = sites.site() + "web_pages/";
    // The bytes are read after openPage, so that the comparison covers markAllPagesModified and
    // nothing before it.
    const QByteArray current = fileContent(pages + "3.wpml");
    const QByteArray home = fileContent(pages + "0.wpml");
    const QByteArray frame = fileContent(pages + "0.wtml");
    QVERIFY(project.markAllPagesModified(false));
    QCOMPARE(fileContent(pages + "3.wpml"), current);
    QVERIFY(fileContent(pages + "0.wpml") != home);
    // The template lies beside the pages but is not rewritten by this call.
    QCOMPARE(fileContent(pages + "0.wtml"), frame);
    QVERIFY(project.markAllPagesModified(true));
    QVERIFY(fileContent(pages + "3.wpml") != current);
}

void tst_WebProjectSiteOps::refreshProtectedPages()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    const QString pages = sites.site() + "web_pages/";
    // The flags are set on the pages in memory and not saved here, so it is refreshProtectedPages
    // that has to carry them into the files.
    project.page("0.wpml")->setProtected(true);
    project.page("1.wpml")->setProtected(true);
    // 1.wpml becomes the open page, which the refresh passes over. Of the two flagged pages just
    // 0.wpml is expected to change on disk, and 3.wpml stays as it was because it has no flag.
    QVERIFY(project.openPage("1.wpml"));
    const QByteArray one = fileContent(pages + "1.wpml");
    const QByteArray three = fileContent(pages + "3.wpml");
    // Without a site password no page is protected.
    QVERIFY(project.refreshProtectedPages());
    QVERIFY(!fileContent(pages + "0.wpml").contains("<protected_page val=\"true\"/>"));
    project.generalSettings().setAccessPassword("secret");
    // Read between the two refreshes, so the change checked at the end can come only from the
    // second one, which runs with a password set.
    const QString home = project.projectContext().homePageReference().syncModification();
    QVERIFY(project.refreshProtectedPages());
    QVERIFY(fileContent(pages + "0.wpml").contains("<protected_page val=\"true\"/>"));
    QCOMPARE(fileContent(pages + "1.wpml"), one);
    QCOMPARE(fileContent(pages + "3.wpml"), three);
    QVERIFY(project.projectContext().homePageReference().syncModification() != home);
}

void tst_WebProjectSiteOps::pageListChecksum()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    const quint16 empty = project.pageListChecksum();
    // A second call without any edit must give the same sum.
    QCOMPARE(project.pageListChecksum(), empty);
    PageSearchIndex index;
    index.setWords(QString(), {"alpha", "beta"});
    // searchIndex() returns a const reference, so the cast is what lets the test replace the words
    // in the loaded page. Nothing is saved: the new sum can come only from the page in memory.
    const_cast<PageSearchIndex &>(project.page("1.wpml")->searchIndex()) = index;
    const quint16 changed = project.pageListChecksum();
    QVERIFY(changed != empty);
    // The sum is Qt's 16-bit qChecksum over the words joined by single spaces. The two words alone
    // account for it, so the other pages of the fixture add nothing.
    QCOMPARE(changed, qChecksum(QByteArray("alpha beta")));
}

// The words of pages whose files did not change are not read again; a page file rewritten by
// another writer than the project is: the sum is the one a project opened afresh finds.
void tst_WebProjectSiteOps::pageListChecksumFollowsPageFiles()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // A second project on the same folder does the writing, so the tested one is not told of the
    // change. With false as second argument, page() hands over an object that the caller must
    // delete, hence the unique_ptr. The lambda reports failure by its result because QVERIFY
    // contains a plain return, which does not compile in a function returning bool.
    const auto write = [&](const QString &title) {
        WebProject writer;
        if (!writer.open(sites.site()))
            return false;
        std::unique_ptr<WebPageData> page(writer.page("1.wpml", false));
        auto *words
            = page ? dynamic_cast<LanguageDependantDataPage *>(page->languageData(QString(), true))
                   : nullptr;
        if (!words)
            return false;
        words->setWebTitle(title);
        return page->save();
    };
    const auto afresh = [&] {
        WebProject fresh;
        return fresh.open(sites.site()) ? fresh.pageListChecksum() : quint16(0);
    };
    // The list starts with the sum of the untouched fixture, so the first write already has a
    // predecessor to differ from. After the loop it holds four sums: fixture, "alpha beta",
    // "gamma", "alpha beta".
    QList<quint16> sums{project.pageListChecksum()};
    for (const char *title : {"alpha beta", "gamma", "alpha beta"}) {
        QVERIFY(write(title));
        sums.append(project.pageListChecksum());
        QCOMPARE(sums.last(), afresh());
        // The last entry is compared with the one before it. A sum kept from the earlier reading
        // would be equal and fail here.
        QVERIFY(sums.last() != sums.at(sums.size() - 2));
    }
    // Entries 1 and 3 come from the same title, so the sum depends on the words and not on how
    // often or when the file was written.
    QCOMPARE(sums.at(1), sums.at(3));
}

// The search index's sum and the sitemap's pages that a refresh of the site files gives, from
// one look at every page file, are those computed each on its own; a template's words count in
// no sum.
void tst_WebProjectSiteOps::siteFilesRefreshedAsComputedAlone()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QVERIFY(project.searchIndexContainer() && project.sitemap());
    // Puts words into a page in memory without saving it, and returns false if the project has no
    // page of that name.
    const auto giveWords = [&](const QString &name, const QStringList &words) {
        PageSearchIndex index;
        index.setWords(QString(), words);
        WebPageData *page = project.page(name);
        if (page)
            const_cast<PageSearchIndex &>(page->searchIndex()) = index;
        return page != nullptr;
    };
    QVERIFY(giveWords("1.wpml", {"alpha", "beta"}));
    QVERIFY(giveWords("0.wtml", {"template", "words"}));
    project.refreshSiteFiles();
    QCOMPARE(project.searchIndexContainer()->indexCrc(), project.pageListChecksum());
    // Comparing with pageListChecksum alone would miss an error shared by both routes. This fixed
    // value has the words of 1.wpml and not those given to the template.
    QCOMPARE(project.searchIndexContainer()->indexCrc(), qChecksum(QByteArray("alpha beta")));
    const QStringList listed = sorted(project.sitemap()->pages());
    const QStringList alone = sorted(project.sitemapPages());
    // Two empty lists would compare equal as well, so the check needs at least one page to say
    // anything.
    QVERIFY(!alone.isEmpty());
    QCOMPARE(listed, alone);
}

// The search index's sum and the sitemap's pages that refreshes give, each taking anew only
// the pages changed since the last one and the pages in memory, are those computed from every
// page file, along a seeded walk of edits: words, links and flags of pages and masters changed
// in memory, saved or not, pages new, deleted, renamed and broken, files written or removed by
// another program, the languages and the password changed.
void tst_WebProjectSiteOps::siteFilesFollowSeededEdits()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QVERIFY(project.searchIndexContainer() && project.sitemap());
    const QString pages = project.projectContext().webPagesPath();
    // The first four names exist in the fixture. The other three are free at the start and come
    // into being through new files or renames.
    const QStringList names{"0.wpml",  "1.wpml",  "3.wpml", "0.wtml",
                            "n1.wpml", "n2.wpml", "n1.wtml"};
    // Links to pages, to a broken name and none.
    const QStringList targets = names + QStringList{"gone.wpml", "", "", ""};
    const QList<QStringList> wordSets{{}, {"alpha"}, {"alpha", "beta"}, {"gamma", "delta"}};
    // Read before the walk begins, so that later steps can put back well-formed content even after
    // every file has been changed or removed.
    QList<QByteArray> originals;
    for (const char *original : {"0.wpml", "1.wpml", "3.wpml", "0.wtml"})
        originals.append(fileContent(pages + original));
    // The constant seed gives the same walk on each run. An extra draw anywhere shifts all the
    // steps after it, so a failing step number is valid only for the code as it stands.
    QRandomGenerator random(20261228);
    // The list must not be empty, since at() needs a valid index.
    const auto pick = [&random](const QStringList &list) {
        return list.at(random.bounded(list.size()));
    };
    // Makes one random change to a page in memory and leaves saving to the caller. Words and links
    // have two of the seven numbers each, the three flags one each, the default branch taking
    // number 4.
    const auto edit = [&](WebPageData *page) {
        switch (random.bounded(7)) {
        case 0:
        case 5: {
            PageSearchIndex index = page->searchIndex();
            // Each language draws its own word set, and the first set is empty, so a language can
            // lose its words as well as gain some.
            for (const QString &language : {QString(), QStringLiteral("fr"), QStringLiteral("de")})
                index.setWords(language, wordSets.at(random.bounded(wordSets.size())));
            const_cast<PageSearchIndex &>(page->searchIndex()) = index;
            break;
        }
        case 1:
        case 6:
            for (XmlMapping *component : page->components()) {
                // Other components of the page have no link to change, and the cast passes over
                // them.
                if (auto *holder = dynamic_cast<TestLinkHolder *>(component))
                    holder->link.setUrl(pick(targets));
            }
            break;
        case 2:
            page->setIgnoredBySitemap(!page->isIgnoredBySitemap());
            break;
        case 3:
            page->setUnderConstruction(!page->isUnderConstruction());
            break;
        default:
            page->setProtected(!page->isProtected());
            break;
        }
    };
    // Another program's writes: through a project of its own, from the files alone.
    const auto writeElsewhere = [&](const QString &name) {
        WebProject writer;
        if (!writer.open(sites.site()))
            return false;
        std::unique_ptr<WebPageData> page(writer.page(name, false));
        // A file that gives no page counts as success, because the walk leaves broken files behind
        // on purpose. Only a failed open or save is an error.
        if (!page)
            return true;
        edit(page.get());
        return page->save();
    };
    for (int step = 0; step < 400; ++step) {
        // The number chooses the change: 0 to 3 edit and save, 4 to 7 edit in memory, 8 releases
        // pages, 9 and 10 write from another project, 11 and 12 put a file in place, 13 deletes,
        // 14 renames, 15 breaks, 16 sets languages, 17 the password. 18 and 19 change nothing, so
        // a refresh without any edit is tested too.
        const int kind = random.bounded(20);
        QStringList present;
        for (const QString &candidate : names) {
            if (QFileInfo::exists(pages + candidate))
                present.append(candidate);
        }
        // Most changes are made to a page there is.
        const QString name
            = present.isEmpty() || kind == 11 || kind == 12 ? pick(names) : pick(present);
        const bool exists = present.contains(name);
        if (kind <= 7 && exists) {
            // In memory, then saved as the program saves a page, or left unsaved.
            if (WebPageData *page = project.page(name, true)) {
                edit(page);
                if (kind <= 3)
                    QVERIFY(project.savePage(name));
            }
        } else if (kind == 8) {
            project.releaseInactivePages();
        } else if (kind <= 10 && exists) {
            // Pages in memory are let go before the file changes from outside, here and in the
            // branches below, so that the new file is what the next refresh has to look at.
            project.releaseInactivePages();
            QVERIFY(writeElsewhere(name));
        } else if (kind == 11 || kind == 12) {
            // A page or master new, or another's file put in place of its own.
            project.releaseInactivePages();
            // The file object ends with this branch, which flushes and closes it before
            // refreshSiteFiles reads the folder.
            QFile file(pages + name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The content is drawn independently of the name, so a page may receive a template's
            // content and the reverse.
            QVERIFY(file.write(originals.at(random.bounded(originals.size()))) > 0);
        } else if (kind == 13 && exists) {
            project.releaseInactivePages();
            QFile::remove(pages + name);
        } else if (kind == 14 && exists) {
            project.releaseInactivePages();
            const QString other = pick(names);
            // A target that exists, which includes the page's own name, leaves the files as they
            // are.
            if (!QFileInfo::exists(pages + other))
                QVERIFY(QFile::rename(pages + name, pages + other));
        } else if (kind == 15 && exists && random.bounded(2) == 0) {
            project.releaseInactivePages();
            QFile broken(pages + name);
            QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
            broken.write("<web_page><components>");
        } else if (kind == 16) {
            MultilanguageSettings languages;
            // The switch and the list are drawn separately, so a list may be set while
            // multilanguage is off, and fr may drop out while pages still have words for it.
            languages.setMultilanguage(random.bounded(2) == 0);
            languages.setLanguages(random.bounded(2) == 0 ? QStringList{"fr", "de"}
                                                          : QStringList{"de"});
            project.setMultilanguageSettings(languages);
        } else if (kind == 17) {
            // Turns the password on and off. The protected flag takes effect only with a password,
            // so this one setting can change the state of many pages without touching their files.
            project.generalSettings().setAccessPassword(
                project.generalSettings().accessPassword().isEmpty() ? "secret" : "");
        }
        // Refreshing after every step makes each result build on the one before, and an error
        // shows at the step that caused it.
        project.refreshSiteFiles();
        const QString where
            = QStringLiteral("step %1, change %2 of %3").arg(step).arg(kind).arg(name);
        // The project is its own reference here: it may hold unsaved edits, which a project opened
        // afresh could not see.
        const QString differs = siteFilesDiffer(project, project);
        QVERIFY2(differs.isEmpty(), qPrintable(where + ": " + differs));
    }
}

// The first save of a session reads every page once, for the pictures' names and for the search
// index and the sitemap: what those files get is what a project that reads each page for them
// alone computes, over seeded rounds of pages with links and flags of their own and one of them
// edited in memory before the save.
void tst_WebProjectSiteOps::firstSaveRefreshesSiteFilesAsReadAfresh()
{
    const QStringList names{"0.wpml", "1.wpml", "3.wpml", "0.wtml"};
    QRandomGenerator random(20261230);
    for (int round = 0; round < 12; ++round) {
        const QString where = QStringLiteral("round %1").arg(round);
        // New folders in each round keep the edits of one round out of the next.
        FixtureSites sites;
        {
            // The inner block destroys the writer before the tested project opens the site, so
            // that project starts from the files alone.
            WebProject writer;
            QVERIFY2(writer.open(sites.site()), qPrintable(where));
            for (const QString &name : names) {
                std::unique_ptr<WebPageData> page(writer.page(name, false));
                QVERIFY2(page, qPrintable(where));
                for (XmlMapping *component : page->components()) {
                    // Links go to existing names only, unlike in the walk above, and a page may
                    // link to itself.
                    if (auto *holder = dynamic_cast<TestLinkHolder *>(component))
                        holder->link.setUrl(names.at(random.bounded(names.size())));
                }
                // About one page in three is left out of the sitemap, and about one in four is
                // under construction.
                page->setIgnoredBySitemap(random.bounded(3) == 0);
                page->setUnderConstruction(random.bounded(4) == 0);
                QVERIFY2(page->save(), qPrintable(where));
            }
        }
        // Opened as the program opens a site, so that its first save names the pictures anew.
        WebProject project;
        QVERIFY2(project.open(sites.site()), qPrintable(where));
        ProjectLoaderThread(&project, false, QString()).load();
        QVERIFY(project.searchIndexContainer() && project.sitemap());
        const QString editedName = names.at(random.bounded(names.size()));
        WebPageData *edited = project.page(editedName, true);
        QVERIFY2(edited, qPrintable(where));
        // Either branch flips a flag, so the page differs from its file whatever the round drew
        // before.
        if (random.bounded(2) == 0)
            edited->setUnderConstruction(!edited->isUnderConstruction());
        else
            edited->setIgnoredBySitemap(!edited->isIgnoredBySitemap());
        // refreshSiteFiles is not called in this test: saving the page has to bring the index and
        // sitemap up to date by itself.
        QVERIFY2(project.savePage(editedName), qPrintable(where));

        // The edited page has been saved, so a project that knows just the files must arrive at
        // the same result.
        WebProject fresh;
        QVERIFY2(fresh.open(sites.site()), qPrintable(where));
        const QString differs = siteFilesDiffer(project, fresh);
        QVERIFY2(differs.isEmpty(), qPrintable(where + ": " + differs));
    }
}

void tst_WebProjectSiteOps::importForeignImages()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    TestImageHolder holder;
    holder.image.setRef("logo.png");
    holder.image.setSyncModification("old");
    TestImageHolder leaf;
    leaf.image.setRef("leaf.png");
    QVERIFY(project.importForeignImages(&holder, sites.donor()));
    QVERIFY(project.importForeignImages(&leaf, sites.donor()));
    const QString images = sites.site() + "resources/images/";
    // The site has a different logo.png of its own, so the copy takes the next free name,
    // logo0.png, and the reference follows it. The checks below make sure that the site's picture
    // was not overwritten.
    QCOMPARE(holder.image.key(), QStringLiteral("logo0.png"));
    QVERIFY(holder.image.syncModification() != QStringLiteral("old"));
    QVERIFY(FileSystemUtil::equalFiles(images + "logo0.png", sites.donor() + "images/logo.png"));
    QVERIFY(!FileSystemUtil::equalFiles(images + "logo.png", sites.donor() + "images/logo.png"));
    // No picture of this name was in the way, so the name is kept.
    QCOMPARE(leaf.image.key(), QStringLiteral("leaf.png"));
    QVERIFY(QFile::exists(images + "leaf.png"));

    // A holder without images copies nothing.
    TestLinkHolder none;
    QVERIFY(project.importForeignImages(&none, sites.donor()));

    // A failed copy is reported, and its reference never names the site's own logo.png: it
    // names the copy that is missing.
    QVERIFY(QDir().mkpath(images + "logo1.png"));
    TestImageHolder again;
    again.image.setRef("logo.png");
    QSignalSpy errors(&project, &WebProject::sig_error_occured);
    QVERIFY(!project.importForeignImages(&again, sites.donor()));
    QCOMPARE(again.image.key(), QStringLiteral("logo1.png"));
    QVERIFY(!QFileInfo(images + "logo1.png").isFile());
    // One failed picture gives one signal, and the message names the picture asked for, not the
    // name chosen for the copy.
    QCOMPARE(errors.count(), 1);
    QVERIFY2(project.lastError().contains(QLatin1String("logo.png")),
             qPrintable(project.lastError()));
}

void tst_WebProjectSiteOps::importRejectsOutsideNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("parent") << "../../x.png";
    QTest::newRow("absolute") << "/x.png";
    QTest::newRow("sub folder") << "sub/x.png";
    QTest::newRow("link out") << "out.png";
    QTest::newRow("no suffix") << "noext";
}

void tst_WebProjectSiteOps::importRejectsOutsideNames()
{
    QFETCH(QString, key);
    FixtureSites sites;
    const QString source = sites.donor() + "images/";
    // The files are created so that a key is turned down for its form or for where it leads, not
    // because nothing is there. out.png lies in the images folder but links to a file outside it.
    QVERIFY(QFile::copy(source + "logo.png", sites.root() + "x.png"));
    QVERIFY(QFile::copy(source + "logo.png", sites.donor() + "x.png"));
    QVERIFY(QDir().mkpath(source + "sub"));
    QVERIFY(QFile::copy(source + "logo.png", source + "sub/x.png"));
    QVERIFY(QFile::copy(source + "logo.png", source + "noext"));
    QVERIFY(QFile::link(sites.root() + "x.png", source + "out.png"));
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Taken after open(), so that it shows what the import alone adds.
    const QStringList before = QDir(sites.site() + "resources/images").entryList(QDir::Files);
    TestImageHolder holder;
    holder.image.setRef(key);
    // A name that is turned down is not an error: the call returns true, the reference keeps its
    // key and no file is copied.
    QVERIFY(project.importForeignImages(&holder, sites.donor()));
    QCOMPARE(holder.image.key(), key);
    QCOMPARE(QDir(sites.site() + "resources/images").entryList(QDir::Files), before);
}

void tst_WebProjectSiteOps::pastedImagesOfTheOpenSite()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // The current project is shared by the whole process, and the allowed folders follow from it.
    WebProject::setCurrentProject(&project);
    const QString logo = sites.site() + "resources/images/logo.png";
    QVERIFY(PastedHtmlCleaner::isAllowedImage(logo, PastedHtmlCleaner::allowedFolders()));
    // The file name is the same as above, so it is the folder that makes the difference.
    QVERIFY(!PastedHtmlCleaner::isAllowedImage(sites.donor() + "images/logo.png",
                                               PastedHtmlCleaner::allowedFolders()));
    // Reset before project goes out of scope, since the shared pointer would otherwise outlive it.
    WebProject::setCurrentProject(nullptr);
    QVERIFY(PastedHtmlCleaner::allowedFolders().isEmpty());
}

void tst_WebProjectSiteOps::clearSiteFolder()
{
    FixtureSites sites;
    const QString site = sites.site();
    // The folders come first because the files created next lie in two of them. keep/ is there to
    // show that a sub-folder of the images survives.
    for (const QString &folder : QStringList{"resources/vq_files/", "$distant/", "$preview/",
                                             "$cache/", "resources/images/keep/"})
        QVERIFY(QDir().mkpath(site + folder));
    for (const QString &file : QStringList{"resources/vq_files/a.js", "$cache/c.json",
                                           "market_settings.xml", "other.xml"}) {
        QFile created(site + file);
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
    // Called on the class with a path, so no project has to be open.
    WebProject::clearSiteFolder(site);
    for (const QString &gone :
         QStringList{"resources/vq_files", "resources/tolvex_files", "web_pages/snaps", "$distant",
                     "$preview", "$cache", "market_settings.xml", "web_pages/0.wpml",
                     "resources/images/logo.png"})
        QVERIFY2(!QFileInfo::exists(site + gone), qPrintable(gone));
    // web_pages/ still held snaps/ when its turn came; sub-folders of the images stay.
    QVERIFY(QFileInfo(site + "web_pages").isDir());
    QVERIFY(QFileInfo(site + "resources/images/keep").isDir());
    // Files in the site's root are removed by name: market_settings.xml goes, while an unrelated
    // file and the project file stay.
    QVERIFY(QFile::exists(site + "other.xml"));
    QVERIFY(QFile::exists(site + "web_project.xml"));

    // A folder without these sub-folders loses only the shop settings.
    const QString bare = sites.root() + "bare/";
    QVERIFY(QDir().mkpath(bare));
    QFile settings(bare + "market_settings.xml");
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // Closed by hand because the object lives until the end of the function, and some platforms
    // refuse to remove an open file.
    settings.close();
    WebProject::clearSiteFolder(bare);
    QVERIFY(!QFile::exists(bare + "market_settings.xml"));
    QVERIFY(QFileInfo(bare).isDir());
}

// The .moc file included after this line holds the meta-object code that Q_OBJECT needs when a
// class is defined in a source file instead of a header.
VELLORIA_TEST_MAIN(tst_WebProjectSiteOps)
#include "tst_WebProjectSiteOps.moc"
