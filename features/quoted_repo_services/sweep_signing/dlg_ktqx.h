// The sweep signing and permission window, one class for four feature codes: the
// quoted-repurchase right (opened after three agreement pages), the stock-pledge repurchase
// right of a shareholder account, the automatic-sweep agreement (signed after the rules and an
// important notice) and the list of signed sweep agreements (cancelled one account at a time).
// Queries go out as 140, every state and order as 170; answers are told apart by function and
// tag only, so an answer is applied whenever it arrives.
#pragma once

#include "core/feature_dlg.h"
#include "core/settings.h"
#include "features/common/feature_road.h"
#include "features/quoted_repo_services/common/record_list.h"
#include "ui/host_ctrls.h"
#include "ui/report_list_ctrl.h"

class CDlg_Ktqx : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Ktqx();

    enum Mode { kRight = 0, kPledgeRight = 1, kSweepSigning = 2, kSweepAgreements = 3 };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnAction();
    afx_msg void OnSignOrCancel();
    afx_msg void OnHolderChange();
    afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);

    LRESULT OnQueryAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()

    CReportListCtrl m_list;
    CComboBox m_cmbHolder;
    CString m_strStatus;
    CButtonEx m_btnAction;
    CLabel m_lblRules;
    CString m_strCode;
    int m_nMode = kRight;
    BOOL m_bAgreed = FALSE;
    BOOL m_bRowChosen = FALSE;

private:
    static const CFeatureRoad::Route<CDlg_Ktqx> s_routes[2];

    void FillHolders();
    // The account of the combo's line; null, said to the user when asked, for an empty combo.
    const HolderAccount* SelectedHolder(bool sayWhenNone);
    void SetStatus(UINT text, bool open);
    void SendPledgeState(bool userAction);
    void SendSweepState();
    void SendSweepAgreements();
    void SendRightOpening();
    void LayOutSigning();
    void AskCancellation();
    void AnswerSweepState(IKxJob& job);
    void ShowImportantNotice(const CString& text);
    bool ShowAgreementPages();
    void FillAgreements();

    CRecordList m_records{m_list};
    CFeatureRoad m_road;
};
