/*
 * Runs the main window's backup, restore, import and diagnostic commands on a copy of a fixture
 * site and checks the archives, folders, settings and questions that result. A test opens the
 * site, starts a command while an answerer deals with the modal dialogs, and then compares the
 * disk with what it was before. The answerer also records what the dialogs showed, and the tests
 * read those records afterwards. Window, user and folder are made anew for each test, whereas the
 * home folder is shared. Archives are read and forged with outside tools, so the program's own zip
 * code is not checked against itself.
 */
#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "app/SiteArchivePaths.h"

#include "core/language/LanguageManager.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/ProjectXmlClasses.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>

namespace {

const QString userName = QStringLiteral("anna");

// Every file of a site folder (hidden ones included) with the checksum of its content. The
// pages' preview pictures are left out: the editor draws them again whenever its canvas
// settles or is resized, at moments a test does not control, and a late component can change
// their pixels.
QMap<QString, QByteArray> siteChecksums(const QString &folder)
{
    QMap<QString, QByteArray> sums;
    const QString snapshots = QDir(folder).filePath(QStringLiteral("web_pages/snaps/"));
    // Hidden and system entries are included so that stray dot files or broken links left by a
    // command count as changes too.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(snapshots))
            continue;
        QFile file(path);
        // A file that cannot be opened still gets an entry, so losing read access shows up as a
        // change instead of as a missing key.
        QByteArray sum = "unreadable";
        if (file.open(QIODevice::ReadOnly))
            sum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        // Keys are relative to the folder, for example web_pages/0.wpml.
        sums.insert(QDir(folder).relativeFilePath(path), sum);
    }
    return sums;
}

// The files added, removed or changed between two checksum maps.
QStringList changedFiles(const QMap<QString, QByteArray> &before,
                         const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        // A removed file yields an empty value here, which equals neither a checksum nor the
        // unreadable mark, so removals are caught along with changed content.
        if (after.value(it.key()) != it.value())
            changed.append(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        // Only new names are added in this pass; changed ones are already in the list and would
        // otherwise appear twice.
        if (!before.contains(it.key()))
            changed.append(it.key());
    }
    return changed;
}

// Entry names of an archive as unzip lists them.
QStringList archiveNames(const QString &archive)
{
    QProcess unzip;
    // With -Z1 unzip prints bare entry names, one per line, without a header or totals to strip.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), archive});
    unzip.waitForFinished(30000);
    // If unzip fails the list is empty, so a test that looks for missing names also has to look
    // for one that must be there.
    return QString::fromUtf8(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Returns the raw bytes of one entry, which -p writes to standard output without any added text.
// An entry that is not in the archive gives an empty result.
QByteArray archiveEntry(const QString &archive, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), archive, name});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

// Writes a zip archive with python's zipfile: name -> content.
bool writeZip(const QString &archive, const QMap<QString, QByteArray> &entries)
{
    // Python stores entry names as given, "../" included, which makes it possible to build
    // archives that point outside their folder. Contents travel as hex, so any byte survives the
    // script: "<x/>" becomes 3c782f3e. Names are put between single quotes unescaped and must
    // therefore hold no quote, backslash or line break.
    QString script = QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\n");
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        script += QStringLiteral("z.writestr(%1, bytes.fromhex('%2'))\n")
                      .arg(QString::fromLatin1(QByteArray('\'' + it.key().toUtf8() + '\'')),
                           QString::fromLatin1(it.value().toHex()));
    script += QStringLiteral("z.close()\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, archive});
    // A python that does not start, hangs for 30 seconds or reports an error makes this false, so
    // callers wrap it in QVERIFY.
    return python.waitForFinished(30000) && python.exitCode() == 0;
}

// The deletion question of a restore or an import, as the interface language words it.
QString deletionQuestion()
{
    // The two parts are joined by "|" in the same way as the answerer records a message box, so
    // the result can be compared with an entry of m_boxTexts. Callers use startsWith because more
    // text may follow.
    return QCoreApplication::translate("MainWindow", "msgbox_confirm_import_project")
           + QStringLiteral("|If you click \"Yes\", the current site is deleted for good.");
}

// Settings complete enough for a backup to offer saving them and for the diagnostic to run. Three
// passwords are filled in so that diagnosticArchive can tell that they were removed.
CustomConnexionSettings hostSettings()
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.setInternetAdress(QStringLiteral("http://site.test/"));
    settings.ftpSettings().host = QStringLiteral("ftp.site.test");
    settings.ftpSettings().login = QStringLiteral("anna");
    settings.ftpSettings().password.setValue(QStringLiteral("ftp-secret"));
    settings.databaseSettings().sqlPassword.setValue(QStringLiteral("sql-secret"));
    settings.prestaShopInstallSettings().adminPassword.setValue(QStringLiteral("shop-secret"));
    return settings;
}

} // namespace

