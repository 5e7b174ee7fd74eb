// Bitmaps: made blank, from bits, or from a bitmap resource, and read back in the layouts
// Windows gives out.
#include <cstring>

#include "gdi_objects.h"

namespace win32impl {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Bytes of a row of device bits. Monochrome rows fill whole 16-bit words, so 17 pixels take (17 +
// 15) / 16 * 2 = 4 bytes; colour rows take 4 bytes a pixel.
LONG widthBytes(const Bitmap& b) {
    return b.monochrome ? (b.width + 15) / 16 * 2 : b.width * 4;
}

// Bytes of a DIB row: whole 32-bit words.
size_t dibStride(LONG width, int bitsPerPixel) {
    // Five pixels at 24 bits are 120 bits: (120 + 31) / 32 * 4 = 16 bytes, the last one padding.
    return (static_cast<size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

// Makes an all-black bitmap and returns its handle; callers that have pixels fill them in
// afterwards. Each pixel is stored as a COLORREF, even in a monochrome bitmap.
HBITMAP addBitmap(int width, int height, bool monochrome) {
    Bitmap b;
    b.width = width;
    b.height = height;
    b.monochrome = monochrome;
    // The width is widened first so that the product isn't computed in int.
    b.pixels.assign(static_cast<size_t>(width) * height, kBlack);
    return static_cast<HBITMAP>(AddGdiObject(std::move(b)));
}

// Device bits: monochrome rows of bits padded to 16, or BGRX pixels.
void readDeviceBits(Bitmap& b, const BYTE* bits) {
    const size_t stride = static_cast<size_t>(widthBytes(b));
    for (int y = 0; y < b.height; ++y) {
        const BYTE* row = bits + y * stride;
        // The leftmost pixel is the highest bit, so x = 10 is read from row[1] shifted right by 5.
        // Colour pixels are stored blue first, which puts red at offset 2.
        for (int x = 0; x < b.width; ++x)
            b.at(x, y) = b.monochrome ? ((row[x / 8] >> (7 - x % 8)) & 1 ? kWhite : kBlack)
                                      : RGB(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
}

// One pixel of a DIB row.
COLORREF dibPixel(const BYTE* row, int x, int bitsPerPixel, const RGBQUAD* palette,
                  DWORD paletteSize) {
    if (bitsPerPixel >= 24) {
        const BYTE* p = row + x * (bitsPerPixel / 8);
        return RGB(p[2], p[1], p[0]);
    }
    // Below 24 bits a pixel is a palette index, packed from the high bits down. At 4 bits, x = 3
    // is in row[1] with shift (2 - 1 - 1) * 4 = 0, the low half of the byte.
    const int perByte = 8 / bitsPerPixel;
    const int shift = (perByte - 1 - x % perByte) * bitsPerPixel;
    const DWORD index = (row[x / perByte] >> shift) & ((1u << bitsPerPixel) - 1);
    // A palette may hold fewer colours than the depth can name, so an index beyond it gives black
    // instead of a read past its end.
    if (index >= paletteSize) return kBlack;
    return RGB(palette[index].rgbRed, palette[index].rgbGreen, palette[index].rgbBlue);
}

// Builds a bitmap from a header, a palette and rows of pixels lying one after another. Returns
// null for compressed data, other depths, an empty size or too little data. It sets no error
// itself; LoadBitmapA does that.
HBITMAP bitmapFromDib(const BYTE* data, DWORD size) {
    BITMAPINFOHEADER header;
    if (size < sizeof header) return nullptr;
    // Copied because data need not be aligned for the header type.
    std::memcpy(&header, data, sizeof header);
    const int bits = header.biBitCount;
    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
    if (header.biSize < sizeof header || header.biCompression != BI_RGB || !knownDepth ||
        header.biWidth <= 0 || header.biHeight == 0)
        return nullptr;
    // A biClrUsed of 0 stands for the full palette at 8 bits and below, such as 16 colours at 4
    // bits, and for no palette above that.
    const DWORD paletteSize = header.biClrUsed ? header.biClrUsed : bits <= 8 ? 1u << bits : 0;
    const bool topDown = header.biHeight < 0;
    const LONG height = topDown ? -header.biHeight : header.biHeight;
    const size_t stride = dibStride(header.biWidth, bits);
    const size_t pixelsAt = header.biSize + paletteSize * sizeof(RGBQUAD);
    // The loop below reads rows without further tests, so their extent is compared with size
    // first.
    if (pixelsAt + stride * height > size) return nullptr;
    const auto* palette = reinterpret_cast<const RGBQUAD*>(data + header.biSize);
    const HBITMAP handle = addBitmap(header.biWidth, height, bits == 1);
    Bitmap& b = *GdiObjectAs<Bitmap>(handle);
    for (LONG y = 0; y < height; ++y) {
        // Rows are stored bottom first unless the height is negative. Of 3 bottom-up rows, y = 0
        // comes from stored row 2.
        const BYTE* row = data + pixelsAt + stride * (topDown ? y : height - 1 - y);
        for (LONG x = 0; x < b.width; ++x) {
            const COLORREF color = dibPixel(row, x, bits, palette, paletteSize);
            // The palette of a 1-bit image can hold any two colours, but a monochrome bitmap keeps
            // only black and white.
            b.at(x, y) = b.monochrome ? ToMonochrome(color) : color;
        }
    }
    return handle;
}

}  // namespace

BITMAP DescribeBitmap(const Bitmap& b) {
    // bmBits is null because the pixels aren't held in the device layout described here;
    // GetBitmapBits builds that on request.
    return BITMAP{
        0, b.width, b.height, widthBytes(b), 1, static_cast<WORD>(b.monochrome ? 1 : 32), nullptr};
}

}  // namespace win32impl

using namespace win32impl;

extern "C" {

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    DeviceContext* context = LookupDc(dc);
    if (!context || width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // A zero size is no error and adds no new bitmap.
    if (width == 0 || height == 0) return DefaultBitmap();
    // A memory context passes on the kind of the bitmap selected into it, so a monochrome one
    // yields another monochrome one. Other contexts give colour.
    const Bitmap* selected = context->memory ? GdiObjectAs<Bitmap>(context->state.bitmap) : nullptr;
    return addBitmap(width, height, selected && selected->monochrome);
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (width < 0 || height < 0 || planes != 1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (width == 0 || height == 0) return DefaultBitmap();
    const HBITMAP handle = addBitmap(width, height, bitsPerPixel == 1);
    // Only these depths have a layout that readDeviceBits can read.
    if (bits && (bitsPerPixel == 1 || bitsPerPixel == 32))
        readDeviceBits(*GdiObjectAs<Bitmap>(handle), static_cast<const BYTE*>(bits));
    return handle;
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap) {
    if (!bitmap) return nullptr;
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel,
                        bitmap->bmBits);
}

// Builds the whole device layout in a buffer of its own, then copies what the caller has room for,
// so a short size can end inside a row. With null bits it returns the size needed.
LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits) {
    const Bitmap* b = GdiObjectAs<Bitmap>(bitmap);
    if (!b) return 0;
    const LONG stride = widthBytes(*b);
    const LONG total = stride * b->height;
    if (!bits) return total;
    // Starting from zero matters: row padding and the fourth byte of a pixel are never written,
    // and the monochrome branch only sets bits for white.
    std::vector<BYTE> out(static_cast<size_t>(total), 0);
    for (int y = 0; y < b->height; ++y) {
        BYTE* row = out.data() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < b->width; ++x) {
            const COLORREF c = b->pixels[static_cast<size_t>(y) * b->width + x];
            if (b->monochrome) {
                // The reverse of readDeviceBits: a white pixel at x = 10 sets 0x20 in row[1].
                if (c == kWhite) row[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
            } else {
                row[x * 4] = GetBValue(c);
                row[x * 4 + 1] = GetGValue(c);
                row[x * 4 + 2] = GetRValue(c);
            }
        }
    }
    // A negative size counts as 0, and a size above the total copies just the total.
    const LONG n = std::min(std::max<LONG>(size, 0), total);
    std::memcpy(bits, out.data(), static_cast<size_t>(n));
    return n;
}

int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info,
              UINT) {
    const Bitmap* b = GdiObjectAs<Bitmap>(bitmap);
    if (!LookupDc(dc) || !b || !info) return 0;
    BITMAPINFOHEADER& header = info->bmiHeader;
    // No buffer and a depth of 0 ask for the format alone. The positive height filled in describes
    // a bottom-up image, which a second call can then fetch with the same header.
    if (!bits && header.biBitCount == 0) {
        header.biWidth = b->width;
        header.biHeight = b->height;
        header.biPlanes = 1;
        header.biBitCount = 32;
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(dibStride(b->width, 32) * b->height);
        return b->height;
    }
    const int depth = header.biBitCount;
    if (depth != 24 && depth != 32) return 0;
    if (!bits) return b->height;
    // The caller's header decides only the depth and the direction; the width and the number of
    // rows come from the bitmap.
    const bool topDown = header.biHeight < 0;
    const size_t stride = dibStride(b->width, depth);
    UINT copied = 0;
    for (UINT line = start; line < start + lines && line < static_cast<UINT>(b->height); ++line) {
        // Line numbers count from the bottom of a bottom-up image.
        const int y = topDown ? static_cast<int>(line) : b->height - 1 - static_cast<int>(line);
        // The first line asked for goes to the start of bits, whatever its number.
        BYTE* row = static_cast<BYTE*>(bits) + stride * (line - start);
        for (int x = 0; x < b->width; ++x) {
            const COLORREF c = b->pixels[static_cast<size_t>(y) * b->width + x];
            BYTE* p = row + x * (depth / 8);
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
            if (depth == 32) p[3] = 0;
        }
        ++copied;
    }
    return static_cast<int>(copied);
}

// Each step runs only when the one before gave a result, so data is null after any failure. The
// bitmap has its own copy of the pixels and doesn't refer to the resource afterwards.
HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name) {
    HRSRC found = FindResourceA(instance, name, RT_BITMAP);
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const auto* data = static_cast<const BYTE*>(loaded ? LockResource(loaded) : nullptr);
    if (!data) return nullptr;
    HBITMAP bitmap = bitmapFromDib(data, SizeofResource(instance, found));
    if (!bitmap) SetLastError(ERROR_INVALID_DATA);
    return bitmap;
}
}
