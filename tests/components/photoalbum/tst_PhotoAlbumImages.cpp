/*
 * Runs the resource pass of a photo album on a test site and checks which copies a photo gets,
 * with which size, crop, quality, name and rotation. Every test starts from a fresh site with a
 * few pictures in its image folder. Most then set up an album in memory, add a photo by file name
 * and call update(), which drives the pass. Changing the gallery type makes or drops no copy by
 * itself, so the results are read after update(), while a rotation acts on existing copies at
 * once. The last test asks for picture sizes directly, without an album.
 */
#include "../../generation/GenerationTestSite.h"
#include "TestMain.h"
#include "components/photoalbum/PhotoAlbumImageSizes.h"
#include "components/photoalbum/PhotoAlbumXmlClasses.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"

#include <QImage>
#include <QTest>

namespace {

// QImage picks the file format from the suffix of the path. One flat colour is enough, because the
// tests depend on the dimensions and not on the content.
bool writePicture(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image.save(path);
}

// Which copies a photo has, as "th big sl" with "-" for a copy that is not made.
QString madeCopies(const PhotoAlbumImage &photo)
{
    const auto made = [](const ImageResourceReferenceV2 &reference, const char *name) {
        return reference.hasRef() ? QString::fromLatin1(name) : QStringLiteral("-");
    };
    return made(photo.thumbnail(), "th") + QLatin1Char(' ') + made(photo.bigImage(), "big")
           + QLatin1Char(' ') + made(photo.slideshowImage(), "sl");
}

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data only
// supplies rows for the slot it is named after. init() and cleanup() surround each row as well, so
// a picture changed by one test is not seen by the next.
class tst_PhotoAlbumImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void thumbnailCrop_data();
    void thumbnailCrop();
    void copiesFollowGalleryType_data();
    void copiesFollowGalleryType();
    void switchingTypeAtNextPass();
    void sizesAndQuality();
    void rotateThereAndBack();
    void storedCropWinsAndIsKept();
    void unusableKeysGetNoCopies_data();
    void unusableKeysGetNoCopies();
    void librarySizeFollowsTheFile();

private:
    void update(TlvxDataPhotoAlbum &album);

    std::unique_ptr<GenerationTestSite> m_site;
    // Image folder of the current site, set in init(). It has to end in a separator, since file
    // names are appended to it directly.
    QString m_images;
};

void tst_PhotoAlbumImages::initTestCase()
{
    registerPhotoAlbumXmlClasses();
}

void tst_PhotoAlbumImages::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    m_images = m_site->project.projectContext().imagesPath();
    QVERIFY(writePicture(m_images + "wide.jpg", {400, 300}));
    QVERIFY(writePicture(m_images + "tall.png", {300, 400}));
    QVERIFY(writePicture(m_images + "large.jpg", {1600, 1200}));
    // The content starts like a GIF but cannot be decoded, which gives a file that exists and yet
    // has no usable size. The destructor of the local QFile writes the buffered bytes before a
    // test reads them.
    QFile broken(m_images + "broken.gif");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a not really");
}

void tst_PhotoAlbumImages::cleanup()
{
    m_site.reset();
}

void tst_PhotoAlbumImages::update(TlvxDataPhotoAlbum &album)
{
    ResourceReferenceOperation op(ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL);
    op.setProject(&m_site->project);
    album.applyResourceOperation(&op);
}

void tst_PhotoAlbumImages::thumbnailCrop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("crop");
    // The crop is a centred square in percent of the picture. For 400 x 300 its side is 300, which
    // is 75 % of the width and 100 % of the height. The remaining 25 % leaves 12.5 on each side,
    // cut to 12.
    QTest::newRow("wide") << "wide.jpg" << QRectF(12, 0, 75, 100);
    QTest::newRow("tall") << "tall.png" << QRectF(0, 12, 100, 75);
    // Without a readable size there is nothing to centre on, so the crop covers the whole picture
    // instead of staying empty.
    QTest::newRow("undecodable gif") << "broken.gif" << QRectF(0, 0, 100, 100);
    QTest::newRow("missing file") << "missing.jpg" << QRectF(0, 0, 100, 100);
}

void tst_PhotoAlbumImages::thumbnailCrop()
{
    QFETCH(QString, name);
    TlvxDataPhotoAlbum album;
    album.config().setThumbnailSize(120);
    album.imageList().addImage(name);
    update(album);
    const PhotoAlbumImage &photo = album.imageList().at(0);
    QTEST(photo.thumbnailCrop(), "crop");
    QCOMPARE(photo.thumbnail().transformation().size(), QSize(120, 120));
    QCOMPARE(photo.thumbnail().transformation().aspectRatio(), 1);
}

