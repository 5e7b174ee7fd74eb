// The counterparty picker as the bond-repo windows open it: its list request by broker and
// code, the rows it lists from the answer, what the button, a click and a double click hand
// back in each use, and the host's busy state around its one list request.
#include "features/bond_pledged_repo/common/dlg_dfjyxx.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "picker_fixture.h"
#include "ui/report_list_ctrl.h"

namespace {

constexpr UINT kTemplate = 3063;
constexpr int kCount = 3220, kList = 3358, kOk = 3044;
constexpr UINT kInfo = MB_ICONINFORMATION;

using Fields = std::vector<std::tuple<int, std::string>>;
using Cells = std::vector<std::vector<std::string>>;

// Each record becomes one answer row whose single field 1227 holds the whole comma-joined text, so
// splitting it into columns is left to the picker. An empty vector gives a successful answer with
// no rows, which the picker treats differently from a failed one.
hostsim::Answer Records(const std::vector<std::string>& records) {
    std::vector<hostsim::Row> rows;
    for (const std::string& record : records) rows.push_back({{1227, record}});
    return hostsim::Answer::Ok(rows);
}

// Drives one modal picker per call of open(). The picker is a local there, so what it handed back
// is copied into members that a test can check after the dialog is gone.
class CounterpartyPickerTest : public qvtest::PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        // These are defaults for every test. A test that registers the same function number again
        // replaces the answer before it opens the picker.
        host.backend.on(1790, Records({"S1,甲公司,03,D1,T1", "S2,乙公司,04,D2,T2"}));
        host.backend.on(1124, hostsim::Answer::Ok({{{4189, "T7,T8"}}}));
    }

    // The picker of the window of the code, in a use; the user acts once the list answer is in.
    INT_PTR open(const char* code, int columns, int traderList, const User& user,
                 bool delivered = true) {
        CDlgDfjyxx picker(caller(code), CWnd::FromHandle(host.frame()));
        // The two presets have a double role: one of them is sent as the lookup value of the list
        // request, and both show afterwards whether the picker wrote the member or left it alone.
        picker.m_strPickTrader = "TRADER";
        picker.m_strPickDealer = "DEALER";
        picker.m_nColumns = columns;
        picker.m_bTraderList = traderList;
        const INT_PTR result = run(picker, kTemplate, user, delivered);
        // The order is code, name, type, dealer, trader, the same as the parts of a record, so
        // taking the row "S2,乙公司,04,D2,T2" gives exactly these five strings. kUntouched relies on
        // this order too.
        results = {picker.m_strPickSubjectCode.GetString(), picker.m_strPickName.GetString(),
                   picker.m_strPickType.GetString(), picker.m_strPickDealer.GetString(),
                   picker.m_strPickTrader.GetString()};
        // Read straight after the run, while the picker object still exists, so it shows that
        // closing the dialog was enough to end the busy state, without help from the destructor.
        busyAfterRun = host.busy();
        return result;
    }
    INT_PTR lookUp(const User& user, bool delivered = true) {
        return open("SZZY_CSJY", 5, 0, user, delivered);
    }
    // Four columns hide the trader part of a record, and the trader list flag makes a click fetch
    // the traders of the row's dealer with a second request, 1124.
    INT_PTR pickByDealer(const User& user) { return open("SZZY_DQXZ", 4, 1, user); }

    // FromHandlePermanent finds only an object already attached to the window handle, so this
    // works after the picker has bound its list control and while the dialog is open. Tests
    // therefore copy what they need inside the user callback.
    static CReportListCtrl& listOf(hostsim::Window& dialog) {
        return *dynamic_cast<CReportListCtrl*>(CWnd::FromHandlePermanent(dialog.item(kList)));
    }
    // The row is appended before its cells, so a row of blank cells still counts as a row, while a
    // list without rows gives an empty result.
    static Cells cellsOf(hostsim::Window& dialog) {
        CReportListCtrl& list = listOf(dialog);
        Cells cells;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            cells.emplace_back();
            for (int column = 0; column < list.GetColumnCount(); ++column)
                cells.back().push_back(list.GetCellText(row, column).GetString());
        }
        return cells;
    }
    static std::vector<std::string> titlesOf(hostsim::Window& dialog) {
        CReportListCtrl& list = listOf(dialog);
        std::vector<std::string> titles;
        for (int column = 0; column < list.GetColumnCount(); ++column) {
            // Cleared for each column, so a failed GetColumn yields an empty title and not the
            // previous one. The buffer takes 63 bytes and the terminator.
            char title[64] = "";
            LVCOLUMN descriptor{};
            descriptor.mask = LVCF_TEXT;
            descriptor.pszText = title;
            descriptor.cchTextMax = sizeof title;
            list.GetColumn(column, &descriptor);
            titles.push_back(title);
        }
        return titles;
    }
    // Reduces each message box to text, caption and flags, so that one comparison checks the
    // number of boxes, their order and their content.
    std::vector<std::tuple<std::string, std::string, UINT>> boxes() const {
        std::vector<std::tuple<std::string, std::string, UINT>> seen;
        for (const hostsim::GuiBox& box : host.gui.boxes())
            seen.emplace_back(box.text, box.caption, box.flags);
        return seen;
    }

    std::vector<std::string> results;
    // Starts as true so that a check for "not busy" fails if open() never got as far as setting
    // it.
    bool busyAfterRun = true;
};

