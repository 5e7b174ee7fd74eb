// The window's reactions to the user: the declaration type, the bond code, the quantity, amount
// and yield, the pledgee type, the remark and its terms.
#include <cstdlib>
#include <cstring>

#include "core/control_layout.h"
#include "core/input_filter.h"
#include "core/security_info_query.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/preset_codes.h"
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_layout.h"
#include "features/common/dlg_market_choose.h"
#include "features/common/field_parts.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"

using namespace shzyhg;

namespace {

using S = StackItem;

// OnChangeSecCode starts a lookup when the typed code reaches exactly this length, and LookupBond
// turns back a code of any other length.
constexpr int kCodeLength = 6;

constexpr int kPledgeeTypeRow[] = {kPledgeeTypeLabel, kPledgeeType};
constexpr int kPledgeeNameRow[] = {kPledgeeNameLabel, kPledgeeName};
constexpr int kCounterpartyEdits[] = {kCpDealerCode, kCpDealerName, kCpTraderCode};
// Broker 15's second block, listed whole so that PlaceSecondBlock15 can hide all of it for type 0.
constexpr int kSecondBlock[] = {kAgreement2Label, kAgreementNo2, kDisposal2Label, kDisposalFlag2,
                                kGrace2Label,     kGraceDays2,   kGrace2Unit};

// True when the current broker is one of those listed.
bool Broker(std::initializer_list<int> brokers) {
    for (int broker : brokers)
        if (g_nQSID == broker) return true;
    return false;
}

// Both ends count. GetCurSel gives -1 when nothing is chosen, so a range starting at 0 also leaves
// out an empty choice.
bool Within(int t, int low, int high) {
    return t >= low && t <= high;
}

// The pledgee types: "非第三方" or "第三方", the first chosen.
void FillPledgeeTypes(CComboBox& combo) {
    // Emptied first, because the rows are shown again on later type changes and would otherwise
    // gain the same two entries each time. The item data is set at the index AddString returns, so
    // the value stays with its text.
    combo.ResetContent();
    combo.SetItemData(combo.AddString("非第三方"), 0);
    combo.SetItemData(combo.AddString("第三方"), 1);
    combo.SetCurSel(0);
}

// Empty or non-numeric text gives 0, and reading stops at the first character that is not part of
// a number. A caller that divides by the result has to rule out 0 first.
double Number(const CString& text) {
    return std::atof(text);
}

}  // namespace

// --- The declaration type ---

void CDlgShzyhg::OnSelchangeDeclType() {
    const bool extended = IsShzyExtendedForm();
    if (extended) ResetForm();
    // Takes what the user has typed into the members. Without it the closing UpdateData(FALSE)
    // would write older member values over the controls.
    UpdateData(TRUE);
    const int t = m_cbDeclType.GetCurSel();
    CFormEditor form(*this);
    if (Is(ShzyCode::kCsjy)) {
        // The first entry of the initial trade is the intention, which goes without a reference
        // number. The confirmation, the rejection and the trade declaration open the field again.
        if (t == 0) m_strRefNo.Empty();
        form.Enable({kRefNo}, t != 0);
    }
    if (Is(ShzyCode::kBjsb)) {
        // Both are opened before PlaceDisposalRow52 runs, because it closes the bond code for type
        // 2 and the yield for type 3. Opening them here undoes what the previous type left closed.
        form.Enable({kSecCode, kYield}, TRUE);
        if (g_nQSID == 52) PlaceDisposalRow52(t);
    }
    if (extended) {
        m_nLastTypeSel = t;
        // The pledgee rows start hidden, and the two calls below show the ones the type needs. The
        // placing for brokers 15 and 53 has to follow, since it measures those rows or asks
        // whether they are visible.
        form.Hide(Ctrls(kPledgeeTypeRow, kPledgeeNameRow));
        if (Is(ShzyCode::kBjsb)) QuoteTypeChosen(t);
        if (Is(ShzyCode::kCjsb)) AnswerTypeChosen(t);
        if (g_nQSID == 15 && Is(ShzyCode::kBjsb)) PlaceSecondBlock15(t);
        if (g_nQSID == 53) PlaceOwnerRows53();
        // Comes after QuoteTypeChosen in order to narrow what that opened. With type 2 all three
        // counterparty edits are opened there, then the dealer name and dealer code are closed
        // here and the trader code stays open. OnSelchangePledgeeType opens the dealer code again
        // when the third party is chosen.
        if (Broker({51, 52})) {
            form.Enable({kCpDealerName}, FALSE);
            form.Enable({kAmount}, Is(ShzyCode::kBjsb) && Within(t, 0, 2));
            form.Enable({kCpDealerCode}, Is(ShzyCode::kBjsb) && t == 1);
        }
        if (g_nQSID == 42 && Is(ShzyCode::kCjsb)) {
            // Its list comes from the quote query alone.
        } else if (g_nQSID == 15 && Is(ShzyCode::kCjsb)) {
            PrimeList(m_list.m_hWnd, m_services.m_pHost, m_wQueryFunc, kListModeAnswer);
        } else {
            QueryList("");
        }
    }
    UpdateData(FALSE);
    Repaint({kSecCode, kRefNo, kCpDealerCode, kCpDealerName, kCpTraderCode, kYield, kNotice});
    // Broker 59 queries with the chosen index as text, in the plain form too: the third entry
    // sends "2".
    if (g_nQSID == 59) QueryList(IntToString(t));
}

