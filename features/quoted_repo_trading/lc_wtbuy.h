// The entrusted and reserved purchase window of Shenzhen quoted repurchase: one class and one
// template (3007) for "LC_WTBUY_SZ" and "LC_YYBUY_SZ". The form on the left is arranged once
// per code and broker when the window starts (lc_wtbuy_layout.cpp); the host's list on the
// right offers the products; choosing one asks for its details, and the order button checks,
// confirms and sends the order (lc_wtbuy_order.cpp).
#pragma once

#include <afxcmn.h>

#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/common/latest_request.h"
#include "ui/host_ctrls.h"

class CDlg_LC_WTBUY : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_LC_WTBUY();
    ~CDlg_LC_WTBUY() override;

    CString FeatureCode() const;
    bool IsReservation() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnQuantitySpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnQuantityChanged();
    afx_msg void OnTradeUnitChanged();
    afx_msg void OnProductChosen();
    afx_msg void OnProductEditChosen();
    afx_msg void OnRenewClicked();
    afx_msg void OnOrder();
    afx_msg void OnKindTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnFaqClicked();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    LRESULT OnProductListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnProductDetailAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    void QueryProductList();
    void QueryProductDetail(const CString& productCode);
    void ClearProductFacts();
    void LoadAccounts();
    // A product code taken from the editable combo (broker 96): its facts, or none.
    void TakeTypedProduct(const CString& productCode);
    // The missing-permission prompt: OK opens the agreement feature, else the facts go.
    void PromptForPermission();

    CComboBox m_cmbAccount;
    CComboBox m_cmbProduct;
    CComboBox m_cmbProductEdit;
    CComboBox m_cmbRenewChoice;
    CTabCtrl m_tabKind;
    CDateTimeCtrl m_dtpRenewEnd;
    CString m_strProductText;
    CString m_strTerm;
    CString m_strProductName;
    CString m_strYield;
    CString m_strReserveDate;
    CString m_strAvailable;
    CString m_strMaxQty;
    CString m_strQuantity;
    CString m_strEarlyYield;
    CString m_strAmount;
    CString m_strTradeUnit;
    int m_bRenew = 1;
    COleDateTime m_dtRenewEnd;
    CLabel m_lblAccount;
    CLabel m_lblTerm;
    CLabel m_lblProduct;
    CLabel m_lblName;
    CLabel m_lblYield;
    CLabel m_lblAvailable;
    CLabel m_lblMax;
    CLabel m_lblQuantity;
    CCheckBoxEx m_chkRenew;
    CButtonEx m_btnOrder;
    CLabel m_lblNotice;
    CLabel m_lblFaq;
    CHostCtrlWnd m_wndList{"AddinNList"};
    CComboBox* m_pProductCombo = &m_cmbProduct;
    HolderTable m_accounts;
    int m_bListCreated = 0;
    CString m_strOrderKey;
    int m_nNoticeFlag = -1;
    CString m_strNoticeText;
    CString m_strRowEndDate;

private:
    static const CFeatureRoad::Route<CDlg_LC_WTBUY> s_routes[3];

    CFeatureRoad m_road;
    CLatestRequest m_detailRequest;
};
