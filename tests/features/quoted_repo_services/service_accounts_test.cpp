// The shareholder accounts of the quoted-repurchase service windows: the window's table read
// from the login profile, each window's account combo by broker, and the holder code of a
// market's last account in the login profile.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "features/common/holder_table.h"
#include "features/quoted_repo_services/common/holder_markets.h"
#include "features/quoted_repo_services/common/service_holder_combos.h"
#include "support/combo_lines.h"
#include "support/feature/feature_window_test.h"

namespace {

// The attributes are inserted as they stand, so the caller must quote them. A test leaves one out
// to check how its absence is read.
std::string Account(const std::string& attributes) {
    return "<Value " + attributes + "/>";
}

// Keeps the accounts in the given order. That order decides the table index, which the combo lines
// show after the "#".
std::string AccountList(const std::vector<std::string>& accounts) {
    std::string values;
    for (const std::string& account : accounts) values += account;
    return "<Gddms><Values>" + values + "</Values></Gddms>";
}

// The fixture owns the table and the combo, so a test can load one profile after another into the
// same pair and see what the earlier load leaves behind.
class ServiceAccountsTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // The combo is a real child window of the host frame, because the loaders fill it and set
        // its item height through window messages.
        combo.Attach(CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                                     10, 10, 150, 200, host.frame(), nullptr, nullptr, nullptr));
    }
    void TearDown() override {
        // The combo goes first, as its parent frame belongs to the host that the base class tears
        // down.
        combo.DestroyWindow();
        FeatureWindowTest::TearDown();
    }

    // Replaces the profile of the current client, so one must be set. The root element is added
    // here, which lets a case pass nothing or only part of a list.
    void login(const std::string& content) {
        host.currentClient()->loginProfile.LoadXml("<ROOT>" + content + "</ROOT>");
    }
    // Each line's text and item data.
    std::vector<std::string> lines() const { return qvtest::ComboLines(combo.m_hWnd); }

    HolderTable table;
    CComboBox combo;
};

// One profile and the state expected after loading it. count is the size of the table and
// lineCount that of the combo; they differ when an account is kept without a line.
struct LoadCase {
    const char* name;
    bool client;
    std::string profile;
    int count;
    std::vector<std::string> lines;  // the first lines at most
    int lineCount;
    int16_t firstMarket;
    int32_t firstField246;
};

TEST_F(ServiceAccountsTest, TheTableAndTheComboFollowTheLoginProfile) {
    // Loaded first in every case, so that a profile which leaves the table alone shows these two
    // accounts and not an empty table.
    const std::string before = AccountList(
        {Account("F123=\"OLD0\" F125=\"1\" F246=\"5\""), Account("F123=\"OLD1\" F125=\"0\"")});
    std::vector<std::string> many;
    // One account more than the table takes: A0 to A499 are kept and A500 is left out.
    for (int i = 0; i < 501; ++i) many.push_back(Account("F123=\"A" + std::to_string(i) + "\""));
    // In the first case the table holds three accounts, but the second has no code and ends the
    // combo, so H1 gets no line either. In the second case only the line is skipped, and H1 keeps
    // its table index 2.
    const LoadCase cases[] = {
        {"an account without a holder code ends the combo",
         true,
         AccountList({Account("F123=\"S0\""), Account("F124=\"无代码\" F125=\"1\""),
                      Account("F123=\"H1\" F125=\"1\"")}),
         3,
         {"深A S0 #0"},
         1,
         0,
         -1},
        {"markets 8 and 9 are kept without a line; item data stay table indices",
         true,
         AccountList({Account("F123=\"X8\" F125=\"8\""), Account("F123=\"X9\" F125=\"9\""),
                      Account("F123=\"H1\" F125=\"1\"")}),
         3,
         {"沪A H1 #2"},
         1,
         8,
         -1},
        {"an empty list empties table and combo", true, "<Gddms><Values/></Gddms>", 0, {}, 0, 0, 0},
        {"a missing market is Shenzhen A, an empty field 246 is -1",
         true,
         AccountList({Account("F123=\"N\" F246=\"\"")}),
         1,
         {"深A N #0"},
         1,
         0,
         -1},
        {"no account list keeps the table",
         true,
         "<Gddms/>",
         2,
         {"沪A OLD0 #0", "深A OLD1 #1"},
         2,
         1,
         5},
        {"no client keeps the table", false, "", 2, {"沪A OLD0 #0", "深A OLD1 #1"}, 2, 1, 5},
        {"the 501st account is not read",
         true,
         AccountList(many),
         500,
         {"深A A0 #0", "深A A1 #1"},
         500,
         0,
         -1},
    };
    for (const LoadCase& c : cases) {
        // The case without a client leaves none set, so the client is put back before each round.
        host.setCurrentClient(host.findClient("C1"));
        login(before);
        LoadHolderAccounts(&host, table);
        login(c.profile);
        // Comes after login, which needs the current client.
        if (!c.client) host.setCurrentClient(nullptr);
        LoadHolderCombo(&host, table, combo,
                        ServiceHolderPolicy(ServiceHolderCombo::kEveryMarket, 0));
        EXPECT_EQ(table.count, c.count) << c.name;
        std::vector<std::string> shown = lines();
        EXPECT_EQ(static_cast<int>(shown.size()), c.lineCount) << c.name;
        // Cuts the lines to those the case names, such as the first 2 of 500. The full number was
        // compared above.
        shown.resize(std::min(shown.size(), c.lines.size()));
        EXPECT_EQ(shown, c.lines) << c.name;
        // The first line is selected after loading. An empty combo reports CB_ERR.
        EXPECT_EQ(combo.GetCurSel(), c.lineCount ? 0 : CB_ERR) << c.name;
        // Index -1 asks for the height of the selection field instead of a list line.
        EXPECT_EQ(combo.GetItemHeight(-1), 16) << c.name;
        // Also checked when the table is empty: the first record must then read as zeros, not as
        // the market 1 and field 246 value 5 loaded before.
        EXPECT_EQ(table.records[0].nMarket, c.firstMarket) << c.name;
        EXPECT_EQ(table.records[0].nField246, c.firstField246) << c.name;
    }
    // Each load that takes a reference to the client has to give it back, including the loads that
    // change nothing.
    EXPECT_EQ(host.findClient("C1")->refs(), 0);
}

