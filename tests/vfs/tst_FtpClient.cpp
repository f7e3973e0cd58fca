/*
 * Drives FtpClient over loopback sockets against two kinds of server: FtpPeer, which serves a
 * folder on disk and keeps a log, and ScriptedFtpServer, whose answers come from a lambda written
 * in the test. Commands are queued on the client one after another without waiting. The test then
 * waits for the done signal and checks its error flag, the collected error texts and what reached
 * the server. Spies and recorders are set up before the commands they watch, so that no signal is
 * missed. Before each run init() makes a fresh temporary folder, from which FtpPeer serves.
 */
#include "FtpPeer.h"
#include "ScriptedFtpServer.h"
#include "SecretWatch.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "vfs/FtpClient.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the client reported: the entries listed and, per failed command, its error text.
class ClientRecord : public QObject
{
public:
    // Both connections use this object as their context and end with it. Declare it after the
    // client, so that it is destroyed first.
    explicit ClientRecord(FtpClient *client)
    {
        connect(client, &FtpClient::listInfo, this,
                [this](const UrlInfo &info) { names.append(info.name()); });
        // The text is read inside the handler, so it is the one the client holds at the moment
        // that command ends.
        connect(client, &FtpClient::commandFinished, this, [this, client](int, bool error) {
            if (error)
                errors.append(client->errorString());
        });
    }
    QStringList names;
    QStringList errors;
};

// The names a listing of the scripted server gives after a login; empty when any command failed.
QStringList listThrough(const ScriptedFtpServer &server, FtpClient::TransferMode mode)
{
    FtpClient client;
    ClientRecord record(&client);
    QSignalSpy done(&client, &FtpClient::done);
    client.setTransferMode(mode);
    client.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    client.login(QStringLiteral("user"), QStringLiteral("secret"));
    client.list();
    // A timeout, a failed command and a listing without entries all give an empty list. The
    // callers expect exactly one name, so each of these cases fails their comparison.
    if (!done.wait(10000) || !record.errors.isEmpty())
        return QStringList();
    return record.names;
}

// Only the name varies. The year is written out, so the date does not depend on the current time,
// and the CRLF ends the entry.
QByteArray listingLine(const QByteArray &name)
{
    return "-rw-r--r--   1 owner group        5 Jan 01  2020 " + name + "\r\n";
}

} // namespace

class tst_FtpClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void commandsRefusedBeforeSending_data();
    void commandsRefusedBeforeSending();
    void repliesSplitAcrossPackets();
    void hostileReplies_data();
    void hostileReplies();
    void passiveReplyNamingAnotherHost();
    void activeModeRefusesOtherPeers();

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_root;
};

void tst_FtpClient::init()
{
    // Runs before every data row too. The old QTemporaryDir deletes its folder when it is
    // replaced, so logs and uploads of one row cannot leak into the next.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The served folder is a subfolder, so that the log and the upload source beside it do not
    // show up on the server.
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(m_root));
}

void tst_FtpClient::roundTrip_data()
{
    // The mode travels as an int, which a test column can hold without declaring the enum as a
    // metatype.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("dataCommand");
    QTest::newRow("passive") << int(FtpClient::Passive) << "PASV";
    QTest::newRow("active") << int(FtpClient::Active) << "PORT";
}

