// The Shenzhen declaration window's field rules, keys, the dictionary road's list request, the
// order (the acceptance of "SZZY_WTQR") and the rejection, both request 1862.
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/input_filter.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/preset_codes.h"
#include "features/bond_pledged_repo/common/szse_notices.h"
#include "features/bond_pledged_repo/shenzhen/dlg_sz_zyhg.h"
#include "features/bond_pledged_repo/shenzhen/szzyhg_ids.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/form_editor.h"

using namespace szzy;

namespace {

// Carries what the user does in the window through to its requests: keys, combo and edit
// reactions, the list request 182 and the declaration request 1862. Handlers that change members
// first read the controls with UpdateData(TRUE) and then write them back, so typed text survives.
// OnOrder and OnReject both end in SendDeclaration, which relies on them having read the controls
// and taken the chosen account. m_bEnterQueriesQuote links three steps: the declaration type sets
// it, Enter tests it, and QueryDictList then demands a rate and a counterparty trader code. The
// broker number and the feature code choose the branches throughout.
constexpr BoxText kRefusal = {0, 10014, MB_ICONSTOP};
constexpr BoxText kConfirmation = {0, 0, MB_OKCANCEL | MB_ICONQUESTION, nullptr, "委托确认"};

// The business code of the dictionary road's list by the declaration attribute: the brokers'
// column, and broker 53's for its own attributes of "SZZY_WTQR".
constexpr const char* kBusinessCodes[][5] = {
    {"BPN", "BPT", "BPV", "BPU", "BPW"},
    {"1031", "1033", "1035", "1036", "1034"},
};

bool Among(int broker, std::initializer_list<int> brokers) {
    for (int b : brokers)
        if (b == broker) return true;
    return false;
}

// Gives an empty string when nothing is chosen, because CB_ERR is not an index that GetLBText
// accepts.
CString ChosenText(CComboBox& combo) {
    CString text;
    const int chosen = combo.GetCurSel();
    if (chosen != CB_ERR) combo.GetLBText(chosen, text);
    return text;
}

// The rate of a declaration in the form the broker's back end reads: a fraction unless the
// broker takes per cent as typed.
CString DeclarationRate(const CString& typed, int broker, bool wtqr, int accountType, bool reject) {
    const double rate = std::atof(typed);
    // An order keeps four decimals of the fraction and a rejection three: 5.26 typed becomes
    // 0.0526, sent as "0.0526" or as "0.053". An empty field reads as 0.
    const char* format = reject ? "%.3f" : "%.4f";
    double value = rate / 100;
    // Orders of broker 56 outside account types 0 and 2 keep a fifth decimal, so 5.255 goes out as
    // "0.05255" without being rounded.
    if (broker == 56 && !reject && accountType != 0 && accountType != 2) format = "%.5f";
    // Broker 52 gets the typed per cent undivided, for orders and rejections alike: 5.25 becomes
    // "5.2500".
    if (broker == 52) {
        format = "%.4f";
        value = rate;
    } else if (broker == 53 && wtqr) {
        // Matters for the rejection only, which would otherwise go out with three decimals.
        format = "%.4f";
    }
    CString text;
    text.Format(format, value);
    return text;
}

}  // namespace

