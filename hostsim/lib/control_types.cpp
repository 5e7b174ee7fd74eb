#include "hostsim/lib/control_types.h"

#include <algorithm>

#include "hostsim/lib/host_list.h"
#include "hostsim/lib/text.h"
#include "windows.h"

namespace hostsim {
namespace {

enum class Kind { Push, Check, Radio, Label, SafeEdit };

struct ControlType {
    const char* name;
    Kind kind;
};

constexpr ControlType kTypes[] = {
    {"ButtonEx", Kind::Push},     {"CheckBoxEx", Kind::Check},    {"CheckButtonEX", Kind::Check},
    {"RadioButton", Kind::Radio}, {"RadioButtonEx", Kind::Radio}, {"Label", Kind::Label},
    {"SafeEdit", Kind::SafeEdit},
};

const ControlType* findType(const std::string& name) {
    for (const ControlType& t : kTypes)
        if (name == t.name) return &t;
    return nullptr;
}

bool isCheckKind(DWORD buttonKind) {
    return buttonKind == BS_CHECKBOX || buttonKind == BS_AUTOCHECKBOX || buttonKind == BS_3STATE ||
           buttonKind == BS_AUTO3STATE;
}

bool isRadioKind(DWORD buttonKind) {
    return buttonKind == BS_RADIOBUTTON || buttonKind == BS_AUTORADIOBUTTON;
}

// A check box or radio button keeps the kind its placeholder had, if it had one of its own.
DWORD buttonStyle(DWORD style, bool (*keeps)(DWORD), DWORD automatic) {
    return keeps(style & BS_TYPEMASK) ? style : (style & ~BS_TYPEMASK) | automatic;
}

const char* windowClassOf(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return "Static";
        case Kind::SafeEdit:
            return "Edit";
        default:
            return "Button";
    }
}

DWORD windowStyleOf(Kind kind, DWORD style) {
    switch (kind) {
        case Kind::Check:
            return buttonStyle(style, isCheckKind, BS_AUTOCHECKBOX);
        case Kind::Radio:
            return buttonStyle(style, isRadioKind, BS_AUTORADIOBUTTON);
        case Kind::SafeEdit:
            return style | ES_PASSWORD | ES_AUTOHSCROLL;
        default:
            return style;
    }
}

std::string number(long long value) {
    return std::to_string(value);
}

class SimLabel final : public SimControl, public ILabel {
public:
    using SimControl::SimControl;

    void SetText(const char* text) override {
        record("SetText", OrEmpty(text));
        SetWindowTextA(hwnd(), text);
    }
    void SetTextColor(COLORREF color) override { record("SetTextColor", number(color)); }
    void SetTextStyle(int style) override { record("SetTextStyle", number(style)); }
    void SetStyleFlag(int flag) override { record("SetStyleFlag", number(flag)); }
    void SetFontName(const char* faceName) override { record("SetFontName", OrEmpty(faceName)); }
    void SetFontHeight(int height) override { record("SetFontHeight", number(height)); }

protected:
    void* typed() override { return static_cast<ILabel*>(this); }
};

class SimButton final : public SimControl, public IButtonEx {
public:
    using SimControl::SimControl;

    void SetText(const char* caption) override {
        record("SetText", OrEmpty(caption));
        SetWindowTextA(hwnd(), caption);
    }
    void SetTextColor(COLORREF color) override { record("SetTextColor", number(color)); }
    void SetTextStyle(int style) override { record("SetTextStyle", number(style)); }

protected:
    void* typed() override { return static_cast<IButtonEx*>(this); }
};

// The window answers no text request: what was typed leaves only through GetText.
class SimSafeEdit final : public SimControl, public ISafeEdit {
public:
    SimSafeEdit(std::string type, UINT id, HWND window, Observer observer)
        : SimControl(std::move(type), id, window, std::move(observer)) {
        m_editProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&protectedProc)));
    }

    std::string text() const override {
        std::string text(
            static_cast<size_t>(CallWindowProcA(m_editProc, hwnd(), WM_GETTEXTLENGTH, 0, 0)) + 1,
            '\0');
        text.resize(static_cast<size_t>(CallWindowProcA(m_editProc, hwnd(), WM_GETTEXT, text.size(),
                                                        reinterpret_cast<LPARAM>(text.data()))));
        return text;
    }

    void SetStyle(DWORD style) override {
        record("SetStyle", number(style));
        m_style = style;
    }
    DWORD GetStyle() override {
        record("GetStyle");
        return m_style;
    }
    void SetMaxLength(int characters) override {
        record("SetMaxLength", number(characters));
        SendMessageA(hwnd(), EM_LIMITTEXT, static_cast<WPARAM>(std::max(characters, 0)), 0);
    }
    // The size is the usable one: the buffer holds the closing zero beyond it.
    int GetText(char* buffer, int size) override {
        record("GetText", number(size));
        return size < 0 ? 0 : CopyOut(text(), buffer, size + 1);
    }
    void SetText(const char* text) override {
        record("SetText", OrEmpty(text));
        CallWindowProcA(m_editProc, hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }

protected:
    void* typed() override { return static_cast<ISafeEdit*>(this); }
    std::string describe(const ControlCall& call) const override {
        if (call.operation == "SetText" && !call.argument.empty()) return "SetText ****";
        return SimControl::describe(call);
    }

private:
    static LRESULT CALLBACK protectedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = static_cast<SimSafeEdit*>(SimControl::FromHandle(hwnd));
        if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
        switch (message) {
            case WM_GETTEXT:
                if (wParam > 0 && lParam) reinterpret_cast<char*>(lParam)[0] = '\0';
                return 0;
            case WM_GETTEXTLENGTH:
                return 0;
            default:
                return CallWindowProcA(self->m_editProc, hwnd, message, wParam, lParam);
        }
    }

    WNDPROC m_editProc = nullptr;
    DWORD m_style = 0;
};

std::unique_ptr<SimControl> typedControl(Kind kind, std::string type, UINT id, HWND window,
                                         SimControl::Observer observer) {
    switch (kind) {
        case Kind::Label:
            return std::make_unique<SimLabel>(std::move(type), id, window, std::move(observer));
        case Kind::SafeEdit:
            return std::make_unique<SimSafeEdit>(std::move(type), id, window, std::move(observer));
        default:
            return std::make_unique<SimButton>(std::move(type), id, window, std::move(observer));
    }
}

}  // namespace

std::unique_ptr<SimControl> MakeControl(const std::string& type, HWND parent, const RECT& rect,
                                        UINT id, DWORD style, const char* text,
                                        SimControl::Observer observer) {
    if (type == "AddinNList") return MakeHostList(parent, rect, id, style, std::move(observer));
    const ControlType* known = findType(type);
    if (!known) return nullptr;
    HWND window =
        CreateWindowExA(0, windowClassOf(known->kind), text, windowStyleOf(known->kind, style),
                        rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (!window) return nullptr;
    return typedControl(known->kind, type, id, window, std::move(observer));
}

}  // namespace hostsim
