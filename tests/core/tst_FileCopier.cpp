/*
 * Runs copies and moves through a real FileCopier in a temporary folder, then checks the signals,
 * the error texts and the tree left on disk. A request hands back an id, or -1 (an empty list from
 * copyDirectory) when it is refused, and the work goes on afterwards. The tests therefore set up
 * their spies first, make the request, and wait for done, whose argument is true when something in
 * the batch failed. Trees are compared as sorted text from treeOf, mostly over the sample site
 * that makeSite builds. CopyingMover forces the slower way of moving, and the failing move runs in
 * a child process because it lowers a process limit.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileCopier.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>

namespace {

// Every entry below root with its content ("-> target" for a link, "/" for a folder).
QStringList treeOf(const QString &root)
{
    QStringList entries;
    // Without FollowSymlinks a link to a folder is listed but not entered, so what lies behind it
    // stays out of the result.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(path);
        // The link test comes first because isDir() follows links: a link to a folder would
        // otherwise be listed as a folder.
        if (info.isSymLink())
            entries.append(name + " -> " + QFile::symLinkTarget(path));
        else if (info.isDir())
            entries.append(name + "/");
        else
            entries.append(name + " " + QString::fromUtf8(TestFiles::readFile(path)));
    }
    // QDirIterator promises no order, so two equal trees compare equal only once sorted.
    entries.sort();
    return entries;
}

// A copier whose folder renames fail, as they do across file systems.
class CopyingMover : public FileCopier
{
protected:
    // Reports failure without touching the disk, which leaves moveDirectory to copy the tree and
    // remove the source.
    bool renameFolder(const QString &, const QString &) override { return false; }
};

} // namespace

class tst_FileCopier : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesFileWithProgress();
    void refusedRequests();
    void existingDestination_data();
    void existingDestination();
    void interactiveQuestion();
    void cancelKeepsOldTarget();
    void copyDirectoryKeepsLinksAsLinks();
    void moveByRename();
    void moveByCopyWhenRenameFails();
    void failedMoveLeavesSourceWhole();

private:
    // Uses QVERIFY in a helper: a failed check marks the test as failed and returns from here, but
    // the calling test still goes on.
    void makeSite(const QString &site, const QString &outside);
    QScopedPointer<QTemporaryDir> m_dir;
};

// QtTest calls this before each test and each data row. The reset deletes the previous folder with
// its content, so no case sees files of another.
void tst_FileCopier::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Builds a site with a plain file, a hidden one, a large one in a sub-folder, an empty folder and
// a link to a folder outside. A copier that skips hidden entries, drops empty folders or follows
// links gives a different tree.
void tst_FileCopier::makeSite(const QString &site, const QString &outside)
{
    QVERIFY(TestFiles::writeFile(outside + "/secret.txt", "outside"));
    QVERIFY(TestFiles::writeFile(site + "/index.html", "index"));
    QVERIFY(TestFiles::writeFile(site + "/.hidden", "hidden"));
    QVERIFY(TestFiles::writeFile(site + "/images/a.png", QByteArray(300000, 'p')));
    QVERIFY(QDir().mkpath(site + "/empty"));
    QVERIFY(QFile::link(outside, site + "/linked"));
}

// The spies exist before the request, so no signal of the copy can be missed.
void tst_FileCopier::copiesFileWithProgress()
{
    const QString source = m_dir->filePath("source.bin");
    // 1 << 20 is 1048576 bytes, enough for the copy to report progress several times on the way.
    const QByteArray content(1 << 20, 's');
    QVERIFY(TestFiles::writeFile(source, content));
    QVERIFY(QDir().mkpath(m_dir->filePath("into")));
    FileCopier copier;
    copier.setProgressInterval(0);
    QSignalSpy progress(&copier, &FileCopier::dataTransferProgress);
    QSignalSpy finished(&copier, &FileCopier::finished);
    QSignalSpy done(&copier, &FileCopier::done);
    // An existing folder as destination receives the source's name.
    const int id = copier.copy(source, m_dir->filePath("into"));
    QVERIFY(id >= 0);
    // The final path is known as soon as the request is accepted, before the copy has finished.
    QCOMPARE(copier.destinationFilePath(id), m_dir->filePath("into/source.bin"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(finished.at(0), QVariantList({id, false}));
    QCOMPARE(copier.state(), FileCopier::Idle);
    QCOMPARE(TestFiles::readFile(m_dir->filePath("into/source.bin")), content);
    QVERIFY(progress.count() > 2);
    // The last report carries the full size, so a progress display ends at 1048576 of 1048576
    // bytes.
    QCOMPARE(progress.last(), QVariantList({id, qint64(content.size())}));
    QVERIFY(copier.errorString(id).isEmpty());
}

// Each request here is turned down at once: a missing source, a folder given to copy, an empty
// destination, a folder placed inside itself, and a move onto a folder that is there. The copier
// stays idle and the folder in the way keeps its file.
void tst_FileCopier::refusedRequests()
{
    QVERIFY(TestFiles::writeFile(m_dir->filePath("site/a.txt"), "a"));
    QVERIFY(TestFiles::writeFile(m_dir->filePath("taken/b.txt"), "b"));
    FileCopier copier;
    QCOMPARE(copier.copy(m_dir->filePath("missing"), m_dir->filePath("x")), -1);
    QCOMPARE(copier.copy(m_dir->filePath("site"), m_dir->filePath("x")), -1);
    QCOMPARE(copier.copy(m_dir->filePath("site/a.txt"), QString()), -1);
    QVERIFY(copier.copyDirectory(m_dir->filePath("site"), m_dir->filePath("site/copy")).isEmpty());
    QCOMPARE(copier.moveDirectory(m_dir->filePath("site"), m_dir->filePath("site/in")), -1);
    QCOMPARE(copier.moveDirectory(m_dir->filePath("site"), m_dir->filePath("taken")), -1);
    QCOMPARE(copier.moveDirectory(m_dir->filePath("missing"), m_dir->filePath("new")), -1);
    QCOMPARE(copier.state(), FileCopier::Idle);
    QCOMPARE(TestFiles::readFile(m_dir->filePath("taken/b.txt")), QByteArray("b"));
}

// The flags travel as int and are turned back into CopyFlags by the test. With flags 0 a question
// could be asked, but no slot is connected to answer it, and the target must stay as it is.
void tst_FileCopier::existingDestination_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("non-interactive") << int(FileCopier::NonInteractive) << false;
    QTest::newRow("interactive, nobody to ask") << 0 << false;
    QTest::newRow("force") << int(FileCopier::NonInteractive | FileCopier::Force) << true;
}

void tst_FileCopier::existingDestination()
{
    QFETCH(int, flags);
    QFETCH(bool, replaced);
    const QString source = m_dir->filePath("new.txt");
    const QString target = m_dir->filePath("old.txt");
    QVERIFY(TestFiles::writeFile(source, "new"));
    QVERIFY(TestFiles::writeFile(target, "old"));
    FileCopier copier;
    QSignalSpy done(&copier, &FileCopier::done);
    const int id = copier.copy(source, target, FileCopier::CopyFlags(flags));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    // A copy that leaves the target alone counts as an error: done carries true and the id has an
    // error text exactly when nothing was replaced.
    QCOMPARE(done.at(0).at(0).toBool(), !replaced);
    QCOMPARE(TestFiles::readFile(target), replaced ? QByteArray("new") : QByteArray("old"));
    QCOMPARE(copier.errorString(id).isEmpty(), replaced);
}

void tst_FileCopier::interactiveQuestion()
{
    const QString source = m_dir->filePath("new.txt");
    QVERIFY(TestFiles::writeFile(source, "new"));
    QVERIFY(TestFiles::writeFile(m_dir->filePath("one.txt"), "old"));
    QVERIFY(TestFiles::writeFile(m_dir->filePath("two.txt"), "old"));
    FileCopier copier;
    // Used up in the order of the questions: one.txt is overwritten, two.txt is skipped. A third
    // question would find the list empty.
    QList<FileCopier::Answer> answers{FileCopier::Overwrite, FileCopier::Skip};
    QSignalSpy questions(&copier, &FileCopier::questionAsked);
    connect(&copier, &FileCopier::questionAsked, this,
            [&]() { copier.answer(answers.takeFirst()); });
    QSignalSpy done(&copier, &FileCopier::done);
    copier.copy(source, m_dir->filePath("one.txt"));
    copier.copy(source, m_dir->filePath("two.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(questions.count(), 2);
    QCOMPARE(questions.at(0).at(1).value<FileCopier::Question>(), FileCopier::DestinationExists);
    QCOMPARE(TestFiles::readFile(m_dir->filePath("one.txt")), QByteArray("new"));
    QCOMPARE(TestFiles::readFile(m_dir->filePath("two.txt")), QByteArray("old"));
    // The skipped file makes the whole batch end with an error although the first copy succeeded.
    QCOMPARE(done.at(0).at(0).toBool(), true);
}

void tst_FileCopier::cancelKeepsOldTarget()
{
    const QString source = m_dir->filePath("big.bin");
    // 50 << 20 is 52428800 bytes, large enough that the first progress report comes while the copy
    // is still under way.
    QVERIFY(TestFiles::writeSizedFile(source, qint64(50) << 20));
    const QString target = m_dir->filePath("out/target.bin");
    QVERIFY(TestFiles::writeFile(target, "old"));
    FileCopier copier;
    // The cancel waits until the second request is queued: on a busy machine the first copy
    // could otherwise be cancelled, and its batch reported done, before the second is asked for.
    QSemaphore bothQueued;
    // The direct connection runs the lambda in the thread that emits, so the copy is held at this
    // report until the semaphore is released and is then cancelled in the middle.
    connect(
        &copier, &FileCopier::dataTransferProgress, &copier,
        [&]() {
            bothQueued.tryAcquire(1, 10000);
            copier.cancelAll();
        },
        Qt::DirectConnection);
    QSignalSpy done(&copier, &FileCopier::done);
    const int id = copier.copy(source, target, FileCopier::NonInteractive | FileCopier::Force);
    const int queued = copier.copy(source, m_dir->filePath("out/second.bin"));
    bothQueued.release();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(copier.errorString(id), QStringLiteral("Cancelled"));
    QCOMPARE(copier.errorString(queued), QStringLiteral("Cancelled"));
    // Neither a partial copy nor second.bin is left, and the target still holds its old bytes
    // although Force was given.
    QCOMPARE(treeOf(m_dir->filePath("out")), QStringList{"target.bin old"});
    // A request made after the cancel runs.
    QVERIFY(TestFiles::writeFile(source, "small"));
    // Left connected, the lambda would wait for a permit that nobody releases any more and then
    // cancel this copy too.
    disconnect(&copier, &FileCopier::dataTransferProgress, &copier, nullptr);
    copier.copy(source, target, FileCopier::Force);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    QCOMPARE(done.at(1).at(0).toBool(), false);
    QCOMPARE(TestFiles::readFile(target), QByteArray("small"));
}

void tst_FileCopier::copyDirectoryKeepsLinksAsLinks()
{
    const QString site = m_dir->filePath("site");
    const QString outside = m_dir->filePath("outside");
    makeSite(site, outside);
    FileCopier copier;
    QSignalSpy done(&copier, &FileCopier::done);
    const QList<int> ids = copier.copyDirectory(site, m_dir->filePath("copy"));
    // The site has six entries: .hidden, empty, images, images/a.png, index.html and linked.
    QVERIFY(ids.size() >= 6);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(treeOf(m_dir->filePath("copy")), treeOf(site));
    QVERIFY(QFileInfo(m_dir->filePath("copy/linked")).isSymLink());
    QCOMPARE(treeOf(outside), QStringList{"secret.txt outside"});
}

void tst_FileCopier::moveByRename()
{
    const QString site = m_dir->filePath("site");
    makeSite(site, m_dir->filePath("outside"));
    // Taken before the move, since the source is gone afterwards.
    const QStringList before = treeOf(site);
    FileCopier copier;
    QSignalSpy done(&copier, &FileCopier::done);
    QVERIFY(copier.moveDirectory(site, m_dir->filePath("moved")) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(!QFileInfo::exists(site));
    QCOMPARE(treeOf(m_dir->filePath("moved")), before);
}

void tst_FileCopier::moveByCopyWhenRenameFails()
{
    const QString site = m_dir->filePath("site");
    const QString outside = m_dir->filePath("outside");
    makeSite(site, outside);
    const QStringList before = treeOf(site);
    CopyingMover copier;
    QSignalSpy done(&copier, &FileCopier::done);
    QSignalSpy progress(&copier, &FileCopier::dataTransferProgress);
    // The parent folder "new" does not exist yet, so the move has to make it.
    const int id = copier.moveDirectory(site, m_dir->filePath("new/moved"));
    QVERIFY(id >= 0);
    // 300000 bytes for a.png, 5 for "index" and 6 for "hidden", 300011 in all. The file behind the
    // link is not counted.
    QCOMPARE(copier.size(id), qint64(300000 + 5 + 6));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QVERIFY(!QFileInfo::exists(site));
    QCOMPARE(treeOf(m_dir->filePath("new/moved")), before);
    // Removing the source after the copy must take away the link alone, not the folder it points
    // to.
    QCOMPARE(treeOf(outside), QStringList{"secret.txt outside"});
    QVERIFY(!progress.isEmpty());
}

// A move by copying that breaks off must leave the source complete and no destination behind.
void tst_FileCopier::failedMoveLeavesSourceWhole()
{
    const QString site = m_dir->filePath("site");
    makeSite(site, m_dir->filePath("outside"));
    QVERIFY(TestFiles::writeFile(site + "/z-late.txt", "late"));
    const QStringList before = treeOf(site);
    const QString destination = m_dir->filePath("moved");
    // The file-size limit stands in for a full disk: the large image cannot be written.
    const TestFiles::ChildResult moved
        = TestFiles::runInChild([]() { TestFiles::limitFileSize(65536); },
                                [&](QString *) {
                                    CopyingMover copier;
                                    // Written in the thread that emits done and read in the
                                    // waiting one. The value -1 means that no outcome has come
                                    // yet.
                                    std::atomic<int> result{-1};
                                    QSemaphore finished;
                                    // The child waits in tryAcquire and runs no event loop, so a
                                    // queued delivery would not arrive.
                                    QObject::connect(
                                        &copier, &FileCopier::done, &copier,
                                        [&](bool error) {
                                            result = error ? 0 : 1;
                                            finished.release();
                                        },
                                        Qt::DirectConnection);
                                    // A move refused at once gives true, like one that succeeds,
                                    // so that neither can pass for a move that started and then
                                    // failed.
                                    if (copier.moveDirectory(site, destination) < 0)
                                        return true;
                                    // A move that never ends must not pass for the failure this
                                    // case expects.
                                    if (!finished.tryAcquire(1, 60000))
                                        std::abort();
                                    return result == 1;
                                });
    QCOMPARE(moved.exitCode, 1);
    QCOMPARE(treeOf(site), before);
    QVERIFY(!QFileInfo::exists(destination));
}

VELLORIA_TEST_GUILESS_MAIN(tst_FileCopier)
#include "tst_FileCopier.moc"
