/*
 * Drives the PrestaShop installer widget from its form to a finished, failed, resumed or removed
 * installation, against a local web space. The form tests pass settings in and read them back, or
 * look child widgets up by object name. The job tests build a site with prepareSite(), where fixed
 * replies answer the service calls, or with prepareScriptsSite(), where the real scripts run
 * against a database; they then start a job and wait for its signals. The archive manifest,
 * download server, data folder and connection test are process-wide: initTestCase() prepares the
 * run, and cleanup() puts the first three back after each test.
 */
#include "FakeStore.h"
#include "InstallerJobSite.h"
#include "ModalAnswerer.h"
#include "OpenSite.h"
#include "SelfSignedCertificate.h"
#include "SettingsSandbox.h"
#include "ShopDatabase.h"
#include "TestFiles.h"

#include "core/util/DebugWidget.h"
#include "project/ApplicationSettings.h"
#include "shop/prestashop/PSCountryToTimeZone.h"
#include "shop/prestashop/PSInstaller.h"
#include "shop/prestashop/PSInstallerWidget.h"
#include "shop/prestashop/PSVQConfigSynchronizedContainer.h"
#include "shop/prestashop/PrestashopResources.h"
#include "shop/prestashop/ShopArchiveManifest.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// Finds a descendant by object name and type; findChild() returns null when either does not match.
// The callers dereference the result directly, so the object names in the form must stay as they
// are used here.
template<class T> T *childOf(const QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

// One complete set of form entries that validateSettings() accepts. validation() breaks one entry
// at a time, and the job tests merge the set into their parameters. The password has exactly 8
// characters, the shortest length accepted.
MapStringString validEntries()
{
    return {{QStringLiteral("admin_firstname"), QStringLiteral("Anne")},
            {QStringLiteral("admin_lastname"), QStringLiteral("Martin")},
            {QStringLiteral("admin_email"), QStringLiteral("anne@example.org")},
            {QStringLiteral("admin_password"), QStringLiteral("12345678")},
            {QStringLiteral("shop_name"), QStringLiteral("Shop")},
            {QStringLiteral("shop_activity"), QStringLiteral("Books")}};
}

// The table prefix of the store in the tests with real scripts. They expect the same text as the
// name of the store's folder and of the recorded installation.
const QString scriptsPrefix = QStringLiteral("vq_ps_1_5_2_0_");
// In an SQL LIKE pattern an underscore matches any single character, so the pattern
// vq_ps_1_5_2_0_% would match this name too, with the X in the place of the first underscore. The
// table therefore shows whether a removal takes only names that really begin with the prefix.
const QString keptTable = QStringLiteral("vqXps_1_5_2_0_keep");
// checkNoSecretIn() searches the logs for this text, so it must not be one that occurs there for
// another reason.
const QByteArray dbPassword = "db-secret";

// Reads the table names as text, one to a line; SkipEmptyParts drops the empty piece after the
// last line break, and a database without tables gives an empty list.
QStringList tablesOf(ShopDatabase &database)
{
    QStringList names = QString::fromUtf8(database.query(QStringLiteral("SHOW TABLES")))
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    names.sort();
    return names;
}

// insert() replaces an existing value, so the reply says success whatever the members hold.
QJsonObject success(const QJsonObject &members = {})
{
    QJsonObject reply = members;
    reply.insert(QStringLiteral("success"), true);
    return reply;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, each _data slot feeding the
// one named without the suffix. The helpers are not slots, so they are not run as tests.
class tst_InstallerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void connectionTestLinkRunsTheTest();
    void defaultLanguageFollowsTheLocale_data();
    void defaultLanguageFollowsTheLocale();
    void settingsGoToTheFormAndBack();
    void languageChoosesCountryAndZone();
    void validation_data();
    void validation();
    void summaryHidesThePassword();
    void permissionsShowBehindTheirLink();
    void transferProgressFitsAnInt_data();
    void transferProgressFitsAnInt();
    void installationIsRecorded_data();
    void installationIsRecorded();
    void removalMakesTheFirstOtherInstallationCurrent();
    void destroyingWhileTheWebInstallerIsShownReturns();
    void installationThroughTheScripts_data();
    void installationThroughTheScripts();
    void failedWizardIsRemovedOrResumed();

private:
    // A web space whose stand-in scripts answer a whole installation with the wizard page.
    bool prepareSite(InstallerJobSite &site, const QByteArray &wizardBody);
    MapStringString jobParameters(const InstallerJobSite &site, int mode) const;
    // A web space that runs the real scripts against the test's database, php started with the
    // options, with the store archive whose wizard shows the variant: in the archive folder, from
    // which the server downloads it, or without one on the program's computer, unzipped there.
    bool prepareScriptsSite(InstallerJobSite &site, ShopDatabase &database, const QString &variant,
                            MapStringString *parameters, const QStringList &phpOptions = {},
                            const QString &archiveFolder = {});
    // Runs the job to its end through the widget; false when it did not end.
    static bool runJob(PSInstallerWidget &widget, const MapStringString &parameters, bool *ok);
    // The secrets of the job appear in none of the logs of the run.
    void checkNoSecretIn(InstallerJobSite &site, const QStringList &widgetLog,
                         const MapStringString &parameters);

    // Lives as long as the test object, so the manifest path set in initTestCase() stays valid for
    // the whole run.
    QTemporaryDir m_manifestFolder;
    // The manifest contents and the download server as initTestCase() left them; cleanup() puts
    // both back.
    QByteArray m_manifest;
    QString m_downloadServer;
};

void tst_InstallerWidget::initTestCase()
{
    // Requests to the loopback servers must not go through a proxy named in the environment.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    // Creates the debug widget at the start; checkNoSecretIn() later saves the log of this same
    // instance.
    DebugWidget::instance();
    // The path is set first, because the write below asks path() where the manifest goes.
    ShopArchiveManifest::setPath(m_manifestFolder.filePath(QStringLiteral("archives.json")));
    // A SHA-256 digest is 64 hexadecimal digits long, hence the length of the string. In the tests
    // with real scripts, prepareScriptsSite() overwrites this entry with the size and digest of
    // the archive it packs.
    QJsonObject manifest{{PrestashopResources::installableVersion(),
                          QJsonObject{{QStringLiteral("size"), 10},
                                      {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))}}}};
    m_manifest = QJsonDocument(manifest).toJson();
    m_downloadServer = PrestashopResources::downloadServer();
    QVERIFY(TestFiles::writeFile(ShopArchiveManifest::path(), m_manifest));
    // The connection test is replaced by a function that returns at once, so a widget that asks
    // for it gets 2 without a dialog or a connection.
    PSInstallerWidget::setConnectionTest([](QWidget *, CustomConnexionSettings *) { return 2; });
}

