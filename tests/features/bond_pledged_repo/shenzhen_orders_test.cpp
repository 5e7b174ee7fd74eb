// The Shenzhen declaration window's field rules, checks, order and rejection.
#include "features/common/answer_rows.h"
#include "shenzhen_fixture.h"

namespace {

using namespace szzy;
using qvtest::Fields;

// Fields separated by '@', found by position, so the empty ones must stay. Counted from 0, the
// orders below take the trader T1 from 0, the date from 5 and the counterparty T9, D9 and S9 from
// 7 to 9.
constexpr const char* kRecord = "T1@D1@S1@@0.035@20270115@@T9@D9@S9";
// The confirmation's record has another order of fields: the amount 500000 is at 2, the own side
// at 4 to 6, the counterparty at 7 to 9, the rate at 11 and the date at 12. The last three, 7, the
// initiator and X9, go into broker 53's order.
constexpr const char* kConfirmRecord =
    "T0@D0@500000@500@T1@D1@S1@T9@D9@S9@131990@0.035@20270115@7@发起方@X9";

class ShenzhenOrdersTest : public qvtest::ShenzhenDeclarationTest {
protected:
    void SetUp() override {
        // The base registers its answers first, and those for 1866 and 182 are then replaced here
        // with a full row. With the order reversed, the base's short rows would take their place.
        ShenzhenDeclarationTest::SetUp();
        const hostsim::Row row = {{140, "131990"}, {144, "1000"}, {148, "90000"}, {125, "0"},
                                  {759, "HY01"},   {241, "AG53"}, {1227, kRecord}};
        host.backend.on(1866, hostsim::Answer::Ok({row}));
        hostsim::Row confirm = row;
        // The confirmation's list differs from the contract list in this one field. Its row still
        // says 90000 in field 148, so an order for 500000 must have read the record.
        confirm[1227] = kConfirmRecord;
        host.backend.on(182, hostsim::Answer::Ok({confirm}));
        host.backend.on(1862, hostsim::Answer::Ok({{{146, "W0001"}}}));
    }
    // Opened, the list's row chosen and the rate typed.
    void openWithRow(const char* code, int broker, qvtest::BrokerConfig config = {}) {
        // The window has to exist before pick, which sends to its handle. Tests that depend on a
        // rate type it after this call.
        openAs(code, broker, config);
        pick(0);
    }
    std::string orderField(int id) const {
        const hostsim::FieldCall* field = request(1862).field(id);
        // A field that was left out reads "(none)", while one sent without a value reads "".
        // Broker 53's tests need that difference.
        return field ? field->value : "(none)";
    }
    std::vector<int> orderIds() const {
        std::vector<int> ids;
        for (const auto& [id, value] : fields(request(1862))) ids.push_back(id);
        return ids;
    }
    std::vector<std::string> boxes(size_t from) const {
        // Boxes add up over a whole test, so callers note the count before a click and pass it as
        // from, which must not exceed the present count.
        const std::vector<std::string> all = boxTexts();
        return {all.begin() + static_cast<long>(from), all.end()};
    }
};

TEST_F(ShenzhenOrdersTest, TheDefaultBrokersRepurchaseAndItsFields) {
    openWithRow("SZZY_DQGH", 7);
    type(kRate, "3.5");
    click(kOrder);
    EXPECT_EQ(lastBox().text, "委托成功,委托编号为:W0001");
    // A successful order shows two boxes, the question and then the result, so the question is the
    // last but one.
    const hostsim::GuiBox& confirmation = host.gui.boxes().at(host.gui.boxes().size() - 2);
    EXPECT_EQ(confirmation.text, "确认委托吗?");
    EXPECT_EQ(confirmation.caption, "委托确认");
    // 0x21 is MB_OKCANCEL (1) with MB_ICONQUESTION (0x20).
    EXPECT_EQ(confirmation.flags, 0x21u);
    // The typed 3.5 percent goes out as the fraction 0.0350, with four decimals. Parties and date
    // come from the record and the amount 90000 from the row's field 148. A repurchase has -1 in
    // 1228.
    EXPECT_EQ(fields(request(1862)), (Fields{{125, "0"},
                                             {123, "0001"},
                                             {140, "131990"},
                                             {105, "T1"},
                                             {244, "T9"},
                                             {242, "D9"},
                                             {393, "S9"},
                                             {148, "90000"},
                                             {1228, "-1"},
                                             {1217, "0.0350"},
                                             {1227, kRecord},
                                             {142, "20270115"},
                                             {362, "PC.SZZY_DQGH"}}));
    EXPECT_EQ(request(1862).tag, 1862u);
    // The success clears the form and asks the list again.
    EXPECT_EQ(text(kCode), "");
    // One request from opening the window and one from the success make two.
    EXPECT_EQ(requests(1866).size(), 2u);
}

TEST_F(ShenzhenOrdersTest, AConfirmationAcceptsOrRejectsTheCounterpartysDeclaration) {
    openWithRow("SZZY_WTQR", 7);
    type(kRate, "3.5");
    click(kOrder);
    EXPECT_EQ(orderField(1228), "0");
    EXPECT_EQ(orderField(1217), "0.0350");
    EXPECT_EQ(orderField(142), "20270115");
    // The order before this cleared the form, so the row is chosen and the rate typed again.
    pick(0);
    type(kRate, "3.5");
    click(kReject);
    // The rejection differs from the acceptance in two fields: 1228 is 1 instead of 0, and 1217 is
    // the record's own 0.035 instead of the typed rate with four decimals.
    EXPECT_EQ(fields(request(1862)), (Fields{{125, "0"},
                                             {123, "0001"},
                                             {140, "131990"},
                                             {105, "T1"},
                                             {244, "T9"},
                                             {242, "D9"},
                                             {393, "S9"},
                                             {148, "500000"},
                                             {1228, "1"},
                                             {1217, "0.035"},
                                             {1227, kConfirmRecord},
                                             {142, "20270115"},
                                             {362, "PC.SZZY_WTQR"}}));
    // A cancelled confirmation sends nothing.
    const size_t sent = requests(1862).size();
    // The answer is set before the click, because the question comes up while the click is being
    // handled.
    host.gui.answer(IDCANCEL);
    click(kReject);
    EXPECT_EQ(requests(1862).size(), sent);
}

TEST_F(ShenzhenOrdersTest, TheRateTravelsAsEachBrokersBackEndReadsIt) {
    // order and reject are field 1217 after typing 3.5 and clicking either button. Broker 52 sends
    // the percentage itself; the others send the fraction. Broker 56 uses five decimals when its
    // holder is on market 1, and broker 53 formats the rate for a rejection too.
    const struct {
        int broker;
        const char* code;
        int settingsMarket;
        const char* order;
        const char* reject;
    } cases[] = {
        {7, "SZZY_WTQR", 0, "0.0350", "0.035"},   {52, "SZZY_WTQR", 0, "3.5000", "3.5000"},
        {56, "SZZY_WTQR", 0, "0.0350", "0.035"},  {56, "SZZY_WTQR", 1, "0.03500", "0.035"},
        {53, "SZZY_WTQR", 0, "0.0350", "0.0350"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.broker) + " market " + std::to_string(c.settingsMarket));
        // This replaces the holders loaded in SetUp and must come before openAs, so that the
        // window opens with the market under test.
        qvtest::LoadSettingsHolders({{"0001", c.settingsMarket}, {"A001", 1}, {"0002", 2}});
        openAs(c.code, c.broker);
        // The rate edit of these brokers may be locked: the form takes it as the row leaves it.
        SetWindowTextA(item(kRate), "3.5");
        click(kOrder);
        EXPECT_EQ(orderField(1217), c.order);
        SetWindowTextA(item(kRate), "3.5");  // the order's answer cleared the form
        click(kReject);
        EXPECT_EQ(orderField(1217), c.reject);
        close();
    }
}

