// The signal count behind a manual-reset event, shared by the counted events: the event is
// set while the count is above 0. Callers hold the section that guards the count.
#pragma once

#include "windows.h"

// Sets the event and adds nCount (at least 1); FALSE when the event cannot be set.
inline BOOL AddSignals(HANDLE hEvent, LONG& nSignals, LONG nCount) {
    if (!SetEvent(hEvent)) return FALSE;
    nSignals += nCount < 1 ? 1 : nCount;
    return TRUE;
}

// Consumes one signal, resetting the event when the last one goes; FALSE when none is left
// (another waiter took it).
inline BOOL TakeSignal(HANDLE hEvent, LONG& nSignals) {
    if (nSignals <= 0) return FALSE;
    if (--nSignals == 0) ResetEvent(hEvent);
    return TRUE;
}
