/*
 * Checks the JSON that market articles and the definition file of their component write. The
 * output helpers each run one writer into memory and return its text, so a test sets up data,
 * calls a helper and compares. Slots ending in _data fill a table, and the slot of the same name
 * runs once for each row, reading it through QFETCH. Where the text has many parts it is also
 * given to Qt's JSON parser, which shows that the escapes are valid.
 */
#include "TestMain.h"
#include "components/market/MarketItem.h"
#include "components/market/MarketItemLanguageData.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ProjectXmlClasses.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

namespace {

QString productLine(const MarketItem &item, const MarketItemLanguageData &texts)
{
    HTMLElementTemplateContext ctx;
    QString text;
    QTextStream stream(&text);
    item.writeJson(&ctx, stream, texts);
    stream.flush();
    return text;
}

QString optionGroup(int count, const QStringList &values)
{
    QString text;
    QTextStream stream(&text);
    MarketItem::writeOptionGroupJson(stream, count, true, QStringLiteral("Size"), values);
    stream.flush();
    return text;
}

// Writes a component's whole definition file into memory. The language set on the context picks
// the language data that supplies titles and option names; a code for which the component has no
// data gives empty titles. The buffer has to be open before it is written to, and data() can still
// read it afterwards.
QByteArray definitionBytes(TlvxDataMarketPlace &market, const QString &language)
{
    HTMLElementTemplateContext ctx;
    ctx.setLanguage(language);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    market.definitionFile().writeContent(&ctx, &buffer, &market);
    return buffer.data();
}

MarketItem itemWithId(const QString &id)
{
    MarketItem item;
    item.uniqueId = id;
    return item;
}

} // namespace

class tst_MarketJson : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void productObject();
    void optionGroups_data();
    void optionGroups();
    void exactNumbers_data();
    void exactNumbers();
    void customPrices_data();
    void customPrices();
    void stockInfo_data();
    void stockInfo();
    void definitionFile();
    void definitionFileOfEmptyCatalogue();
};

void tst_MarketJson::initTestCase()
{
    registerProjectXmlClasses();
    registerMarketXmlClasses();
}

// Pins the full text of one article: the order of the members, the escapes and the defaults. The
// three option slots cover three cases: the first has two values and no names, the second has no
// values and becomes false, the third has one value with a null name and gets an empty vals array.
void tst_MarketJson::productObject()
{
    MarketItem item = itemWithId(QStringLiteral("u1"));
    item.setPriceText(QStringLiteral("12.50"));
    item.managed_stock = true;
    item.nb_option_0_vals = 2;
    item.nb_option_2_vals = 1;
    item.m_option_2_stockable = false;
    // The first entry gives the indexes 0, 1 and -1 and the price 12.5, with the underscore read
    // as the decimal point. The second has no equals sign and is left out of custom_prices.
    item.option_custom_prices = {QStringLiteral("0/1/-1=12_5"), QStringLiteral("bad")};
    item.code_product = QStringLiteral("C-1");
    // Only a reference is set and no operation has named a published picture, so img_big is
    // expected to be empty, not big.jpg.
    item.big_img.setRef(QStringLiteral("big.jpg"));
    MarketItemLanguageData texts;
    texts.title = QStringLiteral("a\"b");
    texts.description = QStringLiteral("x\ty");
    texts.options_0_title = QStringLiteral("Size");
    texts.options_2 = {QString()};

    const QString line = productLine(item, texts);
    HTMLElementTemplateContext ctx;
    const QString expected
        = QStringLiteral("{\"unid\":\"u1\",\"title\":\"a\\u0022b\",\"sub_title\":\"\","
                         "\"description\":\"x\\u0009y\",\"price\":12.5,\"stockable\":true,"
                         "\"weight\":0,\"img_thumb\":\"\",\"more_info\":")
          + item.link_more_info.toJson(&ctx) + QStringLiteral(",\"size_img\":[-1,-1],")
          + QStringLiteral("\"size_thumb\":[%1,%2],")
                .arg(item.th_img.transformation().size().width())
                .arg(item.th_img.transformation().size().height())
          + QStringLiteral("\"img_big\":\"\",\"options\":[{\"nb_vals\":2,\"opt_stockable\":true,"
                           "\"title\":\"Size\",\"vals\":[\"Option 0\",\"Option 1\"]},false,"
                           "{\"nb_vals\":1,\"opt_stockable\":false,\"title\":\"\",\"vals\":[]}],"
                           "\"custom_prices\":[{\"tab\":[0,1,-1],\"pr\":12.5}],"
                           "\"code_product\":\"C-1\"}\n");
    QCOMPARE(line, expected);
    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Fifteen members, each under its own key; a name written twice would collapse to one key in
    // the parsed object and lower the count.
    QCOMPARE(object.keys().size(), 15);
    QVERIFY(object.value("more_info").isObject());
    QCOMPARE(object.value("title").toString(), texts.title);
    // The writer leaves the item as it found it.
    QCOMPARE(item.option_custom_prices.size(), 2);
    QCOMPARE(item.uniqueId, QStringLiteral("u1"));

    // An item made in the editor but never saved is written without an id.
    QVERIFY(productLine(MarketItem(), texts).startsWith(QStringLiteral("{\"unid\":\"\",")));
}

