/*
 * Exercises the editor module of the image component: drops, painting, reloads and the geometry
 * corrections made when an inspector value changes. Each test gets a fresh site from init(),
 * places a component with addImage() and then works on its module or on its data. Loading is
 * asynchronous, so tests that look at a loaded picture wait for the newest reload before they
 * paint the module and read single pixels. The inspector tests pass the live data as the old state
 * and a changed snapshot as the new one, and read the corrected geometry from the snapshot.
 */
#include "ImageEditorTestSite.h"
#include "ModalAnswerer.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "components/image/TlvxDataImage.h"
#include "components/image/editor/AsynchrounousImageLoader.h"
#include "components/image/editor/TlvxModuleImage.h"
#include "editor/PickerImageWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"

#include <QComboBox>
#include <QGraphicsSceneDragDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <memory>

namespace {

// Compares channel by channel, with a tolerance that absorbs the small colour shifts of JPEG. The
// pixel must also be fully opaque, so a translucent pixel of the right colour does not match.
bool near(QRgb pixel, const QColor &expected, int tolerance = 12)
{
    return qAbs(qRed(pixel) - expected.red()) <= tolerance
           && qAbs(qGreen(pixel) - expected.green()) <= tolerance
           && qAbs(qBlue(pixel) - expected.blue()) <= tolerance && qAlpha(pixel) == 255;
}

// Gives the failure messages the four channels of the pixel that was found.
QString describe(QRgb pixel)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel))
        .arg(qAlpha(pixel));
}

// Drops the files on the module as the canvas does.
void dropFiles(TlvxModuleImage *module, const QStringList &paths)
{
    // The event keeps a pointer to the mime data, so this object has to live until dropFiles() has
    // returned.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    mime.setUrls(urls);
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(&mime);
    module->dropFiles(&event);
}

} // namespace

class tst_ImageModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void identity();
    void dropOnePictureIsOneUndoStep();
    void borderAndCornersAreDrawn();
    void dropOfTwoPicturesKeepsPicture();
    void dropOfUnreadableFileKeepsPicture();
    void newestReloadWins();
    void withoutPictureThePlaceholderIsPainted();
    void borderChangeKeepsCentre_data();
    void borderChangeKeepsCentre();
    void reflexionHasNoEffectiveBorder();
    void pickedPictureFitsFrame_data();
    void pickedPictureFitsFrame();
    void keepRatioSwitch();
    void styleChangeRecomposesWithoutDecoding();
    void loaderDecodesAtTargetSize();

private:
    std::unique_ptr<ImageEditorTestSite> m_site;
};

// Runs before every test function and every data row. The settings are a shared instance, so they
// are set again here, ahead of the site that is opened with them. A failed check here keeps the
// test function from running.
void tst_ImageModule::init()
{
    ApplicationSettings::instance()->imageSettings()->setMaxImportedImageSize(1024);
    ApplicationSettings::instance()->imageSettings()->setImageDragging(false,
                                                                       QStringLiteral("JPEG"));
    m_site = std::make_unique<ImageEditorTestSite>();
    QVERIFY(m_site->open());
}

// Runs after a failed test too, so the view, the project and the temporary folder are gone before
// the next init() builds new ones.
void tst_ImageModule::cleanup()
{
    m_site.reset();
}

