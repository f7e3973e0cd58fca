/*
 * Checks how VQProductToPSCSVProduct turns shop articles into the semicolon-separated lines of a
 * PrestaShop import. An article made by article() goes through convertItem(), which gives a Row of
 * values by column number, and productLine() or combinationLine() then writes that row as text.
 * Other tests call the steps in between directly: the keys of the option combinations, price and
 * stock by key, the attribute texts and the format of a single cell. An exporter keeps its
 * category, its tax choice and the attribute positions handed out so far, so each test starts with
 * a new one, and the order of calls within a test matters.
 */
#include "FunctionMessage.h"
#include "TestMain.h"
#include "components/market/MarketItem.h"
#include "components/market/MarketItemLanguageData.h"
#include "shop/market/MarketStockItem.h"
#include "shop/prestashop/VQProductToPSCSVProduct.h"

#include <QDate>
#include <QRegularExpression>
#include <QTest>

#include <list>

using Row = VQProductToPSCSVProduct::Row;

// The stock items used here point into m_items, so they are valid only until cleanup() empties the
// list.
class tst_ProductCsvConversion : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void headerLines();
    void combinationKeys_data();
    void combinationKeys();
    void lookups_data();
    void lookups();
    void productRow();
    void pricesWithTax();
    void combinationRow();
    void attributePositions();
    void attributeTextsWithoutSeparators();
    void cells_data();
    void cells();
    void unhandledCell();

private:
    // An article with option groups of the given value counts, its texts in one language.
    MarketStockItem article(const QList<int> &counts = {0, 0, 0},
                            const MarketItemLanguageData &texts = MarketItemLanguageData());

    // A std::list keeps its elements in place when it grows. MarketStockItem is given the address
    // of an element, and a test may call article() several times, so a container that moves its
    // elements would leave earlier pointers dangling.
    std::list<MarketItem> m_items;
};

// Qt Test calls this after each test function and after each row of a table, so no article is
// carried over into the next run.
void tst_ProductCsvConversion::cleanup()
{
    m_items.clear();
}

// Adds a new item to m_items and wraps its address. counts.value() gives 0 for a missing entry, so
// a shorter list is allowed. Stock is managed by default, because an article without managed stock
// reports a quantity of 0.
MarketStockItem tst_ProductCsvConversion::article(const QList<int> &counts,
                                                  const MarketItemLanguageData &texts)
{
    MarketItem &item = m_items.emplace_back();
    item.nb_option_0_vals = counts.value(0);
    item.nb_option_1_vals = counts.value(1);
    item.nb_option_2_vals = counts.value(2);
    item.managed_stock = true;
    return MarketStockItem(MarketStockItemRef(QStringLiteral("c"), 0), &item, QString(), texts);
}

void tst_ProductCsvConversion::headerLines()
{
    VQProductToPSCSVProduct exporter;
    const QByteArray products = exporter.productHeaderLine();
    QVERIFY(products.startsWith("\"Id\";\"Active\";\"Name\";"));
    QVERIFY(products.endsWith("\"Price Tax Include\"\n"));
    // 39 separators make 40 columns, numbered 0 to 39, and 80 quotes are two for each name. The
    // exact counts also show that no column name contains a semicolon or a quote.
    QCOMPARE(products.count(';'), 39);
    QCOMPARE(products.count('"'), 80);
    const QByteArray combinations = exporter.combinationHeaderLine();
    // 16 separators make 17 columns, so 16 is the last valid number and 17 below is already out of
    // range.
    QCOMPARE(combinations.count(';'), 16);
    QVERIFY(combinations.startsWith("\"Id\";\"Attributes\";\"Value\";\"Reference\";"));
    QVERIFY(combinations.endsWith(";\"Shop Id/Name\"\n"));
    QCOMPARE(exporter.imageHeaderLine(), QByteArray("\"Id\";\"Images URLs\"\n"));
    QCOMPARE(VQProductToPSCSVProduct::productColumnName(33), QStringLiteral("Image URLs"));
    // A number outside the table gives an empty name instead of reading past its end; for
    // combinations the same holds below zero.
    QCOMPARE(VQProductToPSCSVProduct::productColumnName(40), QString());
    QCOMPARE(VQProductToPSCSVProduct::combinationColumnName(-1), QString());
    QCOMPARE(VQProductToPSCSVProduct::combinationColumnName(17), QString());

    // Every images line has two cells, whatever the image choice.
    MarketStockItem row = article();
    row.setImageBaseUrl(QStringLiteral("http://shop.example"));
    // Row 4 is counted from zero and becomes Id 5. The base address was set without a final slash,
    // and the line has one.
    QCOMPARE(exporter.imageLine(exporter.imageRow(row, 4)),
             QByteArray("5;\"http://shop.example/\"\n"));
}