BOOL CDlgSzZYHG::PreTranslateMessage(MSG* pMsg) {
    const UINT message = pMsg->message;
    // A tooltip control learns of mouse movement over other controls through RelayEvent; the
    // handle test covers messages that arrive before the tooltip exists.
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE) &&
        m_tooltip.m_hWnd)
        m_tooltip.RelayEvent(pMsg);
    CWnd* focus = GetFocus();
    const int focusId = focus ? focus->GetDlgCtrlID() : 0;
    // Enter is consumed on each path here, so the base class cannot treat it as a press of the
    // dialog's default button. It moves the focus on instead.
    if (message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // In quote mode, Enter in the rate or the counterparty trader code asks for the list and
        // leaves the focus where it is. QueryDictList sends nothing while either field is empty.
        if ((focusId == kRate || focusId == kCpTrader) && m_bEnterQueriesQuote) {
            QueryDictList(m_wQueryFunc);
            return TRUE;
        }
        if (focus)
            if (CWnd* next = GetNextDlgTabItem(focus)) next->SetFocus();
        return TRUE;
    }
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
        if (focusId == kRemark) Repaint({kRemark});
        CWnd* terms = GetDlgItem(kTerms);
        // Consuming the key press before it is translated also keeps its WM_CHAR from arising, so
        // the terms cannot be typed over. Enter was dealt with above and still moves on.
        if (message == WM_KEYDOWN && terms && pMsg->hwnd == terms->m_hWnd) return TRUE;
    }
    return CZoomFeatureDlg::PreTranslateMessage(pMsg);
}

void CDlgSzZYHG::OnSelChangeDeclType() {
    if (m_writing || !Is("SZZY_WTQR")) return;
    // What the user typed is kept: the refresh below writes every member back.
    UpdateData(TRUE);
    const int broker = g_nQSID;
    // QueryList sends the index of the declaration type for brokers 51 and 52, so a new type needs
    // a new list.
    if (broker == 51) {
        QueryList();
        return;
    }
    // The preset trader code goes in before QueryList, which sends it as field 1299 for this
    // broker.
    if (broker == 52) {
        ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode);
        UpdateData(FALSE);
        Repaint({kTrader});
        QueryList();
        return;
    }
    const int chosen = m_cbDeclType.GetCurSel();
    // Recomputed at each change of type, so leaving broker 42's first type also switches the quote
    // mode off again.
    m_bEnterQueriesQuote = chosen == 0 && broker == 42;
    // Broker 53's fourth type (index 3) locks the days and the initiator; the other types unlock
    // them.
    if (broker == 53) CFormEditor(*this).Enable({kDays, kInitiator}, chosen != 3);
    UpdateData(FALSE);
    Repaint({kDays, kInitiator});
    FetchDictionary();
    ShowSwapFields();
}

// Shows the swap fields for broker 56's third declaration type (index 2) and hides them otherwise.
// ResetForm calls it too, because setting a combo's selection from code raises no selection
// message.
void CDlgSzZYHG::ShowSwapFields() {
    if (g_nQSID != 56 || !Is("SZZY_WTQR")) return;
    CFormEditor(*this).Show({kSwapInLabel, kSwapOutLabel, kSwapIn, kSwapOut, kSwapInQtyLabel,
                             kSwapOutQtyLabel, kSwapInQty, kSwapOutQty},
                            m_cbDeclType.GetCurSel() == 2 ? SW_SHOW : SW_HIDE);
}

void CDlgSzZYHG::OnSelChangeRenewMode() {
    if (m_writing) return;
    const bool threeParty = Among(g_nQSID, {51, 52});
    CFormEditor form(*this);
    // The first mode brings back the plain counterparty edits in place of the combos. Only brokers
    // 51 and 52 exchange the two, so for the others nothing has to change.
    if (m_cbRenewMode.GetCurSel() == 0) {
        if (!threeParty) return;
        form.Show({kCpTrader, kCpDealer});
        form.Hide({kCpDealerCombo, kCpTraderCombo});
        return;
    }
    if (m_cbRenewMode.GetCurSel() != 1) return;
    // Reading the controls first matters: UpdateData(FALSE) below writes the other members too,
    // and would put old values over what was typed. Only the three counterparty codes are meant to
    // be lost.
    UpdateData(TRUE);
    m_strCpDealerCode.Empty();
    m_strCpTraderCode.Empty();
    m_strCpSubjectCode.Empty();
    UpdateData(FALSE);
    Repaint({kCpTrader, kCpDealer, kCpSubject});
    if (!threeParty) return;
    form.Hide({kCpTrader, kCpDealer});
    form.Show({kCpDealerCombo, kCpTraderCombo});
    QueryCounterpartyInfo();
}

