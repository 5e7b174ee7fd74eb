// The repurchase application window (template 3012): the chosen stock-pledge contract with its
// scheduled repurchase date, term, rate, amount payable and ratio on the left, the contract and
// term-rate lists over the host's list on the right; the user picks an application date and
// applies to repurchase early, at maturity or later. One class serves three feature codes; the
// code's variant and the broker (ghsq_window.h) choose the layout and the requests' fields.
#pragma once

#include <afxcmn.h>

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/pledge_financing/repurchase_release/ghsq_window.h"
#include "features/pledge_financing/repurchase_release/pledge_contract.h"
#include "ui/host_ctrls.h"

class CDlg_GHSQ : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_GHSQ();
    ~CDlg_GHSQ() override;

    // Enter in the application date applies.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    // The lists, the contract choice and its detail (ghsq_contract.cpp).
    afx_msg void OnSelchangeContract();
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    // The application date, its detail and the order (ghsq_order.cpp).
    afx_msg void OnDateTimeChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnOrder();

    void QueryTabList();
    void QueryContractForDate();
    long GetKeyPart2Value() const { return m_contracts.KeyPart2Value(); }
    void ClearFields();

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnDetailAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnPayableAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnDateDetailAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbContract;
    CComboBox m_cbCategory;
    CDateTimeCtrl m_dtApply;
    CTabCtrl m_tabs;
    CButtonEx m_btnOrder;
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;

    CString m_strCode;
    CString m_strName;
    CString m_strDay;  // the scheduled repurchase date, eight digits
    CString m_strTerm;
    CString m_strRate;
    CString m_strPayable;
    CString m_strRatio;

    GhsqWindow m_window;

private:
    static const CFeatureRoad::Route<CDlg_GHSQ> s_routes[6];

    void ArrangeLayout();
    void InsertTabs();
    void QueryDetail();
    void QueryPayable();
    void repaint(std::initializer_list<int> ids);

    CPledgeContracts m_contracts{*this, m_cbContract};
    CFeatureRoad m_road;
};
