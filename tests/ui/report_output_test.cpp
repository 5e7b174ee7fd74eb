// A report list written to a text file and laid out on printed and previewed A4 pages.
#include "ui/report_output.h"

#include <commdlg.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_list_test_support.h"
#include "res/resource.h"
#include "win32sim/gdi.h"
#include "win32sim/file_dialogs.h"
#include "win32sim/menus.h"
#include "win32sim/temporary_drive.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

using DR = win32sim::DrawRecord;
using PR = win32sim::PrintRecord;

// The tests fill a report list, send it to a text file or to a simulated printer, and compare the
// result with exact text, rectangles and call sequences. Export tests read the file back from a
// temporary drive, and the command tests reach the same export through the list's menu and save
// dialog. Print tests draw on a 600-dpi printer context and sort the recorded drawing by page.
// Columns have to be added before rows, and a column's type is set after it is added, because
// adding it gives it the text type. Simulated answers and failures are queued before the action
// that meets them.
class ReportOutputTest : public qvtest::ReportListFixture {
protected:
    void setType(int column, int type) { list.GetHeader().SetColumnSort(column, type, 0, 0, 1); }
};

// --- Export -----------------------------------------------------------------------------------

class ReportExportTest : public ReportOutputTest {
protected:
    // Exports to a fixed path on the temporary drive and gives back the bytes written. A failed
    // export is recorded as a test failure here, so callers compare the text alone.
    std::string exported() {
        EXPECT_TRUE(ExportReportText(&list, "C:\\out.xls"));
        return drive.read("out.xls");
    }
    win32sim::TemporaryDrive drive;
};

// A text cell is written as ="0012", which a spreadsheet reads as text, so the leading zeros stay;
// an integer cell is the bare 12. The column titles take the quoted form even over a number
// column.
TEST_F(ReportExportTest, TextColumnsKeepTheirTextAndNumbersStandBare) {
    qvtest::AddReportColumns(list, {"AB", "CD"});
    // This has to follow AddReportColumns, which sets each new column to the text type and would
    // undo it.
    setType(1, CXHeaderCtrl::kTypeInteger);
    qvtest::AddReportRows(list, {{"0012", "12"}});
    EXPECT_EQ(exported(), "=\"AB\"\t=\"CD\"\t\r\n=\"0012\"\t12\t\r\n");
}

// Trimming comes first and the emptiness test after it: three spaces become nothing, and the cell
// is then a lone tab without =\"\" around it. A quote inside a value is neither doubled nor
// dropped, so x"y becomes ="x"y".
TEST_F(ReportExportTest, ValuesAreTrimmedEmptyOnesAreALoneTabAndQuotesStand) {
    qvtest::AddReportColumns(list, {" A ", "", "D", "T"});
    setType(2, CXHeaderCtrl::kTypeDecimal);
    // The second row trims tab, vertical tab, form feed and carriage return as well as spaces,
    // leaving z. The byte B0 is above the ASCII range and has to survive the trimming; the space
    // inside "a b" stays too.
    qvtest::AddReportRows(list,
                          {{" x\"y ", "   ", " 1.50 ", ""}, {"\t\vz\f\r ", "\xB0 ", "2", "a b"}});
    EXPECT_EQ(exported(),
              "=\"A\"\t\t=\"D\"\t=\"T\"\t\r\n=\"x\"y\"\t\t1.50\t\t\r\n"
              "=\"z\"\t=\"\xB0\"\t2\t=\"a b\"\t\r\n");
}

// The expected text comes to 69,321 bytes, more than 64 KB, so an export cut off at a 16-bit
// length or a fixed buffer of that size would show up here.
TEST_F(ReportExportTest, ALongListIsWrittenWhole) {
    qvtest::AddReportColumns(list, {"Code", "Amount"});
    setType(1, CXHeaderCtrl::kTypeInteger);
    std::vector<std::vector<std::string>> rows;
    std::string expected = "=\"Code\"\t=\"Amount\"\t\r\n";
    // Row and expected line are built side by side; for r = 3 the cells are 603 and 21 and the
    // line is ="603", tab, 21, tab, line end.
    for (int r = 0; r < 4000; ++r) {
        rows.push_back({"60" + std::to_string(r), std::to_string(r * 7)});
        expected += "=\"60" + std::to_string(r) + "\"\t" + std::to_string(r * 7) + "\t\r\n";
    }
    qvtest::AddReportRows(list, rows);
    EXPECT_EQ(exported(), expected);
}

