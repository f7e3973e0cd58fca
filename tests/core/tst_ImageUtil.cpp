/*
 * Runs ImageUtil and AsyncImageRequest from end to end: scaling and cropping, writing files, quick
 * PNG encoding and reduced-size JPEG decoding. Every test gets a fresh temporary directory from
 * init(), and most build their input there from generated pictures whose pixels tell where they
 * came from. Some results are checked against other programs, which have to be installed. One test
 * starts this same binary again as a child; an environment variable tells the constructor to do
 * the child's work and exit before any test runs.
 */
#include "TestMain.h"
#include "core/util/AsyncImageRequest.h"
#include "core/util/ImageProcessOptions.h"
#include "core/util/ImageUtil.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace {

// Set by writeWithoutRoom() and read by the constructor of the test class. Its value is the path
// the child writes to.
const char childOutputVariable[] = "VELLORIA_IMAGE_WRITE_CHILD_OUTPUT";

// Red grows with x and green with y across the whole image, so a crop's origin can be read back.
QImage gradientImage(int width, int height)
{
    // The last column maps to exactly 255, as does the last row. qMax keeps a side of one pixel
    // from dividing by zero.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / qMax(1, width - 1), y * 255 / qMax(1, height - 1), 0));
    return image;
}

QImage noiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same picture on every run. Noise hardly compresses, which the tests
    // on file size and on the JPEG quality rely on.
    QRandomGenerator random(3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// Runs a command line program; empty output and a failed check when it is missing or fails.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that cannot be started, takes longer than a minute, crashes or returns an error is
    // treated alike. Callers then test the start of the output, which an empty array fails.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning().noquote() << program << arguments.join(' ')
                             << "failed:" << process.readAllStandardError();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// ImageMagick writes its result to a file named in the arguments, so only success or failure
// matters here.
bool convert(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/convert"), arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// Processing run as a child process under a file-size limit: encodes a large noisy PNG.
int writeAsChild(const QString &output)
{
    // 400 x 400 pixels at three bytes each are 480000 bytes that barely shrink, far above the 64
    // kB the child may write.
    QImage image = noiseImage(400, 400);
    ImageProcessOptions options;
    options.setOutput(output, "png", 100);
    // The result becomes the exit code, so 0 is success and 1 is the failed write that the parent
    // waits for.
    return ImageUtil::processImage(image, options) ? 0 : 1;
}

} // namespace

class tst_ImageUtil : public QObject
{
    Q_OBJECT

public:
    tst_ImageUtil()
    {
        // QTest can run slots only once the object exists, so leaving from the constructor keeps
        // the child from running the whole suite, and from starting children of its own.
        const QString childOutput = qEnvironmentVariable(childOutputVariable);
        if (!childOutput.isEmpty())
            std::exit(writeAsChild(childOutput));
    }

private slots:
    void init();
    void formatNames_data();
    void formatNames();
    void processGeometry_data();
    void processGeometry();
    void scaleCropRotateCrop();
    void processNullImage();
    void centeredCropPercent_data();
    void centeredCropPercent();
    void writeFormats_data();
    void writeFormats();
    void writeCopies();
    void writeFailures();
    void writeWithoutRoom();
    void quickPng_data();
    void quickPng();
    void jpegScaleDenominator_data();
    void jpegScaleDenominator();
    void jpegScaledSizes_data();
    void jpegScaledSizes();
    void largeJpegFromConvert();
    void progressiveJpegAtOneEighth();
    void grayJpeg();
    void cmykJpegFallsBack();
    void jpegHeaderBeyondAllocationLimit_data();
    void jpegHeaderBeyondAllocationLimit();
    void nonAsciiJpegName();
    void requestFailures();
    void checksum();
    void pixmapAndSize();

private:
    // Usable only after init() has made the directory.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ImageUtil::init()
{
    // QTest calls init() before each test and again before each data row. Replacing the pointer
    // destroys the previous QTemporaryDir, which removes its files, so no row sees the output of
    // another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ImageUtil::formatNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("jpegName");
    QTest::newRow("JPEG") << "JPEG"
                          << "jpeg"
                          << "jpg"
                          << "jpeg";
    QTest::newRow("jpg") << "jpg"
                         << "png"
                         << "jpg"
                         << "jpeg";
    QTest::newRow("Gif") << "Gif"
                         << "gif"
                         << "gif"
                         << "gif";
    QTest::newRow("png") << "png"
                         << "png"
                         << "png"
                         << "png";
    QTest::newRow("BMP") << "BMP"
                         << "png"
                         << "bmp"
                         << "bmp";
}

void tst_ImageUtil::formatNames()
{
    QFETCH(QString, name);
    QFETCH(QString, web);
    QFETCH(QString, suffix);
    QFETCH(QString, jpegName);
    // Names are matched without regard to case. For the web format only the full name jpeg stays
    // JPEG; jpg gives png, as bmp does.
    QCOMPARE(ImageUtil::webFormat(name), web);
    QCOMPARE(ImageUtil::normalizedSuffix(name), suffix);
    QCOMPARE(ImageUtil::jpegFormatName(name), jpegName);
}

void tst_ImageUtil::processGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QSize>("target");
    // Mode 1 fits the picture inside the target, 2 fills the target and crops the rest, and 3
    // stretches to the exact size.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("noEnlarge");
    QTest::addColumn<QRectF>("crop");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("result");
    // Where the result's top-left pixel came from in the source, or (-1, -1) not to check.
    QTest::addColumn<QPointF>("origin");
    // A QSize of -1 by -1 is invalid, which stands for a size that is not set.
    const QSize none(-1, -1);
    const QRectF noCrop;
    const QPointF anywhere(-1, -1);
    QTest::newRow("area bound") << QSize(800, 600) << QSize(400, 300) << none << 1 << true << noCrop
                                << 0 << QSize(400, 300) << QPointF(0, 0);
    QTest::newRow("area bound, no enlarge") << QSize(200, 100) << QSize(400, 300) << none << 1
                                            << true << noCrop << 0 << QSize(200, 100) << anywhere;
    // The maximum bounds the area, not the sides: 400 * 300 = 120000 pixels at a ratio of 2 to 1
    // give 489.9 x 244.9, rounded down. The width may therefore exceed 400.
    QTest::newRow("area bound, enlarge") << QSize(200, 100) << QSize(400, 300) << none << 1 << false
                                         << noCrop << 0 << QSize(489, 244) << anywhere;
    QTest::newRow("fit") << QSize(800, 600) << none << QSize(400, 400) << 1 << true << noCrop << 0
                         << QSize(400, 300) << QPointF(0, 0);
    // Filling scales to 533 x 400 and cuts 400 columns from the middle, so (533 - 400) / 2 = 66.5
    // columns go on each side. Multiplying by 800 / 533 turns that into source column 99.8.
    QTest::newRow("fill") << QSize(800, 600) << none << QSize(400, 400) << 2 << true << noCrop << 0
                          << QSize(400, 400) << QPointF(66.5 * 800 / 533, 0);
    QTest::newRow("fit, no enlarge") << QSize(100, 100) << none << QSize(400, 400) << 1 << true
                                     << noCrop << 0 << QSize(100, 100) << anywhere;
    // Without enlarging, only the target's proportions count: the largest square in 100 x 50 is 50
    // x 50, starting at column 25.
    QTest::newRow("fill, no enlarge crops the centre")
        << QSize(100, 50) << none << QSize(400, 400) << 2 << true << noCrop << 0 << QSize(50, 50)
        << QPointF(25, 0);
    QTest::newRow("fit with crop scales the reached size")
        << QSize(100, 100) << none << QSize(100, 100) << 1 << true << QRectF(0, 0, 50, 25) << 0
        << QSize(200, 100) << QPointF(0, 0);
    QTest::newRow("stretch") << QSize(800, 600) << none << QSize(100, 300) << 3 << true << noCrop
                             << 0 << QSize(100, 300) << anywhere;
    // The stretch comes before the turn, so a quarter turn swaps the sides of the target in the
    // result.
    QTest::newRow("rotated") << QSize(200, 100) << none << QSize(200, 100) << 3 << true << noCrop
                             << 90 << QSize(100, 200) << anywhere;
    // With neither a maximum nor a target, the crop and the rotation are not applied either.
    QTest::newRow("no size set: untouched")
        << QSize(200, 100) << none << none << 1 << true << QRectF(10, 10, 50, 50) << 90
        << QSize(200, 100) << QPointF(0, 0);
}

void tst_ImageUtil::processGeometry()
{
    QFETCH(QSize, size);
    QFETCH(QSize, maximum);
    QFETCH(QSize, target);
    QFETCH(int, mode);
    QFETCH(bool, noEnlarge);
    QFETCH(QRectF, crop);
    QFETCH(int, rotation);
    QFETCH(QSize, result);
    QFETCH(QPointF, origin);
    ImageProcessOptions options;
    options.maximumSize = maximum;
    options.targetSize = target;
    options.scaleMode = mode;
    options.noEnlarge = noEnlarge;
    options.crop = crop;
    options.rotation = rotation;
    QImage image = gradientImage(size.width(), size.height());
    QVERIFY(ImageUtil::processImage(image, options));
    QCOMPARE(image.size(), result);
    if (origin.x() >= 0) {
        const QRgb first = image.pixel(0, 0);
        // The red of the gradient gives the source column back as x * 255 / (width - 1). For the
        // filled row that is 99.8 * 255 / 799, about 32; the margin of 3 allows for smoothing and
        // rounding.
        QVERIFY2(qAbs(qRed(first) - origin.x() * 255 / (size.width() - 1)) <= 3,
                 qPrintable(QString::number(qRed(first))));
        QVERIFY(qAbs(qGreen(first) - origin.y() * 255 / (size.height() - 1)) <= 3);
    }
}

void tst_ImageUtil::scaleCropRotateCrop()
{
    ImageProcessOptions options;
    options.scaleMode = 3;
    // A crop is given in percent of the picture: 10 and 50 percent of 200 x 100 are an offset of
    // (20, 10) and a size of 100 x 50.
    options.crop = QRectF(10, 10, 50, 50);
    QImage image = gradientImage(200, 100);
    const QImage expected = image.copy(20, 10, 100, 50);
    QVERIFY(ImageUtil::scaleCropRotate(QSize(200, 100), QSize(200, 100), image, options));
    // No scaling is involved as both sizes equal the picture's, so the pixels must match exactly.
    QCOMPARE(image, expected);

    // A crop reaching past the edge stops at it.
    options.crop = QRectF(80, 50, 50, 80);
    // The call changes the image in place, so the second case needs a new one.
    image = gradientImage(200, 100);
    ImageUtil::scaleCropRotate(QSize(200, 100), QSize(200, 100), image, options);
    // The crop starts at (160, 50) and asks for 100 x 80 pixels, but only 40 columns and 50 rows
    // are left.
    QCOMPARE(image.size(), QSize(40, 50));
}

void tst_ImageUtil::processNullImage()
{
    ImageProcessOptions options;
    options.setOutput(path("out.png"), "png", 100);
    QImage null;
    QVERIFY(!ImageUtil::processImage(null, options));
    // A refused image must not leave an empty output file behind.
    QVERIFY(!QFile::exists(path("out.png")));
}

void tst_ImageUtil::writeFormats_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("jpeg") << QByteArray("jpeg") << false;
    QTest::newRow("bmp") << QByteArray("bmp") << false;
    QTest::newRow("png") << QByteArray("png") << true;
    QTest::newRow("ico") << QByteArray("ico") << true;
}

