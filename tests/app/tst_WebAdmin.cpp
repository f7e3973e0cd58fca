/*
 * Checks the administration page addresses that WebAdmin builds, what opening them does when a
 * host, site or file is missing, and how the PHP script on a real PHP server receives them. The
 * token in an address is the MD5 of the global PHP file's identifier and stamp, and the script
 * must agree with it through the _.htVqGlobalFunction.php built from the same object. After a new
 * stamp, therefore, that file has to be built again before the new address opens. The Identity
 * instance and the current project are shared state, set up in init() and cleared in cleanup().
 */
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "PhpTool.h"
#include "TestEnvironment.h"
#include "TestHome.h"
#include "TestMain.h"
#include "UrlCatcher.h"

#include "app/MainWindow.h"
#include "app/WebAdmin.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/MD5.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "generation/sitefiles/GlobalPhpFunctionsFile.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString resourcesFolder
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/");

// A web space of a server entered by hand whose site lies at address; a local publication into
// address when local.
WebSpace webSpaceAt(const QString &address, bool local = false)
{
    CustomConnexionSettings settings;
    settings.setHostCode("custom");
    settings.setInternetAdress(address);
    if (local) {
        // The same text serves as internet address and local path, so the space's address is then
        // a folder and not a URL.
        settings.setTypePublication(CustomConnexionSettings::LocalPublication);
        settings.setLocalPath(address);
    }
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(settings);
    return webSpace;
}

// One HTTP exchange, made with curl so that no redirect is followed.
struct Reply
{
    // Stays 0 when curl gave no complete header block, which matches no HTTP status that a test
    // expects.
    int status = 0;
    QStringList headers;
    QByteArray body;

    // Finds the first header of that name, in any capitals, and returns what follows the colon,
    // trimmed. "Location: vq_admin.php" asked for as "location" gives "vq_admin.php". A missing
    // header and an empty one both give an empty string.
    QString header(const QString &name) const
    {
        const QStringList found
            = headers.filter(QRegularExpression('^' + QRegularExpression::escape(name) + ':',
                                                QRegularExpression::CaseInsensitiveOption));
        return found.isEmpty() ? QString() : found.first().mid(name.size() + 1).trimmed();
    }
};

Reply request(const QString &url, const QString &cookie = QString(),
              const QByteArray &postData = QByteArray(), bool post = false)
{
    // -i puts the headers in the output and -g stops curl from reading brackets as a pattern,
    // which the token[] request needs. curl gives up after 20 seconds, before the 30 second wait
    // for the process runs out.
    QStringList arguments{"-s", "-g", "-i", "--max-time", "20"};
    if (!cookie.isEmpty())
        arguments << "-H"
                  << "Cookie: " + cookie;
    // --data-raw makes the request a POST and sends the data as it is, even a leading @.
    if (post)
        arguments << "--data-raw" << QString::fromLatin1(postData);
    arguments << url;
    QProcess curl;
    curl.start("curl", arguments);
    curl.waitForFinished(30000);
    const QByteArray output = curl.readAllStandardOutput();
    Reply reply;
    // The first empty line ends the headers; everything after its four bytes is the body.
    const int end = output.indexOf("\r\n\r\n");
    const QStringList lines = QString::fromLatin1(output.left(end)).split("\r\n");
    if (lines.isEmpty() || end < 0)
        return reply;
    // The second word of the status line: "HTTP/1.1 303 See Other" gives 303.
    reply.status = lines.first().section(' ', 1, 1).toInt();
    reply.headers = lines.mid(1);
    reply.body = output.mid(end + 4);
    return reply;
}

// A new stamp for the file; stamps are made from the time in milliseconds.
void renewStamp(GlobalPhpFunctionsFile *file)
{
    const QString earlier = file->modificationId();
    // Two changes within one millisecond could get the same stamp, so the file is marked modified
    // until the stamp really differs.
    while (file->modificationId() == earlier)
        file->setModified();
}

} // namespace

class tst_WebAdmin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageUrl_data();
    void pageUrl();
    void noAddressWithoutSiteOrFile();
    void openPage();
    void hostCheck();
    void administrationScript();

