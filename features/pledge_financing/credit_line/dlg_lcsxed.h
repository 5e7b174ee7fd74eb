// The credit-line application window, one class for two feature codes ("AxdSxed" and
// "YDGH_Sxed", which differ only in field 234 of the credit-line requests and field 113 of the
// list query): the current and remaining credit line, an application for a new line with its
// reason after a confirmation, and the applications of a date range in the host list, kept in
// the host's answer cache as this window's until the host's entry command drops it.
#pragma once

#include <afxcmn.h>

#include "features/common/cached_list_dlg.h"
#include "features/common/feature_road.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "ui/host_ctrls.h"

class CDlg_Lcsxed : public CCachedListDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Lcsxed();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnActivated(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSubmit();
    afx_msg void OnQuery();
    afx_msg void OnAmountChange();
    afx_msg void OnReasonChange();

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnCreditLineAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnApplicationAnswer(IKxJob& job, LPARAM tag);

    CString ListKey() const override;
    BOOL ShowCachedList() override;
    // The amounts emptied; an application still unanswered stays so.
    void ClearForm() override;
    void QueryList() override;
    // The list primed again.
    void ReloadSession() override;
    void QueryCreditLine();
    // The text in a box without an owner window, with the focus put on focusId afterwards.
    void Refuse(UINT text, UINT focusId);

    DECLARE_MESSAGE_MAP()

    CString m_strTotalLine;
    CString m_strRemainingLine;
    CString m_strRequestedLine;
    CEdit m_editRequested;
    CComboBox m_cbReason;
    CString m_strOtherReason;
    CTabCtrl m_tabs;
    CDateTimeCtrl m_dtStart;
    CDateTimeCtrl m_dtEnd;
    CButtonEx m_btnSubmit;
    CButtonEx m_btnQuery;
    CString m_strCode;
    uint16_t m_nMode = 0;
    uint16_t m_nListFunction = 1114;

private:
    static const CFeatureRoad::Route<CDlg_Lcsxed> s_routes[3];

    CPledgeAnswerCache m_cache{*this};
    // The road's order guard is the application-in-progress flag: armed from the application's
    // sending to its answer (a jobless one included).
    CFeatureRoad m_road;
};
