/*
 * Checks how an Identity combines a user name, a web space and a current site into project file
 * paths and site addresses, and how WebSpaceHolder restores a web space from a profile's user.xml.
 * The usual path is placeUser(), restore(), assign() with the held web space, then
 * setCurrentSite(). Holder, application settings and Identity::instance() are shared objects that
 * keep their state from one test to the next, so the tests using them first place and restore the
 * profile they need.
 */
#include "SettingsSandbox.h"
#include "SettingsTestFiles.h"
#include "TestEnvironment.h"
#include "WebSpaceTestFiles.h"
#include "project/ApplicationSettings.h"
#include "project/Identity.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/WebSpaceHolder.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A web space of three sites "site1/" to "site3/" under http://r.example/.
WebSpace threeSites()
{
    CustomConnexionSettings settings = WebSpaceTestFiles::connexion("custom", "ann");
    settings.setInternetAdress("http://r.example");
    settings.setEnabledMultisite(true);
    settings.setNbSites(3);
    // The (x) stands for the number of the site, counted from 1, which gives the folders site1/,
    // site2/ and site3/.
    settings.setExtendedSitePath("site(x)");
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(settings);
    return webSpace;
}

// A digest of the file's bytes, taken before and after a restore to show that the file was not
// rewritten.
QByteArray sha1Of(const QString &path)
{
    return QCryptographicHash::hash(SettingsTestFiles::readAll(path), QCryptographicHash::Sha1)
        .toHex();
}

} // namespace

class tst_Identity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newIdentity();
    void selectingSites();
    void assignAndReset();
    void addresses();
    void restoredUserBecomesIdentity();
    void vanishedCatalogueHost();
    void userWithoutHost();
    void failedRestoreKeepsWebSpace();

private:
    // Places a user.xml fixture as the named profile's; answers its path.
    QString placeUser(const QString &fixture, const QString &name);

    std::unique_ptr<QTemporaryDir> m_data;
};

// Runs once for the whole class. The data folder must be set before the settings are loaded, so
// that profiles are looked for in the temporary folder.
void tst_Identity::initTestCase()
{
    QVERIFY(WebSpaceTestFiles::enterCatalogueFolder());
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    ApplicationSettings::setCustomDataFolder(m_data->path());
    QVERIFY(ApplicationSettings::instance()->load());
}

QString tst_Identity::placeUser(const QString &fixture, const QString &name)
{
    const QString path = ApplicationSettings::userXmlPath(name);
    SettingsTestFiles::writeFile(
        path, SettingsTestFiles::readAll(TestEnvironment::fixture("web_spaces/users/" + fixture)));
    return path;
}

// An identity without a user still answers a site address, "/index.html", and accepts a null
// project for it.
void tst_Identity::newIdentity()
{
    const Identity identity;
    QCOMPARE(identity.userName(), QString());
    QCOMPARE(identity.currentSiteIndex(), -1);
    QCOMPARE(identity.webSpaceRootUrl(), QString());
    QCOMPARE(identity.currentSiteUrl(nullptr, false), "/index.html");
    QCOMPARE(identity.webSpace().sitesCount(), 0);
}

void tst_Identity::selectingSites()
{
    Identity identity;
    // Index 0 is refused as long as no web space with sites has been assigned.
    QVERIFY(!identity.setCurrentSite(0));
    QVERIFY(identity.assign("ann", threeSites()));
    QVERIFY(identity.setCurrentSite(1));
    QCOMPARE(identity.currentSiteIndex(), 1);
    QCOMPARE(identity.currentSite().name(), "Site 2");
    // One step below and one above the valid indexes 0 to 2. A refused index sets the current
    // index to -1, but currentSite() goes on answering the last site chosen, so the index is what
    // tells whether a choice is in force.
    for (int index : {-1, 3}) {
        QVERIFY(!identity.setCurrentSite(index));
        QCOMPARE(identity.currentSiteIndex(), -1);
        QCOMPARE(identity.currentSite().name(), "Site 2");
    }
    QVERIFY(identity.setCurrentSite(2));
    // Index 2 gives the published folder "site3/" but the local folder "site_3/", both counted
    // from 1.
    QCOMPARE(identity.currentSite().folder(), "site3/");
    // Any site's project file, whichever is current; none past the web space's sites.
    const QString sites = ApplicationSettings::userFolderPath("ann") + "web_sites/";
    QCOMPARE(identity.projectFilePath(), sites + "site_3/web_project.xml");
    QCOMPARE(identity.siteProjectFilePath(0), sites + "site_1/web_project.xml");
    QCOMPARE(identity.siteProjectFilePath(3), QString());
    QCOMPARE(identity.siteProjectFilePath(-1), QString());
}

