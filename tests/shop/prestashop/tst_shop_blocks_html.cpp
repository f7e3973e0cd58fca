/*
 * Checks the HTML that the PrestaShop blocks write into published and preview pages, and how the
 * blocks act when copied, stored or given texts full of markup. Most tests send a block through a
 * PageWriting and examine the returned text; the last two generate a whole site, and one of these
 * also loads its pages in a headless browser. The tests share one project, the painter's reachable
 * flag, the current project and the Identity singleton, so init and cleanup reset what a test may
 * have changed.
 */
#include "../../generation/GenerationTestSite.h"
#include "GenerationServicesStub.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/Identity.h"
#include "project/MultilanguageSettings.h"
#include "project/MultilanguageSupport.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectFileResources.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/PrestaShopPainter.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopAccount.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCart.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShopCurrency.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Has no slash at its end: the expected addresses continue with "/vq/index.php".
const QString shopBase = QStringLiteral("http://example.com/shop");

class PreviewPass : public GenerationServicesStub
{
public:
    bool isPreview() const override { return preview; }
    void emitConsoleInformations(const QString &text) override { console.append(text); }
    bool preview = false;
    // Collects the messages meant for the user, so that tests can check both their text and how
    // many came.
    QStringList console;
};

// One page being written in a language, in a preview pass or a published one.
struct PageWriting
{
    // The two contexts receive the address of a pass whose site and preview flag are set only in
    // the body, so these must not be needed while the contexts are constructed.
    PageWriting(WebProject *project, const QString &language, bool preview)
        : global(project, &pass)
        , page(&global, QStringLiteral("shop.wpml"))
    {
        pass.site = project;
        pass.preview = preview;
        page.setLanguages(language, language);
        page.setSiteLanguage(language);
        page.setOutputEnabled(true);
    }
    // Returns everything the page holds so far, not just this block's part. A test that writes two
    // blocks gets both in the second result, and one that needs a fresh text makes a new
    // PageWriting.
    QString write(TlvxDataGeneric &block, int z)
    {
        block.writeIntoPage(&page, z);
        return page.output();
    }

    // The order matters: global keeps the address of pass, and page that of global. Members are
    // constructed in the order of their declaration and destroyed in reverse, so each one outlives
    // its user.
    PreviewPass pass;
    GlobalHTMLGenerationContext global;
    PageHTMLGenerationContext page;
};

// Creates the block by its class name and hands the ownership to the caller. The cast is
// unchecked, so the name must be that of a registered class derived from TlvxDataGeneric.
std::unique_ptr<TlvxDataGeneric> newBlock(const QString &className, const QString &unid)
{
    std::unique_ptr<TlvxDataGeneric> block(
        static_cast<TlvxDataGeneric *>(XmlMapping::createInstance(className)));
    block->setUnid(unid);
    return block;
}

// The picture of a placeholder div.
QImage placeholderImage(const QString &html)
{
    // The blank and the bracket after the data belong to the pattern, as the style is written
    // "url( data:image/png;base64,... )". Without a match the image is null and its size 0 x 0, so
    // the size comparisons of the callers fail.
    static const QRegularExpression data(QStringLiteral("base64,([A-Za-z0-9+/=]+) \\)"));
    const QRegularExpressionMatch match = data.match(html);
    return match.hasMatch()
               ? QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG")
               : QImage();
}

// Written in place of the page's end: what the visitor's page holds of the shop blocks.
const char shopProbe[] = R"(<pre id="out"></pre><script type="text/javascript">
(function () {
  var lines = [], blocks = document.querySelectorAll('div[id^="vq-presta-"]');
  lines.push('count=' + blocks.length);
  for (var i = 0; i < blocks.length; ++i) {
    lines.push('id' + i + '=' + blocks[i].id);
    lines.push('url-' + blocks[i].id + '=' + vqJSQuery('#' + blocks[i].id).data('vqurl'));
  }
  lines.push('prestaBase=' + prestaBase);
  lines.push('prestaHost=' + prestaHost);
  lines.push('images=' + document.getElementsByTagName('img').length);
  lines.push('title=' + document.title);
  document.getElementById('out').textContent = lines.join('\n');
})();
</script></body>)";