// Each control is placed from the bottom edge of one above it, so the remark has to move before
// the order button and the notice measure it. Type 2, which also brings the pledgee type row in
// the extended form, pushes the rows 18 further down. With the reference field ending at 200, the
// disposal label goes to 206 and its combo to 202, or to 224 and 220 for type 2.
void CDlgShzyhg::PlaceDisposalRow52(int t) {
    CFormEditor form(*this);
    CWnd* dialog = this;
    const int extra = t == 2 ? 18 : 0;
    form.Show({kDisposalLabel, kDisposalFlag});
    form.Enable({kDisposalFlag, kGraceDays}, Within(t, 0, 2));
    form.MoveTo(kDisposalLabel, form.Left(kDisposalLabel), form.Bottom(kRefNo) + 6 + extra);
    form.MoveTo(kDisposalFlag, form.Left(kDisposalFlag), form.Bottom(kRefNo) + 2 + extra);
    form.MoveTo(kRemarkLabel, form.Left(kRemarkLabel), form.Bottom(kGraceDays) + 6 + extra);
    form.MoveTo(kRemark, form.Left(kRemark), form.Bottom(kGraceDays) + 2 + extra);
    form.MoveTo(kOrder, form.Left(kOrder), form.Bottom(kRemark) + 2);
    form.MoveTo(kNotice, form.Left(kNotice), form.Bottom(kRemark));
    (void)dialog;
    if (t == 2) form.Enable({kSecCode}, FALSE);
    if (t == 3) form.Enable({kYield}, FALSE);
}

