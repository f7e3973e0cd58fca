/*
 * Runs an FTP backend and its command queue against servers on the loopback address, and checks
 * both the returned results and the exact commands that reached the server. The tests of plain
 * functions come first, then those of FtpCommander alone, VFSFTP, and finally AsyncVFS, which
 * drives a backend from a worker thread. A test starts its server on a fresh temporary folder, so
 * it can compare uploads and removals directly on disk. Log output is captured through a message
 * handler for the whole run, because several tests compare it or search it for the password.
 */
#include "FtpPeer.h"
#include "ScriptedFtpServer.h"
#include "SecretWatch.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "vfs/AsyncVFS.h"
#include "vfs/FtpCommander.h"
#include "vfs/VFSFTP.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Every message written while a test runs, kept beside the usual output.
QMutex messagesMutex;
// Filled by recordMessage and emptied by takeMessages, both under messagesMutex, since the
// AsyncVFS test has a worker thread that may log at the same time as the main one.
QStringList messages;
// Set once in initTestCase. qInstallMessageHandler returns the handler it replaces, or Qt's
// default one, so recordMessage can call it unchecked.
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        // The lock ends with this inner block. The earlier handler must run without it: if that
        // handler logged something itself, recordMessage would lock the same non-recursive mutex
        // again and hang.
        QMutexLocker locker(&messagesMutex);
        messages.append(text);
    }
    previousHandler(type, context, text);
}

// Hands out each message once, as the swap leaves the shared list empty. A test that calls this
// takes its messages away from the check in cleanup().
QStringList takeMessages()
{
    QMutexLocker locker(&messagesMutex);
    QStringList taken;
    taken.swap(messages);
    return taken;
}

// Settings that match the account FtpPeer offers. Callers change single fields afterwards, as
// wrongPassword does with the password.
VFSSettings ftpSettingsFor(quint16 port, bool passive = true)
{
    VFSSettings settings(FtpPeer::defaultUser(), FtpPeer::defaultPassword());
    settings.setProtocol(VFSSettings::ProtocolFTP);
    settings.setHost(QStringLiteral("127.0.0.1"), port);
    settings.setPassiveMode(passive);
    return settings;
}

// The logged commands from the first one equal to first, without the data-connection set-up.
QStringList commandsFrom(const QStringList &commands, const QString &first)
{
    QStringList result;
    // When first was never logged, indexOf gives -1 and mid then returns the whole list, so a
    // failed comparison shows everything that was sent. Dropping TYPE, PASV and PORT lets one
    // expected list serve both passive and active mode.
    for (const QString &command : commands.mid(commands.indexOf(first))) {
        if (!command.startsWith(QLatin1String("TYPE")) && !command.startsWith(QLatin1String("PASV"))
            && !command.startsWith(QLatin1String("PORT")))
            result.append(command);
    }
    return result;
}

// Reads the socket's reply lines until one of the given code ends a reply.
bool awaitReply(QTcpSocket &socket, const QByteArray &code)
{
    // One limit of 30 seconds for the whole call, not for each wait, so a server that keeps
    // sending other replies cannot stretch it.
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        while (socket.canReadLine()) {
            // The space after the code marks the last line of a reply. A longer greeting starts
            // with "220-" lines, which are read and dropped here, as are lines with other codes.
            if (socket.readLine().startsWith(code + ' '))
                return true;
        }
        // Blocks without an event loop. The floor of 1 ms covers the deadline running out between
        // the loop check and this call.
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return false;
}

// The peer's commands once it has taken every one sent to it before the call: a command sent
// now on a connection of its own is logged after them and comes back answered. That marker is
// left out; an empty list when it did not come back.
QStringList settledCommands(const FtpPeer &peer)
{
    QTcpSocket marker;
    marker.connectToHost(QHostAddress::LocalHost, peer.port());
    // The greeting has to be read first; otherwise the marker could be sent before the server is
    // ready to take commands on this connection.
    if (!awaitReply(marker, "220"))
        return {};
    marker.write("NOOP\r\n");
    if (!awaitReply(marker, "200"))
        return {};
    QStringList commands = peer.commands();
    // The marker is the last NOOP in the log. One sent earlier by the code under test stays in the
    // list and still counts in comparisons.
    commands.removeAt(commands.lastIndexOf(QStringLiteral("NOOP")));
    return commands;
}

