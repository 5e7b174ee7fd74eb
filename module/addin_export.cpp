// The module's one export: the host reaches the add-in object through it.
#include "core/addin_app.h"

extern "C" __attribute__((visibility("default"))) IAddin* Addin_GetObject() {
    return theApp.m_pAddin;
}
