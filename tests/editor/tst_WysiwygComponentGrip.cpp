/*
 * Drives the eight grips around a selected component through a shown view, with simulated mouse
 * and key events, and checks placement, cursors, painting, tool tips and undo steps. GripCanvas
 * holds the scene, the view and the last tool tip of a drag; a test adds a box to it, selects the
 * box so that its grips appear, then presses and moves at scene points that are mapped to the
 * view. The expected numbers follow from one rule: a grip is 8 x 8 and is pressed in its middle,
 * but its top-left corner is what becomes the new edge or corner, so sizes are 4 pixels off the
 * mouse position. Tests that check undo note the stack count before the gesture, because a whole
 * drag has to add exactly one step.
 */
#include "CanvasTestClasses.h"
#include "TestMain.h"

#include "core/xml/XmlMappingRegistration.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentGrip.h"
#include "editor/WysiwygScene.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {

// A box whose module may not rotate.
class FixedBoxModule : public CanvasBoxModule
{
public:
    bool canRotate() const override { return false; }
};

class FixedBoxData : public CanvasBoxData
{
public:
    // Must be the name registered in initTestCase(): add() passes it to the scene together with
    // the dump, and the scene builds the component from the two.
    QString className() const override { return QStringLiteral("TlvxDataFixedBox"); }
    WysiwygModuleGeneric *createModule() override { return new FixedBoxModule; }
};

// Points into the source tree and not to a resource, so the tree has to be present where the test
// runs.
const QString cursorFolder
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/");

// A shown view with the cursor pictures on a 1000 x 800 page.
struct GripCanvas
{
    GripCanvas()
    {
        view.setCursorPath(cursorFolder);
        QVERIFY(showEditor(view, scene, QSizeF(1000, 800)));
    }

    // Builds the component by a round trip through XML: the rectangle and angle go into the data,
    // the data is written out as a dump, and the scene creates a component from that text. The
    // component therefore has data of its own, and the object passed in is needed only during the
    // call. With pageElement false the box becomes a template element, as
    // inactiveComponentIgnoresGrips needs.
    WysiwygComponent *add(CanvasBoxData &&data, const QRect &rect, int rot = 0,
                          bool pageElement = true)
    {
        data.geometry().setPos(rect.topLeft());
        data.geometry().setSize(rect.size());
        data.geometry().setRot(rot);
        const QString id = scene.createComponentFromDump(
            data.className(), data.toXmlString(QStringLiteral("dump"), true), pageElement,
            QString(), false);
        return scene.componentById(id);
    }

    // A rotatable box selected alone, so that its grips are shown.
    WysiwygComponent *selectedBox(const QRect &rect, int rot = 0)
    {
        WysiwygComponent *box = add(CanvasBoxData(), rect, rot);
        scene.selectComponents({box});
        return box;
    }

    // mapFromScene() rounds to whole view pixels, so points between pixels reach the grip slightly
    // off. quarterTurn allows for that in its tolerances.
    QPoint toView(const QPointF &scenePoint) const { return view.mapFromScene(scenePoint); }

    // Presses at from, moves along the path with the button held and releases at its end.
    // The release hides the tool tip: the one shown after the last move is kept.
    void drag(const QPointF &from, const QList<QPointF> &path)
    {
        // Mouse events go to the viewport, which is the widget that receives them in a scroll
        // area, while the key helpers below send to the view itself.
        QWidget *viewport = view.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, toView(from));
        for (const QPointF &point : path)
            QTest::mouseMove(viewport, toView(point));
        toolTip = QToolTip::text();
        // The path must hold at least one point, because last() may not be called on an empty
        // list. For dragBy() this means at least one step.
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, toView(path.last()));
    }

    // Splits the way into equal parts so that the grip sees several moves: (22, 12) in 6 steps
    // starts with about (3.7, 2). The last step has i equal to steps and lands exactly on the full
    // offset.
    void dragBy(const QPointF &from, const QPointF &offset, int steps = 4)
    {
        QList<QPointF> path;
        for (int i = 1; i <= steps; ++i)
            path.append(from + offset * i / steps);
        drag(from, path);
    }

    // Presses Control, with Shift already held when asked. The key event of a modifier key
    // carries its own modifier.
    void pressControl(bool withShift = false)
    {
        QTest::keyPress(&view, Qt::Key_Control, withShift ? Qt::ShiftModifier : Qt::NoModifier);
    }

    // Only Control has to be released: Shift was never pressed as a key, it was just a modifier on
    // the Control event.
    void releaseKeys() { QTest::keyRelease(&view, Qt::Key_Control, Qt::NoModifier); }

    // Declared before the view, so it is built first and outlives the view that shows it.
    WysiwygScene scene;
    TestEditorView view;
    QString toolTip;
};

