// The pop-up dialog base and the proxy-right prompt built on it, run as a feature opens them:
// modally, above the host's frame, scripted as the user answers.
#include "ui/skin_dialog.h"

#include <gtest/gtest.h>

#include "core/addin_object.h"
#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "res/resource.h"
#include "support/driven_modal.h"
#include "ui/dlg_proxy_right_prompt.h"
#include "win32sim/gdi.h"
#include "win32sim/win32sim.h"

namespace {

// The tests check how a dialog shares the host with the feature or add-in that opens it, then run
// a real prompt built on the same base. The fixture attaches services to a simulated host and
// injects them into a feature; dialogs copy that context when constructed. Messages are offered to
// the host first and reach the dialog's own handlers if the host declines. This probe message,
// from the application's private range, makes that path visible. Prompt tests run modally with a
// scripted user and read the result after the dialog has closed.
constexpr UINT kProbeMessage = WM_APP + 7;

// The part of the opening feature that the dialogs copy.
class OpeningFeature : public CFeatureImpl {
public:
    // The feature serves purely as a source of context, so it has no window and refuses to create
    // one.
    void Destroy() override {}
    HWND GetHwnd() override { return nullptr; }
    BOOL CreateAsChild(HWND, UINT) override { return FALSE; }
};

// A skinned dialog with a handler of its own, to see what the host lets through.
class CProbeDialog : public CSkinDialog {
public:
    // The probe borrows the prompt's dialog template. A null feature is allowed and leaves the
    // dialog without a host.
    explicit CProbeDialog(CFeatureImpl* feature) : CSkinDialog(IDD_PROXY_RIGHT_PROMPT) {
        CopyFeatureContext(feature);
    }
    explicit CProbeDialog(CAddinObject* addin) : CSkinDialog(IDD_PROXY_RIGHT_PROMPT) {
        AttachToAddin(addin);
    }
    // These accessors open up members the base keeps from outside code, so tests can compare them
    // with the opener's.
    bool holdsHost() const { return m_services.m_pHost != nullptr; }
    const CHostServices& services() const { return m_services; }
    CAddinObject* addin() const { return m_pAddin; }
    HWND parent() const { return m_hParent; }
    int m_nProbes = 0;

protected:
    // The result 5 differs from the host's 42 and from the usual 0 of an unhandled message, so the
    // sender can tell who answered.
    LRESULT OnProbe(WPARAM, LPARAM) {
        ++m_nProbes;
        return 5;
    }
    DECLARE_MESSAGE_MAP()
};

// Naming CSkinDialog as the base map passes messages other than the probe on to its handlers.
BEGIN_MESSAGE_MAP(CProbeDialog, CSkinDialog)
ON_MESSAGE(kProbeMessage, &CProbeDialog::OnProbe)
END_MESSAGE_MAP()

class SkinDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        CHostServices services;
        // The services are filled from the host before the feature receives them, and the feature
        // before any dialog copies from it; the dialogs depend on that order.
        services.Attach(&host);
        feature.Inject(services, nullptr, nullptr, host.frame());
    }

    hostsim::Host host;
    OpeningFeature feature;
};

TEST_F(SkinDialogTest, AMessageTheHostHandlesNeverReachesTheDialog) {
    // Returning TRUE means the host has dealt with the message and *result goes back to the
    // sender. With wParam 1 the hook answers 42; with 2 it declines, and the dialog's handler
    // answers 5.
    host.windowHook = [](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT* result) {
        if (message != kProbeMessage || wParam != 1) return FALSE;
        *result = 42;
        return TRUE;
    };
    CProbeDialog dialog(&feature);
    ASSERT_TRUE(dialog.Create(IDD_PROXY_RIGHT_PROMPT, CWnd::FromHandle(host.frame())));
    EXPECT_EQ(SendMessageA(dialog.m_hWnd, kProbeMessage, 1, 0), 42);
    EXPECT_EQ(dialog.m_nProbes, 0);
    EXPECT_EQ(SendMessageA(dialog.m_hWnd, kProbeMessage, 2, 0), 5);
    EXPECT_EQ(dialog.m_nProbes, 1);
    // The hook is called even for messages it declines, so the last record is the one with wParam
    // 2. It is read before DestroyWindow, which sends the window further messages.
    const hostsim::WindowHookCall& offered = host.windowHookCalls().back();
    EXPECT_EQ(offered.window, dialog.m_hWnd);
    EXPECT_EQ(offered.message, kProbeMessage);
    EXPECT_EQ(offered.wParam, 2u);
    dialog.DestroyWindow();
}

