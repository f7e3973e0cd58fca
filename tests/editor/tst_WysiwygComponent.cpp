/*
 * Drives components on a scene, partly with mouse events on a shown view and partly by calling
 * their methods, and checks painting, buttons, selection, in-place editing, drops, snapping and
 * dragging. Canvas pairs scene and view for the mouse tests, while tests of geometry alone use a
 * bare WysiwygScene. The box classes supply modules that take drops or carry buttons, and their
 * names are registered in initTestCase() before a test builds them from XML. Tests that drag
 * without a mouse call prepareMove() first and then snapPosition(), which answers with the
 * position after threshold, attraction, grid and work area limits.
 */
#include "CanvasTestClasses.h"
#include "TestMain.h"

#include "core/xml/XmlMappingRegistration.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygScene.h"
#include "project/ApplicationSettings.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// A box whose module takes dropped text and keeps it.
class DropBoxModule : public CanvasBoxModule
{
    Q_OBJECT

public:
    // mime is used unchecked, so a null must be stopped before this call; dropsGoToModules checks
    // that acceptsMimeData() answers false for one.
    bool acceptsDrop(const QMimeData *mime) override { return mime->hasText(); }
    void dropFiles(QGraphicsSceneDragDropEvent *event) override
    {
        droppedTexts.append(event->mimeData()->text());
    }

    // Static because the module comes out of createModule() and the test holds no pointer to it.
    // The list is shared by all instances, so cleanup() empties it between tests.
    static QStringList droppedTexts;
};

QStringList DropBoxModule::droppedTexts;

// Data class that leads to the drop module. Its className() has to be the very name registered in
// initTestCase(), since addComponent() hands that name to the scene.
class DropBoxData : public CanvasBoxData
{
public:
    QString className() const override { return QStringLiteral("TlvxDataDropBox"); }
    WysiwygModuleGeneric *createModule() override { return new DropBoxModule; }
};

// A box with the item buttons of every concrete module: remove and inspector.
class ButtonBoxModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    // Fills the box in its own coordinates, from (0, 0) to the size stored in the data; the
    // position on the page plays no part here.
    void paint(QPainter *painter) override
    {
        painter->fillRect(QRect(QPoint(0, 0), getData()->geometry().size()), Qt::blue);
    }
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QStringLiteral("Button box"); }
};

// Counterpart of DropBoxData for the module with buttons; the same rule holds for its class name.
class ButtonBoxData : public CanvasBoxData
{
public:
    QString className() const override { return QStringLiteral("TlvxDataButtonBox"); }
    WysiwygModuleGeneric *createModule() override { return new ButtonBoxModule; }
};

// Builds a component of data's class at pos in the scene (no undo step).
WysiwygComponent *addComponent(WysiwygScene &scene, CanvasBoxData &data, const QPoint &pos)
{
    // Position and size go into data before the dump is taken, because the scene gets only the
    // class name and the XML and builds the component from those.
    data.geometry().setPos(pos);
    data.geometry().setSize(QSize(40, 40));
    // No undo step arises here, which redButtonRemoves depends on when it expects a count of 1
    // after the removal.
    const QString id = scene.createComponentFromDump(
        data.className(), data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    // Looked up by the id that the scene returned; callers check the result for null before they
    // use it.
    return scene.componentById(id);
}

// A shown view on a page, with the mouse driven on its viewport at scene points.
struct Canvas
{
    explicit Canvas(const QSizeF &page = QSizeF(1000, 800))
    {
        QVERIFY(showEditor(view, scene, page));
    }

    WysiwygComponent *box(const QPoint &pos, int z = 0, const QSize &size = QSize(40, 40))
    {
        return addTestBox(scene, pos, size, z);
    }

    // The result is in whole viewport pixels. A fractional offset such as 7.9 can't be sent with
    // the mouse helpers at a scale of 1, so dragThreshold passes its offsets to snapPosition()
    // directly.
    QPoint at(const QPointF &scenePoint) const { return view.mapFromScene(scenePoint); }
    void press(const QPointF &p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, modifiers, at(p));
    }
    // Has no button argument. A drag is a press(), one or more move() calls and a release(), in
    // that order.
    void move(const QPointF &p) { QTest::mouseMove(view.viewport(), at(p)); }
    void release(const QPointF &p)
    {
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, at(p));
    }
    void click(const QPointF &p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, at(p));
    }

    // Declared before the view, so the view is destroyed first, while the scene it shows still
    // exists.
    DropScene scene;
    TestEditorView view;
};

// The component painted alone into a picture with a 10 pixel margin, withoutDecorations as
// for page snapshots.
QImage paintAlone(WysiwygComponent *item, bool withoutDecorations = false)
{
    const QSize size = item->geometry().size();
    // A 40 x 40 component gives a 60 x 60 picture with its own (0, 0) at pixel (10, 10). Pixel
    // (30, 10) is therefore the middle of the top edge and (30, 30) the centre of the box, which
    // the tests below read.
    QImage image(size + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    // Without a transparent ground the alpha read back would not be that of the component alone.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(10, 10);
    item->paintComponent(&painter, withoutDecorations);
    return image;
}

// Item positions in the order of the list, so that several components can be compared at once. The
// geometry stored in the data is separate and is compared on its own where it matters.
QList<QPointF> positions(const QList<WysiwygComponent *> &items)
{
    QList<QPointF> result;
    for (const WysiwygComponent *item : items)
        result.append(item->pos());
    return result;
}

} // namespace