// A test that ran real scripts installed the manifest of its own archive.
void tst_InstallerWidget::cleanup()
{
    // Qt Test calls this after every test function and data row, also when a failed QVERIFY has
    // left the test early, so no test inherits the archive server or the data folder of the one
    // before.
    QVERIFY(TestFiles::writeFile(ShopArchiveManifest::path(), m_manifest));
    PrestashopResources::setDownloadServer(m_downloadServer);
    ApplicationSettings::setCustomDataFolder(QString());
}

void tst_InstallerWidget::defaultLanguageFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << "fr_FR"
                            << "fr";
    // This locale is expected to fall back to English.
    QTest::newRow("Japanese") << "ja_JP"
                              << "en";
}

void tst_InstallerWidget::defaultLanguageFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // A default-constructed QLocale is the current default. It is put back before the first
    // comparison, since a failing QCOMPARE leaves the function at once and would leave the locale
    // changed for later tests.
    const QLocale previous;
    // The new default must be in place while the widget is built and given its settings, as the
    // language is chosen then.
    QLocale::setDefault(QLocale(locale));
    PSInstallerWidget widget;
    widget.setConnexionSettings(CustomConnexionSettings());
    QLocale::setDefault(previous);
    QCOMPARE(childOf<QComboBox>(widget, "cbPrestaLanguage")->currentData().toString(), language);
    QCOMPARE(widget.connexionSettings().prestaShopInstallSettings().languageCode, language);
}

void tst_InstallerWidget::settingsGoToTheFormAndBack()
{
    CustomConnexionSettings settings;
    PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    // A first name with a digit is expected back as empty, while the spaces around the last name
    // and the password are merely trimmed.
    shop.firstName = QStringLiteral("Anne2");
    shop.lastName = QStringLiteral(" Martin ");
    shop.countryCode = QStringLiteral("fr");
    shop.languageCode = QStringLiteral("de");
    shop.permissions = 2;
    shop.adminPassword.setValue(QStringLiteral(" secret-pass "));
    PSInstallerWidget widget;
    widget.setConnexionSettings(settings);
    // The settings above set no prefix: the field shows vq_ps by itself and cannot be edited.
    QCOMPARE(childOf<QLineEdit>(widget, "leMySQLPrefix")->text(), QStringLiteral("vq_ps"));
    QVERIFY(childOf<QLineEdit>(widget, "leMySQLPrefix")->isReadOnly());

    const PrestaShopInstallSettings back = widget.connexionSettings().prestaShopInstallSettings();
    QCOMPARE(back.dbTablePrefix, QStringLiteral("vq_ps"));
    QCOMPARE(back.firstName, QString());
    QCOMPARE(back.lastName, QStringLiteral("Martin"));
    QCOMPARE(back.countryCode, QStringLiteral("fr"));
    QCOMPARE(back.languageCode, QStringLiteral("de"));
    QCOMPARE(back.permissions, 2);
    QCOMPARE(back.adminPassword.value(), QStringLiteral("secret-pass"));
    // No engine was set either; this is the one the form gives.
    QCOMPARE(back.dbEngine, QStringLiteral("InnoDB"));
}

void tst_InstallerWidget::languageChoosesCountryAndZone()
{
    PSInstallerWidget widget;
    widget.setConnexionSettings(CustomConnexionSettings());
    auto *languages = childOf<QComboBox>(widget, "cbPrestaLanguage");
    // Selecting by the language code in the item data keeps the test independent of the order and
    // the wording of the list.
    languages->setCurrentIndex(languages->findData(QStringLiteral("de")));
    // The combo box holds the country code in upper case, while the settings in
    // settingsGoToTheFormAndBack() and the zone lookup below use lower case.
    QCOMPARE(childOf<QComboBox>(widget, "cbPrestaShopCountry")->currentData().toString(),
             QStringLiteral("DE"));
    PSCountryToTimeZone zones;
    QVERIFY(zones.load(PrestashopResources::dataXmlPath(QStringLiteral("iso_to_timezone.xml"))));
    // Without this check, a code missing from the table would give an empty zone, and an empty
    // combo box would then pass the comparison.
    QVERIFY(!zones.timeZone(QStringLiteral("de")).isEmpty());
    QCOMPARE(childOf<QComboBox>(widget, "cbPrestaShopTimeZone")->currentText(),
             zones.timeZone(QStringLiteral("de")));
}

