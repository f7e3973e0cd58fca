/*
 * Exercises the module behind a canvas component: the data it holds, the stacking value it
 * computes, its removal, its request for the inspector and its pixmap cache. Scene tests start
 * from an empty scene, add boxes through the two helpers, change the selection or call an action,
 * then compare the module's answer with what the scene, its undo stack or its signals show. Box
 * creation depends on the class registration done once at the start.
 */
#include "CanvasTestClasses.h"
#include "TestMain.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygScene.h"

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace {

WysiwygComponent *addBox(WysiwygScene &scene, int z, bool pageElement)
{
    return addTestBox(scene, QPoint(100, 100), QSize(40, 40), z, QString(), 0, pageElement);
}

// Builds the box description locally, turns it into an XML dump and lets the scene create the
// component from that. The scene hands back an id, which is then looked up, so the returned
// component does not depend on the local data object.
WysiwygComponent *addLayeredBox(WysiwygScene &scene, int z, int layer, bool pageElement)
{
    CanvasBoxData data;
    data.geometry().setPos(QPoint(100, 100));
    data.geometry().setSize(QSize(40, 40));
    data.geometry().setZ(z);
    data.geometry().setLayer(layer);
    const QString id = scene.createComponentFromDump(data.className(),
                                                     data.toXmlString(QStringLiteral("dump"), true),
                                                     pageElement, QString(), false);
    return scene.componentById(id);
}

} // namespace

// Qt Test runs initTestCase first, and a slot ending in _data supplies the rows for the slot of
// the same name without that ending.
class tst_WysiwygModuleGeneric : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dataAndSnapshot();
    void effectiveZValue();
    void effectiveZValueTable_data();
    void effectiveZValueTable();
    void removeFromOwnSlot();
    void showInspectorAsksTheScene();
    void inspectorAlreadyVisibleToolTip();
    void cachedPixmap();
};

void tst_WysiwygModuleGeneric::initTestCase()
{
    // Dumps name the component class by string, so the test classes have to be known before a test
    // adds a box.
    registerCanvasTestClasses();
}

void tst_WysiwygModuleGeneric::dataAndSnapshot()
{
    CanvasBoxModule module;
    auto *data = new CanvasBoxData;
    data->label = QStringLiteral("first");
    module.setData(data);
    QCOMPARE(module.getData(), data);
    // The snapshot must be a separate object; if it were the same pointer, the later label change
    // would show through it.
    QVERIFY(module.getDataSnapshot() && module.getDataSnapshot() != data);
    QCOMPARE(static_cast<CanvasBoxData *>(module.getDataSnapshot())->label,
             QStringLiteral("first"));
    // The snapshot stays as the data was when attached.
    data->label = QStringLiteral("changed");
    QCOMPARE(static_cast<CanvasBoxData *>(module.getDataSnapshot())->label,
             QStringLiteral("first"));
    module.setData(new CanvasBoxData);
    // Compares addresses and does not read through data, which the module may have released when
    // it was replaced.
    QVERIFY(module.getData() != data);
}

// Stacking works in bands of 1000000 around the stored z: a selected page element moves one band
// up and a template element one band down. With z 5 that gives 1000005 and -999995.
void tst_WysiwygModuleGeneric::effectiveZValue()
{
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    WysiwygComponent *item = addBox(scene, 5, true);
    WysiwygComponent *other = addBox(scene, 9, true);
    WysiwygComponent *templateItem = addBox(scene, 5, false);
    QCOMPARE(item->zValue(), 5.0);
    QCOMPARE(templateItem->zValue(), 5.0 - 1000000);
    QVERIFY(!templateItem->isActive());
    QVERIFY(!(templateItem->flags() & QGraphicsItem::ItemIsSelectable));
    scene.selectComponents({item});
    QCOMPARE(item->module()->effectiveZValue(), 5 + 1000000);
    QCOMPARE(item->zValue(), 5.0 + 1000000);
    // Widening the selection must lift the newcomer too: 9 becomes 1000009.
    scene.selectComponents({item, other});
    QCOMPARE(other->zValue(), 9.0 + 1000000);
    scene.clearSelection();
    // Back to exactly 5, so the lift is derived from the selection and never saved into the stored
    // z.
    QCOMPARE(item->zValue(), 5.0);
}

void tst_WysiwygModuleGeneric::effectiveZValueTable_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("pageElement");
    QTest::addColumn<int>("selectedWith");
    QTest::addColumn<int>("isolated");
    QTest::addColumn<int>("expected");

    // selectedWith: -1 not selected, 0 selected alone, n selected with n other components.
    // isolated: the layer the scene isolates, -1 for none.
    QTest::newRow("not selected") << -1 << true << -1 << -1 << 5;
    QTest::newRow("selected alone, active") << -1 << true << 0 << -1 << 5 + 1000000;
    QTest::newRow("in a layer, selected alone") << 3 << true << 0 << -1 << 5 + 1000000;
    QTest::newRow("in a layer, multiple selection") << 3 << true << 1 << -1 << 5 + 1000000;
    QTest::newRow("no layer, multiple selection") << -1 << true << 2 << -1 << 5 + 1000000;
    QTest::newRow("template element") << -1 << false << -1 << -1 << 5 - 1000000;
    QTest::newRow("template element in a layer") << 3 << false << -1 << -1 << 5 - 1000000;
    // Isolation counts as one band, and being selected alone adds a second: 5, then 1000005, then
    // 2000005. In a multiple selection the second band is not added, so the result stays at
    // 1000005.
    QTest::newRow("isolated layer, not selected") << 3 << true << -1 << 3 << 5 + 1000000;
    QTest::newRow("isolated layer, selected alone") << 3 << true << 0 << 3 << 5 + 2000000;
    QTest::newRow("isolated layer, multiple selection") << 3 << true << 1 << 3 << 5 + 1000000;
    QTest::newRow("other layer isolated") << 2 << true << -1 << 3 << 5;
}

