/*
 * Puts shop blocks on a page scene, lets each load its web page from a PHP stub, and checks the
 * painted picture, the tool tip, the page's address and the stub's request log. The stub is shared
 * between tests, while site and view are made anew for each one, so init empties the stub's log
 * and state files before a test uses them. Stub states and project styles are set before the block
 * or reload that should see them. Loading is asynchronous: tests poll for a condition, and those
 * that compare request counts first wait until no load is under way.
 */
#include "../../generation/GenerationTestSite.h"
#include "ComponentPicture.h"
#include "ShopPageView.h"
#include "ShopStub.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/ProjectFileResources.h"
#include "project/UserSettings.h"
#include "project/WebSpace.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/blocks/editor/PrestaShopEditorClasses.h"
#include "shop/prestashop/blocks/editor/ShopBlockView.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "shop/prestashop/blocks/editor/TlvxModulePrestaShop.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineScript>

#include <memory>

namespace {

// Used by the tests that need some shop block but do not care which; the cart is the block served
// by CaRenderer.
const QString cartClass = QStringLiteral("TlvxDataPrestaShopCart");

} // namespace

// Shop blocks on the page canvas against the stand-in shop interface on loopback: the store's
// rendering in the project's style, the error answers and failures, sizes and reloads.
class tst_shop_blocks_live : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these four slots by name: the TestCase pair runs once around the whole run,
    // init and cleanup around each test and around each row of a data-driven test.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot ending in _data is not a test of its own: Qt Test calls it first to fill the rows for
    // the slot of the same name without the ending.
    void cartIsPaintedInTheProjectStyle();
    void shopTextsStayText();
    void errorStatusIsNamed();
    void stoppedShopShowsTheErrorUntilItAnswersAgain();
    void redirectWithinTheShopIsFollowed();
    void resizeNeverReloadsButPropertyChangeDoes();
    void changeDuringALoadIsLoadedAfterIt();
    void blockSizes_data();
    void blockSizes();
    void languageSwitchReachesTheBlocks();
    void editorLanguageIsThePagesLanguage_data();
    void editorLanguageIsThePagesLanguage();
    void loadingPictures();
    void pageTexts();
    void viewsAreBounded();
    void emptyProductListShowsTheFixedText();
    void sliderArrows_data();
    void sliderArrows();
    void layoutNumbers();
    void layoutCorrectionsReachThePage_data();
    void layoutCorrectionsReachThePage();

private:
    WysiwygComponent *addBlock(const QString &className);
    AbstractPrestaShopModule *module(WysiwygComponent *item) const;
    QImage paint(WysiwygComponent *item) const;
    bool waitLoaded(WysiwygComponent *item, int timeout = 20000);
    int rendererRequests(const QString &service) const;
    void pointShopAt(const ShopStub &stub);

    // Members are destroyed in reverse order, so the program folder, declared first, outlives the
    // stub, the site and the view.
    SiteProgramFolder m_program;
    std::unique_ptr<ShopStub> m_stub;
    std::unique_ptr<GenerationTestSite> m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // Passed to shopPageView by address, so it is a member: a local of init would be gone by the
    // time the test runs.
    QString m_language = QStringLiteral("en");
};

// A skip in here skips the whole run, so a machine without PHP reports no failures. The user name
// and the custom host code are the ones pointShopAt uses, so that the settings and the identity
// agree.
void tst_shop_blocks_live::initTestCase()
{
    QVERIFY(m_program.makeCurrent());
    registerPrestaShopHooks();
    registerPrestaShopEditorClasses();
    m_stub = std::make_unique<ShopStub>();
    if (!m_stub->start())
        QSKIP("php is not available");
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings->userSettings(QStringLiteral("tester"), true);
    QVERIFY(user);
    user->customConnexionSettings().setHostCode(CustomConnexionSettings::customHostCode());
    settings->setRecentUser(QStringLiteral("tester"));
    pointShopAt(*m_stub);
}

