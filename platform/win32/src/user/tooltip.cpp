// Tooltips: a pop-up that keeps what the program tells it (activation, tools with their texts
// and rectangles, colours, delays, maximum width) and the mouse messages relayed to it. Nothing
// is shown: a test reads the record (win32sim::ToolTip).
#include <algorithm>

#include "controls.h"
#include "win32sim/controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

constexpr int kDefaultInitialDelay = 500;  // the double-click time
constexpr size_t kEnumTextMax = 80;        // what TTM_ENUMTOOLS copies out

// One record per tooltip window; the messages below write it and win32sim::ToolTip copies it out.
struct ToolTipState : ClassState {
    win32sim::ToolTipRecord record;
};

// A negative time restores the default. TTDT_AUTOMATIC derives all three delays from one base: 500
// gives 500 initial, 5000 for staying up and 100 for showing again. The other selectors change
// just their own delay, and an unknown one changes nothing.
void setDelays(win32sim::ToolTipRecord& r, WPARAM which, int ms) {
    switch (which) {
        case TTDT_AUTOMATIC: {
            const int base = ms < 0 ? kDefaultInitialDelay : ms;
            r.initialDelay = base;
            r.autoPopDelay = base * 10;
            r.reshowDelay = base / 5;
            break;
        }
        case TTDT_INITIAL:
            r.initialDelay = ms < 0 ? kDefaultInitialDelay : ms;
            break;
        case TTDT_AUTOPOP:
            r.autoPopDelay = ms < 0 ? kDefaultInitialDelay * 10 : ms;
            break;
        case TTDT_RESHOW:
            r.reshowDelay = ms < 0 ? kDefaultInitialDelay / 5 : ms;
            break;
        default:
            break;
    }
}

// TTDT_AUTOMATIC and unknown selectors read the initial delay, which is the base the others were
// derived from.
int getDelay(const win32sim::ToolTipRecord& r, WPARAM which) {
    switch (which) {
        case TTDT_AUTOPOP:
            return r.autoPopDelay;
        case TTDT_RESHOW:
            return r.reshowDelay;
        default:
            return r.initialDelay;
    }
}

// The tool's text: a string-table entry of its module, the text given, or none for a text
// the owner supplies when asked.
std::string textOf(const TOOLINFOA& info) {
    // The order of these tests matters. Null would also pass IS_INTRESOURCE as string 0, and the
    // callback marker is no readable address, so both must be gone before the pointer is used as
    // text.
    if (!info.lpszText || info.lpszText == LPSTR_TEXTCALLBACKA) return {};
    if (IS_INTRESOURCE(info.lpszText)) {
        // The buffer starts out empty so that a string that fails to load gives an empty text; a
        // longer string is cut to fit.
        char buffer[1024] = "";
        LoadStringA(info.hinst, static_cast<UINT>(reinterpret_cast<UINT_PTR>(info.lpszText)),
                    buffer, sizeof buffer);
        return buffer;
    }
    return info.lpszText;
}

// A tool is identified by its window and id together. The result is the end iterator when there is
// none, and it becomes invalid once the list of tools changes.
auto findTool(win32sim::ToolTipRecord& r, const TOOLINFOA& info) {
    return std::find_if(r.tools.begin(), r.tools.end(), [&](const win32sim::ToolRecord& t) {
        return t.hwnd == info.hwnd && t.id == info.uId;
    });
}

// An index at or past the end returns FALSE, so a caller can count up from 0 until that happens.
LRESULT enumTool(const win32sim::ToolTipRecord& r, WPARAM index, TOOLINFOA* info) {
    if (!info || index >= r.tools.size()) return FALSE;
    const win32sim::ToolRecord& tool = r.tools[index];
    info->uFlags = tool.flags;
    info->hwnd = tool.hwnd;
    info->uId = tool.id;
    info->rect = tool.rect;
    // Text is copied only if the caller supplied a real buffer instead of null, the callback
    // marker or a resource number. The structure has no size field for it, so the buffer must hold
    // kEnumTextMax bytes.
    if (info->lpszText && info->lpszText != LPSTR_TEXTCALLBACKA && !IS_INTRESOURCE(info->lpszText))
        CopyTextOut(tool.text, kEnumTextMax, reinterpret_cast<LPARAM>(info->lpszText));
    return TRUE;
}

}  // namespace

