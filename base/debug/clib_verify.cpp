/*
 * Formats a place in the source, a kind and a text into one bounded message and shows it in a
 * warning box. ClibVerify also traces the message, and does so before the box opens, so the trace
 * does not wait for the user.
 */
#include "base/debug/clib_verify.h"

#include "windows.h"
#include "base/debug/debug_trace.h"
#include "base/formatting/bounded_printf.h"

namespace {

constexpr int kMessageSize = 1024;

// Wraps the array so that it can be returned by value, without a static buffer that threads would
// share.
struct ReportMessage {
    char text[kMessageSize];
};

ReportMessage FormatReport(const char* lpszFile, int nLine, const char* lpszKind,
                           const char* lpszText) {
    ReportMessage message;
    BoundedPrintf(message.text, kMessageSize, "FILE:%s LINE:%d %s: %s", lpszFile, nLine, lpszKind,
                  lpszText);
    return message;
}

int ShowReport(const ReportMessage& message, const char* lpszCaption) {
    return MessageBoxA(nullptr, message.text, lpszCaption, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

int ClibVerify(const char* lpszFile, int nLine, const char* lpszCondition) {
    const ReportMessage message = FormatReport(lpszFile, nLine, "EXCEPTION", lpszCondition);
    DebugTrace("THREADID[%04X]CLIBVERIFY: \t%s\n", static_cast<unsigned>(GetCurrentThreadId()),
               message.text);
    return ShowReport(message, "CLIBVERIFY");
}

int ShowAssertBox(const char* lpszFile, int nLine, const char* lpszCondition) {
    return ShowReport(FormatReport(lpszFile, nLine, "EXCEPTION", lpszCondition), "ASSERT");
}

int ShowFixMeBox(const char* lpszFile, int nLine, const char* lpszNote) {
    return ShowReport(FormatReport(lpszFile, nLine, "FIX_ME", lpszNote), "FIX_ME");
}