// Makes the stub the shop in two places: the web space of the identity and the address of the
// current synchroniser. With no synchroniser the second step is passed over, which is why init
// calls this again after it has opened a site. A QVERIFY that fails here leaves just this
// function: the test is marked as failed, but the caller goes on.
void tst_shop_blocks_live::pointShopAt(const ShopStub &stub)
{
    CustomConnexionSettings connexion;
    connexion.setHostCode(CustomConnexionSettings::customHostCode());
    connexion.setInternetAdress(stub.baseUrl());
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(connexion));
    Identity::instance().assign(QStringLiteral("tester"), webSpace);
    // The site's shop folder stays empty: the stub answers at the root.
    if (PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current())
        synchronizer->setBaseUrl(stub.baseUrl());
}

void tst_shop_blocks_live::init()
{
    // The stub outlives a single test, so its log and states are emptied here, whatever the test
    // before left behind, even one that ended early at a failed check.
    m_stub->clearRequests();
    for (const char *name : {"mode", "message", "storename", "foreign", "pages"})
        m_stub->setStateFile(QString::fromLatin1(name), QByteArray());
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->reload();
    // Stops the test here, before a block loads, if the project has no address for jquery.js.
    QVERIFY(!m_site->project.staticFiles()->url(QStringLiteral("jquery.js"), true).isEmpty());
    // pointShopAt skips a null synchroniser in silence, so its presence is checked first;
    // otherwise the blocks could ask another address and fail much later with a puzzling timeout.
    QVERIFY(PrestaShopSynchronizer::current());
    pointShopAt(*m_stub);
    m_view = shopPageView(&m_language);
}

// Undoes init in reverse: the view goes first, as the blocks on its page belong to the site's
// project.
void tst_shop_blocks_live::cleanup()
{
    m_view.reset();
    m_site.reset();
}

// By now cleanup has dropped the last view. Qt WebEngine needs the pages gone before the profile
// they use, so the shutdown has to stay here and not move into a step that runs while a view
// exists.
void tst_shop_blocks_live::cleanupTestCase()
{
    ShopWebProfile::shutdown();
    Identity::instance().reset();
}

WysiwygComponent *tst_shop_blocks_live::addBlock(const QString &className)
{
    return m_view->pageScene()->addNewElement(className, QString());
}

// Null for a null item and for a block that is not a shop block. waitLoaded relies on this to
// return false; the tests use the result directly once they have checked the item.
AbstractPrestaShopModule *tst_shop_blocks_live::module(WysiwygComponent *item) const
{
    return item ? qobject_cast<AbstractPrestaShopModule *>(item->module()) : nullptr;
}

// Called for its effect too: tests that read the tool tip paint the block first and may throw the
// picture away.
QImage tst_shop_blocks_live::paint(WysiwygComponent *item) const
{
    return componentPicture(item);
}

// Waits for the loaded page and for a picture of it, as either can be there without the other. A
// timeout returns false and does not fail the test, so callers wrap the call in QVERIFY. It says
// nothing about a reload in progress; isRendererLoading answers that.
bool tst_shop_blocks_live::waitLoaded(WysiwygComponent *item, int timeout)
{
    AbstractPrestaShopModule *block = module(item);
    return block
           && TestWaits::until(
               [block] { return block->isLoaded() && !block->renderCache().isNull(); }, timeout);
}

// Every request of the service in the stub's log: a reload asks for the same address again. The
// requests a block's page makes name its address too, as their referrer: they are not counted.
int tst_shop_blocks_live::rendererRequests(const QString &service) const
{
    QFile log(m_stub->stateFolder() + QStringLiteral("/requests.log"));
    // A log that cannot be opened counts as zero requests, so a caller that polls simply keeps
    // waiting.
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int count = 0;
    // The log holds one JSON object to a line. The empty piece after the last line break, or a
    // line written only in part, parses to an empty object, whose service matches no name.
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        // The comparison adds 1 or 0: a log with AcRenderer twice and CuRenderer once gives 2 for
        // "AcRenderer".
        count += request.value(QStringLiteral("get")).toObject().value(QStringLiteral("service"))
                 == service;
    }
    return count;
}

