/*
 * Runs PrestaShopSynchronizer against a stub shop and checks the addresses it builds, the requests
 * that reach the stub, the tables filled from replies and the cache files it writes. A typical
 * network test sets a reply, sends a request, waits for the signal that announces the answer and
 * then reads the tables or the stub's list of requests. init() clears the stub and the pixmap
 * cache before each test, since both outlive a test. Tests of the disk cache open a site first,
 * because without one there is no cache folder. The last tests register the project hooks, follow
 * the synchroniser through opening, updating and closing a site, and take the hooks away again.
 */
#include "ModalAnswerer.h"
#include "OpenSite.h"
#include "ProductIds.h"
#include "RequestsInFlight.h"
#include "ShopStub.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "core/util/DebugWidget.h"
#include "core/xml/MD5.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/PrestaShopHooks.h"
#include "project/WebProject.h"
#include "project/WebSpace.h"
#include "shop/prestashop/PrestaShopNetworkManager.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QDirIterator>
#include <QMessageBox>
#include <QPixmapCache>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

using ProductList = PrestaShopProductModel::Product::List;

// Keeps the order and the leading blanks of the names, both of which the category tests compare.
QStringList names(const QList<PrestaShopListEntry> &entries)
{
    QStringList result;
    for (const auto &entry : entries)
        result << entry.name;
    return result;
}

} // namespace

class tst_PrestaShopSynchronizer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void baseUrlKeepsItsSchemeBesideAPlainOne();
    void plainBaseUrlChangesOnlyTheScheme_data();
    void plainBaseUrlChangesOnlyTheScheme();
    void baseUrlFollowsASchemeChange();
    void addressesEncodeEveryValue();
    void backOfficeAddressesTakeOnlyAPlainFolder_data();
    void backOfficeAddressesTakeOnlyAPlainFolder();
    void requestKindComesFromTheAddress_data();
    void requestKindComesFromTheAddress();
    void productRequestsSendTheirExpressionUnchanged();
    void repliesFillTheTablesAndSignal();
    void idListRepliesRemoveTheProductsTheShopLacks();
    void failedRepliesOnlySignalTheError_data();
    void failedRepliesOnlySignalTheError();
    void showErrorNamesTheShopsErrors_data();
    void showErrorNamesTheShopsErrors();
    void tablesReadBackEqualThroughANewSynchronizer();
    void cacheFilesFromElsewhereAreReadSafely_data();
    void cacheFilesFromElsewhereAreReadSafely();
    void aFailedSaveKeepsTheEarlierCacheFile();
    void picturesAreFetchedOnceFramedAndCached();
    void picturesWithoutASiteStayInMemory();
    void emailChangeIsPostedAndNeverLogged();
    void noOpenSiteBuildsNoDigestAddress();
    void requestContentAsksEveryCachedLanguage();
    void projectHooksFollowTheSite();
    void closingASiteSaysNothingOfItsCache_data();
    void closingASiteSaysNothingOfItsCache();

private:
    void answer(PrestaShopSynchronizer &synchronizer, const char *signal,
                const std::function<void()> &request);

    ShopStub m_stub;
};

void tst_PrestaShopSynchronizer::initTestCase()
{
    QVERIFY(m_stub.start());
}

// QPixmapCache belongs to the whole process and several tests use product 12, so a picture left
// from one test could answer image() in the next and hide a missing request.
void tst_PrestaShopSynchronizer::init()
{
    m_stub.setMode(QString());
    m_stub.clearReplies();
    m_stub.clearRequests();
    QPixmapCache::clear();
}

// Sends a request and waits for the synchroniser's signal that announces its reply.
void tst_PrestaShopSynchronizer::answer(PrestaShopSynchronizer &synchronizer, const char *signal,
                                        const std::function<void()> &request)
{
    // The spy is connected before the request goes out, so a reply can't be missed. A timeout
    // records the failure under the signal's name and returns from this helper only; the calling
    // test goes on with its next line.
    QSignalSpy spy(&synchronizer, signal);
    request();
    QVERIFY2(spy.wait(10000), signal);
}

void tst_PrestaShopSynchronizer::baseUrlKeepsItsSchemeBesideAPlainOne()
{
    // The folder name also begins with "https", so a plain text replacement over the whole address
    // would show up here. The last argument of the renderer addresses chooses the base: true takes
    // it with the scheme as set, false takes the plain one.
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(QStringLiteral("https://h/https-shop"));
    QCOMPARE(synchronizer.baseUrl(), QStringLiteral("https://h/https-shop"));
    QCOMPARE(synchronizer.plainBaseUrl(), QStringLiteral("http://h/https-shop"));
    // The information service keeps the scheme as set; editor renderers take the plain one.
    QCOMPARE(synchronizer.installStateUrl(),
             QStringLiteral("https://h/https-shop/vq/index.php?service=info&q=installState"));
    QCOMPARE(synchronizer.cartRendererUrl(QStringLiteral("en"), false),
             QStringLiteral("http://h/https-shop/vq/index.php?service=CaRenderer&lang=en"));
    QCOMPARE(synchronizer.accountRendererUrl(QStringLiteral("en"), true),
             QStringLiteral("https://h/https-shop/vq/index.php?service=AcRenderer&lang=en"));
    QCOMPARE(synchronizer.currencyRendererUrl(QStringLiteral("fr"), true),
             QStringLiteral("https://h/https-shop/vq/index.php?service=CuRenderer&lang=fr"));
}

