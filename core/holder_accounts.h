// The user's shareholder accounts as the host lists them in the login profile ("Gddms"/
// "Values", one "Value" element per account, the answer fields as attributes "F<n>").
#pragma once

// Fills the settings object's account table and default-holder slots from the current
// client's login profile. Returns the number of accounts kept; 0, with the table and slots
// as they were, when there is no client or the profile lists no accounts.
int LoadHolderAccountsCore();

// The default-holder slot of a market code; -1 for a market that has none.
int DefaultHolderSlot(int nMarket);
