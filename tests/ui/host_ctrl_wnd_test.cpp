/*
 * Checks, against a simulated host, how a wrapper object obtains a control from the host, puts it
 * where a dialog placeholder stood and gives it back. The first tests work on a bare parent window
 * with placeholders made by hand, and compare window order, the request that reached the host and
 * the order of its trace. The later ones build a dialog from a template whose first data exchange
 * does the replacing, then click, type and read through it. Ownership is the thread between them:
 * a control goes back to the host that made it, once, whether through another create,
 * DestroyControl or the wrapper's destructor.
 */
#include "ui/host_ctrl_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "support/scoped_resources.h"
#include "ui/host_ctrls.h"
#include "win32sim/win32sim.h"

namespace {

// Shared by the handmade placeholders and the dialog template, and compared with the style the
// host is asked for, which must be the placeholder's own.
constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// A plain parent with placeholder items, as a dialog template would make them.
class HostCtrlWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        form = CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                               nullptr, nullptr, nullptr, nullptr);
    }

    // The rectangle holds edges, not a size; the default {10, 10, 90, 34} makes a window 80 wide
    // and 24 high. For a child window the menu argument carries the control id.
    HWND placeholder(const char* windowClass, int id, const char* text, DWORD style,
                     RECT r = {10, 10, 90, 34}) {
        return CreateWindowExA(
            0, windowClass, text, style, r.left, r.top, r.right - r.left, r.bottom - r.top, form,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    }

    // The position of a line in the host's trace, for comparing the order of events. A line that
    // is not there gives the number of lines, which is greater than any real position.
    size_t tracedAt(const std::string& line) const {
        const auto& lines = host.trace.lines();
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    }

    hostsim::Host host;
    HWND form = nullptr;
};

// The tab key follows the order of the sibling windows, so the new control has to stand between
// the same two neighbours as the placeholder, under the same id. Otherwise the dialog would tab in
// another order.
TEST_F(HostCtrlWndTest, TheHostControlTakesThePlaceholdersPlaceAndTabPosition) {
    HWND before = placeholder("EDIT", 1001, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 0, 8, 8});
    HWND item = placeholder("BUTTON", 2010, "下单", kButtonStyle);
    HWND after = placeholder("EDIT", 1002, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, {0, 40, 8, 48});

    CButtonEx button;
    ASSERT_TRUE(button.ReplaceDlgItem(&host, form, 2010));
    EXPECT_FALSE(IsWindow(item));
    ASSERT_NE(button.m_hWnd, nullptr);
    EXPECT_EQ(GetDlgItem(form, 2010), button.m_hWnd);
    EXPECT_EQ(GetWindow(before, GW_HWNDNEXT), button.m_hWnd);
    EXPECT_EQ(GetWindow(button.m_hWnd, GW_HWNDNEXT), after);

    const hostsim::ControlRequest& request = host.controls.requests().at(0);
    EXPECT_EQ(request.type, "ButtonEx");
    EXPECT_EQ(request.parent, form);
    // The rectangle is relative to the parent. The form stands at 100, 100 on the screen, so a
    // rectangle left in screen coordinates would show 110 here.
    EXPECT_EQ(request.rect.left, 10);
    EXPECT_EQ(request.rect.top, 10);
    EXPECT_EQ(request.rect.right, 90);
    EXPECT_EQ(request.rect.bottom, 34);
    EXPECT_EQ(request.style, kButtonStyle);
    EXPECT_EQ(request.text, "下单");
    // The typed interface is asked for as the first call on the new control, and GetTyped hands it
    // out afterwards.
    EXPECT_EQ(hostsim::Window(form).hostControl(2010)->calls().at(0),
              (hostsim::ControlCall{"QueryTyped", "0"}));
    EXPECT_NE(button.GetTyped(), nullptr);
}

// A control can also be made with no placeholder, by the host's type name and a rectangle. The
// handle held by the wrapper is the very window the host made, so messages sent through the
// wrapper reach it.
TEST_F(HostCtrlWndTest, TheAnswerListIsMadeAsTheWindowsMakeIt) {
    CHostCtrlWnd list("AddinNList");
    RECT rect = {0, 0, 100, 100};
    ASSERT_TRUE(list.Create(&host, form, &rect, 100, WS_CHILD | WS_VISIBLE, ""));
    hostsim::SimList* shown = hostsim::Window(form).list(100);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->hwnd(), list.m_hWnd);
    EXPECT_EQ(list.SendMessage(0x2358, 0, 0), -1);  // no current row yet
}

