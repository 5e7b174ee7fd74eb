// The suitability function number of a feature code, read from the broker's configuration in
// the login profile as the gate and the order buttons read it.
#include "core/sdx_function.h"

#include <gtest/gtest.h>

#include <string>

#include "profile_test_fixture.h"

namespace {

using namespace qvtest;

class SdxFunctionTest : public ProfileTest {
protected:
    // "TOTAL_SDX" with the count and the entries 1, 2, ...
    void configure(const std::string& count, std::initializer_list<std::string> entries) {
        std::string items = "<TOTAL_SDX>";
        // An empty count leaves the "SDX_GN" element out altogether, which is a different case
        // from a count of "0".
        if (!count.empty()) items += "<SDX_GN Val=\"" + count + "\"/>";
        int i = 0;
        for (const std::string& entry : entries) {
            char name[24];
            // Entry names are numbered from 1 with two digits: SDX_FID_01, SDX_FID_02 and so on.
            std::snprintf(name, sizeof name, "SDX_FID_%02d", ++i);
            items += "<" + std::string(name) + " Val=\"" + entry + "\"/>";
        }
        setLogin(LoginXml(61, ConfigsXml(items + "</TOTAL_SDX>")));
    }
};

TEST_F(SdxFunctionTest, TheFirstEntryNamingTheCodeInAnyCaseGivesItsNumber) {
    configure("4", {"LC_SELL;2", "lc_buy;3", "LC_BUY;5", "LC_CD;abc"});
    // "lc_buy;3" stands before "LC_BUY;5" and matches regardless of case, so the result is 3 and
    // the later entry is never reached.
    EXPECT_EQ(GetSdxFunctionId(&host, "LC_BUY"), 3);
    EXPECT_EQ(GetSdxFunctionId(&host, "lc_sell"), 2);
    EXPECT_EQ(GetSdxFunctionId(&host, "LC_CD"), 0) << "not a number";
    EXPECT_EQ(GetSdxFunctionId(&host, "LC_QUERY"), 0) << "not listed";
}

TEST_F(SdxFunctionTest, OnlyTheCountedEntriesAreRead) {
    // The second entry is in the profile, but a count of 1 ends the search before it.
    configure("1", {"LC_SELL;2", "LC_BUY;3"});
    EXPECT_EQ(GetSdxFunctionId(&host, "LC_BUY"), 0);
    for (const char* count : {"0", ""}) {
        configure(count, {"LC_BUY;3"});
        EXPECT_EQ(GetSdxFunctionId(&host, "LC_BUY"), 0) << count;
    }
}

TEST_F(SdxFunctionTest, AnEntryIsCutTo31BytesBeforeItIsSplit) {
    // The entry is 28 + 1 + 8 = 37 bytes long. The first 31 hold the code, the semicolon and two
    // digits, so 77777777 is read as 77.
    const std::string longCode(28, 'A');
    configure("2", {"LC_BUY", longCode + ";77777777"});
    EXPECT_EQ(GetSdxFunctionId(&host, "LC_BUY"), 0) << "no number after the code";
    EXPECT_EQ(GetSdxFunctionId(&host, longCode.c_str()), 77) << "\"…;77\" after the cut";
}

TEST_F(SdxFunctionTest, WithoutAClientThereIsNoCheck) {
    // Configured while there still is a client, since login() goes through the current one. The
    // same entry would give 3 with a client, so the 0 comes from its absence.
    configure("1", {"LC_BUY;3"});
    host.setCurrentClient(nullptr);
    EXPECT_EQ(GetSdxFunctionId(&host, "LC_BUY"), 0);
    EXPECT_EQ(GetSdxFunctionId(nullptr, "LC_BUY"), 0);
}

}  // namespace
