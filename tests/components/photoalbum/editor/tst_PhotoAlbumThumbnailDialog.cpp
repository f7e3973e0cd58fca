/*
 * Checks the thumbnail dialog and the crop zone it shows over a photo. The zone is first tested
 * alone in a scene: its geometry, drawing and limits. The dialog tests then fill a list, open the
 * dialog on the current row, work its widgets by object name or tooltip and read the result from
 * the list items. The dialog edits a working image; OK or a move to another photo writes it to the
 * list item, while Cancel drops it. Crops are stored in percent of the photo but shown in scene
 * pixels, so expected values are converted between the two.
 */
#include "AlbumEditorTestSite.h"
#include "TestMain.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/editor/CropZoneItem.h"
#include "components/photoalbum/editor/PhotoAlbumImageListItem.h"
#include "components/photoalbum/editor/PhotoAlbumThumbnailPropertiesDlg.h"
#include "editor/ComboBoxLanguages.h"
#include "editor/PickerComboListIntWidget.h"
#include "widgets/StylizedButton.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// The cast is unchecked and holds because the lists here contain only PhotoAlbumImageListItem
// objects. A row outside the list gives null.
PhotoAlbumImageListItem *photoItem(QListWidget &list, int row)
{
    return static_cast<PhotoAlbumImageListItem *>(list.item(row));
}

// Lays the dialog's picture out in a view of 210 × 160: a 4:3 photo then measures 200 × 150.
void useSmallView(PhotoAlbumThumbnailPropertiesDlg &dialog)
{
    auto *view = dialog.findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    view->setMinimumSize(0, 0);
    view->setFixedSize(210, 160);
    // Called by name through the meta-object, so the slot has to keep this exact name. Without the
    // call the zone would keep the layout of the old view size.
    QMetaObject::invokeMethod(&dialog, "refreshCroppingZone");
}

// Finds the button by its exact tooltip, as the tests identify the two rotation buttons by that
// text alone. Null when no tooltip matches.
StylizedButton *rotationButton(PhotoAlbumThumbnailPropertiesDlg &dialog, const QString &toolTip)
{
    for (StylizedButton *button : dialog.findChildren<StylizedButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// Null when the name is unknown or the widget is not of type T, so a change in the form's object
// names shows up here first.
template<class T> T *child(QObject &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Goes through the button box as a user's click would, so the dialog's own accept and reject
// handling runs.
void clickButton(QDialog &dialog, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dialog, "buttonBox")->button(which)->click();
}

} // namespace

class tst_PhotoAlbumThumbnailDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cropZoneGeometry();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that test once
    // for each row.
    void cropZoneDrawing_data();
    void cropZoneDrawing();
    void cropZoneStaysInScene_data();
    void cropZoneStaysInScene();
    void cropSizes_data();
    void cropSizes();
    void storedCropShownAndKept();
    void emptyCropBecomesCentredSquare();
    void unreadablePhotoKeepsItsCrop();
    void rotations_data();
    void rotations();
    void navigation();
    void textsPerLanguage();
    void nextThenCancel();

private:
    void fill(QListWidget &list, const QStringList &names);

    std::unique_ptr<AlbumEditorTestSite> m_site;
};

void tst_PhotoAlbumThumbnailDialog::initTestCase()
{
    registerAlbumEditorTestClasses();
}

void tst_PhotoAlbumThumbnailDialog::init()
{
    m_site = std::make_unique<AlbumEditorTestSite>();
    QVERIFY(m_site->opened);
    QVERIFY(m_site->writePhoto(QStringLiteral("wide.jpg"), QSize(400, 300)));
    QVERIFY(m_site->writePhoto(QStringLiteral("other.jpg"), QSize(400, 300), Qt::blue));
    QVERIFY(m_site->writeUnreadable(QStringLiteral("broken.jpg")));
}

void tst_PhotoAlbumThumbnailDialog::cleanup()
{
    m_site.reset();
}

// Has to run before a dialog is built on the list, since the dialog opens on the current row.
void tst_PhotoAlbumThumbnailDialog::fill(QListWidget &list, const QStringList &names)
{
    for (const QString &name : names) {
        PhotoAlbumImage photo;
        photo.setImgName(name);
        // The list given as parent takes the item in and deletes it later, so no pointer is kept
        // here.
        new PhotoAlbumImageListItem(&list, photo);
    }
    // A QListWidget filled from code has no current row until one is set.
    list.setCurrentRow(0);
}

