/*
 * Sends requests to the shop's PHP interface over HTTP and compares the JSON, HTML, database rows
 * and files that come back with values from the fixture schema. initTestCase starts the database
 * before the site is installed, because the installation needs its port, and then puts pictures in
 * the site's own folder for the import to fetch. info() and importer() build the requests, and
 * digest() supplies the proof that an import must post. One database and one site serve the whole
 * run, so rows and files left by one test are seen by the next, and Qt Test runs the slots in
 * declaration order.
 */
#include "HeadlessBrowser.h"
#include "InstallerSite.h"
#include "PhpTool.h"
#include "ShopDatabase.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QScopeGuard>
#include <QTest>

// The shop interface over a store database of its own (MariaDB on loopback, loaded with the
// tables the interface reads). The store's own code is absent: the account change, which goes
// through it, is only checked for what it refuses.
namespace {

using Items = InstallerSite::Items;

// Goes into the store at installation, and its MD5 is what requests must post as "exp". Both sides
// read this constant, so it can be changed here alone.
const QByteArray storeSecurityToken = "store-security-token";

// Returns the first entry with this name, or an empty object when there is none. Lookups can
// therefore be chained: a missing level reads as an empty array and an id of 0, and the comparison
// fails instead of the test crashing.
QJsonObject childNamed(const QJsonArray &level, const QString &name)
{
    for (const QJsonValue &value : level) {
        if (value.toObject().value(QStringLiteral("name")).toString() == name)
            return value.toObject();
    }
    return QJsonObject();
}

} // namespace

// The members are shared by all slots. A slot that changes the store must leave it as the later
// ones expect, or stand after them.
class tst_ShopStore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the others. A skip or failure here keeps them all from
    // running.
    void initTestCase();
    void categoriesAsATree();
    void products_data();
    void products();
    void tagsAndBrands();
    void productMarkupShowsAsText();
    void productsTheDatabaseFailsToMakeAreAFailure();
    void accountChangeNeedsThePostedDigest();
    // Last: they add pictures to the products.
    void imagesImportNeedsThePostedDigest();
    void imagesImportedBatchByBatch();

private:
    // Sends the items in the query of a GET request, with the service name in front.
    InstallerSite::Reply info(const Items &items)
    {
        return m_site.get(QStringLiteral("shop/vq/index.php"), Items{{"service", "info"}} + items);
    }

    // The form goes into the POST body and the query into the address, so a test can put the
    // digest in either place and see which one is accepted.
    InstallerSite::Reply importer(const Items &form, const Items &query = {})
    {
        return m_site.postTo(QStringLiteral("shop/vq/index.php"),
                             Items{{"service", "ImagesImporter"}} + form, query);
    }
    QString picture(const QString &name) const
    {
        return m_site.address(QStringLiteral("pics/") + name);
    }
    // Lowercase hexadecimal MD5 of the token, 32 characters long.
    static QString digest()
    {
        return QString::fromLatin1(
            QCryptographicHash::hash(storeSecurityToken, QCryptographicHash::Md5).toHex());
    }

    // Declared before the site, so it is destroyed after it: the site never outlives its database.
    ShopDatabase m_database;
    InstallerSite m_site;
};

void tst_ShopStore::initTestCase()
{
    if (PhpTool::program().isEmpty() || !ShopDatabase::isAvailable())
        QSKIP("php or MariaDB is not installed");
    QVERIFY2(m_database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-db/schema.sql")),
             qPrintable(m_database.log()));
    QVERIFY(m_site.start());
    // Must follow m_database.start(), since the port of the running server is written into the
    // store.
    QVERIFY(m_site.installStore(QStringLiteral("shop"), m_database.port(), storeSecurityToken));
    // The import test compares the size of the written pictures with 40 by 30, so both places
    // change together.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString pictures = m_site.root() + QStringLiteral("/pics/");
    QVERIFY(QDir().mkpath(pictures));
    // A plus sign means a space in form data. The picture is found only if its address is encoded
    // and decoded correctly on the way.
    QVERIFY(image.save(pictures + QStringLiteral("a+b.png")));
    QVERIFY(image.save(pictures + QStringLiteral("two.jpg")));
    // PHP source under a picture's name: the import has to judge the content, not the extension.
    QVERIFY(TestFiles::writeFile(pictures + QStringLiteral("text.png"), "<?php echo 1;"));
}

