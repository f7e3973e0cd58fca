/*
 * Checks which photos the album module loads, at what size and turn, and what it then paints. A
 * typical test builds an album over photos written to a fresh site, gives it to a module and lets
 * requestImages start the loads. Two results are read afterwards: the requests recorded by the
 * site and the pixels of a painted canvas. Where photos are looked for in the pixels, painting
 * comes after the loads have ended. Where no load is expected, awaitLoadsBegun comes before the
 * count, since a count taken at once would be zero in any case.
 */
#include "AlbumEditorTestSite.h"
#include "TestMain.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/editor/TlvxModulePhotoAlbum.h"
#include "core/util/AsyncImageLoader.h"
#include "core/util/ImageUtil.h"
#include "editor/WysiwygComponent.h"
#include "project/ProjectFileResources.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Leaves a margin because JPEG compression and scaling shift colours a little: (230, 40, 30)
// passes, (230, 90, 30) does not.
bool isRed(const QImage &canvas, int x, int y)
{
    const QColor c = canvas.pixelColor(x, y);
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// Exact, unlike isRed, so a faint shadow or a blended edge such as (254, 254, 254) already fails.
bool isWhite(const QImage &canvas, int x, int y)
{
    return canvas.pixelColor(x, y) == QColor(Qt::white);
}

QImage paintedAlbum(TlvxModulePhotoAlbum &module)
{
    // The canvas has the size of a new album, so its coordinates can be read as album coordinates.
    QImage canvas(400, 320, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    module.paint(&painter);
    return canvas;
}

} // namespace

class tst_PhotoAlbumModule : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, then init and cleanup around each of the test slots, which
    // run in the order declared here.
    void initTestCase();
    void init();
    void cleanup();

    void classicGridLoadsAndPaintsVisibleCells();
    void croppedThumbnailLoadedLargerAndCut();
    void turnedFirstImageMeasuredTurned();
    void firstImageKeptByStyleChangeAndResize();
    void unreadablePhotoLeavesCellEmpty();
    void newAlbumDefaults();
    void flickrAlbumShowsLogoOnly();
    void sheetNamesAndTitle();

private:
    // The module over the album, its visible pictures loaded.
    void loadAll(TlvxModulePhotoAlbum &module, TlvxDataPhotoAlbum *album, int expected);

    std::unique_ptr<AlbumEditorTestSite> m_site;
};

void tst_PhotoAlbumModule::initTestCase()
{
    registerAlbumEditorTestClasses();
}

void tst_PhotoAlbumModule::init()
{
    m_site = std::make_unique<AlbumEditorTestSite>();
    QVERIFY(m_site->opened);
    // Eight photos against the six cells of the classic grid leave two that must not be loaded.
    for (int i = 1; i <= 8; ++i)
        QVERIFY(m_site->writePhoto(QStringLiteral("p%1.jpg").arg(i), QSize(400, 300)));
    QVERIFY(m_site->writePhoto(QStringLiteral("tall.png"), QSize(300, 400), Qt::blue));
    QVERIFY(m_site->writeUnreadable(QStringLiteral("broken.jpg")));
}

void tst_PhotoAlbumModule::cleanup()
{
    // Dropping the site also drops its recorded decodes, so those of one test never count in the
    // next.
    m_site.reset();
}

// Starts the loads and waits until exactly the expected number of decodes is recorded. The count
// must be at least 1, as the second wait reads the last entry, and the photo decoded last must be
// readable, or its cached image stays null and the wait times out.
void tst_PhotoAlbumModule::loadAll(TlvxModulePhotoAlbum &module, TlvxDataPhotoAlbum *album,
                                   int expected)
{
    module.setData(album);
    module.requestImages(false);
    QTRY_COMPARE(m_site->decodes().size(), expected);
    // The last picture is stored once its decode has been reported.
    QTRY_VERIFY(!module.cachedImage(m_site->decodes().constLast().key).isNull());
}

