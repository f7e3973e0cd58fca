#pragma once

#include "core/util/AsyncImageRequest.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QVariant>

// An image holder of the GUI thread. Threaded loads are read by the one AsyncImageFactory
// thread; every result is announced by image_loaded twice and then loaded.
class AsynchronousImage : public QObject
{
    Q_OBJECT

public:
    explicit AsynchronousImage(QObject *parent = nullptr);
    ~AsynchronousImage() override;

    // Reads the request's file, in the factory thread when threaded is asked and threaded
    // loading is on. loaded(int) goes to the receiver's slot (a SLOT() text) when both are given.
    void load(const AsyncImageRequest &request, QObject *receiver = nullptr,
              const char *slot = nullptr, bool threaded = true);
    // Reads in the calling thread and returns the image; the holder's image and pixmap stay.
    QImage loadNow(const AsyncImageRequest &request);
    // Empties the image and the pixmap and withdraws a pending load.
    void clear();

    QImage image() const { return m_image; }
    QPixmap pixmap() const { return m_pixmap; }
    AsyncImageRequest request() const { return m_request; }
    void setUserData(const QVariant &data) { m_userData = data; }
    QVariant userData() const { return m_userData; }

signals:
    // 0 when an image was read, 1 when nothing could be read.
    void loaded(int status);
    void image_loaded(QImage img);
    void image_loaded(const AsynchronousImage *obj, QImage img);

private:
    friend class AsyncImageFactory;

    // Called in the GUI thread with the factory's result for the load of the given ticket; a
    // result for a load that was cleared or replaced since is dropped.
    void onFactoryResult(quint64 ticket, const AsyncImageRequest &request, const QImage &image);
    void onImageRead(const QImage &image);

    QVariant m_userData;
    QPixmap m_pixmap;
    QImage m_image;
    AsyncImageRequest m_request;
    // Raised by every load and clear, so that only the last one's result is shown.
    quint64 m_ticket = 0;
};
