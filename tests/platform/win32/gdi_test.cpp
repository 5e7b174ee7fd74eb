/*
 * Checks a simulated GDI through ordinary Win32 calls: text measurement, font lifetime, device
 * context state, the colours of controls and a printer context. The window tests draw on the
 * fixture's frame, while the printer test has no fixture and resets the simulation itself. Drawing
 * and print calls leave records in win32sim that are read back by position, so old records have to
 * be cleared first. Expected widths follow one rule: a double-byte character is as wide as the
 * font is high, a single byte half that, rounded up.
 */
#include <cstring>
#include <string>

#include "window_test_support.h"

using namespace win32test;

namespace {

class GdiTest : public WindowTest {
protected:
    // The caller owns the font and has to delete it. The sign of the height does not matter to the
    // expected metrics: -16 measures 16 high, 13 measures 13 high.
    HFONT font(int height) {
        LOGFONTA lf{};
        lf.lfHeight = height;
        std::strcpy(lf.lfFaceName, "Arial");
        return CreateFontIndirectA(&lf);
    }
};

TEST_F(GdiTest, TextIsMeasuredWithTheFixedMetrics) {
    const HDC dc = GetDC(frame);
    // For a font height h a single byte takes (h + 1) / 2: at 13, "abc" gives 3 * 7 = 21. At 12,
    // eight letters, a double-byte character and three letters give 48 + 12 + 18 = 78. Some
    // literals are split because a hex escape swallows every hex digit that follows it, such as
    // "1" or "abcdef".
    struct Case {
        int fontHeight;  // 0: the default font
        const char* text;
        LONG width, height;
    } cases[] = {
        {0, "abc", 18, 12},
        {0, "\xCB\xCE\xCC\xE5", 24, 12},  // two double-byte characters
        {0,
         "A\xD6\xD0"
         "1",
         24, 12},  // mixed
        {-16, "ab\xD6\xD0", 32, 16},
        {13, "abc", 21, 13},  // odd heights round the half up
        {0, "", 0, 12},
        {0, "abcdefghijklmnop", 96, 12},
        {0, "abcdefgh\xD6\xD0xyz", 78, 12},
        {0, "abcdefg\xD6\xD0", 54, 12},  // the character straddles the eighth byte
        {0,
         "\x80\xFF"
         "abcdefg",
         54, 12},  // neither is a lead byte
        {0, "abcdefghijklmno\xD6", 96, 12},
    };
    for (const Case& c : cases) {
        const HFONT f = c.fontHeight ? font(c.fontHeight) : nullptr;
        const HGDIOBJ old = f ? SelectObject(dc, f) : nullptr;
        SIZE size{};
        EXPECT_TRUE(
            GetTextExtentPoint32A(dc, c.text, static_cast<int>(std::strlen(c.text)), &size));
        EXPECT_EQ(size.cx, c.width) << c.fontHeight << " " << c.text;
        EXPECT_EQ(size.cy, c.height) << c.fontHeight << " " << c.text;
        if (f) {
            // The old font goes back first, because deleting a selected one changes what the
            // context measures with, as the end of this test shows.
            SelectObject(dc, old);
            DeleteObject(f);
        }
    }
    // A lone lead byte at the end counts as a single-byte character.
    SIZE size{};
    GetTextExtentPoint32A(dc, "a\xD6", 2, &size);
    // 6 + 6; taken as wide, the lead byte would make it 18.
    EXPECT_EQ(size.cx, 12);
    // A font deleted while selected measures as the default font.
    const HFONT f = font(-16);
    SelectObject(dc, f);
    GetTextExtentPoint32A(dc, "ab", 2, &size);
    EXPECT_EQ(size.cx, 16);
    DeleteObject(f);
    GetTextExtentPoint32A(dc, "ab", 2, &size);
    EXPECT_EQ(size.cx, 12);
    ReleaseDC(frame, dc);
}

// Every length up to past two words, with a double-byte character, a byte that leads none or a
// lone lead byte at every place, each followed by bytes that are not the text's; in two fonts
// taken in turn.
TEST_F(GdiTest, ATextIsMeasuredOverItsOwnBytesWhereverItsWideCharactersStand) {
    const HDC dc = GetDC(frame);
    const HFONT tall = font(-16);
    // The reference walks the text byte by byte. A lead byte pairs with whatever byte follows
    // inside the text, valid trail byte or not, so "\xD6" before an "a" takes the letter with it.
    const auto model = [](const std::string& text, int h) {
        LONG width = 0;
        for (size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            const bool wide = c >= 0x81 && c <= 0xFE && i + 1 < text.size();
            width += wide ? h : (h + 1) / 2;
            i += wide ? 2 : 1;
        }
        return width;
    };
    const std::string inserts[] = {"", "\xD6\xD0", "\x80", "\xFF", "\xD6"};
    for (size_t length = 0; length <= 19; ++length)
        for (const std::string& insert : inserts)
            for (size_t at = 0; at + insert.size() <= length; ++at) {
                std::string text(length, 'a');
                // Replaces as many letters as it puts in, so the length stays what the loop set.
                text.replace(at, insert.size(), insert);
                // At heights 12 and 16 a pair is as wide as two single bytes, so the width is
                // always length * 6 or length * 8. Reading too far shows at a lone lead byte in
                // last place: paired with the "\xD6" behind it, it would count 12 instead of 6.
                const std::string buffer = text + "\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0";
                for (const bool useTall : {false, true}) {
                    const HGDIOBJ old =
                        SelectObject(dc, useTall ? tall : GetStockObject(SYSTEM_FONT));
                    SIZE size{};
                    ASSERT_TRUE(
                        GetTextExtentPoint32A(dc, buffer.data(), static_cast<int>(length), &size));
                    EXPECT_EQ(size.cx, model(text, useTall ? 16 : 12))
                        << "length " << length << ", at " << at << ", tall " << useTall;
                    SelectObject(dc, old);
                }
                // An empty insert gives the same text at every place, so one pass is enough.
                if (insert.empty()) break;
            }
    DeleteObject(tall);
    ReleaseDC(frame, dc);
}

TEST_F(GdiTest, FontsRoundTripAndAreCountedUntilDeleted) {
    const size_t before = win32sim::LiveGdiObjects();
    const HFONT f = font(-15);
    LOGFONTA back{};
    EXPECT_EQ(GetObjectA(f, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -15);
    EXPECT_STREQ(back.lfFaceName, "Arial");
    EXPECT_EQ(win32sim::LiveGdiObjects(), before + 1);
    EXPECT_TRUE(DeleteObject(f));
    // The handle is dead by now, so a second delete fails and must not lower the count again.
    EXPECT_FALSE(DeleteObject(f));
    EXPECT_EQ(GetObjectA(f, sizeof back, &back), 0);
    EXPECT_EQ(win32sim::LiveGdiObjects(), before);
    EXPECT_TRUE(DeleteObject(GetStockObject(DEFAULT_GUI_FONT)));  // stock: a harmless no-op
    EXPECT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof back, &back),
              static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -12);
}

