/*
 * Builds test images from COLORREF values in three forms: a memory DC to draw on and read back, a
 * 32-bit bitmap handle, and the bytes of a 24-bit DIB. Pixel lists run row by row from the top,
 * and both functions turn them into blue, green, red order.
 */
#include "support/bitmaps.h"

#include <cstring>

namespace qvtest {

Canvas::Canvas(int width, int height, COLORREF fill) : m_width(width) {
    HDC screen = GetDC(nullptr);
    // Made from the screen's DC, because a bitmap compatible with a new memory DC would be
    // monochrome.
    m_bitmap = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(m_dc, x, y, fill);
}

Canvas::~Canvas() {
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

std::vector<COLORREF> Canvas::row(int y) const {
    std::vector<COLORREF> pixels;
    for (int x = 0; x < m_width; ++x) pixels.push_back(at(x, y));
    return pixels;
}

HBITMAP MakeBitmap(int width, int height, const std::vector<COLORREF>& pixels) {
    std::vector<BYTE> bits;
    for (COLORREF c : pixels)
        bits.insert(bits.end(), {GetBValue(c), GetGValue(c), GetRValue(c), 0});
    // Pads a short list with zeros, so CreateBitmap cannot read past the end.
    bits.resize(static_cast<size_t>(width) * height * 4);
    return CreateBitmap(width, height, 1, 32, bits.data());
}

std::vector<BYTE> DibBytes(int width, int height, const std::vector<COLORREF>& pixels) {
    // Rows are rounded up to four bytes: three pixels take 9, stored as 12.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    const BITMAPINFOHEADER header{sizeof header,
                                  width,
                                  height,
                                  1,
                                  24,
                                  BI_RGB,
                                  static_cast<DWORD>(stride * height),
                                  0,
                                  0,
                                  0,
                                  0};
    std::vector<BYTE> dib(sizeof header + stride * height, 0);
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = pixels[static_cast<size_t>(y) * width + x];
            // A positive height means bottom-up rows, so row 0 is stored last.
            BYTE* p = dib.data() + sizeof header + stride * (height - 1 - y) + x * 3;
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    return dib;
}

}  // namespace qvtest