TEST_F(ShenzhenOrdersTest, Broker56sRemarkRuleFollowsTheExchangesNoticeSetting) {
    // Setting 2 stops even a rate of 3. Setting 1 stops rates above 8, so 8.0 passes and 8.01 does
    // not. Setting 0 stops nothing, and a holder on market 1 passes even with setting 2 and a rate
    // of 9.
    const struct {
        int fateLimit;
        const char* rate;
        int market;
        const char* box;  // null: the order goes on to its confirmation
    } cases[] = {
        {2, "3", 0, "    根据《深圳证券交易所债券交易业务指引第4号——债券质押式协议回购风险控制》"},
        {1, "8.0", 0, nullptr},
        {1, "8.01", 0, "深圳证券交易所债券交易业务指引第4号--债券质押式协议回购风险控制，第十一条"},
        {0, "9", 0, nullptr},
        {2, "9", 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fateLimit) + " " + c.rate);
        qvtest::LoadSettingsHolders({{"0001", c.market}, {"A001", 1}, {"0002", 2}});
        openWithRow("SZZY_DQXZ", 56, {.fatelimitbz = c.fateLimit});
        type(kRate, c.rate);
        // Blanks must count as no remark, or the cases that expect a box would go through.
        type(kRemark, "  ");
        // Broker 56 also refuses a renewal without a grace period. Filling it in leaves the remark
        // rule as the one thing that can stop the order.
        type(kGrace, "5");
        const size_t sent = requests(1862).size(), shown = boxTexts().size();
        click(kOrder);
        if (c.box) {
            // Exactly one box means that the order stopped at the notice and its confirmation was
            // not asked.
            EXPECT_EQ(boxes(shown).size(), 1u);
            // rfind from position 0 tests for a prefix, so the table holds just the beginning of
            // each notice.
            EXPECT_EQ(lastBox().text.rfind(c.box, 0), 0u) << lastBox().text;
            EXPECT_EQ(lastBox().caption, "信息提示");
            EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
            EXPECT_EQ(requests(1862).size(), sent);
        } else {
            EXPECT_EQ(boxes(shown).front(), "确认委托吗?");
            EXPECT_EQ(requests(1862).size(), sent + 1);
        }
        close();
    }
}

