// A lock for statics that must outlive every user: constant-initialised and trivially
// destructible, which the C++ library's mutex is not on every platform (not on 32-bit Windows
// with its POSIX thread layer). Meant for short critical sections; a waiter sleeps.
#pragma once

#include <atomic>

class CStaticLock {
public:
    constexpr CStaticLock() = default;
    CStaticLock(const CStaticLock&) = delete;
    CStaticLock& operator=(const CStaticLock&) = delete;

    void lock() noexcept {
        while (m_held.test_and_set(std::memory_order_acquire)) m_held.wait(true);
    }
    void unlock() noexcept {
        m_held.clear(std::memory_order_release);
        m_held.notify_one();
    }

private:
    std::atomic_flag m_held;
};
