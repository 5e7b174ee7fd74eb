// The query window's list request and the checks before it: what the user entered and the
// window's mode in, the fields in the order the back end reads them out (a field set again
// replaces its earlier value, so a general value comes first and a broker's after it).
#pragma once

#include <afxwin.h>

#include "features/common/feature_request.h"

struct QueryInputs {
    int broker = 0;        // of the settings block
    int loadedBroker = 0;  // kept by the configuration loader
    int kind = 0;
    CString code;
    bool shenzhen = false;
    CTime start;
    CTime end;
    int tab = 0;  // the product-kind tab chosen
    // The back-end codes of the filters chosen (the agreed-repurchase queries of broker 7).
    CString statusCode;
    CString typeCode;
    CString marketCode;
    CString shenzhenHolder;
};

// Why a query is not sent.
enum class QueryRefusal {
    kNone,
    kEndBeforeStart,
    kNoStatus,
    kNoType,
    kNoMarket,
    kIntervalTooLong,
};

// The longest interval in days the query allows; 0 for no limit.
int MaxQueryDays(const QueryInputs& in, int configuredMax);
// The checks of the dates (end not before start, compared by day) and of the interval in
// whole days; the filter choices of broker 7 come between them. chosen: whether a filter has
// a selection, in the order status, type, market.
QueryRefusal CheckQuery(const QueryInputs& in, const bool (&chosen)[3], int configuredMax);

CFeatureRequest BuildListQuery(int function, const QueryInputs& in);