// With no rows even the column titles are left out. The export still succeeds and still replaces
// the old file, which ends up empty.
TEST_F(ReportExportTest, AListWithoutRowsGivesAnEmptyFile) {
    qvtest::AddReportColumns(list, {"AB"});
    drive.write("out.xls", "old");
    EXPECT_EQ(exported(), "");
}

// The missing folder makes both functions fail. CanCreateFile finds its answer by really creating
// the file, so a successful check empties a file that was already there; call it only when the
// content is about to be replaced.
TEST_F(ReportExportTest, APathThatCannotBeWrittenGivesZero) {
    qvtest::AddReportColumns(list, {"AB"});
    qvtest::AddReportRows(list, {{"x"}});
    EXPECT_FALSE(ExportReportText(&list, "C:\\missing\\out.xls"));
    EXPECT_FALSE(CanCreateFile(&list, "C:\\missing\\out.xls"));
    drive.write("old.txt", "old");
    EXPECT_TRUE(CanCreateFile(&list, "C:\\old.txt"));
    EXPECT_EQ(drive.read("old.txt"), "");
}

// The list's "输出(P)" command: the user names the file in the save dialog.
class ReportOutputCommandTest : public ReportExportTest {
protected:
    // The base set-up comes first since the list window must exist before columns go in. The old
    // file lets the tests tell a replaced file from an untouched one.
    void SetUp() override {
        ReportExportTest::SetUp();
        qvtest::AddReportColumns(list, {"AB"});
        qvtest::AddReportRows(list, {{"x"}});
        list.SetTitle("委托查询", 0);
        drive.write("old.txt", "old");
    }
    // The menu answer is queued before the click because the popup takes it while it is open.
    // Pumping afterwards lets posted messages run before the test looks. A test that wants a file
    // chosen queues it before calling this; otherwise the dialog counts as cancelled.
    void output() {
        win32sim::QueueMenuChoice(ID_REPORT_LIST_OUTPUT);
        win32sim::ui::RightClickAt(list.m_hWnd, CPoint(30, 40));
        win32sim::PumpMessages();
    }
};

// The answer "C:\\rows" has no extension, so the dialog's default one completes it to rows.txt,
// and that completed path is the one written.
TEST_F(ReportOutputCommandTest, TheChosenFileGetsTheExportTheTitleBeingTheProposedName) {
    win32sim::QueueFileChoice("C:\\rows");
    output();
    ASSERT_EQ(win32sim::FileDialogs().size(), 1u);
    const win32sim::FileDialogRecord& asked = win32sim::FileDialogs()[0];
    EXPECT_EQ(asked.owner, owner.m_hWnd);
    EXPECT_EQ(asked.proposedName, "委托查询");
    EXPECT_EQ(asked.filter,
              (std::vector<std::string>{"文本文件(*.txt)", "*.txt", "所有文件(*.*)", "*.*"}));
    EXPECT_EQ(asked.defaultExtension, "txt");
    // The mask leaves other dialog flags free. OFN_NOCHANGEDIR matters to a host program, whose
    // current directory the dialog could otherwise change.
    EXPECT_EQ(asked.flags & (OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR),
              static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR));
    EXPECT_EQ(asked.chosen, "C:\\rows.txt");
    EXPECT_EQ(drive.read("rows.txt"), "=\"AB\"\t\r\n=\"x\"\t\r\n");

    // An old file chosen again is replaced.
    win32sim::QueueFileChoice("C:\\old.txt");
    output();
    EXPECT_EQ(drive.read("old.txt"), "=\"AB\"\t\r\n=\"x\"\t\r\n");
    EXPECT_TRUE(win32sim::Boxes().empty());
}

// No file choice is queued, which the simulated dialog takes as a cancel. The proposed name must
// not be used as a fallback, and a cancel is no error, so no message box appears.
TEST_F(ReportOutputCommandTest, ACancelWritesNothing) {
    output();
    EXPECT_EQ(win32sim::FileDialogs().size(), 1u);
    EXPECT_EQ(win32sim::FileDialogs()[0].chosen, "");
    EXPECT_EQ(drive.read("old.txt"), "old");
    EXPECT_FALSE(drive.exists("委托查询.txt"));
    EXPECT_TRUE(win32sim::Boxes().empty());
}

