// The agreed-repurchase trade window as it opens and lists: its tabs and first list per trade
// and broker, what the host list is sent and in which order, the answers kept in the cache, the
// account and contract combos, the purpose lists, the form's dates and the keyboard's chain.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "agreed_trade_fixture.h"
#include "core/settings.h"
#include "host/list_messages.h"
#include "support/combo_lines.h"
#include "win32sim/win32sim.h"

namespace {

using qvtest::kAccount;
using qvtest::kCode;
using qvtest::kTabs;

// Each test keeps one host while it closes a trade and opens another, so the request log runs on.
// The list's own log starts afresh with each window, which lets its first entry be read as the
// priming of that opening.
class AgreedTradeWindowTest : public qvtest::AgreedTradeTest {};

TEST_F(AgreedTradeWindowTest, TabsAndTheirListsFollowTheTradeAndTheBroker) {
    const struct {
        const char* code;
        int broker;
        std::vector<std::string> titles;
        // Function of tab 0's list: 2072 for YDGH_LYJY with each broker here, 2070 for YDGH_CSJY,
        // but 1114 with broker 40, whose holdings tab comes first.
        int first;
        int third;  // the list of tab 2
    } cases[] = {
        {"YDGH_CSJY", 7, {"标的证券", "股票持仓", "产品利率", "授信额度"}, 2070, 2090},
        {"YDGH_LYJY", 7, {"未购回合约", "股票持仓", "产品利率", "授信额度"}, 2072, 2090},
        {"YDGH_CSJY", 40, {"股票持仓", "标的证券", "产品利率", "授信额度"}, 1114, 2090},
        {"YDGH_LYJY", 40, {"未购回合约", "股票持仓", "产品利率", "授信额度"}, 2072, 2090},
        {"YDGH_CSJY", 50, {"标的证券", "股票持仓", "授信额度"}, 2070, 2092},
        {"YDGH_LYJY", 50, {"未购回合约", "股票持仓", "授信额度"}, 2072, 2092},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " broker " + std::to_string(c.broker));
        // Counted before the opening because 2072 and 2090 are sent in several cases, so what can
        // be checked is the growth by one within this case.
        const size_t firstSent = requests(c.first).size(), thirdSent = requests(c.third).size();
        openTrade(c.code, {.qsid = c.broker});
        EXPECT_EQ(tabTitles(), c.titles);
        ASSERT_FALSE(list()->handovers().empty());
        EXPECT_EQ(list()->handovers()[0].function, c.first);
        EXPECT_FALSE(list()->handovers()[0].sent) << "the priming job is never sent";
        ASSERT_EQ(requests(c.first).size(), firstSent + 1);
        EXPECT_TRUE(request(c.first).fields.empty());
        EXPECT_EQ(request(c.first).tag, static_cast<WPARAM>(c.first));
        // Tabs count from 0. Broker 50 has no 产品利率 tab, so its tab 2 is the credit line with
        // function 2092, while the four-tab layouts have 2090 there.
        chooseTab(kTabs, 2);
        ASSERT_EQ(requests(c.third).size(), thirdSent + 1);
        EXPECT_EQ(request(c.third).tag, static_cast<WPARAM>(c.third));
        close();
    }
}

TEST_F(AgreedTradeWindowTest, TheListIsPrimedAskedAndShownInItsOwnOrder) {
    openTrade("YDGH_CSJY");
    // The order is compared exactly. Each stage ends with a 0x2340 that hands over a job, and the
    // 0x2341 in front of it gives the mode the job is taken in. The 0x2342 comes with the answer
    // alone and has to precede its job.
    EXPECT_EQ(listTrace(), (std::vector<std::string>{
                               "0x2341 (18,1)", "0x2341 (16,1)", "0x2340 job",       // primed
                               "0x2341 (18,1)", "0x2340 job",                        // asked
                               "0x2341 (18,1)", "0x2342 (10001,255)", "0x2340 job",  // answered
                           }));
    EXPECT_FALSE(host.busy());

    // A failed list shows its failure without a box, and is not kept.
    host.backend.on(2090, hostsim::Answer::Error(-1, "查询失败"));
    const size_t before = list()->messages().size(), boxes = host.gui.boxes().size();
    chooseTab(kTabs, 2);
    // A later tab is not primed: its job is handed over once as asked and once as failed. The
    // failure differs by its mode, (1,1) in place of (18,1), and goes without a 0x2342.
    EXPECT_EQ(listTrace(before), (std::vector<std::string>{"0x2341 (18,1)", "0x2340 job",
                                                           "0x2341 (1,1)", "0x2340 job"}));
    EXPECT_EQ(host.gui.boxes().size(), boxes);
    EXPECT_FALSE(host.backend.isCached("C1", "YDGH_CSJY_2090"));
    EXPECT_FALSE(host.busy());

    // A refresh asks the selected tab's list again; a zoom does not.
    host.backend.on(2090, hostsim::Answer::Ok({}));
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(requests(2090).size(), 2u);
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 1, FEATUREREFRESH_ZOOM), 1);
    EXPECT_EQ(requests(2090).size(), 2u);
}