void tst_ImageModule::identity()
{
    // An empty key places the component without a picture.
    WysiwygComponent *item = m_site->addImage(QPoint(10, 10), QSize(50, 50), QString());
    TlvxModuleImage *module = ImageEditorTestSite::module(item);
    QVERIFY(module);
    // The order of the sheets is compared as well as their names. The extra parentheses keep the
    // commas of the list from being read as macro arguments.
    QCOMPARE(module->inspectorSheetNames(),
             (QStringList{"InspectorImage_general", "InspectorImage_fancybox", "InspectorHyperlink",
                          "InspectorGeometry"}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Image properties"));
    QVERIFY(module->canRotate());
    // The image never takes the offscreen renderer.
    QVERIFY(module->renderCache().isNull());
    QVERIFY(!module->isRendererLoading());
}

void tst_ImageModule::dropOnePictureIsOneUndoStep()
{
    WysiwygComponent *item = m_site->addImage(QPoint(100, 100), QSize(150, 150), QString());
    TlvxModuleImage *module = ImageEditorTestSite::module(item);
    // The reload started by placing the component has to end first, so that the later wait
    // concerns the picture that was dropped.
    QVERIFY(ImageEditorTestSite::waitForPicture(module));
    const QString source = m_site->tempPath() + QStringLiteral("/photo.jpg");
    const QColor blue(30, 144, 255);
    QVERIFY(ImageEditorTestSite::writePicture(source, QSize(640, 480), blue, "JPEG"));
    QUndoStack *undo = m_site->scene()->undoStack();
    // Counted just before the drop, so the test does not depend on what the stack already holds.
    const int steps = undo->count();

    dropFiles(module, {source});
    QCOMPARE(undo->count(), steps + 1);
    const TlvxDataImage *data = ImageEditorTestSite::data(item);
    QCOMPARE(data->rollOver().image().ref(), QStringLiteral("photo.jpg"));
    // A drop leaves the frame as it is, here 150 by 150, and records the natural size 640 by 480
    // for the ratio. A picture chosen in the inspector resizes the frame instead, as
    // pickedPictureFitsFrame() shows.
    QCOMPARE(data->geometry().size(), QSize(150, 150));
    QCOMPARE(data->geometry().keptRatioSize(), QSize(640, 480));
    QVERIFY(QFile::exists(m_site->imagesPath() + QStringLiteral("photo.jpg")));

    // The reference is set as soon as the drop returns, but the picture is decoded later, so
    // painting has to wait.
    QVERIFY(ImageEditorTestSite::waitForPicture(module));
    const QImage painted = ImageEditorTestSite::paintModule(item);
    QVERIFY2(near(painted.pixel(75, 75), blue), qPrintable(describe(painted.pixel(75, 75))));

    // One undo must take back the whole drop, leaving the component without a picture as before.
    undo->undo();
    QVERIFY(!data->hasImage());
}

void tst_ImageModule::borderAndCornersAreDrawn()
{
    const QColor blue(30, 144, 255);
    QVERIFY(m_site->addPicture(QStringLiteral("photo.jpg"), QSize(640, 480), blue, "JPEG"));
    WysiwygComponent *item = m_site->addImage(
        QPoint(100, 100), QSize(150, 150), QStringLiteral("photo.jpg"), [](TlvxDataImage &data) {
            data.background().setBorderSize(5);
            data.background().borderColor() = TlvxColor(QColor(Qt::red));
            data.background().setCornerSize(20);
        });
    QVERIFY(ImageEditorTestSite::waitForPicture(ImageEditorTestSite::module(item)));
    const QImage painted = ImageEditorTestSite::paintModule(item);
    // Pixel (1, 1) lies in the part cut away by the rounded corner, so it stays transparent. Pixel
    // (75, 2) falls in the top border, which covers rows 0 to 4, and (75, 75) is the middle of the
    // picture.
    QCOMPARE(qAlpha(painted.pixel(1, 1)), 0);
    QVERIFY2(near(painted.pixel(75, 2), Qt::red), qPrintable(describe(painted.pixel(75, 2))));
    QVERIFY2(near(painted.pixel(75, 75), blue), qPrintable(describe(painted.pixel(75, 75))));
    // The frame's minimum keeps the border and one pixel of picture.
    QCOMPARE(item->minimumSize(), QSize(11, 11));
}

// Several files at once give no single picture to show, so the component keeps its reference and
// no undo step is made. Both files are imported into the images folder all the same.
void tst_ImageModule::dropOfTwoPicturesKeepsPicture()
{
    QVERIFY(m_site->addPicture(QStringLiteral("kept.png"), QSize(20, 20), Qt::green));
    WysiwygComponent *item
        = m_site->addImage(QPoint(10, 10), QSize(100, 100), QStringLiteral("kept.png"));
    const QString first = m_site->tempPath() + QStringLiteral("/first.png");
    const QString second = m_site->tempPath() + QStringLiteral("/second.png");
    QVERIFY(ImageEditorTestSite::writePicture(first, QSize(30, 30), Qt::blue));
    QVERIFY(ImageEditorTestSite::writePicture(second, QSize(40, 40), Qt::yellow));
    const int steps = m_site->scene()->undoStack()->count();

    dropFiles(ImageEditorTestSite::module(item), {first, second});
    QCOMPARE(m_site->scene()->undoStack()->count(), steps);
    QCOMPARE(ImageEditorTestSite::data(item)->rollOver().image().ref(), QStringLiteral("kept.png"));
    QVERIFY(QFile::exists(m_site->imagesPath() + QStringLiteral("first.png")));
    QVERIFY(QFile::exists(m_site->imagesPath() + QStringLiteral("second.png")));
}

void tst_ImageModule::dropOfUnreadableFileKeepsPicture()
{
    // Messages about the file are answered; the import's progress box is left alone.
    QStringList told;
    // The answerer closes message boxes that would otherwise wait for a user during the drop. The
    // list is declared before it and captured by reference, so it must outlive the answerer.
    ModalAnswerer answerer([&told](QWidget *widget) {
        if (auto *box = qobject_cast<QMessageBox *>(widget))
            told.append(box->text());
        if (widget->inherits("StylizedMessageBox") || widget->inherits("QMessageBox"))
            widget->close();
    });
    QVERIFY(m_site->addPicture(QStringLiteral("kept.png"), QSize(20, 20), Qt::green));
    WysiwygComponent *item
        = m_site->addImage(QPoint(10, 10), QSize(100, 100), QStringLiteral("kept.png"));
    const QString broken = m_site->tempPath() + QStringLiteral("/broken.jpg");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture in here");
    // Closing writes the buffered text to disk, so the import finds a file with content that is no
    // picture, not an empty one.
    file.close();
    const int steps = m_site->scene()->undoStack()->count();

    dropFiles(ImageEditorTestSite::module(item), {broken});
    QCOMPARE(m_site->scene()->undoStack()->count(), steps);
    QCOMPARE(ImageEditorTestSite::data(item)->rollOver().image().ref(), QStringLiteral("kept.png"));
    // The user is told which file was not taken, and why.
    QVERIFY2(told.join('\n').contains(broken + QStringLiteral(": the picture cannot be read")),
             qPrintable(told.join('\n')));
}

void tst_ImageModule::newestReloadWins()
{
    // The picture is large so that its decode is still running when the second reload is asked
    // for.
    QVERIFY(m_site->addPicture(QStringLiteral("big.jpg"), QSize(6000, 4000), Qt::green, "JPEG"));
    QVERIFY(m_site->addPicture(QStringLiteral("small.png"), QSize(10, 10), Qt::red));
    WysiwygComponent *item
        = m_site->addImage(QPoint(10, 10), QSize(300, 200), QStringLiteral("big.jpg"));
    TlvxModuleImage *module = ImageEditorTestSite::module(item);
    QVERIFY(module->isDecoding());
    // The spy starts after the first reload has begun. The single signal counted below is
    // therefore the newest reload's, and the overtaken one must not announce itself.
    QSignalSpy taken(module, &TlvxModuleImage::imageReloaded);
    // The live data is changed directly, without an undo step, so the reload has to be asked for
    // by hand.
    ImageEditorTestSite::data(item)->rollOver().setImage(QStringLiteral("small.png"));
    module->reloadImage();

    QVERIFY(ImageEditorTestSite::waitForPicture(module));
    const QImage painted = ImageEditorTestSite::paintModule(item);
    QVERIFY2(near(painted.pixel(150, 100), Qt::red), qPrintable(describe(painted.pixel(150, 100))));
    // Nothing arrives later to replace it: decodes run one after the other, so the older one
    // ended before the newest began, and no decode runs any more.
    QCoreApplication::processEvents();
    QVERIFY(!module->isDecoding());
    QCOMPARE(taken.count(), 1);
    const QImage later = ImageEditorTestSite::paintModule(item);
    QVERIFY(near(later.pixel(150, 100), Qt::red));
}

void tst_ImageModule::withoutPictureThePlaceholderIsPainted()
{
    WysiwygComponent *item = m_site->addImage(QPoint(10, 10), QSize(120, 120), QString());
    m_site->scene()->selectComponents({item});
    const QImage painted = ImageEditorTestSite::paintModule(item);
    // The module is painted on a transparent picture, so a visible pixel in the middle must come
    // from the placeholder.
    QVERIFY(qAlpha(painted.pixel(60, 60)) > 0);
    // A missing resource loads as a null image without any other sign, so each icon is checked by
    // name.
    for (const char *name : {"TlvxDataImage", "TlvxDataButton", "TlvxDataButtonV4", "TlvxDataBlog",
                             "TlvxDataColorZone", "TlvxDataAnchor"}) {
        QVERIFY2(
            !QImage(QStringLiteral(":/icones_components/%1.png").arg(QLatin1String(name))).isNull(),
            name);
    }
}

void tst_ImageModule::borderChangeKeepsCentre_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("rot");
    QTest::addColumn<QPoint>("expected");
    // The border grows from 2 to 5, which adds 3 on each side: 100 by 80 becomes 106 by 86. The
    // corner moves by 3 up and left, to (97, 97), and the centre stays at (150, 140).
    QTest::newRow("upright") << QPoint(100, 100) << 0 << QPoint(97, 97);
    // The frame turns about its top-left corner. At 90 degrees the centre lies at (100 - 40, 100 +
    // 50) = (60, 150), and with 106 by 86 the corner must be at (60 + 43, 150 - 53) = (103, 97) to
    // keep it there.
    QTest::newRow("turned a quarter") << QPoint(100, 100) << 90 << QPoint(103, 97);
    // Keeping the centre would give (-3, -3), but the position does not go below zero.
    QTest::newRow("top-left corner") << QPoint(0, 0) << 0 << QPoint(0, 0);
}

void tst_ImageModule::borderChangeKeepsCentre()
{
    QFETCH(QPoint, pos);
    QFETCH(int, rot);
    QFETCH(QPoint, expected);
    WysiwygComponent *item
        = m_site->addImage(pos, QSize(100, 80), QString(), [rot](TlvxDataImage &data) {
              data.geometry().setRot(rot);
              data.background().setBorderSize(2);
          });
    TlvxModuleImage *module = ImageEditorTestSite::module(item);
    auto *copy = dynamic_cast<TlvxDataImage *>(module->getDataSnapshot());
    copy->background().setBorderSize(5);
    // The box has no entries: its object name tells the module which value changed, and the new
    // border is read from the changed copy.
    QComboBox combo;
    combo.setObjectName(QStringLiteral("cb_border_size"));
    // The old state comes first and the new one second. The module writes the corrected size and
    // position into the second, and returns true here because it changed them.
    QVERIFY(module->onInspectorValueChanged(&combo, module->getData(), copy));
    QCOMPARE(copy->geometry().size(), QSize(106, 86));
    QCOMPARE(copy->geometry().pos(), expected);
    // Twice the border plus one pixel: 2 * 5 + 1 = 11.
    QCOMPARE(item->minimumSize(), QSize(11, 11));
}

// With a reflexion the stored border of 4 counts as 0, so the minimum is 2 * 0 + 1 = 1 pixel each
// way.
void tst_ImageModule::reflexionHasNoEffectiveBorder()
{
    WysiwygComponent *item
        = m_site->addImage(QPoint(10, 10), QSize(100, 80), QString(), [](TlvxDataImage &data) {
              data.background().setBorderSize(4);
              data.setHasReflexion(true);
          });
    TlvxModuleImage *module = ImageEditorTestSite::module(item);
    module->onPropertyChanged(QString());
    QCOMPARE(item->minimumSize(), QSize(1, 1));
    QCOMPARE(module->borderWidth(module->getData()), 0);
}

void tst_ImageModule::pickedPictureFitsFrame_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QPoint>("expectedPos");
    // The picture fits in the frame and takes its natural size. The centre (500, 500) is kept,
    // which gives the position (500 - 320, 500 - 240) = (180, 260).
    QTest::newRow("large frame") << QPoint(100, 100) << QSize(800, 800) << QSize(640, 480)
                                 << QSize(640, 480) << QPoint(180, 260);
    // The picture is larger than the frame, so it is scaled until it just covers it: 480 becomes
    // 150 and 640 becomes 200. Around the centre (175, 175) that starts at (75, 100).
    QTest::newRow("small frame") << QPoint(100, 100) << QSize(150, 150) << QSize(640, 480)
                                 << QSize(200, 150) << QPoint(75, 100);
    // A picture is not enlarged: it keeps 100 by 100 around the centre (250, 175).
    QTest::newRow("small picture") << QPoint(100, 100) << QSize(300, 150) << QSize(100, 100)
                                   << QSize(100, 100) << QPoint(200, 125);
    // Centring would give x = 1895 - 100 = 1795, and the right side would reach 1995. The position
    // is moved back to 1780, so that the picture ends at 1980.
    QTest::newRow("past the right edge") << QPoint(1820, 100) << QSize(150, 150) << QSize(640, 480)
                                         << QSize(200, 150) << QPoint(1780, 100);
    // The same limit downwards: 1475 - 100 = 1375 is moved back to 1290, where the height of 200
    // ends at 1490.
    QTest::newRow("past the bottom edge") << QPoint(100, 1400) << QSize(150, 150) << QSize(480, 640)
                                          << QSize(150, 200) << QPoint(100, 1290);
}

