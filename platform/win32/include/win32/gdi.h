// Drawing side of the stand-in: fonts, device contexts, brushes, pens, bitmaps, regions and
// colours as objects. What is drawn is recorded per device context (see win32sim/gdi.h); only
// bitmaps have pixels: a memory context paints into the bitmap selected into it, and the screen
// context ("DISPLAY", GetDC(nullptr)) into the screen image a test sets. Bitmaps are 32-bit
// colour or monochrome. Text is measured with the fixed metrics: a font of cell height h gives
// ceil(h/2) px for a single-byte character and h px for a double-byte one.
#pragma once

#include "win32/types.h"

#define LF_FACESIZE 32

typedef struct tagLOGFONTA {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;
typedef LOGFONTA LOGFONT;
typedef LPLOGFONTA LPLOGFONT;
static_assert(sizeof(LOGFONTA) == 60);

typedef struct tagTEXTMETRICA {
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;
typedef TEXTMETRICA TEXTMETRIC;
typedef LPTEXTMETRICA LPTEXTMETRIC;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH, *PLOGBRUSH, *LPLOGBRUSH;

typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *LPLOGPEN;

typedef struct tagPAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
} PAINTSTRUCT, *PPAINTSTRUCT, *LPPAINTSTRUCT;

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

#pragma pack(push, 2)
typedef struct tagBITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
} BITMAPFILEHEADER;
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // negative: rows from the top
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;
static_assert(sizeof(BITMAPINFOHEADER) == 40);

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;

typedef struct _RGNDATAHEADER {
    DWORD dwSize;
    DWORD iType;
    DWORD nCount;
    DWORD nRgnSize;
    RECT rcBound;
} RGNDATAHEADER, *PRGNDATAHEADER;
static_assert(sizeof(RGNDATAHEADER) == 32);

typedef struct _RGNDATA {
    RGNDATAHEADER rdh;
    char Buffer[1];
} RGNDATA, *PRGNDATA, *LPRGNDATA;

typedef struct tagXFORM {
    float eM11, eM12, eM21, eM22, eDx, eDy;
} XFORM;

typedef USHORT COLOR16;
typedef struct _TRIVERTEX {
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
} TRIVERTEX, *PTRIVERTEX;
typedef struct _GRADIENT_RECT {
    ULONG UpperLeft;
    ULONG LowerRight;
} GRADIENT_RECT, *PGRADIENT_RECT;
typedef struct _DOCINFOA {
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
    LPCSTR lpszDatatype;
    DWORD fwType;
} DOCINFOA, *LPDOCINFOA;
typedef DOCINFOA DOCINFO;
typedef LPDOCINFOA LPDOCINFO;
#define SP_ERROR (-1)

extern "C" {
WIN32_API HFONT CreateFontIndirectA(const LOGFONTA* font);
WIN32_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                            DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                            DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                            DWORD pitchAndFamily, LPCSTR faceName);
WIN32_API HBRUSH CreateSolidBrush(COLORREF color);
WIN32_API HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
WIN32_API HPEN CreatePen(int style, int width, COLORREF color);
WIN32_API HGDIOBJ GetStockObject(int index);
WIN32_API int GetObjectA(HGDIOBJ object, int bufferSize, LPVOID buffer);
WIN32_API DWORD GetObjectType(HGDIOBJ object);
WIN32_API BOOL DeleteObject(HGDIOBJ object);

WIN32_API HDC GetDC(HWND hwnd);
WIN32_API HDC GetWindowDC(HWND hwnd);
WIN32_API int ReleaseDC(HWND hwnd, HDC dc);
WIN32_API HDC CreateCompatibleDC(HDC dc);
WIN32_API BOOL DeleteDC(HDC dc);
WIN32_API HWND WindowFromDC(HDC dc);
WIN32_API HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT paint);
WIN32_API BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
WIN32_API int SaveDC(HDC dc);
WIN32_API BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
WIN32_API BOOL GetWindowOrgEx(HDC dc, LPPOINT origin);
// SIMPLEREGION, NULLREGION for an empty box, ERROR for no context.
WIN32_API int GetClipBox(HDC dc, LPRECT rect);
WIN32_API BOOL RestoreDC(HDC dc, int savedDc);
WIN32_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
WIN32_API HGDIOBJ GetCurrentObject(HDC dc, UINT type);
WIN32_API int GetDeviceCaps(HDC dc, int index);

WIN32_API COLORREF SetTextColor(HDC dc, COLORREF color);
WIN32_API COLORREF GetTextColor(HDC dc);
WIN32_API COLORREF SetBkColor(HDC dc, COLORREF color);
WIN32_API COLORREF GetBkColor(HDC dc);
WIN32_API int SetBkMode(HDC dc, int mode);
WIN32_API int GetBkMode(HDC dc);
WIN32_API UINT SetTextAlign(HDC dc, UINT align);

WIN32_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
WIN32_API BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
WIN32_API BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
WIN32_API BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text,
                           UINT length, const INT* dx);
