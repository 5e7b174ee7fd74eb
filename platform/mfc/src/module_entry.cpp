// The stand-in's loader entry: a shared object's initialisers and finalisers. This library is
// linked after the module's own code, so its initialiser runs once the module's static objects
// are constructed; the finaliser runs before they are destroyed (static destructors run after
// every finaliser of the module).
#include "module_lifetime.h"

namespace {

__attribute__((constructor)) void moduleStartup() {
    afx::ModuleStartup();
}

__attribute__((destructor)) void moduleShutdown() {
    afx::ModuleShutdown();
}

}  // namespace

void afx::LinkModuleEntry() {}
