// The list of fixed-width records: rows, texts, row data and column widths of a fill, checked
// against a plain reading of the records, and a refill after a sort by a title.
#include "features/quoted_repo_services/common/record_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hostsim/lib/backend.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"
#include "xml/res_string_table.h"

namespace {

constexpr UINT kFirstTitle = 30547;
constexpr int kColumns = 4;
constexpr int kMargin = 20;

std::string Piece(const std::string& text) {
    return text + std::string(32 - text.size(), ' ');
}

// The stand-in starts afresh before the back end and the windows are made.
struct FreshStandIn {
    FreshStandIn() { win32sim::Reset(); }
};

class RecordListTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                       nullptr);
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 780, 580), &owner, 3358));
        records.SetUp(owner, kFirstTitle, kColumns);
    }
    void TearDown() override {
        list.DestroyWindow();
        owner.DestroyWindow();
    }
    int fill(const std::vector<std::string>& fields, int ownColumn = -1, const char* own = "") {
        std::vector<hostsim::Row> rows;
        for (const std::string& field : fields) rows.push_back({{149, field}});
        hostsim::SimJob answer(backend, 1, "C1");
        answer.Complete(hostsim::Answer::Ok(std::move(rows)));
        const int count = records.Fill(answer, ownColumn, own);
        win32sim::PumpMessages();
        return count;
    }
    int measure(const std::string& text) {
        CClientDC dc(&list);
        CFont* old = dc.SelectObject(list.GetFont());
        const int width = dc.GetTextExtent(text.c_str(), static_cast<int>(text.size())).cx;
        dc.SelectObject(old);
        return width;
    }
    // Every row as the list shows it and keeps it, with its data and first cell's colour; and
    // every column's width against the widest of its title and texts.
    void expectShown(const std::vector<std::vector<std::string>>& rows) {
        ASSERT_EQ(list.GetItemCount(), static_cast<int>(rows.size()));
        std::vector<int> widest;
        for (int c = 0; c < kColumns; ++c)
            widest.push_back(measure(GetResString(nullptr, kFirstTitle + c)));
        for (size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r);
            for (int c = 0; c < kColumns; ++c) {
                const std::string& text = rows[r][static_cast<size_t>(c)];
                EXPECT_EQ(std::string(list.GetCellText(row, c)), text) << row << "," << c;
                EXPECT_EQ(std::string(list.GetKeptText(row, c)), text) << row << "," << c;
                EXPECT_EQ(list.GetCellFlag(row, c), 1);
                widest[static_cast<size_t>(c)] = std::max(widest[c], measure(text));
            }
            EXPECT_EQ(list.GetCheck(row, 0), 0);
            EXPECT_EQ(list.GetRowTextColor(row), CRecordList::kTextColor);
        }
        for (int c = 0; c < kColumns; ++c) {
            const int width = widest[static_cast<size_t>(c)] + kMargin + (c == 0 ? 8 : 0);
            EXPECT_EQ(list.GetColumnWidth(c), (9 * width + 81) / 10) << c;
        }
    }

    FreshStandIn fresh;
    hostsim::Backend backend;
    CWnd owner;
    CReportListCtrl list;
    CRecordList records{list};
};