// Returns null when the component has no grip with that index. The grip is found whether it is
// visible or not.
WysiwygComponentGrip *gripOf(const WysiwygComponent *component, int index)
{
    const QList<QGraphicsItem *> items = component->gripsAndButtons();
    for (QGraphicsItem *item : items) {
        // The list mixes grips with buttons. Checking the type is what makes the static_cast below
        // valid.
        if (item->type() == WysiwygComponentGrip::Type) {
            auto *grip = static_cast<WysiwygComponentGrip *>(item);
            if (grip->index() == index)
                return grip;
        }
    }
    return nullptr;
}

// For a turned box the position is the corner of its rotated bounds while the size is the
// unrotated one, so the result is not the outline seen on screen.
QRect placement(const WysiwygComponent *component)
{
    return QRect(component->geometry().pos(), component->geometry().size());
}

// The grip painted alone, scale times enlarged, on a transparent ground with one pixel to
// spare around its rectangle.
QImage paintGrip(WysiwygComponentGrip *grip, int scale = 1)
{
    // 8 pixels of grip and one spare pixel on both sides make 10. The translation comes after the
    // scaling, so the spare border grows along with the grip.
    QImage image(10 * scale, 10 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(1, 1);
    grip->paint(&painter, nullptr, nullptr);
    return image;
}

// The bounds of the pixels that are not transparent.
QRect paintedBounds(const QImage &image)
{
    // Starts as a null rectangle, which a union simply replaces with the other operand. If nothing
    // was painted it stays null, and isEmpty() reports that to the caller.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Turned into an image because QPixmap cannot be compared by content, whereas two QImages are
// equal when their pixels are.
QImage cursorImage(const QGraphicsItem *item)
{
    return item->cursor().pixmap().toImage();
}

} // namespace

class tst_WysiwygComponentGrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cursorPictures();
    void placing_data();
    void placing();
    void stackingAboveComponent();
    void painting();
    void gridSizes_data();
    void gridSizes();
    void gridResizeIsOneStep();
    void resize_data();
    void resize();
    void keepRatioGeometry_data();
    void keepRatioGeometry();
    void keepRatioOnRelease();
    void gripDragResetsInsertPosition();
    void rotationMode();
    void quarterTurn();
    void inactiveComponentIgnoresGrips();
};

void tst_WysiwygComponentGrip::initTestCase()
{
    registerCanvasTestClasses();
    // Without this entry the scene could not turn the class name in a FixedBoxData dump back into
    // an object.
    XmlMappingRegistration::add<FixedBoxData>(QStringLiteral("TlvxDataFixedBox"));
}

void tst_WysiwygComponentGrip::cursorPictures()
{
    GripCanvas canvas;
    for (int k = 0; k < 8; ++k) {
        QVERIFY(!canvas.scene.rotationCursor(k).isNull());
        QVERIFY(!canvas.scene.resizeCursor(k).isNull());
    }
    // The resize picture of a side grip turns with the side it moves.
    QCOMPARE(canvas.scene.resizeCursor(3).toImage(),
             canvas.scene.resizeCursor(1).transformed(QTransform().rotate(90)).toImage());
}

