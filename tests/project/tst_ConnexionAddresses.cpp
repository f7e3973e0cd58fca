/*
 * Checks what connexion settings make of a host code, a login, a password and a typed address: the
 * kind of file system, the expanded placeholder text and the address of the site.
 * WebSpaceTestFiles::connexion builds the settings, a test then changes single fields and compares
 * the answer. Codes such as "shop" or "path" are looked up in a test catalogue, so initTestCase()
 * has to enter its folder before the other slots run. Two rules run through the tests: a value put
 * in for a placeholder is not expanded again, and addresses leave passwords out.
 */
#include "TestMain.h"
#include "WebSpaceTestFiles.h"
#include "project/CustomConnexionSettings.h"
#include "project/WebSpace.h"

#include <QTest>

// Qt Test runs initTestCase() first, then the other slots as declared, and calls a slot ending in
// _data to fill the rows of the test it is named after. Q_OBJECT in a .cpp file also needs the
// .moc include at the end of that file.
class tst_ConnexionAddresses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileSystemKind_data();
    void fileSystemKind();
    void loginForms_data();
    void loginForms();
    void placeholders();
    void valuesAreNotScannedAgain();
    void internetAddress_data();
    void internetAddress();
    void addressesCarryNoPassword();
};

void tst_ConnexionAddresses::initTestCase()
{
    // When this fails, Qt Test runs none of the tests, so they never report wrong results for want
    // of the catalogue.
    QVERIFY(WebSpaceTestFiles::enterCatalogueFolder());
}

void tst_ConnexionAddresses::fileSystemKind_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("kind");
    // With an FTP scheme, no host or the custom host, the protocol decides: -1 gives 2, while 0,
    // 2, 3 and 4 as tried here give 3. The "web" and "bare" hosts give 0, and a code without a
    // usable entry gives -1.
    QTest::newRow("ftp scheme") << "shop" << 0 << 3;
    QTest::newRow("ftp scheme, sftp") << "shop" << 4 << 3;
    QTest::newRow("ftp scheme, no protocol") << "shop" << -1 << 2;
    QTest::newRow("FTP in capitals") << "path" << 2 << 3;
    QTest::newRow("http scheme") << "web" << 0 << 0;
    QTest::newRow("no scheme") << "bare" << -1 << 0;
    QTest::newRow("apple_dot_mac, https") << "apple_dot_mac" << 0 << -1;
    QTest::newRow("code not in catalogue") << "gone" << 0 << -1;
    // "shop" is found and "SHOP" is not: the lookup of host codes minds the case.
    QTest::newRow("code in other case") << "SHOP" << 0 << -1;
    QTest::newRow("no host") << "" << 0 << 3;
    QTest::newRow("no host, no protocol") << "" << -1 << 2;
    QTest::newRow("custom") << "custom" << 3 << 3;
    QTest::newRow("custom, no protocol") << "custom" << -1 << 2;
}

void tst_ConnexionAddresses::fileSystemKind()
{
    QFETCH(QString, hostCode);
    QFETCH(int, protocol);
    QFETCH(int, kind);
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion(hostCode);
    settings.ftpSettings().vfsProtocol = protocol;
    // The kind does not depend on the publication type.
    settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    QCOMPARE(settings.vfsType(), kind);
    // The static lookup takes only a code and a protocol, so it is compared just for hosts that
    // the settings themselves count as coming from the catalogue.
    if (settings.isHostFromCatalogue())
        QCOMPARE(CustomConnexionSettings::vfsTypeForHost(hostCode, protocol), kind);
}

void tst_ConnexionAddresses::loginForms_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("shortLogin");
    QTest::addColumn<QString>("dottedLogin");
    QTest::newRow("one @") << "a@b"
                           << "a"
                           << "a.b";
    // The short login is cut at the last @, so "a@b@c" gives "a@b", while the dotted form replaces
    // them all.
    QTest::newRow("two @") << "a@b@c"
                           << "a@b"
                           << "a.b.c";
    // Cutting here would leave nothing, so a login that starts with its only @ stays whole as
    // short login. The dotted form still changes it, to ".a".
    QTest::newRow("leading @") << "@a"
                               << "@a"
                               << ".a";
    QTest::newRow("no @") << "abc"
                          << "abc"
                          << "abc";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_ConnexionAddresses::loginForms()
{
    QFETCH(QString, login);
    QFETCH(QString, shortLogin);
    QFETCH(QString, dottedLogin);
    for (const QString &host : {QString(), QStringLiteral("custom"), QStringLiteral("shop")}) {
        const CustomConnexionSettings settings = WebSpaceTestFiles::connexion(host, login);
        // The signs around the placeholders show that an empty login gives "<|>": the markers go
        // away even when there is nothing to put in their place.
        QCOMPARE(settings.expandPlaceholders("<($short_login)|($login_replacing_arroba_by_dot)>"),
                 "<" + shortLogin + "|" + dottedLogin + ">");
    }
}

