/*
 * Converts between GBK and UTF-8 by way of UTF-16, since the Windows calls only convert to or from
 * wide text.
 */
#include "hostsim/windows/text.h"

#include <windows.h>

namespace winhost {
namespace {

std::string Convert(const std::string& text, UINT from, UINT to) {
    if (text.empty()) return {};
    // This call only measures; with an explicit length no terminator is counted, so the two GBK
    // bytes of one Chinese character give 1.
    const int wide =
        MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring middle(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), middle.data(), wide);
    const int size = WideCharToMultiByte(to, 0, middle.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(to, 0, middle.data(), wide, out.data(), size, nullptr, nullptr);
    return out;
}

}  // namespace

std::string Gbk(const std::string& utf8) {
    return Convert(utf8, CP_UTF8, 936);
}

std::string Utf8(const std::string& gbk) {
    return Convert(gbk, 936, CP_UTF8);
}

}  // namespace winhost
