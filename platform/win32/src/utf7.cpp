/*
 * Converts between UTF-16 and UTF-7 in both directions. The encoder splits the text into plain
 * characters, plus signs and runs of everything else, and packs each run into base64; the decoder
 * reverses this in one pass over the bytes. Both keep a small bit buffer, which starts empty for
 * each run.
 */
#include "utf7.h"

#include <array>
#include <cstdint>

namespace win32text {
namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its base64 value, with -1 for bytes outside the alphabet, which is how the
// decoder finds the end of a run.
constexpr std::array<signed char, 256> kBase64Values = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kBase64.size(); ++i)
        values[static_cast<unsigned char>(kBase64[i])] = static_cast<signed char>(i);
    return values;
}();

bool IsWrittenDirectly(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    return std::u16string_view(u"'(),-./:? \t\r\n").find(c) != std::u16string_view::npos ||
           c == u'\0';
}

// A run of characters written in base64, their UTF-16 units big-endian, closed with '-'.
void AppendBase64Run(std::string& out, std::u16string_view units) {
    out += '+';
    // U+00E9 alone is 0000000011101001: the groups 0 and 14 give "AO", and the last four bits,
    // padded with two zeros, give 36, "k", so the run is "+AOk-".
    uint32_t bits = 0;
    int count = 0;
    for (const char16_t unit : units) {
        bits = bits << 16 | unit;
        count += 16;
        while (count >= 6) {
            count -= 6;
            out += kBase64[bits >> count & 0x3F];
        }
        // At most four bits stay behind, so the next 16-bit shift cannot overflow.
        bits &= (1u << count) - 1;
    }
    if (count > 0) out += kBase64[bits << (6 - count) & 0x3F];
    out += '-';
}

}  // namespace

std::u16string DecodeUtf7(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[i++]);
        if (byte != '+') {
            out += static_cast<char16_t>(byte);
            continue;
        }
        if (i < bytes.size() && bytes[i] == '-') {
            out += u'+';
            ++i;
            continue;
        }
        uint32_t bits = 0;
        int count = 0;
        for (; i < bytes.size(); ++i) {
            const int value = kBase64Values[static_cast<unsigned char>(bytes[i])];
            if (value < 0) break;
            // At most 15 bits are waiting before six more arrive, so 22 are enough; the cast below
            // drops those already used.
            bits = (bits << 6 | static_cast<uint32_t>(value)) & 0x3FFFFF;
            count += 6;
            if (count >= 16) {
                count -= 16;
                out += static_cast<char16_t>(bits >> count);
            }
        }
        if (i < bytes.size() && bytes[i] == '-') ++i;
    }
    return out;
}

std::string EncodeUtf7(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (size_t i = 0; i < text.size();) {
        const char16_t c = text[i];
        if (c == u'+') {
            out += "+-";
            ++i;
        } else if (IsWrittenDirectly(c)) {
            out += static_cast<char>(c);
            ++i;
        } else {
            // Neighbouring characters share one run, which stops before a plus sign because that
            // has its own form, "+-".
            size_t end = i;
            while (end < text.size() && text[end] != u'+' && !IsWrittenDirectly(text[end])) ++end;
            AppendBase64Run(out, text.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

}  // namespace win32text