TEST_F(ShenzhenOrdersTest, The2023NoticeIsTheWholeTextOfTheRules) {
    openWithRow("SZZY_DQXZ", 56, {.fatelimitbz = 2});
    click(kOrder);
    const std::string notice = lastBox().text;
    // The pieces are searched for one by one, so this fixes their wording and line breaks but not
    // their order.
    for (const char* piece :
         {"自2023年2月6日起", "（1）协议回购正回购方为理财产品的，",
          "（2）回购双方利率报价和折算比例应当具备合理性， 年化回购利率在 8%以上、或者折算比例高"
          "于120%的，应当在交易申报中备注原因。折算比例=成交金额/"
          "中证估值（全价估值）*债券数量\r\n\r\n",
          "（3）是否同意在违约情形下由质权方对该违约交易项下的质押券直接以拍卖、变卖等方式进行处置"
          "。也"
          "可以在线下补充协议约定其他违约处置方式；\r\n\r\n"})
        EXPECT_NE(notice.find(piece), std::string::npos) << piece;
    // The tail is cut by its length in bytes, which makes sure that nothing follows the last rule,
    // not even a line break.
    EXPECT_EQ(notice.substr(notice.size() -
                            std::string("（4）约定违约宽限期或线下签署补充协议。").size()),
              "（4）约定违约宽限期或线下签署补充协议。");
}

TEST_F(ShenzhenOrdersTest, TheRenewalNeedsAGracePeriodFromSomeBrokers) {
    for (int broker : {81, 56, 15, 7}) {
        SCOPED_TRACE(broker);
        openWithRow("SZZY_DQXZ", broker);
        // With a remark filled in, an empty grace period is the single thing missing.
        type(kRemark, "备注");
        type(kGrace, "");
        const size_t sent = requests(1862).size();
        click(kOrder);
        // Broker 7 is the counterexample: with the same empty field its order is sent, so the
        // count goes up by one.
        const bool needed = broker != 7;
        EXPECT_EQ(lastBox().text, needed ? "请输入违约宽限期" : "委托成功,委托编号为:W0001");
        EXPECT_EQ(requests(1862).size(), sent + (needed ? 0 : 1));
        if (needed) {
            // A refusal also moves the focus to the field that has to be filled in.
            EXPECT_EQ(focusedId(), kGrace);
        }
        close();
    }
}

TEST_F(ShenzhenOrdersTest, Broker52WarnsOfAHighRateAndNeedsTheTermsOfARenewal) {
    openWithRow("SZZY_TQGH", 52);
    type(kRate, "9");
    size_t shown = boxTexts().size();
    click(kOrder);
    // For a repurchase the warning does not stop anything; the question and the result follow it.
    EXPECT_EQ(boxes(shown),
              (std::vector<std::string>{"回购利率在8%以上的，应当在交易申报中备注原因",
                                        "确认委托吗?", "委托成功,委托编号为:W0001"}));
    close();
    openWithRow("SZZY_DQXZ", 52);
    type(kRate, "9");
    // The count is taken again, since the boxes of the first window are still in the list.
    shown = boxTexts().size();
    const size_t sent = requests(1862).size();
    click(kOrder);
    // The renewal shows the same warning and then stops at the missing terms, before its
    // confirmation.
    EXPECT_EQ(boxes(shown), (std::vector<std::string>{
                                "回购利率在8%以上的，应当在交易申报中备注原因", "请输入补充条款"}));
    EXPECT_EQ(requests(1862).size(), sent);
}

