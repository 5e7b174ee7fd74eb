/*
 * Finds a child by id afresh on each call and acts on it only when found, turning screen
 * rectangles into client ones so that measured values can go straight back into MoveItem.
 */
#include "ui/dialog_items.h"

RECT ItemRect(CWnd* dialog, int id) {
    RECT r{};
    if (CWnd* item = dialog->GetDlgItem(id)) {
        item->GetWindowRect(&r);
        dialog->ScreenToClient(&r);
    }
    return r;
}

void MoveItem(CWnd* dialog, int id, int left, int top, int width, int height) {
    if (CWnd* item = dialog->GetDlgItem(id)) item->MoveWindow(left, top, width, height);
}

void ShowItem(CWnd* dialog, int id, bool show) {
    if (CWnd* item = dialog->GetDlgItem(id)) item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableItem(CWnd* dialog, int id, bool enable) {
    if (CWnd* item = dialog->GetDlgItem(id)) item->EnableWindow(enable);
}

RECT OuterEdges(CWnd* dialog) {
    RECT r;
    dialog->GetWindowRect(&r);
    dialog->ScreenToClient(&r);
    return r;
}
