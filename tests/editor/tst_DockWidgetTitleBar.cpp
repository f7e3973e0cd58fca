/*
 * Exercises a dock widget's replacement title bar, the label inside it and a handle that drags its
 * window. The tests build real widgets, change the dock and read the result back through the bar's
 * label and actions, or through painted pixels and window positions. They share no state. The
 * cases that depend on window placement wait until the window is exposed, because geometry read
 * earlier may still change.
 */
#include "TestMain.h"
#include "editor/DockWidgetTitleBar.h"
#include "editor/DockWidgetTitleBarLabel.h"
#include "editor/DraggableWidget.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

class tst_DockWidgetTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void backgroundStrip();
    void followsTheDock();
    void titleLabel();
    void floatingDockStaysInside();
    void draggableWidget_data();
    void draggableWidget();
};

void tst_DockWidgetTitleBar::backgroundStrip()
{
    // The strip is one pixel wide and as high as the bar, so rows run from 0 to 21 for a height of
    // 22.
    const QImage strip = DockWidgetTitleBar::makeBackgroundPixmap(22).toImage();
    QCOMPARE(strip.size(), QSize(1, 22));
    QCOMPARE(strip.pixelColor(0, 0), QColor(QStringLiteral("#c5c5c5")));
    QCOMPARE(strip.pixelColor(0, 21), QColor(QStringLiteral("#000000")));
    // Lighter above the middle than below it.
    QVERIFY(strip.pixelColor(0, 5).lightness() > strip.pixelColor(0, 16).lightness());

    QDockWidget dock;
    auto *bar = new DockWidgetTitleBar(&dock);
    QCOMPARE(bar->sizeHint().height(), 22);
}

void tst_DockWidgetTitleBar::followsTheDock()
{
    QDockWidget dock(QStringLiteral("Pages"));
    auto *bar = new DockWidgetTitleBar(&dock);
    dock.setTitleBarWidget(bar);
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Pages"));
    dock.setWindowTitle(QStringLiteral("Layers"));
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("Layers"));

    // The actions must follow the feature flags: the float action goes when DockWidgetFloatable is
    // missing, the close action when DockWidgetClosable is.
    dock.setFeatures(QDockWidget::DockWidgetClosable);
    QVERIFY(!bar->floatAction()->isVisible());
    QVERIFY(bar->closeAction()->isVisible());
    dock.setFeatures(QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetMovable);
    QVERIFY(bar->floatAction()->isVisible());
    QVERIFY(!bar->closeAction()->isVisible());

    // Shown first, since a dock that was never shown would pass the last check without being
    // closed.
    dock.show();
    bar->aClose_triggered();
    QVERIFY(!dock.isVisible());
}

void tst_DockWidgetTitleBar::titleLabel()
{
    DockWidgetTitleBarLabel empty;
    // QSize(-1, -1) is Qt's invalid size: an empty label asks for no room of its own.
    QCOMPARE(empty.sizeHint(), QSize(-1, -1));
    QCOMPARE(empty.font().pixelSize(), 11);
    QVERIFY(empty.font().bold());

    // A long title is cut with an ellipsis at the right: the painted text ends before the
    // right edge, where a clipped text would run on to it.
    DockWidgetTitleBarLabel label(nullptr, QString(60, QLatin1Char('W')));
    // The black fill leaves the light text as the source of bright pixels.
    label.setAutoFillBackground(true);
    QPalette pal = label.palette();
    pal.setColor(QPalette::Window, Qt::black);
    label.setPalette(pal);
    label.resize(80, 20);
    const QImage picture = label.grab().toImage();
    int lastLit = -1;
    // Columns are scanned from left to right, so lastLit ends as the rightmost column with a
    // bright pixel.
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixelColor(x, y).lightness() > 128)
                lastLit = x;
        }
    }
    QVERIFY(lastLit > 0);
    QVERIFY(lastLit < 79);
}

void tst_DockWidgetTitleBar::floatingDockStaysInside()
{
    QDockWidget dock(QStringLiteral("Layers"));
    dock.setTitleBarWidget(new DockWidgetTitleBar(&dock));
    dock.setFloating(true);
    dock.resize(200, 200);
    dock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dock));
    const QRect available = dock.screen()->availableGeometry();
    // Puts the left edge 50 pixels from the right border, so a dock 200 wide would hang out by
    // about 150 until it is moved back.
    dock.move(available.right() - 50, available.top() + 10);
    QTRY_VERIFY(available.contains(dock.frameGeometry()));
}

void tst_DockWidgetTitleBar::draggableWidget_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    QTest::newRow("left") << Qt::KeyboardModifiers() << Qt::LeftButton << true;
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << Qt::LeftButton << false;
    QTest::newRow("control") << Qt::KeyboardModifiers(Qt::ControlModifier) << Qt::LeftButton
                             << false;
    QTest::newRow("right") << Qt::KeyboardModifiers() << Qt::RightButton << false;
}

void tst_DockWidgetTitleBar::draggableWidget()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    auto *handle = new DraggableWidget(&window);
    handle->setGeometry(0, 0, 200, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint before = window.frameGeometry().topLeft();

    QTest::mousePress(handle, button, modifiers, QPoint(10, 10));
    // Built by hand because QTest::mouseMove cannot report a held button or modifiers.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), handle->mapToGlobal(QPointF(40, 30)),
                     Qt::NoButton, button, modifiers);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, button, modifiers, QPoint(40, 30));
    // The pointer goes from (10, 10) to (40, 30), so a dragged window shifts by (30, 20).
    QCOMPARE(window.frameGeometry().topLeft(), moves ? before + QPoint(30, 20) : before);
}

VELLORIA_TEST_MAIN(tst_DockWidgetTitleBar)
#include "tst_DockWidgetTitleBar.moc"
