// The delay between typing and the trial or detail query it leads to: every change restarts
// the timer on the window, and its expiry is the one moment the window acts. A window that is
// hidden when the timer expires leaves it running and does nothing, so the query follows once
// the window is shown again; a timer that does not wait acts whenever it expires.
//
//   constexpr CTypingTimer kQuantityTimer{147, 800};
//   void OnQuantityChanged() { ...; kQuantityTimer.Restart(*this); }
//   void OnTimer(UINT_PTR id) { if (kQuantityTimer.Expired(*this, id)) SendTrial(); ... }
#pragma once

#include <afxwin.h>

class CTypingTimer {
public:
    constexpr CTypingTimer(UINT_PTR id, UINT ms, bool waitsWhileHidden = true)
        : m_id(id), m_ms(ms), m_bWaitsWhileHidden(waitsWhileHidden) {}

    UINT_PTR Id() const { return m_id; }
    // Stops the timer and starts it again with its full delay.
    void Restart(CWnd& window) const;
    void Stop(CWnd& window) const;
    // For a WM_TIMER of id: true when the window acts now, the timer then stopped; false for
    // another timer, and for an expiry that waits while the window is hidden (still running).
    bool Expired(CWnd& window, UINT_PTR id) const;

private:
    UINT_PTR m_id;
    UINT m_ms;
    bool m_bWaitsWhileHidden;
};
