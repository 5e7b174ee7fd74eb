/*
 * The kept pointer records whether there is a section to leave. Lock stores it before entering,
 * and Unlock clears it after leaving, so an early Unlock followed by the destructor leaves the
 * section once.
 */
#include "base/sync/lock_guard.h"

#include "base/debug/clib_verify.h"

namespace {

// The lowest 64 KB of the address space is never mapped on Windows.
bool IsPlausibleAddress(const void* p) {
    return reinterpret_cast<UINT_PTR>(p) >= 0x10000;
}

}  // namespace

// Starting from null makes the destructor harmless after either early return; 0xFFFF is reported,
// 0x10000 is entered.
CLockGuard::CLockGuard(LPCRITICAL_SECTION pLock) : m_pLock(nullptr) {
    if (pLock == nullptr) return;
    if (!IsPlausibleAddress(pLock)) {
        ClibVerify(__FILE__, __LINE__, "HIWORD(m_pLock)!=0");
        return;
    }
    Lock(pLock);
}

CLockGuard::~CLockGuard() {
    Unlock();
}

void CLockGuard::Lock(LPCRITICAL_SECTION pLock) {
    m_pLock = pLock;
    if (m_pLock != nullptr) EnterCriticalSection(m_pLock);
}

void CLockGuard::Unlock(BOOL /*bIgnored*/) {
    if (m_pLock == nullptr) return;
    LeaveCriticalSection(m_pLock);
    m_pLock = nullptr;
}
