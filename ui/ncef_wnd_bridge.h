// The bridge to the host's browser-window module "NCefWnd.dll": the module handle comes only
// from the host (the bridge never loads the module), and its entry points are bound by name
// into process-wide pointers that stay bound for the life of the process.
#pragma once

#include <windows.h>

#include "host/ncef_wnd.h"

class NCefWndBridge {
public:
    // 1 when the five entry points the module needs are bound. Asks the host for the module
    // while none is held; "Chrome文件装入失败" when the host has none and the module's file is
    // in the installation.
    static BOOL Bind();
    // Bind with every exception caught (0 then).
    static BOOL TryBind();
    // 1 when bound; else only the first call binds, when "VistranoUseChrome" says so.
    static BOOL IsChromeEnabled();
    // Lets the module go: its exit entry point, then the handle.
    static void Unbind();

    static FARPROC s_pfnInit;
    static FARPROC s_pfnCreateWebView;
    static PFN_NCefWnd_CreateWebView2 s_pfnCreateWebView2;
    static FARPROC s_pfnDeleteWebView;
    static FARPROC s_pfnRegisterCallBack;
    static FARPROC s_pfnSetCookie;
    static FARPROC s_pfnSetRunParam;
    static PFN_NCefWnd_Exit s_pfnExit;

private:
    static HMODULE s_hModule;
    static BOOL s_bTried;
};
