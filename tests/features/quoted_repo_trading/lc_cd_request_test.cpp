// The cancel-and-operate window's request for one chosen row: its function and final fields per
// mode and broker, the confirmation text the user answers, the cancel text, and values cut to
// their room.
#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "lc_cd_fixture.h"

namespace {

using qvtest::BrokerConfig;
using FieldMap = std::map<int, std::string>;
using Changes = std::map<int, std::optional<std::string>>;

// Every column has a value of its own, so a request field filled from the wrong column shows up at
// once: 150, 142 and 251 are three different dates, and 155, 146 and 250 three different numbers.
// Keep the values distinct when adding a column.
const hostsim::Row kRow = {
    {391, "P1"},     {123, "A123"},     {448, "V448"},     {150, "20240301"}, {155, "T1"},
    {153, "V153"},   {152, "1000"},     {127, "20240401"}, {142, "20240229"}, {154, "100.00"},
    {1227, "X1227"}, {148, "5000"},     {144, "50"},       {146, "W1"},       {169, "S1"},
    {250, "R1"},     {251, "20240310"}, {377, "REL1"},     {125, "2"},        {140, "SEC"},
    {356, "REF"},    {113, "1"},        {92, "Q92"},
};

// What the early repurchase of kRow sends for the default broker: the general values, the row's
// holder code over the settings' one.
FieldMap BaseFields(const std::string& code) {
    // 362, 125 and 115 do not come from the row; the other values are copied from the column of
    // the same number. The row's 125 is 2 while 1 is expected here. Columns such as 169, 250 or
    // 377 are absent, so a case that needs their value names the field it goes to.
    return {{362, "PC." + code}, {125, "1"},      {123, "A123"}, {127, "20240401"},
            {142, "20240229"},   {115, "1"},      {391, "P1"},   {144, "50"},
            {150, "20240301"},   {155, "T1"},     {153, "V153"}, {152, "1000"},
            {154, "100.00"},     {1227, "X1227"}, {146, "W1"},   {148, "5000"}};
}

// The last value of every field set.
FieldMap FinalFields(const hostsim::JobRecord& job) {
    // A field may be set more than once in a request, and a later value replaces the earlier one.
    // The order and the replaced values are lost here, so a test about those reads job.fields
    // itself.
    FieldMap fields;
    for (const hostsim::FieldCall& f : job.fields) fields[f.id] = f.value;
    return fields;
}

// One request as its difference from BaseFields. An empty string in changes means the field is
// sent with no value, which is not the same as a field that is not sent: broker 22's reservation
// expects 127 to be present and empty.
struct RequestCase {
    const char* name;
    const char* code;
    BrokerConfig config;
    int function;
    Changes changes;  // over BaseFields; none: the field is not sent
    // Applied to kRow before the window opens; none removes the column, which is how a row without
    // a holder code is made.
    Changes rowChanges = {};
    int button = IDC_CD_OPERATE;
};

// The window opened on one row, the picker on 2024-03-20, the row ticked and current, and the
// button pressed.
class LcCdRowTest : public qvtest::LcCdTest {
protected:
    // Runs everything up to and including the button press. A test that wants another answer to
    // the confirmation, or a security known to the host, must arrange it before calling this.
    void operate(const std::string& code, const BrokerConfig& config, const Changes& rowChanges,
                 int button = IDC_CD_OPERATE) {
        // A copy is changed, so kRow stays the same for the other tests.
        hostsim::Row row = kRow;
        for (const auto& [id, value] : rowChanges)
            if (value)
                row[id] = *value;
            else
                row.erase(id);
        // Both holders are configured with values unlike the row's A123, so the sent 123 tells its
        // source: the row, the Shanghai setting or the Shenzhen one.
        BrokerConfig withHolders = config;
        withHolders.shanghaiHolder = "SH01";
        withHolders.shenzhenHolder = "SZ01";
        openCd(code, withHolders, {row});
        // SYSTEMTIME has the day of the week between month and day, so the second 3 is Wednesday
        // and 20 is the day. The time of day does not appear in the expected fields.
        SYSTEMTIME picked{2024, 3, 3, 20, 9, 30, 0, 0};
        SendMessageA(item(IDC_CD_DATE), DTM_SETSYSTEMTIME, GDT_VALID,
                     reinterpret_cast<LPARAM>(&picked));
        // The row is both ticked and clicked, so the same steps serve modes that work on ticked
        // rows and modes without tick boxes.
        list()->tick({0});
        list()->click(0);
        // The window must have heard of the choice before the button is pressed, or it would act
        // on no row.
        host.pump();
        click(button);
    }
};

class LcCdRequestTest : public LcCdRowTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(LcCdRequestTest, TheRowIsSentWithTheModesAndBrokersFields) {
    const RequestCase& c = GetParam();
    // The 5 is what the host gives for the row's 140, SEC. It comes back as field 125 in the
    // agreed cancel, where the row's own 125 would give 2.
    host.currentClient()->user().KnowSecurity("SEC", {5, 0, 0, 0});
    operate(c.code, c.config, c.rowChanges, c.button);
    // An assertion and not an expectation, because the next line takes the first order and there
    // must be one.
    ASSERT_EQ(orders().size(), 1u);
    const hostsim::JobRecord& job = *orders()[0];
    EXPECT_EQ(job.function, c.function);
    EXPECT_EQ(job.tag, 1u);
    // The case's changes are laid over the common fields: for LC_WTCD, 115 turns from 1 into 2 and
    // everything else stays.
    FieldMap expected = BaseFields(c.code);
    for (const auto& [id, value] : c.changes)
        if (value)
            expected[id] = *value;
        else
            expected.erase(id);
    // Whole maps are compared, so a field sent in excess fails the case just as a missing or wrong
    // one does.
    EXPECT_EQ(FinalFields(job), expected);
}

// The picker's date as a request carries it. It differs from the row's 127, 20240401, so a case
// shows which of the two was sent.
constexpr const char* kPicked = "20240320";

// One code can send different requests by button: LC_XYZZZJBG gives 115 as 4, 3 or 8. Broker 42's
// reserved stop takes 152 from column 148, 150 from 142 and 155 from 146, and keeps the row's 127
// although a date is picked. The agreed cancel splits 1227 at the \x01 characters and sends the
// fifth part, HT9, as 146. Those literals are written in pieces because a hex escape runs on over
// following hex digits: \x01b in one literal would be a single character.
INSTANTIATE_TEST_SUITE_P(
    Modes, LcCdRequestTest,
    ::testing::Values(
        RequestCase{"EarlyRepurchase", "LC_CD", {}, 2002, {}},
        RequestCase{"OrderCancel", "LC_WTCD", {}, 2002, {{115, "2"}}},
        RequestCase{"RenewalCancel", "LC_XYCD", {}, 2002, {{115, "7"}}},
        RequestCase{"ReservedStopCancel", "LC_XZZZYYCX", {}, 2002, {{115, "10"}}},
        RequestCase{"RenewalStop", "LC_XYZZ", {}, 2002, {{115, "4"}}},
        RequestCase{"RenewalTermStop", "LC_XYZZZJBG", {}, 2002, {{115, "4"}, {127, kPicked}}},
        RequestCase{"RenewalTermIncrease",
                    "LC_XYZZZJBG",
                    {},
                    2002,
                    {{115, "3"}, {127, kPicked}},
                    {},
                    IDC_CD_RENEW_ADD},
        RequestCase{"RenewalTermModify",
                    "LC_XYZZZJBG",
                    {},
                    2002,
                    {{115, "8"}, {127, kPicked}},
                    {},
                    IDC_CD_RENEW_MODIFY},
        RequestCase{"Reservation", "LC_YYCD", {}, 2002, {{115, "5"}, {127, kPicked}}},
        RequestCase{"ReservationWithoutTime", "LC_YYCD", {.lcYycdNoTime = 1}, 2002, {{115, "5"}}},
        RequestCase{"ReservationBroker22", "LC_YYCD", {.qsid = 22}, 2002, {{115, "5"}, {127, ""}}},
        RequestCase{"ReservationBroker37",
                    "LC_YYCD",
                    {.qsid = 37},
                    2002,
                    {{115, "5"}, {127, kPicked}, {665, "5"}}},
        RequestCase{
            "ReservationBroker83", "LC_YYCD", {.qsid = 83}, 2002, {{115, "6"}, {127, kPicked}}},
        RequestCase{"ReservedStopButton",
                    "LC_YYCD",
                    {.qsid = 42},
                    2002,
                    {{115, "6"}, {152, "5000"}, {150, "20240229"}, {155, "W1"}},
                    {},
                    IDC_CD_RESERVE_STOP},
        RequestCase{"ReservationCancel", "LC_YYZZCX", {}, 2002, {{115, "6"}}},
        RequestCase{
            "ReservationCancelBroker37", "LC_YYZZCX", {.qsid = 37}, 2002, {{115, "6"}, {665, "6"}}},
        RequestCase{"ReservationCancelBroker23",
                    "LC_YYZZCX",
                    {.qsid = 23},
                    2002,
                    {{115, "6"}, {155, "R1"}, {150, "20240310"}}},
        RequestCase{"ReservationCancelBroker102",
                    "LC_YYZZCX",
                    {.qsid = 102},
                    2002,
                    {{115, "6"}, {125, "2"}}},
        RequestCase{"ShenzhenEarlyRepurchase", "LC_CD_SZ", {}, 2002, {{144, "100.00"}, {113, "1"}}},
        RequestCase{"ShenzhenRowWithoutHolder",
                    "LC_CD_SZ",
                    {},
                    2002,
                    {{144, "100.00"}, {113, "1"}, {123, "SZ01"}},
                    {{123, std::nullopt}}},
        RequestCase{"RowWithoutHolder", "LC_CD", {}, 2002, {{123, "SH01"}}, {{123, std::nullopt}}},
        RequestCase{"Broker51", "LC_CD", {.qsid = 51}, 2002, {{125, "2"}}},
        RequestCase{"Broker96", "LC_CD", {.qsid = 96}, 2002, {{125, "2"}}},
        RequestCase{"OrderCancelBroker77", "LC_WTCD", {.qsid = 77}, 2002, {{115, "2"}, {125, "2"}}},
        RequestCase{"Broker12", "LC_CD", {.qsid = 12}, 2002, {{144, "100.00"}}},
        RequestCase{"Broker42",
                    "LC_CD",
                    {.qsid = 42},
                    2002,
                    {{152, "5000"}, {150, "20240229"}, {155, "W1"}}},
        RequestCase{
            "Broker45", "LC_CD", {.qsid = 45}, 2002, {{125, "0"}, {448, "V448"}, {152, "Q92"}}},
        // The market is resolved for broker 45's early repurchase and 85's Shenzhen rows only.
        RequestCase{"OrderCancelBroker45", "LC_WTCD", {.qsid = 45}, 2002, {{115, "2"}}},
        RequestCase{"Broker85", "LC_CD", {.qsid = 85}, 2002, {}},
        RequestCase{"ShenzhenBroker85",
                    "LC_CD_SZ",
                    {.qsid = 85},
                    2002,
                    {{125, "0"}, {144, "100.00"}, {113, "1"}}},
        RequestCase{
            "ValidDateBroker106", "LC_XYBG", {.qsid = 106}, 2002, {{127, kPicked}, {113, "8"}}},
        RequestCase{
            "ValidDateBroker33", "LC_XYBG", {.qsid = 33}, 2002, {{127, kPicked}, {115, "8"}}},
        RequestCase{"ReservedStop", "LC_XZZZYY", {}, 2002, {{115, "9"}}},
        RequestCase{
            "ReservedStopBroker28", "LC_XZZZYY", {.qsid = 28}, 2002, {{115, "9"}, {127, kPicked}}},
        RequestCase{"RenewalChange", "LC_XYZZEX", {}, 2002, {{115, "8"}, {127, kPicked}}},
        RequestCase{"ShenzhenStop",
                    "LC_XYZZ_SZ",
                    {},
                    2002,
                    {{115, "4"}, {155, "S1"}, {144, "100.00"}, {113, "1"}}},
        RequestCase{"ShenzhenStopBroker132",
                    "LC_XYZZ_SZ",
                    {.qsid = 132},
                    2002,
                    {{115, "4"}, {144, ""}, {113, "1"}}},
        RequestCase{"ShenzhenStopBroker32",
                    "LC_XYZZ_SZ",
                    {.qsid = 32},
                    2002,
                    {{115, "4"}, {155, "S1"}, {150, "REF"}, {144, "100.00"}, {113, "1"}}},
        RequestCase{"PledgeRepurchase",
                    "GPZYHG_GHSQEX",
                    {},
                    1800,
                    {{140, ""}, {242, "REL1"}, {234, "3"}, {115, "4"}},
                    {},
                    IDC_CD_BUY_BACK},
        RequestCase{"AgreedCancel",
                    "YDGH_CD",
                    {},
                    2098,
                    {{113, "9"},
                     {125, "5"},
                     {146, "HT9"},
                     {1227,
                      "a\x01"
                      "b\x01"
                      "c\x01"
                      "d\x01"
                      "HT9\x01"
                      "z"}},
                    {{1227,
                      "a\x01"
                      "b\x01"
                      "c\x01"
                      "d\x01"
                      "HT9\x01"
                      "z"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The final values alone would hide a change in the sequence, so this test compares the ids as
// they were set, repeats included.
TEST_F(LcCdRowTest, TheFieldsAreSetInOrderGeneralValuesFirst) {
    operate("LC_CD", {}, {});
    ASSERT_EQ(orders().size(), 1u);
    std::vector<int> order;
    for (const hostsim::FieldCall& f : orders()[0]->fields) order.push_back(f.id);
    EXPECT_EQ(order, (std::vector<int>{362, 125, 123, 123, 127, 142, 115, 391, 144, 150, 155, 153,
                                       152, 154, 1227, 146, 148}));
    // 123 is set twice. Index 2 is the first time, with the configured holder; the row's A123
    // follows and wins. The setting therefore remains in force when the row has no holder.
    EXPECT_EQ(orders()[0]->fields[2].value, "SH01");
}

// The market is looked up exactly once for one row. The count of references must be back at 0
// afterwards, so whatever the window took from the host for the lookup has been given back.
TEST_F(LcCdRowTest, TheAgreedCancelAsksTheHostForTheMarket) {
    host.currentClient()->user().KnowSecurity("SEC", {5, 0, 0, 0});
    operate("YDGH_CD", {}, {});
    EXPECT_EQ(host.currentClient()->user().resolveCalls(), 1);
    EXPECT_EQ(host.currentClient()->user().refs(), 0);
    EXPECT_EQ(orders()[0]->field(125)->value, "5");
}

// One confirmation, compared as a whole including line breaks. The broker is the only switch set
// besides the holders, and 0 stands for the default one.
struct TextCase {
    const char* name;
    const char* code;
    int broker;
    Changes rowChanges;
    const char* text;
    int button = IDC_CD_OPERATE;
};

class LcCdConfirmTextTest : public LcCdRowTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(LcCdConfirmTextTest, TheUserConfirmsTheRowsValues) {
    const TextCase& c = GetParam();
    operate(c.code, {.qsid = c.broker}, c.rowChanges, c.button);
    // Other boxes may follow the question, so it is picked out by its flags: 0x21 is OK and Cancel
    // with the question icon. With several such boxes the last one counts.
    const hostsim::GuiBox* confirmation = nullptr;
    for (const hostsim::GuiBox& box : host.gui.boxes())
        if (box.flags == 0x21u) confirmation = &box;
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->text, c.text);
    EXPECT_EQ(confirmation->caption, "提示");
}

// A quantity of 0 gives way to the amount: with 152 at 0, broker 27 shows 100.00 from 154, and
// with 144 at 0, broker 1 shows 5000 from 148. Broker 52 shows the amount even though the row has
// a quantity. A missing value drops its whole line: without 142 and 146 the order cancel shows
// neither date nor number, and broker 32 without 144 shows no quantity and no amount.
INSTANTIATE_TEST_SUITE_P(
    Rules, LcCdConfirmTextTest,
    ::testing::Values(
        TextCase{"Default",
                 "LC_CD",
                 0,
                 {},
                 "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n成交数量:1000\r\n成交日期:20240301\r\n"
                 "成交编号:T1\r\n"},
        TextCase{
            "NothingTradedBroker27",
            "LC_CD",
            27,
            {{152, "0"}},
            "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n成交金额:100.00\r\n成交日期:20240301\r\n"
            "成交编号:"
            "T1\r\n\r\n\r\n提前终止该笔报价回购业务，将按照提前购回年收益率计息，是否确认？"},
        TextCase{"OrderCancel",
                 "LC_WTCD",
                 0,
                 {},
                 "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n委托数量:50\r\n委托日期:20240229\r\n"
                 "委托编号:W1\r\n"},
        TextCase{"OrderCancelBroker52WithoutDateOrNumber",
                 "LC_WTCD",
                 52,
                 {{142, std::nullopt}, {146, std::nullopt}},
                 "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n委托金额:5000\r\n"},
        TextCase{"OrderCancelBroker32",
                 "LC_WTCD",
                 32,
                 {{144, std::nullopt}},
                 "您选择的合约信息如下\r\n\r\n合约代码:P1\r\n委托日期:20240229\r\n委托编号:W1\r\n"},
        TextCase{"RenewalStopBroker77",
                 "LC_XYZZ",
                 77,
                 {},
                 "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n委托数量:50\r\n委托编号:W1\r\n"},
        TextCase{"Broker1NoOrderQuantity",
                 "LC_CD",
                 1,
                 {{144, "0"}},
                 "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n委托金额:5000\r\n委托日期:20240229\r\n"
                 "委托编号:W1\r\n"},
        TextCase{"OneDayReservationCancelBroker27",
                 "LC_YYZZCX",
                 27,
                 {{391, "七天价1天"}},
                 "您选择的产品信息如下\r\n\r\n产品代码:七天价1天\r\n成交数量:1000\r\n"
                 "成交日期:20240301\r\n成交编号:T1\r\n取消该笔合约的终止续做预约，是否确认？"},
        TextCase{
            "ReservationBroker52",
            "LC_YYCD",
            52,
            {},
            "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n成交金额:100.00\r\n成交日期:20240301\r\n"
            "预约日期:20240320\r\n成交编号:T1\r\n\r\n尊敬的客户，如您对该笔合约进行预约提前购回，"
            "则该笔合约在存续期间的利息收入将按提前购回年收益率计算，您是否继续？"},
        TextCase{"ShenzhenStop",
                 "LC_XYZZ_SZ",
                 0,
                 {},
                 "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n委托日期:20240229\r\n委托金额:5000\r\n"
                 "流水号:S1\r\n"},
        TextCase{"AgreedCancel",
                 "YDGH_CD",
                 0,
                 {{1227,
                   "a\x01"
                   "b\x01"
                   "c\x01"
                   "d\x01"
                   "HT9\x01"
                   "z"},
                  {140, "S"}},
                 "请确认是否撤销以下申请：\r\n合 约 号: HT9\r\n证券代码: S\r\n\r\n"},
        TextCase{"PledgeRepurchase",
                 "GPZYHG_GHSQEX",
                 0,
                 {},
                 "关联合同号:REL1\r\n您确定购回吗?",
                 IDC_CD_BUY_BACK}),
    [](const auto& info) { return std::string(info.param.name); });

// The wording depends on both mode and broker: LC_CD alone has two texts, for brokers 0 and 4.
// Each turn opens a new window through operate.
TEST_F(LcCdRowTest, DecliningOneRowSaysTheOperationWasCancelledAndSendsNothing) {
    for (auto [code, broker, text] : {std::tuple{"LC_CD", 0, "提前购回操作已取消"},
                                      std::tuple{"LC_CD", 4, "提前终止操作已取消"},
                                      std::tuple{"LC_YYCD", 0, "大额提前购回预约操作已取消"},
                                      std::tuple{"LC_YYZZCX_SZ", 32, "预约委托撤销操作已取消"},
                                      std::tuple{"LC_WTCD", 0, "撤单操作已取消"}}) {
        // The boxes of the previous turn are dropped first, and the Cancel is in place before
        // operate raises the question.
        host.gui.Clear();
        host.gui.answer(IDCANCEL);
        operate(code, {.qsid = broker}, {});
        EXPECT_EQ(lastBox().text, text) << code << " " << broker;
        // 0x40 is a plain OK box with the information icon, so the last box is the message after
        // the refusal and not the question itself.
        EXPECT_EQ(lastBox().flags, 0x40u);
        // The record of sent jobs is not cleared between turns, so this also covers the modes
        // tried before.
        EXPECT_TRUE(orders().empty());
        EXPECT_FALSE(host.busy());
    }
}

// The stop button switches the window to another request for one press. If that outlived the
// refusal, the next press of the operate button would send the stop instead of the reservation.
TEST_F(LcCdRowTest, ADeclinedReservedStopIsForgotten) {
    host.gui.answer(IDCANCEL);
    operate("LC_YYCD", {.qsid = 42}, {}, IDC_CD_RESERVE_STOP);
    EXPECT_EQ(lastBox().text, "预约终止操作已取消");
    // The row is still chosen and no further Cancel is queued, so this press is confirmed and
    // sent.
    click(IDC_CD_OPERATE);
    ASSERT_EQ(orders().size(), 1u);
    // 5 is the reservation; the stop would have sent 6. The picked date in 127 confirms it, as the
    // stop keeps the row's 20240401.
    EXPECT_EQ(orders()[0]->field(115)->value, "5");
    EXPECT_EQ(orders()[0]->field(127)->value, kPicked);
}

// The limits are one below 32, 64 and 512, which leaves place for a terminating zero. Each value
// is longer than its limit, and the start of it must survive unchanged.
TEST_F(LcCdRowTest, ValuesLongerThanTheirRoomAreCut) {
    const std::string longCode(40, 'C'), longContract(80, 'R'), long1227(600, 'Z');
    // The contract goes in as column 377 and comes out as field 242, so its cut is checked under
    // the other number below.
    operate("GPZYHG_GHSQEX", {}, {{391, longCode}, {377, longContract}, {1227, long1227}},
            IDC_CD_BUY_BACK);
    ASSERT_EQ(orders().size(), 1u);
    EXPECT_EQ(orders()[0]->field(391)->value, longCode.substr(0, 31));
    EXPECT_EQ(orders()[0]->field(242)->value, longContract.substr(0, 63));
    EXPECT_EQ(orders()[0]->field(1227)->value, long1227.substr(0, 511));
}

}  // namespace