void tst_ImageUtil::writeFormats()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, transparent);
    QImage source(32, 32, QImage::Format_ARGB32);
    // White with alpha 0: a writer that merely dropped the alpha would produce white, which the
    // check for the formats without transparency would catch.
    source.fill(qRgba(255, 255, 255, 0));
    QVERIFY(source.save(path("clear.png")));
    ImageProcessOptions options;
    options.sourceFile = path("clear.png");
    const QString output = path("out." + QString::fromLatin1(format));
    options.setOutput(output, format, 90);
    QImage image(options.sourceFile);
    QVERIFY(ImageUtil::processImage(image, options));
    const QImage written(output, format.constData());
    QVERIFY(!written.isNull());
    const QRgb pixel = written.pixel(16, 16);
    if (transparent) {
        QCOMPARE(qAlpha(pixel), 0);
    } else {
        // Flattened on the practically black fill, never on white.
        QCOMPARE(qAlpha(pixel), 255);
        // Small non-zero values are allowed because the fill is not pure black and JPEG is lossy.
        QVERIFY(qRed(pixel) < 10 && qGreen(pixel) < 10 && qBlue(pixel) < 12);
    }
}

void tst_ImageUtil::writeCopies()
{
    // A GIF is copied byte for byte; Qt cannot write GIF, so the fixture is made by hand.
    const QByteArray gif
        = QByteArray::fromBase64("R0lGODlhAgACAIABAP8AAP///ywAAAAAAgACAAACAoRRADs=");
    QFile gifFile(path("a.gif"));
    QVERIFY(gifFile.open(QIODevice::WriteOnly));
    gifFile.write(gif);
    // Closing flushes the bytes to disk before the request opens the file by name.
    gifFile.close();
    AsyncImageRequest request(path("a.gif"));
    request.setTargetSize(QSize(1, 1));
    request.setOutput(path("copy.gif"), QByteArray(), 100);
    QImage image;
    QVERIFY(request.load(image, nullptr));
    // The image handed back has the target size while the copy keeps the source's bytes, so
    // scaling does not reach a file that is copied.
    QCOMPARE(image.size(), QSize(1, 1));
    QFile copy(path("copy.gif"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), gif);

    // A format the writer does not list copies the source under the output name.
    QImage png = gradientImage(10, 10);
    QVERIFY(png.save(path("g.png")));
    ImageProcessOptions options;
    options.sourceFile = path("g.png");
    options.setOutput(path("g.webx"), "webx", 100);
    QVERIFY(ImageUtil::processImage(png, options));
    QFile source(path("g.png"));
    QFile copied(path("g.webx"));
    QVERIFY(source.open(QIODevice::ReadOnly) && copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), source.readAll());

    // The quality reaches the JPEG writer.
    QImage noise = noiseImage(64, 64);
    // The noise was never saved, so the options must no longer name a source file.
    options.sourceFile.clear();
    options.setOutput(path("low.jpg"), "jpeg", 10);
    QVERIFY(ImageUtil::processImage(noise, options));
    options.setOutput(path("high.jpg"), "JPEG", 100);
    QVERIFY(ImageUtil::processImage(noise, options));
    // Noise has much fine detail to discard, which is why quality 10 ends up at less than half the
    // size of quality 100.
    QVERIFY(QFileInfo(path("low.jpg")).size() * 2 < QFileInfo(path("high.jpg")).size());
}

