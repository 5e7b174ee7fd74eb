// The query window's work on the cached answer: broker 7's code search, broker 32's action
// selector, the chosen row and its information document, a row's element statement and its
// contract.
#include <algorithm>
#include <string>
#include <vector>

#include "core/settings.h"
#include "host/list_messages.h"
#include "lc_cx_fixture.h"
#include "res/resource.h"
#include "win32sim/system.h"
#include "win32sim/ui.h"
#include "win32sim/win32sim.h"

namespace {

using hostsim::Answer;
using hostsim::Row;
using qvtest::Fields;

// Every message goes straight to the feature window, and the checks look at what that window
// returns, requests from the back end or sends to its list.
class LcCxRowsTest : public qvtest::LcCxTest {
protected:
    // The result is taken before the pump, so it is the handler's own return value; pumping then
    // lets queued work and answers finish before a test looks at the window.
    LRESULT notify(UINT message, WPARAM wParam, LPARAM lParam) {
        const LRESULT result = SendMessageA(feature()->GetHwnd(), message, wParam, lParam);
        host.pump();
        return result;
    }
    // The row travels as text behind a pointer in lParam, which is why a test can also pass "-1".
    LRESULT chooseRow(const char* row) {
        return notify(UM_LISTCONFIRM, 100, reinterpret_cast<LPARAM>(row));
    }
};

// --- Broker 7's code search ---

class LcCxCodeSearchTest : public LcCxRowsTest {
protected:
    // The answers are registered before the window opens, because opening already sends request
    // 2088 and the search works on its cached answer.
    void SetUp() override {
        LcCxRowsTest::SetUp();
        host.backend.on(172,
                        Answer::Ok({{{1228, "约定回购证券类别"}, {1227, "A"}, {1229, "股票"}},
                                    {{1228, "约定回购证券市场"}, {1227, "1"}, {1229, "上海"}}}));
        std::vector<Row> rows;
        // The last digit of each code is also its row index: 600007 sits in row 7.
        for (int i = 0; i < 8; ++i) rows.push_back({{140, "60000" + std::to_string(i)}});
        host.backend.on(2088, Answer::Ok(rows));
        openQuery("YDGH_BDZQCX", {.qsid = 7});
        ASSERT_EQ(requests(2088).size(), 1u);
    }
};

TEST_F(LcCxCodeSearchTest, ASixDigitCodePutsTheListOnItsRow) {
    // Opening has already sent messages to the list, so counting starts here and covers just what
    // the typing causes.
    const size_t from = list()->messages().size();
    type(3029, "600007");
    std::vector<std::pair<UINT, LPARAM>> sent;
    const auto& messages = list()->messages();
    for (size_t i = from; i < messages.size(); ++i)
        sent.emplace_back(messages[i].message, messages[i].lParam);
    // Order matters as well as number: mode, job, scroll to the row, then selection, since a row
    // can be shown only once the list has its data.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], std::make_pair(UINT{NLM_SETMODE}, LPARAM{1}));
    EXPECT_EQ(list()->messages()[from].wParam, 16u);
    // Only the message is compared here, as its lParam is not a value the test can know in
    // advance.
    EXPECT_EQ(sent[1].first, static_cast<UINT>(NLM_SHOWJOB));
    EXPECT_EQ(sent[2], std::make_pair(UINT{NLM_SHOWROW}, LPARAM{7}));
    EXPECT_EQ(sent[3], std::make_pair(UINT{NLM_SETROW}, LPARAM{7}));
    EXPECT_EQ(list()->currentRow(), 7);
    // A code that is found leaves the note empty.
    EXPECT_EQ(text(3031), "");
}

TEST_F(LcCxCodeSearchTest, TheNoteSaysWhatTheCodeIsAndLettersAreTakenBack) {
    // Six digits that match none of the eight rows bring up the note.
    type(3029, "999999");
    EXPECT_EQ(text(3031), "非标的证券");
    // Five digits are not yet a full code, so the earlier note is cleared instead of being
    // repeated.
    type(3029, "12345");
    EXPECT_EQ(text(3031), "");
    type(3029, "1234a");
    EXPECT_EQ(text(3029), "1234");
    // Without the cached answer nothing is searched.
    host.backend.dropCached("C1", "ZRB_ID_QVRZKL2088");
    const size_t from = list()->messages().size();
    // 600001 is one of the eight codes, so it is the dropped cache that keeps the list untouched.
    type(3029, "600001");
    EXPECT_EQ(list()->messages().size(), from);
}

// --- Broker 32's action selector ---

TEST_F(LcCxRowsTest, TheActionSelectorChoosesTheOrdersOrTheRenewalOrders) {
    // The query starts on function 2070, the same one that selector entry 0 brings back below.
    openQuery("LC_WTCX_SZ", {.qsid = 32});
    ASSERT_EQ(requests(2070).size(), 1u);
    choose(3034, 1);
    EXPECT_EQ(query()->Function(), 2096);
    EXPECT_EQ(requests(2096).size(), 1u);
    choose(3034, 0);
    EXPECT_EQ(requests(2070).size(), 2u);
    // request gives the latest job and index 0 the first, so switching away and back must rebuild
    // the very same request.
    EXPECT_EQ(fields(request(2070)), fields(*requests(2070)[0]));
}

// --- The chosen row and its information document ---

TEST_F(LcCxRowsTest, TheInformationButtonOpensTheChosenRowsWebAddressOnly) {
    // Row 0 holds a web address, row 1 an empty text and row 2 a local program path, one for each
    // way the button can behave.
    host.backend.on(
        2076,
        Answer::Ok({{{1249, "https://x.example/doc"}}, {{1249, ""}}, {{1249, "C:\\run.exe"}}}));
    openQuery("LC_LSCPCX_SZ", {.qsid = 32});
    ASSERT_TRUE(visible(3161));
    // With no row chosen yet the button can still be pressed, and it answers with a prompt.
    click(3161);
    EXPECT_EQ(lastBox().text, "请在列表中选择一条记录，再点击“产品信息”按钮查看");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);

