// The back end's answer to an appropriateness check put before the user: a caption, a main
// content (a text, a page address or HTML), up to six documents to open and read, and up to
// four buttons whose actions the back end assigns (ReadAgreeData). A button closes it with
// IDOK, leaving in the record which button it was; buttons that need the documents read wait
// until every document's check is ticked. In report mode (content kind 3, or the first button
// reporting) the content is an input box and the dialog reports the user's choice with
// request 198 itself.
//
// The caller sets m_pJob (the answered check) and m_pData (a record it owns) before DoModal;
// without them the dialog ends at once with IDCANCEL. It has no close box and swallows Esc
// and Enter; the buttons are its way out.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "core/host_services.h"
#include "ui/host_ctrls.h"
#include "ui/read_agree_data.h"
#include "ui/skin_dialog.h"

class CBrowserCtrl;

class CDlgReadAgree : public CSkinDialog {
public:
    CDlgReadAgree(CAddinObject* pAddin, CWnd* pParent);
    ~CDlgReadAgree() override;

    CKxJobPtr* m_pJob;
    ReadAgreeData* m_pData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnAgreeAll();
    afx_msg void OnDocumentTitle(UINT nID);
    afx_msg void OnButton(UINT nID);

    DECLARE_MESSAGE_MAP()

    // Reports the pressed button's choice; nonzero when the dialog must stay open.
    int ReportAgreement(int button);

private:
    void ShowContent();
    void SizeWindow();
    // The documents' rows from the top; returns the y below them.
    int LayOutDocuments();
    void LayOutBottom(int contentTop);
    bool DocumentsRead(int button);
    // Buttons of the free action always, the others only with all.
    void EnableButtons(bool all);
    void ShowButtonSeconds(int button);
    void Prompt(const char* text);

    CBrowserCtrl* m_pBrowser;
    CRichEditCtrl m_richContent;
    BOOL m_bAgreeAll;
    BOOL m_bDocAgreed[kReadAgreeDocuments];
    CFont m_fontTitle;  // the dialog's, underlined
    BOOL m_bDocOpened[kReadAgreeDocuments];
    CButtonEx m_btnButtons[kReadAgreeButtons];
    CLabel m_lblTitles[kReadAgreeDocuments];
    CLabel m_lblNotes[kReadAgreeDocuments];
    CLabel m_lblCountdown;
    CCheckBoxEx m_chkAgreeAll;
    CWnd* m_pParent;
    int m_nWaitSeconds;
    int m_nButtonSeconds[kReadAgreeButtons];
    RECT m_rcWindow;  // as chosen at start
    BOOL m_bReportMode;
};
