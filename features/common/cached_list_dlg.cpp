/*
 * Drives a list from the host's answer cache. Activation clears the form and queries only when no
 * cached rows could be shown; refresh skips the cache and queries each time. A session change
 * merely sets a flag, which the next refresh uses up.
 */
#include "features/common/cached_list_dlg.h"

#include "features/common/answer_rows.h"
#include "features/common/list_protocol.h"

BEGIN_MESSAGE_MAP(CCachedListDlg, CFeatureDlg)
ON_MESSAGE(UM_FEATUREINIT, &CCachedListDlg::OnFeatureInit)
ON_MESSAGE(UM_FEATUREREFRESH, &CCachedListDlg::OnFeatureRefresh)
ON_MESSAGE(UM_SESSIONCHANGED, &CCachedListDlg::OnSessionChanged)
END_MESSAGE_MAP()

void CCachedListDlg::CreateList(UINT id) {
    RECT rect = {0, 0, 100, 100};
    m_bListCreated =
        m_list.Create(m_services.m_pHost, m_hWnd, &rect, id, WS_CHILD | WS_VISIBLE, "");
}

void CCachedListDlg::OnEntryCommand(LPARAM, LPARAM) {
    // The lookup itself, with remove TRUE, takes the answer out; the object then only releases the
    // job.
    CCachedAnswer dropped(m_services.m_pHost, ListKey(), TRUE);
}

BOOL CCachedListDlg::ShowCachedList() {
    return ShowCachedAnswer(m_list.m_hWnd, m_services.m_pHost, ListKey(), TickableList());
}

LRESULT CCachedListDlg::OnFeatureInit(WPARAM, LPARAM) {
    ClearForm();
    if (!ShowCachedList()) QueryList();
    return 0;
}

LRESULT CCachedListDlg::OnFeatureRefresh(WPARAM, LPARAM) {
    if (m_bReloadPending) {
        // Cleared before the reload, so several session changes between two refreshes cost one
        // reload.
        m_bReloadPending = 0;
        ReloadSession();
    }
    ClearForm();
    QueryList();
    return 0;
}

LRESULT CCachedListDlg::OnSessionChanged(WPARAM, LPARAM) {
    m_bReloadPending = 1;
    return 0;
}
