/*
 * Drives a real HelpViewer over a generated collection whose pages name a loopback web server. The
 * server and the collection are set up once, while each test gets a viewer of its own. The tests
 * load a page, click its links by script and then look at the view's address and text. What left
 * the view is read from the server's log and from UrlCatcher. Most steps end asynchronously, so
 * they are waited for with a time limit.
 */
#include "HelpTestCollection.h"
#include "LoopbackPeer.h"
#include "TestWaits.h"
#include "UrlCatcher.h"

#include "help/HelpViewer.h"
#include "help/WebViewProtocolHandler.h"

#include <QApplication>
#include <QHelpEngine>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineHistory>

// The help view on a collection built by the real help generator, with a loopback web server
// that the help pages name.
class tst_HelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void trailingHashesAreDropped_data();
    void trailingHashesAreDropped();
    void zoomStaysInBounds();
    void pagesLoadNothingFromOutside();
    void webLinksOpenInTheBrowser();
    void otherSchemesShowPageNotFound();
    void undisplayableFilesGoToTheDesktop();

private:
    bool load(const QString &url);
    QVariant runScript(const QString &script);
    QString pageText();

    QTemporaryDir m_folder;
    LoopbackPeer m_server;
    QHelpEngine *m_engine = nullptr;
    HelpViewer *m_viewer = nullptr;
};

void tst_HelpViewer::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString served = m_folder.filePath(QStringLiteral("web"));
    QVERIFY(QDir().mkpath(served));
    // The server has to run before the collection is built, because its port is only known then
    // and is written into the pages.
    QVERIFY(m_server.startHttpServer(served));
    QVERIFY(HelpTestCollection::build(m_folder.path(), m_server.port()));
    m_engine = new QHelpEngine(m_folder.filePath(QStringLiteral("manual.qhc")), this);
    QVERIFY(m_engine->setupData());
}

void tst_HelpViewer::init()
{
    m_viewer = new HelpViewer();
    m_viewer->setHelpEngine(m_engine);
    m_viewer->resize(600, 400);
    m_viewer->show();
}

void tst_HelpViewer::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so no viewer is left over for the next one.
    delete m_viewer;
    m_viewer = nullptr;
}

bool tst_HelpViewer::load(const QString &url)
{
    // The spy is created before the load starts, so that a quick loadFinished isn't missed. The
    // result says that the load ended in time; the flag that the signal carries isn't looked at.
    QSignalSpy finished(m_viewer, &QWebEngineView::loadFinished);
    m_viewer->setSource(QUrl(url));
    return finished.wait(15000);
}

QVariant tst_HelpViewer::runScript(const QString &script)
{
    QVariant result;
    bool done = false;
    // The page answers through a callback that runs from the event loop, so the method has to wait
    // before it can return the value. An invalid QVariant means that no answer came within ten
    // seconds.
    m_viewer->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!TestWaits::until([&done] { return done; }, 10000))
        return QVariant();
    return result;
}

QString tst_HelpViewer::pageText()
{
    QString text;
    bool done = false;
    // The text arrives by callback, as in runScript(). A timeout gives a null string, which fails
    // the comparisons in the tests.
    m_viewer->page()->toPlainText([&](const QString &value) {
        text = value;
        done = true;
    });
    if (!TestWaits::until([&done] { return done; }, 10000))
        return QString();
    return text;
}

void tst_HelpViewer::trailingHashesAreDropped_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("loaded");
    const QString intro = HelpTestCollection::pageUrl(QStringLiteral("intro.html"));
    // Only hashes with nothing behind them are removed, however many there are. An anchor with a
    // name has to survive.
    QTest::newRow("two hashes") << intro + "##" << intro;
    QTest::newRow("one hash") << intro + "#" << intro;
    QTest::newRow("anchor") << intro + "#setup" << intro + "#setup";
}

void tst_HelpViewer::trailingHashesAreDropped()
{
    QFETCH(QString, given);
    QFETCH(QString, loaded);
    QVERIFY(load(given));
    QCOMPARE(m_viewer->url().toString(), loaded);
    QVERIFY(m_viewer->isLoadFinished());
    QVERIFY(pageText().contains(QLatin1String("Intro text.")));
}

