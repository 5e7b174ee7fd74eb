// Date-time pickers: a SYSTEMTIME value (the local time at creation), an optional range, a
// display format, and the drop-down calendar as a window of its own while it is open. The
// window text is the value in the display format. A program's set raises nothing; the user's
// pick, focus changes and the calendar raise the notifications.
#include <optional>

#include "../civil_time.h"
#include "controls.h"
#include "win32sim/controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

constexpr int kArrowWidth = 16;  // the drop-down button at the right edge

// The system's short and long date formats and its time format (GBK).
const char kShortDate[] = "yyyy/M/d";
const char kLongDate[] = "yyyy'\xC4\xEA'M'\xD4\xC2'd'\xC8\xD5'";  // yyyy年M月d日
const char kTime[] = "H:mm:ss";

// Hangs on the window and is found again through StateOf. While none is set, value keeps the last
// date; calendar is null whenever the drop-down is closed.
struct PickerState : ClassState {
    SYSTEMTIME value{};
    bool none = false;  // DTS_SHOWNONE with its box unticked
    std::optional<SYSTEMTIME> lowest;
    std::optional<SYSTEMTIME> highest;
    std::optional<std::string> format;
    HWND calendar = nullptr;
};

int64_t msOf(const SYSTEMTIME& t) {
    return win32internal::SystemTimeToMs(t);
}

// With the day of the week filled in.
SYSTEMTIME normalized(const SYSTEMTIME& t) {
    // The round trip through milliseconds works out the weekday from the date, whatever the caller
    // put in that field.
    SYSTEMTIME out;
    win32internal::MsToSystemTime(msOf(t), &out);
    return out;
}

// Both limits are inclusive and an absent one does not restrict. The time of day counts too: with
// a highest of 10 May 00:00, 10 May 08:00 is out of range.
bool inRange(const PickerState& s, const SYSTEMTIME& t) {
    return (!s.lowest || msOf(t) >= msOf(*s.lowest)) && (!s.highest || msOf(t) <= msOf(*s.highest));
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The picture format's day, month, year, hour, minute and second letters; text in single
// quotes ('' for a quote) and any other character stand as they are.
std::string formatPicture(const std::string& picture, const SYSTEMTIME& t) {
    std::string out;
    for (size_t i = 0; i < picture.size();) {
        const char c = picture[i];
        if (c == '\'') {
            // Two adjacent quotes give one quote character. A quote that is never closed takes the
            // rest of the picture as literal text, which is why npos is passed on to substr and
            // then ends the loop.
            const size_t end = picture.find('\'', i + 1);
            if (end == i + 1) {
                out += '\'';
            } else {
                out += picture.substr(i + 1, end == std::string::npos ? end : end - i - 1);
            }
            i = end == std::string::npos ? picture.size() : end + 1;
            continue;
        }
        // A run of the same letter is one field, and its length picks the width. For 5 March 2024,
        // "yyyy/M/d" gives 2024/3/5 and "yyyy/MM/dd" gives 2024/03/05.
        size_t run = 1;
        while (i + run < picture.size() && picture[i + run] == c) ++run;
        // Midnight and noon both read 12 on the twelve-hour clock; 13 reads 1.
        const int hour12 = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
        auto number = [&](int value) {
            return run >= 2 ? twoDigits(value) : std::to_string(value);
        };
        switch (c) {
            case 'd':
                out += number(t.wDay);
                break;
            case 'M':
                out += number(t.wMonth);
                break;
            case 'y':
                // For 2024, three or more letters give 2024, two give 24 and one gives 4.
                out += run >= 3   ? std::to_string(t.wYear)
                       : run == 2 ? twoDigits(t.wYear % 100)
                                  : std::to_string(t.wYear % 10);
                break;
            case 'H':
                out += number(t.wHour);
                break;
            case 'h':
                out += number(hour12);
                break;
            case 'm':
                out += number(t.wMinute);
                break;
            case 's':
                out += number(t.wSecond);
                break;
            default:
                out.append(run, c);
        }
        i += run;
    }
    return out;
}

// DTS_TIMEFORMAT has more than one bit and shares one with DTS_UPDOWN, so the whole mask is
// compared; a plain bit test would take an up-down date picker for a time picker.
const char* defaultFormat(DWORD style) {
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) return kTime;
    return (style & DTS_LONGDATEFORMAT) ? kLongDate : kShortDate;
}