void tst_PhotoAlbumModule::classicGridLoadsAndPaintsVisibleCells()
{
    QStringList names;
    for (int i = 1; i <= 8; ++i)
        names << QStringLiteral("p%1.jpg").arg(i);
    TlvxModulePhotoAlbum module;
    // The spy is connected before the loads start, so the signal cannot be missed. It relies on
    // the loader being a child object of the module.
    QSignalSpy finished(module.findChild<AsyncImageLoader *>(), &AsyncImageLoader::loadingFinished);
    loadAll(module, makeAlbum(names), 6);
    QCOMPARE(module.visibleCount(), 6);
    // A seventh photo would have been decoded before the list was reported done.
    QTRY_VERIFY(!finished.isEmpty());
    // Counted again after the end of the list, to catch a load that came after the sixth.
    QCOMPARE(m_site->decodes().size(), 6);
    for (const ImageLoadRequest &request : m_site->decodes())
        QCOMPARE(request.size, QSize(100, 100));
    // The window stays responsive: no photo is decoded on its thread.
    for (QThread *thread : m_site->decodeThreads())
        QVERIFY(thread != QThread::currentThread());
    QVERIFY(module.cachedImage(QStringLiteral("p7.jpg")).isNull());

    const QImage canvas = paintedAlbum(module);
    // Three cells of 100 with gaps of 10 take 320 of the 400 pixels, which leaves 40 on the left.
    // Two rows take 210 of 320, which leaves 55 above. The next cell starts 110 further on: 40,
    // 150, 260 and 55, 165. A third row would start at 275, so the point at y 300 below lies
    // inside it.
    for (int x : {40, 150, 260}) {
        for (int y : {55, 165}) {
            QVERIFY2(isRed(canvas, x + 1, y + 1),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Red near both opposite corners shows that the 4:3 photo fills the square cell
            // without bands.
            QVERIFY(isRed(canvas, x + 98, y + 98));
            // The spacing around the cell stays empty.
            QVERIFY(isWhite(canvas, x - 2, y + 50));
            QVERIFY(isWhite(canvas, x + 50, y - 2));
        }
    }
    // Nothing of a seventh photo below the grid.
    QVERIFY(isWhite(canvas, 45, 300));
}

void tst_PhotoAlbumModule::croppedThumbnailLoadedLargerAndCut()
{
    TlvxDataPhotoAlbum *album = makeAlbum({QStringLiteral("p1.jpg")});
    // In percent of the photo: 75 % of a width of 400 is 300, the full height, so the kept part is
    // a square.
    album->imageList().at(0).setThumbnailCrop(QRectF(12.5, 0, 75, 100));
    TlvxModulePhotoAlbum module;
    loadAll(module, album, 1);
    const ImageLoadRequest request = m_site->decodes().constFirst();
    // Only 75 % of the loaded width is kept, so the request grows to 100 / 0.75 = 133 to leave
    // about 100 pixels for the cell. The request itself carries no crop, so the cut happens after
    // loading.
    QCOMPARE(request.size, QSize(133, 133));
    QVERIFY(request.cropRect.isNull());
    QCOMPARE(request.rotation, 0);
    // The 4:3 picture cut to its centred square, then stretched over the cell.
    const QImage cached = module.cachedImage(QStringLiteral("p1.jpg"));
    QVERIFY2(qAbs(cached.width() - cached.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(cached.width()).arg(cached.height())));
    const QImage canvas = paintedAlbum(module);
    QVERIFY(isRed(canvas, 41, 56));
    QVERIFY(isRed(canvas, 138, 153));
}

void tst_PhotoAlbumModule::turnedFirstImageMeasuredTurned()
{
    TlvxDataPhotoAlbum *album = makeAlbum({QStringLiteral("p1.jpg")});
    album->design().setGalleryType(PhotoAlbumDesign::ScrollingSingleImage);
    album->design().setFitImageToSlideshow(true);
    album->imageList().at(0).rotate(-90);
    // Turns are kept from 0 to 359, so -90 on the thumbnail reads back as 90 here.
    QCOMPARE(album->imageList().at(0).thumbnailRotation(), 90);
    TlvxModulePhotoAlbum module;
    // Two decodes for one photo: its thumbnail comes first, then the large first image under its
    // own key.
    loadAll(module, album, 2);
    const ImageLoadRequest first = m_site->decodes().at(1);
    QCOMPARE(first.key, TlvxModulePhotoAlbum::firstImageKey);
    QCOMPARE(first.rotation, 90);
    // 400 × 300 turned is 300 × 400, which covers 400 × 320 at 400 × 533.
    QCOMPARE(first.size, QSize(400, 533));
    // The width fits exactly, so only height is cut: 320 of 533 is about 60 %, with some 20 % lost
    // above and below.
    QCOMPARE(first.cropRect, ImageUtil::centeredCropPercent(QSize(400, 533), QSize(400, 320)));
}

void tst_PhotoAlbumModule::firstImageKeptByStyleChangeAndResize()
{
    TlvxDataPhotoAlbum *album = makeAlbum({QStringLiteral("p1.jpg"), QStringLiteral("p2.jpg")});
    album->design().setGalleryType(PhotoAlbumDesign::DiaporamaAuto);
    album->design().setInnerSlideshowImageMargin(0);
    TlvxModulePhotoAlbum module;
    // Two thumbnails and the large first image.
    loadAll(module, album, 3);
    QVERIFY(!module.cachedImage(TlvxModulePhotoAlbum::firstImageKey).isNull());
    const QImage canvas = paintedAlbum(module);
    // 400 × 300 fitted into 400 × 320, centred.
    QVERIFY(isRed(canvas, 200, 160));
    // The fitted photo is 300 high on a canvas of 320, so it leaves bands of 10 pixels above and
    // below; y 5 lies in the upper one.
    QVERIFY(isWhite(canvas, 200, 5));

    // Clearing the record lets the counts below start from zero: a style change loads nothing, and
    // neither does a property change during a resize.
    m_site->clearDecodes();
    module.updateLiveStyle();
    QVERIFY(awaitLoadsBegun(&module));
    QCOMPARE(m_site->decodes().size(), 0);

    WysiwygComponent item(nullptr);
    module.setComponent(&item);
    item.setResizing(true);
    module.onPropertyChanged(QStringLiteral("previous state"));
    QVERIFY(awaitLoadsBegun(&module));
    QCOMPARE(m_site->decodes().size(), 0);
    QCOMPARE(item.geometry().keptRatioSize(), QSize(100, 100));

    // Once the resize is over, a named change loads the visible pictures again.
    item.setResizing(false);
    module.onPropertyChanged(QStringLiteral("previous state"));
    QTRY_COMPARE(m_site->decodes().size(), 3);
    // The item is declared after the module and so is destroyed first. Detaching it keeps the
    // module from holding a pointer to a destroyed component.
    module.setComponent(nullptr);
}

void tst_PhotoAlbumModule::unreadablePhotoLeavesCellEmpty()
{
    // The unreadable photo comes first because loadAll waits for the last decoded picture to be
    // cached. Its failed decode still counts, hence two.
    TlvxDataPhotoAlbum *album = makeAlbum({QStringLiteral("broken.jpg"), QStringLiteral("p1.jpg")});
    album->config().setThumbnailShadow(true);
    TlvxModulePhotoAlbum module;
    loadAll(module, album, 2);
    QVERIFY(module.cachedImage(QStringLiteral("broken.jpg")).isNull());
    const QImage canvas = paintedAlbum(module);
    QVERIFY(isWhite(canvas, 90, 105));
    // Two pixels outside the corner of the first cell, which starts at (40, 55): with no picture,
    // no shadow is drawn either, though shadows are on.
    QVERIFY(isWhite(canvas, 38, 53));
    QVERIFY(isRed(canvas, 200, 105));
}

void tst_PhotoAlbumModule::newAlbumDefaults()
{
    auto *album = new TlvxDataPhotoAlbum;
    // A value other than 0 is set first, so that the 0 checked below can only come from the
    // module.
    album->design().setInnerSlideshowImageMargin(6);
    // Taken before setData, so that the comparison at the end shows the module's changes reaching
    // the saved definition.
    const QString definition = album->definitionFile().toXmlString(QStringLiteral("d"), false);
    TlvxModulePhotoAlbum module;
    module.setData(album);
    module.refreshContent(true);
    QCOMPARE(album->geometry().size(), QSize(400, 320));
    QVERIFY(album->design().fitImageToSlideshow());
    QCOMPARE(album->design().innerSlideshowImageMargin(), 0);
    QVERIFY(!album->design().openPopupWhenClicking());
    QVERIFY(album->definitionFile().toXmlString(QStringLiteral("d"), false) != definition);
}

void tst_PhotoAlbumModule::flickrAlbumShowsLogoOnly()
{
    // The skin folder is relative to the program's folder, which the program makes current.
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(VELLORIA_SOURCE_DIR)));
    TlvxDataPhotoAlbum *album = makeAlbum({QStringLiteral("p1.jpg")});
    album->setGallerySourceKey(TlvxDataPhotoAlbum::flickrSource);
    TlvxModulePhotoAlbum module;
    module.setData(album);
    module.requestImages(false);
    const QImage canvas = paintedAlbum(module);
    // Restored before the next check, because a failing QVERIFY leaves the function at once and
    // would keep the changed folder for later tests.
    QDir::setCurrent(current);
    QVERIFY(awaitLoadsBegun(&module));
    QCOMPARE(m_site->decodes().size(), 0);

    // The logo of 120 × 60 centred at half opacity: the blue of its left half is mixed with the
    // white under it.
    const QColor centre = canvas.pixelColor(179, 159);
    // The logo covers x 140 to 260 and y 130 to 190, so (179, 159) lies in its left half. Half of
    // pure blue over white gives a red of about 128, inside the range from 100 to 160.
    QVERIFY2(centre.blue() > 200 && centre.red() > 100 && centre.red() < 160,
             qPrintable(centre.name()));
    QVERIFY(isWhite(canvas, 10, 10));

    // The scripts the gallery needs, before and after the script that frees the "$" name.
    const ProjectFileResources *files = m_site->project.staticFiles();
    QVERIFY(files);
    // Order matters: noConflict needs jQuery loaded, and the two scripts after it come once "$" is
    // free.
    QCOMPARE(module.previewHeadHtml(),
             files->includeTag(QStringLiteral("jquery.js"), true)
                 + QStringLiteral("<script type=\"text/javascript\">var vqJSQuery = "
                                  "jQuery.noConflict();</script>")
                 + files->includeTag(QStringLiteral("velloria_core.js"), true)
                 + files->includeTag(QStringLiteral("vq_gallery/velloria_gallery.js"), true));
    album->setGallerySourceKey(QString());
    QCOMPARE(module.previewHeadHtml(), QString());
}

void tst_PhotoAlbumModule::sheetNamesAndTitle()
{
    TlvxModulePhotoAlbum module;
    QCOMPARE(module.inspectorSheetNames(),
             (QStringList{"InspectorPhotoAlbum_general", "InspectorPhotoAlbum_settings1",
                          "InspectorPhotoAlbum_diaporama", "InspectorPhotoAlbum_comments",
                          "InspectorGeometry"}));
    QCOMPARE(module.inspectorTitle(), QStringLiteral("PhotoAlbum properties"));
    QCOMPARE(module.secondarySheetNames(), QStringList());
    // The class picture drawn with "No images in gallery".
    QVERIFY(!QPixmap(QStringLiteral(":/icones_components/TlvxDataPhotoAlbum.png")).isNull());
}

// With Q_OBJECT declared in a .cpp, the moc output has to be included here, or the class would
// lack its meta-object.
VELLORIA_TEST_MAIN(tst_PhotoAlbumModule)
#include "tst_PhotoAlbumModule.moc"
