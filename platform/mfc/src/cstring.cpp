/*
 * Implements a byte string in m_text that may hold double-byte characters of the ANSI code page.
 * Positions and lengths are counted in bytes, while searches, trims and case changes step by
 * CharLength so that a trail byte is not taken for a character of its own. The file-local helpers
 * return byte offsets, which the methods turn into substrings, erasures or results. Direct writing
 * goes through GetBuffer and must end with ReleaseBuffer before the length can be relied on.
 */
#include "afx/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "afx/module_state.h"
#include "mbcs.h"
#include "win32/crt_format.h"

using mfc::mbcs::CharLength;
using mfc::mbcs::InSet;

namespace {

// Covers the space and 0x09 to 0x0D, independent of the locale.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Position of the first character boundary at which text matches needle, from start.
size_t findAtBoundary(std::string_view text, std::string_view needle, size_t start) {
    // Where CharLength takes 0x83 0x5C as one character, the scan goes from 0 to 2 and a backslash
    // (0x5C) is not found inside it. A start past the end fails the test at once, and an empty
    // needle matches at start.
    for (size_t i = start; i + needle.size() <= text.size(); i += CharLength(text, i))
        if (text.compare(i, needle.size(), needle) == 0) return i;
    return std::string_view::npos;
}

// The transform must not turn a single byte into a lead byte, because the step to the next
// character measures the changed text.
template <typename Transform>
void mapSingleByteChars(std::string& text, Transform transform) {
    for (size_t i = 0; i < text.size(); i += CharLength(text, i))
        if (CharLength(text, i) == 1) text[i] = transform(text[i]);
}

// Start of the run of trailing characters that match; text.size() when none does.
template <typename Matches>
size_t trailingRunStart(std::string_view text, Matches matches) {
    // The value text.size() stands for no open run. For "a  b  " the run opens at 1, is dropped at
    // 'b' and opens again at 4, so the result is 4.
    size_t runStart = text.size();
    for (size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        if (!matches(i))
            runStart = text.size();
        else if (runStart == text.size())
            runStart = i;
    }
    return runStart;
}

// As trailingRunStart for single-byte characters below 0x40 (blanks, most punctuation) that
// the byte test accepts. Such a byte never trails a double-byte character, so the run is found
// from the end; only a byte before it that may lead a character (and so take the run's first
// byte as its trail) needs the walk from the start.
template <typename ByteMatches>
size_t trailingLowRunStart(std::string_view text, ByteMatches matches) {
    size_t start = text.size();
    while (start > 0 && static_cast<unsigned char>(text[start - 1]) < 0x40 &&
           matches(text[start - 1]))
        --start;
    // The byte before the run may look like a lead byte and yet be a trail byte itself; only a
    // walk from the start can tell.
    if (start == 0 || start == text.size() || !mfc::mbcs::IsLeadByte(text[start - 1])) return start;
    return trailingRunStart(text,
                            [&](size_t i) { return CharLength(text, i) == 1 && matches(text[i]); });
}

// The test receives a position, not a byte, so that it can look at a whole character.
template <typename Matches>
size_t leadingRunEnd(std::string_view text, Matches matches) {
    size_t i = 0;
    while (i < text.size() && matches(i)) i += CharLength(text, i);
    return i;
}

}  // namespace

CString::CString(LPCTSTR text) {
    // A pointer whose value fits in 16 bits is a string resource id made by MAKEINTRESOURCE and
    // must not be read as text. Null would pass that test as well, so it is ruled out first.
    if (text && IS_INTRESOURCE(text))
        LoadString(static_cast<UINT>(reinterpret_cast<UINT_PTR>(text)));
    else if (text)
        m_text = text;
}

