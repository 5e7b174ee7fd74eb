// The typed wrappers of host controls: each also fetches the control's typed interface, through
// which the dialog sets texts, colours and input limits. They differ only in their identity and
// the type names they are made with.
#pragma once

#include "ui/host_ctrl_wnd.h"

template <class TTyped>
class CTypedHostCtrlWnd : public CHostCtrlWnd {
public:
    using CHostCtrlWnd::Create;

    BOOL ReplaceDlgItem(IAddinPort* host, HWND parent, UINT id) override {
        if (!CHostCtrlWnd::ReplaceDlgItem(host, parent, id)) return FALSE;
        FetchTyped();
        return TRUE;
    }
    // A visible child with an empty text.
    virtual BOOL Create(IAddinPort* host, HWND parent, RECT* rect, UINT id) {
        if (!CHostCtrlWnd::Create(host, parent, rect, id, WS_CHILD | WS_VISIBLE, "")) return FALSE;
        FetchTyped();
        return TRUE;
    }
    // Fetched at each successful creation; only meaningful while a control is held.
    TTyped* GetTyped() const { return m_pTyped; }

protected:
    explicit CTypedHostCtrlWnd(const char* typeName) : CHostCtrlWnd(typeName) {}

    int m_nTypedArg = 0;
    TTyped* m_pTyped = nullptr;

private:
    void FetchTyped() { m_pTyped = static_cast<TTyped*>(m_pControl->QueryTyped(m_nTypedArg)); }
};

// Push buttons.
class CButtonEx : public CTypedHostCtrlWnd<IButtonEx> {
public:
    explicit CButtonEx(const char* typeName = "ButtonEx") : CTypedHostCtrlWnd(typeName) {}
};

// The two buttons of the contract confirmation.
class CCheckButtonEx : public CTypedHostCtrlWnd<IButtonEx> {
public:
    explicit CCheckButtonEx(const char* typeName = "ButtonEx") : CTypedHostCtrlWnd(typeName) {}
};

// "CheckBoxEx" or "CheckButtonEX"; read with the ordinary check-box data exchange.
class CCheckBoxEx : public CTypedHostCtrlWnd<IButtonEx> {
public:
    explicit CCheckBoxEx(const char* typeName = "CheckBoxEx") : CTypedHostCtrlWnd(typeName) {}
};

// "RadioButton" or "RadioButtonEx".
class CRadioButtonEx : public CTypedHostCtrlWnd<IButtonEx> {
public:
    explicit CRadioButtonEx(const char* typeName = "RadioButton") : CTypedHostCtrlWnd(typeName) {}
};

// Static texts and notices.
class CLabel : public CTypedHostCtrlWnd<ILabel> {
public:
    explicit CLabel(const char* typeName = "Label") : CTypedHostCtrlWnd(typeName) {}
};

// Password and passphrase edits: their text is read only through the typed interface.
class CSafeEdit : public CTypedHostCtrlWnd<ISafeEdit> {
public:
    explicit CSafeEdit(const char* typeName = "SafeEdit") : CTypedHostCtrlWnd(typeName) {}
};
