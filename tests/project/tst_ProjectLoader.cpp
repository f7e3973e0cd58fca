/*
 * Runs the project loader on fixture sites, either as a bare ProjectLoaderThread or behind
 * ProjectLoaderDialog, and checks the messages and steps it reports, what it changes in the
 * project and what it writes to disk. Each test has its own FixtureSites and WebProject, and opens
 * the project before loading it. runThread collects the signals for the tests without a dialog;
 * the dialog tests look at the widgets and the result instead. The last test goes on from loading
 * to editing, saving, closing and opening again.
 */
#include "SiteTestClasses.h"
#include "TestMain.h"

#include "project/ProjectContext.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectLoaderDialog.h"
#include "project/ProjectLoaderThread.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

class tst_ProjectLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void progress();
    void progressWithRefresh();
    void emptySite();
    void siteNeedingNoUpgradeIsNotSaved();
    void olderSiteIsUpgraded();
    void dialog();
    void escapeWhileLoading();
    void openEditSaveReopen();

private:
    // What one run of the loader reported, in the order it was emitted.
    struct Run
    {
        QStringList messages;
        QList<QPair<int, int>> progress;
    };
    static Run runThread(WebProject &project, bool refresh);
};

void tst_ProjectLoader::initTestCase()
{
    registerSiteTestClasses();
}

// Loads the project and returns only when the thread has ended. "de" is the language handed to the
// loader, which progressWithRefresh finds again in the settings.
tst_ProjectLoader::Run tst_ProjectLoader::runThread(WebProject &project, bool refresh)
{
    Run run;
    ProjectLoaderThread thread(&project, refresh, "de");
    // The connection has to be direct: the caller sits in wait() and handles no events, so a
    // queued call would not arrive before the return. The slots thus run on the emitting thread,
    // and the lists are read after it has ended.
    connect(
        &thread, &ProjectLoaderThread::messageProgress, &thread,
        [&](const QString &text) { run.messages << text; }, Qt::DirectConnection);
    connect(
        &thread, &ProjectLoaderThread::loadingProgress, &thread,
        [&](int n, int total) { run.progress << qMakePair(n, total); }, Qt::DirectConnection);
    thread.start();
    thread.wait();
    return run;
}

void tst_ProjectLoader::progress()
{
    FixtureSites sites;
    // Two pages and a template.
    QVERIFY(QFile::remove(sites.site() + "web_pages/3.wpml"));
    WebProject project;
    QVERIFY(project.open(sites.site()));
    const Run run = runThread(project, false);
    QCOMPARE(run.messages, QStringList({"Update references of project"}));
    // One report is expected: three files are done, and the total is one more than the files.
    const QList<QPair<int, int>> expected{{3, 4}};
    QCOMPARE(run.progress, expected);
    // Opening keeps no page in memory but the masters its pages read through (a page is read
    // into memory when it is first asked for). The trees still list every page and template.
    for (const QString &name : project.pageCache().keys())
        QVERIFY2(WebPageData::isTemplateName(name), qPrintable(name));
    // The loop below dereferences either tree, so both must be there first.
    QVERIFY(project.pagesVirtualDir() && project.templatesVirtualDir());
    for (const QString &name : project.pageFileNames(WebProject::AllPageKinds)) {
        const VirtualDirectory *tree = WebPageData::isTemplateName(name)
                                           ? project.templatesVirtualDir()
                                           : project.pagesVirtualDir();
        QVERIFY2(tree->findNode(name), qPrintable(name));
    }
}

