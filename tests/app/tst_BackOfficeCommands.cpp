/*
 * Triggers the main window's shop actions and checks three outcomes: the requests a local PHP
 * server logged, the addresses opened in a browser and the modal windows shown. The tests steer
 * that server through files in one state folder, writing the mode, the body and the back-office
 * reply, and reading the request log back. The server lives as long as the class, while the window
 * and its project folder are made anew for a test. Tests that send requests call openShopSite
 * first, as it points the synchronizer at the server's port. Answers arrive asynchronously, so the
 * checks on them poll.
 */
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "PhpTool.h"
#include "RequestsInFlight.h"
#include "SiteCommandsSetup.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "UrlCatcher.h"

#include "app/BackOfficeLoginPage.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/WebProject.h"
#include "shop/prestashop/PSBackOfficeUrlDialog.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "widgets/StylizedMessageBox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>

namespace {

// Holds characters that mean something in a query string or in HTML. If one layer forgot to
// encode, the value would arrive changed: a bare ampersand ends it after the first letter, and a
// bare plus is read as a space.
const QString adminPassword = QStringLiteral("p&ss+w<rd\" 1");
const QString adminEmail = QStringLiteral("admin@shop.example");

} // namespace

// The main window's back-office commands against the stand-in shop interface
// (tests/fixtures/shop-stub/router.php under PHP's built-in server).
class tst_BackOfficeCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void commandsNeedAHostAndAShop();
    void backOfficeOpensAPrivateLoginPage();
    void addressShownInTheDialog();
    void loginPageEscapesAndGoesAtExit();
    void loginPageGoesAfterItsLifetime();
    void failedAnswersShowTheCommandsText_data();
    void failedAnswersShowTheCommandsText();

private:
    // Reports failure by its result, because QVERIFY returns without a value and cannot be used in
    // a bool function. Callers wrap the call in QVERIFY.
    bool openShopSite(bool withHost, bool withShop);
    void setMode(const QString &mode, const QByteArray &body = QByteArray());
    void setBackOfficeAnswer(const QByteArray &json);
    QList<QJsonObject> requests() const;
    // Valid once m_peer has started: the port is read from the server's own output.
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_peer.port()); }

    QTemporaryDir m_home;
    // Declared before m_peer and so destroyed after it: the server's folder outlives the object
    // that runs the server.
    QTemporaryDir m_state;
    LoopbackPeer m_peer;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void tst_BackOfficeCommands::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
    const QString php = PhpTool::program();
    // A skip in initTestCase skips the test functions of the whole class, also those that write a
    // login page without using the server.
    if (php.isEmpty())
        QSKIP("php is not installed");
    // Both variables are set before the start, as a child process gets its environment when it is
    // launched.
    qputenv("SHOP_STUB_STATE", QFile::encodeName(m_state.path()));
    // PHP's built-in server handles one request at a time by default. With several workers a held
    // request does not keep the others waiting.
    qputenv("PHP_CLI_SERVER_WORKERS", "4");
    const QString stub = QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-stub");
    QVERIFY(m_peer.start(php, {"-S", "127.0.0.1:0", "-t", m_state.path(), stub + "/router.php"},
                         QRegularExpression(R"(Development Server \(http://127\.0\.0\.1:(\d+)\))"),
                         stub));
}

void tst_BackOfficeCommands::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
    // The state folder is shared by the tests, so the mode and the body are emptied here. The
    // back-office reply is left as it was: a test that depends on it sets its own.
    setMode(QString());
    // Lets requests() count from zero in the next test.
    QFile::remove(m_state.filePath("requests.log"));
}

void tst_BackOfficeCommands::cleanup()
{
    // The window goes before the folder that holds its open project. Resetting empty pointers does
    // nothing, so a test may call this itself.
    m_window.reset();
    m_folder.reset();
}

// The style dialog's previews made shop browser profiles: they go before the web engine does.
void tst_BackOfficeCommands::cleanupTestCase()
{
    ShopWebProfile::shutdown();
}

// Signs a user in with publishing settings, opens a copy of the fixture site and redirects the
// shop requests to the local server. The two flags leave out one precondition of the commands
// each.
bool tst_BackOfficeCommands::openShopSite(bool withHost, bool withShop)
{
    CustomConnexionSettings settings;
    // The host code decides here, not the FTP host set below: without the code the command reports
    // that the publishing settings are not valid.
    if (withHost)
        settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings().host = QStringLiteral("ftp.example.net");
    settings.setInternetAdress(QStringLiteral("http://shop.example"));
    settings.prestaShopInstallSettings().email = adminEmail;
    settings.prestaShopInstallSettings().adminPassword.setValue(adminPassword);
    const QString site = m_folder->filePath(QStringLiteral("site/"));
    // The order matters: the site's files must be in place before loadProject reads them, and the
    // first failure stops the chain.
    if (!signInUser(QStringLiteral("anna"), settings) || !copyOpenSiteFixture(site)
        || !m_window->loadProject(site, false, false))
        return false;
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("anna"));
    WebProject *project = WebProject::openedProject();
    // Without a current install the command answers that the shop does not seem to be installed.
    if (withShop) {
        project->setPrestaShopCurrentInstall(QStringLiteral("shop"));
        project->setPrestaShopSecurityToken(QStringLiteral("shop"), QStringLiteral("secret"));
    }
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return false;
    // Replaces the shop's public address, so that requests go to the local port and not to
    // shop.example.
    synchronizer->setBaseUrl(baseUrl());
    return true;
}