void showValue(HWND hwnd, const PickerState& s) {
    Window* w = LookupWindow(hwnd);
    if (!w) return;
    // The text is stored directly because DatePickerProc refuses WM_SETTEXT. A format set by the
    // program wins over the one the style implies.
    w->text = s.none ? "" : formatPicture(s.format ? *s.format : defaultFormat(w->style), s.value);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// Pulls the value to the nearer limit after the range changes. It refreshes the text even when the
// value stays, leaves none as it is and notifies nobody.
void clamp(HWND hwnd, PickerState& s) {
    if (s.lowest && msOf(s.value) < msOf(*s.lowest)) s.value = *s.lowest;
    if (s.highest && msOf(s.value) > msOf(*s.highest)) s.value = *s.highest;
    showValue(hwnd, s);
}

void notify(HWND hwnd, UINT code) {
    NMHDR header{};
    NotifyParentOf(hwnd, code, &header);
}

void dropDown(HWND hwnd) {
    PickerState* s = StateOf<PickerState>(hwnd);
    // Nothing is raised when a calendar is already open or the picker has up-down arrows in place
    // of a drop-down.
    if (!s || s->calendar || (GetWindowLongA(hwnd, GWL_STYLE) & DTS_UPDOWN)) return;
    notify(hwnd, DTN_DROPDOWN);
    RECT r;
    GetWindowRect(hwnd, &r);
    // The popup's top left corner sits at the picker's bottom left in screen coordinates, and the
    // picker is passed as its owner.
    const HWND calendar =
        CreateWindowExA(0, MONTHCAL_CLASSA, "", WS_POPUP | WS_VISIBLE | WS_BORDER, r.left, r.bottom,
                        180, 160, hwnd, nullptr, nullptr, nullptr);
    // The parent's DTN_DROPDOWN handler and the window creation both run other code, so the state
    // is looked up afresh before it is written.
    if ((s = StateOf<PickerState>(hwnd))) s->calendar = calendar;
}

void closeUp(HWND hwnd) {
    PickerState* s = StateOf<PickerState>(hwnd);
    if (!s || !s->calendar) return;
    DestroyWindow(s->calendar);
    // Cleared before the notification goes out, so a parent that asks for DTM_GETMONTHCAL while
    // handling DTN_CLOSEUP gets null and not a destroyed window.
    s->calendar = nullptr;
    notify(hwnd, DTN_CLOSEUP);
}

// Serves DTM_SETSYSTEMTIME. FALSE means the request was refused and nothing changed; on success
// the text is refreshed and no notification is sent.
BOOL setValue(HWND hwnd, PickerState& s, WPARAM flag, const SYSTEMTIME* t) {
    if (flag == GDT_NONE) {
        if (!(GetWindowLongA(hwnd, GWL_STYLE) & DTS_SHOWNONE)) return FALSE;
        // Only the flag changes. The stored date survives and is hidden by the empty text until a
        // new value is set.
        s.none = true;
        showValue(hwnd, s);
        return TRUE;
    }
    if (flag != GDT_VALID || !t || !win32internal::IsValidSystemTime(*t)) return FALSE;
    // A valid date outside the range is accepted and ignored.
    if (!inRange(s, *t)) return TRUE;
    s.value = normalized(*t);
    s.none = false;
    showValue(hwnd, s);
    return TRUE;
}

BOOL setRange(HWND hwnd, PickerState& s, WPARAM which, const SYSTEMTIME* limits) {
    // With no flags set the limits are not read, so a null pointer is accepted and the call just
    // removes the range.
    if (!limits && which) return FALSE;
    // Both limits are checked before either is stored, so a bad one leaves the old range in force.
    if (((which & GDTR_MIN) && !win32internal::IsValidSystemTime(limits[0])) ||
        ((which & GDTR_MAX) && !win32internal::IsValidSystemTime(limits[1])))
        return FALSE;
    // The new range replaces the old one entirely: passing GDTR_MIN alone also drops an earlier
    // highest date.
    s.lowest.reset();
    s.highest.reset();
    if (which & GDTR_MIN) s.lowest = normalized(limits[0]);
    if (which & GDTR_MAX) s.highest = normalized(limits[1]);
    clamp(hwnd, s);
    return TRUE;
}

DWORD getRange(const PickerState& s, SYSTEMTIME* limits) {
    if (!limits) return 0;
    // An absent limit is written as an all-zero SYSTEMTIME, so the returned flags are what tells
    // the caller which entries count. The array must have room for two.
    limits[0] = s.lowest.value_or(SYSTEMTIME{});
    limits[1] = s.highest.value_or(SYSTEMTIME{});
    return (s.lowest ? GDTR_MIN : 0) | (s.highest ? GDTR_MAX : 0);
}

}  // namespace

