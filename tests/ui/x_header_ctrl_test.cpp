// The sortable header on a list view's own header: sort clicks and the requests they post,
// the column records, value types, colours, painting of marks and dividers, and its menu.
#include "ui/x_header_ctrl.h"

#include <gtest/gtest.h>

#include "list_test_support.h"
#include "res/resource.h"
#include "ui/report_list_messages.h"
#include "win32sim/controls.h"
#include "win32sim/menus.h"
#include "win32sim/win32sim.h"

namespace {

using qvtest::ReceivedMessage;
using qvtest::Repaint;
using DR = win32sim::DrawRecord;

// The tests put the sortable header on a list view's own header control, click or call it, and
// look at its sort state, the messages it posts and the drawing it makes. One recorder window
// plays both the list to be sorted and the window to be notified. A click changes the sort state,
// marks the header busy and posts a request; further clicks are refused until the busy mark is
// cleared, as handled() does. With three columns of this width, the items cover 0 to 99, 100 to
// 199 and 200 to 299, which gives the click and line positions below.
constexpr int kColumnWidth = 100;
// Red marks an ascending column, green a descending one, and blue is the text colour of the key
// numbers.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class XHeaderCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 500, 200), &owner, 100));
        // The header takes over the control before any column is added, so its column records can
        // follow the insertions.
        ASSERT_TRUE(header.SubclassWindow(list.GetHeaderCtrl()->m_hWnd));
        header.SetListWindow(owner.m_hWnd);
        header.SetNotifyWindow(owner.m_hWnd);
        for (const char* title : {"A", "B", "C"})
            list.InsertColumn(list.GetHeaderCtrl()->GetItemCount(), title, LVCFMT_LEFT,
                              kColumnWidth);
        // Messages from the set-up are dropped, so tests compare the complete list of what came
        // afterwards.
        owner.received.clear();
    }
    void TearDown() override {
        // The header lets go of the control while the window still exists; destroying the list
        // then takes the control with it.
        header.UnsubclassWindow();
        list.DestroyWindow();
    }

    void clickAt(int x) { win32sim::ui::ClickAt(header.m_hWnd, CPoint(x, 5)); }
    // The list has handled the request.
    void handled() {
        // This stands in for the list's part of the exchange: the request is taken and the header
        // may accept clicks again.
        owner.received.clear();
        header.SetBusy(FALSE);
    }
    const CXHeaderCtrl::SortState& sort() { return header.GetSortState(); }

    qvtest::FreshWindows fresh;
    qvtest::MessageRecorder owner;
    CListCtrl list;
    CXHeaderCtrl header;
};

// A new column starts ascending, and a second click on the same one turns it to descending. Going
// back to column 0 starts ascending again, as the last direction is not carried over.
TEST_F(XHeaderCtrlTest, ClicksSortAscendingThenDescendingAndAnotherColumnAscending) {
    const ReceivedMessage request{UM_LISTSORT, 0, 0};
    clickAt(250);
    EXPECT_EQ(sort().sortColumn, 2);
    EXPECT_EQ(sort().sortDirection, CXHeaderCtrl::kAscending);
    EXPECT_TRUE(header.IsBusy());
    EXPECT_EQ(owner.received, std::vector<ReceivedMessage>{request});

    // Until the list has sorted, clicks are refused.
    owner.received.clear();
    // The refused click neither changes the column nor is kept for later; it is simply lost.
    clickAt(50);
    EXPECT_EQ(sort().sortColumn, 2);
    EXPECT_TRUE(owner.received.empty());

    handled();
    clickAt(250);
    EXPECT_EQ(sort().sortDirection, CXHeaderCtrl::kDescending);
    handled();
    clickAt(50);
    EXPECT_EQ(sort().sortColumn, 0);
    EXPECT_EQ(sort().sortDirection, CXHeaderCtrl::kAscending);
    EXPECT_EQ(owner.received, std::vector<ReceivedMessage>{request});
}

TEST_F(XHeaderCtrlTest, AClickNearADividerOrBesideTheItemsDoesNotSort) {
    // The divider between the first two columns is at 100, and 97 to 102 count as part of it,
    // leaving room to drag the width. At 103 column 1 sorts again. The items end at 300, so 450
    // hits none.
    for (int x : {97, 99, 100, 102, 450}) {
        clickAt(x);
        EXPECT_EQ(sort().sortColumn, 0) << x;
        EXPECT_EQ(sort().sortDirection, 0) << x;
        EXPECT_FALSE(header.IsBusy()) << x;
    }
    EXPECT_TRUE(owner.received.empty());
    clickAt(103);
    EXPECT_EQ(sort().sortColumn, 1);
}

TEST_F(XHeaderCtrlTest, ADoubleClickAsksForTheDoubleClickSort) {
    win32sim::ui::DoubleClickHeaderItem(header.m_hWnd, 1);
    // The last field is 1 here, where a single click sends 0; that is how the list tells the two
    // requests apart.
    EXPECT_EQ(owner.received.back(), (ReceivedMessage{UM_LISTSORT, 0, 1}));
}

