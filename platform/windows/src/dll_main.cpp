// The framework's entry into a DLL with an application object, as the framework's own library
// provides it: the runtime has constructed the module's static objects before it calls the
// entry on loading, and destroys them only after the entry returned on unloading.
#include <windows.h>

#include "../../mfc/src/module_lifetime.h"

void afx::LinkModuleEntry() {}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) afx::ModuleStartup();
    if (reason == DLL_PROCESS_DETACH) {
        afx::CloseModuleWindows();
        afx::ModuleShutdown();
    }
    return TRUE;
}
