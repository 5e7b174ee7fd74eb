/*
 * Turns a feature code and broker into a mode and its list query, and answers from constant tables
 * how that mode's rows are cached and what its operation is called. ChooseCdMode stops at the
 * first row with the code. The name functions instead walk their whole table and let later rows
 * overwrite earlier ones, so row order carries meaning there. CdWhen::Holds is the common test
 * behind the name rows here and the rule rows of the layout and request tables.
 */
#include "features/quoted_repo_trading/lc_cd_modes.h"

#include <cstring>

#include "xml/res_string_table.h"

namespace {

// A list query that replaces the row's own for one broker. Broker 0 marks an unused slot.
struct BrokerFunction {
    int broker;
    int function;
};

struct ModeRow {
    const char* code;
    int mode;
    bool shenzhen;
    int listFunction;
    UINT opName;
    BrokerFunction variants[2];
};

constexpr UINT kEarlyRepurchaseName = 30026;  // "提前购回"
constexpr UINT kReservationName = 30028;      // "购回预约"
constexpr UINT kReservationCancelName = 30077;
constexpr UINT kRenewalStopName = 30067;  // "终止续做"

// Codes are unique, but list functions aren't: 2042 serves three different modes, so the mode
// can't be derived from the function. LC_WTCD_SZ queries 2004, except for broker 85 with 2024 and
// broker 32 with 2068.
const ModeRow kModes[] = {
    {"LC_CD", kCdEarlyRepurchase, false, 2012, kEarlyRepurchaseName, {}},
    {"LC_CD_SZ", kCdEarlyRepurchase, true, 2042, 0, {}},
    {"LC_WTCD", kCdOrderCancel, false, 2024, 0, {}},
    {"LC_WTCD_SZ", kCdOrderCancel, true, 2004, 0, {{85, 2024}, {32, 2068}}},
    {"LC_WTCDSnd_SZ", kCdOrderCancel, true, 2004, 0, {{85, 2024}, {32, 2068}}},
    {"WY_WTCD_SZ", kCdOrderCancel, true, 2004, 0, {{85, 2024}, {32, 2068}}},
    {"LC_YYCD", kCdReservation, false, 2030, kReservationName, {}},
    {"LC_YYCD_SZ", kCdReservation, true, 2052, 0, {}},
    {"LC_YYZZCX", kCdReservationCancel, false, 2032, kReservationCancelName, {}},
    {"LC_YYZZCX_SZ", kCdReservationCancel, true, 2042, 0, {{32, 2072}}},
    {"LC_YYZZCXEX", kCdReservationCancel, false, 2032, 0, {}},
    {"LC_XYZZ", kCdRenewalStop, false, 2028, kRenewalStopName, {}},
    {"LC_XYZZ_SZ", kCdShenzhenRenewalStop, true, 2046, 0, {{22, 2064}, {32, 2074}}},
    {"LC_XYCD", kCdRenewalCancel, false, 2036, 0, {}},
    {"LC_XYZZEX", kCdRenewalChange, false, 2046, 0, {}},
    {"LC_XZZZYY", kCdReservedStop, false, 2042, 0, {}},
    {"LC_XZZZYYCX", kCdReservedStopCancel, false, 2044, 0, {}},
    {"LC_XYBG", kCdRenewalValidDate, false, 2028, 0, {}},
    {"LC_XYZZZJBG", kCdRenewalTerm, false, 2028, 0, {}},
    {"YDGH_CD", kCdAgreedCancel, false, 2078, 0, {}},
    {"GPZYHG_GHSQEX", kCdPledgeRepurchase, false, 1804, 0, {}},
};

struct KeyRow {
    NumberSet modes;
    const char* format;
    int number;
};

// The number belongs to the key and doesn't follow the query chosen for the code: LC_WTCD_SZ lists
// with 2004 or a broker's variant, yet its rows are kept under the key ending in 2024. Code that
// stores or reads these rows has to build the key with CdCacheKey.
const KeyRow kKeys[] = {
    {{kCdOrderCancel}, "ZRB_ID_FUNC_REQ_HZHGCDCX%d", 2024},
    {{kCdReservation}, "ZRB_ID_FUNC_REQ_HZHGTQZZYYCX%d", 2030},
    {{kCdReservationCancel}, "ZRB_ID_FUNC_REQ_HZHGTQZZYYCXCX%d", 2032},
    {{kCdRenewalStop, kCdRenewalTerm, kCdShenzhenRenewalStop},
     "ZRB_ID_FUNC_REQ_HZHGXYZZCX%d",
     2028},
    {{kCdRenewalCancel}, "ZRB_ID_FUNC_REQ_HZHGXYCDCX%d", 2036},
    {{kCdRenewalChange}, "ZRB_ID_FUNC_REQ_HZHGXYBGCX%d", 2046},
    {{kCdReservedStop}, "ZRB_ID_FUNC_REQ_HZHGXZZZYYCX%d", 2042},
    {{kCdReservedStopCancel}, "ZRB_ID_FUNC_REQ_HZHGXZZZYYCXCX%d", 2044},
    {{kCdPledgeRepurchase}, "ZRB_ID_FUNC_REQ_GPZYHG_HTCX%d", 1804},
    {{kCdAgreedCancel}, "ZRB_ID_FUNC_REQ_YDHGJYCDPTCX%d", 2078},
};
// Used for early repurchase, for kCdRenewalValidDate and for an unknown mode, none of which has a
// row above.
constexpr KeyRow kDefaultKey = {{}, "ZRB_ID_FUNC_REQ_HZHGTQZZCX%d", 2012};

// A name a row gives: a string of the table, a literal, empty, or (kept) the name before.
struct Name {
    UINT id = 0;
    const char* literal = nullptr;
    // Lets a broker's row change one of its two names and leave the other as the mode's row set
    // it.
    bool kept = false;
};
constexpr Name S(UINT id) {
    return {id, nullptr, false};
}
constexpr Name L(const char* literal) {
    return {0, literal, false};
}
// Writes an empty text and so wipes out an earlier name, unlike kKept, which leaves it standing.
constexpr Name kNone = {};
constexpr Name kKept = {0, nullptr, true};

// The kept mark is tested first, then the id, then the literal; a name with none of them gives an
// empty text.
void Apply(const Name& name, CString& text) {
    if (name.kept) return;
    text = name.id ? GetResString(nullptr, name.id) : name.literal ? name.literal : "";
}

struct NameRow {
    CdWhen when;
    Name answer;
    Name selection;
};

// For a reservation at broker 77 the answer name goes from 30076 to 30073, while kKept leaves the
// selection name at 30036. Renewal-term rows also need the operation, so both names are empty
// while none is chosen.
const NameRow kNames[] = {
    {{.modes = {kCdEarlyRepurchase}}, S(30026), S(30026)},
    {{.modes = {kCdOrderCancel}}, kNone, S(32778)},
    {{.modes = {kCdReservation}}, S(30076), S(30036)},
    {{.modes = {kCdReservationCancel}}, S(30092), S(30037)},
    {{.modes = {kCdRenewalStop, kCdShenzhenRenewalStop}}, S(30031), S(30031)},
    {{.modes = {kCdRenewalCancel}}, kNone, S(30094)},
    {{.modes = {kCdRenewalChange}}, S(30085), S(30085)},
    {{.modes = {kCdRenewalValidDate}}, kNone, S(30090)},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewIncrease}, S(30146), S(30147)},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewStop}, S(30031), S(30148)},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewModify}, S(30090), S(30149)},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {77, 41}}, S(30072), S(30072)},
    {{.modes = {kCdReservation}, .brokers = {77, 41}}, S(30073), kKept},
    {{.modes = {kCdAgreedCancel}}, kNone, S(30438)},
    {{.modes = {kCdReservedStop}}, S(30087), S(30087)},
    {{.modes = {kCdReservedStopCancel}}, S(30089), S(30089)},
    {{.modes = {kCdPledgeRepurchase}}, S(32825), S(32825)},
    {{.modes = {kCdReservation}, .brokers = {42}, .reserveStop = true},
     L("预约终止"),
     L("预约终止")},
};

