/*
 * Checks WebProject at the level of a whole site: opening, saving, closing and upgrading it, with
 * its security tokens, companion files, screenshot, size information and signal connections. Tests
 * that work on a site make their own FixtureSites, so changes to its files do not reach the next
 * test. Many save first and then look at the raw files or load them into a second project, because
 * the state in memory would not show what was stored. SignalListener takes the place of the two
 * receivers that connectSignals expects and records what reaches them.
 */
#include "SiteTestClasses.h"
#include "TestMain.h"

#include "core/xml/XmlMappingContext.h"
#include "project/ProjectContext.h"
#include "project/WebPageData.h"
#include "project/WebProjectInfos.h"

#include <QDir>
#include <QImageReader>
#include <QSignalSpy>

class tst_WebProjectSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openPaths_data();
    void openPaths();
    void openFailsWithoutProjectFile();
    void closeWithoutSite();
    void closeWithoutSavingWritesOnlyTrees();
    void projectFileOrder();
    void siteFileRecordsReadBack();
    void securityTokens_data();
    void securityTokens();
    void tokensStoredEncrypted();
    void homePageRepair();
    void upgradeOlderSite();
    void upgradeKeepsOtherSiteVersionsOut();
    void upgradeSiteFileVersions();
    void failedSaveKeepsSiteOpen();
    void companionFilesLinkedOutside();
    void screenshot();
    void siteInformation();
    void connectSignals();
    void releaseResources();
};

// Slots named as the main window's and the editor view's.
class SignalListener : public QObject
{
    Q_OBJECT

public:
    // Entries are kept in order of arrival, so a comparison checks the sequence of calls as well
    // as their number.
    QStringList calls;

public slots:
    void onPageSaved(const QString &id) { calls << "saved " + id; }
    void displayWarning(const QString &, const QString &mess) { calls << "warning " + mess; }
    void onWebProject_closed() { calls << "closed"; }
    void onWebProject_reading_page(WebPageData *page) { calls << "reading " + page->fileName(); }
    void onWebProject_error_reading_page(const QString &id) { calls << "error reading " + id; }
    void onWebProject_error_occured(const QString &) { calls << "error"; }
    void onWebProject_saving_page(WebPageData *page, bool)
    {
        calls << "saving " + page->fileName();
    }
    // This slot and the two below answer through their reference arguments: creating and deleting
    // are refused, closing is accepted.
    void onWebProject_create_new_page(WebPageData *, bool, bool &accept) { accept = false; }
    void onConfirmationClosingCurrentPage(bool &accept, bool &) { accept = true; }
    void onConfirmationDeleteCurrentPage(const QString &, bool &accept) { accept = false; }
};

void tst_WebProjectSite::initTestCase()
{
    registerSiteTestClasses();
}

void tst_WebProjectSite::openPaths_data()
{
    QTest::addColumn<QString>("suffix");
    // The suffix is appended to the site folder without its final separator, so the rows give the
    // three forms of path that open() takes.
    QTest::newRow("folder") << "";
    QTest::newRow("folder with separator") << "/";
    QTest::newRow("project file") << "/web_project.xml";
}

void tst_WebProjectSite::openPaths()
{
    QFETCH(QString, suffix);
    FixtureSites sites;
    WebProject project;
    WebProject::setCurrentProject(&project);
    // A current project is not yet an opened one: openedProject() stays null until a site is open,
    // and is null again after closing, while currentProject() keeps the pointer.
    QVERIFY(!WebProject::openedProject());
    QString folder = sites.site();
    // site() ends with a separator; it is removed here so that the suffix alone decides the form
    // of the path.
    folder.chop(1);
    QVERIFY(project.open(folder + suffix));
    // Whatever form was given, the project path is the folder with its final separator.
    QCOMPARE(project.projectContext().projectPath(), sites.site());
    QCOMPARE(project.projectName(), QStringLiteral("site_1"));
    QCOMPARE(project.projectFileName(), QStringLiteral("web_project.xml"));
    QCOMPARE(WebProject::openedProject(), &project);
    QCOMPARE(project.projectContext().homePage(), QStringLiteral("0.wpml"));
    QCOMPARE(project.idModification(), QStringLiteral("site1"));
    QCOMPARE(project.generalSettings().prefixePageFilename(), QStringLiteral("p_"));
    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    QVERIFY(!WebProject::openedProject());
    QCOMPARE(WebProject::currentProject(), &project);
}

