/*
 * Runs BackupManager over temporary folders, packing sites into zip archives and restoring them,
 * and checks its signals, its result and what is left on disk. Archives are made and listed by the
 * BackupArchives helpers, so the class is not measured against itself. The worker is a thread:
 * slots given a direct connection act on it in the middle of its task, while the others need the
 * test's event loop to turn. Many tests compare folder entries before and after, to show that a
 * refused, failed or aborted run leaves nothing behind.
 */
#include "BackupArchives.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "vfs/BackupManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_BackupManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void backupLayout();
    void emptySourceGivesEmptyArchive();
    void refusedRuns_data();
    void refusedRuns();
    void overwriteNeedsConfirmation_data();
    void overwriteNeedsConfirmation();
    void fullDiskKeepsOldArchive();
    void destructionEndsPendingQuestion();
    void abortInFileLeavesNoArchive();
    void archiveThatDoesNotReopenIsCorrupt();
    void restoreLayout_data();
    void restoreLayout();
    void unsafeEntryNamesWriteNothing_data();
    void unsafeEntryNamesWriteNothing();
    void linkEntriesBecomePlainFiles();

private:
    QString path(const QString &relative) const { return m_dir->filePath(relative); }
    static QByteArray randomBytes(int size);

    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_BackupManager::init()
{
    // The previous test's folder goes with the old pointer, so entry names can be compared as
    // complete lists.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// The fixed seed gives the same bytes on each run. Random bytes hardly shrink when packed, so the
// archive stays about as large as the data, which the test with the size limit relies on.
QByteArray tst_BackupManager::randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Packs a site of eleven files and two links. Six files reach the archive; "$preview/x" falls to
// the excluded folder pattern, the two hidden paths and the two thumbnail caches are left out as
// well.
void tst_BackupManager::backupLayout()
{
    // A "$" in the folders above the site must not empty the backup.
    const QString site = path("$work/site_1");
    for (const QString &file : QStringList{"web_project.xml", "a/b.txt", "a/z/c.txt", "B/x",
                                           "$preview/x", "$files_info.xml", "Thumbs.db",
                                           "a/thumbs.DB", ".hidden", ".hiddendir/f", "café.html"})
        QVERIFY(TestFiles::writeFile(site + '/' + file, file.toUtf8()));
    // This link leads back to the site itself; following it would walk the same folders over and
    // over.
    QVERIFY(QFile::link(site, site + "/a/loop"));
    QVERIFY(QFile::link(site + "/a/b.txt", site + "/linked.txt"));

    BackupManager worker(site, path("out/backup.zip"), BackupManager::Zip, nullptr);
    // The pattern applies to folders below the site: "$preview" is left out, while the file
    // "$files_info.xml" is packed.
    worker.setExcludedFolderPattern("$");
    QSignalSpy started(&worker, &BackupManager::zipFileStarted);
    QSignalSpy finished(&worker, &BackupManager::zipFileFinished);
    QSignalSpy progress(&worker, &BackupManager::progressChanged);
    QSignalSpy messages(&worker, &BackupManager::message);
    QSignalSpy errors(&worker, &BackupManager::error);
    QVERIFY(BackupArchives::runTask(worker));
    QCOMPARE(errors.count(), 0);

    // Depth first, sub-folders by name (case-sensitive) before the folder's own files.
    QCOMPARE(BackupArchives::archiveNames(path("out/backup.zip")),
             QStringList({"site_1/B/x", "site_1/a/z/c.txt", "site_1/a/b.txt",
                          "site_1/$files_info.xml", "site_1/café.html", "site_1/web_project.xml"}));
    // Thumbnail caches are reported as packed, though left out.
    QStringList reported;
    for (const QList<QVariant> &signal : std::as_const(finished)) {
        QVERIFY(signal.at(1).toBool());
        reported.append(QDir(site).relativeFilePath(signal.at(0).toString()));
    }
    QVERIFY(reported.contains("Thumbs.db"));
    QVERIFY(reported.contains("a/thumbs.DB"));
    // The six files packed and the two thumbnail caches.
    QCOMPARE(started.count(), 8);
    // Progress counts from 0, so the last of eight files is reported as 7 of 7.
    QCOMPARE(progress.last(), QList<QVariant>({7, 7}));
    // One message for each of the two links.
    QCOMPARE(messages.count(), 2);
    QVERIFY(messages.first().first().toString().startsWith("Link left out: "));
}

void tst_BackupManager::emptySourceGivesEmptyArchive()
{
    QVERIFY(QDir().mkpath(path("empty")));
    BackupManager worker(path("empty"), path("empty.zip"), BackupManager::Zip, nullptr);
    worker.setExcludedFolderPattern("$");
    QSignalSpy started(&worker, &BackupManager::zipFileStarted);
    QSignalSpy progress(&worker, &BackupManager::progressChanged);
    QVERIFY(BackupArchives::runTask(worker));
    // With no file to pack there is neither a start nor any progress, yet the run succeeds and
    // leaves an archive that can be listed.
    QCOMPARE(started.count(), 0);
    QCOMPARE(progress.count(), 0);
    QVERIFY(QFileInfo(path("empty.zip")).isFile());
    QCOMPARE(BackupArchives::archiveNames(path("empty.zip")), QStringList());
}

// Mode 0 packs, mode 1 restores and 7 is neither. The last column holds the beginning of the
// expected error; empty means that the run fails without an error signal.
void tst_BackupManager::refusedRuns_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("error");

    QTest::newRow("zip, no source") << 0 << ""
                                    << "t.zip"
                                    << "Source is empty";
    QTest::newRow("zip, no target") << 0 << "site"
                                    << ""
                                    << "Target is empty";
    QTest::newRow("zip, equal") << 0 << "site/"
                                << "site/"
                                << "Source and Target are equal";
    QTest::newRow("zip, missing source") << 0 << "missing"
                                         << "t.zip"
                                         << "Source path don't exists";
    QTest::newRow("unzip, no source") << 1 << ""
                                      << "out"
                                      << "Source is empty";
    // "a.zip" doesn't exist either, so the error expected also shows that the empty target is
    // noticed before the missing source.
    QTest::newRow("unzip, no target") << 1 << "a.zip"
                                      << ""
                                      << "Target is empty";
    // The slash on both sides keeps the two texts the same even though a restore target is given a
    // closing slash, as restoreLayout shows. Nothing called "out" exists, so this check too comes
    // before the one for a missing source.
    QTest::newRow("unzip, equal") << 1 << "out/"
                                  << "out/"
                                  << "Source and Target are equal";
    QTest::newRow("unzip, missing source") << 1 << "missing.zip"
                                           << "out"
                                           << "Source file not exists";
    // "site/f" is the text file written by the test below: it exists, but cannot be opened as a
    // zip.
    QTest::newRow("unzip, not an archive") << 1 << "site/f"
                                           << "out"
                                           << "mZip.open(): ";
    QTest::newRow("other mode") << 7 << "site"
                                << "t.zip"
                                << "";
}

