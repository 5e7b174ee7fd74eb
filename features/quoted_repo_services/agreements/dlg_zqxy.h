// The automatic extension agreement window ("HMT_ZDZQXY"): the extension agreements of the
// broker's branded product, those the user can sign and those signed, a tab each over the host
// list (each answer cached under its function number). Signing passes the product
// appropriateness check and the product's risk disclosure, which the window fetches at every
// activation; cancelling or modifying a signed agreement goes out directly. The holder account
// of an operation is always the default holder of the security's market.
#pragma once

#include <afxcmn.h>

#include "core/feature_dlg.h"
#include "core/settings.h"
#include "features/common/feature_road.h"
#include "features/quoted_repo_services/agreements/agreement_lists.h"
#include "ui/host_ctrls.h"

class CDlg_Zqxy : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Zqxy();

    // Tab, Down and Enter walk the form's chain; Enter in the end date runs "确认". The host's
    // pre-translate hook is not asked.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSecurityChange();
    afx_msg void OnReset();
    afx_msg void OnConfirm();
    afx_msg void OnAmountChange();
    afx_msg void OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOperationAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbSecurity;
    CComboBox m_cbOperation;
    CEdit m_editAmount;
    CDateTimeCtrl m_dtStart;
    CDateTimeCtrl m_dtEnd;
    CTabCtrl m_tabs;
    CButtonEx m_btnReset;
    CButtonEx m_btnConfirm;
    CHostCtrlWnd m_list{"AddinNList"};
    AgreementTerms m_terms;
    HolderAccount m_current{};
    CString m_strRiskText;
    int m_bListCreated = 0;

private:
    static const CFeatureRoad::Route<CDlg_Zqxy> s_routes[3];

    bool OnSignableTab() const { return m_tabs.GetCurSel() != 1; }
    // The operation lines of the tab and its list asked for.
    void SetUpTab();
    void QueryRiskText();
    // The line a chosen row or security selects on the tab: "签署", or "修改".
    void SelectTabsOperation();
    void FillFromRow(IKxJob& row);
    // Shows the risk disclosure over the host's main window; true when the user accepted it.
    bool ConfirmRiskDisclosure();
    // The check's refusal with the focus put on focusId afterwards.
    void Refuse(UINT text, int focusId);

    CFeatureRoad m_road;
};