void tst_WebProjectSite::openFailsWithoutProjectFile()
{
    FixtureSites sites;
    const QString folder = sites.root() + "u/web_sites/empty/";
    QVERIFY(QDir().mkpath(folder));
    WebProject project;
    // This value is left over from before the site is opened; the new site must start from the
    // default prefix tlvx_ instead.
    project.generalSettings().setPrefixePageFilename("left_");
    QVERIFY(!project.open(folder));
    QVERIFY(!project.isOpened());

    // With true a folder without a project file becomes a new site, named after the folder and
    // given a modification id at once.
    QVERIFY(project.open(folder, true));
    QVERIFY(project.isOpened());
    QCOMPARE(project.projectName(), QStringLiteral("empty"));
    QVERIFY(!project.idModification().isEmpty());
    QCOMPARE(project.generalSettings().prefixePageFilename(), QStringLiteral("tlvx_"));
    QVERIFY(project.save());
    QVERIFY(QFile::exists(folder + "web_project.xml"));
}

void tst_WebProjectSite::closeWithoutSite()
{
    WebProject project;
    QSignalSpy closed(&project, &WebProject::sig_project_closed);
    // Closing counts as successful when no site is open, even in the saving mode, but it announces
    // nothing.
    QVERIFY(project.close(WebProject::CloseSaving));
    QCOMPARE(closed.count(), 0);
}

void tst_WebProjectSite::closeWithoutSavingWritesOnlyTrees()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // The folder trees must be loaded here, since the test expects closing to write them.
    project.loadVirtualDirs(false);
    // The token install and the open page are there so that closing has something to clear; on an
    // untouched project the checks below would show less.
    project.setPrestaShopCurrentInstall("shop");
    QVERIFY(project.openPage("1.wpml"));
    const QByteArray before = fileContent(sites.site() + "web_project.xml");
    const QByteArray page = fileContent(sites.site() + "web_pages/1.wpml");
    QSignalSpy closed(&project, &WebProject::sig_project_closed);

    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!project.isOpened());
    QVERIFY(project.pageCache().isEmpty());
    QVERIFY(project.currentPageName().isEmpty());
    QVERIFY(project.prestaShopCurrentInstall().isNull());
    QVERIFY(project.prestaShopSecurityTokens().isEmpty());
    QVERIFY(project.imageReferential().isEmpty());
    QCOMPARE(fileContent(sites.site() + "web_project.xml"), before);
    QCOMPARE(fileContent(sites.site() + "web_pages/1.wpml"), page);
    // The missing information file is one more sign that no full save took place, as save() would
    // write it.
    QVERIFY(!QFile::exists(sites.root() + "u/lastModified.info"));
    // The trees of pages and images are written even in this mode, while the project file and the
    // page keep their exact bytes.
    QVERIFY(QFile::exists(sites.site() + "web_pages/$virtual_dir_vdir_pages.xml"));
    QVERIFY(QFile::exists(sites.site() + "resources/images/$virtual_dir_vdir_my_images.xml"));
}

void tst_WebProjectSite::projectFileOrder()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Site files get an element in the project file only when they are registered, so this has to
    // come before save().
    registerSiteFiles(project);
    QVERIFY(project.save());
    const QString path = sites.site() + "web_project.xml";
    // The list fixes the order of the root's children, not just their presence: settings first,
    // then site files, then versions, tokens and styles.
    QStringList expected = {"multilanguage", "general_settings", "project_context",
                            "static_files",  "search_index",     "sitemap_index"};
    for (const QString &name : siteFileNames()) {
        // This file is left out of the row of site files because it is recorded in
        // site_global_settings_container, which comes after the others.
        if (name != "vq_site_global_settings.js")
            expected << name;
    }
    expected << "site_global_settings_container"
             << "synchro_screenshot_ascreen"
             << "id_modification"
             << "version_global_webpage"
             << "version_application_used"
             << "version_web_engine"
             << "prestashop_current_install"
             << "prestashop_security_tokens"
             << "cart_style_properties"
             << "account_style_properties"
             << "currency_style_properties"
             << "product_style_properties";
    QCOMPARE(rootChildren(path), expected);
    const QByteArray content = fileContent(path);
    // Saving writes the current versions, 4.28 for pages and 40002 for the web engine, and leaves
    // the site's own ids as they were.
    QVERIFY(content.contains("<version_global_webpage val=\"4.28\"/>"));
    QVERIFY(content.contains("<version_web_engine val=\"40002\"/>"));
    QVERIFY(content.contains("<id_modification val=\"site1\"/>"));
    QVERIFY(content.contains("<synchro_modification val=\"shot1\"/>"));

    // Without a registry entry a site file has no element.
    WebProject bare;
    // The file just saved still holds the site file elements; a project without registered site
    // files drops them at its next save.
    QVERIFY(bare.open(sites.site()));
    QVERIFY(bare.save());
    QVERIFY(!rootChildren(path).contains("robots.txt"));
    QVERIFY(!rootChildren(path).contains("site_global_settings_container"));
}

