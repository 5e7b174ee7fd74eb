// The buy window of quoted-repurchase products: one class and one template (8041) for three
// feature codes, "LC_BUY" (Shanghai products), "LC_BUY_SZ" and "WY_BUY_SZ" (Shenzhen mode).
// The form on the left is arranged once per broker and feature code when the window starts
// (lc_buy_layout.cpp); the host's product list fills the right. Choosing a product asks for
// its details, which fill the form (lc_buy_products.cpp).
#pragma once

#include <initializer_list>

#include <afxcmn.h>
#include <afxdisp.h>
#include <afxext.h>

#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/holder_table.h"
#include "features/common/product_combo.h"
#include "ui/host_ctrls.h"

class CDlg_LC_BUY : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_LC_BUY();
    ~CDlg_LC_BUY() override;

    // The window's feature code; empty without an entry.
    CString FeatureCode() const;
    BOOL IsShenzhen() const { return m_bShenzhen; }
    const HolderTable& Accounts() const { return m_accounts; }
    const CString& MinAmountText() const { return m_strMinAmount; }
    // What the chosen product's detail left for the order.
    const CString& DetailParam() const { return m_strDetailParam; }
    const CString& ShenzhenParam() const { return m_strSzParam; }
    int NoticeFlag() const { return m_nNoticeFlag; }
    const CString& NoticeText() const { return m_strNoticeText; }
    const CString& DueDate() const { return m_strDueDate; }
    int RenewWanted() const { return m_bRenew; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSelchangeProduct();
    afx_msg void OnOrder();
    afx_msg void OnChangeAmount();
    afx_msg void OnDeltaposAmountSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRenewCheck();
    afx_msg void OnRenewSameTerm();
    afx_msg void OnRenewOneDay();
    afx_msg void OnRenewModeNotify() {}
    afx_msg void OnEndlessRenew();
    afx_msg void OnIncomeCalculator();
    afx_msg void OnDestroy();
    afx_msg void OnProductInfo();
    afx_msg LRESULT OnListLinkClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListContractClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUserChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowMarked(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    void QueryProductList();
    void QueryProductDetail(const CString& productCode);
    LRESULT OnProductListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnProductDetailAnswer(IKxJob& job, LPARAM tag);
    void ClearProductFields();
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    void ResendOrder();
    void ShowContractDocument(bool fromOrder);

    // The account table and its combo; nothing unless accounts are used (bHaveGDDM or
    // Shenzhen mode).
    void LoadHolderAccounts();
    void FillAccountComboSZ();
    void FillAccountCombo();
    // The form rules of the start: group 1 before the date picker, group 2 after it.
    void SetupLayout();
    void SetupLayoutAfterDates();

    CComboBox m_cmbAccount;
    CDateTimeCtrl m_dtpEndDate;
    CEdit m_edtAmount;
    CComboBox m_cmbProduct;
    CComboBox m_cmbSegment;
    CString m_strTradeUnit;
    CString m_strAvailable;
    CString m_strTerm;
    CString m_strYield;
    CString m_strEarlyYield;
    CString m_strRollPeriods;
    CString m_strProductName;
    CString m_strMinAmount;
    CString m_strMaxBuyAmount;
    CString m_strAmount;
    int m_bRenew = 0;
    CString m_strMaxQty;
    CString m_strApproxQty;
    int m_bRenewSameTerm = 0;
    int m_bRenewOneDay = 0;
    CComboBox m_cmbRenewMode;
    CString m_strQuantity;
    CString m_strRenewFlag;
    int m_bRenewBox = 0;
    int m_bEndlessRenew = 0;
    CString m_strRenewEndText;
    CString m_strDailyQuota;
    CHostCtrlWnd m_wndList{"AddinNList"};
    CButtonEx m_btnOrder;
    CLabel m_lblNotice;
    CLabel m_lblHint;
    CLabel m_lblMinAmount;
    CButtonEx m_btnProductInfo;
    CString m_strDueDate;
    CString m_strDetailParam;
    int m_bListCreated = 0;
    int m_bOrdering = 0;
    HolderTable m_accounts;  // the records and their count
    CString m_strRenewable;
    CString m_strRowParam;
    int m_nNoticeFlag = -1;
    CString m_strNoticeText;
    CBitmapButton m_btnCalc;
    CString m_strOrderStep;
    // Broker 39's last order, for its confirmed resend: fixed-width texts, each cut to its
    // width less one byte.
    struct SavedOrder {
        char market[4];
        char holder[32];
        char business[4];
        char product[32];
        char amount[32];
        char renew[4];
        char endDate[32];
        char reserved[4];
    } m_savedOrder = {};
    static_assert(sizeof(SavedOrder) == 144);
    int m_bShenzhen = 0;
    CString m_strSzParam;
    CString m_strKeyName;
    CString m_strKeyYield;
    CString m_strVarietyCode;
    CString m_strKeyParam;
    CWnd* m_pCalcDlg = nullptr;
    HWND m_hCalcWnd = nullptr;  // its window: the page deletes itself once it is closed
    CString m_strRenewNotice;
    CString m_strLastProduct;
    CString m_strProductInfoUrl;
    int m_bHasProductInfo = 0;
    int m_bUserChanged = 0;
    CString m_strCheckParam;
    CString m_strContractParam;
    CString m_strContractCode;

    CFeatureRoad m_road;
    // The product detail whose answer fills the form: the latest one asked for.
    CLatestRequest m_detailRequest;

private:
    static const CFeatureRoad::Route<CDlg_LC_BUY> s_routes[6];

    // The list learns which product list it shows before any answer.
    void PrimeProductList();
    // Whether the income-calculator page this window opened is still open.
    bool IncomeCalculatorOpen() const;
    // The key the product list answer is cached under.
    CString ProductListKey() const;
    // The fields a list row's product code comes from: in the combo and for a chosen row.
    ProductCodeFields ComboCodeFields() const;
    ProductCodeFields ChosenRowCodeFields() const;
    // Selects the first account line of the market type; none leaves the selection.
    void SelectAccountOfMarket(int market);
    // The row's account type: field 125, or field 100 when that is empty.
    static CString RowAccountType(IKxJob& row);
    // The detail answer's renewal controls, by broker and field 665.
    void ApplyRenewal(IKxJob& row, int renewable);
    void RenewalOffered();
    void RenewalRefused();
    void SetEndDate(const COleDateTime& date);
    // The product-information button after an activation or a refresh.
    void ResetProductInfo();
    void RepaintItems(std::initializer_list<int> ids);
    bool IsContractCode() const;  // broker 32 with "WY_BUY_SZ"
    // The chosen product line and its text; -1 when none is chosen.
    int ChosenProduct(CString& productCode) const;
    // The order's parts: its checks (false: refused and said), the holder code, the texts of
    // its confirmation, and the request.
    bool PassesOrderChecks(const CString& productCode);
    CString OrderHolderCode();
    CString ConfirmationText(const CString& holder, const CString& productCode) const;
    CFeatureRequest OrderRequest(int market, const CString& holder, const CString& productCode,
                                 const CString& checkText);
    // Says a refusal of the order, moving the focus to the control (0 leaves it).
    void RefuseOrder(const char* text, int focusId, bool owned = true);
    COleDateTime EndDate() const;
    // Broker 52 shows the amount in lots of 100.
    void ShowQuantityInLots();
    // The two renewal-at-maturity checks exclude each other; broker 22's notice unticks them.
    void OnRenewAtMaturity(int& clicked, int& other);
    // The renewal end date's first value and range.
    void SetUpEndDate();
    void placeList();
    // Runs form rules over this window's form.
    void applyLayout(void (*rules)(struct BuyLayout&));
};