// Sorted, because the order of a server's listing is not something the tests may depend on.
QStringList namesOf(const VirtualFileList &files)
{
    QStringList names;
    for (const VirtualFile &file : files)
        names.append(file.name());
    names.sort();
    return names;
}

} // namespace

// QTest finds the private slots by name: initTestCase runs once, init and cleanup run around each
// test function and each data row, and a slot ending in _data supplies the rows for the slot named
// like it. A new test must be declared here as a slot or it will not run.
class tst_VFSFTP : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nextDirectoryStep_data();
    void nextDirectoryStep();
    void pwdFolder_data();
    void pwdFolder();
    void itemFolderAndName_data();
    void itemFolderAndName();
    void runOnEmptyQueue();
    void itemAddedDuringRunJoinsIt();
    void refusalsWithoutTraffic();
    void roundTrip_data();
    void roundTrip();
    void missingFolders();
    void removeFolderRecursively();
    void wrongPassword();
    void uploadRetries();
    void deadServerTimesOut();
    void listRemoteMovesToLoginFolder();
    void abortDuringLargeUpload();
    void serverKilledDuringUpload();
    void asyncDrivesBackendInItsThread();

private:
    // Owns the temporary folder of the current test. init() replaces it, which deletes the folder
    // of the test before.
    QScopedPointer<QTemporaryDir> m_dir;
    // The folder served as the FTP root. The log lies beside it, not in it, so it never shows up
    // in a listing.
    QString m_root;
    QString m_log;
};

void tst_VFSFTP::initTestCase()
{
    previousHandler = qInstallMessageHandler(recordMessage);
    // The first value is the time limit of an operation in milliseconds, the one
    // deadServerTimesOut shortens and measures. The timings are static and hold for every
    // commander until they are set again.
    FtpCommander::setTimings(5000, 50);
}

void tst_VFSFTP::cleanup()
{
    // Sockets used from a thread other than their own warn; every backend here keeps to one.
    for (const QString &text : takeMessages()) {
        // A failed check in cleanup() fails the test that has just run, so a socket warning is
        // reported against the test that caused it.
        QVERIFY2(!text.contains(QStringLiteral("QSocketNotifier")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("another thread")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("different thread")), qPrintable(text));
    }
}

void tst_VFSFTP::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(QStringLiteral("root"));
    m_log = m_dir->filePath(QStringLiteral("ftpd.log"));
    QVERIFY(QDir().mkpath(m_root));
    // Drops what was logged outside a test, since uploadRetries compares the complete list of
    // messages.
    takeMessages();
}

// The current folder is written without a leading slash and with a trailing one, the target the
// other way round. A step is the argument of a single CWD: a child's name, ".." or nothing once
// there. From "web/a/" to "/web/b" the first step is ".." and leads to "web/", from where the next
// is "b".
void tst_VFSFTP::nextDirectoryStep_data()
{
    QTest::addColumn<QString>("currentDir");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("step");
    QTest::newRow("sideways goes up") << "web/a/"
                                      << "/web/b"
                                      << "..";
    QTest::newRow("down one level") << "web/"
                                    << "/web/b/c"
                                    << "b";
    QTest::newRow("start and root") << ""
                                    << "/"
                                    << "";
    QTest::newRow("already there") << "web/b/"
                                   << "/web/b"
                                   << "";
    QTest::newRow("deeper than target") << "web/b/c/"
                                        << "/web"
                                        << "..";
    // An empty target means the start folder, which is reached by going up and not by a jump to
    // "/".
    QTest::newRow("to the start folder") << "web/"
                                         << ""
                                         << "..";
    // "Web" and "web" are different folders, so the walk has to leave the one before it can enter
    // the other.
    QTest::newRow("letter case counts") << "Web/"
                                        << "/web/b"
                                        << "..";
}

void tst_VFSFTP::nextDirectoryStep()
{
    QFETCH(QString, currentDir);
    QFETCH(QString, folder);
    QFETCH(QString, step);
    QCOMPARE(FtpCommander::nextDirectoryStep(currentDir, folder), step);
}

// The folder comes out in the form nextDirectoryStep takes as its current folder: no leading
// slash, one trailing slash. The root and a reply without a quoted path both give an empty string.
void tst_VFSFTP::pwdFolder_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("folder");
    QTest::newRow("home") << "\"/home/user\" is the current directory"
                          << "home/user/";
    QTest::newRow("trailing slash kept once") << "\"/home/user/\""
                                              << "home/user/";
    QTest::newRow("server root") << "\"/\" is the current directory"
                                 << "";
    // The reply is a single backslash in quotes, and it counts as the root just like "/".
    QTest::newRow("backslash") << "\"\\\""
                               << "";
    QTest::newRow("empty quotes") << "\"\" nothing"
                                  << "";
    QTest::newRow("no quotes") << "/home/user"
                               << "";
    QTest::newRow("one quote") << "\"/home/user"
                               << "";
}

