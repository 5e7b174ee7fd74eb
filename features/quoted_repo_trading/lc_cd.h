// The cancel-and-operate window: one class and one template (8042) for the quoted-repurchase
// codes that act on the user's contracts, reservations and orders (early repurchase, cancels,
// reservations, renewal changes), the agreed-repurchase cancel and the stock-pledge repurchase.
// The feature code picks the mode (lc_cd_modes.h); the window lists the mode's rows, the user
// ticks or picks some and operates, and the window sends one request per row
// (lc_cd_request.h) and sums the batch up once all are answered.
#pragma once

#include <vector>

#include <afxcmn.h>

#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/row_batch.h"
#include "features/quoted_repo_trading/lc_cd_layout.h"
#include "features/quoted_repo_trading/lc_cd_modes.h"
#include "ui/host_ctrls.h"

class CDlg_LC_CD : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_LC_CD();
    ~CDlg_LC_CD() override;

    int Mode() const { return m_nMode; }
    int ListFunction() const { return m_nListFunc; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnExport();
    afx_msg void OnOperate();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnRefresh();
    afx_msg void OnRenewAdd();
    afx_msg void OnRenewModify();
    afx_msg void OnAmountChange();
    afx_msg void OnAmountKillFocus();
    afx_msg void OnAmountSetFocus();
    afx_msg void OnModifyAmount();
    afx_msg void OnBuyBack();
    afx_msg void OnReserveStop();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListSelect(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListConfirm(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    void SetModeByCode();
    void QueryList();
    // One request for the row of the cached list, the batch's size as its tag.
    void SubmitSelected(int row, int batchSize);
    void OnReserveRowChosen(int row);
    // Whether the two amounts differ as numbers.
    static BOOL AmountDiffers(const char* amount, const char* original);
    void ShowAmountEdit(BOOL show);

    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);

    CDateTimeCtrl m_dtReserve;
    CString m_strCount;
    CString m_strAmount;
    CEdit m_editAmount;
    CString m_strOpName;
    CHostCtrlWnd m_list{"AddinNList"};
    CButtonEx m_btnOperate;
    CButtonEx m_btnExport;
    CButtonEx m_btnRefresh;
    CButtonEx m_btnSelectNone;
    CButtonEx m_btnSelectAll;
    CButtonEx m_btnRenewAdd;
    CButtonEx m_btnRenewModify;
    CButtonEx m_btnModifyAmount;
    CLabel m_lblNotice;
    int m_bListCreated = 0;
    // The batch's answers, failures and their reasons; it counts the requests it sent.
    CRowBatch m_batch;
    CString m_strLastFailure;
    int m_nMode = kCdNoMode;
    int m_nListFunc = 0;
    int m_nRenewOp = kRenewNone;
    int m_bShenzhen = 0;
    CString m_strRowRef;
    int m_nChosenRow = -1;
    int m_bAmountEditPending = 0;
    CString m_strOrigAmount;
    CString m_strEditRow;
    int m_bReserveStop = 0;
    CString m_strCode;  // the entry's feature code, as the mode was chosen for it

private:
    static const CFeatureRoad::Route<CDlg_LC_CD> s_routes[20];

    CString FeatureCode() const;
    CdState State() const;
    // The box of a text with the window's caption "提示" and the icon.
    int Say(const char* text, UINT flags);
    // Starts a batch, submits the rows, and closes it (busy ended when nothing went out).
    void SubmitBatch(const std::vector<int>& rows);
    void ShowBatchSummary();
    void OnAmountCellPicked(const char* rowText, const char* cellText);
    CdLayout layoutOf(CFormEditor& form, const CdState& state);

    CFeatureRoad m_road;
};
