// The report list over a list view: rows and their records, widths, painting, clicks and check
// boxes, sorting through the header, the context menu and the font zoom.
#include "ui/report_list_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/list_compare.h"
#include "host/host_types.h"
#include "list_test_support.h"
#include "report_list_test_support.h"
#include "res/resource.h"
#include "ui/report_list_messages.h"
#include "win32sim/controls.h"
#include "win32sim/menus.h"

namespace {

using qvtest::ReceivedMessage;
using DR = win32sim::DrawRecord;

// The background an empty list is expected to paint, also given to many inserted rows as their
// own.
constexpr COLORREF kBack = RGB(0xFA, 0xFA, 0xFA);

class ReportListTest : public qvtest::ReportListFixture {
protected:
    void SetUp() override {
        ReportListFixture::SetUp();
        // Switched on before any row is added, so the rows of each test have a box in column 0. A
        // click in that column therefore toggles it.
        list.EnableCheckBoxes(TRUE);
    }
    void addColumns(int count) {
        qvtest::AddReportColumns(list, std::vector<std::string>(count, "T"));
    }
    void addRows(const std::vector<std::vector<std::string>>& rows) {
        qvtest::AddReportRows(list, rows);
    }
    // Reads the items' texts from top to bottom, not the kept texts of the records, so after a
    // sort it shows the order the user sees.
    std::vector<std::string> column(int c) {
        std::vector<std::string> texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts.push_back(std::string(list.GetCellText(row, c)));
        return texts;
    }
    CPoint inCell(int row, int c) {
        CRect r;
        list.GetSubItemRect(row, c, LVIR_BOUNDS, r);
        if (c == 0) {
            CRect next;
            list.GetSubItemRect(row, 1, LVIR_BOUNDS, next);
            r.right = next.left;
        }
        // The point is 20 pixels in from the cell's left edge and halfway down its row, so a
        // column has to be wider than 20 pixels for the click to land in it.
        return CPoint(r.left + 20, (r.top + r.bottom) / 2);
    }
    // What the list itself paints when it is repainted (its header paints apart).
    std::vector<DR> paint() {
        // Repaint drops the earlier records before it paints; the filter by window handle then
        // leaves out what other windows drew meanwhile.
        qvtest::Repaint(list);
        return win32sim::DrawingOn(list.m_hWnd);
    }
    void click(CPoint p) { win32sim::ui::ClickAt(list.m_hWnd, p); }
    // Sorting as the user asks for it: a click on the title.
    void clickTitle(int c) {
        RECT r;
        list.GetHeader().GetItemRect(c, &r);
        // The middle of the title keeps clear of the dividers at its ends, where a press would
        // start to resize a column. The rectangle is in the header's own coordinates, so the click
        // goes to the header's window and not to the list's.
        win32sim::ui::ClickAt(list.GetHeader().m_hWnd, CPoint((r.left + r.right) / 2, 5));
    }
};

TEST_F(ReportListTest, ColumnsAndWidthsAreWidenedAsTheListDrawsThem) {
    char title[] = "A";
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = title;
    column.cx = 50;
    EXPECT_EQ(list.InsertColumnInfo(0, &column), 0);
    EXPECT_EQ(column.cx, 67);
    // InsertColumnInfo writes the widened width back into the caller's structure, so 50 has to be
    // set again. From the same 50 the first column becomes 67 and the second 59, a difference of
    // 8.
    column.cx = 50;
    EXPECT_EQ(list.InsertColumnInfo(1, &column), 1);
    EXPECT_EQ(column.cx, 59);
    EXPECT_EQ(list.GetColumnCount(), 2);
    list.SetColumnWidth(0, 100);
    EXPECT_EQ(list.GetColumnWidth(0), 105);  // (9 * 108 + 81) / 10
    list.SetColumnWidth(1, 100);
    // Only the first column has 8 added before the scaling: here it is (9 * 100 + 81) / 10 = 98.1,
    // cut to 98.
    EXPECT_EQ(list.GetColumnWidth(1), 98);
}

TEST_F(ReportListTest, RowsKeepTheirRecordsAndDefaults) {
    EXPECT_EQ(list.InsertRow(0, "x", 0, 0, 0), -1);  // no columns: the item stays bare
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetRowValue8(0), 2);
    list.DeleteAllRows();
    addColumns(3);
    // A negative position is refused; it does not mean "append".
    EXPECT_EQ(list.InsertRow(-1, "x", 0, 0, 0), -1);
    addRows({{"a", "b", "c"}});
    EXPECT_EQ(list.GetCheck(0, 0), 0);
    EXPECT_EQ(list.GetCheck(0, 1), 0);

