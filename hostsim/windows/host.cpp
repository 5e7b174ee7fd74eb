/*
 * Plays the client's part towards the module: requests go to the trace, and navigation requests
 * are answered with success without opening anything. Controls made by CreateControl belong to the
 * host and report through Trace until DestroyControl removes them. MessageBox shows a real system
 * box and blocks until answerBox, a hook on the same thread, has had it answered, so scenarios run
 * unattended.
 */
#include "hostsim/windows/host.h"

#include "hostsim/windows/text.h"

namespace winhost {
namespace {

std::string Quoted(const char* text) {
    return "\"" + Utf8(text ? text : "") + "\"";
}

// The box being shown: the hook answers it once the system made it active.
thread_local HHOOK t_boxHook = nullptr;
thread_local int t_boxAnswer = IDOK;

LRESULT CALLBACK answerBox(int code, WPARAM wParam, LPARAM lParam) {
    // Other windows activated on this thread pass here too, so the dialog class name picks out the
    // box. The command is posted, not sent, so that the box's own message loop handles it once
    // activation is over.
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wParam);
        char windowClass[16] = {};
        GetClassNameA(box, windowClass, sizeof windowClass);
        if (lstrcmpA(windowClass, "#32770") == 0)
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(t_boxAnswer, BN_CLICKED), 0);
    }
    // A nonzero answer would forbid the activation, so the next hook's result is passed on
    // unchanged.
    return CallNextHookEx(t_boxHook, code, wParam, lParam);
}

}  // namespace

Host::Host(HWND frame) : m_frame(frame) {}

Host::~Host() = default;

void Host::Trace(const std::string& line) {
    trace.push_back(line);
    if (quiet) return;
    std::fputs((line + "\n").c_str(), stdout);
    // Flushing after each line keeps the printed trace complete up to the point of a crash.
    std::fflush(stdout);
}

Control* Host::FindControl(UINT id) const {
    for (const auto& control : m_controls)
        if (control->id() == id) return control.get();
    return nullptr;
}

BOOL Host::OpenUrl(const char* address) {
    Trace("OpenUrl " + Quoted(address));
    return TRUE;
}

void Host::SetBusy(BOOL busy) {
    m_busy = busy;
    Trace(busy ? "busy" : "not busy");
}

BOOL Host::SelectFeature(const char* code) {
    Trace("SelectFeature " + Quoted(code));
    return TRUE;
}

BOOL Host::ShowFeature(const char* code, BOOL show, int) {
    Trace("ShowFeature " + Quoted(code) + " " + std::to_string(show));
    return TRUE;
}

BOOL Host::OpenFeature(const char* code, int how) {
    Trace("OpenFeature " + Quoted(code) + " " + std::to_string(how));
    return TRUE;
}

BOOL Host::ForceFeature(const char* code, int how) {
    Trace("ForceFeature " + Quoted(code) + " " + std::to_string(how));
    return TRUE;
}

BOOL Host::ReleaseFeature(const char* code) {
    Trace("ReleaseFeature " + Quoted(code) + " 0");
    return TRUE;
}

void Host::FeatureFinished(const char* code) {
    Trace("FeatureFinished " + Quoted(code) + " 0");
}

void* Host::GetService(const char* name) {
    if (!offersServices || !name) return nullptr;
    // IKxGUIUtility is the second base of Host, and a plain conversion of this to void* would miss
    // its part of the object.
    if (lstrcmpA(name, "KxGUIUtility") == 0) return static_cast<IKxGUIUtility*>(this);
    return nullptr;
}

IControl* Host::CreateControl(const char* typeName, HWND parent, RECT* rect, UINT id, DWORD style,
                              const char* text) {
    auto control = Control::Create(typeName, parent, rect, id, style, text,
                                   [this](const std::string& line) { Trace(line); });
    if (!control) return nullptr;
    // The vector may move its unique_ptrs as it grows, but the controls stay where they are, so
    // pointers handed out earlier remain valid.
    m_controls.push_back(std::move(control));
    return m_controls.back().get();
}

void Host::DestroyControl(IControl* control) {
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it) {
        if (it->get() != control) continue;
        // The line is built before erase deletes the control along with its type and id. A pointer
        // that is not in the list is ignored without a trace.
        Trace("control " + (*it)->type() + " " + std::to_string((*it)->id()) + " destroyed");
        m_controls.erase(it);
        return;
    }
}

int Host::MessageBox(const char* text, const char* caption, UINT flags, HWND owner, const char*) {
    t_boxAnswer = (flags & 0xF) == MB_OK ? IDOK : IDOK;
    // The hook must be in place before the call below, which returns only when the box is closed.
    t_boxHook = SetWindowsHookExA(WH_CBT, &answerBox, nullptr, GetCurrentThreadId());
    const int answer = ::MessageBoxA(owner ? owner : m_frame, text, caption, flags);
    UnhookWindowsHookEx(t_boxHook);
    t_boxHook = nullptr;
    boxes.push_back({caption ? caption : "", text ? text : "", answer});
    Trace("message box " + Quoted(caption) + " " + Quoted(text) + " -> " + std::to_string(answer));
    return answer;
}

int Host::ConfirmBox(const char* text, const char* caption, UINT flags, HWND owner, int,
                     const char* captions) {
    return MessageBox(text, caption, flags, owner, captions) == IDOK ? 1 : 0;
}

}  // namespace winhost
