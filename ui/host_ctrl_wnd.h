// A control that the host creates by type name ("ButtonEx", "Label", "AddinNList", ...) so that
// it takes the host's skin and, for password edits, its protected input. The wrapper adopts the
// control's window handle without subclassing it: its own message map never sees the control's
// messages, and it serves the dialog only as a handle for the ordinary window operations. The
// host owns the control and its window; the wrapper gives it back and never destroys the window.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"

class CHostCtrlWnd : public CWnd {
public:
    explicit CHostCtrlWnd(const char* typeName);
    ~CHostCtrlWnd() override;

    // Puts a host control in place of the parent's item with the id: same rectangle, style,
    // text (up to 259 characters), id and tab position; the item is destroyed. 0 when there is
    // no such item, its rectangle is empty or the host makes no control; the item then stays.
    virtual BOOL ReplaceDlgItem(IAddinPort* host, HWND parent, UINT id);
    // 1 when the host made the control. A control held before goes back to its host first.
    // A null host gives 0 and leaves a held control alone.
    virtual BOOL Create(IAddinPort* host, HWND parent, RECT* rect, UINT id, DWORD style,
                        const char* text);
    // Gives the held control back to the host; nothing when none is held.
    void DestroyControl();

protected:
    CString m_strType;
    IAddinPort* m_pHost = nullptr;  // not referenced
    IControl* m_pControl = nullptr;
};
