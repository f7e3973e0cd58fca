/*
 * Generates a small shop site, serves it with PHP, lets a script in a headless browser place an
 * order, and compares the cart, the printed order and the two mails with amounts worked out by
 * hand. Shop options and articles have to be complete before the page is saved and the site
 * generated, and the server has to run before the browser opens the page. The script reports named
 * values, which the test reads back with run.value(); the mails are read from the server. Expected
 * amounts are kept in whole cents and turned into text by the shop's own formatPrice().
 */
#include "../components/market/ShopVisit.h"
#include "FormPostSite.h"
#include "HeadlessBrowser.h"
#include "PhpTool.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "app/ProgramClasses.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "project/shop/MarketOptions.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A visitor in a frame of the generated site: orders a tee-shirt in L (whose size sets its
// price) and a mug, takes three mugs, enters a promotional code, reads the shipping of the
// shop's country, then chooses the delivery the page's fragment names (a country, or "pickup"
// to collect the order in the shop) and payment by cheque, fills the order form and sends it.
// What the cart and then the printed order show goes into <pre id="out">.
const char visitor[] = R"(
function cells(row) {
    return Array.prototype.map.call(row.querySelectorAll("td"), function (cell) {
        var input = cell.querySelector("input");
        return input ? input.value : cell.textContent;
    }).filter(function (text) { return text !== "\u00d7"; }).join("|");
}
function cart() { return doc().querySelector(".vq-market-cart"); }
function cartText(selector) {
    var node = cart().querySelector(selector);
    return node ? node.textContent : "none";
}
function change(node, value) {
    node.value = value;
    node.dispatchEvent(new Event("change", {bubbles: true}));
}
function mugQuantity() {
    var rows = cart().querySelectorAll(".vq-market-cart-line");
    for (var i = 0; i < rows.length; ++i) {
        if (rows[i].querySelector(".vq-market-line-label").textContent === "Mug")
            return rows[i].querySelector(".vq-market-line-quantity");
    }
    return null;
}
// The cart is drawn again after each change: act on the node find gives, then wait for the
// new drawing.
function redrawn(name, find, act, then) {
    var before = find();
    act(before);
    waitFor("cart after " + name, function () {
        var now = find();
        return now && now !== before ? now : null;
    }, then);
}
function changeCart(name, find, value, then) {
    redrawn(name, find, function (node) { change(node, value); }, then);
}
function finder(selector) {
    return function () { return cart().querySelector(selector); };
}
function chooseDelivery(then) {
    var delivery = location.hash.slice(1);
    if (delivery === "pickup")
        redrawn("pick up", finder(".vq-market-pick-up"), function (box) { box.click(); }, then);
    else
        changeCart("country", finder(".vq-market-country"), delivery, then);
}
waitFor("catalogue", function () { return doc().querySelector("div.vq-market[data-vq-ready]"); }, function () {
    var boxes = doc().querySelectorAll(".vq-market-prod");
    out("boxes", boxes.length);
    boxes[0].querySelector(".vq-market-prod-add").click();
    waitFor("options", function () { return doc().querySelector(".vq-market-option-0"); }, function (select) {
        change(select, "2");
        doc().querySelector(".vq-market-options-ok").click();
        boxes[1].querySelector(".vq-market-prod-add").click();
        out("bar", doc().querySelector(".vq-market-cart-quantity-field").textContent);
        doc().querySelector(".vq-market-link").click();
        waitFor("cart", function () { return cart() && cart().querySelector(".vq-market-total"); }, function () {
            var rows = cart().querySelectorAll(".vq-market-cart-line");
            out("cartLines", rows.length);
            changeCart("quantity", mugQuantity, "3", function () {
                Array.prototype.forEach.call(cart().querySelectorAll(".vq-market-cart-line"), function (row, n) {
                    out("cartLine" + n, cells(row));
                });
                out("cartSubTotal", cartText(".vq-market-sub-total"));
                changeCart("promo", finder(".vq-market-promo"), "spring", function () {
                    out("cartDiscount", cartText(".vq-market-discount"));
                    out("cartShippingHome", cartText(".vq-market-shipping"));
                    chooseDelivery(function () {
                        out("cartShipping", cartText(".vq-market-shipping"));
                        out("cartTotal", cartText(".vq-market-total"));
                        cart().querySelector(".vq-market-payment-check").click();
                        [["firstname", "Ada"], ["lastname", "Lovelace"],
                         ["address", "12 Marktstra\u00dfe\nBerlin"], ["email", "ada@x.test"]].forEach(function (field) {
                            var input = cart().querySelector("[data-vq-field=" + field[0] + "]");
                            input.value = field[1];
                            input.dispatchEvent(new Event("input", {bubbles: true}));
                        });
                        cart().querySelector(".vq-market-checkout").click();
                    });
                });
            });
        });
        waitFor("printed order", function () { return doc().querySelector(".vq-print-form"); }, function (form) {
            Array.prototype.forEach.call(form.querySelectorAll(".vq-print-line"), function (row, n) {
                out("printLine" + n, cells(row));
            });
            Array.prototype.forEach.call(form.querySelectorAll(".vq-print-sum"), function (row, n) {
                out("printSum" + n, cells(row));
            });
            out("printDifferences", form.querySelectorAll(".vq-print-differences").length);
            var page = doc().body.textContent;
            var php = page.match(/(Warning|Notice|Deprecated|Fatal error|Parse error): [^\n]*/);
            out("php", php ? php[0] : "quiet");
            out("done", "1");
        });
    });
});
)";

