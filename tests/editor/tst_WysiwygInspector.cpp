/*
 * Tests the inspector palette as a window that fades in and out, as a tab bar above stacked
 * sheets, and as a mirror of the scene's selection, then the geometry sheet in detail. A test
 * makes its own InspectorTestEditor, adds boxes and selects them; the selection decides which
 * sheets are shown and binds them to the selected components. Edits made through the fields and
 * buttons then reach the component data and the undo stack, where the tests look for them. Fades
 * and width changes run on timers, so their end is awaited with the QTRY macros and not checked at
 * once.
 */
#include "InspectorTestEditor.h"
#include "TestMain.h"

#include "editor/DraggableWidget.h"
#include "editor/InspectorGeometry.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygStackedWidget.h"
#include "editor/WysiwygTitleBar.h"
#include "editor/WysiwygToolBar.h"
#include "editor/WysiwygToolBarButton.h"
#include "editor/WysiwygToolBarButtonContainer.h"
#include "widgets/WheelSpinBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTimeLine>
#include <QTimer>
#include <QUndoStack>

class tst_WysiwygInspector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // The window
    void startsHiddenAsATitledToolWindow();
    void comesBackAboveTheScreenBottom();
    void isNeitherMinimisedNorMaximised();
    void closedByUserStaysHidden();
    void unusedKeysReachTheView();

    // Tab bar and stack
    void tabBarAndLookups();
    void tabLeftOfTheCheckedOneDrawsBlack();
    void stackSizeFollowsTheSheet();
    void tabsKeepTheWidthAndTheRightEdge();
    void titleBarDragsItsWindow();

    // Selection
    void selectionShowsTheSharedSheets();
    void currentTabIsKeptWhenShown();
    void emptySelectionLeavesTabsUnbound();
    void tabClickReachesTheModules();
    void currentSheetTakesKeySequences();

    // Geometry sheet
    void twoSelectedDisableThePlaceFields();
    void keptProportionResizeUndoesAndKeepsTheSize();
    void proportionRule_data();
    void proportionRule();
    void quarterTurns_data();
    void quarterTurns();
    void layerDialogSetsEveryBoundComponent();
    void dragsAreShownLive();
    void plainComponentShowsNoRotation();
};

void tst_WysiwygInspector::initTestCase()
{
    registerInspectorTestClasses();
}

