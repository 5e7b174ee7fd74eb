/*
 * Checks functions that edit a text in place: trimming, deleting characters by class, and changing
 * case. Each table row names an edit, its input and the expected text, and ExpectEdits applies it
 * to a private copy. None of these edits makes the text longer, so the copy needs no spare room.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/strings/case_convert.h"
#include "base/strings/char_filter.h"
#include "base/strings/trim.h"

namespace {

using Edit = void (*)(char*);

struct EditCase {
    const char* name;
    Edit edit;
    const char* text;
    const char* result;
};

void ExpectEdits(const EditCase* begin, const EditCase* end) {
    for (const EditCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->name) + " of [" + c->text + "]");
        std::string buffer = c->text;
        c->edit(buffer.data());
        // Compares up to the terminator, because the std::string keeps its old length after the
        // edit has shortened the text.
        EXPECT_STREQ(buffer.c_str(), c->result);
    }
}

TEST(Trim, RemovesItsClassAtBothEnds) {
    // TrimBlanks strips spaces and tabs, TrimSpaces stops at a tab. TrimLeadingZeros strips blanks
    // and zeros mixed at the front but only blanks at the back, so 0100 becomes 100 and 000
    // becomes empty.
    const EditCase cases[] = {
        {"TrimBlanks", [](char* t) { TrimBlanks(t); }, " \t a b \t ", "a b"},
        {"TrimBlanks", [](char* t) { TrimBlanks(t); }, "\t \t  ", ""},
        {"TrimBlanks", [](char* t) { TrimBlanks(t); }, "", ""},
        {"TrimSpaces", [](char* t) { TrimSpaces(t); }, " \tx\t ", "\tx\t"},
        {"TrimSpaces", [](char* t) { TrimSpaces(t); }, "   ", ""},
        {"TrimLeadingZeros", [](char* t) { TrimLeadingZeros(t); }, "00120", "120"},
        {"TrimLeadingZeros", [](char* t) { TrimLeadingZeros(t); }, "0.5", ".5"},
        {"TrimLeadingZeros", [](char* t) { TrimLeadingZeros(t); }, " \t0 0100 \t", "100"},
        {"TrimLeadingZeros", [](char* t) { TrimLeadingZeros(t); }, "000", ""},
    };
    ExpectEdits(std::begin(cases), std::end(cases));
}

TEST(Trim, ReturnsTheTextItself) {
    char text[] = "  ab ";
    // The result is moved to the front of the buffer, so the pointer stays the same even when
    // leading blanks are removed.
    EXPECT_EQ(TrimBlanks(text), text);
    EXPECT_EQ(TrimSpaces(text), text);
}

TEST(CharFilter, DeletesItsClassKeepingOrder) {
    // KeepPrintable drops control characters, 0x7F and bytes outside ASCII, while ~ (0x7E) is the
    // last one kept.
    const EditCase cases[] = {
        {"RemoveSpaces", RemoveSpaces, " a\tb c ", "a\tbc"},
        {"RemoveBlanks", RemoveBlanks, " a\tb c ", "abc"},
        {"KeepAlnum", KeepAlnum, "a-1_B.2 认", "a1B2"},
        {"KeepPrintable", KeepPrintable,
         "a\x01"
         "b\x7F~认c\r\n",
         "ab~c"},
        {"RemoveChars", [](char* t) { RemoveChars(t, ",;"); }, ",a;b,,c;", "abc"},
        {"RemoveChars", [](char* t) { RemoveChars(t, ""); }, "abc", "abc"},
    };
    ExpectEdits(std::begin(cases), std::end(cases));
}

TEST(CaseConvert, ChangesOnlyAsciiLetters) {
    // The lone bytes 0xE1 and 0xC1 are letters in some single-byte code pages but must stay as
    // they are.
    const EditCase cases[] = {
        {"UpperAscii", UpperAscii, "abzAZ09认\xE1", "ABZAZ09认\xE1"},
        {"LowerAscii", LowerAscii, "ABZaz09认\xC1", "abzaz09认\xC1"},
    };
    ExpectEdits(std::begin(cases), std::end(cases));

    char text[] = "mixed Case";
    // The returned pointer is the terminator, so subtracting text gives the length, 10.
    EXPECT_EQ(ToUpperText(text), text + 10);
    EXPECT_STREQ(text, "MIXED CASE");
}

}  // namespace
