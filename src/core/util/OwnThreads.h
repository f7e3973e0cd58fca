#pragma once

#include <QtGlobal>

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

// How many threads share count items so that each has at least perItems of them, from one to
// most: a thread's start and end cost about as much as a few hundred small items, and on a busy
// machine it waits for a processor before it begins.
inline int threadsFor(qint64 count, qint64 perItems, int most)
{
    return int(std::clamp<qint64>(count / std::max<qint64>(1, perItems), 1, std::max(1, most)));
}

// runOnOwnThreads, but with one thread the work runs on the calling thread, at once.
inline void runOnThreads(int count, int threads, const std::function<void(int)> &work)
{
    if (threads > 1 && count > 1) {
        runOnOwnThreads(count, threads, work);
        return;
    }
    for (int index = 0; index < count; ++index)
        work(index);
}

// The first item of a range of count items cut into ranges of nearly equal size; range ==
// ranges gives count.
inline size_t rangeBegin(size_t count, int ranges, int range)
{
    return count * size_t(range) / size_t(ranges);
}

// runOnThreads over count items cut into threads ranges of nearly equal size: work gets each
// range's number, its first item and the item past its last.
inline void runOnRanges(size_t count, int threads,
                        const std::function<void(int range, size_t from, size_t to)> &work)
{
    runOnThreads(threads, threads, [&](int range) {
        work(range, rangeBegin(count, threads, range), rangeBegin(count, threads, range + 1));
    });
}

// Work done beside the calling thread's, on a thread of its own joined when this leaves its
// scope, when it is large enough to pay for the thread; otherwise at once, on the calling thread.
class WorkBeside
{
public:
    WorkBeside(bool apart, const std::function<void()> &run)
        : m_thread(apart ? 1 : 0, run)
    {
        if (!apart)
            run();
    }

private:
    OwnThreads m_thread;
};