    const std::string long300(300, 'z');
    EXPECT_TRUE(list.SetCellText(0, 2, long300.c_str()));
    // The record keeps at most 255 bytes of a cell's text while the item holds all 300, so the two
    // getters differ for long texts.
    EXPECT_EQ(std::string(list.GetKeptText(0, 2)), long300.substr(0, 255));
    EXPECT_EQ(std::string(list.GetCellText(0, 2)), long300);
    EXPECT_EQ(list.GetCellFlag(0, 2), 1);
    char small[4];
    // The size given includes the terminator: a buffer of 4 takes three characters and the null,
    // and the result counts the characters alone.
    EXPECT_EQ(list.CopyKeptText(0, 2, small, sizeof small), 3);
    EXPECT_STREQ(small, "zzz");

    list.SetRowData(0, 77);
    list.SetRowCode(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(list.GetRowData(0), 77);
    // A row code is cut to 19 characters: "A" to "S" stay and the last seven letters are dropped.
    EXPECT_EQ(std::string(list.GetRowCode(0)), "ABCDEFGHIJKLMNOPQRS");
    list.SetRowNumber(0, 1.5, 2);
    list.SetRowNumber(0, 9.0, 3);  // beyond the three numbers
    list.SetRowInteger(0, 7, 6);
    EXPECT_EQ(list.GetRowNumber(0, 2), 1.5);
    // Index 3 is refused on writing and reads as 0.0, and the number at index 2 is untouched by
    // the attempt.
    EXPECT_EQ(list.GetRowNumber(0, 3), 0.0);
    EXPECT_EQ(list.GetRowInteger(0, 6), 7);
    // Outside the list: the documented defaults.
    EXPECT_EQ(list.GetRowValue8(5), 2);
    EXPECT_EQ(list.GetRowValue11(5), 120);
    EXPECT_EQ(list.GetRowValue6(5), 0);
    EXPECT_EQ(list.GetRowNumber(5, 0), 0.0);
    EXPECT_EQ(std::string(list.GetRowCode(5)), "");
    EXPECT_TRUE(list.DeleteRow(0));
    // The list is empty by now, so the same position no longer names a row and the call reports
    // failure.
    EXPECT_FALSE(list.DeleteRow(0));
}

// Rows that come after an emptied list, of as many columns or of more, start from the defaults
// whatever the rows before them were given.
TEST_F(ReportListTest, RowsAfterAnEmptiedListStartFromTheDefaults) {
    addColumns(3);
    // Gives the rows values that differ from the defaults, with texts of 40, 50 and 5 characters,
    // so that anything carried over into a later row would show. A failed ASSERT_EQ in here leaves
    // only the lambda; the test itself goes on.
    auto spoil = [&](int rows) {
        for (int row = 0; row < rows; ++row) {
            ASSERT_EQ(list.InsertRow(row, std::string(40, 'x').c_str(), 7, 8, FALSE), row);
            for (int c = 0; c < list.GetColumnCount(); ++c) {
                list.SetCellText(row, c, std::string(c == 1 ? 50 : 5, 'y').c_str(), 9, 10);
                list.SetCheck(row, c, 1);
                list.SetCellFlag(row, c, 5);
                list.SetCellAlign(row, c, DT_LEFT);
            }
            list.SetRowData(row, 11);
            list.SetRowValue(row, 12);
            list.SetRowValue8(row, 13);
            list.SetRowValue11(row, 14);
            list.SetRowEnabled(row, 0);
            list.SetRowNumber(row, 2.5, 1);
            list.SetRowInteger(row, 3, 4);
            list.SetRowRatio(row, 0.5f);
            list.SetRowBox(row, 1, 2, 3, 4);
            list.SetRowCode(row, "CODE");
            list.HighlightRow(row);
        }
    };
    // Expects rows inserted with the text "n" and the colour RGB(1, 2, 3) and otherwise left
    // alone. It also tries to tick the boxless columns, so it is not a pure reader.
    auto expectFresh = [&](int rows) {
        for (int row = 0; row < rows; ++row) {
            EXPECT_EQ(std::string(list.GetKeptText(row, 0)), "n");
            EXPECT_EQ(list.GetCheck(row, 0), 0);
            for (int c = 1; c < list.GetColumnCount(); ++c) {
                EXPECT_EQ(std::string(list.GetKeptText(row, c)), "") << row << "," << c;
                EXPECT_EQ(list.GetCellFlag(row, c), 0);
                EXPECT_EQ(list.GetCheck(row, c), 0);
                list.SetCheck(row, c, 1);  // no box: the state stays unset
                EXPECT_EQ(list.GetCheck(row, c), 0);
            }
            EXPECT_EQ(list.GetRowTextColor(row), RGB(1, 2, 3));
            EXPECT_EQ(list.GetRowData(row), 0);
            EXPECT_EQ(list.GetRowValue(row), 0);
            EXPECT_EQ(list.GetRowValue8(row), 2);
            EXPECT_EQ(list.GetRowValue11(row), 120);
            EXPECT_EQ(list.GetRowEnabled(row), 1);
            EXPECT_EQ(list.GetRowNumber(row, 1), 0.0);
            EXPECT_EQ(list.GetRowInteger(row, 4), 0);
            EXPECT_EQ(list.GetRowRatio(row), 0.0f);
            // Filled with nines first, so the zeros expected below can only have been written by
            // GetRowBox.
            int box[4] = {9, 9, 9, 9};
            list.GetRowBox(row, box);
            EXPECT_EQ(std::vector<int>(box, box + 4), (std::vector<int>{0, 0, 0, 0}));
            EXPECT_EQ(std::string(list.GetRowCode(row)), "");
        }
    };
    spoil(30);
    // Confirms that the values really were stored. Without this the checks for defaults would also
    // pass if the setters did nothing.
    EXPECT_EQ(list.GetRowValue(3), 12);
    EXPECT_EQ(list.GetRowValue8(3), 13);
    EXPECT_EQ(list.GetRowValue11(3), 14);
    EXPECT_EQ(list.GetRowNumber(3, 1), 2.5);
    EXPECT_EQ(list.GetRowInteger(3, 4), 3);
    EXPECT_EQ(list.GetRowRatio(3), 0.5f);
    int given[4] = {};
    list.GetRowBox(3, given);
    EXPECT_EQ(std::vector<int>(given, given + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(std::string(list.GetRowCode(3)), "CODE");
    list.DeleteAllRows();
    // Ten more rows than were deleted, so the check covers positions that were used before as well
    // as positions that are new.
    for (int row = 0; row < 40; ++row) list.InsertRow(row, "n", RGB(1, 2, 3), kBack, FALSE);
    expectFresh(40);
    // These rows go in at positions 0 to 39, ahead of the 40 already there, so the list holds 80
    // rows, half of them spoilt, when it is emptied.
    spoil(40);
    list.DeleteAllRows();
    // Makes five columns out of three. Index 4 is then the last one, and the rows added next need
    // records with two cells more than the earlier ones had.
    addColumns(2);  // the rows to come have more cells
    for (int row = 0; row < 10; ++row) list.InsertRow(row, "n", RGB(1, 2, 3), kBack, FALSE);
    expectFresh(10);
    EXPECT_EQ(std::string(list.GetKeptText(9, 4)), "");
    list.SetCellText(9, 4, "last");
    EXPECT_EQ(std::string(list.GetKeptText(9, 4)), "last");
}

// One cell's kept text set again and again, growing and shrinking across every size a text can
// take: at most its first 255 bytes, whole in each copy, while the item keeps the whole text.
TEST_F(ReportListTest, AKeptTextIsItsFirst255BytesWhateverItReplaces) {
    addColumns(2);
    addRows({{"a", "b"}});
    const size_t lengths[] = {0, 1, 15, 16, 31, 32, 33, 34, 35, 36, 37, 64, 254, 255, 256, 300};
    // The seed is fixed, so a failure comes back at the same step on each run with the same
    // library.
    std::mt19937 random(5);
    for (int step = 0; step < 120; ++step) {
        std::string text(lengths[random() % std::size(lengths)], ' ');
        for (char& ch : text) ch = static_cast<char>('A' + random() % 26);
        const int c = static_cast<int>(random() % 3);
        if (c == 2)
            ASSERT_EQ(list.InsertRow(0, text.c_str(), 0, kBack, FALSE), 0);  // a new row
        else
            ASSERT_TRUE(list.SetCellText(0, c, text.c_str()));
        // Maps the three actions to the column to check: 0 and 1 are the cells just set, and 2, a
        // new row inserted at the top, has its text in column 0.
        const int column = c % 2;
        const std::string kept = text.substr(0, 255);
        ASSERT_EQ(std::string(list.GetKeptText(0, column)), kept) << step;
        ASSERT_EQ(std::string(list.GetCellText(0, column)), text) << step;
        char copy[300];
        ASSERT_EQ(list.CopyKeptText(0, column, copy, sizeof copy), static_cast<int>(kept.size()));
        ASSERT_EQ(std::string(copy), kept);
        char cut[34];
        // A buffer of 34 holds 33 characters and the null: a kept text of 255 is cut to 33, while
        // one of 16 is copied whole.
        const size_t shown = std::min(kept.size(), sizeof cut - 1);
        ASSERT_EQ(list.CopyKeptText(0, column, cut, sizeof cut), static_cast<int>(shown));
        ASSERT_EQ(std::string(cut), kept.substr(0, shown));
    }
    // No text leaves the item's and keeps an empty one.
    ASSERT_TRUE(list.SetCellText(0, 1, std::string(70, 'q').c_str()));
    EXPECT_TRUE(list.SetCellText(0, 1, nullptr));
    EXPECT_EQ(std::string(list.GetKeptText(0, 1)), "");
    EXPECT_EQ(std::string(list.GetCellText(0, 1)), std::string(70, 'q'));
}

TEST_F(ReportListTest, CellsReachTheRecordOfTheirRowAsRowsComeAndMove) {
    addColumns(3);
    addRows({{"b", "1", ""}, {"a", "2", ""}});
    EXPECT_TRUE(list.SetCellText(1, 2, "A"));
    // Moves "a" with its "A" to row 0 and "b" to row 1. The calls that follow use the new
    // positions, so "1b" belongs to "b" and not to the row that was second before.
    clickTitle(0);  // a, b
    EXPECT_TRUE(list.SetCellText(1, 1, "1b"));
    list.InsertRow(0, "c", 0, kBack, FALSE);       // c, a, b
    EXPECT_TRUE(list.SetCellText(1, 2, "again"));  // replaces the text of the item and record
    EXPECT_EQ(column(0), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{"", "2", "1b"}));
    EXPECT_EQ(column(2), (std::vector<std::string>{"", "again", ""}));
    EXPECT_EQ(std::string(list.GetKeptText(1, 2)), "again");
    EXPECT_EQ(std::string(list.GetKeptText(2, 1)), "1b");
    // Cells set out of their order, and set again.
    list.InsertRow(3, "d", 0, kBack, FALSE);
    EXPECT_TRUE(list.SetCellText(3, 2, "z"));
    EXPECT_TRUE(list.SetCellText(3, 1, "y"));
    EXPECT_TRUE(list.SetCellText(3, 0, "d2"));
    EXPECT_TRUE(list.SetCellText(3, 2, "z2"));
    EXPECT_EQ(std::string(list.GetCellText(3, 0)), "d2");
    EXPECT_EQ(std::string(list.GetCellText(3, 1)), "y");
    EXPECT_EQ(std::string(list.GetCellText(3, 2)), "z2");
    EXPECT_EQ(std::string(list.GetCellText(3, 5)), "");  // no such column
    // The records follow the item data, even changed past the report list.
    const DWORD_PTR a = list.GetItemData(1);
    list.SetItemData(1, list.GetItemData(2));
    list.SetItemData(2, a);
    EXPECT_EQ(std::string(list.GetKeptText(1, 0)), "b");
    EXPECT_EQ(std::string(list.GetKeptText(2, 2)), "again");
}

// The item texts against a plain model while rows come and go and texts are set in any order,
// again and again, shorter and longer, empty and past the kept texts' size.
TEST_F(ReportListTest, ItemTextsStayWhereTheyWereSetAsRowsComeAndGo) {
    addColumns(4);
    std::mt19937 random(11);
    const size_t lengths[] = {0, 1, 3, 7, 8, 9, 15, 16, 31, 40, 300};
    auto text = [&] {
        std::string t(lengths[random() % std::size(lengths)], ' ');
        for (char& ch : t) ch = static_cast<char>('a' + random() % 26);
        return t;
    };
    // What the list should hold: one entry for each row in display order, with the texts of its
    // four cells.
    std::vector<std::vector<std::string>> model;
    for (int step = 0; step < 600; ++step) {
        const int rows = static_cast<int>(model.size());
        // Kind 0 inserts, 1 deletes and the other eight set a text, so about four steps in five
        // change a cell.
        const unsigned kind = random() % 10;
        // Below three rows a step always inserts. A deletion therefore leaves at least two rows,
        // and the modulo by the row count further down never divides by zero.
        if (rows < 3 || kind == 0) {
            // Taken modulo rows + 1, so the position just past the last row, an append, can be
            // drawn too.
            const int at = static_cast<int>(random() % (rows + 1));
            const std::string first = text();
            ASSERT_EQ(list.InsertRowDefault(at, first.c_str()), at);
            model.insert(model.begin() + at, {first, "", "", ""});
        } else if (kind == 1) {
            const int at = static_cast<int>(random() % rows);
            ASSERT_TRUE(list.DeleteRow(at));
            model.erase(model.begin() + at);
        } else {
            const int row = static_cast<int>(random() % rows);
            const int c = static_cast<int>(random() % 4);
            const std::string t = text();
            ASSERT_TRUE(list.SetItemTextRaw(row, c, t.c_str()));
            model[row][c] = t;
        }
        // Compares the whole list after each step, not just the cell touched, so a text that lands
        // in another row is caught at the step that moved it.
        for (int c = 0; c < 4; ++c) {
            std::vector<std::string> expected;
            for (const auto& row : model) expected.push_back(row[c]);
            ASSERT_EQ(column(c), expected) << "step " << step << ", column " << c;
        }
    }
}

TEST_F(ReportListTest, AnEmptyListPaintsOnlyItsBackground) {
    addColumns(2);
    const std::vector<DR> drawn = paint();
    ASSERT_FALSE(drawn.empty());
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(CRect(drawn.front().rect), client);
    // The background is recorded as text drawing with an empty string, and the first such record
    // covers the whole client area. A grid line or box would have another kind and fail here.
    for (const DR& r : drawn) {
        EXPECT_EQ(r.kind, DR::kText);
        EXPECT_EQ(r.backColor, kBack);
        EXPECT_TRUE(r.text.empty());
    }
}

TEST_F(ReportListTest, WhatChangesWhileRedrawingIsOffIsPaintedOnceItIsBackOn) {
    addColumns(2);
    addRows({{"old", "1"}});
    // Paints what the setup left pending, so the paint found waiting later can only come from the
    // changes made while redrawing was off.
    list.UpdateWindow();
    ASSERT_FALSE(win32sim::Redraws(list.m_hWnd).pending);
    list.SetRedraw(FALSE);
    list.DeleteAllRows();
    addRows({{"a", "b"}, {"c", "d"}});
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list.SetColumnWidth(1, 60);
    list.SetRedraw(TRUE);
    ASSERT_TRUE(win32sim::Redraws(list.m_hWnd).pending);
    win32sim::ClearDrawing();
    list.UpdateWindow();
    EXPECT_FALSE(win32sim::Redraws(list.m_hWnd).pending);
    std::vector<std::string> texts;
    // Records with an empty text are skipped because they only fill backgrounds. "old" must not
    // appear among the rest, since its row was deleted before redrawing was switched on again.
    for (const DR& r : qvtest::OfKind(win32sim::DrawingOn(list.m_hWnd), DR::kText))
        if (!r.text.empty()) texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(ReportListTest, CellsPaintGridCheckBoxAndMarkInTheirColours) {
    addColumns(2);
    addRows({{"a", "b"}, {"c", "d"}});
    list.SetCheck(0, 0, 1);
    list.HighlightRow(1);
    const std::vector<DR> drawn = paint();
    CRect cell;
    list.GetSubItemRect(0, 0, LVIR_BOUNDS, cell);
    std::vector<RECT> marks, grid;
    for (const DR& r : qvtest::OfKind(drawn, DR::kLine)) {
        if (r.penColor == RGB(255, 0, 0)) marks.push_back(r.rect);
        if (r.penColor == RGB(0x9C, 0x9C, 0x9C)) grid.push_back(r.rect);
    }
    // The box: a square from (left + 1, top + 2) down to bottom - 2.
    std::vector<RECT> box;
    for (const DR& r : qvtest::OfKind(drawn, DR::kLine))
        if (r.penColor == RGB(0, 0, 0)) box.push_back(r.rect);
    // Four black lines make one box. Only the first row is ticked, but the unticked box of the
    // second is drawn as well.
    ASSERT_EQ(box.size(), 2u * 4);  // both rows have a box
    const int side = cell.Height() - 4;
    EXPECT_EQ(box[0].left, cell.left + 1);
    EXPECT_EQ(box[0].top, cell.top + 2);
    EXPECT_EQ(box[0].right, cell.left + 1 + side);
    EXPECT_EQ(box[1].bottom, cell.top + 2 + side);
    ASSERT_EQ(marks.size(), 7u);
    // The tick is seven upright red strokes, each 3 pixels high, drawn from right to left. They
    // start at (10, 5) in the cell, go down to the lowest one at (6, 9) and rise again to (4, 7).
    const int xs[] = {10, 9, 8, 7, 6, 5, 4}, ys[] = {5, 6, 7, 8, 9, 8, 7};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(marks[i].left, cell.left + xs[i]) << i;
        EXPECT_EQ(marks[i].top, cell.top + ys[i]) << i;
        EXPECT_EQ(marks[i].bottom, cell.top + ys[i] + 3) << i;
    }
    // Column 0 draws three grid edges, column 1 four, per row.
    EXPECT_EQ(grid.size(), 2u * (3 + 4));
    bool highlighted = false;
    for (const DR& r : qvtest::OfKind(drawn, DR::kText))
        if (r.text == "c") highlighted = r.textColor == 0 && r.backColor == 0xC7BE1Du;
    EXPECT_TRUE(highlighted);
}

TEST_F(ReportListTest, HighlightDimAndSelectionColoursTakeThatPrecedence) {
    addColumns(2);
    addRows({{"a", "b"}, {"c", "d"}, {"e", "f"}});
    list.SelectRow(0);
    list.SelectRow(1);
    list.SelectRow(2);
    list.HighlightRow(0);
    list.DimRow(0);
    list.DimRow(1);
    // Keyed by cell text, which works because the six texts differ. Row 0 was given all three
    // states, row 1 was selected and dimmed, and row 2 was only selected, so the colours of "b",
    // "d" and "f" show that highlight wins over dim, and dim over selection.
    std::map<std::string, COLORREF> back;
    for (const DR& r : qvtest::OfKind(paint(), DR::kText))
        if (!r.text.empty()) back[r.text] = r.backColor;
    EXPECT_EQ(back["b"], 0xC7BE1Du);
    EXPECT_EQ(back["d"], GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(back["f"], RGB(0xBC, 0xBC, 0xBC));
}

TEST_F(ReportListTest, ClicksNotifyTheOwnerInOrder) {
    addColumns(3);
    addRows({{"a", "b", "c"}});
    // The two notifications have separate switches and separate column lists: column 2 belongs to
    // the first and column 1 to the second. Column 0 is in neither, since a click there goes to
    // the check box.
    list.EnableCellClickNotify(TRUE);
    list.AddClickColumn(2);
    list.EnableCellClickNotify2(TRUE);
    list.AddClickColumn2(1);

    click(inCell(0, 2));
    EXPECT_EQ(owner.received,
              (std::vector<ReceivedMessage>{{UM_LISTCLICK, 0, 0}, {UM_LISTCELLCLICK, 0, 2}}));
    owner.received.clear();
    click(inCell(0, 1));
    // The second notification comes alone, without the general UM_LISTCLICK that goes ahead of the
    // first one.
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_LISTCELLCLICK2, 0, 1}}));
    owner.received.clear();
    click(CPoint(200, 250));  // below the rows
    // UM_LISTCLICK has the same zero parameters here as for a click on a row, so the owner cannot
    // tell from it whether a row was hit.
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_LISTCLICK, 0, 0}}));
    owner.received.clear();
    click(inCell(0, 0));
    EXPECT_EQ(list.GetCheck(0, 0), 1);
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_LISTCHECKCHANGED, 0, 0}}));
}

