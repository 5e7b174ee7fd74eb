// A button whose faces are bitmap resources: normal, pressed, focused and disabled. Nothing is
// drawn here; the faces are held for the owner-drawn button and give it its size.
#pragma once

#include "afx/controls.h"
#include "afx/gdi.h"

class CBitmapButton : public CButton {
public:
    // The faces from the resources of AfxGetResourceHandle(); 0 for a face not wanted. FALSE
    // when the normal face, or a wanted one, is missing.
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0,
                     UINT nIDBitmapResourceFocus = 0, UINT nIDBitmapResourceDisabled = 0);
    // The button takes the normal face's size, keeping its position.
    void SizeToContent();

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};
