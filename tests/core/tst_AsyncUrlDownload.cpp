#include "TestMain.h"
#include "core/util/AsyncUrlDownload.h"
#include "core/util/UrlCredentialStore.h"

#include "LoopbackPeer.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QRegularExpression socatPort(QStringLiteral("listening on .*:(\\d+)"));

void writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readDownloaded(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A socat peer answering every connection with a canned response after recording the request
// headers in request.txt.
class CannedPeer
{
public:
    explicit CannedPeer(const QByteArray &response)
    {
        writeFile(m_folder.filePath(QStringLiteral("response.http")), response);
        writeFile(m_folder.filePath(QStringLiteral("peer.sh")),
                  "while IFS= read -r line; do\n"
                  "  printf '%s\\n' \"$line\" >> request.txt\n"
                  "  [ \"$line\" = \"$(printf '\\r')\" ] && break\n"
                  "done\n"
                  "cat response.http\n");
        m_started = m_peer.start(QStringLiteral("socat"),
                                 {QStringLiteral("-d"), QStringLiteral("-d"),
                                  QStringLiteral("TCP-LISTEN:0,bind=127.0.0.1,reuseaddr,fork"),
                                  QStringLiteral("EXEC:/bin/sh peer.sh")},
                                 socatPort, m_folder.path());
    }

    bool isStarted() const { return m_started; }
    QString output() const { return m_peer.output(); }
    QUrl url(const QString &userInfo = QString()) const
    {
        QUrl address(QStringLiteral("http://127.0.0.1:%1/file.txt").arg(m_peer.port()));
        if (!userInfo.isEmpty())
            address.setUserInfo(userInfo);
        return address;
    }
    QByteArray request() const
    {
        return readDownloaded(m_folder.filePath(QStringLiteral("request.txt")));
    }

private:
    QTemporaryDir m_folder;
    LoopbackPeer m_peer;
    bool m_started = false;
};

const QByteArray okResponse
    = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";

struct Result
{
    bool finished = false;
    bool success = false;
    QByteArray data;
};

// Downloads with a kept object and waits for its completion.
Result fetch(AsyncUrlDownload &download, const QUrl &url)
{
    QSignalSpy spy(&download, &AsyncUrlDownload::downloadFinished);
    download.download(url);
    Result result;
    result.finished = !spy.isEmpty() || spy.wait(15000);
    if (result.finished) {
        result.success = spy.first().at(0).toBool();
        result.data = spy.first().at(1).toByteArray();
    }
    return result;
}

enum ReceiverAction { DeleteDownload, DeleteOwner, NextDownload, NextWebDownload };

class TestDownload : public AsyncUrlDownload
{
public:
    using AsyncUrlDownload::AsyncUrlDownload;
    using AsyncUrlDownload::completeDownload;
};

} // namespace

class tst_AsyncUrlDownload : public QObject
{
    Q_OBJECT

private slots:
    void largeFileOverHttp();
    void notFound();
    void authenticationAsked();
    void authorizationHeader_data();
    void authorizationHeader();
    void credentialsFromStore();
    void credentialsStayOnTheirHost();
    void untrustedCertificateFails();
    void localFiles();
    void autoDeleteAfterLocalRead();
    void secondCompletionEmitsNothing();
    void receiverInFinishedSlot_data();
    void receiverInFinishedSlot();
    void cancelEmitsNothing();
    void folderKeys_data();
    void folderKeys();
};

void tst_AsyncUrlDownload::largeFileOverHttp()
{
    QTemporaryDir folder;
    QByteArray content(3 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator generator(3);
    for (char &byte : content)
        byte = char(generator.bounded(256));
    writeFile(folder.filePath(QStringLiteral("big.bin")), content);
    LoopbackPeer server;
    QVERIFY2(server.startHttpServer(folder.path()), qPrintable(server.output()));

    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy progress(&download, &AsyncUrlDownload::dataReadProgress);
    // The scheme is compared without regard to case.
    const Result result
        = fetch(download, QUrl(QStringLiteral("HTTP://127.0.0.1:%1/big.bin").arg(server.port())));
    QVERIFY(result.finished);
    QVERIFY(result.success);
    QVERIFY(result.data == content);
    QCOMPARE(download.errorCode(), 0);
    QVERIFY(!download.isDownloading());
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(content.size()));
    QTRY_VERIFY(!download.isRunning());
}