void tst_BackOfficeCommands::setMode(const QString &mode, const QByteArray &body)
{
    // The body is written before the mode, so that a request coming in between cannot meet the new
    // mode with the old body.
    QVERIFY(TestFiles::writeFile(m_state.filePath("body"), body));
    QVERIFY(TestFiles::writeFile(m_state.filePath("mode"), mode.toUtf8()));
}

// This reply serves while the mode is empty. In "body" mode the server sends the text given to
// setMode instead.
void tst_BackOfficeCommands::setBackOfficeAnswer(const QByteArray &json)
{
    QVERIFY(TestFiles::writeFile(m_state.filePath("replies/backoffice.json"), json));
}

// Reads the log afresh on each call, one JSON object a line, so a polling check sees requests as
// they come in. The empty piece after the last line break is dropped, while a line that does not
// parse still counts, as an empty object.
QList<QJsonObject> tst_BackOfficeCommands::requests() const
{
    QList<QJsonObject> result;
    const QByteArray log = TestFiles::readFile(m_state.filePath("requests.log"));
    for (const QByteArray &line : log.split('\n'))
        if (!line.trimmed().isEmpty())
            result << QJsonDocument::fromJson(line).object();
    return result;
}

void tst_BackOfficeCommands::commandsNeedAHostAndAShop()
{
    for (const bool withHost : {false, true}) {
        // Each round needs a window that has not loaded a site yet, so the one made for the test,
        // or by the round before, is replaced.
        cleanup();
        init();
        QVERIFY(openShopSite(withHost, false));
        QStringList texts;
        // Must exist before the trigger: the box is answered while trigger() runs, which is why
        // the texts can be compared right after it without polling.
        ModalAnswerer answerer([&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                texts << box->text();
                box->accept();
            }
        });
        m_window->findChild<QAction *>("aMarketwellBackOfficeManagementMenu")->trigger();
        QCOMPARE(texts, QStringList{withHost ? "Your shop does not seem to be installed.\nInstall "
                                               "it and try again."
                                             : "Your publishing settings are not valid.\nSet them "
                                               "up and try again."});
        // No request is under way that could reach the store later.
        const PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
        QVERIFY(!synchronizer || nothingInFlight(synchronizer->networkManager()));
    }
    // init() removes the log at the start of a round, so this counts the requests of the last one,
    // with a host but no shop.
    QCOMPARE(requests().size(), 0);
}

