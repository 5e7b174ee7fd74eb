// The agreed-repurchase trade window (template 3000): the order form of an initial trade
// ("YDGH_CSJY") or of a performance-guarantee trade on an outstanding contract ("YDGH_LYJY") on
// the left, and tabs over the host's list on the right (eligible securities or outstanding
// contracts, holdings, product rates, credit lines). The trade and the broker
// (ydgh_csjy_tables.h) arrange the form once (ydgh_csjy_layout.cpp); the lists and the account
// or contract combo are in ydgh_csjy_lists.cpp, the security entry with its market lookup and
// holder account in ydgh_csjy_security.cpp, the trial and the term in ydgh_csjy_trial.cpp, the
// order in ydgh_csjy_order.cpp and the notice of activation in ydgh_csjy_notice.cpp.
#pragma once

#include <afxcmn.h>
#include <afxmt.h>

#include <cstdint>

#include "core/settings.h"
#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/pledge_financing/agreed_repurchase/ydgh_csjy_tables.h"
#include "features/pledge_financing/common/agreed_order.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "ui/host_ctrls.h"

class CDLG_YDGH_CSJY : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDLG_YDGH_CSJY();
    ~CDLG_YDGH_CSJY() override;

    // Tab, Down and Enter step along the trade's chain of fields; Enter on its last one orders.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClientChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    // The trial and the term (ydgh_csjy_trial.cpp).
    afx_msg void OnQuantityChanged();
    afx_msg void OnQuantityKillFocus();
    afx_msg void OnAmountChanged();
    afx_msg void OnAmountSetFocus();
    afx_msg void OnInitialDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRepurchaseDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnInitialDateKillFocus(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRepurchaseDateKillFocus(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    // The order (ydgh_csjy_order.cpp).
    afx_msg void OnOrder();
    // The security entry and the account (ydgh_csjy_security.cpp).
    afx_msg void OnCodeChanged();
    afx_msg void OnAccountChanged();
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);

    // The lists and the combos (ydgh_csjy_lists.cpp).
    void QueryTabList();
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    // A trial or an order answer, told by field 113 of its first row.
    LRESULT OnAgreedAnswer(IKxJob& job, LPARAM tag);
    void OnTrialAnswer(IKxJob& job);
    void OnOrderAnswer(IKxJob& job, int type);
    void FillHolderCombo();
    void FillContractCombo();

    void ResetForm();

    DECLARE_MESSAGE_MAP()

    CTabCtrl m_tabs;
    CEdit m_editCode;
    CEdit m_editQuantity;
    CEdit m_editAmount;
    CEdit m_editPurpose;
    CComboBox m_cbAccount;  // the accounts, or the outstanding contracts of the guarantee trade
    CComboBox m_cbPurpose;
    CDateTimeCtrl m_dtInitial;
    CDateTimeCtrl m_dtRepurchase;
    CHostCtrlWnd m_list{"AddinNList"};
    HWND m_hList = nullptr;
    CButtonEx m_btnOrder;

    CString m_strCode;
    CString m_strName;
    CString m_strQuantity;
    CString m_strDiscountRate;
    CString m_strMarketPrice;
    CString m_strAgreedPrice;  // or the combined performance-guarantee ratio
    CString m_strProductTerm;
    CString m_strRepurchaseTerm;
    CString m_strRepurchaseRate;
    CString m_strAmount;
    CString m_strRepurchaseAmount;
    CString m_strPurpose;
    CString m_strMaxAmount;
    int m_bConsent = 1;

    HolderAccount m_account{};    // the account the order goes out with
    int m_nSecMarket = -1;        // the security's market, once a lookup told it
    int16_t m_nSwitchType = -1;   // the account type the last holder switch went to
    CString m_strHolder;          // the holder code the next holder selection looks for
    CString m_strContractRecord;  // field 1227 of the chosen contract

    // The last order as it went out, kept whole for the resend after the back end's question.
    AgreedOrder m_pending;
    // Around the typing timer's trial.
    CCriticalSection m_timerLock;

private:
    static const CFeatureRoad::Route<CDLG_YDGH_CSJY> s_routes[6];

    CString FeatureCode() const;
    AgreedTrade Trade() const { return AgreedTradeOf(FeatureCode()); }
    bool Guarantee() const { return Trade() == AgreedTrade::kGuarantee; }
    int TabFunction() const;

    // The form of the trade and the broker, once (ydgh_csjy_layout.cpp).
    void ArrangeForm();
    void InsertTabs();

    // The settings' account at the combo's selected position into the account record; a
    // position outside the table leaves the record as it is.
    void CopySelectedAccount();
    void SelectHolderForSecurity(int type);
    // The market lookup of a complete code: the security's market and its name.
    void LookUpSecurity();
    // The trial of the form once an account or contract, a whole code and a quantity are in.
    void TrySendTrial();
    // The guarantee trade sends the chosen contract's record, the initial trade none.
    void SendTrial(bool keepRecord);
    // The days between the two dates into the repurchase term.
    void UpdateRepurchaseTerm();
    void RestartTrialTimer(bool locked);
    void Refuse(UINT text, int focusId);
    // The notice every activation shows first (ydgh_csjy_notice.cpp).
    void ShowDisposalNotice();
    void repaint(std::initializer_list<int> ids);

    CPledgeAnswerCache m_cache;
    CFeatureRoad m_road;
};