// The value of the line "name: value" of a mail, empty when there is none.
QString mailLine(const QString &mail, const QString &name)
{
    // The name is escaped because it is used inside a pattern. MultilineOption lets ^ and $ match
    // at each line, so "Total" cannot be found in the middle of another line. With "Promotion:
    // -6.20" in the mail, the name "Promotion" gives "-6.20". The first matching line is used.
    const QRegularExpression line("^" + QRegularExpression::escape(name) + ": (.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(mail).captured(1);
}

} // namespace

// One journey run once per way of delivery; each row builds its own site and server, while the
// program folder is prepared once.
class tst_ShopperJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void visitorOrdersAndTheShopIsMailed_data();
    void visitorOrdersAndTheShopIsMailed();

private:
    // Shared by both rows, and also the place of the path handed to the browser.
    SiteProgramFolder m_program;
};

void tst_ShopperJourney::initTestCase()
{
    registerProgramClasses();
    QVERIFY(m_program.makeCurrent());
    // Comes after the folder is made current, as the form is installed into it; the script later
    // waits for the printed order that shows this form.
    QVERIFY(ShopVisit::installPrintForm(m_program));
}

void tst_ShopperJourney::visitorOrdersAndTheShopIsMailed_data()
{
    // Goes into the page address as its fragment, where the script reads it: a country code, or
    // "pickup" for the pick-up box.
    QTest::addColumn<QString>("delivery");
    // The shipping of the order (in cents) and the label of its line in the printed order.
    QTest::addColumn<int>("shipping");
    QTest::addColumn<QString>("shippingLabel");

    // The order of 55.80 is above 50.00: 4.90 for every order, 7.00 more for Germany.
    QTest::newRow("delivered to Germany") << "DE" << 490 + 700 << "Shipping amount";
    // The price of the goods is the same as in the row above, so the 0 shows that collecting the
    // order cancels both the basic shipping and the extra for a country.
    QTest::newRow("picked up in the shop") << "pickup" << 0 << "Pick up up in store";
}