void tst_ImageUtil::writeFailures()
{
    QImage image = gradientImage(10, 10);
    // A plain file stands where the output path needs a directory. This fails for every user,
    // whereas a permission bit would not stop root.
    QFile blocker(path("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ImageProcessOptions options;
    options.setOutput(path("file/out.png"), "png", 100);
    QVERIFY(!ImageUtil::processImage(image, options));

    // A copy of a source that does not exist fails too.
    options.sourceFile = path("missing.gif");
    options.setOutput(path("copy.gif"), "gif", 100);
    QVERIFY(!ImageUtil::processImage(image, options));
    // The failed copy must not leave its destination behind.
    QVERIFY(!QFile::exists(path("copy.gif")));
}

void tst_ImageUtil::writeWithoutRoom()
{
    // The child encodes a PNG of several hundred kilobytes under a limit of 64 kB, with the
    // limit's signal ignored so that the write fails instead of ending the process.
    const QString output = path("big.png");
    QProcess child;
    // The child starts from the full environment and gets one variable more, so it finds its
    // libraries and settings as the parent did.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childOutputVariable), output);
    child.setProcessEnvironment(environment);
    // The argument after the script becomes $0, so the path of the binary needs no quoting of its
    // own. The limit counts blocks of 512 bytes: 128 * 512 = 65536. Both the limit and the ignored
    // signal survive exec.
    child.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -f 128; trap '' XFSZ; exec \"$0\""),
                 QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // Code 1 comes from writeAsChild(). A normal exit shows that the signal did not end the child.
    QCOMPARE(child.exitCode(), 1);
    // Hidden files are listed too, so a partly written temporary file would be noticed as well as
    // a cut-off output.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void tst_ImageUtil::quickPng_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("alpha");
    // The format has an alpha channel but every pixel is opaque, and the row expects a PNG without
    // alpha: the pixels decide, not the format.
    QImage noise(300, 200, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qPremultiply(random.generate() | 0xff000000u));
    // Alpha runs from 0 in the first column to 255 in the last, 39 * 255 / 39, so clear, partly
    // clear and opaque pixels are all covered.
    QImage shaded(40, 20, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shaded.height(); ++y)
        for (int x = 0; x < shaded.width(); ++x)
            shaded.setPixel(x, y, qPremultiply(qRgba(x * 6, 200, y * 12, x * 255 / 39)));
    // QImage pads each row to a multiple of four bytes. At a width of 17 a row takes 20 bytes, so
    // code that ignored the padding would shift the rows.
    QImage gray(17, 9, QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            gray.setPixel(x, y, qRgb(x * 15, x * 15, x * 15));
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.fill(qRgba(10, 20, 30, 0));

    QTest::newRow("opaque") << gradientImage(33, 21) << false;
    // Compresses to more than one step of the output buffer.
    QTest::newRow("noise") << noise << false;
    QTest::newRow("translucent") << shaded << true;
    QTest::newRow("grayscale") << gray << false;
    QTest::newRow("one clear pixel") << dot << true;
}

void tst_ImageUtil::quickPng()
{
    QFETCH(QImage, image);
    QFETCH(bool, alpha);
    // The colour type sits at byte 25, after 8 bytes of signature, 8 of chunk length and type, 8
    // of width and height and 1 of bit depth.
    const QByteArray png = ImageUtil::quickPngData(image);
    // The colour type of the header: truecolour with alpha (6) or without (2).
    QCOMPARE(int(png.at(25)), alpha ? 6 : 2);
    // Qt's own PNG writer gives the reference. Both files are decoded and converted alike, so the
    // comparison is of pixels and not of how the data was compressed.
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&written, "png"));
    const QImage expected
        = QImage::fromData(written.data(), "png").convertToFormat(QImage::Format_ARGB32);
    const QImage read = QImage::fromData(png, "png");
    QVERIFY(!read.isNull());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), expected);
    // A null image gives empty data, not a PNG without pixels.
    QVERIFY(ImageUtil::quickPngData(QImage()).isEmpty());
}

