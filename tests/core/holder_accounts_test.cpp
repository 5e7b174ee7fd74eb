/*
 * Feeds login profiles built from small account records to the loader and checks the process-wide
 * table it fills: the accounts, their count and one default holder for each market slot. Each test
 * starts from cleared settings, but successive loads inside a test write to the same table, and
 * some tests depend on that to show what a later load keeps or clears. The loader may leave an
 * account out of the table and still make it a default holder, so the list and the slots are
 * checked separately.
 */
#include "core/holder_accounts.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "profile_test_fixture.h"

namespace qvtest {
namespace {

class HolderAccountsTest : public ProfileTest {
protected:
    // Loads the accounts for a broker from a login profile listing them.
    int load(int broker, const std::string& values) {
        // The broker goes into both the global and the profile, so the two cannot disagree during
        // a load.
        g_nQSID = broker;
        setLogin(LoginXml(broker, AccountsXml(values)));
        return LoadHolderAccountsCore();
    }
    const HolderAccount& account(int i) const { return g_pSettings->m_Holders[i]; }
    std::string slot(int i) const { return g_pSettings->m_szDefaultHolder[i]; }
    int16_t hasSlot(int i) const { return g_pSettings->m_bHasDefaultHolder[i]; }
};

// Credit by its name only: field 281 says 0, which is what separates the brokers that look at the
// name from those that look at the flag.
const std::string kCreditSh = AccountXml({{123, "E1"}, {125, "1"}, {1217, "信用账户"}, {281, "0"}});
const std::string kOrdinarySh = AccountXml({{123, "A1"}, {125, "1"}, {1217, "普通账户"}});

// X and Z share market 1, which has slot 2: X comes first and keeps it, though Z is still listed.
// Y takes slot 0 for market 0, and slot 1 stays unflagged because no account has market 2.
TEST_F(HolderAccountsTest, EachMarketsFirstAccountIsItsDefaultHolder) {
    EXPECT_EQ(load(11, AccountXml({{123, "X"}, {125, "1"}}) + AccountXml({{123, "Y"}, {125, "0"}}) +
                           AccountXml({{123, "Z"}, {125, "1"}})),
              3);
    EXPECT_EQ(g_pSettings->m_nHolderCount, 3);
    EXPECT_STREQ(account(2).szCode, "Z");
    EXPECT_EQ(slot(2), "X");
    EXPECT_EQ(slot(0), "Y");
    EXPECT_EQ(hasSlot(2), 1);
    EXPECT_EQ(hasSlot(0), 1);
    EXPECT_EQ(hasSlot(1), 0);
}

TEST_F(HolderAccountsTest, EveryMarketWithASlotFillsItsOwn) {
    struct Case {
        const char* market;
        int slot;
    };
    // The slot is not the market number: markets 1 and 2 go to slots 2 and 1, and 12 to 14 follow
    // at 4 to 6. Each account's code is its market's text, so a wrong slot shows at once. Market 5
    // has no slot but is still listed, which makes eight accounts.
    const Case cases[] = {{"0", 0}, {"2", 1}, {"1", 2}, {"3", 3}, {"12", 4}, {"13", 5}, {"14", 6}};
    std::string values = AccountXml({{123, "M5"}, {125, "5"}});
    for (const Case& c : cases) values += AccountXml({{123, c.market}, {125, c.market}});
    EXPECT_EQ(load(11, values), 8);
    for (const Case& c : cases) {
        EXPECT_EQ(slot(c.slot), c.market) << c.market;
        EXPECT_EQ(hasSlot(c.slot), 1) << c.market;
    }
    EXPECT_EQ(account(0).nMarket, 5);
    EXPECT_EQ(DefaultHolderSlot(5), -1);
}

TEST_F(HolderAccountsTest, SomeBrokersLeaveCreditAccountsOutYetTheyMayBeDefaultHolders) {
    // The credit account comes first so that it competes for the slot of market 1. Broker 32 drops
    // E1 from the table yet keeps it as default holder, so the slot must be filled before the
    // account is left out.
    const std::string values = kCreditSh + kOrdinarySh;
    struct Case {
        int broker;
        int count;
        int credit;  // of the first record
    };
    // Broker 32 knows a credit account by its name; the others by field 281 alone.
    const Case cases[] = {{32, 1, 0}, {11, 2, 0}, {27, 2, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(load(c.broker, values), c.count) << c.broker;
        EXPECT_EQ(slot(2), "E1") << c.broker;
        EXPECT_STREQ(account(0).szCode, c.count == 1 ? "A1" : "E1") << c.broker;
        EXPECT_EQ(account(0).nCredit, c.credit) << c.broker;
    }
}

// Here field 281 itself says credit. Broker 27, which kept the account known by name alone, now
// drops it too; the brokers of the second loop keep it and record the flag.
TEST_F(HolderAccountsTest, ACreditFlagDropsTheAccountForBrokersThatLeaveThemOut) {
    const std::string values =
        AccountXml({{123, "E2"}, {125, "0"}, {281, "1"}}) + AccountXml({{123, "B2"}, {125, "0"}});
    for (int broker : {7, 24, 27, 32, 45}) {
        EXPECT_EQ(load(broker, values), 1) << broker;
        EXPECT_STREQ(account(0).szCode, "B2") << broker;
    }
    for (int broker : {0, 11, 61}) {
        EXPECT_EQ(load(broker, values), 2) << broker;
        EXPECT_EQ(account(0).nCredit, 1) << broker;
    }
}

TEST_F(HolderAccountsTest, FieldsKeepTheirWidths) {
    const std::string code(25, 'C');
    const std::string name(60, 'N');
    load(11, AccountXml({{123, code},
                         {124, name},
                         {125, "3"},
                         {121, "1234567890123456"},
                         {173, "ABCDEFGHIJKLMN"},
                         {1217, "1234567890123456789012"},
                         {116, "42x"},
                         {281, "7"}}));
    // The code is cut to 19 characters and the name to 48. The three fixed fields can be filled to
    // their last byte, so they are read with explicit lengths instead of up to a terminator.
    const HolderAccount& a = account(0);
    EXPECT_EQ(std::string(a.szCode), code.substr(0, 19));
    EXPECT_EQ(std::string(a.szName), name.substr(0, 48));
    EXPECT_EQ(a.nMarket, 3);
    EXPECT_EQ(std::string(a.szFundAccount, 16), "1234567890123456");
    EXPECT_EQ(std::string(a.szField173, 12), "ABCDEFGHIJKL");
    EXPECT_EQ(std::string(a.szField1217, 20), "12345678901234567890");
    // The number ends at the first character that is not a digit, so "42x" gives 42.
    EXPECT_EQ(a.nField116, 42);
    EXPECT_EQ(a.nCredit, 7);
    // A slot is narrower than the account's own code field: 14 characters against 19.
    EXPECT_EQ(slot(3), code.substr(0, 14));
}

TEST_F(HolderAccountsTest, ShortFixedFieldsArePaddedWithZeros) {
    load(11, AccountXml({{121, "12345"}, {173, "01"}}));
    const HolderAccount& a = account(0);
    EXPECT_EQ(std::string(a.szFundAccount, 16), std::string("12345") + std::string(11, '\0'));
    EXPECT_EQ(std::string(a.szField173, 12), std::string("01") + std::string(10, '\0'));
}

TEST_F(HolderAccountsTest, MissingFieldsGiveEmptyTextsAndZeros) {
    // An element without attributes still counts as an account. Its missing market reads as 0, so
    // it also takes slot 0.
    EXPECT_EQ(load(11, "<Value/>"), 1);
    const HolderAccount& a = account(0);
    EXPECT_STREQ(a.szCode, "");
    EXPECT_STREQ(a.szName, "");
    EXPECT_EQ(a.nMarket, 0);
    EXPECT_EQ(a.nCredit, 0);
    EXPECT_EQ(a.nField246, 0);
    EXPECT_EQ(hasSlot(0), 1) << "an account without a market is 深A";
}

// A profile without a list is not the same as one with an empty list. Both return 0, but only the
// empty list clears the table, so the return value alone does not tell what the table holds.
TEST_F(HolderAccountsTest, NoListLeavesTheTableAsItWas) {
    load(11, kOrdinarySh + kCreditSh);
    struct Case {
        const char* what;
        std::string login;
    };
    const Case cases[] = {
        {"no Gddms", LoginXml(11, "")},
        {"no Values", LoginXml(11, "<Gddms/>")},
    };
    for (const Case& c : cases) {
        setLogin(c.login);
        EXPECT_EQ(LoadHolderAccountsCore(), 0) << c.what;
        EXPECT_EQ(g_pSettings->m_nHolderCount, 2) << c.what;
        EXPECT_EQ(slot(2), "A1") << c.what;
    }
    host.setCurrentClient(nullptr);
    EXPECT_EQ(LoadHolderAccountsCore(), 0);
    EXPECT_EQ(g_pSettings->m_nHolderCount, 2);
}

TEST_F(HolderAccountsTest, AnEmptyListClearsTheCountAndEverySlotFlag) {
    load(11, kOrdinarySh);
    EXPECT_EQ(load(11, ""), 0);
    EXPECT_EQ(g_pSettings->m_nHolderCount, 0);
    for (int i = 0; i < kDefaultHolderSlots; ++i) EXPECT_EQ(hasSlot(i), 0) << i;
}

TEST_F(HolderAccountsTest, TheTableStopsAtItsSize) {
    std::string values;
    // Two accounts more than fit, each with its index as code. The last one kept is "499", so the
    // table holds 500 and the surplus is dropped from the end.
    for (int i = 0; i < kMaxHolderAccounts + 2; ++i)
        values += AccountXml({{123, std::to_string(i)}, {125, "4"}});
    EXPECT_EQ(load(11, values), kMaxHolderAccounts);
    EXPECT_STREQ(account(kMaxHolderAccounts - 1).szCode, "499");
}

TEST_F(HolderAccountsTest, TheClientIsReleased) {
    load(11, kOrdinarySh);
    EXPECT_EQ(host.currentClient()->refs(), 0);
}

}  // namespace
}  // namespace qvtest
