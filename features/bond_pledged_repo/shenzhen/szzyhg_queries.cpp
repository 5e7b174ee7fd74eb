// The Shenzhen declaration window's lists, answers and chosen rows: activation and refresh, the
// account combo, the list requests, every answer and the form a chosen row fills.
#include <cstdlib>

#include "base/strings/fields.h"
#include "core/job_fields.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/common/preset_codes.h"
#include "features/bond_pledged_repo/shenzhen/dlg_sz_zyhg.h"
#include "features/bond_pledged_repo/shenzhen/szzyhg_ids.h"
#include "features/common/answer_rows.h"
#include "features/common/cached_list_dlg.h"
#include "features/common/feature_dates.h"
#include "features/common/field_parts.h"
#include "features/common/form_editor.h"
#include "features/common/holder_combo.h"
#include "features/common/list_protocol.h"

using namespace szzy;

namespace {

// Fills the window: asks for security data and lists, takes the answers and copies a chosen row
// into the form. Activation resets the form and starts the first requests; their answers enter
// through OnJobAnswer, which passes them on by a route table. List answers are shown under the key
// from GetCacheKey, and OnListSelect reopens the answer under that key, so both sides must agree
// on it. Choosing a row usually sends a security query, whose answer works out market value,
// pledge face and haircut. The row's "@" record stays in m_strRowAction and goes out again with
// later requests.
constexpr HolderComboPolicy kHolderPolicy = MakeHolderComboPolicy(kShenzhenMarketLines);
constexpr ListAnswerPolicy kListPolicy = {.goodMode = kListModeAnswer, .cacheFirst = false};

constexpr BoxText kCounterpartyFailed = {0, 10014, MB_ICONSTOP};
constexpr BoxText kSecurityFailed = {0, 9999, MB_ICONINFORMATION};
constexpr BoxText kDictListFailed = {0, 10000, MB_ICONWARNING};
constexpr BoxText kListFailed = {0, 9999, MB_ICONSTOP};
constexpr BoxText kOrderFailed = {0, 9999, MB_ICONINFORMATION};
constexpr BoxText kOrderDone = {0, 10014, MB_ICONINFORMATION};

// kRowFieldSize also sizes the buffer in Part, so a part has as much room as the field it is cut
// from.
constexpr int kRowFieldSize = 2048, kRowExtraSize = 200, kCodeListSize = 256;
constexpr int kOrderNumberSize = 32;
// Positions in the tab control, compared with its current selection, so they must follow the order
// of the tabs.
constexpr int kTabContracts = 0, kTabCollateral = 1;

// Reads the leading number; empty or non-numeric text gives 0, which the callers test for before
// dividing.
double Number(const CString& text) {
    return std::atof(text);
}

bool Among(int broker, std::initializer_list<int> brokers) {
    for (int b : brokers)
        if (b == broker) return true;
    return false;
}

}  // namespace

void CDlgSzZYHG::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
    // A size message can arrive while the window is still being built, before the controls
    // measured below and the list exist.
    if (!m_bLayoutDone || !m_bListCreated) return;
    const int broker = g_nQSID;
    const CFormEditor form(*this);
    // The list starts beside the dealer field: with its right edge at 250 and a client width of
    // 800, the list runs from 253 for 544 pixels. Brokers 81 and 15 leave 13 pixels instead of 3
    // on "SZZY_DQXZ".
    const int left = form.Right(kDealer) + (Among(broker, {81, 15}) && Is("SZZY_DQXZ") ? 13 : 3);
    int top = form.Top(kHolder);
    // For these brokers the list goes below kQuery instead of level with the holder field.
    if (Among(broker, {81, 51, 15, 52}) && Is("SZZY_WTQR")) top = form.Bottom(kQuery) + 2;
    CRect client;
    GetClientRect(&client);
    int bottom = client.bottom - 3;
    if (broker == 53) {
        // Makes room for the tabs above the list: a holder top of 10 and a tab height of 24 put
        // the list at 37.
        top += form.Height(kTabs) + 3;
        bottom = client.bottom;
    }
    m_list.MoveWindow(left, top, client.right - 3 - left, bottom - top);
}

