// The sweep-agreement window ("BjhgXyzq"): the automatic sweep agreements of quoted-repurchase
// securities, those the user can sign and those signed, a tab each over the host list. Each
// list answer stays in the host's cache under "lcxy_<function>" until the host's entry command
// drops the current one. A row fills the form; the user picks the holder account and the
// operation (sign, cancel, modify), confirms, and order 3306 goes out, one at a time.
#pragma once

#include <afxcmn.h>

#include "features/common/cached_list_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/quoted_repo_services/agreements/agreement_lists.h"
#include "ui/host_ctrls.h"

class CDlg_Lcxy : public CCachedListDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Lcxy();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSecurityChange();
    afx_msg void OnOrder();
    afx_msg void OnQuery();
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbHolder;
    CComboBox m_cbSecurity;
    CComboBox m_cbOperation;
    CDateTimeCtrl m_dtStart;
    CDateTimeCtrl m_dtEnd;
    CTabCtrl m_tabs;
    CButtonEx m_btnOrder;
    CButtonEx m_btnQuery;
    AgreementTerms m_terms;
    HolderTable m_holders;
    HolderAccount m_current{};
    int m_nListFunction = kSignableAgreementList;

private:
    static const CFeatureRoad::Route<CDlg_Lcxy> s_routes[2];

    CString ListKey() const override;
    void ClearForm() override;
    void QueryList() override;
    // The list primed again and the holders reloaded.
    void ReloadSession() override;
    void LoadHolders();
    void PrimeAgreementList();
    void RepaintForm();
    // The text in a box without an owner window, with the focus put on focusId afterwards.
    void Refuse(const char* text, int focusId);

    // The road's order guard is the order-in-progress flag: armed while 3306 is unanswered.
    CFeatureRoad m_road;
};