void tst_ImageUtil::jpegScaleDenominator_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("denominator");
    QTest::newRow("200") << QSize(4000, 3000) << QSize(200, 200) << 8;
    // The side that limits the fit decides: 4000 / 1000 is 4 and 3000 / 1000 only 3, yet 4 is
    // right as the picture fits as 1000 x 750.
    QTest::newRow("1000") << QSize(4000, 3000) << QSize(1000, 1000) << 4;
    QTest::newRow("2000") << QSize(4000, 3000) << QSize(2000, 2000) << 2;
    // 4000 / 3500 is about 1.14, less than 2, so the file has to be decoded at full size.
    QTest::newRow("3500") << QSize(4000, 3000) << QSize(3500, 3500) << 1;
    QTest::newRow("never beyond 8") << QSize(4000, 3000) << QSize(10, 10) << 8;
    QTest::newRow("larger target") << QSize(100, 100) << QSize(300, 300) << 1;
    // An empty side gives no usable ratio, so the answer is full size.
    QTest::newRow("empty side") << QSize(4000, 3000) << QSize(0, 200) << 1;
}

void tst_ImageUtil::jpegScaleDenominator()
{
    QFETCH(QSize, source);
    QFETCH(QSize, target);
    QFETCH(int, denominator);
    QCOMPARE(ImageUtil::jpegScaleDenominator(source, target), denominator);
}

