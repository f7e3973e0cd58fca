/*
 * Checks how a WebSpace is filled from a CustomConnexionSettings and what its getters then return.
 * Most tests take settings from WebSpaceTestFiles::connexion, whose first argument is the host
 * code, change some fields, pass them to buildFromConnexionSettings and compare the results. The
 * code decides where values come from: a catalogue entry, the typed settings for "custom", or
 * almost nothing when it is empty. The catalogue folder has to be entered before such builds,
 * which initTestCase does. FtpConfig and SqlSettings, the two records a web space holds, are also
 * written to XML and read back by themselves.
 */
#include "SettingsTestFiles.h"
#include "TestMain.h"
#include "WebSpaceTestFiles.h"
#include "project/FtpConfig.h"
#include "project/SqlSettings.h"
#include "project/WebSpace.h"

#include <QTest>

namespace {

// A web space published into a local folder, whose sites lie under it.
WebSpace localWebSpace(const QString &localPath)
{
    // The publication type and the local path have to be in the settings before the build, because
    // the web space takes them from there. The result of the build is not looked at here, so a
    // caller that depends on it checks isLocalPublication() itself.
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion("custom");
    settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    settings.setLocalPath(localPath);
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(settings);
    return webSpace;
}

// The start page tests need nothing but the folder, so the other fields stay empty and the index
// is 0.
WebSpaceSite siteIn(const QString &folder)
{
    return WebSpaceSite(folder, QString(), QString(), QString(), 0, CustomConnexionSettings());
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test:
// it fills the table for the slot of the same name, which then runs once per row.
class tst_WebSpace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void ftpConfig_data();
    void ftpConfig();
    void sqlSettingsForm();
    void localStartPage_data();
    void localStartPage();
    void synchronizationNames_data();
    void synchronizationNames();
    void sites_data();
    void sites();
    void catalogueHost();
    void catalogueHostDefaults();
    void unknownCatalogueHost();
    void customHost();
    void noHost();
};

void tst_WebSpace::initTestCase()
{
    // A failure here makes Qt Test skip the whole class, so the catalogue tests do not go on to
    // report misleading differences.
    QVERIFY(WebSpaceTestFiles::enterCatalogueFolder());
}

void tst_WebSpace::defaults()
{
    const WebSpace webSpace;
    QCOMPARE(webSpace.sitesCount(), 0);
    // -1 means that no kind or protocol has been set. It has to stay apart from 0, which is a real
    // kind: the "web" catalogue host gives it.
    QCOMPARE(webSpace.vfsType(), -1);
    QCOMPARE(webSpace.protocol(), -1);
    QCOMPARE(webSpace.ftpConfig().port(), 21);
    QVERIFY(webSpace.ftpConfig().passiveMode());
    QVERIFY(webSpace.mediaStreaming());
    QCOMPARE(webSpace.startPage(), "index.html");
    QVERIFY(!webSpace.isLocalPublication());
    QCOMPARE(webSpace.localStartPagePath(siteIn("a/")), QString());
    // The site starts with a known folder, so the check after the loop proves that a failed lookup
    // leaves the caller's object as it was.
    WebSpaceSite site = siteIn("kept/");
    // With no sites even index 0 is out of range, so the three values try below, at and beyond the
    // bound.
    for (int index : {-1, 0, 1})
        QVERIFY(!webSpace.site(index, site));
    QCOMPARE(site.folder(), "kept/");
    QCOMPARE(WebSpaceSite().urlWithSlash(), "/");
    QCOMPARE(WebSpaceSite("", "http://a/", "", "", 0, {}).urlWithSlash(), "http://a/");
    QCOMPARE(WebSpaceSite("", "http://a", "", "", 0, {}).urlWithSlash(), "http://a/");
}

// A negative stored port stands for "not set" and becomes 21, whether it is -1 or -7. Zero is not
// such a marker and is kept as 0.
void tst_WebSpace::ftpConfig_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("port");
    QTest::newRow("none") << -1 << 21;
    QTest::newRow("negative") << -7 << 21;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("own") << 2121 << 2121;
}

