// The product combo of the purchase windows: one line per row of the product list answer, in
// row order, whose item data is the row's number, then one empty line (item data 99999) that
// stands for "no product" and is selected after every fill. A row's product code is the first
// non-empty field of the window's list of fields.
#pragma once

#include <afxwin.h>

#include "host/kx_job.h"

constexpr DWORD_PTR kNoProductItemData = 99999;

// The fields a window takes a row's product code from, in order of preference; 0 ends them.
struct ProductCodeFields {
    int ids[4];
};

// The current row's product code: the first of the fields that is not empty (read with the
// windows' 32-byte buffer).
CString RowProductCode(IKxJob& row, const ProductCodeFields& fields);
// Empties the combo, lists every row of the answer and the empty line, and selects it.
void FillProductCombo(CComboBox& combo, IKxJob& answer, const ProductCodeFields& fields);
// Selects the first line whose text is the code byte for byte; false, leaving the selection,
// when none is.
bool SelectProductLine(CComboBox& combo, const char* code);
// Selects the empty line (the combo's last).
void SelectNoProduct(CComboBox& combo);
