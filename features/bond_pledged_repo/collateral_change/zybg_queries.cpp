// The collateral-change window's requests other than the order, their answers, and what a row
// chosen in one of its lists fills into the form.
#include <cstdlib>

#include "base/strings/fields.h"
#include "core/job_fields.h"
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/collateral_change/dlg_zybg.h"
#include "features/bond_pledged_repo/collateral_change/zybg_ids.h"
#include "features/common/answer_rows.h"
#include "features/common/cached_list_dlg.h"
#include "features/common/field_parts.h"
#include "features/common/form_editor.h"
#include "features/common/list_protocol.h"

using namespace zybg;

namespace {

constexpr int kCollateralKind = 13008;
constexpr int kDictionaryKindField = 4188;
constexpr int kContractsFunction = 1866, kPledgeableFunction = 1868;
constexpr int kCollateralFunction = 182, kSecurityFunction = 1124;
constexpr int kContractsTab = 0, kCollateralTab = 1;

constexpr BoxText kCounterpartyFailure = {0, 10014, MB_ICONSTOP};
constexpr BoxText kContractsFailure = {0, 9999, MB_ICONSTOP};
constexpr ListAnswerPolicy kContractsPolicy = {.goodMode = kListModeAnswer, .cacheFirst = false};

constexpr int kListFieldSize = 1024;  // the ","-lists of subjects, traders and their names
constexpr int kPartSize = 256;
constexpr int kDealerSize = 64;
constexpr const char* kTermsFormat = "合约编号:%s\r\n补充条款:%s";

// Cuts the n-th "@" part out of a record, at most 255 characters. The text becomes a CString
// before the local buffer goes out of scope.
CString Part(const CString& record, int n) {
    char part[kPartSize];
    return GetFieldByChar(record, part, sizeof part, n, '@');
}

// Reads a leading number the way atof does: empty or non-numeric text gives 0, which
// OnSecurityAnswer tests for before it divides.
double Number(const CString& text) {
    return std::atof(text);
}

}  // namespace

// Function 1866 gives "ZYBG_1866". Answers are stored and chosen rows read back under this key, so
// both sides must build it from the same number.
CString CDlgZYBG::MakeCacheKey(long function) {
    CString key;
    key.Format("ZYBG_%ld", function);
    return key;
}

void CDlgZYBG::FetchDictionary() {
    if (Broker().dictionary) m_reactions.FetchDictionary(CollateralList(), kCollateralKind);
}

void CDlgZYBG::QueryContracts() {
    m_road.Send(CFeatureRequest(m_wQueryFunc).Channel(FeatureCode()), m_wQueryFunc,
                {.busy = false});
}

// Reads the form first, then asks for the list of the tab chosen. The collateral tab shows the
// contract number controls and needs two requests; the other tabs hide them and send one request
// aimed at the contract list.
void CDlgZYBG::QueryByTab() {
    UpdateData(TRUE);
    CFormEditor form(*this);
    form.Hide({kTermsLabel, kTerms});
    const int tab = m_tab.GetCurSel();
    if (tab == kCollateralTab) {
        form.Show({kContractNoLabel, kContractNo, kPositionQuery});
        m_wQueryFunc = kCollateralKind;
        FetchDictionary();
        QueryCollateral();
        return;
    }
    form.Hide({kContractNoLabel, kContractNo, kPositionQuery});
    const int function = tab == kContractsTab ? kContractsFunction : kPledgeableFunction;
    CFeatureRequest request(function);
    request.Channel(FeatureCode());
    if (function == kPledgeableFunction) {
        // The pledgeable query is made per account, so the holder chosen in the form has to be
        // taken over before its code is read.
        TakeChosenAccount();
        request.Text(123, m_curAccount.szCode);
    }
    m_road.Send(request, function,
                {.pendingList = m_listContracts.m_hWnd, .pendingMode = kListModeAnswer});
}

// Builds the request from the contract row chosen last: m_strRowAction is that row's field 1227,
// sent back uncut. Only the subject form adds the contract number.
void CDlgZYBG::QueryCollateral() {
    CFeatureRequest request(kCollateralFunction);
    request.Text(121, HostFundAccount(m_services.m_pHost))
        .Text(1227, m_strRowAction)
        .Channel(FeatureCode());
    if (Broker().subjectForm) request.Text(1217, m_strContractNo);
    request.Int(kDictionaryKindField, kCollateralKind);
    m_road.Send(request, kCollateralFunction, {.busy = false});
}

