/*
 * Checks the market component as a whole: its stored XML form, its copies and ids, its languages,
 * its layout and its answers to resource operations. Tests on a stored catalogue load a fixture
 * through loadPage and cast the page's first component to the market type; that pointer comes from
 * the page, so the page is kept alive beside it. Tests on folders, search records and pictures
 * also set the owner page, hand an operation to applyResourceOperation and then look at what the
 * operation collected or what changed in the component. One project, made in initTestCase, serves
 * the loaded pages.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/market/MarketItemLayout.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/SynchronizedContainer.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Root element name for writing a component and for reading it back; both sides have to use the
// same one.
const QString tag = QStringLiteral("component");

// A site file that only records whether it was marked for regeneration.
class MarkedFile : public SynchronizedContainer
{
public:
    explicit MarkedFile(const QString &key) { setFileName(key); }
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return true; }
};

QStringList childNames(const QString &xml)
{
    QDomDocument document;
    document.setContent(xml);
    QStringList names;
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// Collects the characters indexed for one family and weight. Each code point is cut to 16 bits, so
// only those up to U+FFFF come through unchanged.
QString glyphs(WebFontGlyphIndex *index, bool bold, const QString &family)
{
    QString text;
    for (char32_t c : index->glyphSet(bold, false, family, QString()))
        text += QChar(char16_t(c));
    return text;
}

// True when found holds each character of expected. Order, repeats and extra characters in found
// do not matter, so this tests for a subset and not for equality; an empty expected text gives
// true.
bool sameCharacters(const QString &found, const QString &expected)
{
    for (const QChar c : expected) {
        if (!found.contains(c))
            return false;
    }
    return true;
}

} // namespace

class tst_MarketPlaceData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedKeysInOrder();
    void fixturePageLoadsAndSaves();
    void zeroWidthDesignIsUsable();
    void copyAndIdentity();
    void articlesReadUnderTheSameIds();
    void folderFollowsThePage_data();
    void folderFollowsThePage();
    void searchAndGlyphIndexation();
    void picturesNamedAndFramedByOperations();
    void criticalIdRenewal();
    void languageDataHonoursItsFlag();

private:
    std::unique_ptr<WebPageData> loadPage(const QString &fixture, const QString &pageName);

    // Declared before the project, whose path points into it: members are destroyed in reverse
    // order, so the project is gone before the directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
};

void tst_MarketPlaceData::initTestCase()
{
    registerProjectXmlClasses();
    registerMarketXmlClasses();
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setProjectPath(m_dir.path() + QLatin1Char('/'));
}

// Reads a fixture from the market folder into a page that may bear another name, which lets one
// stored file stand for a renamed page or a template. A failed load logs the error and returns
// null, so callers check the pointer before use. QVERIFY cannot be used in here, because it leaves
// the function with a plain return.
std::unique_ptr<WebPageData> tst_MarketPlaceData::loadPage(const QString &fixture,
                                                           const QString &pageName)
{
    auto page = std::make_unique<WebPageData>(m_project.get(), pageName);
    QString error;
    if (!page->load(TestEnvironment::fixture("market/" + fixture), &error)) {
        qWarning() << error;
        return nullptr;
    }
    return page;
}

// Pins the names and the order of the stored child elements, so adding or moving a key means
// changing this list. The component is created by its registered name, which works only after
// initTestCase has registered the classes.
void tst_MarketPlaceData::storedKeysInOrder()
{
    std::unique_ptr<XmlMapping> made(
        XmlMapping::createInstance(QStringLiteral("TlvxDataMarketPlace")));
    auto *market = dynamic_cast<TlvxDataMarketPlace *>(made.get());
    QVERIFY(market);
    QCOMPARE(market->geometry().size(), QSize(400, 300));
    const QString xml = market->toXmlString(tag, false);
    QCOMPARE(childNames(xml), QStringList({"geometry", "lang_datas", "market_items", "design",
                                           "xml_definition", "crit_id_modif", "img_max_resolution",
                                           "unid", "hidden_langs", "text_vector"}));
    QVERIFY(xml.contains(QLatin1String("<crit_id_modif val=\"\"/>")));
    QVERIFY(xml.contains(QLatin1String("<img_max_resolution val=\"600\"/>")));
    QCOMPARE(market->definitionFile().version(), 18);
    QCOMPARE(market->definitionFile().definitionFileName(), QStringLiteral("market-definition.js"));
    std::unique_ptr<XmlMapping> language(
        XmlMapping::createInstance(QStringLiteral("TlvxLanguageDataMarketPlace")));
    QVERIFY(dynamic_cast<TlvxLanguageDataMarketPlace *>(language.get()));
}

// Follows one stored page through loading, through the component's XML compared with a reference
// file, and through saving the page. Changing the fixture means changing the reference file and
// the values checked here along with it.
void tst_MarketPlaceData::fixturePageLoadsAndSaves()
{
    std::unique_ptr<WebPageData> page
        = loadPage(QStringLiteral("shop.wpml"), QStringLiteral("shop.wpml"));
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    auto *market = dynamic_cast<TlvxDataMarketPlace *>(page->components().first());
    QVERIFY(market);
    const MarketItemList &items = market->marketItems();
    QCOMPARE(items.count(), 2);
    const MarketItem shoe = market->itemAt(0);
    QCOMPARE(shoe.th_img.ref(), QStringLiteral("shoe.jpg"));
    QCOMPARE(shoe.big_img.ref(), QStringLiteral("shoe.jpg"));
    QCOMPARE(shoe.priceText(), QStringLiteral("12345.67"));
    QCOMPARE(shoe.option_custom_prices.size(), 2);
    QCOMPARE(market->itemAt(1).priceText(), QStringLiteral("1234570"));
    QCOMPARE(market->design().prod_price_col_bg.toQColor(), QColor(QStringLiteral("#123456")));
    QCOMPARE(market->img_max_resolution, 800);
    TlvxLanguageDataMarketPlace *french = market->languageData(QStringLiteral("fr"), false);
    QVERIFY(french);
    QCOMPARE(french->items.items.size(), 2);
    QCOMPARE(french->items.items.first().title, QStringLiteral("Chaussure & lacets"));
    QCOMPARE(french->items.items.first().options_0, QStringList({"38", "40"}));
    // The page has no languages: the default language's texts are the page's, under the empty
    // code.
    QVERIFY(!market->languageData(QStringLiteral("en"), false));
    QCOMPARE(market->languageData(QString(), false)->items.items.size(), 1);
    QCOMPARE(market->background().borderSize(), 0); // the component keeps no background

    // The component's own form equals the expected file; the saved page is well-formed XML.
    QFile expected(TestEnvironment::fixture("market/expected_catalogue.xml"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    // Modification stamps carry the time of reading.
    static const QRegularExpression stamp(QStringLiteral("<sync_mod val=\"[^\"]*\"/>"));
    const QString xml
        = market->toXmlString(tag, true).replace(stamp, QStringLiteral("<sync_mod val=\"\"/>"));
    QCOMPARE(xml, QString::fromUtf8(expected.readAll()));
    const QString saved = m_dir.filePath(QStringLiteral("saved.wpml"));
    QString error;
    QVERIFY2(page->saveToFile(saved, QStringLiteral("web_page"), &error), qPrintable(error));
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), saved});
    // The test needs xmllint on the search path: if the program cannot be started, waitForFinished
    // returns false and the test fails here. Exit code 0 means that the saved file could be
    // parsed.
    QVERIFY(lint.waitForFinished());
    QCOMPARE(lint.exitCode(), 0);
}

void tst_MarketPlaceData::zeroWidthDesignIsUsable()
{
    std::unique_ptr<WebPageData> page
        = loadPage(QStringLiteral("zero_width.wpml"), QStringLiteral("shop.wpml"));
    QVERIFY(page);
    auto *market = dynamic_cast<TlvxDataMarketPlace *>(page->components().first());
    QVERIFY(market);
    QCOMPARE(market->design().prod_width, 50);
    // The catalogue is resized to no article, one and many. There may not be more columns than
    // articles, and there has to be at least one column as soon as there is an article, so a count
    // of 1 allows exactly one column. The picture update has no result to compare; it only has to
    // get through each size.
    for (int count : {0, 1, 500}) {
        market->marketItems().items.items.resize(count);
        MarketItemLayout layout;
        market->computeLayout(layout);
        QVERIFY(layout.columns <= count);
        QVERIFY(count == 0 || layout.columns >= 1);
        market->marketItems().updateImageTransformations(*market);
    }
}

// A copy first has to match its source in everything, ids and folder included. After renewIdentity
// the component id, the folder and the id of each article differ from the source. Checking
// equality first shows that the difference comes from the renewal and not from the copying.
void tst_MarketPlaceData::copyAndIdentity()
{
    std::unique_ptr<WebPageData> page
        = loadPage(QStringLiteral("shop.wpml"), QStringLiteral("shop.wpml"));
    QVERIFY(page);
    auto *market = dynamic_cast<TlvxDataMarketPlace *>(page->components().first());
    QVERIFY(market);
    const QString xml = market->toXmlString(tag, false); // gives the articles their ids
    TlvxDataMarketPlace copy;
    copy.copy(*market);
    QCOMPARE(copy.toXmlString(tag, false), xml);
    QCOMPARE(copy.unid(), market->unid());
    QCOMPARE(copy.componentFolder(), market->componentFolder());
    QCOMPARE(copy.itemAt(0).uniqueId, market->itemAt(0).uniqueId);
    QCOMPARE(copy.languageData(QStringLiteral("fr"), false)->items.items.size(), 2);

    copy.renewIdentity();
    QVERIFY(copy.unid() != market->unid());
    QVERIFY(copy.componentFolder() != market->componentFolder());
    for (int i = 0; i < 2; ++i)
        QVERIFY(copy.itemAt(i).uniqueId != market->itemAt(i).uniqueId);
    QVERIFY(copy.itemAt(0).uniqueId != copy.itemAt(1).uniqueId);

    // Past the end, a default article.
    const MarketItem beyond = market->itemAt(market->marketItems().count());
    QVERIFY(beyond.code_product.isEmpty());
    QCOMPARE(beyond.priceText(), QStringLiteral("0"));
    QCOMPARE(market->itemAt(-1).ind_def_img, -1);
}

// The ids of the articles are not stored: every reading of the page (the window's, the site
// generator's, the next pass's) gives them the same ones, which the shop's scripts and its stock
// file name them by, distinct within the component and from another component's.
void tst_MarketPlaceData::articlesReadUnderTheSameIds()
{
    // Keeps both pages alive, since the pointers in markets come from them and are used until the
    // end of the test.
    std::vector<std::unique_ptr<WebPageData>> readings;
    QList<TlvxDataMarketPlace *> markets;
    for (int reading = 0; reading < 2; ++reading) {
        readings.push_back(loadPage(QStringLiteral("shop.wpml"), QStringLiteral("shop.wpml")));
        QVERIFY(readings.back());
        markets.append(dynamic_cast<TlvxDataMarketPlace *>(readings.back()->components().first()));
        QVERIFY(markets.last());
    }
    const int count = markets.at(0)->marketItems().count();
    QVERIFY(count >= 2);
    QSet<QString> ids;
    for (int i = 0; i < count; ++i) {
        const QString id = markets.at(0)->itemAt(i).uniqueId;
        QVERIFY(TlvxDataGeneric::isValidUnid(id));
        QCOMPARE(markets.at(1)->itemAt(i).uniqueId, id);
        ids.insert(id);
    }
    QCOMPARE(ids.size(), count);

    markets.at(1)->renewIdentity();
    // The renewed component goes through XML into a fresh one. As article ids are not stored,
    // those of other come from the reading, so this shows that the new identity survives storage
    // and leads to ids outside the first set.
    TlvxDataMarketPlace other;
    QVERIFY(other.fromXmlString(markets.at(1)->toXmlString(tag, false), tag));
    for (int i = 0; i < count; ++i)
        QVERIFY(!ids.contains(other.itemAt(i).uniqueId));
}

// The folder is built from the page's base name and kind: shop.wpml gives vq_shop_p, the template
// base.wtml gives vq_base_t. Directories in the name are dropped, so ../../etc/x.wpml gives
// vq_x_p. The operation is passed as an int, a type QFETCH can fetch without further registration.
void tst_MarketPlaceData::folderFollowsThePage_data()
{
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("folder");

    QTest::newRow("page") << "shop.wpml" << int(ResourceReferenceOperation::UNDEFINED)
                          << "vq_shop_p/market_k9shop1/";
    QTest::newRow("renamed page") << "shop2.wpml"
                                  << int(ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES)
                                  << "vq_shop2_p/market_k9shop1/";
    QTest::newRow("template") << "base.wtml"
                              << int(ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
                              << "vq_base_t/market_k9shop1/";
    QTest::newRow("a path is not a page name")
        << "../../etc/x.wpml" << int(ResourceReferenceOperation::UNDEFINED)
        << "vq_x_p/market_k9shop1/";
}

void tst_MarketPlaceData::folderFollowsThePage()
{
    QFETCH(QString, pageName);
    QFETCH(int, operation);
    QFETCH(QString, folder);
    std::unique_ptr<WebPageData> page = loadPage(QStringLiteral("shop.wpml"), pageName);
    QVERIFY(page);
    auto *market = dynamic_cast<TlvxDataMarketPlace *>(page->components().first());
    QVERIFY(market);
    market->setOwnerPage(page.get());
    QCOMPARE(market->componentFolder(), folder);
    QCOMPARE(market->componentId() + QLatin1Char('/'), folder);
    // componentFolder follows the owner page at once, while the definition file still holds the
    // folder read from the fixture. Only applying an operation brings it up to date, and each of
    // the row's operations has to do so.
    QCOMPARE(market->definitionFile().folder(), QStringLiteral("vq_old_p/market_k9shop1/"));
    ResourceReferenceOperation op(operation);
    op.setCurrentPageName(pageName);
    market->applyResourceOperation(&op);
    QCOMPARE(market->definitionFile().folder(), folder);
}

// Runs two indexing operations on the same component. The page is loaded as shop2.wpml, so the
// search records have to carry that name and not the fixture's. The font family is set by hand
// because the glyph index is asked for that family below.
void tst_MarketPlaceData::searchAndGlyphIndexation()
{
    std::unique_ptr<WebPageData> page
        = loadPage(QStringLiteral("shop.wpml"), QStringLiteral("shop2.wpml"));
    QVERIFY(page);
    auto *market = dynamic_cast<TlvxDataMarketPlace *>(page->components().first());
    QVERIFY(market);
    market->setOwnerPage(page.get());
    market->design().desc_font_family = QStringLiteral("DejaVu Sans");

    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    search.setProject(m_project.get());
    search.setCurrentPageName(QStringLiteral("shop2.wpml"));
    market->applyResourceOperation(&search);
    const QStringList french = search.searchIndexBuilder()->records(QStringLiteral("fr"));
    // A record starts with the word in lower case, then names the page, the component id and the
    // article's position: lacets comes from the first article's title and points to k9shop1-0,
    // maison to the second article, k9shop1-1.
    for (const char *record : {"lacets@shop2.wpml/k9shop1-0:1", "cuir@shop2.wpml/k9shop1-0:1",
                               "solide@shop2.wpml/k9shop1-0:1", "maison@shop2.wpml/k9shop1-1:1"})
        QVERIFY2(french.contains(QLatin1String(record)), qPrintable(french.join(' ')));
    QVERIFY2(!french.join(' ').contains(QLatin1String("taille")), "option names are not indexed");
    const QStringList all = search.searchIndexBuilder()->records(QStringLiteral("all"));
    QVERIFY2(all.join(' ').contains(QLatin1String("@shop2.wpml/k9shop1-0:1"))
                 && all.join(' ').contains(QLatin1String("@shop2.wpml/k9shop1-1:1")),
             qPrintable(all.join(' ')));
    // The stored entries keep their positions: only copies were numbered.
    QCOMPARE(market->languageData(QStringLiteral("fr"))->items.items.at(1).itemIndex, 0);

    ResourceReferenceOperation glyph;
    glyph.initIndexationFontGlyph();
    glyph.setProject(m_project.get());
    market->applyResourceOperation(&glyph);
    // The index is asked in lower case, although the design names the family with capitals.
    const QString family = QStringLiteral("dejavu sans");
    const QString bold = glyphs(glyph.fontGlyphIndex(), true, family);
    const QString regular = glyphs(glyph.fontGlyphIndex(), false, family);
    QVERIFY2(sameCharacters(bold, QStringLiteral("Chaussure&lacetsMaisonShoe0123456789")),
             qPrintable(bold));
    QVERIFY(sameCharacters(bold, TlvxLanguageDataMarketPlace::cartText(QStringLiteral("fr"))));
    QVERIFY2(sameCharacters(regular, QStringLiteral("CuirLeather")), qPrintable(regular));
    QVERIFY(sameCharacters(regular,
                           TlvxLanguageDataMarketPlace::unavailableText(QStringLiteral("en"))));
    QVERIFY(sameCharacters(regular, TlvxDataMarketPlace::currencyFormat()));
    // The letter d stands for the descriptions: solide was found by the search above, yet its d
    // may not be in either glyph set. This works only as long as no other indexed text, such as a
    // title, the cart text or the currency format, contains a d.
    QVERIFY2(!regular.contains(QLatin1Char('d')) && !bold.contains(QLatin1Char('d')),
             "descriptions have no glyphs of their own");
}

void tst_MarketPlaceData::picturesNamedAndFramedByOperations()
{
    std::unique_ptr<WebPageData> page
        = loadPage(QStringLiteral("shop.wpml"), QStringLiteral("shop.wpml"));
    QVERIFY(page);
    auto *market = dynamic_cast<TlvxDataMarketPlace *>(page->components().first());
    QVERIFY(market);
    market->setOwnerPage(page.get());
    ResourceReferenceOperation generate(
        ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    market->applyResourceOperation(&generate);
    // The published name is made of the component folder, th or big, the article's position and
    // the reference, so the second article's house.png becomes th_1_house.png. The large picture
    // measures 800 by 800, the same figure as img_max_resolution in this fixture.
    const MarketItem house = market->itemAt(1);
    QCOMPARE(house.th_img.publishedImage(),
             QStringLiteral("vq_shop_p/market_k9shop1/th_1_house.png"));
    QCOMPARE(house.big_img.publishedImage(),
             QStringLiteral("vq_shop_p/market_k9shop1/big_1_house.png"));
    QCOMPARE(house.big_img.transformation().size(), QSize(800, 800));
    QCOMPARE(house.th_img.transformation().size(), QSize(110, 110));

    // Collecting runs after the published names were made and still has to report the original
    // references.
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    market->applyResourceOperation(&collect);
    QVERIFY(collect.imageKeys().contains(QStringLiteral("shoe.jpg")));
    QVERIFY(collect.imageKeys().contains(QStringLiteral("house.png")));
}

// Renewal gives the component a new id and marks the site's stock file as changed, which it looks
// up in the current project. Without a registered stock file it returns false and logs a warning,
// but the id is set all the same; with one it returns true and the file's modification id changes
// too.
void tst_MarketPlaceData::criticalIdRenewal()
{
    TlvxDataMarketPlace market;
    WebProject::setCurrentProject(m_project.get());
    // Has to come before the call that logs the message. The text must match exactly, and the test
    // fails if the message never arrives.
    QTest::ignoreMessage(QtWarningMsg, "dev error on_pbStock_clicked");
    QVERIFY(!market.renewCriticalIdModif());
    const QString first = market.criticalIdModif();
    QVERIFY(!first.isEmpty());

    auto *stock = new MarkedFile(TlvxDataMarketPlace::stockFileKey);
    m_project->registerSiteFile(stock);
    const QString before = stock->modificationId();
    QVERIFY(market.renewCriticalIdModif());
    QVERIFY(market.criticalIdModif() != first);
    QVERIFY(stock->modificationId() != before);
    // The current project is global to the program, so it is cleared again for the tests that
    // follow.
    WebProject::setCurrentProject(nullptr);
}

// With false, languageData only looks up and returns null for an unknown code; without the flag it
// creates the entry, and later lookups return that same object. truncateItems only shortens: 5
// leaves three entries as they are, 0 removes them all.
void tst_MarketPlaceData::languageDataHonoursItsFlag()
{
    TlvxDataMarketPlace market;
    QVERIFY(!market.languageData(QStringLiteral("de"), false));
    TlvxLanguageDataMarketPlace *german = market.languageData(QStringLiteral("de"));
    QVERIFY(german);
    QCOMPARE(market.languageData(QStringLiteral("de"), false), german);
    german->items.items.resize(3);
    german->truncateItems(5);
    QCOMPARE(german->items.items.size(), 3);
    german->truncateItems(0);
    QVERIFY(german->items.items.isEmpty());

    TlvxLanguageDataMarketPlace read;
    // A stored language without an items element is read without error and has an empty list.
    QVERIFY(read.fromXmlString(QStringLiteral("<l><lang val=\"it\"/></l>"), QStringLiteral("l")));
    QVERIFY(read.items.items.isEmpty());
    QCOMPARE(read.lang(), QStringLiteral("it"));
}

VELLORIA_TEST_MAIN(tst_MarketPlaceData)
#include "tst_MarketPlaceData.moc"
