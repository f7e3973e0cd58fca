/*
 * Checks the photo album's data classes without generating a site: reading and writing XML,
 * conversion of older files, folder and file names, the thumbnail grid, the gallery's JSON
 * configuration and the passes that gather search words and glyphs. Most tests fill an album in
 * memory and compare the text or numbers it yields with literal values. Several results hang
 * together: the grid computed from the album's size reappears in the configuration, and the rule
 * for opening a pop-up also decides whether texts are indexed. The XML classes must be registered
 * before an album is created by its class name, so initTestCase does that first.
 */
#include "TestMain.h"
#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

namespace {

// A file that can't be opened reads as an empty string, just like an empty file, so the caller has
// to check what it parses from it. The folder macro must expand to a string literal, since it is
// joined to the path at compile time.
QString readFixture(const QString &name)
{
    QFile file(QStringLiteral(VELLORIA_FIXTURES_DIR "/components/photoalbum/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An album with the given id on a page of that name.
void placeOnPage(TlvxDataPhotoAlbum &album, const QString &pageName, const QString &unid)
{
    // The id is changed by way of XML: the album is written out, the value of its unid element is
    // replaced whatever it was, and the text is read back into the same album. The search tests
    // call this while the album is still empty and add photos and texts afterwards.
    WebPageData page(nullptr, pageName);
    album.setOwnerPage(&page);
    const QString xml = album.toXmlString(QStringLiteral("album"), false);
    QString changed = xml;
    changed.replace(QRegularExpression(QStringLiteral("<unid val=\"[^\"]*\"/>")),
                    QStringLiteral("<unid val=\"%1\"/>").arg(unid));
    QVERIFY(album.fromXmlString(changed, QStringLiteral("album")));
}

// Builds one photo's texts for one language; either may be empty. Items have no key, so the order
// in which they are added ties them to the photos.
PhotoAlbumImageLanguageData texts(const QString &description, const QString &tooltip)
{
    PhotoAlbumImageLanguageData item;
    item.setDescription(description);
    item.setTooltip(tooltip);
    return item;
}

} // namespace

// A slot ending in _data provides the rows for the slot of the same name, which QtTest then runs
// once per row. Other slots build their own album, so they share nothing but the registered
// classes and the application settings.
class tst_PhotoAlbumData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void designDefaultsAndOlderFlag();
    void opensPopupOnClick_data();
    void opensPopupOnClick();
    void languageItemsRoundTrip();
    void albumRewritesIdentically();
    void olderAlbumConverts();
    void albumFolder_data();
    void albumFolder();
    void thumbnailGrid_data();
    void thumbnailGrid();
    void publishedImageName_data();
    void publishedImageName();
    void imageQuality();
    void addImageKeepsNamesUnique();
    void configurationText();
    void configurationFollowsSize();
    void searchIndexAndGlyphs();
};

void tst_PhotoAlbumData::initTestCase()
{
    // Both sets are needed: the project's classes and the album's own. Registration lets a later
    // test build an album from nothing but its class name.
    registerProjectXmlClasses();
    registerPhotoAlbumXmlClasses();
}

void tst_PhotoAlbumData::designDefaultsAndOlderFlag()
{
    // An element without children must still read successfully and leave the defaults in place. A
    // change to these values alters every stored design that omits them.
    PhotoAlbumDesign empty;
    QVERIFY(empty.fromXmlString(QStringLiteral("<design/>"), QStringLiteral("design")));
    QCOMPARE(empty.galleryType(), 0);
    QCOMPARE(empty.transitionEffect(), 100);
    QCOMPARE(empty.commentFontFamily(), QStringLiteral("Arial"));

    // Older files mark an automatic slideshow with a separate flag, spelled either way. The flag
    // wins over the stored type: type 0 with the flag set reads as DiaporamaAuto and is written
    // back as type 2, without the flag, so the conversion happens once.
    for (const char *flag : {"1", "true"}) {
        PhotoAlbumDesign older;
        QVERIFY(older.fromXmlString(
            QStringLiteral("<design><gallery_type val=\"0\"/><b_diapo_at_startup val=\"%1\"/>"
                           "</design>")
                .arg(QLatin1String(flag)),
            QStringLiteral("design")));
        QCOMPARE(older.galleryType(), int(PhotoAlbumDesign::DiaporamaAuto));
        const QString written = older.toXmlString(QStringLiteral("design"), false);
        QVERIFY(written.contains(QStringLiteral("<gallery_type val=\"2\"/>")));
        QVERIFY(!written.contains(QStringLiteral("b_diapo_at_startup")));
    }
}

void tst_PhotoAlbumData::opensPopupOnClick_data()
{
    // The flag matters for type 1 only. Type 0 opens the pop-up even with the flag off, type 2
    // doesn't even with it on, and a type outside the known range, such as 7, counts as not
    // opening.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("opens");
    QTest::newRow("classic, flag off") << 0 << false << true;
    QTest::newRow("scrolling, flag on") << 1 << true << true;
    QTest::newRow("scrolling, flag off") << 1 << false << false;
    QTest::newRow("slideshow, flag on") << 2 << true << false;
    QTest::newRow("unknown type") << 7 << true << false;
}

void tst_PhotoAlbumData::opensPopupOnClick()
{
    QFETCH(int, type);
    QFETCH(bool, flag);
    PhotoAlbumDesign design;
    design.setGalleryType(type);
    design.setOpenPopupWhenClicking(flag);
    // QTEST compares with the column of that name in the current row.
    QTEST(design.opensPopupOnClick(), "opens");
}

void tst_PhotoAlbumData::languageItemsRoundTrip()
{
    TlvxLanguageDataPhotoAlbum language;
    language.setLang(QStringLiteral("fr"));
    language.addItem(texts(QStringLiteral("un"), QStringLiteral("t1")));
    // Quotes, ampersand, angle brackets and apostrophe all have a meaning in XML and must survive
    // escaping and reading. The items with an empty text check that an empty value doesn't shift
    // its neighbours.
    language.addItem(texts(QStringLiteral("deux \"<&>'"), QString()));
    language.addItem(texts(QString(), QStringLiteral("t3")));
    TlvxLanguageDataPhotoAlbum read;
    // Reading must replace the items, not add to them: if this one stayed, the count below would
    // be 4 instead of 3.
    read.addItem(texts(QStringLiteral("stale"), QString()));
    QVERIFY(read.fromXmlString(language.toXmlString(QStringLiteral("lang"), false),
                               QStringLiteral("lang")));
    QCOMPARE(read.lang(), QStringLiteral("fr"));
    QCOMPARE(read.itemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(read.item(i).description(), language.item(i).description());
        QCOMPARE(read.item(i).tooltip(), language.item(i).tooltip());
    }
    // Past the end, a photo has empty texts.
    QVERIFY(read.item(3).description().isEmpty());

    // The outer element and the language code inside it share the name "lang", so the reader has
    // to tell them apart by depth. Without a list of items the result is an empty list, not a
    // failure.
    TlvxLanguageDataPhotoAlbum empty;
    QVERIFY(empty.fromXmlString(QStringLiteral("<lang><lang val=\"en\"/></lang>"),
                                QStringLiteral("lang")));
    QCOMPARE(empty.itemCount(), 0);
}

void tst_PhotoAlbumData::albumRewritesIdentically()
{
    // Each setting departs from the default, since a value left at its default would rewrite
    // identically even if it were lost on reading.
    TlvxDataPhotoAlbum album;
    album.setSize(QSize(400, 320));
    album.imageList().addImage(QStringLiteral("a.jpg"));
    album.imageList().addImage(QStringLiteral("b.png"));
    album.imageList().at(1).rotate(90);
    album.imageList().at(1).link().setWebUrl(QStringLiteral("http://example.org/"));
    album.languageData(QStringLiteral("fr"))->addItem(texts(QStringLiteral("é\nx"), QString()));
    album.design().setGalleryType(1);
    album.setGallerySourceKey(QStringLiteral("flickr"));
    album.setGalleryThirdPartyUserId(QStringLiteral("u \"1\""));
    album.updateDefinitionReference();
    const QString written = album.toXmlString(QStringLiteral("album"), false);

    // The instance comes from the registry by class name. An unregistered name or another type
    // would make the cast null, which the next check catches. The test owns the object and deletes
    // it at the end, after the copy has been compared with it.
    auto *read = dynamic_cast<TlvxDataPhotoAlbum *>(
        XmlMapping::createInstance(QStringLiteral("TlvxDataPhotoAlbum")));
    QVERIFY(read);
    QVERIFY(read->fromXmlString(written, QStringLiteral("album")));
    // Equal text shows that reading and writing agree, but a member that neither of them handles
    // would go unnoticed, so names and user id are also compared directly.
    QCOMPARE(read->toXmlString(QStringLiteral("album"), false), written);
    QCOMPARE(read->imageList().imageNames(), QStringList({"a.jpg", "b.png"}));
    QCOMPARE(read->galleryThirdPartyUserId(), QStringLiteral("u \"1\""));

    // The album's own keys in their order, after the base's geometry and language items and
    // before its id.
    const QStringList keys{"gallery_source_key",
                           "gallery_third_party_user_id",
                           "gallery_third_party_album_id",
                           "has_fullscreen_thumbnail_mode",
                           "<config>",
                           "config_fullpage",
                           "img_collection",
                           "images_max_resolution",
                           "custom_image_compression",
                           "default_diaporama_time",
                           "UI_ThumbnailSize",
                           "<design>",
                           "xml_definition",
                           "optim_images_with_jpeg",
                           "<unid"};
    // The search for the first key starts at the language items, and each later search at the
    // previous hit. A key that is absent gives -1 and one that only occurs earlier isn't found, so
    // both fail. The angle brackets in "<config>" and "<design>" keep those names from matching
    // inside longer ones.
    qsizetype at = written.indexOf(QStringLiteral("<lang_datas"));
    QVERIFY(at > 0);
    for (const QString &key : keys) {
        const qsizetype next = written.indexOf(key, at);
        QVERIFY2(next > at, qPrintable(key));
        at = next;
    }
    // A background that was left alone produces no element at all.
    QVERIFY(!written.contains(QStringLiteral("<background")));

    // A copy is a copy of every member.
    TlvxDataPhotoAlbum copy;
    copy.copyFrom(*read);
    QCOMPARE(copy.toXmlString(QStringLiteral("album"), false), written);
    delete read;
}

void tst_PhotoAlbumData::olderAlbumConverts()
{
    TlvxDataPhotoAlbum album;
    QVERIFY(album.fromXmlString(readFixture(QStringLiteral("older_album.xml")),
                                QStringLiteral("album")));
    // Older sizes come out as plain sizes, not percentages, for the normal list and the full-page
    // list alike.
    QCOMPARE(album.config().thumbnailSize(), 75);
    QVERIFY(!album.config().isThumbnailSizePercent());
    QCOMPARE(album.fullPageConfig().thumbnailSize(), 384);
    QVERIFY(!album.fullPageConfig().isThumbnailSizePercent());
    QCOMPARE(album.design().galleryType(), int(PhotoAlbumDesign::DiaporamaAuto));
    QVERIFY(album.design().randomDiaporamaStartup());

    QCOMPARE(album.imageList().count(), 1);
    const PhotoAlbumImage &photo = album.imageList().at(0);
    // One rotation of the older photo is carried over to all three derived pictures. The crop goes
    // to the thumbnail only, so the big picture still shows the whole photo, turned by 90 degrees.
    for (const ImageResourceReferenceV2 *reference :
         {&photo.thumbnail(), &photo.bigImage(), &photo.slideshowImage()})
        QCOMPARE(reference->transformation().rotation(), 90);
    QCOMPARE(photo.thumbnailCrop(), QRectF(10, 20, 30, 40));
    QVERIFY(photo.bigImage().transformation().crop().isEmpty());

    // What was converted must be saved in the new form only. If an older key were written again,
    // the next reading would convert a second time.
    const QString written = album.toXmlString(QStringLiteral("album"), false);
    for (const char *older :
         {"b_diapo_at_startup", "ref_img_thumb", "thumb_size_is_percent val=\"true\""})
        QVERIFY2(!written.contains(QLatin1String(older)), older);
    // The random slideshow is written by the design only.
    QCOMPARE(written.count(QStringLiteral("random_diaporama_startup")), 1);
    QVERIFY(written.contains(QStringLiteral("<thumbn_size val=\"75\"/>")));
}

void tst_PhotoAlbumData::albumFolder_data()
{
    // The folder joins page and album. The page's suffix is reduced to one letter, p for wpml and
    // t for wtml, so index.wpml with id k2x7 gives vq_index_p/pa_k2x7/. The trailing slash is part
    // of the result, and callers append file names directly.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("unid");
    QTest::addColumn<QString>("folder");
    QTest::newRow("page") << "index.wpml"
                          << "k2x7"
                          << "vq_index_p/pa_k2x7/";
    QTest::newRow("template") << "master.wtml"
                              << "ab"
                              << "vq_master_t/pa_ab/";
}

void tst_PhotoAlbumData::albumFolder()
{
    QFETCH(QString, page);
    QFETCH(QString, unid);
    TlvxDataPhotoAlbum album;
    placeOnPage(album, page, unid);
    QTEST(album.albumFolder(), "folder");
}

void tst_PhotoAlbumData::thumbnailGrid_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QList<int>>("expected"); // cols, rows, left, top, side, half, per page
    // A cell is the side plus the half spacing on both sides. 10 percent of 90 is 9, halved to 4,
    // so a cell takes 90 + 2 * 4 = 98. In 400 x 300 that gives 4 columns and 3 rows; the rest, 400
    // - 392 = 8 and 300 - 294 = 6, is split evenly into margins of 4 and 3.
    QTest::newRow("400 x 300") << QRect(0, 0, 400, 300) << 90 << 10
                               << QList<int>{4, 3, 4, 3, 90, 4, 12};
    // 97 is one less than a cell, so no column fits and the page holds 0 photos. The margin is
    // then half the whole width, 48, while the 3 rows are still counted.
    QTest::newRow("narrower than a cell")
        << QRect(0, 0, 97, 300) << 90 << 10 << QList<int>{0, 3, 48, 3, 90, 4, 0};
    // Size and spacing of 0 make a cell of 0; the grid must come out as zeros instead of dividing
    // by it.
    QTest::newRow("no size") << QRect(0, 0, 400, 300) << 0 << 0 << QList<int>{0, 0, 0, 0, 0, 0, 0};
    // QRect counts both corners as inside, so these corners give a width and height of 2 - 5 + 1 =
    // -2. Counts and margins must then be 0, not negative, whereas side and spacing don't depend
    // on the rectangle and stay.
    QTest::newRow("negative rectangle")
        << QRect(QPoint(5, 5), QPoint(2, 2)) << 90 << 10 << QList<int>{0, 0, 0, 0, 90, 4, 0};
}

void tst_PhotoAlbumData::thumbnailGrid()
{
    QFETCH(QRect, rect);
    QFETCH(int, size);
    QFETCH(int, spacing);
    QFETCH(QList<int>, expected);
    TlvxDataPhotoAlbum album;
    album.config().setThumbnailSize(size);
    album.config().setSpacingPercent(spacing);
    const PhotoAlbumOutputState grid = album.thumbnailGrid(rect);
    // The order must match the columns named beside the "expected" column, since the lists are
    // compared by position.
    const QList<int> actual{
        grid.cols,       grid.rows,          grid.margin_left,       grid.margin_top,
        grid.image_size, grid.image_spacing, grid.nb_images_per_page};
    QCOMPARE(actual, expected);
}

void tst_PhotoAlbumData::publishedImageName_data()
{
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("published");
    // With the option off, a name passes through unchanged, whatever its format.
    QTest::newRow("off") << false << "photo.png"
                         << "photo.png";
    QTest::newRow("png") << true << "photo.PNG"
                         << "photo.jpg";
    // The name is cut at its first dot, not its last, so the "v2" part goes as well.
    QTest::newRow("two dots") << true << "photo.v2.png"
                              << "photo.jpg";
    QTest::newRow("jpeg") << true << "photo.jpeg"
                          << "photo.jpg";
    // A suffix that is already jpg in either case is kept as it stands, while "jpeg" is rewritten
    // to "jpg".
    QTest::newRow("JPG kept") << true << "photo.JPG"
                              << "photo.JPG";
    QTest::newRow("no suffix") << true << "photo"
                               << "photo.jpg";
}

void tst_PhotoAlbumData::publishedImageName()
{
    QFETCH(bool, jpeg);
    QFETCH(QString, name);
    TlvxDataPhotoAlbum album;
    album.setOptimImagesWithJpeg(jpeg);
    QTEST(album.publishedImageName(name), "published");
}

void tst_PhotoAlbumData::imageQuality()
{
    // The settings object is shared by the whole process, and the value stays at 65 for the tests
    // that run after this one.
    ApplicationSettings::instance()->imageSettings()->setDefaultQuality(65);
    TlvxDataPhotoAlbum album;
    QCOMPARE(album.imageQuality(), 65);
    // 0 is a real quality chosen by the user. Treating it as "not set" would wrongly bring back
    // the default of 65.
    album.setCustomImageCompression(0);
    QCOMPARE(album.imageQuality(), 0);
    album.setCustomImageCompression(90);
    QCOMPARE(album.imageQuality(), 90);
}

void tst_PhotoAlbumData::addImageKeepsNamesUnique()
{
    PhotoAlbumImageList list;
    // Names are compared with case, so a.jpg and A.jpg are two photos. A second a.jpg is refused
    // and leaves the list as it was, in the order of adding.
    QVERIFY(list.addImage(QStringLiteral("a.jpg")));
    QVERIFY(list.addImage(QStringLiteral("A.jpg")));
    QVERIFY(!list.addImage(QStringLiteral("a.jpg")));
    QCOMPARE(list.imageNames(), QStringList({"a.jpg", "A.jpg"}));
    QVERIFY(list.contains(QStringLiteral("A.jpg")));
    QVERIFY(!list.contains(QStringLiteral("b.jpg")));
}

void tst_PhotoAlbumData::configurationText()
{
    TlvxDataPhotoAlbum album;
    // The size must be set before the text is requested, because rows, columns and margins are
    // computed from it. The defaults give the same figures as the 400 x 300 row of the grid test.
    album.setSize(QSize(400, 300));
    const QString text = album.galleryConfigJson();
    // The text is a fragment without outer braces, and the comma stands in front of each following
    // section. Whoever embeds it has to add the braces.
    const QString expected = QStringLiteral("\"global_config\":{\n"
                                            "\"gallery_type\":0,\n"
                                            "\"diaporama_time\":3,\n"
                                            "\"transition_effect\":100,\n"
                                            "\"max_image_resolution\":800,\n"
                                            "\"random_diaporama\":0,\n"
                                            "\"show_diaporama_button\":0,\n"
                                            "\"show_comment\":1,\n"
                                            "\"has_fullscreen_thumbnail_mode\":0,\n"
                                            "\"inner_slideshow_image_margin\":6,\n"
                                            "\"open_popup_when_clicking\":1,\n"
                                            "\"type_display_page_navigator\":1,\n"
                                            "\"display_nav_arrows\":1,\n"
                                            "\"always_display_nav_elements\":0,\n"
                                            "\"comment_display_ImageNumber\":0,\n"
                                            "\"fit_image_to_slideshow\":0}\n"
                                            ",\"normal_config\":{\n"
                                            "\"has_shadow\":false,\n"
                                            "\"rows\":3,\n"
                                            "\"cols\":4,\n"
                                            "\"image_size\":90,\n"
                                            "\"image_spacing\":4,\n"
                                            "\"nb_images_per_page\":12,\n"
                                            "\"margin_left\":4,\n"
                                            "\"margin_top\":3}\n"
                                            ",\n\"fullscreen_list_config\":{\n"
                                            "\"image_size\":110}\n");
    // Comparing line by line makes a failure point at the first line that differs instead of
    // printing two long texts.
    QCOMPARE(text.split(QLatin1Char('\n')), expected.split(QLatin1Char('\n')));

    QJsonParseError error;
    // With the braces added the fragment must parse as strict JSON, which a comparison with a
    // literal alone doesn't prove.
    const QJsonDocument document = QJsonDocument::fromJson(
        (QStringLiteral("{\n") + text + QLatin1Char('}')).toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Types are part of the format: the shadow is a true JSON boolean, while yes-or-no values of
    // the global section are written as the numbers 0 and 1.
    const QJsonObject normal = document.object().value(QStringLiteral("normal_config")).toObject();
    QVERIFY(normal.value(QStringLiteral("has_shadow")).isBool());
    const QJsonObject global = document.object().value(QStringLiteral("global_config")).toObject();
    for (const QString &key : global.keys())
        QVERIFY2(global.value(key).isDouble(), qPrintable(key));

    // A negative resolution is passed on as it is, neither clamped nor replaced by the default of
    // 800.
    album.setImagesMaxResolution(-1);
    album.config().setThumbnailShadow(true);
    QVERIFY(album.galleryConfigJson().contains(QStringLiteral("\"max_image_resolution\":-1,\n")));
    QVERIFY(album.galleryConfigJson().contains(QStringLiteral("\"has_shadow\":true,\n")));
}

void tst_PhotoAlbumData::configurationFollowsSize()
{
    TlvxDataPhotoAlbum album;
    album.setSize(QSize(400, 300));
    const QString before = album.galleryConfigJson();
    // A cell of 98 doesn't fit into 50, so rows, columns and photos per page all drop to 0, and
    // the text must still be produced.
    album.setSize(QSize(50, 50));
    const QString after = album.galleryConfigJson();
    QVERIFY(after.contains(QStringLiteral("\"rows\":0,\n\"cols\":0,")));
    QVERIFY(after.contains(QStringLiteral("\"nb_images_per_page\":0,")));
    // Keeps what stands before the normal section, that is the global settings, which must not
    // vary with the album's size.
    const auto global = [](const QString &text) {
        return text.section(QStringLiteral(",\"normal"), 0, 0);
    };
    QCOMPARE(global(after), global(before));
    // A border narrows the grid.
    album.setSize(QSize(400, 300));
    // Four columns need 392 of the 400 and three rows 294 of the 300, so the border has only to
    // take more than 8 and 6 to cost one of each.
    album.background().setBorderSize(10);
    QVERIFY(album.galleryConfigJson().contains(QStringLiteral("\"rows\":2,\n\"cols\":3,")));
}

void tst_PhotoAlbumData::searchIndexAndGlyphs()
{
    // The project must outlive the operations below, which keep working with its search settings
    // while they go through the album.
    WebProject project;
    SearchSettings &search = project.generalSettings().searchIndexationSettings();
    search.setEnableImageIndexation(true);

    TlvxDataPhotoAlbum album;
    placeOnPage(album, QStringLiteral("index.wpml"), QStringLiteral("ab"));
    // One name has a tlvx_ prefix and one has none, for the check of indexed file names further
    // down.
    album.imageList().addImage(QStringLiteral("tlvx_first.jpg"));
    album.imageList().addImage(QStringLiteral("second.png"));
    TlvxLanguageDataPhotoAlbum *french = album.languageData(QStringLiteral("fr"));
    french->addItem(texts(QStringLiteral("premier"), QString()));
    french->addItem(texts(QStringLiteral("chateau"), QStringLiteral("bulle")));
    album.design().setCommentFontFamily(QStringLiteral("DejaVu Sans"));

    // A new operation for each call keeps the records of one case out of the next. The type and
    // flag stay set on the shared album, however, so later code has to set the type it needs.
    const auto index = [&](int type, bool popup) {
        album.design().setGalleryType(type);
        album.design().setOpenPopupWhenClicking(popup);
        ResourceReferenceOperation op;
        op.initIndexationSearchEngine();
        op.setProject(&project);
        op.setCurrentPageName(QStringLiteral("index.wpml"));
        album.applyResourceOperation(&op);
        return op.searchIndexBuilder()->records(QStringLiteral("fr"));
    };
    // A record joins the word with the page, the album's id and the photo's position: "chateau"
    // belongs to the second photo, hence ab-1. Tooltips are indexed as well as descriptions.
    const QStringList classic = index(0, false);
    QVERIFY2(classic.contains(QStringLiteral("chateau@index.wpml/ab-1:1")),
             qPrintable(classic.join(' ')));
    QVERIFY(classic.contains(QStringLiteral("bulle@index.wpml/ab-1:1")));
    QVERIFY(classic.contains(QStringLiteral("premier@index.wpml/ab-0:1")));
    // The same cases as in opensPopupOnClick: an automatic slideshow and a scrolling album without
    // the pop-up give no records, and the scrolling album with it does.
    QVERIFY(index(2, true).isEmpty());
    QVERIFY(index(1, false).isEmpty());
    QVERIFY(!index(1, true).isEmpty());

    // The file names go in only when they are asked for too.
    search.setEnableImageFilenameIndexation(true);
    // The last call of the lambda left the type at 1.
    album.design().setGalleryType(0);
    // This pass goes over the album before the one that indexes the file names; both enter through
    // applyResourceOperation, and the operation decides what is done.
    ResourceReferenceOperation generate(
        ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    album.applyResourceOperation(&generate);
    ResourceReferenceOperation names;
    names.initIndexationSearchEngine();
    names.setProject(&project);
    names.setCurrentPageName(QStringLiteral("index.wpml"));
    album.applyResourceOperation(&names);
    // File names have no language, so they are filed under "all". Prefix and suffix are dropped:
    // tlvx_first.jpg is found as "first".
    const QStringList all = names.searchIndexBuilder()->records(QStringLiteral("all"));
    QVERIFY2(all.contains(QStringLiteral("first@index.wpml/ab-0:1")), qPrintable(all.join(' ')));
    QVERIFY(all.contains(QStringLiteral("second@index.wpml/ab-1:1")));

    ResourceReferenceOperation glyphs;
    glyphs.initIndexationFontGlyph();
    glyphs.setProject(&project);
    album.applyResourceOperation(&glyphs);
    WebFontGlyphIndex *found = glyphs.fontGlyphIndex();
    // Joins the collected characters into one string for comparison. The cast to 16 bits is enough
    // for the Latin text used here but would cut characters beyond that range. The font is looked
    // up in lower case although the design names it "DejaVu Sans".
    const auto glyphsOf = [found](bool bold) {
        QString text;
        for (char32_t c : found->glyphSet(bold, false, QStringLiteral("dejavu sans"), QString()))
            text += QChar(char16_t(c));
        return text;
    };
    // The bold set is exactly the space, the slash and the ten digits, listed by code; no letter
    // of a description may appear in it.
    QCOMPARE(glyphsOf(true), QStringLiteral(" /0123456789"));
    const QString plain = glyphsOf(false);
    // Every letter of both descriptions must be in the regular set. Tooltips count for the search
    // index but not for the glyphs, and "b" tells them apart because neither description contains
    // it.
    for (const QChar c : QStringLiteral("premierchateau"))
        QVERIFY(plain.contains(c));
    QVERIFY(!plain.contains(QLatin1Char('b'))); // "bulle" is a tooltip
}

VELLORIA_TEST_MAIN(tst_PhotoAlbumData)
#include "tst_PhotoAlbumData.moc"
