/*
 * Checks the one settings object, its file, the choice of the data folder and the cache of user
 * profiles against real files. init() points the data folder at a new temporary folder before each
 * test, but the settings object lives on, so a value set by one test is seen by the next unless it
 * is put back. Some questions need a fresh process: the program then starts a copy of itself with
 * an environment variable set, and the entry function hands over to runProbe, which answers on
 * standard output.
 */
#include "SettingsSandbox.h"
#include "SettingsTestFiles.h"
#include "TestMain.h"
#include "core/xml/XmlEncryptedString.h"
#include "project/ApplicationSettings.h"
#include "project/UserSettings.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Environment variable that makes a copy of this program answer one question and end, as the
// program does before its application object exists.
const char probeVariable[] = "VELLORIA_SETTINGS_PROBE";

// Runs in the child process, without an application object. A question other than "data_folder"
// means load and save. The answer is the printed text; the exit code is 0 even when the save
// fails.
int runProbe(const QByteArray &question)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (question == "data_folder") {
        std::fputs(qPrintable(ApplicationSettings::dataFolderPath()), stdout);
        return 0;
    }
    settings->load();
    // 4096 bytes take the file past the 1 KB limit that failedSaveKeepsPreviousFile gives the
    // child, while a run without the limit can save it.
    settings->setAppWindowState(QByteArray(4096, 'x'));
    std::fputs(settings->save() ? "saved" : "failed", stdout);
    return 0;
}

// Wraps the given elements in the root tag that a saved settings file has. The children go in
// unchanged, so callers pass well-formed XML, except where a test cuts the result short on
// purpose.
QByteArray settingsXml(const QByteArray &children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<undefined>\n" + children
           + "</undefined>\n";
}

// Builds a profile holding nothing but a host code, which is enough to tell two profiles of the
// same name apart, as cacheFollowsDataFolder does.
QByteArray userXml(const QString &hostCode)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<user_settings>\n"
           "  <custom_connexion_settings>\n    <host_code val=\""
           + hostCode.toUtf8() + "\"/>\n  </custom_connexion_settings>\n</user_settings>\n";
}

// Uses the single document that rootOf keeps, so finish with one root before asking for another.
// firstStartDefaults reads all it needs from its first root before it fetches the second.
QDomElement rootOfFile(const QString &path)
{
    return SettingsTestFiles::rootOf(SettingsTestFiles::readAll(path));
}

// Has a parser other than Qt's judge whether the file is well formed. The tests need xmllint on
// the path: if it cannot be started, execute() returns -2 and the answer is false.
bool xmllintAccepts(const QString &path)
{
    return QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}) == 0;
}

// Compares files by content. A file that cannot be read hashes like an empty one, because readAll
// gives no bytes for it.
QString sha1(const QString &path)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(SettingsTestFiles::readAll(path), QCryptographicHash::Sha1)
            .toHex());
}

// Closes the next modal dialog and gives its text through found.
void closeNextDialog(QString *found)
{
    // The timer fires once an event loop runs, which is the loop of the modal dialog itself. So
    // this has to be called before the code that opens the dialog, and found must stay valid until
    // then.
    QTimer::singleShot(0, qApp, [found] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            const QList<QWidget *> children = dialog->findChildren<QWidget *>();
            for (QWidget *child : children) {
                // Asking for the property by name covers labels, buttons and other widgets without
                // knowing their classes. A widget without a text gives an invalid value and is
                // passed over; the texts are joined with nothing between them.
                const QVariant text = child->property("text");
                if (text.isValid())
                    found->append(text.toString());
            }
            qobject_cast<QDialog *>(dialog)->reject();
        }
    });
}

} // namespace

// Qt Test runs the slots in the order of their declaration, and one settings object serves them
// all, so moving a slot can change the values it starts from. A slot ending in _data fills the
// rows for the slot of the same name.
class tst_ApplicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // First: it sees the one settings object before anything was loaded into it.
    void firstStartDefaults();
    void storedValueForms();
    void gridOffKeepsItsStep();
    void encryptionKey();
    void unreadableSettingsAreKeptAside();
    void failedSaveKeepsPreviousFile();
    void userNames();
    void portableFolder_data();
    void portableFolder();
    void customDataFolder_data();
    void customDataFolder();
    void dataFolderPlacement();
    void profileCache();
    void profileCacheRenames();
    void cacheFollowsDataFolder();
    void constants();
    void generatedFilesPattern_data();
    void generatedFilesPattern();
    void imageFormats();
    void programPlacement();
    void applicationDataFolder_data();
    void applicationDataFolder();