// Empties the form for a new entry. The controls are deliberately not read first, so typed text is
// dropped; members outside the list are written back as they stand.
void CDlgSzZYHG::ResetForm() {
    for (CString* member :
         {&m_strSecCode,       &m_strSecName,       &m_strQty,           &m_strAmount,
          &m_strMarketValue,   &m_strMarketPrice,   &m_strCpSubjectCode, &m_strCpTraderCode,
          &m_strCpDealerCode,  &m_strRate,          &m_strRemark,        &m_strSettleAmount,
          &m_strActualRate,    &m_strActualAmount,  &m_strSwapOutCode,   &m_strSwapOutQty,
          &m_strSwapInCode,    &m_strSwapInQty,     &m_strAgreementNo,   &m_strGraceDays,
          &m_strCpTypeCode,    &m_strContractNo,    &m_strInitiatorName, &m_strRepoDays,
          &m_strCpSubjectName, &m_strCpSubjectType, &m_strTerms,         &m_strOwnName,
          &m_strRowExtra,      &m_strSpare})
        member->Empty();
    m_bCpLooked = 0;
    m_cbRenewMode.SetCurSel(0);
    m_cbDeclType.SetCurSel(0);
    m_cbCpDealer.SetCurSel(-1);
    m_cbCpTrader.ResetContent();
    CFormEditor form(*this);
    // Broker 53 keeps its trader combo and own codes, because they come from the security answer
    // and not from a row or the user. The other brokers lose theirs here.
    if (g_nQSID != 53) {
        m_cbTrader.ResetContent();
        m_strTraderCode.Empty();
        m_strDealerCode.Empty();
        m_strSubjectCode.Empty();
        form.Hide({kCpDealerCombo});
    } else {
        form.Hide({kTermsLabel, kTerms});
    }
    // Has to follow the clearing above, which has just emptied the trader code.
    if (g_nQSID == 52) ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode);
    // Selecting the first renewal mode from code does not run OnSelChangeRenewMode, so its
    // exchange of combos for edits is repeated here by hand.
    form.Hide({kCpTraderCombo});
    form.Show({kCpTrader, kCpDealer});
    UpdateData(FALSE);
    Repaint({kName,        kCode,         kQty,      kAmount,     kPrice,  kValue,
             kCpSubject,   kCpTrader,     kCpDealer, kRate,       kRemark, kSettle,
             kActualRate,  kActualAmount, kSwapOut,  kSwapOutQty, kSwapIn, kSwapInQty,
             kAgreementNo, kGrace,        kContract, kInitiator,  kDays,   kCpName,
             kCpType,      kTerms,        kOwnName,  kTrader,     kDealer, kSubject});
    ShowSwapFields();
}

// Resets the form and then starts the first requests: security and counterparty data for broker
// 53, the dictionary or the plain list for the others, as m_bNeedDictionary says.
LRESULT CDlgSzZYHG::OnFeatureInit(WPARAM, LPARAM) {
    ResetForm();
    if (g_nQSID == 52 && ApplyPreset(m_strTraderCode, PresetCodesOf(52).traderCode)) {
        UpdateData(FALSE);
        Repaint({kTrader});
    }
    if (g_nQSID == 53) {
        CFormEditor(*this).Hide({kTermsLabel, kTerms});
        QuerySecurityInfo();
        QueryCounterpartyInfo();
        // "SZZY_WTQR" is left out because OnSecurityAnswer loads its list once the trader codes
        // have arrived.
        if (!Is("SZZY_WTQR")) ApplyTab();
    } else if (m_bNeedDictionary) {
        FetchDictionary();
    } else {
        QueryList();
    }
    SetUpZoom();
    return 0;
}

