/*
 * Drives a PrestaShopNetworkManager over loopback against a stub web server and checks what goes
 * out on the wire and what comes back through its signals. A typical test sets the stub's mode,
 * sends a request, waits on a signal spy, then compares the reported arguments with expected
 * values or with the stub's request log. The stub is started once and shared, so its mode and log
 * are reset before a test runs, while the manager is local to the test and starts with no pending
 * requests. Holding the stub's answer keeps a request pending for as long as a test needs to try a
 * duplicate or a competing request. The JSON and masking tests at the end call static functions
 * and send nothing.
 */
#include "ShopStub.h"
#include "TestMain.h"

#include "shop/prestashop/PrestaShopNetworkManager.h"

#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for its namesake, which then runs once per row, with init() called before each of those runs.
class tst_PrestaShopNetworkManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyRequestCarriesTheFixedHeaders_data();
    void everyRequestCarriesTheFixedHeaders();
    void duplicatesAreRefusedUntilTheReplyEndsOrTimesOut();
    void formPostsSendTheQueryAsBody();
    void otherRepliesToTheSameUrlEndNoPendingRequest_data();
    void otherRepliesToTheSameUrlEndNoPendingRequest();
    void replyBodiesBecomeOneEnvelope_data();
    void replyBodiesBecomeOneEnvelope();
    void oversizedRepliesAreAbandoned();
    void requestWithoutShopAddressSaysSo();
    void picturesAreDecoded();
    void certificateProblemsFailTheRequest();
    void jsonTextRoundTrips();
    void secretsAreMaskedInLogLines_data();
    void secretsAreMaskedInLogLines();

private:
    // The spy is allocated on the heap and belongs to the caller; the tests hold it in a
    // QScopedPointer declared after the manager, so it is destroyed first.
    static QSignalSpy *jsonSpy(PrestaShopNetworkManager *manager);
    QUrl serviceUrl(const QString &query) const;
    // The requests the stub logged whose query or body holds marker: a request an earlier test
    // gave up on may still reach the stub's workers late, so a test counts only its own.
    QList<QJsonObject> loggedWith(const QString &marker) const;

    // One server for the whole run: mode and request log carry over from one test to the next
    // unless they are reset.
    ShopStub m_stub;
};

void tst_PrestaShopNetworkManager::initTestCase()
{
    // The spies keep the reply each signal names.
    qRegisterMetaType<QNetworkReply *>();
    // A failure here makes Qt Test skip the remaining test functions, which could not run usefully
    // without a server.
    QVERIFY(m_stub.start());
}

void tst_PrestaShopNetworkManager::init()
{
    // A failed check returns from its test at once, possibly before that test has restored the
    // mode. Resetting here keeps a held or flooding stub from spoiling the next one.
    m_stub.setMode(QString());
    m_stub.clearRequests();
}

QList<QJsonObject> tst_PrestaShopNetworkManager::loggedWith(const QString &marker) const
{
    QList<QJsonObject> own;
    for (const QJsonObject &request : m_stub.requests()) {
        // A plain substring search in both places: a GET carries its parameters in the query, a
        // form post carries them in the body, so one marker finds either kind.
        if (request.value(QStringLiteral("query")).toString().contains(marker)
            || request.value(QStringLiteral("body")).toString().contains(marker))
            own.append(request);
    }
    return own;
}

QSignalSpy *tst_PrestaShopNetworkManager::jsonSpy(PrestaShopNetworkManager *manager)
{
    // jsonFinished is overloaded, so the signature must be spelled out. With this overload,
    // argument 0 of a recorded signal is the reply, 1 the envelope map and 2 the raw body.
    return new QSignalSpy(manager,
                          qOverload<QNetworkReply *, const QVariantMap &, const QByteArray &>(
                              &PrestaShopNetworkManager::jsonFinished));
}

QUrl tst_PrestaShopNetworkManager::serviceUrl(const QString &query) const
{
    // The query is appended as given, so callers pass it already percent-encoded, as in "a=1%2B2".
    return QUrl(m_stub.baseUrl() + QStringLiteral("/vq/index.php?") + query);
}

