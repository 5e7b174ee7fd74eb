// The pop-up "选择对方交易信息" with which the bond-repo windows choose a trade's counterparty:
// it asks the back end for the counterparty trade information that matches a lookup value
// (function 1790), lists it, and hands the values of the row taken back. In trader-list mode a
// click on a row also asks for that dealer's trader codes (function 1124), handed back as one
// comma-separated text in m_strPickTrader.
//
//   CDlgDfjyxx picker(this, this);
//   picker.m_strPickTrader = traderCode;  // broker 53's dealer picks: m_strPickDealer
//   picker.m_nColumns = 5;
//   if (picker.DoModal() == IDOK) subject = picker.m_strPickSubjectCode;
#pragma once

#include <afxwin.h>

#include "features/bond_pledged_repo/common/dlg_dfjyxx_base.h"
#include "features/common/feature_request.h"
#include "ui/host_ctrls.h"
#include "ui/report_list_ctrl.h"

class CDlgDfjyxx : public CDlgDfjyxxBase {
public:
    static constexpr int kMaxColumns = 5;

    // The columns inserted and their widths in pixels.
    struct ColumnInfo {
        int count;
        int titleWidths[50];
        int widths[50];
    };

    CDlgDfjyxx(CFeatureImpl* caller, CWnd* parent);

    // The row taken, by column: subject code, client name, subject type, dealer, trader (in
    // trader-list mode the trader codes of the dealer instead). A value the caller placed as
    // the lookup value stays when no row is taken.
    CString m_strPickSubjectCode;
    CString m_strPickName;
    CString m_strPickType;
    CString m_strPickDealer;
    CString m_strPickTrader;
    // 5: the lookup by trader code; 4: the pick by dealer (at most 5).
    int m_nColumns;
    // A click on a row asks for its dealer's traders; taking a row leaves column 4 out.
    int m_bTraderList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnButtonOk();
    afx_msg void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDblClkList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void ResetAnswerState();
    void SetupColumns();
    void QueryList();
    void FillRows();
    void QueryTraders();
    LRESULT OnListAnswer(IKxJob& job, LPARAM tag);
    // The failure's row in red in place of the rows.
    void ShowFailure(const char* text);
    void ShowCount(int rows);
    // The row's cells into the results; column 4 only outside trader-list mode.
    void TakeRow(int row);
    int Columns() const;
    // Field 191 of the list request: broker 53's dealer picks look the dealer up.
    const CString& LookupValue() const;
    CFeatureRequest TraderRequest() const;
    CString ListKey() const;

    CReportListCtrl m_lstInfo;
    CString m_strCount;
    CButtonEx m_btnOk;
    CXHeaderCtrl* m_pHeader;
    ColumnInfo m_columnInfo;
    WORD m_wListFunc;
    int m_bAnswerFailed;
    int m_nRows;  // rows of the last good list answer; -1 until one came
};