void tst_Identity::assignAndReset()
{
    Identity identity;
    const WebSpace webSpace = threeSites();
    QVERIFY(identity.assign("ann", webSpace));
    QVERIFY(identity.setCurrentSite(0));
    // Assigning drops the choice even when the web space is the same: the index goes from 0 back
    // to -1, while currentSite() answers the first site.
    QVERIFY(identity.assign("ann", webSpace));
    QCOMPARE(identity.currentSiteIndex(), -1);
    QCOMPARE(identity.currentSite().name(), "Site 1");
    QCOMPARE(identity.webSpace().sitesCount(), 3);
    QCOMPARE(identity.webSpaceRootUrl(), "http://r.example/");

    // Returns the identity to the values newIdentity() checks on a new one.
    identity.reset();
    QCOMPARE(identity.userName(), QString());
    QCOMPARE(identity.currentSiteIndex(), -1);
    QCOMPARE(identity.webSpace().sitesCount(), 0);
    QCOMPARE(identity.webSpaceRootUrl(), QString());
}

void tst_Identity::addresses()
{
    Identity identity;
    QVERIFY(identity.assign("ann", threeSites()));
    QVERIFY(identity.setCurrentSite(1));
    WebProject project;
    project.projectContext().setProjectPath("/sites/a/");
    QCOMPARE(identity.currentSiteBaseUrl(&project, false), "http://r.example/site2/");
    QCOMPARE(identity.currentSiteUrl(&project, false), "http://r.example/site2/index.html");
    QCOMPARE(identity.currentSiteUrl(&project, true), "/sites/a/$preview/index.html");
    // The page name is appended as it is; its blank is not encoded.
    QCOMPARE(identity.currentSitePageUrl(&project, true, "b c.html"), "/sites/a/$preview/b c.html");
    QCOMPARE(identity.currentSitePageUrl(&project, false, "p.html"),
             "http://r.example/site2/p.html");
    QCOMPARE(identity.projectFilePath(),
             ApplicationSettings::dataFolderPath() + "ann/web_sites/site_2/web_project.xml");

    // A single site at an address without final "/", and a start page of the host's own.
    WebSpace single;
    CustomConnexionSettings shop = WebSpaceTestFiles::connexion("shop", "ann@shop.example");
    QVERIFY(single.buildFromConnexionSettings(shop));
    QVERIFY(identity.assign("ann", single));
    QVERIFY(identity.setCurrentSite(0));
    QCOMPARE(identity.currentSiteUrl(&project, false), "http://ann.example.net/home.html");
    // The host's start page replaces index.html in the preview as well.
    QCOMPARE(identity.currentSiteUrl(&project, true), "/sites/a/$preview/home.html");
}

// The profile's web space is restored, becomes the identity and answers the project file and
// the addresses of the site chosen; the profile's file is left as it was.
void tst_Identity::restoredUserBecomesIdentity()
{
    const QString path = placeUser("bob.xml", "bob");
    const QByteArray before = sha1Of(path);
    QVERIFY(WebSpaceHolder::instance().restore("bob"));
    Identity &identity = Identity::instance();
    // restore() fills the holder alone. The identity changes when it is given the web space.
    QVERIFY(identity.assign("bob", WebSpaceHolder::instance().webSpace()));
    QVERIFY(identity.setCurrentSite(1));
    QCOMPARE(identity.projectFilePath(), m_data->path() + "/bob/web_sites/site_2/web_project.xml");
    QCOMPARE(identity.currentSiteUrl(nullptr, false), "http://bob.example/site2/index.html");
    QCOMPARE(identity.webSpace().password(), "b0b pass");
    QCOMPARE(sha1Of(path), before);
}