// What results holds when nothing was taken: three members still empty and the two presets from
// open().
const std::vector<std::string> kUntouched = {"", "", "", "DEALER", "TRADER"};

TEST_F(CounterpartyPickerTest, Broker53LooksTheDealerUpFromItsSixWindowsAndTheTraderElsewhere) {
    // The last two rows are the near misses: the code is compared with regard to case, so
    // "szzy_zybg" falls back to the trader, and a listed code does so as well under broker 52.
    const struct {
        int broker;
        const char* code;
        const char* lookup;
    } cases[] = {
        {53, "ZYXYHG_SQ", "DEALER"}, {53, "SZZY_DQXZ", "DEALER"},   {53, "SZZY_DQGH", "DEALER"},
        {53, "SZZY_TQGH", "DEALER"}, {53, "SZZY_JCZYWT", "DEALER"}, {53, "SZZY_ZYBG", "DEALER"},
        {53, "SZZY_CSJY", "TRADER"}, {53, "szzy_zybg", "TRADER"},   {52, "SZZY_ZYBG", "TRADER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " of broker " + std::to_string(c.broker));
        configure({.qsid = c.broker});
        // The handle is noted while the dialog lives, because the request must name that very
        // window as the receiver of its answer.
        HWND shown = nullptr;
        open(c.code, 4, 1, [&shown](hostsim::Window& dialog) { shown = dialog.hwnd(); });
        const hostsim::JobRecord& job = request(1790);
        EXPECT_EQ(fields(job), (Fields{{191, c.lookup}, {362, std::string("PC.") + c.code}}));
        EXPECT_EQ(job.tag, 1u);
        EXPECT_EQ(job.window, shown);
        EXPECT_TRUE(job.released());
    }
}

// The three records cover a short one, whose missing parts become empty cells, one with a sixth
// part, which is dropped, and one with an overlong name.
TEST_F(CounterpartyPickerTest, TheAnswerFillsTheColumnsOfTheUseFromTheRecordsParts) {
    host.backend.on(1790, Records({"S1,甲公司,03", "S2,乙公司,04,D2,T2,EXTRA",
                                   "S3," + std::string(70, 'N') + ",05,D3,T3"}));
    Cells five, four;
    std::vector<std::string> fiveTitles, fourTitles;
    std::string count;
    lookUp([&](hostsim::Window& dialog) {
        five = cellsOf(dialog);
        fiveTitles = titlesOf(dialog);
        count = dialog.text(kCount);
    });
    pickByDealer([&](hostsim::Window& dialog) {
        four = cellsOf(dialog);
        fourTitles = titlesOf(dialog);
    });
    // The name of 70 characters is cut to 63, and the parts after it must still land in their own
    // columns.
    const std::string cut(63, 'N');
    EXPECT_EQ(five, (Cells{{"S1", "甲公司", "03", "", ""},
                           {"S2", "乙公司", "04", "D2", "T2"},
                           {"S3", cut, "05", "D3", "T3"}}));
    EXPECT_EQ(fiveTitles,
              (std::vector<std::string>{"对方交易主体代码", "对方客户名称", "对方交易主体类型",
                                        "对方交易商", "对方交易员"}));
    EXPECT_EQ(count, "共3条");
    EXPECT_EQ(
        four,
        (Cells{{"S1", "甲公司", "03", ""}, {"S2", "乙公司", "04", "D2"}, {"S3", cut, "05", "D3"}}));
    EXPECT_EQ(fourTitles.size(), 4u);
    // A successful answer is kept in the host's cache under its function number. The tests for a
    // failed answer and for a foreign tag check the opposite.
    EXPECT_TRUE(host.backend.isCached("C1", "1790"));
}

TEST_F(CounterpartyPickerTest, RowsAreNavyOnPaleAndEachColumnIsAsWideAsItsWidestTextPlus20) {
    // The list's font is 13 pixels high: 7 pixels a single-byte character, 13 a double-byte one.
    host.backend.on(1790, Records({"S1,甲公司,03,D1,T1", "S2," + std::string(40, 'N') + ",04"}));
    std::vector<int> widths;
    COLORREF rowColor = 0;
    lookUp([&](hostsim::Window& dialog) {
        CReportListCtrl& list = listOf(dialog);
        for (int column = 0; column < list.GetColumnCount(); ++column)
            widths.push_back(list.GetColumnWidth(column));
        rowColor = list.GetRowTextColor(1);
    });
    EXPECT_EQ(rowColor, RGB(0, 0, 128));
    // Column 1 holds 40 single-byte characters: 40 * 7 + 20 = 300 is the width given, and (9 * 300
    // + 81) / 10 = 278 is the width read back. ASSERT stops here on a wrong count, as the next
    // lines index the vector.
    ASSERT_EQ(widths.size(), 5u);
    // The list shows (9 w + 81) / 10 of the width w it is given.
    EXPECT_EQ(widths[1], (9 * (40 * 7 + 20) + 81) / 10) << "the widest cell";
    EXPECT_LT(widths[4], widths[1]);
}

// The error text takes up a list row, so the row count alone can't tell whether there is something
// to take. The count label stays at zero, and neither the double click nor the button may treat
// that row as a counterparty.
TEST_F(CounterpartyPickerTest, AFailedAnswerShowsItsErrorInRedAndTheButtonOnlyCloses) {
    host.backend.on(1790, hostsim::Answer::Error(-1, "无此交易主体"));
    Cells cells;
    std::string count;
    COLORREF color = 0;
    bool openAfterDoubleClick = false;
    EXPECT_EQ(lookUp([&](hostsim::Window& dialog) {
                  cells = cellsOf(dialog);
                  count = dialog.text(kCount);
                  color = listOf(dialog).GetRowTextColor(0);
                  // A failing ASSERT inside the lambda leaves just the lambda. The flag set below
                  // starts as false, so the check after the run then fails as well.
                  ASSERT_TRUE(clickRow(dialog.item(kList), 0, true));
                  openAfterDoubleClick = IsWindow(dialog.hwnd()) != FALSE;
                  ASSERT_TRUE(dialog.click(kOk));
              }),
              IDOK);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0][0], "返回错误信息:无此交易主体");
    EXPECT_EQ(color, RGB(255, 0, 0));
    EXPECT_EQ(count, "共0条");
    EXPECT_TRUE(openAfterDoubleClick) << "a failed answer gives no row to take";
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(results, kUntouched);
    EXPECT_FALSE(host.backend.isCached("C1", "1790"));
}

