// Bitmaps for tests: a memory context painting into a colour bitmap of its own, bitmaps made
// from pixel lists, and the bytes of a bitmap resource.
#pragma once

#include <vector>

#include "windows.h"

namespace qvtest {

class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(0, 0, 0));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return m_dc; }
    COLORREF at(int x, int y) const { return GetPixel(m_dc, x, y); }
    std::vector<COLORREF> row(int y) const;

private:
    int m_width;
    HBITMAP m_bitmap;
    HDC m_dc;
    HGDIOBJ m_old;
};

// A 32-bit colour bitmap of the pixels, row by row from the top; the caller deletes it.
HBITMAP MakeBitmap(int width, int height, const std::vector<COLORREF>& pixels);

// An RT_BITMAP resource's bytes: a 24-bit bottom-up DIB of the pixels, row by row from the top.
std::vector<BYTE> DibBytes(int width, int height, const std::vector<COLORREF>& pixels);

}  // namespace qvtest
