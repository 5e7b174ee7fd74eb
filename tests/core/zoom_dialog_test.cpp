// The zoomable feature window: its layout taken once at the base size, every zoom laid out from
// it, and the window rules it shares with every feature window.
#include "core/zoom_feature_dlg.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "hostsim/lib/host.h"
#include "support/scoped_resources.h"
#include "win32sim/gdi.h"
#include "win32sim/win32sim.h"

namespace {

constexpr UINT kChildTemplate = 9300;
constexpr UINT kPopupTemplate = 9301;
// The first three ids are items of the templates; kProbe and kNested stand in no template and are
// created by open().
enum : int { kEdit = 1001, kCombo = 1002, kPanel = 1003, kProbe = 1100, kNested = 1101 };

// In pixels: x 1.5 times, y 1.5 times the dialog units.
const win32res::DialogItem kItems[] = {
    {kEdit, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 10, 60, 14},
    {kCombo, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 10, 30, 60,
     60},
    {kPanel, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 80, 10, 100, 60},
};
// 200 by 160 dialog units become 300 by 240 pixels. This form and the popup below share their
// items and differ in the window style, so the same item rectangles hold for both.
const win32res::DialogTemplate kChildForm = {
    kChildTemplate,   WS_CHILD | WS_VISIBLE | DS_SETFONT, 0, "", "宋体", 9, 0, 0, 200, 160, kItems,
    std::size(kItems)};
const win32res::DialogTemplate kPopupForm = {
    kPopupTemplate,   WS_POPUP | WS_VISIBLE | DS_SETFONT, 0, "", "宋体", 9, 0, 0, 200, 160, kItems,
    std::size(kItems)};

// The smallest window that can be zoomed: it takes its layout on activation, hands a zoom refresh
// to ApplyZoom and lets a test read the protected levels. OnZoomChanged counts its calls and OnOK
// leaves a mark, so a test can also show that neither was reached.
class CZoomTestDlg : public CZoomFeatureDlg {
public:
    const FEATURE_CLASS_RECORD* GetClassRecord() override { return nullptr; }
    void OnZoomChanged() override { ++m_nZoomChanges; }
    int level() const { return m_nZoomLevel; }
    int appliedLevel() const { return m_nAppliedZoomLevel; }

    int m_nZoomChanges = 0;
    bool m_bOkReached = false;

protected:
    void OnOK() override { m_bOkReached = true; }
    LRESULT OnFeatureInit(WPARAM, LPARAM) {
        SetUpZoom();
        return 0;
    }
    // wParam carries the level when lParam is FEATUREREFRESH_ZOOM. Any other refresh returns 0 and
    // changes nothing, while 1 tells the sender that the zoom was handled.
    LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
        if (lParam != FEATUREREFRESH_ZOOM) return 0;
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CZoomTestDlg, CZoomFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CZoomTestDlg::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CZoomTestDlg::OnFeatureRefresh)
END_MESSAGE_MAP()

// A child that notes how it was last told of its font.
const char kFontNotice[] = "font notice";
// Keeps the lParam of the last WM_SETFONT as a window property, so that a test can read it back
// after the message is over.
LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFONT) SetPropA(hwnd, kFontNotice, reinterpret_cast<HANDLE>(lParam));
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
LPARAM fontNoticeOf(HWND probe) {
    // GetPropA gives null for a missing property, so a probe that got no font message reads as 0.
    return reinterpret_cast<LPARAM>(GetPropA(probe, kFontNotice));
}

class ZoomDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        WNDCLASSA probe{};
        probe.lpfnWndProc = &ProbeProc;
        probe.lpszClassName = "ZoomProbe";
        RegisterClassA(&probe);
        previousResources = AfxGetResourceHandle();
        AfxSetResourceHandle(resources.module());
        services.Attach(&host);
    }
    void TearDown() override {
        // The window goes first, while its resource module is still the current one. The resource
        // handle and the font size are process-wide, so both are put back for the next test.
        if (dlg && dlg->m_hWnd) dlg->Destroy();
        AfxSetResourceHandle(previousResources);
        g_nFontSize = 0;
    }

    // The window as the host opens it, with a probe and a nested child added before its first
    // activation takes the layout.
    CZoomTestDlg& open(UINT templateId = kChildTemplate) {
        dlg = new CZoomTestDlg;
        // Injection comes before creation, so the window already has its services and the host's
        // frame when its first messages arrive.
        dlg->Inject(services, nullptr, nullptr, host.frame());
        EXPECT_TRUE(dlg->CreateAsChild(host.frame(), templateId));
        child(dlg->m_hWnd, kProbe, "ZoomProbe", {10, 20, 110, 40});
        child(dlg->GetDlgItem(kPanel)->m_hWnd, kNested, "STATIC", {6, 9, 30, 21});
        dlg->SendMessage(UM_FEATUREINIT, 1, 1);
        return *dlg;
    }
    static HWND child(HWND parent, int id, const char* windowClass, RECT r) {
        return CreateWindowExA(0, windowClass, "", WS_CHILD | WS_VISIBLE, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, parent,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    // The item's rectangle in its parent's client coordinates.
    static RECT placeOf(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        // A null source window means screen coordinates, and the count of 2 maps the rectangle as
        // its two corner points.
        MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    HWND item(int id) const {
        // GetDlgItem searches direct children only, so an id not found in the dialog, such as
        // kNested, is looked up in the panel.
        HWND hwnd = GetDlgItem(dlg->m_hWnd, id);
        return hwnd ? hwnd : GetDlgItem(GetDlgItem(dlg->m_hWnd, kPanel), id);
    }
    static LOGFONTA fontOf(HWND hwnd) {
        LOGFONTA font{};
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), sizeof font,
                   &font);
        return font;
    }
    static SIZE sizeOf(HWND hwnd) {
        RECT r;
        GetWindowRect(hwnd, &r);
        return {r.right - r.left, r.bottom - r.top};
    }

    qvtest::ScopedResources resources{
        reinterpret_cast<HINSTANCE>(0x7c200000), {}, {kChildForm, kPopupForm}};
    HINSTANCE previousResources = nullptr;
    hostsim::Host host;
    CHostServices services;
    CZoomTestDlg* dlg = nullptr;
};

// RECT is a plain C struct without operator==, so the tests bring their own.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(ZoomDialogTest, EveryRememberedChildIsScaledWithTheFontOfTheLevel) {
    CZoomTestDlg& w = open();
    const RECT editBase = placeOf(item(kEdit));
    // The template's 10, 10, 60, 14 give left and top 15, right 15 + 90 and bottom 15 + 21.
    EXPECT_TRUE(editBase == (RECT{15, 15, 105, 36}));

    w.SetZoom(1);
    // Level 1 scales by 14/12, the ratio of the font heights, and drops the fraction of an edge:
    // 110 gives 128.33 and so 128, 40 gives 46.67 and so 46. Scaling the width of 100 instead
    // would put the right edge at 11 + 116 = 127.
    EXPECT_TRUE(placeOf(item(kProbe)) == (RECT{11, 23, 128, 46}));
    EXPECT_TRUE(placeOf(item(kEdit)) == (RECT{17, 17, 122, 42}));
    EXPECT_TRUE(placeOf(item(kNested)) == (RECT{7, 10, 35, 24}));  // in its own parent
    // The low word is the redraw flag of WM_SETFONT. The high word is 2 here at level 1, and 1
    // after the return to level 0 below.
    EXPECT_EQ(fontNoticeOf(item(kProbe)), MAKELPARAM(1, 2));
    const LOGFONTA font = fontOf(item(kEdit));
    EXPECT_EQ(font.lfHeight, 14);
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
    EXPECT_STREQ(font.lfFaceName, "宋体");

    // Going up and back must land exactly on the base. Scaling the current rectangle each time
    // would pile up the dropped fractions.
    w.SetZoom(2);
    w.SetZoom(0);
    EXPECT_TRUE(placeOf(item(kEdit)) == editBase);
    EXPECT_TRUE(placeOf(item(kProbe)) == (RECT{10, 20, 110, 40}));
    EXPECT_EQ(fontOf(item(kProbe)).lfHeight, 12);
    EXPECT_EQ(fontNoticeOf(item(kProbe)), MAKELPARAM(1, 1));
}

TEST_F(ZoomDialogTest, AComboBoxGetsTheLevelsItemHeightsAndALongerList) {
    CZoomTestDlg& w = open();
    HWND combo = item(kCombo);
    // The template's height of 60 units is the height with the list open; a closed
    // CBS_DROPDOWNLIST combo box covers just its field.
    EXPECT_TRUE(placeOf(combo) == (RECT{15, 45, 105, 67}));  // closed: field 16 + 6

    w.SetZoom(2);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, 0, 0), 18);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 18);
    EXPECT_TRUE(placeOf(combo) == (RECT{20, 60, 140, 84}));  // closed: field 18 + 6
    RECT list;
    SendMessageA(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
    // The bottom is scaled from the closed one: 67 * 4/3 is 89 after truncation, 100 more pixels
    // lengthen the list, and 60 is the scaled top.
    EXPECT_EQ(list.bottom - list.top, 89 + 100 - 60);
}

