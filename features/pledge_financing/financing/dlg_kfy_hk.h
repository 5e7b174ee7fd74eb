// The repayment of a pledge-financing contract (template 3048, "KFY_HK"): the trial (function
// 1886, business type "7") gives the contract's date, financing amount, expected repurchase
// amount, product type and term; the order (function 1884) repays after a short confirmation.
#pragma once

#include "features/pledge_financing/financing/kfy_contract_window.h"

class CDlg_Kfyhk : public CKfyContractWindow {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_Kfyhk();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnOrder() override;
    void ShowTrial(IKxJob& row) override;
    void AfterOrder() override { QueryList(); }

    void AddSecondListFields(CFeatureRequest& request) override;
    void EmptyTrial() override;
    void ShowContract(IKxJob& row, int size, bool chosen) override;
    void QueryTrial() override;

    CString m_strDate;         // 3232
    CString m_strProductType;  // 3069
    CString m_strRepurchase;   // 3233
    CString m_strAmount;       // 3063
    CString m_strTerm;         // 3046
};