// The quote and the bracket would end an attribute and its tag, and the image that can't load
// would then change the page's title. The browser test looks for that title and for any image
// element.
const QString hostileFolder = QStringLiteral("x\"><img src=1 onerror=document.title='pwned'>");

} // namespace

class tst_shop_blocks_html : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cartLineOfAFrenchPage();
    void family_data();
    void family();
    void languages_data();
    void languages();
    void defaultContextAsksNoLanguage();
    void productContainer();
    void productPlaceholderWithoutProducts();
    void siteWithoutShopPublishesNoBlock_data();
    void siteWithoutShopPublishesNoBlock();
    void nullContext();
    void previewBeforeAnyPaint();
    void noOutputWritesNothing();
    void storedWithoutBackground();
    void copiesCompareEqual();
    void hostileTextsStayText();
    void generatedPagesInBrowser();
    void pageOfASiteWithoutShopLinksNoMissingScript();

private:
    std::unique_ptr<WebProject> m_project;
};

void tst_shop_blocks_html::initTestCase()
{
    // The hooks are registered before the project is made; the check below makes sure that the
    // project then has a synchronizer, which init uses before every test.
    registerPrestaShopHooks();
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->prestaShopSynchronizer());
    // The blocks of these pages show the shop installed for the site.
    m_project->setPrestaShopCurrentInstall(QStringLiteral("shop"));
}

void tst_shop_blocks_html::init()
{
    // Undoes what single tests change: hostileTextsStayText replaces the address, family and
    // productPlaceholderWithoutProducts set the shop reachable, and defaultContextAsksNoLanguage
    // sets a current project.
    m_project->prestaShopSynchronizer()->setBaseUrl(shopBase);
    PrestaShopPainter::setShopReachable(false);
    WebProject::setCurrentProject(nullptr);
}

void tst_shop_blocks_html::cleanup()
{
    // The browser test signs in a user; Qt Test calls cleanup even after a failed check, so the
    // sign-in can't reach the next test.
    Identity::instance().reset();
}

void tst_shop_blocks_html::cartLineOfAFrenchPage()
{
    auto cart = newBlock(QStringLiteral("TlvxDataPrestaShopCart"), QStringLiteral("k2x9"));
    cart->geometry().setPos(QPoint(12, 34));
    // Differs from the 10042 given to write, so the check below shows that the page's order wins
    // over the block's own.
    cart->geometry().setZ(7);
    PageWriting writing(m_project.get(), QStringLiteral("fr"), false);
    const QString html = writing.write(*cart, 10042);
    // The ampersand stays written as &amp; inside the script, where HTML does not decode it; the
    // browser test expects the same text in the page's data.
    QVERIFY2(
        html.contains(QStringLiteral(
            "<script type=\"text/javascript\">vqJSQuery(\"#vq-presta-ca-k2x9\").data(\"vqurl\", "
            "\"http://example.com/shop/vq/index.php?service=CaRenderer&amp;lang=fr\");"
            "</script>")),
        qPrintable(html));
    QVERIFY(html.startsWith(QStringLiteral("<div id=\"vq-presta-ca-k2x9\" style=\"")));
    // This second z-index stands last in the style, and in CSS the later declaration wins: the
    // cart is stacked at 15000 whatever order the page gives.
    QVERIFY(html.contains(QStringLiteral(";;z-index:15000;display:none;\"></div>")));
    // The stacking order the page gives replaces the marker; the positions keep their numbers.
    QVERIFY(html.contains(QStringLiteral("z-index:10042;")));
    QVERIFY(html.contains(QStringLiteral("left:12px;")));
    QVERIFY(!html.contains(QStringLiteral("#_")));
}

void tst_shop_blocks_html::family_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("aboveThePage");
    // The ids of the placeholder contain "err", so a preview picture can't be mistaken for the
    // container that the shop fills.
    QTest::newRow("account") << "TlvxDataPrestaShopAccount"
                             << "vq-presta-ac-"
                             << "vq-presta-err-ac-"
                             << "AcRenderer" << false;
    QTest::newRow("cart") << "TlvxDataPrestaShopCart"
                          << "vq-presta-ca-"
                          << "vq-presta-err-ca-"
                          << "CaRenderer" << true;
    QTest::newRow("currency") << "TlvxDataPrestaShopCurrency"
                              << "vq-presta-cu-"
                              << "vq-presta-err-cu-"
                              << "CuRenderer" << false;
}

