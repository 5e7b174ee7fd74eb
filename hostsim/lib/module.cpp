/*
 * Loads a shared library with dlopen, after unloading any earlier one, and keeps the object its
 * Addin_GetObject returns.
 */
#include "hostsim/lib/module.h"

#include <dlfcn.h>

namespace hostsim {

bool LoadedModule::Load(const std::string& path) {
    Unload();
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        m_error = dlerror();
        return false;
    }
    auto getObject = reinterpret_cast<AddinGetObjectProc>(dlsym(m_handle, "Addin_GetObject"));
    if (!getObject) {
        m_error = "Addin_GetObject is not exported";
        Unload();
        return false;
    }
    m_addin = getObject();
    return true;
}

void LoadedModule::Unload() {
    // Dropped first, since the object may not be used once dlclose has run.
    m_addin = nullptr;
    if (m_handle) dlclose(m_handle);
    m_handle = nullptr;
}

}  // namespace hostsim
