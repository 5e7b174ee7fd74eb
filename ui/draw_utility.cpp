/*
 * Does GDI work on bitmap handles and device contexts, and reads values from text resources. The
 * public methods rest on the helpers in the unnamed namespace: bitmaps are drawn by selecting them
 * into a MemoryDC and blitting, and both transparent forms end in drawMasked. The methods taking a
 * bitmap resource load it, pass the handle to their handle-based counterpart and delete it on
 * return. An instance's state is two loaded libraries and the functions found in them, which stay
 * callable while the instance lives; the static methods do not use it.
 */
#include "ui/draw_utility.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/formatting/bounded_printf.h"
#include "base/strings/trim.h"

CDrawUtility theDrawUtility;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr size_t kMaxValueLength = 255;

// A memory context compatible with another, with a bitmap selected into it for its lifetime.
class MemoryDC {
public:
    MemoryDC(CDC* compatibleWith, HBITMAP bitmap) {
        m_dc.CreateCompatibleDC(compatibleWith);
        m_old = m_dc.SelectObject(bitmap);
    }
    ~MemoryDC() {
        // The earlier bitmap goes back before m_dc is destroyed, because a bitmap still selected
        // into a context cannot be deleted. The bitmap's owner must therefore let this object go
        // first. m_old is null when the selection failed, as it does for a null bitmap.
        if (m_old) m_dc.SelectObject(m_old);
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    CDC* operator->() { return &m_dc; }
    CDC* get() { return &m_dc; }

private:
    CDC m_dc;
    HGDIOBJ m_old = nullptr;
};

// A bitmap made or loaded for the length of one operation.
class ScopedBitmap {
public:
    explicit ScopedBitmap(HBITMAP bitmap) : m_bitmap(bitmap) {}
    ~ScopedBitmap() {
        if (m_bitmap) DeleteObject(m_bitmap);
    }
    ScopedBitmap(const ScopedBitmap&) = delete;
    ScopedBitmap& operator=(const ScopedBitmap&) = delete;
    operator HBITMAP() const { return m_bitmap; }

private:
    HBITMAP m_bitmap;
};

bool isNoResource(LPCTSTR resource) {
    return !resource || (IS_INTRESOURCE(resource) && !LOWORD(reinterpret_cast<UINT_PTR>(resource)));
}

HBITMAP loadResBitmap(LPCTSTR resource) {
    return isNoResource(resource) ? nullptr : LoadBitmapA(AfxGetResourceHandle(), resource);
}

BYTE shadeChannel(int channel, int toward, long amount) {
    // Moves the channel amount/255 of the way to its goal. Channel 100 with amount 51 gains
    // MulDiv(155, 51, 255) = 31 toward 255 and becomes 131; toward 0 it loses 20 and becomes 80.
    // An amount from 0 to 255 keeps the result within a byte.
    return static_cast<BYTE>(channel + MulDiv(toward - channel, amount, 255));
}

COLORREF shade(COLORREF color, int toward, long amount) {
    return RGB(shadeChannel(GetRValue(color), toward, amount),
               shadeChannel(GetGValue(color), toward, amount),
               shadeChannel(GetBValue(color), toward, amount));
}

void fillSolid(CDC* pDC, const RECT& rect, COLORREF color) {
    CBrush brush(color);
    pDC->FillRect(&rect, &brush);
}

// Bands 4 pixels wide over the end colour; a span under 4 pixels stays the end colour.
void fillBandedGradient(CDC* pDC, const RECT& rect, COLORREF start, COLORREF end, bool horizontal) {
    fillSolid(pDC, rect, end);
    const int extent = horizontal ? rect.right - rect.left : rect.bottom - rect.top;
    // The offset of the last band that fits whole. A span of 12 gives n = 8 and bands at 0, 4 and
    // 8, the last exactly the end colour. A span of 10 gives n = 6 and bands at 0 and 4, and its
    // last two pixels keep the fill beneath.
    const int n = extent - 4;
    // A span of exactly 4 has one band at offset 0 of 0: the start colour.
    const auto channel = [n](int from, int to, int i) {
        return static_cast<BYTE>(from + (n ? MulDiv(to - from, i, n) : 0));
    };
    for (int i = 0; i <= n; i += 4) {
        const COLORREF color = RGB(channel(GetRValue(start), GetRValue(end), i),
                                   channel(GetGValue(start), GetGValue(end), i),
                                   channel(GetBValue(start), GetBValue(end), i));
        const RECT band = horizontal ? RECT{rect.left + i, rect.top, rect.left + i + 4, rect.bottom}
                                     : RECT{rect.left, rect.top + i, rect.right, rect.top + i + 4};
        fillSolid(pDC, band, color);
    }
}

// TRIVERTEX channels are 16 bits wide, so each 8-bit channel moves to the high byte: 0xFF becomes
// 0xFF00.
TRIVERTEX vertexOf(LONG x, LONG y, COLORREF color) {
    return TRIVERTEX{x,
                     y,
                     static_cast<COLOR16>(GetRValue(color) << 8),
                     static_cast<COLOR16>(GetGValue(color) << 8),
                     static_cast<COLOR16>(GetBValue(color) << 8),
                     0};
}

// The transparent drawing both forms share: the image (size image) copied, a monochrome mask
// made from the copy with the transparent colour white, the transparent pixels blackened in
// the copy, then mask (SRCAND) and copy (SRCPAINT) put onto the target, stretched or not.
void drawMasked(CDC* pDC, const RECT& target, CDC* image, SIZE imageSize, SIZE maskSize,
                COLORREF transparent, bool stretch) {
    // The bitmaps are declared before the contexts so that the contexts are destroyed first and
    // have released them by the time they are deleted. maskSize must cover imageSize, because the
    // blits below use the image's whole area of the mask.
    ScopedBitmap maskBitmap(CreateBitmap(maskSize.cx, maskSize.cy, 1, 1, nullptr));
    // Made compatible with pDC and not with a fresh memory context, which holds a monochrome
    // bitmap and would yield a monochrome copy.
    ScopedBitmap copyBitmap(CreateCompatibleBitmap(pDC->GetSafeHdc(), imageSize.cx, imageSize.cy));
    MemoryDC mask(pDC, maskBitmap);
    MemoryDC copy(pDC, copyBitmap);
    copy->BitBlt(0, 0, imageSize.cx, imageSize.cy, image, 0, 0, SRCCOPY);
    // A blit from colour to monochrome sets the pixels that equal the source's background colour
    // to 1 and the others to 0. The background colour is thus the key that picks the transparent
    // pixels.
    copy->SetBkColor(transparent);
    mask->BitBlt(0, 0, imageSize.cx, imageSize.cy, copy.get(), 0, 0, SRCCOPY);
    // From monochrome to colour, 1 bits take the destination's background colour and 0 bits its
    // text colour. Transparent pixels are therefore ANDed with black and the others with white,
    // which leaves the image on a black ground.
    copy->SetBkColor(kBlack);
    copy->SetTextColor(kWhite);
    copy->BitBlt(0, 0, imageSize.cx, imageSize.cy, mask.get(), 0, 0, SRCAND);

    // The mask must arrive as white where transparent and black elsewhere, whatever colours
    // the caller left in its context.
    const COLORREF oldBack = pDC->SetBkColor(kWhite);
    const COLORREF oldText = pDC->SetTextColor(kBlack);
    const int width = target.right - target.left, height = target.bottom - target.top;
    // The order matters: SRCAND first blackens the target where the image is opaque and keeps it
    // elsewhere, then SRCPAINT ORs the image in. The copy's black ground adds nothing to the
    // pixels that were kept.
    for (const auto& [layer, rop] :
         {std::pair{mask.get(), SRCAND}, std::pair{copy.get(), SRCPAINT}}) {
        if (stretch)
            pDC->StretchBlt(target.left, target.top, width, height, layer, 0, 0, imageSize.cx,
                            imageSize.cy, rop);
        else
            pDC->BitBlt(target.left, target.top, width, height, layer, 0, 0, rop);
    }
    pDC->SetBkColor(oldBack);
    pDC->SetTextColor(oldText);
}

// The bytes of one pixel of the transparent colour, as a screen-compatible bitmap keeps it.
std::vector<BYTE> screenPixelBytes(COLORREF color) {
    CClientDC screen(nullptr);
    ScopedBitmap pixel(CreateCompatibleBitmap(screen.GetSafeHdc(), 1, 1));
    {
        MemoryDC dc(&screen, pixel);
        dc->SetPixel(0, 0, color);
    }
    // With a null buffer GetBitmapBits answers the size needed. Rows are padded to 16 bits, so
    // this can exceed one pixel: 4 bytes for a 24-bit screen.
    std::vector<BYTE> bytes(static_cast<size_t>(GetBitmapBits(pixel, 0, nullptr)));
    GetBitmapBits(pixel, static_cast<LONG>(bytes.size()), bytes.data());
    return bytes;
}

// Each maximal run of pixels that differ from the key, row by row.
std::vector<RECT> opaqueRuns(const BITMAP& info, const std::vector<BYTE>& bits,
                             const std::vector<BYTE>& key) {
    const size_t bytesPerPixel = info.bmBitsPixel / 8;
    // The fourth byte of a 32-bit pixel is not part of its colour and may differ between pixels
    // that look the same, so three bytes are compared. The key's length bounds the comparison too.
    const size_t compared =
        std::min(info.bmBitsPixel == 32 ? size_t{3} : bytesPerPixel, key.size());
    std::vector<RECT> runs;
    for (LONG y = 0; y < info.bmHeight; ++y) {
        // Rows are bmWidthBytes apart, which includes the padding after the last pixel.
        const BYTE* row = bits.data() + static_cast<size_t>(y) * info.bmWidthBytes;
        LONG x = 0;
        while (x < info.bmWidth) {
            const auto opaque = [&](LONG at) {
                return std::memcmp(row + at * bytesPerPixel, key.data(), compared) != 0;
            };
            if (!opaque(x)) {
                ++x;
                continue;
            }
            // Right and bottom are exclusive, as in region rectangles: opaque pixels 2, 3 and 4 of
            // row y give {2, y, 5, y + 1}. Since rows go down and runs go right, the rectangles
            // come out sorted and never overlap.
            const LONG first = x;
            while (x < info.bmWidth && opaque(x)) ++x;
            runs.push_back(RECT{first, y, x, y + 1});
        }
    }
    return runs;
}

// Gives the region a real handle that covers nothing. The object must hold no handle beforehand,
// so callers delete the old one first.
void setEmptyRegion(CRgn& region) {
    region.CreateRectRgn(0, 0, 0, 0);
}

// The value of a keyed text resource; false when the resource is missing.
bool readKeyedValue(HINSTANCE module, LPCTSTR resourceName, LPCTSTR key, int index,
                    std::string& value) {
    HRSRC found = FindResourceA(module, resourceName, RT_HTML);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = static_cast<const char*>(loaded ? LockResource(loaded) : nullptr);
    if (!data) return false;
    // Resource bytes carry no terminator, so the resource's size sets the length. The added line
    // break gives a value on the last line an end to be found.
    const std::string text = std::string(data, SizeofResource(module, found)) + "\r\n";
    char lookedFor[300];
    if (index >= 0)
        BoundedPrintf(lookedFor, sizeof lookedFor, "%s_%d", key ? key : "", index);
    else
        BoundedPrintf(lookedFor, sizeof lookedFor, "%s", key ? key : "");
    value.clear();
    // The first occurrence of the key counts, and the value starts directly behind it. Key "width"
    // with index 2 looks for "width_2".
    const size_t at = text.find(lookedFor);
    // A missing key is still a success, with an empty value: GetResourceNumber then answers 0 and
    // GetResourceRect sets four zeros, whereas a missing resource leaves the rectangle alone.
    if (at == std::string::npos) return true;
    const size_t from = at + std::strlen(lookedFor);
    std::string line = text.substr(from, text.find_first_of("\r\n", from) - from);
    TrimBlanks(line.data());
    // TrimBlanks gets a bare char pointer and cannot change the string's length, so the value is
    // rebuilt up to the terminator before it is cut to 255 characters.
    value = std::string(line.c_str()).substr(0, kMaxValueLength);
    return true;
}

// Loads the library into module and looks the function up in it; null when either is missing.
template <class Proc>
Proc loadFunction(HMODULE& module, const char* library, const char* name) {
    // Stored even when the function is then not found, so the destructor frees the library in both
    // cases.
    module = LoadLibraryA(library);
    if (!module) return nullptr;
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

CDrawUtility::CDrawUtility() : m_hMsimg32(nullptr), m_hUser32(nullptr) {
    // Assigned in the body because the pointers are declared before the handles: in the
    // initializer list these calls would run first, and the handles' null initializers would then
    // wipe out what they stored.
    m_pfnGradientFill = loadFunction<GradientFillProc>(m_hMsimg32, "msimg32.dll", "GradientFill");
    m_pfnSetLayeredWindowAttributes = loadFunction<SetLayeredWindowAttributesProc>(
        m_hUser32, "USER32.DLL", "SetLayeredWindowAttributes");
}

CDrawUtility::~CDrawUtility() {
    if (m_hMsimg32) FreeLibrary(m_hMsimg32);
    if (m_hUser32) FreeLibrary(m_hUser32);
}

BOOL CDrawUtility::FillGradient(CDC* pDC, const RECT& rect, COLORREF start, COLORREF end,
                                BOOL horizontal) const {
    if (!m_pfnGradientFill) {
        fillBandedGradient(pDC, rect, start, end, horizontal);
        return TRUE;
    }
    TRIVERTEX vertices[] = {vertexOf(rect.left, rect.top, start),
                            vertexOf(rect.right, rect.bottom, end)};
    // The rectangle is named by vertex indexes: 0 is the upper left corner, 1 the lower right.
    GRADIENT_RECT mesh{0, 1};
    return m_pfnGradientFill(pDC->GetSafeHdc(), vertices, 2, &mesh, 1,
                             horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

COLORREF CDrawUtility::LightenColor(long amount, COLORREF color) {
    return shade(color, 255, amount);
}

COLORREF CDrawUtility::DarkenColor(long amount, COLORREF color) {
    return shade(color, 0, amount);
}

CSize CDrawUtility::GetBitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

CSize CDrawUtility::GetResBitmapSize(LPCTSTR resource) {
    if (isNoResource(resource)) return CSize(0, 0);
    ScopedBitmap bitmap(loadResBitmap(resource));
    if (!bitmap) throw 1;
    return GetBitmapSize(bitmap);
}

CSize CDrawUtility::DrawBitmap(CDC* pDC, HBITMAP bitmap, int x, int y, int width, int height) {
    if (!bitmap) return CSize(0, 0);
    const CSize own = GetBitmapSize(bitmap);
    MemoryDC image(pDC, bitmap);
    if (width == 0 && height == 0) {
        pDC->BitBlt(x, y, own.cx, own.cy, image.get(), 0, 0, SRCCOPY);
        return own;
    }
    // A 32 x 16 bitmap asked for at width 64 and height 0 is drawn at 64 x 16; a zero side does
    // not scale in proportion.
    const CSize drawn(width ? width : own.cx, height ? height : own.cy);
    pDC->StretchBlt(x, y, drawn.cx, drawn.cy, image.get(), 0, 0, own.cx, own.cy, SRCCOPY);
    return drawn;
}

CSize CDrawUtility::DrawResBitmap(CDC* pDC, LPCTSTR resource, int x, int y, int width, int height) {
    // A resource that is absent or does not load becomes a null handle, for which DrawBitmap
    // answers {0, 0}; unlike GetResBitmapSize, nothing is thrown.
    ScopedBitmap bitmap(loadResBitmap(resource));
    return DrawBitmap(pDC, bitmap, x, y, width, height);
}

CSize CDrawUtility::BltBitmap(CDC* pDC, HBITMAP bitmap, int x, int y, int sourceX, int sourceY) {
    if (!bitmap) return CSize(0, 0);
    const CSize size = GetBitmapSize(bitmap);
    MemoryDC image(pDC, bitmap);
    pDC->BitBlt(x, y, size.cx, size.cy, image.get(), sourceX, sourceY, SRCCOPY);
    return size;
}

void CDrawUtility::CopyBitmap(HBITMAP source, CBitmap& destination) {
    // Must come first, as the object has to be empty before a new bitmap is created in it. source
    // may not be destination's own handle, which is gone from here on.
    destination.DeleteObject();
    const CSize size = GetBitmapSize(source);
    CClientDC screen(nullptr);
    destination.CreateCompatibleBitmap(&screen, size.cx, size.cy);
    MemoryDC from(&screen, source);
    MemoryDC to(&screen, destination);
    to->BitBlt(0, 0, size.cx, size.cy, from.get(), 0, 0, SRCCOPY);
}

void CDrawUtility::DrawTransparent(CDC* pDC, int x, int y, int width, int height, int maskWidth,
                                   int maskHeight, COLORREF transparent, HBITMAP bitmap) {
    if (!bitmap) return;
    const CSize size = GetBitmapSize(bitmap);
    MemoryDC image(pDC, bitmap);
    drawMasked(pDC, RECT{x, y, x + width, y + height}, image.get(), size,
               SIZE{maskWidth, maskHeight}, transparent, true);
}

BOOL CDrawUtility::DrawResTransparent(CDC* pDC, int x, int y, int width, int height, int maskWidth,
                                      int maskHeight, COLORREF transparent, LPCTSTR resource) {
    ScopedBitmap bitmap(loadResBitmap(resource));
    if (!bitmap) return FALSE;
    DrawTransparent(pDC, x, y, width, height, maskWidth, maskHeight, transparent, bitmap);
    return TRUE;
}

void CDrawUtility::DrawTransparentFromDC(CDC* pDC, int x, int y, int width, int height, CDC* source,
                                         int sourceWidth, int sourceHeight, COLORREF transparent) {
    // The image stays in the caller's context, since a bitmap can be selected into just one at a
    // time. The mask takes the image's size.
    const SIZE size{sourceWidth, sourceHeight};
    drawMasked(pDC, RECT{x, y, x + width, y + height}, source, size, size, transparent, false);
}

CSize CDrawUtility::BitmapToRegion(CRgn& region, HBITMAP bitmap, COLORREF transparent) {
    region.DeleteObject();
    BITMAP info{};
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) {
        setEmptyRegion(region);
        return CSize(0, 0);
    }
    // The key is compared byte for byte with the bitmap's raw bits, so the bitmap must have the
    // screen's pixel format, as colour bitmaps from LoadBitmap do.
    const std::vector<BYTE> key = screenPixelBytes(transparent);
    std::vector<BYTE> bits(static_cast<size_t>(info.bmWidthBytes) * info.bmHeight);
    GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
    const std::vector<RECT> runs = opaqueRuns(info, bits, key);

    // The region data is one block, a header followed by the rectangles: three runs take 32 + 3 *
    // 16 = 80 bytes.
    std::vector<BYTE> block(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(block.data());
    data->rdh = RGNDATAHEADER{
        sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(runs.size()),
        static_cast<DWORD>(runs.size() * sizeof(RECT)), RECT{0, 0, info.bmWidth, info.bmHeight}};
    // Skipped without runs, when data() may be null; the header then announces zero rectangles.
    if (!runs.empty()) std::memcpy(data->Buffer, runs.data(), runs.size() * sizeof(RECT));
    region.CreateFromData(nullptr, static_cast<int>(block.size()), data);
    return CSize(info.bmWidth, info.bmHeight);
}

CSize CDrawUtility::ResBitmapToRegion(CRgn& region, LPCTSTR resource, COLORREF transparent) {
    if (isNoResource(resource)) {
        region.DeleteObject();
        setEmptyRegion(region);
        return CSize(0, 0);
    }
    // A resource that fails to load arrives as a null handle and gives the same empty region as no
    // resource.
    ScopedBitmap bitmap(loadResBitmap(resource));
    return BitmapToRegion(region, bitmap, transparent);
}

void CDrawUtility::ShowLastError() {
    // Read before anything else, because later system calls can overwrite the thread's error code.
    const DWORD code = GetLastError();
    if (!code) return;
    char text[512];
    // IGNORE_INSERTS leaves placeholders such as %1 in the message as they are, since no arguments
    // are passed for them.
    if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, nullptr))
        BoundedPrintf(text, sizeof text, "Error message 0x%lx not found", code);
    MessageBoxA(nullptr, text, nullptr, MB_OK | MB_ICONINFORMATION);
}

int CDrawUtility::GetOsVersionCode() {
    const DWORD version = GetVersion();
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    const auto readInfo = [&info] {
        // After a failure the version fields remain 0, so the function still answers: 1 on NT, 2
        // otherwise.
        if (!GetVersionExA(&info)) ShowLastError();
    };
    // The top bit of GetVersion is clear on the NT family and set on Windows 3.x with Win32s and
    // on Windows 95, 98 and Me. On NT, 5.1 answers 7, while 5.2 or 6.0 falls through to 1.
    if (!(version & 0x80000000)) {
        readInfo();
        if (info.dwMajorVersion == 4) return 5;
        if (info.dwMajorVersion == 5 && info.dwMinorVersion == 0) return 6;
        if (info.dwMajorVersion == 5 && info.dwMinorVersion == 1) return 7;
        return 1;
    }
    // The low byte is the major version; below 4 the answer is given without asking GetVersionEx.
    if (LOBYTE(LOWORD(version)) < 4) return 0;
    readInfo();
    if (info.dwMajorVersion != 4) return 2;
    if (info.dwMinorVersion == 10) return 3;
    if (info.dwMinorVersion == 90) return 4;
    return 2;
}

HBITMAP CDrawUtility::CaptureScreenRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return nullptr;
    CDC display;
    display.Attach(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    HBITMAP capture = CreateCompatibleBitmap(display.GetSafeHdc(), right - left, bottom - top);
    {
        // The inner block deselects the capture before it is returned, so the caller can select it
        // into a context of its own.
        MemoryDC to(&display, capture);
        to->BitBlt(0, 0, right - left, bottom - top, &display, left, top, SRCCOPY);
    }
    // Detached so that the CDC's destructor does not delete the context a second time.
    DeleteDC(display.Detach());
    return capture;
}

HBITMAP CDrawUtility::CropBitmap(HBITMAP bitmap, int left, int top, int right, int bottom) {
    CClientDC screen(nullptr);
    HBITMAP part = CreateCompatibleBitmap(screen.GetSafeHdc(), right - left, bottom - top);
    // bitmap must not be selected into another context at this moment, or the selection fails and
    // nothing is copied from it.
    MemoryDC from(&screen, bitmap);
    MemoryDC to(&screen, part);
    to->BitBlt(0, 0, right - left, bottom - top, from.get(), left, top, SRCCOPY);
    return part;
}

BOOL CDrawUtility::CopyBitmapToClipboard(HBITMAP bitmap, HWND window) {
    if (!OpenClipboard(window)) return FALSE;
    // Emptying frees the old contents and makes window the clipboard's owner, so it has to precede
    // SetClipboardData.
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, bitmap);
    return CloseClipboard();
}

void CDrawUtility::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF color, int penStyle,
                            int penWidth) {
    CPen pen(penStyle, penWidth, color);
    const HGDIOBJ old = pDC->SelectObject(static_cast<HGDIOBJ>(pen));
    pDC->MoveTo(x1, y1);
    // LineTo leaves out the end point: a pen 1 pixel wide going from (0, 0) to (10, 0) paints x 0
    // to 9. The context's current position stays at the end point.
    pDC->LineTo(x2, y2);
    pDC->SelectObject(old);
}