void tst_WysiwygInspector::startsHiddenAsATitledToolWindow()
{
    InspectorTestEditor editor;
    WysiwygInspector *inspector = editor.inspector();
    QCOMPARE(inspector->windowTitle(), QStringLiteral("Inspector"));
    QCOMPARE(inspector->size(), QSize(210, 350));
    QVERIFY(inspector->isHidden());
    // Starts fully transparent, so the first fade in begins from nothing.
    QCOMPARE(inspector->windowOpacity(), 0.0);
    QVERIFY(inspector->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(inspector->findChild<QTimeLine *>()->duration(), 300);
    QCOMPARE(inspector->toolBar()->titleBar()->titleText(), QStringLiteral("Inspector"));

    inspector->fadeIn();
    QVERIFY(inspector->isVisible());
    // The window is visible at once, but its opacity climbs along the 300 ms time line. The macro
    // keeps the event loop running until the end value is reached.
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    inspector->fadeOut(false);
    // The window is hidden only when the fade has ended, hence the wait.
    QTRY_VERIFY(inspector->isHidden());
}

void tst_WysiwygInspector::comesBackAboveTheScreenBottom()
{
    InspectorTestEditor editor;
    WysiwygInspector *inspector = editor.inspector();
    const QRect area = inspector->screen()->availableGeometry();
    inspector->fadeIn();
    // Dragged by the user while shown, then shown again.
    inspector->move(area.left() + 10, area.bottom() - 5);
    // A move made while the window is shown becomes the remembered position. It may arrive with a
    // later event, so the test waits for it.
    QTRY_COMPARE(inspector->rememberedPosition().y(), area.bottom() - 5);
    inspector->fadeIn();
    // Showing the palette again lifts it to at least 20 pixels above the bottom of the screen,
    // where its title bar can still be grabbed: bottom - 5 becomes bottom - 20.
    QCOMPARE(inspector->rememberedPosition().y(), area.bottom() - 20);
    QCOMPARE(inspector->y(), area.bottom() - 20);
    inspector->move(area.right() + 100, area.top() - 50);
    inspector->keepInsideDesktop();
    // Both directions are corrected: too far to the right, x becomes the right edge less the
    // window's width; above the screen, y becomes its top.
    QCOMPARE(inspector->rememberedPosition(),
             QPoint(area.right() - inspector->width(), area.top()));
}

void tst_WysiwygInspector::isNeitherMinimisedNorMaximised()
{
    InspectorTestEditor editor;
    WysiwygInspector *inspector = editor.inspector();
    inspector->fadeIn();
    inspector->setWindowState(Qt::WindowMaximized);
    // Checked without waiting: the state has to be refused by the time the call returns.
    QVERIFY(!(inspector->windowState() & Qt::WindowMaximized));
    inspector->setWindowState(Qt::WindowMinimized);
    QVERIFY(!(inspector->windowState() & Qt::WindowMinimized));
}

void tst_WysiwygInspector::closedByUserStaysHidden()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    WysiwygInspector *inspector = editor.inspector();
    QVERIFY(inspector->isVisible());
    // Calls the handler of the close button directly. This is what sets the flag that tells a
    // closing by the user from hiding after an empty selection.
    inspector->toolBar()->titleBar_closeButtonClicked();
    QVERIFY(inspector->isClosedByUser());
    QVERIFY(inspector->isHidden());
    // Selecting a box showed the inspector above. After the user has closed it, the same selection
    // must leave it hidden.
    editor.scene.clearSelection();
    editor.select({a});
    QVERIFY(inspector->isHidden());
    // Asking for the inspector explicitly clears the flag, so later selections may show it again.
    editor.view.showInspector();
    QVERIFY(!inspector->isClosedByUser());
    QVERIFY(inspector->isVisible());
}

void tst_WysiwygInspector::unusedKeysReachTheView()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    WysiwygToolBarButton *tab = editor.inspector()->toolBar()->buttonBar()->buttons().first();
    // The key goes to a tab button, which has no use for it. It has to travel on to the view,
    // where Backspace deletes the selected component.
    QTest::keyClick(tab, Qt::Key_Backspace);
    QTRY_VERIFY(editor.scene.componentById(a->getComponentId()) == nullptr);
}

void tst_WysiwygInspector::tabBarAndLookups()
{
    InspectorTestEditor editor;
    WysiwygInspector *inspector = editor.inspector();
    WysiwygToolBar *bar = inspector->toolBar();
    QCOMPARE(bar->allSheets().size(), 3);
    // This sheet is already among the three, and adding it a second time must create neither a
    // second entry nor a second tab.
    inspector->addSheet(editor.testSheet());
    QCOMPARE(bar->allSheets().size(), 3);
    QCOMPARE(bar->buttonBar()->buttons().size(), 3);
    // The name is written in lower case on purpose: the lookup ignores case. An unknown name gives
    // null.
    QCOMPARE(inspector->sheet(QStringLiteral("inspectorgeometry")),
             static_cast<WysiwygInspectorSheet *>(editor.geometrySheet()));
    QVERIFY(!inspector->sheet(QStringLiteral("NoSuchSheet")));
    // The sheet's title is the tab's tool tip; its own style sheet gives way to the stack's.
    QCOMPARE(bar->buttonForSheet(editor.testSheet())->toolTip(), QStringLiteral("Test sheet"));
    QVERIFY(editor.geometrySheet()->styleSheet().isEmpty());
    QVERIFY(bar->stackedWidget()->styleSheet().startsWith(
        QStringLiteral("* {\n\tfont-size: 11px;\n}")));
    QVERIFY(!bar->buttonForSheet(editor.geometrySheet())->icon().isNull());
}

