/*
 * Checks the curl backend of the virtual file system against real FTP, FTPS and SFTP servers
 * started on loopback. A test starts a peer on the temporary root folder, connects a VFSCurl to
 * its port and looks at three things: the files on disk, the error state of the backend and the
 * commands the server logged. Several tests remember the length of the command list or the log
 * text first and judge only what came after, so the order of the calls in them matters. Peers can
 * also be told to stall, close early, limit their rate or refuse renames, which covers the failure
 * paths.
 */
#include "FtpPeer.h"
#include "SshPeer.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "vfs/AsyncVFS.h"
#include "vfs/VFSCurl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {

const QString userName = FtpPeer::defaultUser();
const QString password = FtpPeer::defaultPassword();

// Settings for a server on this machine, with the default account and the given path as root for
// relative paths. No server identity is set here; the TLS test adds its own to the result.
VFSSettings settingsFor(int protocol, quint16 port, const QString &path)
{
    VFSSettings settings(userName, password);
    settings.setProtocol(protocol);
    settings.setHost(QStringLiteral("127.0.0.1"), port);
    settings.setPath(path);
    return settings;
}

} // namespace

class tst_VFSCurl : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), and sets what holds for the whole process.
    void initTestCase();
    void init();
    void pathForms_data();
    void pathForms();
    void argumentsRefusedBeforeAnyTransfer();
    void notConnectedIsAnError();
    void ftpRoundTrip_data();
    void ftpRoundTrip();
    void renamesInOneFolderStayInIt();
    void uploadThenRenameInOneExchange();
    void uploadsIntoOneFolderGoStraightOn();
    void changeOfFolderTakesOneCwd_data();
    void changeOfFolderTakesOneCwd();
    void existenceCacheAnswersRepeatedProbes();
    void chmodFallsBackToSiteCommand();
    void lineBreakInPathIsRefused();
    void listedNamesKeepUtf8AndSkipUnsafeNames();
    void listingOfWindowsServer();
    void listedLinksTakeTheKindOfTheirTarget();
    void getFileReplacesLocalFileOnlyWhenComplete();
    void serverKilledDuringTransfers();
    void stalledServerFailsWithinLimit();
    void dataConnectionClosedEarly_data();
    void dataConnectionClosedEarly();
    void tlsIdentity_data();
    void tlsIdentity();
    void sftpIdentityAndRoundTrip();

private:
    void checkNoPassword(VirtualFileSystem &vfs);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_root;
    QString m_log;
};

void tst_VFSCurl::initTestCase()
{
    // The system proxy lookup reads these; the peers are on loopback.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    // The limits are static and so apply to every VFSCurl created later. The tests with a stalled
    // or killed server count on them to fail within seconds.
    VFSCurl::setTimeLimits(5, 5, 3);
}

void tst_VFSCurl::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Served as the root of the FTP account. Its www folder is the path most tests connect with,
    // so a relative "a.html" ends up in root/www/a.html on disk.
    m_root = m_dir->filePath(QStringLiteral("root"));
    m_log = m_dir->filePath(QStringLiteral("ftpd.log"));
    QVERIFY(QDir().mkpath(m_root + "/www"));
}

// Looks for the password in everything a user or a log could get to see. A failing check returns
// from this helper only: the test is marked as failed, but its remaining lines still run.
void tst_VFSCurl::checkNoPassword(VirtualFileSystem &vfs)
{
    QVERIFY(!vfs.errorMessage().contains(password));
    QVERIFY(!vfs.errorDetail().contains(password));
    QVERIFY(!vfs.serverReplies().contains(password));
    QVERIFY(!TestFiles::readFile(m_log).contains(password.toUtf8()));
}

void tst_VFSCurl::pathForms_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("command");
    // The remote path is the root folder plus the relative path behind "/./", so www and
    // docs/a.html give /./www/docs/a.html. The command path is the same without that prefix, for
    // commands sent as text.
    QTest::newRow("ftp relative") << 0 << false << "docs/a.html"
                                  << "/./www/docs/a.html"
                                  << "www/docs/a.html";
    // SFTP starts with two slashes where FTP has one; the FTP row with absolute paths switched on
    // expects the same form.
    QTest::newRow("sftp relative") << 4 << false << "docs/a.html"
                                   << "//./www/docs/a.html"
                                   << "www/docs/a.html";
    // A leading slash means that the root folder is not put in front. The doubled slash inside is
    // reduced to one, and the final slash stays, since it marks a folder.
    QTest::newRow("absolute keeps slash") << 0 << false << "/abs//x/"
                                          << "/./abs/x/"
                                          << "abs/x/";
    QTest::newRow("ftp absolute paths") << 2 << true << "docs/a.html"
                                        << "//./www/docs/a.html"
                                        << "www/docs/a.html";
    // An empty path is not replaced by the root folder: it stays empty for FTP and becomes a
    // single slash for SFTP.
    QTest::newRow("ftp empty") << 0 << false << ""
                               << ""
                               << "";
    QTest::newRow("sftp empty") << 4 << false << ""
                                << "/"
                                << "";
}