// QtTest calls the slots in the order declared. A slot ending in _data fills the table for its
// namesake, which then runs once for each row; cleanup() follows each of these runs.
class tst_WysiwygComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void boundingRect_data();
    void boundingRect();
    void painting_data();
    void painting();
    void hoverFrame();
    void snapshotHasNoFrames();
    void itemButtonColumn();
    void redButtonRemoves();
    void shiftClickCycles();
    void doubleClickEditsInPlace();
    void dropsGoToModules();
    void dragThreshold_data();
    void dragThreshold();
    void gridSnapping_data();
    void gridSnapping();
    void edgeDistance_data();
    void edgeDistance();
    void attractionCandidates();
    void attraction();
    void selectionStaysInWorkArea();
    void dragIsOneMoveStep();
    void dropBelowNeighbourTouches();
};

void tst_WysiwygComponent::initTestCase()
{
    registerCanvasTestClasses();
    // The names must equal what className() returns in the two data classes, as the dumps made by
    // addComponent() carry them.
    XmlMappingRegistration::add<DropBoxData>(QStringLiteral("TlvxDataDropBox"));
    XmlMappingRegistration::add<ButtonBoxData>(QStringLiteral("TlvxDataButtonBox"));
}

void tst_WysiwygComponent::cleanup()
{
    // The flag is set for the whole process. hoverFrame switches it on and leaves it on, so it is
    // cleared here, also when that test ends early on a failed check.
    ApplicationSettings::setDebugZIndex(false);
    DropBoxModule::droppedTexts.clear();
}

void tst_WysiwygComponent::boundingRect_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rot");
    QTest::addColumn<QRectF>("expected");
    // 40 pixels to the right; below 0.33 x h plus the whole part of 60 - h, at least 10.
    QTest::newRow("20 x 20") << QSize(20, 20) << 0 << QRectF(-10, -10, 70, 76.6);
    // Width 10 + 100 + 40 = 150. Height 10 + 50 + 16.5 + 10 = 86.5, where 60 - 50 just meets the
    // minimum of 10.
    QTest::newRow("100 x 50") << QSize(100, 50) << 0 << QRectF(-10, -10, 150, 86.5);
    QTest::newRow("10 x 45") << QSize(10, 45) << 0 << QRectF(-10, -10, 60, 84.85);
    // After the turn the box is 20 wide and 100 high, and the margins follow those sizes: 10 + 20
    // + 40 = 70 and 10 + 100 + 33 + 10 = 153. Here 60 - 100 is negative, so the minimum of 10
    // applies.
    QTest::newRow("turned a quarter") << QSize(100, 20) << 90 << QRectF(-10, -10, 70, 153);
}

void tst_WysiwygComponent::boundingRect()
{
    QFETCH(QSize, size);
    QFETCH(int, rot);
    QFETCH(QRectF, expected);
    WysiwygScene scene;
    WysiwygComponent *item = addTestBox(scene, QPoint(50, 50), size, 0, QString(), rot);
    // This is QGraphicsItem::UserType + 1; qgraphicsitem_cast goes by this value to recognise the
    // item.
    QCOMPARE(item->type(), 65537);
    const QRectF r = item->boundingRect();
    QCOMPARE(r.topLeft(), expected.topLeft());
    // 0.33 x h has no exact binary form, hence the small tolerance; the corner at (-10, -10) is
    // exact.
    QVERIFY2(qAbs(r.width() - expected.width()) < 1e-9, qPrintable(QString::number(r.width())));
    QVERIFY2(qAbs(r.height() - expected.height()) < 1e-9, qPrintable(QString::number(r.height())));
}

void tst_WysiwygComponent::painting_data()
{
    // state is a string of key words that painting() searches for, so one row can combine several.
    // Layer -1 means no layer, and alpha is the opacity expected at the centre of the box.
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("frame");
    QTest::addColumn<int>("alpha");
    QTest::newRow("plain") << "plain" << -1 << false << 255;
    QTest::newRow("selected") << "selected" << -1 << true << 255;
    QTest::newRow("edited in place") << "inplace" << -1 << true << 255;
    // A component outside the isolated layer is dimmed to a fifth: 255 x 0.2 = 51.
    QTest::newRow("other layer isolated") << "isolated 3" << -1 << false << 51;
    QTest::newRow("own layer isolated") << "isolated 3" << 3 << false << 255;
    // Being on the isolated layer doesn't help a template component; it is dimmed all the same.
    QTest::newRow("template, layer isolated") << "template isolated 3" << 3 << false << 51;
    // Highlighting differs from isolation: a component on another layer is not painted at all, and
    // even on the highlighted layer a selected one shows no frame, as the next row expects.
    QTest::newRow("selected, other layer highlighted")
        << "selected highlighted 2" << 1 << false << 0;
    QTest::newRow("selected, own layer highlighted")
        << "selected highlighted 2" << 2 << false << 255;
}

