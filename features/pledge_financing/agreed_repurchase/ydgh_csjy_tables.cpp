/*
 * Turns a feature code and a broker number into the window's fixed choices, all looked up in
 * constant tables. AgreedTradeOf names the trade, and that trade selects both the tabs and the
 * cache key of a list. A tab's function is the number its key depends on, so a new tab needs a
 * look at AgreedListKey as well. No state is kept.
 */
#include "features/pledge_financing/agreed_repurchase/ydgh_csjy_tables.h"

namespace {

constexpr int kEligible = 2070, kContracts = 2072, kHoldings = 1114, kRates = 2090, kCredit = 2092;

constexpr AgreedTab kEligibleTab = {30155, kEligible};
constexpr AgreedTab kContractsTab = {30154, kContracts};
constexpr AgreedTab kHoldingsTab = {30156, kHoldings};
constexpr AgreedTab kRatesTab = {30157, kRates};
constexpr AgreedTab kCreditTab = {30158, kCredit};

constexpr AgreedTab kInitialTabs[] = {kEligibleTab, kHoldingsTab, kRatesTab, kCreditTab};
// The order is relied on: OnListRowChosen takes tab 0 as the contracts and tab 1 as the holdings.
constexpr AgreedTab kGuaranteeTabs[] = {kContractsTab, kHoldingsTab, kRatesTab, kCreditTab};
// Broker 40's initial trade starts on the holdings.
constexpr AgreedTab kHoldingsFirstTabs[] = {kHoldingsTab, kEligibleTab, kRatesTab, kCreditTab};
// Broker 50 has no product rates.
constexpr AgreedTab kInitialTabsWithoutRates[] = {kEligibleTab, kHoldingsTab, kCreditTab};
constexpr AgreedTab kGuaranteeTabsWithoutRates[] = {kContractsTab, kHoldingsTab, kCreditTab};

struct BrokerDays {
    int broker;
    int days;
};
constexpr BrokerDays kRepurchaseDays[] = {{15, 0}, {12, 4}, {40, 360}};
constexpr int kDefaultRepurchaseDays = 3;

}  // namespace

AgreedTrade AgreedTradeOf(const char* code) {
    // A null code matches nothing and so gives the initial trade.
    return CString(code ? code : "").CompareNoCase("YDGH_LYJY") == 0 ? AgreedTrade::kGuarantee
                                                                     : AgreedTrade::kInitial;
}

std::span<const AgreedTab> AgreedTradeTabs(AgreedTrade trade, int broker) {
    const bool guarantee = trade == AgreedTrade::kGuarantee;
    // Tested first because it holds for both trades. The spans point at constants with static
    // lifetime, so they stay valid after the return.
    if (broker == 50) return guarantee ? kGuaranteeTabsWithoutRates : kInitialTabsWithoutRates;
    if (guarantee) return kGuaranteeTabs;
    return broker == 40 ? kHoldingsFirstTabs : kInitialTabs;
}

std::optional<PledgeCacheKey> AgreedListKey(AgreedTrade trade, int function) {
    if (trade == AgreedTrade::kInitial)
        return PledgeCacheKey{PledgeAnswer::AgreedTradeList, function};
    // For a guarantee trade 2072 and 1114 have keys, while 2090 gives none; an initial trade gets
    // a key for every function.
    if (function == kContracts) return PledgeCacheKey{PledgeAnswer::GuaranteeContracts};
    if (function == kHoldings) return PledgeCacheKey{PledgeAnswer::GuaranteeHoldings};
    return std::nullopt;
}

int RepurchaseDaysAhead(int broker) {
    // Broker 12 gets 4 days, broker 15 gets 0 (the same day), and a broker without a row gets 3.
    for (const BrokerDays& row : kRepurchaseDays)
        if (row.broker == broker) return row.days;
    return kDefaultRepurchaseDays;
}