class tst_SiteArchives : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void archiveNaming_data();
    void archiveNaming();
    void backupLeavesOutWorkFilesAndStaleSettings();
    void backupWithSettings();
    void backupWithoutHostAsksNothing();
    void backupStartsInDocumentsWhenFolderIsGone();
    void restoreRefusesUnsafeArchive();
    void restoreAsksBeforeDeleting_data();
    void restoreAsksBeforeDeleting();
    void restoreOfGoodArchive();
    void connexionSettings_data();
    void connexionSettings();
    void importRefusals_data();
    void importRefusals();
    void importFailingMidwayKeepsTheSite();
    void importReplacesTheSite();
    void importLeavesOutLinks();
    void diagnosticNeedsUserSettings_data();
    void diagnosticNeedsUserSettings();
    void diagnosticArchive();

private:
    // Copies the fixture to site_1, loads it and waits until its page is drawn. Tests call it
    // after any signInUser of their own.
    bool openSite();
    // The site's files once a save no longer changes them: a save right after the site opened
    // can still write what the opening editor settles a moment later, and the import command
    // saves before it starts.
    QMap<QString, QByteArray> settledChecksums();
    // Answers file dialogs with path, the backup question with the box ticked or not, message
    // boxes with button (their texts kept), and closes the backup dialog once it is done.
    std::unique_ptr<ModalAnswerer> answer(const QString &path, bool tickSettings,
                                          QDialogButtonBox::StandardButton button
                                          = QDialogButtonBox::Yes);
    // Valid only between init and cleanup, while m_folder exists. An empty name gives the folder
    // itself.
    QString path(const QString &name) const { return m_folder->filePath(name); }

    // Home folder of the whole run; the user settings stored there outlast a single test, which is
    // why init signs the user in again.
    QTemporaryDir m_home;
    // Holds the site, the archives and the window's data folder of one test.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
    // One entry per message box in the order shown, as "text|second text". The second part is the
    // check box label, the informative text or, for a plain QMessageBox, the message after its
    // title.
    QStringList m_boxTexts;
    // Start folder of each file dialog, without a trailing slash. An empty list proves that no
    // file dialog came up.
    QStringList m_fileDialogFolders;
    // File name each dialog offered before it was answered.
    QStringList m_fileDialogNames;
    bool m_settingsBoxShown = false;
    // State of the check box before the answerer changed it, meaningful only when
    // m_settingsBoxShown is true.
    bool m_settingsBoxPreset = false;
    // Permissions last seen on the connection settings file while the backup dialog was open. Qt
    // reports the rights of the current user as extra User bits beside the Owner bits, so a
    // comparison has to mask those out.
    QFile::Permissions m_settingsFilePermissions;
};

void tst_SiteArchives::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    // The file dialog can only fall back to this folder if it exists, which
    // backupStartsInDocumentsWhenFolderIsGone relies on.
    QVERIFY(QDir().mkpath(SystemUtil::standardFolder(0)));
}

void tst_SiteArchives::init()
{
    // Comes before the window, which is given the path of this folder.
    m_folder = std::make_unique<QTemporaryDir>();
    m_boxTexts.clear();
    m_fileDialogFolders.clear();
    m_fileDialogNames.clear();
    m_settingsBoxShown = false;
    m_window = newMainWindow(m_folder->path());
    // Most tests want complete host settings; those that need others sign in a second time before
    // they open the site.
    QVERIFY(signInUser(userName, hostSettings()));
}

void tst_SiteArchives::cleanup()
{
    // The window goes first, so that it does not close a site whose files have already been
    // deleted.
    m_window.reset();
    m_folder.reset();
}

bool tst_SiteArchives::openSite()
{
    m_site = path(QStringLiteral("site_1"));
    // The chain below stops at the first step that fails. The wait comes last because
    // QSignalSpy::wait counts only signals emitted after it has started.
    QSignalSpy snapshot(m_window->view(), &WysiwygTolvexView::sig_snapShotWebPageChanged);
    // The page shown writes its snapshot picture once drawn: the site is still from then on.
    return copyOpenSiteFixture(m_site) && m_window->loadProject(m_site, false, false)
           && snapshot.wait(30000);
}