void tst_BackupManager::refusedRuns()
{
    QFETCH(int, mode);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, error);
    QVERIFY(TestFiles::writeFile(path("site/f"), "not a zip"));
    // Taken after the setup and before the run, so a target or temporary file left by the worker
    // shows up as a difference.
    const QStringList before = TestFiles::entryNames(m_dir->path());

    // An empty name must stay empty: path("") would give the temporary folder itself, and the
    // checks for an empty source or target would not be reached.
    const auto absolute = [this](const QString &name) {
        return name.isEmpty() ? name : path(name);
    };
    BackupManager worker(absolute(source), absolute(target), mode, nullptr);
    worker.setExcludedFolderPattern("$");
    QSignalSpy errors(&worker, &BackupManager::error);
    QVERIFY(!BackupArchives::runTask(worker));
    QCOMPARE(errors.count(), error.isEmpty() ? 0 : 1);
    // Compared by its beginning, since further text may follow, as after "mZip.open(): ".
    if (!error.isEmpty())
        QVERIFY2(errors.first().first().toString().startsWith(error),
                 qPrintable(errors.first().first().toString()));
    QCOMPARE(TestFiles::entryNames(m_dir->path()), before);
}

void tst_BackupManager::overwriteNeedsConfirmation_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("answer");
    QTest::newRow("archive, yes") << 0 << true;
    QTest::newRow("archive, no") << 0 << false;
    QTest::newRow("restore folder, yes") << 1 << true;
    QTest::newRow("restore folder, no") << 1 << false;
}