// Takes each block through three writings: published, preview with the shop unreachable, and
// preview with it reachable. Only the second gives a picture; the other two carry the address for
// the shop's content.
void tst_shop_blocks_html::family()
{
    QFETCH(QString, className);
    QFETCH(QString, container);
    QFETCH(QString, placeholder);
    QFETCH(QString, service);
    QFETCH(bool, aboveThePage);
    auto block = newBlock(className, QStringLiteral("u1"));
    QCOMPARE(block->className(), className);
    QCOMPARE(block->geometry().size(), QSize(100, 30));
    // Without an editor registered, the block has no module.
    QVERIFY(!block->createModule());

    PageWriting published(m_project.get(), QStringLiteral("de"), false);
    const QString html = published.write(*block, 3);
    // The id stands once on the div and once in the script's selector. Both must be the same text,
    // or the script would attach the address to nothing.
    QCOMPARE(html.count(QStringLiteral("id=\"") + container + QStringLiteral("u1\"")), 1);
    QCOMPARE(html.count(QStringLiteral("\"#") + container + QStringLiteral("u1\"")), 1);
    QVERIFY(html.contains(QStringLiteral("service=%1&amp;lang=de\"").arg(service)));
    QCOMPARE(html.contains(QStringLiteral("z-index:15000;")), aboveThePage);
    QVERIFY(html.contains(QStringLiteral("px;;")));

    PageWriting preview(m_project.get(), QStringLiteral("de"), true);
    const QString picture = preview.write(*block, 3);
    QVERIFY(picture.startsWith(QStringLiteral("<div id=\"%1u1\" style=\"").arg(placeholder)));
    QVERIFY(picture.contains(QStringLiteral(";;background-image: url( data:image/png;base64,")));
    QVERIFY(!picture.contains(QStringLiteral("vqurl")));
    QCOMPARE(placeholderImage(picture).size(), QSize(100, 30));

    // The flag is read while the block is written, so the same block now gives the live container
    // in a preview. A new PageWriting keeps the earlier picture out of the result.
    PrestaShopPainter::setShopReachable(true);
    PageWriting reachable(m_project.get(), QStringLiteral("de"), true);
    QVERIFY(reachable.write(*block, 3).contains(QStringLiteral("vqurl")));
}

void tst_shop_blocks_html::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("asked");
    // Only the exact code "pt" is changed, to "br". A code with a region or in capitals is passed
    // on as it is, and an empty one stays empty.
    QTest::newRow("pt") << "pt"
                        << "br";
    QTest::newRow("pt-BR") << "pt-BR"
                           << "pt-BR";
    QTest::newRow("PT") << "PT"
                        << "PT";
    QTest::newRow("none") << ""
                          << "";
}

void tst_shop_blocks_html::languages()
{
    QFETCH(QString, language);
    QFETCH(QString, asked);
    auto account = newBlock(QStringLiteral("TlvxDataPrestaShopAccount"), QStringLiteral("a"));
    TlvxDataPrestaShop product;
    // A product list without products is left out of a published page, so it needs one for its
    // address to appear.
    product.setProducts({QStringLiteral("3")});
    PageWriting writing(m_project.get(), language, false);
    QVERIFY(writing.write(*account, 0).contains(QStringLiteral("lang=%1\"").arg(asked)));
    // The result holds the account's text too, but there a quote follows the language, while the
    // product address goes on with &amp;. The two patterns therefore can't match each other's
    // block.
    QVERIFY(writing.write(product, 0).contains(QStringLiteral("lang=%1&amp;").arg(asked)));
}

void tst_shop_blocks_html::defaultContextAsksNoLanguage()
{
    // The editor context below is made without naming a project, so one is offered as the current
    // project; init clears it before the next test.
    WebProject::setCurrentProject(m_project.get());
    auto currency = newBlock(QStringLiteral("TlvxDataPrestaShopCurrency"), QStringLiteral("c"));
    HTMLElementTemplateContext editor;
    const QString html = currency->componentHtml(&editor);
    QVERIFY2(html.contains(QStringLiteral("service=CuRenderer&amp;lang=\");")), qPrintable(html));
}

