/*
 * Checks the component button in two ways: by painting it straight into an image and comparing
 * pixels, and by sending hand-made mouse events to a scene and counting the signal that answers a
 * click. The painting tests give the button a null module and a null slot name, because they need
 * neither. The click tests take a module from a box placed in a live scene, or leave out one part
 * of that chain on purpose. All tests run in one process and share QPixmapCache, so a picture put
 * there by one test is seen by those after it.
 */
#include "CanvasTestClasses.h"
#include "TestMain.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>

namespace {

// This string is both the resource path of the picture and its key in QPixmapCache:
// themePictureLoadedOnce looks the picture up and replaces it under the same text.
const QString redPath = QStringLiteral(":/inspectors/theme-button-component/red.png");

QPixmap solid(int side, const QColor &color)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return pixmap;
}

// Calls paint() directly, with no view and a null widget, so the state passed in alone tells the
// button whether the mouse is over it.
QImage paintItemButton(WysiwygComponentButton &button, QStyle::State state)
{
    QImage image(23, 23, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. Without this fill, the comparison of the whole
    // image in otherThemeDrawsNoBackground would depend on chance.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    option.state = state;
    button.paint(&painter, &option, nullptr);
    return image;
}

// Hands the event to the scene itself, which picks the receiving item from the scene position. No
// view has to be shown, and the coordinates need no mapping.
void sendSceneMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &pos,
                    Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setScreenPos(pos.toPoint());
    event.setButtonDownScenePos(button, pos);
    event.setButton(button);
    // buttons() lists what is still held after the event. A release must report none, since
    // QGraphicsScene gives up the implicit mouse grab only when no button is left down.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
    QCoreApplication::sendEvent(&scene, &event);
}

} // namespace

class tst_WysiwygComponentButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void hoverShowsTheLargerIcon_data();
    void hoverShowsTheLargerIcon();
    void releaseAnywhereCallsTheSlot_data();
    void releaseAnywhereCallsTheSlot();
    void clickWithoutReceiverDoesNothing();
    void themePictureLoadedOnce();
    void otherThemeDrawsNoBackground();
};

void tst_WysiwygComponentButton::initTestCase()
{
    registerCanvasTestClasses();
}

void tst_WysiwygComponentButton::construction()
{
    WysiwygScene scene;
    WysiwygComponent *item = addTestBox(scene, QPoint(10, 10), QSize(40, 40), 0);
    // Declared after the scene, so it is destroyed first and takes itself out of it. In the other
    // order the scene would delete an object that lives on the stack.
    WysiwygComponentButton button(item->module(), "action_show_inspector");
    QCOMPARE(button.type(), QGraphicsItem::UserType + 3);
    // Nothing here calls addItem(): the button reaches the scene through the module it was given.
    QCOMPARE(button.scene(), &scene);
    // Being a top-level item, the button has its position in scene coordinates. The click tests
    // rely on this when they call setPos() and then press at scene points.
    QVERIFY(!button.parentItem());
    QCOMPARE(button.theme(), 1);
    QCOMPARE(button.zValue(), 1000000.0);
    QCOMPARE(button.rect(), QRectF(0, 0, 23, 23));
    QVERIFY(!button.isVisible());
    QVERIFY(button.acceptHoverEvents());
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
}

// Theme 0 is paired with the red picture and theme 1 with the blue one, each with and without the
// mouse over the button.
void tst_WysiwygComponentButton::hoverShowsTheLargerIcon_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("hovered");

    const QString bluePath = QStringLiteral(":/inspectors/theme-button-component/blue.png");
    QTest::newRow("red, away") << 0 << redPath << false;
    QTest::newRow("red, under the mouse") << 0 << redPath << true;
    QTest::newRow("blue, away") << 1 << bluePath << false;
    QTest::newRow("blue, under the mouse") << 1 << bluePath << true;
}

void tst_WysiwygComponentButton::hoverShowsTheLargerIcon()
{
    QFETCH(int, theme);
    QFETCH(QString, picture);
    QFETCH(bool, hovered);

    WysiwygComponentButton button(nullptr, nullptr);
    button.setTheme(theme);
    QIcon icon;
    // The two pixmaps differ in colour as well as in size, so the colour of one painted pixel
    // tells which size was chosen: green for 19, yellow for 21.
    icon.addPixmap(solid(19, Qt::green), QIcon::Normal, QIcon::Off);
    icon.addPixmap(solid(21, Qt::yellow), QIcon::Normal, QIcon::Off);
    button.setIcon(icon);

    const QImage image
        = paintItemButton(button, hovered ? QStyle::State_MouseOver : QStyle::State_None);
    // Brought to the format of the painted image, so that pixel colours can be compared one to
    // one.
    const QImage background = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(background.size(), QSize(23, 23));
    const QColor iconColor = hovered ? QColor(Qt::yellow) : QColor(Qt::green);
    // Centred: the 21 x 21 icon covers (1, 1) to (21, 21), the 19 x 19 one (2, 2) to (20, 20).
    QCOMPARE(image.pixelColor(11, 11), iconColor);
    QCOMPARE(image.pixelColor(2, 2), iconColor);
    QCOMPARE(image.pixelColor(20, 20), iconColor);
    // These points lie in the ring between the two icon sizes: column 1 is inside the 21 pixel
    // icon but outside the 19 pixel one, which starts at 2. Under the mouse they show the icon,
    // otherwise the picture. The alpha check makes sure the picture is opaque there, so that
    // painting it leaves its colour unchanged.
    for (const QPoint &edge : {QPoint(1, 11), QPoint(21, 11), QPoint(11, 21)}) {
        QCOMPARE(background.pixelColor(edge).alpha(), 255);
        QCOMPARE(image.pixelColor(edge), hovered ? iconColor : background.pixelColor(edge));
    }
    // The larger icon starts at 1 and is 21 high, so row 22 is the first one below it and shows
    // the picture in both states.
    QCOMPARE(image.pixelColor(11, 22), background.pixelColor(11, 22));
}

