/*
 * Runs real preview servers on loopback ports over a temporary tree of sites and checks the
 * addresses they announce, the answers they give and the ports they take. The tree is built once,
 * with a secret file beside the preview folder and with links and hidden names inside it, and one
 * shared server over it answers the tests that only send requests. The other tests create a server
 * of their own and watch its start and failure signals through spies, which must exist before the
 * previewUrl call they observe. Those signals arrive during that call, so the counts are checked
 * straight after it.
 */
#include "LoopbackPeer.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "publishing/preview/MiniHttpServer.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Both texts are written into files that must not be served, and refusedRequests searches the
// answers for them. A page that is meant to be readable must therefore contain neither.
const QByteArray Sentinel = "SENTINEL-OUTSIDE-THE-PREVIEW";
const QByteArray HiddenText = "HIDDEN-PASSWORDS";

struct HttpAnswer
{
    // Stays 0 when no HTTP answer came, for instance when curl could not connect, so a broken
    // request cannot pass for a refusal with 403 or 404.
    int status = 0;
    QByteArray headers;
    QByteArray body;
};

// One request with curl, which sends the path exactly as written ("..", "%2e%2e" included).
HttpAnswer curl(int port, const QByteArray &path, const QStringList &extra = {})
{
    QTemporaryDir dir;
    const QString headersFile = dir.filePath(QStringLiteral("headers"));
    QProcess process;
    // The headers go to a file of their own, and -w adds a line break and the status code after
    // the body, so one read of the standard output gives both body and status.
    QStringList arguments{QStringLiteral("-s"),         QStringLiteral("--path-as-is"),
                          QStringLiteral("--max-time"), QStringLiteral("10"),
                          QStringLiteral("-D"),         headersFile,
                          QStringLiteral("-w"),         QStringLiteral("\n%{http_code}")};
    arguments += extra;
    // The path is added after arg() has run, because escapes such as %2f in it would look like
    // place markers. The + binds tighter than <<, so address and path form one argument.
    arguments << QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(path);
    process.start(QStringLiteral("curl"), arguments);
    // Longer than curl's own limit of 10 seconds, so curl gives up first and its output is
    // complete when it is read.
    process.waitForFinished(15000);
    HttpAnswer answer;
    QByteArray output = process.readAllStandardOutput();
    // The last line break is the one that -w added, so line breaks within the body do no harm:
    // "sub page\n200" gives the body "sub page" and the status 200.
    const int cut = output.lastIndexOf('\n');
    answer.status = output.mid(cut + 1).toInt();
    answer.body = output.left(cut);
    // Header names may come in either case, so the tests search a lower-case copy.
    answer.headers = TestFiles::readFile(headersFile).toLower();
    return answer;
}

// Ten consecutive ports on which nothing listens, away from the ports a user preview takes.
int freePortRange()
{
    // The process id chooses where the search starts, which spreads test programs that run at the
    // same time: id 12345 leaves 345, so the first base is 23450. The first base lies between
    // 20000 and 39990, and the search climbs in steps of ten from there.
    for (int base = 20000 + int(QCoreApplication::applicationPid() % 2000) * 10; base < 60000;
         base += 10) {
        bool allFree = true;
        for (int port = base; port < base + MiniHttpServer::PortAttempts && allFree; ++port) {
            // The probe goes out of scope at the end of each pass and frees its port again. The
            // ports returned were free when probed, but they are not reserved.
            QTcpServer probe;
            allFree = probe.listen(QHostAddress::LocalHost, quint16(port));
        }
        if (allFree)
            return base;
    }
    // Zero means that no range was free; init turns it into a failure.
    return 0;
}

// Sockets holding ports so that the server must look further.
std::vector<std::unique_ptr<QTcpServer>> occupy(int first, int count)
{
    // A QTcpServer can be neither copied nor moved, hence the pointers. The ports stay taken for
    // as long as the caller keeps the returned vector.
    std::vector<std::unique_ptr<QTcpServer>> held;
    for (int port = first; port < first + count; ++port) {
        held.push_back(std::make_unique<QTcpServer>());
        held.back()->listen(QHostAddress::LocalHost, quint16(port));
    }
    return held;
}

} // namespace