void tst_MarketJson::optionGroups_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("vals");

    QTest::newRow("no values") << 0 << QStringList{"S"} << QString();
    QTest::newRow("negative count") << -1 << QStringList() << QString();
    QTest::newRow("unnamed values") << 2 << QStringList() << R"(["Option 0","Option 1"])";
    QTest::newRow("padded") << 3 << QStringList{"S"} << R"(["S","Option 1","Option 2"])";
    QTest::newRow("cut") << 1 << QStringList{"S", "M"} << R"(["S"])";
    // A single empty name gives an empty array, as if no name were there, while two empty names
    // are both written.
    QTest::newRow("one empty value") << 1 << QStringList{""} << "[]";
    QTest::newRow("two empty values") << 2 << QStringList{"", ""} << R"(["",""])";
    QTest::newRow("quote as reference") << 1 << QStringList{"5\""} << R"(["5&#34;"])";
    QTest::newRow("backslash") << 1 << QStringList{"1\\2"} << R"(["1\u005c2"])";
    QTest::newRow("tab") << 1 << QStringList{"a\tb"} << R"(["a\u0009b"])";
    QTest::newRow("accent and apostrophe")
        << 1 << QStringList{QString::fromUtf8("\xc3\xa9t\xc3\xa9's")}
        << R"(["&#233;t&#233;&lsquo;s"])";
    QTest::newRow("line feed") << 1 << QStringList{"a\nb"} << R"(["a\u003cbr />b"])";
}