void tst_WysiwygComponent::painting()
{
    QFETCH(QString, state);
    QFETCH(int, layer);
    QFETCH(bool, frame);
    QFETCH(int, alpha);
    WysiwygScene scene;
    // Passed on as the last argument of addTestBox(); only the template row makes it false.
    const bool pageElement = !state.contains(QLatin1String("template"));
    WysiwygComponent *item
        = addTestBox(scene, QPoint(100, 100), QSize(40, 40), 0, QString(), 0, pageElement);
    WysiwygComponentGeometricData geometry = item->geometry();
    geometry.setLayer(layer);
    item->setGeometry(geometry);
    // Selection comes before in-place editing, matching the state after a double click, where the
    // edited component is selected as well.
    if (state.contains(QLatin1String("selected")) || state == QLatin1String("inplace"))
        item->setSelected(true);
    if (state == QLatin1String("inplace"))
        item->setInPlaceEditing(true);
    if (state.contains(QLatin1String("isolated 3")))
        scene.setIsolatedLayerId(3);
    if (state.contains(QLatin1String("highlighted 2")))
        scene.setThumbnailLayerId(2);

    const QImage image = paintAlone(item);
    // The box is red: a frame shows as green on its edges, dimming as alpha in its middle.
    const QRgb middle = image.pixel(30, 30);
    // One step of tolerance allows for rounding when the opacity is blended into the premultiplied
    // picture.
    QVERIFY2(qAbs(qAlpha(middle) - alpha) <= 1, qPrintable(QString::number(qAlpha(middle))));
    // Goes along the 40 pixels of the top edge. One greenish pixel is enough, because the frame of
    // a component edited in place is dotted and leaves gaps.
    int framed = 0;
    for (int x = 10; x < 50; ++x)
        framed += qGreen(image.pixel(x, 10)) > 40 ? 1 : 0;
    QCOMPARE(framed > 0, frame);
}

void tst_WysiwygComponent::hoverFrame()
{
    Canvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(100, 100));
    // Green at the middle of the top edge: 0 on the bare red box, above 40 once a frame is drawn.
    // Each call paints anew, so it reflects the state at that moment.
    const auto edgeGreen = [item] {
        return qGreen(paintAlone(item).pixel(30, 10));
    };
    QCOMPARE(edgeGreen(), 0);
    // Starts off the component, so that the next move enters it wherever the pointer was before.
    canvas.move(QPointF(300, 300));
    canvas.move(QPointF(120, 120));
    QVERIFY(edgeGreen() > 40);
    // The hover brush tints the box yellow.
    QVERIFY(qGreen(paintAlone(item).pixel(30, 30)) > 0);
    canvas.move(QPointF(300, 300));
    QCOMPARE(edgeGreen(), 0);

    // With the debug flag the stacking values are written on a white label.
    QCOMPARE(qGreen(paintAlone(item).pixel(45, 28)), 0);
    ApplicationSettings::setDebugZIndex(true);
    // Picture pixel (45, 28) is point (35, 18) of the component. The box is pure red there, so
    // high green and blue together can only come from the label.
    const QRgb label = paintAlone(item).pixel(45, 28);
    QVERIFY2(qGreen(label) > 150 && qBlue(label) > 150, qPrintable(QString::number(label, 16)));
}

void tst_WysiwygComponent::snapshotHasNoFrames()
{
    Canvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(100, 100));
    canvas.click(QPointF(120, 120));
    QVERIFY(item->isSelected());
    QVERIFY(qGreen(paintAlone(item).pixel(30, 10)) > 40);
    // The component is still selected; the flag alone leaves the frame out.
    QVERIFY(qGreen(paintAlone(item, true).pixel(30, 10)) == 0);
    // The snapshot is read at scene coordinates: (120, 100) is the middle of the top edge and
    // (100, 120) the middle of the left one, both places where a frame would cover the red.
    const QImage snapshot = canvas.scene.renderSnapshot(QSize(800, 800), false).toImage();
    QCOMPARE(snapshot.pixel(120, 100), qRgb(255, 0, 0));
    QCOMPARE(snapshot.pixel(100, 120), qRgb(255, 0, 0));
}

void tst_WysiwygComponent::itemButtonColumn()
{
    Canvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(100, 100));
    WysiwygComponent *other = canvas.box(QPoint(300, 100));
    // The pointers are taken while nothing is selected and stay in use through the selection
    // changes below; only visibility and position are expected to change.
    const QList<QGraphicsItem *> buttons = item->gripsAndButtons();
    QCOMPARE(buttons.size(), 2);
    canvas.click(QPointF(120, 120));
    // One column 10 pixels right of the component, 5 below its top, 3 pixels apart.
    QCOMPARE(buttons.at(0)->pos(), QPointF(150, 105));
    // 105 + 16 + 3 = 124, so the first button is 16 pixels high.
    QCOMPARE(buttons.at(1)->pos(), QPointF(150, 124));
    QVERIFY(buttons.at(0)->isVisible() && buttons.at(1)->isVisible());
    // A multiple selection shows frames only.
    canvas.click(QPointF(320, 120), Qt::ControlModifier);
    QCOMPARE(canvas.scene.selectedComponents().size(), 2);
    QVERIFY(!buttons.at(0)->isVisible() && !buttons.at(1)->isVisible());
    QVERIFY(!other->gripsAndButtons().first()->isVisible());
    // A plain click on one of two selected components reduces the selection to that one, which
    // brings its buttons back.
    canvas.click(QPointF(320, 120));
    QVERIFY(other->gripsAndButtons().first()->isVisible());
    // The column goes by its own component: 300 + 40 + 10 = 350.
    QCOMPARE(other->gripsAndButtons().first()->pos(), QPointF(350, 105));
}