TEST_F(AgreedTradeWindowTest, GoodListsAreKeptUnderTheKeysOfTheTrade) {
    // The guarantee trade goes first: once YDGH_CSJY has been listed, its keys are in the same
    // client's cache and the checks below that they are absent could not hold.
    openTrade("YDGH_LYJY");
    for (int tab : {1, 2, 3}) chooseTab(kTabs, tab);
    EXPECT_TRUE(host.backend.isCached("C1", "_CJBHCHX_"));
    EXPECT_TRUE(host.backend.isCached("C1", "_LYJYGFCX_"));
    for (const char* key : {"YDGH_CSJY_2090", "YDGH_CSJY_2092", "YDGH_CSJY_1114", "2090"})
        EXPECT_FALSE(host.backend.isCached("C1", key)) << key;
    close();

    openTrade("YDGH_CSJY");
    // The opening has already asked tab 0, so the loop starts at 1 and the four lists are all
    // answered after it.
    for (int tab : {1, 2, 3}) chooseTab(kTabs, tab);
    for (const char* key : {"YDGH_CSJY_2070", "YDGH_CSJY_1114", "YDGH_CSJY_2090", "YDGH_CSJY_2092"})
        EXPECT_TRUE(host.backend.isCached("C1", key)) << key;
}

TEST_F(AgreedTradeWindowTest, TheAccountComboListsTradingAccountsUpToTheFirstWithoutCode) {
    // Pairs of account code and market, loaded before the opening that fills the combo. The entry
    // without a code at index 5 ends the reading, so Z2 behind it is not listed.
    qvtest::LoadSettingsHolders(
        {{"S0", 0}, {"X8", 8}, {"H1", 1}, {"B3", 3}, {"T14", 14}, {"", 0}, {"Z2", 2}});
    openTrade("YDGH_CSJY");
    // The number after # is the index into the loaded holders, not the line in the combo: X8 of
    // market 8 is skipped, so H1 on the second line carries 2.
    EXPECT_EQ(qvtest::ComboLines(item(kAccount)),
              (std::vector<std::string>{"深A S0 #0", "沪A H1 #2", "沪B B3 #3", "三板港 T14 #4"}));
    EXPECT_EQ(text(kAccount), "深A S0");

    // A changed client refills it; the guarantee trade lists contracts instead.
    qvtest::LoadSettingsHolders({{"H9", 1}});
    // No pump follows, so the refill has to be complete when the message returns, with the old
    // lines gone.
    SendMessageA(feature()->GetHwnd(), UM_SESSIONCHANGED, 0, 0);
    EXPECT_EQ(qvtest::ComboLines(item(kAccount)), (std::vector<std::string>{"沪A H9 #0"}));
}

TEST_F(AgreedTradeWindowTest, TheGuaranteeTradeChoosesAmongItsContractsByDealNumber) {
    // Set before the opening, which asks 2072 at once. Field 1227 packs four parts separated by
    // \x01, and the last is the deal number the combo shows. The literal is broken after each \x01
    // because a hex escape swallows every hex digit behind it: joined up, \x01 and 600000 would be
    // read as one character.
    host.backend.on(2072, hostsim::Answer::Ok({{{1227,
                                                 "C1\x01"
                                                 "600000\x01"
                                                 "1000\x01"
                                                 "D-01"}},
                                               {{1227,
                                                 "C2\x01"
                                                 "000001\x01"
                                                 "500\x01"
                                                 "D-02"}}}));
    openTrade("YDGH_LYJY");
    EXPECT_EQ(qvtest::ComboLines(item(kAccount)), (std::vector<std::string>{"D-01 #0", "D-02 #1"}));
    EXPECT_EQ(text(kAccount), "D-01");
    EXPECT_EQ(text(3024), "初始成交编号:");
    EXPECT_EQ(text(2030), "合并履约保障比例:");
    EXPECT_FALSE(visible(qvtest::kConsent));
    // With the repurchase date and the amount disabled, this trade's keyboard chain goes from the
    // initial date straight back to the combo.
    EXPECT_FALSE(enabled(qvtest::kRepurchase));
    EXPECT_FALSE(enabled(qvtest::kAmount));

    // A contract row of the list chooses its contract in the combo.
    pick(1);
    EXPECT_EQ(text(kAccount), "D-02");
}

