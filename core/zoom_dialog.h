// A dialog that follows the host's font-size setting: it remembers each child's rectangle at the
// base size once, and lays the children out again at any zoom level from those rectangles, so
// zooming back and forth never drifts. Children made after the layout was taken keep their
// place and font.
#pragma once

#include <afxwin.h>

#include <unordered_map>

class CZoomDialog : public CDialog {
public:
    // Without a template: it comes with Create.
    CZoomDialog();
    // A modal dialog of the template, as CDialog makes one.
    CZoomDialog(UINT templateId, CWnd* parent);

    // Child-window enumeration callback (lParam: the dialog): remembers the child's window
    // rectangle in its parent's client coordinates, replacing an earlier one; goes on.
    static BOOL CALLBACK RecordChildRect(HWND child, LPARAM dialog);
    // Level 0, 1 or any other: "宋体" of 12, 14 or 16 pixels for every remembered child, each
    // moved to its remembered rectangle scaled by the height over 12.
    void SetZoom(int level);
    // Called after every zoom; a window rearranges here what plain scaling does not cover.
    virtual void OnZoomChanged() {}

protected:
    // The font-size settings a set-up zooms to; the others leave the window at its base size.
    enum class ZoomLevels {
        AllButBase,  // every setting but 0
        OneAndTwo,   // the settings 1 and 2 only
    };
    // The first activation's set-up, once: the base-size layout of every child (nested ones
    // too) is taken, and the font-size setting applied when the levels hold it. The setting is
    // remembered as the level either way.
    void SetUpZoom(ZoomLevels levels = ZoomLevels::AllButBase);
    // SetZoom, OnZoomChanged, and the level remembered: the set-up's zoom and that of a
    // refresh carrying a level.
    void ApplyZoom(int level);

    std::unordered_map<HWND, RECT> m_childRects;
    int m_bRectsRecorded = 0;
    int m_nZoomLevel = 0;
    int m_nAppliedZoomLevel = 0;

private:
    void ScalePopup(int fontHeight);

    CFont m_font;                 // the one the children show
    int m_nPopupFontHeight = 12;  // the font height the pop-up's own size stands for
};