void tst_VFSCurl::pathForms()
{
    QFETCH(int, protocol);
    QFETCH(bool, absolute);
    QFETCH(QString, path);
    QFETCH(QString, remote);
    QFETCH(QString, command);
    VFSCurl vfs;
    // connect() succeeds although no server was started: it takes the settings, and the network
    // comes into play with the first operation.
    QVERIFY(vfs.connect(settingsFor(protocol, 2121, QStringLiteral("www"))));
    vfs.setAbsolutePaths(absolute);
    QCOMPARE(vfs.remotePath(path), remote);
    QCOMPARE(vfs.commandPath(path), command);
    QVERIFY(!vfs.buildUrl(path).toString().contains(password));
    // Both forms have to name the same resource: /./www/docs/a.html normalizes to
    // /www/docs/a.html, which is a slash plus the command path. An empty remote path has no such
    // counterpart.
    if (!remote.isEmpty())
        QCOMPARE(VirtualFileSystem::normalizePath(remote), "/" + command);
    // With an empty root folder the relative path follows the prefix directly, without a doubled
    // slash.
    VFSCurl emptyRoot;
    QVERIFY(emptyRoot.connect(settingsFor(0, 21, QString())));
    QCOMPARE(emptyRoot.remotePath(QStringLiteral("a/")), QStringLiteral("/./a/"));
}

void tst_VFSCurl::argumentsRefusedBeforeAnyTransfer()
{
    // Nothing listens on this port: a transfer would fail with a connection error instead.
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, LoopbackPeer::unusedPort(), QStringLiteral("www"))));
    // The local file does not matter here, as the empty target is refused first. The same holds
    // for the empty source and the empty resource below.
    QVERIFY(!vfs.putFile(m_log, QString(), true));
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(vfs.errorMessage().startsWith(QStringLiteral("Error #9: putFile: target is empty (")));
    QVERIFY(vfs.getData(QString()).isEmpty());
    QVERIFY(vfs.errorMessage().startsWith(QStringLiteral("Error #9: getData: source is empty")));
    QVERIFY(!vfs.removeResource(QString()));
    QCOMPARE(vfs.errorCode(), 1);
    QCOMPARE(vfs.errorMessage(), QStringLiteral("Resource is empty"));
    // The first call that really needs the server. Error 7 is libcurl's code for a connection that
    // could not be made.
    QVERIFY(!vfs.resourceExists(QStringLiteral("x")));
    QVERIFY(vfs.errorMessage().startsWith(QStringLiteral("Error #7: Can't resourceExists to "
                                                         "/./www/x (")));
    // Nothing answers at the port: the publisher tells the user so before anything else.
    QCOMPARE(vfs.errorCode(), int(VirtualFileSystem::ErrorUnreachable));
    checkNoPassword(vfs);
}

void tst_VFSCurl::notConnectedIsAnError()
{
    // Goes through the factory, as callers do; 3 selects the curl backend, which ftpRoundTrip
    // relies on for its cast.
    QScopedPointer<VirtualFileSystem> vfs(VirtualFileSystem::create(3, nullptr));
    // Before connect() there is no protocol to report, so the type is -1 and operations end with
    // error code 1.
    QCOMPARE(vfs->type(), -1);
    QVERIFY(!vfs->putData("x", QStringLiteral("a"), true));
    QCOMPARE(vfs->errorCode(), 1);
    QCOMPARE(vfs->errorMessage(), QStringLiteral("Not connected"));
    QVERIFY(vfs->connect(settingsFor(0, LoopbackPeer::unusedPort(), QString())));
    vfs->clearError();
    // An abort also ends the connected state. Calls after it return empty results with a message
    // but with code 0, so an abort by the user can be told from an error.
    vfs->abort();
    QVERIFY(!vfs->isConnected());
    QVERIFY(vfs->list(QStringLiteral("a")).isEmpty());
    QCOMPARE(vfs->errorCode(), 0);
    QCOMPARE(vfs->errorMessage(), QStringLiteral("Abort by user"));
}

void tst_VFSCurl::ftpRoundTrip_data()
{
    QTest::addColumn<bool>("passive");
    QTest::newRow("passive") << true;
    QTest::newRow("active") << false;
}

