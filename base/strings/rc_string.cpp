// Construction, assignment, concatenation and buffer access: the string's lifetime rules.
#include "base/strings/rc_string.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/debug/clib_verify.h"
#include "base/strings/rc_string_buffers.h"

namespace {

// A null text counts as empty.
int TextLength(const char* lpsz) {
    return lpsz != nullptr ? static_cast<int>(strlen(lpsz)) : 0;
}

}  // namespace

// --- Buffer lifetime -------------------------------------------------------------------------

BOOL CRcString::IsSharedEmpty() const {
    return GetData() == RcEmptyData();
}

void CRcString::Init() {
    m_pchData = RcEmptyData()->data();
}

// Points this string at a new buffer without releasing the one it had; on failure at the
// empty string.
BOOL CRcString::AllocBuffer(int nLength) {
    if (nLength <= 0) {
        Init();
        return TRUE;
    }
    CRcStringData* pData = RcAllocData(nLength);
    if (pData == nullptr) {
        Init();
        return FALSE;
    }
    m_pchData = pData->data();
    return TRUE;
}

// A buffer this string alone holds (count 1, or locked) has no other holder that could count
// it at the same time, so it is freed without the interlocked step.
void CRcString::Release(CRcStringData* pData) {
    if (pData == RcEmptyData()) return;
    if (pData->nRefs <= 1 || InterlockedDecrement(&pData->nRefs) <= 0) RcFreeData(pData);
}

void CRcString::Release() {
    Release(GetData());
    Init();
}

// Whether this string alone holds a buffer of its own, so that it may grow it in place.
BOOL CRcString::OwnsBuffer() const {
    return GetData()->nRefs <= 1 && !IsSharedEmpty();
}

// A buffer this string alone holds, grown to room for more than it has.
BOOL CRcString::GrowOwnBuffer(int nLength) {
    CRcStringData* pGrown = RcGrowData(GetData(), nLength);
    if (pGrown == nullptr) return FALSE;
    m_pchData = pGrown->data();
    return TRUE;
}

// Enlarges or unshares the buffer to room for nLength characters, keeping the text. On failure
// the string keeps its old buffer.
BOOL CRcString::GrowTo(int nLength) {
    CRcStringData* pOld = GetData();
    const int nOldLength = pOld->nDataLength;
    if (OwnsBuffer() && nLength > pOld->nAllocLength) return GrowOwnBuffer(nLength);
    if (!AllocBuffer(std::max(nLength, nOldLength))) {
        m_pchData = pOld->data();
        return FALSE;
    }
    memcpy(m_pchData, pOld->data(), nOldLength);
    SetLength(nOldLength);
    Release(pOld);
    return TRUE;
}

BOOL CRcString::CopyBeforeWrite() {
    return GetData()->nRefs > 1 ? GrowTo(GetLength()) : TRUE;
}

// A private buffer for nLength characters whose old text need not survive.
char* CRcString::AllocBeforeWrite(int nLength) {
    const CRcStringData* pData = GetData();
    if (pData->nRefs > 1 || nLength > pData->nAllocLength) {
        Release();
        if (!AllocBuffer(nLength)) return nullptr;
    }
    return m_pchData;
}

// The shared empty string is never written.
void CRcString::SetLength(int nLength) {
    if (IsSharedEmpty()) return;
    GetData()->nDataLength = nLength;
    m_pchData[nLength] = '\0';
}

void CRcString::AssignCopy(int nLength, const char* lpch) {
    if (nLength <= 0) {
        if (GetData()->nRefs > 1) Release();
        SetLength(0);
        return;
    }
    char* pszBuf = AllocBeforeWrite(nLength);
    if (pszBuf == nullptr) {
        ClibVerify("", 0, "pszBuf != NULL");
        return;
    }
    memmove(pszBuf, lpch, nLength);  // the source may lie in this very buffer
    SetLength(nLength);
}

void CRcString::ConcatCopy(int nLength1, const char* lpch1, int nLength2, const char* lpch2) {
    if (!AllocBuffer(nLength1 + nLength2)) return;
    if (nLength1 > 0) memcpy(m_pchData, lpch1, nLength1);
    if (nLength2 > 0) memcpy(m_pchData + nLength1, lpch2, nLength2);
}

// Appends into the buffer while this string alone holds it, growing it when short of room; a
// shared buffer (the empty string included) is left to its sharers for a new one of the sum.
void CRcString::ConcatGrowing(int nLength, const char* lpch) {
    if (nLength <= 0) return;
    CRcStringData* pOld = GetData();
    const int nOldLength = pOld->nDataLength;
    if (!OwnsBuffer()) {
        ConcatCopy(nOldLength, pOld->data(), nLength, lpch);
        if (IsSharedEmpty()) {  // no room to be had: keep the old text
            m_pchData = pOld->data();
            return;
        }
        Release(pOld);
        return;
    }
    if (nOldLength + nLength > pOld->nAllocLength &&
        !RcTakeHiddenRoom(pOld, nOldLength + nLength)) {
        // The buffer may move, and the piece may be part of this very text.
        const ptrdiff_t nSourceOffset = LiesInBuffer(lpch) ? lpch - m_pchData : -1;
        if (!GrowOwnBuffer(nOldLength + nLength)) return;  // no room: keep the old text
        if (nSourceOffset >= 0) lpch = m_pchData + nSourceOffset;
    }
    memmove(m_pchData + nOldLength, lpch, nLength);
    GetData()->nDataLength = nOldLength + nLength;  // a buffer of its own: never the empty one
    m_pchData[nOldLength + nLength] = '\0';
}

// --- Construction ----------------------------------------------------------------------------

CRcString::CRcString() {
    Init();
}