// With a successful answer the button insists on a selected row: it shows the notice and leaves
// the picker open. After a failed or absent answer it closes silently instead.
TEST_F(CounterpartyPickerTest, TheButtonTakesTheSelectedRowAndWithoutOneSaysSo) {
    EXPECT_EQ(lookUp([](hostsim::Window& dialog) {
                  ASSERT_TRUE(dialog.click(kOk));  // no row selected yet
                  ASSERT_TRUE(IsWindow(dialog.hwnd()));
                  ASSERT_TRUE(clickRow(dialog.item(kList), 1));
                  ASSERT_TRUE(dialog.click(kOk));
              }),
              IDOK);
    EXPECT_EQ(boxes(), (std::vector<std::tuple<std::string, std::string, UINT>>{
                           {"请选择一条有效的交易数据记录！", "提示", kInfo}}));
    EXPECT_EQ(results, (std::vector<std::string>{"S2", "乙公司", "04", "D2", "T2"}));
    EXPECT_TRUE(requests(1124).empty()) << "the lookup by trader asks for no traders";

    // Drops the box of the first half, so the count of one at the end belongs to the empty answer.
    host.gui.Clear();
    host.backend.on(1790, Records({}));
    std::string count;
    lookUp([&count](hostsim::Window& dialog) {
        count = dialog.text(kCount);
        ASSERT_TRUE(dialog.click(kOk));
    });
    EXPECT_EQ(count, "共0条");
    EXPECT_EQ(boxes().size(), 1u) << "an answer without rows leaves no row to take";
}