void tst_HelpViewer::zoomStaysInBounds()
{
    // The viewer is new, so the steps start from its initial zoom. Three of them must lead past
    // 1.25; the size of one step is left open.
    for (int i = 0; i < 3; ++i)
        m_viewer->zoomIn();
    QVERIFY(m_viewer->zoom() > 1.25);
    m_viewer->resetZoom();
    QCOMPARE(m_viewer->zoom(), 1.0);
    // zoom() is the viewer's own value and zoomFactor() the one the web view applies. Both are
    // compared because one could change without the other.
    QCOMPARE(m_viewer->zoomFactor(), 1.0);
    // More steps than the range holds: the zoom must stop at the minimum instead of going on down.
    for (int i = 0; i < 20; ++i)
        m_viewer->zoomOut();
    QCOMPARE(m_viewer->zoom(), HelpViewer::minimumZoom);
    // One large step is limited in the same way as many small ones.
    m_viewer->zoomIn(100);
    QCOMPARE(m_viewer->zoom(), HelpViewer::maximumZoom);
    QCOMPARE(m_viewer->zoomFactor(), HelpViewer::maximumZoom);
}

void tst_HelpViewer::pagesLoadNothingFromOutside()
{
    // The server's output grows over the whole run. Only the part after this position belongs to
    // this test.
    const qsizetype logStart = m_server.readOutput().size();
    QVERIFY(load(HelpTestCollection::pageUrl(QStringLiteral("web.html"))));
    QVERIFY(pageText().contains(QLatin1String("web link")));
    // The page has loaded with its picture and style sheet: a request of theirs would have
    // reached the server before this one, which the server does log.
    QNetworkAccessManager network;
    // This request goes around the viewer and serves as a marker in the log.
    QNetworkReply *reply = network.get(QNetworkRequest(
        QUrl(QStringLiteral("http://127.0.0.1:%1/after-the-page").arg(m_server.port()))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_server.readOutput().contains(QLatin1String("GET /after-the-page")),
                             10000);
    const QString log = m_server.readOutput().mid(logStart);
    // The first GET in the new part must be the marker itself. Had the page asked for its picture,
    // that GET would stand at a smaller index and the two positions would differ.
    QVERIFY2(log.indexOf(QLatin1String("GET")) == log.indexOf(QLatin1String("GET /after-the-page")),
             "the page reached the server");
    delete reply;
}

void tst_HelpViewer::webLinksOpenInTheBrowser()
{
    const QString page = HelpTestCollection::pageUrl(QStringLiteral("web.html"));
    QVERIFY(load(page));
    // Counted after the page has loaded, so that a later difference can only come from the click.
    const int requests = m_server.readOutput().count(QLatin1String("GET"));
    UrlCatcher catcher;
    runScript(QStringLiteral("document.getElementById('web').click(); true"));
    VELLORIA_TRY_COMPARE(catcher.urls.size(), 1, 10000);
    QCOMPARE(catcher.urls.first(),
             QUrl(QStringLiteral("http://127.0.0.1:%1/link.html").arg(m_server.port())));
    // Nothing marks a navigation that never starts: the view is watched a while for one.
    QVERIFY(!TestWaits::until(
        [&] {
            return m_viewer->url().toString() != page
                   || m_server.readOutput().count(QLatin1String("GET")) != requests;
        },
        500));
    QCOMPARE(m_viewer->url().toString(), page);
    // The click must not cause a request to the server: the address went to the catcher and
    // nowhere else.
    QCOMPARE(m_server.readOutput().count(QLatin1String("GET")), requests);
}

void tst_HelpViewer::otherSchemesShowPageNotFound()
{
    QVERIFY(load(HelpTestCollection::pageUrl(QStringLiteral("web.html"))));
    UrlCatcher catcher;
    runScript(QStringLiteral("document.getElementById('file').click(); true"));
    // The refused navigation ends before the page standing in for it is drawn.
    VELLORIA_TRY_COMPARE(pageText(), QStringLiteral("Page not found: file:///etc/hostname"), 10000);
    // The refused file address must not reach the desktop either. The user sees only the message
    // in the view.
    QVERIFY(catcher.urls.isEmpty());
}

void tst_HelpViewer::undisplayableFilesGoToTheDesktop()
{
    const QString page = HelpTestCollection::pageUrl(QStringLiteral("page2.html"));
    QVERIFY(load(page));
    UrlCatcher catcher;
    runScript(QStringLiteral("document.getElementById('docx').click(); true"));
    VELLORIA_TRY_COMPARE(catcher.urls.size(), 1, 10000);
    QVERIFY(catcher.urls.first().toLocalFile().endsWith(QLatin1String(".docx")));
    // The viewer has left a real copy on disk for the desktop, which the test has to remove.
    QFile::remove(catcher.urls.first().toLocalFile());
    // The click opens the file outside, and the view stays on the page that holds the link.
    QCOMPARE(m_viewer->url().toString(), page);
}

HELP_TEST_MAIN(tst_HelpViewer)
#include "tst_HelpViewer.moc"