// Sets up the combined quote form for the type at index t. Broker 81's list lacks the intention,
// so its indexes run one lower: the renewal is 1 there and 2 elsewhere, and release and early
// termination are 3 and 4 instead of 4 and 5. A change to one branch usually needs its shifted
// twin in the other. The caller has hidden the pledgee rows and loaded the members beforehand, and
// it writes the members back afterwards.
void CDlgShzyhg::QuoteTypeChosen(int t) {
    CFormEditor form(*this);
    const bool tradeEntry81 = g_nQSID == 81;
    m_cbDirection.SetCurSel(0);
    if (tradeEntry81) {
        // Its list has no intention entry: the trade is entry 0, the renewal entry 1.
        form.Enable({kRefNo}, t >= 1);
        form.Enable(Ctrls(kCounterpartyEdits), TRUE);
        form.Enable({kDirection}, t == 3 || t == 4);
        if (t == 1) ShowPledgeeTypes();
    } else {
        form.Enable({kRefNo}, t >= 2);
        form.Enable(Ctrls(kCounterpartyEdits), t > 0);
        if (g_nQSID != 52) form.Enable({kDirection}, t == 0 || t == 4 || t == 5);
        if (t == 2) {
            ShowPledgeeTypes();
            if (g_nQSID == 15) {
                // The label keeps its width and is lined up by its right edge with the reference
                // label. A reference label ending at 100 and a pledgee label 60 wide put the left
                // edge at 40.
                const CRect label = form.Rect(kPledgeeTypeLabel);
                form.MoveTo(kPledgeeTypeLabel, form.Right(kRefLabel) - label.Width(),
                            form.Bottom(kRefLabel) + 13);
                form.MoveTo(kPledgeeType, form.Left(kRefNo), form.Bottom(kRefNo) + 4);
            }
        }
    }
    // Both cases place the remark and the order button again, because the type chosen before may
    // have left them in the other arrangement. Only the renewal puts the pledgee type row between
    // the disposal row and the remark.
    if (g_nQSID == 51) {
        if (t == 2)
            form.Stack(form.Bottom(kDisposalFlag), 3,
                       {{kPledgeeTypeLabel, S::Lowered},
                        {kPledgeeType, S::Advancing},
                        {kRemarkLabel, S::Lowered},
                        {kRemark, S::Advancing},
                        {kOrder, S::Advancing}});
        else
            form.Stack(
                form.Bottom(kGraceDays), 3,
                {{kRemarkLabel, S::Lowered}, {kRemark, S::Advancing}, {kOrder, S::Advancing}});
    }
    if (g_nQSID == 42 && (t == 0 || t == 1)) {
        ApplyPreset(m_strTraderCode, PresetCodesOf(42).traderCode);
        ApplyPreset(m_strDealerCode, PresetCodesOf(42).dealerCode);
    }
    if (Broker({51, 52})) {
        // Indexes 0 and 1 are the two entries of kind 1, the intention and the trade; the later
        // types use the other query function. The members emptied here reach the controls through
        // the caller's closing UpdateData(FALSE).
        m_wQueryFunc = t < 2 ? 1114 : 1892;
        if (t < 2 && m_bRowIsFollowUp) {
            m_strRepoInterest.Empty();
            m_strOrigApplyDate.Empty();
            m_strRefNo.Empty();
        }
        Repaint({kRepoInterest, kOrigApplyDate, kRefNo});
    }
    if (g_nQSID == 52) {
        ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode);
        // In the list of brokers 51 and 52, indexes 3 to 6 are the swap, the release, the early
        // termination and the confirmation at maturity. For these the repurchase date is closed.
        form.Enable({kRepoDate}, !Within(t, 3, 6));
        form.Show({kNotice}, t == 1 || t == 2 ? SW_SHOW : SW_HIDE);
    }
}

// Sets up the combined answer form. The types come in pairs of confirmation and rejection, so 0
// and 1 answer a trade, 2 and 3 a renewal, 4 and 5 a swap, 6 and 7 a release, 8 and 9 an early
// termination. The direction starts at the second entry, where the quote form starts at the first,
// and the range 6 to 9 opens it for release and early termination as the quote form does.
void CDlgShzyhg::AnswerTypeChosen(int t) {
    CFormEditor form(*this);
    m_cbDirection.SetCurSel(1);
    if (g_nQSID == 52) {
        ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode);
    } else {
        form.Enable({kDirection}, Within(t, 6, 9));
        if (g_nQSID == 81) form.Enable({kRemark}, Within(t, 6, 9));
    }
    if (t == 0 || t == 1) {
        // Broker 53 gets only the pledgee name here. PlaceOwnerRows53 then finds the type combo
        // hidden and places the name under the reference number instead.
        if (g_nQSID != 53) ShowPledgeeTypes();
        form.Show(Ctrls(kPledgeeNameRow));
    } else if (t == 2 || t == 3) {
        ShowPledgeeTypes();
        form.Show(Ctrls(kPledgeeNameRow));
    }
    if (g_nQSID != 15) return;
    constexpr int kOriginRows[] = {kOrigApplyDateLabel, kOrigApplyDate, kOrigTradeLabel,
                                   kOrigTradeNo};
    // From the renewal on, the original date and trade number are shown and the reference moves
    // below them. For types 2 and 3 the order button also has to clear the pledgee name.
    if (t >= 2) {
        form.Show(Ctrls(kOriginRows));
        int y = form.Stack(form.Bottom(kOrigTradeNo), 3,
                           {{kRefLabel, S::Lowered}, {kRefNo, S::Advancing}});
        if (t == 2 || t == 3) y = form.Bottom(kPledgeeName) + 3;
        form.Stack(y, 3, {{kOrder, S::Advancing}});
    } else {
        // For broker 15 this hides again the pledgee rows that the trade branch above has just
        // shown, and the reference moves up to the repurchase date.
        form.Hide(Ctrls(kOriginRows, kPledgeeTypeRow, kPledgeeNameRow));
        form.Stack(form.Bottom(kRepoDate), 3,
                   {{kRefLabel, S::Lowered}, {kRefNo, S::Advancing}, {kOrder, S::Advancing}});
    }
}

