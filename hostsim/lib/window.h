// A window as a test or a scenario acts on it: its controls by id, as a user would.
#pragma once

#include <string>

#include "hostsim/lib/controls.h"
#include "hostsim/lib/host_list.h"
#include "win32sim/controls.h"
#include "win32sim/ui.h"

namespace hostsim {

// The window's text as its window procedure gives it out (GBK).
std::string WindowText(HWND hwnd);

class Window {
public:
    explicit Window(HWND hwnd) : m_hwnd(hwnd) {}

    HWND hwnd() const { return m_hwnd; }
    HWND item(int id) const { return GetDlgItem(m_hwnd, id); }
    bool type(int id, const std::string& text) { return win32sim::ui::Type(item(id), text); }
    bool click(int id) { return win32sim::ui::Click(item(id)); }
    bool choose(int id, int index) { return win32sim::ui::Choose(item(id), index); }
    bool chooseTab(int id, int index) { return win32sim::ui::ClickTab(item(id), index); }
    bool chooseDate(int id, const SYSTEMTIME& date) {
        return win32sim::ui::ChooseDate(item(id), date);
    }
    bool spin(int id, bool up) { return win32sim::ui::ClickSpin(item(id), up); }
    // The focus leaves the item for the next one in the tab order.
    bool leave(int id);
    // The control's text (GBK).
    std::string text(int id) const { return WindowText(item(id)); }
    // The host-created control with the id, or null when the item is not one.
    SimControl* hostControl(int id) const { return SimControl::FromHandle(item(id)); }
    // The host list with the id, or null when the item is none.
    SimList* list(int id) const { return SimList::FromHandle(item(id)); }

private:
    HWND m_hwnd;
};

}  // namespace hostsim