struct CancelNameRow {
    CdWhen when;
    Name name;
};

// Where several rows of a mode hold, the lowest decides: a reservation at broker 12 gets 30490
// instead of 30045, but with the reserve stop pressed it ends at 30029. The last row goes by
// feature code, not by mode.
const CancelNameRow kCancelNames[] = {
    {{.modes = {kCdEarlyRepurchase}}, S(30026)},
    {{.modes = {kCdOrderCancel}}, S(32778)},
    {{.modes = {kCdReservation}}, S(30045)},
    {{.modes = {kCdReservation}, .brokers = {12}}, S(30490)},
    {{.modes = {kCdReservation}, .reserveStop = true}, S(30029)},
    {{.modes = {kCdReservationCancel}}, S(30046)},
    {{.modes = {kCdReservationCancel}, .brokers = {103}}, L("撤销预约")},
    {{.modes = {kCdReservationCancel}, .brokers = {12}}, S(30490)},
    {{.modes = {kCdRenewalStop, kCdShenzhenRenewalStop}}, S(30031)},
    {{.modes = {kCdRenewalCancel}}, S(30094)},
    {{.modes = {kCdRenewalChange}}, S(30085)},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewIncrease}, S(30146)},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewStop}, S(30031)},
    {{.modes = {kCdRenewalTerm}, .renewOp = kRenewModify}, S(30090)},
    {{.modes = {kCdEarlyRepurchase}, .brokers = {77, 41}}, S(30072)},
    {{.modes = {kCdReservation}, .brokers = {77, 41}}, S(30073)},
    {{.modes = {kCdReservedStop}}, S(30087)},
    {{.modes = {kCdReservedStopCancel}}, S(30089)},
    {{.modes = {kCdPledgeRepurchase}}, S(32825)},
    {{.brokers = {32}, .code = "LC_YYZZCX_SZ"}, S(30214)},
};

}  // namespace