// The first switch takes the messages that work without state, including the one that creates it.
// The second handles those that read or change the record, after the check for null between them.
LRESULT CALLBACK ToolTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ToolTipState* s = StateOf<ToolTipState>(hwnd);
    auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
    switch (message) {
        case WM_NCCREATE:
            if (Window* w = LookupWindow(hwnd)) {
                // The record is filled completely before the window takes ownership, so no message
                // finds it half set up.
                auto state = std::make_unique<ToolTipState>();
                state->record.background = GetSysColor(COLOR_INFOBK);
                state->record.textColor = GetSysColor(COLOR_INFOTEXT);
                setDelays(state->record, TTDT_AUTOMATIC, -1);
                w->state = std::move(state);
            }
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_NCHITTEST:  // the mouse goes through a tip
            return HTTRANSPARENT;
        default:
            break;
    }
    // Covers messages that arrive before WM_NCCREATE has attached the state.
    if (!s) return DefWindowProcA(hwnd, message, wParam, lParam);
    win32sim::ToolTipRecord& r = s->record;
    switch (message) {
        case TTM_ACTIVATE:
            r.active = wParam != 0;
            return 0;
        case TTM_ADDTOOLA:
            if (!info) return FALSE;
            // The text is resolved now, so changing the caller's string later has no effect until
            // TTM_UPDATETIPTEXTA. Adding the same window and id twice keeps two entries, of which
            // findTool reaches the first.
            r.tools.push_back({info->hwnd, info->uId, info->uFlags, info->rect, textOf(*info)});
            return TRUE;
        case TTM_DELTOOLA:
            if (info) {
                // An unknown tool is ignored; the message has no way to report it.
                auto it = findTool(r, *info);
                if (it != r.tools.end()) r.tools.erase(it);
            }
            return 0;
        case TTM_UPDATETIPTEXTA:
            if (info) {
                auto it = findTool(r, *info);
                if (it != r.tools.end()) it->text = textOf(*info);
            }
            return 0;
        case TTM_GETTOOLCOUNT:
            return static_cast<LRESULT>(r.tools.size());
        case TTM_ENUMTOOLSA:
            return enumTool(r, wParam, info);
        case TTM_RELAYEVENT:
            // Only the message number is kept, so the caller's MSG need not outlive the call.
            if (const auto* msg = reinterpret_cast<const MSG*>(lParam))
                r.relayed.push_back(msg->message);
            return 0;
        case TTM_SETTIPBKCOLOR:
            r.background = static_cast<COLORREF>(wParam);
            return 0;
        case TTM_SETTIPTEXTCOLOR:
            r.textColor = static_cast<COLORREF>(wParam);
            return 0;
        case TTM_GETTIPBKCOLOR:
            return r.background;
        case TTM_GETTIPTEXTCOLOR:
            return r.textColor;
        case TTM_SETDELAYTIME:
            // The time is a signed 16-bit value: a low word of 0xFFFF becomes -1 and restores the
            // default, and the longest delay is 32767 ms.
            setDelays(r, wParam, static_cast<short>(LOWORD(lParam)));
            return 0;
        case TTM_GETDELAYTIME:
            return getDelay(r, wParam);
        case TTM_SETMAXTIPWIDTH: {
            const int previous = r.maxWidth;
            r.maxWidth = static_cast<int>(lParam);
            return previous;
        }
        case TTM_GETMAXTIPWIDTH:
            return r.maxWidth;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl

namespace win32sim {

// Returns a copy that later messages do not alter. If no tooltip state is found, the result is a
// default record, not an error.
ToolTipRecord ToolTip(HWND tooltip) {
    const auto* s = win32impl::StateOf<win32impl::ToolTipState>(tooltip);
    return s ? s->record : ToolTipRecord{};
}

}  // namespace win32sim
