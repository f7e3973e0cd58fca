/*
 * Drives a WysiwygView and its scene with key, mouse, wheel and drop events, then checks the
 * selection, geometry, undo stack and helper windows that result. Test functions that need an
 * editor build their own Editor, so selection, undo steps and windows do not carry over from one
 * to the next. The history and inspector tests go through the view to reach its dialog and window,
 * while the scene supplies the state both sides are compared against. Whatever fades or closes
 * with a delay is polled with the QTRY macros; the rest is checked directly after the call.
 */
#include "CanvasTestClasses.h"
#include "TestMain.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygUndoHistoryDialog.h"
#include "editor/WysiwygUndoView.h"

#include <QDialogButtonBox>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The scene is declared before the view, so it is built first and destroyed last; the view never
// outlives the scene it shows. Swapping the two members would reverse that.
struct Editor
{
    // The default page is taller than the viewport, which wheelWithoutScrollBar relies on for a
    // vertical scroll bar. The label set here comes back in undoHistory as the text of row 0.
    explicit Editor(const QSizeF &page = QSizeF(1000, 800))
    {
        view.setUndoEmptyLabel(QStringLiteral("<Begin page>"));
        QVERIFY(showEditor(view, scene, page));
        view.initializeWysiwygView();
    }

    WysiwygComponent *box(const QPoint &pos, int z)
    {
        return addTestBox(scene, pos, QSize(40, 40), z);
    }

    // Delivers the key synchronously to the view itself, so the result can be checked on the next
    // line and does not depend on which widget has the focus. No release event follows.
    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(&view, &event);
    }

    DropScene scene;
    TestEditorView view;
};

} // namespace

// QtTest runs the private slots in the order declared, and pairs editorKeys with editorKeys_data
// by name. Since the class lives in a .cpp file, its moc output has to be included at the end.
class tst_WysiwygView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void zoom();
    void modifiedState();
    void editorKeys_data();
    void editorKeys();
    void wheelWithoutScrollBar();
    void clickSelects();
    void dropsOutsideComponents();
    void reloadVisibleComponents();
    void undoHistory();
    void undoHistoryJumpSelectsLastStep();
    void inspectorWindow();
    void inspectorClosedByUser();
};

void tst_WysiwygView::initTestCase()
{
    registerCanvasTestClasses();
}

void tst_WysiwygView::zoom()
{
    Editor editor;
    QSignalSpy spy(&editor.view, &WysiwygView::zoomChanged);
    // Twenty steps are more than enough to reach the upper limit, so the factor must stop at
    // exactly 4.0.
    for (int i = 0; i < 20; ++i)
        editor.view.zoomIn();
    QCOMPARE(editor.view.zoomFactor(), 4.0);
    spy.clear();
    // A step at the limit changes nothing but still emits zoomChanged once, carrying the unchanged
    // 4.0.
    editor.view.zoomIn();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toReal(), 4.0);
    QCOMPARE(editor.view.transform(), QTransform::fromScale(4.0, 4.0));
    for (int i = 0; i < 30; ++i)
        editor.view.zoomOut();
    QCOMPARE(editor.view.zoomFactor(), 0.2);
    // Moves off the lower limit of 0.2 first, so that the reset starts from an intermediate
    // factor.
    editor.view.zoomIn();
    editor.view.zoomIn();
    editor.view.resetZoom();
    QCOMPARE(editor.view.zoomFactor(), 1.0);
    QCOMPARE(editor.view.transform(), QTransform());
}

void tst_WysiwygView::modifiedState()
{
    Editor editor;
    QSignalSpy spy(&editor.view, &WysiwygView::modified);
    editor.view.setModified();
    QVERIFY(editor.view.isModified());
    // The title is just Qt's placeholder for the modified marker, which a window shows only while
    // it is flagged as modified.
    QCOMPARE(editor.view.windowTitle(), QStringLiteral("[*]"));
    editor.view.setModified(false);
    QVERIFY(!editor.view.isModified());
    // One signal for each of the two calls, the last one carrying the new state, false.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().toBool(), false);
}

