/*
 * Tests the shop's cart script at two levels. The data-driven tests load the script into a
 * QJSEngine and call its price, total and stock functions directly, each data row with a fresh
 * engine. The last test generates a whole site, serves it with PHP and lets a headless browser
 * order as a visitor would, then compares the values the page reported with the expected ones.
 * Both levels depend on initTestCase, which registers the market classes and files and prepares
 * the program folder that the scripts are read from.
 */
#include "FormPostSite.h"
#include "HeadlessBrowser.h"
#include "PhpTool.h"
#include "ShopVisit.h"
#include "SiteProgramFolder.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "project/shop/MarketOptions.h"

#include <QCryptographicHash>
#include <QJSEngine>
#include <QTest>

namespace {

// Relative path, used both below the program's resources and below the served site, so the script
// must keep the same place in both.
const QString cartScript = QStringLiteral("vq_market/velloria_market.js");

// The shop members of the settings script for the fixture shop: euros with a decimal comma, no
// tax, no shipping, check and PayPal.
const char shopSettings[]
    = "var CONST_VQ_GLOBAL_SETTINGS={\"currency_code\":\"EUR\",\"currency_decimal_symbol\":\",\","
      "\"currency_mnemonic\":\"\\u20ac\",\"list_type_payment\":['check','paypal'],"
      "\"custom_script_labels\":['','',''],\"list_country\":['FR','DE'],"
      "\"list_favorite_country\":['FR'],\"shipping_type\":0,\"use_native_paypal_cart\":true,"
      "list_promo_codes:false,shipping_intervals:[],\"tva_type\":0,list_tva_by_country_code:[],"
      "\"weight_type\":0,\"email_paypal_account\":\"o\\u0027brien@x.test\","
      "\"default_selected_country\":\"FR\","
      "\"list_form_fields\":['firstname','lastname','address','email'],"
      "\"list_mandatory_form_fields\":['firstname','lastname','address','email'],"
      "\"prefix_order_number\":\"vq-\",\"send_copy_email_to_buyer\":false,"
      "\"theme\":{\"buttons\":{}},\"overlayColor\":\"rgba(0,0,0,0.5)\"}\n";

// Stands in for PayPal: shows each posted field in an element named after it.
const char paypalEcho[]
    = "<?php foreach ($_POST as $name => $value) echo '<p id=\"', htmlspecialchars($name), "
      "'\">', htmlspecialchars($value), '</p>';";

// Drives the site as a visitor does and writes what it sees.
const char visitor[] = R"(
function text(selector) {
    var node = doc().querySelector(selector);
    return node ? node.textContent : "none";
}
function set(node, value, type) {
    node.value = value;
    node.dispatchEvent(new Event(type, {bubbles: true}));
}
function fillAndCheckout(payment, then) {
    doc().querySelector(".vq-market-link").click();
    waitFor("cart " + payment, function () { return doc().querySelector(".vq-market-cart .vq-market-total"); }, function (total) {
        then(total);
        doc().querySelector(".vq-market-payment-" + payment).click();
        [["firstname", "Ada"], ["lastname", "<b>Byron</b>"], ["address", "1 rue X"],
         ["email", "ada@x.test"]].forEach(function (field) {
            set(doc().querySelector("[data-vq-field=" + field[0] + "]"), field[1], "input");
        });
        doc().querySelector(".vq-market-checkout").click();
    });
}
function ready() { return doc().querySelector("div.vq-market[data-vq-ready]"); }
waitFor("ready", ready, function () {
    var boxes = doc().querySelectorAll(".vq-market-prod");
    out("bar0", text(".vq-market-cart-quantity-field"));
    boxes[1].querySelector(".vq-market-prod-add").click();
    out("bar1", text(".vq-market-cart-quantity-field"));
    var state = boxes[2].querySelector(".vq-market-prod-state");
    out("state2", state ? state.textContent : "none");
    boxes[2].querySelector(".vq-market-prod-add").click();
    out("info2", text(".vq-market-info .vq-market-message"));
    doc().querySelector(".vq-market-info-close").click();
    out("bar2", text(".vq-market-cart-quantity-field"));
    boxes[0].querySelector(".vq-market-prod-add").click();
    waitFor("options", function () { return doc().querySelector(".vq-market-option-0"); }, function (select) {
        set(select, "1", "change");
        doc().querySelector(".vq-market-options-ok").click();
        out("bar3", text(".vq-market-cart-quantity-field"));
        fillAndCheckout("check", function (total) {
            out("cents", total.getAttribute("data-cents"));
            out("total", total.textContent);
            out("cartLines", doc().querySelectorAll(".vq-market-cart-line").length);
        });
        waitFor("print form", function () { return doc().querySelector(".vq-print-form"); }, function (form) {
            out("printLines", form.querySelectorAll(".vq-print-line").length);
            var sums = form.querySelectorAll(".vq-print-sum td");
            out("printTotal", sums[sums.length - 1].textContent);
            out("printBuyer", form.querySelector(".vq-print-buyer").innerHTML.indexOf("&lt;b&gt;Byron") >= 0);
            frame().src = "index.html?again";
            waitFor("ready again", ready, function () {
                frame().contentWindow.vqMarketPaypalUrl = "paypal_echo.php";
                fillAndCheckout("paypal", function () {});
                waitFor("paypal", function () { return doc().getElementById("amount_2"); }, function () {
                    ["business", "currency_code", "item_name_1", "amount_1", "quantity_1",
                     "item_name_2", "amount_2", "invoice"].forEach(function (name) {
                        out(name, text("#" + name));
                    });
                    // A changed catalogue drops the lines kept for it.
                    var keys = Object.keys(localStorage);
                    out("storage", keys.join(","));
                    var kept = JSON.parse(localStorage.getItem(keys[0]));
                    kept.crit = "older";
                    localStorage.setItem(keys[0], JSON.stringify(kept));
                    frame().src = "index.html?changed";
                    waitFor("ready after change", ready, function () {
                        out("barChanged", text(".vq-market-cart-quantity-field"));
                        out("storageChanged", Object.keys(localStorage).length);
                    });
                });
            });
        });
    });
});
)";

