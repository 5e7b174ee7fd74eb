// The query window's code table: each code's kind, list function per broker, Shenzhen flag,
// title and date row.
#include <gtest/gtest.h>

#include "features/quoted_repo_trading/lc_cx_modes.h"

namespace {

struct CodeCase {
    const char* code;
    int broker;
    // Kind 0 is no proof of an order query: LC_BJHGCCCX, LC_LSCPCX_SZ and codes missing from the
    // table have it too, so the function is needed to tell them apart.
    int kind;
    // One code may have several functions. LC_WTCX_SZ gives 2006 for broker 0, 2038 for 27 and 53,
    // 2070 for 32 and 2014 for 36.
    int function;
    // Not derived from the suffix: LC_LSCPCX_SZ ends in _SZ but is false, while LC_LSDQCX_SZ is
    // true.
    bool shenzhen;
    const char* title;
    // Neither code nor function settles this alone. Function 2040 has dates for LC_LSWTCX_SZ under
    // broker 0 but not under 110, and for LC_SQLSCX_SZ under broker 75 but not under 0.
    bool dates;
};

class QueryCodeTableTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(QueryCodeTableTest, TheCodeAndTheBrokerGiveTheQuery) {
    const CodeCase& c = GetParam();
    const QueryMode mode = LookUpQueryMode(c.code, c.broker);
    EXPECT_EQ(mode.kind, c.kind);
    EXPECT_EQ(mode.function, c.function);
    EXPECT_EQ(mode.shenzhen, c.shenzhen);
    // EXPECT_STREQ tells null from empty, so a code without a title has to give an empty string
    // and not a null pointer.
    EXPECT_STREQ(mode.title, c.title);
    // The function found by the lookup goes into the date rule, as a wrong function could also
    // give a wrong date row.
    EXPECT_EQ(QueryUsesDateRange(c.code, c.broker, mode.function), c.dates);
}

// Names for the true values, so that the two flags can be told apart in the rows below; false is
// written out.
constexpr bool SZ = true, DATES = true;

// Where brokers differ, a code has a row for broker 0 and further rows for the exceptions. A
// changed rule needs both, because LC_WDQCX_SZ and LC_WDQCX_SZEx share function 2040 under broker
// 36 and yet just the second has dates.
INSTANTIATE_TEST_SUITE_P(
    Codes, QueryCodeTableTest,
    ::testing::Values(
        CodeCase{"LC_WTCX", 0, 0, 2014, false, "委托查询", false},
        CodeCase{"LC_WTCX_SZ", 0, 0, 2006, SZ, "", false},
        CodeCase{"LC_WTCX_SZ", 27, 0, 2038, SZ, "", false},
        CodeCase{"LC_WTCX_SZ", 53, 0, 2038, SZ, "", false},
        CodeCase{"LC_WTCX_SZ", 32, 0, 2070, SZ, "", false},
        CodeCase{"LC_WTCX_SZ", 36, 0, 2014, SZ, "", false},
        CodeCase{"LC_WTCXSnd_SZ", 0, 0, 2006, SZ, "", false},
        CodeCase{"LC_WTCXSnd_SZ", 32, 0, 2038, SZ, "", false},
        CodeCase{"WY_WTCX_SZ", 53, 0, 2038, SZ, "", false},
        CodeCase{"WY_WTCX_SZ", 32, 0, 2286, SZ, "", false},
        CodeCase{"LC_CJCX", 0, 1, 2016, false, "成交查询", false},
        CodeCase{"LC_CJCX_SZ", 0, 1, 2016, SZ, "", false},
        CodeCase{"LC_FDLLCX", 0, 13, 2048, false, "", false},
        CodeCase{"LC_LSWTCX", 0, 2, 2018, false, "历史委托查询", DATES},
        CodeCase{"LC_LSWTCX_SZ", 0, 2, 2040, SZ, "", DATES},
        CodeCase{"LC_LSWTCX_SZ", 36, 2, 2018, SZ, "", DATES},
        CodeCase{"LC_LSWTCX_SZ", 32, 2, 2040, SZ, "", DATES},
        CodeCase{"LC_LSWTCX_SZ", 110, 2, 2040, SZ, "", false},
        CodeCase{"LC_LSWTCXSnd_SZ", 0, 2, 2040, SZ, "", DATES},
        CodeCase{"LC_SQLSCX_SZ", 0, 2, 2040, SZ, "", false},
        CodeCase{"LC_SQLSCX_SZ", 75, 2, 2040, SZ, "", DATES},
        CodeCase{"WY_LSWTCX_SZ", 0, 2, 2040, SZ, "", DATES},
        CodeCase{"WY_LSWTCX_SZ", 32, 2, 2290, SZ, "", DATES},
        CodeCase{"LC_LSCJCX", 0, 3, 2020, false, "历史成交查询", DATES},
        CodeCase{"LC_WDQCX", 0, 4, 2022, false, "未到期查询", false},
        CodeCase{"LC_WDQCX_SZ", 0, 4, 2052, SZ, "", false},
        CodeCase{"LC_WDQCX_SZ", 18, 4, 2044, SZ, "", false},
        CodeCase{"LC_WDQCX_SZ", 98, 4, 2044, SZ, "", false},
        CodeCase{"LC_WDQCX_SZ", 32, 4, 2078, SZ, "", false},
        CodeCase{"LC_WDQCX_SZ", 36, 4, 2040, SZ, "", false},
        CodeCase{"LC_WDQCX_SZEx", 27, 4, 2044, SZ, "", false},
        CodeCase{"LC_WDQCX_SZEx", 32, 4, 2078, SZ, "", false},
        CodeCase{"LC_WDQCX_SZEx", 36, 4, 2040, SZ, "", DATES},
        CodeCase{"WY_WDQCX_SZ", 53, 4, 2044, SZ, "", false},
        CodeCase{"WY_WDQCX_SZ", 32, 4, 2288, SZ, "", false},
        CodeCase{"WY_WDQCX_SZ", 36, 4, 2040, SZ, "", DATES},
        CodeCase{"LC_YYCXXXCX", 0, 5, 2032, false, "", false},
        CodeCase{"LC_ZDZQHYCX", 0, 6, 2028, false, "", false},
        CodeCase{"LC_DYZYWCX", 0, 7, 2034, false, "报价回购质押物查询", false},
        CodeCase{"YDGH_DQHYCX", 7, 8, 2080, false, "", false},
        CodeCase{"YDGH_BDZQCX", 7, 9, 2088, false, "", false},
        CodeCase{"LC_BJHGYWSQCX", 0, 0, 2006, false, "", false},
        CodeCase{"LC_LSCPCX_SZ", 0, 0, 2050, false, "", false},
        CodeCase{"LC_LSCPCX_SZ", 32, 0, 2076, false, "", DATES},
        CodeCase{"LC_LSCPCX_SZ", 53, 0, 2050, false, "", false},
        CodeCase{"WY_LSCPCX_SZ", 0, 0, 2050, false, "", false},
        CodeCase{"WY_LSCPCX_SZ", 32, 0, 2292, false, "", DATES},
        CodeCase{"LC_DETQGHYYCX_SZ", 0, 0, 2042, false, "", false},
        CodeCase{"LC_TSHGLSCX", 0, 10, 1842, false, "", DATES},
        CodeCase{"LC_HZHGXYBGCX", 0, 11, 2046, false, "", false},
        CodeCase{"LC_GPZYHG_QYCX", 0, 12, 1806, false, "", false},
        CodeCase{"LC_DRDQCX_SZ", 0, 14, 2052, SZ, "", false},
        CodeCase{"LC_LSDQCX_SZ", 0, 15, 2052, SZ, "", false},
        CodeCase{"LC_LSDQCX_SZ", 36, 15, 2040, SZ, "", DATES},
        CodeCase{"LC_BJHGCCCX", 0, 0, 2012, false, "", false},
        // A code no row names keeps the constructor's function; codes are compared as written.
        CodeCase{"lc_lswtcx", 0, 0, 2014, false, "", false}));

TEST(QueryDateRangeTest, BrokerThirtyTwoReadsTheFunctionAndTwoCodes) {
    // The code has no dates of its own, so the true result comes from function 2076, and the next
    // line shows that broker 31 does not get it.
    EXPECT_TRUE(QueryUsesDateRange("LC_WTCX", 32, 2076));
    EXPECT_FALSE(QueryUsesDateRange("LC_WTCX", 31, 2076));
    // The reverse case: 2050 gives no dates by itself, so here the code decides.
    EXPECT_TRUE(QueryUsesDateRange("WY_LSCPCX_SZ", 32, 2050));
    // Later rules see broker 32 like any other.
    EXPECT_TRUE(QueryUsesDateRange("LC_WTCX", 32, 1842));
    // 2070 is broker 32's own function for orders of the day, so being broker 32 is not enough.
    EXPECT_FALSE(QueryUsesDateRange("LC_WTCX", 32, 2070));
}

}  // namespace
