/*
 * Places and sizes dialog controls at run time. The stacking calls share a running y that the
 * caller owns and carries from row to row, while the moving and sizing calls each hand a small
 * rectangle change to one shared routine. Both roads read the control's current window rectangle
 * first, so the result depends on where earlier calls left it. Nothing is stored between calls.
 */
#include "core/control_layout.h"

namespace {

// A label is drawn this much lower than the input field beside it.
constexpr int kLabelOffset = 3;

CWnd* ItemOf(CWnd* dialog, int id) {
    return dialog ? dialog->GetDlgItem(id) : nullptr;
}

// Returns 0 both when the item is missing and when advance is off; in either case *y stays as it
// was, so a missing control leaves no hole in the stack.
int Stack(CWnd* dialog, int id, BOOL labelOffset, int* y, BOOL advance, int gap, bool show) {
    CWnd* item = ItemOf(dialog, id);
    if (!item || !y) return 0;
    if (show) item->ShowWindow(SW_SHOW);
    CRect rect;
    item->GetWindowRect(&rect);
    // MoveWindow takes a child's position in its parent's client coordinates, so the screen
    // rectangle has to be converted first.
    dialog->ScreenToClient(&rect);
    // With *y 100 and gap 5, a label goes to 108 and its field to 105. A field 20 high then adds
    // 25, so the next row starts from 125.
    const int top = *y + gap + (labelOffset ? kLabelOffset : 0);
    item->MoveWindow(rect.left, top, rect.Width(), rect.Height(), TRUE);
    if (!advance) return 0;
    const int added = rect.Height() + gap;
    *y += added;
    return added;
}

// The shared road of the moving and sizing helpers: change applies to the screen rectangle.
template <class Change>
void Reposition(CWnd* dialog, int id, BOOL show, BOOL convert, Change change) {
    CWnd* item = ItemOf(dialog, id);
    if (!item) return;
    CRect rect;
    item->GetWindowRect(&rect);
    // The change runs before the conversion, which is why callers pass screen positions.
    change(rect);
    if (convert) dialog->ScreenToClient(&rect);
    item->MoveWindow(&rect, TRUE);
    // Shown last, so a hidden control appears at its new place and not at the old one.
    item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

int StackCtrl(CWnd* dialog, int id, BOOL labelOffset, int* y, BOOL advance, int gap) {
    return Stack(dialog, id, labelOffset, y, advance, gap, true);
}

int StackCtrlShown(CWnd* dialog, int id, BOOL labelOffset, int* y, BOOL advance, int gap) {
    return StackCtrl(dialog, id, labelOffset, y, advance, gap);
}

void StackCtrlNoShow(CWnd* dialog, int id, BOOL labelOffset, int* y, BOOL advance, int gap) {
    Stack(dialog, id, labelOffset, y, advance, gap, false);
}

void MoveCtrlToX(CWnd* dialog, int id, int x, BOOL show, BOOL convert) {
    // Offsetting by the difference keeps the size: with left at 40 and x at 100, both edges move
    // by 60.
    Reposition(dialog, id, show, convert, [x](CRect& r) { r.OffsetRect(x - r.left, 0); });
}

void MoveCtrlLeftBy(CWnd* dialog, int id, int dx, BOOL show, BOOL convert) {
    Reposition(dialog, id, show, convert, [dx](CRect& r) { r.OffsetRect(-dx, 0); });
}

void MoveCtrlToY(CWnd* dialog, int id, int y, BOOL show, BOOL convert) {
    Reposition(dialog, id, show, convert, [y](CRect& r) { r.OffsetRect(0, y - r.top); });
}

void MoveCtrlUpBy(CWnd* dialog, int id, int dy, BOOL show, BOOL convert) {
    // A negative dy moves the control down.
    Reposition(dialog, id, show, convert, [dy](CRect& r) { r.OffsetRect(0, -dy); });
}

void MoveCtrlTo(CWnd* dialog, int id, int x, int y, BOOL show, BOOL convert) {
    Reposition(dialog, id, show, convert,
               [x, y](CRect& r) { r.OffsetRect(x - r.left, y - r.top); });
}

void MoveCtrlLeftUpBy(CWnd* dialog, int id, int dx, int dy, BOOL show, BOOL convert) {
    Reposition(dialog, id, show, convert, [dx, dy](CRect& r) { r.OffsetRect(-dx, -dy); });
}

void SetCtrlWidth(CWnd* dialog, int id, int width, BOOL show) {
    // The left edge stays and only the right edge moves.
    Reposition(dialog, id, show, TRUE, [width](CRect& r) { r.right = r.left + width; });
}

void SetCtrlHeight(CWnd* dialog, int id, int height, BOOL show) {
    Reposition(dialog, id, show, TRUE, [height](CRect& r) { r.bottom = r.top + height; });
}

void SetCtrlSize(CWnd* dialog, int id, int width, int height, BOOL show) {
    Reposition(dialog, id, show, TRUE, [width, height](CRect& r) {
        r.right = r.left + width;
        r.bottom = r.top + height;
    });
}

// Both items must belong to the same dialog. The moved control keeps its visibility, unlike with
// the moving and sizing helpers.
void AlignCtrlTo(CWnd* dialog, int idA, int idB) {
    CWnd* moved = ItemOf(dialog, idA);
    CWnd* target = ItemOf(dialog, idB);
    if (!moved || !target) return;
    CRect rect;
    target->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    moved->MoveWindow(&rect, TRUE);
}

BOOL FocusCtrl(CWnd* dialog, int id) {
    if (CWnd* item = ItemOf(dialog, id)) item->SetFocus();
    return TRUE;
}
