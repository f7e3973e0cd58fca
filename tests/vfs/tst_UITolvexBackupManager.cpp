/*
 * Runs the backup dialog from end to end on real folders and archives: it packs a site, restores
 * one over an open project, and makes a step fail to see what becomes of the old site. A test
 * builds its site with makeSite, constructs the dialog and hands it to runDialog, which shows it,
 * answers its message boxes and waits for the worker. The folder tree, log lines, state label and
 * dialog result are then compared with what the case expects. A dialog has to be fully set up
 * before runDialog, since showing it starts the task.
 */
#include "BackupArchives.h"
#include "ModalAnswerer.h"
#include "TestCatalogues.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"
#include "project/WebProjectInfos.h"
#include "vfs/BackupManager.h"
#include "vfs/UITolvexBackupManager.h"
#include "widgets/DetailledView.h"
#include "widgets/StylizedMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

#include <functional>

namespace {

// Stands for the main window: reopens the site on the project as the window would.
class SiteWindow : public QWidget
{
    Q_OBJECT

public:
    // The project is borrowed, not owned. Tests declare it before the window, so it is still there
    // when the window is destroyed.
    explicit SiteWindow(WebProject *project)
        : m_project(project)
    {}
    // One entry per loadProject call, in the order of the calls, so a test can check both the
    // arguments and that there was a single call.
    QStringList calls;
    // Saves the site when asked to, as the window does after a restore.
    bool savesAfterLoading = false;

public slots:
    bool loadProject(const QString &path, bool saveAfterLoading, bool useInterfaceLanguage)
    {
        // The flags are written as 1 or 0, so a call with saving on and the interface language off
        // gives "<path> 1 0". The call is recorded before the project is opened and therefore
        // shows up even when opening fails.
        calls
            << QStringLiteral("%1 %2 %3").arg(path).arg(saveAfterLoading).arg(useInterfaceLanguage);
        if (!m_project->open(path))
            return false;
        // Saving happens only when the test wants it and the caller asks for it. In the other
        // three combinations an opened project is enough for true; otherwise the result of save()
        // decides.
        return !(savesAfterLoading && saveAfterLoading) || m_project->save();
    }

private:
    WebProject *m_project;
};

// Makes the renames that the predicate picks fail once, as across file systems.
class FailingRenameDialog : public UITolvexBackupManager
{
public:
    using UITolvexBackupManager::UITolvexBackupManager;
    // Looks at a rename before it is made and returns true to have it refused. Left unset, every
    // rename goes to the real implementation.
    std::function<bool(const QString &from, const QString &to)> fails;
    // The destinations already refused. It limits each destination to one failure and tells the
    // test how many failures took place.
    QStringList failed;

protected:
    bool renameFolder(const QString &from, const QString &to) override
    {
        // An empty std::function throws when called, hence the first check. Since a destination is
        // refused only once, a later rename to the same place, such as putting the old site back
        // after the new copy was refused there, goes through.
        if (fails && fails(from, to) && !failed.contains(to)) {
            failed.append(to);
            return false;
        }
        return UITolvexBackupManager::renameFolder(from, to);
    }
};

} // namespace

class tst_UITolvexBackupManager : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so rows never
    // see one another's sites or archives.
    void init();
    void backupRunsByItself();
    void corruptBackupIsTold();
    void backupAndRestoreRoundTrip_data();
    void backupAndRestoreRoundTrip();
    void restoreFromArchiveWithoutFolder();
    void restoredProfileSizeLeavesOldCopyOut();
    void unsafeArchivesLeaveSiteOpen_data();
    void unsafeArchivesLeaveSiteOpen();
    void swapSteps_data();
    void swapSteps();
    void nothingToInstall_data();
    void nothingToInstall();

