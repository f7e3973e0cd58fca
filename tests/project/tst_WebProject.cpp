#include "ProjectTestClasses.h"

#include "project/FilesInfo.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QTemporaryDir>
#include <QTest>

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

QTEST_GUILESS_MAIN(tst_WebProject)
#include "tst_WebProject.moc"
