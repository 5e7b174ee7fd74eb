#include <atomic>

#include <pthread.h>

#include "windows.h"

// The lock word is 0 when free, 1 when held, 2 when held with threads waiting: entering and
// leaving without contention is one atomic operation each, and only a leave that may have
// waiters wakes one. The owner is the POSIX thread, which costs no lookup, so re-entry is a
// comparison.
namespace {

constexpr LONG kFree = 0;
constexpr LONG kHeld = 1;
constexpr LONG kContended = 2;

std::atomic_ref<LONG> lockWord(LPCRITICAL_SECTION section) {
    return std::atomic_ref<LONG>(section->lockState);
}

std::atomic_ref<UINT_PTR> owner(LPCRITICAL_SECTION section) {
    return std::atomic_ref<UINT_PTR>(section->owner);
}

UINT_PTR self() {
    return static_cast<UINT_PTR>(pthread_self());
}

// Another thread may be storing its own id, but never this thread's, so a relaxed read is
// enough to tell re-entry.
bool enterAgain(LPCRITICAL_SECTION section, UINT_PTR thread) {
    if (owner(section).load(std::memory_order_relaxed) != thread) return false;
    ++section->recursionCount;
    return true;
}

void noteEntered(LPCRITICAL_SECTION section, UINT_PTR thread) {
    owner(section).store(thread, std::memory_order_relaxed);
    section->recursionCount = 1;
}

}  // namespace

extern "C" {

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
    section->lockState = kFree;
    section->owner = 0;
    section->recursionCount = 0;
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION section, DWORD) {
    InitializeCriticalSection(section);
    return TRUE;
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
    const UINT_PTR thread = self();
    if (enterAgain(section, thread)) return;
    LONG expected = kFree;
    if (!lockWord(section).compare_exchange_strong(expected, kHeld, std::memory_order_acquire)) {
        // Marked contended while waiting, so the holder's leave wakes a waiter.
        while (lockWord(section).exchange(kContended, std::memory_order_acquire) != kFree)
            lockWord(section).wait(kContended, std::memory_order_relaxed);
    }
    noteEntered(section, thread);
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    const UINT_PTR thread = self();
    if (enterAgain(section, thread)) return TRUE;
    LONG expected = kFree;
    if (!lockWord(section).compare_exchange_strong(expected, kHeld, std::memory_order_acquire))
        return FALSE;
    noteEntered(section, thread);
    return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
    if (--section->recursionCount > 0) return;
    owner(section).store(0, std::memory_order_relaxed);
    if (lockWord(section).exchange(kFree, std::memory_order_release) == kContended)
        lockWord(section).notify_one();
}

void DeleteCriticalSection(LPCRITICAL_SECTION) {}
}
