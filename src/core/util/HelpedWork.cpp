#include "core/util/HelpedWork.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

// What the caller and its helpers share; a helper that starts once every item is taken holds it
// until it sees so, after the caller went on.
struct HelpedWork::Shared
{
    int count = 0;
    std::function<void(int)> work;
    std::atomic_int next{0};
    std::mutex mutex;
    std::condition_variable allDone;
    int done = 0;

    // Takes items until none is left.
    void take()
    {
        int finished = 0;
        for (int index = next++; index < count; index = next++) {
            work(index);
            ++finished;
        }
        if (finished == 0)
            return;
        const std::lock_guard lock(mutex);
        done += finished;
        if (done == count)
            allDone.notify_all();
    }

    static void startHelpers(const std::shared_ptr<Shared> &shared, int helpers)
    {
        for (int helper = 0; helper < helpers && shared->next.load() < shared->count; ++helper) {
            try {
                std::thread([shared] { shared->take(); }).detach();
            } catch (const std::system_error &) {
                // Without a thread the caller takes the items itself.
                return;
            }
        }
    }
};

HelpedWork::HelpedWork(int count, int helpers, std::function<void(int)> work)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->count = count;
    m_shared->work = std::move(work);
    Shared::startHelpers(m_shared, helpers);
}

HelpedWork::~HelpedWork()
{
    finish();
}

void HelpedWork::finish()
{
    if (!m_shared)
        return;
    m_shared->take();
    {
        std::unique_lock lock(m_shared->mutex);
        m_shared->allDone.wait(lock, [this] { return m_shared->done >= m_shared->count; });
    }
    // No helper calls it any more: whatever it holds goes with the caller's scope.
    m_shared->work = nullptr;
    m_shared.reset();
}

void HelpedWork::run(int count, int helpers, std::function<void(int)> work)
{
    if (helpers > 0 && count > 1) {
        HelpedWork(count, helpers, std::move(work)).finish();
        return;
    }
    for (int index = 0; index < count; ++index)
        work(index);
}