private:
    // Ends with a slash, as dataFolderPath() does, so that the two can be compared and file names
    // appended directly.
    QString dataFolder() const { return m_data->path() + QLatin1Char('/'); }
    QProcessEnvironment probeEnvironment(const QString &home, const QByteArray &question) const;

    // Replaced by init(), which deletes the folder of the test or row before; no path inside it
    // may be kept for a later one.
    std::unique_ptr<QTemporaryDir> m_data;
    // Lives as long as the test object, for folders that have to outlast m_data.
    QTemporaryDir m_tree;
};

// Runs before the first init(), while no custom folder is set yet, so this is the one place where
// the default below the sandbox home can be checked in this process.
void tst_ApplicationSettings::initTestCase()
{
    QVERIFY(ApplicationSettings::customDataFolder().isEmpty());
    QCOMPARE(ApplicationSettings::dataFolderPath(),
             SettingsSandbox::home() + QStringLiteral("/Documents/Velloria_4/"));
}

void tst_ApplicationSettings::init()
{
    // Each test has a data folder of its own.
    m_data = std::make_unique<QTemporaryDir>();
    // The new folder has to count at once, without a load. Otherwise the test would go on reading
    // and writing in the folder of an earlier one, which has just been deleted.
    ApplicationSettings::setCustomDataFolder(m_data->path());
    QCOMPARE(ApplicationSettings::dataFolderPath(), dataFolder());
}

// Follows the settings from their built-in values through a load without a file to the first file
// written, and then checks the one key that is written on demand.
void tst_ApplicationSettings::firstStartDefaults()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    QVERIFY(settings->isSpellCheckerEnabled());
    QVERIFY(settings->showWelcomeDialogAtStartup());
    QCOMPARE(settings->maxImportedImageSize(), 1024);
    QCOMPARE(settings->defaultImageQuality(), 80);
    QCOMPARE(settings->imageSettings()->defaultFormatForImageDragging(), QStringLiteral("JPEG"));
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridStep(), 20);
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridSensibility(), 5);
    QVERIFY(settings->frameworkComponentSettings()->isInterComponentAttractionEnabled());
    // A missing file is no failure: load() returns true, and it does not create the file. That is
    // left to ensureSettingsFile() below.
    QVERIFY(settings->load());
    QVERIFY(!QFileInfo::exists(ApplicationSettings::settingsFilePath()));

    QVERIFY(settings->ensureSettingsFile());
    const QString path = ApplicationSettings::settingsFilePath();
    QVERIFY(xmllintAccepts(path));
    QDomElement root = rootOfFile(path);
    QCOMPARE(root.tagName(), QStringLiteral("undefined"));
    QStringList expected = {"recent_user",
                            "app_window_geo",
                            "app_window_state",
                            "page_selector_splitter_state",
                            "enable_spellchecker",
                            "font_combobox_display",
                            "application_language",
                            "application_style",
                            "last_successfull_checking_update",
                            "last_update_webfont",
                            "global_ftp_timeout",
                            "image_settings",
                            "framework_component_settings",
                            "debug_z_index",
                            "inspector_position",
                            "show_welcome_dialog_at_startup",
                            "disable_html_preview"};
    // The lists are compared in order, so a key that is added, dropped or moved in the file fails
    // here. The 17 names are the base for the counts in encryptionKey.
    QCOMPARE(SettingsTestFiles::childNames(root), expected);
    QCOMPARE(SettingsTestFiles::childNames(root.firstChildElement("image_settings")),
             QStringList({"default_quality", "max_images_size_importation",
                          "open_dialog_when_image_dragging", "default_format_for_image_dragging"}));
    QCOMPARE(
        SettingsTestFiles::childNames(root.firstChildElement("framework_component_settings")),
        QStringList({"enabled_magnetic_grid", "magnetic_grid_step", "magnetic_grid_sensibility"}));
    QCOMPARE(root.firstChildElement("global_ftp_timeout").attribute("val"), QStringLiteral("12"));
    const QDomElement position = root.firstChildElement("inspector_position");
    // Checks both coordinates at once: "0" and "0" join to "00", while a missing attribute would
    // leave a shorter text.
    QCOMPARE(position.attribute("x") + position.attribute("y"), QStringLiteral("00"));

    settings->setInternetBrowser(QStringLiteral("/usr/bin/firefox"));
    QVERIFY(settings->save());
    // Cleared as soon as the file is written. The comparison below reads the file, and a failing
    // QCOMPARE leaves the function, which would pass the browser on to later tests.
    settings->setInternetBrowser(QString());
    // The browser key follows "global_ftp_timeout", which has index 10, so it takes index 11 and
    // moves "image_settings" to 12.
    expected.insert(11, QStringLiteral("internet_browser"));
    QCOMPARE(SettingsTestFiles::childNames(rootOfFile(path)), expected);
}