LRESULT CDlgSzZYHG::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    // Zoom changes arrive through the same message, with the zoom in wParam; they must not reset
    // the form or send a request.
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    // OnUserChanged only sets the flag and refills the holder combo; the reset and the reload wait
    // for this refresh. Clearing the flag here makes them happen once for each change.
    const bool reload = m_bUserChanged != 0;
    if (reload) {
        m_bUserChanged = 0;
        ResetForm();
    }
    // Broker 53 renews its security data and the current tab at each refresh, even when the user
    // is the same.
    if (g_nQSID == 53) {
        CFormEditor(*this).Hide({kTermsLabel, kTerms});
        QuerySecurityInfo();
        ApplyTab();
    }
    if (!reload) return 0;
    if (m_bNeedDictionary)
        FetchDictionary();
    else
        QueryList();
    return 0;
}

// The accounts have to be loaded before the combo is filled, since the combo is built from
// m_accounts.
LRESULT CDlgSzZYHG::OnUserChanged(WPARAM, LPARAM) {
    m_bUserChanged = 1;
    LoadHolderAccounts();
    FillHolderAccountCombo();
    return 0;
}

void CDlgSzZYHG::LoadHolderAccounts() {
    ::LoadHolderAccounts(m_services.m_pHost, m_accounts);
}

void CDlgSzZYHG::FillHolderAccountCombo() {
    LoadHolderCombo(m_services.m_pHost, m_accounts, m_cbHolder, kHolderPolicy);
}

void CDlgSzZYHG::TakeChosenAccount() {
    // Cleared first, so a missing choice or an index out of range leaves an empty account and not
    // the one taken before.
    m_curAccount = {};
    const int chosen = m_cbHolder.GetCurSel();
    if (chosen == CB_ERR || !g_pSettings) return;
    // The item's data is an index into the holders of the settings, not the position in the combo,
    // so it is checked against their count.
    const int index = static_cast<int>(m_cbHolder.GetItemData(chosen));
    if (index >= 0 && index < g_pSettings->m_nHolderCount)
        m_curAccount = g_pSettings->m_Holders[index];
}

// The query kind plays no part in the key, so the window's lists share one: a feature code X gives
// "DLWT_X".
CString CDlgSzZYHG::GetCacheKey(WORD) const {
    return "DLWT_" + m_strFeatureCode;
}

void CDlgSzZYHG::QueryList() {
    const bool agreementList = Among(g_nQSID, {51, 52}) && Is("SZZY_WTQR");
    if (agreementList) {
        // Broker 52 loses its old rows even when the missing agreement number stops the request;
        // broker 51 keeps them until an answer comes.
        if (g_nQSID == 52) EmptyList(ListWindow());
        if (m_strAgreementNo.IsEmpty()) return;
    }
    CFeatureRequest request(m_wQueryFunc);
    request.Channel(m_strFeatureCode);
    // Field 1228 carries the agreement number here, while the declaration request 1862 uses the
    // same number for the renewal mode.
    if (agreementList) request.Text(1228, m_strAgreementNo).Int(113, m_cbDeclType.GetCurSel());
    if (agreementList && g_nQSID == 52) request.Text(1299, m_strTraderCode);
    m_road.Send(request, m_wQueryFunc);
}

// Reads the controls, then takes the account, then sends: the request uses the chosen account and
// the security code as they are on the form now.
void CDlgSzZYHG::QuerySecurityInfo() {
    UpdateData(TRUE);
    TakeChosenAccount();
    SendSecurityQuery(m_curAccount.nMarket, m_curAccount.szCode, m_strSecCode);
}

// Besides its arguments it sends m_strRowAction, so a caller acting for a chosen row must have
// stored that row's record first.
void CDlgSzZYHG::SendSecurityQuery(int accountType, const char* holderCode,
                                   const char* securityCode) {
    CFeatureRequest request(1124);
    request.Text(121, HostFundAccount(m_services.m_pHost))
        .Int(125, accountType)
        .Text(123, holderCode)
        .Text(140, securityCode)
        .Text(1227, m_strRowAction)
        .Channel(m_strFeatureCode);
    m_road.Send(request, 1124);
}

