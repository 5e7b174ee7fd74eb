// The pledge-financing contract windows ("KFY_ZYBC", "KFY_ZQ", "KFY_HK"): the contract list
// with its first contract taken at once, the second tab's list of the current contract, a
// contract row taken in its place, each window's trial and order, and the list below the tabs.
#include <gtest/gtest.h>

#include "financing_fixture.h"
#include "support/combo_lines.h"
#include "support/tab_titles.h"

namespace {

using hostsim::Answer;
using qvtest::Fields;

constexpr int kContract = 3225, kTabs = 3098, kOrder = 3070;

// The two contracts differ in every field, so a value found in a form, a box or a request tells
// which row it came from. The extension window reads 1184 as the rate and 251 as the interest; its
// confirmation takes 126 and 127 as the two dates and 250 as the initial amount.
const std::vector<hostsim::Row> kContracts = {
    {{759, "HT01"},
     {125, "1"},
     {1184, "5.5"},
     {126, "20260101"},
     {127, "20261231"},
     {250, "100000"},
     {251, "320.00"}},
    {{759, "HT02"},
     {125, "0"},
     {1184, "6.6"},
     {126, "20260202"},
     {127, "20270131"},
     {250, "200000"},
     {251, "640.00"}},
};

// The windows speak to the back end by function number: 1872 lists the contracts, 1886 runs the
// trial and 1884 places the order. No trial answer is installed here. A test that needs one must
// install it before open, because opening takes the first contract and asks its trial at once.
class FinancingContractTest : public qvtest::FinancingTest {
protected:
    void SetUp() override {
        FinancingTest::SetUp();
        knowSecurity("600036", 1);
        answer(1872, kContracts);
        answer(1884, {{{149, "申请已受理"}}});
    }
    size_t trials() const { return requests(1886).size(); }
    // The button is set before the click, because the confirmation comes up while the click is
    // being handled. IDOK lets the order go out, IDCANCEL stops it at the box.
    void order(int button) {
        host.gui.answer(button);
        click(kOrder);
    }
};

// --- supplementary pledge ---

constexpr int kHolder = 3228, kQuantity = 3057, kPledgeable = 3226, kRequired = 3227, kCode = 3029,
              kName = 3208, kProductType = 3066, kTerm = 3046;

// Fields 251, 253, 254, 256 and 257 fill the form. The other two are not checked in any control
// but travel on: 341 goes into the position request as field 1228, and 1227 goes unchanged into
// the order as field 250.
const hostsim::Row kPledgeTrial = {{251, "A123456789"}, {253, "5000"}, {254, "3000"},
                                   {256, "稳健型"},     {257, "90"},   {1227, "HT01,600036,1000"},
                                   {341, "K1"}};

TEST_F(FinancingContractTest, SupplementaryPledgeTakesTheFirstContractAndAsksItsTrial) {
    answer(1886, {kPledgeTrial});
    open("KFY_ZYBC");
    EXPECT_EQ(qvtest::TabTitles(item(kTabs)), (std::vector<std::string>{"合同查询", "标的持仓"}));
    EXPECT_EQ(fields(request(1872)), (Fields{{234, "2"}}));
    EXPECT_EQ(request(1872).tag, 1872u);
    EXPECT_EQ(text(kContract), "HT01");
    ASSERT_EQ(trials(), 1u);
    // No security is chosen yet, so the code (140) and the holder (123) go out empty and 125 is
    // "0". Once a position is taken, 125 becomes "1" and both are filled.
    EXPECT_EQ(fields(request(1886)),
              (Fields{{115, "2"}, {759, "HT01"}, {140, ""}, {123, ""}, {125, "0"}}));
    // Fields keeps only number and text, so the comparison above cannot tell an integer from a
    // string. Index 4 is field 125, the last of the five.
    EXPECT_TRUE(request(1886).fields[4].isInt);
    EXPECT_EQ(text(kHolder), "A123456789");
    EXPECT_EQ(text(kPledgeable), "5000");
    EXPECT_EQ(text(kRequired), "3000");
    EXPECT_EQ(text(kProductType), "稳健型");
    EXPECT_EQ(text(kTerm), "90");
    EXPECT_FALSE(enabled(kCode));
    // An answered contract list is kept in the cache; the failed one in
    // AFailedContractListIsShownAndNotKept is not.
    EXPECT_TRUE(host.backend.isCached("C1", "1872"));
}

TEST_F(FinancingContractTest, SupplementaryPledgeOfAPositionIsConfirmedAndOrdered) {
    answer(1886, {kPledgeTrial});
    answer(1890, {{{140, "600036"}, {141, "招商银行"}}});
    open("KFY_ZYBC");
    chooseTab(kTabs, 1);
    // The key in field 1228 is the 341 of the trial, so the first trial must have been answered
    // before this tab can ask for its positions.
    EXPECT_EQ(fields(request(1890)), (Fields{{234, "2"}, {125, "1"}, {1228, "K1"}}));
    list()->choose("0");
    host.pump();
    EXPECT_EQ(text(kCode), "600036");
    EXPECT_EQ(text(kName), "招商银行");
    // Taking a position starts a second trial. Its holder is the one the first trial returned in
    // field 251, while the code comes from the chosen row.
    EXPECT_EQ(
        fields(request(1886)),
        (Fields{{115, "2"}, {759, "HT01"}, {140, "600036"}, {123, "A123456789"}, {125, "1"}}));
    // With the quantity empty the order stops before the confirmation: the prompt is the last box
    // and the focus moves to the missing field.
    order(IDOK);
    EXPECT_EQ(lastBox().text, "请输入质押数量");
    EXPECT_EQ(focusedId(), kQuantity);
    type(kQuantity, "2000");
    order(IDOK);
    // Two boxes come from a completed order, first the confirmation and then the answer's words,
    // so the confirmation is the one before the last.
    const hostsim::GuiBox& confirmation = boxBeforeLast();
    EXPECT_EQ(confirmation.caption, "质押补充申请确认");
    EXPECT_EQ(confirmation.flags, 0x41u);
    EXPECT_EQ(
        confirmation.text,
        "客户姓名:张三\r\n客户资金账号:A1\r\n股东账号:A123456789\r\n交易类型:补充质押\r\n"
        "委托日期:2026-12-28\r\n融出方名称:青禾证券股份有限公司\r\n\t\t补充质押证券代码:600036"
        "\r\n补充质押数量:2000\r\n对应合同编号:HT01\r\n补充品种:稳健型\r\n您确定吗?");
    // Field 250 is the trial's 1227 text as received, not an amount as in the contract rows. The
    // quantity is the typed 2000, and 115 repeats the "2" of the trial.
    EXPECT_EQ(fields(request(1884)), (Fields{{140, "600036"},
                                             {123, "A123456789"},
                                             {125, "1"},
                                             {144, "2000"},
                                             {759, "HT01"},
                                             {250, "HT01,600036,1000"},
                                             {115, "2"}}));
    EXPECT_EQ(request(1884).tag, 1884u);
    // The answer's words, the form emptied and the positions asked again.
    EXPECT_EQ(lastBox().text, "申请已受理");
    for (int id : {kContract, kHolder, kQuantity, kCode, kName, kPledgeable})
        EXPECT_EQ(text(id), "") << id;
    // One position request came from choosing the tab and one follows the order. The contract list
    // is still at the single request made on opening.
    EXPECT_EQ(requests(1890).size(), 2u);
    EXPECT_EQ(requests(1872).size(), 1u);
}

TEST_F(FinancingContractTest, SupplementaryPledgeOfAnotherContractStartsWithoutSecurity) {
    answer(1886, {kPledgeTrial});
    answer(1890, {{{140, "600036"}, {141, "招商银行"}}});
    open("KFY_ZYBC");
    chooseTab(kTabs, 1);
    list()->choose("0");
    host.pump();
    type(kQuantity, "2000");
    chooseTab(kTabs, 0);
    // This replaces the good answer only after the first contract's trial has filled the form.
    // With a failing trial nothing overwrites the old values, so the empty fields below prove that
    // the window clears them itself.
    host.backend.on(1886, Answer::Error(-1, "试算失败"));
    list()->choose("1");
    host.pump();
    EXPECT_EQ(text(kContract), "HT02");
    // The position chosen for HT01 does not pass to HT02: code and holder are empty and 125 is
    // back to "0".
    EXPECT_EQ(fields(request(1886)),
              (Fields{{115, "2"}, {759, "HT02"}, {140, ""}, {123, ""}, {125, "0"}}));
    // Code, name and quantity came from the chosen position and the typing, the other five from
    // the first trial. Both groups must go when the contract changes.
    for (int id : {kCode, kName, kQuantity, kHolder, kPledgeable, kRequired, kProductType, kTerm})
        EXPECT_EQ(text(id), "") << id;
}

// --- extension ---

constexpr int kRatio = 3067, kExtensions = 3068, kExtensionType = 3069, kExtensionTerm = 3018,
              kRate = 3221, kInterest = 3066;

// Field 1227 has three parts, which the confirmation shows apart: holder A123456789, code 600036
// and quantity 1000. Field 255 is the new repurchase date.
const hostsim::Row kExtensionTrial = {{252, "150%"},   {253, "2"},
                                      {254, "稳健型"}, {1227, "A123456789,600036,1000"},
                                      {342, "90"},     {255, "20270331"}};

TEST_F(FinancingContractTest, ExtensionShowsTheContractAndTheTrialsSingleTerm) {
    answer(1886, {kExtensionTrial});
    open("KFY_ZQ");
    EXPECT_EQ(qvtest::TabTitles(item(kTabs)),
              (std::vector<std::string>{"合同查询", "质押明细查询"}));
    EXPECT_EQ(fields(request(1872)), (Fields{{234, "1"}}));
    EXPECT_EQ(text(kContract), "HT01");
    EXPECT_EQ(text(kRate), "5.5");
    EXPECT_EQ(text(kInterest), "320.00");
    ASSERT_EQ(trials(), 1u);
    // Field 234 is the product type of the previous trial, so it is empty on the first one.
    EXPECT_EQ(fields(request(1886)), (Fields{{115, "6"}, {759, "HT01"}, {234, ""}}));
    EXPECT_EQ(text(kRatio), "150%");
    EXPECT_EQ(text(kExtensions), "2");
    EXPECT_EQ(text(kExtensionType), "稳健型");
    EXPECT_EQ(qvtest::ComboLines(item(kExtensionTerm)), (std::vector<std::string>{"90 #0"}));
    // The single term is listed but not selected; CB_ERR is the combo box's reply when no line is
    // chosen.
    EXPECT_EQ(SendMessageA(item(kExtensionTerm), CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(FinancingContractTest, ExtensionOfAnotherContractKeepsTheFirstRateAndOrders) {
    answer(1886, {kExtensionTrial});
    open("KFY_ZQ");
    list()->choose("1");
    host.pump();
    EXPECT_EQ(text(kContract), "HT02");
    EXPECT_EQ(text(kInterest), "640.00");
    // The second row carries 6.6, yet the field stays at the 5.5 of HT01, and the confirmation
    // below shows that same 5.5. The interest beside it does follow the row.
    EXPECT_EQ(text(kRate), "5.5");
    // The product type of the last trial goes with the next.
    EXPECT_EQ(fields(request(1886)), (Fields{{115, "6"}, {759, "HT02"}, {234, "稳健型"}}));
    order(IDOK);
    const hostsim::GuiBox& confirmation = boxBeforeLast();
    EXPECT_EQ(confirmation.caption, "展期申请确认");
    EXPECT_EQ(confirmation.flags, 0x41u);
    // The text joins two sources. Initial date, amount and old repurchase date are those of row
    // HT02; holder, code, quantity and new date 20270331 come from the trial.
    EXPECT_EQ(
        confirmation.text,
        "客户姓名:张三\r\n客户资金账号:A1\r\n股东账号:A123456789\r\n交易类型:展期申请\r\n"
        "委托日期:2026-12-28\r\n融出方名称:青禾证券股份有限公司\r\n\t\t标的证券代码:600036\r\n"
        "标的证券数量:1000\r\n初始交易日期:20260202\r\n初始交易金额:200000\r\n"
        "原购回交易日期:20270131\r\n新购回交易日期:20270331\r\n展期利率:5.5\r\n"
        "\t\t对应合同编号:HT02\r\n展期品种:稳健型\r\n\r\n您确定吗?");
    // Field 127 carries the trial's new date 20270331, not the contract's own 127, which is
    // 20270131.
    EXPECT_EQ(
        fields(request(1884)),
        (Fields{{759, "HT02"}, {127, "20270331"}, {250, "A123456789,600036,1000"}, {115, "6"}}));
    EXPECT_EQ(lastBox().text, "申请已受理");
    // Nothing is asked again and the form stays.
    EXPECT_EQ(requests(1872).size(), 1u);
    EXPECT_EQ(text(kContract), "HT02");
}

TEST_F(FinancingContractTest, ExtensionOrdersOnEnterInTheTermAndDetailsRowsDoNothing) {
    answer(1886, {kExtensionTrial});
    open("KFY_ZQ");
    chooseTab(kTabs, 1);
    EXPECT_EQ(fields(request(1878)), (Fields{{146, "HT01"}}));
    EXPECT_EQ(request(1878).tag, 1878u);
    // Counted after the tab change, so that only a trial caused by the details row could raise it.
    const size_t before = trials();
    list()->choose("1");
    host.pump();
    EXPECT_EQ(trials(), before);
    EXPECT_EQ(text(kContract), "HT01");
    focus(kExtensionTerm);
    // Cancelling leaves the confirmation as the last box, since no order goes out and no answer
    // follows it.
    host.gui.answer(IDCANCEL);
    pressKey(VK_RETURN);
    EXPECT_EQ(lastBox().caption, "展期申请确认");
    EXPECT_TRUE(requests(1884).empty());
}

// --- repayment ---

constexpr int kDate = 3232, kAmount = 3063, kRepurchase = 3233, kRepayType = 3069,
              kRepayTerm = 3046;

// The first five fields fill the form; 1227 is sent back in the order as field 250.
const hostsim::Row kRepayTrial = {{251, "20260101"}, {252, "100000"}, {253, "100500"},
                                  {254, "稳健型"},   {255, "90"},     {1227, "HK-TRIAL-1"}};

TEST_F(FinancingContractTest, RepaymentOfTheFirstContractIsConfirmedAndOrdered) {
    answer(1886, {kRepayTrial});
    open("KFY_HK");
    EXPECT_EQ(fields(request(1872)), (Fields{{234, "3"}}));
    EXPECT_EQ(fields(request(1886)), (Fields{{115, "7"}, {759, "HT01"}}));
    EXPECT_EQ(text(kDate), "20260101");
    EXPECT_EQ(text(kAmount), "100000");
    EXPECT_EQ(text(kRepurchase), "100500");
    EXPECT_EQ(text(kRepayType), "稳健型");
    EXPECT_EQ(text(kRepayTerm), "90");
    order(IDOK);
    const hostsim::GuiBox& confirmation = boxBeforeLast();
    EXPECT_EQ(confirmation.caption, "还钱申请确认");
    EXPECT_EQ(confirmation.flags, 0x41u);
    EXPECT_EQ(confirmation.text,
              "交易类型:还款\r\n合约编号:HT01\r\n合约日期:20260101\r\n融资金额:100000\r\n"
              "预计购回金额:100500\r\n\r\n您确定吗?");
    EXPECT_EQ(fields(request(1884)), (Fields{{759, "HT01"}, {115, "7"}, {250, "HK-TRIAL-1"}}));
    // The contracts are asked again, and the first one taken.
    EXPECT_EQ(lastBox().text, "申请已受理");
    // One list request comes from opening and one from the finished order. Each takes the first
    // contract and asks its trial, which makes two trials as well.
    EXPECT_EQ(requests(1872).size(), 2u);
    EXPECT_EQ(trials(), 2u);
}

TEST_F(FinancingContractTest, RepaymentNeverCarriesTheTrialOfAnotherContract) {
    answer(1886, {kRepayTrial});
    open("KFY_HK");
    host.backend.on(1886, Answer::Error(-1, "试算失败"));
    list()->choose("1");
    host.pump();
    EXPECT_EQ(lastBox().text, "试算失败");
    EXPECT_EQ(text(kContract), "HT02");
    for (int id : {kDate, kAmount, kRepurchase, kRepayType, kRepayTerm})
        EXPECT_EQ(text(id), "") << id;
    // An order that is never answered brings up no further box, so the confirmation remains the
    // last one and can be read with lastBox.
    host.backend.on(1884, Answer::Never());
    order(IDOK);
    EXPECT_EQ(lastBox().text,
              "交易类型:还款\r\n合约编号:HT02\r\n合约日期:\r\n融资金额:\r\n预计购回金额:\r\n\r\n"
              "您确定吗?");
    // Field 250 is empty because the trial of HT02 failed. HK-TRIAL-1 belongs to HT01 and must not
    // go out under another contract number.
    EXPECT_EQ(fields(request(1884)), (Fields{{759, "HT02"}, {115, "7"}, {250, ""}}));
}

TEST_F(FinancingContractTest, AFailedContractListIsShownAndNotKept) {
    host.backend.on(1872, Answer::Error(-1, "合同查询失败"));
    open("KFY_HK");
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_FALSE(host.backend.isCached("C1", "1872"));
    EXPECT_TRUE(requests(1886).empty());
    // The failure reaches the user through the list alone, without a message box.
    EXPECT_TRUE(host.gui.boxes().empty());
    // The failed list holds no contract, so choosing a row in it must not start a trial either.
    list()->choose("0");
    host.pump();
    EXPECT_TRUE(requests(1886).empty());
}

// How the list's size differs between the windows: the pixels taken off its width, and whether its
// height is counted from below the contract field or from that field's top.
struct PlaceCase {
    const char* code;
    int rightMargin;
    bool heightBelowContract;
};

class FinancingContractPlaceTest : public FinancingContractTest,
                                   public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(FinancingContractPlaceTest, TheListFillsTheAreaBelowTheTabs) {
    const PlaceCase& c = GetParam();
    open(c.code);
    resize(1200, 500);
    const RECT contract = rectOf(kContract), list = rectOf(100), tabs = rectOf(kTabs);
    EXPECT_EQ(list.left, contract.right + 18);
    EXPECT_EQ(list.top, contract.bottom + 2);
    // The list starts 18 pixels right of the contract field. A margin of 18 therefore ends it at
    // 1200, and the 15 of KFY_ZQ ends it at 1203.
    EXPECT_EQ(list.right - list.left, 1200 - contract.right - c.rightMargin);
    EXPECT_EQ(list.bottom - list.top,
              500 - (c.heightBelowContract ? contract.bottom + 2 : contract.top));
    // The strip is as wide as its captions and their frames.
    EXPECT_EQ(tabs.right - tabs.left, 48 + (std::string(c.code) == "KFY_ZYBC" ? 48 : 72) + 32);
}

INSTANTIATE_TEST_SUITE_P(Windows, FinancingContractPlaceTest,
                         ::testing::Values(PlaceCase{"KFY_ZYBC", 18, true},
                                           PlaceCase{"KFY_ZQ", 15, false},
                                           PlaceCase{"KFY_HK", 18, false}),
                         [](const auto& info) {
                             // Drops the first four characters, so KFY_ZYBC runs as ZYBC. A code
                             // shorter than that would make substr throw.
                             std::string name = info.param.code;
                             return name.substr(4);
                         });

}  // namespace
