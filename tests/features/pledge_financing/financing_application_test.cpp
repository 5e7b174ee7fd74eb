// The pledge-financing initial application ("KFY_CSSQ"): what opening asks, the product and
// the trial answers on the form, the code and the list row with the account of the code's
// market, the typing pause, the checks, the confirmation, the order and its answer.
#include <gtest/gtest.h>

#include "financing_fixture.h"
#include "support/combo_lines.h"

namespace {

using hostsim::Answer;
using qvtest::Fields;

constexpr int kCreditLine = 3224, kQuota = 3223, kHolder = 3017, kPurpose = 3066, kType = 3019,
              kTerm = 3065, kProduct = 3018, kRate = 3221, kCode = 3029, kName = 3208,
              kEarlyRate = 3225, kAmount = 3063, kExtendedRate = 3226, kQuantity = 3057,
              kMaxAmount = 3064, kInterest = 3222, kMaxQuantity = 3067, kFees = 3062,
              kConversion = 3061, kOrder = 3070;

// An answer of the trial, function 1886. Most fields fill one figure each on the form, such as 250
// the credit line and 258 the maximum quantity. 1227 is kept for the order: it holds the
// repurchase date and amount joined by a comma, which the confirmation splits and the order
// returns whole in its own field 250.
const hostsim::Row kTrial = {{250, "500000"}, {251, "300000"},
                             {252, "200000"}, {255, "1234.56"},
                             {258, "90000"},  {259, "0.5"},
                             {340, "12.00"},  {341, "8.5"},
                             {342, "9.5"},    {1227, "20270628,21234.56"}};

// Every test starts from a host that knows four securities and answers the product, security,
// trial and order requests with success. Trials are counted over the whole test and the opening
// already asks some, so most tests compare with a count taken just before the step they check.
class FinancingApplicationTest : public qvtest::FinancingTest {
protected:
    void SetUp() override {
        FinancingTest::SetUp();
        // The number is the security's market. Markets 1, 0 and 12 have an account in the combo,
        // while market 2 of 200002 has none, which the test of the code's account relies on.
        knowSecurity("600036", 1);
        knowSecurity("000001", 0);
        knowSecurity("430001", 12);
        knowSecurity("200002", 2);
        answer(1876, {{{392, "稳健一号"}, {1195, "90"}, {1184, "6.5"}},
                      {{392, "稳健二号"}, {1195, "180"}, {1184, "7.2"}}});
        answer(1890, {{{140, "600036"}, {141, "招商银行"}}, {{140, "430001"}, {141, "三板甲"}}});
        answer(1886, {kTrial});
        answer(1884, {{{149, "初始交易申请已受理"}}});
    }
    // Typing a complete code asks a trial at once, while quantity and amount ask theirs after a
    // pause, so a test that counts trials afterwards has to let that pause run out first.
    void fill(const std::string& code, const std::string& quantity, const std::string& amount) {
        type(kCode, code);
        type(kQuantity, quantity);
        type(kAmount, amount);
    }
    size_t trials() const { return requests(1886).size(); }
};

TEST_F(FinancingApplicationTest, OpeningAsksSecuritiesProductsAndATrialOfTheEmptyForm) {
    // With the products unanswered, the trial that follows their answer stays away, and the one
    // trial seen here is that of the empty form, its term still blank.
    host.backend.on(1876, Answer::Never());
    open("KFY_CSSQ");
    ASSERT_EQ(requests(1890).size(), 1u);
    EXPECT_EQ(fields(request(1890)), (Fields{{1228, "0"}}));
    EXPECT_TRUE(request(1890).fields[0].isInt);
    EXPECT_EQ(request(1890).tag, 1890u);
    // The list is handed the request before it goes out, as an answer awaited.
    EXPECT_EQ(list()->handovers().at(0).mode, 18);
    EXPECT_FALSE(list()->handovers().at(0).sent);
    EXPECT_EQ(fields(request(1876)), (Fields{{234, "0"}}));
    EXPECT_TRUE(request(1876).fields[0].isInt);
    ASSERT_EQ(trials(), 1u);
    // Term, code, amount and quantity are sent as empty texts and not left out, while the account
    // and market are those of the combo's first line.
    EXPECT_EQ(fields(request(1886)), (Fields{{115, "1"},
                                             {234, "0"},
                                             {1195, ""},
                                             {140, ""},
                                             {148, ""},
                                             {144, ""},
                                             {123, "0012345678"},
                                             {125, "0"}}));
    EXPECT_TRUE(request(1886).fields[1].isInt);
    EXPECT_TRUE(request(1886).fields[7].isInt);
    EXPECT_EQ(request(1886).tag, 1886u);
    EXPECT_EQ(text(kPurpose), "投资或交易");
    EXPECT_EQ(qvtest::ComboLines(item(kType)),
              (std::vector<std::string>{"随心贷 #0", "买卖贷 #0", "配售贷 #0"}));
    EXPECT_EQ(
        qvtest::ComboLines(item(kHolder)),
        (std::vector<std::string>{"深A 0012345678 #0", "沪A A123456789 #1", "三板 4300000001 #2"}));
    // The trial's answer fills the figures.
    EXPECT_EQ(text(kCreditLine), "500000");
    EXPECT_EQ(text(kQuota), "300000");
    EXPECT_EQ(text(kMaxAmount), "200000");
    EXPECT_EQ(text(kInterest), "1234.56");
    EXPECT_EQ(text(kMaxQuantity), "90000");
    EXPECT_EQ(text(kConversion), "0.5");
    EXPECT_EQ(text(kFees), "12.00");
    EXPECT_EQ(text(kEarlyRate), "8.5");
    EXPECT_EQ(text(kExtendedRate), "9.5");
}

TEST_F(FinancingApplicationTest, TheProductAnswerShowsTheFirstProductAndAsksATrialWithItsTerm) {
    open("KFY_CSSQ");
    EXPECT_EQ(qvtest::ComboLines(item(kProduct)),
              (std::vector<std::string>{"稳健一号 #0", "稳健二号 #0"}));
    EXPECT_EQ(text(kProduct), "稳健一号");
    EXPECT_EQ(text(kTerm), "90");
    EXPECT_EQ(text(kRate), "6.5");
    // One trial of the empty form and one after the product answer, the first that can carry the
    // term 90.
    ASSERT_EQ(trials(), 2u);
    EXPECT_EQ(request(1886).field(1195)->value, "90");
    EXPECT_TRUE(host.backend.isCached("C1", "1876"));
    EXPECT_TRUE(host.backend.isCached("C1", "1890"));

    choose(kProduct, 1);
    EXPECT_EQ(text(kTerm), "180");
    EXPECT_EQ(text(kRate), "7.2");
    EXPECT_EQ(request(1886).field(1195)->value, "180");
}

TEST_F(FinancingApplicationTest, ATypeChangeSetsThePurposeAndAsksItsProductsAndSecurities) {
    open("KFY_CSSQ");
    const size_t before = trials();
    choose(kType, 2);
    EXPECT_EQ(text(kPurpose), "新股申购");
    EXPECT_EQ(fields(request(1876)), (Fields{{234, "2"}}));
    EXPECT_EQ(fields(request(1890)), (Fields{{1228, "2"}}));
    // The product answer's own trial only: no code is complete.
    EXPECT_EQ(trials(), before + 1);
    type(kCode, "600036");
    choose(kType, 1);
    EXPECT_EQ(text(kPurpose), "证券交易");
    // One for the completed code and two for this change: with six digits in place the change
    // itself asks a trial and the product answer asks another. With the one counted above, that
    // makes four.
    EXPECT_EQ(trials(), before + 4);
}

TEST_F(FinancingApplicationTest, ASixDigitCodeTakesTheAccountOfItsMarketAndAsksATrial) {
    open("KFY_CSSQ");
    const size_t before = trials();
    // Five digits ask nothing; the sixth completes the code, and with it come the market, the
    // account and the trial.
    type(kCode, "60003");
    EXPECT_EQ(trials(), before);
    type(kCode, "600036");
    EXPECT_EQ(text(kHolder), "沪A A123456789");
    EXPECT_EQ(request(1886).field(123)->value, "A123456789");
    EXPECT_EQ(request(1886).field(125)->value, "1");
    EXPECT_EQ(request(1886).field(140)->value, "600036");
    // A code of a market without an account keeps the account chosen.
    type(kCode, "200002");
    EXPECT_EQ(text(kHolder), "沪A A123456789");
    // The market sent is the security's own, not that of the account kept beside it.
    EXPECT_EQ(request(1886).field(125)->value, "2");
    // A letter is taken back as it is typed.
    type(kCode, "20000a");
    EXPECT_EQ(text(kCode), "20000");
}

TEST_F(FinancingApplicationTest, AListRowFillsCodeAndNameAndTheAccountOfItsMarket) {
    open("KFY_CSSQ");
    const size_t before = trials();
    list()->choose("1");
    host.pump();
    EXPECT_EQ(text(kCode), "430001");
    EXPECT_EQ(text(kName), "三板甲");
    EXPECT_EQ(text(kHolder), "三板 4300000001");
    // Code, name and account all change, yet the row asks a single trial.
    EXPECT_EQ(trials(), before + 1);
    // The three-board account's whole holder code.
    EXPECT_EQ(request(1886).field(123)->value, "4300000001");
    EXPECT_EQ(request(1886).field(125)->value, "12");
}

TEST_F(FinancingApplicationTest, AmountAndQuantityAskATrialOnceTheTypingPauses) {
    open("KFY_CSSQ");
    type(kCode, "600036");
    const size_t before = trials();
    type(kAmount, "2");
    // Typing restarts a pause of 800. The second text comes at 500, so at 1000 only 500 have
    // passed since it and no trial is due.
    advance(500);
    type(kAmount, "20000");
    advance(500);
    EXPECT_EQ(trials(), before);
    // No quantity yet: the pause asks nothing.
    advance(300);
    EXPECT_EQ(trials(), before);
    type(kQuantity, "1000");
    advance(799);
    EXPECT_EQ(trials(), before);
    advance(1);
    ASSERT_EQ(trials(), before + 1);
    EXPECT_EQ(request(1886).field(148)->value, "20000");
    EXPECT_EQ(request(1886).field(144)->value, "1000");
}

TEST_F(FinancingApplicationTest, AnOlderTrialAnswerArrivingAfterANewerOneIsLeft) {
    open("KFY_CSSQ");
    // Answers are withheld only from here, so the opening's trials are done and the two codes
    // leave two requests open, to be answered by hand in a chosen order.
    host.backend.on(1886, Answer::Never());
    type(kCode, "600036");
    type(kCode, "000001");
    const auto sent = requests(1886);
    ASSERT_GE(sent.size(), 2u);
    const int older = sent[sent.size() - 2]->id, newer = sent.back()->id;
    hostsim::Row newest = kTrial;
    newest[250] = "777";
    // The repurchase text differs too, so the order below shows which answer was kept for it and
    // not just which one the figures show.
    newest[1227] = "20270701,30000.00";
    host.answer(newer, Answer::Ok({newest}));
    // Asked first but arriving second, this answer must change neither the figures nor the kept
    // repurchase text.
    host.answer(older, Answer::Ok({kTrial}));
    EXPECT_EQ(text(kCreditLine), "777");
    type(kQuantity, "1000");
    type(kAmount, "20000");
    host.gui.answer(IDOK);
    click(kOrder);
    EXPECT_EQ(request(1884).field(250)->value, "20270701,30000.00");
}

TEST_F(FinancingApplicationTest, TrialAnswersInSendingOrderAreEachTaken) {
    open("KFY_CSSQ");
    host.backend.on(1886, Answer::Never());
    type(kCode, "600036");
    type(kCode, "000001");
    const auto sent = requests(1886);
    hostsim::Row second = kTrial;
    second[250] = "777";
    // The earlier trial is taken while the later one is still open: what makes an answer stale is
    // a later request already answered, not merely sent.
    host.answer(sent[sent.size() - 2]->id, Answer::Ok({kTrial}));
    EXPECT_EQ(text(kCreditLine), "500000");
    host.answer(sent.back()->id, Answer::Ok({second}));
    EXPECT_EQ(text(kCreditLine), "777");
}

struct CheckCase {
    const char* name;
    const char* code;
    const char* quantity;
    const char* amount;
    const char* text;  // null: the confirmation follows
    int focus;
};

class FinancingApplicationCheckTest : public FinancingApplicationTest,
                                      public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FinancingApplicationCheckTest, RefusesTheFirstMissingInput) {
    const CheckCase& c = GetParam();
    open("KFY_CSSQ");
    fill(c.code, c.quantity, c.amount);
    // A passing case reaches the confirmation and the cancel stops it there, so no order goes out
    // in any case.
    host.gui.answer(IDCANCEL);
    click(kOrder);
    if (c.text) {
        EXPECT_EQ(lastBox().text, c.text);
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, 0x40u);
        EXPECT_EQ(focusedId(), c.focus);
    } else {
        EXPECT_EQ(lastBox().caption, "初始交易申请确认");
    }
    EXPECT_TRUE(requests(1884).empty());
}