// Loads the site runtime and the cart script into engine; the error text on failure.
QString loadCartScripts(QJSEngine &engine, const QString &resources)
{
    // A QJSEngine has no window object, as it is not a browser. Pointing the name at the global
    // object makes anything stored on window readable as a global, and the other way round.
    engine.globalObject().setProperty("window", engine.globalObject());
    // The site runtime is evaluated before the cart script, in the same engine, so the second
    // script finds the globals of the first.
    for (const QString &name : {QStringLiteral("velloria_core.js"), cartScript}) {
        const QString path = resources + "/" + name;
        const QJSValue loaded = engine.evaluate(QString::fromUtf8(TestFiles::readFile(path)), path);
        // A script error comes back as a value and not as a C++ exception, so it has to be checked
        // after each file. The first failure ends the loading.
        if (loaded.isError())
            return loaded.toString();
    }
    // Empty text means that both scripts ran; callers test it before they touch vqMarket.
    return QString();
}

} // namespace

class tst_MarketCart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void priceTextMatchesTheProgram_data();
    void priceTextMatchesTheProgram();
    void totalsInWholeCents_data();
    void totalsInWholeCents();
    void stockStates_data();
    void stockStates();
    void visitorOrders();

private:
    // Shared by all tests of the class: it gives the resources path for the engine tests and a
    // folder for the browser run.
    SiteProgramFolder m_program;
};

// QTest runs this once before the other tests, and a failed check here keeps them from running.
void tst_MarketCart::initTestCase()
{
    registerMarketXmlClasses();
    registerMarketSiteFiles();
    QVERIFY(m_program.makeCurrent());
    QVERIFY(ShopVisit::installPrintForm(m_program));
}