CRcString::CRcString(const CRcString& stringSrc) {
    if (stringSrc.GetData()->nRefs >= 0) {
        m_pchData = stringSrc.m_pchData;
        InterlockedIncrement(&GetData()->nRefs);
    } else {
        Init();
        AssignCopy(stringSrc.GetLength(), stringSrc.m_pchData);
    }
}

CRcString::CRcString(char ch, int nRepeat) {
    Init();
    if (nRepeat > 0 && AllocBuffer(nRepeat)) memset(m_pchData, ch, nRepeat);
}

CRcString::CRcString(const char* lpsz) {
    Init();
    AssignCopy(TextLength(lpsz), lpsz);
}

CRcString::CRcString(const char* lpch, int nLength) {
    Init();
    if (lpch != nullptr) AssignCopy(nLength, lpch);
}

CRcString::CRcString(int nValue) {
    Init();
    Format("%d", nValue);
}

CRcString::CRcString(double dValue, int nDecimals) {
    Init();
    char szFormat[16];
    if (nDecimals < 1) {
        strcpy(szFormat, "%f");
    } else {
        snprintf(szFormat, sizeof szFormat, "%%.%df", nDecimals);
    }
    Format(szFormat, dValue);
}

CRcString::~CRcString() {
    Release(GetData());
}

// --- Assignment and concatenation ------------------------------------------------------------

const CRcString& CRcString::operator=(const CRcString& stringSrc) {
    if (m_pchData == stringSrc.m_pchData) return *this;
    const bool bThisLocked = GetData()->nRefs < 0 && !IsSharedEmpty();
    if (bThisLocked || stringSrc.GetData()->nRefs < 0) {
        AssignCopy(stringSrc.GetLength(), stringSrc.m_pchData);
    } else {
        InterlockedIncrement(&stringSrc.GetData()->nRefs);
        Release();
        m_pchData = stringSrc.m_pchData;
    }
    return *this;
}

const CRcString& CRcString::operator=(const char* lpsz) {
    AssignCopy(TextLength(lpsz), lpsz);
    return *this;
}

const CRcString& CRcString::operator=(char ch) {
    AssignCopy(1, &ch);
    return *this;
}

const CRcString& CRcString::operator+=(const CRcString& string) {
    ConcatInPlace(string.GetLength(), string.m_pchData);
    return *this;
}

const CRcString& CRcString::operator+=(char ch) {
    ConcatInPlace(1, &ch);
    return *this;
}

CRcString operator+(const CRcString& string1, const CRcString& string2) {
    CRcString result;
    result.ConcatCopy(string1.GetLength(), string1, string2.GetLength(), string2);
    return result;
}

CRcString operator+(const CRcString& string, const char* lpsz) {
    CRcString result;
    result.ConcatCopy(string.GetLength(), string, TextLength(lpsz), lpsz);
    return result;
}

CRcString operator+(const char* lpsz, const CRcString& string) {
    CRcString result;
    result.ConcatCopy(TextLength(lpsz), lpsz, string.GetLength(), string);
    return result;
}

CRcString operator+(const CRcString& string, char ch) {
    CRcString result;
    result.ConcatCopy(string.GetLength(), string, 1, &ch);
    return result;
}

CRcString operator+(char ch, const CRcString& string) {
    CRcString result;
    result.ConcatCopy(1, &ch, string.GetLength(), string);
    return result;
}

void CRcString::SetBytes(const void* pBytes, int nLength) {
    if (pBytes == nullptr || nLength <= 0) {
        Empty();
        return;
    }
    AssignCopy(nLength, static_cast<const char*>(pBytes));
}

void CRcString::Empty() {
    Release();
}

// --- Buffer access ---------------------------------------------------------------------------

char* CRcString::GetBuffer(int nMinBufLength) {
    const CRcStringData* pData = GetData();
    if (pData->nRefs > 1 || nMinBufLength > pData->nAllocLength) {
        if (!GrowTo(nMinBufLength)) return nullptr;
    }
    return m_pchData;
}

void CRcString::ReleaseBuffer(int nNewLength) {
    if (!CopyBeforeWrite()) return;
    const int nAllocLength = GetAllocLength();
    if (nNewLength == -1) nNewLength = static_cast<int>(strnlen(m_pchData, nAllocLength));
    if (nNewLength < 0 || nNewLength > nAllocLength) {
        ClibVerify("", nNewLength, "nNewLength <= GetAllocLength()");
        nNewLength = std::clamp(nNewLength, 0, nAllocLength);
    }
    SetLength(nNewLength);
}

char* CRcString::GetBufferSetLength(int nNewLength) {
    nNewLength = std::max(nNewLength, 0);
    char* pszBuf = GetBuffer(nNewLength);
    if (pszBuf != nullptr) SetLength(nNewLength);
    return pszBuf;
}

char* CRcString::LockBuffer() {
    char* pszBuf = GetBuffer(0);
    if (pszBuf != nullptr && !IsSharedEmpty()) GetData()->nRefs = -1;
    return pszBuf;
}

void CRcString::UnlockBuffer() {
    if (!IsSharedEmpty()) GetData()->nRefs = 1;
}

void CRcString::FreeExtra() {
    const int nLength = GetLength();
    if (nLength == GetAllocLength() && OwnsBuffer()) {
        m_pchData = RcReleaseSpareRoom(GetData())->data();
        return;
    }
    if (nLength == GetAllocLength() || RcAllocLength(nLength) == GetAllocLength()) return;
    CRcStringData* pOld = GetData();
    if (!AllocBuffer(nLength)) {
        m_pchData = pOld->data();
        return;
    }
    memcpy(m_pchData, pOld->data(), nLength);
    Release(pOld);
}