private:
    // Answers the information boxes, recording their titles and texts.
    std::unique_ptr<ModalAnswerer> recordBoxes();
    GlobalPhpFunctionsFile *globalFile() const;

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<MainWindow> m_window;
    // Three strings for each box: title, text and informative text. A size of 3 therefore means
    // that exactly one box was shown.
    QStringList m_boxes;
};

// Done once, before init() opens the first project, whose classes and generated files are
// registered here.
void tst_WebAdmin::initTestCase()
{
    useTemporaryHome(m_home.path());
    QCoreApplication::setOrganizationName("Quorvel");
    QCoreApplication::setApplicationName("Velloria4");
    registerProjectXmlClasses();
    registerGenerationSiteFiles();
}

// Every test gets its own data folder, window and copy of the fixture site, so stamps and files
// changed by one test do not reach the next.
void tst_WebAdmin::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_boxes.clear();
    const QString data = m_folder->filePath("data") + '/';
    QVERIFY(QDir().mkpath(data));
    ApplicationSettings::setCustomDataFolder(data);
    ApplicationSettings::instance()->setLastSuccessfulUpdateCheck(QDateTime::currentDateTime());
    Identity::instance().reset();
    m_window = std::make_unique<MainWindow>();
    // Drops the queued calls that the window's constructor posted to itself, before any event loop
    // can run them.
    QCoreApplication::removePostedEvents(m_window.get(), QEvent::MetaCall);

    const QString site = m_folder->filePath("site") + '/';
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture("generation/site"), site));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(site));
    // The project becomes current by pointer only; m_project keeps the ownership.
    WebProject::setCurrentProject(m_project.get());
}

void tst_WebAdmin::cleanup()
{
    // The static pointer is cleared before the project it points to is destroyed.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_window.reset();
    m_folder.reset();
    Identity::instance().reset();
}

// Boxes are answered only while the returned object lives, so a caller has to keep it until its
// last check.
std::unique_ptr<ModalAnswerer> tst_WebAdmin::recordBoxes()
{
    return std::make_unique<ModalAnswerer>([this](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxes << box->windowTitle() << box->text() << box->informativeText();
            box->accept();
        }
    });
}

// Null if the project has no such file or it is of another class; looked up again at each call.
GlobalPhpFunctionsFile *tst_WebAdmin::globalFile() const
{
    return dynamic_cast<GlobalPhpFunctionsFile *>(m_project->siteFile("htVqGlobalFunction"));
}

// The @ in an expected address stands for the token, which is known only once the site is open.
void tst_WebAdmin::pageUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("pageCode");
    QTest::addColumn<QString>("extraQuery");
    QTest::addColumn<QString>("expected");

    QTest::newRow("blog, address with slash")
        << "http://www.site.test/velloria/" << 0 << ""
        << "http://www.site.test/velloria/vq_admin.php?page=blog&token=@";
    QTest::newRow("blog, address without slash")
        << "http://www.site.test/velloria" << 0 << ""
        << "http://www.site.test/velloria/vq_admin.php?page=blog&token=@";
    // Code 1 gives an empty page name, and an extra query that already begins with & must not get
    // a second one.
    QTest::newRow("other code, extra with its own &")
        << "https://site.test" << 1 << "&list_id=5"
        << "https://site.test/vq_admin.php?page=&token=@&list_id=5";
    QTest::newRow("extra without &")
        << "https://site.test/" << 0 << "list_id=5"
        << "https://site.test/vq_admin.php?page=blog&token=@&list_id=5";
}

void tst_WebAdmin::pageUrl()
{
    QFETCH(QString, address);
    QFETCH(int, pageCode);
    QFETCH(QString, extraQuery);
    QFETCH(QString, expected);
    Identity &identity = Identity::instance();
    identity.assign("user", webSpaceAt(address));
    QVERIFY(identity.setCurrentSite(0));

    const GlobalPhpFunctionsFile *global = globalFile();
    QVERIFY(global);
    // Cuts out what lies between "token=" and the next &, so "token=abc&list_id=5" would give
    // "abc".
    const QString token
        = WebAdmin::pageUrl(pageCode, identity, extraQuery).section("token=", 1).section('&', 0, 0);
    QVERIFY2(QRegularExpression("^[0-9a-f]{32}$").match(token).hasMatch(), qPrintable(token));
    // The digest covers the identifier followed directly by the stamp; a change in either makes
    // another token.
    QCOMPARE(token, MD5::hashLatin1(global->specialIdentifier() + global->modificationId()));
    QCOMPARE(WebAdmin::pageUrl(pageCode, identity, extraQuery), expected.replace('@', token));
}

