/*
 * Exercises a WYSIWYG editor scene through its public calls, menu actions and simulated key
 * events, and checks the resulting geometry, stacking, selection, ids, step texts and rendered
 * pixels. Each test builds its own canvas, a scene with a shown view, so components and undo
 * history do not pass from one test to the next. Boxes placed by the helper add no undo step, so
 * the step counts cover just what the test does afterwards. Static switches in the box module are
 * shared by the tests and are reset before each one.
 */
#include "CanvasTestClasses.h"
#include "TestMain.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygScene.h"
#include "widgets/QvEventFilter.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A shown view on a 1000 x 800 page.
struct SceneCanvas
{
    // QVERIFY returns from the function it stands in. If the editor can't be shown, the test is
    // marked as failed and the constructor ends early, but the body of the calling test still
    // runs.
    SceneCanvas() { QVERIFY(showEditor(view, scene, QSizeF(1000, 800))); }

    // Places a box directly, at exactly the given position and z. Nothing is pushed on the undo
    // stack, which is why tests can compare absolute step counts after calling it. An empty label
    // gives a component that step texts call "Box".
    WysiwygComponent *box(const QPoint &pos, const QSize &size, int z,
                          const QString &label = QString(), int rot = 0)
    {
        return addTestBox(scene, pos, size, z, label, rot);
    }

    QUndoStack *stack() { return scene.undoStack(); }

    // Declared before the view because members are destroyed in reverse order: the view goes
    // first, while the scene it shows still exists.
    WysiwygScene scene;
    TestEditorView view;
};

// Answers the next message box with OK and keeps its text.
void acceptNextMessageBox(QString *text)
{
    // The zero timer fires inside the message box's own event loop, so this must be called before
    // the call that opens the box; that call blocks until the box is closed. The string must
    // outlive the timer. If no message box is active when it fires, the text stays as it was and
    // the caller's comparison fails.
    QTimer::singleShot(0, qApp, [text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->accept();
        }
    });
}

// Reads the z values in the order of the given list, not in stacking order, so a result can be
// compared position by position with the items a test created.
QList<int> zValues(const QList<WysiwygComponent *> &items)
{
    QList<int> values;
    for (const WysiwygComponent *item : items)
        values.append(item->geometry().z());
    return values;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. The class is declared in a
// source file, so the generated moc file has to be included at the end.
class tst_WysiwygScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void componentIdsAndWorkArea();
    void addNewElementCascades();
    void addNewElementRefusals();
    void addUndoRedo();
    void removeStepText_data();
    void removeStepText();
    void removeSelection();
    void removeUndoKeepsIds();
    void propertyChangesMerge();
    void geometryChangesMerge();
    void clearAllForgetsHistory();
    void insertComponentsClampsAndUndoes();
    void moveSelectionStaysInside();
    void stacking_data();
    void stacking();
    void toBackWarns();
    void rotation_data();
    void rotation();
    void alignment();
    void gridDrawing();
    void controlFlag();
    void snapshot();
    void editActions();
    void arrangementActionsShared();
    void shortcutsOfferedToEditors();
    void undoLeftToFocusWidget();
};

void tst_WysiwygScene::initTestCase()
{
    // Runs once before the tests. The class names passed to addNewElement later, such as
    // "TlvxDataCanvasBox", are looked up by string, so the registration has to come first.
    registerCanvasTestClasses();
}

void tst_WysiwygScene::init()
{
    // These are static members, so they outlive a canvas. Without the reset, a module that took
    // shortcuts in one test would swallow them in the next, and the list of offered keys would
    // keep growing.
    CanvasBoxModule::takesShortcuts = false;
    CanvasBoxModule::offeredShortcuts.clear();
}

void tst_WysiwygScene::componentIdsAndWorkArea()
{
    SceneCanvas canvas;
    // On the 1000 x 800 page the work area runs from x 10 to 990 and from y 0 to 790. The limits
    // 990 and 790 in the later tests come from this rectangle.
    QCOMPARE(canvas.scene.visibleWorkArea(), QRectF(10, 0, 980, 790));
    QStringList ids;
    // Eleven boxes are needed to get past the decimal digits: the suffixes run from 0 to 9, and
    // the eleventh box gets "a".
    for (int i = 0; i < 11; ++i)
        ids.append(canvas.box(QPoint(50, 50), QSize(20, 20), 0)->getComponentId());
    QCOMPARE(ids.first(), QStringLiteral("CanvasBox0"));
    QCOMPARE(ids.last(), QStringLiteral("CanvasBoxa"));
    // Numbering is kept per name: "Image" has no component yet and starts at 0, while "CanvasBox"
    // goes on with "b" after "a".
    QCOMPARE(canvas.scene.uniqueComponentId(QStringLiteral("Image")), QStringLiteral("Image0"));
    QCOMPARE(canvas.scene.uniqueComponentId(QStringLiteral("CanvasBox")),
             QStringLiteral("CanvasBoxb"));
    // QGraphicsItem::UserType is 65536, so the component type is the first value above it.
    QCOMPARE(canvas.scene.componentById(QStringLiteral("CanvasBox3"))->type(), 65537);
}

