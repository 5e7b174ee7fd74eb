/*
 * Finds a host and a port in one text and gives them as ranges, as terminated strings inside the
 * text, or as copies. LocateHostPort does the search; SplitHostPortInPlace writes terminators at
 * the ends it found, and SplitHostPortCopy runs that on a scratch copy so the caller's text stays
 * unchanged.
 */
#include "base/url/host_port.h"

#include <cstring>

#include "base/strings/bounded_copy.h"
#include "base/strings/trim.h"

namespace {

constexpr int kScratchSize = 2048;

const char* FindIn(const char* pBegin, const char* pEnd, char ch) {
    // memchr stops at the end of the range, since the text need not be terminated there.
    return static_cast<const char*>(memchr(pBegin, ch, pEnd - pBegin));
}

void SetPart(const char* pBegin, const char* pEnd, const char** ppPart, int* pnLength) {
    // An empty range leaves the outputs as LocateHostPort cleared them, null and 0.
    if (pEnd <= pBegin) return;
    if (ppPart) *ppPart = pBegin;
    if (pnLength) *pnLength = static_cast<int>(pEnd - pBegin);
}

}  // namespace

void LocateHostPort(const char* lpszText, int nLength, const char** ppHost, int* pnHostLength,
                    const char** ppPort, int* pnPortLength, int bKeepBrackets) {
    // Cleared before any return, so that an early exit reports absent parts.
    if (ppHost) *ppHost = nullptr;
    if (pnHostLength) *pnHostLength = 0;
    if (ppPort) *ppPort = nullptr;
    if (pnPortLength) *pnPortLength = 0;
    if (lpszText == nullptr || nLength == 0) return;

    const char* p = lpszText;
    const char* pEnd = lpszText + (nLength < 0 ? strlen(lpszText) : static_cast<size_t>(nLength));
    while (p < pEnd && *p == ' ') ++p;
    if (p == pEnd) return;

    if (*p == '[') {
        // "[2001:db8::1]:443" gives a host of 13 characters with its brackets or 11 without, and
        // the port "443".
        const char* pClose = FindIn(p, pEnd, ']');
        if (pClose == nullptr) return;
        if (bKeepBrackets)
            SetPart(p, pClose + 1, ppHost, pnHostLength);
        else
            SetPart(p + 1, pClose, ppHost, pnHostLength);
        if (FindIn(pClose + 1, pEnd, ':')) SetPart(pClose + 2, pEnd, ppPort, pnPortLength);
        return;
    }
    // Without brackets the first colon separates: "2001:db8::1" gives host "2001" and port
    // "db8::1".
    const char* pColon = FindIn(p, pEnd, ':');
    SetPart(p, pColon ? pColon : pEnd, ppHost, pnHostLength);
    if (pColon) SetPart(pColon + 1, pEnd, ppPort, pnPortLength);
}

void SplitHostPortInPlace(char* lpszText, char** ppHost, char** ppPort, int bKeepBrackets) {
    const char* pHost = nullptr;
    const char* pPort = nullptr;
    int nHost = 0;
    int nPort = 0;
    LocateHostPort(lpszText, -1, &pHost, &nHost, &pPort, &nPort, bKeepBrackets);
    // The parts are disjoint ranges of the text, so each can be cut and trimmed on its own.
    char* lpszHost = const_cast<char*>(pHost);
    char* lpszPort = const_cast<char*>(pPort);
    // Both lengths are already known, so overwriting the character after the host loses nothing.
    if (lpszHost) lpszHost[nHost] = '\0';
    if (lpszPort) lpszPort[nPort] = '\0';
    if (ppHost) *ppHost = lpszHost ? TrimSpaces(lpszHost) : nullptr;
    if (ppPort) *ppPort = lpszPort ? TrimSpaces(lpszPort) : nullptr;
}

void SplitHostPortCopy(const char* lpszText, char* lpszHost, int nHostSize, char* lpszPort,
                       int nPortSize, int bKeepBrackets) {
    char szScratch[kScratchSize];
    CopyText(szScratch, lpszText, kScratchSize);
    char* pHost = nullptr;
    char* pPort = nullptr;
    SplitHostPortInPlace(szScratch, &pHost, &pPort, bKeepBrackets);
    // The pointers lead into szScratch, so the parts must be copied out before the function
    // returns.
    CopyText(lpszHost, pHost, nHostSize);
    CopyText(lpszPort, pPort, nPortSize);
}
