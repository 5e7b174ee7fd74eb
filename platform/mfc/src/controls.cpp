/*
 * Turns the methods of the static, button, edit and combo box wrappers into window messages to the
 * control, which holds all the state. Each Create passes the system's window class name to
 * CWnd::Create, and nearly every other method is one Send whose result is cast to the return type.
 * Errors are not translated: a combo box method hands back CB_ERR (-1) just as the control
 * reported it.
 */
#include "afx/controls.h"

#include "control_messages.h"

namespace {

using mfc::Send;

// Only the address travels, but SendMessage returns after the control has handled the message, so
// a temporary string is long-lived enough.
LPARAM textParam(LPCTSTR text) {
    return mfc::PointerParam(text);
}

}  // namespace

// --- Static -----------------------------------------------------------------------------------

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CWnd::Create("STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}
// Gives back the icon shown before, or null; nothing here destroys either one.
HICON CStatic::SetIcon(HICON hIcon) {
    return Send<HICON>(this, STM_SETICON, reinterpret_cast<WPARAM>(hIcon));
}
HICON CStatic::GetIcon() const {
    return Send<HICON>(this, STM_GETICON);
}

// --- Button -----------------------------------------------------------------------------------

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID) {
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
int CButton::GetCheck() const {
    return Send<int>(this, BM_GETCHECK);
}
void CButton::SetCheck(int nCheck) {
    Send(this, BM_SETCHECK, static_cast<WPARAM>(nCheck));
}
// The result is a set of bits, not one value: a checked button with the focus gives BST_CHECKED |
// BST_FOCUS, 1 | 8 = 9.
UINT CButton::GetState() const {
    return Send<UINT>(this, BM_GETSTATE);
}
// Changes the pushed look only; the check state stays as it was.
void CButton::SetState(BOOL bHighlight) {
    Send(this, BM_SETSTATE, static_cast<WPARAM>(bHighlight));
}
UINT CButton::GetButtonStyle() const {
    // The button's own style bits sit in the low word of the window style, so 0x40000003 (WS_CHILD
    // with BS_AUTOCHECKBOX) gives 3.
    return GetStyle() & 0xFFFF;
}
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    Send(this, BM_SETSTYLE, nStyle, bRedraw);
}

// --- Edit -------------------------------------------------------------------------------------

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}
// Receives both positions as full 32-bit values, so it also works past 65535, where the packed
// form below cannot. The end is the position after the last selected character.
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD start = 0, end = 0;
    Send(this, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}