// The refusals follow the order of the checks: code, quantity, amount. The minimum is compared
// with the leading whole number, so 9999.99 counts as 9999 and fails, 10000.5 counts as 10000 and
// passes, and ab20000 has no leading digits and fails. The code need only be filled in: five
// digits get through here.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FinancingApplicationCheckTest,
    ::testing::Values(CheckCase{"NoCode", "", "1000", "20000", "请输入证券代码", kCode},
                      CheckCase{"NoQuantity", "600036", "", "20000", "请输入质押数量", kQuantity},
                      CheckCase{"NoAmount", "600036", "1000", "", "请输入融资金额", kAmount},
                      CheckCase{"BelowTheMinimum", "600036", "1000", "9999.99",
                                "最小融资金额为10000，请重新输入", kAmount},
                      CheckCase{"NoLeadingDigits", "600036", "1000", "ab20000",
                                "最小融资金额为10000，请重新输入", kAmount},
                      CheckCase{"AShortCodePasses", "60003", "1000", "10000", nullptr, 0},
                      CheckCase{"TheIntegerPartCounts", "600036", "1000", "10000.5", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinancingApplicationTest, TheConfirmationNamesTheApplicationAndTheOrderCarriesTheTrial) {
    open("KFY_CSSQ");
    fill("600036", "1000", "10000.5");
    host.gui.answer(IDOK);
    click(kOrder);
    const hostsim::GuiBox& confirmation = boxBeforeLast();
    EXPECT_EQ(confirmation.caption, "初始交易申请确认");
    EXPECT_EQ(confirmation.flags, 0x41u);
    EXPECT_EQ(
        confirmation.text,
        "客户姓名:张三\r\n客户资金账号:A1\r\n股东账号:A123456789\r\n交易类型:初始交易\r\n"
        "委托日期:2026-12-28\r\n融出方名称:青禾证券股份有限公司\r\n\t\t标的证券代码:600036\r\n"
        "标的证券数量:1000\r\n初始交易日期:2026-12-28\r\n初始交易金额:10000.5\r\n"
        "购回交易日期:20270628\r\n预计购回金额:21234.56\r\n预计购回利率:6.5\r\n"
        "\t\t融资品种:随心贷\r\n\r\n\r\n您确定吗?");
    ASSERT_EQ(requests(1884).size(), 1u);
    EXPECT_EQ(request(1884).tag, 1884u);
    // 1227 joins the purpose and the product's rate, while 250 is the trial's 1227 unchanged:
    // 20270628,21234.56, the text the confirmation shows as repurchase date and expected amount.
    EXPECT_EQ(fields(request(1884)), (Fields{{140, "600036"},
                                             {123, "A123456789"},
                                             {125, "1"},
                                             {144, "1000"},
                                             {148, "10000.5"},
                                             {1195, "90"},
                                             {1227, "投资或交易,6.5"},
                                             {250, "20270628,21234.56"},
                                             {234, "0"},
                                             {115, "1"}}));
    EXPECT_TRUE(request(1884).fields[2].isInt);
    EXPECT_TRUE(request(1884).fields[8].isInt);
}

TEST_F(FinancingApplicationTest, AnAcceptedOrderShowsTheBackEndsWordsAndStartsAnew) {
    open("KFY_CSSQ");
    fill("600036", "1000", "20000");
    // Lets the pause after the typing end first, so that its trial is part of the count below and
    // the one more is the emptied form's.
    advance(800);
    const size_t trialsBefore = trials(), listsBefore = requests(1890).size();
    host.gui.answer(IDOK);
    click(kOrder);
    EXPECT_EQ(lastBox().text, "初始交易申请已受理");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
    for (int id : {kCode, kName, kQuantity, kAmount}) EXPECT_EQ(text(id), "") << id;
    EXPECT_EQ(trials(), trialsBefore + 1);
    EXPECT_EQ(request(1886).field(140)->value, "");
    EXPECT_EQ(requests(1890).size(), listsBefore + 1);
    // The products are not asked again, and the chosen one keeps its term on the form.
    EXPECT_EQ(requests(1876).size(), 1u);
    EXPECT_EQ(text(kTerm), "90");
}

TEST_F(FinancingApplicationTest, ARefusedOrderOrACancelKeepsTheForm) {
    open("KFY_CSSQ");
    fill("600036", "1000", "20000");
    host.gui.answer(IDCANCEL);
    click(kOrder);
    // Checked before the second click, which does send an order and has it refused.
    EXPECT_TRUE(requests(1884).empty());
    host.backend.on(1884, Answer::Error(-1, "额度不足"));
    host.gui.answer(IDOK);
    click(kOrder);
    EXPECT_EQ(lastBox().text, "额度不足");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kAmount), "20000");
}