void tst_VFSFTP::pwdFolder()
{
    QFETCH(QString, reply);
    QFETCH(QString, folder);
    QCOMPARE(FtpCommander::pwdFolder(reply), folder);
}

void tst_VFSFTP::itemFolderAndName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // With this kind the trailing slash is cut from the stored path, so that "/web/old/" splits
    // into the parent "/web" and the name "old". The folder to list below keeps its slash and has
    // no name, as the walk must end inside it.
    QTest::newRow("folder to remove") << 3 << "/web/old/"
                                      << "/web/old"
                                      << "/web"
                                      << "old";
    // Directly below the root, the folder is empty and the name keeps its slash. Such an item
    // needs no change of folder and is addressed by its whole path, which is why other tests
    // expect "STOR /x.txt" and "RMD /web".
    QTest::newRow("file at the root") << 2 << "/index.html"
                                      << "/index.html"
                                      << ""
                                      << "/index.html";
    QTest::newRow("file in a folder") << 1 << "/web/site/index.html"
                                      << "/web/site/index.html"
                                      << "/web/site"
                                      << "index.html";
    QTest::newRow("folder to list") << 4 << "/web/"
                                    << "/web/"
                                    << "/web"
                                    << "";
    QTest::newRow("bare name") << 6 << "a.txt"
                               << "a.txt"
                               << ""
                               << "a.txt";
}

void tst_VFSFTP::itemFolderAndName()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, storedPath);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const FtpCommanderItem item(kind, path);
    QCOMPARE(item.path, storedPath);
    QCOMPARE(item.folder(), folder);
    QCOMPARE(item.name(), name);
    // Defaults a caller relies on when it sets only kind and path: a failing item ends the run,
    // and the item starts in state 0.
    QVERIFY(item.stopOnError);
    QCOMPARE(item.state, 0);
}

void tst_VFSFTP::runOnEmptyQueue()
{
    FtpCommander commander;
    QStringList signals_;
    connect(&commander, qOverload<const QString &, bool>(&FtpCommander::commandFinished), this,
            [&](const QString &cmd, bool success) {
                signals_.append(QStringLiteral("commandFinished %1 %2").arg(cmd).arg(success));
            });
    connect(&commander, &FtpCommander::finished, this,
            [&](bool success) { signals_.append(QStringLiteral("finished %1").arg(success)); });
    QVERIFY(!commander.start());
    QCOMPARE(signals_, QStringList({"commandFinished ???? 0", "finished 0"}));
}

// A second start while a run goes on is refused; an item queued meanwhile runs after the
// current one, in the same run, which ends once.
void tst_VFSFTP::itemAddedDuringRunJoinsIt()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    FtpCommander commander;
    commander.setServer(QStringLiteral("127.0.0.1"), peer.port(), FtpClient::Passive, QString());
    commander.setCredentials(FtpPeer::defaultUser(), FtpPeer::defaultPassword());
    QSignalSpy finished(&commander, &FtpCommander::finished);
    QSignalSpy begun(&commander, &FtpCommander::commandBegin);

    FtpCommanderItem first(FtpCommanderItem::Upload, QStringLiteral("/first.txt"));
    first.data = "one";
    commander.addCommand(first);
    QVERIFY(commander.start());
    // Refused although no event loop has run since the first call, so the commander counts as
    // running from the moment start() returns.
    QVERIFY(!commander.start());
    FtpCommanderItem second(FtpCommanderItem::Upload, QStringLiteral("/second.txt"));
    second.data = "two";
    commander.addCommand(second);

    QVERIFY(finished.wait(30000));
    // One finished for two items. Both files are checked below, because a run that ended after the
    // first item would also give this count.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
    // commandBegin comes once for the run and not once for each item.
    QCOMPARE(begun.size(), 1);
    QCOMPARE(TestFiles::readFile(QDir(m_root).filePath(QStringLiteral("first.txt"))),
             QByteArray("one"));
    QCOMPARE(TestFiles::readFile(QDir(m_root).filePath(QStringLiteral("second.txt"))),
             QByteArray("two"));
    const QStringList stored
        = commandsFrom(settledCommands(peer), QStringLiteral("STOR /first.txt"));
    QCOMPARE(stored.filter(QStringLiteral("STOR")),
             (QStringList{QStringLiteral("STOR /first.txt"), QStringLiteral("STOR /second.txt")}));
}

