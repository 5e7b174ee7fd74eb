// Whether a text is made only of one class of ASCII bytes (GBK bytes belong to none).
#pragma once

enum CharClassKind {
    CHARCLASS_ANY = 0,
    CHARCLASS_DIGITS = 1,
    CHARCLASS_LETTERS = 2,
    CHARCLASS_ALNUM = 3,
    CHARCLASS_DECIMAL = 4,  // digits and at most one "."
    CHARCLASS_EMAIL = 5,    // letters, digits, "@" and "."
    CHARCLASS_DOTTED = 6,   // digits and at most three "." (an IPv4 address)
};

// 1 when every byte belongs to the class of nKind; also 1 for an empty or null text and for
// kinds outside 1-6.
int CheckCharClass(const char* lpszText, int nKind);