void tst_WysiwygScene::addNewElementCascades()
{
    SceneCanvas canvas;
    // This box sets the highest z to 40. New elements go on top in steps of 4, which gives the 44,
    // 48 and 52 expected below.
    canvas.box(QPoint(500, 500), QSize(20, 20), 40);

    // The first position (10, 10) is clamped 30 pixels inside the work area and kept.
    WysiwygComponent *a
        = canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    WysiwygComponent *b
        = canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    WysiwygComponent *c
        = canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    QVERIFY(a && b && c);
    // The work area starts at (10, 0), so 30 pixels inside it is (40, 30). Each further element
    // lies 10 pixels to the right of and below the one before.
    QCOMPARE(a->geometry().pos(), QPoint(40, 30));
    QCOMPARE(b->geometry().pos(), QPoint(50, 40));
    QCOMPARE(c->geometry().pos(), QPoint(60, 50));
    QCOMPARE(zValues({a, b, c}), QList<int>({44, 48, 52}));
    QCOMPARE(canvas.stack()->text(0), QStringLiteral("add New element"));
    // Each add replaces the selection, so after three adds just the last element is selected.
    QCOMPARE(canvas.scene.selectedComponents(), QList<WysiwygComponent *>{c});

    // Past the bottom of the visible area the cascade starts again at the scroll position.
    CanvasBoxData data;
    // An explicit position moves the cascade too. The next place would be (510, 405), which is
    // below the visible part of the view.
    const QPoint low(500, 395);
    canvas.scene.addComponent(&data, QStringLiteral("low"), &low, true, nullptr);
    // Puts the view back at the top, so that the restart position doesn't depend on any scrolling
    // done by the add.
    canvas.view.verticalScrollBar()->setValue(0);
    WysiwygComponent *d
        = canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    // Only y starts again: x goes on from 500 to 510, while y restarts from the scroll position 0
    // and is clamped to 30.
    QCOMPARE(d->geometry().pos(), QPoint(510, 30));

    // From a scrolled view the cascade starts at the scroll position + 10.
    canvas.scene.resetInsertPosition();
    canvas.view.horizontalScrollBar()->setValue(100);
    canvas.view.verticalScrollBar()->setValue(200);
    // The scroll bars limit a value to their range, so the values actually reached are read back
    // instead of assuming 100 and 200.
    const int h = canvas.view.horizontalScrollBar()->value();
    const int v = canvas.view.verticalScrollBar()->value();
    WysiwygComponent *e = canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"),
                                                     QStringLiteral("Add box"));
    // The clamp still applies to a scrolled view: with h = 100 the x is 110, but with h = 20 it
    // would be 40 and not 30. The second argument of addNewElement, when not empty, replaces the
    // default step text.
    QCOMPARE(e->geometry().pos(), QPoint(qMax(40, h + 10), qMax(30, v + 10)));
    QCOMPARE(canvas.stack()->text(canvas.stack()->count() - 1), QStringLiteral("Add box"));
}

void tst_WysiwygScene::addNewElementRefusals()
{
    SceneCanvas canvas;
    QString message;
    acceptNextMessageBox(&message);
    // An unknown class name gives a message, a null result and no undo step.
    QVERIFY(!canvas.scene.addNewElement(QStringLiteral("TlvxDataNothing"), QString()));
    QCOMPARE(message, QStringLiteral("TlvxDataNothing doesn't exists !"));
    QCOMPARE(canvas.stack()->count(), 0);

    WysiwygComponent *account
        = canvas.scene.addNewElement(QStringLiteral("TlvxDataPrestaShopAccount"), QString());
    QVERIFY(account);
    // Cleared so that the selection checked further down can only come from the refused second
    // add, which selects the element already on the page.
    canvas.scene.clearSelection();
    message.clear();
    // The helper answers a single box, so it has to be armed again for each message expected.
    acceptNextMessageBox(&message);
    QVERIFY(!canvas.scene.addNewElement(QStringLiteral("TlvxDataPrestaShopAccount"), QString()));
    QCOMPARE(message, QStringLiteral("This element (Component Name) is limited to one per page "
                                     "and one is already available in one of your template."));
    // The refused element leaves the stack at the one step of the first add.
    QCOMPARE(canvas.stack()->count(), 1);
    QCOMPARE(canvas.scene.selectedComponents(), QList<WysiwygComponent *>{account});

    // The product block is never limited.
    QVERIFY(canvas.scene.addNewElement(QStringLiteral("TlvxDataPrestaShop"), QString()));
    QVERIFY(canvas.scene.addNewElement(QStringLiteral("TlvxDataPrestaShop"), QString()));
    QCOMPARE(canvas.stack()->count(), 3);
}

void tst_WysiwygScene::addUndoRedo()
{
    SceneCanvas canvas;
    QSignalSpy modified(&canvas.scene, &WysiwygScene::sceneModified);
    for (int i = 0; i < 3; ++i)
        canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    // A lower bound, since one add may emit the signal more than once.
    QVERIFY(modified.count() >= 3);
    const QStringList ids{QStringLiteral("CanvasBox0"), QStringLiteral("CanvasBox1"),
                          QStringLiteral("CanvasBox2")};
    canvas.scene.undo();
    canvas.scene.undo();
    // Three steps minus two undos leaves index 1. The undone steps stay on the stack, so the redo
    // below brings back CanvasBox1 and not CanvasBox2.
    QCOMPARE(canvas.stack()->index(), 1);
    QVERIFY(!canvas.scene.componentById(ids.at(1)));
    canvas.scene.redo();
    // The redo of an undone add gets the same id again.
    QVERIFY(canvas.scene.componentById(ids.at(1)));
    QVERIFY(!canvas.scene.componentById(ids.at(2)));
    // The redo selects the component it brought back, as the first add did.
    QCOMPARE(canvas.scene.selectedComponents().size(), 1);
    QCOMPARE(canvas.scene.selectedComponents().first()->getComponentId(), ids.at(1));
}

void tst_WysiwygScene::removeStepText_data()
{
    // The number counts components while the list shows each name once, so two images read "2
    // elements (Image)". At most four names are listed, and the dots appear as soon as four are
    // shown, even if none is left out. A single component is named without a number.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("five names") << QStringList{"Text", "Image", "Menu", "Button", "Video"}
                                << QStringLiteral(
                                       "Remove '5 elements (Text,Image,Menu,Button...)' !");
    QTest::newRow("two equal names")
        << QStringList{"Image", "Image"} << QStringLiteral("Remove '2 elements (Image)' !");
    QTest::newRow("one name") << QStringList{"Image"} << QStringLiteral("Remove 'Image' !");
    QTest::newRow("four names") << QStringList{"Text", "Image", "Menu", "Button"}
                                << QStringLiteral(
                                       "Remove '4 elements (Text,Image,Menu,Button...)' !");
}

