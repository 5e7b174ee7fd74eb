// Static text and pictures; with SS_NOTIFY they report clicks.
#include "controls.h"
#include "window_store.h"

namespace win32impl {
namespace {

// The control only keeps the handle and never deletes it. Whoever set an image stays responsible
// for it and gets it back when the next one replaces it.
struct StaticState : ClassState {
    HANDLE image = nullptr;
};

bool notifies(HWND hwnd) {
    return GetWindowLongA(hwnd, GWL_STYLE) & SS_NOTIFY;
}

// The static type is a value inside SS_TYPEMASK, not a set of flags, so it is masked and compared
// whole. Types without a case, SS_LEFT among them, get wrapped text aligned left.
UINT textFormat(DWORD style) {
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return DT_CENTER | DT_WORDBREAK;
        case SS_RIGHT:
            return DT_RIGHT | DT_WORDBREAK;
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
            return DT_LEFT | DT_SINGLELINE;
        default:
            return DT_LEFT | DT_WORDBREAK;
    }
}

// Returns the handle that was replaced, or null for the first image, so that the caller can free
// it. A null image clears the slot.
LRESULT swapImage(HWND hwnd, LPARAM image) {
    StaticState* s = StateOf<StaticState>(hwnd);
    if (!s) return 0;
    const HANDLE old = s->image;
    s->image = reinterpret_cast<HANDLE>(image);
    InvalidateRect(hwnd, nullptr, TRUE);
    return reinterpret_cast<LRESULT>(old);
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCCREATE:
            // Until this has run the window has no StaticState, which is why swapImage and the
            // image getters check for null.
            if (Window* w = LookupWindow(hwnd)) w->state = std::make_unique<StaticState>();
            return DefWindowProcA(hwnd, message, wParam, lParam);
        case WM_GETDLGCODE:
            return DLGC_STATIC;
        case WM_NCHITTEST:
            // Without SS_NOTIFY the mouse goes through to the window below.
            return notifies(hwnd) ? HTCLIENT : HTTRANSPARENT;
        case WM_LBUTTONDOWN:
            if (notifies(hwnd)) NotifyParent(hwnd, STN_CLICKED);
            return 0;
        case WM_LBUTTONDBLCLK:
            if (notifies(hwnd)) NotifyParent(hwnd, STN_DBLCLK);
            return 0;
        case WM_ENABLE:
            // Only the notification depends on SS_NOTIFY; the repaint is needed either way because
            // the enabled state has changed.
            if (notifies(hwnd)) NotifyParent(hwnd, wParam ? STN_ENABLE : STN_DISABLE);
            InvalidateRect(hwnd, nullptr, TRUE);
            return 0;
        // STM_SETICON carries its handle in wParam and STM_SETIMAGE in lParam. Both fill the same
        // slot, so an icon set by one is returned by either getter.
        case STM_SETICON:
            return swapImage(hwnd, static_cast<LPARAM>(wParam));
        case STM_SETIMAGE:
            return swapImage(hwnd, lParam);
        case STM_GETICON:
        case STM_GETIMAGE: {
            StaticState* s = StateOf<StaticState>(hwnd);
            return s ? reinterpret_cast<LRESULT>(s->image) : 0;
        }
        case WM_SETTEXT: {
            const LRESULT result = DefWindowProcA(hwnd, message, wParam, lParam);
            InvalidateRect(hwnd, nullptr, TRUE);
            return result;
        }
        case WM_PAINT: {
            Window* w = LookupWindow(hwnd);
            // Painting works on a copy of the text, so it does not rely on the window record
            // staying unchanged meanwhile.
            const std::string text = w ? w->text : std::string();
            PaintControlText(
                hwnd, WM_CTLCOLORSTATIC, text,
                textFormat(w ? w->style : 0) | ((w && (w->style & SS_NOPREFIX)) ? DT_NOPREFIX : 0));
            return 0;
        }
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

}  // namespace win32impl
