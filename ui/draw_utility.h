// GDI and window operations shared by the toolkit: gradients (the system's GradientFill when
// "msimg32.dll" has it, bands otherwise), colour shading, bitmap sizes, stretched and
// transparent drawing, window regions from a bitmap's opaque pixels, screen capture and
// cropping, the clipboard, the last Windows error in a box, a Windows version code, and
// numbers and rectangles read from keyed text resources (RT_HTML).
//
// Bitmaps are taken as handles; "resource" arguments are a name or MAKEINTRESOURCE(id) of
// AfxGetResourceHandle()'s bitmaps, 0 or null meaning none. Sizes are {width, height}, {0, 0}
// when there is nothing. Every GDI object and memory context an operation makes is released
// before it returns, except the bitmaps it hands to its caller.
#pragma once

#include <afxwin.h>

class CDrawUtility {
public:
    // Looks GradientFill and SetLayeredWindowAttributes up; a missing library or function
    // leaves its pointer empty.
    CDrawUtility();
    // Frees the libraries this instance loaded.
    virtual ~CDrawUtility();
    CDrawUtility(const CDrawUtility&) = delete;
    CDrawUtility& operator=(const CDrawUtility&) = delete;

    // From the start colour (left or top) to the end colour (right or bottom); along x when
    // horizontal. Answers the system function's result, or 1 for the banded fill.
    BOOL FillGradient(CDC* pDC, const RECT& rect, COLORREF start, COLORREF end,
                      BOOL horizontal) const;

    // amount 0 to 255: 0 keeps the colour, 255 gives white (Lighten) or black (Darken).
    static COLORREF LightenColor(long amount, COLORREF color);
    static COLORREF DarkenColor(long amount, COLORREF color);

    static CSize GetBitmapSize(HBITMAP bitmap);
    // Throws the integer 1 when the bitmap cannot be loaded; callers inside the module catch it.
    static CSize GetResBitmapSize(LPCTSTR resource);
    // At its own size when width and height are 0, else stretched to them (a 0 one keeps the
    // bitmap's own); answers the size drawn.
    static CSize DrawBitmap(CDC* pDC, HBITMAP bitmap, int x, int y, int width, int height);
    static CSize DrawResBitmap(CDC* pDC, LPCTSTR resource, int x, int y, int width, int height);
    // The bitmap's full size from (sourceX, sourceY) of it to (x, y); answers its size.
    static CSize BltBitmap(CDC* pDC, HBITMAP bitmap, int x, int y, int sourceX, int sourceY);
    // destination becomes a screen-compatible copy of source.
    static void CopyBitmap(HBITMAP source, CBitmap& destination);

    // Stretched to width x height, leaving out every pixel of the transparent colour.
    static void DrawTransparent(CDC* pDC, int x, int y, int width, int height, int maskWidth,
                                int maskHeight, COLORREF transparent, HBITMAP bitmap);
    // 0 for no resource or one that does not load.
    static BOOL DrawResTransparent(CDC* pDC, int x, int y, int width, int height, int maskWidth,
                                   int maskHeight, COLORREF transparent, LPCTSTR resource);
    // The same, unstretched, from an image already selected into source.
    static void DrawTransparentFromDC(CDC* pDC, int x, int y, int width, int height, CDC* source,
                                      int sourceWidth, int sourceHeight, COLORREF transparent);

    // region becomes the union of the bitmap's pixels other than the transparent colour (an
    // empty one for no bitmap); answers the bitmap's size.
    static CSize BitmapToRegion(CRgn& region, HBITMAP bitmap, COLORREF transparent);
    static CSize ResBitmapToRegion(CRgn& region, LPCTSTR resource, COLORREF transparent);

    // The system's text of GetLastError's code in an information box; nothing without a code.
    static void ShowLastError();
    // 0 Windows 3.x, 2 Windows 95, 3 Windows 98, 4 Windows Me, 5 NT 4, 6 Windows 2000,
    // 7 Windows XP, 1 any other NT version.
    static int GetOsVersionCode();

    // New bitmaps that belong to the caller; CaptureScreenRect gives none for an empty rectangle.
    static HBITMAP CaptureScreenRect(int left, int top, int right, int bottom);
    static HBITMAP CropBitmap(HBITMAP bitmap, int left, int top, int right, int bottom);
    // The clipboard owns the bitmap afterwards. Answers CloseClipboard's result, 0 when the
    // clipboard cannot be opened.
    static BOOL CopyBitmapToClipboard(HBITMAP bitmap, HWND window);

    // One line with a pen of the style, width and colour; the previous pen comes back.
    static void DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF color, int penStyle,
                         int penWidth);

    // Keyed text resources (RT_HTML): the value follows the key ("KEY_index" when index is 0 or
    // more) up to the end of its line. A number is hexadecimal after "0x", else decimal; 0 when
    // missing. A rectangle is four comma-separated numbers (missing ones 0); a missing resource
    // leaves it unchanged.
    static long GetResourceNumber(HINSTANCE module, LPCTSTR resourceName, LPCTSTR key, int index);
    static void GetResourceRect(CRect& rect, HINSTANCE module, LPCTSTR resourceName, LPCTSTR key,
                                int index);

    // The size-returning operations, writing into a caller's variable.
    static void GetBitmapSize(CSize& size, HBITMAP bitmap) { size = GetBitmapSize(bitmap); }
    static void GetResBitmapSize(CSize& size, LPCTSTR resource) {
        size = GetResBitmapSize(resource);
    }
    static void DrawBitmap(CSize& size, CDC* pDC, HBITMAP bitmap, int x, int y, int width,
                           int height) {
        size = DrawBitmap(pDC, bitmap, x, y, width, height);
    }
    static void DrawResBitmap(CSize& size, CDC* pDC, LPCTSTR resource, int x, int y, int width,
                              int height) {
        size = DrawResBitmap(pDC, resource, x, y, width, height);
    }
    static void BltBitmap(CSize& size, CDC* pDC, HBITMAP bitmap, int x, int y, int sourceX,
                          int sourceY) {
        size = BltBitmap(pDC, bitmap, x, y, sourceX, sourceY);
    }
    static void BitmapToRegion(CSize& size, CRgn& region, HBITMAP bitmap, COLORREF transparent) {
        size = BitmapToRegion(region, bitmap, transparent);
    }
    static void ResBitmapToRegion(CSize& size, CRgn& region, LPCTSTR resource,
                                  COLORREF transparent) {
        size = ResBitmapToRegion(region, resource, transparent);
    }

    using GradientFillProc = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);
    using SetLayeredWindowAttributesProc = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

    GradientFillProc m_pfnGradientFill;
    SetLayeredWindowAttributesProc m_pfnSetLayeredWindowAttributes;

private:
    HMODULE m_hMsimg32;
    HMODULE m_hUser32;
};

// The module's one instance, from its loading to its unloading.
extern CDrawUtility theDrawUtility;
