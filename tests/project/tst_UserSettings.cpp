/*
 * Exercises the reading and writing of a user's profile, kept as user.xml in a folder named after
 * the user beneath a data folder. Each test gets a new temporary data folder and reloads the
 * shared ApplicationSettings instance, so the profiles found through it come from files the test
 * itself placed there. The tests either fetch a profile through that instance or build a
 * UserSettings directly, then compare the values, the bytes on disk, the file's permissions and
 * the reports of damaged files. The instance is shared by all tests, so the folder must be set
 * before it is loaded.
 */
#include "SettingsSandbox.h"
#include "SettingsTestFiles.h"
#include "TestEnvironment.h"
#include "core/xml/XmlEncryptedString.h"
#include "project/ApplicationSettings.h"
#include "project/UserSettings.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Puts the children between the root tags unchanged, so callers pass finished XML with its own
// indentation, escaping and line ends. The root name has to match the one given to fromXmlString.
QByteArray userSettingsXml(const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<user_settings>\n" + children
           + "</user_settings>\n";
}

// QFile::permissions reports the rights of the owner and, separately, those of the user running
// the test. For a file owned by that user both pairs are set, so an exact comparison needs all
// four flags.
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ReadUser | QFileDevice::WriteUser;

} // namespace

// Qt Test finds the test functions through the private slots and runs init before each of them.
class tst_UserSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void olderFileReadAndWritten();
    void defaultsAndLenientReading();
    void hostCodeStoredTwice();
    void truncatedFileKeptAside();
    void failedSaveIsReported();

private:
    // Deletes the temporary folder with everything in it when replaced by the next init or
    // destroyed with the test object.
    std::unique_ptr<QTemporaryDir> m_data;
};

// The data folder is redirected before load, so that the instance reads the empty temporary folder
// and not the real settings of whoever runs the test. Loading has to succeed although the folder
// holds no file yet.
void tst_UserSettings::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::setCustomDataFolder(m_data->path());
    QVERIFY(ApplicationSettings::instance()->load());
}

void tst_UserSettings::olderFileReadAndWritten()
{
    const QString path = ApplicationSettings::userXmlPath(QStringLiteral("ann"));
    SettingsTestFiles::writeFile(
        path, SettingsTestFiles::readAll(TestEnvironment::fixture("users/older_user.xml")));
    // Lets group and others read the file, so that the permission check after saving proves that
    // save takes these rights away again.
    QVERIFY(
        QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    UserSettings *ann = ApplicationSettings::instance()->userSettings(QStringLiteral("ann"));
    QVERIFY(ann);
    QCOMPARE(ann->recentWebsiteIndex(), 2);
    QVERIFY(!ann->useLayoutRules());
    // The ampersand shows that escaped text in the attribute is decoded on reading.
    QCOMPARE(ann->lastSiteBackupFolder("site1"), QStringLiteral("/media/usb/b & c"));
    const CustomConnexionSettings &connexion = ann->customConnexionSettings();
    QCOMPARE(connexion.hostCode(), QStringLiteral("custom"));
    QCOMPARE(connexion.ftpSettings().vfsProtocol, 0);
    QCOMPARE(connexion.ftpSettings().password.value(), QStringLiteral("s3cret pass"));
    const DatabaseSettings &sql = connexion.databaseSettings();
    QVERIFY(sql.enabled);
    QCOMPARE(sql.sqlHost, QStringLiteral("legacy.example.net"));
    QCOMPARE(sql.sqlPort, 3307);
    QCOMPARE(sql.sqlDatabase, QStringLiteral("legacydb"));
    // Login and password are joined so that one comparison covers both.
    QCOMPARE(sql.sqlLogin + sql.sqlPassword.value(), QStringLiteral("sqlusersqlpass"));
    QCOMPARE(connexion.prestaShopInstallSettings().permissions, 2);

    QVERIFY(ann->save());
    const QByteArray saved = SettingsTestFiles::readAll(path);
    // The comparison is byte for byte, so element order, indentation and escaping all count as
    // part of the format.
    QCOMPARE(saved,
             SettingsTestFiles::readAll(TestEnvironment::fixture("users/older_user_saved.xml")));
    QCOMPARE(QFile::permissions(path), ownerOnly);
    // An exit code of 0 means well-formed XML. QProcess::execute gives a negative code when the
    // program cannot be started, so the test needs xmllint on the machine.
    QCOMPARE(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}), 0);
    const QDomElement root = SettingsTestFiles::rootOf(saved);
    QCOMPARE(SettingsTestFiles::childNames(root).size(), 9);
    QCOMPARE(SettingsTestFiles::childNames(root).last(), QStringLiteral("host_code"));

    // The stored password is the AES-128 (electronic codebook) form of the text under the key.
    const QString cipherText = root.firstChildElement("custom_connexion_settings")
                                   .firstChildElement("ftp_settings")
                                   .firstChildElement("password")
                                   .attribute("val");
    // Decrypts with a separate program, so that an error made alike in the project's own
    // encryption and decryption would still show. The nopad option keeps the padding in the
    // output: the 11 characters of the password are followed by 5 spaces to fill one 16-byte
    // block.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-128-ecb"),
                   QStringLiteral("-nopad"), QStringLiteral("-K"),
                   QString::fromLatin1(XmlEncryptedString::defaultKey().toHex())});
    openssl.write(QByteArray::fromHex(cipherText.toLatin1()));
    // Marks the end of the input. Without it openssl would go on waiting for data and the wait
    // below would run into its ten-second limit.
    openssl.closeWriteChannel();
    QVERIFY(openssl.waitForFinished(10000));
    QCOMPARE(openssl.readAllStandardOutput(), QByteArray("s3cret pass     "));
}