// Both modes find something in their way: an old archive when packing, a folder with a file when
// restoring. The answer decides whether it is replaced or kept as it was.
void tst_BackupManager::overwriteNeedsConfirmation()
{
    QFETCH(int, mode);
    QFETCH(bool, answer);
    QVERIFY(TestFiles::writeFile(path("site_1/web_project.xml"), "<web_project/>"));
    QVERIFY(TestFiles::writeFile(path("backups/site.zip"), "old archive"));
    QVERIFY(BackupArchives::writeArchive(path("in.zip"), {{"site_1/new.txt", "new"}}));
    QVERIFY(TestFiles::writeFile(path("restore/old.txt"), "old"));

    BackupManager worker(mode == 0 ? path("site_1") : path("in.zip"),
                         mode == 0 ? path("backups/site.zip") : path("restore"), mode, nullptr);
    worker.setExcludedFolderPattern("$");
    QStringList questions;
    // The slot belongs to the test's thread, while the worker waits for setUserConfirmation(). It
    // can run only if the event loop turns during runTask().
    connect(&worker, &BackupManager::requestUserConfirmation, this, [&](const QString &msg) {
        questions.append(msg);
        worker.setUserConfirmation(answer);
    });
    // A "no" counts as an abort: the task fails and isAborted() is set.
    QCOMPARE(BackupArchives::runTask(worker), answer);
    QCOMPARE(worker.isAborted(), !answer);
    if (mode == 0) {
        QCOMPARE(questions, QStringList{QString("The file %1 already exists, do you want to "
                                                "overwrite it ?")
                                            .arg(path("backups/site.zip"))});
        if (answer)
            QCOMPARE(BackupArchives::archiveNames(path("backups/site.zip")),
                     QStringList{"site_1/web_project.xml"});
        else
            QCOMPARE(TestFiles::readFile(path("backups/site.zip")), QByteArray("old archive"));
        // Whatever the answer, the archive stands alone in its folder, with no temporary file
        // beside it.
        QCOMPARE(TestFiles::entryNames(path("backups")), QStringList{"site.zip"});
    } else {
        QCOMPARE(questions, QStringList{QString("The target %1 already exists, do you want to "
                                                "overwrite it ?")
                                            .arg(path("restore/"))});
        // A "yes" replaces the folder instead of merging into it: "old.txt" is gone afterwards.
        // The keys come sorted from the map, so "site_1/" precedes what it holds.
        QCOMPARE(BackupArchives::treeContents(path("restore")).keys(),
                 answer ? QStringList({"site_1/", "site_1/new.txt"}) : QStringList{"old.txt"});
    }
}