void tst_InstallerWidget::validation_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    QTest::newRow("first name") << "admin_firstname"
                                << ""
                                << "Please fill the admin first name..";
    QTest::newRow("last name") << "admin_lastname"
                               << ""
                               << "Please fill the admin last name.";
    QTest::newRow("email") << "admin_email"
                           << ""
                           << "Your admin email is not valid, please fill it.";
    // The limit is tested from both sides: 7 characters are refused and 8 are accepted. An empty
    // message in a row means that the entries are accepted.
    QTest::newRow("password of 7") << "admin_password"
                                   << "1234567"
                                   << "Your admin password is not valid (password need 8 "
                                      "characters minimum), please fix it.";
    QTest::newRow("password of 8") << "admin_password"
                                   << "12345678"
                                   << "";
    QTest::newRow("shop name") << "shop_name"
                               << ""
                               << "The name of your shop is mandatory, please fill it.";
    QTest::newRow("shop activity") << "shop_activity"
                                   << ""
                                   << "The activity of your shop is mandatory, please fill it.";
}

void tst_InstallerWidget::validation()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, message);

    PSInstallerWidget widget;
    QSignalSpy log(&widget, &PSInstallerWidget::appendLog);
    MapStringString settings = validEntries();
    // Replaces one valid entry with the row's value, so that a refusal comes from this key.
    settings.insert(key, value);
    // An earlier entry missing as well: its message comes first.
    if (key == QLatin1String("shop_activity"))
        settings.remove(QStringLiteral("shop_name"));
    QString shown;
    // The refusal appears in a modal message box; the answerer keeps its text and closes it so
    // that validateSettings() can return. shown stays empty when no box appears.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown = box->text();
            box->close();
        }
    });
    // In the shop activity row two entries are missing, but the row's own message is not empty
    // either, so false is expected there as well.
    QCOMPARE(widget.validateSettings(settings), message.isEmpty());
    const QString expected
        = key == QLatin1String("shop_activity")
              ? QStringLiteral("The name of your shop is mandatory, please fill it.")
              : message;
    QCOMPARE(shown, expected);
    // A refusal writes one log line even when two entries are missing, and an accepted set writes
    // none.
    QCOMPARE(log.size(), expected.isEmpty() ? 0 : 1);
}

// The permission options stay out of the way until the user follows the form's link to them;
// the link then gives its place to them for good.
void tst_InstallerWidget::permissionsShowBehindTheirLink()
{
    PSInstallerWidget widget;
    widget.setConnexionSettings(CustomConnexionSettings());
    // The link is clicked by position, so the widget gets a fixed size and must be on the screen
    // before the click.
    widget.resize(655, 571);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *link = childOf<QLabel>(widget, "label_2");
    auto *permissions = childOf<QWidget>(widget, "gbGroupPermission");
    QVERIFY(link->isVisible());
    QVERIFY(!permissions->isVisible());
    auto *engines = childOf<QComboBox>(widget, "cbMySQLEngine");
    QCOMPARE(engines->count(), 2);
    QCOMPARE(engines->itemText(0), QStringLiteral("MyISAM"));
    QCOMPARE(engines->itemText(1), QStringLiteral("InnoDB"));

    // A click on the words of the link, past the label's indent.
    const QPoint onTheWords(link->indent() + link->fontMetrics().horizontalAdvance(QLatin1Char('i'))
                                + 2,
                            link->height() / 2);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, onTheWords);
    // The group may appear only once events have been processed, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(permissions->isVisible());
    QVERIFY(!link->isVisible());
    QVERIFY(childOf<QComboBox>(widget, "cbPermissions")->isVisible());
}

void tst_InstallerWidget::summaryHidesThePassword()
{
    CustomConnexionSettings settings;
    PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    shop.permissions = 2;
    shop.shopName = QStringLiteral("<b>Books</b>");
    shop.adminPassword.setValue(QStringLiteral("secret-pass"));
    PSInstallerWidget widget;
    const QString summary = widget.settingsSummary(settings);
    // The separator stands between the entries, so an index in this list is the position of an
    // entry in the summary: 14 pieces, numbered 0 to 13.
    const QStringList lines = summary.split(QStringLiteral("\n<br />"));
    QCOMPARE(lines.size(), 14);
    // The stored choice 2 appears in words, with its folder and file modes.
    QCOMPARE(lines.at(11), QStringLiteral("* Permissions: <b>Group write (0775/0664)</b>"));
    // The password is shown as 8 bullets although secret-pass has 11 characters, so the summary
    // does not give away its length either.
    QVERIFY(lines.at(7).startsWith(QStringLiteral("* Admin password: <b>••••••••</b> ( <a "
                                                  "href=\"edit_password_link\"")));
    QVERIFY(!summary.contains(QLatin1String("secret-pass")));
    // The summary is HTML, so the name must be escaped: tags typed into it show as text instead of
    // making it bold.
    QCOMPARE(lines.at(3), QStringLiteral("* Shop name: <b>&lt;b&gt;Books&lt;/b&gt;</b>"));
    QCOMPARE(lines.at(12), QStringLiteral("* Force unzipped prestashop upload: <b>false</b>"));
}

