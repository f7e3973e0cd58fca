#include "core/util/AsyncImageLoader.h"

#include "core/util/AsyncImageRequest.h"

#include <QMutexLocker>
#include <QTimer>

namespace {

AsyncImageLoader::DecodeObserver &decodeObserver()
{
    static AsyncImageLoader::DecodeObserver observer;
    return observer;
}

} // namespace

AsyncImageLoader::AsyncImageLoader(QObject *parent)
    : QThread(parent)
{
    connect(this, &QThread::finished, this, &AsyncImageLoader::onFinished);
}

AsyncImageLoader::~AsyncImageLoader()
{
    stop();
}

void AsyncImageLoader::load(const QVector<ImageLoadRequest> &requests, bool threaded)
{
    m_threaded = threaded;
    ++m_generation;
    {
        QMutexLocker locker(&m_mutex);
        m_result = QImage();
        m_queue = requests;
        m_stop = false;
    }
    if (m_threaded) {
        m_runGenerations.enqueue(m_generation);
        start();
    } else {
        const quint64 generation = m_generation;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                startNoThreaded();
        });
    }
}

void AsyncImageLoader::setDecodeObserver(DecodeObserver observer)
{
    decodeObserver() = std::move(observer);
}

void AsyncImageLoader::stop()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stop = true;
    }
    wait();
}

void AsyncImageLoader::run()
{
    if (m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    if (decodeObserver())
        decodeObserver()(m_current);
    AsyncImageRequest request(m_current.fileName);
    request.setTargetSize(m_current.size);
    request.setScaleMode(m_current.scaleMode);
    request.setCrop(m_current.cropRect);
    request.setRotation(m_current.rotation);
    request.setFastJpeg(m_current.fastJpeg);
    QImage image;
    request.load(image, nullptr);
    QMutexLocker locker(&m_mutex);
    if (!m_stop)
        m_result = image;
}

void AsyncImageLoader::onFinished()
{
    // Every worker run ends with one finished(), in the order the runs were started.
    const quint64 generation = m_runGenerations.isEmpty() ? 0 : m_runGenerations.dequeue();
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_generation)
            onFinished2();
    });
}

void AsyncImageLoader::onFinished2()
{
    if (!reportRun() && m_threaded) {
        m_runGenerations.enqueue(m_generation);
        start();
    }
}

void AsyncImageLoader::startNoThreaded()
{
    if (isStopped()) {
        emit loadingFinished();
        return;
    }
    const quint64 generation = m_generation;
    while (!m_queue.isEmpty()) {
        run();
        // A receiver may have stopped the loader or handed it a new list meanwhile.
        if (reportRun() || generation != m_generation)
            return;
    }
}

bool AsyncImageLoader::reportRun()
{
    if (isStopped()) {
        emit loadingFinished();
        return true;
    }
    QImage result;
    {
        QMutexLocker locker(&m_mutex);
        result = m_result;
        m_result = QImage();
    }
    // Emitted with the lock released, so that a receiver may stop the loader.
    const quint64 generation = m_generation;
    if (!result.isNull())
        emit loaded(m_current.key, result);
    if (generation != m_generation)
        return true;
    if (m_queue.isEmpty() || isStopped()) {
        emit loadingFinished();
        return true;
    }
    return false;
}

bool AsyncImageLoader::isStopped()
{
    QMutexLocker locker(&m_mutex);
    return m_stop;
}