void tst_ImageModule::pickedPictureFitsFrame()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, frame);
    QFETCH(QSize, picture);
    QFETCH(QSize, expectedSize);
    QFETCH(QPoint, expectedPos);
    QVERIFY(m_site->addPicture(QStringLiteral("old.png"), QSize(10, 10), Qt::gray));
    QVERIFY(m_site->addPicture(QStringLiteral("pick.png"), picture, Qt::blue));
    WysiwygComponent *item = m_site->addImage(pos, frame, QStringLiteral("old.png"));
    TlvxModuleImage *module = ImageEditorTestSite::module(item);

    PickerImageWidget picker;
    picker.setObjectName(QStringLiteral("bt_image_0"));
    // The picker loads asynchronously, and its imageSize() is needed by the module below. The spy
    // has to exist before setImage(), or an early signal could be missed.
    QSignalSpy loaded(&picker, &PickerImageWidget::image_loaded);
    picker.setImage(QStringLiteral("pick.png"), true);
    QVERIFY(loaded.wait(10000));
    QCOMPARE(picker.imageSize(), picture);

    auto *copy = dynamic_cast<TlvxDataImage *>(module->getDataSnapshot());
    copy->rollOver().setImage(QStringLiteral("pick.png"));
    QVERIFY(module->onInspectorValueChanged(&picker, module->getData(), copy));
    QCOMPARE(copy->geometry().size(), expectedSize);
    QCOMPARE(copy->geometry().pos(), expectedPos);
    QCOMPARE(copy->geometry().keptRatioSize(), picture);
    QVERIFY(copy->geometry().keepRatio());
}