TEST_F(ReportListTest, AGreyedRowNeitherSelectsNorToggles) {
    addColumns(2);
    addRows({{"a", "b"}});
    list.SetRowEnabled(0, 0);
    click(inCell(0, 0));
    EXPECT_EQ(list.GetCheck(0, 0), 0);
    EXPECT_EQ(list.GetSelectedRow(), -1);
    // The click is swallowed whole: the owner hears neither of a check nor of a plain click.
    EXPECT_TRUE(owner.received.empty());
}

TEST_F(ReportListTest, SingleCheckKeepsOneRowChecked) {
    addColumns(2);
    addRows({{"0", ""}, {"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}});
    list.SetSingleCheck(TRUE);
    // Ticks row 5, which the list then remembers; the click on row 2 unticks it again.
    click(inCell(5, 0));
    click(inCell(2, 0));
    EXPECT_EQ(list.GetCheck(5, 0), 0);
    EXPECT_EQ(list.GetCheck(2, 0), 1);
    // The space bar toggles the selected row (2) as a click does; unticked, no row is
    // remembered, so a box ticked by the owner stays when another row is checked.
    owner.received.clear();
    // The key goes to the window with the focus, and the row it toggles is the one selected by the
    // last click.
    list.SetFocus();
    win32sim::ui::PressKey(VK_SPACE);
    EXPECT_EQ(list.GetCheck(2, 0), 0);
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_LISTCHECKCHANGED, 2, 0}}));
    list.SetCheck(2, 0, 1);
    click(inCell(4, 0));
    EXPECT_EQ(list.GetCheck(4, 0), 1);
    // Two rows are ticked at the end, because single check only unticks the row remembered from
    // the user's own input and SetCheck does not change which one that is.
    EXPECT_EQ(list.GetCheck(2, 0), 1);
}