void tst_AsyncUrlDownload::notFound()
{
    QTemporaryDir folder;
    LoopbackPeer server;
    QVERIFY2(server.startHttpServer(folder.path()), qPrintable(server.output()));
    AsyncUrlDownload download(nullptr, nullptr, false);
    const Result result = fetch(
        download,
        QUrl(QStringLiteral("http://anna:S3cretPw@127.0.0.1:%1/missing").arg(server.port())));
    QVERIFY(result.finished);
    QVERIFY(!result.success);
    QCOMPARE(download.errorCode(), 3);
    QVERIFY(!download.errorString().isEmpty());
    // Error texts are shown and logged: they never carry the password.
    QVERIFY2(!download.errorString().contains(QLatin1String("S3cretPw")),
             qPrintable(download.errorString()));
    QVERIFY(result.data.contains("404")); // the body the server sent
}

void tst_AsyncUrlDownload::authenticationAsked()
{
    CannedPeer peer("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"files\"\r\n"
                    "Content-Length: 0\r\nConnection: close\r\n\r\n");
    QVERIFY2(peer.isStarted(), qPrintable(peer.output()));
    AsyncUrlDownload download(nullptr, nullptr, false);
    const Result result = fetch(download, peer.url());
    QVERIFY(result.finished);
    QVERIFY(!result.success);
    QVERIFY(download.authenticationRequested());
    QCOMPARE(download.errorCode(), 3);
}

void tst_AsyncUrlDownload::authorizationHeader_data()
{
    QTest::addColumn<QString>("userInfo");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("user and password")
        << QStringLiteral("user:pw") << QByteArray("AUTHORIZATION: Basic dXNlcjpwdw==\r\n");
    QTest::newRow("password only")
        << QStringLiteral(":pw") << QByteArray("AUTHORIZATION: Basic OnB3\r\n");
    QTest::newRow("empty password") << QStringLiteral("user") << QByteArray();
    QTest::newRow("none") << QString() << QByteArray();
}

void tst_AsyncUrlDownload::authorizationHeader()
{
    QFETCH(QString, userInfo);
    QFETCH(QByteArray, header);
    CannedPeer peer(okResponse);
    QVERIFY2(peer.isStarted(), qPrintable(peer.output()));
    AsyncUrlDownload download(nullptr, nullptr, false);
    const Result result = fetch(download, peer.url(userInfo));
    QVERIFY(result.finished);
    QVERIFY(result.success);
    QCOMPARE(result.data, QByteArray("hello"));
    const QByteArray request = peer.request();
    QVERIFY2(request.startsWith("GET /file.txt HTTP/1.1"), request.constData());
    if (header.isEmpty())
        QVERIFY2(!request.toLower().contains("authorization"), request.constData());
    else
        QVERIFY2(request.contains(header), request.constData());
    QCOMPARE(download.url(), peer.url().toString());
}

void tst_AsyncUrlDownload::credentialsFromStore()
{
    CannedPeer peer(okResponse);
    QVERIFY2(peer.isStarted(), qPrintable(peer.output()));
    UrlCredentialStore store;
    QVERIFY(!store.credentials(peer.url()).hasUserName());
    UrlCredentials credentials;
    credentials.setCredentials(QStringLiteral("user"), QStringLiteral("pw"));
    store.setCredentials(peer.url().resolved(QUrl(QStringLiteral("other.txt"))), credentials);
    QCOMPARE(store.credentials(peer.url()).userName(), QStringLiteral("user"));

    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy spy(&download, &AsyncUrlDownload::downloadFinished);
    download.downloadWithCredentials(peer.url(), store);
    QVERIFY(spy.wait(15000));
    QVERIFY(spy.first().at(0).toBool());
    QVERIFY(peer.request().contains("AUTHORIZATION: Basic dXNlcjpwdw==\r\n"));
}

