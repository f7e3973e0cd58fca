/*
 * Operates the backup dialog as a user would: widgets are found by object name and clicked, then
 * the log, the state of the form and the files on disk are checked. Mode 0 packs a folder into an
 * archive, mode 1 restores one. The work is done by a BackupManager that is a child of the dialog
 * and sends its signals from another thread, so tests wait for its end or hook into it with direct
 * connections. Message boxes and file choosers are answered by a ModalAnswerer, which has to exist
 * before the click that opens them.
 */
#include "BackupArchives.h"
#include "ModalAnswerer.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "vfs/BackupManager.h"
#include "vfs/UIBackupManager.h"
#include "widgets/StylizedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

class tst_UIBackupManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formFollowsMode_data();
    void formFollowsMode();
    void logOfARun_data();
    void logOfARun();
    void overwriteQuestion_data();
    void overwriteQuestion();
    void forbiddenFolders_data();
    void forbiddenFolders();
    void closeIsIgnoredWhileRunning();
    void corruptArchiveIsTold();
    void choosers_data();
    void choosers();

private:
    // Builds a path inside this run's temporary folder; nothing is created.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    template<typename T> static T *child(QObject *dialog, const char *name)
    {
        // The result is null when no child has this type and name. The callers use it unchecked,
        // so the names must match the object names in the form.
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }
    // Clicks the start button and waits until the dialog has taken the end of the task.
    static void runFromButton(UIBackupManager &dialog, const char *button);

    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_UIBackupManager::init()
{
    // The previous folder is deleted along with its QTemporaryDir, so every data row starts
    // without archives or targets left by another.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_UIBackupManager::runFromButton(UIBackupManager &dialog, const char *button)
{
    auto *worker = dialog.findChild<BackupManager *>();
    // The spy has to be connected before the click, since a small task can end almost at once.
    QSignalSpy finished(worker, &BackupManager::taskFinished);
    child<QPushButton>(&dialog, button)->click();
    // Sent on the worker's thread, maybe before a wait for the signal could begin.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 60000);
    // The signal being recorded does not mean that the dialog has handled it. The enabled close
    // button shows that the form is back in its resting state, so callers can check it straight
    // away.
    QTRY_VERIFY(child<QPushButton>(&dialog, "pbClose")->isEnabled());
}

void tst_UIBackupManager::formFollowsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shownGroup");
    QTest::addColumn<QString>("hiddenGroup");
    QTest::addColumn<QStringList>("fields");
    // The fields are pairs of a widget name and its expected text. A folder gets a closing slash,
    // a file does not: "/s/site_1" is shown as "/s/site_1/".
    QTest::newRow("backup") << 0 << "gbZip"
                            << "gbUnZip"
                            << QStringList{"leZipFolder", "/s/site_1/", "leZipFile", "/b/x.zip"};
    // The first argument is now the archive and stays as it is, while the second is the target
    // folder, so "/b/x.zip" becomes "/b/x.zip/".
    QTest::newRow("restore") << 1 << "gbUnZip"
                             << "gbZip"
                             << QStringList{"leUnZipFile", "/s/site_1", "leUnZipFolder",
                                            "/b/x.zip/"};
}