// Start is in the low word and end in the high word; the control answers -1 when a position does
// not fit in 16 bits.
DWORD CEdit::GetSel() const {
    return Send<DWORD>(this, EM_GETSEL);
}
// A range of 0 to -1 selects everything, and a start of -1 removes the selection. EM_SETSEL does
// not scroll by itself, hence the second message.
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    Send(this, EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    if (!bNoScroll) Send(this, EM_SCROLLCARET);
}
void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll) {
    // The SHORT casts bring back the sign of each half: 0xFFFF0000 becomes start 0 and end -1,
    // which selects all, where a plain HIWORD would give 65535.
    SetSel(static_cast<SHORT>(LOWORD(dwSelection)), static_cast<SHORT>(HIWORD(dwSelection)),
           bNoScroll);
}
// Without a selection the text goes in at the caret.
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    Send(this, EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), textParam(lpszNewText));
}
// Limits what the user can type; text already there or set by the program is not cut.
void CEdit::LimitText(int nChars) {
    Send(this, EM_LIMITTEXT, static_cast<WPARAM>(nChars));
}
UINT CEdit::GetLimitText() const {
    return Send<UINT>(this, EM_GETLIMITTEXT);
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    return Send<BOOL>(this, EM_SETREADONLY, static_cast<WPARAM>(bReadOnly));
}
void CEdit::SetPasswordChar(TCHAR ch) {
    // The cast to BYTE stops a character of 0x80 or above from being sign-extended into a huge
    // WPARAM. Zero turns masking off.
    Send(this, EM_SETPASSWORDCHAR, static_cast<BYTE>(ch));
}
TCHAR CEdit::GetPasswordChar() const {
    return Send<TCHAR>(this, EM_GETPASSWORDCHAR);
}
BOOL CEdit::GetModify() const {
    return Send<BOOL>(this, EM_GETMODIFY);
}
void CEdit::SetModify(BOOL bModified) {
    Send(this, EM_SETMODIFY, static_cast<WPARAM>(bModified));
}
// An empty control still counts as one line.
int CEdit::GetLineCount() const {
    return Send<int>(this, EM_GETLINECOUNT);
}
void CEdit::SetMargins(UINT nLeft, UINT nRight) {
    // The left margin goes in the low word and the right in the high one: 4 and 6 are sent as
    // 0x00060004.
    Send(this, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}
BOOL CEdit::Undo() {
    return Send<BOOL>(this, EM_UNDO);
}
// Deletes the selection, not the whole text.
void CEdit::Clear() {
    Send(this, WM_CLEAR);
}
void CEdit::Copy() {
    Send(this, WM_COPY);
}
void CEdit::Cut() {
    Send(this, WM_CUT);
}
void CEdit::Paste() {
    Send(this, WM_PASTE);
}

// --- Combo box --------------------------------------------------------------------------------

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::GetCount() const {
    return Send<int>(this, CB_GETCOUNT);
}
int CComboBox::GetCurSel() const {
    return Send<int>(this, CB_GETCURSEL);
}
// Passing -1 clears the selection, and CB_ERR is then the normal result.
int CComboBox::SetCurSel(int nSelect) {
    return Send<int>(this, CB_SETCURSEL, static_cast<WPARAM>(nSelect));
}
// In a list with CBS_SORT the new index depends on the sort order, so use the returned one.
int CComboBox::AddString(LPCTSTR lpszString) {
    return Send<int>(this, CB_ADDSTRING, 0, textParam(lpszString));
}
// An index of -1 appends, and the list is not re-sorted.
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
    return Send<int>(this, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), textParam(lpszString));
}
int CComboBox::DeleteString(UINT nIndex) {
    return Send<int>(this, CB_DELETESTRING, nIndex);
}
void CComboBox::ResetContent() {
    Send(this, CB_RESETCONTENT);
}
// The buffer needs room for GetLBTextLen characters and the terminator.
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
    return Send<int>(this, CB_GETLBTEXT, static_cast<WPARAM>(nIndex),
                     reinterpret_cast<LPARAM>(lpszText));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    const int length = GetLBTextLen(nIndex);
    if (length == CB_ERR) {
        rString.Empty();
        return;
    }
    // The terminator lands on the string's own one, so length is enough. A longer old text is not
    // shrunk by GetBuffer; ReleaseBuffer cuts it at the new terminator.
    GetLBText(nIndex, rString.GetBuffer(length));
    rString.ReleaseBuffer();
}
int CComboBox::GetLBTextLen(int nIndex) const {
    return Send<int>(this, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex));
}
// Matches a prefix without regard to case, starting after nStartAfter and wrapping round; -1
// searches from the top.
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
    return Send<int>(this, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), textParam(lpszString));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    return Send<int>(this, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart),
                     textParam(lpszFind));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
    return Send<int>(this, CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter),
                     textParam(lpszString));
}
// A bad index gives CB_ERR, which cannot be told from a stored -1; GetItemDataPtr then returns
// that value, not null.
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return Send<DWORD_PTR>(this, CB_GETITEMDATA, static_cast<WPARAM>(nIndex));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return Send<int>(this, CB_SETITEMDATA, static_cast<WPARAM>(nIndex),
                     static_cast<LPARAM>(dwItemData));
}
void* CComboBox::GetItemDataPtr(int nIndex) const {
    return reinterpret_cast<void*>(GetItemData(nIndex));
}
// The list stores just the address; whoever allocated the data still has to free it.
int CComboBox::SetItemDataPtr(int nIndex, void* pData) {
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
void CComboBox::ShowDropDown(BOOL bShowIt) {
    Send(this, CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt));
}
BOOL CComboBox::GetDroppedState() const {
    return Send<BOOL>(this, CB_GETDROPPEDSTATE);
}
int CComboBox::GetDroppedWidth() const {
    return Send<int>(this, CB_GETDROPPEDWIDTH);
}
int CComboBox::SetDroppedWidth(UINT nWidth) {
    return Send<int>(this, CB_SETDROPPEDWIDTH, nWidth);
}
// Index -1 means the selection field instead of a list item.
int CComboBox::GetItemHeight(int nIndex) const {
    return Send<int>(this, CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex));
}
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return Send<int>(this, CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), cyItemHeight);
}
BOOL CComboBox::LimitText(int nMaxChars) {
    return Send<BOOL>(this, CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars));
}
DWORD CComboBox::GetEditSel() const {
    return Send<DWORD>(this, CB_GETEDITSEL);
}
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    // Start is the low word and end the high word, so 0 and -1 pack to 0xFFFF0000, which selects
    // all the text.
    return Send<BOOL>(this, CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar));
}
