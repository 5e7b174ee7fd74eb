/*
 * Changes a dialog's controls by id, looking each one up again at every call and skipping ids the
 * dialog lacks. Rect converts screen rectangles to client coordinates, and the move methods work
 * out a distance from it and pass that to MoveBy. Since nothing is cached, the order of calls
 * matters: each move starts from where the last one left the control.
 */
#include "features/common/form_editor.h"

#include "core/control_layout.h"
#include "core/control_text.h"
#include "xml/res_string_table.h"

CRect CFormEditor::Rect(int id) const {
    CRect rect(0, 0, 0, 0);
    if (CWnd* control = item(id)) {
        control->GetWindowRect(&rect);
        m_dialog.ScreenToClient(&rect);
    }
    return rect;
}

int CFormEditor::TextWidth(int id, const char* text) const {
    return GetCtrlTextWidth(&m_dialog, id, text);
}

void CFormEditor::Show(const CtrlIds& ids, int how) {
    for (int id : ids)
        if (CWnd* control = item(id)) control->ShowWindow(how);
}

void CFormEditor::Enable(const CtrlIds& ids, BOOL enable) {
    for (int id : ids)
        if (CWnd* control = item(id)) control->EnableWindow(enable);
}

void CFormEditor::SetText(const CtrlIds& ids, const char* text) {
    for (int id : ids)
        if (CWnd* control = item(id)) control->SetWindowText(text);
}

void CFormEditor::SetString(const CtrlIds& ids, UINT stringId) {
    SetText(ids, GetResString(nullptr, stringId));
}

void CFormEditor::MoveBy(const CtrlIds& ids, int dx, int dy) {
    for (int id : ids) {
        CWnd* control = item(id);
        if (!control) continue;
        // Reads the control's own style bit rather than IsWindowVisible, which is also false while
        // the parent dialog is still hidden; controls moved before the dialog shows would then
        // lose their visibility.
        const BOOL shown = (control->GetStyle() & WS_VISIBLE) != 0;
        // The helper counts distances to the left and up, hence the signs: a dx of 5 is passed as
        // -5 and moves the control right.
        MoveCtrlLeftUpBy(&m_dialog, id, -dx, -dy, shown, TRUE);
    }
}

void CFormEditor::MoveTo(int id, int left, int top) {
    const CRect rect = Rect(id);
    MoveBy({id}, left - rect.left, top - rect.top);
}

void CFormEditor::MoveTopTo(const CtrlIds& ids, int top) {
    // One distance serves all: tops 10 and 14 moved to 30 become 30 and 34. The first id must
    // exist, since it sets that distance.
    if (!ids.empty()) MoveBy(ids, 0, top - Top(ids.front()));
}

void CFormEditor::MoveBottomTo(const CtrlIds& ids, int bottom) {
    // Each control gets its own distance, so differing bottoms all end on the same line, unlike
    // the joint move of MoveTopTo.
    for (int id : ids) MoveBy({id}, 0, bottom - Bottom(id));
}

void CFormEditor::Place(int id, int left, int top, int width, int height) {
    if (CWnd* control = item(id)) control->MoveWindow(left, top, width, height, TRUE);
}

void CFormEditor::PlaceAt(int id, int other) {
    AlignCtrlTo(&m_dialog, id, other);
}

int CFormEditor::Stack(int y, int gap, std::initializer_list<StackItem> items) {
    for (const StackItem& s : items) {
        const BOOL lowered = s.mark == StackItem::Lowered || s.mark == StackItem::LoweredAdvancing;
        const BOOL advancing =
            s.mark == StackItem::Advancing || s.mark == StackItem::LoweredAdvancing;
        // The running y goes in by address, so an advancing item changes where the next one is
        // placed. Any negative item gap selects the common gap.
        StackCtrl(&m_dialog, s.id, lowered, &y, advancing, s.gap < 0 ? gap : s.gap);
    }
    return y;
}