// Takes away one condition after another. An address is built first with everything in place, so
// each empty result below comes from the part that was removed.
void tst_WebAdmin::noAddressWithoutSiteOrFile()
{
    Identity &identity = Identity::instance();
    identity.assign("user", webSpaceAt("http://site.test/"));
    QVERIFY(identity.setCurrentSite(0));
    QVERIFY(!WebAdmin::pageUrl(0, identity, QString()).isEmpty());

    // The token changes with the stamp.
    const QString before = WebAdmin::pageUrl(0, identity, QString());
    renewStamp(globalFile());
    QVERIFY(WebAdmin::pageUrl(0, identity, QString()) != before);

    // No site address.
    Identity noSite;
    // A separate Identity is used, so the shared one keeps its valid site for the remaining cases.
    noSite.assign("user", webSpaceAt(QString()));
    noSite.setCurrentSite(0);
    QCOMPARE(WebAdmin::pageUrl(0, noSite, QString()), QString());

    // A site without global PHP file.
    WebProject closed;
    // A project that was never opened has no global file, so no token can be made.
    WebProject::setCurrentProject(&closed);
    QCOMPARE(WebAdmin::pageUrl(0, identity, QString()), QString());

    // No site open.
    WebProject::setCurrentProject(nullptr);
    // No project is current from here on, so the local one is no longer referred to when it goes
    // out of scope.
    QCOMPARE(WebAdmin::pageUrl(0, identity, QString()), QString());
}

// Goes through the cases in which an address is opened, nothing happens, or a box tells the user.
// The catcher and the box recorder stay in place throughout, and their lists are emptied between
// cases.
void tst_WebAdmin::openPage()
{
    UrlCatcher catcher;
    const auto answerer = recordBoxes();
    Identity &identity = Identity::instance();

    identity.assign("user", webSpaceAt("http://site.test/"));
    QVERIFY(identity.setCurrentSite(0));
    WebAdmin::openPage(0, identity, "list_id=5");
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(WebAdmin::pageUrl(0, identity, "list_id=5"))});
    QVERIFY(m_boxes.isEmpty());

    // The main window's blog comments command opens the page "blog".
    catcher.urls.clear();
    auto *blogComments = m_window->findChild<QAction *>("actionBlogs_comment_management");
    QVERIFY(blogComments);
    blogComments->trigger();
    // The command must open the same address as page code 0 without an extra query.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(WebAdmin::pageUrl(0, identity, QString()))});
    QVERIFY(catcher.urls.constFirst().query().startsWith("page=blog&token="));

    // A host but no address: nothing visible.
    catcher.urls.clear();
    identity.assign("user", webSpaceAt(QString()));
    identity.setCurrentSite(0);
    WebAdmin::openPage(0, identity, QString());
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY(m_boxes.isEmpty());

    // No host: the main window's host check tells the user.
    identity.reset();
    WebAdmin::openPage(0, identity, QString());
    QVERIFY(catcher.urls.isEmpty());
    QCOMPARE(m_boxes.size(), 3);
    QCOMPARE(m_boxes.at(1), QString("Can't do this operation,Host is not set"));

    // A site published into a folder has no web address: said, nothing opened.
    m_boxes.clear();
    identity.assign("user", webSpaceAt(m_folder->filePath("published"), true));
    identity.setCurrentSite(0);
    // The address is not empty here but is no web address either, which is why this case needs its
    // own message.
    QVERIFY(!WebAdmin::pageUrl(0, identity, QString()).startsWith("http"));
    WebAdmin::openPage(0, identity, QString());
    QVERIFY(catcher.urls.isEmpty());
    QCOMPARE(m_boxes.size(), 3);
}

