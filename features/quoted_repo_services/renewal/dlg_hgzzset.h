// The renewal application window ("SZBJHG_ZZSET"): asks the user's state (2010); in state 2 it
// shows the customer agreement with a box to confirm it, and applying shows the risk
// disclosure, asks whether the proxy-entrustment right is wanted too and sends the
// application 2002; in state 1, and after an application, it lists the rows of 2058.
#pragma once

#include <memory>

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "ui/host_ctrls.h"

class CBrowserCtrl;

class CDlg_HGZZSet : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_HGZZSet();
    ~CDlg_HGZZSet() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnApply();
    afx_msg void OnAgreementClicked();
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnStateAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    void ShowListState();
    void ShowAgreementState(const char* agreementPage);
    // "取消" and then "申请" 10 pixels below the bottom of the item.
    void PlaceButtonsBelow(UINT id);
    // The risk disclosure confirmed over the host's owner window.
    bool RiskDisclosureConfirmed();
    bool ProxyRightWanted();
    void ClearAnchor();
    void RepaintAnchor();

    DECLARE_MESSAGE_MAP()

    BOOL m_bAgreed = FALSE;
    std::unique_ptr<CBrowserCtrl> m_pAgreementPage;
    CButtonEx m_btnApply;
    CButtonEx m_btnCancel;
    CLabel m_lblAnchor;
    CCheckBoxEx m_chkAgreement;
    CHostCtrlWnd m_list{"AddinNList"};
    CString m_strRiskPage;
    int m_bListCreated = 0;
    CString m_strHolderCode;
    BOOL m_bAgreementShown = FALSE;

private:
    static const CFeatureRoad::Route<CDlg_HGZZSet> s_routes[3];

    CFeatureRoad m_road;
};
