// The buy window's form per broker and feature code: where the moved controls end up (in the
// window's client pixels, from the template's dialog units with the stand-in's metrics), what
// they read and whether they show, and where the product list goes.
#include <cstring>

#include "base/strings/bounded_copy.h"
#include "core/settings.h"
#include "lc_buy_fixture.h"

namespace {

using qvtest::BrokerConfig;

struct Placed {
    int id;
    RECT rect;
    bool shown;
    const char* text = nullptr;  // null: not checked
};

struct FormCase {
    const char* name;
    const char* code;
    BrokerConfig config;
    std::vector<Placed> controls;
};

class LcBuyFormTest : public qvtest::LcBuyTest, public ::testing::WithParamInterface<FormCase> {};

using qvtest::Moved;
using qvtest::px;

TEST_P(LcBuyFormTest, TheRulesPlaceNameAndShowTheRows) {
    const FormCase& c = GetParam();
    openBuy(c.code, c.config);
    for (const Placed& p : c.controls) {
        EXPECT_EQ(rectOf(p.id), p.rect) << p.id;
        EXPECT_EQ(visible(p.id), p.shown) << p.id;
        if (p.text) {
            EXPECT_EQ(text(p.id), p.text) << p.id;
        }
    }
}

// The template's rectangles of the controls the cases look at.
const RECT kYield = px(75, 110, 78, 12), kEarly = px(75, 125, 78, 12);
const RECT kOrder = px(109, 140, 43, 14), kRenew = px(2, 141, 10, 9);
const RECT kRenewLabel = px(12, 168, 38, 8), kAutoRenew = px(18, 141, 54, 8);
const RECT kEndLabel = px(4, 168, 67, 9), kEndDate = px(75, 165, 78, 13);
const RECT kHint = px(7, 175, 144, 27), kAmount = px(75, 49, 66, 13);

RECT Sized(const RECT& r, int height) {
    return RECT{r.left, r.top, r.right, r.top + height};
}

INSTANTIATE_TEST_SUITE_P(
    Brokers, LcBuyFormTest,
    ::testing::Values(
        FormCase{"DefaultUnchanged",
                 "LC_BUY",
                 {},
                 {{12037, kYield, true},
                  {12039, kEarly, true},
                  {2010, kOrder, true, "下  单"},
                  {3009, kRenew, false},
                  {3014, px(170, 6, 475, 34), false},
                  {3015, kHint, false},
                  {3016, px(3, 7, 69, 8), false},
                  {3017, Sized(px(75, 4, 77, 84), 22), false},
                  {8140, px(32, 52, 40, 8), true, "委托金额:"},
                  {1918, px(157, 51, 10, 10), true, "元"}}},
        // The term row goes; renewal, end date and order button stack under the yields.
        FormCase{"Broker24",
                 "LC_BUY",
                 {.qsid = 24},
                 {{12035, px(75, 95, 78, 12), false},
                  {12037, Moved(kYield, 113, 143), true},
                  {12039, Moved(kEarly, 113, 166), true},
                  {30069, Moved(kAutoRenew, 27, 192), true, "自动展期:"},
                  {3009, Moved(kRenew, 113, 189), true},
                  {1149, Moved(kEndLabel, 6, 211), true},
                  {1131, Moved(kEndDate, 113, 208), true},
                  {2010, Moved(kOrder, 164, 243), true},
                  {3010, kRenewLabel, false},
                  {1918, px(157, 51, 10, 10), true, "张"},
                  {8140, px(32, 52, 40, 8), true, "委托数量:"},
                  {12030, px(17, 66, 55, 8), true, "最小买入数量:"}}},
        // The approximate quantity takes the amount's row; the renewal choices stack under the
        // yields; the hint is shown only with the configured text.
        FormCase{"Broker22WithoutTip",
                 "LC_BUY",
                 {.qsid = 22},
                 {{3020, Moved(px(75, 220, 77, 12), 113, 74), true},
                  {3021, Moved(px(19, 222, 53, 8), 29, 77), true},
                  {12007, Moved(kAmount, 113, 98), true},
                  {8140, Moved(px(32, 52, 40, 8), 48, 102), true, "委托数量"},
                  {1925, Moved(px(157, 222, 10, 10), 236, 77), true, "张"},
                  {12031, px(75, 65, 78, 12), false},
                  {12033, px(75, 80, 78, 12), false},
                  {12037, Moved(kYield, 113, 138), true},
                  {12039, Moved(kEarly, 113, 161), true},
                  {3119, Moved(px(75, 236, 88, 10), 113, 184), true},
                  {3118, Moved(px(75, 250, 84, 10), 113, 204), true},
                  {2010, Moved(kOrder, 164, 224), true},
                  {3015, Moved(kHint, 11, 224), false},
                  {3009, Moved(kRenew, 3, 185), false},
                  {3124, Sized(px(75, 256, 78, 88), 22), false}}},
        FormCase{"Broker22WithTip",
                 "LC_BUY",
                 {.qsid = 22, .bjhgLcBuyTipInfo = "请于交易时间内委托"},
                 {{3015, Moved(kHint, 11, 224), true, "请于交易时间内委托"}}},
        // Rule 19 of brokers 85 and 92 as for every broker: beside the order button, each
        // control its own height.
        FormCase{"Broker85WithRenewal",
                 "LC_BUY",
                 {.qsid = 85, .bHaveZQ = 1},
                 {{3010, Moved(kRenewLabel, 83, 217), true, "展期"},
                  {3009, Moved(kRenew, 68, 217), true},
                  {2010, kOrder, true}}},
        FormCase{"Broker85WithEndDate",
                 "LC_BUY",
                 {.qsid = 85, .bHaveZQ = 1, .bHaveZQZZRQ = 1},
                 {{3010, Moved(kRenewLabel, 18, 217), true},
                  {3009, Moved(kRenew, 3, 217), true},
                  {1149, Moved(kEndLabel, 6, 217), true},
                  {1131, Moved(kEndDate, 113, 211), true},
                  {2010, Moved(kOrder, 164, 235), true}}},
        // The account row above the product; the maximum quantity row under the yields, the
        // available balance, quantity and order button below it.
        FormCase{"Broker27WithAccountsAndMaximum",
                 "LC_BUY",
                 {.qsid = 27, .bHaveGDDM = 1, .haveMaxBuy = 1},
                 {{3014, px(170, 6, 475, 34), true},
                  {3016, px(3, 7, 69, 8), true},
                  {3017, Sized(px(75, 4, 77, 84), 22), true},
                  {3310, RECT{6, 34, 108, 46}, true, "产品代码:"},
                  {2026, RECT{3, 56, 108, 68}, true},
                  {12015, RECT{113, 29, 230, 51}, true},
                  {3311, RECT{113, 52, 171, 70}, true},
                  {12028, RECT{173, 52, 230, 70}, true},
                  {12026, RECT{3, 56, 108, 68}, false},
                  {12035, RECT{113, 74, 230, 92}, true},
                  {12038, RECT{5, 122, 109, 134}, true, "提前购回年收益率:"},
                  {12039, RECT{113, 119, 230, 137}, true},
                  {12033, RECT{113, 143, 230, 161}, false},
                  {12029, RECT{113, 143, 230, 161}, true},
                  {12041, RECT{5, 167, 109, 179}, true},
                  {12040, RECT{113, 164, 230, 182}, true},
                  {1924, RECT{236, 165, 251, 180}, true, "张"},
                  {8140, RECT{48, 189, 108, 201}, true, "委托数量:"},
                  {12007, RECT{113, 185, 212, 205}, true},
                  {3009, RECT{3, 212, 18, 226}, false},
                  {30069, RECT{27, 212, 108, 224}, false},
                  {2010, kOrder, true}}},
        // The account row in the product's place, code and name in one row; the trading unit
        // stays hidden while the maximum quantity row closes up under the yields.
        FormCase{"Broker53WithAccountsAndMaximum",
                 "LC_BUY",
                 {.qsid = 53, .bHaveGDDM = 1, .haveMaxBuy = 1},
                 {{3014, px(170, 6, 475, 34), true},
                  {3016, RECT{6, 11, 108, 23}, true},
                  {3017, RECT{113, 6, 230, 28}, true},
                  {2026, RECT{6, 33, 108, 45}, true},
                  {12015, RECT{113, 28, 173, 50}, true},
                  {12028, RECT{178, 28, 232, 46}, true},
                  {12026, RECT{3, 55, 108, 67}, false},
                  {12031, RECT{113, 55, 230, 73}, false},
                  {12032, RECT{48, 101, 108, 113}, false},
                  {12033, RECT{113, 98, 230, 116}, false},
                  {1920, px(157, 81, 10, 10), false},
                  {12035, RECT{113, 56, 230, 74}, true},
                  {12037, RECT{113, 78, 230, 96}, true},
                  {12038, RECT{5, 104, 109, 116}, true, "提前购回年收益率:"},
                  {12039, RECT{113, 101, 230, 119}, true},
                  {12029, RECT{113, 122, 230, 140}, true},
                  {12041, RECT{5, 146, 109, 158}, true},
                  {12040, RECT{113, 143, 230, 161}, true},
                  {1924, RECT{236, 144, 251, 159}, true, "张"},
                  {8140, RECT{48, 168, 108, 180}, true, "委托数量:"},
                  {12007, RECT{113, 164, 212, 184}, true},
                  {3009, RECT{3, 168, 18, 182}, false},
                  {3010, RECT{18, 230, 75, 242}, false, "续做"},
                  {1131, RECT{113, 226, 230, 246}, false},
                  {2010, RECT{164, 187, 229, 208}, true}}},
        // The account row stays; the renewal controls close up beside the amount; the
        // minimum-to-early-yield rows form a second column right of the account combo that the
        // maximum quantity row then lowers; the hint stands right-aligned under the order.
        FormCase{"Broker42WithAccountsAndMaximum",
                 "LC_BUY",
                 {.qsid = 42, .bHaveGDDM = 1, .haveMaxBuy = 1},
                 {{3016, px(3, 7, 69, 8), true},
                  {3017, Sized(px(75, 4, 77, 84), 22), true},
                  {2026, RECT{6, 34, 108, 46}, true},
                  {12028, RECT{113, 52, 230, 70}, true},
                  {3009, RECT{8, 103, 23, 117}, true},
                  {3010, RECT{18, 105, 75, 117}, true},
                  {1149, RECT{6, 103, 107, 117}, true},
                  {1131, RECT{113, 97, 230, 117}, true},
                  {3307, RECT{8, 120, 80, 135}, true},
                  {12030, RECT{259, 74, 361, 86}, true},
                  {12031, RECT{367, 74, 484, 92}, true},
                  {1919, RECT{487, 78, 502, 93}, true},
                  {12038, RECT{259, 166, 361, 178}, true},
                  {12033, RECT{367, 96, 484, 114}, true},
                  {1923, RECT{487, 162, 502, 177}, true},
                  {12029, RECT{113, 183, 230, 201}, true},
                  {12041, RECT{5, 207, 109, 219}, true},
                  {12040, RECT{113, 204, 230, 222}, true},
                  {12007, RECT{113, 225, 212, 245}, true},
                  {8140, RECT{48, 229, 108, 241}, true},
                  {2010, RECT{164, 248, 229, 269}, true},
                  {3015, RECT{13, 284, 229, 325}, true,
                   "委托时间：每个交易日的9：15-11：30、13：00-15: 10"}}},
        // Shenzhen contracts: the account row above, rolling periods and renewal under the
        // yields, the product information button hidden again for any case of the code.
        FormCase{"Broker32Shenzhen",
                 "LC_BUY_SZ",
                 {.qsid = 32},
                 {{3016, px(3, 7, 69, 8), true},
                  {2026, Moved(px(4, 7, 68, 8), 6, 34), true, "合约代码:"},
                  {12026, Moved(px(2, 22, 70, 8), 3, 56), true, "合约名称:"},
                  {12039, Moved(kEarly, 113, 211), true},
                  {12043, Moved(px(11, 313, 61, 8), 17, 235), true},
                  {12042, Moved(px(75, 312, 78, 12), 113, 232), true},
                  {3009, Moved(kRenew, 33, 253), true},
                  {30069, Moved(kAutoRenew, 27, 253), true, "自动续做"},
                  {2010, Moved(kOrder, 164, 268), true},
                  {3161, px(175, 4, 50, 14), false, "合约信息:"},
                  {3015, kHint, false}}},
        FormCase{"Broker32LowerCaseCode",
                 "lc_buy_sz",
                 {.qsid = 32},
                 {{2026, px(4, 7, 68, 8), true, "证券代码:"},
                  {3161, px(175, 4, 50, 14), false, "产品信息"},
                  {3015, kHint, true},
                  {12042, px(75, 312, 78, 12), false},
                  {2010, kOrder, true}}},
        // The contract variant: one column from under the accounts, hint and button below it.
        FormCase{"Broker32Contracts",
                 "WY_BUY_SZ",
                 {.qsid = 32},
                 {{3017, Sized(px(75, 4, 77, 84), 22), true},
                  {2026, Moved(px(4, 7, 68, 8), 6, 34), true, "合约代码:"},
                  {12015, Moved(Sized(px(75, 4, 78, 75), 22), 113, 31), true},
                  {12007, Moved(kAmount, 113, 98), true},
                  {12008, Moved(px(143, 49, 10, 13), 215, 120), true},
                  {1918, Moved(px(157, 51, 10, 10), 236, 118), true},
                  {12044, Moved(px(75, 329, 78, 12), 113, 142), true},
                  {3019, Moved(px(19, 207, 53, 8), 29, 166), true, "产品剩余额度:"},
                  {12037, Moved(kYield, 113, 226), true},
                  {1921, Moved(px(157, 96, 10, 10), 236, 187), true, "元"},
                  {1922, Moved(px(157, 112, 10, 10), 236, 208), true, "天"},
                  {1923, Moved(px(158, 125, 10, 10), 237, 229), true},
                  {2010, Moved(kOrder, 164, 254), true},
                  {3015, RECT{11, 286, 11 + 216, 286 + 82}, true},
                  {12039, Moved(kEarly, 113, 211), false},
                  {3009, Moved(kRenew, 3, 235), false}}}),
    [](const auto& info) { return std::string(info.param.name); });

class LcBuyTextTest : public qvtest::LcBuyTest {};

TEST_F(LcBuyTextTest, TheConfiguredUnitNamesTheUnitsAndAnotherThanYuanCountsQuantities) {
    const std::string cut(63, 'x');
    const struct {
        const char* unit;
        std::string shown;
        const char* amountLabel;
        const char* minimumLabel;
    } cases[] = {{"元", "元", "委托金额:", "最小买入金额:"},
                 {"份", "份", "委托数量:", "最小买入数量:"},
                 {"", "元", "委托金额:", "最小买入金额:"}};
    for (const auto& c : cases) {
        openBuy("LC_BUY", {.lcBuyJydw = c.unit});
        for (int id : {1918, 1919, 1920, 1924}) EXPECT_EQ(text(id), c.shown) << c.unit << id;
        EXPECT_EQ(text(8140), c.amountLabel) << c.unit;
        EXPECT_EQ(text(12030), c.minimumLabel) << c.unit;
    }
    // The configuration keeps 63 characters of a longer text.
    const std::string longUnit(80, 'x');
    openBuy("LC_BUY", {.lcBuyJydw = longUnit.c_str()});
    EXPECT_EQ(text(1918), cut);
}

TEST_F(LcBuyTextTest, Broker45ShowsTheConfiguredMinimumInRed) {
    openBuy("LC_BUY", {.qsid = 45});
    CopyText(g_Settings.szLCBUYZXMRJEGY, "10张(1000元)", sizeof g_Settings.szLCBUYZXMRJEGY);
    openBuy("LC_BUY", {.qsid = 45});
    EXPECT_EQ(std::string(buy()->MinAmountText()), "10张(1000元)");
    EXPECT_TRUE(hostCalled(12031, {"SetTextColor", "255"}));
    EXPECT_EQ(text(2026), "品种代码:");
    EXPECT_EQ(text(12030), "最小买入:");
    EXPECT_EQ(text(8140), "委托数量:");
    EXPECT_FALSE(visible(1919));
    openBuy("LC_BUY_SZ", {.qsid = 45});
    EXPECT_EQ(text(2026), "产品代码:");
}

struct ListPlaceCase {
    const char* code;
    BrokerConfig config;
    RECT rect;
};

class LcBuyListPlaceTest : public qvtest::LcBuyTest,
                           public ::testing::WithParamInterface<ListPlaceCase> {};

TEST_P(LcBuyListPlaceTest, TheListFillsTheRightPartUpToTheClientCorner) {
    const ListPlaceCase& c = GetParam();
    openBuy(c.code, c.config);
    RECT client{};
    GetClientRect(feature()->GetHwnd(), &client);
    SendMessageA(feature()->GetHwnd(), WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
    EXPECT_EQ(rectOf(100), c.rect);
}

// The account combo is 229 wide at its right and 22 high: 6h/5 = 26 beside it.
INSTANTIATE_TEST_SUITE_P(
    Brokers, LcBuyListPlaceTest,
    ::testing::Values(ListPlaceCase{"LC_BUY", {}, {255, 5, 1052, 512}},
                      // Under the notice: 9 + 51 + 5.
                      ListPlaceCase{"LC_BUY", {.qsid = 1}, {255, 65, 1052, 512}},
                      ListPlaceCase{"LC_BUY_SZ", {.qsid = 32}, {263, 30, 1052, 512}},
                      ListPlaceCase{"lc_buy_sz", {.qsid = 32}, {255, 5, 1052, 512}},
                      // Right of the minimum's unit plus its height, 5 inside on the right.
                      ListPlaceCase{"LC_BUY", {.qsid = 42}, {236 + 15 + 15, 5, 1047, 512}},
                      // The unit moved to the second column.
                      ListPlaceCase{"LC_BUY", {.qsid = 42, .bHaveGDDM = 1}, {517, 5, 1047, 512}},
                      // The account combo in the product combo's place, 230 at its right.
                      ListPlaceCase{"LC_BUY", {.qsid = 53, .bHaveGDDM = 1}, {256, 65, 1052, 512}}));

}  // namespace
