/*
 * Checks how a PrestaShop product block is read from XML, written back, copied and turned into the
 * address of the shop's renderer. Values enter through fromXmlString or the setters and leave
 * through toXmlString or rendererUrl, which also needs a project whose synchronizer knows the
 * shop's base address. The registration hooks are installed once before the tests. The current
 * project is global, so the test that sets it also resets it.
 */
#include "TestMain.h"
#include "project/SynchronizedContainer.h"
#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/TlvxDataPrestaShop.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

// A site-wide file that only counts its stamp renewals.
class StampedFile : public SynchronizedContainer
{
public:
    explicit StampedFile(const QString &name) { setFileName(name); }
    // Writes nothing and reports success; the test that uses this class only looks at the
    // modification stamp.
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return true; }
};

// Puts the block's own elements between the common ones, in the place where toXmlString writes
// them. An empty string gives a block in which all of them are missing. The root is named c, the
// name the tests pass to fromXmlString.
QString blockXml(const QString &ownElements)
{
    return QStringLiteral("<c><geometry/><lang_datas/>%1<unid val=\"abc1\"/></c>").arg(ownElements);
}

} // namespace

class tst_TlvxDataPrestaShop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdByName();
    void defaultsWhenElementsAreMissing();
    void storedFields();
    void noBackground();
    void copy();
    void rendererUrl_data();
    void rendererUrl();
    void refreshMarksTheSettingsScript();
};

// QtTest calls this once before the other slots, so the hooks are in place when blocks are created
// by name and projects are set up.
void tst_TlvxDataPrestaShop::initTestCase()
{
    registerPrestaShopHooks();
}

void tst_TlvxDataPrestaShop::createdByName()
{
    std::unique_ptr<XmlMapping> data(XmlMapping::createInstance("TlvxDataPrestaShop"));
    // Proves the real type, and fails on null as well. A failed check leaves the function, so the
    // static casts below are reached only with the right object.
    QVERIFY(dynamic_cast<TlvxDataPrestaShop *>(data.get()));
    QCOMPARE(data->className(), QStringLiteral("TlvxDataPrestaShop"));
    // Without an editor registered, the block has no module.
    QVERIFY(!static_cast<TlvxDataPrestaShop *>(data.get())->createModule());
    QCOMPARE(static_cast<TlvxDataPrestaShop *>(data.get())->geometry().size(), QSize(400, 300));
}

// Reading must succeed without the block's own elements and leave usable values: -1 for an id that
// is not set and 4 products for the layout.
void tst_TlvxDataPrestaShop::defaultsWhenElementsAreMissing()
{
    TlvxDataPrestaShop data;
    QVERIFY(data.fromXmlString(blockXml(QString()), "c"));
    QCOMPARE(data.filterType(), 0);
    QCOMPARE(data.categoryId(), -1);
    QCOMPARE(data.brandId(), -1);
    QCOMPARE(data.layoutName(), QString());
    QCOMPARE(data.layoutProducts(), 4);
    QCOMPARE(data.autoSlide(), false);
    QCOMPARE(data.modificationStamp(), QString());
}

void tst_TlvxDataPrestaShop::storedFields()
{
    TlvxDataPrestaShop data;
    QVERIFY(data.fromXmlString(
        blockXml("<filter_type val=\"1\"/><category_id val=\"8\"/><brand_id val=\"3\"/>"
                 "<layout_name val=\"layout2\"/><layout_products val=\"12\"/>"
                 "<auto_slide val=\"1\"/><products val=\"12;;15;\"/><crit_id_modif val=\"m\"/>"),
        "c"));
    // Empty entries are dropped while reading: "12;;15;" becomes 12 and 15, and is written back as
    // "12;15".
    QCOMPARE(data.products(), (QStringList{"12", "15"}));
    // The flag is accepted as "1" but written as "true", so the XML does not come back letter for
    // letter.
    QCOMPARE(data.autoSlide(), true);
    const QString xml = data.toXmlString("c", false);
    const QStringList order{"<geometry",
                            "<lang_datas",
                            "<filter_type val=\"1\"/>",
                            "<category_id val=\"8\"/>",
                            "<brand_id val=\"3\"/>",
                            "<layout_name val=\"layout2\"/>",
                            "<layout_products val=\"12\"/>",
                            "<auto_slide val=\"true\"/>",
                            "<products val=\"12;15\"/>",
                            "<crit_id_modif val=\"m\"/>",
                            "<unid",
                            "<hidden_langs",
                            "<text_vector"};
    // Starts below the first possible position. Each element must be found after the one before
    // it; a missing one gives -1, which is never greater than at, so it fails the same check.
    qsizetype at = -1;
    for (const QString &element : order) {
        const qsizetype found = xml.indexOf(element);
        QVERIFY2(found > at, qPrintable(element + '\n' + xml));
        at = found;
    }
}

// The block's own step takes the place of the one that writes the background.
void tst_TlvxDataPrestaShop::noBackground()
{
    TlvxDataPrestaShop data;
    // Taken before reading, so the border width of 7 in the XML would show up as a difference if
    // the background were read.
    const QString before = data.background().toXmlString("b", false);
    QVERIFY(
        data.fromXmlString(blockXml("<background><border_width val=\"7\"/></background>"), "c"));
    QCOMPARE(data.background().toXmlString("b", false), before);
    QVERIFY(!data.toXmlString("c", false).contains("<background"));
    // The block still says that it has a background, although it neither reads nor writes one.
    QVERIFY(data.hasBackground());
}

