#pragma once

#include "core/util/ImageProcessOptions.h"

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

// What image file to read, at which size, and how to process the result. A plain value.
class AsyncImageRequest
{
public:
    AsyncImageRequest();
    explicit AsyncImageRequest(const QString &fileName);

    // Back to the defaults; the file name and the source size stay.
    void reset();

    void setFileName(const QString &fileName);
    void setTargetSize(const QSize &size);
    void setMaximumSize(const QSize &size);
    void setScaleMode(int mode);
    // x, y, width and height in percent of the image; an empty rectangle crops nothing.
    void setCrop(const QRectF &crop);
    // Clockwise degrees; 0 rotates nothing.
    void setRotation(int degrees);
    void setNoEnlarge(bool noEnlarge);
    void setCopyGifUnchanged(bool copy);
    void setOptionFlag(bool flag);
    void setOutput(const QString &fileName, const QByteArray &format, int quality);
    void setFastJpeg(bool fast);
    void setMakePixmap(bool make);
    void setComputeChecksum(bool compute);

    QString fileName() const { return m_fileName; }
    // The size of the image in the file as the last read found it (0 × 0 after a failed read).
    QSize sourceSize() const { return m_sourceSize; }
    QString outputFileName() const { return m_options.outputFile; }
    // The file's checksum, computed by a read when it was asked for.
    quint16 checksum() const { return m_checksum; }
    const ImageProcessOptions &options() const { return m_options; }

    // Reads the file, processes the image and, when a pixmap is given and making one is on,
    // makes the pixmap (GUI thread only). False when nothing could be read.
    bool load(QImage &image, QPixmap *pixmap);
    // The processing after a read. False for a null image or when the output was not written.
    bool process(QImage &image);

private:
    QString m_fileName;
    quint16 m_checksum = 0;
    bool m_checksumWanted = false;
    QSize m_sourceSize{-1, -1};
    bool m_fastJpeg = true;
    ImageProcessOptions m_options;
    int m_makePixmap = 1;
};
