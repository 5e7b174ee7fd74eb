// The query window's work on the cached answer of its query: broker 32's repurchase-code filter
// and action selector, broker 7's code search, and the row actions (the chosen row's
// information document, a row's element statement and contract).
#include <iterator>

#include "core/input_filter.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/list_protocol.h"
#include "features/common/row_text.h"
#include "features/quoted_repo_trading/contract_document.h"
#include "features/quoted_repo_trading/element_statement.h"
#include "features/quoted_repo_trading/lc_cx.h"
#include "features/quoted_repo_trading/lc_cx_modes.h"
#include "features/quoted_repo_trading/lc_cx_texts.h"
#include "res/resource.h"
#include "ui/link_opener.h"
#include "xml/res_string_table.h"

using namespace lc_cx;

namespace {

constexpr UINT kNotListed = 30500;   // "非标的证券"
constexpr UINT kChooseARow = 30501;  // "请在列表中选择一条记录，..."
constexpr int kSearchedCodeLength = 6;
constexpr int kRowFieldSize = 256;
// The action selector's queries, by entry.
constexpr int kActionFunctions[] = {2070, 2096};

}  // namespace

void CDlg_LC_CX::ShowCachedList(IKxJob& answer, const char* repoCode) {
    SetListMode(m_wndList.m_hWnd, kListModePending);
    if (repoCode) FilterList(m_wndList.m_hWnd, kRepoCodeField, repoCode);
    ::SendMessage(m_wndList.m_hWnd, NLM_SHOWJOB, reinterpret_cast<WPARAM>(&answer), 0);
}

void CDlg_LC_CX::OnRepoCodeChosen() {
    if (!FiltersByRepoCode()) return;
    CCachedAnswer answer(m_services.m_pHost, CachedListKey());
    const int chosen = m_cmbMarket.GetCurSel();
    if (!answer || chosen < 0) return;
    if (chosen == 0) {
        // "全部" lifts the restriction a code set before.
        ShowCachedList(*answer, "");
        ShowCount(answer->GetRowCount());
        return;
    }
    CString code;
    m_cmbMarket.GetLBText(chosen, code);
    ShowCachedList(*answer, code);
    ShowCount(CountRowsWithField(*answer, kRepoCodeField, kRepoCodeSize, code));
}

void CDlg_LC_CX::OnCodeChanged() {
    FilterEditInput(this, &m_edtCode, kInputDigits, 0);
    if (m_strCode.GetLength() == kSearchedCodeLength) {
        CCachedAnswer answer(m_services.m_pHost, CachedListKey());
        if (!answer) return;
        const int row = FindRowWithField(*answer, kSecurityCodeField, kSecurityCodeSize, m_strCode);
        if (row >= 0) {
            ShowCachedList(*answer, nullptr);
            ::SendMessage(m_wndList.m_hWnd, NLM_SHOWROW, 0, row);
            ::SendMessage(m_wndList.m_hWnd, NLM_SETROW, 0, row);
            m_strCodeNote.Empty();
        } else if (m_nKind == kQueryAgreedSecurities) {
            m_strCodeNote = GetResString(nullptr, kNotListed);
        }
    } else {
        m_strCodeNote.Empty();
    }
    UpdateData(FALSE);
    if (CWnd* note = GetDlgItem(IDC_CX_CODE_NOTE)) note->Invalidate();
}

void CDlg_LC_CX::OnActionChosen() {
    QueryChosenAction();
}

void CDlg_LC_CX::QueryChosenAction() {
    UpdateData(TRUE);
    const int chosen = m_cmbAction.GetCurSel();
    if (chosen >= 0 && chosen < static_cast<int>(std::size(kActionFunctions)))
        m_wFunction = static_cast<unsigned short>(kActionFunctions[chosen]);
    SendQuery();
}

LRESULT CDlg_LC_CX::OnListRowChosen(WPARAM, LPARAM lParam) {
    const int row = LeadingRow(reinterpret_cast<const char*>(lParam));
    if (row == -1) return -1;
    CCachedAnswer answer(m_services.m_pHost, CachedListKey());
    if (!answer) return 0;
    SeekRow(*answer, row);
    m_strInfoDoc = ReadField(*answer, 1249, kRowFieldSize);
    m_bRowChosen = 1;
    m_btnInfo.EnableWindow(!m_strInfoDoc.IsEmpty());
    return 0;
}

void CDlg_LC_CX::OnInfo() {
    if (!m_bRowChosen) {
        m_road.Show(GetResString(nullptr, kChooseARow), kPromptBox);
        return;
    }
    // The document comes from the back end's row: only a web address goes to the shell.
    OpenWebAddress(nullptr, m_strInfoDoc);
}

LRESULT CDlg_LC_CX::OnListLink(WPARAM wParam, LPARAM lParam) {
    if (LoadedBroker() != 32) return -1;
    const int row = static_cast<int>(wParam);
    if (row == -1 || lParam == -1) return -1;
    CCachedAnswer answer(m_services.m_pHost, CachedListKey());
    if (!answer) return 0;
    SeekRow(*answer, row);
    const CString code = FeatureCode();
    if (code == "WY_WTCX_SZ" || code == "WY_WDQCX_SZ" || code == "WY_LSWTCX_SZ")
        ShowElementStatement(*this, GetAddin(), *answer, lParam);
    return 0;
}

LRESULT CDlg_LC_CX::OnListContract(WPARAM wParam, LPARAM) {
    CCachedAnswer answer(m_services.m_pHost, CachedListKey());
    if (!answer) return 0;
    SeekRow(*answer, static_cast<int>(wParam));
    const CString code = FeatureCode();
    if (!(LoadedBroker() == 32 &&
          (code.CompareNoCase(kUnexpiredCode) == 0 || code.CompareNoCase("LC_LSWTCX_SZ") == 0)))
        return 0;
    m_strRowParam = ReadField(*answer, 1227, kRowFieldSize);
    m_strRowContract = ReadField(*answer, 510, kRowFieldSize);
    ShowContractDocument(m_road, {m_strRowParam, m_strRowContract, code});
    return 0;
}