void tst_WebSpace::ftpConfig()
{
    QFETCH(int, stored);
    QFETCH(int, port);
    // Passive mode is off here, the opposite of what a default web space shows, so the value read
    // back at the end has to come from the XML.
    const FtpConfig config(stored, false);
    QCOMPARE(config.port(), port);
    const QString xml = config.toXmlString(config.xmlTagName(), false);
    QCOMPARE(SettingsTestFiles::rootOf(xml.toUtf8()).tagName(), "ftp_config");
    // Comparing string lists also fixes the order, so port has to be written before pasv.
    QCOMPARE(SettingsTestFiles::childNames(SettingsTestFiles::rootOf(xml.toUtf8())),
             QStringList({"port", "pasv"}));
    FtpConfig read;
    QVERIFY(read.fromXmlString(xml, "ftp_config"));
    QCOMPARE(read.port(), port);
    QVERIFY(!read.passiveMode());
}

// The database record keeps its port out of the file; its password is written encrypted and read
// in either form (the catalogue holds clear templates).
void tst_WebSpace::sqlSettingsForm()
{
    SqlSettings sql;
    sql.setEnabled(true);
    sql.setSqlDriver(1);
    // 1234 differs from the 3306 that a fresh record reports, so the read below shows that this
    // port did not travel through the XML.
    sql.setSqlPort(1234);
    sql.setSqlHost("db.example");
    sql.setSqlPassword("s3cret");
    const QString xml = sql.toXmlString("sql", false);
    const QDomElement root = SettingsTestFiles::rootOf(xml.toUtf8());
    // No element for the port appears in this list. A new field in the record, or a change of
    // order, has to be matched here.
    QCOMPARE(SettingsTestFiles::childNames(root),
             QStringList({"enabled", "sql_enabled", "sql_driver", "sql_login", "sql_password",
                          "sql_host", "sql_database", "sql_can_create_database"}));
    // The attribute tells the reader which form the password has. Without it the text is taken as
    // it stands, as the hand-written record below shows.
    QCOMPARE(root.firstChildElement("sql_password").attribute("encrypted"), "true");
    QVERIFY(!xml.contains("s3cret"));

    SqlSettings read;
    QVERIFY(read.fromXmlString(xml, "sql"));
    QCOMPARE(read.sqlPort(), 3306);
    QCOMPARE(read.sqlPassword(), "s3cret");
    QCOMPARE(read.sqlDriver(), 1);
    // Two separate flags are stored: setEnabled(true) switches on enabled() and leaves
    // sqlEnabled() off.
    QVERIFY(read.enabled() && !read.sqlEnabled());

    // The second read goes into the object already filled. The driver "x" is no number and becomes
    // 0, while the host, absent from this XML, keeps "db.example". Reading therefore updates a
    // record and does not reset it first.
    QVERIFY(read.fromXmlString("<sql><sql_password val=\"($password)\"/><sql_driver val=\"x\"/>"
                               "</sql>",
                               "sql"));
    QCOMPARE(read.sqlPassword(), "($password)");
    QCOMPARE(read.sqlDriver(), 0);
    QCOMPARE(read.sqlHost(), "db.example");
}

// The expected path is the local path and the site folder joined as plain text, then a slash if
// needed and the start page, with the whole path cleaned.
void tst_WebSpace::localStartPage_data()
{
    QTest::addColumn<QString>("localPath");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("page");
    QTest::newRow("folder with slash") << "/l/"
                                       << ""
                                       << "/l/index.html";
    QTest::newRow("folder without slash") << "/l"
                                          << ""
                                          << "/l/index.html";
    // No separator is put between the two parts: "/l" and "s/" give "/ls/", not "/l/s/". A local
    // path meant to contain site folders has to end in a slash.
    QTest::newRow("site folder joined as text") << "/l"
                                                << "s/"
                                                << "/ls/index.html";
    QTest::newRow("site folder") << "/l/"
                                 << "s/"
                                 << "/l/s/index.html";
    // "/l/a/" and "../b/" join to "/l/a/../b/", which is cleaned to "/l/b/" before the page name
    // counts.
    QTest::newRow("parent resolved") << "/l/a/"
                                     << "../b/"
                                     << "/l/b/index.html";
    QTest::newRow("doubled separators") << "/l//"
                                        << "s//"
                                        << "/l/s/index.html";
}

