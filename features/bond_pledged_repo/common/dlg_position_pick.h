// The pop-up "持仓查询" in which the user picks one of the positions the back end holds for
// him; the caller reads the security code of the row taken from m_strResult. It works in the
// name of the window that opens it (that window's host, services and feature entry), and filters
// the positions already answered by a security code as it is typed.
//
//   CDlgPositionPick picker(this, this);
//   if (picker.DoModal() != 0) code = picker.m_strResult;
#pragma once

#include <afxwin.h>

#include "features/common/form_writing.h"
#include "ui/host_ctrls.h"
#include "ui/report_list_ctrl.h"
#include "ui/skin_dialog.h"

class CDlgPositionPick : public CSkinDialog {
public:
    CDlgPositionPick(CFeatureImpl* caller, CWnd* parent);

    // The security code of the row last chosen or selected; kept as it was when the picker is
    // cancelled.
    CString m_strResult;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // Asks the list for its current row, then closes with IDOK.
    afx_msg void OnOK() override;
    afx_msg void OnChangeCode();
    afx_msg void OnQuery();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRowChosen(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRowSelected(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Field 140 of the row of the cached positions into the result; false when the host holds
    // no answer or the answer no such row.
    bool ReadResult(int row);
    CString CacheKey() const;

    CLabel m_lblPrompt;
    CButtonEx m_btnOk;
    CButtonEx m_btnQuery;
    CEdit m_edCode;
    CString m_strCode;
    CReportListCtrl m_lcList;  // the template's hidden list view; the positions show in m_list
    CHostCtrlWnd m_list{"AddinNList"};
    int m_bListCreated;
    WORD m_wQueryFunc;
    CFormWriting m_writing;
};
