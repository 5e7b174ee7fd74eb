// The controls the simulated host creates by type name: headless windows of the window model
// (a button, a static text, a password edit) with the typed interfaces the module calls, and a
// record of what it set on them. Tests find a control by its window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/host_controls.h"

namespace hostsim {

class SimControl : public IControl {
public:
    SimControl(std::string type, HWND hwnd) : m_type(std::move(type)), m_hwnd(hwnd) {}
    virtual ~SimControl() = default;

    const std::string& type() const { return m_type; }
    HWND GetHwnd() override { return m_hwnd; }

private:
    std::string m_type;
    HWND m_hwnd;
};

class SimLabel final : public SimControl, public ILabel {
public:
    using SimControl::SimControl;
    COLORREF textColor() const { return m_color; }

    void* QueryTyped(int) override { return static_cast<ILabel*>(this); }
    void SetText(const char* text) override;
    void SetTextColor(COLORREF color) override { m_color = color; }
    void Unused2() override {}
    void SetTextStyle(int) override {}
    void SetOption4(int) override {}
    void Unused5() override {}
    void SetFontName(const char*) override {}
    void SetFontHeight(int) override {}

private:
    COLORREF m_color = 0;
};

class SimButton final : public SimControl, public IButtonEx {
public:
    using SimControl::SimControl;

    void* QueryTyped(int) override { return static_cast<IButtonEx*>(this); }
    void SetText(const char* text) override;
    void SetTextColor(COLORREF) override {}
    void Unused2() override {}
    void SetTextStyle(int) override {}
};

// Its text is read by the module only through GetText; a test reads it with text().
class SimSafeEdit final : public SimControl, public ISafeEdit {
public:
    using SimControl::SimControl;
    std::string text() const;
    int maxLength() const { return m_maxLength; }
    int getTextCalls() const { return m_getTextCalls; }

    void* QueryTyped(int) override { return static_cast<ISafeEdit*>(this); }
    void SetStyle(DWORD style) override { m_style = style; }
    DWORD GetStyle() override { return m_style; }
    void Unused2() override {}
    void Unused3() override {}
    void SetMaxLength(int characters) override;
    int GetText(char* buffer, int size) override;
    void SetText(const char* text) override;

private:
    DWORD m_style = 0;
    int m_maxLength = 0;  // 0: no limit
    int m_getTextCalls = 0;
};

class HostControls {
public:
    ~HostControls();

    // Null for a type the host does not make.
    IControl* Create(const char* typeName, HWND parent, const RECT* rect, UINT id, DWORD style,
                     const char* text);
    void Destroy(IControl* control);

    // The live control whose window this is, or null.
    SimControl* Find(HWND hwnd) const;
    template <typename T>
    T* Find(HWND hwnd) const {
        return dynamic_cast<T*>(Find(hwnd));
    }
    int created() const { return m_created; }
    int destroyed() const { return m_destroyed; }

private:
    std::vector<std::unique_ptr<SimControl>> m_live;
    int m_created = 0;
    int m_destroyed = 0;
};

}  // namespace hostsim
