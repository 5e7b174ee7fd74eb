// The window's traffic: activation, refresh and zoom, the list queries and their answers, the
// chosen row, the list pages and the form reset.
#include "core/shared_helpers.h"
#include "features/bond_pledged_repo/shanghai/dlg_shzyhg.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_ids.h"
#include "features/common/feature_dates.h"

using namespace shzyhg;

void CDlgShzyhg::OnSize(UINT nType, int cx, int cy) {
    CZoomFeatureDlg::OnSize(nType, cx, cy);
}

LRESULT CDlgShzyhg::OnFeatureInit(WPARAM, LPARAM) {
    ResetForm();
    return 0;
}

LRESULT CDlgShzyhg::OnFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    if (lParam == FEATUREREFRESH_ZOOM) {
        ApplyZoom(static_cast<int>(wParam));
        return 1;
    }
    return 0;
}

LRESULT CDlgShzyhg::OnUserChanged(WPARAM, LPARAM) {
    return 0;
}

LRESULT CDlgShzyhg::OnJobAnswer(WPARAM, LPARAM) {
    return 0;
}

LRESULT CDlgShzyhg::OnListSelect(WPARAM, LPARAM) {
    return 0;
}

void CDlgShzyhg::FillAccountCombo() {}

void CDlgShzyhg::QueryList(const char*) {}

void CDlgShzyhg::ResetForm() {
    const CTime repoDate = AddCalendarDays(CTime::GetCurrentTime(), ShzyRepoDaysAhead());
    m_dateRepo = repoDate;
    m_dtRepoDate.SetTime(&repoDate);
}

CString CDlgShzyhg::GetAnswerCacheKey(WORD) const {
    return "DLWT_" + m_strFeatureCode;
}

void CDlgShzyhg::QueryForTab() {}

void CDlgShzyhg::ShowQueryBar() {}

void CDlgShzyhg::HideQueryBar() {}

void CDlgShzyhg::FetchDictionary() {}

int CDlgShzyhg::QueryDictList(int) {
    return 1;
}

void CDlgShzyhg::OnQueryQuote() {}

void CDlgShzyhg::OnQueryByAgreementNo() {}

void CDlgShzyhg::OnSelchangeTab(NMHDR*, LRESULT* pResult) {
    QueryForTab();
    *pResult = 0;
}