void tst_TlvxDataPrestaShop::copy()
{
    TlvxDataPrestaShop source;
    source.setFilterType(2);
    source.setBrandId(5);
    source.setLayoutName("layout3");
    source.setLayoutProducts(9);
    source.setAutoSlide(true);
    source.setProducts({"1", "2"});
    source.setModificationStamp("stamp");
    TlvxDataPrestaShop target;
    target.copy(source);
    // Comparing the XML covers every written field at once, including those without a check of
    // their own here.
    QCOMPARE(target.toXmlString("c", false), source.toXmlString("c", false));
    QCOMPARE(target.autoSlide(), true);
    QCOMPARE(target.modificationStamp(), QStringLiteral("stamp"));
}

// The filter numbers 0 to 3 stand for list, category, brand and tag. The column q holds what the
// chosen filter is expected to send, and an empty layout name is expected to become layout1.
void tst_TlvxDataPrestaShop::rendererUrl_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("filterName");
    QTest::addColumn<QString>("q");
    QTest::addColumn<QString>("layoutName");
    QTest::newRow("list") << 0 << QStringList{"12", "15"} << "layout2"
                          << "list"
                          << "12,15"
                          << "layout2";
    QTest::newRow("empty list") << 0 << QStringList() << ""
                                << "list"
                                << ""
                                << "layout1";
    // Only plain positive numbers get through: "12&filter=tag" and "-3" are dropped as a whole,
    // which leaves q at "7".
    QTest::newRow("ids only") << 0 << QStringList{"12&filter=tag", "7", "-3"} << ""
                              << "list"
                              << "7"
                              << "layout1";
    // The test sets no category, so the default id of -1 is sent as it is.
    QTest::newRow("category none") << 1 << QStringList() << ""
                                   << "category"
                                   << "-1"
                                   << "layout1";
    // The 4 comes from the setBrandId call in the test.
    QTest::newRow("brand") << 2 << QStringList() << ""
                           << "brand"
                           << "4"
                           << "layout1";
    // The tag filter ignores the product list, so q stays empty even with a product set.
    QTest::newRow("tag") << 3 << QStringList{"12"} << ""
                         << "tag"
                         << ""
                         << "layout1";
    // The ampersand and the space must arrive inside the layout value. Unescaped, "&ps=99 b" would
    // become a parameter of its own next to the real ps of 6.
    QTest::newRow("layout with query") << 3 << QStringList() << "a&ps=99 b"
                                       << "tag"
                                       << ""
                                       << "a&ps=99 b";
}

void tst_TlvxDataPrestaShop::rendererUrl()
{
    QFETCH(int, filter);
    QFETCH(QStringList, products);
    QFETCH(QString, layout);
    QFETCH(QString, filterName);
    QFETCH(QString, q);
    QFETCH(QString, layoutName);
    WebProject project;
    QVERIFY(project.prestaShopSynchronizer());
    project.prestaShopSynchronizer()->setBaseUrl("https://shop.example.org/store");
    TlvxDataPrestaShop data;
    data.setFilterType(filter);
    data.setProducts(products);
    data.setLayoutName(layout);
    data.setBrandId(4);
    data.setLayoutProducts(6);

    // The last argument picks the scheme: true gives https and false gives http, even though the
    // base address is https. The base path /store is kept in front of the renderer's path.
    const QUrl site(data.rendererUrl("en", &project, true));
    QCOMPARE(site.scheme(), QStringLiteral("https"));
    QCOMPARE(site.path(), QStringLiteral("/store/vq/index.php"));
    const QUrlQuery query(site);
    // Exactly seven parameters; a value that broke out of its place would make it eight.
    QCOMPARE(query.queryItems().size(), 7);
    QCOMPARE(query.queryItemValue("service"), QStringLiteral("PrRenderer"));
    QCOMPARE(query.queryItemValue("lang"), QStringLiteral("en"));
    QCOMPARE(query.queryItemValue("filter"), filterName);
    // The default decoding may leave some characters escaped, so the values are fully decoded
    // before they are compared.
    QCOMPARE(query.queryItemValue("q", QUrl::FullyDecoded), q);
    QCOMPARE(query.queryItemValue("pn"), QStringLiteral("1"));
    QCOMPARE(query.queryItemValue("ps"), QStringLiteral("6"));
    QCOMPARE(query.queryItemValue("layout", QUrl::FullyDecoded), layoutName);
    QCOMPARE(QUrl(data.rendererUrl("en", &project, false)).scheme(), QStringLiteral("http"));

    // 4 is beyond the known filters, and the result is an empty address.
    data.setFilterType(4);
    QCOMPARE(data.rendererUrl("en", &project, true), QString());
    QCOMPARE(data.rendererUrl("en", nullptr, true), QString());
}

void tst_TlvxDataPrestaShop::refreshMarksTheSettingsScript()
{
    TlvxDataPrestaShop data;
    // Called before this test makes a project current; it only has to return.
    data.refreshData();
    WebProject project;
    auto *settings = new StampedFile(WebProject::siteGlobalSettingsKey);
    project.registerSiteFile(settings);
    // Read after registering, so that only the refresh can account for a different stamp.
    const QString stamp = settings->modificationId();
    WebProject::setCurrentProject(&project);
    data.refreshData();
    // Reset before the check, because a failing QVERIFY returns at once and would leave the global
    // pointing at a destroyed project.
    WebProject::setCurrentProject(nullptr);
    QVERIFY(settings->modificationId() != stamp);
}

VELLORIA_TEST_MAIN(tst_TlvxDataPrestaShop)
#include "tst_TlvxDataPrestaShop.moc"
