// What the framework keeps for the thread while it handles messages.
#pragma once

#include "windows.h"

class CWnd;
struct AFX_MSGMAP;
struct AFX_MSGMAP_ENTRY;

namespace mfc {

// A window message's entry (or none) in a class's chain of maps, found once: the maps are
// fixed when the program is built.
struct MessageCacheSlot {
    const AFX_MSGMAP* map = nullptr;
    UINT message = 0;
    const AFX_MSGMAP_ENTRY* entry = nullptr;
};

constexpr size_t kMessageCacheSize = 64;

struct ThreadState {
    MSG lastSent{};            // the message being handled, for CWnd::Default
    int handlingDepth = 0;     // nested window-procedure calls
    CWnd* pWndInit = nullptr;  // the object whose window is being created
    HHOOK creationHook = nullptr;
    MessageCacheSlot messageCache[kMessageCacheSize]{};
};

ThreadState& CurrentThreadState();

}  // namespace mfc