TEST_F(FinancingApplicationTest, AFailedProductOrTrialAnswerIsSaidAndAFailedListIsShown) {
    host.backend.on(1876, Answer::Error(-1, "产品查询失败"));
    host.backend.on(1890, Answer::Error(-1, "证券查询失败"));
    open("KFY_CSSQ");
    EXPECT_EQ(lastBox().text, "产品查询失败");
    // The failed security list is handed to the list control in mode 1, while the last box is
    // still the product's.
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_FALSE(host.backend.isCached("C1", "1890"));
    // Failing only from here keeps the opening's trials good, so no box of theirs can follow the
    // product's.
    host.backend.on(1886, Answer::Error(-1, "试算失败"));
    type(kCode, "600036");
    EXPECT_EQ(lastBox().text, "试算失败");
}

TEST_F(FinancingApplicationTest, EnterInTheAmountOrdersAndTheListFillsTheRightOfTheForm) {
    open("KFY_CSSQ");
    fill("600036", "1000", "20000");
    focus(kAmount);
    // The cancel ends the order at its confirmation, which is enough to show that Enter in the
    // amount acts like the order button.
    host.gui.answer(IDCANCEL);
    pressKey(VK_RETURN);
    EXPECT_EQ(lastBox().caption, "初始交易申请确认");
    focus(kCode);
    pressKey(VK_DOWN);
    EXPECT_EQ(focusedId(), kQuantity);
    resize(1200, 500);
    // Measured after the resize: the list starts 18 to the right of the rate field, level with the
    // credit line, and its other two edges reach the new size of 1200 by 500.
    const RECT rate = rectOf(kRate), credit = rectOf(kCreditLine), list = rectOf(100);
    EXPECT_EQ(list.left, rate.right + 18);
    EXPECT_EQ(list.top, credit.top);
    EXPECT_EQ(list.right, 1200);
    EXPECT_EQ(list.bottom, 500);
}

}  // namespace