void tst_UIBackupManager::formFollowsMode()
{
    QFETCH(int, mode);
    QFETCH(QString, shownGroup);
    QFETCH(QString, hiddenGroup);
    QFETCH(QStringList, fields);
    UIBackupManager dialog("/s/site_1", "/b/x.zip", mode, nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Backup Manager"));
    // The dialog is not shown in this test, so isVisible() would be false for every child.
    // isHidden() tells which group was hidden on purpose.
    QVERIFY(!dialog.findChild<QWidget *>(shownGroup)->isHidden());
    QVERIFY(dialog.findChild<QWidget *>(hiddenGroup)->isHidden());
    QCOMPARE(dialog.findChild<QLineEdit *>(fields.at(0))->text(), fields.at(1));
    QCOMPARE(dialog.findChild<QLineEdit *>(fields.at(2))->text(), fields.at(3));
    QVERIFY(child<QProgressBar>(&dialog, "pbProgress")->isHidden());
    QVERIFY(!child<QPushButton>(&dialog, "pbAbort")->isEnabled());
    QCOMPARE(child<QPushButton>(&dialog, "pbAbort")->text(), QString("Abort"));
    QCOMPARE(child<QPushButton>(&dialog, "pbClose")->text(), QString("Close"));
    QCOMPARE(child<QToolButton>(&dialog, "tbZipFile")->text(), QString("..."));
    QVERIFY(!child<QLabel>(&dialog, "lLogo")->pixmap().isNull());

    // Locks the sources of both modes, whichever one is shown.
    dialog.setSourceReadOnly(true);
    QVERIFY(child<QLineEdit>(&dialog, "leZipFolder")->isReadOnly());
    QVERIFY(child<QLineEdit>(&dialog, "leUnZipFile")->isReadOnly());
    QVERIFY(!child<QToolButton>(&dialog, "tbZipFolder")->isEnabled());
    // The archive is the target of a backup, so its button stays usable until the target is locked
    // too.
    QVERIFY(child<QToolButton>(&dialog, "tbZipFile")->isEnabled());
    dialog.setTargetReadOnly(true);
    QVERIFY(child<QLineEdit>(&dialog, "leUnZipFolder")->isReadOnly());
    QVERIFY(!child<QToolButton>(&dialog, "tbUnZipFolder")->isEnabled());
}

void tst_UIBackupManager::logOfARun_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("lines");

    // A file's result is added to the line that announced it, so a packed file takes one log line.
    QTest::newRow("success") << "none" << true
                             << QStringList{"Compressing a/b.txt...OK", "Compressing c.txt...OK",
                                            "Finished: 1", "Normal exit"};
    // The file's result lands at the end of the error line written meanwhile.
    QTest::newRow("file error")
        << "remove" << false
        << QStringList{"Compressing a/b.txt...",
                       "Error:zipFile:iFile.open(): No such file or directoryFailed",
                       "Finished: 0"};
    // The file being packed is marked as failed, and c.txt does not appear: the run ends with the
    // first file.
    QTest::newRow("abort") << "abort" << false
                           << QStringList{"Compressing a/b.txt...Failed", "Finished: 0",
                                          "Abort by user"};
}

void tst_UIBackupManager::logOfARun()
{
    QFETCH(QString, scenario);
    QFETCH(bool, success);
    QFETCH(QStringList, lines);
    // Two files are needed to see whether a run goes on after the first one or stops there.
    QVERIFY(TestFiles::writeFile(path("site_1/a/b.txt"), "b"));
    QVERIFY(TestFiles::writeFile(path("site_1/c.txt"), "c"));
    UIBackupManager dialog(path("site_1"), path("site.zip"), 0, nullptr);
    dialog.setExcludedFolderPattern("$");
    auto *worker = dialog.findChild<BackupManager *>();
    // The direct connection runs this on the worker's thread, inside the signal. The file is thus
    // gone, or the abort requested, before the worker goes on with it; a queued call could come
    // too late.
    connect(
        worker, &BackupManager::zipFileStarted, worker,
        [&](const QString &file) {
            if (scenario == "remove")
                QFile::remove(file);
            else if (scenario == "abort")
                worker->abort();
        },
        Qt::DirectConnection);
    runFromButton(dialog, "pbZip");
    QCOMPARE(BackupArchives::logLines(&dialog), lines);
    QCOMPARE(child<QLabel>(&dialog, "lState")->text(), QString("Backup in progress..."));
    // The animation is taken off the label once the run is over.
    QVERIFY(child<QLabel>(&dialog, "lStateLogo")->movie() == nullptr);
    QVERIFY(child<QProgressBar>(&dialog, "pbProgress")->isHidden());
    QVERIFY(!child<QPushButton>(&dialog, "pbAbort")->isEnabled());
    QVERIFY(child<QPushButton>(&dialog, "pbZip")->isEnabled());
    // A run that fails or is aborted must not leave an archive behind.
    QCOMPARE(QFileInfo::exists(path("site.zip")), success);

    child<QPushButton>(&dialog, "pbClose")->click();
    // The dialog's result follows the outcome of the run, so a caller learns from it whether a
    // backup was made.
    QCOMPARE(dialog.result(), int(success ? QDialog::Accepted : QDialog::Rejected));
}

