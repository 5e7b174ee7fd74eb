#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ui/report_column_title.h"
#include "ui/report_list_ctrl.h"
#include "ui/report_output.h"

namespace {

constexpr int kTitleBuffer = 128;
constexpr size_t kPieceBytes = 1 << 16;

// A value and its tab: ="value" keeps a spreadsheet from reading it as a number.
void appendValue(std::string& out, std::string_view value, bool asText) {
    if (value.empty()) {
        out += '\t';
        return;
    }
    if (asText) out += "=\"";
    out += value;
    if (asText) out += '"';
    out += '\t';
}

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');  // as CString::Trim
}

std::string_view trimmed(std::string_view text) {
    size_t first = 0, end = text.size();
    while (first < end && isBlank(text[first])) ++first;
    while (end > first && isBlank(text[end - 1])) --end;
    return text.substr(first, end - first);
}

}  // namespace

BOOL ExportReportText(CReportListCtrl* list, LPCTSTR path) {
    // Text mode: each line's "\n" is written as CR LF.
    FILE* file = std::fopen(path, "w");
    if (!file) return FALSE;
    const int rows = list->GetItemCount();
    CXHeaderCtrl& header = list->GetHeader();
    const int columns = header.GetItemCount();
    std::vector<bool> asText;
    std::string out;
    if (rows > 0) {
        for (int c = 0; c < columns; ++c) {
            CString title;
            ReadColumnTitle(header, c, kTitleBuffer, title);
            appendValue(out, title.GetString(), true);
            const int type = header.GetColumnType(c);
            asText.push_back(type != CXHeaderCtrl::kTypeInteger &&
                             type != CXHeaderCtrl::kTypeDecimal);
        }
        out += '\n';
    }
    // Written a piece at a time: the pieces' buffers are reused, where the whole text's would be
    // fresh pages on every export.
    bool written = true;
    const auto write = [&] {
        written = std::fwrite(out.data(), 1, out.size(), file) == out.size() && written;
        out.clear();
    };
    char text[CReportListCtrl::kKeptTextSize];
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            const int length = list->CopyKeptText(row, c, text, sizeof text);
            appendValue(out, trimmed(std::string_view(text, static_cast<size_t>(length))),
                        asText[static_cast<size_t>(c)]);
        }
        out += '\n';
        if (out.size() >= kPieceBytes) write();
    }
    write();
    return std::fclose(file) == 0 && written;
}

BOOL CanCreateFile(CReportListCtrl*, LPCTSTR path) {
    FILE* file = std::fopen(path, "w");
    if (!file) return FALSE;
    std::fclose(file);
    return TRUE;
}
