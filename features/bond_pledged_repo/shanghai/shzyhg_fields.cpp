// The window's reactions to the user: the declaration type, the bond code, the quantity, amount
// and yield, the pledgee type, the remark and its terms, and the keyboard.
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"

using namespace shzyhg;

void CDlgShzyhg::OnSelchangeDeclType() {}

void CDlgShzyhg::OnChangeSecCode() {}

void CDlgShzyhg::LookupBond() {}

int CDlgShzyhg::SendBondQuery(int, const char*, const char*, int, char, int) {
    return 1;
}

void CDlgShzyhg::OnKillFocusQty() {}

void CDlgShzyhg::OnKillFocusAmount() {}

void CDlgShzyhg::OnChangeYield() {}

void CDlgShzyhg::OnKillFocusYield() {}

void CDlgShzyhg::OnSelchangePledgeeType() {}

void CDlgShzyhg::OnChangeRemark() {
    m_reactions.OnChangeRemark();
}

void CDlgShzyhg::OnKillFocusRemark() {
    UpdateData(TRUE);
}

void CDlgShzyhg::ShowSupplementaryTerms() {
    m_reactions.ShowSupplementaryTerms();
}

void CDlgShzyhg::OnClickTermsCheck() {
    m_reactions.OnClickTermsCheck();
}

BOOL CDlgShzyhg::PreTranslateMessage(MSG* pMsg) {
    return CZoomDialog::PreTranslateMessage(pMsg);
}
