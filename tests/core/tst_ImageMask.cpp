/*
 * Checks ImageMask, an 8-bit mask that is taken from an image's alpha, combined with other masks,
 * blurred and turned back into a grey image. Masks here are small enough for each expected byte to
 * be worked out by hand.
 */
#include "TestMain.h"
#include "core/util/ImageMask.h"

#include <QTest>

class tst_ImageMask : public QObject
{
    Q_OBJECT

private slots:
    void alphaAndImage();
    void combine();
    void blurSpreadsEvenly();
};

void tst_ImageMask::alphaAndImage()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    image.setPixel(2, 1, qRgba(0, 0, 0, 100));
    ImageMask mask;
    // A mask value is 255 minus the alpha: opaque gives 0, clear gives 255 and alpha 100 gives
    // 155.
    mask.fromImageAlpha(image);
    QCOMPARE(mask.width(), 3);
    QCOMPARE(mask.height(), 2);
    QCOMPARE(mask.pixel(0, 0), uchar(0));
    QCOMPARE(mask.pixel(1, 0), uchar(255));
    QCOMPARE(mask.pixel(2, 1), uchar(155));

    const QImage gray = mask.toImage(QImage::Format_ARGB32);
    QCOMPARE(gray.format(), QImage::Format_ARGB32);
    QCOMPARE(gray.pixel(2, 1), qRgb(155, 155, 155));

    mask.invert();
    QCOMPARE(mask.pixel(2, 1), uchar(100));
    mask.clear();
    QCOMPARE(mask.width(), 0);
    // A cleared mask has no size, so its image is null rather than an empty picture.
    QVERIFY(mask.toImage(QImage::Format_RGB32).isNull());
}

void tst_ImageMask::combine()
{
    ImageMask a;
    a.resize(2, 1);
    a.setPixel(0, 0, 10);
    a.setPixel(1, 0, 255);
    ImageMask b;
    a.copyTo(b);
    QCOMPARE(b.pixel(1, 0), uchar(255));
    // Changing b must not touch a. If the two shared their bytes, the average below would be 21
    // instead of 15.
    b.setPixel(0, 0, 21);
    b.averageWith(a);
    // (21 + 10) / 2 is rounded down to 15. The second pixel shows that 255 + 255 does not wrap
    // around in eight bits.
    QCOMPARE(b.pixel(0, 0), uchar(15));
    QCOMPARE(b.pixel(1, 0), uchar(255));
    ImageMask c;
    c.resize(2, 1);
    c.setPixel(0, 0, 1);
    c.setPixel(1, 0, 2);
    c.setWhere(a, 77);
    // Only the pixel where a holds 255 is set; a value of 10 does not select.
    QCOMPARE(c.pixel(0, 0), uchar(1));
    QCOMPARE(c.pixel(1, 0), uchar(77));
}

void tst_ImageMask::blurSpreadsEvenly()
{
    ImageMask mask;
    mask.resize(9, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            mask.setPixel(x, y, 0);
    mask.setPixel(4, 4, 255);
    ImageMask copy;
    mask.copyTo(copy);
    // Radius 0 leaves the mask as it is.
    copy.blur(0);
    QCOMPARE(copy.pixel(4, 4), uchar(255));

    mask.blur(3);
    const int centre = mask.pixel(4, 4);
    QVERIFY(centre > 0 && centre < 255);
    // Symmetric around the point, falling with the distance, nothing beyond the radius.
    QCOMPARE(mask.pixel(3, 4), mask.pixel(5, 4));
    QCOMPARE(mask.pixel(4, 3), mask.pixel(4, 5));
    QCOMPARE(mask.pixel(3, 3), mask.pixel(5, 5));
    QVERIFY(mask.pixel(3, 4) < centre);
    QVERIFY(mask.pixel(2, 4) <= mask.pixel(3, 4));
    // Four columns from the point, one more than the radius of 3.
    QCOMPARE(mask.pixel(0, 4), uchar(0));
    QCOMPARE(mask.pixel(8, 8), uchar(0));
}

VELLORIA_TEST_GUILESS_MAIN(tst_ImageMask)
#include "tst_ImageMask.moc"
