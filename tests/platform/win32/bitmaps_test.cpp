// Bitmaps with pixels, blits between colour and monochrome surfaces, gradients and regions.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "support/bitmaps.h"
#include "win32sim/gdi.h"
#include "win32sim/win32sim.h"
#include "windows.h"

namespace {

// COLORREF packs red into the lowest byte and blue into the third, so kRed is 0x000000FF and kBlue
// is 0x00FF0000. Bitmap memory holds the bytes in the opposite order, which the layout test below
// spells out.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

using qvtest::Canvas;

// Resets the simulator before each test. The gradient test needs this, as it expects exactly one
// recorded fill.
class BitmapsTest : public ::testing::Test {
protected:
    void SetUp() override { win32sim::Reset(); }
};

TEST_F(BitmapsTest, CompatibleBitmapsFollowTheContextsSurface) {
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP fromMemory = CreateCompatibleBitmap(memory, 4, 2);  // still the 1 x 1 monochrome one
    HDC screen = GetDC(nullptr);
    HBITMAP fromScreen = CreateCompatibleBitmap(screen, 20, 3);
    BITMAP mono{}, colour{};
    // GetObjectA returns the number of bytes it wrote, so a full BITMAP proves that the handle was
    // taken for a bitmap.
    ASSERT_EQ(GetObjectA(fromMemory, sizeof mono, &mono), static_cast<int>(sizeof mono));
    GetObjectA(fromScreen, sizeof colour, &colour);
    EXPECT_EQ(mono.bmBitsPixel, 1);
    // Four 1-bit pixels need half a byte, but rows are padded to 16 bits, hence 2. The colour row
    // below needs no padding: 20 pixels of 4 bytes make 80.
    EXPECT_EQ(mono.bmWidthBytes, 2);
    EXPECT_EQ(colour.bmBitsPixel, 32);
    EXPECT_EQ(colour.bmWidth, 20);
    EXPECT_EQ(colour.bmHeight, 3);
    EXPECT_EQ(colour.bmWidthBytes, 80);
    EXPECT_EQ(GetObjectType(fromScreen), static_cast<DWORD>(OBJ_BITMAP));

    // Selected into one context, a bitmap can go nowhere else and cannot be deleted.
    HDC other = CreateCompatibleDC(nullptr);
    ASSERT_NE(SelectObject(memory, fromScreen), nullptr);
    EXPECT_EQ(SelectObject(other, fromScreen), nullptr);
    EXPECT_FALSE(DeleteObject(fromScreen));
    // The bitmap is still selected here. Deleting the context releases it, which is why the next
    // SelectObject succeeds.
    DeleteDC(memory);
    EXPECT_NE(SelectObject(other, fromScreen), nullptr);
    // This context has to go first, since the bitmap can't be deleted while it is selected.
    DeleteDC(other);
    EXPECT_TRUE(DeleteObject(fromScreen));
    EXPECT_TRUE(DeleteObject(fromMemory));
    ReleaseDC(nullptr, screen);
}

TEST_F(BitmapsTest, BitsComeOutInTheDeviceLayout) {
    Canvas canvas(3, 2);
    SetPixel(canvas.dc(), 0, 0, RGB(1, 2, 3));
    SetPixel(canvas.dc(), 2, 1, kWhite);
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(canvas.dc(), OBJ_BITMAP));
    // Two rows of three 4-byte pixels make 24 bytes, top row first, each pixel as blue, green, red
    // and a zero. Pixel (2, 1) therefore starts at 12 + 2 * 4 = 20.
    std::vector<BYTE> bits(24);
    ASSERT_EQ(GetBitmapBits(bitmap, 24, bits.data()), 24);
    EXPECT_EQ((std::vector<BYTE>(bits.begin(), bits.begin() + 4)), (std::vector<BYTE>{3, 2, 1, 0}));
    EXPECT_EQ((std::vector<BYTE>(bits.begin() + 20, bits.end())),
              (std::vector<BYTE>{255, 255, 255, 0}));