TEST_F(XHeaderCtrlTest, SettingTheSortColumnPostsARequest) {
    header.SetSortColumn(1, CXHeaderCtrl::kDescending);
    // The request is posted, not sent, so it reaches the owner only once the messages are pumped.
    win32sim::PumpMessages();
    EXPECT_EQ(sort().sortColumn, 1);
    EXPECT_EQ(sort().sortDirection, CXHeaderCtrl::kDescending);
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_LISTSORT, 0, 0}}));
    header.ClearSortColumn();
    // A cleared sort is column -1, since 0 is a real column.
    EXPECT_EQ(sort().sortColumn, -1);
}

TEST_F(XHeaderCtrlTest, ColumnTypesAndValuesStandOnlyForExistingColumns) {
    header.SetColumnSort(0, 1, 7, 8, 9);
    header.SetColumnSort(1, 5, 0, 0, 0);
    header.SetColumnSort(2, 3, 0, 0, 0);
    // There are three columns, so index 3 is out of range and the call changes nothing: the stored
    // type stays 0 and the first value -1.
    header.SetColumnSort(3, 1, 4, 4, 4);
    EXPECT_EQ(header.GetColumnType(0), 1);
    // The stored type 5 is reported as 2, and so is a column that does not exist; 1 and 3 come
    // back as given.
    EXPECT_EQ(header.GetColumnType(1), 2);
    EXPECT_EQ(header.GetColumnType(2), 3);
    EXPECT_EQ(header.GetColumnType(3), 2);
    EXPECT_EQ(sort().colType[3], 0);
    EXPECT_EQ(sort().colValue1[3], -1);
    EXPECT_EQ(header.GetColumnArg2(0), 8);
    EXPECT_EQ(header.GetColumnArg3(0), 9);
    EXPECT_EQ(header.GetColumnArg2(-1), 0);
    EXPECT_EQ(header.GetColumnArg3(3), 0);
    // 8 was stored for column 0. 4 was offered only to the missing column 3, so it is not found.
    EXPECT_TRUE(header.HasColumnArg(8));
    EXPECT_FALSE(header.HasColumnArg(4));
    EXPECT_FALSE(header.ColumnArgDiffers(0, 7));
    EXPECT_TRUE(header.ColumnArgDiffers(1, 7));

    // After a reset the first value is -1, not 0, because 0 can be a value that was really set, as
    // on column 1.
    EXPECT_EQ(header.ResetSortState(), -1);
    EXPECT_EQ(sort().colValue1[0], -1);
    EXPECT_EQ(sort().colType[0], 0);
}

TEST_F(XHeaderCtrlTest, ColumnRecordsFollowTheItems) {
    ASSERT_EQ(header.GetColumnRecords().size(), 3u);
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = 40;
    // An index past the end is brought down to the end, so 10 becomes 3, and the returned index is
    // the one to use. The new record gets default values.
    EXPECT_EQ(header.InsertItem(10, &item), 3);
    ASSERT_EQ(header.GetColumnRecords().size(), 4u);
    EXPECT_EQ(header.GetColumnRecords()[3], (std::array<int, 4>{0, 0, -1, -1}));
    header.DeleteItemAt(0);
    EXPECT_EQ(header.GetColumnRecords().size(), 3u);
    header.RemoveAllItems();
    EXPECT_EQ(header.GetItemCount(), 0);
    EXPECT_TRUE(header.GetColumnRecords().empty());
}

TEST_F(XHeaderCtrlTest, SystemColoursComeBackOnASystemColourChange) {
    header.SetBackColor(0xC0C0C0);
    EXPECT_EQ(Repaint(header).front().backColor, 0xC0C0C0u);
    // A colour change in Windows drops the colour set by the program, so a caller that wants to
    // keep its own must set it again.
    header.SendMessage(WM_SYSCOLORCHANGE);
    EXPECT_EQ(Repaint(header).front().backColor, GetSysColor(COLOR_BTNFACE));
}

using Line = std::array<LONG, 4>;  // from x, y, to x, y

// Lines of a pen colour in the order drawn.
std::vector<Line> linesIn(const std::vector<DR>& drawn, COLORREF pen) {
    // The painted parts differ in pen colour, so the colour alone separates the sort mark from the
    // two sides of the dividers.
    std::vector<Line> lines;
    for (const DR& r : qvtest::OfKind(drawn, DR::kLine))
        if (r.penColor == pen)
            lines.push_back({r.rect.left, r.rect.top, r.rect.right, r.rect.bottom});
    return lines;
}