TEST_F(ZoomDialogTest, AChildMadeAfterTheLayoutWasTakenKeepsItsPlaceAndFont) {
    CZoomTestDlg& w = open();
    HWND late = child(w.m_hWnd, 1200, "ZoomProbe", {0, 100, 50, 120});
    w.SetZoom(2);
    EXPECT_TRUE(placeOf(late) == (RECT{0, 100, 50, 120}));
    EXPECT_EQ(fontNoticeOf(late), 0);
}

TEST_F(ZoomDialogTest, TheFirstActivationTakesTheLayoutOnceAndAppliesTheFontSizeSetting) {
    // The setting has to stand before open(), whose UM_FEATUREINIT applies it.
    g_nFontSize = 1;
    CZoomTestDlg& w = open();
    EXPECT_TRUE(placeOf(item(kProbe)) == (RECT{11, 23, 128, 46}));
    EXPECT_EQ(w.m_nZoomChanges, 1);
    EXPECT_EQ(w.level(), 1);
    EXPECT_EQ(w.appliedLevel(), 1);

    // A later activation takes nothing again: the base layout stays the first one.
    w.SendMessage(UM_FEATUREINIT, 0, 0);
    EXPECT_EQ(w.m_nZoomChanges, 1);
    w.SetZoom(0);
    EXPECT_TRUE(placeOf(item(kProbe)) == (RECT{10, 20, 110, 40}));
}

TEST_F(ZoomDialogTest, WithoutAFontSizeSettingTheFirstActivationZoomsNothing) {
    CZoomTestDlg& w = open();
    EXPECT_EQ(w.m_nZoomChanges, 0);
    EXPECT_EQ(w.level(), 0);
    EXPECT_EQ(fontNoticeOf(item(kProbe)), 0);
    EXPECT_TRUE(placeOf(item(kProbe)) == (RECT{10, 20, 110, 40}));
}

TEST_F(ZoomDialogTest, ARefreshWithALevelZoomsUnderTheFeatureWindowRules) {
    CZoomTestDlg& w = open();
    EXPECT_EQ(w.SendMessage(UM_FEATUREREFRESH, 2, FEATUREREFRESH_ZOOM), 1);
    EXPECT_EQ(w.level(), 2);
    EXPECT_EQ(w.m_nZoomChanges, 1);
    EXPECT_EQ(fontOf(item(kEdit)).lfHeight, 16);
    EXPECT_FALSE(w.CheckSessionChanged());  // the base noted the client after the handler

    // IDOK is also what the Enter key sends in a dialog. The command must end before it reaches
    // OnOK.
    EXPECT_EQ(w.SendMessage(WM_COMMAND, IDOK, 0), 0);
    EXPECT_FALSE(w.m_bOkReached);
    EXPECT_FALSE(host.windowHookCalls().empty());
}

TEST_F(ZoomDialogTest, ZoomingAgainAndAgainHoldsOneFont) {
    CZoomTestDlg& w = open();
    w.SetZoom(1);
    // The count is taken at level 1 and the loop ends at level 1, so like is compared with like. A
    // font left behind by each of the five zooms would raise it.
    const size_t live = win32sim::LiveGdiObjects();
    for (int level : {2, 0, 1, 2, 1}) w.SetZoom(level);
    EXPECT_EQ(win32sim::LiveGdiObjects(), live);
}

TEST_F(ZoomDialogTest, APopupIsResizedToTheLevelFromItsFirstSize) {
    CZoomTestDlg& w = open(kPopupTemplate);
    EXPECT_EQ(sizeOf(w.m_hWnd).cx, 300);
    EXPECT_EQ(sizeOf(w.m_hWnd).cy, 240);
    RECT before;
    w.GetWindowRect(&before);

    // 300 by 240 becomes 350 by 280 at 14/12 and 400 by 320 at 16/12. The window grows to the
    // right and downwards; its top left corner stays where it was.
    w.SetZoom(1);
    EXPECT_EQ(sizeOf(w.m_hWnd).cx, 350);
    EXPECT_EQ(sizeOf(w.m_hWnd).cy, 280);
    w.SetZoom(2);
    EXPECT_EQ(sizeOf(w.m_hWnd).cx, 400);
    EXPECT_EQ(sizeOf(w.m_hWnd).cy, 320);
    EXPECT_TRUE(placeOf(item(kEdit)) == (RECT{20, 20, 140, 48}));
    RECT after;
    w.GetWindowRect(&after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);

    w.SetZoom(0);
    EXPECT_EQ(sizeOf(w.m_hWnd).cx, 300);
    EXPECT_EQ(sizeOf(w.m_hWnd).cy, 240);
}

}  // namespace