    // As a 24-bit DIB: rows from the bottom, padded to whole words.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    // Without a buffer and with biBitCount still zero, the call only fills in the header from the
    // bitmap. The depth is changed to 24 afterwards, because this call would overwrite it.
    ASSERT_EQ(GetDIBits(canvas.dc(), bitmap, 0, 2, nullptr, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.bmiHeader.biWidth, 3);
    info.bmiHeader.biBitCount = 24;
    // Three 3-byte pixels take 9 bytes, padded to 12 a row. The bottom row comes first, so pixel
    // (2, 1) is at offset 6 and pixel (0, 0) at 12. The 0xEE filling makes bytes that were not
    // written stand out.
    std::vector<BYTE> dib(24, 0xEE);
    ASSERT_EQ(GetDIBits(canvas.dc(), bitmap, 0, 2, dib.data(), &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ((std::vector<BYTE>(dib.begin() + 6, dib.begin() + 9)),
              (std::vector<BYTE>{255, 255, 255}));  // the bottom row's last pixel
    EXPECT_EQ((std::vector<BYTE>(dib.begin() + 12, dib.begin() + 15)),
              (std::vector<BYTE>{3, 2, 1}));  // the top row's first

    // The highest bit is the leftmost pixel: 0xA0 is 1010 0000 and 0x40 is 0100 0000. The second
    // byte of each row is padding, and GetBitmapBits hands it back as well.
    const BYTE monoBits[] = {0xA0, 0x00, 0x40, 0x00};  // rows of 16 bits: 1 0 1 / 0 1 0
    HBITMAP mono = CreateBitmap(3, 2, 1, 1, monoBits);
    BYTE back[4] = {};
    EXPECT_EQ(GetBitmapBits(mono, sizeof back, back), 4);
    EXPECT_EQ(std::vector<BYTE>(back, back + 4), std::vector<BYTE>(monoBits, monoBits + 4));
    DeleteObject(mono);
}

TEST_F(BitmapsTest, ColourToMonochromeWhitensTheSourcesBackgroundColour) {
    Canvas image(3, 1, kRed);
    SetPixel(image.dc(), 1, 0, kBlue);
    HDC maskDc = CreateCompatibleDC(nullptr);
    HBITMAP mask = CreateBitmap(3, 1, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(maskDc, mask);
    // The background colour that decides the result belongs to the source context, not to the
    // mask's. Red pixels become white in the mask and the blue one black.
    SetBkColor(image.dc(), kRed);
    ASSERT_TRUE(BitBlt(maskDc, 0, 0, 3, 1, image.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(maskDc, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(maskDc, 1, 0), kBlack);

    // And back: white takes the target's background colour, black its text colour.
    Canvas target(3, 1);
    // Going from monochrome to colour, the two colours are read from the target context. The mask
    // is white, black, white, so the row becomes 9, 7, 9.
    SetBkColor(target.dc(), RGB(9, 9, 9));
    SetTextColor(target.dc(), RGB(7, 7, 7));
    BitBlt(target.dc(), 0, 0, 3, 1, maskDc, 0, 0, SRCCOPY);
    EXPECT_EQ(target.row(0), (std::vector<COLORREF>{RGB(9, 9, 9), RGB(7, 7, 7), RGB(9, 9, 9)}));
    // The mask must be out of the context before DeleteObject can free it, so the bitmap that was
    // there at first goes back in.
    SelectObject(maskDc, old);
    DeleteDC(maskDc);
    DeleteObject(mask);
}

TEST_F(BitmapsTest, RasterOperationsCombineSourceAndTarget) {
    struct Case {
        DWORD rop;
        COLORREF expected;
    } const cases[] = {
        {SRCCOPY, RGB(0x0F, 0xF0, 0x33)},
        {SRCAND, RGB(0x0F & 0x55, 0xF0 & 0x55, 0x33 & 0x55)},
        {SRCPAINT, RGB(0x0F | 0x55, 0xF0 | 0x55, 0x33 | 0x55)},
        {SRCINVERT, RGB(0x0F ^ 0x55, 0xF0 ^ 0x55, 0x33 ^ 0x55)},
        {BLACKNESS, kBlack},
        {WHITENESS, kWhite},
    };
    // Each byte combines on its own with the target's 0x55. For SRCAND, 0x0F gives 0x05, 0xF0
    // gives 0x50 and 0x33 gives 0x11. BLACKNESS and WHITENESS ignore both surfaces.
    Canvas source(1, 1, RGB(0x0F, 0xF0, 0x33));
    for (const Case& c : cases) {
        // A new target for each case, because the result depends on what the target held before.
        Canvas target(1, 1, RGB(0x55, 0x55, 0x55));
        ASSERT_TRUE(BitBlt(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, c.rop)) << c.rop;
        EXPECT_EQ(target.at(0, 0), c.expected) << std::hex << c.rop;
    }
    Canvas target(1, 1);
    // An operation the simulator doesn't serve has to fail visibly instead of drawing something
    // else.
    EXPECT_FALSE(BitBlt(target.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 0x00BB0226));  // MERGEPAINT
}

TEST_F(BitmapsTest, StretchingTakesTheNearestSourcePixel) {
    Canvas source(2, 1, kRed);
    SetPixel(source.dc(), 1, 0, kBlue);
    Canvas target(5, 2);
    // Two source pixels spread over four columns starting at x = 1, so columns 1 and 2 take source
    // pixel 0, and 3 and 4 take pixel 1. The single source row fills both target rows, and column
    // 0 stays black.
    ASSERT_TRUE(StretchBlt(target.dc(), 1, 0, 4, 2, source.dc(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(target.row(1), (std::vector<COLORREF>{kBlack, kRed, kRed, kBlue, kBlue}));
    // Pixels outside either surface are left alone.
    ASSERT_TRUE(BitBlt(target.dc(), 3, 0, 4, 1, source.dc(), 1, 0, SRCCOPY));
    // Only column 3 has a source pixel, number 1. Column 4 would need pixel 2, which doesn't
    // exist, so it keeps the blue of the stretch; columns 5 and 6 lie outside the target. The call
    // still reports success.
    EXPECT_EQ(target.row(0), (std::vector<COLORREF>{kBlack, kRed, kRed, kBlue, kBlue}));
}

TEST_F(BitmapsTest, FillsPaintTheSelectedBitmap) {
    Canvas canvas(4, 2);
    HBRUSH brush = CreateSolidBrush(kBlue);
    // The right edge is exclusive, so columns 1 and 2 are painted. The bottom of 5 lies below the
    // two-row canvas, and the excess is clipped.
    const RECT r{1, 0, 3, 5};
    FillRect(canvas.dc(), &r, brush);
    DeleteObject(brush);
    EXPECT_EQ(canvas.row(1), (std::vector<COLORREF>{kBlack, kBlue, kBlue, kBlack}));
    SetBkColor(canvas.dc(), kRed);
    const RECT opaque{0, 0, 1, 1};
    // With ETO_OPAQUE and no text, the call does nothing but fill the rectangle with the
    // background colour.
    ExtTextOutA(canvas.dc(), 0, 0, ETO_OPAQUE, &opaque, nullptr, 0, nullptr);
    EXPECT_EQ(canvas.at(0, 0), kRed);
}

TEST_F(BitmapsTest, TheScreenShowsTheImageATestSets) {
    // The pixels are given row by row from the top, so row 1 is white, red.
    win32sim::SetScreenImage(2, 2, {kRed, kBlue, kWhite, kRed});
    HDC display = CreateDCA("display", nullptr, nullptr, nullptr);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(GetPixel(display, 1, 0), kBlue);
    Canvas copy(3, 1, kWhite);
    // Reads three pixels from row 1 of a screen two pixels wide. The third has no source, so the
    // copy keeps its own white there.
    BitBlt(copy.dc(), 0, 0, 3, 1, display, 0, 1, SRCCOPY);
    EXPECT_EQ(copy.row(0), (std::vector<COLORREF>{kWhite, kRed, kWhite}));
    DeleteDC(display);
    EXPECT_EQ(CreateDCA("WINSPOOL", nullptr, nullptr, nullptr), nullptr);
}

TEST_F(BitmapsTest, GradientFillsRectanglesAndIsRecorded) {
    Canvas canvas(4, 1);
    // Red climbs from 0 to 0xFF00 over four columns, by 0x3FC0 each, and a pixel takes the high
    // byte: 0, 0x3F, 0x7F, 0xBF, or 0, 63, 127, 191. The right vertex is exclusive, so 0xFF is
    // never reached. Blue is 0x8000 at both ends, hence 128 throughout.
    TRIVERTEX vertices[] = {{0, 0, 0, 0, 0x8000, 0}, {4, 1, 0xFF00, 0, 0x8000, 0}};
    GRADIENT_RECT rect{0, 1};
    ASSERT_TRUE(GradientFill(canvas.dc(), vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(canvas.row(0), (std::vector<COLORREF>{RGB(0, 0, 128), RGB(63, 0, 128),
                                                    RGB(127, 0, 128), RGB(191, 0, 128)}));
    ASSERT_EQ(win32sim::GradientFills().size(), 1u);
    EXPECT_EQ(win32sim::GradientFills()[0].vertices[1].Red, 0xFF00);
    EXPECT_EQ(win32sim::GradientFills()[0].mode, static_cast<ULONG>(GRADIENT_FILL_RECT_H));
    // The rectangle holds indexes into the vertex array, and index 2 is past the end of two
    // vertices.
    GRADIENT_RECT outOfRange{0, 2};
    EXPECT_FALSE(GradientFill(canvas.dc(), vertices, 2, &outOfRange, 1, GRADIENT_FILL_RECT_V));
}

TEST_F(BitmapsTest, ABitmapResourceLoadsAsADeviceBitmap) {
    const std::vector<BYTE> dib = qvtest::DibBytes(2, 2, {kWhite, kBlack, kBlue, kRed});
    const win32res::DataResource data[] = {
        {win32res::kTypeBitmap, 7, false, false, dib.data(), dib.size()}};
    win32res::ModuleResources tables{nullptr, 0, nullptr, 0, data, 1};
    // The handle is an invented number. Registering the tables under it is what lets LoadBitmapA
    // find them.
    const HINSTANCE module = reinterpret_cast<HINSTANCE>(0x7A000000);
    QvRegisterModuleResources(module, &tables);

    HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCEA(7));
    ASSERT_NE(bitmap, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(dc, 1, 0), kBlack);
    EXPECT_EQ(GetPixel(dc, 0, 1), kBlue);
    EXPECT_EQ(GetPixel(dc, 1, 1), kRed);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    EXPECT_EQ(LoadBitmapA(module, MAKEINTRESOURCEA(8)), nullptr);
    // The tables, their entry and the DIB bytes are locals of this test, so the registration is
    // withdrawn while they still exist.
    QvRegisterModuleResources(module, nullptr);
}

using Box = std::array<LONG, 4>;

// RECT has no comparison operator; an array of its four edges can be compared and printed by the
// test macros.
Box boxOf(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Asks for the size first, then fetches the data. An empty region still yields a header, with a
// count of zero, so the result is then an empty list.
std::vector<Box> rectsOf(HRGN region) {
    const DWORD size = GetRegionData(region, 0, nullptr);
    std::vector<BYTE> buffer(size);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    EXPECT_EQ(GetRegionData(region, size, data), size);
    const auto* first = reinterpret_cast<const RECT*>(data->Buffer);
    std::vector<Box> boxes;
    for (DWORD i = 0; i < data->rdh.nCount; ++i) boxes.push_back(boxOf(first[i]));
    return boxes;
}

TEST_F(BitmapsTest, RegionsFromDataTakeWindowsBandedForm) {
    // Two rows with the same run merge; touching runs in a row join; an empty rectangle goes.
    const RECT input[] = {{0, 0, 2, 1}, {2, 0, 3, 1}, {0, 1, 3, 2}, {5, 5, 5, 9}, {4, 3, 5, 4}};
    std::vector<BYTE> buffer(sizeof(RGNDATAHEADER) + sizeof input);
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    data->rdh = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, 5, sizeof input, {0, 0, 10, 10}};
    std::memcpy(data->Buffer, input, sizeof input);
    HRGN region = ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data);
    ASSERT_NE(region, nullptr);
    // {0,0,2,1} and {2,0,3,1} join into {0,0,3,1}, which merges with the equal run below it into
    // {0,0,3,2}. {5,5,5,9} has no width and disappears.
    EXPECT_EQ(rectsOf(region), (std::vector<Box>{{0, 0, 3, 2}, {4, 3, 5, 4}}));
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
    // The box is worked out from the rectangles that remain, whereas the region source checked
    // below keeps the 10 by 10 bounds stated in the header.
    EXPECT_EQ(boxOf(box), (Box{0, 0, 5, 4}));
    EXPECT_TRUE(PtInRegion(region, 4, 3));
    EXPECT_FALSE(PtInRegion(region, 3, 3));
    ASSERT_NE(win32sim::RegionSource(region), nullptr);
    EXPECT_EQ(boxOf(win32sim::RegionSource(region)->rcBound), (Box{0, 0, 10, 10}));
    EXPECT_EQ(GetObjectType(region), static_cast<DWORD>(OBJ_REGION));
    DeleteObject(region);

    // Six rectangles need 96 bytes, but the buffer has only 80 after its header.
    data->rdh.nCount = 6;  // more rectangles than the data holds
    EXPECT_EQ(ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data), nullptr);
    HRGN empty = CreateRectRgn(3, 3, 3, 3);
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    EXPECT_TRUE(rectsOf(empty).empty());
    DeleteObject(empty);
}

}  // namespace
