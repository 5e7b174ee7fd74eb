/*
 * Measures text and breaks it into lines using fixed character widths instead of real glyphs.
 * Widths are added up character by character through CharLengthAt, so that a double-byte character
 * counts once. LayoutLines cuts at line breaks first and, with word breaking on, hands each
 * non-empty line to wrap. The views it returns point into the caller's text, which must outlive
 * them.
 */
#include "text_metrics.h"

#include <cstdlib>
#include <vector>

#include "../ansi_text.h"

namespace win32impl {
namespace {

using win32internal::CharLengthAt;

int charWidth(int cellHeight, size_t length) {
    return length == 2 ? cellHeight : NarrowCharWidth(cellHeight);
}

void wrap(int cellHeight, std::string_view line, int width, std::vector<std::string_view>& out) {
    while (!line.empty()) {
        int used = 0;
        size_t fit = 0, lastSpace = std::string_view::npos;
        for (size_t i = 0; i < line.size();) {
            const size_t n = CharLengthAt(line, i);
            // The first character is taken even when it is wider than width; otherwise fit would
            // stay 0 and a line could make no progress.
            if (used + charWidth(cellHeight, n) > width && fit > 0) break;
            used += charWidth(cellHeight, n);
            if (line[i] == ' ') lastSpace = i;
            i += n;
            fit = i;
        }
        size_t cut = fit;
        if (fit < line.size() && lastSpace != std::string_view::npos && lastSpace > 0)
            cut = lastSpace;  // break between words where there is a space
        out.push_back(line.substr(0, cut));
        line.remove_prefix(cut);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    }
}

}  // namespace

// The sign is dropped: -16 and 16 both give 16, and 0 gives the default of 12.
int CellHeight(const LOGFONTA& font) {
    return font.lfHeight ? std::abs(static_cast<int>(font.lfHeight)) : kDefaultFontHeight;
}

SIZE MeasureMixedLine(int cellHeight, std::string_view text) {
    LONG narrow = 0, wide = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = CharLengthAt(text, i);
        (n == 2 ? wide : narrow) += 1;
        i += n;
    }
    // At height 12, one narrow and one wide character measure 6 + 12 = 18.
    return SIZE{narrow * NarrowCharWidth(cellHeight) + wide * cellHeight, cellHeight};
}

std::vector<std::string_view> LayoutLines(int cellHeight, std::string_view text, UINT format,
                                          int width) {
    std::vector<std::string_view> lines;
    // Line breaks are not looked for here and stay inside the one line returned.
    if (format & DT_SINGLELINE) {
        lines.push_back(text);
        return lines;
    }
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // An empty line must bypass wrap, which would add nothing for it: "a\n\nb" gives three
        // lines, the middle one empty.
        if ((format & DT_WORDBREAK) && !line.empty())
            wrap(cellHeight, line, width, lines);
        else
            lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace win32impl