void tst_FtpClient::roundTrip()
{
    QFETCH(int, mode);
    QFETCH(QString, dataCommand);
    FtpPeer peer(m_root, m_dir->filePath(QStringLiteral("ftpd.log")));
    QVERIFY(peer.start());
    const QString source = m_dir->filePath(QStringLiteral("big.bin"));
    // 716800 bytes are far more than one TCP packet can carry, so both transfers have to work in
    // pieces.
    QVERIFY(TestFiles::writeSizedFile(source, 700 * 1024));
    // The file is handed to put() unopened; the handler below checks that it is closed again when
    // the upload ends.
    QFile device(source);

    SecretWatch watch(FtpPeer::defaultPassword());
    FtpClient client;
    ClientRecord record(&client);
    QSignalSpy done(&client, &FtpClient::done);
    QSignalSpy progress(&client, &FtpClient::dataTransferProgress);
    QByteArray received;
    // The non-ASCII letter checks that the name is encoded alike in the commands and on the disk.
    const QString folder = QString::fromUtf8("dossier é");
    client.setTransferMode(FtpClient::TransferMode(mode));
    client.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
    client.login(FtpPeer::defaultUser(), FtpPeer::defaultPassword());
    client.mkdir(folder);
    client.cd(folder);
    // The two uploads take different ways in: this one from bytes in memory, the next one from a
    // QIODevice.
    client.put(QByteArray("hello"), QStringLiteral("a.txt"));
    const int putId = client.put(&device, QStringLiteral("big.bin"));
    client.list();
    const int getId = client.get(QStringLiteral("big.bin"));
    // The ids tell the two transfers apart among all finished commands. This is connected after
    // queueing, which relies on neither transfer ending before the event loop runs in done.wait().
    // The downloaded bytes are collected as soon as the get ends, with remove and close still
    // queued behind it.
    connect(&client, &FtpClient::commandFinished, this, [&](int id, bool error) {
        if (id == getId && !error)
            received = client.readAll();
        if (id == putId)
            QVERIFY(!device.isOpen());
    });
    client.remove(QStringLiteral("a.txt"));
    client.close();
    QVERIFY(done.wait(20000));
    QCOMPARE(record.errors, QStringList());
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(client.state(), FtpClient::Unconnected);

    QCOMPARE(TestFiles::readFile(m_root + "/" + folder + "/big.bin"), TestFiles::readFile(source));
    // a.txt is in the listing but not on the disk, because list() was queued before remove().
    QVERIFY(!QFile::exists(m_root + "/" + folder + "/a.txt"));
    QCOMPARE(received, TestFiles::readFile(source));
    QCOMPARE(record.names, QStringList({"a.txt", "big.bin"}));
    QVERIFY(!progress.isEmpty());
    // The log proves that the requested mode was really used: for the passive row a line has to
    // begin with the whole word PASV.
    QVERIFY(peer.log().contains(
        QRegularExpression("^" + dataCommand + "\\b", QRegularExpression::MultilineOption)));
    // The password goes to the server in its command only: never into a message, an error
    // text or a file.
    const QStringList leaks
        = watch.leaks(record.errors + QStringList{client.errorString()}, {m_root});
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join('\n')));
}

void tst_FtpClient::commandsRefusedBeforeSending_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("error");
    QTest::newRow("unconnected") << false << "www" << int(FtpClient::NotConnected);
    // On an FTP control connection a line end closes the command. Sent as it is, this argument
    // would become CWD www followed by a DELE of its own.
    QTest::newRow("line feed") << true << "www\nDELE keep.txt" << int(FtpClient::UnknownError);
    QTest::newRow("carriage return")
        << true << "www\rDELE keep.txt" << int(FtpClient::UnknownError);
    // The zero is added as a QChar, because a string literal would be cut off at it.
    QTest::newRow("nul") << true << QString("www") + QChar(0) + "DELE keep.txt"
                         << int(FtpClient::UnknownError);
}

void tst_FtpClient::commandsRefusedBeforeSending()
{
    QFETCH(bool, connected);
    QFETCH(QString, argument);
    QFETCH(int, error);
    // The folder www exists, so a command shortened to CWD www would succeed on the server. The
    // log checks at the end would still reveal it.
    QVERIFY(TestFiles::writeFile(m_root + "/www/keep.txt", "keep"));
    FtpPeer peer(m_root, m_dir->filePath(QStringLiteral("ftpd.log")));
    QVERIFY(peer.start());
    FtpClient client;
    QSignalSpy done(&client, &FtpClient::done);
    if (connected) {
        client.connectToHost(QStringLiteral("127.0.0.1"), peer.port());
        client.login(FtpPeer::defaultUser(), FtpPeer::defaultPassword());
        QVERIFY(done.wait(10000));
        // The login's signal is taken out of the spy, so that done.first() further down belongs to
        // the refused command.
        QCOMPARE(done.takeFirst().first().toBool(), false);
    }
    // Created after the login, so it counts only what cd() and list() report.
    QSignalSpy finished(&client, &FtpClient::commandFinished);
    const int id = client.cd(argument);
    client.list();
    QVERIFY(done.wait(10000));
    QCOMPARE(done.first().first().toBool(), true);
    // The list() queued behind the refused cd() is dropped without a signal of its own: one
    // finished command, with the id of the cd.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), QVariantList({id, true}));
    QCOMPARE(int(client.error()), error);
    QVERIFY(!client.errorString().isEmpty());
    QVERIFY(QFile::exists(m_root + "/www/keep.txt"));
    QVERIFY(!peer.log().contains(QStringLiteral("CWD")));
    QVERIFY(!peer.log().contains(QStringLiteral("LIST")));
}