std::unique_ptr<ModalAnswerer> tst_SiteArchives::answer(const QString &path, bool tickSettings,
                                                        QDialogButtonBox::StandardButton button)
{
    // Everything is captured by value, so the callback does not depend on the caller's
    // temporaries; the records are written through the captured object pointer. Inside, path is
    // the parameter and hides the method of that name. Tests keep the answerer in a block of its
    // own, so it is gone before their checks begin.
    return std::make_unique<ModalAnswerer>([=](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            // Folder and name are noted before the dialog is answered, because answering changes
            // both.
            m_fileDialogFolders.append(dialog->directory().absolutePath());
            m_fileDialogNames.append(QFileInfo(dialog->selectedFiles().value(0)).fileName());
            // An empty path stands for a user who cancels the file dialog.
            if (path.isEmpty())
                dialog->reject();
            else
                answerFileDialog(dialog, path);
            return;
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            // Only the question about saving the connection settings is expected to have a check
            // box, so its presence tells that box from the others.
            if (auto *check = box->findChild<QCheckBox *>()) {
                m_settingsBoxShown = true;
                // Has to be read before setChecked overwrites it.
                m_settingsBoxPreset = check->isChecked();
                m_boxTexts.append(box->text() + '|' + check->text());
                check->setChecked(tickSettings);
            } else {
                m_boxTexts.append(box->text() + '|' + box->informativeText());
            }
            // A button the box does not have, NoButton included, gives null here, and the box is
            // then closed without a choice.
            if (QPushButton *chosen = box->buttonBox()->button(button))
                chosen->click();
            else
                box->reject();
            return;
        }
        if (auto *warning = qobject_cast<QMessageBox *>(modal)) {
            m_boxTexts.append(warning->windowTitle() + '|' + warning->text());
            warning->accept();
            return;
        }
        // The backup dialog: its close button comes back once the task is done.
        if (auto *close = modal->findChild<QPushButton *>(QStringLiteral("pbClose"))) {
            // Sampled while the backup runs. The file is deleted when the backup ends, and a
            // missing file leaves the last sample in place for the test to read.
            const QString settingsFile = m_site + QStringLiteral("/connexion_settings.xml");
            if (QFile::exists(settingsFile))
                m_settingsFilePermissions = QFile::permissions(settingsFile);
            // While the task runs the button is disabled and nothing happens; the dialog closes on
            // a later call of this callback.
            if (close->isEnabled())
                close->click();
        }
    });
}

void tst_SiteArchives::archiveNaming_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // Keys count sites from 0 but file names count from 1, so index 0 gives site0 and anna_site1.
    QTest::newRow("first site") << 0 << "site0"
                                << "anna_site1_2017-07-12-(14h05).zip";
    QTest::newRow("second site") << 1 << "site1"
                                 << "anna_site2_2017-07-12-(14h05).zip";
}

void tst_SiteArchives::archiveNaming()
{
    QFETCH(int, site);
    QFETCH(QString, key);
    QFETCH(QString, name);
    const QDateTime time(QDate(2017, 7, 12), QTime(14, 5));
    QCOMPARE(SiteArchivePaths::siteKey(site), key);
    QCOMPARE(SiteArchivePaths::backupFileName(userName, site, time), name);

    QCOMPARE(SiteArchivePaths::forbiddenFolders("/docs/", "/apps/"),
             QStringList(
                 {"/docs/tolvex", "/docs/tolvex2", "/docs/tolvex3", "/docs/velloria", "/apps/"}));
    // A programs folder that is the root or empty adds no entry, so four remain of the five above.
    // Forbidding "/" would otherwise rule out every folder.
    QCOMPARE(SiteArchivePaths::forbiddenFolders("/docs/", "/").size(), 4);
    QCOMPARE(SiteArchivePaths::forbiddenFolders("/docs/", "").size(), 4);
}

