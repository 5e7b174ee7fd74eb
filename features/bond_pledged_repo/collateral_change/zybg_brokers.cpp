/*
 * Holds what differs between brokers as constant tables and answers a broker number with one row.
 * Each row points at a list of change types and sets its switches beside it; the lookup returns a
 * reference into the table. Lists are shared, so an edit to one reaches each broker whose row
 * names it.
 */
#include "features/bond_pledged_repo/collateral_change/zybg_brokers.h"

#include <iterator>

namespace {

// An entry's position is sent as field 1228 of the order: for broker 51 the third entry goes out
// as 2. Reordering entries therefore changes the order itself.
constexpr ChangeType kSwapTypes[] = {
    {"以券换券", kOpensSwapOut | kOpensSwapIn, kEmptiesAmount | kFirstNatures,
     OrderCheck::kSwapOutQty},
    {"只换出现金", kOpensAmount, kEmptiesSwaps, OrderCheck::kSwapOutAmount},
    {"只换入券", kOpensSwapIn, kEmptiesAmount},
    {"只换出券", kOpensSwapOut, kEmptiesAmount, OrderCheck::kSwapOutQty},
};

constexpr ChangeType kDeclarationTypes[] = {
    {"换券申报", kOpensSwapOut | kOpensSwapIn, kEmptiesAmount | kFirstNatures},
    {"补券申报", kOpensSwapIn, kEmptiesSwaps},
    {"换出孳息", kOpensAmount | kOpensSwapInNature, 0},
};

constexpr ChangeType kPlainTypes[] = {
    {"变更券", kOpensSwapOut | kOpensSwapIn, kEmptiesAmount | kFirstNatures},
    {"换出金额", kOpensAmount, kEmptiesSwaps},
};

// clang-format off
constexpr ZybgBroker kBrokers[] = {
    // broker, types,       remark, required, sent, agreement, lookup, swap, byFace, collateral, dictionary, notice, subject
    {15, kPlainTypes,       900,    true,  true,  true,  true,  false, false, true,  true,  false, false},
    {42, kPlainTypes,       900,    true,  true,  true,  false, false, false, true,  true,  false, false},
    {51, kSwapTypes,        0,      false, false, true,  false, true,  false, true,  true,  false, false},
    {52, kSwapTypes,        900,    false, false, true,  false, true,  true,  true,  true,  false, false},
    {53, kDeclarationTypes, 0,      false, false, false, false, false, false, false, true,  false, true},
    {56, kPlainTypes,       170,    false, true,  true,  false, false, false, false, false, true,  false},
    {81, kPlainTypes,       160,    true,  true,  true,  true,  false, false, true,  true,  false, false},
    {0,  kPlainTypes,       0,      false, false, false, false, false, false, true,  true,  false, false},
};
// clang-format on

}  // namespace

// The last row answers for numbers that have none, so row 0 must stay at the end: 42 finds its own
// row, 7 gets the last.
const ZybgBroker& ZybgBrokerOf(int broker) {
    for (const ZybgBroker& row : kBrokers)
        if (row.broker == broker) return row;
    return kBrokers[std::size(kBrokers) - 1];
}
