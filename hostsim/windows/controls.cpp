/*
 * Builds the child windows that the module asks the host for and turns the calls made on them into
 * trace lines. Control::Create maps the type name to a system window class, makes the window first
 * and then wraps it in the matching class, which keeps the handle, the id and the observer. Calls
 * that set or read text report through Record before they touch the window.
 */
#include "hostsim/windows/controls.h"

#include <windows.h>

#include "hostsim/windows/text.h"

namespace winhost {
namespace {

std::string Quoted(const char* text) {
    return "\"" + Utf8(text ? text : "") + "\"";
}

class Label final : public Control, public ILabel {
public:
    using Control::Control;
    // ILabel is a second base whose part need not start where the object does, so the cast must
    // come before the pointer turns into void*. The requested type number is ignored.
    void* QueryTyped(int) override { return static_cast<ILabel*>(this); }
    void SetText(const char* text) override {
        Record("SetText " + Quoted(text));
        SetWindowTextA(GetHwnd(), text ? text : "");
    }
    void SetTextColor(COLORREF) override {}
    void SetTextStyle(int) override {}
    void SetStyleFlag(int) override {}
    void SetFontName(const char*) override {}
    void SetFontHeight(int) override {}
};

class Button final : public Control, public IButtonEx {
public:
    using Control::Control;
    void* QueryTyped(int) override { return static_cast<IButtonEx*>(this); }
    void SetText(const char* caption) override {
        Record("SetText " + Quoted(caption));
        SetWindowTextA(GetHwnd(), caption ? caption : "");
    }
    void SetTextColor(COLORREF) override {}
    void SetTextStyle(int) override {}
};

// What is typed leaves only through GetText; the trace never shows it.
class SafeEdit final : public Control, public ISafeEdit {
public:
    using Control::Control;
    void* QueryTyped(int) override { return static_cast<ISafeEdit*>(this); }
    void SetStyle(DWORD style) override { m_style = style; }
    DWORD GetStyle() override { return m_style; }
    void SetMaxLength(int characters) override {
        SendMessageA(GetHwnd(), EM_LIMITTEXT, characters, 0);
    }
    int GetText(char* buffer, int size) override {
        Record("GetText " + std::to_string(size));
        if (!buffer || size < 0) return 0;
        // GetWindowTextA counts the terminator, so size excludes it and buffer must hold size + 1
        // bytes: for size 6 the count is 7, and "k7m2p9" comes back whole with 6 as the answer.
        return GetWindowTextA(GetHwnd(), buffer, size + 1);
    }
    void SetText(const char* text) override {
        Record("SetText");
        SetWindowTextA(GetHwnd(), text ? text : "");
    }

private:
    DWORD m_style = 0;
};

}  // namespace

std::unique_ptr<Control> Control::Create(const char* type, HWND parent, const RECT* rect, UINT id,
                                         DWORD style, const char* text, Observer observer) {
    const std::string name = type ? type : "";
    const char* windowClass = name == "SafeEdit"   ? "EDIT"
                              : name == "ButtonEx" ? "BUTTON"
                              : name == "Label"    ? "STATIC"
                                                   : nullptr;
    if (!windowClass || !rect) return nullptr;
    // The low 16 style bits mean something different to each window class, so the caller's are
    // masked off and these take their place: 0x50000001 for a label becomes 0x50000000. WS_VISIBLE
    // has to come from the caller.
    DWORD kind = name == "SafeEdit"   ? ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP
                 : name == "ButtonEx" ? BS_PUSHBUTTON | WS_TABSTOP
                                      : SS_LEFT;
    HWND window = CreateWindowExA(
        0, windowClass, text ? text : "", (style & ~0xFFFFu) | kind | WS_CHILD, rect->left,
        rect->top, rect->right - rect->left, rect->bottom - rect->top, parent,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    if (!window) return nullptr;
    SendMessageA(window, WM_SETFONT, SendMessageA(parent, WM_GETFONT, 0, 0), FALSE);
    std::unique_ptr<Control> control;
    // The inherited constructors stay protected, so new works inside this member of Control where
    // std::make_unique would not compile.
    if (name == "SafeEdit")
        control.reset(new SafeEdit(name, id, window, std::move(observer)));
    else if (name == "ButtonEx")
        control.reset(new Button(name, id, window, std::move(observer)));
    else
        control.reset(new Label(name, id, window, std::move(observer)));
    return control;
}

Control::~Control() {
    // Destroying the parent also destroys its child windows, so the handle may already be dead
    // here.
    if (IsWindow(m_window)) DestroyWindow(m_window);
}

void Control::Record(const std::string& operation) const {
    if (m_observer) m_observer("control " + m_type + " " + std::to_string(m_id) + ": " + operation);
}

}  // namespace winhost