void tst_ImageUtil::jpegScaledSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("result");
    // Enlarging stops at twice the source: 200 x 200, although the target would allow 300.
    QTest::newRow("twice at most") << QSize(100, 100) << QSize(300, 300) << QSize(200, 200);
    QTest::newRow("kept proportions") << QSize(100, 100) << QSize(150, 120) << QSize(120, 120);
    QTest::newRow("down-scaled") << QSize(800, 600) << QSize(100, 100) << QSize(100, 75);
    QTest::newRow("exact") << QSize(800, 600) << QSize(800, 600) << QSize(800, 600);
}

void tst_ImageUtil::jpegScaledSizes()
{
    QFETCH(QSize, size);
    QFETCH(QSize, target);
    QFETCH(QSize, result);
    QVERIFY(gradientImage(size.width(), size.height()).save(path("a.jpg"), "jpeg", 95));
    QImage image;
    QSize source;
    QVERIFY(ImageUtil::loadJpegScaled(path("a.jpg"), image, target, source, Qt::KeepAspectRatio));
    // The last size argument is filled with the dimensions stored in the file, whatever reduction
    // was used for decoding.
    QCOMPARE(source, size);
    QCOMPARE(image.size(), result);
    QCOMPARE(image.format(), QImage::Format_RGB32);
    // Colours survive the widening of the packed rows.
    const QRgb corner = image.pixel(image.width() - 1, 0);
    // The top right corner is pure red in the gradient, so swapped red and blue channels would
    // fail here. The margins cover JPEG loss.
    QVERIFY(qRed(corner) > 230 && qGreen(corner) < 25 && qBlue(corner) < 25);
}