// Indexes run clockwise from the top-left corner: even ones are corners, odd ones the middles of
// the sides. The other tests use the same numbering.
void tst_WysiwygComponentGrip::placing_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("expected");

    // 100 x 50 at (100, 100): every grip centred on its handle point.
    const QSize large(100, 50);
    // Centring an 8 x 8 grip means handle point minus 4: the corner (100, 100) gives (96, 96), and
    // the middle of the top side, (150, 100), gives (146, 96).
    QTest::newRow("large 0") << large << 0 << QPointF(96, 96);
    QTest::newRow("large 1") << large << 1 << QPointF(146, 96);
    QTest::newRow("large 2") << large << 2 << QPointF(196, 96);
    QTest::newRow("large 3") << large << 3 << QPointF(196, 121);
    QTest::newRow("large 4") << large << 4 << QPointF(196, 146);
    QTest::newRow("large 5") << large << 5 << QPointF(146, 146);
    QTest::newRow("large 6") << large << 6 << QPointF(96, 146);
    QTest::newRow("large 7") << large << 7 << QPointF(96, 121);
    // 5 x 40: every grip outside its handle point.
    const QSize thin(5, 40);
    // Outside means a full 8 pixels away from the corner: 100 - 8 = 92. On the far sides the grip
    // starts at the edge itself, here x = 105 and y = 140.
    QTest::newRow("thin 0") << thin << 0 << QPointF(92, 92);
    // Along its side a middle grip is still centred: 100 + 2.5 - 4 = 98.5. Positions may therefore
    // be fractions, which is why the column holds a QPointF.
    QTest::newRow("thin 1") << thin << 1 << QPointF(98.5, 92);
    QTest::newRow("thin 2") << thin << 2 << QPointF(105, 92);
    QTest::newRow("thin 3") << thin << 3 << QPointF(105, 116);
    QTest::newRow("thin 4") << thin << 4 << QPointF(105, 140);
    QTest::newRow("thin 5") << thin << 5 << QPointF(98.5, 140);
    QTest::newRow("thin 6") << thin << 6 << QPointF(92, 140);
    QTest::newRow("thin 7") << thin << 7 << QPointF(92, 116);
}

void tst_WysiwygComponentGrip::placing()
{
    QFETCH(QSize, size);
    QFETCH(int, index);
    QFETCH(QPointF, expected);

    GripCanvas canvas;
    WysiwygComponent *box = canvas.selectedBox(QRect(QPoint(100, 100), size));
    WysiwygComponentGrip *grip = gripOf(box, index);
    QVERIFY(grip);
    QVERIFY(grip->isVisible());
    QCOMPARE(grip->pos(), expected);
    QCOMPARE(grip->rect(), QRectF(0, 0, 8, 8));
}

void tst_WysiwygComponentGrip::stackingAboveComponent()
{
    GripCanvas canvas;
    WysiwygComponent *box = canvas.selectedBox(QRect(100, 100, 100, 50));
    // After a selection the corner grips stand above those of the sides, so a corner wins where
    // the two overlap.
    for (int k = 0; k < 8; ++k)
        QCOMPARE(gripOf(box, k)->zValue() - box->zValue(), k % 2 == 0 ? 3.0 : 1.0);
    // Recomputing the component's own level puts its grips back to one level above it, corners and
    // sides alike.
    box->updateZValue();
    for (int k = 0; k < 8; ++k)
        QCOMPARE(gripOf(box, k)->zValue() - box->zValue(), 1.0);

    // Losing the selection hides the grips but does not remove them from the component, so
    // gripOf() still finds them.
    canvas.scene.clearSelection();
    for (int k = 0; k < 8; ++k)
        QVERIFY(!gripOf(box, k)->isVisible());
}

