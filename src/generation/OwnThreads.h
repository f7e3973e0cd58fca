#pragma once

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