// Runs each time the field loses the focus, whether or not the code changed. Broker 52 is left out
// because its trader code travels with QueryList.
void CDlgSzZYHG::OnKillFocusTraderCode() {
    if (Is("SZZY_WTQR") && g_nQSID != 52) FetchDictionary();
}

void CDlgSzZYHG::OnChangeAgreementNo() {
    if (m_writing || !Among(g_nQSID, {81, 15})) return;
    FilterEditInput(this, GetDlgItem(kAgreementNo), kInputAlnumBlank, 0);
}

void CDlgSzZYHG::OnChangeCpTraderCode() {
    m_reactions->OnChangeCpTraderCode();
}

// The clamp format is shared with OnKillFocusRepoDays, so each handler sets its own before
// clamping. Broker 53's rate is held between 0.00 and 99.99.
void CDlgSzZYHG::OnKillFocusRate() {
    m_strClampText = "%.2f";
    if (g_nQSID == 53 && (Is("SZZY_DQXZ") || Is("SZZY_WTQR") || Is("SZZY_JCZYWT")))
        ClampEditNumber(&m_edRate, m_strClampText, 0.0, 99.99);
}

// Days are clamped as a whole number from 0 to 365, for broker 53's "SZZY_WTQR" only.
void CDlgSzZYHG::OnKillFocusRepoDays() {
    m_strClampText = "%.0f";
    if (g_nQSID == 53 && Is("SZZY_WTQR"))
        ClampEditNumber(&m_edRepoDays, m_strClampText, 0.0, 365.0);
}

void CDlgSzZYHG::OnQuery() {
    const int broker = g_nQSID;
    if (Among(broker, {51, 52}) && Is("SZZY_WTQR")) {
        // QueryList reads the agreement number from its member and sends nothing when that is
        // empty, so the control has to be read first.
        UpdateData(TRUE);
        QueryList();
    } else if (broker == 53) {
        QueryTabDictionary();
    } else if (Is("SZZY_WTQR")) {
        FetchDictionary();
    }
}

void CDlgSzZYHG::OnSelChangeTab(NMHDR*, LRESULT* pResult) {
    ApplyTab();
    *pResult = 0;
}

void CDlgSzZYHG::QueryDictList(int queryKind) {
    UpdateData(TRUE);
    if (m_bEnterQueriesQuote) {
        // The quote key needs both halves: a rate of 2.50 and a trader code of 000123 give
        // "2.50@000123". With either missing, no request goes out.
        if (m_strRate.IsEmpty() || m_strCpTraderCode.IsEmpty()) return;
        m_strQuoteKey.Format("%s@%s", static_cast<const char*>(m_strRate),
                             static_cast<const char*>(m_strCpTraderCode));
    }
    const int broker = g_nQSID;
    const int chosen = m_cbDeclType.GetCurSel();
    const bool ownAttributes = broker == 53 && Is("SZZY_WTQR");
    // The range test keeps CB_ERR (-1) out of the table and sends an empty code instead. Index 3
    // gives "BPU", or "1036" for broker 53's "SZZY_WTQR".
    const char* business =
        chosen >= 0 && chosen < 5 ? kBusinessCodes[ownAttributes ? 1 : 0][chosen] : "";
    CFeatureRequest request(182);
    request.Text(121, HostFundAccount(m_services.m_pHost))
        .Text(105, m_strTraderCode)
        .Text(166, business)
        .Text(114, "0")
        .Channel(m_strFeatureCode)
        .Int(4188, queryKind)
        .Text(1227, m_strQuoteKey);
    // Field 1217 narrows the list, and its content depends on the broker: trader code and
    // agreement number joined by "@", the contract number, or the trader code alone. For broker
    // 53's "SZZY_WTQR" the query kind that ApplyTab set decides. Other cases leave the field out.
    if (Among(broker, {81, 15})) {
        CString key;
        key.Format("%s@%s", static_cast<const char*>(m_strTraderCode),
                   static_cast<const char*>(m_strAgreementNo));
        request.Text(1217, key);
    } else if (broker == 53 && !ownAttributes) {
        request.Text(1217, m_strContractNo);
    } else if (ownAttributes && queryKind == 13010) {
        request.Text(1217, m_strTraderCode);
    } else if (ownAttributes && queryKind == 13016) {
        request.Text(1217, m_strContractNo);
    }
    m_road.Send(request, 182);
}