private:
    // Absolute path of something inside the temporary folder of the running test. Nothing is
    // created by asking for it.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    // Finds a widget or other child by its object name. Both the name and the type T have to
    // match, otherwise findChild gives a null pointer.
    template<typename T> static T *child(QObject *dialog, const char *name)
    {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    // Shows the dialog until its task has ended; the boxes shown meanwhile, as their texts.
    static QStringList runDialog(QDialog &dialog);
    // A site folder from the fixtures, with files that backups leave out.
    bool makeSite(const QString &folder);
    // The archive of the site in donor with a new file, as a backup writes it.
    bool makeNewerArchive(const QString &archive);

    // Owns the folder that all relative paths of the tests hang from; destroying it deletes the
    // folder with its contents.
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_UITolvexBackupManager::init()
{
    // Resetting the pointer destroys the folder of the test before, and its files with it.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

QStringList tst_UITolvexBackupManager::runDialog(QDialog &dialog)
{
    QStringList boxes;
    // A message box blocks in its own event loop, so it has to be answered from a callback while
    // the dialog runs. Text and informative text are joined with " | ", which is the form the
    // expected lists use. Other modal windows are left alone by this callback.
    ModalAnswerer answerer([&boxes](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            boxes << box->text() + " | " + box->informativeText();
            box->accept();
        }
    });
    // The spy is attached before the dialog is shown, so that even a task that ends at once is
    // noticed.
    QSignalSpy finished(dialog.findChild<BackupManager *>(), &BackupManager::taskFinished);
    dialog.show();
    // The dialog starts the task by itself; its end gives the close button back.
    [&dialog, &finished]() {
        // The QTRY macros leave the enclosing function with a plain return when they fail, which
        // does not compile in a function that returns a list. The void lambda gives them something
        // to return from; after a failure the boxes seen so far are still returned.
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
        QTRY_VERIFY(child<QPushButton>(&dialog, "pbClose")->isEnabled());
    }();
    return boxes;
}

bool tst_UITolvexBackupManager::makeSite(const QString &folder)
{
    // The accented page belongs in a backup and checks the encoding of entry names. The preview
    // folder, the hidden file and Thumbs.db are what a backup has to leave out. The chain stops at
    // the first step that fails.
    return FileSystemUtil::copyFolder(TestEnvironment::fixture("open_site/u/web_sites/site_1"),
                                      folder)
           && TestFiles::writeFile(folder + "/café.html", "<p>café</p>")
           && TestFiles::writeFile(folder + "/$preview/x", "preview")
           && TestFiles::writeFile(folder + "/.hidden", "hidden")
           && TestFiles::writeFile(folder + "/Thumbs.db", "db");
}

bool tst_UITolvexBackupManager::makeNewerArchive(const QString &archive)
{
    // The donor folder is also called site_1, so the archive has the same root folder as the site
    // it is restored over; new.html is what tells the two apart afterwards.
    if (!makeSite(path("donor/site_1"))
        || !TestFiles::writeFile(path("donor/site_1/new.html"), "new"))
        return false;
    // Uses the worker directly, without a dialog, and with the same folder pattern as the dialogs,
    // so the archive has the usual contents.
    BackupManager worker(path("donor/site_1"), archive, BackupManager::Zip, nullptr);
    worker.setExcludedFolderPattern("$");
    return BackupArchives::runTask(worker);
}

void tst_UITolvexBackupManager::backupRunsByItself()
{
    const QString site = path("sites/site_1");
    QVERIFY(makeSite(site));
    // The old content is not an archive at all, so entry names can be read from the file
    // afterwards only if it was really replaced.
    QVERIFY(TestFiles::writeFile(path("out/site.zip"), "old archive"));
    // With 0 as third argument the dialog backs up, from the site folder to the archive. With 1,
    // as in the restore tests, the first path is the archive and the second the folder it is
    // unpacked into.
    UITolvexBackupManager dialog(site, path("out/site.zip"), 0, nullptr, nullptr, nullptr);
    dialog.setSourceReadOnly(true);
    dialog.setExcludedFolderPattern("$");
    // The dialog has not been shown yet, so isVisible() would be false for every child. isHidden()
    // is true here only for those that were hidden on purpose.
    for (const char *name : {"gbZip", "gbUnZip", "pbZip", "pbUnZip"})
        QVERIFY(dialog.findChild<QWidget *>(name)->isHidden());
    QCOMPARE(child<DetailledView>(&dialog, "dvDetails")->detailWidget(),
             child<QTextEdit>(&dialog, "teLog"));

    // The existing archive is replaced without a question.
    QCOMPARE(runDialog(dialog), QStringList());
    QVERIFY(BackupArchives::archiveNames(path("out/site.zip")).contains("site_1/web_project.xml"));
    QCOMPARE(BackupArchives::logLines(&dialog).last(), QString("Finished"));
    QCOMPARE(child<QLabel>(&dialog, "lState")->text(), QString("Backup succesfully done."));
    QVERIFY(!child<QLabel>(&dialog, "lStateLogo")->pixmap().isNull());
    child<QPushButton>(&dialog, "pbClose")->click();
    // The close button gives Accepted after a success and Rejected after a failure, so the caller
    // of the dialog can tell them apart.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_UITolvexBackupManager::corruptBackupIsTold()
{
    const QString site = path("sites/site_1");
    QVERIFY(makeSite(site));
    QVERIFY(QDir().mkpath(path("out")));
    UITolvexBackupManager dialog(site, path("out/site.zip"), 0, nullptr, nullptr, nullptr);
    dialog.setExcludedFolderPattern("$");
    auto *worker = dialog.findChild<BackupManager *>();
    // Has to be arranged before runDialog, because the worker starts packing as soon as the dialog
    // is shown.
    BackupArchives::spoilArchiveWhenPacked(worker, path("out"), path("elsewhere"));

    QCOMPARE(runDialog(dialog),
             QStringList({"The archive seem corrupted | You can backup your website directly "
                          "save your folder "
                          + ApplicationSettings::dataFolderPath()}));
    QVERIFY(worker->isArchiveCorrupted());
    QCOMPARE(BackupArchives::logLines(&dialog).last(), QString("The archive seem corrupt"));
    QCOMPARE(child<QLabel>(&dialog, "lState")->text(), QString("Backup failed."));
    child<QPushButton>(&dialog, "pbClose")->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_UITolvexBackupManager::backupAndRestoreRoundTrip_data()
{
    QTest::addColumn<bool>("withWindow");
    QTest::newRow("main window") << true;
    QTest::newRow("no main window") << false;
}

void tst_UITolvexBackupManager::backupAndRestoreRoundTrip()
{
    QFETCH(bool, withWindow);
    const QString site = path("sites/site_1");
    QVERIFY(makeSite(site));
    // The map goes from relative path to content. Folders are in it too, with a trailing slash and
    // empty content, so empty or missing folders also count as differences.
    const QMap<QString, QByteArray> original = BackupArchives::treeContents(site);
    {
        UITolvexBackupManager backup(site, path("site.zip"), 0, nullptr, nullptr, nullptr);
        backup.setExcludedFolderPattern("$");
        QCOMPARE(runDialog(backup), QStringList());
    }
    QMap<QString, QByteArray> kept = original;
    // remove() returns the number of keys removed, so the check also fails if makeSite stops
    // creating one of these files.
    for (const QString &leftOut : QStringList{"$preview/", "$preview/x", ".hidden", "Thumbs.db"})
        QVERIFY(kept.remove(leftOut));
    QStringList expectedNames;
    // Only files are expected as archive entries. QMap iterates in key order and the prefix is the
    // same for all, so this list is already sorted and only the names read from the archive need
    // sorting.
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        if (!it.key().endsWith('/'))
            expectedNames.append("site_1/" + it.key());
    }
    QStringList names = BackupArchives::archiveNames(path("site.zip"));
    names.sort();
    QCOMPARE(names, expectedNames);
    QVERIFY(names.contains("site_1/café.html"));

    // Changed after the backup: the restore brings the backed-up state back, but what the site
    // knows of its web space describes the server, which the restore leaves as it is.
    QVERIFY(TestFiles::writeFile(site + "/later.html", "later"));
    QVERIFY(TestFiles::writeFile(site + "/$synchro/web_space.xml", "<published/>"));
    kept.insert("$synchro/", QByteArray());
    kept.insert("$synchro/web_space.xml", "<published/>");
    // The project is open while its folder is replaced, as in real use; the dialog has to open it
    // again on the new files.
    WebProject project;
    QVERIFY(project.open(site));
    SiteWindow window(&project);
    UITolvexBackupManager restore(path("site.zip"), path("data/~temp/tolvex_tmp"), 1, nullptr,
                                  &project, withWindow ? &window : nullptr);
    restore.setTargetReadOnly(true);
    QCOMPARE(runDialog(restore), QStringList());

    // The comparison covers both directions: later.html and the files left out of the backup are
    // gone, while the web space description written after the backup is still there.
    QCOMPARE(BackupArchives::treeContents(site), kept);
    // Neither the staging copy nor the old site may remain beside the restored one.
    QCOMPARE(TestFiles::entryNames(path("sites")), QStringList{"site_1"});
    QVERIFY(project.isOpened());
    QCOMPARE(project.projectContext().projectPath(), site + '/');
    if (withWindow)
        QCOMPARE(window.calls, QStringList{site + " 1 0"});
    const QString staging = path("sites/.site_1.restore");
    // The order matters here: the new copy is complete beside the site before it is renamed into
    // place, and the old copy is removed only after that rename has succeeded.
    QCOMPARE(BackupArchives::logLines(&restore).mid(BackupArchives::logLines(&restore).size() - 5),
             QStringList({"Copying new copy...OK",
                          QString("Renaming: '%1' to '%2'OK").arg(staging, site),
                          "Removing old copy...OK", "Loading Site...OK", "Finished"}));
    QCOMPARE(child<QLabel>(&restore, "lState")->text(), QString("Restore succesfully done."));
    child<QPushButton>(&restore, "pbClose")->click();
    QCOMPARE(restore.result(), int(QDialog::Accepted));
}

void tst_UITolvexBackupManager::restoredProfileSizeLeavesOldCopyOut()
{
    // The welcome dialog shows a profile's size as its sites were when last saved.
    const QString profile = path("data/u");
    const QString site = profile + "/web_sites/site_1";
    QVERIFY(makeSite(site));
    {
        UITolvexBackupManager backup(site, path("site.zip"), 0, nullptr, nullptr, nullptr);
        backup.setExcludedFolderPattern("$");
        QCOMPARE(runDialog(backup), QStringList());
    }
    WebProject project;
    QVERIFY(project.open(site));
    SiteWindow window(&project);
    // Makes the window save during the restore, and that save is what records the size of the
    // profile.
    window.savesAfterLoading = true;
    UITolvexBackupManager restore(path("site.zip"), path("data/~temp/tolvex_tmp"), 1, nullptr,
                                  &project, &window);
    QCOMPARE(runDialog(restore), QStringList());
    QCOMPARE(child<QLabel>(&restore, "lState")->text(), QString("Restore succesfully done."));

    QCOMPARE(TestFiles::entryNames(profile + "/web_sites"), QStringList{"site_1"});
    // The record is measured before it is written itself.
    const qint64 recorded = WebProjectInfos(profile).size();
    const qint64 actual = FileSystemUtil::folderSize(profile);
    const qint64 record = QFileInfo(profile + "/lastModified.info").size();
    // The two sizes may differ by the record file at most. With a 40 byte record and a folder of
    // 10040 bytes, 10000 recorded is accepted; an old copy still present while measuring would add
    // a whole site to the recorded size.
    QVERIFY2(recorded > 0 && qAbs(actual - recorded) <= record,
             qPrintable(QString("recorded %1, folder %2").arg(recorded).arg(actual)));
}

void tst_UITolvexBackupManager::restoreFromArchiveWithoutFolder()
{
    const QString site = path("sites/site_1");
    QVERIFY(makeSite(site));
    // Entries without any folder part: the restore folder itself holds the site.
    const QList<BackupArchives::Entry> entries{
        {"web_project.xml", TestFiles::readFile(site + "/web_project.xml")}, {"new.html", "new"}};
    QVERIFY(BackupArchives::writeArchive(path("flat.zip"), entries));

    WebProject project;
    QVERIFY(project.open(site));
    UITolvexBackupManager restore(path("flat.zip"), path("data/tmp"), 1, nullptr, &project,
                                  nullptr);
    QCOMPARE(runDialog(restore), QStringList());
    QCOMPARE(restore.archiveRootFolder(), QString());
    QCOMPARE(child<QLabel>(&restore, "lState")->text(), QString("Restore succesfully done."));
    // The site is replaced, not merged: the pages that makeSite had put there are gone.
    QCOMPARE(TestFiles::entryNames(site), QStringList({"new.html", "web_project.xml"}));
    QVERIFY(project.isOpened());
    QCOMPARE(TestFiles::entryNames(path("data")), QStringList());
}

void tst_UITolvexBackupManager::unsafeArchivesLeaveSiteOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../evil.txt";
    QTest::newRow("absolute") << path("data/~temp/abs.txt");
    // Enters site_1, goes back to the root of the archive and then one level above it, so the
    // depth runs 1, 0, -1. The next two rows do the same with backslashes and under the folder
    // name that macOS adds to archives.
    QTest::newRow("climbing") << "site_1/../../x";
    QTest::newRow("climbing with backslashes") << "site_1\\..\\..\\y";
    QTest::newRow("macOS folder climbing") << "__MACOSX/../../m";
}

void tst_UITolvexBackupManager::unsafeArchivesLeaveSiteOpen()
{
    QFETCH(QString, name);
    const QString site = path("sites/site_1");
    QVERIFY(makeSite(site));
    QVERIFY(QDir().mkpath(path("data/~temp")));
    QList<BackupArchives::Entry> entries;
    const QMap<QString, QByteArray> tree = BackupArchives::treeContents(site);
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        // Each regular entry has the path of an existing file but other content, so even one file
        // installed from this archive would show in the tree comparison.
        if (!it.key().endsWith('/'))
            entries.append({"site_1/" + it.key(), "replaced"});
    }
    // The bad entry comes last, after entries that are fine by themselves, and still none of them
    // may reach the site.
    entries.append(BackupArchives::Entry{name, "bad"});
    QVERIFY(BackupArchives::writeArchive(path("bad.zip"), entries));
    WebProject project;
    QVERIFY(project.open(site));
    const QStringList parentBefore = TestFiles::entryNames(path("data/~temp"));

    UITolvexBackupManager restore(path("bad.zip"), path("data/~temp/tolvex_tmp"), 1, nullptr,
                                  &project, nullptr);
    QCOMPARE(runDialog(restore), QStringList());
    QCOMPARE(child<QLabel>(&restore, "lState")->text(), QString("Restore failed."));
    // The log shows the name with forward slashes, so site_1\..\..\y is expected as
    // site_1/../../y.
    QVERIFY(BackupArchives::logLines(&restore).contains("Error:unZipFile:unsafe entry name "
                                                        + QString(name).replace('\\', '/')));
    QCOMPARE(TestFiles::entryNames(path("data/~temp")), parentBefore);
    QCOMPARE(BackupArchives::treeContents(site), tree);
    QCOMPARE(TestFiles::entryNames(path("sites")), QStringList{"site_1"});
    QVERIFY(project.isOpened());
    child<QPushButton>(&restore, "pbClose")->click();
    QCOMPARE(restore.result(), int(QDialog::Rejected));
}

