/*
 * Scales a dialog's children and, for a pop-up, its own window to a font level. SetUpZoom records
 * the base rectangles once and SetZoom computes each layout from them, while ScalePopup works from
 * the window's current size. ApplyZoom adds the derived window's hook and the level bookkeeping.
 */
#include "core/zoom_dialog.h"

#include "core/settings.h"

namespace {

constexpr int kBaseFontHeight = 12;
constexpr int kComboListGrowth = 100;

int FontHeightOf(int level) {
    switch (level) {
        case 0:
            return 12;
        case 1:
            return 14;
        default:
            return 16;
    }
}

LONG Scaled(LONG coordinate, double factor) {
    return static_cast<LONG>(coordinate * factor);
}

bool IsComboBox(HWND hwnd) {
    char className[16] = "";
    ::GetClassNameA(hwnd, className, sizeof className);
    return ::lstrcmpiA(className, "ComboBox") == 0;
}

}  // namespace

CZoomDialog::CZoomDialog() = default;

CZoomDialog::CZoomDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

BOOL CALLBACK CZoomDialog::RecordChildRect(HWND child, LPARAM dialog) {
    // A RECT is laid out as two POINTs, so mapping two points from the screen converts both
    // corners to the parent's client coordinates.
    RECT rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    reinterpret_cast<CZoomDialog*>(dialog)->m_childRects[child] = rect;
    return TRUE;
}

void CZoomDialog::SetZoom(int level) {
    const int height = FontHeightOf(level);
    const double factor = static_cast<double>(height) / kBaseFontHeight;
    CFont font;
    font.CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, "宋体");

    const int comboItemHeight = 14 + 2 * level;
    for (const auto& [child, base] : m_childRects) {
        ::SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(font)),
                       MAKELPARAM(1, level + 1));
        // Level 1 has the factor 14 / 12, so a base left of 60 becomes 70 and a right of 180
        // becomes 210.
        RECT rect = {Scaled(base.left, factor), Scaled(base.top, factor),
                     Scaled(base.right, factor), Scaled(base.bottom, factor)};
        if (IsComboBox(child)) {
            // A combo box's window height includes its drop-down list, while the recorded
            // rectangle covers only the closed box, so room for the list is added.
            rect.bottom += kComboListGrowth;
            ::SendMessageA(child, CB_SETITEMHEIGHT, 0, comboItemHeight);
            ::SendMessageA(child, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), comboItemHeight);
        }
        ::MoveWindow(child, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     TRUE);
        InvalidateRect(&rect);
    }
    // The children show the new font now: the one before can go.
    m_font.DeleteObject();
    // Detach keeps the local CFont's destructor from deleting the font the children now use.
    m_font.Attach(font.Detach());

    // The sizes sent are zero, so an OnSize handler must read the client rectangle itself.
    SendMessage(WM_SIZE, 0, 0);
    if (GetStyle() & WS_POPUP) ScalePopup(height);
}

// From the size it has at the level before, so that zooming back gives the size back.
void CZoomDialog::ScalePopup(int fontHeight) {
    // Going from 12 to 14 turns a width of 600 into 700.
    const double factor = static_cast<double>(fontHeight) / m_nPopupFontHeight;
    m_nPopupFontHeight = fontHeight;
    RECT rect;
    GetWindowRect(&rect);
    SetWindowPos(nullptr, 0, 0, Scaled(rect.right - rect.left, factor),
                 Scaled(rect.bottom - rect.top, factor), SWP_NOMOVE | SWP_NOZORDER);
}

void CZoomDialog::SetUpZoom(ZoomLevels levels) {
    // A second recording would take already zoomed rectangles for the base.
    if (m_bRectsRecorded) return;
    m_bRectsRecorded = 1;
    m_childRects.clear();
    ::EnumChildWindows(m_hWnd, &RecordChildRect, reinterpret_cast<LPARAM>(this));
    const bool zooms =
        levels == ZoomLevels::OneAndTwo ? g_nFontSize == 1 || g_nFontSize == 2 : g_nFontSize != 0;
    if (zooms) ApplyZoom(g_nFontSize);
    m_nZoomLevel = m_nAppliedZoomLevel = g_nFontSize;
}

void CZoomDialog::ApplyZoom(int level) {
    SetZoom(level);
    OnZoomChanged();
    m_nZoomLevel = m_nAppliedZoomLevel = level;
}
