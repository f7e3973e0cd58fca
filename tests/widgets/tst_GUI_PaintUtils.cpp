/*
 * Compares image and painter helpers with exact pixels, path points and sizes. Small images are
 * filled with known colours and passed to a helper, many of which change them in place, and the
 * result is compared with values worked out by hand or by a second calculation. Two local
 * functions support this: one computes a blur the slow, direct way, and the other reduces a path
 * to the points it passes through. Tables of rows supply the cases where one check applies to
 * several inputs.
 */
#include "TestMain.h"
#include "widgets/GUI_PaintUtils.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The stack blur's result written out from its definition, one weighted sum per pixel.
QImage referenceBlur(const QImage &source, int radius)
{
    const int w = source.width();
    const int h = source.height();
    // The weights rise from 1 to radius + 1 and fall back to 1, and their sum is the square of
    // radius + 1. For radius 3 that is 1+2+3+4+3+2+1 = 16.
    const int divisor = (radius + 1) * (radius + 1);
    // Holds the result of the horizontal pass, four channel values per pixel, already cut to whole
    // numbers. That rounding between the passes is part of the expected result, so one combined
    // two-dimensional sum could differ.
    QList<QList<int>> rows(h, QList<int>(w * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int i = -radius; i <= radius; ++i) {
                    // Positions beyond the edge repeat the edge pixel, so the weights always add
                    // up to the full divisor. Each byte of the word, alpha included, is averaged
                    // by itself.
                    const quint32 word = source.pixel(qBound(0, x + i, w - 1), y);
                    sum += (radius + 1 - qAbs(i)) * int((word >> (8 * c)) & 0xFF);
                }
                rows[y][x * 4 + c] = sum / divisor;
            }
        }
    }
    QImage result(source.size(), source.format());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            quint32 word = 0;
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int i = -radius; i <= radius; ++i)
                    sum += (radius + 1 - qAbs(i)) * rows[qBound(0, y + i, h - 1)][x * 4 + c];
                // A weighted average of bytes can't exceed 255, so it never spills into the
                // neighbouring channel.
                word |= quint32(sum / divisor) << (8 * c);
            }
            result.setPixel(x, y, word);
        }
    }
    return result;
}

// The points a path passes through: ends of its lines and of its curves, without repeats.
QList<QPointF> outlinePoints(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A cubic curve is stored as one CurveTo element and two CurveToData elements. The first
        // two are control points, and only the last data element is a point on the outline.
        const bool curveEnd
            = e.type == QPainterPath::CurveToDataElement
              && (i + 1 == path.elementCount()
                  || path.elementAt(i + 1).type != QPainterPath::CurveToDataElement);
        // Dropping a point equal to the one before it hides zero-length lines, for instance
        // between two arcs that meet.
        if ((e.isMoveTo() || e.isLineTo() || curveEnd) && (points.isEmpty() || points.last() != e))
            points << QPointF(e);
    }
    return points;
}

} // namespace

class tst_GUI_PaintUtils : public QObject
{
    Q_OBJECT

private slots:
    void grayImage32Bit();
    void grayImageColorTable();
    void grayImageWideFormats_data();
    void grayImageWideFormats();
    void roundedRectPathRadii_data();
    void roundedRectPathRadii();
    void roundedRectPathFloating();
    void drawInnerBorderStaysInside();
    void drawVerticalTextGoesDown();
    void standardIcon_data();
    void standardIcon();
    void overlayImageFiles();
    void withOpacity_data();
    void withOpacity();
    void flattenOnColor();
    void tintAndLightenKeepAlpha();
    void blurMatchesDefinition_data();
    void blurMatchesDefinition();
    void blurEdgeCases();
    void dropShadowImage_data();
    void dropShadowImage();
    void shadowGeometry();
    void sizeHelpers();
};

