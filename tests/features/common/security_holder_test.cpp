// The market of a security code as the host answers it, and the user's default shareholder
// account of a market put into a window's account record.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "features/common/security_holder.h"
#include "support/feature/feature_window_test.h"

namespace {

// Checks two lookups against a simulated user: GetSecurityMarket, which writes a code's market
// numbers into the caller's bytes, and GetDefaultHolder, which takes the account slot of a market,
// given or found through the code, and puts it into an account record. Default accounts live
// outside the fixture, so SetUp clears them, and a test then adds the codes and accounts it needs.
// The user's counters show what a lookup asked and whether it released its references.
class SecurityHolderTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        qvtest::ClearDefaultHolders();
    }
    // Goes through the current client, so it must not be called once a test has set that client to
    // null.
    hostsim::SimUser& user() { return host.currentClient()->user(); }
};

TEST_F(SecurityHolderTest, TheMarketOfACodeIsWhatTheHostWritesAtItsFourPlaces) {
    user().KnowSecurity("600000", {1, 0x0203, 4, 5});
    char area[kSecurityMarketAreaSize] = {};
    EXPECT_NE(GetSecurityMarket(&host, "600000", area), 0);
    // The second value takes two bytes, low byte first: 0x0203 becomes 3, 2. Comparing the whole
    // area also fixes its size at five bytes.
    EXPECT_EQ(std::vector<int>(area, area + sizeof area), (std::vector<int>{1, 3, 2, 4, 5}));
    std::memset(area, 0, sizeof area);
    EXPECT_EQ(GetSecurityMarket(&host, "999999", area), 0);
    EXPECT_EQ(area[0], 0);
    // Zero counts mean that the references taken were given back, after the failed lookup too.
    EXPECT_EQ(user().refs(), 0);
    EXPECT_EQ(host.currentClient()->refs(), 0);

    const int asked = user().resolveCalls();
    // A null area is refused before the host is asked, so the call count stays as it was.
    EXPECT_EQ(GetSecurityMarket(&host, "600000", nullptr), 0);
    EXPECT_EQ(user().resolveCalls(), asked);
    host.setCurrentClient(nullptr);
    EXPECT_EQ(GetSecurityMarket(&host, "600000", area), 0);
    EXPECT_EQ(area[0], 0);
}

struct DefaultCase {
    const char* name;
    const char* code;
    int market;
    int16_t result;
    const char* holder;  // "KEEP": the record unchanged
    int16_t holderMarket;
};

TEST_F(SecurityHolderTest, TheDefaultHolderOfAMarketFillsCodeAndMarketOnly) {
    qvtest::SetDefaultHolder(0, "SZA0000001");
    qvtest::SetDefaultHolder(1, "SHA0000001");
    qvtest::SetDefaultHolder(2, "SZB0000002", 2);  // a flag other than 1
    qvtest::SetDefaultHolder(3, "SHB0000003", 0);  // no account there
    qvtest::SetDefaultHolder(12, "TB00000012");
    qvtest::SetDefaultHolder(13, "TB00000013");
    qvtest::SetDefaultHolder(14, "TB00000014");
    user().KnowSecurity("430001", {12, 0, 0, 0});
    user().KnowSecurity("600000", {1, 0, 0, 0});
    user().KnowSecurity("200002", {2, 0, 0, 0});
    user().KnowSecurity("900009", {9, 0, 0, 0});
    // Markets 4 and 5 use slots 0 and 1, and the record gets the slot's number, so 4 comes back as
    // 0. Only -1 asks for the code's own market: -2 fails although 600000 is known in market 1,
    // whose slot is filled.
    const DefaultCase cases[] = {
        {"market 0", "", 0, 1, "SZA0000001", 0},
        {"market 1", "", 1, 1, "SHA0000001", 1},
        {"market 2, flag 2", "", 2, -1, "KEEP", 7},
        {"market 3, flag 0", "", 3, -1, "KEEP", 7},
        {"market 4 takes market 0's", "", 4, 1, "SZA0000001", 0},
        {"market 5 takes market 1's", "", 5, 1, "SHA0000001", 1},
        {"market 6", "", 6, -1, "KEEP", 7},
        {"market 7", "", 7, -1, "KEEP", 7},
        {"market 8", "", 8, -1, "KEEP", 7},
        {"market 9", "", 9, -1, "KEEP", 7},
        {"market 10", "", 10, -1, "KEEP", 7},
        {"market 11", "", 11, -1, "KEEP", 7},
        {"market 12", "", 12, 1, "TB00000012", 12},
        {"market 13", "", 13, 1, "TB00000013", 13},
        {"market 14", "", 14, 1, "TB00000014", 14},
        {"market 15", "", 15, -1, "KEEP", 7},
        {"market 65535 keeps the record", "600000", 65535, 0, "KEEP", 7},
        {"a negative market given", "600000", -2, -1, "KEEP", 7},
        {"the code's market", "430001", -1, 1, "TB00000012", 12},
        {"the market given over the code's", "430001", 1, 1, "SHA0000001", 1},
        {"a code of a market without a slot", "900009", -1, -1, "KEEP", 7},
        {"a code whose market has a flag 2", "200002", -1, -1, "KEEP", 7},
        {"an unknown code's zero byte is market 0", "999999", -1, 1, "SZA0000001", 0},
    };
    for (const DefaultCase& c : cases) {
        // The fields start with values of their own so that a write shows. The name and nField246
        // must survive even when the account is filled in.
        HolderAccount account{};
        std::strcpy(account.szCode, "KEEP");
        std::strcpy(account.szName, "name");
        account.nMarket = 7;
        account.nField246 = 9;
        const int asked = user().resolveCalls();
        EXPECT_EQ(GetDefaultHolder(&host, account, c.code, c.market), c.result) << c.name;
        EXPECT_STREQ(account.szCode, c.holder) << c.name;
        EXPECT_EQ(account.nMarket, c.holderMarket) << c.name;
        EXPECT_STREQ(account.szName, "name") << c.name;
        EXPECT_EQ(account.nField246, 9) << c.name;
        EXPECT_EQ(user().resolveCalls(), asked + 1) << c.name;  // asked whatever the market
    }
}

}  // namespace
