/*
 * Wraps GDI objects and device contexts as C++ objects tied to their handles through the
 * framework's handle maps. Creating methods pass the new handle to Attach, which refuses a null
 * handle, so a failed GDI call comes out as FALSE. Destroying methods detach first, so the map
 * does not keep an entry for a handle the system may reuse. Drawing methods mostly forward to GDI
 * with the wrapped handle. Wrappers looked up by handle may be temporaries, which are deleted when
 * the outermost message handling returns, so they must not be stored.
 */
#include "afx/gdi.h"

#include <cstring>

#include "afx/menu.h"
#include "afx/wnd.h"
#include "handle_maps.h"

// --- GDI objects -----------------------------------------------------------------------------

CGdiObject* CGdiObject::fromHandleMaking(HGDIOBJ hObject, CGdiObject* (*make)()) {
    // Gives the permanent object for the handle if there is one; otherwise make supplies a blank
    // wrapper, which the map owns.
    return mfc::GdiObjectHandles().FromHandle(hObject, make);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    return fromHandleAs<CGdiObject>(hObject);
}

void CGdiObject::DeleteTempMap() {
    // Pointers to temporary wrappers are invalid after this. The GDI handles themselves are not
    // deleted.
    mfc::GdiObjectHandles().DeleteTemporaries();
}

// Fails if this wrapper already holds a handle or another object is attached to this one. A
// wrapper must therefore be emptied before a creating method is used on it again.
BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    return mfc::GdiObjectHandles().Attach(this, hObject);
}

// Hands the handle to the caller, who is then responsible for it.
HGDIOBJ CGdiObject::Detach() {
    return mfc::GdiObjectHandles().Detach(this);
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    // Detach runs first, as the argument, so the map entry is gone before the handle becomes
    // invalid.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex) {
    // Stock objects are never deleted, so the wrapper does not own one.
    m_hObject = ::GetStockObject(nIndex);
    return m_hObject != nullptr;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont) {
    return Attach(::CreateFontIndirectA(lpLogFont));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                       BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                       BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality, BYTE nPitchAndFamily,
                       LPCTSTR lpszFacename) {
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic,
                                bUnderline, cStrikeOut, nCharSet, nOutPrecision, nClipPrecision,
                                nQuality, nPitchAndFamily, lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC*) {
    LOGFONT font{};
    // The structure starts zeroed, and zero would mean ANSI_CHARSET, not the default set.
    font.lfCharSet = DEFAULT_CHARSET;
    // The negative sign asks for character height rather than cell height. For 80, that is 8
    // points, (7680 + 360) / 720 gives 11, so the height is -11. The scale is a fixed 96 pixels
    // per inch.
    font.lfHeight = -((nPointSize * 96 + 360) / 720);  // tenths of a point to pixels, rounded
    // Copies at most LF_FACESIZE - 1 characters into the zeroed field, so the last one remains the
    // terminator.
    if (lpszFaceName) std::strncpy(font.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&font);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor) {
    return Attach(::CreateSolidBrush(crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
    return Attach(::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount,
                           const void* lpBits) {
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight) {
    // The bitmap takes the colour format of the given context. A new memory context holds a
    // monochrome bitmap, so pass the screen or window context to get colour.
    return Attach(::CreateCompatibleBitmap(pDC ? pDC->m_hDC : nullptr, nWidth, nHeight));
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2) {
    return Attach(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect) {
    return Attach(::CreateRectRgnIndirect(lpRect));
}

BOOL CRgn::CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData) {
    return Attach(::ExtCreateRegion(lpXForm, static_cast<DWORD>(nCount), pRgnData));
}

// With a null buffer GDI returns the number of bytes needed, so callers can ask for the size
// first.
int CRgn::GetRegionData(LPRGNDATA lpRgnData, int nCount) const {
    return static_cast<int>(
        ::GetRegionData(static_cast<HRGN>(m_hObject), static_cast<DWORD>(nCount), lpRgnData));
}

// The return value is the region's kind, such as NULLREGION or SIMPLEREGION, not a success flag.
int CRgn::GetRgnBox(LPRECT lpRect) const {
    return ::GetRgnBox(static_cast<HRGN>(m_hObject), lpRect);
}

// --- Device contexts ------------------------------------------------------------------------

CDC::~CDC() {
    // Only a context made by CreateCompatibleDC is deleted here. DeleteDC detaches as it goes, so
    // the next line then has nothing to do; for any other context it just removes the map entry.
    if (m_bOwned) DeleteDC();
    if (m_hDC) Detach();
}

CDC* CDC::FromHandle(HDC hDC) {
    return mfc::DcHandles().FromHandle(hDC, [] { return new CDC; });
}

void CDC::DeleteTempMap() {
    mfc::DcHandles().DeleteTemporaries();
}

BOOL CDC::Attach(HDC hDC) {
    return mfc::DcHandles().Attach(this, hDC);
}

HDC CDC::Detach() {
    // Ownership goes with the handle, so the destructor will not delete a context that was handed
    // out.
    m_bOwned = false;
    return mfc::DcHandles().Detach(this);
}

BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (!Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr))) return FALSE;
    // Set only after Attach has succeeded, since the flag makes the destructor delete the context.
    // A null pDC gives a context compatible with the screen.
    m_bOwned = true;
    return TRUE;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // Detach clears both the handle and the ownership flag, so a second call returns FALSE.
    return ::DeleteDC(Detach());
}

