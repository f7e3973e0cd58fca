#include "widgets/GUI_PaintUtils.h"

#include "core/util/ImageUtil.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QtMath>

#include <vector>

static void initStandardIconResources()
{
    Q_INIT_RESOURCE(standard_icons);
}

static void ensureStandardIconResources()
{
    static const bool resourcesReady = (initStandardIconResources(), true);
    Q_UNUSED(resourcesReady);
}

namespace {

// The grey value used by every helper.
int grayValue(int red, int green, int blue)
{
    return (red * 11 + green * 16 + blue * 5) / 32;
}

bool isRaw32BitFormat(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// Images whose pixels cannot be set by colour (indexed, monochrome) are widened first.
void makePixelsWritable(QImage &image)
{
    if (image.depth() <= 8 && image.format() != QImage::Format_Grayscale8
        && image.format() != QImage::Format_Alpha8)
        image.convertTo(QImage::Format_ARGB32);
}

// One line of the stack blur: out[x] = floor(Σ (r + 1 − |i|) × in[clamp(x + i)] / (r + 1)²),
// kept as running sums so the cost does not grow with the radius.
void stackBlurLine(const int *in, int *out, int count, int radius)
{
    const auto at = [in, count](int index) {
        return in[qBound(0, index, count - 1)];
    };
    const qint64 divisor = qint64(radius + 1) * (radius + 1);
    qint64 sum = 0;
    qint64 sumOut = 0; // the entries from x − r to x
    qint64 sumIn = 0;  // the entries from x + 1 to x + r
    for (int i = -radius; i <= radius; ++i) {
        const int value = at(i);
        sum += qint64(radius + 1 - qAbs(i)) * value;
        if (i <= 0)
            sumOut += value;
        else
            sumIn += value;
    }
    for (int x = 0; x < count; ++x) {
        out[x] = int(sum / divisor);
        const int incoming = at(x + radius + 1);
        const int middle = at(x + 1);
        sum += sumIn + incoming - sumOut;
        sumOut += middle - at(x - radius);
        sumIn += incoming - middle;
    }
}

void stackBlur(QImage &image, int radius, bool opaque)
{
    if (radius < 1 || image.isNull())
        return;
    if (image.depth() != 32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    const int channels = opaque ? 3 : 4;
    std::vector<int> buffer(size_t(width) * height * channels);
    std::vector<int> line(qMax(width, height));
    std::vector<int> blurred(line.size());

    for (int y = 0; y < height; ++y) {
        const auto *pixels = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int c = 0; c < channels; ++c) {
            for (int x = 0; x < width; ++x)
                line[x] = (pixels[x] >> (c * 8)) & 0xFF;
            stackBlurLine(line.data(), buffer.data() + (size_t(c) * height + y) * width, width,
                          radius);
        }
    }
    for (int c = 0; c < channels; ++c) {
        int *plane = buffer.data() + size_t(c) * height * width;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y)
                line[y] = plane[size_t(y) * width + x];
            stackBlurLine(line.data(), blurred.data(), height, radius);
            for (int y = 0; y < height; ++y)
                plane[size_t(y) * width + x] = blurred[y];
        }
    }
    const size_t planeSize = size_t(width) * height;
    for (int y = 0; y < height; ++y) {
        auto *pixels = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const size_t index = size_t(y) * width + x;
            quint32 value = opaque ? 0xFF000000u : 0u;
            for (int c = 0; c < channels; ++c)
                value |= quint32(buffer[c * planeSize + index]) << (c * 8);
            pixels[x] = value;
        }
    }
}

} // namespace

void GUI_PaintUtils::grayImage(QImage &image)
{
    if (image.isNull())
        return;
    if (image.depth() > 8) {
        // Only the 0xAARRGGBB layouts can be greyed word by word; 16-bit, 64-bit and byte-ordered
        // formats are brought to that layout first.
        if (!isRaw32BitFormat(image.format()))
            image.convertTo(QImage::Format_ARGB32);
        auto *pixel = reinterpret_cast<QRgb *>(image.bits());
        const qsizetype count = image.sizeInBytes() / 4;
        for (qsizetype i = 0; i < count; ++i) {
            const QRgb value = pixel[i];
            const int gray = grayValue(qRed(value), qGreen(value), qBlue(value));
            pixel[i] = qRgba(gray, gray, gray, qAlpha(value));
        }
        return;
    }
    QList<QRgb> table = image.colorTable();
    for (QRgb &entry : table) {
        if (qAlpha(entry) == 0)
            continue;
        // Pure black would stay black; it is shown as a dark grey instead.
        const QRgb color = (entry & 0x00FFFFFF) == 0 ? qRgb(128, 128, 128) : entry;
        const int gray = grayValue(qRed(color), qGreen(color), qBlue(color));
        entry = qRgb(gray, gray, gray);
    }
    image.setColorTable(table);
}