// There is no column for the expected text, because MarketOptions::formatPrice supplies it for
// every row. A new currency only needs a code, a decimal mark and an amount.
void tst_MarketCart::priceTextMatchesTheProgram_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<double>("amount");

    QTest::newRow("EUR, comma") << "EUR"
                                << "," << 1234.5;
    QTest::newRow("EUR, large") << "EUR"
                                << "," << 100012.49;
    QTest::newRow("USD") << "USD"
                         << "." << 1234567.5;
    QTest::newRow("GBP") << "GBP"
                         << "." << 0.05;
    QTest::newRow("BRL") << "BRL"
                         << "," << 1234.56;
    // The same currency with a whole and a broken amount, so that both sides must agree on when
    // decimals are shown.
    QTest::newRow("F CFA, whole") << "F CFA"
                                  << "," << 1500.0;
    QTest::newRow("F CFA, cents") << "F CFA"
                                  << "," << 1500.25;
    QTest::newRow("XPF, whole") << "XPF"
                                << "." << 2000000.0;
    QTest::newRow("zero") << "EUR"
                          << "," << 0.0;
    // A fraction in a currency without a minor unit: the script and the program must treat the 0.9
    // alike.
    QTest::newRow("JPY, no minor unit") << "JPY"
                                        << "," << 1499.9;
    QTest::newRow("KRW") << "KRW"
                         << "." << 15000.0;
    QTest::newRow("TND, thousandths") << "TND"
                                      << "," << 12.345;
    QTest::newRow("KWD") << "KWD"
                         << "." << 1234.5;
}

void tst_MarketCart::priceTextMatchesTheProgram()
{
    QFETCH(QString, code);
    QFETCH(QString, decimal);
    QFETCH(double, amount);
    QJSEngine engine;
    const QString loadError = loadCartScripts(engine, m_program.resourcesPath());
    QVERIFY2(loadError.isEmpty(), qPrintable(loadError));
    // Symbol and number of decimals are taken from MarketOptions, so both sides start from the
    // same currency data and a mismatch can only come from the formatting.
    QJSValue shop = engine.newObject();
    shop.setProperty("currency_code", code);
    shop.setProperty("currency_decimal_symbol", decimal);
    shop.setProperty("currency_mnemonic", MarketOptions::currencySymbol(code));
    shop.setProperty("currency_decimals", MarketOptions::currencyDecimals(code));
    // call() passes no object as this, so formatPrice has to work as a plain function with
    // everything it needs in its two arguments.
    const QJSValue text
        = engine.globalObject().property("vqMarket").property("formatPrice").call({amount, shop});
    QVERIFY2(!text.isError(), qPrintable(text.toString()));

    MarketOptions options;
    options.setCurrencyCode(code);
    options.currency_decimal_symbol = decimal;
    QCOMPARE(text.toString(), options.formatPrice(amount));
}

