// A date-time picker's value as the framework's time classes, for the control's wrapper and
// its data exchange alike.
#pragma once

#include "afx/ctime.h"
#include "afx/ole_datetime.h"
#include "win32/commctrl.h"

namespace mfc {

DWORD GetPickerTime(HWND picker, SYSTEMTIME* time);
// GDT_VALID with the value; otherwise the value stays.
DWORD GetPickerTime(HWND picker, CTime& time);
// FALSE on error; with no date the value's status becomes null.
BOOL GetPickerTime(HWND picker, COleDateTime& time);
// No time (null, or a value whose status is not valid) clears a picker with DTS_SHOWNONE.
BOOL SetPickerTime(HWND picker, const CTime* time);
BOOL SetPickerTime(HWND picker, const COleDateTime& time);

}  // namespace mfc
