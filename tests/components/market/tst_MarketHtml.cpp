/*
 * Renders market components to HTML without a generation run and compares the text with expected
 * styles, ids, labels and whole stored pages. Each test builds its catalogue on a fresh page,
 * adjusts the design or the articles, and renders it as a published page, as the editor shows it,
 * or both. What tells the two apart is whether the template context is built on a page context.
 * The last two tests work with the page context itself, for its modules and for publishing while
 * output is switched off.
 */
#include "../../generation/GenerationTestSite.h"
#include "GenerationServicesStub.h"
#include "SiteProgramFolder.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/market/MarketItemLayout.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ProjectFileResources.h"
#include "project/shop/MarketOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {

// The element ids expected below contain this name without its extension, as in vq_index_p, so a
// change here has to be made there too.
const QString pageName = QStringLiteral("index.wpml");

// The position of a product box in pixels, as written in its inline style.
struct Box
{
    int left;
    int top;
};

QList<Box> productBoxes(const QString &html)
{
    // The pattern depends on the exact order of class, position, left and top. A box written in
    // another way is not found at all, so callers check the number of boxes before they read
    // positions.
    static const QRegularExpression box(QStringLiteral(
        "class=\"vq-market-prod\" style=\"position:absolute;left:(-?\\d+)px;top:(-?\\d+)px;"));
    QList<Box> boxes;
    // The boxes keep the order of the markup, which is what lets the grid test take entry k as
    // article k.
    for (const QRegularExpressionMatch &match : box.globalMatch(html))
        boxes.append({match.captured(1).toInt(), match.captured(2).toInt()});
    return boxes;
}

// The text that the cart bar shows; empty without a bar.
QString cartBarText(const QString &html)
{
    static const QRegularExpression bar(
        QStringLiteral("vq-market-cart-quantity-field\" style=\"[^\"]*\">([^<]*)</div>"));
    // Without a match captured gives a null string, and that compares equal to the empty text
    // expected where there is no bar.
    return bar.match(html).captured(1);
}

} // namespace

// The page holds a pointer to the site's project, so m_page is declared after m_site and is
// destroyed before it.
class tst_MarketHtml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void outerElementAndBar_data();
    void outerElementAndBar();
    void gridPlacesEveryBox();
    void pictureFitsItsZone();
    void priceAndCartButton_data();
    void priceAndCartButton();
    void pageAndEditorMarkup();
    void titleAndPicturesAreEscaped();
    void modules_data();
    void modules();
    void pageWithoutOutputStillPublishes();

private:
    TlvxDataMarketPlace *newMarket(int items);
    QString pageHtml(TlvxDataMarketPlace &market);
    QString editorHtml(TlvxDataMarketPlace &market);
    // The markup with its variable paths and ids named by placeholders.
    QString stable(QString html, const TlvxDataMarketPlace &market) const;

    SiteProgramFolder m_program;
    std::unique_ptr<GenerationTestSite> m_site;
    std::unique_ptr<WebPageData> m_page;
};

void tst_MarketHtml::initTestCase()
{
    registerMarketXmlClasses();
    QVERIFY(m_program.makeCurrent());
}

void tst_MarketHtml::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->reload();
    // The page is built on the project of the new site, so the site has to exist and be open
    // first.
    m_page = std::make_unique<WebPageData>(&m_site->project, pageName);
    MarketOptions::options(&m_site->project)->setCurrencyCode(QStringLiteral("EUR"));
}

void tst_MarketHtml::cleanup()
{
    // The page goes first, while the project it points to still exists.
    m_page.reset();
    m_site.reset();
}