// Copies exactly length bytes, embedded nulls included, so that many must be readable.
CString::CString(LPCTSTR text, int length) {
    if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(TCHAR ch, int repeat) {
    if (repeat > 0) m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(LPCTSTR text) {
    // Building a temporary first gives null and resource ids the constructor's treatment, and lets
    // text point into this string.
    return *this = CString(text);
}

CString& CString::operator=(TCHAR ch) {
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(LPCTSTR text) {
    if (text) m_text += text;
    return *this;
}

CString& CString::operator+=(TCHAR ch) {
    m_text += ch;
    return *this;
}

int CString::Compare(LPCTSTR text) const {
    // Compares up to the first null byte; null counts as empty text.
    return std::strcmp(m_text.c_str(), text ? text : "");
}

int CString::CompareNoCase(LPCTSTR text) const {
    const std::string_view a = m_text, b = text ? text : "";
    size_t i = 0;
    for (; i < a.size() && i < b.size(); i += CharLength(a, i)) {
        const size_t len = CharLength(a, i);
        for (size_t k = 0; k < len && i + k < b.size(); ++k) {
            // Folds ASCII letters only, and leaves the bytes of a double-byte character alone,
            // since a trail byte can equal a letter. Comparing as unsigned puts bytes from 0x80 up
            // after ASCII.
            const auto x = static_cast<unsigned char>(len == 1 ? asciiLower(a[i + k]) : a[i + k]);
            const auto y = static_cast<unsigned char>(len == 1 ? asciiLower(b[i + k]) : b[i + k]);
            if (x != y) return x < y ? -1 : 1;
        }
    }
    // One text is now the beginning of the other, and the shorter sorts first: "AB" against "abc"
    // gives -1.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    // The second clamp relies on the first. On "hello", Mid(2, 10) keeps first at 2 and cuts count
    // to 3, giving "llo"; a first past the end gives an empty string.
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.data() + first, count);
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

// With the set "0123456789", "123abc" gives "123".
CString CString::SpanIncluding(LPCTSTR charSet) const {
    const std::string_view set = charSet ? charSet : "";
    return Left(
        static_cast<int>(leadingRunEnd(m_text, [&](size_t i) { return InSet(m_text, i, set); })));
}

CString CString::SpanExcluding(LPCTSTR charSet) const {
    const std::string_view set = charSet ? charSet : "";
    return Left(
        static_cast<int>(leadingRunEnd(m_text, [&](size_t i) { return !InSet(m_text, i, set); })));
}

CString& CString::MakeUpper() {
    mapSingleByteChars(m_text, asciiUpper);
    return *this;
}

CString& CString::MakeLower() {
    mapSingleByteChars(m_text, asciiLower);
    return *this;
}

CString& CString::MakeReverse() {
    std::string reversed;
    reversed.reserve(m_text.size());
    // Each character is put in front as a unit, so the two bytes of a double-byte character keep
    // their order.
    for (size_t i = 0; i < m_text.size(); i += CharLength(m_text, i))
        reversed.insert(0, m_text, i, CharLength(m_text, i));
    m_text = std::move(reversed);
    return *this;
}

int CString::Replace(TCHAR oldCh, TCHAR newCh) {
    int count = 0;
    for (size_t i = 0; i < m_text.size(); i += CharLength(m_text, i)) {
        if (CharLength(m_text, i) == 1 && m_text[i] == oldCh) {
            m_text[i] = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
    const std::string_view from = oldText ? oldText : "", to = newText ? newText : "";
    // An empty search text would match at the same position for ever.
    if (from.empty()) return 0;
    std::string result;
    int count = 0;
    size_t pos = 0;
    // The search goes on after the match in the old text, so inserted text is not searched again:
    // replacing "a" by "aa" in "aba" gives "aabaa" and 2.
    for (size_t hit; (hit = findAtBoundary(m_text, from, pos)) != std::string_view::npos;
         pos = hit + from.size()) {
        result.append(m_text, pos, hit - pos).append(to);
        ++count;
    }
    // Adds the tail after the last match. m_text stays untouched until here, so both arguments may
    // point into it.
    if (count) m_text = result.append(m_text, pos);
    return count;
}

int CString::Remove(TCHAR ch) {
    std::string kept;
    int count = 0;
    for (size_t i = 0; i < m_text.size(); i += CharLength(m_text, i)) {
        const size_t len = CharLength(m_text, i);
        if (len == 1 && m_text[i] == ch)
            ++count;
        else
            kept.append(m_text, i, len);
    }
    m_text = std::move(kept);
    return count;
}

int CString::Insert(int index, TCHAR ch) {
    // A null character becomes an empty string, so it inserts nothing.
    return Insert(index, std::string(1, ch).c_str());
}

int CString::Insert(int index, LPCTSTR text) {
    // An index out of range is moved to the nearest end, so a large one appends.
    index = std::clamp(index, 0, GetLength());
    if (text) m_text.insert(static_cast<size_t>(index), text);
    return GetLength();
}

int CString::Delete(int index, int count) {
    // A negative index becomes 0 with count unchanged, so Delete(-2, 3) removes the first three
    // bytes. A count past the end erases up to it.
    index = std::max(index, 0);
    if (count > 0 && index < GetLength())
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::FormatV(LPCTSTR format, va_list args) {
    va_list measure;
    // A va_list can be walked only once, and the text is formatted twice: to measure it, then to
    // write it.
    va_copy(measure, args);
    const int length = QvVsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // An error and an empty result both leave the string empty.
    if (length <= 0) {
        m_text.clear();
        return;
    }
    // The extra byte is for the terminator, which pop_back then removes. Writing to a separate
    // string lets the arguments refer to this string's own text.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    QvVsnprintf(text.data(), text.size(), format, args);
    text.pop_back();
    m_text = std::move(text);
}

void CString::Format(LPCTSTR format, ...) {
    va_list ap;
    va_start(ap, format);
    FormatV(format, ap);
    va_end(ap);
}

void CString::Format(UINT formatId, ...) {
    CString format;
    format.LoadString(formatId);
    va_list ap;
    va_start(ap, formatId);
    FormatV(format, ap);
    va_end(ap);
}

void CString::AppendFormat(LPCTSTR format, ...) {
    // Formatted apart because FormatV replaces the whole content of its string.
    CString more;
    va_list ap;
    va_start(ap, format);
    more.FormatV(format, ap);
    va_end(ap);
    *this += more;
}

CString& CString::TrimLeft() {
    m_text.erase(0, leadingRunEnd(m_text, [&](size_t i) { return isBlank(m_text[i]); }));
    return *this;
}

CString& CString::TrimLeft(TCHAR target) {
    m_text.erase(0, leadingRunEnd(m_text, [&](size_t i) {
                     return CharLength(m_text, i) == 1 && m_text[i] == target;
                 }));
    return *this;
}

CString& CString::TrimLeft(LPCTSTR targets) {
    const std::string_view set = targets ? targets : "";
    m_text.erase(0, leadingRunEnd(m_text, [&](size_t i) { return InSet(m_text, i, set); }));
    return *this;
}

CString& CString::TrimRight() {
    m_text.erase(trailingLowRunStart(m_text, isBlank));
    return *this;
}

CString& CString::TrimRight(TCHAR target) {
    // From 0x40 up, the target can also be a trail byte, as 0x5C can, so the text has to be walked
    // from the start.
    if (static_cast<unsigned char>(target) < 0x40)
        m_text.erase(trailingLowRunStart(m_text, [target](char c) { return c == target; }));
    else
        m_text.erase(trailingRunStart(
            m_text, [&](size_t i) { return CharLength(m_text, i) == 1 && m_text[i] == target; }));
    return *this;
}

CString& CString::TrimRight(LPCTSTR targets) {
    const std::string_view set = targets ? targets : "";
    // The set may hold double-byte characters, so the scan from the end does not apply.
    m_text.erase(trailingRunStart(m_text, [&](size_t i) { return InSet(m_text, i, set); }));
    return *this;
}

int CString::Find(TCHAR ch, int start) const {
    // A start above zero is taken to be a character boundary; inside a double-byte character the
    // steps would be out of phase.
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < m_text.size();
         i += CharLength(m_text, i))
        if (CharLength(m_text, i) == 1 && m_text[i] == ch) return static_cast<int>(i);
    return -1;
}

int CString::Find(LPCTSTR text, int start) const {
    // A start equal to the length is allowed, so empty text is found at the very end.
    if (!text || start > GetLength()) return -1;
    const size_t hit = findAtBoundary(m_text, text, static_cast<size_t>(std::max(start, 0)));
    return hit == std::string_view::npos ? -1 : static_cast<int>(hit);
}

int CString::ReverseFind(TCHAR ch) const {
    int last = -1;
    // Searches forward, since character boundaries are known only from the start. A match is one
    // byte long, so i + 1 is again a boundary.
    for (int i = Find(ch); i >= 0; i = Find(ch, i + 1)) last = i;
    return last;
}

int CString::FindOneOf(LPCTSTR charSet) const {
    const std::string_view set = charSet ? charSet : "";
    const size_t end = leadingRunEnd(m_text, [&](size_t i) { return !InSet(m_text, i, set); });
    // Reaching the end means that no character was in the set.
    return end == m_text.size() ? -1 : static_cast<int>(end);
}

LPTSTR CString::GetBuffer(int minLength) {
    // Grows the string with null bytes and never shrinks it, so the old text stays readable. The
    // pointer holds only until the string next changes.
    if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means up to the first null byte. The minimum below keeps a larger value
    // from growing the string.
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_text.c_str()));
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

// Sets the length exactly, cutting or padding with nulls; the caller fills the bytes in place.
LPTSTR CString::GetBufferSetLength(int newLength) {
    m_text.resize(static_cast<size_t>(std::max(newLength, 0)));
    return m_text.data();
}

CString operator+(const CString& a, const CString& b) {
    return CString(a) += b;
}
CString operator+(const CString& a, LPCTSTR b) {
    return CString(a) += b;
}
CString operator+(LPCTSTR a, const CString& b) {
    return CString(a) += b;
}
CString operator+(const CString& a, TCHAR b) {
    return CString(a) += b;
}
CString operator+(TCHAR a, const CString& b) {
    return CString(a) += b;
}

// The caller frees the result with SysFreeString; it is null when allocation fails. The length is
// passed explicitly, so embedded nulls survive and SysAllocStringLen adds the terminator.
BSTR CString::AllocSysString() const {
    const int length = MultiByteToWideChar(CP_ACP, 0, m_text.data(), GetLength(), nullptr, 0);
    BSTR text = SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (text && length > 0)
        MultiByteToWideChar(CP_ACP, 0, m_text.data(), GetLength(), text, length);
    return text;
}

CString::CString(LPCWSTR text) {
    if (!text || !*text) return;
    const int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The length includes the terminator because -1 was passed: "abc" gives 4, and the last resize
    // cuts it to 3. A result of 0 is a failed conversion, and 1 is the terminator alone.
    if (length <= 1) return;
    m_text.resize(static_cast<size_t>(length));
    WideCharToMultiByte(CP_ACP, 0, text, -1, m_text.data(), length, nullptr, nullptr);
    m_text.resize(static_cast<size_t>(length - 1));
}
