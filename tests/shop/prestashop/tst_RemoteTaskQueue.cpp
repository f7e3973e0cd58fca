/*
 * Checks how a queue of remote tasks builds a destination path, what it returns for an index it
 * does not hold, and how a permissions mode turns into folder and file modes. Two of the tests are
 * table-driven: Qt Test runs the function ending in _data first and then calls its partner once
 * per row, which fetches the values by column name. Each call builds its own queue, so nothing
 * carries over from one row to the next.
 */
#include "TestMain.h"
#include "shop/prestashop/RemoteTaskQueue.h"

#include <QTest>

class tst_RemoteTaskQueue : public QObject
{
    Q_OBJECT

private slots:
    void remotePathFollowsTargetSourceAndBase_data();
    void remotePathFollowsTargetSourceAndBase();
    void atOutsideTheListIsAnEmptyTask();
    void permissionsModeSetsBothModes_data();
    void permissionsModeSetsBothModes();
};

// Rows give either a source or a target, never both. With a target, the path comes from the
// target; without one, it comes from the source's position below the local base folder.
void tst_RemoteTaskQueue::remotePathFollowsTargetSourceAndBase_data()
{
    QTest::addColumn<QString>("remoteFolder");
    QTest::addColumn<QString>("subFolder");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    const QString installer = QStringLiteral(":/prestashop/installer");
    // The base ":/prestashop/installer" is cut from the source, which leaves "index.php" to be
    // placed below "autotests". The empty remote folder must not add a leading slash.
    QTest::newRow("mirrored below a sub-folder") << ""
                                                 << "autotests" << installer + "/index.php"
                                                 << ""
                                                 << "autotests/index.php";
    QTest::newRow("mirrored below the remote folder") << "www"
                                                      << "" << installer + "/data/x.xml"
                                                      << ""
                                                      << "www/data/x.xml";
    QTest::newRow("mirrored without remote folder") << ""
                                                    << "" << installer + "/data/x.xml"
                                                    << ""
                                                    << "data/x.xml";
    // A target that starts with a slash is taken as it stands: "/www" is not put in front of it.
    QTest::newRow("absolute target stands alone") << "/www"
                                                  << ""
                                                  << ""
                                                  << "/srv/x"
                                                  << "/srv/x";
    // The trailing slash marks a folder and has to survive the cleaning, although QDir::cleanPath,
    // for one, would drop it.
    QTest::newRow("folder target keeps its slash") << "/www"
                                                   << ""
                                                   << ""
                                                   << "img/"
                                                   << "/www/img/";
    // "//" and "." collapse and "b/.." cancels out, so the target becomes "a/c.php". Joined to
    // "/www/" and "sub" it gives single slashes only, even though the remote folder already ends
    // in one.
    QTest::newRow("relative target cleaned") << "/www/"
                                             << "sub"
                                             << ""
                                             << "a//./b/../c.php"
                                             << "/www/sub/a/c.php";
    // A source that is not below the base adds nothing, not even its file name "a.php"; the remote
    // folder alone remains.
    QTest::newRow("source outside the base") << "/www"
                                             << ""
                                             << "/elsewhere/a.php"
                                             << ""
                                             << "/www";
    QTest::newRow("folder source outside the base") << "/www"
                                                    << ""
                                                    << "/"
                                                    << ""
                                                    << "/www/";
}

void tst_RemoteTaskQueue::remotePathFollowsTargetSourceAndBase()
{
    QFETCH(QString, remoteFolder);
    QFETCH(QString, subFolder);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    RemoteTaskQueue queue;
    VFSSettings settings;
    settings.setPath(remoteFolder);
    queue.setVfsSettings(settings);
    // Must stay the same prefix as the installer constant of the data rows, or the mirrored rows
    // would count as sources outside the base.
    queue.setLocalBaseFolder(QStringLiteral(":/prestashop/installer"));
    RemoteTask task(RemoteTask::PutFile | RemoteTask::CreateParentFolder);
    task.setSource(source);
    task.setTarget(target);
    QCOMPARE(queue.remotePath(task, subFolder), expected);
}

void tst_RemoteTaskQueue::atOutsideTheListIsAnEmptyTask()
{
    RemoteTaskQueue queue;
    RemoteTask task(RemoteTask::PutData);
    task.setTarget(QStringLiteral("a.php"));
    task.setData("x");
    queue.setTasks({task});
    QCOMPARE(queue.at(0).target(), QStringLiteral("a.php"));
    // With one task in the list, 0 is the only valid index; -1 and 1 are its nearest neighbours on
    // both sides. Both must yield a task of type 0 with no target and no data.
    for (int index : {-1, 1}) {
        const RemoteTask outside = queue.at(index);
        QCOMPARE(outside.type(), 0);
        QVERIFY(outside.target().isEmpty() && outside.data().isEmpty());
    }

    // A copy owns its tasks.
    RemoteTaskQueue copy = queue;
    // Emptying the copy has to leave the original's single task in place; with a shared list the
    // size below would be 0.
    copy.setTasks({});
    QCOMPARE(queue.tasks().size(), 1);
}

void tst_RemoteTaskQueue::permissionsModeSetsBothModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("folders");
    QTest::addColumn<int>("files");
    // Mode 0 does not leave the earlier values alone: it replaces both with -1.
    QTest::newRow("none") << 0 << -1 << -1;
    // The expected modes are written in decimal. In octal, 1517 and 420 are 02755 and 0644, the
    // next row is 02775 and 0664, and the last known mode is 02777 and 0666.
    QTest::newRow("user write") << 1 << 1517 << 420;
    QTest::newRow("group write") << 2 << 1533 << 436;
    QTest::newRow("all write") << 4 << 1535 << 438;
    // An unknown mode keeps what was there.
    QTest::newRow("unknown") << 3 << 01234 << 0123;
}

void tst_RemoteTaskQueue::permissionsModeSetsBothModes()
{
    QFETCH(int, mode);
    QFETCH(int, folders);
    QFETCH(int, files);
    RemoteTaskQueue queue;
    // These starting values differ from the results of the known modes, so a mode that sets
    // nothing cannot pass by accident. The row for the unknown mode expects exactly them.
    queue.setDirectoryPermissions(01234);
    queue.setFilePermissions(0123);
    // The mode passed in comes back even when it is unknown, so the return value does not tell
    // whether the permissions changed.
    QCOMPARE(queue.setPermissionsMode(mode), mode);
    QCOMPARE(queue.directoryPermissions(), folders);
    QCOMPARE(queue.filePermissions(), files);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here; otherwise the meta-object is undefined at link time.
VELLORIA_TEST_GUILESS_MAIN(tst_RemoteTaskQueue)
#include "tst_RemoteTaskQueue.moc"
