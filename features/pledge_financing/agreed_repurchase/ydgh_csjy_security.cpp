// The security the user means and the account that goes with it: the code typed or taken from a
// list row, its market and name from the back end (the market chooser when the code is known on
// both exchanges), the switch to the default holder of the security's market and the account
// line it selects; and the account or contract chosen in the combo.
#include <cstring>

#include "core/input_filter.h"
#include "core/security_info_query.h"
#include "features/common/answer_rows.h"
#include "features/common/combo_lines.h"
#include "features/common/dlg_market_choose.h"
#include "features/common/holder_switch.h"
#include "features/common/row_text.h"
#include "features/pledge_financing/agreed_repurchase/dlg_ydgh_csjy.h"
#include "features/pledge_financing/agreed_repurchase/ydgh_csjy_ids.h"

using namespace ydgh;

namespace {

constexpr int kCodeLength = 6;
constexpr int kCodeField = 140;
constexpr int kCodeSize = 32;
constexpr const char* kLookupTag = "YDGH_CSJY";

// The account at a position of the settings table; null outside it.
const HolderAccount* SettingsAccount(DWORD_PTR position) {
    // The position is unsigned, so the CB_ERR of a line without item data becomes a huge number
    // and fails the first test. With two accounts in the table, positions 0 and 1 pass and 2 gives
    // null.
    if (!g_pSettings || position >= static_cast<DWORD_PTR>(kMaxHolderAccounts) ||
        position >= static_cast<DWORD_PTR>(g_pSettings->m_nHolderCount))
        return nullptr;
    return &g_pSettings->m_Holders[position];
}

}  // namespace

// Without a selected line, or with a position outside the table, m_account keeps the account it
// had.
void CDLG_YDGH_CSJY::CopySelectedAccount() {
    const int line = m_cbAccount.GetCurSel();
    if (line == CB_ERR) return;
    if (const HolderAccount* account = SettingsAccount(m_cbAccount.GetItemData(line)))
        m_account = *account;
}

void CDLG_YDGH_CSJY::OnCodeChanged() {
    FilterEditInput(this, &m_editCode, kInputDigits, 0);
    const bool initial = !Guarantee();
    // The old amount goes as soon as a code is being typed, before the length test, so it never
    // stands beside a half-typed new code.
    if (g_nQSID == 12 && initial && !m_strCode.IsEmpty()) {
        m_strAmount.Empty();
        UpdateData(FALSE);
    }
    // Five digits do nothing more; the sixth starts the lookup and the trial.
    if (m_strCode.GetLength() != kCodeLength) return;
    // The order matters: the lookup queries with the market of the account just copied, the switch
    // needs the market the lookup found, and the holder and combo line are read from m_account
    // after the switch. A guarantee trade skips all this and goes straight to the trial.
    if (initial) {
        CopySelectedAccount();
        LookUpSecurity();
        SwitchHolderForMarket(m_services.m_pHost, m_account, m_strCode, m_nSecMarket,
                              &m_nSwitchType);
        m_strHolder = m_account.szCode;
        SelectHolderForSecurity(m_account.nMarket);
    }
    TrySendTrial();
}

void CDLG_YDGH_CSJY::LookUpSecurity() {
    Query178Info info{};
    // A failed query leaves the market and name as they were.
    if (!QueryFunc178(m_services.m_pHost, m_strCode, &info, m_account.nMarket, TRUE, kLookupTag, -1,
                      ""))
        return;
    if (info.nRows >= 2) {
        CDlgMarketChoose chooser(this, this);
        // Cancelling the chooser falls back to the account's market. The name is then taken from
        // whichever of the first two matches has the chosen market.
        m_nSecMarket = chooser.DoModal() == IDOK ? chooser.m_nMarket : m_account.nMarket;
        for (int match = 0; match < 2; ++match)
            if (info.nMarket[match] == m_nSecMarket) m_strName = info.szField141[match];
    } else if (info.nRows == 1) {
        m_nSecMarket = info.nMarket[0];
        m_strName = info.szField141[0];
    } else {
        m_nSecMarket = -1;
        m_strName.Empty();
    }
    // Writes the name control alone, so the other controls are not refreshed from the members.
    SetDlgItemText(kName, m_strName);
}

// The type is a market number. m_strHolder is used up by the selection, so a caller sets it again
// before each call.
void CDLG_YDGH_CSJY::SelectHolderForSecurity(int type) {
    SelectHolderInCombo(m_cbAccount, {m_strCode, m_strHolder, type, m_nSwitchType});
    m_strHolder.Empty();
}

LRESULT CDLG_YDGH_CSJY::OnListRowChosen(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    UpdateData(TRUE);
    const int tab = m_tabs.GetCurSel();
    IAddinPort* host = m_services.m_pHost;
    if (Guarantee()) {
        // In the guarantee trade tab 0 holds the contracts and tab 1 the holdings; rows of the
        // other tabs fill nothing.
        if (tab != 0 && tab != 1) return 0;
        CCachedAnswer cached = m_cache.Read(
            {tab == 0 ? PledgeAnswer::GuaranteeContracts : PledgeAnswer::GuaranteeHoldings});
        if (!cached || !StepToRow(*cached, row)) return 0;
        if (tab == 0) {
            // Each combo line carries its contract's row as item data, so the list row finds its
            // line. SetCurSel sends no change notification, hence the direct call of
            // OnAccountChanged.
            const int line = FindItemData(m_cbAccount, static_cast<DWORD_PTR>(row));
            if (line != CB_ERR) m_cbAccount.SetCurSel(line);
            OnAccountChanged();
            return 0;
        }
        m_strCode = ReadField(*cached, kCodeField, kCodeSize);
        // The code must reach the edit first: TrySendTrial reads the controls back and would
        // otherwise restore the old one.
        UpdateData(FALSE);
        CopySelectedAccount();
        SwitchHolderForMarket(host, m_account, m_strCode, -1, &m_nSwitchType);
        TrySendTrial();
        return 0;
    }
    CCachedAnswer cached = m_cache.Read({PledgeAnswer::AgreedTradeList, TabFunction()});
    if (!cached) return 0;
    if (StepToRow(*cached, row)) {
        m_strCode = ReadField(*cached, kCodeField, kCodeSize);
        UpdateData(FALSE);
        repaint({kCode});
        CopySelectedAccount();
        SwitchHolderForMarket(host, m_account, m_strCode, -1, &m_nSwitchType);
        m_strHolder = m_account.szCode;
        SelectHolderForSecurity(m_account.nMarket);
    }
    // Runs the market lookup, the holder switch with the market found, and the trial for the code
    // now in the form.
    OnCodeChanged();
    GetDlgItem(tab == 0 || tab == 1 ? kQuantity : kCode)->SetFocus();
    return 0;
}

void CDLG_YDGH_CSJY::OnAccountChanged() {
    UpdateData(TRUE);
    if (Guarantee()) {
        ResetForm();
        // SendTrial is called directly, so this trial goes without the six-character code and the
        // quantity that TrySendTrial demands. The contract's record is kept for it.
        if (g_nQSID != 12 && g_nQSID != 3 && g_Settings.LyjyTyscBdzq == 0) SendTrial(true);
    }
    CopySelectedAccount();
}
