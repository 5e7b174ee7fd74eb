/*
 * Drives a rich edit window by turning calls into window messages: small values travel in WPARAM
 * and LPARAM, structures and text by address, and the reply is cast to the caller's type. Nothing
 * is cached here; selection, formats and event mask live in the control itself. A window has to be
 * created or attached before the other calls have anything to talk to.
 */
#include "afx/rich_edit.h"

#include <string>

#include "control_messages.h"

using mfc::PointerParam;
using mfc::Send;

// The system knows this window class only once the rich edit library is loaded; without it
// creation fails and the result is FALSE.
BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(RICHEDIT_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
}
DWORD CRichEditCtrl::SetEventMask(DWORD dwEventMask) {
    return Send<DWORD>(this, EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask));
}
DWORD CRichEditCtrl::GetEventMask() const {
    return Send<DWORD>(this, EM_GETEVENTMASK);
}
// 0 and -1 select the whole text; two equal positions just place the caret.
void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
    CHARRANGE range{static_cast<LONG>(nStartChar), static_cast<LONG>(nEndChar)};
    SetSel(range);
}
void CRichEditCtrl::SetSel(CHARRANGE& cr) {
    Send(this, EM_EXSETSEL, 0, PointerParam(&cr));
}
void CRichEditCtrl::GetSel(CHARRANGE& cr) const {
    Send(this, EM_EXGETSEL, 0, PointerParam(&cr));
}
// The message carries no buffer size, so lpBuf must have room for the whole selection and its
// terminating zero.
long CRichEditCtrl::GetSelText(LPSTR lpBuf) const {
    return Send<long>(this, EM_GETSELTEXT, 0, PointerParam(lpBuf));
}
CString CRichEditCtrl::GetSelText() const {
    CHARRANGE range;
    GetSel(range);
    std::string text(static_cast<size_t>(range.cpMax - range.cpMin) + 1, '\0');
    GetSelText(text.data());
    return CString(text.c_str());
}
void CRichEditCtrl::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
    Send(this, EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), PointerParam(lpszNewText));
}
long CRichEditCtrl::FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const {
    return Send<long>(this, EM_FINDTEXTEX, dwFlags, PointerParam(pFindText));
}
// The caller fills in cbSize and dwMask beforehand; attributes not named in the mask keep their
// value.
BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2& cf) {
    return Send<BOOL>(this, EM_SETCHARFORMAT, SCF_SELECTION, PointerParam(&cf));
}
BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2& cf) {
    return Send<BOOL>(this, EM_SETCHARFORMAT, SCF_DEFAULT, PointerParam(&cf));
}
DWORD CRichEditCtrl::GetSelectionCharFormat(CHARFORMAT2& cf) const {
    return Send<DWORD>(this, EM_GETCHARFORMAT, SCF_SELECTION, PointerParam(&cf));
}
DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT2& cf) const {
    return Send<DWORD>(this, EM_GETCHARFORMAT, SCF_DEFAULT, PointerParam(&cf));
}
// A nonzero bSysColor selects the system window colour and makes the control ignore cr.
COLORREF CRichEditCtrl::SetBackgroundColor(BOOL bSysColor, COLORREF cr) {
    return Send<COLORREF>(this, EM_SETBKGNDCOLOR, static_cast<WPARAM>(bSysColor),
                          static_cast<LPARAM>(cr));
}
BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly) {
    return Send<BOOL>(this, EM_SETREADONLY, static_cast<WPARAM>(bReadOnly));
}
void CRichEditCtrl::HideSelection(BOOL bHide, BOOL bPerm) {
    Send(this, EM_HIDESELECTION, static_cast<WPARAM>(bHide), static_cast<LPARAM>(bPerm));
}