void tst_ShopperJourney::visitorOrdersAndTheShopIsMailed()
{
    QFETCH(QString, delivery);
    QFETCH(int, shipping);
    QFETCH(QString, shippingLabel);
    // Missing tools skip the case and do not fail it. This comes before the site is built, so no
    // work is wasted on a machine that cannot finish the journey.
    if (!HeadlessBrowser::isAvailable())
        QSKIP(qPrintable("Chromium is not installed at " + HeadlessBrowser::program()));
    if (PhpTool::program().isEmpty())
        QSKIP("php-cli is not installed (no php on PATH)");

    GenerationTestSite site;
    QVERIFY(site.opened);
    // Cheques; 10 % off with SPRING; shipping by the order's price after the discount: 6.90
    // above 0, 4.90 above 50.00 and none above 100.00, and on top for Germany 9.50 above 0 and
    // 7.00 above 50.00; orders may be collected in the shop.
    MarketOptions *options = ShopVisit::euroShop(site);
    // The script clicks the cheque choice, so this payment type has to be among those offered.
    options->list_type_payment = {QStringLiteral("check")};
    // Two lines on purpose: the end of the case checks that the line break reaches the buyer's
    // mail.
    options->seller_address = QStringLiteral("Velloria Shop\n1 Market Street");
    // Without the copy only the seller would get a mail, and the count of 2 and the checks of the
    // buyer's mail would fail.
    options->send_copy_email_to_buyer = true;
    options->use_promo_codes = true;
    // The visitor types "spring" in small letters and the seller's mail is expected to show
    // SPRING, so the code must be accepted whatever its case. The second code is there to be left
    // unused.
    options->list_promotional_codes = {QStringLiteral("SPRING=10%"), QStringLiteral("BIG=20")};
    options->priority_countries = {QStringLiteral("FR"), QStringLiteral("DE")};
    options->preferred_countries.clear();
    // The cart starts with this country. The script reads the shipping once before it chooses a
    // delivery, and expects the price for France at that point.
    options->default_selected_country = QStringLiteral("FR");
    options->shipping_mode = 1;
    options->use_progressive_shipping = true;
    // Each entry is a lower limit and its price. The discounted order of 55.80 lies between 50 and
    // 100, so the middle entry applies and gives 4.90.
    options->shipping_price
        = {QStringLiteral("0=6.9"), QStringLiteral("50=4.9"), QStringLiteral("100=0")};
    options->use_extra_shipping = true;
    // The country code comes first, then pairs of limit and price parted by a colon. For 55.80 the
    // pair 50=7 applies, so Germany pays 4.90 + 7.00 = 11.90 in all.
    options->shipping_extra_countries = {QStringLiteral("DE=0=9.5:50=7")};
    // The "pickup" row needs this, since the script clicks the pick-up box in the cart.
    options->order_can_be_pick_up_in_store = true;

    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    // The pointer is used again after generation to read the component's id for the seller's
    // lines, so the component has to live until the end of the case.
    auto *market = new TlvxDataMarketPlace;
    ShopVisit::placeCatalogue(page, market, QSize(900, 400));
    // An empty list of values means an article without options, which the visitor adds to the cart
    // without an options window.
    struct Article
    {
        const char *title;
        const char *price;
        QStringList values;
    };
    // The order counts: the script takes boxes 0 and 1, and the seller's mail names the articles
    // by these positions. The cap is not ordered; it makes three boxes but only two cart lines.
    const Article articles[] = {
        {"Tee", "20", {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")}},
        {"Mug", "12.50", {}},
        {"Cap", "15", {QStringLiteral("Red"), QStringLiteral("Blue")}},
    };
    for (const Article &article : articles) {
        MarketItem item;
        QVERIFY(item.setPriceText(QLatin1String(article.price)));
        // Has to agree with the number of texts in options_0 below: 3 for the tee-shirt, 0 for the
        // mug.
        item.nb_option_0_vals = int(article.values.size());
        market->marketItems().items.items.append(item);
        // Texts are held apart from the items, in one list per language. Adding one entry to each
        // list for every item keeps the same position for the same article everywhere.
        for (const char *language : {"fr", "en"}) {
            MarketItemLanguageData texts;
            texts.title = QLatin1String(article.title);
            texts.options_0_title = QStringLiteral("Size");
            texts.options_0 = article.values;
            market->languageData(QLatin1String(language))->items.items.append(texts);
        }
    }
    // The L size costs more.
    market->marketItems().items.items[0].option_custom_prices = {QStringLiteral("2/-1/-1=24_50")};
    // Saved after the last change to the catalogue, because generation follows at once.
    QVERIFY(page.save());
    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));

    FormPostSite server;
    // The script is served beside the generated site, because it reaches into the site's document
    // through a frame and the browser allows that only within one origin.
    QVERIFY(ShopVisit::serveVisit(server, site.workPath(), visitor));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));

    // The part after # stays in the browser and is not sent to the server; the script reads it
    // from location.hash to choose the delivery.
    HeadlessBrowser::PageRun run(server.url("drive.html#" + delivery),
                                 m_program.filePath("chromium"), 30000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    // Collected before the first check so that a failure shows the script's values, the browser's
    // console and the server's log together.
    const QString seen
        = run.output() + "\n" + run.console().join('\n') + "\n" + server.serverOutput();
    // The script reports "done" as its last act. If it stopped at an earlier step, this check
    // fails with the full output, ahead of comparisons with values that were not reported.
    QVERIFY2(run.value("done") == "1", qPrintable(seen));

    // The amounts by hand, in cents: one tee-shirt in L at 24.50 and three mugs at 12.50; 10 %
    // off; the order of 55.80 is above 50.00, so shipping is 4.90 in France.
    const int teeL = 2450, mug = 1250, mugs = 3;
    // 2450 + 3 * 1250 = 6200.
    const int subTotal = teeL + mugs * mug;
    // 6200 / 10 = 620 with no remainder, so whole-number division loses nothing here. Other prices
    // could need rounding.
    const int discount = subTotal / 10;
    const int net = subTotal - discount;
    const int shippingHome = 490;
    // 6200 - 620 = 5580 for the goods. Delivery to Germany adds 1190 and gives 6770; picking up
    // adds 0 and leaves 5580.
    const int total = net + shipping;
    QCOMPARE(subTotal, 6200);
    // Uses the shop's own format, so the comparisons below check the amounts and do not depend on
    // how a price is written.
    const auto price = [options](int cents) {
        return options->formatPrice(cents / 100.0);
    };
    const QString minus = QStringLiteral("-");

    QCOMPARE(run.value("boxes"), QStringLiteral("3"));
    // Read after one tee-shirt and one mug were added and before the mugs were raised to three,
    // hence 2.
    QCOMPARE(run.value("bar"), QStringLiteral("My cart (2) article(s)"));
    QCOMPARE(run.value("cartLines"), QStringLiteral("2"));
    // The script joins the cells of a row with "|", takes the value of an input where a cell has
    // one, and leaves out the cell with the cross. The columns are therefore label, unit price,
    // quantity and line total.
    QCOMPARE(run.value("cartLine0"), "Tee (L)|" + price(teeL) + "|1|" + price(teeL));
    QCOMPARE(run.value("cartLine1"), "Mug|" + price(mug) + "|3|" + price(mugs * mug));
    QCOMPARE(run.value("cartSubTotal"), price(subTotal));
    QCOMPARE(run.value("cartDiscount"), minus + price(discount));
    // The same in both rows, because it was read after the promotional code but before the
    // delivery was chosen.
    QCOMPARE(run.value("cartShippingHome"), price(shippingHome));
    QCOMPARE(run.value("cartShipping"), price(shipping));
    QCOMPARE(run.value("cartTotal"), price(total));

    // The printed order: the same lines and amounts, priced again by the shop without a
    // difference, and no message of PHP.
    QCOMPARE(run.value("printLine0"), "Tee (L)|" + price(teeL) + "|1|" + price(teeL));
    QCOMPARE(run.value("printLine1"), "Mug|" + price(mug) + "|3|" + price(mugs * mug));
    // The form has a line beyond the two articles, and it must show its empty text and not a third
    // article.
    QVERIFY(run.value("printLine2").startsWith("(none"));
    QCOMPARE(run.value("printSum0"), "Sub total|" + price(subTotal));
    QCOMPARE(run.value("printSum1"), "Promotion|" + minus + price(discount));
    // Both the label and the amount depend on the delivery, so picking up has a line of its own
    // with a price of zero.
    QCOMPARE(run.value("printSum2"), shippingLabel + "|" + price(shipping));
    QCOMPARE(run.value("printSum3"), "Total|" + price(total));
    QCOMPARE(run.value("printDifferences"), QStringLiteral("0"));
    QCOMPARE(run.value("php"), QStringLiteral("quiet"));
    // The page was searched for PHP messages by the script; this looks in the server's log, where
    // a message can appear without being printed in the page.
    QVERIFY2(!server.serverOutput().contains(
                 QRegularExpression("PHP (Warning|Notice|Deprecated|Fatal error)")),
             qPrintable(seen));

    // The seller's mail and the buyer's copy hold the lines and the amounts.
    QCOMPARE(server.mailCount(), 2);
    const QString seller = server.mailBody(0);
    const QString buyer = server.mailBody(1);
    QVERIFY2(server.mailHeaders(0).contains("To: shop@x.test"), qPrintable(server.mailHeaders(0)));
    QVERIFY2(server.mailHeaders(1).contains("To: ada@x.test"), qPrintable(server.mailHeaders(1)));
    const QString component = market->componentId();
    // The seller's lines also hold a reference: the component's id, the position of the article
    // and its chosen options. In "#0 2/-1/-1" the 2 is the third value of the first option,
    // counted from 0, which is L; -1 stands where nothing was chosen, so the mug has three of
    // them.
    const QStringList sellerLines
        = {"1 x Tee (L) (" + component + " #0 2/-1/-1) " + price(teeL) + " = " + price(teeL),
           "3 x Mug (" + component + " #1 -1/-1/-1) " + price(mug) + " = " + price(mugs * mug)};
    const QStringList buyerLines = {"1 x Tee (L) " + price(teeL) + " = " + price(teeL),
                                    "3 x Mug " + price(mug) + " = " + price(mugs * mug)};
    // Whole lines are compared, not parts of the text, so additional words before or after the
    // expected line would fail.
    for (const QString &line : sellerLines)
        QVERIFY2(seller.split('\n').contains(line), qPrintable(line + "\n---\n" + seller));
    for (const QString &line : buyerLines)
        QVERIFY2(buyer.split('\n').contains(line), qPrintable(line + "\n---\n" + buyer));
    // The sums are the same in both mails; only the article lines differ. The shipping line is
    // looked up under the label of the row's delivery.
    for (const QString &mail : {seller, buyer}) {
        QCOMPARE(mailLine(mail, "Sub total"), price(subTotal));
        QCOMPARE(mailLine(mail, "Promotion"), minus + price(discount));
        QCOMPARE(mailLine(mail, shippingLabel), price(shipping));
        QCOMPARE(mailLine(mail, "Total"), price(total));
    }
    QVERIFY2(!seller.startsWith("WARNING"), qPrintable(seller));
    // The code is sent as a field of the form, apart from the discount amount, so the seller can
    // see which code was used.
    QCOMPARE(mailLine(seller, "form-label-code_promo"), QStringLiteral("SPRING"));
    QVERIFY2(seller.contains("12 Marktstra\u00dfe\n  Berlin"), qPrintable(seller));
    // The shop's own address keeps its line break without indentation, unlike the buyer's address
    // above.
    QVERIFY2(buyer.contains("Velloria Shop\n1 Market Street"), qPrintable(buyer));
}

VELLORIA_TEST_MAIN(tst_ShopperJourney)
#include "tst_ShopperJourney.moc"
