#pragma once

#if defined(__GLIBC__)
#include <pthread.h>
#else
#include <mutex>
#endif

// A lock for the short sections that all the threads of a pass enter many times a page: a thread
// finding it taken spins a moment before it sleeps, as the holder mostly lets it go within that
// moment. Put to sleep at once and woken again, each such thread cost two switches of a processor
// and two system calls, more than the section itself. Where the C library has no such lock, a
// plain one. Usable with QMutexLocker and std::lock_guard.
class AdaptiveMutex
{
public:
    AdaptiveMutex() = default;
    AdaptiveMutex(const AdaptiveMutex &) = delete;
    AdaptiveMutex &operator=(const AdaptiveMutex &) = delete;
#if defined(__GLIBC__)
    ~AdaptiveMutex()
    {
        pthread_mutex_destroy(&m_mutex);
    }
    void lock()
    {
        pthread_mutex_lock(&m_mutex);
    }
    bool try_lock()
    {
        return pthread_mutex_trylock(&m_mutex) == 0;
    }
    void unlock()
    {
        pthread_mutex_unlock(&m_mutex);
    }

private:
    pthread_mutex_t m_mutex = PTHREAD_ADAPTIVE_MUTEX_INITIALIZER_NP;
#else
    void lock()
    {
        m_mutex.lock();
    }
    bool try_lock()
    {
        return m_mutex.try_lock();
    }
    void unlock()
    {
        m_mutex.unlock();
    }

private:
    std::mutex m_mutex;
#endif
};