void tst_WysiwygScene::removeStepText()
{
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    SceneCanvas canvas;
    QStringList ids;
    // Components are removed by id, not by pointer. All the ids go into one call, so a single step
    // carries the whole list of names.
    for (const QString &name : names)
        ids.append(canvas.box(QPoint(100, 100), QSize(20, 20), 0, name)->getComponentId());
    canvas.scene.removeComponents(ids);
    QCOMPARE(canvas.stack()->text(0), text);
}

void tst_WysiwygScene::removeSelection()
{
    SceneCanvas canvas;
    QList<WysiwygComponent *> items{canvas.box(QPoint(50, 50), QSize(40, 40), 0),
                                    canvas.box(QPoint(150, 50), QSize(40, 40), 4)};
    // QPointer turns null when its object is destroyed, which lets the test see the moment of
    // deletion without touching freed memory.
    QList<QPointer<WysiwygModuleGeneric>> modules;
    QList<QGraphicsItem *> decorations;
    for (WysiwygComponent *item : items) {
        modules.append(item->module());
        decorations += item->gripsAndButtons();
    }
    // Two grips or buttons per component. The item counts further down rely on this number.
    QCOMPARE(decorations.size(), 4);
    canvas.scene.selectComponents({items.first()});
    // A component selected alone shows its buttons beside it.
    QVERIFY(decorations.at(0)->isVisible());
    // For the box at (50, 50) with a width of 40, the first button is at (100, 55) and the second,
    // 19 pixels lower, at (100, 74).
    QCOMPARE(decorations.at(0)->pos(), QPointF(50 + 40 + 10, 50 + 5));
    QCOMPARE(decorations.at(1)->pos(), QPointF(50 + 40 + 10, 50 + 5 + 16 + 3));
    canvas.scene.selectComponents(items);

    // The spies are created after the selections above, so they record just what the deletion
    // emits.
    QSignalSpy selection(&canvas.scene, &WysiwygScene::selectionChanged);
    QSignalSpy layers(&canvas.scene, &WysiwygScene::requireLayerWidgetUpdate);
    canvas.scene.action_global_Delete();
    // Two components are removed, but the layer list is asked to update once for the whole step.
    QCOMPARE(layers.count(), 1);
    QVERIFY(!selection.isEmpty());
    QVERIFY(selection.last().at(0).value<QList<WysiwygComponent *>>().isEmpty());
    QCOMPARE(canvas.stack()->count(), 1);
    // The items are deleted from the event loop, never inside the removing call.
    QVERIFY(modules.at(0));
    // QTRY_VERIFY runs the event loop while it waits, which lets the deferred deletion happen.
    QTRY_VERIFY(!modules.at(0) && !modules.at(1));
    // No button of theirs is left in the scene.
    QVERIFY(canvas.scene.items().isEmpty());

    canvas.scene.undo();
    // Two restored components with two decorations each make six items.
    QCOMPARE(canvas.scene.items().size(), 2 + 4);
}

void tst_WysiwygScene::removeUndoKeepsIds()
{
    SceneCanvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(50, 50), QSize(40, 40), 0, QStringLiteral("Text"));
    // The id is kept as a string because the removed object is deleted later, and the undo puts a
    // new object in its place. From here on the component is looked up again by id.
    const QString id = item->getComponentId();
    WysiwygComponentGeometricData moved = item->geometry();
    moved.setPos(QPoint(70, 70));
    // The geometry is an edited copy. The push itself applies it, so the box is at (70, 70) when
    // it is removed, and this is the state that the undo must restore.
    canvas.scene.pushMove({item}, {moved}, false);
    canvas.scene.removeComponents({id});
    QVERIFY(!canvas.scene.componentById(id));
    canvas.scene.undo();
    WysiwygComponent *restored = canvas.scene.componentById(id);
    QVERIFY(restored);
    QCOMPARE(restored->geometry().pos(), QPoint(70, 70));
    // The earlier move names the same id and applies again.
    canvas.scene.undo();
    // Works because steps refer to components by id: the move finds the restored object under the
    // old id and sets it back to (50, 50).
    QCOMPARE(canvas.scene.componentById(id)->geometry().pos(), QPoint(50, 50));
}

void tst_WysiwygScene::propertyChangesMerge()
{
    SceneCanvas canvas;
    WysiwygComponent *a = canvas.box(QPoint(50, 50), QSize(40, 40), 0, QStringLiteral("Text@1"));
    WysiwygComponent *b = canvas.box(QPoint(150, 50), QSize(40, 40), 4, QStringLiteral("Image"));
    // Builds the new state as XML without touching the item: its data is copied through an XML
    // dump, the colour is changed in the copy, and the copy is dumped again. The same tag must be
    // used for writing and reading.
    auto recoloured = [](WysiwygComponent *item, const QColor &color) {
        CanvasBoxData copy;
        copy.fromXmlString(item->getData()->toXmlString(QStringLiteral("dump"), true),
                           QStringLiteral("dump"));
        copy.color = color;
        return copy.toXmlString(QStringLiteral("dump"), true);
    };
    canvas.scene.pushPropertyChange({a, b}, {recoloured(a, Qt::blue), recoloured(b, Qt::blue)});
    canvas.scene.pushPropertyChange({a, b}, {recoloured(a, Qt::green), recoloured(b, Qt::green)});
    // Two changes of the same components become one step that holds the old state of the first and
    // the new state of the second.
    QCOMPARE(canvas.stack()->count(), 1);
    QCOMPARE(static_cast<CanvasBoxData *>(a->getData())->color, QColor(Qt::green));
    // The step's text is cut at "@", here inside the first name.
    QCOMPARE(canvas.stack()->text(0), QStringLiteral("Property changed on '2 elements (Text"));
    QCOMPARE(canvas.scene.editAction(QStringLiteral("undo"))->text(),
             QStringLiteral("Undo Property changed on '2 elements (Text"));

    // A change to a alone is not merged, since the previous step covers a and b. This makes it a
    // second step.
    canvas.scene.pushPropertyChange({a}, {recoloured(a, Qt::yellow)});
    QCOMPARE(canvas.stack()->count(), 2);
    // The first undo takes a from yellow back to green. The second goes past the merged step
    // straight to the original red, without stopping at blue.
    canvas.scene.undo();
    canvas.scene.undo();
    QCOMPARE(
        static_cast<CanvasBoxData *>(canvas.scene.componentById(a->getComponentId())->getData())
            ->color,
        QColor(Qt::red));
}

