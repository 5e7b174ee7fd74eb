// The contract-confirmation dialog run modally in the simulated host as its callers run it:
// the page it loads, its layout, each mode's buttons, checks and reading time on the virtual
// clock, the brokers' texts and emphasis, and how each way out ends it.
#include "ui/dlg_contract_confirm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/addin_app.h"
#include "core/control_text.h"
#include "core/settings.h"
#include "dialog_probe.h"
#include "hosted_dialog_test.h"
#include "hostsim/lib/host.h"
#include "res/resource.h"
#include "support/driven_modal.h"
#include "win32sim/web_browser.h"
#include "win32sim/win32sim.h"

namespace {

using namespace qvtest;
using win32sim::ui::Click;

// OK and Cancel are pressed through these IDC_ ids, while the results are compared with IDOK and
// IDCANCEL. The dialog's handlers make that translation, and the tests cover it with nearly every
// press.
constexpr int kCheck = IDC_CONTRACT_CHECK;
constexpr int kCheck2 = IDC_CONTRACT_CHECK2;
constexpr int kPage = IDC_CONTRACT_PAGE;
constexpr int kOk = IDC_CONTRACT_OK;
constexpr int kCancel = IDC_CONTRACT_CANCEL;
constexpr int kLabel = IDC_CONTRACT_COUNTDOWN;
// The check's text from the dialog template. It stays wherever no mode, sub-type, broker or caller
// supplies another one, so several tables below use it as their fallback value.
const std::string kTemplateCheck = "我已阅读合同全文及风险揭示书，并同意签署集合理财电子合同";

// The base class supplies the simulated host, and the dialog asks that host for its buttons and
// label. Tests look at a dialog from two sides: through the window functions for what the user
// sees, and through the host's records for what the dialog requested. Note that setUp in lower
// case is a helper the tests call, not GoogleTest's SetUp.
class ContractConfirmTest : public HostedDialogTest {
protected:
    // A dialog as the callers set it up: a page, a place and a mode.
    static void setUp(CDlgContractConfirm& dialog, int mode, int seconds = 0) {
        // The rectangle measures 640 by 480 (740 - 100 and 530 - 50). A reading time of 0 means
        // that the caller names none, and what follows from that differs between the modes.
        dialog.m_strUrl = "https://broker.example/contract";
        dialog.m_rcWindow = RECT{100, 50, 740, 530};
        dialog.m_nMode = mode;
        dialog.m_nSeconds = seconds;
    }
    INT_PTR run(CDlgContractConfirm& dialog, std::function<void(HWND)> driver) {
        return RunDriven(dialog, IDD_CONTRACT_CONFIRM, std::move(driver));
    }
    // The typed calls on the host control of the item, after the query for its interface.
    static std::vector<hostsim::ControlCall> calls(HWND d, int id) {
        // An item without a host control gives an empty list instead of a crash. An empty result
        // therefore does not tell "no control" from "no calls".
        hostsim::SimControl* control = hostsim::SimControl::FromHandle(Item(d, id));
        std::vector<hostsim::ControlCall> made;
        if (control)
            for (const hostsim::ControlCall& call : control->calls())
                if (call.operation != "QueryTyped") made.push_back(call);
        return made;
    }
    // Finds the call anywhere in the list, whatever came before or after it. Where the order
    // matters, a test compares the whole result of calls instead.
    static bool called(HWND d, int id, const hostsim::ControlCall& call) {
        const auto made = calls(d, id);
        return std::find(made.begin(), made.end(), call) != made.end();
    }
    // Returns the browser created last, so it has to be asked while the dialog under test is
    // running. Tests that go on to read its navigations assert first that it is not null.
    static win32sim::WebBrowserControl* browser() { return win32sim::LastWebBrowser(); }
};

// A COLORREF keeps red in its lowest byte, so 255 is RGB(255, 0, 0). The host records arguments as
// text, hence the string.
const hostsim::ControlCall kRedText{"SetTextColor", "255"};

// --- The page and the window -------------------------------------------------------------------

TEST_F(ContractConfirmTest, TheDefaultModeShowsThePageWithConfirmAndCancelInHostButtons) {
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    setUp(dialog, 0);
    const INT_PTR result = run(dialog, [&](HWND d) {
        EXPECT_EQ(TextOf(d), "开户信息提示");
        RECT window;
        GetWindowRect(d, &window);
        EXPECT_EQ(window.left, 100);
        EXPECT_EQ(window.top, 50);
        EXPECT_EQ(window.right - window.left, 640);
        EXPECT_EQ(window.bottom - window.top, 480);
        EXPECT_EQ(ShownCaption(d, kOk), "确认");
        EXPECT_EQ(ShownCaption(d, kCancel), "取消");
        EXPECT_TRUE(Enabled(d, kOk));
        EXPECT_FALSE(Shown(d, kCheck));
        EXPECT_FALSE(Shown(d, kCheck2));
        EXPECT_FALSE(Shown(d, kLabel));
        // The label is hidden in this mode but has been created all the same, as a host control of
        // type Label.
        EXPECT_EQ(hostsim::SimControl::FromHandle(Item(d, kLabel))->type(), "Label");

        ASSERT_NE(browser(), nullptr);
        // The page item is only a container: the browser's window is its child, which is why the
        // layout tests can measure the page through the item.
        EXPECT_EQ(Item(d, kPage), GetParent(browser()->window()));
        ASSERT_EQ(browser()->navigations().size(), 1u);
        const win32sim::WebNavigation& nav = browser()->navigations()[0];
        EXPECT_EQ(nav.url, "https://broker.example/contract");
        EXPECT_EQ(nav.flags, 4);
        EXPECT_EQ(nav.targetFrame, "");
        EXPECT_FALSE(nav.hasPostData);
        // loaded stays false for a plain navigation; it turns true when the dialog writes HTML
        // into the browser itself.
        EXPECT_FALSE(browser()->loaded());
        // Nothing of the browser's own menu.
        EXPECT_EQ(browser()->showContextMenu(CONTEXT_MENU_DEFAULT, POINT{5, 5}), S_OK);
        Click(Item(d, kOk));
    });
    EXPECT_EQ(result, IDOK);
    // The requests are compared in the order they were made: two buttons first, the label last.
    // Creating the controls in another order fails here even if the dialog looks the same.
    std::vector<std::string> buttons;
    for (const hostsim::ControlRequest& r : host.controls.requests()) buttons.push_back(r.type);
    EXPECT_EQ(buttons, (std::vector<std::string>{"ButtonEx", "ButtonEx", "Label"}));
}

TEST_F(ContractConfirmTest, ThePageIsHtmlOrANavigationWithThePostDataCut) {
    struct Case {
        int mode;
        BOOL html;
        std::string post;
        bool loadsHtml;
        std::string posted;
    };
    const std::string longPost(30000, 'p');
    // HTML is loaded when m_bHtmlText is set, even with post data present, or in mode 20 when
    // there is no post data. Otherwise the dialog navigates and posts. Of the 30000 bytes in the
    // last row the first 20479 are sent, and the rest is dropped without stopping the navigation.
    const Case cases[] = {
        {0, TRUE, "", true, ""},
        {20, FALSE, "", true, ""},
        {20, FALSE, "a=1", false, "a=1"},
        {0, TRUE, "a=1", true, ""},
        {0, FALSE, longPost, false, longPost.substr(0, 20479)},
    };
    for (const Case& c : cases) {
        CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
        setUp(dialog, c.mode);
        // One member serves both purposes: the same string is shown as markup in the HTML rows and
        // handed over as the address in the others.
        dialog.m_strUrl = "<html>合同</html>";
        dialog.m_bHtmlText = c.html;
        dialog.m_strPostData = c.post.c_str();
        run(dialog, [&](HWND) {
            ASSERT_NE(browser(), nullptr);
            EXPECT_EQ(browser()->loaded(), c.loadsHtml) << c.mode << c.post.size();
            const auto& navs = browser()->navigations();
            // The browser records exactly one navigation in the HTML rows too, so the count cannot
            // tell the two ways apart; loaded does.
            ASSERT_EQ(navs.size(), 1u);
            if (c.loadsHtml) {
                EXPECT_EQ(browser()->loadedHtml(), "<html>合同</html>");
                return;
            }
            EXPECT_EQ(navs[0].url, "<html>合同</html>");
            EXPECT_EQ(navs[0].flags, 4);
            EXPECT_EQ(std::string(navs[0].postData.begin(), navs[0].postData.end()), c.posted);
        });
    }
}

TEST_F(ContractConfirmTest, Broker24KeepsTheBrowsersOwnContextMenu) {
    g_nQSID = 24;
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    setUp(dialog, 0);
    run(dialog, [&](HWND) {
        // S_OK tells the browser that its host has dealt with the menu, so none appears. Any other
        // answer leaves the browser to show its own, which is what this broker gets.
        EXPECT_NE(browser()->showContextMenu(CONTEXT_MENU_DEFAULT, POINT{5, 5}), S_OK);
    });
}

TEST_F(ContractConfirmTest, TheLayoutFillsTheWindowAboveTheButtonRow) {
    for (BOOL wide : {FALSE, TRUE}) {
        CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
        setUp(dialog, 3);
        dialog.m_bWideCheck = wide;
        run(dialog, [&](HWND d) {
            RECT client;
            GetClientRect(d, &client);
            // Buttons, check and label are placed from the outer edges, the page from the client
            // area. In client coordinates outer.left is zero or negative, depending on the frame.
            const RECT outer = OuterEdgesOf(d);
            const RECT ok = RectIn(d, kOk);
            const RECT cancel = RectIn(d, kCancel);
            const RECT page = RectIn(d, kPage);
            const RECT check = RectIn(d, kCheck);
            const RECT label = RectIn(d, kLabel);
            const int w = ok.right - ok.left;
            const int h = ok.bottom - ok.top;
            EXPECT_EQ(page.left, 2);
            EXPECT_EQ(page.top, 0);
            EXPECT_EQ(page.right, client.right - 2);
            EXPECT_EQ(page.bottom, client.bottom - h - 10);
            EXPECT_EQ(cancel.right, outer.right - 10);
            EXPECT_EQ(cancel.bottom, outer.bottom - 5);
            EXPECT_EQ(ok.right, cancel.left - 10);
            EXPECT_EQ(ok.top, cancel.top);
            EXPECT_EQ(check.top, ok.top + 4);
            EXPECT_EQ(label.top, ok.top + 4);
            EXPECT_EQ(label.left, outer.left + 5);
            if (wide) {
                EXPECT_EQ(check.left, outer.left + 5);
                // With OK starting at outer.right - 2 * w - 20, this width makes the check end at
                // ok.left + 3 + outer.left. For a frame of 4 pixels outer.left is -4 and the check
                // ends 1 before the button, which the next line relies on.
                EXPECT_EQ(check.right - check.left, outer.right - 2 * w - 22);
                EXPECT_LE(check.right, ok.left);
            } else {
                // The ordinary check is positioned by its right edge, 2 before OK.
                EXPECT_EQ(check.right, ok.left - 2);
            }
        });
    }
}

TEST_F(ContractConfirmTest, AnEmptyPlacementKeepsTheTemplatesPlaceAndTheParentCentres) {
    // setUp is not called, so the placement rectangle stays empty and the window keeps the size
    // from its template; only the title is replaced.
    CDlgContractConfirm plain(&theApp.m_addin, nullptr);
    plain.m_strTitle = "客户须知";
    run(plain, [&](HWND d) {
        EXPECT_EQ(TextOf(d), "客户须知");
        RECT client;
        GetClientRect(d, &client);
        // Dialog units turn into pixels as x * 6 / 4 and y * 12 / 8 for a font with base units of
        // 6 by 12. The template's 420 by 250 thus become 630 by 375, and they describe the client
        // area, not the whole window.
        EXPECT_EQ(client.right, 420 * 6 / 4);
        EXPECT_EQ(client.bottom, 250 * 12 / 8);
    });

    CWnd owner;
    // The CWnd only borrows the host's frame window. It is declared before the dialog that uses it
    // as parent and so outlives it.
    owner.Attach(host.frame());
    CDlgContractConfirm centred(&theApp.m_addin, &owner);
    setUp(centred, 2);
    // Only the size of this rectangle counts when centring is on: 480 by 330 around the middle of
    // the parent, not at 0, 0.
    centred.m_rcWindow = RECT{0, 0, 480, 330};
    centred.m_bCenter = TRUE;
    run(centred, [&](HWND d) {
        RECT frame, r;
        GetWindowRect(host.frame(), &frame);
        GetWindowRect(d, &r);
        EXPECT_EQ(r.right - r.left, 480);
        EXPECT_EQ((r.left + r.right) / 2, (frame.left + frame.right) / 2);
        EXPECT_EQ((r.top + r.bottom) / 2, (frame.top + frame.bottom) / 2);
    });
    // Without this, the destructor of CWnd would destroy the frame, which belongs to the host.
    owner.Detach();
}

// --- Modes ---------------------------------------------------------------------------------------

TEST_F(ContractConfirmTest, TheOneButtonModesAndTheReadAndAgreeCaption) {
    CDlgContractConfirm closing(&theApp.m_addin, nullptr);
    // Mode 2 shows a single button captioned "确定", but it is the cancel button and ends with
    // IDCANCEL. A caller cannot read that result as a refusal.
    setUp(closing, 2);
    EXPECT_EQ(run(closing,
                  [&](HWND d) {
                      EXPECT_EQ(ShownCaption(d, kOk), "");
                      EXPECT_FALSE(Enabled(d, kOk));
                      EXPECT_EQ(ShownCaption(d, kCancel), "确定");
                      Click(Item(d, kCancel));
                  }),
              IDCANCEL);

    CDlgContractConfirm reading(&theApp.m_addin, nullptr);
    setUp(reading, 1);
    EXPECT_EQ(run(reading,
                  [&](HWND d) {
                      EXPECT_EQ(ShownCaption(d, kOk), "阅读并同意");
                      EXPECT_EQ(ShownCaption(d, kCancel), "取消");
                      Click(Item(d, kOk));
                  }),
              IDOK);
}

TEST_F(ContractConfirmTest, ConfirmWaitsForTheCheckInTheAgreementModes) {
    struct Case {
        int mode;
        int subType;
        std::string checkText;  // set by the caller
        std::string shown;
    };
    const std::string supplement = "我已认真阅读“岚伴息”质押式报价回购业务补充协议书    ";
    // In modes 3 and 8 a text from the caller replaces the template's. Mode 7 takes its text from
    // the sub-type and passes over the caller's, as the row with "ignored" shows; the unlisted
    // sub-type 9 falls back to the template's text.
    const Case cases[] = {
        {3, -1, "", kTemplateCheck},
        {3, -1, "本人已阅读", "本人已阅读"},
        {8, -1, "", kTemplateCheck},
        {8, -1, "本人同意", "本人同意"},
        {7, 1, "ignored", supplement},
        {7, 2, "", supplement},
        {7, 3, "", "我已认真阅读代理委托协议书    "},
        {7, 4, "", "我已认真阅读风险揭示书    "},
        {7, 9, "", kTemplateCheck},
    };
    for (const Case& c : cases) {
        CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
        setUp(dialog, c.mode);
        dialog.m_nSubType = c.subType;
        dialog.m_strCheckText = c.checkText.c_str();
        const INT_PTR result = run(dialog, [&](HWND d) {
            EXPECT_TRUE(Shown(d, kCheck)) << c.mode;
            EXPECT_EQ(ItemText(d, kCheck), c.shown) << c.mode << " " << c.subType;
            EXPECT_FALSE(Enabled(d, kOk));
            // Click returns false for a disabled button, so this shows that the press has no
            // effect, beyond the state checked above it.
            EXPECT_FALSE(Click(Item(d, kOk)));
            Click(Item(d, kCheck));
            EXPECT_TRUE(Enabled(d, kOk));
            Click(Item(d, kCheck));
            EXPECT_FALSE(Enabled(d, kOk)) << "unticking disables confirm again";
            // The box was ticked and unticked before; this third click leaves it ticked for the
            // confirmation.
            Click(Item(d, kCheck));
            Click(Item(d, kOk));
        });
        EXPECT_EQ(result, IDOK) << c.mode;
    }
}

// The first run only measures the check in mode 3 as the reference. Mode 7 keeps the right edge
// and moves the left one by twice the check's height, so a check 20 high becomes 40 wider.
TEST_F(ContractConfirmTest, TheSupplementCheckReachesFurtherLeft) {
    CDlgContractConfirm plain(&theApp.m_addin, nullptr);
    setUp(plain, 3);
    RECT before{};
    run(plain, [&](HWND d) { before = RectIn(d, kCheck); });
    CDlgContractConfirm supplement(&theApp.m_addin, nullptr);
    setUp(supplement, 7);
    run(supplement, [&](HWND d) {
        const RECT check = RectIn(d, kCheck);
        EXPECT_EQ(check.right, before.right);
        EXPECT_EQ(check.left, before.left - 2 * (before.bottom - before.top));
    });
}

// --- Reading times on the virtual clock --------------------------------------------------------

TEST_F(ContractConfirmTest, Mode4CountsTenSecondsWhateverTheCallerSays) {
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    // The 3 seconds are there to be overruled: mode 4 counts from 10.
    setUp(dialog, 4, 3);
    const INT_PTR result = run(dialog, [&](HWND d) {
        // Cancel is hidden yet keeps its rectangle, and OK is moved onto it.
        RECT cancelPlace = RectIn(d, kCancel);
        EXPECT_FALSE(Shown(d, kCancel));
        EXPECT_FALSE(Enabled(d, kOk));
        EXPECT_EQ(RectIn(d, kOk).left, cancelPlace.left);
        EXPECT_EQ(RectIn(d, kOk).top, cancelPlace.top);
        EXPECT_EQ(ShownCaption(d, kLabel), "还需要10秒");
        // Nine of the ten ticks have passed, so 1 second is left and OK is still held. The tenth
        // tick, at 10000 milliseconds, releases it.
        win32sim::Advance(9000);
        EXPECT_FALSE(Enabled(d, kOk));
        EXPECT_EQ(ItemText(d, kLabel), "还需要1秒");
        win32sim::Advance(1000);
        EXPECT_TRUE(Enabled(d, kOk));
        EXPECT_EQ(ShownCaption(d, kLabel), "还需要0秒");
        // Five more seconds would take the label to -5 if the countdown went on.
        win32sim::Advance(5000);
        EXPECT_EQ(ItemText(d, kLabel), "还需要0秒") << "the countdown stops at 0";
        Click(Item(d, kOk));
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(ContractConfirmTest, ModesFiveAndSixHoldTheChecksForFifteenSecondsByDefault) {
    for (int mode : {5, 6}) {
        CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
        // A reading time of 0 does not mean "no waiting" in these two modes: 15 seconds take its
        // place.
        setUp(dialog, mode, 0);
        const INT_PTR result = run(dialog, [&](HWND d) {
            EXPECT_TRUE(Shown(d, kCheck));
            EXPECT_FALSE(Enabled(d, kCheck));
            EXPECT_FALSE(Enabled(d, kCheck2));
            EXPECT_FALSE(Enabled(d, kOk));
            EXPECT_EQ(ShownCaption(d, kLabel), "还需要15秒");
            win32sim::Advance(14000);
            EXPECT_FALSE(Enabled(d, kCheck)) << mode;
            win32sim::Advance(1000);
            EXPECT_TRUE(Enabled(d, kCheck)) << mode;
            EXPECT_TRUE(Enabled(d, kCheck2));
            EXPECT_EQ(ShownCaption(d, kLabel), "还需要0秒");
            // There are two gates in a row. The end of the reading time only releases the checks;
            // OK still needs a tick, and ticking the first check is enough.
            EXPECT_FALSE(Enabled(d, kOk));
            Click(Item(d, kCheck));
            EXPECT_TRUE(Enabled(d, kOk));
            Click(Item(d, kOk));
        });
        EXPECT_EQ(result, IDOK);
    }
}

TEST_F(ContractConfirmTest, Mode23HoldsConfirmOnlyForAReadingTime) {
    CDlgContractConfirm free(&theApp.m_addin, nullptr);
    // Here 0 does mean no waiting, unlike in modes 5 and 6: OK is free at once and no countdown is
    // shown.
    setUp(free, 23, 0);
    run(free, [&](HWND d) {
        EXPECT_TRUE(Enabled(d, kOk));
        EXPECT_FALSE(Shown(d, kLabel));
        EXPECT_FALSE(Shown(d, kCancel));
    });

    CDlgContractConfirm timed(&theApp.m_addin, nullptr);
    setUp(timed, 23, 5);
    const INT_PTR result = run(timed, [&](HWND d) {
        EXPECT_FALSE(Enabled(d, kOk));
        EXPECT_EQ(ShownCaption(d, kLabel), "还需要5秒");
        EXPECT_EQ(RectIn(d, kOk).right, RectIn(d, kCancel).right);
        // One millisecond short of five seconds only four ticks have come, so the label reads 1
        // and OK stays disabled. The single millisecond after it brings the fifth tick.
        win32sim::Advance(4999);
        EXPECT_FALSE(Enabled(d, kOk));
        EXPECT_EQ(ItemText(d, kLabel), "还需要1秒");
        win32sim::Advance(1);
        EXPECT_TRUE(Enabled(d, kOk));
        EXPECT_EQ(ShownCaption(d, kLabel), "还需要0秒");
        Click(Item(d, kOk));
    });
    EXPECT_EQ(result, IDOK);
}

// --- Brokers -------------------------------------------------------------------------------------

TEST_F(ContractConfirmTest, Broker40SignsTheEntrustmentInRedButtonsSizedToTheirTexts) {
    g_nQSID = 40;
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    setUp(dialog, 3);
    // Sub-type 1 in mode 3, together with broker 40, selects the entrustment captions; the checks
    // of mode 3 above run without either.
    dialog.m_nSubType = 1;
    run(dialog, [&](HWND d) {
        CWnd* wnd = CWnd::FromHandle(d);
        const RECT ok = RectIn(d, kOk);
        const RECT cancel = RectIn(d, kCancel);
        EXPECT_EQ(ItemText(d, kOk), "签署协议并确认委托");
        EXPECT_EQ(ItemText(d, kCancel), "取消委托");
        EXPECT_EQ(cancel.right - cancel.left, GetCtrlTextWidth(wnd, kCancel, "取消委托") + 6);
        EXPECT_EQ(cancel.right, OuterEdgesOf(d).right - 10);
        EXPECT_EQ(ok.right - ok.left, GetCtrlTextWidth(wnd, kOk, "签署协议并确认委托") + 6);
        // The gap between the buttons is 20 here instead of the usual 10. Each width is that of
        // the button's own caption plus 6, so a longer text moves OK further left.
        EXPECT_EQ(ok.right, cancel.left - 20);
        for (int id : {kOk, kCancel, kLabel}) EXPECT_TRUE(called(d, id, kRedText)) << id;
    });
}

TEST_F(ContractConfirmTest, ReadingModeTextsPerBroker) {
    struct Case {
        int broker;
        int mode;
        std::string check;
        std::string ok;
        bool sizedToText;
    };
    const std::string careful = "本人已认真阅读并理解上述内容并同意";
    // Broker 0 is the baseline, and broker 41 matches it in mode 5. Brokers 13 and 96 share one
    // text, while 33 alone also renames OK. Where sizedToText is set, the check is as wide as its
    // text plus 20.
    const Case cases[] = {
        {0, 6, kTemplateCheck, "确认", false},
        {40, 5, "我已阅读以上内容", "确认", false},
        {41, 5, kTemplateCheck, "确认", false},
        {13, 6, careful, "确认", true},
        {96, 6, careful, "确认", true},
        {33, 6, "我已阅读并知晓文本的全部内容", "签署", true},
    };
    for (const Case& c : cases) {
        g_nQSID = c.broker;
        CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
        setUp(dialog, c.mode, 3);
        run(dialog, [&](HWND d) {
            EXPECT_EQ(ItemText(d, kCheck), c.check) << c.broker;
            // The second check carries the same text as the first, so either of them can be the
            // one on view.
            EXPECT_EQ(ItemText(d, kCheck2), c.check) << c.broker;
            EXPECT_EQ(ItemText(d, kOk), c.ok) << c.broker;
            const RECT check = RectIn(d, kCheck);
            const RECT label = RectIn(d, kLabel);
            if (c.sizedToText) {
                EXPECT_EQ(check.right - check.left,
                          GetCtrlTextWidth(CWnd::FromHandle(d), kCheck, c.check.c_str()) + 20);
            }
            // However wide the check becomes, its right edge stays 2 before OK and it grows to the
            // left. In mode 6 the label keeps 5 before it and so moves along.
            EXPECT_EQ(check.right, RectIn(d, kOk).left - 2);
            if (c.mode == 6) {
                EXPECT_EQ(label.right, check.left - 5) << c.broker;
            }
        });
    }
}

TEST_F(ContractConfirmTest, Broker39EmphasisesTheSecondCheckAtOnceWithoutATimer) {
    g_nQSID = 39;
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    // The 10 seconds appear in the label's text but never run, as the advance near the end shows.
    setUp(dialog, 6, 10);
    dialog.m_bHighlight = TRUE;
    const INT_PTR result = run(dialog, [&](HWND d) {
        // Whole lists are compared, so the order counts too: the label gets style and height
        // before its colour, the two buttons get the colour first.
        EXPECT_EQ(calls(d, kLabel),
                  (std::vector<hostsim::ControlCall>{
                      {"SetTextStyle", "1"}, {"SetFontHeight", "20"}, {"SetTextColor", "255"}}));
        for (int id : {kOk, kCancel})
            EXPECT_EQ(calls(d, id), (std::vector<hostsim::ControlCall>{{"SetTextColor", "255"},
                                                                       {"SetTextStyle", "4"}}));
        EXPECT_FALSE(Shown(d, kCheck));
        EXPECT_FALSE(Shown(d, kLabel));
        EXPECT_TRUE(Shown(d, kCheck2));
        EXPECT_TRUE(Enabled(d, kCheck2));
        // One row: the check, OK and Cancel, centred.
        RECT client;
        GetClientRect(d, &client);
        const RECT check2 = RectIn(d, kCheck2);
        const RECT ok = RectIn(d, kOk);
        const RECT cancel = RectIn(d, kCancel);
        EXPECT_EQ(ok.left, check2.right + 10);
        EXPECT_EQ(cancel.left, ok.right + 10);
        // The space left and right of the row may differ by 1, because an odd remainder cannot be
        // halved. A row of 300 in a client area of 631 has 165 on one side and 166 on the other.
        EXPECT_LE(std::abs((check2.left - client.left) - (client.right - cancel.right)), 1);

        // Its text is painted red; the first check's is not.
        HDC dc = GetDC(d);
        SendMessageA(d, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(Item(d, kCheck2)));
        EXPECT_EQ(GetTextColor(dc), 255u);
        // Both messages use the same device context. Set back to black, it can show whether the
        // second message colours the text; otherwise the red of the first would still be there.
        SetTextColor(dc, 0);
        SendMessageA(d, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(Item(d, kCheck)));
        EXPECT_EQ(GetTextColor(dc), 0u);
        ReleaseDC(d, dc);

        // Twice the reading time passes without a change in the label, and OK still waits for the
        // tick, not for the clock.
        win32sim::Advance(20000);
        EXPECT_EQ(ItemText(d, kLabel), "还需要10秒") << "nothing counts down";
        EXPECT_FALSE(Enabled(d, kOk));
        Click(Item(d, kCheck2));
        EXPECT_TRUE(Enabled(d, kOk));
        Click(Item(d, kOk));
    });
    EXPECT_EQ(result, IDOK);
}

TEST_F(ContractConfirmTest, Broker51PutsABoldRedCheckAndTheLabelInACentredRow) {
    g_nQSID = 51;
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    setUp(dialog, 6, 2);
    dialog.m_bHighlight = TRUE;
    run(dialog, [&](HWND d) {
        // The font is read back from the check itself through WM_GETFONT, so the test sees what
        // the control really uses.
        LOGFONT font{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(Item(d, kCheck), WM_GETFONT, 0, 0)),
                   sizeof font, &font);
        EXPECT_EQ(font.lfHeight, 20);
        EXPECT_EQ(font.lfWeight, FW_BOLD);
        EXPECT_TRUE(Shown(d, kCheck));
        EXPECT_TRUE(Shown(d, kLabel));
        RECT client;
        GetClientRect(d, &client);
        const RECT check = RectIn(d, kCheck);
        const RECT label = RectIn(d, kLabel);
        const RECT ok = RectIn(d, kOk);
        // Check and label form a row of their own, 5 apart and centred to within a pixel. It lies
        // between the page and the buttons, so the page has to end higher than in the other
        // layouts.
        EXPECT_EQ(label.left, check.right + 5);
        EXPECT_LE(std::abs((check.left - client.left) - (client.right - label.right)), 1);
        EXPECT_LE(check.bottom, ok.top);
        EXPECT_LE(RectIn(d, kPage).bottom, check.top);

        HDC dc = GetDC(d);
        SendMessageA(d, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(Item(d, kCheck)));
        EXPECT_EQ(GetTextColor(dc), 255u);
        ReleaseDC(d, dc);
        // The emphasis does not replace the reading time for this broker: the check is released
        // after the 2 seconds set above.
        win32sim::Advance(2000);
        EXPECT_TRUE(Enabled(d, kCheck));
    });
}

TEST_F(ContractConfirmTest, Broker42AsksToSignOnlineAndClosesItselfAfterThirtySeconds) {
    g_nQSID = 42;
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    setUp(dialog, 7);
    dialog.m_nSubType = 1;
    // The timer that closes the dialog depends on this flag; the second dialog below leaves it
    // unset and is still open after 31 seconds.
    dialog.m_bAutoClose = TRUE;
    const INT_PTR result = run(dialog, [&](HWND d) {
        EXPECT_EQ(ItemText(d, kCheck),
                  "签约简便，无需上门，您同意通过签订电子合同的形式签约本产品吗？");
        EXPECT_EQ(ItemText(d, kOk), "同意");
        // The window must survive up to the last millisecond before 30000 and be gone with the
        // next one.
        win32sim::Advance(29999);
        EXPECT_TRUE(IsWindow(d));
        win32sim::Advance(1);
        EXPECT_FALSE(IsWindow(d));
    });
    EXPECT_EQ(result, IDCANCEL) << "closing by itself is no confirmation";

    CDlgContractConfirm staying(&theApp.m_addin, nullptr);
    setUp(staying, 7);
    run(staying, [&](HWND d) {
        win32sim::Advance(31000);
        EXPECT_TRUE(IsWindow(d));
    });
}

TEST_F(ContractConfirmTest, Broker42CentresTheTallerCheckOnConfirm) {
    g_nQSID = 42;
    CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
    setUp(dialog, 8);
    run(dialog, [&](HWND d) {
        const RECT check = RectIn(d, kCheck);
        const RECT ok = RectIn(d, kOk);
        EXPECT_EQ(check.bottom - check.top, 2 * 24);
        // Sums of top and bottom are compared instead of halved centres, so a tolerance of 1 means
        // half a pixel. The check is 48 high and is centred on the lower button.
        EXPECT_LE(std::abs((check.top + check.bottom) - (ok.top + ok.bottom)), 1);
    });
}

TEST_F(ContractConfirmTest, Broker42sModelessDialogIsDestroyedByItsButtons) {
    g_nQSID = 42;
    // Confirming and cancelling both have to destroy a modeless window, because there is no modal
    // loop that could end it. A fresh dialog is created for each button.
    for (int button : {kOk, kCancel}) {
        CDlgContractConfirm dialog(&theApp.m_addin, nullptr);
        setUp(dialog, 0);
        dialog.m_bModal = FALSE;
        ASSERT_TRUE(dialog.Create(IDD_CONTRACT_CONFIRM, nullptr));
        // The handle is copied while the window exists, as the dialog object gives up m_hWnd when
        // the window is destroyed.
        const HWND d = dialog.m_hWnd;
        dialog.ShowWindow(SW_SHOW);
        EXPECT_TRUE(Click(Item(d, button)));
        win32sim::PumpMessages();
        EXPECT_FALSE(IsWindow(d)) << button;
    }
    // Run modally, its confirmation still destroys the window: no confirmation comes back.
    CDlgContractConfirm modal(&theApp.m_addin, nullptr);
    setUp(modal, 0);
    modal.m_bModal = FALSE;
    EXPECT_EQ(run(modal, [&](HWND d) { Click(Item(d, kOk)); }), IDCANCEL);
}

// --- Ways out ------------------------------------------------------------------------------------

TEST_F(ContractConfirmTest, EscRefusesAndEnterConfirmsOnlyWhatTheButtonWould) {
    CDlgContractConfirm escaped(&theApp.m_addin, nullptr);
    setUp(escaped, 0);
    EXPECT_EQ(run(escaped,
                  [&](HWND d) {
                      // The focus is on OK, to show that Esc refuses regardless of the focused
                      // button.
                      win32sim::ui::Focus(Item(d, kOk));
                      win32sim::ui::PressKey(VK_ESCAPE);
                  }),
              IDCANCEL);

    // Unticked, Enter must do nothing, so the dialog is still open for the Cancel click and gives
    // IDCANCEL. Ticked, Enter has already ended it with IDOK, and the later click must not change
    // that result.
    for (bool ticked : {false, true}) {
        CDlgContractConfirm waiting(&theApp.m_addin, nullptr);
        setUp(waiting, 3);
        const INT_PTR result = run(waiting, [&](HWND d) {
            if (ticked) Click(Item(d, kCheck));
            win32sim::ui::Focus(Item(d, kCheck));
            win32sim::ui::PressKey(VK_RETURN);
            Click(Item(d, kCancel));
        });
        EXPECT_EQ(result, ticked ? IDOK : IDCANCEL) << "Enter passed the unticked check";
    }
}

}  // namespace
