// The library's lock for short critical sections that never re-enter: constant-initialised and
// trivially destructible, so statics that must outlive every user can hold one (the C++
// library's mutex is neither on every platform, not on 32-bit Windows with its POSIX thread
// layer). Without contention taking and releasing it is one atomic operation each; a waiter
// sleeps, and only a release that may have waiters wakes one.
#pragma once

#include <atomic>

class CStaticLock {
public:
    constexpr CStaticLock() = default;
    CStaticLock(const CStaticLock&) = delete;
    CStaticLock& operator=(const CStaticLock&) = delete;

    void lock() noexcept {
        int nState = kFree;
        if (m_nState.compare_exchange_strong(nState, kHeld, std::memory_order_acquire)) return;
        // Marked contended while waiting, so the holder's release wakes a waiter.
        while (m_nState.exchange(kContended, std::memory_order_acquire) != kFree)
            m_nState.wait(kContended, std::memory_order_relaxed);
    }
    void unlock() noexcept {
        if (m_nState.exchange(kFree, std::memory_order_release) == kContended)
            m_nState.notify_one();
    }

private:
    static constexpr int kFree = 0;
    static constexpr int kHeld = 1;
    static constexpr int kContended = 2;

    std::atomic<int> m_nState{kFree};
};
