// The drawing utilities on bitmaps with real pixels: gradients with and without the system's
// GradientFill, shading, stretched and transparent drawing, regions from bitmaps, the screen,
// the clipboard, the error box, the version code and keyed text resources.
#include "ui/draw_utility.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support/bitmaps.h"
#include "support/scoped_resources.h"
#include "win32sim/gdi.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

using qvtest::Canvas;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 200, 0);
// Stands for transparent in the masks and regions below, so a pixel meant to be opaque must not
// have this colour.
constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Serves only as a lookup key. The same value must be given to m_resources and to
// AfxSetResourceHandle, or the test resources are not found.
const HINSTANCE kTestModule = reinterpret_cast<HINSTANCE>(0x7B000000);
constexpr UINT kBitmap40x20 = 7;
constexpr UINT kCorruptBitmap = 8;

// A wrapper over a canvas's context, as windows hand one to the utilities.
class CanvasDC {
public:
    explicit CanvasDC(const Canvas& canvas) { m_dc.Attach(canvas.dc()); }
    // The canvas owns the context. Without the Detach, the CDC destructor would delete it while
    // the canvas still uses it.
    ~CanvasDC() { m_dc.Detach(); }
    // Overloaded so that &dc yields the CDC pointer the utilities take, rather than a pointer to
    // this wrapper.
    CDC* operator&() { return &m_dc; }

private:
    CDC m_dc;
};

// Builds the pixels row by row from the top. The left part is width / 2 columns wide, so with an
// odd width the extra column goes to the right: 5 gives 2 and 3.
std::vector<COLORREF> halves(int width, int height, COLORREF left, COLORREF right) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(x < width / 2 ? left : right);
    return pixels;
}

// Registers a 40x20 bitmap, half red and half blue, a corrupt bitmap and a keyed text under
// kTestModule, and makes that module the MFC resource module for the length of each test. Members
// are initialized in declaration order and m_data holds raw pointers into the buffers above it, so
// the buffers must stay declared before m_data, and m_data before m_resources.
class DrawUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32sim::Reset();
        m_previousResources = AfxGetResourceHandle();
        // The bitmap utilities take no module argument, so they reach the test bitmaps through
        // this handle.
        AfxSetResourceHandle(kTestModule);
    }
    void TearDown() override { AfxSetResourceHandle(m_previousResources); }

    const std::vector<BYTE> m_dib = qvtest::DibBytes(40, 20, halves(40, 20, kRed, kBlue));
    // The lines mix CRLF with LF endings and tabs with spaces, and the last one has no line end.
    // Each long value starts with the 6 characters "1,2,3,": with 248 spaces its "4" is character
    // 255, with 249 spaces it is character 256.
    const std::string m_keyed =
        "ROW 7\r\nROW_2   12,34,56  \r\nHEX\t0x1A\nBAD abc\nCELL 1,2,3,4,5\n"
        // The values are 255 and 256 characters long.
        "FITS 1,2,3," +
        std::string(248, ' ') + "4\nWIDE 1,2,3," + std::string(249, ' ') + "4";
    const BYTE m_corrupt[4] = {1, 2, 3, 4};
    const win32res::DataResource m_data[3] = {
        {win32res::kTypeBitmap, kBitmap40x20, false, false, m_dib.data(), m_dib.size()},
        {win32res::kTypeBitmap, kCorruptBitmap, false, false, m_corrupt, sizeof m_corrupt},
        {win32res::kTypeHtml, reinterpret_cast<UINT_PTR>("LAYOUT"), false, true,
         reinterpret_cast<const unsigned char*>(m_keyed.data()), m_keyed.size()},
    };
    qvtest::ScopedResources m_resources{kTestModule, {}, {}, {m_data, m_data + 3}};
    HINSTANCE m_previousResources = nullptr;
};

// --- Gradients and shading ------------------------------------------------------------------

class BandedGradientTest : public DrawUtilityTest {
protected:
    void SetUp() override {
        DrawUtilityTest::SetUp();
        // This has to follow the reset in the base SetUp and precede the construction of a
        // CDrawUtility in the test, since the constructor is what looks the function up.
        win32sim::UnregisterModule("msimg32.dll");
    }
};

