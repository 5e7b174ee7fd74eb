/*
 * Obtains the browser module's handle from the host and keeps its entry points in static pointers
 * that all users share. IsChromeEnabled is the guarded way in: it reads a setting and binds
 * through TryBind at most once. Bind does the work and can be called again, and Unbind clears the
 * handle and the pointers together.
 */
#include "ui/ncef_wnd_bridge.h"

#include <afxwin.h>

#include <cstdio>

#include "core/host_context.h"
#include "core/shared_helpers.h"
#include "ui/draw_utility.h"

namespace {

constexpr int kWindowsXp = 7;
constexpr int kBrowserModuleObject = 93;

// A path under the host's folder; false when it does not fit the 260 bytes.
bool HostPath(char (&path)[MAX_PATH], const char* format, const char* folder) {
    const int n = std::snprintf(path, sizeof path, format, folder);
    // snprintf returns the length the whole path needs, so 259 fits with its terminator and 260 is
    // refused.
    return n >= 0 && n < static_cast<int>(sizeof path);
}

// The module's entry point by name, cast to the pointer it is kept in.
template <class Pointer>
void Look(HMODULE module, const char* name, Pointer& pointer) {
    // Through an address: the entry points' own types are the module's.
    pointer = reinterpret_cast<Pointer>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

FARPROC NCefWndBridge::s_pfnInit = nullptr;
FARPROC NCefWndBridge::s_pfnCreateWebView = nullptr;
PFN_NCefWnd_CreateWebView2 NCefWndBridge::s_pfnCreateWebView2 = nullptr;
FARPROC NCefWndBridge::s_pfnDeleteWebView = nullptr;
FARPROC NCefWndBridge::s_pfnRegisterCallBack = nullptr;
FARPROC NCefWndBridge::s_pfnSetCookie = nullptr;
FARPROC NCefWndBridge::s_pfnSetRunParam = nullptr;
PFN_NCefWnd_Exit NCefWndBridge::s_pfnExit = nullptr;
HMODULE NCefWndBridge::s_hModule = nullptr;
BOOL NCefWndBridge::s_bTried = FALSE;

BOOL NCefWndBridge::Bind() {
    char config[MAX_PATH];
    if (!HostPath(config, "%sconnect.cfg", g_szHomePath)) return FALSE;
    // A missing file or key reads as 0, which selects the ordinary "chrome" folder.
    const bool xpBuild = ::GetPrivateProfileIntA("Version", "XPUseChrome49", 0, config) != 0 &&
                         CDrawUtility::GetOsVersionCode() == kWindowsXp;
    char folder[MAX_PATH];
    char modulePath[MAX_PATH];
    // The path built here only decides whether the message below is shown; it has no part in
    // finding the module.
    if (!HostPath(folder, xpBuild ? "%schrome49\\" : "%schrome\\", g_szHomePath) ||
        !HostPath(modulePath, "%sNCefWnd.dll", folder))
        return FALSE;

    bool obtained = false;
    if (!s_hModule) {
        IAddinPort* host = g_pAddinPort;
        ISharedObjects* shared = host ? host->GetSharedObjects(2) : nullptr;
        HMODULE module = nullptr;
        int extra = 0;
        // A handle counts only when the call succeeds and also fills it in.
        if (shared && shared->GetSharedObject(kBrowserModuleObject, 0, 0, &module, &extra, 0) &&
            module) {
            s_hModule = module;
            obtained = true;
        }
    }
    if (!s_hModule) {
        if (FileExists(modulePath)) AfxMessageBox("Chrome文件装入失败");
        return FALSE;
    }
    // Names are looked up only when the handle was obtained in this call; a later call finds the
    // pointers already set and just repeats the check below.
    if (obtained) {
        Look(s_hModule, "NCefWnd_Init", s_pfnInit);
        Look(s_hModule, "NCefWnd_CreateWebView", s_pfnCreateWebView);
        Look(s_hModule, "NCefWnd_CreateWebView2", s_pfnCreateWebView2);
        Look(s_hModule, "NCefWnd_DeleteWebView", s_pfnDeleteWebView);
        Look(s_hModule, "NCefWnd_RegisterCallBack", s_pfnRegisterCallBack);
        Look(s_hModule, "NCefWnd_SetCookie", s_pfnSetCookie);
        Look(s_hModule, "NCefWnd_SetRunParam", s_pfnSetRunParam);
        Look(s_hModule, "NCefWnd_Exit", s_pfnExit);
    }
    // Init, SetCookie and SetRunParam are not required, so they can be null after a successful
    // Bind.
    return s_pfnCreateWebView && s_pfnCreateWebView2 && s_pfnDeleteWebView &&
           s_pfnRegisterCallBack && s_pfnExit;
}

BOOL NCefWndBridge::TryBind() {
    try {
        return Bind();
    } catch (...) {
        return FALSE;
    }
}

BOOL NCefWndBridge::IsChromeEnabled() {
    if (s_hModule) return TRUE;
    if (s_bTried) return FALSE;
    // Set before the attempt, so a failure is not retried here. Unbind leaves it set, and after
    // that only a direct Bind or TryBind binds again.
    s_bTried = TRUE;
    char config[MAX_PATH];
    if (!HostPath(config, "%sConnect.cfg", g_szHomePath)) return FALSE;
    return ::GetPrivateProfileIntA("KX", "VistranoUseChrome", 0, config) != 0 && TryBind();
}

void NCefWndBridge::Unbind() {
    if (!s_hModule) return;
    // Runs while the module is still held, since the pointer leads into its code.
    if (s_pfnExit) s_pfnExit();
    ::FreeLibrary(s_hModule);
    s_hModule = nullptr;
    s_pfnInit = s_pfnCreateWebView = s_pfnDeleteWebView = s_pfnRegisterCallBack = nullptr;
    s_pfnSetCookie = s_pfnSetRunParam = nullptr;
    s_pfnCreateWebView2 = nullptr;
    s_pfnExit = nullptr;
}
