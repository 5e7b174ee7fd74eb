// The Shanghai declaration window of bond pledged agreement repurchase (template 3058): one form
// for eight feature codes (shzyhg_form.h) beside the host's list of positions, declarations,
// contracts or quotes. The code and the broker lay the form out once (shzyhg_layout.cpp); the
// list queries, answers and chosen rows are in shzyhg_lists.cpp, the type reaction and field
// rules in shzyhg_fields.cpp, the checks and the order in shzyhg_order.cpp.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <cstdint>

#include "core/settings.h"
#include "core/zoom_feature_dlg.h"
#include "features/bond_pledged_repo/common/repo_reactions.h"
#include "features/bond_pledged_repo/shanghai/shzyhg_form.h"
#include "features/common/feature_road.h"
#include "features/common/form_writing.h"
#include "features/common/holder_table.h"
#include "ui/host_ctrls.h"

class CDlgShzyhg : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlgShzyhg();
    ~CDlgShzyhg() override;

    // The chain of the 51/52 combined forms, Enter along the form; the host's hook is not
    // offered these keys.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The owner type of the login profile ("UID", attribute F450): its index, -1 without a
    // client or the section.
    static int ReadInvestorType(IAddinPort* host);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    DECLARE_MESSAGE_MAP()

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelchangeDeclType();
    afx_msg void OnOrder();
    afx_msg void OnKillFocusYield();
    afx_msg void OnChangeSecCode();
    afx_msg void OnKillFocusQty();
    afx_msg void OnChangeYield();
    afx_msg void OnQueryQuote();
    afx_msg void OnKillFocusAmount();
    afx_msg void OnChangeRemark();
    afx_msg void OnSelchangeDirection() {}
    afx_msg void OnSelchangePledgeeType();
    afx_msg void OnQueryByAgreementNo();
    afx_msg void OnKillFocusRemark();
    afx_msg void ShowSupplementaryTerms();
    afx_msg void OnClickTermsCheck();
    afx_msg void OnSelchangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUserChanged(WPARAM wParam, LPARAM lParam);

    // The lists (shzyhg_lists.cpp).
    void FillAccountCombo();
    void QueryList(const char* typeText);
    void ResetForm();
    CString GetAnswerCacheKey(WORD function) const;
    void QueryForTab();
    void ShowQueryBar();
    void HideQueryBar();
    void FetchDictionary();
    int QueryDictList(int listFunction);
    // The bond lookup (shzyhg_fields.cpp).
    void LookupBond();
    int SendBondQuery(int market, const char* holderCode, const char* bondCode, int field130,
                      char field213, int field166);

    CComboBox m_cbDisposalFlag;
    CDateTimeCtrl m_dtStart;
    CDateTimeCtrl m_dtEnd;
    CEdit m_edRemark;
    CEdit m_edSecCode;
    CEdit m_edQty;
    CComboBox m_cbPledgeeType;
    CDateTimeCtrl m_dtRepoDate;
    CComboBox m_cbDeclType;
    CComboBox m_cbDirection;
    CComboBox m_cbHolder;
    CComboBox m_cbDisposalFlag2;
    CComboBox m_cbOwnerType;
    CTabCtrl m_tab;
    CString m_strRefNo;
    CString m_strYield;
    CString m_strQty;
    CString m_strAmount;
    CString m_strCpDealerCode;
    CString m_strCpDealerName;
    CString m_strCpTraderCode;
    CString m_strSecCode;
    CString m_strOrigApplyDate;
    CString m_strSecName;
    CString m_strTraderCode;
    CString m_strDealerCode;
    CString m_strOrigTradeNo;
    CString m_strPledgeeName;
    CString m_strRemark;
    CTime m_dateRepo;
    CEdit m_edYield;
    CString m_strHaircut;
    CString m_strRepoInterest;
    CString m_strPledgeFace;
    CString m_strActualDays;
    CString m_strTerms;
    CString m_strAgreementNo2;
    CString m_strGraceDays2;
    int m_bTermsChecked = 0;
    CString m_strAgreementNo;
    CString m_strGraceDays;
    CString m_strQueryAgreementNo;
    CHostCtrlWnd m_list{"AddinNList"};
    CLabel m_lblNotice;
    CLabel m_lblTip;
    CLabel m_lblTermsLink;
    HolderTable m_accounts;  // with its count, m_nAccounts
    int m_bUserChanged = 0;
    CString m_strFeatureCode;
    WORD m_wQueryFunc = 0;
    int m_bListCreated = 0;
    int m_bLayoutDone = 0;
    int m_bQueryByAgreementNo = 0;
    int m_bRowIsFollowUp = 0;
    int m_nDeclKind = -1;
    HolderAccount m_curAccount{};
    CString m_strRowAction;
    int m_nLastTypeSel = 0;
    CString m_strRowPart13;
    WORD m_wUnused1 = 0xffff;
    WORD m_wUnused2 = 0;
    int m_bRowChosen = 0;
    WORD m_wMarket = 0xffff;
    CString m_strQuoteKey;
    CString m_strHaircutRate;
    int m_bQuoteQueried = 0;
    CString m_strRowExtra;

private:
    static const CFeatureRoad::Route<CDlgShzyhg> s_routes[7];

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnDictionaryAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnBondAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    // The list of the form as activation and reload ask for it: the type reaction of the
    // extended form, the plain query otherwise.
    void QueryForm();
    // "SHZYJYYCODE", when configured, as the own trader code.
    void TakeConfiguredTrader();
    // Broker 53's pages whose lists come by the dictionary road.
    bool OnDictionaryPage() const;
    // The failing check's box (stop icon) with the focus on its field (none for 0); false when
    // it passes.
    bool Refuse(bool fails, const char* text, int focus, UINT caption = 10014);
    // The row's fields into the form (shzyhg_rows.cpp).
    void FillFromRow(IKxJob& row, int t);
    // The type reaction's parts (shzyhg_fields.cpp).
    void PlaceDisposalRow52(int t);
    void QuoteTypeChosen(int t);
    void AnswerTypeChosen(int t);
    void ShowPledgeeTypes();
    void PlaceSecondBlock15(int t);
    void PlaceOwnerRows53();
    // The account of the chosen line into m_curAccount.
    void TakeChosenAccount();
    void ComputeHaircut();
    // One step of the 51/52 chain from the focused control (shzyhg_keys.cpp).
    void StepChain(bool backward);
    // The order's checks in their order (shzyhg_order.cpp); false at the first that fails.
    bool OrderChecksPass(const CString& today, const CString& repoDate, int t);

    ShzyCode Code() const { return ShzyCodeOf(m_strFeatureCode); }
    bool Is(ShzyCode code) const { return Code() == code; }
    ILabel* Label(const CLabel& label) const { return label.m_hWnd ? label.GetTyped() : nullptr; }
    void ArrangeForm();
    void Repaint(std::initializer_list<int> ids);

    CFeatureRoad m_road;
    CFormWriting m_writing;
    CRepoReactions m_reactions;
};
