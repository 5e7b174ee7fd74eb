// A window object for a window the module does not own (the host's main window) that lasts
// while a dialog runs over it: a temporary one would be freed by the framework's message
// handling under the dialog that keeps it as its parent.
#pragma once

#include <afxwin.h>

class CBorrowedWindow {
public:
    // The window's own object when it has one, else one attached for this object's life; none
    // for a handle that is no window.
    explicit CBorrowedWindow(HWND hwnd) : m_pWnd(CWnd::FromHandlePermanent(hwnd)) {
        if (!m_pWnd && ::IsWindow(hwnd) && m_own.Attach(hwnd)) m_pWnd = &m_own;
    }
    ~CBorrowedWindow() {
        if (m_pWnd == &m_own) m_own.Detach();
    }
    CBorrowedWindow(const CBorrowedWindow&) = delete;
    CBorrowedWindow& operator=(const CBorrowedWindow&) = delete;

    CWnd* Get() const { return m_pWnd; }

private:
    CWnd m_own;
    CWnd* m_pWnd;
};
