/*
 * Reads accounts from the login profile into a window's table and decides which table a combo
 * shows. LoadHolderCombo refreshes the window's table when the policy names it, then passes the
 * listed accounts to the combo filler. CurrentHolderAccount looks only at the settings object.
 */
#include "features/common/holder_table.h"

#include <cstdlib>
#include <cstring>

#include "core/holder_accounts.h"
#include "core/host_services.h"

namespace {

// Field 246 of an account item; -1 when it is empty or missing.
int ReadField246(CPXSection& value) {
    char text[260];
    value.ReadFieldString(246, text, sizeof text, "");
    // Text "0" gives 0, so -1 keeps an absent value apart from a real zero.
    return text[0] ? std::atoi(text) : -1;
}

}  // namespace

void LoadHolderAccounts(IAddinPort* host, HolderTable& table) {
    if (!host) return;
    CKxClientPtr client(host->GetClient());
    if (!client) return;
    CHolderValues values(*client);
    if (!values.IsValid()) return;

    std::memset(table.records, 0, sizeof table.records);
    int n = 0;
    values.Walk([&](CPXSection& value) {
        HolderAccount& account = table.records[n++];
        account = ReadHolderAccount(value);
        // Must follow the whole-record assignment above, which would overwrite it.
        account.nField246 = ReadField246(value);
        return true;
    });
    table.count = n;
}

HolderAccounts ListedAccounts(const HolderTable& table, const HolderComboPolicy& policy) {
    if (policy.source == HolderSource::kWindowTable) return {table.records, table.count};
    if (!g_pSettings) return {nullptr, 0};
    return {g_pSettings->m_Holders, g_pSettings->m_nHolderCount};
}

void LoadHolderCombo(IAddinPort* host, HolderTable& table, CComboBox& combo,
                     const HolderComboPolicy& policy) {
    if (policy.source == HolderSource::kWindowTable) LoadHolderAccounts(host, table);
    // Taken after the load because the count is copied; taken earlier, it would be the old one.
    const HolderAccounts listed = ListedAccounts(table, policy);
    FillHolderComboFrom(combo, listed.records, listed.count, policy);
}

const HolderAccount* CurrentHolderAccount() {
    if (!g_pSettings) return nullptr;
    const int index = g_pSettings->m_nCurHolder;
    if (index < 0 || index >= g_pSettings->m_nHolderCount || index >= kMaxHolderAccounts)
        return nullptr;
    return &g_pSettings->m_Holders[index];
}
