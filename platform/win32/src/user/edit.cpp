// Edit controls, single- and multi-line. Lines end at "\r\n"; there is no word wrap, so a
// multi-line edit's lines are the lines of its text.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "../gdi/text_metrics.h"
#include "controls.h"
#include "text_field.h"
#include "window_store.h"

namespace win32impl {
namespace {

// Attached to the window in WM_NCCREATE. The text itself is the window's own string, to which
// field.text points, so the state must not outlive its Window. The selection in field is held as
// byte offsets into that text.
struct EditState : ClassState {
    TextField field;
    bool modified = false;
    char passwordChar = 0;
    int firstVisibleLine = 0;
    WORD leftMargin = 0;
    WORD rightMargin = 0;
};

struct Line {
    size_t start;
    size_t length;
};

// There is at least one line, even for empty text: "" gives {0, 0}. "ab\r\ncd" gives {0, 2} and
// {4, 2}, the break counting in neither length, and a text that ends in "\r\n" has an empty last
// line. A lone '\r' or '\n' does not end a line.
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(Line{start, text.size() - start});
            return lines;
        }
        lines.push_back(Line{start, end - start});
        start = end + 2;
    }
}

int lineOf(const std::vector<Line>& lines, size_t position) {
    for (size_t i = lines.size(); i-- > 0;)
        if (lines[i].start <= position) return static_cast<int>(i);
    return 0;
}

DWORD styleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}

bool isMultiline(HWND hwnd) {
    return styleOf(hwnd) & ES_MULTILINE;
}

void notifyChange(HWND hwnd) {
    NotifyParent(hwnd, EN_UPDATE);
    NotifyParent(hwnd, EN_CHANGE);
}

// The user changed the text.
void changed(HWND hwnd, EditState& s) {
    s.modified = true;
    notifyChange(hwnd);
}