void tst_PrestaShopNetworkManager::everyRequestCarriesTheFixedHeaders_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("getJson") << "getJson";
    QTest::newRow("getToPostJson") << "getToPostJson";
    QTest::newRow("getImage") << "getImage";
    // This row takes the last branch of the test and calls get() directly, so the headers must not
    // depend on the JSON and picture helpers.
    QTest::newRow("inherited get") << "get";
}

void tst_PrestaShopNetworkManager::everyRequestCarriesTheFixedHeaders()
{
    QFETCH(QString, operation);
    PrestaShopNetworkManager manager;
    // The base class signal serves all four rows, whereas jsonFinished or imageFinished would suit
    // only some of them.
    QSignalSpy finished(&manager, &QNetworkAccessManager::finished);
    // Each row's own mark: a request of an earlier row may reach the stub after this one began.
    const QString marker
        = QStringLiteral("case=") + QString::fromLatin1(QUrl::toPercentEncoding(operation));
    QNetworkRequest request(serviceUrl(QStringLiteral("service=info&q=layouts&") + marker));
    // Both values differ from the expected ones, so the test proves that the manager replaces a
    // caller's headers instead of only filling in absent ones.
    request.setRawHeader("User-Agent", "caller's own");
    request.setRawHeader("Cache-Control", "max-age=60");
    if (operation == QLatin1String("getJson"))
        QVERIFY(manager.getJson(request));
    else if (operation == QLatin1String("getToPostJson"))
        QVERIFY(manager.getToPostJson(request));
    else if (operation == QLatin1String("getImage"))
        QVERIFY(manager.getImage(request));
    else
        QVERIFY(manager.get(request));
    QVERIFY(finished.wait(10000));

    // One request. Qt's transport sends a request once more on a new connection when the
    // server closed the first before answering, as the stand-in server may on a busy machine:
    // every request logged is that same one, and each carries the headers.
    const QList<QJsonObject> requests = loggedWith(marker);
    QVERIFY(!requests.isEmpty());
    for (const QJsonObject &logged : requests) {
        // The entries are compared without their headers: a resent request passes, while a second,
        // different request under the same marker fails.
        QJsonObject sent = logged;
        sent.remove(QStringLiteral("headers"));
        QJsonObject first = requests.first();
        first.remove(QStringLiteral("headers"));
        QCOMPARE(sent, first);
        const QJsonObject headers = logged.value(QStringLiteral("headers")).toObject();
        QCOMPARE(headers.value(QStringLiteral("Cache-Control")).toString(),
                 QStringLiteral("no-cache"));
        QCOMPARE(headers.value(QStringLiteral("Pragma")).toString(), QStringLiteral("no-cache"));
        QCOMPARE(headers.value(QStringLiteral("User-Agent")).toString(),
                 QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_6_8) AppleWebKit/537.36 "
                                "(KHTML, like Gecko) Chrome/30.0.1570.0 Safari/537.36"));
    }
}