void tst_WysiwygView::editorKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Position expected after the key, for a box that starts at (100, 100). An arrow moves it by
    // one unit, so up gives (100, 99). Rows with removed set to true never have their position
    // compared.
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("removed");
    const QPoint start(100, 100);
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << start
                               << true;
    QTest::newRow("shift backspace")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ShiftModifier) << start << false;
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << QPoint(100, 99) << false;
    QTest::newRow("down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << QPoint(100, 101)
                          << false;
    QTest::newRow("left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QPoint(99, 100)
                          << false;
    // Some platforms, macOS among them, flag ordinary arrow keys with the keypad modifier, so it
    // must not block the move the way Ctrl does in the next row.
    QTest::newRow("keypad right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << QPoint(101, 100) << false;
    QTest::newRow("ctrl right") << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << start << false;
}

void tst_WysiwygView::editorKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QPoint, position);
    QFETCH(bool, removed);
    Editor editor;
    WysiwygComponent *item = editor.box(QPoint(100, 100), 0);
    // Taken before the key is sent: backspace removes the component, and from then on it is looked
    // up by id instead of through the pointer.
    const QString id = item->getComponentId();
    editor.scene.selectComponents({item});
    editor.press(key, modifiers);
    QCOMPARE(!editor.scene.componentById(id), removed);
    if (!removed)
        QCOMPARE(item->geometry().pos(), position);

    // Without a selection the arrows are left to the view, which scrolls.
    editor.scene.clearSelection();
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QVERIFY(!editor.view.handleKeyPress(&arrow));
}

void tst_WysiwygView::wheelWithoutScrollBar()
{
    // A 300 x 200 page fits into the view, so there is no vertical bar; the horizontal range is
    // emptied too, leaving the wheel nothing to scroll.
    Editor editor(QSizeF(300, 200));
    editor.view.horizontalScrollBar()->setRange(0, 0);
    QVERIFY(!editor.view.verticalScrollBar()->isVisible());
    const QPointF at(50, 50);
    QWheelEvent wheel(at, editor.view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt events start out accepted. Without clearing the flag, the check below would say nothing
    // about how the view treated the wheel.
    wheel.setAccepted(false);
    QApplication::sendEvent(editor.view.viewport(), &wheel);
    QVERIFY(wheel.isAccepted());
    QCOMPARE(editor.view.verticalScrollBar()->value(), 0);

    // At the top of a taller page, turning up is dropped as well.
    Editor tall;
    QVERIFY(tall.view.verticalScrollBar()->isVisible());
    QWheelEvent up(at, tall.view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tall.view.viewport(), &up);
    QCOMPARE(tall.view.verticalScrollBar()->value(), 0);
    // The same page does scroll downwards, which shows that the 0 above comes from being at the
    // top and not from a wheel that has no effect.
    QWheelEvent down(at, tall.view.mapToGlobal(at.toPoint()), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tall.view.viewport(), &down);
    QVERIFY(tall.view.verticalScrollBar()->value() > 0);
}

void tst_WysiwygView::clickSelects()
{
    Editor editor;
    WysiwygComponent *item = editor.box(QPoint(100, 100), 0);
    QSignalSpy released(&editor.scene, &WysiwygScene::selectionHasChanged);
    // Scene point (120, 120) is the centre of the 40 x 40 box at (100, 100); it is mapped because
    // mouseClick expects viewport coordinates.
    QTest::mouseClick(editor.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      editor.view.mapFromScene(QPointF(120, 120)));
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{item});
    // Press and release together report one selection change, and the suspension must be over once
    // the click has ended.
    QCOMPARE(released.count(), 1);
    QVERIFY(!editor.scene.isSelectionSuspended());
    // A click that moves nothing is no undo step.
    QCOMPARE(editor.scene.undoStack()->count(), 0);
}

