// The agreement-text and notice dialog run modally as its callers run it: the captions and
// buttons of each mode, the agreement layout, the checks that gate acceptance, links and
// closing.
#include "ui/dlg_agreement_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/control_text.h"
#include "core/settings.h"
#include "res/resource.h"
#include "support/driven_modal.h"
#include "dialog_probe.h"
#include "win32sim/controls.h"
#include "win32sim/system.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

using namespace qvtest;
using win32sim::ui::Click;

// kClose is the standard IDCANCEL rather than an id of the dialog's own, so pressing the close
// button and pressing Esc give the same DoModal result, and the tests expect IDCANCEL for both.
constexpr int kAccept = IDC_AGREEMENT_ACCEPT;
constexpr int kClose = IDCANCEL;
constexpr int kNoMoreToday = IDC_AGREEMENT_NO_MORE_TODAY;
constexpr int kAcceptCheck = IDC_AGREEMENT_ACCEPT_CHECK;
constexpr int kAcknowledge = IDC_AGREEMENT_ACKNOWLEDGE;
constexpr int kRightsNotice = IDC_AGREEMENT_RIGHTS_NOTICE;

// A test sets the dialog's public members first, then passes run a lambda that acts while the
// modal loop is running. What the dialog writes back, such as m_bAccept and m_bNoMoreToday, is
// read only after run has returned, since the transfer belongs to the closing.
class AgreementTextTest : public ::testing::Test {
protected:
    // The dialog's behaviour depends on the global g_nQSID, so it goes back to 0 before a test as
    // well as after it. Left at 36, it would bring that broker's button into the caption and
    // layout tests.
    void SetUp() override {
        win32sim::Reset();
        g_nQSID = 0;
    }
    // GoogleTest calls this even when a failed ASSERT has left the test body early, so a broker
    // number set there does not outlive its test.
    void TearDown() override { g_nQSID = 0; }

    // Runs the dialog with the driver acting on it; the DoModal result.
    INT_PTR run(CDlgAgreementText& dialog, std::function<void(HWND)> driver) {
        // A driver may return with the dialog still open, as those that only look at the items do;
        // the tests that check a result press a button or a key themselves.
        return RunDriven(dialog, IDD_AGREEMENT_TEXT, std::move(driver));
    }
    // Mode, title and a rectangle of 580 by 350 (780 - 200 and 450 - 100). The agreement modes
    // take both the title and the rectangle for their window, while the notice modes have captions
    // and a size of their own.
    static void agreementAt(CDlgAgreementText& dialog, int mode) {
        dialog.m_nMode = mode;
        dialog.m_strTitle = "重要提示";
        dialog.m_rcWindow = RECT{200, 100, 780, 450};
    }
};

