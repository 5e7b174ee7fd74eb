// The fixed text metrics: a font of cell height h draws a single-byte character ceil(h/2) px
// wide and a double-byte (GBK) character h px wide; the default font is 12 px.
#pragma once

#include <string_view>
#include <vector>

#include "windows.h"

namespace win32impl {

constexpr int kDefaultFontHeight = 12;
constexpr int kScreenDpi = 96;

int CellHeight(const LOGFONTA& font);
// The width of a single-byte character: also the font's average width.
inline int NarrowCharWidth(int cellHeight) {
    return (cellHeight + 1) / 2;
}
// Width of the text in one line, and the cell height.
SIZE MeasureLine(int cellHeight, std::string_view text);
// Splits the text into the lines DrawText would show: at line breaks, and with word breaking
// also where a line would overflow the width.
std::vector<std::string_view> LayoutLines(int cellHeight, std::string_view text, UINT format,
                                          int width);

}  // namespace win32impl
