// The library's lock for short critical sections that never re-enter: constant-initialised and
// trivially destructible, so statics that must outlive every user can hold one (the C++
// library's mutex is neither on every platform, not on 32-bit Windows with its POSIX thread
// layer). Without contention taking it is one atomic exchange and releasing it one store. A
// waiter yields its turn until the holder is done: no wake-up is sent, so none can be lost
// (the C++ library's atomic waits lose them on Windows).
#pragma once

#include <atomic>
#include <thread>

class CStaticLock {
public:
    constexpr CStaticLock() = default;
    CStaticLock(const CStaticLock&) = delete;
    CStaticLock& operator=(const CStaticLock&) = delete;

    void lock() noexcept {
        if (m_bHeld.exchange(true, std::memory_order_acquire)) [[unlikely]]
            WaitAndLock();
    }
    void unlock() noexcept { m_bHeld.store(false, std::memory_order_release); }

private:
    // Out of line, so that taking a free lock is all the callers carry.
    [[gnu::noinline]] void WaitAndLock() noexcept {
        do {
            while (m_bHeld.load(std::memory_order_relaxed)) std::this_thread::yield();
        } while (m_bHeld.exchange(true, std::memory_order_acquire));
    }

    std::atomic<bool> m_bHeld{false};
};