void tst_WebSpace::localStartPage()
{
    QFETCH(QString, localPath);
    QFETCH(QString, folder);
    QFETCH(QString, page);
    const WebSpace webSpace = localWebSpace(localPath);
    QVERIFY(webSpace.isLocalPublication());
    QCOMPARE(webSpace.localStartPagePath(siteIn(folder)), page);
}

void tst_WebSpace::synchronizationNames_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");
    QTest::newRow("server and folder") << "H"
                                       << "/w/"
                                       << "a/b/"
                                       << "ftp_H~a_b"
                                       << "ftp_H~_w_~a_b";
    // An empty part still leaves its separator: one tilde in the short name, two in the long one.
    QTest::newRow("no folder") << "H:21"
                               << ""
                               << ""
                               << "ftp_H_21~"
                               << "ftp_H_21~~";
    QTest::newRow("blanks") << " x  y "
                            << "a b"
                            << " c "
                            << "ftp_x_y_~_c"
                            << "ftp_x_y_~a_b~_c";
    // Tildes in the input stay as they are. The long name has four: one from the host, two
    // separators around the empty path and one from the folder.
    QTest::newRow("tilde kept") << "h~"
                                << ""
                                << "~"
                                << "ftp_h~~~"
                                << "ftp_h~~~~";
}

void tst_WebSpace::synchronizationNames()
{
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, shortName);
    QFETCH(QString, longName);
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion("custom");
    settings.ftpSettings().host = host;
    settings.ftpSettings().path = path;
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    QCOMPARE(webSpace.synchronizationName(folder), shortName);
    QCOMPARE(webSpace.longSynchronizationName(folder), longName);

    // A web space never built has no server, so not even the "ftp_" prefix appears and the
    // separator stands alone.
    const WebSpace empty;
    QCOMPARE(empty.synchronizationName(QString()), "~");
}

// Each "(x)" in the path template is replaced by the site number, counted from 1, and a slash is
// added unless the template is empty. With multisite off the count and the template are ignored,
// and one site with an empty folder results.
void tst_WebSpace::sites_data()
{
    QTest::addColumn<bool>("multisite");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("pathTemplate");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("single site") << false << 3 << "site(x)" << QStringList({""});
    QTest::newRow("three sites") << true << 3 << "site(x)"
                                 << QStringList({"site1/", "site2/", "site3/"});
    // Folders need not be unique: a template without "(x)" gives the same folder to both sites.
    QTest::newRow("no number in the path") << true << 2 << "www" << QStringList({"www/", "www/"});
    QTest::newRow("no path") << true << 2 << "" << QStringList({"", ""});
    QTest::newRow("nested path") << true << 1 << "s/(x)/(x)" << QStringList({"s/1/1/"});
    // The marker is case-sensitive, so "(X)" remains in the folder as ordinary text.
    QTest::newRow("number in capitals") << true << 1 << "site(X)" << QStringList({"site(X)/"});
    QTest::newRow("no sites") << true << 0 << "site(x)" << QStringList();
    QTest::newRow("negative count") << true << -4 << "site(x)" << QStringList();
    // A damaged or foreign settings file cannot make the program build sites without end.
    QStringList limit;
    for (int number = 1; number <= 1000; ++number)
        limit.append(QStringLiteral("s%1/").arg(number));
    // The count still fits a 32-bit int, so the value itself does not overflow. The list stops at
    // 1000 sites, from "s1/" to "s1000/".
    QTest::newRow("beyond the limit") << true << 2000000000 << "s(x)" << limit;
}

