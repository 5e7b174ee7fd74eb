// What the agreed-repurchase trade window takes from its feature code and the broker: the two
// trades it serves, the tabs over its list with their queries, the answers it keeps and how
// far ahead the repurchase date starts.
#pragma once

#include <optional>
#include <span>

#include <afxwin.h>

#include "features/pledge_financing/common/answer_cache.h"

enum class AgreedTrade {
    kInitial,    // "YDGH_CSJY": a quantity of a security for an initial trade amount
    kGuarantee,  // "YDGH_LYJY": a performance-guarantee trade on an outstanding contract
};

// Codes are matched whole, ignoring case; every code but the guarantee's is the initial trade.
AgreedTrade AgreedTradeOf(const char* code);

struct AgreedTab {
    UINT title;
    int function;  // the list the tab queries, without fields, tagged with the number
};

std::span<const AgreedTab> AgreedTradeTabs(AgreedTrade trade, int broker);

// Where a good list answer of the function is kept; none for the answers the trade never
// reads back.
std::optional<PledgeCacheKey> AgreedListKey(AgreedTrade trade, int function);

// Days from today to the initial trade's default repurchase date.
int RepurchaseDaysAhead(int broker);
