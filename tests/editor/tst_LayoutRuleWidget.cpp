/*
 * Exercises the rulers beside the page view: where guides sit, how they are stored, dragged, added
 * and removed, and what the rulers paint. Most tests build a RulerBench, which wires two rulers, a
 * view and a proxy together, then feed events straight to a widget and read the guides back in
 * page units. Changes reach the test through the proxy's modified signal, so each spy is created
 * after the setup that must not be counted. Scroll bar signals have to be connected to the proxy,
 * or the rulers would not follow the view.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "editor/LayoutRuleContentWidget.h"
#include "editor/LayoutRuleCursorWidget.h"
#include "editor/LayoutRuleProxy.h"
#include "editor/LayoutRuleWidget.h"
#include "project/LayoutRuleSettings.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QMenu>
#include <QPixmapCache>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Two rulers, their corner and a view of a 1000 x 2000 page, laid out as the main window does.
struct RulerBench
{
    RulerBench()
    {
        auto *layout = new QGridLayout(&host);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        corner = new QWidget(&host);
        horizontal = new LayoutRuleWidget(&host);
        vertical = new LayoutRuleWidget(&host);
        view = new QGraphicsView(&scene, &host);
        // Leaves 10 units beside the 1000-wide page on the left and right and 10 below it, with
        // the page's own corner at the scene's origin. The page start is therefore not the scene's
        // left edge, and horizontal scroll values begin below zero.
        scene.setSceneRect(-10, 0, 1020, 2010);
        layout->addWidget(corner, 0, 0);
        layout->addWidget(horizontal, 0, 1);
        layout->addWidget(vertical, 1, 0);
        layout->addWidget(view, 1, 1);
        proxy.setRules(horizontal, vertical, view, corner);
        QObject::connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, &proxy,
                         &LayoutRuleProxy::horzScrollChanged);
        QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, &proxy,
                         &LayoutRuleProxy::vertScrollChanged);
        host.resize(600, 400);
        host.show();
        // Has to follow setRules, which leaves the rulers and the corner hidden. Until setPageSize
        // is called the proxy has no page length and reports -1.
        proxy.setRuleVisibility(true);
        proxy.setPageSize(QSize(1000, 2000));
    }

    void setZoom(qreal zoom)
    {
        // The page and the rulers are scaled separately and need the same factor: the transform
        // covers the view, zoomChanged the rulers.
        view->setTransform(QTransform::fromScale(zoom, zoom));
        proxy.zoomChanged(zoom);
    }

    // Declaration order matters, as members are destroyed in reverse: the proxy goes first, while
    // the rulers and the view it was given still exist, and host goes last, deleting its child
    // widgets.
    QWidget host;
    QGraphicsScene scene;
    QWidget *corner = nullptr;
    LayoutRuleWidget *horizontal = nullptr;
    LayoutRuleWidget *vertical = nullptr;
    QGraphicsView *view = nullptr;
    LayoutRuleProxy proxy;
};

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    // Follows Qt's convention: a move names no button of its own and carries the held ones in
    // buttons. A release names the left button, while the caller passes NoButton because it is no
    // longer held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    // Delivered synchronously, so the caller can check the result on its next statement. The
    // position is local to the widget and may lie outside it, as during a drag that has left the
    // ruler.
    QApplication::sendEvent(widget, &event);
}

// Opens the context menu of the widget at pos and triggers the entry of that text; the
// entries offered are returned.
QStringList triggerMenuEntry(QWidget *widget, const QPoint &pos, const QString &text)
{
    QStringList entries;
    // The timer is armed before the event is sent, because an open menu holds up sendEvent in its
    // own event loop; the timer fires inside that loop and closes the menu. If no menu opens,
    // sendEvent returns at once and the list stays empty.
    QTimer::singleShot(50, [&entries, text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions()) {
            entries.append(action->text());
            // The search ends at the match, so the returned list holds the entries up to and
            // including the wanted one. Without a match it holds them all and the menu is just
            // closed.
            if (action->text() == text) {
                action->trigger();
                menu->close();
                return;
            }
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
    return entries;
}

// Positions are in page units and in the order the guides were created, independent of zoom and
// not sorted.
QList<int> rulePositions(const LayoutRuleWidget *ruler)
{
    QList<int> result;
    for (const LayoutRuleCursorWidget *handle : ruler->cursors())
        result.append(handle->position());
    return result;
}

// Whether the pixel differs from the same row of a column that carries neither tick nor number.
bool marked(const QImage &image, int x, int y, int emptyColumn)
{
    // Comparing within one row keeps a background that changes from top to bottom from counting as
    // a mark.
    return image.pixel(x, y) != image.pixel(emptyColumn, y);
}

// Counts the paintings of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event go on to the widget, which still paints itself.
        return false;
    }
};

} // namespace

class tst_LayoutRuleWidget : public QObject
{
    Q_OBJECT

private slots:
    void setupAndVisibility();
    void storedForm();
    // QtTest calls a slot ending in _data to fill the table, then runs the slot without that
    // ending once for each row.
    void handlePlacement_data();
    void handlePlacement();
    void ticksAndNumbers();
    void handleDragIsClamped_data();
    void handleDragIsClamped();
    void dragOutOfRuler();
    void guideChangesRepaintThePage();
    void menusAndDoubleClick();
    void wheelAndKeysSwallowed();
    void scrollingMovesContent();
};

void tst_LayoutRuleWidget::setupAndVisibility()
{
    LayoutRuleWidget horizontal;
    LayoutRuleWidget vertical;
    QWidget corner;
    QGraphicsView view;
    LayoutRuleProxy proxy;
    proxy.setRules(&horizontal, &vertical, &view, &corner);
    QCOMPARE(horizontal.orientation(), int(Qt::Horizontal));
    QCOMPARE(vertical.orientation(), int(Qt::Vertical));
    QCOMPARE(horizontal.height(), 19);
    QCOMPARE(vertical.width(), 19);
    QCOMPARE(vertical.contentWidget()->width(), 19);
    QCOMPARE(horizontal.font().pixelSize(), 10);
    QCOMPARE(horizontal.font().weight(), QFont::Bold);
    QVERIFY(horizontal.isHidden() && vertical.isHidden() && corner.isHidden());
    QCOMPARE(proxy.pageLength(Qt::Horizontal), -1);

    proxy.setRuleVisibility(true);
    QVERIFY(!horizontal.isHidden() && !vertical.isHidden() && !corner.isHidden());
    proxy.setRuleVisibility(false);
    // isHidden reads a widget's own flag, so this also shows that the content widget was hidden
    // itself and not merely along with its ruler.
    QVERIFY(horizontal.isHidden() && horizontal.contentWidget()->isHidden() && corner.isHidden());

    QCOMPARE(LayoutRuleCursorWidget::pixmap(Qt::Horizontal).size(), QSize(13, 19));
    QCOMPARE(LayoutRuleCursorWidget::pixmap(Qt::Vertical).size(), QSize(19, 13));
    QCOMPARE(LayoutRuleWidget::background(Qt::Vertical).size(), QSize(19, 1));
    QPixmap cached;
    // The turned copy of a picture is cached beside it, under a key that names no resource.
    QVERIFY(QPixmapCache::find(QStringLiteral(":/ruler/cursor.png#vertical"), &cached));
}

void tst_LayoutRuleWidget::storedForm()
{
    RulerBench bench;
    QSignalSpy modified(&bench.proxy, &LayoutRuleProxy::modified);
    LayoutRuleSettings settings;
    // Stored values lie 6 above the page position: 106 is read as 100, 306 as 300 and 26 as 20.
    // Writing adds the 6 again, so 50 becomes 56.
    settings.horz.indexes = {106, 306};
    settings.vert.indexes = {26};
    bench.proxy.readSettings(settings);
    QCOMPARE(rulePositions(bench.horizontal), QList<int>({100, 300}));
    QCOMPARE(rulePositions(bench.vertical), QList<int>({20}));
    QCOMPARE(bench.horizontal->cursors().at(0)->toolTip(), QStringLiteral("100"));

    // Written in creation order; a removed guide is gone at once.
    bench.horizontal->addCursor(50);
    bench.horizontal->cursors().at(1)->removeCursor();
    QCOMPARE(modified.count(), 1);
    LayoutRuleSettings written;
    // A leftover value shows that writeSettings replaces the list it is given instead of appending
    // to it.
    written.vert.indexes = {999};
    bench.proxy.writeSettings(written);
    QCOMPARE(written.horz.indexes, QList<int>({106, 56}));
    QCOMPARE(written.vert.indexes, QList<int>({26}));

    // Another page replaces every guide, none when it stores none.
    bench.proxy.readSettings(LayoutRuleSettings());
    QVERIFY(bench.horizontal->cursors().isEmpty());
    QVERIFY(bench.vertical->cursors().isEmpty());
}

void tst_LayoutRuleWidget::handlePlacement_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<int>("handleX");
    QTest::addColumn<int>("contentWidth");
    // The handle's left edge is the position times the zoom, less 6: 100 gives 94 at 100 %, 194 at
    // 200 % and 44 at 50 %. The content width is the page width of 1000 times the zoom.
    QTest::newRow("100 %") << 1.0 << 94 << 1000;
    QTest::newRow("200 %") << 2.0 << 194 << 2000;
    QTest::newRow("50 %") << 0.5 << 44 << 500;
}

void tst_LayoutRuleWidget::handlePlacement()
{
    QFETCH(qreal, zoom);
    RulerBench bench;
    LayoutRuleCursorWidget *handle = bench.horizontal->addCursor(100);
    LayoutRuleCursorWidget *across = bench.vertical->addCursor(100);
    bench.setZoom(zoom);
    QTEST(handle->x(), "handleX");
    QCOMPARE(handle->y(), 0);
    QTEST(bench.horizontal->contentWidget()->width(), "contentWidth");
    QCOMPARE(across->y(), handle->x());
    QCOMPARE(across->x(), 0);
    // Zooming moves the handle on screen but must leave the guide's page position alone.
    QCOMPARE(handle->position(), 100);
    // The ruler's start stays on the scene's origin.
    QCOMPARE(bench.horizontal->contentWidget()->x(), bench.view->mapFromScene(0, 0).x());
}

void tst_LayoutRuleWidget::ticksAndNumbers()
{
    RulerBench bench;
    QWidget *content = bench.horizontal->contentWidget();
    bench.view->horizontalScrollBar()->setValue(0);
    content->move(0, 0);
    QImage image = content->grab().toImage();
    // A multiple of 50, of 10 and of 5: lines of 10, 5 and 4 pixels ending at row 18.
    const struct
    {
        int x;
        int top;
    } ticks[] = {{100, 9}, {90, 14}, {95, 15}};
    // Column 97 is no multiple of 5, so it carries no tick. Each tick must fill its rows down to
    // 18 and leave the row above its top unmarked: for 100 these are rows 9 to 18, with row 8
    // empty.
    for (const auto &tick : ticks) {
        for (int y = tick.top; y <= 18; ++y)
            QVERIFY2(marked(image, tick.x, y, 97),
                     qPrintable(QStringLiteral("%1,%2").arg(tick.x).arg(y)));
        QVERIFY(!marked(image, tick.x, tick.top - 1, 97));
    }
    // Numbers above the ticks at 100 %, none at 50 %.
    auto hasNumbers = [](const QImage &picture) {
        for (int x = 0; x < picture.width(); ++x) {
            // Only rows 0 to 8 are searched. The longest tick starts at row 9, so no tick can pass
            // for a number.
            for (int y = 0; y < 9; ++y) {
                if (marked(picture, x, y, 3))
                    return true;
            }
        }
        return false;
    };
    QVERIFY(hasNumbers(image));
    bench.setZoom(0.5);
    content->move(0, 0);
    image = content->grab().toImage();
    QCOMPARE(image.width(), 500);
    QVERIFY(!hasNumbers(image));
    // At 50 % column 50 stands for position 100, whose long tick still covers row 10; at 100 % a
    // tick of 5 pixels would start only at row 14.
    QVERIFY(marked(image, 50, 10, 48));
}

void tst_LayoutRuleWidget::handleDragIsClamped_data()
{
    QTest::addColumn<int>("moveBy");
    QTest::addColumn<int>("position");
    QTest::newRow("right") << 20 << 120;
    // The page is 1000 long, so 100 + 5000 stops at 1000, and 100 - 500 stops at 0.
    QTest::newRow("past the end") << 5000 << 1000;
    QTest::newRow("before the start") << -500 << 0;
}

void tst_LayoutRuleWidget::handleDragIsClamped()
{
    QFETCH(int, moveBy);
    RulerBench bench;
    LayoutRuleCursorWidget *handle = bench.horizontal->addCursor(100);
    QSignalSpy modified(&bench.proxy, &LayoutRuleProxy::modified);
    const QPoint grip(6, 5);
    sendMouse(handle, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(handle, QEvent::MouseMove, grip + QPoint(moveBy, 0), Qt::LeftButton);
    // The release is sent at the parent's origin, far from the last move. The guide has to keep
    // the position of that move, so a release that moved it would break the first two rows. The
    // whole drag counts as one modification.
    sendMouse(handle, QEvent::MouseButtonRelease, handle->mapFromParent(QPoint(0, 0)),
              Qt::NoButton);
    QTEST(handle->position(), "position");
    QCOMPARE(modified.count(), 1);
}

void tst_LayoutRuleWidget::dragOutOfRuler()
{
    RulerBench bench;
    bench.view->verticalScrollBar()->setValue(30);
    QSignalSpy modified(&bench.proxy, &LayoutRuleProxy::modified);
    sendMouse(bench.horizontal, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton);
    // The ruler is 19 pixels high, so y = 15 is still inside it and must not create a guide yet.
    sendMouse(bench.horizontal, QEvent::MouseMove, QPoint(50, 15), Qt::LeftButton);
    QVERIFY(bench.vertical->cursors().isEmpty());
    sendMouse(bench.horizontal, QEvent::MouseMove, QPoint(50, 40), Qt::LeftButton);
    // A horizontal guide, a handle of the vertical ruler, at the top of the visible page.
    QCOMPARE(rulePositions(bench.vertical), QList<int>({24}));
    QVERIFY(bench.horizontal->cursors().isEmpty());
    // The view is scrolled by 30. The new guide started at 24, which is 30 less 6; the move from y
    // = 40 to 140 then brings it to 130, the 30 scrolled plus the 100 travelled.
    sendMouse(bench.horizontal, QEvent::MouseMove, QPoint(50, 140), Qt::LeftButton);
    QCOMPARE(rulePositions(bench.vertical), QList<int>({130}));
    sendMouse(bench.horizontal, QEvent::MouseButtonRelease, QPoint(50, 140), Qt::NoButton);
    // With the button up, a further move must no longer reach the guide.
    sendMouse(bench.horizontal, QEvent::MouseMove, QPoint(50, 200), Qt::NoButton);
    QCOMPARE(rulePositions(bench.vertical), QList<int>({130}));
    QCOMPARE(modified.count(), 2);
}

void tst_LayoutRuleWidget::guideChangesRepaintThePage()
{
    // The guide lines are drawn over the page: every change of a guide or of the rulers'
    // visibility repaints it, so that a dragged guide follows the mouse.
    RulerBench bench;
    QVERIFY(QTest::qWaitForWindowExposed(&bench.host));
    // A scroll area paints its contents on the viewport, so the filter goes there and not on the
    // view.
    PaintCounter paints(bench.view->viewport());
    const auto repainted = [&paints](const std::function<void()> &change) {
        // Paints still pending from an earlier step are handled before the count is read, or they
        // would be taken for the effect of the change.
        QCoreApplication::processEvents();
        const int before = paints.count;
        change();
        return TestWaits::until([&] { return paints.count > before; }, 2000);
    };
    QVERIFY(repainted([&] {
        sendMouse(bench.horizontal, QEvent::MouseButtonPress, QPoint(50, 10), Qt::LeftButton);
        sendMouse(bench.horizontal, QEvent::MouseMove, QPoint(50, 40), Qt::LeftButton);
    }));
    QVERIFY(repainted(
        [&] { sendMouse(bench.horizontal, QEvent::MouseMove, QPoint(50, 140), Qt::LeftButton); }));
    sendMouse(bench.horizontal, QEvent::MouseButtonRelease, QPoint(50, 140), Qt::NoButton);
    // value(0) gives null on an empty list, so a missing guide fails the next check instead of
    // being an out-of-range access.
    LayoutRuleCursorWidget *handle = bench.vertical->cursors().value(0);
    QVERIFY(handle);
    QVERIFY(repainted([&] { handle->removeCursor(); }));
    QVERIFY(repainted([&] { bench.horizontal->addCursorAt(QPoint(70, 5)); }));
    QVERIFY(repainted([&] { bench.proxy.setRuleVisibility(false); }));
}

void tst_LayoutRuleWidget::menusAndDoubleClick()
{
    RulerBench bench;
    bench.setZoom(2.0);
    QSignalSpy modified(&bench.proxy, &LayoutRuleProxy::modified);
    LayoutRuleWidget *ruler = bench.horizontal;
    // Content coordinates are zoomed pixels: at 200 %, x = 300 is position 150, and the double
    // click at 100 below gives 50. The menu event goes to the ruler, so the point is first mapped
    // from its content widget.
    const QPoint inContent(300, 5);
    QCOMPARE(triggerMenuEntry(ruler, ruler->contentWidget()->mapTo(ruler, inContent),
                              QStringLiteral("Add cursor")),
             QStringList({"Add cursor"}));
    QCOMPARE(rulePositions(ruler), QList<int>({150}));

    QTest::mouseDClick(ruler->contentWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 5));
    QCOMPARE(rulePositions(ruler), QList<int>({150, 50}));
    QCOMPARE(modified.count(), 2);

    LayoutRuleCursorWidget *handle = ruler->cursors().at(0);
    QCOMPARE(triggerMenuEntry(handle, QPoint(3, 3), QStringLiteral("Delete cursor")),
             QStringList({"Delete cursor"}));
    QCOMPARE(rulePositions(ruler), QList<int>({50}));
    QTest::mouseDClick(ruler->cursors().at(0), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(ruler->cursors().isEmpty());
    QCOMPARE(modified.count(), 4);

    // Outside the page the ruler offers nothing.
    ruler->contentWidget()->move(0, 0);
    // With the content starting at 0 and 100 pixels wide, x = 200 lies in the ruler but beyond the
    // page. The empty list means that no menu opened.
    ruler->contentWidget()->setFixedWidth(100);
    QVERIFY(triggerMenuEntry(ruler, QPoint(200, 5), QStringLiteral("Add cursor")).isEmpty());
    QVERIFY(ruler->cursors().isEmpty());
}

void tst_LayoutRuleWidget::wheelAndKeysSwallowed()
{
    RulerBench bench;
    const int before = bench.view->verticalScrollBar()->value();
    QWheelEvent wheel(QPointF(20, 5), QPointF(bench.horizontal->mapToGlobal(QPoint(20, 5))),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Qt events start out accepted. Clearing the flag first means that only a handler can have set
    // it again, which keeps the event from passing on to the parent.
    wheel.ignore();
    QApplication::sendEvent(bench.horizontal, &wheel);
    QVERIFY(wheel.isAccepted());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    key.ignore();
    QApplication::sendEvent(bench.vertical, &key);
    QVERIFY(key.isAccepted());
    QCOMPARE(bench.view->verticalScrollBar()->value(), before);
}

void tst_LayoutRuleWidget::scrollingMovesContent()
{
    RulerBench bench;
    // Each ruler follows its own scroll bar with the sign turned: 120 down puts the vertical
    // content at y = -120, 70 across puts the horizontal one at x = -70.
    bench.view->verticalScrollBar()->setValue(120);
    QCOMPARE(bench.vertical->contentWidget()->pos(), QPoint(0, -120));
    bench.view->horizontalScrollBar()->setValue(70);
    QCOMPARE(bench.horizontal->contentWidget()->pos(), QPoint(-70, 0));
}

VELLORIA_TEST_MAIN(tst_LayoutRuleWidget)
#include "tst_LayoutRuleWidget.moc"