class tst_MiniHttpServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addresses_data();
    void addresses();
    void samePreviewFolderKeepsServer();
    void host();
    void refusedRequests_data();
    void refusedRequests();
    void servedFiles();
    void announcedAddressOpens();
    void listensOnLoopbackOnly();
    void takenPorts();
    void missingPreviewFolder();
    void userPortRange();

private:
    QString site(const QString &relative) const { return m_dir.filePath(relative); }
    QString preview(const QString &relative) const
    {
        return site(QStringLiteral("site_1/$preview/") + relative);
    }

    // Declared before the shared server, so it is destroyed after it: the folder still exists
    // while that server shuts down.
    QTemporaryDir m_dir;
    // First of ten free ports for the current test, chosen again by init before each test and each
    // data row.
    int m_base = 0;
    // One server for the tests that only send requests: each stop of a server takes a while.
    std::unique_ptr<MiniHttpServer> m_shared;
    // Read back from the running server, which may have had to move on from its base port.
    int m_sharedPort = 0;
};

// Builds the tree that the tests share, so a test that changed it would affect those after it. The
// secret lies in site_1, one level above the preview folder, where both "..", and links inside the
// preview can point. The .keep files are there to make folders exist without an index page.
void tst_MiniHttpServer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(TestFiles::writeFile(site(QStringLiteral("site_1/secret.txt")), Sentinel));
    QVERIFY(TestFiles::writeFile(site(QStringLiteral("other/$preview/index.html")), "other site"));
    QVERIFY(TestFiles::writeFile(site(QStringLiteral("plain/file.html")), "plain"));
    QVERIFY(TestFiles::writeFile(preview(QStringLiteral("index.html")),
                                 "<html><body><h1>Home</h1></body></html>"));
    QVERIFY(TestFiles::writeFile(preview(QStringLiteral("sub/page.html")), "sub page"));
    QVERIFY(TestFiles::writeFile(preview(QStringLiteral("sub/index.html")), "sub index"));
    QVERIFY(TestFiles::writeFile(preview(QStringLiteral("a b#.html")), "odd name"));
    QVERIFY(TestFiles::writeFile(preview(QStringLiteral("empty/.keep")), ""));
    // Seen from the preview folder, "../secret.txt" is the file holding Sentinel, so a server that
    // carried out the include would show that text in the page.
    QVERIFY(TestFiles::writeFile(preview(QStringLiteral("x.shtml")),
                                 "before <!--#include file=\"../secret.txt\" --> after"));
    // The file itself contains "CGI-$((6*7))". Only a shell that runs it prints "CGI-42", which
    // lets servedFiles tell a script that was run from one that was sent as text.
    QVERIFY(TestFiles::writeFile(
        preview(QStringLiteral("t.cgi")),
        "#!/bin/sh\necho 'Content-Type: text/plain'\necho\necho CGI-$((6*7))\n"));
    // Without the execute bit the script could not be started as a program, and the absence of
    // "CGI-42" would prove little.
    QVERIFY(QFile::setPermissions(preview(QStringLiteral("t.cgi")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // In the last entry the hidden name is the folder's, not the file's: a check of the last part
    // of the path alone would serve data.txt.
    for (const char *hidden :
         {".htaccess", "_.htpasswd", "_.htaccess", "private/.htpasswd", "_.htconfig/data.txt"})
        QVERIFY(TestFiles::writeFile(preview(QString::fromLatin1(hidden)), HiddenText));
    QVERIFY(QFile::link(site(QStringLiteral("site_1/secret.txt")),
                        preview(QStringLiteral("link.html"))));
    QVERIFY(QFile::link(site(QStringLiteral("site_1")), preview(QStringLiteral("outdir"))));
    // The target lies inside the preview folder, so keeping links within that folder does not
    // refuse this one. The name of the target has to be judged, not just the name asked for.
    QVERIFY(
        QFile::link(preview(QStringLiteral("_.htpasswd")), preview(QStringLiteral("alias.html"))));
    QVERIFY(TestFiles::writeFile(site(QStringLiteral("site_1/resources/tolvex_files/C# notes.pdf")),
                                 "library file"));
    QVERIFY(TestFiles::writeFile(site(QStringLiteral("site_1/resources/tolvex_files/.htaccess")),
                                 HiddenText));
    QVERIFY(
        TestFiles::writeFile(site(QStringLiteral("site_1/resources/tolvex_files/sub/.keep")), ""));
    QVERIFY(QFile::link(site(QStringLiteral("site_1/secret.txt")),
                        site(QStringLiteral("site_1/resources/tolvex_files/secret.txt"))));
    // The folder is a real one inside the preview, but its index is a link to the secret. A
    // request for "/escape/" names no link at all, so the index file that is picked needs the same
    // check.
    QVERIFY(TestFiles::writeFile(preview(QStringLiteral("escape/.keep")), ""));
    QVERIFY(QFile::link(site(QStringLiteral("site_1/secret.txt")),
                        preview(QStringLiteral("escape/index.html"))));

    m_shared = std::make_unique<MiniHttpServer>();
    m_shared->setBasePort(freePortRange());
    m_shared->previewUrl(preview(QStringLiteral("index.html")));
    QVERIFY(m_shared->isRunning());
    m_sharedPort = m_shared->port();
}

// The shared server keeps its port during the whole run, so the search steps over its range: with
// that server on 23450, m_base becomes 23460.
void tst_MiniHttpServer::init()
{
    // Each test starts from free ports: a server of a previous test is gone with its object.
    m_base = freePortRange();
    QVERIFY(m_base != 0);
}

// For a path inside a $preview folder the root is that folder, however deep the page lies; outside
// one, the root is the file's own folder or the folder given. A folder's address ends in a slash,
// so "site_1/$preview/sub" becomes "sub/", while the root itself adds nothing after the port.
void tst_MiniHttpServer::addresses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("urlPath");

    const QString previewRoot = QStringLiteral("site_1/$preview");
    QTest::newRow("page") << "site_1/$preview/index.html" << previewRoot << "index.html";
    QTest::newRow("page in a sub-folder")
        << "site_1/$preview/sub/page.html" << previewRoot << "sub/page.html";
    QTest::newRow("name to encode")
        << "site_1/$preview/a b#.html" << previewRoot << "a%20b%23.html";
    QTest::newRow("sub-folder") << "site_1/$preview/sub" << previewRoot << "sub/";
    QTest::newRow("preview folder") << "site_1/$preview" << previewRoot << "";
    QTest::newRow("outside a preview folder") << "plain/file.html"
                                              << "plain"
                                              << "file.html";
    QTest::newRow("folder outside a preview folder") << "plain"
                                                     << "plain"
                                                     << "";
}

void tst_MiniHttpServer::addresses()
{
    QFETCH(QString, path);
    QFETCH(QString, root);
    QFETCH(QString, urlPath);

    MiniHttpServer server;
    server.setBasePort(m_base);
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    QSignalSpy failed(&server, &MiniHttpServer::serverStartFailed);
    server.previewUrl(site(path));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(started.count(), 1);
    const QString address = started.at(0).at(0).toString();
    // The expected path is joined after arg(), which keeps "a%20b%23.html" out of reach of the
    // place marker replacement.
    QCOMPARE(address, QStringLiteral("http://127.0.0.1:%1/").arg(m_base) + urlPath);
    QCOMPARE(server.documentRoot(), site(root));
    QCOMPARE(server.port(), m_base);

    // The announced address is the file itself.
    const QFileInfo target(site(path));
    QNetworkAccessManager manager;
    // The manager is also the parent of its replies. Declared after it, this pointer deletes the
    // reply first; in the reverse order the reply would be deleted twice.
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(address))));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    // For a folder it is enough that the request finishes, since "plain" for one has no index page
    // whose content could be compared.
    if (target.isFile()) {
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), TestFiles::readFile(target.filePath()));
    }
    server.stop();
    QVERIFY(!server.isRunning());
    QVERIFY(server.documentRoot().isEmpty());
}

