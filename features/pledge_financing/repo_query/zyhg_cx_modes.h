// The pledge-repo query window's vocabulary: for each of its feature codes (compared exactly as
// written) under a broker, the list function, what the window shows beside the list, the
// export title, and the list request with the fields that the code, the broker and the user's
// choices add, in the order the back end reads them.
#pragma once

#include <afxwin.h>

#include "features/common/feature_request.h"

// What a code shows and sends beyond the list, the count and the two buttons.
enum RepoQueryShows : unsigned {
    kShowsDates = 1u << 0,         // the date range, sent first (by the button only, 51 and 52)
    kShowsLateDates = 1u << 1,     // the date range, sent after the channel on every query
    kShowsQueryCaption = 1u << 2,  // 3009 reads "查询"
    kShowsCategory = 1u << 3,      // the trade category beside the dates
    kShowsBondFilters = 1u << 4,   // trade category and security code in the top row
    kShowsTip = 1u << 5,
    kShowsRowActions = 1u << 6,  // tick boxes and the three row-action buttons
    kShowsTermTotals = 1u << 7,  // term type, rate and the five totals
    kShowsTermsPane = 1u << 8,   // the supplementary terms of the row
    kShowsContractCombos = 1u << 9,
    kShowsApplicationTypes = 1u << 10,  // the trade category lists application types
    kListBelowDates = 1u << 11,         // the list spans the width under the start date
    kListOwnOrders = 1u << 12,          // the list shows rows with field 168 "1" only
};

// The list function of a code that no row names.
constexpr int kDefaultRepoQueryFunction = 1804;
// The function of the term types, which is also a code's list.
constexpr int kTermTypesFunction = 1876;

struct RepoQueryMode {
    int function = kDefaultRepoQueryFunction;
    unsigned shows = 0;
    const char* exportTitle = "";
    // A field the code's request carries (113 under brokers 40 and 76, 234); id 0 for none.
    int fieldId = 0;
    const char* fieldValue = "";
    bool fieldAfterChannel = false;
    // The caption string of the row-action button; 0 keeps the template's "撤 单".
    UINT actionCaption = 0;

    bool Has(unsigned what) const { return (shows & what) != 0; }
};

RepoQueryMode RepoQueryModeOf(const char* code, int broker);

// Every list function of the code table, once each.
const int* RepoListFunctions(size_t& count);

// What the user chose when a list query goes out.
struct RepoQueryInputs {
    CString code;
    int broker = 0;
    bool button = false;  // the query button started it
    CString start;        // "%Y%m%d"
    CString end;
    int status = 0;  // the contract status as the broker numbers it
    int typeIndex = 0;
    CString termCode;
    CString termFourth;
    int category = 0;  // the trade category's index
};

CFeatureRequest BuildRepoListQuery(const RepoQueryMode& mode, const RepoQueryInputs& in);
