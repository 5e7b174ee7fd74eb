// Popup menus as a test sees them: each tracked menu is recorded, and the test chooses the
// command in advance (nothing chosen when no answer is queued). Reset clears both.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

namespace win32sim {

struct MenuItemRecord {
    UINT id;                            // 0 for a separator or a submenu
    std::string text;                   // GBK
    UINT flags;                         // MF_POPUP, MF_SEPARATOR, MF_GRAYED, ...
    std::vector<MenuItemRecord> items;  // of a submenu
};

struct PopupRecord {
    HWND owner;
    POINT position;
    UINT flags;
    std::vector<MenuItemRecord> items;
    UINT chosen;  // 0: none
};

WIN32_API void QueueMenuChoice(UINT command);
WIN32_API const std::vector<PopupRecord>& PopupMenus();

// A menu template of the resource form, built from items (for stand-in resource modules).
WIN32_API std::vector<unsigned char> MenuTemplate(const std::vector<MenuItemRecord>& items);

}  // namespace win32sim