// A null or unknown code returns the defaults, so callers can test the mode against kCdNoMode. The
// comparison is exact, including case and suffix.
CdModeChoice ChooseCdMode(const char* code, int broker) {
    CdModeChoice choice;
    if (!code) return choice;
    for (const ModeRow& row : kModes) {
        if (std::strcmp(row.code, code) != 0) continue;
        choice = {row.mode, row.listFunction, row.shenzhen, row.opName};
        // The test against 0 keeps a broker number of 0 from matching an unused slot and setting
        // the list function to 0.
        for (const BrokerFunction& variant : row.variants)
            if (variant.broker != 0 && variant.broker == broker)
                choice.listFunction = variant.function;
        break;
    }
    return choice;
}

// All conditions must hold together. An empty set of modes or brokers lets everything through,
// while an empty exception set shuts nothing out.
bool CdWhen::Holds(const CdState& state) const {
    if (!modes.Admits(state.mode) || exceptModes.Contains(state.mode)) return false;
    if (!brokers.Admits(state.broker) || exceptBrokers.Contains(state.broker)) return false;
    // A false flag in the row means that it doesn't matter, not that the state's flag must be
    // false; the same goes for reserveStop.
    if (shenzhenCode && !state.shenzhen) return false;
    if (reserveStop && !state.reserveStop) return false;
    // "Any" needs a value of its own, -2, because -1 is kRenewNone, a real state that a row could
    // ask for.
    if (renewOp != kAnyRenewOp && renewOp != state.renewOp) return false;
    // A row that names a code never holds for a state whose code is null.
    return !code || (state.code && std::strcmp(code, state.code) == 0);
}

bool CdListWithoutTicks(int listFunction) {
    return listFunction == 2046 || listFunction == 2064;
}

// Broker 22 on LC_XYZZ_SZ lists with 2064 and so picks the current row; LC_XYZZ lists with 2028
// and keeps its tick boxes.
bool CdPicksCurrentRow(const CdState& state) {
    return CdListWithoutTicks(state.listFunction) &&
           !(state.mode == kCdShenzhenRenewalStop && state.broker == 32);
}

CString CdCacheKey(int mode) {
    const KeyRow* key = &kDefaultKey;
    // Contains is used rather than Admits, so only a row that names the mode can replace the
    // default key. For kCdOrderCancel the result is ZRB_ID_FUNC_REQ_HZHGCDCX2024.
    for (const KeyRow& row : kKeys)
        if (row.modes.Contains(mode)) key = &row;
    CString text;
    text.Format(key->format, key->number);
    return text;
}

namespace {

// The member pointer picks the column, so the answer and selection names share one walk and one
// order of rows. The text starts empty and stays so when no row holds.
CString NameOf(const CdState& state, Name NameRow::*column) {
    CString name;
    for (const NameRow& row : kNames)
        if (row.when.Holds(state)) Apply(row.*column, name);
    return name;
}

}  // namespace

CString CdAnswerName(const CdState& state) {
    return NameOf(state, &NameRow::answer);
}

CString CdSelectionName(const CdState& state) {
    return NameOf(state, &NameRow::selection);
}

CString CdCancelName(const CdState& state) {
    CString name;
    for (const CancelNameRow& row : kCancelNames)
        if (row.when.Holds(state)) Apply(row.name, name);
    return name;
}
