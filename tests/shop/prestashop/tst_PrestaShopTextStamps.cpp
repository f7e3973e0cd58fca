/*
 * Checks that text drawn through PrestaShopTextStamps looks like text drawn by QPainter itself.
 * Both ways paint on identical fresh pictures, which are then compared pixel by pixel with a
 * tolerance of one unit per channel. The tests draw the same text repeatedly, change colour and
 * size between calls, and draw from several threads at once. Reference pictures come from
 * QPainter::drawText alone, so they don't depend on any stamp.
 */
#include "TestMain.h"
#include "shop/prestashop/blocks/PrestaShopTextStamps.h"

#include <QPainter>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

const QString sample = QStringLiteral("Cart: (empty) Ipod Nano #0");

// Sizes are in pixels, not points, so the glyph size does not follow the screen's resolution.
QFont pixelFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// A picture on a light background, its painter set up as the block pictures set theirs.
QImage drawn(const QTransform &transform, const QFont &font, const QColor &color,
             const std::function<void(QPainter *)> &draw)
{
    QImage image(240, 90, QImage::Format_ARGB32_Premultiplied);
    // The opaque fill gives antialiased glyph edges a known colour to blend with, and gives every
    // picture the same starting pixels.
    image.fill(QColor(0xf4, 0xf0, 0xe8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setTransform(transform);
    painter.setFont(font);
    painter.setPen(color);
    draw(&painter);
    // Painting has to be finished before the image is handed back, as the painter still refers to
    // it.
    painter.end();
    return image;
}

QImage stamped(const QTransform &transform, const QFont &font, const QColor &color,
               const QRect &box, int flags, const QString &text)
{
    return drawn(transform, font, color,
                 [&](QPainter *painter) { PrestaShopTextStamps::draw(painter, box, flags, text); });
}

// The reference for stamped(): the same set-up and arguments, with only the drawing call replaced.
// Keep the two signatures alike so that a difference can come only from the stamps.
QImage direct(const QTransform &transform, const QFont &font, const QColor &color, const QRect &box,
              int flags, const QString &text)
{
    return drawn(transform, font, color,
                 [&](QPainter *painter) { painter->drawText(box, flags, text); });
}

// The largest difference of a colour channel between two pictures of the same size. A stamp's
// glyphs are blended twice, into the stamp and onto the picture, which may round one unit apart.
int largestDifference(const QImage &a, const QImage &b)
{
    // Channels are compared one at a time and the worst one counts: reds of 120 and 121 with all
    // else equal give 1. Sizes are not checked, and b is read at a's coordinates.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            for (const int difference : {qRed(p) - qRed(q), qGreen(p) - qGreen(q),
                                         qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = qMax(largest, qAbs(difference));
        }
    }
    return largest;
}

bool holdsColour(const QImage &image, const std::function<bool(QRgb)> &test)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

} // namespace

class tst_PrestaShopTextStamps : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name and then calls that test once per row.
    void drawsAsThePainterDoes_data();
    void drawsAsThePainterDoes();
    void followsColourAndFont();
    void sharedByThreads();
};

void tst_PrestaShopTextStamps::drawsAsThePainterDoes_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("bold");

    const int leftCentred = int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("left, moved by whole pixels")
        << QTransform::fromTranslate(5, 3) << QRect(13, 7, 190, 30) << leftCentred << false;
    QTest::newRow("right, bold") << QTransform() << QRect(0, 20, 230, 16)
                                 << int(Qt::AlignRight | Qt::AlignVCenter) << true;
    // With an odd width and height, centring can leave a half pixel over, so both ways must round
    // it alike.
    QTest::newRow("centred in an odd box")
        << QTransform() << QRect(3, 4, 201, 21) << int(Qt::AlignCenter) << false;
    // The sample is wider than 60 pixels and the flags lack Qt::TextDontClip, so drawText cuts it
    // at the box. The stamp has to cut at the same column.
    QTest::newRow("cut at the box's edge")
        << QTransform::fromTranslate(2, 0) << QRect(0, 40, 60, 17) << leftCentred << false;
    // The box's corner lands at (10.5, 10.25), off the pixel grid, where glyph edges are smoothed
    // differently than at whole positions.
    QTest::newRow("moved by part of a pixel")
        << QTransform::fromTranslate(0.5, 0.25) << QRect(10, 10, 190, 30) << leftCentred << false;
    // The box covers 225 by 45 pixels once scaled, which still fits the 240 by 90 picture.
    QTest::newRow("scaled") << QTransform::fromScale(1.5, 1.5) << QRect(0, 0, 150, 30)
                            << leftCentred << true;
}