// Builds a catalogue with French texts only and predictable values: article 0 is named Article 0,
// has the id a0 and costs 1.5, article 1 costs 2.5 and so on. The market is already on the page
// when it is returned, and tests then change it through the pointer.
TlvxDataMarketPlace *tst_MarketHtml::newMarket(int items)
{
    auto *market = new TlvxDataMarketPlace;
    market->setOwnerPage(m_page.get());
    m_page->components().append(market);
    market->geometry().setPos(QPoint(10, 20));
    market->setSize(QSize(540, 400));
    TlvxLanguageDataMarketPlace *french = market->languageData(QStringLiteral("fr"));
    for (int i = 0; i < items; ++i) {
        MarketItem item;
        item.uniqueId = QStringLiteral("a%1").arg(i);
        // The marker ends at the point, since only digits belong to it, so i = 2 gives 3.5.
        item.setPriceText(QStringLiteral("%1.5").arg(i + 1));
        market->marketItems().items.items.append(item);
        MarketItemLanguageData texts;
        texts.title = QStringLiteral("Article %1").arg(i);
        french->items.items.append(texts);
    }
    // A fixed reference makes the markup read id_modif(M) in every run. The test that publishes
    // the definition file replaces it by calling updateDefinitionReference.
    market->definitionFile().reference().setSyncModification(QStringLiteral("M"));
    return market;
}

// Renders as for a published page, through the chain of project, page and template contexts. The
// contexts live only for this call, and the markup is returned as a text of its own.
QString tst_MarketHtml::pageHtml(TlvxDataMarketPlace &market)
{
    // No generation services are passed: these tests only read the markup and publish nothing.
    GlobalHTMLGenerationContext global(&m_site->project, nullptr);
    PageHTMLGenerationContext page(&global, pageName);
    page.setLanguages(QStringLiteral("fr"), QStringLiteral("fr"));
    page.setSiteLanguage(QStringLiteral("fr"));
    HTMLElementTemplateContext ctx(&page);
    return market.componentHtml(&ctx);
}

// The template context stands alone here, so language, site language and page name are set on it
// directly and not taken from a page context.
QString tst_MarketHtml::editorHtml(TlvxDataMarketPlace &market)
{
    HTMLElementTemplateContext ctx;
    ctx.setLanguage(QStringLiteral("fr"));
    ctx.setSiteLanguage(QStringLiteral("fr"));
    ctx.setPageName(pageName);
    return market.componentHtml(&ctx);
}

QString tst_MarketHtml::stable(QString html, const TlvxDataMarketPlace &market) const
{
    // The images path includes its final separator, so the placeholder has one too.
    html.replace(m_site->project.projectContext().imagesPath(), QStringLiteral("IMAGES/"));
    html.replace(QDir(ProjectFileResources::folder()).absolutePath(), QStringLiteral("RESOURCES"));
    html.replace(market.unid(), QStringLiteral("U"));
    // A version such as ?v=3fa becomes ?v=V, so a stored page does not depend on the state of the
    // resource files.
    static const QRegularExpression version(QStringLiteral("\\?v=[0-9a-z]+"));
    return html.replace(version, QStringLiteral("?v=V"));
}

// The market is 400 pixels high. A bar of 25 pixels moves the product area down to 25 and leaves
// it 375, and without a bar the area takes all 400 from the top.
void tst_MarketHtml::outerElementAndBar_data()
{
    QTest::addColumn<bool>("bar");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("barText");

    // On a page the quantity is still a percent sign, where the editor already shows the number 0.
    QTest::newRow("page with bar")
        << true << false << "top:25px;width:100%;height:375px;overflow:auto;"
        << "My cart (%) article(s)";
    QTest::newRow("editor with bar")
        << true << true << "top:25px;width:100%;height:375px;overflow:auto;"
        << "My cart (0) article(s)";
    QTest::newRow("without bar") << false << false
                                 << "top:0px;width:100%;height:400px;overflow:auto;" << QString();
}

void tst_MarketHtml::outerElementAndBar()
{
    QFETCH(bool, bar);
    QFETCH(bool, editor);
    QFETCH(QString, area);
    QFETCH(QString, barText);
    // With no articles the product area closes right after its style. The check on the two closing
    // tags below depends on that, and it also shows that the bar is written ahead of the area.
    TlvxDataMarketPlace *market = newMarket(0);
    market->design().display_link_card = bar;
    const QString html = editor ? editorHtml(*market) : pageHtml(*market);
    QVERIFY2(html.startsWith(QStringLiteral("<div class=\"vq-comp vq-market param[id(vq_index_p/"
                                            "market_%1) id_modif(M) ]\" style=\"")
                                 .arg(market->unid())),
             qPrintable(html));
    QVERIFY(html.contains(QStringLiteral("<div style=\"position:absolute;left:0px;") + area
                          + QStringLiteral("\"></div></div>")));
    QCOMPARE(cartBarText(html), barText);
}

