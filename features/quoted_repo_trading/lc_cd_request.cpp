/*
 * Turns one row of the answer list into the question put to the user and the request sent for it.
 * ReadCdRow copies the job's fields into a CdRow and then adjusts some for certain modes and
 * brokers; CdConfirmText and CdRequest both read that adjusted row, so a substitution shows up in
 * the text and in the request alike. Both walk a constant table from top to bottom, with general
 * rules first and narrower ones after them, so moving a row can change the outcome.
 * CdResolvesMarket says whether the request inputs must carry a resolved market.
 */
#include "features/quoted_repo_trading/lc_cd_request.h"

#include <cstdlib>

#include "base/strings/fields.h"
#include "features/common/answer_rows.h"
#include "xml/res_string_table.h"

namespace {

using Value = CString CdRow::*;

// --- The row ---

constexpr int kContractSize = 64;
// Larger than the other sizes because field 1227 packs several values into one.
constexpr int kValue1227Size = 512;
constexpr int kFlagSize = 16;
constexpr UINT kOneDayMark = 30099;  // "价1天"

// Fields that are copied as they come. Product code, contract number, picked date and the one-day
// flag are missing here because ReadCdRow works them out itself.
const RowMember<CdRow> kRowFields[] = {
    {123, kCdValueSize, &CdRow::holderCode},        {448, kCdValueSize, &CdRow::value448},
    {150, kCdValueSize, &CdRow::tradeDate},         {155, kCdValueSize, &CdRow::tradeNumber},
    {153, kCdValueSize, &CdRow::value153},          {152, kCdValueSize, &CdRow::tradedQuantity},
    {127, kCdValueSize, &CdRow::endDate},           {142, kCdValueSize, &CdRow::orderDate},
    {154, kCdValueSize, &CdRow::tradedAmount},      {1227, kValue1227Size, &CdRow::value1227},
    {148, kCdValueSize, &CdRow::orderAmount},       {144, kCdValueSize, &CdRow::orderQuantity},
    {146, kCdValueSize, &CdRow::orderNumber},       {169, kCdValueSize, &CdRow::serialNumber},
    {250, kCdValueSize, &CdRow::reservationNumber}, {251, kCdValueSize, &CdRow::reservationDate},
    {377, kContractSize, &CdRow::relatedContract},  {125, kCdValueSize, &CdRow::market},
};
// In order of preference: the first of these fields that isn't empty becomes the product code.
constexpr int kProductFields[] = {391, 140, 510};

// The fifth of field 1227's values, which 0x01 separates.
CString ContractNumber(const CString& value1227) {
    // Works on a copy, so the row keeps field 1227 with its original separators for the request.
    // Five values a to e turn into "a,b,c,d,e", and the result is "e".
    CString fields(value1227);
    fields.Replace('\x01', ',');
    CString part;
    GetFieldByChar(fields, part.GetBuffer(kCdValueSize), kCdValueSize, 5, ',');
    // Sets the string's length to the text just written; part can't be used as a CString before
    // this.
    part.ReleaseBuffer();
    return part;
}

// atof gives 0 for empty or non-numeric text, so a missing quantity counts as not above zero. The
// rules use this to show an amount where a row has no quantity.
bool NotAboveZero(const CString& number) {
    return std::atof(number) <= 0;
}

// --- The confirmation text ---

enum class RowTest {
    kAny,
    kTradedQuantityNotAboveZero,
    kOrderQuantityNotAboveZero,
    kOrderQuantityGiven,
    kOrderDateGiven,
    kOrderNumberGiven,
    kOneDay,
    kNotOneDay,
};

// Tests see the row after ReadCdRow has adjusted it. For broker 42 the traded quantity tested here
// is therefore the order amount.
bool Passes(RowTest test, const CdRow& row) {
    switch (test) {
        case RowTest::kAny:
            return true;
        case RowTest::kTradedQuantityNotAboveZero:
            return NotAboveZero(row.tradedQuantity);
        case RowTest::kOrderQuantityNotAboveZero:
            return NotAboveZero(row.orderQuantity);
        case RowTest::kOrderQuantityGiven:
            return !row.orderQuantity.IsEmpty();
        case RowTest::kOrderDateGiven:
            return !row.orderDate.IsEmpty();
        case RowTest::kOrderNumberGiven:
            return !row.orderNumber.IsEmpty();
        case RowTest::kOneDay:
            return row.oneDay;
        case RowTest::kNotOneDay:
            return !row.oneDay;
    }
    // Reached only by a value outside the enumerators; a rule with such a test is left out.
    return false;
}

// kSet drops the whole text built so far, including lines that earlier rules appended, so an
// appending rule must stand below each kSet rule that can hold with it.
enum class Edit { kSet, kAppend };

// The number and order of the %s marks in the text must agree with args, whether the text comes
// from the table of strings or from the literal. Unused args stay null and are passed as empty
// strings.
struct TextRule {
    CdWhen when;
    RowTest test;
    Edit edit;
    UINT id;  // 0: the literal
    const char* literal;
    Value args[5];
};

constexpr Value kProduct = &CdRow::productCode;
constexpr Value kTradedQty = &CdRow::tradedQuantity;
constexpr Value kTradeDate = &CdRow::tradeDate;
constexpr Value kTradeNo = &CdRow::tradeNumber;
constexpr Value kTradedAmount = &CdRow::tradedAmount;
constexpr Value kOrderQty = &CdRow::orderQuantity;
constexpr Value kOrderAmount = &CdRow::orderAmount;
constexpr Value kOrderDate = &CdRow::orderDate;
constexpr Value kOrderNo = &CdRow::orderNumber;
constexpr Value kSerialNo = &CdRow::serialNumber;
constexpr Value kReservationNo = &CdRow::reservationNumber;
constexpr Value kReservationDate = &CdRow::reservationDate;
constexpr Value kPicked = &CdRow::pickedDate;

constexpr RowTest kAny = RowTest::kAny;
constexpr Edit kSet = Edit::kSet;
constexpr Edit kAppend = Edit::kAppend;

constexpr const char* kContractOrderText =
    "您选择的合约信息如下\r\n\r\n合约代码:%s\r\n委托金额:%s\r\n委托日期:%s\r\n委托编号:%s\r\n";
constexpr const char* kReservationText =
    "您选择的产品信息如下\r\n\r\n产品代码:%s\r\n预约日期:%s\r\n  预约号:%s\r\n";
constexpr const char* kStopTradeText =
    "您选择的产品信息如下\r\n\r\n产品代码:%s\r成交日期:%s\r\n成交金额:%s\r\n成交编号:%s\r\n";
constexpr const char* kStopOrderTradeText =
    "您选择的产品信息如下\r\n\r\n产品代码:%s\r\n委托日期:%s\r\n委托金额:%s\r\n成交编号:%s\r\n";
constexpr const char* kStopOrderText =
    "您选择的产品信息如下\r\n\r\n产品代码:%s\r\n委托日期:%s\r\n委托金额:%s\r\n委托编号:%s\r\n";
// Its five marks are as many as TextRule::args can fill; a longer text needs a larger array here
// and in Formatted.
constexpr const char* kReservationAmountText =
    "您选择的产品信息如下\r\n\r\n产品代码:%s\r\n成交金额:%s\r\n成交日期:%s\r\n预约日期:%s\r\n"
    "成交编号:%s\r\n";

constexpr NumberSet kOrderModes = {kCdReservationCancel, kCdRenewalStop, kCdShenzhenRenewalStop};

// Every rule that holds is applied in turn. An order cancel at broker 52 is reset to the product
// line by 30043, then gets the order amount, and then date and number if the row has them; the
// quantity line is barred for that broker. For broker 1 with an order quantity of "0", 30104 is
// set first and then replaced by 30103, which shows the amount instead.
const TextRule kTextRules[] = {
    {{}, kAny, kSet, 10031, nullptr, {kProduct, kTradedQty, kTradeDate, kTradeNo}},
    {{.brokers = {32}}, kAny, kSet, 30494, nullptr, {kProduct, kTradedQty, kTradeDate, kTradeNo}},
    {{.brokers = {42}},
     kAny,
     kSet,
     0,
     kContractOrderText,
     {kProduct, kOrderAmount, kOrderDate, kOrderNo}},
    {{},
     RowTest::kTradedQuantityNotAboveZero,
     kSet,
     30039,
     nullptr,
     {kProduct, kTradedAmount, kTradeDate, kTradeNo}},
    {{.brokers = {32}},
     RowTest::kTradedQuantityNotAboveZero,
     kSet,
     30495,
     nullptr,
     {kProduct, kTradedAmount, kTradeDate, kTradeNo}},
    {{.modes = {kCdReservationCancel}, .brokers = {96}},
     kAny,
     kSet,
     0,
     kReservationText,
     {kProduct, kReservationDate, kReservationNo}},
    {{.modes = {kCdReservationCancel}, .brokers = {23}},
     kAny,
     kSet,
     10031,
     nullptr,
     {kProduct, &CdRow::value1227, kTradeDate, kTradeNo}},
    {{.modes = {kCdReservation}, .brokers = {33}},
     kAny,
     kSet,
     30100,
     nullptr,
     {kProduct, kTradedQty, kPicked, kTradeNo}},
    {{.modes = {kCdReservation}, .brokers = {33}},
     RowTest::kOrderQuantityNotAboveZero,
     kSet,
     30101,
     nullptr,
     {kProduct, kTradedAmount, kPicked, kTradeNo}},
    {{.modes = kOrderModes, .brokers = {33}},
     kAny,
     kSet,
     30102,
     nullptr,
     {kReservationNo, kProduct, kOrderQty, kReservationDate, kOrderNo}},
    {{.modes = kOrderModes, .brokers = {33}},
     RowTest::kOrderQuantityNotAboveZero,
     kSet,
     30102,
     nullptr,
     {kReservationNo, kProduct, kOrderAmount, kReservationDate, kOrderNo}},
    {{.modes = {kCdRenewalValidDate}, .brokers = {33}},
     kAny,
     kSet,
     30130,
     nullptr,
     {kReservationNo, kProduct, kOrderQty, kPicked, kOrderNo}},
    {{.modes = {kCdRenewalValidDate}, .brokers = {33}},
     RowTest::kOrderQuantityNotAboveZero,
     kSet,
     30130,
     nullptr,
     {kReservationNo, kProduct, kOrderAmount, kPicked, kOrderNo}},
    {{.brokers = {1}}, kAny, kSet, 30104, nullptr, {kProduct, kOrderQty, kOrderDate, kOrderNo}},
    {{.brokers = {1}},
     RowTest::kOrderQuantityNotAboveZero,
     kSet,
     30103,
     nullptr,
     {kProduct, kOrderAmount, kOrderDate, kOrderNo}},
    {{.modes = {kCdReservationCancel, kCdRenewalChange}, .brokers = {77, 41}},
     kAny,
     kSet,
     30104,
     nullptr,
     {kProduct, kOrderQty, kOrderDate, kOrderNo}},
    {{.modes = {kCdReservationCancel, kCdRenewalChange}, .brokers = {77, 41}},
     RowTest::kOrderQuantityNotAboveZero,
     kSet,
     30103,
     nullptr,
     {kProduct, kOrderAmount, kOrderDate, kOrderNo}},
    {{.modes = {kCdRenewalStop}, .brokers = {77, 41}},
     kAny,
     kSet,
     30044,
     nullptr,
     {kProduct, kOrderQty, kOrderNo}},
    {{.modes = {kCdOrderCancel}}, kAny, kSet, 30043, nullptr, {kProduct}},
    {{.modes = {kCdOrderCancel}, .brokers = {32}}, kAny, kSet, 30496, nullptr, {kProduct}},
    {{.modes = {kCdOrderCancel}, .brokers = {52}},
     kAny,
     kAppend,
     0,
     "委托金额:%s\r\n",
     {kOrderAmount}},
    {{.modes = {kCdOrderCancel}, .exceptBrokers = {52}},
     RowTest::kOrderQuantityGiven,
     kAppend,
     30040,
     nullptr,
     {kOrderQty}},
    {{.modes = {kCdOrderCancel}}, RowTest::kOrderDateGiven, kAppend, 30041, nullptr, {kOrderDate}},
    {{.modes = {kCdOrderCancel}}, RowTest::kOrderNumberGiven, kAppend, 30042, nullptr, {kOrderNo}},
    {{.brokers = {16}}, kAny, kSet, 30044, nullptr, {kProduct, kOrderQty, kOrderNo}},
    {{.modes = {kCdRenewalStop}, .brokers = {27, 53}}, kAny, kAppend, 30105, nullptr, {}},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {27, 53}}, kAny, kAppend, 30106, nullptr, {}},
    {{.modes = {kCdReservationCancel}, .brokers = {27, 53}},
     RowTest::kOneDay,
     kAppend,
     30107,
     nullptr,
     {}},
    {{.modes = {kCdReservationCancel}, .brokers = {27, 53}},
     RowTest::kNotOneDay,
     kAppend,
     30108,
     nullptr,
     {}},
    {{.modes = {kCdEarlyRepurchase, kCdReservation}, .brokers = {22}},
     kAny,
     kSet,
     30109,
     nullptr,
     {kProduct, kTradedQty, kOrderDate, kTradeNo}},
    {{.modes = {kCdRenewalStop}, .brokers = {22}},
     kAny,
     kSet,
     30110,
     nullptr,
     {kProduct, kTradedQty, kOrderDate, kSerialNo}},
    {{.modes = {kCdAgreedCancel}},
     kAny,
     kSet,
     30128,
     nullptr,
     {&CdRow::contractNumber, &CdRow::securityCode}},
    {{.modes = {kCdShenzhenRenewalStop}},
     kAny,
     kSet,
     32827,
     nullptr,
     {kProduct, kOrderDate, kOrderAmount, kSerialNo}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {22, 132}},
     kAny,
     kSet,
     0,
     kStopTradeText,
     {kProduct, kTradeDate, kTradedAmount, kTradeNo}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {36, 23}},
     kAny,
     kSet,
     0,
     kStopOrderTradeText,
     {kProduct, kOrderDate, kOrderAmount, kTradeNo}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {32}},
     kAny,
     kSet,
     30497,
     nullptr,
     {kProduct, kOrderDate, kOrderAmount, kSerialNo}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {83}},
     kAny,
     kSet,
     0,
     kStopOrderText,
     {kProduct, kOrderDate, kOrderAmount, kOrderNo}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {47, 78}},
     kAny,
     kSet,
     0,
     kStopOrderText,
     {kProduct, kTradeDate, kTradedAmount, kOrderNo}},
    {{.modes = {kCdEarlyRepurchase, kCdOrderCancel}, .brokers = {47}},
     kAny,
     kAppend,
     0,
     "\r\n若不需续作，请再点击续约终止！\r\n",
     {}},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {78}},
     kAny,
     kAppend,
     0,
     "\r\n若不需续做，请再点击不再续做菜单！\r\n",
     {}},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {52}},
     kAny,
     kAppend,
     0,
     "\r\n尊敬的客户，如您对该笔合约进行提前购回，则该笔合约\r\n在存续期间的利息收入将按活期利率计"
     "算，"
     "且提前购回不\r\n允许撤单，您是否继续？",
     {}},
    {{.modes = {kCdReservation}, .brokers = {52}},
     kAny,
     kSet,
     0,
     kReservationAmountText,
     {kProduct, kTradedAmount, kTradeDate, kPicked, kTradeNo}},
    {{.modes = {kCdReservation}, .brokers = {52}},
     kAny,
     kAppend,
     0,
     "\r\n尊敬的客户，如您对该笔合约进行预约提前购回，则该笔合约在存续期间的利息收入将按提前购回"
     "年收益率计算，您是否继续？",
     {}},
    {{.modes = {kCdPledgeRepurchase}}, kAny, kSet, 32828, nullptr, {&CdRow::relatedContract}},
};