void tst_VFSFTP::refusalsWithoutTraffic()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    VFSFTP vfs;
    // connect() only takes over the settings and succeeds without contacting the server; the login
    // waits for the first operation. The empty log at the end of this test depends on that.
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));
    QVERIFY(vfs.isConnected());

    QVERIFY(!vfs.removeResource(QString()));
    QCOMPARE(vfs.errorCode(), 1);
    QCOMPARE(vfs.errorMessage(), QStringLiteral("Resource is empty"));
    // An empty path asks for the listing fetched last, and there is none yet. The call also clears
    // the error text left by the refused removal.
    QVERIFY(vfs.list(QString()).isEmpty());
    QVERIFY(vfs.errorMessage().isEmpty());

    // A line break ends an FTP command, so the first path would reach the server as two, the
    // second being "DELE b". The third path has a null character in its folder part and not in its
    // name, so both parts have to be checked.
    for (const QString &path : {QStringLiteral("/a\r\nDELE b"), QStringLiteral("/a\nb"),
                                QStringLiteral("/a") + QChar(0) + QStringLiteral("b/c")}) {
        QVERIFY(!vfs.putData("x", path, true));
        QCOMPARE(vfs.errorCode(), 1);
        QVERIFY(!vfs.removeResource(path));
        QCOMPARE(vfs.errorCode(), 1);
    }

    QVERIFY(!vfs.createDirectory(QStringLiteral("/new/")));
    QCOMPARE(vfs.errorCode(), 1);
    QCOMPARE(vfs.errorMessage(), QStringLiteral("VFSFTP: createDirectory not yet implemented"));
    // The same number selects this backend in VirtualFileSystem::create and in the AsyncVFS
    // constructor.
    QCOMPARE(vfs.type(), 2);
    QVERIFY(vfs.getInformations().valid());
    QVERIFY(peer.log().isEmpty());
}

void tst_VFSFTP::roundTrip_data()
{
    QTest::addColumn<bool>("passive");
    QTest::newRow("passive") << true;
    QTest::newRow("active") << false;
}

void tst_VFSFTP::roundTrip()
{
    QFETCH(bool, passive);
    // Only the first level exists, so the upload to /a/b/c must enter "a" and create the other
    // two.
    QVERIFY(QDir().mkpath(m_root + "/a"));
    const QString source = m_dir->filePath(QStringLiteral("file.txt"));
    QVERIFY(TestFiles::writeFile(source, "file content"));
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    SecretWatch watch(FtpPeer::defaultPassword());
    QScopedPointer<VirtualFileSystem> vfs(VirtualFileSystem::create(2, nullptr));
    QVERIFY(vfs->connect(ftpSettingsFor(peer.port(), passive)));
    QSignalSpy progress(vfs.data(), &VirtualFileSystem::progressUpload);

    QVERIFY2(vfs->putFile(source, QStringLiteral("/a/b/c/file.txt"), false),
             qPrintable(vfs->errorMessage()));
    QVERIFY(vfs->errorMessage().isEmpty());
    QCOMPARE(TestFiles::readFile(m_root + "/a/b/c/file.txt"), QByteArray("file content"));
    const QStringList commands = peer.commands();
    QCOMPARE(commands.mid(0, 4), QStringList({"USER webuser", "PASS ****", "PWD", "CWD /"}));
    // Each missing level costs three commands: CWD b fails, MKD b creates it and CWD b enters it,
    // then the same for c. CWD a succeeds at once and has no MKD. Once inside the folder, the file
    // is stored by its bare name.
    QCOMPARE(commandsFrom(commands, "CWD a"),
             QStringList(
                 {"CWD a", "CWD b", "MKD b", "CWD b", "CWD c", "MKD c", "CWD c", "STOR file.txt"}));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toString(), QStringLiteral("/a/b/c/file.txt"));

    QVERIFY(vfs->putData("data", QStringLiteral("/a/data.txt"), false));
    QCOMPARE(TestFiles::readFile(m_root + "/a/data.txt"), QByteArray("data"));

    const VirtualFileList files = vfs->list(QStringLiteral("/a/"));
    // Listed names are full paths, and a trailing slash marks a folder.
    QCOMPARE(namesOf(files), QStringList({"/a/b/", "/a/data.txt"}));
    for (const VirtualFile &file : files)
        QCOMPARE(file.isDir(), file.name().endsWith('/'));
    // Listing an empty path repeats the last listing from memory. The unchanged command count
    // shows that the server was not asked.
    const int logged = peer.commands().size();
    QCOMPARE(namesOf(vfs->list(QString())), namesOf(files));
    QCOMPARE(peer.commands().size(), logged);

    QVERIFY(vfs->resourceExists(QStringLiteral("/a/b/c/file.txt")));
    // A missing file in an existing folder is a plain "no" without an error text. If the folder
    // itself is missing, the call reports an error, as missingFolders checks.
    QVERIFY(!vfs->resourceExists(QStringLiteral("/a/b/c/other.txt")));
    QVERIFY(vfs->errorMessage().isEmpty());
    QCOMPARE(vfs->getData(QStringLiteral("/a/b/c/file.txt")), QByteArray("file content"));
    QVERIFY(vfs->removeResource(QStringLiteral("/a/data.txt")));
    QVERIFY(!QFile::exists(m_root + "/a/data.txt"));
    // One login served every operation.
    QCOMPARE(peer.commands().count("USER webuser"), 1);
    // Nor the messages, error texts, progress reports or files of the run hold the password.
    QStringList texts{vfs->errorMessage(), vfs->errorDetail(), vfs->serverReplies()};
    for (const QList<QVariant> &signal : std::as_const(progress))
        texts.append(signal.at(0).toString());
    const QStringList leaks = watch.leaks(texts, {m_root});
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join('\n')));
}