TEST_F(AgreedTradeWindowTest, PurposesComeFromTheConfigurationOrBroker12sList) {
    // The configured text is split at semicolons and the reading stops at the first empty part:
    // a;b;;c gives a and b, and c is left out.
    openTrade("YDGH_CSJY", {.qsid = 40, .csjyzjyt = "a;b;;c"});
    EXPECT_EQ(qvtest::ComboLines(item(qvtest::kPurposeList)),
              (std::vector<std::string>{"a #0", "b #0"}));
    EXPECT_TRUE(visible(qvtest::kPurposeList));
    EXPECT_FALSE(visible(qvtest::kPurpose));
    EXPECT_EQ(rectOf(qvtest::kPurposeList).top, rectOf(qvtest::kPurpose).top);
    close();

    openTrade("YDGH_CSJY", {.qsid = 12});
    EXPECT_EQ(qvtest::ComboLines(item(qvtest::kPurposeList)),
              (std::vector<std::string>{"1.补充流动资金 #0", "2.投资 #0", "3.突发事件应急 #0",
                                        "4.日常生活需要 #0", "5.其他 #0"}));
    EXPECT_EQ(text(qvtest::kPurposeList), "1.补充流动资金");
    EXPECT_TRUE(visible(qvtest::kNotice));
    EXPECT_TRUE(visible(12036));
    EXPECT_FALSE(enabled(qvtest::kAmount));
    EXPECT_FALSE(enabled(qvtest::kInitial));
    // The maximum amount takes the amount's row, which moves one row down.
    EXPECT_EQ(rectOf(2036).top, rectOf(2032).top - (rectOf(12033).top - rectOf(3022).top));
}

TEST_F(AgreedTradeWindowTest, Broker50RestacksTheFormBelowTheDatesWithoutTwoRows) {
    openTrade("YDGH_CSJY", {.qsid = 50});
    EXPECT_FALSE(visible(2028));
    EXPECT_FALSE(visible(12031));
    // The distance between two neighbouring rows, taken from the form so that the places below are
    // counted in rows.
    const int pitch = rectOf(kCode).top - rectOf(kAccount).top;
    EXPECT_EQ(rectOf(12035).top, rectOf(qvtest::kRepurchase).top + pitch);
    EXPECT_EQ(rectOf(2035).top, rectOf(12035).top + 3);
    EXPECT_EQ(rectOf(qvtest::kOrder).top, rectOf(qvtest::kRepurchase).top + 9 * pitch);
    // 300 * 6 / 4 is 450 pixels, an upper limit for the strip with broker 50's three tabs.
    EXPECT_LT(rectOf(kTabs).right - rectOf(kTabs).left, 300 * 6 / 4);
}

TEST_F(AgreedTradeWindowTest, TheFormResetsItsDatesByBroker) {
    // The clock is fixed before the first opening and close to the year's end, so that some
    // offsets cross into 2027: 0 days for broker 15, 4 for 12, 360 for 40 and 3 for 7. The
    // guarantee trade keeps today even with broker 40.
    win32sim::SetNowLocal(2026, 12, 28);
    const struct {
        const char* code;
        int broker;
        const char* repurchase;
    } cases[] = {
        {"YDGH_CSJY", 15, "2026-12-28"}, {"YDGH_CSJY", 12, "2027-01-01"},
        {"YDGH_CSJY", 40, "2027-12-23"}, {"YDGH_CSJY", 7, "2026-12-31"},
        {"YDGH_LYJY", 40, "2026-12-28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " broker " + std::to_string(c.broker));
        openTrade(c.code, {.qsid = c.broker});
        EXPECT_EQ(day(qvtest::kInitial), "2026-12-28");
        EXPECT_EQ(day(qvtest::kRepurchase), c.repurchase);
        const auto range = pickerRange(qvtest::kRepurchase);
        EXPECT_EQ(range.first.wYear, 1983);
        EXPECT_EQ(range.second.wYear, 2037);
        EXPECT_TRUE(SendMessageA(item(qvtest::kConsent), BM_GETCHECK, 0, 0) == BST_CHECKED ||
                    !visible(qvtest::kConsent));
        close();
    }
}

TEST_F(AgreedTradeWindowTest, TabDownAndEnterStepAlongTheTradesChain) {
    openTrade("YDGH_CSJY");
    const struct {
        int from;
        int key;
        int to;
    } steps[] = {
        {kAccount, VK_TAB, kCode},
        {kCode, VK_RETURN, qvtest::kQuantity},
        {qvtest::kQuantity, VK_DOWN, qvtest::kInitial},
        {qvtest::kInitial, VK_DOWN, qvtest::kInitial},  // the picker keeps its Down
        {qvtest::kInitial, VK_RETURN, qvtest::kRepurchase},
        {qvtest::kRepurchase, VK_TAB, qvtest::kAmount},
        {qvtest::kPurpose, VK_TAB, kAccount},
        {qvtest::kPurpose, VK_DOWN, qvtest::kPurpose},
    };
    for (const auto& s : steps) {
        // The focus is set anew for each step, so a wrong target in one does not shift those after
        // it.
        focus(s.from);
        pressKey(s.key);
        EXPECT_EQ(focusedId(), s.to) << s.from << " key " << s.key;
    }
    close();

    openTrade("YDGH_LYJY");
    focus(qvtest::kInitial);
    pressKey(VK_TAB);
    EXPECT_EQ(focusedId(), kAccount);
}

}  // namespace
