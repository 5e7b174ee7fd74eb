/*
 * Checks that the simulated host turns control requests into real child windows of a form and
 * keeps a record of what was asked and done. The fixture resets the Win32 simulation before it
 * makes the form, then each request goes through the host with one fixed rectangle. What comes
 * back is examined from three sides: as a window through Win32 calls, as a typed interface
 * obtained with QueryTyped, and as recorded requests, calls, releases and trace lines. Ids tie
 * these views together, since the Window helper looks controls up on the form by id.
 */
#include "hostsim/lib/controls.h"

#include <gtest/gtest.h>

#include "hostsim/lib/host.h"
#include "hostsim/lib/window.h"
#include "win32sim/win32sim.h"

namespace hostsim {
namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

class HostControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        form = CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                               nullptr, nullptr, nullptr, nullptr);
    }

    // Returns null for a type the host does not know, so tests that call straight through the
    // result must name a known type. The rectangle is left 10, top 20, right 110, bottom 44, in
    // the form's client coordinates.
    IControl* create(const char* type, UINT id, DWORD style = kChild, const char* text = "") {
        RECT rect = {10, 20, 110, 44};
        return host.CreateControl(type, form, &rect, id, style, text);
    }

    Host host;
    HWND form = nullptr;
};

TEST_F(HostControlsTest, EachTypeIsAChildWindowOfItsKindWithTheIdAndRectangle) {
    struct Case {
        const char* type;
        const char* windowClass;
        DWORD kindBits;  // what the window's style holds beyond the style asked for
    };
    const Case cases[] = {
        {"ButtonEx", "Button", BS_PUSHBUTTON},
        {"CheckBoxEx", "Button", BS_AUTOCHECKBOX},
        {"CheckButtonEX", "Button", BS_AUTOCHECKBOX},
        {"RadioButton", "Button", BS_AUTORADIOBUTTON},
        {"RadioButtonEx", "Button", BS_AUTORADIOBUTTON},
        {"Label", "Static", 0},
        {"SafeEdit", "Edit", ES_PASSWORD | ES_AUTOHSCROLL},
    };
    // Incremented before each use, so the first control gets 3001. All the controls stay on the
    // same form, and GetDlgItem could not tell them apart if an id came twice.
    UINT id = 3000;
    for (const Case& c : cases) {
        IControl* control = create(c.type, ++id);
        ASSERT_NE(control, nullptr) << c.type;
        HWND hwnd = control->GetHwnd();
        EXPECT_EQ(GetParent(hwnd), form) << c.type;
        EXPECT_EQ(GetDlgItem(form, static_cast<int>(id)), hwnd) << c.type;
        char windowClass[32] = "";
        GetClassNameA(hwnd, windowClass, sizeof windowClass);
        EXPECT_STRCASEEQ(windowClass, c.windowClass);
        // An exact comparison, so a style bit that the host adds beyond those in the table fails
        // the test just as a missing one does.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)), kChild | c.kindBits)
            << c.type;
        RECT rect;
        GetWindowRect(hwnd, &rect);
        // GetWindowRect gives screen coordinates. Mapping the rectangle as two points from the
        // screen to the form brings back the numbers that were asked for, wherever the form lies.
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&rect), 2);
        EXPECT_EQ(rect.left, 10);
        EXPECT_EQ(rect.bottom, 44);
        EXPECT_EQ(SimControl::FromHandle(hwnd), control);
        EXPECT_NE(control->QueryTyped(0), nullptr) << c.type;
    }
    // Nothing was given back in the loop, so one living control per table row must be left.
    EXPECT_EQ(host.controls.alive().size(), std::size(cases));
}

TEST_F(HostControlsTest, AnUnknownTypeMakesNothingButIsRecorded) {
    // A failed request returns null and leaves no window under the id, yet its entry stays in the
    // list with created false, so a test can find out what was asked for in vain.
    EXPECT_EQ(create("NoSuchControl", 100), nullptr);
    ASSERT_EQ(host.controls.requests().size(), 1u);
    EXPECT_EQ(host.controls.requests()[0].type, "NoSuchControl");
    EXPECT_FALSE(host.controls.requests()[0].created);
    EXPECT_EQ(GetDlgItem(form, 100), nullptr);
}

TEST_F(HostControlsTest, TheRequestKeepsWhatTheModuleAskedFor) {
    create("Label", 3005, kChild | SS_CENTER, "notice");
    const ControlRequest& r = host.controls.requests().at(0);
    EXPECT_EQ(r.parent, form);
    EXPECT_EQ(r.id, 3005u);
    EXPECT_EQ(r.style, kChild | SS_CENTER);
    EXPECT_EQ(r.text, "notice");
    EXPECT_TRUE(r.created);
    EXPECT_EQ(Window(form).text(3005), "notice");
}

