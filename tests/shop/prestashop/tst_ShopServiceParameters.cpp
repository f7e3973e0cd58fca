/*
 * Checks how the settings of a site become the parameters, addresses and connections that the
 * steps of a shop task use. The settings and a mode are turned into one string map, from which the
 * later calls derive what a step sends, the address it calls and the file transfer connection it
 * opens. Internal keys and the transfer account are in that map but must not reach the request.
 * The tests are mostly tables of rows over one settings fixture, with a site opened only where the
 * project's own values matter.
 */
#include "OpenSite.h"
#include "TestMain.h"

#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/WebSpace.h"
#include "shop/prestashop/PSBaseBlockingThread.h"
#include "shop/prestashop/PrestaShopRegistration.h"

#include <QTest>
#include <QUrlQuery>

class tst_ShopServiceParameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stepsHaveServicesAndLabels();
    void mapFollowsModeAndSettings_data();
    void mapFollowsModeAndSettings();
    void sentParametersLeaveInternalAndAccountKeys();
    void serviceUrlKeepsRootSchemeAndEncodesEverything_data();
    void serviceUrlKeepsRootSchemeAndEncodesEverything();
    void otherStepsHaveTheirOwnAddresses();
    void tokensAreFreshVersion4Uuids();
    void scriptRelativePathLeavesAbsolutePaths_data();
    void scriptRelativePathLeavesAbsolutePaths();
    void connectionCarriesTheAcceptedIdentities();
    void protocolsOutsideTheKnownRangeConnectWithFtp_data();
    void protocolsOutsideTheKnownRangeConnectWithFtp();

private:
    static CustomConnexionSettings settings(const QString &root);
};

void tst_ShopServiceParameters::initTestCase()
{
    registerPrestaShopHooks();
}

void tst_ShopServiceParameters::cleanupTestCase()
{
    // The address test assigns an identity to the process-wide instance, so it is reset when the
    // tests end.
    Identity::instance().reset();
}

// Builds settings whose values differ from one another, so that a value landing under the wrong
// key shows up in a comparison. The root address is the caller's choice and may be empty.
CustomConnexionSettings tst_ShopServiceParameters::settings(const QString &root)
{
    CustomConnexionSettings settings;
    settings.setHostCode(CustomConnexionSettings::customHostCode());
    settings.setInternetAdress(root);
    FtpSettings &ftp = settings.ftpSettings();
    ftp.vfsProtocol = 4;
    ftp.host = QStringLiteral("ftp.example.org");
    ftp.port = 2222;
    ftp.login = QStringLiteral("webuser");
    ftp.password.setValue(QStringLiteral("ftp-pass"));
    ftp.path = QStringLiteral("www");
    ftp.sshHostKeySha256 = QStringLiteral("host-key");
    ftp.tlsPublicKeyPin = QStringLiteral("sha256//pin");
    DatabaseSettings &sql = settings.databaseSettings();
    sql.sqlHost = QStringLiteral("db.example.org");
    sql.sqlPort = 3307;
    sql.sqlPassword.setValue(QStringLiteral("db-pass"));
    PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    shop.email = QStringLiteral("admin@example.org");
    shop.adminPassword.setValue(QStringLiteral("admin-pass"));
    shop.dbTablePrefix = QStringLiteral("ps");
    shop.permissions = 2;
    // A plus sign and a space are the characters that query encodings treat differently, so this
    // name shows which encoding is used.
    shop.shopName = QStringLiteral("a+b c");
    return settings;
}

