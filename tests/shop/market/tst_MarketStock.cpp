/*
 * Checks how the stock texts of a shop catalogue's items become the published stock file, and how
 * the same texts are listed, edited and filtered in a table. Two tests open complete sites, list
 * their rows, generate and read the output; the others build items by hand, wrap them in rows and
 * pass these to the file writer or to the table model. Rows point at items rather than holding
 * copies, so an edit is staged in the row and reaches the item when persistData() runs. The items
 * made by hand live in one shared list, which is emptied after each test. Most cases come from
 * data functions that pair an input with its exact expected result.
 */
#include "SiteProgramFolder.h"
#include "StockTestSite.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/market/MarketItem.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "generation/sitefiles/SiteFilesRegistration.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebPageData.h"
#include "shop/market/MarketStockFilterModel.h"
#include "shop/market/MarketStockItem.h"
#include "shop/market/MarketStockModel.h"
#include "shop/market/MarketStockRegistration.h"
#include "shop/market/MarketStockSynchronizedContainer.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <list>

using Counts = QList<int>;
using Flags = QList<bool>;

namespace {

const QString stockFile = QStringLiteral("vq_global_market_stock.js");
// The console prints this line in a pass that built the stock file, so its presence or absence
// tells whether a pass rebuilt it or left it alone.
const QString updatedLine = QStringLiteral("vq_global_market_stock.js updated !");

// QIcon has no equality operator, so icons are compared by their pixels, drawn at one fixed size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The rows of a stock file's "stock_infos" as id=q texts.
QStringList stockInfos(const QByteArray &file)
{
    QStringList result;
    // Text that does not parse gives an empty document and so an empty list. A broken file then
    // shows up as a failed comparison and not as a crash.
    const QJsonArray infos = QJsonDocument::fromJson(file).object().value("stock_infos").toArray();
    for (const QJsonValue &info : infos)
        result.append(info["id"].toString() + '=' + info["q"].toString());
    return result;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. initTestCase() runs once at the
// start, cleanup() after each test and each data row, and a slot ending in _data supplies the rows
// of the slot with the same name.
class tst_MarketStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void exampleFileBytes();
    void stockObjects_data();
    void stockObjects();
    void componentsInIdentifierOrder();
    void listingOfTheSite();
    void publishedStockFile();
    void siteWithoutCatalogue();

    void rowRoles();
    void staging();
    void stagingThroughModel();
    void states_data();
    void states();
    void quantityColumn_data();
    void quantityColumn();
    void headers();
    void filterAfterDelay();
    void filterWildcards_data();
    void filterWildcards();
    void modelUnderTester();

private:
    // The returned pointer stays owned by m_items and is valid until cleanup().
    MarketItem *newItem(const QString &unid, const QString &stock, bool managed = true);
    MarketStockItem row(MarketItem *item, const QString &idComp = QStringLiteral("K"),
                        int index = 0, const QString &title = QString());
    QList<MarketStockItem> filterRows();

    SiteProgramFolder m_program;
    // A std::list, because rows and models keep pointers to these items while more are added. A
    // container that moves its elements as it grows would leave those pointers dangling.
    std::list<MarketItem> m_items;
};

void tst_MarketStock::initTestCase()
{
    registerProjectXmlClasses();
    registerMarketXmlClasses();
    registerGenerationSiteFiles();
    registerMarketStockClasses();
    // The registrations and the program folder must be in place before a test opens a site. If
    // this check fails, Qt Test runs none of the test functions.
    QVERIFY(m_program.makeCurrent());
}

void tst_MarketStock::cleanup()
{
    // The models and rows of a test are local to it and already gone here, so nothing still points
    // at the items.
    m_items.clear();
}

MarketItem *tst_MarketStock::newItem(const QString &unid, const QString &stock, bool managed)
{
    MarketItem &item = m_items.emplace_back();
    item.uniqueId = unid;
    item.info_quantity = stock;
    item.managed_stock = managed;
    return &item;
}

// Only the title of the texts is set; a test that needs a sub title or a description builds its
// texts itself. The row keeps the item pointer, so several rows can share one item.
MarketStockItem tst_MarketStock::row(MarketItem *item, const QString &idComp, int index,
                                     const QString &title)
{
    MarketItemLanguageData texts;
    texts.title = title;
    return MarketStockItem(MarketStockItemRef(idComp, index), item, QStringLiteral("shop.wpml"),
                           texts);
}

// Pins the file byte for byte. "items" has one entry per component with the stock texts unsplit,
// while "stock_infos" splits a text at '|' and turns each key into part of the id: "0/1/-1=5" of
// item B becomes id B_0_1_-1 with quantity 5. Objects are separated by a comma and a line break.
void tst_MarketStock::exampleFileBytes()
{
    const QList<MarketStockItem> rows{row(newItem("A", "12"), "K", 0),
                                      row(newItem("B", "0/1/-1=5|1/0/-1=-2"), "K", 1)};
    QCOMPARE(MarketStockSynchronizedContainer::fileContent(rows),
             QByteArray("{\"items\":[{\"id\":\"K\",\"q\":[\"12\",\"0/1/-1=5|1/0/-1=-2\"]}],"
                        "\"stock_infos\":[{\"id\":\"A\",\"q\":\"12\"},\n"
                        "{\"id\":\"B_0_1_-1\",\"q\":\"5\"},\n"
                        "{\"id\":\"B_1_0_-1\",\"q\":\"-2\"}]}"));
}

void tst_MarketStock::stockObjects_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QByteArray>("objects");