void tst_VFSCurl::ftpRoundTrip()
{
    QFETCH(bool, passive);
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    VFSSettings settings = settingsFor(0, peer.port(), QStringLiteral("www"));
    // In passive mode the client opens the data connection, in active mode the server does.
    // Everything below has to work the same both ways.
    settings.setPassiveMode(passive);
    QScopedPointer<VirtualFileSystem> backend(VirtualFileSystem::create(3, nullptr));
    // The cast is needed for buildUrl(), which is called on the curl class here; the object still
    // belongs to the scoped pointer.
    auto &vfs = static_cast<VFSCurl &>(*backend);
    QVERIFY(vfs.connect(settings));

    QSignalSpy progress(&vfs, &VirtualFileSystem::progressUpload);
    const QByteArray big(3 * 1024 * 1024, 'b');
    // Neither docs nor sub exists yet, so the upload has to create both folders on its way.
    QVERIFY2(vfs.putData("hello", QStringLiteral("docs/sub/a.html"), true),
             qPrintable(vfs.errorMessage()));
    QCOMPARE(TestFiles::readFile(m_root + "/www/docs/sub/a.html"), QByteArray("hello"));
    // A small upload reports its progress too when a slow machine stretches it past the
    // reporting interval: only the big file's reports are counted below.
    progress.clear();
    QVERIFY(TestFiles::writeFile(m_dir->filePath("big.bin"), big));
    QVERIFY(vfs.putFile(m_dir->filePath("big.bin"), QStringLiteral("docs/big.bin"), true));
    QVERIFY(vfs.errorMessage().isEmpty());
    QCOMPARE(TestFiles::readFile(m_root + "/www/docs/big.bin"), big);
    // There may be no report at all when the upload is faster than the reporting interval, and the
    // loop then has nothing to check. What is reported has to name the big file by its URL,
    // without the password.
    for (const QList<QVariant> &signal : progress) {
        QCOMPARE(signal.at(0).toString(), vfs.buildUrl("/./www/docs/big.bin").toString());
        QVERIFY(!signal.at(0).toString().contains(password));
    }

    QStringList names;
    const VirtualFileList files = vfs.list(QStringLiteral("docs"));
    QVERIFY(vfs.errorMessage().isEmpty());
    for (const VirtualFile &file : files)
        names.append(file.name());
    names.sort();
    // Listed names are full remote paths and folders end in a slash. The entries for the folder
    // itself and its parent do not appear.
    QCOMPARE(names, QStringList({"/./www/docs/big.bin", "/./www/docs/sub/"}));
    QCOMPARE(vfs.getData(QStringLiteral("docs/sub/a.html")), QByteArray("hello"));
    // An empty result alone does not tell a missing file from an empty one, so callers have to
    // look at the error message. 78 is libcurl's code for a remote file that was not found.
    QVERIFY(vfs.getData(QStringLiteral("docs/missing")).isEmpty());
    QVERIFY(vfs.errorMessage().startsWith(
        QStringLiteral("Error #78: Can't getData for /./www/docs/missing")));

    QVERIFY(vfs.mv(QStringLiteral("docs/sub/a.html"), QStringLiteral("docs/b.html")));
    QCOMPARE(TestFiles::readFile(m_root + "/www/docs/b.html"), QByteArray("hello"));
    // Removing a folder takes its contents along: at this point docs still holds big.bin, b.html
    // and the emptied sub.
    QVERIFY(vfs.removeResource(QStringLiteral("docs/")));
    QVERIFY(vfs.errorMessage().isEmpty());
    QVERIFY(!QFileInfo::exists(m_root + "/www/docs"));
    QVERIFY(!vfs.resourceExists(QStringLiteral("docs/")));
    checkNoPassword(vfs);
}

// A publication sends each file under a temporary name and renames it beside: those renames
// and the uploads after them go on in the folder the connection is in, by bare names.
void tst_VFSCurl::renamesInOneFolderStayInIt()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // This upload creates the site folder and leaves the connection in it, which the bare names
    // expected below depend on.
    QVERIFY(vfs.putData("first", QStringLiteral("site/.a.html.part"), true));
    // Only commands after this point are judged, so login and folder creation do not get in the
    // way.
    const qsizetype before = peer.commands().size();
    // The second argument is a bare name and not a path: the file stays in the folder it is in.
    QVERIFY2(vfs.renameFile(QStringLiteral("site/.a.html.part"), QStringLiteral("a.html")),
             qPrintable(vfs.errorMessage()));
    QVERIFY(vfs.putData("second", QStringLiteral("site/.b.html.part"), true));
    QVERIFY2(vfs.renameFile(QStringLiteral("site/.b.html.part"), QStringLiteral("b.html")),
             qPrintable(vfs.errorMessage()));
    const QStringList commands = peer.commands().mid(before);
    // Each command names its file without a folder. Together with the check for CWD this shows
    // that the connection never left the site folder.
    QCOMPARE(commands.filter(QRegularExpression(QStringLiteral("^(RNFR|RNTO|STOR) "))),
             QStringList({"RNFR .a.html.part", "RNTO a.html", "STOR .b.html.part",
                          "RNFR .b.html.part", "RNTO b.html"}));
    QVERIFY2(commands.filter(QRegularExpression(QStringLiteral("^CWD "))).isEmpty(),
             qPrintable(commands.join(QLatin1Char(','))));
    QCOMPARE(TestFiles::readFile(m_root + "/www/site/a.html"), QByteArray("first"));
    QCOMPARE(TestFiles::readFile(m_root + "/www/site/b.html"), QByteArray("second"));
    QVERIFY(!QFileInfo::exists(m_root + "/www/site/.b.html.part"));

    // Into another folder the full paths are used, from wherever the connection is.
    QVERIFY(vfs.putData("third", QStringLiteral("other/c.html"), true));
    QVERIFY(vfs.mv(QStringLiteral("other/c.html"), QStringLiteral("site/c.html")));
    QCOMPARE(TestFiles::readFile(m_root + "/www/site/c.html"), QByteArray("third"));
}

