/*
 * Turns the account table into combo lines. Both public functions run Fill and differ only in the
 * flag that limits it to Shenzhen markets; kMarketLines supplies each market's text format and
 * says whether it belongs to Shenzhen.
 */
#include "core/holder_combo.h"

#include <cstring>

#include "core/settings.h"
#include "xml/res_string_table.h"

namespace {

struct MarketLine {
    int market;
    UINT format;  // the line with the holder code as its argument
    bool shenzhen;
};

constexpr MarketLine kMarketLines[] = {
    {0, 10066, true},   {1, 10068, false},  {2, 10067, true},   {3, 10069, false},
    {12, 10070, false}, {13, 10071, false}, {14, 10072, false},
};

const MarketLine* LineOf(int market) {
    for (const MarketLine& line : kMarketLines)
        if (line.market == market) return &line;
    return nullptr;
}

void Fill(CWnd* dialog, CComboBox* combo, bool shenzhenOnly) {
    if (!combo) return;
    combo->ResetContent();
    if (dialog) dialog->UpdateData(TRUE);
    if (g_pSettings) {
        // The count is capped so that the loop cannot index past the table.
        const int count = g_pSettings->m_nHolderCount < kMaxHolderAccounts
                              ? g_pSettings->m_nHolderCount
                              : kMaxHolderAccounts;
        for (int i = 0; i < count; ++i) {
            const HolderAccount& account = g_pSettings->m_Holders[i];
            const CString code(account.szCode,
                               static_cast<int>(strnlen(account.szCode, sizeof account.szCode)));
            // An empty code ends the whole list, whereas an account whose market has no line is
            // merely skipped below.
            if (code.IsEmpty()) break;
            const MarketLine* line = LineOf(account.nMarket);
            if (!line || (shenzhenOnly && !line->shenzhen)) continue;
            CString text;
            text.Format(GetResString(nullptr, line->format), static_cast<const char*>(code));
            // AddString returns the line's actual position, so the index lands on the right line
            // even in a sorted combo. Line and index can differ: markets 0, 8 and 1 at indexes 0
            // to 2 give two lines, with data 0 and 2.
            combo->SetItemData(combo->AddString(text), static_cast<DWORD_PTR>(i));
        }
    }
    // In an empty combo this selects nothing.
    combo->SetCurSel(0);
}

}  // namespace

void FillHolderCombo(CWnd* dialog, CComboBox* combo) {
    Fill(dialog, combo, false);
}

void FillHolderComboByMarket(CWnd* dialog, CComboBox* combo) {
    Fill(dialog, combo, true);
}