// Loads three files in turn into the same object: odd values, a file with almost nothing in it,
// and one that puts the values back.
void tst_ApplicationSettings::storedValueForms()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    SettingsTestFiles::writeFile(ApplicationSettings::settingsFilePath(),
                                 settingsXml("  <enable_spellchecker val=\"yes\"/>\n"
                                             "  <image_settings>\n"
                                             "    <default_format_for_image_dragging val=\"\"/>\n"
                                             "  </image_settings>\n"
                                             "  <framework_component_settings>\n"
                                             "    <magnetic_grid_step val=\"abc\"/>\n"
                                             "  </framework_component_settings>\n"
                                             "  <debug_z_index val=\"true\"/>\n"));
    QVERIFY(settings->load());
    // Of the forms tried in this test, "true" and "1" switch a setting on, while "yes" and "false"
    // switch it off.
    QVERIFY(!settings->isSpellCheckerEnabled());
    QCOMPARE(settings->imageSettings()->defaultFormatForImageDragging(), QStringLiteral("JPEG"));
    // A number that cannot be parsed becomes 0 and does not fall back to the default of 20,
    // whereas the empty image format above still gives JPEG.
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridStep(), 0);
    QVERIFY(ApplicationSettings::debugZIndex());

    // A file with the recent user alone changes nothing else.
    SettingsTestFiles::writeFile(ApplicationSettings::settingsFilePath(),
                                 settingsXml("  <recent_user val=\"Ann\"/>\n"));
    QVERIFY(settings->load());
    QCOMPARE(settings->recentUser(), QStringLiteral("Ann"));
    QVERIFY(!settings->isSpellCheckerEnabled());
    // Still the 0 from the file before: load() leaves a setting alone when its key is missing and
    // does not reset it to its default.
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridStep(), 0);

    SettingsTestFiles::writeFile(ApplicationSettings::settingsFilePath(),
                                 settingsXml("  <enable_spellchecker val=\"1\"/>\n"
                                             "  <framework_component_settings>\n"
                                             "    <magnetic_grid_step val=\"20\"/>\n"
                                             "  </framework_component_settings>\n"
                                             "  <debug_z_index val=\"false\"/>\n"));
    // This load also restores what later tests start from: gridOffKeepsItsStep expects the step of
    // 20 to be in place.
    QVERIFY(settings->load());
    QVERIFY(settings->isSpellCheckerEnabled());
    QVERIFY(!ApplicationSettings::debugZIndex());
    settings->setRecentUser(QString());
}

void tst_ApplicationSettings::gridOffKeepsItsStep()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    FrameworkComponentSettings grid = *settings->frameworkComponentSettings();
    // Switched off with -1 for both values, the grid reports -1 for step and sensibility, yet the
    // step of 20 is still held: the file gets 20, not -1.
    grid.setMagneticGrid(false, -1, -1);
    settings->setFrameworkComponentSettings(grid);
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridStep(), -1);
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridSensibility(), -1);
    QVERIFY(settings->save());
    const QDomElement stored = rootOfFile(ApplicationSettings::settingsFilePath())
                                   .firstChildElement("framework_component_settings");
    QCOMPARE(stored.firstChildElement("enabled_magnetic_grid").attribute("val"),
             QStringLiteral("false"));
    QCOMPARE(stored.firstChildElement("magnetic_grid_step").attribute("val"), QStringLiteral("20"));
    // A step of -1 means that no new step is given, so the 20 held so far comes back. The
    // sensibility of 8 is a real value and is taken over.
    grid.setMagneticGrid(true, -1, 8);
    settings->setFrameworkComponentSettings(grid);
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridStep(), 20);
    QCOMPARE(settings->frameworkComponentSettings()->magneticGridSensibility(), 8);
}

