#pragma once

#include "core/util/AdaptiveMutex.h"

#include <atomic>
#include <thread>

// The lock every walk of a page's components takes. Recursive, as a walk reads pages whose masters
// are walked in turn; and it tells whether the calling thread holds it, as a thread holding it
// must never wait for another thread that needs it. The writers of a pass take it for a moment
// each, between the walks of other threads: a thread finding it taken spins a moment first.
class ResourceOperationLock
{
public:
    void lock()
    {
        if (heldByCurrentThread()) {
            ++m_depth;
            return;
        }
        m_mutex.lock();
        take();
    }
    bool try_lock()
    {
        if (heldByCurrentThread()) {
            ++m_depth;
            return true;
        }
        if (!m_mutex.try_lock())
            return false;
        take();
        return true;
    }
    void unlock()
    {
        if (--m_depth > 0)
            return;
        m_owner.store(std::thread::id());
        m_mutex.unlock();
    }
    // Only the holder sets the owner to its own id, and clears it before it lets go.
    bool heldByCurrentThread() const { return m_owner.load() == std::this_thread::get_id(); }

private:
    void take()
    {
        m_depth = 1;
        m_owner.store(std::this_thread::get_id());
    }

    AdaptiveMutex m_mutex;
    // Only the holder changes the depth.
    int m_depth = 0;
    std::atomic<std::thread::id> m_owner;
};