TEST_F(BandedGradientTest, WithoutTheSystemFunctionBandsOfFourPixelsFollowMulDiv) {
    CDrawUtility utility;
    ASSERT_EQ(utility.m_pfnGradientFill, nullptr);
    const COLORREF start = RGB(0, 100, 200), end = RGB(250, 0, 50);
    Canvas canvas(14, 2);
    CanvasDC dc(canvas);
    EXPECT_TRUE(utility.FillGradient(&dc, RECT{0, 0, 14, 2}, start, end, TRUE));
    // Bands start at 0, 4 and 8, and each takes the colour for its first pixel. At i = 4 that is
    // red 250 * 4 / 10 = 100, green 100 - 40 = 60 and blue 200 - 60 = 140.
    const auto band = [&](int i) {  // n = 14 - 4
        return RGB(MulDiv(250, i, 10), 100 + MulDiv(-100, i, 10), 200 + MulDiv(-150, i, 10));
    };
    std::vector<COLORREF> expected;
    // x / 4 * 4 rounds down to the start of the band, so pixel 6 gives 4. Pixels 12 and 13 are too
    // few for a whole band and keep the end colour.
    for (int x = 0; x < 14; ++x) expected.push_back(x < 12 ? band(x / 4 * 4) : end);
    EXPECT_EQ(canvas.row(0), expected);
    EXPECT_EQ(canvas.row(1), expected);
    EXPECT_TRUE(win32sim::GradientFills().empty());
}

TEST_F(BandedGradientTest, ShortSpansKeepTheEndColourAndAFourPixelSpanIsTheStartColour) {
    CDrawUtility utility;
    const COLORREF start = RGB(0, 0, 0), end = RGB(90, 90, 90);
    Canvas tall(2, 3, kWhite);
    CanvasDC tallDc(tall);
    utility.FillGradient(&tallDc, RECT{0, 0, 2, 3}, start, end, FALSE);
    // Three rows cannot hold a band of four, so nothing is drawn over the end colour.
    for (int y = 0; y < 3; ++y) EXPECT_EQ(tall.row(y), (std::vector<COLORREF>{end, end}));

    Canvas four(4, 1, kWhite);
    CanvasDC fourDc(four);
    // Exactly one band fits. It starts at 0 and covers the whole span, so the end colour does not
    // appear at all.
    utility.FillGradient(&fourDc, RECT{0, 0, 4, 1}, start, end, TRUE);
    EXPECT_EQ(four.row(0), (std::vector<COLORREF>(4, start)));
}

TEST_F(DrawUtilityTest, TheSystemFunctionGetsTheCornersWithChannelsTimes256) {
    CDrawUtility utility;
    ASSERT_NE(utility.m_pfnGradientFill, nullptr);
    ASSERT_NE(utility.m_pfnSetLayeredWindowAttributes, nullptr);
    Canvas canvas(4, 4);
    CanvasDC dc(canvas);
    // Both directions pass the same rectangle and colours. The mode is what tells them apart, as
    // the two checks on it below show.
    for (BOOL horizontal : {TRUE, FALSE})
        EXPECT_TRUE(utility.FillGradient(&dc, RECT{1, 2, 3, 4}, RGB(1, 2, 3), RGB(250, 251, 252),
                                         horizontal));
    const auto& fills = win32sim::GradientFills();
    ASSERT_EQ(fills.size(), 2u);
    const TRIVERTEX& a = fills[0].vertices.at(0);
    const TRIVERTEX& b = fills[0].vertices.at(1);
    // TRIVERTEX channels are 16 bits wide, so an 8-bit channel is multiplied by 256: 1 becomes
    // 0x100 and 250 becomes 0xFA00. The two vertices are the top left and bottom right corners.
    EXPECT_EQ((std::array<int, 6>{a.x, a.y, a.Red, a.Green, a.Blue, a.Alpha}),
              (std::array<int, 6>{1, 2, 0x100, 0x200, 0x300, 0}));
    EXPECT_EQ((std::array<int, 6>{b.x, b.y, b.Red, b.Green, b.Blue, b.Alpha}),
              (std::array<int, 6>{3, 4, 0xFA00, 0xFB00, 0xFC00, 0}));
    EXPECT_EQ(fills[0].rects.size(), 1u);
    EXPECT_EQ(fills[0].rects[0].UpperLeft, 0u);
    EXPECT_EQ(fills[0].rects[0].LowerRight, 1u);
    EXPECT_EQ(fills[0].mode, static_cast<ULONG>(GRADIENT_FILL_RECT_H));
    EXPECT_EQ(fills[1].mode, static_cast<ULONG>(GRADIENT_FILL_RECT_V));
    EXPECT_EQ(fills[0].dc, canvas.dc());
}

