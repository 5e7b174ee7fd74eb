// The proxy-entrustment window's form: list rows taken into the plan form, typing, the spin,
// the tabs, the holder combo and the reset and refresh buttons.
#include <cstdlib>

#include "core/input_filter.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/row_text.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"

using namespace dlwt;

namespace {

constexpr BoxText kListLost = {0, 10014, MB_OKCANCEL | MB_ICONINFORMATION, "Job缓存已损坏"};
constexpr BoxText kNewAgreement = {10074, 10014, MB_YESNO | MB_ICONINFORMATION};
constexpr int kSpinStep = 1000;

}  // namespace

void CDLG_LC_DLWT::ClearForm() {
    m_strSecCode.Empty();
    m_strSecName.Empty();
    m_strAvail.Empty();
    m_strAmount.Empty();
    ShowMembers();
    for (int id : {kCode, kName, kAvail, kAmount, kPassword})
        ::InvalidateRect(::GetDlgItem(m_hWnd, id), nullptr, TRUE);
}

// Writing the members into the edits raises their change notifications before UpdateData returns.
// The flag makes OnCodeChange and OnRetainedChange ignore those; without it, showing a code would
// clear its amount and start another name query.
void CDLG_LC_DLWT::ShowMembers() {
    m_bShowingMembers = true;
    UpdateData(FALSE);
    m_bShowingMembers = false;
}

void CDLG_LC_DLWT::OnReset() {
    ClearForm();
}

void CDLG_LC_DLWT::OnRefresh() {
    QueryList();
}

LRESULT CDLG_LC_DLWT::OnListSelect(WPARAM, LPARAM lParam) {
    const char* rowText = reinterpret_cast<const char*>(lParam);
    // Rows are read from the cached answer rather than from the list control, so a lost cache
    // entry ends the selection with a message.
    CCachedAnswer list(m_services.m_pHost, ListKey());
    if (!list) {
        m_road.Show(kListLost);
        return 0;
    }
    if (list->GetRowCount() <= 0) return 0;
    // In this case rowText may name several rows. Below, it is read as a single row index.
    if (TickedRowsList()) {
        CancelTickedRows(rowText);
        return 0;
    }
    const int tab = SelectedTab();
    const bool plan = m_mode == Mode::kSecuritiesPlan || m_mode == Mode::kBankTransfer;
    // Tabs 0 and 1 of the two plan modes have a form to fill; a selection anywhere else is
    // ignored.
    if (!plan || tab < 0 || tab > 1) return 0;
    if (!list->SetRow(rowText ? std::atoi(rowText) : -1)) return 0;
    if (m_mode == Mode::kBankTransfer) {
        m_strAmount = ReadField(*list, 301, 64);
        ShowMembers();
        return 0;
    }
    // On tab 0 the row supplies the code and the typed amount stays. On tab 1 the row supplies
    // both.
    if (tab == 1) m_strAmount = ReadField(*list, 301, 64);
    m_strSecCode = ReadField(*list, 391, 7);
    // ShowMembers keeps OnCodeChange from reacting to the new code, so the name has to be queried
    // explicitly below.
    ShowMembers();
    m_editCode.Invalidate();
    QuerySecurityName();
    return 0;
}

void CDLG_LC_DLWT::OnCodeChange() {
    if (m_bShowingMembers) return;
    FilterEditInput(this, &m_editCode, kInputDigits, 0);
    // The amount belonged to the previous code. On tab 1 a complete code gets its amount back from
    // the list below.
    if (!m_strSecCode.IsEmpty()) m_strAmount.Empty();
    // Nothing is looked up until the code has six characters.
    if (m_strSecCode.GetLength() != 6) return;
    CCachedAnswer list(m_services.m_pHost, ListKey());
    if (!list) return;
    if (SelectedTab() == 1) {
        list->Rewind();
        // The first row with the code wins. Without a match the amount stays empty.
        while (list->NextRow())
            if (ReadField(*list, 391, 32) == m_strSecCode) {
                m_strAmount = ReadField(*list, 301, 64);
                break;
            }
    }
    ShowMembers();
    QuerySecurityName();
}

void CDLG_LC_DLWT::OnRetainedChange() {
    if (m_bShowingMembers) return;
    FilterEditInput(this, &m_editRetained, kInputDigits, 0);
}

void CDLG_LC_DLWT::OnSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    const auto* step = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    m_editAmount.GetWindowText(m_strAmount);
    // Moves against the sign of iDelta: "2500" with a delta of -1 becomes 3500, and with a delta
    // of 3 it would be -500, which is raised to 0. atoi drops decimals, so "2500.75" counts as
    // 2500.
    int amount = std::atoi(m_strAmount) - kSpinStep * step->iDelta;
    if (amount < 0) amount = 0;
    m_strAmount.Format("%d", amount);
    ShowMembers();
    m_editAmount.Invalidate();
}

void CDLG_LC_DLWT::OnTabChange(NMHDR*, LRESULT* pResult) {
    *pResult = 0;
    // Clears the old tab's values before the layout changes. In the securities plan the new
    // columns are also in place before the list is queried.
    ClearForm();
    if (m_mode == Mode::kSecuritiesPlan) {
        LayoutPlanTab();
        ShowListColumns();
    } else if (m_mode == Mode::kBankTransfer) {
        LayoutTransferTab();
    }
    QueryList();
}

void CDLG_LC_DLWT::OnHolderChange() {
    UpdateData(TRUE);
    SendEntrust(1);
    m_strRetained.Empty();
    SetDlgItemText(kRetained, m_strRetained);
}

void CDLG_LC_DLWT::OfferNewAgreement() {
    if (m_road.Show(kNewAgreement) != IDYES) return;
    // Agreeing has no effect unless a feature id is configured and there is a host to open it.
    if (g_Settings.DLWTSZ_YWKT_GNID[0] && m_services.m_pHost)
        m_services.m_pHost->OpenFeature(g_Settings.DLWTSZ_YWKT_GNID, 1);
}