void tst_PhotoAlbumThumbnailDialog::cropZoneGeometry()
{
    QGraphicsScene scene(0, 0, 200, 150);
    // The scene owns the zone and deletes it, so the test must not.
    auto *zone = new CropZoneItem(&scene);
    // The position goes to pos() and the size to a rectangle at the origin. Moving the item then
    // changes only pos(), and geometry() joins the two again.
    zone->setGeometry(QRectF(10, 20, 30, 30));
    QCOMPARE(zone->rect(), QRectF(0, 0, 30, 30));
    QCOMPARE(zone->pos(), QPointF(10, 20));
    QCOMPARE(zone->geometry(), QRectF(10, 20, 30, 30));
    QVERIFY(zone->flags().testFlag(QGraphicsItem::ItemIsMovable));
    QVERIFY(!zone->flags().testFlag(QGraphicsItem::ItemIsFocusable));

    // The bright picture shows inside a white frame; a zone without area draws nothing.
    QPixmap bright(200, 150);
    bright.fill(Qt::green);
    zone->setPixmap(bright);
    zone->setSelected(true);
    QImage canvas(200, 150, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&canvas);
        scene.render(&painter, QRectF(0, 0, 200, 150), QRectF(0, 0, 200, 150));
    }
    QCOMPARE(canvas.pixelColor(10, 20), QColor(Qt::white));
    QCOMPARE(canvas.pixelColor(25, 35), QColor(Qt::green));
    // One pixel inside the frame is still background: the picture starts a little further in and
    // does not touch the frame.
    QCOMPARE(canvas.pixelColor(11, 21), QColor(Qt::black));
    QCOMPARE(canvas.pixelColor(50, 50), QColor(Qt::black));
}

void tst_PhotoAlbumThumbnailDialog::cropZoneDrawing_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QColor>("corner");
    QTest::addColumn<QColor>("middle");
    QTest::newRow("frame and picture") << QSizeF(30, 20) << QColor(Qt::white) << QColor(Qt::green);
    // Six pixels leave no room for the picture between the two sides of the frame, so the middle
    // keeps the black background.
    QTest::newRow("six pixels wide: frame only")
        << QSizeF(6, 20) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("six pixels high: frame only")
        << QSizeF(30, 6) << QColor(Qt::white) << QColor(Qt::black);
    QTest::newRow("no height: nothing") << QSizeF(30, 0) << QColor(Qt::black) << QColor(Qt::black);
    QTest::newRow("negative width: nothing")
        << QSizeF(-30, 20) << QColor(Qt::black) << QColor(Qt::black);
}

void tst_PhotoAlbumThumbnailDialog::cropZoneDrawing()
{
    QFETCH(QSizeF, size);
    QGraphicsScene scene(0, 0, 200, 150);
    auto *zone = new CropZoneItem(&scene);
    zone->setGeometry(QRectF(QPointF(40, 50), size));
    QPixmap bright(200, 150);
    bright.fill(Qt::green);
    zone->setPixmap(bright);
    QImage canvas(200, 150, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        scene.render(&painter, QRectF(0, 0, 200, 150), QRectF(0, 0, 200, 150));
    }
    QTEST(canvas.pixelColor(40, 50), "corner");
    // The middle of a 30 × 20 zone at (40, 50) is (55, 60), and that of a 6 × 20 zone is (43, 60).
    // With no height the sample falls on y 50.
    QTEST(canvas.pixelColor(40 + int(qAbs(size.width())) / 2, 50 + int(size.height()) / 2),
          "middle");
}

void tst_PhotoAlbumThumbnailDialog::cropZoneStaysInScene_data()
{
    QTest::addColumn<QRectF>("sceneRect");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("expected");
    // The fractions are deliberate: the limits use the rounded size of 200 × 150. A zone of 50 ×
    // 50 can therefore go to 200 - 50 = 150 and 150 - 50 = 100 at most.
    const QRectF scene(0, 0, 199.6, 150.4);
    QTest::newRow("inside") << scene << QSizeF(50, 50) << QPointF(20, 30) << QPointF(20, 30);
    QTest::newRow("past right and bottom, rounded bounds")
        << scene << QSizeF(50, 50) << QPointF(170, 120) << QPointF(150, 100);
    QTest::newRow("past left and top")
        << scene << QSizeF(50, 50) << QPointF(-12, -3) << QPointF(0, 0);
    // Here the largest allowed x would be 200 - 250 = -50. The lower bound of 0 wins, so the left
    // edge stays visible, and y is limited on its own.
    QTest::newRow("wider than the scene")
        << scene << QSizeF(250, 50) << QPointF(30, 10) << QPointF(0, 10);
    QTest::newRow("taller than the scene")
        << scene << QSizeF(50, 180) << QPointF(30, 10) << QPointF(30, 0);
}

