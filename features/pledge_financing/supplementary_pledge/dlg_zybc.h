// The supplementary-pledge window (template 3010): the form of a top-up of an existing
// stock-pledge contract on the left, and the tabs of contracts, positions and eligible
// securities over the host's list on the right. One class serves four feature codes; the code's
// mode and the broker (zybc_mode.h) choose the tabs, the layout and the requests' fields. Every
// figure the form shows is a back-end answer's.
#pragma once

#include <afxcmn.h>

#include "core/feature_dlg.h"
#include "core/settings.h"
#include "features/common/feature_road.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "features/pledge_financing/supplementary_pledge/zybc_mode.h"
#include "ui/host_ctrls.h"

class CDlg_ZYBC : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_ZYBC();
    ~CDlg_ZYBC() override;

    // Enter in the pledge quantity orders; Tab, Down and Enter step contract → code → quantity.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnActivated(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnQuantityKillFocus();
    afx_msg void OnRefill();
    // Lists, the contract and the row choice (zybc_lists.cpp).
    afx_msg void OnContractChanged();
    afx_msg LRESULT OnRowChosen(WPARAM wParam, LPARAM lParam);
    // The security, contract and trial requests (zybc_requests.cpp).
    afx_msg void OnCodeChanged();
    afx_msg void OnQuantityChanged();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // The checks, the confirmation and the order (zybc_order.cpp).
    afx_msg void OnOrder();

    void QueryCurrentTab();
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    void FillContracts(IKxJob& job, int function);
    void QueryContract();
    void QuerySecurity();
    void QueryTrial();
    LRESULT OnSecurityAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnContractAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnTrialAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    // The contract key of the chosen contract as a number; 0 without this window's contracts.
    long GetContractKey();
    void ClearForm();
    void InsertTabs();
    void ArrangeLayout();

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbContract;
    CTabCtrl m_tabs;
    CButtonEx m_btnOrder;
    CButtonEx m_btnRefill;
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;

    CString m_strCode;
    CString m_strName;
    CString m_strAvailable;
    CString m_strQuantity;
    CString m_strDay;
    CString m_strPayable;
    CString m_strRatio;
    CString m_strFee;
    CString m_strNewRatio;

    ZybcWindow m_window;
    CString m_strContractRecord;  // field 1227 of the chosen contract row, as sent
    CString m_strContractKey;     // its second comma part
    CString m_strMarket;          // field 125 of the requests
    // Of the last security answer in the financing mode, for the order.
    CString m_strSecurityField127;
    CString m_strSecurityField146;
    HolderAccount m_holder{};  // broker 25's default holder of the typed security

private:
    static const CFeatureRoad::Route<CDlg_ZYBC> s_routes[9];

    CString SelectedContract() const;
    // The contract record and key from field 1227 as read.
    void KeepContractRecord(const CString& record);
    // The market class of the code, "%d".
    CString MarketOf(const char* code) const;
    // Broker 25's kind, rate days and holder, then mode 3's kind: the tail of the security and
    // trial requests.
    void AddHolderFields(CFeatureRequest& request);
    void Refuse(UINT text, int focusId);
    void repaint(std::initializer_list<int> ids);

    CPledgeAnswerCache m_cache{*this};
    CFeatureRoad m_road;
};
