// printf to the debugger output, cut at 1023 characters.
#pragma once

void DebugTrace(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));

// Sends a caption line ("%s,SIZE=%d\r\n") and the hex dump lines of the data, without the
// character column, to the debugger output, pausing 10 ms after each line so a slow debugger
// keeps up. Returns the number of dump lines.
int DebugHexDump(const void* pData, int nSize, const char* lpszCaptionFormat, ...)
    __attribute__((format(printf, 3, 4)));