// The attributes are out of order on purpose of the check: each value must be found by its field
// number, not by its position.
TEST_F(ServiceAccountsTest, AnAccountKeepsItsFieldsInTheirPlaces) {
    login(
        AccountList({Account("F124=\"张三\" F123=\"0012345678\" F125=\"13\" F116=\"-7\" "
                             "F121=\"F0000000000000001234\" F173=\"K173\" F1217=\"普通账户\" "
                             "F281=\"2\" F246=\"31\"")}));
    LoadHolderAccounts(&host, table);
    const HolderAccount& a = table.records[0];
    EXPECT_STREQ(a.szName, "张三");
    EXPECT_STREQ(a.szCode, "0012345678");
    EXPECT_EQ(a.nMarket, 13);
    EXPECT_EQ(a.nField116, -7);
    // The value fills the whole array and leaves no room for a terminating null, so it is compared
    // by size and not as a C string.
    EXPECT_EQ(std::string(a.szFundAccount, sizeof a.szFundAccount), "F000000000000000");  // cut
    EXPECT_STREQ(a.szField173, "K173");
    EXPECT_STREQ(a.szField1217, "普通账户");
    EXPECT_EQ(a.nCredit, 2);
    EXPECT_EQ(a.nField246, 31);
}

// The lines are given in full, so an extra market fails the case as surely as a missing one.
struct PolicyCase {
    ServiceHolderCombo combo;
    int broker;
    std::vector<std::string> lines;
};

