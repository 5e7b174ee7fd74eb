// Conversions to and from wide and UTF-8 text, system wide strings and whole files.
#include <climits>
#include <cstdio>
#include <string>

#include "base/debug/clib_verify.h"
#include "base/strings/rc_string.h"
#include "base/encodings/code_page_text.h"

// --- Wide text -------------------------------------------------------------------------------

void CRcString::AssignWide(const WCHAR* lpch, int nLength) {
    if (lpch == nullptr || nLength <= 0) {
        AssignCopy(0, "");
        return;
    }
    // Two bytes for each wide character is the upper bound, so one conversion pass suffices with
    // no measuring call first: 10 wide characters get room for 20 bytes.
    const int nRoom = nLength * 2;  // a GBK character takes at most two bytes
    char* pszBuf = AllocBeforeWrite(nRoom);
    if (pszBuf == nullptr) {
        ClibVerify("", 0, "pszBuf != NULL");
        return;
    }
    // Given an explicit length, the call writes no terminator and returns just the bytes written,
    // so SetLength has to fix the end. A failed conversion returns 0 and leaves the string empty.
    const int nConverted =
        WideCharToMultiByte(CP_ACP, 0, lpch, nLength, pszBuf, nRoom, nullptr, nullptr);
    SetLength(nConverted > 0 ? nConverted : 0);
}

CRcString::CRcString(const WCHAR* lpsz) {
    // Init must come first, as AssignWide works on the buffer the string already holds.
    Init();
    if (lpsz != nullptr) AssignWide(lpsz, static_cast<int>(std::char_traits<WCHAR>::length(lpsz)));
}

CRcString::CRcString(const WCHAR* lpch, int nLength) {
    Init();
    AssignWide(lpch, nLength);
}

const CRcString& CRcString::operator=(const WCHAR* lpsz) {
    // A NULL text passes length 0, which AssignWide turns into the empty string.
    AssignWide(lpsz, lpsz != nullptr ? static_cast<int>(std::char_traits<WCHAR>::length(lpsz)) : 0);
    return *this;
}

// Measures with a first call that has no output buffer, then converts into a BSTR of that size.
// The caller owns the result and frees it with SysFreeString. An empty string measures 0 and
// yields an empty BSTR, not NULL.
BSTR CRcString::AllocSysString() const {
    const int nWide = MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), nullptr, 0);
    BSTR bstr = SysAllocStringLen(nullptr, nWide);
    if (bstr != nullptr && nWide > 0) {
        MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), bstr, nWide);
    }
    return bstr;
}

BSTR CRcString::SetSysString(BSTR* pbstr) const {
    const int nWide = MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), nullptr, 0);
    // Replaces the caller's BSTR, so the old pointer value must not be used afterwards. The new
    // one has its length but no defined contents until the next call fills it.
    if (!SysReAllocStringLen(pbstr, nullptr, nWide)) return nullptr;
    if (nWide > 0) MultiByteToWideChar(CP_ACP, 0, m_pchData, GetLength(), *pbstr, nWide);
    return *pbstr;
}

// --- UTF-8 -----------------------------------------------------------------------------------

namespace {

// The converted text of nLength bytes, through a buffer of three times the length plus one.
template <typename Convert>
CRcString ConvertedText(const char* lpch, int nLength, Convert convert) {
    // The result is built in a string of its own, so the source bytes may belong to the very
    // string that is assigned afterwards, as in FromUtf8 and ToUtf8.
    CRcString strResult;
    if (lpch == nullptr || nLength <= 0) return strResult;
    const int nRoom = 3 * nLength;
    char* pszBuf = strResult.GetBuffer(nRoom);
    if (pszBuf == nullptr) {
        ClibVerify("", 0, "pszBuf != NULL");
        return strResult;
    }
    // GetBuffer leaves a place for the terminator behind nRoom, hence the extra one: 10 bytes of
    // input give a room of 30 and a size of 31.
    const int nConverted = convert(lpch, nLength, pszBuf, nRoom + 1);
    strResult.ReleaseBuffer(nConverted > 0 ? nConverted : 0);
    return strResult;
}

}  // namespace

void CRcString::SetFromUtf8(const char* pUtf8, int nLength, UINT nCodePage) {
    *this = ConvertedText(pUtf8, nLength,
                          [nCodePage](const char* lpch, int n, char* pszBuf, int nSize) {
                              return Utf8ToCodePage(lpch, n, nCodePage, pszBuf, nSize);
                          });
}

void CRcString::FromUtf8(UINT nCodePage) {
    SetFromUtf8(m_pchData, GetLength(), nCodePage);
}

void CRcString::ToUtf8(UINT nCodePage) {
    *this = ConvertedText(m_pchData, GetLength(),
                          [nCodePage](const char* lpch, int n, char* pszBuf, int nSize) {
                              return CodePageToUtf8(lpch, n, nCodePage, pszBuf, nSize);
                          });
}

// --- Files -----------------------------------------------------------------------------------

namespace {

// The length of an open file, or -1 when it cannot be told (a folder, a device).
long FileLength(FILE* pFile) {
    if (fseek(pFile, 0, SEEK_END) != 0) return -1;
    const long nLength = ftell(pFile);
    // Back to the start, or the read that follows would begin at the end of the file.
    if (fseek(pFile, 0, SEEK_SET) != 0) return -1;
    return nLength;
}

}  // namespace

BOOL CRcString::LoadFromFile(const char* lpszPath) {
    if (lpszPath == nullptr) return FALSE;
    FILE* pFile = fopen(lpszPath, "rb");
    if (pFile == nullptr) return FALSE;
    // Emptied only once the file is open, so a path that cannot be opened leaves the old text in
    // place.
    Empty();
    const long nLength = FileLength(pFile);
    if (nLength > 0 && nLength < INT_MAX / 2) {
        char* pszBuf = GetBuffer(static_cast<int>(nLength));
        if (pszBuf != nullptr) {
            // The length becomes what fread delivered, so a short read keeps only the bytes that
            // arrived.
            ReleaseBuffer(static_cast<int>(fread(pszBuf, 1, nLength, pFile)));
        }
    }
    fclose(pFile);
    return TRUE;
}

BOOL CRcString::SaveToFile(const char* lpszPath) const {
    if (lpszPath == nullptr) return FALSE;
    FILE* pFile = fopen(lpszPath, "wb");
    if (pFile == nullptr) return FALSE;
    // Writes by length, so embedded NULs are saved and no terminator is added.
    fwrite(m_pchData, 1, GetLength(), pFile);
    fclose(pFile);
    return TRUE;
}