void tst_PhotoAlbumThumbnailDialog::cropZoneStaysInScene()
{
    QFETCH(QRectF, sceneRect);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, proposed);
    QGraphicsScene scene(sceneRect);
    auto *zone = new CropZoneItem(&scene);
    // The size is set first because the allowed range depends on it.
    zone->setGeometry(QRectF(QPointF(0, 0), size));
    // A plain setPos is enough to trigger the limit, so the zone enforces it itself and callers
    // need not.
    zone->setPos(proposed);
    QTEST(zone->pos(), "expected");
}

void tst_PhotoAlbumThumbnailDialog::cropSizes_data()
{
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<QRectF>("zone");
    // The side is the share of the photo's short side less 2 pixels: 150 × 0.4 - 2 = 58, centred
    // at (100, 75), so it starts at (71, 46). In the next row 150 - 2 = 148 leaves a margin of 1
    // pixel above and below.
    QTest::newRow("40 %") << 2 << QRectF(71, 46, 58, 58);
    QTest::newRow("100 %") << 5 << QRectF(26, 1, 148, 148);
    // Index 0 is the prompt text and not a size, so the stored crop set in the test has to
    // survive.
    QTest::newRow("prompt does nothing") << 0 << QRectF(50, 15, 100, 120);
}

void tst_PhotoAlbumThumbnailDialog::cropSizes()
{
    QFETCH(int, comboIndex);
    QListWidget list;
    fill(list, {QStringLiteral("wide.jpg")});
    photoItem(list, 0)->image().setThumbnailCrop(QRectF(25, 10, 50, 80));
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QStringLiteral("fr"), &list);
    useSmallView(dialog);
    auto *combo = child<PickerComboListIntWidget>(dialog, "cb_crop_size");
    combo->setCurrentIndex(comboIndex);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the test emits
    // it itself.
    emit combo->activated(comboIndex);
    QTEST(dialog.cropZone()->geometry(), "zone");
    // The combo falls back to its prompt after each choice, so the same size can be chosen again.
    QCOMPARE(combo->currentText(), QStringLiteral("Choose a new format"));
}

void tst_PhotoAlbumThumbnailDialog::storedCropShownAndKept()
{
    QListWidget list;
    fill(list, {QStringLiteral("wide.jpg")});
    photoItem(list, 0)->image().setThumbnailCrop(QRectF(25, 10, 50, 80));
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QStringLiteral("fr"), &list);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("PhotoAlbumThumbnailPropertiesDlg"));
    useSmallView(dialog);
    // The stored percentages on a scene of 200 × 150: 25 % of 200 is 50, 10 % of 150 is 15, 50 %
    // of 200 is 100 and 80 % of 150 is 120.
    QCOMPARE(dialog.cropZone()->geometry(), QRectF(50, 15, 100, 120));
    auto *reset = child<QPushButton>(dialog, "bt_reset_crop_size");
    QCOMPARE(reset->text(), QStringLiteral("Reset"));
    clickButton(dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // An OK without edits must give back the same percentages, so opening and closing the dialog
    // does not shift a crop.
    QCOMPARE(photoItem(list, 0)->image().thumbnailCrop(), QRectF(25, 10, 50, 80));

    // Reset, then OK: the largest centred square is stored.
    PhotoAlbumThumbnailPropertiesDlg again(nullptr, QStringLiteral("fr"), &list);
    useSmallView(again);
    child<QPushButton>(again, "bt_reset_crop_size")->click();
    QCOMPARE(again.cropZone()->geometry(), QRectF(26, 1, 148, 148));
    clickButton(again, QDialogButtonBox::Ok);
    // Back from pixels to percent: 26 / 200 is 13 %, 1 / 150 is 0.67 %, 148 / 200 is 74 % and 148
    // / 150 is 98.67 %.
    QCOMPARE(photoItem(list, 0)->image().thumbnailCrop(), QRectF(13, 100.0 / 150, 74, 148.0 / 1.5));
}

void tst_PhotoAlbumThumbnailDialog::emptyCropBecomesCentredSquare()
{
    QListWidget list;
    fill(list, {QStringLiteral("wide.jpg")});
    // The view keeps its own size here, so the checks below compare proportions with some
    // tolerance instead of exact pixels.
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QString(), &list);
    const QRectF crop = dialog.workingImage().thumbnailCrop();
    QVERIFY(crop.width() > 0 && crop.height() > 0);
    // A square of a 4:3 photo: its width in percent is three quarters of its height.
    QVERIFY2(qAbs(crop.width() * 4 - crop.height() * 3) < 3,
             qPrintable(QStringLiteral("%1 %2").arg(crop.width()).arg(crop.height())));
    // Centred means equal margins left and right: twice x plus the width is 100, as with 2 × 13 +
    // 74.
    QVERIFY(qAbs(crop.x() * 2 + crop.width() - 100) < 1);
}

