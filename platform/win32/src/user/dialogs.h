// Dialogs made from the generated templates: their state, creation and records.
#pragma once

#include "window_store.h"

namespace win32impl {

struct DialogState : ClassState {
    UINT templateId = 0;
    SIZE baseUnits{6, 12};  // of the dialog's font; see MapDialogRect
    HFONT ownedFont = nullptr;
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
    UINT defaultId = IDOK;
};

HWND CreateDialogFromTemplate(HINSTANCE instance, const win32res::DialogTemplate& dialog,
                              HWND parent, DLGPROC proc, LPARAM initParam, bool modal);
// Gives the control the focus as the dialog keyboard interface does (an edit gets its text
// selected).
void SetDialogFocus(HWND control);

// The sibling controls in the control's group: from the WS_GROUP control at or before it up to
// the next WS_GROUP control.
std::vector<HWND> GroupOf(HWND control);

// The modal dialog whose loop is running innermost, or nullptr.
HWND CurrentModalDialog();

// Records a dialog as it is shown, with the caption it has now; returns the index of the
// record.
size_t RecordDialog(UINT templateId, HWND hwnd, HWND owner, bool modal);
win32sim::DialogRecord& DialogRecordAt(size_t index);

}  // namespace win32impl