void tst_ApplicationSettings::encryptionKey()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString path = ApplicationSettings::settingsFilePath();
    // 32 characters, the longest of the accepted lengths 16, 24 and 32.
    const QByteArray key("0123456789abcdef0123456789ABCDEF");
    SettingsTestFiles::writeFile(path,
                                 settingsXml("  <default_encryption_key val=\"" + key + "\"/>\n"));
    QVERIFY(settings->load());
    QCOMPARE(XmlEncryptedString::defaultKey(), key);

    // The key is kept, and the file that holds it is its owner's alone.
    QFile::remove(path);
    // With the old file gone, save() has to create a new one, so the permissions checked below
    // come from save() and not from the file that writeFile made.
    QVERIFY(settings->save());
    // The 17 keys of a plain settings file and the encryption key, which comes last.
    QCOMPARE(SettingsTestFiles::childNames(rootOfFile(path)).size(), 18);
    QCOMPARE(SettingsTestFiles::childNames(rootOfFile(path)).last(),
             QStringLiteral("default_encryption_key"));
    // Qt reports the rights of the owner a second time as those of the current user when the two
    // are the same, so these four flags together mean read and write for the owner and nothing for
    // others.
    QCOMPARE(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ReadUser | QFileDevice::WriteUser);

    // A profile written with it can be read with it only.
    UserSettings profile(QStringLiteral("keyed"));
    profile.customConnexionSettings().ftpSettings().password.setValue(QStringLiteral("pw"));
    QVERIFY(profile.save());
    // The quotes are part of the search, so it looks for the whole attribute value "pw" in clear
    // text; the same two letters by chance inside the encrypted text do not count.
    QVERIFY(
        !SettingsTestFiles::readAll(ApplicationSettings::userXmlPath("keyed")).contains("\"pw\""));
    // A second object reads the file, so the password checked below has been through encryption
    // and decryption and is not just still in memory.
    UserSettings readBack;
    QVERIFY(readBack.load(QStringLiteral("keyed")));
    QCOMPARE(readBack.customConnexionSettings().ftpSettings().password.value(),
             QStringLiteral("pw"));

    // A key of a wrong length is ignored, and a file without one means the built-in key.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has 5 bytes instead of 16, 24 or 32"));
    SettingsTestFiles::writeFile(path, settingsXml("  <default_encryption_key val=\"short\"/>\n"));
    QVERIFY(settings->load());
    QCOMPARE(XmlEncryptedString::defaultKey(), XmlEncryptedString::builtInDefaultKey());
    SettingsTestFiles::writeFile(path,
                                 settingsXml("  <default_encryption_key val=\"" + key + "\"/>\n"));
    // Loads the good key again first. After the short key the built-in one is in force already, so
    // without this step the check below would pass even if a file without a key changed nothing.
    QVERIFY(settings->load());
    SettingsTestFiles::writeFile(path, settingsXml(""));
    QVERIFY(settings->load());
    QCOMPARE(XmlEncryptedString::defaultKey(), XmlEncryptedString::builtInDefaultKey());
    // With the built-in key in force the key is not written, and the file is back to 17 entries.
    // Unlike other missing settings, a missing key does change the state.
    QVERIFY(settings->save());
    QCOMPARE(SettingsTestFiles::childNames(rootOfFile(path)).size(), 17);
}

// Loads two files that cannot be used, one cut short and one with a foreign root. Both times
// load() still returns true, and the bytes are kept under a new name.
void tst_ApplicationSettings::unreadableSettingsAreKeptAside()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString path = ApplicationSettings::settingsFilePath();
    settings->setRecentUser(QStringLiteral("Kept"));
    // Of the 60 bytes, 40 are the declaration line and 12 the root line; the last 8 end inside the
    // first tag, at "<recen". The file thus starts well and breaks off in the middle.
    const QByteArray truncated = settingsXml("  <recent_user val=\"Other\"/>\n").left(60);
    SettingsTestFiles::writeFile(path, truncated);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as \\$corrupted_settings.xml"));
    QVERIFY(settings->load());
    // The user set in memory before the load is still there, so nothing was taken over from the
    // damaged file.
    QCOMPARE(settings->recentUser(), QStringLiteral("Kept"));
    QCOMPARE(SettingsTestFiles::readAll(dataFolder() + "$corrupted_settings.xml"), truncated);

    // Another root element is no settings file either; the older copy stays.
    const QByteArray otherRoot = "<?xml version=\"1.0\"?>\n<user_settings/>\n";
    SettingsTestFiles::writeFile(path, otherRoot);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as \\$corrupted_1_settings.xml"));
    QVERIFY(settings->load());
    QCOMPARE(SettingsTestFiles::readAll(dataFolder() + "$corrupted_settings.xml"), truncated);
    QCOMPARE(SettingsTestFiles::readAll(dataFolder() + "$corrupted_1_settings.xml"), otherRoot);
    settings->setRecentUser(QString());
}

// Starts from the environment of this process, so that the child finds its libraries and platform
// settings as usual, and replaces the home and configuration folders. The non-empty question is
// what makes the copy act as a probe and not run the tests again.
QProcessEnvironment tst_ApplicationSettings::probeEnvironment(const QString &home,
                                                              const QByteArray &question) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QString::fromLatin1(probeVariable), QString::fromLatin1(question));
    return environment;
}