// Passes five strings whatever the format asks for: surplus arguments are ignored by Format, while
// a missing one would be read from undefined memory.
CString Formatted(const char* format, const CdRow& row, const Value (&args)[5]) {
    const char* v[5] = {"", "", "", "", ""};
    for (int i = 0; i < 5; ++i)
        if (args[i]) v[i] = row.*args[i];
    CString text;
    text.Format(format, v[0], v[1], v[2], v[3], v[4]);
    return text;
}

// --- The request ---

enum class From {
    kText,
    kRow,
    kPickedDate,
    kShanghaiHolder,
    kShenzhenHolder,
    kResolvedMarket,
    kRowRef,
    kChannel,
};

// An id of 0 marks an unused slot of a step. The source tells which other member counts: text for
// kText, member for kRow, and neither for the remaining sources.
struct FieldValue {
    int id = 0;
    From from = From::kText;
    const char* text = "";
    Value member = nullptr;
};

// The type of the second argument selects the overload: a string literal is sent as it stands, a
// member pointer is read from the row, and a From value is taken from the picked date, the request
// inputs or the feature code.
constexpr FieldValue Set(int id, const char* text) {
    return {id, From::kText, text, nullptr};
}
constexpr FieldValue Set(int id, Value member) {
    return {id, From::kRow, "", member};
}
constexpr FieldValue Set(int id, From from) {
    return {id, from, "", nullptr};
}

