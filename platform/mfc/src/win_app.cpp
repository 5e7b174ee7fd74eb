#include "afx/win_app.h"

#include "afx/message_thunks.h"

// The framework's module start-up and shut-down live beside the application class, so that
// every module with an application object links them. The start-up runs once the module's
// static objects are constructed (this library is linked after the module's own code, so its
// initialiser comes later), the shut-down before they are destroyed (static destructors run
// after every finaliser of the module).
namespace {

BOOL CALLBACK filterThroughApp(MSG* msg) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWinApp* app = AfxGetApp();
    return app && app->PreTranslateMessage(msg);
}

bool g_started = false;

__attribute__((constructor)) void moduleStartup() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWinApp* app = AfxGetApp();
    if (!app) return;
    g_started = true;
    ::QvAddMessageFilter(&filterThroughApp);
    app->InitInstance();
}

__attribute__((destructor)) void moduleShutdown() {
    if (!g_started) return;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    ::QvRemoveMessageFilter(&filterThroughApp);
    if (CWinApp* app = AfxGetApp()) app->ExitInstance();
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_pszAppName(lpszAppName) {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    state->m_pCurrentWinApp = this;
    m_hInstance = state->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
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
    if (!pMsg->hwnd) return DispatchThreadMessageEx(pMsg);
    CWnd* mainWnd = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(AfxHandleOf(mainWnd), pMsg)) return TRUE;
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
    return ::MessageBoxA(main ? main->m_hWnd : nullptr, lpszText,
                         app && app->m_pszAppName ? app->m_pszAppName : "", nType);
}

void AfxEnableControlContainer() {}
