#pragma once

#include <QImage>

#include <vector>

// An 8-bit mask of width × height bytes, row by row, with a Gaussian blur.
class ImageMask
{
public:
    ImageMask() = default;

    int width() const { return m_width; }
    int height() const { return m_height; }

    // New contents of the given size; the bytes are not set.
    void resize(int width, int height);
    void clear();
    void copyTo(ImageMask &other) const;

    uchar pixel(int x, int y) const { return m_bytes[size_t(y) * m_width + x]; }
    void setPixel(int x, int y, uchar value) { m_bytes[size_t(y) * m_width + x] = value; }

    // The image's size, each byte 255 minus the pixel's alpha.
    void fromImageAlpha(const QImage &image);
    // Opaque grey pixels of the byte values, in the given format.
    QImage toImage(QImage::Format format) const;

    // Sets value wherever the other mask holds 255 (over the area both cover).
    void setWhere(const ImageMask &other, uchar value);
    // Each byte becomes the mean of itself and the other mask's byte.
    void averageWith(const ImageMask &other);
    void invert();

    // Gaussian blur in place; the weight at distance radius is a hundredth of the centre's.
    void blur(int radius);
    // The blur of source written into destination, which takes its size.
    static void gaussianBlur(const ImageMask &source, ImageMask &destination, int radius);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uchar> m_bytes;
};