// A publication's file goes under a temporary name that then takes its own: the rename follows
// the upload on the same exchange, and a refused rename leaves the whole file under the
// temporary name.
void tst_VFSCurl::uploadThenRenameInOneExchange()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    {
        VFSCurl vfs;
        QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
        bool renamed = false;
        // The content comes either from the byte array or, when a path is given as second
        // argument, from a local file. The call below uses that second form and replaces the
        // a.html made here.
        QVERIFY2(vfs.putAndRename("first", QString(), QStringLiteral("site/.a.html.part"),
                                  QStringLiteral("a.html"), &renamed),
                 qPrintable(vfs.errorMessage()));
        QVERIFY(renamed);
        const QString local = m_dir->filePath(QStringLiteral("a.html"));
        QVERIFY(TestFiles::writeFile(local, "second"));
        const qsizetype before = peer.commands().size();
        QVERIFY2(vfs.putAndRename(QByteArray(), local, QStringLiteral("site/.a.html.part"),
                                  QStringLiteral("a.html"), &renamed),
                 qPrintable(vfs.errorMessage()));
        QVERIFY(renamed);
        QVERIFY(vfs.errorMessage().isEmpty());
        // The upload and both halves of the rename follow each other without a change of folder,
        // because the first call left the connection in site.
        QCOMPARE(peer.commands().mid(before).filter(
                     QRegularExpression(QStringLiteral("^(CWD|PASV|STOR|RNFR|RNTO) "))),
                 QStringList({"STOR .a.html.part", "RNFR .a.html.part", "RNTO a.html"}));
        QCOMPARE(TestFiles::readFile(m_root + "/www/site/a.html"), QByteArray("second"));
        QVERIFY(!QFileInfo::exists(m_root + "/www/site/.a.html.part"));
    }

    // An account that may not rename.
    peer.stop();
    // Started again on the same port with a narrower list of permissions. The first client went
    // out of scope before the server was stopped.
    QVERIFY(peer.start({QStringLiteral("--perm"), QStringLiteral("elradmwMT")}, peer.port()));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // Starts as true so that the check below proves the call has set it to false itself.
    bool renamed = true;
    // A refused rename still counts as a successful upload: the call returns true, renamed is
    // false and the message gives the reason, so the caller can deal with the file under its
    // temporary name.
    QVERIFY(vfs.putAndRename("third", QString(), QStringLiteral("site/.b.html.part"),
                             QStringLiteral("b.html"), &renamed));
    QVERIFY(!renamed);
    QVERIFY(!vfs.errorMessage().isEmpty());
    QCOMPARE(TestFiles::readFile(m_root + "/www/site/.b.html.part"), QByteArray("third"));
    QVERIFY(!QFileInfo::exists(m_root + "/www/site/b.html"));
    checkNoPassword(vfs);
}

// An upload into the folder the connection is in opens with its PASV; libcurl 7.88 would then
// wait a whole second of its poll before it connects to the data port.
void tst_VFSCurl::uploadsIntoOneFolderGoStraightOn()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // Creates the folder and moves the connection into it, so that none of the timed uploads has
    // to change folder.
    QVERIFY(vfs.putData("first", QStringLiteral("site/0.html"), true));
    constexpr int uploads = 10;
    const qsizetype before = peer.commands().size();
    QElapsedTimer timer;
    timer.start();
    for (int index = 1; index <= uploads; ++index) {
        bool renamed = false;
        QVERIFY(vfs.putAndRename("page", QString(), QStringLiteral("site/.%1.html.part").arg(index),
                                 QStringLiteral("%1.html").arg(index), &renamed));
        QVERIFY(renamed);
    }
    // Ten uploads may take 5000 ms together. With a wait of a second in each they would need at
    // least 10000 ms, so the limit separates the two cases and leaves room for a slow machine.
    QVERIFY2(timer.elapsed() < uploads * 500, qPrintable(QString::number(timer.elapsed())));
    const QStringList commands = peer.commands().mid(before);
    QCOMPARE(commands.first(), QStringLiteral("PASV"));
    // PASV, STOR, RNFR and RNTO for each file, 40 commands in all. Any extra command per upload
    // breaks this count.
    QCOMPARE(commands.size(), uploads * 4);
}

void tst_VFSCurl::changeOfFolderTakesOneCwd_data()
{
    QTest::addColumn<QString>("home");
    QTest::newRow("account at the server's root") << QString();
    QTest::newRow("account below the root") << QStringLiteral("/home/user");
}

// An account that starts at the server's root takes its paths from there: going to another
// folder is one CWD. One that starts below keeps its paths relative to where it starts.
void tst_VFSCurl::changeOfFolderTakesOneCwd()
{
    QFETCH(QString, home);
    QVERIFY(QDir().mkpath(m_root + home + "/www"));
    FtpPeer peer(m_root, m_log);
    QVERIFY(home.isEmpty() ? peer.start() : peer.start({QStringLiteral("--home"), home}));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // Creates both folders before the counting starts. The connection is in b afterwards, so each
    // of the three uploads that follow has to change folder.
    for (const char *folder : {"a", "b"})
        QVERIFY(vfs.putData("first", QStringLiteral("%1/first.html").arg(folder), true));
    const qsizetype before = peer.commands().size();
    for (const char *path : {"a/1.html", "b/2.html", "a/3.html"})
        QVERIFY2(vfs.putData(path, QLatin1String(path), true), qPrintable(vfs.errorMessage()));
    const QStringList changes = peer.commands().mid(before).filter(QStringLiteral("CWD "));
    // a, b and a again make three changes with one CWD each. For an account below the root the
    // number is left open, and only the place of the files is checked.
    if (home.isEmpty())
        QCOMPARE(changes.size(), 3);
    // Each file contains its own path, so an upload that landed in the wrong folder would show by
    // its content.
    for (const char *path : {"a/1.html", "b/2.html", "a/3.html"})
        QCOMPARE(TestFiles::readFile(m_root + home + "/www/" + path), QByteArray(path));
}

