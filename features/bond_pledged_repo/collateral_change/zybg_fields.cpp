// The collateral-change window's reactions to typing, keys, combos and tabs, and the position
// picker it opens.
#include "core/control_layout.h"
#include "core/input_filter.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/collateral_change/dlg_zybg.h"
#include "features/bond_pledged_repo/collateral_change/zybg_ids.h"
#include "features/bond_pledged_repo/common/dlg_position_pick.h"

using namespace zybg;

namespace {

constexpr int kSwapCodeLength = 6;
// Both sides go through QuerySecurity, and only this tag tells their requests apart.
constexpr WPARAM kSwapOutTag = 1, kSwapInTag = 0;
constexpr int kCollateralTab = 1;
constexpr WORD kCollateralKind = 13008;

bool IsStepKey(WPARAM key) {
    return key == VK_TAB || key == VK_DOWN || key == VK_RETURN;
}

}  // namespace

// Changes made while m_writing is set are ignored. The length is read from the member, so
// UpdateData must come first; five characters ask nothing, the sixth sends the query.
void CDlgZYBG::OnChangeSwapOutCode() {
    if (m_writing) return;
    UpdateData(TRUE);
    if (m_strSwapOutCode.GetLength() == kSwapCodeLength)
        QuerySecurity(m_strSwapOutCode, kSwapOutTag);
}

void CDlgZYBG::OnChangeSwapInCode() {
    if (m_writing) return;
    UpdateData(TRUE);
    if (m_strSwapInCode.GetLength() == kSwapCodeLength) QuerySecurity(m_strSwapInCode, kSwapInTag);
}

void CDlgZYBG::OnChangeSwapOutQty() {
    if (m_writing) return;
    FilterEditInput(this, GetDlgItem(kSwapOutQty), kInputDigits, -1);
}

void CDlgZYBG::OnChangeAgreementNo() {
    if (m_writing) return;
    FilterEditInput(this, GetDlgItem(kAgreementNo), kInputAlnumBlank, 0);
}

void CDlgZYBG::OnChangeRemark() {
    m_reactions.OnChangeRemark();
}

void CDlgZYBG::OnChangeCpTraderCode() {
    m_reactions.OnChangeCpTraderCode();
}

void CDlgZYBG::OnKillFocusCpTraderCode() {
    m_reactions.OnKillFocusCpTraderCode();
}

void CDlgZYBG::OnSelChangeTrader() {
    m_reactions.OnSelChangeTrader();
}

void CDlgZYBG::OnSelChangeCpDealer() {
    m_reactions.OnSelChangeCpDealer();
}

void CDlgZYBG::OnTabChange(NMHDR*, LRESULT* pResult) {
    QueryByTab();
    *pResult = 0;
}

// With the subject form this is a query button and no picker opens. On tab 1 the kind is set
// before the dictionary and the collateral are asked for; on other tabs m_wQueryFunc stays as it
// was.
void CDlgZYBG::OnPositionQuery() {
    if (Broker().subjectForm) {
        UpdateData(TRUE);
        if (m_tab.GetCurSel() == kCollateralTab) {
            m_wQueryFunc = kCollateralKind;
            FetchDictionary();
        }
        QueryCollateral();
        return;
    }
    CDlgPositionPick picker(this, this);
    // Esc and the close box end the picker too; whatever row it last held is taken.
    if (picker.DoModal() == 0) return;
    m_strSwapInCode = picker.m_strResult;
    UpdateData(FALSE);
    Repaint({kSwapInCode});
}

// Keys are caught here, before the dialog turns Tab and Enter into navigation; returning TRUE
// swallows them. The focus id is 0 when the focus lies outside this window, which matches none of
// the fields.
BOOL CDlgZYBG::PreTranslateMessage(MSG* pMsg) {
    const bool keyDown = pMsg->message == WM_KEYDOWN;
    if (keyDown || pMsg->message == WM_KEYUP) {
        CWnd* focus = GetFocus();
        const int focused = focus && IsChild(focus) ? focus->GetDlgCtrlID() : 0;
        // Only the key's press counts. Releases reach this method too, and without the keyDown
        // test one Enter in the swap-in quantity would call OnOrder twice.
        if (keyDown && IsStepKey(pMsg->wParam)) {
            if (focused == kSwapOutCode) {
                FocusCtrl(this, kSwapOutQty);
                return TRUE;
            }
            if (focused == kSwapInQty) {
                OnOrder();
                return TRUE;
            }
        }
        if (focused == kRemark) Repaint({kRemark});
        CWnd* terms = GetDlgItem(kTerms);
        // Swallowing the press here also stops the character it would produce, since translation
        // into WM_CHAR comes later. The test goes by the message's target window, and mouse
        // messages still pass.
        if (keyDown && terms && pMsg->hwnd == terms->m_hWnd) return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}