// m_nMode is left alone here, so the mode the constructor chooses is under test along with its
// captions.
TEST_F(AgreementTextTest, TheDefaultNoticeShowsTheAnnouncementCaptionTheCheckAndOnlyClose) {
    CDlgAgreementText dialog;
    dialog.m_strText = "今日公告";
    const INT_PTR result = run(dialog, [&](HWND d) {
        EXPECT_EQ(TextOf(d), "系统公告");
        EXPECT_EQ(ItemText(d, IDC_AGREEMENT_TEXT), "今日公告");
        EXPECT_TRUE(Shown(d, kNoMoreToday));
        EXPECT_EQ(ItemText(d, kNoMoreToday), "今日不再提示");
        // Visibility and the enabled state are independent in Win32: hiding a window does not
        // disable it. Both are checked, because a button that is hidden but enabled would still
        // count as usable.
        EXPECT_FALSE(Shown(d, kAccept));
        EXPECT_FALSE(Enabled(d, kAccept));
        EXPECT_TRUE(Shown(d, kClose));
        EXPECT_EQ(ItemText(d, kClose), "关闭");
        EXPECT_TRUE(GetWindowLongA(d, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(SendMessageA(d, WM_GETICON, ICON_BIG, 0),
                  reinterpret_cast<LRESULT>(dialog.m_hIcon));
        // The tick has to come before the close button, which ends the dialog and copies the
        // checks into the members in one go.
        Click(Item(d, kNoMoreToday));
        Click(Item(d, kClose));
    });
    // Closing gives IDCANCEL even though the tick was stored. A caller therefore learns about "no
    // more today" from m_bNoMoreToday, not from the result.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(dialog.m_bNoMoreToday);
    EXPECT_FALSE(dialog.m_bAccept);
}

TEST_F(AgreementTextTest, TheUpgradeAndConfirmNoticesKeepTheTemplateSize) {
    struct Case {
        int mode;
        std::string caption;
        std::string info;
        std::string close;
    };
    // Only mode 1 fills the info line, built from m_byMajor 6 and m_byMinor 2 as "V 6.2"; the
    // other rows expect it empty. The spaces inside "确 定" belong to the caption and are compared
    // exactly.
    const Case cases[] = {
        {1, "自动升级信息", "最新版本:V 6.2", "取消"},
        {3, "公告", "", "关闭"},
        {4, "公告", "", "关闭"},
        {9, "公告", "", "确 定"},
    };
    // Declared outside the loop because mode 1, the first row, records its size here and the later
    // rows are compared with it. With another row in front, that row would be measured against 0
    // by 0.
    SIZE templateSize{};
    for (const Case& c : cases) {
        CDlgAgreementText dialog;
        dialog.m_nMode = c.mode;
        dialog.m_strTitle = "公告";
        dialog.m_byMajor = 6;
        dialog.m_byMinor = 2;
        dialog.m_rcWindow = RECT{0, 0, 900, 700};
        run(dialog, [&](HWND d) {
            EXPECT_EQ(TextOf(d), c.caption) << c.mode;
            EXPECT_EQ(ItemText(d, IDC_AGREEMENT_INFO), c.info) << c.mode;
            EXPECT_EQ(ItemText(d, kClose), c.close) << c.mode;
            RECT r;
            GetWindowRect(d, &r);
            if (c.mode == 1) templateSize = SIZE{r.right - r.left, r.bottom - r.top};
            EXPECT_EQ(r.right - r.left, templateSize.cx) << c.mode;
            EXPECT_EQ(r.bottom - r.top, templateSize.cy) << c.mode;
            // Mode 9 is a plain confirmation: the check is hidden, and Accept and Next are
            // disabled, which leaves the close button with its caption "确 定".
            if (c.mode == 9) {
                EXPECT_FALSE(Shown(d, kNoMoreToday));
                EXPECT_FALSE(Enabled(d, kAccept));
                EXPECT_FALSE(Enabled(d, IDC_AGREEMENT_NEXT));
            }
        });
    }
}

// ShownCaption joins visibility and text in one value, so an empty string in the table stands for
// a hidden button. Modes 11 and 13 keep only the accept button, mode 14 only the close button.
TEST_F(AgreementTextTest, EachAgreementModeHasItsTwoCaptions) {
    struct Case {
        int mode;
        std::string accept;  // "" hidden
        std::string close;   // "" hidden
    };
    const Case cases[] = {
        {2, "接受", "不接受"},  {5, "确定", "取消"},    {6, "同意", "不同意"},
        {7, "已阅读", "取 消"}, {8, "确认", "放弃"},    {10, "立即填写", "以后填写"},
        {11, "确定", ""},       {12, "同意", "不同意"}, {13, "确定", ""},
        {14, "", "关闭"},
    };
    for (const Case& c : cases) {
        CDlgAgreementText dialog;
        agreementAt(dialog, c.mode);
        run(dialog, [&](HWND d) {
            EXPECT_EQ(TextOf(d), "重要提示") << c.mode;
            EXPECT_FALSE(Shown(d, IDC_AGREEMENT_INFO)) << c.mode;
            EXPECT_EQ(ShownCaption(d, kAccept), c.accept) << c.mode;
            EXPECT_EQ(ShownCaption(d, kClose), c.close) << c.mode;
            RECT r;
            GetWindowRect(d, &r);
            // The placement comes from agreementAt: left is 200 and the width 780 - 200 = 580, in
            // screen coordinates, as GetWindowRect reports them.
            EXPECT_EQ(r.left, 200);
            EXPECT_EQ(r.right - r.left, 580);
        });
    }
}

// Two references are in play: the buttons hang from the window's outer edges, the text from the
// client area. Mixing them up shifts the expected places by the width of the frame.
TEST_F(AgreementTextTest, TheAgreementLayoutFillsTheWindowAboveTheButtonRow) {
    CDlgAgreementText dialog;
    agreementAt(dialog, 5);
    run(dialog, [&](HWND d) {
        // In client coordinates the outer left edge is zero or negative. With a frame of b pixels
        // on the left, this window of 580 runs from -b to 580 - b, and the close button then ends
        // at 570 - b.
        const RECT outer = OuterEdgesOf(d);
        RECT client;
        GetClientRect(d, &client);
        const RECT accept = RectIn(d, kAccept);
        const RECT close = RectIn(d, kClose);
        const RECT text = RectIn(d, IDC_AGREEMENT_TEXT);
        const int h = accept.bottom - accept.top;
        EXPECT_EQ(close.right, outer.right - 10);
        EXPECT_EQ(close.bottom, outer.bottom - 5);
        EXPECT_EQ(accept.right, close.left - 10);
        EXPECT_EQ(accept.top, close.top);
        EXPECT_EQ(text.left, 2);
        EXPECT_EQ(text.right, client.right - 2);
        EXPECT_EQ(text.top, 0);
        // The text gives up the height of the button row plus 10. For buttons 20 high it would end
        // 30 above the bottom of the client area.
        EXPECT_EQ(text.bottom, client.bottom - h - 10);
    });
}

// The gap between the two buttons is 30 wide but not symmetric: it starts 20 left of the middle
// and ends 10 right of it. In a client area 574 wide the middle is 287, so accept ends at 267 and
// close starts at 297.
TEST_F(AgreementTextTest, FillingInCentresTheTwoButtons) {
    CDlgAgreementText dialog;
    agreementAt(dialog, 10);
    run(dialog, [&](HWND d) {
        RECT client;
        GetClientRect(d, &client);
        EXPECT_EQ(RectIn(d, kAccept).right, client.right / 2 - 20);
        EXPECT_EQ(RectIn(d, kClose).left, client.right / 2 + 10);
    });
}

TEST_F(AgreementTextTest, AcceptWaitsForTheCheckInTheModesThatAskForIt) {
    // The four trailing spaces are part of the caption. They count both in the text comparison and
    // in the width measured from it below.
    const std::string check7 = "我已认真阅读“岚伴息”质押式报价回购业务补充协议书    ";
    struct Case {
        int mode;
        int subType;
        int check;  // 0: accept is free
        std::string checkText;
    };
    // In mode 7 the sub-type decides: 1 and 2 demand the check, 3 leaves accept free. Mode 12 has
    // no check of its own and uses the "no more today" box for the consent, with another text.
    const Case cases[] = {
        {7, 1, kAcceptCheck, check7},
        {7, 2, kAcceptCheck, check7},
        {7, 3, 0, ""},
        {12, -1, kNoMoreToday, "我已阅读,并同意该协议!"},
    };
    for (const Case& c : cases) {
        CDlgAgreementText dialog;
        agreementAt(dialog, c.mode);
        dialog.m_nSubType = c.subType;
        const INT_PTR result = run(dialog, [&](HWND d) {
            // Without a check, accept works at once and keeps the caption "已阅读"; the gated
            // sub-types show "确定" instead. The early return skips the check's assertions, but the
            // IDOK expectation after run still applies.
            if (!c.check) {
                EXPECT_TRUE(Enabled(d, kAccept));
                EXPECT_EQ(ItemText(d, kAccept), "已阅读");
                EXPECT_FALSE(Shown(d, kAcceptCheck));
                Click(Item(d, kAccept));
                return;
            }
            EXPECT_TRUE(Shown(d, c.check)) << c.mode;
            EXPECT_EQ(ItemText(d, c.check), c.checkText);
            EXPECT_FALSE(Enabled(d, kAccept));
            const RECT accept = RectIn(d, kAccept);
            const RECT check = RectIn(d, c.check);
            EXPECT_EQ(check.top, accept.top);
            // Mode 7 puts the check at the left edge and makes it exactly as wide as its text.
            // Mode 12 places it from the other side, ending 10 before the accept button.
            if (c.mode == 7) {
                EXPECT_EQ(ItemText(d, kAccept), "确定");
                EXPECT_EQ(check.right - check.left,
                          GetCtrlTextWidth(CWnd::FromHandle(d), kAcceptCheck, c.checkText.c_str()));
                EXPECT_EQ(check.left, OuterEdgesOf(d).left + 5);
            } else {
                EXPECT_EQ(check.right, accept.left - 10);
            }
            // Three clicks: the first opens the gate, the second proves that unticking closes it
            // again, and the third leaves the box ticked so that the click on accept can end the
            // dialog.
            Click(Item(d, c.check));
            EXPECT_TRUE(Enabled(d, kAccept));
            Click(Item(d, c.check));
            EXPECT_FALSE(Enabled(d, kAccept));
            Click(Item(d, c.check));
            Click(Item(d, kAccept));
        });
        EXPECT_EQ(result, IDOK) << c.mode;
        EXPECT_FALSE(dialog.m_bAccept);  // only the close button writes the checks back
    }
}

// In mode 13 the accept button takes the place of the close button. The close button is hidden but
// not destroyed, so its rectangle can still be measured for the comparison.
TEST_F(AgreementTextTest, QuestionsHaveNoSystemMenuAndOnlyOkEndsThem) {
    CDlgAgreementText dialog;
    agreementAt(dialog, 13);
    const INT_PTR result = run(dialog, [&](HWND d) {
        EXPECT_FALSE(GetWindowLongA(d, GWL_STYLE) & WS_SYSMENU);
        EXPECT_FALSE(Shown(d, kClose));
        const RECT accept = RectIn(d, kAccept);
        const RECT close = RectIn(d, kClose);
        EXPECT_EQ(accept.left, close.left);
        EXPECT_EQ(accept.right, close.right);
        Click(Item(d, kAccept));
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(AgreementTextTest, TheRightsNoticeIsAcknowledgedItsFullTextButtonDoesNothing) {
    CDlgAgreementText dialog;
    agreementAt(dialog, 14);
    const INT_PTR result = run(dialog, [&](HWND d) {
        EXPECT_TRUE(Shown(d, kAcknowledge));
        EXPECT_EQ(ItemText(d, kAcknowledge), "我已阅读并知悉");
        EXPECT_EQ(ItemText(d, kRightsNotice), "查看权益须知全文");
        const RECT outer = OuterEdgesOf(d);
        const RECT acknowledge = RectIn(d, kAcknowledge);
        const RECT rights = RectIn(d, kRightsNotice);
        const int width = acknowledge.right - acknowledge.left;
        // The button leaves room on its right for another of the same width, with 10 between them
        // and 10 at the edge. At a width of 100 and an outer edge of 577 it starts at 577 - 200 -
        // 20 = 357 and ends at 457; the other would span 467 to 567.
        EXPECT_EQ(acknowledge.left, outer.right - 2 * width - 20);
        EXPECT_EQ(rights.left, outer.left + 10);
        EXPECT_EQ(rights.right - rights.left, width);
        EXPECT_EQ(rights.top, acknowledge.top);
        // Click reports that the button took the press, so it is enabled; the dialog nevertheless
        // stays open. Only the acknowledgement after it ends the dialog, with IDOK.
        EXPECT_TRUE(Click(Item(d, kRightsNotice)));
        EXPECT_TRUE(IsWindow(d));
        Click(Item(d, kAcknowledge));
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(AgreementTextTest, Broker36AcknowledgesWithAButtonSizedToItsText) {
    g_nQSID = 36;
    // The caller's text replaces the caption, but the width does not follow it: even for "好" the
    // button is measured from "我已知晓" plus 10. The hidden close button still serves as the anchor,
    // with 5 more than the usual gap of 10.
    for (const char* okText : {"", "好"}) {
        CDlgAgreementText dialog;
        agreementAt(dialog, 2);
        dialog.m_strOkText = okText;
        run(dialog, [&](HWND d) {
            const RECT accept = RectIn(d, kAccept);
            const RECT close = RectIn(d, kClose);
            EXPECT_EQ(ItemText(d, kAccept), *okText ? okText : "我已知晓");
            EXPECT_EQ(accept.right - accept.left,
                      GetCtrlTextWidth(CWnd::FromHandle(d), kAccept, "我已知晓") + 10);
            EXPECT_EQ(accept.right, close.left - 10 - 5);
            EXPECT_FALSE(Shown(d, kClose));
        });
    }
}

// Mode 6 alone would show "同意" and "不同意"; a text set by the caller wins over each of them.
TEST_F(AgreementTextTest, TheCallersCaptionsReplaceTheModes) {
    CDlgAgreementText dialog;
    agreementAt(dialog, 6);
    dialog.m_strOkText = "好的";
    dialog.m_strCancelText = "关闭";
    run(dialog, [&](HWND d) {
        EXPECT_EQ(ItemText(d, kAccept), "好的");
        EXPECT_EQ(ItemText(d, kClose), "关闭");
    });
}

TEST_F(AgreementTextTest, TheStyleChangeAtCreation) {
    struct Case {
        int op;
        bool sysMenu;
    };
    // Operation 0 removes the given style bits, 1 adds them, and the values -1 and 5 leave the
    // style as it is. Since the system menu is there without any change, the row for 1 cannot
    // prove an addition.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{-1, true}, Case{5, true}}) {
        CDlgAgreementText dialog;
        dialog.m_nStyleOp = c.op;
        dialog.m_dwStyleBits = WS_SYSMENU;
        run(dialog, [&](HWND d) {
            EXPECT_EQ((GetWindowLongA(d, GWL_STYLE) & WS_SYSMENU) != 0, c.sysMenu) << c.op;
        });
    }
    // WS_THICKFRAME shows that operation 1 really adds a bit, which the system menu above could
    // not.
    CDlgAgreementText adding;
    adding.m_nStyleOp = 1;
    adding.m_dwStyleBits = WS_THICKFRAME;
    run(adding, [&](HWND d) { EXPECT_TRUE(GetWindowLongA(d, GWL_STYLE) & WS_THICKFRAME); });
}

TEST_F(AgreementTextTest, ClickingALinkOpensOnlyAWebAddressInTheBrowser) {
    // 17 characters of address and 583 of filler make a link of 600, which the dialog is expected
    // not to open at all.
    const std::string longLink = "http://x.example/" + std::string(583, 'a');
    struct Case {
        std::string link;
        std::string file;  // "" nothing run
        std::string parameters;
    };
    const Case cases[] = {
        {"https://x.example/a", "iexplore", "\"https://x.example/a\""},
        {"www.x.example", "iexplore", "\"http://www.x.example\""},
        {"mailto:a@x.example", "mailto:a@x.example", ""},
        {"file://c:/x", "", ""},
        {"ftp://x.example", "", ""},
        {longLink, "", ""},
    };
    for (const Case& c : cases) {
        // Each row needs an empty list of executions, because the checks below expect no entry or
        // exactly one.
        win32sim::Reset();
        CDlgAgreementText dialog;
        dialog.m_strText = ("见 " + c.link + " 。").c_str();
        run(dialog, [&](HWND d) {
            // Position 5 lies behind the leading word and its space, inside the link for every
            // row.
            EXPECT_TRUE(win32sim::ui::ClickRichEditText(Item(d, IDC_AGREEMENT_TEXT), 5));
        });
        const auto& runs = win32sim::ShellExecutions();
        if (c.file.empty()) {
            EXPECT_TRUE(runs.empty()) << c.link.substr(0, 20);
            continue;
        }
        // An ASSERT, because runs[0] is read next and must exist.
        ASSERT_EQ(runs.size(), 1u) << c.link;
        EXPECT_EQ(runs[0].verb, "open");
        EXPECT_EQ(runs[0].file, c.file);
        EXPECT_EQ(runs[0].parameters, c.parameters);
        EXPECT_EQ(runs[0].show, SW_SHOWNORMAL);
    }
}

TEST_F(AgreementTextTest, TheLinkNotificationAnswersZero) {
    CDlgAgreementText dialog;
    dialog.m_strText = "http://x.example";
    run(dialog, [&](HWND d) {
        ENLINK link{};
        link.nmhdr.hwndFrom = Item(d, IDC_AGREEMENT_TEXT);
        link.nmhdr.idFrom = IDC_AGREEMENT_TEXT;
        link.nmhdr.code = EN_LINK;
        link.msg = WM_LBUTTONUP;
        link.chrg = CHARRANGE{0, 16};
        EXPECT_EQ(SendMessageA(d, WM_NOTIFY, IDC_AGREEMENT_TEXT, reinterpret_cast<LPARAM>(&link)),
                  0);
        // An ignored message could answer 0 as well; the one execution proves that the handler
        // ran.
        EXPECT_EQ(win32sim::ShellExecutions().size(), 1u);
    });
}

TEST_F(AgreementTextTest, EscTransfersBothChecksAndAClickOnTheFaceDragsTheWindow) {
    CDlgAgreementText dialog;
    agreementAt(dialog, 7);
    dialog.m_nSubType = 1;
    HWND shownDialog = nullptr;
    const INT_PTR result = run(dialog, [&](HWND d) {
        shownDialog = d;
        Click(Item(d, kAcceptCheck));
        // Sent straight to the dialog, since at this point the text control could otherwise take
        // the mouse. Pumping then handles whatever was posted before Esc closes the window.
        SendMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 40));
        win32sim::PumpMessages();
        win32sim::ui::PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The flag follows the tick, not the way out: it is TRUE although the result is IDCANCEL.
    // Callers have to look at both.
    EXPECT_TRUE(dialog.m_bAccept);
    EXPECT_FALSE(dialog.m_bNoMoreToday);
    // The handle was kept for this comparison alone; its window no longer exists once run has
    // returned.
    EXPECT_EQ(win32sim::CaptionDrags(), std::vector<HWND>{shownDialog});
}

}  // namespace
