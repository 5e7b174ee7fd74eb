/*
 * Decides which instance and resource handles the framework uses. The pointer in the current
 * thread state wins when set; otherwise the one static state, built on first use, serves.
 */
#include "afx/module_state.h"

#include "win32/resource_table.h"

#include "thread_state.h"

namespace {

AFX_MODULE_STATE& staticState() {
    static AFX_MODULE_STATE state = [] {
        AFX_MODULE_STATE s;
        // The address of this function lies in this module's code, so the lookup gives this
        // module's handle, not the host program's.
        s.m_hCurrentInstanceHandle = QvModuleHandleOf(reinterpret_cast<const void*>(&staticState));
        s.m_hCurrentResourceHandle = s.m_hCurrentInstanceHandle;
        return s;
    }();
    return state;
}

}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() {
    return &staticState();
}

AFX_MODULE_STATE* AfxGetModuleState() {
    AFX_MODULE_STATE* current = mfc::CurrentThreadState().moduleState;
    return current ? current : &staticState();
}

// Nested switches must end in reverse order, as scopes do, because each restores the pointer it
// found; a null one brings back the static state.
AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state)
    : m_pPrevious(mfc::CurrentThreadState().moduleState) {
    mfc::CurrentThreadState().moduleState = state;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
    mfc::CurrentThreadState().moduleState = m_pPrevious;
}

HINSTANCE AfxGetInstanceHandle() {
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources) {
    AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}
