#include "ProjectTestClasses.h"
#include "TestMain.h"

#include "project/FilesInfo.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>

class tst_WebProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void currentProject();
    void members();
    void settingsCopies();
    void securityTokens();
    void pageCache();
    void parallelReading();
};

void tst_WebProject::initTestCase()
{
    registerProjectTestClasses();
}

void tst_WebProject::currentProject()
{
    QVERIFY(!WebProject::currentProject());
    {
        WebProject project;
        WebProject::setCurrentProject(&project);
        QCOMPARE(WebProject::currentProject(), &project);
        // No site is open while the project has no name.
        QVERIFY(!project.isOpened());
        QVERIFY(!WebProject::openedProject());
    }
    // The guarded pointer follows the object's destruction.
    QVERIFY(!WebProject::currentProject());
}

void tst_WebProject::members()
{
    WebProject project;
    QVERIFY(project.filesInfo());
    QVERIFY(!project.imagesVirtualDir());
    QVERIFY(!project.pagesVirtualDir());
    QVERIFY(!project.templatesVirtualDir());
    QVERIFY(!project.filesVirtualDir());
    QVERIFY(project.pageCache().isEmpty());
    QVERIFY(project.imageReferential().isEmpty());
    QCOMPARE(project.versionWebEngine(), 0);
    QCOMPARE(project.versionGlobalWebpage(), 0.0);
    QVERIFY(project.versionApplicationUsed().isEmpty());
    QVERIFY(project.currentPageName().isEmpty());
    QVERIFY(project.pageHistory().entries().isEmpty());
}

void tst_WebProject::settingsCopies()
{
    WebProject project;
    ProjectGeneralSettings general;
    general.setPrefixePageFilename("p_");
    general.setScreenshotEnabled(true);
    ProjectGeneralSettings *own = &project.generalSettings();
    project.setGeneralSettings(general);
    QCOMPARE(&project.generalSettings(), own);
    QCOMPARE(project.generalSettings().prefixePageFilename(), QStringLiteral("p_"));
    QVERIFY(project.generalSettings().isScreenshotEnabled());

    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    project.setMultilanguageSettings(languages);
    QVERIFY(project.multilanguageSettings().isMultilanguage());
    QCOMPARE(project.multilanguageSettings().languages(), QStringList({"fr", "en"}));
}

void tst_WebProject::securityTokens()
{
    WebProject project;
    project.setPrestaShopSecurityToken("shop", "t1");
    project.setPrestaShopSecurityToken("other", "t2");
    project.setPrestaShopSecurityToken("shop", QString());
    QCOMPARE(project.prestaShopSecurityTokens(), (QMap<QString, QString>{{"other", "t2"}}));
    project.setPrestaShopSecurityTokens({{"a", "1"}});
    QCOMPARE(project.prestaShopSecurityTokens().keys(), QStringList({"a"}));
}

void tst_WebProject::pageCache()
{
    QTemporaryDir dir;
    WebProject project;
    project.projectContext().setProjectPath(dir.path() + "/");
    for (int i = 0; i < 3; ++i) {
        WebPageData page(&project, QStringLiteral("%1.wpml").arg(i));
        QVERIFY(page.saveToFile(page.filePath()));
    }
    WebPageData *cached = project.page("1.wpml");
    QVERIFY(cached);
    QCOMPARE(project.page("1.wpml"), cached);
    WebPageData *own = project.page("1.wpml", false);
    QVERIFY(own && own != cached);
    delete own;
    QCOMPARE(project.pageNames(WebProject::Pages), QStringList({"0.wpml", "1.wpml", "2.wpml"}));
    QCOMPARE(project.pageCache().size(), 3);
    // Cached pages stay until they are erased: pointers held elsewhere stay valid.
    QCOMPARE(project.page("1.wpml"), cached);
    QVERIFY(project.removeCachedPage("1.wpml"));
    QVERIFY(!project.removeCachedPage("1.wpml"));
    QVERIFY(project.page("1.wpml") != nullptr);
    project.clearPageCache();
    QVERIFY(project.pageCache().isEmpty());
}

void tst_WebProject::parallelReading()
{
    // Pages sharing two masters that name each other as master, and one footer: threads asking
    // for them in different orders each get the one cached object of a page, and a thread that
    // would wait, through others, for a page it reads itself ends the chain instead of hanging.
    QTemporaryDir dir;
    const QString path = dir.path() + "/";
    const auto save = [&](const QString &name, const QString &master, const QString &footer) {
        WebProject project;
        project.projectContext().setProjectPath(path);
        WebPageData page(&project, name);
        page.pageProperties().setTemplateName(master);
        page.pageProperties().setPageFooter(footer);
        return page.saveToFile(page.filePath());
    };
    QVERIFY(save("a.wtml", "b.wtml", "foot.wpml"));
    QVERIFY(save("b.wtml", "a.wtml", QString()));
    QVERIFY(save("foot.wpml", QString(), QString()));
    QStringList names{"a.wtml", "b.wtml", "foot.wpml"};
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("p%1.wpml").arg(i);
        QVERIFY(save(name, i % 2 ? "a.wtml" : "b.wtml", i % 3 ? "foot.wpml" : QString()));
        names.append(name);
    }

    constexpr int threads = 8;
    for (int round = 0; round < 25; ++round) {
        WebProject project;
        project.projectContext().setProjectPath(path);
        QList<QList<WebPageData *>> found(threads);
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        for (int t = 0; t < threads; ++t) {
            QStringList order = names;
            std::shuffle(order.begin(), order.end(), *QRandomGenerator::global());
            QList<WebPageData *> *mine = &found[t];
            pool.start([&project, mine, order] {
                for (const QString &name : order) {
                    WebPageData *page = project.page(name);
                    if (page) {
                        page->templatePage();
                        page->footerPage();
                    }
                    mine->append(page);
                }
            });
        }
        QVERIFY2(pool.waitForDone(30000), "a thread waits for ever");
        QCOMPARE(project.pageCache().size(), names.size());
        for (int t = 0; t < threads; ++t) {
            QCOMPARE(found.at(t).size(), names.size());
            for (WebPageData *page : found.at(t)) {
                QVERIFY(page);
                QCOMPARE(project.pageCache().value(page->fileName()), page);
            }
        }
    }
}

VELLORIA_TEST_GUILESS_MAIN(tst_WebProject)
#include "tst_WebProject.moc"