TEST_F(ShenzhenOrdersTest, Broker56sRenewalSendsItsDisposalAndAgreement) {
    openWithRow("SZZY_DQXZ", 56);
    type(kRate, "3.5");
    type(kRemark, "备注");
    type(kGrace, "5");
    type(kAgreementNo, "AG01");
    choose(kDisposal, 1);
    click(kOrder);
    // The form's own entries follow the common fields: 250 the remark, 252 the chosen disposal
    // line, 253 the grace period and 241 the agreement number. The typed AG01 replaces the AG53
    // that the row delivered.
    EXPECT_EQ(fields(request(1862)), (Fields{{125, "0"},
                                             {123, "0001"},
                                             {140, "131990"},
                                             {105, "T1"},
                                             {244, "T9"},
                                             {242, "D9"},
                                             {393, "S9"},
                                             {148, "90000"},
                                             {1228, "10"},
                                             {1217, "0.0350"},
                                             {1227, kRecord},
                                             {142, "20270115"},
                                             {250, "备注"},
                                             {252, "1"},
                                             {253, "5"},
                                             {241, "AG01"},
                                             {362, "PC.SZZY_DQXZ"}}));
}

TEST_F(ShenzhenOrdersTest, Broker53sConfirmationSendsItsContractAndOwnSubject) {
    // The own traders and subjects arrive as comma lists that belong together by position. The
    // answer must be registered before the window opens.
    host.backend.on(1124, hostsim::Answer::Ok({{{1039, "T1,T2"}, {173, "D1,D2"}, {105, "S1,S2"}}}));
    openWithRow("SZZY_WTQR", 53);
    choose(kOwnTrader, 1);
    type(kRate, "3.5");
    type(kOwnName, "本方");
    click(kOrder);
    // Here 1227 is "0" instead of the record, whose parts travel in fields of their own: 759 is
    // D0, 1195 is 7 and 251 is X9. The disposal and the grace period were not filled in and go out
    // as -1 and an empty value.
    EXPECT_EQ(
        fields(request(1862)),
        (Fields{{125, "0"},    {123, "0001"},        {140, "131990"}, {105, "T2"}, {244, "T9"},
                {242, "D9"},   {393, "S9"},          {148, "500000"}, {1228, "0"}, {1217, "0.0350"},
                {1227, "0"},   {142, "20270115"},    {250, "发起方"}, {252, "-1"}, {253, ""},
                {241, "AG53"}, {251, "X9"},          {1195, "7"},     {759, "D0"}, {106, "S2"},
                {394, "本方"}, {362, "PC.SZZY_WTQR"}}));
    click(kReject);
    // A rejection leaves out 252 and 253, the disposal and the grace period. Values are not
    // compared as a whole here, because the accepted order has just cleared the form.
    EXPECT_EQ(orderIds(), (std::vector<int>{125,  123, 140, 105, 244, 242,  393, 148, 1228, 1217,
                                            1227, 142, 250, 241, 251, 1195, 759, 106, 394,  362}));
    EXPECT_EQ(orderField(1228), "1");
}

TEST_F(ShenzhenOrdersTest, Broker53sContractCodesSendTheChosenCounterparty) {
    openWithRow("SZZY_DQXZ", 53);
    click(kOrder);
    // No counterparty has been chosen, so both fields are sent, but empty. The T9 and D9 of the
    // row's record must not slip in for them.
    EXPECT_EQ(orderField(244), "");
    EXPECT_EQ(orderField(242), "");
    EXPECT_EQ(orderField(759), "HY01");
    // 1228 is 10, the data of the first line in broker 53's renewal list, and 759 is the contract
    // number HY01 from the row.
    EXPECT_EQ(orderField(1228), "10");
    EXPECT_EQ(orderField(251), "(none)");
}

TEST_F(ShenzhenOrdersTest, TheDeclarationAttributeChoosesTheListsBusinessCode) {
    // Both arrays follow the line order of the type list, which differs between the brokers, so
    // the same index can stand for another kind of business.
    const char* const codes[] = {"BPN", "BPT", "BPV", "BPU", "BPW"};
    const char* const codes53[] = {"1031", "1033", "1035", "1036", "1034"};
    for (int broker : {7, 53}) {
        SCOPED_TRACE(broker);
        openAs("SZZY_WTQR", broker);
        for (int i = 4; i >= 0; --i) {
            choose(kDeclType, i);
            EXPECT_EQ(request(182).field(166)->value, (broker == 53 ? codes53 : codes)[i]);
            EXPECT_EQ(request(182).field(4188)->value, "13010");
            if (broker == 53) {
                EXPECT_EQ(enabled(kDays), i != 3);
            }
            if (broker == 53) {
                EXPECT_EQ(enabled(kInitiator), i != 3);
            }
        }
        close();
    }
}

