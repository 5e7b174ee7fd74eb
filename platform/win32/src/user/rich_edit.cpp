// The rich edit control: a read-mostly text with character formats, a selection, forward
// search, link notification for formatted links and detected addresses. Positions are byte
// offsets; a user's typing is not modelled, the module's rich edits are read-only.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "controls.h"
#include "rich_edit_formats.h"
#include "rich_edit_links.h"
#include "win32sim/controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

// Per-window state of the control. The selection keeps 0 <= start <= end <= length, which the
// casts to size_t below rely on, and formats must be told of each change to the text so that its
// runs stay in step.
struct RichEditState : ClassState {
    // Points at the Window's own text, so the default procedure's WM_SETTEXT and the edits here
    // work on one string. The window also owns this state.
    std::string* text = nullptr;
    LONG selectionStart = 0;
    LONG selectionEnd = 0;
    DWORD eventMask = 0;
    bool detectsAddresses = false;
    bool hidesSelection = false;
    COLORREF background = 0;
    CHARFORMAT2A defaultFormat{};
    CharacterFormats formats;

    LONG length() const { return static_cast<LONG>(text->size()); }
};

CHARFORMAT2A initialFormat() {
    CHARFORMAT2A format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_ALL;
    format.dwEffects = CFE_AUTOCOLOR;
    format.yHeight = 180;                                // 9 points in twips
    format.bCharSet = 134;                               // GB2312_CHARSET
    std::strcpy(format.szFaceName, "\xCB\xCE\xCC\xE5");  // "宋体" in GBK
    return format;
}

// A CHARFORMAT or CHARFORMAT2 record as the message gives it; null for another size.
const CHARFORMAT2A* formatParam(LPARAM lParam, CHARFORMAT2A& widened) {
    const auto* format = reinterpret_cast<const CHARFORMAT2A*>(lParam);
    if (!format) return nullptr;
    if (format->cbSize == sizeof(CHARFORMAT2A)) return format;
    if (format->cbSize != sizeof(CHARFORMATA)) return nullptr;
    widened = CHARFORMAT2A{};
    // Copies only the shorter record's size, so nothing is read past the caller's structure; the
    // fields it lacks stay zero. The result may point into widened, which must therefore outlive
    // its use.
    std::memcpy(&widened, format, sizeof(CHARFORMATA));
    return &widened;
}

// Turns any requested range into a valid selection. A negative cpMin collapses the selection to
// its end, a negative cpMax means the end of the text, and reversed ends are swapped: in a text of
// 10 bytes {0,-1} gives 0 to 10 and {8,3} gives 3 to 8.
void select(RichEditState& s, const CHARRANGE& range) {
    if (range.cpMin < 0) {
        s.selectionStart = s.selectionEnd;
        return;
    }
    LONG start = std::min(range.cpMin, s.length());
    LONG end = range.cpMax < 0 ? s.length() : std::min(range.cpMax, s.length());
    if (start > end) std::swap(start, end);
    s.selectionStart = start;
    s.selectionEnd = end;
}

void replaceSelection(RichEditState& s, std::string_view with) {
    s.text->replace(static_cast<size_t>(s.selectionStart),
                    static_cast<size_t>(s.selectionEnd - s.selectionStart), with);
    const auto inserted = static_cast<LONG>(with.size());
    // The runs are adjusted with the old selection, so this comes before the selection moves.
    // Replacing 2 to 5 with two bytes leaves an empty selection at 4.
    s.formats.Replace(s.selectionStart, s.selectionEnd, inserted);
    s.selectionStart += inserted;
    s.selectionEnd = s.selectionStart;
}

// Word characters for the whole-word rule: single-byte letters, digits and "_". Any other
// character (blanks, punctuation, each double-byte character) stands apart, so a word boundary
// lies wherever a word character meets one that is not.
bool isWordChar(unsigned char c) {
    return c < 0x80 && (std::isalnum(c) || c == '_');
}