void tst_VFSFTP::missingFolders()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    VFSFTP vfs;
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));

    QVERIFY(!vfs.resourceExists(QStringLiteral("/none/x.txt")));
    QCOMPARE(vfs.errorCode(), 1);
    // The detail is the text from the command queue alone. The message puts a sentence naming the
    // operation and the path in front of it, with a line break between them.
    const QString queueText = vfs.errorDetail();
    QVERIFY(!queueText.isEmpty());
    QCOMPARE(vfs.errorMessage(),
             "An error occur while checking resource exists: /none/x.txt.\n" + queueText);

    // Empty data alone does not tell a failure from an empty file; the error code does.
    QVERIFY(vfs.getData(QStringLiteral("/none/x.txt")).isEmpty());
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(vfs.errorMessage().startsWith("An error occur while getting data file /none/x.txt.\n"));

    QVERIFY(!vfs.removeResource(QStringLiteral("/none/x.txt")));
    QVERIFY(vfs.errorMessage().startsWith("An error occur while removing resource /none/x.txt.\n"));

    QVERIFY(vfs.list(QStringLiteral("/none/")).isEmpty());
    QVERIFY(vfs.errorMessage().startsWith("An error occur while listing: /none/.\n"));
    // Folders are created for uploads only. Looking up, reading, removing or listing below a
    // missing folder must not leave one behind on the server.
    QVERIFY(!peer.log().contains(QStringLiteral("MKD")));
}

void tst_VFSFTP::removeFolderRecursively()
{
    QVERIFY(TestFiles::writeFile(m_root + "/web/index.html", "i"));
    QVERIFY(TestFiles::writeFile(m_root + "/web/img/a.png", "a"));
    QVERIFY(TestFiles::writeFile(m_root + "/web/img/sub/b.png", "b"));
    QVERIFY(TestFiles::writeFile(m_root + "/keep/keep.txt", "keep"));
    // A link to a folder outside the tree being removed. Following it would delete keep.txt, so
    // the link itself has to go as a single entry.
    QVERIFY(QFile::link(m_root + "/keep", m_root + "/web/link"));
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    VFSFTP vfs;
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));

    QVERIFY2(vfs.removeResource(QStringLiteral("/web/")), qPrintable(vfs.errorMessage()));
    QVERIFY(vfs.errorMessage().isEmpty());
    QVERIFY(!QFileInfo::exists(m_root + "/web"));
    // The link went, and what it pointed to stayed.
    QCOMPARE(TestFiles::readFile(m_root + "/keep/keep.txt"), QByteArray("keep"));
    QVERIFY(!peer.log().contains(QStringLiteral("DELE keep.txt")));
    const QStringList commands = peer.commands();
    // An FTP server normally refuses to remove a folder that still has entries, so the contents go
    // first, deepest level first: b.png, then sub, then img.
    QVERIFY(commands.indexOf("DELE b.png") < commands.indexOf("RMD sub"));
    QVERIFY(commands.indexOf("RMD sub") < commands.indexOf("RMD img"));
    // A folder just below the start folder is named by its whole path.
    QCOMPARE(commands.filter("RMD").last(), QStringLiteral("RMD /web"));

    // The first failure stops the walk.
    QVERIFY(TestFiles::writeFile(m_root + "/locked/a.txt", "a"));
    // Has a log of its own, so that the check for RMD below does not find the commands of the
    // first server.
    FtpPeer readOnly(m_root, m_dir->filePath(QStringLiteral("readonly.log")));
    QVERIFY(readOnly.start({"--perm", "elr"}));
    VFSFTP other;
    QVERIFY(other.connect(ftpSettingsFor(readOnly.port())));
    QVERIFY(!other.removeResource(QStringLiteral("/locked/")));
    QCOMPARE(other.errorCode(), 1);
    QVERIFY(other.errorMessage().startsWith("An error occur while removing resource /locked/.\n"));
    QVERIFY(QFile::exists(m_root + "/locked/a.txt"));
    QVERIFY(!readOnly.log().contains(QStringLiteral("RMD")));
}

