#pragma once

#include "core/util/AsyncImageRequest.h"

#include <QImage>
#include <QList>
#include <QThread>

#include <condition_variable>
#include <mutex>

class AsynchronousImage;

// The one program-wide thread that reads the files of AsynchronousImage holders, in the order
// they were queued, at low priority. Results go back to the holders in the GUI thread.
class AsyncImageFactory : public QThread
{
    Q_OBJECT

public:
    // The factory, created on first use and deleted when the application ends.
    static AsyncImageFactory *instance();
    // Schedules the deletion of the factory on the event loop, as the program does when it
    // closes; the next request makes a new one.
    static void deleteInstanceLater();

    // Queues the holder's current request; a holder already waiting keeps its place with the
    // new request, one being read is queued again.
    void enqueue(AsynchronousImage *holder);
    // Withdraws every queued load of the holder; a result being read for it is dropped.
    void remove(AsynchronousImage *holder);

    ~AsyncImageFactory() override;

signals:
    void imageRead(QImage img, int index);

protected:
    void run() override;

private:
    struct Entry
    {
        AsynchronousImage *holder;
        AsyncImageRequest request;
        quint64 ticket;
        bool reading;
    };

    AsyncImageFactory();
    static void releaseInstance();

    bool m_workPending = false;
    bool m_quit = false;
    // The standard library's lock and wait condition, which ThreadSanitizer follows through a wait.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QList<Entry> m_queue;
};
