// The financing account information window: the rows of request 1882 in one host list at the
// window's top left. The feature table names no entry for it (the pledge-repo query window
// shows the same account information), so only its class record reaches it.
#pragma once

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "ui/host_ctrls.h"

class CDlg_ZHXXCX : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_ZHXXCX();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    LRESULT OnAccountInfoAnswer(IKxJob& job, LPARAM tag);

    void QueryAccountInfo();

    DECLARE_MESSAGE_MAP()

    // The labels of the template stay hidden: nothing fills these.
    CString m_strSpecialAvailable;
    CString m_strCreditLine;
    CString m_strRemainingLine;
    CString m_strDefaults;
    CString m_strSpecialBalance;
    CHostCtrlWnd m_list{"AddinNList"};

private:
    static const CFeatureRoad::Route<CDlg_ZHXXCX> s_routes[1];

    CFeatureRoad m_road;
};
