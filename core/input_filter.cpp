/*
 * Checks an edit's whole text against the rule for its kind, then restores or expands it.
 * FilterEditInput asks CheckInputText, which applies the kind's row of kRules and, for two kinds,
 * a further test of the text's shape. The dialog's member acts as the memory of the last accepted
 * text, so it must not be read back from the control before a refused text has been replaced.
 */
#include "core/input_filter.h"

#include <cstdlib>

#include "base/strings/ascii.h"

namespace {

// Bit flags, so one rule can allow both classes.
enum : unsigned { kDigits = 1, kLetters = 2 };

struct InputRule {
    unsigned classes;
    const char* others;  // further bytes allowed
    int maxPoints;       // -1: any count of "."
    int maxMinus;        // -1: any count of "-"
};

// Indexed by kind - 1.
constexpr InputRule kRules[] = {
    {kDigits, "", 0, 0},                // kInputDigits
    {kLetters, "", 0, 0},               // kInputLetters
    {kDigits | kLetters, "", 0, 0},     // kInputAlnum
    {kDigits, ".", 1, 0},               // kInputDecimal, and its decimals
    {kDigits, "", 0, 0},                // kInputNumber
    {kDigits | kLetters, "@.", -1, 0},  // kInputEmail
    {kDigits, ".", 3, 0},               // kInputDotted
    {0, "*", 0, 0},                     // kInputMask
    {kDigits, ".-", 1, 1},              // kInputSigned
    {kDigits, ".", 1, 0},               // kInputTenThousands, and its positions
    {kDigits | kLetters, " ", 0, 0},    // kInputAlnumBlank
};

// Bytes compare as signed: the bytes of double-byte characters are negative and never allowed.
bool allows(const InputRule& rule, signed char c) {
    if (c < 0) return false;
    if ((rule.classes & kDigits) && IsAsciiDigit(c)) return true;
    if ((rule.classes & kLetters) && IsAsciiLetter(c)) return true;
    for (const char* other = rule.others; *other; ++other)
        if (c == *other) return true;
    return false;
}

bool withinCount(int count, int max) {
    return max < 0 || count <= max;
}

bool followsRule(const InputRule& rule, const CString& text) {
    int points = 0;
    int minus = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const signed char c = text[i];
        if (!allows(rule, c)) return false;
        // The count is raised before the test, so with a limit of 1 the text "1.2.3" fails at its
        // second point.
        if (c == '.' && !withinCount(++points, rule.maxPoints)) return false;
        if (c == '-' && !withinCount(++minus, rule.maxMinus)) return false;
    }
    return true;
}

bool withinDecimals(const CString& text, int decimals) {
    const int point = text.Find('.');
    // A text without a point passes whatever the limit, and a negative limit accepts any text.
    if (point < 0 || decimals < 0) return true;
    // "12.345" has length 6 and its point at 2, leaving 3 digits: accepted for 3 decimals, refused
    // for 2. With 0 decimals even "12." is refused.
    return decimals > 0 && text.GetLength() - point - 1 <= decimals;
}

// A digit first; a point only second, and then nothing after it.
bool isTenThousandsText(const CString& text) {
    // The caller has already let empty texts through, so there is a first character to read.
    if (!IsAsciiDigit(text[0])) return false;
    const int point = text.Find('.');
    // "7." passes, while "12." and "7.5" do not.
    return point < 0 || (point == 1 && text.GetLength() == 2);
}

void putCaretAtEnd(CWnd* edit, const CString& text) {
    // A selection from the text's length to its end is empty, which leaves just the caret there.
    edit->SendMessage(EM_SETSEL, static_cast<WPARAM>(text.GetLength()), -1);
    edit->SendMessage(EM_SCROLLCARET);
}

}  // namespace

BOOL CheckInputText(CString text, int type, int decimals) {
    // The range test also guards the table index below, which runs from 0 to 10. Accepting an
    // empty text lets the user clear the edit.
    if (text.IsEmpty() || type < kInputDigits || type > kInputAlnumBlank) return TRUE;
    if (!followsRule(kRules[type - 1], text)) return FALSE;
    if (type == kInputDecimal) return withinDecimals(text, decimals);
    if (type == kInputTenThousands) return isTenThousandsText(text);
    return TRUE;
}

void FilterEditInput(CWnd* dialog, CWnd* edit, int type, int decimals) {
    CString text;
    edit->GetWindowText(text);
    if (!CheckInputText(text, type, decimals)) {
        // The member still holds the last accepted value.
        dialog->UpdateData(FALSE);
        // The restored text is read again because the caret position depends on its length, not on
        // that of the refused text.
        edit->GetWindowText(text);
        putCaretAtEnd(edit, text);
    } else if (type == kInputTenThousands && text.GetLength() == 2 && text[1] == '.') {
        CString amount;
        amount.Format("%s0000", static_cast<LPCTSTR>(text.Left(1)));
        // "7." becomes "70000", but "0." gives "00000", which counts as no amount and clears the
        // edit.
        if (std::atoi(amount) <= 0) amount.Empty();
        // The result is valid and no longer two characters ending in a point, so a change
        // notification raised by setting it does not expand it again.
        edit->SetWindowText(amount);
        putCaretAtEnd(edit, amount);
    }
    dialog->UpdateData(TRUE);
}