void tst_WysiwygScene::geometryChangesMerge()
{
    SceneCanvas canvas;
    WysiwygComponent *a = canvas.box(QPoint(50, 50), QSize(40, 40), 0, QStringLiteral("Text"));
    WysiwygComponent *b = canvas.box(QPoint(150, 50), QSize(40, 40), 4, QStringLiteral("Image"));
    canvas.scene.clearSelection();

    WysiwygComponentGeometricData geo = a->geometry();
    geo.setPos(QPoint(60, 60));
    canvas.scene.pushMove({a}, {geo}, false);
    geo.setPos(QPoint(70, 70));
    canvas.scene.pushMove({a}, {geo}, false);
    // Moves are not merged, even for the same component: two pushes give two steps.
    QCOMPARE(canvas.stack()->count(), 2);
    QCOMPARE(canvas.stack()->text(0), QStringLiteral("Move Text"));

    canvas.scene.resizeComponent(a, 50, 50);
    // A size of 0 keeps that side, so 50 x 50 becomes 60 x 50. Successive resizes of one component
    // merge, so the stack grows by one step and a single undo returns to 40 x 40.
    canvas.scene.resizeComponent(a, 60, 0);
    QCOMPARE(canvas.stack()->count(), 3);
    QCOMPARE(canvas.stack()->text(2), QStringLiteral("Resize Text"));
    QCOMPARE(a->geometry().size(), QSize(60, 50));
    canvas.scene.undo();
    QCOMPARE(a->geometry().size(), QSize(40, 40));
    canvas.scene.redo();

    // The same geometry again is no step.
    canvas.scene.pushGeometryChange({a}, QStringLiteral("resize"), {a->geometry()}, false);
    QCOMPARE(canvas.stack()->count(), 3);

    // Restacking is titled alone and selects nothing when undone.
    WysiwygComponentGeometricData za = a->geometry();
    WysiwygComponentGeometricData zb = b->geometry();
    // Both components change z in one step. The two lists are matched by index, so za belongs to a
    // and zb to b.
    za.setZ(4);
    zb.setZ(0);
    canvas.scene.pushGeometryChange({a, b}, QStringLiteral("z_index"), {za, zb}, false);
    QCOMPARE(canvas.stack()->text(3), QStringLiteral("Change z index"));
    canvas.scene.undo();
    QVERIFY(canvas.scene.selectedComponents().isEmpty());
    QCOMPARE(zValues({a, b}), QList<int>({0, 4}));
    // Other kinds select the changed components again.
    canvas.scene.undo();
    QCOMPARE(canvas.scene.selectedComponents(), QList<WysiwygComponent *>{a});

    // The kind text names other steps, and lists of unequal length do nothing.
    canvas.scene.pushGeometryChange({a, b}, QStringLiteral("change layer"), {za}, false);
    // Two steps have been undone, so the index is 2 of 4. A real push would drop those two and
    // leave a count of 3, so 4 shows that nothing was pushed.
    QCOMPARE(canvas.stack()->count(), 4);
}

void tst_WysiwygScene::clearAllForgetsHistory()
{
    SceneCanvas canvas;
    canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    // The same action object is checked before and after clearAll, so clearing must switch the
    // action off and not replace it.
    QAction *undo = canvas.scene.editAction(QStringLiteral("undo"));
    QVERIFY(undo->isEnabled());
    canvas.scene.clearAll();
    QCOMPARE(canvas.stack()->count(), 0);
    QVERIFY(!undo->isEnabled());
    QVERIFY(canvas.scene.items().isEmpty());
    canvas.scene.addActionToWidget(&canvas.view, QStringLiteral("undo"));
    canvas.view.setFocus();
    // Tries both ways to undo, the shortcut and the direct call. With the history gone, neither
    // may bring an element back.
    QTest::keyClick(&canvas.view, Qt::Key_Z, Qt::ControlModifier);
    canvas.scene.undo();
    QVERIFY(canvas.scene.items().isEmpty());
    // Clearing frees the ids as well, so numbering starts at 0 again.
    QCOMPARE(canvas.scene.uniqueComponentId(QStringLiteral("CanvasBox")),
             QStringLiteral("CanvasBox0"));
}

void tst_WysiwygScene::insertComponentsClampsAndUndoes()
{
    SceneCanvas canvas;
    // Gives the scene a top z of 20, above which the inserted elements have to land.
    canvas.box(QPoint(100, 100), QSize(10, 10), 20);
    QList<WysiwygDataGeneric *> datas;
    auto *wide = new CanvasBoxData;
    wide->geometry().setPos(QPoint(50, 50));
    wide->geometry().setSize(QSize(1200, 40));
    auto *right = new CanvasBoxData;
    right->geometry().setPos(QPoint(950, 100));
    right->geometry().setSize(QSize(100, 40));
    right->geometry().setZ(4);
    auto *plain = new CanvasBoxData;
    plain->geometry().setPos(QPoint(200, 200));
    plain->geometry().setSize(QSize(40, 40));
    datas << wide << right << plain;
    canvas.scene.insertComponents(QStringLiteral("Paste elements"), datas);

    QCOMPARE(canvas.stack()->count(), 1);
    // The number of inserted elements is appended to the given text, and all three share one step.
    QCOMPARE(canvas.stack()->text(0), QStringLiteral("Paste elements(3)"));
    const QList<WysiwygComponent *> pasted = canvas.scene.selectedComponents();
    QCOMPARE(pasted.size(), 3);
    QList<int> xs;
    for (const WysiwygComponent *item : pasted)
        xs.append(item->geometry().pos().x());
    // Sorted because the order of the selected components is not part of what is checked. The same
    // holds for the z values.
    std::sort(xs.begin(), xs.end());
    // Too wide: at the left edge of the work area (scene x 10, page x 0); partly outside on the
    // right: its right edge on the work area's right edge.
    QCOMPARE(xs, QList<int>({10, 200, 990 - 100}));
    QList<int> zs = zValues(pasted);
    std::sort(zs.begin(), zs.end());
    // The group is raised as a whole: its lowest elements go to 20 + 4 = 24, and the one that was
    // 4 higher stays 4 higher at 28.
    QCOMPARE(zs, QList<int>({24, 24, 28}));

    canvas.scene.undo();
    // The box from the start remains with its two decorations; the inserted elements are gone
    // along with theirs.
    QCOMPARE(canvas.scene.items().size(), 1 + 2);
    canvas.scene.redo();
    QCOMPARE(canvas.scene.selectedComponents().size(), 3);
}