void tst_PrestaShopNetworkManager::duplicatesAreRefusedUntilTheReplyEndsOrTimesOut()
{
    PrestaShopNetworkManager manager;
    QScopedPointer<QSignalSpy> spy(jsonSpy(&manager));
    const QString marker = QStringLiteral("case=duplicates");
    const QNetworkRequest request(serviceUrl(QStringLiteral("service=info&q=layouts&") + marker));

    // One request held at a time: the stub's worker that holds it may have taken the next
    // connection too.
    m_stub.setMode(QStringLiteral("hold"));
    QVERIFY(manager.getJson(request));
    // The first request is still unanswered, so the same URL is refused with a null return and no
    // signal.
    QCOMPARE(manager.getJson(request), nullptr);
    // The hold may be lifted only after the stub has logged the request; lifted earlier, the
    // request might be answered at once without having been held.
    QTRY_COMPARE(loggedWith(marker).size(), 1);
    m_stub.setMode(QString());
    QVERIFY(spy->wait(10000));
    // The refused request made no reply: with the one reply over, nothing else can come.
    QCOMPARE(spy->size(), 1);
    QCOMPARE(loggedWith(marker).size(), 1);

    // Addresses that differ only in their query are both sent.
    spy->clear();
    // Accepting the same request again shows that the finished reply released its URL.
    QVERIFY(manager.getJson(request));
    QVERIFY(manager.getJson(QNetworkRequest(serviceUrl(QStringLiteral("service=info&q=tags")))));
    QTRY_COMPARE_WITH_TIMEOUT(spy->size(), 2, 10000);

    // A reply that never comes ends at the time-out as a failure, which frees its URL.
    QCOMPARE(manager.transferTimeout(), PrestaShopNetworkManager::defaultTransferTimeout);
    // Half a second keeps the test short. The value stays set for the rest of the test, so the
    // final request must also be answered within it.
    manager.setTransferTimeout(500);
    spy->clear();
    // The log is emptied so that entries from the first half of this test are not kept alongside
    // those of the time-out part.
    m_stub.clearRequests();
    m_stub.setMode(QStringLiteral("hold"));
    QVERIFY(manager.getJson(request));
    QVERIFY(spy->wait(10000));
    const QVariantMap failed = spy->first().at(1).toMap();
    QCOMPARE(failed.value(QStringLiteral("success")), QVariant(false));
    QVERIFY(!failed.value(QStringLiteral("message")).toString().isEmpty());
    // The hold has to end before the repeat, or the second request would time out just like the
    // first.
    m_stub.setMode(QString());
    spy->clear();
    QVERIFY(manager.getJson(request));
    // Answered by the stub: the layouts of its fixture.
    QVERIFY(spy->wait(10000));
    QCOMPARE(spy->first().at(1).toMap().value(QStringLiteral("success")), QVariant(true));
    QCOMPARE(spy->first().at(1).toMap().value(QStringLiteral("data")).toStringList().size(), 3);
}

void tst_PrestaShopNetworkManager::formPostsSendTheQueryAsBody()
{
    PrestaShopNetworkManager manager;
    QScopedPointer<QSignalSpy> spy(jsonSpy(&manager));
    m_stub.setMode(QStringLiteral("hold"));
    // The value holds an escaped plus sign. If it were decoded on its way into the body, the
    // server would read "1+2" as "1 2", because a bare plus means a space in form data.
    QVERIFY(manager.getToPostJson(
        QNetworkRequest(serviceUrl(QStringLiteral("service=info&q=layouts&a=1%2B2")))));
    // A second form post to the same script waits for the first, whatever its body.
    QCOMPARE(manager.getToPostJson(
                 QNetworkRequest(serviceUrl(QStringLiteral("service=info&q=tags&a=2")))),
             nullptr);
    m_stub.setMode(QString());
    QVERIFY(spy->wait(10000));
    // The refused post made no reply: with the one reply over, nothing else can come.
    QCOMPARE(spy->size(), 1);
    // Each request of this test carries a parameter "a".
    const QString own = QStringLiteral("&a=");
    // The marker is found in the body. A count of one also shows that the refused post never
    // reached the server.
    QCOMPARE(loggedWith(own).size(), 1);

    const QJsonObject first = loggedWith(own).at(0);
    QCOMPARE(first.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    // The parameters must have moved, not been copied: the query is empty and the body holds the
    // original text, still escaped.
    QCOMPARE(first.value(QStringLiteral("query")).toString(), QString());
    QCOMPARE(first.value(QStringLiteral("body")).toString(),
             QStringLiteral("service=info&q=layouts&a=1%2B2"));
    // The stub's decoded view of the same body: "1%2B2" arrives as "1+2".
    QCOMPARE(first.value(QStringLiteral("post")).toObject().value(QStringLiteral("a")).toString(),
             QStringLiteral("1+2"));

    spy->clear();
    // The very post that was refused above is accepted now that the first one has ended.
    QNetworkReply *formPost = manager.getToPostJson(
        QNetworkRequest(serviceUrl(QStringLiteral("service=info&q=tags&a=2"))));
    QVERIFY(formPost);
    // getToPost is always sent, also beside a pending form post; its reply is the caller's.
    QNetworkReply *plain
        = manager.getToPost(QNetworkRequest(serviceUrl(QStringLiteral("service=info&q=tags&a=3"))));
    QVERIFY(plain);
    // The spy and the lambda below are connected before the event loop runs again, so the end of
    // the reply cannot slip past them.
    QSignalSpy plainFinished(plain, &QNetworkReply::finished);
    // The manager deletes the reply once it is over: its message is kept as it ends.
    QString plainError;
    connect(plain, &QNetworkReply::finished, this,
            [plain, &plainError] { plainError = plain->errorString(); });
    QVERIFY(spy->wait(10000));
    // The plain post may already have ended while the form post was awaited. QSignalSpy::wait()
    // reports only a signal that arrives during the call, so the count is checked first.
    QVERIFY(plainFinished.size() == 1 || plainFinished.wait(10000));
    // Both replies are over: nothing else was sent.
    QCOMPARE(spy->size(), 1);
    QCOMPARE(qvariant_cast<QNetworkReply *>(spy->first().at(0)), formPost);
    const QVariantMap envelope = spy->first().at(1).toMap();
    // A request the server never logged failed on its way: the message says how.
    QStringList seen;
    for (const QJsonObject &request : loggedWith(own))
        seen.append(request.value(QStringLiteral("body")).toString());
    // The log was not cleared within this test, so the three are the held layouts post with a=1+2
    // and the two tags posts with a=2 and a=3. Had the refused post been sent too, there would be
    // four.
    QVERIFY2(
        seen.size() == 3,
        qPrintable(QStringLiteral("logged: %1; form post: %2; plain post: %3")
                       .arg(seen.join(QLatin1String(" | ")),
                            envelope.value(QStringLiteral("message")).toString(), plainError)));
}

void tst_PrestaShopNetworkManager::otherRepliesToTheSameUrlEndNoPendingRequest_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("form post") << "getToPostJson";
    QTest::newRow("JSON") << "getJson";
    QTest::newRow("picture") << "getImage";
}

