/*
 * Drives a simulated rich edit control with the messages a program would send and checks
 * selection, formats, search, links and typing. The fixture puts the control into a parent window
 * whose procedure copies each link notice into a list, which the tests read after simulated
 * clicks. Formatting and replacement act on the current selection, so the helpers select a range
 * first and leave it selected. Positions count bytes, so a double-byte character takes up two of
 * them.
 */
#include <cstring>
#include <string>
#include <vector>

#include "richedit.h"
#include "win32sim/controls.h"
#include "window_test_support.h"

// In the record's own namespace, where the assertions look for it.
inline bool operator==(const CHARRANGE& a, const CHARRANGE& b) {
    return a.cpMin == b.cpMin && a.cpMax == b.cpMax;
}

using namespace win32test;
using win32sim::ui::ClickRichEditText;

namespace {

// The window procedure is a free function and can't reach the fixture, so the notices live in this
// shared list. It outlasts a test, which is why SetUp clears it.
std::vector<ENLINK>& linkNotices() {
    static std::vector<ENLINK> notices;
    return notices;
}

LRESULT CALLBACK LinkParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == EN_LINK) {
        // The structure is copied because lParam points to the sender's data, which need not
        // outlive the message.
        linkNotices().push_back(*reinterpret_cast<ENLINK*>(lParam));
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class RichEditTest : public WindowTest {
protected:
    // The base set-up runs first because the parent window is created inside frame, and the class
    // must be registered before a window of it is made.
    void SetUp() override {
        WindowTest::SetUp();
        RegisterTestClass("QvLinkParent", LinkParentProc);
        parent = MakeWindow(WS_CHILD | WS_VISIBLE, frame, RECT{0, 0, 400, 300}, 0, "QvLinkParent");
        // For a child window the menu argument carries the control's id; the notices report this 7
        // in idFrom. The control starts out read-only, so tests that type must lift that first.
        edit =
            CreateWindowExA(0, "RICHEDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY,
                            0, 0, 300, 200, parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
        linkNotices().clear();
    }
    // An end of -1 stands for the end of the text.
    void select(LONG start, LONG end) {
        CHARRANGE range{start, end};
        SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    }
    std::string selectedText() {
        // EM_GETSELTEXT is given no buffer size, so a selection must stay below 256 bytes.
        char buffer[256];
        SendMessageA(edit, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    std::string text() {
        char buffer[256] = "";
        GetWindowTextA(edit, buffer, sizeof buffer);
        return buffer;
    }
    // Reads the format of a range. A bit in the returned dwMask says that the attribute is the
    // same throughout the range; where it is clear, the characters differ and the value says
    // nothing about all of them.
    CHARFORMAT2A formatOf(LONG start, LONG end) {
        select(start, end);
        CHARFORMAT2A format{};
        format.cbSize = sizeof format;
        SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        return format;
    }
    // Changes only the attributes named in mask; effects only supplies their new values. CFM_BOLD
    // with effects 0 would therefore turn bold off and leave italic alone.
    void setFormat(LONG start, LONG end, DWORD mask, DWORD effects) {
        select(start, end);
        CHARFORMAT2A format{};
        format.cbSize = sizeof format;
        format.dwMask = mask;
        format.dwEffects = effects;
        SendMessageA(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    }
    std::vector<CHARRANGE> clickedLinks() {
        std::vector<CHARRANGE> ranges;
        // One click on a link gives a notice for the button going down and another for it going
        // up; taking only the latter counts each click once.
        for (const ENLINK& n : linkNotices())
            if (n.msg == WM_LBUTTONUP) ranges.push_back(n.chrg);
        return ranges;
    }

    HWND parent = nullptr;
    HWND edit = nullptr;
};

TEST_F(RichEditTest, TheSelectionIsReadAsARangeAndAsText) {
    SetWindowTextA(edit, "hello world");
    select(6, -1);
    CHARRANGE range{};
    SendMessageA(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range, (CHARRANGE{6, 11}));
    EXPECT_EQ(selectedText(), "world");
    select(9, 3);  // reversed and past the end are put in order
    EXPECT_EQ(selectedText(), "lo wor");
    select(0, 5);
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("bye"));
    EXPECT_EQ(text(), "bye world");
    // After a replacement the selection is empty rather than covering the new text.
    EXPECT_EQ(selectedText(), "");
}

TEST_F(RichEditTest, FormatsFollowTheirCharactersThroughReplacements) {
    SetWindowTextA(edit, "<b>bold</b> plain");
    setFormat(3, 7, CFM_BOLD, CFE_BOLD);
    // Remove the tags around the bold word: it keeps its format and the rest stays plain.
    select(7, 11);
    // The closing tag at 7 to 11 goes first; removing the opening tag before it would shift its
    // position by three.
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
    select(0, 3);
    SendMessageA(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_EQ(text(), "bold plain");
    const CHARFORMAT2A bold = formatOf(0, 4);
    EXPECT_TRUE(bold.dwMask & CFM_BOLD);
    EXPECT_TRUE(bold.dwEffects & CFE_BOLD);
    EXPECT_FALSE(formatOf(4, 10).dwEffects & CFE_BOLD);
    // Across both the bold attribute is mixed; the face is not.
    const CHARFORMAT2A mixed = formatOf(2, 7);
    EXPECT_FALSE(mixed.dwMask & CFM_BOLD);
    EXPECT_TRUE(mixed.dwMask & CFM_FACE);
    // A new text starts over in the default format.
    SetWindowTextA(edit, "bold plain");
    EXPECT_FALSE(formatOf(0, 4).dwEffects & CFE_BOLD);
}

// Formats set over ranges in any order, overlapping and touching, and text replaced between
// them: every character shows what a plain per-character record of the same steps holds.
TEST_F(RichEditTest, EveryCharacterKeepsTheFormatsLastSetOverIt) {
    // The model's record of one character. Its defaults have to equal the control's default
    // format, since characters that no step touches are compared too. The height is in twips, so
    // 180 is 9 points.
    struct Shown {
        bool bold = false;
        bool italic = false;
        LONG height = 180;
    };
    std::string text(48, 'x');
    std::vector<Shown> expected(text.size());
    SetWindowTextA(edit, text.c_str());
    // A fixed seed repeats the same steps on every run, so a failure can be reproduced.
    unsigned seed = 7;
    // Gives a number from 0 to below - 1; below must not be zero. The unsigned product wraps
    // without harm, and the shift uses the upper bits because the low bits of such a generator
    // repeat after short periods.
    const auto next = [&](unsigned below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<LONG>((seed >> 16) % below);
    };
    for (int step = 0; step < 400; ++step) {
        const auto length = static_cast<unsigned>(expected.size());
        // The extra one makes the position after the last character reachable. Equal draws give an
        // empty range, for which the model changes no character.
        LONG start = next(length + 1), end = next(length + 1);
        if (start > end) std::swap(start, end);
        if (step % 25 == 24) {  // a replacement takes the format before it
            // A replacement takes out at most two characters and puts in at most three.
            end = std::min<LONG>(end, start + 2);
            const LONG inserted = next(4);
            // Copied before the erase below, which may remove the very character it comes from: at
            // position 0 there is nothing in front, so the first character's own format is used.
            const Shown before = expected[static_cast<size_t>(start > 0 ? start - 1 : 0)];
            select(start, end);
            SendMessageA(edit, EM_REPLACESEL, 0,
                         reinterpret_cast<LPARAM>(std::string(inserted, 'y').c_str()));
            expected.erase(expected.begin() + start, expected.begin() + end);
            expected.insert(expected.begin() + start, static_cast<size_t>(inserted), before);
            if (expected.empty()) break;
            continue;
        }
        CHARFORMAT2A format{};
        format.cbSize = sizeof format;
        const int kind = static_cast<int>(next(3));
        format.dwMask = kind == 0 ? CFM_BOLD : kind == 1 ? CFM_ITALIC : CFM_SIZE;
        // Both effects are set or cleared together, and a height is drawn as well, although the
        // mask names one attribute. A control that ignored the mask would thus drift away from the
        // model.
        format.dwEffects = next(2) ? CFE_BOLD | CFE_ITALIC : 0;
        format.yHeight = 180 + 20 * next(2);
        select(start, end);
        SendMessageA(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        for (LONG i = start; i < end; ++i) {
            Shown& shown = expected[static_cast<size_t>(i)];
            if (kind == 0) shown.bold = format.dwEffects & CFE_BOLD;
            if (kind == 1) shown.italic = format.dwEffects & CFE_ITALIC;
            if (kind == 2) shown.height = format.yHeight;
        }
    }
    ASSERT_FALSE(expected.empty());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const CHARFORMAT2A format = formatOf(static_cast<LONG>(i), static_cast<LONG>(i + 1));
        EXPECT_EQ((format.dwEffects & CFE_BOLD) != 0, expected[i].bold);
        EXPECT_EQ((format.dwEffects & CFE_ITALIC) != 0, expected[i].italic);
        EXPECT_EQ(format.yHeight, expected[i].height);
        if (i == 0) continue;
        // Two neighbours tell whether mixed ranges are reported: with heights 180 and 200 the
        // CFM_SIZE bit must be clear, with equal heights it must be set.
        const CHARFORMAT2A pair = formatOf(static_cast<LONG>(i - 1), static_cast<LONG>(i + 1));
        EXPECT_EQ((pair.dwMask & CFM_BOLD) != 0, expected[i - 1].bold == expected[i].bold);
        EXPECT_EQ((pair.dwMask & CFM_SIZE) != 0, expected[i - 1].height == expected[i].height);
    }
}

TEST_F(RichEditTest, ColourSizeAndFaceAreSetOnlyWhereTheMaskSays) {
    SetWindowTextA(edit, "abcdef");
    select(1, 3);
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_COLOR | CFM_FACE;
    format.crTextColor = RGB(255, 0, 0);
    format.yHeight = 400;  // not in the mask
    std::strcpy(format.szFaceName, "Arial");
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    const CHARFORMAT2A red = formatOf(1, 3);
    EXPECT_EQ(red.crTextColor, RGB(255, 0, 0));
    // Setting a colour without CFE_AUTOCOLOR in the effects also ends the automatic colour for
    // those characters.
    EXPECT_FALSE(red.dwEffects & CFE_AUTOCOLOR);
    EXPECT_STREQ(red.szFaceName, "Arial");
    // The size is compared with that of a character no format was set on, so the check doesn't
    // depend on the default's value.
    EXPECT_EQ(red.yHeight, formatOf(0, 1).yHeight);
    EXPECT_TRUE(formatOf(3, 6).dwEffects & CFE_AUTOCOLOR);
}

TEST_F(RichEditTest, FindSearchesForwardWithCaseAndWholeWordOptions) {
    SetWindowTextA(edit, "Tag tagged tag");
    // Searches from the given position to the end of the text. The range written back must start
    // where the return value says, and both must be -1 when nothing is found.
    const auto find = [&](LONG from, const char* what, WPARAM flags) {
        FINDTEXTEXA f{{from, -1}, what, {}};
        const LRESULT at = SendMessageA(edit, EM_FINDTEXTEX, flags, reinterpret_cast<LPARAM>(&f));
        EXPECT_EQ(f.chrgText.cpMin, at);
        return at;
    };
    EXPECT_EQ(find(0, "tag", FR_DOWN), 0);
    EXPECT_EQ(find(0, "tag", FR_DOWN | FR_MATCHCASE), 4);
    // From 1 on, "tagged" at 4 is passed over because its word goes on after the match, which
    // leaves the last word at 11. A search from 12 sees only "ag".
    EXPECT_EQ(find(1, "tag", FR_DOWN | FR_WHOLEWORD), 11);
    EXPECT_EQ(find(12, "tag", FR_DOWN), -1);
    // A word boundary lies where a word character meets another kind: punctuation and each
    // double-byte character stand apart ("\xB2\xFA" is one, its trail byte no letter).
    SetWindowTextA(edit, "x<tagged \xB2\xFA<tag>");
    // At 1 the match is followed by another letter and is no whole word. At 11 it lies between a
    // double-byte character and ">", and both of those are boundaries.
    EXPECT_EQ(find(0, "<tag", FR_DOWN | FR_WHOLEWORD), 11);
    EXPECT_EQ(find(0, "x<tag", FR_DOWN | FR_WHOLEWORD), -1);
    EXPECT_EQ(find(0, "<tag", FR_DOWN), 1);
    // A match never starts inside a double-byte character ("\xB0\x61" holds "a" as trail byte).
    SetWindowTextA(edit, "\xB0\x61 a");
    // The first character takes bytes 0 and 1 and the space byte 2, so the first real "a" is at 3.
    EXPECT_EQ(find(0, "a", FR_DOWN), 3);
}

TEST_F(RichEditTest, DetectedAddressesAreLinksOnlyWhileDetectionIsOn) {
    const std::string text =
        "\xB7\xC3\xCE\xCA"
        "https://x.example/a or www.x.cn, mail:no";
    SetWindowTextA(edit, text.c_str());
    SendMessageA(edit, EM_SETEVENTMASK, 0, ENM_LINK);
    // The click itself succeeds, but without detection or a link format there is no link to
    // report.
    EXPECT_TRUE(ClickRichEditText(edit, 6));
    EXPECT_TRUE(linkNotices().empty());

    SendMessageA(edit, EM_AUTOURLDETECT, TRUE, 0);
    ClickRichEditText(edit, 6);
    ClickRichEditText(edit, 29);
    ClickRichEditText(edit, 3);   // the text before the address
    ClickRichEditText(edit, 38);  // "mail:" is no scheme
    ASSERT_EQ(clickedLinks().size(), 2u);
    // Four bytes of text come before the first address, which is 19 long: 4 to 23. After " or "
    // the second starts at 27.
    EXPECT_EQ(clickedLinks()[0], (CHARRANGE{4, 23}));
    EXPECT_EQ(clickedLinks()[1], (CHARRANGE{27, 36}));  // a trailing comma stays in the address
    EXPECT_EQ(linkNotices()[0].msg, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(linkNotices()[0].nmhdr.idFrom, 7u);

    linkNotices().clear();
    SendMessageA(edit, EM_SETEVENTMASK, 0, 0);  // no notice without ENM_LINK
    // Detection is still on, so it is the cleared event mask alone that keeps the parent from
    // being told.
    ClickRichEditText(edit, 6);
    EXPECT_TRUE(linkNotices().empty());
}

TEST_F(RichEditTest, AFormattedLinkIsOneRangeWhereverItIsClicked) {
    SetWindowTextA(edit, "see here now");
    SendMessageA(edit, EM_SETEVENTMASK, 0, ENM_LINK);
    setFormat(4, 8, CFM_LINK, CFE_LINK);
    setFormat(5, 6, CFM_BOLD, CFE_BOLD);  // a bold letter inside does not split the link
    // Position 7 lies behind the bold letter, in a separate stretch of formatting, yet the notice
    // must cover all of "here". Position 9 is in "now" and gives none.
    ClickRichEditText(edit, 7);
    ClickRichEditText(edit, 9);
    ASSERT_EQ(clickedLinks().size(), 1u);
    EXPECT_EQ(clickedLinks()[0], (CHARRANGE{4, 8}));
}

TEST_F(RichEditTest, ReadOnlyBackgroundAndIconsKeepWhatWasSet) {
    SendMessageA(edit, EM_SETREADONLY, FALSE, 0);
    EXPECT_FALSE(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY);
    // The message returns the colour it replaces, so the second call shows what the first one
    // stored. A wParam other than 0 goes back to the system colour.
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(edit, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3))),
              GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(edit, EM_SETBKGNDCOLOR, 1, 0)), RGB(1, 2, 3));

    const HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(3006));
    // WM_SETICON returns the previous icon, here none. The big and small icons are kept apart, so
    // the small one is still unset below.
    EXPECT_EQ(SendMessageA(frame, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)), 0);
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessageA(frame, WM_GETICON, ICON_BIG, 0)), icon);
    EXPECT_EQ(SendMessageA(frame, WM_GETICON, ICON_SMALL, 0), 0);

    SendMessageA(frame, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    SendMessageA(frame, WM_NCLBUTTONDOWN, HTCLIENT, 0);
    // Only the press on the caption counts as a drag, so the window is listed once, not twice.
    EXPECT_EQ(win32sim::CaptionDrags(), std::vector<HWND>{frame});
}

TEST_F(RichEditTest, TypingReachesOnlyAnEditableControl) {
    SetWindowTextA(edit, "旧");
    EXPECT_FALSE(win32sim::ui::Type(edit, "x"));
    SendMessageA(edit, EM_SETREADONLY, FALSE, 0);
    EXPECT_TRUE(win32sim::ui::Type(edit, "新的"));
    char text[16] = "";
    GetWindowTextA(edit, text, sizeof text);
    // The typed text takes the place of the old content instead of being added to it.
    EXPECT_STREQ(text, "新的");
    // A carriage return adds nothing here, even though the control can be edited by now.
    SendMessageA(edit, WM_CHAR, '\r', 0);
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "新的");
}

}  // namespace