void tst_WebSpace::sites()
{
    QFETCH(bool, multisite);
    QFETCH(int, count);
    QFETCH(QString, pathTemplate);
    QFETCH(QStringList, folders);
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion("shop", "ann@shop.example");
    settings.setEnabledMultisite(multisite);
    settings.setNbSites(count);
    settings.setExtendedSitePath(pathTemplate);
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    // The root comes from the catalogue entry and contains "ann", the part of the login before the
    // at sign. Site folders are appended to it directly, so it has to end in a slash.
    const QString root = "http://ann.example.net/";
    QCOMPARE(webSpace.rootInternetAddress(), root);
    QCOMPARE(webSpace.sitesCount(), folders.size());
    for (int index = 0; index < folders.size(); ++index) {
        WebSpaceSite site;
        QVERIFY(webSpace.site(index, site));
        // Lookups count from 0 but names count from 1: index 2 is "Site 3" with the local folder
        // "site_3". The local folder keeps this form whatever the path template is, even for the
        // single site whose folder is empty.
        const QString number = QString::number(index + 1);
        QCOMPARE(site.folder(), folders.at(index));
        QCOMPARE(site.address(), root + folders.at(index));
        QCOMPARE(site.name(), "Site " + number);
        QCOMPARE(site.localFolder(), "site_" + number);
        QCOMPARE(site.index(), index);
        QVERIFY(site.connexionSettings().isEqual(settings));
    }
}

// Shows which values a catalogue entry decides and which still come from the settings. Each typed
// value differs from the catalogue's, so a mix-up between the two would show.
void tst_WebSpace::catalogueHost()
{
    CustomConnexionSettings settings
        = WebSpaceTestFiles::connexion("shop", "ann@shop.example", "pw");
    settings.setInternetAdress("typed");
    settings.setEnabledMultisite(true);
    settings.setNbSites(3);
    settings.setExtendedSitePath("site(x)");
    settings.setLocalPath("/l");
    FtpSettings &ftp = settings.ftpSettings();
    ftp.vfsProtocol = 4;
    // Host and port are overruled: the entry supplies the server, and the port stays 21. The
    // protocol, the key pin and the host key are taken from these settings.
    ftp.host = "ignored.example";
    ftp.port = 2222;
    ftp.tlsPublicKeyPin = "sha256//pin";
    ftp.sshHostKeySha256 = "SHA256:key";
    DatabaseSettings &database = settings.databaseSettings();
    // The database host and password are used as typed. The port is not: sqlPort() stays 3306,
    // although 3307 does turn up in the composed account password.
    database.sqlHost = "dbhost";
    database.sqlPort = 3307;
    database.sqlPassword.setValue("dbpw");

    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    QCOMPARE(webSpace.hostCode(), "shop");
    QCOMPARE(webSpace.vfsType(), 3);
    QCOMPARE(webSpace.protocol(), 4);
    // The login appears in three forms: as typed in ftpLogin(), cut to "ann" in login(), the
    // address and the database login, and as "ann.shop.example" in the publication path and the
    // database name.
    QCOMPARE(webSpace.ftpLogin(), "ann@shop.example");
    QCOMPARE(webSpace.login(), "u_ann");
    QCOMPARE(webSpace.password(), "pw!3307");
    // For a catalogue host the typed internet address becomes the custom path and does not touch
    // the root address.
    QCOMPARE(webSpace.customPath(), "typed");
    QVERIFY(!webSpace.mediaStreaming());
    QCOMPARE(webSpace.ftpConfig().port(), 21);
    QVERIFY(webSpace.ftpConfig().passiveMode());
    QCOMPARE(webSpace.publicationServer(), "ftp://ftp.ann.example.net");
    QCOMPARE(webSpace.publicationPath(), "/www/ann.shop.example/");
    QCOMPARE(webSpace.rootInternetAddress(), "http://ann.example.net/");
    QCOMPARE(webSpace.startPage(), "home.html");
    QCOMPARE(webSpace.localPath(), "/l");
    QCOMPARE(webSpace.tlsPublicKeyPin(), "sha256//pin");
    QCOMPARE(webSpace.sshHostKeySha256(), "SHA256:key");
    WebSpaceSite third;
    QVERIFY(webSpace.site(2, third));
    QCOMPARE(third.address(), "http://ann.example.net/site3/");
    QCOMPARE(third.localFolder(), "site_3");

    const SqlSettings &sql = webSpace.sqlSettings();
    QVERIFY(sql.enabled());
    QVERIFY(sql.sqlEnabled());
    QCOMPARE(sql.sqlDriver(), 1);
    QCOMPARE(sql.sqlPort(), 3306);
    QCOMPARE(sql.sqlLogin(), "db_ann");
    QCOMPARE(sql.sqlPassword(), "dbpw");
    QCOMPARE(sql.sqlHost(), "dbhost");
    QCOMPARE(sql.sqlDatabase(), "base_ann.shop.example");
    QVERIFY(sql.canCreateDatabase());
}