void tst_MarketJson::optionGroups()
{
    QFETCH(int, count);
    QFETCH(QStringList, values);
    QFETCH(QString, vals);
    const QString text = optionGroup(count, values);
    if (vals.isEmpty()) {
        QCOMPARE(text, QStringLiteral("false"));
        return;
    }
    QCOMPARE(text, QStringLiteral("{\"nb_vals\":%1,\"opt_stockable\":true,\"title\":\"Size\","
                                  "\"vals\":%2}")
                       .arg(count)
                       .arg(vals));
    // Whatever the values hold, the group stays readable JSON.
    QJsonParseError error;
    QJsonDocument::fromJson(text.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

// Prices and weights have to keep all their digits. The six significant digits that QTextStream
// uses by default would turn 1234567 into 1.23457e+06 and 12345.67 into 12345.7. The expected
// column has the form exactNumbers puts together: price, comma, weight, space, custom price.
void tst_MarketJson::exactNumbers_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("customPrice");
    QTest::addColumn<QString>("expected");

    QTest::newRow("half") << "12.50"
                          << "0"
                          << "12_5"
                          << R"("price":12.5,"weight":0 "pr":12.5)";
    QTest::newRow("whole") << "10"
                           << "1.25"
                           << "10"
                           << R"("price":10,"weight":1.25 "pr":10)";
    QTest::newRow("seven digits") << "1234567"
                                  << "0.001"
                                  << "99999_99"
                                  << R"("price":1234567,"weight":0.001 "pr":99999.99)";
    QTest::newRow("cents") << "12345.67"
                           << "2"
                           << "not a price"
                           << R"("price":12345.67,"weight":2 "pr":0)";
}

void tst_MarketJson::exactNumbers()
{
    QFETCH(QString, price);
    QFETCH(QString, weight);
    QFETCH(QString, customPrice);
    QFETCH(QString, expected);
    MarketItem item;
    QVERIFY(item.setPriceText(price));
    QVERIFY(item.setWeightText(weight));
    item.option_custom_prices = {QStringLiteral("0/0/0=") + customPrice};
    const QString line = productLine(item, {});
    // Price, stockable and weight have to follow each other directly. A value runs to the next
    // comma, the custom price to the closing brace. Group 2 only steps over stockable and is left
    // out of the joined text.
    static const QRegularExpression numbers(QStringLiteral(
        "(\"price\":[^,]*),(\"stockable\"[^,]*),(\"weight\":[^,]*),.*(\"pr\":[^}]*)"));
    const QRegularExpressionMatch match = numbers.match(line);
    QVERIFY(match.hasMatch());
    const QString found = match.captured(1) + QLatin1Char(',') + match.captured(3)
                          + QLatin1Char(' ') + match.captured(4);
    QCOMPARE(found, expected);
}

// The json column is what the writer makes of the raw entries, normalized is what the item keeps
// after normalizeCustomPrices. The two can differ: 1/1=4 has only two indexes, so it stays in the
// list but is not written.
void tst_MarketJson::customPrices_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("normalized");
    QTest::addColumn<QString>("json");

    QTest::newRow("underscore as point") << QStringList{"0/1/-1=12_5"} << QStringList{"0/1/-1=12_5"}
                                         << R"([{"tab":[0,1,-1],"pr":12.5}])";
    QTest::newRow("later price wins")
        << QStringList{"0/0/0=5", "1/0/0=7", "0/0/0=6"} << QStringList{"0/0/0=6", "1/0/0=7"}
        << R"([{"tab":[0,0,0],"pr":6},{"tab":[1,0,0],"pr":7}])";
    QTest::newRow("not an entry") << QStringList{"0/0/0", "0/0/0=1=2", "1/1=4"}
                                  << QStringList{"1/1=4"} << "[]";
    // Keys are ordered as text, not as numbers: 10/0/0 comes before 2/0/0 because the character 1
    // sorts before 2.
    QTest::newRow("key order") << QStringList{"2/0/0=1", "10/0/0=2"}
                               << QStringList{"10/0/0=2", "2/0/0=1"}
                               << R"([{"tab":[10,0,0],"pr":2},{"tab":[2,0,0],"pr":1}])";
}

void tst_MarketJson::customPrices()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, normalized);
    QFETCH(QString, json);
    MarketItem item;
    item.option_custom_prices = entries;
    // The line is written before normalizeCustomPrices runs, so the writer has to merge and sort
    // the raw entries by itself.
    const QString line = productLine(item, {});
    const QString member = QStringLiteral("\"custom_prices\":");
    const qsizetype start = line.indexOf(member) + member.size();
    QCOMPARE(line.mid(start, line.indexOf(QStringLiteral(",\"code_product\"")) - start), json);
    item.normalizeCustomPrices();
    QCOMPARE(item.option_custom_prices, normalized);
}

// A quantity is either one number or a list of entries such as 1/-1/-1=3 separated by bars, with
// one place for each option before the equals sign. The test makes the second and third options
// not stockable, and their places hold -1 in these rows.
void tst_MarketJson::stockInfo_data()
{
    QTest::addColumn<int>("values");
    QTest::addColumn<bool>("stockable");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain quantity") << 0 << true << "12"
                                    << "12";
    QTest::newRow("word") << 0 << true << "abc"
                          << "";
    QTest::newRow("options not stockable") << 2 << false << "1/-1/-1=3"
                                           << "";
    QTest::newRow("lines that fit stay") << 2 << true << "1/-1/-1=3|0/-1/-1=-2"
                                         << "1/-1/-1=3|0/-1/-1=-2";
    // With two values the valid indexes are 0 and 1, so the entry for 2 goes, and so does the
    // empty piece after the last bar.
    QTest::newRow("a value removed") << 2 << true << "2/-1/-1=3|1/-1/-1=4|"
                                     << "1/-1/-1=4";
}

