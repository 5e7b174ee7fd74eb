// Broker 53's supplementary-terms pane beside the agreed-repurchase lists: the contract number
// and the terms of the row the user clicks or reaches with the arrow keys, read from the
// window's cached answer.
#include <cstdlib>

#include "core/shared_helpers.h"
#include "features/common/answer_rows.h"
#include "features/common/form_editor.h"
#include "features/common/list_protocol.h"
#include "features/pledge_financing/repo_query/dlg_zyhg_cx.h"
#include "features/pledge_financing/repo_query/zyhg_cx_ids.h"

using namespace zyhg;

namespace {

constexpr int kTermsFieldSize = 2048;
constexpr int kPaneRight = 5, kLabelTop = 28, kPaneBelowLabel = 30;

}  // namespace

// A click shows the row's terms, or has the batch initial trade's totals summed anew over the
// ticked rows (zyhg_cx_totals.cpp).
LRESULT CDlg_ZYHG_CX::OnListRowClicked(WPARAM wParam, LPARAM lParam) {
    if (ShowsTermsPane()) ShowSupplementaryTerms(reinterpret_cast<const char*>(lParam), wParam);
    if (m_mode.Has(kShowsTermTotals)) {
        m_nRowAction = 1;
        RequestChosenRows(m_list.m_hWnd, 0);
    }
    return 0;
}

LRESULT CDlg_ZYHG_CX::OnListRowKey(WPARAM wParam, LPARAM lParam) {
    if (ShowsTermsPane()) ShowSupplementaryTerms(reinterpret_cast<const char*>(lParam), wParam);
    return 0;
}

LRESULT CDlg_ZYHG_CX::OnListBoundaryRow(WPARAM wParam, LPARAM) {
    m_nKeptRow = static_cast<int>(wParam);
    return 0;
}

void CDlg_ZYHG_CX::ShowSupplementaryTerms(const char* rowText, WPARAM key) {
    m_strTerms.Empty();
    int row = rowText ? static_cast<int>(std::strtol(rowText, nullptr, 10)) : -1;
    if (key == VK_UP) --row;
    if (key == VK_DOWN) ++row;
    if (row == -1 || row == m_nKeptRow) return;
    CCachedAnswer answer = m_cache.Read(ListKey());
    if (!answer || !StepToRow(*answer, row)) return;
    CString contract = ReadField(*answer, 759, kTermsFieldSize);
    if (contract.IsEmpty()) contract = ReadField(*answer, 377, kTermsFieldSize);
    const CString terms = ReadField(*answer, 250, kTermsFieldSize);
    if (contract.IsEmpty())
        m_strTerms.Format("补充条款:%s", static_cast<const char*>(terms));
    else
        m_strTerms.Format("合约/合同编号:%s\r\n补充条款:%s", static_cast<const char*>(contract),
                          static_cast<const char*>(terms));
    UpdateData(FALSE);
}

void CDlg_ZYHG_CX::ClearTermsOnActivation() {
    if (!ShowsTermsPane() || m_strCode == "SHZY_HYCX") return;
    m_strTerms.Empty();
    UpdateData(FALSE);
    InvalidateDlgItem(this, kTerms);
}

void CDlg_ZYHG_CX::LayOutTermsPane(int cx, int cy) {
    CFormEditor form(*this);
    const int left = cx - form.Width(kTerms) - kPaneRight;
    form.MoveTo(kTermsLabel, left, kLabelTop);
    form.Place(kTerms, left, kPaneBelowLabel + form.Height(kTermsLabel), form.Width(kTerms),
               cy / 3);
}
