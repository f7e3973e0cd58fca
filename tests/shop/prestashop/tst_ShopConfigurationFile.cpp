/*
 * Checks the small PHP file that tells a shop the public address of its page, from the user's
 * settings through to the value PHP reads back. Each test gets a temporary folder with a copy of
 * the fixture site, opened as the current project, and starts signed out. Signing in stores the
 * settings and selects a site; a generation pass then publishes the container, and the tests look
 * at the written file and at the list of failed files. The settings have to be in place before the
 * pass, since it is the pass that turns them into the address.
 */
#include "PhpTool.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

#include "core/util/FileSystemUtil.h"
#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/SynchronizationJournal.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HyperLink.h"
#include "project/Identity.h"
#include "project/ProjectXmlClasses.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "shop/prestashop/PSVQConfigSynchronizedContainer.h"
#include "shop/prestashop/PrestaShopRegistration.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

// Public address and page of the shop link as a user may type them.
const QString awkwardAddress = QStringLiteral("http://o'neil.test/it's\\here");

} // namespace

class tst_ShopConfigurationFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void containerIsASiteFileOfVersionOne();
    void phpReadsBackTheExactAddress_data();
    void phpReadsBackTheExactAddress();
    void withoutUserTheFileIsStillWritten();
    void aFailedWriteKeepsTheEarlierFile();

private:
    // The generation fixture site, opened with a shop installation.
    void openSite();
    // Signs bob in on site index with his settings: the address, multi-site and the shop link.
    void signIn(const QString &address, bool multisite, int siteIndex);
    // One pass that writes the configuration file; the failed files of the pass.
    QStringList generate();
    // The work path already ends in a slash, so the name is simply appended.
    QString output() const { return m_publication.workPath + QStringLiteral("_.config.php"); }
    // Null if the project holds no site file of that name or one of another class.
    PSVQConfigSynchronizedContainer *container() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
    // Not reset between tests, unlike the project and the folder, so the record of earlier passes
    // goes along from one test to the next.
    WebSiteSynchronizationStatus m_state;
    PublisherInformations m_publication;
};

// The registrations run once and before the first project is opened. A PHP program is required,
// since the written file is judged by running it.
void tst_ShopConfigurationFile::initTestCase()
{
    registerProjectXmlClasses();
    registerGenerationSiteFiles();
    registerPrestaShopHooks();
    QVERIFY(!PhpTool::program().isEmpty());
}

void tst_ShopConfigurationFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString data = m_dir->filePath(QStringLiteral("data")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(data));
    // Settings are redirected into the temporary folder before a test touches them, so each test
    // starts without stored users.
    ApplicationSettings::setCustomDataFolder(data);
    Identity::instance().reset();
    openSite();
}

void tst_ShopConfigurationFile::cleanup()
{
    // The current project is cleared before the object is destroyed, so no dangling pointer stays
    // behind. The folder goes after the project that was opened in it.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_dir.reset();
    Identity::instance().reset();
}

void tst_ShopConfigurationFile::openSite()
{
    const QString site = m_dir->filePath(QStringLiteral("site/"));
    // The tests work on a copy because they change the site, by upgrading it for instance, and the
    // fixture has to stay as it is.
    QVERIFY(
        FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_FIXTURES_DIR "/generation/site"), site));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(site));
    WebProject::setCurrentProject(m_project.get());
    m_project->setPrestaShopCurrentInstall(QStringLiteral("shop"));
    // Set again for every test, because the project and the folder are new each time.
    m_publication.project = m_project.get();
    m_publication.workPath = m_dir->filePath(QStringLiteral("$distant/"));
}

// A negative siteIndex leaves the current site unselected. Otherwise the index counts from 0, so 1
// means the second of the 3 sites.
void tst_ShopConfigurationFile::signIn(const QString &address, bool multisite, int siteIndex)
{
    UserSettings *user = ApplicationSettings::instance()->userSettings(QStringLiteral("bob"), true);
    QVERIFY(user);
    CustomConnexionSettings settings;
    settings.setHostCode(CustomConnexionSettings::customHostCode());
    settings.setInternetAdress(address);
    settings.setEnabledMultisite(multisite);
    settings.setNbSites(3);
    // The x stands for the number of the site, counted from 1: index 1 gives the folder "site2".
    settings.setExtendedSitePath(QStringLiteral("site(x)"));
    // A reference into the settings, so the link has to be filled in before they are handed to the
    // user and to the web space below.
    HyperLink &link = settings.prestaShopInstallSettings().shopLink;
    link.setType(HyperLink::InternalPageLink);
    // The page of the link is named by its project file; in the expected addresses it appears as
    // "index.html".
    link.setUrl(QStringLiteral("0.wpml"));
    user->setCustomConnexionSettings(settings);
    QVERIFY(user->save());
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    Identity::instance().assign(QStringLiteral("bob"), webSpace);
    if (siteIndex >= 0)
        QVERIFY(Identity::instance().setCurrentSite(siteIndex));
}

PSVQConfigSynchronizedContainer *tst_ShopConfigurationFile::container() const
{
    return dynamic_cast<PSVQConfigSynchronizedContainer *>(
        m_project->siteFileAt(QStringLiteral("_.config.php")));
}

QStringList tst_ShopConfigurationFile::generate()
{
    ProjectGeneration pass(nullptr, &m_publication, &m_state);
    GlobalHTMLGenerationContext ctx(m_project.get(), &pass);
    // A new stamp for each pass, so that the file is written again.
    static int passes = 0;
    container()->synchroModification().setId(QString::number(++passes));
    // The pass has to be started before the container publishes into it, and its failures are read
    // only afterwards.
    pass.startGeneration();
    container()->publish(&ctx, &pass);
    return pass.failedFiles();
}

