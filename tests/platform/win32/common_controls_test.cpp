/*
 * Exercises the date picker, tab, up-down and tooltip controls, and the record of cursors set, by
 * sending messages and simulating the user. Each control except the tooltip is a child of form,
 * whose ParentProc copies notifications into g_notices and scroll messages into g_scrolls, then
 * replies with what g_answer returns. A test can so steer a control by setting g_answer before the
 * user action. These three are globals shared by the tests, so the CommonControlsTest fixture
 * clears them for each one. Many cases rest on one contrast: a change by the program leaves
 * g_notices empty, a change by the user does not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "window_test_support.h"
#include "win32/commctrl.h"
#include "win32sim/controls.h"

using namespace win32test;

namespace {

// A notification as the parent received it, read while its record was alive.
struct Notice {
    UINT code;
    UINT_PTR id;
    // Filled for the named notification alone; for other codes it stays all zero, as do the two
    // fields below.
    SYSTEMTIME date{};  // DTN_DATETIMECHANGE
    int position = 0;   // UDN_DELTAPOS
    int delta = 0;
};

// Kept outside the fixture because a window procedure is a plain function and has no fixture
// pointer to write through.
std::vector<Notice> g_notices;
std::vector<Sent> g_scrolls;
// The parent's answer to a notification; it may change the record.
std::function<LRESULT(NMHDR*)> g_answer;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Scroll messages are noted and still go on to DefWindowProcA; only WM_NOTIFY is answered
    // here.
    if (message == WM_VSCROLL || message == WM_HSCROLL)
        g_scrolls.push_back({hwnd, message, wParam, lParam});
    if (message != WM_NOTIFY) return DefWindowProcA(hwnd, message, wParam, lParam);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    Notice notice{header->code, header->idFrom};
    // The code tells which larger record the header begins, so each cast is valid only under its
    // own test. The values are copied because the record belongs to the sender and may be gone
    // after the call.
    if (header->code == DTN_DATETIMECHANGE)
        notice.date = reinterpret_cast<NMDATETIMECHANGE*>(header)->st;
    if (header->code == UDN_DELTAPOS) {
        notice.position = reinterpret_cast<NMUPDOWN*>(header)->iPos;
        notice.delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
    }
    // Stored before g_answer runs, so the notice holds what the control offered and not what the
    // handler made of it. With no handler the reply is 0, which lets the control go on.
    g_notices.push_back(notice);
    return g_answer ? g_answer(header) : 0;
}

std::vector<UINT> codes() {
    std::vector<UINT> out;
    for (const Notice& n : g_notices) out.push_back(n.code);
    return out;
}

SYSTEMTIME date(WORD year, WORD month, WORD day) {
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    return t;
}

std::string textOf(HWND hwnd) {
    char buffer[64] = "";
    GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

class CommonControlsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The class has to be registered before MakeWindow can create form from it.
        RegisterTestClass("QvNoticeParent", ParentProc);
        form = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{0, 0, 600, 400}, 0, "QvNoticeParent");
        // Cleared after form is made, so neither an earlier test nor the creation of the window
        // leaves entries in the lists.
        g_notices.clear();
        g_scrolls.clear();
        g_answer = nullptr;
    }
    void TearDown() override {
        // Dropped before the windows are destroyed, so a notification sent during teardown does
        // not reach a test's handler.
        g_answer = nullptr;
        WindowTest::TearDown();
    }
    // The rectangle is given by its edges and turned into a size here; the default is 120 wide and
    // 22 high.
    HWND make(const char* windowClass, DWORD style, int id, RECT r = {10, 10, 130, 32}) {
        return CreateWindowExA(0, windowClass, "", WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, form,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    // Expects a picker that holds a date; one holding none replies GDT_NONE and fails the check.
    static SYSTEMTIME value(HWND picker) {
        SYSTEMTIME t{};
        EXPECT_EQ(SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)),
                  GDT_VALID);
        return t;
    }
    static LRESULT set(HWND picker, SYSTEMTIME t) {
        return SendMessageA(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&t));
    }

    HWND form = nullptr;
};

// --- Date-time picker -------------------------------------------------------------------------

TEST_F(CommonControlsTest, APickerShowsItsValueInItsFormatAndOnlyTheUserRaisesAChange) {
    // The clock is set before the picker is made, because a new picker takes the current date as
    // its value.
    win32sim::SetNowLocal(2026, 12, 27);
    const HWND picker = make(DATETIMEPICK_CLASSA, 0, 3012);
    EXPECT_EQ(value(picker).wYear, 2026);
    EXPECT_EQ(textOf(picker), "2026/12/27");  // the short date until a format is set

    EXPECT_TRUE(SendMessageA(picker, DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>("yyyy-MM-dd")));
    EXPECT_TRUE(set(picker, date(2027, 3, 5)));
    EXPECT_EQ(textOf(picker), "2027-03-05");
    EXPECT_TRUE(g_notices.empty());

    ASSERT_TRUE(win32sim::ui::ChooseDate(picker, date(3000, 1, 15)));
    // The change is reported while the calendar is still open, so DTN_CLOSEUP comes after it and
    // the date is in the third notice, index 2.
    EXPECT_EQ(codes(),
              (std::vector<UINT>{NM_SETFOCUS, DTN_DROPDOWN, DTN_DATETIMECHANGE, DTN_CLOSEUP}));
    EXPECT_EQ(g_notices[2].id, 3012u);
    EXPECT_EQ(g_notices[2].date.wYear, 3000);
    EXPECT_EQ(g_notices[2].date.wDay, 15);
    // date() leaves wDayOfWeek at 0, so the 3 is worked out by the picker.
    EXPECT_EQ(value(picker).wDayOfWeek, 3);  // 3000-01-15 is a Wednesday
    EXPECT_EQ(textOf(picker), "3000-01-15");
    // The calendar window exists only while it is open, so the picker now has none to return.
    EXPECT_EQ(SendMessageA(picker, DTM_GETMONTHCAL, 0, 0), 0);

    const HWND other = make("Edit", 0, 3013, RECT{10, 40, 100, 60});
    SetFocus(other);
    EXPECT_EQ(g_notices.back().code, static_cast<UINT>(NM_KILLFOCUS));
}

TEST_F(CommonControlsTest, TheCalendarIsAWindowWhileItIsOpen) {
    const HWND picker = make(DATETIMEPICK_CLASSA, 0, 3012);
    ASSERT_TRUE(win32sim::ui::OpenCalendar(picker));
    const auto calendar = reinterpret_cast<HWND>(SendMessageA(picker, DTM_GETMONTHCAL, 0, 0));
    ASSERT_NE(calendar, nullptr);
    char windowClass[32] = "";
    GetClassNameA(calendar, windowClass, sizeof windowClass);
    EXPECT_STREQ(windowClass, MONTHCAL_CLASSA);
    // Destroying the picker while its calendar is open takes the calendar window with it.
    DestroyWindow(picker);
    EXPECT_FALSE(IsWindow(calendar));
}

TEST_F(CommonControlsTest, ARangeClampsTheValueAndBoundsWhatCanBeSetOrChosen) {
    win32sim::SetNowLocal(2026, 12, 27);
    const HWND picker = make(DATETIMEPICK_CLASSA, 0, 3012);
    // Set before any range exists, so 2040 is accepted; the upper limit given next pulls it back
    // to 2037-01-01.
    ASSERT_TRUE(set(picker, date(2040, 5, 1)));
    SYSTEMTIME limits[2] = {date(2026, 12, 27), date(2037, 1, 1)};
    ASSERT_TRUE(
        SendMessageA(picker, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(limits)));
    EXPECT_EQ(value(picker).wYear, 2037);
    EXPECT_EQ(value(picker).wMonth, 1);

    SYSTEMTIME read[2] = {};
    EXPECT_EQ(SendMessageA(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(read)),
              GDTR_MIN | GDTR_MAX);
    EXPECT_EQ(read[0].wDay, 27);
    EXPECT_EQ(read[1].wYear, 2037);

    // A valid date outside the range is accepted and ignored; an impossible one refused.
    EXPECT_TRUE(set(picker, date(2020, 1, 1)));
    EXPECT_EQ(value(picker).wYear, 2037);
    // The reply tells whether the date exists, not whether it was taken: 2020-01-01 above gave
    // true and changed nothing.
    EXPECT_FALSE(set(picker, date(2027, 2, 30)));
    // One year past the upper limit, so the user cannot pick it and no notification is raised.
    EXPECT_FALSE(win32sim::ui::ChooseDate(picker, date(2038, 1, 1)));
    EXPECT_TRUE(g_notices.empty());

    limits[0] = date(2040, 1, 1);
    // Only GDTR_MIN is passed, so limits[1] is not read and the old upper limit of 2037 goes away.
    // The value of 2037 is then below the new lower limit and rises to 2040.
    ASSERT_TRUE(SendMessageA(picker, DTM_SETRANGE, GDTR_MIN, reinterpret_cast<LPARAM>(limits)));
    EXPECT_EQ(value(picker).wYear, 2040);
    EXPECT_EQ(SendMessageA(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(read)), GDTR_MIN);
}

TEST_F(CommonControlsTest, OnlyAPickerWithABoxCanHoldNoDate) {
    const HWND plain = make(DATETIMEPICK_CLASSA, 0, 1);
    // Without DTS_SHOWNONE the picker must hold a date, so GDT_NONE is refused.
    EXPECT_FALSE(SendMessageA(plain, DTM_SETSYSTEMTIME, GDT_NONE, 0));
    const HWND optional = make(DATETIMEPICK_CLASSA, DTS_SHOWNONE, 2);
    EXPECT_TRUE(SendMessageA(optional, DTM_SETSYSTEMTIME, GDT_NONE, 0));
    SYSTEMTIME t{};
    // The reply itself says that there is no date, and the text shown is empty.
    EXPECT_EQ(SendMessageA(optional, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&t)), GDT_NONE);
    EXPECT_EQ(textOf(optional), "");
}

// --- Tab control ------------------------------------------------------------------------------

class TabTest : public CommonControlsTest {
protected:
    // Adds the texts from left to right and checks that each insertion returns the index asked
    // for. Failures in here do not stop the test, so the tab is returned in any case.
    HWND tabs(DWORD style, std::initializer_list<const char*> texts, RECT r = {10, 10, 400, 60}) {
        const HWND tab = make(WC_TABCONTROLA, style, 3098, r);
        int index = 0;
        for (const char* text : texts) {
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            // The field is not const because the same structure also receives text; an insertion
            // only reads it.
            item.pszText = const_cast<char*>(text);
            EXPECT_EQ(SendMessageA(tab, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)),
                      index);
            ++index;
        }
        return tab;
    }
    static RECT itemRect(HWND tab, int index) {
        RECT r{};
        EXPECT_TRUE(SendMessageA(tab, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)));
        return r;
    }
};

TEST_F(TabTest, TheFirstTabIsSelectedAndAProgramsSelectionRaisesNothing) {
    const HWND tab = tabs(0, {"one", "two", "three"});
    EXPECT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 0);
    // TCM_SETCURSEL returns the tab selected before, here 0. For an index that does not exist it
    // returns -1 and leaves the selection at 2.
    EXPECT_EQ(SendMessageA(tab, TCM_SETCURSEL, 2, 0), 0);
    EXPECT_EQ(SendMessageA(tab, TCM_SETCURSEL, 7, 0), -1);
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(g_notices.empty());

    char text[16] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    // When text is read, the caller supplies the buffer and its size; without cchTextMax the
    // control could not know how much it may write.
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(SendMessageA(tab, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "two");

    EXPECT_TRUE(SendMessageA(tab, TCM_DELETEALLITEMS, 0, 0));
    // With no tabs left the selection is -1, not 0.
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), -1);
    EXPECT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(TabTest, AClickSelectsUnlessTheParentRefuses) {
    const HWND tab = tabs(TCS_BUTTONS, {"one", "two"});
    ASSERT_TRUE(win32sim::ui::ClickTab(tab, 1));
    // The parent is asked first with TCN_SELCHANGING and told with TCN_SELCHANGE once the
    // selection has moved.
    EXPECT_EQ(codes(), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(GetFocus(), tab);

    g_notices.clear();
    ASSERT_TRUE(win32sim::ui::ClickTab(tab, 1));  // the tab already selected
    EXPECT_TRUE(g_notices.empty());

    // A nonzero reply to TCN_SELCHANGING refuses the change, so TCN_SELCHANGE is not sent and tab
    // 1 stays selected.
    g_answer = [](NMHDR* header) -> LRESULT { return header->code == TCN_SELCHANGING; };
    ASSERT_TRUE(win32sim::ui::ClickTab(tab, 0));
    EXPECT_EQ(codes(), (std::vector<UINT>{TCN_SELCHANGING}));
    EXPECT_EQ(SendMessageA(tab, TCM_GETCURSEL, 0, 0), 1);
    // There are two tabs, so index 2 has nothing to click.
    EXPECT_FALSE(win32sim::ui::ClickTab(tab, 2));
}

TEST_F(TabTest, TabsAreAsWideAsTheirTextInTheControlsFont) {
    // The 12-px default font: 6 px a character, 6 px padding each side.
    const HWND tab = tabs(0, {"abc", "abcdef"});
    EXPECT_EQ(itemRect(tab, 0).left, 2);
    // Left margin 2, then 3 characters of 6 px and twice 6 px of padding, which ends at 32. The
    // next tab starts right there.
    EXPECT_EQ(itemRect(tab, 0).right, 2 + 18 + 12);
    EXPECT_EQ(itemRect(tab, 1).left, 32);
    EXPECT_EQ(itemRect(tab, 1).right, 32 + 36 + 12);
    EXPECT_EQ(itemRect(tab, 0).bottom - itemRect(tab, 0).top, 18);

    LOGFONTA lf{};
    lf.lfHeight = -16;
    const HFONT font = CreateFontIndirectA(&lf);
    SendMessageA(tab, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(tab, WM_GETFONT, 0, 0)), font);
    // The 16-px font is 8 px a character, so the text takes 3 * 8 = 24; the padding is unchanged.
    // The new font changes the layout of tabs already inserted.
    EXPECT_EQ(itemRect(tab, 0).right, 2 + 24 + 12);

    // Buttons stand apart; a multi-line control wraps what would overflow.
    const HWND buttons =
        tabs(TCS_BUTTONS | TCS_MULTILINE, {"abcdef", "abcdef", "abcdef"}, RECT{10, 80, 100, 160});
    EXPECT_EQ(itemRect(buttons, 0).left, 0);
    // Each button is 36 + 12 = 48 wide and the control 90, so two do not fit side by side and each
    // gets its own row. Rows are 18 high with a gap of 3, and buttons have no left margin of 2.
    EXPECT_EQ(itemRect(buttons, 1).left, 0);
    EXPECT_EQ(itemRect(buttons, 1).top, 18 + 3);
    EXPECT_EQ(SendMessageA(buttons, TCM_GETROWCOUNT, 0, 0), 3);
    // Deleted last, because the tab measures with this font after WM_SETFONT.
    DeleteObject(font);
}

// --- Up-down ----------------------------------------------------------------------------------

TEST_F(CommonControlsTest, ASpinOffersEachStepToItsParentBeforeMoving) {
    const HWND spin = make(UPDOWN_CLASSA, UDS_ALIGNRIGHT, 12008, RECT{10, 10, 25, 32});
    // The default range runs from 100 below to 0 above: up lowers the position.
    ASSERT_TRUE(win32sim::ui::ClickSpin(spin, true));
    ASSERT_EQ(g_notices.size(), 1u);
    EXPECT_EQ(g_notices[0].code, static_cast<UINT>(UDN_DELTAPOS));
    EXPECT_EQ(g_notices[0].id, 12008u);
    // Up moves toward the upper end, which is numerically smaller here, so the step offered is -1.
    // Starting at 0 it would leave the range, and the position stays 0.
    EXPECT_EQ(g_notices[0].delta, -1);
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 0);  // held at the end of the range
    // The scroll messages come even when the position could not move: one with the position, one
    // to end the scroll.
    ASSERT_EQ(g_scrolls.size(), 2u);
    EXPECT_EQ(LOWORD(g_scrolls[0].wParam), SB_THUMBPOSITION);
    EXPECT_EQ(LOWORD(g_scrolls[1].wParam), SB_ENDSCROLL);
    EXPECT_EQ(reinterpret_cast<HWND>(g_scrolls[0].lParam), spin);

    // Down moves toward 100, so the step is 1 and the position goes from 0 to 1.
    ASSERT_TRUE(win32sim::ui::ClickSpin(spin, false));
    EXPECT_EQ(g_notices.back().delta, 1);
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 1);

    // The handler may change the step, or refuse it.
    g_answer = [](NMHDR* header) -> LRESULT {
        // The control reads the record again after the handler returns, so the step becomes 5 and
        // the position 1 + 5 = 6.
        reinterpret_cast<NMUPDOWN*>(header)->iDelta = 5;
        return 0;
    };
    win32sim::ui::ClickSpin(spin, false);
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 6);
    // A nonzero reply refuses the step altogether.
    g_answer = [](NMHDR*) -> LRESULT { return 1; };
    win32sim::ui::ClickSpin(spin, false);
    // The notice carries the position before the step, so it shows 6 although the move was
    // refused.
    EXPECT_EQ(g_notices.back().position, 6);
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 6);
}

TEST_F(CommonControlsTest, ASpinsRangeAndPositionAreTheProgramsWithoutNotice) {
    const HWND spin = make(UPDOWN_CLASSA, UDS_WRAP, 1, RECT{10, 10, 25, 32});
    // The low word is the upper end and the high word the lower, so this is the range from 100 to
    // 0.
    EXPECT_EQ(SendMessageA(spin, UDM_GETRANGE, 0, 0), MAKELONG(0, 100));
    // Here wParam is the lower end and lParam the upper, so up now raises the position.
    SendMessageA(spin, UDM_SETRANGE32, 0, 10);
    // Neither -1 is a value the range can return, so the checks show that both were written.
    int lower = -1, upper = -1;
    SendMessageA(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower),
                 reinterpret_cast<LPARAM>(&upper));
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 10);
    EXPECT_EQ(SendMessageA(spin, UDM_SETPOS32, 0, 25), 0);  // the previous position
    // 25 is beyond the range and is held at 10; setting a position does not wrap even with
    // UDS_WRAP.
    EXPECT_EQ(LOWORD(SendMessageA(spin, UDM_GETPOS, 0, 0)), 10);
    EXPECT_TRUE(g_notices.empty());
    win32sim::ui::ClickSpin(spin, true);  // wraps past the upper end
    // The notice still offers a plain step of 1; the wrap from 10 to 0 happens when the step is
    // applied.
    EXPECT_EQ(g_notices.back().delta, 1);
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 0);
}

// --- Tooltip and cursor -------------------------------------------------------------------------

TEST_F(CommonControlsTest, ATooltipKeepsWhatItIsToldAndWhatIsRelayedToIt) {
    const HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                                     0, form, nullptr, nullptr, nullptr);
    ASSERT_NE(tip, nullptr);
    // This is a copy of the tooltip's state, so it has to be fetched again after the messages
    // below.
    win32sim::ToolTipRecord r = win32sim::ToolTip(tip);
    EXPECT_FALSE(r.active);
    EXPECT_EQ(r.initialDelay, 500);
    EXPECT_EQ(r.autoPopDelay, 5000);
    EXPECT_EQ(r.maxWidth, -1);

    SendMessageA(tip, TTM_ACTIVATE, TRUE, 0);
    SendMessageA(tip, TTM_SETTIPBKCOLOR, 0xFFFFFF, 0);
    SendMessageA(tip, TTM_SETTIPTEXTCOLOR, 0xC80000, 0);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 100);
    SendMessageA(tip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 3000);
    // The reply is the previous width; -1 means that none was set.
    EXPECT_EQ(SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, 1200), -1);
    TOOLINFOA info{};
    // The structure states its own size, which Windows uses to tell its versions apart, so it is
    // set before the message is sent.
    info.cbSize = sizeof info;
    info.hwnd = form;
    info.uId = 1;
    info.rect = RECT{5, 6, 70, 20};
    info.lpszText = const_cast<char*>("why");
    EXPECT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
    // A relayed event is kept by its message number alone, so the other fields may stay zero.
    MSG move{form, WM_MOUSEMOVE, 0, 0, 0, {}};
    SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));

    r = win32sim::ToolTip(tip);
    EXPECT_TRUE(r.active);
    EXPECT_EQ(r.background, 0xFFFFFFu);
    EXPECT_EQ(r.textColor, 0xC80000u);
    EXPECT_EQ(r.initialDelay, 100);
    EXPECT_EQ(r.autoPopDelay, 3000);
    EXPECT_EQ(r.maxWidth, 1200);
    ASSERT_EQ(r.tools.size(), 1u);
    EXPECT_EQ(r.tools[0].hwnd, form);
    EXPECT_EQ(r.tools[0].id, 1u);
    EXPECT_EQ(r.tools[0].rect.right, 70);
    EXPECT_EQ(r.tools[0].text, "why");
    EXPECT_EQ(r.relayed, (std::vector<UINT>{WM_MOUSEMOVE}));
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(tip, TTM_GETTIPTEXTCOLOR, 0, 0), 0xC80000);
}

TEST_F(CommonControlsTest, EveryCursorSetIsRecorded) {
    const HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
    SetCursor(hand);
    SetCursor(nullptr);
    // Setting a null cursor is recorded like any other, in the order of the calls.
    EXPECT_EQ(win32sim::CursorsSet(), (std::vector<HCURSOR>{hand, nullptr}));
    // Loading the same system cursor again gives the same handle, which makes handles comparable
    // in tests.
    EXPECT_EQ(LoadCursorA(nullptr, IDC_HAND), hand);
    win32sim::Reset();
    EXPECT_TRUE(win32sim::CursorsSet().empty());
}

}  // namespace
