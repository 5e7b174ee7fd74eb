// The early-repurchase window (template 8045): one form column and the host's list, serving
// ten feature codes of the quoted-repurchase contract services. The code's mode
// (bftqzz_mode.h) and the broker arrange the form once (bftqzz_layout.cpp); the list query of
// the mode runs at every activation and after every order (bftqzz_queries.cpp); a chosen row
// fills the form, and the mode's order button sends it (bftqzz_orders.cpp).
#pragma once

#include <afxcmn.h>

#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/quoted_repo_services/early_repurchase/bftqzz_mode.h"
#include "ui/host_ctrls.h"

class DLG_BFTQZZ : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    DLG_BFTQZZ();
    ~DLG_BFTQZZ() override;

    // The entry's feature code; empty without an entry.
    CString FeatureCode() const;
    BftqzzMode Mode() const { return BftqzzModeOf(FeatureCode()); }

    // Empties the chosen contract's fields (and, for broker 32's large-amount reservation, the
    // product's) in the members and the controls.
    void ClearContractFields();
    // The Shenzhen accounts of the settings object's table in combo 3112, not read afresh.
    void LoadShenzhenHolderCombo();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    // Queries, answers and row choice (bftqzz_queries.cpp, bftqzz_rows.cpp).
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListConfirm(WPARAM wParam, LPARAM lParam);
    afx_msg void OnReserveOpChange();
    afx_msg void OnProductChange();
    afx_msg void OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCancelReservedWithdrawal();
    afx_msg void OnProductInfo();
    // Orders and input rules (bftqzz_orders.cpp).
    afx_msg void OnOrder();
    afx_msg void OnContractOrder();
    afx_msg void OnWithdraw();
    afx_msg void OnWithdrawCancel();
    afx_msg void OnAmountChange();
    afx_msg void OnQuantityChange();

    void QueryProductInfo(const CString& productCode);

    DECLARE_MESSAGE_MAP()

    CButtonEx m_btnOrder;
    CButtonEx m_btnContractOrder;
    CButtonEx m_btnWithdraw;
    CButtonEx m_btnWithdrawCancel;
    CLabel m_lblNotice;
    CLabel m_lblCutoff;
    CButtonEx m_btnWithdrawCancel2;
    CButtonEx m_btnProductInfo;
    CEdit m_editAmount;
    CEdit m_editQuantity;
    CString m_strProductCode;
    CString m_strProductName;
    CString m_strAvailAmount;
    CString m_strAmount;
    CComboBox m_cmbReserveOp;
    CComboBox m_cmbProduct;
    CComboBox m_cmbHolder;
    CString m_strCntrKeyNo;
    CString m_strCntrKeyDate;
    CString m_strCntrOrderNo;
    CString m_strCntrRef;
    CHostCtrlWnd m_list{"AddinNList"};
    CString m_strDealDate;
    CString m_strContractNo;
    CString m_strCntrCode;
    CString m_strCntrName;
    CString m_strCntrYield;
    CString m_strCntrAvail;
    CString m_strQuantity;
    CString m_strWithdrawCancelAmount;
    CDateTimeCtrl m_dtReserve;
    CDateTimeCtrl m_dtRepurchase;
    CDateTimeCtrl m_dtValid;
    CString m_strRepurchaseDate;
    CString m_strAvailBalance;
    CString m_strMinAmount;
    CString m_strTradeUnit;
    CString m_strTerm;
    CString m_strMaturityYield;
    CString m_strEarlyYield;
    CString m_strOrderAmount;
    CString m_strReservedAmount;
    int m_bListCreated = 0;
    CString m_strProductRef;
    CString m_strAutoRenewFlag;
    CString m_strProductDoc;
    int m_bProductDoc = 0;
    CString m_strCntrExtra;
    CString m_strCntrMarket;
    CString m_strCntrHolder;
    CString m_strCntrF153;

private:
    void repaint(std::initializer_list<int> ids);
    // Broker 32's large-amount reservation with "预约买入" chosen in combo 3110.
    bool InReservedPurchase() const;
    void EmptyProductFields();

    void OnOrderAnswer(IKxJob& job);
    void OnWithdrawalAnswer(IKxJob& job);
    void OnBalanceAnswer(IKxJob& job);
    void OnProductInfoAnswer(IKxJob& job);
    void OnListAnswer(IKxJob& job);
    void FillProductCombo(IKxJob& job);
    void TakeReservedWithdrawal(IKxJob& job);
    // The chosen row of a cached answer into the form.
    void ReadReservedPurchaseRow(IKxJob& row);
    void ReadContractRow(IKxJob& row);
    void SelectHolderOf(const CString& holderCode);
    // Broker 51's fields of the chosen contract (1227, 125, 123, 153) and the amount (152).
    void AddChosenContract(CFeatureRequest& order) const;
    // Shows a check's message; with a focus id, puts the focus there.
    void Refuse(const char* text, int focusId = 0);

    CFeatureRoad m_road;
    bool m_bWritingForm = false;
};