void tst_GUI_PaintUtils::grayImage32Bit()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 128));
    image.setPixel(1, 0, qRgba(10, 200, 30, 255));
    GUI_PaintUtils::grayImage(image);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    // The grey is (11 red + 16 green + 5 blue) / 32, rounded down. Full red gives 255 * 11 / 32 =
    // 87, and the alpha of 128 is kept.
    QCOMPARE(image.pixel(0, 0), qRgba(87, 87, 87, 128));
    // Comes to 3460 / 32 = 108.
    const int g = (10 * 11 + 200 * 16 + 30 * 5) / 32;
    QCOMPARE(image.pixel(1, 0), qRgba(g, g, g, 255));

    QImage other(1, 1, QImage::Format_ARGB32);
    other.setPixel(0, 0, qRgba(255, 0, 0, 128));
    GUI_PaintUtils::grayscale(other);
    QCOMPARE(other.pixel(0, 0), qRgba(87, 87, 87, 128));

    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    GUI_PaintUtils::grayPixmap(pixmap);
    QCOMPARE(pixmap.toImage().pixel(1, 1), qRgb(87, 87, 87));

    // A null image has no pixels to work on and must come back null.
    QImage null;
    GUI_PaintUtils::grayImage(null);
    QVERIFY(null.isNull());
}

void tst_GUI_PaintUtils::grayImageColorTable()
{
    QImage image(3, 1, QImage::Format_Indexed8);
    // The three entries are handled differently: opaque black becomes mid-grey 128, the fully
    // transparent red stays as it is, and the half-transparent blue turns into an opaque grey of
    // 39.
    image.setColorTable({qRgb(0, 0, 0), qRgba(255, 0, 0, 0), qRgba(0, 0, 255, 100)});
    image.setPixel(0, 0, 0);
    image.setPixel(1, 0, 1);
    image.setPixel(2, 0, 2);
    GUI_PaintUtils::grayImage(image);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorTable().at(0), qRgba(128, 128, 128, 255));
    QCOMPARE(image.colorTable().at(1), qRgba(255, 0, 0, 0));
    const int g = 255 * 5 / 32;
    QCOMPARE(image.colorTable().at(2), qRgba(g, g, g, 255));
    // Only the colour table is changed; the pixels keep their indexes.
    QCOMPARE(image.pixelIndex(2, 0), 2);
}

void tst_GUI_PaintUtils::grayImageWideFormats_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("rgba64") << QImage::Format_RGBA64;
    QTest::newRow("rgbx64") << QImage::Format_RGBX64;
    // This format has 5 bits for red, whose nearest levels to 87 are 82 and 90. The exact 87
    // expected below is possible only if the result has a finer format.
    QTest::newRow("rgb16") << QImage::Format_RGB16;
    QTest::newRow("rgba8888") << QImage::Format_RGBA8888;
}

void tst_GUI_PaintUtils::grayImageWideFormats()
{
    QFETCH(QImage::Format, format);
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(255, 0, 0, 255));
    image.convertTo(format);
    GUI_PaintUtils::grayImage(image);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QCOMPARE(c.red(), 87);
            QCOMPARE(c.green(), 87);
            QCOMPARE(c.blue(), 87);
            QCOMPARE(c.alpha(), 255);
        }
    }
}

void tst_GUI_PaintUtils::roundedRectPathRadii_data()
{
    QTest::addColumn<QRect>("rect");
    // The radii are given clockwise from the top-left corner.
    QTest::addColumn<QList<int>>("radii");
    // Where each corner's arc starts and ends, clockwise from the top-left.
    QTest::addColumn<QList<QPointF>>("corners");
    // Top-left 5, top-right 5, bottom-right 5, bottom-left 20 (limited by the width only).
    QTest::newRow("one radius limited by the sides")
        << QRect(0, 0, 100, 10) << QList<int>{20}
        << QList<QPointF>{{5, 0}, {95, 0}, {100, 5}, {95, 10}, {20, 10}, {0, -10}, {0, 5}, {5, 0}};
    // Without radii the outline has just the four corners, followed by the start point again where
    // the path closes.
    QTest::newRow("no radius") << QRect(10, 20, 100, 10) << QList<int>{}
                               << QList<QPointF>{
                                      {10, 20}, {110, 20}, {110, 30}, {10, 30}, {10, 20}};
    // Radius 8 at the top-right corner ends the top side at 50 - 8 = 42 and starts the right side
    // at 8. The two corners without a radius stay sharp.
    QTest::newRow("two radii, others 0")
        << QRect(0, 0, 50, 50) << QList<int>{4, 8}
        << QList<QPointF>{{4, 0}, {42, 0}, {50, 8}, {50, 50}, {0, 50}, {0, 4}, {4, 0}};
    // The bottom-right radius 3 gives 47 on both sides, and the bottom-left radius 4 gives 4 and
    // 46. The fifth value, 30, shows up nowhere.
    QTest::newRow("beyond the fourth ignored")
        << QRect(0, 0, 50, 50) << QList<int>{1, 2, 3, 4, 30}
        << QList<QPointF>{{1, 0},  {48, 0}, {50, 2}, {50, 47}, {47, 50},
                          {4, 50}, {0, 46}, {0, 1},  {1, 0}};
}

