/*
 * Tests the simulated edit control through window messages and simulated typing. The edits are
 * children of the fixture's frame, whose logged WM_COMMAND messages show which notifications were
 * raised; text and selection are read back with ordinary calls. Positions, lengths and limits
 * count bytes, so a double-byte character takes two. The last test puts the edit in a modal
 * dialog, because there Enter is contested between the edit and the default button.
 */
#include "dialog_templates.h"

using namespace win32test;
using win32sim::ui::PressKey;
using win32sim::ui::Type;

namespace {

constexpr char kZhong[] = "\xD6\xD0";  // "中", one double-byte character

class EditTest : public WindowTest {
protected:
    // For a child window the menu argument carries the control id, by which CommandsFrom later
    // tells the edits apart. The height of 40 px decides how many lines a multi-line edit shows.
    HWND edit(DWORD style = 0, int id = 1) {
        return CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 0, 0, 120,
                               40, frame, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               nullptr, nullptr);
    }
    // Text longer than 255 bytes would come back cut.
    static std::string text(HWND hwnd) {
        char buffer[256] = "";
        GetWindowTextA(hwnd, buffer, sizeof buffer);
        return buffer;
    }
    static std::pair<DWORD, DWORD> selection(HWND hwnd) {
        DWORD start = 0, end = 0;
        SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // Counts over the whole log, so the numbers in a test are running totals and not changes since
    // the last check.
    size_t changes(int id = 1) {
        const auto codes = CommandsFrom(frame, id);
        return static_cast<size_t>(std::count(codes.begin(), codes.end(), EN_CHANGE));
    }
};

// The totals run 1 for SetWindowTextA, 3 after two typed characters and 4 after emptying. The
// first character typed replaces the old text in the same step, so removal adds no change of its
// own.
TEST_F(EditTest, SettingTheTextRaisesOneChangeAndTypingOnePerCharacter) {
    const HWND e = edit();
    SetWindowTextA(e, "old");
    EXPECT_EQ(changes(), 1u);
    // Setting the text from the program clears the modified flag; typing sets it.
    EXPECT_FALSE(SendMessageA(e, EM_GETMODIFY, 0, 0));
    EXPECT_TRUE(Type(e, "12"));
    EXPECT_EQ(text(e), "12");  // typing replaced what was there
    EXPECT_EQ(changes(), 3u);
    EXPECT_TRUE(SendMessageA(e, EM_GETMODIFY, 0, 0));
    EXPECT_TRUE(Type(e, ""));
    EXPECT_EQ(text(e), "");
    EXPECT_EQ(changes(), 4u);
}

TEST_F(EditTest, ANumberEditTakesOnlyDigitsFromTheKeyboard) {
    const HWND e = edit(ES_NUMBER);
    // The letter and the dot are dropped one by one, and the digits around them still arrive.
    Type(e, "1a2.3");
    EXPECT_EQ(text(e), "123");
    SetWindowTextA(e, "x9");  // a program may set anything
    EXPECT_EQ(text(e), "x9");
}

// The limit is 3 bytes. One letter and the double-byte character fill it, so b is refused with
// EN_MAXTEXT. After ab one byte is free, too little for the character, which is left out whole.
TEST_F(EditTest, TheLimitStopsTypingButNotTheProgramAndNeverSplitsACharacter) {
    const HWND e = edit();
    SendMessageA(e, EM_LIMITTEXT, 3, 0);
    Type(e, std::string("a") + kZhong + "b");
    EXPECT_EQ(text(e), std::string("a") + kZhong);
    EXPECT_EQ(CommandsFrom(frame, 1).back(), EN_MAXTEXT);
    Type(e, std::string("ab") + kZhong);
    EXPECT_EQ(text(e), "ab");
    SetWindowTextA(e, "longer than three");
    EXPECT_EQ(text(e), "longer than three");
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 3);
}

