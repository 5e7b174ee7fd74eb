#include <dlfcn.h>
#include <link.h>
#include <unistd.h>
#include <sys/auxv.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ansi_text.h"
#include "windows.h"
#include "path_mapping.h"
#include "system_components.h"
#include "win32sim/modules.h"
#include "win32sim/win32sim.h"

namespace {

constexpr const char* kDefaultProgramPath = "C:\\app\\hostsim.exe";

// One entry of the registry. An entry has procedures or a library, or neither when only its path
// was set; loadCount above 0 makes it visible to GetModuleHandleA and GetProcAddress.
struct Module {
    std::string windowsPath;
    std::map<std::string, void*> procedures;  // of a stand-in module
    void* library = nullptr;                  // of a shared object this registry opened
    int loadCount = 0;
    bool registered = false;  // a stand-in stays known while not loaded
    bool system = false;      // part of the installation: kept through Reset
};

struct Registry {
    // Guards the other members, and also pointers and iterators into modules.
    std::mutex lock;
    std::map<HMODULE, Module> modules;
    std::string programPath = kDefaultProgramPath;
    uintptr_t nextStandIn = 0x10000000;  // where stand-in modules pretend to be loaded
};

// Modules of the system that the stand-in serves itself, known from the start and after Reset.
void registerSystemModules(Registry& r) {
    const struct {
        const char* path;
        std::map<std::string, void*> procedures;
    } system[] = {
        {"C:\\Windows\\system32\\msimg32.dll",
         {{"GradientFill", reinterpret_cast<void*>(&GradientFill)}}},
        {"C:\\Windows\\system32\\USER32.dll",
         {{"SetLayeredWindowAttributes", reinterpret_cast<void*>(&SetLayeredWindowAttributes)}}},
    };
    for (const auto& module : system) {
        Module& m = r.modules[reinterpret_cast<HMODULE>(r.nextStandIn)];
        // Handles are spaced apart: the first two are 0x10000000 and 0x10100000. The counter is
        // not rewound by a reset, so modules registered again get new handles.
        r.nextStandIn += 0x100000;
        m.windowsPath = module.path;
        m.procedures = module.procedures;
        m.registered = true;
    }
}

Registry& registry() {
    // Built once, on first use, and not destroyed, so static destructors can still call in. The
    // system modules are passed the new object directly, since calling registry() within its own
    // initialization would not work.
    static auto* r = [] {
        auto* made = new Registry;
        registerSystemModules(*made);
        return made;
    }();
    return *r;
}

// Entries marked system keep their handle and path and merely count as not loaded. The others are
// closed and erased, and the modules known from the start are then registered anew, since they do
// not carry that mark.
void resetRegistry() {
    std::lock_guard<std::mutex> g(registry().lock);
    for (auto it = registry().modules.begin(); it != registry().modules.end();) {
        Module& module = it->second;
        if (module.system) {
            module.loadCount = 0;
            ++it;
            continue;
        }
        if (module.library) dlclose(module.library);
        // erase returns the next entry, so the loop itself must not advance.
        it = registry().modules.erase(it);
    }
    registry().programPath = kDefaultProgramPath;
    registerSystemModules(registry());
}

const bool resetRegistered = (win32sim::AddResetHook(resetRegistry), true);

std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// The file name LoadLibrary and GetModuleHandle look for: ".dll" when none is given.
std::string moduleFileName(const std::string& name) {
    const std::string file = fileNameOf(name);
    // "foo" becomes "foo.dll", while "foo.drv" stays as it is.
    return file.find('.') == std::string::npos ? file + ".dll" : file;
}

HMODULE programHandle() {
    // AT_ENTRY is the program's entry point, an address inside the main executable even when this
    // code lives in a shared library.
    return QvModuleHandleOf(reinterpret_cast<const void*>(getauxval(AT_ENTRY)));
}

// Under the registry lock.
std::pair<const HMODULE, Module>* loadedByName(const std::string& fileName, bool registeredToo) {
    for (auto& entry : registry().modules) {
        const Module& module = entry.second;
        if ((module.loadCount > 0 || (registeredToo && module.registered)) &&
            win32internal::EqualsIgnoreAsciiCase(fileNameOf(module.windowsPath), fileName))
            return &entry;
    }
    return nullptr;
}

std::vector<std::string> searchPaths(const std::string& name) {
    // A name with a folder is looked for there and nowhere else. A bare name is tried in the
    // program's folder, the current directory and the folders of PATH, in that order.
    if (name.find_first_of("\\/:") != std::string::npos)
        return {folderOf(name) + "\\" + moduleFileName(name)};
    std::vector<std::string> folders;
    {
        std::lock_guard<std::mutex> g(registry().lock);
        folders.push_back(folderOf(registry().programPath));
    }
    char current[MAX_PATH];
    // A path that does not fit makes the call return the size it needs, which is not below
    // MAX_PATH, and the folder is left out.
    if (GetCurrentDirectoryA(MAX_PATH, current) < MAX_PATH) folders.emplace_back(current);
    char path[4096];
    const DWORD length = GetEnvironmentVariableA("PATH", path, sizeof path);
    // A PATH that is unset or too long for the buffer is skipped whole. For "a;;b" start takes the
    // values 0, 2 and 3, and the empty middle part is dropped.
    for (size_t start = 0; length && length < sizeof path && start <= length;) {
        const size_t end = std::string_view(path, length).find(';', start);
        const std::string folder(path + start, (end == std::string::npos ? length : end) - start);
        if (!folder.empty()) folders.push_back(folder);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<std::string> paths;
    for (const std::string& folder : folders) paths.push_back(folder + "\\" + moduleFileName(name));
    return paths;
}

HMODULE loadSharedObject(const std::string& windowsPath, const std::string& hostPath) {
    void* library = dlopen(hostPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // The caller has already seen that the file exists, so a failure here means that it cannot
        // be loaded as a library.
        SetLastError(ERROR_BAD_EXE_FORMAT);
        return nullptr;
    }
    link_map* map = nullptr;
    dlinfo(library, RTLD_DI_LINKMAP, &map);
    // l_ld points to the object's dynamic section, an address inside the loaded object from which
    // its handle is derived.
    const HMODULE handle = QvModuleHandleOf(map->l_ld);
    // Taken only after dlopen, which runs the library's initializers; one that called back into
    // the registry would otherwise block on this mutex.
    std::lock_guard<std::mutex> g(registry().lock);
    Module& module = registry().modules[handle];
    // dlopen returns the same object again for a file already open, so the handle, and with it the
    // entry, is the same and only the count grows.
    if (module.loadCount++ > 0) {
        dlclose(library);  // already open: this registry holds one reference
    } else {
        module.windowsPath = windowsPath;
        module.library = library;
    }
    return handle;
}

// The Windows path of a module: known to the registry, or an object loaded on the host.
std::optional<std::string> pathOf(HMODULE handle) {
    std::lock_guard<std::mutex> g(registry().lock);
    // A null handle means the program itself, as in Windows.
    if (!handle || handle == programHandle()) return registry().programPath;
    auto it = registry().modules.find(handle);
    if (it != registry().modules.end() && it->second.loadCount > 0) return it->second.windowsPath;
    Dl_info info{};
    // dladdr accepts addresses anywhere inside an object; the comparison lets only its base
    // address pass as a handle.
    if (!dladdr(handle, &info) || info.dli_fbase != handle) return std::nullopt;
    std::string file = fileNameOf(info.dli_fname);
    // The host's "libx.so" is reported as "libx.dll" in the program's folder, whatever folder it
    // was loaded from.
    if (file.size() > 3 && file.compare(file.size() - 3, 3, ".so") == 0)
        file.replace(file.size() - 3, 3, ".dll");
    return folderOf(registry().programPath) + "\\" + file;
}

}  // namespace

namespace win32sim {

// Makes the module known but not loaded: its count stays 0, so GetProcAddress fails for the handle
// until LoadLibraryA has been called.
HMODULE RegisterModule(const std::string& windowsPath,
                       const std::map<std::string, void*>& procedures) {
    std::lock_guard<std::mutex> g(registry().lock);
    const auto handle = reinterpret_cast<HMODULE>(registry().nextStandIn);
    registry().nextStandIn += 0x100000;
    Module& module = registry().modules[handle];
    module.windowsPath = windowsPath;
    module.procedures = procedures;
    module.registered = true;
    return handle;
}

bool UnregisterModule(const std::string& fileName) {
    std::lock_guard<std::mutex> g(registry().lock);
    for (auto it = registry().modules.begin(); it != registry().modules.end(); ++it)
        if (it->second.registered &&
            win32internal::EqualsIgnoreAsciiCase(fileNameOf(it->second.windowsPath), fileName)) {
            // Erased whatever its load count, so handles already given out for it become invalid
            // at once.
            registry().modules.erase(it);
            return true;
        }
    return false;
}

void SetModulePath(HMODULE handle, const std::string& windowsPath) {
    std::lock_guard<std::mutex> g(registry().lock);
    // Creates the entry if the handle is new. Such an entry has neither procedures nor a library,
    // so it answers for its path and name but GetProcAddress finds nothing in it.
    Module& module = registry().modules[handle];
    module.windowsPath = windowsPath;
    if (module.loadCount == 0) module.loadCount = 1;  // the host holds it
}

void SetProgramPath(const std::string& windowsPath) {
    std::lock_guard<std::mutex> g(registry().lock);
    registry().programPath = windowsPath;
}

}  // namespace win32sim

namespace win32internal {

HMODULE RegisterSystemModule(const std::string& windowsPath) {
    {
        std::lock_guard<std::mutex> g(registry().lock);
        // A repeated call with the same path gets the handle of the first; the path is compared
        // exactly, case included.
        for (auto& [handle, module] : registry().modules)
            if (module.system && module.windowsPath == windowsPath) return handle;
    }
    // The block above has released the lock, which RegisterModule takes itself.
    const HMODULE handle = win32sim::RegisterModule(windowsPath, {});
    std::lock_guard<std::mutex> g(registry().lock);
    registry().modules[handle].system = true;
    return handle;
}

}  // namespace win32internal

extern "C" {

HMODULE LoadLibraryA(LPCSTR name) {
    if (!name || !*name) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    {
        // Released before the search below, because searchPaths and loadSharedObject lock the same
        // mutex.
        std::lock_guard<std::mutex> g(registry().lock);
        if (auto* entry = loadedByName(moduleFileName(name), true)) {
            ++entry->second.loadCount;
            return entry->first;
        }
    }
    for (const std::string& candidate : searchPaths(name)) {
        const auto host = win32internal::MapPath(candidate.c_str());
        // The first candidate that exists decides the outcome: if it cannot be opened, later
        // folders are not tried.
        if (host && access(host->c_str(), F_OK) == 0) return loadSharedObject(candidate, *host);
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

BOOL FreeLibrary(HMODULE handle) {
    std::lock_guard<std::mutex> g(registry().lock);
    auto it = registry().modules.find(handle);
    if (it == registry().modules.end() || it->second.loadCount == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    Module& module = it->second;
    if (--module.loadCount == 0 && !module.registered) {
        if (module.library) dlclose(module.library);
        registry().modules.erase(it);
    }
    return TRUE;
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR procName) {
    void* address = nullptr;
    // A value that passes IS_INTRESOURCE is an ordinal, not a pointer to a name, and must not be
    // read as a string; it ends as not found.
    if (procName && !IS_INTRESOURCE(procName)) {
        std::lock_guard<std::mutex> g(registry().lock);
        auto it = registry().modules.find(handle);
        if (it != registry().modules.end() && it->second.loadCount > 0) {
            const Module& module = it->second;
            // Names are matched with case, both in the table and by dlsym.
            if (module.registered) {
                auto proc = module.procedures.find(procName);
                if (proc != module.procedures.end()) address = proc->second;
            } else if (module.library) {
                address = dlsym(module.library, procName);
            }
        }
    }
    if (!address) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(address);
}

HMODULE GetModuleHandleA(LPCSTR name) {
    if (!name) return programHandle();
    std::lock_guard<std::mutex> g(registry().lock);
    // Finds loaded modules only and leaves the load count unchanged, so the caller owes no
    // FreeLibrary for the handle.
    if (auto* entry = loadedByName(moduleFileName(name), false)) return entry->first;
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD GetModuleFileNameA(HMODULE handle, LPSTR buffer, DWORD size) {
    const auto path = pathOf(handle);
    if (!path) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    if (size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    // Strictly less, to leave room for the terminator: the 18 characters of the default program
    // path need a size of 19.
    if (path->size() < size) {
        std::memcpy(buffer, path->c_str(), path->size() + 1);
        SetLastError(ERROR_SUCCESS);
        return static_cast<DWORD>(path->size());
    }
    // With size 5 the default path is cut to the four characters "C:\a" and a terminator, and 5 is
    // returned. The size check above keeps size - 1 from wrapping.
    std::memcpy(buffer, path->data(), size - 1);  // cut and terminated, as Windows since Vista
    buffer[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}
}
