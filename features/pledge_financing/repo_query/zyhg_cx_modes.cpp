/*
 * Decides from constant tables what each query code asks the back end and what its window shows.
 * RepoQueryModeOf combines the code's row in kCodes with the broker's additions in kBrokerRows
 * into one mode, and BuildRepoListQuery turns that mode and the window's inputs into a request.
 * RepoListFunctions derives the distinct list functions from the same kCodes table, so the
 * window's answer routes follow when a row is added.
 */
#include "features/pledge_financing/repo_query/zyhg_cx_modes.h"

#include <cstring>

namespace {

// A fixed field sent with the code's list query; id 0 means none. afterChannel places it behind
// the channel instead of before it.
struct CodeField {
    int id = 0;
    const char* value = "";
    bool onlyBrokers40And76 = false;
    bool afterChannel = false;
};

struct CodeRow {
    const char* code;
    int function;
    unsigned shows;
    const char* exportTitle = "";
    CodeField field = {};
    UINT actionCaption = 0;
};

constexpr UINT kConfirmTrade = 30345;     // "确认交易"
constexpr UINT kEarlyRepurchase = 30346;  // "提前购回"

constexpr unsigned kDatedQuery = kShowsDates | kShowsQueryCaption;

// Codes may share a function and differ in the fixed field: "GPZYHG_DRWTCX" and "GPZYHG_CD" both
// ask 1820, with 113 as "1" or "0" for brokers 40 and 76. For other brokers their requests carry
// no such field.
const CodeRow kCodes[] = {
    {"LC_ZQXXCX", 2048, 0},
    {"LC_ZYZSLCX", 2046, 0},
    {"GPZYHG_HTCX", 1804, 0},
    {"GPZYHG_LSHTCX", 1816, kDatedQuery},
    {"GPZYHG_QYCX", 1806, 0},
    {"GPZYHG_BDZQCX", 1818, 0},
    {"GPZYHG_QXLLCX", 1808, 0},
    {"GPZYHG_LSCX", 1810, 0},
    {"GPZYHG_RCFCX", 1812, 0},
    {"GPZYHG_LXCX", 1814, 0},
    {"GPZYHG_DRWTCX", 1820, 0, "", {113, "1", true}},
    {"GPZYHG_DRCJCX", 1822, 0},
    {"GPZYHG_YQYRCFCX", 1824, 0},
    {"GPZYHG_KYZJCX", 1810, 0},
    {"GPZYHG_CD", 1820, kShowsRowActions, "", {113, "0", true}},
    {"GPZYHG_SQCX", 1802, kDatedQuery},
    {"GPZYHG_CCCX", 1890, 0},
    {"HMT_PLCSSQ", 1888, kShowsTermTotals | kShowsRowActions, "", {}, kConfirmTrade},
    {"HMT_GHSQ", 1872, kShowsRowActions, "", {234, "1"}, kEarlyRepurchase},
    {"HMT_CD", 1878, kShowsRowActions | kListOwnOrders, "", {234, "1"}},
    {"HMT_HTCX", 1872, 0},
    {"HMT_LSHTCX", 1874, kDatedQuery | kShowsCategory | kListBelowDates},
    {"HMT_BDZQCX", 1870, kShowsBondFilters | kShowsQueryCaption},
    {"HMT_QXLLCX", kTermTypesFunction, 0},
    {"HMT_DRWTCX", 1878, 0, "", {234, "0", false, true}},
    {"HMT_LSWTCX", 1880, kDatedQuery | kShowsCategory},
    {"HMT_ZHXXCX", 1882, 0},
    {"SZBJHG_DLZZSETCX", 2058, 0},
    {"SZBJHG_HYCX", 2068, 0},
    {"ZYXYHGCD", 1864, kShowsRowActions},
    {"ZYXYHGCX", 1864, 0, "委托查询"},
    {"ZYXYHG_HYCX", 1866, 0, "合约查询"},
    {"ZYXYHG_BDQCX", 1868, 0},
    {"SHZY_HYCX", 1892, 0, "合约查询"},
};

// What a broker adds to a code; 0 ends the broker list.
struct BrokerRow {
    const char* code;
    int brokers[3];
    unsigned shows;
};

constexpr unsigned kAgreedPane = kShowsLateDates | kShowsTermsPane;

// Flags here are added to those in kCodes and cannot remove one. A code may have several rows, as
// "ZYXYHG_HYCX" does for broker 53 and for 51 and 52.
const BrokerRow kBrokerRows[] = {
    {"ZYXYHGCX", {53}, kAgreedPane},
    {"ZYXYHGCD", {53}, kShowsTermsPane},
    {"ZYXYHG_HYCX", {53}, kAgreedPane},
    {"SHZY_HYCX", {53}, kAgreedPane},
    {"ZYXYHG_HYCX", {51, 52}, kShowsContractCombos},
    {"SHZY_HYCX", {51, 52}, kDatedQuery},
    {"HMT_BDZQCX", {76}, kShowsTip},
    {"HMT_LSWTCX", {18}, kShowsApplicationTypes},
};

bool Same(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// Unused slots are 0 and are skipped, so a broker number of 0 does not match the padding.
bool Lists(const int (&brokers)[3], int broker) {
    for (int listed : brokers)
        if (listed != 0 && listed == broker) return true;
    return false;
}

// For these brokers the opening query goes out without dates; the range is sent once the query
// button is pressed.
bool DatesByButtonOnly(int broker) {
    return broker == 51 || broker == 52;
}

// Every list function once, in the table's order.
struct FunctionList {
    // One slot per code row is the upper limit, reached if no two codes shared a function.
    int functions[sizeof kCodes / sizeof kCodes[0]] = {};
    size_t count = 0;

    FunctionList() {
        for (const CodeRow& row : kCodes) {
            bool listed = false;
            for (size_t i = 0; i < count; ++i) listed = listed || functions[i] == row.function;
            if (!listed) functions[count++] = row.function;
        }
    }
};

}  // namespace

// A null or unknown code gives a default mode, not an error.
RepoQueryMode RepoQueryModeOf(const char* code, int broker) {
    RepoQueryMode mode;
    if (!code) return mode;
    for (const CodeRow& row : kCodes) {
        if (!Same(row.code, code)) continue;
        mode.function = row.function;
        mode.shows = row.shows;
        mode.exportTitle = row.exportTitle;
        mode.actionCaption = row.actionCaption;
        // When the field is restricted and the broker is another, the mode keeps its default field
        // values.
        if (!row.field.onlyBrokers40And76 || broker == 40 || broker == 76) {
            mode.fieldId = row.field.id;
            mode.fieldValue = row.field.value;
            mode.fieldAfterChannel = row.field.afterChannel;
        }
        break;
    }
    // No break here: the flags of each matching row accumulate.
    for (const BrokerRow& row : kBrokerRows)
        if (Same(row.code, code) && Lists(row.brokers, broker)) mode.shows |= row.shows;
    return mode;
}

// Built on the first call and kept for the life of the program. Read just the first count entries,
// as the rest of the array is zero.
const int* RepoListFunctions(size_t& count) {
    static const FunctionList list;
    count = list.count;
    return list.functions;
}

// Fields are added in a deliberate sequence, with the channel as the dividing point; keep new ones
// on the proper side of it.
CFeatureRequest BuildRepoListQuery(const RepoQueryMode& mode, const RepoQueryInputs& in) {
    CFeatureRequest request(mode.function);
    if (mode.Has(kShowsDates) && (in.button || !DatesByButtonOnly(in.broker)))
        request.Text(127, in.end).Text(126, in.start);
    if (mode.fieldId && !mode.fieldAfterChannel) request.Text(mode.fieldId, mode.fieldValue);
    if (mode.Has(kShowsContractCombos)) request.Int(548, in.status).Int(1177, in.typeIndex);
    if (mode.Has(kShowsTermTotals)) request.Text(1195, in.termCode).Text(146, in.termFourth);
    request.Channel(in.code);
    if (mode.fieldId && mode.fieldAfterChannel) request.Text(mode.fieldId, mode.fieldValue);
    // These dates follow the channel and go out with or without the button. No code and broker
    // pair has both date flags, so 127 and 126 are not sent twice.
    if (mode.Has(kShowsLateDates)) request.Text(127, in.end).Text(126, in.start);
    // The application type replaces the market filter, and only the button asks for it.
    if (mode.Has(kShowsApplicationTypes) && in.button) request.Int(234, in.category + 2);
    return request;
}
