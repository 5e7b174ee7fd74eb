// CDialog: a window made from a dialog template of the resource module, modeless (Create, often
// as a child of a host window) or modal (DoModal runs the dialog's own loop until EndDialog).
#pragma once

#include "afx/wnd.h"

class CDialog : public CWnd {
public:
    // Without a template: the template id comes with Create.
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // IDOK, IDCANCEL or what EndDialog gave; -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // The default moves the members to the controls (UpdateData(FALSE)); TRUE lets the dialog
    // put the focus on its first control.
    virtual BOOL OnInitDialog();
    // The default reads the controls back (UpdateData(TRUE)) and ends the dialog with IDOK;
    // a value that fails to read keeps it open.
    virtual void OnOK();
    virtual void OnCancel();
    // Dialog keys (Tab, arrows, Enter, Esc) for this dialog and its controls.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void GotoDlgCtrl(CWnd* pWndCtrl);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void SetDefID(UINT nID);
    DWORD GetDefID() const;

    UINT m_nIDHelp = 0;

protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

// The dialog procedure of the framework's dialogs: WM_INITDIALOG reaches OnInitDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
