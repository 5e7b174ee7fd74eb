// The framework's module start-up and shut-down. The start-up runs once the module's static
// objects are constructed (this library is linked after the module's own code, so its
// initialiser comes later), the shut-down before they are destroyed (static destructors run
// after every finaliser of the module).
#include "afx/win_app.h"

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