void tst_ApplicationSettings::failedSaveKeepsPreviousFile()
{
    // A child process that may write files of 1 KB at most (CI runs as root, where permissions
    // would not stop the write).
    const QString home = m_data->filePath("home");
    // The child has a home of its own, so the data folder of this test is written into the
    // configuration there; that way both processes work on the same settings file.
    SettingsSandbox::writeCustomDataFolder(home + "/.config", dataFolder());
    QVERIFY(ApplicationSettings::instance()->save());
    const QByteArray before = SettingsTestFiles::readAll(ApplicationSettings::settingsFilePath());

    QProcess probe;
    probe.setProcessEnvironment(probeEnvironment(home, "save"));
    // In bash the limit counts blocks of 1024 bytes. Passing it raises a signal that would end the
    // process; with the signal ignored, which exec preserves, the write fails instead and save()
    // can report it. "$0" is the first argument after the script, here the path of this program.
    probe.start(QStringLiteral("/bin/bash"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -f 1; trap '' XFSZ; exec \"$0\""),
                 QCoreApplication::applicationFilePath()});
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.readAllStandardOutput(), QByteArray("failed"));
    QCOMPARE(SettingsTestFiles::readAll(ApplicationSettings::settingsFilePath()), before);
    // The failed save must not leave a partly written file beside the old one. The child's home
    // also lies in this folder, but as a directory it is not listed.
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), QStringList({"settings.xml"}));

    // Without the limit the same save succeeds.
    probe.start(QCoreApplication::applicationFilePath());
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.readAllStandardOutput(), QByteArray("saved"));
    // The size shows that the file now comes from the child, whose window state alone has 4096
    // bytes, and is not the one saved at the start of the test.
    QVERIFY(SettingsTestFiles::readAll(ApplicationSettings::settingsFilePath()).size() > 4096);
}

void tst_ApplicationSettings::userNames()
{
    // Folders starting with "~", "#" or "." are no users. The last name makes two levels, so
    // "elsewhere" itself counts as a user, while the "dora" inside it does not.
    for (const char *name : {"Bob", "alice", "~internal", "#old", "~removed_carl_2017-01-02",
                             ".hidden", "elsewhere/dora"})
        QVERIFY(QDir().mkpath(m_data->filePath(name)));
    SettingsTestFiles::writeFile(m_data->filePath("notes.txt"), "not a profile");
    // A link to a folder counts like a folder, so "dora" appears through this link; the plain file
    // above is left out.
    QVERIFY(QFile::link(m_data->filePath("elsewhere/dora"), m_data->filePath("dora")));
    // The order ignores case: "alice" comes before "Bob", where a comparison by character code
    // would put the capital B first.
    QCOMPARE(ApplicationSettings::userNames(), QStringList({"alice", "Bob", "dora", "elsewhere"}));
}

void tst_ApplicationSettings::portableFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("root");
    // The table outlives the data folder of each row.
    const QString base = m_tree.path();
    QVERIFY(QDir().mkpath(base + "/apps/portable_da4/bin"));
    QVERIFY(QDir().mkpath(base + "/other/portable_da4x/bin"));
    QTest::newRow("bin folder") << base + "/apps/portable_da4/bin" << base + "/apps/portable_da4/";
    QTest::newRow("portable folder itself")
        << base + "/apps/portable_da4" << base + "/apps/portable_da4/";
    QTest::newRow("deeper") << base + "/apps/portable_da4/bin/x/y" << base + "/apps/portable_da4/";
    QTest::newRow("name inside a longer one") << base + "/other/portable_da4x/bin" << QString();
    // This path is never created, so a fitting name alone is not enough: the folder has to exist.
    QTest::newRow("no such entry") << base + "/gone/portable_da4/bin" << QString();
    QTest::newRow("no portable folder") << base + "/apps" << QString();
}

void tst_ApplicationSettings::portableFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, root);
    // Both results start with a wrong text, to show that the call overwrites them in every row,
    // with empty texts where nothing is found.
    QString foundRoot = QStringLiteral("stale");
    QString bin = QStringLiteral("stale");
    QCOMPARE(ApplicationSettings::findPortableFolder(folder, foundRoot, bin), !root.isEmpty());
    QCOMPARE(foundRoot, root);
    // The bin folder is derived from the root found, not from the starting folder: starting at
    // "bin/x/y" still gives the "bin/" directly below "portable_da4".
    QCOMPARE(bin, root.isEmpty() ? QString() : root + "bin/");
}

void tst_ApplicationSettings::customDataFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("folder");
    // Doubled separators and "." parts are removed, and a slash is added at the end.
    QTest::newRow("cleaned") << "/data//x/./y"
                             << "/data/x/y/";
    QTest::newRow("trailing separator") << "/data/x/"
                                        << "/data/x/";
    QTest::newRow("back-slash is a character") << "/data\\x"
                                               << "/data\\x/";
    // A folder that is not absolute is refused and counts as none, since it would depend on the
    // working folder.
    QTest::newRow("relative") << "data/x" << QString();
    QTest::newRow("empty") << "" << QString();
}

