// The renewal-option window ("SZBJHG_DLZZSET"): asks the user's state (2010); a user who has not
// applied for renewal yet is told so and sent to the renewal application window, any other sees
// his fund account and Shenzhen holder code and opens or cancels the renewal option (2002) as
// its state (asked again with question 11) allows; beside the form it lists the rows of 2058.
#pragma once

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "ui/host_ctrls.h"

class CDlg_HGDLZZSet : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_HGDLZZSet();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnOpenOption();
    afx_msg void OnCancelOption();
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnStateAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    void ShowForm(bool show);
    // Shows the back end's message and opens the renewal application window.
    void RedirectToApplication(const char* message);
    void SendOption(const char* operation);
    void WriteAccounts();
    bool ListShown() const;

    DECLARE_MESSAGE_MAP()

    CString m_strHolderCode;
    CString m_strFundAccount;
    CButtonEx m_btnOpen;
    CButtonEx m_btnCancel;
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;

private:
    static const CFeatureRoad::Route<CDlg_HGDLZZSet> s_routes[3];

    CFeatureRoad m_road;
};