long CDrawUtility::GetResourceNumber(HINSTANCE module, LPCTSTR resourceName, LPCTSTR key,
                                     int index) {
    std::string value;
    if (!readKeyedValue(module, resourceName, key, index, value)) return 0;
    long number = 0;
    // The prefix test is case-sensitive: "0x1F" gives 31, but "0X1F" is read as decimal and stops
    // after its 0. Text behind the digits is ignored, so "12px" gives 12.
    const bool hex = value.compare(0, 2, "0x") == 0;
    if (std::sscanf(value.c_str(), hex ? "%lx" : "%ld", &number) != 1) return 0;
    return static_cast<LONG>(number);
}

void CDrawUtility::GetResourceRect(CRect& rect, HINSTANCE module, LPCTSTR resourceName, LPCTSTR key,
                                   int index) {
    std::string value;
    if (!readKeyedValue(module, resourceName, key, index, value)) return;
    LONG sides[4] = {};
    size_t from = 0;
    for (LONG& side : sides) {
        if (from > value.size()) break;
        const size_t comma = value.find(',', from);
        side = static_cast<LONG>(std::atol(value.substr(from, comma - from).c_str()));
        // After the last number, from is moved past the end so that the next round stops:
        // "10,20,30" has 8 characters, from becomes 9 and the fourth side stays 0. A trailing
        // comma leaves from equal to the size, where substr still gives an empty text and the side
        // becomes 0.
        from = comma == std::string::npos ? value.size() + 1 : comma + 1;
    }
    rect.SetRect(sides[0], sides[1], sides[2], sides[3]);
}