void tst_WysiwygComponentGrip::painting()
{
    GripCanvas canvas;
    WysiwygComponent *large = canvas.selectedBox(QRect(100, 100, 100, 50));
    const QImage largeCorner = paintGrip(gripOf(large, 0));
    // Selecting this box deselects the large one. Its grips can still be painted below, since
    // paintGrip() calls paint() directly and does not depend on visibility.
    WysiwygComponent *thin = canvas.selectedBox(QRect(300, 100, 5, 40));

    // Small components get 6 x 6 handles, one pixel inside the grip on every side.
    const QRect largeBounds = paintedBounds(largeCorner);
    const QRect thinBounds = paintedBounds(paintGrip(gripOf(thin, 0)));
    QVERIFY(!thinBounds.isEmpty());
    QCOMPARE(thinBounds, largeBounds.adjusted(1, 1, -1, -1));
    // The middle grips of a side of 8 pixels or less are not painted.
    QVERIFY(paintedBounds(paintGrip(gripOf(thin, 1))).isEmpty());
    QVERIFY(paintedBounds(paintGrip(gripOf(thin, 5))).isEmpty());
    // Grip 3 sits on the side that is 40 pixels high, so it is painted although the box is thin:
    // the length of the grip's own side decides.
    QCOMPARE(paintedBounds(paintGrip(gripOf(thin, 3))), thinBounds);

    // Rotation mode adds a blue frame inside the handle and leaves its middle alone.
    WysiwygComponentGrip *grip = gripOf(large, 0);
    // Enlarged ten times so that the narrow frame can be hit by a single sample. With the border
    // of 10 pixels, (30, 50) is the point (2, 4) of the grip and (50, 50) its middle (4, 4).
    const QImage plain = paintGrip(grip, 10);
    grip->setRotationMode(true);
    const QImage turned = paintGrip(grip, 10);
    grip->setRotationMode(false);
    const QColor before = plain.pixelColor(30, 50);
    const QColor after = turned.pixelColor(30, 50);
    // Blue laid over the handle lowers red and green. Testing that direction and not fixed values
    // leaves the exact colours free.
    QVERIFY2(after.red() < before.red() && after.green() < before.green(),
             qPrintable(QStringLiteral("%1 -> %2").arg(before.name(), after.name())));
    QCOMPARE(turned.pixel(50, 50), plain.pixel(50, 50));

    // Nothing while the layer list shows one layer.
    canvas.scene.setThumbnailLayerId(2);
    QVERIFY(paintedBounds(paintGrip(grip)).isEmpty());
}

void tst_WysiwygComponentGrip::gridSizes_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Sizes on the grid of step 20, sensibility 4: a size exactly 4 away stays. A width behind
    // the held corner comes to 0.
    QTest::newRow("62") << 62.0 << 60.0;
    QTest::newRow("65") << 65.0 << 65.0;
    QTest::newRow("56") << 56.0 << 56.0;
    QTest::newRow("negative") << -3.0 << 0.0;
}

void tst_WysiwygComponentGrip::gridSizes()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(WysiwygComponent::snapToGrid(value, 20, 4), expected);
}

void tst_WysiwygComponentGrip::gridResizeIsOneStep()
{
    GripCanvas canvas;
    WysiwygComponent *box = canvas.add(CanvasBoxData(), QRect(100, 100, 100, 50));
    // Selects with a real click in the middle of the box, not through the scene as selectedBox()
    // does, so the drag below follows an ordinary selection by mouse.
    QTest::mouseClick(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      canvas.toView(QPointF(150, 125)));
    QVERIFY(box->isSelectedAlone());
    // Taken after the box is added and selected, so that only what the drag pushes is counted.
    const int steps = canvas.scene.undoStack()->count();

    // Pressed on the middle of grip 4, which is the bottom-right corner.
    canvas.dragBy(QPointF(200, 150), QPointF(22, 12), 6);

    // The corner of grip 4 goes from (196, 146) to (218, 158), which would make the box 118 x 58.
    // Both sizes are 2 away from a multiple of 20, so the grid makes them 120 x 60.
    QCOMPARE(placement(box), QRect(100, 100, 120, 60));
    // The component on screen and the data behind it hold separate geometries, which must agree
    // once the drag is over.
    QCOMPARE(placement(box),
             QRect(box->getData()->geometry().pos(), box->getData()->geometry().size()));
    QCOMPARE(canvas.toolTip, QStringLiteral("w : 120 px  h : 60 px"));
    QUndoStack *stack = canvas.scene.undoStack();
    // Six moves were sent, yet the stack grows by one: the moves change the box directly and only
    // the finished gesture becomes a command.
    QCOMPARE(stack->count(), steps + 1);
    QVERIFY2(stack->text(stack->count() - 1).startsWith(QStringLiteral("Resize")),
             qPrintable(stack->text(stack->count() - 1)));
    // The grips are back around the new size.
    QVERIFY(gripOf(box, 0)->isVisible());
    // The new corner is (220, 160), and a centred grip lies 4 pixels before it.
    QCOMPARE(gripOf(box, 4)->pos(), QPointF(216, 156));

    stack->undo();
    QCOMPARE(placement(box), QRect(100, 100, 100, 50));
}

