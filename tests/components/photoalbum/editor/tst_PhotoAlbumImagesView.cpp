/*
 * Checks the list view that shows an album's photos as icons. init() gives each test a new site
 * with three photos and an empty pixmap cache. setImages() fills the rows, taking pictures from
 * QPixmapCache where it can and leaving the others to a loader that delivers them later. The tests
 * therefore wait until the icons are set, and then compare the site's decode record to tell
 * whether a picture was decoded or reused.
 */
#include "AlbumEditorTestSite.h"
#include "TestMain.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/editor/PhotoAlbumImageListItem.h"
#include "components/photoalbum/editor/PhotoAlbumImagesView.h"
#include "core/util/AsyncImageLoader.h"
#include "project/VirtualDirectory.h"

#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Made for polling with QTRY_VERIFY while the loader delivers. It is also true for a view without
// rows.
bool allIconsSet(const QListWidget &view)
{
    for (int row = 0; row < view.count(); ++row) {
        if (view.item(row)->icon().isNull())
            return false;
    }
    return true;
}

// The position is counted from the top left of the icon, white bands included. The tests pass the
// view's icon size, 100 × 98 for thumbnails of 100.
QColor iconPixel(const QListWidgetItem *item, const QSize &size, int x, int y)
{
    return item->icon().pixmap(size).toImage().pixelColor(x, y);
}

} // namespace

class tst_PhotoAlbumImagesView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemNames_data();
    void itemNames();
    void thumbnailSizes();
    void sameImagesKeepItems();
    void differentImagesRebuild();
    void turnedPhotoHasItsOwnPixmap();
    void photoTurnedInItsItemIsShownTurned();
    void pictureDecodedBeforeTheTurnIsNotShown();
    void portraitCentredOnWhite();
    void largeAlbumDecodedOffGuiThreadInRowOrder();
    void keysAndDoubleClick();

private:
    // Created anew by init() and released by cleanup(), so photos, project and decode record do
    // not pass from one test to the next.
    std::unique_ptr<AlbumEditorTestSite> m_site;
};

void tst_PhotoAlbumImagesView::initTestCase()
{
    registerAlbumEditorTestClasses();
}

void tst_PhotoAlbumImagesView::init()
{
    // The pixmap cache belongs to the whole process and outlives the site. Pictures left by an
    // earlier test under the same names would be reused and make the decode counts too low.
    QPixmapCache::clear();
    m_site = std::make_unique<AlbumEditorTestSite>();
    QVERIFY(m_site->opened);
    // Shape and colour tell the photos apart: red and 4:3, blue and 3:4, green and square. The
    // tests on bands and centring depend on these proportions.
    QVERIFY(m_site->writePhoto(QStringLiteral("wide.jpg"), QSize(400, 300)));
    QVERIFY(m_site->writePhoto(QStringLiteral("tall.png"), QSize(300, 400), Qt::blue));
    QVERIFY(m_site->writePhoto(QStringLiteral("third.jpg"), QSize(200, 200), Qt::green));
}

void tst_PhotoAlbumImagesView::cleanup()
{
    m_site.reset();
}

void tst_PhotoAlbumImagesView::itemNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("shown");
    // The shown name comes from the node, not from the file, as the capital in "Beach" shows. The
    // prefix is removed from node names in exactly this spelling; a file name shown for want of a
    // node keeps it.
    QTest::newRow("program prefix removed") << "tlvx_beach.jpg"
                                            << "tlvx_Beach"
                                            << "Beach";
    QTest::newRow("prefix is case-sensitive") << "tlvx_sea.jpg"
                                              << "Tlvx_Sea"
                                              << "Tlvx_Sea";
    QTest::newRow("no node: file name kept") << "tlvx_sky.jpg"
                                             << ""
                                             << "tlvx_sky.jpg";
}

