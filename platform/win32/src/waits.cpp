/*
 * Implements the Win32 wait calls over waitable objects. Handles are first resolved to shared
 * objects, then the wait runs either in simulated time, by advancing the clock until the condition
 * holds, or in real time on a condition variable. Both ways use the same test, which consumes the
 * signals under one shared lock.
 */
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <vector>

#include "kernel_objects.h"
#include "threads.h"
#include "win32sim/win32sim.h"

namespace {

using win32internal::Waitable;
using Objects = std::vector<std::shared_ptr<Waitable>>;

std::condition_variable& stateChanged() {
    static auto* cv = new std::condition_variable;
    return *cv;
}

// Under WaitLock: the index that satisfies the wait (0 when waiting for all), or -1. A wait for
// all takes its objects only together, as Windows does.
int trySatisfy(const Objects& objects, bool waitAll) {
    if (waitAll) {
        // Nothing is consumed until all are signalled, so a failed attempt leaves the objects
        // unchanged.
        if (!std::all_of(objects.begin(), objects.end(),
                         [](const auto& o) { return o->IsSignaled(); }))
            return -1;
        for (auto& o : objects) o->OnWaitSatisfied();
        return 0;
    }
    // When several objects are signalled, the lowest index wins and only that object is consumed.
    for (size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->IsSignaled()) {
            objects[i]->OnWaitSatisfied();
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An infinite wait that reaches its internal limit is reported as a failure, since the caller did
// not ask for a timeout.
DWORD gaveUp() {
    SetLastError(ERROR_TIMEOUT);
    return WAIT_FAILED;
}

DWORD waitInVirtualTime(const Objects& objects, bool waitAll, DWORD ms) {
    int index = -1;
    // The lock is held for one attempt only, not while time advances. The index is captured by
    // reference, so it is still there to return once the attempt succeeds.
    const auto satisfied = [&] {
        std::lock_guard<std::mutex> g(win32internal::WaitLock());
        index = trySatisfy(objects, waitAll);
        return index >= 0;
    };
    if (satisfied()) return WAIT_OBJECT_0 + index;
    if (ms == 0) return WAIT_TIMEOUT;
    const bool infinite = ms == INFINITE;
    if (win32sim::AdvanceUntil(infinite ? kInfiniteWaitLimitMs : ms, satisfied))
        return WAIT_OBJECT_0 + index;
    return infinite ? gaveUp() : WAIT_TIMEOUT;
}

DWORD waitInRealTime(const Objects& objects, bool waitAll, DWORD ms) {
    const bool infinite = ms == INFINITE;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(infinite ? kWorkerInfiniteWaitLimitMs : ms);
    int index = -1;
    std::unique_lock<std::mutex> lock(win32internal::WaitLock());
    // The condition is tested before sleeping, so even a zero timeout makes one attempt. The lock
    // is released while asleep.
    if (stateChanged().wait_until(lock, deadline, [&] {
            index = trySatisfy(objects, waitAll);
            return index >= 0;
        }))
        return WAIT_OBJECT_0 + index;
    return infinite ? gaveUp() : WAIT_TIMEOUT;
}

}  // namespace

namespace win32internal {

std::mutex& WaitLock() {
    static auto* m = new std::mutex;
    return *m;
}

// Change an object's state under WaitLock before calling this, or a waiter between its test and
// its sleep could miss the wake-up.
void NotifyWaiters() {
    stateChanged().notify_all();
}

}  // namespace win32internal

extern "C" {

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms) {
    if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    Objects objects;
    bool realTime = !win32internal::OnUiThread();
    for (DWORD i = 0; i < count; ++i) {
        auto object = win32internal::FindObjectOf<Waitable>(handles[i]);
        if (!object) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        // Objects are compared, not handles, so two handles to one object also count as a
        // duplicate. Waiting for any one allows duplicates.
        if (waitAll && std::find(objects.begin(), objects.end(), object) != objects.end()) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return WAIT_FAILED;
        }
        // A single object that signals in real time, or a call off the UI thread, moves the whole
        // wait to real time.
        realTime = realTime || object->SignalsInRealTime();
        objects.push_back(std::move(object));
    }
    return realTime ? waitInRealTime(objects, waitAll, ms)
                    : waitInVirtualTime(objects, waitAll, ms);
}

DWORD WaitForSingleObject(HANDLE object, DWORD ms) {
    return WaitForMultipleObjects(1, &object, FALSE, ms);
}
}