void tst_WysiwygComponentGrip::resize_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<int>("rot");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QRect>("expected");

    // The grip's top-left corner is the dragged handle point: 4 pixels from the grip's middle,
    // where the mouse presses. Without the grid.
    const QRect box(200, 200, 100, 50);
    // Grip 4 starts at (296, 246) and ends at (316, 256). Measured from the fixed corner (200,
    // 200) that is 116 x 56.
    QTest::newRow("bottom-right keeps the top-left corner")
        << box << 0 << 4 << QPointF(20, 10) << QRect(200, 200, 116, 56);
    // Grip 0 goes from (196, 196) to (176, 186), which becomes the new position. The opposite
    // corner (300, 250) stays, so the size is 124 x 64.
    QTest::newRow("top-left keeps the bottom-right corner")
        << box << 0 << 0 << QPointF(-20, -10) << QRect(176, 186, 124, 64);
    // The 7 pixels sideways are ignored, since a side grip moves only its own edge. That edge goes
    // from 196 to 186 and leaves a height of 250 - 186 = 64.
    QTest::newRow("top keeps the bottom edge and the width")
        << box << 0 << 1 << QPointF(7, -10) << QRect(200, 186, 100, 64);
    // The grip would end at y = 266, past the fixed bottom edge at 250. The box does not flip
    // over: its height stops at 1, and 250 - 1 gives y = 249.
    QTest::newRow("top dragged below the bottom edge")
        << box << 0 << 1 << QPointF(0, 70) << QRect(200, 249, 100, 1);
    QTest::newRow("right keeps the left edge and the height")
        << box << 0 << 3 << QPointF(30, 5) << QRect(200, 200, 126, 50);
    // Grip 6 ends at (186, 266). With the right edge kept at 300 and the top at 200, the size is
    // 114 x 66.
    QTest::newRow("bottom-left keeps the top-right corner")
        << box << 0 << 6 << QPointF(-10, 20) << QRect(186, 200, 114, 66);
    // The grip would reach x = 16 - 30 = -14, but the edge stops at 10. The right edge stays at
    // 120, which leaves a width of 110.
    QTest::newRow("left stops at the work area")
        << QRect(20, 100, 100, 50) << 0 << 7 << QPointF(-30, 0) << QRect(10, 100, 110, 50);
    // Turned a quarter: grip 4 is the bottom-left corner on screen and the top-right one
    // stays.
    QTest::newRow("quarter turned bottom-right")
        << box << 90 << 4 << QPointF(-10, 20) << QRect(186, 200, 116, 64);
}

void tst_WysiwygComponentGrip::resize()
{
    QFETCH(QRect, start);
    QFETCH(int, rot);
    QFETCH(int, index);
    QFETCH(QPointF, offset);
    QFETCH(QRect, expected);

    GripCanvas canvas;
    // With the grid on, sizes close to a multiple of the step would be pulled to it and the
    // expected numbers would no longer follow from the offset alone.
    canvas.scene.enableGridAttraction(false);
    WysiwygComponent *box = canvas.selectedBox(start, rot);
    WysiwygComponentGrip *grip = gripOf(box, index);
    // Presses the middle of the grip wherever it lies, so the same code serves all indexes and the
    // turned box.
    canvas.dragBy(grip->pos() + QPointF(4, 4), offset);

    QCOMPARE(placement(box), expected);
    QCOMPARE(box->geometry().rot(), rot);
    // The release must clear the state of the gesture. A pressed index of -1 means that no grip is
    // held.
    QVERIFY(!box->isResizing());
    QCOMPARE(box->pressedGripIndex(), -1);
}

