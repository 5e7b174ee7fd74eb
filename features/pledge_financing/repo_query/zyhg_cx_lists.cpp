// The window's list: the query with the fields and filters of the code, the broker and the
// visible filter controls; the answers by function (the list's, the term types'); the count;
// the filters on the cached answer; the export.
#include <vector>

#include "core/input_filter.h"
#include "core/settings.h"
#include "core/shared_helpers.h"
#include "features/common/feature_dates.h"
#include "features/common/list_protocol.h"
#include "features/pledge_financing/repo_query/dlg_zyhg_cx.h"
#include "features/pledge_financing/repo_query/zyhg_cx_ids.h"
#include "xml/res_string_table.h"

using namespace zyhg;

namespace {

constexpr UINT kRowCount = 10036;  // "共%d条"
constexpr int kAllMarkets = 2;     // "全部"
constexpr int kCodeLength = 6;

using Route = CFeatureRoad::Route<CDlg_ZYHG_CX>;

}  // namespace

PledgeCacheKey CDlg_ZYHG_CX::ListKey() const {
    if (RowActions()) return {PledgeAnswer::RowActionList};
    if (m_wFunction == kTermTypesFunction) return FunctionKey(kTermTypesFunction);
    return {PledgeAnswer::QueryList};
}

CString CDlg_ZYHG_CX::CategoryValue() const {
    const int index = m_cbCategory.GetCurSel();
    return index == kAllMarkets ? CString() : IntToString(index);
}

static bool Visible(CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    return control && control->IsWindowVisible();
}

void CDlg_ZYHG_CX::QueryList() {
    UpdateData(TRUE);
    RepoQueryInputs in;
    in.code = m_strCode;
    in.broker = g_nQSID;
    in.button = m_bQueryButton;
    in.start = PickerDay(m_dtStart);
    in.end = PickerDay(m_dtEnd);
    const int status = m_cbStatus.GetCurSel();
    in.status =
        g_nQSID == 52 && status >= 0 ? static_cast<int>(m_cbStatus.GetItemData(status)) : status;
    in.typeIndex = m_cbType.GetCurSel();
    in.category = m_cbCategory.GetCurSel();
    in.termCode = m_strTermCode;
    in.termFourth = m_strTermFourth;
    const CFeatureRequest request = BuildRepoListQuery(m_mode, in);

    const HWND list = m_list.m_hWnd;
    if (m_mode.Has(kListOwnOrders)) FilterList(list, 168, "1");
    if (Visible(*this, kCode)) FilterList(list, 140, m_strSecurity);
    if (Visible(*this, kCategory) && !m_mode.Has(kShowsApplicationTypes)) {
        const CString market = CategoryValue();
        FilterList(list, 125, market);
        FilterList(list, 100, market);
    }
    m_road.Send(request, m_wFunction, {.pendingList = list, .pendingMode = kListModePending});
}

void CDlg_ZYHG_CX::OnQueryButton() {
    m_bQueryButton = true;
    QueryList();
    m_bQueryButton = false;
}

void CDlg_ZYHG_CX::OnContractTypeChanged() {
    QueryList();
}

void CDlg_ZYHG_CX::OnContractStatusChanged() {
    QueryList();
}

LRESULT CDlg_ZYHG_CX::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    // The term types first: their function is also a code's list.
    static const std::vector<Route> routes = [] {
        std::vector<Route> made = {{kTermTypesFunction, &CDlg_ZYHG_CX::OnTermTypesAnswer}};
        for (int order : {1800, 1862, 1884}) made.push_back({order, &CDlg_ZYHG_CX::OnOrderAnswer});
        size_t count = 0;
        const int* functions = RepoListFunctions(count);
        for (size_t i = 0; i < count; ++i)
            made.push_back({functions[i], &CDlg_ZYHG_CX::OnListAnswer});
        return made;
    }();
    return m_road.Dispatch(*this, wParam, lParam, std::span<const Route>(routes));
}

LRESULT CDlg_ZYHG_CX::OnListAnswer(IKxJob& job, LPARAM) {
    // Shown before it is cached; a failed one keeps the last good answer and its count.
    const ListAnswerPolicy policy = {kListModeAnswer, false, false, RowActions() ? TRUE : FALSE};
    if (!m_cache.ShowAnswer(m_list.m_hWnd, job, ListKey(), policy)) return -1;
    ShowCount(job);
    return 0;
}

void CDlg_ZYHG_CX::ShowCount(IKxJob& job) {
    m_strCount.Format(GetResString(nullptr, kRowCount), job.GetRowCount());
    UpdateData(FALSE);
    InvalidateDlgItem(this, kCount);
}

// Broker 18's application types reach the back end with the query button; choosing one leaves
// the rows shown alone, as no row carries the type as its market.
void CDlg_ZYHG_CX::OnTradeCategoryChanged() {
    UpdateData(TRUE);
    if (m_cbCategory.GetCurSel() == CB_ERR || m_mode.Has(kShowsApplicationTypes)) return;
    if (!m_cache.Read(ListKey())) return;
    const CString market = CategoryValue();
    FilterList(m_list.m_hWnd, 125, market);
    FilterList(m_list.m_hWnd, 100, market);
    SetListMode(m_list.m_hWnd, kListModeAnswer);
    m_cache.ShowCached(m_list.m_hWnd, ListKey());
}

void CDlg_ZYHG_CX::OnCodeChanged() {
    FilterEditInput(this, &m_editCode, kInputDigits, 0);
    if (m_strSecurity.GetLength() != kCodeLength || !m_cache.Read(ListKey())) return;
    FilterList(m_list.m_hWnd, 140, m_strSecurity);
    SetListMode(m_list.m_hWnd, kListModeAnswer);
    m_cache.ShowCached(m_list.m_hWnd, ListKey());
}

void CDlg_ZYHG_CX::OnExport() {
    if (g_nQSID == 53)
        ExportList(m_list.m_hWnd, m_mode.exportTitle);
    else
        ExportList(m_list.m_hWnd);
}
