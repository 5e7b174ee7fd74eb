// The shareholder-account combo of the feature windows, filled from the settings object.
#include "features/common/holder_combo.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "support/combo_lines.h"
#include "win32sim/win32sim.h"

namespace {

// Fills a simulated combo box from account tables and checks its lines, its selection and the
// account behind a line. FillHolderCombo and FillHolderComboByMarket read the global settings
// object and make the form save its data, while FillHolderComboFrom takes a table and a policy
// directly. A line's item data is the account's index in its table, and ChosenHolder and
// SelectHolderOfMarket rely on it to get from a line back to a record. The fixture therefore swaps
// in its own settings object for the length of a test.
struct Account {
    const char* code;
    int market;
};

// A form that counts how often its controls' data were saved into its members, and whether the
// combo held anything when they were.
class RecordingForm : public CWnd {
public:
    void DoDataExchange(CDataExchange* dx) override {
        // The flag is TRUE when data go from the controls to the members, so loads are not counted
        // as saves.
        if (dx->m_bSaveAndValidate) ++saves;
        itemsWhenSaved = static_cast<int>(SendDlgItemMessage(1020, CB_GETCOUNT));
    }
    int saves = 0;
    // Minus one means no exchange took place, which keeps that apart from an exchange that found
    // the combo empty.
    int itemsWhenSaved = -1;
};

class HolderComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        // Kept before the global is replaced, so TearDown can put it back.
        m_previous = g_pSettings;
        m_settings = std::make_unique<SettingsObject>();
        g_pSettings = m_settings.get();
        form.Attach(CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, 100, 80, 300, 200,
                                    nullptr, nullptr, nullptr, nullptr));
        combo.Attach(CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                                     10, 10, 150, 200, form.m_hWnd, reinterpret_cast<HMENU>(1020),
                                     nullptr, nullptr));
        // A leftover line, so a fill that does not empty the combo first fails on its expected
        // lines.
        combo.AddString("stale");
    }
    void TearDown() override {
        // The combo is a child of the form and goes first; destroying the form would take the
        // child window with it.
        combo.DestroyWindow();
        form.DestroyWindow();
        // Must happen before the fixture frees its settings object, or the global would point to
        // freed memory.
        g_pSettings = m_previous;
    }

    void setAccounts(const std::vector<Account>& accounts) {
        for (size_t i = 0; i < accounts.size(); ++i) {
            HolderAccount& a = m_settings->m_Holders[i];
            // Copied without a length check, so test codes have to fit the record's array.
            std::strcpy(a.szCode, accounts[i].code);
            a.nMarket = static_cast<int16_t>(accounts[i].market);
        }
        // The count includes accounts with an empty code; it is the fill that decides to stop at
        // one.
        m_settings->m_nHolderCount = static_cast<int>(accounts.size());
    }
    std::vector<std::string> lines() const { return qvtest::ComboLines(combo.m_hWnd); }

    RecordingForm form;
    CComboBox combo;

private:
    std::unique_ptr<SettingsObject> m_settings;
    SettingsObject* m_previous = nullptr;
};

TEST_F(HolderComboTest, EachMarketHasItsLineAndTheItemDataIsTheAccountsIndex) {
    setAccounts({{"S0", 0},
                 {"H1", 1},
                 {"S2", 2},
                 {"H3", 3},
                 {"T12", 12},
                 {"T13", 13},
                 {"T14", 14},
                 {"X8", 8},
                 {"X9", 9},
                 {"X5", 5},
                 {"S0b", 0}});
    FillHolderCombo(&form, &combo);
    // The number after # is the item data. X8, X9 and X5 hold indexes 7 to 9 and get no line, so
    // the line after #6 is #10.
    EXPECT_EQ(lines(), (std::vector<std::string>{"深A S0 #0", "沪A H1 #1", "深B S2 #2", "沪B H3 #3",
                                                 "三板 T12 #4", "三板B T13 #5", "三板港 T14 #6",
                                                 "深A S0b #10"}));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(form.saves, 1);
    EXPECT_EQ(form.itemsWhenSaved, 0);  // emptied first
}

TEST_F(HolderComboTest, SkippedMarketsKeepTheIndexesOfTheRest) {
    setAccounts({{"H1", 1}, {"X8", 8}, {"H3", 3}});
    FillHolderCombo(&form, &combo);
    // H3 is the second line but the third account, so its item data stays 2.
    EXPECT_EQ(lines(), (std::vector<std::string>{"沪A H1 #0", "沪B H3 #2"}));
}

TEST_F(HolderComboTest, TheFirstAccountWithoutACodeEndsTheList) {
    setAccounts({{"S0", 0}, {"H1", 1}, {"", 1}, {"H3", 3}});
    FillHolderCombo(&form, &combo);
    // The count says four, yet the empty code at index 2 stops the fill and H3 behind it is never
    // reached.
    EXPECT_EQ(lines(), (std::vector<std::string>{"深A S0 #0", "沪A H1 #1"}));
}

TEST_F(HolderComboTest, TheShenzhenComboKeepsShenzhenAAndBOnly) {
    setAccounts({{"H1", 1}, {"S0", 0}, {"T12", 12}, {"S2", 2}, {"H3", 3}});
    FillHolderComboByMarket(&form, &combo);
    // The indexes count the whole table, including the accounts left out: S0 is second there and
    // S2 fourth.
    EXPECT_EQ(lines(), (std::vector<std::string>{"深A S0 #1", "深B S2 #3"}));
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(form.saves, 1);
}