void tst_WysiwygComponentGrip::keepRatioGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("expected");

    // At (100, 100), kept ratio 100 x 100, no border.
    const QSize wide(150, 80);
    // The smaller side decides: at a ratio of 1:1, 150 x 80 shrinks to 80 x 80 and does not grow
    // to 150 x 150.
    QTest::newRow("grip 4 keeps the top-left") << wide << 4 << QRect(100, 100, 80, 80);
    // The corner opposite the grip stays in place. For grip 0 that is (250, 180), so the position
    // becomes 250 - 80 = 170 and 180 - 80 = 100.
    QTest::newRow("grip 0 keeps the bottom-right") << wide << 0 << QRect(170, 100, 80, 80);
    QTest::newRow("grip 1 keeps the bottom-left") << wide << 1 << QRect(100, 100, 80, 80);
    QTest::newRow("grip 7 keeps the top-right") << wide << 7 << QRect(170, 100, 80, 80);
    // Without a pressed grip the top-left corner is kept, as for grip 4.
    QTest::newRow("no pressed grip") << wide << -1 << QRect(100, 100, 80, 80);
    // Here the height shrinks from 150 to 80, and the bottom edge at 250 stays, so y becomes 170.
    QTest::newRow("tall, grip 0") << QSize(80, 150) << 0 << QRect(100, 170, 80, 80);
    QTest::newRow("tall, grip 2") << QSize(80, 150) << 2 << QRect(100, 170, 80, 80);
}

void tst_WysiwygComponentGrip::keepRatioGeometry()
{
    QFETCH(QSize, size);
    QFETCH(int, index);
    QFETCH(QRect, expected);

    GripCanvas canvas;
    CanvasBoxData data;
    data.geometry().setKeepRatio(true);
    data.geometry().setKeptRatioSize(QSize(100, 100));
    // The box is created with a size that breaks its own ratio, so that the call below has
    // something to correct.
    WysiwygComponent *box = canvas.add(std::move(data), QRect(QPoint(100, 100), size));

    const WysiwygComponentGeometricData geometry = box->keepRatioGeometry(index);
    QCOMPARE(QRect(geometry.pos(), geometry.size()), expected);
    QVERIFY(geometry.keepRatio());
}

void tst_WysiwygComponentGrip::keepRatioOnRelease()
{
    GripCanvas canvas;
    canvas.scene.enableGridAttraction(false);
    CanvasBoxData data;
    data.geometry().setKeepRatio(true);
    data.geometry().setKeptRatioSize(QSize(100, 100));
    WysiwygComponent *box = canvas.add(std::move(data), QRect(100, 100, 100, 100));
    canvas.scene.selectComponents({box});
    const int steps = canvas.scene.undoStack()->count();

    // Grip 4's top-left corner goes to (250, 180): 150 x 80 while dragged.
    QTest::mousePress(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      canvas.toView(QPointF(200, 200)));
    QTest::mouseMove(canvas.view.viewport(), canvas.toView(QPointF(254, 184)));
    // During the drag the box follows the mouse freely. The ratio is applied only on release.
    QCOMPARE(placement(box), QRect(100, 100, 150, 80));
    QCOMPARE(box->pressedGripIndex(), 4);
    // While one grip is held the others are hidden; they would otherwise stand around a box that
    // keeps changing.
    QVERIFY(!gripOf(box, 0)->isVisible());
    QTest::mouseRelease(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                        canvas.toView(QPointF(254, 184)));

    // The shorter side, 80, wins, and the top-left corner opposite grip 4 stays.
    QCOMPARE(placement(box), QRect(100, 100, 80, 80));
    // The correction belongs to the same step as the drag, so a single undo goes back to 100 x 100
    // and never stops at 150 x 80.
    QCOMPARE(canvas.scene.undoStack()->count(), steps + 1);
    canvas.scene.undoStack()->undo();
    QCOMPARE(placement(box), QRect(100, 100, 100, 100));
}