void tst_PrestaShopTextStamps::drawsAsThePainterDoes()
{
    QFETCH(QTransform, transform);
    QFETCH(QRect, box);
    QFETCH(int, flags);
    QFETCH(bool, bold);
    const QFont font = pixelFont(12, bold);
    const QColor color(0x20, 0x40, 0x90);
    const QImage expected = direct(transform, font, color, box, flags, sample);
    // The second time the text comes from the stamp the first one left.
    for (int time = 0; time < 2; ++time) {
        const QImage image = stamped(transform, font, color, box, flags, sample);
        // Guards against an empty result: if neither way drew anything, the comparison below would
        // pass without proving anything.
        QVERIFY(image != drawn(transform, font, color, [](QPainter *) {}));
        QVERIFY2(largestDifference(image, expected) <= 1, QTest::toString(time));
    }
    // The advance needs a painter with its font set, so drawn() is used just to supply one and its
    // picture is dropped.
    drawn(transform, font, color, [&](QPainter *painter) {
        QCOMPARE(PrestaShopTextStamps::advance(painter, sample),
                 painter->fontMetrics().horizontalAdvance(sample));
    });
}

void tst_PrestaShopTextStamps::followsColourAndFont()
{
    const QRect box(0, 0, 200, 30);
    const int flags = int(Qt::AlignLeft | Qt::AlignVCenter);
    const QString text = QStringLiteral("Currencies: -");
    // Black comes first and red follows with the same text, font and box, so reusing the first
    // stamp regardless of colour would be caught below.
    const QImage black = stamped(QTransform(), pixelFont(11, false), Qt::black, box, flags, text);
    const QImage red = stamped(QTransform(), pixelFont(11, false), Qt::red, box, flags, text);
    // Red alone is not enough to test for, since the background has red 244; its green of 240
    // rules it out. Pure red text gives 255 and 0 and passes.
    QVERIFY(holdsColour(red, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; }));
    QVERIFY(!holdsColour(black, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; }));
    const QImage larger = stamped(QTransform(), pixelFont(20, false), Qt::black, box, flags, text);
    QVERIFY(largestDifference(
                larger, direct(QTransform(), pixelFont(20, false), Qt::black, box, flags, text))
            <= 1);
    // The reverse check: the size must visibly change the picture, beyond what rounding could
    // explain.
    QVERIFY(largestDifference(larger, black) > 2);

    int small = 0;
    int large = 0;
    drawn(QTransform(), pixelFont(11, false), Qt::black,
          [&](QPainter *painter) { small = PrestaShopTextStamps::advance(painter, text); });
    drawn(QTransform(), pixelFont(20, false), Qt::black,
          [&](QPainter *painter) { large = PrestaShopTextStamps::advance(painter, text); });
    QVERIFY(small > 0);
    QVERIFY(large > small);
}

void tst_PrestaShopTextStamps::sharedByThreads()
{
    // Page writers ask for the same stamps at once, some before any exists.
    const QRect box(4, 4, 220, 30);
    const int flags = int(Qt::AlignLeft | Qt::AlignVCenter);
    const QFont font = pixelFont(13, false);
    const QImage expected = direct(QTransform(), font, Qt::darkGreen, box, flags,
                                   QStringLiteral("Welcome  |        Log-In"));
    constexpr int writers = 6;
    // The list has its full size before any thread starts, so each thread assigns its own element
    // and nothing is appended meanwhile.
    QList<QImage> images(writers);
    QList<QThread *> threads;
    for (int writer = 0; writer < writers; ++writer) {
        // The writer number is captured by value because the loop variable is gone by the time the
        // threads run. The rest is captured by reference and has to outlive them.
        threads.append(QThread::create([&, writer] {
            images[writer] = stamped(QTransform(), font, Qt::darkGreen, box, flags,
                                     QStringLiteral("Welcome  |        Log-In"));
        }));
    }
    // Starting in a separate loop, after all threads are created, brings their first requests
    // closer together.
    for (QThread *thread : threads)
        thread->start();
    // Every thread is waited for before the pictures are read, so no comparison meets a
    // half-written image.
    for (QThread *thread : threads) {
        QVERIFY(thread->wait(30000));
        delete thread;
    }
    for (const QImage &image : images)
        QVERIFY(largestDifference(image, expected) <= 1);
}

VELLORIA_TEST_MAIN(tst_PrestaShopTextStamps)
#include "tst_PrestaShopTextStamps.moc"
