/*
 * Turns a cached or fresh counterparty answer into list rows, one per answer row, cutting a single
 * field into cells and handing the fitted column widths back to the caller.
 */
#include "features/bond_pledged_repo/common/counterparty_rows.h"

#include <algorithm>

#include "base/strings/fields.h"
#include "features/common/measured_list.h"

namespace {

constexpr int kRecordField = 1227, kRecordSize = 512, kPartSize = 64;
constexpr char kPartSeparator = ',';
constexpr int kColumnMargin = 20;
constexpr COLORREF kRowText = RGB(0, 0, 128);
constexpr COLORREF kListBack = RGB(250, 250, 250);

}  // namespace

int FillCounterpartyRows(CReportListCtrl& list, IKxJob& answer, int columns, int* widths) {
    CMeasuredFill fill(list, widths, columns, kRowText, kListBack);
    const int rows = answer.GetRowCount();
    answer.Rewind();
    for (int row = 0; row < rows && answer.NextRow(); ++row) {
        // Starts empty for each row, so a field that yields nothing cannot repeat the previous
        // row's text.
        char record[kRecordSize] = "";
        answer.GetField(kRecordField, record, sizeof record, 0);
        for (int column = 0; column < columns; ++column) {
            char part[kPartSize];
            // Columns count from 0 but parts from 1: column 0 shows part 1.
            fill.Cell(row, column,
                      GetFieldByChar(record, part, sizeof part, column + 1, kPartSeparator));
        }
    }
    fill.Finish(kColumnMargin);
    std::copy(fill.Widths().begin(), fill.Widths().end(), widths);
    return rows;
}
