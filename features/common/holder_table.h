// A feature window's own table of the user's shareholder accounts, read from the login
// profile's "Gddms"/"Values" items (one "Value" per account, the fields as attributes "F<n>").
#pragma once

#include "core/settings.h"
#include "host/addin_port.h"

struct HolderTable {
    HolderAccount records[kMaxHolderAccounts];
    int count = 0;
};

// Replaces the table by the accounts of the current client's login profile, in profile order,
// at most 500 (further items are not read). With no client, or no "Gddms" or "Values" item,
// the table keeps what it held; a "Values" item without accounts empties it. A missing
// attribute reads as empty: 0 for the numbers, -1 for field 246.
void LoadHolderAccounts(IAddinPort* host, HolderTable& table);
