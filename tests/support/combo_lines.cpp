/*
 * Reads a combo box back through window messages, one string per line in list order.
 */
#include "support/combo_lines.h"

namespace qvtest {

std::vector<std::string> ComboLines(HWND combo) {
    std::vector<std::string> lines;
    const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // The length leaves out the terminating null, which lands on the string's own terminator.
        std::string text(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, i, 0)), '\0');
        SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        const LRESULT data = SendMessageA(combo, CB_GETITEMDATA, i, 0);
        lines.push_back(text + " #" + std::to_string(data));
    }
    return lines;
}

}  // namespace qvtest
