/*
 * Checks how a shop's answer about its state turns into signals, and how a widget turns those
 * signals into pages, labels and requests. A local peer plays the shop: a test opens a site,
 * records a current installation in its project, sets the peer's answer and starts a check. The
 * manager sends one request and reports what it finds between a started and a finished signal. Its
 * tests log these signals in order, while the widget tests spy on the widget and read its named
 * children. The peer and the signed-in user are shared by the tests, so the peer is reset before
 * each of them.
 */
#include "CarriedShopVersion.h"
#include "NamedChild.h"
#include "OpenSite.h"
#include "ShopStatePeer.h"
#include "ShopStateUser.h"
#include "TestMain.h"

#include "shop/prestashop/PSNotificationContainer.h"
#include "shop/prestashop/PSStateManager.h"
#include "shop/prestashop/PSStateManagerWidget.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

// The manager's signals in the order they came, each with its arguments.
class SignalLog : public QObject
{
public:
    // The log has to be built before the check starts, because a check can emit its signals before
    // it returns. The log itself is the context of the connections, so they end when it is
    // destroyed.
    explicit SignalLog(PSStateManager *manager)
    {
        connect(manager, &PSStateManager::started, this, [this] { entries << "started"; });
        connect(manager, &PSStateManager::error, this,
                [this](const QString &error) { entries << "error " + error; });
        connect(manager, &PSStateManager::installationRequested, this,
                [this] { entries << "installationRequested"; });
        connect(manager, &PSStateManager::installationsReceived, this,
                [this](const QStringList &installations, const QString &current) {
                    // The list is joined with commas, so an empty list leaves two spaces in the
                    // entry: "installations  / shop".
                    entries << "installations " + installations.join(',') + " / " + current;
                });
        connect(manager, &PSStateManager::currentInstallationReceived, this,
                [this](const QString &shop, const QString &api) {
                    entries << "current " + shop + " " + api;
                });
        connect(manager, &PSStateManager::currentInstallationUpgradable, this,
                [this](const QString &shop, const QString &newShop) {
                    entries << "upgradable " + shop + " > " + newShop;
                });
        connect(manager, &PSStateManager::currentInstallationApiUpgradable, this,
                [this](const QString &shop, const QString &api, const QString &newApi) {
                    entries << "apiUpgradable " + shop + " " + api + " > " + newApi;
                });
        connect(manager, &PSStateManager::finished, this, [this] { entries << "finished"; });
    }
    // Runs the event loop until "finished" is logged or the time is up. An entry from an earlier
    // check satisfies it at once, so the entries have to be cleared before a second check is
    // awaited.
    bool waitFinished(int timeout = 10000)
    {
        return QTest::qWaitFor([this] { return entries.contains(QStringLiteral("finished")); },
                               timeout);
    }

    QStringList entries;
};

} // namespace

class tst_ShopState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void answersBecomeSignalsInOrder_data();
    void answersBecomeSignalsInOrder();
    void theCheckIsOnePostToTheCurrentInstallation();
    void failuresRequestAnInstallationOnlyWhereNoneIsRecorded_data();
    void failuresRequestAnInstallationOnlyWhereNoneIsRecorded();
    void aCheckWhilePendingSendsNothing();
    void aServerThatNeverAnswersEndsAsAFailedCheck();
    void withoutASiteTheCheckEndsAtOnce();
    void widgetShowsTheInstallationsFound_data();
    void widgetShowsTheInstallationsFound();
    void widgetKeepsARecordedShopWhenTheCheckFails();
    void widgetTurnsClicksIntoRequests();

private:
    ShopStatePeer m_peer;
};

void tst_ShopState::initTestCase()
{
    // The peer has to listen before the user signs in, since the sign-in takes its address. If it
    // cannot start, the failure here keeps the tests from running.
    QVERIFY(m_peer.start());
    ShopStateUser::signIn(m_peer.baseUrl() + QStringLiteral("/"));
}

