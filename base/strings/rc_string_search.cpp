// Extraction and searching, multibyte-aware through the runtime's multibyte routines.
#include <algorithm>
#include <cstring>

#include "base/strings/rc_string.h"
#include "win32/mbstring.h"

namespace {

using MbText = const unsigned char*;

MbText Mb(const char* lpsz) {
    return reinterpret_cast<MbText>(lpsz);
}

int IndexIn(const char* lpszText, const unsigned char* pFound) {
    // The offset counts from the start of the whole text, not from where the search began: in
    // "a,b,c" a search for ',' from 2 returns 3.
    return pFound != nullptr ? static_cast<int>(reinterpret_cast<const char*>(pFound) - lpszText)
                             : -1;
}

const char* OrEmpty(const char* lpsz) {
    return lpsz != nullptr ? lpsz : "";
}

}  // namespace

CRcString CRcString::Extract(int nFirst, int nCount) const {
    const int nLength = GetLength();
    // The start is clamped first, as the limit for the count depends on it and must not be
    // negative. Extract(4, 10) of "abcdef" becomes start 4 and count 2, giving "ef". Both values
    // are in bytes.
    nFirst = std::clamp(nFirst, 0, nLength);
    nCount = std::clamp(nCount, 0, nLength - nFirst);
    if (nFirst == 0 && nCount == nLength) return *this;
    return CRcString(m_pchData + nFirst, nCount);
}

CRcString CRcString::Mid(int nFirst) const {
    // A negative start counts as 0 here too. A start past the end makes the count negative, which
    // Extract turns into an empty text.
    return Extract(nFirst, GetLength() - std::max(nFirst, 0));
}

CRcString CRcString::Mid(int nFirst, int nCount) const {
    return Extract(nFirst, nCount);
}

CRcString CRcString::Left(int nCount) const {
    return Extract(0, nCount);
}

CRcString CRcString::Right(int nCount) const {
    // Clamped before the subtraction, so asking for 10 of 3 bytes starts at 0 and returns all 3.
    nCount = std::clamp(nCount, 0, GetLength());
    return Extract(GetLength() - nCount, nCount);
}

CRcString CRcString::SpanIncluding(const char* lpszCharSet) const {
    // The span is measured in bytes, as Left expects. A NULL set acts as an empty one: nothing is
    // included here, while SpanExcluding stops at nothing.
    return Left(static_cast<int>(_mbsspn(Mb(m_pchData), Mb(OrEmpty(lpszCharSet)))));
}

CRcString CRcString::SpanExcluding(const char* lpszCharSet) const {
    return Left(static_cast<int>(_mbscspn(Mb(m_pchData), Mb(OrEmpty(lpszCharSet)))));
}

int CRcString::Find(char ch, int nStart) const {
    nStart = std::max(nStart, 0);
    if (nStart >= GetLength()) return -1;
    // The cast keeps a char of 0x80 or above from being sign-extended into another character code.
    return IndexIn(m_pchData, _mbschr(Mb(m_pchData + nStart), static_cast<unsigned char>(ch)));
}

int CRcString::Find(const char* lpszSub) const {
    return Find(lpszSub, 0);
}

int CRcString::Find(const char* lpszSub, int nStart) const {
    nStart = std::max(nStart, 0);
    // A start equal to the length is allowed, unlike in the search for a character: it points at
    // the terminator, where an empty lpszSub still matches.
    if (lpszSub == nullptr || nStart > GetLength()) return -1;
    return IndexIn(m_pchData, _mbsstr(Mb(m_pchData + nStart), Mb(lpszSub)));
}

int CRcString::FindOneOf(const char* lpszCharSet) const {
    return IndexIn(m_pchData, _mbspbrk(Mb(m_pchData), Mb(OrEmpty(lpszCharSet))));
}

int CRcString::ReverseFind(char ch) const {
    // _mbsrchr goes by whole characters, so a trail byte that equals ch is not taken for a hit.
    return IndexIn(m_pchData, _mbsrchr(Mb(m_pchData), static_cast<unsigned char>(ch)));
}
