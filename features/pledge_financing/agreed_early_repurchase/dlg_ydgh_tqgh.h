// The agreed-repurchase early repurchase ("YDGH_TQGH") and deferral ("YDGH_YQSQ") window
// (template 3001): one of the account's outstanding contracts chosen in the combo, its terms and
// the trial figures of the applied repurchase date asked of the back end (again after a pause
// once the user moves that date), and the application sent on function 2098; tabs over the
// host's list show the contracts and the product rates. The window, its lists and the detail
// are here; the order and its answer in ydgh_tqgh_order.cpp.
#pragma once

#include <afxcmn.h>
#include <afxmt.h>

#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/pledge_financing/common/agreed_order.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "ui/host_ctrls.h"

class CDlg_YDGH_TQGH : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_YDGH_TQGH();
    ~CDlg_YDGH_TQGH() override;

    // Tab and Down go between the contract and the applied date; Enter on the date orders.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClientChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnOrder();
    afx_msg void OnContractChanged();
    afx_msg void OnFixedDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnApplyDateChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    // A detail or an order answer, told by field 113 of its first row.
    LRESULT OnAgreedAnswer(IKxJob& job, LPARAM tag);
    void OnDetailAnswer(IKxJob& job);
    void OnOrderAnswer(IKxJob& job, int type);

    void QueryList();
    void FillContractCombo();
    void QueryContractDetail();
    // The initial trade date: the agreed repurchase date less the contract's term days.
    void DeriveInitialDate();
    // The days from the initial trade date to the applied date.
    void UpdateTermDays();
    void ClearDetail();

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbContract;
    CDateTimeCtrl m_dtInitial;
    CDateTimeCtrl m_dtRepurchase;
    CDateTimeCtrl m_dtApplied;
    CTabCtrl m_tabs;
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;
    CButtonEx m_btnOrder;

    CString m_strCode;
    CString m_strName;
    CString m_strRate;
    CString m_strAmount;
    CString m_strTermDays;  // shown in 12030
    CString m_strAppliedRate;
    CString m_strAppliedAmount;

    CString m_strContractDays;  // field 6 of the chosen contract's record, "%d"
    unsigned char m_nMarket = 0;
    // The applied date's last change, waiting for its quiet time before the detail is asked.
    int m_bDatePending = 0;
    DWORD m_dwLastChange = 0;
    CCriticalSection m_dateLock;
    // The last order as it went out first, its texts cut to the block's bounds.
    AgreedOrder m_lastOrder;

private:
    static const CFeatureRoad::Route<CDlg_YDGH_TQGH> s_routes[4];

    bool Deferral() const;
    CString FundAccount() const;
    int ContractFunction() const { return Deferral() ? 2076 : 2074; }
    PledgeCacheKey ContractsKey() const;
    void repaint(std::initializer_list<int> ids);

    CPledgeAnswerCache m_cache;
    CFeatureRoad m_road;
};
