// Holds a critical section for the life of the guard, or until Unlock. A null section makes
// the guard do nothing, so callers may guard optional locks unconditionally.
#pragma once

#include "windows.h"

class CLockGuard {
public:
    // A pointer below 0x10000 cannot be a section (it is an id or a handle passed by mistake):
    // it is reported and the guard holds nothing.
    explicit CLockGuard(LPCRITICAL_SECTION pLock);
    virtual ~CLockGuard();
    CLockGuard(const CLockGuard&) = delete;
    CLockGuard& operator=(const CLockGuard&) = delete;

    // Enters pLock and keeps it; a section kept before is neither left nor checked.
    void Lock(LPCRITICAL_SECTION pLock);
    // Leaves the kept section, if any, and forgets it.
    void Unlock(BOOL bIgnored = FALSE);

private:
    LPCRITICAL_SECTION m_pLock;
};