void tst_ShopStore::categoriesAsATree()
{
    const QJsonObject json = info({{"q", "categories"}, {"lang", "en"}}).json();
    QVERIFY(json.value(QStringLiteral("success")).toBool());
    const QJsonArray top = json.value(QStringLiteral("data")).toArray();
    QCOMPARE(top.size(), 2);
    // Walks down three levels, Clothes (3), Shirts and Linen shirts (5), so that nesting is
    // checked and not just the top row.
    const QJsonObject clothes = childNamed(top, QStringLiteral("Clothes"));
    QCOMPARE(clothes.value(QStringLiteral("id_category")).toInt(), 3);
    const QJsonObject shirts
        = childNamed(clothes.value(QStringLiteral("child")).toArray(), QStringLiteral("Shirts"));
    const QJsonObject linen = childNamed(shirts.value(QStringLiteral("child")).toArray(),
                                         QStringLiteral("Linen shirts"));
    QCOMPARE(linen.value(QStringLiteral("id_category")).toInt(), 5);
    // A leaf carries an explicit JSON null. An absent key would be undefined and an empty array
    // would be an array, and both would fail here.
    QVERIFY(linen.value(QStringLiteral("child")).isNull());

    const QJsonArray french = info({{"q", "categories"}, {"lang", "fr"}})
                                  .json()
                                  .value(QStringLiteral("data"))
                                  .toArray();
    QVERIFY(!childNamed(french, QStringLiteral("Vêtements")).isEmpty());
    // An unknown or malformed language falls back to the store's default.
    QVERIFY(!childNamed(info({{"q", "categories"}, {"lang", "EN'"}})
                            .json()
                            .value(QStringLiteral("data"))
                            .toArray(),
                        QStringLiteral("Clothes"))
                 .isEmpty());
}

// An expression between dollar signs is "all" or a list of ids; other text is a search. The
// expected messageId is 0 for a list, even an empty page of it, and 20 for a search that finds
// nothing.
void tst_ShopStore::products_data()
{
    QTest::addColumn<QString>("exp");
    QTest::addColumn<QString>("pn");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("messageId");
    QTest::newRow("every product") << "$all$"
                                   << "1" << QList<int>{1, 2} << 0;
    // With two products and a page size of 2, the first page takes both and the second is empty
    // without being an error.
    QTest::newRow("second page") << "$all$"
                                 << "2" << QList<int>{} << 0;
    // Id 99 does not exist; it is left out and product 2 is still returned.
    QTest::newRow("list, one unknown") << "$2,99$"
                                       << "1" << QList<int>{2} << 0;
    QTest::newRow("search") << "horse"
                            << "1" << QList<int>{2} << 0;
    // As an SQL wildcard the sign would match product 1 as well, so a result of product 2 alone
    // shows that it was escaped.
    QTest::newRow("percent sign is literal") << "%"
                                             << "1" << QList<int>{2} << 0;
    // As a wildcard it would stand for one character of whatever text is there and find products;
    // taken literally it finds none.
    QTest::newRow("underscore is literal") << "_"
                                           << "1" << QList<int>{} << 20;
    // If the quote ended the SQL string, the OR would be true for each row and products would come
    // back.
    QTest::newRow("quote") << "' OR 1=1 -- "
                           << "1" << QList<int>{} << 20;
    QTest::newRow("inactive product") << "Hidden"
                                      << "1" << QList<int>{} << 20;
}

void tst_ShopStore::products()
{
    QFETCH(QString, exp);
    QFETCH(QString, pn);
    QFETCH(QList<int>, ids);
    QFETCH(int, messageId);
    const QJsonObject json
        = info({{"q", "products"}, {"lang", "en"}, {"exp", exp}, {"pn", pn}, {"ps", "2"}}).json();
    QCOMPARE(json.value(QStringLiteral("messageId")).toInt(), messageId);
    QList<int> found;
    for (const QJsonValue &product : json.value(QStringLiteral("data")).toArray())
        found.append(product.toObject().value(QStringLiteral("id")).toInt());
    // Compares the order of the ids too, not just which ones are there.
    QCOMPARE(found, ids);
}

void tst_ShopStore::tagsAndBrands()
{
    const QJsonArray tags = info({{"q", "tags"}, {"lang", "en"}}).json().value("data").toArray();
    QCOMPARE(tags.size(), 1);
    QCOMPARE(tags.first().toObject().value("name").toString(), QStringLiteral("linen"));
    QCOMPARE(tags.first().toObject().value("times").toInt(), 1);
    const QJsonArray brands = info({{"q", "brands"}}).json().value("data").toArray();
    // The ampersand arrives as itself: names in JSON are not HTML-escaped, unlike the rendered
    // list.
    QCOMPARE(brands.first().toObject().value("name").toString(), QStringLiteral("Weaver & Sons"));
    QCOMPARE(brands.first().toObject().value("id_brand").toInt(), 1);
    const QJsonObject product = info({{"q", "products"}, {"exp", "$1$"}, {"pn", "1"}, {"ps", "1"}})
                                    .json()
                                    .value("data")
                                    .toArray()
                                    .first()
                                    .toObject();
    // The digits of the image id form the folders: image 12 lies in 1/2/ as 12-home_default.jpg.
    QVERIFY(product.value("imgURL").toString().endsWith(
        QLatin1String("/shop/img/p/1/2/12-home_default.jpg")));
}