bool sameBytes(std::string_view a, std::string_view b, bool matchCase) {
    if (matchCase) return a == b;
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter: std::tolower is undefined for a negative char, and bytes from 0x80 up
        // are negative where char is signed.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A position at or before the character ahead of first where a character starts, so that a walk
// from there meets first on a boundary: a byte below 0x40 is neither a lead nor a trail byte.
LONG characterStartBefore(std::string_view text, LONG first) {
    // For "ab cd" and first 4 the walk passes "c" and stops at the blank, giving 2. For first 0
    // the loop does not run and the clamp turns -1 into 0.
    LONG i = first - 1;
    while (i > 0 && static_cast<unsigned char>(text[static_cast<size_t>(i)]) >= 0x40) --i;
    return std::max<LONG>(i, 0);
}

// Searches [chrg.cpMin, chrg.cpMax) forward; a match starts on a character boundary.
LRESULT findForward(const RichEditState& s, WPARAM flags, FINDTEXTEXA* find) {
    if (!find || !find->lpstrText) return -1;
    // Set before the search, so a caller that looks only at chrgText also sees that nothing was
    // found.
    find->chrgText = CHARRANGE{-1, -1};
    const std::string_view text(*s.text);
    const std::string_view wanted(find->lpstrText);
    const LONG first = std::clamp<LONG>(find->chrg.cpMin, 0, s.length());
    const LONG limit = find->chrg.cpMax < 0 ? s.length() : std::min(find->chrg.cpMax, s.length());
    if (wanted.empty()) return -1;
    const bool matchCase = flags & FR_MATCHCASE;
    const bool wholeWord = flags & FR_WHOLEWORD;
    const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const bool wantedStartsWord = isWordChar(static_cast<unsigned char>(wanted.front()));
    const bool wantedEndsWord = isWordChar(static_cast<unsigned char>(wanted.back()));
    bool previousIsWord = false;  // the character before position i
    // The walk begins ahead of first so that previousIsWord is already right for the first
    // candidate; positions before first are stepped over but not compared. The whole match, not
    // just its start, must fit below limit.
    for (LONG i = characterStartBefore(text, first);
         i + static_cast<LONG>(wanted.size()) <= limit;) {
        const auto start = static_cast<size_t>(i);
        // A byte from 0x81 to 0xFE leads a two-byte character. Stepping over both bytes keeps a
        // trail byte such as 0x41 from being taken as the start of a match for "A".
        const LONG width = at(start) >= 0x81 && at(start) <= 0xFE ? 2 : 1;
        if (i >= first && sameBytes(text.substr(start, wanted.size()), wanted, matchCase)) {
            const size_t end = start + wanted.size();
            // A side is checked only where the wanted text has a word character at that edge.
            // Searching "cat" in "concat cat" refuses position 3, because "n" precedes it, and
            // accepts 7, which follows a blank and ends with the text.
            const bool bounded =
                !wholeWord || (!(previousIsWord && wantedStartsWord) &&
                               !(wantedEndsWord && end < text.size() && isWordChar(at(end))));
            if (bounded) {
                find->chrgText = CHARRANGE{i, static_cast<LONG>(end)};
                return i;
            }
        }
        previousIsWord = width == 1 && isWordChar(at(start));
        i += width;
    }
    return -1;
}

LRESULT getCharFormat(const RichEditState& s, WPARAM which, LPARAM lParam) {
    auto* out = reinterpret_cast<CHARFORMAT2A*>(lParam);
    if (!out || (out->cbSize != sizeof(CHARFORMAT2A) && out->cbSize != sizeof(CHARFORMATA)))
        return 0;
    CHARFORMAT2A format = s.defaultFormat;
    // For a selection, dwMask comes back holding only the attributes that are uniform across it,
    // and that mask is also the message's result.
    if (which & SCF_SELECTION) format = s.formats.Of(s.selectionStart, s.selectionEnd);
    // The caller's size is saved and written back into cbSize, and only that many bytes are
    // copied, so a CHARFORMATA buffer is not overrun.
    const UINT size = out->cbSize;
    format.cbSize = size;
    std::memcpy(out, &format, size);
    return static_cast<LRESULT>(format.dwMask);
}

LRESULT setCharFormat(RichEditState& s, WPARAM which, LPARAM lParam) {
    CHARFORMAT2A widened;
    const CHARFORMAT2A* format = formatParam(lParam, widened);
    if (!format) return FALSE;
    // SCF_ALL changes both the existing runs and the default. SCF_SELECTION changes runs only, and
    // does nothing for an empty selection. With neither flag just the default changes, which
    // reaches the text at the next WM_SETTEXT.
    if (which & SCF_ALL) {
        MergeFormat(s.defaultFormat, *format);
        s.formats.Apply(0, s.length(), *format);
    } else if (which & SCF_SELECTION) {
        s.formats.Apply(s.selectionStart, s.selectionEnd, *format);
    } else {
        MergeFormat(s.defaultFormat, *format);
    }
    return TRUE;
}

// A formatted link, else a detected address, at the position.
CHARRANGE linkAt(const RichEditState& s, LONG position) {
    if (position < 0 || position >= s.length()) return CHARRANGE{-1, -1};
    CHARRANGE link = s.formats.LinkAt(position);
    if (link.cpMin >= 0) {
        // A link in the last run is reported with an open end, the largest LONG, so it is cut to
        // the text here.
        link.cpMax = std::min(link.cpMax, s.length());
        return link;
    }
    return s.detectsAddresses ? DetectedAddressAt(*s.text, position) : CHARRANGE{-1, -1};
}

}  // namespace