// Filling the list again also sets the choice back to the first entry, so a pledgee type chosen
// earlier is not carried over to another declaration type.
void CDlgShzyhg::ShowPledgeeTypes() {
    CFormEditor(*this).Show(Ctrls(kPledgeeTypeRow));
    FillPledgeeTypes(m_cbPledgeeType);
}

// Broker 15's second agreement block under the reference or pledgee row, its disposal and
// grace rows only for the trade and the renewal.
void CDlgShzyhg::PlaceSecondBlock15(int t) {
    CFormEditor form(*this);
    CWnd* dialog = this;
    if (t == 0) {
        // The values are emptied along with hiding the block, so text typed under another type
        // does not stay behind in fields the user no longer sees.
        m_strAgreementNo2.Empty();
        m_strGraceDays2.Empty();
        form.Stack(form.Bottom(kRefNo), 3, {{kOrder, S::Advancing}});
        form.Hide(Ctrls(kSecondBlock));
        return;
    }
    form.SetText({kAgreement2Label}, "约定号:");
    m_cbDisposalFlag2.ResetContent();
    // Index and value run in opposite ways here: "同意" is index 0 with value 1. Code that needs the
    // value has to read the item data, not the selection.
    m_cbDisposalFlag2.SetItemData(m_cbDisposalFlag2.AddString("同意"), 1);
    m_cbDisposalFlag2.SetItemData(m_cbDisposalFlag2.AddString("不同意"), 0);
    m_cbDisposalFlag2.SetCurSel(0);
    int y = form.Bottom(t == 2 ? kPledgeeType : kRefNo);
    StackCtrlNoShow(dialog, kAgreement2Label, TRUE, &y, FALSE, 3);
    StackCtrlNoShow(dialog, kAgreementNo2, FALSE, &y, TRUE, 3);
    // All rows are placed, even those about to be hidden, and they move y on. The position after
    // the number row is kept so the order button can close up to it when the terms are not shown.
    const int afterNumber = y;
    StackCtrlNoShow(dialog, kDisposal2Label, TRUE, &y, FALSE, 3);
    StackCtrlNoShow(dialog, kDisposalFlag2, FALSE, &y, TRUE, 3);
    StackCtrlNoShow(dialog, kGrace2Label, TRUE, &y, FALSE, 3);
    StackCtrlNoShow(dialog, kGraceDays2, FALSE, &y, FALSE, 3);
    StackCtrlNoShow(dialog, kGrace2Unit, TRUE, &y, TRUE, 3);
    form.Show({kAgreement2Label, kAgreementNo2});
    const bool terms = t == 1 || t == 2;
    form.Show({kDisposal2Label, kDisposalFlag2, kGrace2Label, kGraceDays2, kGrace2Unit},
              terms ? SW_SHOW : SW_HIDE);
    int order = terms ? form.Bottom(kGraceDays2) : afterNumber - 3;
    StackCtrl(dialog, kOrder, FALSE, &order, TRUE, 3);
}

// Broker 53 keeps the owner type beside the pledgee rows.
void CDlgShzyhg::PlaceOwnerRows53() {
    CFormEditor form(*this);
    CWnd* dialog = this;
    // Reads the state that QuoteTypeChosen or AnswerTypeChosen has just left, so it must run after
    // them.
    const bool typesShown = form.Dialog().GetDlgItem(kPledgeeType)->IsWindowVisible();
    if (Is(ShzyCode::kBjsb) && typesShown) {
        int y = form.Bottom(kRemark);
        for (int id : {kPledgeeTypeLabel, kOwnerTypeLabel}) {
            // Each control starts from its own copy of y, which puts the two labels on one line
            // and the two combos on another, side by side.
            int line = y;
            StackCtrlNoShow(dialog, id, TRUE, &line, FALSE, 3);
        }
        for (int id : {kPledgeeType, kOwnerType}) {
            int line = y;
            StackCtrlNoShow(dialog, id, FALSE, &line, FALSE, 3);
        }
    } else if (Is(ShzyCode::kCjsb)) {
        int y = form.Bottom(typesShown ? kPledgeeType : kRefNo);
        StackCtrlNoShow(dialog, kPledgeeNameLabel, TRUE, &y, FALSE, 3);
        StackCtrlNoShow(dialog, kPledgeeName, FALSE, &y, TRUE, 3);
        StackCtrlNoShow(dialog, kOwnerTypeLabel, TRUE, &y, FALSE, 3);
        StackCtrlNoShow(dialog, kOwnerType, FALSE, &y, TRUE, 3);
    }
}

