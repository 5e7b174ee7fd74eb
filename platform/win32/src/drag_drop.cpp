// Drop targets registered for windows. Nothing is dragged here: a test reaches a window's
// target through win32sim::DropTargetOf.
#include <map>
#include <mutex>

#include "windows.h"
#include "win32sim/ole.h"
#include "win32sim/win32sim.h"

namespace {

struct Targets {
    std::mutex lock;
    std::map<HWND, IDropTarget*> byWindow;  // each holds a reference
};

Targets& targets() {
    static auto* t = new Targets;
    return *t;
}

// Removes the window's entry and hands the map's reference to the caller, who must release it.
// Returns null if the window has no target.
IDropTarget* take(HWND window) {
    std::lock_guard<std::mutex> g(targets().lock);
    auto it = targets().byWindow.find(window);
    if (it == targets().byWindow.end()) return nullptr;
    IDropTarget* target = it->second;
    targets().byWindow.erase(it);
    return target;
}

const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   std::map<HWND, IDropTarget*> left;
                                   {
                                       std::lock_guard<std::mutex> g(targets().lock);
                                       // The map is emptied under the lock and the targets are
                                       // released after it, because Release may run code that
                                       // calls back into these functions and would then wait on
                                       // the same mutex.
                                       left.swap(targets().byWindow);
                                   }
                                   for (auto& [window, target] : left) target->Release();
                               }),
                               true);

}  // namespace

namespace win32sim {

// The pointer is borrowed: no reference is added, so a caller that keeps it past the registration
// needs its own AddRef.
IDropTarget* DropTargetOf(HWND window) {
    std::lock_guard<std::mutex> g(targets().lock);
    auto it = targets().byWindow.find(window);
    return it == targets().byWindow.end() ? nullptr : it->second;
}

}  // namespace win32sim

extern "C" {

HRESULT RegisterDragDrop(HWND window, IDropTarget* target) {
    if (!target) return E_INVALIDARG;
    if (!IsWindow(window)) return DRAGDROP_E_INVALIDHWND;
    std::lock_guard<std::mutex> g(targets().lock);
    // A second registration is refused rather than replacing the first, and the new target gains
    // no reference.
    if (targets().byWindow.count(window)) return DRAGDROP_E_ALREADYREGISTERED;
    // This reference belongs to the map until RevokeDragDrop or the reset hook releases it.
    target->AddRef();
    targets().byWindow[window] = target;
    return S_OK;
}

HRESULT RevokeDragDrop(HWND window) {
    IDropTarget* target = take(window);
    if (!target) return DRAGDROP_E_NOTREGISTERED;
    // The mutex is already free here, as take unlocks on return.
    target->Release();
    return S_OK;
}

}  // extern "C"
