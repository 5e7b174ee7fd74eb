/*
 * Checks the form's inputs and builds the list request from them. CheckQuery gives the first
 * reason to refuse, or kNone; BuildListQuery does no checking of its own and runs each step whose
 * condition holds. Steps can write a field that an earlier step wrote, so their order in the table
 * is part of the request.
 */
#include "features/quoted_repo_trading/lc_cx_query.h"

#include "features/common/feature_dates.h"
#include "features/quoted_repo_trading/lc_cx_modes.h"

namespace {

constexpr int kSecondsPerDay = 86400;
// Broker 7's agreed-repurchase contracts reach three years back whatever is configured.
constexpr int kAgreedContractsMaxDays = 1095;

bool AgreedContracts7(const QueryInputs& in) {
    return in.broker == 7 && in.kind == kQueryAgreedContracts;
}
bool AgreedSecurities7(const QueryInputs& in) {
    return in.broker == 7 && in.kind == kQueryAgreedSecurities;
}
bool ProductTabs(const QueryInputs& in) {
    // Reads both broker numbers: 27 counts as the loaded broker, 53 as the broker of the settings.
    return in.code == "LC_LSCPCX_SZ" && (in.loadedBroker == 27 || in.broker == 53);
}

// One step of the request: its condition and the fields it writes.
struct FieldStep {
    bool (*applies)(const QueryInputs&);
    void (*write)(CFeatureRequest&, const QueryInputs&);
};

// Keep the general step first and the special cases after it, as fields 113, 126 and 127 are
// written again further down.
const FieldStep kListQuerySteps[] = {
    {[](const QueryInputs&) { return true; },
     [](CFeatureRequest& r, const QueryInputs& in) {
         // The dates are written for every query, whether or not its date row shows.
         r.Text(126, FormatYmd(in.start)).Text(127, FormatYmd(in.end)).Text(113, "1");
     }},
    {AgreedContracts7,
     [](CFeatureRequest& r, const QueryInputs& in) { r.Text(251, in.statusCode); }},
    {[](const QueryInputs& in) { return in.broker == 110 && in.code == "LC_LSWTCX_SZ"; },
     [](CFeatureRequest& r, const QueryInputs&) { r.Text(126, "").Text(127, ""); }},
    {AgreedSecurities7,
     [](CFeatureRequest& r, const QueryInputs& in) {
         r.Text(251, in.typeCode).Text(100, in.marketCode);
     }},
    {[](const QueryInputs& in) { return in.loadedBroker == 22 && in.kind == kQueryOrders; },
     [](CFeatureRequest& r, const QueryInputs& in) { r.Text(123, in.shenzhenHolder); }},
    {[](const QueryInputs& in) { return in.shenzhen; },
     [](CFeatureRequest& r, const QueryInputs&) { r.Text(113, "1"); }},
    {ProductTabs,
     [](CFeatureRequest& r, const QueryInputs& in) {
         r.Text(113, in.tab == 0 ? "4" : "5");
         // For loaded broker 27 "7" follows the tab's value in the same field, whichever tab is
         // chosen.
         if (in.loadedBroker == 27) r.Text(113, "7");
     }},
    {[](const QueryInputs& in) { return in.kind == kQueryDueToday; },
     [](CFeatureRequest& r, const QueryInputs&) { r.Text(113, "3"); }},
    {[](const QueryInputs& in) { return in.kind == kQueryDueHistory; },
     [](CFeatureRequest& r, const QueryInputs&) { r.Text(113, "4"); }},
    {[](const QueryInputs&) { return true; },
     [](CFeatureRequest& r, const QueryInputs& in) { r.Channel(in.code); }},
};

}  // namespace

int MaxQueryDays(const QueryInputs& in, int configuredMax) {
    return AgreedContracts7(in) ? kAgreedContractsMaxDays : configuredMax;
}

// The flags in chosen run status, type, market, unlike the dictionary numbers, which run type,
// market, status.
QueryRefusal CheckQuery(const QueryInputs& in, const bool (&chosen)[3], int configuredMax) {
    // Compares the formatted dates, not the times, so a range within one day passes whatever its
    // clock times.
    if (FormatYmd(in.end).Compare(FormatYmd(in.start)) < 0) return QueryRefusal::kEndBeforeStart;
    if (AgreedContracts7(in) && !chosen[0]) return QueryRefusal::kNoStatus;
    if (AgreedSecurities7(in)) {
        if (!chosen[1]) return QueryRefusal::kNoType;
        if (!chosen[2]) return QueryRefusal::kNoMarket;
    }
    const int maxDays = MaxQueryDays(in, configuredMax);
    // The division drops part days, and a range equal to the limit passes: with 1095, a span of
    // 1095 days and 5 hours is accepted and 1096 days are refused. A limit of 0 means none.
    const long long days = (in.end.GetTime() - in.start.GetTime()) / kSecondsPerDay;
    if (maxDays != 0 && days > maxDays) return QueryRefusal::kIntervalTooLong;
    return QueryRefusal::kNone;
}

CFeatureRequest BuildListQuery(int function, const QueryInputs& in) {
    CFeatureRequest request(function);
    for (const FieldStep& step : kListQuerySteps)
        if (step.applies(in)) step.write(request, in);
    return request;
}
