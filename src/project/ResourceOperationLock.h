#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The lock every walk of a page's components takes. Recursive, as a walk reads pages whose masters
// are walked in turn; and it tells whether the calling thread holds it, as a thread holding it
// must never wait for another thread that needs it.
class ResourceOperationLock
{
public:
    void lock()
    {
        m_mutex.lock();
        if (m_depth++ == 0)
            m_owner.store(std::this_thread::get_id());
    }
    bool try_lock()
    {
        if (!m_mutex.try_lock())
            return false;
        if (m_depth++ == 0)
            m_owner.store(std::this_thread::get_id());
        return true;
    }
    void unlock()
    {
        if (--m_depth == 0)
            m_owner.store(std::thread::id());
        m_mutex.unlock();
    }
    bool heldByCurrentThread() const { return m_owner.load() == std::this_thread::get_id(); }

private:
    std::recursive_mutex m_mutex;
    // Only the holder changes the depth.
    int m_depth = 0;
    std::atomic<std::thread::id> m_owner;
};