void tst_ConnexionAddresses::placeholders()
{
    CustomConnexionSettings settings
        = WebSpaceTestFiles::connexion("custom", "ann@shop.example", "pw");
    // What is typed as internet address is also the value of ($custom_path), so "me" turns up as
    // the second word of the expanded text.
    settings.setInternetAdress("me");
    DatabaseSettings &sql = settings.databaseSettings();
    sql.sqlDriver = 1;
    sql.sqlPort = 3307;
    sql.sqlHost = "db.example";
    sql.sqlDatabase = "base";
    sql.sqlLogin = "dbuser";
    sql.sqlPassword.setValue("dbpw");
    // The last three words must come through untouched: a known name in capitals, an unknown name,
    // and "(x)", which is not a placeholder here.
    const QString all = "($login) ($custom_path) ($password) ($login_replacing_arroba_by_dot) "
                        "($sql_driver) ($sql_port) ($sql_host) ($sql_database) ($sql_login) "
                        "($sql_password) ($short_login) ($LOGIN) ($nope) (x)";
    const QString expanded = "ann@shop.example me pw ann.shop.example 1 3307 db.example base "
                             "dbuser dbpw ann ($LOGIN) ($nope) (x)";
    QCOMPARE(settings.expandPlaceholders(all), expanded);
    // The public form drops both passwords but keeps the spaces around them, hence two spaces in a
    // row. The leading space in " pw " keeps the replacement from hitting the end of "dbpw".
    QCOMPARE(settings.expandPublicPlaceholders(all),
             QString(expanded).replace(" pw ", "  ").replace(" dbpw ", "  "));

    const QString plain = "ftp.example.net/www";
    for (const char *host : {"", "custom", "shop", "closed"})
        QCOMPARE(WebSpaceTestFiles::connexion(host, "ann").expandPlaceholders(plain), plain);
    // A code the catalogue does not know gives an empty result even for text without any
    // placeholder, unlike the four hosts above.
    QCOMPARE(WebSpaceTestFiles::connexion("gone", "ann").expandPlaceholders(plain), QString());
    QCOMPARE(WebSpaceTestFiles::connexion("gone", "ann").expandPlaceholders("($login)"), QString());
}

// A value holding a placeholder is taken as typed: a login or custom path typed as "($password)"
// never pulls the password in.
void tst_ConnexionAddresses::valuesAreNotScannedAgain()
{
    CustomConnexionSettings settings
        = WebSpaceTestFiles::connexion("custom", "($password)", "s3cret");
    settings.setInternetAdress("($sql_password)");
    settings.databaseSettings().sqlPassword.setValue("t0p");
    // A second pass over the result would turn it into "s3cret/t0p/s3cret".
    QCOMPARE(settings.expandPlaceholders("($login)/($custom_path)/($password)"),
             "($password)/($sql_password)/s3cret");
    // The outer brackets are plain text, yet together with the value they spell a placeholder
    // again. It must not become "(s3cret)".
    QCOMPARE(settings.expandPlaceholders("(($login))"), "(($password))");
    QCOMPARE(settings.expandPlaceholders("($login_replacing_arroba_by_dot)"), "($password)");
}