TEST_F(ReportListTest, TitleClicksSortAscendingThenDescending) {
    addColumns(3);
    addRows({{"b", "x", "2"}, {"a", "z", "3"}, {"c", "y", "1"}});
    clickTitle(2);
    EXPECT_EQ(column(2), (std::vector<std::string>{"1", "2", "3"}));
    // The header is busy while a sort runs; it has to be released at the end, or it would not be
    // ready for the next click.
    EXPECT_FALSE(list.GetHeader().IsBusy());
    clickTitle(2);
    EXPECT_EQ(column(2), (std::vector<std::string>{"3", "2", "1"}));
    // Another column starts with ascending again, although the last sort was descending.
    clickTitle(0);
    EXPECT_EQ(column(0), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ReportListTest, TheColumnTypeDecidesTheOrder) {
    addColumns(2);
    addRows({{"10", "b"}, {"9", "中"}, {"100", "a"}});
    // As integers 9 comes before 10 and 100. Compared as text the order would be "10", "100", "9",
    // so the result shows that the type was used.
    list.GetHeader().SetColumnSort(0, CXHeaderCtrl::kTypeInteger, 0, 0, 0);
    list.GetHeader().SetSortColumn(0, CXHeaderCtrl::kAscending);
    // Delivers what the request left in the queue before the order is read.
    win32sim::PumpMessages();
    EXPECT_EQ(column(0), (std::vector<std::string>{"9", "10", "100"}));
    // Text compares GBK bytes: "中" (0xD6 0xD0) after the ASCII letters.
    list.GetHeader().SetSortColumn(1, CXHeaderCtrl::kAscending);
    win32sim::PumpMessages();
    EXPECT_EQ(column(1), (std::vector<std::string>{"a", "b", "中"}));
}

TEST_F(ReportListTest, KeysInPriorityOrderSortSeveralColumns) {
    addColumns(2);
    addRows({{"b", "1"}, {"a", "2"}, {"a", "1"}});
    const int keys[] = {0, 1};
    const int directions[] = {CXHeaderCtrl::kKeyAscending, CXHeaderCtrl::kKeyDescending};
    // Column 0 decides first and leaves the two "a" rows tied; column 1, descending, then puts "2"
    // before "1". The "b" row stays last whatever its second cell holds.
    list.SortByKeys(keys, directions, 2);
    win32sim::PumpMessages();
    EXPECT_EQ(column(0), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(column(1), (std::vector<std::string>{"2", "1", "1"}));
}

// Each sort starts from the last one's order, so ties show whether it is stable; the rows
// inserted before column 3 lack that cell and compare equal in it.
TEST_F(ReportListTest, SortsAsAStableSortByTheCellComparisonOrders) {
    // Blanks, signs, fractions, plain words, an empty text and a number too big for 32 bits: few
    // enough values for 300 rows to give many ties, and awkward ones for the number comparisons.
    const char* const texts[] = {" 12", "12",          "-3",  "7 ",    "+5",  "",
                                 "abc", "99999999999", "1.5", " 1.25", "1e3", "-0",
                                 "中",  "a",           "A",   " a",    "ab",  "12.0"};
    struct ModelRow {
        int id;
        std::vector<std::string> cells;
    };
    std::vector<ModelRow> model;
    std::mt19937 random(11);
    auto addRandomRows = [&](int count, int cells) {
        for (int i = 0; i < count; ++i) {
            // The id is the row's place in the order of insertion. It is stored as row data too,
            // so rows with equal texts can still be told apart after a sort.
            ModelRow row{static_cast<int>(model.size()), {}};
            for (int c = 0; c < cells; ++c) row.cells.push_back(texts[random() % std::size(texts)]);
            qvtest::AddReportRows(list, {row.cells});
            list.SetRowData(list.GetItemCount() - 1, row.id);
            model.push_back(row);
        }
    };
    addColumns(3);
    addRandomRows(150, 3);
    // Adds the fourth column between the two batches, so the first 150 rows have three cells and
    // the later 150 have four.
    addColumns(1);
    addRandomRows(150, 4);
    const int kinds[] = {CXHeaderCtrl::kTypeInteger, CXHeaderCtrl::kTypeDecimal,
                         CXHeaderCtrl::kTypeText, CXHeaderCtrl::kTypeInteger};
    for (int c = 0; c < 4; ++c) list.GetHeader().SetColumnSort(c, kinds[c], 0, 0, 0);

    struct Sort {
        std::vector<int> columns;  // one column alone, or the keys in priority order
        std::vector<int> directions;
    };
    const Sort sorts[] = {
        {{0}, {CXHeaderCtrl::kAscending}},
        {{1}, {CXHeaderCtrl::kDescending}},
        {{2}, {CXHeaderCtrl::kAscending}},
        {{3}, {CXHeaderCtrl::kDescending}},
        {{2, 0}, {CXHeaderCtrl::kKeyDescending, CXHeaderCtrl::kKeyAscending}},
        {{3, -1, 1, 7},
         {CXHeaderCtrl::kKeyAscending, CXHeaderCtrl::kKeyAscending, CXHeaderCtrl::kKeyDescending,
          CXHeaderCtrl::kKeyAscending}},
    };
    for (const Sort& sort : sorts) {
        const bool keys = sort.columns.size() > 1;
        auto order = [&](const ModelRow& a, const ModelRow& b) {
            for (size_t k = 0; k < sort.columns.size(); ++k) {
                const int c = sort.columns[k];
                if (c < 0 || c >= 4 || static_cast<size_t>(c) >= a.cells.size() ||
                    static_cast<size_t>(c) >= b.cells.size())
                    continue;
                // CompareListText is given the direction itself, so a negative result means that a
                // comes first in descending sorts too, and nothing is reversed here. A zero goes
                // on to the next key.
                if (const int r = CompareListText(a.cells[c].c_str(), b.cells[c].c_str(),
                                                  sort.directions[k], kinds[c]))
                    return r < 0;
            }
            return false;
        };
        // Sorts the model in place, so like the list it enters each sort with the order the last
        // one left.
        std::stable_sort(model.begin(), model.end(), order);
        if (keys)
            list.SortByKeys(sort.columns.data(), sort.directions.data(),
                            static_cast<int>(sort.columns.size()));
        else
            list.GetHeader().SetSortColumn(sort.columns[0], sort.directions[0]);
        win32sim::PumpMessages();
        std::vector<int> expected, shown;
        for (size_t row = 0; row < model.size(); ++row) {
            expected.push_back(model[row].id);
            shown.push_back(list.GetRowData(static_cast<int>(row)));
        }
        EXPECT_EQ(shown, expected) << "sort by column " << sort.columns[0];
    }
}

TEST_F(ReportListTest, WithoutKeptTextsEveryRowComparesEqual) {
    // Set before the rows are added, so their records hold no texts. Sorting compares those and
    // not the items' texts, which is why "b" stays ahead of "a" although both are shown.
    list.SetKeepCellText(FALSE);
    addColumns(2);
    addRows({{"b", "2"}, {"a", "1"}});
    clickTitle(0);
    EXPECT_EQ(column(0), (std::vector<std::string>{"b", "a"}));
}

TEST_F(ReportListTest, ALockedListRefusesToSortAndFreesTheHeader) {
    addColumns(2);
    addRows({{"b", ""}, {"c", ""}, {"a", ""}});
    list.Lock(TRUE);
    clickTitle(0);  // ascending, refused
    EXPECT_EQ(column(0), (std::vector<std::string>{"b", "c", "a"}));
    // A refused sort has to release the header as well, or the click after unlocking would find it
    // busy.
    EXPECT_FALSE(list.GetHeader().IsBusy());
    list.Lock(FALSE);
    list.Lock(FALSE);  // not below 0
    // The refused click has already counted as the ascending one, so this second click on the same
    // title sorts in descending order.
    clickTitle(0);     // descending
    EXPECT_EQ(column(0), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ReportListTest, AHeaderDoubleClickPostsTheSortNoticeOnlyWithRows) {
    addColumns(2);
    win32sim::ui::DoubleClickHeaderItem(list.GetHeader().m_hWnd, 0);
    EXPECT_TRUE(owner.received.empty());
    addRows({{"b", ""}, {"a", ""}});
    win32sim::ui::DoubleClickHeaderItem(list.GetHeader().m_hWnd, 0);
    // Only the last message is compared, as the double click may send others before it.
    EXPECT_EQ(owner.received.back(), (ReceivedMessage{UM_LISTSORTED, 0, 0}));
    // The double click gives the notice only; no sort direction is set by it.
    EXPECT_EQ(list.GetHeader().GetSortState().sortDirection, 0);
}

TEST_F(ReportListTest, TheContextMenuOffersItsItemsAndPassesCommandsOn) {
    addColumns(2);
    // The choice has to be queued before the right click, because the menu is answered while the
    // click is still being handled.
    win32sim::QueueMenuChoice(ID_REPORT_LIST_REFRESH);
    win32sim::ui::RightClickAt(list.m_hWnd, CPoint(30, 40));
    ASSERT_EQ(win32sim::PopupMenus().size(), 1u);
    const win32sim::PopupRecord& shown = win32sim::PopupMenus().back();
    POINT at{30, 40};
    // The menu's position is recorded in screen coordinates, while the click is given in those of
    // the list.
    ClientToScreen(list.m_hWnd, &at);
    EXPECT_EQ(shown.position.x, at.x);
    EXPECT_EQ(shown.position.y, at.y);
    ASSERT_EQ(shown.items.size(), 4u);
    EXPECT_EQ(shown.items[0].text, "输出(P)");
    EXPECT_EQ(shown.items[0].flags & MF_GRAYED, 0u);
    EXPECT_EQ(shown.items[1].text, "汇总(H)");
    // The summary item starts out greyed, while the export item above it is available.
    EXPECT_NE(shown.items[1].flags & MF_GRAYED, 0u);
    EXPECT_NE(shown.items[2].flags & MF_SEPARATOR, 0u);
    EXPECT_EQ(shown.items[3].id, UINT(ID_REPORT_LIST_REFRESH));
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_FEATUREREFRESH, 0, 1}}));

    owner.received.clear();
    // The recorder keeps WM_COMMAND ids and private messages in separate lists, so the checks
    // below fix the order within each list but not between them. Of the three ids only 30565
    // reaches the owner as a command.
    for (UINT id : {30565u, 30568u, 30570u}) list.SendMessage(WM_COMMAND, id, 0);
    win32sim::PumpMessages();
    EXPECT_EQ(owner.commands, (std::vector<UINT>{30565}));
    EXPECT_EQ(owner.received,
              (std::vector<ReceivedMessage>{{UM_LISTSUMMARY, 0, 0}, {UM_LISTPARENTCOMMAND, 0, 0}}));

    list.DisableExport(TRUE);
    win32sim::ui::RightClickAt(list.m_hWnd, CPoint(30, 40));
    // Asks for the last record again, since the one held above describes the first menu, opened
    // while export was still allowed.
    EXPECT_NE(win32sim::PopupMenus().back().items[0].flags & MF_GRAYED, 0u);
}

TEST_F(ReportListTest, TheZoomLevelSetsBothFonts) {
    LOGFONT font;
    list.GetFont()->GetLogFont(&font);
    EXPECT_EQ(font.lfHeight, 13);
    // The font handle is 0: the level travels in the high word of lParam, above the redraw flag in
    // the low word. Level 3 takes both the list and its header to a height of 16.
    list.SendMessage(WM_SETFONT, 0, MAKELPARAM(1, 3));
    list.GetFont()->GetLogFont(&font);
    EXPECT_EQ(font.lfHeight, 16);
    list.GetHeader().GetFont()->GetLogFont(&font);
    EXPECT_EQ(font.lfHeight, 16);
    list.SendMessage(WM_SETFONT, 0, MAKELPARAM(1, 7));
    list.GetFont()->GetLogFont(&font);
    // A level of 7 leaves the height at 16, where level 3 had put it.
    EXPECT_EQ(font.lfHeight, 16);
}

}  // namespace