// Runs the checks that can stop an order and then sends it. A failed check shows its message, puts
// the focus on the missing field and returns, leaving the form as it is.
void CDlgSzZYHG::OnOrder() {
    UpdateData(TRUE);
    TakeChosenAccount();
    const int broker = g_nQSID;
    const bool shenzhenAccount = m_curAccount.nMarket == 0 || m_curAccount.nMarket == 2;
    if (broker == 56 && Is("SZZY_DQXZ") && shenzhenAccount) {
        // Trimming first makes a remark of nothing but spaces count as empty; the trimmed text is
        // also what SendDeclaration sends.
        m_strRemark.TrimLeft(' ').TrimRight(' ');
        if (m_strRemark.IsEmpty()) {
            // The rule returns null when it has no objection to an empty remark at this rate, and
            // then the order goes on.
            if (const char* notice =
                    SzseRemarkRuleNotice(g_Settings.FATELIMITBZ, std::atof(m_strRate))) {
                m_road.Show(notice, kRefusal);
                m_edRemark.SetFocus();
                return;
            }
        }
    }
    if (Among(broker, {81, 56, 15}) && Is("SZZY_DQXZ")) {
        m_strGraceDays.TrimLeft(' ').TrimRight(' ');
        if (m_strGraceDays.IsEmpty()) {
            m_road.Show("请输入违约宽限期", kRefusal);
            m_edGraceDays.SetFocus();
            return;
        }
    }
    if (broker == 52) {
        // This message does not stop the order: at 8.5 it appears and the code goes on, at exactly
        // 8.0 it does not appear. An empty remark on "SZZY_DQXZ" is what stops it below.
        if (std::atof(m_strRate) > 8.0 && (Is("SZZY_DQXZ") || Is("SZZY_TQGH")))
            m_road.Show("回购利率在8%以上的，应当在交易申报中备注原因", kRefusal);
        if (m_strRemark.IsEmpty() && Is("SZZY_DQXZ")) {
            m_road.Show("请输入补充条款", kRefusal);
            m_edRemark.SetFocus();
            return;
        }
    }
    SendDeclaration(false);
}

// Skips the field checks of OnOrder but needs the same two steps before sending, since
// SendDeclaration reads members and m_curAccount.
void CDlgSzZYHG::OnReject() {
    UpdateData(TRUE);
    TakeChosenAccount();
    SendDeclaration(true);
}

