#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

// Threads of a call's own, each running the same work, joined when the call leaves: what their
// heaps hold goes to the threads that work next, which a shared pool's threads, living on, would
// keep. Plain threads, whose start and end order everything around them: a pool hands its work
// over inside its own library, unseen by the thread checker.
class OwnThreads
{
public:
    OwnThreads(int count, const std::function<void()> &run)
    {
        m_threads.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back(run);
    }
    ~OwnThreads()
    {
        for (std::thread &thread : m_threads)
            thread.join();
    }
    OwnThreads(const OwnThreads &) = delete;
    OwnThreads &operator=(const OwnThreads &) = delete;

private:
    std::vector<std::thread> m_threads;
};

// Runs work for every index below count on at most threads threads of their own, each taking
// the next index as it ends one; returns when all are done.
inline void runOnOwnThreads(int count, int threads, const std::function<void(int)> &work)
{
    if (count <= 0)
        return;
    std::atomic_int next{0};
    const OwnThreads running(std::clamp(threads, 1, count), [&] {
        for (int index = next++; index < count; index = next++)
            work(index);
    });
}
