// The filter that keeps amount, quantity and code edits to the characters their kind allows as
// the user types, and the validator behind it. Bytes of double-byte (GBK) characters are
// refused by every kind.
#pragma once

#include <afxwin.h>

// The kinds of input, by the numbers the feature windows pass.
enum InputKind {
    kInputAny = 0,
    kInputDigits = 1,
    kInputLetters = 2,
    kInputAlnum = 3,
    kInputDecimal = 4,        // at most one point; the decimals say how many digits may follow it
    kInputNumber = 5,         // digits, as kInputDigits
    kInputEmail = 6,          // letters, digits, "@" and "."
    kInputDotted = 7,         // digits and at most three points
    kInputMask = 8,           // "*" only
    kInputSigned = 9,         // digits, at most one point and one minus sign, anywhere
    kInputTenThousands = 10,  // digits; "7." is shorthand for 70000
    kInputAlnumBlank = 11,    // letters, digits and the blank
};

// 1 when every character of text is allowed for type. An empty text and a type outside 1-11
// are always accepted. decimals matters for kInputDecimal only: 0 allows no point, a negative
// number any count of digits after it.
BOOL CheckInputText(CString text, int type, int decimals);

// From a feature window's EN_CHANGE handler. A refused text gives way to the value the dialog's
// member last accepted; "N." in a kInputTenThousands edit becomes N0000 (empty for 0). Then the
// dialog's members are read back from the controls.
void FilterEditInput(CWnd* dialog, CWnd* edit, int type, int decimals);
