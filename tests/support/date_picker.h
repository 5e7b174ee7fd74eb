// What a date picker holds, as a test reads it: its date and its range.
#pragma once

#include <utility>

#include "windows.h"

namespace qvtest {

SYSTEMTIME PickerDate(HWND picker);
// The lower and upper limits.
std::pair<SYSTEMTIME, SYSTEMTIME> PickerRange(HWND picker);

}  // namespace qvtest