TEST_F(CounterpartyPickerTest, ADoubleClickTakesTheRowAndCloses) {
    EXPECT_EQ(
        lookUp([](hostsim::Window& dialog) { ASSERT_TRUE(clickRow(dialog.item(kList), 0, true)); }),
        IDOK);
    EXPECT_EQ(results, (std::vector<std::string>{"S1", "甲公司", "03", "D1", "T1"}));
}

// The record of the clicked row names T2, yet the result is "T7,T8": in this mode the trader comes
// from the 1124 answer and never from the record.
TEST_F(CounterpartyPickerTest, AClickInTraderListModeAsksForTheDealersTradersForTheButton) {
    EXPECT_EQ(pickByDealer([](hostsim::Window& dialog) {
                  ASSERT_TRUE(clickRow(dialog.item(kList), 1));
                  ASSERT_TRUE(dialog.click(kOk));
              }),
              IDOK);
    const hostsim::JobRecord& traders = request(1124);
    EXPECT_EQ(fields(traders), (Fields{{191, "D2"}, {362, "PC.SZZY_DQXZ"}}));
    // The tag differs from the 1 of the list request, which lets the picker tell the two answers
    // apart when they arrive at the same window.
    EXPECT_EQ(traders.tag, 1124u);
    EXPECT_EQ(traders.mode, hostsim::SendMode::Window);
    EXPECT_EQ(results, (std::vector<std::string>{"S2", "乙公司", "04", "D2", "T7,T8"}));

    // The button before the click's answer keeps what the trader member held.
    host.backend.on(1124, hostsim::Answer::Never());
    pickByDealer([](hostsim::Window& dialog) {
        ASSERT_TRUE(clickRow(dialog.item(kList), 0));
        ASSERT_TRUE(dialog.click(kOk));
    });
    // Code, name, type and dealer come from the row at once. The trader stays at the preset, not
    // the record's T1, because its answer is still outstanding.
    EXPECT_EQ(results, (std::vector<std::string>{"S1", "甲公司", "03", "D1", "TRADER"}));

    // A failed trader answer changes nothing either.
    host.backend.on(1124, hostsim::Answer::Error(-1, "无交易员"));
    pickByDealer([](hostsim::Window& dialog) {
        ASSERT_TRUE(clickRow(dialog.item(kList), 0));
        ASSERT_TRUE(dialog.click(kOk));
    });
    EXPECT_EQ(results[4], "TRADER");
}

TEST_F(CounterpartyPickerTest, ADoubleClickInTraderListModeWaitsForTheTraders) {
    // Two rows on purpose: the result below is T5, so the first row of the answer is used and the
    // second ignored.
    host.backend.on(1124, hostsim::Answer::Ok({{{4189, "T5"}}, {{4189, "T6"}}}));
    EXPECT_EQ(pickByDealer([](hostsim::Window& dialog) {
                  ASSERT_TRUE(clickRow(dialog.item(kList), 1, true));
              }),
              IDOK);
    // The first press of the double click already sent a request of its own, so this must be the
    // later one, which blocks with a limit of 10000 in place of posting its answer to the window.
    const hostsim::JobRecord& waited = request(1124);
    EXPECT_EQ(waited.mode, hostsim::SendMode::Sync);
    EXPECT_EQ(waited.waits, (std::vector<uint32_t>{10000}));
    EXPECT_EQ(fields(waited), (Fields{{191, "D2"}, {362, "PC.SZZY_DQXZ"}}));
    EXPECT_EQ(results, (std::vector<std::string>{"S2", "乙公司", "04", "D2", "T5"}));
}

