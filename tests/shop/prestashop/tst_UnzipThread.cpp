/*
 * Runs UnzipThread against zip archives that a Python script writes once, before the first test,
 * into a temporary folder the tests share. Most tests call the static unzip directly and judge it
 * by its result, the files on disk and the expected warning; two start a thread with a job list
 * and read its signals. Each test unpacks into temporary folders of its own, so the archives are
 * the only common state.
 */
#include "FunctionMessage.h"
#include "PrivateTemporaryFolder.h"
#include "TestMain.h"
#include "shop/prestashop/UnzipThread.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every path below the folder with its size, links included, so that any change shows.
QStringList listing(const QString &folder)
{
    QStringList entries;
    // Links are listed but not entered, since FollowSymlinks is not set; QDir::System keeps links
    // with a missing target in the list.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries.append(QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size()));
    }
    // The iterator promises no order, so two listings of an unchanged folder could differ without
    // this.
    entries.sort();
    return entries;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives the same empty array as an empty file, so only a
    // comparison with non-empty text proves that the file exists.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A warning of the unpacking, after the function's name.
QRegularExpression unzipMessage(const QString &warning)
{
    // The signature is spelled out in the text, so a change to unzip's parameters has to be
    // repeated here.
    return functionMessage(
        QStringLiteral("static bool UnzipThread::unzip(const QString&, const QString&): ")
        + warning);
}

} // namespace

class tst_UnzipThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unpacksFilesAndTheirFolders();
    void refusesHostileArchivesWhole_data();
    void refusesHostileArchivesWhole();
    void damagedEntryLeavesNoPartialFile_data();
    void damagedEntryLeavesNoPartialFile();
    void unpacksAResourceWithoutTemporaryCopy();
    void refusesBadSourcesAndTargets();
    void runsItsJobsInTurn();
    void stopsWhenAFolderCannotBeRemoved();

private:
    QString archive(const char *name) const { return m_archives.filePath(QLatin1String(name)); }

    QTemporaryDir m_archives;
};

void tst_UnzipThread::initTestCase()
{
    QVERIFY(m_archives.isValid());
    QProcess python;
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral(VELLORIA_FIXTURES_DIR "/shop/craft_archives.py"), m_archives.path()});
    // False as well when the interpreter could not be started, so the exit code below is read only
    // after a real run. The limit is 30 seconds.
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
}

