// The framework's part in loading and unloading a module that has an application object.
#pragma once

namespace afx {
// Once the module's static objects are constructed: the application's InitInstance, and its
// PreTranslateMessage sees every message the thread takes from its queue.
void ModuleStartup();
// Before they are destroyed: the filter is removed and ExitInstance runs.
void ModuleShutdown();
// Destroys the module's windows still open and unregisters the framework's window class: the
// DLL's entry runs it on unloading, where a window left behind would call code that is gone and
// a class left registered would outlive its module.
void CloseModuleWindows();
// Defined beside the loader's entry that calls the two (module_entry.cpp on the stand-in, the
// DLL's entry point on Windows); the application object calls it, so that a module with an
// application links that entry.
void LinkModuleEntry();
}  // namespace afx