void tst_WysiwygScene::moveSelectionStaysInside()
{
    SceneCanvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(100, 100), QSize(40, 40), 0);
    canvas.scene.selectComponents({item});
    canvas.scene.moveSelectionTo(QPointF(-5, 300));
    // A negative coordinate leaves that axis alone: x stays at 100 and is not clamped to 10, while
    // y still changes.
    QCOMPARE(item->geometry().pos(), QPoint(100, 300));
    canvas.scene.moveSelectionTo(QPointF(5000, 5000));
    // Too large a target is clamped so that the far edges meet the work area, which gives (950,
    // 750).
    QCOMPARE(item->geometry().pos(), QPoint(990 - 40, 790 - 40));
    canvas.scene.moveSelectionBy(QPointF(1, 0));
    // The box already touches the right edge, so a move by 1 changes nothing and adds no step to
    // the two before.
    QCOMPARE(canvas.stack()->count(), 2);
    canvas.scene.moveSelectionBy(QPointF(-1, 0));
    QCOMPARE(item->geometry().pos(), QPoint(949, 750));
    QCOMPARE(canvas.stack()->text(2), QStringLiteral("Move Box"));
}

void tst_WysiwygScene::stacking_data()
{
    // The first column gives the z of each item, the second the indexes of the selected ones, and
    // the last the z of each item in the same order. Where the first and last columns are equal,
    // no step may be pushed.
    QTest::addColumn<QList<int>>("zs");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("expected");
    using Z = QList<int>;
    QTest::newRow("forward swaps") << Z{0, 4, 8, 12} << Z{0} << "forward" << Z{4, 0, 8, 12};
    // The two values are exchanged, whatever the distance: 0 and 40 become 40 and 0, not 4 and 40.
    QTest::newRow("forward over a gap") << Z{0, 40} << Z{0} << "forward" << Z{40, 0};
    // Each selected item changes places with the one above it: 0 with 4 and 8 with 12.
    QTest::newRow("forward displaces") << Z{0, 4, 8, 12} << Z{0, 2} << "forward" << Z{4, 0, 12, 8};
    // One selected item is already on top, so the whole selection stays, including the item at 0
    // that could still go up.
    QTest::newRow("forward at the top") << Z{0, 4, 8} << Z{0, 2} << "forward" << Z{0, 4, 8};
    QTest::newRow("backward at the bottom") << Z{0, 4, 8} << Z{0} << "backward" << Z{0, 4, 8};
    QTest::newRow("backward swaps") << Z{0, 4, 8} << Z{2} << "backward" << Z{0, 8, 4};
    // The selected items go above the unselected 4 and keep their order: 0 becomes 8 and 8 becomes
    // 12.
    QTest::newRow("to front") << Z{0, 4, 8} << Z{0, 2} << "front" << Z{8, 4, 12};
    QTest::newRow("to front already") << Z{0, 4, 8} << Z{2} << "front" << Z{0, 4, 8};
    QTest::newRow("to back already") << Z{0, 4, 8} << Z{0} << "back" << Z{0, 4, 8};
}