void tst_shop_blocks_live::cartIsPaintedInTheProjectStyle()
{
    // A second stub has an address of its own and so is another origin. The first stub is told of
    // a picture kept there, and the second one's log shows at the end whether the shop's page went
    // to fetch it.
    ShopStub other;
    QVERIFY(other.start());
    QVERIFY(other.putPicture(QStringLiteral("far.png"), QImage(4, 4, QImage::Format_RGB32)));
    m_stub->setStateFile(QStringLiteral("foreign"),
                         (other.baseUrl() + QStringLiteral("/pictures/far.png")).toUtf8());
    // Set before the block is added, so the block's first load is already made with the red
    // background.
    m_site->project.shopBlockStyleProperties(PSExposablePropertyGroupList::Cart)
        ->findGroup(QStringLiteral("general"))
        ->findProperty(QStringLiteral("backgroundColor"))
        ->setValue(QColor(Qt::red));

    WysiwygComponent *item = addBlock(cartClass);
    QVERIFY(item);
    QCOMPARE(item->geometry().size(), QSize(175, 30));
    QVERIFY(waitLoaded(item));
    // waitLoaded asks for some picture, not for the final one, so the colour is polled.
    VELLORIA_TRY_COMPARE(paint(item).pixelColor(3, 3), QColor(Qt::red), 10000);
    // The tool tip is where a block reports errors, so after a good load it must be empty.
    QVERIFY(item->toolTip().isEmpty());
    QVERIFY(PrestaShopPainter::isShopReachable());

    const QList<QJsonObject> requests = m_stub->requests();
    // Without this flag the loop would pass even if the block had sent no CaRenderer request at
    // all.
    bool seen = false;
    for (const QJsonObject &request : requests) {
        if (request.value(QStringLiteral("get")).toObject().value(QStringLiteral("service"))
            != QLatin1String("CaRenderer"))
            continue;
        seen = true;
        const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
        QCOMPARE(headers.value(QStringLiteral("Cache-Control")).toString(),
                 QStringLiteral("no-cache"));
        QCOMPARE(headers.value(QStringLiteral("Pragma")).toString(), QStringLiteral("no-cache"));
        QCOMPARE(headers.value(QStringLiteral("User-Agent")).toString().toLatin1(),
                 PrestaShopNetworkManager::userAgent);
    }
    QVERIFY(seen);
    QVERIFY2(other.requests().isEmpty(), "a page of the shop reached another origin");
}

void tst_shop_blocks_live::shopTextsStayText()
{
    // The tool tip is rich text because of its qt element, so a message put in unchanged would
    // turn x bold. It has to arrive escaped: "<" becomes "&lt;", ">" becomes "&gt;" and "&"
    // becomes "&amp;".
    m_stub->setStateFile(QStringLiteral("message"), "<b>x</b> & y");
    WysiwygComponent *item = addBlock(cartClass);
    QVERIFY(item);
    // The block may have no page during the first polls, so a null page counts as not ready. The
    // wait is for the reply itself and not for waitLoaded, since this answer is a message and no
    // rendering.
    VELLORIA_TRY_VERIFY(
        !module(item)->shopPage() ? false : !module(item)->shopPage()->replyData().isEmpty(),
        20000);
    paint(item);
    QCOMPARE(item->toolTip(), QStringLiteral("<qt>&lt;b&gt;x&lt;/b&gt; &amp; y</qt>"));
}

// An HTTP error shows as the block's display name, a colon and the standard phrase of the status,
// here "Not Found" for 404. The name is escaped because it goes into rich text.
void tst_shop_blocks_live::errorStatusIsNamed()
{
    m_stub->setMode(QStringLiteral("404"));
    WysiwygComponent *item = addBlock(cartClass);
    QVERIFY(item);
    const QString expected = QStringLiteral("<qt>") + item->module()->displayName().toHtmlEscaped()
                             + QStringLiteral(": Not Found</qt>");
    // The comma operator paints on each poll before it compares, as the tool tip follows the
    // painting; waiting on the tool tip alone could time out.
    VELLORIA_TRY_VERIFY((paint(item), item->toolTip() == expected), 20000);
    // The shop did answer, yet an error status counts as unreachable, just like the stopped stub
    // in the next test.
    QVERIFY(!PrestaShopPainter::isShopReachable());
    QVERIFY(!module(item)->isLoaded());
}