void tst_MiniHttpServer::samePreviewFolderKeepsServer()
{
    MiniHttpServer server;
    server.setBasePort(m_base);
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    server.previewUrl(preview(QStringLiteral("index.html")));
    QCOMPARE(started.count(), 1);

    // Another page of the same site: announced on the running server, no restart.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("startServer")));
    server.previewUrl(preview(QStringLiteral("sub/page.html")));
    // The signal announces an address, not just a start: it comes again for the second page
    // although the server was already running.
    QCOMPARE(started.count(), 2);
    QCOMPARE(started.at(1).at(0).toString(),
             QStringLiteral("http://127.0.0.1:%1/sub/page.html").arg(m_base));
    QCOMPARE(curl(m_base, "/sub/page.html").body, QByteArray("sub page"));
}

void tst_MiniHttpServer::host()
{
    MiniHttpServer server;
    server.setBasePort(m_base);
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    // The host name shows up in the announced address, and an empty one brings back 127.0.0.1. The
    // port is the same in both addresses.
    server.setHost(QStringLiteral("localhost"));
    server.previewUrl(preview(QStringLiteral("index.html")));
    server.setHost(QString());
    server.previewUrl(preview(QStringLiteral("index.html")));
    QCOMPARE(started.count(), 2);
    QCOMPARE(started.at(0).at(0).toString(),
             QStringLiteral("http://localhost:%1/index.html").arg(m_base));
    QCOMPARE(started.at(1).at(0).toString(),
             QStringLiteral("http://127.0.0.1:%1/index.html").arg(m_base));
}