void tst_WysiwygInspector::tabLeftOfTheCheckedOneDrawsBlack()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    WysiwygToolBar *bar = editor.inspector()->toolBar();
    const QList<WysiwygToolBarButton *> tabs = bar->buttonBar()->buttons();
    tabs.at(1)->click();
    QCOMPARE(editor.inspector()->currentSheet(), editor.singleSheet());
    // Reads the pixel at half height in the tab's last column, where it draws the line towards its
    // right neighbour.
    const auto separator = [](WysiwygToolBarButton *tab) {
        const QImage shot = tab->grab().toImage();
        return shot.pixelColor(shot.width() - 1, shot.height() / 2);
    };
    // Tab 1 is checked, so the line on its left side belongs to tab 0 and is drawn black there.
    // Tab 2 keeps the usual colour.
    QCOMPARE(separator(tabs.at(0)), QColor(Qt::black));
    QCOMPARE(separator(tabs.at(2)), QColor(QStringLiteral("#414444")));
}

void tst_WysiwygInspector::stackSizeFollowsTheSheet()
{
    // Declared before its pages, which become its children when added. The pages are destroyed
    // first and leave their parent, so the stack never deletes an object on the stack frame.
    WysiwygStackedWidget stack;
    QWidget narrow;
    narrow.setMinimumSize(50, 40);
    stack.addWidget(&narrow);
    // The page asks for only 50 pixels, but the stack does not go below a width of 210.
    QCOMPARE(stack.sizeHint().width(), 210);
    InspectorSingleSheet base;
    stack.addWidget(&base);
    stack.setCurrentWidget(&base);
    QVERIFY(stack.sizeHint().height() >= 380);
    QVERIFY(stack.minimumSizeHint().height() >= 380);
    stack.unblockMinimumSizeHint();
    // An invalid size tells a layout that there is no minimum. Unblocking thus lets the window get
    // smaller than the sheet, until blocking brings the minimum back.
    QCOMPARE(stack.minimumSizeHint(), QSize(-1, -1));
    stack.blockMinimumSizeHint();
    QVERIFY(stack.minimumSizeHint().height() >= 380);
    stack.removeWidget(&narrow);
    stack.removeWidget(&base);
}

// Going from tab to tab, the palette keeps the width of its widest sheet and grows to the left:
// it never reaches over what lies at its right (the layers dock beside the canvas).
void tst_WysiwygInspector::tabsKeepTheWidthAndTheRightEdge()
{
    InspectorTestEditor editor;
    WysiwygInspector *inspector = editor.inspector();
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    // Makes one sheet much wider than the rest, and does so before the selection shows the sheets,
    // so that it sets the width from the start.
    editor.testSheet()->setMinimumWidth(420);
    editor.select({a});
    inspector->fadeIn();
    const QRect area = inspector->screen()->availableGeometry();
    inspector->move(area.left() + 300, area.top() + 40);
    // Noted after the move, as the edge that must not shift while the tabs change.
    const int right = inspector->geometry().right();
    QPropertyAnimation *animation = inspector->toolBar()->findChild<QPropertyAnimation *>();
    QList<int> widths;
    // Starts and ends with the same sheet and passes the wide one in between, so a palette that
    // grew or shrank on the way would give differing widths.
    for (QWidget *sheet :
         {static_cast<QWidget *>(editor.geometrySheet()),
          static_cast<QWidget *>(editor.testSheet()), static_cast<QWidget *>(editor.singleSheet()),
          static_cast<QWidget *>(editor.geometrySheet())}) {
        inspector->showSheet(qobject_cast<WysiwygInspectorSheet *>(sheet));
        // The size changes through an animation. Measuring before it has stopped would catch a
        // value in between.
        QTRY_COMPARE(animation->state(), QAbstractAnimation::Stopped);
        QCOMPARE(inspector->geometry().right(), right);
        widths.append(inspector->width());
    }
    // The geometry sheet comes first, yet the palette already has room for the 420 pixels of
    // another sheet: the widest one counts, not the current one.
    QVERIFY2(widths.first() >= 420, qPrintable(QString::number(widths.first())));
    QCOMPARE(widths, QList<int>(widths.size(), widths.first()));
}