void tst_ImageModule::keepRatioSwitch()
{
    WysiwygComponent *item
        = m_site->addImage(QPoint(100, 100), QSize(300, 300), QString(), [](TlvxDataImage &data) {
              data.geometry().setKeptRatioSize(QSize(640, 480));
              data.geometry().setKeepRatio(true);
          });
    TlvxModuleImage *module = ImageEditorTestSite::module(item);
    auto *copy = dynamic_cast<TlvxDataImage *>(module->getDataSnapshot());

    // Switching the ratio off asks for no correction, so the module returns false and the size
    // stays.
    copy->geometry().setKeepRatio(false);
    QVERIFY(!module->onInspectorValueChanged(nullptr, module->getData(), copy));
    QCOMPARE(copy->geometry().size(), QSize(300, 300));

    // The live data is set to the opposite first, because the module acts on the difference
    // between the old and the new state.
    module->getData()->geometry().setKeepRatio(false);
    copy->geometry().setKeepRatio(true);
    QVERIFY(module->onInspectorValueChanged(nullptr, module->getData(), copy));
    // The width stays and the height follows the ratio: 300 * 480 / 640 = 225. The 75 pixels lost
    // are shared above and below, so y moves from 100 by 37.5 and ends at 137.
    QCOMPARE(copy->geometry().size(), QSize(300, 225));
    QCOMPARE(copy->geometry().pos(), QPoint(100, 137));
}