    QTest::newRow("single quantity") << "7" << QByteArray("{\"id\":\"B\",\"q\":\"7\"}");
    QTest::newRow("replenishment") << "-2" << QByteArray("{\"id\":\"B\",\"q\":\"-2\"}");
    QTest::newRow("empty text: no object") << "" << QByteArray();
    // "bad" has no equal sign and is dropped. "=3" has one empty key part, which reads 0, and the
    // two absent parts are filled with -1, which gives B_0_-1_-1.
    QTest::newRow("bad piece skipped, empty key part reads 0")
        << "0/1/-1=5|bad|=3"
        << QByteArray("{\"id\":\"B_0_1_-1\",\"q\":\"5\"},\n{\"id\":\"B_0_-1_-1\",\"q\":\"3\"}");
    // Without a '|' the text is not split, even if it looks like a key with a quantity.
    QTest::newRow("one line alone is written whole")
        << "0/-1/-1=4" << QByteArray("{\"id\":\"B\",\"q\":\"0/-1/-1=4\"}");
    // Absent key parts become -1, and the objects keep the order of the text: key 2 comes before
    // key 0.
    QTest::newRow("one key part, in text order")
        << "2=7|0/0/0=1"
        << QByteArray("{\"id\":\"B_2_-1_-1\",\"q\":\"7\"},\n{\"id\":\"B_0_0_0\",\"q\":\"1\"}");
    // The '|' makes the text split, although the piece after it is dropped. The fourth key part,
    // 4, is ignored.
    QTest::newRow("four key parts use three")
        << "1/2/3/4=9|x" << QByteArray("{\"id\":\"B_1_2_3\",\"q\":\"9\"}");
    // A sign, surrounding blanks and leading zeros are accepted: "+3" gives 3, " 4 " gives 4 and
    // "007" gives 7. Text that is no number gives 0, and so does one too large for a signed 64-bit
    // integer. 12345678901234567890 would still fit an unsigned one, which makes it the sharper
    // case.
    QTest::newRow("key parts read as whole numbers, else 0")
        << "+3/ 4 /x1=1|-0/007/99999999999999999999=2|-/12345678901234567890/-9=3"
        << QByteArray("{\"id\":\"B_3_4_0\",\"q\":\"1\"},\n{\"id\":\"B_0_7_0\",\"q\":\"2\"},\n"
                      "{\"id\":\"B_0_0_-9\",\"q\":\"3\"}");
    QTest::newRow("two equal signs skipped") << "0/0/0=1=2|" << QByteArray();
    // Quantities stay text on their way into the file: 2147483648 is one more than a signed 32-bit
    // integer holds, and "007" keeps its zeros, unlike a key part.
    QTest::newRow("quantity copied exactly")
        << "0/0/-1=2147483648|0/1/-1=007"
        << QByteArray("{\"id\":\"B_0_0_-1\",\"q\":\"2147483648\"},\n"
                      "{\"id\":\"B_0_1_-1\",\"q\":\"007\"}");
    QTest::newRow("quote and backslash escaped")
        << "a\"b\\" << QByteArray("{\"id\":\"B\",\"q\":\"a\\\"b\\\\\"}");
    QTest::newRow("controls and separators escaped, the rest as UTF-8")
        << QString::fromUtf8("\t\x01\n\xe2\x80\xa8\xe2\x80\xa9\xc3\xa9/")
        << QByteArray("{\"id\":\"B\",\"q\":\"\\u0009\\u0001\\u000a\\u2028\\u2029\xc3\xa9/\"}");
    // A surrogate without its partner has no UTF-8 form, so the replacement character, bytes EF BF
    // BD, is written in its place.
    QTest::newRow("characters beyond 16 bits as UTF-8, a lone surrogate replaced")
        << QString::fromUtf8("\xe2\x82\xac\xf0\x9f\x98\x80") + QChar(0xd800) + "x"
        << QByteArray("{\"id\":\"B\",\"q\":\"\xe2\x82\xac\xf0\x9f\x98\x80\xef\xbf\xbdx\"}");
}

