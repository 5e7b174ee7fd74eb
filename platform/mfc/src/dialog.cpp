/*
 * Runs dialogs made from templates, modal or modeless, on top of the window class and its data
 * exchange. Both ways of opening tie the object to the window while the system creates it, so
 * WM_INITDIALOG already finds the object and OnInitDialog can fill the controls. OK saves the
 * controls back and closes only if that succeeds; Cancel closes without saving.
 */
#include "afx/dialog.h"

#include "afx/message_thunks.h"
#include "afx/win_app.h"
#include "window_creation.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    // FALSE leaves every other message to the dialog manager's default handling.
    if (message != WM_INITDIALOG) return FALSE;
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
    // The result goes back to the dialog manager, where TRUE asks it to set the default focus.
    return dialog ? dialog->OnInitDialog() : TRUE;
}

// The dialog manager's own handling runs the dialog procedure, and so OnInitDialog.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    return Default();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    if (m_hWnd) return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    // Must be in place before the call below, which sends WM_INITDIALOG before it returns.
    mfc::WindowCreation creation(this);
    HWND hWnd = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDTemplate),
                                     AfxHandleOf(pParentWnd), &AfxDlgProc, 0);
    return hWnd != nullptr && m_hWnd == hWnd;
}

INT_PTR CDialog::DoModal() {
    // An object serves one window at a time. -1 is also what DialogBoxParam returns on failure.
    if (m_hWnd) return -1;
    // The owner is the given parent, else the main window, else the thread's active window.
    HWND owner = AfxHandleOf(m_pParentWnd);
    if (!owner) owner = AfxHandleOf(AfxGetMainWnd());
    if (!owner) owner = ::GetActiveWindow();
    mfc::WindowCreation creation(this);
    return ::DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nIDTemplate), owner,
                             &AfxDlgProc, 0);
}

void CDialog::EndDialog(int nResult) {
    ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // On failure the dialog stays open, with the focus already on the control at fault.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST) return FALSE;
    // Keys for windows outside this dialog are left to the caller.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
    // A TRUE result means the message has been processed and must not be translated or dispatched
    // again.
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    // The TRUE in lParam makes wParam a window handle. With FALSE, as in the two methods below,
    // wParam is a direction: 0 for next, nonzero for previous.
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(AfxHandleOf(pWndCtrl)), TRUE);
}
void CDialog::NextDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 0, FALSE);
}
void CDialog::PrevDlgCtrl() const {
    SendMessage(WM_NEXTDLGCTL, 1, FALSE);
}
void CDialog::SetDefID(UINT nID) {
    SendMessage(DM_SETDEFID, nID);
}
DWORD CDialog::GetDefID() const {
    // The low word is the identifier, and the high word is DC_HASDEFID when there is a default
    // button.
    return static_cast<DWORD>(SendMessage(DM_GETDEFID));
}
