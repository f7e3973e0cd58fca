#include "widgets/GUI_PaintUtils.h"

#include <QTest>

class tst_GUI_PaintUtils : public QObject
{
    Q_OBJECT

private slots:
    void grayImage32Bit();
    void grayImageColorTable();
    void grayImageWideFormats_data();
    void grayImageWideFormats();
};

void tst_GUI_PaintUtils::grayImage32Bit()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 128));
    image.setPixel(1, 0, qRgba(10, 200, 30, 255));
    GUI_PaintUtils::grayImage(image);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.pixel(0, 0), qRgba(87, 87, 87, 128));
    const int g = (10 * 11 + 200 * 16 + 30 * 5) / 32;
    QCOMPARE(image.pixel(1, 0), qRgba(g, g, g, 255));

    QImage other(1, 1, QImage::Format_ARGB32);
    other.setPixel(0, 0, qRgba(255, 0, 0, 128));
    GUI_PaintUtils::grayscale(other);
    QCOMPARE(other.pixel(0, 0), qRgba(87, 87, 87, 128));

    QImage null;
    GUI_PaintUtils::grayImage(null);
    QVERIFY(null.isNull());
}

void tst_GUI_PaintUtils::grayImageColorTable()
{
    QImage image(3, 1, QImage::Format_Indexed8);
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
    QCOMPARE(image.pixelIndex(2, 0), 2);
}

void tst_GUI_PaintUtils::grayImageWideFormats_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("rgba64") << QImage::Format_RGBA64;
    QTest::newRow("rgbx64") << QImage::Format_RGBX64;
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

QTEST_MAIN(tst_GUI_PaintUtils)
#include "tst_GUI_PaintUtils.moc"
