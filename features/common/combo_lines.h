// Reading a plain combo box's lines: the chosen line's text, and the line that carries an item
// data (the row number a window puts there to find its answer row again).
#pragma once

#include <afxwin.h>

// Empty when no line is chosen.
CString SelectedText(const CComboBox& combo);
// The first line whose item data is data; CB_ERR when none.
int FindItemData(const CComboBox& combo, DWORD_PTR data);