void tst_ShopServiceParameters::stepsHaveServicesAndLabels()
{
    QCOMPARE(PSBaseBlockingThread::stateName(8), QStringLiteral("Uncompressing New-Marketwell"));
    QCOMPARE(PSBaseBlockingThread::stateName(0), QStringLiteral("IDLE"));
    QCOMPARE(PSBaseBlockingThread::stateName(19), QStringLiteral("Executing Uninstaller"));
    // These numbers have no label and give an empty string rather than a fallback text. Step 17 is
    // among them although it does have a service, as checked below: labels and services are
    // separate tables to the caller.
    for (int state : {17, 18, 20, -1})
        QVERIFY2(PSBaseBlockingThread::stateName(state).isEmpty(),
                 qPrintable(QString::number(state)));
    QCOMPARE(PSBaseBlockingThread::serviceName(3), QStringLiteral("execute_autotests"));
    QCOMPARE(PSBaseBlockingThread::serviceName(17), QStringLiteral("discover_install"));
    QCOMPARE(PSBaseBlockingThread::serviceName(19), QStringLiteral("uninstall"));
    // Steps without a service give an empty name, and so do numbers outside the range, such as 20
    // and -1.
    for (int state : {0, 1, 2, 4, 5, 6, 20, -1})
        QVERIFY2(PSBaseBlockingThread::serviceName(state).isEmpty(),
                 qPrintable(QString::number(state)));
}

// Each row lists just the keys its mode or path decides, and the test leaves the other keys of the
// map uncompared for that row.
void tst_ShopServiceParameters::mapFollowsModeAndSettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("ftpPath");
    QTest::addColumn<QVariantMap>("expected");
    QTest::newRow("interface update") << 0x0104 << "www"
                                      << QVariantMap{{"updating_api", "1"},
                                                     {"is_installing", "0"},
                                                     {"is_uninstalling", "0"},
                                                     {"dbClear", "0"},
                                                     {"_CurrentInstalledVersion", "1.4.9.9"},
                                                     {"_CurrentInstallableApiVersion", "1.4.9.9"},
                                                     {"_HostingFilePath", "www/"},
                                                     {"remoteFolder", "www"},
                                                     {"_AutotestsDirectoryName", "autotests"}};
    // With 0x0100 added to the install mode the database is to be cleared. The empty path has to
    // stay empty, because a slash added to it would name the root of the server.
    QTest::newRow("forced reinstallation")
        << 0x0101 << ""
        << QVariantMap{{"is_installing", "1"},
                       {"dbClear", "1"},
                       {"_CurrentInstallableApiVersion", "1.5.2.0"},
                       {"_HostingFilePath", ""},
                       {"remoteFolder", ""}};
    // The bit 0x0100 alone does not clear the database: with 0x0103 the value stays 0. A path that
    // already ends in a slash does not get a second one.
    QTest::newRow("forced install and uninstall")
        << 0x0103 << "www/"
        << QVariantMap{{"is_uninstalling", "1"}, {"dbClear", "0"}, {"_HostingFilePath", "www/"}};
    QTest::newRow("install") << 0x0001 << "www" << QVariantMap{{"dbClear", "0"}, {"_Mode", "1"}};
    // The mode is written in decimal: 0x1010 is 4096 + 16, so 4112. This mode also selects another
    // directory name.
    QTest::newRow("import") << 0x1010 << "www"
                            << QVariantMap{{"_AutotestsDirectoryName", "autotestsImport"},
                                           {"_Mode", "4112"}};
}

