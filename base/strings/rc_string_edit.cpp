// Modification and splitting. Walks cover the whole length, stepping over embedded NULs as
// single bytes, and step by characters of the multibyte code page.
#include <algorithm>
#include <cstring>

#include "base/debug/clib_verify.h"
#include "base/strings/ascii.h"
#include "base/strings/rc_string.h"
#include "win32/mbstring.h"

namespace {

const char* NextChar(const char* p) {
    if (*p == '\0') return p + 1;
    return reinterpret_cast<const char*>(_mbsinc(reinterpret_cast<const unsigned char*>(p)));
}

// True when the character at p takes one byte. p must stand at the start of a character, since a
// trail byte looked at alone can pass for a single one.
bool IsSingleByte(const char* p) {
    return NextChar(p) == p + 1;
}

bool IsSpaceChar(const char* p) {
    return IsSingleByte(p) && IsAsciiSpace(*p);
}

// The single-byte test keeps ch from matching the first half of a double-byte character.
bool IsChar(const char* p, char ch) {
    return IsSingleByte(p) && *p == ch;
}

bool IsCharOfSet(const char* p, const char* lpszSet) {
    // A NUL is ruled out first, because _mbschr asked for 0 would find the terminator of the set
    // and report a match.
    if (*p == '\0' || lpszSet == nullptr) return false;
    const unsigned int c = _mbsnextc(reinterpret_cast<const unsigned char*>(p));
    return _mbschr(reinterpret_cast<const unsigned char*>(lpszSet), c) != nullptr;
}

// Byte index at which the run of matching characters that ends the text begins.
template <typename Match>
int TrailingRunStart(const char* lpch, int nLength, Match match) {
    // Walks forward from the start although the end is wanted: going backward, a trail byte could
    // not be told from a single-byte character. pRun equal to pEnd means no run is open. For "a b
    // " with spaces, a run opens at 1, is dropped at b and opens again at 3, so 3 is returned;
    // without a run the result is nLength.
    const char* pEnd = lpch + nLength;
    const char* pRun = pEnd;
    for (const char* p = lpch; p < pEnd; p = NextChar(p)) {
        if (!match(p)) {
            pRun = pEnd;
        } else if (pRun == pEnd) {
            pRun = p;
        }
    }
    return static_cast<int>(pRun - lpch);
}

// Byte length of the run of matching characters that begins the text.
template <typename Match>
int LeadingRunLength(const char* lpch, int nLength, Match match) {
    const char* pEnd = lpch + nLength;
    const char* p = lpch;
    while (p < pEnd && match(p)) p = NextChar(p);
    // Should a step over a double-byte character land past pEnd, the minimum keeps the result
    // within nLength.
    return static_cast<int>(std::min(p, pEnd) - lpch);
}

}  // namespace

void CRcString::MakeUpper() {
    // CopyBeforeWrite comes before the in-place change so that other strings sharing the buffer
    // keep their text; when it fails, nothing is changed.
    if (CopyBeforeWrite()) _mbsupr(reinterpret_cast<unsigned char*>(m_pchData));
}

void CRcString::MakeLower() {
    if (CopyBeforeWrite()) _mbslwr(reinterpret_cast<unsigned char*>(m_pchData));
}

void CRcString::MakeReverse() {
    if (CopyBeforeWrite()) _mbsrev(reinterpret_cast<unsigned char*>(m_pchData));
}

// --- Trimming --------------------------------------------------------------------------------

namespace {

template <typename Match>
void TrimRightWhere(CRcString& string, Match match) {
    // A run that starts at the length means nothing matched, and the string is then left
    // untouched.
    const int nKeep = TrailingRunStart(string, string.GetLength(), match);
    if (nKeep < string.GetLength()) string.Delete(nKeep, string.GetLength() - nKeep);
}

template <typename Match>
void TrimLeftWhere(CRcString& string, Match match) {
    const int nCut = LeadingRunLength(string, string.GetLength(), match);
    if (nCut > 0) string.Delete(0, nCut);
}

}  // namespace

void CRcString::TrimRight() {
    TrimRightWhere(*this, IsSpaceChar);
}

void CRcString::TrimRight(char chTarget) {
    TrimRightWhere(*this, [chTarget](const char* p) { return IsChar(p, chTarget); });
}

void CRcString::TrimRight(const char* lpszTargets) {
    // A NULL set matches nothing, so the text stays as it is.
    TrimRightWhere(*this, [lpszTargets](const char* p) { return IsCharOfSet(p, lpszTargets); });
}

void CRcString::TrimLeft() {
    TrimLeftWhere(*this, IsSpaceChar);
}

void CRcString::TrimLeft(char chTarget) {
    TrimLeftWhere(*this, [chTarget](const char* p) { return IsChar(p, chTarget); });
}

void CRcString::TrimLeft(const char* lpszTargets) {
    TrimLeftWhere(*this, [lpszTargets](const char* p) { return IsCharOfSet(p, lpszTargets); });
}