void tst_VFSFTP::wrongPassword()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start({"--login-attempts", "1"}));
    VFSFTP vfs;
    VFSSettings settings = ftpSettingsFor(peer.port());
    const QString wrong = QStringLiteral("Wr0ng-Pa55word");
    settings.setPassword(wrong);
    // Succeeds even with the wrong password, because nothing is sent before the first operation.
    QVERIFY(vfs.connect(settings));
    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);

    QVERIFY(!vfs.putData("x", QStringLiteral("/x.txt"), true));
    QVERIFY(vfs.connectionFailed());
    QCOMPARE(vfs.errorMessage(),
             QStringLiteral("An error occur while putting data to x.txt.\nLogin or Password "
                            "incorrect."));
    QCOMPARE(vfs.errorDetail(), QStringLiteral("Login or Password incorrect."));
    // The exact list shows that nothing follows a refused login: no PWD, and no second attempt of
    // the kind uploadRetries sees for a refused STOR.
    QCOMPARE(settledCommands(peer), QStringList({"USER webuser", "PASS ****"}));
    const QStringList output = takeMessages();
    for (const QString &text :
         output + QStringList{vfs.errorMessage(), vfs.errorDetail(), peer.log()})
        QVERIFY(!text.contains(wrong));
    for (const QList<QVariant> &signal : progress)
        QVERIFY(!signal.at(0).toString().contains(wrong));
}

void tst_VFSFTP::uploadRetries()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start({"--perm", "elr"}));
    VFSFTP vfs;
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));
    QVERIFY(!vfs.putData("x", QStringLiteral("/x.txt"), true));
    // One first try and three repeats, which are logged with the numbers 0, 1 and 2.
    QCOMPARE(peer.commands().count("STOR /x.txt"), 4);
    QVERIFY(!QFile::exists(m_root + "/x.txt"));
    const QString serverText = vfs.errorDetail();
    QVERIFY(!serverText.isEmpty());
    QCOMPARE(vfs.errorMessage(), "An error occur while putting data to x.txt.\n" + serverText);
    QCOMPARE(takeMessages(),
             QStringList({"Retrying... 0 /x.txt", "Retrying... 1 /x.txt", "Retrying... 2 /x.txt",
                          "QFtp::Put error " + serverText}));

    // A local file that cannot be read fails at once, without sending anything.
    const int logged = peer.commands().size();
    // The backend is still logged in here, so an unchanged command count means that the file is
    // opened before any command goes out.
    QVERIFY(!vfs.putFile(m_dir->filePath(QStringLiteral("missing.txt")), "/y.txt", true));
    QCOMPARE(vfs.errorDetail(), "Can't open: " + m_dir->filePath(QStringLiteral("missing.txt")));
    QCOMPARE(peer.commands().size(), logged);
}

