/*
 * Runs the main window's shop commands against a local peer that plays the shop's server, and
 * checks which dialogs they open and which requests they send. Cases open a signed-in site through
 * openSite(), which points both the site address and the shop address at that peer. A
 * ModalAnswerer has to be in place before a command starts, because modal dialogs hold up the
 * calling code until something closes them; its callback counts what it sees, and the counts are
 * compared afterwards. The version check is started by slot name and observed through the
 * synchronizer's installStateReceived signal.
 */
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "RequestsInFlight.h"
#include "ShopStatePeer.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "editor/TlvxLinkDialog.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "shop/prestashop/PSManagerDialog.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Counts and closes the shop manager a command opens and the shop link editor that the manager's
// home-link action opens once a shop is found; the manager closes after the editor, or after 20 s.
struct ShopManagerAnswers
{
    // False when modal is neither.
    bool answer(QWidget *modal)
    {
        if (auto *links = qobject_cast<TlvxLinkDialog *>(modal)) {
            // Rejected at the first sight, so one opened editor adds one to the count.
            ++linkDialogs;
            links->reject();
        } else if (auto *manager = qobject_cast<PSManagerDialog *>(modal)) {
            // The same manager can be presented again while it stays open. The timer is invalid
            // until the first sight, so the manager is counted once, and managers is 0 or 1 for
            // one instance of this struct.
            if (!managerShown.isValid()) {
                ++managers;
                managerShown.start();
            }
            // The manager has to stay open while it looks for the shop, since its link editor
            // opens from there. If no editor comes within 20 s the manager is closed anyway,
            // leaving linkDialogs at 0, so the comparison fails and the run does not hang.
            if (linkDialogs > 0 || managerShown.hasExpired(20000))
                manager->reject();
        } else {
            return false;
        }
        // Also true when the manager was left open on purpose, so the caller does not treat it as
        // an unknown window.
        return true;
    }

    int managers = 0;
    int linkDialogs = 0;
    // Serves as the "already counted" flag as well as the time limit: a QElapsedTimer that was not
    // started is invalid.
    QElapsedTimer managerShown;
};

} // namespace

// The main window's shop installation command and its check of the shop interface version.
class tst_ShopInstallCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row too, so rows do not share a window or
    // a site folder.
    void init();
    void cleanup();
    void invalidSettingsNameTheFirstProblem_data();
    void invalidSettingsNameTheFirstProblem();
    void validSettingsOpenTheShopManager();
    void acceptedSettingsRunTheCommandAgain();
    void anotherSiteOffersToLinkTheShopHome_data();
    void anotherSiteOffersToLinkTheShopHome();
    void theVersionIsAskedOncePerUserAndSite();
    void aModalWindowPostponesTheCheck();
    void onlyAnOlderInterfaceIsOfferedAnUpdate_data();
    void onlyAnOlderInterfaceIsOfferedAnUpdate();
    void theShopMenuInstallEntryOpensTheShopManager();

private:
    bool openSite(const CustomConnexionSettings &settings);
    static CustomConnexionSettings validSettings();
    // Runs the command, closing each shop manager dialog it opens; returns how many opened.
    static int shopManagersOpenedBy(const std::function<void()> &command);

    QTemporaryDir m_home;
    // Started once and shared by the cases, so init() has to put its state and its request list
    // back.
    ShopStatePeer m_peer;
    // Declared before m_window: members are destroyed in reverse order, so the window goes before
    // the folder it works in, even without cleanup().
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void tst_ShopInstallCommand::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
    // A failure here stops the whole class, as Qt Test runs no case after a failed initTestCase().
    QVERIFY(m_peer.start());
}

void tst_ShopInstallCommand::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
    m_peer.setScenario(QString());
    // The default interface version is the one the "equal" row below expects no update question
    // for. Cases that only look at requests or managers are therefore not disturbed by that
    // question.
    m_peer.setState({{QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
                     {QStringLiteral("apiVersion"), QStringLiteral("1.17.48")}});
    m_peer.clearRequests();
}

