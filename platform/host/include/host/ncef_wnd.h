// The browser-window module "NCefWnd.dll" of the host's installation, as the module sees it:
// the entry points it looks up by name and the web view one of them makes. The module's inner
// working is its own.
#pragma once

#include "host/host_types.h"

// A page shown in a window; rectangles are in the window's client coordinates.
struct INCefView {
    virtual void SetBounds(int left, int top, int right, int bottom) = 0;
    virtual void Load(const char* text) = 0;
    // Answers the page's request with the id.
    virtual void Reply(int requestId, const char* text) = 0;

protected:
    ~INCefView() = default;
};

// Creates a view in the window over its child of the id; the init text names the callback the
// page's requests go to.
typedef INCefView* (*PFN_NCefWnd_CreateWebView2)(int kind, HWND window, int placeholderId,
                                                 const char* url, const char* initText);
typedef void (*PFN_NCefWnd_Exit)();
// The callback a view calls for each page request: (value, request id, method, payload, value).
typedef int (*PFN_NCefTradeCallback)(int value, int requestId, const char* method,
                                     const char* payload, int value2);
