/*
 * Turns a row action into back-end requests and the wording around them. RowActionOf finds the
 * code's entry in kActions, and that entry's trial and order functions copy fields from one
 * RowActionValues record into a request. Where an entry has a trial, the record must hold the
 * trial's answer before the order function runs, because the order repeats values from it.
 * SingleRowQuestion fills the confirmation text from the same record, and FullErrorText words a
 * failed job.
 */
#include "features/pledge_financing/repo_query/zyhg_cx_actions.h"

#include <cstring>
#include <iterator>

#include "features/pledge_financing/repo_query/zyhg_cx_texts.h"
#include "xml/res_string_table.h"

namespace {

using V = RowActionValues;

constexpr UINT kCancelQuestion = 30342;  // "共有%d笔委托需要撤单,请确认"
constexpr UINT kTradeQuestion = 30343;   // "共有%d笔初始交易单,请确认"
constexpr UINT kContractQuestion = 30344;  // "合同号:%s\r\n股东代码:%s\r\n证券名称:%s\r\n您确定吗?"
// A string named as an action's single question becomes the format in SingleRowQuestion, so it may
// hold %s conversions alone, at most eight, in the order of that action's singleValues.
constexpr UINT kTradeConfirm = 30354;
constexpr UINT kCancelConfirm = 30355;
constexpr UINT kOrderConfirm = 30357;
constexpr UINT kRepurchaseSent = 30348;  // "提前购回申请已提交！"
constexpr UINT kTradesSent = 30349;      // "批量初始申请已提交！"
constexpr UINT kCancelSent = 30350;      // "撤单已提交！"
constexpr UINT kRepurchaseSummary = 30351;
constexpr UINT kTradeSummary = 30352;
constexpr UINT kCancelSummary = 30353;

bool Broker76(const V& v) {
    return v.broker == 76;
}

// Names the market and holder from orderMarket and orderHolder, not the row's own 125 and 123. The
// order date goes along for brokers 40, 42 and 76 alone.
void OrderCancel(CFeatureRequest& r, const V& v) {
    r.Text(121, v.fundAccount).Int(125, v.orderMarket).Text(123, v.orderHolder);
    r.Text(759, "").Text(146, v.number).Text(127, "").Text(115, "5");
    if (v.broker == 40 || v.broker == 42 || v.broker == 76) r.Text(142, v.orderDate);
}

// The market here is the host's number for the security, while the order that follows a trial
// sends the row's market text.
void TrialCommon(CFeatureRequest& r, const V& v) {
    r.Text(121, v.fundAccount).Text(140, v.security).Text(123, v.holder);
    r.Int(125, v.securityMarket).Text(1195, v.termCode).Text(144, v.quantity);
}

void TrialFinancingCancel(CFeatureRequest& r, const V& v) {
    TrialCommon(r, v);
    r.Text(115, "4");
}

void TrialInitialTrade(CFeatureRequest& r, const V& v) {
    TrialCommon(r, v);
    r.Text(113, "1").Text(115, "1");
    if (Broker76(v)) r.Text(242, v.termFourth);
}

// The financing product's order after its trial: the trial's numbers and the row's.
void OrderAfterTrial(CFeatureRequest& r, const V& v, const char* number) {
    // Fields 759 and 127 come from the trial's first row, so this needs an answered trial. The
    // caller chooses 146: the row's number for a cancel, empty for an initial trade.
    r.Text(121, v.fundAccount).Text(125, v.market).Text(123, v.holder);
    r.Text(759, v.trialNumber).Text(146, number).Text(127, v.trialDate);
}

void OrderFinancingCancel(CFeatureRequest& r, const V& v) {
    OrderAfterTrial(r, v, v.number);
    r.Text(115, "4");
}

// The amount in 148 is the one the trial returned. Security, term, quantity and, for broker 76,
// field 242 repeat what TrialInitialTrade sent, so change both functions together.
void OrderInitialTrade(CFeatureRequest& r, const V& v) {
    OrderAfterTrial(r, v, "");
    r.Text(140, v.security).Text(1195, v.termCode).Text(144, v.quantity);
    r.Text(148, v.trialAmount);
    if (Broker76(v)) r.Text(242, v.termFourth);
    r.Text(115, "1").Text(234, "1");
}

// Sent without a trial, hence the empty 759.
void OrderEarlyRepurchase(CFeatureRequest& r, const V& v) {
    r.Text(121, v.fundAccount).Text(125, v.market).Text(123, v.holder);
    r.Text(759, "").Text(146, v.number).Text(115, "3").Text(234, "3");
}

// Pledged agreement repurchase sends no fund account.
void OrderAgreedCancel(CFeatureRequest& r, const V& v) {
    // Field 1227 carries the whole record, not the part before 0x01 that quantity holds. Broker 53
    // also gets the channel, the number and the agreed date, which is the row's field 1047 and not
    // its 142.
    r.Text(1227, v.record).Text(125, v.market).Text(113, "1");
    if (v.broker == 53) r.Channel(v.featureCode).Text(146, v.number).Text(142, v.agreedDate);
}

// Entries are initialised by position, so their order must follow the members of RowAction. Unused
// singleValues slots become null.
const RowAction kActions[] = {
    {"GPZYHG_CD",
     1800,
     146,
     146,
     kCancelQuestion,
     RowMarket::kDefaultHolder,
     kOrderConfirm,
     nullptr,
     {&V::orderDate, &V::number, &V::security, &V::name, &V::orderQuantity, &V::orderAmount},
     false,
     kCancelSent,
     kCancelSummary,
     nullptr,
     OrderCancel},
    {"HMT_CD",
     1884,
     146,
     146,
     kCancelQuestion,
     RowMarket::kSecurity,
     kCancelConfirm,
     nullptr,
     {&V::number, &V::holder, &V::name},
     true,
     kCancelSent,
     kCancelSummary,
     TrialFinancingCancel,
     OrderFinancingCancel},
    {"ZYXYHGCD",
     1862,
     759,
     146,
     kCancelQuestion,
     RowMarket::kNone,
     0,
     "合同号:%s\r\n证券代码:%s\r\n证券名称:%s\r\n您确定吗?",
     {&V::number, &V::security, &V::name},
     false,
     kCancelSent,
     kCancelSummary,
     nullptr,
     OrderAgreedCancel},
    {"HMT_GHSQ",
     1884,
     377,
     377,
     kTradeQuestion,
     RowMarket::kNone,
     kContractQuestion,
     nullptr,
     {&V::number, &V::holder, &V::name},
     false,
     kRepurchaseSent,
     kRepurchaseSummary,
     nullptr,
     OrderEarlyRepurchase},
    {"HMT_PLCSSQ",
     1884,
     0,
     0,
     kTradeQuestion,
     RowMarket::kSecurity,
     kTradeConfirm,
     nullptr,
     {&V::termCode, &V::initialTotal, &V::security, &V::fees, &V::name, &V::interest, &V::maturity},
     true,
     kTradesSent,
     kTradeSummary,
     TrialInitialTrade,
     OrderInitialTrade},
};

}  // namespace