void tst_UITolvexBackupManager::swapSteps_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<bool>("restored");
    // Moving the copy beside the site falls back on the copier, as across file systems.
    QTest::newRow("beside the site") << ".site_1.restore" << true;
    // Only the start of the name is given, since the old copy gets a suffix after the dash.
    QTest::newRow("site aside") << ".site_1.old-" << false;
    QTest::newRow("copy into place") << "/site_1" << false;
}

void tst_UITolvexBackupManager::swapSteps()
{
    QFETCH(QString, failing);
    QFETCH(bool, restored);
    const QString site = path("sites/site_1");
    QVERIFY(makeSite(site));
    QVERIFY(makeNewerArchive(path("newer.zip")));
    const QMap<QString, QByteArray> before = BackupArchives::treeContents(site);
    WebProject project;
    QVERIFY(project.open(site));

    FailingRenameDialog restore(path("newer.zip"), path("data/tmp"), 1, nullptr, &project, nullptr);
    restore.fails = [&failing](const QString &, const QString &to) {
        // "/site_1" has to end the destination, so a path that only runs through such a folder is
        // not refused. The other two patterns may stand anywhere in it.
        return to.contains(failing) && (failing != "/site_1" || to.endsWith(failing));
    };
    const QStringList boxes = runDialog(restore);
    // Exactly one refusal proves that the step in question was reached at all; without it a
    // renamed staging folder would let the test pass unnoticed.
    QCOMPARE(restore.failed.size(), 1);
    QVERIFY(project.isOpened());
    QCOMPARE(project.projectContext().projectPath(), site + '/');
    QCOMPARE(TestFiles::entryNames(path("sites")), QStringList{"site_1"});
    if (restored) {
        QCOMPARE(TestFiles::readFile(site + "/new.html"), QByteArray("new"));
        QCOMPARE(child<QLabel>(&restore, "lState")->text(), QString("Restore succesfully done."));
        // After the fallback to copying, the unpacked source has to be cleared away as a rename
        // would have done.
        QVERIFY(!QFileInfo::exists(path("data/tmp/site_1")));
        QCOMPARE(boxes, QStringList());
    } else {
        // A refused swap has to end with the old site back in place, file for file, and with one
        // box that tells the user about it.
        QCOMPARE(BackupArchives::treeContents(site), before);
        QCOMPARE(child<QLabel>(&restore, "lState")->text(), QString("Restore failed."));
        QCOMPARE(boxes, QStringList{"Can't move new copy: " + path("data/tmp/")
                                    + " | The restoration will abort."});
    }
}

