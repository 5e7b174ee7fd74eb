/*
 * Asks a date picker for its date or limits by message and builds dates to compare with them;
 * PickerDay formats what PickerDate returns.
 */
#include "support/date_picker.h"

#include <cstdio>

#include "commctrl.h"

namespace qvtest {

SYSTEMTIME PickerDate(HWND picker) {
    SYSTEMTIME date{};
    SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
    return date;
}

std::string PickerDay(HWND picker) {
    const SYSTEMTIME date = PickerDate(picker);
    char text[32];
    // Zero padding fixes the width: 5 March 2024 becomes "2024-03-05".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.wYear, date.wMonth, date.wDay);
    return text;
}

SYSTEMTIME Day(int year, int month, int day) {
    // The time fields stay zero, and so does wDayOfWeek, which is not worked out.
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(year);
    date.wMonth = static_cast<WORD>(month);
    date.wDay = static_cast<WORD>(day);
    return date;
}

std::pair<SYSTEMTIME, SYSTEMTIME> PickerRange(HWND picker) {
    SYSTEMTIME range[2] = {};
    SendMessageA(picker, DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(range));
    return {range[0], range[1]};
}

}  // namespace qvtest
