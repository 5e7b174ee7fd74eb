// The reserved-amount change window ("LC_XGBLED_SZ"): lists the agreements whose reserved
// amount can change (request 2054, cached as "BLEDXX"), takes the agreement of the row the
// user picks, and after a confirmation sends the new amount and date as order 2002. One order
// is outstanding at a time.
#pragma once

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "ui/host_ctrls.h"

class CDlg_BLED : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_BLED();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSubmit();
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    void ClearForm();
    void QueryAgreements();

    DECLARE_MESSAGE_MAP()

    CString m_strAgreementId;
    CString m_strProductCode;
    CString m_strNewReserveAmount;
    COleDateTime m_dtReserveDate;
    CButtonEx m_btnOK;
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;

private:
    static const CFeatureRoad::Route<CDlg_BLED> s_routes[2];

    // The order guard of the road stands for the submitting mark: armed from the order's
    // sending to its answer (a jobless one included).
    CFeatureRoad m_road;
};
