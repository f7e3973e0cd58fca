#include "core/util/ImageUtil.h"

#include "core/util/AsyncImageRequest.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/ImageProcessOptions.h"
#include "core/util/Util.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTransform>

#include <QtEndian>

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <zlib.h>

namespace {

// Qt refuses images above 128 MB by default, which a large camera photo exceeds; the image code
// accepts up to 1 GB of decoded pixels.
[[maybe_unused]] const bool allocationLimitRaised = [] {
    QImageReader::setAllocationLimit(1024);
    return true;
}();

std::atomic<bool> threadedLoading{true};

bool isLarger(const QSize &size, const QSize &than)
{
    return size.width() > than.width() || size.height() > than.height();
}

// The libjpeg decoding, kept in functions that hold no C++ objects, since an error leaves them
// through longjmp.
struct JpegErrorManager
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

struct JpegDecoder
{
    jpeg_decompress_struct info;
    JpegErrorManager error;
};

[[noreturn]] void jpegFatalError(j_common_ptr info)
{
    auto *error = reinterpret_cast<JpegErrorManager *>(info->err);
    (*info->err->output_message)(info);
    std::longjmp(error->jump, 1);
}

// Reads the header, chooses the scale and starts decompression; the output size and number
// of components are then in the decoder.
bool startJpegDecode(JpegDecoder &decoder, FILE *file, int targetWidth, int targetHeight,
                     int *sourceWidth, int *sourceHeight)
{
    jpeg_decompress_struct &info = decoder.info;
    info.err = jpeg_std_error(&decoder.error.manager);
    decoder.error.manager.error_exit = jpegFatalError;
    if (setjmp(decoder.error.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    const int sw = int(info.image_width);
    const int sh = int(info.image_height);
    *sourceWidth = sw;
    *sourceHeight = sh;

    info.scale_num = 1;
    info.scale_denom = unsigned(
        ImageUtil::jpegScaleDenominator(QSize(sw, sh), QSize(targetWidth, targetHeight)));
    // A tiny file may claim any size: a decoded image beyond the platform reader's allocation
    // limit is left to that reader, which refuses it.
    jpeg_calc_output_dimensions(&info);
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && qint64(info.output_width) * info.output_height * 4 > limit)
        return false;
    // At 1/8 each 8 x 8 block becomes one pixel, its mean, which the DC coefficient alone gives:
    // a progressive file then needs only its first scans, not the whole file.
    if (info.progressive_mode && info.scale_denom == 8) {
        info.buffered_image = TRUE;
        info.do_block_smoothing = FALSE;
    }
    jpeg_start_decompress(&info);
    return true;
}

// Reads the input of a buffered decode until every component has its DC coefficients; false
// when the file ends or breaks first.
bool consumeDcScans(jpeg_decompress_struct &info)
{
    for (;;) {
        const int status = jpeg_consume_input(&info);
        if (status == JPEG_SUSPENDED || status == JPEG_REACHED_EOI)
            return status == JPEG_REACHED_EOI;
        if (status != JPEG_SCAN_COMPLETED)
            continue;
        bool complete = true;
        for (int component = 0; component < info.num_components; ++component)
            complete = complete && info.coef_bits[component][0] >= 0;
        if (complete)
            return true;
    }
}

bool readJpegRows(JpegDecoder &decoder, JSAMPROW *rows)
{
    jpeg_decompress_struct &info = decoder.info;
    if (setjmp(decoder.error.jump))
        return false;
    if (info.buffered_image) {
        if (!consumeDcScans(info))
            return false;
        jpeg_start_output(&info, info.input_scan_number);
    }
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows + info.output_scanline,
                            info.output_height - info.output_scanline);
    if (info.buffered_image) {
        // The rest of the file would change nothing at this scale.
        jpeg_finish_output(&info);
        jpeg_abort_decompress(&info);
    } else {
        jpeg_finish_decompress(&info);
    }
    return true;
}

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    char encoded[4];
    qToBigEndian(value, encoded);
    bytes.append(encoded, 4);
}

void appendPngChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    appendBigEndian(png, quint32(data.size()));
    const qsizetype start = png.size();
    png.append(type, 4).append(data);
    const auto *typeAndData = reinterpret_cast<const Bytef *>(png.constData() + start);
    appendBigEndian(png, quint32(crc32(crc32(0, Z_NULL, 0), typeAndData, uInt(4 + data.size()))));
}