// Conditions of the request's steps beyond the mode and broker.
enum Needs : unsigned {
    kNoNeed = 0,
    kMarketResolved = 1,
    kMarketNotResolved = 2,
    kRowHolder = 4,          // the row has a holder code of its own
    kPickedDateInForce = 8,  // no "LC_YYCDNoTime" and no reserved stop
};

// A step applies when both its condition and its needs are met, and then gives up to six fields in
// the order listed.
struct RequestStep {
    CdWhen when;
    unsigned needs;
    FieldValue fields[6];
};

constexpr From kPicked127 = From::kPickedDate;

// Steps are written as defaults followed by overrides of the same field, so their order decides
// the value. For a reservation at broker 83, field 115 is given "1", then "5", then "6". Field 123
// starts with the Shanghai holder, goes to the Shenzhen holder on Shenzhen codes, and then to the
// row's own holder code if it has one. On Shenzhen codes field 144 is given the traded amount
// again near the end, because the general step in between puts the order quantity there.
const RequestStep kSteps[] = {
    {{.modes = {kCdAgreedCancel}}, kNoNeed, {Set(113, "9")}},
    {{}, kNoNeed, {Set(kChannelField, From::kChannel)}},
    {{}, kMarketResolved, {Set(125, From::kResolvedMarket)}},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {45}}, kNoNeed, {Set(448, &CdRow::value448)}},
    {{}, kMarketNotResolved, {Set(125, "1")}},
    {{}, kNoNeed, {Set(123, From::kShanghaiHolder)}},
    {{.shenzhenCode = true}, kNoNeed, {Set(144, kTradedAmount), Set(123, From::kShenzhenHolder)}},
    {{}, kRowHolder, {Set(123, &CdRow::holderCode)}},
    {{.modes = {kCdEarlyRepurchase, kCdReservation}, .brokers = {51}},
     kNoNeed,
     {Set(125, &CdRow::market), Set(123, &CdRow::holderCode)}},
    {{.modes = {kCdEarlyRepurchase, kCdReservation, kCdReservationCancel, kCdRenewalStop},
      .brokers = {102, 96}},
     kNoNeed,
     {Set(125, &CdRow::market), Set(123, &CdRow::holderCode)}},
    {{.modes = {kCdOrderCancel}, .brokers = {77, 41, 96}}, kNoNeed, {Set(125, &CdRow::market)}},
    {{}, kNoNeed, {Set(127, &CdRow::endDate), Set(142, kOrderDate), Set(115, "1")}},
    {{.modes = {kCdOrderCancel}}, kNoNeed, {Set(115, "2")}},
    {{.modes = {kCdReservation}}, kPickedDateInForce, {Set(127, kPicked127)}},
    {{.modes = {kCdReservation}, .brokers = {22}}, kNoNeed, {Set(127, "")}},
    {{.modes = {kCdReservation}, .brokers = {37}}, kNoNeed, {Set(665, "5")}},
    {{.modes = {kCdReservation}}, kNoNeed, {Set(115, "5")}},
    {{.modes = {kCdReservation}, .brokers = {83, 98}}, kNoNeed, {Set(115, "6")}},
    {{.modes = {kCdReservation}, .reserveStop = true}, kNoNeed, {Set(115, "6")}},
    {{.modes = {kCdReservationCancel}, .brokers = {37}}, kNoNeed, {Set(665, "6")}},
    {{.modes = {kCdReservationCancel}}, kNoNeed, {Set(115, "6")}},
    {{.modes = {kCdRenewalStop, kCdShenzhenRenewalStop}}, kNoNeed, {Set(115, "4")}},
    {{.modes = {kCdRenewalCancel}}, kNoNeed, {Set(115, "7")}},
    {{.modes = {kCdRenewalChange}}, kNoNeed, {Set(127, kPicked127)}},
    {{.modes = {kCdRenewalChange}, .brokers = {22}}, kNoNeed, {Set(127, "")}},
    {{.modes = {kCdRenewalChange}}, kNoNeed, {Set(115, "8")}},
    {{.modes = {kCdReservedStop}}, kNoNeed, {Set(115, "9")}},
    {{.modes = {kCdReservedStop}, .brokers = {45}}, kNoNeed, {Set(127, kPicked127)}},
    {{.modes = {kCdReservedStopCancel}}, kNoNeed, {Set(115, "10")}},
    {{.modes = {kCdRenewalValidDate}, .brokers = {106}},
     kNoNeed,
     {Set(127, kPicked127), Set(113, "8")}},
    {{.modes = {kCdRenewalValidDate}, .brokers = {33}},
     kNoNeed,
     {Set(127, kPicked127), Set(115, "8")}},
    {{.modes = {kCdRenewalTerm}}, kNoNeed, {Set(127, kPicked127)}},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewIncrease}, kNoNeed, {Set(115, "3")}},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewStop}, kNoNeed, {Set(115, "4")}},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewModify}, kNoNeed, {Set(115, "8")}},
    {{.modes = {kCdReservedStop}, .brokers = {28}}, kNoNeed, {Set(127, kPicked127), Set(115, "9")}},
    {{}, kNoNeed, {Set(391, kProduct), Set(144, kOrderQty), Set(150, kTradeDate)}},
    {{.exceptModes = {kCdShenzhenRenewalStop}}, kNoNeed, {Set(155, kTradeNo)}},
    {{.modes = {kCdShenzhenRenewalStop}}, kNoNeed, {Set(155, kSerialNo)}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {22, 36, 132, 23}},
     kNoNeed,
     {Set(155, kTradeNo)}},
    {{.modes = {kCdReservationCancel}, .brokers = {23}},
     kNoNeed,
     {Set(155, kReservationNo), Set(150, kReservationDate)}},
    {{},
     kNoNeed,
     {Set(153, &CdRow::value153), Set(152, kTradedQty), Set(154, kTradedAmount),
      Set(1227, &CdRow::value1227), Set(146, kOrderNo), Set(148, kOrderAmount)}},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {12}}, kNoNeed, {Set(144, kTradedAmount)}},
    {{.shenzhenCode = true}, kNoNeed, {Set(144, kTradedAmount), Set(113, "1")}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {32}}, kNoNeed, {Set(150, From::kRowRef)}},
    {{.modes = {kCdShenzhenRenewalStop}, .brokers = {132}}, kNoNeed, {Set(144, "")}},
    {{.modes = {kCdPledgeRepurchase}},
     kNoNeed,
     {Set(140, &CdRow::securityCode), Set(242, &CdRow::relatedContract), Set(234, "3"),
      Set(115, "4")}},
};