TEST_F(HostControlsTest, ACheckBoxPlaceholderKeepsItsOwnKind) {
    // A button type given in the style wins over the default of the control type: BS_CHECKBOX
    // stays and is not combined with BS_AUTOCHECKBOX.
    HWND manual = create("CheckBoxEx", 1, kChild | BS_CHECKBOX)->GetHwnd();
    EXPECT_EQ(GetWindowLongA(manual, GWL_STYLE) & BS_TYPEMASK, BS_CHECKBOX);
    Window w(form);
    // Without a button type in the style the box becomes an automatic one, so the click alone
    // checks it, with no handler in the form.
    create("CheckBoxEx", 2);
    EXPECT_TRUE(w.click(2));
    EXPECT_EQ(SendMessageA(w.item(2), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(HostControlsTest, TypedCallsAreRecordedAndTextsShown) {
    auto* label = static_cast<ILabel*>(create("Label", 3005)->QueryTyped(0));
    label->SetTextColor(0xFF);
    label->SetText("red notice");
    label->SetFontName("face");
    auto* button = static_cast<IButtonEx*>(create("ButtonEx", 2010)->QueryTyped(0));
    button->SetText("sign");

    Window w(form);
    EXPECT_EQ(w.text(3005), "red notice");
    EXPECT_EQ(w.text(2010), "sign");
    // The list compares whole, in call order. QueryTyped is itself a recorded call and comes
    // first, and numbers are kept in decimal, so 0xFF reads "255".
    EXPECT_EQ(w.hostControl(3005)->calls(), (std::vector<ControlCall>{{"QueryTyped", "0"},
                                                                      {"SetTextColor", "255"},
                                                                      {"SetText", "red notice"},
                                                                      {"SetFontName", "face"}}));
    const auto& trace = host.trace.lines();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "control Label 3005: SetTextColor 255"),
              trace.end());
}

TEST_F(HostControlsTest, ASafeEditGivesItsTextOnlyThroughItsInterface) {
    auto* edit = static_cast<ISafeEdit*>(create("SafeEdit", 1157)->QueryTyped(0));
    Window w(form);
    ASSERT_TRUE(w.type(1157, "secret12"));
    EXPECT_EQ(w.text(1157), "");  // the window keeps it to itself
    EXPECT_EQ(w.hostControl(1157)->text(), "secret12");

    char buffer[30] = "";
    // The size passed is the number of characters wanted, not the buffer's size: 5 yields "secre"
    // plus a terminator in a sixth byte. A caller's buffer therefore needs one byte more than it
    // states, which is why 28 fits well within 30.
    EXPECT_EQ(edit->GetText(buffer, 5), 5);  // the usable size, the zero beyond it
    EXPECT_STREQ(buffer, "secre");
    EXPECT_EQ(edit->GetText(buffer, 28), 8);
    EXPECT_STREQ(buffer, "secret12");

    edit->SetText("");
    EXPECT_EQ(w.hostControl(1157)->text(), "");
    // The limit also holds for typed text: of eight characters the first six are kept.
    edit->SetMaxLength(6);
    ASSERT_TRUE(w.type(1157, "12345678"));
    EXPECT_EQ(w.hostControl(1157)->text(), "123456");

    edit->SetStyle(0x23);
    EXPECT_EQ(edit->GetStyle(), 0x23u);
    edit->SetText("not for the trace");
    // The text of this control must not reach any trace line, although SetText on other controls
    // is recorded with its text.
    for (const std::string& line : host.trace.lines())
        EXPECT_EQ(line.find("not for the trace"), std::string::npos) << line;
}

TEST_F(HostControlsTest, GivingAControlBackDestroysItsWindowOnce) {
    IControl* control = create("ButtonEx", 2010);
    HWND hwnd = control->GetHwnd();
    host.DestroyControl(control);
    EXPECT_FALSE(IsWindow(hwnd));
    ASSERT_EQ(host.controls.releases().size(), 1u);
    // The release entry notes whether the window still existed when the control came back, which
    // tells a normal release from one after the window had gone.
    EXPECT_TRUE(host.controls.releases()[0].windowAlive);
    EXPECT_TRUE(host.controls.alive().empty());

    // A second release of the same pointer is only counted as stray. It adds no entry to the
    // releases, so that list still has one.
    host.DestroyControl(control);
    EXPECT_EQ(host.controls.strayReleases(), 1);
    EXPECT_EQ(host.controls.releases().size(), 1u);
}

}  // namespace
}  // namespace hostsim