void tst_UITolvexBackupManager::nothingToInstall_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QString>("logLine");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("no site in the archive")
        << true << "No valid site is selected"
        << QStringList{"No valid site is selected | Please select a valid site."};
    QTest::newRow("no project") << false << "No valid site to use." << QStringList();
}

void tst_UITolvexBackupManager::nothingToInstall()
{
    QFETCH(bool, withProject);
    QFETCH(QString, logLine);
    QFETCH(QStringList, boxes);
    // The user reads the interface catalogue's words, never its keys.
    QVERIFY(TestCatalogues::releaseReference("app_en", path("catalogues")));
    QTranslator english;
    QVERIFY(english.load("app_en", path("catalogues")));
    QCoreApplication::installTranslator(&english);
    // A failing check returns from the function at once, so the guard rather than a last statement
    // takes the catalogue out again before other tests compare their texts.
    const auto uninstall
        = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    const QString site = path("sites/site_1");
    QVERIFY(makeSite(site));
    const QMap<QString, QByteArray> before = BackupArchives::treeContents(site);
    // There is a root folder but no web_project.xml in it, while the flat archive of
    // restoreFromArchiveWithoutFolder has that file and no folder.
    QVERIFY(BackupArchives::writeArchive(path("nosite.zip"), {{"site_1/readme.txt", "no site"}}));
    WebProject project;
    QVERIFY(project.open(site));

    UITolvexBackupManager restore(path("nosite.zip"), path("data/tmp"), 1, nullptr,
                                  withProject ? &project : nullptr, nullptr);
    QCOMPARE(runDialog(restore), boxes);
    QVERIFY(BackupArchives::logLines(&restore).contains(logLine));
    // This text is read with the English catalogue installed. The other failing restores run
    // without it and expect "Restore failed."
    QCOMPARE(child<QLabel>(&restore, "lState")->text(), QString("The restore failed."));
    QCOMPARE(BackupArchives::treeContents(site), before);
    QVERIFY(project.isOpened());
}

VELLORIA_TEST_MAIN(tst_UITolvexBackupManager)
#include "tst_UITolvexBackupManager.moc"
