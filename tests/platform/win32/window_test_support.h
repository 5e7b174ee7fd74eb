// Helpers for the window model's tests: a parent window that records what it is sent, and
// dialog templates registered for a made-up module handle.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "windows.h"
#include "win32sim/gdi.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace win32test {

struct Sent {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every message a recording window was sent, in order.
inline std::vector<Sent>& Log() {
    static std::vector<Sent> log;
    return log;
}

inline LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Log().push_back(Sent{hwnd, message, wParam, lParam});
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

constexpr char kRecordingClass[] = "QvRecordingWindow";

// Fails harmlessly when an earlier test registered the class.
inline void RegisterTestClass(const char* name, WNDPROC proc) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

inline void RegisterRecordingClass() {
    RegisterTestClass(kRecordingClass, RecordingProc);
}

inline HWND MakeWindow(DWORD style, HWND parent, RECT r, int id = 0,
                       const char* className = kRecordingClass) {
    return CreateWindowExA(0, className, "", style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
}

// The messages of one kind a window was sent.
inline std::vector<Sent> SentTo(HWND hwnd, UINT message) {
    std::vector<Sent> out;
    for (const Sent& s : Log())
        if (s.hwnd == hwnd && s.message == message) out.push_back(s);
    return out;
}

// The notification codes of WM_COMMAND a parent received from one control.
inline std::vector<WORD> CommandsFrom(HWND parent, int controlId) {
    std::vector<WORD> codes;
    for (const Sent& s : SentTo(parent, WM_COMMAND))
        if (LOWORD(s.wParam) == controlId) codes.push_back(HIWORD(s.wParam));
    return codes;
}

// Starts each test from a clean stand-in with a visible top-level frame that records.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        RegisterRecordingClass();
        frame = MakeWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, RECT{100, 50, 900, 650});
        Log().clear();
    }
    void TearDown() override { win32sim::Reset(); }

    HWND frame = nullptr;
};

// A made-up module with the given dialog templates.
class TemplateModule {
public:
    explicit TemplateModule(std::vector<win32res::DialogTemplate> dialogs)
        : dialogs_(std::move(dialogs)) {
        std::sort(dialogs_.begin(), dialogs_.end(),
                  [](const auto& a, const auto& b) { return a.id < b.id; });
        resources_.dialogs = dialogs_.data();
        resources_.dialogCount = dialogs_.size();
        QvRegisterModuleResources(instance(), &resources_);
    }
    ~TemplateModule() { QvRegisterModuleResources(instance(), nullptr); }
    TemplateModule(const TemplateModule&) = delete;
    TemplateModule& operator=(const TemplateModule&) = delete;

    HINSTANCE instance() const { return reinterpret_cast<HINSTANCE>(0x7E570000); }

private:
    std::vector<win32res::DialogTemplate> dialogs_;
    win32res::ModuleResources resources_{};
};

}  // namespace win32test