void tst_PrestaShopNetworkManager::otherRepliesToTheSameUrlEndNoPendingRequest()
{
    QFETCH(QString, operation);
    PrestaShopNetworkManager manager;
    const bool picture = operation == QLatin1String("getImage");
    // Pictures are reported through imageFinished and the two other operations through
    // jsonFinished. Both signals carry the reply as argument 0, which lets the last check serve
    // all rows.
    QScopedPointer<QSignalSpy> spy(
        picture ? new QSignalSpy(&manager,
                                 qOverload<QNetworkReply *, const QPixmap &, const QByteArray &>(
                                     &PrestaShopNetworkManager::imageFinished))
                : jsonSpy(&manager));
    // Counts the end of any reply of this manager, so it sees the aborted one, which the other spy
    // must not report.
    QSignalSpy ended(&manager, &QNetworkAccessManager::finished);
    const QNetworkRequest request(
        serviceUrl(QStringLiteral("service=info&q=layouts&case=")
                   + QString::fromLatin1(QUrl::toPercentEncoding(operation))));

    // With the answers held back, neither request can end by itself before the abort.
    m_stub.setMode(QStringLiteral("hold"));
    QNetworkReply *pending = nullptr;
    QNetworkReply *other = nullptr;
    // The competing request uses the same method and address as the pending one: getToPost beside
    // getToPostJson, and get beside getJson or getImage. A manager matching replies by URL alone
    // would confuse them.
    if (operation == QLatin1String("getToPostJson")) {
        pending = manager.getToPostJson(request);
        other = manager.getToPost(request);
    } else {
        pending = picture ? manager.getImage(request) : manager.getJson(request);
        other = manager.get(request);
    }
    QVERIFY(pending);
    QVERIFY(other);
    // The caller's own request to the same address ends first: it is not the pending one's end.
    other->abort();
    // One reply has ended and the JSON or picture signal is still silent, so the pending request
    // survived the abort.
    QTRY_COMPARE(ended.size(), 1);
    QCOMPARE(spy->size(), 0);

    m_stub.setMode(QString());
    QVERIFY(spy->wait(10000));
    QCOMPARE(spy->size(), 1);
    QCOMPARE(qvariant_cast<QNetworkReply *>(spy->first().at(0)), pending);
}