void tst_WysiwygComponent::redButtonRemoves()
{
    Canvas canvas;
    ButtonBoxData data;
    WysiwygComponent *item = addComponent(canvas.scene, data, QPoint(100, 100));
    QVERIFY(item);
    const QString id = item->getComponentId();
    canvas.click(QPointF(120, 120));
    // The two buttons, then the eight grips.
    QCOMPARE(item->gripsAndButtons().size(), 2 + 8);
    // The grips follow the buttons in the list, so the first two entries are the column.
    const QList<QGraphicsItem *> buttons = item->gripsAndButtons().mid(0, 2);
    QCOMPARE(buttons.at(0)->pos(), QPointF(150, 105));
    // These buttons are 23 pixels high: 105 + 23 + 3 = 131.
    QCOMPARE(buttons.at(1)->pos(), QPointF(150, 131));
    QVERIFY(buttons.at(0)->isVisible());

    // Eleven pixels in from the corner (150, 105), so about the middle of the first button.
    // Neither item nor buttons may be used after this click, as they are removed with it.
    canvas.click(QPointF(161, 116));
    QCOMPARE(canvas.scene.componentById(id), nullptr);
    QCOMPARE(canvas.scene.undoStack()->count(), 1);
    // The removed item and its buttons go from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    canvas.scene.undo();
    // Undo is checked through the id, because the old pointer belongs to the deleted item.
    // Position, size and class must all come back.
    WysiwygComponent *back = canvas.scene.componentById(id);
    QVERIFY(back);
    QCOMPARE(back->pos(), QPointF(100, 100));
    QCOMPARE(back->getData()->geometry().size(), QSize(40, 40));
    QCOMPARE(back->getData()->className(), QStringLiteral("TlvxDataButtonBox"));
}

void tst_WysiwygComponent::shiftClickCycles()
{
    Canvas canvas;
    WysiwygComponent *low = canvas.box(QPoint(100, 100), 0);
    WysiwygComponent *middle = canvas.box(QPoint(110, 110), 4);
    WysiwygComponent *top = canvas.box(QPoint(120, 120), 8);
    // The lowest one is selected at the start, so the first click has to wrap round to the top
    // instead of stepping down.
    canvas.scene.selectComponents({low});
    // Lies inside all three boxes, which span 100 to 140, 110 to 150 and 120 to 160 on both axes.
    const QPointF spot(130, 130);
    // From the lowest to the topmost, then down by stored z.
    for (WysiwygComponent *expected : {top, middle, low, top}) {
        canvas.click(spot, Qt::ShiftModifier);
        QCOMPARE(canvas.scene.selectedComponents(), QList<WysiwygComponent *>{expected});
    }
    // Nothing moved, nothing to undo; a plain click keeps the one under the mouse.
    QCOMPARE(positions({low, middle, top}),
             (QList<QPointF>{QPointF(100, 100), QPointF(110, 110), QPointF(120, 120)}));
    // A click is a press and a release without movement, and must not leave an empty move step
    // behind.
    QCOMPARE(canvas.scene.undoStack()->count(), 0);
    // Shift on a spot with one component only keeps it.
    canvas.click(QPointF(155, 155), Qt::ShiftModifier);
    // (155, 155) is past the middle box, which ends at 150, so only the top one is hit.
    QCOMPARE(canvas.scene.selectedComponents(), QList<WysiwygComponent *>{top});
}

void tst_WysiwygComponent::doubleClickEditsInPlace()
{
    Canvas canvas;
    WysiwygComponent *item = canvas.box(QPoint(100, 100));
    canvas.box(QPoint(300, 100));
    QSignalSpy inspector(&canvas.scene, &WysiwygScene::inspector_required);
    canvas.click(QPointF(120, 120));
    // Counted after the plain click, so that a signal sent by selecting isn't taken for one sent
    // by the double click.
    const int afterClick = inspector.count();
    QTest::mouseDClick(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                       canvas.at(QPointF(120, 120)));
    canvas.release(QPointF(120, 120));
    QVERIFY(inspector.count() > afterClick);
    QVERIFY(item->isInPlaceEditing());
    QVERIFY(item->isSelected());
    // Buttons stay beside a component edited in place; its frame turns gray and dotted.
    QVERIFY(item->gripsAndButtons().first()->isVisible());
    const QImage picture = paintAlone(item);
    // Sorts the 40 pixels of the top edge by exact colour. A solid gray line would give 40 and no
    // frame 0, so a count between 5 and 40 shows that the line is dotted; no pixel of the orange
    // kind may be left.
    int gray = 0;
    int orange = 0;
    for (int x = 10; x < 50; ++x) {
        gray += picture.pixel(x, 10) == QColor(Qt::gray).rgb() ? 1 : 0;
        orange += qGreen(picture.pixel(x, 10)) == 85 ? 1 : 0;
    }
    QVERIFY(gray > 5 && gray < 40);
    QCOMPARE(orange, 0);
    // Selecting another component ends the editing.
    canvas.click(QPointF(320, 120));
    // Both the editing and the buttons must go, since the selection has passed to the other box.
    QVERIFY(!item->isInPlaceEditing());
    QVERIFY(!item->gripsAndButtons().first()->isVisible());
}

