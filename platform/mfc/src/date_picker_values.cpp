/*
 * Moves a date-time picker's value to and from SYSTEMTIME, CTime and COleDateTime with the
 * control's own messages. The typed readers go through the raw SYSTEMTIME reader and convert only
 * on GDT_VALID, while the writers share one helper in which a null pointer means no date.
 */
#include "date_picker_values.h"

namespace mfc {
namespace {

// The pointer alone selects the flag: null sends GDT_NONE, anything else GDT_VALID.
BOOL setSystemTime(HWND picker, const SYSTEMTIME* time) {
    return static_cast<BOOL>(::SendMessageA(picker, DTM_SETSYSTEMTIME, time ? GDT_VALID : GDT_NONE,
                                            reinterpret_cast<LPARAM>(time)));
}

}  // namespace

DWORD GetPickerTime(HWND picker, SYSTEMTIME* time) {
    return static_cast<DWORD>(
        ::SendMessageA(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(time)));
}

DWORD GetPickerTime(HWND picker, CTime& time) {
    SYSTEMTIME value{};
    const DWORD result = GetPickerTime(picker, &value);
    // A CTime has no null status, so the caller must look at the result to learn that there was no
    // date.
    if (result == GDT_VALID) time = CTime(value);
    return result;
}

BOOL GetPickerTime(HWND picker, COleDateTime& time) {
    SYSTEMTIME value{};
    const DWORD result = GetPickerTime(picker, &value);
    // An error matches neither branch and leaves the value and its status as they were.
    if (result == GDT_VALID)
        time = COleDateTime(value);
    else if (result == GDT_NONE)
        time.SetStatus(COleDateTime::null);
    return result != static_cast<DWORD>(GDT_ERROR);
}

BOOL SetPickerTime(HWND picker, const CTime* time) {
    SYSTEMTIME value{};
    // The null test comes first, so GetAsSystemTime is never called through a null pointer.
    return setSystemTime(picker, time && time->GetAsSystemTime(value) ? &value : nullptr);
}

BOOL SetPickerTime(HWND picker, const COleDateTime& time) {
    SYSTEMTIME value{};
    // The status is tested before converting, so a null or invalid value goes out as no date.
    const bool valid = time.GetStatus() == COleDateTime::valid && time.GetAsSystemTime(value);
    return setSystemTime(picker, valid ? &value : nullptr);
}

}  // namespace mfc