void tst_InstallerWidget::transferProgressFitsAnInt_data()
{
    QTest::addColumn<qint64>("transferred");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    // 3 GB is 3221225472 bytes, more than the largest int, 2147483647, and a progress bar takes
    // ints. The first row therefore expects both numbers divided by 1024: a maximum of 3145728
    // and, for the half, a value of 1572864.
    const qint64 threeGb = qint64(3) * 1024 * 1024 * 1024;
    QTest::newRow("3 GB") << threeGb / 2 << threeGb << int(threeGb / 1024)
                          << int(threeGb / 2 / 1024);
    // One less than the largest int still fits, so here the bytes are expected undivided.
    QTest::newRow("just below") << qint64(1000) << qint64(2147483646) << 2147483646 << 1000;
}

void tst_InstallerWidget::transferProgressFitsAnInt()
{
    QFETCH(qint64, transferred);
    QFETCH(qint64, length);
    QFETCH(int, maximum);
    QFETCH(int, value);

    PSInstallerWidget widget;
    QSignalSpy log(&widget, &PSInstallerWidget::appendLog);
    // The installer's signal is emitted directly, so no job has to run.
    emit widget.installer()->taskProgress(QStringLiteral("/www/shop/big.zip"), transferred, length);
    // The log line shows that the widget has handled the progress, which may take a turn of the
    // event loop; the bar is read only after it.
    QTRY_COMPARE(log.size(), 1);
    auto *bar = childOf<QProgressBar>(widget, "pbTask");
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), value);
    // Only the file name of the path /www/shop/big.zip is shown.
    QVERIFY(bar->text().startsWith(QStringLiteral("Transferring big.zip - ")));
    QCOMPARE(childOf<QLabel>(widget, "lTask")->text(), bar->text());
}

// The steps stop at the first failure, and the callers check the result before they start a job. A
// test can replace a reply afterwards, as removalMakesTheFirstOtherInstallationCurrent() does for
// "uninstall".
bool tst_InstallerWidget::prepareSite(InstallerJobSite &site, const QByteArray &wizardBody)
{
    if (!site.start())
        return false;
    // Points the program at this site's own data folder; cleanup() clears the setting again.
    ApplicationSettings::setCustomDataFolder(site.data());
    site.reply(QStringLiteral("execute_autotests"),
               success({{QStringLiteral("testsOptional"),
                         QJsonObject{{QStringLiteral("zip_test"), QStringLiteral("ok")},
                                     {QStringLiteral("curl_test"), QStringLiteral("ok")}}}}));
    // This reply carries the address that is opened as the wizard, a page on the same server, with
    // the name and the id of the PHP session that belongs to it.
    site.reply(
        QStringLiteral("execute_install"),
        success({{QStringLiteral("url"), site.rootUrl() + QStringLiteral("wizard/index.html")},
                 {QStringLiteral("_PHP_SESSION"),
                  QJsonObject{{QStringLiteral("name"), QStringLiteral("PHPSESSID")},
                              {QStringLiteral("id"), QStringLiteral("abc123")}}}}));
    // The name and the token in this reply are the ones installationIsRecorded() expects to find
    // in the project.
    site.reply(QStringLiteral("execute_clean_step3"),
               success({{QStringLiteral("installName"), QStringLiteral("shop1")},
                        {QStringLiteral("securityToken"), QStringLiteral("secret-token")}}));
    site.reply(QStringLiteral("uninstall"),
               success({{QStringLiteral("shopFolder"), QStringLiteral("shop1")}}));
    // The wizard page loads jQuery from its own folder: the web view counts a page without it as
    // faulty, so even the sound wizard would otherwise fail.
    return QDir().mkpath(site.root() + QStringLiteral("/wizard"))
           && QFile::copy(QStringLiteral("/usr/share/javascript/jquery/jquery.min.js"),
                          site.root() + QStringLiteral("/wizard/jquery.min.js"))
           && TestFiles::writeFile(site.root() + QStringLiteral("/wizard/index.html"),
                                   "<html><head><script src=\"jquery.min.js\"></script>"
                                   "</head><body>"
                                       + wizardBody + "</body></html>");
}

MapStringString tst_InstallerWidget::jobParameters(const InstallerJobSite &site, int mode) const
{
    // Later inserts win over earlier ones: the form entries replace site parameters with the same
    // key, and the mode comes last.
    MapStringString map = site.parameters(mode);
    map.insert(validEntries());
    map.insert(QStringLiteral("_Mode"), QString::number(mode));
    return map;
}

void tst_InstallerWidget::installationIsRecorded_data()
{
    QTest::addColumn<QByteArray>("wizard");
    QTest::addColumn<bool>("success");
    // The rows differ in the wizard page alone: a progress sheet lets the job succeed, an error
    // text makes it fail.
    QTest::newRow("sound wizard") << QByteArray("<div id=\"sheet_process\">Done</div>") << true;
    QTest::newRow("wizard error") << QByteArray("<p class=\"errorTxt\">No database</p>") << false;
}

