// The agency agreement and reserved-amount window, two modes by feature code: the user's agency
// agreements in the host's list, each registered, modified or cancelled with order 2002; or the
// account's reserved-amount setting in the window's own report list, changed with 170 between
// 09:00:01 and 14:59:59 local time.
#pragma once

#include <cstdint>

#include <afxcmn.h>

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/quoted_repo_services/common/record_list.h"
#include "ui/host_ctrls.h"
#include "ui/report_list_ctrl.h"

class CDlgDLWTXY : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlgDLWTXY();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClientChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);
    afx_msg void OnConfirm();
    afx_msg void OnOperationChanged();
    afx_msg void OnAmountChange();
    afx_msg void OnReserveListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    LRESULT OnAgreementListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnReserveListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnAgreementOrderAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnReserveSettingAnswer(IKxJob& job, LPARAM tag);

    void LayoutReserveMode();
    void QueryList();
    // The reserved-amount list as the opening and a good setting ask for it: no channel, not busy.
    void QueryReserveList();
    void ResetForm();
    void FillReserveList();
    void SubmitAgreement();
    void SubmitReservedAmount();
    // 1 when the login profile gave the fund account.
    BOOL ShowFundAccount();
    CString MakeCacheKey() const;
    bool IsReserveMode() const { return m_nListFunction == kReserveListFunction; }
    // The account of the holder line; null, said to the user, for an empty combo.
    const HolderAccount* SelectedHolder();

    DECLARE_MESSAGE_MAP()

    static constexpr uint16_t kAgreementListFunction = 2008;
    static constexpr uint16_t kReserveListFunction = 140;

    CEdit m_editAmount;
    CDateTimeCtrl m_dtReserve;
    CReportListCtrl m_reportList;
    CComboBox m_cmbHolder;
    CComboBox m_cmbOperation;
    CString m_strFundAccount;
    CString m_strSecurityCode;
    CString m_strAmount;
    COleDateTime m_dateReserve;
    CHostCtrlWnd m_list{"AddinNList"};
    CLabel m_lblNotice;
    CString m_strFeatureCode;
    uint16_t m_nListFunction = kAgreementListFunction;
    int m_bListCreated = 0;
    int m_bAgreementList = 0;
    HolderTable m_holders;
    int m_bClientChanged = 0;

private:
    static const CFeatureRoad::Route<CDlgDLWTXY> s_routes[4];

    CRecordList m_records{m_reportList};
    CFeatureRoad m_road;
};