void tst_SiteArchives::backupLeavesOutWorkFilesAndStaleSettings()
{
    QVERIFY(openSite());
    // What earlier work left in the site folder.
    QVERIFY(FileSystemUtil::writeFile(m_site + "/$preview/x.html", "<html></html>"));
    QVERIFY(FileSystemUtil::writeFile(m_site + "/resources/images/Thumbs.db", "thumbs"));
    QVERIFY(FileSystemUtil::writeFile(m_site + "/connexion_settings.xml", "stale"));
    // The stored choice is on while the answer below clears the box, so the test sees both the
    // preset and the change.
    WebProject::currentProject()->generalSettings().setSaveCustomSettingsOnBackup(true);

    const QString archive = path("out/backup.zip");
    // The file dialog can save only into a folder that exists.
    QVERIFY(QDir().mkpath(path("out")));
    {
        const auto answerer = answer(archive, false);
        m_window->on_aBackupWebSite_triggered();
    }
    QVERIFY(m_settingsBoxShown);
    QVERIFY(m_settingsBoxPreset);
    QCOMPARE(m_boxTexts.value(0),
             QStringLiteral("Do you want to continue the backup?|Save the connection settings."));
    // The answer is kept with the site.
    QVERIFY(!WebProject::currentProject()->generalSettings().saveCustomSettingsOnBackup());

    const QStringList names = archiveNames(archive);
    QVERIFY(names.contains("site_1/web_project.xml"));
    QVERIFY(names.contains("site_1/web_pages/0.wpml"));
    QVERIFY(names.contains("site_1/web_pages/$virtual_dir_vdir_pages.xml"));
    // The last path part is cut off before looking for "$". For
    // site_1/web_pages/$virtual_dir_vdir_pages.xml only site_1/web_pages is examined, which
    // passes, whereas site_1/$preview/x.html would fail.
    for (const QString &name : names) {
        QVERIFY2(name.startsWith("site_1/"), qPrintable(name));
        // Working folders stay out; the site's own files named with "$" (its folder trees)
        // are part of it.
        QVERIFY2(!name.section('/', 0, -2).contains('$'), qPrintable(name));
        QVERIFY2(!name.contains("Thumbs.db"), qPrintable(name));
        QVERIFY2(!name.contains("connexion_settings.xml"), qPrintable(name));
    }
    // The stale file is removed from the site as well, not merely skipped in the archive.
    QVERIFY(!QFile::exists(m_site + "/connexion_settings.xml"));
    // The folder is remembered for the next backup of this site.
    const UserSettings *user = ApplicationSettings::instance()->userSettings(userName, false);
    // The folder is stored under the key of the first site and with a trailing slash.
    QCOMPARE(user->lastSiteBackupFolder("site0"), path("out") + '/');
}

void tst_SiteArchives::backupWithSettings()
{
    QVERIFY(openSite());
    const QString archive = path("backup.zip");
    {
        const auto answerer = answer(archive, true);
        m_window->on_aBackupWebSite_triggered();
    }
    // The fixture has the choice switched off, so the box starts clear and it is the answer that
    // turns it on.
    QVERIFY(!m_settingsBoxPreset);
    QVERIFY(WebProject::currentProject()->generalSettings().saveCustomSettingsOnBackup());
    QVERIFY(archiveNames(archive).contains("site_1/connexion_settings.xml"));
    // Readable by the owner only while it exists, and gone afterwards.
    QCOMPARE(m_settingsFilePermissions & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!QFile::exists(m_site + "/connexion_settings.xml"));
    // Read from the archive, because the copy in the site folder no longer exists at this point.
    const QByteArray stored = archiveEntry(archive, "site_1/connexion_settings.xml");
    QVERIFY(stored.contains("<ConnexionSettings"));
}

void tst_SiteArchives::backupWithoutHostAsksNothing()
{
    // Replaces the complete settings from init with empty ones, so there is nothing worth saving.
    QVERIFY(signInUser(userName, CustomConnexionSettings()));
    QVERIFY(openSite());
    // Even with the choice switched on, no question may appear and no settings file may be
    // archived.
    WebProject::currentProject()->generalSettings().setSaveCustomSettingsOnBackup(true);
    const QString archive = path("backup.zip");
    {
        const auto answerer = answer(archive, true);
        m_window->on_aBackupWebSite_triggered();
    }
    QVERIFY(!m_settingsBoxShown);
    const QStringList names = archiveNames(archive);
    // Shows that the archive could be read, without which the next check would pass on an empty
    // list.
    QVERIFY(names.contains("site_1/web_project.xml"));
    QVERIFY(!names.contains("site_1/connexion_settings.xml"));
}

void tst_SiteArchives::backupStartsInDocumentsWhenFolderIsGone()
{
    QVERIFY(openSite());
    UserSettings *user = ApplicationSettings::instance()->userSettings(userName, false);
    // This folder is never created, so the remembered place cannot be used.
    user->setLastSiteBackupFolder("site0", path("gone/"));
    {
        // Cancelled: nothing is written.
        const auto answerer = answer(QString(), false);
        m_window->on_aBackupWebSite_triggered();
    }
    QCOMPARE(m_fileDialogFolders.size(), 1);
    QCOMPARE(m_fileDialogFolders.first() + '/', SystemUtil::standardFolder(0));
    // Only the date and the ending are compared, because the minute may change between the offer
    // and the check.
    const QString offered = m_fileDialogNames.value(0);
    QVERIFY2(offered.startsWith("anna_site1_" + QDate::currentDate().toString("yyyy-MM-dd"))
                 && offered.endsWith(").zip"),
             qPrintable(offered));
    QVERIFY(m_boxTexts.isEmpty());
}