void GUI_PaintUtils::grayscale(QImage &image)
{
    grayImage(image);
}

void GUI_PaintUtils::grayPixmap(QPixmap &pixmap)
{
    QImage image = pixmap.toImage();
    grayImage(image);
    pixmap = QPixmap::fromImage(image);
}

QPainterPath GUI_PaintUtils::roundedRectPath(const QRect &rect, int topLeft, int topRight,
                                             int bottomRight, int bottomLeft)
{
    const int w = rect.width();
    const int h = rect.height();
    const int hw = w / 2;
    const int hh = h / 2;
    topLeft = std::min({topLeft, hw, hh});
    topRight = std::min({topRight, hh, w - topLeft});
    bottomRight = std::min({bottomRight, hw, h - topRight});
    bottomLeft = std::min({bottomLeft, hw, w - bottomRight});

    QPainterPath path;
    path.moveTo(topLeft, 0);
    if (topRight > 0)
        path.arcTo(w - 2 * topRight, 0, 2 * topRight, 2 * topRight, 90, -90);
    else
        path.lineTo(w, 0);
    if (bottomRight > 0)
        path.arcTo(w - 2 * bottomRight, h - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight, 0,
                   -90);
    else
        path.lineTo(w, h);
    if (bottomLeft > 0)
        path.arcTo(0, h - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft, 270, -90);
    else
        path.lineTo(0, h);
    if (topLeft > 0)
        path.arcTo(0, 0, 2 * topLeft, 2 * topLeft, 180, -90);
    else
        path.lineTo(0, 0);
    path.translate(rect.left(), rect.top());
    return path;
}

QPainterPath GUI_PaintUtils::roundedRectPath(const QRect &rect, const QList<int> &radii)
{
    if (radii.size() == 1)
        return roundedRectPath(rect, radii[0], radii[0], radii[0], radii[0]);
    const auto radius = [&radii](int index) {
        return index < radii.size() ? radii[index] : 0;
    };
    return roundedRectPath(rect, radius(0), radius(1), radius(2), radius(3));
}

QPainterPath GUI_PaintUtils::roundedRectPath(const QRectF &rect, int radius)
{
    const double d = std::min(2.0 * radius, std::min(rect.width(), rect.height()));
    // A side of no length has nothing to round.
    const double xFraction = rect.width() > 0 ? (rect.width() - d) / rect.width() : 1.0;
    const double yFraction = rect.height() > 0 ? (rect.height() - d) / rect.height() : 1.0;
    return cornerFactorPath(rect, xFraction, yFraction);
}

QPainterPath GUI_PaintUtils::cornerFactorPath(const QRectF &rect, double xFraction,
                                              double yFraction)
{
    QPainterPath path;
    if (xFraction == 1.0 && yFraction == 1.0) {
        path.addRect(rect);
        return path;
    }
    const int x = int(rect.left());
    const int y = int(rect.top());
    const int w = int(rect.width());
    const int h = int(rect.height());
    const int dx = int(w * xFraction * 0.5);
    const int dy = int(h * yFraction * 0.5);
    const int rx = (w - 2 * dx) / 2;
    const int ry = (h - 2 * dy) / 2;
    const int p = w - rx - 2 * dx;
    const int q = h - ry - 2 * dy;
    path.moveTo(x + rx, y);
    path.arcTo(x + w - 2 * p, y, 2 * p, 2 * ry, 90, -90);
    path.arcTo(x + w - 2 * p, y + h - 2 * q, 2 * p, 2 * q, 0, -90);
    path.arcTo(x, y + h - 2 * q, 2 * rx, 2 * q, -90, -90);
    path.arcTo(x, y, 2 * rx, 2 * ry, -180, -90);
    return path;
}

void GUI_PaintUtils::drawRoundedRect(QPainter *painter, const QRect &rect, int radius)
{
    painter->drawPath(roundedRectPath(QRectF(rect), radius));
}

void GUI_PaintUtils::drawCornerFactorRect(QPainter *painter, const QRect &rect, double xFraction,
                                          double yFraction)
{
    painter->drawPath(cornerFactorPath(QRectF(rect), xFraction, yFraction));
}

void GUI_PaintUtils::drawCornerFactorRect(QPainter *painter, const QRect &rect)
{
    drawCornerFactorRect(painter, rect, 0, 0);
}

void GUI_PaintUtils::drawInnerBorder(QPainter *painter, const QRect &rect, int width,
                                     const QColor &color)
{
    const QPen oldPen = painter->pen();
    painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    const int half = width / 2;
    painter->drawRect(rect.adjusted(half, half, -(width - half), -(width - half)));
    painter->setPen(oldPen);
}

void GUI_PaintUtils::drawVerticalText(QPainter *painter, const QPointF &start, const QString &text)
{
    const QFontMetricsF metrics(painter->font());
    QPointF point = start;
    for (const QChar character : text) {
        painter->drawText(point, QString(character));
        point.ry() += metrics.ascent();
    }
}