TEST_F(GdiTest, AWindowKeepsTheFontItIsGiven) {
    const HFONT f = font(-14);
    // The window hands back the very handle it was given, so the font stays the test's to delete.
    // TRUE asks for a redraw, seen below as one invalidation.
    SendMessageA(frame, WM_SETFONT, reinterpret_cast<WPARAM>(f), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(frame, WM_GETFONT, 0, 0)), f);
    EXPECT_EQ(win32sim::Redraws(frame).invalidations, 1);
    DeleteObject(f);
}

TEST_F(GdiTest, DrawingIsRecordedWithTheContextsState) {
    // The records are checked by index, so the log has to start empty. The text, each fill and the
    // line leave one record each; MoveToEx only sets the starting point and leaves none.
    win32sim::ClearDrawing();
    const HDC dc = GetDC(frame);
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HFONT f = font(-16);
    SelectObject(dc, f);
    SetTextColor(dc, RGB(1, 2, 3));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    TextOutA(dc, 5, 6, "hi", 2);
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, red);
    // A system colour can be passed as a brush by its index plus one, which keeps index 0 from
    // looking like a null handle.
    FillRect(dc, &r, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    MoveToEx(dc, 1, 2, nullptr);
    LineTo(dc, 30, 2);
    ReleaseDC(frame, dc);

    const auto drawn = win32sim::DrawingOn(frame);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].kind, win32sim::DrawRecord::kText);
    EXPECT_EQ(drawn[0].text, "hi");
    // Two letters of 8 from x = 5; the default font would give 5 + 12.
    EXPECT_EQ(drawn[0].rect.right, 5 + 16);
    EXPECT_EQ(drawn[0].textColor, RGB(1, 2, 3));
    EXPECT_EQ(drawn[0].backMode, TRANSPARENT);
    EXPECT_EQ(drawn[0].font.lfHeight, -16);
    EXPECT_EQ(drawn[1].brushColor, RGB(255, 0, 0));
    EXPECT_EQ(drawn[2].brushColor, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(drawn[3].kind, win32sim::DrawRecord::kLine);
    EXPECT_EQ(drawn[3].rect.right, 30);
    DeleteObject(red);
    DeleteObject(f);
}