// A failed replacement must leave the dialog usable: the placeholder stays visible under its id
// and the wrapper holds no window.
TEST_F(HostCtrlWndTest, APlaceholderThatCannotBeReplacedStays) {
    struct Case {
        const char* what;
        const char* type;
        RECT rect;
        int askedId;
    };
    // The first row has equal left and right edges, hence no width. The second asks for an id that
    // no item has. Only the third has a fault that the host alone can find.
    const Case cases[] = {
        {"zero size", "Label", {10, 10, 10, 30}, 3005},
        {"missing id", "Label", {10, 10, 90, 30}, 3999},
        {"type the host lacks", "NoSuchControl", {10, 10, 90, 30}, 3005},
    };
    for (const Case& c : cases) {
        HWND item = placeholder("STATIC", 3005, "notice", WS_CHILD | WS_VISIBLE, c.rect);
        CHostCtrlWnd control(c.type);
        EXPECT_FALSE(control.ReplaceDlgItem(&host, form, static_cast<UINT>(c.askedId))) << c.what;
        EXPECT_TRUE(IsWindowVisible(item)) << c.what;
        EXPECT_EQ(GetDlgItem(form, 3005), item) << c.what;
        EXPECT_EQ(control.m_hWnd, nullptr) << c.what;
        // Each round makes its own item with id 3005, and a leftover from the round before could
        // be found in its place.
        DestroyWindow(item);
    }
    // The size and the id are checked before the host is called, so two of the three cases make no
    // request.
    EXPECT_EQ(host.controls.requests().size(), 1u);  // only the type the host lacks was asked
    EXPECT_TRUE(host.controls.releases().empty());
}

// A longer text is cut without failing the replacement: of 300 characters the host receives the
// first 259.
TEST_F(HostCtrlWndTest, APlaceholderTextReachesTheHostCutTo259Characters) {
    const std::string text(300, 'x');
    placeholder("STATIC", 3005, text.c_str(), WS_CHILD | WS_VISIBLE);
    CLabel label;
    ASSERT_TRUE(label.ReplaceDlgItem(&host, form, 3005));
    EXPECT_EQ(host.controls.requests().at(0).text, std::string(259, 'x'));
}