void tst_BackOfficeCommands::backOfficeOpensAPrivateLoginPage()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("headless Chromium is not installed");
    QVERIFY(openShopSite(true, true));
    setBackOfficeAnswer(R"({"success":true,"data":"admin1"})");
    UrlCatcher catcher;

    // The tool bar carries the command before the component button.
    auto *toolBar = m_window->findChild<QToolBar *>("mainToolBar");
    const QList<QAction *> actions = toolBar->actions();
    auto *toolBarAction = m_window->findChild<QAction *>("aMarketwellBackOfficeManagementToolBar");
    // The two must be neighbours: a command at index 4 needs the component button at 5. If neither
    // is on the bar, 0 is compared with -1 and the check fails.
    QCOMPARE(actions.indexOf(toolBarAction) + 1,
             actions.indexOf(m_window->findChild<QAction *>("actionAddComponent")));

    // Two triggers before the answer send one request.
    setMode("hold");
    // The held answer keeps the first request under way while the second trigger comes, by the
    // menu command's method once and by the tool bar once.
    m_window->openPrestaShopBackOffice();
    toolBarAction->trigger();
    QTRY_COMPARE(requests().size(), 1);
    // Releases the held request, which is then answered with admin1.
    setMode(QString());
    QTRY_COMPARE(catcher.urls.size(), 1);
    // The second trigger sent nothing: no other answer can open a page.
    QVERIFY(nothingInFlight(PrestaShopSynchronizer::current()->networkManager()));
    QCOMPARE(catcher.urls.size(), 1);

    const QJsonObject request = requests().first();
    QCOMPARE(request.value("method").toString(), QStringLiteral("POST"));
    // An empty query shows that the parameters travel in the body and not in the address.
    QCOMPARE(request.value("query").toString(), QString());
    QCOMPARE(request.value("post").toObject().value("q").toString(), QStringLiteral("backoffice"));
    QVERIFY(!request.value("post").toObject().value("exp").toString().isEmpty());

    // The browser gets a private page, never the password in an address.
    const QUrl page = catcher.urls.first();
    QVERIFY(page.isLocalFile());
    QVERIFY(!page.toString().contains("passwd"));
    const QFileInfo file(page.toLocalFile());
    // Modes 0600 and 0700: the owner alone (who is the user) may read.
    const QFile::Permissions readWrite
        = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QCOMPARE(file.permissions(), readWrite);
    QCOMPARE(QFileInfo(file.absolutePath()).permissions(),
             readWrite | QFile::ExeOwner | QFile::ExeUser);

    // A real browser has to run the page's script, which submits the form. What the server logs is
    // then what a user's login would send.
    HeadlessBrowser::PageRun run(page.toString(), m_folder->filePath("browser"));
    run.start();
    QVERIFY2(run.waitForFinished(), qPrintable(run.messages()));
    QList<QJsonObject> logins;
    // The macro evaluates the lambda anew at each poll, hence the clear(): entries found earlier
    // would otherwise be added again. The path keeps the earlier back-office request out of the
    // list.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            logins.clear();
            for (const QJsonObject &entry : requests())
                if (entry.value("path").toString() == "/admin1/index.php")
                    logins << entry;
            return !logins.isEmpty();
        }(),
        10000);
    const QJsonObject login = logins.first();
    QCOMPARE(login.value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(login.value("query").toString(), QString());
    const QJsonObject post = login.value("post").toObject();
    // The password has passed through an address, HTML and a form body by now, and must come out
    // exactly as it was typed.
    QCOMPARE(post.value("passwd").toString(), adminPassword);
    QCOMPARE(post.value("email").toString(), adminEmail);
    QCOMPARE(post.value("controller").toString(), QStringLiteral("AdminLogin"));
}

void tst_BackOfficeCommands::addressShownInTheDialog()
{
    QVERIFY(openShopSite(true, true));
    setBackOfficeAnswer(R"({"success":true,"data":"admin1"})");
    QString shown;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<PSBackOfficeUrlDialog *>(modal)) {
            shown = dialog->url();
            dialog->reject();
        }
    });
    m_window->findChild<QAction *>("actionBackofficeUrl")->trigger();
    // The folder name from the answer is put between the base address and a fixed query. Unlike
    // the login page's data, this address carries neither email nor password.
    QTRY_COMPARE(shown, baseUrl()
                            + QStringLiteral("/admin1/index.php?controller=AdminLogin&redirect="
                                             "AdminHome"));
}

void tst_BackOfficeCommands::loginPageEscapesAndGoesAtExit()
{
    QString path;
    {
        // The inner block ends the page's life before the last check, while the path outlives it.
        BackOfficeLoginPage page;
        // The query's items become hidden fields, and the form's action keeps neither query nor
        // fragment. The encoded quote in the path stays encoded, so it cannot end the action
        // attribute.
        path = page.write(QUrl("https://shop.example/admin%221/index.php?controller=AdminLogin"
                               "&passwd=%3C%2Fscript%3E%22%26+x&submitLogin=1#top"));
        QVERIFY(!path.isEmpty());
        const QByteArray html = TestFiles::readFile(path);
        QVERIFY2(html.contains("<form method=\"post\" action=\"https://shop.example/"
                               "admin%221/index.php\">"),
                 html.constData());
        // The value is decoded first, then escaped for HTML: %22%26+x becomes a quote, an
        // ampersand, a plus and x, then the quote and the ampersand turn into entities. The plus
        // stays a plus and is not read as a space.
        QVERIFY(html.contains(
            "<input type=\"hidden\" name=\"passwd\" value=\"&lt;/script&gt;&quot;&amp;+x\">"));
        // A closing script tag followed by a quote could come only from the raw value, as the
        // page's own closing tag has no quote after it.
        QVERIFY(!html.contains("</script>\""));
        QVERIFY(html.contains("<script>document.forms[0].submit();</script>"));
        QVERIFY(QFileInfo::exists(path));
    }
    QVERIFY(!QFileInfo::exists(path));
}

// A page goes once its lifetime is over: the journey above leaves it to the window's end, as
// waiting out a lifetime long enough for a browser on a busy machine only costs time.
void tst_BackOfficeCommands::loginPageGoesAfterItsLifetime()
{
    BackOfficeLoginPage page;
    page.setLifetime(100);
    const QString path
        = page.write(QUrl("https://shop.example/admin1/index.php?controller=AdminLogin&passwd=x"));
    QVERIFY(!path.isEmpty());
    QVERIFY(QFileInfo::exists(path));
    // This wait keeps the event loop running, so timers in this thread can fire.
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(path), 10000);
}