// Takes one block through loaded, failed and loaded again. Both the tool tip and the painter's
// reachable flag must follow in each direction, so an error may not stick once the shop answers.
void tst_shop_blocks_live::stoppedShopShowsTheErrorUntilItAnswersAgain()
{
    WysiwygComponent *item = addBlock(cartClass);
    QVERIFY(waitLoaded(item));
    // The block has loaded by now, so the error has to replace a good picture and not just an
    // empty block.
    m_stub->stop();
    module(item)->reloadWebKitRenderer();
    VELLORIA_TRY_VERIFY((paint(item), !item->toolTip().isEmpty()), 20000);
    QVERIFY(!PrestaShopPainter::isShopReachable());
    QVERIFY(module(item)->shopPage()->lastErrorPageExtensionOption().errorCode != -1);

    // The new stub is started before it replaces the old one and then serves the later tests as
    // well. It has an address of its own, so pointShopAt must run before the reload, or the block
    // would ask the stopped one again.
    auto restarted = std::make_unique<ShopStub>();
    QVERIFY(restarted->start());
    m_stub = std::move(restarted);
    pointShopAt(*m_stub);
    // The failed load has to be over first, so that the next reload is a load of its own that goes
    // to the new address.
    VELLORIA_TRY_VERIFY(!module(item)->isRendererLoading(), 20000);
    module(item)->reloadWebKitRenderer();
    QVERIFY(waitLoaded(item));
    VELLORIA_TRY_VERIFY((paint(item), item->toolTip().isEmpty()), 10000);
    QVERIFY(PrestaShopPainter::isShopReachable());
}

void tst_shop_blocks_live::redirectWithinTheShopIsFollowed()
{
    m_stub->setMode(QStringLiteral("302"));
    WysiwygComponent *item = addBlock(cartClass);
    QVERIFY(waitLoaded(item));
    // The stub's redirect leads to an address with moved=1. Finding it in the page's own address
    // shows that the block went there, and not merely that something was painted.
    QVERIFY(module(item)->shopPage()->url().query().contains(QStringLiteral("moved=1")));
}

// Both cases go through onPropertyChanged, and the property's name decides: "resizing" only gives
// the view its new size, while "backgroundColor" needs a new rendering from the store. If the
// first load makes one request, the count stays 1 after the resize and becomes 2 after the colour.
void tst_shop_blocks_live::resizeNeverReloadsButPropertyChangeDoes()
{
    WysiwygComponent *item = addBlock(QStringLiteral("TlvxDataPrestaShopAccount"));
    QVERIFY(waitLoaded(item));
    // The count is read once the block has loaded: no reload is under way.
    VELLORIA_TRY_VERIFY(!module(item)->isRendererLoading(), 20000);
    const int loads = rendererRequests(QStringLiteral("AcRenderer"));
    QVERIFY(loads > 0);

    // The data gets the new size first, because the module is told only the name of the change.
    // 400 by 17 keeps within the block's limits: at least 250 wide, with a height fixed at 17.
    item->getData()->setSize(QSize(400, 17));
    item->module()->onPropertyChanged(QStringLiteral("resizing"));
    VELLORIA_TRY_COMPARE(module(item)->shopView()->size(), QSize(400, 17), 5000);
    // A reload would have started within the call.
    QVERIFY(!module(item)->isRendererLoading());
    QCOMPARE(rendererRequests(QStringLiteral("AcRenderer")), loads);

    item->module()->onPropertyChanged(QStringLiteral("backgroundColor"));
    VELLORIA_TRY_COMPARE(rendererRequests(QStringLiteral("AcRenderer")), loads + 1, 10000);
    // One reload, not one for the resize as well.
    VELLORIA_TRY_VERIFY(!module(item)->isRendererLoading(), 20000);
    // Counted again after the load has ended: the poll above stops as soon as the count fits and
    // would not see a further request.
    QCOMPARE(rendererRequests(QStringLiteral("AcRenderer")), loads + 1);
}