void tst_WysiwygInspector::titleBarDragsItsWindow()
{
    QWidget window;
    window.resize(200, 100);
    auto *bar = new WysiwygTitleBar(&window);
    bar->setGeometry(0, 0, 200, 14);
    window.move(100, 100);
    window.show();
    // Global positions are reliable only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint start = window.frameGeometry().topLeft();
    // Sends press, move and release straight to the bar, with global positions worked out from
    // where the bar is at that moment. The pointer travels from (20, 5) to (50, 25), that is by
    // (30, 20).
    const auto drag = [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
        const QPoint press(20, 5);
        QMouseEvent down(QEvent::MouseButtonPress, press, bar->mapToGlobal(press), button, button,
                         modifiers);
        QApplication::sendEvent(bar, &down);
        const QPoint moved(50, 25);
        QMouseEvent move(QEvent::MouseMove, moved, bar->mapToGlobal(moved), Qt::NoButton, button,
                         modifiers);
        QApplication::sendEvent(bar, &move);
        QMouseEvent up(QEvent::MouseButtonRelease, moved, bar->mapToGlobal(moved), button,
                       Qt::NoButton, modifiers);
        QApplication::sendEvent(bar, &up);
    };
    // Only the plain left button drags the window. With Shift held, or with the right button, the
    // same movement has to leave it in place.
    drag(Qt::LeftButton, Qt::ShiftModifier);
    drag(Qt::RightButton, Qt::NoModifier);
    QCOMPARE(window.frameGeometry().topLeft(), start);
    drag(Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(window.frameGeometry().topLeft(), start + QPoint(30, 20));
}

void tst_WysiwygInspector::selectionShowsTheSharedSheets()
{
    InspectorTestEditor editor;
    WysiwygInspector *inspector = editor.inspector();
    WysiwygToolBar *bar = inspector->toolBar();
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    WysiwygComponent *b = editor.addBox(QPoint(80, 10), QSize(40, 40));
    WysiwygComponent *plain = editor.addPlainBox(QPoint(150, 10));

    editor.select({a});
    QCOMPARE(inspector->windowTitle(), QStringLiteral("Image properties"));
    QCOMPARE(bar->titleBar()->titleText(), QStringLiteral("Image properties"));
    QCOMPARE(bar->shownSheets(),
             (QList<QWidget *>{editor.testSheet(), editor.singleSheet(), editor.geometrySheet()}));
    // The sheet works on the component's working copy, which is a different object from the data
    // that the other tests read with data().
    QCOMPARE(editor.singleSheet()->currentData(),
             static_cast<WysiwygDataGeneric *>(InspectorTestEditor::workingCopy(a)));

    editor.select({a, b});
    QCOMPARE(inspector->windowTitle(), QStringLiteral("Properties inspector (2 elements)"));
    QCOMPARE(bar->shownSheets(), (QList<QWidget *>{editor.testSheet(), editor.geometrySheet()}));
    // This sheet handles one component at a time, so it disappears with the second one. Its data
    // pointer must be cleared as well, or it would go on pointing at the first box.
    QVERIFY(!editor.singleSheet()->isShown());
    QVERIFY(!editor.singleSheet()->currentData());
    QCOMPARE(inspector->boundModules().size(), 2);

    editor.select({a, plain});
    // Only sheets that all the selected components share are shown, and the plain box has just the
    // test sheet in common with the other.
    QCOMPARE(bar->shownSheets(), (QList<QWidget *>{editor.testSheet()}));

    // Edited in place, a component also shows the sheets of its in-place names.
    editor.select({plain});
    QCOMPARE(bar->shownSheets(), (QList<QWidget *>{editor.testSheet()}));
    plain->setInPlaceEditing(true);
    // Switching to editing in place does not alter the selection, so the scene is told by hand to
    // evaluate it again.
    editor.scene.selectionChange();
    QCOMPARE(bar->shownSheets(), (QList<QWidget *>{editor.testSheet(), editor.geometrySheet()}));
}

void tst_WysiwygInspector::currentTabIsKeptWhenShown()
{
    InspectorTestEditor editor;
    WysiwygInspector *inspector = editor.inspector();
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    WysiwygComponent *b = editor.addBox(QPoint(80, 10), QSize(40, 40));
    WysiwygComponent *plain = editor.addPlainBox(QPoint(150, 10));
    editor.select({a});
    inspector->showSheet(editor.geometrySheet());
    editor.select({b});
    // Both boxes offer the geometry sheet, so going from one to the other must not jump back to
    // the first tab.
    QCOMPARE(inspector->currentSheet(), editor.geometrySheet());
    editor.select({plain});
    // The plain box does not offer the geometry sheet. The inspector then falls back to a sheet
    // that it does have.
    QCOMPARE(inspector->currentSheet(), editor.testSheet());
    QCOMPARE(inspector->windowTitle(), QStringLiteral("Plain properties"));
}

void tst_WysiwygInspector::emptySelectionLeavesTabsUnbound()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    editor.scene.clearSelection();
    WysiwygToolBar *bar = editor.inspector()->toolBar();
    // With nothing selected the tabs stay as they were, which avoids a change of content while the
    // palette fades out. Only the link to the modules is cut.
    QCOMPARE(bar->shownSheets().size(), 3);
    QVERIFY(editor.testSheet()->propertiesManager()->boundModules().isEmpty());
    // An edit now writes nothing.
    editor.testSheet()->spinBox->setValue(99);
    // The field still changes, but with no module bound the value has nowhere to go: the data
    // keeps 0 and nothing is put on the undo stack.
    QCOMPARE(InspectorTestEditor::data(a)->number, 0);
    QCOMPARE(editor.undoStack()->count(), 0);
    QTRY_VERIFY(editor.inspector()->isHidden());
}

