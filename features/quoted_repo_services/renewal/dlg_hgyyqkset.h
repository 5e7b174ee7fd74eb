// The reserved-withdrawal setting window ("SZBJHG_HGYYQKSET"): lists the user's reservations
// (2060, cached), takes a row over into the form and sends the setting 2002 (an amount from a
// start to an end date, added or cancelled). Broker 42 asks for one reservation date instead.
#pragma once

#include <afxcmn.h>
#include <afxdisp.h>

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "ui/host_ctrls.h"

class CDlg_HGYYQKSet : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_HGYYQKSet();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSet();
    afx_msg void OnAmountChange();
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    void ClearAmount();
    void QueryReservations();
    void ShowNotice();
    // Broker 42's form: one reservation date, from tomorrow.
    void LayOutSingleDate();

    DECLARE_MESSAGE_MAP()

    CEdit m_editAmount;
    CDateTimeCtrl m_dtcEnd;
    CDateTimeCtrl m_dtcStart;
    CComboBox m_cbOperation;
    CString m_strAmount;
    COleDateTime m_dtStart;
    COleDateTime m_dtEnd;
    CHostCtrlWnd m_list{"AddinNList"};
    CButtonEx m_btnSet;
    CLabel m_lblNotice;
    int m_bListCreated = 0;
    CString m_strHolderCode;

private:
    static const CFeatureRoad::Route<CDlg_HGYYQKSet> s_routes[2];

    CFeatureRoad m_road;
};
