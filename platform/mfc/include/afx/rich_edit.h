// The rich edit control's wrapper: a CWnd whose operations send the control's own messages.
#pragma once

#include "afx/cstring.h"
#include "afx/wnd.h"
#include "win32/richedit.h"

class CRichEditCtrl : public CWnd {
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // The previous mask.
    DWORD SetEventMask(DWORD dwEventMask);
    DWORD GetEventMask() const;
    void SetSel(long nStartChar, long nEndChar);
    void SetSel(CHARRANGE& cr);
    void GetSel(CHARRANGE& cr) const;
    // The selection into a buffer the caller sized for it; the length copied.
    long GetSelText(LPSTR lpBuf) const;
    CString GetSelText() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    // The position of the match, or -1; the match's range in the record.
    long FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const;
    BOOL SetSelectionCharFormat(CHARFORMAT2& cf);
    BOOL SetDefaultCharFormat(CHARFORMAT2& cf);
    DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const;
    DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const;
    // bSysColor: the system's window colour; the previous colour.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr);
    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    void HideSelection(BOOL bHide, BOOL bPerm);
};