TEST_F(RecordListTest, EachRecordIsCutIntoTrimmedPiecesAndEachColumnIsAsWideAsItsWidest) {
    const std::vector<std::string> fields = {
        "   " + Piece("F1") + Piece("0") + Piece(" A B ") + Piece("x"),
        Piece("F1") + Piece("0") + Piece("资金账户很长的名字") + Piece("x") + Piece("extra"),
        Piece("F1") + Piece("1") + Piece("") + Piece("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
        std::string(32, 'A') + std::string(32, 'B') + "  " + std::string(30, 'C') +
            std::string(31, 'D') + " ",          // no padding
        Piece("F22") + Piece("0") + Piece("y"),  // three pieces: the fourth cell is empty
        "short",                                 // under one piece: an empty row
        Piece("F1") + Piece("0") + Piece("资金") + "x",
        std::string(40, ' '),  // a blank record ends the fill
        Piece("after") + Piece("the") + Piece("end") + Piece("!"),
    };
    EXPECT_EQ(fill(fields), 9);
    expectShown(
        {{"F1", "0", "A B", "x"},
         {"F1", "0", "资金账户很长的名字", "x"},
         {"F1", "1", "", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
         {std::string(32, 'A'), std::string(32, 'B'), std::string(30, 'C'), std::string(31, 'D')},
         {"F22", "0", "y", ""},
         {"", "", "", ""},
         {"F1", "0", "资金", ""}});
    for (int row = 0; row < list.GetItemCount(); ++row) EXPECT_EQ(list.GetRowData(row), row);

    // The own column shows its text on every row, short ones too, and is measured as shown.
    EXPECT_EQ(fill({Piece("G") + Piece("1") + Piece("z") + Piece("w"), "s"}, 1, "自己的很长的文字"),
              2);
    expectShown({{"G", "自己的很长的文字", "z", "w"}, {"", "自己的很长的文字", "", ""}});
    for (const size_t length : {63, 64, 70}) {
        const std::string own(length, 'W');
        fill({Piece("G"), "s", "t"}, 3, own.c_str());
        expectShown({{"G", "", "", own}, {"", "", "", own}, {"", "", "", own}});
    }
}

TEST_F(RecordListTest, AZoomedListIsMeasuredInItsOwnFont) {
    CFont dialogFont;
    dialogFont.CreateFont(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "");
    // The dialog's font comes with zoom level 2: the list keeps that font for itself, its own
    // is made 16 high.
    list.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont.GetSafeHandle()),
                     MAKELPARAM(TRUE, 3));
    const std::string wide(20, 'W');
    fill({Piece(wide) + Piece(wide) + Piece(wide) + Piece(wide)});
    expectShown({{wide, wide, wide, wide}});
    EXPECT_EQ(list.GetColumnWidth(1), (9 * (measure(wide) + kMargin) + 81) / 10);
    EXPECT_EQ(measure(wide), 20 * 8);
}

TEST_F(RecordListTest, ARefillStartsFromTheTitlesWidthsAndKeepsTheTitlesSort) {
    fill({Piece("WWWWWWWWWWWWWWWWWWWW") + Piece("b") + Piece("WWWWWWWWWWWWWWWW") + Piece("1"),
          Piece("a") + Piece("c") + Piece("d") + Piece("2")});
    RECT title;
    list.GetHeader().GetItemRect(1, &title);
    win32sim::ui::ClickAt(list.GetHeader().m_hWnd,
                          CPoint((title.left + title.right) / 2, 5));  // by column 1, rising
    ASSERT_EQ(std::string(list.GetCellText(0, 1)), "b");

    // The same record in every row, then a narrower set: each column narrows to its widest.
    std::vector<std::string> fields(300, Piece("k") + Piece("m") + Piece("n") + Piece("o"));
    fields[7] = Piece("k2") + Piece("a") + Piece("n") + Piece("o");
    fields[299] = Piece("k3") + Piece("c") + Piece("nn") + Piece("o");
    EXPECT_EQ(fill(fields), 300);
    std::vector<std::vector<std::string>> shown(298, {"k", "m", "n", "o"});
    shown.insert(shown.begin(), {"k2", "a", "n", "o"});
    shown.insert(shown.begin() + 1, {"k3", "c", "nn", "o"});
    expectShown(shown);
    EXPECT_EQ(list.GetRowData(0), 7);  // the data is the row of the answer, sorted with it
    EXPECT_EQ(list.GetRowData(1), 299);
    EXPECT_EQ(list.GetRowData(2), 0);

    // The long list goes whole before a short one comes in.
    EXPECT_EQ(fill({Piece("p") + Piece("q") + Piece("r") + Piece("s")}), 1);
    expectShown({{"p", "q", "r", "s"}});
}

}  // namespace