TEST_F(DrawUtilityTest, ShadingMovesEachChannelTowardWhiteOrBlack) {
    // The amount is a share of 255. In the last case the channel 100 rises by 155 * 128 / 255,
    // about 78, to 178, and falls by 100 * 128 / 255, about 50, to 50. A channel already at the
    // limit stays there, as 255 does when lightened.
    struct Case {
        long amount;
        COLORREF color, lighter, darker;
    } const cases[] = {
        {255, RGB(12, 130, 250), kWhite, kBlack},
        {0, RGB(12, 130, 250), RGB(12, 130, 250), RGB(12, 130, 250)},
        {128, RGB(0, 100, 255), RGB(128, 178, 255), RGB(0, 50, 127)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CDrawUtility::LightenColor(c.amount, c.color), c.lighter) << c.amount;
        EXPECT_EQ(CDrawUtility::DarkenColor(c.amount, c.color), c.darker) << c.amount;
    }
}

// --- Bitmaps --------------------------------------------------------------------------------

TEST_F(DrawUtilityTest, BitmapSizesComeFromTheBitmapOrItsResource) {
    EXPECT_EQ(CDrawUtility::GetBitmapSize(nullptr), CSize(0, 0));
    HBITMAP bitmap = qvtest::MakeBitmap(5, 3, {});
    CSize size;
    CDrawUtility::GetBitmapSize(size, bitmap);
    EXPECT_EQ(size, CSize(5, 3));
    DeleteObject(bitmap);

    // Counted before the resource calls so that the final check catches a bitmap left behind,
    // including on the paths that throw.
    const size_t live = win32sim::LiveGdiObjects();
    EXPECT_EQ(CDrawUtility::GetResBitmapSize(MAKEINTRESOURCEA(kBitmap40x20)), CSize(40, 20));
    EXPECT_EQ(CDrawUtility::GetResBitmapSize(MAKEINTRESOURCEA(0)), CSize(0, 0));
    EXPECT_EQ(CDrawUtility::GetResBitmapSize(nullptr), CSize(0, 0));
    // Id 0 quietly gives an empty size, but a nonzero id that cannot be loaded throws the int 1,
    // whether the data is corrupt or, like 99, not registered. Callers that measure a resource
    // must be ready for that.
    for (UINT unloadable : {kCorruptBitmap, 99u}) {
        try {
            CDrawUtility::GetResBitmapSize(MAKEINTRESOURCEA(unloadable));
            ADD_FAILURE() << unloadable << " loaded";
        } catch (int code) {
            EXPECT_EQ(code, 1);
        }
    }
    EXPECT_EQ(win32sim::LiveGdiObjects(), live);
}

