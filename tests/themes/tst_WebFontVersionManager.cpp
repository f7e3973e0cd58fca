/*
 * Runs the web font refresh end to end against an HTTP server on the loopback address, and checks
 * what it requests, what it leaves in the profile folder and when it stamps the last update.
 * initTestCase() starts the server and creates the one manager. init() then gives each data row a
 * new data folder, a null stamp and a request count of zero. A case writes its files into the
 * served folder, registers the warnings it expects, calls checkForUpdate() and polls for the
 * outcome. The served folder is shared and not emptied, so a case has to write each file it
 * depends on.
 */
#include "LoopbackPeer.h"
#include "SettingsSandbox.h"
#include "core/util/AsyncUrlDownload.h"
#include "project/ApplicationSettings.h"
#include "themes/WebFontVersionManager.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The refresh against a local HTTP server standing for the download server.
class tst_WebFontVersionManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void checkDue_data();
    void checkDue();
    void catalogSize_data();
    void catalogSize();
    void invalidDescriptor();
    void catalogAddressRefused_data();
    void catalogAddressRefused();
    void oversizeDescriptor();

private:
    int getCount();
    bool downloadsEnded() const;
    void serve(const QString &name, const QByteArray &content);
    void serveDescriptor(const QString &catalogUrl);
    QString serverUrl(const QString &path) const;
    static QByteArray fileHash(const QString &path);

    // Holds both the served folder and the numbered data folders, and is deleted with the test
    // object.
    QTemporaryDir m_root;
    QString m_served;
    LoopbackPeer m_server;
    // The server log as of the last getCount(), which marks where the next count starts.
    QString m_serverLog;
    // Owned by the test object as its QObject parent. downloadsEnded() dereferences it, so
    // initTestCase() has to run first.
    WebFontVersionManager *m_manager = nullptr;
};

namespace {

// The same number gives the same bytes, so a case can hash a second call instead of keeping the
// served content. catalog(2) lists "Family 0" and "Family 1", with the comma written before every
// item but the first.
QByteArray catalog(int items)
{
    QByteArray json = "{\"kind\":\"webfonts#webfontList\",\"items\":[";
    for (int i = 0; i < items; ++i)
        json += (i ? ",{\"family\":\"Family " : "{\"family\":\"Family ") + QByteArray::number(i)
                + "\",\"variants\":[\"regular\"]}";
    return json + "]}";
}

} // namespace

void tst_WebFontVersionManager::initTestCase()
{
    QVERIFY(m_root.isValid());
    m_served = m_root.path() + QStringLiteral("/served");
    // serve() opens files in this folder, and QFile does not create missing folders.
    QVERIFY(QDir().mkpath(m_served + QStringLiteral("/download/webfonts")));
    QVERIFY(m_server.startHttpServer(m_served));
    // The port is known only once the server runs, so this follows startHttpServer(). The empty
    // path leaves a base address without a trailing slash.
    WebFontVersionManager::setDownloadBaseUrl(serverUrl(QString()));
    m_manager = new WebFontVersionManager(this);
}

void tst_WebFontVersionManager::init()
{
    // Every case starts from a fresh profile folder, with no download of an earlier case left.
    QTRY_VERIFY_WITH_TIMEOUT(downloadsEnded(), 30000);
    // QtTest calls init() before each data row too, so the counter gives every row its own folder:
    // /data1/, /data2/ and so on.
    static int round = 0;
    const QString data = m_root.path() + QStringLiteral("/data%1/").arg(++round);
    QVERIFY(QDir().mkpath(data));
    ApplicationSettings::setCustomDataFolder(data);
    ApplicationSettings::instance()->setLastWebFontUpdate(QDateTime());
    // The result is dropped on purpose: the call moves the log mark past the requests of earlier
    // cases.
    getCount();
}

QString tst_WebFontVersionManager::serverUrl(const QString &path) const
{
    // The path has to bring its own leading slash.
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.port()) + path;
}

int tst_WebFontVersionManager::getCount()
{
    // The requests since the last call.
    const QString all = m_server.readOutput();
    // Only the text past the length kept from the last call is searched. With 420 characters kept
    // and 500 read, the last 80 count. Reading therefore consumes: a second call at once gives 0.
    const int count = int(all.mid(m_serverLog.size()).count(QStringLiteral("\"GET ")));
    m_serverLog = all;
    return count;
}

// Every download the manager started has ended and was handled: each deletes itself once its
// handler, which starts the next one if any, has returned.
bool tst_WebFontVersionManager::downloadsEnded() const
{
    // The list is also empty when no download was ever started, so this alone does not show that a
    // refresh ran.
    return m_manager->findChildren<AsyncUrlDownload *>().isEmpty();
}