void CDlgSzZYHG::ApplyTab() {
    UpdateData(TRUE);
    CFormEditor form(*this);
    // The terms belong to a chosen row, so a change of tab hides them until OnListSelect shows
    // them again.
    form.Hide({kTermsLabel, kTerms});
    const int page = m_tab.GetCurSel();
    if (page == kTabCollateral) {
        form.Show({kContractLabel, kContract, kQuery});
        // The kind is set before the fetch. For "SZZY_WTQR" it also decides what QueryDictList
        // puts in field 1217: 13016 the contract number, 13010 the trader code.
        m_wQueryFunc = Is("SZZY_WTQR") ? 13016 : 13008;
        FetchDictionary();
        return;
    }
    // On the contracts tab only "SZZY_WTQR" takes the dictionary road; the other codes go on to
    // request 1866 below.
    if (page == kTabContracts) {
        form.Hide({kContractLabel, kContract, kQuery});
        if (Is("SZZY_WTQR")) {
            m_wQueryFunc = 13010;
            FetchDictionary();
            return;
        }
    }
    CFeatureRequest request(1866);
    request.Channel(m_strFeatureCode);
    SendOptions options;
    options.pendingList = ListWindow();
    options.pendingMode = kListModeAnswer;
    m_road.Send(request, 1866, options);
}

void CDlgSzZYHG::QueryTabDictionary() {
    UpdateData(TRUE);
    // Only the collateral tab shows the contract number and kQuery, so on another tab there is
    // nothing to ask for.
    if (m_tab.GetCurSel() != kTabCollateral) return;
    m_wQueryFunc = Is("SZZY_WTQR") ? 13016 : 13008;
    FetchDictionary();
}

// Entry point of the answers: the road picks the handler from s_routes. The handlers below test
// the error code before they use the data.
LRESULT CDlgSzZYHG::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

LRESULT CDlgSzZYHG::OnCounterpartyAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kCounterpartyFailed);
        return 0;
    }
    FillCounterpartyDealers(m_cbCpDealer, job);
    return 0;
}

LRESULT CDlgSzZYHG::OnSecurityAnswer(IKxJob& job, LPARAM) {
    // Cleared before the error test, so a failed or empty answer cannot leave the unit face of the
    // previous security behind.
    m_strUnitFace.Empty();
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kSecurityFailed);
        return 0;
    }
    if (!StepToRow(job, 0)) return 0;
    // What the user typed meanwhile is kept: the answer writes every member back.
    UpdateData(TRUE);
    const int broker = g_nQSID;
    const CString price = ReadField(job, 145, 198);
    // Without a price the old price and value stay. The quantity counts as a whole number: 100 at
    // a price of 98.5 gives "9850.00".
    if (!price.IsEmpty()) {
        m_strMarketPrice = price;
        m_strMarketValue.Format("%.2f", std::atoi(m_strQty) * Number(price));
    }
    if (broker == 56 && !Is("SZZY_JCZYWT")) m_strSettleAmount = ReadField(job, 359, kRowFieldSize);
    const bool faceBroker = Among(broker, {51, 52});
    if (faceBroker) SetDlgItemText(kQtyUnit, ReadFieldInt(job, 960) == 1 ? "份" : "张");
    const CString unitFace = ReadField(job, 983, kRowFieldSize);
    if (!unitFace.IsEmpty()) m_strUnitFace = unitFace;
    // Pledge face is quantity times unit face, and the haircut is the amount as a percentage of
    // it: 100 units of 100 give "10000.000", and an amount of 9000 then gives "90.000". A quantity
    // of 0 leaves the earlier pledge face in place.
    if (faceBroker && Is("SZZY_DQXZ")) {
        const double qty = Number(m_strQty), amount = Number(m_strAmount);
        if (qty > 0) m_strPledgeFace.Format("%.3f", qty * Number(m_strUnitFace));
        // No pledge face gives no haircut rather than "inf".
        const double face = Number(m_strPledgeFace);
        if (amount > 0) {
            if (face != 0)
                m_strHaircut.Format("%.3f", amount / face * 100);
            else
                m_strHaircut.Empty();
        }
    }
    if (broker == 53) {
        FillCodeMap(m_mapTraderCode, ReadField(job, 1039, kCodeListSize));
        FillCodeMap(m_mapDealerCode, ReadField(job, 173, kCodeListSize));
        // The code maps and the trader combo are filled before the reaction is called. It is
        // called by hand because SetCurSel raises no selection message.
        if (FillComboWithCodes(m_cbTrader, ReadField(job, 105, kCodeListSize)) > 0)
            m_cbTrader.SetCurSel(0);
        m_reactions->OnSelChangeTrader();
        // Broker 53's list for "SZZY_WTQR" starts from here. A security query sent on choosing a
        // row would therefore reload the list, which is why OnListSelect skips it.
        if (Is("SZZY_WTQR")) {
            if (m_bNeedDictionary)
                FetchDictionary();
            else
                QueryList();
        }
    }
    UpdateData(FALSE);
    Repaint({kSettle, kHaircut, kPledgeFace, kQtyUnit});
    return 0;
}