LRESULT CALLBACK RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    RichEditState* s = StateOf<RichEditState>(hwnd);
    // Messages that arrive before WM_NCCREATE has installed the state go to the default procedure;
    // the cases below may then use s freely. WM_NCCREATE itself must not touch s, which can be
    // null there.
    if (!s && message != WM_NCCREATE) return DefWindowProcA(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCCREATE: {
            Window* w = LookupWindow(hwnd);
            if (!w) return FALSE;
            auto state = std::make_unique<RichEditState>();
            state->text = &w->text;
            state->background = GetSysColor(COLOR_WINDOW);
            state->defaultFormat = initialFormat();
            // The runs need this first Reset: every lookup in CharacterFormats reads the last run
            // and so requires at least one.
            state->formats.Reset(state->defaultFormat);
            w->state = std::move(state);
            return DefWindowProcA(hwnd, message, wParam, lParam);
        }
        case WM_GETDLGCODE:
            return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        case WM_SETTEXT:
            DefWindowProcA(hwnd, message, wParam, lParam);
            // The old runs and selection refer to positions in the replaced text, so both start
            // afresh. Link formats are lost too, and a caller has to apply them again after
            // setting text.
            s->formats.Reset(s->defaultFormat);
            s->selectionStart = s->selectionEnd = 0;
            InvalidateRect(hwnd, nullptr, TRUE);
            return TRUE;
        case WM_CHAR:
            // An editable control takes what is typed at the selection, byte by byte as the
            // characters arrive; control characters and a read-only control only beep.
            if ((GetWindowLongA(hwnd, GWL_STYLE) & ES_READONLY) || wParam < 0x20) {
                MessageBeep(0);
                return 0;
            }
            replaceSelection(*s, std::string(1, static_cast<char>(wParam)));
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            return 0;
        case EM_SETEVENTMASK: {
            const DWORD old = s->eventMask;
            s->eventMask = static_cast<DWORD>(lParam);
            // The previous mask is returned, so a caller can switch notifications off for a while
            // and then restore them.
            return static_cast<LRESULT>(old);
        }
        case EM_GETEVENTMASK:
            return static_cast<LRESULT>(s->eventMask);
        case EM_AUTOURLDETECT:
            s->detectsAddresses = wParam != 0;
            return 0;
        case EM_SETREADONLY: {
            const auto style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
            // Read-only is kept in the window style alone, where WM_CHAR looks it up, so there is
            // no second flag to keep in step.
            SetWindowLongA(hwnd, GWL_STYLE, wParam ? style | ES_READONLY : style & ~ES_READONLY);
            return TRUE;
        }
        case EM_SETBKGNDCOLOR: {
            const COLORREF old = s->background;
            // A nonzero wParam selects the system window colour and lParam is ignored.
            s->background = wParam ? GetSysColor(COLOR_WINDOW) : static_cast<COLORREF>(lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return static_cast<LRESULT>(old);
        }
        case EM_HIDESELECTION:
            s->hidesSelection = wParam != 0;
            return 0;
        case EM_EXSETSEL:
            if (lParam) select(*s, *reinterpret_cast<const CHARRANGE*>(lParam));
            return s->selectionEnd;
        case EM_SETSEL:
            select(*s, CHARRANGE{static_cast<LONG>(wParam), static_cast<LONG>(lParam)});
            return 0;
        case EM_EXGETSEL:
            if (lParam)
                *reinterpret_cast<CHARRANGE*>(lParam) =
                    CHARRANGE{s->selectionStart, s->selectionEnd};
            return 0;
        case EM_GETSELTEXT: {
            // As on the real control the buffer's size is not given: the caller sizes it.
            char* out = reinterpret_cast<char*>(lParam);
            if (!out) return 0;
            // The buffer needs one byte more than the selection: 3 to 8 copies 5 bytes, adds the
            // terminator and returns 5.
            const auto n = static_cast<size_t>(s->selectionEnd - s->selectionStart);
            std::memcpy(out, s->text->data() + s->selectionStart, n);
            out[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case EM_REPLACESEL: {
            const char* with = reinterpret_cast<const char*>(lParam);
            // Unlike typing, this also works on a read-only control. A null pointer deletes the
            // selection.
            replaceSelection(*s, with ? with : "");
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        }
        case EM_FINDTEXTEX:
            return findForward(*s, wParam, reinterpret_cast<FINDTEXTEXA*>(lParam));
        case EM_GETCHARFORMAT:
            return getCharFormat(*s, wParam, lParam);
        case EM_SETCHARFORMAT:
            return setCharFormat(*s, wParam, lParam);
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl

namespace win32sim::ui {

// Acts as a user's click at a byte position. The result tells whether the click could reach the
// control, not whether it hit a link, so plain text also gives true.
bool ClickRichEditText(HWND richEdit, LONG position) {
    using namespace win32impl;
    RichEditState* s = StateOf<RichEditState>(richEdit);
    if (!s || !UserCanReach(richEdit)) return false;
    SetFocus(richEdit);
    const CHARRANGE link = linkAt(*s, position);
    // Links are reported only when the ENM_LINK bit was set through EM_SETEVENTMASK.
    if (link.cpMin < 0 || !(s->eventMask & ENM_LINK)) return true;
    for (UINT mouse : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        ENLINK notice{};
        notice.msg = mouse;
        notice.wParam = mouse == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
        notice.chrg = link;
        NotifyParentOf(richEdit, EN_LINK, &notice.nmhdr);
        // The parent's handler may destroy the control on the press, and the release is then not
        // sent. Nothing in the loop uses s, which may be gone by that time.
        if (!IsWindow(richEdit)) break;
    }
    return true;
}

}  // namespace win32sim::ui