void tst_WysiwygComponent::dropsGoToModules()
{
    Canvas canvas;
    DropBoxData data;
    WysiwygComponent *item = addComponent(canvas.scene, data, QPoint(100, 100));
    QVERIFY(item);
    QMimeData text;
    text.setText(QStringLiteral("dropped"));
    QMimeData image;
    image.setImageData(QImage(2, 2, QImage::Format_RGB32));
    // Asked directly first: the module's own answer decides for text and picture, and null is
    // refused.
    QVERIFY(item->acceptsMimeData(&text));
    QVERIFY(!item->acceptsMimeData(&image));
    QVERIFY(!item->acceptsMimeData(nullptr));

    // A drag over the component, then the drop.
    const auto drop = [&canvas](const QMimeData *mime) {
        const QPoint at = canvas.at(QPointF(120, 120));
        // The order matters: in QGraphicsScene the move event picks the item that the following
        // drop goes to.
        for (QEvent::Type type : {QEvent::GraphicsSceneDragMove, QEvent::GraphicsSceneDrop}) {
            QGraphicsSceneDragDropEvent event(type);
            // Scene and screen position have to name the same spot, the centre of the box, as both
            // travel with the event.
            event.setScenePos(QPointF(120, 120));
            event.setScreenPos(canvas.view.viewport()->mapToGlobal(at));
            event.setMimeData(mime);
            event.setWidget(canvas.view.viewport());
            event.setPossibleActions(Qt::CopyAction);
            event.setProposedAction(Qt::CopyAction);
            QApplication::sendEvent(&canvas.scene, &event);
        }
    };
    drop(&text);
    QCOMPARE(DropBoxModule::droppedTexts, QStringList{QStringLiteral("dropped")});
    // drops counts what is left to the scene: nothing for the text that the module took, one for
    // the picture it refuses.
    QCOMPARE(canvas.scene.drops, 0);
    drop(&image);
    QCOMPARE(canvas.scene.drops, 1);
    // A component outside the isolated layer takes no drop.
    canvas.scene.setIsolatedLayerId(3);
    drop(&text);
    // The same text that was taken before now passes the component by: the module's list stays at
    // one entry and the scene's count goes up to 2.
    QCOMPARE(DropBoxModule::droppedTexts.size(), 1);
    QCOMPARE(canvas.scene.drops, 2);
}

void tst_WysiwygComponent::dragThreshold_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("moves");
    QTest::newRow("7 right") << QPointF(7, 0) << false;
    QTest::newRow("7.9 right") << QPointF(7.9, 0) << false;
    QTest::newRow("7.9 up") << QPointF(0, -7.9) << false;
    // The distance is measured in a straight line: the root of 5.6² + 5.6² is 7.92, below 8,
    // although the two offsets add up to 11.2.
    QTest::newRow("7.92 diagonal") << QPointF(5.6, 5.6) << false;
    // Exactly 8 already moves, in any direction; the sign of the offset doesn't count.
    QTest::newRow("8 left") << QPointF(-8, 0) << true;
    QTest::newRow("8.5 diagonal") << QPointF(6.01, 6.01) << true;
}

void tst_WysiwygComponent::dragThreshold()
{
    QFETCH(QPointF, offset);
    QFETCH(bool, moves);
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    // With the grid on, the last check would fail, as 101 is pulled to 100.
    scene.enableGridAttraction(false);
    WysiwygComponent *item = addTestBox(scene, QPoint(100, 100), QSize(40, 40), 0);
    // Marks the start of a drag at the present position, from which the threshold is measured;
    // until it is passed, snapPosition() returns that start.
    item->prepareMove();
    const QPointF start(100, 100);
    QCOMPARE(item->snapPosition(start + offset), moves ? start + offset : start);
    // Once past the threshold the component follows every pixel.
    if (moves)
        QCOMPARE(item->snapPosition(start + QPointF(1, 0)), start + QPointF(1, 0));
}