// Only the scheme gives way: a host or a folder whose name holds "https" is another place.
void tst_PrestaShopSynchronizer::plainBaseUrlChangesOnlyTheScheme_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("plain");
    QTest::newRow("folder") << "https://h/https-shop"
                            << "http://h/https-shop";
    QTest::newRow("host") << "https://https.example.org/shop"
                          << "http://https.example.org/shop";
    // The scheme is matched in any case and comes out as lower-case "http", while baseUrl() gives
    // back the text exactly as it was set.
    QTest::newRow("upper-case scheme") << "HTTPS://h/shop"
                                       << "http://h/shop";
    QTest::newRow("plain already") << "http://h/https"
                                   << "http://h/https";
    // This address is plain already, so the "https" inside its query must not be taken for a
    // scheme.
    QTest::newRow("query") << "http://h/shop?next=https://x"
                           << "http://h/shop?next=https://x";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_PrestaShopSynchronizer::plainBaseUrlChangesOnlyTheScheme()
{
    QFETCH(QString, url);
    QFETCH(QString, plain);
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(url);
    QCOMPARE(synchronizer.baseUrl(), url);
    QCOMPARE(synchronizer.plainBaseUrl(), plain);
}

// A web space moved from https back to http: the site's own addresses follow it.
void tst_PrestaShopSynchronizer::baseUrlFollowsASchemeChange()
{
    // Going from https to http and back shows that both forms are worked out again at each call of
    // setBaseUrl(). The flag true asks for the scheme as set and doesn't force https: with an http
    // base the renderer address stays http.
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(QStringLiteral("https://h/shop"));
    synchronizer.setBaseUrl(QStringLiteral("http://h/shop"));
    QCOMPARE(synchronizer.baseUrl(), QStringLiteral("http://h/shop"));
    QCOMPARE(synchronizer.cartRendererUrl(QStringLiteral("en"), true),
             QStringLiteral("http://h/shop/vq/index.php?service=CaRenderer&lang=en"));
    synchronizer.setBaseUrl(QStringLiteral("https://h/shop"));
    QCOMPARE(synchronizer.baseUrl(), QStringLiteral("https://h/shop"));
    QCOMPARE(synchronizer.plainBaseUrl(), QStringLiteral("http://h/shop"));
}

void tst_PrestaShopSynchronizer::addressesEncodeEveryValue()
{
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(QStringLiteral("http://h/shop"));
    // Each reserved character in the value is encoded, or it would end the value or the query: "+"
    // becomes %2B, a blank %20, "&" %26 and "#" %23. An empty layout name gives "layout1".
    QCOMPARE(synchronizer.productRendererUrl(QStringLiteral("en"),
                                             PrestaShopSynchronizer::FilterTag,
                                             QStringLiteral("c++ & x#y"), 1, 8, QString(), false),
             QStringLiteral("http://h/shop/vq/index.php?service=PrRenderer&lang=en&filter=tag"
                            "&q=c%2B%2B%20%26%20x%23y&pn=1&ps=8&layout=layout1"));
    // The comma between ids is encoded too, so "12,7" is sent as 12%2C7. A layout that is given
    // replaces the default name.
    QCOMPARE(
        synchronizer.productRendererUrl(QStringLiteral("en"), PrestaShopSynchronizer::FilterList,
                                        QStringLiteral("12,7"), 1, 2, QStringLiteral("grid"), true),
        QStringLiteral("http://h/shop/vq/index.php?service=PrRenderer&lang=en&filter=list"
                       "&q=12%2C7&pn=1&ps=2&layout=grid"));
    // A filter number without a name of its own gives an empty address rather than one with a
    // missing filter.
    QCOMPARE(synchronizer.productRendererUrl(QStringLiteral("en"),
                                             PrestaShopSynchronizer::ProductFilter(4),
                                             QStringLiteral("1"), 1, 2, QString(), false),
             QString());
}

// The folder becomes one path segment of the address. Names that would climb out of the shop, add
// a second segment, start a query or leave the segment empty are refused.
void tst_PrestaShopSynchronizer::backOfficeAddressesTakeOnlyAPlainFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << "admin_4f-x" << true;
    QTest::newRow("parent") << "../admin" << false;
    QTest::newRow("two segments") << "a/b" << false;
    QTest::newRow("query") << "admin?x=1" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_PrestaShopSynchronizer::backOfficeAddressesTakeOnlyAPlainFolder()
{
    QFETCH(QString, folder);
    QFETCH(bool, accepted);
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(QStringLiteral("https://h/shop"));
    if (!accepted) {
        // Two messages are expected because both calls below refuse the folder and warn. An
        // expected message that doesn't come fails the test, so this also shows that neither call
        // refuses silently.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not a back office folder name"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not a back office folder name"));
    }
    const QString office = synchronizer.backOfficeUrl(folder);
    const QUrl login = synchronizer.backOfficeLoginUrl(folder, QStringLiteral("me@x.org"),
                                                       QStringLiteral("a+b&c"));
    QCOMPARE(office.isEmpty(), !accepted);
    QCOMPARE(login.isEmpty(), !accepted);
    if (!accepted)
        return;
    QCOMPARE(office, QStringLiteral("https://h/shop/%1/index.php?controller=AdminLogin"
                                    "&redirect=AdminHome")
                         .arg(folder));
    // The values are compared after decoding. The password holds "+" and "&": left bare, the "&"
    // would cut the value off after "a+b".
    const QUrlQuery query(login);
    QCOMPARE(query.queryItemValue(QStringLiteral("passwd"), QUrl::FullyDecoded),
             QStringLiteral("a+b&c"));
    QCOMPARE(query.queryItemValue(QStringLiteral("email"), QUrl::FullyDecoded),
             QStringLiteral("me@x.org"));
    QCOMPARE(query.queryItemValue(QStringLiteral("submitLogin")), QStringLiteral("Connexion"));
}

