// The handle table behind HANDLE: events, open files and file searches share it, so
// CloseHandle and the waits find any of them.
#pragma once

#include <memory>
#include <mutex>

#include "windows.h"

namespace win32internal {

class KernelObject {
public:
    virtual ~KernelObject() = default;
};

// An object a wait can be satisfied by. Its state is guarded by WaitLock().
class Waitable : public KernelObject {
public:
    virtual bool IsSignaled() const = 0;
    // Called when a wait is satisfied by this object (an auto-reset event resets).
    virtual void OnWaitSatisfied() = 0;
    // Signaled by something outside the virtual clock (a thread ending), so that a wait for it
    // must pass real time even on the UI thread.
    virtual bool SignalsInRealTime() const { return false; }
};

// Guards the state of every Waitable, so a wait tests several objects at one moment.
std::mutex& WaitLock();
// Wakes the threads blocked in a wait; called after a state change, with WaitLock released.
void NotifyWaiters();

// Handles are never reused, so a handle used after CloseHandle fails as invalid.
HANDLE InsertObject(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> FindObject(HANDLE handle);
template <class T>
std::shared_ptr<T> FindObjectOf(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(FindObject(handle));
}
// Removes the handle; the object lives on while a caller still holds it.
bool RemoveObject(HANDLE handle);

}  // namespace win32internal