void tst_WysiwygComponent::gridSnapping_data()
{
    QTest::addColumn<double>("proposed");
    QTest::addColumn<double>("expected");
    // Step 20, sensibility 4: a value snaps when it is less than 4 whole pixels away.
    QTest::newRow("43") << 43.0 << 40.0;
    QTest::newRow("46.5") << 46.5 << 46.5;
    // 40 - 36.2 = 3.8, whose whole part 3 is below 4, so it snaps. The next row is exactly 4 away
    // and stays.
    QTest::newRow("36.2") << 36.2 << 40.0;
    QTest::newRow("36") << 36.0 << 36.0;
    // 10 pixels from both 40 and 60, out of reach of either line.
    QTest::newRow("50 halfway") << 50.0 << 50.0;
    QTest::newRow("403.9") << 403.9 << 400.0;
}

void tst_WysiwygComponent::gridSnapping()
{
    QFETCH(double, proposed);
    QFETCH(double, expected);
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    // Placed far from the proposed positions, so the first call is already past the drag threshold
    // of 8 pixels and only the grid shapes the result.
    WysiwygComponent *item = addTestBox(scene, QPoint(600, 600), QSize(40, 40), 0);
    item->prepareMove();
    // The two axes snap on their own.
    QCOMPARE(item->snapPosition(QPointF(proposed, 300)), QPointF(expected, 300));
    // 300 is itself a multiple of 20 and stays, so a change on the other axis stands out.
    QCOMPARE(item->snapPosition(QPointF(300, proposed)), QPointF(300, expected));
    scene.enableGridAttraction(false);
    // 303 would go to 300 if the grid were still on.
    QCOMPARE(item->snapPosition(QPointF(proposed, 303)), QPointF(proposed, 303));
}

void tst_WysiwygComponent::edgeDistance_data()
{
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPoint>("other");
    QTest::addColumn<int>("rot");
    // A positive distance is a gap and a negative one an overlap. For the first row, kind 0 is 143
    // - 140 = 3 and kind 2 is 100 - 183 = -83.
    QTest::addColumn<QList<int>>("distances");
    // The other 40 x 40 component, the moving one 40 x 40 at proposed; kinds 0 to 3: top to
    // the other's bottom, right to its left, bottom to its top, left to its right.
    QTest::newRow("3 below") << QPointF(100, 143) << QPoint(100, 100) << 0
                             << QList<int>{3, -40, -83, -40};
    QTest::newRow("overlapping") << QPointF(100, 138) << QPoint(100, 100) << 0
                                 << QList<int>{-2, -40, -78, -40};
    // Rounds towards the larger number on both sides of zero: 3.5 becomes 4 and -83.5 becomes -83.
    QTest::newRow("halves round up")
        << QPointF(100, 143.5) << QPoint(100, 100) << 0 << QList<int>{4, -40, -83, -40};
    QTest::newRow("left of the other")
        << QPointF(50, 100) << QPoint(100, 100) << 0 << QList<int>{-40, 10, -40, -90};
    QTest::newRow("above the other")
        << QPointF(100, 57) << QPoint(100, 100) << 0 << QList<int>{-83, -40, 3, -40};
    // Taken by its bounds: a 40 x 40 square turned 45 degrees reaches 56.57 pixels.
    QTest::newRow("turned other") << QPointF(100, 160) << QPoint(100, 100) << 45
                                  << QList<int>{3, -40, -100, -57};
}

void tst_WysiwygComponent::edgeDistance()
{
    QFETCH(QPointF, proposed);
    QFETCH(QPoint, other);
    QFETCH(int, rot);
    QFETCH(QList<int>, distances);
    WysiwygScene scene;
    // Stands at (500, 500) throughout; the distances must come from the proposed position and not
    // from this one.
    WysiwygComponent *moving = addTestBox(scene, QPoint(500, 500), QSize(40, 40), 0);
    // Turned by 45 degrees its bounds run from 100 to 156.57. Kind 0 is then 160 - 156.57 = 3.43,
    // rounded to 3, and kind 3 is 100 - 156.57, rounded to -57.
    WysiwygComponent *still = addTestBox(scene, other, QSize(40, 40), 4, QString(), rot);
    QList<int> actual;
    for (int kind = 0; kind < 4; ++kind)
        actual.append(moving->edgeDistance(still, proposed, kind));
    QCOMPARE(actual, distances);
}

void tst_WysiwygComponent::attractionCandidates()
{
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    // Components on no layer (-1) attract one another.
    WysiwygComponent *moving = addTestBox(scene, QPoint(500, 500), QSize(40, 40), 0);
    WysiwygComponent *lower = addTestBox(scene, QPoint(100, 100), QSize(40, 40), 4);
    WysiwygComponent *upper = addTestBox(scene, QPoint(110, 100), QSize(40, 40), 8);
    // Close enough to attract, but part of the selection that moves along, so it must not appear
    // among the candidates.
    WysiwygComponent *selected = addTestBox(scene, QPoint(90, 100), QSize(40, 40), 12);
    WysiwygComponent *hidden = addTestBox(scene, QPoint(120, 100), QSize(40, 40), 16);
    // Too far to the right for the proposed position, so distance alone rules it out.
    addTestBox(scene, QPoint(400, 100), QSize(40, 40), 20);
    QCOMPARE(moving->getLayerId(), -1);
    QCOMPARE(lower->getLayerId(), -1);
    scene.selectComponents({moving, selected});
    hidden->hide();
    // At y 143 the box overlaps nobody; a gap of 3 pixels is near enough. The higher z comes
    // first, and attraction relies on that order to choose between neighbours.
    QCOMPARE(moving->attractionCandidates(QPointF(100, 143)),
             (QList<WysiwygComponent *>{upper, lower}));
    QCOMPARE(moving->attractionCandidates(QPointF(700, 700)), QList<WysiwygComponent *>{});
}