// A step without needs passes. The two market bits exclude each other, so just one of the two
// general steps for field 125 applies: the resolved market or "1". Broker steps further down can
// still put the row's market there.
bool Meets(unsigned needs, const CdRow& row, const CdState& state, const CdRequestInputs& in) {
    const bool resolves = CdResolvesMarket(state);
    if ((needs & kMarketResolved) && !resolves) return false;
    if ((needs & kMarketNotResolved) && resolves) return false;
    if ((needs & kRowHolder) && row.holderCode.IsEmpty()) return false;
    // When the picked date isn't in force, field 127 keeps the row's end date, which an earlier
    // general step has given.
    if ((needs & kPickedDateInForce) && (in.noTime || state.reserveStop)) return false;
    return true;
}

CString ValueOf(const FieldValue& field, const CdRow& row, const CdState& state,
                const CdRequestInputs& in) {
    switch (field.from) {
        case From::kText:
            return field.text;
        case From::kRow:
            // The member pointer must not be null here; the Set overload that chooses kRow takes
            // it as its argument.
            return row.*field.member;
        case From::kPickedDate:
            return row.pickedDate;
        case From::kShanghaiHolder:
            return in.shanghaiHolder;
        case From::kShenzhenHolder:
            return in.shenzhenHolder;
        case From::kResolvedMarket:
            return in.resolvedMarket;
        case From::kRowRef:
            return in.rowRef;
        case From::kChannel: {
            CString channel;
            // The code LC_YYCD gives "PC.LC_YYCD"; a null code gives just "PC.".
            channel.Format("PC.%s", state.code ? state.code : "");
            return channel;
        }
    }
    return CString();
}