TEST_F(DrawUtilityTest, DrawingStretchesToTheSizeAskedKeepingAZeroSidesOwnLength) {
    Canvas canvas(120, 30, kWhite);
    CanvasDC dc(canvas);
    // A height of 0 keeps the bitmap's own 20 rows while the width is stretched from 40 to 100.
    // The red half therefore covers columns 10 to 59, the blue half columns 60 to 109, and the
    // rows run from 5 to 24.
    EXPECT_EQ(CDrawUtility::DrawResBitmap(&dc, MAKEINTRESOURCEA(kBitmap40x20), 10, 5, 100, 0),
              CSize(100, 20));
    const std::vector<COLORREF> row = canvas.row(5);
    EXPECT_EQ(row[9], kWhite);
    EXPECT_EQ(row[10], kRed);
    EXPECT_EQ(row[59], kRed);
    EXPECT_EQ(row[60], kBlue);
    EXPECT_EQ(row[109], kBlue);
    EXPECT_EQ(row[110], kWhite);
    EXPECT_EQ(canvas.at(10, 24), kRed);
    EXPECT_EQ(canvas.at(10, 25), kWhite);

    // Unlike GetResBitmapSize, drawing a corrupt resource does not throw; the empty size is the
    // only sign of failure.
    EXPECT_EQ(CDrawUtility::DrawResBitmap(&dc, MAKEINTRESOURCEA(kCorruptBitmap), 0, 0, 0, 0),
              CSize(0, 0));
    EXPECT_EQ(CDrawUtility::DrawBitmap(&dc, nullptr, 0, 0, 0, 0), CSize(0, 0));
}

TEST_F(DrawUtilityTest, UnstretchedDrawingAndBlittingCopyAtTheBitmapsOwnSize) {
    HBITMAP bitmap = qvtest::MakeBitmap(4, 1, {kRed, kBlue, kGreen, kBlack});
    Canvas canvas(6, 1, kWhite);
    CanvasDC dc(canvas);
    CSize drawn;
    CDrawUtility::DrawBitmap(drawn, &dc, bitmap, 1, 0, 0, 0);
    EXPECT_EQ(drawn, CSize(4, 1));
    EXPECT_EQ(canvas.row(0), (std::vector<COLORREF>{kWhite, kRed, kBlue, kGreen, kBlack, kWhite}));

    Canvas shifted(6, 1, kWhite);
    CanvasDC shiftedDc(shifted);
    // The last two arguments are an offset into the bitmap. Starting at column 2 leaves only green
    // and black to copy, yet the returned size is still that of the whole bitmap.
    EXPECT_EQ(CDrawUtility::BltBitmap(&shiftedDc, bitmap, 0, 0, 2, 0), CSize(4, 1));
    EXPECT_EQ(shifted.row(0),
              (std::vector<COLORREF>{kGreen, kBlack, kWhite, kWhite, kWhite, kWhite}));
    EXPECT_EQ(CDrawUtility::BltBitmap(&shiftedDc, nullptr, 0, 0, 0, 0), CSize(0, 0));

    // The target already holds a bitmap, which lets the test see that CopyBitmap releases it
    // rather than leaking it.
    CBitmap copy;
    copy.CreateBitmap(1, 1, 1, 32, nullptr);
    const HGDIOBJ replaced = copy.m_hObject;
    CDrawUtility::CopyBitmap(bitmap, copy);
    EXPECT_EQ(GetObjectType(replaced), 0u);  // the old one was deleted
    EXPECT_EQ(CDrawUtility::GetBitmapSize(copy), CSize(4, 1));
    Canvas fromCopy(4, 1);
    CanvasDC fromCopyDc(fromCopy);
    CDrawUtility::BltBitmap(&fromCopyDc, copy, 0, 0, 0, 0);
    EXPECT_EQ(fromCopy.row(0), (std::vector<COLORREF>{kRed, kBlue, kGreen, kBlack}));
    DeleteObject(bitmap);
}