void tst_ShopServiceParameters::mapFollowsModeAndSettings()
{
    QFETCH(int, mode);
    QFETCH(QString, ftpPath);
    QFETCH(QVariantMap, expected);
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop_1_4_9_9"));
    // The token is stored under the name of an installation, so it has to be the current one for
    // the map to contain it.
    site.project.setPrestaShopSecurityToken(QStringLiteral("shop_1_4_9_9"), QStringLiteral("tk"));
    CustomConnexionSettings connexion = settings(QStringLiteral("https://example.org/site"));
    // Replaces the fixture's path with the row's, before the map is built from it.
    connexion.ftpSettings().path = ftpPath;
    const MapStringString map = PSBaseBlockingThread::buildParameters(connexion, mode);
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(map.value(it.key()), it.value().toString());

    // Values every mode shares.
    QCOMPARE(map.value("current_install"), QStringLiteral("shop_1_4_9_9"));
    QCOMPARE(map.value("api_token"), QStringLiteral("tk"));
    QCOMPARE(map.value("_CacheFilePath"), site.folder() + QStringLiteral("$cache/"));
    QCOMPARE(map.value("_InstallStateUr"),
             site.project.prestaShopSynchronizer()->installStateUrl());
    QCOMPARE(map.value("presta_version"), QStringLiteral("1.5.2.0"));
    QCOMPARE(map.value("presta_versions"), QStringLiteral("1.5.2.0"));
    // Host and port are joined into one value: db.example.org and 3307.
    QCOMPARE(map.value("dbServer"), QStringLiteral("db.example.org:3307"));
    QCOMPARE(map.value("dbPrefix"), QStringLiteral("ps_1_5_2_0_"));
    QCOMPARE(map.value("permissions_mode"), QStringLiteral("2"));
    // The confirmation repeats the administrator's password from the settings, which hold it just
    // once.
    QCOMPARE(map.value("admin_password_confirm"), QStringLiteral("admin-pass"));
    QCOMPARE(map.value("mode"), QStringLiteral("1"));
    QCOMPARE(map.value("send_informations"), QStringLiteral("on"));
}

void tst_ShopServiceParameters::sentParametersLeaveInternalAndAccountKeys()
{
    const MapStringString map = PSBaseBlockingThread::buildParameters(
        settings(QStringLiteral("http://example.org/")), PSBaseBlockingThread::ModeInstall);
    // Without an open site, the site's values are empty.
    QVERIFY(map.contains("_CurrentInstallFolder"));
    // The key's presence is checked first, since reading an absent key would give an empty string
    // as well.
    QVERIFY(map.value("_CurrentInstallFolder").isEmpty());
    QVERIFY(map.value("_CacheFilePath").isEmpty());
    QCOMPARE(map.value("password"), QStringLiteral("ftp-pass"));

    // Step 4 has no service. The key is still sent, with an empty value, so the set of keys does
    // not depend on the step.
    const MapStringString sent = PSBaseBlockingThread::serviceParameters(map, 4);
    QVERIFY(sent.contains("service"));
    QVERIFY(sent.value("service").isEmpty());
    // A leading underscore marks a key for internal use, which is filtered out before sending.
    for (const QString &key : sent.keys())
        QVERIFY2(!key.startsWith('_'), qPrintable(key));
    // The account of the file transfer is used for the connection and has no place in the request.
    for (const char *key : {"protocol", "hostname", "port", "passive", "username", "password"})
        QVERIFY2(!sent.contains(key), key);
    // The filter must not go too far: the passwords of the database and of the new administrator
    // do belong to the request, unlike the transfer password.
    for (const char *key : {"dbPassword", "admin_password", "token", "shop_name", "tmp"})
        QVERIFY2(sent.contains(key), key);
    QCOMPARE(PSBaseBlockingThread::serviceParameters(map, 10).value("service"),
             QStringLiteral("execute_install"));

    const QMap<QByteArray, QByteArray> encoded
        = PSBaseBlockingThread::encodedServiceParameters(map, 3);
    // The encoded map is sorted by key, and with the internal keys gone admin_email comes first.
    QCOMPARE(encoded.firstKey(), QByteArray("admin_email"));
    // "a+b c" becomes a%2Bb%20c. A plus left as it is would be read as a space by a form decoder.
    QCOMPARE(encoded.value("shop_name"), QByteArray("a%2Bb%20c"));
    QCOMPARE(encoded.value("admin_email"), QByteArray("admin%40example.org"));
}

void tst_ShopServiceParameters::serviceUrlKeepsRootSchemeAndEncodesEverything_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    // The scheme of the root is kept and a missing slash is put between root and directory. The
    // next row checks that a slash already there is not doubled.
    QTest::newRow("https kept") << "https://example.org/site" << 1
                                << "https://example.org/site/autotests/index.php";
    QTest::newRow("final slash") << "http://example.org/site/" << 1
                                 << "http://example.org/site/autotests/index.php";
    QTest::newRow("importer") << "http://example.org" << 0x1010
                              << "http://example.org/autotestsImport/index.php";
    // Without a root only the path is left, so the result is a relative address without a scheme
    // or host.
    QTest::newRow("no web space") << "" << 1 << "/autotests/index.php";
}

