// ICU's converters called directly: the independent truth the module's converters are
// checked against. Invalid input takes ICU's own substitutes.
#pragma once

#include <string>
#include <string_view>

namespace icu_reference {

constexpr const char* kGbk = "windows-936-2000";
constexpr const char* kBig5 = "windows-950-2000";
constexpr const char* kUtf8 = "UTF-8";

std::u16string Decode(const char* converter, std::string_view bytes);
std::string Encode(const char* converter, std::u16string_view text);

// A text with ASCII, simplified Chinese, full-width forms, the Latin-1 and Greek signs GBK
// holds, the euro sign (a single byte in code page 936) and the user-defined area.
std::u16string MixedChineseText();

}  // namespace icu_reference