void tst_VFSFTP::deadServerTimesOut()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setGreeting(QByteArray());
    FtpCommander::setTimings(1500, 50);
    VFSFTP vfs;
    QVERIFY(vfs.connect(ftpSettingsFor(server.port())));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!vfs.resourceExists(QStringLiteral("/index.html")));
    const qint64 elapsed = timer.elapsed();
    // Put back before the checks, since a failing QVERIFY returns at once and would leave the
    // short limit to the tests that follow.
    FtpCommander::setTimings(5000, 50);
    // The lower bound leaves 100 ms below the limit of 1500 for timer tolerance. The upper one
    // lies below the usual 5000, so the shortened limit must have been in effect.
    QVERIFY(elapsed >= 1400);
    QVERIFY(elapsed < 4000);
    QCOMPARE(vfs.errorDetail(), QStringLiteral("Operation timeout"));
    QCOMPARE(vfs.errorMessage(), QStringLiteral("An error occur while checking resource exists: "
                                                "/index.html.\nOperation timeout"));
    QVERIFY(takeMessages().contains(QStringLiteral("FtpCommander::onTimeout()")));
    // The time ran out before the client had sent a single command.
    QVERIFY(server.commands().isEmpty());
}

void tst_VFSFTP::listRemoteMovesToLoginFolder()
{
    QVERIFY(TestFiles::writeFile(m_root + "/home/user/index.html", "i"));
    QVERIFY(QDir().mkpath(m_root + "/home/user/img"));
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start({"--home", "/home/user"}));
    VFSFTP vfs;
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));

    const VirtualFileList files = vfs.listRemote(QStringLiteral("/"));
    QVERIFY(vfs.errorMessage().isEmpty());
    QCOMPARE(namesOf(files), QStringList({"/home/user/img/", "/home/user/index.html"}));
    // Asking for "/" gave the contents of the login folder, and the settings now name that folder
    // as their path. The two logins and two LIST commands below are the price of the move: list
    // once, reconnect with the new path, list again.
    QCOMPARE(vfs.settings().path(), QStringLiteral("/home/user/"));
    QCOMPARE(peer.commands().count("USER webuser"), 2);
    QCOMPARE(peer.commands().filter("LIST").size(), 2);

    // The login folder is now the root folder of the connection: no further reconnect.
    QCOMPARE(namesOf(vfs.listRemote(QStringLiteral("/"))), namesOf(files));
    QCOMPARE(peer.commands().count("USER webuser"), 2);
}

void tst_VFSFTP::abortDuringLargeUpload()
{
    const QString source = m_dir->filePath(QStringLiteral("file.txt"));
    QVERIFY(TestFiles::writeSizedFile(source, 20 * 1024 * 1024));
    FtpPeer peer(m_root, m_log);
    // The limited rate keeps the upload of 20 MiB going long enough for the 20 ms timer to see the
    // file pass 1 MiB on the server's disk and abort in the middle.
    QVERIFY(peer.start({"--rate", QString::number(4 * 1024 * 1024)}));
    VFSFTP vfs;
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));
    QElapsedTimer sinceAbort;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        // An elapsed timer is invalid until it is started, so sinceAbort also serves as the flag
        // that lets abort() run only once. The watch timer keeps firing afterwards.
        if (QFileInfo(m_root + "/file.txt").size() > 1024 * 1024 && !sinceAbort.isValid()) {
            sinceAbort.start();
            vfs.abort();
        }
    });
    watch.start(20);

    // Blocks until the upload ends, yet the watch timer fires in this same thread. This works only
    // because putFile keeps processing events while it waits.
    QVERIFY(!vfs.putFile(source, QStringLiteral("/file.txt"), true));
    QVERIFY(sinceAbort.isValid());
    QVERIFY(sinceAbort.elapsed() < 500);
    QCOMPARE(vfs.errorDetail(), QStringLiteral("Operation aborted by user"));

    QElapsedTimer removal;
    removal.start();
    // After an abort the backend turns every operation down at once, without an error code and
    // without traffic, until reset() is called. The command list at the end confirms that no DELE
    // or RETR went out.
    QVERIFY(!vfs.removeResource(QStringLiteral("/file.txt")));
    QVERIFY(removal.elapsed() < 100);
    QVERIFY(!vfs.getData(QStringLiteral("/file.txt")).size());
    QCOMPARE(vfs.errorCode(), 0);
    // Once reset, the backend works again, the cut-off upload's session being gone.
    vfs.reset();
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));
    QVERIFY2(vfs.putData("after", QStringLiteral("/after.txt"), true),
             qPrintable(vfs.errorMessage()));
    QCOMPARE(TestFiles::readFile(m_root + "/after.txt"), QByteArray("after"));
    const QStringList commands = settledCommands(peer);
    QVERIFY(!commands.isEmpty());
    QVERIFY(commands.filter(QStringLiteral("DELE")).isEmpty());
    QVERIFY(commands.filter(QStringLiteral("RETR")).isEmpty());
}