void tst_PhotoAlbumThumbnailDialog::unreadablePhotoKeepsItsCrop()
{
    QListWidget list;
    fill(list, {QStringLiteral("broken.jpg")});
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QString(), &list);
    useSmallView(dialog);
    // Without a picture there is no size to build a square from, so the empty crop stays empty,
    // also after Reset and OK.
    QCOMPARE(dialog.workingImage().thumbnailCrop(), QRectF(0, 0, 0, 0));
    child<QPushButton>(dialog, "bt_reset_crop_size")->click();
    clickButton(dialog, QDialogButtonBox::Ok);
    const QRectF crop = photoItem(list, 0)->image().thumbnailCrop();
    QCOMPARE(crop, QRectF(0, 0, 0, 0));
    // Converting with a picture size of zero would divide 0 by 0 and store NaN in the album.
    QVERIFY(!qIsNaN(crop.x()) && !qIsNaN(crop.width()));
}

void tst_PhotoAlbumThumbnailDialog::rotations_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("rotation");
    QTest::newRow("clockwise") << QStringList{"Rotate clockwise"} << 90;
    // A turn to the left from 0 is stored as 270, not as -90.
    QTest::newRow("anticlockwise") << QStringList{"Rotate anticlockwise"} << 270;
    // The fourth quarter turn has to wrap round to 0 instead of reaching 360.
    QTest::newRow("four clockwise") << QStringList{"Rotate clockwise", "Rotate clockwise",
                                                   "Rotate clockwise", "Rotate clockwise"}
                                    << 0;
}

void tst_PhotoAlbumThumbnailDialog::rotations()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, rotation);
    QListWidget list;
    fill(list, {QStringLiteral("wide.jpg")});
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QString(), &list);
    useSmallView(dialog);
    for (const QString &toolTip : clicks) {
        StylizedButton *button = rotationButton(dialog, toolTip);
        QVERIFY(button);
        button->click();
        // The fitted picture follows the turn; the crop is a new centred square.
        const QSizeF scene = dialog.cropZone()->scene()->sceneRect().size();
        const bool upright = dialog.workingImage().thumbnailRotation() % 180 == 0;
        // A turned 4:3 photo is 3:4: at the full height of 150 its width is 112.5, which is cut to
        // 112.
        QCOMPARE(scene, upright ? QSizeF(200, 150) : QSizeF(112, 150));
        const QRectF zone = dialog.cropZone()->geometry();
        QCOMPARE(zone.width(), zone.height());
    }
    clickButton(dialog, QDialogButtonBox::Ok);
    const PhotoAlbumImage &photo = photoItem(list, 0)->image();
    QCOMPARE(photo.thumbnailRotation(), rotation);
    // The turn applies to all three forms of the photo, while the crop checked below belongs to
    // the thumbnail alone.
    QCOMPARE(photo.bigImage().transformation().rotation(), rotation);
    QCOMPARE(photo.slideshowImage().transformation().rotation(), rotation);
    QVERIFY(photo.thumbnailCrop().width() > 0);
    QCOMPARE(photo.bigImage().transformation().crop(), QRectF(0, 0, 0, 0));
    QCOMPARE(photo.slideshowImage().transformation().crop(), QRectF(0, 0, 0, 0));
}

void tst_PhotoAlbumThumbnailDialog::navigation()
{
    QListWidget single;
    fill(single, {QStringLiteral("wide.jpg")});
    PhotoAlbumThumbnailPropertiesDlg one(nullptr, QString(), &single);
    // The only photo is both first and last, so neither direction is open.
    QVERIFY(!child<QPushButton>(one, "bt_previous")->isEnabled());
    QVERIFY(!child<QPushButton>(one, "bt_next")->isEnabled());

    QListWidget list;
    fill(list,
         {QStringLiteral("wide.jpg"), QStringLiteral("other.jpg"), QStringLiteral("broken.jpg")});
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QString(), &list);
    auto *previous = child<QPushButton>(dialog, "bt_previous");
    auto *next = child<QPushButton>(dialog, "bt_next");
    QVERIFY(!previous->isEnabled());
    QVERIFY(next->isEnabled());
    // The arrow keys are bound to the buttons, so they follow the same enabled state as a click.
    QCOMPARE(previous->shortcut(), QKeySequence(Qt::Key_Left));
    QCOMPARE(next->shortcut(), QKeySequence(Qt::Key_Right));
    next->click();
    // The dialog moves the list's own current row, so list and dialog stay on the same photo.
    QCOMPARE(list.currentRow(), 1);
    QVERIFY(previous->isEnabled());
    next->click();
    QCOMPARE(list.currentRow(), 2);
    QVERIFY(!next->isEnabled());
    // An unreadable photo is not skipped; its texts can still be edited.
    QCOMPARE(dialog.workingImage().imgName(), QStringLiteral("broken.jpg"));
}

