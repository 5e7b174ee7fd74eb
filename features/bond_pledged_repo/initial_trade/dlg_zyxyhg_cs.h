// The Shenzhen initial trade and renewal window of bond pledged agreement repurchase (template
// 3053): the declaration of an initial trade ("ZYXYHG_SQ") from the user's holdings, or of the
// renewal of a contract ("ZYXYHG_GH"), beside the host's list. The mode is the window's for its
// life; the mode and the broker lay the form out once (zyxyhg_layout.cpp); the requests, the
// chosen row, the account match and the order are in zyxyhg_orders.cpp. The field reactions the
// bond-repo windows share are CRepoReactions over kInitialTradeWindow.
#pragma once

#include <map>
#include <optional>

#include <afxcmn.h>

#include "core/settings.h"
#include "core/zoom_feature_dlg.h"
#include "features/bond_pledged_repo/common/repo_reactions.h"
#include "features/common/feature_road.h"
#include "features/common/form_writing.h"
#include "ui/host_ctrls.h"

class CDlg_Zyxyhg_Cs : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Zyxyhg_Cs();
    ~CDlg_Zyxyhg_Cs() override;

    // The tooltip's mouse relay; Enter in the agreement number orders, elsewhere it and Tab move
    // along the form.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChangeSide() {}
    afx_msg void OnChangeSecCode();
    afx_msg void OnOrder();
    afx_msg void OnKillFocusTraderCode();
    afx_msg void OnChangeRepoDays() { m_reactions->OnChangeRepoDays(); }
    afx_msg void OnChangeRate() { m_reactions->OnChangeRate(); }
    afx_msg void OnChangeRemark() { m_reactions->OnChangeRemark(); }
    afx_msg void OnChangeAgreementNo();
    afx_msg void OnChangeGraceDays() { m_reactions->OnChangeGraceDays(); }
    afx_msg void OnChangeCpTraderCode() { m_reactions->OnChangeCpTraderCode(); }
    afx_msg void OnKillFocusAgreementNo();
    afx_msg void OnKillFocusCpTraderCode() { m_reactions->OnKillFocusCpTraderCode(); }
    afx_msg void OnKillFocusRate();
    afx_msg void OnKillFocusRepoDays();
    afx_msg void OnKillFocusRemark();
    afx_msg void OnKillFocusQty() { m_reactions->OnKillFocusQty(); }
    afx_msg void OnKillFocusAmount() { m_reactions->OnKillFocusAmount(); }
    afx_msg void OnSelChangeTrader() { m_reactions->OnSelChangeTrader(); }
    afx_msg void OnSelChangeCpDealer();
    afx_msg void OnSelChangeCpTrader() { m_reactions->OnSelChangeCpTrader(); }
    afx_msg void ShowSupplementaryTerms() { m_reactions->ShowSupplementaryTerms(); }
    afx_msg void OnClickTermsCheck() { m_reactions->OnClickTermsCheck(); }
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUserChanged(WPARAM wParam, LPARAM lParam);

    void LayoutForm();
    void ResetForm();
    void FillHolderAccountCombo();
    void QueryList();
    void QuerySecurityInfo();
    void QueryCounterpartyInfo() { m_reactions->QueryCounterpartyInfo(); }
    // 0 nothing to do, 1 record changed, -1 no main holder code of the security's market.
    int ApplyMarketHolder(HolderAccount& record, const char* code, int market);
    void SelectHolderForSecurity(int accountMarket);
    void MatchHolderAccount(const CString& holderCode, int securityMarket, int accountMarket);
    int ResolveSecurity(const char* code, char* out);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnSecurityAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnCounterpartyAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()
    template <class Window>
    friend RepoMembers CommonRepoMembers(Window& window);

    CComboBox m_cbCpTrader;
    CComboBox m_cbCpDealer;
    CEdit m_edAgreementNo;
    CEdit m_edGraceDays;
    CComboBox m_cbDisposalFlag;
    CEdit m_edRemark;
    CEdit m_edRate;
    CEdit m_edRepoDays;
    CComboBox m_cbTrader;
    CComboBox m_cbShareNature;
    CDateTimeCtrl m_dtRepoDate;
    CTabCtrl m_tab;
    CEdit m_edCpSeat;
    CEdit m_edSecCode;
    CEdit m_edQty;
    CComboBox m_cbHolder;
    CComboBox m_cbSide;
    CString m_strSecCode;
    CString m_strQty;
    CString m_strCpSeat;
    CString m_strSecName;
    CString m_strRate;
    CString m_strAgreementNo;
    CString m_strContractNo;
    CString m_strRepoDateText;
    CString m_strAmount;
    CString m_strTraderCode;
    CString m_strTraderName;
    CString m_strDealerCode;
    CString m_strCpTraderCode;
    CString m_strCpDealerCode;
    CString m_strCpSubjectCode;
    CString m_strInitiatorName;
    CString m_strRemark;
    CString m_strRepoDays;
    CString m_strCpSubjectName;
    CTime m_dateRepo;
    CString m_strGraceDays;
    int m_bTermsRead = 0;
    CString m_strCpSubjectType;
    CString m_strPledgeFace;
    CString m_strHaircut;
    CComboBox m_cbOwnerType;
    CHostCtrlWnd m_list{"AddinNList"};
    CLabel m_lblNotice;
    CLabel m_lblTerms;
    CToolTipCtrl m_tooltip;
    int m_bListCreated = 0;
    int m_bRenewal = 0;
    CString m_strRowPair;
    int m_bAskSecurity = 0;
    int m_bAskTrader = 0;
    HolderAccount m_account{};
    CString m_strHolderCode;
    int16_t m_nSecMarket = -1;
    int m_bUserChanged = 0;
    CString m_strCpTypeCode;
    CString m_strUnitFace;
    CString m_strClampFmt = "%.2f";
    int m_bCpLooked = 0;
    std::map<int, CString> m_mapTraderCode;
    std::map<int, CString> m_mapTraderName;
    std::map<int, CString> m_mapDealerCode;

private:
    static const CFeatureRoad::Route<CDlg_Zyxyhg_Cs> s_routes[6];

    bool Is(const char* code) const { return m_strCode == code; }
    HWND ListWindow() const { return m_list.m_hWnd; }
    // The list of the mode and tab: contracts, underlying securities or holdings.
    int ListFunction() const;
    void Repaint(std::initializer_list<int> ids);
    // The settings' account of the chosen line of 3017 into m_account (zeroed without one).
    void TakeChosenAccount();
    // The broker's trader code from the configuration, when it names one.
    void ApplyConfiguredTrader();
    // A check's refusal, with the focus on its field.
    void Refuse(const char* text, int focusId);

    CString m_strCode;  // upper case
    CFormWriting m_writing;
    CFeatureRoad m_road;
    std::optional<CRepoReactions> m_reactions;
};