// An edit, or its undo, made while the block's page loads is not lost: its page follows.
void tst_shop_blocks_live::changeDuringALoadIsLoadedAfterIt()
{
    WysiwygComponent *item = addBlock(QStringLiteral("TlvxDataPrestaShopAccount"));
    QVERIFY(waitLoaded(item));
    VELLORIA_TRY_VERIFY(!module(item)->isRendererLoading(), 20000);
    // With one request so far, the held reload makes it 2, and the two changes made during it add
    // a single further request, 3 in the end.
    const int loads = rendererRequests(QStringLiteral("AcRenderer"));

    // The store holds its answer: the block's page stays loading.
    m_stub->setMode(QStringLiteral("hold"));
    item->module()->onPropertyChanged(QStringLiteral("backgroundColor"));
    // The stub logs a request before it answers, so the count rises while the answer is still
    // held. This wait also makes sure the reload has met the hold mode before the mode is changed
    // again.
    VELLORIA_TRY_COMPARE(rendererRequests(QStringLiteral("AcRenderer")), loads + 1, 10000);
    QVERIFY(module(item)->isRendererLoading());
    // Two changes, not one, to show that changes made during a load are gathered into one reload
    // and not queued one by one.
    item->module()->onPropertyChanged(QStringLiteral("backgroundColor"));
    item->module()->onPropertyChanged(QStringLiteral("backgroundColor"));
    // An empty mode lets the stub answer normally, which ends the held load.
    m_stub->setMode(QString());

    // The changes made meanwhile are loaded once, after the held load.
    VELLORIA_TRY_COMPARE(rendererRequests(QStringLiteral("AcRenderer")), loads + 2, 20000);
    QVERIFY(waitLoaded(item));
    VELLORIA_TRY_VERIFY(!module(item)->isRendererLoading(), 20000);
    QCOMPARE(rendererRequests(QStringLiteral("AcRenderer")), loads + 2);
}

void tst_shop_blocks_live::blockSizes_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // A maximum width of -1 leaves the width open, which is why the resize test can ask for 400.
    // The cart and the currency block have equal size, minimum and maximum, so they cannot be
    // resized at all.
    QTest::newRow("account") << QStringLiteral("TlvxDataPrestaShopAccount") << QSize(250, 17)
                             << QSize(250, 17) << QSize(-1, 17);
    QTest::newRow("cart") << cartClass << QSize(175, 30) << QSize(175, 30) << QSize(175, 30);
    QTest::newRow("currency") << QStringLiteral("TlvxDataPrestaShopCurrency") << QSize(92, 16)
                              << QSize(92, 16) << QSize(92, 16);
}

void tst_shop_blocks_live::blockSizes()
{
    QFETCH(QString, className);
    QFETCH(QSize, size);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    WysiwygComponent *item = addBlock(className);
    QVERIFY(item);
    QCOMPARE(item->geometry().size(), size);
    QCOMPARE(item->minimumSize(), minimum);
    QCOMPARE(item->maximumSize(), maximum);
    const QStringList sheets = item->module()->inspectorSheetNames();
    // The first sheet name is left out of the comparison; the two after it must be these, in this
    // order.
    QCOMPARE(sheets.mid(1), QStringList({QStringLiteral("PrestaShopCustomizationInspector"),
                                         QStringLiteral("InspectorGeometry")}));
}

// The reload is called by name, which works only while reloadWebKitRenderer stays known to Qt's
// meta-object system. A rename would still compile and show up here at run time.
void tst_shop_blocks_live::languageSwitchReachesTheBlocks()
{
    WysiwygComponent *item = addBlock(QStringLiteral("TlvxDataPrestaShopCurrency"));
    QVERIFY(waitLoaded(item));
    // The count is read once the block has loaded: no reload is under way.
    VELLORIA_TRY_VERIFY(!module(item)->isRendererLoading(), 20000);
    const int loads = rendererRequests(QStringLiteral("CuRenderer"));
    // The main window reloads the shop blocks by name when the language changes.
    QVERIFY(QMetaObject::invokeMethod(item->module(), "reloadWebKitRenderer"));
    VELLORIA_TRY_COMPARE(rendererRequests(QStringLiteral("CuRenderer")), loads + 1, 10000);
    QVERIFY(waitLoaded(item));
    // The store knows Portuguese as "br".
    QCOMPARE(AbstractPrestaShopModule::withEditorLanguage(
                 QStringLiteral("http://s/vq/index.php?service=CuRenderer&lang=pt")),
             QStringLiteral("http://s/vq/index.php?service=CuRenderer&lang=br"));
}

