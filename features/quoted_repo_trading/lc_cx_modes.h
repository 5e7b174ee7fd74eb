// The query window's vocabulary: for each of its feature codes the query kind, the list
// function, the Shenzhen flag and the title, the brokers that query another function, and the
// rule that decides whether a query shows its date row.
#pragma once

// Query kinds that the window's layout and request single out.
enum QueryKind {
    kQueryOrders = 0,
    kQueryTrades = 1,
    kQueryAgreedContracts = 8,
    kQueryAgreedSecurities = 9,
    kQueryDividends = 13,
    kQueryDueToday = 14,
    kQueryDueHistory = 15,
};

// The list function of a code that no row names.
constexpr int kDefaultQueryFunction = 2014;

struct QueryMode {
    int kind = kQueryOrders;
    int function = kDefaultQueryFunction;
    bool shenzhen = false;
    const char* title = "";  // the export's title; empty for most codes
};

// The mode of a feature code (compared as written) under a broker.
QueryMode LookUpQueryMode(const char* code, int broker);

// Whether the query of this code, broker and current list function shows its date row.
bool QueryUsesDateRange(const char* code, int broker, int function);