// Empty compositions stand for the login and password as typed; an empty address becomes "/"; a
// host published otherwise than by FTP keeps its address template.
void tst_WebSpace::catalogueHostDefaults()
{
    WebSpace webSpace;
    // One web space goes through three builds in this test, so a value left over from an earlier
    // one would make a later check fail.
    QVERIFY(
        webSpace.buildFromConnexionSettings(WebSpaceTestFiles::connexion("empty", "a@b", "pw")));
    QCOMPARE(webSpace.login(), "a@b");
    QCOMPARE(webSpace.password(), "pw");
    QCOMPARE(webSpace.rootInternetAddress(), "/");
    QCOMPARE(webSpace.startPage(), "index.html");
    QVERIFY(webSpace.mediaStreaming());
    QVERIFY(!webSpace.sqlSettings().enabled() && !webSpace.sqlSettings().sqlEnabled());

    QVERIFY(webSpace.buildFromConnexionSettings(WebSpaceTestFiles::connexion("web", "ann")));
    QCOMPARE(webSpace.vfsType(), 0);
    QCOMPARE(webSpace.rootInternetAddress(), "http://($login).example.com/");

    // A disabled entry still builds.
    QVERIFY(webSpace.buildFromConnexionSettings(WebSpaceTestFiles::connexion("closed", "ann")));
    QCOMPARE(webSpace.rootInternetAddress(), "http://closed.example.net/");
}

// A failed build does not leave the earlier web space in place. What the "shop" build had set is
// cleared, and only the publication type and local path of the new settings are taken over.
void tst_WebSpace::unknownCatalogueHost()
{
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(WebSpaceTestFiles::connexion("shop", "ann", "pw")));
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion("gone", "ann", "pw");
    settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    settings.setLocalPath("/l");
    settings.ftpSettings().host = "ftp.example.net";
    // The return value reports the unknown code, since hostCode() is empty afterwards just as it
    // is for settings without a host.
    QVERIFY(!webSpace.buildFromConnexionSettings(settings));
    QCOMPARE(webSpace.sitesCount(), 0);
    // QString treats null and empty as equal, so these comparisons accept either form.
    QCOMPARE(webSpace.login(), QString());
    QCOMPARE(webSpace.password(), QString());
    QCOMPARE(webSpace.publicationServer(), QString());
    QCOMPARE(webSpace.hostCode(), QString());
    QCOMPARE(webSpace.vfsType(), -1);
    QCOMPARE(webSpace.publicationType(), 1);
    QCOMPARE(webSpace.localPath(), "/l");
}

