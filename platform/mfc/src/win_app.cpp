/*
 * Ties a module's application object to the module's start and end, and shows it messages before
 * they are dispatched. The CWinApp constructor records the object in the module state;
 * ModuleStartup finds it there, installs the message filter and then runs InitInstance, while
 * ModuleShutdown removes the filter before ExitInstance. A filtered message goes to
 * PreTranslateMessage, which offers it to the thread's message map or to the windows from its
 * target upwards.
 */
#include "afx/win_app.h"

#include "afx/message_thunks.h"
#include "module_lifetime.h"
#include "win32/user.h"

// The framework's module start-up and shut-down live beside the application class, so that
// every module with an application object links them; the loader's entry into the module calls
// them (module_entry.cpp on the stand-in, the DLL's entry point on Windows).
namespace {

BOOL CALLBACK filterThroughApp(MSG* msg) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWinApp* app = AfxGetApp();
    return app && app->PreTranslateMessage(msg);
}

// Set once start-up has found an application object, so that shutdown never runs ExitInstance
// twice or without a start.
bool g_started = false;

}  // namespace

namespace afx {

void ModuleStartup() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWinApp* app = AfxGetApp();
    if (!app) return;
    g_started = true;
    ::QvAddMessageFilter(&filterThroughApp);
    app->InitInstance();
}

void ModuleShutdown() {
    if (!g_started) return;
    g_started = false;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    ::QvRemoveMessageFilter(&filterThroughApp);
    if (CWinApp* app = AfxGetApp()) app->ExitInstance();
}

}  // namespace afx

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) {
    afx::LinkModuleEntry();
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_pCurrentWinApp = this;
    m_hInstance = state->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // Another application object may have registered since; its entry must survive this one's
    // destruction.
    if (state->m_pCurrentWinApp == this) state->m_pCurrentWinApp = nullptr;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg) {
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), pMsg->message, 0, 0);
    if (!entry) return FALSE;
    LRESULT ignored = 0;
    entry->pfn(this, pMsg->wParam, pMsg->lParam, &ignored);
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    // A message without a window was posted to the thread itself, so there is no window tree to
    // walk.
    if (!pMsg->hwnd) return DispatchThreadMessageEx(pMsg);
    CWnd* mainWnd = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(AfxHandleOf(mainWnd), pMsg)) return TRUE;
    // A window under another root, such as a modeless dialog, still lets the main window see its
    // keys, for accelerators for instance.
    if (mainWnd && ::GetAncestor(pMsg->hwnd, GA_ROOT) != mainWnd->m_hWnd)
        return mainWnd->PreTranslateMessage(pMsg);
    return FALSE;
}

CWinApp* AfxGetApp() {
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWinThread* AfxGetThread() {
    return AfxGetApp();
}

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread ? thread->GetMainWnd() : nullptr;
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    CWinApp* app = AfxGetApp();
    CWnd* main = AfxGetMainWnd();
    // An empty caption is passed rather than null, because the system shows its own error title
    // for null.
    return ::MessageBoxA(main ? main->m_hWnd : nullptr, lpszText,
                         app && app->m_pszAppName ? app->m_pszAppName : "", nType);
}

void AfxEnableControlContainer() {}