void tst_GUI_PaintUtils::roundedRectPathRadii()
{
    QFETCH(QRect, rect);
    QFETCH(QList<int>, radii);
    QFETCH(QList<QPointF>, corners);
    QCOMPARE(outlinePoints(GUI_PaintUtils::roundedRectPath(rect, radii)), corners);
}

void tst_GUI_PaintUtils::roundedRectPathFloating()
{
    // Fractional edges reveal any rounding to whole pixels.
    const QRectF exact(0.5, 1.25, 10.5, 3.75);
    const QPainterPath plain = GUI_PaintUtils::cornerFactorPath(exact, 1, 1);
    QCOMPARE(plain.boundingRect(), exact);
    // One move and four lines: a factor of 1 in both directions leaves the corners square.
    QCOMPARE(plain.elementCount(), 5);

    // A radius above half the shorter side gives a circle for a square, a stadium otherwise.
    const QPainterPath circle = GUI_PaintUtils::roundedRectPath(QRectF(0, 0, 100, 100), 80);
    QCOMPARE(circle.boundingRect(), QRectF(0, 0, 100, 100));
    QVERIFY(circle.contains(QPointF(50, 50)));
    // This point is about 59 from the centre (50, 50), outside a circle of radius 50. The point
    // (50, 1) is 49 away and so inside.
    QVERIFY(!circle.contains(QPointF(8, 8)));
    QVERIFY(circle.contains(QPointF(50, 1)));

    const QPainterPath stadium = GUI_PaintUtils::roundedRectPath(QRectF(0, 0, 100, 20), 50);
    QCOMPARE(stadium.boundingRect(), QRectF(0, 0, 100, 20));
    QVERIFY(stadium.contains(QPointF(50, 1)));
    // The radius is limited to 10, half the height. (1, 1) is about 12.7 from the centre of the
    // rounded end at (10, 10), so it lies outside.
    QVERIFY(!stadium.contains(QPointF(1, 1)));

    // An empty rectangle has no corner to round and must not divide by zero.
    QCOMPARE(GUI_PaintUtils::roundedRectPath(QRectF(3, 4, 0, 10), 5).boundingRect(),
             QRectF(3, 4, 0, 10));
}

void tst_GUI_PaintUtils::drawInnerBorderStaysInside()
{
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QPen pen(Qt::blue, 1);
    painter.setPen(pen);
    GUI_PaintUtils::drawInnerBorder(&painter, QRect(2, 2, 16, 16), 4, Qt::red);
    // The helper draws with a pen of its own colour and width and has to put the caller's pen
    // back.
    QCOMPARE(painter.pen(), pen);
    painter.end();
    // A 4 pixel wide stroke from column 2 to column 17, none of it outside.
    QCOMPARE(image.pixel(1, 10), 0u);
    QCOMPARE(image.pixel(2, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(5, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(6, 10), 0u);
    QCOMPARE(image.pixel(17, 10), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(18, 10), 0u);
    QCOMPARE(image.pixel(10, 1), 0u);
    QCOMPARE(image.pixel(10, 2), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(10, 17), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(10, 18), 0u);
}

void tst_GUI_PaintUtils::drawVerticalTextGoesDown()
{
    QImage image(60, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    painter.setPen(Qt::black);
    const qreal ascent = QFontMetricsF(painter.font()).ascent();
    GUI_PaintUtils::drawVerticalText(&painter, QPointF(10, ascent), QStringLiteral("III"));
    painter.end();
    // With these start values an image without ink gives bottom - top = -201, so the height check
    // fails instead of passing unnoticed.
    int top = image.height();
    int bottom = -1;
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only pixels darker than mid-grey count as ink, which leaves out the faint edges of
            // smoothed glyphs.
            if (qGray(image.pixel(x, y)) < 128) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
                right = qMax(right, x);
            }
        }
    }
    // Three glyphs one below the other: ink over about three ascents, in one narrow column.
    QVERIFY(bottom - top > 2 * ascent);
    QVERIFY(right < 30);
}

