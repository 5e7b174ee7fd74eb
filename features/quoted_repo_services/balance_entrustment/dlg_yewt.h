// The balance-entrustment window, one class for "LC_YEWT_SZ" and "LC_YEWTSnd_SZ": the service
// state of a shareholder account (2054, shown in the statics and the host's list), the
// product's notice (2010, with its links) and the five orders of 2002 that open, cancel, pause,
// resume and modify the automatic entrustment of the idle balance (yewt_orders.cpp). What
// varies by broker is laid out once at the start (yewt_layout.cpp).
#pragma once

#include <cstdint>

#include <afxcmn.h>

#include "core/settings.h"
#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/quoted_repo_services/balance_entrustment/yewt_order_forms.h"
#include "ui/host_ctrls.h"

class CDlg_YEWT : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_YEWT();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnAccountChange();
    afx_msg void UpdateButtons();
    afx_msg void OnOpen();
    afx_msg void OnCancelService();
    afx_msg void OnPause();
    afx_msg void OnResume();
    afx_msg void OnModify();
    afx_msg void OnAmountChange();
    afx_msg void OnLinkClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    LRESULT OnStatusAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnProductAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    void LoadHolderCombo();
    void QueryStatus();
    void QueryProduct();
    void ResetInput();
    void ShowNotice(const CString& notice, const CString& linkName, const CString& linkAddress);
    void SetButtonsByProductState(int state);

    // The order of the action: its checks, its confirmation and its request (yewt_orders.cpp).
    void SendOrder(YewtAction action);
    // The chosen line's holder code (the line without its market label); false, said to the
    // user, for an empty combo.
    bool TakeHolderCode(CString& holderCode);
    // The broker-114 minimum; false once the user was told.
    bool MeetsMinimum();
    // 1 when the user confirmed the order's text.
    int Confirm(const CString& text);
    // The current account from the chosen line's item data.
    void TakeCurrentAccount();
    bool ChangeTicked() const;

    CEdit m_editNewAmount;
    CComboBox m_cmbProductCode;
    CComboBox m_cmbHolder;
    CString m_strSetAmount;
    CString m_strStatus;
    CString m_strNewAmount;
    CRichEditCtrl m_richNotice;
    CHostCtrlWnd m_list{"AddinNList"};
    CButtonEx m_btnOpen;
    CButtonEx m_btnCancel;
    CButtonEx m_btnResume;
    CButtonEx m_btnPause;
    CCheckBoxEx m_chkChange;
    CLabel m_lblNotice;
    int m_bListCreated = 0;
    HolderTable m_holders;
    CString m_strNotice;
    int32_t m_bOrderSent = 0;
    HolderAccount m_currentAccount{};
    CString m_strOpenFlag;

private:
    static const CFeatureRoad::Route<CDlg_YEWT> s_routes[3];

    CString FeatureCode() const;
    CString Channel() const;

    CFeatureRoad m_road;
};