// --- The bond code ---

void CDlgShzyhg::OnChangeSecCode() {
    // Windows sends the change notification for text set by code as well as for typing; while
    // m_writing is set it is ignored here, so no lookup starts.
    if (m_writing) return;
    FilterEditInput(this, &m_edSecCode, kInputDigits, 0);
    CString code;
    m_edSecCode.GetWindowText(code);
    if (code.GetLength() == kCodeLength) LookupBond();
}

// Finds the market and name of the typed bond, then sends the bond query for it. The account has
// to be taken before both steps, since the first uses its market and the second its code.
void CDlgShzyhg::LookupBond() {
    UpdateData(TRUE);
    m_strSecCode.Trim();
    if (m_strSecCode.GetLength() != kCodeLength) {
        FocusCtrl(this, kSecCode);
        return;
    }
    // The former bond's rate must not be used with the new code. Until a new one is filled in it
    // reads as 0, which the ratio calculations for brokers 51, 52 and 53 skip.
    m_strHaircutRate.Empty();
    TakeChosenAccount();
    Query178Info info;
    std::memset(&info, 0, sizeof info);
    if (QueryFunc178(m_services.m_pHost, m_strSecCode, &info, m_curAccount.nMarket, TRUE,
                     m_strFeatureCode, -1, "")) {
        // Two rows mean the code exists in two markets, so the user picks one; cancelling falls
        // back to the account's market. The name is then taken from the row of that market.
        if (info.nRows == 2) {
            CDlgMarketChoose chooser(this, this);
            m_wMarket = chooser.DoModal() == IDOK ? static_cast<WORD>(chooser.m_nMarket)
                                                  : static_cast<WORD>(m_curAccount.nMarket);
            for (int row = 0; row < 2; ++row)
                if (info.nMarket[row] == m_wMarket) m_strSecName = info.szField141[row];
        } else if (info.nRows == 1) {
            m_wMarket = info.nMarket[0];
            m_strSecName = info.szField141[0];
        } else {
            // Reached for any row count other than 1 or 2; 0xffff stands for no market found.
            m_wMarket = 0xffff;
            m_strSecName.Empty();
        }
        UpdateData(FALSE);
    }
    // Sent whatever the lookup above found, even when it failed.
    SendBondQuery(1, m_curAccount.szCode, m_strSecCode, 0, 71, 0);
}

// Broker 42 has field 130 set to 104 after the caller's value. The constant return of 1 says
// nothing about whether the request was answered.
int CDlgShzyhg::SendBondQuery(int market, const char* holderCode, const char* bondCode,
                              int field130, char field213, int field166) {
    CFeatureRequest request(1124);
    request.Text(121, HostFundAccount(m_services.m_pHost))
        .Int(125, market)
        .Text(123, holderCode)
        .Text(140, bondCode)
        .Int(130, field130);
    if (g_nQSID == 42) request.Int(130, 104);
    request.Int(213, field213).Int(166, field166).Channel(m_strFeatureCode);
    m_road.Send(request, 1124);
    return 1;
}

// With no holder chosen, m_curAccount keeps the account it had.
void CDlgShzyhg::TakeChosenAccount() {
    // The account of the chosen line, from the table the combo lists.
    if (const HolderAccount* account =
            ChosenHolder(m_cbHolder, m_accounts.records, m_accounts.count))
        m_curAccount = *account;
}

// --- Quantity, amount and yield ---

void CDlgShzyhg::OnKillFocusQty() {
    FilterEditInput(this, &m_edQty, kInputDigits, 0);
    UpdateData(TRUE);
    // A quantity of 125 leaves 5 and is refused, emptied and given the focus again. An empty field
    // reads as 0 and passes, so the user can leave it.
    if (std::atoi(m_strQty) % 10 != 0 && !IsShzyQuoteCode(m_strFeatureCode, m_strSecCode)) {
        m_road.Show("委托数量必须是10的整数倍。", {0, 9999, MB_ICONSTOP});
        m_strQty.Empty();
        UpdateData(FALSE);
        FocusCtrl(this, kQty);
        return;
    }
    const double qty = Number(m_strQty), rate = Number(m_strHaircutRate);
    if (Broker({51, 52}) && Is(ShzyCode::kBjsb)) {
        // With quantity 1000 and rate 95 the face is "95000.000"; an amount of 76000 then gives a
        // ratio of 76000 / 95000 * 100, "80.000". Broker 51 gets its ratio only when the amount
        // loses the focus.
        if (qty > 0) m_strPledgeFace.Format("%.3f", qty * rate);
        if (qty > 0 && rate > 0 && g_nQSID == 52)
            m_strHaircut.Format("%.3f", Number(m_strAmount) / (qty * rate) * 100);
        UpdateData(FALSE);
        Repaint({kPledgeFace, kHaircut});
    } else if (qty > 0) {
        ComputeHaircut();
    }
}

