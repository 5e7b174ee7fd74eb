/*
 * Implements event objects whose state changes under the shared wait lock, with waiters notified
 * once an event is set. CreateEventA returns a handle to a new object, and SetEvent and ResetEvent
 * find it again through one helper.
 */
#include <memory>

#include "kernel_objects.h"

namespace {

class Event : public win32internal::Waitable {
public:
    Event(bool manualReset, bool signaled) : manualReset_(manualReset), signaled_(signaled) {}

    bool IsSignaled() const override { return signaled_; }
    // An auto-reset event switches off when a wait succeeds, so the next wait needs another
    // SetEvent; a manual-reset one stays on until ResetEvent.
    void OnWaitSatisfied() override {
        if (!manualReset_) signaled_ = false;
    }
    void Set(bool signaled) { signaled_ = signaled; }

private:
    const bool manualReset_;
    bool signaled_;
};

BOOL setEventState(HANDLE handle, bool signaled) {
    auto event = win32internal::FindObjectOf<Event>(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> g(win32internal::WaitLock());
        event->Set(signaled);
    }
    // Sent after the lock is released. Resetting notifies nobody, as it cannot satisfy a wait.
    if (signaled) win32internal::NotifyWaiters();
    return TRUE;
}

}  // namespace

extern "C" {

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
    // A named request fails instead of yielding an event that is not shared under that name.
    if (name) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    SetLastError(ERROR_SUCCESS);
    return win32internal::InsertObject(std::make_shared<Event>(manualReset, initialState));
}

BOOL SetEvent(HANDLE event) {
    return setEventState(event, true);
}

BOOL ResetEvent(HANDLE event) {
    return setEventState(event, false);
}
}