LRESULT CALLBACK DatePickerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_NCCREATE has attached the state, so the cases that use it test it first.
    PickerState* s = StateOf<PickerState>(hwnd);
    switch (message) {
        case WM_NCCREATE: {
            auto state = std::make_unique<PickerState>();
            GetLocalTime(&state->value);
            if (Window* w = LookupWindow(hwnd)) {
                w->state = std::move(state);
                // The unique_ptr has been moved into the window, so the state is read back from
                // there and not through the local variable.
                showValue(hwnd, *StateOf<PickerState>(hwnd));
            }
            return TRUE;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETTEXT:  // the text follows the value only
            return FALSE;
        case WM_LBUTTONDOWN: {
            SetFocus(hwnd);
            RECT client;
            GetClientRect(hwnd, &client);
            // Client coordinates start at 0, so in a picker 100 wide a press at x = 84 or beyond
            // opens the calendar; further left it just takes the focus.
            if (GET_X_LPARAM(lParam) >= client.right - kArrowWidth) dropDown(hwnd);
            return 0;
        }
        case WM_SETFOCUS:
            notify(hwnd, NM_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            notify(hwnd, NM_KILLFOCUS);
            return 0;
        case WM_DESTROY:
            // The calendar goes down with its picker, without the DTN_CLOSEUP that closeUp would
            // send.
            if (s && s->calendar) DestroyWindow(s->calendar);
            return 0;
        case DTM_GETSYSTEMTIME: {
            auto* out = reinterpret_cast<SYSTEMTIME*>(lParam);
            if (!s || !out) return GDT_ERROR;
            // The caller's structure is left untouched in this case, so its contents mean
            // something only after GDT_VALID.
            if (s->none) return GDT_NONE;
            *out = s->value;
            return GDT_VALID;
        }
        case DTM_SETSYSTEMTIME:
            return s ? setValue(hwnd, *s, wParam, reinterpret_cast<const SYSTEMTIME*>(lParam))
                     : FALSE;
        case DTM_GETRANGE:
            return s ? getRange(*s, reinterpret_cast<SYSTEMTIME*>(lParam)) : 0;
        case DTM_SETRANGE:
            return s ? setRange(hwnd, *s, wParam, reinterpret_cast<const SYSTEMTIME*>(lParam))
                     : FALSE;
        case DTM_SETFORMATA:
            if (!s) return FALSE;
            if (lParam)
                s->format = std::string(reinterpret_cast<const char*>(lParam));
            else
                s->format.reset();
            // The format is copied into the state, so the caller may free its string afterwards. A
            // null format returns to the style's default, and either way the text is rebuilt from
            // the unchanged value.
            showValue(hwnd, *s);
            return TRUE;
        case DTM_GETMONTHCAL:
            return s ? reinterpret_cast<LRESULT>(s->calendar) : 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim::ui {

// Opens the calendar by the same path as a user's click, so focus changes and DTN_DROPDOWN occur
// as they would by hand. An open calendar counts as success and raises nothing.
bool OpenCalendar(HWND picker) {
    if (!IsClass(picker, DATETIMEPICK_CLASSA)) return false;
    const PickerState* s = StateOf<PickerState>(picker);
    if (s && s->calendar) return true;
    RECT client;
    GetClientRect(picker, &client);
    // The middle of the drop-down button: for a client width of 100 this is x = 92, inside the
    // strip from 84 that WM_LBUTTONDOWN tests.
    if (!ClickAt(picker, POINT{client.right - kArrowWidth / 2, client.bottom / 2})) return false;
    s = StateOf<PickerState>(picker);
    // The click can succeed and still open nothing, as with a DTS_UPDOWN picker, so the state
    // decides the result.
    return s && s->calendar;
}

bool ChooseDate(HWND picker, const SYSTEMTIME& date) {
    const PickerState* s = StateOf<PickerState>(picker);
    // The date is checked before the calendar opens, so a refused date raises no notification.
    if (!s || !win32internal::IsValidSystemTime(date) || !inRange(*s, date) ||
        !OpenCalendar(picker))
        return false;
    // Opening the calendar ran the parent's handlers, so the state is fetched again.
    if (PickerState* open = StateOf<PickerState>(picker)) {
        open->value = normalized(date);
        open->none = false;
        showValue(picker, *open);
        NMDATETIMECHANGE change{};
        change.dwFlags = GDT_VALID;
        change.st = open->value;
        // The value and text are already updated, so a handler that queries the picker sees the
        // new date. The order for the parent is DTN_DROPDOWN if the calendar had to open, then
        // DTN_DATETIMECHANGE, then DTN_CLOSEUP.
        NotifyParentOf(picker, DTN_DATETIMECHANGE, &change.nmhdr);
    }
    closeUp(picker);
    PumpMessages();
    return true;
}

}  // namespace win32sim::ui