void CDlgSzZYHG::SendDeclaration(bool reject) {
    const int broker = g_nQSID;
    const bool wtqr = Is("SZZY_WTQR");
    const CString rate = DeclarationRate(m_strRate, broker, wtqr, m_curAccount.nMarket, reject);
    // Cancelling leaves before the request is built and before the subject code member is changed.
    if (m_road.Show("确认委托吗?", kConfirmation) == IDCANCEL) return;
    const CString date = FormatYmd(m_dateRepo);

    const bool ownWtqr = broker == 53 && wtqr;
    const bool contract53 = broker == 53 && !wtqr;
    // Decides whether an order carries the disposal flag and the grace days (252, 253); it is also
    // one of the ways the agreement number (241) gets in.
    const bool disposalRows =
        Is("SZZY_DQXZ") || (broker == 56 && (Is("SZZY_TQGH") || Is("SZZY_JCZYWT"))) || broker == 53;
    // The mode sent is the item's data, not its position in the combo; with nothing chosen it
    // stays -1. "SZZY_WTQR" orders send 0, and the table below puts 1 for a rejection.
    int renewMode = -1;
    if (m_cbRenewMode.GetCurSel() != CB_ERR)
        renewMode = static_cast<int>(m_cbRenewMode.GetItemData(m_cbRenewMode.GetCurSel()));
    if (wtqr) renewMode = 0;
    CString rowAction = m_strRowAction;
    // Field 1227 normally returns the record of the chosen row; for broker 53's "SZZY_WTQR" it
    // carries the index of the declaration type.
    if (ownWtqr) rowAction.Format("%d", m_cbDeclType.GetCurSel());
    const CString ownSubject = ChosenText(m_cbTrader);
    if (!reject && broker == 53) m_strSubjectCode = ownSubject;

    // The fields in their order: the value, and whether the order and the rejection send it.
    struct Field {
        int id;
        CString text;
        // Tells the sending loop whether to use number or text; the other one is just a filler.
        bool integer;
        int number;
        bool order;
        bool rejection;
    };
    auto text = [](int id, const CString& value, bool order, bool rejection) {
        return Field{id, value, false, 0, order, rejection};
    };
    auto number = [](int id, int value, bool order, bool rejection) {
        return Field{id, CString(), true, value, order, rejection};
    };
    // One table serves both requests, and its two flags say where a field belongs. The repo days
    // (1195), for example, go with each order of broker 53 but only with its "SZZY_WTQR"
    // rejections. For that broker's other contracts an order takes the counterparty from the
    // combos, a rejection from the members.
    const Field fields[] = {
        number(125, m_curAccount.nMarket, true, true),
        text(123, m_curAccount.szCode, true, true),
        text(140, m_strSecCode, true, true),
        text(105, m_strTraderCode, true, true),
        text(244, contract53 && !reject ? ChosenText(m_cbCpTrader) : m_strCpTraderCode, true, true),
        text(242, contract53 && !reject ? ChosenText(m_cbCpDealer) : m_strCpDealerCode, true, true),
        text(393, m_strCpSubjectCode, true, true),
        text(148, m_strAmount, true, true),
        number(1228, reject ? 1 : renewMode, true, true),
        text(1217, rate, true, true),
        text(1227, rowAction, true, true),
        text(142, date, true, true),
        text(250, ownWtqr ? m_strInitiatorName : m_strRemark,
             Among(broker, {15, 51, 52, 56, 81, 53}) || (broker == 42 && !wtqr), ownWtqr),
        number(252, m_cbDisposalFlag.GetCurSel(), disposalRows, false),
        text(253, m_strGraceDays, disposalRows, false),
        text(241, m_strAgreementNo,
             disposalRows ||
                 ((Is("SZZY_TQGH") || Is("SZZY_JCZYWT")) && Among(broker, {15, 51, 52, 81})) ||
                 (broker == 42 && (Is("SZZY_TQGH") || Is("SZZY_JCZYWT") || wtqr)),
             ownWtqr),
        text(251, ownWtqr ? m_strRowExtra : m_strCpSubjectType,
             (Is("SZZY_DQXZ") && Among(broker, {51, 52})) || ownWtqr, ownWtqr),
        text(1195, m_strRepoDays, broker == 53, ownWtqr),
        text(759, m_strContractNo, broker == 53, ownWtqr),
        text(106, ownSubject, broker == 53, ownWtqr),
        text(394, m_strOwnName, ownWtqr, ownWtqr),
    };
    CFeatureRequest request(1862);
    for (const Field& field : fields) {
        // Fields whose flag is off are left out of the request altogether, not sent empty.
        if (!(reject ? field.rejection : field.order)) continue;
        if (field.integer)
            request.Int(field.id, field.number);
        else
            request.Text(field.id, field.text);
    }
    request.Channel(m_strFeatureCode);
    SendOptions options;
    options.busy = false;
    m_road.Send(request, 1862, options);
}