// A kind is found only for the service "info" with a known q, in any case of letters. The renderer
// row has a known q under another service and must still give -1, as does an info request of a
// kind that isn't listed.
void tst_PrestaShopSynchronizer::requestKindComesFromTheAddress_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("kind");
    QTest::newRow("categories") << "service=info&q=categories" << 0;
    QTest::newRow("install state, any case") << "service=Info&q=InstallState" << 4;
    QTest::newRow("e-mail") << "service=info&q=email" << 6;
    QTest::newRow("back office") << "service=info&q=backoffice" << -1;
    QTest::newRow("renderer") << "service=PrRenderer&q=categories" << -1;
    QTest::newRow("nothing") << "" << -1;
}

void tst_PrestaShopSynchronizer::requestKindComesFromTheAddress()
{
    QFETCH(QString, query);
    QFETCH(int, kind);
    QCOMPARE(PrestaShopSynchronizer::requestTypeFromUrl(
                 QUrl(QStringLiteral("http://h/vq/index.php?") + query)),
             kind);
}

void tst_PrestaShopSynchronizer::productRequestsSendTheirExpressionUnchanged()
{
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    // productsReceived has more than one signature, so the overload must be named; this one
    // carries the products as well as the language.
    QSignalSpy received(&synchronizer, qOverload<const QString &, const ProductList &>(
                                           &PrestaShopSynchronizer::productsReceived));
    // The ids are sent as one expression between dollar signs, in the order given: 12 and 7 become
    // "$12,7$". The free expression further down holds "%4" and reserved characters, which must
    // reach the shop as typed and not be taken for a placeholder or a separator.
    synchronizer.requestProductsByIds(QStringLiteral("en"),
                                      {QStringLiteral("12"), QStringLiteral("7")}, 1, 20);
    // Stored before the reply.
    QCOMPARE(received.size(), 0);
    QCOMPARE(synchronizer.lastPageNumber(), 1);
    QCOMPARE(synchronizer.lastPageSize(), 20);
    synchronizer.requestProducts(QStringLiteral("en"), QStringLiteral("c++ & x#y %4"), 0, 5);
    QCOMPARE(synchronizer.lastPageNumber(), 0);
    // Both requests are under way at once. Their replies may come in either order, so the test
    // waits for two signals and sorts what the stub received before comparing.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 10000);

    QStringList expressions;
    for (const QJsonObject &request : m_stub.requests()) {
        const QJsonObject get = request.value(QStringLiteral("get")).toObject();
        QCOMPARE(get.value(QStringLiteral("lang")).toString(), QStringLiteral("en"));
        // Joins expression, page number and page size into one text, so a request that mixed up
        // the values of the two calls would not match.
        expressions << get.value(QStringLiteral("exp")).toString() + QLatin1Char('|')
                           + get.value(QStringLiteral("pn")).toString() + QLatin1Char('|')
                           + get.value(QStringLiteral("ps")).toString();
    }
    expressions.sort();
    QCOMPARE(expressions,
             QStringList({QStringLiteral("$12,7$|1|20"), QStringLiteral("c++ & x#y %4|0|5")}));
}

