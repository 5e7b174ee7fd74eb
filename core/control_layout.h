// Run-time layout of a dialog's controls, addressed by item id: feature windows hide rows of a
// form by broker and feature code, stack the visible ones from the top and shift or size the
// rest. A missing dialog or item is left alone.
#pragma once

#include <afxwin.h>

// Stacking keeps the control's left edge and size and puts its top at *y + gap; a label beside
// an input field sits 3 px lower (labelOffset). Advancing grows *y by the control's height + gap
// (without those 3 px). Forms call these per row: the label with offset and no advance, then the
// field without offset and with advance.
// Shows the control; returns what was added to *y (0 when not advancing).
int StackCtrl(CWnd* dialog, int id, BOOL labelOffset, int* y, BOOL advance, int gap);
int StackCtrlShown(CWnd* dialog, int id, BOOL labelOffset, int* y, BOOL advance, int gap);
// Leaves the control's visibility as it is.
void StackCtrlNoShow(CWnd* dialog, int id, BOOL labelOffset, int* y, BOOL advance, int gap);

// These change the control's window rectangle in screen coordinates, convert it to the dialog's
// client coordinates when convert is set (the sizing ones always do), move the control and then
// show or hide it. x and y are screen coordinates.
void MoveCtrlToX(CWnd* dialog, int id, int x, BOOL show, BOOL convert);
void MoveCtrlLeftBy(CWnd* dialog, int id, int dx, BOOL show, BOOL convert);
void MoveCtrlToY(CWnd* dialog, int id, int y, BOOL show, BOOL convert);
void MoveCtrlUpBy(CWnd* dialog, int id, int dy, BOOL show, BOOL convert);
void MoveCtrlTo(CWnd* dialog, int id, int x, int y, BOOL show, BOOL convert);
void MoveCtrlLeftUpBy(CWnd* dialog, int id, int dx, int dy, BOOL show, BOOL convert);
void SetCtrlWidth(CWnd* dialog, int id, int width, BOOL show);
void SetCtrlHeight(CWnd* dialog, int id, int height, BOOL show);
void SetCtrlSize(CWnd* dialog, int id, int width, int height, BOOL show);

// Puts control a onto control b's rectangle (position and size).
void AlignCtrlTo(CWnd* dialog, int idA, int idB);
// Gives the control the keyboard focus; returns 1.
BOOL FocusCtrl(CWnd* dialog, int id);
