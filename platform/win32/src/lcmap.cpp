/*
 * Converts ANSI text between simplified and traditional Chinese. The locale chooses the code page,
 * the bytes are decoded to UTF-16, mapped to the wanted script and encoded in the same code page,
 * and the result goes to the caller's buffer.
 */
#include <optional>

#include "icu_text.h"
#include "text_buffer.h"
#include "windows.h"

using win32text::CodePage;

namespace {

constexpr LCID kUserDefaultLocale = 0x0400;
constexpr LCID kSystemDefaultLocale = 0x0800;

// The ANSI code page of the locales the stand-in serves: the user's is Chinese (PRC).
std::optional<CodePage> AnsiCodePageOf(LCID locale) {
    // Drops the sort order in the upper half of the LCID.
    const WORD language = static_cast<WORD>(locale & 0xFFFF);
    switch (language) {
        case 0x0404:  // Taiwan
        case 0x0C04:  // Hong Kong
        case 0x1404:  // Macao
            return CodePage::Big5;
        case 0:
        case kUserDefaultLocale:
        case kSystemDefaultLocale:
            return CodePage::Gbk;
        default:
            // The low ten bits are the primary language: 0x0804 & 0x3FF is 0x04, Chinese. The Big5
            // locales share that value, so their cases have to come first.
            if ((language & 0x3FF) == 0x04) return CodePage::Gbk;
            return std::nullopt;
    }
}

}  // namespace

extern "C" {

int LCMapStringA(LCID locale, DWORD flags, LPCSTR source, int sourceCount, LPSTR destination,
                 int destinationCount) {
    if (!source || sourceCount == 0 || destinationCount < 0 ||
        (destinationCount > 0 && !destination))
        return win32text::Fail(ERROR_INVALID_PARAMETER);
    // Exactly one of the two flags is accepted; both together, or either with another flag, fail.
    if (flags != LCMAP_SIMPLIFIED_CHINESE && flags != LCMAP_TRADITIONAL_CHINESE)
        return win32text::Fail(ERROR_INVALID_FLAGS);
    const auto codePage = AnsiCodePageOf(locale);
    if (!codePage) return win32text::Fail(ERROR_INVALID_PARAMETER);

    const auto text = win32text::CountedText<char>::Of(source, sourceCount);
    const auto script = flags == LCMAP_TRADITIONAL_CHINESE ? win32text::Script::Traditional
                                                           : win32text::Script::Simplified;
    const std::u16string mapped =
        win32text::MapScript(win32text::Decode(*codePage, text.body).text, script);
    // A mapped character that the code page lacks may become a near equivalent, or else "?".
    std::string result = win32text::Encode(*codePage, mapped, "?", true).bytes;
    // The terminator was kept out of the conversion and returns only if the source's count took it
    // in.
    if (text.terminated) result.push_back('\0');
    return win32text::Deliver(std::string_view(result), destination, destinationCount);
}
}