void tst_PrestaShopSynchronizer::repliesFillTheTablesAndSignal()
{
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    const QString en = QStringLiteral("en");
    QSignalSpy categories(&synchronizer, &PrestaShopSynchronizer::categoriesReceived);
    answer(synchronizer, SIGNAL(categoriesReceived(QString)),
           [&] { synchronizer.requestCategories(en); });
    QCOMPARE(categories.first().first().toString(), en);
    // The tree of categories is flattened into a list with two blanks before the name for each
    // level: "Shirts" lies under "Men", which lies under "Clothes". The id stays with its entry,
    // so index 1 is "Men" with id 4.
    QCOMPARE(names(synchronizer.categories(en)),
             QStringList({QStringLiteral("Clothes"), QStringLiteral("  Men"),
                          QStringLiteral("    Shirts"), QStringLiteral("Art")}));
    QCOMPARE(synchronizer.categories(en).at(1).id, 4);
    answer(synchronizer, SIGNAL(brandsReceived(QString)), [&] { synchronizer.requestBrands(en); });
    QCOMPARE(synchronizer.brands(en),
             PrestaShopBrandModel::Brand::List(
                 {{1, QStringLiteral("Studio Design")}, {2, QStringLiteral("Graphic Corner")}}));
    answer(synchronizer, SIGNAL(tagsReceived(QString)), [&] { synchronizer.requestTags(en); });
    QCOMPARE(synchronizer.tags(en),
             PrestaShopSynchronizer::TagList(
                 {{QStringLiteral("summer"), 4}, {QStringLiteral("cotton"), 2}}));
    answer(synchronizer, SIGNAL(layoutsReceived()), [&] { synchronizer.requestLayouts(); });
    QCOMPARE(synchronizer.layouts(),
             QStringList({QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")}));
    QSignalSpy state(&synchronizer, &PrestaShopSynchronizer::installStateReceived);
    answer(synchronizer, SIGNAL(installStateReceived(QVariantMap)),
           [&] { synchronizer.requestInstallState(); });
    // The signal carries the whole reply, not just its contents, so the version is looked up
    // inside the "data" member.
    const QVariantMap envelope = state.first().first().toMap();
    QCOMPARE(envelope.value(QStringLiteral("data")).toMap().value(QStringLiteral("apiVersion")),
             QVariant(QStringLiteral("3")));

    // A language never received: one placeholder entry, no tags.
    QCOMPARE(synchronizer.categories(QStringLiteral("fr")),
             PrestaShopCategoryModel::Category::List({PrestaShopCategoryModel::Category()}));
    // An unknown language gives a list with one default entry, whose id is -1, so first() can be
    // used without a check for emptiness.
    QCOMPARE(synchronizer.brands(QStringLiteral("fr")).first().id, -1);
    QVERIFY(synchronizer.tags(QStringLiteral("fr")).isEmpty());
}

void tst_PrestaShopSynchronizer::idListRepliesRemoveTheProductsTheShopLacks()
{
    OpenSite site;
    QVERIFY(site.opened);
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    const QString en = QStringLiteral("en");
    // The first reply fills the table with products 12 and 15. The later replies lack 15, and what
    // happens to it depends on the kind of request they answer.
    m_stub.setReply(QStringLiteral("products"),
                    R"({"success":true,"data":[{"id":12,"name":"Old","imgURL":"http://a/12.png"},
                        {"id":15,"name":"Gone","imgURL":"http://a/15.png"}]})");
    answer(synchronizer, SIGNAL(productsReceived(QString)),
           [&] { synchronizer.requestProducts(en, QStringLiteral("$all$"), 0, 10); });
    QCOMPARE(synchronizer.products(en).size(), 2);
    const QString picture15 = synchronizer.imageFilePath(en, 15);
    QVERIFY(picture15.startsWith(site.folder() + QStringLiteral("$cache/")));
    // Just the existence of the file and of the pixmap matters, so any content will do. Both must
    // be gone once the product is removed.
    QVERIFY(TestFiles::writeFile(picture15, "jpeg"));
    QVERIFY(QPixmapCache::insert(synchronizer.imageCacheKey(en, 15), QPixmap(2, 2)));

    // A search never removes anything.
    m_stub.setReply(QStringLiteral("products"), R"({"success":true,"data":[]})");
    answer(synchronizer, SIGNAL(productsReceived(QString)),
           [&] { synchronizer.requestProducts(en, QStringLiteral("shirt"), 0, 10); });
    QCOMPARE(synchronizer.products(en).size(), 2);

    m_stub.setReply(
        QStringLiteral("products"),
        R"({"success":true,"data":[{"id":12,"name":"New","imgURL":"http://a/n.png"}]})");
    QSignalSpy received(&synchronizer, qOverload<const QString &, const ProductList &>(
                                           &PrestaShopSynchronizer::productsReceived));
    // Asking by id makes the answer complete for these ids: 15 was asked for and is missing, so
    // the shop no longer has it. Product 12 takes its new name and picture address from the reply.
    answer(synchronizer, SIGNAL(productsReceived(QString)), [&] {
        synchronizer.requestProductsByIds(en, {QStringLiteral("12"), QStringLiteral("15")}, 1, 2);
    });
    // The signal still lists both ids in the order asked, and 15 appears with empty details. A
    // receiver thus gets an entry for each id that it requested.
    QCOMPARE(productIds(received.first().at(1).value<ProductList>()), QList<int>({12, 15}));
    QCOMPARE(synchronizer.product(en, 12),
             PrestaShopProductDetails(12, QStringLiteral("New"), QStringLiteral("http://a/n.png")));
    QCOMPARE(synchronizer.product(en, 15), PrestaShopProductDetails(15, QString(), QString()));
    QVERIFY(!QFile::exists(picture15));
    QPixmap cached;
    QVERIFY(!QPixmapCache::find(synchronizer.imageCacheKey(en, 15), &cached));
}

void tst_PrestaShopSynchronizer::failedRepliesOnlySignalTheError_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("errorId");
    QTest::addColumn<QString>("message");
    QTest::newRow("shop's error") << QByteArray(
        R"({"success":false,"messageId":38,"message":"No"})")
                                  << 38 << "No";
    // A reply counts as successful only if it says so. Without the member the data is ignored,
    // though it looks usable, and the error has number 0 and an empty message.
    QTest::newRow("no success member") << QByteArray(R"({"data":[{"id_category":1}]})") << 0 << "";
}

void tst_PrestaShopSynchronizer::failedRepliesOnlySignalTheError()
{
    QFETCH(QByteArray, body);
    QFETCH(int, errorId);
    QFETCH(QString, message);
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    m_stub.setMode(QStringLiteral("body"), body);
    // Both signals are watched: the error must carry the kind of the request with the shop's
    // number and text, and the success signal must stay away. The table then still gives its
    // placeholder with id -1.
    QSignalSpy errors(&synchronizer, &PrestaShopSynchronizer::error);
    QSignalSpy categories(&synchronizer, &PrestaShopSynchronizer::categoriesReceived);
    synchronizer.requestCategories(QStringLiteral("en"));
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.first(),
             QList<QVariant>({int(PrestaShopSynchronizer::Categories), errorId, message}));
    QCOMPARE(categories.size(), 0);
    QCOMPARE(synchronizer.categories(QStringLiteral("en")).first().id, -1);
}

// Number 38 has a text of its own, which replaces the shop's message in the box. For a number
// without one, the shop's message is shown. The detailed text holds the shop's message in both
// cases.
void tst_PrestaShopSynchronizer::showErrorNamesTheShopsErrors_data()
{
    QTest::addColumn<int>("errorId");
    QTest::addColumn<QString>("text");
    QTest::newRow("38") << 38 << "An employee with this email was not found";
    QTest::newRow("unknown number") << 1 << "<b>shop</b> text";
}

void tst_PrestaShopSynchronizer::showErrorNamesTheShopsErrors()
{
    QFETCH(int, errorId);
    QFETCH(QString, text);
    PrestaShopSynchronizer synchronizer;
    QString shownText;
    QString details;
    // Starts with a value other than the expected one, so PlainText can only have come from the
    // box. It matters because the message comes from the shop: its tags must be shown as
    // characters and not take effect.
    Qt::TextFormat format = Qt::AutoText;
    // The callback reads the box and closes it while showError() is still running, so the three
    // variables are filled when the call returns.
    ModalAnswerer answerer([&](QWidget *widget) {
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            shownText = box->text();
            details = box->detailedText();
            format = box->textFormat();
            box->close();
        }
    });
    synchronizer.showError(PrestaShopSynchronizer::Email, errorId,
                           QStringLiteral("<b>shop</b> text"));
    QCOMPARE(shownText, text);
    QCOMPARE(details, QStringLiteral("<b>shop</b> text"));
    QCOMPARE(format, Qt::PlainText);
}

