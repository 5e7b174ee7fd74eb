/*
 * Builds a dialog with two date pickers, a tab control, a spin button and an edit from a resource
 * table, and checks the MFC wrappers and the data exchange against the simulated controls. The
 * fixture creates the dialog for each of its tests, which fills the controls from the members. The
 * tests then act either as the user, through win32sim::ui, or as the program, through the
 * wrappers. Handlers write what they receive into one list, seen, so a test can tell user actions,
 * which notify, from program calls, which do not. The tooltip test uses the same dialog as its
 * tool, and the critical section test stands alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "afxcmn.h"
#include "afxmt.h"
#include "win32sim/controls.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

constexpr UINT kTemplate = 120;
enum : int { kEndDate = 1131, kStartDate = 1132, kKinds = 3098, kSpin = 12008, kRemark = 3427 };

const win32res::DialogItem kItems[] = {
    {kEndDate, "SysDateTimePick32", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 10, 10, 78, 13},
    {kStartDate, "SysDateTimePick32", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 10, 30, 78, 13},
    {kKinds, "SysTabControl32", "", WS_CHILD | WS_VISIBLE | TCS_BUTTONS, 0, 10, 50, 150, 14},
    {kSpin, "msctls_updown32", "", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT, 0, 100, 10, 10, 13},
    {kRemark, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 10, 70, 80, 14},
};
const win32res::DialogTemplate kDialogs[] = {
    {kTemplate, WS_CHILD | DS_SETFONT, 0, "form", "\xCB\xCE\xCC\xE5", 9, 0, 0, 200, 150, kItems,
     std::size(kItems)},
};
const win32res::ModuleResources kResources = {nullptr, 0, kDialogs, std::size(kDialogs),
                                              nullptr, 0};

// A feature window's use of the controls: dates exchanged with members, and handlers for what
// the user does to them.
class CDatesDlg : public CDialog {
public:
    // Covers a test that ends with the window still open: it closes while the members its handlers
    // use still exist. After TearDown has destroyed the window, m_hWnd is null and nothing is left
    // to do.
    ~CDatesDlg() override {
        if (m_hWnd) DestroyWindow();
    }

    // The two dates have different types, so one exchange goes through both the COleDateTime and
    // the CTime form of DDX_DateTimeCtrl.
    COleDateTime m_dtEnd{2999, 12, 31, 0, 0, 0};
    CTime m_tmStart{2026, 12, 27, 0, 0, 0};
    CString m_strRemark = "ok";
    int m_nMaxRemark = 6;
    CDateTimeCtrl m_dtpEnd;
    CTabCtrl m_tabKinds;
    CSpinButtonCtrl m_spin;
    std::vector<CString> seen;

protected:
    // The wrappers are attached first, then the values move. DDV_MaxChars has to follow the
    // DDX_Text of its own control directly, because a failed check puts the focus on the control
    // that was exchanged last.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, kEndDate, m_dtpEnd);
        DDX_Control(pDX, kKinds, m_tabKinds);
        DDX_Control(pDX, kSpin, m_spin);
        DDX_DateTimeCtrl(pDX, kEndDate, m_dtEnd);
        DDX_DateTimeCtrl(pDX, kStartDate, m_tmStart);
        DDX_Text(pDX, kRemark, m_strRemark);
        DDV_MaxChars(pDX, m_strRemark, m_nMaxRemark);
    }
    // The notice header is the first member of NMDATETIMECHANGE, so the pointer can be cast to the
    // larger structure. 28 February 3000 is recorded as date:30000228.
    afx_msg void OnEndDateChange(NMHDR* header, LRESULT* result) {
        const auto* change = reinterpret_cast<NMDATETIMECHANGE*>(header);
        CString text;
        text.Format("date:%04d%02d%02d", change->st.wYear, change->st.wMonth, change->st.wDay);
        seen.push_back(text);
        *result = 0;
    }
    afx_msg void OnEndDateKillFocus(NMHDR*, LRESULT* result) {
        seen.push_back("leave");
        *result = 0;
    }
    // The notice carries no index. It is sent after the selection has moved, so GetCurSel gives
    // the new tab.
    afx_msg void OnKindChange(NMHDR*, LRESULT* result) {
        CString text;
        text.Format("tab:%d", m_tabKinds.GetCurSel());
        seen.push_back(text);
        *result = 0;
    }
    // UDN_DELTAPOS arrives before the position changes and iDelta is the proposed step. A result
    // of 0 lets the step happen, any other value would stop it.
    afx_msg void OnSpin(NMHDR* header, LRESULT* result) {
        CString text;
        text.Format("spin:%d", reinterpret_cast<NMUPDOWN*>(header)->iDelta);
        seen.push_back(text);
        *result = 0;
    }

    DECLARE_MESSAGE_MAP()
};

// The start date and the edit have no entries, so what happens to them leaves no trace in seen.
BEGIN_MESSAGE_MAP(CDatesDlg, CDialog)
ON_NOTIFY(DTN_DATETIMECHANGE, kEndDate, &CDatesDlg::OnEndDateChange)
ON_NOTIFY(NM_KILLFOCUS, kEndDate, &CDatesDlg::OnEndDateKillFocus)
ON_NOTIFY(TCN_SELCHANGE, kKinds, &CDatesDlg::OnKindChange)
ON_NOTIFY(UDN_DELTAPOS, kSpin, &CDatesDlg::OnSpin)
END_MESSAGE_MAP()

class FrameworkCommonControls : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        // A fixed date keeps the pickers independent of the day the tests run.
        win32sim::SetNowLocal(2026, 12, 27);
        // Create looks the template up by its id, so the resources have to be registered before
        // it.
        QvRegisterModuleResources(AfxGetResourceHandle(), &kResources);
        host = ::CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600,
                                 nullptr, nullptr, nullptr, nullptr);
        // The template has WS_CHILD, so it needs the host as parent. Creation runs OnInitDialog,
        // which fills the controls from the members. If this fails, the test body is skipped.
        ASSERT_TRUE(dlg.Create(kTemplate, CWnd::FromHandle(host)));
        dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override {
        // The dialog goes before its parent, and the resources are withdrawn when no window made
        // from them remains.
        dlg.DestroyWindow();
        ::DestroyWindow(host);
        QvRegisterModuleResources(AfxGetResourceHandle(), nullptr);
    }
    // Gives the plain handle, which also reaches the start date and the edit, for which the dialog
    // has no wrapper.
    HWND item(int id) const { return ::GetDlgItem(dlg.m_hWnd, id); }

    HWND host = nullptr;
    CDatesDlg dlg;
};

TEST_F(FrameworkCommonControls, DatesGoToThePickersAndComeBackAsChosen) {
    SYSTEMTIME shown{};
    // GDT_VALID is zero, so success has to be compared and cannot be tested as a truth value.
    ASSERT_EQ(dlg.m_dtpEnd.GetTime(&shown), static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(shown.wYear, 2999);
    EXPECT_EQ(shown.wDay, 31);
    ::SendMessageA(item(kStartDate), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_EQ(shown.wMonth, 12);

    SYSTEMTIME chosen{};
    chosen.wYear = 3000;
    chosen.wMonth = 2;
    chosen.wDay = 28;
    ASSERT_TRUE(win32sim::ui::ChooseDate(item(kEndDate), chosen));
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_dtEnd.Format("%Y-%m-%d"), "3000-02-28");
    EXPECT_EQ(dlg.m_tmStart.Format("%Y%m%d"), "20261227");
    // There is a single entry: the choice made as the user notified the dialog, while the exchange
    // just read the pickers.
    EXPECT_EQ(dlg.seen, (std::vector<CString>{"date:30000228"}));

    ::SetFocus(item(kRemark));
    EXPECT_EQ(dlg.seen.back(), "leave");
}

TEST_F(FrameworkCommonControls, ThePickerWrapperSetsFormatRangeAndTime) {
    EXPECT_TRUE(dlg.m_dtpEnd.SetFormat("yyyy-MM-dd"));
    const CTime today(2026, 12, 27, 0, 0, 0);
    const CTime limit(2037, 1, 1, 0, 0, 0);
    EXPECT_TRUE(dlg.m_dtpEnd.SetRange(&today, &limit));
    CString text;
    dlg.m_dtpEnd.GetWindowText(text);
    EXPECT_EQ(text, "2037-01-01");  // 2999-12-31 came back into the range

    CTime low, high;
    // Both flags are returned because both limits were set. With a limit missing, its flag would
    // be absent.
    EXPECT_EQ(dlg.m_dtpEnd.GetRange(&low, &high), static_cast<DWORD>(GDTR_MIN | GDTR_MAX));
    EXPECT_EQ(low, today);
    EXPECT_EQ(high, limit);

    // The span is one day, so the 27th becomes the 28th, which lies inside the range set above.
    const CTime tomorrow = today + CTimeSpan(1, 0, 0, 0);
    EXPECT_TRUE(dlg.m_dtpEnd.SetTime(&tomorrow));
    COleDateTime read;
    EXPECT_TRUE(dlg.m_dtpEnd.GetTime(read));
    EXPECT_EQ(read.GetDay(), 28);
    // The drop-down calendar exists just while it is open, and nothing has opened it here.
    EXPECT_EQ(dlg.m_dtpEnd.GetMonthCalCtrl(), nullptr);
    EXPECT_TRUE(dlg.seen.empty());  // the program's sets raise nothing
}

TEST_F(FrameworkCommonControls, TabsAndTheSpinReachTheirHandlers) {
    ::SetFocus(item(kRemark));
    // Moving the focus to the edit may have added a "leave" from the date picker, so the list is
    // emptied after that move.
    dlg.seen.clear();
    dlg.m_tabKinds.DeleteAllItems();
    EXPECT_EQ(dlg.m_tabKinds.InsertItem(0, "roll"), 0);
    EXPECT_EQ(dlg.m_tabKinds.InsertItem(1, "single"), 1);
    // The first tab put into an empty control becomes the selected one without a call to
    // SetCurSel.
    EXPECT_EQ(dlg.m_tabKinds.GetCurSel(), 0);
    RECT second;
    ASSERT_TRUE(dlg.m_tabKinds.GetItemRect(1, &second));
    EXPECT_GT(second.left, 0);
    ASSERT_TRUE(win32sim::ui::ClickTab(item(kKinds), 1));
    // The click before this notified the dialog, but setting the selection from the program does
    // not. That is why the list at the end holds tab:1 and no tab:0.
    dlg.m_tabKinds.SetCurSel(0);

    int lower = 0, upper = 0;
    dlg.m_spin.GetRange(lower, upper);
    // A new spin control runs from 100 down to 0. With the lower limit above the upper one, the up
    // arrow counts downwards, so the click below proposes -1.
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
    ASSERT_TRUE(win32sim::ui::ClickSpin(item(kSpin), true));
    dlg.m_spin.SetRange32(0, 10);
    // SetPos returns the position held before the call. It is still 0, as a step of -1 from there
    // would have left the range.
    EXPECT_EQ(dlg.m_spin.SetPos(4), 0);
    EXPECT_EQ(dlg.m_spin.GetPos(), 4);
    EXPECT_EQ(dlg.seen, (std::vector<CString>{"tab:1", "spin:-1"}));
}

TEST_F(FrameworkCommonControls, ALongerTextThanAllowedIsRefusedAndTheEditLimited) {
    // Filling the dialog already passed the limit of 6 to the edit, because DDV_MaxChars sets it
    // when data goes to the controls.
    EXPECT_EQ(::SendMessageA(item(kRemark), EM_GETLIMITTEXT, 0, 0), 6);
    ASSERT_TRUE(win32sim::ui::Type(item(kRemark), "toolong"));  // typing stops at the limit
    ::SetWindowTextA(item(kRemark), "toolong");
    // A text set by the program is not cut at the edit's limit, so all 7 characters are in the
    // control and the exchange has something to refuse. Emptying the list of boxes makes the count
    // below stand for this exchange alone.
    win32sim::ClearBoxes();
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "Enter no more than 6 characters.");
    // A refused exchange puts the user back in the control at fault.
    EXPECT_EQ(::GetFocus(), item(kRemark));
}

TEST_F(FrameworkCommonControls, TheTooltipWrapperTellsItsControl) {
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&dlg, TTS_ALWAYSTIP));
    // A pop-up's owner is the top-level window of the parent it was given.
    EXPECT_EQ(::GetWindow(tip.m_hWnd, GW_OWNER), host);
    tip.Activate(TRUE);
    tip.SetTipBkColor(0xFFFFFF);
    tip.SetTipTextColor(0xC80000);
    tip.SetDelayTime(TTDT_INITIAL, 100);
    tip.SetDelayTime(TTDT_AUTOPOP, 3000);
    tip.SetMaxTipWidth(1200);
    const RECT area = {5, 6, 70, 20};
    // A tool given as a rectangle is a part of the dialog's own area, told apart by an id that
    // must not be zero.
    EXPECT_TRUE(tip.AddTool(&dlg, "why", &area, 1));
    MSG move{dlg.m_hWnd, WM_MOUSEMOVE, 0, 0, 0, {}};
    tip.RelayEvent(&move);

    // This is a copy of the state at this moment, so it has to be taken after the last call it
    // should show, here RelayEvent.
    const win32sim::ToolTipRecord r = win32sim::ToolTip(tip.m_hWnd);
    EXPECT_TRUE(r.active);
    EXPECT_EQ(r.background, 0xFFFFFFu);
    EXPECT_EQ(tip.GetTipTextColor(), 0xC80000u);
    EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 100);
    EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 3000);
    EXPECT_EQ(tip.GetMaxTipWidth(), 1200);
    ASSERT_EQ(tip.GetToolCount(), 1);
    EXPECT_EQ(r.tools[0].hwnd, dlg.m_hWnd);
    EXPECT_EQ(r.tools[0].id, 1u);
    EXPECT_EQ(r.tools[0].text, "why");
    EXPECT_EQ(r.relayed, (std::vector<UINT>{WM_MOUSEMOVE}));
    tip.DestroyWindow();
}

// One thread takes the section three times and gives it back three times. The wrapper converts to
// the system's own structure, so the plain enter and leave calls count on the same lock as Lock
// and Unlock.
TEST(FrameworkCriticalSection, IsReenteredByItsHolder) {
    CCriticalSection section;
    EXPECT_TRUE(section.Lock());
    EXPECT_TRUE(section.Lock(100));
    EXPECT_TRUE(TryEnterCriticalSection(section));
    LeaveCriticalSection(section);
    EXPECT_TRUE(section.Unlock());
    EXPECT_TRUE(section.Unlock());
}

}  // namespace
