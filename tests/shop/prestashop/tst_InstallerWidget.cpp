#include "InstallerJobSite.h"
#include "ModalAnswerer.h"
#include "OpenSite.h"
#include "SettingsSandbox.h"
#include "TestFiles.h"

#include "core/util/DebugWidget.h"
#include "project/ApplicationSettings.h"
#include "shop/prestashop/PSCountryToTimeZone.h"
#include "shop/prestashop/PSInstaller.h"
#include "shop/prestashop/PSInstallerWidget.h"
#include "shop/prestashop/PrestashopResources.h"
#include "shop/prestashop/ShopArchiveManifest.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

namespace {

template<class T> T *child(const QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

MapStringString validEntries()
{
    return {{QStringLiteral("admin_firstname"), QStringLiteral("Anne")},
            {QStringLiteral("admin_lastname"), QStringLiteral("Martin")},
            {QStringLiteral("admin_email"), QStringLiteral("anne@example.org")},
            {QStringLiteral("admin_password"), QStringLiteral("12345678")},
            {QStringLiteral("shop_name"), QStringLiteral("Shop")},
            {QStringLiteral("shop_activity"), QStringLiteral("Books")}};
}

QJsonObject success(const QJsonObject &members = {})
{
    QJsonObject reply = members;
    reply.insert(QStringLiteral("success"), true);
    return reply;
}

} // namespace

class tst_InstallerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectionTestLinkRunsTheTest();
    void defaultLanguageFollowsTheLocale_data();
    void defaultLanguageFollowsTheLocale();
    void settingsGoToTheFormAndBack();
    void languageChoosesCountryAndZone();
    void validation_data();
    void validation();
    void summaryHidesThePassword();
    void transferProgressFitsAnInt_data();
    void transferProgressFitsAnInt();
    void installationIsRecorded_data();
    void installationIsRecorded();
    void removalMakesTheFirstOtherInstallationCurrent();
    void destroyingWhileTheWebInstallerIsShownReturns();

private:
    // A web space whose stand-in scripts answer a whole installation with the wizard page.
    bool prepareSite(InstallerJobSite &site, const QByteArray &wizardBody);
    MapStringString jobParameters(const InstallerJobSite &site, int mode) const;

    QTemporaryDir m_manifestFolder;
};

void tst_InstallerWidget::initTestCase()
{
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    VFSCurl::setTimeLimits(5, 5, 3);
    DebugWidget::instance();
    ShopArchiveManifest::setPath(m_manifestFolder.filePath(QStringLiteral("archives.json")));
    QJsonObject manifest{{PrestashopResources::installableVersion(),
                          QJsonObject{{QStringLiteral("size"), 10},
                                      {QStringLiteral("sha256"), QString(64, QLatin1Char('a'))}}}};
    QVERIFY(TestFiles::writeFile(ShopArchiveManifest::path(), QJsonDocument(manifest).toJson()));
    PSInstallerWidget::setConnectionTest([](QWidget *, CustomConnexionSettings *) { return 2; });
}

void tst_InstallerWidget::defaultLanguageFollowsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("French") << "fr_FR"
                            << "fr";
    QTest::newRow("Japanese") << "ja_JP"
                              << "en";
}

void tst_InstallerWidget::defaultLanguageFollowsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    PSInstallerWidget widget;
    widget.setConnexionSettings(CustomConnexionSettings());
    QLocale::setDefault(previous);
    QCOMPARE(child<QComboBox>(widget, "cbPrestaLanguage")->currentData().toString(), language);
    QCOMPARE(widget.connexionSettings().prestaShopInstallSettings().languageCode, language);
}

void tst_InstallerWidget::settingsGoToTheFormAndBack()
{
    CustomConnexionSettings settings;
    PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    shop.firstName = QStringLiteral("Anne2");
    shop.lastName = QStringLiteral(" Martin ");
    shop.countryCode = QStringLiteral("fr");
    shop.languageCode = QStringLiteral("de");
    shop.permissions = 2;
    shop.adminPassword.setValue(QStringLiteral(" secret-pass "));
    PSInstallerWidget widget;
    widget.setConnexionSettings(settings);
    QCOMPARE(child<QLineEdit>(widget, "leMySQLPrefix")->text(), QStringLiteral("vq_ps"));
    QVERIFY(child<QLineEdit>(widget, "leMySQLPrefix")->isReadOnly());

    const PrestaShopInstallSettings back = widget.connexionSettings().prestaShopInstallSettings();
    QCOMPARE(back.dbTablePrefix, QStringLiteral("vq_ps"));
    QCOMPARE(back.firstName, QString());
    QCOMPARE(back.lastName, QStringLiteral("Martin"));
    QCOMPARE(back.countryCode, QStringLiteral("fr"));
    QCOMPARE(back.languageCode, QStringLiteral("de"));
    QCOMPARE(back.permissions, 2);
    QCOMPARE(back.adminPassword.value(), QStringLiteral("secret-pass"));
    QCOMPARE(back.dbEngine, QStringLiteral("InnoDB"));
}