void tst_ImageUtil::largeJpegFromConvert()
{
    const QString file = path("large.jpg");
    QVERIFY2(convert({"-size", "4000x3000", "gradient:red-blue", file}),
             "ImageMagick convert is needed");
    // djpeg confirms independently that the file can be decoded at 1/8. The second line of its PPM
    // output holds the size, 4000 / 8 by 3000 / 8.
    const QByteArray ppm = run(QStringLiteral("djpeg"), {"-scale", "1/8", file});
    QVERIFY2(ppm.startsWith("P6"), "djpeg (libjpeg-turbo-progs) is needed");
    QCOMPARE(ppm.split('\n').value(1), QByteArray("500 375"));

    AsyncImageRequest request(file);
    request.setTargetSize(QSize(200, 200));
    QImage image;
    QVERIFY(request.load(image, nullptr));
    // The request reports the full size even though it returns a thumbnail.
    QCOMPARE(request.sourceSize(), QSize(4000, 3000));
    QCOMPARE(image.size(), QSize(200, 150));
}

// At 1/8 a progressive file is read from its first scans only; the thumbnail matches that of
// the same picture stored in one scan.
void tst_ImageUtil::progressiveJpegAtOneEighth()
{
    QVERIFY(gradientImage(800, 600).save(path("plain.jpg"), "jpeg", 90));
    // jpegtran rearranges the stored coefficients without encoding the picture again, so both
    // files hold the same picture and any difference comes from how the scans are read.
    const QByteArray progressive
        = run(QStringLiteral("jpegtran"), {"-progressive", path("plain.jpg")});
    QVERIFY2(progressive.startsWith("\xff\xd8"), "jpegtran (libjpeg-turbo-progs) is needed");
    QFile file(path("progressive.jpg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(progressive);
    file.close();

    QImage plain;
    QImage scans;
    QSize source;
    // 800 x 600 into 100 x 75 is exactly 1/8, so no further scaling blurs the comparison.
    QVERIFY(ImageUtil::loadJpegScaled(path("plain.jpg"), plain, QSize(100, 75), source,
                                      Qt::KeepAspectRatio));
    QVERIFY(ImageUtil::loadJpegScaled(path("progressive.jpg"), scans, QSize(100, 75), source,
                                      Qt::KeepAspectRatio));
    QCOMPARE(source, QSize(800, 600));
    QCOMPARE(scans.size(), plain.size());
    // Collects the largest difference in any channel of any pixel; an average would hide a single
    // bad spot.
    int worst = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y);
            const QRgb b = scans.pixel(x, y);
            worst = qMax(worst, qMax(qAbs(qRed(a) - qRed(b)),
                                     qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b)))));
        }
    QVERIFY2(worst <= 4, qPrintable(QString::number(worst)));
}