// Runs before each test and each of its data rows. Without it a scenario set by one row would
// reach the next, and the tests that count requests would count those of their predecessors.
void tst_ShopState::init()
{
    m_peer.setScenario(QString());
    m_peer.clearRequests();
}

void tst_ShopState::cleanupTestCase()
{
    ShopStateUser::signOut();
}

void tst_ShopState::answersBecomeSignalsInOrder_data()
{
    QTest::addColumn<bool>("carry1614");
    QTest::addColumn<QString>("currentInstall");
    QTest::addColumn<QJsonObject>("data");
    QTest::addColumn<QStringList>("expected");

    // Builds the peer's answer. The shop version is used twice, as the version installed and as
    // the one the interface is made for. Without a token the key is left out altogether instead of
    // being sent as false.
    const auto state
        = [](const QStringList &installed, const QString &shop, const QString &api, bool token) {
              QJsonObject data{
                  {QStringLiteral("installedVersions"), QJsonArray::fromStringList(installed)},
                  {QStringLiteral("prestaVersion"), shop},
                  {QStringLiteral("apiVersion"), api},
                  {QStringLiteral("forPrestaVersion"), shop}};
              if (token)
                  data.insert(QStringLiteral("tokenFileAvailable"), true);
              return data;
          };
    QTest::newRow("same version carried")
        << false << "shop_1_5_2_0" << state({"shop_1_5_2_0"}, "1.5.2.0", "1.17.48", true)
        << QStringList{"installations shop_1_5_2_0 / shop_1_5_2_0", "current 1.5.2.0 1.17.48",
                       "finished"};
    QTest::newRow("fourth part higher than carried")
        << false << "shop_1_5_2_1" << state({"shop_1_5_2_1"}, "1.5.2.1", "1.17.48", true)
        << QStringList{"installations shop_1_5_2_1 / shop_1_5_2_1", "current 1.5.2.1 1.17.48",
                       "finished"};
    QTest::newRow("fourth part differs, target listed")
        << false << "shop_1_5_2_1"
        << state({"shop_1_5_2_1", "shop_1_5_2_0"}, "1.5.2.1", "1.17.48", true)
        << QStringList{"installations shop_1_5_2_1,shop_1_5_2_0 / shop_1_5_2_1",
                       "current 1.5.2.1 1.17.48", "finished"};
    QTest::newRow("installed shop higher")
        << false << "shop" << state({"shop"}, "1.6.0.9", "1.17.48", true)
        << QStringList{"installations shop / shop", "current 1.6.0.9 1.17.48", "finished"};
    QTest::newRow("newer shop carried")
        << true << "shop_1_5_2_0" << state({"shop_1_5_2_0"}, "1.5.2.0", "1.17.48", true)
        << QStringList{"installations shop_1_5_2_0 / shop_1_5_2_0", "current 1.5.2.0 1.17.48",
                       "upgradable 1.5.2.0 > 1.6.1.4", "finished"};
    // The folder shop_1_6_1_4 is already among the installations, so an upgrade to that version is
    // not offered again.
    QTest::newRow("newer shop carried, target listed")
        << true << "shop_1_5_2_0"
        << state({"shop_1_5_2_0", "shop_1_6_1_4"}, "1.5.2.0", "1.17.48", true)
        << QStringList{"installations shop_1_5_2_0,shop_1_6_1_4 / shop_1_5_2_0",
                       "current 1.5.2.0 1.17.48", "finished"};
    QTest::newRow("versions of other lengths")
        << true << "shop_1_6_1_10" << state({"shop_1_6_1_10"}, "1.6.1.10", "1.17.48", true)
        << QStringList{"installations shop_1_6_1_10 / shop_1_6_1_10", "current 1.6.1.10 1.17.48",
                       "finished"};
    // Without the token file the interface is offered even though its version is the same, which
    // is why both sides read 1.17.48.
    QTest::newRow("no token file")
        << false << "shop" << state({"shop"}, "1.5.2.0", "1.17.48", false)
        << QStringList{"installations shop / shop", "current 1.5.2.0 1.17.48",
                       "apiUpgradable 1.5.2.0 1.17.48 > 1.17.48", "finished"};
    QTest::newRow("older interface, newer shop carried")
        << true << "shop_1_5_2_0" << state({"shop_1_5_2_0"}, "1.5.2.0", "0.9", false)
        << QStringList{"installations shop_1_5_2_0 / shop_1_5_2_0", "current 1.5.2.0 0.9",
                       "upgradable 1.5.2.0 > 1.6.1.4", "apiUpgradable 1.5.2.0 0.9 > 1.17.48",
                       "finished"};
    QTest::newRow("keys missing") << false << "shop" << QJsonObject()
                                  << QStringList{"installations  / shop", "current  ",
                                                 "upgradable  > 1.5.2.0", "apiUpgradable   > ",
                                                 "finished"};
}