void tst_ProductCsvConversion::combinationKeys_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QStringList>("keys");
    // A key holds the value index of each of the three groups, with -1 for a group without values.
    // The last group changes fastest, and 2 x 3 values give six keys.
    QTest::newRow("2/0/3") << QList<int>{2, 0, 3} << QStringList{"0/-1/0", "0/-1/1", "0/-1/2",
                                                                 "1/-1/0", "1/-1/1", "1/-1/2"};
    // No options means no keys at all, not a single "-1/-1/-1". productRow() relies on this to
    // tell a simple product from one with combinations.
    QTest::newRow("no options") << QList<int>{0, 0, 0} << QStringList();
    QTest::newRow("last group alone") << QList<int>{0, 0, 2} << QStringList{"-1/-1/0", "-1/-1/1"};
    QTest::newRow("one each") << QList<int>{1, 1, 1} << QStringList{"0/0/0"};
}

void tst_ProductCsvConversion::combinationKeys()
{
    QFETCH(QList<int>, counts);
    QFETCH(QStringList, keys);
    VQProductToPSCSVProduct exporter;
    QCOMPARE(exporter.combinationKeys(article(counts)), keys);
}

void tst_ProductCsvConversion::lookups_data()
{
    QTest::addColumn<QStringList>("customPrices");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<bool>("managed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("price");
    QTest::addColumn<qlonglong>("quantity");
    const QStringList none;
    // The expected price and quantity come from the entry with exactly this key. When none
    // matches, the price falls back to the article's own 10.0 and the quantity to 0.
    QTest::newRow("found") << QStringList{"0/-1/0=4", "1/-1/0=5"} << "1/-1/0=3" << true << "1/-1/0"
                           << 5.0 << 3LL;
    // The entry begins with the wanted key but goes on with another digit, so comparing only the
    // start would wrongly find it.
    QTest::newRow("longer key") << QStringList{"1/-1/01=5"} << "1/-1/01=3" << true << "1/-1/0"
                                << 10.0 << 0LL;
    // The key matches but its value is no number. The price is then 0, not the fallback of 10,
    // because an entry was found.
    QTest::newRow("slash in the value")
        << QStringList{"1/-1/0=a/b"} << "1/-1/0=a/b" << true << "1/-1/0" << 0.0 << 0LL;
    // The prices as the site sells them: an entry with two "=" names no price there.
    QTest::newRow("later equals") << QStringList{"1/-1/0=1=2.5"} << "x|1/-1/0=7=9" << true
                                  << "1/-1/0" << 10.0 << 7LL;
    // An underscore in a stored price is read as the decimal point: 12_5 is 12.5.
    QTest::newRow("older decimal form")
        << QStringList{"1/-1/0=12_5"} << "1/-1/0=3" << true << "1/-1/0" << 12.5 << 3LL;
    // Stock below zero is exported as 0.
    QTest::newRow("negative stock") << none << "1/-1/0=-4" << true << "1/-1/0" << 10.0 << 0LL;
    QTest::newRow("not managed") << none << "1/-1/0=4" << false << "1/-1/0" << 10.0 << 0LL;
    QTest::newRow("empty key") << QStringList{"=5"} << "=6" << true << "" << 10.0 << 0LL;
    // The two lookups treat duplicates differently: the later price replaces the earlier one,
    // while the search for stock stops at the first match.
    QTest::newRow("price key twice: the later one, stock: the first line")
        << QStringList{"1/-1/0=8", "1/-1/0=9"} << "1/-1/0=1|1/-1/0=2" << true << "1/-1/0" << 9.0
        << 1LL;
}

void tst_ProductCsvConversion::lookups()
{
    QFETCH(QStringList, customPrices);
    QFETCH(QString, stock);
    QFETCH(bool, managed);
    QFETCH(QString, key);
    QFETCH(double, price);
    QFETCH(qlonglong, quantity);
    MarketStockItem row = article({2, 0, 1});
    // Prices are kept in hundredths: 1000 is the 10.0 expected wherever no custom price applies.
    row.item()->price = 1000;
    row.item()->option_custom_prices = customPrices;
    row.item()->info_quantity = stock;
    row.item()->managed_stock = managed;
    VQProductToPSCSVProduct exporter;
    QCOMPARE(exporter.combinationPrice(row, key), price);
    QCOMPARE(exporter.combinationQuantity(row, key), quantity);
}

void tst_ProductCsvConversion::productRow()
{
    MarketItemLanguageData texts;
    // Blanks at the ends are removed and runs of blanks become one; in the description below, the
    // line break is folded in the same way.
    texts.title = QStringLiteral("  Blue   shirt ");
    texts.sub_title = QStringLiteral("Cotton");
    texts.description = QStringLiteral("Soft\n cotton");
    MarketStockItem row = article({0, 0, 0}, texts);
    row.item()->price = 1234567;
    row.item()->weight = 1500;
    row.item()->code_product = QStringLiteral("SH-1");
    // Without options the stock is a plain number, with no key in front.
    row.item()->info_quantity = QStringLiteral("12");
    row.setImageBaseUrl(QStringLiteral("http://site.example/"));

    VQProductToPSCSVProduct exporter;
    QVERIFY(exporter.combinationKeys(row).isEmpty());
    // The arguments ask for images, give the row number counted from zero, and pass an empty key,
    // which selects a product row instead of a combination. Row 2 therefore gets Id 3.
    const Row product = exporter.convertItem(row, true, 2, QString());
    QCOMPARE(product.value(0), QVariant(3));
    QCOMPARE(product.value(2).toString(), QStringLiteral("Blue shirt"));
    // No category was set, so the exporter's default is used.
    QCOMPARE(product.value(3).toString(), QStringLiteral("Velloria"));
    QCOMPARE(product.value(4).toDouble(), 12345.67);
    // By default prices are without tax and go to column 4; the column for prices with tax stays
    // null.
    QVERIFY(product.value(39).isNull());
    QCOMPARE(product.value(12).toString(), QStringLiteral("SH-1"));
    QCOMPARE(product.value(20), QVariant(12LL));
    QCOMPARE(product.value(22).toString(), QStringLiteral("Soft cotton"));
    QCOMPARE(product.value(26).toString(), QStringLiteral("Cotton"));
    QCOMPARE(product.value(31), QVariant(QDate::currentDate()));

    // Splitting at each semicolon works only because no value in this row contains one. A quoted
    // semicolon would shift the cells after it.
    const QStringList cells = QString::fromUtf8(exporter.productLine(product)).split(';');
    QCOMPARE(cells.size(), 40);
    QVERIFY(cells.last().endsWith('\n'));
    QCOMPARE(cells.at(4), QStringLiteral("12345.67"));
    // The weight is divided by 1000: 1500 becomes 1.5.
    QCOMPARE(cells.at(19), QStringLiteral("1.5"));
    QCOMPARE(cells.at(31), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    QCOMPARE(cells.at(32), QStringLiteral("1"));
    // This base address already ended in a slash, and no second one is added.
    QCOMPARE(cells.at(33), QStringLiteral("\"http://site.example/\""));
    // The header names column 1 "Active"; the export leaves it empty.
    QCOMPARE(cells.at(1), QString());

    // Without images the column stays empty; the category is the one chosen.
    exporter.setCategory(QStringLiteral("Shirts"));
    const Row plain = exporter.convertItem(row, false, 0, QString());
    QVERIFY(plain.value(33).isNull());
    QCOMPARE(plain.value(3).toString(), QStringLiteral("Shirts"));

    // A price too large for six digits is written whole.
    row.item()->price = 123456750;
    // With the usual six significant digits this number would be written as 1.23457e+06, which is
    // no longer the price.
    QCOMPARE(QString::fromUtf8(exporter.productLine(exporter.convertItem(row, false, 0, {})))
                 .split(';')
                 .at(4),
             QStringLiteral("1234567.5"));
}

void tst_ProductCsvConversion::pricesWithTax()
{
    MarketStockItem row = article({2, 0, 0});
    row.item()->price = 1990;
    VQProductToPSCSVProduct exporter;
    // The choice moves the price to another column and does not recalculate it: 1990 hundredths
    // appear as 19.9 in column 39, and column 4 becomes null.
    exporter.setPricesExcludeTax(false);
    const Row product = exporter.convertItem(row, false, 0, QString());
    QVERIFY(product.value(4).isNull());
    QCOMPARE(product.value(39).toDouble(), 19.9);
    const Row combination = exporter.convertItem(row, false, 0, QStringLiteral("1/-1/-1"));
    // In a combination row, column 6 is the price and column 7 its difference from the article's
    // price. Both stay empty when prices include tax.
    QVERIFY(combination.value(6).isNull());
    QVERIFY(combination.value(7).isNull());
}

void tst_ProductCsvConversion::combinationRow()
{
    MarketItemLanguageData texts;
    texts.options_0_title = QStringLiteral("Color");
    texts.options_0 = QStringList{"Red", "Blue"};
    MarketStockItem row = article({2, 0, 0}, texts);
    row.item()->price = 1000;
    row.item()->code_product = QStringLiteral("AB");
    row.item()->option_custom_prices = QStringList{"1/-1/-1=10.2", "0/-1/-1=9.5"};
    row.item()->info_quantity = QStringLiteral("1/-1/-1=4");

    VQProductToPSCSVProduct exporter;
    const Row blue = exporter.convertItem(row, false, 0, QStringLiteral("1/-1/-1"));
    // A combination carries the Id of its product, again the row number plus one, which ties the
    // two lines together.
    QCOMPARE(blue.value(0), QVariant(1));
    QCOMPARE(blue.value(1).toString(), QStringLiteral("Color:select:2"));
    // Blue gets position 2 although Red has not been exported yet: positions follow the article's
    // list of values, not the order of the exported rows.
    QCOMPARE(blue.value(2).toString(), QStringLiteral("Blue:2"));
    // The reference is the product code, a hyphen and the key, with dots in place of the slashes.
    QCOMPARE(blue.value(3).toString(), QStringLiteral("AB-1.-1.-1"));
    QCOMPARE(blue.value(9), QVariant(4LL));
    QVERIFY(blue.value(14).isNull());
    QStringList cells = QString::fromUtf8(exporter.combinationLine(blue)).split(';');
    QCOMPARE(cells.size(), 17);
    // The impact is exact: 10.2 - 10 is 0.2, not 0.1999...
    QCOMPARE(cells.at(6), QStringLiteral("10.2"));
    QCOMPARE(cells.at(7), QStringLiteral("0.2"));
    QCOMPARE(cells.at(15), QStringLiteral("1"));
    // The last column is empty, so only the line end is left after the final semicolon.
    QCOMPARE(cells.at(16), QStringLiteral("\n"));

    // A negative impact is a number: never taken for a formula.
    row.setImageBaseUrl(QStringLiteral("http://x.example/"));
    // Key 0/-1/-1 has the custom price 9.5, which is 0.5 below the base price of 10.
    const Row red = exporter.convertItem(row, true, 0, QStringLiteral("0/-1/-1"));
    cells = QString::fromUtf8(exporter.combinationLine(red)).split(';');
    QCOMPARE(cells.at(7), QStringLiteral("-0.5"));
    QCOMPARE(cells.at(14), QStringLiteral("\"http://x.example/\""));
    // The article has no second group, yet the reference shows its index 2: it is built from the
    // key alone.
    QCOMPARE(exporter.convertItem(row, false, 0, QStringLiteral("0/2/-1")).value(3).toString(),
             QStringLiteral("AB-0.2.-1"));

    // Without a product code the whole reference stays empty; the key alone would not identify the
    // product.
    row.item()->code_product.clear();
    cells = QString::fromUtf8(exporter.combinationLine(
                                  exporter.convertItem(row, false, 0, QStringLiteral("1/-1/-1"))))
                .split(';');
    QCOMPARE(cells.at(3), QString());
}

void tst_ProductCsvConversion::attributePositions()
{
    // One exporter serves all calls of this test, because the titles and positions it remembers
    // from one article decide the numbers of the next.
    VQProductToPSCSVProduct exporter;
    QString attributes;
    QString values;

    // Groups without title share one name, numbered by the titles registered so far.
    MarketItemLanguageData first;
    first.options_0_title = QStringLiteral("Color");
    first.options_0 = QStringList{"Red", "Blue"};
    first.options_1 = QStringList{"Big", ""};
    exporter.attributesAndValues(article({2, 2, 0}, first), QStringLiteral("0/1/-1"), attributes,
                                 values);
    // Color is the first title registered, so the group without one becomes Attribute_2. The value
    // without text is named after its index, Value_1, but its position counts from one and is 2.
    QCOMPARE(attributes, QStringLiteral("Color:select:1, Attribute_2:select:2"));
    QCOMPARE(values, QStringLiteral("Red:1, Value_1:2"));

    // A second article: a shared title and value keep their position, a new value follows.
    MarketItemLanguageData second;
    second.options_0_title = QStringLiteral("Color");
    second.options_0 = QStringList{"Green", "Blue"};
    second.options_2 = QStringList{"Small"};
    exporter.attributesAndValues(article({2, 0, 1}, second), QStringLiteral("1/-1/0"), attributes,
                                 values);
    QCOMPARE(attributes, QStringLiteral("Color:select:2, Attribute_2:select:3"));
    // Blue keeps 2 from the first article. Small joins the shared Attribute_2 group, where Big and
    // Value_1 already hold 1 and 2, and so gets 3.
    QCOMPARE(values, QStringLiteral("Blue:2, Small:3"));
    exporter.attributesAndValues(article({2, 0, 1}, second), QStringLiteral("0/-1/-1"), attributes,
                                 values);
    // Green comes first in this article, but Color already has Red at 1 and Blue at 2.
    QCOMPARE(values, QStringLiteral("Green:3"));

    // Without options both texts are empty.
    exporter.attributesAndValues(article(), QStringLiteral("0/0/0"), attributes, values);
    // Both strings still held texts from the calls before, so the method has to reset them and not
    // merely leave them alone.
    QCOMPARE(attributes, QString());
    QCOMPARE(values, QString());
}

void tst_ProductCsvConversion::attributeTextsWithoutSeparators()
{
    VQProductToPSCSVProduct exporter;
    QString attributes;
    QString values;
    MarketItemLanguageData texts;
    // Colons and commas separate the parts of the attribute texts, so they have to disappear from
    // titles and values; the equals sign is removed too. The blanks left over are folded, which
    // gives "Size EU 1".
    texts.options_0_title = QStringLiteral("Size: EU, =1");
    texts.options_0 = QStringList{"S, M", "X:Y=Z"};
    const MarketStockItem row = article({2, 0, 0}, texts);
    exporter.attributesAndValues(row, QStringLiteral("1/-1/-1"), attributes, values);
    QCOMPARE(attributes, QStringLiteral("Size EU 1:select:2"));
    QCOMPARE(values, QStringLiteral("XYZ:2"));
    exporter.attributesAndValues(row, QStringLiteral("0/-1/-1"), attributes, values);
    QCOMPARE(values, QStringLiteral("S M:1"));

    // Positions stay keyed by the texts as typed: "XYZ" is another value.
    MarketItemLanguageData other = texts;
    other.options_0 = QStringList{"XYZ", "X:Y=Z"};
    exporter.attributesAndValues(article({2, 0, 0}, other), QStringLiteral("1/-1/-1"), attributes,
                                 values);
    QCOMPARE(values, QStringLiteral("XYZ:2"));
    exporter.attributesAndValues(article({2, 0, 0}, other), QStringLiteral("0/-1/-1"), attributes,
                                 values);
    // "S, M" holds position 1 and "X:Y=Z" position 2, so the plain "XYZ" gets 3. The cleaned texts
    // are identical, and just the position tells the two values apart.
    QCOMPARE(values, QStringLiteral("XYZ:3"));
}

void tst_ProductCsvConversion::cells_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("cell");
    // A quote inside the text is doubled, and the semicolon needs no escape because the whole cell
    // is quoted.
    QTest::newRow("quotes and separator")
        << QVariant(QStringLiteral("Say \"hi\"; now")) << "\"Say \"\"hi\"\"; now\"";
    // A text that is empty after trimming gives an empty cell without quotes, the same as a null
    // value.
    QTest::newRow("blanks only") << QVariant(QStringLiteral("  \t ")) << "";
    QTest::newRow("trimmed") << QVariant(QStringLiteral(" a b ")) << "\"a b\"";
    QTest::newRow("line break inside") << QVariant(QStringLiteral("a\nb")) << "\"a\nb\"";
    // The shop stores what it reads: texts that begin like a formula keep their first sign.
    QTest::newRow("equals sign") << QVariant(QStringLiteral("=1+1")) << "\"=1+1\"";
    QTest::newRow("minus") << QVariant(QStringLiteral("-5 cm")) << "\"-5 cm\"";
    QTest::newRow("plus after blanks") << QVariant(QStringLiteral("  +33 1")) << "\"+33 1\"";
    QTest::newRow("at") << QVariant(QStringLiteral("@home")) << "\"@home\"";
    QTest::newRow("list") << QVariant(QStringList{"a", "b"}) << "\"a, b\"";
    QTest::newRow("true") << QVariant(true) << "1";
    QTest::newRow("false") << QVariant(false) << "0";
    QTest::newRow("int") << QVariant(-3) << "-3";
    // Nine thousand million does not fit into 32 bits, so a conversion through int would change
    // it.
    QTest::newRow("long") << QVariant(9000000000LL) << "9000000000";
    QTest::newRow("price") << QVariant(12345.67) << "12345.67";
    QTest::newRow("large price") << QVariant(1234567.5) << "1234567.5";
    QTest::newRow("negative number") << QVariant(-0.5) << "-0.5";
    // Printed directly, a negative zero would come out as "-0".
    QTest::newRow("minus zero") << QVariant(-0.0) << "0";
    QTest::newRow("date") << QVariant(QDate(2026, 3, 4)) << "2026-03-04";
    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("null text") << QVariant(QString()) << "";
}

void tst_ProductCsvConversion::cells()
{
    QFETCH(QVariant, value);
    QFETCH(QString, cell);
    VQProductToPSCSVProduct exporter;
    // The column name does not affect these cells; it is there for the warning checked in
    // unhandledCell().
    QCOMPARE(exporter.variantToString(value, QStringLiteral("Name")), cell);
}

void tst_ProductCsvConversion::unhandledCell()
{
    VQProductToPSCSVProduct exporter;
    // The warning has to name both the type and the column, so that the source of an unsupported
    // value can be found.
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral("QString VQProductToPSCSVProduct::"
                                                        "variantToString(const QVariant&, const "
                                                        "QString&) const: Unhandled variant: "
                                                        "QPoint "),
                                         QStringLiteral(".*\"Weight\"")));
    // A type the exporter cannot write gives an empty cell, so the other cells of the line keep
    // their columns.
    QCOMPARE(exporter.variantToString(QPoint(1, 2), QStringLiteral("Weight")), QString());
}

VELLORIA_TEST_GUILESS_MAIN(tst_ProductCsvConversion)
#include "tst_ProductCsvConversion.moc"