// Recomputes every box position by hand for sizes that differ from the defaults of the design.
void tst_MarketHtml::gridPlacesEveryBox()
{
    TlvxDataMarketPlace *market = newMarket(5);
    market->design().prod_width = 200;
    market->design().prod_height = 120;
    market->design().prod_global_outer_margin = 7;
    // A box takes 200 + 2 * 7 = 214 pixels of width. Two need 428 and fit in 460, three would need
    // 642, hence the two columns checked below. Three rows need 3 * 134 = 402 pixels, more than
    // the height, and the lower boxes are still expected in the markup.
    market->setSize(QSize(460, 300));
    MarketItemLayout layout;
    market->computeLayout(layout);
    QCOMPARE(layout.columns, 2);
    const QList<Box> boxes = productBoxes(pageHtml(*market));
    // A failed comparison leaves the test here, so at(k) below is never out of range.
    QCOMPARE(boxes.size(), 5);
    const int m = 7;
    // The product area begins under the bar, while gridRect counts from the top of the market, so
    // the bar's 25 pixels are taken off.
    const int bar = 25;
    for (int k = 0; k < 5; ++k) {
        const int r = k / 2;
        const int c = k % 2;
        QCOMPARE(boxes.at(k).left, layout.gridRect.left() + m + c * (200 + 2 * m));
        // Box 4 is in row 2: its top is the grid's top - 25 + 14 + 2 * 134, which is the grid's
        // top + 257.
        QCOMPARE(boxes.at(k).top, layout.gridRect.top() - bar + 2 * m + r * (120 + 2 * m));
    }
    // This distance of 268 pixels does not involve gridRect, so it holds the row step in place
    // even if the layout's origin moves.
    QCOMPARE(boxes.at(4).top - boxes.at(0).top, 2 * (120 + 2 * m));
}

// Checks the scaling of a picture that is fitted and not cropped. A source of 100 by 50 in a zone
// of 200 by 200 may grow by 2 in width and by 4 in height. The smaller factor wins and gives 200
// by 100, and the 100 pixels left over in height are split into 50 above and 50 below.
void tst_MarketHtml::pictureFitsItsZone()
{
    const QString images = m_site->project.projectContext().imagesPath();
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(images + QStringLiteral("wide.png")));
    TlvxDataMarketPlace *market = newMarket(1);
    market->design().layout_product_type = 2;
    market->design().prod_width = 200;
    market->design().prod_height = 200;
    market->design().crop_thumb = false;
    market->marketItems().items.items[0].th_img.setRef(QStringLiteral("wide.png"));
    // The page and the editor have to place the picture in the same way, so one expected style
    // serves both.
    for (bool editor : {false, true}) {
        const QString html = editor ? editorHtml(*market) : pageHtml(*market);
        QVERIFY2(html.contains(QStringLiteral("<img style=\"position:absolute;left:0px;top:50px;"
                                              "width:200px;height:100px;border:0px;\" src=\"")),
                 qPrintable(html));
    }
    // A picture that cannot be read shows nothing when fitted.
    market->marketItems().items.items[0].th_img.setRef(QStringLiteral("missing.png"));
    QVERIFY(!pageHtml(*market).contains(QStringLiteral("<img")));
}

// The rows follow two rules. The price label is missing for a free article. The cart button needs
// a price and, when stock is managed, either a quantity above zero or option values.
void tst_MarketHtml::priceAndCartButton_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<bool>("managed");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("label");
    QTest::addColumn<bool>("button");

    QTest::newRow("free") << "0" << false << "" << 0 << false << false;
    // Stock does not bring the button back for an article without a price.
    QTest::newRow("free with stock") << "0" << true << "5" << 0 << false << false;
    // The quantity of 0 is ignored because stock is not managed.
    QTest::newRow("stock not managed") << "9.9" << false << "0" << 0 << true << true;
    QTest::newRow("sold out") << "9.9" << true << "0" << 0 << true << false;
    // A quantity that is not a number counts as none, so the label stays and the button goes.
    QTest::newRow("unreadable stock") << "9.9" << true << "many" << 0 << true << false;
    QTest::newRow("in stock") << "9.9" << true << "3" << 0 << true << true;
    // The same quantity of 0 as in the sold out row, yet the two option values keep the button.
    QTest::newRow("sold out with options") << "9.9" << true << "0" << 2 << true << true;
}