void tst_ShopInstallCommand::cleanup()
{
    // The window was created on the folder's path, so it is destroyed before the folder is
    // deleted.
    m_window.reset();
    m_folder.reset();
}

// Settings the install command accepts. Cases for bad settings start from these and spoil one
// part, so that a message can be traced to that part.
CustomConnexionSettings tst_ShopInstallCommand::validSettings()
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings().host = QStringLiteral("ftp.example.net");
    DatabaseSettings &database = settings.databaseSettings();
    database.sqlHost = QStringLiteral("db.example.net");
    database.sqlDatabase = QStringLiteral("shop");
    database.sqlLogin = QStringLiteral("anna");
    database.sqlPassword.setValue(QStringLiteral("secret"));
    return settings;
}

// Signs in, copies the fixture into the user's site folder, loads it and points the shop at the
// peer. It returns false at the first step that fails, and later steps depend on earlier ones: the
// project path comes from the sign-in, and the opened project and the synchronizer are used only
// after loading.
bool tst_ShopInstallCommand::openSite(const CustomConnexionSettings &settings)
{
    CustomConnexionSettings withAddress = settings;
    withAddress.setInternetAdress(m_peer.baseUrl() + QStringLiteral("/"));
    if (!signInUser(QStringLiteral("anna"), withAddress))
        return false;
    // The web space's own site folder, so that signing in again reopens the same site.
    const QString site = QFileInfo(Identity::instance().projectFilePath()).absolutePath();
    // The fixture has to be in the folder before loadProject() reads it.
    if (!copyOpenSiteFixture(site) || !m_window->loadProject(site, false, false))
        return false;
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("anna"));
    WebProject::openedProject()->setPrestaShopCurrentInstall(QStringLiteral("shop"));
    if (!WebProject::openedProject()->save())
        return false;
    // Fetched after the project is loaded, and tested because it may be null.
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer)
        return false;
    // The last part of the address matches the install name "shop" set on the project above, which
    // is also the name the peer lists under installedVersions in the cases that need a found shop.
    synchronizer->setBaseUrl(m_peer.baseUrl() + QStringLiteral("/shop"));
    return true;
}

void tst_ShopInstallCommand::invalidSettingsNameTheFirstProblem_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("catalogueHost");
    QTest::addColumn<QString>("message");

    // Both problems are present but a single message is expected, which fixes the order: local
    // publication is examined before the host.
    QTest::newRow("local publication wins") << true << true
                                            << "Local publishing does not work with the shop "
                                               "installation. Turn it off now.";
    QTest::newRow("catalogue host")
        << false << true << "Your publishing settings are not valid. Edit them now.";
    // The host is left valid here; the test empties only the database login, so the message has to
    // come from the database check.
    QTest::newRow("incomplete database")
        << false << false << "Your MySQL publishing settings are not valid. Edit them now.";
}

void tst_ShopInstallCommand::invalidSettingsNameTheFirstProblem()
{
    QFETCH(bool, local);
    QFETCH(bool, catalogueHost);
    QFETCH(QString, message);

    QVERIFY(openSite(validSettings()));
    // A reference to the live settings, changed after openSite(), so the site itself is opened
    // with valid ones and only the command meets the problem.
    CustomConnexionSettings &settings
        = ApplicationSettings::instance()->currentUserSettings()->customConnexionSettings();
    if (local)
        settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    if (catalogueHost)
        settings.setHostCode(QStringLiteral("ovh"));
    if (!local && !catalogueHost)
        settings.databaseSettings().sqlLogin.clear();

    QStringList messages;
    int managers = 0;
    int settingsDialogs = 0;
    ModalAnswerer answerer([&](QWidget *modal) {
        // The order of the tests matters: message boxes and the shop manager are dialogs too, so
        // the general QDialog branch has to come last or it would count them as settings dialogs.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (qobject_cast<PSManagerDialog *>(modal)) {
            // Not expected in any row; it is closed all the same so that a wrong result shows up
            // as a count and not as a blocked test.
            ++managers;
            static_cast<QDialog *>(modal)->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            // The user's settings, cancelled: the command ends.
            ++settingsDialogs;
            dialog->reject();
        }
    });
    m_window->installPrestaShop();
    // The whole list is compared, so a second message after the first problem fails the case as
    // well.
    QCOMPARE(messages, QStringList{message});
    // Shows that OK led on to a settings dialog; the next line shows that cancelling it did not
    // let the installation go ahead.
    QVERIFY(settingsDialogs > 0);
    QCOMPARE(managers, 0);
}