void tst_ApplicationSettings::customDataFolder()
{
    QFETCH(QString, stored);
    QFETCH(QString, folder);
    // init() has already set a valid folder, so the rows with an unusable value also show that
    // such a value clears the folder set before and does not leave it in force.
    ApplicationSettings::setCustomDataFolder(stored);
    QCOMPARE(ApplicationSettings::customDataFolder(), folder);
    QCOMPARE(ApplicationSettings::dataFolderPath(),
             folder.isEmpty() ? ApplicationSettings::documentsDataFolderPath() : folder);
}

void tst_ApplicationSettings::dataFolderPlacement()
{
    QProcess probe;
    // The root folder lies in no portable tree, so the working folder cannot influence the
    // answers.
    probe.setWorkingDirectory(QStringLiteral("/"));
    const auto answer = [&probe](const QString &program) {
        probe.start(program);
        // A child that does not finish within 30 seconds gives a text that equals none of the
        // expected paths, so the comparison fails and shows the reason.
        return probe.waitForFinished(30000) ? QString::fromUtf8(probe.readAllStandardOutput())
                                            : QStringLiteral("no answer");
    };
    const QString self = QCoreApplication::applicationFilePath();
    const QString fresh = m_data->filePath("fresh");
    // Nothing exists below this home, so the child finds no stored custom folder and answers with
    // the documents folder.
    probe.setProcessEnvironment(probeEnvironment(fresh, "data_folder"));
    QCOMPARE(answer(self), fresh + "/Documents/Velloria_4/");

    const QString tree = m_data->filePath("t");
    // This home stays in the environment for the portable copy too, so the last answer has to win
    // over the custom folder stored here.
    SettingsSandbox::writeCustomDataFolder(tree + "/.config", tree + "/cdf");
    probe.setProcessEnvironment(probeEnvironment(tree, "data_folder"));
    QCOMPARE(answer(self), tree + "/cdf/");

    // A copy of the program in a portable tree uses the tree, whatever the working folder and
    // the custom folder.
    const QString portableProgram = tree + "/portable_da4/bin/probe";
    QVERIFY(QDir().mkpath(tree + "/portable_da4/bin"));
    QVERIFY(QFile::copy(self, portableProgram));
    QCOMPARE(answer(portableProgram), tree + "/portable_da4/Documents/Velloria_4/");
}

void tst_ApplicationSettings::profileCache()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    QVERIFY(settings->load());
    // A plain lookup gives null for an unknown user and creates nothing, neither in memory nor on
    // disk.
    QCOMPARE(settings->userSettings(QStringLiteral("nobody")), nullptr);
    QVERIFY(!QFileInfo::exists(dataFolder() + "nobody"));
    // With true the profile is created, but in memory only: its folder is still missing below,
    // until something saves it.
    UserSettings *created = settings->userSettings(QStringLiteral("nobody"), true);
    QVERIFY(created);
    QCOMPARE(created->name(), QStringLiteral("nobody"));
    QCOMPARE(created->recentWebsiteIndex(), -1);
    // The pointer itself is compared: while the profile is cached, a lookup gives the same object,
    // so changes made through one pointer are seen through the other.
    QCOMPARE(settings->userSettings(QStringLiteral("nobody")), created);
    QVERIFY(!QFileInfo::exists(dataFolder() + "nobody"));

    // Names that are no single folder inside the data folder are no profiles.
    for (const QString &name :
         {QString(), QStringLiteral(".."), QStringLiteral("../x"), QStringLiteral("a/b")})
        QCOMPARE(settings->userSettings(name, true), nullptr);

    SettingsTestFiles::writeFile(ApplicationSettings::userXmlPath("ann"), userXml("ovh"));
    settings->setRecentUser(QStringLiteral("ann"));
    // The current user is the recent user, and this profile is found although nobody asked for its
    // creation, because its file exists.
    UserSettings *ann = settings->currentUserSettings();
    QVERIFY(ann);
    QCOMPARE(ann->customConnexionSettings().hostCode(), QStringLiteral("ovh"));

    // The 101st profile pushes out the least recently used one.
    for (int number = 0; number < 100; ++number)
        QVERIFY(settings->userSettings(QStringLiteral("u%1").arg(number), true));
    // "nobody" and "ann" came first, so with u0 to u97 the cache holds 100 profiles. u98 pushes
    // out "nobody", the one unused for longest, and u99 pushes out "ann". As "nobody" was never
    // saved, no file can bring it back.
    QCOMPARE(settings->userSettings(QStringLiteral("nobody")), nullptr);
    QVERIFY(settings->userSettings(QStringLiteral("u1")));
    QVERIFY(settings->userSettings(QStringLiteral("u99")));

    // u99 exists in the cache alone, so removing it there loses it for good, and the lookup below
    // gives null.
    settings->removeFromCache(QStringLiteral("u99"));
    QCOMPARE(settings->userSettings(QStringLiteral("u99")), nullptr);
    settings->setRecentUser(QString());
    QCOMPARE(settings->currentUserSettings(), nullptr);
}

