/*
 * Reads tokens one call at a time, with the position kept in the caller's variables. One reader
 * works on a counted buffer and returns tokens as pointers into it, without terminators. The other
 * works on a terminated text and turns each token into a number or a name's index.
 */
#include "base/strings/tokens.h"

#include <cstring>

#include "base/formatting/number_parse.h"
#include "base/strings/ascii.h"

namespace {

int NameIndexOf(const char* pToken, size_t nToken, const char* const* ppszNames, int nNames) {
    for (int i = 0; i < nNames; ++i) {
        // Comparing lengths first keeps a token "on" from matching a name "one".
        if (strlen(ppszNames[i]) == nToken && AsciiEqualNoCaseN(pToken, ppszNames[i], nToken)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

int NextBufferToken(const char** ppBuffer, int* pnRemaining, char chSep, const char** ppToken,
                    int* pnTokenLength) {
    *ppToken = nullptr;
    *pnTokenLength = 0;
    if (*ppBuffer == nullptr || *pnRemaining <= 0) return 0;
    const char* pBuffer = *ppBuffer;
    const char* pSep = static_cast<const char*>(memchr(pBuffer, chSep, *pnRemaining));
    if (pSep == nullptr) {
        *ppToken = pBuffer;
        *pnTokenLength = *pnRemaining;
        *ppBuffer = nullptr;
        *pnRemaining = 0;
        return 1;
    }
    // "a,,b" with 4 bytes gives "a" with 2 left, then an empty token with 1 left, then "b". An
    // empty token and the end both give a null token, so only the return value tells them apart.
    const int nToken = static_cast<int>(pSep - pBuffer);
    if (nToken > 0) {
        *ppToken = pBuffer;
        *pnTokenLength = nToken;
    }
    *pnRemaining -= nToken + 1;
    *ppBuffer = *pnRemaining > 0 ? pSep + 1 : nullptr;
    return 1;
}

int NextTokenValue(const char** ppCursor, char chSep, int* pnValue, const char* const* ppszNames,
                   int nNames) {
    const char* pToken = *ppCursor;
    while (IsBlankOrTab(*pToken)) ++pToken;
    *ppCursor = pToken;
    if (*pToken == '\0') return 0;
    const char* pSep = pToken;
    while (*pSep != '\0' && *pSep != chSep) ++pSep;
    *ppCursor = pSep;
    // The separator is required: in "1;2" with ';' the 2 is not delivered.
    if (*pSep == '\0') return 0;
    *ppCursor = pSep + 1;
    if (ppszNames == nullptr || nNames < 1) {
        *pnValue = AtolRange(pToken, pSep);
        return 1;
    }
    // The cursor is already past the separator, so after an unknown name the next call goes on
    // with the following token. Blanks before the separator belong to the token: "on ;" does not
    // match "on".
    const int nIndex = NameIndexOf(pToken, pSep - pToken, ppszNames, nNames);
    if (nIndex < 0) return 0;
    *pnValue = nIndex;
    return 1;
}
