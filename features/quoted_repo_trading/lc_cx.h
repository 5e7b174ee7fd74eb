// The query window of quoted repurchase: one class and one template (8043) for the 32 query
// codes. The code chooses the query kind, the list function, the date row, the filters and the
// notices (lc_cx_modes.cpp, lc_cx_layout.cpp); the request is built by lc_cx_query.cpp. The
// host's list shows every answer (lc_cx_answers.cpp); the filters and the row actions work on
// the answer's cached copy (lc_cx_rows.cpp).
#pragma once

#include <afxcmn.h>

#include "core/zoom_feature_dlg.h"
#include "features/common/feature_road.h"
#include "features/quoted_repo_trading/lc_cx_query.h"
#include "ui/host_ctrls.h"

class CDlg_LC_CX : public CZoomFeatureDlg {
public:
    static IFeature* CreateObject();
    const FEATURE_CLASS_RECORD* GetClassRecord() override;

    CDlg_LC_CX();
    ~CDlg_LC_CX() override;

    // The window's feature code; empty without an entry.
    CString FeatureCode() const;
    int Kind() const { return m_nKind; }
    int Function() const { return m_wFunction; }
    const CString& Title() const { return m_strTitle; }
    BOOL IsShenzhen() const { return m_bShenzhen; }

    // Sets the kind, function, title and Shenzhen flag from the code and the broker, and the
    // notices some brokers show.
    void SetModeByCode();
    BOOL UsesDateRange() const;
    // Checks the inputs and sends the list query (for broker 7's agreed repurchase first the
    // dictionaries its filters lack).
    void SendQuery();
    // 1 when the request for dictionary number (0 type, 1 market, 2 status) went out.
    BOOL QueryDictionary(int number);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnQuery();
    afx_msg void OnExport();
    afx_msg void OnLastWeek();
    afx_msg void OnLastMonth();
    afx_msg void OnLastQuarter();
    afx_msg void OnKindTabChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRepoCodeChosen();
    afx_msg void OnCodeChanged();
    afx_msg void OnActionChosen();
    afx_msg void OnInfo();
    afx_msg LRESULT OnListRowChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListLink(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListContract(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSessionChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

    LRESULT OnFailedAnswer(IKxJob& job, int function, LPARAM tag);
    void OnDictionaryAnswer(IKxJob& job, LPARAM tag);
    void OnTotalsAnswer(IKxJob& job);
    void OnListAnswer(IKxJob& job, int function);
    // Fills a filter combo and its code table from the answer's comma lists of codes and
    // texts, in their order, and selects the first entry.
    void FillDictCombo(char (&codeTable)[50][8], CComboBox& combo, const char* codes,
                       const char* texts);
    // Fills the repurchase-code filter with "全部" and the codes of the cached answer.
    void FillRepoCodeCombo();

    CComboBox m_cmbStatus;
    CComboBox m_cmbAction;
    CEdit m_edtCode;
    CComboBox m_cmbMarket;
    CComboBox m_cmbType;
    CDateTimeCtrl m_dtpEndDate;
    CDateTimeCtrl m_dtpStartDate;
    CString m_strCount;
    CString m_strCode;
    CString m_strCodeNote;
    CString m_strTitle;
    int m_bAllDates = 0;
    CTabCtrl m_tabKind;
    CHostCtrlWnd m_wndList{"AddinNList"};
    CButtonEx m_btnExport;
    CButtonEx m_btnQuery;
    CLabel m_lblNotice;
    CLabel m_lblNotice2;
    CButtonEx m_btnInfo;
    CButtonEx m_btnWeek;
    CButtonEx m_btnMonth;
    CButtonEx m_btnQuarter;
    CToolTipCtrl m_tipTotals;
    int m_bListCreated = 0;
    int m_nKind = 0;
    unsigned short m_wFunction = 2014;
    char m_szTypeCodes[50][8] = {};
    char m_szMarketCodes[50][8] = {};
    char m_szStatusCodes[50][8] = {};
    int m_bShenzhen = 0;
    CString m_strInfoDoc;
    int m_bRowChosen = 0;
    CString m_strRowParam;
    CString m_strRowContract;

private:
    // The list learns the query's function before any answer.
    void PrimeQueryList();
    // The pickers' range, and their first dates when the query shows its date row.
    void SetUpDates();
    // Starts the range days before now and queries.
    void QueryLastDays(int days);
    QueryInputs ReadInputs();
    // The chosen row forgotten (with its keys too when asked); the information button
    // enabled when shown.
    void ClearChosenRow(bool keys);
    // Broker 79's unexpired contracts: the totals line and its explanation.
    bool ShowsTotals() const;
    // Broker 32's history orders: the list filtered by repurchase code.
    bool FiltersByRepoCode() const;
    // The key of the cached answer of the window's query.
    CString CachedListKey() const;
    // Shows the cached answer again. A repurchase code restricts the list to its rows, an
    // empty one lifts that restriction; null leaves the list's restrictions alone.
    void ShowCachedList(IKxJob& answer, const char* repoCode);
    void ShowCount(int rows);
    // The action selector's choice of the query, then the query.
    void QueryChosenAction();
    // Broker 32's failures that the back end's text explains in a box, the orders of the day
    // queried again once.
    void ExplainFailure(IKxJob& job);
    int LoadedBroker() const;
    // What the form rules read, now.
    struct QueryLayout LayoutOf(class CFormEditor& form);

    CFeatureRoad m_road;
    // Broker 32's orders of the day: the failed query was tried again once already.
    bool m_bRetried = false;
};
