/*
 * Checks the square weight kernels that ImageKernel builds, as a disc or a Gaussian, and the
 * filters that run them over a QImage. The expected numbers are worked out by hand from the cell
 * weights, so a changed weight shows up in the builder tests and again in the filter tests. Each
 * test makes its own kernels and images, so no state passes from one to the next. The tests also
 * pin what happens without usable weights: refused parameters keep the old kernel, and filters
 * leave the destination as it was.
 */
#include "TestMain.h"
#include "core/util/ImageKernel.h"

#include <QTest>

class tst_ImageKernel : public QObject
{
    Q_OBJECT

private slots:
    void disc();
    // QTest does not run a slot ending in _data as a test; it calls it to fill the table for the
    // slot with the same name less the suffix.
    void gaussian_data();
    void gaussian();
    void gaussianRingsOfSigmaOne();
    void refusedGaussianKeepsKernel_data();
    void refusedGaussianKeepsKernel();
    void setSizeAndCellAccess();
    void coverageRepeatsEdgePixels();
    void meanFilter();
    void thresholdFilter();
    void filtersNeedWeights();
};

namespace {

// Index 0 is white paper and index 1 is black ink. A new QImage has undefined pixels, so the fill
// is what makes the page start out white.
QImage oneBitImage(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    return image;
}

} // namespace

void tst_ImageKernel::disc()
{
    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    QCOMPARE(kernel.size(), 7);
    // A 7 x 7 square has 49 cells; the four corners weigh 0, which leaves 45.
    QCOMPARE(kernel.weightSum(), 45);
    for (int i = 0; i < kernel.cellCount(); ++i) {
        const bool corner = qAbs(kernel.dxAt(i)) == 3 && qAbs(kernel.dyAt(i)) == 3;
        QCOMPARE(kernel.weightAt(i), corner ? 0 : 1);
    }
}

void tst_ImageKernel::gaussian_data()
{
    QTest::addColumn<int>("sigma");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<int>("size");
    // A value of -1 means that no fixed sum is known for the row; gaussian() then only checks the
    // sum against the added cell weights.
    QTest::addColumn<int>("weightSum");

    QTest::newRow("sigma 1") << 1 << 0.0 << 5 << 714;
    // The threshold drops the outer ring of 16 cells weighing 12 each: 714 - 192 = 522, with 3
    // cells left on a side.
    QTest::newRow("sigma 1, half threshold") << 1 << 0.5 << 3 << 522;
    // The outer profile entries of sigma 3 are 1 in single precision (0 in double), so
    // nothing is trimmed.
    QTest::newRow("sigma 3") << 3 << 0.0 << 17 << -1;
    QTest::newRow("sigma 10, largest") << 10 << 0.0 << 51 << -1;
}

void tst_ImageKernel::gaussian()
{
    QFETCH(int, sigma);
    QFETCH(double, threshold);
    QFETCH(int, size);
    QFETCH(int, weightSum);

    ImageKernel kernel;
    QVERIFY(kernel.makeGaussian(sigma, threshold));
    QCOMPARE(kernel.size(), size);
    QCOMPARE(kernel.cellCount(), size * size);
    int sum = 0;
    for (int i = 0; i < kernel.cellCount(); ++i)
        sum += kernel.weightAt(i);
    QCOMPARE(kernel.weightSum(), sum);
    if (weightSum >= 0)
        QCOMPARE(kernel.weightSum(), weightSum);
    // Cell 0 is the top left one, so both of its offsets are minus half the side, rounded down: -2
    // for a side of 5.
    QCOMPARE(kernel.dxAt(0), -(size / 2));
    QCOMPARE(kernel.dyAt(0), -(size / 2));
}