void CDlgShzyhg::OnKillFocusAmount() {
    UpdateData(TRUE);
    const double qty = Number(m_strQty), rate = Number(m_strHaircutRate);
    if (Broker({51, 52}) && Is(ShzyCode::kBjsb)) {
        // Keeps the division below from a zero divisor; the ratio already shown stays as it is.
        if (qty <= 0 || rate <= 0) return;
        m_strHaircut.Format("%.3f", Number(m_strAmount) / (qty * rate) * 100);
        UpdateData(FALSE);
        Repaint({kHaircut});
    } else if (qty > 0) {
        ComputeHaircut();
    }
}

// Callers make sure the quantity is above 0, because the general formula divides by it unchecked.
// Amount 90000 and quantity 1000 give "90.000%". Broker 53's quote form also divides by the rate:
// with 95 it is 9000000 / 95000, "94.737", written without the percent sign.
void CDlgShzyhg::ComputeHaircut() {
    const double qty = Number(m_strQty), amount = Number(m_strAmount);
    if (g_nQSID == 53 && Is(ShzyCode::kBjsb)) {
        const double divisor = qty * Number(m_strHaircutRate);
        // No conversion rate yet (no security answer): no ratio either.
        if (divisor == 0)
            m_strHaircut.Empty();
        else
            m_strHaircut.Format("%.3f", amount * 100 / divisor);
    } else {
        m_strHaircut.Format("%.3f%%", amount / qty);
    }
    UpdateData(FALSE);
    Repaint({kHaircut});
}

void CDlgShzyhg::OnChangeYield() {
    if (m_writing) return;
    FilterEditInput(this, &m_edYield, kInputDecimal, 3);
}

// An empty yield passes, so the field can be left blank. Both limits are excluded: 0 and 100 are
// refused, and so is text that reads as 0. A refused value is emptied before the focus returns, so
// leaving the field again does not repeat the message.
void CDlgShzyhg::OnKillFocusYield() {
    UpdateData(TRUE);
    if (m_strYield.IsEmpty()) return;
    const double yield = Number(m_strYield);
    if (yield > 0 && yield < 100) return;
    m_road.Show("到期年收益率必须大于0小于100。", {0, 10014, MB_ICONSTOP});
    m_strYield.Empty();
    UpdateData(FALSE);
    FocusCtrl(this, kYield);
}

// --- The pledgee type, the remark and its terms ---

void CDlgShzyhg::OnSelchangePledgeeType() {
    UpdateData(TRUE);
    const int chosen = m_cbPledgeeType.GetCurSel();
    // For brokers 51 and 52 the third party needs the dealer code, so the field opens for it, and
    // going back to the other type empties it. Broker 53 works the other way round: choosing the
    // third party empties both counterparty codes.
    if (Broker({51, 52}) && Is(ShzyCode::kBjsb)) {
        CFormEditor(*this).Enable({kCpDealerCode}, chosen == 1);
        if (chosen == 0) m_strCpDealerCode.Empty();
        UpdateData(FALSE);
        Repaint({kCpDealerCode});
    } else if (g_nQSID == 53 && Is(ShzyCode::kBjsb) && chosen == 1) {
        m_strCpDealerCode.Empty();
        m_strCpTraderCode.Empty();
        UpdateData(FALSE);
        Repaint({kCpDealerCode, kCpTraderCode});
    }
}

void CDlgShzyhg::OnChangeRemark() {
    m_reactions.OnChangeRemark();
}

void CDlgShzyhg::OnKillFocusRemark() {
    // Brings the members up to date with the controls, the remark's text among them, as soon as
    // the field is left.
    UpdateData(TRUE);
}

void CDlgShzyhg::ShowSupplementaryTerms() {
    m_reactions.ShowSupplementaryTerms();
}

void CDlgShzyhg::OnClickTermsCheck() {
    m_reactions.OnClickTermsCheck();
}