void tst_WysiwygInspector::tabClickReachesTheModules()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    // The list is static and outlives a single editor, and the selection above may already have
    // added to it. Cleared here, it records the click alone.
    InspectorBoxModule::sheetChanges.clear();
    editor.inspector()->toolBar()->buttonForSheet(editor.geometrySheet())->click();
    QCOMPARE(InspectorBoxModule::sheetChanges,
             (QList<WysiwygInspectorSheet *>{editor.geometrySheet()}));
    QCOMPARE(editor.view.currentSheet(), editor.geometrySheet());
}

void tst_WysiwygInspector::currentSheetTakesKeySequences()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    editor.inspector()->showSheet(editor.singleSheet());
    // Makes the sheet claim the Delete sequence. The scene has to ask the current sheet first and
    // keep the component when the sheet takes the key; once the sheet declines, the same action
    // deletes.
    editor.singleSheet()->takesDelete = true;
    editor.scene.action_global_Delete();
    QVERIFY(editor.scene.componentById(a->getComponentId()));
    editor.singleSheet()->takesDelete = false;
    editor.scene.action_global_Delete();
    QVERIFY(!editor.scene.componentById(a->getComponentId()));
}

void tst_WysiwygInspector::twoSelectedDisableThePlaceFields()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    WysiwygComponent *b = editor.addBox(QPoint(80, 10), QSize(40, 40));
    editor.select({a, b});
    InspectorGeometry *geometry = editor.geometrySheet();
    for (QSpinBox *spin : {geometry->posXSpin(), geometry->posYSpin(), geometry->widthSpin(),
                           geometry->heightSpin()}) {
        // Both boxes have y = 10, but even a common value is not shown: with two components the
        // fields are blank and locked.
        QVERIFY(spin->cleanText().isEmpty());
        QVERIFY(!spin->isEnabled());
    }
    QVERIFY(!geometry->keepRatioBox()->isEnabled());
    QVERIFY(!geometry->rotationGroup()->isEnabled());
    // Blanking the fields changes their values, and that must not be taken for an edit by the
    // user.
    QCOMPARE(editor.undoStack()->count(), 0);

    editor.select({a});
    QVERIFY(geometry->posXSpin()->isEnabled());
    QCOMPARE(geometry->posXSpin()->value(), 10);
    QVERIFY(geometry->rotationGroup()->isEnabled());
    QVERIFY(geometry->rotationGroup()->isVisibleTo(geometry));
}