void tst_InstallerWidget::languageChoosesCountryAndZone()
{
    PSInstallerWidget widget;
    widget.setConnexionSettings(CustomConnexionSettings());
    auto *languages = child<QComboBox>(widget, "cbPrestaLanguage");
    languages->setCurrentIndex(languages->findData(QStringLiteral("de")));
    QCOMPARE(child<QComboBox>(widget, "cbPrestaShopCountry")->currentData().toString(),
             QStringLiteral("DE"));
    PSCountryToTimeZone zones;
    QVERIFY(zones.load(PrestashopResources::dataXmlPath(QStringLiteral("iso_to_timezone.xml"))));
    QVERIFY(!zones.timeZone(QStringLiteral("de")).isEmpty());
    QCOMPARE(child<QComboBox>(widget, "cbPrestaShopTimeZone")->currentText(),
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
    settings.insert(key, value);
    // An earlier entry missing as well: its message comes first.
    if (key == QLatin1String("shop_activity"))
        settings.remove(QStringLiteral("shop_name"));
    QString shown;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            shown = box->text();
            box->close();
        }
    });
    QCOMPARE(widget.validateSettings(settings), message.isEmpty());
    const QString expected
        = key == QLatin1String("shop_activity")
              ? QStringLiteral("The name of your shop is mandatory, please fill it.")
              : message;
    QCOMPARE(shown, expected);
    QCOMPARE(log.size(), expected.isEmpty() ? 0 : 1);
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
    const QStringList lines = summary.split(QStringLiteral("\n<br />"));
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(11), QStringLiteral("* Permissions: <b>Group write (0775/0664)</b>"));
    QVERIFY(lines.at(7).startsWith(QStringLiteral("* Admin password: <b>••••••••</b> ( <a "
                                                  "href=\"edit_password_link\"")));
    QVERIFY(!summary.contains(QLatin1String("secret-pass")));
    QCOMPARE(lines.at(3), QStringLiteral("* Shop name: <b>&lt;b&gt;Books&lt;/b&gt;</b>"));
    QCOMPARE(lines.at(12), QStringLiteral("* Force unzipped prestashop upload: <b>false</b>"));
}

void tst_InstallerWidget::transferProgressFitsAnInt_data()
{
    QTest::addColumn<qint64>("transferred");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    const qint64 threeGb = qint64(3) * 1024 * 1024 * 1024;
    QTest::newRow("3 GB") << threeGb / 2 << threeGb << int(threeGb / 1024)
                          << int(threeGb / 2 / 1024);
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
    emit widget.installer()->taskProgress(QStringLiteral("/www/shop/big.zip"), transferred, length);
    QTRY_COMPARE(log.size(), 1);
    auto *bar = child<QProgressBar>(widget, "pbTask");
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), value);
    QVERIFY(bar->text().startsWith(QStringLiteral("Transferring big.zip - ")));
    QCOMPARE(child<QLabel>(widget, "lTask")->text(), bar->text());
}

bool tst_InstallerWidget::prepareSite(InstallerJobSite &site, const QByteArray &wizardBody)
{
    if (!site.start())
        return false;
    ApplicationSettings::setCustomDataFolder(site.data());
    site.reply(QStringLiteral("execute_autotests"),
               success({{QStringLiteral("testsOptional"),
                         QJsonObject{{QStringLiteral("zip_test"), QStringLiteral("ok")},
                                     {QStringLiteral("curl_test"), QStringLiteral("ok")}}}}));
    site.reply(
        QStringLiteral("execute_install"),
        success({{QStringLiteral("url"), site.rootUrl() + QStringLiteral("wizard/index.html")},
                 {QStringLiteral("_PHP_SESSION"),
                  QJsonObject{{QStringLiteral("name"), QStringLiteral("PHPSESSID")},
                              {QStringLiteral("id"), QStringLiteral("abc123")}}}}));
    site.reply(QStringLiteral("execute_clean_step3"),
               success({{QStringLiteral("installName"), QStringLiteral("shop1")},
                        {QStringLiteral("securityToken"), QStringLiteral("secret-token")}}));
    site.reply(QStringLiteral("uninstall"),
               success({{QStringLiteral("shopFolder"), QStringLiteral("shop1")}}));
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
    MapStringString map = site.parameters(mode);
    map.insert(validEntries());
    map.insert(QStringLiteral("_Mode"), QString::number(mode));
    return map;
}

