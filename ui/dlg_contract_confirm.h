// One web page (a contract, a risk disclosure, an agreement, a notice) in an embedded browser,
// which the user confirms or refuses. A presentation mode adds an agreement check that must be
// ticked before the confirm button works, and a forced reading time during which the confirm
// button or the checks stay disabled while a label counts the seconds down.
//
// The caller sets the public members, runs it modally and reads only the result: IDOK when the
// user confirmed, anything else refused or closed. With m_bModal 0 (broker 42 runs it modeless)
// its buttons destroy the window instead of ending the dialog.
#pragma once

#include <afxwin.h>

#include "ui/host_ctrls.h"
#include "ui/skin_dialog.h"

class CBrowserCtrl;

class CDlgContractConfirm : public CSkinDialog {
public:
    CDlgContractConfirm(CAddinObject* pAddin, CWnd* pParent);
    ~CDlgContractConfirm() override;

    CString m_strUrl;        // the page's address, or its HTML text (see m_bHtmlText)
    RECT m_rcWindow;         // screen placement; an empty rectangle keeps the template's
    CString m_strTitle;      // the caption, when not empty
    int m_nMode;             // presentation mode: see the mode table in the source
    int m_nSubType;          // variant of modes 3 and 7
    CString m_strCheckText;  // replaces the check's text in modes 3 and 8, when not empty
    BOOL m_bWideCheck;       // the check spans from the left edge to the confirm button
    BOOL m_bHtmlText;  // m_strUrl is the HTML text itself (so is it in mode 20 without post data)
    CString m_strPostData;  // posted with the navigation
    int m_nSeconds;         // forced reading time in modes 5, 6 and 23
    BOOL m_bHighlight;      // mode 6: the emphasis of brokers 39 and 51
    BOOL m_bCenter;         // centre on the parent after the layout
    BOOL m_bModal;
    BOOL m_bAutoClose;  // mode 7, broker 42: the window closes itself after 30 seconds

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter confirms only where the confirm button could be pressed.
    void OnOK() override;

    afx_msg void OnConfirm();
    afx_msg void OnRefuse();
    afx_msg void OnCheck1();
    afx_msg void OnCheck2();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    void ShowPage();
    void LayOut();
    void ApplyMode();
    void ApplyAgreementCheck();
    void ApplyReadingMode();
    void ApplySupplementMode();
    void HighlightForBroker39();
    void HighlightForBroker51();
    void ApplyTimedConfirm();
    // The one button left stands where Cancel stood.
    void PutConfirmInCancelsPlace();
    // Shows the label with the seconds left and starts the timer that ends the wait with the
    // countdown beside it.
    void StartCountdown(UINT_PTR endTimer);
    void ShowSecondsLeft();
    // The check's text and, for mode 6's brokers, the label beside it.
    void SetBothCheckTexts(const char* text);
    void PlaceLabelBesideCheck();
    // The label's font, or the dialog's when the label reports none.
    LOGFONT LabelFont();
    void Close(int result);

    CBrowserCtrl* m_pBrowser;
    BOOL m_bCheck1;
    BOOL m_bCheck2;
    CCheckButtonEx m_btnOK;
    CCheckButtonEx m_btnCancel;
    CLabel m_lblCountdown;
    LOGFONT m_lfCheck;
    CFont m_fontCheck;  // the emphasised check's
};