// An archive that cannot be written to its end must leave the old one untouched. The run takes
// place in a child process, as a file-size limit holds for a whole process and would otherwise
// reach the tests that follow.
void tst_BackupManager::fullDiskKeepsOldArchive()
{
    QVERIFY(TestFiles::writeFile(path("site_1/web_project.xml"), "<web_project/>"));
    // 200,000 random bytes stay far above the limit of 65,536 even when packed, so the archive is
    // certain to hit it.
    QVERIFY(TestFiles::writeFile(path("site_1/photo.jpg"), randomBytes(200000)));
    const QByteArray old(4000, 'o');
    QVERIFY(TestFiles::writeFile(path("backups/site.zip"), old));

    // The file-size limit stands in for a full disk: writes beyond it fail.
    const TestFiles::ChildResult full = TestFiles::runInChild(
        []() { TestFiles::limitFileSize(65536); },
        [&](QString *report) {
            BackupManager worker(path("site_1"), path("backups/site.zip"), BackupManager::Zip,
                                 nullptr);
            worker.setExcludedFolderPattern("$");
            // The child blocks in wait() below and turns no event loop, so a queued slot would
            // never run and the question would stay unanswered. Direct connections run on the
            // worker's thread instead.
            connect(
                &worker, &BackupManager::requestUserConfirmation, &worker,
                [&worker]() { worker.setUserConfirmation(true); }, Qt::DirectConnection);
            // Starts as true so that a taskFinished that never comes cannot pass for the failure
            // expected.
            bool result = true;
            connect(
                &worker, &BackupManager::taskFinished, &worker, [&result](bool ok) { result = ok; },
                Qt::DirectConnection);
            connect(
                &worker, &BackupManager::error, &worker,
                [report](const QString &error) { *report += error; }, Qt::DirectConnection);
            worker.start();
            worker.wait();
            return result;
        });
    QCOMPARE(full.exitCode, 1);
    // Buffering decides where the limit is felt: while a block is written, as the entry is closed
    // or as the archive is. Any of the three will do.
    QVERIFY2(full.report.startsWith("zipFile:zFile.write(): ")
                 || full.report.startsWith("zipFile:zFile.close(): ")
                 || full.report.startsWith("mZip.close(): "),
             qPrintable(full.report));
    // The old archive must be the same byte for byte, and no half-written file may remain beside
    // it.
    QCOMPARE(TestFiles::readFile(path("backups/site.zip")), old);
    QCOMPARE(TestFiles::entryNames(path("backups")), QStringList{"site.zip"});
}

void tst_BackupManager::destructionEndsPendingQuestion()
{
    QVERIFY(TestFiles::writeFile(path("site_1/web_project.xml"), "<web_project/>"));
    QVERIFY(TestFiles::writeFile(path("backups/site.zip"), "old archive"));
    // On the heap, so that the test can delete it at a chosen moment, with the question still
    // open.
    auto *worker
        = new BackupManager(path("site_1"), path("backups/site.zip"), BackupManager::Zip, nullptr);
    worker->setExcludedFolderPattern("$");
    // Nobody answers: the owner goes while the worker waits.
    QSignalSpy asked(worker, &BackupManager::requestUserConfirmation);
    worker->start();
    // Asked on the worker's thread, maybe before a wait for the signal could begin.
    QTRY_VERIFY_WITH_TIMEOUT(!asked.isEmpty(), 10000);
    QElapsedTimer timer;
    timer.start();
    // The destructor has to wake the waiting worker and see its thread end. The time limit below
    // tells a prompt end from one that merely ran into some long timeout.
    delete worker;
    QVERIFY(timer.elapsed() < 5000);
    // A question left unanswered must not count as a "yes": the old archive is still there.
    QCOMPARE(TestFiles::readFile(path("backups/site.zip")), QByteArray("old archive"));
    QCOMPARE(TestFiles::entryNames(path("backups")), QStringList{"site.zip"});
}

void tst_BackupManager::abortInFileLeavesNoArchive()
{
    QVERIFY(TestFiles::writeFile(path("site_1/big.bin"), randomBytes(100000)));
    BackupManager worker(path("site_1"), path("site.zip"), BackupManager::Zip, nullptr);
    worker.setExcludedFolderPattern("$");
    // Aborted as the file starts: its first block is packed, the rest never is.
    connect(
        &worker, &BackupManager::zipFileStarted, &worker, [&worker]() { worker.abort(); },
        Qt::DirectConnection);
    QSignalSpy finished(&worker, &BackupManager::zipFileFinished);
    QSignalSpy errors(&worker, &BackupManager::error);
    QVERIFY(!BackupArchives::runTask(worker));
    QVERIFY(worker.isAborted());
    // An abort is no error: the file that was begun is reported as finished without success, and
    // no error signal is sent.
    QCOMPARE(errors.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(1).toBool(), false);
    // Nothing but the source is left, neither "site.zip" nor a temporary archive.
    QCOMPARE(TestFiles::entryNames(m_dir->path()), QStringList{"site_1"});
}

