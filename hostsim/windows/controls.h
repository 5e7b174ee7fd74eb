// The host's controls as ordinary Win32 controls of the host program: a password edit for
// "SafeEdit", a button for "ButtonEx", a static for "Label". Each records what the module did.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/controls.h"

namespace winhost {

class Control : public IControl {
public:
    using Observer = std::function<void(const std::string& line)>;

    // Null when the type is none of the three or the window cannot be made.
    static std::unique_ptr<Control> Create(const char* type, HWND parent, const RECT* rect, UINT id,
                                           DWORD style, const char* text, Observer observer);
    virtual ~Control();

    HWND GetHwnd() override { return m_window; }
    UINT id() const { return m_id; }
    const std::string& type() const { return m_type; }

protected:
    Control(std::string type, UINT id, HWND window, Observer observer)
        : m_type(std::move(type)), m_id(id), m_window(window), m_observer(std::move(observer)) {}
    void Record(const std::string& operation) const;

private:
    std::string m_type;
    UINT m_id;
    HWND m_window;
    Observer m_observer;
};

}  // namespace winhost