TEST_F(GdiTest, DrawTextMeasuresWrappedLines) {
    const HDC dc = GetDC(frame);
    RECT r{0, 0, 40, 0};
    // At 6 per letter a width of 40 holds six letters (36) but not seven (42). So "aaa bbb" breaks
    // at the space and the long word splits into six and four: four lines of 12.
    EXPECT_EQ(DrawTextA(dc, "aaa bbb cccccccccc", -1, &r, DT_CALCRECT | DT_WORDBREAK), 48);
    EXPECT_EQ(r.right, 36);  // "aaa", "bbb", "cccccc", "cccc": the longest is 6 wide
    // Set anew because DT_CALCRECT wrote its result into the rectangle. "\r\n" is one break,
    // giving two lines of 12, and DT_SINGLELINE ignores it.
    r = RECT{0, 0, 100, 0};
    EXPECT_EQ(DrawTextA(dc, "one\r\ntwo", -1, &r, DT_CALCRECT), 24);
    EXPECT_EQ(DrawTextA(dc, "one\r\ntwo", -1, &r, DT_CALCRECT | DT_SINGLELINE), 12);
    ReleaseDC(frame, dc);
}

TEST_F(GdiTest, SavedStatesComeBack) {
    const HDC dc = GetDC(frame);
    SetTextColor(dc, RGB(9, 9, 9));
    const int saved = SaveDC(dc);
    SetTextColor(dc, RGB(7, 7, 7));
    // A second state on top, so that going back to the first has to drop both.
    SaveDC(dc);
    EXPECT_TRUE(RestoreDC(dc, saved));
    EXPECT_EQ(GetTextColor(dc), RGB(9, 9, 9));
    EXPECT_FALSE(RestoreDC(dc, saved));  // used up with the later one
    ReleaseDC(frame, dc);
}

// Paints an edit's text in blue on the parent's own brush.
HBRUSH parentBrush = nullptr;
// The brush has to be set before the first paint. Other messages, WM_CTLCOLORSTATIC among them, go
// on to RecordingProc, so the label keeps its default colours.
LRESULT CALLBACK colouringParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLOREDIT) {
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
        return reinterpret_cast<LRESULT>(parentBrush);
    }
    return RecordingProc(hwnd, message, wParam, lParam);
}