WIN32_API int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
WIN32_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
WIN32_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
WIN32_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
WIN32_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
WIN32_API BOOL LineTo(HDC dc, int x, int y);
WIN32_API BOOL DrawFocusRect(HDC dc, const RECT* rect);

// "DISPLAY" (any case) alone gives a screen context; nothing else is a device here (a test
// makes a printer's context through win32sim::CreatePrinterDC).
WIN32_API HDC CreateDCA(LPCSTR driver, LPCSTR device, LPCSTR port, const void* mode);

// Documents and pages on a printer's context: StartDoc answers a job number above 0, the
// others above 0; SP_ERROR on another context, out of order, or when the printer fails.
WIN32_API int StartDocA(HDC dc, const DOCINFOA* info);
WIN32_API int StartPage(HDC dc);
WIN32_API int EndPage(HDC dc);
WIN32_API int EndDoc(HDC dc);
WIN32_API int AbortDoc(HDC dc);

// A zero width or height gives the stock 1 x 1 monochrome bitmap. A memory context makes
// bitmaps like the one selected into it (monochrome until a colour bitmap is selected); every
// other context makes 32-bit colour ones. New pixels are black.
WIN32_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// 1 bit per pixel: monochrome, rows of bits padded to 16 bits; 32: BGRX bytes. Other depths
// make a colour bitmap whose bits are not taken.
WIN32_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                               const void* bits);
WIN32_API HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// The rows from the top in the bitmap's own layout (bmWidthBytes each); returns bytes copied.
WIN32_API LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
// Rows as 24- or 32-bit BI_RGB (bottom-up unless the height is negative); a null bits fills
// in the header's sizes. Returns the lines copied.
WIN32_API int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits,
                        LPBITMAPINFO info, UINT usage);
// A bitmap resource (a DIB of 1, 4, 8, 24 or 32 bits) as a device bitmap: monochrome for a
// 1-bit image, else 32-bit colour.
WIN32_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);

WIN32_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
WIN32_API COLORREF GetPixel(HDC dc, int x, int y);
// Raster operations SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, PATCOPY, BLACKNESS and WHITENESS.
// Colour to monochrome: pixels of the source's background colour become white, the others
// black; monochrome to colour: white becomes the target's background colour, black its text
// colour. Stretching takes the nearest source pixel.
WIN32_API BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX,
                      int sourceY, DWORD rop);
WIN32_API BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX,
                          int sourceY, int sourceWidth, int sourceHeight, DWORD rop);
WIN32_API int SetStretchBltMode(HDC dc, int mode);
// The function of "msimg32.dll" (see LoadLibrary): rectangles only.
WIN32_API BOOL GradientFill(HDC dc, PTRIVERTEX vertices, ULONG vertexCount, PVOID mesh,
                            ULONG meshCount, ULONG mode);

// Regions keep the normalised form Windows gives out: rectangles in bands from the top, each
// band's rectangles from the left, touching bands with equal rectangles merged.
WIN32_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
WIN32_API HRGN CreateRectRgnIndirect(const RECT* rect);
WIN32_API HRGN ExtCreateRegion(const XFORM* transform, DWORD size, const RGNDATA* data);
WIN32_API DWORD GetRegionData(HRGN region, DWORD size, LPRGNDATA data);
WIN32_API int GetRgnBox(HRGN region, LPRECT rect);
WIN32_API BOOL PtInRegion(HRGN region, int x, int y);
}

#define CreateFontIndirect CreateFontIndirectA
#define CreateFont CreateFontA
#define GetObject GetObjectA
#define GetTextExtentPoint32 GetTextExtentPoint32A
#define GetTextMetrics GetTextMetricsA
#define TextOut TextOutA
#define ExtTextOut ExtTextOutA
#define DrawText DrawTextA
#define CreateDC CreateDCA
#define StartDoc StartDocA
#define LoadBitmap LoadBitmapA

// Object types
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

// Stock objects
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

#define TRANSPARENT 1
#define OPAQUE 2

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2

// Device capabilities
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define LOGPIXELSX 88
#define LOGPIXELSY 90

// Fonts
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR 400
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_BOLD 700
#define FW_HEAVY 900
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
#define FF_DONTCARE (0 << 4)
#define FF_ROMAN (1 << 4)
#define FF_SWISS (2 << 4)
#define FF_MODERN (3 << 4)
#define FF_SCRIPT (4 << 4)
#define FF_DECORATIVE (5 << 4)

// Text alignment and DrawText formats
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
#define DT_MODIFYSTRING 0x00010000
#define DT_WORD_ELLIPSIS 0x00040000

// Raster operations
#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define PATCOPY 0x00F00021
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4

#define BI_RGB 0
#define DIB_RGB_COLORS 0

// Regions
#define RDH_RECTANGLES 1
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define GRADIENT_FILL_RECT_H 0x00
#define GRADIENT_FILL_RECT_V 0x01
#define GRADIENT_FILL_TRIANGLE 0x02

#define CLR_INVALID 0xFFFFFFFF
#define CLR_NONE 0xFFFFFFFFL
#define CLR_DEFAULT 0xFF000000L