void tst_ProjectLoader::progressWithRefresh()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Made by hand so that the refresh has a folder to remove.
    QVERIFY(QDir().mkpath(sites.site() + "$synchro"));
    const QString id = project.idModification();

    // The program's web files lie below the working folder; a file added since the site's
    // catalogue was stored must be listed after a refresh.
    QTemporaryDir program;
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(program.path()));
    // Declared after the temporary folder and so run before that is deleted: the process is back
    // in its old folder by then.
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    QVERIFY(QDir().mkpath(ProjectFileResources::folder()));
    QFile fresh(ProjectFileResources::folder() + "fresh.js");
    QVERIFY(fresh.open(QIODevice::WriteOnly));
    fresh.write("var fresh;");
    // The file object lives to the end of the test; without closing it here the content could
    // still be in its buffer when the loader scans.
    fresh.close();
    QVERIFY(project.staticFiles()->url("fresh.js", false).isEmpty());

    const Run run = runThread(project, true);
    QCOMPARE(run.messages, QStringList({"Refresh project", "Update references of project"}));
    // The whole site has three pages and a template, so four files are done; with a refresh the
    // total is two more than the files, not one.
    QCOMPARE(run.progress.last(), qMakePair(4, 6));
    QVERIFY(project.idModification() != id);
    // The refresh takes the loader's language over as the default message language.
    QCOMPARE(project.generalSettings().defaultMessageLanguage(), QStringLiteral("de"));
    QVERIFY(!QFileInfo::exists(sites.site() + "$synchro"));
    QCOMPARE(project.staticFiles()->url("fresh.js", false),
             "fresh.js?v=" + ProjectFileResources::versionId("var fresh;"));
}

void tst_ProjectLoader::emptySite()
{
    FixtureSites sites;
    const QString folder = sites.root() + "u/web_sites/empty/";
    QVERIFY(QDir().mkpath(folder));
    WebProject project;
    QVERIFY(project.open(folder, true));
    Run run = runThread(project, false);
    QCOMPARE(run.messages, QStringList({"Update references of project"}));
    using Progress = QList<QPair<int, int>>;
    // Without files only the extra steps are left in the total: one here, two with the refresh
    // below.
    QCOMPARE(run.progress, Progress({{0, 1}}));
    run = runThread(project, true);
    QCOMPARE(run.progress, Progress({{0, 2}}));
}

void tst_ProjectLoader::siteNeedingNoUpgradeIsNotSaved()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    // Attached after open(), so only what the loader saves is counted.
    QSignalSpy saved(&project, &WebProject::sig_project_saved);
    const QByteArray before = fileContent(sites.site() + "web_project.xml");
    runThread(project, false);
    QCOMPARE(saved.count(), 0);
    QCOMPARE(fileContent(sites.site() + "web_project.xml"), before);
    // openEditSaveReopen finds this file after saving, so its absence here is one more sign that
    // nothing was saved.
    QVERIFY(!QFile::exists(sites.root() + "u/lastModified.info"));
}

void tst_ProjectLoader::olderSiteIsUpgraded()
{
    FixtureSites sites;
    const QString old = sites.oldSite();
    // Read before the upgrade, to show at the end that the page file itself was rewritten.
    const QByteArray page = fileContent(old + "web_pages/0.wpml");
    WebProject project;
    QVERIFY(project.open(old));
    ProjectLoaderDialog dialog(nullptr, &project, false, QString());
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    const QByteArray content = fileContent(old + "web_project.xml");
    QVERIFY(content.contains("<version_global_webpage val=\"4.28\"/>"));
    QVERIFY(content.contains("<version_web_engine val=\"40002\"/>"));
    // Built from the running application's version, so the test holds when that changes; the two
    // versions above are fixed values.
    QVERIFY(content.contains(QStringLiteral("<version_application_used val=\"%1\"/>")
                                 .arg(WebProject::applicationVersionText())
                                 .toUtf8()));
    // What the site's publications left stays known.
    QVERIFY(QFileInfo::exists(old + "$preview/index.html"));
    // Unlike a refresh, which removes the "$synchro" folder, an upgrade keeps it.
    QVERIFY(QFileInfo::exists(old + "$synchro/quorvel_synchronization.xml"));
    QVERIFY(fileContent(old + "web_pages/0.wpml") != page);
}