// The shop and entries columns hold JavaScript source, which totalsInWholeCents pastes into a
// call. The expected column is the JSON text of the six amounts, so it must contain no spaces.
void tst_MarketCart::totalsInWholeCents_data()
{
    QTest::addColumn<QString>("shop");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("promo");
    // Sub total, discount, shipping, added tax, included tax, total, in cents.
    QTest::addColumn<QString>("expected");

    // The second line picks value 1 of its first option group, which matches the custom price with
    // tab [1,-1,-1]: 99999.99 replaces 12345.67. With the 12.50 of the first line that makes
    // 9999999 + 1250 = 10001249 cents. An index of -1 stands for a group without a choice.
    const QString twoLines
        = "[{product:{price:12.5,options:[false,false,false]},line:{qty:1,opts:[-1,-1,-1]}},"
          "{product:{price:12345.67,options:[{nb_vals:2},false,false],"
          "custom_prices:[{tab:[0,-1,-1],pr:1},{tab:[1,-1,-1],pr:99999.99}]},"
          "line:{qty:1,opts:[1,-1,-1]}}]";
    const QString taxes = "{tva_type:2,list_tva_by_country_code:[{c:['FR','BE'],p:19.6},"
                          "{c:['DE'],p:7},{c:['LU'],p:5.5}]}";
    // Builds a cart of one line without options. The weight is given per article, and it stays at
    // 0 in the rows where it plays no part.
    const auto one = [](const char *price, int quantity, const char *weight = "0") {
        return QStringLiteral("[{product:{price:%1,weight:%2,options:[false,false,false]},"
                              "line:{qty:%3,opts:[-1,-1,-1]}}]")
            .arg(QLatin1String(price), QLatin1String(weight))
            .arg(quantity);
    };
    QTest::newRow("no tax, no shipping") << "{}" << twoLines << "FR"
                                         << ""
                                         << "[10001249,0,0,0,0,10001249]";
    // 19.6 % of 10001249 is 1960244.804, rounded to 1960245. Type 2 puts the tax on top, so the
    // total grows by that amount.
    QTest::newRow("added tax of the delivery country") << taxes << twoLines << "FR"
                                                       << ""
                                                       << "[10001249,0,0,1960245,0,11961494]";
    QTest::newRow("another rate") << taxes << twoLines << "DE"
                                  << ""
                                  << "[10001249,0,0,700087,0,10701336]";
    // 5.5 % of 1250 is 68.75, which rounds up to 69.
    QTest::newRow("a rate with decimals") << taxes << one("12.5", 1) << "LU"
                                          << ""
                                          << "[1250,0,0,69,0,1319]";
    QTest::newRow("a country without tax") << taxes << twoLines << "US"
                                           << ""
                                           << "[10001249,0,0,0,0,10001249]";
    // Type 1 takes the tax out of the price: 1200 * 20 / 120 = 200. It is reported separately, and
    // the total stays at 1200.
    QTest::newRow("tax included") << "{tva_type:1,list_tva_by_country_code:[{c:['FR'],p:20}]}"
                                  << one("12", 1) << "FR"
                                  << ""
                                  << "[1200,0,0,0,200,1200]";
    // Each point reads: above this order price, this shipping. The points of the delivery
    // country come on top of those of every order.
    const QString byPrice = "{shipping_type:1,shipping_intervals:[{v:100,p:2.5},{v:0,p:5}],"
                            "list_extra_shipping_by_country_code:[{c:['DE'],p:[{v:10,p:30},"
                            "{v:1000,p:50}]}]}";
    // 12.50 is above 0 but not above 100, so shipping is 5.00. These points are listed from high
    // to low and those of the weight rows from low to high, so neither the first nor the last
    // match in the list would do: the highest threshold passed counts.
    QTest::newRow("shipping of the price interval") << byPrice << one("12.5", 1) << "FR"
                                                    << ""
                                                    << "[1250,0,500,0,0,1750]";
    QTest::newRow("shipping above the last threshold") << byPrice << one("150", 1) << "FR"
                                                       << ""
                                                       << "[15000,0,250,0,0,15250]";
    // The comparison is strict. An order of exactly 100 still pays the 5.00 of the lower point and
    // not 2.50.
    QTest::newRow("an order at a threshold is not above it") << byPrice << one("100", 1) << "FR"
                                                             << ""
                                                             << "[10000,0,500,0,0,10500]";
    // When no threshold is passed, shipping is zero and not an error.
    QTest::newRow("below every threshold")
        << "{shipping_type:1,shipping_intervals:[{v:50,p:5}]}" << one("12.5", 1) << "FR"
        << ""
        << "[1250,0,0,0,0,1250]";
    // 12.50 passes the general point at 0 (5.00) and the German one at 10 (30.00) but not the one
    // at 1000. The two add up to 3500 cents.
    QTest::newRow("extra shipping of a country on top") << byPrice << one("12.5", 1) << "DE"
                                                        << ""
                                                        << "[1250,0,3500,0,0,4750]";
    // Amounts in the currency's minor unit: whole yen, thousandths of a dinar.
    QTest::newRow("yen") << "{currency_code:'JPY',currency_decimals:0,tva_type:2,"
                            "list_tva_by_country_code:[{c:['FR'],p:10}]}"
                         << one("1499", 1) << "FR"
                         << ""
                         << "[1499,0,0,150,0,1649]";
    // With three decimals the unit is a thousandth: 2 * 12345 = 24690, plus 7125 for shipping. In
    // the yen row the 10 % of 1499 is 149.9, rounded to a whole 150.
    QTest::newRow("Tunisian dinar") << "{currency_code:'TND',currency_decimals:3,shipping_type:1,"
                                       "shipping_intervals:[{v:0,p:7.125}]}"
                                    << one("12.345", 2) << "FR"
                                    << ""
                                    << "[24690,0,7125,0,0,31815]";
    // The threshold is compared with the weight of the whole line, quantity included: 2 * 0.75 =
    // 1.5 kg is above 1, so 9.00 applies.
    QTest::newRow("shipping by weight")
        << "{shipping_type:2,shipping_intervals:[{v:0,p:4},{v:1,p:9}]}" << one("10", 2, "0.75")
        << "FR"
        << ""
        << "[2000,0,900,0,0,2900]";
    // Weights count to the gram, as the catalogue keeps them.
    QTest::newRow("eight articles of 0.125 kg weigh one kilogram")
        << "{shipping_type:2,shipping_intervals:[{v:0,p:4},{v:1,p:9}]}" << one("10", 8, "0.125")
        << "FR"
        << ""
        << "[8000,0,400,0,0,8400]";
    // The weight lands exactly on the 0.4 threshold, so the lower price of 4.00 holds. Summing
    // 0.004 as a binary fraction can drift slightly above 0.4, and that would charge 9.00.
    QTest::newRow("a hundred articles of 4 g weigh 400 g")
        << "{shipping_type:2,shipping_intervals:[{v:0,p:4},{v:0.4,p:9}]}" << one("1", 100, "0.004")
        << "FR"
        << ""
        << "[10000,0,400,0,0,10400]";
    // The settings hold the digest of the upper-cased code, never the code.
    const QString promo
        = "{list_promo_codes:[{c:\"f851256dff2a8825ad4af615111b6a4f\",v:\"10%\"},"
          "{c:\""
          + QString::fromLatin1(QCryptographicHash::hash("BIG", QCryptographicHash::Md5).toHex())
          + "\",v:\"20\"}]}";
    // Typed in lower case with a leading space, the code must still be recognised. The discount is
    // 10 % of 1250, that is 125.
    QTest::newRow("promotional code in percent") << promo << one("12.5", 1) << "FR"
                                                 << " welcome"
                                                 << "[1250,125,0,0,0,1125]";
    // A value without a percent sign is an amount: 20.00 would be 2000 cents, but the discount
    // stops at the sub total of 1250, so the total never falls below zero here.
    QTest::newRow("a discount above the sub total") << promo << one("12.5", 1) << "FR"
                                                    << "big"
                                                    << "[1250,1250,0,0,0,0]";
    QTest::newRow("unknown code") << promo << one("12.5", 1) << "FR"
                                  << "nope"
                                  << "[1250,0,0,0,0,1250]";
    // Codes in any script: the digest of their UTF-8 text. A digest published the older way, of
    // the Latin-1 text, still holds for the code it was made from.
    const QString scripts
        = "{list_promo_codes:[{c:\""
          + QString::fromLatin1(
              QCryptographicHash::hash(QStringLiteral("\u041b\u0415\u0422\u041e").toUtf8(),
                                       QCryptographicHash::Md5)
                  .toHex())
          + "\",v:\"10%\"},{c:\""
          + QString::fromLatin1(QCryptographicHash::hash(QStringLiteral("\u00c9T\u00c9").toLatin1(),
                                                         QCryptographicHash::Md5)
                                    .toHex())
          + "\",v:\"5\"}]}";
    // Entered in lower case, while the digest was made from the upper-case letters, so the script
    // has to change the case of non-Latin letters as well.
    QTest::newRow("a Cyrillic code") << scripts << one("12.5", 1) << "FR"
                                     << "\u043b\u0435\u0442\u043e"
                                     << "[1250,125,0,0,0,1125]";
    // Latin-1 has no Cyrillic letters, and Qt's toLatin1 turns each into a question mark. Through
    // that conversion any four such letters would give the same digest, so this code, as long as
    // the published one, must earn nothing.
    QTest::newRow("other Cyrillic letters") << scripts << one("12.5", 1) << "FR"
                                            << "\u0416\u0416\u0416\u0416"
                                            << "[1250,0,0,0,0,1250]";
    // The literal text that such a conversion would yield must not pass for the Cyrillic code
    // either.
    QTest::newRow("question marks") << scripts << one("12.5", 1) << "FR"
                                    << "????"
                                    << "[1250,0,0,0,0,1250]";
    QTest::newRow("Japanese") << scripts << one("12.5", 1) << "FR"
                              << "\u65e5\u672c\u8a9e?"
                              << "[1250,0,0,0,0,1250]";
    // Only the digest of the Latin-1 bytes is in the list for this code. Its value of 5 is an
    // amount, so 1250 - 500 = 750.
    QTest::newRow("a code published the older way") << scripts << one("12.5", 1) << "FR"
                                                    << "\u00e9t\u00e9"
                                                    << "[1250,500,0,0,0,750]";
}