// The editor asks for the language the published page asks for: only the code "pt" itself is
// sent as "br", never another code or text that merely begins with it.
void tst_shop_blocks_live::editorLanguageIsThePagesLanguage_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("asked");
    const QString base = QStringLiteral("http://s/vq/index.php?service=PrRenderer");
    // The code stands in the middle here and at the end in the next row, so the replacement has to
    // stop at an ampersand as well as at the end of the address.
    QTest::newRow("pt") << base + "&lang=pt&filter=list" << base + "&lang=br&filter=list";
    QTest::newRow("pt last") << base + "&lang=pt" << base + "&lang=br";
    QTest::newRow("pt_BR") << base + "&lang=pt_BR&q=1" << base + "&lang=pt_BR&q=1";
    QTest::newRow("pt-BR") << base + "&lang=pt-BR" << base + "&lang=pt-BR";
    QTest::newRow("upper case") << base + "&lang=PT" << base + "&lang=PT";
    // "%3D" is an encoded equals sign, so this search text reads "blang=pt" once decoded. Work on
    // a decoded address, or a plain text search for "lang=pt", would change what the visitor looks
    // for.
    QTest::newRow("query text") << base + "&lang=fr&q=blang%3Dpt" << base + "&lang=fr&q=blang%3Dpt";
    // Here "lang=pt" is a folder in front of the question mark; changing it would ask for a page
    // that is somewhere else.
    QTest::newRow("folder") << "http://s/lang=pt/vq/index.php?service=CaRenderer&lang=de"
                            << "http://s/lang=pt/vq/index.php?service=CaRenderer&lang=de";
}

void tst_shop_blocks_live::editorLanguageIsThePagesLanguage()
{
    QFETCH(QString, url);
    QFETCH(QString, asked);
    QCOMPARE(AbstractPrestaShopModule::withEditorLanguage(url), asked);
}

void tst_shop_blocks_live::loadingPictures()
{
    QCOMPARE(AbstractPrestaShopModule::loadingKind(0), int(PrestaShopPainter::ProductLoading));
    QCOMPARE(AbstractPrestaShopModule::loadingKind(1), int(PrestaShopPainter::AccountLoading));
    QCOMPARE(AbstractPrestaShopModule::loadingKind(2), int(PrestaShopPainter::CartLoading));
    QCOMPARE(AbstractPrestaShopModule::loadingKind(3), int(PrestaShopPainter::CurrencyLoading));
    // 9 lies outside the four known kinds and gets the same picture as 3, so an unknown number
    // still gives something to paint.
    QCOMPARE(AbstractPrestaShopModule::loadingKind(9), int(PrestaShopPainter::CurrencyLoading));
    QCOMPARE(AbstractPrestaShopModule::loadingText(), QStringLiteral("Loading..."));
    QCOMPARE(
        AbstractPrestaShopModule::noProductText(),
        QStringLiteral("You have to select one or more products for this shop to be visible."));
}

void tst_shop_blocks_live::pageTexts()
{
    QCOMPARE(CustomWebPage::standardReasonPhrase(404), QStringLiteral("Not Found"));
    // A status without a standard phrase gives an empty text, not an invented one.
    QCOMPARE(CustomWebPage::standardReasonPhrase(599), QString());
    // The switch is static, so the log stays off for the tests that run after this one.
    CustomWebPage::setJavaScriptLogEnabled(false);
    QVERIFY(!CustomWebPage::isJavaScriptLogEnabled());
}