void tst_WysiwygModuleGeneric::effectiveZValueTable()
{
    QFETCH(int, layer);
    QFETCH(bool, pageElement);
    QFETCH(int, selectedWith);
    QFETCH(int, isolated);
    QFETCH(int, expected);

    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    // Isolation is set before the box exists. In the unselected rows nothing later triggers an
    // update, so creation itself has to apply the right z.
    scene.setIsolatedLayerId(isolated);
    WysiwygComponent *item = addLayeredBox(scene, 5, layer, pageElement);
    // -1 skips selecting altogether, while 0 selects the item with no companions. Companions share
    // the item's layer and are page elements in each row.
    if (selectedWith >= 0) {
        QList<WysiwygComponent *> selection{item};
        for (int i = 0; i < selectedWith; ++i)
            selection.append(addLayeredBox(scene, 20 + i, layer, true));
        scene.selectComponents(selection);
    }
    QCOMPARE(item->module()->effectiveZValue(), expected);
    // The computed value and the one applied to the graphics item are checked separately, since a
    // correct result could still fail to reach the item.
    QCOMPARE(item->zValue(), double(expected));
}

// The module asks for its own removal while its slot is still running, so it must survive until
// the call returns.
void tst_WysiwygModuleGeneric::removeFromOwnSlot()
{
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    WysiwygComponent *item = addBox(scene, 0, true);
    QPointer<WysiwygModuleGeneric> module = item->module();
    QSignalSpy modified(&scene, &WysiwygScene::sceneModified);
    QMetaObject::invokeMethod(module, "action_remove");
    QCOMPARE(scene.undoStack()->count(), 1);
    QCOMPARE(scene.undoStack()->text(0), QStringLiteral("Remove 'Box' !"));
    QVERIFY(scene.items().isEmpty());
    QVERIFY(modified.count() >= 1);
    // Waits with the event loop running, which allows for deferred deletion; QPointer turns null
    // once the module is destroyed.
    QTRY_VERIFY(!module);
    scene.undoStack()->undo();
    // Undo brings a component back selected. It is counted through the scene because the old item
    // pointer may no longer be valid.
    QCOMPARE(scene.selectedComponents().size(), 1);
}

void tst_WysiwygModuleGeneric::showInspectorAsksTheScene()
{
    WysiwygScene scene;
    WysiwygComponent *item = addBox(scene, 0, true);
    QSignalSpy required(&scene, &WysiwygScene::inspector_required);
    item->module()->action_show_inspector();
    QCOMPARE(required.count(), 1);
}

void tst_WysiwygModuleGeneric::inspectorAlreadyVisibleToolTip()
{
    WysiwygScene scene;
    TestEditorView view;
    QVERIFY(showEditor(view, scene, QSizeF(1000, 800)));
    view.initializeWysiwygView();
    WysiwygComponent *item = addBox(scene, 0, true);
    WysiwygInspector *inspector = view.inspector();
    QCOMPARE(inspector->windowOpacity(), 0.0);

    // Tooltip text is shared by the whole application, so leftovers are cleared before the check
    // and again at the end.
    QToolTip::hideText();
    item->module()->action_show_inspector();
    QVERIFY(QToolTip::text().isEmpty());

    scene.selectComponents({item});
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    // Created after the first request, so a count of 1 shows that the signal is still sent when
    // the tooltip appears.
    QSignalSpy required(&scene, &WysiwygScene::inspector_required);
    item->module()->action_show_inspector();
    QCOMPARE(QToolTip::text(), QStringLiteral("Properties Inspector is already visible !"));
    QCOMPARE(required.count(), 1);
    QToolTip::hideText();
}

void tst_WysiwygModuleGeneric::cachedPixmap()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(path));

    QPixmap *scaled
        = WysiwygModuleGeneric::cachedPixmap(QStringLiteral("scaled"), path, QSize(10, 10));
    // The picture is fitted with its proportions kept: 40x20 into 10x10 scales by 0.25 and gives
    // 10x5.
    QCOMPARE(scaled->size(), QSize(10, 5));
    QPixmap *plain = WysiwygModuleGeneric::cachedPixmap(QStringLiteral("plain"), path, QSize());
    QCOMPARE(plain->size(), QSize(40, 20));
    // The key decides: a second call returns the cached picture, whatever the path.
    QCOMPARE(WysiwygModuleGeneric::cachedPixmap(QStringLiteral("scaled"), QString(), QSize()),
             scaled);
    // A failed load returns a valid pointer to a null pixmap, and that result is cached as well.
    // Putting a real picture at the path afterwards changes nothing for this key.
    QPixmap *missing = WysiwygModuleGeneric::cachedPixmap(
        QStringLiteral("missing"), dir.filePath(QStringLiteral("none.png")), QSize());
    QVERIFY(missing->isNull());
    QVERIFY(QFile::copy(path, dir.filePath(QStringLiteral("none.png"))));
    QVERIFY(WysiwygModuleGeneric::cachedPixmap(QStringLiteral("missing"),
                                               dir.filePath(QStringLiteral("none.png")), QSize())
                ->isNull());
}

VELLORIA_TEST_MAIN(tst_WysiwygModuleGeneric)
#include "tst_WysiwygModuleGeneric.moc"
