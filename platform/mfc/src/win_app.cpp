#include "afx/win_app.h"

#include "afx/message_thunks.h"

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

void AfxEnableControlContainer() {}