void tst_GUI_PaintUtils::standardIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("empty");
    // Types 0 to 7 each give an icon. The rows below take the numbers just outside that range,
    // which must give a null icon.
    for (int type = 0; type <= 7; ++type)
        QTest::addRow("type %d", type) << type << false;
    QTest::newRow("type 8") << 8 << true;
    QTest::newRow("type -1") << -1 << true;
}

void tst_GUI_PaintUtils::standardIcon()
{
    QFETCH(int, type);
    QFETCH(bool, empty);
    const QIcon icon = GUI_PaintUtils::standardIcon(type);
    QCOMPARE(icon.isNull(), empty);
    if (!empty)
        QVERIFY(!icon.pixmap(16, 16).isNull());
}

void tst_GUI_PaintUtils::overlayImageFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder is passed with its trailing slash.
    const QString folder = dir.path() + QLatin1Char('/');
    QImage base(8, 8, QImage::Format_RGB32);
    base.fill(Qt::blue);
    QVERIFY(base.save(folder + "base.jpg"));
    QImage overlay(8, 8, QImage::Format_ARGB32);
    overlay.fill(Qt::transparent);
    overlay.setPixel(0, 0, qRgb(255, 0, 0));
    QVERIFY(overlay.save(folder + "overlay.png"));

    QVERIFY(
        GUI_PaintUtils::overlayImageFiles(folder, "base.jpg", "overlay.png", QColor(), "out.png"));
    const QImage out(folder + "out.png");
    QCOMPARE(out.size(), QSize(8, 8));
    // The opaque overlay pixel hides the base, and PNG keeps it exactly. The blue checked below
    // has been through lossy JPEG, so it is only required to be close.
    QCOMPARE(out.pixel(0, 0), qRgb(255, 0, 0));
    QVERIFY(qBlue(out.pixel(5, 5)) > 200);

    QVERIFY(!GUI_PaintUtils::overlayImageFiles(folder, "base.jpg", "missing.png", QColor(),
                                               "out2.png"));
    QVERIFY(!GUI_PaintUtils::overlayImageFiles(folder, "missing.jpg", "overlay.png", QColor(),
                                               "out3.png"));
    // Both inputs can be read here; the failure comes from writing into a folder that does not
    // exist.
    QVERIFY(!GUI_PaintUtils::overlayImageFiles(folder, "base.jpg", "overlay.png", QColor(),
                                               "no/such/folder/out.png"));
    // Just base.jpg, overlay.png and out.png are present, so none of the failed calls left a file
    // behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 3);
}

void tst_GUI_PaintUtils::withOpacity_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("untouched");
    QTest::addColumn<int>("alpha");
    QTest::newRow("100") << 100 << true << 255;
    QTest::newRow("150") << 150 << true << 255;
    // 255 * 50 / 100 = 127.5 is cut to 127.
    QTest::newRow("50") << 50 << false << 127;
    QTest::newRow("-5 as 0") << -5 << false << 0;
}

void tst_GUI_PaintUtils::withOpacity()
{
    QFETCH(int, percent);
    QFETCH(bool, untouched);
    QFETCH(int, alpha);
    QImage image(5, 5, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 50));
    const QImage before = image;
    QVERIFY(GUI_PaintUtils::withOpacity(image, percent));
    // From 100 percent up nothing is done and even the format stays. Below that the image must
    // change format, as RGB32 can't store an alpha value.
    if (untouched) {
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image, before);
    } else {
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(qAlpha(image.pixel(2, 2)), alpha);
    }
}