void tst_MarketStock::stockObjects()
{
    QFETCH(QString, stock);
    QFETCH(QByteArray, objects);
    // The file is made from one row whose item is B, the id that the expected objects use.
    const QByteArray file
        = MarketStockSynchronizedContainer::fileContent({row(newItem("B", stock))});
    const QByteArray head = "\"stock_infos\":[";
    const qsizetype start = file.indexOf(head) + head.size();
    // Cuts out what stands between the opening of "stock_infos" and the last two bytes, "]}". The
    // next check confirms that those two bytes really are the closing ones.
    QCOMPARE(file.mid(start, file.size() - start - 2), objects);
    QVERIFY(file.endsWith("]}"));
    QJsonParseError error;
    // Equal bytes do not prove valid JSON, so the whole file is parsed too, including the "items"
    // part that the slice leaves out.
    QJsonDocument::fromJson(file, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void tst_MarketStock::componentsInIdentifierOrder()
{
    // Listing order: the component "vq_b" before "vq_a"; one item without stock management and
    // one with an empty stock text.
    const QList<MarketStockItem> rows{
        row(newItem("1", "3"), "vq_b", 0), row(newItem("2", "", true), "vq_a", 0),
        row(newItem("3", "4", false), "vq_b", 1), row(newItem("4", "5"), "vq_b", 2)};
    // Components are sorted by identifier, but the quantities inside one keep the listing order.
    // Item 2 holds a place in its component's "q" although it gets no stock object, so positions
    // there still match the item indexes.
    const QByteArray file = MarketStockSynchronizedContainer::fileContent(rows);
    QVERIFY(file.startsWith("{\"items\":[{\"id\":\"vq_a\",\"q\":[\"\"]},\n"
                            "{\"id\":\"vq_b\",\"q\":[\"3\",\"4\",\"5\"]}],"));
    QCOMPARE(stockInfos(file), QStringList({"1=3", "3=4", "4=5"}));
    // With no rows both arrays are still written, so a reader finds the two keys in either case.
    QCOMPARE(MarketStockSynchronizedContainer::fileContent({}),
             QByteArray("{\"items\":[],\"stock_infos\":[]}"));
}

void tst_MarketStock::listingOfTheSite()
{
    StockTestSite site(QStringLiteral("shop/stock_site"));
    QVERIFY(site.isOpened());
    // The rows point into the open project, so they are used only while the site lives.
    const QList<MarketStockItem> rows = MarketStockItem::listItems(&site.project(), "en");
    QStringList places;
    QStringList titles;
    for (const MarketStockItem &listed : rows) {
        // One text per row, component#index@page, lets a single comparison cover both the identity
        // and the order of the rows.
        places.append(listed.reference().id_comp + '#'
                      + QString::number(listed.reference().index_item) + '@' + listed.pageName());
        titles.append(listed.data(MarketStockItem::TitleRole).toString());
        QVERIFY(listed.item());
    }
    // Pages and templates in the project's order; the page without several languages gives the
    // texts of the empty code, an item without texts empty ones.
    QCOMPARE(places,
             QStringList({"vq_0_t/market_tt1#0@0.wtml", "vq_shop_p/market_zz1#0@shop.wpml",
                          "vq_shop_p/market_zz1#1@shop.wpml", "vq_shop_p/market_zz1#2@shop.wpml",
                          "vq_shop0_p/market_aa1#0@shop0.wpml"}));
    QCOMPARE(titles, QStringList({"Gift card", "Shoe", "Hat", "", "Shirt"}));
    QCOMPARE(rows.at(1).data(MarketStockItem::SubTitleRole).toString(), QStringLiteral("Leather"));
    QCOMPARE(MarketStockItem::listItems(&site.project(), "fr").at(1).texts().title,
             QStringLiteral("Chaussure"));

    // Written back: the stock into the item in memory, a title into the row only.
    MarketStockItem shoe = rows.at(1);
    QVERIFY(shoe.setData(MarketStockItem::StockTextRole, "-2"));
    QVERIFY(shoe.setData(MarketStockItem::TitleRole, "Boot"));
    QVERIFY(shoe.setData(MarketStockItem::StockManagedRole, false));
    shoe.persistData();
    QCOMPARE(shoe.item()->info_quantity, QStringLiteral("-2"));
    QVERIFY(!shoe.item()->managed_stock);
    QCOMPARE(shoe.texts().title, QStringLiteral("Boot"));
    // The catalogue is looked up again through the page, independently of the row, to see what
    // really changed in the project.
    WebPageData *page = site.project().page("shop.wpml");
    QVERIFY(page);
    auto *catalogue = dynamic_cast<TlvxDataMarketPlace *>(page->componentByUnid("zz1"));
    QVERIFY(catalogue);
    QCOMPARE(catalogue->itemTexts("en").at(0).title, QStringLiteral("Shoe"));
    // Comparing addresses proves that the row refers to the catalogue's own item, so persistData()
    // changes the project itself and not a copy.
    QCOMPARE(&catalogue->marketItems().items.items[0], shoe.item());
}

void tst_MarketStock::publishedStockFile()
{
    StockTestSite site(QStringLiteral("shop/stock_site"));
    QVERIFY(site.isOpened());
    auto *container = site.project().siteFileAt(stockFile);
    QVERIFY(container);
    // Taken before the upgrade, which must replace the stamp; the comparison below needs the old
    // value.
    const QString stamp = container->modificationId();
    site.project().upgradeProject();
    QCOMPARE(container->version(), 2);
    QVERIFY(container->modificationId() != stamp);

    // generate() also returns true when a single file fails, as the blocked target further down
    // shows, so the failed files and the console are checked separately.
    QVERIFY(site.generate());
    QVERIFY2(site.failedFiles().isEmpty(), qPrintable(site.console().join('\n')));
    QVERIFY2(site.console().contains(updatedLine), qPrintable(site.console().join('\n')));
    const QString path = site.workPath() + stockFile;
    const QByteArray file = TestFiles::readFile(path);
    // No byte order mark in front and no line break at the end.
    QVERIFY(!file.startsWith("\xef\xbb\xbf"));
    QVERIFY(!file.endsWith('\n'));

    QJsonParseError error;
    const QJsonObject object = QJsonDocument::fromJson(file, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList ids;
    for (const QJsonValue &item : object.value("items").toArray())
        ids.append(item["id"].toString());
    // Identifier order differs from listing order here: "vq_shop0_p" sorts before "vq_shop_p"
    // because '0' has a smaller code than '_', while the project lists shop.wpml before
    // shop0.wpml.
    QCOMPARE(ids,
             QStringList({"vq_0_t/market_tt1", "vq_shop0_p/market_aa1", "vq_shop_p/market_zz1"}));
    const QJsonArray shop = object.value("items").toArray().at(2)["q"].toArray();
    QCOMPARE(shop, QJsonArray({"12", "a\"b\\", ""}));

    // Stock objects name the items' ids, as the catalogue's product data does; stock management
    // switched off does not matter.
    const QList<MarketStockItem> rows = MarketStockItem::listItems(&site.project(), QString());
    QCOMPARE(rows.size(), 5);
    // The expected objects are collected in listing order. "stock_infos" follows that order, not
    // the sorted one of "items", so the shop.wpml items come before the shirt of shop0.wpml.
    QStringList expected;
    for (const MarketStockItem &listed : rows) {
        const QString unid = listed.item()->uniqueId;
        QVERIFY(!unid.isEmpty());
        if (listed.reference().id_comp.endsWith("aa1"))
            expected << unid + "_0_1_-1=5" << unid + "_0_-1_-1=3";
        else if (!listed.item()->info_quantity.isEmpty())
            expected << unid + '=' + listed.item()->info_quantity;
    }
    QCOMPARE(stockInfos(file), expected);

    // Read back by PHP, jq and the script engine.
    if (QStandardPaths::findExecutable("php").isEmpty())
        QSKIP("php is not installed");
    // QSKIP leaves the test function, so what follows is reached only where php is installed, and
    // the part after the jq check only where jq is installed too.
    QProcess php;
    php.start("php", {"-r",
                      "$d = json_decode(file_get_contents($argv[1]), true, 512, "
                      "JSON_THROW_ON_ERROR); echo $d['items'][2]['q'][1];",
                      "--", path});
    QVERIFY(php.waitForFinished(30000));
    // JSON_THROW_ON_ERROR turns a file PHP cannot read into an uncaught exception and so into an
    // exit code other than 0. The "--" before the path ends PHP's own options and makes the path
    // $argv[1].
    QCOMPARE(php.exitCode(), 0);
    QCOMPARE(php.readAllStandardOutput(), QByteArray("a\"b\\"));
    if (QStandardPaths::findExecutable("jq").isEmpty())
        QSKIP("jq is not installed");
    QProcess jq;
    jq.start("jq", {"-e", ".", path});
    QVERIFY(jq.waitForFinished(30000));
    QCOMPARE(jq.exitCode(), 0);
    QJSEngine engine;
    // The file is handed over as a property and not pasted into the script, where its quotes and
    // backslashes would need a second round of escaping.
    engine.globalObject().setProperty("text", QString::fromUtf8(file));
    QCOMPARE(engine.evaluate("JSON.parse(text).items[2].q[1]").toString(), QString("a\"b\\"));

    // Unchanged: not built again; marked modified: built again.
    QVERIFY(site.generate());
    // The console holds the lines of the latest pass only; the first pass had printed this line.
    QVERIFY(!site.console().contains(updatedLine));
    QVERIFY(site.project().setSiteFileModified(stockFile));
    QVERIFY(site.generate());
    QVERIFY(site.console().contains(updatedLine));

    // A target that cannot be replaced fails the file, which the next pass builds.
    QVERIFY(QFile::remove(path));
    // A directory with something in it now stands at the file's path, so the new file cannot take
    // its place.
    QVERIFY(QDir().mkpath(path + "/inside"));
    // Without this mark the pass would skip the unchanged file and never meet the blocked target.
    QVERIFY(site.project().setSiteFileModified(stockFile));
    QVERIFY(site.generate());
    QVERIFY(site.console().contains("error building " + stockFile));
    QVERIFY(!site.console().contains(updatedLine));
    QCOMPARE(site.failedFiles(), QStringList{stockFile});
    QVERIFY(QDir(path).removeRecursively());
    // The file is not marked again: the failed build left it pending, and this pass picks it up by
    // itself.
    QVERIFY(site.generate());
    QVERIFY(site.console().contains(updatedLine));
    QCOMPARE(TestFiles::readFile(path), file);

    // The stamp is kept with the site.
    QVERIFY(site.project().save());
    // The saved project has an element named after the stock file.
    const QByteArray project
        = TestFiles::readFile(site.project().projectContext().projectPath() + "web_project.xml");
    QVERIFY(project.contains("<vq_global_market_stock.js>"));
}

void tst_MarketStock::siteWithoutCatalogue()
{
    StockTestSite site(QStringLiteral("generation/site"));
    QVERIFY(site.isOpened());
    QVERIFY(site.generate());
    QVERIFY(!QFileInfo::exists(site.workPath() + stockFile));
    QVERIFY(!site.console().contains(updatedLine));
    MarketStockSynchronizedContainer container;
    // Without a project the container answers yes, so a null pointer does not count as a site with
    // nothing to publish.
    QVERIFY(container.shouldPublish(nullptr));
}

void tst_MarketStock::rowRoles()
{
    MarketItem *item = newItem("U1", "0/0/-1=3", true);
    item->th_img.setRef("thumb.png");
    item->big_img.setPublishedImage("big_0_thumb.jpg");
    item->price = 1250;
    item->weight = 500;
    item->code_product = "C-1";
    item->nb_option_1_vals = 2;
    // The one option flag set to false, so that its role, at offset 9, can be told from the two
    // flags after it, which stay true.
    item->m_option_0_stockable = false;
    item->option_custom_prices = {"0/-1/-1=2"};
    item->link_more_info.setType(HyperLink::WebLink);
    item->link_more_info.setUrl("https://example.org/more");
    MarketItemLanguageData texts;
    texts.title = "  Big \n  shoe ";
    texts.sub_title = "a\t b";
    texts.description = " long  text ";
    MarketStockItem stock(MarketStockItemRef("K", 0), item, "shop.wpml", texts);
    stock.setImageBaseUrl("https://site.example");

    // The position in this list is the role's offset from Qt::UserRole, so a role inserted in the
    // middle shifts all later entries. Price and weight are stored as whole numbers and read as
    // fractions: 1250 gives 12.5 and 500 gives 0.5. Runs of blanks in the texts shrink to one and
    // the ends are trimmed.
    const QList<QVariant> expected{"thumb.png",
                                   "Big shoe",
                                   "a b",
                                   "C-1",
                                   "long text",
                                   "0/0/-1=3",
                                   true,
                                   true,
                                   true,
                                   false,
                                   true,
                                   true,
                                   12.5,
                                   0.5,
                                   item->link_more_info.toLinkString(),
                                   QStringList{"0/-1/-1=2"},
                                   "U1",
                                   QStringList{"https://site.example/big_0_thumb.jpg"}};
    for (int n = 0; n < expected.size(); ++n)
        QCOMPARE(stock.data(Qt::UserRole + n), expected.at(n));
    // Offset 17 is the last role, so 18 yields nothing. The check state has no value either until
    // one is set.
    QVERIFY(!stock.data(Qt::UserRole + 18).isValid());
    QVERIFY(!stock.data(Qt::CheckStateRole).isValid());
    // Without a base address the published image name is returned alone, with no slash in front.
    stock.setImageBaseUrl(QString());
    QCOMPARE(stock.data(MarketStockItem::ImageAddressesRole), QStringList{"big_0_thumb.jpg"});

    // A row without an item gives no data, and two such rows are equal.
    const MarketStockItem empty;
    QVERIFY(!empty.data(MarketStockItem::TitleRole).isValid());
    QCOMPARE(empty, MarketStockItem());
    QVERIFY(stock != empty);
}

void tst_MarketStock::staging()
{
    MarketItem *item = newItem("U1", QString(), false);
    MarketStockItem stock = row(item, "K", 0, "Title");

    // Equal once made the role's type: no change.
    QVERIFY(!stock.setData(MarketStockItem::StockTextRole, ""));
    // The text "false" is made a bool before it is compared, and 1 likewise equals the option
    // flag's default of true. Setting Unchecked on a row never checked is no change either.
    QVERIFY(!stock.setData(MarketStockItem::StockManagedRole, "false"));
    QVERIFY(!stock.setData(MarketStockItem::Option0StockableRole, 1));
    QVERIFY(!stock.setData(Qt::CheckStateRole, Qt::Unchecked));
    QVERIFY(!stock.setData(MarketStockItem::TitleRole, "Title"));
    // These offsets refuse a new value even though it differs from the present one; 18 lies past
    // the last role.
    for (const int n : {0, 7, 8, 12, 13, 14, 15, 16, 17, 18})
        QVERIFY2(!stock.setData(Qt::UserRole + n, "other"), qPrintable(QString::number(n)));
    QVERIFY(!stock.setData(Qt::DisplayRole, "other"));
    QCOMPARE(stock, row(item, "K", 0, "Title"));

    // The number 5 is staged as the text "5". Later values are compared with the staged one and
    // not with the item, so setting "5" again is no change although the item's own quantity is
    // still unset.
    QVERIFY(stock.setData(MarketStockItem::StockTextRole, 5));
    QCOMPARE(stock.data(MarketStockItem::StockTextRole), QVariant("5"));
    QVERIFY(!stock.setData(MarketStockItem::StockTextRole, "5"));
    QVERIFY(stock.setData(MarketStockItem::StockTextRole, "6"));
    QVERIFY(stock.setData(Qt::CheckStateRole, Qt::Checked));
    QCOMPARE(stock.data(Qt::CheckStateRole), QVariant(2));
    QVERIFY(stock != row(item, "K", 0, "Title"));
    // Staging leaves the item untouched; only persistData() writes to it.
    QCOMPARE(item->info_quantity, QString());

    MarketStockItem none;
    QVERIFY(!none.setData(MarketStockItem::StockTextRole, "5"));
}

void tst_MarketStock::stagingThroughModel()
{
    MarketItem *first = newItem("1", "12");
    MarketItem *second = newItem("2", "3");
    MarketStockModel model;
    model.setItems({row(first, "K", 0, "One"), row(second, "K", 1, "Two")});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // A value equal to the present one must neither emit dataChanged nor count the row as
    // modified, or views and the save step would do needless work.
    QVERIFY(!model.setData(model.index(0, 1), "12", MarketStockItem::StockTextRole));
    QVERIFY(changed.isEmpty());
    QVERIFY(model.modifiedItems().isEmpty());
    QVERIFY(model.setData(model.index(0, 3), "-2", MarketStockItem::StockTextRole));
    QCOMPARE(changed.size(), 1);
    // The edit went in through column 3, yet the signal spans columns 0 to 4, because one role can
    // change what several columns of the row show.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(0, 4));
    QCOMPARE(model.data(model.index(0, 1)), QVariant("0 in stock"));

    QVERIFY(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.data(model.index(1, 0), Qt::CheckStateRole), QVariant(2));
    // For a row never checked the model returns 0 in column 0, where the row itself returns an
    // invalid value. The other columns have no check state.
    QCOMPARE(model.data(model.index(0, 0), Qt::CheckStateRole), QVariant(0));
    QVERIFY(!model.data(model.index(1, 1), Qt::CheckStateRole).isValid());
    // The check mark alone makes the second row modified.
    QCOMPARE(model.modifiedItems().size(), 2);
    QVERIFY(!model.setData(QModelIndex(), "1", MarketStockItem::StockTextRole));
    QVERIFY(!model.setData(model.index(5, 0), "1", MarketStockItem::StockTextRole));

    // The filter model's indexes lead to the rows.
    const QModelIndex shown = model.indexOf(model.items().at(1), 2);
    QCOMPARE(shown.model(), model.filterModel());
    QCOMPARE(model.item(shown).reference().index_item, 1);
    QCOMPARE(model.mapToSource(shown), model.index(1, 2));
    // A row built anew for the same item and place, without the check mark staged above, is not
    // found. Pass a row taken from items().
    QVERIFY(!model.indexOf(row(second, "K", 1, "Two"), 0).isValid());
    QVERIFY(!model.item(QModelIndex()).item());

    model.persistData();
    QCOMPARE(first->info_quantity, QStringLiteral("-2"));
    QCOMPARE(second->info_quantity, QStringLiteral("3"));
    // Persisting does not empty the list of modified rows; clear() does.
    QCOMPARE(model.modifiedItems().size(), 2);
    model.clear();
    QVERIFY(model.modifiedItems().isEmpty());
    QCOMPARE(model.rowCount(), 0);
}

void tst_MarketStock::states_data()
{
    QTest::addColumn<qint64>("quantity");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");

    QTest::newRow("in stock") << qint64(3) << "3 in stock"
                              << ":/market/state-ok.png";
    // 4294967294 cut to a signed 32-bit integer would be -2 and would show as replenishment.
    QTest::newRow("beyond 32 bits") << qint64(4294967294LL) << "4294967294 in stock"
                                    << ":/market/state-ok.png";
    QTest::newRow("none") << qint64(0) << "0 in stock" << QString();
    QTest::newRow("out") << qint64(-1) << "Stock out"
                         << ":/market/state-out.png";
    QTest::newRow("replenishment") << qint64(-2) << "Stock is in replenishment"
                                   << ":/market/state-replenishment.png";
    QTest::newRow("other negative") << qint64(-3) << QString() << QString();
}

void tst_MarketStock::states()
{
    QFETCH(qint64, quantity);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QCOMPARE(MarketStockItem::stateText(quantity), text);
    QCOMPARE(MarketStockItem::stateIcon(quantity), icon);
    // QCOMPARE treats a null and an empty string as equal, so the null state, which marks a
    // quantity without a text, is checked on its own.
    QCOMPARE(MarketStockItem::stateText(quantity).isNull(), text.isNull());
    if (!icon.isEmpty())
        QVERIFY(!QIcon(icon).isNull());
}

// The level follows from the two numbers before it: 0 when the entries in stock equal the
// combinations, 1 when only some are in stock, 2 when none is, and -1, no icon, when stock is not
// managed or there are no combinations.
void tst_MarketStock::quantityColumn_data()
{
    QTest::addColumn<bool>("managed");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<Flags>("stockable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("inStock");
    QTest::addColumn<qint64>("combinations");
    QTest::addColumn<int>("level");

    const Counts none{0, 0, 0};
    const Flags all{true, true, true};
    QTest::newRow("unmanaged") << false << "12" << none << all << "X" << qint64(0) << qint64(0)
                               << -1;
    QTest::newRow("single quantity")
        << true << "12" << none << all << "12 in stock" << qint64(1) << qint64(1) << 0;
    QTest::newRow("empty") << true << "" << none << all << "0 in stock" << qint64(0) << qint64(1)
                           << 2;
    // A negative quantity is a state and not an amount, so it counts as nothing in stock.
    QTest::newRow("replenishment")
        << true << "-2" << none << all << "0 in stock" << qint64(0) << qint64(1) << 2;
    // 3 x 2 = 6 combinations; the third group has no values and is left out of the product. The
    // total is 5 and not 3, as the -2 is not subtracted, and one entry in stock out of 6 gives
    // level 1.
    QTest::newRow("combinations, some in stock")
        << true << "1/1/-1=5|0/0/-1=-2" << Counts{3, 2, 0} << all << "5 in stock" << qint64(1)
        << qint64(6) << 1;
    // The first group counts as stockable but has no values, so there are 0 combinations and no
    // level, although 5 are in stock.
    QTest::newRow("first stockable group empty") << true << "0/0/-1=5" << Counts{0, 2, 0} << all
                                                 << "5 in stock" << qint64(1) << qint64(0) << -1;
    // The first group's 2 values do not count: 3 x 1 = 3 combinations, all in stock, gives level
    // 0.
    QTest::newRow("group not stockable left out")
        << true << "-1/0/0=1|-1/1/0=1|-1/2/0=1" << Counts{2, 3, 1} << Flags{false, true, true}
        << "3 in stock" << qint64(3) << qint64(3) << 0;
    QTest::newRow("pieces that are no number")
        << true << "5|x|-2" << none << all << "5 in stock" << qint64(1) << qint64(1) << 0;
    // Twice 2147483647 is 4294967294, so the sum needs more than 32 bits even though each quantity
    // fits.
    QTest::newRow("totals beyond 32 bits")
        << true << "0/0/-1=2147483647|0/1/-1=2147483647" << Counts{1, 2, 0} << all
        << "4294967294 in stock" << qint64(2) << qint64(2) << 0;
}

void tst_MarketStock::quantityColumn()
{
    QFETCH(bool, managed);
    QFETCH(QString, stock);
    QFETCH(Counts, counts);
    QFETCH(Flags, stockable);
    QFETCH(QString, text);
    QFETCH(qint64, inStock);
    QFETCH(qint64, combinations);
    QFETCH(int, level);

    MarketItem *item = newItem("1", stock, managed);
    item->nb_option_0_vals = counts.at(0);
    item->nb_option_1_vals = counts.at(1);
    item->nb_option_2_vals = counts.at(2);
    item->m_option_0_stockable = stockable.at(0);
    item->m_option_1_stockable = stockable.at(1);
    item->m_option_2_stockable = stockable.at(2);
    MarketStockModel model;
    model.setItems({row(item)});

    // No case expects -5, so a result that quantityText() leaves unwritten fails the comparison.
    qint64 entries = -5;
    qint64 count = -5;
    QCOMPARE(MarketStockModel::quantityText(model.items().at(0), nullptr, &entries, &count), text);
    QCOMPARE(entries, inStock);
    QCOMPARE(count, combinations);
    QCOMPARE(model.data(model.index(0, 1)), QVariant(text));
    const QVariant decoration = model.data(model.index(0, 1), Qt::DecorationRole);
    if (level < 0) {
        QVERIFY(!decoration.isValid());
    } else {
        // The expected icon must draw something, or two empty images would compare as equal.
        const QImage expected = iconImage(MarketStockItem::indicatorIcon(level));
        QVERIFY(!expected.isNull());
        QCOMPARE(iconImage(decoration.value<QIcon>()), expected);
    }
    QVERIFY(!model.data(model.index(0, 2), Qt::DecorationRole).isValid());
}

void tst_MarketStock::headers()
{
    MarketStockModel model;
    // Column 0, which carries the check box, has no header text, so the texts below start at
    // section 1.
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    const QStringList texts{"Quantity", "Title", "Sub Title", "Code product"};
    for (int section = 1; section <= 4; ++section)
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), texts.at(section - 1));
    for (int section = 0; section <= 4; ++section)
        QCOMPARE(model.headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignLeft));
    QCOMPARE(model.columnCount(), 5);
    // An empty model has no row 0, so the index is invalid and has no flags.
    QVERIFY(model.flags(model.index(0, 0)) == Qt::ItemFlags());
    MarketStockItem one = row(newItem("1", "2"));
    model.setItems({one});
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));
    QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsEditable));
}

