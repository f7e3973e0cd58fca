#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class ImageProcessOptions;

// Image reading, processing and writing helpers. They keep no state of their own besides the
// threaded-loading switch, so any thread may call them; only loadPixmap needs the GUI thread.
namespace ImageUtil {

// Scales, crops and rotates the image as the options say and writes it to the options' output
// file. False for a null image and when the output cannot be written or copied.
bool processImage(QImage &image, const ImageProcessOptions &options);
// The geometric step: scale from the current size to the size to reach, rotate, then crop.
bool scaleCropRotate(const QSize &current, QSize target, QImage &image,
                     const ImageProcessOptions &options);
// The inner size centred in the outer one and clipped, in percent of the outer size.
QRectF centeredCropPercent(const QSize &outer, const QSize &inner);

// "gif", "jpeg" or "png" (lower-cased); any other name gives "png".
QString webFormat(const QString &format);
// Lower-cased, "jpeg" as "jpg": the file suffix of a format.
QString normalizedSuffix(const QString &format);
// Lower-cased, "jpg" as "jpeg": the format name the image writer knows.
QString jpegFormatName(const QString &format);

// Decodes a JPEG down-scaled by the library (1/2, 1/4 or 1/8) near the target size, then
// resizes it to the target, never beyond twice the source. False when the target has an empty
// side, when the file is no JPEG of one or three colour components or cannot be read, or when
// the decoded image would exceed the image reader's allocation limit; the caller then reads it
// the normal way.
bool loadJpegScaled(const QString &fileName, QImage &image, const QSize &target, QSize &sourceSize,
                    Qt::AspectRatioMode mode);

// The DCT scale denominator (1, 2, 4 or 8) loadJpegScaled decodes at: the smallest at which
// halving once more would bring both sides below the target. 1 when the target is at least the
// source size or has an empty side.
int jpegScaleDenominator(const QSize &source, const QSize &target);

// Reads the file fitted into the wanted size. Null on failure, with a source size of 0 × 0.
QPixmap loadPixmap(const QString &fileName, const QSize &wantedSize, QSize *sourceSize = nullptr);
// The size stored in the file's header, or the size found by reading the whole file.
QSize imageSize(const QString &fileName);

bool isThreadedLoading();
void setThreadedLoading(bool threaded);

// Encodes the image into the file through a temporary file that replaces it only when the
// whole image was written. False when the file cannot be written. Without synced the file is
// one of a generation's work folder, rebuilt at will: it is not forced to disk first, and is
// written in place when it is new (FileSystemUtil::writeWorkFile()).
bool writeImageFile(const QImage &image, const QString &fileName, const QByteArray &format,
                    int quality, bool synced = true);

// The image as PNG data, written several times faster than the image writer does it and about
// as small for drawn pictures of flat colours: rows unfiltered, deflated at zlib's fastest
// level. Red, green and blue without alpha when every pixel is opaque, else unpremultiplied with
// alpha; a reader gets the image writer's pixels back. Empty for a null image.
QByteArray quickPngData(const QImage &image);

} // namespace ImageUtil