// The result points into the static table, so it stays valid and must not be freed. Codes are
// compared exactly, including case.
const RowAction* RowActionOf(const char* code) {
    if (!code) return nullptr;
    for (const RowAction& action : kActions)
        if (std::strcmp(action.code, code) == 0) return &action;
    return nullptr;
}

CString SingleRowQuestion(const RowAction& action, const RowActionValues& values) {
    // A literal wins over the string id, which is why "ZYXYHGCD" can leave its id at 0.
    const CString format = action.singleLiteral ? CString(action.singleLiteral)
                                                : CString(GetResString(nullptr, action.single));
    constexpr size_t kValues = std::size(RowAction{}.singleValues);
    const char* texts[kValues] = {};
    // Empty slots become "" so that each %s has a valid pointer. For "HMT_CD", texts 0 to 2 are
    // number, holder and name, and 3 to 7 are empty.
    for (size_t i = 0; i < kValues; ++i)
        texts[i] =
            action.singleValues[i] ? static_cast<const char*>(values.*action.singleValues[i]) : "";
    CString text;
    // Eight texts are passed whatever the format uses; surplus ones are ignored. If singleValues
    // grows, this call must grow with it.
    text.Format(format, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6],
                texts[7]);
    return text;
}

CString zyhg::FullErrorText(IKxJob& job) {
    CString text;
    text.Format(GetResString(nullptr, 30347), job.GetErrorCode(), job.GetErrorNumber(),
                job.GetErrorText());
    return text;
}