void tst_SiteArchives::restoreRefusesUnsafeArchive()
{
    QVERIFY(openSite());
    const QMap<QString, QByteArray> before = siteChecksums(m_site);
    const QString archive = path("evil.zip");
    // One entry is well formed and the other climbs two levels above the folder it is unpacked in.
    // The whole archive has to be refused, not just the second entry.
    QVERIFY(writeZip(archive, {{"site_1/web_project.xml", "<x/>"}, {"../../evil.txt", "evil"}}));
    {
        // The answerer would agree to a deletion, since Yes is its default button, so an unchanged
        // site is owed to the command itself.
        const auto answerer = answer(archive, false);
        m_window->on_aRestoreWebSite_triggered();
    }
    const QStringList changed = changedFiles(before, siteChecksums(m_site));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
    // The place an escaped file would land in depends on the unpacking folder, so both temporary
    // trees are searched completely.
    QDirIterator it(m_home.path(), {"evil.txt"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!it.hasNext());
    QDirIterator inFolder(path(""), {"evil.txt"}, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(!inFolder.hasNext());
    QVERIFY(WebProject::currentProject() && WebProject::currentProject()->isOpened());
}

void tst_SiteArchives::restoreAsksBeforeDeleting_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel);
    // The box has no such button, so the answerer rejects it, as if the user had closed the
    // window.
    QTest::newRow("closed") << int(QDialogButtonBox::NoButton);
}

void tst_SiteArchives::restoreAsksBeforeDeleting()
{
    QFETCH(int, button);
    QVERIFY(openSite());
    const QMap<QString, QByteArray> before = siteChecksums(m_site);
    const QString archive = path("site_1.zip");
    // The names are harmless, so the command gets as far as asking the question.
    QVERIFY(writeZip(archive, {{"site_1/web_project.xml", "<x/>"}}));
    // The dialog can open in the user's backup folder only if it is there, which the last check
    // depends on.
    QVERIFY(QDir().mkpath(
        ApplicationSettings::instance()->userSettings(userName)->projectsBackupFolder()));
    {
        const auto answerer = answer(archive, false, QDialogButtonBox::StandardButton(button));
        m_window->on_aRestoreWebSite_triggered();
    }
    QCOMPARE(m_boxTexts.size(), 1);
    QVERIFY(m_boxTexts.first().startsWith(deletionQuestion()));
    const QStringList changed = changedFiles(before, siteChecksums(m_site));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
    // The unpacked copy must be cleared away even though the restore was called off.
    QVERIFY(!QFileInfo::exists(path("data/~temp/tolvex_tmp")));
    // The default name is the site folder's, in the user's backup folder.
    QCOMPARE(m_fileDialogNames.value(0), QStringLiteral("site_1.zip"));
    QCOMPARE(m_fileDialogFolders.value(0) + '/',
             ApplicationSettings::instance()->userSettings(userName)->projectsBackupFolder());
}

void tst_SiteArchives::restoreOfGoodArchive()
{
    QVERIFY(openSite());
    const QString archive = path("good.zip");
    {
        const auto answerer = answer(archive, false);
        m_window->on_aBackupWebSite_triggered();
    }
    // A page that the restore takes away again.
    QVERIFY(QFile::remove(m_site + "/web_pages/3.wpml"));
    // Planted in the folder used for unpacking. If that folder were not emptied first, old files
    // could end up in the restored site.
    QVERIFY(FileSystemUtil::writeFile(path("data/~temp/tolvex_tmp/leftover.txt"), "old"));
    m_boxTexts.clear();
    {
        const auto answerer = answer(archive, false);
        m_window->on_aRestoreWebSite_triggered();
    }
    QVERIFY(QFile::exists(m_site + "/web_pages/3.wpml"));
    QVERIFY(WebProject::currentProject()->isOpened());
    QCOMPARE(WebProject::currentProject()->projectContext().projectPath(), m_site + '/');
    QVERIFY(!QFile::exists(path("data/~temp/tolvex_tmp/leftover.txt")));
}