void tst_UIBackupManager::overwriteQuestion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");
    QTest::newRow("archive, yes") << 0 << true
                                  << "The file %1 already exists, do you want to overwrite it ?";
    QTest::newRow("archive, no") << 0 << false
                                 << "The file %1 already exists, do you want to overwrite it ?";
    QTest::newRow("folder, yes") << 1 << true
                                 << "The target %1 already exists, do you want to overwrite it ?";
    QTest::newRow("folder, no") << 1 << false
                                << "The target %1 already exists, do you want to overwrite it ?";
}

void tst_UIBackupManager::overwriteQuestion()
{
    QFETCH(int, mode);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    QVERIFY(TestFiles::writeFile(path("site_1/web_project.xml"), "<web_project/>"));
    // Both modes use this archive: for a backup it is the target already in place, for a restore
    // it is the source.
    QVERIFY(BackupArchives::writeArchive(path("in.zip"),
                                         {{"site_1/web_project.xml", "<web_project/>"}}));
    // The existing folder is what raises the question in restore mode.
    QVERIFY(QDir().mkpath(path("restore")));
    // The folder is given with its closing slash, because the question repeats the target with it
    // and is compared word for word.
    const QString target = mode == 0 ? path("in.zip") : path("restore/");
    UIBackupManager dialog(mode == 0 ? path("site_1") : path("in.zip"), target, mode, nullptr);
    dialog.setExcludedFolderPattern("$");
    QStringList asked;
    // The answerer has to be alive during runFromButton(), as the question opens while the task is
    // under way and the run waits for the answer.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            asked << box->windowTitle() << box->text();
            box->buttonBox()->button(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No)->click();
        }
    });
    runFromButton(dialog, mode == 0 ? "pbZip" : "pbUnZip");
    // Exactly one title and one text: a second question would make the list longer.
    QCOMPARE(asked, QStringList({"Need Confirmation...", question.arg(target)}));
    // Saying no ends the run in the same way as an abort.
    QCOMPARE(BackupArchives::logLines(&dialog).last(),
             yes ? QString("Normal exit") : QString("Abort by user"));
}

void tst_UIBackupManager::forbiddenFolders_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("forbidden");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("refused");
    // The comparison ignores case, so "Docs/Velloria" also covers "docs/velloria".
    QTest::newRow("inside, other case") << 0 << "Docs/Velloria"
                                        << "docs/velloria/x.zip" << true;
    QTest::newRow("deeper") << 0 << "docs/velloria/"
                            << "docs/velloria/a/x.zip" << true;
    // With its closing slash "docs/velloria/" is not the beginning of "docs/velloria2/x.zip", so a
    // sibling folder with a longer name stays allowed.
    QTest::newRow("name only begins alike") << 0 << "docs/velloria"
                                            << "docs/velloria2/x.zip" << false;
    // The ban applies to backups only; restoring into the same folder goes through.
    QTest::newRow("restore") << 1 << "docs/velloria"
                             << "docs/velloria/x" << false;
}