void tst_ImageModule::styleChangeRecomposesWithoutDecoding()
{
    QVERIFY(m_site->addPicture(QStringLiteral("photo.png"), QSize(64, 48), Qt::blue));
    WysiwygComponent *item
        = m_site->addImage(QPoint(10, 10), QSize(100, 100), QStringLiteral("photo.png"));
    TlvxModuleImage *module = ImageEditorTestSite::module(item);
    // The view's reload of all components gives the pictures their display size.
    module->onPropertyChanged(QString());
    QVERIFY(ImageEditorTestSite::waitForPicture(module));

    // A separate copy is changed and pushed as a dump. It is used again for the border below, so
    // the opacity of 50 remains in the second change.
    TlvxDataImage changed = *ImageEditorTestSite::data(item);
    changed.rollOver().setOpacity(50);
    m_site->scene()->pushPropertyChange({item},
                                        {changed.toXmlString(QStringLiteral("dump"), true)});
    // Checked before any event is processed, so a decode that had been started would still show.
    // The new opacity is applied to the picture already in memory.
    QVERIFY(!module->isDecoding());
    // An opacity of 50 per cent of 255 is about 127, with 2 left for rounding.
    QVERIFY(qAbs(qAlpha(ImageEditorTestSite::paintModule(item).pixel(50, 50)) - 127) <= 2);

    changed.background().setBorderSize(3);
    m_site->scene()->pushPropertyChange({item},
                                        {changed.toXmlString(QStringLiteral("dump"), true)});
    // Unlike the opacity, a new border width makes the module decode the picture again.
    QVERIFY(module->isDecoding());
    QVERIFY(ImageEditorTestSite::waitForPicture(module));
}

