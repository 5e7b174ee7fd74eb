/*
 * Drives a list-view control through its window messages and checks its answers, its drawing and
 * its end. The fixture puts a report-style list with three columns into the frame and offers
 * helpers to send messages and read cell texts back. One test keeps a plain model in step with
 * thousands of random changes; the others give two lists rows of their own or let the parent
 * interfere from inside a notification, emptying the list while it draws or destroying it during a
 * click. Those parents are captureless lambdas installed as window procedures, so what they need
 * reaches them through static variables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "window_test_support.h"
#include "win32/commctrl.h"

using namespace win32test;

namespace {

class ListViewTest : public WindowTest {
protected:
    // The base class goes first because the list becomes a child of its frame. A failed assertion
    // here keeps the test body from running, so tests can count on a valid list with columns 0 to
    // 2.
    void SetUp() override {
        WindowTest::SetUp();
        list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, 600,
                               400, frame, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        ASSERT_TRUE(list);
        for (int c = 0; c < 3; ++c) {
            char title[] = "t";
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = title;
            column.cx = 80;
            ASSERT_EQ(send(LVM_INSERTCOLUMNA, static_cast<WPARAM>(c), &column), c);
        }
    }

    LRESULT send(UINT message, WPARAM wParam, void* lParam) {
        return SendMessageA(list, message, wParam, reinterpret_cast<LPARAM>(lParam));
    }

    // The text as LVM_GETITEMTEXT gives it into a buffer of the given size, with its answer.
    std::pair<std::string, LRESULT> textOf(int row, int subItem, int size = 8192) {
        // One byte more than the list is told of, filled with '#' to show a write past the end.
        // With size 4, "abcdefgh" comes back as "abc" and a terminator, the fifth byte stays '#',
        // and the answer is 3, the terminator not counted.
        std::vector<char> buffer(static_cast<size_t>(size) + 1, '#');
        LVITEMA item{};
        item.iSubItem = subItem;
        item.pszText = buffer.data();
        item.cchTextMax = size;
        const LRESULT copied = send(LVM_GETITEMTEXTA, static_cast<WPARAM>(row), &item);
        EXPECT_EQ(buffer[static_cast<size_t>(size)], '#') << "wrote past the buffer";
        return {buffer.data(), copied};
    }

    HWND list = nullptr;
};

// Item data, as the sort's callback sees it: reversed, ties keeping their order.
int CALLBACK byDataDescending(LPARAM a, LPARAM b, LPARAM) {
    return a == b ? 0 : (a > b ? -1 : 1);
}

// What one row of the list should hold. The number in data is also the row's lParam and is given
// out once, so rows stay distinct through a sort.
struct ModelRow {
    LPARAM data;
    std::vector<std::string> texts;  // by sub-item, past the columns too
};

// Every way a row's texts come, change and go, against a plain model: texts of every length set
// and set again in any order, on sub-items past the columns, through insertion, LVM_SETITEM and
// LVM_SETITEMTEXT, while rows are inserted, deleted, sorted and all emptied out.
TEST_F(ListViewTest, ItemTextsFollowEveryChangeOfTheRows) {
    // Two more than the list has columns: sub-items 3 and 4 hold texts without a column to show
    // them.
    constexpr int kSubItems = 5;
    // The fixed seed repeats the same steps in every run, so a step named in a failure can be
    // reached again. The longest random text, 5000, fits the 8192 that textOf offers by default,
    // so none is cut.
    std::mt19937 random(97);
    const size_t lengths[] = {0, 1, 3, 4, 7, 8, 9, 15, 16, 23, 24, 40, 300, 5000};
    auto text = [&] {
        std::string t(lengths[random() % std::size(lengths)], ' ');
        for (char& ch : t) ch = static_cast<char>('a' + random() % 26);
        return t;
    };
    std::vector<ModelRow> model;
    LPARAM nextData = 0;
    for (int step = 0; step < 4000; ++step) {
        const int rows = static_cast<int>(model.size());
        const unsigned kind = random() % 100;
        // With fewer than four rows the step always inserts, which keeps "% rows" below from
        // dividing by zero and refills an emptied list. Otherwise about 12 steps in 100 insert, 4
        // delete, 1 sorts and, after step 2000, 1 empties the list; the rest set a text.
        if (rows < 4 || kind < 12) {
            const int at = static_cast<int>(random() % (rows + 3));  // past the end: appended
            const std::string first = text();
            LVITEMA item{};
            item.mask = LVIF_PARAM;
            item.iItem = at;
            item.lParam = nextData;
            ModelRow row{nextData++, std::vector<std::string>(kSubItems)};
            // The row comes with a text, with a callback or with none. The last two leave the
            // model's text empty, and the cell must read as empty until a text is set.
            switch (random() % 3) {
                case 0:
                    item.mask |= LVIF_TEXT;
                    item.pszText = const_cast<char*>(first.c_str());
                    row.texts[0] = first;
                    break;
                case 1:  // the text is asked for as it is drawn: the list keeps none
                    item.mask |= LVIF_TEXT;
                    item.pszText = LPSTR_TEXTCALLBACKA;
                    break;
                default:
                    break;
            }
            // With 6 rows, asking for place 8 gives row 6.
            const int expected = std::min(at, rows);
            ASSERT_EQ(send(LVM_INSERTITEMA, 0, &item), expected);
            model.insert(model.begin() + expected, row);
        } else if (kind < 16) {
            const int at = static_cast<int>(random() % rows);
            ASSERT_TRUE(send(LVM_DELETEITEM, static_cast<WPARAM>(at), nullptr));
            model.erase(model.begin() + at);
        } else if (kind < 17) {
            // No two rows share a data value, so there is only one right order and the model's own
            // sort has to reach the same one.
            ASSERT_TRUE(send(LVM_SORTITEMS, 0, reinterpret_cast<void*>(&byDataDescending)));
            std::stable_sort(model.begin(), model.end(),
                             [](const ModelRow& a, const ModelRow& b) { return a.data > b.data; });
        } else if (kind < 18 && step > 2000) {
            ASSERT_TRUE(send(LVM_DELETEALLITEMS, 0, nullptr));
            model.clear();
        } else {
            const int row = static_cast<int>(random() % rows);
            const int subItem = static_cast<int>(random() % kSubItems);
            const std::string t = text();
            LVITEMA item{};
            item.iItem = row;
            item.iSubItem = subItem;
            item.pszText = const_cast<char*>(t.c_str());
            // LVM_SETITEM takes the row from iItem and needs the mask to say that the text counts;
            // LVM_SETITEMTEXT takes the row from wParam.
            switch (random() % 4) {
                case 0:
                    item.mask = LVIF_TEXT;
                    ASSERT_TRUE(send(LVM_SETITEMA, 0, &item));
                    break;
                case 1:  // no text: an empty one
                    item.pszText = nullptr;
                    ASSERT_TRUE(send(LVM_SETITEMTEXTA, static_cast<WPARAM>(row), &item));
                    break;
                default:
                    ASSERT_TRUE(send(LVM_SETITEMTEXTA, static_cast<WPARAM>(row), &item));
                    break;
            }
            model[static_cast<size_t>(row)].texts[static_cast<size_t>(subItem)] =
                item.pszText ? t : std::string();
        }
        ASSERT_EQ(send(LVM_GETITEMCOUNT, 0, nullptr), static_cast<LRESULT>(model.size()));
        // The count is checked after every step, but all cells only at each 25th step and the last
        // ten, as a full pass sends five messages per row.
        if (step % 25 && step < 3990) continue;
        for (size_t r = 0; r < model.size(); ++r)
            for (int s = 0; s < kSubItems; ++s) {
                const std::string& expected = model[r].texts[static_cast<size_t>(s)];
                ASSERT_EQ(textOf(static_cast<int>(r), s),
                          std::make_pair(expected, static_cast<LRESULT>(expected.size())))
                    << "step " << step << ", row " << r << ", sub-item " << s;
            }
    }
    // The same cells set over and over, each text longer than the one before it had room for.
    ASSERT_GE(model.size(), 3u);
    // Fifteen cells take turns. Each comes back after 15 rounds and so switches between short and
    // long: row 0, sub-item 0 gets 20 letters in round 0, 9015 in round 15 and 50 in round 30. The
    // 'z' stands at the index of the round, which marks the text as its own.
    for (int round = 0; round < 400; ++round) {
        const int row = round % 3, subItem = round % kSubItems;
        std::string t(static_cast<size_t>(round % 2 ? 9000 + round : 20 + round), 'a');
        t[static_cast<size_t>(round) % t.size()] = 'z';
        LVITEMA item{};
        item.iSubItem = subItem;
        item.pszText = t.data();
        ASSERT_TRUE(send(LVM_SETITEMTEXTA, static_cast<WPARAM>(row), &item));
        model[static_cast<size_t>(row)].texts[static_cast<size_t>(subItem)] = t;
    }
    // Texts now reach 9399 letters, more than the default buffer takes, hence the 20000.
    for (size_t r = 0; r < model.size(); ++r)
        for (int s = 0; s < kSubItems; ++s)
            ASSERT_EQ(textOf(static_cast<int>(r), s, 20000).first,
                      model[r].texts[static_cast<size_t>(s)])
                << "row " << r << ", sub-item " << s;
    // A short buffer takes what fits and its terminator; LVM_GETITEM reads the same texts.
    send(LVM_SETITEMTEXTA, 0, nullptr);
    LVITEMA set{};
    set.iSubItem = 4;
    set.pszText = const_cast<char*>("abcdefgh");
    ASSERT_TRUE(send(LVM_SETITEMTEXTA, 0, &set));
    EXPECT_EQ(textOf(0, 4, 4), std::make_pair(std::string("abc"), LRESULT{3}));
    EXPECT_EQ(textOf(0, 4, 1), std::make_pair(std::string(), LRESULT{0}));
    char buffer[16] = "untouched";
    LVITEMA get{};
    get.mask = LVIF_TEXT;
    get.iSubItem = 4;
    get.pszText = buffer;
    get.cchTextMax = 0;
    // With no room at all the call still succeeds but writes nothing, not even a terminator.
    ASSERT_TRUE(send(LVM_GETITEMA, 0, &get));
    EXPECT_STREQ(buffer, "untouched");
    get.cchTextMax = sizeof buffer;
    ASSERT_TRUE(send(LVM_GETITEMA, 0, &get));
    EXPECT_STREQ(buffer, "abcdefgh");
    get.iSubItem = 6;  // never set
    ASSERT_TRUE(send(LVM_GETITEMA, 0, &get));
    EXPECT_STREQ(buffer, "");
    // A row past the end answers nothing and leaves the buffer as it was.
    std::strcpy(buffer, "untouched");
    get.iSubItem = 0;
    EXPECT_EQ(send(LVM_GETITEMTEXTA, model.size(), &get), 0);
    EXPECT_STREQ(buffer, "untouched");
}

// A row is drawn as it stood when its turn came, whatever the parent does to the list while it
// is asked how to draw it; rows gone by then are not drawn.
TEST_F(ListViewTest, ARowIsDrawnAsItStoodWhenItsTurnCame) {
    // Assigned apart from its declaration: a static is initialised only once, and a repeated run
    // in the same process needs the window of that run.
    static HWND s_list;
    s_list = list;
    static WNDPROC s_previous;
    s_previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(frame, GWLP_WNDPROC));
    const auto parent = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(lParam)->code != NM_CUSTOMDRAW)
            return CallWindowProcA(s_previous, hwnd, message, wParam, lParam);
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
        // Without this answer the list would not ask about single rows and the branch below would
        // never run.
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
        // Acts just before row 0 is drawn: its cell is changed, all rows are deleted and three new
        // ones take their place. Row 0 must still appear with its old texts, so the list has to
        // hold on to them before it asks.
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && draw->nmcd.dwItemSpec == 0) {
            LVITEMA item{};
            item.iSubItem = 1;
            item.pszText = const_cast<char*>("changed while drawn");
            SendMessageA(s_list, LVM_SETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
            SendMessageA(s_list, LVM_DELETEALLITEMS, 0, 0);
            // Filled anew at once, so that freed texts would be overwritten.
            for (int row = 0; row < 3; ++row) {
                LVITEMA fresh{};
                fresh.mask = LVIF_TEXT;
                fresh.iItem = row;
                fresh.pszText = const_cast<char*>("a fresh row's text, long enough");
                SendMessageA(s_list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&fresh));
            }
        }
        return CDRF_DODEFAULT;
    };
    for (int row = 0; row < 2; ++row) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        // This string and those of the cells end with their pass of the loop, so the list has to
        // keep copies.
        std::string first = "row " + std::to_string(row) + ", the first of its cells";
        item.pszText = first.data();
        ASSERT_EQ(send(LVM_INSERTITEMA, 0, &item), row);
        for (int c = 1; c < 3; ++c) {
            std::string t = "cell " + std::to_string(row) + "." + std::to_string(c);
            item.iSubItem = c;
            item.pszText = t.data();
            ASSERT_TRUE(send(LVM_SETITEMTEXTA, static_cast<WPARAM>(row), &item));
        }
    }
    // The unary plus turns the lambda into a plain function pointer, which the cast needs. The
    // procedure is in place only for the paint, which UpdateWindow carries out before it returns.
    SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+parent));
    win32sim::ClearDrawing();
    InvalidateRect(list, nullptr, TRUE);
    UpdateWindow(list);
    SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_previous));
    std::vector<std::string> texts;
    // Fresh rows have only a first text, so empty cells are left out. Two fresh rows are expected,
    // 1 and 2, although the list had only two rows when painting began: the end is judged by the
    // rows there are now.
    for (const win32sim::DrawRecord& r : win32sim::DrawingOn(list))
        if (r.kind == win32sim::DrawRecord::kText && !r.text.empty()) texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"row 0, the first of its cells", "cell 0.1",
                                               "cell 0.2", "a fresh row's text, long enough",
                                               "a fresh row's text, long enough"}));
}

// Two lists answered in turn each keep their own rows; a destroyed one answers nothing, to its
// class's procedure too, also while a message of its own is still being handled.
TEST_F(ListViewTest, EachListAnswersForItselfUntilItIsDestroyed) {
    const HWND other = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 100, 100,
                                       frame, nullptr, nullptr, nullptr);
    // One procedure serves both lists, so it has to find the rows by the window it is given. The
    // data tells them apart: row 1 holds 11 in the first list and 21 in the other.
    const auto proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(list, GWLP_WNDPROC));
    for (int row = 0; row < 3; ++row) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = row;
        item.lParam = 10 + row;
        ASSERT_EQ(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)), row);
        if (row < 2) {
            item.lParam = 20 + row;
            ASSERT_EQ(SendMessageA(other, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)),
                      row);
        }
    }
    LVITEMA get{};
    get.mask = LVIF_PARAM;
    get.iItem = 1;
    ASSERT_TRUE(CallWindowProcA(proc, other, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&get)));
    EXPECT_EQ(get.lParam, 21);
    ASSERT_TRUE(CallWindowProcA(proc, list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&get)));
    EXPECT_EQ(get.lParam, 11);
    EXPECT_EQ(SendMessageA(other, LVM_GETITEMCOUNT, 0, 0), 2);
    EXPECT_EQ(CallWindowProcA(proc, list, LVM_GETITEMCOUNT, 0, 0), 3);
    // The frame is not a list: the list's procedure finds no rows of its.
    EXPECT_EQ(CallWindowProcA(proc, frame, LVM_GETITEMCOUNT, 0, 0), 0);

    static HWND s_list;
    static WNDPROC s_proc;
    static LRESULT s_countAfter;
    s_list = list;
    s_proc = proc;
    // No count is ever -1, so the 0 expected later also proves that the click notification
    // arrived.
    s_countAfter = -1;
    // Asks the class procedure directly after destroying the list, because SendMessage to a dead
    // window fails by itself and would show nothing about the procedure.
    const auto parent = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == NM_CLICK) {
            DestroyWindow(s_list);
            s_countAfter = CallWindowProcA(s_proc, s_list, LVM_GETITEMCOUNT, 0, 0);
            return 0;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    };
    const auto previous =
        SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+parent));
    EXPECT_EQ(CallWindowProcA(proc, list, LVM_GETITEMCOUNT, 0, 0), 3);
    // The parent is notified before this call returns, so the list's procedure carries on after
    // its window and rows are gone and must not use them.
    SendMessageA(list, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    SetWindowLongPtrA(frame, GWLP_WNDPROC, previous);
    EXPECT_EQ(s_countAfter, 0);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(CallWindowProcA(proc, list, LVM_GETITEMCOUNT, 0, 0), 0);
    // Row 0 existed before, so the failure comes from the list being gone and not from the index.
    get.iItem = 0;
    EXPECT_FALSE(CallWindowProcA(proc, list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&get)));
    EXPECT_EQ(SendMessageA(other, LVM_GETITEMCOUNT, 0, 0), 2);
}

}  // namespace
