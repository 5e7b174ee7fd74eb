// The supplementary pledge of a pledge-financing contract (template 3046, "KFY_ZYBC"): a
// position of the "标的持仓" tab becomes the collateral to add to the current contract, the
// trial (function 1886, business type "2") gives the holder, the pledgeable and the required
// quantities, and the order (function 1884) pledges the quantity typed.
#pragma once

#include "features/pledge_financing/financing/kfy_contract_window.h"

class CDlg_KfyBczy : public CKfyContractWindow {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_KfyBczy();

    // Tab, Down and Enter in the quantity step to the code; Enter orders.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnCodeChange();
    void OnOrder() override;
    void ShowTrial(IKxJob& row) override;
    void AfterOrder() override;

    void AddSecondListFields(CFeatureRequest& request) override;
    void EmptyTrial() override;
    void ShowContract(IKxJob& row, int size, bool chosen) override;
    void OnSecondTabRow(int row) override;
    void QueryTrial() override;
    void ClearInput();
    void RepaintForm();

    DECLARE_MESSAGE_MAP()

    CEdit m_editCode;

    CString m_strProductType;  // 3066
    CString m_strPledgeable;   // 3226
    CString m_strRequired;     // 3227
    CString m_strCode;         // 3029
    CString m_strQuantity;     // 3057
    CString m_strName;         // 3208
    CString m_strTerm;         // 3046
    CString m_strHolder;       // 3228
    // Of the last trial answer: the positions query's field 1228.
    CString m_strPositionKey;
    // Of the current contract's row: the positions query's field 125.
    CString m_strContractMarket;
};
