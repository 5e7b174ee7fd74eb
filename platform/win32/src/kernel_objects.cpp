/*
 * Maps handle numbers to shared objects in one table behind one mutex. Objects enter through
 * InsertObject, are looked up by FindObject as shared pointers that keep them alive past a
 * removal, and leave through CloseHandle or a reset.
 */
#include <map>
#include <mutex>

#include "kernel_objects.h"
#include "win32sim/win32sim.h"

namespace {

// The first handle a Windows process hands out is a small multiple of four as well.
constexpr uintptr_t kFirstHandle = 0x100;

struct HandleTable {
    std::mutex lock;
    uintptr_t next = kFirstHandle;
    std::map<uintptr_t, std::shared_ptr<win32internal::KernelObject>> objects;
};

HandleTable& table() {
    static HandleTable* t = new HandleTable;  // outlives handles closed by static destructors
    return *t;
}

// Registered during static initialization. The reset empties the table but leaves next alone, so
// handles from before it stay invalid.
const bool resetRegistered = (win32sim::AddResetHook([] {
                                  std::lock_guard<std::mutex> g(table().lock);
                                  table().objects.clear();
                              }),
                              true);

}  // namespace

namespace win32internal {

HANDLE InsertObject(std::shared_ptr<KernelObject> object) {
    std::lock_guard<std::mutex> g(table().lock);
    const uintptr_t handle = table().next;
    // Steps through 0x100, 0x104, 0x108 and so on.
    table().next += 4;
    table().objects.emplace(handle, std::move(object));
    return reinterpret_cast<HANDLE>(handle);
}

std::shared_ptr<KernelObject> FindObject(HANDLE handle) {
    std::lock_guard<std::mutex> g(table().lock);
    auto it = table().objects.find(reinterpret_cast<uintptr_t>(handle));
    return it == table().objects.end() ? nullptr : it->second;
}

bool RemoveObject(HANDLE handle) {
    // Declared before the guard, so it is destroyed after the guard has released the mutex; an
    // object's destructor can then use the table without deadlock.
    std::shared_ptr<KernelObject> closing;  // destroyed outside the lock
    std::lock_guard<std::mutex> g(table().lock);
    auto it = table().objects.find(reinterpret_cast<uintptr_t>(handle));
    if (it == table().objects.end()) return false;
    closing = std::move(it->second);
    table().objects.erase(it);
    return true;
}

}  // namespace win32internal

extern "C" {

BOOL CloseHandle(HANDLE object) {
    if (!win32internal::RemoveObject(object)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
}