// With N for maximumViews, the loop asks N + 1 times: N requests are answered within the call and
// the last one waits. Deleting a view lets the waiting request have its place, so the list goes
// from N to N - 1 and back to N. The second deletion leaves N - 1, because the request still in
// the queue belongs to an owner that is gone.
void tst_shop_blocks_live::viewsAreBounded()
{
    ShopWebProfile *profile = ShopWebProfile::forSynchronizer(PrestaShopSynchronizer::current());
    QVERIFY(profile);
    QObject owner;
    QList<ShopBlockView *> views;
    const auto keep = [&views](ShopBlockView *view) {
        views.append(view);
    };
    for (int i = 0; i <= ShopWebProfile::maximumViews; ++i)
        profile->requestView(&owner, keep);
    QCOMPARE(views.size(), ShopWebProfile::maximumViews);
    // The count covers live views wherever they were made. The comparison holds because cleanup
    // has removed the blocks of earlier tests and this test adds none.
    QCOMPARE(ShopWebProfile::liveViewCount(), ShopWebProfile::maximumViews);

    // A waiting owner that is gone gets nothing; the next one gets the freed view.
    {
        QObject gone;
        profile->requestView(&gone, keep);
    }
    delete views.takeFirst();
    // Polled, because the list is filled again only when the event loop runs.
    QTRY_COMPARE(views.size(), ShopWebProfile::maximumViews);
    QCOMPARE(ShopWebProfile::liveViewCount(), ShopWebProfile::maximumViews);
    delete views.takeFirst();
    // The freed view is handed out by a queued call.
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    QCOMPARE(views.size(), ShopWebProfile::maximumViews - 1);
    // The views handed to the callback are the test's to delete; left alive, they would use up
    // places that the blocks of later tests need.
    qDeleteAll(views);
}

void tst_shop_blocks_live::emptyProductListShowsTheFixedText()
{
    // The shop interface answers an empty list with message 18, whose own text is not shown.
    WysiwygComponent *item = addBlock(QStringLiteral("TlvxDataPrestaShop"));
    QVERIFY(item);
    QCOMPARE(item->geometry().size(), QSize(550, 330));
    QCOMPARE(item->minimumSize(), QSize(30, 30));
    const QString expected = QStringLiteral("<qt>")
                             + AbstractPrestaShopModule::noProductText().toHtmlEscaped()
                             + QStringLiteral("</qt>");
    // A new product block has no products chosen, so its first load already brings the answer
    // under test, and nothing needs to be set.
    VELLORIA_TRY_VERIFY((paint(item), item->toolTip() == expected), 20000);
}

void tst_shop_blocks_live::sliderArrows_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("arrows");
    // With a single page there is nothing to slide to, so the arrows have to stay away; two pages
    // is the smallest number that needs them.
    QTest::newRow("one page") << 1 << false;
    QTest::newRow("two pages") << 2 << true;
}

void tst_shop_blocks_live::sliderArrows()
{
    QFETCH(int, pages);
    QFETCH(bool, arrows);
    m_stub->setStateFile(QStringLiteral("pages"), QByteArray::number(pages));
    WysiwygComponent *item = addBlock(QStringLiteral("TlvxDataPrestaShop"));
    QVERIFY(item);
    auto *block = qobject_cast<TlvxModulePrestaShop *>(item->module());
    QVERIFY(block);
    // The list is set in the block itself, as no sheet edits it: a selected block's general
    // sheet would write its own copy back when the store's layouts arrive.
    m_view->pageScene()->clearSelection();
    block->productData()->setProducts({QStringLiteral("1"), QStringLiteral("2")});
    VELLORIA_TRY_VERIFY(!block->isRendererLoading(), 20000);
    // Created after the first load and before the change, so that no signal of the new load is
    // missed.
    QSignalSpy checked(block, &TlvxModulePrestaShop::secondPageChecked);
    block->onPropertyChanged(QStringLiteral("products"));
    QVERIFY(waitLoaded(item));
    // The first load and the one for the two products make two requests; a third shows that the
    // block itself asks the store once more.
    VELLORIA_TRY_COMPARE(rendererRequests(QStringLiteral("PrRenderer")) >= 3, true, 10000);
    // Arrows appear once the slider's script has run; their absence needs a settled page.
    if (arrows)
        VELLORIA_TRY_VERIFY(block->arrowsShown(), 10000);
    VELLORIA_TRY_VERIFY(!checked.isEmpty(), 20000);
    QCOMPARE(block->arrowsShown(), arrows);
    // Stays invalid until the page answers, which keeps "no answer yet" apart from the answer
    // false.
    QVariant found;
    block->shopPage()->runJavaScript(
        QStringLiteral("!!document.getElementById('bl') && !!document.getElementById('br')"),
        QWebEngineScript::MainWorld, [&found](const QVariant &result) { found = result; });
    VELLORIA_TRY_VERIFY(found.isValid(), 5000);
    // The block's own flag and the elements in its page must agree, or the editor would report
    // arrows the visitor does not see.
    QCOMPARE(found.toBool(), arrows);
}