void tst_BackupManager::archiveThatDoesNotReopenIsCorrupt()
{
    // The site has a single file, so the slot below runs once. A second run would move the folder
    // that the first one made.
    QVERIFY(TestFiles::writeFile(path("site_1/web_project.xml"), "<web_project/>"));
    // Made ahead and left empty, so the first entry found in it later is the archive being
    // written.
    QVERIFY(QDir().mkpath(path("out")));
    BackupManager worker(path("site_1"), path("out/site.zip"), BackupManager::Zip, nullptr);
    worker.setExcludedFolderPattern("$");
    // Once the last file is packed, the archive's name is taken by a folder: the archive is
    // completed under its old name but cannot be read back by it.
    connect(
        &worker, &BackupManager::zipFileFinished, &worker,
        [this]() {
            // The name used during writing is looked up rather than assumed, as it need not be
            // "site.zip".
            const QString written = path("out/") + TestFiles::entryNames(path("out")).first();
            // A file that is open can be renamed on Linux and still be written to, so packing goes
            // on undisturbed and the failure comes with the reopening.
            QFile::rename(written, path("elsewhere"));
            QDir().mkpath(written);
        },
        Qt::DirectConnection);
    QSignalSpy errors(&worker, &BackupManager::error);
    QVERIFY(!BackupArchives::runTask(worker));
    QVERIFY(worker.isArchiveCorrupted());
    QCOMPARE(errors.count(), 1);
    QVERIFY(errors.first().first().toString().startsWith("mZip.open(): "));
    // An archive that failed its check never gets the final name.
    QVERIFY(!QFileInfo::exists(path("out/site.zip")));
}

// For the names stored in an archive, gives the root folder expected and the tree expected below
// the target. The tree lists folders with a closing slash and is sorted as the keys of a QMap are.
void tst_BackupManager::restoreLayout_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("backup layout")
        << QStringList{"site_1/a/b.txt", "site_1/web_project.xml"} << "site_1"
        << QStringList{"site_1/", "site_1/a/", "site_1/a/b.txt", "site_1/web_project.xml"};
    // Entries below "__MACOSX" and thumbnail caches in any case are skipped. The root is still
    // "site_1", though the first entry lies elsewhere, and "site_1/sub/" is not created, as its
    // one file is skipped.
    QTest::newRow("macOS entries first")
        << QStringList{"__MACOSX/site_1/._x", "site_1/x", "Thumbs.db", "site_1/sub/THUMBS.db"}
        << "site_1" << QStringList{"site_1/", "site_1/x"};
    // In the archive these are single backslashes, taken as folder separators: "site_1\sub\f.txt"
    // is restored as "site_1/sub/f.txt".
    QTest::newRow("backslashes") << QStringList{"site_1\\sub\\f.txt", "site_1\\g.txt"} << "site_1"
                                 << QStringList{"site_1/", "site_1/g.txt", "site_1/sub/",
                                                "site_1/sub/f.txt"};
    QTest::newRow("no folder part") << QStringList{"web_project.xml", "index.html"} << ""
                                    << QStringList{"index.html", "web_project.xml"};
    // A name ending in a slash is a folder of its own, so "site/empty/" is restored although no
    // file lies in it.
    QTest::newRow("folder entries") << QStringList{"site/", "site/empty/", "site/f"} << "site"
                                    << QStringList{"site/", "site/empty/", "site/f"};
}

void tst_BackupManager::restoreLayout()
{
    QFETCH(QStringList, names);
    QFETCH(QString, root);
    QFETCH(QStringList, files);
    QList<BackupArchives::Entry> entries;
    // A file holds its own name as content, so a mix-up of two entries would be noticed; a folder
    // entry has none.
    for (const QString &name : names)
        entries.append({name, name.endsWith('/') ? QByteArray() : name.toUtf8()});
    QVERIFY(BackupArchives::writeArchive(path("in.zip"), entries));

    BackupManager worker(path("in.zip"), path("restore"), BackupManager::Unzip, nullptr);
    // The target is given without a closing slash and the worker adds it.
    QCOMPARE(worker.target(), path("restore/"));
    QSignalSpy started(&worker, &BackupManager::unZipFileStarted);
    QSignalSpy progress(&worker, &BackupManager::progressChanged);
    QVERIFY(BackupArchives::runTask(worker));
    QCOMPARE(worker.archiveRootFolder(), root);
    // Skipped entries are announced too: the macOS row writes one file but counts four starts,
    // with 3 of 3 as its last progress.
    QCOMPARE(started.count(), names.size());
    QCOMPARE(started.first().first().toString(), names.first());
    QCOMPARE(progress.last(), QList<QVariant>({names.size() - 1, names.size() - 1}));

    const QMap<QString, QByteArray> tree = BackupArchives::treeContents(path("restore"));
    QCOMPARE(tree.keys(), files);
    // Skipped names aren't in the tree and are passed over here. The content is compared with the
    // name as stored, backslashes included, while the path is looked up with slashes.
    for (const QString &name : names) {
        const QString written = QString(name).replace('\\', '/');
        if (tree.contains(written) && !written.endsWith('/'))
            QCOMPARE(tree.value(written), name.toUtf8());
    }
}

