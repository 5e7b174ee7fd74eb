// The guard of a window that sends one order at a time: armed with the order's tag when the
// order goes out, cleared by whatever answer carries that tag (good, failed, or a 0x1788 whose
// job the host no longer has), so that no answer path leaves the order button dead.
#pragma once

#include <afxwin.h>

class COrderGuard {
public:
    bool Armed() const { return m_bArmed; }
    void Arm(LPARAM tag) {
        m_bArmed = true;
        m_tag = tag;
    }
    void Clear() { m_bArmed = false; }
    // Clears the guard when the answer's tag is the order's.
    void OnAnswer(LPARAM tag) {
        if (m_bArmed && tag == m_tag) m_bArmed = false;
    }

private:
    bool m_bArmed = false;
    LPARAM m_tag = 0;
};
