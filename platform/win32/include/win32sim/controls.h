// The common controls as a user acts on them and a test reads them, and the cursors the
// program set. A program's own messages to a control raise no notification; these acts raise
// the ones the real control raises.
#pragma once

#include <string>
#include <vector>

#include "windows.h"
#include "win32/commctrl.h"

namespace win32sim {

// --- Tooltip: what the program told it ---------------------------------------------------
struct ToolRecord {
    HWND hwnd;
    UINT_PTR id;
    UINT flags;
    RECT rect;
    std::string text;  // GBK; empty for a text the tool asks its owner for
};
struct ToolTipRecord {
    bool active = false;
    COLORREF background = 0;
    COLORREF textColor = 0;
    int initialDelay = 0;  // ms
    int autoPopDelay = 0;
    int reshowDelay = 0;
    int maxWidth = -1;
    std::vector<ToolRecord> tools;  // in the order added
    std::vector<UINT> relayed;      // the messages relayed to it
};
// The record of a tooltip window; empty for any other window.
WIN32_API ToolTipRecord ToolTip(HWND tooltip);

// Every SetCursor call's cursor, in order (cleared by Reset).
WIN32_API const std::vector<HCURSOR>& CursorsSet();

namespace ui {

// The user double-clicks a header item's centre, or drags the divider at its right edge to
// make it `width` pixels wide (HDN_BEGINTRACK, HDN_TRACK, HDN_ENDTRACK to the parent).
WIN32_API bool DoubleClickHeaderItem(HWND header, int index);
WIN32_API bool DragHeaderDivider(HWND header, int index, int width);

// Drops a date picker's calendar down (DTN_DROPDOWN); the picker takes the focus first.
WIN32_API bool OpenCalendar(HWND picker);
// Opens the calendar, picks the date (DTN_DATETIMECHANGE) and closes it (DTN_CLOSEUP). False,
// changing nothing, for a date outside the picker's range.
WIN32_API bool ChooseDate(HWND picker, const SYSTEMTIME& date);
// Clicks a tab (TCN_SELCHANGING, then TCN_SELCHANGE unless the parent refused).
WIN32_API bool ClickTab(HWND tab, int index);
// Clicks the up (or, horizontal, right) arrow of an up-down control, or the other one.
WIN32_API bool ClickSpin(HWND spin, bool up);
// Clicks the character at a position of a rich edit; on a link (a CFE_LINK run, or a detected
// address while detection is on) with ENM_LINK in the event mask, EN_LINK goes to the parent
// for the button's press and release with the link's range.
WIN32_API bool ClickRichEditText(HWND richEdit, LONG position);

}  // namespace ui
}  // namespace win32sim