void tst_WysiwygInspector::keptProportionResizeUndoesAndKeepsTheSize()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(200, 100));
    // Changes a copy of the geometry and sets it back as a whole. This bypasses the undo stack, so
    // the first edit below is step number one.
    WysiwygComponentGeometricData geo = a->geometry();
    geo.setKeepRatio(true);
    geo.setKeptRatioSize(QSize(200, 100));
    a->setGeometry(geo);
    // Selected only now, so that the sheet is filled with the ratio already in place.
    editor.select({a});
    InspectorGeometry *geometry = editor.geometrySheet();
    QVERIFY(geometry->keepRatioBox()->isChecked());

    geometry->widthSpin()->setValue(300);
    // One entry in the width field changes both sizes: 300 * 100 / 200 gives a height of 150. The
    // two changes form a single step, so that undo cannot leave the box with a broken ratio.
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("resize"));
    QCOMPARE(geometry->heightSpin()->value(), 150);
    QCOMPARE(InspectorTestEditor::data(a)->geometry().size(), QSize(300, 150));

    editor.undoStack()->undo();
    QCOMPARE(InspectorTestEditor::data(a)->geometry().size(), QSize(200, 100));
    QCOMPARE(geometry->widthSpin()->value(), 200);
    // After the undo the sheet must have dropped 300 x 150 too. A size left over in it would be
    // written back together with this change of position.
    geometry->posXSpin()->setValue(40);
    QCOMPARE(InspectorTestEditor::data(a)->geometry().size(), QSize(200, 100));
    QCOMPARE(InspectorTestEditor::data(a)->geometry().pos(), QPoint(40, 10));
}

void tst_WysiwygInspector::proportionRule_data()
{
    QTest::addColumn<QSize>("reference");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("width");
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("expected");
    // With width true the value is the new width, and the height follows from the reference: 300 *
    // 100 / 200 = 150. The next row goes the other way: 50 * 200 / 100 = 100.
    QTest::newRow("width 300") << QSize(200, 100) << 300 << true << 0 << QSize(300, 150);
    QTest::newRow("height 50") << QSize(200, 100) << 50 << false << 0 << QSize(100, 50);
    // The plain ratio would give 2000 * 1000 / 100 = 20000. The height is capped at 10000, while
    // the width that was entered stays.
    QTest::newRow("tall reference") << QSize(100, 1000) << 2000 << true << 0 << QSize(2000, 10000);
    QTest::newRow("border 5") << QSize(100, 100) << 110 << true << 5 << QSize(110, 110);
}

void tst_WysiwygInspector::proportionRule()
{
    QFETCH(QSize, reference);
    QFETCH(int, value);
    QFETCH(bool, width);
    QFETCH(int, border);
    QFETCH(QSize, expected);
    QCOMPARE(WysiwygInspectorGeometry::keptRatioSize(reference, value,
                                                     width ? Qt::Horizontal : Qt::Vertical, border),
             expected);
}

// The angle is first rounded to the nearest quarter and then turned by 90: 30 rounds to 0 and
// gives 90 or 270, 45 rounds up to 90 and gives 180 or 0, and 359 rounds to a full turn, which
// counts as 0. Results stay from 0 to 359.
void tst_WysiwygInspector::quarterTurns_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("clockwise");
    QTest::addColumn<int>("anticlockwise");
    QTest::newRow("30") << 30 << 90 << 270;
    QTest::newRow("45") << 45 << 180 << 0;
    QTest::newRow("0") << 0 << 90 << 270;
    QTest::newRow("359") << 359 << 90 << 270;
}

void tst_WysiwygInspector::quarterTurns()
{
    QFETCH(int, from);
    QFETCH(int, clockwise);
    QFETCH(int, anticlockwise);
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(100, 100), QSize(40, 40), -1, from);
    editor.select({a});
    InspectorGeometry *geometry = editor.geometrySheet();
    QCOMPARE(geometry->rotationWheel()->value(), from);
    geometry->onRotateClockwise();
    QCOMPARE(InspectorTestEditor::data(a)->geometry().rot(), clockwise);
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("rotation"));
    // Takes the first turn back, so that the anticlockwise one starts from the same angle. The
    // wheel has to follow the undo.
    editor.undoStack()->undo();
    QCOMPARE(geometry->rotationWheel()->value(), from);
    geometry->onRotateAnticlockwise();
    QCOMPARE(InspectorTestEditor::data(a)->geometry().rot(), anticlockwise);
}