void tst_PhotoAlbumThumbnailDialog::textsPerLanguage()
{
    QListWidget list;
    fill(list, {QStringLiteral("wide.jpg")});
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QStringLiteral("fr"), &list);
    auto *languages = child<ComboBoxLanguages>(dialog, "cb_language");
    auto *description = child<QTextEdit>(dialog, "edit_description");
    auto *tooltip = child<QTextEdit>(dialog, "edit_tooltip");
    // These texts belong to "fr", the language the dialog was opened with.
    description->setPlainText(QStringLiteral("Plage"));
    tooltip->setPlainText(QStringLiteral("La plage"));
    const int english = languages->findData(QStringLiteral("en"));
    // findData gives -1 when the combo does not offer the language.
    QVERIFY(english >= 0);
    languages->setCurrentIndex(english);
    // The switch first has to store the texts under the language being left and then show those of
    // the new one, here still empty. The other way round, the French texts would be lost or saved
    // as English.
    languages->selectionLangChange(english);
    QCOMPARE(description->toPlainText(), QString());
    description->setPlainText(QStringLiteral("Beach"));
    // "Beach" is stored by this switch and not by OK, since the editors show French again by then.
    languages->selectionLangChange(languages->findData(QStringLiteral("fr")));
    QCOMPARE(description->toPlainText(), QStringLiteral("Plage"));
    QCOMPARE(tooltip->toPlainText(), QStringLiteral("La plage"));
    // OK writes all languages edited in this session, not just the one on display.
    clickButton(dialog, QDialogButtonBox::Ok);
    const PhotoAlbumImage &photo = photoItem(list, 0)->image();
    QCOMPARE(photo.languageData(QStringLiteral("fr")).description(), QStringLiteral("Plage"));
    QCOMPARE(photo.languageData(QStringLiteral("fr")).tooltip(), QStringLiteral("La plage"));
    QCOMPARE(photo.languageData(QStringLiteral("en")).description(), QStringLiteral("Beach"));
}

void tst_PhotoAlbumThumbnailDialog::nextThenCancel()
{
    // No module takes this album, so the test has to delete it itself.
    std::unique_ptr<TlvxDataPhotoAlbum> album(
        makeAlbum({QStringLiteral("wide.jpg"), QStringLiteral("other.jpg")}));
    // The full XML serves as a snapshot, so a change to any saved value of the album would show in
    // the last check.
    const QString before = album->toXmlString(QStringLiteral("dump"), true);
    QListWidget list;
    for (const PhotoAlbumImage &photo : album->imageList().images())
        new PhotoAlbumImageListItem(&list, photo);
    list.setCurrentRow(0);
    PhotoAlbumThumbnailPropertiesDlg dialog(nullptr, QString(), &list);
    auto *description = child<QTextEdit>(dialog, "edit_description");
    description->setPlainText(QStringLiteral("first"));
    rotationButton(dialog, QStringLiteral("Rotate clockwise"))->click();
    // Moving on saves the first photo's text and turn into its list item.
    child<QPushButton>(dialog, "bt_next")->click();
    description->setPlainText(QStringLiteral("second"));
    rotationButton(dialog, QStringLiteral("Rotate clockwise"))->click();
    // Cancel drops only the edits made since the last move, here those of the second photo.
    clickButton(dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    QCOMPARE(photoItem(list, 0)->image().languageData(QString()).description(),
             QStringLiteral("first"));
    QCOMPARE(photoItem(list, 0)->image().thumbnailRotation(), 90);
    // The second item still has its original state, so the editors had not written to it directly.
    QCOMPARE(photoItem(list, 1)->image().languageData(QString()).description(), QString());
    QCOMPARE(photoItem(list, 1)->image().thumbnailRotation(), 0);
    // The edits reached the list items but not the album, so whoever opens the dialog has to copy
    // the items back to keep them.
    QCOMPARE(album->toXmlString(QStringLiteral("dump"), true), before);
}

VELLORIA_TEST_MAIN(tst_PhotoAlbumThumbnailDialog)
#include "tst_PhotoAlbumThumbnailDialog.moc"
