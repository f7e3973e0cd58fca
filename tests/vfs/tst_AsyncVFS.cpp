/*
 * Drives the AsyncVFS thread against local folders and checks which signals it sends, in which
 * order, and what it leaves on disk. Most tests queue their requests first, start the thread, then
 * wait until a CommandLog holds the number of lines expected. Those lines arrive through the test
 * thread's event loop, so a test has to let it turn before it compares them.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VirtualFileSystem.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The begin and end signals of the thread, in their order, as "begin name" and "end name ok".
class CommandLog : public QObject
{
public:
    // The log is the context of the connections, so the lambdas run in the thread it lives in and
    // lines needs no lock.
    explicit CommandLog(AsyncVFS *vfs)
    {
        connect(vfs, &AsyncVFS::commandBegin, this,
                [this](const QString &cmd) { lines.append("begin " + cmd); });
        connect(vfs, &AsyncVFS::commandFinished, this, [this](const QString &cmd, bool success) {
            lines.append("end " + cmd + (success ? " true" : " false"));
        });
        // Sent between the begin and the end of a listing, as "list 1" for a single entry.
        connect(vfs, &AsyncVFS::listReceived, this, [this](const VirtualFileList &files) {
            lines.append("list " + QString::number(files.size()));
        });
    }
    QStringList lines;
};

} // namespace

class tst_AsyncVFS : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void kindWithoutBackend();
    void connectThenList();
    void listOfMissingFolderSendsNoList();
    void pathsHoldingTheSeparator();
    void queuedUploadsKeepTheirBytes();
    void uploadWithoutForceOnExistingTarget();
    void abortEndsTheThread();
    void otherRequests();

private:
    bool waitForLines(const CommandLog &log, int count);
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_AsyncVFS::init()
{
    // Replacing the pointer deletes the folder of the test before, so no test sees another's
    // files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

// Turns the event loop until at least count lines are there, or gives up after 20 seconds. More
// lines may follow later, so count must cover the last line a test compares.
bool tst_AsyncVFS::waitForLines(const CommandLog &log, int count)
{
    return QTest::qWaitFor([&]() { return log.lines.size() >= count; }, 20000);
}

void tst_AsyncVFS::kindWithoutBackend()
{
    VFSSettings settings(QStringLiteral("user"), QStringLiteral("secret"));
    // Has to be announced before the message comes; the test also fails if it never does.
    QTest::ignoreMessage(QtWarningMsg, "Warning: using null wrapper in AsyncVFS (1 - -1).");
    AsyncVFS vfs(settings, 1);
    CommandLog log(&vfs);
    vfs.list(m_dir->path());
    vfs.start();
    // Without a backend the thread ends by itself, so no stop() is needed; the queued list leaves
    // no line in the log.
    QVERIFY(vfs.wait(30000));
    // The worker's signals, queued to this thread before it ended, are delivered.
    QVERIFY(TestWaits::postedEventsDelivered(2));
    QCOMPARE(log.lines, QStringList{"end invalid false"});
    QCOMPARE(vfs.errorCode(), 2);
    QVERIFY(vfs.errorMessage().isEmpty());
    QVERIFY(!vfs.isConnected());
    QCOMPARE(vfs.settings(), settings);
    QCOMPARE(vfs.requestedSettings(), settings);
}

void tst_AsyncVFS::connectThenList()
{
    QVERIFY(TestFiles::writeFile(m_dir->filePath("a"), "a"));
    VFSSettings settings;
    settings.setPath(m_dir->path());
    AsyncVFS vfs(settings, 0);
    CommandLog log(&vfs);
    QSignalSpy lists(&vfs, &AsyncVFS::listReceived);
    vfs.list(m_dir->path());
    vfs.start();
    // Five lines: two for the connection, which nobody requested but which comes first, and three
    // for the listing.
    QVERIFY(waitForLines(log, 5));
    QCOMPARE(log.lines, QStringList({"begin connect", "end connect true", "begin list", "list 1",
                                     "end list true"}));
    // An entry's name is its full path here, not just "a".
    QCOMPARE(lists.at(0).at(0).value<VirtualFileList>().value(0).name(), m_dir->filePath("a"));
    QVERIFY(vfs.isConnected());
    QCOMPARE(vfs.settings(), settings);
    // Having served its queue the thread goes on waiting for requests, so it must be told to stop.
    vfs.stop();
    QVERIFY(vfs.wait(5000));
    QVERIFY(vfs.isStopped());
}

void tst_AsyncVFS::listOfMissingFolderSendsNoList()
{
    AsyncVFS vfs(VFSSettings(), 0);
    CommandLog log(&vfs);
    vfs.list(m_dir->filePath("missing"));
    vfs.list(QString());
    vfs.start();
    // Two lines for the connection and two for each failed listing; the first failure doesn't keep
    // the second request from being run.
    QVERIFY(waitForLines(log, 6));
    QCOMPARE(log.lines.mid(2, 2), QStringList({"begin list", "end list false"}));
    QCOMPARE(vfs.errorCode(), 1);
    // An empty path is a path of its own, not a missing argument.
    QCOMPARE(log.lines.mid(4), QStringList({"begin list", "end list false"}));
}

void tst_AsyncVFS::pathsHoldingTheSeparator()
{
    // The file "a" is there to catch a path cut at its "|": reading or removing "a|b" would then
    // hit "a", and the contents compared below would differ.
    const QString plain = m_dir->filePath("a");
    const QString piped = m_dir->filePath("a|b");
    QVERIFY(TestFiles::writeFile(plain, "plain"));
    QVERIFY(TestFiles::writeFile(piped, "piped"));
    AsyncVFS vfs(VFSSettings(), 0);
    CommandLog log(&vfs);
    QSignalSpy removed(&vfs, &AsyncVFS::resourceRemoved);
    QSignalSpy received(&vfs, &AsyncVFS::dataReceived);
    // The read is queued ahead of the removal and relies on requests being served in that order.
    vfs.getData(piped);
    vfs.removeResource(piped);
    vfs.start();
    QVERIFY(waitForLines(log, 6));
    QCOMPARE(log.lines.last(), QStringLiteral("end removeResource true"));
    QCOMPARE(received.at(0), QVariantList({piped, QByteArray("piped")}));
    QCOMPARE(removed.at(0).at(0).toString(), piped);
    QVERIFY(!QFileInfo::exists(piped));
    QCOMPARE(TestFiles::readFile(plain), QByteArray("plain"));
}

void tst_AsyncVFS::queuedUploadsKeepTheirBytes()
{
    AsyncVFS vfs(VFSSettings(), 0);
    CommandLog log(&vfs);
    QSignalSpy uploaded(&vfs, &AsyncVFS::fileUploaded);
    const QString first = m_dir->filePath("first.txt");
    // The folder "sub" doesn't exist yet; the upload has to create it.
    const QString second = m_dir->filePath("sub/second|0.txt");
    vfs.putData("first bytes", first, false);
    vfs.putData("second bytes", second, true);
    vfs.start();
    QVERIFY(waitForLines(log, 6));
    // Both uploads are queued before the thread starts, so the first one's bytes must outlast the
    // queuing of the second.
    QCOMPARE(log.lines.mid(2), QStringList({"begin putData", "end putData true", "begin putData",
                                            "end putData true"}));
    QCOMPARE(TestFiles::readFile(first), QByteArray("first bytes"));
    QCOMPARE(TestFiles::readFile(second), QByteArray("second bytes"));
    // Bytes from memory have no source path, so the signal carries this fixed text in its place.
    QCOMPARE(uploaded.at(1), QVariantList({QStringLiteral("Memory Data"), second}));
}

void tst_AsyncVFS::uploadWithoutForceOnExistingTarget()
{
    const QString source = m_dir->filePath("source.txt");
    const QString target = m_dir->filePath("target.txt");
    QVERIFY(TestFiles::writeFile(source, "new"));
    QVERIFY(TestFiles::writeFile(target, "old"));
    AsyncVFS vfs(VFSSettings(), 0);
    CommandLog log(&vfs);
    QSignalSpy uploaded(&vfs, &AsyncVFS::fileUploaded);
    // The same copy twice: refused without force as the target exists, then done with it. The
    // refusal doesn't stop the queue.
    vfs.putFile(source, target, false);
    vfs.putFile(source, target, true);
    vfs.start();
    QVERIFY(waitForLines(log, 6));
    QCOMPARE(log.lines.mid(2), QStringList({"begin putFile", "end putFile false", "begin putFile",
                                            "end putFile true"}));
    // The refused upload sends no fileUploaded, so the single signal belongs to the second
    // request.
    QCOMPARE(uploaded.count(), 1);
    QCOMPARE(uploaded.at(0), QVariantList({source, target}));
    QCOMPARE(TestFiles::readFile(target), QByteArray("new"));
}

void tst_AsyncVFS::abortEndsTheThread()
{
    const QString source = m_dir->filePath("source.bin");
    // 50 << 20 is 52,428,800 bytes. The abort travels through this thread's event loop and has to
    // reach the worker before the copy ends, which a small file would leave no time for.
    QVERIFY(TestFiles::writeSizedFile(source, qint64(50) << 20));
    AsyncVFS vfs(VFSSettings(), 0);
    CommandLog log(&vfs);
    QSignalSpy progress(&vfs, &AsyncVFS::progressUpload);
    vfs.putFile(source, m_dir->filePath("out/target.bin"), false);
    // Queued behind the upload to show that an abort drops what is still waiting: the log compared
    // below ends with the upload.
    vfs.list(m_dir->path());
    // The first progress of the copy, relayed in this thread, aborts it.
    connect(&vfs, &AsyncVFS::progressUpload, &vfs, [&vfs]() { vfs.abort(); });
    vfs.start();
    QVERIFY(QTest::qWaitFor([&vfs]() { return vfs.isFinished(); }, 20000));
    // The thread can be finished while its last signals are still queued here; comparing the log
    // at once could miss "end putFile false".
    QVERIFY(TestWaits::postedEventsDelivered(2));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(log.lines, QStringList({"begin connect", "end connect true", "begin putFile",
                                     "end putFile false"}));
    QVERIFY(vfs.isStopped());
    QVERIFY(vfs.isAborted());
    QCOMPARE(vfs.errorCode(), 1);
    // No part of the copy may stay behind, not even under a hidden name, hence the wide filter.
    QVERIFY(QDir(m_dir->filePath("out"))
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void tst_AsyncVFS::otherRequests()
{
    QVERIFY(TestFiles::writeFile(m_dir->filePath("a"), "a"));
    AsyncVFS vfs(VFSSettings(), 0);
    CommandLog log(&vfs);
    QSignalSpy infos(&vfs, &AsyncVFS::infosReceived);
    // resourceExists is the name of both a request and a signal; the bool in the overload picks
    // the signal.
    QSignalSpy exists(&vfs, qOverload<const QString &, bool>(&AsyncVFS::resourceExists));
    vfs.getInformations();
    vfs.resourceExists(m_dir->filePath("a"));
    vfs.resourceExists(m_dir->filePath("b"));
    vfs.listRemote(m_dir->path());
    vfs.start();
    // Eleven lines: two each for the connection, the informations and the two existence checks,
    // and three for the listing.
    QVERIFY(waitForLines(log, 11));
    QCOMPARE(log.lines.mid(2), QStringList({"begin getInformations", "end getInformations true",
                                            "begin resourceExists", "end resourceExists true",
                                            "begin resourceExists", "end resourceExists true",
                                            "begin listRemote", "list 1", "end listRemote true"}));
    QVERIFY(infos.at(0).at(0).value<VFSInformations>().valid());
    // The request succeeds for "a" and "b" alike, as the log shows; whether the file exists is
    // told by the signal's second argument.
    QCOMPARE(exists.at(0), QVariantList({m_dir->filePath("a"), true}));
    QCOMPARE(exists.at(1), QVariantList({m_dir->filePath("b"), false}));
    // Requests queued while the worker runs are taken up too.
    vfs.removeResource(m_dir->filePath("a"));
    // The eleven lines from before and the two of the removal.
    QVERIFY(waitForLines(log, 13));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("a")));
}

VELLORIA_TEST_GUILESS_MAIN(tst_AsyncVFS)
#include "tst_AsyncVFS.moc"