TEST_F(GdiTest, ControlsAskTheirParentForColoursAsTheyPaint) {
    SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(colouringParent));
    parentBrush = CreateSolidBrush(RGB(250, 240, 200));
    const HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, frame,
                                      reinterpret_cast<HMENU>(1), nullptr, nullptr);
    const HWND label = CreateWindowExA(0, "Static", "x", WS_CHILD | WS_VISIBLE, 0, 30, 80, 20,
                                       frame, reinterpret_cast<HMENU>(2), nullptr, nullptr);
    SetWindowTextA(edit, "42");
    // Cleared after the text is set and just before the paint, which should leave two records for
    // each control: its background, then its text.
    win32sim::ClearDrawing();
    UpdateWindow(frame);
    const auto onEdit = win32sim::DrawingOn(edit);
    ASSERT_EQ(onEdit.size(), 2u);
    EXPECT_EQ(onEdit[0].brushColor, RGB(250, 240, 200));
    EXPECT_EQ(onEdit[1].text, "42");
    EXPECT_EQ(onEdit[1].textColor, RGB(0, 0, 255));
    const auto onLabel = win32sim::DrawingOn(label);
    ASSERT_EQ(onLabel.size(), 2u);
    EXPECT_EQ(onLabel[0].brushColor, GetSysColor(COLOR_BTNFACE));  // the parent left it alone
    EXPECT_EQ(SentTo(frame, WM_CTLCOLORSTATIC).size(), 1u);
    DeleteObject(parentBrush);
}

}  // namespace

namespace {

TEST(PrinterContextTest, KnowsItsDeviceAndRecordsDocumentsAndPagesInOrder) {
    win32sim::Reset();
    // Unequal resolutions and sizes show whether the two axes are mixed up.
    const HDC printer = win32sim::CreatePrinterDC(600, 300, SIZE{4960, 3508});
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSX), 600);
    EXPECT_EQ(GetDeviceCaps(printer, LOGPIXELSY), 300);
    EXPECT_EQ(GetDeviceCaps(printer, HORZRES), 4960);
    EXPECT_EQ(GetDeviceCaps(printer, VERTRES), 3508);

    EXPECT_EQ(StartPage(printer), SP_ERROR);  // no document yet
    DOCINFOA info{sizeof info, "report", nullptr, nullptr, 0};
    EXPECT_GT(StartDocA(printer, &info), 0);
    RECT r{0, 0, 10, 10};
    // With a document open but no page, this text is recorded under page 0; the one after
    // StartPage lands on page 1.
    DrawTextA(printer, "outside", -1, &r, 0);
    EXPECT_GT(StartPage(printer), 0);
    DrawTextA(printer, "one", -1, &r, 0);
    EXPECT_GT(EndPage(printer), 0);
    // Makes the following StartPage fail. The document stays open, so AbortDoc still succeeds, and
    // EndDoc then has nothing left to end.
    win32sim::FailNextPrintCall(win32sim::PrintRecord::kStartPage);
    EXPECT_EQ(StartPage(printer), SP_ERROR);
    EXPECT_GT(AbortDoc(printer), 0);
    EXPECT_EQ(EndDoc(printer), SP_ERROR);  // aborted already

    using R = win32sim::PrintRecord;
    std::vector<std::pair<R::Kind, bool>> calls;
    for (const R& c : win32sim::PrintLog()) calls.push_back({c.kind, c.succeeded});
    EXPECT_EQ(calls, (std::vector<std::pair<R::Kind, bool>>{{R::kStartPage, false},
                                                            {R::kStartDoc, true},
                                                            {R::kStartPage, true},
                                                            {R::kEndPage, true},
                                                            {R::kStartPage, false},
                                                            {R::kAbortDoc, true},
                                                            {R::kEndDoc, false}}));
    // Failed calls are logged too, so StartDocA is entry 1, behind the refused StartPage.
    EXPECT_EQ(win32sim::PrintLog()[1].docName, "report");
    const auto& drawn = win32sim::Drawing();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].page, 0);
    EXPECT_EQ(drawn[1].page, 1);
    // Another context is no printer.
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(StartDocA(screen, &info), SP_ERROR);
    ReleaseDC(nullptr, screen);
    DeleteDC(printer);
}

}  // namespace