// --- Deleting, inserting, replacing ----------------------------------------------------------

int CRcString::Delete(int nIndex, int nCount) {
    const int nOldLength = GetLength();
    nIndex = std::max(nIndex, 0);
    // Limits the count to what lies behind nIndex, which also keeps the sums below from
    // overflowing. For "abcdef", Delete(4, 10) cuts 2 bytes; an index past the end makes the count
    // negative and nothing happens. The return value is the length before the cut in each case.
    nCount = std::min(nCount, nOldLength - nIndex);
    if (nCount <= 0 || !CopyBeforeWrite()) return nOldLength;
    const int nTail = nOldLength - nIndex - nCount;
    // The two ranges may overlap, hence memmove.
    memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, nTail);
    SetLength(nOldLength - nCount);
    return nOldLength;
}

// Tests against the allocated room, not just the text, and counts the place of the terminator as
// inside.
BOOL CRcString::LiesInBuffer(const char* lpch) const {
    return lpch >= m_pchData && lpch <= m_pchData + GetAllocLength();
}

int CRcString::InsertBytes(int nIndex, const char* lpch, int nLength) {
    const int nOldLength = GetLength();
    if (nLength <= 0) return nOldLength;
    CRcString strHolder;  // bytes taken from this very string move while it changes
    if (LiesInBuffer(lpch)) {
        // The copy has to be taken before GrowTo or the shift below, either of which could pull
        // the bytes from under lpch.
        strHolder = CRcString(lpch, nLength);
        lpch = strHolder;
    }
    nIndex = std::clamp(nIndex, 0, nOldLength);
    const int nNewLength = nOldLength + nLength;
    // A shared or too small buffer is replaced through GrowTo; otherwise the insertion happens in
    // place. The shared empty string has allocated length 0, so it always takes the GrowTo branch
    // and is never written.
    if (GetData()->nRefs > 1 || nNewLength > GetAllocLength()) {
        if (!GrowTo(nNewLength)) return nOldLength;
    }
    // The tail must move before the new bytes go in. Inserting "XY" at 1 into "abcd" shifts 3
    // bytes from 1 to 3, then fills 1 and 2, giving "aXYbcd".
    memmove(m_pchData + nIndex + nLength, m_pchData + nIndex, nOldLength - nIndex);
    memcpy(m_pchData + nIndex, lpch, nLength);
    SetLength(nNewLength);
    return nNewLength;
}

int CRcString::Insert(int nIndex, char ch) {
    return InsertBytes(nIndex, &ch, 1);
}

int CRcString::Insert(int nIndex, const char* lpsz) {
    // lstrlenA returns 0 for NULL, so a NULL text inserts nothing.
    return InsertBytes(nIndex, lpsz, lstrlenA(lpsz));
}

int CRcString::Replace(char chOld, char chNew) {
    int nReplaced = 0;
    const int nLength = GetLength();
    // Walks by index, not by pointer, because CopyBeforeWrite can move m_pchData in the middle of
    // the loop.
    for (int i = 0; i < nLength; i = static_cast<int>(NextChar(m_pchData + i) - m_pchData)) {
        if (!IsChar(m_pchData + i, chOld)) continue;
        // The buffer is made the string's own only at the first hit, so a string without chOld
        // stays shared.
        if (nReplaced == 0 && !CopyBeforeWrite()) return 0;
        m_pchData[i] = chNew;
        ++nReplaced;
    }
    return nReplaced;
}

namespace {

// The next occurrence at or after nFrom; the search goes on past embedded NULs.
int FindFrom(const char* lpch, int nLength, int nFrom, const char* lpszSub) {
    while (nFrom < nLength) {
        const unsigned char* pHit = _mbsstr(reinterpret_cast<const unsigned char*>(lpch + nFrom),
                                            reinterpret_cast<const unsigned char*>(lpszSub));
        if (pHit != nullptr) return static_cast<int>(reinterpret_cast<const char*>(pHit) - lpch);
        // _mbsstr stops at a NUL, so the search resumes one byte behind it. Looking for "cd" in
        // "ab", NUL, "cd" misses at 0, goes on at 0 + 2 + 1 = 3 and hits there.
        nFrom += static_cast<int>(strlen(lpch + nFrom)) + 1;
    }
    return -1;
}

}  // namespace

