#include "../generation/GenerationTestSite.h"
#include "TestMain.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "components/media/TlvxDataTemplateFrame.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "project/PageSearchIndex.h"
#include "project/SearchIndexContainer.h"
#include "registration/ClassRegistration.h"

#include <QJSEngine>
#include <QTest>

// The result items of the site's search index for the articles of a catalogue and the images of
// an album, held by the page itself or by a template the page shows through a template frame:
// each resolves to its component and to the page that holds it.
class tst_SiteSearchItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerSiteClassesAndServices(); }
    void itemsResolveToTheirComponent_data();
    void itemsResolveToTheirComponent();
};

void tst_SiteSearchItems::itemsResolveToTheirComponent_data()
{
    QTest::addColumn<bool>("framed");
    QTest::addColumn<bool>("album");
    QTest::addColumn<bool>("imageIndexation");
    QTest::addColumn<int>("type");
    // The anchor of the holding page in the result item; empty for an item left invalid.
    QTest::addColumn<QString>("anchor");

    QTest::newRow("article on its page") << false << false << false << 1 << "0_p";
    QTest::newRow("article of a framed template") << true << false << false << 1 << "t_t";
    QTest::newRow("album image on its page") << false << true << true << 2 << "0_p";
    QTest::newRow("album image of a framed template") << true << true << true << 2 << "t_t";
    QTest::newRow("album image, images not indexed") << false << true << false << -1 << "";
}

void tst_SiteSearchItems::itemsResolveToTheirComponent()
{
    QFETCH(bool, framed);
    QFETCH(bool, album);
    QFETCH(bool, imageIndexation);
    QFETCH(int, type);
    QFETCH(QString, anchor);
    GenerationTestSite site;
    QVERIFY(site.opened);
    WebProject &project = site.project;
    // The album's words are kept while images are indexed; the index may leave them out.
    SearchSettings &search = project.generalSettings().searchIndexationSettings();
    search.setEnableImageIndexation(true);
    MultilanguageSupport languages;
    languages.setEnabled(true);

    // The catalogue's article or the album's image, with its French text.
    const auto holding = [&](WebPageData &page) -> TlvxDataGeneric * {
        page.setMultilanguageSupport(languages);
        TlvxDataGeneric *component = nullptr;
        if (album) {
            auto *images = new TlvxDataPhotoAlbum;
            images->setOwnerPage(&page);
            images->imageList().addImage(QStringLiteral("sunset.jpg"));
            PhotoAlbumImageLanguageData text;
            text.setDescription(QStringLiteral("Sunset"));
            images->languageData(QStringLiteral("fr"))->addItem(text);
            component = images;
        } else {
            auto *market = new TlvxDataMarketPlace;
            market->setOwnerPage(&page);
            MarketItem item;
            item.uniqueId = QStringLiteral("a0");
            item.setPriceText(QStringLiteral("12.5"));
            market->marketItems().items.items.append(item);
            MarketItemLanguageData text;
            text.title = QStringLiteral("Sunset");
            market->languageData(QStringLiteral("fr"))->items.items.append(text);
            component = market;
        }
        component->setSize(QSize(400, 300));
        page.components().append(component);
        return component;
    };

    QString unid;
    if (framed) {
        WebPageData shown(&project, QStringLiteral("t.wtml"));
        unid = holding(shown)->unid();
        QVERIFY(shown.save());
    }
    project.removeCachedPage(QStringLiteral("0.wpml"));
    {
        WebPageData page(&project, QStringLiteral("0.wpml"));
        if (framed) {
            page.setMultilanguageSupport(languages);
            auto *frame = new TlvxDataTemplateFrame;
            frame->setOwnerPage(&page);
            frame->link().setUrl(QStringLiteral("t.wtml"));
            frame->setSize(QSize(400, 300));
            page.components().append(frame);
        } else {
            unid = holding(page)->unid();
        }
        QVERIFY(page.save());
    }
    project.clearPageCache();

    // The page keeps the word under its own name, wherever the component lies.
    WebPageData *page = project.page(QStringLiteral("0.wpml"));
    QVERIFY(page);
    const QStringList words = page->searchIndex().words(QStringLiteral("fr"));
    const QString place = QStringLiteral("sunset@0.wpml/%1-0").arg(unid);
    QVERIFY2(words.filter(place).size() == 1, qPrintable(words.join(' ')));
    project.clearPageCache();
    search.setEnableImageIndexation(imageIndexation);

    QJSEngine engine;
    const QString script = SearchIndexContainer::buildJavascriptIndex(&project, "fr", false);
    const QJSValue index = engine.evaluate(script + "\nCONST_VQ_SEARCH_INDEX2");
    QVERIFY2(!index.isError(), qPrintable(index.toString() + script));
    const QJSValue found = index.property("index").property("sunset");
    QVERIFY2(found.property("length").toInt() == 1, qPrintable(script));
    const QJSValue item
        = index.property("result_items").property(found.property(0).property(0).toInt());
    QCOMPARE(item.property("typ").toInt(), type);
    QCOMPARE(index.property("has_market_item_index").toBool(), type == 1);
    QCOMPARE(index.property("has_image_index").toBool(), type == 2);
    if (type < 0) {
        QCOMPARE(item.property("doc").toString(), QStringLiteral("invalid"));
        return;
    }
    QVERIFY2(item.property("doc").isUndefined(), qPrintable(script));
    QCOMPARE(item.property("info").property("p").toString(), anchor);
    QCOMPARE(item.property("info").property("id").toString(), unid + "-0");
    // The result names the page the visitor opens: the one showing the component.
    const int pageNumber = item.property("p").toInt();
    QCOMPARE(index.property("page_info").property(pageNumber).property("url").toString(),
             QStringLiteral("index.html"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_SiteSearchItems)
#include "tst_SiteSearchItems.moc"
