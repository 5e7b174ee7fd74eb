// A resource module made up by a test: its tables are registered under a handle of the test's
// choosing for the life of the object.
#pragma once

#include <vector>

#include "windows.h"

namespace qvtest {

class ScopedResources {
public:
    ScopedResources(HINSTANCE module, std::vector<win32res::StringEntry> strings,
                    std::vector<win32res::DialogTemplate> dialogs = {},
                    std::vector<win32res::DataResource> data = {});
    ~ScopedResources();
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;

    HINSTANCE module() const { return m_module; }

private:
    HINSTANCE m_module;
    std::vector<win32res::StringEntry> m_strings;
    std::vector<win32res::DialogTemplate> m_dialogs;
    std::vector<win32res::DataResource> m_data;
    win32res::ModuleResources m_tables{};
};

// The string and dialog tables of the program's own module (the module's library linked into the
// test), for a ScopedResources that adds a test's own to them.
std::vector<win32res::StringEntry> ProgramStrings();
std::vector<win32res::DialogTemplate> ProgramDialogsWith(const win32res::DialogTemplate& extra);

}  // namespace qvtest