// Apart from the two modes named here, the operations share function 2002, and the request's
// fields, such as 115, tell them apart. A new mode that uses 2002 therefore needs its own steps in
// kSteps.
int FunctionOf(const CdState& state) {
    if (state.mode == kCdAgreedCancel) return 2098;
    if (state.mode == kCdPledgeRepurchase) return 1800;
    return 2002;
}

}  // namespace

// Fills a row from the job's present record. The order matters: plain fields come first, because
// the adjustments below overwrite some of them and derive others from them.
CdRow ReadCdRow(IKxJob& job, const CdState& state, const CString& pickedDate) {
    CdRow row;
    for (int id : kProductFields) {
        row.productCode = ReadField(job, id, kCdValueSize);
        // Stops at the first field with a value; if all three are empty, the product code stays
        // empty.
        if (!row.productCode.IsEmpty()) break;
    }
    ReadRowInto(job, row, kRowFields);
    // The confirmation text of an agreed-repurchase cancel names the security next to the contract
    // number, so field 140 is kept apart from the product code here.
    if (state.mode == kCdAgreedCancel) row.securityCode = ReadField(job, 140, kCdValueSize);
    row.pickedDate = pickedDate;
    row.oneDay = row.productCode.Find(GetResString(nullptr, kOneDayMark)) >= 0;
    // Needs field 1227, so it has to come after ReadRowInto.
    if (state.mode == kCdAgreedCancel) row.contractNumber = ContractNumber(row.value1227);

    const bool earlyOrReservation =
        state.mode == kCdEarlyRepurchase || state.mode == kCdReservation;
    // For broker 45 a flag of 1 in field 113 makes field 92 the traded quantity, in the text as
    // well as in request field 152. Other flag values leave field 152 in place.
    if (state.broker == 45 && earlyOrReservation && ReadFieldInt(job, 113, kFlagSize) == 1)
        row.tradedQuantity = ReadField(job, 92, kCdValueSize);
    // For broker 42 the order's amount, date and number stand in for the trade's, so fields 152,
    // 150 and 155 are built from them too. With an order amount of "1000" the traded quantity is
    // above zero, so rule 30039 doesn't replace the contract text set just before it.
    if (state.broker == 42) {
        row.tradedQuantity = row.orderAmount;
        row.tradeDate = row.orderDate;
        row.tradeNumber = row.orderNumber;
    }
    // Makes field 146, filled from the order number, carry the contract number. It comes after the
    // broker 42 block so that the trade number there is still copied from the row's own order
    // number.
    if (state.mode == kCdAgreedCancel) row.orderNumber = row.contractNumber;
    return row;
}

