/*
 * Checks the multibyte string calls on text that mixes single-byte characters with GBK pairs,
 * whose second byte can equal an ASCII letter. U turns a literal into the unsigned bytes the calls
 * take, and At turns a returned pointer into an offset, so that a table can compare plain numbers.
 * The tests step through, search and then change such text, expecting no pair to be split.
 */
#include <gtest/gtest.h>

#include <string>

#include "win32/mbstring.h"

namespace {

using Text = const unsigned char*;

// 0xB0 0x41 and 0xD6 0xD0 are double-byte GBK characters; this program's literals are not GBK.
Text U(const char* text) {
    return reinterpret_cast<Text>(text);
}

// Position of a found character, -1 for null.
long At(Text text, const unsigned char* found) {
    return found != nullptr ? found - text : -1;
}

TEST(MultibyteStrings, StepAndReadWholeCharacters) {
    Text text = U("a\xB0\x41z\xB0");
    EXPECT_EQ(_mbsinc(text), text + 1);
    EXPECT_EQ(_mbsinc(text + 1), text + 3);
    EXPECT_EQ(_mbsinc(text + 4), text + 5);  // a lead byte before the terminator stands alone
    EXPECT_EQ(_mbsnextc(text + 1), 0xB041u);
    EXPECT_EQ(_mbsnextc(text + 4), 0xB0u);
}

TEST(MultibyteStrings, SearchesNeverMatchATrailByte) {
    // Offsets are x 0, the pair 1 and 2, y 3, A 4 and the terminator 5. Read byte by byte, "Ay"
    // would match at 2, inside the pair, so the expected result is -1. The span calls count bytes:
    // x and the pair make 3.
    Text text = U("x\xB0\x41y\x41");
    Text trailLast = U("A\xB0\x41");
    const struct {
        const char* what;
        long found;
        long expected;
    } cases[] = {
        {"chr A", At(text, _mbschr(text, 'A')), 4},
        {"chr double", At(text, _mbschr(text, 0xB041)), 1},
        {"chr terminator", At(text, _mbschr(text, 0)), 5},
        {"chr missing", At(trailLast + 1, _mbschr(trailLast + 1, 'A')), -1},
        {"rchr A", At(text, _mbsrchr(text, 'A')), 4},
        {"rchr past a trail byte", At(trailLast, _mbsrchr(trailLast, 'A')), 0},
        {"rchr x", At(text, _mbsrchr(text, 'x')), 0},
        {"str A", At(text, _mbsstr(text, U("Ay"))), -1},
        {"str y", At(text, _mbsstr(text, U("y\x41"))), 3},
        {"str empty", At(text, _mbsstr(text, U(""))), 0},
        {"str double", At(text, _mbsstr(text, U("\xB0\x41"))), 1},
        {"pbrk", At(text, _mbspbrk(text, U("Ay"))), 3},
        {"pbrk double in set", At(text, _mbspbrk(text, U("\xB0\x41"))), 1},
        {"pbrk none", At(text, _mbspbrk(text, U("q"))), -1},
        {"spn", static_cast<long>(_mbsspn(text, U("x\xB0\x41"))), 3},
        {"spn all", static_cast<long>(_mbsspn(U("xx"), U("x"))), 2},
        {"cspn", static_cast<long>(_mbscspn(text, U("A"))), 4},
        {"cspn none", static_cast<long>(_mbscspn(text, U("q"))), 5},
    };
    for (const auto& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
}

TEST(MultibyteStrings, CaseChangesAndReversalKeepDoubleByteCharactersWhole) {
    std::string text = "aB\xB0\x61z";  // 0xB0 0x61: a trail byte that looks like 'a'
    auto* p = reinterpret_cast<unsigned char*>(text.data());
    EXPECT_EQ(_mbsupr(p), p);
    EXPECT_EQ(text, "AB\xB0\x61Z");
    _mbslwr(p);
    EXPECT_EQ(text, "ab\xB0\x61z");
    _mbsrev(p);
    // The literal is split because b and a are hex digits and would otherwise join the \x61
    // escape.
    EXPECT_EQ(text,
              "z\xB0\x61"
              "ba");
}

}  // namespace
