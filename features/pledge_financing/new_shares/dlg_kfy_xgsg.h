// New-share subscription of the pledge-financing family (template 3050, "KFY_XGSG"): the issues
// open for subscription in the host list (function 1340), the price of the code's issue from
// that list, the account of the code's market, the funds the customer can subscribe with
// (function 1886, business type "5"), and the subscription (function 1884).
#pragma once

#include <afxcmn.h>

#include "features/pledge_financing/financing/kfy_window.h"

class CDlgKfyXgsg : public CKfyWindow {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlgKfyXgsg();

    // The dialog's own key handling alone: the host's hook is not offered the keys.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCodeChange();
    afx_msg void OnAllClicked() {}
    afx_msg void OnSpinDelta(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    void OnOrder() override;
    void ShowTrial(IKxJob& row) override;
    CString AcceptedText(IKxJob& job) override;
    void AfterOrder() override { ClearInput(); }

    LRESULT OnIssuesAnswer(IKxJob& job, LPARAM tag);

    void ClearInput();
    void QueryIssues();
    void QueryFunds();

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbHolder;
    CEdit m_editCode;
    CButtonEx m_btnAll;

    CString m_strOwnFunds;     // 3237
    CString m_strPrice;        // 3244
    CString m_strQuantity;     // 3031
    CString m_strSharesFunds;  // 3235
    CString m_strMaxQuantity;  // 3040
    CString m_strCode;         // 3029
    CString m_strName;         // 3208

private:
    static const CFeatureRoad::Route<CDlgKfyXgsg> s_routes[3];
};
