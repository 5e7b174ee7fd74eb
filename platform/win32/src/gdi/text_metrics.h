// The fixed text metrics: a font of cell height h draws a single-byte character ceil(h/2) px
// wide and a double-byte (GBK) character h px wide; the default font is 12 px.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "windows.h"

namespace win32impl {
// The library's own: its calls bind within it, with no look-up through the symbol table.
#pragma GCC visibility push(hidden)

constexpr int kDefaultFontHeight = 12;
constexpr int kScreenDpi = 96;

int CellHeight(const LOGFONTA& font);
// The width of a single-byte character: also the font's average width.
inline int NarrowCharWidth(int cellHeight) {
    return (cellHeight + 1) / 2;
}
// Whether every byte is below 0x80, each a character of its own: read a word at a time, the
// last one overlapping the word before it rather than reading past the end.
inline bool SingleBytesOnly(std::string_view text) {
    const char* p = text.data();
    const size_t n = text.size();
    if (n >= 8) {
        uint64_t word;
        for (size_t i = 0; i + 8 <= n; i += 8) {
            std::memcpy(&word, p + i, sizeof word);
            if (word & 0x8080808080808080u) return false;
        }
        std::memcpy(&word, p + n - 8, sizeof word);
        return !(word & 0x8080808080808080u);
    }
    if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, p, sizeof head);
        std::memcpy(&tail, p + n - 4, sizeof tail);
        return !((head | tail) & 0x80808080u);
    }
    unsigned bits = 0;
    for (size_t i = 0; i < n; ++i) bits |= static_cast<unsigned char>(p[i]);
    return !(bits & 0x80u);
}

// MeasureLine for a text with bytes of 0x80 and above.
SIZE MeasureMixedLine(int cellHeight, std::string_view text);
// Width of the text in one line, and the cell height.
inline SIZE MeasureLine(int cellHeight, std::string_view text) {
    if (SingleBytesOnly(text))
        return SIZE{static_cast<LONG>(text.size()) * NarrowCharWidth(cellHeight), cellHeight};
    return MeasureMixedLine(cellHeight, text);
}
// Splits the text into the lines DrawText would show: at line breaks, and with word breaking
// also where a line would overflow the width.
std::vector<std::string_view> LayoutLines(int cellHeight, std::string_view text, UINT format,
                                          int width);

#pragma GCC visibility pop
}  // namespace win32impl