void tst_UnzipThread::unpacksFilesAndTheirFolders()
{
    QTemporaryDir target;
    // The old text has 24 bytes and the archive's "top" has 3: a file overwritten but not cut to
    // its new length would keep 21 old bytes and fail the comparison below.
    QFile existing(target.filePath(QStringLiteral("top.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("an older and longer text");
    existing.close();

    QVERIFY(UnzipThread::unzip(archive("good.zip"), target.path()));
    QCOMPARE(contents(target.filePath(QStringLiteral("a/b/c.txt"))), QByteArray(20000, 'c'));
    QCOMPARE(contents(target.filePath(QStringLiteral("top.txt"))), QByteArray("top"));

    QTemporaryDir folderOnly;
    // Entries that are only folders count as success but create nothing: the listing below would
    // show even an empty folder.
    QVERIFY(UnzipThread::unzip(archive("folders.zip"), folderOnly.path()));
    QVERIFY(UnzipThread::unzip(archive("empty.zip"), folderOnly.path()));
    QVERIFY(listing(folderOnly.path()).isEmpty());

    QTemporaryDir parent;
    // Neither "new" nor "new/deeper" exists yet, so unzip has to create both levels itself.
    const QString created = parent.filePath(QStringLiteral("new/deeper"));
    QVERIFY(UnzipThread::unzip(archive("good.zip"), created));
    QVERIFY(QFileInfo::exists(created + QStringLiteral("/a/b/c.txt")));
}

void tst_UnzipThread::refusesHostileArchivesWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::newRow("parent segment") << "parent.zip"
                                    << "../evil.txt";
    QTest::newRow("absolute name") << "absolute.zip"
                                   << "/abs.txt";
    // Without the C++ escapes the entry is a\..\..\win.txt, which climbs one level above the
    // target only if backslashes count as separators.
    QTest::newRow("backslash parents") << "backslash.zip"
                                       << "a\\..\\..\\win.txt";
    QTest::newRow("drive letter") << "drive.zip"
                                  << "C:evil.txt";
    // Two folders down and three up: the name starts harmlessly but ends one level above the
    // target.
    QTest::newRow("inner parents") << "inner.zip"
                                   << "a/b/../../../evil.txt";
    // The name has no parent segment; it leaves the target only through the link that the test
    // places there, which leads to "outside".
    QTest::newRow("through a link") << "through-link.zip"
                                    << "link/evil.txt";
}

void tst_UnzipThread::refusesHostileArchivesWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QTemporaryDir root;
    // The target lies two levels below the root, so a file that climbs one level, such as
    // ../evil.txt, would land in "web" and still show in the listing of the root.
    const QString target = root.filePath(QStringLiteral("web/target"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(QFile::link(outside, target + QStringLiteral("/link")));
    const QStringList before = listing(root.path());

    // Has to be announced before the call; Qt Test also fails the test if the announced warning
    // does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         unzipMessage(QStringLiteral("Entry outside target: ") + entry));
    QVERIFY(!UnzipThread::unzip(m_archives.filePath(name), target));
    // Compares the whole tree, so an entry unpacked before the refused one would show too.
    QCOMPARE(listing(root.path()), before);
}

void tst_UnzipThread::damagedEntryLeavesNoPartialFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("warning");
    QTest::newRow("shorter than declared") << "short.zip"
                                           << "short.txt"
                                           << "Can't read block";
    QTest::newRow("damaged data") << "corrupt.zip"
                                  << "corrupt.txt"
                                  << "IN Zip error";
}

void tst_UnzipThread::damagedEntryLeavesNoPartialFile()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QFETCH(QString, warning);
    QTemporaryDir target;
    QTest::ignoreMessage(QtWarningMsg, unzipMessage(warning));
    QVERIFY(!UnzipThread::unzip(m_archives.filePath(name), target.path()));
    // Both damages are noticed only while the entry's data is read, when its file may already hold
    // some bytes; that file has to be gone afterwards.
    QVERIFY(!QFileInfo::exists(target.filePath(entry)));
}

void tst_UnzipThread::unpacksAResourceWithoutTemporaryCopy()
{
    const PrivateTemporaryFolder temporary;
    QTemporaryDir target;
    // Read after the target folder was created, so that the target itself can't count as a change.
    const QStringList before = temporary.entries();
    // The path names a Qt resource, not a file on disk, so the archive has to be read through Qt's
    // file classes.
    QVERIFY(
        UnzipThread::unzip(QStringLiteral(":/prestashop/installer/zip-test.zip"), target.path()));
    QStringList unpacked = QDir(target.filePath(QStringLiteral("zip-test"))).entryList(QDir::Files);
    QCOMPARE(unpacked.size(), 4);
    QVERIFY(contents(target.filePath(QStringLiteral("zip-test/") + unpacked.first()))
                .contains("zip-test"));
    QCOMPARE(temporary.entries(), before);
}

void tst_UnzipThread::refusesBadSourcesAndTargets()
{
    QTemporaryDir folder;
    // One empty file serves three cases: a target that is no folder, a parent that can't hold a
    // folder, and a source that is no zip archive.
    const QString file = folder.filePath(QStringLiteral("file"));
    QFile blocker(file);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QTest::ignoreMessage(QtWarningMsg,
                         unzipMessage(QStringLiteral("Target path exists and is not a directory")));
    QVERIFY(!UnzipThread::unzip(archive("good.zip"), file));
    QTest::ignoreMessage(QtWarningMsg, unzipMessage(QStringLiteral("Source file does not exists")));
    QVERIFY(!UnzipThread::unzip(folder.filePath(QStringLiteral("none.zip")), folder.path()));
    QTest::ignoreMessage(QtWarningMsg, unzipMessage(QStringLiteral("Can't create target path")));
    QVERIFY(!UnzipThread::unzip(archive("good.zip"), file + QStringLiteral("/below")));
    QTest::ignoreMessage(QtWarningMsg, unzipMessage(QStringLiteral("Can't open zip file")));
    QVERIFY(!UnzipThread::unzip(file, folder.filePath(QStringLiteral("out"))));
}

void tst_UnzipThread::runsItsJobsInTurn()
{
    QTemporaryDir folder;
    const QString stale = folder.filePath(QStringLiteral("first/stale"));
    QVERIFY(QDir().mkpath(stale));
    // Each job names the archive, the target and a folder to remove first. The first job removes
    // its own target, and with it the stale folder; the second names a folder that doesn't exist,
    // which is no error.
    const QList<UnzipEntry> jobs{{archive("good.zip"), folder.filePath(QStringLiteral("first")),
                                  folder.filePath(QStringLiteral("first"))},
                                 {archive("folders.zip"), folder.filePath(QStringLiteral("second")),
                                  folder.filePath(QStringLiteral("absent"))}};

    UnzipThread thread;
    QSignalSpy progress(&thread, &UnzipThread::progress);
    QSignalSpy finished(&thread, qOverload<bool>(&UnzipThread::finished));
    // The jobs wait at their first step until the second start was tried: two small archives
    // are otherwise unpacked before it on a busy machine, and the thread may start again.
    QSemaphore tried;
    bool held = false;
    // The direct connection runs the lambda in the thread that emits, so the worker itself waits
    // on the semaphore. Only the first signal waits: there is a single release, and a second
    // acquire would block for good.
    connect(
        &thread, &UnzipThread::progress, &thread,
        [&tried, &held] {
            if (!std::exchange(held, true))
                tried.acquire();
        },
        Qt::DirectConnection);
    QVERIFY(thread.start(jobs));
    const bool refused = !thread.start({});
    // Released before the check, because a failing QVERIFY returns at once and would leave the
    // worker waiting.
    tried.release();
    QVERIFY(refused);
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(progress.size(), 3);
    // Two jobs give three signals: one without a name and with -1 for both numbers before the
    // first job, then one per job with its index from 0 and the total.
    QCOMPARE(progress.at(0), (QVariantList{QString(), -1, -1}));
    QCOMPARE(progress.at(1), (QVariantList{archive("good.zip"), 0, 2}));
    QCOMPARE(progress.at(2), (QVariantList{archive("folders.zip"), 1, 2}));
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("first/a/b/c.txt"))));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("second"))).isDir());
}

void tst_UnzipThread::stopsWhenAFolderCannotBeRemoved()
{
    QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked + QStringLiteral("/inner")));
    // Without write permission on "locked", its subfolder "inner" can't be removed, so the
    // deletion fails.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(locked + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        // The permission is given back before skipping, so that the temporary folder can be
        // deleted.
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("This account writes into read-only folders (root)");
    }

    const QString target = folder.filePath(QStringLiteral("target"));
    UnzipThread thread;
    QSignalSpy finished(&thread, qOverload<bool>(&UnzipThread::finished));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("A folder already exists in '.*/locked' "
                                                           "and can't be deleted$")));
    QVERIFY(thread.start({{archive("good.zip"), target, locked}}));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 5000);
    QCOMPARE(finished.first().first().toBool(), false);
    // The removal comes before the unpacking, so a failed one ends the run before the target is
    // even created.
    QVERIFY(!QFileInfo::exists(target));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

VELLORIA_TEST_GUILESS_MAIN(tst_UnzipThread)

#include "tst_UnzipThread.moc"