void tst_shop_blocks_html::productContainer()
{
    TlvxDataPrestaShop product;
    product.setUnid(QStringLiteral("p7"));
    // A category list needs no products of its own: the category's number 5 becomes the query
    // "q=5".
    product.setFilterType(PrestaShopSynchronizer::FilterCategory);
    product.setCategoryId(5);
    product.setLayoutProducts(12);
    product.setLayoutName(QStringLiteral("layout2"));
    PageWriting writing(m_project.get(), QStringLiteral("fr"), false);
    const QString html = writing.write(product, 20);
    // Used twice with a different "ps": the plain link asks for 100 products, the script's address
    // for the 12 of the layout.
    const QString address = QStringLiteral(
        "http://example.com/shop/vq/index.php?service=PrRenderer&amp;lang=fr&amp;filter=category"
        "&amp;q=5&amp;pn=1&amp;ps=%1&amp;layout=layout2");
    // The unid follows "vq-presta-pr" without a hyphen, giving "prp7", whereas the placeholder's
    // id has one, as in "vq-presta-err-pr-p8". The size of 400 x 300 is the block's default, since
    // the test sets none.
    QCOMPARE(html,
             QStringLiteral("<div id=\"vq-presta-prp7\" style=\"position:absolute;z-index:20;"
                            "left:0px;top:0px;width:400px;height:300px;overflow:visible;"
                            "display:none;\" class=\"vq_contentslider\"><a class=\"vqPorductLink\" "
                            "style=\"position: absolute;\" href=\"%1\">%1</a><div "
                            "class=\"vq_wrapper\"><div class=\"vq_slider\"></div></div></div>"
                            "<script type=\"text/javascript\">vqJSQuery(\"#vq-presta-prp7\")"
                            ".data(\"vqurl\", \"%2\");</script>")
                 .arg(address.arg(100), address.arg(12)));
}

void tst_shop_blocks_html::productPlaceholderWithoutProducts()
{
    TlvxDataPrestaShop product;
    product.setUnid(QStringLiteral("p8"));
    product.geometry().setSize(QSize(300, 200));
    // Even with the shop reachable the preview shows a picture, because an empty list has nothing
    // to ask the shop for.
    PrestaShopPainter::setShopReachable(true);
    PageWriting preview(m_project.get(), QStringLiteral("fr"), true);
    const QString html = preview.write(product, 1);
    QVERIFY(html.startsWith(QStringLiteral("<div id=\"vq-presta-err-pr-p8\" style=\"")));
    QVERIFY(!html.contains(QStringLiteral("vqurl")));
    QCOMPARE(placeholderImage(html).size(), QSize(300, 200));
    // Visitors would take the stand-in articles for the shop's: the published page leaves the
    // list out, and the user reads why.
    PageWriting published(m_project.get(), QStringLiteral("fr"), false);
    QCOMPARE(published.write(product, 1), QString());
    // A single message, and it names the page by its file name without the extension: "shop" for
    // shop.wpml.
    QCOMPARE(published.pass.console.size(), 1);
    QVERIFY2(published.pass.console.first().startsWith(QStringLiteral("The page shop ")),
             qPrintable(published.pass.console.first()));
    // A tag list writes its container without a query.
    product.setFilterType(PrestaShopSynchronizer::FilterTag);
    PageWriting writing(m_project.get(), QStringLiteral("fr"), false);
    QVERIFY(writing.write(product, 1).contains(QStringLiteral("filter=tag&amp;q=&amp;")));
}

