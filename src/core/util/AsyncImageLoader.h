#pragma once

#include "core/util/ImageLoadRequest.h"

#include <QImage>
#include <QMutex>
#include <QQueue>
#include <QThread>
#include <QVector>

#include <functional>

// Decodes a list of images into small ones, one image per run of its worker thread, and reports
// each with its key by loaded(), then loadingFinished() once the list is done or was stopped.
// In non-threaded mode the same steps run on the calling thread, after load() has returned.
class AsyncImageLoader : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImageLoader(QObject *parent = nullptr);
    ~AsyncImageLoader() override;

    // Replaces the list and starts loading it. Not while the worker runs: stop() first, or wait
    // until isRunning() is false.
    void load(const QVector<ImageLoadRequest> &requests, bool threaded);
    // Ends the loading: the image being decoded is thrown away once done, and nothing more is
    // reported but one loadingFinished(). Waits for the worker.
    void stop();

    // Called on the decoding thread before each picture is decoded, by every loader: shows
    // tests and benchmarks what is decoded, in which order and where. Set it while no loader runs.
    using DecodeObserver = std::function<void(const ImageLoadRequest &)>;
    static void setDecodeObserver(DecodeObserver observer);

    // The owner's own flag; the loader never reads it.
    void setActive(bool active) { m_active = active; }
    bool isActive() const { return m_active; }

signals:
    void loadingFinished();
    void loaded(QString key, QImage img);

protected:
    void run() override;

private slots:
    void onFinished();
    void onFinished2();
    void startNoThreaded();

private:
    // Reports the run that just ended; true when the loading is over.
    bool reportRun();
    bool isStopped();

    QVector<ImageLoadRequest> m_queue;
    ImageLoadRequest m_current;
    QImage m_result;
    bool m_stop = false;
    // Guards m_result and m_stop.
    QMutex m_mutex;
    bool m_threaded = true;
    bool m_active = false;
    // Raised by every load(): a deferred step of an earlier list must not act on a later one.
    quint64 m_generation = 0;
    // The list each started worker run belongs to, oldest first; its end is matched in order.
    QQueue<quint64> m_runGenerations;
};