// A redirection to another host is not followed while the request carries credentials.
void tst_AsyncUrlDownload::credentialsStayOnTheirHost()
{
    CannedPeer target(okResponse);
    QVERIFY2(target.isStarted(), qPrintable(target.output()));
    QUrl elsewhere = target.url();
    elsewhere.setHost(QStringLiteral("localhost"));
    CannedPeer redirecting("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.toEncoded()
                           + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    QVERIFY2(redirecting.isStarted(), qPrintable(redirecting.output()));

    AsyncUrlDownload download(nullptr, nullptr, false);
    const Result result = fetch(download, redirecting.url(QStringLiteral("user:pw")));
    QVERIFY(result.finished);
    QVERIFY(!result.success);
    QVERIFY(redirecting.request().contains("AUTHORIZATION: Basic"));
    QCOMPARE(target.request(), QByteArray());
}

void tst_AsyncUrlDownload::untrustedCertificateFails()
{
    QTemporaryDir folder;
    QProcess certificate;
    certificate.setWorkingDirectory(folder.path());
    certificate.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), QStringLiteral("key.pem"), QStringLiteral("-out"),
                       QStringLiteral("cert.pem"), QStringLiteral("-days"), QStringLiteral("1"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    QVERIFY(certificate.waitForFinished(30000));
    QCOMPARE(certificate.exitCode(), 0);
    writeFile(folder.filePath(QStringLiteral("page.txt")), "secret page");

    LoopbackPeer server;
    QVERIFY2(server.start(QStringLiteral("openssl"),
                          {QStringLiteral("s_server"), QStringLiteral("-accept"),
                           QStringLiteral("127.0.0.1:0"), QStringLiteral("-cert"),
                           QStringLiteral("cert.pem"), QStringLiteral("-key"),
                           QStringLiteral("key.pem"), QStringLiteral("-WWW")},
                          QRegularExpression(QStringLiteral("ACCEPT .*:(\\d+)")), folder.path()),
             qPrintable(server.output()));

    AsyncUrlDownload download(nullptr, nullptr, false);
    const Result result
        = fetch(download, QUrl(QStringLiteral("https://127.0.0.1:%1/page.txt").arg(server.port())));
    QVERIFY(result.finished);
    QVERIFY(!result.success);
    QVERIFY(!result.data.contains("secret page"));
    QCOMPARE(download.errorCode(), 3);
    QVERIFY2(download.errorString().contains(QLatin1String("self-signed"), Qt::CaseInsensitive),
             qPrintable(download.errorString()));
}

void tst_AsyncUrlDownload::localFiles()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("local.txt"));
    writeFile(fileName, "local content");

    AsyncUrlDownload download(nullptr, nullptr, false);
    Result result = fetch(download, QUrl::fromLocalFile(fileName));
    QVERIFY(result.finished);
    QVERIFY(result.success);
    QCOMPARE(result.data, QByteArray("local content"));

    // A missing file fails at once, before download() returns.
    QSignalSpy spy(&download, &AsyncUrlDownload::downloadFinished);
    QTRY_VERIFY(!download.isRunning());
    download.download(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toBool(), false);
    QCOMPARE(download.errorCode(), 3);

    // The same object then fetches a web address over the network.
    CannedPeer peer(okResponse);
    QVERIFY2(peer.isStarted(), qPrintable(peer.output()));
    result = fetch(download, peer.url());
    QVERIFY(result.success);
    QCOMPARE(result.data, QByteArray("hello"));
    QCOMPARE(download.errorCode(), 0);
}

void tst_AsyncUrlDownload::autoDeleteAfterLocalRead()
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("local.txt"));
    writeFile(fileName, "content");
    QObject receiver;
    QPointer<AsyncUrlDownload> download = new AsyncUrlDownload(&receiver);
    QSignalSpy spy(download.data(), &AsyncUrlDownload::downloadFinished);
    download->download(QUrl::fromLocalFile(fileName));
    QVERIFY(spy.wait(5000));
    QTRY_VERIFY(!download);
}

void tst_AsyncUrlDownload::secondCompletionEmitsNothing()
{
    TestDownload download(nullptr, nullptr, false);
    QSignalSpy spy(&download, &AsyncUrlDownload::downloadFinished);
    download.download(QUrl(QStringLiteral("ftp-like:nothing")));
    QCOMPARE(spy.count(), 1);
    download.completeDownload(true);
    download.completeDownload(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(download.errorCode(), 3);
}

// What a receiver may do in its downloadFinished slot: delete the download or its owner, or
// start the next download with the same object, which then ends with its own signal.
void tst_AsyncUrlDownload::receiverInFinishedSlot_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("action");
    QTest::newRow("web, download deleted") << false << int(DeleteDownload);
    QTest::newRow("web, owner deleted") << false << int(DeleteOwner);
    QTest::newRow("web, next download") << false << int(NextDownload);
    QTest::newRow("file, download deleted") << true << int(DeleteDownload);
    QTest::newRow("file, next download") << true << int(NextDownload);
    QTest::newRow("file, then web download") << true << int(NextWebDownload);
}