// One wrapper holds one control. Creating again first releases the held one, so the two never
// exist side by side, and the trace shows the destruction before the new creation.
TEST_F(HostCtrlWndTest, ASecondCreateGivesTheFirstControlBackBeforeMakingAnother) {
    RECT rect = {0, 0, 50, 20};
    CButtonEx button;
    ASSERT_TRUE(button.Create(&host, form, &rect, 1));
    HWND first = button.m_hWnd;
    ASSERT_TRUE(button.Create(&host, form, &rect, 2));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(host.controls.alive().size(), 1u);
    EXPECT_LT(tracedAt("control ButtonEx 1 destroyed"), tracedAt("control ButtonEx 2 created"));
    // The style and the text were left out of the calls above, so these are the defaults: a
    // visible child with an empty text.
    EXPECT_EQ(host.controls.requests().at(1).style, static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(host.controls.requests().at(1).text, "");
}

// The inner block ends the wrappers' lives before the checks. One release is expected for two
// wrappers, since the one that never had a control has nothing to give back.
TEST_F(HostCtrlWndTest, DestroyingTheWrapperGivesTheControlBackOnceWithItsWindow) {
    {
        CLabel label;
        RECT rect = {0, 0, 50, 20};
        ASSERT_TRUE(label.Create(&host, form, &rect, 3005));
        CLabel never;
    }
    ASSERT_EQ(host.controls.releases().size(), 1u);
    // The window must still exist when the release arrives. Destroying it is the host's part, not
    // the wrapper's.
    EXPECT_TRUE(host.controls.releases()[0].windowAlive);  // the wrapper left it to the host
    EXPECT_EQ(host.controls.strayReleases(), 0);
    EXPECT_TRUE(host.controls.alive().empty());
}

// The null host is turned down before the held control is released, unlike a second create with a
// real host, which gives up the first control.
TEST_F(HostCtrlWndTest, ANullHostGivesNothingAndKeepsTheHeldControl) {
    RECT rect = {0, 0, 50, 20};
    CHostCtrlWnd control("ButtonEx");
    ASSERT_TRUE(control.Create(&host, form, &rect, 7, WS_CHILD, "a"));
    HWND held = control.m_hWnd;
    EXPECT_FALSE(control.Create(nullptr, form, &rect, 8, WS_CHILD, "b"));
    EXPECT_EQ(control.m_hWnd, held);
    EXPECT_TRUE(IsWindow(held));
    EXPECT_TRUE(host.controls.releases().empty());
}

// The wrapper has to remember which host made its control. Creating through another host returns
// the old control to the first, and the later DestroyControl goes to the second; a release sent to
// the wrong one would count as stray.
TEST_F(HostCtrlWndTest, AHeldControlGoesBackToTheHostThatMadeIt) {
    // Declared before the button, so it outlives it and is still there for the wrapper's
    // destructor.
    hostsim::Host other;
    RECT rect = {0, 0, 50, 20};
    CButtonEx button;
    ASSERT_TRUE(button.Create(&host, form, &rect, 1));
    ASSERT_TRUE(button.Create(&other, form, &rect, 2));
    EXPECT_EQ(host.controls.releases().size(), 1u);
    EXPECT_EQ(other.controls.strayReleases(), 0);
    button.DestroyControl();
    EXPECT_EQ(other.controls.releases().size(), 1u);
    EXPECT_EQ(host.controls.strayReleases(), 0);
}

// The placeholder's window is destroyed by the replacement. A window object attached to it must
// lose its handle and its entry in the permanent map, or it would go on pointing at a dead window.
TEST_F(HostCtrlWndTest, AWindowObjectOnThePlaceholderIsDetached) {
    HWND item = placeholder("BUTTON", 2010, "OK", kButtonStyle);
    CWnd object;
    ASSERT_TRUE(object.SubclassWindow(item));
    CButtonEx button;
    ASSERT_TRUE(button.ReplaceDlgItem(&host, form, 2010));
    EXPECT_EQ(object.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(item), nullptr);
}

// --- In a dialog, as every dialog of the module uses them -----------------------------------

constexpr UINT kFormTemplate = 9200;
enum : int { kOrder = 2010, kRenew = 3001, kNotice = 3005, kPassword = 1157 };

const win32res::DialogItem kItems[] = {
    {kPassword, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 10, 80, 14},
    {kRenew, "BUTTON", "续期", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 10, 30, 60,
     10},
    {kOrder, "BUTTON", "下单", kButtonStyle, 0, 10, 45, 40, 14},
    {kNotice, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 10, 65, 150, 10},
};
const win32res::DialogTemplate kTemplate = {
    kFormTemplate,    WS_CHILD | WS_VISIBLE | DS_SETFONT, 0, "", "宋体", 9, 0, 0, 200, 100, kItems,
    std::size(kItems)};

// A dialog with one wrapper for each template item. It has no code of its own for starting up: the
// replacing happens in the data exchange, which the framework runs when the dialog is initialised.
class CHostCtrlForm : public CDialog {
public:
    explicit CHostCtrlForm(IAddinPort* host) : m_pHost(host) {}
    // The window goes first: its host controls go with it, then the wrappers give them back.
    ~CHostCtrlForm() override {
        // The members are destroyed after this body, so the wrappers are still alive while the
        // window goes.
        if (m_hWnd) DestroyWindow();
    }

    // Borrowed, not owned. The host must outlive the dialog, because the wrappers release their
    // controls to it.
    IAddinPort* m_pHost;
    CSafeEdit m_editPassword;
    CCheckBoxEx m_chkRenew;
    CButtonEx m_btnOrder;
    CLabel m_lblNotice;
    int m_bRenew = 0;
    int m_nOrders = 0;

protected:
    // Runs at start-up and again on each UpdateData. The handle tests keep a later run from
    // replacing a control that is already in place.
    void DoDataExchange(CDataExchange* pDX) override {
        if (!m_editPassword.m_hWnd) m_editPassword.ReplaceDlgItem(m_pHost, m_hWnd, kPassword);
        if (!m_chkRenew.m_hWnd) m_chkRenew.ReplaceDlgItem(m_pHost, m_hWnd, kRenew);
        if (!m_btnOrder.m_hWnd) m_btnOrder.ReplaceDlgItem(m_pHost, m_hWnd, kOrder);
        if (!m_lblNotice.m_hWnd) m_lblNotice.ReplaceDlgItem(m_pHost, m_hWnd, kNotice);
        // Comes after the replacements, so that the check state is exchanged with the host's check
        // box, which by then has taken over the id.
        DDX_Check(pDX, kRenew, m_bRenew);
    }
    afx_msg void OnOrder() { ++m_nOrders; }
    DECLARE_MESSAGE_MAP()
};

// The handler is bound to the control id, so it hears the host's button just as it would have
// heard the placeholder.
BEGIN_MESSAGE_MAP(CHostCtrlForm, CDialog)
ON_BN_CLICKED(kOrder, &CHostCtrlForm::OnOrder)
END_MESSAGE_MAP()

class HostCtrlFormTest : public HostCtrlWndTest {
protected:
    // The module with the template must be the resource module before the dialog is created, since
    // that is where the template is looked up.
    void SetUp() override {
        HostCtrlWndTest::SetUp();
        previousResources = AfxGetResourceHandle();
        AfxSetResourceHandle(resources.module());
        ASSERT_TRUE(dialog.Create(kFormTemplate, CWnd::FromHandle(form)));
    }
    // Puts the earlier resource module back for the tests that follow. The dialog is a member and
    // is destroyed only after this.
    void TearDown() override { AfxSetResourceHandle(previousResources); }

    qvtest::ScopedResources resources{reinterpret_cast<HINSTANCE>(0x7c100000), {}, {kTemplate}};
    HINSTANCE previousResources = nullptr;
    // Declared last and so destroyed first, while the resources and the base fixture's host still
    // exist.
    CHostCtrlForm dialog{&host};
};

// Creating the dialog has already run one exchange, so four controls are alive before the test
// does anything. The extra UpdateData must not bring a fifth request.
TEST_F(HostCtrlFormTest, TheFirstDataExchangeReplacesEveryPlaceholderOnce) {
    EXPECT_EQ(host.controls.alive().size(), 4u);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(host.controls.requests().size(), 4u);
    hostsim::Window w(dialog.m_hWnd);
    EXPECT_EQ(w.hostControl(kRenew)->type(), "CheckBoxEx");
    EXPECT_EQ(w.hostControl(kPassword)->type(), "SafeEdit");
}

// Clicks arrive through the message map and the check state through the standard exchange, as with
// ordinary controls. The password and the notice go through the typed interface instead.
TEST_F(HostCtrlFormTest, TheDialogHearsAndReadsItsHostControlsAsStandardOnes) {
    hostsim::Window w(dialog.m_hWnd);
    ASSERT_TRUE(w.click(kOrder));
    EXPECT_EQ(dialog.m_nOrders, 1);
    ASSERT_TRUE(w.click(kRenew));
    // The click changes only the control. The member gets the new state when this exchange copies
    // it.
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_bRenew, BST_CHECKED);

    ASSERT_TRUE(w.type(kPassword, "135790"));
    char password[30] = "";
    dialog.m_editPassword.GetTyped()->GetText(password, 28);
    EXPECT_STREQ(password, "135790");

    dialog.m_lblNotice.GetTyped()->SetTextColor(0xFF);
    dialog.m_lblNotice.GetTyped()->SetText("请先阅读");
    EXPECT_EQ(w.text(kNotice), "请先阅读");
}

// The parent window goes first here and takes the control windows with it. Each wrapper still owes
// the host one release, which DestroyControl makes.
TEST_F(HostCtrlFormTest, ClosingTheDialogGivesEveryControlBackOnce) {
    dialog.DestroyWindow();
    dialog.m_editPassword.DestroyControl();
    dialog.m_chkRenew.DestroyControl();
    dialog.m_btnOrder.DestroyControl();
    dialog.m_lblNotice.DestroyControl();
    EXPECT_EQ(host.controls.releases().size(), 4u);
    EXPECT_TRUE(host.controls.alive().empty());
    // Repeating the call on an empty wrapper does nothing; a second release would be counted as
    // stray.
    dialog.m_lblNotice.DestroyControl();
    EXPECT_EQ(host.controls.strayReleases(), 0);
}

}  // namespace
