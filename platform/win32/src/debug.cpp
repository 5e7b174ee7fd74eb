/*
 * Records debug strings and message boxes instead of showing them, and keeps the hooks through
 * which other state is reset. It all sits in one Observations object with one mutex. Box answers
 * must be queued before the box is raised; the records can be read afterwards, and Reset clears
 * them before it runs the hooks.
 */
#include <deque>
#include <mutex>

#include "windows.h"
#include "win32sim/win32sim.h"

namespace {

struct Observations {
    std::mutex lock;
    std::vector<std::string> debugOutput;
    std::vector<win32sim::BoxRecord> boxes;
    std::deque<int> boxAnswers;
    std::vector<std::function<void()>> resetHooks;
};

Observations& observed() {
    // Built on first use, so a static initialiser in another file can add its hook whatever the
    // initialisation order.
    static Observations* o = new Observations;  // outlives every static destructor
    return *o;
}

// An unscripted box is answered as if the user pressed its first button.
int defaultAnswer(UINT type) {
    // The low four bits select the button set; icon and other flags are masked off.
    switch (type & 0xF) {
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        case MB_YESNOCANCEL:
        case MB_YESNO:
            return IDYES;
        case MB_RETRYCANCEL:
            return IDRETRY;
        default:
            return IDOK;
    }
}

}  // namespace

namespace win32sim {

// Refers to the live list, so later output and ClearDebugOutput show through it.
const std::vector<std::string>& DebugOutput() {
    return observed().debugOutput;
}
void ClearDebugOutput() {
    std::lock_guard<std::mutex> g(observed().lock);
    observed().debugOutput.clear();
}

void QueueBoxAnswer(int result) {
    std::lock_guard<std::mutex> g(observed().lock);
    observed().boxAnswers.push_back(result);
}
const std::vector<BoxRecord>& Boxes() {
    return observed().boxes;
}
void ClearBoxes() {
    std::lock_guard<std::mutex> g(observed().lock);
    observed().boxes.clear();
    // Unused answers go too, or they would answer boxes raised after the clear.
    observed().boxAnswers.clear();
}

void AddResetHook(std::function<void()> hook) {
    std::lock_guard<std::mutex> g(observed().lock);
    observed().resetHooks.push_back(std::move(hook));
}

void Reset() {
    ClearDebugOutput();
    ClearBoxes();
    // The hooks run from a copy with the mutex released, since it is not recursive and a hook
    // calling AddResetHook would deadlock. They stay registered for the next Reset.
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard<std::mutex> g(observed().lock);
        hooks = observed().resetHooks;
    }
    for (auto& hook : hooks) hook();
}

}  // namespace win32sim

extern "C" {

void OutputDebugStringA(LPCSTR text) {
    std::lock_guard<std::mutex> g(observed().lock);
    observed().debugOutput.emplace_back(text ? text : "");
}

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    std::lock_guard<std::mutex> g(observed().lock);
    Observations& o = observed();
    int result = defaultAnswer(type);
    // Answers are used in the order queued, one per box, and are not checked against the box's
    // buttons.
    if (!o.boxAnswers.empty()) {
        result = o.boxAnswers.front();
        o.boxAnswers.pop_front();
    }
    o.boxes.push_back({owner, text ? text : "", caption ? caption : "", type, result});
    return result;
}
}