void tst_GUI_PaintUtils::flattenOnColor()
{
    QImage source(4, 4, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    source.setPixel(0, 0, qRgb(0, 255, 0));
    // 0 and 101 are refused with a null image, whereas 100 is accepted below.
    QVERIFY(GUI_PaintUtils::flattenOnColor(source, Qt::red, 0).isNull());
    QVERIFY(GUI_PaintUtils::flattenOnColor(source, Qt::red, 101).isNull());

    const QImage flat = GUI_PaintUtils::flattenOnColor(source, Qt::red, 100);
    QCOMPARE(flat.size(), QSize(4, 4));
    QCOMPARE(flat.pixel(0, 0), qRgb(0, 255, 0));
    QCOMPARE(flat.pixel(3, 3), qRgb(255, 0, 0));

    // A null source still gives an image, 20 by 20 and filled with the colour.
    const QImage fromNull = GUI_PaintUtils::flattenOnColor(QImage(), Qt::red, 100);
    QCOMPARE(fromNull.size(), QSize(20, 20));
    QCOMPARE(fromNull.pixel(10, 10), qRgb(255, 0, 0));

    const QImage invalid = GUI_PaintUtils::flattenOnColor(QImage(), QColor(), 100);
    // Without a valid colour the pixels stay fully transparent.
    QCOMPARE(invalid.pixel(10, 10), 0u);
}

void tst_GUI_PaintUtils::tintAndLightenKeepAlpha()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 128));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    QImage tinted = image;
    GUI_PaintUtils::tintImage(tinted, QColor(255, 128, 0));
    QCOMPARE(tinted.pixel(0, 0), qRgba(255, 128, 0, 128));
    // The pixel is first turned to grey, and each channel of the tint is then scaled by grey /
    // 255. Red has grey 87, so green becomes 87 * 128 / 255 = 43, while white takes the tint
    // unchanged.
    QCOMPARE(tinted.pixel(1, 0), qRgba(87, 87 * 128 / 255, 0, 255));

    QImage light(1, 1, QImage::Format_ARGB32);
    light.setPixel(0, 0, qRgba(100, 50, 0, 128));
    GUI_PaintUtils::lightenImage(light, 150);
    // QColor's own lighter() supplies the expected colour; the alpha is then set to that of the
    // source pixel.
    QColor expected = QColor(100, 50, 0).lighter(150);
    expected.setAlpha(128);
    QCOMPARE(light.pixelColor(0, 0), expected);

    QImage unchanged = image;
    // A factor of 0 must leave the image alone and not turn it black.
    GUI_PaintUtils::lightenImage(unchanged, 0);
    QCOMPARE(unchanged, image);

    // An indexed image can't be tinted as 32-bit pixels, so this checks that the format is handled
    // too.
    QImage indexed(2, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 255, 255)});
    indexed.fill(0);
    GUI_PaintUtils::tintImage(indexed, Qt::blue);
    QCOMPARE(indexed.pixel(1, 1), qRgb(0, 0, 255));
}

void tst_GUI_PaintUtils::blurMatchesDefinition_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");
    QTest::newRow("radius 1") << QSize(9, 7) << 1;
    QTest::newRow("radius 3") << QSize(12, 10) << 3;
    // The blur window reaches past both edges from every pixel, which tests the repetition of edge
    // pixels the hardest.
    QTest::newRow("radius larger than the image") << QSize(5, 4) << 9;
}

void tst_GUI_PaintUtils::blurMatchesDefinition()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    QImage image(size, QImage::Format_ARGB32);
    // The fixed seed makes the noise the same in every run, so a failure can be repeated.
    QRandomGenerator random(42);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate());
    // The reference is computed first because blur() overwrites the image.
    const QImage expected = referenceBlur(image, radius);
    GUI_PaintUtils::blur(image, radius);
    QCOMPARE(image, expected);

    // This runs on the image already blurred, so only the forced opaque alpha is checked, not the
    // colours.
    GUI_PaintUtils::blurOpaque(image, radius);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 255);
}

