/*
 * Finds the handler for a message in an object's chain of message maps and runs it for commands.
 * OnCmdMsg searches through FindMessageEntry, which ends at the root map defined here.
 */
#include "afx/cmd_target.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY noEntries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP root = {nullptr, noEntries};
    return &root;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                                     UINT id) {
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // An entry with a null function ends each list. Ids match as an inclusive range, and the
        // first match wins, so a nearer map overrides its bases.
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e)
            if (e->nMessage == message && e->nCode == code && e->nID <= id && id <= e->nLastID)
                return e;
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, void*) {
    const AFX_MSGMAP_ENTRY* entry =
        FindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
    if (!entry) return FALSE;
    LRESULT ignored = 0;
    // The handler's result is dropped; finding an entry alone counts as handled.
    entry->pfn(this, MAKEWPARAM(nID, nCode), 0, &ignored);
    return TRUE;
}
