// The module speaks GBK; the fixtures and the trace are UTF-8.
#pragma once

#include <string>

namespace winhost {

std::string Gbk(const std::string& utf8);
std::string Utf8(const std::string& gbk);

}  // namespace winhost
