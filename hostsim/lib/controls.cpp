#include "hostsim/lib/controls.h"

#include <algorithm>
#include <cstring>

namespace hostsim {

void SimLabel::SetText(const char* text) {
    SetWindowTextA(GetHwnd(), text ? text : "");
}

void SimButton::SetText(const char* text) {
    SetWindowTextA(GetHwnd(), text ? text : "");
}

std::string SimSafeEdit::text() const {
    HWND hwnd = const_cast<SimSafeEdit*>(this)->GetHwnd();
    std::string text(GetWindowTextLengthA(hwnd) + 1, '\0');
    text.resize(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size())));
    return text;
}

void SimSafeEdit::SetMaxLength(int characters) {
    m_maxLength = characters;
    SendMessageA(GetHwnd(), EM_LIMITTEXT, static_cast<WPARAM>(std::max(characters, 0)), 0);
}

int SimSafeEdit::GetText(char* buffer, int size) {
    ++m_getTextCalls;
    if (!buffer || size < 0) return 0;
    const std::string typed = text();
    const int n = std::min(static_cast<int>(typed.size()), size);
    std::memcpy(buffer, typed.data(), n);
    buffer[n] = '\0';
    return n;
}

void SimSafeEdit::SetText(const char* text) {
    SetWindowTextA(GetHwnd(), text ? text : "");
}

HostControls::~HostControls() {
    for (auto& control : m_live) DestroyWindow(control->GetHwnd());
}

IControl* HostControls::Create(const char* typeName, HWND parent, const RECT* rect, UINT id,
                               DWORD style, const char* text) {
    const std::string type = typeName ? typeName : "";
    const char* windowClass = type == "ButtonEx"   ? "BUTTON"
                              : type == "Label"    ? "STATIC"
                              : type == "SafeEdit" ? "EDIT"
                                                   : nullptr;
    if (!windowClass || !rect) return nullptr;
    if (type == "SafeEdit") style |= ES_PASSWORD | ES_AUTOHSCROLL;
    HWND hwnd =
        CreateWindowExA(0, windowClass, text ? text : "", style | WS_CHILD, rect->left, rect->top,
                        rect->right - rect->left, rect->bottom - rect->top, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (!hwnd) return nullptr;
    std::unique_ptr<SimControl> control;
    if (type == "ButtonEx")
        control = std::make_unique<SimButton>(type, hwnd);
    else if (type == "Label")
        control = std::make_unique<SimLabel>(type, hwnd);
    else
        control = std::make_unique<SimSafeEdit>(type, hwnd);
    m_live.push_back(std::move(control));
    ++m_created;
    return m_live.back().get();
}

void HostControls::Destroy(IControl* control) {
    auto it = std::find_if(m_live.begin(), m_live.end(),
                           [&](const auto& live) { return live.get() == control; });
    if (it == m_live.end()) return;
    DestroyWindow((*it)->GetHwnd());
    m_live.erase(it);
    ++m_destroyed;
}

SimControl* HostControls::Find(HWND hwnd) const {
    for (const auto& control : m_live)
        if (control->GetHwnd() == hwnd) return control.get();
    return nullptr;
}

}  // namespace hostsim