// Asks for one security's details. The tag comes back with the answer and picks the nature box to
// adjust: 1 for swap-out, another value for swap-in. UpdateData(TRUE) overwrites the members from
// the controls, so a caller that has just set members must write them to the form first.
void CDlgZYBG::QuerySecurity(const CString& code, WPARAM tag) {
    UpdateData(TRUE);
    TakeChosenAccount();
    CFeatureRequest request(kSecurityFunction);
    request.Int(125, m_curAccount.nMarket)
        .Text(123, m_curAccount.szCode)
        .Channel(FeatureCode())
        .Text(140, code);
    m_road.Send(request, tag, {.busy = false});
}

void CDlgZYBG::QueryCounterpartyInfo() {
    m_reactions.QueryCounterpartyInfo();
}

LRESULT CDlgZYBG::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    return m_road.Dispatch(*this, wParam, lParam, s_routes);
}

// Refills the dealer box from the answer and selects the first entry. A failed answer leaves the
// box as it was; a good one without rows empties it.
LRESULT CDlgZYBG::OnCounterpartyAnswer(IKxJob& job, LPARAM) {
    EndBusy();
    if (job.GetErrorCode() != 0) {
        m_road.Show(job.GetErrorText(), kCounterpartyFailure);
        return -1;
    }
    m_cbCpDealer.ResetContent();
    job.Rewind();
    while (job.NextRow()) m_cbCpDealer.AddString(ReadField(job, 1042, kDealerSize));
    if (m_cbCpDealer.GetCount() > 0) m_cbCpDealer.SetCurSel(0);
    return 0;
}

// A failed or empty answer changes nothing on the form, and no message is shown.
LRESULT CDlgZYBG::OnSecurityAnswer(IKxJob& job, LPARAM tag) {
    if (job.GetErrorCode() != 0) return 0;
    job.Rewind();
    if (!job.NextRow()) return 0;
    // The quantity and amount used below must be the ones typed now, not those from when the
    // request went out.
    UpdateData(TRUE);
    const ZybgBroker& broker = Broker();
    CFormEditor form(*this);
    if (broker.subjectForm) {
        FillCodeMap(m_mapTraderCode, ReadField(job, 1039, kListFieldSize));
        FillCodeMap(m_mapTraderName, ReadField(job, 499, kListFieldSize));
        if (FillComboWithCodes(m_cbOwnSubject, ReadField(job, 105, kListFieldSize)) > 0)
            m_cbOwnSubject.SetCurSel(0);
        // Called directly because selecting a combo entry in code sends no selection notification;
        // the trader maps above must be filled by then.
        OnSelChangeTrader();
    }
    const bool choosable = ReadFieldInt(job, 960) == 1;
    CComboBox& natures = tag == 1 ? m_cbSwapOutNature : m_cbSwapInNature;
    // A security without a choice goes back to the first nature before the box is disabled, so an
    // earlier selection cannot stay behind.
    if (!choosable) natures.SetCurSel(0);
    natures.EnableWindow(choosable);
    if (broker.swapForm) {
        form.SetText({kSwapOutUnit}, choosable ? "份" : "张");
        Repaint({kSwapOutUnit});
    }
    if (broker.remarkByFace) {
        const double qty = Number(m_strSwapOutQty);
        const double face = Number(ReadField(job, 983, kPartSize));
        // With face 100 and amount 50, a quantity of 2000 gives 2.5 and enables the remark, while
        // 5000 gives exactly 1.0 and disables it. The test for a zero quantity comes first, to
        // keep it out of the division.
        form.Enable({kRemark},
                    qty != 0 && face != 0 && face * Number(m_strSwapOutAmount) / qty > 1.0);
        Repaint({kRemark});
    }
    return 0;
}

LRESULT CDlgZYBG::OnCollateralAnswer(IKxJob& job, LPARAM) {
    EndBusy();
    if (job.GetErrorCode() != 0) return 0;
    // Stored under the key for 13008, not for the request's own function 182, because
    // OnCollateralChosen looks the rows up by that number.
    ShowDictionaryData(CollateralList(), m_services.m_pHost, job, MakeCacheKey(kCollateralKind),
                       true, FeatureCode());
    return 0;
}

// A failed answer is reported in a box and still passed on to the list; the result of -1 tells the
// failure apart.
LRESULT CDlgZYBG::OnContractsAnswer(IKxJob& job, LPARAM) {
    EndBusy();
    const bool failed = job.GetErrorCode() != 0;
    if (failed) m_road.Show(job.GetErrorText(), kContractsFailure);
    ShowListAnswer(m_listContracts.m_hWnd, m_services.m_pHost, job, MakeCacheKey(m_wQueryFunc),
                   kContractsPolicy, FeatureCode());
    return failed ? -1 : 0;
}

