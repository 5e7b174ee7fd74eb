/*
 * Checks the short code, the code page and the normal form that a Windows language id maps to,
 * each through a table of cases run in a loop.
 */
#include "xml/res_language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ResLanguageTest, LanguageCodesAreNamedOrDecimalAndCutToTheBuffer) {
    // The size counts the terminator: 3 leaves room for two characters, so 3082 becomes 30.
    struct Case {
        UINT language;
        int size;
        std::string code;
    } cases[] = {
        {1033, 8, "enu"}, {2052, 8, "chs"}, {1028, 8, "cht"}, {3082, 8, "3082"},
        {3082, 3, "30"},  {2052, 2, "c"},   {1033, 1, ""},
    };
    for (const Case& c : cases) {
        char buffer[8] = "zzzzzzz";
        EXPECT_EQ(GetLanguageCode(c.language, buffer, c.size), buffer);
        EXPECT_EQ(buffer, c.code) << c.language << " " << c.size;
    }
    // With size 0 there is no room even for a terminator, so nothing is written.
    char untouched[2] = "z";
    GetLanguageCode(1033, untouched, 0);
    EXPECT_STREQ(untouched, "z");
    EXPECT_EQ(GetLanguageCode(1033, nullptr, 8), nullptr);
}

TEST(ResLanguageTest, CodePagesAndNormalLanguagesFollowThePrimaryLanguage) {
    // The low ten bits of the id are the primary language: 1033 (0x409) and 2057 (0x809) share 9,
    // and the Chinese ids share 4, where the rest of the id picks simplified or traditional.
    struct Case {
        UINT language;
        UINT codePage;
        UINT normal;
    } cases[] = {
        {1033, 1252, 1033}, {2057, 1252, 1033},                     // English (US, UK)
        {2052, 936, 2052},                                          // simplified Chinese
        {1028, 950, 1028},  {3076, 950, 1028},  {4100, 950, 1028},  // other Chinese
        {1041, 936, 2052},  {0, 936, 2052},                         // anything else
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePageOfLanguage(c.language), c.codePage) << c.language;
        EXPECT_EQ(NormalizeLanguage(c.language), c.normal) << c.language;
    }
}

}  // namespace