// Each row is sent to the shared server as written. The rows cover ways up out of the preview
// folder, links that lead out of it, names to keep hidden, folders without a usable index, and the
// same cases below the file library's address.
void tst_MiniHttpServer::refusedRequests_data()
{
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("parent") << QByteArray("/../secret.txt");
    QTest::newRow("encoded parent") << QByteArray("/%2e%2e/secret.txt");
    QTest::newRow("encoded separator") << QByteArray("/..%2fsecret.txt");
    QTest::newRow("all encoded") << QByteArray("/%2E%2E%2Fsecret.txt");
    // Decoded, this is "/sub/../../secret.txt": the first step leaves sub, the second leaves the
    // preview folder and reaches site_1/secret.txt.
    QTest::newRow("deeper parent") << QByteArray("/sub/..%2f..%2fsecret.txt");
    QTest::newRow("link to a file outside") << QByteArray("/link.html");
    QTest::newRow("link to a folder outside") << QByteArray("/outdir/secret.txt");
    QTest::newRow("listing through a link") << QByteArray("/outdir/");
    QTest::newRow("index linked outside") << QByteArray("/escape/");
    QTest::newRow("folder without index") << QByteArray("/empty/");
    QTest::newRow("htaccess") << QByteArray("/.htaccess");
    QTest::newRow("kept password file") << QByteArray("/_.htpasswd");
    QTest::newRow("kept password file, other case") << QByteArray("/_.HTpasswd");
    QTest::newRow("kept configuration") << QByteArray("/_.htaccess");
    QTest::newRow("hidden in a sub-folder") << QByteArray("/private/.htpasswd");
    QTest::newRow("hidden folder") << QByteArray("/_.htconfig/data.txt");
    // Decodes to "/_.htpasswd", so the name has to be compared after decoding.
    QTest::newRow("encoded hidden name") << QByteArray("/%5f%2ehtpasswd");
    QTest::newRow("link to a hidden file") << QByteArray("/alias.html");
    QTest::newRow("missing file") << QByteArray("/nothing.html");
    QTest::newRow("library: link outside") << QByteArray("/resources/tolvex_files/secret.txt");
    QTest::newRow("library: hidden") << QByteArray("/resources/tolvex_files/.htaccess");
    QTest::newRow("library: folder") << QByteArray("/resources/tolvex_files/sub/");
    QTest::newRow("library: itself") << QByteArray("/resources/tolvex_files/");
    // Two steps up from site_1/resources/tolvex_files is site_1, where the secret lies.
    QTest::newRow("library: parent") << QByteArray("/resources/tolvex_files/../../secret.txt");
    QTest::newRow("library: encoded parent")
        << QByteArray("/resources/tolvex_files/%2e%2e/%2e%2e/secret.txt");
    QTest::newRow("library: missing") << QByteArray("/resources/tolvex_files/nothing.pdf");
}

void tst_MiniHttpServer::refusedRequests()
{
    QFETCH(QByteArray, path);

    const HttpAnswer answer = curl(m_sharedPort, path);
    // Either status counts as a refusal, and the body is printed if another one comes.
    QVERIFY2(answer.status == 403 || answer.status == 404, answer.body.constData());
    QVERIFY(!answer.body.contains(Sentinel));
    QVERIFY(!answer.body.contains(HiddenText));
    // This is the usual heading of a generated folder listing, which would reveal file names even
    // without their contents.
    QVERIFY(!answer.body.contains("Index of"));
}