void tst_FtpClient::repliesSplitAcrossPackets()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setSplitReplies(true);
    // A hyphen after the code means that more lines follow; the line with a blank after the code
    // ends the reply.
    server.setGreeting("220-Welcome\r\n220-to a slow server\r\n220 Ready\r\n");
    server.setScript([](const QByteArray &command) -> QByteArray {
        if (command.startsWith("USER"))
            return "331 Password please\r\n";
        // The middle line holds the code 230 and a blank, but begins with a blank itself, so it
        // must not be taken for the end.
        if (command.startsWith("PASS"))
            return "230-Logged in\r\n 230 is not the end\r\n230 Done\r\n";
        if (command == "PWD")
            return "257 \"/home/user\" is the current directory\r\n";
        // Any command not foreseen here fails, which would turn the error flag of done to true.
        return "502 Not here\r\n";
    });
    FtpClient client;
    QSignalSpy done(&client, &FtpClient::done);
    QSignalSpy replies(&client, &FtpClient::rawCommandReply);
    client.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    client.login(QStringLiteral("user"), QStringLiteral("secret"));
    client.rawCommand(QStringLiteral("PWD"));
    QVERIFY(done.wait(20000));
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(client.state(), FtpClient::LoggedIn);
    QCOMPARE(server.commands(), QStringList({"USER user", "PASS secret", "PWD"}));
    // The replies to USER and PASS are not reported here; only the raw command's is, with its code
    // split off from the text.
    QCOMPARE(replies.size(), 1);
    QCOMPARE(replies.first().at(0).toInt(), 257);
    QCOMPARE(replies.first().at(1).toString(),
             QStringLiteral("\"/home/user\" is the current directory"));
}

void tst_FtpClient::hostileReplies_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("overlong line") << "257 \"" + QByteArray(100000, 'a') + "\"\r\n";
    // Without a line end the client has to give up because of the length; waiting for the line to
    // finish would run into the test's timeout.
    QTest::newRow("endless line") << "257 \"" + QByteArray(100000, 'a');
    // Each line is short here, but 5000 of them pile up about 50000 bytes and no line "257 " ever
    // closes the reply.
    QTest::newRow("endless multi-line reply")
        << "257-\r\n" + QByteArray("257-more\r\n").repeated(5000);
    QTest::newRow("not a reply") << QByteArray("hello there\r\n");
}

void tst_FtpClient::hostileReplies()
{
    QFETCH(QByteArray, reply);
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    server.setScript([&](const QByteArray &command) -> QByteArray {
        // A 230 to USER completes an FTP login without a password, so the bad reply is met by the
        // raw command.
        return command.startsWith("USER") ? QByteArray("230 In\r\n") : reply;
    });
    FtpClient client;
    ClientRecord record(&client);
    QSignalSpy done(&client, &FtpClient::done);
    QSignalSpy replies(&client, &FtpClient::rawCommandReply);
    client.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    client.login(QStringLiteral("user"), QStringLiteral("secret"));
    client.rawCommand(QStringLiteral("PWD"));
    QVERIFY(done.wait(10000));
    QCOMPARE(done.first().first().toBool(), true);
    // One error only, and the connection is given up: after an invalid reply there is no telling
    // where the next one begins.
    QCOMPARE(record.errors, QStringList{"The server sent an invalid reply"});
    QCOMPARE(client.state(), FtpClient::Unconnected);
    QVERIFY(replies.isEmpty());
}