TEST_F(DrawUtilityTest, TransparentDrawingLeavesTheTargetWhereTheImageHasTheKeyColour) {
    HBITMAP bitmap = qvtest::MakeBitmap(3, 1, {kKey, kRed, kKey});
    const size_t live = win32sim::LiveGdiObjects();
    // GDI applies the context's text and background colours when it converts between monochrome
    // and colour bitmaps, so values left by the caller could tint the result. The last case sets
    // unusual ones and expects the same pixels, and all cases expect the caller's colours back
    // afterwards. In the stretched case each source pixel covers two target pixels, which puts red
    // at 2 and 3.
    struct Case {
        const char* what;
        COLORREF text, back;  // what the caller left in its context
        int width, height;
        std::vector<COLORREF> row;
    } const cases[] = {
        {"same size", kBlack, kWhite, 3, 1, {kGreen, kRed, kGreen, kGreen, kGreen, kGreen}},
        {"stretched", kBlack, kWhite, 6, 1, {kGreen, kGreen, kRed, kRed, kGreen, kGreen}},
        {"odd context colours", kBlue, kRed, 3, 1, {kGreen, kRed, kGreen, kGreen, kGreen, kGreen}},
    };
    for (const Case& c : cases) {
        Canvas target(6, 1, kGreen);
        SetTextColor(target.dc(), c.text);
        SetBkColor(target.dc(), c.back);
        CanvasDC dc(target);
        CDrawUtility::DrawTransparent(&dc, 0, 0, c.width, c.height, 3, 1, kKey, bitmap);
        EXPECT_EQ(target.row(0), c.row) << c.what;
        EXPECT_EQ(GetTextColor(target.dc()), c.text) << c.what;
        EXPECT_EQ(GetBkColor(target.dc()), c.back) << c.what;
    }
    EXPECT_EQ(win32sim::LiveGdiObjects(), live);

    Canvas target(3, 1, kGreen);
    CanvasDC dc(target);
    {
        Canvas source(3, 1, kKey);
        SetPixel(source.dc(), 2, 0, kBlue);
        CanvasDC sourceDc(source);
        CDrawUtility::DrawTransparentFromDC(&dc, 0, 0, 3, 1, &sourceDc, 3, 1, kKey);
    }
    EXPECT_EQ(target.row(0), (std::vector<COLORREF>{kGreen, kGreen, kBlue}));
    // A null resource is refused with FALSE and leaves the target's pixels alone.
    EXPECT_FALSE(CDrawUtility::DrawResTransparent(&dc, 0, 0, 3, 1, 3, 1, kKey, nullptr));
    EXPECT_TRUE(CDrawUtility::DrawResTransparent(&dc, 0, 0, 3, 1, 40, 20, kKey,
                                                 MAKEINTRESOURCEA(kBitmap40x20)));
    // Forty columns shrink to three, so the target pixels correspond to source columns of about 0,
    // 13 and 26. The first two lie in the red half and the last in the blue one.
    EXPECT_EQ(target.row(0), (std::vector<COLORREF>{kRed, kRed, kBlue}));
    DeleteObject(bitmap);
}

// --- Regions --------------------------------------------------------------------------------

using Box = std::array<LONG, 4>;

