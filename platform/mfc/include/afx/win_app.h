// CWinThread and CWinApp: the module's application object. It is a static object of the module;
// loading the module constructs it and the framework's start-up then runs InitInstance; unloading
// runs ExitInstance before the object is destroyed. While it lives, every message the window
// model takes from the queue passes its PreTranslateMessage first.
#pragma once

#include "afx/wnd.h"

// Handler of a message posted to the thread (no window): void handler(WPARAM, LPARAM).
#define ON_THREAD_MESSAGE(message, memberFxn) \
    AFX_ENTRY(message, 0, 0, 0, (&afx::msg::ThreadMessage<ThisClass, memberFxn>))

class CWinThread : public CCmdTarget {
public:
    CWnd* m_pMainWnd = nullptr;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    // Thread messages go to the map's ON_THREAD_MESSAGE handlers; then the message's window and
    // its parents up to the main window have their say, then the main window for a message of
    // another top-level window. Nonzero: handled, not to be dispatched.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Runs the ON_THREAD_MESSAGE handler of a message without a window; FALSE when none.
    virtual BOOL DispatchThreadMessageEx(MSG* pMsg);

    DECLARE_MESSAGE_MAP()
};

class CWinApp : public CWinThread {
public:
    // Becomes the application object of the module state it is constructed in.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    LPCTSTR m_pszAppName;
    HINSTANCE m_hInstance = nullptr;

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
// A box of the application: owned by its main window, captioned with its name.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// ActiveX controls need nothing from the framework here; kept for the application's start-up.
void AfxEnableControlContainer();

namespace afx::msg {
template <class T, auto F>
void ThreadMessage(CCmdTarget* t, WPARAM w, LPARAM l, LRESULT*) {
    (static_cast<T*>(t)->*F)(w, l);
}
}  // namespace afx::msg