int CRcString::Replace(const char* lpszOld, const char* lpszNew) {
    const int nOldLength = lstrlenA(lpszOld);
    // An empty or NULL old text would match everywhere, so it replaces nothing.
    if (nOldLength == 0) return 0;
    CRcString strOldHolder, strNewHolder;  // texts taken from this very string
    if (LiesInBuffer(lpszOld)) lpszOld = strOldHolder = lpszOld;
    if (lpszNew != nullptr && LiesInBuffer(lpszNew)) lpszNew = strNewHolder = lpszNew;
    const int nNewLength = lstrlenA(lpszNew);

    const int nLength = GetLength();
    // The first pass only counts, so that the buffer can be sized once before anything is changed.
    int nCount = 0;
    for (int i = FindFrom(m_pchData, nLength, 0, lpszOld); i >= 0;
         i = FindFrom(m_pchData, nLength, i + nOldLength, lpszOld)) {
        ++nCount;
    }
    if (nCount == 0) return 0;

    // For "a-b-c" with "-" replaced by "--" this is 5 + (2 - 1) * 2 = 7.
    const int nResultLength = nLength + (nNewLength - nOldLength) * nCount;
    if (GetData()->nRefs > 1 || nResultLength > GetAllocLength()) {
        if (!GrowTo(nResultLength)) return 0;
    }
    // The second pass replaces from left to right, nCurrent being the length so far. It goes on
    // behind the inserted text, so a new text that contains the old one is not replaced again. In
    // "a-b-c" the hit at 1 moves a tail of 3 and makes the length 6; the next hit is at 4 and
    // makes it 7.
    int nCurrent = nLength;
    for (int i = FindFrom(m_pchData, nCurrent, 0, lpszOld); i >= 0;
         i = FindFrom(m_pchData, nCurrent, i + nNewLength, lpszOld)) {
        const int nTail = nCurrent - i - nOldLength;
        memmove(m_pchData + i + nNewLength, m_pchData + i + nOldLength, nTail);
        if (nNewLength > 0) memcpy(m_pchData + i, lpszNew, nNewLength);
        nCurrent += nNewLength - nOldLength;
        // The next search runs to the terminator, so it has to follow the moved tail at once;
        // after a shrinking replacement stale bytes would be searched otherwise.
        m_pchData[nCurrent] = '\0';
    }
    SetLength(nResultLength);
    return nCount;
}

int CRcString::Remove(char chRemove) {
    const int nLength = GetLength();
    if (!CopyBeforeWrite()) return 0;
    int nKept = 0;
    for (int i = 0; i < nLength;) {
        // The end of the character is found before the move below, which may overwrite its bytes.
        const int nNext = static_cast<int>(NextChar(m_pchData + i) - m_pchData);
        if (!IsChar(m_pchData + i, chRemove)) {
            // Kept characters slide down over the removed ones; nKept never exceeds i, so unread
            // text is not harmed. Removing ',' from "a,b,c" keeps 3 bytes and returns 2.
            memmove(m_pchData + nKept, m_pchData + i, nNext - i);
            nKept += nNext - i;
        }
        i = nNext;
    }
    SetLength(nKept);
    return nLength - nKept;
}

// --- Splitting and single characters ---------------------------------------------------------

BOOL CRcString::SplitOffAt(int nIndex, int nSepLength, CRcString& strOut, BOOL bKeepWhenMissing) {
    // strOut is filled before this string is cut, so it must be a different string. With the
    // separator missing, the result is still TRUE: either strOut is empty and the text stays, or
    // strOut takes it all. A loop that passes bKeepWhenMissing must therefore watch for the first
    // case itself, as the text never runs out.
    if (nIndex >= 0) {
        strOut = Left(nIndex);
        *this = Mid(nIndex + nSepLength);
    } else if (bKeepWhenMissing) {
        strOut.Empty();
    } else {
        strOut = *this;
        Empty();
    }
    return TRUE;
}

BOOL CRcString::SplitOff(char chSep, CRcString& strOut, BOOL bKeepWhenMissing) {
    // An empty string ends a splitting loop. "a,b" yields "a" then "b", and "a," yields only "a",
    // since nothing is left behind the separator.
    if (IsEmpty()) return FALSE;
    return SplitOffAt(Find(chSep), 1, strOut, bKeepWhenMissing);
}

BOOL CRcString::SplitOff(const char* lpszSep, CRcString& strOut, BOOL bKeepWhenMissing) {
    if (IsEmpty()) return FALSE;
    const int nSepLength = lstrlenA(lpszSep);
    // An empty separator counts as missing; a match of length 0 at the start would never shorten
    // the text.
    const int nIndex = nSepLength > 0 ? Find(lpszSep) : -1;
    return SplitOffAt(nIndex, nSepLength, strOut, bKeepWhenMissing);
}

BOOL CRcString::SplitAtLast(char chSep, CRcString& strOut) {
    if (IsEmpty()) return FALSE;
    const int nIndex = ReverseFind(chSep);
    // Without a separator the whole text goes to strOut. With one, "a/b/c" split at '/' leaves
    // "a/b" here and "c" in strOut.
    if (nIndex < 0) {
        strOut = *this;
        Empty();
    } else {
        strOut = Mid(nIndex + 1);
        *this = Left(nIndex);
    }
    return TRUE;
}

void CRcString::SetAt(int nIndex, char ch) {
    // The terminator's place at GetLength() is refused too, so the text cannot lose its end.
    if (nIndex < 0 || nIndex >= GetLength()) {
        ClibVerify("", nIndex, "nIndex >= 0 && nIndex < GetLength()");
        return;
    }
    if (CopyBeforeWrite()) m_pchData[nIndex] = ch;
}