void tst_WysiwygComponent::attraction()
{
    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    WysiwygComponent *moving = addTestBox(scene, QPoint(500, 500), QSize(40, 40), 20);
    // The proposals below are hundreds of pixels from (500, 500), so the drag threshold doesn't
    // hold any of them back.
    moving->prepareMove();
    WysiwygComponent *above = addTestBox(scene, QPoint(100, 100), QSize(40, 40), 0);
    // Within 4 pixels below a neighbour the edges touch, and no grid applies on either axis
    // (103 would go to 100 on the grid).
    QCOMPARE(moving->snapPosition(QPointF(103, 143)), QPointF(103, 140));
    // An overlap of 4 pixels (136 - 140) is undone as well. The reach of 4 is inclusive here,
    // whereas the grid leaves a value that is 4 away.
    QCOMPARE(moving->snapPosition(QPointF(103, 136)), QPointF(103, 140));
    // 5 pixels away: the grid takes over.
    QCOMPARE(moving->snapPosition(QPointF(103, 145)), QPointF(100, 145));

    // Of two overlapping neighbours the higher in stacking order wins, though further.
    WysiwygComponent *higher = addTestBox(scene, QPoint(102, 98), QSize(40, 40), 4);
    // The bottom edge of higher is at 138, 3 pixels away, and that of above at 140, 1 pixel away;
    // the result is 138.
    QCOMPARE(moving->snapPosition(QPointF(103, 141)), QPointF(103, 138));
    // Hidden components don't attract, so this takes it out of the checks that follow.
    higher->hide();

    // The other axis sticks to another neighbour: left edge against its right edge.
    addTestBox(scene, QPoint(50, 150), QSize(40, 40), 8);
    // The left edge at 93 is 3 from the right edge of the new box at 90, and the top at 142 is 2
    // from the bottom of above at 140. Each neighbour thus offers a correction on a different
    // axis.
    const QList<WysiwygComponent *> candidates = moving->attractionCandidates(QPointF(93, 142));
    QCOMPARE(candidates.size(), 2);
    QPointF correction;
    // Returns the kind that matched, here 3, the left edge. The new box has the higher z and is
    // asked first, so the vertical match with above isn't used yet.
    QCOMPARE(moving->attractToComponents(candidates, QPointF(93, 142), correction, {0, 1, 2, 3}),
             3);
    QCOMPARE(correction, QPointF(-3, 0));
    // Limited to the vertical kinds, the call adds its part to correction and keeps the horizontal
    // -3 from before; the two calls together give both axes.
    QCOMPARE(moving->attractToComponents(candidates, QPointF(93, 142), correction, {0, 2}), 0);
    QCOMPARE(correction, QPointF(-3, -2));
    // Without a match the result is -1 and correction stays as it was.
    QCOMPARE(moving->attractToComponents(candidates, QPointF(93, 120), correction, {0, 2}), -1);
    QCOMPARE(correction, QPointF(-3, -2));
    // Both corrections in one go: 93 - 3 = 90 and 142 - 2 = 140.
    QCOMPARE(moving->snapPosition(QPointF(93, 142)), QPointF(90, 140));
    QCOMPARE(above->pos(), QPointF(100, 100));

    // Attraction off: the grid alone.
    scene.enableAttractionInterComponents(false);
    // 93 is 7 from the grid line at 100 and stays, while 142 is 2 from 140 and snaps.
    QCOMPARE(moving->snapPosition(QPointF(93, 142)), QPointF(93, 140));
}

void tst_WysiwygComponent::selectionStaysInWorkArea()
{
    {
        // The left-most of three reaches the work area's left edge, 10 from the page's; the
        // others keep their distances.
        Canvas canvas;
        WysiwygComponent *a = canvas.box(QPoint(100, 100), 0);
        WysiwygComponent *b = canvas.box(QPoint(200, 150), 4);
        WysiwygComponent *c = canvas.box(QPoint(300, 100), 8);
        canvas.scene.selectComponents({a, b, c});
        canvas.press(QPointF(220, 170));
        // Asks for 200 to the left and 1 down. Box a has only 100 - 10 = 90 pixels of room, so all
        // three move by -90 and +1, although b is the one being dragged.
        canvas.move(QPointF(20, 171));
        QCOMPARE(positions({a, b, c}),
                 (QList<QPointF>{QPointF(10, 101), QPointF(110, 151), QPointF(210, 101)}));
        canvas.release(QPointF(20, 171));
        QCOMPARE(a->geometry().pos(), QPoint(10, 101));
        QCOMPARE(c->geometry().pos(), QPoint(210, 101));
    }
    {
        // A selection wider than the work area (180) is pinned to its left edge.
        WysiwygScene scene;
        scene.setSceneRect(0, 0, 200, 800);
        scene.enableGridAttraction(false);
        WysiwygComponent *a = addTestBox(scene, QPoint(20, 100), QSize(40, 40), 0);
        // Ends at 210, so the selection reaches from 20 to 210 and is 190 wide, 10 more than fits.
        WysiwygComponent *b = addTestBox(scene, QPoint(170, 100), QSize(40, 40), 4);
        scene.selectComponents({a, b});
        b->prepareMove();
        // To the right there is no room either, so a goes to 10 and b, 150 further, to 160.
        QCOMPARE(b->snapPosition(QPointF(221, 101)), QPointF(160, 101));
        // snapPosition() has a side effect: it returns the place for b but has already moved the
        // other selected component.
        QCOMPARE(a->pos(), QPointF(10, 101));
        // A proposal to the left ends at the same place, since the pinning doesn't depend on the
        // direction of the drag.
        QCOMPARE(b->snapPosition(QPointF(100, 101)), QPointF(160, 101));
    }
}

