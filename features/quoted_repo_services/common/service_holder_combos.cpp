/*
 * Finds the policy that says which accounts a combo lists under a broker. The lookup walks one
 * constant table from the top and takes the first row that fits both, so a combo's rows for named
 * brokers must stand above its row for the rest. Callers get a reference into the table, which
 * lives as long as the program.
 */
#include "features/quoted_repo_services/common/service_holder_combos.h"

namespace {

constexpr HolderLine kShenzhenAShanghaiALines[] = {{0, 10066}, {1, 10068}};
constexpr HolderLine kShanghaiLines[] = {{1, 10068}, {3, 10069}};
// Every market but the third board's Hong Kong one.
constexpr HolderLine kAgencyDefaultLines[] = {{0, 10066}, {1, 10068},  {2, 10067},
                                              {3, 10069}, {12, 10070}, {13, 10071}};

constexpr bool kSkip281 = true;
constexpr int kItemHeight = 16;
constexpr HolderSource kSettings = HolderSource::kSettingsTable;

// A combo's policy for the brokers listed (0 pads the list); a row without brokers serves every
// other broker and ends the combo's rows.
struct ServiceHolderRow {
    ServiceHolderCombo combo;
    int brokers[2];
    HolderComboPolicy policy;
};

using enum ServiceHolderCombo;
const ServiceHolderRow kRows[] = {
    {kEveryMarket, {}, MakeHolderComboPolicy(kEveryMarketLine)},
    {kEarlyRepurchase,
     {32},
     MakeHolderComboPolicy(kShenzhenMarketLines, kSkip281, kItemHeight, kSettings)},
    {kEarlyRepurchase,
     {},
     MakeHolderComboPolicy(kShenzhenMarketLines, false, kItemHeight, kSettings)},
    {kProxyEntrustment, {}, MakeHolderComboPolicy(kShenzhenAShanghaiALines)},
    {kBalanceEntrustment, {114}, MakeHolderComboPolicy(kShanghaiLines, kSkip281)},
    {kBalanceEntrustment, {}, MakeHolderComboPolicy(kShenzhenMarketLines, kSkip281)},
    {kSweepSigning,
     {},
     MakeHolderComboPolicy(kShenzhenAShanghaiALines, false, kItemHeight, kSettings)},
    {kAgencyAgreement, {27, 53}, MakeHolderComboPolicy(kShanghaiLines)},
    {kAgencyAgreement, {12, 42}, MakeHolderComboPolicy(kShenzhenAShanghaiALines)},
    {kAgencyAgreement, {36, 57}, MakeHolderComboPolicy(kShenzhenMarketLines)},
    {kAgencyAgreement, {}, MakeHolderComboPolicy(kAgencyDefaultLines)},
};

// A 0 in the first slot makes the row fit every broker. In {32} the second slot is 0 as well, and
// the test for 0 keeps a broker number of 0 from matching that padding.
bool Serves(const ServiceHolderRow& row, int broker) {
    if (row.brokers[0] == 0) return true;
    for (int listed : row.brokers)
        if (listed != 0 && listed == broker) return true;
    return false;
}

}  // namespace

const HolderComboPolicy& ServiceHolderPolicy(ServiceHolderCombo combo, int broker) {
    for (const ServiceHolderRow& row : kRows)
        if (row.combo == combo && Serves(row, broker)) return row.policy;
    // Every combo has a row without brokers, so just a value outside the enumerators gets here. It
    // receives the first row's policy, which is why the every-market row must stay first.
    return kRows[0].policy;
}