LRESULT CDlgSzZYHG::OnDictListAnswer(IKxJob& job, LPARAM) {
    // A failure returns before anything is drawn, so the rows on screen stay.
    if (job.GetErrorCode() != 0) {
        m_road.Show(DictionaryListError(job), kDictListFailed);
        return -1;
    }
    ShowDictionaryData(ListWindow(), m_services.m_pHost, job, GetCacheKey(m_wQueryFunc), false,
                       m_strFeatureCode);
    return 0;
}

LRESULT CDlgSzZYHG::OnOrderAnswer(IKxJob& job, LPARAM) {
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kOrderFailed);
        return 0;
    }
    CString number;
    // An answer without a row still counts as success; the message then shows an empty number.
    if (StepToRow(job, 0)) number = ReadField(job, 146, kOrderNumberSize);
    CString text;
    text.Format("委托成功,委托编号为:%s", static_cast<const char*>(number));
    m_road.Show(text, kOrderDone);
    // The form is reset before the reload. This also empties the agreement number, without which
    // QueryList has nothing to ask for brokers 51 and 52 on "SZZY_WTQR"; for broker 52 the list is
    // simply emptied.
    ResetForm();
    if (m_bNeedDictionary)
        FetchDictionary();
    else if (g_nQSID == 52 && Is("SZZY_WTQR"))
        EmptyList(ListWindow());
    else
        QueryList();
    return 0;
}

// Unlike the dictionary answer, a failed one is still handed to ShowListAnswer after the message;
// the result -1 reports the failure.
LRESULT CDlgSzZYHG::OnListAnswer(IKxJob& job, LPARAM) {
    const bool failed = job.GetErrorCode() != 0;
    if (failed) m_road.Show(job.GetErrorText(), kListFailed);
    ShowListAnswer(ListWindow(), m_services.m_pHost, job, GetCacheKey(m_wQueryFunc), kListPolicy,
                   m_strFeatureCode);
    return failed ? -1 : 0;
}

namespace {

// A part of the row record, from 1; empty when absent.
CString Part(const CString& record, int n) {
    char part[kRowFieldSize];
    GetFieldByChar(record, part, sizeof part, n, '@');
    return part;
}

// The row's rate in per cent, as the broker shows it: "%.2f" where the row says so, else
// "%.3f"; scaled from a fraction unless the broker's rows carry per cent.
CString RowRate(const CString& part, bool percent, bool twoDecimals) {
    CString text;
    // A fraction of 0.0525 is shown as "5.250", and a row that carries 5.25 per cent with two
    // decimals stays "5.25". An empty part shows as zero.
    text.Format(twoDecimals ? "%.2f" : "%.3f", Number(part) * (percent ? 1 : 100));
    return text;
}

// A date part yyyymmdd into the member; an empty or impossible one leaves it.
void RowDate(const CString& part, CTime& date) {
    if (part.IsEmpty()) return;
    const COleDateTime day = ParseYmdDate(part);
    // The status is tested first because a CTime cannot be built from a day that does not exist;
    // the time is set to midnight.
    if (day.GetStatus() == COleDateTime::valid)
        date = CTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
}

}  // namespace

