// How much room a text takes in a dialog's control, measured in the font the control reports
// (WM_GETFONT) selected into a client device context of the dialog; used to size labels and
// message areas to their text.
#pragma once

#include <afxwin.h>

// The text's width in pixels; 0 for a null dialog or a missing control.
int GetCtrlTextWidth(CWnd* dialog, int id, CString text);

// The height in pixels the text needs in the control when each "\r\n" line wraps at the
// control's width: display lines times the text's height, plus 4. Only the first 1,023 bytes
// of a line are measured. 0 for a null dialog, a missing control or an empty text. A control
// without width counts each line once.
int WrapCtrlText(CWnd* dialog, int id, CString text);
