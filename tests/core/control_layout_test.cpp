// Run-time layout of a form's controls: stacking rows, moving and sizing by screen
// coordinates, and measuring texts in a control's font.
#include "core/control_layout.h"

#include <string>

#include <gtest/gtest.h>

#include "core/control_text.h"
#include "win32sim/win32sim.h"

namespace {

constexpr int kField = 1001;
constexpr int kOther = 1002;
// The form stands at this screen origin, so a missing conversion shows.
constexpr int kFormX = 100;
constexpr int kFormY = 80;

// Puts a form with two child controls into the simulated window system. The field covers (10, 20)
// to (90, 42) in the form, which is (110, 100) on the screen; most expected rectangles below
// derive from these numbers.
class ControlLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        m_form = CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, kFormX, kFormY, 400,
                                 300, nullptr, nullptr, nullptr, nullptr);
        add(kField, 10, 20, 80, 22, WS_VISIBLE);
        add(kOther, 200, 150, 60, 30, WS_VISIBLE);
    }
    void TearDown() override {
        font.DeleteObject();
        // Takes the child controls along, so they need no clean-up of their own.
        DestroyWindow(m_form);
    }

    HWND add(int id, int x, int y, int width, int height, DWORD style) {
        // For a child window the menu parameter carries the control's id, which GetDlgItem later
        // looks for.
        return CreateWindowExA(0, "EDIT", "", WS_CHILD | style, x, y, width, height, m_form,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    CWnd* form() const { return CWnd::FromHandle(m_form); }
    HWND item(int id) const { return GetDlgItem(m_form, id); }
    // The item's rectangle in the form's client coordinates.
    CRect place(int id) const {
        CRect rect;
        GetWindowRect(item(id), &rect);
        // The rectangle is converted as two points, its upper left and lower right corners.
        MapWindowPoints(nullptr, m_form, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    // Reads the control's own style bit. IsWindowVisible would also depend on the windows above
    // it.
    bool shown(int id) const { return (GetWindowLongA(item(id), GWL_STYLE) & WS_VISIBLE) != 0; }
    void setFont(int id, int height) {
        // The control receives only the handle, so the font object is a member and lives until
        // TearDown.
        font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        SendMessageA(item(id), WM_SETFONT, reinterpret_cast<WPARAM>(font.m_hObject), FALSE);
    }

    CFont font;

private:
    HWND m_form = nullptr;
};

TEST_F(ControlLayoutTest, ARowStacksItsLabelThreePixelsLowerAndAdvancesByTheFieldsHeight) {
    ShowWindow(item(kField), SW_HIDE);
    int y = 100;
    // The label's top is 100 + 3 for the gap + 3 for the label offset = 106. Without advancing,
    // the result is 0 and y stays, so that the field of the same row can start from the same
    // value.
    EXPECT_EQ(StackCtrl(form(), kField, TRUE, &y, FALSE, 3), 0);
    EXPECT_EQ(place(kField), CRect(10, 106, 90, 128));
    EXPECT_EQ(y, 100);
    EXPECT_TRUE(shown(kField));

    // Advancing adds the gap and the height, 3 + 22 = 25. The label offset is left out of it,
    // otherwise the rows would drift apart by three pixels each.
    EXPECT_EQ(StackCtrlShown(form(), kField, TRUE, &y, TRUE, 3), 25);
    EXPECT_EQ(place(kField).top, 106);
    EXPECT_EQ(y, 125);

    // A field has no offset: 125 + 3 = 128, and the row ends at 150, where the next one begins.
    EXPECT_EQ(StackCtrl(form(), kField, FALSE, &y, TRUE, 3), 25);
    EXPECT_EQ(place(kField), CRect(10, 128, 90, 150));
    EXPECT_EQ(y, 150);
}

TEST_F(ControlLayoutTest, StackingWithoutShowingLeavesAHiddenControlHidden) {
    ShowWindow(item(kField), SW_HIDE);
    int y = 40;
    StackCtrlNoShow(form(), kField, FALSE, &y, TRUE, 5);
    // 40 + 5 = 45 for the top, and 45 + 22 = 67 for the next row.
    EXPECT_EQ(place(kField).top, 45);
    EXPECT_EQ(y, 67);
    EXPECT_FALSE(shown(kField));
}

TEST_F(ControlLayoutTest, MovesAndSizesWorkOnScreenCoordinatesAndShowOrHide) {
    // The field stands at screen (110, 100), 80 x 22.
    struct Case {
        const char* name;
        void (*apply)(CWnd* form, BOOL show);
        CRect expected;
    };
    // Targets are screen positions and are expected back in form coordinates: x 150 less the
    // form's 100 gives 50, y 130 less 80 gives 50. Distances and sizes need no such conversion. In
    // the unconverted case 110 - 5 = 105 and the top 100 are used as form coordinates directly, so
    // the control lands too far to the right and below.
    const Case cases[] = {
        {"to x", [](CWnd* f, BOOL s) { MoveCtrlToX(f, kField, 150, s, TRUE); }, {50, 20, 130, 42}},
        {"left by",
         [](CWnd* f, BOOL s) { MoveCtrlLeftBy(f, kField, 5, s, TRUE); },
         {5, 20, 85, 42}},
        {"to y", [](CWnd* f, BOOL s) { MoveCtrlToY(f, kField, 130, s, TRUE); }, {10, 50, 90, 72}},
        {"up by", [](CWnd* f, BOOL s) { MoveCtrlUpBy(f, kField, 5, s, TRUE); }, {10, 15, 90, 37}},
        {"to",
         [](CWnd* f, BOOL s) { MoveCtrlTo(f, kField, 150, 130, s, TRUE); },
         {50, 50, 130, 72}},
        {"left up by",
         [](CWnd* f, BOOL s) { MoveCtrlLeftUpBy(f, kField, 5, 6, s, TRUE); },
         {5, 14, 85, 36}},
        {"width", [](CWnd* f, BOOL s) { SetCtrlWidth(f, kField, 40, s); }, {10, 20, 50, 42}},
        {"height", [](CWnd* f, BOOL s) { SetCtrlHeight(f, kField, 30, s); }, {10, 20, 90, 50}},
        {"size", [](CWnd* f, BOOL s) { SetCtrlSize(f, kField, 40, 30, s); }, {10, 20, 50, 50}},
        // Unconverted, the screen rectangle is taken as the client one.
        {"left by, unconverted",
         [](CWnd* f, BOOL s) { MoveCtrlLeftBy(f, kField, 5, s, FALSE); },
         {105, 100, 185, 122}},
    };
    for (const Case& c : cases) {
        for (BOOL show : {FALSE, TRUE}) {
            // Distances would add up from one run to the next without this. Each case hides the
            // control first and then shows it, so both changes are really made.
            MoveWindow(item(kField), 10, 20, 80, 22, TRUE);
            c.apply(form(), show);
            EXPECT_EQ(place(kField), c.expected) << c.name;
            EXPECT_EQ(shown(kField), show != FALSE) << c.name;
        }
    }
}

TEST_F(ControlLayoutTest, AMissingFormOrItemIsLeftAlone) {
    int y = 10;
    EXPECT_EQ(StackCtrl(nullptr, kField, FALSE, &y, TRUE, 3), 0);
    // No control has the id 4711. The result is 0 and y must not move, or a missing control would
    // leave a gap in the stack.
    EXPECT_EQ(StackCtrl(form(), 4711, FALSE, &y, TRUE, 3), 0);
    EXPECT_EQ(y, 10);
    MoveCtrlTo(nullptr, kField, 0, 0, FALSE, TRUE);
    SetCtrlSize(form(), 4711, 1, 1, FALSE);
    EXPECT_EQ(place(kField), CRect(10, 20, 90, 42));
    // The calls above passed FALSE for showing, which must not reach the existing field.
    EXPECT_TRUE(shown(kField));
    EXPECT_EQ(GetCtrlTextWidth(nullptr, kField, "abc"), 0);
    EXPECT_EQ(WrapCtrlText(nullptr, kField, "abc"), 0);
}

TEST_F(ControlLayoutTest, AControlIsAlignedOntoAnotherAndFocused) {
    AlignCtrlTo(form(), kField, kOther);
    // Takes over the size as well as the place: the field was 80 x 22 and is now 60 x 30.
    EXPECT_EQ(place(kField), CRect(200, 150, 260, 180));
    EXPECT_EQ(FocusCtrl(form(), kOther), TRUE);
    EXPECT_EQ(GetFocus(), item(kOther));
}

TEST_F(ControlLayoutTest, TextsAreMeasuredInTheControlsFont) {
    EXPECT_EQ(GetCtrlTextWidth(form(), kField, "ab深"), 6 + 6 + 12);  // the default font
    setFont(kField, 16);
    // The widths follow the font height: half of it for a Latin letter and all of it for a Chinese
    // character.
    EXPECT_EQ(GetCtrlTextWidth(form(), kField, "ab深"), 8 + 8 + 16);
    EXPECT_EQ(GetCtrlTextWidth(form(), kField, ""), 0);
}

TEST_F(ControlLayoutTest, WrappedTextNeedsItsDisplayLinesTimesTheFontHeightPlusFour) {
    SetCtrlWidth(form(), kField, 100, TRUE);
    setFont(kField, 12);
    struct Case {
        std::string text;
        int height;
    };
    // At 12 pixels font height a letter is 6 wide, so 16 of them fit into 100 pixels and 17 do
    // not. A break at the very end opens no further line, and an empty text needs no height, not
    // even the extra 4. 300 pixels fill exactly three lines without starting a fourth. The longest
    // text is measured as 1,023 x 6 = 6,138 pixels, which rounds up to 62 lines.
    const Case cases[] = {
        {"abc", 1 * 12 + 4},
        {"abc\r\n", 1 * 12 + 4},
        {"", 0},
        {std::string(16, 'a'), 1 * 12 + 4},            // 96 px
        {std::string(17, 'a'), 2 * 12 + 4},            // 102 px wrap once
        {"a\r\n\r\nb", 3 * 12 + 4},                    // an empty line takes one
        {std::string(50, 'a') + "\r\nb", 4 * 12 + 4},  // 300 px: three, then one
        // Only 1,023 bytes of a line are measured: 6,138 px.
        {std::string(1100, 'a'), 62 * 12 + 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapCtrlText(form(), kField, c.text.c_str()), c.height) << c.text.size();
}

TEST_F(ControlLayoutTest, AControlWithoutWidthCountsEachLineOnce) {
    SetCtrlWidth(form(), kField, 0, TRUE);
    // 300 letters are 1,800 pixels wide, but with no width to divide by they count as one line;
    // "b" is the second.
    EXPECT_EQ(WrapCtrlText(form(), kField, (std::string(300, 'a') + "\r\nb\r\n").c_str()),
              2 * 12 + 4);
    // A negative width must come out the same way as zero.
    SetCtrlWidth(form(), kField, -20, TRUE);
    EXPECT_EQ(WrapCtrlText(form(), kField, "abc"), 12 + 4);
}

}  // namespace