// Without traders a double click must not close the picker. A timeout is announced in a box, while
// a failed answer shows none, and the run then ends with IDCANCEL.
TEST_F(CounterpartyPickerTest, ATraderWaitThatTimesOutOrFailsKeepsThePickerOpen) {
    const struct {
        hostsim::Answer answer;
        std::vector<std::tuple<std::string, std::string, UINT>> boxes;
    } cases[] = {
        {hostsim::Answer::Never(), {{"通讯超时！", "提示", kInfo}}},
        {hostsim::Answer::Error(-1, "无交易员"), {}},
    };
    for (const auto& c : cases) {
        host.gui.Clear();
        host.backend.on(1124, c.answer);
        bool open = false;
        EXPECT_EQ(pickByDealer([&open](hostsim::Window& dialog) {
                      // The double click's first press is a click: its asynchronous request
                      // waits forever or fails too.
                      ASSERT_TRUE(clickRow(dialog.item(kList), 0, true));
                      open = IsWindow(dialog.hwnd()) != FALSE;
                  }),
                  IDCANCEL);
        EXPECT_TRUE(open);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(results, (std::vector<std::string>{"", "", "", "D1", "TRADER"}))
            << "the dealer asked for stays";
    }
}

TEST_F(CounterpartyPickerTest, TheHostIsBusyFromTheListRequestToItsAnswerOnly) {
    lookUp([](hostsim::Window& dialog) { ASSERT_TRUE(clickRow(dialog.item(kList), 0)); });
    // One TRUE and one FALSE: selecting a row in this use adds no further busy call. The record is
    // not reset, so the final check of this test lists four calls.
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));

    // Closed before its answer: closing gives the busy state back.
    host.backend.on(1790, hostsim::Answer::Never());
    bool busyWhileOpen = false;
    lookUp([&](hostsim::Window&) { busyWhileOpen = host.busy(); });
    EXPECT_TRUE(busyWhileOpen);
    // Together with the four calls below this shows that closing releases the state once, with no
    // second FALSE.
    EXPECT_FALSE(busyAfterRun);
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE, TRUE, FALSE}));
}

TEST_F(CounterpartyPickerTest, AListAnswerOfAnotherTagEndsTheBusyStateAndIsIgnored) {
    // The list request carries tag 1, so an answer delivered with 7 does not match. The busy state
    // must end all the same, or the host would stay blocked after a stray answer.
    deliverWithTag(7);
    Cells cells;
    bool busy = true;
    EXPECT_EQ(lookUp([&](hostsim::Window& dialog) {
                  cells = cellsOf(dialog);
                  busy = host.busy();
                  ASSERT_TRUE(dialog.click(kOk));  // still no answer: closes taking nothing
              }),
              IDOK);
    EXPECT_TRUE(cells.empty());
    EXPECT_FALSE(busy);
    EXPECT_FALSE(host.backend.isCached("C1", "1790"));
    EXPECT_EQ(results, kUntouched);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(CounterpartyPickerTest, TheFontSizeSettingZoomsThePickerOnceItIsUp) {
    // Builds a user callback that stores the list's screen width in the given variable, so the
    // same measurement serves both runs.
    const auto listWidth = [](LONG& width) {
        return [&width](hostsim::Window& dialog) {
            RECT rect;
            GetWindowRect(dialog.item(kList), &rect);
            width = rect.right - rect.left;
        };
    };
    LONG plain = 0, zoomed = 0;
    lookUp(listWidth(plain));
    // A global setting, so it must be set before the picker opens and put back afterwards, or
    // later tests would run zoomed. The expected ratio is 14 to 12, for example 600 to 700, with
    // one pixel left for rounding.
    g_nFontSize = 1;
    lookUp(listWidth(zoomed));
    g_nFontSize = 0;
    EXPECT_NEAR(zoomed, plain * 14 / 12, 1);
}

TEST_F(CounterpartyPickerTest, WithoutAJobNothingGoesOutAndTheButtonClosesTakingNothing) {
    // When the client hands out no job, the busy state must not be entered, since no answer would
    // come to end it. The count label stays blank, unlike the zero count of an empty answer.
    host.currentClient()->SetRefusesJobs(true);
    std::string count;
    EXPECT_EQ(lookUp([&count](hostsim::Window& dialog) {
                  count = dialog.text(kCount);
                  ASSERT_TRUE(dialog.click(kOk));  // before any answer
              }),
              IDOK);
    EXPECT_TRUE(requests(1790).empty());
    EXPECT_TRUE(host.busyCalls().empty());
    EXPECT_EQ(count, "");
    EXPECT_EQ(results, kUntouched);
    EXPECT_TRUE(boxes().empty());
}

}  // namespace
