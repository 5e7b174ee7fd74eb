// What a date picker holds, as a test reads it: its date and its range.
#pragma once

#include <string>
#include <utility>

#include "windows.h"

namespace qvtest {

SYSTEMTIME PickerDate(HWND picker);
// "yyyy-mm-dd" of its date.
std::string PickerDay(HWND picker);
// The day as a user chooses it in a picker, at midnight.
SYSTEMTIME Day(int year, int month, int day);
// The lower and upper limits.
std::pair<SYSTEMTIME, SYSTEMTIME> PickerRange(HWND picker);

}  // namespace qvtest