void tst_UIBackupManager::forbiddenFolders()
{
    QFETCH(int, mode);
    QFETCH(QString, forbidden);
    QFETCH(QString, target);
    QFETCH(bool, refused);
    QVERIFY(TestFiles::writeFile(path("site_1/web_project.xml"), "<web_project/>"));
    QVERIFY(BackupArchives::writeArchive(path("in.zip"),
                                         {{"site_1/web_project.xml", "<web_project/>"}}));
    const QString targetPath = path(target);
    UIBackupManager dialog(mode == 0 ? path("site_1") : path("in.zip"), targetPath, mode, nullptr);
    dialog.setExcludedFolderPattern("$");
    // The empty entry must have no effect. Taken as the beginning of a path it would match
    // everything, and the rows that expect no refusal would fail.
    dialog.setForbiddenFolders({"", path(forbidden)});
    // The folders are kept with exactly one closing slash, whether or not one was given.
    QCOMPARE(dialog.forbiddenFolders().last(),
             path(forbidden).endsWith('/') ? path(forbidden) : path(forbidden) + '/');
    QStringList told;
    ModalAnswerer answerer([&told](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            told << box->windowTitle() << box->text() << box->informativeText();
            box->accept();
        }
    });
    const char *button = mode == 0 ? "pbZip" : "pbUnZip";
    if (refused) {
        child<QPushButton>(&dialog, button)->click();
        // The refusal happens within the click, so the box has been answered by the time click()
        // returns. The message names the folder of the chosen file, for the "deeper" row
        // docs/velloria/a, and not the forbidden folder above it.
        QCOMPARE(told,
                 QStringList(
                     {"", QString("this folder %1 is forbidden").arg(QFileInfo(targetPath).path()),
                      "Please choose a valid folder."}));
        QVERIFY(!dialog.findChild<BackupManager *>()->isRunning());
        QVERIFY(child<QPushButton>(&dialog, "pbClose")->isEnabled());
        QCOMPARE(child<QLabel>(&dialog, "lState")->text(), QString("Backup in progress..."));
        QVERIFY(child<QLabel>(&dialog, "lStateLogo")->movie() != nullptr);
        // The target's folders are not created for a refused backup.
        QVERIFY(!QFileInfo::exists(path("docs")));
    } else {
        runFromButton(dialog, button);
        QVERIFY(told.isEmpty());
        // docs/velloria2 does not exist beforehand, so the run also has to create the folders
        // leading to the archive.
        QVERIFY(QFileInfo::exists(targetPath));
    }
}

void tst_UIBackupManager::closeIsIgnoredWhileRunning()
{
    // One file means one zipFileStarted signal, so a single release of mayGoOn below lets the
    // worker run to its end.
    QVERIFY(TestFiles::writeFile(path("site_1/a.txt"), "a"));
    UIBackupManager dialog(path("site_1"), path("site.zip"), 0, nullptr);
    dialog.setExcludedFolderPattern("$");
    auto *worker = dialog.findChild<BackupManager *>();
    // The two semaphores hold the worker in the middle of a file: fileStarted tells the test that
    // it got there, mayGoOn keeps it waiting until the test has tried to close the dialog.
    QSemaphore fileStarted;
    QSemaphore mayGoOn;
    // The lambda has to run on the worker's thread. Queued to the thread of the dialog, acquire()
    // would block the very thread that is to release it.
    connect(
        worker, &BackupManager::zipFileStarted, worker,
        [&]() {
            fileStarted.release();
            mayGoOn.acquire();
        },
        Qt::DirectConnection);
    QSignalSpy finished(worker, &BackupManager::taskFinished);
    // The dialog has to be shown here, because the checks below rest on isVisible().
    dialog.show();
    child<QPushButton>(&dialog, "pbZip")->click();
    // This blocks the event loop of the test, which works because the worker reaches its first
    // file without needing it.
    QVERIFY(fileStarted.tryAcquire(1, 10000));
    // Escape and close() reach a dialog by different ways, through reject() and through a close
    // event; both have to be ignored during a run.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    QVERIFY(dialog.isVisible());
    // Without this the worker would stay blocked, and the wait for its end would time out.
    mayGoOn.release();
    // The worker may finish before the wait starts: the recorded signal counts.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
    QTRY_VERIFY(child<QPushButton>(&dialog, "pbClose")->isEnabled());
    // The same key closes the dialog once the run is over, so the refusal above was due to the
    // running task.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void tst_UIBackupManager::corruptArchiveIsTold()
{
    QVERIFY(TestFiles::writeFile(path("site_1/a.txt"), "a"));
    // The archive gets a folder of its own, apart from the source, which is handed to the helper
    // that spoils it.
    QVERIFY(QDir().mkpath(path("out")));
    UIBackupManager dialog(path("site_1"), path("out/site.zip"), 0, nullptr);
    dialog.setExcludedFolderPattern("$");
    // This has to be set up before the start button is clicked, as it acts while the archive is
    // being made.
    BackupArchives::spoilArchiveWhenPacked(dialog.findChild<BackupManager *>(), path("out"),
                                           path("elsewhere"));
    QStringList told;
    ModalAnswerer answerer([&told](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            told << box->text();
            box->accept();
        }
    });
    runFromButton(dialog, "pbZip");
    const QString corrupt("The archive seem corrupt, maybe it bypass the 2Go file limit.");
    // Only the last two log lines matter here: the run counts as failed, and the reason comes
    // after the result.
    QCOMPARE(BackupArchives::logLines(&dialog).mid(BackupArchives::logLines(&dialog).size() - 2),
             QStringList({"Finished: 0", corrupt}));
    // The box may open only after the form has been reset, so the test keeps trying. The same text
    // must be told exactly once.
    QTRY_COMPARE(told, QStringList{corrupt});
}