void tst_MiniHttpServer::servedFiles()
{
    const int port = m_sharedPort;

    // Never cached, so that the next preview shows the new page; never readable from other
    // sites' scripts.
    const HttpAnswer index = curl(
        port, "/index.html", {QStringLiteral("-H"), QStringLiteral("Origin: http://example.com")});
    QCOMPARE(index.status, 200);
    QCOMPARE(index.body, TestFiles::readFile(preview(QStringLiteral("index.html"))));
    QVERIFY2(index.headers.contains("max-age=0"), index.headers.constData());
    // The request carries an Origin header because a server may send this permission only in reply
    // to one.
    QVERIFY(!index.headers.contains("access-control-allow-origin"));

    const HttpAnswer folder = curl(port, "/sub/");
    QCOMPARE(folder.status, 200);
    QCOMPARE(folder.body, QByteArray("sub index"));

    // Server-side includes and scripts are plain files here.
    const HttpAnswer include = curl(port, "/x.shtml");
    // Whether the page is sent or refused is left open. What counts is that the included file's
    // text does not appear.
    QVERIFY(include.status == 200 || include.status == 403 || include.status == 404);
    QVERIFY(!include.body.contains(Sentinel));
    const HttpAnswer script = curl(port, "/t.cgi");
    QVERIFY(!script.body.contains("CGI-42"));

    // Only reading.
    for (const char *method : {"POST", "PUT", "DELETE", "OPTIONS"}) {
        const HttpAnswer refused
            = curl(port, "/index.html", {QStringLiteral("-X"), QString::fromLatin1(method)});
        QCOMPARE(refused.status, 405);
    }
    // With -I curl sends a HEAD request, the one method besides GET that is expected to succeed
    // here.
    QCOMPARE(curl(port, "/index.html", {QStringLiteral("-I")}).status, 200);

    // The site's file library beside the preview folder, as preview pages name it
    // ("../resources/tolvex_files/…" from a page at the top of the preview).
    const HttpAnswer library = curl(port, "/resources/tolvex_files/C%23%20notes.pdf");
    QCOMPARE(library.status, 200);
    QCOMPARE(library.body, QByteArray("library file"));
}

void tst_MiniHttpServer::announcedAddressOpens()
{
    // A name with a blank and "#" reaches its own file through the announced address.
    MiniHttpServer server;
    server.setBasePort(m_base);
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    server.previewUrl(preview(QStringLiteral("a b#.html")));
    QCOMPARE(started.count(), 1);
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl(started.at(0).at(0).toString()))));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 10000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    // Left unencoded, the "#" would start a fragment and the request would ask for "a b" instead.
    QCOMPARE(reply->readAll(), QByteArray("odd name"));
}

void tst_MiniHttpServer::listensOnLoopbackOnly()
{
    MiniHttpServer server;
    server.setBasePort(m_base);
    server.previewUrl(preview(QStringLiteral("index.html")));
    QVERIFY(server.isRunning());
    QProcess ss;
    // Lists the listening TCP sockets with numeric addresses and ports and without a heading line.
    ss.start(QStringLiteral("ss"), {QStringLiteral("-ltnH")});
    QVERIFY(ss.waitForFinished(10000));
    const QString listeners = QString::fromLocal8Bit(ss.readAllStandardOutput());
    // The colon and the blank enclose the whole number, so port 2346 does not match an entry for
    // 23460.
    const QString port = QStringLiteral(":%1 ").arg(m_base);
    QVERIFY2(listeners.contains(QStringLiteral("127.0.0.1") + port), qPrintable(listeners));
    QVERIFY(!listeners.contains(QStringLiteral("0.0.0.0") + port));
    QVERIFY(!listeners.contains(QStringLiteral("*") + port));
    // IPv6 addresses are listed in brackets, so this rules out "[::]" and also the IPv6 loopback
    // "[::1]".
    QVERIFY(!listeners.contains(QStringLiteral("]") + port));
}

