// Controls that the host creates by type name, so that they take the host's skin (and, for
// password edits, its protected input). A dialog template holds a placeholder item where each
// goes; the dialog's data exchange replaces it by the host control with the same id. The
// wrapper only holds the control: the host owns it and its window.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"
#include "host/host_controls.h"

class CHostCtrlWnd : public CWnd {
public:
    explicit CHostCtrlWnd(const char* typeName);
    ~CHostCtrlWnd() override;

    // 1 when the placeholder with the id in parent was replaced by a host control.
    virtual BOOL ReplaceDlgItem(IAddinPort* host, HWND parent, UINT id);
    // 1 when a control exists afterwards; a control held before goes back to the host first.
    virtual BOOL Create(IAddinPort* host, HWND parent, RECT* rect, UINT id, DWORD style,
                        const char* text);
    // Gives the held control back to the host.
    void DestroyControl();

protected:
    CString m_strType;
    IAddinPort* m_pHost = nullptr;
    IControl* m_pControl = nullptr;
};

// A host control with its typed interface.
template <typename Typed>
class CTypedHostCtrl : public CHostCtrlWnd {
public:
    using CHostCtrlWnd::CHostCtrlWnd;

    BOOL ReplaceDlgItem(IAddinPort* host, HWND parent, UINT id) override {
        if (!CHostCtrlWnd::ReplaceDlgItem(host, parent, id)) return FALSE;
        queryTyped();
        return TRUE;
    }
    virtual BOOL Create(IAddinPort* host, HWND parent, RECT* rect, UINT id) {
        if (!CHostCtrlWnd::Create(host, parent, rect, id, WS_CHILD | WS_VISIBLE, "")) return FALSE;
        queryTyped();
        return TRUE;
    }
    Typed* GetTyped() const { return m_pTyped; }

protected:
    int m_nTypedArg = 0;
    Typed* m_pTyped = nullptr;

private:
    void queryTyped() { m_pTyped = static_cast<Typed*>(m_pControl->QueryTyped(m_nTypedArg)); }
};

class CButtonEx : public CTypedHostCtrl<IButtonEx> {
public:
    CButtonEx() : CTypedHostCtrl("ButtonEx") {}
};

class CLabel : public CTypedHostCtrl<ILabel> {
public:
    CLabel() : CTypedHostCtrl("Label") {}
};

class CSafeEdit : public CTypedHostCtrl<ISafeEdit> {
public:
    CSafeEdit() : CTypedHostCtrl("SafeEdit") {}
};
