// Combo-box styles that Windows fixes at creation (the kind, sorting, owner drawing) take
// effect only on a new window: a caller changes the style bits of the existing window, then
// rebuilds it here.
#pragma once

#include <afxwin.h>

// Replaces the combo box's window by a new "COMBOBOX" with the same style, extended style,
// dropped-down rectangle, parent, id, place in the tab order and font, holding the same items
// with their item data; the item whose text equals the old selection exactly is selected, or
// the typed text is kept when nothing was selected. The new window is attached to the same
// object, which should be the window's own (a dialog's member) rather than a temporary one;
// creationParam is passed to its creation. 0 when the combo box, its window or its parent is
// missing or the new window cannot be made.
BOOL RecreateComboBox(CComboBox* combo, LPVOID creationParam);