void tst_MarketCart::totalsInWholeCents()
{
    QFETCH(QString, shop);
    QFETCH(QString, entries);
    QFETCH(QString, country);
    QFETCH(QString, promo);
    QFETCH(QString, expected);
    QJSEngine engine;
    const QString loadError = loadCartScripts(engine, m_program.resourcesPath());
    QVERIFY2(loadError.isEmpty(), qPrintable(loadError));
    // The four texts go in with a single arg() call, so a percent sign inside one of them is not
    // taken for a placeholder. Country and code land between single quotes, so a data row must not
    // use a single quote in either. The six amounts are joined into one JSON text, and a failure
    // shows them all together.
    const QJSValue result = engine.evaluate(
        QStringLiteral("(function () { var r = vqMarket.totals(%1, '%2', '%3', %4);"
                       "return JSON.stringify([r.subTotal, r.discount, r.shipping, r.taxAdded,"
                       "r.taxIncluded, r.total]); })()")
            .arg(entries, country, promo, shop));
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toString(), expected);
}

// Quantities are texts, as in the stock file that visitorOrders writes. The choice is a JavaScript
// array with one value index per option group.
void tst_MarketCart::stockStates_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("expected");

    const QString plain = "{stockable:true,options:[false,false,false]}";
    QTest::newRow("empty") << plain << ""
                           << "[-1,-1,-1]"
                           << "unavailable";
    QTest::newRow("zero") << plain << "0"
                          << "[-1,-1,-1]"
                          << "unavailable";
    // -1 counts as unavailable, while -2 below means restocking, so a negative quantity cannot be
    // handled as a single case.
    QTest::newRow("minus one") << plain << "-1"
                               << "[-1,-1,-1]"
                               << "unavailable";
    QTest::newRow("restocking") << plain << "-2"
                                << "[-1,-1,-1]"
                                << "restocking";
    QTest::newRow("a word") << plain << "many"
                            << "[-1,-1,-1]"
                            << "unavailable";
    QTest::newRow("limited") << plain << "12"
                             << "[-1,-1,-1]"
                             << "limited 12";
    // When the product is not stockable, the quantity of 0 is ignored and no maximum is returned,
    // so the expected text has no number.
    QTest::newRow("stock not managed") << "{stockable:false,options:[false,false,false]}"
                                       << "0"
                                       << "[-1,-1,-1]"
                                       << "free";
    // Group 0 counts its stock per value, group 1 does not.
    const QString options = "{stockable:true,options:[{nb_vals:2,opt_stockable:true},"
                            "{nb_vals:3,opt_stockable:false},false]}";
    // Entries are separated by "|", each with one index per group before the equals sign and a
    // quantity after it. The group that does not count its stock always has -1 in its place.
    const QString entries = "0/-1/-1=3|1/-1/-1=-2";
    // The choice [0,2,-1] is looked up as 0/-1/-1, because the 2 belongs to the group without its
    // own stock. That finds the quantity 3.
    QTest::newRow("combination in stock") << options << entries << "[0,2,-1]"
                                          << "limited 3";
    QTest::newRow("combination restocking") << options << entries << "[1,0,-1]"
                                            << "restocking";
    // No entry exists for value 1 of the first group. A missing combination counts as unavailable
    // and not as unlimited.
    QTest::newRow("combination missing") << options << "0/-1/-1=3"
                                         << "[1,0,-1]"
                                         << "unavailable";
}