// From a feature the dialog takes the services and the parent window. From an add-in it takes the
// services and the add-in pointer, and its parent stays null.
TEST_F(SkinDialogTest, TheDialogTakesTheOpenersHostAndServices) {
    CProbeDialog fromFeature(&feature);
    EXPECT_EQ(fromFeature.services().m_pHost, &host);
    EXPECT_EQ(fromFeature.services().m_pSkin, &host.skin);
    EXPECT_EQ(fromFeature.parent(), host.frame());

    CAddinObject addin;
    addin.Initialize(&host, 0, 0);
    CProbeDialog fromAddin(&addin);
    EXPECT_EQ(fromAddin.addin(), &addin);
    EXPECT_EQ(fromAddin.services().m_pHost, &host);
    EXPECT_EQ(fromAddin.services().m_pGui, &host.gui);
    EXPECT_EQ(fromAddin.parent(), nullptr);
}

TEST_F(SkinDialogTest, WithoutAHostEveryMessageGoesToTheDialog) {
    // The cast picks the constructor, since a bare nullptr would fit both pointer types and not
    // compile.
    CProbeDialog dialog(static_cast<CFeatureImpl*>(nullptr));
    EXPECT_FALSE(dialog.holdsHost());
    ASSERT_TRUE(dialog.Create(IDD_PROXY_RIGHT_PROMPT, CWnd::FromHandle(host.frame())));
    EXPECT_EQ(SendMessageA(dialog.m_hWnd, kProbeMessage, 1, 0), 5);
    EXPECT_TRUE(host.windowHookCalls().empty());
    dialog.DestroyWindow();
}

// The dialog remembers whether it holds the host but does not count: two begins report busy once,
// and a single end frees it. Ends without a matching begin are ignored, so clean-up paths may call
// it freely.
TEST_F(SkinDialogTest, TheHostIsMarkedBusyOnceAndFreedOnce) {
    CProbeDialog dialog(&feature);
    dialog.EndHostModal();  // nothing begun
    EXPECT_TRUE(host.busyCalls().empty());
    dialog.BeginHostModal();
    dialog.BeginHostModal();
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE}));
    dialog.EndHostModal();
    dialog.EndHostModal();
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(SkinDialogTest, ADialogDestroyedWhileHoldingTheHostFreesIt) {
    {
        // No window is ever created here, so the release has to come from the destructor.
        CProbeDialog dialog(&feature);
        dialog.BeginHostModal();
    }
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_FALSE(host.busy());
}

TEST_F(SkinDialogTest, ClosingTheWindowFreesTheHostItHolds) {
    CProbeDialog dialog(&feature);
    ASSERT_TRUE(dialog.Create(IDD_PROXY_RIGHT_PROMPT, CWnd::FromHandle(host.frame())));
    dialog.BeginHostModal();
    dialog.DestroyWindow();
    // The dialog object is still alive at this point, which shows that closing the window itself
    // freed the host.
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_FALSE(host.busy());
}

class ProxyRightPromptTest : public SkinDialogTest {
protected:
    // Runs the prompt with the user's answer; the result of DoModal.
    INT_PTR run(CDlgProxyRightPrompt& prompt, std::function<void(hostsim::Window&)> user) {
        // RunDriven calls this function while the dialog is open. The answer is copied into it,
        // while the fixture is reached through the enclosing scope.
        return qvtest::RunDriven(prompt, IDD_PROXY_RIGHT_PROMPT, [&, user](HWND hwnd) {
            hostsim::Window dialog(hwnd);
            // Controls and notice are noted before the user acts, because a click on OK closes the
            // dialog and their windows go with it. An empty type means that the host supplied no
            // control for that item.
            seen = {dialog.hostControl(IDOK) ? dialog.hostControl(IDOK)->type() : "",
                    dialog.hostControl(IDC_PROXY_OPEN_PROXY)
                        ? dialog.hostControl(IDC_PROXY_OPEN_PROXY)->type()
                        : "",
                    dialog.text(IDC_PROXY_NOTICE)};
            user(dialog);
        });
    }

    struct Seen {
        std::string okType, checkType, notice;
    } seen;
};