TEST_F(HolderComboTest, WithoutAccountsTheComboIsEmpty) {
    FillHolderCombo(&form, &combo);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    // Without a settings object the fill must still clear the combo, so a new stale line is added
    // to prove it.
    g_pSettings = nullptr;
    combo.AddString("stale");
    FillHolderCombo(&form, &combo);
    EXPECT_EQ(combo.GetCount(), 0);
}

struct PolicyCase {
    const char* name;
    HolderComboPolicy policy;
    std::vector<std::string> lines;
};

// Only markets 1 and 3 have an entry, so accounts of other markets get no line under this policy.
constexpr HolderLine kShanghaiLines[] = {{1, 10068}, {3, 10069}};

TEST_F(HolderComboTest, APolicyRowDecidesTheLinesOfAWindowsOwnTable) {
    HolderAccount table[6] = {};
    const Account accounts[] = {{"S0", 0}, {"X8", 8}, {"H1", 1}, {"X9", 9}, {"H3", 3}, {"S2", 2}};
    for (int i = 0; i < 6; ++i) {
        std::strcpy(table[i].szCode, accounts[i].code);
        table[i].nMarket = static_cast<int16_t>(accounts[i].market);
    }
    // Index 2 is H1. The mark matters only to a policy made with true: the first case still lists
    // H1 as #2, the Shanghai case drops it.
    table[2].nCredit = 1;
    const PolicyCase cases[] = {
        {"every market",
         MakeHolderComboPolicy(kEveryMarketLine),
         {"深A S0 #0", "沪A H1 #2", "沪B H3 #4", "深B S2 #5"}},
        {"Shanghai, 281 skipped", MakeHolderComboPolicy(kShanghaiLines, true), {"沪B H3 #4"}},
        {"Shenzhen", MakeHolderComboPolicy(kShenzhenMarketLines), {"深A S0 #0", "深B S2 #5"}},
    };
    for (const PolicyCase& c : cases) {
        // The combo is not cleared between cases, so lines of the previous policy would show up
        // here if the fill kept them.
        FillHolderComboFrom(combo, table, 6, c.policy);
        EXPECT_EQ(lines(), c.lines) << c.name;
        EXPECT_EQ(combo.GetCurSel(), 0) << c.name;
        // Index -1 asks for the height of the selection field, not of a list line.
        EXPECT_EQ(combo.GetItemHeight(-1), 16) << c.name;
        EXPECT_EQ(ChosenHolder(combo, table, 6), &table[combo.GetItemData(0)]) << c.name;
    }
    combo.SetCurSel(1);
    EXPECT_STREQ(ChosenHolder(combo, table, 6)->szCode, "S2");
}

TEST_F(HolderComboTest, AnEmptyComboOrNoSelectionHasNoAccount) {
    HolderAccount table[1] = {};
    // The single record has an empty code, so the list ends before its first line.
    FillHolderComboFrom(combo, table, 1, MakeHolderComboPolicy(kEveryMarketLine));
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(ChosenHolder(combo, table, 1), nullptr);
    std::strcpy(table[0].szCode, "S0");
    FillHolderComboFrom(combo, table, 1, MakeHolderComboPolicy(kEveryMarketLine));
    combo.SetCurSel(-1);
    EXPECT_EQ(ChosenHolder(combo, table, 1), nullptr);
    combo.SetCurSel(0);
    // The line's index 0 is not below a table size of 0, so nothing is read from the table.
    EXPECT_EQ(ChosenHolder(combo, table, 0), nullptr);  // the table holds no such account
}

TEST_F(HolderComboTest, FiveHundredAccountsAllGetALine) {
    // One account more than the limit, with codes A0 to A500. The combo stops at the limit and its
    // last line is A499.
    std::vector<HolderAccount> table(kMaxHolderAccounts + 1);
    for (int i = 0; i <= kMaxHolderAccounts; ++i)
        std::snprintf(table[i].szCode, sizeof table[i].szCode, "A%d", i);
    FillHolderComboFrom(combo, table.data(), kMaxHolderAccounts + 1,
                        MakeHolderComboPolicy(kEveryMarketLine));
    EXPECT_EQ(combo.GetCount(), kMaxHolderAccounts);
    combo.SetCurSel(kMaxHolderAccounts - 1);
    EXPECT_STREQ(ChosenHolder(combo, table.data(), kMaxHolderAccounts)->szCode, "A499");
}

TEST_F(HolderComboTest, AMarketSelectsItsFirstLineAndAMarketWithoutOneLeavesTheSelection) {
    setAccounts({{"S0", 0}, {"X8", 8}, {"H1", 1}, {"H1b", 1}, {"T12", 12}});
    FillHolderCombo(&form, &combo);
    HolderAccount* table = g_pSettings->m_Holders;
    // H1 and H1b share market 1; the earlier line wins.
    EXPECT_TRUE(SelectHolderOfMarket(combo, table, 5, 1));
    EXPECT_STREQ(ChosenHolder(combo, table, 5)->szCode, "H1");
    EXPECT_TRUE(SelectHolderOfMarket(combo, table, 5, 12));
    EXPECT_STREQ(ChosenHolder(combo, table, 5)->szCode, "T12");
    // Market 8 has a record but no line; 5 (a further Shanghai market) has neither.
    for (int market : {8, 5, 2}) {
        // A failed search must leave T12 chosen rather than clear the selection or move it.
        EXPECT_FALSE(SelectHolderOfMarket(combo, table, 5, market)) << market;
        EXPECT_STREQ(ChosenHolder(combo, table, 5)->szCode, "T12") << market;
    }
    // A line naming no account of the table is passed over.
    EXPECT_FALSE(SelectHolderOfMarket(combo, table, 2, 1));
    // A null table is refused whatever count comes with it.
    EXPECT_FALSE(SelectHolderOfMarket(combo, nullptr, 5, 0));
}

}  // namespace
