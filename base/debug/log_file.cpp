/*
 * Appends log texts to a file whose path a log call can change when its format starts with
 * "open:". The printf forms end in LogWrite, which formats on its own stack and hands the result
 * to WriteTexts; there the lock covers choosing the path, opening, writing and closing. The file
 * is opened anew for each write, so a changed path takes effect with the next one. A hex dump is a
 * series of separate writes, so lines of other threads can come between its lines.
 */
#include "base/debug/log_file.h"

#include <cstdio>
#include <cstring>

#include "base/debug/hex_dump_line.h"
#include "base/files/user_folders.h"
#include "base/formatting/bounded_printf.h"
#include "base/strings/ascii.h"
#include "base/strings/bounded_copy.h"
#include "base/sync/clib_critical_section.h"
#include "base/sync/lock_guard.h"
#include "base/sync/threads.h"
#include "base/time/now.h"
#include "base/time/time_text.h"

namespace {

constexpr char kOpenCommand[] = "open:";
constexpr size_t kOpenCommandLength = sizeof kOpenCommand - 1;
constexpr char kDefaultLogName[] = "DeviZAVE.log";
constexpr int kLogPathSize = 260;
constexpr int kLineSize = 4096;
constexpr int kCaptionSize = 1024;
constexpr int kStampSize = 260;
constexpr int kTimeTextSize = 16;

// Lives from module load to unload.
CClibCriticalSection g_logLock;
char g_szLogPath[kLogPathSize];  // guarded by g_logLock; empty: the default file

// Under the lock.
void LogFilePath(char* lpszPath) {
    if (g_szLogPath[0] != '\0') {
        CopyText(lpszPath, g_szLogPath, kLogPathSize);
        return;
    }
    CopyText(lpszPath, GetRootFolder(), kLogPathSize);
    AppendText(lpszPath, kDefaultLogName, kLogPathSize);
}

// Under the lock; null when the file opens neither for appending nor anew.
FILE* OpenLogFile() {
    char szPath[kLogPathSize];
    LogFilePath(szPath);
    // Append mode also creates a missing file, and binary mode keeps the texts' own line ends.
    FILE* pFile = fopen(szPath, "ab");
    return pFile ? pFile : fopen(szPath, "wb");
}

bool IsOpenCommand(const char* lpszFormat) {
    // The command without a path behind it does not count and is logged as ordinary text.
    return strlen(lpszFormat) > kOpenCommandLength &&
           AsciiEqualNoCaseN(lpszFormat, kOpenCommand, kOpenCommandLength);
}

void WriteTexts(const char* lpszPrefix, const char* lpszText) {
    CLockGuard guard(g_logLock);
    if (FILE* pFile = OpenLogFile()) {
        if (lpszPrefix && *lpszPrefix) fputs(lpszPrefix, pFile);
        fputs(lpszText, pFile);
        fclose(pFile);
    }
}

}  // namespace

void LogWrite(const char* lpszPrefix, const char* lpszFormat, va_list args) {
    // With a null format the first argument is the text itself, written unformatted and not cut to
    // the line buffer.
    if (lpszFormat == nullptr) {
        const char* lpszText = va_arg(args, const char*);
        if (lpszText) WriteTexts(lpszPrefix, lpszText);
        return;
    }
    if (IsOpenCommand(lpszFormat)) {
        // Under the lock too, so that a write on another thread never sees half a path.
        CLockGuard guard(g_logLock);
        // The path comes from the format as it stands, with no arguments expanded; the prefix is
        // ignored and nothing is logged.
        CopyText(g_szLogPath, lpszFormat + kOpenCommandLength, kLogPathSize);
        return;
    }
    char szLine[kLineSize];
    CopyText(szLine, lpszPrefix, kLineSize);
    const int nPrefixLength = static_cast<int>(strlen(szLine));
    // Prefix and text share the 4096 bytes, so a longer prefix leaves less room for the text.
    BoundedVPrintf(szLine + nPrefixLength, kLineSize - nPrefixLength, lpszFormat, args);
    WriteTexts(nullptr, szLine);
}

void LogPrintf(const char* lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    LogWrite(nullptr, lpszFormat, args);
    va_end(args);
}

void LogPrintfStamped(const char* lpszFormat, ...) {
    char szTime[kTimeTextSize];
    MsTimeText(GetNowMs(), szTime, kTimeTextSize);
    char szStamp[kStampSize];
    BoundedPrintf(szStamp, kStampSize, "%s[%08X] ", szTime,
                  static_cast<unsigned>(CurrentThreadId()));
    va_list args;
    va_start(args, lpszFormat);
    // The stamp travels as a prefix, apart from the format, so that "open:" is still recognised at
    // the format's start.
    LogWrite(szStamp, lpszFormat, args);
    va_end(args);
}

int LogHexDump(const void* pData, int nSize, const char* lpszCaptionFormat, ...) {
    char szCaption[kCaptionSize];
    va_list args;
    va_start(args, lpszCaptionFormat);
    BoundedVPrintf(szCaption, kCaptionSize, lpszCaptionFormat, args);
    va_end(args);
    LogPrintf("%s,SIZE=%d\r\n", szCaption, nSize);
    return EmitHexDumpLines(pData, nSize, true,
                            [](const char* lpszLine) { LogPrintf("%s", lpszLine); });
}