void tst_VFSCurl::existenceCacheAnswersRepeatedProbes()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    QVERIFY(TestFiles::writeFile(m_root + "/www/x/f.txt", "f"));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // The first probe asks the server and fills the cache. An unchanged server log after later
    // probes means that they were answered without any traffic.
    QVERIFY(vfs.resourceExists(QStringLiteral("x/")));
    const QString afterFirst = peer.log();
    QVERIFY(vfs.resourceExists(QStringLiteral("x/")));
    // The form without the slash has to find the entry that was stored for the folder.
    QVERIFY(vfs.resourceExists(QStringLiteral("x")));
    QCOMPARE(peer.log(), afterFirst);

    QVERIFY(!vfs.resourceExists(QStringLiteral("missing.txt")));
    QVERIFY(vfs.errorMessage().startsWith(QStringLiteral("Error #")));
    const QString afterMissing = peer.log();
    // Absence is remembered as well, so probing a missing file again costs nothing.
    QVERIFY(!vfs.resourceExists(QStringLiteral("missing.txt")));
    QCOMPARE(peer.log(), afterMissing);

    // Removing a file has to update what the cache knows about it. The old answer would still say
    // that it exists, and the next probe must be right without asking the server.
    QVERIFY(vfs.removeResource(QStringLiteral("x/f.txt")));
    const QString afterRemove = peer.log();
    QVERIFY(!vfs.resourceExists(QStringLiteral("x/f.txt")));
    QCOMPARE(peer.log(), afterRemove);
}

void tst_VFSCurl::chmodFallsBackToSiteCommand()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    QVERIFY(TestFiles::writeFile(m_root + "/www/d/f.txt", "f"));
    QVERIFY(TestFiles::writeFile(m_root + "/www/d/e/g.txt", "g"));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // Takes write and execute rights away first, so the permissions checked at the end can only
    // come from the chmod call.
    QVERIFY(QFile::setPermissions(m_root + "/www/d/f.txt", QFile::ReadOwner));
    // 493 is octal 755 (7*64 + 5*8 + 5), which the server has to receive as 0755. The mode covers
    // the folder and the files directly in it, but not the subfolder e.
    QVERIFY(vfs.chmod(QStringLiteral("d/"), 493, VFSCurl::IOModeRecursiveFiles));
    const QString log = peer.log();
    // The line end belongs to the searched text: without it "www/d" would also be found in the
    // command for www/d/f.txt.
    QVERIFY(log.contains(QStringLiteral("CHMOD 0755 www/d\n")));
    QVERIFY(log.contains(QStringLiteral("SITE CHMOD 0755 www/d\n")));
    QVERIFY(log.contains(QStringLiteral("SITE CHMOD 0755 www/d/f.txt\n")));
    QVERIFY(!log.contains(QStringLiteral("www/d/e")));
    // The mask keeps Qt's owner bits, 0x4000 for read, 0x2000 for write and 0x1000 for execute,
    // and drops those of user, group and others.
    QCOMPARE(QFileInfo(m_root + "/www/d/f.txt").permissions() & 0x7000,
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_VFSCurl::lineBreakInPathIsRefused()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    QVERIFY(TestFiles::writeFile(m_root + "/www/victim.txt", "v"));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // FTP commands end at a line break, so this one name would reach the server as two commands,
    // the second deleting victim.txt. The path has to be refused before anything is sent, which is
    // why the log may not contain a single DELE.
    QVERIFY(!vfs.removeResource(QStringLiteral("b.txt\r\nDELE victim.txt")));
    QCOMPARE(vfs.errorCode(), 1);
    QVERIFY(!vfs.mv(QStringLiteral("victim.txt"), QStringLiteral("a\nb")));
    QVERIFY(!peer.log().contains(QStringLiteral("DELE")));
    QVERIFY(QFileInfo::exists(m_root + "/www/victim.txt"));
}

void tst_VFSCurl::listedNamesKeepUtf8AndSkipUnsafeNames()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    // A name with characters of two and of three bytes in UTF-8, which has to survive the listing
    // and then work again as a path for the download.
    const QString name = QString::fromUtf8("été-日本.txt");
    QVERIFY(TestFiles::writeFile(m_root + "/www/" + name, "u"));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    const VirtualFileList files = vfs.list(QStringLiteral("/www"));
    QStringList names;
    for (const VirtualFile &file : files)
        names.append(file.name());
    QVERIFY2(names.contains("/./www/" + name), qPrintable(names.join(',')));
    // The entry for the folder itself must not come back as a child, or a recursive walk would
    // never end.
    QVERIFY(!names.contains(QStringLiteral("/./www/./")));
    QCOMPARE(vfs.getData(name), QByteArray("u"));
}

