/*
 * Loads small pages from a local HTTP server into the shop block's web page and checks what it
 * reports about a frame inside the document. The pages are written once, before the server starts,
 * and one web engine profile serves all rows. Each row opens a fresh page, waits for the load,
 * asks for a probe of the content and waits again; only then are the error and reply queries
 * meaningful.
 */
#include "LoopbackPeer.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/UserSettings.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>

namespace {

// True only if the file opened and took every byte: write() returns -1 on an error, which cannot
// equal the size.
bool writePage(const QString &folder, const QString &name, const QByteArray &html)
{
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write(html) == html.size();
}

// An empty frame name leaves the iframe out, which gives the pages that stand alone or serve as
// the frame's content.
QByteArray pageWithFrame(const QByteArray &body, const QByteArray &frame)
{
    return "<!DOCTYPE html><html><body>" + body
           + (frame.isEmpty() ? QByteArray() : "<iframe src=\"" + frame + "\"></iframe>")
           + "</body></html>";
}

} // namespace

// A shop block's page whose document holds a frame: the block's content may stand in the
// frame, and the frame's failure is named as such.
class tst_ShopBlockChildFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void childFrameIsLookedInto_data();
    void childFrameIsLookedInto();

private:
    // Loads the page of the folder in a shop block's page and looks into it.
    bool load(CustomWebPage &page, const QString &name);

    QTemporaryDir m_folder;
    LoopbackPeer m_server;
    std::unique_ptr<QWebEngineProfile> m_profile;
};

void tst_ShopBlockChildFrames::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QString folder = m_folder.path();
    QVERIFY(writePage(folder, QStringLiteral("cart.html"),
                      pageWithFrame("<div id=\"vqCart\">Cart</div>", QByteArray())));
    QVERIFY(writePage(folder, QStringLiteral("other.html"),
                      pageWithFrame("<p>Welcome to my blog</p>", QByteArray())));
    QVERIFY(writePage(folder, QStringLiteral("answer.html"),
                      "<html><body><pre>{\"success\":false,\"messageId\":3,"
                      "\"message\":\"Unknown block\"}</pre></body></html>"));
    QVERIFY(writePage(folder, QStringLiteral("blank.html"), "<html><body></body></html>"));
    // Each child gets a parent named after it, so "cart" yields block-cart.html with cart.html in
    // its frame. The parent holds a block of its own, so a failure in these rows can stem from the
    // frame only. The frame's address is relative and resolves to the same server.
    for (const char *child : {"cart", "other", "answer", "blank"}) {
        QVERIFY(writePage(
            folder, QStringLiteral("block-%1.html").arg(QLatin1String(child)),
            pageWithFrame("<div class=\"vqAccount\">Account</div>", QByteArray(child) + ".html")));
    }
    QVERIFY(m_server.startHttpServer(folder));
    m_profile = std::make_unique<QWebEngineProfile>();

    // The block's texts are those of a user whose publishing parameters name a host.
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings->userSettings(QStringLiteral("tester"), true);
    QVERIFY(user);
    user->customConnexionSettings().setHostCode(CustomConnexionSettings::customHostCode());
    settings->setRecentUser(QStringLiteral("tester"));
}

void tst_ShopBlockChildFrames::cleanupTestCase()
{
    // A profile has to outlive its pages. The pages are locals of the test function, so none is
    // left when the profile goes.
    m_profile.reset();
}

// False if the load does not finish within 20 seconds, finishes as failed, or the probe is not
// answered within 10 seconds.
bool tst_ShopBlockChildFrames::load(CustomWebPage &page, const QString &name)
{
    // Both spies are connected before the load begins, so neither signal can be missed.
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    QSignalSpy probed(&page, &CustomWebPage::contentProbed);
    page.loadShopUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.port()).arg(name)));
    if (!TestWaits::until([&loaded] { return !loaded.isEmpty(); }, 20000)
        || !loaded.first().first().toBool())
        return false;
    // Probing is asynchronous: the content's findings arrive with contentProbed, and the caller's
    // checks depend on them.
    page.probe();
    return TestWaits::until([&probed] { return !probed.isEmpty(); }, 10000);
}

void tst_ShopBlockChildFrames::childFrameIsLookedInto_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("childError");
    QTest::addColumn<QString>("childMessage");
    QTest::addColumn<QString>("message");

    const QString noComponent = QStringLiteral("No New-Marketwell component found in the frame");
    QTest::newRow("no frame") << "cart.html" << false << QString() << QString();
    QTest::newRow("frame holding a block") << "block-cart.html" << false << QString() << QString();
    // The parent's own block does not make up for the frame: foreign content in it counts as a
    // child error, and its text becomes the page's message.
    QTest::newRow("frame holding another page")
        << "block-other.html" << true << QString() << noComponent;
    // A JSON reply in the frame is no child error, even with success set to false. Its text is
    // available from childReplyData() and stays out of the page's message.
    QTest::newRow("frame holding an answer of the shop interface")
        << "block-answer.html" << false << QStringLiteral("Unknown block") << QString();
    // An empty frame body is no failure either, unlike a body with content that holds no block.
    QTest::newRow("blank frame") << "block-blank.html" << false << QString() << QString();
    // The page's own failure comes after its frame's.
    QTest::newRow("page without block, no frame")
        << "other.html" << false << QString()
        << QStringLiteral("No PrestaShop component found in the frame");
}

void tst_ShopBlockChildFrames::childFrameIsLookedInto()
{
    QFETCH(QString, page);
    QFETCH(bool, childError);
    QFETCH(QString, childMessage);
    QFETCH(QString, message);

    // No parent is given, so the page is destroyed at the end of each row, before the profile.
    CustomWebPage shopPage(m_profile.get(), nullptr);
    QVERIFY(load(shopPage, page));
    QCOMPARE(shopPage.hasChildFrameError(true), childError);
    // Without looking into the content, only a status names a failure: the web engine tells
    // none of a child frame.
    QVERIFY(!shopPage.hasChildFrameError(false));
    QCOMPARE(shopPage.childFrameErrorText(true),
             childError ? QStringLiteral("No New-Marketwell component found in the frame")
                        : QString());
    QCOMPARE(shopPage.childReplyData().value(QStringLiteral("message")).toString(), childMessage);
    // The page's error has to agree with its message in either direction, be it the frame's
    // failure or its own.
    QCOMPARE(shopPage.hasError(true), !message.isEmpty());
    QCOMPARE(shopPage.errorMessage(true), message);
}

VELLORIA_TEST_MAIN(tst_ShopBlockChildFrames)
#include "tst_ShopBlockChildFrames.moc"