void tst_SiteArchives::connexionSettings_data()
{
    QTest::addColumn<bool>("different");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("updated");
    // The multi-site values differ in this row too, so the missing question shows that they do not
    // count as a difference.
    QTest::newRow("equal: no question") << false << int(QDialogButtonBox::Yes) << false;
    QTest::newRow("different: yes") << true << int(QDialogButtonBox::Yes) << true;
    QTest::newRow("different: no") << true << int(QDialogButtonBox::No) << false;
}

void tst_SiteArchives::connexionSettings()
{
    QFETCH(bool, different);
    QFETCH(int, button);
    QFETCH(bool, updated);
    CustomConnexionSettings current = hostSettings();
    // Both values are set to something the archive contradicts, so taking them over by mistake
    // would be noticed.
    current.setEnabledMultisite(true);
    current.setExtendedSitePath("sites(x)");
    QVERIFY(signInUser(userName, current));
    CustomConnexionSettings carried = current;
    // The multi-site switch and path of the archive never win.
    carried.setEnabledMultisite(false);
    carried.setExtendedSitePath("elsewhere");
    if (different)
        carried.setInternetAdress("http://restored.test/");
    const QString file = path("connexion_settings.xml");
    // The second argument names the root element, and a reader has to pass the same name.
    QVERIFY(carried.saveToFile(file, "ConnexionSettings"));

    UserSettings *user = ApplicationSettings::instance()->userSettings(userName, false);
    {
        // No file dialog is expected here, so the path stays empty and only the button matters.
        const auto answerer = answer(QString(), false, QDialogButtonBox::StandardButton(button));
        m_window->restoreConnexionSettings(file, user, ApplicationSettings::instance());
    }
    // The file is deleted whatever the answer was, since it holds connection data.
    QVERIFY(!QFile::exists(file));
    // The text ends in "|" because this box has no informative text.
    QCOMPARE(m_boxTexts, different ? QStringList("The backup's connection settings differ from the "
                                                 "current ones. Do you want to update them?|")
                                   : QStringList());
    QCOMPARE(user->customConnexionSettings().internetAdress(),
             updated ? QString("http://restored.test/") : QString("http://site.test/"));
    QVERIFY(user->customConnexionSettings().enabledMultisite());
    QCOMPARE(user->customConnexionSettings().extendedSitePath(), QString("sites(x)"));
    // Loaded afresh from disk, to show that the outcome was saved and not only changed in memory.
    UserSettings stored;
    QVERIFY(stored.load(userName));
    QCOMPARE(stored.customConnexionSettings().internetAdress(),
             user->customConnexionSettings().internetAdress());
    // After a yes the signed-in identity has to follow at once, without another sign-in.
    if (updated)
        QCOMPARE(Identity::instance().webSpace().rootInternetAddress(),
                 QString("http://restored.test/"));
}

void tst_SiteArchives::importRefusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // The path differs from that of the open site, so the command has to recognise the folder
    // behind the link.
    QTest::newRow("link to the open site") << "link"
                                           << "The site is not imported: it is the current site";
    QTest::newRow("the open site") << "same"
                                   << "The site is not imported: it is the current site";
    QTest::newRow("unreadable project file") << "invalid"
                                             << "The site is not imported: it is not valid.";
}

void tst_SiteArchives::importRefusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QVERIFY(openSite());
    const QMap<QString, QByteArray> before = siteChecksums(m_site);
    // The "same" kind keeps this value and picks the open site itself.
    QString chosen = m_site;
    if (kind == "link") {
        chosen = path("link");
        QVERIFY(QFile::link(m_site, chosen));
    } else if (kind == "invalid") {
        chosen = path("broken");
        QVERIFY(FileSystemUtil::writeFile(chosen + "/web_project.xml", "not xml <"));
    }
    {
        const auto answerer = answer(chosen, false);
        m_window->on_aImportWebSite_triggered();
    }
    // The whole list is compared, so a refused import must not have asked about deleting the site
    // either.
    QCOMPARE(m_boxTexts, QStringList("No valid site is selected|" + reason));
    const QStringList changed = changedFiles(before, siteChecksums(m_site));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
    QVERIFY(WebProject::currentProject()->isOpened());
}

QMap<QString, QByteArray> tst_SiteArchives::settledChecksums()
{
    // Starts empty, which no real site matches, so at least two saves take place. When the time
    // runs out, the latest checksums are returned all the same.
    QMap<QString, QByteArray> previous;
    // Saved again, with the event loop run in between, until a save changes nothing.
    (void)QTest::qWaitFor(
        [&] {
            m_window->save();
            WebProject::currentProject()->save();
            const QMap<QString, QByteArray> now = siteChecksums(m_site);
            const bool same = now == previous;
            previous = now;
            return same;
        },
        30000);
    return previous;
}