// Lists the rectangles a region consists of. The first GetRegionData call returns the number of
// bytes needed and the second fills the buffer, with the rectangles following the header. The
// region must have a handle, since a size of 0 would leave no header to read; an empty region
// still has one, with a count of 0.
std::vector<Box> rectsOf(const CRgn& region) {
    std::vector<BYTE> buffer(static_cast<size_t>(region.GetRegionData(nullptr, 0)));
    auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
    region.GetRegionData(data, static_cast<int>(buffer.size()));
    std::vector<Box> boxes;
    const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
    for (DWORD i = 0; i < data->rdh.nCount; ++i)
        boxes.push_back({rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
    return boxes;
}

// Returns the bounds recorded in the data the region was made from, not the extent of its pixels.
// The two differ when the edges have the key colour.
Box boundsGiven(const CRgn& region) {
    const RECT& r = win32sim::RegionSource(region)->rcBound;
    return {r.left, r.top, r.right, r.bottom};
}

TEST_F(DrawUtilityTest, ARegionIsTheUnionOfTheOpaquePixels) {
    const COLORREF k = kKey, o = kRed;
    HBITMAP bitmap = qvtest::MakeBitmap(5, 3,
                                        {k, o, k, o, k,  //
                                         k, o, o, o, k,  //
                                         k, o, o, o, k});
    CRgn region;
    // The region starts with a handle of its own, so the test can check that the conversion
    // deletes the old one.
    region.CreateRectRgn(0, 0, 9, 9);
    const HGDIOBJ old = region.m_hObject;
    EXPECT_EQ(CDrawUtility::BitmapToRegion(region, bitmap, kKey), CSize(5, 3));
    EXPECT_EQ(GetObjectType(old), 0u);
    // Right and bottom edges are exclusive. The top row has two separate runs, while the equal
    // runs of rows 1 and 2 are merged into one rectangle two rows high.
    EXPECT_EQ(rectsOf(region), (std::vector<Box>{{1, 0, 2, 1}, {3, 0, 4, 1}, {1, 1, 4, 3}}));
    EXPECT_EQ(boundsGiven(region), (Box{0, 0, 5, 3}));
    // The source data is not merged: two runs in row 0 and one in each of rows 1 and 2 make four.
    EXPECT_EQ(win32sim::RegionSource(region)->nCount, 4u);  // one rectangle per run and row
    DeleteObject(bitmap);
}

TEST_F(DrawUtilityTest, AnAllKeyBitmapGivesAnEmptyRegionBoundedByItsSize) {
    HBITMAP bitmap = qvtest::MakeBitmap(4, 3, std::vector<COLORREF>(12, kKey));
    CRgn region;
    CSize size;
    CDrawUtility::BitmapToRegion(size, region, bitmap, kKey);
    EXPECT_EQ(size, CSize(4, 3));
    EXPECT_TRUE(rectsOf(region).empty());
    EXPECT_EQ(boundsGiven(region), (Box{0, 0, 4, 3}));
    DeleteObject(bitmap);

    // A resource that is absent or cannot be found still leaves a valid, empty region, so a caller
    // can use the handle without testing the size. The loaded bitmap has no key pixel, and its 20
    // full rows merge into one rectangle.
    struct Case {
        const char* what;
        LPCTSTR resource;
        CSize size;
        size_t rects;
    } const cases[] = {
        {"no resource", MAKEINTRESOURCEA(0), CSize(0, 0), 0},
        {"missing", MAKEINTRESOURCEA(99), CSize(0, 0), 0},
        {"loaded", MAKEINTRESOURCEA(kBitmap40x20), CSize(40, 20), 1},
    };
    for (const Case& c : cases) {
        CRgn fromResource;
        EXPECT_EQ(CDrawUtility::ResBitmapToRegion(fromResource, c.resource, kKey), c.size)
            << c.what;
        ASSERT_NE(fromResource.m_hObject, nullptr) << c.what;
        EXPECT_EQ(rectsOf(fromResource).size(), c.rects) << c.what;
    }
}

// --- Screen, clipboard, errors and version --------------------------------------------------

TEST_F(DrawUtilityTest, TheScreenIsCapturedAndBitmapsCroppedIntoNewBitmaps) {
    // The screen reads red, blue, green above white, black, key. Capturing columns 1 and 2 of both
    // rows gives blue, green above black, key, and cropping from (1, 1) to (2, 2) leaves the key
    // pixel alone.
    win32sim::SetScreenImage(3, 2, {kRed, kBlue, kGreen, kWhite, kBlack, kKey});
    HBITMAP capture = CDrawUtility::CaptureScreenRect(1, 0, 3, 2);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(CDrawUtility::GetBitmapSize(capture), CSize(2, 2));
    HBITMAP cropped = CDrawUtility::CropBitmap(capture, 1, 1, 2, 2);
    EXPECT_EQ(CDrawUtility::GetBitmapSize(cropped), CSize(1, 1));
    Canvas canvas(3, 1);
    CanvasDC dc(canvas);
    // The source offset of one row copies the capture's lower row, black and key, to columns 0 and
    // 1. The cropped pixel then fills column 2.
    CDrawUtility::BltBitmap(&dc, capture, 0, 0, 0, 1);
    CDrawUtility::BltBitmap(&dc, cropped, 2, 0, 0, 0);
    EXPECT_EQ(canvas.row(0), (std::vector<COLORREF>{kBlack, kKey, kKey}));
    // Left and right are equal, so there is no width to capture and no bitmap is made.
    EXPECT_EQ(CDrawUtility::CaptureScreenRect(5, 5, 5, 9), nullptr);
    DeleteObject(capture);
    DeleteObject(cropped);
}

TEST_F(DrawUtilityTest, ABitmapGoesToTheClipboardUnlessAnotherHoldsIt) {
    HWND window = reinterpret_cast<HWND>(0x4321);
    HBITMAP bitmap = qvtest::MakeBitmap(2, 2, {});
    EXPECT_TRUE(CDrawUtility::CopyBitmapToClipboard(bitmap, window));
    const auto& calls = win32sim::ClipboardCalls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "Open");
    EXPECT_EQ(calls[0].window, window);
    EXPECT_EQ(calls[1].operation, "Empty");
    EXPECT_EQ(calls[2].operation, "SetData");
    EXPECT_EQ(calls[2].format, static_cast<UINT>(CF_BITMAP));
    // The bitmap itself is handed over, not a copy. After a successful SetClipboardData the system
    // owns it, which is why this test does not delete it.
    EXPECT_EQ(calls[2].data, bitmap);
    EXPECT_EQ(calls[3].operation, "Close");

    win32sim::SetClipboardHeldElsewhere(true);
    EXPECT_FALSE(CDrawUtility::CopyBitmapToClipboard(bitmap, window));
    // The reference sees the list grow from four entries to five. When the open fails, the
    // clipboard must be neither emptied nor closed, because another window holds it.
    EXPECT_EQ(calls.size(), 5u);  // the failed open alone
}

TEST_F(DrawUtilityTest, TheLastErrorIsShownWithTheSystemsText) {
    // A code the system has no text for still gets a box, naming the code in hexadecimal. Code 0
    // means no error and shows nothing.
    struct Case {
        DWORD code;
        const char* text;  // null: no box
    } const cases[] = {
        {ERROR_ACCESS_DENIED, "Access is denied.\r\n"},
        {0x1234, "Error message 0x1234 not found"},
        {0, nullptr},
    };
    for (const Case& c : cases) {
        win32sim::ClearBoxes();
        SetLastError(c.code);
        CDrawUtility::ShowLastError();
        if (!c.text) {
            EXPECT_TRUE(win32sim::Boxes().empty());
            continue;
        }
        ASSERT_EQ(win32sim::Boxes().size(), 1u) << c.code;
        EXPECT_EQ(win32sim::Boxes()[0].text, c.text);
        // The mask keeps the icon bits of the box type, so the button and default-button flags do
        // not matter here.
        EXPECT_EQ(win32sim::Boxes()[0].type & 0xF0, static_cast<UINT>(MB_ICONINFORMATION));
    }
}

TEST_F(DrawUtilityTest, EachWindowsVersionHasItsCode) {
    // Version 4.0 occurs on two platforms, so the platform decides between 2 and 5. Code 1 is
    // shared by the versions without a code of their own, old and new alike: NT 3.51 as well as
    // 2003, Vista and 7. The codes therefore cannot be compared to find the newer system.
    struct Case {
        const char* what;
        DWORD major, minor, platform;
        int code;
    } const cases[] = {
        {"3.x", 3, 11, VER_PLATFORM_WIN32s, 0},       {"95", 4, 0, VER_PLATFORM_WIN32_WINDOWS, 2},
        {"98", 4, 10, VER_PLATFORM_WIN32_WINDOWS, 3}, {"Me", 4, 90, VER_PLATFORM_WIN32_WINDOWS, 4},
        {"NT 4", 4, 0, VER_PLATFORM_WIN32_NT, 5},     {"2000", 5, 0, VER_PLATFORM_WIN32_NT, 6},
        {"XP", 5, 1, VER_PLATFORM_WIN32_NT, 7},       {"2003", 5, 2, VER_PLATFORM_WIN32_NT, 1},
        {"Vista", 6, 0, VER_PLATFORM_WIN32_NT, 1},    {"NT 3.51", 3, 51, VER_PLATFORM_WIN32_NT, 1},
        {"7", 6, 1, VER_PLATFORM_WIN32_NT, 1},
    };
    for (const Case& c : cases) {
        win32sim::SetWindowsVersion(c.major, c.minor, 1000, c.platform);
        EXPECT_EQ(CDrawUtility::GetOsVersionCode(), c.code) << c.what;
    }
    EXPECT_TRUE(win32sim::Boxes().empty());
}

TEST_F(DrawUtilityTest, ALineIsDrawnWithItsOwnPenAndThePreviousPenComesBack) {
    Canvas canvas(4, 4);
    CanvasDC dc(canvas);
    const HGDIOBJ before = GetCurrentObject(canvas.dc(), OBJ_PEN);
    const size_t live = win32sim::LiveGdiObjects();
    CDrawUtility::DrawLine(&dc, 1, 2, 3, 4, kBlue, PS_DOT, 2);
    ASSERT_EQ(win32sim::Drawing().size(), 1u);
    const win32sim::DrawRecord& line = win32sim::Drawing()[0];
    EXPECT_EQ(line.kind, win32sim::DrawRecord::kLine);
    EXPECT_EQ((Box{line.rect.left, line.rect.top, line.rect.right, line.rect.bottom}),
              (Box{1, 2, 3, 4}));
    EXPECT_EQ(line.penColor, kBlue);
    // The previous pen must be selected again before the line's own pen is deleted, as GDI does
    // not delete a pen that is still selected. The handle count below confirms that it is gone.
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), before);
    EXPECT_EQ(win32sim::LiveGdiObjects(), live);
}

