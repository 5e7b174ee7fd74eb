// What the report list's and header's tests share: a top-level window that records the
// messages it gets (the owner and parent of the list), and the drawing a repaint leaves.
#pragma once

#include <afxcmn.h>

#include <vector>

#include "win32sim/gdi.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace qvtest {

struct ReceivedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const ReceivedMessage&) const = default;
};

// Declared before a fixture's windows: the window model starts afresh before they are made.
struct FreshWindows {
    FreshWindows();
};

// Records the messages in [first, last]; everything else is handled as any window does.
class MessageRecorder : public CWnd {
public:
    MessageRecorder(UINT first = WM_USER, UINT last = 0x7FFF) : m_first(first), m_last(last) {
        CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 50, 50, 600, 400, nullptr, nullptr);
    }
    ~MessageRecorder() override { DestroyWindow(); }

    std::vector<ReceivedMessage> received;
    // The commands (WM_COMMAND ids) that came.
    std::vector<UINT> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message >= m_first && message <= m_last) {
            received.push_back({message, wParam, lParam});
            return 0;
        }
        if (message == WM_COMMAND && lParam == 0) commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    UINT m_first;
    UINT m_last;
};

inline FreshWindows::FreshWindows() {
    win32sim::Reset();
}

// What the window paints when it is invalidated and updated now.
inline std::vector<win32sim::DrawRecord> Repaint(CWnd& window) {
    win32sim::ClearDrawing();
    window.Invalidate(FALSE);
    window.UpdateWindow();
    return win32sim::Drawing();
}

inline std::vector<win32sim::DrawRecord> OfKind(const std::vector<win32sim::DrawRecord>& all,
                                                win32sim::DrawRecord::Kind kind) {
    std::vector<win32sim::DrawRecord> out;
    for (const auto& r : all)
        if (r.kind == kind) out.push_back(r);
    return out;
}

}  // namespace qvtest