void tst_MarketCart::stockStates()
{
    QFETCH(QString, product);
    QFETCH(QString, quantity);
    QFETCH(QString, choice);
    QFETCH(QString, expected);
    QJSEngine engine;
    const QString loadError = loadCartScripts(engine, m_program.resourcesPath());
    QVERIFY2(loadError.isEmpty(), qPrintable(loadError));
    // The decoys hold 9: every product of the other box and product 0 of the right one. A lookup
    // by the wrong id or index would therefore show up as "limited 9".
    QJSValue stock = engine.evaluate(
        QStringLiteral("({items:[{id:'other',q:['9','9']},{id:'vq_0_p/market_1',q:['9','']}]})"));
    // Set as a property and not pasted into the source, so the text needs no quoting. The engine's
    // objects are shared by reference, so this changes the array inside stock itself.
    stock.property("items").property(1).property("q").setProperty(1, quantity);
    engine.globalObject().setProperty("vq_global_market", engine.newObject());
    engine.globalObject().property("vq_global_market").setProperty("stock", stock);
    // The maximum is appended only when the script returns one, which gives "limited 12" but a
    // plain "free".
    const QJSValue result = engine.evaluate(
        QStringLiteral("(function () { var s = vqMarket.stockState('vq_0_p/market_1', 1, %1, %2);"
                       "return s.state + (s.max === undefined ? '' : ' ' + s.max); })()")
            .arg(product, choice));
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toString(), expected);
}