// A zlib stream written into a byte array as rows are given to it.
class RowDeflater
{
public:
    explicit RowDeflater(int level) { m_ready = deflateInit(&m_stream, level) == Z_OK; }
    ~RowDeflater() { deflateEnd(&m_stream); }
    RowDeflater(const RowDeflater &) = delete;
    RowDeflater &operator=(const RowDeflater &) = delete;

    bool add(const uchar *bytes, int size) { return deflateInto(bytes, size, Z_NO_FLUSH); }
    // The whole stream; empty when it could not be written.
    QByteArray finished()
    {
        if (!deflateInto(nullptr, 0, Z_FINISH))
            return QByteArray();
        m_output.truncate(qsizetype(m_stream.total_out));
        return m_output;
    }

private:
    bool deflateInto(const uchar *bytes, int size, int flush)
    {
        if (!m_ready)
            return false;
        m_stream.next_in = const_cast<Bytef *>(bytes);
        m_stream.avail_in = uInt(size);
        // zlib stops before the input is taken only when the output is full.
        do {
            if (m_stream.avail_out == 0) {
                const qsizetype used = qsizetype(m_stream.total_out);
                m_output.resize(used + outputStep);
                m_stream.next_out = reinterpret_cast<Bytef *>(m_output.data() + used);
                m_stream.avail_out = outputStep;
            }
            const int status = deflate(&m_stream, flush);
            if (status == Z_STREAM_END)
                return true;
            // Z_BUF_ERROR: nothing was left to write into the new room.
            if (status != Z_OK && status != Z_BUF_ERROR)
                m_ready = false;
        } while (m_ready && m_stream.avail_out == 0);
        // A finish that leaves room without ending the stream failed.
        if (flush != Z_NO_FLUSH)
            m_ready = false;
        return m_ready;
    }

    static constexpr uInt outputStep = 16 * 1024;
    z_stream m_stream{};
    QByteArray m_output;
    bool m_ready = false;
};

// Whether a pixel of an image of 32-bit pixels is not opaque.
bool hasTransparentPixel(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return true;
        }
    }
    return false;
}

// Widens packed red, green, blue bytes into 32-bit pixels, last pixel first, in place.
void widenRgbRow(uchar *row, int width)
{
    auto *pixels = reinterpret_cast<QRgb *>(row);
    for (int x = width - 1; x >= 0; --x) {
        const uchar *rgb = row + 3 * x;
        pixels[x] = 0xFF000000u | uint(rgb[0]) << 16 | uint(rgb[1]) << 8 | uint(rgb[2]);
    }
}

AsyncImageRequest fittedRequest(const QString &fileName, const QSize &wantedSize)
{
    AsyncImageRequest request(fileName);
    request.setScaleMode(1);
    request.setMakePixmap(true);
    request.setTargetSize(wantedSize);
    return request;
}

} // namespace

bool ImageUtil::scaleCropRotate(const QSize &current, QSize target, QImage &image,
                                const ImageProcessOptions &options)
{
    const QRectF &crop = options.crop;
    const bool cropping = crop.width() > 0 && crop.height() > 0;
    if (options.scaleMode == 1 && cropping) {
        // The cropped part should come out at about the size asked for.
        const double smaller = qMin(crop.width(), crop.height());
        target = QSize(int(target.width() * 100 / smaller), int(target.height() * 100 / smaller));
    }
    if (target != current)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (options.rotation != 0)
        image = image.transformed(QTransform().rotate(options.rotation), Qt::SmoothTransformation);
    if (cropping) {
        const double w = image.width();
        const double h = image.height();
        const double left = crop.x() * w / 100;
        const double top = crop.y() * h / 100;
        const double width = qMin(w - left, w * crop.width() / 100);
        const double height = qMin(h - top, h * crop.height() / 100);
        image = image.copy(qMax(0, int(left)), qMax(0, int(top)), int(width), int(height));
    }
    return true;
}

QRectF ImageUtil::centeredCropPercent(const QSize &outer, const QSize &inner)
{
    if (outer.isEmpty())
        return QRectF();
    const QSize cut = QRect(QPoint(0, 0), outer).intersected(QRect(QPoint(0, 0), inner)).size();
    const double w = outer.width();
    const double h = outer.height();
    return QRectF((w * 0.5 - cut.width() * 0.5) / w * 100, (h * 0.5 - cut.height() * 0.5) / h * 100,
                  cut.width() / w * 100, cut.height() / h * 100);
}