void tst_ShopServiceParameters::serviceUrlKeepsRootSchemeAndEncodesEverything()
{
    QFETCH(QString, root);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    WebSpace webSpace;
    // An empty root skips the build and leaves the web space as constructed. For the other rows a
    // failed build ends the test here.
    QVERIFY(root.isEmpty() || webSpace.buildFromConnexionSettings(settings(root)));
    // Assigned before the address is built, because the calls below are not given the web space
    // themselves.
    Identity::instance().assign(QStringLiteral("tester"), webSpace);
    const MapStringString map = PSBaseBlockingThread::buildParameters(settings(root), mode);
    const QUrl url = PSBaseBlockingThread::serviceUrl(map, 3);
    QCOMPARE(url.adjusted(QUrl::RemoveQuery).toString(), expected);
    // Read in its encoded form: a decoded query would hide whether the plus sign and the space
    // were escaped.
    const QString query = url.query(QUrl::FullyEncoded);
    // The ampersands on both sides make sure that the whole parameter matches, not the tail of a
    // longer key or the start of a longer value.
    QVERIFY2(query.contains("&shop_name=a%2Bb%20c&"), qPrintable(query));
    QVERIFY(query.startsWith("admin_email="));
    QVERIFY(query.contains("&service=execute_autotests&"));
    QVERIFY(!query.contains("username") && !query.contains("ftp-pass"));
    // Ascending order of the encoded keys.
    QStringList keys;
    // Takes the name in front of the first equals sign of each item.
    for (const QString &item : query.split('&'))
        keys << item.section('=', 0, 0);
    // A sorted copy is compared with the order found, so the first difference names the two keys
    // in question.
    QStringList sorted = keys;
    sorted.sort();
    QCOMPARE(keys, sorted);
}

void tst_ShopServiceParameters::otherStepsHaveTheirOwnAddresses()
{
    MapStringString map = PSBaseBlockingThread::defaultParameters();
    QCOMPARE(map.value("_Mode"), QStringLiteral("0"));
    // Step 1 uses the address of the install state without its query, so
    // "?service=info&q=installState" has to be gone from the result.
    map.insert("_InstallStateUr", "http://example.org/vq/index.php?service=info&q=installState");
    QCOMPARE(PSBaseBlockingThread::serviceUrl(map, 1), QUrl("http://example.org/vq/index.php"));
    // Steps with no address of their own give an empty one, so a caller can tell that there is
    // nothing to request.
    for (int state : {0, 2, 5, 6, 20})
        QVERIFY2(PSBaseBlockingThread::serviceUrl(map, state).isEmpty(),
                 qPrintable(QString::number(state)));
    // The address of step 4 depends on the shop version, here the one of the default parameters.
    QVERIFY(PSBaseBlockingThread::serviceUrl(map, 4).toString().contains("1.5.2.0"));
}

void tst_ShopServiceParameters::tokensAreFreshVersion4Uuids()
{
    const MapStringString first = PSBaseBlockingThread::defaultParameters();
    const MapStringString second = PSBaseBlockingThread::defaultParameters();
    for (const QString &token : {first.value("token"), second.value("token")}) {
        // A UUID has 36 characters, and the braces make it 38. Behind the opening brace come eight
        // digits, a dash, four digits and a dash, which puts the version digit at index 15. Three
        // more digits and a dash follow it, so the variant digit is at index 20.
        QCOMPARE(token.size(), 38);
        QVERIFY(token.startsWith('{') && token.endsWith('}'));
        QCOMPARE(token.at(15), QLatin1Char('4'));
        QVERIFY(QStringLiteral("89ab").contains(token.at(20)));
    }
    // The token is made anew on each call, so two maps built one after the other must not share
    // it.
    QVERIFY(first.value("token") != second.value("token"));
}