void tst_WebFontVersionManager::serve(const QString &name, const QByteArray &content)
{
    // WriteOnly truncates, so a short file leaves no tail of a longer one served before.
    QFile file(m_served + QStringLiteral("/download/webfonts/") + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// The address goes into the XML unescaped, so it must not hold a quote or an ampersand. checkDue()
// reads the version 2.5 back.
void tst_WebFontVersionManager::serveDescriptor(const QString &catalogUrl)
{
    serve(QStringLiteral("webfonts.xml"),
          "<?xml version=\"1.0\"?>\n<webfonts><key val=\"google\"/><url val=\""
              + catalogUrl.toUtf8() + "\"/><version val=\"2.5\"/><hash val=\"abc\"/></webfonts>\n");
}

QByteArray tst_WebFontVersionManager::fileHash(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, which equals no real SHA-1 value, so a polling
    // comparison simply tries again until the file is there.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

void tst_WebFontVersionManager::checkDue_data()
{
    // Seconds between the stamp and now. It is used only when "stamped" is true; otherwise the
    // null stamp from init() stays.
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("stamped");
    QTest::addColumn<int>("requests");
    QTest::newRow("fresh profile") << qint64(0) << false << 2;
    QTest::newRow("one second short of three days") << qint64(259199) << true << 0;
    // 3 × 86400 = 259200, so the limit itself is already due.
    QTest::newRow("three days") << qint64(259200) << true << 2;
    // addSecs(-age) turns -3600 into a stamp one hour ahead.
    QTest::newRow("stamp in the future") << qint64(-3600) << true << 0;
}

void tst_WebFontVersionManager::checkDue()
{
    QFETCH(qint64, age);
    QFETCH(bool, stamped);
    QFETCH(int, requests);
    serveDescriptor(serverUrl(QStringLiteral("/download/webfonts/catalog.json")));
    serve(QStringLiteral("catalog.json"), catalog(301));
    // Serves twice: as the base for the stamp, and as the lower bound for the new stamp after the
    // refresh.
    const QDateTime before = QDateTime::currentDateTime();
    if (stamped)
        ApplicationSettings::instance()->setLastWebFontUpdate(before.addSecs(-age));
    if (requests) {
        // QtTest fails the case if an announced message does not arrive, so these lines are checks
        // as well. They have to stand before the call that logs.
        QTest::ignoreMessage(QtWarningMsg, "webfont update required");
        QTest::ignoreMessage(QtWarningMsg, "301 webfonts downloaded !");
    }
    WebFontVersionManager::checkForUpdate();
    if (!requests) {
        // No polling here: no event loop runs after checkForUpdate(), so this shows that the call
        // itself created no download.
        QVERIFY(downloadsEnded());
        QCOMPARE(getCount(), 0);
        return;
    }
    // The one polled sign of success. The checks after it do not wait, so they also require the
    // catalogue and the stamp to be in place once the descriptor file exists.
    QTRY_VERIFY(QFile::exists(WebFontVersionManager::descriptorPath()));
    QCOMPARE(getCount(), 2);
    QCOMPARE(fileHash(WebFontVersionManager::downloadedCatalogPath()),
             QCryptographicHash::hash(catalog(301), QCryptographicHash::Sha1));
    QVERIFY(m_manager->descriptor().isValid());
    QCOMPARE(m_manager->descriptor().version(), 2.5);
    // Reading the raw file shows that the stamp reached the disk and not just the settings object.
    QFile settings(ApplicationSettings::settingsFilePath());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("last_update_webfont"));
    // The second of slack admits a stamp without milliseconds: with a start at 12:00:00.700, a
    // stamp of 12:00:00 still passes the bound of 11:59:59.700.
    QVERIFY(ApplicationSettings::instance()->lastWebFontUpdate() >= before.addSecs(-1));

    // The next start within three days asks nothing.
    QTRY_VERIFY_WITH_TIMEOUT(downloadsEnded(), 30000);
    WebFontVersionManager::checkForUpdate();
    QVERIFY(downloadsEnded());
    QCOMPARE(getCount(), 0);
}

void tst_WebFontVersionManager::catalogSize_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<bool>("stored");
    // A catalogue needs more than 300 items to be stored.
    QTest::newRow("300 items discarded") << 300 << false;
    QTest::newRow("301 items stored") << 301 << true;
}

void tst_WebFontVersionManager::catalogSize()
{
    QFETCH(int, items);
    QFETCH(bool, stored);
    // Files of an earlier refresh are kept whole when the new catalogue is refused.
    QVERIFY(QDir().mkpath(QFileInfo(WebFontVersionManager::descriptorPath()).absolutePath()));
    {
        // The enclosing block closes both files, so their content is flushed before it is hashed.
        // 302 items differ from both rows, so the hash tells the old catalogue from a new one.
        QFile old(WebFontVersionManager::downloadedCatalogPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(catalog(302));
        QFile descriptor(WebFontVersionManager::descriptorPath());
        QVERIFY(descriptor.open(QIODevice::WriteOnly));
        descriptor.write("<webfonts><key val=\"old\"/></webfonts>\n");
    }
    const QByteArray catalogBefore = fileHash(WebFontVersionManager::downloadedCatalogPath());
    const QByteArray descriptorBefore = fileHash(WebFontVersionManager::descriptorPath());
    serveDescriptor(serverUrl(QStringLiteral("/download/webfonts/catalog.json")));
    serve(QStringLiteral("catalog.json"), catalog(items));
    QTest::ignoreMessage(QtWarningMsg, "webfont update required");
    if (stored)
        QTest::ignoreMessage(QtWarningMsg, "301 webfonts downloaded !");
    WebFontVersionManager::checkForUpdate();
    int requests = 0;
    // The macro evaluates the expression on every poll and getCount() consumes what it reports,
    // hence the running sum: polls of 1, 0 and 1 give 1, 1 and 2. Requests are the thing to wait
    // for because a refused catalogue changes no file.
    QTRY_COMPARE(requests += getCount(), 2);
    if (stored) {
        QTRY_COMPARE(fileHash(WebFontVersionManager::downloadedCatalogPath()),
                     QCryptographicHash::hash(catalog(301), QCryptographicHash::Sha1));
        QTRY_VERIFY(fileHash(WebFontVersionManager::descriptorPath()) != descriptorBefore);
    } else {
        // The second request is logged before its answer is handled. Without this wait the files
        // could be compared too early and pass untested.
        QTRY_VERIFY_WITH_TIMEOUT(downloadsEnded(), 30000);
        QCOMPARE(fileHash(WebFontVersionManager::downloadedCatalogPath()), catalogBefore);
        QCOMPARE(fileHash(WebFontVersionManager::descriptorPath()), descriptorBefore);
    }
}

void tst_WebFontVersionManager::invalidDescriptor()
{
    serve(QStringLiteral("webfonts.xml"), "<webfonts><key val=\"\"/></webfonts>\n");
    // The text is matched whole, so its spelling has to stay the same as in the message logged.
    QTest::ignoreMessage(QtWarningMsg, "con't download webfont dinstant description");
    WebFontVersionManager::checkForUpdate();
    QTRY_VERIFY(ApplicationSettings::instance()->lastWebFontUpdate().isValid());
    QTRY_VERIFY_WITH_TIMEOUT(downloadsEnded(), 30000);
    // The descriptor alone was requested; the catalogue was not.
    QCOMPARE(getCount(), 1);
    QVERIFY(!QFile::exists(WebFontVersionManager::downloadedCatalogPath()));
    // Stamped all the same: no new request before three days.
    WebFontVersionManager::checkForUpdate();
    QVERIFY(downloadsEnded());
    QCOMPARE(getCount(), 0);
}

void tst_WebFontVersionManager::catalogAddressRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("other port")
        << QStringLiteral("http://127.0.0.1:%1/catalog.json").arg(LoopbackPeer::unusedPort());
    // The port and path are those of the served catalogue, so only the spelling of the host
    // differs from the base address. The test fills in %1.
    QTest::newRow("other host") << QStringLiteral("http://localhost:%1/download/webfonts/"
                                                  "catalog.json");
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
}

void tst_WebFontVersionManager::catalogAddressRefused()
{
    QFETCH(QString, url);
    // Only one row still has a marker; arg() on a text without one logs a warning of its own.
    if (url.contains(QLatin1String("%1")))
        url = url.arg(m_server.port());
    serveDescriptor(url);
    // Large enough to be stored, so a missing file cannot be put down to the item count.
    serve(QStringLiteral("catalog.json"), catalog(301));
    QTest::ignoreMessage(QtWarningMsg, "webfont update required");
    QTest::ignoreMessage(QtWarningMsg, qPrintable("web font catalogue address refused: " + url));
    WebFontVersionManager::checkForUpdate();
    QTRY_VERIFY(ApplicationSettings::instance()->lastWebFontUpdate().isValid());
    QTRY_VERIFY_WITH_TIMEOUT(downloadsEnded(), 30000);
    // A request to the other port would not show in this log, so that row rests on the warning and
    // on the missing file.
    QCOMPARE(getCount(), 1);
    QVERIFY(!QFile::exists(WebFontVersionManager::downloadedCatalogPath()));
}

void tst_WebFontVersionManager::oversizeDescriptor()
{
    // The hash value alone is as long as the limit, so the markup around it takes the file over.
    serve(QStringLiteral("webfonts.xml"),
          "<webfonts><key val=\"google\"/><hash val=\""
              + QByteArray(WebFontVersionManager::maximumDescriptorSize, 'a') + "\"/></webfonts>");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused: larger than")));
    QTest::ignoreMessage(QtWarningMsg, "con't download webfont description");
    WebFontVersionManager::checkForUpdate();
    // Both results below also hold before anything has run, so they mean something only after this
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(downloadsEnded(), 30000);
    // Refused as a failed download: not stamped, so the next start asks again.
    QVERIFY(!ApplicationSettings::instance()->lastWebFontUpdate().isValid());
    QVERIFY(!QFile::exists(WebFontVersionManager::descriptorPath()));
}

SETTINGS_TEST_MAIN(tst_WebFontVersionManager)
#include "tst_WebFontVersionManager.moc"