void tst_ImageUtil::grayJpeg()
{
    QImage gray(40, 20, QImage::Format_Grayscale8);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            gray.setPixel(x, y, qRgb(x * 6, x * 6, x * 6));
    QVERIFY(gray.save(path("gray.jpg"), "jpeg", 95));

    QImage image;
    QSize source;
    QVERIFY(ImageUtil::loadJpegScaled(path("gray.jpg"), image, QSize(40, 20), source,
                                      Qt::KeepAspectRatio));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 256);
    // The palette must be the plain grey ramp, so that an index is also its brightness.
    for (int i = 0; i < 256; ++i)
        QCOMPARE(image.color(i), qRgb(i, i, i));
    // Column 30 was drawn with 30 * 6 = 180.
    QVERIFY(qAbs(qGray(image.pixel(30, 10)) - 180) <= 4);

    // Only a request with a target size takes the JPEG path; the platform reader answers with
    // its own grey format.
    AsyncImageRequest request(path("gray.jpg"));
    QVERIFY(request.load(image, nullptr));
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    request.setTargetSize(QSize(40, 20));
    QVERIFY(request.load(image, nullptr));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    // With the fast path turned off, the same request goes back to the platform reader, which the
    // format shows.
    request.setFastJpeg(false);
    QVERIFY(request.load(image, nullptr));
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
}

void tst_ImageUtil::cmykJpegFallsBack()
{
    const QString file = path("cmyk.jpg");
    QVERIFY2(convert({"-size", "64x64", "xc:red", "-colorspace", "CMYK", file}),
             "ImageMagick convert is needed");
    QImage image;
    QSize source;
    // The fast path declines a CMYK file by returning false. That is not the end for a request:
    // below, it still delivers the picture through the other reader.
    QVERIFY(!ImageUtil::loadJpegScaled(file, image, QSize(32, 32), source, Qt::KeepAspectRatio));

    AsyncImageRequest request(file);
    request.setTargetSize(QSize(64, 64));
    QVERIFY(request.load(image, nullptr));
    QCOMPARE(image.size(), QSize(64, 64));
    const QRgb centre = image.pixel(32, 32);
    QVERIFY2(qRed(centre) >= 247 && qGreen(centre) <= 8 && qBlue(centre) <= 8,
             qPrintable(QColor(centre).name()));
}

// A few hundred bytes whose header claims 30000 x 30000 pixels: the fast path never allocates
// beyond the reader's allocation limit, and a target without size takes no fast path.
void tst_ImageUtil::jpegHeaderBeyondAllocationLimit_data()
{
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("scaled");
    QTest::newRow("no target size") << QSize(0, 0) << QSize();
    QTest::newRow("one empty side") << QSize(0, 200) << QSize();
    // The target exceeds the 30000 pixels of the header, so no reduction applies and the full size
    // would be needed.
    QTest::newRow("full size wanted") << QSize(40000, 40000) << QSize();
    // At 1/8 the picture is 3750 x 3750, about 56 million bytes at four per pixel instead of 3.6
    // billion.
    QTest::newRow("thumbnail within the limit") << QSize(100, 100) << QSize(100, 100);
}

