/*
 * Keeps one process-wide map from module handle to resource tables and works out which handle a
 * module has. Tables enter and leave through QvRegisterModuleResources and are looked up by
 * QvFindModuleResources, both under one mutex. A handle is the load address of an object in
 * memory, so the address computed for the program from its segments has to agree with the one
 * dladdr reports for any address inside it; otherwise a lookup would miss tables that are
 * registered.
 */
#include <dlfcn.h>
#include <link.h>

#include <map>
#include <mutex>

#include "windows.h"

namespace {

struct Registry {
    std::mutex lock;
    std::map<HINSTANCE, const win32res::ModuleResources*> modules;
};

Registry& registry() {
    static Registry* r = new Registry;  // modules unregister from their static destructors
    return *r;
}

// The program is the first object the dynamic linker lists; its load address is that of its
// lowest loaded segment.
int NoteProgramBase(dl_phdr_info* info, size_t, void* base) {
    // Starts at the highest possible address so that the first PT_LOAD segment always replaces it.
    // With segments at 0x1000 and 0x3000 and dlpi_addr 0x7000000, the base becomes 0x7001000.
    ElfW(Addr) lowest = ~ElfW(Addr){0};
    for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i)
        if (info->dlpi_phdr[i].p_type == PT_LOAD && info->dlpi_phdr[i].p_vaddr < lowest)
            lowest = info->dlpi_phdr[i].p_vaddr;
    *static_cast<uintptr_t*>(base) = info->dlpi_addr + lowest;
    // A nonzero result stops dl_iterate_phdr, so later objects cannot overwrite the program's
    // base.
    return 1;
}

HINSTANCE ProgramHandle() {
    // The walk runs once, on first use; initialising a function-local static is thread-safe.
    static const HINSTANCE program = [] {
        uintptr_t base = 0;
        dl_iterate_phdr(NoteProgramBase, &base);
        return reinterpret_cast<HINSTANCE>(base);
    }();
    return program;
}

}  // namespace

extern "C" {

void QvRegisterModuleResources(HINSTANCE module, const win32res::ModuleResources* res) {
    std::lock_guard<std::mutex> g(registry().lock);
    // A null table pointer unregisters the module, and registering a module again replaces its
    // earlier entry.
    if (res)
        registry().modules[module] = res;
    else
        registry().modules.erase(module);
}

const win32res::ModuleResources* QvFindModuleResources(HINSTANCE module) {
    // The lock covers the map only. The caller uses the returned pointer after the lock is gone,
    // so the tables must stay alive as long as anyone reads them.
    std::lock_guard<std::mutex> g(registry().lock);
    auto it = registry().modules.find(module);
    return it == registry().modules.end() ? nullptr : it->second;
}

HINSTANCE QvModuleHandleOf(const void* addressInModule) {
    // Null stands for the program itself; an address in no loaded object gives a null handle.
    if (!addressInModule) return ProgramHandle();
    Dl_info info{};
    if (!dladdr(addressInModule, &info)) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}
}
