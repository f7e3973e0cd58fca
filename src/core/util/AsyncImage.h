#pragma once

#include "core/util/AsyncImageRequest.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QThread>

// A thread per image that decodes one request at a time; at most one such decode runs in the
// whole program, the others retry every 100 ms. A request made while decoding replaces any
// earlier waiting one, and loaded() follows only the last request taken up.
class AsyncImage : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImage(QObject *parent = nullptr);
    ~AsyncImage() override;

    // In this object's thread when asynchronous, otherwise at once in the calling thread.
    // loaded() goes to the receiver's slot (a SLOT() text) when both are given.
    void loadImage(const AsyncImageRequest &request, QObject *receiver, const char *slot,
                   bool asynchronous);
    void loadAsync(const AsyncImageRequest &request, QObject *receiver, const char *slot);
    void setRequest(const AsyncImageRequest &request, QObject *receiver, const char *slot);

    // Both wait for a decode in progress.
    QPixmap pixmap();
    AsyncImageRequest request();

    void setDeleteWhenLoaded(bool deleteWhenLoaded);
    // Drops the waiting request and the pixmap and ends retries and reloads.
    void stop();
    void scheduleRetry();

signals:
    void loaded();

public slots:
    void traitementFinished();
    void reload();
    void retry();

protected:
    void run() override;

private:
    void setPending(const AsyncImageRequest &request, QObject *receiver, const char *slot);
    void takeDecodeCount();
    void releaseDecodeCount();

    AsyncImageRequest m_currentRequest;
    QMutex m_mutex;
    AsyncImageRequest m_pendingRequest;
    QByteArray m_receiverSlot;
    QPointer<QObject> m_receiver;
    bool m_pending = false;
    QPixmap m_pixmap;
    QImage m_image;
    bool m_deleteWhenLoaded = false;
    bool m_stop = false;
    // This object holds one count of the program-wide decodes until its finish handler ran.
    bool m_counted = false;
};