// A fixture product has markup in its text. The raw reply is checked first, then the page as a
// browser has parsed it.
void tst_ShopStore::productMarkupShowsAsText()
{
    const Items query{{"service", "PrRenderer"},
                      {"lang", "en"},
                      {"filter", "list"},
                      {"q", "1,2"},
                      {"pn", "1"},
                      {"ps", "10"},
                      {"layout", "layout4"}};
    const InstallerSite::Reply reply = m_site.get(QStringLiteral("shop/vq/index.php"), query);
    QVERIFY(reply.contentType.startsWith(QLatin1String("text/html")));
    QVERIFY(reply.body.contains("id=\"vqProductLayout4\""));
    QVERIFY(reply.body.contains("<ul id=\"product_list\">"));
    QVERIFY2(reply.body.contains("&lt;img src=x onerror=alert(1)&gt;</a>"), reply.body.constData());
    QVERIFY(!reply.body.contains("<img src=x"));

    // The checks on the raw reply have already been made by now; the skip concerns the browser
    // part alone.
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    QUrl address(m_site.address(QStringLiteral("shop/vq/index.php")));
    QStringList pairs;
    // The pairs are joined without encoding, which works because none of these values holds a
    // character with a meaning in a query, such as an ampersand.
    for (const auto &item : query)
        pairs.append(item.first + QLatin1Char('=') + item.second);
    address.setQuery(pairs.join(QLatin1Char('&')));
    QTemporaryDir profile;
    HeadlessBrowser::PageRun run(address.toString(), profile.path());
    run.start();
    QVERIFY(run.waitForFinished(120000));
    // A browser escapes text again when it writes out its DOM, so the escaped form proves that the
    // markup stayed text. A real element would be written with a quoted attribute, which is why
    // the next check looks for src="x" with quotes.
    QVERIFY2(run.dom().contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt;</a>")),
             qPrintable(run.dom()));
    QVERIFY(!run.dom().contains(QStringLiteral("<img src=\"x\"")));
}

void tst_ShopStore::productsTheDatabaseFailsToMakeAreAFailure()
{
    // The product list groups by a text column: the server makes its rows in a temporary table
    // on disk, and fails after it has started to answer when that table cannot be written.
    QVERIFY(QDir(m_database.temporaryFolder()).removeRecursively());
    // A failing check returns from the function at once. The guard puts the folder back in that
    // case too, since the later tests use the same server.
    const auto restore = qScopeGuard([this] { QDir().mkpath(m_database.temporaryFolder()); });
    const InstallerSite::Reply reply
        = m_site.get(QStringLiteral("shop/vq/index.php"), {{"service", "PrRenderer"},
                                                           {"lang", "en"},
                                                           {"filter", "list"},
                                                           {"q", "1,2"},
                                                           {"pn", "1"},
                                                           {"ps", "10"}});
    // No part of the list may have been sent before the failure was noticed, or the JSON would
    // follow half a page.
    QVERIFY2(!reply.body.contains("product_list"), reply.body.constData());
    const QJsonObject json = reply.json();
    // The default of true makes a reply without this field fail the check.
    QCOMPARE(json.value(QStringLiteral("success")).toBool(true), false);
    QCOMPARE(json.value(QStringLiteral("messageId")).toInt(), 3);
}

void tst_ShopStore::accountChangeNeedsThePostedDigest()
{
    // Read before the attempts and compared at the end: the replies alone would not show that the
    // row stayed as it was.
    const QByteArray before
        = m_database.query(QStringLiteral("SELECT email, passwd FROM ps_employee"));
    const QString right = QString::fromLatin1(
        QCryptographicHash::hash(storeSecurityToken, QCryptographicHash::Md5).toHex());
    const Items change{{"service", "info"},
                       {"q", "email"},
                       {"email", "new@shop.example"},
                       {"password", "another password"}};
    // One digest has the right length but the wrong value, the other is empty.
    for (const Items &items : {change + Items{{"exp", "0123456789abcdef0123456789abcdef"}},
                               change + Items{{"exp", ""}}}) {
        const QJsonObject json = m_site.postTo(QStringLiteral("shop/vq/index.php"), items).json();
        QCOMPARE(json.value(QStringLiteral("messageId")).toInt(), 4);
    }
    // Even the right digest is refused when it comes in the address: it has to be posted.
    const QJsonObject byGet
        = m_site.get(QStringLiteral("shop/vq/index.php"), change + Items{{"exp", right}}).json();
    QCOMPARE(byGet.value(QStringLiteral("messageId")).toInt(), 4);
    QCOMPARE(m_database.query(QStringLiteral("SELECT email, passwd FROM ps_employee")), before);
}

