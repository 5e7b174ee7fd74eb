#include <algorithm>

#include "afx/cstring.h"
#include "afx/module_state.h"

BOOL CString::LoadString(UINT id) {
    m_text.clear();
    const win32res::ModuleResources* res = QvFindModuleResources(AfxGetResourceHandle());
    if (!res) return FALSE;
    const win32res::StringEntry* end = res->strings + res->stringCount;
    const win32res::StringEntry* hit = std::lower_bound(
        res->strings, end, id, [](const win32res::StringEntry& e, UINT key) { return e.id < key; });
    if (hit == end || hit->id != id) return FALSE;
    m_text = hit->text ? hit->text : "";
    return TRUE;
}
