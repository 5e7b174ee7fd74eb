/*
 * Rebuilds a combo box by reading everything worth keeping from the old window, creating the new
 * one, and only then destroying the old and refilling. That order means a failed creation leaves
 * the original window and its contents in use.
 */
#include "core/combo_rebuild.h"

#include <vector>

namespace {

struct ComboItem {
    CString text;
    DWORD_PTR data;
};

std::vector<ComboItem> ItemsOf(const CComboBox& combo) {
    std::vector<ComboItem> items;
    const int count = combo.GetCount();
    for (int i = 0; i < count; ++i) {
        ComboItem item{CString(), combo.GetItemData(i)};
        combo.GetLBText(i, item.text);
        items.push_back(item);
    }
    return items;
}

// The list's own search ignores case; the selection must match exactly.
int FindExact(const CComboBox& combo, const CString& text) {
    const int count = combo.GetCount();
    CString item;
    for (int i = 0; i < count; ++i) {
        combo.GetLBText(i, item);
        if (item == text) return i;
    }
    return CB_ERR;
}

}  // namespace

BOOL RecreateComboBox(CComboBox* combo, LPVOID creationParam) {
    if (!combo || !::IsWindow(combo->m_hWnd)) return FALSE;
    CWnd* parent = combo->GetParent();
    if (!parent) return FALSE;

    const DWORD style = combo->GetStyle();
    const DWORD exStyle = combo->GetExStyle();
    CRect rect;
    // The dropped rectangle includes the list, and a combo box takes its list height from the
    // height given at creation; the closed height would leave no room for the list.
    combo->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect));
    parent->ScreenToClient(&rect);
    const int id = combo->GetDlgCtrlID();
    CFont* font = combo->GetFont();
    const int selection = combo->GetCurSel();
    CString chosen;
    if (selection != CB_ERR)
        combo->GetLBText(selection, chosen);
    else
        combo->GetWindowText(chosen);
    const std::vector<ComboItem> items = ItemsOf(*combo);

    HWND created = ::CreateWindowExA(exStyle, "COMBOBOX", "", style, rect.left, rect.top,
                                     rect.Width(), rect.Height(), parent->m_hWnd,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     AfxGetInstanceHandle(), creationParam);
    if (!created) return FALSE;
    // Keeps the old window's place in the tab order.
    ::SetWindowPos(created, combo->m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    combo->DestroyWindow();
    if (combo->m_hWnd) combo->Detach();  // a window that was not attached to the object
    combo->Attach(created);

    if (font) combo->SetFont(font, FALSE);
    // A sorted list may put the text elsewhere, so the data goes to the index AddString returns.
    // For the same reason the selection is found again by text: with b, a under a newly sorted
    // style, b moves from index 0 to 1.
    for (const ComboItem& item : items) combo->SetItemData(combo->AddString(item.text), item.data);
    if (selection == CB_ERR) {
        combo->SetWindowText(chosen);
    } else if (const int match = FindExact(*combo, chosen); match != CB_ERR) {
        combo->SetCurSel(match);
    }
    return TRUE;
}