void tst_ShopStore::imagesImportNeedsThePostedDigest()
{
    const QString csv
        = QStringLiteral("\"Id\";\"Images URLs\"\n1;\"%1\"\n").arg(picture("a+b.png"));
    // Three refusals: no digest, the right one in the address only, and a posted one of the right
    // length but wrong value.
    for (const auto &[form, query] :
         {QPair<Items, Items>{{{"data", csv}}, {}},
          QPair<Items, Items>{{{"data", csv}}, {{"exp", digest()}}},
          QPair<Items, Items>{{{"data", csv}, {"exp", QString(32, 'a')}}, {}}}) {
        const QJsonObject json = importer(form, query).json();
        QCOMPARE(json.value("success").toBool(), false);
        QCOMPARE(json.value("messageId").toInt(), 4);
    }
    // The refusal comes before any work is queued.
    QVERIFY(!QFileInfo::exists(m_site.root() + "/shop/vq/vq-images-queue.php"));
}

void tst_ShopStore::imagesImportedBatchByBatch()
{
    // Seven pictures, five a batch: of the first five only the two of product 1 can be
    // imported; of the last two, the picture that is one.
    const QString csv = QStringLiteral("\"Id\";\"Images URLs\"\n"
                                       "1;\"%1,%2\"\n"
                                       "2;\"file:///etc/passwd,ftp://127.0.0.1/x.png\"\n"
                                       "99;\"%1\"\n"
                                       "2;\"%3,%1\"\n")
                            .arg(picture("a+b.png"), picture("two.jpg"), picture("text.png"));
    // The entries count in file order: two for product 1, two for product 2 with other schemes,
    // one for the unknown product 99. That fills the batch of five and imports 2. Message 51 says
    // that more are waiting.
    QJsonObject json = importer({{"exp", digest()}, {"data", csv}}).json();
    QCOMPARE(json.value("success").toBool(), true);
    QCOMPARE(json.value("messageId").toInt(), 51);
    QCOMPARE(json.value("data").toObject().value("importedItemsCount").toInt(), 2);

    // What waits for the next batch is not shown by the web server.
    const QString queue = m_site.root() + "/shop/vq/vq-images-queue.php";
    QVERIFY(QFileInfo::exists(queue));
    // The queue file holds addresses, yet asking for it over HTTP must show none of them.
    QVERIFY(!m_site.get("shop/vq/vq-images-queue.php", {}).body.contains("http"));

    // Without new data the call goes on with the queue. Of the last two, text.png is skipped and
    // a+b.png imported; message 52 says the queue is done, and its file goes.
    json = importer({{"exp", digest()}}).json();
    QCOMPARE(json.value("messageId").toInt(), 52);
    QCOMPARE(json.value("data").toObject().value("importedItemsCount").toInt(), 1);
    QVERIFY(!QFileInfo::exists(queue));

    // Image 12 was there before. 13 and 14 follow it as positions 2 and 3 of product 1 and are no
    // covers; 15 is the first of product 2, so it gets position 1 and becomes the cover. IFNULL
    // turns a NULL cover into 0.
    QCOMPARE(m_database.query("SELECT id_image, id_product, position, IFNULL(cover, 0) FROM "
                              "ps_image ORDER BY id_image"),
             QByteArray("12\t1\t1\t1\n13\t1\t2\t0\n14\t1\t3\t0\n15\t2\t1\t1\n"));
    for (const char *path :
         {"/shop/img/p/1/3/13.jpg", "/shop/img/p/1/4/14.jpg", "/shop/img/p/1/5/15.jpg"}) {
        // A file that is missing or cannot be decoded gives a null image of size 0 by 0, so the
        // size check covers both.
        const QImage written(m_site.root() + QLatin1String(path), "JPEG");
        QCOMPARE(written.size(), QSize(40, 30));
    }

    // With neither data nor a queue there is nothing to import, and that counts as a failure.
    json = importer({{"exp", digest()}}).json();
    QCOMPARE(json.value("success").toBool(), false);
    QCOMPARE(json.value("messageId").toInt(), 50);
}

VELLORIA_TEST_GUILESS_MAIN(tst_ShopStore)

#include "tst_ShopStore.moc"
