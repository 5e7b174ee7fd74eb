// The window procedures of the system classes and what the controls share.
#pragma once

#include <string>
#include <string_view>

#include "windows.h"

namespace win32impl {

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DatePickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK TabControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HeaderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ListViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The user clicks an item of a combo box's dropped list: it is selected and the list closes.
bool ChooseComboItem(HWND combo, int index);

// Whether a user can act on the window: it and its parents shown and enabled.
bool UserCanReach(HWND hwnd);
// The user clicks a point of the window's client area; false when it cannot be reached.
bool ClickAt(HWND hwnd, POINT client);
// Sends the parent WM_NOTIFY with the control's id and the code in the record's header; the
// parent's answer.
LRESULT NotifyParentOf(HWND control, UINT code, NMHDR* header);

// A window's text into a WM_GETTEXT-style buffer of bufferSize bytes, always terminated;
// the number of bytes copied.
LRESULT CopyTextOut(std::string_view text, WPARAM bufferSize, LPARAM buffer);
// Sends WM_COMMAND with the control's id and the notification code to its parent.
void NotifyParent(HWND control, WORD code);
// Asks the parent for the control's colours (WM_CTLCOLORxxx) as a control paints; the default
// answer when the parent gives none.
HBRUSH ControlColors(HWND control, HDC dc, UINT ctlColorMessage);
// Paints a control's text with its font and the colours its parent chose, and validates it.
void PaintControlText(HWND control, UINT ctlColorMessage, const std::string& text, UINT format);

}  // namespace win32impl
