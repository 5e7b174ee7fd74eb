/*
 * Checks CString on plain and double-byte text: searching, trimming, editing, extracting,
 * comparing, formatting and direct buffer access. The double-byte characters are built from raw
 * bytes, with trail bytes that equal the letters being searched for, so an operation that walks
 * byte by byte gives a wrong result. Positions and lengths count bytes, not characters.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "afx.h"

namespace {

// Double-byte characters whose trail byte is an ASCII letter or a blank-looking byte: the
// operations must step over them as whole characters.
#define DB_A \
    "\x81"   \
    "A"  // trail byte 'A'
// The lead byte is a literal of its own because the letter after it is a hex digit and would
// otherwise be read as part of the escape.
#define DB_a \
    "\x82"   \
    "a"  // trail byte 'a'
#define DB_ZHONG "\xD6\xD0"

TEST(CStringSearch, NeverMatchesTheTrailByteOfADoubleByteCharacter) {
    // The bytes lie as follows: first double-byte character at 0 and 1, x at 2, A at 3, second
    // double-byte character at 4 and 5, a at 6.
    const CString s = DB_A "xA" DB_a "a";
    EXPECT_EQ(s.Find('A'), 3);
    EXPECT_EQ(s.Find('A', 4), -1);
    EXPECT_EQ(CString(DB_A "a").Find("Aa"), -1);  // the bytes match across a trail byte
    EXPECT_EQ(s.Find(DB_a), 4);
    EXPECT_EQ(s.ReverseFind('a'), 6);
    EXPECT_EQ(s.FindOneOf("aA"), 3);
    // An empty text is found at the start position. A start past the end finds nothing, and a
    // negative one counts as 0.
    EXPECT_EQ(s.Find(""), 0);
    EXPECT_EQ(s.Find("x", 99), -1);
    EXPECT_EQ(s.Find('x', -5), 2);
}

TEST(CStringSearch, SpansAndTrimsStepOverCharacters) {
    EXPECT_EQ(CString(DB_ZHONG DB_ZHONG "ab").SpanIncluding(DB_ZHONG), DB_ZHONG DB_ZHONG);
    // The trail byte equals the excluded letter but does not end the span, so the whole string
    // comes back.
    EXPECT_EQ(CString("ab" DB_A).SpanExcluding("A"), "ab" DB_A);

    CString s = " \t" DB_ZHONG " x \r\n";
    EXPECT_EQ(s.Trim(), DB_ZHONG " x");
    CString t = "A" DB_A "A";
    EXPECT_EQ(t.TrimRight('A'), "A" DB_A);  // the trail 'A' stays with its lead byte
    EXPECT_EQ(t.TrimLeft("A"), DB_A);
    CString u = DB_ZHONG "x" DB_ZHONG;
    EXPECT_EQ(u.Trim(DB_ZHONG), "x");

    // A lead byte takes the blank after it as its trail byte; only the blanks after that go.
    for (const char* leadThenBlanks : {"ab\x81  ", "ab\x81 \t"}) {
        CString v = leadThenBlanks;
        EXPECT_EQ(v.TrimRight(), "ab\x81 ") << leadThenBlanks;
    }
    CString w = "ab\x81  ";
    EXPECT_EQ(w.TrimRight(' '), "ab\x81 ");
    CString x = DB_ZHONG "  ";
    EXPECT_EQ(x.TrimRight(' '), DB_ZHONG);
    CString blanks = " \t ";
    EXPECT_EQ(blanks.TrimRight(), "");
}

TEST(CStringEdit, CaseReverseReplaceAndRemoveKeepDoubleByteCharactersWhole) {
    CString upper = "ab" DB_a;
    // Raising the trail byte to A would turn the character into a different one.
    EXPECT_EQ(upper.MakeUpper(), "AB" DB_a);
    CString lower = "AB" DB_A;
    EXPECT_EQ(lower.MakeLower(), "ab" DB_A);
    CString reversed = "a" DB_ZHONG "b";
    EXPECT_EQ(reversed.MakeReverse(), "b" DB_ZHONG "a");

    CString r = "a" DB_a "a";
    EXPECT_EQ(r.Replace('a', 'b'), 2);
    EXPECT_EQ(r, "b" DB_a "b");
    EXPECT_EQ(r.Remove('b'), 2);
    EXPECT_EQ(r, DB_a);

    CString words = "1,2,,3";
    EXPECT_EQ(words.Replace(",", ";;"), 3);
    EXPECT_EQ(words, "1;;2;;;;3");
    // An empty search text replaces nothing and returns 0.
    EXPECT_EQ(words.Replace("", "x"), 0);
    // Matches do not overlap, so the four semicolons in a row count as two, and with the pair
    // before them that makes 3.
    EXPECT_EQ(words.Replace(";;", ""), 3);
    EXPECT_EQ(words, "123");
}

TEST(CStringEdit, InsertAndDeleteClampTheirPositions) {
    CString s = "ace";
    EXPECT_EQ(s.Insert(1, 'b'), 4);
    EXPECT_EQ(s.Insert(99, "f"), 5);
    EXPECT_EQ(s, "abcef");
    // Without a count one character goes: abcef becomes abcf, then ab. Deleting from position 5 is
    // past the end and changes nothing. The result is the length afterwards.
    EXPECT_EQ(s.Delete(3), 4);
    EXPECT_EQ(s.Delete(2, 99), 2);
    EXPECT_EQ(s.Delete(5), 2);
    EXPECT_EQ(s, "ab");
}

// A negative start becomes 0 without shortening the count, so Mid(-1, 2) gives two characters. A
// negative count gives an empty string.
TEST(CStringExtract, MidLeftRightClampToTheString) {
    const CString s = "abcdef";
    struct Case {
        CString got;
        const char* want;
    } cases[] = {
        {s.Mid(2), "cdef"}, {s.Mid(2, 2), "cd"}, {s.Mid(-1, 2), "ab"},    {s.Mid(4, 99), "ef"},
        {s.Mid(9), ""},     {s.Mid(1, -3), ""},  {s.Left(3), "abc"},      {s.Left(99), "abcdef"},
        {s.Left(-1), ""},   {s.Right(2), "ef"},  {s.Right(99), "abcdef"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(CStringCompare, OrdersBytesUnsignedAndIgnoresCaseOfAsciiLettersOnly) {
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    // The lead byte is 214 as an unsigned value and 'z' is 122. Compared as signed values it would
    // be -42 and sort first.
    EXPECT_GT(CString(DB_ZHONG).Compare("z"), 0);  // lead bytes sort after ASCII
    EXPECT_EQ(CString("HeLLo").CompareNoCase("hello"), 0);
    EXPECT_NE(CString(DB_A).CompareNoCase(DB_a), 0);  // trail bytes are not letters
    EXPECT_LT(CString("ab").CompareNoCase("ABC"), 0);
    EXPECT_TRUE(CString("x") == "x");
    EXPECT_TRUE("x" == CString("x"));
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE("b" >= CString("a"));
    EXPECT_TRUE(CString("a") != nullptr);
}

TEST(CStringFormat, UsesTheOriginalRuntimesPrintfDialect) {
    CString s;
    // I64 marks a 64-bit argument. The width of 5 with a leading zero turns 3.1 into 003.1.
    s.Format("%s=%I64d;%I64u;%05.1f;%c", "v", static_cast<__int64>(-5000000000LL),
             static_cast<UINT64>(18446744073709551615ULL), 3.14159, 'x');
    EXPECT_EQ(s, "v=-5000000000;18446744073709551615;003.1;x");
    // The star takes its width, 3, from the arguments, so 9 is padded with two blanks.
    s.AppendFormat("|%-4d|%*d", 7, 3, 9);
    EXPECT_EQ(s, "v=-5000000000;18446744073709551615;003.1;x|7   |  9");
    const CString longText(DB_ZHONG[0], 5000);
    s.Format("%s!", (LPCTSTR)longText);
    EXPECT_EQ(s.GetLength(), 5001);
}

TEST(CStringBuffer, ReleaseBufferTakesTheWrittenLength) {
    CString s = "old";
    char* p = s.GetBuffer(32);
    std::strcpy(p, "written text");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "written text");
    // Asking for 0 keeps the present text and gives access to it. ReleaseBuffer then measures up
    // to the new terminator, which leaves wri.
    p = s.GetBuffer(0);
    p[3] = '\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s, "wri");
    s.GetBuffer(10);
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, "wr");
    // The length is set to 3 by the call itself, so no ReleaseBuffer is needed, and the terminator
    // that strcpy writes has its place behind the text.
    std::strcpy(s.GetBufferSetLength(3), "xyz");
    EXPECT_EQ(s, "xyz");
}

TEST(CStringConstruct, FromTextsCharactersAndLengths) {
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString("abcdef", 2), "ab");
    EXPECT_EQ(CString(static_cast<LPCTSTR>(nullptr)), "");
    EXPECT_TRUE(CString().IsEmpty());
    CString s = "a";
    s += 'b';
    s += CString("c");
    // Joining makes new strings and leaves s as abc, which the next line relies on.
    EXPECT_EQ(s + "d" + 'e', "abcde");
    EXPECT_EQ('z' + s, "zabc");
    EXPECT_EQ(s[1], 'b');
    s.SetAt(0, 'A');
    EXPECT_STREQ(static_cast<LPCTSTR>(s), "Abc");
}

}  // namespace