void tst_VFSFTP::serverKilledDuringUpload()
{
    const QString source = m_dir->filePath(QStringLiteral("file.txt"));
    QVERIFY(TestFiles::writeSizedFile(source, 20 * 1024 * 1024));
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start({"--rate", QString::number(4 * 1024 * 1024)}));
    VFSFTP vfs;
    QVERIFY(vfs.connect(ftpSettingsFor(peer.port())));
    QTimer watch;
    bool killed = false;
    connect(&watch, &QTimer::timeout, this, [&] {
        // The size is read from the server's folder on disk, so the server is stopped only after
        // it has really stored more than 1 MiB.
        if (!killed && QFileInfo(m_root + "/up/file.txt").size() > 1024 * 1024) {
            killed = true;
            peer.stop();
        }
    });
    watch.start(20);

    QVERIFY(!vfs.putFile(source, QStringLiteral("/up/file.txt"), true));
    watch.stop();
    QVERIFY(killed);
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(!vfs.errorDetail().isEmpty());
    QCOMPARE(vfs.errorMessage(),
             "An error occur while putting file file.txt.\n" + vfs.errorDetail());

    QVERIFY(peer.restart());
    // Neither reset() nor connect() is called: after a lost connection, unlike after an abort, the
    // next operation logs in again by itself. It uses the old settings, so the restarted peer has
    // to answer on the same port.
    QVERIFY2(vfs.putFile(source, QStringLiteral("/up/file.txt"), true),
             qPrintable(vfs.errorMessage()));
    QVERIFY(TestFiles::readFile(m_root + "/up/file.txt") == TestFiles::readFile(source));
    // One login before the stop and one after the restart; the log therefore has to survive the
    // restart.
    QCOMPARE(peer.commands().count("USER webuser"), 2);
}

void tst_VFSFTP::asyncDrivesBackendInItsThread()
{
    QVERIFY(QDir().mkpath(m_root + "/a"));
    const QString source = m_dir->filePath(QStringLiteral("file.txt"));
    QVERIFY(TestFiles::writeFile(source, "content"));
    const QString large = m_dir->filePath(QStringLiteral("large.bin"));
    QVERIFY(TestFiles::writeSizedFile(large, 20 * 1024 * 1024));
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start({"--rate", QString::number(4 * 1024 * 1024)}));
    {
        AsyncVFS async(ftpSettingsFor(peer.port()), 2);
        QSignalSpy uploaded(&async, &AsyncVFS::fileUploaded);
        QSignalSpy listed(&async, &AsyncVFS::listReceived);
        // Tasks queued before start() run in the order they were added. The listing thus sees the
        // uploaded file, and once it has arrived the upload needs no wait of its own.
        async.putFile(source, QStringLiteral("/a/b/c/file.txt"), false);
        async.list(QStringLiteral("/a/b/c/"));
        async.start();
        QTRY_COMPARE_WITH_TIMEOUT(listed.size(), 1, 20000);
        QCOMPARE(uploaded.size(), 1);
        const VirtualFileList files = listed.first().first().value<VirtualFileList>();
        QCOMPARE(namesOf(files), QStringList{"/a/b/c/file.txt"});

        // An abort from this thread ends the worker's long upload.
        async.putFile(large, QStringLiteral("/a/large.bin"), false);
        // Waits behind the long upload, so the abort has to discard it as well. The file still
        // being there afterwards, with no DELE logged, proves that it never ran.
        async.removeResource(QStringLiteral("/a/b/c/file.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_root + "/a/large.bin").size() > 1024 * 1024, 20000);
        QElapsedTimer timer;
        timer.start();
        async.abort();
        // True only if the worker thread has ended within the given time; the elapsed time is then
        // held to a tighter bound.
        QVERIFY(async.wait(2000));
        QVERIFY(timer.elapsed() < 1000);
    }
    // Read after the block, when the AsyncVFS object is gone and can send nothing more, so the
    // list is final.
    const QStringList commands = settledCommands(peer);
    QVERIFY(!commands.isEmpty());
    QVERIFY(QFile::exists(m_root + "/a/b/c/file.txt"));
    QVERIFY(commands.filter(QStringLiteral("DELE")).isEmpty());
}

VELLORIA_TEST_GUILESS_MAIN(tst_VFSFTP)
#include "tst_VFSFTP.moc"