void tst_WebProjectSite::siteFileRecordsReadBack()
{
    FixtureSites sites;
    WebProject writer;
    QVERIFY(writer.open(sites.site()));
    // Registered with version 3, a number the reader below is not given, so that finding 3 there
    // shows it was read from the file.
    registerSiteFiles(writer, 3);
    // Saving brings every site file to its current version before it is written.
    QVERIFY(writer.save());

    WebProject reader;
    // The reader registers its site files before loading, so that the stored records find an entry
    // to go into.
    registerSiteFiles(reader);
    QVERIFY(reader.loadFromFile(sites.site() + "web_project.xml"));
    QCOMPARE(reader.siteFile("robots.txt")->version(), 3);
    // The global settings travel through their own container element, so they are checked apart
    // from the plain site files.
    QCOMPARE(reader.siteGlobalSettings()->version(), 3);
    QCOMPARE(reader.siteFile("_.htaccess")->version(), 3);
}

void tst_WebProjectSite::securityTokens_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    // Entries are divided by semicolons, and one without an equals sign becomes a key with an
    // empty value: a=b;c gives a with b, and c with nothing. Keys must be listed in sorted order,
    // as QMap returns them.
    QTest::newRow("pairs") << "a=b;c" << QStringList{"a", "c"} << QStringList{"b", ""};
    // Only the first equals sign divides key and value: k=a=b== gives the key k and the value
    // a=b==.
    QTest::newRow("value with equals") << "k=a=b==" << QStringList{"k"} << QStringList{"a=b=="};
    QTest::newRow("empty") << "" << QStringList() << QStringList();
}

void tst_WebProjectSite::securityTokens()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    // The element has no encrypted attribute, so this also covers tokens stored as plain text.
    const QString xml = QStringLiteral("<web_project><prestashop_security_tokens val=\"%1\"/>"
                                       "</web_project>")
                            .arg(stored);
    WebProject project;
    // Reading must replace the tokens, not add to them. In the row with the empty string this
    // token has to vanish and leave an empty map.
    project.setPrestaShopSecurityToken("old", "gone");
    QVERIFY(project.fromXmlString(xml, "web_project"));
    const QMap<QString, QString> tokens = project.prestaShopSecurityTokens();
    QCOMPARE(tokens.keys(), keys);
    QCOMPARE(tokens.values(), values);
}

void tst_WebProjectSite::tokensStoredEncrypted()
{
    FixtureSites sites;
    {
        WebProject project;
        QVERIFY(project.open(sites.site()));
        QCOMPARE(project.prestaShopSecurityToken("a"), QStringLiteral("b"));
        project.setPrestaShopSecurityToken("shop", "a=b==");
        // Setting a null string removes the token a. That differs from the stored token c, which
        // has an empty value and is still expected at the end.
        project.setPrestaShopSecurityToken("a", QString());
        QVERIFY(project.close(WebProject::CloseSaving));
    }
    const QByteArray content = fileContent(sites.site() + "web_project.xml");
    QVERIFY(content.contains("<prestashop_security_tokens encrypted=\"true\""));
    // The value set above must not be readable in the file, whatever the attribute says.
    QVERIFY(!content.contains("a=b=="));
    // A second project starts without tokens, so the map it ends up with can only come from the
    // encrypted text.
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QMap<QString, QString> expected{{"shop", "a=b=="}, {"c", ""}};
    QCOMPARE(project.prestaShopSecurityTokens(), expected);
}

