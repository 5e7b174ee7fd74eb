// The base library's text string: one pointer to GBK characters that copies share, counting
// their references atomically, until one of them writes (copy on write).
//
// In front of the characters lies a header of reference count, length and allocated length;
// the characters end with a NUL and may contain NULs of their own. Buffers of up to 512
// characters come from four block pools (64, 128, 256, 512), longer ones from the C heap, and
// every empty string points at one shared static header. A count of -1 marks a locked buffer
// (LockBuffer): it belongs to one string that handed out a writable pointer, so copying from it
// copies the text. Strings sharing a buffer may live on different threads; one string object
// is not for two threads at once.
//
// Positions are byte indexes, -1 for not found. Searches and case changes step by characters
// of the multibyte code page, so they never stop on the trail byte of a double-byte character.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>

#include "windows.h"
#include "win32/oleauto.h"

struct CRcStringData {
    LONG nRefs;
    int nDataLength;
    int nAllocLength;  // characters the buffer holds, not counting the NUL

    char* data() { return reinterpret_cast<char*>(this + 1); }
};

constexpr int kRcLargestPooled = 512;

// A buffer past the pools is a block of the C heap that begins with the characters it can hold,
// its hidden room included.
struct CRcHeapBlock {
    size_t nCapacity;
    CRcStringData header;
};

inline CRcHeapBlock* RcHeapBlockOf(CRcStringData* pData) {
    return reinterpret_cast<CRcHeapBlock*>(reinterpret_cast<char*>(pData) -
                                           offsetof(CRcHeapBlock, header));
}

// Grows the allocated length of a buffer past the pools that one string alone holds to nLength
// within its hidden room: count 1, the text where it is. False when the room falls short.
inline bool RcTakeHiddenRoom(CRcStringData* pData, int nLength) {
    if (pData->nAllocLength <= kRcLargestPooled) return false;
    if (static_cast<size_t>(nLength) > RcHeapBlockOf(pData)->nCapacity) return false;
    pData->nRefs = 1;
    pData->nAllocLength = nLength;
    return true;
}

class CRcString {
public:
    CRcString();
    CRcString(const CRcString& stringSrc);
    CRcString(char ch, int nRepeat);
    CRcString(const char* lpsz);  // NULL gives the empty string
    CRcString(const char* lpch, int nLength);
    // Wide texts convert through the ANSI code page.
    CRcString(const WCHAR* lpsz);
    CRcString(const WCHAR* lpch, int nLength);
    explicit CRcString(int nValue);
    // nDecimals below 1 formats with "%f".
    CRcString(double dValue, int nDecimals);
    ~CRcString();

    int GetLength() const { return GetData()->nDataLength; }
    int GetAllocLength() const { return GetData()->nAllocLength; }
    BOOL IsEmpty() const { return GetLength() == 0; }
    operator const char*() const { return m_pchData; }

    // Shares the source's buffer unless either buffer is locked.
    const CRcString& operator=(const CRcString& stringSrc);
    const CRcString& operator=(const char* lpsz);  // NULL counts as ""
    const CRcString& operator=(const WCHAR* lpsz);
    const CRcString& operator=(char ch);
    const CRcString& operator+=(const CRcString& string);
    // Inline, so that appending a literal costs no count of its length.
    const CRcString& operator+=(const char* lpsz) {
        ConcatInPlace(lpsz != nullptr ? static_cast<int>(strlen(lpsz)) : 0, lpsz);
        return *this;
    }
    const CRcString& operator+=(char ch);
    friend CRcString operator+(const CRcString& string1, const CRcString& string2);
    friend CRcString operator+(const CRcString& string, const char* lpsz);
    friend CRcString operator+(const char* lpsz, const CRcString& string);
    friend CRcString operator+(const CRcString& string, char ch);
    friend CRcString operator+(char ch, const CRcString& string);
    // Exactly these bytes; NULL or 0 empties the string.
    void SetBytes(const void* pBytes, int nLength);
    void Empty();

    // New strings, sharing the buffer when the result is the whole string. Negative arguments
    // count as 0; counts reaching past the end are cut.
    CRcString Mid(int nFirst) const;
    CRcString Mid(int nFirst, int nCount) const;
    CRcString Left(int nCount) const;
    CRcString Right(int nCount) const;
    // The leading part made of, or free of, the characters of the set.
    CRcString SpanIncluding(const char* lpszCharSet) const;
    CRcString SpanExcluding(const char* lpszCharSet) const;

    int Find(char ch, int nStart = 0) const;  // a start at or past the length finds nothing
    int Find(const char* lpszSub) const;
    int Find(const char* lpszSub, int nStart) const;  // a start past the length finds nothing
    int FindOneOf(const char* lpszCharSet) const;
    int ReverseFind(char ch) const;