void tst_PrestaShopNetworkManager::replyBodiesBecomeOneEnvelope_data()
{
    // The tail that the manager adds to messages it words itself. The row with the server's own
    // message expects none of it.
    const QString link = QStringLiteral(
        "<br />\n<a href=\"open_debug_widget\">Click here to open the debug view.</a>");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariant>("success");
    QTest::addColumn<QString>("message");

    // No bytes at all has its own message; the rows below have a body that is present but
    // unusable.
    QTest::newRow("zero bytes") << "body" << QByteArray() << QVariant(false)
                                << QStringLiteral("Empty data.") + link;
    QTest::newRow("empty array") << "body" << QByteArray("[]") << QVariant(false)
                                 << QStringLiteral("Invalid data.") + link
                                        + QStringLiteral("<br />\n([])");
    // Valid JSON is not enough: an empty object is reported as invalid just like an empty array or
    // a bare number, with the body quoted in parentheses.
    QTest::newRow("empty object") << "body" << QByteArray("{}") << QVariant(false)
                                  << QStringLiteral("Invalid data.") + link
                                         + QStringLiteral("<br />\n({})");
    QTest::newRow("number") << "body" << QByteArray("7") << QVariant(false)
                            << QStringLiteral("Invalid data.") + link
                                   + QStringLiteral("<br />\n(7)");
    const QByteArray longText(200, 'x');
    // Only the text of the page's body is quoted, without tags or title, and cut to 150
    // characters: "Fatal " takes 6, which leaves 144 of the 200 x's.
    QTest::newRow("XML page")
        << "body"
        << QByteArray("<html><head><title>t</title></head><body><b>Fatal</b> " + longText
                      + "</body></html>")
        << QVariant(false)
        << QStringLiteral("Invalid data.") + link + QStringLiteral("<br />\n(")
               + (QStringLiteral("Fatal ") + QString::fromLatin1(longText)).left(150)
               + QLatin1Char(')');
    // A page that is neither JSON nor XML is quoted only in part.
    QTest::newRow("long text page")
        << "body" << QByteArray(5000, 'y') << QVariant(false)
        << QStringLiteral("Invalid data.") + link + QStringLiteral("<br />\n(") + QString(300, 'y')
               + QChar(0x2026) + QLatin1Char(')');
    QTest::newRow("server's failure")
        << "body" << QByteArray("{\"success\":false,\"message\":\"No shop\"}") << QVariant(false)
        << QStringLiteral("No shop");
    // The reply has a member named "content", the key under which the envelope stores the raw
    // body, so this row makes the two collide. It has no message, which reads back as an empty
    // string.
    QTest::newRow("own content member")
        << "body" << QByteArray("{\"success\":true,\"content\":\"mine\"}") << QVariant(true)
        << QString();
}

void tst_PrestaShopNetworkManager::replyBodiesBecomeOneEnvelope()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, body);
    QFETCH(QVariant, success);
    QFETCH(QString, message);

    PrestaShopNetworkManager manager;
    // Both overloads of jsonFinished are watched, because a reply must be announced through each
    // of them exactly once.
    QSignalSpy twoArguments(&manager, qOverload<QNetworkReply *, const QVariantMap &>(
                                          &PrestaShopNetworkManager::jsonFinished));
    QScopedPointer<QSignalSpy> spy(jsonSpy(&manager));
    m_stub.setMode(mode, body);
    QVERIFY(manager.getJson(QNetworkRequest(serviceUrl(QStringLiteral("service=info&q=x")))));
    QVERIFY(spy->wait(10000));
    QCOMPARE(twoArguments.size(), 1);
    const QVariantMap json = spy->first().at(1).toMap();
    QCOMPARE(json.value(QStringLiteral("success")), success);
    QCOMPARE(json.value(QStringLiteral("message")).toString(), message);
    // The raw body always, in place of a member of the same name.
    QCOMPARE(json.value(QStringLiteral("content")).toByteArray(), body);
    QCOMPARE(spy->first().at(2).toByteArray(), body);
}