TEST_F(XHeaderCtrlTest, PaintsTheSortMarkTitlesDividersAndFrame) {
    RECT rect;
    header.GetItemRect(1, &rect);
    // Mark and dividers keep a quarter of the height free above and below; in an item 20 pixels
    // high, q would be 5.
    const int q = (rect.bottom - rect.top) / 4;
    header.SetSortColumn(1, CXHeaderCtrl::kAscending);
    const std::vector<DR> drawn = Repaint(header);

    EXPECT_EQ(drawn.front().kind, DR::kText);  // the background fill
    EXPECT_EQ(drawn.front().backColor, GetSysColor(COLOR_BTNFACE));
    const int base = rect.bottom - q, apex = rect.top + q;
    // The ascending mark is a triangle pointing up, drawn as three joined lines: its base runs
    // from 101 to 107 and its tip is midway at 104. Column 1 starts at 100, so it sits one pixel
    // in.
    EXPECT_EQ(linesIn(drawn, kRed),
              (std::vector<Line>{
                  {101, base, 107, base}, {107, base, 104, apex}, {104, apex, 101, base}}));
    // A divider is a dark line on the last pixel of a column and a light one on the next, at 99
    // and 100 and again at 199 and 200. The last column has none at its right end.
    EXPECT_EQ(linesIn(drawn, GetSysColor(COLOR_BTNSHADOW)),
              (std::vector<Line>{{99, apex, 99, base}, {199, apex, 199, base}}));
    EXPECT_EQ(linesIn(drawn, GetSysColor(COLOR_BTNHIGHLIGHT)),
              (std::vector<Line>{{100, apex, 100, base}, {200, apex, 200, base}}));

    // The background fill is recorded as a text with no characters, so empty texts are left out to
    // keep the three titles.
    std::vector<DR> titles;
    for (const DR& r : qvtest::OfKind(drawn, DR::kText))
        if (!r.text.empty()) titles.push_back(r);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[1].text, "B");
    EXPECT_EQ(titles[1].rect.left, 108);  // after the mark
    EXPECT_EQ(titles[1].format, UINT(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS));
    EXPECT_EQ(titles[0].font.lfHeight, 12);
    // Painted off-screen and copied back in one blit.
    EXPECT_EQ(qvtest::OfKind(drawn, DR::kBlit).size(), 1u);
}

TEST_F(XHeaderCtrlTest, SeveralKeysShowTheirDirectionAndPriority) {
    // Column 2 is the first key and column 0 the second. Painting goes from left to right, so the
    // numbers come out as 2, then 1.
    const int columns[] = {2, 0};
    const int directions[] = {CXHeaderCtrl::kKeyDescending, CXHeaderCtrl::kKeyAscending};
    header.SetSortKeys(columns, directions, 2);
    const std::vector<DR> drawn = Repaint(header);
    EXPECT_EQ(linesIn(drawn, kGreen).front()[0], 201);
    EXPECT_EQ(linesIn(drawn, kRed).front()[0], 1);
    std::vector<std::string> numbers;
    for (const DR& r : qvtest::OfKind(drawn, DR::kText))
        if (r.textColor == kBlue) numbers.push_back(r.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "1"}));

    // A click asks for the sort without changing the keys.
    clickAt(150);
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_LISTSORT, 0, 0}}));
    // With several keys set, the click on column 1 does not make it a key; the order chosen before
    // still holds.
    EXPECT_EQ(sort().keys[0], 2);
}

// While the menu is disabled a right click opens nothing. Once enabled, the header owns the popup
// and passes the choice on to the notify window as UM_HEADERMENU.
TEST_F(XHeaderCtrlTest, TheMenuAsksTheOwnerOnlyWhenEnabled) {
    win32sim::ui::RightClickAt(header.m_hWnd, CPoint(50, 5));
    EXPECT_TRUE(win32sim::PopupMenus().empty());

    header.EnableMenu(TRUE);
    win32sim::QueueMenuChoice(ID_HEADER_COLUMNS);
    win32sim::ui::RightClickAt(header.m_hWnd, CPoint(50, 5));
    ASSERT_EQ(win32sim::PopupMenus().size(), 1u);
    const win32sim::PopupRecord& shown = win32sim::PopupMenus().front();
    EXPECT_EQ(shown.owner, header.m_hWnd);
    ASSERT_EQ(shown.items.size(), 1u);
    EXPECT_EQ(shown.items[0].id, UINT(ID_HEADER_COLUMNS));
    EXPECT_EQ(owner.received, (std::vector<ReceivedMessage>{{UM_HEADERMENU, 0, 0}}));
}

// The runtime class record lets a header be created without naming its type in code. The schema
// 0xFFFF marks a class that can be created this way but not serialized, and the caller owns the
// object it gets.
TEST(XHeaderCtrlClassTest, TheClassRecordMakesHeaders) {
    const CRuntimeClass* record = RUNTIME_CLASS(CXHeaderCtrl);
    EXPECT_STREQ(record->m_lpszClassName, "CXHeaderCtrl");
    EXPECT_TRUE(record->IsDerivedFrom(RUNTIME_CLASS(CHeaderCtrl)));
    EXPECT_EQ(record->m_wSchema, 0xFFFFu);
    CCmdTarget* made = record->CreateObject();
    ASSERT_NE(dynamic_cast<CXHeaderCtrl*>(made), nullptr);
    delete made;
}

}  // namespace
