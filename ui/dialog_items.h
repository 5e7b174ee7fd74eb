// A pop-up dialog's items by id, in the dialog's client coordinates, for the dialogs that lay
// themselves out at start: a missing item is left alone and measures as an empty rectangle.
#pragma once

#include <afxwin.h>

RECT ItemRect(CWnd* dialog, int id);
void MoveItem(CWnd* dialog, int id, int left, int top, int width, int height);
void ShowItem(CWnd* dialog, int id, bool show);
void EnableItem(CWnd* dialog, int id, bool enable);
// The window's outer edges in its own client coordinates: the frame lies outside the client
// area, so left and top are negative by the frame's width.
RECT OuterEdges(CWnd* dialog);

inline int WidthOf(const RECT& r) {
    return r.right - r.left;
}
inline int HeightOf(const RECT& r) {
    return r.bottom - r.top;
}