QList<MarketStockItem> tst_MarketStock::filterRows()
{
    // Its title has no "red" in it, so a filter for that word can find this row only through the
    // code.
    MarketItem *coded = newItem("5", "1", false);
    coded->code_product = "RED-7";
    MarketStockItem tired = row(newItem("3", "", false), "K", 2, "Cat");
    // row() sets the title alone, so the row is rebuilt with a sub title that contains "red" while
    // the title "Cat" does not.
    MarketItemLanguageData texts = tired.texts();
    texts.sub_title = "Tired";
    tired = MarketStockItem(tired.reference(), tired.item(), tired.pageName(), texts);
    // Each call adds five new items to m_items. Items of earlier calls stay alive, so a model may
    // be filled a second time within one test.
    return {row(newItem("1", "12"), "K", 0, "Red shoe"), row(newItem("2", "1"), "K", 1, "Blue hat"),
            tired, row(newItem("4", "1", false), "K", 3, "Bag [large]"), row(coded, "K", 4, "Box")};
}

void tst_MarketStock::filterAfterDelay()
{
    MarketStockModel model;
    model.setItems(filterRows());
    QAbstractItemModel *shown = model.filterModel();
    QCOMPARE(shown->rowCount(), 5);

    QElapsedTimer typing;
    // Started before the first filter text, so the measured time covers the whole delay.
    typing.start();
    model.setFilterString("re");
    model.setFilterString("RED");
    QCoreApplication::processEvents();
    // Pending events are handled and all five rows still show, so a new text does not filter at
    // once.
    QCOMPARE(shown->rowCount(), 5);
    // Polls while running the event loop, which the model's timer needs in order to fire. "RED"
    // matches in any case: the title "Red shoe", the sub title "Tired" and the code "RED-7".
    QTRY_COMPARE(shown->rowCount(), 3);
    QVERIFY(typing.elapsed() >= 400);
    QStringList titles;
    for (int row = 0; row < shown->rowCount(); ++row)
        titles.append(shown->index(row, 2).data().toString());
    QCOMPARE(titles, QStringList({"Red shoe", "Cat", "Box"}));

    model.setFilterString(QString());
    QTRY_COMPARE(shown->rowCount(), 5);
}

