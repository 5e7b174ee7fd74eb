// What the framework keeps for each thread while it handles messages. It lives in a thread-local
// slot that the module takes on first use and gives back, with every thread's block, when it
// unloads: a language thread-local would leave the loader a block of the module's behind.
#pragma once

#include "windows.h"

class CWnd;
struct AFX_MODULE_STATE;

namespace mfc {

struct ThreadState {
    MSG lastSent{};            // the message being handled, for CWnd::Default
    int handlingDepth = 0;     // nested window-procedure calls
    CWnd* pWndInit = nullptr;  // the object whose window is being created
    HHOOK creationHook = nullptr;
    // The window whose UpdateData runs: the notifications its controls send it meanwhile are
    // ignored, so a change handler never reads the form back half written.
    HWND lockoutNotifyWindow = nullptr;
    AFX_MODULE_STATE* moduleState = nullptr;  // set by AFX_MANAGE_STATE, else the module's own
};

ThreadState& CurrentThreadState();

}  // namespace mfc