void tst_ImageKernel::gaussianRingsOfSigmaOne()
{
    ImageKernel kernel;
    QVERIFY(kernel.makeGaussian(1, 0.0));
    int centre = 0;
    int inner = 0;
    int outer = 0;
    for (int i = 0; i < kernel.cellCount(); ++i) {
        // The larger of the two distances numbers the square ring around the centre. All cells of
        // a ring share one weight, and the rings add up to 90 + 8 * 54 + 16 * 12 = 714.
        const int ring = qMax(qAbs(kernel.dxAt(i)), qAbs(kernel.dyAt(i)));
        const int expected = ring == 0 ? 90 : ring == 1 ? 54 : 12;
        QCOMPARE(kernel.weightAt(i), expected);
        (ring == 0 ? centre : ring == 1 ? inner : outer) += 1;
    }
    QCOMPARE(centre, 1);
    QCOMPARE(inner, 8);
    QCOMPARE(outer, 16);
}

void tst_ImageKernel::refusedGaussianKeepsKernel_data()
{
    QTest::addColumn<int>("sigma");
    // One above sigma 10, which gaussian_data() expects to be accepted.
    QTest::newRow("too large") << 11;
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -2;
}

void tst_ImageKernel::refusedGaussianKeepsKernel()
{
    QFETCH(int, sigma);
    ImageKernel kernel;
    // The disc is built first so that there is something to lose: a refusal must leave its size,
    // sum and cells alone.
    QVERIFY(kernel.makeDisc());
    QVERIFY(!kernel.makeGaussian(sigma, 0.0));
    QCOMPARE(kernel.size(), 7);
    QCOMPARE(kernel.weightSum(), 45);
    // Cell 24 is the centre of the 7 x 7 disc, row 3 and column 3: 3 * 7 + 3.
    QCOMPARE(kernel.weightAt(24), 1);
}

void tst_ImageKernel::setSizeAndCellAccess()
{
    ImageKernel kernel;
    QCOMPARE(kernel.size(), 0);
    QCOMPARE(kernel.weightAt(0), 0);
    QCOMPARE(kernel.lastDurationMs(), 0);

    kernel.setSize(1);
    // The argument is not the side itself: 1 gives a side of 3, with all nine weights at zero.
    QCOMPARE(kernel.size(), 3);
    QCOMPARE(kernel.cellCount(), 9);
    QCOMPARE(kernel.weightSum(), 0);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(kernel.weightAt(i), 0);
    // Cells are numbered row by row, so cell 5 of a 3 x 3 kernel is the last one in the middle
    // row: dx 1, dy 0.
    QCOMPARE(kernel.dxAt(5), 1);
    QCOMPARE(kernel.dyAt(5), 0);
    // An index outside the cells, on either end, reads as 0 instead of reaching into memory that
    // is not the kernel's.
    QCOMPARE(kernel.dxAt(9), 0);
    QCOMPARE(kernel.dyAt(-1), 0);

    QVERIFY(kernel.makeDisc());
    QCOMPARE(kernel.weightAt(kernel.cellCount()), 0);
    QCOMPARE(kernel.weightAt(-1), 0);
    kernel.clear();
    QCOMPARE(kernel.weightAt(24), 0);
}

void tst_ImageKernel::coverageRepeatsEdgePixels()
{
    QImage source = oneBitImage(8, 8);
    source.setPixel(0, 0, 1);
    QImage destination(8, 8, QImage::Format_ARGB32);
    // The format and colour differ from what the filter should produce, so the checks below show
    // that a one-bit source replaces the destination with an 8-bit grey image.
    destination.fill(Qt::red);

    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    kernel.apply(source, destination);

    QCOMPARE(destination.format(), QImage::Format_Indexed8);
    QCOMPARE(destination.colorCount(), 256);
    QCOMPARE(destination.color(0), qRgb(0, 0, 0));
    QCOMPARE(destination.color(200), qRgb(200, 200, 200));
    // Fifteen disc cells fall on the ink pixel once the edge is repeated.
    QCOMPARE(destination.pixelIndex(0, 0), 85);
    // From (1, 0) the ink lies under the cells with dx of -1 or less and dy of 0 or less: 3
    // columns by 4 rows without the corner, so 11 of 45, which gives 62.
    QCOMPARE(destination.pixelIndex(1, 0), 11 * 255 / 45);
    QCOMPARE(destination.pixelIndex(7, 7), 0);
}

