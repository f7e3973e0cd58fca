/*
 * Drives the strip of thumbnails that mirrors the folder chosen in the images tree, and checks
 * what it paints, selects and loads. Entries come from setEntries() or from a tree linked by
 * setSynchronizedTreeView(); their pictures arrive later from an AsyncImageLoader, so tests wait
 * for an icon before reading its pixels. Selection travels both ways between strip and tree, and
 * signal spies count how often a change is announced. Each test works on a fresh copy of the
 * fixture site.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "core/util/AsyncImageLoader.h"
#include "core/util/FileSystemUtil.h"
#include "project/VirtualDirectory.h"
#include "resources/PreviewImageItem.h"
#include "resources/PreviewImagesWidget.h"
#include "resources/ResourcesImagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "ResourceSite.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

class tst_PreviewImagesWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void thumbnail_data();
    void thumbnail();
    void thumbnailSize();
    void caption_data();
    void caption();
    void followsTree();
    void rubberBandReachesTreeOnce();
    void doubleClickAndKeys();
    void selectionChangesAtOnce_data();
    void selectionChangesAtOnce();
    void quickFolderSwitches();
    void onlyThumbnailsInViewAreDecoded();
    void customPaintingMarksTheCurrentItem();

private:
    static QImage iconImage(PreviewImagesWidget &widget, const QString &key);
    static void focus(QWidget &widget);

    // Made anew for each test, so pictures a test saves into the images folder do not reach the
    // next one.
    std::unique_ptr<ResourceSite> m_site;
};

void tst_PreviewImagesWidget::init()
{
    m_site = std::make_unique<ResourceSite>();
    // A failure here makes QTest skip the test function, so the tests use m_site without checking
    // it.
    QVERIFY(m_site->isValid());
}

void tst_PreviewImagesWidget::cleanup()
{
    // Runs after the test's local trees and widgets are gone, so these are destroyed while the
    // project is still open.
    m_site.reset();
}

// Returns a null image both for an unknown key and for a picture not loaded yet, so callers can
// poll it with QTRY_VERIFY. The conversion to ARGB32 gives the pixel checks plain, not
// premultiplied, colour values.
QImage tst_PreviewImagesWidget::iconImage(PreviewImagesWidget &widget, const QString &key)
{
    PreviewImageItem *item = widget.itemByKey(key);
    if (!item)
        return QImage();
    const QIcon icon = item->icon();
    if (icon.isNull())
        return QImage();
    return icon.pixmap(widget.iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
}

void tst_PreviewImagesWidget::focus(QWidget &widget)
{
    widget.show();
    widget.activateWindow();
    widget.setFocus();
    // Activation depends on the window system and can take a moment, hence the wait.
    QTRY_VERIFY(widget.hasFocus());
}

void tst_PreviewImagesWidget::thumbnail_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QColor>("inside");
    // 400 × 100 fits as 100 × 25, centred at 27; 50 × 40 is enlarged to the whole icon.
    QTest::newRow("wide") << "wide.png" << QRect(0, 27, 100, 25) << QColor(Qt::white);
    // Both ratios are 2 (100 / 50 and 80 / 40), so no margin is left and the checks of the rows
    // above and below the picture are skipped.
    QTest::newRow("small") << "small.png" << QRect(0, 0, 100, 80) << QColor(Qt::red);
}

void tst_PreviewImagesWidget::thumbnail()
{
    QFETCH(QString, key);
    QFETCH(QRect, picture);
    QFETCH(QColor, inside);
    PreviewImagesWidget widget;
    widget.setEntries({{key, key, m_site->imagesPath() + key}}, this);
    QTRY_VERIFY(!iconImage(widget, key).isNull());
    const QImage icon = iconImage(widget, key);
    QCOMPARE(icon.size(), QSize(100, 80));
    // For the wide picture, bottom() is 27 + 25 - 1 = 51, so rows 26 and 52 have to be fully
    // transparent.
    if (picture.top() > 0) {
        QCOMPARE(qAlpha(icon.pixel(50, picture.top() - 1)), 0);
        QCOMPARE(qAlpha(icon.pixel(50, picture.bottom() + 1)), 0);
    }
    QCOMPARE(icon.pixelColor(picture.center()), inside);
    // The frame: translucent grey over the picture's outermost pixels.
    const QColor frame(150, 150, 150, 150);
    // Source-over blending of one channel. The frame's alpha is 150 / 255, so green becomes about
    // 193 over white (255) and about 88 over red (0).
    const auto blend = [&](int under) {
        return qRound(frame.red() * frame.alphaF() + under * (1 - frame.alphaF()));
    };
    // Two opposite corners are enough to touch all four sides of the frame.
    for (const QPoint &corner : {picture.topLeft(), picture.bottomRight()}) {
        const QColor seen = icon.pixelColor(corner);
        QCOMPARE(seen.alpha(), 255);
        // The tolerance of 2 allows for rounding while painting.
        QVERIFY2(qAbs(seen.green() - blend(inside.green())) <= 2,
                 qPrintable(QString::number(seen.green())));
    }
    // One pixel further in the colour is unchanged: the frame is one pixel wide.
    QCOMPARE(icon.pixelColor(picture.left() + 1, picture.center().y()), inside);
}

void tst_PreviewImagesWidget::thumbnailSize()
{
    PreviewImagesWidget widget;
    widget.setThumbnailSize(QSize(150, 150));
    // The icon gives up 20 pixels of the height, while the item's size hint below keeps the full
    // 150 × 150.
    QCOMPARE(widget.iconSize(), QSize(150, 130));
    widget.setEntries({{"wide", "wide.png", m_site->imagesPath() + "wide.png"}}, this);
    QCOMPARE(widget.item(0)->sizeHint(), QSize(150, 150));
    QTRY_VERIFY(!iconImage(widget, "wide.png").isNull());
    QCOMPARE(iconImage(widget, "wide.png").size(), QSize(150, 130));
}

void tst_PreviewImagesWidget::caption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Only the first row loses its prefix: "tlvx_" counts in lower case and at the very start of
    // the text.
    QTest::newRow("prefix") << "tlvx_photo.jpg"
                            << "photo.jpg";
    QTest::newRow("other case") << "TLVX_photo.jpg"
                                << "TLVX_photo.jpg";
    QTest::newRow("later") << "my_tlvx_photo.jpg"
                           << "my_tlvx_photo.jpg";
}

void tst_PreviewImagesWidget::caption()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    PreviewImagesWidget widget;
    // No picture path is given: the caption is there at once and does not wait for the loader.
    widget.setEntries({{text, "k", QString()}}, this);
    QCOMPARE(widget.item(0)->text(), shown);
    QCOMPARE(widget.item(0)->toolTip(), shown);
}

void tst_PreviewImagesWidget::followsTree()
{
    ResourcesImagesTreeView tree;
    PreviewImagesWidget widget;
    // Each side has to be told of the other, as the links are separate.
    tree.setSynchronizedPreview(&widget);
    widget.setSynchronizedTreeView(&tree);

    tree.setCurrentKey("photo.jpg", false);
    tree.onItemSelectionChanged(true);
    QCOMPARE(widget.count(), 3);
    QCOMPARE(widget.selectedKeys(), QStringList({"photo.jpg"}));
    // Kept to tell a moved selection from a rebuild: a rebuilt strip would hold new items whose
    // icons are still empty.
    QListWidgetItem *first = widget.item(0);
    QTRY_VERIFY(!iconImage(widget, "photo.jpg").isNull());

    // Another file of the same folder only moves the selection.
    tree.setCurrentKey("small.png", false);
    widget.onSynchronizedTreeViewSelectionChanged(false);
    QCOMPARE(widget.item(0), first);
    QVERIFY(!widget.item(0)->icon().isNull());
    QCOMPARE(widget.selectedKeys(), QStringList({"small.png"}));
    // A forced change rebuilds.
    tree.onItemSelectionChanged(true);
    // Checked before the event loop runs again, so the reloaded picture cannot have been delivered
    // yet.
    QVERIFY(widget.item(0)->icon().isNull());

    // The Holidays folder's files; a folder of sub-folders only shows nothing.
    tree.setCurrentItem(tree.findFolderItem("Holidays/"));
    widget.onSynchronizedTreeViewSelectionChanged(false);
    QCOMPARE(widget.count(), 2);
    QCOMPARE(widget.item(1)->text(), QStringLiteral("Panorama"));
    tree.setCurrentItem(tree.findFolderItem("Work/"));
    // Gives Work/ a sub-folder. The folder is then looked up and made current again, so that the
    // strip follows the parent whatever the creation did to the current item.
    tree.createNewFolder();
    tree.setCurrentItem(tree.findFolderItem("Work/"));
    widget.onSynchronizedTreeViewSelectionChanged(false);
    QCOMPARE(widget.count(), 0);
}

void tst_PreviewImagesWidget::rubberBandReachesTreeOnce()
{
    ResourcesImagesTreeView tree;
    PreviewImagesWidget widget;
    // A rubber band can select several items only in a mode that allows more than one.
    widget.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.setSynchronizedPreview(&widget);
    widget.setSynchronizedTreeView(&tree);
    tree.setCurrentKey("photo.jpg", false);
    tree.onItemSelectionChanged(true);
    widget.resize(400, 300);
    focus(widget);
    QSignalSpy announced(&widget, &PreviewImagesWidget::virtualItemSelectionChanged);

    // The drag starts just outside the last item, on empty ground, since a press on an item would
    // not open a rubber band. It ends inside the first item, so the band crosses all three.
    const QPoint start = widget.visualItemRect(widget.item(2)).bottomRight() + QPoint(1, 1);
    const QPoint end = widget.visualItemRect(widget.item(0)).center();
    QTest::mousePress(widget.viewport(), Qt::LeftButton, {}, start);
    // Five moves make the selection grow in stages; the fifth lands exactly on the end point.
    for (int step = 1; step <= 5; ++step)
        QTest::mouseMove(widget.viewport(), start + (end - start) * step / 5);
    // Changes made during the drag are held back until the button is released, then announced as
    // one.
    QCOMPARE(announced.size(), 0);
    QTest::mouseRelease(widget.viewport(), Qt::LeftButton, {}, end);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(widget.selectedKeys().size(), 3);
    QCOMPARE(tree.selectedKeys().size(), 3);
}

void tst_PreviewImagesWidget::doubleClickAndKeys()
{
    ResourcesImagesTreeView tree;
    // Lets the tree hold the two keys selected below.
    tree.setSelectionMode(QAbstractItemView::MultiSelection);
    PreviewImagesWidget widget;
    widget.setSynchronizedTreeView(&tree);
    tree.selectKeys({"photo.jpg", "small.png"});
    tree.onItemSelectionChanged(true);
    focus(widget);
    QSignalSpy chosen(&widget, &PreviewImagesWidget::sig_keyDoubleClic);
    // With several keys selected, only a double click on the first one in the tree's order is
    // passed on as a choice.
    const QStringList treeOrder = tree.selectedKeys();
    // The signal is emitted directly because a real mouse click could change the selection first.
    emit widget.itemDoubleClicked(widget.itemByKey(treeOrder.last()));
    QCOMPARE(chosen.size(), 0);
    emit widget.itemDoubleClicked(widget.itemByKey(treeOrder.first()));
    QCOMPARE(chosen.size(), 1);

    QSignalSpy deleted(&widget, &PreviewImagesWidget::sig_keyDelete);
    QSignalSpy returned(&widget, &PreviewImagesWidget::sig_keyReturn);
    QTest::keyClick(&widget, Qt::Key_Delete);
    QTest::keyClick(&widget, Qt::Key_Return);
    // Return and Enter are both pressed but a single sig_keyReturn is expected, so just one of the
    // two keys is reported.
    QTest::keyClick(&widget, Qt::Key_Enter);
    QCOMPARE(deleted.size(), 1);
    QCOMPARE(returned.size(), 1);
}

void tst_PreviewImagesWidget::selectionChangesAtOnce_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("single selection") << int(QAbstractItemView::SingleSelection);
    QTest::newRow("extended selection") << int(QAbstractItemView::ExtendedSelection);
}

void tst_PreviewImagesWidget::selectionChangesAtOnce()
{
    // The tree's selection reaches the strip as one change, the steps between never shown; a
    // strip of single selection keeps the last of several keys in its order.
    QFETCH(int, mode);
    const bool single = mode == QAbstractItemView::SingleSelection;
    PreviewImagesWidget widget;
    widget.setSelectionMode(QAbstractItemView::SelectionMode(mode));
    widget.setEntries({{"A", "a", QString()},
                       {"B", "b", QString()},
                       {"C", "c", QString()},
                       {"D", "d", QString()}},
                      this);
    // Created after the entries are set, so filling the strip is not counted.
    QSignalSpy changed(&widget, &QListWidget::itemSelectionChanged);
    const auto selected = [&] {
        // Sorted because the order of the selected keys is not what is tested here.
        QStringList keys = widget.selectedKeys();
        keys.sort();
        return keys;
    };
    // The steps share one widget, each starting from the selection the last one left. In single
    // selection {"d", "a"} and {"a", "d"} both give d, which stands after a in the strip, so the
    // second call changes nothing and counts 0. Unknown keys are passed over: {"c", "nowhere"}
    // selects c alone, and "nowhere" on an empty selection counts 0.
    const struct
    {
        QStringList keys;
        QStringList selected;
        int changes;
    } steps[] = {{{"b"}, {"b"}, 1},
                 {{"d", "a"}, single ? QStringList{"d"} : QStringList{"a", "d"}, 1},
                 {{"a", "d"}, single ? QStringList{"d"} : QStringList{"a", "d"}, 0},
                 {{"c", "nowhere"}, {"c"}, 1},
                 {{}, {}, 1},
                 {{"nowhere"}, {}, 0}};
    for (const auto &step : steps) {
        changed.clear();
        widget.selectKeys(step.keys);
        QCOMPARE(selected(), step.selected);
        QCOMPARE(changed.size(), step.changes);
    }
}

// Switches folders 200 times while pictures are still loading, then checks that reports settle on
// the last folder alone: no key of the other folder, none missing and none twice.
void tst_PreviewImagesWidget::quickFolderSwitches()
{
    // Two folders of twenty photographs each.
    VirtualDirectory root(QStringLiteral("vdir_my_images"), QStringLiteral("vdir_my_images"));
    QImage photo(1200, 900, QImage::Format_RGB32);
    QStringList keys[2];
    for (int folder = 0; folder < 2; ++folder) {
        for (int i = 0; i < 20; ++i) {
            const QString key = QStringLiteral("p%1_%2.jpg").arg(folder).arg(i);
            // Hues run from 0 to 285, within the range fromHsv() accepts.
            photo.fill(QColor::fromHsv(i * 15, 200, 200));
            QVERIFY(photo.save(m_site->imagesPath() + key, "JPG", 80));
            root.createNode(QStringLiteral("F%1/").arg(folder) + key, key, false, 0);
            keys[folder].append(key);
        }
    }
    ResourcesImagesTreeView tree;
    tree.setVirtualDirectory(&root);
    PreviewImagesWidget widget;
    widget.setSynchronizedTreeView(&tree);
    QStringList events;
    // Both signals go into one list, so their order relative to each other is kept.
    connect(widget.loader(), &AsyncImageLoader::loaded, this,
            [&](const QString &key) { events.append(key); });
    connect(widget.loader(), &AsyncImageLoader::loadingFinished, this,
            [&] { events.append(QStringLiteral("finished")); });

    for (int switchNumber = 0; switchNumber < 200; ++switchNumber) {
        tree.setCurrentItem(tree.findFolderItem(QStringLiteral("F%1/").arg(switchNumber % 2)));
        widget.onSynchronizedTreeViewSelectionChanged(false);
        // Now and then the loader gets as far as its next report on the new folder.
        if (switchNumber % 10 == 0) {
            // Switches 0, 10, 20 and so on wait for a new report. These numbers are even, so the
            // wait falls on folder F0.
            const qsizetype reported = events.size();
            QTRY_VERIFY_WITH_TIMEOUT(events.size() > reported, 30000);
        } else {
            // The other switches only run what is pending, so the next one catches the loader in
            // the middle of its work.
            QCoreApplication::processEvents();
        }
    }
    // From here on, a late report from an abandoned list would stand out in the comparison below.
    events.clear();
    // The last switch is number 199, which is odd, so the expected keys are those of folder F1.
    const QStringList &last = keys[199 % 2];
    // A "finished" alone is not enough, as it may belong to a stopped list; at least twenty events
    // must have come as well.
    QTRY_VERIFY_WITH_TIMEOUT(
        events.endsWith(QStringLiteral("finished")) && events.size() >= last.size(), 30000);
    // The loader has stopped and what it posted to itself has run: nothing more can report.
    QTRY_VERIFY_WITH_TIMEOUT(!widget.loader()->isRunning(), 30000);
    QVERIFY(TestWaits::postedEventsDelivered(2));
    QVERIFY(!widget.loader()->isRunning());
    // A stopped list may still report its end; then only the last folder's keys, once each.
    if (events.first() == QStringLiteral("finished"))
        events.removeFirst();
    QCOMPARE(events.takeLast(), QStringLiteral("finished"));
    // Sorting sets the loading order aside but keeps duplicates, so a key reported twice still
    // fails.
    events.sort();
    QStringList expected = last;
    expected.sort();
    QCOMPARE(events, expected);
    for (const QString &key : last)
        QVERIFY(!iconImage(widget, key).isNull());
}

void tst_PreviewImagesWidget::onlyThumbnailsInViewAreDecoded()
{
    // A folder of five hundred pictures in a strip that shows a few of them.
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(m_site->imagesPath() + "one.png"));
    QVector<PreviewImageEntry> entries;
    // All entries share one file but have their own keys, and decoding is counted by key.
    for (int i = 0; i < 500; ++i)
        entries.append({QStringLiteral("Picture %1").arg(i), QStringLiteral("k%1").arg(i),
                        m_site->imagesPath() + "one.png"});
    PreviewImagesWidget widget;
    widget.resize(140, 300);
    widget.show();
    // The strip is on screen before it gets its entries, so that it has a real viewport to tell
    // which items are in view.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSet<QString> decoded;
    // Connected before setEntries(), so no report is missed.
    connect(widget.loader(), &AsyncImageLoader::loaded, this,
            [&](const QString &key) { decoded.insert(key); });
    widget.setEntries(entries, this);
    // Waiting for the first icon comes first: a loader that has not started yet is not running
    // either, and the next wait would pass too early.
    QTRY_VERIFY(!iconImage(widget, "k0").isNull());
    QTRY_VERIFY(!widget.loader()->isRunning());
    // A loose bound: well above the few items that fit into 300 pixels, yet far below 500.
    QVERIFY(decoded.size() < 50);
    QVERIFY(iconImage(widget, "k499").isNull());

    // Scrolled to the end, the last ones are decoded in turn.
    widget.scrollToBottom();
    QTRY_VERIFY(!iconImage(widget, "k499").isNull());
    // The set still holds the keys from the top, so this limits both loads together: the pictures
    // scrolled past are not all decoded.
    QVERIFY(decoded.size() < 100);
}

void tst_PreviewImagesWidget::customPaintingMarksTheCurrentItem()
{
    PreviewImagesWidget widget;
    QPalette palette = widget.palette();
    // A green that differs from the white and red of the two pictures, so finding it in an item
    // points to the highlight.
    const QColor highlight(0, 200, 0);
    palette.setColor(QPalette::Highlight, highlight);
    widget.setPalette(palette);
    widget.setCustomPainting(true);
    // Custom painting also turns mouse tracking on.
    QVERIFY(widget.hasMouseTracking());
    widget.setEntries({{"wide", "wide.png", m_site->imagesPath() + "wide.png"},
                       {"small", "small.png", m_site->imagesPath() + "small.png"}},
                      this);
    QCOMPARE(widget.count(), 2);
    widget.resize(400, 200);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Whether the caption box of an item is filled with the highlight colour.
    const auto marked = [&](int row) {
        const QImage shot = widget.viewport()->grab().toImage();
        // Clipped to the shot, so that pixelColor() is not asked for a point outside the image.
        const QRect rect = widget.visualItemRect(widget.item(row)) & shot.rect();
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (shot.pixelColor(x, y) == highlight)
                    return true;
        return false;
    };
    // Nothing selected: the current item is drawn as selected.
    widget.clearSelection();
    // NoUpdate moves the current item without selecting it; a plain setCurrentItem() would select
    // it too and hide the case under test.
    widget.setCurrentItem(widget.item(1), QItemSelectionModel::NoUpdate);
    QVERIFY(widget.selectedItems().isEmpty());
    QVERIFY(marked(1));
    QVERIFY(!marked(0));
    // With a selection, only the selected items are.
    widget.item(0)->setSelected(true);
    QVERIFY(marked(0));
    // Item 1 is still the current one, as setSelected() does not move it; the selection elsewhere
    // takes its mark away.
    QVERIFY(!marked(1));
}

// Widgets need a QApplication, so the main macro without a GUI would not do here.
VELLORIA_TEST_MAIN(tst_PreviewImagesWidget)
#include "tst_PreviewImagesWidget.moc"
