/*
 * Exercises the hand-over of a command line from a later start of the program to the one already
 * running. A test plays both sides in one process: two instances share an id and a temporary
 * runtime folder, and the one that took the lock is the receiver. The order matters: sendMessage
 * comes first and, by answering NoInstance, tells the caller that it may call listen. Raw requests
 * are also written straight to the socket to see which ones are refused. The last test covers how
 * a site folder is picked out of the arguments.
 */
#include "TestMain.h"
#include "app/Application.h"
#include "app/SingleInstance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <future>

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void laterStartIsDelivered();
    void silentHolderGivesNoAnswer();
    void lockThatCannotBeMadeIsNoInstance();
    void receiverRefusesBadRequests_data();
    void receiverRefusesBadRequests();
    void siteFolderArguments();

private:
    static QByteArray request(const QByteArray &payload);
};

// Builds a request as it travels: the payload size as four bytes, highest first, then the payload.
// The 17 bytes of launch_web_editor are preceded by 00 00 00 11.
QByteArray tst_SingleInstance::request(const QByteArray &payload)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    return bytes + payload;
}

void tst_SingleInstance::laterStartIsDelivered()
{
    QTemporaryDir runtime;
    const QString id = QStringLiteral("/application.Testv4");
    {
        SingleInstance first(id, runtime.path());
        QCOMPARE(first.sendMessage({QStringLiteral("x")}, 1000), SingleInstance::NoInstance);
        QVERIFY(first.listen());
        QCOMPARE(first.lockFilePath(), runtime.path() + QStringLiteral("/application.Testv4.lock"));
        QSignalSpy received(&first, &SingleInstance::messageReceived);

        SingleInstance second(id, runtime.path());
        const QStringList message{Application::launchMessage, QStringLiteral("/some/site")};
        // The sender blocks until it is answered, while the receiver needs this thread's event
        // loop to answer. Sending from another thread lets the loop run; calling both here in turn
        // would end in a timeout.
        auto result = std::async(std::launch::async,
                                 [&second, message] { return second.sendMessage(message, 5000); });
        // QTRY_COMPARE runs the event loop between its polls. Calling get() at once would block
        // the loop that has to serve the request.
        QTRY_COMPARE(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
        QCOMPARE(result.get(), SingleInstance::Delivered);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toStringList(), message);
    }
    // Both instances are gone here, so lock and socket must be too. Sockets are listed only with
    // QDir::System.
    QVERIFY(QDir(runtime.path())
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                .isEmpty());
}

void tst_SingleInstance::silentHolderGivesNoAnswer()
{
    QTemporaryDir runtime;
    SingleInstance first(QStringLiteral("/application.Testv4"), runtime.path());
    // The first instance takes the lock but does not listen, so the second finds a holder that
    // stays silent.
    QCOMPARE(first.sendMessage({}, 100), SingleInstance::NoInstance);
    SingleInstance second(QStringLiteral("/application.Testv4"), runtime.path());
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(second.sendMessage({Application::launchMessage}, 600), SingleInstance::NoAnswer);
    // The bound lies a little below the 600 ms allowed, so timer rounding does not fail the test,
    // yet giving up at once does.
    QVERIFY(timer.elapsed() >= 500);
}

void tst_SingleInstance::lockThatCannotBeMadeIsNoInstance()
{
    // A runtime folder below a plain file can be made by no one, root included: no other
    // instance is waited for, and the reason names the folder.
    QTemporaryDir runtime;
    const QString file = runtime.filePath(QStringLiteral("file"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    SingleInstance alone(QStringLiteral("/application.Testv4"), file + QStringLiteral("/run"));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(alone.sendMessage({Application::launchMessage}, 3000), SingleInstance::NoLock);
    // Waiting for another instance would have used up the 3000 ms.
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY2(alone.lockErrorText().contains(file + QStringLiteral("/run")),
             qPrintable(alone.lockErrorText()));
    QVERIFY(!alone.listen());
}

void tst_SingleInstance::receiverRefusesBadRequests_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("giveUp");
    QTest::newRow("too long") << request(QByteArray(SingleInstance::maximumMessageSize + 1, 'a'))
                              << false;
    QTest::newRow("not json") << request("launch_web_editor") << false;
    QTest::newRow("not texts") << request("[\"launch_web_editor\", 3]") << false;
    QTest::newRow("object") << request("{\"a\": \"b\"}") << false;
    // A sender that gave up before the answer: its request is not carried out.
    QTest::newRow("sender gone") << request("[\"launch_web_editor\"]") << true;
}

void tst_SingleInstance::receiverRefusesBadRequests()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, giveUp);
    QTemporaryDir runtime;
    SingleInstance first(QStringLiteral("/application.Testv4"), runtime.path());
    QCOMPARE(first.sendMessage({}, 100), SingleInstance::NoInstance);
    QVERIFY(first.listen());
    QSignalSpy received(&first, &SingleInstance::messageReceived);
    auto *server = first.findChild<QLocalServer *>();
    QVERIFY(server);
    // Counts connections, so that a server without sockets is not taken for finished before the
    // client has arrived.
    QSignalSpy accepted(server, &QLocalServer::newConnection);

    QLocalSocket client;
    client.connectToServer(first.socketPath());
    QVERIFY(client.waitForConnected(1000));
    client.write(bytes);
    if (giveUp) {
        // abort() drops what is still buffered, so the request has to leave first; otherwise the
        // receiver would see no request at all.
        QVERIFY(client.waitForBytesWritten(1000));
        client.abort();
    } else {
        QTRY_COMPARE(client.state(), QLocalSocket::UnconnectedState);
        // A refusal is a closed connection without a single byte of answer.
        QCOMPARE(client.bytesAvailable(), 0);
    }
    // The receiver is done with the request once it let its end of the connection go; a request
    // carried out would have been handed on before.
    QTRY_VERIFY_WITH_TIMEOUT(
        !accepted.isEmpty() && server->findChildren<QLocalSocket *>().isEmpty(), 30000);
    QCoreApplication::processEvents();
    QCOMPARE(received.size(), 0);
}

void tst_SingleInstance::siteFolderArguments()
{
    QTemporaryDir folder;
    const QString site = folder.filePath(QStringLiteral("site"));
    QVERIFY(QDir().mkpath(site));
    QFile project(site + QStringLiteral("/web_project.xml"));
    QVERIFY(project.open(QIODevice::WriteOnly));
    project.close();
    // The temporary folder may itself be reached through a link, so the expected path is resolved
    // as well.
    const QString canonical = QFileInfo(site).canonicalFilePath();

    QCOMPARE(Application::siteFolderOf(site + QStringLiteral("/../site")), canonical);
    QCOMPARE(Application::siteFolderOf(site + QStringLiteral("/web_project.xml")), canonical);
    QCOMPARE(Application::siteFolderOf(folder.path()), QString());
    QCOMPARE(Application::siteFolderOf(folder.filePath(QStringLiteral("missing"))), QString());
    // The first folder holds no web_project.xml and is passed over; the second one is the site.
    QCOMPARE(Application::siteFolderOfMessage({Application::launchMessage, folder.path(), site}),
             canonical);
    // The trailing space makes this a different message, so the valid site after it is ignored.
    QCOMPARE(Application::siteFolderOfMessage({QStringLiteral("launch_web_editor "), site}),
             QString());
    QCOMPARE(Application::siteFolderOfMessage({}), QString());
}

VELLORIA_TEST_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
