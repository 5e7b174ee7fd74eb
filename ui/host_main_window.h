// The host's main window as the parent of a dialog the module shows over it, borrowed for the
// dialog's run, and the place such a dialog covers.
#pragma once

#include <afxwin.h>

#include "host/addin_port.h"
#include "ui/borrowed_window.h"

class CHostMainWindow {
public:
    explicit CHostMainWindow(IAddinPort* host)
        : m_host(host), m_hwnd(host ? host->GetMainHwnd() : nullptr), m_window(m_hwnd) {}

    // Null without a main window or a window object for it: the dialog is not shown.
    CWnd* Get() const { return m_hwnd ? m_window.Get() : nullptr; }
    // The main window's client area in screen coordinates.
    RECT ClientOnScreen() const {
        RECT client{};
        m_host->GetMainRect(&client);
        ::MapWindowPoints(m_hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
        return client;
    }

private:
    IAddinPort* m_host;
    HWND m_hwnd;
    CBorrowedWindow m_window;
};
