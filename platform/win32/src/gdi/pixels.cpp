// Painting pixels: single pixels, fills, blits between surfaces and gradients.
#include <algorithm>
#include <cstring>

#include "gdi_objects.h"
#include "win32sim/gdi.h"
#include "win32sim/win32sim.h"

namespace win32impl {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Drops the top byte of a COLORREF, so that stored pixels with the same red, green and blue
// compare equal.
constexpr COLORREF kColourBits = 0x00FFFFFF;

// The screen image is an ordinary Bitmap without a handle, so SurfaceOf can return it like any
// other surface.
struct PixelState {
    Bitmap screen;
    std::vector<win32sim::GradientFillRecord> gradients;
};

PixelState& pixelState() {
    static auto* state = new PixelState;
    return *state;
}

// After a reset the screen is 0 x 0 and contains no pixel, so painting on it has no effect until
// SetScreenImage gives it a size.
const bool kResetRegistered = (win32sim::AddResetHook([] {
                                   pixelState().screen = Bitmap{};
                                   pixelState().gradients.clear();
                               }),
                               true);

// Holds only for codes that knownRop accepts. For the three named here the source handle is not
// looked at and may be null.
bool usesSource(DWORD rop) {
    return rop != PATCOPY && rop != BLACKNESS && rop != WHITENESS;
}

// Goes together with usesSource and combine: a code added here needs a case in combine, whose
// default is a plain copy.
bool knownRop(DWORD rop) {
    switch (rop) {
        case SRCCOPY:
        case SRCAND:
        case SRCPAINT:
        case SRCINVERT:
        case PATCOPY:
        case BLACKNESS:
        case WHITENESS:
            return true;
        default:
            return false;
    }
}

// Works bit by bit: source 0x00FF00 on target 0x0000FF gives 0 for SRCAND and 0x00FFFF for both
// SRCPAINT and SRCINVERT. Black and white inputs give black or white, so a monochrome surface
// stays monochrome.
COLORREF combine(DWORD rop, COLORREF source, COLORREF target, COLORREF pattern) {
    switch (rop) {
        case SRCAND:
            return source & target;
        case SRCPAINT:
            return source | target;
        case SRCINVERT:
            return source ^ target;
        case PATCOPY:
            return pattern;
        case BLACKNESS:
            return kBlack;
        case WHITENESS:
            return kWhite;
        default:
            return source;
    }
}

// What a source pixel becomes on the target, by the two surfaces' kinds and the contexts'
// colours.
struct Conversion {
    bool toMonochrome = false;
    bool fromMonochrome = false;
    COLORREF sourceBack = kWhite;
    COLORREF targetText = kBlack;
    COLORREF targetBack = kWhite;