// The first rule has no condition, so every row starts from the general text, and later rules
// replace or extend it.
CString CdConfirmText(const CdRow& row, const CdState& state) {
    CString text;
    for (const TextRule& rule : kTextRules) {
        // Mode and broker are checked before the row's values; a rule that fails either check
        // leaves the text as it was.
        if (!rule.when.Holds(state) || !Passes(rule.test, row)) continue;
        const CString part =
            Formatted(rule.id ? GetResString(nullptr, rule.id) : rule.literal, row, rule.args);
        if (rule.edit == Edit::kSet)
            text = part;
        else
            text += part;
    }
    return text;
}

// True for agreed-repurchase cancels, for broker 85 on Shenzhen codes and for early repurchase at
// broker 45. In these cases the caller must have filled resolvedMarket before CdRequest, since
// field 125 is taken from it.
bool CdResolvesMarket(const CdState& state) {
    return state.mode == kCdAgreedCancel || (state.broker == 85 && state.shenzhen) ||
           (state.broker == 45 && state.mode == kCdEarlyRepurchase);
}

// Builds the request for a single row without changing the row or the state, so a batch can call
// it once per row with the same inputs.
CFeatureRequest CdRequest(const CdRow& row, const CdState& state, const CdRequestInputs& in) {
    CFeatureRequest request(FunctionOf(state));
    for (const RequestStep& step : kSteps) {
        if (!step.when.Holds(state) || !Meets(step.needs, row, state, in)) continue;
        for (const FieldValue& field : step.fields)
            if (field.id != 0) request.Text(field.id, ValueOf(field, row, state, in));
    }
    return request;
}