QIcon GUI_PaintUtils::standardIcon(StandardIconType type)
{
    static const char *const files[]
        = {":/images/standard_icon_delete.png",     ":/images/standard_icon_rename.png",
           ":/images/standard_icon_reload.png",     ":/images/standard_icon_textleft.png",
           ":/images/standard_icon_textcenter.png", ":/images/standard_icon_textright.png",
           ":/images/standard_icon_textjustify.png"};
    constexpr int fileCount = int(std::size(files));
    if (type >= 0 && type < fileCount) {
        ensureStandardIconResources();
        return QIcon(QString::fromLatin1(files[type]));
    }
    if (type == fileCount)
        return QIcon(QApplication::style()->standardPixmap(QStyle::SP_FileDialogNewFolder));
    return QIcon();
}

QIcon GUI_PaintUtils::applicationIcon()
{
    ensureStandardIconResources();
    return QIcon(QStringLiteral(":/images/velloria_app.png"));
}

bool GUI_PaintUtils::overlayImageFiles(const QString &folder, const QString &baseName,
                                       const QString &overlayName, const QColor &,
                                       const QString &outputName)
{
    const QImage overlay(folder + overlayName);
    if (overlay.isNull())
        return false;
    QImage base(folder + baseName);
    if (base.isNull())
        return false;
    base.convertTo(base.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                          : QImage::Format_RGB32);
    {
        QPainter painter(&base);
        painter.drawImage(0, 0, overlay);
    }
    return ImageUtil::writeImageFile(base, folder + outputName, "PNG", -1);
}

bool GUI_PaintUtils::withOpacity(QImage &image, int percent)
{
    if (percent >= 100 || image.isNull())
        return true;
    percent = qMax(percent, 0);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int alpha = percent * 255 / 100;
    QImage mask(image.size(), QImage::Format_ARGB32);
    mask.fill(qRgba(alpha, alpha, alpha, alpha));
    image.setAlphaChannel(mask);
    return true;
}

QImage GUI_PaintUtils::flattenOnColor(const QImage &source, const QColor &background, int percent)
{
    const QColor fill = background.isValid() ? background : QColor(0, 0, 0, 0);
    if (percent < 1 || percent > 100)
        return QImage();
    QImage result;
    if (source.isNull()) {
        result = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
        result.fill(fill);
    } else {
        result = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        result.fill(fill);
        QPainter painter(&result);
        painter.drawImage(0, 0, source);
    }
    withOpacity(result, percent);
    return result;
}

void GUI_PaintUtils::tintImage(QImage &image, const QColor &color)
{
    makePixelsWritable(image);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            const int gray = grayValue(qRed(pixel), qGreen(pixel), qBlue(pixel));
            image.setPixelColor(x, y,
                                QColor(gray * color.red() / 255, gray * color.green() / 255,
                                       gray * color.blue() / 255, qAlpha(pixel)));
        }
    }
}

void GUI_PaintUtils::lightenImage(QImage &image, int factor)
{
    if (factor <= 0)
        return;
    makePixelsWritable(image);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            QColor lighter = pixel.lighter(factor);
            lighter.setAlpha(pixel.alpha());
            image.setPixelColor(x, y, lighter);
        }
    }
}

void GUI_PaintUtils::blur(QImage &image, int radius)
{
    stackBlur(image, radius, false);
}

void GUI_PaintUtils::blurOpaque(QImage &image, int radius)
{
    stackBlur(image, radius, true);
}

QImage GUI_PaintUtils::dropShadowImage(const QImage &source, int radius)
{
    radius = qMax(radius, 0);
    const int extent = 2 * radius;
    QImage canvas(source.width() + extent, source.height() + extent,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.drawImage(radius, radius, source);
    }
    QImage shadow(canvas.size(), QImage::Format_ARGB32);
    shadow.fill(qRgb(50, 50, 50));
    shadow.setAlphaChannel(canvas.convertToFormat(QImage::Format_Alpha8));
    blur(shadow, radius / 2);
    return shadow;
}

QRect GUI_PaintUtils::shadowGeometry(const QRect &rect, const QImage &source, QImage &shadow,
                                     int angle)
{
    constexpr int radius = 6;
    shadow = dropShadowImage(source, radius);
    const double theta = (45 - angle) * 2 * M_PI / 360;
    const int dx = int(3 * std::cos(theta));
    const int dy = int(3 * std::sin(theta));
    return rect.translated(dx, dy).adjusted(-radius, -radius, radius, radius);
}

QSize GUI_PaintUtils::scaledToWidth(const QSize &size, int width)
{
    return size.scaled(width, 10000000, Qt::KeepAspectRatio);
}

QSize GUI_PaintUtils::scaledToHeight(const QSize &size, int height)
{
    return size.scaled(10000000, height, Qt::KeepAspectRatio);
}
