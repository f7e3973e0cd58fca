/*
 * Drives a VFSLocal backend against real files in a temporary folder and checks results, error
 * codes, messages and upload progress, as well as what is left on disk. QtTest calls init() before
 * each test function and each data row, so every case starts in an empty folder and builds its own
 * files and backend. A typical test prepares files through TestFiles, makes a call, then reads the
 * error state before another call can replace it. Cases that need process-wide limits or another
 * user run in a child process, which sends its findings back as text.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "vfs/VFSLocal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

class tst_VFSLocal : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listsAbsolutePathsWithFolderSlash();
    void listOfMissingFolderFails();
    void putDataRefusesExistingTargetWithoutForce();
    void putDataReplacesAndCreatesFolders();
    void putDataOnFullDiskKeepsOldFile();
    void putFileCopyPaths_data();
    void putFileCopyPaths();
    void putFileFailures();
    void largeCopyEndsWhileOwnerThreadIsBlocked();
    void abortDuringLargeCopy();
    void removeResource();
    void removeFolderLeavesLinkedOutsideFiles();
    void getDataAndExistence();
    void unreadableAndReadOnlyEntries();
    void createDirectory();

private:
    // Owns the folder of the current test. Paths taken from it are valid only until the next
    // init().
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_VFSLocal::init()
{
    // reset() deletes the previous QTemporaryDir, which by default removes its folder with
    // everything in it, so nothing carries over between tests or data rows.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_VFSLocal::listsAbsolutePathsWithFolderSlash()
{
    const QString root = m_dir->path();
    QVERIFY(TestFiles::writeFile(root + "/a", "a"));
    QVERIFY(TestFiles::writeFile(root + "/.hidden", "h"));
    QVERIFY(QDir().mkpath(root + "/b"));
    VFSLocal local;
    const VirtualFileList files = local.list(root);
    QVERIFY(local.errorMessage().isEmpty());
    QStringList names;
    for (const VirtualFile &file : files)
        names.append(file.name());
    // Sorting makes the comparison independent of the order in which list() returns entries. "."
    // sorts before letters, so "/.hidden" comes first.
    names.sort();
    // Hidden entries are expected, "." and ".." are not, and only the folder carries a final
    // slash.
    QCOMPARE(names, QStringList({root + "/.hidden", root + "/a", root + "/b/"}));
    for (const VirtualFile &file : files) {
        if (file.name() == root + "/a") {
            QVERIFY(file.isFile() && !file.isDir());
            QCOMPARE(file.size(), qint64(1));
            QVERIFY(file.permissions() & UrlInfo::ReadOwner);
            // Only the nine read, write and execute bits may be set: file type bits mixed into the
            // value would survive the ~0777 mask and fail here.
            QVERIFY(!(file.permissions() & ~0777));
        }
    }
}

void tst_VFSLocal::listOfMissingFolderFails()
{
    VFSLocal local;
    const QString missing = m_dir->filePath("missing");
    QVERIFY(local.list(missing).isEmpty());
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("Folder don't exists: %1").arg(missing));
    // listRemote() gives nothing even for a folder that exists, and it must clear the error left
    // by the failed list() above.
    QVERIFY(local.listRemote(m_dir->path()).isEmpty());
    QVERIFY(local.errorMessage().isEmpty());
}

void tst_VFSLocal::putDataRefusesExistingTargetWithoutForce()
{
    const QString target = m_dir->filePath("index.html");
    QVERIFY(TestFiles::writeFile(target, "old"));
    VFSLocal local;
    QSignalSpy progress(&local, &VirtualFileSystem::progressUpload);
    QVERIFY(!local.putData("new", target, false));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(),
             QStringLiteral("Target exists, and want not to force: %1").arg(target));
    QCOMPARE(TestFiles::readFile(target), QByteArray("old"));
    // The refusal has to come before any progress is reported, so a listener never sees an upload
    // start.
    QCOMPARE(progress.count(), 0);
}

void tst_VFSLocal::putDataReplacesAndCreatesFolders()
{
    const QString target = m_dir->filePath("index.html");
    QVERIFY(TestFiles::writeFile(target, "old"));
    VFSLocal local;
    QSignalSpy progress(&local, &VirtualFileSystem::progressUpload);
    QVERIFY(local.putData("new content", target, true));
    QVERIFY(local.errorMessage().isEmpty());
    QCOMPARE(TestFiles::readFile(target), QByteArray("new content"));
    QCOMPARE(progress.count(), 1);
    // "new content" is 11 bytes, so the single signal carries 11 for both numbers, after the
    // target path.
    QCOMPARE(progress.at(0), QVariantList({target, qint64(11), qint64(11)}));

    const QString deep = m_dir->filePath("a/b/c.txt");
    // Empty data still has to create the file, along with the missing folders a and a/b, and
    // counts as success.
    QVERIFY(local.putData(QByteArray(), deep, false));
    QVERIFY(QFileInfo(deep).isFile());
    // Listing the whole folder also shows that neither write left a helper file beside the
    // targets.
    QCOMPARE(TestFiles::entryNames(m_dir->path()), QStringList({"a", "index.html"}));
}

void tst_VFSLocal::putDataOnFullDiskKeepsOldFile()
{
    const QString target = m_dir->filePath("site/page.html");
    const QByteArray old(5000, 'o');
    QVERIFY(TestFiles::writeFile(target, old));
    // The file-size limit stands in for a full disk: writes beyond it fail with EFBIG.
    const TestFiles::ChildResult full = TestFiles::runInChild(
        []() { TestFiles::limitFileSize(16384); },
        [&](QString *report) {
            // The 16384 byte limit lies between the 5000 old bytes and the 100000 new ones, so the
            // write starts and then fails part way. The limit holds for the whole process, which
            // is why this runs in a child and hands code and message back through the report.
            VFSLocal local;
            const bool written = local.putData(QByteArray(100000, 'n'), target, true);
            *report = QString::number(local.errorCode()) + '\n' + local.errorMessage();
            return written;
        });
    // The child exits with 1 when its function returns false and with 0 when it returns true.
    QCOMPARE(full.exitCode, 1);
    QCOMPARE(full.report, QStringLiteral("1\nAn error occur while writing datas for page.html"));
    // The old 5000 bytes must survive intact, so the failed write may not have truncated or partly
    // overwritten the target.
    QCOMPARE(TestFiles::readFile(target), old);
    QCOMPARE(TestFiles::entryNames(m_dir->filePath("site")), QStringList{"page.html"});
}

void tst_VFSLocal::putFileCopyPaths_data()
{
    // The column names and types must match the QFETCH lines in putFileCopyPaths().
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("plain");
    // 102400 bytes is the largest size expected to go through with a single progress signal. The
    // next row, one byte larger, pins the boundary from the other side.
    QTest::newRow("limit: one plain copy") << qint64(102400) << true;
    QTest::newRow("one byte more: the copier") << qint64(102401) << false;
    QTest::newRow("empty") << qint64(0) << true;
}

void tst_VFSLocal::putFileCopyPaths()
{
    QFETCH(qint64, size);
    QFETCH(bool, plain);
    const QString source = m_dir->filePath("source.bin");
    const QString target = m_dir->filePath("out/deeper/target.bin");
    QVERIFY(TestFiles::writeSizedFile(source, size));
    VFSLocal local;
    QSignalSpy progress(&local, &VirtualFileSystem::progressUpload);
    QVERIFY(local.putFile(source, target, false));
    QVERIFY(local.errorMessage().isEmpty());
    QCOMPARE(TestFiles::readFile(target), TestFiles::readFile(source));
    QVERIFY(!progress.isEmpty());
    const QVariantList last = progress.last();
    // Whatever the number of signals, the last one must report the full size as done. For the
    // empty file that means one signal with 0 and 0.
    QCOMPARE(last, QVariantList({target, size, size}));
    if (plain)
        QCOMPARE(progress.count(), 1);
    // Only the copied file stands in the target folder: no temporary file is left.
    QCOMPARE(TestFiles::entryNames(m_dir->filePath("out/deeper")), QStringList{"target.bin"});
}

void tst_VFSLocal::putFileFailures()
{
    VFSLocal local;
    const QString missing = m_dir->filePath("missing.bin");
    const QString target = m_dir->filePath("target.bin");
    // Force is set, yet a missing source must still fail and must not create the target.
    QVERIFY(!local.putFile(missing, target, true));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("Source %1 not exists").arg(missing));
    QVERIFY(!QFileInfo::exists(target));

    const QString source = m_dir->filePath("source.bin");
    // 200000 bytes is above the 102400 limit, so the refusal and the forced replacement are
    // checked on the copier path.
    QVERIFY(TestFiles::writeSizedFile(source, 200000));
    QVERIFY(TestFiles::writeFile(target, "old"));
    QVERIFY(!local.putFile(source, target, false));
    QCOMPARE(local.errorMessage(),
             QStringLiteral("Target exists, and want not to force: %1").arg(target));
    QCOMPARE(TestFiles::readFile(target), QByteArray("old"));
    QVERIFY(local.putFile(source, target, true));
    QCOMPARE(QFileInfo(target).size(), qint64(200000));
}

void tst_VFSLocal::largeCopyEndsWhileOwnerThreadIsBlocked()
{
    const QString source = m_dir->filePath("source.bin");
    const QString target = m_dir->filePath("target.bin");
    QVERIFY(TestFiles::writeSizedFile(source, 3 << 20));
    VFSLocal local;
    // Written by the worker and read here only after wait() has returned, so no lock is needed.
    bool copied = false;
    // The backend belongs to this thread, which blocks in wait() while a worker drives it.
    QScopedPointer<QThread> worker(
        QThread::create([&]() { copied = local.putFile(source, target, false); }));
    worker->start();
    // While this thread waits, its event loop does not run. A copy that relied on queued signals
    // or events delivered to the backend's thread would never finish and would run into the 30
    // second limit.
    QVERIFY(worker->wait(30000));
    QVERIFY(copied);
    QCOMPARE(QFileInfo(target).size(), qint64(3 << 20));
}

void tst_VFSLocal::abortDuringLargeCopy()
{
    const QString source = m_dir->filePath("source.bin");
    const QString target = m_dir->filePath("site/target.bin");
    // 50 << 20 is 52428800 bytes, large enough for the copy to outlast the first progress signal.
    QVERIFY(TestFiles::writeSizedFile(source, 50 << 20));
    VFSLocal local;
    QElapsedTimer sinceAbort;
    bool aborted = false;
    QObject::connect(
        &local, &VirtualFileSystem::progressUpload, &local,
        [&]() {
            // Later signals may still arrive after the abort. The flag keeps them from restarting
            // the timer, which would hide a slow stop.
            if (!aborted) {
                aborted = true;
                sinceAbort.start();
                // The direct connection runs this inside the emission, while putFile() has not yet
                // returned.
                local.abort();
            }
        },
        Qt::DirectConnection);
    // Progress comes every 125 ms: the copy is still running when the first one aborts it.
    QVERIFY(!local.putFile(source, target, false));
    QVERIFY(aborted);
    // Measures from the abort to just after putFile() returned, so it bounds how long the copy may
    // go on once it is told to stop.
    QVERIFY2(sinceAbort.elapsed() < 500, qPrintable(QString::number(sinceAbort.elapsed())));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("An error occur while copying file: target.bin"));
    // The partly copied file must be gone. The write that follows depends on this too, since it
    // does not force and would be refused if the target existed.
    QCOMPARE(TestFiles::entryNames(m_dir->filePath("site")), QStringList());
    // Operations other than the copy go on working after an abort.
    QVERIFY(local.putData("after", target, false));
    QCOMPARE(TestFiles::readFile(target), QByteArray("after"));
}

void tst_VFSLocal::removeResource()
{
    const QString tree = m_dir->filePath("tree");
    QVERIFY(TestFiles::writeFile(tree + "/a/b/c.txt", "c"));
    QVERIFY(TestFiles::writeFile(tree + "/.hidden", "h"));
    QVERIFY(TestFiles::writeFile(m_dir->filePath("file.txt"), "f"));
    VFSLocal local;
    // The tree holds nested folders and a hidden file, so removal has to recurse and include
    // hidden entries, or the top folder could not be deleted.
    QVERIFY(local.removeResource(tree));
    QVERIFY(!QFileInfo::exists(tree));
    QVERIFY(local.removeResource(m_dir->filePath("file.txt")));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("file.txt")));
    const QString missing = m_dir->filePath("missing");
    QVERIFY(!local.removeResource(missing));
    QCOMPARE(local.errorCode(), 1);
    QCOMPARE(local.errorMessage(), QStringLiteral("Resource not exists: %1").arg(missing));
}

void tst_VFSLocal::removeFolderLeavesLinkedOutsideFiles()
{
    const QString outside = m_dir->filePath("outside");
    QVERIFY(TestFiles::writeFile(outside + "/keep.txt", "keep"));
    const QString site = m_dir->filePath("site");
    QVERIFY(TestFiles::writeFile(site + "/index.html", "i"));
    // One link leads to a folder and one to a file, both outside the tree. Removal that followed
    // the folder link would delete keep.txt.
    QVERIFY(QFile::link(outside, site + "/linked"));
    QVERIFY(QFile::link(outside + "/keep.txt", site + "/linked-file"));
    VFSLocal local;
    // A link named with a final "/" is still only the link.
    QVERIFY(local.removeResource(site + "/linked-file"));
    QVERIFY(local.removeResource(site));
    QVERIFY(!QFileInfo::exists(site));
    QCOMPARE(TestFiles::readFile(outside + "/keep.txt"), QByteArray("keep"));

    QVERIFY(QDir().mkpath(site));
    QVERIFY(QFile::link(outside, site + "/linked"));
    QVERIFY(local.removeResource(site + "/linked"));
    // isSymLink() looks at the link itself, whereas exists() would follow it to the outside
    // folder.
    QVERIFY(!QFileInfo(site + "/linked").isSymLink());
    QCOMPARE(TestFiles::readFile(outside + "/keep.txt"), QByteArray("keep"));
}

void tst_VFSLocal::getDataAndExistence()
{
    const QString file = m_dir->filePath("data.bin");
    // The length is given because the data begins with a zero byte: one zero plus the five letters
    // makes 6. Without it the array would end at the zero and be empty.
    QVERIFY(TestFiles::writeFile(file, QByteArray("\0bytes", 6)));
    VFSLocal local;
    QCOMPARE(local.getData(file), QByteArray("\0bytes", 6));
    QVERIFY(local.errorMessage().isEmpty());
    // An empty result alone could also mean an empty file, so the error code and message are what
    // mark the failure.
    QVERIFY(local.getData(m_dir->filePath("missing")).isEmpty());
    QCOMPARE(local.errorCode(), 1);
    QVERIFY(!local.errorMessage().isEmpty());
    QVERIFY(local.resourceExists(file));
    QVERIFY(local.errorMessage().isEmpty());
    QVERIFY(local.resourceExists(m_dir->path()));
    QVERIFY(!local.resourceExists(m_dir->filePath("missing")));
    QVERIFY(local.connect());
    QVERIFY(local.getInformations().valid());
}

void tst_VFSLocal::unreadableAndReadOnlyEntries()
{
    const QString root = m_dir->path();
    const QString hidden = root + "/closed.txt";
    const QString bigHidden = root + "/closed.bin";
    const QString closedFolder = root + "/closed";
    const QString readOnly = root + "/readonly";
    QVERIFY(TestFiles::writeFile(hidden, "secret"));
    QVERIFY(TestFiles::writeSizedFile(bigHidden, 200000));
    QVERIFY(TestFiles::writeFile(closedFolder + "/inside.txt", "inside"));
    QVERIFY(TestFiles::writeFile(readOnly + "/kept.txt", "kept"));
    // An empty permission set removes all access, even for the owner.
    QVERIFY(QFile::setPermissions(hidden, {}));
    QVERIFY(QFile::setPermissions(bigHidden, {}));
    QVERIFY(QFile::setPermissions(closedFolder, {}));
    // The "other" bits are for the child when it runs as "nobody", the owner bits for a run as an
    // ordinary user. Write permission is left out for both.
    const QFileDevice::Permissions readAndEnter = QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                  | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(readOnly, readAndEnter));
    // QTemporaryDir creates its folder for the owner alone, so "nobody" could not even enter it
    // without this change.
    QVERIFY(QFile::setPermissions(root, readAndEnter | QFileDevice::WriteOwner));

    // Permissions mean nothing to root: the checks run as "nobody" then.
    const passwd *nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (geteuid() == 0 && !nobody)
        QSKIP("no unprivileged user to run as");
    const TestFiles::ChildResult result = TestFiles::runInChild(
        [nobody]() {
            // The group has to change first, because after setuid() the process no longer has the
            // right to do so. Exit code 4 keeps a failed switch apart from the 0 and 1 of the
            // checks.
            if (nobody && (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0))
                _exit(4);
        },
        [&](QString *report) {
            VFSLocal local;
            QStringList lines;
            // The argument, including the backend call in it, is evaluated before the body runs,
            // so code and message belong to that call. A refused read yields "0 1 Permission
            // denied".
            const auto outcome = [&](bool ok) {
                lines.append(QString::number(ok) + " " + QString::number(local.errorCode()) + " "
                             + local.errorMessage());
            };
            outcome(!local.getData(hidden).isEmpty());
            outcome(local.putFile(hidden, root + "/readonly/copy.txt", false));
            outcome(local.putFile(hidden, root + "/copy.txt", false));
            // At 200000 bytes this takes the copier path, which reports the failure with another
            // message and only the target's file name.
            outcome(local.putFile(bigHidden, root + "/copy.bin", false));
            outcome(!local.list(closedFolder).isEmpty());
            // Here it is the folder that forbids changes: creating, replacing or deleting an entry
            // needs write permission on the folder, whatever the file's own permissions are.
            outcome(local.putData("new", readOnly + "/kept.txt", true));
            outcome(local.removeResource(readOnly + "/kept.txt"));
            *report = lines.join('\n');
            // True only says that the checks ran to their end. The outcomes themselves are judged
            // by the parent from the report.
            return true;
        });
    // Done before the comparisons, since a failing one returns at once and inside.txt could then
    // not be deleted along with the temporary folder.
    QFile::setPermissions(closedFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.report.split('\n');
    // Guards the at() calls below, which need a valid index.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(0), QStringLiteral("0 1 Permission denied"));
    QCOMPARE(lines.at(1), QStringLiteral("0 1 Can't copy file: %1").arg(hidden));
    QCOMPARE(lines.at(2), QStringLiteral("0 1 Can't copy file: %1").arg(hidden));
    QCOMPARE(lines.at(3), QStringLiteral("0 1 An error occur while copying file: copy.bin"));
    QCOMPARE(lines.at(4), QStringLiteral("0 1 Can't read folder: %1").arg(closedFolder));
    QCOMPARE(lines.at(5),
             QStringLiteral("0 1 Can't create target: %1").arg(readOnly + "/kept.txt"));
    QCOMPARE(lines.at(6), QStringLiteral("0 1 Permission denied"));
    QCOMPARE(TestFiles::readFile(readOnly + "/kept.txt"), QByteArray("kept"));
    // Neither copy.txt nor copy.bin may appear, so a failed copy leaves no empty or partial
    // target.
    QCOMPARE(TestFiles::entryNames(root),
             QStringList({"closed", "closed.bin", "closed.txt", "readonly"}));
}

void tst_VFSLocal::createDirectory()
{
    VFSLocal local;
    QVERIFY(local.createDirectory(m_dir->filePath("x/y/z")));
    QVERIFY(QFileInfo(m_dir->filePath("x/y/z")).isDir());
    QVERIFY(TestFiles::writeFile(m_dir->filePath("file"), "f"));
    // "file" is a regular file, so no folder can be made beneath it, and the message names the
    // full requested path.
    QVERIFY(!local.createDirectory(m_dir->filePath("file/sub")));
    QCOMPARE(local.errorMessage(),
             QStringLiteral("Can't create folder: %1").arg(m_dir->filePath("file/sub")));
}

VELLORIA_TEST_GUILESS_MAIN(tst_VFSLocal)
#include "tst_VFSLocal.moc"
