// Object creation over the class registry that the simulated host fills, then over the
// system's own classes.
#include <mutex>
#include <utility>
#include <vector>

#include "system_components.h"
#include "windows.h"
#include "win32sim/com.h"
#include "win32sim/win32sim.h"

namespace {

struct ComClass {
    CLSID clsid;
    win32sim::ComFactory factory;
};

struct Registry {
    std::mutex lock;
    std::vector<ComClass> classes;

    // The caller must hold lock, and go on holding it while using the result: the pointer is into
    // the vector, and adding or erasing a class can leave it dangling.
    ComClass* find(REFCLSID clsid) {
        for (ComClass& c : classes)
            if (c.clsid == clsid) return &c;
        return nullptr;
    }
};

Registry& registry() {
    // Made on first use, so static initializers in any order can reach it, and never deleted, so
    // it also outlives static destructors.
    static auto* r = new Registry;
    return *r;
}

// The constant exists for its initializer, which adds the hook during static initialization; the
// comma expression then yields true.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   std::lock_guard<std::mutex> g(registry().lock);
                                   registry().classes.clear();
                               }),
                               true);

}  // namespace

namespace win32sim {

void RegisterComClass(REFCLSID clsid, ComFactory factory) {
    std::lock_guard<std::mutex> g(registry().lock);
    // A second registration replaces the factory, which keeps one entry per CLSID.
    if (ComClass* known = registry().find(clsid))
        known->factory = std::move(factory);
    else
        registry().classes.push_back({clsid, std::move(factory)});
}

void UnregisterComClass(REFCLSID clsid) {
    std::lock_guard<std::mutex> g(registry().lock);
    std::erase_if(registry().classes, [&](const ComClass& c) { return c.clsid == clsid; });
}

}  // namespace win32sim

extern "C" {

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    win32sim::ComFactory factory;
    {
        std::lock_guard<std::mutex> g(registry().lock);
        if (ComClass* known = registry().find(clsid))
            factory = known->factory;  // called unlocked: it may create further objects
    }
    IUnknown* created = nullptr;
    // A registered factory takes precedence over a system class of the same CLSID. If it returns
    // null, the result is E_OUTOFMEMORY, not an unregistered class.
    if (factory) {
        created = factory();
    } else {
        created = win32internal::CreateSystemComObject(clsid);
        if (!created) return REGDB_E_CLASSNOTREG;
    }
    if (!created) return E_OUTOFMEMORY;
    // QueryInterface takes the caller's reference before the creation reference is dropped. In the
    // other order the object could be gone before it was asked; when the interface is refused, the
    // Release lets go of it.
    const HRESULT result = created->QueryInterface(iid, object);
    created->Release();
    return result;
}

}  // extern "C"