void tst_VFSCurl::listingOfWindowsServer()
{
    FtpPeer peer(m_root, m_log);
    // The www folder on disk is empty, so both entries checked below come from the listing that
    // the peer makes up in this mode.
    QVERIFY(peer.start({"--fault", "iis"}));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    const VirtualFileList files = vfs.list(QStringLiteral("/www"));
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.at(0).name(), QStringLiteral("/./www/scripts/"));
    QVERIFY(files.at(0).isDir());
    QCOMPARE(files.at(1).name(), QStringLiteral("/./www/style.css"));
    QCOMPARE(files.at(1).size(), qint64(2450));
    // The listing gives a time without a zone, and it is taken as UTC whatever the zone of this
    // machine is.
    QCOMPARE(files.at(1).lastModified().toUTC(),
             QDateTime(QDate(1998, 12, 31), QTime(12, 30), Qt::UTC));
}

void tst_VFSCurl::listedLinksTakeTheKindOfTheirTarget()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    QVERIFY(TestFiles::writeFile(m_root + "/www/real.txt", "r"));
    QVERIFY(TestFiles::writeFile(m_root + "/www/folder/inner.txt", "i"));
    // QFile::link takes the existing target first and the name of the new link second.
    QVERIFY(QFile::link(m_root + "/www/real.txt", m_root + "/www/to-file"));
    QVERIFY(QFile::link(m_root + "/www/folder", m_root + "/www/to-folder"));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    QMap<QString, VirtualFile> listed;
    for (const VirtualFile &file : vfs.list(QStringLiteral("/www")))
        listed.insert(file.name(), file);
    QVERIFY2(listed.contains("/./www/to-file"), qPrintable(listed.keys().join(',')));
    const VirtualFile toFile = listed.value("/./www/to-file");
    QVERIFY(toFile.isSymLink());
    QVERIFY(toFile.isFile());
    QVERIFY(!toFile.isDir());
    // A link to a folder is listed with the trailing slash of a folder, while isSymLink() still
    // tells it from a real one.
    QVERIFY2(listed.contains("/./www/to-folder/"), qPrintable(listed.keys().join(',')));
    const VirtualFile toFolder = listed.value("/./www/to-folder/");
    QVERIFY(toFolder.isSymLink());
    QVERIFY(toFolder.isDir());
    // Telling the kinds apart leaves no wrong answer behind for later probes.
    QVERIFY(vfs.resourceExists(QStringLiteral("to-file")));
    QVERIFY(vfs.resourceExists(QStringLiteral("to-folder/")));
}

void tst_VFSCurl::getFileReplacesLocalFileOnlyWhenComplete()
{
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start());
    QVERIFY(TestFiles::writeFile(m_root + "/www/empty.txt", QByteArray()));
    const QString local = m_dir->filePath("local.txt");
    QVERIFY(TestFiles::writeFile(local, "old"));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    // A failed download must not touch the local file: the old content is kept until the new one
    // is complete.
    QVERIFY(!vfs.getFile(QStringLiteral("missing.txt"), local));
    QCOMPARE(TestFiles::readFile(local), QByteArray("old"));
    // An empty file is a valid download. It replaces the old content and leaves no error message.
    QVERIFY(vfs.getFile(QStringLiteral("empty.txt"), local));
    QVERIFY(vfs.errorMessage().isEmpty());
    QCOMPARE(QFileInfo(local).size(), qint64(0));
}

void tst_VFSCurl::serverKilledDuringTransfers()
{
    FtpPeer peer(m_root, m_log);
    // At 4 MiB per second the 20 MiB take about five seconds, which leaves time to stop the server
    // in the middle of a transfer.
    QVERIFY(peer.start({"--rate", QString::number(4 * 1024 * 1024)}));
    const qint64 size = 20 * 1024 * 1024;
    const QString source = m_dir->filePath("source.bin");
    QVERIFY(TestFiles::writeSizedFile(source, size));
    QVERIFY(TestFiles::writeSizedFile(m_root + "/www/remote.bin", size));
    const QString local = m_dir->filePath("local.bin");
    QVERIFY(TestFiles::writeFile(local, "keep me"));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));

    bool putResult = true;
    // putFile blocks until it ends, so it runs in a thread while this one watches the file grow
    // and stops the server.
    std::thread put([&] { putResult = vfs.putFile(source, QStringLiteral("up.bin"), true); });
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_root + "/www/up.bin").size() > 1024 * 1024, 10000);
    peer.stop();
    // The result and the error message may be read only after the join, as the other thread writes
    // them until then.
    put.join();
    QVERIFY(!putResult);
    QVERIFY(vfs.errorMessage().startsWith(QStringLiteral("Error #")));

    QVERIFY(peer.restart());
    bool getResult = true;
    QElapsedTimer timer;
    std::thread get([&] { getResult = vfs.getFile(QStringLiteral("remote.bin"), local); });
    // Stopped once it has been asked for the file, which it sends for seconds at its rate.
    QTRY_VERIFY_WITH_TIMEOUT(!peer.commands(QStringLiteral("RETR")).isEmpty(), 30000);
    peer.stop();
    timer.start();
    get.join();
    // A closed connection has to be noticed at once, not by running into a time limit. The clock
    // starts when the server is gone.
    QVERIFY(timer.elapsed() < 3000);
    QVERIFY(!getResult);
    QVERIFY(vfs.errorMessage().startsWith(QStringLiteral("Error #")));
    QCOMPARE(TestFiles::readFile(local), QByteArray("keep me"));

    QVERIFY(peer.restart());
    // The same object recovers from both broken connections by itself and overwrites the partial
    // up.bin of the first attempt.
    QVERIFY2(vfs.putFile(source, QStringLiteral("up.bin"), true), qPrintable(vfs.errorMessage()));
    QVERIFY(TestFiles::readFile(m_root + "/www/up.bin") == TestFiles::readFile(source));
    checkNoPassword(vfs);
}