void tst_FtpClient::passiveReplyNamingAnotherHost()
{
    // Port 0 lets the system pick a free port, which the PASV reply then passes on.
    QTcpServer data;
    QVERIFY(data.listen(QHostAddress::LocalHost, 0));
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    QHostAddress dataPeer;
    server.setScript([&](const QByteArray &command) -> QByteArray {
        if (command.startsWith("USER"))
            return "230 In\r\n";
        // The port goes out as two bytes: 50000 becomes 195,80, as 195 * 256 + 80 = 50000. The
        // listing can only arrive if the client ignores the address given and connects to the host
        // of its control connection.
        if (command == "PASV") {
            // An address inside someone else's network, and the port of the real data server.
            return QStringLiteral("227 Entering Passive Mode (10,255,0,1,%1,%2)\r\n")
                .arg(data.serverPort() >> 8)
                .arg(data.serverPort() & 0xff)
                .toLatin1();
        }
        if (command == "LIST") {
            // LIST may be handled before the data connection has been noticed, so wait for it if
            // none is pending.
            if (!data.hasPendingConnections())
                data.waitForNewConnection(5000);
            QTcpSocket *socket = data.nextPendingConnection();
            if (!socket)
                return "425 No data connection\r\n";
            dataPeer = socket->peerAddress();
            // An overlong line is passed over; the line after it still counts.
            socket->write(listingLine(QByteArray(20000, 'x')));
            socket->write(listingLine("ok.txt"));
            socket->disconnectFromHost();
            // Both replies leave at once and may overtake the listing, so the client must not end
            // the command before the data connection is read out.
            return "150 Here it comes\r\n226 Done\r\n";
        }
        return "502 Not here\r\n";
    });
    const QStringList names = listThrough(server, FtpClient::Passive);
    QCOMPARE(names, QStringList{"ok.txt"});
    QCOMPARE(dataPeer, QHostAddress(QHostAddress::LocalHost));
}

void tst_FtpClient::activeModeRefusesOtherPeers()
{
    ScriptedFtpServer server;
    QVERIFY(server.listen());
    quint16 clientPort = 0;
    QTcpSocket intruder;
    // The sockets live outside the lambda because they have to stay open between the PORT and LIST
    // calls and after them.
    QTcpSocket dataSocket;
    server.setScript([&](const QByteArray &command) -> QByteArray {
        if (command.startsWith("USER"))
            return "230 In\r\n";
        if (command.startsWith("PORT ")) {
            const QList<QByteArray> fields = command.mid(5).split(',');
            if (fields.size() != 6 || fields.mid(0, 4).join('.') != "127.0.0.1")
                return "501 Bad address\r\n";
            clientPort = quint16(fields.at(4).toUInt() * 256 + fields.at(5).toUInt());
            // Another local host gets there first.
            intruder.bind(QHostAddress(QStringLiteral("127.0.0.2")));
            intruder.connectToHost(QHostAddress::LocalHost, clientPort);
            if (intruder.waitForConnected(5000)) {
                intruder.write(listingLine("intruder.txt"));
                intruder.flush();
            }
            return "200 PORT ok\r\n";
        }
        if (command == "LIST") {
            // This connects to the same port, so the client must still be listening after it
            // turned the first connection away.
            dataSocket.connectToHost(QHostAddress::LocalHost, clientPort);
            if (!dataSocket.waitForConnected(5000))
                return "425 No data connection\r\n";
            dataSocket.write(listingLine("ok.txt"));
            dataSocket.disconnectFromHost();
            return "150 Here it comes\r\n226 Done\r\n";
        }
        return "502 Not here\r\n";
    });
    const QStringList names = listThrough(server, FtpClient::Active);
    QCOMPARE(names, QStringList{"ok.txt"});
    // The closing by the client reaches this socket through the event loop, hence the retried
    // comparison.
    QTRY_COMPARE(intruder.state(), QAbstractSocket::UnconnectedState);
}

VELLORIA_TEST_GUILESS_MAIN(tst_FtpClient)
#include "tst_FtpClient.moc"
