/*
 * Stores one byte per pixel and combines, inverts or blurs such masks, with conversions from image
 * alpha and to grey images. The blur runs as two one-dimensional passes, along rows into a
 * temporary mask and then along columns into the destination, which takes 2(2r + 1) reads per
 * pixel instead of (2r + 1)². Destinations must be sized before a pass, because writing a pixel
 * never grows a mask.
 */
#include "core/util/ImageMask.h"

#include <cmath>

namespace {

// One horizontal or vertical pass of the Gaussian blur.
struct GaussianBlurPass
{
    GaussianBlurPass(const ImageMask &source, ImageMask &destination, int radius)
        : source(source)
        , destination(destination)
        , radius(radius)
        , lastColumn(source.width() - 1)
        , lastRow(source.height() - 1)
        , kernelSize(2 * radius + 1)
    {
        // σ² = r² / (2 · ln 100): the weight at distance r is a hundredth of the centre's.
        const double variance = double(radius) * radius / 9.210340371976182;
        // Radius 2 gives weights of about 2.55, 80.6, 255, 80.6 and 2.55, with a sum near 421. The
        // radius must be at least 1, since 0 makes the variance 0.
        kernel.resize(kernelSize);
        for (int i = -radius; i <= radius; ++i) {
            kernel[i + radius] = 255 * std::exp(-double(i) * i / (2 * variance));
            sum += kernel[i + radius];
        }
    }

    void horizontal()
    {
        for (int y = 0; y <= lastRow; ++y) {
            for (int x = 0; x <= lastColumn; ++x) {
                int accumulator = 0;
                // Columns past an edge repeat the edge pixel, so the same divisor fits everywhere.
                // The int accumulator drops the fraction after each term and the quotient is cut
                // too, so results round down: at radius 1 an even area of 255 gives 254.
                for (int i = x - radius; i <= x + radius; ++i)
                    accumulator
                        = int(accumulator
                              + source.pixel(qBound(0, i, lastColumn), y) * kernel[i - x + radius]);
                destination.setPixel(x, y, uchar(accumulator / sum));
            }
        }
    }

    void vertical()
    {
        for (int y = 0; y <= lastRow; ++y) {
            for (int x = 0; x <= lastColumn; ++x) {
                int accumulator = 0;
                for (int i = y - radius; i <= y + radius; ++i)
                    accumulator
                        = int(accumulator
                              + source.pixel(x, qBound(0, i, lastRow)) * kernel[i - y + radius]);
                destination.setPixel(x, y, uchar(accumulator / sum));
            }
        }
    }

    const ImageMask &source;
    ImageMask &destination;
    int radius;
    std::vector<double> kernel;
    double sum = 0;
    int lastColumn;
    int lastRow;
    int kernelSize;
};

} // namespace

void ImageMask::resize(int width, int height)
{
    m_width = qMax(width, 0);
    m_height = qMax(height, 0);
    // The product is formed in size_t, so large sides do not overflow int. All bytes become 0,
    // even when the size stays the same.
    m_bytes.assign(size_t(m_width) * m_height, 0);
}

void ImageMask::clear()
{
    m_width = 0;
    m_height = 0;
    m_bytes.clear();
    m_bytes.shrink_to_fit();
}

void ImageMask::copyTo(ImageMask &other) const
{
    other = *this;
}

void ImageMask::fromImageAlpha(const QImage &image)
{
    resize(image.width(), image.height());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            setPixel(x, y, uchar(255 - qAlpha(image.pixel(x, y))));
}

QImage ImageMask::toImage(QImage::Format format) const
{
    QImage image(m_width, m_height, QImage::Format_RGB32);
    for (int y = 0; y < m_height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const uint v = pixel(x, y);
            // The byte is repeated in red, green and blue: 128 becomes 0xFF808080.
            line[x] = 0xFF000000u | v << 16 | v << 8 | v;
        }
    }
    return image.convertToFormat(format);
}

void ImageMask::setWhere(const ImageMask &other, uchar value)
{
    const int w = qMin(m_width, other.m_width);
    // Bytes outside the shared area keep their values.
    const int h = qMin(m_height, other.m_height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (other.pixel(x, y) == 255)
                setPixel(x, y, value);
}

void ImageMask::averageWith(const ImageMask &other)
{
    const int w = qMin(m_width, other.m_width);
    const int h = qMin(m_height, other.m_height);
    // The sum is formed in int, so it cannot wrap at 255; the shift rounds down, 255 and 0 giving
    // 127.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPixel(x, y, uchar((pixel(x, y) + other.pixel(x, y)) >> 1));
}

void ImageMask::invert()
{
    for (uchar &byte : m_bytes)
        byte = uchar(~byte);
}

void ImageMask::blur(int radius)
{
    if (radius < 1 || m_bytes.empty())
        return;
    // A separate mask is needed: gaussianBlur resizes its destination, which would zero the source
    // if both were the same object.
    ImageMask blurred;
    gaussianBlur(*this, blurred, radius);
    blurred.copyTo(*this);
}

void ImageMask::gaussianBlur(const ImageMask &source, ImageMask &destination, int radius)
{
    if (radius < 1) {
        source.copyTo(destination);
        return;
    }
    ImageMask temporary;
    temporary.resize(source.width(), source.height());
    destination.resize(source.width(), source.height());
    GaussianBlurPass(source, temporary, radius).horizontal();
    GaussianBlurPass(temporary, destination, radius).vertical();
}
