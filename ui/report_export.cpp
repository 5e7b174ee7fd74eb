#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ui/report_column_title.h"
#include "ui/report_list_ctrl.h"
#include "ui/report_output.h"

namespace {

constexpr int kTitleBuffer = 128;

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

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";  // as CString::Trim
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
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
    char text[CReportListCtrl::kKeptTextSize];
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            const int length = list->CopyKeptText(row, c, text, sizeof text);
            appendValue(out, trimmed(std::string_view(text, static_cast<size_t>(length))),
                        asText[static_cast<size_t>(c)]);
        }
        out += '\n';
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written;
}

BOOL CanCreateFile(CReportListCtrl*, LPCTSTR path) {
    FILE* file = std::fopen(path, "w");
    if (!file) return FALSE;
    std::fclose(file);
    return TRUE;
}