    EXPECT_EQ(chooseRow("-1"), -1);
    // Row 1 is accepted, but its address is empty, so the button is disabled afterwards.
    EXPECT_EQ(chooseRow("1"), 0);
    EXPECT_FALSE(enabled(3161));
    // This choice goes through the list's own click instead of a message sent by the test, so the
    // link from list to window is covered too.
    ASSERT_TRUE(list()->click(0));
    host.pump();
    EXPECT_TRUE(enabled(3161));
    const size_t before = win32sim::ShellExecutions().size();
    // The earlier prompt is cleared away so that the check for no boxes below speaks of this click
    // alone.
    host.gui.Clear();
    click(3161);
    ASSERT_EQ(win32sim::ShellExecutions().size(), before + 1);
    EXPECT_EQ(win32sim::ShellExecutions().back().verb, "open");
    EXPECT_EQ(win32sim::ShellExecutions().back().file, "https://x.example/doc");
    EXPECT_EQ(win32sim::ShellExecutions().back().show, SW_SHOWNORMAL);
    EXPECT_TRUE(host.gui.boxes().empty());
    // A text of the back end that is no web address is not run.
    chooseRow("2");
    click(3161);
    EXPECT_EQ(win32sim::ShellExecutions().size(), before + 1);

    // A refresh forgets the row.
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    click(3161);
    EXPECT_EQ(lastBox().text, "请在列表中选择一条记录，再点击“产品信息”按钮查看");
}

TEST_F(LcCxRowsTest, RowActionsWithoutACachedAnswerDoNothing) {
    openQuery("LC_LSWTCX_SZ", {.qsid = 32});
    // The window stays open while its answer vanishes from the cache, so the row can no longer be
    // looked up; the handlers still return 0.
    host.backend.dropCached("C1", "ZRB_ID_QVRZKL2040");
    EXPECT_EQ(chooseRow("0"), 0);
    EXPECT_EQ(notify(UM_LISTCONTRACT, 0, 0), 0);
    EXPECT_TRUE(requests(322).empty());
    openQuery("WY_WTCX_SZ", {.qsid = 32});
    host.backend.dropCached("C1", "ZRB_ID_QVRZKL2286");
    // Dialog records are emptied after the window has opened, leaving just what the link message
    // could add.
    win32sim::ClearDialogs();
    EXPECT_EQ(notify(UM_LISTLINK, 0, 3), 0);
    EXPECT_TRUE(win32sim::Dialogs().empty());
}

// --- A row's element statement ---

TEST_F(LcCxRowsTest, ARowsLinkOpensItsElementStatementForTheContractQueries) {
    host.backend.on(2286, Answer::Ok({{{1227, "3"}, {250, "https://x.example/el/3"}}}));
    openQuery("WY_WTCX_SZ", {.qsid = 32});
    // The browser module is loaded before the link is followed, so that the dialog's page has a
    // view whose calls are recorded.
    host.browserModule.load();
    std::string caption;
    int pages = 0;
    // The handler runs while the dialog is modal. It has to end the dialog itself, or notify would
    // not return, and it copies the caption while the window still exists.
    host.onModal(IDD_TRADE_WEB, [&](HWND dialog) {
        win32sim::Advance(300);
        char text[64] = "";
        GetWindowTextA(dialog, text, sizeof text);
        caption = text;
        ++pages;
        EndDialog(dialog, IDCANCEL);
    });
    win32sim::ClearDialogs();
    // Column 2 carries no link and opens nothing, though the message still returns 0; column 3 is
    // the one that opens the page.
    EXPECT_EQ(notify(UM_LISTLINK, 0, 2), 0);
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(notify(UM_LISTLINK, 0, 3), 0);
    ASSERT_EQ(pages, 1);
    EXPECT_EQ(caption, "要素说明书");
    ASSERT_EQ(host.browserModule.views().size(), 1u);
    const std::vector<std::string>& calls = host.browserModule.views()[0]->calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Load https://x.example/el/3"), calls.end());
    // A negative row or column is refused with -1, unlike a column without a link.
    EXPECT_EQ(notify(UM_LISTLINK, -1, 3), -1);
    EXPECT_EQ(notify(UM_LISTLINK, 0, -1), -1);

    // Only the contract queries of a loaded broker 32 have element statements.
    host.backend.on(2070, Answer::Ok({{{1227, "3"}, {250, "x"}}}));
    openQuery("LC_WTCX_SZ", {.qsid = 32});
    EXPECT_EQ(notify(UM_LISTLINK, 0, 3), 0);
    // The third argument is the loaded broker, apart from the configured qsid. With 7 loaded the
    // same query refuses the link with -1, while the other query above merely returns 0.
    openQuery("WY_WTCX_SZ", {.qsid = 32}, 7);
    EXPECT_EQ(notify(UM_LISTLINK, 0, 3), -1);
    EXPECT_EQ(pages, 1);
}