void tst_WysiwygComponentButton::releaseAnywhereCallsTheSlot_data()
{
    QTest::addColumn<QPointF>("releaseAt");
    QTest::addColumn<int>("mouseButton");

    // The button is placed at (300, 200) and is 23 x 23, so (311, 211) is its middle pixel (11,
    // 11), while (500, 500) is far outside.
    QTest::newRow("left click") << QPointF(311, 211) << int(Qt::LeftButton);
    QTest::newRow("moved off before release") << QPointF(500, 500) << int(Qt::LeftButton);
    QTest::newRow("right button") << QPointF(311, 211) << int(Qt::RightButton);
}

void tst_WysiwygComponentButton::releaseAnywhereCallsTheSlot()
{
    QFETCH(QPointF, releaseAt);
    QFETCH(int, mouseButton);

    WysiwygScene scene;
    scene.setSceneRect(0, 0, 1000, 800);
    WysiwygComponent *item = addTestBox(scene, QPoint(10, 10), QSize(40, 40), 0);
    // Allocated on the heap because the scene it joins deletes its items when it is destroyed.
    auto *button = new WysiwygComponentButton(item->module(), "action_show_inspector");
    button->setPos(300, 200);
    button->show();
    QSignalSpy called(&scene, &WysiwygScene::inspector_required);

    const auto which = Qt::MouseButton(mouseButton);
    sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(311, 211), which);
    // The press must make the button the mouse grabber. The scene then sends the release to it
    // wherever the pointer is, which is why the row that ends at (500, 500) still counts as a
    // click.
    QCOMPARE(scene.mouseGrabberItem(), button);
    QCOMPARE(called.count(), 0);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, releaseAt, which);
    QCOMPARE(called.count(), 1);
}

// Covers two ways of having nobody to call: a module that has been deleted and a null slot name.
// Passing means that neither click crashes nor raises the signal.
void tst_WysiwygComponentButton::clickWithoutReceiverDoesNothing()
{
    WysiwygScene scene;
    WysiwygComponent *item = addTestBox(scene, QPoint(10, 10), QSize(40, 40), 0);
    // Made by the test and not by addTestBox(), so the test can delete it while the button that
    // was given it lives on.
    auto *module = new CanvasBoxModule;
    auto *orphan = new WysiwygComponentButton(module, "action_show_inspector");
    auto *noSlot = new WysiwygComponentButton(item->module(), nullptr);
    scene.addItem(orphan);
    scene.addItem(noSlot);
    orphan->setPos(300, 200);
    noSlot->setPos(300, 300);
    orphan->show();
    noSlot->show();
    // The module of the first button is gone before the click.
    delete module;
    QSignalSpy called(&scene, &WysiwygScene::inspector_required);
    // (305, 205) hits the button placed at (300, 200) and (305, 305) the one at (300, 300).
    for (const QPointF &pos : {QPointF(305, 205), QPointF(305, 305)}) {
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton);
        sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton);
    }
    QCOMPARE(called.count(), 0);
}

void tst_WysiwygComponentButton::themePictureLoadedOnce()
{
    // Earlier tests may have left the red picture in the cache. Without this the lookup below
    // could succeed although this button loaded nothing.
    QPixmapCache::clear();
    WysiwygComponentButton button(nullptr, nullptr);
    button.setTheme(0);
    QVERIFY(!button.backgroundPixmap().isNull());
    QPixmap cached;
    QVERIFY(QPixmapCache::find(redPath, &cached));
    QCOMPARE(cached.size(), QSize(23, 23));

    // A second request is served from the cache, not from the file.
    const QPixmap marker = solid(23, Qt::cyan);
    QVERIFY(QPixmapCache::insert(redPath, marker));
    // Copies of a pixmap share their cache key, so equal keys prove that the marker itself came
    // back. The marker then stays in the cache: a test that paints theme 0 has to run before this
    // one or clear the cache first.
    QCOMPARE(button.backgroundPixmap().cacheKey(), marker.cacheKey());
}

void tst_WysiwygComponentButton::otherThemeDrawsNoBackground()
{
    // Has to come before the button is made. From here on a logged warning fails this test, so a
    // theme without a picture must be handled without a complaint about a file that cannot be
    // loaded.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    WysiwygComponentButton button(nullptr, nullptr);
    button.setTheme(2);
    QVERIFY(button.backgroundPixmap().isNull());
    // The size does not come from the picture: it stays 23 x 23 when there is none.
    QCOMPARE(button.rect(), QRectF(0, 0, 23, 23));
    const QImage image = paintItemButton(button, QStyle::State_None);
    QImage empty(23, 23, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(image, empty);
}

// The class has Q_OBJECT inside a .cpp file, so the moc code is included below, once the class is
// declared.
VELLORIA_TEST_MAIN(tst_WysiwygComponentButton)
#include "tst_WysiwygComponentButton.moc"
