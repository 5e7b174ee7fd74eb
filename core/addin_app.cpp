/*
 * Holds the module's single application object, installs its string table from InitInstance to
 * ExitInstance, and filters messages before dispatch. PreTranslateMessage notes user activity with
 * the host, applies the busy rules, then offers the message up the window chain and at last to the
 * main window. TRUE from a stage ends the handling.
 */
#include "core/addin_app.h"

namespace {

constexpr char kStringTableName[] = "noname";
constexpr int kStringBufferSize = 10240;

}  // namespace

CAddinApp theApp;

BEGIN_MESSAGE_MAP(CAddinApp, CWinApp)
END_MESSAGE_MAP()

CAddinApp::CAddinApp() : CWinApp(nullptr), m_pAddin(&m_addin) {}

BOOL CAddinApp::InitInstance() {
    AfxEnableControlContainer();
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        SetCurrentResStringTable(&m_strings, AfxGetInstanceHandle(), kStringTableName,
                                 kStringBufferSize);
    }
    return CWinApp::InitInstance();
}

int CAddinApp::ExitInstance() {
    SetCurrentResStringTable(nullptr, nullptr, kStringTableName, kStringBufferSize);
    return CWinApp::ExitInstance();
}

bool CAddinApp::refusedWhileBusy(IAddinPort* host, const MSG* msg) {
    // Mouse moves set the wait cursor at most and then go on; they are never swallowed.
    if (msg->message == WM_MOUSEMOVE || msg->message == WM_NCMOUSEMOVE) {
        if (host->IsBusy()) SetCursor(LoadCursor(nullptr, IDC_WAIT));
        return false;
    }
    // The range 0x0201 to 0x0209 takes in left, right and middle button messages, but not the
    // wheel (0x020A), keys or non-client clicks.
    if (msg->message >= WM_LBUTTONDOWN && msg->message <= WM_MBUTTONDBLCLK && host->IsBusy()) {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return true;
    }
    return false;
}

BOOL CAddinApp::walkParents(IAddinPort* host, MSG* msg, CWnd* stop) {
    for (HWND window = msg->hwnd; window; window = ::GetParent(window)) {
        // Only windows with a permanent CWnd in the module's map answer for themselves; other
        // handles go to the host.
        if (CWnd* own = CWnd::FromHandlePermanent(window)) {
            if (own->PreTranslateMessage(msg)) return TRUE;
        } else if (host && host->PreTranslateForeign(window, msg)) {
            return TRUE;
        }
        if (stop && window == stop->GetSafeHwnd()) break;
    }
    return FALSE;
}

BOOL CAddinApp::PreTranslateMessage(MSG* msg) {
    if (!msg->hwnd && DispatchThreadMessageEx(msg)) return TRUE;

    IAddinPort* host = m_addin.GetHost();
    if (host && (msg->message == WM_LBUTTONDOWN || msg->message == WM_KEYDOWN))
        host->OnUserActivity();
    if (host && refusedWhileBusy(host, msg)) return TRUE;

    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWnd* mainWnd = AfxGetMainWnd();
    if (msg->hwnd && walkParents(host, msg, mainWnd)) return TRUE;
    if (mainWnd && msg->hwnd && CWnd::FromHandle(msg->hwnd)->GetTopLevelParent() != mainWnd)
        return mainWnd->PreTranslateMessage(msg);
    return FALSE;
}
