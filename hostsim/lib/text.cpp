/*
 * Converts between GBK and UTF-8 through one iconv loop that replaces what it cannot convert, and
 * copies text into fixed-size buffers, cutting it to fit.
 */
#include "hostsim/lib/text.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace hostsim {
namespace {

// Undecodable bytes are shown as "?" rather than dropping the rest of the text.
std::string convert(const char* to, const char* from, std::string_view in) {
    iconv_t cd = iconv_open(to, from);
    // Without a converter for the pair the text passes through unchanged.
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    out.resize(in.size() * 4 + 4);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
        if (dstLeft == 0) break;
        // iconv stops at the offending byte, so one byte is skipped and the loop resumes; a
        // three-byte UTF-8 character that GBK lacks becomes three question marks.
        ++src;
        --srcLeft;
        *dst++ = '?';
        --dstLeft;
    }
    out.resize(out.size() - dstLeft);
    iconv_close(cd);
    return out;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    return convert("UTF-8", "GBK", gbk);
}

std::string Utf8ToGbk(std::string_view utf8) {
    return convert("GBK", "UTF-8", utf8);
}

int CopyOut(std::string_view text, char* buffer, int size) {
    if (!buffer || size < 1) return 0;
    // With size 5, a seven-byte text gives four bytes and the zero, and returns 4.
    const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

}  // namespace hostsim
