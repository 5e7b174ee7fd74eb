// The module as the host loads it: a plain dlopen, then Addin_GetObject.
#pragma once

#include <string>

#include "host/addin.h"

namespace hostsim {

class LoadedModule {
public:
    LoadedModule() = default;
    ~LoadedModule() { Unload(); }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    // False with error() set when the file does not load or lacks the export.
    bool Load(const std::string& path);
    // Runs the module's shut-down and its static destructors.
    void Unload();
    bool loaded() const { return m_handle != nullptr; }
    IAddin* addin() const { return m_addin; }
    const std::string& error() const { return m_error; }

private:
    void* m_handle = nullptr;
    IAddin* m_addin = nullptr;
    std::string m_error;
};

}  // namespace hostsim
