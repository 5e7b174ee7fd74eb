// The shareholder-account combos of the quoted-repurchase service windows: which accounts each
// window's combo lists, by broker, as rows of policies over the shared account combo.
#pragma once

#include "features/common/holder_combo.h"

enum class ServiceHolderCombo {
    kEveryMarket,         // every market with a label, from the window's table
    kEarlyRepurchase,     // Shenzhen A and B of the settings table
    kProxyEntrustment,    // Shenzhen A and Shanghai A
    kBalanceEntrustment,  // Shanghai or Shenzhen by broker, accounts with field 281 left out
    kSweepSigning,        // Shenzhen A and Shanghai A of the settings table
    kAgencyAgreement,     // markets by broker
};

// The policy of the window's combo under the broker.
const HolderComboPolicy& ServiceHolderPolicy(ServiceHolderCombo combo, int broker);
