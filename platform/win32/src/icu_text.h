// The stand-in's one road to ICU for code-page conversion, Chinese script mapping and
// collation; the Win32 entry points check arguments and shape results around it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win32/types.h"

namespace win32text {

enum class CodePage { Gbk, Big5, Utf8, Utf7 };

// The code page behind a Windows code-page number (CP_ACP is 936), or nothing when the
// stand-in does not serve it.
std::optional<CodePage> FromWindowsCodePage(UINT codePage);

struct Decoded {
    std::u16string text;
    bool replaced = false;  // some input was invalid or unassigned and was replaced
};
// Invalid input becomes "?" in 936 and 950 and U+FFFD in UTF-8; UTF-7 takes any input.
Decoded Decode(CodePage codePage, std::string_view bytes);

struct Encoded {
    std::string bytes;
    bool replaced = false;  // some character was unrepresentable or an unpaired surrogate
};
// Unrepresentable characters become replacement (936, 950); unpaired surrogates become
// U+FFFD in UTF-8 and stay as they are in UTF-7. bestFit allows ICU's fallback mappings.
Encoded Encode(CodePage codePage, std::u16string_view text, std::string_view replacement,
               bool bestFit);

enum class Script { Simplified, Traditional };
std::u16string MapScript(std::u16string_view text, Script target);

// Collation of the user's locale (Chinese, pinyin order): negative, 0 or positive.
int Collate(std::u16string_view first, std::u16string_view second, bool ignoreCase);

}  // namespace win32text
