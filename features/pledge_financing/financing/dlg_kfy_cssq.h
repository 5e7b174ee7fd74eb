// The initial application of a pledge-financing loan (template 3045, "KFY_CSSQ"): the financing
// type, a product of the type and a security of the list beside the form, the amount and the
// pledge quantity; every figure the form shows comes from the back end's trial (function 1886,
// business type "1"), asked again whenever an input of it changes. The order is function 1884.
#pragma once

#include "features/pledge_financing/financing/kfy_window.h"

class CDlg_KfyCssq : public CKfyWindow {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_KfyCssq();

    // Tab, Down and Enter step through the inputs; Enter in the amount orders.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTypeChange();
    afx_msg void OnProductChange();
    afx_msg void OnCodeChange();
    afx_msg void OnAmountChange();
    afx_msg void OnQuantityChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The checks, the confirmation and the order (kfy_cssq_order.cpp).
    void OnOrder() override;
    void AfterOrder() override;

    LRESULT OnSecuritiesAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnProductsAnswer(IKxJob& job, LPARAM tag);
    void ShowTrial(IKxJob& row) override;

    void ClearInput();
    void QueryProducts();
    void QuerySecurities();
    void QueryTrial();
    // The shareholder account of the chosen line: field 123; empty without one.
    CString HolderCode();
    // The market the host gives the code: field 125.
    int CodeMarket() const;

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbHolder;
    CComboBox m_cbProduct;
    CComboBox m_cbType;
    CEdit m_editCode;

    CString m_strInterest;      // 3222
    CString m_strQuota;         // 3223
    CString m_strRate;          // 3221
    CString m_strAmount;        // 3063
    CString m_strCreditLine;    // 3224
    CString m_strFees;          // 3062
    CString m_strMaxAmount;     // 3064
    CString m_strCode;          // 3029
    CString m_strConversion;    // 3061
    CString m_strQuantity;      // 3057
    CString m_strName;          // 3208
    CString m_strTerm;          // 3065
    CString m_strMaxQuantity;   // 3067
    CString m_strPurpose;       // 3066
    CString m_strEarlyRate;     // 3225
    CString m_strExtendedRate;  // 3226

private:
    static const CFeatureRoad::Route<CDlg_KfyCssq> s_routes[4];
};
