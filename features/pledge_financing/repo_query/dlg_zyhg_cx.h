// The pledge-repo query window (template 3026): one class for the 34 query codes of the
// stock-pledge, financing-product and pledged agreement repurchase families. The code and the
// broker choose the list function, the controls beside the list and the request's fields
// (zyhg_cx_modes.h); the list query, its answer and the filters on the cached answer are in
// zyhg_cx_lists.cpp, the row actions and their batches in zyhg_cx_rows.cpp (each code's order
// in zyhg_cx_actions.h), the batch initial trade's term types and totals in zyhg_cx_totals.cpp,
// the supplementary-terms pane of broker 53 in zyhg_cx_terms.cpp.
#pragma once

#include <afxcmn.h>

#include <functional>

#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/common/row_batch.h"
#include "features/pledge_financing/common/answer_cache.h"
#include "features/pledge_financing/repo_query/zyhg_cx_actions.h"
#include "features/pledge_financing/repo_query/zyhg_cx_modes.h"
#include "ui/host_ctrls.h"

class CDlg_ZYHG_CX : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_ZYHG_CX();
    ~CDlg_ZYHG_CX() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnQueryButton();
    afx_msg void OnExport();
    afx_msg void OnTradeCategoryChanged();
    afx_msg void OnCodeChanged();
    afx_msg void OnContractTypeChanged();
    afx_msg void OnContractStatusChanged();
    // The row actions (zyhg_cx_rows.cpp).
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnActionButton();
    afx_msg LRESULT OnListRows(WPARAM wParam, LPARAM lParam);
    // The term types (zyhg_cx_totals.cpp).
    afx_msg void OnTermTypeChanged();
    // The supplementary-terms pane (zyhg_cx_terms.cpp).
    afx_msg LRESULT OnListRowClicked(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowKey(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListBoundaryRow(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    // The list's function and what the code shows, from the code and the broker.
    void SelectQueryFunction();
    void ShowVariantControls();
    void FillCombos();
    // The list query with the filters of the visible filter controls (zyhg_cx_lists.cpp).
    void QueryList();
    // The activation's first query, also that of a refresh.
    void FirstQuery();
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    LRESULT OnTermTypesAnswer(IKxJob& job, LPARAM tag);
    void ShowCount(IKxJob& job);
    LRESULT OnOrderAnswer(IKxJob& job, LPARAM tag);
    // The row of the cached list into m_row, with the market or holder the action names.
    bool ReadActedRow(const RowAction& action, int row);
    // The row's trial (where the code asks one), question (a single row) and order.
    void ActOnRow(const RowAction& action, int row, int n);
    bool SendTrial(const RowAction& action);
    // The synchronous trial: its time-out and failure said without an owner; false for those.
    bool SendTrial(const CFeatureRequest& trial, const std::function<void(IKxJob&)>& readFirstRow);
    // The batch's one message, then the list asked again.
    void FinishBatch(const RowAction& action, int n);
    void QueryTermTypes();
    void AddRowToTotals(int row);
    void ClearTotals();
    // Row text and key code (38 the row before, 40 the row after) of the list's notification.
    void ShowSupplementaryTerms(const char* rowText, WPARAM key);
    // Broker 53's pane, for the codes that show it.
    bool ShowsTermsPane() const { return m_mode.Has(kShowsTermsPane); }
    void LayOutTermsPane(int cx, int cy);
    // The pane emptied for a new activation; "SHZY_HYCX" keeps what it showed.
    void ClearTermsOnActivation();

    CString m_strCode;
    uint16_t m_wFunction = kDefaultRepoQueryFunction;
    RepoQueryMode m_mode;
    CDateTimeCtrl m_dtStart;
    CDateTimeCtrl m_dtEnd;
    CDateTimeCtrl m_dtInitial;
    CComboBox m_cbTerm;
    CComboBox m_cbCategory;
    CComboBox m_cbStatus;
    CComboBox m_cbType;
    CEdit m_editCode;
    CString m_strCount;
    CString m_strRate;
    CString m_strContract;
    CString m_strSecurity;
    CString m_strInitialTotal;
    CString m_strFees;
    CString m_strReceivable;
    CString m_strInterest;
    CString m_strMaturity;
    CString m_strTerms;
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated = 0;
    CButtonEx m_btnExport;
    CButtonEx m_btnQuery;
    CButtonEx m_btnTickAll;
    CButtonEx m_btnTickNone;
    CButtonEx m_btnAction;
    bool m_bQueryButton = false;
    int m_nRowAction = 0;  // 1 while the ticked rows come from a row click
    CRowBatch m_batch;
    RowActionValues m_row;
    CString m_strError;  // the last failed answer's of the batch
    CString m_strTermCode;
    CString m_strTermFourth;
    int m_nKeptRow = 0;

private:
    PledgeCacheKey ListKey() const;
    bool RowActions() const { return m_mode.Has(kShowsRowActions); }
    // The market text of the trade category: empty for "全部", else its index.
    CString CategoryValue() const;

    CPledgeAnswerCache m_cache{*this};
    CFeatureRoad m_road;
};