// The rows run on one edit and build on each other: start -1 drops the selection and leaves the
// caret at its end, which is 5 because the row before selected 2 to 5.
TEST_F(EditTest, SelectionFollowsTheRulesOfSetSel) {
    const HWND e = edit();
    SetWindowTextA(e, "hello");
    struct Case {
        int start, end;
        DWORD wantStart, wantEnd;
    } cases[] = {
        {0, -1, 0, 5},                // all
        {1, 3, 1, 3},  {4, 2, 2, 4},  // reversed
        {2, 99, 2, 5},                // past the end
        {-1, 0, 5, 5},                // none: the caret stays at the selection's end
    };
    for (const Case& c : cases) {
        SendMessageA(e, EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        EXPECT_EQ(selection(e), std::make_pair(c.wantStart, c.wantEnd)) << c.start << "," << c.end;
    }
    // Selects ell; putting in EL leaves hELo with the caret behind the new text, at 1 + 2 = 3.
    SendMessageA(e, EM_SETSEL, 1, 4);
    SendMessageA(e, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("EL"));
    EXPECT_EQ(text(e), "hELo");
    EXPECT_EQ(selection(e), std::make_pair(3u, 3u));
}

// Typing three characters makes three changes, Backspace a fourth and the first Delete a fifth.
// Each removes both bytes of a double-byte character.
TEST_F(EditTest, BackspaceAndDeleteRemoveWholeCharacters) {
    const HWND e = edit();
    Type(e, std::string("a") + kZhong + kZhong);
    PressKey(VK_BACK);
    EXPECT_EQ(text(e), std::string("a") + kZhong);
    PressKey(VK_HOME);
    // One step passes the letter, so the caret stands before the double-byte character.
    PressKey(VK_RIGHT);
    PressKey(VK_DELETE);
    EXPECT_EQ(text(e), "a");
    PressKey(VK_DELETE);  // nothing after the caret: no change
    EXPECT_EQ(changes(), 5u);
}

TEST_F(EditTest, AReadOnlyEditCannotBeTypedInto) {
    const HWND e = edit(ES_READONLY);
    // Type reports whether the edit could take input, and a read-only one cannot.
    EXPECT_FALSE(Type(e, "x"));
    SendMessageA(e, EM_SETREADONLY, FALSE, 0);
    EXPECT_TRUE(Type(e, "x"));
    EXPECT_EQ(text(e), "x");
}

TEST_F(EditTest, FocusChangesAreReportedToTheParent) {
    const HWND a = edit(0, 1);
    const HWND b = edit(0, 2);
    SetFocus(a);
    SetFocus(b);
    EXPECT_EQ(CommandsFrom(frame, 1), (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
    // The second edit still has the focus, so it has reported no loss.
    EXPECT_EQ(CommandsFrom(frame, 2), (std::vector<WORD>{EN_SETFOCUS}));
}

// Line breaks count as two characters. The lines start at 0, 5, 11 and 13, and the third is empty.
TEST_F(EditTest, AMultiLineEditKnowsItsLines) {
    const HWND e = edit(ES_MULTILINE);
    SetWindowTextA(e, "one\r\ntwo2\r\n\r\nfour");
    EXPECT_EQ(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageA(e, EM_LINEINDEX, 1, 0), 5);
    EXPECT_EQ(SendMessageA(e, EM_LINEINDEX, 4, 0), -1);
    // The argument is a character position, not a line number: 6 lies in two2, which has 4
    // characters.
    EXPECT_EQ(SendMessageA(e, EM_LINELENGTH, 6, 0), 4);
    EXPECT_EQ(SendMessageA(e, EM_LINEFROMCHAR, 13, 0), 3);
    // EM_GETLINE expects the buffer's size in its first WORD and adds no terminating null, so the
    // result is built from the returned length.
    char line[8] = {};
    *reinterpret_cast<WORD*>(line) = sizeof line;
    EXPECT_EQ(SendMessageA(e, EM_GETLINE, 3, reinterpret_cast<LPARAM>(line)), 4);
    EXPECT_EQ(std::string(line, 4), "four");
}

TEST_F(EditTest, ScrollingTheCaretIntoViewMovesTheFirstVisibleLine) {
    const HWND e = edit(ES_MULTILINE);  // 40 px high: three lines of 12 px
    SetWindowTextA(e, "0\r\n1\r\n2\r\n3\r\n4\r\n5");
    SendMessageA(e, EM_SETSEL, 13, 13);  // on line 4
    EXPECT_EQ(SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    SendMessageA(e, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0), 2);
    SendMessageA(e, EM_SETSEL, 0, 0);
    SendMessageA(e, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(SendMessageA(e, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

// Gives the edit tests the dialog templates and RunModal.
class EditInDialogTest : public DialogTest {};

TEST_F(EditInDialogTest, EnterBreaksTheLineOnlyInAnEditThatWantsReturn) {
    for (const DWORD style : {DWORD{ES_MULTILINE | ES_WANTRETURN}, DWORD{ES_MULTILINE}}) {
        HWND edit = nullptr;
        win32sim::OnModal(kConfirmDialog, [&](HWND dialog) {
            edit = GetDlgItem(dialog, kNameEdit);
            // The template's edit is single-line, so the styles are added to the live control
            // before anything is typed.
            SetWindowLongA(edit, GWL_STYLE, GetWindowLongA(edit, GWL_STYLE) | style);
            Type(edit, "a");
            PressKey(VK_RETURN);
            char text[8] = "";
            GetWindowTextA(edit, text, sizeof text);
            EXPECT_EQ(std::string(text), (style & ES_WANTRETURN) ? "a\r\n" : "a");
            // Without ES_WANTRETURN, Enter has pressed OK and EndDialog has already hidden the
            // dialog. Otherwise it is still visible and is ended here with 9, which tells the two
            // outcomes apart.
            if (IsWindowVisible(dialog)) EndDialog(dialog, 9);  // Enter did not end it
        });
        const INT_PTR result = RunModal(kConfirmDialog);
        EXPECT_EQ(result, (style & ES_WANTRETURN) ? 9 : IDOK);
    }
}

}  // namespace