void tst_ShopState::answersBecomeSignalsInOrder()
{
    QFETCH(bool, carry1614);
    QFETCH(QString, currentInstall);
    QFETCH(QJsonObject, data);
    QFETCH(QStringList, expected);

    std::unique_ptr<CarriedShopVersion> carried;
    if (carry1614) {
        carried = std::make_unique<CarriedShopVersion>(QStringLiteral("1.6.1.4"),
                                                       QStringLiteral("1.18.0"));
        QVERIFY(carried->isRegistered());
    }
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(currentInstall);
    m_peer.setState(data);
    PSStateManager manager;
    SignalLog log(&manager);
    manager.check();
    QVERIFY(log.waitFinished());
    // The rows leave out the first signal, which is the same for each of them.
    expected.prepend(QStringLiteral("started"));
    // The whole list is compared, so a signal too many or in the wrong place fails as well as a
    // missing one.
    QCOMPARE(log.entries, expected);
}

void tst_ShopState::theCheckIsOnePostToTheCurrentInstallation()
{
    OpenSite site;
    QVERIFY(site.opened);
    // A folder name without a version in it shows that the address is made from the recorded name
    // alone: "boutique" gives /boutique/vq/index.php.
    site.project.setPrestaShopCurrentInstall(QStringLiteral("boutique"));
    m_peer.setState({{QStringLiteral("tokenFileAvailable"), true}});
    PSStateManager manager;
    SignalLog log(&manager);
    manager.check();
    QVERIFY(log.waitFinished());
    const QList<QJsonObject> requests = m_peer.requests();
    // One request is the whole check. The installations, the versions and the token's state come
    // from a single answer.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(requests.first().value("path").toString(), QStringLiteral("/boutique/vq/index.php"));
    QCOMPARE(requests.first().value("body").toString(),
             QStringLiteral("service=info&q=installState"));
}

// The expected entries are regular expressions, because part of the error texts comes from the
// network or the parser and may vary in wording.
void tst_ShopState::failuresRequestAnInstallationOnlyWhereNoneIsRecorded_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("currentInstall");
    QTest::addColumn<QStringList>("expected");

    // With no installation recorded, a failure is taken as a sign that there is none, and one is
    // requested between the error and the end. The next row records "shop", and the same failure
    // then requests nothing.
    QTest::newRow("http error, nothing recorded")
        << "500" << QByteArray() << QString()
        << QStringList{"started", "error .*Internal Server Error", "installationRequested",
                       "finished"};
    QTest::newRow("http error, installation recorded")
        << "500" << QByteArray() << "shop"
        << QStringList{"started", "error .*Internal Server Error", "finished"};
    // A page that is not JSON counts as a failed check although the request itself succeeded. Only
    // some error text is required here.
    QTest::newRow("not json") << "" << QByteArray("<html>Parse error</html>") << QString()
                              << QStringList{"started", "error .+", "installationRequested",
                                             "finished"};
    // A refusal in valid JSON passes on the interface's message and adds its number: "Invalid
    // data." and 12 become "Invalid data. (#12)". The dot and the brackets are escaped because the
    // entry is a pattern.
    QTest::newRow("refused, the interface's words")
        << "" << QByteArray(R"({"success":false,"message":"Invalid data.","messageId":12})")
        << "shop" << QStringList{"started", "error Invalid data\\. \\(#12\\)", "finished"};
}