// --- A row's contract ---

class LcCxContractTest : public LcCxRowsTest {
protected:
    // Two rows with different keys let the request for row 1 prove that the right row was read.
    void SetUp() override {
        LcCxRowsTest::SetUp();
        host.backend.on(2040,
                        Answer::Ok({{{1227, "K0"}, {510, "C0"}}, {{1227, "K1"}, {510, "C1"}}}));
        openQuery("LC_LSWTCX_SZ", {.qsid = 32});
    }
    // The size of the contract dialog shown for row 1, or 0 x 0 when none showed.
    SIZE contractOfRow1() {
        SIZE shown{};
        // The dialog handler is set up first, because the contract dialog opens and closes inside
        // the notify call.
        closeModalKeepingSize(IDD_CONTRACT_CONFIRM, shown);
        EXPECT_EQ(notify(UM_LISTCONTRACT, 1, 0), 0);
        return shown;
    }
};

TEST_F(LcCxContractTest, TheRowsContractIsAskedForAndShownAtItsSize) {
    // Both sides must be given for the size to count: "600,400" is used as it stands, while
    // "600,0" and an empty text both fall back to 480 x 330.
    const struct {
        const char* size;
        LONG width, height;
    } cases[] = {{"600,0", 480, 330}, {"600,400", 600, 400}, {"", 480, 330}};
    for (const auto& c : cases) {
        host.backend.on(322, Answer::Ok({{{149, "<html>合同</html>"}, {1227, c.size}}}));
        const SIZE shown = contractOfRow1();
        EXPECT_EQ(shown.cx, c.width) << c.size;
        EXPECT_EQ(shown.cy, c.height) << c.size;
    }
    // Each showing asks again, so three sizes make three requests.
    ASSERT_EQ(requests(322).size(), 3u);
    // The row's field 510 goes out as field 1262, and the query's code gets the prefix "PC." in
    // field 362.
    EXPECT_EQ(fields(request(322)), (Fields{{1227, "K1"}, {1262, "C1"}, {362, "PC.LC_LSWTCX_SZ"}}));
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(LcCxContractTest, ATimeOutAndAFailureAreSaidUnderPromptAndNoRowShowsNothing) {
    // A request that gets no answer ends in the time-out text, with no dialog shown.
    host.backend.on(322, Answer::Never());
    EXPECT_EQ(contractOfRow1().cx, 0);
    EXPECT_EQ(lastBox().text, "通讯超时");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);

    // The back end's own error text is shown unchanged.
    host.backend.on(322, Answer::Error(-1, "合同不存在"));
    EXPECT_EQ(contractOfRow1().cx, 0);
    EXPECT_EQ(lastBox().text, "合同不存在");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);

    // An answer without a row has no contract to show.
    host.backend.on(322, Answer::Ok());
    host.gui.Clear();
    EXPECT_EQ(contractOfRow1().cx, 0);
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(LcCxContractTest, OnlyLoadedBroker32sHistoryAndUnexpiredContractsHaveOne) {
    // Contract answers are ready for all the windows below, so a count that stays at 1 means that
    // nothing was asked.
    host.backend.on(322, Answer::Ok({{{149, "x"}, {1227, "1,1"}}}));
    host.backend.on(2078, Answer::Ok({{{1227, "K"}, {510, "C"}}}));
    openQuery("LC_WDQCX_SZ", {.qsid = 32});
    notify(UM_LISTCONTRACT, 0, 0);
    ASSERT_EQ(requests(322).size(), 1u);
    EXPECT_EQ(fields(request(322)), (Fields{{1227, "K"}, {1262, "C"}, {362, "PC.LC_WDQCX_SZ"}}));
    // Each pair breaks one condition: the first has broker 32 loaded but another query, the second
    // has the right query but broker 7 loaded.
    for (const auto& [code, loaded] : {std::pair{"LC_WTCX_SZ", 32}, std::pair{"LC_LSWTCX_SZ", 7}}) {
        openQuery(code, {.qsid = 32}, loaded);
        notify(UM_LISTCONTRACT, 0, 0);
        EXPECT_EQ(requests(322).size(), 1u) << code;
    }
}

}  // namespace
