/*
 * Drives the simulated list control the way a window of the module would, by sending it NLM_
 * messages, and checks what it shows and what it reports back. The fixture makes a parent window
 * whose procedure copies each UM_ notification into a vector, then has the host create the list in
 * it. Jobs prepared through the back end are handed over by message, after which tests restrict,
 * tick, click or export rows. Simulated user acts go directly to the SimList object, and their
 * effect is read from its state or from the notices. Rows are numbered by their place in the
 * answer throughout, starting at 0.
 */
#include "hostsim/lib/host_list.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/list_messages.h"
#include "hostsim/lib/host.h"
#include "hostsim/lib/text.h"
#include "win32sim/win32sim.h"

namespace hostsim {
namespace {

// Also the value by which the window procedure tells the two forms of UM_LISTCONFIRM apart, so it
// is compared with a wParam that may be a pointer.
constexpr UINT kListId = 100;

// A notification as the list's window received it, its texts read while they were alive.
struct Notice {
    UINT message;
    // Numbers are stored as decimal text, which lets one type hold both kinds of argument and lets
    // a test compare a whole sequence at once.
    std::string wParam;  // a number, or the text it pointed to
    std::string lParam;
    bool operator==(const Notice&) const = default;
};

// A window procedure receives no fixture, so it reaches the running test's vector through this
// pointer. SetUp sets it before the window exists and TearDown clears it; a notification outside
// that span would write through null.
std::vector<Notice>* g_notices = nullptr;

// The module's window: keeps every notification of its list.
LRESULT CALLBACK RecordingWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Copies the characters at once, since the sender's buffer need not outlive the message. The
    // argument must point to terminated text, so this may be used only for messages that carry a
    // pointer.
    const auto text = [](auto value) { return std::string(reinterpret_cast<const char*>(value)); };
    const auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    switch (message) {
        case UM_LISTSELECT:
        case UM_LISTROWKEY:
            g_notices->push_back({message, number(wParam), text(lParam)});
            return 0;
        case UM_LISTCONFIRM:
            // After a cell pick wParam is the cell's offsets, else the list's id.
            g_notices->push_back(
                {message, wParam == kListId ? number(wParam) : text(wParam), text(lParam)});
            return 0;
        case UM_LISTROWNUMBER:
        case UM_LISTLINK:
        case UM_LISTCONTRACT:
            g_notices->push_back({message, number(wParam), number(lParam)});
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

class HostListTest : public ::testing::Test {
protected:
    // Order matters here: the simulation is reset first, the notice vector is in place before a
    // window can receive anything, and the parent exists before the host is asked for the list.
    void SetUp() override {
        win32sim::Reset();
        g_notices = &notices;
        // The static is initialised when the first test runs, so the class is registered once and
        // later tests reuse the result. The tests rely on the registration outlasting the Reset
        // above.
        static const bool registered = [] {
            WNDCLASSA wc{};
            wc.lpfnWndProc = RecordingWindowProc;
            wc.lpszClassName = "ListTestWindow";
            return RegisterClassA(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        window = CreateWindowExA(0, "ListTestWindow", "", WS_POPUP | WS_VISIBLE, 100, 100, 500, 300,
                                 nullptr, nullptr, nullptr, nullptr);
        RECT rect = {0, 0, 100, 100};
        IControl* control =
            host.CreateControl("AddinNList", window, &rect, kListId, WS_CHILD | WS_VISIBLE, "");
        ASSERT_NE(control, nullptr);
        // The host hands out the general control interface; the SimList behind it is found through
        // its window handle.
        list = SimList::FromHandle(control->GetHwnd());
        ASSERT_NE(list, nullptr);
    }
    void TearDown() override { g_notices = nullptr; }

    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageA(list->hwnd(), message, wParam, lParam);
    }
    LRESULT sendText(UINT message, WPARAM wParam, const char* text) {
        return send(message, wParam, reinterpret_cast<LPARAM>(text));
    }
    // Converts to the interface before the pointer becomes a number. The receiver gets a bare
    // address, and the IKxJob part of a SimJob need not lie at the start of the object, so casting
    // the SimJob pointer directly could pass a wrong address.
    static WPARAM handle(SimJob* job) {
        return reinterpret_cast<WPARAM>(static_cast<IKxJob*>(job));
    }
    // A job of the function answered with the rows (or the failure), as a window holds it.
    SimJob* answered(int function, const Answer& answer) {
        SimJob* job = host.backend.createJob("C1");
        job->SetFunction(function);
        job->record().mode = SendMode::Window;
        job->Complete(answer);
        return job;
    }
    // Sends two messages, the mode and then the job. Tests that index into the recorded messages
    // or handovers count on this order.
    void show(SimJob* job, int tick = 0) {
        send(NLM_SETMODE, 18, 1);
        send(NLM_SHOWJOB, handle(job), tick);
    }
    // Three contracts: two of market "1", one of market "0".
    void showContracts(int tick = 0) {
        // The rows get the numbers 0, 1 and 2. Field 125 holds the market and 140 a code that
        // differs in each row, so a restriction on 125 can leave two rows and one on 140 a single
        // row.
        show(answered(2012, Answer::Ok({{{125, "1"}, {140, "204001"}, {154, "100.00"}},
                                        {{125, "0"}, {140, "131810"}, {154, "200.00"}},
                                        {{125, "1"}, {140, "204007"}, {154, "300.00"}}})),
             tick);
    }
    // The list returns allocated text that the caller must free, so it is copied into a string
    // first. A null result becomes "(none)", which keeps a missing row distinct from a cell that
    // is there but empty.
    std::string cellText(int row, int field) {
        char* text = reinterpret_cast<char*>(send(NLM_CELLTEXT, row, field));
        if (!text) return "(none)";
        std::string copy = text;
        std::free(text);
        return copy;
    }

    Host host;
    HWND window = nullptr;
    SimList* list = nullptr;
    std::vector<Notice> notices;
};

TEST_F(HostListTest, IsAChildWindowOfItsOwnClassWithoutATypedInterface) {
    EXPECT_EQ(GetParent(list->hwnd()), window);
    EXPECT_EQ(GetDlgItem(window, kListId), list->hwnd());
    char windowClass[32] = "";
    GetClassNameA(list->hwnd(), windowClass, sizeof windowClass);
    EXPECT_STREQ(windowClass, "AddinNList");
    EXPECT_EQ(list->QueryTyped(0), nullptr);
    EXPECT_EQ(list->shows(), ListShows::Nothing);
    // With no row current the answer is -1, since 0 would mean the first row.
    EXPECT_EQ(send(NLM_GETCURRENT), -1);
}

TEST_F(HostListTest, AHandedOverJobShowsItsRowsFailureOrColumns) {
    // A job that has a function but was never sent has no rows or failure to show, so the list
    // shows only the function's columns.
    SimJob* unsent = host.backend.createJob("C1");
    unsent->SetFunction(2012);
    send(NLM_SETMODE, 16, 1);
    send(NLM_SHOWJOB, handle(unsent), 0);
    EXPECT_EQ(list->shows(), ListShows::Columns);
    EXPECT_EQ(list->function(), 2012);

    send(NLM_SETMODE, 1, 1);
    send(NLM_SHOWJOB, handle(answered(2012, Answer::Error(-1, "无记录"))), 0);
    EXPECT_EQ(list->shows(), ListShows::Failure);
    EXPECT_EQ(list->failureText(), "无记录");
    EXPECT_TRUE(list->rows().empty());

    showContracts(1);
    EXPECT_EQ(list->shows(), ListShows::Rows);
    EXPECT_TRUE(list->tickable());
    EXPECT_EQ(list->rows().size(), 3u);
    EXPECT_EQ(list->rows()[1].at(140), "131810");

    // Handing over a null job empties the list. It still counts as a handover, with job id 0.
    send(NLM_SHOWJOB, 0, 0);
    EXPECT_EQ(list->shows(), ListShows::Nothing);
    EXPECT_TRUE(list->rows().empty());

    // Four handovers were made: the unsent job, the failed one, the contracts and the null job.
    // Each entry keeps the mode and the job's state as they were at that moment, so the first
    // still says 16 although the mode has changed since.
    ASSERT_EQ(list->handovers().size(), 4u);
    const ListHandover& first = list->handovers()[0];
    EXPECT_EQ(first.mode, 16);
    EXPECT_EQ(first.function, 2012);
    EXPECT_FALSE(first.sent);
    EXPECT_FALSE(first.answered);
    EXPECT_EQ(list->handovers()[1].mode, 1);
    EXPECT_TRUE(list->handovers()[1].answered);
    EXPECT_TRUE(list->handovers()[2].tickable);
    EXPECT_EQ(list->handovers()[3].jobId, 0);
}

TEST_F(HostListTest, RestrictionsHideRowsButRowsKeepTheirAnswerNumbers) {
    showContracts();
    // Restrictions on different fields add up. Market "1" leaves rows 0 and 2, and the code 204007
    // then leaves row 2 alone.
    sendText(NLM_FILTERFIELD, 125, "1");
    EXPECT_EQ(list->shownRows(), (std::vector<int>{0, 2}));
    sendText(NLM_FILTERFIELD, 140, "204007");
    EXPECT_EQ(list->shownRows(), (std::vector<int>{2}));
    // Clicks are refused for the hidden rows 0 and 1 as well as for -1 and 3, which lie outside
    // the answer.
    for (int hidden : {-1, 0, 1, 3}) EXPECT_FALSE(list->click(hidden)) << hidden;
    // Row 2 is the only row on view, yet it is addressed and reported as 2, its number in the
    // answer, and not as the first visible row.
    EXPECT_TRUE(list->click(2));
    EXPECT_EQ(notices.back(), (Notice{UM_LISTCONFIRM, "100", "2"}));

    // An empty text lifts the restriction of this field only. The one on 125 still holds, so row 1
    // stays hidden.
    sendText(NLM_FILTERFIELD, 140, "");
    EXPECT_EQ(list->shownRows(), (std::vector<int>{0, 2}));
    // Before a fresh answer the windows send (10001, 255): recorded, and every row shows again.
    send(NLM_FILTERFIELD, 10001, 255);
    EXPECT_EQ(list->shownRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->messages().back().lParam, 255);
    EXPECT_TRUE(list->messages().back().texts.empty());

    // The same restriction written as one text, field number and value joined by "=". It is kept
    // parsed, as field 140 with the value "131810", and a null text takes it away again.
    sendText(NLM_FILTERTEXT, 0, "140=131810");
    EXPECT_EQ(list->shownRows(), (std::vector<int>{1}));
    EXPECT_EQ(list->filter(), (std::map<int, std::string>{{140, "131810"}}));
    send(NLM_FILTERTEXT, 0, 0);
    EXPECT_EQ(list->shownRows().size(), 3u);
}

TEST_F(HostListTest, TheWindowAsksForTickedOrCurrentRows) {
    showContracts(1);
    // Nothing is ticked or current yet, so a list with tick boxes answers with an empty text.
    // After all rows are ticked the same request gives "0,1,2,", with a comma after each number.
    send(NLM_REPORTROWS, 0, 0);
    send(NLM_TICKALL, 0, 1);
    send(NLM_REPORTROWS, 0, 0);
    send(NLM_TICKALL, 0, 0);
    ASSERT_TRUE(list->tick({0, 2}));
    send(NLM_REPORTROWS, 4, -1);
    // The click makes row 1 current and confirms it, but leaves the ticks on 0 and 2 alone, as the
    // last report shows.
    list->click(1);
    // A wParam of 1 asks for the current row, so the answer is "1," even though other rows are
    // ticked.
    send(NLM_REPORTROWS, 1, 0);
    // Replaces the answer to the next request only: the first of the two requests below reports
    // "7,", the second the ticked rows again.
    list->replyToRowRequest("7,");
    send(NLM_REPORTROWS, 0, 0);
    send(NLM_REPORTROWS, 0, 0);
    EXPECT_EQ(notices, (std::vector<Notice>{{UM_LISTSELECT, "100", ""},
                                            {UM_LISTSELECT, "100", "0,1,2,"},
                                            {UM_LISTSELECT, "100", "0,2,"},
                                            {UM_LISTCONFIRM, "100", "1"},
                                            {UM_LISTSELECT, "100", "1,"},
                                            {UM_LISTSELECT, "100", "7,"},
                                            {UM_LISTSELECT, "100", "0,2,"}}));
}

TEST_F(HostListTest, AListWithoutTickBoxesReportsItsCurrentRow) {
    showContracts(0);
    // The list was shown without tick boxes, so ticking one row is refused and NLM_TICKALL changes
    // nothing.
    EXPECT_FALSE(list->tick({0}));
    send(NLM_TICKALL, 0, 1);
    EXPECT_TRUE(list->ticked().empty());
    // With no current row both requests report "-1". Once row 2 is current, NLM_REPORTROWS gives
    // "2," with its comma while NLM_REPORTCURRENT gives the bare number 2.
    send(NLM_REPORTROWS, 0, 0);
    send(NLM_REPORTCURRENT, 0, 0);
    send(NLM_SETROW, 0, 2);
    EXPECT_EQ(send(NLM_GETCURRENT), 2);
    send(NLM_SHOWROW, 0, 5);  // no such row: stays
    send(NLM_REPORTROWS, 1, 0);
    send(NLM_REPORTCURRENT, 0, 0);
    EXPECT_EQ(notices, (std::vector<Notice>{{UM_LISTSELECT, "100", "-1"},
                                            {UM_LISTCONFIRM, "100", "-1"},
                                            {UM_LISTSELECT, "100", "2,"},
                                            {UM_LISTCONFIRM, "100", "2"}}));
}

TEST_F(HostListTest, TheUsersActsReachTheWindowAsItsNotifications) {
    showContracts();
    // Reports the text as given and makes the first row named in it, 0, the current one.
    list->choose("0,2,");
    EXPECT_EQ(list->currentRow(), 0);
    // The key act moves the current row to 1. The link, contract and row number acts that follow
    // name rows too but do not move it, hence the 1 at the end.
    EXPECT_TRUE(list->key(VK_DOWN, 1));
    EXPECT_TRUE(list->clickLink(2, 3));
    EXPECT_TRUE(list->clickContract(1));
    list->reportRow(2);
    // Row 3 does not exist, so the act is refused and no sixth notice appears.
    EXPECT_FALSE(list->clickContract(3));
    EXPECT_EQ(notices, (std::vector<Notice>{{UM_LISTSELECT, "100", "0,2,"},
                                            {UM_LISTROWKEY, "40", "1"},
                                            {UM_LISTLINK, "2", "3"},
                                            {UM_LISTCONTRACT, "1", "0"},
                                            {UM_LISTROWNUMBER, "2", "0"}}));
    EXPECT_EQ(list->currentRow(), 1);
}

TEST_F(HostListTest, APickedCellIsReportedWithItsOffsetsAndAWrittenCellReadsBack) {
    showContracts();
    send(NLM_PICKCELL, 0, 1);
    ASSERT_TRUE(list->pickCell(1, 154));
    // Columns 125, 140, 154: the third column of the second row.
    EXPECT_EQ(notices.back(), (Notice{UM_LISTCONFIRM, "38,56,160,240", "1,1"}));
    // A field without a column in the answer cannot be picked, even in a row that exists.
    EXPECT_FALSE(list->pickCell(1, 999));

    // The message takes one pointer to two texts in slots of 256 bytes, first the field and then
    // the row. The array keeps both slots in one block; two separate strings would not give the
    // receiver that layout.
    char cell[2][256] = {"154", "1"};
    sendText(NLM_WRITECELL, reinterpret_cast<WPARAM>(cell), "250.5");
    EXPECT_EQ(cellText(1, 154), "250.5");
    EXPECT_EQ(cellText(1, 999), "");
    EXPECT_EQ(cellText(3, 154), "(none)");
    // The three cell reads above were messages as well, so the write is the fourth from the end.
    // Another read put in before this line would shift the index.
    EXPECT_EQ(list->messages()[list->messages().size() - 4].texts,
              (std::vector<std::string>{"154", "1", "250.5"}));
}

TEST_F(HostListTest, ExportsKeepTheirTitleAndTheRowsShown) {
    showContracts();
    sendText(NLM_FILTERFIELD, 125, "0");
    // Made before a title was sent, so its title is empty. The list keeps a title for exports that
    // come after it, and each export holds the rows on view at its own time: one here, three after
    // the restriction is lifted.
    send(NLM_EXPORT);
    send(NLM_EXPORTTITLE, reinterpret_cast<WPARAM>("提前购回"), 0);
    sendText(NLM_FILTERFIELD, 125, "");
    send(NLM_EXPORT);
    ASSERT_EQ(list->exports().size(), 2u);
    EXPECT_EQ(list->exports()[0].title, "");
    EXPECT_EQ(list->exports()[0].rows.size(), 1u);
    EXPECT_EQ(list->exports()[1].title, "提前购回");
    EXPECT_EQ(list->exports()[1].rows.size(), 3u);
}

TEST_F(HostListTest, ADictionaryAnswerIsKeptForTheDataAnswerShownWithIt) {
    // The two answers are kept apart. The dictionary holds the one row of the first job, while the
    // function and the two rows come from the data job.
    send(NLM_SETDICTIONARY, handle(answered(180, Answer::Ok({{{1, "A"}}}))));
    send(NLM_SHOWDICTDATA, handle(answered(182, Answer::Ok({{{1, "x"}}, {{1, "y"}}}))));
    EXPECT_EQ(list->dictionary().size(), 1u);
    EXPECT_EQ(list->function(), 182);
    EXPECT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->handovers().back().message, static_cast<UINT>(NLM_SHOWDICTDATA));
}

TEST_F(HostListTest, EveryMessageIsRecordedAndTraced) {
    SimJob* job = answered(2012, Answer::Ok());
    show(job, 1);
    const std::string market = Utf8ToGbk("深A");
    sendText(NLM_FILTERFIELD, 118, market.c_str());
    send(NLM_FIELDOPTION, 1195, 2);
    // The mode and the job from show, then the restriction and the field option. Indexes 1 and 2
    // below follow from that order.
    ASSERT_EQ(list->messages().size(), 4u);
    EXPECT_EQ(list->messages()[1].jobId, job->record().id);
    // The recorded text keeps the GBK bytes exactly as sent, whereas the trace line expected
    // further down has the same text readable in the source's own encoding.
    EXPECT_EQ(list->messages()[2].texts, (std::vector<std::string>{market}));
    EXPECT_EQ(list->mode(), 18);
    const auto& trace = host.trace.lines();
    // In the trace a job appears by its id and not by its address, which differs from run to run.
    const std::string shown =
        "control AddinNList 100: 0x2340 job #" + std::to_string(job->record().id) + ", 1";
    EXPECT_NE(std::find(trace.begin(), trace.end(), shown), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "control AddinNList 100: 0x2342 118, \"深A\""),
              trace.end());
}

}  // namespace
}  // namespace hostsim