void tst_MiniHttpServer::takenPorts()
{
    MiniHttpServer server;
    server.setBasePort(m_base);
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    QSignalSpy failed(&server, &MiniHttpServer::serverStartFailed);
    {
        // Holds just the first port until the end of the block, so the server has to settle on the
        // next one.
        const auto held = occupy(m_base, 1);
        server.previewUrl(preview(QStringLiteral("index.html")));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toString(),
                 QStringLiteral("http://127.0.0.1:%1/index.html").arg(m_base + 1));
        QCOMPARE(curl(m_base + 1, "/index.html").status, 200);
    }
    // Without this stop the next preview of the same folder would be announced on the server
    // already running at m_base + 1, and the ports taken below would not matter.
    server.stop();
    started.clear();
    {
        const auto held = occupy(m_base, MiniHttpServer::PortAttempts);
        server.previewUrl(preview(QStringLiteral("index.html")));
        QCOMPARE(started.count(), 0);
        // This spy is not cleared between the blocks, so a count of 1 also shows that moving on to
        // the second port was not reported as a failure.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("preview server could not start on ports %1–%2")
                     .arg(m_base)
                     .arg(m_base + 9));
        QVERIFY(!server.isRunning());
        QVERIFY(server.documentRoot().isEmpty());
        QVERIFY(server.startFailed());
    }
    // A later preview of the same site tries again.
    server.previewUrl(preview(QStringLiteral("index.html")));
    // The held ports were released at the end of the block, so the server is back on m_base. The
    // failure before it does not block a new attempt.
    QCOMPARE(started.count(), 1);
    QCOMPARE(server.port(), m_base);
    QVERIFY(server.isRunning());

    // Another site's preview moves the server to that site's folder.
    server.previewUrl(site(QStringLiteral("other/$preview/index.html")));
    QCOMPARE(started.count(), 2);
    QCOMPARE(server.documentRoot(), site(QStringLiteral("other/$preview")));
    // The request goes to m_base, which shows that the server took up the same port again with the
    // new folder.
    QCOMPARE(curl(m_base, "/index.html").body, QByteArray("other site"));
}

void tst_MiniHttpServer::missingPreviewFolder()
{
    MiniHttpServer server;
    server.setBasePort(m_base);
    server.previewUrl(preview(QStringLiteral("index.html")));
    QVERIFY(server.isRunning());
    // The spies are created after the first successful start, so that start is not in the counts
    // below.
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    QSignalSpy failed(&server, &MiniHttpServer::serverStartFailed);
    // The failure also ends the server that was running: the earlier site must not stay reachable
    // when the preview asked for cannot be shown.
    server.previewUrl(site(QStringLiteral("gone/$preview/index.html")));
    QCOMPARE(started.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!server.isRunning());
    QVERIFY(server.documentRoot().isEmpty());

    // Also a missing sub-folder of a preview, and a missing folder outside any.
    for (const char *gone : {"site_1/$preview/gone/page.html", "gone/page.html"}) {
        // The failure before left no server, so each pass starts one again to show that the
        // missing folder stops it.
        server.previewUrl(preview(QStringLiteral("index.html")));
        QVERIFY(server.isRunning());
        server.previewUrl(site(QString::fromLatin1(gone)));
        QVERIFY(!server.isRunning());
    }
    // Two passes give two starts and two failures; with the failure before the loop that makes
    // three.
    QCOMPARE(started.count(), 2);
    QCOMPARE(failed.count(), 3);
}

void tst_MiniHttpServer::userPortRange()
{
    // The ports a user's preview takes: 8080 held by another web server, the preview on 8081.
    for (int port = MiniHttpServer::DefaultBasePort; port < MiniHttpServer::DefaultBasePort + 2;
         ++port) {
        // Each probe frees its port at the end of its pass, before the other web server needs
        // 8080.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, quint16(port)))
            QSKIP("ports 8080 and 8081 are not free on this machine");
    }
    LoopbackPeer other;
    // Python's -u switches off output buffering, so the line naming the port, which the expression
    // is meant to match, is written at once.
    QVERIFY(other.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                         QStringLiteral("8080"), QStringLiteral("--bind"),
                         QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), site("plain")},
                        QRegularExpression(QStringLiteral("port (\\d+)"))));
    // No base port is set here, unlike in the other tests, because the default one is what is
    // being checked.
    MiniHttpServer server;
    QCOMPARE(server.basePort(), 8080);
    QSignalSpy started(&server, &MiniHttpServer::serverStarted);
    server.previewUrl(preview(QStringLiteral("index.html")));
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("http://127.0.0.1:8081/index.html"));
    server.stop();
}

VELLORIA_TEST_MAIN(tst_MiniHttpServer)
#include "tst_MiniHttpServer.moc"
