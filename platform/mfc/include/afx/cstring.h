// CString: the framework's byte string in the multibyte (GBK, code page 936) build. Positions
// and lengths are bytes; searching, trimming, case mapping and reversal step over characters,
// so they never match or split the trail byte of a double-byte character.
// Pass a CString through "..." as (LPCTSTR)s or s.GetString().
#pragma once

#include <cstdarg>
#include <string>

#include "windows.h"

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    // A resource id made with MAKEINTRESOURCE loads that string, as the framework does.
    CString(LPCTSTR text);
    CString(const unsigned char* text) : CString(reinterpret_cast<LPCTSTR>(text)) {}
    CString(LPCTSTR text, int length);
    // A UTF-16 text (a BSTR) in the ANSI code page; null is empty.
    CString(LPCWSTR text);
    explicit CString(TCHAR ch, int repeat = 1);
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(LPCTSTR text);
    CString& operator=(TCHAR ch);
    CString& operator+=(const CString& text);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(TCHAR ch);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    TCHAR GetAt(int index) const { return m_text[static_cast<size_t>(index)]; }
    TCHAR operator[](int index) const { return GetAt(index); }
    void SetAt(int index, TCHAR ch) { m_text[static_cast<size_t>(index)] = ch; }
    operator LPCTSTR() const { return m_text.c_str(); }
    LPCTSTR GetString() const { return m_text.c_str(); }

    int Compare(LPCTSTR text) const;
    int CompareNoCase(LPCTSTR text) const;  // ASCII letters only, as the multibyte build
    int Collate(LPCTSTR text) const { return Compare(text); }
    int CollateNoCase(LPCTSTR text) const { return CompareNoCase(text); }

    // Out-of-range positions and counts are clamped to the string.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(TCHAR oldCh, TCHAR newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(TCHAR ch);
    int Insert(int index, TCHAR ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    void Format(LPCTSTR format, ...);
    void Format(UINT formatId, ...);
    void FormatV(LPCTSTR format, va_list args);
    void AppendFormat(LPCTSTR format, ...);

    // Blanks are the single-byte white-space characters.
    CString& TrimLeft();
    CString& TrimLeft(TCHAR target);
    CString& TrimLeft(LPCTSTR targets);
    CString& TrimRight();
    CString& TrimRight(TCHAR target);
    CString& TrimRight(LPCTSTR targets);
    CString& Trim() { return TrimRight().TrimLeft(); }
    CString& Trim(TCHAR target) { return TrimRight(target).TrimLeft(target); }
    CString& Trim(LPCTSTR targets) { return TrimRight(targets).TrimLeft(targets); }

    // Byte index of the first match at or after start (a character boundary), or -1.
    int Find(TCHAR ch, int start = 0) const;
    int Find(LPCTSTR text, int start = 0) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR charSet) const;

    // A writable buffer of at least minLength bytes plus the terminator; ReleaseBuffer ends the
    // writing and sets the length (to the terminated length for -1).
    LPTSTR GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);
    LPTSTR GetBufferSetLength(int newLength);
    void FreeExtra() { m_text.shrink_to_fit(); }

    // From the string table of the current resource module.
    BOOL LoadString(UINT id);

    // A new COM string of the text read in the ANSI code page; the caller frees it.
    BSTR AllocSysString() const;

private:
    std::string m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCTSTR b);
CString operator+(LPCTSTR a, const CString& b);
CString operator+(const CString& a, TCHAR b);
CString operator+(TCHAR a, const CString& b);

inline bool operator==(const CString& a, const CString& b) {
    return a.Compare(b) == 0;
}
inline bool operator==(const CString& a, LPCTSTR b) {
    return a.Compare(b) == 0;
}
inline bool operator==(LPCTSTR a, const CString& b) {
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b) {
    return a.Compare(b) != 0;
}
inline bool operator!=(const CString& a, LPCTSTR b) {
    return a.Compare(b) != 0;
}
inline bool operator!=(LPCTSTR a, const CString& b) {
    return b.Compare(a) != 0;
}
inline bool operator<(const CString& a, const CString& b) {
    return a.Compare(b) < 0;
}
inline bool operator<(const CString& a, LPCTSTR b) {
    return a.Compare(b) < 0;
}
inline bool operator<(LPCTSTR a, const CString& b) {
    return b.Compare(a) > 0;
}
inline bool operator>(const CString& a, const CString& b) {
    return a.Compare(b) > 0;
}
inline bool operator>(const CString& a, LPCTSTR b) {
    return a.Compare(b) > 0;
}
inline bool operator>(LPCTSTR a, const CString& b) {
    return b.Compare(a) < 0;
}
inline bool operator<=(const CString& a, const CString& b) {
    return a.Compare(b) <= 0;
}
inline bool operator<=(const CString& a, LPCTSTR b) {
    return a.Compare(b) <= 0;
}
inline bool operator<=(LPCTSTR a, const CString& b) {
    return b.Compare(a) >= 0;
}
inline bool operator>=(const CString& a, const CString& b) {
    return a.Compare(b) >= 0;
}
inline bool operator>=(const CString& a, LPCTSTR b) {
    return a.Compare(b) >= 0;
}
inline bool operator>=(LPCTSTR a, const CString& b) {
    return b.Compare(a) <= 0;
}
