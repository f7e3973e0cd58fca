#include "core/util/AsyncImageRequest.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/ImageUtil.h"

#include <QDebug>
#include <QImageReader>

AsyncImageRequest::AsyncImageRequest() = default;

AsyncImageRequest::AsyncImageRequest(const QString &fileName)
{
    setFileName(fileName);
}

void AsyncImageRequest::reset()
{
    m_makePixmap = 1;
    m_checksum = 0;
    m_checksumWanted = false;
    m_fastJpeg = true;
    m_options.reset();
}

void AsyncImageRequest::setFileName(const QString &fileName)
{
    m_fileName = fileName;
    m_options.sourceFile = fileName;
}

void AsyncImageRequest::setTargetSize(const QSize &size)
{
    m_options.targetSize = size;
}

void AsyncImageRequest::setMaximumSize(const QSize &size)
{
    m_options.maximumSize = size;
}

void AsyncImageRequest::setScaleMode(int mode)
{
    m_options.scaleMode = mode;
}

void AsyncImageRequest::setCrop(const QRectF &crop)
{
    m_options.crop = crop;
}

void AsyncImageRequest::setRotation(int degrees)
{
    m_options.rotation = degrees;
}

void AsyncImageRequest::setNoEnlarge(bool noEnlarge)
{
    m_options.noEnlarge = noEnlarge;
}

void AsyncImageRequest::setCopyGifUnchanged(bool copy)
{
    m_options.copyGifUnchanged = copy;
}

void AsyncImageRequest::setOptionFlag(bool flag)
{
    m_options.optionFlag = flag;
}

void AsyncImageRequest::setOutput(const QString &fileName, const QByteArray &format, int quality)
{
    m_options.setOutput(fileName, format, quality);
}

void AsyncImageRequest::setFastJpeg(bool fast)
{
    m_fastJpeg = fast;
}

void AsyncImageRequest::setMakePixmap(bool make)
{
    m_makePixmap = make ? 1 : 0;
}

void AsyncImageRequest::setComputeChecksum(bool compute)
{
    m_checksumWanted = compute;
}

bool AsyncImageRequest::load(QImage &image, QPixmap *pixmap)
{
    const QSize &target = m_options.targetSize;
    const bool jpegPath = m_fastJpeg && target.width() >= 0 && target.height() >= 0
                          && QImageReader::imageFormat(m_fileName) == "jpeg";
    if (!jpegPath
        || !ImageUtil::loadJpegScaled(m_fileName, image, target, m_sourceSize,
                                      Qt::KeepAspectRatio)) {
        QImageReader reader(m_fileName);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
        if (pixmap)
            *pixmap = QPixmap();
        m_sourceSize = image.size();
        if (image.isNull())
            return false;
    }
    process(image);
    if (pixmap && m_makePixmap)
        *pixmap = QPixmap::fromImage(image);
    return true;
}

bool AsyncImageRequest::process(QImage &image)
{
    if (image.isNull())
        return false;
    if (m_checksumWanted && !FileSystemUtil::fileChecksum(m_fileName, m_checksum))
        qDebug("computeCRC errro");
    return ImageUtil::processImage(image, m_options);
}
