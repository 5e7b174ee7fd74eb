/*
 * Lists an answer's product codes in a combo and selects lines by code. Each product line's item
 * data is its row number in the answer, and an empty line added last stands for no product.
 */
#include "features/common/product_combo.h"

#include <cstring>

#include "features/common/answer_rows.h"

namespace {

constexpr int kCodeSize = 32;

}  // namespace

CString RowProductCode(IKxJob& row, const ProductCodeFields& fields) {
    for (int id : fields.ids) {
        // Id 0 ends the list; earlier fields win over later ones.
        if (id == 0) break;
        CString code = ReadField(row, id, kCodeSize);
        if (!code.IsEmpty()) return code;
    }
    return CString();
}

void FillProductCombo(CComboBox& combo, IKxJob& answer, const ProductCodeFields& fields) {
    combo.ResetContent();
    answer.Rewind();
    // Counts rows even when adding a line fails, so the third row always carries 2.
    for (DWORD_PTR row = 0; answer.NextRow(); ++row) {
        const int line = combo.AddString(RowProductCode(answer, fields));
        if (line >= 0) combo.SetItemData(line, row);
    }
    const int none = combo.AddString("");
    if (none >= 0) combo.SetItemData(none, kNoProductItemData);
    combo.SetCurSel(none);
}

bool SelectProductLine(CComboBox& combo, const char* code) {
    const int count = combo.GetCount();
    for (int line = 0; line < count; ++line) {
        CString text;
        combo.GetLBText(line, text);
        if (std::strcmp(text, code) == 0) {
            combo.SetCurSel(line);
            return true;
        }
    }
    return false;
}

void SelectNoProduct(CComboBox& combo) {
    // Relies on the empty line being last; an empty combo gives -1, which clears the selection.
    combo.SetCurSel(combo.GetCount() - 1);
}
