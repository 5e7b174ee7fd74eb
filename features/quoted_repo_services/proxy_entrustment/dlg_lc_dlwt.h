// The proxy-entrustment window, four modes by feature code: the proxy entrustment itself
// ("LC_KTXY": open, cancel, change the reserved amount, cancel ticked orders), the retained
// amount ("LC_DLWTSZ"), and the two plans that hang on it, the securities plan
// ("LC_TSHGZZJH") and the bank-transfer plan ("LC_TSHGYZT"), each registered, changed and
// cancelled in a tab of its own. Every request goes through host jobs; the lists are the
// host's, their answers kept in its cache under "<code>_<function>".
#pragma once

#include <cstdint>

#include <afxcmn.h>
#include <afxdisp.h>

#include "core/feature_dlg.h"
#include "core/protected_text.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/common/row_batch.h"
#include "features/quoted_repo_services/proxy_entrustment/bank_transfer_info.h"
#include "features/quoted_repo_services/proxy_entrustment/dlwt_ids.h"
#include "ui/host_ctrls.h"

class CDLG_LC_DLWT : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDLG_LC_DLWT();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnOpenEntrust();
    afx_msg void OnCancelEntrust();
    afx_msg void OnSetReserve();
    afx_msg void OnCancelOrders();
    afx_msg void OnRegister();
    afx_msg void OnReset();
    afx_msg void OnRefresh();
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCodeChange();
    afx_msg void OnRetainedChange();
    afx_msg void OnHolderChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRequery(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    // --- Modes and layout ---
    void SetModeByCode();
    void InitTabsAndCombos();
    void LayoutByCode();
    void LayoutEntrust();
    void LayoutRetained();
    void LayoutPlans();
    void LayoutPlanTab();
    void LayoutTransferTab();
    void ShowListColumns();
    void ClearForm();
    // Writes the members to the controls; the edits' change handlers leave alone what the
    // window writes itself.
    void ShowMembers();
    int SelectedTab() const;

    // --- Queries ---
    void QueryList();
    // Function 2000 of a kind: 1 the retained-amount setting, 2 the cancel of the
    // entrustment, 5 its state; the chosen account goes along while the holder combo shows.
    void SendEntrust(int kind);
    // -1 (text set), 0 not signed, 1 signed; waits for the answer.
    int QuerySignStatus(CString& error);
    void QueryBankAccounts();
    void LoadBankAccount();
    void QuerySecurityName();
    void SendNameQuery(int flag, int market, const char* holder, const char* code);
    CString GetLoginUid();
    int ReadSignStatus();
    void WriteSignStatus(int status);
    CString ListKey() const;
    bool HolderComboShown() const;
    const HolderComboPolicy& HolderPolicy() const;
    // The question of string 10074; on Yes the broker's signing feature opens, when it has one.
    void OfferNewAgreement();

    // --- Orders ---
    // Runs the opening pop-up in its mode, then asks the entrustment state again.
    void RunOpeningPopup(int mode);
    void OnSetRetained();
    // The rows the list reported ticked: one cancel request each, after the questions.
    void CancelTickedRows(const char* rowText);
    void SubmitCancelRow(int row, int rowCount);
    void OnPlanOrder();
    // 1 when the plans' permission is open; 0 with the reason in error.
    int CheckPlanPermission(CString& error);
    // The bank password read from its edit and scrambled into m_pwdBank.
    void ReadBankPassword();
    // Ends an order of button 2010 that sends nothing after all.
    void DropOrder();

    // --- Answers ---
    LRESULT OnBankAccountsAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnSecurityNameAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnEntrustAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnCancelRowAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnPlanOrderAnswer(IKxJob& job, LPARAM tag);
    // Counts an answer of the batch and sums the batch up once its last answer is in.
    void CountBatchAnswer(IKxJob& job);
    void ReadEntrustState(IKxJob& job);
    void ReadRetainedSetting(IKxJob& job);
    void ShowRetainedSet(IKxJob& job);
    // The list's rows are ticked in the entrustment mode and in tab 2 of the securities plan.
    bool TickedRowsList() const;

    CComboBox m_cmbHolder;
    CString m_strReserve;
    CString m_strFundAccount;
    CComboBox m_cmbTransferType;
    CComboBox m_cmbBankAccount;
    CComboBox m_cmbCurrency;
    CString m_strAvail;
    CString m_strAmount;
    CEdit m_editAmount;
    CDateTimeCtrl m_dtStart;
    CDateTimeCtrl m_dtEnd;
    CComboBox m_cmbTrigger;
    CString m_strSecCode;
    CEdit m_editCode;
    CString m_strSecName;
    CTabCtrl m_tabs;
    CString m_strRetained;
    int32_t m_nOpenClose = -1;
    CEdit m_editRetained;
    CSafeEdit m_editBankPassword;
    CButtonEx m_btnOpenEntrust, m_btnCancelEntrust, m_btnCancelOrders, m_btnRefresh,
        m_btnSetReserve, m_btnReset, m_btnRegister;
    CLabel m_lblListTitle;
    CLabel m_lblNotice;
    CHostCtrlWnd m_list{"AddinNList"};
    CRadioButtonEx m_radioOpen, m_radioClose;
    BANK_TRANSFER_INFO m_bank{};
    PROTECTED_TEXT m_pwdBank{};
    HolderTable m_accounts;
    int m_bInited = 0;
    BOOL m_bListCreated = FALSE;  // never in the retained-amount mode
    int32_t m_nSignState = -1;
    uint16_t m_nListFunc = 0;
    CString m_strCode;
    dlwt::Mode m_mode = dlwt::Mode::kSecuritiesPlan;
    bool m_bShowingMembers = false;
    // The batch of list cancellations, and the failure text of its last failed answer.
    CRowBatch m_batch;
    CString m_strBatchFailure;

private:
    // The order of button 2010 from its press until it is sent (retained amount) or answered
    // (plans); a second press meanwhile does nothing. A plan order's guard is cleared by any
    // answer with its tag, a jobless one too.
    COrderGuard& Submitting() { return m_road.Order(); }

    static const CFeatureRoad::Route<CDLG_LC_DLWT> s_routes[10];

    CFeatureRoad m_road;
};
