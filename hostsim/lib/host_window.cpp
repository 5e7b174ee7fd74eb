// The host's side of the window model: its frame, the message pump, and answers delivered as
// posted messages.
#include "hostsim/lib/host.h"

#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace hostsim {

HWND Host::frame() {
    if (!m_frame || !IsWindow(m_frame))
        m_frame =
            CreateWindowExA(0, "STATIC", "hostsim", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            win32sim::kDefaultWindowOrigin.x, win32sim::kDefaultWindowOrigin.y,
                            1024, 640, nullptr, nullptr, nullptr, nullptr);
    return m_frame;
}

BOOL Host::GetMainRect(RECT* rect) {
    return rect ? GetClientRect(frame(), rect) : FALSE;
}

void Host::destroyFrame() {
    destroyFunctions();
    m_opened = nullptr;
    // The client closes the features still open, as their own close path would. Window handles
    // are never reused: a window still there is a feature nobody destroyed.
    for (auto& [feature, window] : std::exchange(m_featureWindows, {}))
        if (IsWindow(window)) feature->Destroy();
    if (m_frame && IsWindow(m_frame)) DestroyWindow(m_frame);
    m_frame = nullptr;
}

// A posted answer is handled at the moment it comes, so that what its handler starts (a
// countdown, a typing timer) runs from that moment and not from the end of the span.
void HostClock::advance(uint32_t ms) {
    const int64_t end = win32sim::NowUtcMs() + ms;
    const auto posted = [] {
        MSG msg;
        return PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT;
    };
    do {
        win32sim::AdvanceUntil(static_cast<uint32_t>(end - win32sim::NowUtcMs()), posted);
        m_host.pump();
    } while (win32sim::NowUtcMs() < end);
}

void Host::pump() {
    for (;;) {
        backend.deliverDue();
        if (win32sim::PumpMessages() == 0 && !backend.hasDueAnswers()) break;
    }
}

void Host::deliver(SimJob& job) {
    const JobRecord& r = job.record();
    switch (r.mode) {
        case SendMode::Window:
            PostMessageA(r.window, r.message, static_cast<WPARAM>(r.id),
                         static_cast<LPARAM>(r.tag));
            break;
        case SendMode::Async:
            // The host calls no sink of a module it unloaded.
            if (r.sink && !m_unloaded) r.sink->OnJobAnswer(0, r.userData, &job);
            break;
        case SendMode::Sync:
        case SendMode::NotSent:
            break;
    }
}

}  // namespace hostsim
