/*
 * Computes the end-date picker's first date and range from the broker, the mode and the settings,
 * without touching a window. PlanEndDate sets default limits, then walks kEndDateCases and lets
 * one row adjust the plan. The order of the rows is therefore part of the rules, and the last row,
 * which accepts everything, must stay last.
 */
#include "features/quoted_repo_trading/lc_buy_dates.h"

#include "features/quoted_repo_trading/lc_buy_codes.h"

#include <initializer_list>

using lc_buy::BrokerIn;

namespace {

COleDateTime DaysAfter(const COleDateTime& date, int days) {
    return date + COleDateTimeSpan(days, 0, 0, 0);
}

COleDateTime LastDayOfYear(int year) {
    return COleDateTime(year, 12, 31, 0, 0, 0);
}

// The brokers whose end date reaches far: the picker shows the end of 2099.
bool FarEndBroker(int broker) {
    return BrokerIn(broker, {21, 45, 47});
}

// The limit counts from the year of the date passed in: one in 2025 gives 31 December 2124. The
// accounts case passes a date 29 days past tomorrow, which may already lie in the next year.
void ReachFar(const COleDateTime& tomorrow, EndDatePlan& plan) {
    plan.upper = LastDayOfYear(tomorrow.GetYear() + 99);
    plan.shown = LastDayOfYear(2099);
}

struct EndDateCase {
    bool (*applies)(const EndDateInputs&);
    // tomorrow: now plus one day.
    void (*plan)(const EndDateInputs&, const COleDateTime& tomorrow, EndDatePlan&);
};

// Earlier rows hide later ones: broker 49 with accounts takes the accounts row and never reaches
// its weekday rule, and broker 18 never has its accounts filled from here.
const EndDateCase kEndDateCases[] = {
    {[](const EndDateInputs& in) { return in.broker == 18; },
     [](const EndDateInputs& in, const COleDateTime& tomorrow, EndDatePlan& plan) {
         // Counted from now this is the interval less one day: 30 gives tomorrow plus 28, or now
         // plus 29.
         plan.shown = DaysAfter(tomorrow, in.zzrqjg - 2);
         plan.upper = LastDayOfYear(tomorrow.GetYear() + 99);
     }},
    {[](const EndDateInputs& in) {
         return in.broker == 27 || in.accounts || in.shenzhen || in.broker == 53;
     },
     [](const EndDateInputs& in, const COleDateTime& tomorrow, EndDatePlan& plan) {
         plan.fillsAccounts = true;
         plan.shown = in.broker == 42 ? tomorrow : DaysAfter(tomorrow, 29);
         // Uses the date just set as its base, then replaces it, so it has to come after the
         // assignment.
         if (FarEndBroker(in.broker)) ReachFar(plan.shown, plan);
     }},
    {[](const EndDateInputs& in) { return in.broker == 1; },
     [](const EndDateInputs& in, const COleDateTime&, EndDatePlan& plan) {
         plan.shown = DaysAfter(in.now, 366);
     }},
    {[](const EndDateInputs& in) {
         return BrokerIn(in.broker, {32, 84, 70, 48});
     },
     [](const EndDateInputs& in, const COleDateTime&, EndDatePlan& plan) {
         plan.shown = DaysAfter(in.now, 365);
     }},
    {[](const EndDateInputs& in) { return FarEndBroker(in.broker); },
     [](const EndDateInputs&, const COleDateTime& tomorrow, EndDatePlan& plan) {
         ReachFar(tomorrow, plan);
     }},
    {[](const EndDateInputs& in) { return in.broker == 49; },
     [](const EndDateInputs&, const COleDateTime& tomorrow, EndDatePlan& plan) {
         const int day = tomorrow.GetDayOfWeek();  // 1 Sunday, 7 Saturday
         // On a Friday, tomorrow is Saturday and the date shown is Tuesday; on a Monday it is
         // Wednesday.
         plan.shown = DaysAfter(tomorrow, day == 1 || day == 7 ? 3 : 1);
     }},
    {[](const EndDateInputs& in) { return in.broker == 39; },
     [](const EndDateInputs&, const COleDateTime& tomorrow, EndDatePlan& plan) {
         plan.upper = LastDayOfYear(tomorrow.GetYear() + 1000);
         plan.shows = false;
     }},
    {[](const EndDateInputs&) { return true; },
     [](const EndDateInputs&, const COleDateTime& tomorrow, EndDatePlan& plan) {
         plan.shown = tomorrow;
     }},
};

}  // namespace

EndDatePlan PlanEndDate(const EndDateInputs& in) {
    const COleDateTime tomorrow = DaysAfter(in.now, 1);
    EndDatePlan plan;
    plan.lower = in.now;
    // This limit stands unless the chosen case raises it.
    plan.upper = COleDateTime(2037, 1, 1, 0, 0, 0);
    for (const EndDateCase& c : kEndDateCases) {
        if (!c.applies(in)) continue;
        c.plan(in, tomorrow, plan);
        break;
    }
    return plan;
}