int CDC::SaveDC() {
    return ::SaveDC(m_hDC);
}
// Takes the level returned by SaveDC, or a negative number counted back from the present state: -1
// restores the latest save.
BOOL CDC::RestoreDC(int nSavedDC) {
    return ::RestoreDC(m_hDC, nSavedDC);
}
int CDC::GetDeviceCaps(int nIndex) const {
    return ::GetDeviceCaps(m_hDC, nIndex);
}

int CDC::StartDoc(LPDOCINFO lpDocInfo) {
    return ::StartDocA(m_hDC, lpDocInfo);
}
int CDC::StartDoc(LPCTSTR lpszDocName) {
    DOCINFO info{};
    // GDI requires the structure's size to be filled in; the zeroed fields leave output going to
    // the context's own device.
    info.cbSize = sizeof info;
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}
int CDC::StartPage() {
    return ::StartPage(m_hDC);
}
int CDC::EndPage() {
    return ::EndPage(m_hDC);
}
int CDC::EndDoc() {
    return ::EndDoc(m_hDC);
}
int CDC::AbortDoc() {
    return ::AbortDoc(m_hDC);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject) {
    // A null handle selects nothing and returns null, so the typed overloads below accept a null
    // pointer.
    return hObject ? ::SelectObject(m_hDC, hObject) : nullptr;
}
// Returns a wrapper for the font selected before, which callers select again when done. The
// wrapper may be a temporary, so it is good only within the current message.
CFont* CDC::SelectObject(CFont* pFont) {
    return CFont::FromHandle(static_cast<HFONT>(SelectObject(pFont ? pFont->m_hObject : nullptr)));
}
CBrush* CDC::SelectObject(CBrush* pBrush) {
    return CBrush::FromHandle(
        static_cast<HBRUSH>(SelectObject(pBrush ? pBrush->m_hObject : nullptr)));
}
CPen* CDC::SelectObject(CPen* pPen) {
    return CPen::FromHandle(static_cast<HPEN>(SelectObject(pPen ? pPen->m_hObject : nullptr)));
}
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    return CBitmap::FromHandle(
        static_cast<HBITMAP>(SelectObject(pBitmap ? pBitmap->m_hObject : nullptr)));
}
CGdiObject* CDC::SelectObject(CGdiObject* pObject) {
    return CGdiObject::FromHandle(SelectObject(pObject ? pObject->m_hObject : nullptr));
}
CGdiObject* CDC::SelectStockObject(int nIndex) {
    // Stock objects need no deletion after use.
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(nIndex)));
}
CFont* CDC::GetCurrentFont() const {
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

COLORREF CDC::SetTextColor(COLORREF crColor) {
    return ::SetTextColor(m_hDC, crColor);
}
COLORREF CDC::GetTextColor() const {
    return ::GetTextColor(m_hDC);
}
COLORREF CDC::SetBkColor(COLORREF crColor) {
    return ::SetBkColor(m_hDC, crColor);
}
COLORREF CDC::GetBkColor() const {
    return ::GetBkColor(m_hDC);
}
int CDC::SetBkMode(int nBkMode) {
    return ::SetBkMode(m_hDC, nBkMode);
}
int CDC::GetBkMode() const {
    return ::GetBkMode(m_hDC);
}
UINT CDC::SetTextAlign(UINT nFlags) {
    return ::SetTextAlign(m_hDC, nFlags);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    // Zeroed so that a failed call yields an empty size.
    SIZE size{0, 0};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
    return size;
}
CSize CDC::GetTextExtent(const CString& str) const {
    // Passes the stored length, so the text is not measured up to a terminator.
    return GetTextExtent(str, str.GetLength());
}
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    return ::GetTextMetricsA(m_hDC, lpMetrics);
}
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}
BOOL CDC::TextOut(int x, int y, const CString& str) {
    return TextOut(x, y, str, str.GetLength());
}
BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     LPINT lpDxWidths) {
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}
int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FillRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(*pBrush) : nullptr);
}
// Fills by drawing an empty string with an opaque background, so no brush is needed. The context's
// background colour is left set to clr.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr) {
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}
void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    // Turns a width and height into edges. Negative sizes are passed on as they are, which
    // Draw3dRect relies on.
    const RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, clr);
}
// Converts edges to a position and size: left 10 and right 30 give a width of 20.
void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left,
               lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
}
// Draws a one-pixel frame inside the box. The top and left lines stop one pixel short, which
// leaves the top-right and bottom-left corners to the second colour.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // A width of -1 reaches back inside the box: with x 10 and cx 5 the edges are 15 and 14, which
    // is the last column. The bottom line does the same with its height.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}