void tst_PhotoAlbumImages::copiesFollowGalleryType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<QString>("copies");
    // 0 stands for a row without a thumbnail, where the size check is skipped.
    QTest::addColumn<int>("thumbnailSide");
    QTest::newRow("classic") << 0 << false << "th big -" << 90;
    // Full page mode enlarges the classic thumbnail from 90 to 110, and gives the scrolling type a
    // thumbnail that it does not have otherwise.
    QTest::newRow("classic, full page") << 0 << true << "th big -" << 110;
    QTest::newRow("scrolling") << 1 << false << "- big sl" << 0;
    QTest::newRow("scrolling, full page") << 1 << true << "th big sl" << 110;
    QTest::newRow("slideshow") << 2 << true << "- - sl" << 0;
    QTest::newRow("unknown type") << 5 << true << "- - -" << 0;
}

void tst_PhotoAlbumImages::copiesFollowGalleryType()
{
    QFETCH(int, type);
    QFETCH(bool, fullPage);
    QFETCH(int, thumbnailSide);
    TlvxDataPhotoAlbum album;
    album.design().setGalleryType(type);
    album.setHasFullscreenThumbnailMode(fullPage);
    album.imageList().addImage(QStringLiteral("wide.jpg"));
    update(album);
    const PhotoAlbumImage &photo = album.imageList().at(0);
    QTEST(madeCopies(photo), "copies");
    if (thumbnailSide > 0)
        QCOMPARE(photo.thumbnail().transformation().size(), QSize(thumbnailSide, thumbnailSide));
}

// A change of type takes effect at the next pass, which adds the copies the new type needs and
// drops those it does not use.
void tst_PhotoAlbumImages::switchingTypeAtNextPass()
{
    TlvxDataPhotoAlbum album;
    album.imageList().addImage(QStringLiteral("wide.jpg"));
    update(album);
    const QString folder = album.albumFolder();
    PhotoAlbumImage &photo = album.imageList().at(0);
    QCOMPARE(photo.thumbnail().publishedImage(), folder + "th_wide.jpg");
    QCOMPARE(photo.bigImage().publishedImage(), folder + "big_wide.jpg");

    album.design().setGalleryType(PhotoAlbumDesign::DiaporamaAuto);
    QCOMPARE(madeCopies(photo), QStringLiteral("th big -"));
    update(album);
    QCOMPARE(madeCopies(photo), QStringLiteral("- - sl"));
    QCOMPARE(photo.slideshowImage().publishedImage(), folder + "sl_wide.jpg");

    album.design().setGalleryType(PhotoAlbumDesign::Classic);
    update(album);
    QCOMPARE(madeCopies(photo), QStringLiteral("th big -"));

    // An unchanged pass keeps the ids, so nothing is built again.
    const QString bigId = photo.bigImage().syncModification();
    update(album);
    QCOMPARE(photo.bigImage().syncModification(), bigId);
}

void tst_PhotoAlbumImages::sizesAndQuality()
{
    TlvxDataPhotoAlbum album;
    album.setSize(QSize(400, 320));
    album.background().setBorderSize(5);
    // A size as small as 3 is raised to 5.
    album.config().setThumbnailSize(3);
    album.setCustomImageCompression(70);
    album.setOptimImagesWithJpeg(true);
    album.imageList().addImage(QStringLiteral("tall.png"));
    update(album);
    const PhotoAlbumImage &photo = album.imageList().at(0);
    QCOMPARE(photo.thumbnail().transformation().size(), QSize(5, 5));
    QCOMPARE(photo.bigImage().transformation().size(), QSize(800, 800));
    QVERIFY(photo.thumbnail().publishedImage().endsWith(QStringLiteral("/th_tall.jpg")));
    QVERIFY(photo.bigImage().publishedImage().endsWith(QStringLiteral("/big_tall.jpg")));
    for (const ImageResourceReferenceV2 *reference : {&photo.thumbnail(), &photo.bigImage()}) {
        QCOMPARE(reference->transformation().quality(), 70);
        QVERIFY(reference->transformation().maxRealSize());
    }

    album.design().setGalleryType(PhotoAlbumDesign::ScrollingSingleImage);
    album.design().setFitImageToSlideshow(true);
    update(album);
    const ImageTransformationV2 &slideshow
        = album.imageList().at(0).slideshowImage().transformation();
    // The slideshow picture has to fit inside the border, which takes 5 pixels on each side: 400 -
    // 2 * 5 = 390 and 320 - 2 * 5 = 310.
    QCOMPARE(slideshow.size(), QSize(390, 310));
    QCOMPARE(slideshow.aspectRatio(), 2);
    QVERIFY(album.imageList().at(0).slideshowImage().publishedImage().endsWith("/sl_tall.jpg"));
}

