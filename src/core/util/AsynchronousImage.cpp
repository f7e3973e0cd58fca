#include "core/util/AsynchronousImage.h"

#include "core/util/AsyncImageFactory.h"
#include "core/util/ImageUtil.h"

#include <QFileInfo>

AsynchronousImage::AsynchronousImage(QObject *parent)
    : QObject(parent)
{}

AsynchronousImage::~AsynchronousImage()
{
    AsyncImageFactory::instance()->remove(this);
}

void AsynchronousImage::load(const AsyncImageRequest &request, QObject *receiver, const char *slot,
                             bool threaded)
{
    disconnect(this, SIGNAL(loaded(int)), nullptr, nullptr);
    if (receiver && slot)
        connect(this, SIGNAL(loaded(int)), receiver, slot);
    m_request = request;
    ++m_ticket;

    if (QFileInfo::exists(m_request.fileName())) {
        if (threaded && ImageUtil::isThreadedLoading()) {
            AsyncImageFactory::instance()->enqueue(this);
            return;
        }
        AsyncImageFactory::instance()->remove(this);
        QImage image;
        m_request.load(image, nullptr);
        onImageRead(image);
    } else {
        AsyncImageFactory::instance()->remove(this);
        onImageRead(QImage());
    }
}

QImage AsynchronousImage::loadNow(const AsyncImageRequest &request)
{
    m_request = request;
    QImage image;
    m_request.load(image, nullptr);
    return image;
}

void AsynchronousImage::clear()
{
    ++m_ticket;
    m_pixmap = QPixmap();
    m_image = QImage();
    AsyncImageFactory::instance()->remove(this);
}

void AsynchronousImage::onFactoryResult(quint64 ticket, const AsyncImageRequest &request,
                                        const QImage &image)
{
    if (ticket != m_ticket)
        return;
    m_request = request;
    onImageRead(image);
}

void AsynchronousImage::onImageRead(const QImage &image)
{
    m_image = image;
    m_pixmap = QPixmap::fromImage(image);
    emit image_loaded(this, m_image);
    emit image_loaded(m_image);
    emit loaded(m_image.isNull() ? 1 : 0);
}