void tst_UserSettings::defaultsAndLenientReading()
{
    UserSettings fresh(QStringLiteral("fresh"));
    QCOMPARE(fresh.name(), QStringLiteral("fresh"));
    QCOMPARE(fresh.folderPath(), m_data->path() + "/fresh/");
    QCOMPARE(fresh.projectsBackupFolder(), m_data->path() + "/fresh/projects_backup/");
    // No file exists for this profile yet: load answers false and the defaults stay usable.
    QVERIFY(!fresh.load(QStringLiteral("fresh")));
    QCOMPARE(fresh.productsExportPath(), QDir::homePath());
    fresh.setProductsExportPath(QStringLiteral("/exports"));
    QCOMPARE(fresh.productsExportPath(), QStringLiteral("/exports"));
    // A null path is not stored as a choice but brings back the home folder as the default.
    fresh.setProductsExportPath(QString());
    QCOMPARE(fresh.productsExportPath(), QDir::homePath());
    // A site without a stored folder gives an empty string that is not null, so callers can tell
    // the two apart.
    QVERIFY(!fresh.lastSiteBackupFolder("site0").isNull());
    QVERIFY(fresh.lastSiteBackupFolder("site0").isEmpty());

    // The name is stored in no file: a copied folder is a profile of its own name.
    fresh.setLastSiteBackupFolder("site0", "/b0");
    fresh.setLastSiteBackupFolder("site1", "/b1");
    fresh.setRecentWebsiteIndex(3);
    QVERIFY(fresh.save());
    const QByteArray saved = SettingsTestFiles::readAll(ApplicationSettings::userXmlPath("fresh"));
    QVERIFY(!saved.contains("fresh"));
    SettingsTestFiles::writeFile(ApplicationSettings::userXmlPath("copy"), saved);
    UserSettings *copy = ApplicationSettings::instance()->userSettings(QStringLiteral("copy"));
    QVERIFY(copy);
    QCOMPARE(copy->name(), QStringLiteral("copy"));
    QCOMPARE(copy->recentWebsiteIndex(), 3);
    QCOMPARE(copy->lastSiteBackupFolder("site1"), QStringLiteral("/b1"));

    // Missing elements keep the defaults.
    SettingsTestFiles::writeFile(ApplicationSettings::userXmlPath("sparse"),
                                 userSettingsXml("  <last_fs_file_folder val=\"/files\"/>\n"));
    UserSettings *sparse = ApplicationSettings::instance()->userSettings(QStringLiteral("sparse"));
    QVERIFY(sparse);
    QCOMPARE(sparse->recentWebsiteIndex(), -1);
    QVERIFY(sparse->useLayoutRules());
    QCOMPARE(sparse->lastFileFolder(), QStringLiteral("/files"));
    // Its lists are emptied like those of any record read from a missing element.
    QVERIFY(sparse->customConnexionSettings().emailVariables().isEmpty());
    QCOMPARE(sparse->customConnexionSettings().extendedSitePath(), QStringLiteral("velloria"));
}

