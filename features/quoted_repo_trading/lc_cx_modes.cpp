/*
 * Turns a feature code and a broker number into the query's mode. The first table gives a code its
 * kind, default function, Shenzhen flag and title; the second replaces the function alone for
 * certain brokers. QueryUsesDateRange takes the resulting function as an argument, so the mode has
 * to be looked up before it is asked.
 */
#include "features/quoted_repo_trading/lc_cx_modes.h"

#include <cstring>

namespace {

struct QueryCodeRow {
    const char* code;
    int kind;
    int function;
    bool shenzhen;
    const char* title;
};

constexpr bool kSZ = true;

// A function doesn't identify a query: 2052 serves the unexpired codes as well as "LC_DRDQCX_SZ"
// and "LC_LSDQCX_SZ", whose kinds 14 and 15 make the request write another value into field 113.
const QueryCodeRow kQueryCodes[] = {
    {"LC_WTCX", 0, 2014, false, "委托查询"},
    {"LC_WTCX_SZ", 0, 2006, kSZ, ""},
    {"LC_WTCXSnd_SZ", 0, 2006, kSZ, ""},
    {"WY_WTCX_SZ", 0, 2006, kSZ, ""},
    {"LC_CJCX", 1, 2016, false, "成交查询"},
    {"LC_CJCX_SZ", 1, 2016, kSZ, ""},
    {"LC_FDLLCX", 13, 2048, false, ""},
    {"LC_LSWTCX", 2, 2018, false, "历史委托查询"},
    {"LC_LSWTCX_SZ", 2, 2040, kSZ, ""},
    {"LC_LSWTCXSnd_SZ", 2, 2040, kSZ, ""},
    {"LC_SQLSCX_SZ", 2, 2040, kSZ, ""},
    {"WY_LSWTCX_SZ", 2, 2040, kSZ, ""},
    {"LC_LSCJCX", 3, 2020, false, "历史成交查询"},
    {"LC_WDQCX", 4, 2022, false, "未到期查询"},
    {"LC_WDQCX_SZ", 4, 2052, kSZ, ""},
    {"LC_WDQCX_SZEx", 4, 2052, kSZ, ""},
    {"WY_WDQCX_SZ", 4, 2052, kSZ, ""},
    {"LC_YYCXXXCX", 5, 2032, false, ""},
    {"LC_ZDZQHYCX", 6, 2028, false, ""},
    {"LC_DYZYWCX", 7, 2034, false, "报价回购质押物查询"},
    {"YDGH_DQHYCX", 8, 2080, false, ""},
    {"YDGH_BDZQCX", 9, 2088, false, ""},
    {"LC_BJHGYWSQCX", 0, 2006, false, ""},
    {"LC_LSCPCX_SZ", 0, 2050, false, ""},
    {"WY_LSCPCX_SZ", 0, 2050, false, ""},
    {"LC_DETQGHYYCX_SZ", 0, 2042, false, ""},
    {"LC_TSHGLSCX", 10, 1842, false, ""},
    {"LC_HZHGXYBGCX", 11, 2046, false, ""},
    {"LC_GPZYHG_QYCX", 12, 1806, false, ""},
    {"LC_DRDQCX_SZ", 14, 2052, kSZ, ""},
    {"LC_LSDQCX_SZ", 15, 2052, kSZ, ""},
    {"LC_BJHGCCCX", 0, 2012, false, ""},
};

// A broker's own list function for a code; 0 ends the broker list.
struct BrokerFunctionRow {
    const char* code;
    // Some rows fill all four places; a fifth broker needs a longer array here and in Lists, or a
    // second row.
    int brokers[4];
    int function;
};

const BrokerFunctionRow kBrokerFunctions[] = {
    {"LC_WTCX_SZ", {27, 53}, 2038},
    {"LC_WTCX_SZ", {32}, 2070},
    {"LC_WTCX_SZ", {36}, 2014},
    {"LC_WTCXSnd_SZ", {27, 32, 53}, 2038},
    {"WY_WTCX_SZ", {27, 53}, 2038},
    {"WY_WTCX_SZ", {32}, 2286},
    {"LC_LSWTCX_SZ", {36}, 2018},
    {"WY_LSWTCX_SZ", {32}, 2290},
    {"LC_WDQCX_SZ", {18, 27, 53, 98}, 2044},
    {"LC_WDQCX_SZ", {32}, 2078},
    {"LC_WDQCX_SZ", {36}, 2040},
    {"LC_WDQCX_SZEx", {18, 27, 53, 98}, 2044},
    {"LC_WDQCX_SZEx", {32}, 2078},
    {"LC_WDQCX_SZEx", {36}, 2040},
    {"WY_WDQCX_SZ", {18, 27, 53, 98}, 2044},
    {"WY_WDQCX_SZ", {32}, 2288},
    {"WY_WDQCX_SZ", {36}, 2040},
    {"LC_LSCPCX_SZ", {32}, 2076},
    {"WY_LSCPCX_SZ", {32}, 2292},
    {"LC_LSDQCX_SZ", {36}, 2040},
};

bool Same(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

bool Lists(const int (&brokers)[4], int broker) {
    // Unused places hold 0, so the test for 0 keeps a broker number of 0 from matching them.
    for (int b : brokers)
        if (b != 0 && b == broker) return true;
    return false;
}

}  // namespace

QueryMode LookUpQueryMode(const char* code, int broker) {
    QueryMode mode;
    if (!code) return mode;
    for (const QueryCodeRow& row : kQueryCodes) {
        if (!Same(row.code, code)) continue;
        mode = {row.kind, row.function, row.shenzhen, row.title};
        break;
    }
    // Runs after the code's row because it overrides it: "LC_WDQCX_SZ" under broker 32 starts with
    // 2052 and ends with 2078, its kind and flag unchanged. Were a code to list a broker twice,
    // the later row would win.
    for (const BrokerFunctionRow& row : kBrokerFunctions)
        if (Same(row.code, code) && Lists(row.brokers, broker)) mode.function = row.function;
    return mode;
}

// Read from the current function, so a code's broker function decides as much as its code.
bool QueryUsesDateRange(const char* code, int broker, int function) {
    if (!code) code = "";
    // The two WY codes are named because broker 32 gives them 2290 and 2292, which the closing
    // list of functions lacks.
    if (broker == 32 &&
        (function == 2076 || Same(code, "WY_LSWTCX_SZ") || Same(code, "WY_LSCPCX_SZ")))
        return true;
    if (broker == 110 && Same(code, "LC_LSWTCX_SZ")) return false;
    // Has to precede the function test: broker 36 queries this code with 2040, which would
    // otherwise show the dates.
    if (broker == 36 && Same(code, "LC_WDQCX_SZ")) return false;
    if (broker != 75 && Same(code, "LC_SQLSCX_SZ")) return false;
    return function == 1842 || function == 2018 || function == 2020 || function == 2040;
}