void tst_ShopState::failuresRequestAnInstallationOnlyWhereNoneIsRecorded()
{
    QFETCH(QString, scenario);
    QFETCH(QByteArray, answer);
    QFETCH(QString, currentInstall);
    QFETCH(QStringList, expected);

    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(currentInstall);
    // The rows with a scenario leave the answer empty, and the rows with an answer leave the
    // scenario empty.
    m_peer.setScenario(scenario);
    m_peer.setAnswer(answer);
    PSStateManager manager;
    SignalLog log(&manager);
    manager.check();
    QVERIFY(log.waitFinished());
    // Equal sizes are checked first, so the index below stays within both lists.
    QCOMPARE(log.entries.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Anchored at both ends, so a pattern has to match the whole entry: "started" would not
        // accept a longer text.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(expected.at(i)));
        QVERIFY2(pattern.match(log.entries.at(i)).hasMatch(), qPrintable(log.entries.at(i)));
    }
}

void tst_ShopState::aCheckWhilePendingSendsNothing()
{
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    m_peer.setState({{QStringLiteral("tokenFileAvailable"), true}});
    PSStateManager manager;
    SignalLog log(&manager);
    // The reply is only released once its answer is handled: a check from the finishing slot is
    // ignored as well.
    connect(&manager, &PSStateManager::finished, this, [&manager] { manager.check(); });
    // The first call sends the request. The second comes while the reply is outstanding and must
    // neither send another nor emit a second started signal.
    manager.check();
    manager.check();
    QVERIFY(log.waitFinished());
    // Removes just the connection made above for this receiver. The log has its own connections
    // and goes on recording.
    disconnect(&manager, &PSStateManager::finished, this, nullptr);
    QCOMPARE(log.entries.count(QStringLiteral("started")), 1);
    QCOMPARE(m_peer.requests().size(), 1);
    // The old "finished" entry would end the next wait at once.
    log.entries.clear();
    manager.check();
    QVERIFY(log.waitFinished());
    // Once the reply is released a check works again, so the total rises from one to two: being
    // busy is a passing state.
    QCOMPARE(m_peer.requests().size(), 2);
}

void tst_ShopState::aServerThatNeverAnswersEndsAsAFailedCheck()
{
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    m_peer.setScenario(QStringLiteral("sleep"));
    // The synchronizer belongs to the open site, so the limit can be set only after the site is
    // opened. Half a second is far below the ten seconds waited for, so the check ends through
    // this limit and not through the test's own.
    PrestaShopSynchronizer::current()->networkManager()->setTransferTimeout(500);
    PSStateManager manager;
    SignalLog log(&manager);
    QElapsedTimer timer;
    timer.start();
    manager.check();
    QVERIFY(log.waitFinished(10000));
    QVERIFY(timer.elapsed() < 10000);
    // The three entries are started, error and finished. No installation is requested, because a
    // shop is recorded and a silent server does not prove that it is gone.
    QCOMPARE(log.entries.size(), 3);
    QVERIFY(log.entries.at(1).startsWith(QStringLiteral("error ")));
    QCOMPARE(log.entries.last(), QStringLiteral("finished"));
}

void tst_ShopState::withoutASiteTheCheckEndsAtOnce()
{
    PSStateManager manager;
    SignalLog log(&manager);
    manager.check();
    // Compared without running the event loop: with no open site the signals come during the call
    // itself. A caller therefore has to be connected before it starts a check.
    QCOMPARE(log.entries, (QStringList{"started", "error No valid project found", "finished"}));
    QVERIFY(m_peer.requests().isEmpty());
}