void tst_PrestaShopSynchronizer::tablesReadBackEqualThroughANewSynchronizer()
{
    OpenSite site;
    QVERIFY(site.opened);
    // The tables are filled from the stub and saved to the site's cache file. The second
    // synchroniser gets no base address and sends nothing, so whatever it holds was read from that
    // file.
    PrestaShopSynchronizer written;
    written.setBaseUrl(m_stub.baseUrl());
    const QString en = QStringLiteral("en");
    answer(written, SIGNAL(categoriesReceived(QString)), [&] { written.requestCategories(en); });
    answer(written, SIGNAL(brandsReceived(QString)), [&] { written.requestBrands(en); });
    answer(written, SIGNAL(tagsReceived(QString)), [&] { written.requestTags(en); });
    answer(written, SIGNAL(layoutsReceived()), [&] { written.requestLayouts(); });
    answer(written, SIGNAL(productsReceived(QString)),
           [&] { written.requestProducts(en, QStringLiteral("$all$"), 0, 10); });
    QVERIFY(written.saveCacheToDisk());

    PrestaShopSynchronizer read;
    QVERIFY(read.loadCacheFromDisk());
    QCOMPARE(read.categories(en), written.categories(en));
    // The blanks that show the depth of a category are part of its name and must survive the file;
    // trimming on reading would flatten the tree.
    QCOMPARE(names(read.categories(en)).at(2), QStringLiteral("    Shirts"));
    QCOMPARE(read.brands(en), written.brands(en));
    QCOMPARE(read.tags(en), written.tags(en));
    QCOMPARE(read.layouts(), written.layouts());
    QCOMPARE(read.products(en), written.products(en));
    QCOMPARE(read.product(en, 12).name, QStringLiteral("Hummingbird T-shirt"));

    // Members in ascending order of their names.
    const QByteArray text = TestFiles::readFile(site.cacheFile());
    QVERIFY(text.indexOf("\"brands\"") < text.indexOf("\"categories\""));
}

void tst_PrestaShopSynchronizer::cacheFilesFromElsewhereAreReadSafely_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("categoryNames");
    // 0 means that no product is expected in the table, and -1 is the id of a default product. An
    // empty list of category names stands for the single placeholder entry.
    QTest::addColumn<int>("firstProductId");

    // The null array means that no file is written at all, while the empty but non-null one in the
    // next row writes a file without content. Both count as loaded and leave the tables empty;
    // only text that can't be parsed is a failure.
    QTest::newRow("no file") << QByteArray() << true << QStringList() << 0;
    QTest::newRow("empty file") << QByteArray("") << true << QStringList() << 0;
    QTest::newRow("not JSON") << QByteArray("{\"categories\":") << false << QStringList() << 0;
    // Values of the wrong type don't stop the reading. Each of the two list elements becomes a
    // category with an empty name, while a text in place of the product list gives no products.
    QTest::newRow("wrong types") << QByteArray(
        R"({"categories":{"en":[{"id":"x","name":7},3]},"products":{"en":"x"},
                         "tags":[1],"layouts":{"a":1}})")
                                 << true << QStringList({QString(), QString()}) << 0;
    QTest::newRow("product that is no object")
        << QByteArray(R"({"products":{"en":[5]}})") << true << QStringList() << -1;
    // The language becomes part of file paths, so an entry whose name holds a path is dropped
    // while "en" beside it is still read.
    QTest::newRow("language that names a path")
        << QByteArray(R"({"categories":{"../x":[{"id":1,"name":"a"}],"en":[{"id":2,"name":"b"}]}})")
        << true << QStringList({QStringLiteral("b")}) << 0;
}

void tst_PrestaShopSynchronizer::cacheFilesFromElsewhereAreReadSafely()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(QStringList, categoryNames);
    QFETCH(int, firstProductId);
    OpenSite site;
    QVERIFY(site.opened);
    // isNull() and not isEmpty(), as an empty file and a missing file are separate cases.
    if (!content.isNull())
        QVERIFY(TestFiles::writeFile(site.cacheFile(), content));
    PrestaShopSynchronizer synchronizer;
    if (!loaded)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not unserialize cache"));
    QCOMPARE(synchronizer.loadCacheFromDisk(), loaded);
    const QString en = QStringLiteral("en");
    // Without stored categories the placeholder is returned, so the expected list is then one
    // empty name and not an empty list.
    QCOMPARE(names(synchronizer.categories(en)),
             categoryNames.isEmpty() ? QStringList(QString()) : categoryNames);
    QCOMPARE(synchronizer.products(en).isEmpty(), firstProductId == 0);
    if (firstProductId != 0)
        QCOMPARE(synchronizer.products(en).begin()->id, firstProductId);
    QVERIFY(synchronizer.layouts().isEmpty() || synchronizer.layouts() == QStringList(QString()));

    // What is written back never names a path outside "$cache/".
    QVERIFY(synchronizer.saveCacheToDisk());
    QVERIFY(!TestFiles::readFile(site.cacheFile()).contains("../x"));
    QVERIFY(synchronizer.imageFilePath(QStringLiteral("../x"), 1).isEmpty());
}

