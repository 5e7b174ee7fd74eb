// The supplementary-pledge order: the two checks, the confirmation each mode and broker words,
// the order's fields, its answer, and the contract key read only from this window's contracts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/host_services.h"
#include "features/common/answer_writer.h"
#include "supplementary_pledge_fixture.h"

namespace {

using qvtest::Fields;
using qvtest::SupplementaryPledgeTest;
using namespace qvtest;

constexpr UINT kConfirmFlags = 0x100041;

// Two helpers for tests that press the order button: orderWith answers the question in advance and
// confirmation() finds that question afterwards, whether or not the order went through.
class SupplementaryPledgeOrderTest : public SupplementaryPledgeTest {
protected:
    // The box before the success box, or the last one.
    const hostsim::GuiBox& confirmation() const {
        // Boxes are kept in the order they appeared. A successful order adds its success box after
        // the question, so the question is then second from last; after a cancel it is the last.
        // The size check guards the index, but back() still needs at least one box to have been
        // shown.
        const auto& boxes = host.gui.boxes();
        return boxes.size() >= 2 && boxes.back().text == "质押补充申请成功"
                   ? boxes[boxes.size() - 2]
                   : boxes.back();
    }
    void orderWith(int answer) {
        // The answer is queued before the click, because the box opens and is answered while the
        // click is being handled.
        host.gui.answer(answer);
        click(kOrder);
    }
};

TEST_F(SupplementaryPledgeOrderTest, AnEmptyCodeIsTheOnlyRefusal) {
    // With no rows for 1804 there is no contract to fill in the code, so the window opens with an
    // empty code and the first check can fail. It must be set before opening, when the contracts
    // are fetched.
    host.backend.on(1804, hostsim::Answer::Ok());
    openWindow(0, "GPZYHG_ZYBC");
    // Taken after opening, so that boxes shown while the window opens do not count towards the one
    // expected from the click.
    const size_t boxes = host.gui.boxes().size();
    click(kOrder);
    ASSERT_EQ(host.gui.boxes().size(), boxes + 1);
    EXPECT_EQ(lastBox().text, "请输入证券代码");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(focusedId(), kCode);
    // With the code filled and the quantity still empty, the same click gets past the first check
    // and stops at the second. Both refusals put the focus in the field to fill, and 1800 is not
    // sent.
    type(kCode, "600036");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "请输入质押数量");
    EXPECT_EQ(focusedId(), kQuantity);
    EXPECT_TRUE(requests(1800).empty());
}

// One wording of the question. Here code is the feature code that opens the window, not a security
// code, and name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct ConfirmationCase {
    const char* name;
    int broker;
    const char* code;
    const char* text;
};

// The order fixture is already a googletest fixture, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SupplementaryPledgeConfirmationTest : public SupplementaryPledgeOrderTest,
                                            public ::testing::WithParamInterface<ConfirmationCase> {
};

TEST_P(SupplementaryPledgeConfirmationTest, WordsTheOrderForTheModeAndBroker) {
    const ConfirmationCase& c = GetParam();
    openWindow(c.broker, c.code);
    typeQuantity("1000");
    // Cancelling keeps the question as the last box and sends nothing, so the typed quantity must
    // still be there.
    orderWith(IDCANCEL);
    EXPECT_EQ(confirmation().caption, "补充质押申请确认");
    EXPECT_EQ(confirmation().flags, kConfirmFlags);
    EXPECT_EQ(confirmation().text, c.text);
    EXPECT_TRUE(requests(1800).empty());
    EXPECT_EQ(text(kQuantity), "1000");
}