TEST_F(ServiceAccountsTest, EachWindowsComboListsItsMarketsForTheBroker) {
    // The login profile and the settings table hold the same accounts; the settings table's
    // codes begin with "g". Shenzhen B has a nonzero field 281.
    struct Held {
        const char* code;
        int market;
    };
    // The position in this array is the number after "#" in the expected lines. X8 lies in a
    // market that none of the combos lists.
    const Held held[] = {{"S0", 0},   {"H1", 1},   {"S2", 2},   {"H3", 3},
                         {"T12", 12}, {"T13", 13}, {"T14", 14}, {"X8", 8}};
    std::vector<std::string> accounts;
    for (size_t i = 0; i < std::size(held); ++i) {
        const std::string credit = held[i].market == 2 ? " F281=\"1\"" : "";
        accounts.push_back(Account("F123=\"" + std::string(held[i].code) + "\" F125=\"" +
                                   std::to_string(held[i].market) + "\"" + credit));
        HolderAccount& own = g_pSettings->m_Holders[i];
        // Clears whatever the entry held before, so that only the three fields set below count.
        own = HolderAccount{};
        // The prefix shows where a line came from: "gS0" is read from the settings table and "S0"
        // from the login profile.
        std::snprintf(own.szCode, sizeof own.szCode, "g%s", held[i].code);
        own.nMarket = static_cast<int16_t>(held[i].market);
        own.nCredit = held[i].market == 2 ? 1 : 0;
    }
    g_pSettings->m_nHolderCount = static_cast<int>(std::size(held));
    login(AccountList(accounts));

    using enum ServiceHolderCombo;
    const std::vector<std::string> everyMarket = {"深A S0 #0",    "沪A H1 #1",   "深B S2 #2",
                                                  "沪B H3 #3",    "三板 T12 #4", "三板B T13 #5",
                                                  "三板港 T14 #6"};
    // The same window can list different markets for different brokers. The balance combo gives
    // both Shanghai markets for broker 114 but only Shenzhen A for broker 0. Skipped accounts
    // leave gaps in the numbers: broker 61 lists #0 and #2.
    const PolicyCase cases[] = {
        {kEveryMarket, 0, everyMarket},
        {kEarlyRepurchase, 32, {"深A gS0 #0"}},
        {kEarlyRepurchase, 61, {"深A gS0 #0", "深B gS2 #2"}},
        {kProxyEntrustment, 0, {"深A S0 #0", "沪A H1 #1"}},
        {kBalanceEntrustment, 114, {"沪A H1 #1", "沪B H3 #3"}},
        {kBalanceEntrustment, 0, {"深A S0 #0"}},
        {kSweepSigning, 0, {"深A gS0 #0", "沪A gH1 #1"}},
        {kAgencyAgreement, 27, {"沪A H1 #1", "沪B H3 #3"}},
        {kAgencyAgreement, 53, {"沪A H1 #1", "沪B H3 #3"}},
        {kAgencyAgreement, 12, {"深A S0 #0", "沪A H1 #1"}},
        {kAgencyAgreement, 42, {"深A S0 #0", "沪A H1 #1"}},
        {kAgencyAgreement, 36, {"深A S0 #0", "深B S2 #2"}},
        {kAgencyAgreement, 57, {"深A S0 #0", "深B S2 #2"}},
        {kAgencyAgreement,
         0,
         {"深A S0 #0", "沪A H1 #1", "深B S2 #2", "沪B H3 #3", "三板 T12 #4", "三板B T13 #5"}},
    };
    for (const PolicyCase& c : cases) {
        const std::string name = "combo " + std::to_string(static_cast<int>(c.combo)) +
                                 ", broker " + std::to_string(c.broker);
        const HolderComboPolicy& policy = ServiceHolderPolicy(c.combo, c.broker);
        // Emptied so that the count tells the source afterwards: 8 if the combo was loaded from
        // the login profile, 0 if it used the settings table.
        table.count = 0;
        LoadHolderCombo(&host, table, combo, policy);
        EXPECT_EQ(lines(), c.lines) << name;
        EXPECT_EQ(combo.GetCurSel(), 0) << name;
        EXPECT_EQ(combo.GetItemHeight(-1), 16) << name;
        // The settings table is not read again; the chosen line names its account.
        const bool ownTable = c.lines[0].find(" g") == std::string::npos;
        EXPECT_EQ(table.count, ownTable ? 8 : 0) << name;
        // The item data are indices into the table the policy reads from, so the chosen line must
        // be looked up in that same table.
        const HolderAccounts listed = ListedAccounts(table, policy);
        const HolderAccount* chosen = ChosenHolder(combo, listed.records, listed.count);
        ASSERT_NE(chosen, nullptr) << name;
        // The code is searched with a space on either side, so that a mere part of a longer code
        // does not match.
        EXPECT_NE(c.lines[0].find(std::string(" ") + chosen->szCode + " "), std::string::npos)
            << name;
    }
}

// A later account replaces an earlier one of the same market, and an account without F125 counts
// as market 0.
TEST_F(ServiceAccountsTest, TheHolderCodeOfAMarketIsItsLastAccount) {
    EXPECT_EQ(std::string(LastHolderCodeOfMarket(&host, 0)), "");
    login(AccountList({Account("F123=\"S0a\""), Account("F123=\"H1\" F125=\"1\""),
                       Account("F123=\"S0b\" F125=\"0\""), Account("F123=\"X\" F125=\"65536\"")}));
    // 65536 is 0x10000, whose low 16 bits are 0, so X counts as market 0 and, standing last, wins
    // over S0a and S0b.
    EXPECT_EQ(std::string(LastHolderCodeOfMarket(&host, 0)), "X");  // compared in 16 bits
    EXPECT_EQ(std::string(LastHolderCodeOfMarket(&host, 1)), "H1");
    EXPECT_EQ(std::string(LastHolderCodeOfMarket(&host, 3)), "");
    // Without a current client there is no profile to search, and the result is an empty code.
    host.setCurrentClient(nullptr);
    EXPECT_EQ(std::string(LastHolderCodeOfMarket(&host, 0)), "");
}

}  // namespace
