/*
 * Restarts, stops and checks a window timer so that a burst of changes leads to a single action.
 */
#include "features/pledge_financing/common/typing_timer.h"

void CTypingTimer::Restart(CWnd& window) const {
    window.KillTimer(m_id);
    window.SetTimer(m_id, m_ms, nullptr);
}

void CTypingTimer::Stop(CWnd& window) const {
    window.KillTimer(m_id);
}

bool CTypingTimer::Expired(CWnd& window, UINT_PTR id) const {
    if (id != m_id) return false;
    if (m_bWaitsWhileHidden && !window.IsWindowVisible()) return false;
    // A Windows timer repeats until it is killed.
    window.KillTimer(m_id);
    return true;
}
