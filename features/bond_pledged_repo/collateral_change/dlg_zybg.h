// The collateral-change window of a Shenzhen bond pledged repurchase contract (template 3062,
// "SZZY_ZYBG"): the user picks an open contract in the host's list, names the bonds that leave
// it and those that enter it (or the cash that leaves it) and declares the change as request
// 1862. The broker (zybg_brokers.h) decides the change types, the rows of the form and the
// lists; broker 53 rebuilds the form around trading subjects and tabs over one list.
//   dlg_zybg.cpp      life cycle, form per broker, change types
//   zybg_queries.cpp  requests, answers and chosen rows
//   zybg_order.cpp    checks, confirmation and the order
//   zybg_fields.cpp   field reactions, pickers and keys
#pragma once

#include <afxcmn.h>

#include <map>

#include "core/settings.h"
#include "core/zoom_feature_dlg.h"
#include "features/bond_pledged_repo/collateral_change/zybg_brokers.h"
#include "features/bond_pledged_repo/common/repo_reactions.h"
#include "features/common/feature_road.h"
#include "features/common/form_writing.h"
#include "features/common/holder_table.h"
#include "ui/host_ctrls.h"

class CDlgZYBG : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlgZYBG();
    ~CDlgZYBG() override;

    // Tab, Down or Enter: from the swap-out code to its quantity; in the swap-in quantity they
    // order. The terms take no keys.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUserChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnChangeType();
    // Requests, answers and chosen rows (zybg_queries.cpp).
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRowChosen(WPARAM wParam, LPARAM lParam);
    // The order (zybg_order.cpp).
    afx_msg void OnOrder();
    // Field reactions and pickers (zybg_fields.cpp).
    afx_msg void OnChangeSwapOutCode();
    afx_msg void OnChangeSwapInCode();
    afx_msg void OnChangeSwapOutQty();
    afx_msg void OnChangeAgreementNo();
    afx_msg void OnChangeRemark();
    afx_msg void OnChangeCpTraderCode();
    afx_msg void OnKillFocusCpTraderCode();
    afx_msg void OnSelChangeTrader();
    afx_msg void OnSelChangeCpDealer();
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnPositionQuery();

    DECLARE_MESSAGE_MAP()

    void LayoutForBroker();
    void LayoutSubjectForm();
    void FillHolderCombo();
    void ClearForm();

    void FetchDictionary();
    void QueryContracts();
    void QueryByTab();
    void QueryCollateral();
    void QuerySecurity(const CString& code, WPARAM tag);
    void QueryCounterpartyInfo();
    static CString MakeCacheKey(long function);

    LRESULT OnCounterpartyAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnSecurityAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnCollateralAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnContractsAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnContractChosen(int row);
    LRESULT OnCollateralChosen(int row);

    CComboBox m_cbHolder;
    CComboBox m_cbChangeType;
    CComboBox m_cbSwapOutNature;
    CComboBox m_cbSwapInNature;
    CComboBox m_cbOwnSubject;
    CComboBox m_cbCpDealer;
    CComboBox m_cbCpTrader;
    CEdit m_edSwapOutQty;
    CEdit m_edRemark;
    CEdit m_edAgreementNo;
    CTabCtrl m_tab;
    CLabel m_lblNotice;
    CButtonEx m_btnPositionQuery;
    CHostCtrlWnd m_listContracts{"AddinNList"};
    CHostCtrlWnd m_listCollateral{"AddinNList"};
    int m_bListCreated = 0;

    CString m_strSwapOutCode;
    CString m_strSwapOutQty;
    CString m_strSwapInCode;
    CString m_strSwapInQty;
    CString m_strSwapOutAmount;
    CString m_strTraderCode;
    CString m_strTraderName;
    CString m_strCpTraderCode;
    CString m_strCpTraderName;
    CString m_strRemark;
    CString m_strAgreementNo;
    CString m_strContractNo;
    CString m_strCpSubjectCode;
    CString m_strCpSubjectName;
    CString m_strCpSubjectType;
    CString m_strTerms;

    WORD m_wQueryFunc = 1866;
    int m_bLayoutDone = 0;
    HolderTable m_accounts;
    HolderAccount m_curAccount{};
    int m_bUserChanged = 0;
    CString m_strRowAction;
    CString m_strCpTypeCode;
    int m_bCpLooked = 0;
    CString m_strOwnSubjectCode;
    std::map<int, CString> m_mapTraderCode;
    std::map<int, CString> m_mapTraderName;

private:
    static const CFeatureRoad::Route<CDlgZYBG> s_routes[6];

    const ZybgBroker& Broker() const { return ZybgBrokerOf(g_nQSID); }
    CString FeatureCode() const;
    // The account of the holder combo's chosen line into m_curAccount; none chosen: an empty
    // account.
    void TakeChosenAccount();
    // The list that shows the collateral and takes its dictionary: list 101, or for broker 53
    // its one list.
    HWND CollateralList() const;
    void Repaint(std::initializer_list<int> ids);

    CFormWriting m_writing;
    CFeatureRoad m_road;
    CRepoReactions m_reactions;
};