void tst_ConnexionAddresses::internetAddress_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("multisite");
    QTest::addColumn<int>("publicationType");
    QTest::addColumn<int>("siteIndex");
    QTest::addColumn<bool>("useMultisitePath");
    QTest::addColumn<QString>("address");
    const QString x = "http://x.example";
    QTest::newRow("custom") << "custom" << x << false << 0 << -1 << true << x + "/";
    QTest::newRow("custom, slash kept")
        << "custom" << x + "/" << false << 0 << 0 << true << x + "/";
    // The index counts from 0 and (x) from 1, so "site(x)" with index 2 gives "site3". An index of
    // -1 drops the (x) and leaves "site".
    QTest::newRow("multi-site, index 2")
        << "custom" << x << true << 0 << 2 << true << x + "/site3/";
    QTest::newRow("multi-site, no index")
        << "custom" << x << true << 0 << -1 << true << x + "/site/";
    QTest::newRow("multi-site path unused") << "custom" << x << true << 0 << 2 << false << x + "/";
    QTest::newRow("multi-site off") << "custom" << x << false << 0 << 2 << true << x + "/";
    // An (x) typed in the address itself is replaced even with multi-site off: index 0 gives 1.
    QTest::newRow("(x) in the address")
        << "custom" << x + "/(x)" << false << 0 << 0 << true << x + "/1/";
    // The local path "/a//b/./c" comes back tidied, with a slash at its end.
    QTest::newRow("local folder") << "custom" << x << false << 1 << -1 << true << "/a/b/c/";
    QTest::newRow("local, multi-site")
        << "custom" << x << true << 1 << 0 << true << "/a/b/c/site1/";
    QTest::newRow("catalogue") << "shop"
                               << "" << false << 0 << -1 << true << "http://ann.example.net/";
    QTest::newRow("custom path inside")
        << "path"
        << "me" << false << 0 << -1 << true << "http://www.example.org/me/pages/";
    QTest::newRow("custom path first") << "front"
                                       << "me" << false << 0 << -1 << true << "me.example.org/";
    // An address that needs a custom path is empty as a whole when none was typed, rather than one
    // with a gap in it. The next row shows the same for local publication.
    QTest::newRow("no custom path") << "path"
                                    << "" << false << 0 << -1 << true << "";
    QTest::newRow("no custom path, local") << "front"
                                           << "" << false << 1 << -1 << true << "";
    QTest::newRow("marker in capitals")
        << "caps"
        << "me" << false << 0 << -1 << true << "http://($CUSTOM_PATH).example.org/";
    QTest::newRow("no host") << "" << x << false << 0 << -1 << true << "";
    QTest::newRow("no host, local") << "" << x << false << 1 << -1 << true << "";
    QTest::newRow("not in catalogue") << "gone" << x << false << 0 << -1 << true << "";
}

void tst_ConnexionAddresses::internetAddress()
{
    QFETCH(QString, hostCode);
    QFETCH(QString, typed);
    QFETCH(bool, multisite);
    QFETCH(int, publicationType);
    QFETCH(int, siteIndex);
    QFETCH(bool, useMultisitePath);
    QFETCH(QString, address);
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion(hostCode, "ann@shop.example");
    settings.setInternetAdress(typed);
    settings.setEnabledMultisite(multisite);
    // Set for each row, so the rows with multi-site off or its path unused also show that the site
    // path is then ignored.
    settings.setExtendedSitePath("site(x)");
    settings.setTypePublication(publicationType);
    settings.setLocalPath("/a//b/./c");
    QCOMPARE(settings.internetAddress(siteIndex, useMultisitePath), address);
}

// Addresses reach generated pages, sitemaps and dialogs: they never carry a password, while the
// login and password compositions are expanded whole.
void tst_ConnexionAddresses::addressesCarryNoPassword()
{
    CustomConnexionSettings leaky = WebSpaceTestFiles::connexion("leaky", "($password)", "s3cret");
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(leaky));
    // The login stands in the address as typed, and nothing follows the colon where the password
    // would be. The web space and the settings it was built from must agree on this.
    QCOMPARE(webSpace.rootInternetAddress(), "http://($password):@x.example/");
    QCOMPARE(leaky.internetAddress(-1, true), "http://($password):@x.example/");
    QCOMPARE(webSpace.login(), "($password)");
    QCOMPARE(webSpace.password(), "s3cret");

    CustomConnexionSettings custom = WebSpaceTestFiles::connexion("custom", "ann", "s3cret");
    // The rule also covers an address typed by the user: both password placeholders expand to
    // nothing, while ($login) is still filled in.
    custom.setInternetAdress("http://($login):($password)@($sql_password)x.example");
    custom.databaseSettings().sqlPassword.setValue("t0p");
    QCOMPARE(custom.internetAddress(0, true), "http://ann:@x.example/");
}

VELLORIA_TEST_GUILESS_MAIN(tst_ConnexionAddresses)

#include "tst_ConnexionAddresses.moc"
