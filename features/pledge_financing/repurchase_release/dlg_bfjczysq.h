// The partial release window (template 3011): the chosen stock-pledge contract with what of it
// can be released and its performance-guarantee ratio before and after on the left, the
// contract list in the host's list beside it; the user releases part of the pledged shares,
// bonus shares or dividends. One class serves three feature codes; the variant matters to
// broker 25 only, and the contract's market arranges the form.
#pragma once

#include <cstdint>

#include "core/feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/pledge_financing/repurchase_release/pledge_contract.h"
#include "ui/host_ctrls.h"

class CDlg_BFJCZYSQ : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_BFJCZYSQ();
    ~CDlg_BFJCZYSQ() override;

    // Enter in the release quantity releases.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The contracts, the layout by market and the detail queries (bfjczysq_contract.cpp).
    afx_msg void OnSelchangeContract();
    afx_msg void OnSelchangeReleaseType();
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    // The quantity, its trial and the order (bfjczysq_order.cpp).
    afx_msg void OnChangeQuantity();
    afx_msg void OnKillfocusQuantity();
    afx_msg void OnClickDividend();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnOrder();

    void QueryContracts();
    void QueryReleaseTrial();
    void ClearFields();

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnDetailAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnReleaseTypeAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnTrialAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbContract;
    CComboBox m_cbReleaseType;
    CButtonEx m_btnOrder;
    CCheckBoxEx m_chkDividend{"CheckButtonEX"};
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;

    int16_t m_nVariant = 0;  // 0 "GPZYHG_", 1 "QHJ_", 2 "JFR_"
    int m_nBroker = 0;
    BOOL m_bReleaseDividend = 1;
    int m_nRowSpacing = 0;  // from the contract row to the security row

    CString m_strCode;
    CString m_strName;
    CString m_strQuantity;
    CString m_strRatio;       // before the release
    CString m_strReleasable;  // quantity
    CString m_strDividends;
    CString m_strPayable;   // at maturity: only ever emptied
    CString m_strNewRatio;  // after the release

private:
    static const CFeatureRoad::Route<CDlg_BFJCZYSQ> s_routes[5];

    bool ProductForm() const { return m_nBroker == 25; }
    // The release-type row for market "1", the dividend button for market "0".
    void ArrangeForMarket();
    void QueryDetail();
    void QueryReleaseType(int type);
    // Field 113 of the dividend button as it stands, then broker 25's kind and day rule.
    void AddDividendFields(CFeatureRequest& request) const;
    void repaint(std::initializer_list<int> ids);

    CPledgeContracts m_contracts{*this, m_cbContract};
    CFeatureRoad m_road;
};
