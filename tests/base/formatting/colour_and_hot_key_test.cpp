/*
 * Tests two pairs of functions that turn text into a packed number and back, one for colours and
 * one for hot keys. Both parsers answer 0 for text they cannot use, null included.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "base/formatting/colour_text.h"
#include "base/formatting/hot_key_text.h"

namespace {

TEST(ColourText, ParsesTheThreeForms) {
    struct Case {
        const char* text;
        COLORREF colour;
    };
    // The text puts red first while COLORREF keeps red in the lowest byte, so FF0000 becomes
    // 0x0000FF. With eight digits the first pair goes to the top byte. A component above 255 keeps
    // its low byte: 256 counts as 0.
    const Case cases[] = {
        {"FF0000", 0x0000FF},
        {"0x00ff80", 0x80FF00},
        {"rgb(0,128,255)", 0xFF8000},
        {"RGB(256,1,2)", 0x020100},
        {"0x80FF0000", 0x800000FF},
        {"RGB(1,2)", 0},
        {"F00", 0},
        {"", 0},
        {"0XRGB(1,2,3)", 0x030201},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseColour(c.text), c.colour) << c.text;
    EXPECT_EQ(ParseColour(nullptr), 0u);
}

TEST(ColourText, WritesWhatItReadsBack) {
    char out[16];
    // A top byte other than zero is written out, which makes eight digits; otherwise there are
    // six.
    EXPECT_STREQ(ColourText(0x800000FF, out, sizeof out), "80FF0000");
    EXPECT_STREQ(ColourText(0x00FF8000, out, sizeof out), "0080FF");
    for (const COLORREF colour : {0x00000000u, 0x00123456u, 0xFF000001u}) {
        ColourText(colour, out, sizeof out);
        EXPECT_EQ(ParseColour(out), colour) << out;
    }
}

TEST(HotKeyText, ParsesModifiersAndOneKey) {
    struct Case {
        const char* text;
        DWORD value;
    };
    // Modifier flags are combined with one virtual key code. Blanks around a part are ignored, but
    // those inside a name such as "Num 7" belong to it. Three modifiers with a key give 0, so the
    // first text HotKeyText writes below cannot be read back.
    const Case cases[] = {
        {"ctrl+alt+f5", HOTKEY_CTRL | HOTKEY_ALT | 0x74},
        {" Shift + a ", HOTKEY_SHIFT | 'A'},
        {"7", '7'},
        {"Num 7", 0x67},
        {"Page Down", 0x22},
        {"Oem Clear", 0xFE},
        {"F1+F2", 0x71},  // a later key replaces an earlier one
        {"Shift+Ctrl+Alt+A", 0},
        {"Ctrl+Shift", 0},
        {"Ctrl+Nothing", 0},
        {"Ctrl+Break", 0},  // names that hold the separator cannot be matched
        {"Num +", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHotKey(c.text), c.value) << c.text;
    EXPECT_EQ(ParseHotKey(nullptr), 0u);
    EXPECT_EQ(ParseHotKey(std::string(300, 'x').c_str()), 0u);
}

TEST(HotKeyText, WritesTheModifiersInOrderAndTheKeyAsTheKeyboardLayoutNamesIt) {
    // The old "x" shows that a value of 0 empties the buffer.
    char out[64] = "x";
    EXPECT_STREQ(HotKeyText(0, out, sizeof out), "");
    EXPECT_STREQ(HotKeyText(HOTKEY_ALT | HOTKEY_SHIFT | HOTKEY_CTRL | VK_F5, out, sizeof out),
                 "Shift+Ctrl+Alt+F5");
    EXPECT_STREQ(HotKeyText(HOTKEY_SHIFT | 'A', out, sizeof out), "Shift+A");
    EXPECT_EQ(ParseHotKey(HotKeyText(HOTKEY_CTRL | VK_F5, out, sizeof out)), HOTKEY_CTRL | VK_F5);
    EXPECT_STREQ(HotKeyText(HOTKEY_CTRL | VK_F5, out, 6), "Ctrl+");
}

}  // namespace
