/*
 * Checks what the program prepares at startup: the interface language and its catalogues, the web
 * links that depend on the language, and the working folder. The tests call the startup functions
 * directly, without a window, and read the outcome back through LanguageManager,
 * ApplicationSettings and QvAdvancedTextBrowser. Those hold state for the whole process, so a test
 * sets the language or links it needs before it looks at them. The temporary home and the
 * application names set in initTestCase() come first, because the configuration file is found
 * through them.
 */
#include "TestMain.h"
#include "app/StartupPreparation.h"

#include "TestCatalogues.h"
#include "TestHome.h"
#include "core/language/LanguageManager.h"
#include "project/ApplicationSettings.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class tst_StartupPreparation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void languageOfTheInstallerOnce();
    void installedCatalogues_data();
    void installedCatalogues();
    void linksFollowTheLanguage_data();
    void linksFollowTheLanguage();
    void overridesReplaceTheHosts();
    void workingFolderIsTheProgramFolder();

private:
    QTemporaryDir m_home;
};

void tst_StartupPreparation::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The home is redirected before settings are touched, so the tests read and write in the
    // temporary folder and not in the user's own configuration.
    useTemporaryHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
}

void tst_StartupPreparation::languageOfTheInstallerOnce()
{
    QTemporaryDir program;
    // The two catalogues go to different places: French into the program's folder, German into the
    // user's translations path. Finding both later shows that the two places are searched.
    QVERIFY(TestCatalogues::release(QStringLiteral("app_fr"),
                                    program.filePath(ApplicationSettings::languagesFolder())));
    QVERIFY(
        TestCatalogues::release(QStringLiteral("app_de"), ApplicationSettings::translationsPath()));
    // The path follows from the organization and application names set in initTestCase(). If those
    // change, this one must change with them.
    const QString config = m_home.filePath(QStringLiteral(".config/Quorvel/Velloria4.conf"));
    QDir().mkpath(QFileInfo(config).absolutePath());
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nInitialLanguage=fr\n");
    file.close();
    // A saved language that disagrees with the installer's. As "fr" is expected afterwards, the
    // installer's choice has to win over "de".
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("de"));

    const QString previous = QDir::currentPath();
    // The languages folder is a relative path, so the program's catalogues are found only while
    // the current folder is the one that holds app_fr. The previous folder is restored before the
    // checks, as a failed check leaves the function at once.
    QDir::setCurrent(program.path());
    initializeApplication();
    QDir::setCurrent(previous);

    QCOMPARE(ApplicationSettings::instance()->applicationLanguage(), QStringLiteral("fr"));
    QCOMPARE(LanguageManager::currentLanguage(), QStringLiteral("fr"));
    QCOMPARE(LanguageManager::availableLanguages(), QStringList({"fr", "de"}));
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Bonjour"));
    QVERIFY(QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq"))
                .endsWith(QLatin1String("/DA4/fr/help_fr.html")));
    // Opened again to read what is on disk now. The key must be gone, otherwise the installer's
    // language would replace the user's choice at the next start too.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("InitialLanguage"));
}

void tst_StartupPreparation::installedCatalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("savePage");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("validate");
    QTest::newRow("en") << "en"
                        << "Save page"
                        << "English"
                        << "Validate";
    QTest::newRow("fr") << "fr"
                        << "Enregistrer la page"
                        << "Anglais"
                        << "Valider";
}

// The catalogues the build compiles beside the program.
void tst_StartupPreparation::installedCatalogues()
{
    QFETCH(QString, language);
    QFETCH(QString, savePage);
    QFETCH(QString, name);
    QFETCH(QString, validate);
    const QString installed = QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath()
                              + QStringLiteral("/datas/languages/");
    for (const char *prefix : {"app_", "quorvel_", "web_"})
        QVERIFY(QFileInfo::exists(installed + QLatin1String(prefix) + language + ".qm"));
    // An empty user folder, so the two languages counted below can only come from the installed
    // catalogues.
    QTemporaryDir user;
    QCOMPARE(LanguageManager::startUp(user.path(), installed, language), language);
    QCOMPARE(LanguageManager::availableLanguages().size(), 2);
    QCOMPARE(LanguageManager::translate("MainWindowClass", "menu_Save page"), savePage);
    // The name of English as written in the current language, hence "Anglais" in the "fr" row.
    QCOMPARE(LanguageManager::languageName(QStringLiteral("en")), name);
    QCOMPARE(LanguageManager::translateTo("WebCommonMessages", "Validate", language), validate);
}

void tst_StartupPreparation::linksFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("faq");
    QTest::addColumn<QString>("changelog");
    // French has pages of its own. German stands for a language without them: its help falls back
    // to the page with no language in its name, its changelog to the "_en" one.
    QTest::newRow("fr") << "fr"
                        << "/DA4/fr/help_fr.html"
                        << "/download/VQ/v4/velloria4-changes.html";
    QTest::newRow("de") << "de"
                        << "/DA4/help.html"
                        << "/download/VQ/v4/velloria4-changes_en.html";
}

void tst_StartupPreparation::linksFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, faq);
    QFETCH(QString, changelog);
    // The ini file named here does not exist, so the built-in hosts stay in use and the links
    // start with https.
    registerWebLinks(language, QStringLiteral("missing.ini"));
    QVERIFY2(
        QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq")).startsWith(QLatin1String("https://")),
        qPrintable(QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq"))));
    QVERIFY(QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq")).endsWith(faq));
    QVERIFY(QvAdvancedTextBrowser::linkUrl(QStringLiteral("changelog")).endsWith(changelog));
    QVERIFY(QvAdvancedTextBrowser::linkUrl(QStringLiteral("version"))
                .endsWith(QLatin1String("/download/VQ/v4/tolvex4-version.xml")));
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("download_url")),
             QvAdvancedTextBrowser::linkUrl(QStringLiteral("corporate_site")));
}

void tst_StartupPreparation::overridesReplaceTheHosts()
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("web_links.ini"));
    QFile file(ini);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two different ports tell the hosts apart: the guide must come out on port 1 and the version
    // file on port 2, each with its usual path behind the replaced host.
    file.write("product_site=http://127.0.0.1:1\ndownload_site=http://127.0.0.1:2\n");
    // Closing writes out the buffered text, which registerWebLinks() then reads from the file by
    // its path.
    file.close();
    registerWebLinks(QStringLiteral("en"), ini);
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("startup_guide")),
             QStringLiteral("http://127.0.0.1:1/DA4/getting_started.html"));
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("version")),
             QStringLiteral("http://127.0.0.1:2/download/VQ/v4/tolvex4-version.xml"));
}

void tst_StartupPreparation::workingFolderIsTheProgramFolder()
{
    const QString previous = QDir::currentPath();
    // Starts from a folder other than the program's, so the comparison cannot succeed merely
    // because the test was launched from there.
    QDir::setCurrent(QDir::tempPath());
    prepareWorkingFolder();
    QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
    // The current folder belongs to the whole process, so it is put back for whatever runs next.
    QDir::setCurrent(previous);
}

VELLORIA_TEST_MAIN(tst_StartupPreparation)
#include "tst_StartupPreparation.moc"
