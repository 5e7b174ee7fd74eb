// The user's shareholder accounts as the host lists them in the login profile ("Gddms"/
// "Values", one "Value" element per account, the answer fields as attributes "F<n>").
#pragma once

#include "core/settings.h"
#include "xml/px_section.h"

// One "Value" item's account: its attributes F123, F124, F125, F121, F173, F116, F1217 and
// F281, each missing one empty or 0; field 246 is left 0.
HolderAccount ReadHolderAccount(CPXSection value);

// Fills the settings object's account table and default-holder slots from the current
// client's login profile. Returns the number of accounts kept; 0, with the table and slots
// as they were, when there is no client or the profile lists no accounts.
int LoadHolderAccountsCore();

// The default-holder slot of a market code; -1 for a market that has none.
int DefaultHolderSlot(int nMarket);
