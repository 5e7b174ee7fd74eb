// What the framework keeps for the thread while it handles messages.
#pragma once

#include "windows.h"

class CWnd;

namespace mfc {

struct ThreadState {
    MSG lastSent{};            // the message being handled, for CWnd::Default
    int handlingDepth = 0;     // nested window-procedure calls
    CWnd* pWndInit = nullptr;  // the object whose window is being created
    HHOOK creationHook = nullptr;
    // The window whose UpdateData runs: the notifications its controls send it meanwhile are
    // ignored, so a change handler never reads the form back half written.
    HWND lockoutNotifyWindow = nullptr;
};

ThreadState& CurrentThreadState();

}  // namespace mfc
