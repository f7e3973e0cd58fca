/*
 * Checks the picture preview, the strip of page thumbnails and the chooser that shows a page tree
 * beside such a strip. The preview gets its picture later than setImage() returns, so its tests
 * wait before looking. The strip refreshes a snapshot by page key, and the chooser keeps tree and
 * strip on the same selection. Tests that depend on site pages open a PagesDockSite first, as the
 * widgets take no project and the site's is the current one.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "pages/GenericWebPagePickerControl.h"
#include "pages/ImagePreview.h"
#include "pages/PreviewPagesWidget.h"
#include "project/ImageTransformation.h"
#include "project/ProjectContext.h"
#include "project/WebProject.h"
#include "resources/PreviewImageItem.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "PagesDockSite.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lists the rows from top to bottom, children after their parent. Folders give their path, which
// ends in "/", and pages their key. The cast relies on every row being a VirtualTreeViewItem.
QStringList rowKeys(QTreeWidget *tree)
{
    QStringList keys;
    QTreeWidgetItemIterator it(tree);
    for (; *it; ++it) {
        const auto *row = static_cast<VirtualTreeViewItem *>(*it);
        keys.append(row->isFolder() ? row->folderPath() : row->key());
    }
    return keys;
}

// A click that makes the row current, then the view's double-click report on it.
void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // The click goes to the row's place on screen, so the tree has to be shown and the row
    // visible.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    emit tree->itemDoubleClicked(item, 0);
}

} // namespace

class tst_PagePreviews : public QObject
{
    Q_OBJECT

private slots:
    void previewDrawing();
    void previewWithoutPicture_data();
    void previewWithoutPicture();
    void previewSizeHint();
    void stripPalette();
    void stripRefreshesOneSnapshot();
    void chooserForm();
    void chooserRefusesNoChoice();
    void chooserAcceptsDoubleClickedMaster();
    void chooserPreselects();
};

void tst_PagePreviews::previewDrawing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("wide.png");
    QImage wide(1000, 10, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(file));

    ImagePreview preview(nullptr, "footer_preview");
    QCOMPARE(preview.objectName(), "footer_preview");
    preview.resize(111, 91);
    preview.setImage(file, ImageTransformation());
    QTRY_VERIFY(preview.hasImage());
    QCOMPARE(preview.sourceSize(), QSize(1000, 10));
    // The width is 111 less 4 on each side, which gives 103. At that scale the height would be
    // about 1 pixel (10 x 103 / 1000), but 5 are expected, centred at (91 - 5) / 2 = 43.
    QCOMPARE(preview.imageRect(), QRect(4, 43, 103, 5));

    const QImage shown = preview.grab().toImage();
    QCOMPARE(shown.pixelColor(4, 43), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(50, 45), QColor(Qt::red));
    // The black frame's far corner lies one pixel outside the picture's rectangle, which ends at
    // 106 and 47, since an outline is drawn at left plus width and top plus height.
    QCOMPARE(shown.pixelColor(4 + 103, 43 + 5), QColor(Qt::black));

    preview.clear();
    QVERIFY(!preview.hasImage());
    QCOMPARE(preview.sourceSize(), QSize(-1, -1));
}

void tst_PagePreviews::previewWithoutPicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("empty name") << QString();
    QTest::newRow("missing file") << QStringLiteral("/nonexistent/none.png");
}

void tst_PagePreviews::previewWithoutPicture()
{
    QFETCH(QString, file);
    ImagePreview preview;
    preview.resize(111, 91);
    preview.setImage(file, ImageTransformation());
    // Without this wait hasImage() would be false simply because no result had come in yet, and
    // the test would prove nothing.
    QVERIFY(TestWaits::imageFactoryResultsDelivered());
    QVERIFY(!preview.hasImage());
    QCOMPARE(preview.sourceSize(), QSize(-1, -1));
}

void tst_PagePreviews::previewSizeHint()
{
    ImagePreview preview;
    QCOMPARE(preview.sizeHint(), QSize(-1, -1));
    preview.preferredSize = QSize(111, 91);
    QCOMPARE(preview.sizeHint(), QSize(111, 91));
    // A size of 0 x 0 counts as no preference, so the widget's own hint is used again.
    preview.preferredSize = QSize(0, 0);
    QCOMPARE(preview.sizeHint(), preview.QWidget::sizeHint());

    // A click reaches the receiver's slot.
    QAction receiver;
    QSignalSpy triggered(&receiver, &QAction::triggered);
    // The receiver and slot are optional; a null name leaves the object name empty.
    ImagePreview clickable(nullptr, nullptr, &receiver, SLOT(trigger()));
    QVERIFY(clickable.objectName().isEmpty());
    clickable.click();
    QCOMPARE(triggered.size(), 1);
}

void tst_PagePreviews::stripPalette()
{
    PreviewPagesWidget strip;
    const QPalette colours = strip.palette();
    // Colours are kept per group, so one set for the active state alone would change when the
    // window loses focus or is disabled.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(colours.color(group, QPalette::Base), QColor("#3e3e40"));
        QCOMPARE(colours.color(group, QPalette::Highlight), QColor(Qt::white));
        QCOMPARE(colours.color(group, QPalette::HighlightedText), QColor(Qt::black));
        QCOMPARE(colours.color(group, QPalette::Light), QColor("#535456"));
        QCOMPARE(colours.color(group, QPalette::Dark), QColor("#535456"));
        QCOMPARE(colours.color(group, QPalette::Text), QColor(Qt::white));
        QCOMPARE(colours.color(group, QPalette::WindowText), QColor(Qt::black));
    }
    QCOMPARE(strip.frameStyle(), int(QFrame::Box | QFrame::Plain));
    QVERIFY(strip.autoFillBackground());
}

void tst_PagePreviews::stripRefreshesOneSnapshot()
{
    PagesDockSite site;
    QVERIFY(site.open());
    PreviewPagesWidget strip;
    strip.setThumbnailSize(QSize(100, 100));
    PreviewImageEntry entry;
    entry.key = QStringLiteral("about.wpml");
    entry.text = QStringLiteral("About");
    strip.setEntries({entry}, &strip);
    PreviewImageItem *item = strip.itemByKey("about.wpml");
    QVERIFY(item);
    // Setting entries does not load a picture; the icon appears only through refreshImageItem().
    QVERIFY(item->icon().isNull());

    strip.refreshImageItem("about.wpml");
    // The snapshot's name comes from the key with its dot replaced: "about.wpml" gives
    // "about_wpml_snap.png".
    QCOMPARE(item->imagePath(),
             site.project()->projectContext().snapsPath() + "about_wpml_snap.png");
    QVERIFY(!item->icon().isNull());
    // Keys the strip does not show, and pages that cannot be read, change nothing.
    strip.refreshImageItem("none.wpml");
    QCOMPARE(strip.count(), 1);
}

void tst_PagePreviews::chooserForm()
{
    PagesDockSite site;
    QVERIFY(site.open());
    GenericWebPagePickerControl chooser(nullptr, GenericWebPagePickerControl::masterKind,
                                        QString());
    QCOMPARE(chooser.objectName(), "GenericWebPagePickerControlClass");
    QCOMPARE(chooser.size(), QSize(549, 387));
    QCOMPARE(chooser.windowTitle(), "Choose a master");
    QVERIFY(chooser.pageView()->isTemplateMode());
    QVERIFY(chooser.pageView()->isReadOnly());
    // The strip must offer as many thumbnails as the tree has masters, two in this site.
    QCOMPARE(rowKeys(chooser.pageView()), QStringList({"1.wtml", "2.wtml"}));
    QCOMPARE(chooser.pagePreview()->count(), 2);

    // Kind 1 lists the site's pages, in their folders, instead of its masters.
    GenericWebPagePickerControl pages(nullptr, 1, QString());
    QVERIFY(!pages.pageView()->isTemplateMode());
    QVERIFY(rowKeys(pages.pageView()).contains("Company/"));
}

void tst_PagePreviews::chooserRefusesNoChoice()
{
    PagesDockSite site;
    QVERIFY(site.open());
    // A key the tree does not hold selects nothing and is no choice.
    GenericWebPagePickerControl chooser(nullptr, GenericWebPagePickerControl::masterKind,
                                        "gone.wtml");
    chooser.show();
    QVERIFY(chooser.pageView()->selectedItems().isEmpty());
    QVERIFY(chooser.selectedKey().isEmpty());
    // OK must not close the dialog while nothing is chosen, or the caller would get an accepted
    // result with an empty key.
    chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(chooser.isVisible());

    GenericWebPagePickerControl pages(nullptr, 1, QString());
    pages.show();
    QTreeWidgetItem *folder = pages.pageView()->findFolderItem("Company/");
    QVERIFY(folder);
    pages.pageView()->setCurrentItem(folder);
    QVERIFY(pages.selectedKey().isEmpty());
    // Neither a double click nor OK may accept a folder, as it gives no page key.
    doubleClick(pages.pageView(), folder);
    pages.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(pages.isVisible());
    // A dialog that was never finished also reports Rejected, so it is the visibility above that
    // shows it stayed open.
    QCOMPARE(pages.result(), int(QDialog::Rejected));
}

void tst_PagePreviews::chooserAcceptsDoubleClickedMaster()
{
    PagesDockSite site;
    QVERIFY(site.open());
    GenericWebPagePickerControl chooser(nullptr, GenericWebPagePickerControl::masterKind,
                                        QString());
    chooser.show();
    // The rows have no reliable place on screen before the window is exposed, and the simulated
    // click needs one.
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    doubleClick(chooser.pageView(), chooser.pageView()->findItem("2.wtml"));
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QVERIFY(!chooser.isVisible());
    QCOMPARE(chooser.selectedKey(), "2.wtml");
}

void tst_PagePreviews::chooserPreselects()
{
    PagesDockSite site;
    QVERIFY(site.open());
    GenericWebPagePickerControl chooser(nullptr, GenericWebPagePickerControl::masterKind, "1.wtml");
    QCOMPARE(chooser.pageView()->currentVirtualItem()->key(), "1.wtml");
    // The strip follows the key given at construction, so both views start on the same master.
    QCOMPARE(chooser.pagePreview()->selectedKeys(), QStringList({"1.wtml"}));
    chooser.show();
    // A preselected master counts as a choice: OK accepts it without a click in the tree.
    chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.selectedKey(), "1.wtml");
}

VELLORIA_TEST_MAIN(tst_PagePreviews)
#include "tst_PagePreviews.moc"