// An empty mode stores the answer as the back-office reply; another mode goes to the server with
// the answer as its body. The text is what the box must say, or the class name of a dialog that is
// no message box.
void tst_BackOfficeCommands::failedAnswersShowTheCommandsText_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("text");
    const QString token
        = QStringLiteral("This cannot be done: your shop installation holds a wrong "
                         "token.");
    // Message number 4 selects the program's own text: the server's word "Wrong" does not appear
    // in what is expected.
    const QByteArray wrongToken = R"({"success":false,"message":"Wrong","messageId":4})";
    QTest::newRow("back office, wrong token") << "aMarketwellBackOfficeManagementMenu"
                                              << "" << wrongToken << token;
    QTest::newRow("address, wrong token") << "actionBackofficeUrl"
                                          << "" << wrongToken << token;
    // Without a message number the server's message is put in brackets into the command's own
    // sentence, which differs from one command to the next.
    QTest::newRow("back office, server message")
        << "aMarketwellBackOfficeManagementMenu"
        << "" << QByteArray(R"({"success":false,"message":"Nope"})")
        << "The administration interface cannot be found (Nope).";
    QTest::newRow("address, not JSON") << "actionBackofficeUrl"
                                       << "body" << QByteArray("<html>oops</html>")
                                       << "The shop interface cannot be found (Unknown error).";
    QTest::newRow("back office, not JSON")
        << "aMarketwellBackOfficeManagementMenu"
        << "body" << QByteArray("<html>oops</html>")
        << "The administration interface cannot be found (Unknown error).";
    // The part in brackets is Qt's network error text, so it follows Qt's wording. %1 is filled
    // with the server's address when the test runs.
    QTest::newRow("address, network failure")
        << "actionBackofficeUrl"
        << "404" << QByteArray()
        << "The shop interface cannot be found (Error transferring %1/vq/index.php - server "
           "replied: Not Found).";
    // A successful answer is refused too when its data is not a single folder name, since it would
    // become part of an address. The a/b row shows that a slash is enough, without any dots.
    QTest::newRow("back office, not a folder name")
        << "aMarketwellBackOfficeManagementMenu"
        << "" << QByteArray(R"({"success":true,"data":"../x"})")
        << "The administration interface cannot be found (No valid administration folder).";
    QTest::newRow("address, not a folder name")
        << "actionBackofficeUrl"
        << "" << QByteArray(R"({"success":true,"data":"a/b"})")
        << "The shop interface cannot be found (No valid administration folder).";
    QTest::newRow("style sheets, wrong token") << "actionPSStyleSheetsEditor"
                                               << "" << wrongToken << token;
    // The server's message holds markup that must be shown as plain characters, so the expected
    // text is escaped by Qt's own function.
    QTest::newRow("style sheets, server message")
        << "actionPSStyleSheetsEditor"
        << "" << QByteArray(R"({"success":false,"message":"<b>x</b>"})")
        << Qt::convertFromPlainText(
               "The style sheets cannot be edited: your New-Marketwell installation looks invalid "
               "(<b>x</b>).",
               Qt::WhiteSpaceNormal);
    // The counterpart of the failures: a good answer leads to the style dialog, told by its class
    // name.
    QTest::newRow("style sheets, success")
        << "actionPSStyleSheetsEditor"
        << "" << QByteArray(R"({"success":true,"data":"admin123"})") << "PSCustomizationDialog";
}

void tst_BackOfficeCommands::failedAnswersShowTheCommandsText()
{
    QFETCH(QString, action);
    QFETCH(QString, mode);
    QFETCH(QByteArray, answer);
    QFETCH(QString, text);
    QVERIFY(openShopSite(true, true));
    if (mode.isEmpty())
        setBackOfficeAnswer(answer);
    else
        setMode(mode, answer);
    UrlCatcher catcher;
    QStringList texts;
    ModalAnswerer answerer([&](QWidget *modal) {
        // A message box is recorded by its text; the branch below records other dialogs by their
        // class. Both are rejected, so nothing stays open.
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            texts << box->text();
            box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            texts << modal->metaObject()->className();
            dialog->reject();
        }
    });
    m_window->findChild<QAction *>(action)->trigger();
    // Comparing the whole list also demands that exactly one window appeared. arg() is called only
    // for a text with a place marker, as Qt warns when there is none.
    QTRY_COMPARE(texts, QStringList{text.contains("%1") ? text.arg(baseUrl()) : text});
    // No row may open a browser page, not even the one that succeeds.
    QCOMPARE(catcher.urls, QList<QUrl>());
}

VELLORIA_TEST_MAIN(tst_BackOfficeCommands)
#include "tst_BackOfficeCommands.moc"
