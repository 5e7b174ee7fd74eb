/*
 * Reads a tab control's captions by message, from the first tab to the last.
 */
#include "support/tab_titles.h"

#include <commctrl.h>

namespace qvtest {

std::vector<std::string> TabTitles(HWND tabs) {
    std::vector<std::string> titles;
    const int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[64] = "";
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = text;
        // The size counts the terminating null, so a caption has room for 63 bytes.
        tab.cchTextMax = sizeof text;
        SendMessageA(tabs, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&tab));
        titles.push_back(text);
    }
    return titles;
}

}  // namespace qvtest