// DoModal tells whether the user agreed, and m_bResult whether the box was ticked, so a caller
// needs both. The host is asked for the OK button first and the check box second.
TEST_F(ProxyRightPromptTest, OkWithTheBoxTickedAsksForTheQualificationToo) {
    CDlgProxyRightPrompt prompt(&feature, CWnd::FromHandle(host.frame()));
    EXPECT_EQ(run(prompt,
                  [](hostsim::Window& dialog) {
                      ASSERT_TRUE(dialog.click(IDC_PROXY_OPEN_PROXY));
                      ASSERT_TRUE(dialog.click(IDOK));
                  }),
              IDOK);
    EXPECT_EQ(prompt.m_bResult, 1);
    EXPECT_EQ(seen.okType, "ButtonEx");
    EXPECT_EQ(seen.checkType, "CheckBoxEx");
    EXPECT_EQ(seen.notice, "请确认您在准备开通交易权限的同时，是否还需要开通代理委托资格？");
    const win32sim::DialogRecord& shown = win32sim::Dialogs().back();
    EXPECT_EQ(shown.caption, "提示");
    EXPECT_EQ(shown.owner, host.frame());
    ASSERT_GE(host.controls.requests().size(), 2u);
    EXPECT_EQ(host.controls.requests()[0].text, "确定");
    EXPECT_EQ(host.controls.requests()[1].text, "开通代理委托资格");
}

TEST_F(ProxyRightPromptTest, OkWithTheBoxClearOpensTheRightAlone) {
    CDlgProxyRightPrompt prompt(&feature);
    EXPECT_EQ(run(prompt, [](hostsim::Window& dialog) { ASSERT_TRUE(dialog.click(IDOK)); }), IDOK);
    // This is the same 0 that a cancelled prompt leaves; only the IDOK from DoModal tells the two
    // apart.
    EXPECT_EQ(prompt.m_bResult, 0);
}

// The box is ticked before Esc, yet the result stays 0: the tick is taken over on OK, not at the
// click.
TEST_F(ProxyRightPromptTest, EscCancelsAndLeavesNoResult) {
    CDlgProxyRightPrompt prompt(&feature);
    EXPECT_EQ(run(prompt,
                  [](hostsim::Window& dialog) {
                      ASSERT_TRUE(dialog.click(IDC_PROXY_OPEN_PROXY));
                      ASSERT_TRUE(win32sim::ui::PressKey(VK_ESCAPE));
                  }),
              IDCANCEL);
    EXPECT_EQ(prompt.m_bResult, 0);
}

// Without a host no controls are requested and the template's own button and check box remain,
// with the same meaning for the result.
TEST_F(ProxyRightPromptTest, WithoutAHostThePlainTemplateItemsServe) {
    CDlgProxyRightPrompt prompt(nullptr);
    EXPECT_EQ(run(prompt,
                  [](hostsim::Window& dialog) {
                      ASSERT_TRUE(dialog.click(IDC_PROXY_OPEN_PROXY));
                      ASSERT_TRUE(dialog.click(IDOK));
                  }),
              IDOK);
    EXPECT_EQ(seen.okType, "");
    EXPECT_EQ(prompt.m_bResult, 1);
    EXPECT_TRUE(host.controls.requests().empty());
}

// The skin is asked at both erase messages. When it declines, the dialog fills its own background;
// when it paints, the dialog returns 1 and draws nothing over it.
TEST_F(ProxyRightPromptTest, TheSkinPaintsTheBackgroundWhenItCan) {
    struct Answers {
        bool painting;
        LRESULT erased;
        bool defaultFill;
    };
    CDlgProxyRightPrompt prompt(&feature);
    std::vector<Answers> got;
    run(prompt, [&](hostsim::Window& dialog) {
        HDC dc = GetDC(dialog.hwnd());
        for (bool painting : {false, true}) {
            host.skin.SetPainting(painting);
            // Clearing first makes any drawing found afterwards the work of this one erase
            // message.
            win32sim::ClearDrawing();
            const LRESULT erased =
                SendMessageA(dialog.hwnd(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
            got.push_back({painting, erased, !win32sim::DrawingOn(dialog.hwnd()).empty()});
        }
        ReleaseDC(dialog.hwnd(), dc);
        EXPECT_EQ(SendMessageA(dialog.hwnd(), UM_FEATUREINIT, 0, 0), 0);
    });
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[0].defaultFill);  // declined: the dialog erases as usual
    EXPECT_EQ(got[1].erased, 1);
    EXPECT_FALSE(got[1].defaultFill);
    EXPECT_EQ(host.skin.eraseCalls(), 2);
}

}  // namespace