void tst_MarketJson::stockInfo()
{
    QFETCH(int, values);
    QFETCH(bool, stockable);
    QFETCH(QString, quantity);
    QFETCH(QString, expected);
    MarketItem item;
    item.nb_option_0_vals = values;
    item.m_option_0_stockable = stockable;
    item.m_option_1_stockable = false;
    item.m_option_2_stockable = false;
    item.info_quantity = quantity;
    item.normalizeStockInfo();
    QCOMPARE(item.info_quantity, expected);
}

// Builds three articles but gives English texts for the first only, so one file shows both a
// stored title and the fallbacks. The third article gets an empty title and, having one value, the
// option name Option 0.
void tst_MarketJson::definitionFile()
{
    TlvxDataMarketPlace market;
    market.definitionFile().setFolder(QStringLiteral("vq_shop_p/market_k1/"));
    market.design().crop_thumb = true;
    for (int i = 0; i < 3; ++i) {
        MarketItem item = itemWithId(QStringLiteral("i%1").arg(i));
        item.nb_option_0_vals = 1;
        market.marketItems().items.items.append(item);
    }
    MarketItemLanguageData english;
    english.title = QStringLiteral("Shoe");
    english.options_0 = {QStringLiteral("42")};
    market.languageData(QStringLiteral("en"))->items.items = {english};
    const QByteArray bytes = definitionBytes(market, QStringLiteral("en"));
    const QList<QByteArray> lines = bytes.split('\n');
    // Three products: one line each between the opening lines and the closing one.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(0), QByteArray("{\"critical_id_modif\":\"\","));
    QCOMPARE(lines.at(1), QByteArray("\"folder\":\"vq_shop_p/market_k1\","));
    QCOMPARE(lines.at(2), QByteArray("\"products\":["));
    // From the second article on, the comma stands at the start of the line, because an article's
    // own text already ends with a line feed.
    QVERIFY(lines.at(4).startsWith(",{\"unid\":\"i1\""));
    QVERIFY(lines.at(5).startsWith(",{\"unid\":\"i2\""));
    QCOMPARE(lines.at(6), QByteArray("],\"crop_thumb\":1}"));

    QJsonParseError error;
    const QJsonObject file = QJsonDocument::fromJson(bytes, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonArray products = file.value("products").toArray();
    QCOMPARE(products.size(), 3);
    QCOMPARE(products.at(0).toObject().value("title").toString(), QStringLiteral("Shoe"));
    const QJsonObject third = products.at(2).toObject();
    QCOMPARE(third.value("title").toString(), QString());
    QCOMPARE(third.value("options").toArray().first().toObject().value("vals").toArray(),
             QJsonArray({QStringLiteral("Option 0")}));

    // A language without texts is written with empty texts and creates nothing.
    market.design().crop_thumb = false;
    const QByteArray german = definitionBytes(market, QStringLiteral("de"));
    QVERIFY(german.endsWith("],\"crop_thumb\":0}"));
    // Asked with false, since the plain call would itself create the entry it is looking for.
    QVERIFY(!market.languageData(QStringLiteral("de"), false));
    QVERIFY(german.contains("\"title\":\"\""));

    // The folder comes from a page file: a quote in it cannot end the string.
    market.definitionFile().setFolder(QStringLiteral("vq_a\"b_p/market_k1/"));
    QVERIFY(definitionBytes(market, QStringLiteral("en"))
                .contains("\"folder\":\"vq_a\\u0022b_p/market_k1\","));
}

// A component with nothing set still writes a complete object: the array opens and closes on
// neighbouring lines and crop_thumb is 1 by default.
void tst_MarketJson::definitionFileOfEmptyCatalogue()
{
    TlvxDataMarketPlace market;
    const QByteArray bytes = definitionBytes(market, QStringLiteral("fr"));
    QCOMPARE(bytes, QByteArray("{\"critical_id_modif\":\"\",\n\"folder\":\"\",\n\"products\":[\n"
                               "],\"crop_thumb\":1}"));
}

// The test class is declared in this source file, so moc's output is included below it; without
// that include the class's meta object would be missing at link time.
VELLORIA_TEST_MAIN(tst_MarketJson)
#include "tst_MarketJson.moc"
