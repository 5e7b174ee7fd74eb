// The library's log file: "DeviZAVE.log" in the root of the user data folders, unless a
// format "open:<path>" has named another file for the rest of the process. Every write opens
// the file for appending and closes it again; a process-wide lock keeps lines whole between
// threads. No line end is added: formats end in "\r\n". A file that does not open loses the
// line silently.
#pragma once

#include <cstdarg>

// Writes the prefix (null or empty: none) and the formatted text, at most 4095 bytes together.
// A format longer than "open:" that begins with it (any case) sets the log path to the rest
// (at most 259 bytes) and writes nothing. A null format takes the first argument as a ready
// text, written whole after the prefix.
void LogWrite(const char* lpszPrefix, const char* lpszFormat, va_list args);
void LogPrintf(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));
// Prefixed with the local time and the thread: "09:30:00.250[00001A2B] ".
void LogPrintfStamped(const char* lpszFormat, ...) __attribute__((format(printf, 1, 2)));
// Writes the caption line ("%s,SIZE=%d\r\n") and the hex dump lines with their character
// column; returns the number of dump lines.
int LogHexDump(const void* pData, int nSize, const char* lpszCaptionFormat, ...)
    __attribute__((format(printf, 3, 4)));
