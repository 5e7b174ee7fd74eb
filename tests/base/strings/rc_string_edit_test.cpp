/*
 * Exercises the substring, search, trim, replace, insert, delete and split operations of
 * CRcString, mostly through tables of inputs and expected results. Positions and lengths count
 * bytes, while matching goes by whole GBK characters. The pair 0xB0 0x41 recurs because its second
 * byte equals 'A', so a search that went byte by byte would report a letter that is not there.
 * Several tests keep a second string on the same buffer to show that an edit does not reach it.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/strings/rc_string.h"

namespace {

// 0xB0 0x41 is one GBK character whose trail byte is 'A'; 0xB0 0x20 one whose trail is a blank.
const char kTrailA[] = "\xB0\x41";

// Takes the length from the string and not from a terminator, so that texts with embedded NULs are
// compared to their end.
std::string Bytes(const CRcString& string) {
    return std::string(string, string.GetLength());
}

TEST(RcStringExtraction, CutsArgumentsToTheText) {
    const CRcString text("abcdef");
    // A negative start counts as 0 and keeps the full count: Mid(-2, 3) gives "abc", not the
    // single byte that clipping the range would leave. Mid(4, 10) is cut to the 2 bytes that
    // remain, and a start past the end gives an empty text.
    const struct {
        CRcString result;
        const char* expected;
    } cases[] = {
        {text.Mid(2), "cdef"},
        {text.Mid(2, 3), "cde"},
        {text.Mid(-2, 3), "abc"},
        {text.Mid(4, 10), "ef"},
        {text.Mid(9), ""},
        {text.Mid(1, -1), ""},
        {text.Left(2), "ab"},
        {text.Left(-1), ""},
        {text.Left(99), "abcdef"},
        {text.Right(2), "ef"},
        {text.Right(99), "abcdef"},
        {text.Right(-3), ""},
        {text.SpanIncluding("bac"), "abc"},
        {text.SpanExcluding("ed"), "abc"},
        {text.SpanIncluding(""), ""},
    };
    for (const auto& c : cases) EXPECT_STREQ(c.result, c.expected);
    // Equal addresses show that a result covering the whole text shares the source's buffer
    // instead of copying it.
    EXPECT_EQ(static_cast<const char*>(text.Mid(0)), static_cast<const char*>(text));
    EXPECT_EQ(static_cast<const char*>(text.Left(6)), static_cast<const char*>(text));
}

TEST(RcStringExtraction, SpansCompareWholeDoubleByteCharacters) {
    const CRcString text("认证口令");
    // The order of characters in the set does not matter.
    EXPECT_STREQ(text.SpanIncluding("证认"), "认证");
    EXPECT_STREQ(text.SpanExcluding("令口"), "认证");
    const CRcString trail(kTrailA);
    // The 0x41 is the second half of a character here, so the span runs over it and returns both
    // bytes.
    EXPECT_STREQ(trail.SpanExcluding("A"), kTrailA);
}

TEST(RcStringSearch, FindsByteIndexesAndNeverATrailByte) {
    // The bytes are x at 0, the pair at 1 and 2, y at 3, A at 4 and y at 5, which makes the length
    // 6. Find('A') therefore gives 4 and not 2. A start equal to the length is still valid, as the
    // empty text is found at 6, and a negative start searches from 0.
    const CRcString text(std::string("x").append(kTrailA).append("yAy").c_str());  // x ? ? y A y
    const struct {
        int found;
        int expected;
    } cases[] = {
        {text.Find('A'), 4},
        {text.Find('y'), 3},
        {text.Find('y', 4), 5},
        {text.Find('y', 6), -1},
        {text.Find('x', -3), 0},
        {text.Find("yA"), 3},
        {text.Find("Ay"), 4},
        {text.Find("y", 4), 5},
        {text.Find("", 6), 6},
        {text.Find("y", 7), -1},
        {text.Find(nullptr), -1},
        {text.Find(kTrailA), 1},
        {text.FindOneOf("Aq"), 4},
        {text.FindOneOf("q"), -1},
        {text.ReverseFind('y'), 5},
        {text.ReverseFind('A'), 4},
        {CRcString(kTrailA).Find('A'), -1},
        {CRcString(kTrailA).ReverseFind('A'), -1},
        {CRcString(kTrailA).Find("A"), -1},
        {CRcString(kTrailA).FindOneOf("A"), -1},
    };
    // The table holds finished results, so the index is what tells which call failed.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        EXPECT_EQ(cases[i].found, cases[i].expected) << "case " << i;
    }
}

TEST(RcStringEdit, CaseChangesAndReversalLeaveDoubleByteCharactersWhole) {
    CRcString text(std::string("ab").append(kTrailA).append("认c").c_str());
    text.MakeUpper();
    EXPECT_EQ(Bytes(text), std::string("AB").append(kTrailA).append("认C"));
    // The trail byte 0x41 is also a capital letter: lowering it to 0x61 would turn the pair into
    // another character.
    text.MakeLower();
    EXPECT_EQ(Bytes(text), std::string("ab").append(kTrailA).append("认c"));
    // The order of characters turns round, but the two bytes of a pair keep theirs, or the text
    // would no longer decode.
    text.MakeReverse();
    EXPECT_EQ(Bytes(text), std::string("c认").append(kTrailA).append("ba"));
}

TEST(RcStringEdit, TrimsWhiteSpaceCharactersAndSets) {
    const struct {
        const char* text;
        // Lambdas without captures convert to this pointer type, which lets each row pick one of
        // the TrimLeft and TrimRight overloads.
        void (*trim)(CRcString&);
        const char* expected;
    } cases[] = {
        {" \t ab c \r\n", [](CRcString& s) { s.TrimRight(); }, " \t ab c"},
        {" \t ab c \r\n", [](CRcString& s) { s.TrimLeft(); }, "ab c \r\n"},
        {"   ", [](CRcString& s) { s.TrimRight(); }, ""},
        {"   ", [](CRcString& s) { s.TrimLeft(); }, ""},
        {"xxaxx", [](CRcString& s) { s.TrimRight('x'); }, "xxa"},
        {"xxaxx", [](CRcString& s) { s.TrimLeft('x'); }, "axx"},
        {"-+a+-", [](CRcString& s) { s.TrimRight("+-"); }, "-+a"},
        {"-+a+-", [](CRcString& s) { s.TrimLeft("-+"); }, "a+-"},
        {"令口认证令", [](CRcString& s) { s.TrimLeft("令口"); }, "认证令"},
        {"令口认证令", [](CRcString& s) { s.TrimRight("令"); }, "令口认证"},
        // A trail byte that is a blank or in the set belongs to its character.
        {"a\xB0\x20", [](CRcString& s) { s.TrimRight(); }, "a\xB0\x20"},
        {"a\xB0\x41", [](CRcString& s) { s.TrimRight('A'); }, "a\xB0\x41"},
        {"a\xB0\x41", [](CRcString& s) { s.TrimRight("A"); }, "a\xB0\x41"},
        {"", [](CRcString& s) { s.TrimLeft(); }, ""},
    };
    for (const auto& c : cases) {
        CRcString text(c.text);
        c.trim(text);
        EXPECT_STREQ(text, c.expected) << c.text;
    }
}

TEST(RcStringEdit, DeleteReturnsTheLengthBeforeAndInsertTheLengthAfter) {
    CRcString text("abcdefg");
    EXPECT_EQ(text.Delete(2, 3), 7);
    EXPECT_STREQ(text, "abfg");
    // Just one byte follows index 3, so the count of 99 is cut to 1.
    EXPECT_EQ(text.Delete(3, 99), 4);  // to the end
    EXPECT_STREQ(text, "abf");
    // A negative index counts as 0, so the 'a' goes. The next two calls, with an index past the
    // end and with a count of 0, change nothing and still return the length.
    EXPECT_EQ(text.Delete(-1, 1), 3);
    EXPECT_STREQ(text, "bf");
    EXPECT_EQ(text.Delete(5, 1), 2);
    EXPECT_EQ(text.Delete(0, 0), 2);
    EXPECT_STREQ(text, "bf");

    EXPECT_EQ(text.Insert(1, 'x'), 3);
    EXPECT_STREQ(text, "bxf");
    // Insert pulls its index into the text at both ends: -5 becomes the start and 99 the end.
    EXPECT_EQ(text.Insert(-5, "<<"), 5);
    EXPECT_EQ(text.Insert(99, ">"), 6);
    EXPECT_STREQ(text, "<<bxf>");
    EXPECT_EQ(text.Insert(2, static_cast<const char*>(nullptr)), 6);
    // 64 characters fill the smallest pool buffer exactly, so one more needs the pool of 128.
    CRcString full('z', 64);
    EXPECT_EQ(full.Insert(0, 'a'), 65);
    EXPECT_EQ(full.GetAllocLength(), 128);
}

TEST(RcStringEdit, ReplacesTextsCountingThem) {
    // Matches do not overlap: "aaaa" holds "aa" twice, not three times. An empty or null old text
    // matches nothing, while a null new text deletes the matches. In the last row the bytes of
    // "Ay" do occur, but the first of them is a trail byte, so the count is 0.
    const struct {
        const char* text;
        const char* oldText;
        const char* newText;
        int count;
        const char* expected;
    } cases[] = {
        {"a,b,,c", ",", ";;", 3, "a;;b;;;;c"},
        {"a,b,,c", ",,", ",", 1, "a,b,c"},
        {"aaaa", "aa", "b", 2, "bb"},
        {"abc", "x", "y", 0, "abc"},
        {"abc", "", "y", 0, "abc"},
        {"abc", nullptr, "y", 0, "abc"},
        {"a-b-c", "-", nullptr, 2, "abc"},
        {"认证,认证", "认证", "口令", 2, "口令,口令"},
        {"x\xB0\x41y", "Ay", "!", 0, "x\xB0\x41y"},
    };
    for (const auto& c : cases) {
        CRcString text(c.text);
        // Sharing the buffer first makes the replacement work on a copy, even where the new text
        // would fit in place.
        CRcString sharer(text);
        EXPECT_EQ(text.Replace(c.oldText, c.newText), c.count) << c.text;
        EXPECT_STREQ(text, c.expected) << c.text;
        EXPECT_STREQ(sharer, c.text);
    }
}

TEST(RcStringEdit, ReplaceSearchesPastEmbeddedNuls) {
    CRcString text;
    // The five bytes hold a 'b' on either side of the NUL. Each match grows the text by 2, giving
    // 9 bytes; a search that stopped at the NUL would count 1.
    text.SetBytes("ab\0ab", 5);
    EXPECT_EQ(text.Replace("b", "xyz"), 2);
    EXPECT_EQ(Bytes(text), std::string("axyz\0axyz", 9));
}

TEST(RcStringEdit, ReplaceAndRemoveOfACharacterMatchOnlySingleByteCharacters) {
    CRcString text(std::string("A").append(kTrailA).append("A").c_str());
    EXPECT_EQ(text.Replace('A', 'z'), 2);
    EXPECT_EQ(Bytes(text), std::string("z").append(kTrailA).append("z"));
    CRcString lead("\xB0\x41\xB0");  // only the cut lead byte at the end is a single byte
    EXPECT_EQ(lead.Replace('\xB0', '?'), 1);
    EXPECT_EQ(Bytes(lead), "\xB0\x41?");

    // Six bytes with three 'A' characters and one 0x41 trail byte: three go, and the pair and the
    // 'b' remain.
    CRcString removing(std::string("AA").append(kTrailA).append("bA").c_str());
    EXPECT_EQ(removing.Remove('A'), 3);
    EXPECT_EQ(Bytes(removing), std::string(kTrailA).append("b"));
    EXPECT_EQ(removing.Remove('q'), 0);
}

TEST(RcStringSplit, SplitOffTakesThePartBeforeTheFirstSeparator) {
    // The keep flag matters when the separator is missing: FALSE moves the whole text into out,
    // TRUE leaves it in place and empties out. The result is FALSE for an empty text, and then out
    // is not touched.
    const struct {
        const char* text;
        const char* separator;
        BOOL keep;
        BOOL result;
        const char* out;
        const char* rest;
    } cases[] = {
        {"a,b", ",", FALSE, TRUE, "a", "b"},
        {"ab", ",", FALSE, TRUE, "ab", ""},
        {"ab", ",", TRUE, TRUE, "", "ab"},
        {",b,c", ",", FALSE, TRUE, "", "b,c"},
        {"a::b::c", "::", FALSE, TRUE, "a", "b::c"},
        {"ab", "", FALSE, TRUE, "ab", ""},
        {"", ",", FALSE, FALSE, "untouched", ""},
        {"x\xB0\x41y", "A", TRUE, TRUE, "", "x\xB0\x41y"},
    };
    for (const auto& c : cases) {
        for (bool bByChar : {true, false}) {
            // Rows with a one-byte separator run through both overloads, which must agree; "::"
            // and the empty separator exist for the text overload alone.
            if (bByChar && strlen(c.separator) != 1) continue;
            CRcString text(c.text);
            CRcString out("untouched");
            const BOOL result = bByChar ? text.SplitOff(c.separator[0], out, c.keep)
                                        : text.SplitOff(c.separator, out, c.keep);
            EXPECT_EQ(result, c.result) << c.text;
            EXPECT_STREQ(out, c.out) << c.text;
            EXPECT_STREQ(text, c.rest) << c.text;
        }
    }
}

TEST(RcStringSplit, SplitAtLastTakesThePartAfterTheLastSeparator) {
    CRcString path("a/b/c");
    CRcString out;
    EXPECT_TRUE(path.SplitAtLast('/', out));
    EXPECT_STREQ(out, "c");
    EXPECT_STREQ(path, "a/b");
    CRcString name("abc");
    // Without a separator the whole text moves to out, which leaves name empty and makes the next
    // call return FALSE.
    EXPECT_TRUE(name.SplitAtLast('/', out));
    EXPECT_STREQ(out, "abc");
    EXPECT_STREQ(name, "");
    EXPECT_FALSE(name.SplitAtLast('/', out));
}

TEST(RcStringEdit, SetAtWritesInsideTheLengthOnlyAndNeverIntoASharer) {
    // Clears boxes recorded by earlier tests, since the count below must be exactly 1.
    win32sim::Reset();
    CRcString text("abc");
    CRcString sharer(text);
    text.SetAt(1, 'X');
    EXPECT_STREQ(text, "aXc");
    EXPECT_STREQ(sharer, "abc");
    // Index 3 is the terminator's place, equal to the length and so out of range: the write is
    // dropped and a message box reports it.
    text.SetAt(3, 'Y');
    EXPECT_STREQ(text, "aXc");
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].text,
              "FILE: LINE:3 EXCEPTION: nIndex >= 0 && nIndex < GetLength()");
    win32sim::Reset();
}

}  // namespace
