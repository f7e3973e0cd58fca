#include "TestMain.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A tile whose first column is red and the others green: where the red column stands tells
// where a picture starts.
QPixmap markedTile()
{
    QImage tile(40, 20, QImage::Format_RGB32);
    tile.fill(Qt::green);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 1, 20, Qt::red);
    painter.end();
    return QPixmap::fromImage(tile);
}

} // namespace

Q_DECLARE_METATYPE(WysiwygTlvxScene::PageBackground)

// The page's background picture on the canvas, by its position mode: from the page's left edge
// (0, 1, and any unknown mode), from the window's left edge (2) or centred on the page (3), once
// or repeated across.
class tst_PageBackgroundPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placedByItsMode_data();
    void placedByItsMode();

private:
    // The colour the canvas shows at the scene position (x, 5).
    QColor shownAt(const QImage &canvas, int x) const;

    QString m_language = QStringLiteral("en");
    std::unique_ptr<WysiwygTolvexView> m_view;
};

void tst_PageBackgroundPicture::init()
{
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    m_view->pageScene()->enableGridAttraction(false);
    // A page narrower than the window: the view centres it, the window's edge lies left of it.
    m_view->pageScene()->setSceneRect(QRectF(0, 0, 400, 300));
    m_view->resize(600, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void tst_PageBackgroundPicture::cleanup()
{
    m_view.reset();
}

QColor tst_PageBackgroundPicture::shownAt(const QImage &canvas, int x) const
{
    const QPoint point = m_view->mapFromScene(QPointF(x, 5));
    return canvas.rect().contains(point) ? canvas.pixelColor(point) : QColor();
}

void tst_PageBackgroundPicture::placedByItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("repeat");
    // Where a picture starts: "page" at the page's left edge, "window" at the window's left
    // edge, "centre" centred on the page between its two 10-pixel margins.
    QTest::addColumn<QString>("start");
    // Repeated, the pictures fill the window from its left edge; of an unknown mode, only from
    // the page's left edge.
    QTest::addColumn<bool>("fromWindowEdge");

    for (const bool repeat : {false, true}) {
        const char *kind = repeat ? "repeated" : "once";
        QTest::addRow("0, %s", kind) << 0 << repeat << "page" << true;
        QTest::addRow("1, %s", kind) << 1 << repeat << "page" << true;
        QTest::addRow("2, %s", kind) << 2 << repeat << "window" << true;
        QTest::addRow("3, %s", kind) << 3 << repeat << "centre" << true;
        QTest::addRow("unknown mode 7, %s", kind) << 7 << repeat << "page" << false;
    }
}

void tst_PageBackgroundPicture::placedByItsMode()
{
    QFETCH(int, mode);
    QFETCH(bool, repeat);
    QFETCH(QString, start);
    QFETCH(bool, fromWindowEdge);

    WysiwygTlvxScene::PageBackground background;
    background.picture = markedTile();
    background.repeatHorizontally = repeat;
    background.repeatVertically = false;
    background.positionMode = mode;
    m_view->pageScene()->setPageBackground(background);
    m_view->viewport()->update();
    const QImage canvas = m_view->viewport()->grab().toImage();

    const int windowEdge = int(std::lround(m_view->mapToScene(QPoint(0, 0)).x()));
    QVERIFY2(windowEdge < -40, "the view does not centre the page");
    // The page between its margins is 380 pixels wide: a 40-pixel picture centred on it starts
    // at 170.
    const int x = start == QLatin1String("page")     ? 0
                  : start == QLatin1String("window") ? windowEdge
                                                     : 170;
    QCOMPARE(shownAt(canvas, x), QColor(Qt::red));
    QCOMPARE(shownAt(canvas, x + 1), QColor(Qt::green));
    QCOMPARE(shownAt(canvas, x + 39), QColor(Qt::green));
    // Repeated, the next picture follows; else the page's colour.
    QCOMPARE(shownAt(canvas, x + 40), repeat ? QColor(Qt::red) : QColor(Qt::white));
    if (x - 40 >= windowEdge) {
        QCOMPARE(shownAt(canvas, x - 40),
                 repeat && fromWindowEdge ? QColor(Qt::red) : QColor(Qt::white));
    }
    // The window's left edge shows a picture when the pictures fill the window from there.
    const bool edgeCovered = (repeat && fromWindowEdge) || x == windowEdge;
    QCOMPARE(shownAt(canvas, windowEdge) != QColor(Qt::white), edgeCovered);
    // Nothing below the picture when it is not repeated downwards.
    QCOMPARE(canvas.pixelColor(m_view->mapFromScene(QPointF(x, 25))), QColor(Qt::white));
}

VELLORIA_TEST_MAIN(tst_PageBackgroundPicture)
#include "tst_PageBackgroundPicture.moc"
