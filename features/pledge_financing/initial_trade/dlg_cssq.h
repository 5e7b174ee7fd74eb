// The stock-pledge initial trade window (template 3009): the application form on the left, a
// middle column of the figures the back end computes, and three tabs over the host's list on
// the right (positions, pledgeable securities or contracts, term rates). One class serves
// seven feature codes; the code's variant and the broker (cssq_variant.h) arrange the form once
// (cssq_layout.cpp) and choose the lists and their fields (cssq_lists.cpp).
#pragma once

#include <afxcmn.h>

#include "core/feature_dlg.h"
#include "core/settings.h"
#include "features/common/answer_rows.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "features/pledge_financing/initial_trade/cssq_variant.h"
#include "ui/host_ctrls.h"

// Rows of the lending-party answer the window keeps; later rows are not listed.
constexpr int kMaxLenders = 100;

class CDlg_CSSQ : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_CSSQ();
    ~CDlg_CSSQ() override;

    // Tab, Down and Enter step along the form's chain; Enter on its last fields orders.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnAccountChanged();
    afx_msg void OnLendingPartyChanged();
    afx_msg void OnTermRowChanged();
    afx_msg void OnTermTypeChanged();
    afx_msg void OnQuantityKillFocus();
    afx_msg void OnAmountKillFocus();
    afx_msg void OnRefill();
    // The security lookup and the trial calculations (cssq_trial.cpp).
    afx_msg void OnCodeChanged();
    afx_msg void OnQuantityChanged();
    afx_msg void OnAmountChanged();
    afx_msg void OnDateChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnTermChanged();
    afx_msg void OnProductChanged();
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);
    // The checks, the confirmation and the order (cssq_order.cpp).
    afx_msg void OnOrder();

    // Lists and their answers (cssq_lists.cpp).
    void QueryList();
    void QueryLendingParties();
    void QueryProducts();
    void QueryTermRates();
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnLenderAnswer(IKxJob& job, LPARAM tag);

    void RequestTrial();
    void RequestMaxAmount();
    void RequestLookup();
    void RequestProduct();
    LRESULT OnLookupAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnMaxAmountAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnProductAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnTrialAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    void ReadTermAndPayable(IKxJob& job);
    // Broker 25's interest of the chosen product for the amount into 3066; false without the
    // product list's cached answer.
    bool ComputeInterest();
    // Pledge quantity and amount typed and a code of 6 characters.
    bool TrialReady() const;
    // The term-rate rows into the term types of 3129.
    void FillTermTypes(IKxJob& job);

    void ClearForm();
    // The tabs of the variant, the chosen one selected and the strip sized to its titles.
    void InsertTabs();
    void FillAccountCombo();
    // Broker 122: the purpose list of the account's market.
    void ShowPurposeListOf(int market);
    const HolderAccount* SelectedAccount();

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbAccount;
    CComboBox m_cbLender;
    CComboBox m_cbProduct;
    CComboBox m_cbTermType;
    CComboBox m_cbTermList;
    CComboBox m_cbPurpose;
    CComboBox m_cbPurposeOther;
    CComboBox m_cbTerm122;
    CDateTimeCtrl m_dtDate;
    CTabCtrl m_tabs;
    CButtonEx m_btnOrder;
    CButtonEx m_btnRefill;
    CRadioButtonEx m_radioAgent{"RadioButtonEx"};
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;

    CString m_strCode;
    CString m_strName;
    CString m_strAvailable;
    CString m_strQuantity;
    CString m_strAmount;
    CString m_strPrice;
    CString m_strDiscount;
    CString m_strFees;
    CString m_strReceivable;
    CString m_strTermDays;
    CString m_strRate;
    CString m_strInterest;
    CString m_strPayable;
    CString m_strRatio;
    CString m_strPurpose;
    CString m_strDateText;
    CString m_strMaxAmount;
    CString m_strProductAnswer;
    int m_nAgentRadio = 0;  // 0: the agent-repurchase flag is selected

    CssqWindow m_window;
    HolderTable m_holders;
    HolderAccount m_securityAccount{};
    // Row n of the lending-party answer: its code (the product code for broker 25) and
    // broker 122's extra text.
    CString m_lenderCodes[kMaxLenders];
    CString m_lenderExtras[kMaxLenders];
    CString m_strLenderExtra;  // of the chosen lending party
    CString m_strSavedDate;    // the picker's date as the last request that read it sent it
    // Kept from answers for the requests that follow them.
    CString m_strPositionQuantity;
    CString m_strContractRef;
    CString m_strTrialDate;
    CString m_strTermCode;
    CString m_strLastTermRate;  // field 1227 of the last term-rate row read

private:
    static const CFeatureRoad::Route<CDlg_CSSQ> s_routes[15];

    CString FeatureCode() const;
    void SendTrialRequest(WPARAM tag);
    // The lending-party code of the line chosen in 3018; empty for none.
    CString LenderCode() const;
    // The repurchase date the requests send: 3071 when a term choice decides it, else the
    // saved picker date.
    CString RepurchaseDate() const;
    // The picker's date becomes the saved repurchase date.
    const CString& SavePickerDate();
    void ResolveSecurityAccount();
    void Refuse(UINT text, int focusId);
    void repaint(std::initializer_list<int> ids);
    CPledgeAnswerCache m_cache;
    CFeatureRoad m_road;
};