// With a host the check passes silently; without one it returns false and shows a single box under
// the main window's title.
void tst_WebAdmin::hostCheck()
{
    const auto answerer = recordBoxes();
    Identity::instance().assign("user", webSpaceAt("http://site.test/"));
    QVERIFY(m_window->checkWebSpaceHost());
    QVERIFY(m_boxes.isEmpty());

    Identity::instance().reset();
    QVERIFY(!m_window->checkWebSpaceHost());
    QCOMPARE(m_boxes,
             QStringList({m_window->windowTitle(), "Can't do this operation,Host is not set",
                          "Try setting a host for your web space."}));
}

// Serves the script and the generated PHP files as a published site would have them, then tries it
// with wrong tokens, a sign-in, a sign-out, a renewed stamp and finally without the global file.
// The steps build on each other, so their order counts.
void tst_WebAdmin::administrationScript()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php (php-cli) is not installed");
    if (QStandardPaths::findExecutable("curl").isEmpty())
        QSKIP("curl is not installed");

    // The site as a generation leaves it, served by PHP's own server.
    const QString root = m_folder->filePath("www");
    // Session files are kept beside the served folder, not in it.
    const QString sessions = m_folder->filePath("sessions");
    QVERIFY(QDir().mkpath(root) && QDir().mkpath(sessions));
    for (const char *name : {"vq_admin.php", "vqStaticFunction.php", "vqErrorFunction.php"})
        QVERIFY(QFile::copy(resourcesFolder + name, root + '/' + name));
    // Built from the same object that pageUrl() reads, so the script and the address share
    // identifier and stamp.
    QVERIFY(globalFile()->buildFile(nullptr, root + "/_.htVqGlobalFunction.php"));
    CommonPhpFunctionsFile common;
    QVERIFY(common.buildFile(nullptr, root + "/vqCommonFunction.php"));

    LoopbackPeer server;
    // The port is taken from the line that PHP prints when it is ready, through the expression's
    // capture group.
    QVERIFY2(server.start(PhpTool::program(), PhpTool::serverArguments(root, 0, sessions),
                          QRegularExpression("Development Server \\(http://127.0.0.1:(\\d+)\\)")),
             qPrintable(server.output()));
    const quint16 port = server.port();
    const QString site = QString("http://127.0.0.1:%1/").arg(port);
    Identity &identity = Identity::instance();
    identity.assign("user", webSpaceAt(site));
    QVERIFY(identity.setCurrentSite(0));
    const QString address = WebAdmin::pageUrl(1, identity, QString());
    // Nothing follows the token in an address without an extra query, so the rest of the text is
    // the token.
    const QString token = address.section("token=", 1);

    // Refused before any sign-in.
    const Reply wrong = request(site + "vq_admin.php?page=&token=" + QString(32, 'a'));
    // The token has the right length and characters but the wrong value, so the refusal comes from
    // the comparison. No session cookie may be handed out with it.
    QCOMPARE(wrong.status, 403);
    QCOMPARE(wrong.header("X-Frame-Options"), QString("DENY"));
    QCOMPARE(wrong.header("Cache-Control"), QString("no-store"));
    QCOMPARE(wrong.header("Referrer-Policy"), QString("no-referrer"));
    QVERIFY(wrong.header("Set-Cookie").isEmpty());
    // PHP turns token[] into an array; it must be refused like a wrong token, even though its
    // element is the right one.
    QCOMPARE(request(site + "vq_admin.php?page=&token[]=" + token).status, 403);
    QCOMPARE(request(site + "vq_admin.php?page=&token=" + token.toUpper()).status, 403);
    QCOMPARE(request(site + "vq_admin.php?page=").status, 403);
    // With a valid token the malformed page name is what gets refused, so the answer is 400
    // instead of 403.
    QCOMPARE(request(site + "vq_admin.php?page=../x&token=" + token).status, 400);
    // %0A is a line feed after the digit; a check of the value has to reject it although it stands
    // at the very end.
    QCOMPARE(request(site + "vq_admin.php?page=&list_id=5%0A&token=" + token).status, 400);

    // Signing in: the token leaves the address at once.
    const Reply signIn = request(address + "&list_id=a-5");
    QCOMPARE(signIn.status, 303);
    QVERIFY(!signIn.header("Location").contains("token="));
    // The redirect keeps the extra query and drops only the token; from here on the cookie carries
    // the permission.
    QCOMPARE(signIn.header("Location"), QString("vq_admin.php?page=&list_id=a-5"));
    const QString setCookie = signIn.header("Set-Cookie");
    QVERIFY2(setCookie.contains("HttpOnly") && setCookie.contains("SameSite=Strict"),
             qPrintable(setCookie));
    // A client sends back only the name and value, so the attributes after the first semicolon are
    // cut off.
    const QString cookie = setCookie.section(';', 0, 0);

    const Reply index = request(site + "vq_admin.php?page=", cookie);
    QCOMPARE(index.status, 200);
    QCOMPARE(index.header("X-Frame-Options"), QString("DENY"));
    // Signed in and well formed, but no such page lies in the served folder: 404 shows that the
    // session was accepted.
    QCOMPARE(request(site + "vq_admin.php?page=blog", cookie).status, 404);

    // Changes by POST only, with the session's form token.
    const QRegularExpressionMatch formToken
        = QRegularExpression("name=\"form_token\" value=\"([0-9a-f]{64})\"").match(index.body);
    QVERIFY2(formToken.hasMatch(), index.body.constData());
    // The sign-out fails without a form token, with a wrong one and without the cookie. Only
    // cookie and token together succeed, and that request comes last because it ends the session.
    QCOMPARE(request(site + "vq_admin.php?page=", cookie, "action=sign_out", true).status, 403);
    QCOMPARE(request(site + "vq_admin.php?page=", cookie,
                     "action=sign_out&form_token=" + QByteArray(64, '0'), true)
                 .status,
             403);
    QCOMPARE(request(site + "vq_admin.php?page=", QString(),
                     "action=sign_out&form_token=" + formToken.captured(1).toLatin1(), true)
                 .status,
             403);
    QCOMPARE(request(site + "vq_admin.php?page=", cookie,
                     "action=sign_out&form_token=" + formToken.captured(1).toLatin1(), true)
                 .status,
             200);
    // The cookie from before the sign-out must no longer open the page.
    QCOMPARE(request(site + "vq_admin.php?page=", cookie).status, 403);

    // A new stamp makes a new token: the earlier token and session no longer open the pages.
    const Reply again = request(address);
    // The same address signs in a second time: a sign-out ends the session, not the token.
    QCOMPARE(again.status, 303);
    const QString earlierSession = again.header("Set-Cookie").section(';', 0, 0);
    // Proves that the session works before the stamp changes, so the refusal below is due to the
    // new stamp.
    QCOMPARE(request(site + "vq_admin.php?page=", earlierSession).status, 200);
    renewStamp(globalFile());
    // The stamp is renewed first and the file built after it; otherwise the server would still
    // hold the earlier token.
    QVERIFY(globalFile()->buildFile(nullptr, root + "/_.htVqGlobalFunction.php"));
    QCOMPARE(request(address).status, 403);
    QCOMPARE(request(site + "vq_admin.php?page=", earlierSession).status, 403);
    // The address is built anew and carries the token of the new stamp, which the rebuilt file
    // accepts.
    QCOMPARE(request(WebAdmin::pageUrl(1, identity, QString())).status, 303);

    // Without the global file nothing is accepted, not even the digest of an empty text.
    QVERIFY(QFile::remove(root + "/_.htVqGlobalFunction.php"));
    QCOMPARE(request(site + "vq_admin.php?page=&token=d41d8cd98f00b204e9800998ecf8427e").status,
             403);
    // Even the address that worked a moment ago is refused once the server has no file to compare
    // its token with.
    QCOMPARE(request(WebAdmin::pageUrl(1, identity, QString())).status, 403);
}

VELLORIA_TEST_MAIN(tst_WebAdmin)
#include "tst_WebAdmin.moc"
