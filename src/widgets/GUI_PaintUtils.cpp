#include "widgets/GUI_PaintUtils.h"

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
