#include "features/quoted_repo_services/common/record_list.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "features/common/measured_list.h"
#include "xml/res_string_table.h"

namespace {

constexpr int kRecordField = 149;
constexpr int kRecordSize = 512;
constexpr int kColumnMargin = 20;
constexpr DWORD kListStyles = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT;
constexpr COLORREF kHeaderBack = 0xC0C0C0;
constexpr int kPieceSlotSize = CRecordList::kPieceLength + 1;

// Blanks never trail a double-byte character, so bytes are cut without walking characters.
const char* SkipBlanks(const char* text) {
    while (*text == ' ') ++text;
    return text;
}

// A piece copied out, without its blanks on either side. Pieces are mostly padding, so the
// trailing blanks go a word at a time.
struct TrimmedPiece {
    const char* text;
    size_t length;
};
TrimmedPiece TrimmedCopy(const char* piece, char (&slot)[kPieceSlotSize]) {
    constexpr uint64_t kBlankWord = 0x2020202020202020;
    std::memcpy(slot, piece, CRecordList::kPieceLength);
    char* end = slot + CRecordList::kPieceLength;
    for (uint64_t word; end - slot >= 8; end -= 8) {
        std::memcpy(&word, end - 8, sizeof word);
        if (word != kBlankWord) break;
    }
    while (end > slot && end[-1] == ' ') --end;
    *end = '\0';
    const char* start = slot;
    while (*start == ' ') ++start;
    return {start, static_cast<size_t>(end - start)};
}

}  // namespace

void CRecordList::SetUp(CWnd& owner, UINT firstTitle, int columns) {
    m_columns = std::min(columns, kMaxColumns);
    m_list.SetHeaderBackColor(kHeaderBack);
    m_list.GetHeader().SetTextColor(0);
    m_list.SetBkColor(kBackColor);
    m_list.SetExtendedStyle(kListStyles);
    m_list.SetOwnerWindow(owner.m_hWnd);
    m_list.SetKeepCellText(TRUE);
    m_list.EnableCheckBoxes(TRUE);
    for (int column = 0; column < m_columns; ++column)
        m_titleWidths[column] = InsertMeasuredColumn(
            m_list, column, GetResString(nullptr, firstTitle + column), m_list.GetFont());
}

int CRecordList::Fill(IKxJob& answer, int ownColumn, const char* ownText) {
    answer.Rewind();
    CMeasuredFill fill(m_list, m_titleWidths, m_columns, kTextColor, kBackColor);
    const char* own = ownText ? ownText : "";
    const size_t ownLength = std::strlen(own);
    const int rows = answer.GetRowCount();
    for (int row = 0; row < rows && answer.NextRow(); ++row) {
        char record[kRecordSize] = "";
        answer.GetField(kRecordField, record, sizeof record, 0);
        // The padding of the last field stays: stripped, it would leave that field short of a
        // whole piece and drop it.
        const char* text = SkipBlanks(record);
        if (!*text) break;
        const int whole = static_cast<int>(std::strlen(text) / kPieceLength);
        // Every piece is cut before the first cell reads one: a text read just after its
        // terminator was written waits for that store.
        char slots[kMaxColumns][kPieceSlotSize];
        const char* cells[kMaxColumns];
        size_t lengths[kMaxColumns];
        for (int column = 0; column < m_columns; ++column) {
            const TrimmedPiece cell = column == ownColumn ? TrimmedPiece{own, ownLength}
                                      : column < whole
                                          ? TrimmedCopy(text + column * kPieceLength, slots[column])
                                          : TrimmedPiece{"", 0};  // a piece a short record lacks
            cells[column] = cell.text;
            lengths[column] = cell.length;
        }
        fill.Row(row, cells, lengths);
    }
    fill.Finish(kColumnMargin);
    return rows;
}