TEST_F(ShenzhenOrdersTest, Broker42sEnterInTheRateLooksTheQuoteUp) {
    openAs("SZZY_WTQR", 42);
    const size_t lists = requests(182).size();
    type(kRate, "4.5");
    pressKey(VK_RETURN);
    // With the counterparty trader empty, Enter must not send a lookup.
    EXPECT_EQ(requests(182).size(), lists) << "no counterparty trader yet";
    type(kCpTrader, "T");
    // Typing the trader left the rate edit, and it is there that Enter starts the lookup.
    focus(kRate);
    pressKey(VK_RETURN);
    // ASSERT ends the test here, since without a new request the next line would read an older
    // one.
    ASSERT_EQ(requests(182).size(), lists + 1);
    // The lookup joins the rate as typed, in percent, and the trader with '@'. The focus then
    // stays in the rate for another try.
    EXPECT_EQ(request(182).field(1227)->value, "4.5@T");
    EXPECT_EQ(focusedId(), kRate);
    // Another attribute ends the quote lookup: Enter moves on.
    choose(kDeclType, 1);
    focus(kRate);
    pressKey(VK_RETURN);
    EXPECT_NE(focusedId(), kRate);
}

TEST_F(ShenzhenOrdersTest, Broker53KeepsTheRateAndTermWithinTheirLimits) {
    // On the forms listed here the rate is capped at 99.99 and written with two decimals, an empty
    // rate becomes 0.00, and the term is capped at 365 days.
    const struct {
        const char* code;
        int id;
        const char* typed;
        const char* shown;
    } cases[] = {{"SZZY_DQXZ", kRate, "120", "99.99"},
                 {"SZZY_DQXZ", kRate, "", "0.00"},
                 {"SZZY_JCZYWT", kRate, "3.4", "3.40"},
                 {"SZZY_WTQR", kDays, "400", "365"},
                 {"SZZY_WTQR", kRate, "12", "12.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.typed);
        openAs(c.code, 53);
        type(c.id, c.typed);
        // The correction happens when the edit loses the focus, so without this step the typed
        // text would still stand.
        leave(c.id);
        EXPECT_EQ(text(c.id), c.shown);
        close();
    }
    // The limits depend on the code too: on this form 120 stays as typed, above the cap and
    // without decimals.
    openAs("SZZY_TQGH", 53);
    type(kRate, "120");
    leave(kRate);
    EXPECT_EQ(text(kRate), "120");
}

TEST_F(ShenzhenOrdersTest, TheTermsTextOfBroker53TakesNoTyping) {
    // The answer must carry the terms in field 250 and replace the one from SetUp before the
    // window opens. Contract number and terms then become two lines, joined by a carriage return
    // and a line feed.
    host.backend.on(1866, hostsim::Answer::Ok({{{759, "HY01"}, {250, "补充条款甲"}}}));
    openWithRow("SZZY_DQGH", 53);
    ASSERT_TRUE(visible(kTerms));
    EXPECT_EQ(text(kTerms), "合约编号:HY01\r\n补充条款:补充条款甲");
    // Two ways of entering text are tried, typing into the control and a key press while it has
    // the focus; neither may change it.
    type(kTerms, "x");
    focus(kTerms);
    pressKey('A');
    EXPECT_EQ(text(kTerms), "合约编号:HY01\r\n补充条款:补充条款甲");
}

TEST_F(ShenzhenOrdersTest, TheAgreementNumberOf81And15TakesLettersDigitsAndBlanks) {
    for (int broker : {81, 42}) {
        SCOPED_TRACE(broker);
        openAs("SZZY_TQGH", broker);
        type(kAgreementNo, "A1 b#");
        // Broker 81 drops the '#' and keeps the blank. Broker 42 is the counterexample that takes
        // the text unchanged.
        EXPECT_EQ(text(kAgreementNo), broker == 81 ? "A1 b" : "A1 b#");
        close();
    }
}

TEST_F(ShenzhenOrdersTest, AFailedOrderSaysTheBackEndsText) {
    // The answer from SetUp is replaced before the click, so the order itself is sent and then
    // fails at the back end.
    host.backend.on(1862, hostsim::Answer::Error(-1, "资金不足"));
    openWithRow("SZZY_DQGH", 7);
    click(kOrder);
    EXPECT_EQ(lastBox().text, "资金不足");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    // After a failure the form keeps its contents, unlike after a success, which empties the code,
    // so the user can correct and send again.
    EXPECT_EQ(text(kCode), "131990");
    EXPECT_FALSE(host.busy());
}

}  // namespace
