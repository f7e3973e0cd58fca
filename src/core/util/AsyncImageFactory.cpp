#include "core/util/AsyncImageFactory.h"

#include "core/util/AsynchronousImage.h"

#include <QCoreApplication>

namespace {

AsyncImageFactory *factoryInstance = nullptr;

} // namespace

AsyncImageFactory::AsyncImageFactory() = default;

AsyncImageFactory *AsyncImageFactory::instance()
{
    if (!factoryInstance) {
        factoryInstance = new AsyncImageFactory;
        static const bool postRoutineAdded
            = (qAddPostRoutine(&AsyncImageFactory::releaseInstance), true);
        Q_UNUSED(postRoutineAdded);
    }
    return factoryInstance;
}

void AsyncImageFactory::deleteInstanceLater()
{
    if (!factoryInstance)
        return;
    factoryInstance->deleteLater();
    factoryInstance = nullptr;
}

void AsyncImageFactory::releaseInstance()
{
    // Deleted at once: no event loop runs any more to carry out a deferred deletion, and the
    // destructor ends the thread.
    delete factoryInstance;
    factoryInstance = nullptr;
}

AsyncImageFactory::~AsyncImageFactory()
{
    {
        std::unique_lock locker(m_mutex);
        m_quit = true;
        m_wake.notify_all();
    }
    wait();
}

void AsyncImageFactory::enqueue(AsynchronousImage *holder)
{
    std::unique_lock locker(m_mutex);
    const Entry entry{holder, holder->m_request, holder->m_ticket, false};
    auto waiting = std::find_if(m_queue.rbegin(), m_queue.rend(), [holder](const Entry &e) {
        return e.holder == holder && !e.reading;
    });
    if (waiting != m_queue.rend())
        *waiting = entry;
    else
        m_queue.append(entry);
    if (isRunning()) {
        m_workPending = true;
        m_wake.notify_all();
    } else {
        start(QThread::LowPriority);
    }
}

void AsyncImageFactory::remove(AsynchronousImage *holder)
{
    std::unique_lock locker(m_mutex);
    m_queue.removeIf([holder](const Entry &e) { return e.holder == holder; });
}

void AsyncImageFactory::run()
{
    std::unique_lock locker(m_mutex);
    while (!m_quit) {
        if (m_queue.isEmpty()) {
            if (!m_workPending)
                m_wake.wait(locker);
            m_workPending = false;
            continue;
        }
        Entry &first = m_queue.first();
        first.reading = true;
        AsynchronousImage *holder = first.holder;
        AsyncImageRequest request = first.request;
        const quint64 ticket = first.ticket;

        QImage image;
        locker.unlock();
        if (!request.fileName().isEmpty())
            request.load(image, nullptr);
        locker.lock();

        // The holder may have been withdrawn meanwhile; then its entry is gone and the result
        // is dropped. A holder lives until it has withdrawn itself under this mutex, so posting
        // to it here is safe, and the posted call is discarded if it is deleted before it runs.
        const auto entry = std::find_if(m_queue.begin(), m_queue.end(), [&](const Entry &e) {
            return e.holder == holder && e.reading && e.ticket == ticket;
        });
        if (entry == m_queue.end())
            continue;
        m_queue.erase(entry);
        if (!request.fileName().isEmpty()) {
            QMetaObject::invokeMethod(
                holder,
                [holder, ticket, request, image] {
                    holder->onFactoryResult(ticket, request, image);
                },
                Qt::QueuedConnection);
        }
    }
}