void tst_WysiwygView::dropsOutsideComponents()
{
    Editor editor;
    editor.box(QPoint(100, 100), 0);
    QMimeData mime;
    mime.setText(QStringLiteral("dropped"));
    for (const QPointF &at : {QPointF(500, 300), QPointF(120, 120)}) {
        // No real drag precedes the drop, so position, data, widget and actions are all filled in
        // by hand. The event keeps only a pointer to the mime data, which therefore lives outside
        // the loop.
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setScenePos(at);
        drop.setMimeData(&mime);
        drop.setWidget(editor.view.viewport());
        drop.setPossibleActions(Qt::CopyAction);
        drop.setProposedAction(Qt::CopyAction);
        QApplication::sendEvent(&editor.scene, &drop);
    }
    // The empty page and a component whose module refuses the data.
    QCOMPARE(editor.scene.drops, 2);
}

void tst_WysiwygView::reloadVisibleComponents()
{
    Editor editor;
    editor.box(QPoint(100, 100), 0);
    editor.box(QPoint(300, 100), 4)->hide();
    // The counter is static and shared by all boxes, so it is reset after both exist; only reloads
    // caused by the next call count. The hidden box is skipped, hence 1 and not 2.
    CanvasBoxModule::reloadCount = 0;
    editor.view.reloadAllComponents();
    QCOMPARE(CanvasBoxModule::reloadCount, 1);
}

void tst_WysiwygView::undoHistory()
{
    Editor editor;
    QList<WysiwygComponent *> added;
    for (int i = 0; i < 3; ++i)
        added.append(editor.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString()));
    // Each new element is placed 10 to the right of and 10 below the one before.
    QCOMPARE(added.at(1)->geometry().pos() - added.at(0)->geometry().pos(), QPoint(10, 10));
    QCOMPARE(added.at(2)->geometry().pos() - added.at(1)->geometry().pos(), QPoint(10, 10));
    // Three additions put the stack index at 3; two undos and a redo take it to 1 and then 2, the
    // row the history must show as current.
    editor.scene.undo();
    editor.scene.undo();
    editor.scene.redo();
    QCOMPARE(editor.scene.selectedCount() + 0, 1);

    editor.view.showUndoHistory();
    WysiwygUndoHistoryDialog *dialog = editor.view.undoHistoryDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Undo Redo history"));
    QCOMPARE(dialog->size(), QSize(330, 415));
    QCOMPARE(dialog->windowFlags() & Qt::Tool, Qt::Tool);
    WysiwygUndoView *list = dialog->undoView();
    QCOMPARE(list->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(list->scene(), &editor.scene);
    // Three steps plus the row for the state before the first of them.
    QCOMPARE(list->model()->rowCount(), 4);
    QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("<Begin page>"));
    QCOMPARE(list->currentIndex().row(), 2);
    editor.view.showUndoHistory();
    QCOMPARE(editor.view.undoHistoryDialog(), dialog);

    // Choosing a row moves the undo stack to that index. Row 0 undoes all the additions, so the
    // scene ends up empty.
    list->setCurrentIndex(list->model()->index(0, 0));
    QCOMPARE(editor.scene.undoStack()->index(), 0);
    QVERIFY(editor.scene.items().isEmpty());

    // The guarded pointer turns null when the dialog is destroyed, which may happen only once the
    // event loop runs. The plain dialog pointer must not be used after this; showing the history
    // again has to provide a dialog once more.
    QPointer<WysiwygUndoHistoryDialog> closing = dialog;
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    QTRY_VERIFY(!closing);
    editor.view.showUndoHistory();
    QVERIFY(editor.view.undoHistoryDialog());
}

