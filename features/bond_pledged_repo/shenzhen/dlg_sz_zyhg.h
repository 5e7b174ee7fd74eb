// The Shenzhen declaration window of bond pledged agreement repurchase (template 3061): the
// confirmation or rejection of a counterparty's declaration ("SZZY_WTQR"), the renewal at
// maturity, the repurchase at maturity, the early repurchase and the pledge release of a
// contract, beside the host's list of declarations or contracts. The code and the broker lay the
// form out once (szzyhg_layout.cpp); the lists, answers and chosen rows are in
// szzyhg_queries.cpp, the field rules, the order and the rejection in szzyhg_orders.cpp. The
// field reactions the bond-repo windows share are CRepoReactions over kShenzhenWindow.
#pragma once

#include <map>
#include <optional>

#include <afxcmn.h>

#include "core/zoom_feature_dlg.h"
#include "features/bond_pledged_repo/common/repo_reactions.h"
#include "features/common/feature_road.h"
#include "features/common/form_writing.h"
#include "features/common/holder_table.h"
#include "ui/host_ctrls.h"

class CDlgSzZYHG : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlgSzZYHG();
    ~CDlgSzZYHG() override;

    // The tooltip's mouse relay; Enter moves along the form or looks the quote up; the terms
    // text takes no keys.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // The order and the rejection, and the field rules (szzyhg_orders.cpp).
    afx_msg void OnOrder();
    afx_msg void OnReject();
    afx_msg void OnSelChangeDeclType();
    afx_msg void OnKillFocusTraderCode();
    afx_msg void OnSelChangeRenewMode();
    afx_msg void OnChangeAgreementNo();
    afx_msg void OnChangeCpTraderCode();
    afx_msg void OnQuery();
    afx_msg void OnSelChangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKillFocusRate();
    afx_msg void OnKillFocusRepoDays();
    // The shared reactions.
    afx_msg void OnChangeRepoDays() { m_reactions->OnChangeRepoDays(); }
    afx_msg void OnChangeSettleAmount() { m_reactions->OnChangeSettleAmount(); }
    afx_msg void OnChangeRate() { m_reactions->OnChangeRate(); }
    afx_msg void OnChangeRemark() { m_reactions->OnChangeRemark(); }
    afx_msg void OnChangeGraceDays() { m_reactions->OnChangeGraceDays(); }
    afx_msg void OnKillFocusCpTraderCode() { m_reactions->OnKillFocusCpTraderCode(); }
    afx_msg void OnSelChangeTrader() { m_reactions->OnSelChangeTrader(); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSelChangeCpDealer() { m_reactions->OnSelChangeCpDealer(); }
    afx_msg void OnSelChangeCpTrader() { m_reactions->OnSelChangeCpTrader(); }
    afx_msg void OnKillFocusAmount() { m_reactions->OnKillFocusAmount(); }
    afx_msg void OnKillFocusQty() { m_reactions->OnKillFocusQty(); }
    // Activation, refresh, answers and chosen rows (szzyhg_queries.cpp).
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUserChanged(WPARAM wParam, LPARAM lParam);

    void ResetForm();
    void LoadHolderAccounts();
    void FillHolderAccountCombo();
    void QueryList();
    // The dictionary of the list number, then its list request.
    void FetchDictionary();
    void QueryDictList(int queryKind);
    void QueryCounterpartyInfo() { m_reactions->QueryCounterpartyInfo(); }
    void QuerySecurityInfo();
    void SendSecurityQuery(int accountType, const char* holderCode, const char* securityCode);
    void ShowSwapFields();
    void ApplyTab();
    void QueryTabDictionary();
    CString GetCacheKey(WORD function) const;

    LRESULT OnCounterpartyAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnSecurityAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnDictListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()
    template <class Window>
    friend RepoMembers CommonRepoMembers(Window& window);

    CComboBox m_cbCpTrader;
    CComboBox m_cbCpDealer;
    CEdit m_edAgreementNo;
    CEdit m_edGraceDays;
    CComboBox m_cbDisposalFlag;
    CEdit m_edRemark;
    CEdit m_edRepoDays;
    CEdit m_edSettleAmount;
    CDateTimeCtrl m_dtRepoDate;
    CComboBox m_cbRenewMode;
    CComboBox m_cbDeclType;
    CComboBox m_cbHolder;
    CComboBox m_cbTrader;
    CTabCtrl m_tab;
    CString m_strSecCode;
    CString m_strSecName;
    CString m_strQty;
    CString m_strAmount;
    CString m_strMarketPrice;
    CString m_strMarketValue;
    CString m_strTraderCode;
    CString m_strDealerCode;
    CString m_strSubjectCode;
    CString m_strCpTraderCode;
    CString m_strCpDealerCode;
    CString m_strCpSubjectCode;
    CString m_strCpSubjectName;
    CString m_strRate;
    CString m_strRepoDays;
    CString m_strSettleAmount;
    CString m_strRemark;
    CTime m_dateRepo;
    CEdit m_edRate;
    CString m_strActualRate;
    CString m_strActualAmount;
    CString m_strSwapOutCode;
    CString m_strSwapOutQty;
    CString m_strSwapInCode;
    CString m_strSwapInQty;
    CString m_strAgreementNo;
    CString m_strGraceDays;
    CString m_strCpSubjectType;
    CString m_strPledgeFace;
    CString m_strHaircut;
    CString m_strContractNo;
    CString m_strInitiatorName;
    CString m_strTerms;
    CString m_strOwnName;
    CHostCtrlWnd m_list{"AddinNList"};
    CLabel m_lblNotice;
    CToolTipCtrl m_tooltip;
    int m_bEnterQueriesQuote = 0;
    CString m_strQuoteKey;
    CString m_strCpTypeCode;
    HolderTable m_accounts;  // with its count
    HolderAccount m_curAccount{};
    int m_bListCreated = 0;
    int m_bLayoutDone = 0;
    CString m_strFeatureCode;
    WORD m_wQueryFunc = 0;
    int m_bUserChanged = 0;
    CString m_strRowAction;
    int m_bNeedDictionary = 0;
    CString m_strUnitFace;
    CString m_strClampText;
    CString m_strRowExtra;
    CString m_strSpare;
    int m_bCpLooked = 0;
    std::map<int, CString> m_mapTraderCode;
    std::map<int, CString> m_mapDealerCode;

private:
    static const CFeatureRoad::Route<CDlgSzZYHG> s_routes[6];

    // The feature code in upper case, as the rules name it.
    const char* Code() const { return m_strCode; }
    bool Is(const char* code) const { return m_strCode == code; }
    HWND ListWindow() const { return m_list.m_hWnd; }
    void Repaint(std::initializer_list<int> ids);
    // The settings' account of the chosen line of 3303 into m_curAccount.
    void TakeChosenAccount();
    // The confirmation, then request 1862 of the order or the rejection.
    void SendDeclaration(bool reject);

    CString m_strCode;
    CFormWriting m_writing;
    CFeatureRoad m_road;
    std::optional<CRepoReactions> m_reactions;
};
