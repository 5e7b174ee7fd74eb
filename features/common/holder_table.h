// A feature window's own table of the user's shareholder accounts, read from the login
// profile's "Gddms"/"Values" items (one "Value" per account, the fields as attributes "F<n>").
#pragma once

#include <afxwin.h>

#include "core/settings.h"
#include "features/common/holder_combo.h"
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

// The accounts a combo of the policy lists, which its item data index: the window's table or
// the settings object's (none without settings).
struct HolderAccounts {
    const HolderAccount* records;
    int count;
};
HolderAccounts ListedAccounts(const HolderTable& table, const HolderComboPolicy& policy);

// Lists the policy's accounts in the combo: the window's table is read afresh first, the
// settings object's is taken as it is.
void LoadHolderCombo(IAddinPort* host, HolderTable& table, CComboBox& combo,
                     const HolderComboPolicy& policy);

// The settings object's current shareholder account, the one a window last chose; null
// without settings or when the current index names no account.
const HolderAccount* CurrentHolderAccount();