void tst_PrestaShopSynchronizer::aFailedSaveKeepsTheEarlierCacheFile()
{
    OpenSite site;
    QVERIFY(site.opened);
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    // Writes the file with empty tables first. The categories received afterwards make the next
    // save differ, so an overwritten or shortened file would be noticed.
    QVERIFY(synchronizer.saveCacheToDisk());
    const QByteArray earlier = TestFiles::readFile(site.cacheFile());
    QVERIFY(!earlier.isEmpty());
    answer(synchronizer, SIGNAL(categoriesReceived(QString)),
           [&] { synchronizer.requestCategories(QStringLiteral("en")); });

    // The limit is set in a child process, so it doesn't hold for this one, which has to write a
    // large file further down. The child works on its copy of the synchroniser and on the same
    // cache file.
    const TestFiles::ChildResult child = TestFiles::runInChild(
        [] { TestFiles::limitFileSize(8); },
        [&](QString *report) {
            const bool saved = synchronizer.saveCacheToDisk();
            *report = saved ? QStringLiteral("saved") : QStringLiteral("refused");
            // The refusal is the wanted outcome, so it is returned as true and comes back as exit
            // code 0. The report tells a refused save apart from a child that ended in another
            // way.
            return !saved;
        });
    QCOMPARE(child.report, QStringLiteral("refused"));
    QCOMPARE(child.exitCode, 0);
    QCOMPARE(TestFiles::readFile(site.cacheFile()), earlier);

    // An oversized file is not read.
    QVERIFY(TestFiles::writeSizedFile(site.cacheFile(), 32 * 1024 * 1024 + 1));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Can not unserialize cache"));
    QVERIFY(!synchronizer.loadCacheFromDisk());
}

void tst_PrestaShopSynchronizer::picturesAreFetchedOnceFramedAndCached()
{
    OpenSite site;
    QVERIFY(site.opened);
    QImage white(20, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(m_stub.putPicture(QStringLiteral("12.png"), white));
    // Of the three products only 12 has a picture that may be fetched: 13 has no address, and the
    // address of 14 names a local file, which must not be opened as a product picture.
    m_stub.setReply(QStringLiteral("products"), QStringLiteral(R"({"success":true,"data":[
                        {"id":12,"name":"T","imgURL":"%1/pictures/12.png"},
                        {"id":13,"name":"No picture","imgURL":""},
                        {"id":14,"name":"Local","imgURL":"file:///etc/hostname"}]})")
                                                    .arg(m_stub.baseUrl())
                                                    .toUtf8());
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    const QString en = QStringLiteral("en");
    answer(synchronizer, SIGNAL(productsReceived(QString)),
           [&] { synchronizer.requestProducts(en, QStringLiteral("$all$"), 0, 10); });
    // Drops the product request from the stub's list.
    m_stub.clearRequests();

    QSignalSpy received(&synchronizer, qOverload<const QString &, int, const QPixmap &>(
                                           &PrestaShopSynchronizer::imageReceived));
    // Counts the replies that the network manager finishes from here on. It includes failed ones,
    // so an attempt to fetch for 13 or 14 would raise the number even without a picture.
    QSignalSpy sent(synchronizer.networkManager(), &QNetworkAccessManager::finished);
    // image() returns at once with a 45 x 45 substitute and fetches in the background. The second
    // call for 12 finds the first request still running and must not send another.
    QCOMPARE(synchronizer.image(en, 12).size(), QSize(45, 45));
    QCOMPARE(synchronizer.image(en, 12).size(), QSize(45, 45));
    QCOMPARE(synchronizer.image(en, 13).size(), QSize(45, 45));
    QCOMPARE(synchronizer.image(en, 14).size(), QSize(45, 45));
    QVERIFY(received.wait(10000));
    // A second request could still be running after the first signal. Waiting until none is left
    // makes the counts below final.
    QTRY_VERIFY_WITH_TIMEOUT(nothingInFlight(synchronizer.networkManager()), 10000);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().at(1).toInt(), 12);

    const QImage saved(synchronizer.imageFilePath(en, 12));
    QCOMPARE(saved.size(), QSize(20, 10));
    // The white picture gets a dark border before it is saved. The checks use grey limits and not
    // exact colours, because the picture is stored as JPEG, which changes pixel values slightly.
    // Size and inside stay: 20 x 10 with a bright centre.
    for (const QPoint &edge :
         {QPoint(0, 0), QPoint(19, 9), QPoint(10, 0), QPoint(0, 5), QPoint(19, 5), QPoint(10, 9)})
        QVERIFY2(qGray(saved.pixel(edge)) < 128, qPrintable(QString::number(edge.x())));
    QVERIFY(qGray(saved.pixel(10, 5)) > 200);
    QCOMPARE(synchronizer.image(en, 12).size(), QSize(20, 10));

    // Read back from its file once the memory cache forgot it.
    QPixmapCache::clear();
    QCOMPARE(synchronizer.image(en, 12).size(), QSize(20, 10));
    QVERIFY(nothingInFlight(synchronizer.networkManager()));
    QCOMPARE(sent.size(), 1);
}

void tst_PrestaShopSynchronizer::picturesWithoutASiteStayInMemory()
{
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(m_stub.putPicture(QStringLiteral("12.png"), image));
    PrestaShopSynchronizer synchronizer;
    const QString en = QStringLiteral("en");
    // The table is filled directly, without a request. The address given with it tells which
    // request the list answers: its expression is a search and not a list of ids, so no product is
    // removed.
    synchronizer.productsFromVariantList(
        en,
        {QVariantMap{
            {QStringLiteral("id"), 12},
            {QStringLiteral("imgURL"), m_stub.baseUrl() + QStringLiteral("/pictures/12.png")}}},
        QUrl(QStringLiteral("http://h/vq/index.php?service=info&q=products&exp=shirt")));
    QVERIFY(synchronizer.imageFilePath(en, 12).isEmpty());
    // The picture is announced by two signals of the same name, one with the language alone and
    // one with the id and the picture. Both must come once.
    QSignalSpy announced(&synchronizer,
                         qOverload<const QString &>(&PrestaShopSynchronizer::imageReceived));
    QSignalSpy received(&synchronizer, qOverload<const QString &, int, const QPixmap &>(
                                           &PrestaShopSynchronizer::imageReceived));
    synchronizer.requestImage(en, 12);
    QVERIFY(received.wait(10000));
    QCOMPARE(announced.size(), 1);
    QCOMPARE(received.first().at(2).value<QPixmap>().size(), QSize(6, 6));
    QStringList written;
    // Without a site the file path is empty, and a name joined to it could land in the current
    // folder or the root. The iterator looks at the files directly in each folder and doesn't
    // descend, so the search stays short.
    for (const QString &folder : {QDir::currentPath(), QDir::rootPath(), QDir::tempPath()}) {
        QDirIterator it(folder, {QStringLiteral("*-12.jpg")}, QDir::Files);
        while (it.hasNext())
            written << it.next();
    }
    QCOMPARE(written, QStringList());
    // With no file to read, the second request for the picture is answered from memory, in its
    // real size and not as the substitute.
    QCOMPARE(synchronizer.image(en, 12).size(), QSize(6, 6));
}