void tst_PrestaShopNetworkManager::oversizedRepliesAreAbandoned()
{
    // The stub sends text without end: the reply is given up past the limit, and says why.
    PrestaShopNetworkManager manager;
    QScopedPointer<QSignalSpy> spy(jsonSpy(&manager));
    m_stub.setMode(QStringLiteral("flood"));
    QVERIFY(manager.getJson(QNetworkRequest(serviceUrl(QStringLiteral("service=info&q=big")))));
    // The wait is longer than elsewhere because up to 32 MB has to arrive before the limit is
    // passed.
    QVERIFY(spy->wait(60000));
    const QVariantMap json = spy->first().at(1).toMap();
    QCOMPARE(json.value(QStringLiteral("success")), QVariant(false));
    QCOMPARE(json.value(QStringLiteral("message")).toString(),
             QStringLiteral("The shop's reply is larger than 32 MB: it was abandoned."));
    // What was read before giving up is still handed over, but never more than the limit.
    QVERIFY(spy->first().at(2).toByteArray().size() <= PrestaShopNetworkManager::maxReplySize);
    m_stub.setMode(QString());
}

void tst_PrestaShopNetworkManager::requestWithoutShopAddressSaysSo()
{
    // A site without a shop address asks for "/vq/index.php?...": the reply names the missing
    // address, not the network layer's unknown protocol.
    PrestaShopNetworkManager manager;
    QScopedPointer<QSignalSpy> spy(jsonSpy(&manager));
    // A URL without scheme or host is not refused with a null return: the request is accepted and
    // its failure arrives through the signal, like any other.
    QVERIFY(manager.getJson(
        QNetworkRequest(QUrl(QStringLiteral("/vq/index.php?service=info&q=products")))));
    QVERIFY(spy->wait(30000));
    const QVariantMap json = spy->first().at(1).toMap();
    QCOMPARE(json.value(QStringLiteral("success")), QVariant(false));
    const QString message = json.value(QStringLiteral("message")).toString();
    QVERIFY2(!message.contains(QLatin1String("Protocol")), qPrintable(message));
    QVERIFY2(message.contains(QLatin1String("Publishing parameters")), qPrintable(message));
}

void tst_PrestaShopNetworkManager::picturesAreDecoded()
{
    // Unequal sides make the later size check notice a picture with width and height exchanged.
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(m_stub.putPicture(QStringLiteral("red.png"), image));
    PrestaShopNetworkManager manager;
    QSignalSpy spy(&manager, qOverload<QNetworkReply *, const QPixmap &, const QByteArray &>(
                                 &PrestaShopNetworkManager::imageFinished));
    const QNetworkRequest request(QUrl(m_stub.baseUrl() + QStringLiteral("/pictures/red.png")));
    QVERIFY(manager.getImage(request));
    QCOMPARE(manager.getImage(request), nullptr);
    // A different address, so it is accepted although the first picture is still pending.
    QVERIFY(manager.getImage(
        QNetworkRequest(QUrl(m_stub.baseUrl() + QStringLiteral("/pictures/missing.png")))));
    // The two downloads may end in either order, so the sizes are collected first and then looked
    // up, not compared by position.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 10000);
    QList<QSize> sizes;
    for (const QList<QVariant> &arguments : spy) {
        const QPixmap pixmap = arguments.at(1).value<QPixmap>();
        // A null pixmap reports a size of 0 by 0, while a default QSize is -1 by -1. Mapping null
        // to QSize() gives the failed download a value that no real picture can have.
        sizes << (pixmap.isNull() ? QSize() : pixmap.size());
    }
    QVERIFY(sizes.contains(QSize(6, 4)));
    // A failed download still answers, with a null picture.
    QVERIFY(sizes.contains(QSize()));
}