void tst_ImageKernel::meanFilter()
{
    ImageKernel kernel;
    // This is the 3 x 3 kernel with a weight sum of 522, so a pixel two steps away no longer
    // contributes.
    QVERIFY(kernel.makeGaussian(1, 0.5));

    QImage uniform(6, 5, QImage::Format_ARGB32);
    // Averaging equal pixels must give the same pixel back, alpha included, and at the borders
    // too, where part of the kernel lies outside the image.
    uniform.fill(qRgba(10, 200, 30, 128));
    QImage destination(6, 5, QImage::Format_ARGB32);
    destination.fill(Qt::transparent);
    kernel.apply(uniform, destination);
    for (int y = 0; y < destination.height(); ++y)
        for (int x = 0; x < destination.width(); ++x)
            QCOMPARE(destination.pixel(x, y), qRgba(10, 200, 30, 128));

    QImage spot(9, 9, QImage::Format_RGB32);
    spot.fill(Qt::black);
    spot.setPixel(4, 4, qRgb(255, 255, 255));
    QImage spread(9, 9, QImage::Format_RGB32);
    kernel.apply(spot, spread);
    // The centre weighs 90, which gives 43 after integer division; a diagonal neighbour weighs 54
    // and gives 26.
    QCOMPARE(qRed(spread.pixel(4, 4)), 90 * 255 / 522);
    QCOMPARE(qGreen(spread.pixel(5, 5)), 54 * 255 / 522);
    QCOMPARE(qBlue(spread.pixel(6, 4)), 0);
}

void tst_ImageKernel::thresholdFilter()
{
    QImage source = oneBitImage(8, 8);
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 4; ++x)
            source.setPixel(x, y, 1);
    QImage destination = oneBitImage(8, 8);

    ImageKernel kernel;
    QVERIFY(kernel.makeDisc());
    kernel.applyThreshold(source, destination);
    // Nine ink pixels under the disc reach a fifth of the weight sum (9 of 45).
    QCOMPARE(destination.pixelIndex(3, 3), 0);
    // A result of 1 means below the threshold, the reverse of ink in the source. At (7, 7) only a
    // weightless corner cell reaches the ink; at (0, 3) six cells do, and 6 of 45 is less than a
    // fifth.
    QCOMPARE(destination.pixelIndex(7, 7), 1);
    QCOMPARE(destination.pixelIndex(0, 3), 1);
}

void tst_ImageKernel::filtersNeedWeights()
{
    QImage source = oneBitImage(4, 4);
    source.setPixel(1, 1, 1);
    QImage destination(4, 4, QImage::Format_ARGB32);
    destination.fill(Qt::red);
    const QImage before = destination;

    // Three ways to have no weights: a kernel never built, one sized but filled with zeros, and
    // one cleared after use. Dividing by their weight sum would be a division by zero.
    ImageKernel fresh;
    fresh.apply(source, destination);
    fresh.applyThreshold(source, destination);
    QCOMPARE(destination, before);

    ImageKernel zeroWeights;
    zeroWeights.setSize(5);
    zeroWeights.apply(source, destination);
    zeroWeights.meanAt(before, destination, 0, 0);
    QCOMPARE(destination, before);

    ImageKernel cleared;
    QVERIFY(cleared.makeDisc());
    cleared.clear();
    cleared.apply(source, destination);
    QCOMPARE(destination, before);
    QCOMPARE(cleared.lastDurationMs(), 0);
}

// QImage needs no GUI application object. The moc output is included after this line because the
// Q_OBJECT class is declared in a source file, not in a header.
VELLORIA_TEST_GUILESS_MAIN(tst_ImageKernel)
#include "tst_ImageKernel.moc"