// Dragging a grip, like dragging its component, ends the cascade of new components.
void tst_WysiwygComponentGrip::gripDragResetsInsertPosition()
{
    GripCanvas canvas;
    WysiwygComponent *box = canvas.add(CanvasBoxData(), QRect(300, 300, 100, 100));
    QVERIFY(canvas.scene.addNewElement(QStringLiteral("TlvxDataCanvasBox"), QString()));
    // (-1, -1) stands for no insert position. This check makes sure there is one to reset,
    // otherwise the test would pass without a reset.
    QVERIFY(canvas.scene.insertPosition() != QPointF(-1, -1));
    canvas.scene.selectComponents({box});
    const int steps = canvas.scene.undoStack()->count();

    QTest::mousePress(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      canvas.toView(QPointF(400, 400)));
    // Proves that the press landed on the grip and not on the box, whose own drag has the same
    // effect on the insert position.
    QCOMPARE(canvas.scene.mouseGrabberItem(), gripOf(box, 4));
    QTest::mouseMove(canvas.view.viewport(), canvas.toView(QPointF(430, 420)));
    // Checked before the release: moving the grip is enough for the reset.
    QCOMPARE(canvas.scene.insertPosition(), QPointF(-1, -1));
    QTest::mouseRelease(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                        canvas.toView(QPointF(430, 420)));
    // The grid is on here and the exact size does not matter. It is enough to know that the drag
    // really resized the box.
    QVERIFY(placement(box).width() > 100);
    QCOMPARE(canvas.scene.undoStack()->count(), steps + 1);
}

void tst_WysiwygComponentGrip::rotationMode()
{
    GripCanvas canvas;
    WysiwygComponent *turnable = canvas.selectedBox(QRect(100, 100, 100, 50));

    // Control with Shift leaves the grips resizing.
    canvas.pressControl(true);
    QVERIFY(!canvas.scene.isControlHeld());
    QVERIFY(!gripOf(turnable, 0)->isRotationMode());
    canvas.releaseKeys();

    // The mode changes on the key press alone, without a mouse move, and has to go back the same
    // way on release.
    canvas.pressControl();
    QVERIFY(canvas.scene.isControlHeld());
    for (int k = 0; k < 8; ++k) {
        WysiwygComponentGrip *grip = gripOf(turnable, k);
        QVERIFY(grip->isRotationMode());
        QCOMPARE(cursorImage(grip), canvas.scene.rotationCursor(k).toImage());
    }
    canvas.releaseKeys();
    for (int k = 0; k < 8; ++k) {
        WysiwygComponentGrip *grip = gripOf(turnable, k);
        QVERIFY(!grip->isRotationMode());
        QCOMPARE(cursorImage(grip), canvas.scene.resizeCursor(k).toImage());
    }

    // The picture turns with the component.
    WysiwygComponent *turned = canvas.selectedBox(QRect(300, 300, 100, 50), 30);
    canvas.pressControl();
    // Built with the same angle and the same smooth transformation as the grip's cursor, because
    // the two pictures are compared pixel by pixel.
    const QPixmap expected = canvas.scene.rotationCursor(2).transformed(QTransform().rotate(30),
                                                                        Qt::SmoothTransformation);
    QCOMPARE(cursorImage(gripOf(turned, 2)), expected.toImage());
    canvas.releaseKeys();

    // A component that may not rotate keeps resizing under Control.
    WysiwygComponent *fixed = canvas.add(FixedBoxData(), QRect(500, 100, 100, 50));
    canvas.scene.selectComponents({fixed});
    canvas.pressControl();
    QVERIFY(!gripOf(fixed, 4)->isRotationMode());
    QCOMPARE(cursorImage(gripOf(fixed, 4)), canvas.scene.resizeCursor(4).toImage());
    canvas.dragBy(QPointF(600, 150), QPointF(44, 24));
    // Grip 4 goes from (596, 146) to (640, 170), which makes 140 x 70. The grid leaves both alone:
    // 140 is a multiple of 20 and 70 is 10 away from one.
    QCOMPARE(placement(fixed), QRect(500, 100, 140, 70));
    QCOMPARE(fixed->geometry().rot(), 0);
}