void tst_WysiwygComponent::dragIsOneMoveStep()
{
    Canvas canvas;
    // Otherwise the vertical position 101 would be pulled to 100 and the exact offsets below would
    // not hold.
    canvas.scene.enableGridAttraction(false);
    WysiwygComponent *item = canvas.box(QPoint(100, 100));
    WysiwygComponent *other = canvas.box(QPoint(300, 300), 4);
    canvas.scene.selectComponents({item, other});
    for (int round = 0; round < 2; ++round) {
        // The threshold is armed again by every release.
        const QPointF start = item->pos() + QPointF(20, 20);
        canvas.press(start);
        canvas.move(start + QPointF(7, 0));
        // Seven pixels are below the threshold, so the component hasn't left its place.
        QCOMPARE(item->pos(), start - QPointF(20, 20));
        canvas.move(start + QPointF(8, 0));
        // At 8 pixels it catches up with the whole offset at once: -20 + 8 = -12, without losing
        // the pixels held back.
        QCOMPARE(item->pos(), start + QPointF(-12, -20));
        canvas.move(start + QPointF(9, 1));
        QCOMPARE(item->pos(), start + QPointF(-11, -19));
        canvas.release(start + QPointF(9, 1));
    }
    // Two drags of (9, 1) each: 100 + 18 and 100 + 2. The other selected component has moved by
    // the same amount.
    QCOMPARE(item->pos(), QPointF(118, 102));
    QCOMPARE(other->pos(), QPointF(318, 302));
    QCOMPARE(item->getData()->geometry().pos(), QPoint(118, 102));
    // One step for each drag, however many mouse moves and components it had; undo takes both
    // components back together.
    QCOMPARE(canvas.scene.undoStack()->count(), 2);
    QVERIFY(canvas.scene.undoStack()->undoText().startsWith(QStringLiteral("Move")));
    canvas.scene.undo();
    QCOMPARE(positions({item, other}), (QList<QPointF>{QPointF(109, 101), QPointF(309, 301)}));
    canvas.scene.undo();
    QCOMPARE(positions({item, other}), (QList<QPointF>{QPointF(100, 100), QPointF(300, 300)}));
    QCOMPARE(other->getData()->geometry().pos(), QPoint(300, 300));
}

void tst_WysiwygComponent::dropBelowNeighbourTouches()
{
    Canvas canvas;
    WysiwygComponent *neighbour = canvas.box(QPoint(100, 100), 0);
    WysiwygComponent *item = canvas.box(QPoint(300, 300), 4);
    // Takes the box at its centre, 20 pixels in from its corner on both axes, so each target is
    // the mouse position minus 20.
    canvas.press(QPointF(320, 320));
    canvas.move(QPointF(200, 250));
    // Proposes (103, 143), 3 pixels below the neighbour's bottom edge at 140. Attraction gives y
    // 140, and x stays at 103 because the grid is then left out on both axes.
    canvas.move(QPointF(123, 163));
    // Read before the release, while the drag is still going on; it shows the snapped position and
    // not the one proposed by the mouse.
    QCOMPARE(QToolTip::text(), QStringLiteral("x : 103 px  y : 140 px"));
    canvas.release(QPointF(123, 163));
    // Both on no layer: they attract each other.
    QCOMPARE(neighbour->getLayerId(), -1);
    QCOMPARE(item->getLayerId(), -1);
    QCOMPARE(item->pos(), QPointF(103, 140));
    QCOMPARE(item->getData()->geometry().pos(), QPoint(103, 140));
    QCOMPARE(neighbour->pos(), QPointF(100, 100));
    QCOMPARE(canvas.scene.undoStack()->count(), 1);
    // The undo goes back to where the drag began and not to the stop at (200, 250) on the way.
    canvas.scene.undo();
    QCOMPARE(item->pos(), QPointF(300, 300));
}

// The .moc include after this line is needed because classes with Q_OBJECT are defined in a source
// file; their generated code has to see the full definitions.
VELLORIA_TEST_MAIN(tst_WysiwygComponent)
#include "tst_WysiwygComponent.moc"
