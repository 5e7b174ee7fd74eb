// Texts as the host hands them over. The module speaks GBK; people read the trace in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace hostsim {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

// A text the module may pass as null.
inline std::string OrEmpty(const char* text) {
    return text ? text : "";
}

// Copies at most size - 1 bytes and a closing zero into the module's buffer; the bytes copied.
// Nothing is written to a null buffer or one of no size.
int CopyOut(std::string_view text, char* buffer, int size);

}  // namespace hostsim