void tst_WebProjectSite::homePageRepair()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // The home page is deleted behind the project's back. save() notices this and names the first
    // page left, 1.wpml.
    QVERIFY(QFile::remove(sites.site() + "web_pages/0.wpml"));
    QVERIFY(project.save());
    QCOMPARE(project.projectContext().homePage(), QStringLiteral("1.wpml"));

    // Without any page the stored name stays.
    for (const QString &name : QStringList{"1.wpml", "3.wpml"}) {
        // Both the cached page and its file go, so that no page is left to choose as home.
        project.removeCachedPage(name);
        QVERIFY(QFile::remove(sites.site() + "web_pages/" + name));
    }
    QVERIFY(project.save());
    QCOMPARE(project.projectContext().homePage(), QStringLiteral("1.wpml"));
}

void tst_WebProjectSite::upgradeOlderSite()
{
    FixtureSites sites;
    const QString old = sites.oldSite();
    WebProject project;
    QVERIFY(project.open(old));
    // The starting point of the older site: engine 40001, page format 4.27 and no application
    // version stored.
    QCOMPARE(project.versionWebEngine(), 40001);
    QCOMPARE(project.versionGlobalWebpage(), 4.27);
    QVERIFY(project.versionApplicationUsed().isEmpty());
    // These copies are compared after the upgrade: the page must have changed, while the preview
    // and the publication state must be untouched.
    const QByteArray page = fileContent(old + "web_pages/1.wpml");
    const QString id = project.idModification();
    const QByteArray preview = fileContent(old + "$preview/index.html");
    const QByteArray state = fileContent(old + "$synchro/quorvel_synchronization.xml");
    QSignalSpy warnings(&project, &WebProject::sig_sendWarning);

    // The return value says whether there was something to upgrade; a second call on the same
    // project therefore gives false.
    QVERIFY(project.upgradeProject());
    QCOMPARE(project.versionWebEngine(), 40002);
    QCOMPARE(project.versionGlobalWebpage(), 4.28);
    QCOMPARE(project.versionApplicationUsed(), WebProject::applicationVersionText());
    QVERIFY(!project.versionApplicationUsed().isEmpty());
    // Generated again whole, and what was published stays known; the user hears why the next
    // publication sends everything.
    QVERIFY(project.idModification() != id);
    QCOMPARE(fileContent(old + "$preview/index.html"), preview);
    QCOMPARE(fileContent(old + "$synchro/quorvel_synchronization.xml"), state);
    QCOMPARE(warnings.count(), 1);
    QVERIFY(warnings.at(0).at(1).toString().contains("next publication sends every file"));
    // A page format change means that the pages themselves are written again, not only the version
    // number.
    QVERIFY(fileContent(old + "web_pages/1.wpml") != page);
    QVERIFY(!project.upgradeProject());

    // Once upgraded, the working folders are left alone.
    QVERIFY(project.save());
    // mkpath also succeeds when the folder is already there, so this just makes sure that a
    // $synchro folder exists for the last check.
    QVERIFY(QDir().mkpath(old + "$synchro"));
    QVERIFY(project.close(WebProject::CloseSaving));
    QVERIFY(project.open(old));
    QVERIFY(!project.upgradeProject());
    QVERIFY(project.save());
    QVERIFY(QFileInfo(old + "$synchro").isDir());
}

void tst_WebProjectSite::upgradeKeepsOtherSiteVersionsOut()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // The first site is up to date, so nothing is upgraded; it is opened to fill the project with
    // its versions before the switch.
    QVERIFY(!project.upgradeProject());
    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    // The older site lacks version_application_used: it must not inherit the first site's.
    // Never published, it is upgraded without a word.
    QVERIFY(QDir(sites.oldSite() + "$synchro").removeRecursively());
    QVERIFY(project.open(sites.oldSite()));
    QVERIFY(project.versionApplicationUsed().isEmpty());
    QSignalSpy warnings(&project, &WebProject::sig_sendWarning);
    QVERIFY(project.upgradeProject());
    QCOMPARE(warnings.count(), 0);
}