void tst_WysiwygView::undoHistoryJumpSelectsLastStep()
{
    Editor editor;
    WysiwygComponent *a = editor.box(QPoint(100, 100), 0);
    WysiwygComponent *b = editor.box(QPoint(300, 100), 4);
    WysiwygComponent *c = editor.box(QPoint(500, 100), 8);
    QList<WysiwygComponent *> items{a, b, c};
    for (WysiwygComponent *item : items) {
        // Every box is moved down by 50, from y 100 to y 150, in a step of its own. Row n of the
        // history thus stands for the first n moves being done.
        WysiwygComponentGeometricData geo = item->geometry();
        geo.setPos(geo.pos() + QPoint(0, 50));
        editor.scene.pushMove({item}, {geo}, false);
    }
    editor.view.showUndoHistory();
    WysiwygUndoView *list = editor.view.undoHistoryDialog()->undoView();
    QCOMPARE(list->currentIndex().row(), 3);

    // Two rows up: the older of the two steps is undone last and alone selects.
    list->setCurrentIndex(list->model()->index(1, 0));
    QCOMPARE(editor.scene.undoStack()->index(), 1);
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{b});
    QCOMPARE(b->geometry().pos(), QPoint(300, 100));
    QCOMPARE(c->geometry().pos(), QPoint(500, 100));

    // Forward again: only the last step redone selects.
    list->setCurrentIndex(list->model()->index(3, 0));
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{c});

    // A plain undo after a jump keeps the history's flags consistent.
    editor.scene.undo();
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{c});

    // After a jump back, every later redo selects its own step again.
    list->setCurrentIndex(list->model()->index(0, 0));
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{a});
    editor.scene.redo();
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{a});
    editor.scene.redo();
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{b});
    editor.scene.undo();
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{b});
    editor.scene.undo();
    QCOMPARE(editor.scene.selectedComponents(), QList<WysiwygComponent *>{a});
}

void tst_WysiwygView::inspectorWindow()
{
    Editor editor;
    WysiwygInspector *inspector = editor.view.inspector();
    QVERIFY(inspector);
    QCOMPARE(inspector->windowTitle(), QStringLiteral("Inspector"));
    QCOMPARE(inspector->size(), QSize(210, 350));
    QVERIFY(inspector->isWindow());
    QVERIFY(!inspector->isVisible());
    QCOMPARE(inspector->windowOpacity(), 0.0);

    WysiwygComponent *item = editor.box(QPoint(100, 100), 0);
    editor.scene.selectComponents({item});
    // The window fades in, so the opacity is polled until it reaches 1.0.
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    QVERIFY(inspector->isVisible());

    // Neither minimised nor maximised.
    inspector->showMaximized();
    QVERIFY(!(inspector->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)));

    // Kept inside the screen: the top edge at least 20 pixels above the bottom.
    const QRect area = inspector->screen()->availableGeometry();
    // On a screen area from (0, 0) with its bottom at 599, the window is put at (10, 599) and must
    // be remembered at (10, 579); x is left alone.
    inspector->move(area.left() + 10, area.bottom());
    inspector->keepInsideDesktop();
    QCOMPARE(inspector->rememberedPosition(), QPoint(area.left() + 10, area.bottom() - 20));

    // Keys that no inspector widget takes reach the editor.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(inspector, &backspace);
    QVERIFY(!editor.scene.componentById(item->getComponentId()));
    QTRY_VERIFY(!inspector->isVisible());
}

void tst_WysiwygView::inspectorClosedByUser()
{
    Editor editor;
    WysiwygInspector *inspector = editor.view.inspector();
    WysiwygComponent *a = editor.box(QPoint(100, 100), 0);
    WysiwygComponent *b = editor.box(QPoint(300, 100), 4);
    editor.scene.selectComponents({a});
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    inspector->close();
    QVERIFY(inspector->isClosedByUser());
    QTRY_VERIFY(!inspector->isVisible());

    // Created after the close, so it sees only requests made while the user's choice to close the
    // window is in force.
    QSignalSpy required(&editor.scene, &WysiwygScene::inspector_required);
    editor.scene.selectComponents({b});
    QCOMPARE(required.count(), 0);
    // The selection passes through none on its way from a to b: not even the fade out of that
    // shows the window, neither now nor within the fade's time.
    QVERIFY(!inspector->isVisible());
    // Passes only by timing out, so a successful run always spends the full 350 ms here.
    QVERIFY(!QTest::qWaitFor([&] { return inspector->isVisible(); }, 350));

    // An explicit request lifts the user's close, and the window fades in again for the selected
    // b.
    editor.scene.showInspector();
    QVERIFY(!inspector->isClosedByUser());
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    QVERIFY(inspector->isVisible());
}

VELLORIA_TEST_MAIN(tst_WysiwygView)
#include "tst_WysiwygView.moc"