void tst_UIBackupManager::choosers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("choose");
    const QList<QStringList> choosers{
        {"tbZipFolder", "leZipFolder", "Choose a folder to bakup"},
        {"tbZipFile", "leZipFile", "Choose a file for your backup"},
        {"tbUnZipFile", "leUnZipFile", "Choose the file to restore"},
        {"tbUnZipFolder", "leUnZipFolder", "Choose a folder to restore your bakup to"}};
    // Two folder choosers with two outcomes each and two file choosers with one give six rows,
    // named for instance "tbZipFolder, chosen".
    for (const QStringList &chooser : choosers) {
        for (const bool choose : {false, true}) {
            // A file chooser's own acceptance does not end reliably under the offscreen platform
            // (it waits for its file model): the file choosers are tested cancelled only.
            if (choose && !chooser.at(0).endsWith("Folder"))
                continue;
            QTest::addRow("%s, %s", qPrintable(chooser.at(0)), choose ? "chosen" : "cancelled")
                << chooser.at(0) << chooser.at(1) << chooser.at(2) << choose;
        }
    }
}

void tst_UIBackupManager::choosers()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, title);
    QFETCH(bool, choose);
    // Writing the file also provides the folder "chosen", which the folder choosers pick.
    QVERIFY(TestFiles::writeFile(path("chosen/file.zip"), "zip"));
    const bool folder = button.endsWith("Folder");
    const QString chosen = folder ? path("chosen") : path("chosen/file.zip");
    // The mode has to fit the button, since the group of the other mode is hidden: names with
    // "UnZip" belong to restoring.
    UIBackupManager dialog("/before", "/before.zip", button.contains("UnZip") ? 1 : 0, nullptr);
    auto *edit = dialog.findChild<QLineEdit *>(field);
    // Taken from the field and not from the argument, because the dialog may have added a closing
    // slash.
    const QString before = edit->text();
    QString shownTitle;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
            shownTitle = chooser->windowTitle();
            if (!choose) {
                chooser->reject();
                return;
            }
            // For a folder chooser the directory it stands in is already the choice; a file
            // chooser would also need a file selected.
            chooser->setDirectory(path("chosen"));
            if (!folder)
                chooser->selectFile(chosen);
            // accept() is protected in QFileDialog but public in QDialog. As it is virtual, the
            // call through the base class still runs the chooser's own version.
            static_cast<QDialog *>(chooser)->accept();
        }
    });
    // The click returns only after the chooser has been answered, so the title and the field can
    // be compared at once.
    dialog.findChild<QToolButton *>(button)->click();
    QCOMPARE(shownTitle, title);
    // Cancelling must leave the old text in place instead of emptying the field.
    QCOMPARE(edit->text(), choose ? chosen : before);
}

VELLORIA_TEST_MAIN(tst_UIBackupManager)
#include "tst_UIBackupManager.moc"
