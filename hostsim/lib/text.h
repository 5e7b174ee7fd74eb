// The module speaks GBK; people read the trace in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace hostsim {

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace hostsim