void tst_InstallerWidget::installationIsRecorded_data()
{
    QTest::addColumn<QByteArray>("wizard");
    QTest::addColumn<bool>("success");
    QTest::newRow("sound wizard") << QByteArray("<div id=\"sheet_process\">Done</div>") << true;
    QTest::newRow("wizard error") << QByteArray("<p class=\"errorTxt\">No database</p>") << false;
}

void tst_InstallerWidget::installationIsRecorded()
{
    QFETCH(QByteArray, wizard);
    QFETCH(bool, success);

    InstallerJobSite site;
    QVERIFY(prepareSite(site, wizard));
    OpenSite open;
    QVERIFY(open.opened);
    PSInstallerWidget widget;
    widget.resize(600, 500);
    widget.show();
    QSignalSpy finished(&widget, &PSInstallerWidget::finished);
    QSignalSpy changed(&widget, &PSInstallerWidget::installationsChanged);
    QSignalSpy log(&widget, &PSInstallerWidget::appendLog);
    const MapStringString parameters = jobParameters(site, PSBaseBlockingThread::ModeInstall);
    QVERIFY(widget.startInstaller(parameters));
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.first().first().toBool(), success);
    QVERIFY(!QFileInfo::exists(site.root() + QStringLiteral("/autotests/vq-token.php")));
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
        QVERIFY(changed.isEmpty());
        QLabel *message = child<QLabel>(widget, "lMessage");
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
        QCOMPARE(site.services().mid(site.services().lastIndexOf("execute_autotests")),
                 (QStringList{"execute_autotests", "rm", "uninstall"}));
        QVERIFY(!QFileInfo::exists(site.root() + QStringLiteral("/autotests")));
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
    open.project.setPrestaShopSecurityTokens({{QStringLiteral("shop1"), QStringLiteral("t1")},
                                              {QStringLiteral("shop3"), QStringLiteral("t3")},
                                              {QStringLiteral("shop2"), QStringLiteral("t2")}});
    open.project.setPrestaShopCurrentInstall(QStringLiteral("shop1"));
    PSInstallerWidget widget;
    QSignalSpy finished(&widget, &PSInstallerWidget::finished);
    int confirmations = 0;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->text() == QStringLiteral("The shop 'shop1' was uninstalled correctly."))
                ++confirmations;
            box->close();
        }
    });
    MapStringString parameters = jobParameters(site, PSBaseBlockingThread::ModeUninstall);
    parameters.insert(QStringLiteral("current_install"), QStringLiteral("shop1"));
    QVERIFY(widget.startInstaller(parameters));
    QVERIFY(finished.wait(60000));
    QVERIFY(finished.first().first().toBool());
    QCOMPARE(confirmations, 1);
    QCOMPARE(open.project.prestaShopCurrentInstall(), QStringLiteral("shop2"));
    QVERIFY(!open.project.prestaShopSecurityTokens().contains(QStringLiteral("shop1")));

    // A failed removal confirms nothing.
    site.reply(QStringLiteral("uninstall"), QJsonObject{{QStringLiteral("success"), false}});
    finished.clear();
    QVERIFY(widget.startInstaller(parameters));
    QVERIFY(finished.wait(60000));
    QVERIFY(!finished.first().first().toBool());
    QCOMPARE(confirmations, 1);
    ApplicationSettings::setCustomDataFolder(QString());
}

void tst_InstallerWidget::destroyingWhileTheWebInstallerIsShownReturns()
{
    InstallerJobSite site;
    QVERIFY(prepareSite(site, QByteArray()));
    auto *widget = new PSInstallerWidget;
    QSignalSpy shown(widget->installer(), &PSInstaller::requestWebInstaller);
    MapStringString parameters = site.parameters(PSBaseBlockingThread::ModeInstall);
    parameters.insert(validEntries());
    QVERIFY(widget->startInstaller(parameters));
    QVERIFY(shown.wait(60000));
    QElapsedTimer timer;
    timer.start();
    delete widget;
    QVERIFY(timer.elapsed() < 5000);
    ApplicationSettings::setCustomDataFolder(QString());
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
        emit child<QLabel>(widget, "lMessage")->linkActivated(QStringLiteral("connection_test"));
    }
    PSInstallerWidget::setConnectionTest([](QWidget *, CustomConnexionSettings *) { return 2; });
    QCOMPARE(runs, 1);
}

SETTINGS_TEST_MAIN(tst_InstallerWidget)
#include "tst_InstallerWidget.moc"