void tst_AsyncUrlDownload::receiverInFinishedSlot()
{
    QFETCH(bool, local);
    QFETCH(int, action);
    QTemporaryDir folder;
    writeFile(folder.filePath(QStringLiteral("first.txt")), "first");
    writeFile(folder.filePath(QStringLiteral("second.txt")), "second");
    LoopbackPeer server;
    QVERIFY2(server.startHttpServer(folder.path()), qPrintable(server.output()));
    const auto address = [&](const QString &name, bool file) {
        return file ? QUrl::fromLocalFile(folder.filePath(name))
                    : QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(server.port()).arg(name));
    };

    auto *owner = new QObject;
    QPointer<QObject> ownerAlive(owner);
    QPointer<AsyncUrlDownload> download = new AsyncUrlDownload(owner, nullptr, false);
    QList<QByteArray> received;
    connect(download.data(), &AsyncUrlDownload::downloadFinished, owner,
            [&](bool success, const QByteArray &data) {
                received << (success ? data : QByteArray("failed"));
                if (action == DeleteDownload)
                    delete download.data();
                else if (action == DeleteOwner)
                    delete owner;
                else if (received.size() == 1)
                    download->download(
                        address(QStringLiteral("second.txt"), local && action == NextDownload));
            });
    download->download(address(QStringLiteral("first.txt"), local));

    if (action == DeleteDownload || action == DeleteOwner) {
        QTRY_VERIFY_WITH_TIMEOUT(!download, 15000);
        QCOMPARE(received, QList<QByteArray>{"first"});
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 15000);
        QCOMPARE(received, (QList<QByteArray>{"first", "second"}));
        QVERIFY(!download->isDownloading());
        QTRY_VERIFY(!download->isRunning());
    }
    delete ownerAlive.data();
}

void tst_AsyncUrlDownload::cancelEmitsNothing()
{
    // A peer that accepts the connection but never answers.
    LoopbackPeer silent;
    QVERIFY(silent.start(QStringLiteral("socat"),
                         {QStringLiteral("-d"), QStringLiteral("-d"),
                          QStringLiteral("TCP-LISTEN:0,bind=127.0.0.1,reuseaddr"),
                          QStringLiteral("EXEC:sleep 30")},
                         socatPort));
    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy spy(&download, &AsyncUrlDownload::downloadFinished);
    download.download(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.port())));
    // Cancelled once the peer holds the connection, the request in flight.
    QTRY_VERIFY_WITH_TIMEOUT(silent.readOutput().contains(QStringLiteral("accepting connection")),
                             30000);
    QVERIFY(download.isRunning());
    download.cancel();
    QVERIFY(!download.isRunning());
    QCOMPARE(download.errorCode(), 1);
    QVERIFY(download.isDownloading());
    // The peer sees the connection closed: the abort has gone all the way, and what it posted
    // to this thread is delivered before the count.
    QTRY_VERIFY_WITH_TIMEOUT(silent.readOutput().contains(QStringLiteral("is at EOF")), 30000);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(spy.count(), 0);
}

void tst_AsyncUrlDownload::folderKeys_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::newRow("file") << QStringLiteral("http://anna:pw@host/dir/file.txt")
                          << QStringLiteral("http://host/dir");
    QTest::newRow("folder") << QStringLiteral("http://host/dir/")
                            << QStringLiteral("http://host/dir/");
    QTest::newRow("no path") << QStringLiteral("http://host") << QStringLiteral("http:/");
}

void tst_AsyncUrlDownload::folderKeys()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QCOMPARE(UrlCredentialStore::folderKey(QUrl(url)), key);
}

VELLORIA_TEST_GUILESS_MAIN(tst_AsyncUrlDownload)
#include "tst_AsyncUrlDownload.moc"