int CDC::GetClipBox(LPRECT lpRect) const {
    return ::GetClipBox(m_hDC, lpRect);
}
CPoint CDC::SetWindowOrg(int x, int y) {
    // Zeroed so that a failed call reports the origin (0, 0).
    POINT previous{};
    ::SetWindowOrgEx(m_hDC, x, y, &previous);
    return CPoint(previous.x, previous.y);
}
void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush) {
    ::FrameRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(*pBrush) : nullptr);
}
BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}
BOOL CDC::Rectangle(LPCRECT lpRect) {
    return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}
// Returns the previous position, from which a caller can go back.
CPoint CDC::MoveTo(int x, int y) {
    POINT previous{0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}
BOOL CDC::LineTo(int x, int y) {
    return ::LineTo(m_hDC, x, y);
}
void CDC::DrawFocusRect(LPCRECT lpRect) {
    ::DrawFocusRect(m_hDC, lpRect);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    return ::SetPixel(m_hDC, x, y, crColor);
}
COLORREF CDC::GetPixel(int x, int y) const {
    return ::GetPixel(m_hDC, x, y);
}
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 DWORD dwRop) {
    // A null source is passed on as a null handle, which suits raster operations that use no
    // source, such as PATCOPY.
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc,
                    dwRop);
}
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                     int nSrcWidth, int nSrcHeight, DWORD dwRop) {
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc,
                        nSrcWidth, nSrcHeight, dwRop);
}
int CDC::SetStretchBltMode(int nStretchMode) {
    return ::SetStretchBltMode(m_hDC, nStretchMode);
}

// The window handle is kept because ReleaseDC needs the same one again. A null window gives the
// context of the whole screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(AfxHandleOf(pWnd)) {
    Attach(::GetDC(m_hWnd));
}
CClientDC::~CClientDC() {
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(AfxHandleOf(pWnd)) {
    // Covers the whole window, including title bar and borders, where CClientDC covers the client
    // area only.
    Attach(::GetWindowDC(m_hWnd));
}
CWindowDC::~CWindowDC() {
    ::ReleaseDC(m_hWnd, Detach());
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(AfxHandleOf(pWnd)) {
    // BeginPaint also validates the update region, so this belongs in WM_PAINT handling. m_ps must
    // stay unchanged until EndPaint receives it.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}
CPaintDC::~CPaintDC() {
    // Takes the handle out of the map while it is still valid; EndPaint releases it using m_ps.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}