void tst_PhotoAlbumImages::rotateThereAndBack()
{
    TlvxDataPhotoAlbum album;
    album.design().setGalleryType(PhotoAlbumDesign::ScrollingSingleImage);
    album.setHasFullscreenThumbnailMode(true);
    album.imageList().addImage(QStringLiteral("wide.jpg"));
    update(album);
    PhotoAlbumImage &photo = album.imageList().at(0);
    // There must be a crop to begin with, or the later checks that a rotation clears it would
    // prove nothing.
    QVERIFY(!photo.thumbnailCrop().isEmpty());
    const QString id = photo.bigImage().syncModification();
    // Ids are made from the time in milliseconds.
    QTest::qSleep(2);
    photo.rotate(90);
    for (const ImageResourceReferenceV2 *reference :
         {&photo.thumbnail(), &photo.bigImage(), &photo.slideshowImage()}) {
        // The stored rotation runs against the angle passed in and is brought back into one turn:
        // 0 - 90 = -90, which becomes 270.
        QCOMPARE(reference->transformation().rotation(), 270);
        QVERIFY(reference->transformation().crop().isEmpty());
    }
    // rotate() renews the id itself, without a pass, so the turned copy is not taken for the
    // unchanged one.
    QVERIFY(photo.bigImage().syncModification() != id);
    photo.rotate(-90);
    for (const ImageResourceReferenceV2 *reference :
         {&photo.thumbnail(), &photo.bigImage(), &photo.slideshowImage()}) {
        QCOMPARE(reference->transformation().rotation(), 0);
        QVERIFY(reference->transformation().crop().isEmpty());
    }
    // More than one turn is reduced: 0 + 810 - 2 * 360 = 90.
    photo.rotate(-810);
    QCOMPARE(photo.thumbnailRotation(), 90);
}

void tst_PhotoAlbumImages::storedCropWinsAndIsKept()
{
    TlvxDataPhotoAlbum album;
    album.imageList().addImage(QStringLiteral("wide.jpg"));
    PhotoAlbumImage &photo = album.imageList().at(0);
    photo.setThumbnailCrop(QRectF(5, 6, 50, 60));
    update(album);
    QCOMPARE(photo.thumbnailCrop(), QRectF(5, 6, 50, 60));

    // A computed crop is stored: the library file is not read again.
    photo.setThumbnailCrop(QRectF());
    update(album);
    QCOMPARE(photo.thumbnailCrop(), QRectF(12, 0, 75, 100));
    QVERIFY(QFile::remove(m_images + "wide.jpg"));
    // The new file has the shape of tall.png, whose crop would be (0, 12, 100, 75). That the old
    // values remain shows the stored crop is used.
    QVERIFY(writePicture(m_images + "wide.jpg", {300, 400}));
    update(album);
    QCOMPARE(photo.thumbnailCrop(), QRectF(12, 0, 75, 100));
}

void tst_PhotoAlbumImages::unusableKeysGetNoCopies_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("parent folder") << "../wide.jpg";
    QTest::newRow("sub-folder") << "a/wide.jpg";
    QTest::newRow("backslash") << "a\\wide.jpg";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
}

void tst_PhotoAlbumImages::unusableKeysGetNoCopies()
{
    QFETCH(QString, name);
    TlvxDataPhotoAlbum album;
    // With these settings a usable key would get all three copies, so their absence comes from the
    // name alone.
    album.design().setGalleryType(PhotoAlbumDesign::ScrollingSingleImage);
    album.setHasFullscreenThumbnailMode(true);
    album.imageList().addImage(name);
    update(album);
    QCOMPARE(madeCopies(album.imageList().at(0)), QStringLiteral("- - -"));
}

void tst_PhotoAlbumImages::librarySizeFollowsTheFile()
{
    // A library photo's size is kept for its file version: asked again it is the same, and a
    // photo written again under its name, in place or as a new file, is measured again.
    const WebProject *project = &m_site->project;
    QCOMPARE(PhotoAlbumImageSizes::librarySize(project, "wide.jpg"), QSize(400, 300));
    QCOMPARE(PhotoAlbumImageSizes::librarySize(project, "wide.jpg"), QSize(400, 300));
    QVERIFY(writePicture(m_images + "wide.jpg", {640, 200}));
    QCOMPARE(PhotoAlbumImageSizes::librarySize(project, "wide.jpg"), QSize(640, 200));
    QVERIFY(QFile::remove(m_images + "wide.jpg"));
    // A missing file gives the invalid size (-1, -1), and the size kept from before must not come
    // back.
    QCOMPARE(PhotoAlbumImageSizes::librarySize(project, "wide.jpg"), QSize(-1, -1));
    QVERIFY(writePicture(m_images + "wide.jpg", {320, 240}));
    QCOMPARE(PhotoAlbumImageSizes::librarySize(project, "wide.jpg"), QSize(320, 240));
    const QSize broken = PhotoAlbumImageSizes::librarySize(project, "broken.gif");
    // For an undecodable file only a size without area is required; the exact values are left
    // open.
    QVERIFY(broken.width() <= 0 || broken.height() <= 0);
    QCOMPARE(PhotoAlbumImageSizes::librarySize(project, "../wide.jpg"), QSize(-1, -1));
}

VELLORIA_TEST_MAIN(tst_PhotoAlbumImages)
#include "tst_PhotoAlbumImages.moc"