void tst_VFSCurl::stalledServerFailsWithinLimit()
{
    FtpPeer peer(m_root, m_log);
    // The server sends 1000 bytes and then stays silent with the connection open, so only a time
    // limit can end the download.
    QVERIFY(peer.start({"--fault", "stall", "--fault-bytes", "1000"}));
    QVERIFY(TestFiles::writeSizedFile(m_root + "/www/big.bin", 1024 * 1024));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(vfs.getData(QStringLiteral("big.bin")).isEmpty());
    QVERIFY(timer.elapsed() < 15000);
    // 28 is libcurl's code for an operation that timed out. The bytes already received are
    // dropped, so the caller never takes a part for the whole.
    QVERIFY2(vfs.errorMessage().startsWith(QStringLiteral("Error #28:")),
             qPrintable(vfs.errorMessage()));
}

void tst_VFSCurl::dataConnectionClosedEarly_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("error");
    // 18 is libcurl's code for a partial file: the connection closes after 65536 of the 8388608
    // bytes.
    QTest::newRow("download") << "close-download"
                              << "Error #18:";
}

void tst_VFSCurl::dataConnectionClosedEarly()
{
    QFETCH(QString, fault);
    QFETCH(QString, error);
    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start({"--fault", fault, "--fault-bytes", "65536"}));
    const QByteArray content(8 * 1024 * 1024, 'c');
    QVERIFY(TestFiles::writeFile(m_root + "/www/big.bin", content));
    VFSCurl vfs;
    QVERIFY(vfs.connect(settingsFor(0, peer.port(), QStringLiteral("www"))));
    QVERIFY(vfs.getData(QStringLiteral("big.bin")).isEmpty());
    QVERIFY2(vfs.errorMessage().startsWith(error), qPrintable(vfs.errorMessage()));
}

void tst_VFSCurl::tlsIdentity_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("mode");
    // Explicit mode starts as plain FTP and is then switched to TLS; implicit mode speaks TLS from
    // the first byte. The identity has to be checked in both before the login.
    QTest::newRow("explicit") << 2 << "explicit";
    QTest::newRow("implicit") << 3 << "implicit";
}

void tst_VFSCurl::tlsIdentity()
{
    QFETCH(int, protocol);
    QFETCH(QString, mode);
    const QString key = m_dir->filePath("key.pem");
    const QString cert = m_dir->filePath("cert.pem");
    const QString both = m_dir->filePath("both.pem");
    // Makes a self-signed certificate, which no authority vouches for, so only a pin can make the
    // client accept it. The server wants key and certificate in a single file.
    SshPeer::runShell(
        QStringLiteral("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
                       "-keyout '%1' -out '%2' 2>/dev/null && cat '%1' '%2' > '%3'")
            .arg(key, cert, both));
    // The pin is the base64 form of the SHA-256 of the public key in DER, 32 bytes that become 44
    // characters. With "sha256//" in front it is the form libcurl takes.
    const QString pin = SshPeer::runShell(
        QStringLiteral("openssl x509 -pubkey -noout -in '%1' | openssl pkey -pubin -outform der "
                       "| openssl dgst -sha256 -binary | base64")
            .arg(cert));
    QVERIFY(!pin.isEmpty());

    FtpPeer peer(m_root, m_log);
    QVERIFY(peer.start({"--mode", mode, "--cert", both}));
    VFSSettings settings = settingsFor(protocol, peer.port(), QStringLiteral("www"));
    {
        VFSCurl vfs;
        QVERIFY(vfs.connect(settings));
        // Without a pin the operation stops with code 4 and reports the pin of the server, which
        // the user can then accept. Neither the name nor the password has been sent by then.
        QVERIFY(!vfs.putData("x", QStringLiteral("a.txt"), true));
        QCOMPARE(vfs.errorCode(), 4);
        QCOMPARE(vfs.errorMessage(), QStringLiteral("Server identity not verified"));
        QCOMPARE(vfs.errorDetail(), "sha256//" + pin);
        QVERIFY(!peer.log().contains(QStringLiteral("PASS")));
        QVERIFY(!peer.log().contains(QStringLiteral("USER")));
    }
    {
        VFSCurl vfs;
        // A well-formed pin that belongs to another key is refused like a missing one. The check
        // for PASS works only because no login has succeeded yet: the log covers the whole run of
        // the peer.
        settings.setTlsPublicKeyPin(
            QStringLiteral("sha256//AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="));
        QVERIFY(vfs.connect(settings));
        QVERIFY(vfs.list(QString()).isEmpty());
        QCOMPARE(vfs.errorCode(), 4);
        QVERIFY(!peer.log().contains(QStringLiteral("PASS")));
    }
    VFSCurl vfs;
    // The settings object is shared by the three stages, so this replaces the wrong pin. The full
    // round trip then has to work over TLS, including the recursive removal.
    settings.setTlsPublicKeyPin("sha256//" + pin);
    QVERIFY(vfs.connect(settings));
    QVERIFY2(vfs.putData("tls", QStringLiteral("d/a.txt"), true), qPrintable(vfs.errorMessage()));
    QCOMPARE(vfs.list(QStringLiteral("d")).size(), 1);
    QCOMPARE(vfs.getData(QStringLiteral("d/a.txt")), QByteArray("tls"));
    QVERIFY(vfs.removeResource(QStringLiteral("d/")));
    QVERIFY(!QFileInfo::exists(m_root + "/www/d"));
    checkNoPassword(vfs);
}