void tst_ShopInstallCommand::validSettingsOpenTheShopManager()
{
    QVERIFY(openSite(validSettings()));
    QCOMPARE(shopManagersOpenedBy([this] { m_window->installPrestaShop(-1); }), 1);
}

void tst_ShopInstallCommand::acceptedSettingsRunTheCommandAgain()
{
    QVERIFY(openSite(validSettings()));
    // Only the host code is spoiled. The FTP and database values stay complete, so accepting the
    // settings dialog is enough to make the second run pass.
    ApplicationSettings::instance()->currentUserSettings()->customConnexionSettings().setHostCode(
        QStringLiteral("ovh"));
    // The peer reports an installed shop, without which the manager would not reach the link
    // editor that this case waits for.
    m_peer.setState({{QStringLiteral("installedVersions"), QJsonArray{QStringLiteral("shop")}},
                     {QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
                     {QStringLiteral("apiVersion"), QStringLiteral("1.17.48")},
                     {QStringLiteral("tokenFileAvailable"), true}});

    QStringList messages;
    int settingsDialogs = 0;
    // The link editor shows the action the command was given.
    ShopManagerAnswers shop;
    ModalAnswerer answerer([&](QWidget *modal) {
        // Asked first; the manager and the link editor are dealt with there, and the branches
        // below see only the command's own message and settings windows.
        if (shop.answer(modal))
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto *dialog = qobject_cast<UIWebSiteProperties *>(modal)) {
            // The user's settings, accepted as shown: they leave the catalogue host.
            ++settingsDialogs;
            dialog->accept();
        }
    });
    // The argument has to survive the detour through the settings dialog: the command is started
    // once here, and the link editor opens only if the repeated run still has the same action.
    m_window->installPrestaShop(1);
    QCOMPARE(messages,
             QStringList{QStringLiteral("Your publishing settings are not valid. Edit them now.")});
    QCOMPARE(settingsDialogs, 1);
    QCOMPARE(shop.managers, 1);
    QCOMPARE(shop.linkDialogs, 1);
}

void tst_ShopInstallCommand::anotherSiteOffersToLinkTheShopHome_data()
{
    QTest::addColumn<QString>("shopLink");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("managers");

    // With a shop link, the question comes up in both of the first two rows and only Yes opens the
    // manager. Without a link there is no question, so the Yes in the third row has nothing to
    // answer and no manager opens.
    QTest::newRow("yes") << "index.html" << int(QMessageBox::Yes) << 1 << 1;
    QTest::newRow("no") << "index.html" << int(QMessageBox::No) << 1 << 0;
    QTest::newRow("no shop link") << QString() << int(QMessageBox::Yes) << 0 << 0;
}