void tst_WysiwygComponentGrip::quarterTurn()
{
    GripCanvas canvas;
    WysiwygComponent *box = canvas.selectedBox(QRect(300, 300, 200, 100));
    // The middle of a 200 x 100 box at (300, 300), the point that has to stay still during the
    // turn.
    const QPointF centre(400, 350);
    const int steps = canvas.scene.undoStack()->count();

    canvas.pressControl();
    // Pressed on the top-left corner of grip 2, which then follows the mouse exactly, and
    // carried a quarter turn clockwise around the centre, one degree per move: the centre
    // must not creep with the rounding of every step.
    const QPointF press = gripOf(box, 2)->pos();
    const QLineF radius(centre, press);
    QList<QPointF> path;
    for (int i = 1; i <= 90; ++i) {
        QLineF turned = radius;
        // QLineF angles grow anticlockwise, so subtracting turns clockwise; setAngle() keeps the
        // start point and the length. Each point is worked out from the first radius and not from
        // the one before, so the path itself gathers no error.
        turned.setAngle(radius.angle() - i);
        path.append(turned.p2());
    }
    canvas.drag(press, path);
    canvas.releaseKeys();

    const WysiwygComponentGeometricData geometry = box->getData()->geometry();
    // The mouse points were rounded to whole pixels, so the final angle may be a degree off.
    QVERIFY2(qAbs(geometry.rot() - 90) <= 1, qPrintable(QString::number(geometry.rot())));
    const QRectF bounds
        = WysiwygComponentGeometricData::rotatedBox(geometry.size(), geometry.rot());
    // The position is the corner of the rotated bounds, so the centre has to be found from them.
    // For exactly 90 degrees the bounds are 100 x 200, the position is (350, 250), and half the
    // bounds lead back to (400, 350).
    const QPointF kept = QPointF(geometry.pos()) + QPointF(bounds.width(), bounds.height()) / 2;
    QVERIFY2(QLineF(kept, centre).length() <= 1.5,
             qPrintable(QStringLiteral("%1, %2").arg(kept.x()).arg(kept.y())));
    QCOMPARE(geometry.size(), QSize(200, 100));
    // Compared with the stored angle and not with 90, since the tool tip has to agree with the
    // result even when rounding makes it 89 or 91.
    QCOMPARE(canvas.toolTip, QStringLiteral("%1 °").arg(geometry.rot()));
    QVERIFY(!box->isRotating());

    QUndoStack *stack = canvas.scene.undoStack();
    QCOMPARE(stack->count(), steps + 1);
    stack->undo();
    QCOMPARE(placement(box), QRect(300, 300, 200, 100));
    QCOMPARE(box->geometry().rot(), 0);
}

void tst_WysiwygComponentGrip::inactiveComponentIgnoresGrips()
{
    GripCanvas canvas;
    // A template element is never within reach; a grip made for it must not resize it.
    WysiwygComponent *shown = canvas.add(CanvasBoxData(), QRect(100, 100, 100, 50), 0, false);
    // Made by hand with index 4 and put where the box's own bottom-right grip would lie, so the
    // press below hits its middle.
    auto *grip = new WysiwygComponentGrip(&canvas.scene, shown, 4);
    grip->place(QPointF(196, 146), 10);
    const int steps = canvas.scene.undoStack()->count();

    QTest::mousePress(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      canvas.toView(QPointF(200, 150)));
    // The press must pass the grip by. If the grip became the mouse grabber, the move below would
    // reach it and resize the box.
    QVERIFY(canvas.scene.mouseGrabberItem() != grip);
    QVERIFY(!grip->isPressed());
    QTest::mouseMove(canvas.view.viewport(), canvas.toView(QPointF(240, 170)));
    QTest::mouseRelease(canvas.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                        canvas.toView(QPointF(240, 170)));

    QCOMPARE(placement(shown), QRect(100, 100, 100, 50));
    QCOMPARE(grip->pos(), QPointF(196, 146));
    QCOMPARE(canvas.scene.undoStack()->count(), steps);
}

VELLORIA_TEST_MAIN(tst_WysiwygComponentGrip)
#include "tst_WysiwygComponentGrip.moc"