void tst_VFSCurl::sftpIdentityAndRoundTrip()
{
    if (!SshPeer::available())
        QSKIP("openssh-server is not installed (tools/setup.sh installs it)");
    SshPeer sshd(m_dir->path());
    QVERIFY2(sshd.start(), qPrintable(sshd.output()));
    const QString base = sshd.base();
    QVERIFY(QDir().mkpath(base + "/tree"));
    // Comes after the folder has been created and before the first upload, since the login of the
    // server is the one that writes there.
    sshd.handOver(base + "/tree");
    const QString login = sshd.login();
    const QString fingerprint = sshd.fingerprint();
    const quint16 port = sshd.port();

    VFSSettings settings(login, QString());
    settings.setProtocol(VFSSettings::ProtocolSFTP);
    settings.setHost(QStringLiteral("127.0.0.1"), port);
    settings.setPath(base + "/tree");
    {
        VFSCurl vfs;
        QVERIFY(vfs.connect(settings));
        QVERIFY(!vfs.putData("x", QStringLiteral("a.txt"), true));
        QCOMPARE(vfs.errorCode(), 4);
        // The fingerprint of the key that the server showed is handed out, so that it can be
        // stored and used for the next connection.
        QCOMPARE(vfs.errorDetail(), fingerprint);
        // sshd writes "Accepted" when a login succeeds, so its absence shows that the client
        // stopped at the host key. This too has to be checked before the stage that logs in.
        QVERIFY(!sshd.readOutput().contains(QStringLiteral("Accepted")));
    }
    {
        VFSCurl vfs;
        settings.setSshHostKeySha256(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
        QVERIFY(vfs.connect(settings));
        QVERIFY(!vfs.resourceExists(QStringLiteral("a.txt")));
        QCOMPARE(vfs.errorCode(), 4);
        // The key presented in place of the pinned one, for the user to check and accept.
        QCOMPARE(vfs.errorDetail(), fingerprint);
        QVERIFY(!sshd.readOutput().contains(QStringLiteral("Accepted")));
    }
    settings.setSshHostKeySha256(fingerprint);
    VFSCurl vfs;
    QVERIFY(vfs.connect(settings));
    // Quotes in the name have to survive upload, listing and download. The folder d does not exist
    // yet and is created by the upload.
    QVERIFY2(vfs.putData("sftp", QStringLiteral("d/a \"q\".txt"), true),
             qPrintable(vfs.errorMessage() + vfs.errorDetail()));
    QCOMPARE(TestFiles::readFile(base + "/tree/d/a \"q\".txt"), QByteArray("sftp"));
    QStringList names;
    for (const VirtualFile &file : vfs.list(QStringLiteral("d")))
        names.append(file.name());
    // The root folder of these settings is an absolute path, so listed names are "//." followed by
    // the full path on disk.
    QCOMPARE(names, QStringList({"//." + base + "/tree/d/a \"q\".txt"}));
    QCOMPARE(vfs.getData(QStringLiteral("d/a \"q\".txt")), QByteArray("sftp"));

    // A link to a folder outside the tree goes; what it points to stays.
    const QString outside = base + "/outside";
    QVERIFY(TestFiles::writeFile(outside + "/keep.txt", "keep"));
    sshd.handOver(outside);
    QVERIFY(QFile::link(outside, base + "/tree/d/link"));
    // The recursive removal has to delete the link as an entry of d. Following it would empty the
    // folder outside the tree, and keep.txt would be gone.
    QVERIFY2(vfs.removeResource(QStringLiteral("d/")), qPrintable(vfs.errorMessage()));
    QVERIFY(!QFileInfo::exists(base + "/tree/d"));
    QCOMPARE(TestFiles::readFile(outside + "/keep.txt"), QByteArray("keep"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_VFSCurl)
#include "tst_VFSCurl.moc"
