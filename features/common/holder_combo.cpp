/*
 * Fills combos with holder accounts and maps a chosen line back to its account. A policy's lines
 * decide which markets appear and with which format, while the account table decides the order of
 * adding. Each combo line stores its table index as item data, so ChosenHolder and
 * SelectHolderOfMarket must be given the same table the combo was filled from. A table changed
 * afterwards needs a new fill.
 */
#include "features/common/holder_combo.h"

#include <cstring>

#include "xml/res_string_table.h"

const HolderLine kEveryMarketLine[7] = {
    {0, 10066}, {1, 10068}, {2, 10067}, {3, 10069}, {12, 10070}, {13, 10071}, {14, 10072},
};
const HolderLine kShenzhenMarketLines[2] = {{0, 10066}, {2, 10067}};
const HolderLine kShanghaiMarketLines[2] = {{1, 10068}, {3, 10069}};

namespace {

const HolderLine* LineOf(const HolderComboPolicy& policy, int market) {
    for (size_t i = 0; i < policy.lineCount; ++i)
        if (policy.lines[i].market == market) return &policy.lines[i];
    return nullptr;
}

// Limits a count to 0 through kMaxHolderAccounts, so neither a negative nor an oversized count
// leads a loop or an index outside the table.
int TableCount(int count) {
    return count < 0 ? 0 : count < kMaxHolderAccounts ? count : kMaxHolderAccounts;
}

// The combos over the settings object's table keep the item height the template gives.
void FillFromSettings(CWnd* dialog, CComboBox* combo, const HolderComboPolicy& policy) {
    if (!combo) return;
    combo->ResetContent();
    // Brings the dialog's members up to date from its controls before the lines are added; it runs
    // even when there are no settings to fill from.
    if (dialog) dialog->UpdateData(TRUE);
    if (g_pSettings)
        FillHolderComboFrom(*combo, g_pSettings->m_Holders, g_pSettings->m_nHolderCount, policy);
    combo->SetCurSel(0);
}

}  // namespace

void FillHolderComboFrom(CComboBox& combo, const HolderAccount* table, int count,
                         const HolderComboPolicy& policy) {
    combo.ResetContent();
    if (policy.itemHeight > 0) {
        // Index -1 sets the height of the selection field, and index 0 that of the lines in the
        // list.
        combo.SetItemHeight(-1, static_cast<UINT>(policy.itemHeight));
        combo.SetItemHeight(0, static_cast<UINT>(policy.itemHeight));
    }
    const int n = table ? TableCount(count) : 0;
    for (int i = 0; i < n; ++i) {
        const HolderAccount& account = table[i];
        // The length is bounded by the array, because a code that fills it completely has no
        // terminating zero.
        const CString code(account.szCode,
                           static_cast<int>(strnlen(account.szCode, sizeof account.szCode)));
        // An empty code marks the end of the table: later entries are not looked at, even if count
        // includes them.
        if (code.IsEmpty()) break;
        const HolderLine* line = LineOf(policy, account.nMarket);
        if (!line || (policy.skipNonzero281 && account.nCredit != 0)) continue;
        CString text;
        text.Format(GetResString(nullptr, line->format), static_cast<const char*>(code));
        // Line numbers and table indexes differ once an account is skipped. Accounts of markets 0,
        // 1 and 2 under kShenzhenMarketLines give two lines, carrying indexes 0 and 2. Using
        // AddString's return value keeps this right in a sorted combo too.
        combo.SetItemData(combo.AddString(text), static_cast<DWORD_PTR>(i));
    }
    combo.SetCurSel(0);
}

const HolderAccount* ChosenHolder(CComboBox& combo, const HolderAccount* table, int count) {
    const int line = combo.GetCurSel();
    if (!table || line == CB_ERR || line < 0) return nullptr;
    const DWORD_PTR index = combo.GetItemData(line);
    // GetItemData reports failure as CB_ERR, and an index beyond the present count can remain from
    // an earlier, longer table; both give null.
    if (index == static_cast<DWORD_PTR>(CB_ERR) ||
        index >= static_cast<DWORD_PTR>(TableCount(count)))
        return nullptr;
    return &table[index];
}

bool SelectHolderOfMarket(CComboBox& combo, const HolderAccount* table, int count, int market) {
    if (!table) return false;
    const int lines = combo.GetCount();
    for (int line = 0; line < lines; ++line) {
        const DWORD_PTR index = combo.GetItemData(line);
        // The range test also rejects CB_ERR, which as an unsigned value is far above any count.
        // The first matching line wins, and without a match the selection stays as it was.
        if (index < static_cast<DWORD_PTR>(TableCount(count)) && table[index].nMarket == market) {
            combo.SetCurSel(line);
            return true;
        }
    }
    return false;
}

void FillHolderCombo(CWnd* dialog, CComboBox* combo) {
    FillFromSettings(dialog, combo, MakeHolderComboPolicy(kEveryMarketLine, false, 0));
}

// Offers only accounts of markets 0 and 2; the market is fixed by the line table, not read from
// the dialog.
void FillHolderComboByMarket(CWnd* dialog, CComboBox* combo) {
    FillFromSettings(dialog, combo, MakeHolderComboPolicy(kShenzhenMarketLines, false, 0));
}
