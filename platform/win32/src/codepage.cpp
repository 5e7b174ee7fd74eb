/*
 * Converts text between byte code pages and UTF-16 behind the Windows entry points, and answers
 * which bytes lead a two-byte character. Both conversions take the same path: argument checks,
 * code page, flags, Decode or Encode over the whole source, then Deliver into the caller's buffer.
 * The code page is resolved before the flags because the flags allowed depend on it, and this
 * order also decides which error a call with several mistakes reports. Nothing is kept between
 * calls.
 */
#include <string_view>

#include "ansi_text.h"
#include "icu_text.h"
#include "text_buffer.h"
#include "windows.h"

using win32text::CodePage;

namespace {

constexpr DWORD kMultiByteFlags =
    MB_PRECOMPOSED | MB_COMPOSITE | MB_USEGLYPHCHARS | MB_ERR_INVALID_CHARS;
constexpr DWORD kWideCharFlags =
    WC_COMPOSITECHECK | WC_DISCARDNS | WC_SEPCHARS | WC_DEFAULTCHAR | WC_NO_BEST_FIT_CHARS;

bool IsDbcs(CodePage codePage) {
    return codePage == CodePage::Gbk || codePage == CodePage::Big5;
}

bool MultiByteFlagsValid(CodePage codePage, DWORD flags) {
    switch (codePage) {
        case CodePage::Utf8:
            // Masks out the one flag allowed and wants nothing left, so MB_ERR_INVALID_CHARS alone
            // passes while adding MB_PRECOMPOSED fails.
            return (flags & ~DWORD{MB_ERR_INVALID_CHARS}) == 0;
        case CodePage::Utf7:
            return flags == 0;
        default:
            // Either of MB_PRECOMPOSED and MB_COMPOSITE may be given, or neither, but not both:
            // they ask for opposite forms.
            return (flags & ~kMultiByteFlags) == 0 &&
                   (flags & (MB_PRECOMPOSED | MB_COMPOSITE)) != (MB_PRECOMPOSED | MB_COMPOSITE);
    }
}

bool WideCharFlagsValid(CodePage codePage, DWORD flags) {
    switch (codePage) {
        case CodePage::Utf8:
            // WC_ERR_INVALID_CHARS is accepted for UTF-8 alone. kWideCharFlags leaves it out, so
            // the double-byte pages refuse it as an invalid flag.
            return (flags & ~DWORD{WC_ERR_INVALID_CHARS}) == 0;
        case CodePage::Utf7:
            return flags == 0;
        default:
            return (flags & ~kWideCharFlags) == 0;
    }
}

// 950 leads its pairs with the same bytes as 936.
bool IsLeadByte(CodePage codePage, BYTE byte) {
    return IsDbcs(codePage) && win32internal::IsLeadByte936(byte);
}

// Code pages of one byte a character that Windows knows without serving them here: the ANSI
// and OEM pages of its locales and the ISO 8859 pages.
bool IsSingleByteCodePage(UINT codePage) {
    switch (codePage) {
        case 437:
        case 737:
        case 775:
        case 850:
        case 852:
        case 855:
        case 857:
        case 858:
        case 860:
        case 861:
        case 862:
        case 863:
        case 864:
        case 865:
        case 866:
        case 869:
        case 874:
        case 20127:
        case 20866:
        case 21866:
            return true;
        default:
            return (codePage >= 1250 && codePage <= 1258) ||
                   (codePage >= 28591 && codePage <= 28599) || codePage == 28603 ||
                   codePage == 28605;
    }
}

// The caller's default character: one byte, or a lead byte and its trail byte.
std::string_view DefaultCharOf(CodePage codePage, LPCSTR given) {
    if (!given) return "?";
    // A lead byte directly before the terminator counts as one byte, so the view never takes in
    // the terminator as a trail byte. The view points into the caller's string and copies nothing.
    const bool twoBytes = IsLeadByte(codePage, static_cast<BYTE>(given[0])) && given[1] != 0;
    return std::string_view(given, twoBytes ? 2 : 1);
}

}  // namespace

extern "C" {

UINT GetACP(void) {
    // The same page that IsDBCSLeadByte assumes through CodePage::Gbk; the two have to change
    // together.
    return 936;
}

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar) {
    const auto resolved = win32text::FromWindowsCodePage(codePage);
    // A known single-byte page has no lead bytes, so FALSE is a real answer here and the last
    // error stays as it was. Only a page that is neither served nor listed sets
    // ERROR_INVALID_PARAMETER.
    if (!resolved && IsSingleByteCodePage(codePage)) return FALSE;
    if (!resolved) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return IsLeadByte(*resolved, testChar);
}

BOOL IsDBCSLeadByte(BYTE testChar) {
    return IsLeadByte(CodePage::Gbk, testChar);
}

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteCount,
                        LPWSTR wide, int wideCount) {
    // A null output buffer is accepted only with a count of 0. An input count of 0 is an error,
    // not an empty text.
    if (!multiByte || multiByteCount == 0 || wideCount < 0 || (wideCount > 0 && !wide))
        return win32text::Fail(ERROR_INVALID_PARAMETER);
    const auto resolved = win32text::FromWindowsCodePage(codePage);
    if (!resolved) return win32text::Fail(ERROR_INVALID_PARAMETER);
    if (!MultiByteFlagsValid(*resolved, flags)) return win32text::Fail(ERROR_INVALID_FLAGS);

    const auto source = win32text::CountedText<char>::Of(multiByte, multiByteCount);
    win32text::Decoded decoded = win32text::Decode(*resolved, source.body);
    // Decode reports replacements instead of stopping at them, so strictness is settled after the
    // fact, before anything reaches the caller's buffer.
    if (decoded.replaced && (flags & MB_ERR_INVALID_CHARS))
        return win32text::Fail(ERROR_NO_UNICODE_TRANSLATION);
    // The terminator is put back before Deliver, so it is part of the text that is measured
    // against wideCount.
    if (source.terminated) decoded.text.push_back(u'\0');
    return win32text::Deliver(std::u16string_view(decoded.text), wide, wideCount);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR multiByte,
                        int multiByteCount, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
    if (!wide || wideCount == 0 || multiByteCount < 0 || (multiByteCount > 0 && !multiByte))
        return win32text::Fail(ERROR_INVALID_PARAMETER);
    const auto resolved = win32text::FromWindowsCodePage(codePage);
    if (!resolved) return win32text::Fail(ERROR_INVALID_PARAMETER);
    if (!WideCharFlagsValid(*resolved, flags)) return win32text::Fail(ERROR_INVALID_FLAGS);
    // The Unicode code pages have no default character to use or report.
    if (!IsDbcs(*resolved) && (defaultChar || usedDefaultChar))
        return win32text::Fail(ERROR_INVALID_PARAMETER);

    const auto source = win32text::CountedText<char16_t>::Of(wide, wideCount);
    win32text::Encoded encoded =
        win32text::Encode(*resolved, source.body, DefaultCharOf(*resolved, defaultChar),
                          !(flags & WC_NO_BEST_FIT_CHARS));
    // Reached with the flag set only for UTF-8, since WideCharFlagsValid has refused it for the
    // other pages.
    if (encoded.replaced && (flags & WC_ERR_INVALID_CHARS))
        return win32text::Fail(ERROR_NO_UNICODE_TRANSLATION);
    if (usedDefaultChar) *usedDefaultChar = encoded.replaced ? TRUE : FALSE;
    if (source.terminated) encoded.bytes.push_back('\0');
    return win32text::Deliver(std::string_view(encoded.bytes), multiByte, multiByteCount);
}
}