// The stub behind a TLS front on loopback, with a self-signed certificate for 127.0.0.1.
void tst_PrestaShopNetworkManager::certificateProblemsFailTheRequest()
{
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (openssl.isEmpty() || socat.isEmpty())
        QSKIP("openssl and socat are needed for the TLS front");
    QTemporaryDir folder;
    const QString certificate = folder.filePath(QStringLiteral("cert.pem"));
    const QString key = folder.filePath(QStringLiteral("key.pem"));
    QProcess request;
    request.start(openssl,
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                   key, QStringLiteral("-out"), certificate, QStringLiteral("-days"),
                   QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    QVERIFY(request.waitForFinished(30000));
    QCOMPARE(request.exitCode(), 0);

    const quint16 port = LoopbackPeer::unusedPort();
    QProcess front;
    // The fork option gives each connection a child process, so the probe below does not use up
    // the listener. With verify=0 the front asks the client for no certificate.
    front.start(socat, {QStringLiteral("OPENSSL-LISTEN:%1,bind=127.0.0.1,reuseaddr,cert=%2,key=%3,"
                                       "verify=0,fork")
                            .arg(QString::number(port), certificate, key),
                        QStringLiteral("TCP:127.0.0.1:%1").arg(QUrl(m_stub.baseUrl()).port())});
    QVERIFY(front.waitForStarted(5000));
    // A started process is not yet a listening one, so the lambda is called repeatedly until a TCP
    // connection succeeds or ten seconds have passed.
    QTRY_VERIFY_WITH_TIMEOUT(
        [port] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            return probe.waitForConnected(200);
        }(),
        10000);

    const QNetworkRequest layouts(
        QUrl(QStringLiteral("https://127.0.0.1:%1/vq/index.php?service=info&q=layouts").arg(port)));
    // A certificate nobody trusts is never ignored: the request fails.
    PrestaShopNetworkManager manager;
    QScopedPointer<QSignalSpy> spy(jsonSpy(&manager));
    QVERIFY(manager.getJson(layouts));
    QVERIFY(spy->wait(10000));
    const QVariantMap json = spy->first().at(1).toMap();
    QCOMPARE(json.value(QStringLiteral("success")), QVariant(false));
    // Qt's error text, naming the certificate's problems.
    const QString message = json.value(QStringLiteral("message")).toString();
    // Both parts are checked: the start shows that the handshake failed, not the connection, and
    // the rest that the certificate's problem reaches the user.
    QVERIFY2(message.startsWith(QLatin1String("SSL handshake failed"))
                 && message.contains(QLatin1String("The certificate is self-signed")),
             qPrintable(message));

    front.terminate();
    front.waitForFinished(3000);
}

void tst_PrestaShopNetworkManager::jsonTextRoundTrips()
{
    bool ok = false;
    // The names are given out of order on purpose; the text must list "a" before "b".
    const QVariantMap value{{QStringLiteral("b"), 1}, {QStringLiteral("a"), QStringLiteral("x")}};
    const QByteArray text = PrestaShopNetworkManager::serializeJson(value, &ok);
    QVERIFY(ok);
    // Members in ascending order of their names.
    QVERIFY(text.indexOf("\"a\"") < text.indexOf("\"b\""));
    // QVariant compares numbers by value, so the integer 1 matches whichever numeric type the
    // parser returns.
    QCOMPARE(PrestaShopNetworkManager::parseJson(text, &ok).toMap(), value);
    QVERIFY(ok);
    // The flag is true from the call before, so finding it false shows that the parser resets it
    // on failure.
    PrestaShopNetworkManager::parseJson("{not json", &ok);
    QVERIFY(!ok);
}

void tst_PrestaShopNetworkManager::secretsAreMaskedInLogLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");
    // A masked value ends at the next "&" or at the end of the text; the parameters around it stay
    // readable.
    QTest::newRow("query") << "http://h/vq/index.php?service=info&exp=abc&lang=en"
                           << "http://h/vq/index.php?service=info&exp=***&lang=en";
    // An escaped ampersand, %26, belongs to the value and does not end it, so nothing of
    // "a%2Bb%26c" is left over.
    QTest::newRow("body") << "email=a%40b&password=a%2Bb%26c&token={x}"
                          << "email=a%40b&password=***&token=***";
    QTest::newRow("every secret")
        << "passwd=1&dbPassword=2&admin_password=3&admin_password_confirm=4&api_token=5"
        << "passwd=***&dbPassword=***&admin_password=***&admin_password_confirm=***&api_token=***";
    // Names must match as a whole: "mypassword" ends in a secret's name and "tokens" begins with
    // one, yet both keep their values.
    QTest::newRow("names that only end alike") << "mypassword=1&tokens=2"
                                               << "mypassword=1&tokens=2";
}

void tst_PrestaShopNetworkManager::secretsAreMaskedInLogLines()
{
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(PrestaShopNetworkManager::maskSecrets(text), masked);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code is included at the
// end, where the class definition is already known.
VELLORIA_TEST_MAIN(tst_PrestaShopNetworkManager)
#include "tst_PrestaShopNetworkManager.moc"