// The host code stands both inside the connexion settings and at the top level. A top-level value
// wins when it is not empty; an empty or missing one leaves the inner value in force.
void tst_UserSettings::hostCodeStoredTwice()
{
    const QByteArray inner = "  <custom_connexion_settings>\n    <host_code val=\"inner\"/>\n"
                             "  </custom_connexion_settings>\n";
    UserSettings settings;
    QVERIFY(settings.fromXmlString(userSettingsXml(inner + "  <host_code val=\"top\"/>\n"),
                                   "user_settings"));
    QCOMPARE(settings.customConnexionSettings().hostCode(), QStringLiteral("top"));
    // The same object is read again, so the "top" taken from the first text must give way to
    // "inner".
    QVERIFY(settings.fromXmlString(userSettingsXml(inner + "  <host_code val=\"\"/>\n"),
                                   "user_settings"));
    QCOMPARE(settings.customConnexionSettings().hostCode(), QStringLiteral("inner"));
    QVERIFY(settings.fromXmlString(userSettingsXml(inner), "user_settings"));
    QCOMPARE(settings.customConnexionSettings().hostCode(), QStringLiteral("inner"));

    const QDomElement root
        = SettingsTestFiles::rootOf(settings.toXmlString("user_settings", true).toUtf8());
    QCOMPARE(SettingsTestFiles::childNames(root),
             QStringList({"recent_website_index", "use_layout_rules", "products_export_path",
                          "last_successfull_publication", "last_fs_image_folder",
                          "last_fs_file_folder", "custom_connexion_settings", "host_code"}));
    // The top-level element is written even though the value came from the inner one.
    QCOMPARE(root.lastChildElement("host_code").attribute("val"), QStringLiteral("inner"));
}

void tst_UserSettings::truncatedFileKeptAside()
{
    const QString path = ApplicationSettings::userXmlPath(QStringLiteral("ann"));
    // Cutting the text after 400 bytes leaves elements unclosed, so parsing fails. The bytes are
    // kept to compare with the copy set aside.
    const QByteArray truncated
        = SettingsTestFiles::readAll(TestEnvironment::fixture("users/older_user.xml")).left(400);
    SettingsTestFiles::writeFile(path, truncated);
    // Has to be registered before the warning is issued. Qt Test also fails the test when an
    // expected message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as \\$corrupted_user.xml"));
    // Taking the reports empties the list; the result is dropped so that the count below covers
    // this test alone.
    ApplicationSettings::takeDamagedFileReports();
    // Looked up first without creating, as the profile chooser does: still one copy, one report.
    QVERIFY(!ApplicationSettings::instance()->userSettings(QStringLiteral("ann"), false));
    // With creation allowed, the damaged profile is replaced by one holding the defaults, as the
    // index of -1 shows further down.
    UserSettings *ann = ApplicationSettings::instance()->userSettings(QStringLiteral("ann"), true);
    QVERIFY(ann);
    const QStringList reports = ApplicationSettings::takeDamagedFileReports();
    QCOMPARE(reports.size(), 1);
    QVERIFY2(reports.first().contains(
                 QDir::toNativeSeparators(m_data->path() + "/ann/$corrupted_user.xml")),
             qPrintable(reports.first()));
    QCOMPARE(QDir(m_data->path() + "/ann").entryList({"$corrupted_*"}, QDir::Files),
             QStringList{"$corrupted_user.xml"});
    QCOMPARE(ann->recentWebsiteIndex(), -1);
    QVERIFY(ann->save());
    // Saving writes a new user.xml at the old path and leaves the copy set aside untouched.
    QCOMPARE(SettingsTestFiles::readAll(m_data->path() + "/ann/$corrupted_user.xml"), truncated);
    QVERIFY(SettingsTestFiles::readAll(path) != truncated);
}

void tst_UserSettings::failedSaveIsReported()
{
    // A folder in the way of the file: the write fails, is answered and replaces nothing.
    QVERIFY(QDir().mkpath(m_data->path() + "/bob/user.xml"));
    UserSettings bob(QStringLiteral("bob"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^UserSettings::save:"));
    QVERIFY(!bob.save());
    QVERIFY(QFileInfo(m_data->path() + "/bob/user.xml").isDir());
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here; otherwise its meta-object code would be missing at link time.
SETTINGS_TEST_MAIN(tst_UserSettings)
#include "tst_UserSettings.moc"