// --- Keyed text resources -------------------------------------------------------------------

TEST_F(DrawUtilityTest, NumbersAreReadAfterTheirKeyInDecimalOrHexadecimal) {
    // An index of -1 looks for the key alone, while another index is appended after an underscore,
    // so ROW with 2 reads ROW_2. Reading stops at the first character that is not part of the
    // number, which makes CELL give 1. A missing key, a value that is not a number and a missing
    // resource all give 0, so the caller cannot tell them from a stored 0.
    struct Case {
        const char* key;
        int index;
        long number;
    } const cases[] = {
        {"ROW", -1, 7},  {"ROW", 2, 12}, {"HEX", -1, 26}, {"BAD", -1, 0},
        {"NONE", -1, 0}, {"ROW", 3, 0},  {"CELL", -1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDrawUtility::GetResourceNumber(kTestModule, "LAYOUT", c.key, c.index), c.number)
            << c.key << " " << c.index;
    EXPECT_EQ(CDrawUtility::GetResourceNumber(kTestModule, "MISSING", "ROW", -1), 0);
}

TEST_F(DrawUtilityTest, RectanglesAreUpToFourCommaSeparatedNumbers) {
    // Numbers missing from the value become 0, as in ROW_2, and a fifth one is ignored, as in
    // CELL. In WIDE the cut removes the 256th character, its "4", so the last side is 0. A missing
    // key clears the rectangle, but a missing resource does not touch it.
    struct Case {
        const char* name;
        const char* key;
        int index;
        Box rect;
    } const cases[] = {
        {"LAYOUT", "ROW", 2, {12, 34, 56, 0}},   {"LAYOUT", "CELL", -1, {1, 2, 3, 4}},
        {"LAYOUT", "NONE", -1, {0, 0, 0, 0}},    {"LAYOUT", "FITS", -1, {1, 2, 3, 4}},
        {"LAYOUT", "WIDE", -1, {1, 2, 3, 0}},     // cut at 255 characters
        {"MISSING", "ROW", 2, {-1, -2, -3, -4}},  // left as it was
    };
    for (const Case& c : cases) {
        // The negative sides appear in no resource, so a rectangle left alone can be told from one
        // set to zeros.
        CRect rect(-1, -2, -3, -4);
        CDrawUtility::GetResourceRect(rect, kTestModule, c.name, c.key, c.index);
        EXPECT_EQ((Box{rect.left, rect.top, rect.right, rect.bottom}), c.rect) << c.key;
    }
}

// This checks the shared instance rather than a local one. Its pointers are looked up when it is
// constructed, so unregistering the module for the banded tests does not clear them.
TEST_F(DrawUtilityTest, TheModulesInstanceLooksTheSystemFunctionsUp) {
    EXPECT_NE(theDrawUtility.m_pfnGradientFill, nullptr);
    EXPECT_NE(theDrawUtility.m_pfnSetLayeredWindowAttributes, nullptr);
}

}  // namespace