void tst_ImageModule::loaderDecodesAtTargetSize()
{
    const QString path = m_site->tempPath() + QStringLiteral("/photo.jpg");
    QVERIFY(ImageEditorTestSite::writePicture(path, QSize(600, 400), Qt::blue, "JPEG"));
    const QImage scaled = AsynchrounousImageLoader::decode(path, QSize(300, 200));
    QCOMPARE(scaled.size(), QSize(300, 200));
    QCOMPARE(scaled.format(), QImage::Format_ARGB32_Premultiplied);
    // An invalid size asks for the natural size of the picture.
    QCOMPARE(AsynchrounousImageLoader::decode(path, QSize()).size(), QSize(600, 400));
    QVERIFY(
        AsynchrounousImageLoader::decode(path + QStringLiteral(".none"), QSize(30, 20)).isNull());
    // A picture stored on its side is turned as its tag says, also when decoded smaller.
    const QString turned = TestEnvironment::fixture(QStringLiteral("image_import/exif6.jpg"));
    // The sizes are those after turning: the full picture is 20 by 40, and the target 10 by 20 is
    // also given for the upright picture, not for the way it is stored.
    QCOMPARE(AsynchrounousImageLoader::decode(turned, QSize()).size(), QSize(20, 40));
    QCOMPARE(AsynchrounousImageLoader::decode(turned, QSize(10, 20)).size(), QSize(10, 20));
}

VELLORIA_TEST_MAIN(tst_ImageModule)
#include "tst_ImageModule.moc"