void tst_shop_blocks_html::siteWithoutShopPublishesNoBlock_data()
{
    QTest::addColumn<QString>("className");
    for (const char *name : {"TlvxDataPrestaShop", "TlvxDataPrestaShopAccount",
                             "TlvxDataPrestaShopCart", "TlvxDataPrestaShopCurrency"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A site without a shop installed has no shop to show: the published page holds nothing of a
// block (no stand-in picture, no English texts on a French page), the user reads why once a
// page, and the preview shows what visitors will see.
void tst_shop_blocks_html::siteWithoutShopPublishesNoBlock()
{
    QFETCH(QString, className);
    // The shared project has a shop installed since initTestCase, so this test needs one of its
    // own.
    WebProject site;
    // With an address set, only the missing installation can be the reason for the empty output.
    site.prestaShopSynchronizer()->setBaseUrl(shopBase);
    QVERIFY(!site.hasPrestaShopInstall());
    auto block = newBlock(className, QStringLiteral("w1"));
    // Without a product the list would be left out for being empty, and the test would prove
    // nothing about the missing shop. The cast gives null for the other three classes.
    if (auto *product = dynamic_cast<TlvxDataPrestaShop *>(block.get()))
        product->setProducts({QStringLiteral("3")});
    PageWriting published(&site, QStringLiteral("fr"), false);
    QCOMPARE(published.write(*block, 1), QString());
    // A second block on the same page must not repeat the message: the count below stays 1.
    QCOMPARE(published.write(*block, 2), QString());
    QCOMPARE(published.pass.console.size(), 1);
    QVERIFY2(published.pass.console.first().startsWith(QStringLiteral("The page shop ")),
             qPrintable(published.pass.console.first()));

    PageWriting preview(&site, QStringLiteral("fr"), true);
    // No picture either, although the shop is unreachable here and a site with an installed shop
    // would show one.
    QCOMPARE(preview.write(*block, 1), QString());
}

void tst_shop_blocks_html::nullContext()
{
    TlvxDataPrestaShop product;
    product.setProducts({QStringLiteral("1")});
    QCOMPARE(product.componentHtml(nullptr), QString());
    auto cart = newBlock(QStringLiteral("TlvxDataPrestaShopCart"), QStringLiteral("n"));
    QCOMPARE(cart->componentHtml(nullptr), QString());
    // Nothing to compare: the test passes if the call returns.
    cart->writeIntoPage(nullptr, 0);
}

void tst_shop_blocks_html::previewBeforeAnyPaint()
{
    QVERIFY(!PrestaShopPainter::isShopReachable());
    auto cart = newBlock(QStringLiteral("TlvxDataPrestaShopCart"), QStringLiteral("q"));
    cart->geometry().setSize(QSize(175, 30));
    PageWriting writing(m_project.get(), QStringLiteral("fr"), true);
    const QImage picture = placeholderImage(writing.write(*cart, 1));
    QCOMPARE(picture.size(), QSize(175, 30));
    const QColor background
        = m_project->shopBlockStyleProperties(PSExposablePropertyGroupList::Cart)
              ->group(QStringLiteral("general"))
              .property(QStringLiteral("backgroundColor"))
              .value()
              .value<QColor>();
    QVERIFY(background.isValid());
    // The point lies 10 pixels from the right edge and halfway down the 175 x 30 picture, where
    // the cart's background colour has to show. The validity check above comes first so that a
    // missing property is reported as such.
    QCOMPARE(picture.pixelColor(165, 15), background);
}

void tst_shop_blocks_html::noOutputWritesNothing()
{
    auto account = newBlock(QStringLiteral("TlvxDataPrestaShopAccount"), QStringLiteral("o"));
    TlvxDataPrestaShop product;
    product.setProducts({QStringLiteral("1")});
    PageWriting writing(m_project.get(), QStringLiteral("fr"), false);
    // PageWriting switches the output on in its constructor, so it is switched off afterwards, and
    // the blocks are called directly.
    writing.page.setOutputEnabled(false);
    account->writeIntoPage(&writing.page, 1);
    product.writeIntoPage(&writing.page, 1);
    QCOMPARE(writing.page.output(), QString());
    QVERIFY(writing.pass.publishedKeys.isEmpty());
}

void tst_shop_blocks_html::storedWithoutBackground()
{
    for (const char *className :
         {"TlvxDataPrestaShopAccount", "TlvxDataPrestaShopCart", "TlvxDataPrestaShopCurrency"}) {
        auto block = newBlock(QLatin1String(className), QStringLiteral("s"));
        // Gives the background a value other than the default, so that its absence from the XML is
        // not merely due to having nothing to store.
        block->background().setBorderSize(4);
        const QString xml = block->toXmlString(QStringLiteral("c"), false);
        QVERIFY2(!xml.contains(QStringLiteral("background")), qPrintable(xml));
        for (const char *key : {"<geometry", "<lang_datas", "<unid", "<hidden_langs"})
            QVERIFY2(xml.contains(QLatin1String(key)), key);

        auto read = newBlock(QLatin1String(className), QStringLiteral("r"));
        // The reading side ignores a background as well: the XML holds a border of 6, yet the
        // border stays 0.
        QVERIFY(read->fromXmlString(
            QStringLiteral("<c><background><border_size val=\"6\"/></background>"
                           "<unid val=\"r\"/></c>"),
            "c"));
        QCOMPARE(read->background().borderSize(), 0);
    }
}

void tst_shop_blocks_html::copiesCompareEqual()
{
    auto cart = newBlock(QStringLiteral("TlvxDataPrestaShopCart"), QStringLiteral("orig"));
    cart->geometry().setPos(QPoint(40, 50));
    cart->setHiddenLanguages({QStringLiteral("fr")});
    auto copy = newBlock(QStringLiteral("TlvxDataPrestaShopCart"), QStringLiteral("other"));
    // The copy takes over the unid too: "other" becomes "orig". Placing both on one page would
    // give two containers with the same id.
    copy->copyFrom(*cart);
    QVERIFY(*copy == *cart);
    QCOMPARE(copy->unid(), QStringLiteral("orig"));
    auto account = newBlock(QStringLiteral("TlvxDataPrestaShopAccount"), QStringLiteral("acc"));
    // Copying between different classes takes over the common values, such as the position, while
    // the block stays an account.
    account->copy(*cart);
    QCOMPARE(account->className(), QStringLiteral("TlvxDataPrestaShopAccount"));
    QCOMPARE(account->geometry().pos(), QPoint(40, 50));
}

void tst_shop_blocks_html::hostileTextsStayText()
{
    m_project->prestaShopSynchronizer()->setBaseUrl(
        QStringLiteral("http://h.test/x\"><img src=1 onerror=document.title='pwned'>\\</script>"));
    // Characters that don't fit an id each become an underscore: the quote and the bracket in a"<b
    // give "a__b", and p"'q gives "p__q". The script's selector uses the same cleaned text, so it
    // still finds the div.
    auto cart = newBlock(QStringLiteral("TlvxDataPrestaShopCart"), QStringLiteral("a\"<b"));
    TlvxDataPrestaShop product;
    product.setUnid(QStringLiteral("p\"'q"));
    product.setProducts({QStringLiteral("1")});
    PageWriting writing(m_project.get(), QStringLiteral("fr"), false);
    const QString cartHtml = writing.write(*cart, 1);
    QVERIFY2(cartHtml.startsWith(QStringLiteral("<div id=\"vq-presta-ca-a__b\"")),
             qPrintable(cartHtml));
    QVERIFY(cartHtml.contains(QStringLiteral("vqJSQuery(\"#vq-presta-ca-a__b\")")));
    QVERIFY(cartHtml.contains(QStringLiteral(
        "\"http://h.test/x\\u0022>\\x3cimg src=1 onerror=document.title=\\u0027pwned"
        "\\u0027>\\u005c\\x3c/script>/vq/index.php?service=CaRenderer&amp;lang=fr\"")));
    // The page's output holds both blocks, so the cart's part in front is cut off by its length.
    const QString productHtml = writing.write(product, 1).mid(cartHtml.size());
    QVERIFY(productHtml.startsWith(QStringLiteral("<div id=\"vq-presta-prp__q\"")));
    // In the attribute the same address is escaped for HTML instead: quotes and angle brackets
    // become entities and the backslash stays as it is.
    QVERIFY2(productHtml.contains(QStringLiteral(
                 "href=\"http://h.test/x&quot;&gt;&lt;img src=1 onerror=document.title=&#39;pwned"
                 "&#39;&gt;\\&lt;/script&gt;/vq/index.php?service=PrRenderer&amp;lang=fr")),
             qPrintable(productHtml));
    // The slash after the closing tag matters: each block rightly ends its own script, but only an
    // unescaped shop address would be followed by "/vq/index.php".
    for (const QString &html : {cartHtml, productHtml})
        QVERIFY2(!html.contains(QStringLiteral("<img"))
                     && !html.contains(QStringLiteral("</script>/")),
                 qPrintable(html));
}

void tst_shop_blocks_html::generatedPagesInBrowser()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    SiteProgramFolder program;
    QVERIFY(program.makeCurrent());
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    // Two languages give two home pages, index.html for French and index_pt.html for Portuguese,
    // both loaded below.
    site.project.multilanguageSettings().setLanguages({QStringLiteral("fr"), QStringLiteral("pt")});
    const QString work = site.workPath();
    QVERIFY(QDir().mkpath(work));
    LoopbackPeer server;
    QVERIFY(server.startHttpServer(work));

    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    // The port is known only once the server runs, so the connection settings come after its
    // start.
    settings.setInternetAdress(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    // The signed-in user's web space gives the host of the shop's address, so this has to precede
    // updatePrestaShopSynchronizer. The result is the server's address, a slash and the folder
    // name, unescaped.
    Identity::instance().assign(QStringLiteral("user"), webSpace);
    site.project.setPrestaShopCurrentInstall(hostileFolder);
    site.project.updatePrestaShopSynchronizer();
    const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(server.port()) + hostileFolder;
    QCOMPARE(site.project.prestaShopSynchronizer()->baseUrl(), base);

    // Drops the project's copy of the home page, so that the generation works with the page saved
    // below.
    site.project.removeCachedPage(QStringLiteral("0.wpml"));
    WebPageData home(&site.project, QStringLiteral("0.wpml"));
    MultilanguageSupport languages;
    languages.setEnabled(true);
    home.setMultilanguageSupport(languages);
    auto *cart = new TlvxDataPrestaShopCart;
    cart->setUnid(QStringLiteral("a\"<b"));
    auto *product = new TlvxDataPrestaShop;
    product->geometry().setPos(QPoint(0, 100));
    // Four blocks, but the product list has no products and is left out of the published page: the
    // browser finds three.
    home.components() << cart << new TlvxDataPrestaShopAccount << new TlvxDataPrestaShopCurrency
                      << product;
    const QString productUnid = product->unid();
    QVERIFY(home.save());
    WebPageData plain(&site.project, QStringLiteral("plain.wpml"));
    QVERIFY(plain.save());
    WebPageData cartPage(&site.project, QStringLiteral("cart.wpml"));
    cartPage.components() << new TlvxDataPrestaShopCart;
    QVERIFY(cartPage.save());
    QVERIFY(site.run());

    // The product lists' slider is linked only where a product list is.
    const QString cartHtml
        = QString::fromUtf8(TestFiles::readFile(work + QStringLiteral("/tlvx_cart.html")));
    QVERIFY2(cartHtml.contains(QStringLiteral("vqIntLoader.js")), qPrintable(cartHtml));
    QVERIFY(!cartHtml.contains(QStringLiteral("vqSlider")));

    // Only the page that shows blocks, here also the home page hosting the shop, declares it.
    QString html;
    // The page's end is replaced by itself, so the page is read here without a probe.
    QVERIFY(
        HeadlessBrowser::writeProbePage(work, QStringLiteral("tlvx_plain.html"), "</body>", &html));
    QVERIFY(!html.contains(QStringLiteral("prestaBase")));
    QVERIFY(!html.contains(QStringLiteral("vq/wrapper")));

    // The order counts: each search below starts at the previous hit, so a file linked too early
    // is reported as missing.
    const QStringList included{"vqFancyBox/jquery.vqFancyBox.css",
                               "vqFancyBox/jquery.vqFancyBox.js",
                               "vq_fancybox/jquery.easing-1.3.pack.js",
                               "vq-ps-style-customization.js",
                               "vqIntTools.js",
                               "vqIntProduct.js",
                               "vqIntOrac.js",
                               "vqSlider/vqSlider.css",
                               "vqSlider/vqSlider.js",
                               "vqIntLoader.js",
                               "jquery.mousewheel.js"};
    // The second value is the language the shop is asked for, hence "br" for the Portuguese page.
    const QList<std::pair<QString, QString>> pages{{"index.html", "fr"}, {"index_pt.html", "br"}};
    for (const auto &[name, language] : pages) {
        QVERIFY(HeadlessBrowser::writeProbePage(work, name, QString::fromUtf8(shopProbe), &html));
        qsizetype at = html.indexOf(QStringLiteral("<head>"));
        for (const QString &file : included) {
            const qsizetype next = html.indexOf(file + QStringLiteral("?v="), at);
            QVERIFY2(next > at, qPrintable(name + ": " + file));
            at = next;
        }
        // Three blocks on the page share a single declaration.
        QCOMPARE(html.count(QStringLiteral("var prestaBase")), 1);

        // A profile of its own for each page: the probe page keeps its address, and a cached
        // copy of the previous one would be shown in its place.
        HeadlessBrowser::PageRun run(
            QStringLiteral("http://127.0.0.1:%1/probe.html").arg(server.port()),
            program.filePath(QStringLiteral("chromium-") + language));
        run.start();
        QVERIFY(run.waitForFinished());
        QVERIFY2(run.value("count") == QStringLiteral("3"), qPrintable(run.dom()));
        // An image element could only come from the markup in the folder name, so none means that
        // the name stayed text.
        QCOMPARE(run.value("images"), QStringLiteral("0"));
        QVERIFY(run.value("title") != QStringLiteral("pwned"));
        QCOMPARE(run.value("prestaBase"), base);
        QCOMPARE(run.value("prestaHost"), QStringLiteral("127.0.0.1:%1").arg(server.port()));
        // Reading the page renews the cart's odd unid; each id is one the page can select.
        static const QRegularExpression safeId(QStringLiteral("^vq-presta-[a-z-]+[A-Za-z0-9_-]+$"));
        const QMap<QString, QString> services{{"vq-presta-ca-", "CaRenderer"},
                                              {"vq-presta-ac-", "AcRenderer"},
                                              {"vq-presta-cu-", "CuRenderer"}};
        QStringList found;
        for (int i = 0; i < 3; ++i) {
            const QString id = run.value(QStringLiteral("id%1").arg(i));
            QVERIFY2(safeId.match(id).hasMatch(), qPrintable(id));
            // The prefixes in the table have 13 characters, such as "vq-presta-ca-"; what follows
            // is the block's unid.
            const QString prefix = id.left(13);
            found << prefix;
            // The address read from the page still holds the folder name with its quotes and
            // brackets: the script's escapes are decoded back to the original text, while &amp;
            // stays as written.
            if (services.contains(prefix))
                QCOMPARE(run.value("url-" + id),
                         base
                             + QStringLiteral("/vq/index.php?service=%1&amp;lang=%2")
                                   .arg(services.value(prefix), language));
        }
        // With three blocks counted, one of each kind leaves no room for a fourth or a repeated
        // one.
        QCOMPARE(found.count(QStringLiteral("vq-presta-ca-")), 1);
        QCOMPARE(found.count(QStringLiteral("vq-presta-ac-")), 1);
        QCOMPARE(found.count(QStringLiteral("vq-presta-cu-")), 1);
        // A list without products is left out: its stand-in articles are not the shop's.
        QVERIFY(!html.contains(productUnid));
    }
}

// A page with a shop block in a site without a shop installed links no style script, which the
// generation writes only for a site with a shop, and none of the scripts that an installed shop
// serves: the site's own server would answer "not found".
void tst_shop_blocks_html::pageOfASiteWithoutShopLinksNoMissingScript()
{
    SiteProgramFolder program;
    QVERIFY(program.makeCurrent());
    GenerationTestSite site;
    QVERIFY(site.opened);
    QVERIFY(!site.project.hasPrestaShopInstall());
    site.project.removeCachedPage(QStringLiteral("0.wpml"));
    WebPageData home(&site.project, QStringLiteral("0.wpml"));
    // The expected message names the page "K2", so the name has to be set before the page is saved
    // and generated.
    home.setVirtualName(QStringLiteral("K2"));
    home.components() << new TlvxDataPrestaShopCart;
    QVERIFY(home.save());
    QVERIFY(site.run());

    QFile page(site.workPath() + QStringLiteral("/index.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    // The cart is left out: the site has no shop to show in it.
    QVERIFY2(!html.contains(QStringLiteral("vq-presta-")), qPrintable(html));
    // Counts every message about left-out blocks, so a second one with other words around the
    // phrase would fail too.
    QVERIFY2(site.console.filter(QStringLiteral("without its shop blocks")).size() == 1,
             qPrintable(site.console.join('\n')));
    // The page is named as the user named it, never by its file.
    QVERIFY2(site.console.contains(QStringLiteral("The page K2 is published without its shop "
                                                  "blocks: no shop is installed for the site.")),
             qPrintable(site.console.join('\n')));
    const bool written
        = QFileInfo::exists(site.workPath() + QStringLiteral("/vq-ps-style-customization.js"));
    QVERIFY(!written);
    QVERIFY2(!html.contains(QStringLiteral("vq-ps-style-customization.js")), qPrintable(html));
    QVERIFY2(!html.contains(QStringLiteral("/vq/wrapper/")), qPrintable(html));
}

VELLORIA_TEST_MAIN(tst_shop_blocks_html)
#include "tst_shop_blocks_html.moc"
