// What each broker makes of the collateral-change window: its change types with the sides each
// opens, and one row of switches per broker that changes anything (zybg_brokers.cpp).
#pragma once

#include <span>

// The parts of the form a change type opens; the others it closes.
enum : unsigned {
    kOpensSwapOut = 1u << 0,       // swap-out code, nature and quantity
    kOpensSwapIn = 1u << 1,        // swap-in code, nature and quantity
    kOpensAmount = 1u << 2,        // swap-out amount
    kOpensSwapInNature = 1u << 3,  // the swap-in nature alone
};

// What choosing a change type empties.
enum : unsigned {
    kEmptiesAmount = 1u << 0,
    kFirstNatures = 1u << 1,  // both natures back to the first entry
    kEmptiesSwaps = 1u << 2,  // both codes and quantities; both natures without selection
};

// What the order asks of a change type before it is confirmed.
enum class OrderCheck : unsigned char {
    kNone,
    kSwapOutQty,     // a swap-out quantity above 0
    kSwapOutAmount,  // a swap-out amount above 0
};

struct ChangeType {
    const char* name;
    unsigned opens;
    unsigned empties;
    OrderCheck check = OrderCheck::kNone;
};

struct ZybgBroker {
    int broker;  // 0: every broker without a row of its own
    std::span<const ChangeType> changeTypes;
    int remarkLimit;      // the remark row shown with this many characters; 0: hidden
    bool remarkRequired;  // trimmed and refused when empty
    bool remarkSent;      // field 250
    bool agreementRow;    // shown below the own trader's name, and sent as field 241
    // Brokers 81 and 15: the position picker's button above the lists, an agreement number of
    // 8 characters, the counterparty's name looked up rather than typed; the contract row
    // brings the counterparty's type and the remark, and a collateral row is not taken while
    // only cash goes out.
    bool lookupForm;
    // Brokers 51 and 52: the unit the security answer names, a collateral row's security
    // looked up.
    bool swapForm;
    // Broker 52: the remark starts closed and opens when the swap-out's face value exceeds 1.
    bool remarkByFace;
    bool collateralList;  // list 101 beside the contracts, asked for each chosen contract
    bool dictionary;      // the collateral list's dictionary is fetched
    bool noticeForm;      // broker 56: the remark's notice of string 32824 below it
    bool subjectForm;     // broker 53: trading subjects, tabs over one list, supplementary terms
};

const ZybgBroker& ZybgBrokerOf(int broker);
