/*
 * Keeps one process-wide flag that is swapped atomically, so one arming leads to one break even
 * when several threads reach CatchDebugBreak together.
 */
#include "base/debug/debug_break.h"

#include "windows.h"
#include "base/debug/debug_trace.h"

namespace {

LONG volatile g_nDebugBreak = 0;

}  // namespace

void SetDebugBreak(LONG nValue) {
    if (InterlockedExchange(&g_nDebugBreak, nValue) == 0)
        DebugTrace("-----------------SetDebugBreak------------------\r\n");
}

void CatchDebugBreak() {
    if (InterlockedExchange(&g_nDebugBreak, 0) == 0) return;
    DebugTrace("-----------------CatchDebugBreak------------------\r\n");
    DebugBreak();
}
