/*
 * Reads a combo box through its line indexes, with CB_ERR standing for no line.
 */
#include "features/common/combo_lines.h"

CString SelectedText(const CComboBox& combo) {
    CString text;
    const int line = combo.GetCurSel();
    // CB_ERR is no line index, so the text stays empty then.
    if (line != CB_ERR) combo.GetLBText(line, text);
    return text;
}

int FindItemData(const CComboBox& combo, DWORD_PTR data) {
    for (int line = 0; line < combo.GetCount(); ++line)
        if (combo.GetItemData(line) == data) return line;
    return CB_ERR;
}