// For the "custom" code the typed values are used directly. "($login)" is put into the login, path
// and database host to show that no marker is expanded on this way.
void tst_WebSpace::customHost()
{
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion("custom", "($login)", "pw");
    settings.setInternetAdress("http://x.example");
    FtpSettings &ftp = settings.ftpSettings();
    ftp.vfsProtocol = 4;
    ftp.host = "sftp.example.net";
    // Unlike with a catalogue host, the typed port and passive mode reach ftpConfig().
    ftp.port = 2222;
    ftp.passiveMode = false;
    ftp.path = "/srv/($login)";
    ftp.sshHostKeySha256 = "SHA256:key";
    DatabaseSettings &database = settings.databaseSettings();
    // This flag ends up in sqlEnabled(). The record's own enabled() is true all the same, so the
    // two must not be exchanged.
    database.enabled = false;
    database.sqlDriver = 1;
    database.sqlPort = 3307;
    database.sqlHost = "($login)";
    database.sqlDatabase = "base";
    database.sqlLogin = "dbuser";
    database.sqlPassword.setValue("dbpw");

    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    QCOMPARE(webSpace.hostCode(), "custom");
    QCOMPARE(webSpace.vfsType(), 3);
    QCOMPARE(webSpace.protocol(), 4);
    QCOMPARE(webSpace.login(), "($login)");
    QCOMPARE(webSpace.ftpLogin(), "($login)");
    QCOMPARE(webSpace.password(), "pw");
    // Here the typed address becomes the root address, with a slash added, and the custom path
    // stays empty.
    QCOMPARE(webSpace.customPath(), QString());
    QCOMPARE(webSpace.publicationServer(), "ftp://sftp.example.net");
    QCOMPARE(webSpace.publicationPath(), "/srv/($login)");
    QCOMPARE(webSpace.rootInternetAddress(), "http://x.example/");
    QCOMPARE(webSpace.ftpConfig().port(), 2222);
    QVERIFY(!webSpace.ftpConfig().passiveMode());
    QCOMPARE(webSpace.startPage(), "index.html");
    QCOMPARE(webSpace.tlsPublicKeyPin(), QString());
    QCOMPARE(webSpace.sshHostKeySha256(), "SHA256:key");

    const SqlSettings &sql = webSpace.sqlSettings();
    QVERIFY(sql.enabled());
    QVERIFY(!sql.sqlEnabled());
    QVERIFY(sql.canCreateDatabase());
    QCOMPARE(sql.sqlDriver(), 1);
    QCOMPARE(sql.sqlPort(), 3307);
    QCOMPARE(sql.sqlHost(), "($login)");
    QCOMPARE(sql.sqlDatabase(), "base");
    QCOMPARE(sql.sqlLogin(), "dbuser");
    QCOMPARE(sql.sqlPassword(), "dbpw");
}

// Without a host only the kind, the publication and the sites are set; a rebuild replaces a
// catalogue web space whole.
void tst_WebSpace::noHost()
{
    // The catalogue build comes first to fill the login, password, custom path and server, so that
    // the checks below prove they are emptied.
    WebSpace webSpace;
    CustomConnexionSettings shop = WebSpaceTestFiles::connexion("shop", "ann", "pw");
    shop.setInternetAdress("typed");
    QVERIFY(webSpace.buildFromConnexionSettings(shop));
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion("", "ann", "pw");
    settings.setTypePublication(CustomConnexionSettings::LocalPublication);
    settings.setLocalPath("/l");
    settings.setInternetAdress("http://x.example/");
    settings.ftpSettings().host = "ftp.example.net";
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    QCOMPARE(webSpace.hostCode(), QString());
    QCOMPARE(webSpace.customPath(), QString());
    // The kind is set to 3 although the protocol stays -1, so a known kind does not imply a known
    // protocol.
    QCOMPARE(webSpace.vfsType(), 3);
    QCOMPARE(webSpace.publicationType(), 1);
    QCOMPARE(webSpace.localPath(), "/l");
    QCOMPARE(webSpace.protocol(), -1);
    QCOMPARE(webSpace.login(), QString());
    QCOMPARE(webSpace.password(), QString());
    QCOMPARE(webSpace.publicationServer(), QString());
    // The address stays empty although one was typed. It is not "/", which is what a catalogue
    // entry with an empty address gives.
    QCOMPARE(webSpace.rootInternetAddress(), QString());
    QVERIFY(webSpace.mediaStreaming());
    QCOMPARE(webSpace.ftpConfig().port(), 21);
    QVERIFY(!webSpace.sqlSettings().enabled());
    // Multisite is off, so the single site exists even without a host, and its local start page
    // can be found.
    QCOMPARE(webSpace.sitesCount(), 1);
    QCOMPARE(webSpace.localStartPagePath(siteIn("")), "/l/index.html");
}

VELLORIA_TEST_GUILESS_MAIN(tst_WebSpace)

#include "tst_WebSpace.moc"
