/*
 * Loads the pictures of a button's states from bitmap resources and fits the button's window to
 * the normal picture. LoadBitmaps has to succeed for the normal face before SizeToContent has any
 * effect.
 */
#include "afx/bitmap_button.h"

namespace {

// A face that is wanted and missing fails the load.
bool LoadFace(CBitmap& face, UINT id) {
    // The old bitmap goes first, so an id of 0 leaves the face empty.
    face.DeleteObject();
    return id == 0 || face.LoadBitmap(id);
}

}  // namespace

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel,
                                UINT nIDBitmapResourceFocus, UINT nIDBitmapResourceDisabled) {
    if (nIDBitmapResource == 0) return FALSE;
    bool loaded = LoadFace(m_bitmap, nIDBitmapResource);
    // LoadFace stands before && so that a failed face does not stop the later ones from loading.
    loaded = LoadFace(m_bitmapSel, nIDBitmapResourceSel) && loaded;
    loaded = LoadFace(m_bitmapFocus, nIDBitmapResourceFocus) && loaded;
    loaded = LoadFace(m_bitmapDisabled, nIDBitmapResourceDisabled) && loaded;
    return loaded ? TRUE : FALSE;
}

void CBitmapButton::SizeToContent() {
    BITMAP face{};
    if (!m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&face)) return;
    SetWindowPos(nullptr, -1, -1, face.bmWidth, face.bmHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}