void tst_ImageUtil::jpegHeaderBeyondAllocationLimit()
{
    QFETCH(QSize, target);
    QFETCH(QSize, scaled);
    const QString file = QStringLiteral(VELLORIA_FIXTURES_DIR "/images/huge_header.jpg");
    QCOMPARE(QImageReader(file).size(), QSize(30000, 30000));
    // Computed in floating point because 30000 * 30000 * 4 = 3.6 billion does not fit a 32-bit
    // int. The limit is given in megabytes.
    QVERIFY(30000.0 * 30000 * 4 > QImageReader::allocationLimit() * 1024.0 * 1024);

    QElapsedTimer timer;
    timer.start();
    QImage image;
    QSize source;
    // A default QSize is invalid, so the rows without a scaled size expect the fast path to return
    // false.
    QCOMPARE(ImageUtil::loadJpegScaled(file, image, target, source, Qt::KeepAspectRatio),
             scaled.isValid());
    if (scaled.isValid()) {
        QCOMPARE(image.size(), scaled);
        return;
    }
    // Through a request the platform reader takes over, and refuses the file at once.
    AsyncImageRequest request(file);
    request.setTargetSize(target);
    QVERIFY(!request.load(image, nullptr));
    // The time covers both attempts. Staying under a second shows that neither tried to decode the
    // claimed pixels.
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

void tst_ImageUtil::nonAsciiJpegName()
{
    // The space and the accented letters check that the name is encoded correctly on its way to
    // opening the file.
    const QString file = path(QString::fromUtf8("photo été ü.jpg"));
    QVERIFY(gradientImage(64, 32).save(file, "jpeg"));
    QImage image;
    QSize source;
    QVERIFY(ImageUtil::loadJpegScaled(file, image, QSize(16, 16), source, Qt::KeepAspectRatio));
    QCOMPARE(source, QSize(64, 32));
    QCOMPARE(image.size(), QSize(16, 8));
}

void tst_ImageUtil::requestFailures()
{
    AsyncImageRequest request(path("missing.jpg"));
    request.setTargetSize(QSize(10, 10));
    QImage image;
    // Starts out non-null, so finding it null afterwards shows that the failed load reset it.
    QPixmap pixmap(4, 4);
    QVERIFY(!request.load(image, &pixmap));
    QVERIFY(image.isNull());
    QVERIFY(pixmap.isNull());
    QCOMPARE(request.sourceSize(), QSize(0, 0));

    // A file that only claims to be a JPEG fails the JPEG path and the reader.
    QFile broken(path("broken.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(100, 'x'));
    broken.close();
    AsyncImageRequest brokenRequest(path("broken.jpg"));
    brokenRequest.setTargetSize(QSize(10, 10));
    // ignoreMessage() also makes the test fail when the message does not appear, so these two
    // lines prove that the JPEG decoder was really tried.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Corrupt JPEG data"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JPEG datastream contains no image"));
    QVERIFY(!brokenRequest.load(image, nullptr));
}

void tst_ImageUtil::checksum()
{
    QVERIFY(gradientImage(20, 20).save(path("c.png")));
    QFile file(path("c.png"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    AsyncImageRequest request(path("c.png"));
    request.setComputeChecksum(true);
    QImage image;
    QVERIFY(request.load(image, nullptr));
    // The checksum covers the bytes of the file, not the decoded pixels.
    QCOMPARE(request.checksum(), qChecksum(bytes));

    AsyncImageRequest missing(path("gone.png"));
    missing.setComputeChecksum(true);
    // The text has to match the logged message letter for letter, spelling included.
    QTest::ignoreMessage(QtDebugMsg, "computeCRC errro");
    // A file that cannot be read for its checksum does not fail the processing of an image already
    // in memory; the checksum just stays 0.
    QVERIFY(missing.process(image));
    QCOMPARE(missing.checksum(), quint16(0));
}

void tst_ImageUtil::pixmapAndSize()
{
    QVERIFY(gradientImage(300, 200).save(path("p.png")));
    QSize source;
    const QPixmap pixmap = ImageUtil::loadPixmap(path("p.png"), QSize(60, 60), &source);
    QCOMPARE(pixmap.size(), QSize(60, 40));
    QCOMPARE(source, QSize(300, 200));
    QVERIFY(ImageUtil::loadPixmap(path("none.png"), QSize(60, 60), &source).isNull());
    // The size from the successful call is overwritten, so a caller never sees a stale one after a
    // failure.
    QCOMPARE(source, QSize(0, 0));

    QCOMPARE(ImageUtil::imageSize(path("p.png")), QSize(300, 200));
    QCOMPARE(ImageUtil::imageSize(path("none.png")), QSize(0, 0));
}

void tst_ImageUtil::centeredCropPercent_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("inner");
    QTest::addColumn<QRectF>("crop");
    // The inner square takes 100 of 200 columns, which is 50 percent, with 25 percent left on
    // either side, and the full height.
    QTest::newRow("square in wide") << QSize(200, 100) << QSize(100, 100) << QRectF(25, 0, 50, 100);
    // The width of 300 is cut to the outer 100. The height of 50 is half of the outer one, so it
    // starts at 25 percent.
    QTest::newRow("larger inner clipped")
        << QSize(100, 100) << QSize(300, 50) << QRectF(0, 25, 100, 50);
    // An outer side of zero would divide by zero; the answer is an empty rectangle instead.
    QTest::newRow("empty outer") << QSize(0, 100) << QSize(10, 10) << QRectF();
}

void tst_ImageUtil::centeredCropPercent()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, inner);
    QFETCH(QRectF, crop);
    QCOMPARE(ImageUtil::centeredCropPercent(outer, inner), crop);
}

// QPixmap needs a GUI application object, so this test cannot use the main without one that the
// tests working only on QImage get by with.
VELLORIA_TEST_MAIN(tst_ImageUtil)
#include "tst_ImageUtil.moc"