LRESULT CDlgSzZYHG::OnListSelect(WPARAM, LPARAM lParam) {
    // The row number arrives as text behind lParam. A null pointer counts as -1 and ends the
    // selection without touching the form.
    const int row = lParam ? std::atoi(reinterpret_cast<const char*>(lParam)) : -1;
    if (row == -1) return -1;
    // Reopens the stored answer instead of asking again. If it is gone, the user is told and the
    // form stays as it was.
    const CCachedAnswer answer(m_services.m_pHost, GetCacheKey(m_wQueryFunc), FALSE,
                               m_strFeatureCode);
    if (!answer) {
        m_road.Show(kCachedAnswerLost);
        return -1;
    }
    const int broker = g_nQSID;
    CFormEditor form(*this);
    // The fields the row does not fill keep what the user typed.
    UpdateData(TRUE);
    if (StepToRow(*answer, row)) {
        IKxJob& job = *answer;
        m_strSecCode = ReadField(job, 140, kRowFieldSize);
        m_strSecName = ReadField(job, 141, kRowFieldSize);
        CString typeText = ReadField(job, 125, kRowFieldSize);
        // Field 100 stands in for the account type when the row has no field 125.
        if (typeText.IsEmpty()) typeText = ReadField(job, 100, kRowFieldSize);
        const int type = std::atoi(typeText);
        // Picks the first holder account of the row's market and keeps the present choice if none
        // fits. This must come before QuerySecurityInfo, which takes the account from this combo.
        for (int i = 0; i < m_cbHolder.GetCount(); ++i) {
            const int index = static_cast<int>(m_cbHolder.GetItemData(i));
            if (index >= 0 && index < m_accounts.count &&
                m_accounts.records[index].nMarket == type) {
                m_cbHolder.SetCurSel(i);
                break;
            }
        }
        m_strQty = ReadField(job, 144, kRowFieldSize);
        m_strAmount = ReadField(job, 148, kRowFieldSize);
        m_strRowAction = ReadField(job, 1227, kRowFieldSize);
        // A reference, not a copy: changing m_strRowAction further down would change the parts
        // still to be read.
        const CString& record = m_strRowAction;
        const bool shenzhenAccount = type == 0 || type == 2;

        if (broker == 53) {
            // Broker 53's contracts tab shows the contract number and the extra terms together in
            // the terms box; its other tab hides the box.
            if (m_tab.GetCurSel() == kTabContracts) {
                m_strTerms.Empty();
                form.Show({kTermsLabel, kTerms});
                m_strContractNo = ReadField(job, 759, kRowFieldSize);
                m_strTerms.Format("合约编号:%s\r\n补充条款:%s",
                                  static_cast<const char*>(m_strContractNo),
                                  static_cast<const char*>(ReadField(job, 250, kRowFieldSize)));
                UpdateData(FALSE);
            } else {
                form.Hide({kTermsLabel, kTerms});
            }
        } else {
            m_strTraderCode = Part(record, 1);
            m_strDealerCode = Part(record, 2);
            m_strSubjectCode = Part(record, 3);
        }
        // For these codes broker 52's rows already carry per cent; multiplying them again would
        // turn 5.25 into 525.
        const bool percentRows =
            broker == 52 && (Is("SZZY_DQGH") || Is("SZZY_TQGH") || Is("SZZY_DQXZ"));
        const bool twoDecimals = broker == 56   ? shenzhenAccount
                                 : broker == 52 ? true
                                 : broker == 81 ? Is("SZZY_DQXZ") || Is("SZZY_TQGH")
                                                : Is("SZZY_TQGH");
        m_strRate = RowRate(Part(record, 5), percentRows, twoDecimals);
        RowDate(Part(record, 6), m_dateRepo);
        if (broker != 53) {
            m_strCpTraderCode = Part(record, 8);
            m_strCpDealerCode = Part(record, 9);
            m_strCpSubjectCode = Part(record, 10);
        }
        // Records of "SZZY_WTQR" are arranged differently, so values set above are replaced:
        // amount from part 3, quantity from 4, rate from 12 and date from 13. The own codes move
        // from parts 1 to 3 to parts 5 to 7.
        if (Is("SZZY_WTQR")) {
            m_strAmount = Part(record, 3);
            m_strQty = m_strSwapInQty = Part(record, 4);
            if (broker == 53) {
                m_strContractNo = Part(record, 2);
                m_strInitiatorName = Part(record, 15);
                m_strRowExtra = Part(record, 16);
            } else {
                m_strTraderCode = Part(record, 5);
                m_strDealerCode = Part(record, 6);
                m_strSubjectCode = Part(record, 7);
            }
            m_strCpTraderCode = Part(record, 8);
            m_strCpDealerCode = Part(record, 9);
            m_strCpSubjectCode = Part(record, 10);
            m_strSecCode = m_strSwapInCode = Part(record, 11);
            m_strRate = RowRate(Part(record, 12), broker == 52,
                                (broker == 56 && shenzhenAccount) || broker == 52 || broker == 81);
            RowDate(Part(record, 13), m_dateRepo);
            m_strRepoDays = Part(record, 14);
            // The remark sits in part 18 for broker 56 and in part 15 for brokers 81 and 15;
            // brokers 51 and 52 carry it in a field of the answer, outside the record.
            if (broker == 56) {
                m_strRemark = Part(record, 18);
                m_strSwapOutCode = Part(record, 20);
                m_strSwapOutQty = Part(record, 21);
            } else if (Among(broker, {81, 15})) {
                m_strRemark = Part(record, 15);
            } else if (Among(broker, {51, 52})) {
                m_strRemark = ReadField(job, 612, kRowExtraSize);
                m_strGraceDays = ReadField(job, 540, kRowExtraSize);
            }
        }
        // Here part 18 replaces the amount read from field 148, and brokers 81 and 51 then start
        // from "0" whatever the row says.
        if (Is("SZZY_JCZYWT")) {
            m_strAmount = Part(record, 18);
            if (Among(broker, {81, 15})) m_strRemark = Part(record, 19);
            if (broker == 56) m_strActualAmount = Part(record, 20);
            if (Among(broker, {81, 15, 51, 52})) {
                if (Among(broker, {81, 51})) m_strAmount = "0";
                m_strCpTypeCode = Part(record, 11);
                m_reactions->ApplyAgreementNoRule(m_strCpTypeCode, true);
            }
        }
        if (broker == 53) m_strAgreementNo = ReadField(job, 241, kRowExtraSize);
        if (Among(broker, {81, 15}) && (Is("SZZY_TQGH") || Is("SZZY_DQXZ") || Is("SZZY_DQGH"))) {
            m_strCpTypeCode = Part(record, 11);
            m_reactions->ApplyAgreementNoRule(m_strCpTypeCode);
            m_strRemark = Part(record, 19);
        }
        if (broker == 56 && Is("SZZY_TQGH")) {
            m_strActualRate = Part(record, 19);
            m_strActualAmount = Part(record, 20);
        }
        if (Among(broker, {51, 52}) && (Is("SZZY_DQXZ") || Is("SZZY_TQGH") || Is("SZZY_JCZYWT"))) {
            m_strRemark = ReadField(job, 612, kRowExtraSize);
            m_strCpSubjectType = ReadField(job, 1046, kRowExtraSize);
        }
    }
    UpdateData(FALSE);
    Repaint({kName,     kCode,       kRemark,     kQty,          kAmount, kPrice,   kValue,
             kRate,     kDays,       kSettle,     kTrader,       kDealer, kSubject, kCpTrader,
             kCpDealer, kCpSubject,  kActualRate, kActualAmount, kDate,   kSwapIn,  kSwapInQty,
             kSwapOut,  kSwapOutQty, kGrace,      kCpType});
    // The security query renews price and value for the row just chosen. It comes after
    // UpdateData(FALSE) because it reads the controls again, and would otherwise bring back the
    // old text.
    if (!(Is("SZZY_WTQR") && Among(broker, {51, 53}))) QuerySecurityInfo();
    return 0;
}