void tst_InstallerWidget::installationIsRecorded()
{
    QFETCH(QByteArray, wizard);
    QFETCH(bool, success);

    InstallerJobSite site;
    QVERIFY(prepareSite(site, wizard));
    // Declared before the widget, so the project in which the widget records the installation is
    // destroyed after it.
    OpenSite open;
    QVERIFY(open.opened);
    PSInstallerWidget widget;
    widget.resize(600, 500);
    widget.show();
    // The spies are attached before startInstaller(), so that nothing the job emits early is lost.
    QSignalSpy finished(&widget, &PSInstallerWidget::finished);
    QSignalSpy changed(&widget, &PSInstallerWidget::installationsChanged);
    QSignalSpy log(&widget, &PSInstallerWidget::appendLog);
    const MapStringString parameters = jobParameters(site, PSBaseBlockingThread::ModeInstall);
    QVERIFY(widget.startInstaller(parameters));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), success);
    // The token file must be gone after a failed job as well as after a successful one.
    QVERIFY(!QFileInfo::exists(site.root() + QStringLiteral("/autotests/vq-token.php")));
    // 12345678 is the admin password from validEntries(); the other secret is the one the site's
    // parameters hold under "password".
    for (const QList<QVariant> &line : std::as_const(log)) {
        const QString text = line.first().toString();
        QVERIFY2(!text.contains(QLatin1String("12345678"))
                     && !text.contains(parameters.value(QStringLiteral("password"))),
                 qPrintable(text));
    }
    if (success) {
        QCOMPARE(changed.size(), 1);
        QCOMPARE(open.project.prestaShopCurrentInstall(), QStringLiteral("shop1"));
        QCOMPARE(open.project.prestaShopSecurityToken(QStringLiteral("shop1")),
                 QStringLiteral("secret-token"));
    } else {
        // A stopped job records nothing, so no change is announced. Its message carries the link
        // with which the user goes on from there.
        QVERIFY(changed.isEmpty());
        QLabel *message = childOf<QLabel>(widget, "lMessage");
        QVERIFY2(message->text().startsWith(
                     QStringLiteral("The installation can't start, it may be a problem with the "
                                    "php session on your server.<br />")),
                 qPrintable(message->text()));
        QVERIFY(message->text().contains(QLatin1String("<a href=\"remove\">")));
        // Removing what the stopped job left records nothing and asks nothing.
        emit message->linkActivated(QStringLiteral("remove"));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.last().first().toBool(), true);
        QVERIFY(changed.isEmpty());
        // The list holds the calls of both jobs; cutting it at the last execute_autotests leaves
        // those of the removal, whose order is compared.
        QCOMPARE(site.services().mid(site.services().lastIndexOf("execute_autotests")),
                 (QStringList{"execute_autotests", "rm", "uninstall"}));
        QVERIFY(!QFileInfo::exists(site.root() + QStringLiteral("/autotests")));
        // The journal of the stopped job is found from the same parameters, and the removal has to
        // delete it too.
        QVERIFY(!QFileInfo::exists(PSInstaller::journalFilePath(parameters)));
    }
    ApplicationSettings::setCustomDataFolder(QString());
}

void tst_InstallerWidget::removalMakesTheFirstOtherInstallationCurrent()
{
    InstallerJobSite site;
    QVERIFY(prepareSite(site, QByteArray()));
    OpenSite open;
    QVERIFY(open.opened);
    // shop3 is listed before shop2, yet shop2 is expected as the next current installation: once
    // shop1 is gone, the first name in sorted order counts, not the order given here.
    open.project.setPrestaShopSecurityTokens({{QStringLiteral("shop1"), QStringLiteral("t1")},
                                              {QStringLiteral("shop3"), QStringLiteral("t3")},
                                              {QStringLiteral("shop2"), QStringLiteral("t2")}});
    open.project.setPrestaShopCurrentInstall(QStringLiteral("shop1"));
    PSInstallerWidget widget;
    QSignalSpy finished(&widget, &PSInstallerWidget::finished);
    int confirmations = 0;
    // Only the exact confirmation text is counted, but a message box with another text is closed
    // as well, so that it cannot hold up the test.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->text() == QStringLiteral("The shop 'shop1' was uninstalled correctly."))
                ++confirmations;
            box->close();
        }
    });
    MapStringString parameters = jobParameters(site, PSBaseBlockingThread::ModeUninstall);
    // Names the installation to remove; the "uninstall" reply of prepareSite() returns the same
    // name as its folder.
    parameters.insert(QStringLiteral("current_install"), QStringLiteral("shop1"));
    QVERIFY(widget.startInstaller(parameters));
    QVERIFY(finished.wait(60000));
    QVERIFY(finished.first().first().toBool());
    QCOMPARE(confirmations, 1);
    QCOMPARE(open.project.prestaShopCurrentInstall(), QStringLiteral("shop2"));
    QVERIFY(!open.project.prestaShopSecurityTokens().contains(QStringLiteral("shop1")));

    // A failed removal confirms nothing.
    site.reply(QStringLiteral("uninstall"), QJsonObject{{QStringLiteral("success"), false}});
    // Cleared so that first() is the result of the second run.
    finished.clear();
    QVERIFY(widget.startInstaller(parameters));
    QVERIFY(finished.wait(60000));
    QVERIFY(!finished.first().first().toBool());
    // Still the 1 of the first run.
    QCOMPARE(confirmations, 1);
    ApplicationSettings::setCustomDataFolder(QString());
}