void tst_SiteArchives::importFailingMidwayKeepsTheSite()
{
    QVERIFY(openSite());
    // Taken after the saves have settled; otherwise the save made by the import itself would look
    // like damage.
    const QMap<QString, QByteArray> before = settledChecksums();
    const QString source = path("import");
    QVERIFY(copyOpenSiteFixture(source));
    // A file larger than the file-size limit set below: its copy fails after others succeeded.
    QVERIFY(FileSystemUtil::writeFile(source + "/resources/tolvex_files/zz_big.bin",
                                      QByteArray(4 * 1024 * 1024, 'x')));
    struct rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the copying code can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the current values so that the hard limit stays as it is; a process without
    // privileges could not raise it again.
    struct rlimit limited = previous;
    // One MiB against a file of four. The limit holds for the whole process, so the other files
    // written during the import have to stay below it.
    limited.rlim_cur = 1024 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    {
        const auto answerer = answer(source, false);
        m_window->on_aImportWebSite_triggered();
    }
    // Restored before any check, because a failing check leaves the function at once and later
    // tests would then run under the limit.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    const QStringList changed = changedFiles(before, siteChecksums(m_site));
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(' ')));
    QVERIFY(WebProject::currentProject()->isOpened());
    QCOMPARE(WebProject::currentProject()->projectContext().projectPath(), m_site + '/');
    QVERIFY(m_boxTexts.last().contains("current site was left as it was"));
    // The partial copy must not be left in the working folder after the failure.
    QVERIFY(!QFileInfo::exists(path("data/~temp/import")));
}

void tst_SiteArchives::importReplacesTheSite()
{
    QVERIFY(openSite());
    // A profile folder: its first site is taken.
    const QString profile = path("profile");
    const QString source = profile + "/web_sites/site_1";
    QVERIFY(copyOpenSiteFixture(source));
    // One page fewer and one file more than the open site: the checks below can thus tell a
    // replaced site from a merged one.
    QVERIFY(QFile::remove(source + "/web_pages/3.wpml"));
    QVERIFY(FileSystemUtil::writeFile(source + "/resources/tolvex_files/new.txt", "new"));
    {
        const auto answerer = answer(profile, false);
        m_window->on_aImportWebSite_triggered();
    }
    // The deletion question is the only box, so the import raised no warning.
    QVERIFY2(m_boxTexts.size() == 1, qPrintable(m_boxTexts.join('\n')));
    QVERIFY(m_boxTexts.first().startsWith(deletionQuestion()));
    QVERIFY(QFile::exists(m_site + "/resources/tolvex_files/new.txt"));
    QVERIFY(!QFile::exists(m_site + "/web_pages/3.wpml"));
    QVERIFY(WebProject::currentProject()->isOpened());
    QCOMPARE(WebProject::currentProject()->projectContext().projectPath(), m_site + '/');
    // Nothing of the old site or the staging copy stays behind.
    QCOMPARE(QDir(path("")).entryList({".site_1*"}, QDir::AllEntries | QDir::Hidden),
             QStringList());
    QVERIFY(!QFileInfo::exists(path("data/~temp/import")));
    const UserSettings *user = ApplicationSettings::instance()->userSettings(userName, false);
    // The site folder found inside the profile is remembered, not the profile the user picked.
    QCOMPARE(user->lastSiteBackupFolder("site0"), source + '/');
}

void tst_SiteArchives::importLeavesOutLinks()
{
    QVERIFY(openSite());
    const QString profile = path("profile");
    const QString source = profile + "/web_sites/site_1";
    QVERIFY(copyOpenSiteFixture(source));
    // A link in the folder to import points to a private file outside it.
    const QString secret = path("private/key.pem");
    QVERIFY(FileSystemUtil::writeFile(secret, "PRIVATE KEY"));
    const QString link = source + "/resources/tolvex_files/key.pem";
    // The target exists, so the check below, which follows links, would notice a copied link as
    // well as a copied file.
    QVERIFY(QFile::link(secret, link));
    {
        const auto answerer = answer(profile, false);
        m_window->on_aImportWebSite_triggered();
    }
    QVERIFY(WebProject::currentProject()->isOpened());
    // The site is imported without the link, and the user is told which one was left out.
    QVERIFY(!QFileInfo::exists(m_site + "/resources/tolvex_files/key.pem"));
    // The question comes first and the report about the link after the import.
    QVERIFY2(m_boxTexts.size() == 2, qPrintable(m_boxTexts.join('\n')));
    QVERIFY(m_boxTexts.first().startsWith(deletionQuestion()));
    QVERIFY2(m_boxTexts.last().contains("Link left out: " + QDir::toNativeSeparators(link)),
             qPrintable(m_boxTexts.last()));
}

