// A page of the host's browser-window module in a modal dialog, which the page answers through
// the trade-callback protocol: "tc.getinfo" asks for the text the dialog was given, "tc.answer"
// hands an answer back (IDOK), "tc.cancel" cancels (IDCANCEL). The callback finds its dialog
// through one process-wide window, so one such dialog is open at a time.
#pragma once

#include "host/ncef_wnd.h"
#include "ui/skin_dialog.h"

class CDlgTradeWeb : public CSkinDialog {
public:
    CDlgTradeWeb(CAddinObject* pAddin, CWnd* pParent);

    // The page's requests: posts them to the dialog and answers at once; 1 when the method is
    // one of the protocol's (compared exactly).
    static int OnTradeCallback(int value, int requestId, const char* method, const char* payload,
                               int value2);

    INCefView* m_pView = nullptr;  // the module's; never deleted here
    CString m_strInfo;             // what the view loads and "tc.getinfo" answers
    CString m_strTitle;            // the caption, when not empty
    CString m_strAnswer;           // the page's answer after IDOK
    CWnd* m_pParent;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnGetInfo(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnConfirm();
    afx_msg void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    // The view's place: the placeholder in client coordinates.
    void FitView();
};