    // Modifications first make the buffer private. Case changes touch single-byte letters only;
    // white space is the single-byte white space of the "C" locale.
    void MakeUpper();
    void MakeLower();
    void MakeReverse();
    void TrimRight();
    void TrimRight(char chTarget);
    void TrimRight(const char* lpszTargets);
    void TrimLeft();
    void TrimLeft(char chTarget);
    void TrimLeft(const char* lpszTargets);
    // Returns the length before the call; a count reaching past the end deletes to the end.
    int Delete(int nIndex, int nCount);
    // The index is clamped to 0 and to the length; return the new length.
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, const char* lpsz);
    // Return the number of replacements. Only single-byte characters match a character. An
    // empty or NULL old text replaces nothing; a NULL new text deletes.
    int Replace(char chOld, char chNew);
    int Replace(const char* lpszOld, const char* lpszNew);
    int Remove(char chRemove);

    // 0 for an empty string, else 1. The part before the first separator goes to strOut and
    // leaves this string together with the separator. Without a separator (an empty one counts
    // as none) everything goes to strOut and this string becomes empty, unless
    // bKeepWhenMissing: then strOut is emptied and this string stays.
    BOOL SplitOff(char chSep, CRcString& strOut, BOOL bKeepWhenMissing);
    BOOL SplitOff(const char* lpszSep, CRcString& strOut, BOOL bKeepWhenMissing);
    // 0 for an empty string, else 1. The part after the last separator goes to strOut and this
    // string keeps the part before it; without one, strOut takes everything.
    BOOL SplitAtLast(char chSep, CRcString& strOut);

    void SetAt(int nIndex, char ch);  // the index must lie inside the length

    // A writable pointer to room for at least max(nMinBufLength, GetLength()) characters that
    // this string alone owns; NULL, after a report, when memory runs out.
    char* GetBuffer(int nMinBufLength);
    // -1 takes the length up to the first NUL.
    void ReleaseBuffer(int nNewLength = -1);
    char* GetBufferSetLength(int nNewLength);
    char* LockBuffer();
    void UnlockBuffer();
    // Moves the text into a buffer allocated for its length, when that is a smaller one.
    void FreeExtra();

    // printf in the platform's dialect. The buffer is sized by an estimate of the longest
    // result, and grown when the result proves longer. No argument may point into this string.
    void Format(const char* pszFormat, ...);
    void FormatV(const char* pszFormat, va_list argList);
    static CRcString FormatNew(const char* pszFormat, ...);

    // The bytes are UTF-8 (SetFromUtf8, FromUtf8) or text of the code page (ToUtf8).
    void SetFromUtf8(const char* pUtf8, int nLength, UINT nCodePage);
    void ToUtf8(UINT nCodePage);
    void FromUtf8(UINT nCodePage);
    // Through the ANSI code page; NULL when memory runs out.
    BSTR AllocSysString() const;
    BSTR SetSysString(BSTR* pbstr) const;
    // The whole file as the string's bytes; 1 when the file opened.
    BOOL LoadFromFile(const char* lpszPath);
    // The bytes without a terminator; 1 when the file opened.
    BOOL SaveToFile(const char* lpszPath) const;

private:
    CRcStringData* GetData() const { return reinterpret_cast<CRcStringData*>(m_pchData) - 1; }
    BOOL IsSharedEmpty() const;
    void Init();
    BOOL AllocBuffer(int nLength);
    void Release();
    static void Release(CRcStringData* pData);
    BOOL OwnsBuffer() const;
    BOOL CopyBeforeWrite();
    char* AllocBeforeWrite(int nLength);
    BOOL GrowTo(int nLength);
    BOOL GrowOwnBuffer(int nLength);
    void SetLength(int nLength);
    void AssignCopy(int nLength, const char* lpch);
    void ConcatCopy(int nLength1, const char* lpch1, int nLength2, const char* lpch2);
    // The common case inline: a buffer of its own with room (hidden room included), and a
    // piece from elsewhere.
    void ConcatInPlace(int nLength, const char* lpch) {
        CRcStringData* pData = GetData();
        // Read as unsigned (a length is never negative): a load that widens with the sign
        // takes longer to receive the length the last append stored.
        const unsigned nOldLength = static_cast<unsigned>(pData->nDataLength);
        const int nNewLength = static_cast<int>(nOldLength) + nLength;
        if (nLength > 0 && pData->nRefs == 1 &&
            (lpch < m_pchData || lpch > m_pchData + nNewLength)) {
            if (nNewLength <= pData->nAllocLength) [[likely]] {
                AppendInRoom(pData, nOldLength, nLength, lpch);
                return;
            }
            if (RcTakeHiddenRoom(pData, nNewLength)) {
                AppendInRoom(pData, nOldLength, nLength, lpch);
                return;
            }
        }
        ConcatGrowing(nLength, lpch);
    }
    void AppendInRoom(CRcStringData* pData, unsigned nOldLength, int nLength, const char* lpch) {
        char* pch = m_pchData;
        const unsigned nNewLength = nOldLength + static_cast<unsigned>(nLength);
        memcpy(pch + nOldLength, lpch, static_cast<size_t>(nLength));
        pch[nNewLength] = '\0';
        pData->nDataLength = static_cast<int>(nNewLength);
    }
    void ConcatGrowing(int nLength, const char* lpch);
    void AssignWide(const WCHAR* lpch, int nLength);
    CRcString Extract(int nFirst, int nCount) const;
    BOOL LiesInBuffer(const char* lpch) const;
    int InsertBytes(int nIndex, const char* lpch, int nLength);
    BOOL SplitOffAt(int nIndex, int nSepLength, CRcString& strOut, BOOL bKeepWhenMissing);

    char* m_pchData;
};

// Through the text pointer these would compare addresses; compare texts with CompareElements,
// strcmp or lstrcmp instead.
bool operator==(const CRcString&, const CRcString&) = delete;
bool operator==(const CRcString&, const char*) = delete;
void operator<=>(const CRcString&, const CRcString&) = delete;
void operator<=>(const CRcString&, const char*) = delete;