void tst_WebProjectSite::upgradeSiteFileVersions()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    registerSiteFiles(project);
    QVERIFY(!project.upgradeProject());
    // Registers robots.txt again with version 2. The entry now asks for more than the site has,
    // and that alone is enough to make upgradeProject return true.
    project.registerSiteFile(new TestSiteFile("robots.txt", 2));
    // The file is found by its name without the extension as well. Its modification id is kept
    // because the upgrade must give it a new one.
    const QString stamp = project.siteFile("robots")->modificationId();
    QVERIFY(project.upgradeProject());
    QCOMPARE(project.siteFile("robots")->version(), 2);
    QVERIFY(project.siteFile("robots")->modificationId() != stamp);
    QVERIFY(!project.upgradeProject());
}

void tst_WebProjectSite::failedSaveKeepsSiteOpen()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    const QString path = sites.site() + "web_project.xml";
    QVERIFY(QFile::remove(path));
    // A folder under the name of the project file makes writing fail whatever the user's rights,
    // which a read-only file would not do for an administrator.
    QVERIFY(QDir().mkdir(path));
    QSignalSpy warnings(&project, &WebProject::sig_sendWarning);
    QSignalSpy errors(&project, &WebProject::sig_error_occured);
    QSignalSpy closed(&project, &WebProject::sig_project_closed);

    bool ok = true;
    // A failed save stops the closing: the site stays open, no closing signal is sent, and the
    // user gets one warning naming the file along with one error.
    QVERIFY(!project.close(WebProject::CloseSaving, &ok));
    QVERIFY(!ok);
    QVERIFY(project.isOpened());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(warnings.count(), 1);
    QVERIFY(warnings.first().at(1).toString().contains("web_project.xml"));
    QCOMPARE(errors.count(), 1);
    QVERIFY(!project.lastError().isEmpty());
    // The site information is written all the same.
    QVERIFY(QFile::exists(sites.root() + "u/lastModified.info"));

    // Closing without saving remains the way out, since it does not need the project file to be
    // written.
    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    QVERIFY(!project.isOpened());
}

void tst_WebProjectSite::companionFilesLinkedOutside()
{
    // A site from elsewhere may hold links, under the names of its own files, to files of the
    // user's: saving the site writes through none of them.
    FixtureSites sites;
    const QString victims = sites.root() + "victims/";
    QVERIFY(QDir().mkpath(victims));
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Without loaded trees there would be nothing to write to the two virtual_dir files, and their
    // links would not be put to the test.
    project.loadVirtualDirs(false);
    const QStringList companions
        = {project.projectContext().projectPath() + "web_project.xml",
           project.projectContext().imagesPath() + "$virtual_dir_vdir_my_images.xml",
           project.projectContext().webPagesPath() + "$virtual_dir_vdir_pages.xml",
           project.projectContext().filesPath() + "$files_info.xml"};
    for (int i = 0; i < companions.size(); ++i) {
        const QString victim = victims + QString::number(i);
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
        file.close();
        // A link cannot be created over an existing name, so the site's own file goes first; the
        // folder is made too, in case the site has none yet.
        QFile::remove(companions.at(i));
        QVERIFY(QDir().mkpath(QFileInfo(companions.at(i)).absolutePath()));
        QVERIFY(QFile::link(victim, companions.at(i)));
    }

    QSignalSpy errors(&project, &WebProject::sig_error_occured);
    // The four refused files lead to one failed result and one error signal, whose text must name
    // them all.
    QVERIFY(!project.save());
    QCOMPARE(errors.count(), 1);
    for (const char *error : {"web_project.xml", "vdir_my_images", "vdir_pages", "files_info"})
        QVERIFY2(project.lastError().contains(error), qPrintable(project.lastError()));
    for (int i = 0; i < companions.size(); ++i) {
        QCOMPARE(fileContent(victims + QString::number(i)), QByteArray("precious"));
        // The links themselves must survive, so replacing a link by an ordinary file would fail
        // here too, even though the victim stayed intact.
        QVERIFY(QFileInfo(companions.at(i)).isSymLink());
    }
}

void tst_WebProjectSite::screenshot()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Enabling is enough for the first picture, since automatic screenshots are already on by
    // default; the second half switches off just that setting.
    project.generalSettings().setScreenshotEnabled(true);
    QVERIFY(project.save());
    const QString path = sites.site() + "screenshot/ascreen.jpg";
    // The picture is read back from disk, so format and size are those of the stored file.
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(120, 60));

    // Without automatic screenshots nothing is made.
    QVERIFY(QFile::remove(path));
    project.generalSettings().setScreenshotAuto(false);
    QVERIFY(project.save());
    QVERIFY(!QFile::exists(path));
}

