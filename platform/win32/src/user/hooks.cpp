#include "hooks.h"

#include <algorithm>
#include <vector>

namespace win32impl {
namespace {

struct Hook {
    HHOOK handle;
    int id;
    HOOKPROC proc;
};

struct HookChain {
    std::vector<Hook> hooks;  // newest first
    uintptr_t nextHandle = 0x70000;
};

// Hooks belong to the code that installed them and outlive Reset, as classes do.
HookChain& chain() {
    static HookChain* c = new HookChain;
    return *c;
}

LRESULT callFrom(size_t start, int hookId, int code, WPARAM wParam, LPARAM lParam) {
    const auto& hooks = chain().hooks;
    for (size_t i = start; i < hooks.size(); ++i)
        if (hooks[i].id == hookId) return hooks[i].proc(code, wParam, lParam);
    return 0;
}

}  // namespace

LRESULT RunCbtHooks(int code, WPARAM wParam, LPARAM lParam) {
    return callFrom(0, WH_CBT, code, wParam, lParam);
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

// A hook of every thread (thread 0) runs in other processes too: Windows refuses one whose
// procedure names no module to load there.
HHOOK SetWindowsHookExA(int hookId, HOOKPROC proc, HINSTANCE module, DWORD threadId) {
    if (!proc) return nullptr;
    if (!module && threadId == 0) {
        SetLastError(ERROR_HOOK_NEEDS_HMOD);
        return nullptr;
    }
    HookChain& c = chain();
    const HHOOK handle = reinterpret_cast<HHOOK>(c.nextHandle);
    c.nextHandle += 4;
    c.hooks.insert(c.hooks.begin(), Hook{handle, hookId, proc});
    return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
    return std::erase_if(chain().hooks, [&](const Hook& h) { return h.handle == hook; }) ? TRUE
                                                                                         : FALSE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
    const auto& hooks = chain().hooks;
    auto it =
        std::find_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.handle == hook; });
    if (it == hooks.end()) return 0;
    return callFrom(static_cast<size_t>(it - hooks.begin()) + 1, it->id, code, wParam, lParam);
}
}