// The cases share the lines up to the quantity and differ after it: broker 0 adds the fee and the
// new ratio, broker 25 the minimum quantity, and broker 122 goes straight to the closing question.
INSTANTIATE_TEST_SUITE_P(
    Brokers, SupplementaryPledgeConfirmationTest,
    ::testing::Values(
        ConfirmationCase{"Pledge", 0, "GPZYHG_ZYBC",
                         "关联合同号:HT001\r\n证券代码:600036\r\n证券名称:招商银行\r\n质押数量:1000"
                         "\r\n费用:12.50\r\n新履约保障比例:180.00\r\n您确定吗?"},
        ConfirmationCase{"Broker25", 25, "QHJ_ZYBC",
                         "关联合同号:HT001\r\n证券代码:600036\r\n证券名称:招商银行\r\n质押数量:1000"
                         "\r\n最低补充质押数量:3000\r\n您确定吗?"},
        ConfirmationCase{"Broker122", 122, "GPZYHG_ZYBC",
                         "关联合同号:HT001\r\n证券代码:600036\r\n证券名称:招商银行\r\n质押数量:1000"
                         "\r\n您确定吗?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupplementaryPledgeOrderTest, ThePledgeOrderAndItsAnswer) {
    openWindow(0, "GPZYHG_ZYBC");
    typeQuantity("1000");
    host.backend.on(1826, hostsim::Answer::Ok({kSecurity}));
    // Counted before the order, so that the single lookup made by the refill can be told from
    // those made earlier.
    const size_t lookups = sent(1826, 815).size();
    orderWith(IDOK);
    ASSERT_EQ(requests(1800).size(), 1u);
    EXPECT_EQ(last(1800, 1800).tag, 1800u);
    // The pairs are compared in sequence, so a field sent in another place fails the test just as
    // a wrong value does.
    EXPECT_EQ(fields(request(1800)), (Fields{{121, "C1"},
                                             {123, "A123456789"},
                                             {391, "600036"},
                                             {127, "20270626"},
                                             {144, "1000"},
                                             {146, "HT001"},
                                             {242, "2001"},
                                             {125, "1"},
                                             {234, "2"},
                                             {115, "2"}}));
    EXPECT_EQ(lastBox().text, "质押补充申请成功");
    EXPECT_EQ(text(kQuantity), "");
    // The still-chosen contract fills the form again.
    EXPECT_EQ(sent(1826, 815).size(), lookups + 1);
    EXPECT_EQ(text(kCode), "600036");
    EXPECT_EQ(text(kAvailable), "50000");
}

TEST_F(SupplementaryPledgeOrderTest, TheFinancingOrderCarriesTheLookupsFields) {
    openWindow(0, "HMT_ZYBC");
    // The code is typed here, while in the pledge order test the chosen contract supplies it. The
    // order carries it in 140 instead of 391.
    type(kCode, "600036");
    typeQuantity("1000");
    orderWith(IDOK);
    EXPECT_EQ(fields(request(1884)), (Fields{{121, "C1"},
                                             {140, "600036"},
                                             {127, "20270628"},
                                             {759, "R146"},
                                             {144, "1000"},
                                             {146, "合同一"},
                                             {242, "2001"},
                                             {125, "0"},
                                             {234, "2"},
                                             {115, "2"}}));
    // The financing order is function 1884 but keeps the tag 1800 of the pledge order, so the tag
    // alone does not tell the two apart.
    EXPECT_EQ(last(1884, 1800).tag, 1800u);
}

TEST_F(SupplementaryPledgeOrderTest, Broker25SendsTheContractKeyAsANumber) {
    openWindow(25, "GPZYHG_ZYBC");
    typeQuantity("1000");
    orderWith(IDOK);
    EXPECT_EQ(fields(request(1800)), (Fields{{121, "C1"},
                                             {123, "A123456789"},
                                             {140, "600036"},
                                             {1227, "2001"},
                                             {127, "20270627"},
                                             {144, "1000"},
                                             {113, "0"},
                                             {146, "HT001"},
                                             {242, "2001"},
                                             {125, "1"},
                                             {234, "2"},
                                             {115, "2"}}));
    // fields() gives values as text, so whether 1227 went out as a number shows only in the raw
    // record. Index 3, counted from zero, is that field.
    EXPECT_TRUE(request(1800).fields[3].isInt);
}

TEST_F(SupplementaryPledgeOrderTest, AnotherWindowsContractsGiveNoContractKey) {
    openWindow(25, "JFR_ZYBC");
    typeQuantity("1000");
    // A repurchase-application window caches its own contracts under the same key.
    host.backend.on(1804, hostsim::Answer::Ok({{{1227, "X,9999,Y"}}}));
    // A job is sent and waited for by hand, so that its finished answer can be cached under
    // "_HTHCX_" for another feature code. This happens after the window has opened, so the
    // window's own contract query is not touched. A key read from the foreign row would not be
    // "0".
    CKxClientPtr client(host.GetClient());
    CKxJobPtr job(client->CreateJob(0, 0));
    job->Reset(0);
    job->SetFunction(1804);
    job->Send(nullptr, 0, 0, 0);
    ASSERT_EQ(job->Wait(10000, 1), 0);
    ASSERT_TRUE(CacheAnswerOf(&host, "_HTHCX_", *job, "GPZYHG_GHSQ"));
    orderWith(IDOK);
    const Fields sent = fields(request(1800));
    // No contract of this window matches, so 1227 falls back to "0"; the pledge order of broker 25
    // above sends "2001".
    EXPECT_EQ(sent[3], (std::tuple<int, std::string>{1227, "0"}));
    EXPECT_EQ(sent[6], (std::tuple<int, std::string>{113, "2"}));
}

TEST_F(SupplementaryPledgeOrderTest, AFailedOrderKeepsTheForm) {
    host.backend.on(1800, hostsim::Answer::Error(-1, "可用数量不足"));
    openWindow(0, "GPZYHG_ZYBC");
    typeQuantity("1000");
    // The question is accepted, so the order reaches the host and the host's own error text is
    // shown. Success would have emptied the quantity; failure must leave it for another try.
    orderWith(IDOK);
    EXPECT_EQ(lastBox().text, "可用数量不足");
    EXPECT_EQ(text(kQuantity), "1000");
}

TEST_F(SupplementaryPledgeOrderTest, EnterInTheQuantityOrdersAndTheKeysStepTheFocus) {
    openWindow(0, "GPZYHG_ZYBC");
    focus(kContract);
    pressKey(VK_DOWN);
    EXPECT_EQ(focusedId(), kCode);
    pressKey(VK_DOWN);
    EXPECT_EQ(focusedId(), kQuantity);
    host.gui.answer(IDCANCEL);
    // The quantity is empty, so the refusal box proves that Enter ran the same checks as the order
    // button.
    pressKey(VK_RETURN);
    EXPECT_EQ(lastBox().text, "请输入质押数量");
}

TEST_F(SupplementaryPledgeOrderTest, RefillClearsTheForm) {
    openWindow(0, "HMT_ZYBC");
    type(kCode, "600036");
    resize();
    click(kRefill);
    // Nothing fills the code again here, unlike after a successful pledge order, where the chosen
    // contract does.
    EXPECT_EQ(text(kCode), "");
    EXPECT_EQ(text(kAvailable), "");
}

}  // namespace