void tst_WysiwygScene::stacking()
{
    QFETCH(QList<int>, zs);
    QFETCH(QList<int>, selected);
    QFETCH(QString, action);
    QFETCH(QList<int>, expected);
    SceneCanvas canvas;
    QList<WysiwygComponent *> items;
    for (int z : zs)
        items.append(canvas.box(QPoint(50 + 50 * int(items.size()), 50), QSize(40, 40), z));
    QList<WysiwygComponent *> selection;
    for (int index : selected)
        selection.append(items.at(index));
    canvas.scene.selectComponents(selection);

    QMenu menu;
    canvas.scene.addArrangementActions(&menu);
    const QMap<QString, QString> texts{{"forward", "forward Zindex"},
                                       {"backward", "backwardZindex"},
                                       {"front", "Set toFront Zindex"},
                                       {"back", "Set to Back Zindex"}};
    QAction *trigger = nullptr;
    const QList<QAction *> actions = menu.actions();
    // Finds the action by its text, so the row doesn't depend on the position in the menu. A wrong
    // or changed text leaves the pointer null and fails the check below.
    for (QAction *candidate : actions) {
        if (candidate->text() == texts.value(action))
            trigger = candidate;
    }
    QVERIFY(trigger);
    trigger->trigger();

    QCOMPARE(zValues(items), expected);
    // The table itself tells whether a step is due: equal lists mean that the action was a no-op
    // and must leave the history empty.
    const bool changed = zs != expected;
    QCOMPARE(canvas.stack()->count(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(canvas.stack()->text(0), QStringLiteral("Change z index"));
        canvas.scene.undo();
        // The item pointers are still valid here, because undoing a z change alters the components
        // in place and doesn't create them again.
        QCOMPARE(zValues(items), zs);
    }
}

void tst_WysiwygScene::toBackWarns()
{
    SceneCanvas canvas;
    WysiwygComponent *a = canvas.box(QPoint(50, 50), QSize(40, 40), 12);
    WysiwygComponent *b = canvas.box(QPoint(100, 50), QSize(40, 40), 0);
    WysiwygComponent *e = canvas.box(QPoint(150, 50), QSize(40, 40), 4);
    canvas.scene.selectComponents({a});
    // Has to be announced before the call, and the text must match exactly. Qt Test fails the test
    // if the expected message doesn't arrive.
    QTest::ignoreMessage(QtWarningMsg, "maxSelectZ=12 minSelectZ=12 z=0");
    canvas.scene.action_toBackZindex();
    // The selected box takes the lowest value, 0, and the others move up by 4: 0 becomes 4 and 4
    // becomes 8. All three changes form one step.
    QCOMPARE(zValues({a, b, e}), QList<int>({0, 4, 8}));
    QCOMPARE(canvas.stack()->count(), 1);
}

void tst_WysiwygScene::rotation_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("expected");
    // The results fit an angle first lowered to a multiple of 45 and then turned by 45, within 0
    // to 359. Clockwise, 10 goes to 0 and then 45, and 315 reaches 360, which is 0. Anticlockwise,
    // 50 goes to 45 and then 0, and 10 goes to 0 and then to 315.
    QTest::newRow("0 clockwise") << 0 << true << 45;
    QTest::newRow("10 clockwise") << 10 << true << 45;
    QTest::newRow("315 clockwise") << 315 << true << 0;
    QTest::newRow("0 anticlockwise") << 0 << false << 315;
    QTest::newRow("10 anticlockwise") << 10 << false << 315;
    QTest::newRow("50 anticlockwise") << 50 << false << 0;
    QTest::newRow("90 anticlockwise") << 90 << false << 45;
}

void tst_WysiwygScene::rotation()
{
    QFETCH(int, start);
    QFETCH(bool, clockwise);
    QFETCH(int, expected);
    SceneCanvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(200, 200), QSize(100, 50), 0, QString(), start);
    canvas.scene.selectComponents({item});
    QMenu menu;
    canvas.scene.addArrangementActions(&menu);
    // Picks the action by position: clockwise is first, anticlockwise second. The check of the
    // text at index 1 guards this order.
    menu.actions().at(clockwise ? 0 : 1)->trigger();
    QCOMPARE(menu.actions().at(1)->text(), QStringLiteral("RotateAnticlockwise"));
    QCOMPARE(item->geometry().rot(), expected);
    QCOMPARE(canvas.stack()->count(), 1);
    QCOMPARE(canvas.stack()->text(0), QStringLiteral("rotation Box"));
    canvas.scene.undo();
    // The undo restores the exact start angle, for example 10, and not the nearest multiple of 45.
    QCOMPARE(item->geometry().rot(), start);
}

void tst_WysiwygScene::alignment()
{
    SceneCanvas canvas;
    WysiwygComponent *a = canvas.box(QPoint(100, 100), QSize(40, 30), 0);
    WysiwygComponent *b = canvas.box(QPoint(300, 200), QSize(61, 50), 4);

    // With a single component there is nothing else to align to, so the page gives the reference:
    // x becomes 940 and then y becomes 760.
    canvas.scene.selectComponents({a});
    canvas.scene.action_alignRight();
    QCOMPARE(a->geometry().pos(), QPoint(1000 - 20 - 40, 100));
    canvas.scene.action_alignBottom();
    QCOMPARE(a->geometry().pos(), QPoint(940, 800 - 10 - 30));
    QCOMPARE(canvas.stack()->count(), 2);
    // Takes a back to (100, 100). The next push drops these two undone steps, which is why the
    // count below is 1.
    canvas.scene.undo();
    canvas.scene.undo();

    canvas.scene.selectComponents({a, b});
    canvas.scene.action_alignLeft();
    QCOMPARE(b->geometry().pos(), QPoint(100, 200));
    QCOMPARE(canvas.stack()->count(), 1);
    // The step selects the components it moved; already aligned, nothing is pushed.
    QCOMPARE(canvas.scene.selectedComponents(), QList<WysiwygComponent *>{b});
    // Both have to be selected again after each step, because a step leaves just the moved
    // components selected.
    canvas.scene.selectComponents({a, b});
    canvas.scene.action_alignLeft();
    QCOMPARE(canvas.stack()->count(), 1);
    // Centres of widths 40 and 61 over the reference 100..160: centre 130, rounded down.
    canvas.scene.action_alignCenter();
    // Integer centres: a box of width 40 has its centre 19 pixels from its left edge, one of width
    // 61 has it at 30. So a moves to 111, and b stays at 100.
    QCOMPARE(a->geometry().pos().x(), 130 - 19);
    QCOMPARE(b->geometry().pos().x(), 130 - 30);
    canvas.scene.selectComponents({a, b});
    canvas.scene.action_alignTop();
    QCOMPARE(b->geometry().pos().y(), 100);
    canvas.scene.selectComponents({a, b});
    canvas.scene.action_alignMiddle();
    // At this point b covers y 100 to 149 and has its centre at 124; a covers 100 to 129, with its
    // centre at 114. So a moves down by 10 to 110.
    QCOMPARE(a->geometry().pos().y(), (100 + 150 - 1) / 2 - (100 + 100 + 29) / 2 + 100);
}

