/*
 * Adds the caption widths to the frame pixels and resizes the strip to the total.
 */
#include "features/common/tab_width.h"

#include "core/control_layout.h"
#include "core/control_text.h"

int FitTabStripToTexts(CWnd& dialog, int id, std::initializer_list<const char*> texts,
                       int framePixels) {
    CWnd* strip = dialog.GetDlgItem(id);
    if (!strip) return 0;
    int width = framePixels;
    for (const char* text : texts) width += GetCtrlTextWidth(&dialog, id, text ? text : "");
    // The strip's own style bit is read because IsWindowVisible would also say no while only the
    // dialog is hidden.
    const BOOL shown = (strip->GetStyle() & WS_VISIBLE) != 0;
    SetCtrlWidth(&dialog, id, width, shown);
    strip->Invalidate();
    return width;
}