void tst_WebProjectSite::siteInformation()
{
    FixtureSites sites;
    const QString folder = sites.root() + "u";
    // For a folder without an information file the date is invalid and the size is -1, which keeps
    // unknown apart from an empty folder's 0.
    const WebProjectInfos never(folder);
    QVERIFY(!never.lastModified().isValid());
    QCOMPARE(never.size(), qint64(-1));

    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Opening a site does not set the date; the first save does.
    QVERIFY(!project.projectInfos().lastModified().isValid());
    QVERIFY(project.save());
    const QString info = folder + "/lastModified.info";
    // Taken between the two saves, because the size recorded by the second one still counts the
    // file as the first one left it.
    const qint64 previous = QFileInfo(info).size();
    QVERIFY(project.save());
    const WebProjectInfos read(folder);
    QVERIFY(read.lastModified().isValid());
    // Measured before the file itself was rewritten.
    QCOMPARE(read.size(), FileSystemUtil::folderSize(folder) - QFileInfo(info).size() + previous);
    // The size is stored in base 16: 998 would appear as 3e6.
    QVERIFY(fileContent(info).contains(
        QStringLiteral("<size val=\"%1\"/>").arg(read.size(), 0, 16).toUtf8()));
    QVERIFY(project.close(WebProject::CloseWithoutSaving));

    // A site kept outside a profile: two levels above it lies no profile to measure or write in.
    const QString loose = sites.root() + "loose/site/";
    // From loose/site two levels up is the fixture's root. The date is still kept in memory, but
    // no information file may appear there.
    QVERIFY(FileSystemUtil::copyFolder(sites.site(), loose));
    WebProject elsewhere;
    QVERIFY(elsewhere.open(loose));
    QVERIFY(elsewhere.save());
    QVERIFY(elsewhere.projectInfos().lastModified().isValid());
    QVERIFY(!QFile::exists(sites.root() + "lastModified.info"));
}

void tst_WebProjectSite::connectSignals()
{
    FixtureSites sites;
    WebProject project;
    SignalListener mainWindow;
    SignalListener view;
    // Connected before the site is opened, so that the listeners hear of the first page too.
    project.connectSignals(&mainWindow, &view);
    QVERIFY(project.open(sites.site()));
    QVERIFY(project.openPage("1.wpml"));
    QVERIFY(project.savePage());
    // The two receivers get different signals: the main window hears that the page was saved, the
    // view that it is being read and is about to be saved.
    QCOMPARE(mainWindow.calls, QStringList({"saved 1.wpml"}));
    QCOMPARE(view.calls, QStringList({"reading 1.wpml", "saving 1.wpml"}));
    // The view cancels: nothing is created or deleted.
    QVERIFY(project.newPage(false, false).isEmpty());
    // The view's refusal reaches erasePage as well, which gives back the name of the page it kept.
    QCOMPARE(project.erasePage(project.page("3.wpml")), QStringLiteral("3.wpml"));
    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    QCOMPARE(view.calls.last(), QStringLiteral("closed"));
}

void tst_WebProjectSite::releaseResources()
{
    FixtureSites sites;
    WebProject project;
    WebProject::setCurrentProject(&project);
    QVERIFY(project.open(sites.site()));
    project.loadVirtualDirs(false);
    // The spy is a receiver like any other, connected before the release, so its count of 0 shows
    // that the connections were cut.
    QSignalSpy loaded(&project, &WebProject::sig_project_loaded);
    // Releasing also takes the project away as current project and lets go of the files
    // information, the image tree and the cached pages, though the object itself lives on.
    project.releaseResources();
    QVERIFY(!WebProject::currentProject());
    QVERIFY(!project.filesInfo());
    QVERIFY(!project.imagesVirtualDir());
    QVERIFY(project.pageCache().isEmpty());
    // Nobody listens any more.
    project.emitProjectLoaded();
    QCOMPARE(loaded.count(), 0);
}

// The moc file below serves two classes here, the test and SignalListener, whose slots also need
// their generated code.
VELLORIA_TEST_MAIN(tst_WebProjectSite)
#include "tst_WebProjectSite.moc"
