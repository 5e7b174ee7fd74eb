// The account that goes with a security: the switch to the default holder of the security's
// market, and the line of the account combo that the holder selection then chooses.
#include "features/common/holder_switch.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "support/feature/feature_window_test.h"

namespace {

class HolderSwitchTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        qvtest::ClearDefaultHolders();
        qvtest::SetDefaultHolder(0, "S2");
        qvtest::SetDefaultHolder(12, "T0");
        // Lines of accounts 0 to 3; the account after an empty code is never walked.
        qvtest::LoadSettingsHolders(
            {{"S0", 0}, {"H1", 1}, {"S2", 0}, {"H3", 1}, {"", 0}, {"S5", 0}});
        form.Attach(CreateWindowExA(0, "STATIC", "form", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                                    nullptr, nullptr, nullptr, nullptr));
        combo.Attach(CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                                     10, 10, 150, 200, form.m_hWnd, nullptr, nullptr, nullptr));
        for (int i : {0, 1, 2, 3, 5}) combo.SetItemData(combo.AddString("line"), i);
        g_pSettings->m_nCurHolder = -1;
    }
    void TearDown() override {
        combo.DestroyWindow();
        form.DestroyWindow();
        qvtest::ClearDefaultHolders();
        FeatureWindowTest::TearDown();
    }
    static HolderAccount account(const char* code, int market) {
        HolderAccount a{};
        std::strcpy(a.szCode, code);
        a.nMarket = static_cast<int16_t>(market);
        return a;
    }
    int selectedPosition() { return static_cast<int>(combo.GetItemData(combo.GetCurSel())); }

    CWnd form;
    CComboBox combo;
};

TEST_F(HolderSwitchTest, TheRecordTakesTheDefaultHolderOfTheTargetMarket) {
    host.currentClient()->user().KnowSecurity("300001", {.market = 4});
    const struct {
        int market;  // given; -1 asks the host
        int result;
        const char* code;
        int type;
        int switched;
    } cases[] = {
        {-1, 1, "S2", 0, 4},  // the host's market 4 takes the Shenzhen A holder
        {0, 1, "S2", 0, 0},  {12, 1, "T0", 12, 12},
        {1, 0, "H1", 1, -1},  // already the record's market
        {3, -1, "H1", 1, 3},  // no default holder there
        {7, -1, "H1", 1, 7},  // no market of a holder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.market);
        HolderAccount record = account("H1", 1);
        int16_t switched = -1;
        EXPECT_EQ(SwitchHolderForMarket(&host, record, "300001", c.market, &switched), c.result);
        EXPECT_STREQ(record.szCode, c.code);
        EXPECT_EQ(record.nMarket, c.type);
        EXPECT_EQ(switched, c.switched);
    }
    // An unknown code counts as market 0.
    HolderAccount record = account("H1", 1);
    EXPECT_EQ(SwitchHolderForMarket(&host, record, "999999", -1, nullptr), 1);
    EXPECT_STREQ(record.szCode, "S2");
}

TEST_F(HolderSwitchTest, TheComboChoosesByCodeHolderAndTheTwoFittingTypes) {
    const struct {
        const char* why;
        int selected;  // line selected before
        HolderChoice choice;
        int chosen;
        int line;  // position on the line selected after
    } cases[] = {
        {"no code: the first that fits", 0, {"", "H3", 1, -1}, 1, 1},
        {"no holder: the selected line fits", 3, {"600000", "", 1, -1}, 3, 3},
        {"no holder: else the first that fits", 0, {"600000", "", 1, -1}, 1, 1},
        {"the holder of type 2", 0, {"600000", "H3", 0, 1}, 3, 3},
        {"the holder of another type is not it", 3, {"600000", "S2", 1, 1}, 3, 3},
        {"an unknown holder: the first that fits", 0, {"600000", "H9", 1, 1}, 1, 1},
        {"nothing fits, no holder: position 0's line", 1, {"600000", "", 12, 13}, -1, 0},
        {"nothing fits, a holder: the line stays", 1, {"600000", "H9", 12, 13}, -1, 1},
        {"past an empty code nothing is walked", 0, {"600000", "S5", 12, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        combo.SetCurSel(c.selected);
        g_pSettings->m_nCurHolder = -7;
        EXPECT_EQ(SelectHolderInCombo(combo, c.choice), c.chosen);
        EXPECT_EQ(selectedPosition(), c.line);
        EXPECT_EQ(g_pSettings->m_nCurHolder, c.chosen >= 0 ? c.chosen : -7);
    }
}

}  // namespace