void tst_ShopServiceParameters::scriptRelativePathLeavesAbsolutePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A relative path is meant from the site's root, while the script runs one directory below it,
    // hence the "../" in front.
    QTest::newRow("relative") << "shop/img"
                              << "../shop/img";
    QTest::newRow("absolute") << "/var/www"
                              << "/var/www";
    // A drive letter counts as absolute on whichever platform the test runs, with either kind of
    // slash behind it.
    QTest::newRow("drive") << "D:/site"
                           << "D:/site";
    QTest::newRow("drive backslash") << "D:\\site"
                                     << "D:\\site";
}

void tst_ShopServiceParameters::scriptRelativePathLeavesAbsolutePaths()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(PSBaseBlockingThread::scriptRelativePath(path), expected);
}

void tst_ShopServiceParameters::connectionCarriesTheAcceptedIdentities()
{
    const MapStringString map = PSBaseBlockingThread::buildParameters(
        settings(QString()), PSBaseBlockingThread::ModeInstall);
    // The values make a round trip from the settings through the string map to the connection. The
    // port, for one, is text in between and has to come back as the number 2222.
    const VFSSettings vfs = PSBaseBlockingThread::vfsSettings(map);
    QCOMPARE(vfs.protocol(), 4);
    QCOMPARE(vfs.host(), QStringLiteral("ftp.example.org"));
    QCOMPARE(vfs.port(), quint16(2222));
    QCOMPARE(vfs.login(), QStringLiteral("webuser"));
    QCOMPARE(vfs.password(), QStringLiteral("ftp-pass"));
    QCOMPARE(vfs.path(), QStringLiteral("www"));
    // The host key and the pin the user has accepted must survive the map too, since the
    // connection is built from nothing else.
    QCOMPARE(vfs.sshHostKeySha256(), QStringLiteral("host-key"));
    QCOMPARE(vfs.tlsPublicKeyPin(), QStringLiteral("sha256//pin"));
}

void tst_ShopServiceParameters::protocolsOutsideTheKnownRangeConnectWithFtp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("protocol");
    QTest::newRow("FTP") << "0" << int(VFSSettings::ProtocolFTP);
    QTest::newRow("explicit TLS") << "2" << int(VFSSettings::ProtocolFTPExplicitTLS);
    QTest::newRow("implicit TLS") << "3" << int(VFSSettings::ProtocolFTPImplicitTLS);
    QTest::newRow("SFTP") << "4" << int(VFSSettings::ProtocolSFTP);
    // The rows from here on lie outside the range on either side or hold no number, and are
    // expected to give plain FTP.
    QTest::newRow("none") << "-1" << int(VFSSettings::ProtocolFTP);
    QTest::newRow("past the last") << "5" << int(VFSSettings::ProtocolFTP);
    QTest::newRow("unknown") << "7" << int(VFSSettings::ProtocolFTP);
    QTest::newRow("missing") << QString() << int(VFSSettings::ProtocolFTP);
}

// A protocol the file systems do not know would leave the connection without a scheme: the
// workers fall back to plain FTP.
void tst_ShopServiceParameters::protocolsOutsideTheKnownRangeConnectWithFtp()
{
    QFETCH(QString, stored);
    QFETCH(int, protocol);
    MapStringString map = PSBaseBlockingThread::buildParameters(settings(QString()),
                                                                PSBaseBlockingThread::ModeInstall);
    // Overwrites the fixture's protocol 4 in the map itself, so a row can hold text that is out of
    // range or no number.
    map.insert(QStringLiteral("protocol"), stored);
    QCOMPARE(PSBaseBlockingThread::vfsSettings(map).protocol(), protocol);
}

VELLORIA_TEST_MAIN(tst_ShopServiceParameters)
#include "tst_ShopServiceParameters.moc"