// Covers one visit with two orders, the first paid by check and the second through PayPal after
// the page is loaded again. The visitor script reports named values, and these are compared once
// the browser has finished. Without a browser or PHP the test is skipped, not failed.
void tst_MarketCart::visitorOrders()
{
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    GenerationTestSite site;
    QVERIFY(site.opened);
    MarketOptions *options = ShopVisit::euroShop(site);
    options->list_type_payment = {QStringLiteral("check"), QStringLiteral("paypal")};

    site.project.removeCachedPage("0.wpml");
    WebPageData page(&site.project, "0.wpml");
    // Not deleted in this method, and read again after the visit for its componentId, so it has to
    // stay alive until the last checks.
    auto *market = new TlvxDataMarketPlace;
    ShopVisit::placeCatalogue(page, market, QSize(800, 400));
    const char *prices[] = {"12345.67", "12.50", "5"};
    for (int i = 0; i < 3; ++i) {
        MarketItem item;
        item.setPriceText(QLatin1String(prices[i]));
        market->marketItems().items.items.append(item);
        // Every item gets one entry of texts per language, appended in the order of the items, so
        // the lists match by index.
        for (const char *language : {"fr", "en"}) {
            MarketItemLanguageData texts;
            texts.title = QStringLiteral("Box %1").arg(i + 1);
            if (i == 0)
                texts.options_0 = {QStringLiteral("Small"), QStringLiteral("Large")};
            market->languageData(QLatin1String(language))->items.items.append(texts);
        }
    }
    // The reference is taken only after the loop, as a later append could move the items and leave
    // it dangling.
    MarketItem &first = market->marketItems().items.items[0];
    first.nb_option_0_vals = 2;
    // Value 1 of the first group, "Large", has its own price, with an underscore between units and
    // cents. It comes out again as the amount 99999.99 in the PayPal form.
    first.option_custom_prices = {QStringLiteral("1/-1/-1=99999_99")};
    // The page was written with three in stock; the stock file says none are left.
    MarketItem &third = market->marketItems().items.items[2];
    third.managed_stock = true;
    third.info_quantity = QStringLiteral("3");
    QVERIFY(page.save());
    // Generation has to follow page.save(), which puts the catalogue built above into the project.
    QVERIFY(site.run());
    QVERIFY2(site.pass->failedFiles().isEmpty(), qPrintable(site.console.join('\n')));

    FormPostSite server;
    QVERIFY(ShopVisit::serveVisit(server, site.workPath(), visitor));
    QVERIFY(QFileInfo::exists(server.filePath("vq_market_print_form.php")));
    QVERIFY(QFileInfo::exists(server.filePath(cartScript)));
    // This file and the next two are written before the server starts, so the first request
    // already finds them.
    QVERIFY(FileSystemUtil::writeFile(server.filePath("vq_site_global_settings.js"), shopSettings));
    // One quantity per item, in catalogue order: empty for the first two and "0" for the third.
    // The id has to be that of the market component.
    QVERIFY(FileSystemUtil::writeFile(
        server.filePath("vq_global_market_stock.js"),
        QStringLiteral("{\"items\":[{\"id\":\"%1\",\"q\":[\"\",\"\",\"0\"]}]}")
            .arg(market->componentId())
            .toUtf8()));
    // The visitor script points vqMarketPaypalUrl at this page before the second order, so the
    // posted fields return as readable elements.
    QVERIFY(FileSystemUtil::writeFile(server.filePath("paypal_echo.php"), paypalEcho));
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));

    HeadlessBrowser::PageRun run(server.url("drive.html"), m_program.filePath("chromium"), 30000);
    run.start();
    QVERIFY(run.waitForFinished(120000));
    const QString seen
        = run.output() + "\n" + run.console().join('\n') + "\n" + server.serverOutput();
    // Checked before the single values, so that a visit which stopped half-way is reported with
    // the page output, the console and the server log.
    QVERIFY2(!run.output().contains("timeout="), qPrintable(seen));

    QCOMPARE(run.value("bar0"), QStringLiteral("My cart (0) article(s)"));
    QCOMPARE(run.value("bar1"), QStringLiteral("My cart (1) article(s)"));
    // The page itself was saved with a quantity of 3, so this shows that the stock file wins.
    // Trying to add the box only brings up the message, and the count stays at 1.
    QCOMPARE(run.value("state2"), QStringLiteral("Unavailable"));
    QCOMPARE(run.value("info2"), QStringLiteral("Unavailable"));
    QCOMPARE(run.value("bar2"), QStringLiteral("My cart (1) article(s)"));
    QCOMPARE(run.value("bar3"), QStringLiteral("My cart (2) article(s)"));
    // Box 2 at 12.50 and the large Box 1 at 99999.99 make 10001249 cents, the same sum as twoLines
    // in the totals test.
    QCOMPARE(run.value("cents"), QStringLiteral("10001249"));
    QCOMPARE(run.value("total"), options->formatPrice(100012.49));
    QCOMPARE(run.value("cartLines"), QStringLiteral("2"));
    QCOMPARE(run.value("printLines"), QStringLiteral("2"));
    QCOMPARE(run.value("printTotal"), options->formatPrice(100012.49));
    // The name was typed with HTML tags in it; the print form must show them as text, so its
    // markup holds the escaped form.
    QCOMPARE(run.value("printBuyer"), QStringLiteral("true"));
    // One mail for the whole visit: it belongs to the check order, the PayPal order adds none, and
    // the settings turn off the buyer's copy.
    QCOMPARE(server.mailCount(), 1);
    QVERIFY(server.mailHeaders(0).contains("To: shop@x.test"));
    // MultilineOption lets ^ and $ match at a single header line. The reply address must be the
    // one the buyer typed.
    QVERIFY2(server.mailHeaders(0).contains(QRegularExpression(
                 "^Reply-To: ?ada@x\\.test$", QRegularExpression::MultilineOption)),
             qPrintable(server.mailHeaders(0)));

    // The settings write the apostrophe as a JavaScript escape. Here it must have become the plain
    // character after the form post and the echo page.
    QCOMPARE(run.value("business"), QStringLiteral("o'brien@x.test"));
    QCOMPARE(run.value("currency_code"), QStringLiteral("EUR"));
    // Nothing is put into the cart after the reload, so these lines come from localStorage. They
    // keep the order of adding, with Box 2 first.
    QCOMPARE(run.value("item_name_1"), QStringLiteral("Box 2"));
    // PayPal gets a decimal point, although the shop displays its prices with a comma.
    QCOMPARE(run.value("amount_1"), QStringLiteral("12.50"));
    QCOMPARE(run.value("quantity_1"), QStringLiteral("1"));
    QCOMPARE(run.value("item_name_2"), QStringLiteral("Box 1 (Large)"));
    QCOMPARE(run.value("amount_2"), QStringLiteral("99999.99"));
    // Only the prefix from the settings is fixed, so the rest of the order number is left open.
    QVERIFY(run.value("invoice").startsWith("vq-"));
    // The keys are joined with commas, so equality also proves that this is the only entry stored.
    QCOMPARE(run.value("storage"), "vq_market_cart_" + market->componentId());
    // The visitor overwrote the crit value of the stored cart before loading the page again. A
    // value that no longer fits the catalogue must empty the cart and remove the entry too.
    QCOMPARE(run.value("barChanged"), QStringLiteral("My cart (0) article(s)"));
    QCOMPARE(run.value("storageChanged"), QStringLiteral("0"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_MarketCart)
#include "tst_MarketCart.moc"
