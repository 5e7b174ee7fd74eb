/*
 * Checks the XML escaper, the pieces that give the same result step by step, and the unescaper.
 * The pieces split a text into plain runs and single references; a second run scan, which takes
 * sixteen bytes at once, must agree with the first. The unescaper reads a counted source and drops
 * references it cannot resolve.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "win32sim/win32sim.h"
#include "base/encodings/xml_escape.h"

namespace {

// The size counts the terminator. The buffer starts full of marks and is read back as a C string,
// so a missing terminator shows as trailing marks.
std::string Unescape(const std::string& source, int nSize = 64) {
    std::string out(nSize, '#');
    XmlUnescape(out.data(), nSize, source.data(), int(source.size()));
    return out.c_str();
}

TEST(XmlEscapeNumeric, WritesDecimalReferencesForMarkupAndControlBytes) {
    char out[64];
    EXPECT_EQ(XmlEscapeNumeric(out, sizeof out, "<a href=\"x\">&'\t\x1F中"), out);
    EXPECT_STREQ(out, "&#60;a href=&#34;x&#34;&#62;&#38;'&#9;&#31;中");
}

TEST(XmlEscapeNumeric, AnEntityNeedsSixBytesAndATerminator) {
    char out[8];
    // The reference is five bytes long, yet six must be free besides the terminator: size 6 gives
    // nothing and size 7 succeeds. After "ab" a size of 8 leaves only six bytes, one too few, so
    // the reference is left out.
    EXPECT_STREQ(XmlEscapeNumeric(out, 6, "<"), "");
    EXPECT_STREQ(XmlEscapeNumeric(out, 7, "<"), "&#60;");
    EXPECT_STREQ(XmlEscapeNumeric(out, 8, "ab<"), "ab");
    EXPECT_STREQ(XmlEscapeNumeric(out, 3, "abc"), "ab");
}

TEST(XmlEscapeNumeric, ReportsBadArgumentsAndWritesNothing) {
    win32sim::Reset();
    char out[4] = "xyz";
    XmlEscapeNumeric(nullptr, 4, "a");
    XmlEscapeNumeric(out, 0, "a");
    XmlEscapeNumeric(out, 4, nullptr);
    EXPECT_STREQ(out, "xyz");
    ASSERT_EQ(win32sim::Boxes().size(), 3u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "FILE: LINE:0 EXCEPTION: pszTemp != NULL");
    EXPECT_EQ(win32sim::Boxes()[1].text, "FILE: LINE:0 EXCEPTION: cbTemp > 0");
    EXPECT_EQ(win32sim::Boxes()[2].text, "FILE: LINE:0 EXCEPTION: pszIn != NULL");
}

// The writer's pieces give what the whole escape gives, for every byte at every place in a
// run; each text sits in a buffer of its own size, so a read past its terminator shows.
TEST(XmlEscapePieces, RunsAndReferencesMatchTheWholeEscape) {
    for (int value = 1; value < 256; ++value) {
        for (size_t nAt = 0; nAt <= 8; ++nAt) {
            std::string text(9, 'a');
            text[nAt] = static_cast<char>(value);
            // The length varies what follows the tested byte: nothing at place 3, one letter at 4,
            // two at 5.
            text.resize(nAt + 1 + nAt % 3);
            const auto source = std::make_unique<char[]>(text.size() + 1);
            memcpy(source.get(), text.c_str(), text.size() + 1);

            std::string pieces;
            for (const char* p = source.get();;) {
                // A run stops at the terminator or at a byte that needs a reference. Stepping over
                // that one byte keeps the loop moving even when runs are empty.
                const size_t nPlain = XmlPlainRunLength(p);
                pieces.append(p, nPlain);
                p += nPlain;
                if (*p == '\0') break;
                pieces += XmlNumericReference(*p++);
            }
            char whole[64];
            XmlEscapeNumeric(whole, sizeof whole, source.get());
            ASSERT_EQ(pieces, whole) << "byte " << value << " at " << nAt;
        }
    }
}

// A short text's unit tested at once stops where the byte-by-byte scan stops, whatever lies
// past the terminator.
TEST(XmlEscapePieces, WholeUnitScanStopsWhereTheByteScanStops) {
    for (int value = 0; value < 256; ++value) {
        for (int nAt = 0; nAt < 16; ++nAt) {
            for (const char after : {'a', '&', '\x01', '\xFF'}) {
                char unit[16];
                memset(unit, after, sizeof unit);
                memset(unit, 'a', nAt);
                unit[nAt] = static_cast<char>(value);
                // Both scans need a stop inside the unit. Up to place 14 a terminator is set in
                // the last byte; at place 15 the tested byte itself must be the terminator or one
                // that needs a reference.
                if (nAt < 15) {
                    unit[15] = '\0';
                } else if (value != 0 && XmlNumericReference(unit[15]).empty()) {
                    continue;  // no terminator in the unit
                }
                ASSERT_EQ(XmlPlainRunLengthIn16(unit), XmlPlainRunLength(unit))
                    << "byte " << value << " at " << nAt << " then " << int(after);
            }
        }
    }
}

TEST(XmlUnescape, ResolvesReferences) {
    struct Case {
        const char* escaped;
        const char* plain;
    };
    // Four hex digits resolve, while the references with two or five vanish. A decimal value is
    // cut to a byte: 321 - 256 = 65, the letter A. Without a semicolon, the text from the
    // ampersand on is dropped.
    const Case cases[] = {
        {"&lt;&GT;&Amp;&apos;&QUOT;", "<>&'\""},
        {"&#65;&#x0041;&#X0041;", "AAA"},
        {"&#x4E2D;", "\xE4\xB8\xAD"},  // as UTF-8
        {"&#321;", "A"},               // the low 8 bits
        {"a&nbsp;b&;c&#x41;d&#x00041;e", "abcde"},
        {"&#60;a href=&#34;x&#34;&#62;&#38;'&#9;", "<a href=\"x\">&'\t"},
        {"a&lt", "a"},
        {"a & b; c", "a  c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(Unescape(c.escaped), c.plain);
    }
}

TEST(XmlUnescape, ReadsOnlyTheCountedSource) {
    const char source[] = "ab&lt;cd";
    char out[16];
    XmlUnescape(out, sizeof out, source, 4);
    EXPECT_STREQ(out, "ab");
    // Terminators inside the count are copied like any byte.
    XmlUnescape(out, sizeof out, "a\0b", 3);
    EXPECT_EQ(std::string(out, 3), std::string("a\0b", 3));
}

TEST(XmlUnescape, StopsAtThePieceThatDoesNotFit) {
    EXPECT_EQ(Unescape("abc", 3), "ab");
    EXPECT_EQ(Unescape("ab&lt;", 3), "ab");
    // The character takes three UTF-8 bytes, so with the letter and the terminator it needs size
    // 5; at 4 no part of it is written.
    EXPECT_EQ(Unescape("a&#x4E2D;", 4), "a");
    EXPECT_EQ(Unescape("a&#x4E2D;", 5), "a\xE4\xB8\xAD");
    // Runs short and long, cut where the room ends.
    const std::string x(40, 'x'), y(17, 'y');
    const std::string source = x + "&amp;" + y + "&lt;z" + std::string(20, ' ') + ";&gt;";
    const std::string plain = x + "&" + y + "<z" + std::string(20, ' ') + ";>";
    // Each piece here yields one byte, so the cut can fall at every place. The 82 plain bytes need
    // size 83, and 84 covers spare room.
    for (int nSize = 1; nSize <= static_cast<int>(plain.size()) + 2; ++nSize) {
        SCOPED_TRACE(nSize);
        EXPECT_EQ(Unescape(source, nSize), plain.substr(0, nSize - 1));
    }
    EXPECT_EQ(Unescape("a&" + std::string(30, 'b') + ";c"), "ac");
    EXPECT_EQ(Unescape("a&" + std::string(30, 'b')), "a");
}

}  // namespace
