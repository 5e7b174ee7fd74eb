// New-share subscription paid from the financing product's special funds (template 3029,
// "HMT_XGSG"): the subscription quotas and the funds that can pay (function 1886, tag 800), the
// lookup of a six-digit code (1886, tag 1886) and the subscription itself (function 1884,
// business type "5"). An order waits for the lookup of the code in the edit, so that it never
// goes out with another security's price and market.
#pragma once

#include "core/feature_dlg.h"
#include "core/settings.h"
#include "features/common/feature_road.h"
#include "features/common/latest_request.h"
#include "ui/host_ctrls.h"

class CDlg_XGSG : public CFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_XGSG();

    // Tab, Down and Enter in the code step to the quantity; Enter in the quantity orders.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCodeChange();
    afx_msg void OnQuantityChange();
    afx_msg void OnOrder();

    LRESULT OnQuotaAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnLookupAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    void ClearInput();
    void QueryQuota();
    void QueryLookup();
    // Fund account, code, business type, then the default holder of the code's market.
    CFeatureRequest FundsRequest();
    void Refuse(UINT text, int focusId);
    void Repaint(std::initializer_list<int> ids);

    DECLARE_MESSAGE_MAP()

    CEdit m_editCode;
    CEdit m_editQuantity;
    CString m_strCode;           // 3029
    CString m_strName;           // 3134
    CString m_strPrice;          // 3135
    CString m_strSubscribable;   // 3136
    CString m_strQuantity;       // 3030
    CString m_strShanghaiQuota;  // 3144
    CString m_strShenzhenQuota;  // 3140
    CString m_strSpecialFunds;   // 3141
    CString m_strOwnFunds;       // 3142
    CString m_strSharesFunds;    // 3143
    CLabel m_lblShanghaiQuota;
    CLabel m_lblShenzhenQuota;
    CLabel m_lblSpecialFunds;
    CLabel m_lblOwnFunds;
    CLabel m_lblSharesFunds;
    CLabel m_lblNotice;
    CButtonEx m_btnOrder;

    // The default holder of the code's market: fields 123 and 125.
    HolderAccount m_holder{};
    // Field 125 of the last lookup answer, sent with the order.
    CString m_strMarket;
    // The code of the lookup that answered for the code in the edit; empty while none has.
    CString m_strLookedUp;
    CString m_strLookupCode;  // the code of the lookup under way

private:
    static const CFeatureRoad::Route<CDlg_XGSG> s_routes[3];

    CLatestRequest m_lookup;
    CFeatureRoad m_road;
};
