// The security entry of the agreed-repurchase trade window: the code typed (digits only), its
// market and name asked of the back end and, for a code of both exchanges, of the user in the
// market chooser; the account switched to the default holder of the security's market and its
// line selected; a list row's code taken, with the focus where the user goes on.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "agreed_trade_fixture.h"
#include "core/settings.h"
#include "hostsim/lib/window.h"
#include "win32sim/ui.h"

namespace {

using qvtest::kAccount;
using qvtest::kCode;
using qvtest::kName;
using Fields = std::vector<std::tuple<int, std::string>>;

constexpr UINT kChooser = 3074;
constexpr int kShenzhenButton = 3355, kShanghaiButton = 3356;

const hostsim::Answer kBothExchanges =
    hostsim::Answer::Ok({{{125, "0"}, {141, "深市名称"}}, {{125, "1"}, {141, "沪市名称"}}});

class AgreedTradeSecurityTest : public qvtest::AgreedTradeTest {
protected:
    void SetUp() override {
        AgreedTradeTest::SetUp();
        qvtest::LoadSettingsHolders({{"S0", 0}, {"H1", 1}, {"S2", 0}});
        qvtest::SetDefaultHolder(0, "S2");
        qvtest::SetDefaultHolder(1, "H1");
        g_pSettings->m_nCurHolder = -1;
    }
    // The chooser answered by the user's act; whether it opened.
    void answerChooser(std::function<void(hostsim::Window&)> act) {
        host.onModal(kChooser, [act](HWND dialog) {
            hostsim::Window chooser(dialog);
            act(chooser);
        });
    }
    // The result the chooser closed with, -1 when it never opened.
    static INT_PTR chooserResult() {
        for (const win32sim::DialogRecord& d : win32sim::Dialogs())
            if (d.templateId == kChooser) return d.result;
        return -1;
    }
};

TEST_F(AgreedTradeSecurityTest, ASixDigitCodeIsLookedUpForThirtySecondsWithTheWindowsTag) {
    host.backend.on(178, hostsim::Answer::Ok({{{125, "1"}, {141, "浦发银行"}}}));
    openTrade("YDGH_CSJY");
    type(kCode, "60000");
    EXPECT_TRUE(requests(178).empty());
    type(kCode, "600000");
    ASSERT_EQ(requests(178).size(), 1u);
    const hostsim::JobRecord& lookup = request(178);
    EXPECT_EQ(
        fields(lookup),
        (Fields{{140, "600000"}, {1217, ""}, {361, "1"}, {362, "PC.YDGH_CSJY"}, {130, "-1"}}));
    EXPECT_TRUE(lookup.field(130)->isInt);
    EXPECT_EQ(lookup.waits, (std::vector<uint32_t>{30000}));
    EXPECT_EQ(lookup.mode, hostsim::SendMode::Sync);
    EXPECT_EQ(text(kName), "浦发银行");
    // The Shanghai security takes the Shanghai account.
    EXPECT_EQ(text(kAccount), "沪A H1");
    EXPECT_EQ(g_pSettings->m_nCurHolder, 1);
}

TEST_F(AgreedTradeSecurityTest, ACodeOfBothExchangesAsksTheUserForItsMarket) {
    host.backend.on(178, kBothExchanges);
    const struct {
        const char* how;
        std::function<void(hostsim::Window&)> act;
        INT_PTR result;
        const char* name;
        const char* account;
    } cases[] = {
        {"Shanghai clicked", [](hostsim::Window& w) { w.click(kShanghaiButton); }, IDOK, "沪市名称",
         "沪A H1"},
        {"Enter on Shenzhen",
         [](hostsim::Window& w) {
             win32sim::ui::Focus(w.item(kShenzhenButton));
             win32sim::ui::PressKey(VK_RETURN);
         },
         IDOK, "深市名称", "深A S0"},
        {"Enter on Shanghai",
         [](hostsim::Window& w) {
             win32sim::ui::Focus(w.item(kShanghaiButton));
             win32sim::ui::PressKey(VK_RETURN);
         },
         IDOK, "沪市名称", "沪A H1"},
        // Closed without a choice: the account's own market, Shenzhen.
        {"Esc after Alt+F4",
         [](hostsim::Window& w) {
             win32sim::ui::Focus(w.item(kShanghaiButton));
             win32sim::ui::PressKey(VK_F4, win32sim::ui::kAlt);
             win32sim::ui::PressKey(VK_ESCAPE);
         },
         IDCANCEL, "深市名称", "深A S0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        win32sim::ClearDialogs();
        answerChooser(c.act);
        openTrade("YDGH_CSJY");
        type(kCode, "600000");
        EXPECT_EQ(chooserResult(), c.result);
        EXPECT_EQ(text(kName), c.name);
        EXPECT_EQ(text(kAccount), c.account);
        close();
    }
}

TEST_F(AgreedTradeSecurityTest, AShenzhenCodeSwitchesAShanghaiAccountToTheDefaultShenzhenHolder) {
    host.backend.on(178, hostsim::Answer::Ok({{{125, "0"}, {141, "平安银行"}}}));
    openTrade("YDGH_CSJY");
    choose(kAccount, 1);  // 沪A H1
    type(kCode, "000001");
    EXPECT_EQ(text(kName), "平安银行");
    EXPECT_EQ(text(kAccount), "深A S2");
    EXPECT_EQ(g_pSettings->m_nCurHolder, 2);

    // A code of the account's own market keeps the line the user chose.
    host.backend.on(178, hostsim::Answer::Ok({{{125, "0"}, {141, "万科A"}}}));
    choose(kAccount, 0);  // 深A S0
    type(kCode, "000002");
    EXPECT_EQ(text(kAccount), "深A S0");
    EXPECT_EQ(g_pSettings->m_nCurHolder, 0);
}

TEST_F(AgreedTradeSecurityTest, AFailedLookupKeepsNameAndMarketAndTheHostsMarketDecides) {
    host.backend.on(178, hostsim::Answer::Ok({{{125, "1"}, {141, "浦发银行"}}}));
    openTrade("YDGH_CSJY");
    type(kCode, "600000");
    host.backend.on(178, hostsim::Answer::Error(-1, "无此证券"));
    knowSecurity("000001", 0);
    const size_t boxes = host.gui.boxes().size();
    type(kCode, "000001");
    EXPECT_EQ(text(kName), "浦发银行");
    // The market the lookup told stays: Shanghai, the account's own.
    EXPECT_EQ(text(kAccount), "沪A H1");
    EXPECT_EQ(host.gui.boxes().size(), boxes);
}

TEST_F(AgreedTradeSecurityTest, ASecurityOfMarket4TakesAShenzhenAAccount) {
    // No row: the host's own market stands in.
    host.backend.on(178, hostsim::Answer::Ok({}));
    knowSecurity("300001", 4);
    openTrade("YDGH_CSJY");
    choose(kAccount, 1);  // 沪A H1
    type(kCode, "300001");
    EXPECT_EQ(text(kName), "");
    EXPECT_EQ(text(kAccount), "深A S0");
    EXPECT_EQ(g_pSettings->m_nCurHolder, 0);
}

TEST_F(AgreedTradeSecurityTest, TheCodeTakesDigitsOnly) {
    openTrade("YDGH_CSJY");
    type(kCode, "60a");
    EXPECT_EQ(text(kCode), "60");
    type(kCode, "6000001");
    EXPECT_EQ(text(kCode), "600000");
}

TEST_F(AgreedTradeSecurityTest, AListRowGivesItsCodeAndTheFocusGoesOnByTab) {
    host.backend.on(178, hostsim::Answer::Ok({{{125, "0"}, {141, "平安银行"}}}));
    openTrade("YDGH_CSJY");
    pick(1);
    EXPECT_EQ(text(kCode), "000001");
    EXPECT_EQ(text(kName), "平安银行");
    ASSERT_EQ(requests(178).size(), 1u);
    EXPECT_EQ(request(178).field(140)->value, "000001");
    EXPECT_EQ(focusedId(), qvtest::kQuantity);

    // A product-rate row carries no code: the code is emptied and the focus goes to it.
    chooseTab(qvtest::kTabs, 2);
    pick(0);
    EXPECT_EQ(text(kCode), "");
    EXPECT_EQ(focusedId(), kCode);
    // A row the answer does not have leaves the code as it is.
    type(kCode, "600036");
    pick(5);
    EXPECT_EQ(text(kCode), "600036");
}

TEST_F(AgreedTradeSecurityTest, TheGuaranteeTradesHoldingRowFillsTheCodeWithoutALookup) {
    host.backend.on(2072, hostsim::Answer::Ok({{{1227,
                                                 "C1\x01"
                                                 "600000\x01"
                                                 "1000\x01"
                                                 "D-01"}}}));
    openTrade("YDGH_LYJY");
    chooseTab(qvtest::kTabs, 1);
    pick(0);
    EXPECT_EQ(text(kCode), "000002");
    EXPECT_TRUE(requests(178).empty());
    EXPECT_EQ(text(kAccount), "D-01");
    // Rows of the other tabs are not read.
    chooseTab(qvtest::kTabs, 3);
    pick(0);
    EXPECT_EQ(text(kCode), "000002");
}

}  // namespace