void tst_InstallerWidget::destroyingWhileTheWebInstallerIsShownReturns()
{
    InstallerJobSite site;
    QVERIFY(prepareSite(site, QByteArray()));
    // Created on the heap so that the test chooses the moment of destruction.
    auto *widget = new PSInstallerWidget;
    // This signal marks the point where the job has handed over to the web installer and is not
    // finished yet, which is when the widget is to be destroyed.
    QSignalSpy shown(widget->installer(), &PSInstaller::requestWebInstaller);
    MapStringString parameters = site.parameters(PSBaseBlockingThread::ModeInstall);
    parameters.insert(validEntries());
    QVERIFY(widget->startInstaller(parameters));
    QVERIFY(shown.wait(60000));
    QElapsedTimer timer;
    timer.start();
    delete widget;
    // A destructor that waited for the wizard to be completed would exceed this limit, since
    // nobody completes it here.
    QVERIFY(timer.elapsed() < 5000);
    ApplicationSettings::setCustomDataFolder(QString());
}

// The order matters: the database starts first, as its port goes into the store and the
// parameters, and the archive is packed before its size and digest can go into the manifest. The
// first step that fails ends the preparation with false.
bool tst_InstallerWidget::prepareScriptsSite(InstallerJobSite &site, ShopDatabase &database,
                                             const QString &variant, MapStringString *parameters,
                                             const QStringList &phpOptions,
                                             const QString &archiveFolder)
{
    bool ok = false;
    if (!database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-db/schema.sql")))
        return false;
    // Created before any job runs, so that the removal test can check that it is still there
    // afterwards.
    database.query(QStringLiteral("CREATE TABLE %1 (id INT)").arg(keptTable), &ok);
    if (!ok || !site.start(phpOptions))
        return false;
    ApplicationSettings::setCustomDataFolder(site.data());
    // The store gets the database access, the prefix and the wizard variant before it is packed;
    // the job parameters below receive the same access and prefix.
    FakeStore store;
    store.dbServer = QStringLiteral("127.0.0.1:%1").arg(database.port());
    store.dbName = QStringLiteral("shop");
    store.dbUser = QStringLiteral("shop");
    store.dbPassword = QString::fromLatin1(dbPassword);
    store.dbPrefix = scriptsPrefix;
    store.wizardVariant = variant;
    const QString version = PrestashopResources::installableVersion();
    const QString folder
        = archiveFolder.isEmpty() ? ApplicationSettings::internalFolderPath() : archiveFolder;
    if (!store.pack(folder, version))
        return false;
    const QByteArray archive
        = TestFiles::readFile(folder + QLatin1Char('/') + FakeStore::archiveName(version));
    // Size and digest are computed from the packed bytes, so they match whatever the packing
    // produced. JSON numbers are handled as doubles, which hold a size like this exactly.
    const QJsonObject manifest{
        {version,
         QJsonObject{
             {QStringLiteral("size"), double(archive.size())},
             {QStringLiteral("sha256"),
              QString::fromLatin1(
                  QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex())}}}};
    *parameters = jobParameters(site, PSBaseBlockingThread::ModeInstall);
    // Inserted after jobParameters(), so that these values win over entries with the same keys.
    parameters->insert(QStringLiteral("dbServer"), store.dbServer);
    parameters->insert(QStringLiteral("dbName"), store.dbName);
    parameters->insert(QStringLiteral("dbLogin"), store.dbUser);
    parameters->insert(QStringLiteral("dbPassword"), store.dbPassword);
    parameters->insert(QStringLiteral("dbPrefix"), scriptsPrefix);
    // With no folder to download from, the server has no source for the archive, so unzipping on
    // this computer is forced.
    if (archiveFolder.isEmpty())
        parameters->insert(QStringLiteral("force_local_unzip"), QStringLiteral("1"));
    // Overwrites the manifest from initTestCase(), which cleanup() restores.
    return TestFiles::writeFile(ShopArchiveManifest::path(), QJsonDocument(manifest).toJson())
           && TestFiles::writeFile(site.state() + QStringLiteral("/server-scripts"), "1");
}

// Starts the job and keeps the event loop running until finished() arrives, for at most 90 s. *ok
// is written only when the job has ended, so a job that ends in failure gives true with *ok false,
// and the callers have to check both.
bool tst_InstallerWidget::runJob(PSInstallerWidget &widget, const MapStringString &parameters,
                                 bool *ok)
{
    QSignalSpy finished(&widget, &PSInstallerWidget::finished);
    if (!widget.startInstaller(parameters) || !finished.wait(90000))
        return false;
    *ok = finished.first().first().toBool();
    return true;
}

// Collects the output of the PHP server and the logs of the FTP server, the widget and the debug
// widget, then looks for three secrets in each. It has to be called after the job, when the logs
// are complete.
void tst_InstallerWidget::checkNoSecretIn(InstallerJobSite &site, const QStringList &widgetLog,
                                          const MapStringString &parameters)
{
    QTemporaryDir folder;
    // The debug log is read back from the file it is saved to, so the saved form is what gets
    // checked.
    const QString saved = folder.filePath(QStringLiteral("debug.html"));
    QVERIFY(DebugWidget::instance()->saveLogTo(saved));
    const QString php = site.serverOutput();
    const QStringList logs{php, site.ftp().log(), widgetLog.join(QLatin1Char('\n')),
                           QString::fromUtf8(TestFiles::readFile(saved))};
    for (const QString &secret : {parameters.value(QStringLiteral("dbPassword")),
                                  parameters.value(QStringLiteral("admin_password")),
                                  parameters.value(QStringLiteral("password"))}) {
        // value() gives an empty string for a missing key, and every text contains the empty
        // string, so this check names the real cause before the search would report a false find.
        QVERIFY(!secret.isEmpty());
        for (const QString &log : logs)
            QVERIFY2(!log.contains(secret), qPrintable(secret));
    }
    // The scripts are reached by POST only, nothing in the address.
    for (const QString &line : php.split(QLatin1Char('\n'))) {
        // Picks the request lines for the scripts. A space or the end of the line must follow the
        // path, so "POST /autotests/index.php?a=1" fails just as "GET /autotests/index.php" does.
        if (line.contains(QLatin1String("/autotests/")) && line.contains(QLatin1String("]: ")))
            QVERIFY2(line.contains(QLatin1String("]: POST /autotests/index.php "))
                         || line.endsWith(QLatin1String("]: POST /autotests/index.php")),
                     qPrintable(line));
    }
}

namespace {

// Each recorded appendLog signal carries its text as the first argument.
QStringList logLines(const QSignalSpy &log)
{
    QStringList lines;
    for (const QList<QVariant> &line : log)
        lines.append(line.first().toString());
    return lines;
}

} // namespace

void tst_InstallerWidget::installationThroughTheScripts_data()
{
    QTest::addColumn<bool>("serverDownload");
    QTest::newRow("server downloads and unzips") << true;
    QTest::newRow("forced local unzip") << false;
}

// A whole installation through the uploaded scripts, the store's wizard creating its tables: the
// site records the store as its current one with its token, and marks the shop configuration
// file for publishing.
void tst_InstallerWidget::installationThroughTheScripts()
{
    QFETCH(bool, serverDownload);
    // On a computer without the database server the test is skipped rather than failed.
    if (!ShopDatabase::isAvailable())
        QSKIP("MariaDB is not installed");
    QTemporaryDir published;
    LoopbackPeer archiveServer;
    QStringList phpOptions;
    QString archiveFolder;
    if (serverDownload) {
        // The certificate is written to the folder in which the HTTPS server starts, because the
        // server is given cert.pem and key.pem as relative names.
        QVERIFY(createSelfSignedCertificate(published.path()));
        // With -WWW, openssl serves files relative to its working folder, so the archive has to
        // lie under published at the path that the download address asks for.
        archiveFolder = published.filePath(QStringLiteral("download/VQ/v4/presta_installer"));
        QVERIFY2(archiveServer.start(QStringLiteral("openssl"),
                                     {"s_server", "-accept", "127.0.0.1:0", "-cert", "cert.pem",
                                      "-key", "key.pem", "-WWW"},
                                     QRegularExpression(QStringLiteral("ACCEPT .*:(\\d+)")),
                                     published.path()),
                 qPrintable(archiveServer.output()));
        // The certificate is self-signed, so curl in PHP would refuse the server unless this file
        // is given to it as the authority.
        phpOptions = QStringList{QStringLiteral("-d"),
                                 QStringLiteral("curl.cainfo=") + published.filePath("cert.pem")};
        // The port is known only once the server has started, so the address is set after start().
        // cleanup() puts the former one back.
        PrestashopResources::setDownloadServer(
            QStringLiteral("https://127.0.0.1:%1").arg(archiveServer.port()));
    }
    InstallerJobSite site;
    ShopDatabase database;
    MapStringString parameters;
    QVERIFY2(prepareScriptsSite(site, database, QStringLiteral("success"), &parameters, phpOptions,
                                archiveFolder),
             qPrintable(database.log()));
    OpenSite open;
    QVERIFY(open.opened);
    auto *configuration = new PSVQConfigSynchronizedContainer;
    open.project.registerSiteFile(configuration);
    // Taken before the job; a different id afterwards shows that the job marked the file as
    // changed.
    const QString stamp = configuration->modificationId();
    PSInstallerWidget widget;
    widget.resize(600, 500);
    widget.show();
    QSignalSpy log(&widget, &PSInstallerWidget::appendLog);
    bool ok = false;
    QVERIFY(runJob(widget, parameters, &ok));
    QVERIFY2(ok, qPrintable(childOf<QLabel>(widget, "lMessage")->text()));

    const QString shop = scriptsPrefix;
    QCOMPARE(open.project.prestaShopCurrentInstall(), shop);
    const QString token = open.project.prestaShopSecurityToken(shop);
    QVERIFY(!token.isEmpty());
    // The token in the project must be the one in the store's own file on the server, as the two
    // have to match.
    QVERIFY(TestFiles::readFile(site.root() + QLatin1Char('/') + shop
                                + QStringLiteral("/vq/vq-security-token.php"))
                .contains(token.toUtf8()));
    // The project is read from the disk although the test itself saves nothing, so the job must
    // have saved it. The file names the store, but the token must not stand in it as plain text.
    const QByteArray stored
        = TestFiles::readFile(open.folder() + WebProject::defaultProjectFileName);
    QVERIFY(stored.contains(shop.toUtf8()));
    QVERIFY(!stored.contains(token.toUtf8()));
    QVERIFY(configuration->modificationId() != stamp);
    QVERIFY(tablesOf(database).contains(scriptsPrefix + QStringLiteral("configuration")));
    // What served only during the job must be gone once it succeeds: these two files and the
    // contents of the prestashop folder.
    QVERIFY(!QFileInfo::exists(site.root() + QStringLiteral("/autotests/vq-token.php")));
    QVERIFY(!QFileInfo::exists(site.root() + QStringLiteral("/autotests/vq-archive.php")));
    QVERIFY(QDir(site.root() + QStringLiteral("/prestashop")).isEmpty());
    // Comes last, so that the logs cover the whole job.
    checkNoSecretIn(site, logLines(log), parameters);
}

// A wizard that shows an error stops the job; "remove" undoes what it left on the server and in
// the database, and "resume", once the wizard works, finishes the installation.
void tst_InstallerWidget::failedWizardIsRemovedOrResumed()
{
    if (!ShopDatabase::isAvailable())
        QSKIP("MariaDB is not installed");
    InstallerJobSite site;
    ShopDatabase database;
    MapStringString parameters;
    QVERIFY2(prepareScriptsSite(site, database, QStringLiteral("errorTxt"), &parameters),
             qPrintable(database.log()));
    // Taken after the site is prepared and before the first job, so this is the state the removal
    // has to restore. entryList() sorts by name by default, so two lists can be compared directly.
    const QStringList before = QDir(site.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    OpenSite open;
    QVERIFY(open.opened);
    PSInstallerWidget widget;
    widget.resize(600, 500);
    widget.show();
    QSignalSpy changed(&widget, &PSInstallerWidget::installationsChanged);
    QLabel *message = childOf<QLabel>(widget, "lMessage");
    // The removal comes first, so the second round also shows that a new job can start on the site
    // it cleared. Both rounds begin with the same failing wizard.
    for (const bool resume : {false, true}) {
        // Starts as true, so that a result that was not written cannot pass for the expected
        // failure.
        bool ok = true;
        QVERIFY(runJob(widget, parameters, &ok));
        QVERIFY(!ok);
        QVERIFY2(message->text().startsWith(
                     QStringLiteral("The installation can't start, it may be a problem with the "
                                    "php session on your server.")),
                 qPrintable(message->text()));
        // The wizard has created its tables before showing the error, so there is something in the
        // database to remove or to go on with.
        QVERIFY(tablesOf(database).contains(scriptsPrefix + QStringLiteral("configuration")));
        // A new spy, created after runJob() has used up the first finished(), so it records only
        // the job that the link starts.
        QSignalSpy finished(&widget, &PSInstallerWidget::finished);
        if (resume) {
            // Changes the wizard of the store already on the server, so that the resumed job meets
            // one that works.
            QVERIFY(FakeStore::setWizardVariant(site.root() + QLatin1Char('/') + scriptsPrefix,
                                                QStringLiteral("success")));
            emit message->linkActivated(QStringLiteral("resume"));
            QVERIFY(finished.wait(90000));
            QVERIFY2(finished.first().first().toBool(), qPrintable(message->text()));
            // One change over both rounds: neither the two failed jobs nor the removal announced
            // any.
            QCOMPARE(changed.size(), 1);
            QCOMPARE(open.project.prestaShopCurrentInstall(), scriptsPrefix);
        } else {
            emit message->linkActivated(QStringLiteral("remove"));
            QVERIFY(finished.wait(90000));
            QVERIFY(finished.first().first().toBool());
            QVERIFY(changed.isEmpty());
            QCOMPARE(QDir(site.root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
            const QStringList tables = tablesOf(database);
            // The table whose name merely resembles the prefix has to survive, while the store's
            // own table goes.
            QVERIFY(tables.contains(keptTable));
            QVERIFY(!tables.contains(scriptsPrefix + QStringLiteral("configuration")));
        }
    }
}

// An unverified server's error links to the connection test, where its identity can be trusted.
void tst_InstallerWidget::connectionTestLinkRunsTheTest()
{
    int runs = 0;
    PSInstallerWidget::setConnectionTest([&runs](QWidget *, CustomConnexionSettings *) {
        ++runs;
        return 0;
    });
    {
        PSInstallerWidget widget;
        // The widget is destroyed right after the signal, so the link has to be handled while it
        // is being emitted.
        emit childOf<QLabel>(widget, "lMessage")->linkActivated(QStringLiteral("connection_test"));
    }
    // Put back before the comparison, which leaves the test when it fails: the counting function
    // refers to the local variable runs and must not stay installed after it.
    PSInstallerWidget::setConnectionTest([](QWidget *, CustomConnexionSettings *) { return 2; });
    QCOMPARE(runs, 1);
}

SETTINGS_TEST_MAIN(tst_InstallerWidget)
#include "tst_InstallerWidget.moc"