// The first two columns are what the shop lists and what the project records. The other three are
// the entries of the box, whether its row is shown, and whether a shop counts as installed.
void tst_ShopState::widgetShowsTheInstallationsFound_data()
{
    QTest::addColumn<QStringList>("installations");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("rowShown");
    QTest::addColumn<bool>("installed");

    QTest::newRow("a choice") << QStringList{"a", "b"} << "a" << QStringList{"a", "b"} << true
                              << true;
    // With a single entry there is nothing to choose, so the row is hidden although the box is
    // filled.
    QTest::newRow("only the current one")
        << QStringList{"a"} << "a" << QStringList{"a"} << false << true;
    // The project records "a" but the answer does not list it. It is added to the box all the same
    // and counts as installed.
    QTest::newRow("current one not listed")
        << QStringList() << "a" << QStringList{"a"} << false << true;
    // Neither side knows an installation. This is the only row that expects an installation to be
    // requested.
    QTest::newRow("none") << QStringList() << "" << QStringList() << false << false;
}

void tst_ShopState::widgetShowsTheInstallationsFound()
{
    QFETCH(QStringList, installations);
    QFETCH(QString, current);
    QFETCH(QStringList, entries);
    QFETCH(bool, rowShown);
    QFETCH(bool, installed);

    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(current);
    m_peer.setState(
        {{QStringLiteral("installedVersions"), QJsonArray::fromStringList(installations)},
         {QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
         {QStringLiteral("apiVersion"), QStringLiteral("1.17.48")},
         {QStringLiteral("tokenFileAvailable"), true}});
    PSStateManagerWidget widget;
    // The widget has to be on screen, because a child of a hidden window is never visible and the
    // check of the row would prove nothing.
    widget.show();
    // The spies are set up before the check, so signals emitted while it starts are counted too.
    QSignalSpy finished(&widget, &PSStateManagerWidget::finished);
    QSignalSpy requested(&widget, &PSStateManagerWidget::installationRequested);
    QSignalSpy informations(&widget, &PSStateManagerWidget::updateInformationsRequested);
    widget.check();
    QVERIFY(finished.wait(10000));

    // The children are found by their object names, so renaming one in the form breaks these
    // lookups.
    auto *combo = namedChild<QComboBox>(&widget, "cbInstalls");
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    QCOMPARE(shown, entries);
    QCOMPARE(combo->currentText(), current);
    QCOMPARE(namedChild<QWidget>(&widget, "wInstalls")->isVisible(), rowShown);
    QCOMPARE(finished.first().first().toBool(), installed);
    QCOMPARE(widget.hasInstallations(), installed);
    // Without an installation the loading page stays in front, even though the check itself
    // succeeded.
    QCOMPARE(namedChild<QStackedWidget>(&widget, "swPages")->currentWidget()->objectName(),
             installed ? QStringLiteral("wState") : QStringLiteral("wLoading"));
    // The request for an installation goes out exactly once where none was found. Fresh
    // information is asked for once in either case.
    QCOMPARE(requested.size(), installed ? 0 : 1);
    QCOMPARE(informations.size(), 1);
    // The text is set in each row, even where its page is not in front. It holds both versions
    // from the answer and a link whose target, "backoffice", is a keyword and not an address.
    QVERIFY(namedChild<QLabel>(&widget, "lLoadingInformation")
                ->text()
                .contains(QStringLiteral("(1.5.2.0) with api (1.17.48)")
                          + QStringLiteral(" is already installed and configured.<br /><a "
                                           "href=\"backoffice\">")));
}

void tst_ShopState::widgetKeepsARecordedShopWhenTheCheckFails()
{
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    // The message holds markup on purpose, to see whether the label shows it as text.
    m_peer.setAnswer(R"({"success":false,"message":"<b>Bad</b> token","messageId":7})");
    PSStateManagerWidget widget;
    QSignalSpy finished(&widget, &PSStateManagerWidget::finished);
    QSignalSpy requested(&widget, &PSStateManagerWidget::installationRequested);
    QSignalSpy error(&widget, &PSStateManagerWidget::error);
    widget.check();
    QVERIFY(finished.wait(10000));
    // True despite the error: a recorded shop counts as installed even when it could not be asked.
    // The loading page stays in front, since there is no state to show.
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(requested.size(), 0);
    QCOMPARE(error.size(), 1);
    QCOMPARE(namedChild<QStackedWidget>(&widget, "swPages")->currentWidget()->objectName(),
             QStringLiteral("wLoading"));
    auto *message = namedChild<QLabel>(&widget, "lMessage");
    // The shop's words are escaped, while the line break and the link that follow are the widget's
    // own markup and must still work.
    QVERIFY(message->text().startsWith(QStringLiteral("&lt;b&gt;Bad&lt;/b&gt; token (#7)<br />")));
    QVERIFY(message->text().contains(QStringLiteral("<a href=\"check\">")));

    // The link asks again; this time the shop answers.
    m_peer.setState({{QStringLiteral("installedVersions"), QJsonArray{QStringLiteral("shop")}},
                     {QStringLiteral("tokenFileAvailable"), true}});
    // Empties the spy, so the results of the failed check are gone before the second one starts.
    finished.clear();
    // The first reply may still be waiting for its deletion, and until then a check is ignored.
    // Delivering the deletion now lets the link start a new one; otherwise the wait below could
    // run out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Emitted directly instead of clicking into the rendered text, whose position depends on the
    // font. The widget must react to the target "check".
    emit message->linkActivated(QStringLiteral("check"));
    QVERIFY(finished.wait(10000));
    QCOMPARE(namedChild<QStackedWidget>(&widget, "swPages")->currentWidget()->objectName(),
             QStringLiteral("wState"));
    // After the successful check the error is gone from the label and the waiting text is back,
    // ready for the next check.
    QCOMPARE(message->text(), QStringLiteral("Checking installation, please wait..."));
}

void tst_ShopState::widgetTurnsClicksIntoRequests()
{
    PSStateManagerWidget widget;
    QStringList signals_;
    // Makes one slot per signal that notes its name. The name is kept as a pointer, which is fine
    // for the string literals used below because they live as long as the program.
    const auto record = [&signals_](const char *name) {
        return [&signals_, name] {
            signals_ << QString::fromLatin1(name);
        };
    };
    connect(&widget, &PSStateManagerWidget::updateInformationsRequested, this,
            record("informations"));
    connect(&widget, &PSStateManagerWidget::editShopLinkRequested, this, record("link"));
    connect(&widget, &PSStateManagerWidget::editAdminEmailRequested, this, record("email"));
    connect(&widget, &PSStateManagerWidget::editAdminPasswordRequested, this, record("password"));
    connect(&widget, &PSStateManagerWidget::installationRequested, this, record("install"));
    connect(&widget, &PSStateManagerWidget::apiInstallationRequested, this, record("api"));

    auto *browser = namedChild<QTextBrowser>(&widget, "tbVariables");
    // The browser must not follow links itself: it would try to load "edit_shop_link" as a
    // document instead of leaving the click to the widget.
    QVERIFY(!browser->openLinks());
    for (const char *link : {"edit_shop_link", "edit_email_link", "edit_password_link", "other"})
        emit browser->anchorClicked(QUrl(QString::fromLatin1(link)));
    auto *bar = namedChild<PSNotificationContainer>(&widget, "pncBar");
    // The widget is not shown in this test, so the bar would be invisible in any case. Asking for
    // hidden tells that the bar itself was hidden and is not just waiting for its parent.
    QVERIFY(bar->isHidden());
    // The bar's signal is emitted without a notice in it, so only the widget's translation of a
    // mode into a request is tested here.
    for (auto mode : {PSBaseBlockingThread::ModeUpdateApi, PSBaseBlockingThread::ModeInstall,
                      PSBaseBlockingThread::ModeUninstall})
        emit bar->clicked(mode);
    // Each edit link asks for fresh information before its own request, and the order matters in
    // the comparison. The bar's modes for the interface and the installation give "api" and
    // "install", while the uninstall mode adds no entry behind them.
    QCOMPARE(signals_, (QStringList{"informations", "link", "informations", "email", "informations",
                                    "password", "informations", "api", "install"}));
}

VELLORIA_TEST_MAIN(tst_ShopState)
#include "tst_ShopState.moc"