// lParam points to text that starts with the row number, and wParam is the id of the list it came
// from. A null pointer counts as row -1 and is refused.
LRESULT CDlgZYBG::OnRowChosen(WPARAM wParam, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(lParam);
    const int row = text ? std::atoi(text) : -1;
    if (row == -1) return -1;
    if (wParam == kContractList) return OnContractChosen(row);
    if (wParam == kCollateralList) return OnCollateralChosen(row);
    return 0;
}

LRESULT CDlgZYBG::OnContractChosen(int row) {
    // The row message carries only a number, so the fields are read again from the cached answer.
    // If that is gone, the user is told and the form stays unchanged.
    const CCachedAnswer cached(m_services.m_pHost, MakeCacheKey(m_wQueryFunc), FALSE,
                               FeatureCode());
    if (!cached) {
        m_road.Show(kCachedAnswerLost);
        return -1;
    }
    // What the user typed stays where the row fills nothing.
    UpdateData(TRUE);
    const ZybgBroker& broker = Broker();
    if (SeekRow(*cached, row)) {
        // Kept whole as well as cut into parts, since QueryCollateral sends it back as it came.
        m_strRowAction = ReadField(*cached, 1227, kListFieldSize);
        if (!broker.subjectForm) {
            m_strTraderCode = Part(m_strRowAction, 1);
            m_strTraderName = Part(m_strRowAction, 15);
        }
        m_strCpTraderCode = Part(m_strRowAction, 8);
        m_strCpTraderName = Part(m_strRowAction, 16);
        if (broker.lookupForm) {
            m_strCpTypeCode = Part(m_strRowAction, 11);
            m_reactions.ApplyAgreementNoRule(m_strCpTypeCode);
            m_strRemark = Part(m_strRowAction, 19);
            Repaint({kRemark});
        }
        if (broker.subjectForm) {
            m_strContractNo = ReadField(*cached, 759, kPartSize);
            m_strAgreementNo = ReadField(*cached, 241, kPartSize);
            // Only the first change type takes the security code from the contract; another type
            // clears it, leaving the code to be chosen separately.
            m_strSwapOutCode =
                m_cbChangeType.GetCurSel() == 0 ? ReadField(*cached, 140, kPartSize) : CString();
            CFormEditor form(*this);
            if (m_tab.GetCurSel() == kContractsTab) {
                m_strTerms.Format(kTermsFormat, m_strContractNo.GetString(),
                                  ReadField(*cached, 250, kListFieldSize).GetString());
                form.Show({kTermsLabel, kTerms});
            } else {
                form.Hide({kTermsLabel, kTerms});
            }
        }
        // Field 100 stands in when the row has no field 125.
        CString type = ReadField(*cached, 125, kPartSize);
        if (type.IsEmpty()) type = ReadField(*cached, 100, kPartSize);
        const int market = std::atoi(type);
        for (int item = 0; item < m_cbHolder.GetCount(); ++item) {
            // Each entry's item data is an index into m_accounts, checked against its range before
            // use. The first holder whose account is in the row's market is selected; without a
            // match the selection stays.
            const int index = static_cast<int>(m_cbHolder.GetItemData(item));
            if (index >= 0 && index < m_accounts.count &&
                m_accounts.records[index].nMarket == market) {
                m_cbHolder.SetCurSel(item);
                break;
            }
        }
    }
    // Comes after the row's values are taken, because the request is built from m_strRowAction and
    // m_strContractNo.
    if (broker.collateralList) QueryCollateral();
    UpdateData(FALSE);
    return 0;
}

LRESULT CDlgZYBG::OnCollateralChosen(int row) {
    const ZybgBroker& broker = Broker();
    // In the lookup form, the second change type ignores clicks on collateral rows.
    if (broker.lookupForm && m_cbChangeType.GetCurSel() == 1) return 0;
    const CCachedAnswer cached(m_services.m_pHost, MakeCacheKey(kCollateralKind), FALSE,
                               FeatureCode());
    if (!cached) {
        m_road.Show(kCachedAnswerLost);
        return -1;
    }
    UpdateData(TRUE);
    if (SeekRow(*cached, row)) {
        m_strSwapOutCode = ReadField(*cached, 140, kPartSize);
        // Field 234 is used directly as the position in the nature box, so the order of its
        // entries matters.
        m_cbSwapOutNature.SetCurSel(ReadFieldInt(*cached, 234));
        if (broker.swapForm) {
            // QuerySecurity receives m_strSwapOutCode by reference and reads the form before using
            // it. Without this write, the code still in the edit box would replace the chosen one
            // and be sent.
            UpdateData(FALSE);
            QuerySecurity(m_strSwapOutCode, 1);
        }
    }
    UpdateData(FALSE);
    return 0;
}
