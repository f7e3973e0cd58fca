#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

class ImageProcessOptions;

// Image reading, processing and writing helpers. They keep no state of their own (besides the
// threaded-loading switch), so any thread may call them; only loadPixmap needs the GUI thread.
namespace ImageUtil {

// Encodes the image into the file through a temporary file that replaces it only when the
// whole image was written. False when the file cannot be written.
bool writeImageFile(const QImage &image, const QString &fileName, const QByteArray &format,
                    int quality);

} // namespace ImageUtil