void tst_ProjectLoader::dialog()
{
    FixtureSites sites;
    QVERIFY(QFile::remove(sites.site() + "web_pages/3.wpml"));
    WebProject project;
    QVERIFY(project.open(sites.site()));
    ProjectLoaderDialog dialog(nullptr, &project, false, QString());
    QCOMPARE(dialog.objectName(), QStringLiteral("ProjectLoaderDialog"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Read before exec(): this is the text shown until the loader sends its first message.
    QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(),
             QStringLiteral("Loading in progress..."));
    QVERIFY(dialog.findChild<QLabel *>("label_movie")->movie());
    QCOMPARE(dialog.size(), QSize(442, 112));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    QCOMPARE(bar->minimum(), 0);
    // For the same three files the loader reports 3 of 4; the bar's maximum is one below that
    // total, so it ends full.
    QCOMPARE(bar->maximum(), 3);
    QCOMPARE(bar->value(), 3);
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(),
             QStringLiteral("Update references of project"));
}

void tst_ProjectLoader::escapeWhileLoading()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.oldSite()));
    // The older site is saved by the loader: hold the loader there.
    QSemaphore entered;
    QSemaphore release;
    // Direct, so that the slot blocks the thread that saves. Queued to this thread, it would stop
    // the test and the dialog instead.
    connect(
        &project, &WebProject::sig_project_saved, &project,
        [&] {
            // Tells the test first and waits second; the other way round both threads would wait
            // for each other.
            entered.release();
            release.acquire();
        },
        Qt::DirectConnection);
    ProjectLoaderDialog dialog(nullptr, &project, false, QString());
    // show() returns at once where exec() would not, which lets the test act while the loader is
    // held.
    dialog.show();
    QVERIFY(entered.tryAcquire(1, 30000));
    // Escape and a direct reject() are tried in turn, and neither may close the dialog while the
    // loader is at work.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    QVERIFY(dialog.isVisible());
    // Lets one save pass. A second save would block the loader again and the dialog would stay
    // open.
    release.release();
    // Waits with events being handled, which the dialog needs to learn that the loader has ended.
    QTRY_VERIFY(!dialog.isVisible());
    // The refused attempts to close leave no trace in the result.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_ProjectLoader::openEditSaveReopen()
{
    FixtureSites sites;
    WebProject project;
    QVERIFY(project.open(sites.site()));
    {
        // The block destroys the dialog before the project is edited.
        ProjectLoaderDialog dialog(nullptr, &project, false, QString());
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
    project.emitProjectLoaded();
    QVERIFY(project.openPage(project.projectContext().homePage()));
    // Pages 0, 1 and 3 exist, so the new page takes the free number 2, not 4.
    QCOMPARE(project.newPage(false, false), QStringLiteral("2.wpml"));
    // A copy: the changed code reaches the project only through setGeneralSettings().
    ProjectGeneralSettings settings = project.generalSettings();
    settings.setGoogleAnalyticsCode("UA-1");
    project.setGeneralSettings(settings);
    QVERIFY(project.save());
    QVERIFY(project.close(WebProject::CloseSaving));

    QVERIFY(QFile::exists(sites.site() + "web_pages/2.wpml"));
    QVERIFY(QFile::exists(sites.root() + "u/lastModified.info"));
    // The whole list is compared in order, so an element added to, dropped from or moved in the
    // saved file has to be changed here too.
    QCOMPARE(rootChildren(sites.site() + "web_project.xml"),
             QStringList({"multilanguage", "general_settings", "project_context", "static_files",
                          "search_index", "sitemap_index", "vq-ps-style-customization.js",
                          "synchro_screenshot_ascreen", "id_modification", "version_global_webpage",
                          "version_application_used", "version_web_engine",
                          "prestashop_current_install", "prestashop_security_tokens",
                          "cart_style_properties", "account_style_properties",
                          "currency_style_properties", "product_style_properties"}));
    // The same object is opened again after closing, so the settings and pages below must come
    // from what was saved.
    QVERIFY(project.open(sites.site()));
    QCOMPARE(project.generalSettings().googleAnalyticsCode(), QStringLiteral("UA-1"));
    QCOMPARE(project.pageNames(WebProject::Pages),
             QStringList({"0.wpml", "1.wpml", "2.wpml", "3.wpml"}));
}

VELLORIA_TEST_MAIN(tst_ProjectLoader)
#include "tst_ProjectLoader.moc"
