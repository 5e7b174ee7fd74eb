// The .rc file is UTF-8; the tables carry GBK (through ICU's windows-936-2000, the table the
// stand-in converts with) and the binary resources UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rcgen {

// Nothing when the text is not valid UTF-8 or has a character that GBK lacks.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);
// Nothing when the text is not valid UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view utf8);

}  // namespace rcgen