void tst_WysiwygScene::gridDrawing()
{
    SceneCanvas canvas;
    // Source and target rectangles are equal, so one image pixel is one scene unit and the checks
    // can use scene coordinates directly.
    auto render = [&canvas] {
        QImage image(200, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        canvas.scene.render(&painter, QRectF(0, 0, 200, 100), QRectF(0, 0, 200, 100));
        return image;
    };
    const QColor point(105, 105, 105);
    canvas.scene.enableGridAttraction(true, 3);
    QImage image = render();
    // Points are counted from the left edge of the work area at x 10. With a step of 3, the
    // offsets 12 and 24 carry points, but 6 doesn't: a fine grid is drawn at a wider spacing than
    // its step.
    QCOMPARE(image.pixelColor(10 + 12, 12), point);
    QCOMPARE(image.pixelColor(10 + 24, 36), point);
    QCOMPARE(image.pixelColor(10 + 6, 12), QColor(Qt::white));
    // The work-area frame.
    QCOMPARE(image.pixelColor(10, 50), QColor(Qt::black));

    // A step or distance of 0 is refused: the grid keeps the stored ones.
    canvas.scene.enableGridAttraction(true, 20);
    canvas.scene.enableGridAttraction(true, 0, 0);
    QCOMPARE(canvas.scene.gridStep(), 20);
    QCOMPARE(canvas.scene.gridSensibility(), 4);
    image = render();
    QCOMPARE(image.pixelColor(10 + 20, 40), point);
    // With the step of 20 the point at offset 12 is gone, so the new step has replaced the old
    // spacing.
    QCOMPARE(image.pixelColor(10 + 12, 12), QColor(Qt::white));

    canvas.scene.enableGridAttraction(false);
    image = render();
    QCOMPARE(image.pixelColor(10 + 20, 40), QColor(Qt::white));
}

void tst_WysiwygScene::controlFlag()
{
    SceneCanvas canvas;
    canvas.view.setFocus();
    // As the platform sends them: a Control press carries the modifiers held before it.
    auto send = [&canvas](QEvent::Type type, Qt::KeyboardModifiers before) {
        // The event goes straight to the view, so the flag follows these events and not the real
        // state of the keyboard.
        QKeyEvent event(type, Qt::Key_Control, before);
        QApplication::sendEvent(&canvas.view, &event);
    };
    send(QEvent::KeyPress, Qt::NoModifier);
    QVERIFY(canvas.scene.isControlHeld());
    // The next press of any kind, an auto-repeated Control included, clears it.
    send(QEvent::KeyPress, Qt::ControlModifier);
    QVERIFY(!canvas.scene.isControlHeld());
    // Control with Shift held.
    send(QEvent::KeyPress, Qt::ShiftModifier);
    QVERIFY(!canvas.scene.isControlHeld());
    send(QEvent::KeyPress, Qt::NoModifier);
    QVERIFY(canvas.scene.isControlHeld());
    send(QEvent::KeyRelease, Qt::ControlModifier);
    QVERIFY(!canvas.scene.isControlHeld());
}

void tst_WysiwygScene::snapshot()
{
    SceneCanvas canvas;
    // The snapshot shows the scene at a quarter of its size: 800 pixels of page height fit into
    // 200. This box covers 400 to 500 and appears at 100 to 125, so 110 is inside while 99 and 126
    // are outside.
    canvas.box(QPoint(400, 400), QSize(100, 100), 0);
    // Selected and placed at the very corner, so that a selection frame, if it were drawn, would
    // change the pixel at (0, 0).
    WysiwygComponent *selected = canvas.box(QPoint(0, 0), QSize(40, 40), 4);
    canvas.scene.selectComponents({selected});

    const QImage transparent = canvas.scene.renderSnapshot(QSize(200, 200), false).toImage();
    QCOMPARE(transparent.size(), QSize(200, 200));
    QCOMPARE(transparent.pixelColor(110, 110), QColor(Qt::red));
    QCOMPARE(transparent.pixelColor(99, 110).alpha(), 0);
    QCOMPARE(transparent.pixelColor(126, 126).alpha(), 0);
    // No selection frame: the box is red up to its edge.
    QCOMPARE(transparent.pixelColor(0, 0), QColor(Qt::red));

    const QImage opaque = canvas.scene.renderSnapshot(QSize(200, 200), true).toImage();
    // This pixel shows scene point (200, 600), where there is no component: it is white here and
    // would be transparent without the background.
    QCOMPARE(opaque.pixelColor(50, 150), QColor(Qt::white));
    QCOMPARE(opaque.pixelColor(110, 110), QColor(Qt::red));
}

void tst_WysiwygScene::editActions()
{
    SceneCanvas canvas;
    struct Expected
    {
        const char *key;
        const char *text;
        QKeySequence shortcut;
    };
    // The standard key values are resolved by Qt for the running platform, while the ones given as
    // text are fixed. shortcut() returns the first key of an action; the alternatives for redo are
    // checked separately below.
    const QList<Expected> table{
        {"cut", "Cu&t", QKeySequence(QKeySequence::Cut)},
        {"copy", "&Copy", QKeySequence(QKeySequence::Copy)},
        {"paste", "&Paste", QKeySequence(QKeySequence::Paste)},
        {"undo", "Undo", QKeySequence(QKeySequence::Undo)},
        {"redo", "Redo", QKeySequence(QStringLiteral("Ctrl+Y"))},
        {"select_all", "Select All", QKeySequence(QKeySequence::SelectAll)},
        {"unselect", "Unselect", QKeySequence(QStringLiteral("Shift+Ctrl+A"))},
        {"delete", "Delete", QKeySequence(QStringLiteral("Del"))},
        {"duplicate", "Duplicate", QKeySequence(QStringLiteral("Ctrl+D"))},
    };
    canvas.scene.createEditActions();
    for (const Expected &expected : table) {
        QAction *action = canvas.scene.editAction(QString::fromLatin1(expected.key));
        // Reports the key of the failing entry, since the loop alone wouldn't show which one it
        // was.
        QVERIFY2(action, expected.key);
        QCOMPARE(action->text(), QString::fromLatin1(expected.text));
        QCOMPARE(action->shortcut(), expected.shortcut);
    }
    QCOMPARE(canvas.scene.editAction(QStringLiteral("redo"))->shortcuts(),
             QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Y")),
                                  QKeySequence(QStringLiteral("Alt+Shift+Backspace")),
                                  QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    QCOMPARE(canvas.scene.editAction(QStringLiteral("delete"))->shortcuts().size(), 1);
    // With the view set, "select_all" belongs to the view.
    QCOMPARE(canvas.scene.editAction(QStringLiteral("select_all"))->parent(), &canvas.view);

    // A scene without a view and without a call to createEditActions still hands out its actions.
    // There is no view to own "select_all", so it has no parent.
    WysiwygScene alone;
    QCOMPARE(alone.editAction(QStringLiteral("select_all"))->parent(), nullptr);
    QVERIFY(!alone.editAction(QStringLiteral("undo"))->isEnabled());

    // Unselect clears the selection and pushes nothing.
    WysiwygComponent *item = canvas.box(QPoint(50, 50), QSize(40, 40), 0);
    canvas.scene.selectComponents({item});
    canvas.scene.editAction(QStringLiteral("unselect"))->trigger();
    QVERIFY(canvas.scene.selectedComponents().isEmpty());
    QCOMPARE(canvas.stack()->count(), 0);
    canvas.scene.editAction(QStringLiteral("select_all"))->trigger();
    QCOMPARE(canvas.scene.selectedComponents(), QList<WysiwygComponent *>{item});
}

void tst_WysiwygScene::arrangementActionsShared()
{
    SceneCanvas canvas;
    QMenu first;
    QMenu second;
    canvas.scene.addArrangementActions(&first);
    canvas.scene.addArrangementActions(&second);
    // The positions matter: the indexes 0, 6 and 8 used below refer to this list. The entries with
    // empty text stand between rotation, stacking and alignment.
    const QStringList texts{
        "Rotate clockwise", "RotateAnticlockwise", "", "Set to Back Zindex", "Set toFront Zindex",
        "backwardZindex",   "forward Zindex",      "", "Align objects"};
    QStringList shown;
    const QList<QAction *> actions = first.actions();
    for (QAction *action : actions)
        shown.append(action->text());
    QCOMPARE(shown, texts);
    // Both menus hold the same action object, not a copy, so its state and shortcut are the same
    // in each.
    QCOMPARE(actions.at(0), second.actions().at(0));
    QCOMPARE(actions.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    QCOMPARE(actions.at(6)->shortcut(), QKeySequence(QStringLiteral("Alt+Shift+Ctrl+F")));
    QMenu *align = actions.at(8)->menu();
    QVERIFY(align);
    QCOMPARE(align->actions().size(), 7);
    QCOMPARE(align->actions().at(2)->text(), QStringLiteral("Align right"));
    QCOMPARE(align->actions().at(2)->shortcut(), QKeySequence(QStringLiteral("Meta+Alt+R")));

    QPointer<QAction> shared = actions.at(0);
    canvas.scene.rebuildArrangementActions(&first);
    // Rebuilding deletes the old actions. Qt takes a deleted action out of every widget that holds
    // it, so the second menu loses them as well.
    QVERIFY(!shared);
    QVERIFY(!second.actions().contains(shared.data()));
    // The first menu has nine entries and not eighteen, because the new actions replace the old
    // ones.
    QCOMPARE(first.actions().size(), 9);
}

void tst_WysiwygScene::shortcutsOfferedToEditors()
{
    SceneCanvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(50, 50), QSize(40, 40), 0);
    canvas.scene.selectComponents({item});

    // An in-place editor with the focus decides alone.
    item->setInPlaceEditing(true);
    QVERIFY(item->hasFocus());
    // The module now claims each key it is offered. The Delete must therefore stop at the editor,
    // and the component has to survive.
    CanvasBoxModule::takesShortcuts = true;
    canvas.scene.action_global_Delete();
    QCOMPARE(CanvasBoxModule::offeredShortcuts, QList<QKeySequence>{QKeySequence::Delete});
    QVERIFY(canvas.scene.componentById(item->getComponentId()));
    CanvasBoxModule::takesShortcuts = false;
    // Refused this time, but the key must still have been offered to the editor first.
    canvas.scene.action_global_Copy();
    QCOMPARE(CanvasBoxModule::offeredShortcuts.last(), QKeySequence(QKeySequence::Copy));
    // Ends the editing, so that the next part tests the focused field and not the module.
    item->setInPlaceEditing(false);

    // A focused field known to the event filter keeps Delete.
    QLineEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    // The registration ties the field to the Delete key. While the field has the focus, the scene
    // leaves that key to it.
    QvEventFilter::instance()->registerObject(
        QEvent::ShortcutOverride, &field, QString(),
        QVariant::fromValue(QKeySequence(QKeySequence::Delete)), nullptr);
    field.activateWindow();
    field.setFocus();
    // Focus arrives with the window's activation, which takes the event loop some time, so the
    // check has to wait for it.
    QTRY_COMPARE(QApplication::focusWidget(), &field);
    canvas.scene.action_global_Delete();
    QVERIFY(canvas.scene.componentById(item->getComponentId()));
    field.clearFocus();
    field.hide();
    // The last part is the counter-check: with the field out of the way, the same call on the same
    // selection does delete.
    canvas.scene.selectComponents({item});
    canvas.scene.action_global_Delete();
    // The item can still be asked for its id, because the removed object isn't deleted until the
    // event loop runs.
    QVERIFY(!canvas.scene.componentById(item->getComponentId()));
}

void tst_WysiwygScene::undoLeftToFocusWidget()
{
    SceneCanvas canvas;
    canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString());
    QLineEdit field;
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QvEventFilter::instance()->registerObject(QEvent::ShortcutOverride, &field, QString(),
                                              QVariant::fromValue(QKeySequence(QKeySequence::Undo)),
                                              nullptr);
    field.activateWindow();
    field.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &field);
    canvas.scene.undo();
    // The step is still applied: the field is registered for Undo and has the focus, so the scene
    // doesn't touch its own history.
    QCOMPARE(canvas.stack()->index(), 1);
}

VELLORIA_TEST_MAIN(tst_WysiwygScene)
#include "tst_WysiwygScene.moc"
