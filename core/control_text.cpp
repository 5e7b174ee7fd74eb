/*
 * Measures text in a control's own font to find the width or height it needs. Both measuring
 * functions look up the control, select its font into a device context of the dialog for the
 * length of the call and ask that context for extents. The height comes from splitting the text at
 * its line breaks and counting how many display lines each piece fills.
 */
#include "core/control_text.h"

#include <cstring>

namespace {

// A line is measured from a buffer of this size, terminator included.
constexpr int kLineBufferSize = 1024;
// Room the control's frame takes around the text.
constexpr int kFrameAllowance = 4;
constexpr char kLineBreak[] = "\r\n";
constexpr int kLineBreakLength = 2;

// The dialog's client context with the control's font selected, restored when done.
class ControlFontDC {
public:
    ControlFontDC(CWnd* dialog, CWnd* control) : m_dc(dialog) {
        HGDIOBJ font = reinterpret_cast<HGDIOBJ>(control->SendMessage(WM_GETFONT));
        // A control that uses the system font reports null; the context then keeps the font it
        // came with.
        if (font) m_previous = m_dc.SelectObject(font);
    }
    // Runs before m_dc is released, so the context goes back with its first font. The control's
    // font is not deleted, because the control still uses it.
    ~ControlFontDC() {
        if (m_previous) m_dc.SelectObject(m_previous);
    }
    ControlFontDC(const ControlFontDC&) = delete;
    ControlFontDC& operator=(const ControlFontDC&) = delete;

    CSize Extent(const char* text, int length) const { return m_dc.GetTextExtent(text, length); }

private:
    CClientDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

CWnd* ItemOf(CWnd* dialog, int id) {
    return dialog ? dialog->GetDlgItem(id) : nullptr;
}

int DisplayLines(int textWidth, int controlWidth) {
    if (textWidth <= 0 || controlWidth <= 0) return 1;
    // Rounds up: 250 pixels of text in a width of 100 give 349 / 100 = 3 lines, and 200 give 2. It
    // counts by width alone, not by word breaks.
    return (textWidth + controlWidth - 1) / controlWidth;
}

}  // namespace

int GetCtrlTextWidth(CWnd* dialog, int id, CString text) {
    CWnd* control = ItemOf(dialog, id);
    if (!control) return 0;
    ControlFontDC dc(dialog, control);
    return dc.Extent(text, text.GetLength()).cx;
}

int WrapCtrlText(CWnd* dialog, int id, CString text) {
    CWnd* control = ItemOf(dialog, id);
    if (!control || text.IsEmpty()) return 0;
    // The loop below only counts pieces that end in a break, so the last line needs one too. text
    // is a by-value copy, so the caller's string is unchanged.
    if (text.Right(kLineBreakLength) != kLineBreak) text += kLineBreak;

    CRect rect;
    control->GetWindowRect(&rect);
    const int controlWidth = rect.Width();
    ControlFontDC dc(dialog, control);

    int lines = 0;
    const char* line = text;
    while (const char* end = std::strstr(line, kLineBreak)) {
        const int length = static_cast<int>(end - line);
        const int measured = length < kLineBufferSize ? length : kLineBufferSize - 1;
        lines += DisplayLines(dc.Extent(line, measured).cx, controlWidth);
        line = end + kLineBreakLength;
    }
    // The extent call treats the text as a single line, so cy is the height of one line. Three
    // lines of 16 pixels give 52.
    return lines * dc.Extent(text, text.GetLength()).cy + kFrameAllowance;
}