void tst_ApplicationSettings::profileCacheRenames()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    QVERIFY(settings->load());
    UserSettings *ann = settings->userSettings(QStringLiteral("ann"), true);
    UserSettings *bob = settings->userSettings(QStringLiteral("bob"), true);

    // Renaming the profile also moves its cache entry: the same object answers to the new name,
    // and the old name is free.
    ann->setName(QStringLiteral("carol"));
    QCOMPARE(settings->userSettings(QStringLiteral("carol")), ann);
    QCOMPARE(settings->userSettings(QStringLiteral("ann")), nullptr);

    QString shown;
    // The refused rename below opens a modal dialog and waits for it, so the closing has to be
    // arranged first.
    closeNextDialog(&shown);
    // "bob" is taken by another profile. The rename is refused with a message, and both profiles
    // stay under the names they had, so neither replaces the other.
    settings->changeNameInCache(QStringLiteral("carol"), QStringLiteral("bob"));
    QVERIFY(shown.contains(QStringLiteral("error ApplicationSettings::changeNameInCache")));
    QCOMPARE(settings->userSettings(QStringLiteral("carol")), ann);
    QCOMPARE(settings->userSettings(QStringLiteral("bob")), bob);
}

void tst_ApplicationSettings::cacheFollowsDataFolder()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString folderA = m_data->filePath("A");
    const QString folderB = m_data->filePath("B");
    SettingsTestFiles::writeFile(folderA + "/bob/user.xml", userXml("hostA"));
    SettingsTestFiles::writeFile(folderB + "/bob/user.xml", userXml("hostB"));
    // Taken before a profile is loaded or saved, so that a save going to the wrong folder shows as
    // a changed hash.
    const QString shaA = sha1(folderA + "/bob/user.xml");

    ApplicationSettings::setCustomDataFolder(folderA);
    QVERIFY(settings->load());
    QCOMPARE(settings->userSettings(QStringLiteral("bob"))->customConnexionSettings().hostCode(),
             QStringLiteral("hostA"));

    ApplicationSettings::setCustomDataFolder(folderB);
    QVERIFY(settings->load());
    UserSettings *bob = settings->userSettings(QStringLiteral("bob"));
    QCOMPARE(bob->customConnexionSettings().hostCode(), QStringLiteral("hostB"));
    QVERIFY(bob->save());
    // The profile saved was the one of folder B; the "bob" of folder A must not be overwritten,
    // although it was the one in the cache before.
    QCOMPARE(sha1(folderA + "/bob/user.xml"), shaA);
    QVERIFY(sha1(folderB + "/bob/user.xml") != shaA);

    // Also without a new load, a lookup answers the current folder's profile.
    ApplicationSettings::setCustomDataFolder(folderA);
    // Both folders have a "bob", so a cache that went by the name alone would still answer "hostB"
    // here.
    QCOMPARE(settings->userSettings(QStringLiteral("bob"))->customConnexionSettings().hostCode(),
             QStringLiteral("hostA"));
}

void tst_ApplicationSettings::constants()
{
    QCOMPARE(ApplicationSettings::generatedFilePrefix(), QStringLiteral("vq_"));
    QCOMPARE(ApplicationSettings::siteFilesFolderName(), QStringLiteral("vq_files"));
    QVERIFY(ApplicationSettings::generatedFilesPattern().startsWith(
        "quorvel.*\\.js|quorvel.*\\.xml|quorvel.*\\.css|vq_.*/.*tolvex_files/.*|vq_files/.*|"));
    QVERIFY(ApplicationSettings::generatedFilesPattern().endsWith("|_\\.ht.*|\\.htVq.*\\.php"));
    // The beginning and end of the pattern are compared as text above. The number of bars stands
    // for the middle, so that an alternative added or dropped there is noticed too.
    QCOMPARE(ApplicationSettings::generatedFilesPattern().count('|'), 22);
}

