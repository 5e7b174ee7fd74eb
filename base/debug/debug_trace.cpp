/*
 * Formats trace texts into stack buffers and sends them to the debugger output, a hex dump as its
 * caption and then line by line.
 */
#include "base/debug/debug_trace.h"

#include <cstdarg>

#include "windows.h"
#include "base/debug/hex_dump_line.h"
#include "base/formatting/bounded_printf.h"

namespace {
constexpr int kTraceSize = 1024;
constexpr DWORD kPauseAfterDumpLineMs = 10;
}  // namespace

void DebugTrace(const char* lpszFormat, ...) {
    char szTrace[kTraceSize];
    va_list args;
    va_start(args, lpszFormat);
    BoundedVPrintf(szTrace, kTraceSize, lpszFormat, args);
    va_end(args);
    OutputDebugStringA(szTrace);
}

int DebugHexDump(const void* pData, int nSize, const char* lpszCaptionFormat, ...) {
    char szCaption[kTraceSize];
    va_list args;
    va_start(args, lpszCaptionFormat);
    BoundedVPrintf(szCaption, kTraceSize, lpszCaptionFormat, args);
    va_end(args);
    // The expanded caption goes in as an argument, so percent signs in it stay plain text.
    DebugTrace("%s,SIZE=%d\r\n", szCaption, nSize);

    return EmitHexDumpLines(pData, nSize, false, [](const char* lpszLine) {
        OutputDebugStringA(lpszLine);
        // The caller waits too: 4096 bytes make 256 lines, about 2.5 seconds.
        Sleep(kPauseAfterDumpLineMs);
    });
}
