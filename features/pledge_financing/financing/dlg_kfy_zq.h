// The extension of a pledge-financing contract (template 3047, "KFY_ZQ"): the current contract's
// interest and extension rate, and from the trial (function 1886, business type "6") the
// guarantee ratio after the extension, the extensions left, the product type, the extension
// term and the new repurchase date; the order (function 1884) asks for the extension.
#pragma once

#include "features/pledge_financing/financing/kfy_contract_window.h"

class CDlg_Kfyzq : public CKfyContractWindow {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Kfyzq();

    // Enter in the term orders.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnOrder() override;
    void ShowTrial(IKxJob& row) override;

    void AddSecondListFields(CFeatureRequest& request) override;
    void EmptyTrial() override;
    void ShowContract(IKxJob& row, int size, bool chosen) override;
    void QueryTrial() override;

    CComboBox m_cbTerm;

    CString m_strRatio;        // 3067
    CString m_strProductType;  // 3069, sent with the next trial
    CString m_strInterest;     // 3066
    CString m_strExtensions;   // 3068
    CString m_strRate;         // 3221, of the first contract of the contract answer
    // Of the current contract's row.
    CString m_strTradeDate;      // 126
    CString m_strOldRepurchase;  // 127
    CString m_strInitialAmount;  // 250
    // Of the last trial answer.
    CString m_strNewRepurchase;  // 255
};
