/*
 * Matches an account record and the account combo to a security. SwitchHolderForMarket changes
 * only the caller's record and leaves the combo and the settings' current index alone.
 * SelectHolderInCombo works on positions in the settings' table, stores the chosen one as current
 * and then moves the combo's selection. Its helpers take the usable count as their bound, which is
 * 0 without settings, so their loops then touch no account.
 */
#include "features/common/holder_switch.h"

#include <cstring>

#include "features/common/combo_lines.h"
#include "features/common/security_holder.h"

namespace {

// Clamps the stored count to 0 through kMaxHolderAccounts, so a bad count cannot drive a loop past
// that limit.
int TableCount() {
    if (!g_pSettings) return 0;
    const int count = g_pSettings->m_nHolderCount;
    return count < 0 ? 0 : count < kMaxHolderAccounts ? count : kMaxHolderAccounts;
}

bool HasCode(const HolderAccount& account) {
    return account.szCode[0] != '\0';
}

bool Fits(const HolderAccount& account, const HolderChoice& choice) {
    return account.nMarket == choice.type1 || account.nMarket == choice.type2;
}

// The accounts up to the first without a holder code.
int UsableCount() {
    const int count = TableCount();
    for (int i = 0; i < count; ++i)
        if (!HasCode(g_pSettings->m_Holders[i])) return i;
    return count;
}

int FirstFitting(const HolderChoice& choice, int usable) {
    for (int i = 0; i < usable; ++i)
        if (Fits(g_pSettings->m_Holders[i], choice)) return i;
    return -1;
}

int HolderOf(const HolderChoice& choice, int usable) {
    for (int i = 0; i < usable; ++i) {
        const HolderAccount& account = g_pSettings->m_Holders[i];
        if (account.nMarket == choice.type2 &&
            std::strncmp(account.szCode, choice.holder, sizeof account.szCode) == 0)
            return i;
    }
    return -1;
}

// The position on the combo's selected line; -1 without a selection.
int SelectedPosition(CComboBox& combo) {
    const int line = combo.GetCurSel();
    if (line == CB_ERR) return -1;
    const DWORD_PTR data = combo.GetItemData(line);
    // A failed read gives CB_ERR widened to DWORD_PTR, so the comparison has to be made in that
    // type before narrowing.
    return data == static_cast<DWORD_PTR>(CB_ERR) ? -1 : static_cast<int>(data);
}

}  // namespace

int SwitchHolderForMarket(IAddinPort* host, HolderAccount& record, const char* code, int market,
                          int16_t* switchedType) {
    char area[kSecurityMarketAreaSize] = {};
    GetSecurityMarket(host, code, area);
    // The unsigned cast keeps a high byte positive: 0xFF becomes 255, not -1.
    const int target = market == -1 ? static_cast<unsigned char>(area[0]) : market;
    if (target == -1 || target == record.nMarket) return 0;
    // Stored before the lookup, so the caller learns the market even when no default holder is
    // found and the result is -1.
    if (switchedType) *switchedType = static_cast<int16_t>(target);
    return TakeDefaultHolder(record, target);
}

int SelectHolderInCombo(CComboBox& combo, const HolderChoice& choice) {
    const char* code = choice.code ? choice.code : "";
    const char* holder = choice.holder ? choice.holder : "";
    const int usable = UsableCount();
    const int selected = SelectedPosition(combo);
    // The selected line stays when its account fits; it is then not selected again.
    const auto keepOrFirst = [&](bool& kept) {
        // Example: markets 0, 1, 0 and both types 0. A selection at position 2 is kept; one at
        // position 1 gives way to position 0.
        kept = selected >= 0 && selected < usable && Fits(g_pSettings->m_Holders[selected], choice);
        return kept ? selected : FirstFitting(choice, usable);
    };
    int chosen = -1;
    bool kept = false;
    if (!*code && choice.type1 != -1)
        chosen = FirstFitting(choice, usable);
    else if (!*holder)
        chosen = keepOrFirst(kept);
    else if ((chosen = HolderOf(choice, usable)) < 0)
        chosen = keepOrFirst(kept);

    if (chosen >= 0 && g_pSettings) g_pSettings->m_nCurHolder = chosen;
    // With no holder asked for, the line is looked up even when kept. With one, the selection
    // moves only to a newly chosen account and otherwise stays.
    if (!*holder || (chosen >= 0 && !kept)) {
        const int line = FindItemData(combo, static_cast<DWORD_PTR>(chosen >= 0 ? chosen : 0));
        if (line != CB_ERR) combo.SetCurSel(line);
    }
    return chosen;
}