void tst_shop_blocks_live::layoutNumbers()
{
    // The number follows "layout=", with or without the word "layout" before it, and ends at the
    // next parameter: "layout3&pn=1" gives 3. No digits give 0, and "12" is read whole, not as 1.
    QCOMPARE(TlvxModulePrestaShop::layoutNumber(
                 QStringLiteral("http://s/vq/index.php?service=PrRenderer&layout=layout3&pn=1")),
             3);
    QCOMPARE(TlvxModulePrestaShop::layoutNumber(QStringLiteral("http://s/vq/index.php?layout=")),
             0);
    QCOMPARE(TlvxModulePrestaShop::layoutNumber(QStringLiteral("http://s/vq/index.php?layout=12")),
             12);
    QCOMPARE(TlvxModulePrestaShop::layoutCorrections(3).size(), 2);
    QVERIFY(TlvxModulePrestaShop::layoutCorrections(6).isEmpty());
}

void tst_shop_blocks_live::layoutCorrectionsReachThePage_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("padding");
    QTest::newRow("layout2") << "layout2"
                             << "8px";
    QTest::newRow("layout3") << "layout3"
                             << "8px";
    // The contrast to the two rows above: this layout ends with no padding, so a correction
    // applied to every layout would be noticed.
    QTest::newRow("layout4") << "layout4"
                             << "0px";
}

// The block pads the rows of the store's list as its layout needs, in the page it paints.
void tst_shop_blocks_live::layoutCorrectionsReachThePage()
{
    QFETCH(QString, layout);
    QFETCH(QString, padding);
    WysiwygComponent *item = addBlock(QStringLiteral("TlvxDataPrestaShop"));
    QVERIFY(item);
    auto *block = qobject_cast<TlvxModulePrestaShop *>(item->module());
    QVERIFY(block);
    // Set in the block itself, as in sliderArrows: no sheet writes its own copy back.
    m_view->pageScene()->clearSelection();
    // One product is enough: the list then has a row whose padding can be measured.
    block->productData()->setProducts({QStringLiteral("1")});
    block->productData()->setLayoutName(layout);
    VELLORIA_TRY_VERIFY(!block->isRendererLoading(), 20000);
    block->onPropertyChanged(QStringLiteral("layoutName"));
    // The first page was loaded already and could satisfy waitLoaded on its own, so the new layout
    // must show in the address first.
    VELLORIA_TRY_VERIFY(
        block->shopPage()->url().toString().contains(QStringLiteral("layout=") + layout), 20000);
    QVERIFY(waitLoaded(item));
    // Read after the wrapper and style ran, which come after the corrections: the style sheets
    // the wrapper adds may still be on their way on a busy machine, so the row is asked again
    // until it shows them or the time is over.
    const auto rowPadding = [block] {
        // Shared with the answer, which may come after this ask gave up.
        const auto found = std::make_shared<QVariant>();
        // An empty text stands for a list without rows so far. It differs from both expected
        // values, so the outer wait just asks again.
        block->shopPage()->runJavaScript(
            QStringLiteral("(function () { var row = document.querySelector("
                           "'#featured-products_block_center li');"
                           " return row ? getComputedStyle(row).paddingBottom : ''; })()"),
            QWebEngineScript::MainWorld, [found](const QVariant &result) { *found = result; });
        TestWaits::until([found] { return found->isValid(); }, 10000);
        return found->toString();
    };
    // The lambda is called anew on each poll, and each call asks the page and waits for its
    // answer.
    VELLORIA_TRY_COMPARE(rowPadding(), padding, 20000);
}

VELLORIA_TEST_MAIN(tst_shop_blocks_live)
#include "tst_shop_blocks_live.moc"