void tst_SiteArchives::diagnosticNeedsUserSettings_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("ftp host") << "host";
    QTest::newRow("login") << "login";
    QTest::newRow("password") << "password";
    // The last two rows are used as the internet address itself; neither names a host.
    QTest::newRow("no address") << "";
    QTest::newRow("bare scheme") << "http://";
}

void tst_SiteArchives::diagnosticNeedsUserSettings()
{
    QFETCH(QString, missing);
    CustomConnexionSettings settings = hostSettings();
    // Exactly one setting is spoiled per row, so a refusal can be traced to it. A value that names
    // no field falls through to the address.
    if (missing == "host")
        settings.ftpSettings().host.clear();
    else if (missing == "login")
        settings.ftpSettings().login.clear();
    else if (missing == "password")
        settings.ftpSettings().password.setValue(QString());
    else
        settings.setInternetAdress(missing);
    QVERIFY(signInUser(userName, settings));
    QVERIFY(openSite());
    {
        const auto answerer = answer(path("diag.zip"), true);
        m_window->on_aDebugBackup_triggered();
    }
    QCOMPARE(m_boxTexts, QStringList("User settings problem|Please complete your user settings"));
    // The refusal comes before a target is asked for, and the next check shows that no working
    // files were prepared either.
    QVERIFY(m_fileDialogFolders.isEmpty());
    QVERIFY(!QFileInfo::exists(path("data/~temp/debugBackup")));
}

void tst_SiteArchives::diagnosticArchive()
{
    QVERIFY(openSite());
    // Even with this choice on, the diagnostic asks nothing and includes the settings unprompted.
    WebProject::currentProject()->generalSettings().setSaveCustomSettingsOnBackup(true);
    // Leftovers of an earlier run are not archived again.
    QVERIFY(FileSystemUtil::writeFile(
        path("data/~temp/debugBackup/web_sites/site_1/web_pages/1.wpml"), "left over"));
    const QString archive = path("diag.zip");
    {
        const auto answerer = answer(archive, false);
        m_window->on_aDebugBackup_triggered();
    }
    QVERIFY2(!m_settingsBoxShown, qPrintable(m_boxTexts.join('\n')));
    QStringList names = archiveNames(archive);
    // Sorted because the order of entries in the archive is of no interest here.
    names.sort();
    // The blank model travels whole, with the picture of its page.
    QCOMPARE(names,
             QStringList({"site_1/connexion_settings.xml", "site_1/web_pages/0.wpml",
                          "site_1/web_pages/snaps/0_wpml_snap.png", "site_1/web_project.xml"}));
    // The project file is that of the open site, byte for byte, whereas the page compared further
    // down is the blank model's.
    QFile project(m_site + "/web_project.xml");
    QVERIFY(project.open(QIODevice::ReadOnly));
    QCOMPARE(archiveEntry(archive, "site_1/web_project.xml"), project.readAll());
    // A relative path, so the test needs a working directory that contains datas.
    QFile model("datas/library_project/biblio_sites/projects/empty/web_pages/0.wpml");
    QVERIFY(model.open(QIODevice::ReadOnly));
    QCOMPARE(archiveEntry(archive, "site_1/web_pages/0.wpml"), model.readAll());

    // The copy of the settings meant for others carries no password.
    const QString settingsFile = path("diag_settings.xml");
    // loadFromFile reads from a path, so the entry is written to a file first.
    QVERIFY(FileSystemUtil::writeFile(settingsFile,
                                      archiveEntry(archive, "site_1/connexion_settings.xml")));
    CustomConnexionSettings carried;
    QVERIFY(carried.loadFromFile(settingsFile, "ConnexionSettings"));
    // The login must survive. This also shows that the settings were really read, so the empty
    // passwords below mean that they were taken out.
    QCOMPARE(carried.ftpSettings().login, QString("anna"));
    QVERIFY(carried.ftpSettings().password.value().isEmpty());
    QVERIFY(carried.databaseSettings().sqlPassword.value().isEmpty());
    QVERIFY(carried.prestaShopInstallSettings().adminPassword.value().isEmpty());
    QVERIFY(!QFileInfo::exists(path("data/~temp/debugBackup")));
}

VELLORIA_TEST_MAIN(tst_SiteArchives)
#include "tst_SiteArchives.moc"