bool ImageUtil::processImage(QImage &image, const ImageProcessOptions &options)
{
    if (image.isNull())
        return false;
    ImageProcessOptions job = options;
    const QSize size = image.size();

    const QSize &maximum = job.maximumSize;
    if (maximum.width() > 0 && maximum.height() > 0) {
        const double s = std::sqrt(double(maximum.width()) * maximum.height()
                                   / (double(size.width()) * size.height()));
        QSize target = maximum;
        if (job.scaleMode == 1)
            target = QSize(int(size.width() * s), int(size.height() * s));
        if (job.noEnlarge && isLarger(target, size))
            target = size;
        scaleCropRotate(size, target, image, job);
    }

    const QSize &wanted = job.targetSize;
    if (wanted.width() > 0 && wanted.height() > 0) {
        QSize target = wanted;
        if (job.scaleMode == 1) {
            target = size;
            Util::fitSize(target, wanted);
        } else if (job.scaleMode == 2) {
            target = size.scaled(wanted, Qt::KeepAspectRatioByExpanding);
            job.crop = centeredCropPercent(target, wanted);
        }
        if (job.noEnlarge && isLarger(target, size))
            target = size;
        scaleCropRotate(size, target, image, job);
    }

    if (job.outputFile.isEmpty())
        return true;
    const bool hasSource = !job.sourceFile.isEmpty();
    const QString sourceFormat
        = hasSource ? QString::fromLatin1(QImageReader::imageFormat(job.sourceFile)).toLower()
                    : QString();
    const QString format = job.format.isEmpty() ? sourceFormat : job.format.toLower();
    // Without a source file there is nothing to copy.
    if ((format == QLatin1String("gif") && job.copyGifUnchanged)
        || !QImageWriter::supportedImageFormats().contains(format.toUtf8()))
        return hasSource && FileSystemUtil::copyFile(job.sourceFile, job.outputFile);

    const int quality = format == QLatin1String("jpeg") ? job.quality : -1;
    if (format != QLatin1String("ico") && sourceFormat == QLatin1String("png")
        && format != QLatin1String("png")) {
        // Formats without transparency get a practically black background.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(2u);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    return writeImageFile(image, job.outputFile, format.toLatin1(), quality, job.syncedOutput);
}

QString ImageUtil::webFormat(const QString &format)
{
    const QString name = format.toLower();
    if (name == QLatin1String("gif") || name == QLatin1String("jpeg")
        || name == QLatin1String("png"))
        return name;
    return QStringLiteral("png");
}

QString ImageUtil::normalizedSuffix(const QString &format)
{
    const QString name = format.toLower();
    return name == QLatin1String("jpeg") ? QStringLiteral("jpg") : name;
}

QString ImageUtil::jpegFormatName(const QString &format)
{
    const QString name = format.toLower();
    return name == QLatin1String("jpg") ? QStringLiteral("jpeg") : name;
}

int ImageUtil::jpegScaleDenominator(const QSize &source, const QSize &target)
{
    const int tw = target.width();
    const int th = target.height();
    int scale = 1;
    if (tw <= 0 || th <= 0 || (tw >= source.width() && th >= source.height()))
        return scale;
    for (int step = 0; step < 3; ++step) {
        const int next = scale * 2;
        if (source.width() / next < tw && source.height() / next < th)
            break;
        scale = next;
    }
    return scale;
}

bool ImageUtil::loadJpegScaled(const QString &fileName, QImage &image, const QSize &target,
                               QSize &sourceSize, Qt::AspectRatioMode mode)
{
    // Without a target size there is nothing to scale down to.
    if (target.width() <= 0 || target.height() <= 0)
        return false;
    FILE *file = std::fopen(QFile::encodeName(fileName).constData(), "rb");
    if (!file)
        return false;
    JpegDecoder decoder{};
    int sw = 0;
    int sh = 0;
    const bool started = startJpegDecode(decoder, file, target.width(), target.height(), &sw, &sh);
    if (sw > 0 && sh > 0)
        sourceSize = QSize(sw, sh);
    const int components = started ? decoder.info.output_components : 0;
    // Four components are CMYK or YCCK, which only the platform reader turns into colours.
    if (components != 1 && components != 3) {
        jpeg_destroy_decompress(&decoder.info);
        std::fclose(file);
        return false;
    }
    const int width = int(decoder.info.output_width);
    const int height = int(decoder.info.output_height);
    QImage decoded(width, height, components == 1 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (decoded.isNull()) {
        jpeg_destroy_decompress(&decoder.info);
        std::fclose(file);
        return false;
    }
    if (components == 1) {
        QList<QRgb> grays(256);
        for (int i = 0; i < 256; ++i)
            grays[i] = qRgb(i, i, i);
        decoded.setColorTable(grays);
    }
    std::vector<JSAMPROW> rows(height);
    for (int y = 0; y < height; ++y)
        rows[y] = decoded.scanLine(y);
    const bool read = readJpegRows(decoder, rows.data());
    jpeg_destroy_decompress(&decoder.info);
    std::fclose(file);
    if (!read)
        return false;
    if (components == 3) {
        for (int y = 0; y < height; ++y)
            widenRgbRow(rows[y], width);
    }

    const int tw = target.width();
    const int th = target.height();
    if (tw > 0 && th > 0 && (width != tw || height != th)) {
        // Never enlarged beyond twice the source size.
        if (qMin(double(th) / sh, double(tw) / sw) > 2)
            decoded = decoded.scaled(2 * sw, 2 * sh, mode, Qt::SmoothTransformation);
        else
            decoded = decoded.scaled(tw, th, mode, Qt::SmoothTransformation);
    }
    image = decoded;
    return true;
}

QPixmap ImageUtil::loadPixmap(const QString &fileName, const QSize &wantedSize, QSize *sourceSize)
{
    AsyncImageRequest request = fittedRequest(fileName, wantedSize);
    QImage image;
    QPixmap pixmap;
    request.load(image, &pixmap);
    if (sourceSize)
        *sourceSize = request.sourceSize();
    return pixmap;
}

QSize ImageUtil::imageSize(const QString &fileName)
{
    const QSize size = QImageReader(fileName).size();
    if (size.width() >= 0 && size.height() >= 0)
        return size;
    // Worker threads ask too, so the fallback reads without making a pixmap.
    AsyncImageRequest request = fittedRequest(fileName, QSize(1, 1));
    QImage image;
    request.load(image, nullptr);
    return request.sourceSize();
}

bool ImageUtil::isThreadedLoading()
{
    return threadedLoading;
}

void ImageUtil::setThreadedLoading(bool threaded)
{
    threadedLoading = threaded;
}

bool ImageUtil::writeImageFile(const QImage &image, const QString &fileName,
                               const QByteArray &format, int quality, bool synced)
{
    if (!synced) {
        QBuffer encoded;
        encoded.open(QIODevice::WriteOnly);
        QImageWriter writer(&encoded, format);
        writer.setQuality(quality);
        return writer.write(image) && FileSystemUtil::writeWorkFile(fileName, encoded.data());
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray ImageUtil::quickPngData(const QImage &image)
{
    if (image.isNull())
        return QByteArray();
    // The image writer tries every row filter on every row; on drawn pictures of flat colours
    // that costs most of its time and saves little. Rows are compressed one by one, as they are
    // taken from the image: the copies of a large picture would cost as much as compressing it.
    const QImage source = image.format() == QImage::Format_ARGB32_Premultiplied
                                  || image.format() == QImage::Format_ARGB32
                                  || image.format() == QImage::Format_RGB32
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32);
    const bool alpha = hasTransparentPixel(source);
    // Unpremultiplied as the image writer does it.
    const QImage pixels = alpha ? source.convertToFormat(QImage::Format_RGBA8888) : source;
    const int width = pixels.width();
    const int rowBytes = width * (alpha ? 4 : 3);
    std::vector<uchar> row(size_t(rowBytes) + 1);
    RowDeflater deflater(Z_BEST_SPEED);
    for (int y = 0; y < pixels.height(); ++y) {
        // Filter type 0: the row as it is.
        row[0] = 0;
        if (alpha) {
            std::memcpy(row.data() + 1, pixels.constScanLine(y), size_t(rowBytes));
        } else {
            const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                row[size_t(1 + 3 * x)] = uchar(qRed(line[x]));
                row[size_t(2 + 3 * x)] = uchar(qGreen(line[x]));
                row[size_t(3 + 3 * x)] = uchar(qBlue(line[x]));
            }
        }
        if (!deflater.add(row.data(), int(row.size())))
            return QByteArray();
    }
    const QByteArray compressed = deflater.finished();
    if (compressed.isEmpty())
        return QByteArray();

    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(pixels.height()));
    // 8 bits a sample, truecolour with or without alpha, deflate, filtered by row, no interlace.
    header.append(char(8)).append(char(alpha ? 6 : 2)).append(3, '\0');
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendPngChunk(png, "IHDR", header);
    appendPngChunk(png, "IDAT", compressed);
    appendPngChunk(png, "IEND", QByteArray());
    return png;
}
