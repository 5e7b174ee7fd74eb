/*
 * Turns a numeric Windows language id into a short text code, an ANSI code page or one of three
 * representative ids. CodePageOfLanguage and NormalizeLanguage first sort the id into a script
 * group, so regional variants share a result, while GetLanguageCode matches exact ids. Ids outside
 * English and Chinese fall in with Simplified Chinese in the grouped lookups.
 */
#include "xml/res_language.h"

#include "base/formatting/bounded_printf.h"

namespace {

constexpr UINT kEnglishUs = 1033;
constexpr UINT kChineseSimplified = 2052;
constexpr UINT kChineseTraditional = 1028;
constexpr UINT kPrimaryEnglish = 9;
constexpr UINT kPrimaryChinese = 4;

// The low ten bits hold the primary language: 2052 is 0x804 and 1028 is 0x404, and both give 4.
UINT PrimaryLanguage(UINT nLanguage) {
    return nLanguage & 0x3FF;
}

// Simplified Chinese is told apart from the other Chinese ids before the primary language.
enum class Script { kEnglish, kSimplified, kTraditional, kOther };

// For example, 3076 (0xC04) has primary language 4 and is not 2052, so it counts as Traditional.
Script ScriptOf(UINT nLanguage) {
    if (PrimaryLanguage(nLanguage) == kPrimaryEnglish) return Script::kEnglish;
    if (nLanguage == kChineseSimplified) return Script::kSimplified;
    if (PrimaryLanguage(nLanguage) == kPrimaryChinese) return Script::kTraditional;
    return Script::kOther;
}

// Null means no code: 2057 is English to ScriptOf but has none here, so GetLanguageCode writes
// "2057".
const char* CodeOf(UINT nLanguage) {
    switch (nLanguage) {
        case kEnglishUs:
            return "enu";
        case kChineseSimplified:
            return "chs";
        case kChineseTraditional:
            return "cht";
        default:
            return nullptr;
    }
}

}  // namespace

char* GetLanguageCode(UINT nLanguage, char* buffer, int size) {
    if (buffer == nullptr || size < 1) return buffer;
    if (const char* code = CodeOf(nLanguage)) {
        BoundedPrintf(buffer, size, "%s", code);
    } else {
        BoundedPrintf(buffer, size, "%d", static_cast<int>(nLanguage));
    }
    return buffer;
}

UINT CodePageOfLanguage(UINT nLanguage) {
    switch (ScriptOf(nLanguage)) {
        case Script::kEnglish:
            return 1252;
        case Script::kTraditional:
            return 950;
        case Script::kSimplified:
        case Script::kOther:
            break;
    }
    return 936;
}

UINT NormalizeLanguage(UINT nLanguage) {
    switch (ScriptOf(nLanguage)) {
        case Script::kEnglish:
            return kEnglishUs;
        case Script::kTraditional:
            return kChineseTraditional;
        case Script::kSimplified:
        case Script::kOther:
            break;
    }
    return kChineseSimplified;
}