void tst_BackupManager::unsafeEntryNamesWriteNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../evil.txt";
    // Lies inside the temporary folder, so a file written there would show in the comparison of
    // the trees.
    QTest::newRow("absolute") << path("outside/abs.txt");
    // One folder down and two up ends one level above the target.
    QTest::newRow("climbing") << "site_1/../../x";
    QTest::newRow("climbing with backslashes") << "site_1\\..\\..\\y";
    QTest::newRow("drive") << "C:/z.txt";
    // Entries of this folder are skipped in a restore, but their names are checked all the same.
    QTest::newRow("skipped folder climbing") << "__MACOSX/../../m";
}

void tst_BackupManager::unsafeEntryNamesWriteNothing()
{
    QFETCH(QString, name);
    // The target lies two levels deep so that a climbing name still ends inside the temporary
    // folder: from "data/restore", "../evil.txt" leads to "data/evil.txt", where the comparison of
    // the trees would find it.
    QVERIFY(QDir().mkpath(path("data")));
    const QString archive = path("in.zip");
    // The good entry comes first. That even this one is not written shows that all names are
    // checked before the first file is unpacked.
    QVERIFY(BackupArchives::writeArchive(
        archive, {{"site_1/web_project.xml", "<web_project/>"}, {name, "bad"}}));
    const QMap<QString, QByteArray> before = BackupArchives::treeContents(m_dir->path());

    BackupManager worker(archive, path("data/restore"), BackupManager::Unzip, nullptr);
    QSignalSpy errors(&worker, &BackupManager::error);
    QSignalSpy started(&worker, &BackupManager::unZipFileStarted);
    QVERIFY(!BackupArchives::runTask(worker));
    QCOMPARE(errors.count(), 1);
    // The error quotes the name with slashes, also where the archive has backslashes.
    QCOMPARE(errors.first().first().toString(),
             "unZipFile:unsafe entry name " + QString(name).replace('\\', '/'));
    QCOMPARE(started.count(), 0);
    QCOMPARE(BackupArchives::treeContents(m_dir->path()), before);
}

void tst_BackupManager::linkEntriesBecomePlainFiles()
{
    QVERIFY(TestFiles::writeFile(path("outside/secret.txt"), "secret"));
    // The third member marks the first entry as a link, whose data is the path it points to.
    QVERIFY(BackupArchives::writeArchive(
        path("in.zip"), {{"site_1/link", path("outside/secret.txt").toUtf8(), true},
                         {"site_1/web_project.xml", "<web_project/>"}}));
    BackupManager worker(path("in.zip"), path("restore"), BackupManager::Unzip, nullptr);
    QVERIFY(BackupArchives::runTask(worker));
    const QFileInfo link(path("restore/site_1/link"));
    // isFile() follows links and would also be true for a link to the outside file, so isSymLink()
    // has to be asked as well.
    QVERIFY(link.isFile());
    QVERIFY(!link.isSymLink());
    // The restored file holds the path as its text, not the content found at that path.
    QCOMPARE(TestFiles::readFile(link.filePath()), path("outside/secret.txt").toUtf8());
    QCOMPARE(TestFiles::readFile(path("outside/secret.txt")), QByteArray("secret"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_BackupManager)
#include "tst_BackupManager.moc"