// The profile names a host code that the catalogue does not have. The web space then becomes a
// "custom" one with the server, path, login and database values listed below.
void tst_Identity::vanishedCatalogueHost()
{
    const QString path = placeUser("gone.xml", "gone");
    const QByteArray before = sha1Of(path);
    QVERIFY(WebSpaceHolder::instance().restore("gone"));
    const WebSpace &webSpace = WebSpaceHolder::instance().webSpace();
    QCOMPARE(webSpace.hostCode(), "custom");
    QCOMPARE(webSpace.publicationServer(), "ftp://ftp.gone.example");
    QCOMPARE(webSpace.publicationPath(), "/htdocs/");
    QCOMPARE(webSpace.login(), "gone");
    QCOMPARE(webSpace.password(), "g0ne");
    QCOMPARE(webSpace.ftpConfig().port(), 2121);
    QCOMPARE(webSpace.rootInternetAddress(), "http://gone.example/");
    QCOMPARE(webSpace.sqlSettings().sqlHost(), "sql.gone.example");
    QCOMPARE(webSpace.sitesCount(), 1);
    QCOMPARE(sha1Of(path), before);
    // The user's settings keep the original code "vanished". The change to "custom" is made in the
    // web space and not written back to them or to the file.
    const UserSettings *user = ApplicationSettings::instance()->userSettings("gone");
    QVERIFY(user);
    QCOMPARE(user->customConnexionSettings().hostCode(), "vanished");
}

// With an empty host code the web space publishes to a local folder and still has one site.
void tst_Identity::userWithoutHost()
{
    placeUser("nohost.xml", "nohost");
    QVERIFY(WebSpaceHolder::instance().restore("nohost"));
    const WebSpace &webSpace = WebSpaceHolder::instance().webSpace();
    QCOMPARE(webSpace.hostCode(), QString());
    QVERIFY(webSpace.isLocalPublication());
    QCOMPARE(webSpace.localPath(), "/srv/sites/");
    QCOMPARE(webSpace.sitesCount(), 1);
}

// A user without settings, or a name that is no profile folder, leaves the held web space and the
// identity as they were.
void tst_Identity::failedRestoreKeepsWebSpace()
{
    placeUser("bob.xml", "bob");
    QVERIFY(WebSpaceHolder::instance().restore("bob"));
    Identity &identity = Identity::instance();
    QVERIFY(identity.assign("bob", WebSpaceHolder::instance().webSpace()));
    // An unknown user, and names that would mean the data folder itself, its parent or a path
    // through it.
    for (const char *name : {"nobody", "", "..", "../bob"}) {
        QVERIFY(!WebSpaceHolder::instance().restore(name));
        QCOMPARE(WebSpaceHolder::instance().webSpace().rootInternetAddress(),
                 "http://bob.example/");
        QCOMPARE(WebSpaceHolder::instance().webSpace().sitesCount(), 3);
    }
    // A restore that succeeds replaces the held web space, yet the identity stays with bob: it
    // does not follow the holder until assign() is called again.
    placeUser("gone.xml", "gone");
    QVERIFY(WebSpaceHolder::instance().restore("gone"));
    QCOMPARE(WebSpaceHolder::instance().webSpace().rootInternetAddress(), "http://gone.example/");
    QCOMPARE(identity.userName(), "bob");
    QCOMPARE(identity.webSpaceRootUrl(), "http://bob.example/");
}

SETTINGS_TEST_MAIN(tst_Identity)

#include "tst_Identity.moc"
