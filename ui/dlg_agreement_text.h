// A plain text (an announcement, the upgrade information, an agreement, terms of business, a
// question-and-answer text) in a read-only rich edit, with buttons whose captions follow the
// presentation mode. The caller sets the public members, runs it modally and reads the result:
// IDOK when the user accepted or acknowledged, IDCANCEL when the close button or Esc ended it.
// Addresses in the text are links that open in the browser.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include <cstdint>

class CDlgAgreementText : public CDialog {
public:
    explicit CDlgAgreementText(CWnd* pParent = nullptr);
    ~CDlgAgreementText() override;

    CString m_strText;
    CString m_strInfo;    // the information line; computed in mode 1
    BOOL m_bNoMoreToday;  // out: check 6183, written back by the close button only
    BOOL m_bAccept;       // out: check 1180, likewise
    HICON m_hIcon;
    int m_nMode;     // see the mode table in the source
    int m_nSubType;  // variant of mode 7
    uint8_t m_byMinor;
    uint8_t m_byMajor;
    CString m_strTitle;  // the caption in modes 2 to 14
    RECT m_rcWindow;     // screen placement in the agreement modes
    CWnd* m_pParent;     // centring reference
    int m_nStyleOp;      // at creation: -1 none, 1 add m_dwStyleBits, 0 remove them
    DWORD m_dwStyleBits;
    CString m_strOkText;      // replaces the accept caption when set
    CString m_strCancelText;  // replaces the close caption when set
    BOOL m_bCenter;           // centre on m_pParent after the layout

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnLink(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnAccept();
    afx_msg void OnAcknowledge();
    afx_msg void OnNoMoreToday();
    afx_msg void OnAcceptCheck();
    afx_msg void OnRightsNotice();

    DECLARE_MESSAGE_MAP()

    CRichEditCtrl m_richText;

private:
    void ApplyMode();
    void ApplyAgreementMode();
    void LayOutButtonRow();
    void SizeAcceptForBroker36();
    bool AcceptWaitsForCheck(int checkId) const;
};
