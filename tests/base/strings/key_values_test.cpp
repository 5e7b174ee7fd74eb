/*
 * Checks looking up a value by name in a list of items, with one-byte or string item separators.
 * Bad destinations are reported through simulated message boxes, whose record is shared between
 * tests, so the fixture clears it before each one to keep the box counts exact.
 */
#include <gtest/gtest.h>

#include <string>

#include "windows.h"
#include "win32sim/win32sim.h"
#include "base/strings/key_values.h"

namespace {

class KeyValuesTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

// Names in the list are trimmed but the key asked for is not, so " host " finds nothing. The value
// keeps its blanks and ends at the next equals sign, so x gives 1 and not 1=2.
TEST_F(KeyValuesTest, ByCharMatchesTrimmedNamesIgnoringCase) {
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"port", "80"}, {"HOST", " a "}, {" host ", ""}, {"none", ""}, {"x", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        char dest[16] = "#";
        EXPECT_EQ(
            GetKeyValueByChar("Host = a ;Port=80;\tx =1=2", dest, sizeof dest, c.key, ';', '='),
            dest);
        EXPECT_STREQ(dest, c.value);
    }
}

TEST_F(KeyValuesTest, ByCharStopsAtTheFirstEmptyItemAndCutsTheValue) {
    char dest[4];
    EXPECT_STREQ(GetKeyValueByChar("a=1;;b=2", dest, sizeof dest, "b", ';', '='), "");
    EXPECT_STREQ(GetKeyValueByChar("k=abcdef", dest, sizeof dest, "k", ';', '='), "abc");
    // Items are read into 259 bytes, so a value beyond them is lost.
    const std::string longItem = "k=" + std::string(257, 'v') + "TAIL";
    // The 300 bytes would hold the whole value, so the cut comes from the item: 259 bytes less the
    // two of k= leave 257.
    char big[300];
    GetKeyValueByChar(longItem.c_str(), big, sizeof big, "k", ';', '=');
    EXPECT_EQ(std::string(big), std::string(257, 'v'));
}

TEST_F(KeyValuesTest, ByStringTakesFieldTwoOrTheWholeRest) {
    char dest[16];
    const char* source = "a=1&&expr= x=1";
    // A last argument of 1 takes everything after the first equals sign, trimmed; 0 stops at the
    // second one and keeps the blanks.
    EXPECT_STREQ(GetKeyValueByString(source, dest, sizeof dest, "EXPR", "&&", '=', 1), "x=1");
    EXPECT_STREQ(GetKeyValueByString(source, dest, sizeof dest, "EXPR", "&&", '=', 0), " x");
    EXPECT_STREQ(GetKeyValueByString(source, dest, sizeof dest, "a", "&&", '=', 1), "1");
    EXPECT_STREQ(GetKeyValueByString("k=&&z=1", dest, sizeof dest, "k", "&&", '=', 1), "");
    EXPECT_STREQ(GetKeyValueByString("k&&z=1", dest, sizeof dest, "k", "&&", '=', 1), "");
    // The cut comes before the trim: three bytes hold a blank and ab, and trimming leaves ab.
    EXPECT_STREQ(GetKeyValueByString("k= abcdef ", dest, 4, "k", "&&", '=', 1), "ab");
    EXPECT_TRUE(win32sim::Boxes().empty());
}

TEST_F(KeyValuesTest, ReportsAMissingDestinationWithoutWriting) {
    char dest[] = "keep";
    GetKeyValueByChar("a=1", nullptr, 8, "a", ';', '=');
    GetKeyValueByString("a=1", dest, 0, "a", "&&", '=', 0);
    EXPECT_STREQ(dest, "keep");
    ASSERT_EQ(win32sim::Boxes().size(), 2u);
    for (const win32sim::BoxRecord& box : win32sim::Boxes()) {
        EXPECT_EQ(box.text, "FILE: LINE:0 EXCEPTION: lpszDest != NULL&&nSize > 0");
        EXPECT_EQ(box.caption, "CLIBVERIFY");
    }
}

}  // namespace