void tst_GUI_PaintUtils::blurEdgeCases()
{
    QImage noise(6, 6, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            noise.setPixel(x, y, random.generate());
    QImage copy = noise;
    GUI_PaintUtils::blur(copy, 0);
    QCOMPARE(copy, noise);

    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, qRgba(10, 20, 30, 40));
    // All samples repeat the single pixel, so the average is that pixel: 36 * 10 / 36 = 10 for
    // red.
    GUI_PaintUtils::blur(one, 5);
    QCOMPARE(one.pixel(0, 0), qRgba(10, 20, 30, 40));

    QImage uniform(30, 20, QImage::Format_ARGB32);
    uniform.fill(qRgba(10, 200, 30, 99));
    const QImage before = uniform;
    GUI_PaintUtils::blur(uniform, 4);
    // Equal pixels must come through without rounding loss: for radius 4 each value is multiplied
    // by 25 and divided by 25.
    QCOMPARE(uniform, before);
}

void tst_GUI_PaintUtils::dropShadowImage_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("grow");
    QTest::addColumn<bool>("blurred");
    QTest::newRow("radius 0") << 0 << 0 << false;
    // The image grows by the radius on each side, thus by twice the radius. Radius 1 adds the
    // margin but no blur.
    QTest::newRow("radius 1") << 1 << 2 << false;
    QTest::newRow("radius 4") << 4 << 8 << true;
}

void tst_GUI_PaintUtils::dropShadowImage()
{
    QFETCH(int, radius);
    QFETCH(int, grow);
    QFETCH(bool, blurred);
    QImage source(10, 6, QImage::Format_ARGB32);
    source.fill(qRgba(255, 0, 0, 255));
    // The silhouette starts at (radius, radius) in the enlarged image, which is why the sampled
    // positions are shifted by the radius. With radius 0 there is no margin, and pixel (0, 0) is
    // itself part of the silhouette.
    const QImage shadow = GUI_PaintUtils::dropShadowImage(source, radius);
    QCOMPARE(shadow.size(), QSize(10 + grow, 6 + grow));
    // The middle of the silhouette is opaque dark grey.
    QCOMPARE(shadow.pixel(radius + 5, radius + 3), qRgba(50, 50, 50, 255));
    // Just outside it, only a blur leaves some shadow.
    if (radius > 0)
        QCOMPARE(qAlpha(shadow.pixel(radius - 1, radius + 3)) > 0, blurred);
    else
        QCOMPARE(qAlpha(shadow.pixel(0, 0)), 255);
}

void tst_GUI_PaintUtils::shadowGeometry()
{
    // Its pixels are left unset because only sizes and positions are compared.
    const QImage source(10, 10, QImage::Format_ARGB32);
    QImage shadow;
    // The shadow is 22 wide, 6 more than the source on each side. Centred it would start at (94,
    // 44), so angle 0 shifts it by 2 right and 2 down. At 45 degrees the shift from (-6, -6) is 3
    // right and none down.
    QCOMPARE(GUI_PaintUtils::shadowGeometry(QRect(100, 50, 10, 10), source, shadow, 0),
             QRect(96, 46, 22, 22));
    QCOMPARE(shadow.size(), QSize(22, 22));
    QCOMPARE(GUI_PaintUtils::shadowGeometry(QRect(0, 0, 10, 10), source, shadow, 45),
             QRect(-3, -6, 22, 22));
}

void tst_GUI_PaintUtils::sizeHelpers()
{
    QCOMPARE(GUI_PaintUtils::scaledToWidth(QSize(400, 300), 200), QSize(200, 150));
    // The helper also enlarges: 30 * 400 / 40 = 300.
    QCOMPARE(GUI_PaintUtils::scaledToWidth(QSize(40, 30), 400), QSize(400, 300));
    QCOMPARE(GUI_PaintUtils::scaledToHeight(QSize(400, 300), 30), QSize(40, 30));
}

VELLORIA_TEST_MAIN(tst_GUI_PaintUtils)
#include "tst_GUI_PaintUtils.moc"
