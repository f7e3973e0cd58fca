#include "core/util/AsyncImage.h"

#include <QMutexLocker>
#include <QTimer>

namespace {

// Decodes in progress in the whole program; read and changed in the GUI thread only.
int decodesInProgress = 0;

constexpr int retryDelayMs = 100;

} // namespace

AsyncImage::AsyncImage(QObject *parent)
    : QThread(parent)
{
    connect(this, &QThread::finished, this, &AsyncImage::traitementFinished);
}

AsyncImage::~AsyncImage()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stop = true;
    }
    wait();
    // Destroyed before its finish handler ran: give the decode count back, or every other
    // image would wait for this one forever.
    if (m_counted)
        releaseDecodeCount();
}

void AsyncImage::loadImage(const AsyncImageRequest &request, QObject *receiver, const char *slot,
                           bool asynchronous)
{
    if (asynchronous) {
        loadAsync(request, receiver, slot);
        return;
    }
    // A decode of this object still running or not yet finished is replaced by this load: its
    // result is dropped, no loaded() follows it, and its count of the decodes is given back.
    if (m_counted) {
        wait();
        releaseDecodeCount();
    }
    m_pending = false;
    m_stop = false;
    setRequest(request, receiver, slot);
    takeDecodeCount();
    run();
    traitementFinished();
}

void AsyncImage::takeDecodeCount()
{
    ++decodesInProgress;
    m_counted = true;
}

void AsyncImage::releaseDecodeCount()
{
    --decodesInProgress;
    m_counted = false;
}

void AsyncImage::loadAsync(const AsyncImageRequest &request, QObject *receiver, const char *slot)
{
    if (isRunning()) {
        setPending(request, receiver, slot);
        m_pending = true;
        return;
    }
    m_pending = false;
    if (decodesInProgress <= 0) {
        m_stop = false;
        setRequest(request, receiver, slot);
        takeDecodeCount();
        start(QThread::InheritPriority);
        return;
    }
    setPending(request, receiver, slot);
    scheduleRetry();
}

void AsyncImage::setRequest(const AsyncImageRequest &request, QObject *receiver, const char *slot)
{
    // The slot text may be the stored one, so it is copied before the stored one is replaced.
    const QByteArray slotText = slot ? QByteArray(slot) : QByteArray();
    m_receiver = receiver;
    m_receiverSlot = slotText;
    {
        QMutexLocker locker(&m_mutex);
        m_currentRequest = request;
    }
    disconnect(this, SIGNAL(loaded()), nullptr, nullptr);
    if (receiver && slot)
        connect(this, SIGNAL(loaded()), receiver, slotText.constData());
}

void AsyncImage::setPending(const AsyncImageRequest &request, QObject *receiver, const char *slot)
{
    m_pendingRequest = request;
    m_receiver = receiver;
    m_receiverSlot = slot ? QByteArray(slot) : QByteArray();
}

QPixmap AsyncImage::pixmap()
{
    QMutexLocker locker(&m_mutex);
    return m_pixmap;
}

AsyncImageRequest AsyncImage::request()
{
    QMutexLocker locker(&m_mutex);
    return m_currentRequest;
}

void AsyncImage::setDeleteWhenLoaded(bool deleteWhenLoaded)
{
    QMutexLocker locker(&m_mutex);
    m_deleteWhenLoaded = deleteWhenLoaded;
}

void AsyncImage::stop()
{
    QMutexLocker locker(&m_mutex);
    m_pending = false;
    m_stop = true;
    m_pixmap = QPixmap();
    m_currentRequest = AsyncImageRequest();
}

void AsyncImage::scheduleRetry()
{
    QTimer::singleShot(retryDelayMs, this, &AsyncImage::retry);
}

void AsyncImage::reload()
{
    m_pending = false;
    loadAsync(m_pendingRequest, m_receiver,
              m_receiverSlot.isEmpty() ? nullptr : m_receiverSlot.constData());
}

void AsyncImage::retry()
{
    if (m_stop)
        return;
    if (decodesInProgress <= 0)
        reload();
    else
        scheduleRetry();
}

void AsyncImage::run()
{
    QMutexLocker locker(&m_mutex);
    QImage image;
    if (m_currentRequest.load(image, nullptr))
        m_image = image;
}

void AsyncImage::traitementFinished()
{
    // The finish of a decode that a synchronous load replaced was handled there.
    if (!m_counted)
        return;
    // The thread announces its end just before it stops running.
    wait();
    {
        QMutexLocker locker(&m_mutex);
        m_pixmap = QPixmap::fromImage(m_image);
        m_image = QImage();
    }
    releaseDecodeCount();
    if (m_pending && !m_stop) {
        reload();
        return;
    }
    emit loaded();
    if (m_deleteWhenLoaded)
        deleteLater();
}