    // Towards monochrome, the source's background colour becomes white and every other colour
    // black. From monochrome, white becomes the target's background colour and black its text
    // colour. Between surfaces of the same kind the pixel passes unchanged.
    COLORREF operator()(COLORREF pixel) const {
        if (toMonochrome)
            return (pixel & kColourBits) == (sourceBack & kColourBits) ? kWhite : kBlack;
        if (fromMonochrome) return pixel == kWhite ? targetBack : targetText;
        return pixel;
    }
};

// Serves both BitBlt and StretchBlt. It checks the arguments, logs the target rectangle, and then
// works out each target pixel from the source pixel that falls on it.
BOOL blit(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
          int sourceWidth, int sourceHeight, DWORD rop) {
    DeviceContext* target = LookupDc(dc);
    if (!target || !knownRop(rop)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DeviceContext* from = usesSource(rop) ? LookupDc(source) : nullptr;
    if (usesSource(rop) && !from) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Logged before the origin is taken off, so the record is in logical coordinates, and before
    // the surfaces are checked, so a blit to a window's context is logged too.
    RecordDrawing(dc, win32sim::DrawRecord::kBlit, RECT{x, y, x + width, y + height});
    // From here on x and y are device pixels: x 15 with an origin of 10 is column 5. The source is
    // shifted by its own context's origin.
    x -= target->state.origin.x;
    y -= target->state.origin.y;
    if (from) {
        sourceX -= from->state.origin.x;
        sourceY -= from->state.origin.y;
    }
    Bitmap* surface = SurfaceOf(dc);
    Bitmap* sourceSurface = from ? SurfaceOf(source) : nullptr;
    // The sizes are divisors in the loops below and must be positive there. Having no pixels to
    // paint is not a failure.
    if (!surface || (from && !sourceSurface) || width <= 0 || height <= 0) return TRUE;

    // A blit within one bitmap reads the pixels as they were before it.
    Bitmap sourceCopy;
    // The surfaces are compared, not the contexts, so two screen contexts also count as one
    // bitmap. Without the copy, overlapping areas would read pixels already overwritten.
    if (sourceSurface == surface) {
        sourceCopy = *surface;
        sourceSurface = &sourceCopy;
    }
    Conversion convert;
    if (sourceSurface) {
        // At most one of the two flags is set, and neither when the surfaces are of the same kind.
        convert.toMonochrome = surface->monochrome && !sourceSurface->monochrome;
        convert.fromMonochrome = !surface->monochrome && sourceSurface->monochrome;
        convert.sourceBack = from->state.backColor;
        convert.targetText = target->state.textColor;
        convert.targetBack = target->state.backColor;
    }
    COLORREF pattern = BrushColor(target->state.brush);
    // Reduced in advance, so that PATCOPY writes only black or white to a monochrome surface.
    if (surface->monochrome) pattern = ToMonochrome(pattern);
    for (int row = 0; row < height; ++row) {
        const int ty = y + row;
        // Picks one source row without blending: 2 rows stretched over 4 are read as 0, 0, 1, 1.
        // The product is taken in long long so that large sizes do not overflow an int.
        const int sy =
            sourceY + static_cast<int>(static_cast<long long>(row) * sourceHeight / height);
        for (int column = 0; column < width; ++column) {
            const int tx = x + column;
            // Clipping is done pixel by pixel, so a target partly off the surface still lines up
            // with its source.
            if (!surface->contains(tx, ty)) continue;
            COLORREF pixel = kBlack;
            if (sourceSurface) {
                const int sx = sourceX + static_cast<int>(static_cast<long long>(column) *
                                                          sourceWidth / width);
                // Where the source has no pixel, the target keeps the one it had.
                if (!sourceSurface->contains(sx, sy)) continue;
                pixel = convert(sourceSurface->at(sx, sy));
            }
            COLORREF& out = surface->at(tx, ty);
            out = combine(rop, pixel, out, pattern) & kColourBits;
        }
    }
    return TRUE;
}

// A channel of a gradient at offset of span, in the vertices' 16-bit channels.
BYTE channelAt(COLOR16 from, COLOR16 to, long offset, long span) {
    // Signed arithmetic lets a channel fall as well as rise. From 0 to 0xFF00, offset 1 of 4 gives
    // 65280 / 4 = 16320, and the shift keeps the high byte, 63.
    const long value = from + (static_cast<long>(to) - from) * offset / span;
    return static_cast<BYTE>(value >> 8);
}

void fillGradientRect(Bitmap& surface, const TRIVERTEX& a, const TRIVERTEX& b, bool vertical) {
    // The vertices may come in either order. Sorting them along the gradient's axis keeps each
    // colour at its own end: a at x 90 and b at x 10 start with b's colour on the left.
    const TRIVERTEX& first = (vertical ? a.y <= b.y : a.x <= b.x) ? a : b;
    const TRIVERTEX& last = &first == &a ? b : a;
    const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    const long span = vertical ? bottom - top : right - left;
    // Also guards the division in channelAt, where span is the divisor.
    if (span <= 0) return;
    // The right and bottom edges are left out, so neighbouring rectangles do not overlap, and
    // offset stays below span.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            if (!surface.contains(x, y)) continue;
            const long offset = vertical ? y - top : x - left;
            COLORREF color = RGB(channelAt(first.Red, last.Red, offset, span),
                                 channelAt(first.Green, last.Green, offset, span),
                                 channelAt(first.Blue, last.Blue, offset, span));
            surface.at(x, y) = surface.monochrome ? ToMonochrome(color) : color;
        }
}

}  // namespace

Bitmap& ScreenImage() {
    return pixelState().screen;
}

// Looked up anew on each call, so it follows the bitmap selected at the moment. Null for window
// and printer contexts, which have no pixels.
Bitmap* SurfaceOf(HDC dc) {
    DeviceContext* context = LookupDc(dc);
    if (!context) return nullptr;
    if (context->screen) return &ScreenImage();
    return context->memory ? GdiObjectAs<Bitmap>(context->state.bitmap) : nullptr;
}