// Under ES_NUMBER every byte must be a digit, so the "\r\n" of Enter and double-byte characters
// are refused as well.
bool accepts(HWND hwnd, const std::string& character) {
    if (!(styleOf(hwnd) & ES_NUMBER)) return true;
    return std::all_of(character.begin(), character.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Takes one byte of input at a time. Backspace and Enter are tested before the check for control
// characters because both lie below 0x20 and would be dropped by it. Enter in a single-line edit
// is ignored without a beep.
void typeCharacter(HWND hwnd, EditState& s, unsigned char byte) {
    if (styleOf(hwnd) & ES_READONLY) {
        MessageBeep(0);
        return;
    }
    if (byte == 0x08) {
        if (s.field.Backspace()) changed(hwnd, s);
        return;
    }
    std::string character;
    if (byte == '\r') {
        if (!isMultiline(hwnd)) return;
        character = "\r\n";
    } else if (byte < 0x20) {
        return;  // other control characters are commands, not text
    } else if (auto assembled = s.field.Assemble(byte)) {
        character = *assembled;
    } else {
        return;  // the lead byte of a double-byte character waits for its trail byte
    }
    if (!accepts(hwnd, character)) {
        MessageBeep(0);
        return;
    }
    // A refused replacement is reported to the parent as EN_MAXTEXT, and the text does not count
    // as modified.
    if (!s.field.ReplaceSelection(character, true)) {
        NotifyParent(hwnd, EN_MAXTEXT);
        return;
    }
    changed(hwnd, s);
}

// Home and End go to the ends of the whole text, not of the current line. Delete on a read-only
// edit does nothing, without the beep that typing gives. Backspace is not here because it arrives
// as WM_CHAR.
void pressKey(HWND hwnd, EditState& s, WPARAM key) {
    switch (key) {
        case VK_DELETE:
            if (styleOf(hwnd) & ES_READONLY) return;
            if (s.field.DeleteForward()) changed(hwnd, s);
            return;
        case VK_LEFT:
            s.field.MoveCaret(-1);
            return;
        case VK_RIGHT:
            s.field.MoveCaret(1);
            return;
        case VK_HOME:
            s.field.CaretTo(0);
            return;
        case VK_END:
            s.field.CaretTo(s.field.text->size());
            return;
        default:
            return;
    }
}

// Counts whole lines only: a client area 100 px high with 16 px cells holds 6. The minimum of 1
// keeps the arithmetic in scrollCaretIntoView valid for an edit lower than one line.
int visibleLines(HWND hwnd) {
    RECT client;
    GetClientRect(hwnd, &client);
    LOGFONTA font{};
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
    return std::max(1, static_cast<int>(client.bottom) / CellHeight(font));
}

void scrollCaretIntoView(HWND hwnd, EditState& s) {
    if (!isMultiline(hwnd)) return;
    const int caretLine = lineOf(linesOf(*s.field.text), s.field.selectionEnd);
    const int visible = visibleLines(hwnd);
    if (caretLine < s.firstVisibleLine) s.firstVisibleLine = caretLine;
    if (caretLine >= s.firstVisibleLine + visible) s.firstVisibleLine = caretLine - visible + 1;
}

// The caller of EM_GETLINE puts the buffer's capacity in its first WORD, which must be read before
// the text overwrites it. The line is cut to that capacity and gets no terminating null, so the
// caller has to use the returned count.
LRESULT copyLine(const std::string& text, const Line& line, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (!out) return 0;
    WORD capacity;
    std::memcpy(&capacity, out, sizeof capacity);
    const size_t n = std::min<size_t>(capacity, line.length);
    std::memcpy(out, text.data() + line.start, n);
    return static_cast<LRESULT>(n);
}

void paint(HWND hwnd, const EditState& s) {
    const DWORD style = styleOf(hwnd);
    // The mask has one character per byte, so a double-byte character shows as two. The real text
    // stays unchanged.
    const std::string shown =
        s.passwordChar ? std::string(s.field.text->size(), s.passwordChar) : *s.field.text;
    // Read-only and disabled edits take the static colours, as on the real system.
    const bool inert = (style & ES_READONLY) || !IsWindowEnabled(hwnd);
    const UINT align = (style & ES_RIGHT) ? DT_RIGHT : (style & ES_CENTER) ? DT_CENTER : DT_LEFT;
    // DT_NOPREFIX makes an ampersand in the text show as itself instead of underlining the next
    // character.
    PaintControlText(hwnd, inert ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT, shown,
                     align | DT_NOPREFIX | ((style & ES_MULTILINE) ? 0 : DT_SINGLELINE));
}

// The lines are worked out afresh from the text for each message, so there is no line table to
// keep in step with edits. For the three messages that take a line or position to look up, -1
// stands for the caret's line.
LRESULT lineMessage(HWND hwnd, EditState& s, UINT message, WPARAM wParam, LPARAM lParam) {
    const std::string& text = *s.field.text;
    const auto lines = linesOf(text);
    const int caretLine = lineOf(lines, s.field.selectionEnd);
    switch (message) {
        case EM_GETLINECOUNT:
            return static_cast<LRESULT>(lines.size());
        case EM_LINEINDEX: {
            const int line = static_cast<int>(wParam) == -1 ? caretLine : static_cast<int>(wParam);
            return line >= 0 && static_cast<size_t>(line) < lines.size()
                       ? static_cast<LRESULT>(lines[static_cast<size_t>(line)].start)
                       : -1;
        }
        case EM_LINEFROMCHAR:
            return static_cast<int>(wParam) == -1 ? caretLine
                                                  : lineOf(lines, static_cast<size_t>(wParam));
        case EM_LINELENGTH: {
            const int line =
                static_cast<int>(wParam) == -1
                    ? caretLine
                    : lineOf(lines, std::min(static_cast<size_t>(wParam), text.size()));
            return static_cast<LRESULT>(lines[static_cast<size_t>(line)].length);
        }
        case EM_GETLINE:
            if (wParam >= lines.size()) return 0;
            return copyLine(text, lines[wParam], lParam);
        case EM_GETFIRSTVISIBLELINE:
            return isMultiline(hwnd) ? s.firstVisibleLine : 0;
        case EM_LINESCROLL:
            if (!isMultiline(hwnd)) return FALSE;
            s.firstVisibleLine = std::clamp(s.firstVisibleLine + static_cast<int>(lParam), 0,
                                            static_cast<int>(lines.size()) - 1);
            return TRUE;
        default:
            return 0;
    }
}

}  // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    EditState* s = StateOf<EditState>(hwnd);
    // Messages that come before the state exists take the default path; WM_NCCREATE is let through
    // because it is what makes the state.
    if (!s && message != WM_NCCREATE) return DefWindowProcA(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_NCCREATE: {
            Window* w = LookupWindow(hwnd);
            if (!w) return FALSE;
            auto state = std::make_unique<EditState>();
            state->field.text = &w->text;
            state->passwordChar = (w->style & ES_PASSWORD) ? '*' : 0;
            w->state = std::move(state);
            return DefWindowProcA(hwnd, message, wParam, lParam);
        }
        case WM_GETDLGCODE: {
            LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
            // Enter is claimed only when both styles are set. Otherwise it is left to the dialog's
            // keyboard handling, which can press the default button. DLGC_HASSETSEL is what makes
            // SetDialogFocus select the text.
            if (wParam == VK_RETURN &&
                (styleOf(hwnd) & (ES_MULTILINE | ES_WANTRETURN)) == (ES_MULTILINE | ES_WANTRETURN))
                code |= DLGC_WANTALLKEYS;
            return code;
        }
        case WM_SETTEXT: {
            DefWindowProcA(hwnd, message, wParam, lParam);
            // The old caret and selection may lie beyond the new text, so they return to the
            // start. Text set by the program does not count as modified, though the parent is
            // still notified.
            s->field.CaretTo(0);
            s->firstVisibleLine = 0;
            s->modified = false;
            InvalidateRect(hwnd, nullptr, TRUE);
            notifyChange(hwnd);
            return TRUE;
        }
        case WM_CHAR:
            typeCharacter(hwnd, *s, static_cast<unsigned char>(wParam));
            return 0;
        case WM_KEYDOWN:
            pressKey(hwnd, *s, wParam);
            return 0;
        case WM_CLEAR:
            // The selection is checked first so that clearing nothing neither marks the text as
            // modified nor notifies the parent.
            if (!(styleOf(hwnd) & ES_READONLY) &&
                s->field.selectionStart != s->field.selectionEnd &&
                s->field.ReplaceSelection({}, false))
                changed(hwnd, *s);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            return 0;
        case WM_SETFOCUS:
            NotifyParent(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            NotifyParent(hwnd, EN_KILLFOCUS);
            return 0;
        case WM_PAINT:
            paint(hwnd, *s);
            return 0;
        case EM_SETSEL:
            s->field.Select(static_cast<int>(wParam), static_cast<int>(lParam));
            return 0;
        case EM_GETSEL: {
            const auto start = static_cast<DWORD>(s->field.selectionStart);
            const auto end = static_cast<DWORD>(s->field.selectionEnd);
            // The full offsets go out through the pointers, either of which may be null. The
            // packed result has only 16 bits for each, so it is -1 as soon as one exceeds 65535.
            if (wParam) *reinterpret_cast<DWORD*>(wParam) = start;
            if (lParam) *reinterpret_cast<DWORD*>(lParam) = end;
            return start > 0xFFFF || end > 0xFFFF ? -1 : MAKELRESULT(start, end);
        }
        case EM_REPLACESEL: {
            const char* with = reinterpret_cast<const char*>(lParam);
            // ES_READONLY is not checked: it holds back the user's typing, Delete and WM_CLEAR,
            // not the program. A null string counts as empty and so deletes the selection.
            s->field.ReplaceSelection(with ? with : "", false);
            changed(hwnd, *s);
            return 0;
        }
        case EM_LIMITTEXT:
            // Zero asks for the largest limit. Text already longer than a new limit is not cut
            // here.
            s->field.limit = wParam ? static_cast<size_t>(wParam) : kLargestTextLimit;
            return 0;
        case EM_GETLIMITTEXT:
            return static_cast<LRESULT>(s->field.limit);
        case EM_GETMODIFY:
            return s->modified ? TRUE : FALSE;
        case EM_SETMODIFY:
            s->modified = wParam != 0;
            return 0;
        case EM_SETREADONLY: {
            const DWORD style = styleOf(hwnd);
            // The style is the only record of being read-only, and it is read again for each key,
            // so the change holds from the next one on.
            SetWindowLongA(hwnd, GWL_STYLE, wParam ? style | ES_READONLY : style & ~ES_READONLY);
            return TRUE;
        }
        case EM_SETPASSWORDCHAR: {
            // The stored character decides what paint shows, and zero turns masking off; the style
            // bit is kept in step for code that reads the style.
            s->passwordChar = static_cast<char>(wParam);
            const DWORD style = styleOf(hwnd);
            SetWindowLongA(hwnd, GWL_STYLE, wParam ? style | ES_PASSWORD : style & ~ES_PASSWORD);
            return 0;
        }
        case EM_GETPASSWORDCHAR:
            // The cast keeps a character of 0x80 or above from being returned as a negative
            // number.
            return static_cast<unsigned char>(s->passwordChar);
        case EM_SCROLLCARET:
            scrollCaretIntoView(hwnd, *s);
            return TRUE;
        case EM_SETMARGINS:
            // wParam says which margins to set; the other keeps its value. They narrow the
            // rectangle that EM_GETRECT reports.
            if (wParam & EC_LEFTMARGIN) s->leftMargin = LOWORD(lParam);
            if (wParam & EC_RIGHTMARGIN) s->rightMargin = HIWORD(lParam);
            return 0;
        case EM_GETMARGINS:
            return MAKELRESULT(s->leftMargin, s->rightMargin);
        case EM_GETRECT: {
            auto* rect = reinterpret_cast<RECT*>(lParam);
            if (!rect) return 0;
            GetClientRect(hwnd, rect);
            rect->left += s->leftMargin;
            rect->right -= s->rightMargin;
            return 0;
        }
        case EM_CANUNDO:
        // No undo history is kept, so both messages answer that nothing can be undone.
        case EM_UNDO:
            return FALSE;
        case EM_GETLINECOUNT:
        case EM_LINEINDEX:
        case EM_LINEFROMCHAR:
        case EM_LINELENGTH:
        case EM_GETLINE:
        case EM_GETFIRSTVISIBLELINE:
        case EM_LINESCROLL:
            return lineMessage(hwnd, *s, message, wParam, lParam);
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl
