// Dialog creation from a template, the dialog class's procedure and dialog units.
#include <algorithm>
#include <cstring>

#include "../gdi/text_metrics.h"
#include "dialogs.h"

namespace win32impl {
namespace {

// A font's base units are its average width and its cell height, so "宋体" 9 pt, 12 px high,
// gives 6 x 12.
SIZE baseUnitsFor(int cellHeight) {
    return SIZE{NarrowCharWidth(cellHeight), cellHeight};
}

// The point size becomes pixels at the screen's resolution: 9 pt at 96 dpi is 9 * 96 / 72 = 12,
// passed as -12 because GDI reads a negative height as character height without internal leading.
// The zeroed LOGFONTA keeps the face name terminated when strncpy fills all LF_FACESIZE - 1
// characters. The caller owns the font.
HFONT createTemplateFont(const win32res::DialogTemplate& dialog) {
    LOGFONTA font{};
    font.lfHeight = -MulDiv(dialog.pointSize, kScreenDpi, 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(font.lfFaceName, dialog.fontName, LF_FACESIZE - 1);
    return CreateFontIndirectA(&font);
}

// A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the base
// height. With units 6 x 12, an item at 7, 7 sized 50 x 14 becomes left 11, top 11 (10.5 rounded
// by MulDiv), 75 wide and 21 high. The size is converted apart from the position, so items of
// equal size stay equal in pixels wherever they stand.
RECT toPixels(SIZE units, short x, short y, short cx, short cy) {
    const int left = MulDiv(x, static_cast<int>(units.cx), 4);
    const int top = MulDiv(y, static_cast<int>(units.cy), 8);
    return RECT{left, top, left + MulDiv(cx, static_cast<int>(units.cx), 4),
                top + MulDiv(cy, static_cast<int>(units.cy), 8)};
}

// Where a dialog's window goes: a child in its parent's client area; a pop-up relative to its
// owner's client area (or the screen), or centred on it.
RECT dialogWindowRect(const win32res::DialogTemplate& dialog, SIZE units, HWND parent) {
    RECT r = toPixels(units, dialog.x, dialog.y, dialog.cx, dialog.cy);
    // The template gives the size of the client area, so the frame and caption are added on the
    // right and bottom, and the top-left corner stays where the template put it.
    const RECT insets = NonClientInsets(dialog.style, dialog.exStyle);
    r.right += insets.left + insets.right;
    r.bottom += insets.top + insets.bottom;
    if (dialog.style & WS_CHILD) return r;
    const LONG width = r.right - r.left, height = r.bottom - r.top;
    // Centring ignores the template's position. It uses the whole window of the parent's root
    // ancestor, or the screen without a parent: a 200 px wide dialog over an area from 100 to 700
    // starts at 100 + (600 - 200) / 2 = 300.
    if (dialog.style & DS_CENTER) {
        RECT area{0, 0, win32sim::kScreenSize.cx, win32sim::kScreenSize.cy};
        if (parent) GetWindowRect(GetAncestor(parent, GA_ROOT), &area);
        const LONG left = area.left + (area.right - area.left - width) / 2;
        const LONG top = area.top + (area.bottom - area.top - height) / 2;
        return RECT{left, top, left + width, top + height};
    }
    // With DS_ABSALIGN the template's position already counts from the screen's corner; otherwise
    // it counts from the owner's client area and must be shifted to screen coordinates.
    if (parent && !(dialog.style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(parent, &origin);
        OffsetRect(&r, origin.x, origin.y);
    }
    return r;
}

// Stops at the first control that cannot be created and leaves those already made in place;
// CreateDialogFromTemplate then destroys the dialog, and its children go with it.
bool createItems(HINSTANCE instance, const win32res::DialogTemplate& dialog, HWND hwnd, SIZE units,
                 HFONT font) {
    for (size_t i = 0; i < dialog.itemCount; ++i) {
        const win32res::DialogItem& item = dialog.items[i];
        const RECT r = toPixels(units, item.x, item.y, item.cx, item.cy);
        const HWND control = CreateWindowExA(
            item.exStyle | WS_EX_NOPARENTNOTIFY, item.className, item.text, item.style | WS_CHILD,
            r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
        if (!control) return false;
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return true;
}

// Asks each child for its dialog code and takes the first that calls itself a default push button.
// Without one, Enter falls to IDOK, whether or not a control has that id.
UINT firstDefaultButton(HWND hwnd) {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            return static_cast<UINT>(GetDlgCtrlID(child));
    return IDOK;
}

// Moves the default-button look to the button that now answers Enter.
void setDefaultId(HWND hwnd, DialogState& state, UINT id) {
    // The old button must be looked up before defaultId is overwritten. Both buttons are asked for
    // their dialog code first, so a control that is no push button keeps its style; the id is
    // stored even if no control has it.
    const HWND oldButton = GetDlgItem(hwnd, static_cast<int>(state.defaultId));
    if (oldButton && (SendMessageA(oldButton, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
        SendMessageA(oldButton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    state.defaultId = id;
    const HWND newButton = GetDlgItem(hwnd, static_cast<int>(id));
    if (newButton && (SendMessageA(newButton, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
        SendMessageA(newButton, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Messages whose answer is the dialog procedure's return value itself rather than
// DWLP_MSGRESULT.
bool answersDirectly(UINT message) {
    // The WM_CTLCOLOR messages return a brush, for instance, and the answer to WM_INITDIALOG
    // decides whether CreateDialogFromTemplate sets the focus, so DefDlgProcA has to hand these
    // values back untouched.
    switch (message) {
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_QUERYDRAGICON:
        case WM_INITDIALOG:
            return true;
        default:
            return false;
    }
}

// Runs when the dialog procedure is not set yet or returned zero. The state is null until
// WM_NCCREATE has attached it, so the cases that use it check it first.
LRESULT defaultDialogHandling(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogState* state = StateOf<DialogState>(hwnd);
    switch (message) {
        case WM_NCCREATE:
            if (Window* w = LookupWindow(hwnd); w && !w->state)
                w->state = std::make_unique<DialogState>();
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_NCDESTROY:
            // The dialog owns only a font made from its template; for the stock font ownedFont is
            // null.
            if (state && state->ownedFont) DeleteObject(state->ownedFont);
            return 0;
        // Closing is passed on as a press of Cancel and destroys nothing here; the dialog
        // procedure decides what follows. The control handle is null when the dialog has no
        // IDCANCEL control.
        case WM_CLOSE:
            SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
            return 0;
        case DM_GETDEFID:
            return state && state->defaultId ? MAKELRESULT(state->defaultId, DC_HASDEFID) : 0;
        case DM_SETDEFID:
            if (state) setDefaultId(hwnd, *state, static_cast<UINT>(wParam));
            return TRUE;
        case WM_NEXTDLGCTL: {
            // A nonzero low word of lParam means wParam is the control to focus; otherwise wParam
            // is a direction, nonzero for the previous tab stop and zero for the next.
            const HWND target = LOWORD(lParam)
                                    ? reinterpret_cast<HWND>(wParam)
                                    : GetNextDlgTabItem(hwnd, GetFocus(), wParam ? TRUE : FALSE);
            if (target) SetDialogFocus(target);
            return 0;
        }
        case WM_SETFOCUS:
            if (const HWND first = GetNextDlgTabItem(hwnd, nullptr, FALSE)) SetDialogFocus(first);
            return 0;
        case WM_ERASEBKGND: {
            const HDC dc = reinterpret_cast<HDC>(wParam);
            // The dialog sends itself WM_CTLCOLORDLG so that its own procedure can choose the
            // background; a null answer falls back to the button face colour.
            auto brush = reinterpret_cast<HBRUSH>(
                SendMessageA(hwnd, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(hwnd)));
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
            return 1;
        }
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace

// The window is created hidden, then gets its state, procedure, font, controls and default button
// before WM_INITDIALOG, so the procedure finds a complete dialog there. Returns nullptr when
// creation fails or the procedure destroys the window. A modal dialog comes back still hidden.
HWND CreateDialogFromTemplate(HINSTANCE instance, const win32res::DialogTemplate& shape,
                              HWND parent, DLGPROC proc, LPARAM initParam, bool modal) {
    // A modal dialog is an owned pop-up even from a template made for a child panel: its
    // owner is disabled while it runs, and a child of it would be disabled too.
    win32res::DialogTemplate dialog = shape;
    if (modal) dialog.style = (dialog.style & ~WS_CHILD) | WS_POPUP;
    const bool ownFont = (dialog.style & DS_SETFONT) && dialog.fontName;
    const HFONT font =
        ownFont ? createTemplateFont(dialog) : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    LOGFONTA logFont{};
    GetObjectA(font, sizeof logFont, &logFont);
    const SIZE units = baseUnitsFor(logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight);
    const RECT r = dialogWindowRect(dialog, units, parent);
    const HWND hwnd = CreateWindowExA(dialog.exStyle, WC_DIALOG, dialog.caption,
                                      dialog.style & ~WS_VISIBLE, r.left, r.top, r.right - r.left,
                                      r.bottom - r.top, parent, nullptr, instance, nullptr);
    DialogState* state = StateOf<DialogState>(hwnd);
    if (!state) {
        // Nothing owns the font yet, so it is freed here. Once ownedFont is set, WM_NCDESTROY
        // frees it, which is why the later failure path only destroys the window.
        if (ownFont) DeleteObject(font);
        return nullptr;
    }
    state->templateId = dialog.id;
    state->baseUnits = units;
    state->ownedFont = ownFont ? font : nullptr;
    state->modal = modal;
    // Set after CreateWindowExA, so the procedure does not see the messages sent during creation.
    SetWindowLongPtrA(hwnd, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!createItems(instance, dialog, hwnd, units, font)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // The state is fetched again because messages sent while the controls were made can run other
    // code. The default id must be set before WM_INITDIALOG, or it would overwrite one chosen
    // there with DM_SETDEFID.
    if (DialogState* s = StateOf<DialogState>(hwnd)) s->defaultId = firstDefaultButton(hwnd);
    const HWND firstTab = GetNextDlgTabItem(hwnd, nullptr, FALSE);
    // A nonzero answer asks for the focus to go to the first tab stop; zero means the procedure
    // has placed it itself. The procedure may also have destroyed that control, hence IsWindow.
    if (SendMessageA(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), initParam) &&
        IsWindow(firstTab))
        SetDialogFocus(firstTab);
    if (!IsWindow(hwnd)) return nullptr;
    const DialogState* after = StateOf<DialogState>(hwnd);
    // A dialog that called EndDialog during WM_INITDIALOG must not appear after all.
    if (!modal && (dialog.style & WS_VISIBLE) && after && !after->ended) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

void SetDialogFocus(HWND control) {
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(control, EM_SETSEL, 0, -1);
    SetFocus(control);
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

// The binary search needs the module's templates sorted by ascending id. With ids 100, 105 and
// 110, a search for 103 stops at 105, which does not match, and gives nullptr. The result points
// into the module's own table.
const win32res::DialogTemplate* QvFindDialogTemplate(HINSTANCE instance, UINT id) {
    const win32res::ModuleResources* resources = QvFindModuleResources(instance);
    if (!resources) return nullptr;
    const auto* begin = resources->dialogs;
    const auto* end = begin + resources->dialogCount;
    const auto* it = std::lower_bound(
        begin, end, id, [](const win32res::DialogTemplate& d, UINT key) { return d.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

// The record is made after WM_INITDIALOG has run, so it has the caption set there. A dialog that
// failed to be created leaves no record.
HWND QvCreateDialogIndirect(HINSTANCE instance, const win32res::DialogTemplate* dialog, HWND parent,
                            DLGPROC proc, LPARAM initParam) {
    if (!dialog) return nullptr;
    const HWND hwnd = CreateDialogFromTemplate(instance, *dialog, parent, proc, initParam, false);
    if (hwnd) RecordDialog(dialog->id, hwnd, parent, false);
    return hwnd;
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                        LPARAM initParam) {
    if (!IS_INTRESOURCE(templateName)) return nullptr;  // templates are numbered here
    return QvCreateDialogIndirect(
        instance, QvFindDialogTemplate(instance, LOWORD(reinterpret_cast<UINT_PTR>(templateName))),
        parent, proc, initParam);
}

// The dialog procedure goes first, and a nonzero return ends the handling; the result is then read
// from DWLP_MSGRESULT unless the message answers directly. If the procedure returned zero but
// destroyed the window, the default handling is skipped, as its handle is dead.
LRESULT DefDlgProcA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(hwnd, DWLP_DLGPROC));
    if (proc) {
        const INT_PTR handled = proc(hwnd, message, wParam, lParam);
        if (handled)
            return answersDirectly(message) ? handled : GetWindowLongPtrA(hwnd, DWLP_MSGRESULT);
        if (!IsWindow(hwnd)) return 0;
    }
    return defaultDialogHandling(hwnd, message, wParam, lParam);
}

// Only marks the dialog as ended, keeps the result and hides the window; it does not destroy it.
// Returns FALSE for a window without dialog state.
BOOL EndDialog(HWND dialog, INT_PTR result) {
    DialogState* state = StateOf<DialogState>(dialog);
    if (!state) return FALSE;
    state->ended = true;
    state->result = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

// Each edge is converted on its own, unlike in toPixels, so rounding can differ by a pixel: with a
// base width of 6, edges 1 and 4 become 2 and 6, 4 px apart, while toPixels makes a width of 3
// units 5 px.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    const DialogState* state = StateOf<DialogState>(dialog);
    if (!state || !rect) return FALSE;
    const SIZE u = state->baseUnits;
    *rect = RECT{MulDiv(rect->left, u.cx, 4), MulDiv(rect->top, u.cy, 8),
                 MulDiv(rect->right, u.cx, 4), MulDiv(rect->bottom, u.cy, 8)};
    return TRUE;
}

LONG GetDialogBaseUnits(void) {
    const SIZE units = baseUnitsFor(kDefaultFontHeight);
    return MAKELONG(units.cx, units.cy);
}
}
