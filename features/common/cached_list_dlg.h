// The base of the windows over a host list whose answer stays in the host's answer cache across
// activations: an activation shows the cached rows and asks the back end only when there are
// none, a refresh always asks, and the host's entry command drops the cached answer so that the
// next activation asks again. After a session change the next refresh first reloads what the
// window holds of the session (the list's priming at least), since its columns and accounts
// may differ.
#pragma once

#include "core/feature_dlg.h"
#include "features/common/box_text.h"
#include "ui/host_ctrls.h"

// What such a window says when the host no longer holds the cached answer a row refers to:
// "Job已损坏".
constexpr BoxText kCachedAnswerLost = {9998, 9999, MB_ICONSTOP};

class CCachedListDlg : public CFeatureDlg {
public:
    void OnEntryCommand(LPARAM, LPARAM) override;

protected:
    // The key of the cached answer of the list shown now.
    virtual CString ListKey() const = 0;
    // What every activation and refresh undoes before the list is shown or asked for.
    virtual void ClearForm() = 0;
    virtual void QueryList() = 0;
    virtual void ReloadSession() = 0;
    // Cached rows are shown with tick boxes when the window's fresh answers have them.
    virtual BOOL TickableList() const { return FALSE; }
    // Hands the list the cached answer; FALSE when there is none the window may read. A window
    // that keeps its answers as its feature code's reads them so.
    virtual BOOL ShowCachedList();

    // Creates the list as a visible child with the id; its place comes with the first size.
    void CreateList(UINT id);

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;

private:
    int m_bReloadPending = 0;
};
