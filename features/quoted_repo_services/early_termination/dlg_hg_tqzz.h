// The early-termination window ("LC_HGTQZZ"): lists the user's quoted-repurchase contracts
// (request 2012, kept in the host's answer cache across activations until the host's entry
// command drops it), lets the user pick one by its trade number in the list or the combo, and
// sends the early-termination order 2002 for the amount typed, without a confirmation. A
// Shanghai contract ends whole: its amount is fixed to what can still be repurchased.
#pragma once

#include <cstdint>

#include "features/common/cached_list_dlg.h"
#include "features/common/feature_road.h"
#include "ui/host_ctrls.h"

class CDlg_HgTqzz : public CCachedListDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_HgTqzz();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContractChange();
    afx_msg void OnAll();
    afx_msg void OnTerminate();
    afx_msg void OnAmountChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    CString ListKey() const override;
    void ClearForm() override;
    void QueryList() override;
    // The list primed again.
    void ReloadSession() override;
    void PrimeContractList();
    void FillContractCombo();

    DECLARE_MESSAGE_MAP()

    CComboBox m_cbContract;
    CString m_strProductName;
    CString m_strAvailable;
    CString m_strAmount;
    CEdit m_editAmount;
    CString m_strProductCode;
    CString m_strMarketName;
    CButtonEx m_btnAll;
    CButtonEx m_btnTerminate;
    CString m_strCode;
    uint16_t m_nListFunction = 1114;
    uint16_t m_nMode = 0;
    int m_bInitialised = 0;

private:
    static const CFeatureRoad::Route<CDlg_HgTqzz> s_routes[2];

    // The road's order guard is the submitting mark: armed while order 2002 is unanswered.
    CFeatureRoad m_road;
};