void tst_MarketHtml::priceAndCartButton()
{
    QFETCH(QString, price);
    QFETCH(bool, managed);
    QFETCH(QString, quantity);
    QFETCH(int, options);
    QFETCH(bool, label);
    QFETCH(bool, button);
    TlvxDataMarketPlace *market = newMarket(1);
    // A reference into the article list, so the changes below reach the market itself. It stays
    // valid as long as nothing is added to the list.
    MarketItem &item = market->marketItems().items.items[0];
    QVERIFY(item.setPriceText(price));
    item.managed_stock = managed;
    item.info_quantity = quantity;
    item.nb_option_0_vals = options;
    const QString html = pageHtml(*market);
    // The price 9.9 is expected with two decimals.
    QCOMPARE(html.contains(QStringLiteral("line-height:20px;\">9.90")), label);
    QCOMPARE(html.contains(QStringLiteral("vq-market-prod-add")), button);
    if (button)
        QVERIFY(html.contains(QStringLiteral("src=\"vq_market/vq_cart_button.png?v=")));
}

// Compares the whole markup with a stored page, once for the page and once for the editor. The
// three articles differ: the first has a picture and all its texts, the second is free and so has
// neither label nor button, the third is plain.
void tst_MarketHtml::pageAndEditorMarkup()
{
    const QString images = m_site->project.projectContext().imagesPath();
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(images + QStringLiteral("shoe.jpg")));
    TlvxDataMarketPlace *market = newMarket(3);
    market->design().prod_has_shadow = true;
    market->design().display_detailed_description = true;
    market->design().prod_desc_col_subtitle = TlvxColor(QColor(200, 10, 10));
    MarketItem &shoe = market->marketItems().items.items[0];
    shoe.th_img.setRef(QStringLiteral("shoe.jpg"));
    // No generation runs here, so the names that pictures get on publishing are set by hand, for
    // the article at position 0.
    shoe.setPublishedImageNames(market->componentFolder(), 0);
    market->marketItems().items.items[1].setPriceText(QStringLiteral("0"));
    MarketItemLanguageData &texts = market->languageData(QStringLiteral("fr"))->items.items[0];
    texts.sub_title = QStringLiteral("Cuir");
    texts.description = QStringLiteral("Solide");
    for (bool editor : {false, true}) {
        const QString name = editor ? QStringLiteral("editor.html") : QStringLiteral("page.html");
        const QString html = stable(editor ? editorHtml(*market) : pageHtml(*market), *market);
        QFile golden(TestEnvironment::fixture(QStringLiteral("market/html/") + name));
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(name));
        // Only the stored text is trimmed, so a final newline in the fixture does not matter,
        // while stray space around the rendered markup would fail.
        const QString expected = QString::fromUtf8(golden.readAll()).trimmed();
        // Prints the markup before the comparison ends the test. noquote leaves its quotes as they
        // are, so the text can be compared with the fixture directly.
        if (html != expected)
            qWarning().noquote() << name << "is now:" << html;
        QCOMPARE(html, expected);
        // Only a page fades the description's bottom edge.
        QCOMPARE(html.contains(QStringLiteral("-webkit-mask")), !editor);
    }
}

void tst_MarketHtml::titleAndPicturesAreEscaped()
{
    TlvxDataMarketPlace *market = newMarket(1);
    // Cropping is on because the named file does not exist: a fitted picture that cannot be read
    // would leave no image element, and there would be no attribute to check.
    market->design().crop_thumb = true;
    MarketItem &item = market->marketItems().items.items[0];
    item.th_img.setRef(QStringLiteral("a\"b<c&.jpg"));
    // Written as it stands, the first quote in this name would end the attribute, and onload would
    // become an attribute of its own.
    item.th_img.setPublishedImage(QStringLiteral("x\"onload=\"y.jpg"));
    market->languageData(QStringLiteral("fr"))->items.items[0].title
        = QStringLiteral("<b>5\" & more</b>");
    const QString html = pageHtml(*market);
    // The special characters are expected as numeric references: 60 and 62 for the angle brackets,
    // 34 for the quote and 38 for the ampersand.
    QVERIFY(html.contains(QStringLiteral("&#60;b&#62;5&#34; &#38; more&#60;/b&#62;")));
    QVERIFY2(!html.contains(QStringLiteral("onload=\"")), qPrintable(html));
    // Every attribute closes where the writer closed it: quotes come in pairs per element.
    static const QRegularExpression element(QStringLiteral("<[^>]*>"));
    // One stray quote makes the number in an element odd. A pair, as in the published name above,
    // would keep it even, and the check on onload covers that case.
    for (const QRegularExpressionMatch &match : element.globalMatch(html))
        QCOMPARE(match.captured().count(QLatin1Char('"')) % 2, 0);
}

void tst_MarketHtml::modules_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("pagseguro");
    QTest::newRow("reais") << "BRL" << true;
    QTest::newRow("euros") << "EUR" << false;
    // The currency code is compared with regard to case, so brl does not bring in the module.
    QTest::newRow("lower case") << "brl" << false;
}

void tst_MarketHtml::modules()
{
    QFETCH(QString, currency);
    QFETCH(bool, pagseguro);
    // Replaces the EUR set for every test, before the modules are collected from the market.
    MarketOptions::options(&m_site->project)->setCurrencyCode(currency);
    TlvxDataMarketPlace *market = newMarket(1);
    GlobalHTMLGenerationContext global(&m_site->project, nullptr);
    PageHTMLGenerationContext page(&global, pageName);
    page.addComponentModules(market);
    // This module is expected for each currency; only the other one depends on the row.
    QVERIFY(page.hasModule(QStringLiteral("MARKETWELL")));
    QCOMPARE(page.hasModule(QStringLiteral("MARKET_PAGSEGURO")), pagseguro);
}

// Switching off a page's output must suppress its text only: pictures and the definition file are
// still published. The same context is then used again with output on.
void tst_MarketHtml::pageWithoutOutputStillPublishes()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(m_site->project.projectContext().imagesPath() + "p.png"));
    TlvxDataMarketPlace *market = newMarket(2);
    market->marketItems().items.items[1].th_img.setRef(QStringLiteral("p.png"));
    // The picture belongs to the second article, so its position 1 is passed along.
    market->marketItems().items.items[1].setPublishedImageNames(market->componentFolder(), 1);
    market->definitionFile().setFolder(market->componentFolder());
    // Replaces the fixed reference M with one made from the catalogue, after all changes to the
    // articles.
    market->updateDefinitionReference();
    GenerationServicesStub generation;
    generation.site = &m_site->project;
    GlobalHTMLGenerationContext global(&m_site->project, &generation);
    PageHTMLGenerationContext page(&global, pageName);
    // The page language decides which definition file is written, here the one with the _en
    // suffix.
    page.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    page.setOutputEnabled(false);
    // Writing the page must leave the reference alone, so its value is kept for comparison
    // afterwards.
    const QString before = market->definitionFile().reference().syncModification();
    market->writeIntoPage(&page, 4);
    QVERIFY(page.output().isEmpty());
    // The one picture is published twice, and the first article, which has none, adds no key.
    QCOMPARE(generation.publishedKeys, QStringList({"p.png", "p.png"}));
    QVERIFY(QFileInfo::exists(
        generation.outputPath(market->componentFolder() + "market-definition_en.js")));
    QCOMPARE(market->definitionFile().reference().syncModification(), before);

    page.setOutputEnabled(true);
    market->writeIntoPage(&page, 4);
    // The second argument of writeIntoPage comes back as the z-index, and 10 and 20 are the
    // position set in newMarket.
    QVERIFY(page.output().contains(QStringLiteral("z-index:4;left:10px;top:20px;")));
    QVERIFY(page.output().contains(QStringLiteral("id_modif(") + before + QLatin1Char(')')));
}

VELLORIA_TEST_MAIN(tst_MarketHtml)
#include "tst_MarketHtml.moc"
