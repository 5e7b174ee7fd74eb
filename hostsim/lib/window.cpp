#include "hostsim/lib/window.h"

namespace hostsim {

std::string Window::text(int id) const {
    HWND control = item(id);
    std::string text(GetWindowTextLengthA(control) + 1, '\0');
    text.resize(GetWindowTextA(control, text.data(), static_cast<int>(text.size())));
    return text;
}

}  // namespace hostsim