void tst_MarketStock::filterWildcards_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("unclosed bracket is literal") << "[" << QStringList{"Bag [large]"};
    QTest::newRow("closed set") << "[bh]at" << QStringList{"Blue hat"};
    // "Cat" fits, as its C is not h; "Blue hat" has only "hat", which the set excludes.
    QTest::newRow("complement set") << "[!h]at" << QStringList{"Cat"};
    QTest::newRow("any text") << "sh*e" << QStringList{"Red shoe"};
    QTest::newRow("any character") << "b?g" << QStringList{"Bag [large]"};
    // The text of the quantity column is searched as well: "12 in stock" matches and "1 in stock"
    // does not.
    QTest::newRow("quantity text") << "12 in" << QStringList{"Red shoe"};
    // The range runs backwards, so the brackets are taken as plain characters, and no row contains
    // them in that form.
    QTest::newRow("invalid set is literal") << "[z-a]" << QStringList{};
    QTest::newRow("regular expression characters are literal") << "(." << QStringList{};
    QTest::newRow("star alone") << "*"
                                << QStringList{"Red shoe", "Blue hat", "Cat", "Bag [large]", "Box"};
}

void tst_MarketStock::filterWildcards()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, titles);
    // An invalid QRegularExpression prints a warning when it is used, so a filter text turned into
    // a broken pattern fails the test even if the rows happen to be right.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    MarketStockModel model;
    model.setItems(filterRows());
    model.setFilterString(filter);
    // Runs the delayed step at once and so avoids the wait. The slot is found by its name at run
    // time; after a rename the call returns false and this check fails.
    QVERIFY(QMetaObject::invokeMethod(&model, "filterTimer_timeout"));
    QAbstractItemModel *shown = model.filterModel();
    QStringList shownTitles;
    for (int row = 0; row < shown->rowCount(); ++row)
        shownTitles.append(shown->index(row, 2).data().toString());
    QCOMPARE(shownTitles, titles);
}

void tst_MarketStock::modelUnderTester()
{
    MarketStockModel model;
    // The testers listen to the models' signals and check their consistency at each change, so
    // they are attached while the models are still empty. Declared after the model, they are
    // destroyed before it.
    QAbstractItemModelTester modelTester(&model,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(model.filterModel(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setItems(filterRows());
    QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(2, 1), "4", MarketStockItem::StockTextRole));
    // Hides rows in the filter model while the source keeps them, so the second tester sees
    // removals the first does not.
    model.setFilterString("a");
    QVERIFY(QMetaObject::invokeMethod(&model, "filterTimer_timeout"));
    // Replaces the rows while the filter and the staged edits are in force, then empties the
    // model, the changes most likely to upset a filter model's row mapping.
    model.setItems(filterRows().mid(1, 2));
    model.clear();
}

// The class with Q_OBJECT is declared in a source file and not in a header, so the moc output has
// to be included after it.
VELLORIA_TEST_MAIN(tst_MarketStock)
#include "tst_MarketStock.moc"