void tst_ShopConfigurationFile::containerIsASiteFileOfVersionOne()
{
    PSVQConfigSynchronizedContainer *file = container();
    QVERIFY(file);
    QCOMPARE(file->fileName(), QString("_.config.php"));
    QCOMPARE(file->currentVersion(), 1);
    // The site stored none: the upgrade brings the new one to the current version and renews it.
    QCOMPARE(file->version(), 0);
    // A marker value: if the id differs from it later, it has been renewed.
    file->synchroModification().setId("stored");
    QVERIFY(m_project->upgradeProject());
    QCOMPARE(file->version(), 1);
    QVERIFY(file->modificationId() != "stored");
    // What the publishing settings mark on a change of address or shop link reaches it.
    file->synchroModification().setId("stored");
    QVERIFY(m_project->setSiteFileModified(QStringLiteral("_.config.php")));
    QVERIFY(file->modificationId() != "stored");
}

void tst_ShopConfigurationFile::phpReadsBackTheExactAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("multisite");
    QTest::addColumn<int>("siteIndex");
    QTest::addColumn<QString>("expected");
    // The address has no slash at its end and the next one has; both must be joined to the rest by
    // exactly one.
    QTest::newRow("plain") << "http://www.example.test" << false << -1
                           << "http://www.example.test/index.html";
    QTest::newRow("second site") << "http://www.example.test/" << true << 1
                                 << "http://www.example.test/site2/index.html";
    // Single quotes and backslashes are the two characters that need escaping in a single-quoted
    // PHP string. The value read back has to hold them once each, as typed.
    QTest::newRow("quote and backslash")
        << awkwardAddress << false << -1 << "http://o'neil.test/it's\\here/index.html";
    // Written unescaped, the first quote would end the PHP string and the rest would run as code.
    // Here the whole text has to come back as part of the address.
    QTest::newRow("PHP in the address") << "http://x.test/';system('id');$a='" << false << -1
                                        << "http://x.test/';system('id');$a='/index.html";
}

void tst_ShopConfigurationFile::phpReadsBackTheExactAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, multisite);
    QFETCH(int, siteIndex);
    QFETCH(QString, expected);
    signIn(address, multisite, siteIndex);
    QCOMPARE(generate(), QStringList());
    QString lint;
    // The syntax is checked first, so that a broken file is reported with PHP's own message and
    // not as a wrong value.
    QVERIFY2(PhpTool::lint(output(), &lint), qPrintable(lint));
    // PHP runs in the work folder, which is why the include needs no path. Echoing the variable
    // compares what PHP understands, not how the file spells it.
    const PhpTool::Result result = PhpTool::run(
        {"-r", "include '_.config.php'; echo $project_uri;"}, m_publication.workPath);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.output), expected);
    const QByteArray text = TestFiles::readFile(output());
    QVERIFY(text.startsWith("<?php\n$project_uri = '"));
    QVERIFY(text.endsWith("';\n?>\n"));
    // Three line ends: after the opening tag, after the assignment and after the closing tag. The
    // address therefore adds no line of its own.
    QCOMPARE(text.count('\n'), 3);
}

void tst_ShopConfigurationFile::withoutUserTheFileIsStillWritten()
{
    // init() has signed everybody out, so there is no address to write; the variable is still
    // defined, as an empty string.
    QCOMPARE(generate(), QStringList());
    QCOMPARE(TestFiles::readFile(output()), QByteArray("<?php\n$project_uri = '';\n?>\n"));

    // A signed-in user whose settings were never saved: default settings.
    Identity::instance().assign(QStringLiteral("nobody"), WebSpace());
    QCOMPARE(generate(), QStringList());
    QCOMPARE(TestFiles::readFile(output()), QByteArray("<?php\n$project_uri = '';\n?>\n"));
}

void tst_ShopConfigurationFile::aFailedWriteKeepsTheEarlierFile()
{
    signIn(QStringLiteral("http://first.example.test"), false, -1);
    QCOMPARE(generate(), QStringList());
    const QByteArray earlier = TestFiles::readFile(output());
    QVERIFY(earlier.contains("first.example.test"));

    signIn(QStringLiteral("http://second.example.test/a/much/longer/address/than/before"), false,
           -1);
    // Files cannot grow beyond 16 bytes, as on a full disk, for this pass only.
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards. The file cannot fit: its opening up to the first quote already takes 22
    // bytes.
    limited.rlim_cur = 16;
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Once ignored, the
    // write merely fails with an error, which is the case wanted here.
    signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Has to be announced before the pass that triggers it. Qt Test also fails the test if the
    // warning does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Can not write file .*_\\.config\\.php$"));
    const QStringList failed = generate();
    // Lifted right after the pass, before the checks, so that no later write of the test process
    // is cut short.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
    // The pass goes on and reports the file by its name within the site, without the work path.
    QCOMPARE(failed, QStringList({"_.config.php"}));
    // The content has to be the earlier one in full, neither truncated nor mixed with the new
    // address.
    QCOMPARE(TestFiles::readFile(output()), earlier);
    // No leftover of the failed write; the journal stays until the state is saved.
    QStringList left = QDir(m_publication.workPath).entryList(QDir::Files | QDir::Hidden);
    left.removeOne(SynchronizationJournal::nameFor(WebSiteSynchronizationStatus::fileName));
    QCOMPARE(left, QStringList({"_.config.php"}));

    // Without the limit the next pass replaces it.
    QCOMPARE(generate(), QStringList());
    QVERIFY(TestFiles::readFile(output()).contains("second.example.test"));
}

SETTINGS_TEST_MAIN(tst_ShopConfigurationFile)
#include "tst_ShopConfigurationFile.moc"