void tst_WysiwygInspector::layerDialogSetsEveryBoundComponent()
{
    InspectorTestEditor editor;
    // The two boxes start on layers 3 and 5. The second one already has the value entered below,
    // which shows later that undo restores both separately.
    const QList<WysiwygComponent *> boxes = editor.selectBoxesOnLayers(3, 5);
    WysiwygComponent *a = boxes.at(0);
    WysiwygComponent *b = boxes.at(1);
    // The dialog blocks onChangelayer() until it is closed, so the answer has to be arranged
    // beforehand. The timer fires inside the dialog's own event loop, after this function has
    // returned, which is why accept is captured by value.
    const auto answer = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Layer number"));
            QCOMPARE(dialog->intMinimum(), -1);
            QCOMPARE(dialog->intMaximum(), 25);
            // Set in both cases: a cancelled dialog that already holds a new number must still
            // write nothing.
            dialog->setIntValue(5);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(false);
    editor.geometrySheet()->onChangelayer();
    QCOMPARE(editor.undoStack()->count(), 0);

    answer(true);
    editor.geometrySheet()->onChangelayer();
    // Two components are changed but only one step is added, so one undo brings both back.
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("layer"));
    QCOMPARE(InspectorTestEditor::data(a)->geometry().layer(), 5);
    QCOMPARE(InspectorTestEditor::data(b)->geometry().layer(), 5);
    QCOMPARE(editor.geometrySheet()->layerLabel()->text(), QStringLiteral("5"));
    // The flag that marks a layer change must be down again when the call is over.
    QVERIFY(!editor.scene.isLayerChangeInProgress());
    editor.undoStack()->undo();
    // Undo gives each box its own earlier layer back, not one value for both.
    QCOMPARE(InspectorTestEditor::data(a)->geometry().layer(), 3);
    QCOMPARE(InspectorTestEditor::data(b)->geometry().layer(), 5);
}

void tst_WysiwygInspector::dragsAreShownLive()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    // A copy, so the component itself keeps its place while the sheet is told of another one.
    WysiwygComponentGeometricData dragged = a->geometry();
    dragged.setPos(QPoint(123, 45));
    dragged.setSize(QSize(60, 70));
    dragged.setRot(30);
    // Emits by hand the signal that reports the geometry of a single selected component, so no
    // real drag is needed.
    emit editor.scene.geometryOfSingleSelectionChanged(dragged);
    InspectorGeometry *geometry = editor.geometrySheet();
    QCOMPARE(geometry->posXSpin()->value(), 123);
    QCOMPARE(geometry->posYSpin()->value(), 45);
    QCOMPARE(geometry->widthSpin()->value(), 60);
    QCOMPARE(geometry->heightSpin()->value(), 70);
    QCOMPARE(geometry->rotationWheel()->value(), 30);
    // The report is for display only. Filling the fields must not be treated as an edit, or a drag
    // would flood the undo stack and write into the working copy.
    QCOMPARE(editor.undoStack()->count(), 0);
    QCOMPARE(InspectorTestEditor::workingCopy(a)->geometry().pos(), QPoint(10, 10));
}

void tst_WysiwygInspector::plainComponentShowsNoRotation()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    InspectorGeometry *geometry = editor.geometrySheet();
    // Asks whether the group would be seen if the sheet were shown, so the answer does not depend
    // on the state of the palette around it.
    QVERIFY(geometry->rotationGroup()->isVisibleTo(geometry));
    // Binding straight, as the view's own sheets may list the geometry for any kind.
    geometry->resetBindings();
    InspectorPlainData plain;
    geometry->initMapProperties(&plain, nullptr);
    QVERIFY(!geometry->rotationGroup()->isVisibleTo(geometry));
}

VELLORIA_TEST_MAIN(tst_WysiwygInspector)
#include "tst_WysiwygInspector.moc"