void tst_PhotoAlbumImagesView::itemNames()
{
    QFETCH(QString, file);
    QFETCH(QString, node);
    m_site->project.loadVirtualDirs(false);
    QVERIFY(m_site->project.imagesVirtualDir());
    if (!node.isEmpty())
        m_site->project.imagesVirtualDir()->createNode(node, file, false, 0);
    PhotoAlbumImage photo;
    photo.setImgName(file);
    QListWidget list;
    // Creating the item with the list as its parent inserts it, so the count below is 1 without an
    // addItem(). The list owns the item and deletes it.
    auto *item = new PhotoAlbumImageListItem(&list, photo);
    QTEST(item->text(), "shown");
    QTEST(item->toolTip(), "shown");
    QCOMPARE(item->data(Qt::UserRole).toString(), file);
    QCOMPARE(item->flags(), Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsUserCheckable
                                | Qt::ItemIsEnabled);
    QCOMPARE(list.count(), 1);
    // The shown name stays when the item's copy changes.
    item->image().setImgName(QStringLiteral("other.jpg"));
    QTEST(item->text(), "shown");
    // The item remembers the file it was created for: imageName() does not follow the change to
    // its copy either.
    QCOMPARE(item->imageName(), file);
}

void tst_PhotoAlbumImagesView::thumbnailSizes()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(
        makeAlbum({QStringLiteral("wide.jpg"), QStringLiteral("tall.png")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(30);
    view.setImages(album->imageList());
    // The icon is two pixels lower than the square item: 30 gives 30 × 28, and 160 gives 160 ×
    // 158.
    QCOMPARE(view.iconSize(), QSize(30, 28));
    QCOMPARE(view.item(0)->sizeHint(), QSize(30, 30));
    QTRY_VERIFY(allIconsSet(view));
    QCOMPARE(m_site->decodes().size(), 2);
    QCOMPARE(m_site->decodes().constFirst().size, QSize(30, 28));
    QPixmap cached;
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_wide.jpg-0"), &cached));
    // The cached pixmap has the full icon size. The 4:3 photo alone would be about 22 high at a
    // width of 30, so the bands around it are part of what is cached.
    QCOMPARE(cached.size(), QSize(30, 28));

    view.setThumbnailSize(30);
    QVERIFY(allIconsSet(view));
    // Without this wait a needless load might not have reached the record yet, and the count of 2
    // would prove nothing.
    QVERIFY(awaitLoadsBegun(&view));
    QCOMPARE(m_site->decodes().size(), 2);

    view.setThumbnailSize(160);
    QCOMPARE(view.iconSize(), QSize(160, 158));
    QTRY_VERIFY(allIconsSet(view));
    // Two decodes for each size make four. The cache key holds name and rotation but no size, so
    // the small pixmaps must not be taken for the larger icons.
    QCOMPARE(m_site->decodes().size(), 4);
    QCOMPARE(m_site->decodes().constLast().size, QSize(160, 158));
    QCOMPARE(view.item(1)->sizeHint(), QSize(160, 160));

    // A size of 0 turns into the smallest thumbnails when photos are shown.
    PhotoAlbumImagesView zero;
    zero.setThumbnailSize(0);
    zero.setImages(album->imageList());
    QCOMPARE(zero.iconSize(), QSize(30, 28));
}

void tst_PhotoAlbumImagesView::sameImagesKeepItems()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(makeAlbum(
        {QStringLiteral("wide.jpg"), QStringLiteral("tall.png"), QStringLiteral("third.jpg")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(60);
    view.setImages(album->imageList());
    QTRY_VERIFY(allIconsSet(view));
    QListWidgetItem *second = view.item(1);
    view.setCurrentItem(second);
    // The key of an icon changes when the icon is replaced or altered, so an equal key later shows
    // that it was left alone.
    const qint64 iconKey = second->icon().cacheKey();
    m_site->clearDecodes();

    // Texts are not part of the comparison.
    PhotoAlbumImageLanguageData texts;
    texts.setDescription(QStringLiteral("changed"));
    album->imageList().at(1).setLanguageData(QStringLiteral("fr"), texts);
    view.setImages(album->imageList());
    // The pointers are compared: the row must still hold the same item object, which also keeps
    // the selection.
    QCOMPARE(view.item(1), second);
    QVERIFY(second->isSelected());
    QCOMPARE(second->icon().cacheKey(), iconKey);
    QVERIFY(awaitLoadsBegun(&view));
    QCOMPARE(m_site->decodes().size(), 0);
}

void tst_PhotoAlbumImagesView::differentImagesRebuild()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(
        makeAlbum({QStringLiteral("wide.jpg"), QStringLiteral("tall.png")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(60);
    view.setImages(album->imageList());
    QTRY_VERIFY(allIconsSet(view));
    view.setCurrentRow(1);
    m_site->clearDecodes();

    // Unlike the texts, the link counts as a difference. The view builds its items anew, and the
    // selection is lost with the old ones.
    album->imageList().at(1).link().setUrl(QStringLiteral("http://example.com/"));
    view.setImages(album->imageList());
    QVERIFY(view.selectedItems().isEmpty());
    // The pictures come from the pixmap cache at once.
    QVERIFY(allIconsSet(view));
    QVERIFY(awaitLoadsBegun(&view));
    // The link is no part of the pixmap key, so the rebuilt items find their pictures and nothing
    // is decoded.
    QCOMPARE(m_site->decodes().size(), 0);

    // A view showing nothing starts empty and shows nothing for no photos.
    TlvxDataPhotoAlbum empty;
    view.setImages(empty.imageList());
    QCOMPARE(view.count(), 0);
}

void tst_PhotoAlbumImagesView::turnedPhotoHasItsOwnPixmap()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(makeAlbum({QStringLiteral("wide.jpg")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(100);
    view.setImages(album->imageList());
    QTRY_VERIFY(allIconsSet(view));
    // A turn by -90 appears as rotation 90 in the request and in the cache key.
    album->imageList().at(0).rotate(-90);
    view.setImages(album->imageList());
    QTRY_VERIFY(allIconsSet(view));
    QCOMPARE(m_site->decodes().constLast().rotation, 90);
    QPixmap turned;
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_wide.jpg-90"), &turned));
    // The straight picture stays in the cache beside the turned one, because each rotation has a
    // key of its own.
    QPixmap straight;
    QVERIFY(QPixmapCache::find(QStringLiteral("photo_alb_wide.jpg-0"), &straight));

    // Back to 0: the straight picture is taken from the cache.
    m_site->clearDecodes();
    album->imageList().at(0).rotate(90);
    view.setImages(album->imageList());
    QVERIFY(allIconsSet(view));
    QCOMPARE(m_site->decodes().size(), 0);
}

void tst_PhotoAlbumImagesView::photoTurnedInItsItemIsShownTurned()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(
        makeAlbum({QStringLiteral("wide.jpg"), QStringLiteral("third.jpg")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(100);
    view.setImages(album->imageList());
    QTRY_VERIFY(allIconsSet(view));
    const QSize size(100, 98);
    QListWidgetItem *wide = view.item(0);
    // The photo of 400 × 300 fits the icon as 100 × 75, so it reaches the left edge and the pixel
    // at x = 5 is red. The comparison is loose because JPEG does not keep colours exactly.
    QCOMPARE(iconPixel(wide, size, 5, 49).red() > 200, true);
    wide->setSelected(true);

    // The properties dialog turns the item's own copy; the sheet then gives the view the album's
    // photos, rebuilt from the items, which equal them.
    PhotoAlbumImage &turned = static_cast<PhotoAlbumImageListItem *>(wide)->image();
    turned.rotate(90);
    // The album now equals what the item holds, so comparing the photos finds no difference and
    // the items stay. The view has to notice by other means that the icon still shows the old
    // rotation.
    album->imageList().at(0) = turned;
    m_site->clearDecodes();
    view.setImages(album->imageList());
    QCOMPARE(view.item(0), wide);
    QVERIFY(wide->isSelected());
    // Turned, the wide picture stands in the icon between white bands.
    QTRY_COMPARE(iconPixel(wide, size, 5, 49), QColor(Qt::white));
    // One decode: the turned photo is loaded again, while the second row keeps its picture.
    QCOMPARE(m_site->decodes().size(), 1);
    QCOMPARE(m_site->decodes().constFirst().rotation,
             turned.bigImage().transformation().rotation());
    QVERIFY(!view.item(1)->icon().isNull());
}

void tst_PhotoAlbumImagesView::pictureDecodedBeforeTheTurnIsNotShown()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(makeAlbum({QStringLiteral("wide.jpg")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(100);
    view.setImages(album->imageList());
    QTRY_VERIFY(allIconsSet(view));
    QListWidgetItem *wide = view.item(0);
    PhotoAlbumImage &turned = static_cast<PhotoAlbumImageListItem *>(wide)->image();
    // Only the item's copy is turned and setImages() is not called again, so the view still shows
    // the straight picture when the late one arrives.
    turned.rotate(90);
    const int rotation = turned.bigImage().transformation().rotation();

    // A picture of the unturned photo that the loader hands over late, after the turn.
    QImage late(100, 75, QImage::Format_RGB32);
    late.fill(Qt::red);
    // The signal is emitted by hand to stand in for a loader that finishes late. It carries the
    // file name and the picture but no rotation, so the view cannot tell from it alone that the
    // picture is out of date.
    emit view.findChild<AsyncImageLoader *>()->loaded(QStringLiteral("wide.jpg"), late);
    QPixmap cached;
    // The late picture, 100 × 75 and centred, would be red at this point. Either nothing is stored
    // under the turned key yet, or what is stored there is not that picture.
    QVERIFY(!QPixmapCache::find(PhotoAlbumImagesView::pixmapCacheKey("wide.jpg", rotation), &cached)
            || cached.toImage().pixelColor(5, 49) != QColor(Qt::red));
    // The turned picture is asked for and shown, standing between white bands.
    QTRY_COMPARE(iconPixel(wide, QSize(100, 98), 5, 49), QColor(Qt::white));
    // The last decode used the rotation after the turn, so the picture shown comes from a new
    // request and not from the late delivery.
    QCOMPARE(m_site->decodes().constLast().rotation, rotation);
}

void tst_PhotoAlbumImagesView::portraitCentredOnWhite()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(makeAlbum({QStringLiteral("tall.png")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(100);
    view.setImages(album->imageList());
    QTRY_VERIFY(allIconsSet(view));
    const QSize size(100, 98);
    // 300 × 400 fitted into 100 × 98 is about 73 wide, centred.
    QCOMPARE(iconPixel(view.item(0), size, 5, 49), QColor(Qt::white));
    // The bands are about 13 pixels wide on each side, so x = 5 and x = 94 lie in them and x = 50
    // lies in the photo. PNG keeps colours exactly, which allows comparing with pure blue.
    QCOMPARE(iconPixel(view.item(0), size, 94, 49), QColor(Qt::white));
    QCOMPARE(iconPixel(view.item(0), size, 50, 49), QColor(Qt::blue));
}

void tst_PhotoAlbumImagesView::largeAlbumDecodedOffGuiThreadInRowOrder()
{
    QStringList names;
    for (int i = 0; i < 500; ++i) {
        // Numbers padded to three digits, n000 to n499, give each row a name of its own by which
        // the decode record can be matched.
        const QString name = QStringLiteral("n%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(m_site->writePhoto(name, QSize(40, 30), QColor(i % 256, 0, 0)));
        names << name;
    }
    std::unique_ptr<TlvxDataPhotoAlbum> album(makeAlbum(names));
    {
        // The inner block destroys the view before the record is read, so the first view adds no
        // decodes during the second part. The wait is longer than the usual five seconds of
        // QTRY_VERIFY because 500 pictures are decoded.
        PhotoAlbumImagesView view;
        view.setThumbnailSize(30);
        view.setImages(album->imageList());
        QTRY_VERIFY_WITH_TIMEOUT(allIconsSet(view), 60000);
    }
    const QList<ImageLoadRequest> decodes = m_site->decodes();
    QCOMPARE(decodes.size(), 500);
    // Exactly 500 decodes in row order also means that no photo was decoded twice.
    for (int i = 0; i < decodes.size(); ++i)
        QCOMPARE(decodes.at(i).key, names.at(i));
    for (QThread *thread : m_site->decodeThreads())
        QVERIFY(thread != QThread::currentThread());

    // A second view shows at once every picture the pixmap cache still holds and decodes only
    // the others. The cache lets its oldest pictures go as time passes (on a busy machine the
    // first view may take long enough for that), so which ones those are is read from it.
    m_site->clearDecodes();
    // The names have to be collected before the second view is filled, since that view puts the
    // missing pictures back into the cache. They are gathered in row order, so the list can be
    // compared directly with the decodes at the end.
    QStringList released;
    for (const QString &name : std::as_const(names)) {
        QPixmap kept;
        if (!QPixmapCache::find(PhotoAlbumImagesView::pixmapCacheKey(name, 0), &kept))
            released << name;
    }
    PhotoAlbumImagesView again;
    again.setThumbnailSize(30);
    again.setImages(album->imageList());
    // No event loop has run since setImages(), so the loader cannot have delivered yet: an icon is
    // set exactly where the cache still held the picture.
    for (int row = 0; row < again.count(); ++row)
        QCOMPARE(again.item(row)->icon().isNull(), released.contains(names.at(row)));
    QTRY_VERIFY_WITH_TIMEOUT(allIconsSet(again), 60000);
    QStringList decoded;
    for (const ImageLoadRequest &request : m_site->decodes())
        decoded << request.key;
    QCOMPARE(decoded, released);
}

void tst_PhotoAlbumImagesView::keysAndDoubleClick()
{
    std::unique_ptr<TlvxDataPhotoAlbum> album(
        makeAlbum({QStringLiteral("wide.jpg"), QStringLiteral("tall.png")}));
    PhotoAlbumImagesView view;
    view.setThumbnailSize(30);
    view.setImages(album->imageList());
    view.setCurrentRow(0);
    QSignalSpy returns(&view, &PhotoAlbumImagesView::sig_keyReturn);
    QSignalSpy deletes(&view, &PhotoAlbumImagesView::sig_keyDelete);
    QSignalSpy doubleClicks(&view, &PhotoAlbumImagesView::sig_keyDoubleClic);
    QTest::keyClick(&view, Qt::Key_Return);
    QCOMPARE(returns.size(), 1);
    // The delete key neither emits sig_keyDelete here nor removes the row, although a row is
    // current.
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(deletes.size(), 0);
    QCOMPARE(view.count(), 2);
    // The arrow key must still reach the list's own handling and move the current row from 0 to 1.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentRow(), 1);
    // The list's own signal is emitted directly instead of simulating the mouse; what counts is
    // that the view passes it on once.
    emit view.itemDoubleClicked(view.item(1));
    QCOMPARE(doubleClicks.size(), 1);
    QCOMPARE(view.findImageItem(QStringLiteral("tall.png")), view.item(1));
    // A name that no item carries gives a null pointer, so callers have to test the result.
    QCOMPARE(view.findImageItem(QStringLiteral("none.png")), nullptr);
}

VELLORIA_TEST_MAIN(tst_PhotoAlbumImagesView)
#include "tst_PhotoAlbumImagesView.moc"