void tst_PrestaShopSynchronizer::emailChangeIsPostedAndNeverLogged()
{
    OpenSite site;
    QVERIFY(site.opened);
    // The token is stored under the name of the install, so the current install must be set for
    // the synchroniser to find it. The shop receives the digest of the token and not the token.
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    site.project.setPrestaShopSecurityToken(QStringLiteral("shop"), QStringLiteral("t0ken"));
    const QString digest = MD5::hashLatin1(QStringLiteral("t0ken"));
    // The debug log is shared by the process, so it is emptied first; what it holds later belongs
    // to this request.
    DebugWidget::clearView();
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    QSignalSpy changed(&synchronizer, &PrestaShopSynchronizer::emailPasswordChanged);
    synchronizer.requestEmailPasswordChange({QStringLiteral("new@x.org"), QStringLiteral("a+b&c")});
    QVERIFY(changed.wait(10000));
    QCOMPARE(changed.first(),
             QList<QVariant>({QStringLiteral("new@x.org"), QStringLiteral("a+b&c")}));

    const QList<QJsonObject> requests = m_stub.requests();
    QCOMPARE(requests.size(), 1);
    const QJsonObject request = requests.first();
    // The new password, the address and the digest travel in the body of a POST. The query holds
    // just the service and the kind, and addresses are what the log shows.
    QCOMPARE(request.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    const QJsonObject post = request.value(QStringLiteral("post")).toObject();
    QCOMPARE(post.value(QStringLiteral("password")).toString(), QStringLiteral("a+b&c"));
    QCOMPARE(post.value(QStringLiteral("email")).toString(), QStringLiteral("new@x.org"));
    QCOMPARE(post.value(QStringLiteral("exp")).toString(), digest);
    const QString query = request.value(QStringLiteral("query")).toString();
    QCOMPARE(query, QStringLiteral("service=info&q=email"));

    const QString logFile = site.root.filePath(QStringLiteral("debug.html"));
    QVERIFY(DebugWidget::instance()->saveLogTo(logFile));
    const QByteArray log = TestFiles::readFile(logFile);
    // The request must appear in the log, or the absence of the values below would prove nothing.
    QVERIFY(log.contains("q=email"));
    // The log is HTML and the body is form-encoded, so the password is looked for in three
    // spellings: with "&" escaped for HTML, percent-encoded and as typed. The digest has only
    // hexadecimal digits and looks the same in each.
    for (const QByteArray &secret :
         {QByteArray("a+b&amp;c"), QByteArray("a%2Bb%26c"), QByteArray("a+b&c"), digest.toLatin1()})
        QVERIFY2(!log.contains(secret), secret.constData());
}

void tst_PrestaShopSynchronizer::noOpenSiteBuildsNoDigestAddress()
{
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    // One warning is expected for each of the three calls below. The first two return an empty
    // address, and the third must stop before it sends anything.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("No active project to generate url\\.$"));
    QCOMPARE(synchronizer.adminFolderRequestUrl(), QString());
    QCOMPARE(synchronizer.importImagesUrl(), QString());
    synchronizer.requestEmailPasswordChange({QStringLiteral("a@b.c"), QStringLiteral("p")});
    QVERIFY(nothingInFlight(synchronizer.networkManager()));
    QCOMPARE(m_stub.requests().size(), 0);
    QCOMPARE(PrestaShopSynchronizer::current(), nullptr);
    QCOMPARE(PrestaShopSynchronizer::cacheFolder(), QString());
}

void tst_PrestaShopSynchronizer::requestContentAsksEveryCachedLanguage()
{
    OpenSite site;
    QVERIFY(site.opened);
    PrestaShopSynchronizer synchronizer;
    synchronizer.setBaseUrl(m_stub.baseUrl());
    // With neither languages nor an expression there is nothing to ask for, so not even the
    // layouts are requested.
    synchronizer.requestContent({}, QString());
    QVERIFY(nothingInFlight(synchronizer.networkManager()));
    QCOMPARE(m_stub.requests().size(), 0);

    // Three languages are known from this file: "en" and "fr" through products and "de" through an
    // empty list of tags. Each asks for categories, brands, tags and products, which makes 12
    // requests, and the layouts make 13.
    QVERIFY(TestFiles::writeFile(
        site.cacheFile(),
        R"({"products":{"en":[{"id":12,"name":"a","url":""}],"fr":[{"id":7,"name":"b","url":""}]},
            "tags":{"de":[]}})"));
    QVERIFY(synchronizer.loadCacheFromDisk());
    synchronizer.updateCachedContent();
    QTRY_COMPARE_WITH_TIMEOUT(m_stub.requests().size(), 13, 10000);
    QStringList asked;
    for (const QJsonObject &request : m_stub.requests()) {
        const QJsonObject get = request.value(QStringLiteral("get")).toObject();
        QString line = get.value(QStringLiteral("q")).toString() + QLatin1Char(' ')
                       + get.value(QStringLiteral("lang")).toString();
        // The expression is added only when it was sent, which among these kinds is the case for
        // products. The layouts have no language, so trimmed() removes the blank left at the end
        // of their line.
        if (get.contains(QStringLiteral("exp")))
            line += QLatin1Char(' ') + get.value(QStringLiteral("exp")).toString();
        asked << line.trimmed();
    }
    asked.sort();
    // Every language asks for the union of the ids; the layouts once, as the same address.
    QCOMPARE(asked,
             QStringList({"brands de", "brands en", "brands fr", "categories de", "categories en",
                          "categories fr", "layouts", "products de $12,7$", "products en $12,7$",
                          "products fr $12,7$", "tags de", "tags en", "tags fr"}));
}

void tst_PrestaShopSynchronizer::projectHooksFollowTheSite()
{
    {
        // Made before the hooks are registered: a project then has no synchroniser. This part must
        // come first, and the scope ends the project before the hooks are set.
        WebProject unregistered;
        QCOMPARE(unregistered.prestaShopSynchronizer(), nullptr);
    }
    registerPrestaShopHooks();
    // The address of the site comes from the web space of the current identity, so the identity is
    // pointed at the stub before the site is opened.
    CustomConnexionSettings settings;
    settings.setHostCode(CustomConnexionSettings::customHostCode());
    settings.setInternetAdress(m_stub.baseUrl() + QStringLiteral("/"));
    WebSpace webSpace;
    webSpace.buildFromConnexionSettings(settings);
    Identity::instance().assign(QStringLiteral("tester"), webSpace);
    {
        OpenSite site;
        QVERIFY(site.opened);
        PrestaShopSynchronizer *synchronizer = site.project.prestaShopSynchronizer();
        QVERIFY(synchronizer);
        QCOMPARE(synchronizer->parent(), &site.project);
        QCOMPARE(PrestaShopSynchronizer::current(), synchronizer);
        QCOMPARE(synchronizer->baseUrl(), m_stub.baseUrl() + QStringLiteral("/"));

        // Without an install the base address is that of the web space, ending in a slash. Naming
        // the install takes effect with the update, which appends "shop" without doubling the
        // slash and reads the cache file written just before.
        site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
        QVERIFY(TestFiles::writeFile(site.cacheFile(),
                                     R"({"categories":{"en":[{"id":3,"name":"Kept"}]}})"));
        site.project.updatePrestaShopSynchronizer();
        QCOMPARE(synchronizer->baseUrl(), m_stub.baseUrl() + QStringLiteral("/shop"));
        QCOMPARE(PrestaShopSynchronizer::shopUrl(), synchronizer->baseUrl());
        QCOMPARE(synchronizer->categories(QStringLiteral("en")).first().name,
                 QStringLiteral("Kept"));

        // Closing writes the cache while the site still counts as open.
        QFile::remove(site.cacheFile());
        site.project.close(WebProject::CloseWithoutSaving);
        QVERIFY(TestFiles::readFile(site.cacheFile()).contains("Kept"));
    }
    // Hooks and identity belong to the process. They are put back so that later tests start
    // without them.
    PrestaShopHooks::instance() = PrestaShopHooks();
    Identity::instance().reset();
}

// The cache is written on closing only where it can be, and closing says nothing of it either
// way: a site opened beside the current one (as a site is made from a model) has no cache folder
// of its own, and what stands in the way of the cache is left as it is.
void tst_PrestaShopSynchronizer::closingASiteSaysNothingOfItsCache_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    // This row never makes the project current, so no cache folder may appear in its site. The
    // other two rows put an obstacle in the way, first where the folder belongs and then where the
    // file belongs.
    QTest::newRow("beside the current site") << false << QString() << QString();
    QTest::newRow("cache folder taken by a file") << true << "$cache" << QString();
    QTest::newRow("cache file taken by a folder")
        << true << QString() << "$cache/" + PrestaShopSynchronizer::cacheFileName;
}