void tst_ShopInstallCommand::anotherSiteOffersToLinkTheShopHome()
{
    QFETCH(QString, shopLink);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(int, managers);

    CustomConnexionSettings settings = validSettings();
    // Set before openSite(), because the settings are handed over at sign-in.
    settings.prestaShopInstallSettings().shopLink.setUrl(shopLink);
    QVERIFY(openSite(settings));
    m_peer.setState({{QStringLiteral("installedVersions"), QJsonArray{QStringLiteral("shop")}},
                     {QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
                     {QStringLiteral("apiVersion"), QStringLiteral("1.17.48")},
                     {QStringLiteral("tokenFileAvailable"), true}});
    UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    QVERIFY(user);
    // The user last worked on another site of the web space.
    user->setRecentWebsiteIndex(1);

    QStringList asked;
    // The link editor shows that the manager was given the home-link action.
    ShopManagerAnswers shop;
    // A window nobody answers (the site loader waiting for good, say) is closed after a minute
    // and named, so that the switch ends and the case fails instead of hanging.
    QStringList leftOpen;
    // A QPointer turns null when its window is deleted, so a later window that happens to get the
    // same address is still taken as a new one and gets its own minute.
    QPointer<QWidget> current;
    QElapsedTimer currentShown;
    ModalAnswerer answerer([&](QWidget *modal) {
        // The time is measured per window: a run of several short dialogs does not use up the
        // limit meant for one that is stuck.
        if (modal != current) {
            current = modal;
            currentShown.start();
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // Only a question that defaults to Yes is recorded.
            if (box->defaultButton() == box->button(QMessageBox::Yes))
                asked << box->text();
            // button() gives null when the box lacks the row's button, for example a plain OK
            // message; such a box is rejected so that the switch can go on.
            if (QAbstractButton *button = box->button(QMessageBox::StandardButton(answer)))
                button->click();
            else
                box->reject();
        } else if (!shop.answer(modal) && currentShown.hasExpired(60000)) {
            // Reached only by windows that are neither a message box nor known to the shop
            // answers, since the manager has its own limit of 20 s.
            leftOpen << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    // Through the window's own deferred switch, as the site selector does. The condition is
    // read between two rounds of events at this level only: once the switch has set the recent
    // site, its slot has returned, every question and dialog it opened included.
    m_window->changeWebSite(0);
    // The index was set to 1 above, so the condition cannot hold before the switch has run. The
    // 180 s leave room for the 20 s and 60 s limits in the answerer to expire first, so a stuck
    // window is reported by name below.
    QVERIFY2(QTest::qWaitFor([user] { return user->recentWebsiteIndex() == 0; }, 180000),
             "the site switch did not run");
    QVERIFY2(leftOpen.isEmpty(), qPrintable(leftOpen.join(QLatin1Char(','))));
    QCOMPARE(asked.size(), questions);
    // The text is compared only when a question is expected, as first() needs a list that is not
    // empty.
    if (questions)
        QCOMPARE(asked.first(), QStringLiteral("Do you want your shop's home link to point to one "
                                               "of this site's pages?"));
    QCOMPARE(shop.managers, managers);
    // Each expected manager has to reach the link editor: 1 and 1 for "yes", 0 and 0 for the other
    // rows. A manager closed by its time limit would give 1 and 0.
    QCOMPARE(shop.linkDialogs, managers);
}

void tst_ShopInstallCommand::theVersionIsAskedOncePerUserAndSite()
{
    QVERIFY(openSite(validSettings()));
    // Answers are counted: PHP's server may drop a connection, which Qt then sends again.
    QSignalSpy answers(PrestaShopSynchronizer::current(),
                       &PrestaShopSynchronizer::installStateReceived);
    // The slot is called by name through the meta-object. invokeMethod() returns false if no such
    // slot exists, so a renamed slot fails here. In the same thread the slot has finished when the
    // call returns.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "checkPrestaShopApiVersion_timeout"));
    // The answer comes over the network, so the event loop has to run until it arrives.
    QTRY_COMPARE(answers.size(), 1);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "checkPrestaShopApiVersion_timeout"));
    // A second question would be under way now.
    QVERIFY(nothingInFlight(PrestaShopSynchronizer::current()->networkManager(),
                            QUrl(PrestaShopSynchronizer::current()->installStateUrl())));
    // The same user and site were already checked, so the second call must leave the count at 1.
    QCOMPARE(answers.size(), 1);
}

void tst_ShopInstallCommand::aModalWindowPostponesTheCheck()
{
    QVERIFY(openSite(validSettings()));
    QSignalSpy answers(PrestaShopSynchronizer::current(),
                       &PrestaShopSynchronizer::installStateReceived);
    QDialog modal(m_window.get());
    // A zero timer fires only once an event loop runs, here the one inside exec(). The check is
    // thus made while the dialog is really open, and accept() then lets exec() return.
    QTimer::singleShot(0, &modal, [this, &modal] {
        QMetaObject::invokeMethod(m_window.get(), "checkPrestaShopApiVersion_timeout");
        modal.accept();
    });
    modal.exec();
    // Nothing was asked while the modal window was open.
    QVERIFY(nothingInFlight(PrestaShopSynchronizer::current()->networkManager(),
                            QUrl(PrestaShopSynchronizer::current()->installStateUrl())));
    // Zero has meaning only after the line above: with no request under way, no answer can still
    // arrive late.
    QCOMPARE(answers.size(), 0);
    // Postponed, not dropped: the check runs once no modal window is open.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "checkPrestaShopApiVersion_timeout"));
    QTRY_COMPARE(answers.size(), 1);
}

void tst_ShopInstallCommand::onlyAnOlderInterfaceIsOfferedAnUpdate_data()
{
    QTest::addColumn<QString>("apiVersion");
    QTest::addColumn<int>("questions");

    // The rows lie around 1.17.48. The last number of 1.18.0 is 0, smaller than 48, so this row
    // would fail if the parts were not compared from left to right.
    QTest::newRow("older") << "1.17.47" << 1;
    QTest::newRow("equal") << "1.17.48" << 0;
    QTest::newRow("newer") << "1.18.0" << 0;
}

void tst_ShopInstallCommand::onlyAnOlderInterfaceIsOfferedAnUpdate()
{
    QFETCH(QString, apiVersion);
    QFETCH(int, questions);

    QVERIFY(openSite(validSettings()));
    int asked = 0;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            ++asked;
            // The offer is declined, so no update starts and only the question itself is tested.
            box->reject();
        }
    });
    // The slot reads the versions from a map nested under "data", so the argument has that shape.
    const QVariantMap json{
        {QStringLiteral("data"),
         QVariantMap{{QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
                     {QStringLiteral("apiVersion"), apiVersion}}}};
    // The state is handed straight to the slot without a request. The call is direct, so a
    // question has been opened and closed by the time it returns, and the count can be compared at
    // once.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "synchronizer_installStateReceived",
                                      Q_ARG(QVariantMap, json)));
    QCOMPARE(asked, questions);
}

void tst_ShopInstallCommand::theShopMenuInstallEntryOpensTheShopManager()
{
    QVERIFY(openSite(validSettings()));
    // The action is found by its object name; renaming it in the window makes the next check fail
    // before the null pointer is used.
    auto *install = m_window->findChild<QAction *>(QStringLiteral("install_shop_action"));
    QVERIFY(install);
    QCOMPARE(shopManagersOpenedBy([install] { install->trigger(); }), 1);
}

int tst_ShopInstallCommand::shopManagersOpenedBy(const std::function<void()> &command)
{
    int managers = 0;
    // The answerer lives only as long as this call, so it covers the dialogs of one command and
    // leaves later ones alone.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (qobject_cast<PSManagerDialog *>(modal)) {
            ++managers;
            // Closing during the state check: nothing runs, so the window closes at once.
            static_cast<QDialog *>(modal)->reject();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->button(QMessageBox::Ok)->click();
        }
    });
    // The command must keep its dialogs within this call: a manager opened later, from the event
    // loop, would not be counted.
    command();
    return managers;
}

VELLORIA_TEST_MAIN(tst_ShopInstallCommand)
#include "tst_ShopInstallCommand.moc"