TEST_F(ReportOutputCommandTest, AFileThatCannotBeWrittenIsSaidAndAnOldOneStays) {
    // A read-only file and a missing folder are two different reasons for the same failure, and
    // both must lead to the same message.
    ASSERT_TRUE(SetFileAttributesA("C:\\old.txt", FILE_ATTRIBUTE_READONLY));
    for (const char* chosen : {"C:\\old.txt", "C:\\missing\\rows.txt"}) {
        // Clearing the boxes in each pass lets the count of one speak for this path alone.
        win32sim::ClearBoxes();
        win32sim::QueueFileChoice(chosen);
        output();
        ASSERT_EQ(win32sim::Boxes().size(), 1u) << chosen;
        EXPECT_EQ(win32sim::Boxes()[0].text, std::string("无法写入文件:") + chosen);
        EXPECT_EQ(win32sim::Boxes()[0].caption, "提示");
        EXPECT_EQ(win32sim::Boxes()[0].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(win32sim::Boxes()[0].owner, owner.m_hWnd);
    }
    EXPECT_EQ(drive.read("old.txt"), "old");
    // Windows refuses to delete a read-only file, so the attribute is taken off before the
    // temporary drive is cleaned up.
    SetFileAttributesA("C:\\old.txt", FILE_ATTRIBUTE_NORMAL);
}

// --- Printing ---------------------------------------------------------------------------------

constexpr int kDpi = 600;
// Converts millimetres to printer pixels, cutting off the fraction: 25 mm is 590.55 and gives 590.
// Sums of converted lengths can therefore differ from the converted sum, so expectations below add
// the parts just as the layout does.
int mm(double length) {
    return static_cast<int>(length * kDpi / 25.4);
}

// The page footer prints the current date, so the clock is fixed before anything is printed. The
// title has leading spaces on purpose, to show that they are trimmed.
class ReportPrintTest : public ReportOutputTest {
protected:
    void SetUp() override {
        ReportOutputTest::SetUp();
        win32sim::SetNowLocal(2026, 12, 28);
        // The printable area is 10 mm smaller than A4 in both directions, yet the expected
        // positions are measured on the whole sheet; the title, for example, is centred across
        // mm(210).
        printer = win32sim::CreatePrinterDC(kDpi, kDpi, SIZE{mm(200), mm(287)});
        dc.Attach(printer);
        list.SetTitle("  委托查询", 0);
        qvtest::AddReportColumns(list, {"代码", "N"});
    }
    void TearDown() override {
        // DeleteDC also detaches the handle, so the CDC destructor finds nothing left to delete.
        dc.DeleteDC();
        ReportOutputTest::TearDown();
    }
    void addRows(int count) {
        std::vector<std::vector<std::string>> rows;
        for (int i = 0; i < count; ++i) rows.push_back({"r" + std::to_string(i), "v"});
        qvtest::AddReportRows(list, rows);
    }
    // The texts drawn on the printer, page by page (index 0: outside any page).
    std::vector<std::vector<DR>> pages() {
        // There is always an entry 0, so pages()[0] is valid even when nothing was drawn. The
        // vector grows to the highest page that has text, so a size of 4 means pages 1 to 3.
        std::vector<std::vector<DR>> byPage(1);
        for (const DR& r : win32sim::Drawing()) {
            if (r.dc != printer || r.kind != DR::kText) continue;
            if (byPage.size() <= static_cast<size_t>(r.page)) byPage.resize(r.page + 1);
            byPage[r.page].push_back(r);
        }
        return byPage;
    }
    // Picks out the row cells by their first letter, which works because the titles and footers
    // here do not begin with r.
    static std::vector<std::string> rowsOf(const std::vector<DR>& page) {
        std::vector<std::string> rows;
        for (const DR& r : page)
            if (r.text[0] == 'r') rows.push_back(r.text);
        return rows;
    }
    // Returns the first exact match, or null. The pointer leads into the page passed in, so the
    // caller must keep that page in a variable while using the result.
    static const DR* find(const std::vector<DR>& page, const std::string& text) {
        for (const DR& r : page)
            if (r.text == text) return &r;
        return nullptr;
    }
    // The log is not cleared between calls to PrintReport, so a test that prints twice sees both
    // jobs in sequence.
    std::vector<PR::Kind> printCalls() {
        std::vector<PR::Kind> calls;
        for (const PR& c : win32sim::PrintLog()) calls.push_back(c.kind);
        return calls;
    }

    HDC printer = nullptr;
    CDC dc;
};

TEST_F(ReportPrintTest, EveryRowIsPrintedOnceInOrderFillingEachPage) {
    addRows(120);
    // The page count passed in, 3, is the total the footers show. The page argument is 0 because a
    // print run covers all pages; the preview test passes the page it wants.
    PrintReport(&dc, 3, 0, TRUE, owner.m_hWnd, &list, 0, FALSE);
    EXPECT_EQ(printCalls(),
              (std::vector<PR::Kind>{PR::kStartDoc, PR::kStartPage, PR::kEndPage, PR::kStartPage,
                                     PR::kEndPage, PR::kStartPage, PR::kEndPage, PR::kEndDoc}));
    EXPECT_EQ(win32sim::PrintLog().front().docName, "委托查询");
    const auto byPage = pages();
    ASSERT_EQ(byPage.size(), 4u);
    EXPECT_TRUE(byPage[0].empty());
    // Page 1's 52 lines hold the column titles and 51 rows; later pages 53 rows.
    std::vector<std::string> printed;
    for (int p = 1; p <= 3; ++p) {
        const auto rows = rowsOf(byPage[p]);
        printed.insert(printed.end(), rows.begin(), rows.end());
        // The counts add up to the 120 rows: 51 + 53 + 16. Page 2 therefore starts at r51 and page
        // 3 at r104.
        EXPECT_EQ(rows.size(), std::vector<size_t>({51, 53, 16})[p - 1]) << p;
    }
    ASSERT_EQ(printed.size(), 120u);
    for (int i = 0; i < 120; ++i) EXPECT_EQ(printed[i], "r" + std::to_string(i));

    // Page 1: the title in its band, the column titles at 25 mm, then 5-mm (118-px) lines.
    const DR* title = find(byPage[1], "委托查询");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(CRect(title->rect), CRect(0, mm(10), mm(210), mm(20)));
    EXPECT_EQ(title->format, UINT(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    // A 13-point font at 600 dpi is 108 pixels; the minus sign tells GDI that this is the
    // character height without internal leading.
    EXPECT_EQ(title->font.lfHeight, -MulDiv(13, kDpi, 72));
    const DR* heading = find(byPage[1], "代码");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->rect.top, mm(25));
    EXPECT_EQ(heading->rect.left, mm(16));
    EXPECT_EQ(heading->font.lfHeight, -MulDiv(10, kDpi, 72));
    EXPECT_EQ(heading->font.lfCharSet, GB2312_CHARSET);
    EXPECT_STREQ(heading->font.lfFaceName, "宋体");
    EXPECT_EQ(mm(5), 118);
    EXPECT_EQ(find(byPage[1], "r0")->rect.top, mm(25) + 118);
    // Lines advance by whole 118-pixel steps, so r1 is at 590 + 236 = 826; the fraction lost from
    // 5 mm is not made up further down.
    EXPECT_EQ(find(byPage[1], "r1")->rect.top, mm(25) + 2 * 118);
    // Later pages start at 20 mm without a title or column titles.
    EXPECT_EQ(find(byPage[2], "r51")->rect.top, mm(20));
    EXPECT_EQ(find(byPage[2], "代码"), nullptr);
    EXPECT_EQ(find(byPage[2], "委托查询"), nullptr);
    // The footer of each page.
    for (int p = 1; p <= 3; ++p) {
        const DR* date = find(byPage[p], "打印日期:2026-12-28");
        const DR* number = find(byPage[p], "第 " + std::to_string(p) + " 页/共 3 页");
        ASSERT_NE(date, nullptr) << p;
        ASSERT_NE(number, nullptr) << p;
        EXPECT_EQ(CRect(date->rect),
                  CRect(mm(16), mm(297) - mm(18), mm(194), mm(297) - mm(18) + 118));
        EXPECT_EQ(number->format, UINT(DT_RIGHT | DT_VCENTER | DT_SINGLELINE));
    }
}

TEST_F(ReportPrintTest, ColumnsAreAsWideAsTheirWidestTextInWholeSpacesPlusFour) {
    addRows(3);
    PrintReport(&dc, 1, 0, TRUE, owner.m_hWnd, &list, 0, FALSE);
    // A space of the 83-px body font is 42 px; "代码" is 166 px, so 4 spaces + 4.
    const auto page = pages()[1];
    const DR* value = find(page, "v");
    ASSERT_NE(value, nullptr);
    // 166 / 42 is 3.95, rounded up to 4 spaces; with 4 more the first column is 8 x 42 = 336
    // pixels wide, and the second starts at 377 + 336 = 713.
    EXPECT_EQ(value->rect.left, mm(16) + 8 * 42);
    EXPECT_EQ(value->format, UINT(DT_LEFT | DT_VCENTER | DT_SINGLELINE));
}

// The first page gives one of its 33 lines to the column titles, so 70 rows split into 32 + 34 +
// 4. The title band and footer follow the turned sheet, 297 mm wide and 210 mm high.
TEST_F(ReportPrintTest, LandscapePagesHoldThirtyThreeAndThirtyFourLines) {
    addRows(70);
    PrintReport(&dc, 3, 0, TRUE, owner.m_hWnd, &list, 0, TRUE);
    const auto byPage = pages();
    ASSERT_EQ(byPage.size(), 4u);
    EXPECT_EQ(rowsOf(byPage[1]).size(), 32u);
    EXPECT_EQ(rowsOf(byPage[2]).size(), 34u);
    EXPECT_EQ(rowsOf(byPage[3]).size(), 4u);
    EXPECT_EQ(find(byPage[1], "委托查询")->rect.right, mm(297));
    EXPECT_EQ(find(byPage[1], "第 1 页/共 3 页")->rect.top, mm(210) - mm(18));
}

TEST_F(ReportPrintTest, HeadModeThreePrintsTheFirstHeadTextOrABlankLine) {
    addRows(1);
    for (const char* text : {"X", "营业部"}) {
        // Both passes print a page 1, so without this the second pass would find the first one's
        // texts.
        win32sim::ClearDrawing();
        list.SetPrintText1(text);
        PrintReport(&dc, 1, 0, TRUE, owner.m_hWnd, &list, 3, FALSE);
        const auto page = pages()[1];
        // The head line and two blank lines come before the column titles.
        EXPECT_EQ(find(page, "代码")->rect.top, mm(25) + 3 * 118) << text;
        const DR* head = find(page, text);
        // A text of a single character counts as no head text: its line stays blank but still
        // takes up room, which is why the column titles sit at the same height in both passes.
        if (std::string(text) == "X") {
            EXPECT_EQ(head, nullptr);
        } else {
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->rect.top, mm(25));
        }
    }
}

// A job that never started needs no closing call, while one that fails at its first page is
// aborted, not ended. The two cases also show different messages.
TEST_F(ReportPrintTest, APrinterThatFailsIsReportedToTheOwner) {
    addRows(1);
    win32sim::FailNextPrintCall(PR::kStartDoc);
    PrintReport(&dc, 1, 0, TRUE, owner.m_hWnd, &list, 0, FALSE);
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "连接到打印机化败!请检查您的打印设置.");
    EXPECT_EQ(win32sim::Boxes()[0].caption, "提示");
    EXPECT_EQ(win32sim::Boxes()[0].owner, owner.m_hWnd);
    EXPECT_EQ(win32sim::Boxes()[0].type, UINT(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(printCalls(), std::vector<PR::Kind>{PR::kStartDoc});
    EXPECT_TRUE(pages()[0].empty());

    win32sim::ClearBoxes();
    win32sim::FailNextPrintCall(PR::kStartPage);
    PrintReport(&dc, 1, 0, TRUE, owner.m_hWnd, &list, 0, FALSE);
    ASSERT_EQ(win32sim::Boxes().size(), 1u);
    EXPECT_EQ(win32sim::Boxes()[0].text, "打印失败!请检查您的打印设置.");
    // The first kStartDoc is left over from the failed job above; the other three belong to this
    // one.
    EXPECT_EQ(printCalls(),
              (std::vector<PR::Kind>{PR::kStartDoc, PR::kStartDoc, PR::kStartPage, PR::kAbortDoc}));
}

// A preview uses the same layout but makes no print calls, so its drawing is recorded under page
// 0. The sheet's outline is drawn as one rectangle, and page 2 holds r51 to r103, 53 rows.
TEST_F(ReportPrintTest, APreviewDrawsThePaperAndOnlyThePageAskedFor) {
    addRows(120);
    PrintReport(&dc, 3, 2, FALSE, owner.m_hWnd, &list, 0, FALSE);
    EXPECT_TRUE(win32sim::PrintLog().empty());
    std::vector<DR> outline;
    for (const DR& r : win32sim::Drawing())
        if (r.kind == DR::kRectangle) outline.push_back(r);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(CRect(outline[0].rect), CRect(0, 0, mm(210), mm(297)));
    const auto drawn = pages()[0];
    const auto rows = rowsOf(drawn);
    ASSERT_EQ(rows.size(), 53u);
    EXPECT_EQ(rows.front(), "r51");
    EXPECT_EQ(rows.back(), "r103");
    EXPECT_NE(find(drawn, "第 2 页/共 3 页"), nullptr);
    EXPECT_EQ(find(drawn, "委托查询"), nullptr);
}

TEST_F(ReportPrintTest, AContextWithoutOutputDrawsNothing) {
    addRows(1);
    // This CDC has no device context attached. PrintReport gives up before starting a job and
    // without a message.
    CDC none;
    PrintReport(&none, 1, 1, TRUE, owner.m_hWnd, &list, 0, FALSE);
    EXPECT_TRUE(win32sim::PrintLog().empty());
    EXPECT_TRUE(win32sim::Boxes().empty());
}

}  // namespace