void tst_PrestaShopSynchronizer::closingASiteSaysNothingOfItsCache()
{
    QFETCH(bool, current);
    QFETCH(QString, file);
    QFETCH(QString, folder);
    registerPrestaShopHooks();
    // Declared before the project and so run after the project is destroyed: the hooks stay in
    // place for as long as the project can call them. A failed check that returns early runs it
    // too.
    const auto unhook = qScopeGuard([] { PrestaShopHooks::instance() = PrestaShopHooks(); });
    QTemporaryDir root;
    const QString site = root.path() + QStringLiteral("/u/web_sites/site/");
    QVERIFY(QDir().mkpath(site));
    if (!file.isEmpty())
        QVERIFY(TestFiles::writeFile(site + file, "in the way"));
    if (!folder.isEmpty())
        QVERIFY(QDir().mkpath(site + folder));
    WebProject project;
    if (current)
        WebProject::setCurrentProject(&project);
    // Declared after the project, so it runs before the project's destructor and the current
    // project never points to a destroyed object.
    const auto noCurrent = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
    QVERIFY(project.open(site, true));

    // From here on, any warning that mentions the cache fails the test. It is set after open(), so
    // only the closing is watched.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cache")));
    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    QVERIFY(!project.isOpened());
    if (!current)
        QVERIFY(!QFileInfo::exists(site + QStringLiteral("$cache")));
    // The obstacle must be as it was: the file with its content, or the folder still a folder, so
    // closing neither replaces nor removes it to make room for the cache.
    if (!file.isEmpty())
        QCOMPARE(TestFiles::readFile(site + file), QByteArray("in the way"));
    if (!folder.isEmpty())
        QVERIFY(QFileInfo(site + folder).isDir());
}

VELLORIA_TEST_MAIN(tst_PrestaShopSynchronizer)
#include "tst_PrestaShopSynchronizer.moc"