void tst_ApplicationSettings::generatedFilesPattern_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("generated");
    for (const char *name :
         {"vq_files/scripts/x.js", "vq-admin/index.php", "tlvx_menu.js", "sitemap.xml",
          "sitemap_fr.xml", "quorvel_synchronization.xml", "_.htaccess", ".htVq_pass.php",
          "jquery.js", "logo.png", "photos/a.gif", "vq_files/a/b.css"})
        QTest::newRow(name) << name << true;
    // Near misses of the names above: one part more than "jquery.js", a capital in the prefix
    // "vq_", and another case than "logo.png". They show that case matters and that similar names
    // stay with the user.
    for (const char *name : {"jquery.min.js", "index.php", "Vq_x.js", "Logo.PNG", "index.html"})
        QTest::newRow(name) << name << false;
}

void tst_ApplicationSettings::generatedFilesPattern()
{
    QFETCH(QString, name);
    QFETCH(bool, generated);
    // anchoredPattern puts the alternatives into a group before anchoring them, so each one has to
    // match the whole name. With bare anchors at both ends, just the first and last alternatives
    // would be bound, each at one side.
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(ApplicationSettings::generatedFilesPattern()));
    QVERIFY(pattern.isValid());
    QCOMPARE(pattern.match(name).hasMatch(), generated);
}

void tst_ApplicationSettings::imageFormats()
{
    QCOMPARE(ApplicationSettings::writableImageFormats(), QStringList({"JPEG", "PNG"}));
    const QStringList extensions = ApplicationSettings::supportedImageExtensions();
    QVERIFY(extensions.contains("png"));
    // One image format can go by several extensions; both of these must be listed, and neither
    // twice.
    QCOMPARE(extensions.count("jpg"), 1);
    QCOMPARE(extensions.count("jpe"), 1);
    for (const QString &extension : extensions)
        QCOMPARE(extension, extension.toLower());
    const QString filter = ApplicationSettings::imageFileFilter();
    QVERIFY(filter.startsWith("*."));
    // The expression matches the empty place at the start of an entry, so "png" becomes "*.png". A
    // copy is changed, since replaceInStrings works on the list itself. The filter must hold the
    // same extensions in the same order.
    QCOMPARE(filter.split(';'),
             QStringList(extensions).replaceInStrings(QRegularExpression("^"), "*."));
}

// A test program lies in the build tree, whose path holds no "bin/windows": it runs as an
// installed program does.
void tst_ApplicationSettings::programPlacement()
{
    QVERIFY(!QCoreApplication::applicationDirPath().contains("bin/windows"));
    QVERIFY(!ApplicationSettings::runsFromSourceTree());
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    QCOMPARE(ApplicationSettings::applicationName(), QStringLiteral("Velloria4"));
}

void tst_ApplicationSettings::applicationDataFolder_data()
{
    QTest::addColumn<QString>("programFolder");
    QTest::addColumn<QString>("dataFolder");
    const QString base = m_tree.path();
    QVERIFY(QDir().mkpath(base + "/tree/bin/windows"));
    QVERIFY(QDir().mkpath(base + "/tree/data/all"));
    QVERIFY(QDir().mkpath(base + "/bare/bin/windows"));
    QVERIFY(QDir().mkpath(base + "/installed"));
    QTest::newRow("source tree") << base + "/tree/bin/windows" << base + "/tree/data/all/";
    // The folder name "bin/windows" does not suffice: without "data/all" two levels up, the
    // program is treated like an installed one and its data is looked for below its own folder.
    QTest::newRow("no data beside bin")
        << base + "/bare/bin/windows" << base + "/bare/bin/windows/datas/";
    QTest::newRow("installed") << base + "/installed" << base + "/installed/datas/";
}

void tst_ApplicationSettings::applicationDataFolder()
{
    QFETCH(QString, programFolder);
    QFETCH(QString, dataFolder);
    ApplicationSettings::setProgramFolder(programFolder);
    const QString found = ApplicationSettings::applicationDatasPath();
    // Set back before the comparison, because a failing QCOMPARE leaves the function and later
    // tests would go on with the made-up program folder.
    ApplicationSettings::setProgramFolder(QString());
    QCOMPARE(found, dataFolder);
}

VELLORIA_TEST_ENTRY(tst_ApplicationSettings)
{
    // Looked at before anything else: a probe has to use the home that its environment names, not
    // the sandbox, and has to answer without an application object.
    const QByteArray question = qgetenv(probeVariable);
    if (!question.isEmpty())
        return runProbe(question);
    // Entered before the application and the test object are created, so that both start with the
    // sandbox home, which initTestCase relies on.
    SettingsSandbox::enter();
    QApplication app(argc, argv);
    tst_ApplicationSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ApplicationSettings.moc"
