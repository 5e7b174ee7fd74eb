#include <dlfcn.h>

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

}  // namespace

extern "C" {

void QvRegisterModuleResources(HINSTANCE module, const win32res::ModuleResources* res) {
    std::lock_guard<std::mutex> g(registry().lock);
    if (res)
        registry().modules[module] = res;
    else
        registry().modules.erase(module);
}

const win32res::ModuleResources* QvFindModuleResources(HINSTANCE module) {
    std::lock_guard<std::mutex> g(registry().lock);
    auto it = registry().modules.find(module);
    return it == registry().modules.end() ? nullptr : it->second;
}

HINSTANCE QvModuleHandleOf(const void* addressInModule) {
    Dl_info info{};
    if (!dladdr(addressInModule, &info)) return nullptr;
    return static_cast<HINSTANCE>(info.dli_fbase);
}
}