COLORREF ToMonochrome(COLORREF color) {
    const int sum = GetRValue(color) + GetGValue(color) + GetBValue(color);
    // Compares the channels' average with half of 255 without dividing: grey 128 sums to 384 and
    // 768 > 765 is white, while grey 127 gives 762 and is black.
    return sum * 2 > 3 * 255 ? kWhite : kBlack;
}

void FillSurface(HDC dc, const RECT& logical, COLORREF color) {
    Bitmap* surface = SurfaceOf(dc);
    // CLR_INVALID is what BrushColor gives for no brush; masked to 24 bits it would paint white.
    if (!surface || color == CLR_INVALID) return;
    if (surface->monochrome) color = ToMonochrome(color);
    // The lookup cannot fail here, since SurfaceOf has already found the context.
    const POINT origin = LookupDc(dc)->state.origin;
    RECT rect = logical;
    OffsetRect(&rect, -origin.x, -origin.y);
    // Clamped to the surface after the shift: {5, 0, 30, 8} with origin (10, 0) becomes -5 to 20,
    // and on a surface 15 wide fills columns 0 to 14.
    const int left = std::max<int>(rect.left, 0), right = std::min<int>(rect.right, surface->width);
    const int top = std::max<int>(rect.top, 0),
              bottom = std::min<int>(rect.bottom, surface->height);
    for (int y = top; y < bottom; ++y)
        std::fill_n(&surface->at(left, y), std::max(0, right - left), color & kColourBits);
}

}  // namespace win32impl

using namespace win32impl;

namespace win32sim {

void SetScreenImage(int width, int height, const std::vector<COLORREF>& pixels) {
    Bitmap& screen = ScreenImage();
    screen = Bitmap{};
    screen.width = width;
    screen.height = height;
    screen.pixels = pixels;
    // Missing pixels are filled with black and surplus ones cut, so the array matches the size
    // that contains checks against.
    screen.pixels.resize(static_cast<size_t>(width) * height, RGB(0, 0, 0));
}

const std::vector<GradientFillRecord>& GradientFills() {
    return pixelState().gradients;
}

}  // namespace win32sim

extern "C" {

// Returns the colour as stored, which on a monochrome surface is black or white and may differ
// from the one asked for.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    Bitmap* surface = SurfaceOf(dc);
    if (!surface || !surface->contains(x, y)) return CLR_INVALID;
    COLORREF& pixel = surface->at(x, y);
    pixel = (surface->monochrome ? ToMonochrome(color) : color) & kColourBits;
    return pixel;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    Bitmap* surface = SurfaceOf(dc);
    return surface && surface->contains(x, y) ? surface->at(x, y) : CLR_INVALID;
}

// With equal sizes the scaling in blit maps each column and row to itself.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop) {
    return blit(dc, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop) {
    return blit(dc, x, y, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, rop);
}

// A mode outside the range is refused with 0 and the current one kept.
int SetStretchBltMode(HDC dc, int mode) {
    DeviceContext* context = LookupDc(dc);
    if (!context || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    const int old = context->state.stretchMode;
    context->state.stretchMode = mode;
    return old;
}

BOOL GradientFill(HDC dc, PTRIVERTEX vertices, ULONG vertexCount, PVOID mesh, ULONG meshCount,
                  ULONG mode) {
    // The triangle mode lies above GRADIENT_FILL_RECT_V and is refused, which is what allows the
    // mesh to be read as rectangles below.
    if (!LookupDc(dc) || !vertices || !mesh || mode > GRADIENT_FILL_RECT_V) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
    // All indexes are checked before anything is logged or painted, so a bad one leaves no partial
    // gradient behind.
    for (ULONG i = 0; i < meshCount; ++i)
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    // Vertices and mesh are copied, so the record does not depend on the caller's arrays. It is
    // made for contexts without pixels too.
    pixelState().gradients.push_back({dc, std::vector<TRIVERTEX>(vertices, vertices + vertexCount),
                                      std::vector<GRADIENT_RECT>(rects, rects + meshCount), mode});
    if (Bitmap* surface = SurfaceOf(dc))
        for (ULONG i = 0; i < meshCount; ++i)
            fillGradientRect(*surface, vertices[rects[i].UpperLeft], vertices[rects[i].LowerRight],
                             mode == GRADIENT_FILL_RECT_V);
    return TRUE;
}
}
