// The automatic-renewal window driven as the user does: contracts ticked in the list, a batch
// button, the confirmations and the option pop-up, one order per row and one summary.
#include "features/quoted_repo_services/auto_renewal/dlg_zdxz.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "host/list_messages.h"
#include "support/feature/feature_window_test.h"
#include "win32sim/win32sim.h"

namespace {

// Controls of the window itself. The ids from kRenew to kQuantity below belong to the option
// pop-up, the dialog kOption.
constexpr int kSelectAll = 3115, kClearAll = 3116, kStop = 3117, kStart = 3118, kModify = 3119,
              kNotice = 3005;
constexpr UINT kOption = 3003;
constexpr int kRenew = 3120, kEnd = 3121, kEndLabel = 3123, kQuantity = 3042;
constexpr const char* kListKey = "zdxz_2028";
constexpr UINT kQuestionFlags = MB_OKCANCEL | MB_ICONQUESTION;

using Fields = std::vector<std::tuple<int, std::string>>;

// The rows differ on purpose. The first is complete and has 1227 "0". The second has an empty 391,
// so its code comes from 140, and a quantity 152 of "0", so its amount is shown instead. The third
// has few fields. Only the first has 1199, from which broker 85 works out an end date.
const std::vector<hostsim::Row> kContracts = {
    {{391, "P1"},
     {150, "20240105"},
     {155, "T1"},
     {153, "S1"},
     {152, "100"},
     {127, "20240301"},
     {142, "E1"},
     {154, "10000"},
     {1227, "0"},
     {148, "1500"},
     {144, "Q1"},
     {146, "N1"},
     {1199, "20240229"}},
    {{391, ""},
     {140, "C2"},
     {150, "20240110"},
     {155, "T2"},
     {152, "0"},
     {154, "7000"},
     {1227, "1"},
     {148, "2000"},
     {142, "E2"},
     {146, "N2"}},
    {{391, "P3"}, {150, "20240111"}, {155, "T3"}, {152, "300"}, {1227, "1"}},
};

class AutoRenewalTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // Fixes "today" at 5 January 2024, the day from which the pop-up of broker 79 counts its
        // 30 days.
        win32sim::SetNowLocal(2024, 1, 5);
        host.backend.on(2028, hostsim::Answer::Ok(kContracts));
        // By default each order is answered with success; tests that need a pending or failed
        // order replace this.
        host.backend.on(2002, hostsim::Answer::Ok());
    }
    void TearDown() override {
        FeatureWindowTest::TearDown();
        // The holder is a global that outlives the window, so it is emptied to keep it out of
        // later tests.
        g_szMainHolderSH[0] = '\0';
    }
    void openAs(int broker) {
        // The broker decides buttons, texts and layout as the window opens, so it is configured
        // first. A test that changes broker closes the open window before calling this.
        configure({.qsid = broker});
        std::strcpy(g_szMainHolderSH, "A000000001");
        open("LC_ZDXZ");
    }
    void tick(const std::vector<int>& rows) { ASSERT_TRUE(list()->tick(rows)); }
    void activate() {
        SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
        host.pump();
    }

    // What the option pop-up showed when it opened.
    struct OptionSeen {
        // These values stay until the next pop-up or a reset, so a test that opens several windows
        // has to clear them before it can trust opened.
        bool opened = false;
        std::string end, endLabel;
        bool renewEnabled = false, endShown = false, quantityShown = false, renewShown = false;
    } option;
    // Scripts the option pop-up: what it shows is kept, then the user acts and ends it.
    void onOption(std::function<void(hostsim::Window&)> user) {
        // The script runs while the pop-up is open, so it must end with a click that closes it.
        // What the pop-up shows is copied before the user acts, because the controls are gone once
        // the click on the button returns.
        host.onModal(kOption, [this, user](HWND hwnd) {
            hostsim::Window dialog(hwnd);
            option = {true,
                      dialog.text(kEnd),
                      dialog.text(kEndLabel),
                      IsWindowEnabled(dialog.item(kRenew)) != FALSE,
                      IsWindowVisible(dialog.item(kEnd)) != FALSE,
                      IsWindowVisible(dialog.item(kQuantity)) != FALSE,
                      IsWindowVisible(dialog.item(kRenew)) != FALSE};
            user(dialog);
        });
    }
    static void confirmOption(hostsim::Window& dialog) { ASSERT_TRUE(dialog.click(IDOK)); }

    // The item's rectangle in the window's client pixels.
    RECT rectOf(int id) const {
        RECT r{};
        GetWindowRect(item(id), &r);
        // A null source window means screen coordinates. The rectangle is passed as its two corner
        // points, hence the count of 2.
        MapWindowPoints(nullptr, feature()->GetHwnd(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // The list messages with that number, in order.
    std::vector<hostsim::ListMessage> listMessages(UINT message) const {
        std::vector<hostsim::ListMessage> found;
        for (const hostsim::ListMessage& m : list()->messages())
            if (m.message == message) found.push_back(m);
        return found;
    }
};

TEST_F(AutoRenewalTest, TheListIsLaidOutQueriedCachedAndShownWithTickBoxes) {
    openAs(0);
    // The list is handed something twice: first the empty layout, with no request sent and no tick
    // boxes, then the answer, which brings the tick boxes.
    const auto& handovers = list()->handovers();
    ASSERT_EQ(handovers.size(), 2u);
    EXPECT_EQ(handovers[0].mode, 18);
    EXPECT_EQ(handovers[0].function, 2028);
    EXPECT_FALSE(handovers[0].sent);
    EXPECT_FALSE(handovers[0].tickable);
    ASSERT_EQ(requests(2028).size(), 1u);
    EXPECT_TRUE(request(2028).fields.empty());
    EXPECT_EQ(request(2028).tag, 2028u);
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));  // the submission only
    EXPECT_TRUE(host.backend.isCached("C1", kListKey));
    EXPECT_TRUE(handovers[1].tickable);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Rows);
    const auto resets = listMessages(NLM_FILTERFIELD);
    ASSERT_EQ(resets.size(), 1u);
    EXPECT_EQ(resets[0].wParam, 0x2711u);
    EXPECT_EQ(resets[0].lParam, 0xff);

    click(kSelectAll);
    EXPECT_EQ(list()->ticked(), (std::vector<int>{0, 1, 2}));
    // Broker 0 has no button to clear the ticks, so that half of the test needs a window of broker
    // 79.
    close();
    openAs(79);  // shows "全部取消"
    click(kSelectAll);
    click(kClearAll);
    EXPECT_TRUE(list()->ticked().empty());
}

TEST_F(AutoRenewalTest, AFailedListGoesToTheListWithoutTickBoxesOrCache) {
    host.backend.on(2028, hostsim::Answer::Error(-1, "查询失败"));
    openAs(0);
    // The list receives the failure and shows it itself, so no box appears. Nothing is cached and
    // no tick boxes are offered.
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_FALSE(list()->handovers().back().tickable);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Failure);
    EXPECT_FALSE(host.backend.isCached("C1", kListKey));
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(AutoRenewalTest, TheCachedListServesActivationsUntilTheEntryCommandDropsIt) {
    openAs(0);
    // The answer is still cached, so this activation shows it without a second request.
    activate();
    EXPECT_EQ(requests(2028).size(), 1u);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Rows);
    EXPECT_TRUE(list()->handovers().back().tickable);  // ticked as the fresh answer was
    // The entry command drops the cached answer, which forces the next activation to query.
    feature()->OnEntryCommand(0, 0);
    EXPECT_FALSE(host.backend.isCached("C1", kListKey));
    EXPECT_TRUE(host.cachedAnswerCalls().back().remove);
    activate();
    EXPECT_EQ(requests(2028).size(), 2u);
}

TEST_F(AutoRenewalTest, ARefreshAfterAClientChangeLaysTheListOutAgainAndQueriesIt) {
    openAs(98);
    EXPECT_TRUE(list()->handovers()[0].tickable);  // broker 98's empty list
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    // Opening gives two handovers, layout and answer. This refresh adds the answer alone, making
    // three. After the change of client a refresh adds both, making five, so index 3 is the new
    // layout.
    EXPECT_EQ(list()->handovers().size(), 3u);  // no new layout without a change
    EXPECT_EQ(requests(2028).size(), 2u);
    SendMessageA(feature()->GetHwnd(), UM_SESSIONCHANGED, 0, 0);
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    const auto& handovers = list()->handovers();
    ASSERT_EQ(handovers.size(), 5u);
    EXPECT_FALSE(handovers[3].sent);
    EXPECT_EQ(handovers[3].mode, 18);
    EXPECT_EQ(requests(2028).size(), 3u);
}

TEST_F(AutoRenewalTest, TheListFillsTheWindowBelowTheButtonRow) {
    openAs(0);
    // Resizing makes the window place its list again; the rectangles are read after the pump, when
    // that is done.
    SetWindowPos(feature()->GetHwnd(), nullptr, 0, 0, 800, 500, SWP_NOMOVE | SWP_NOZORDER);
    host.pump();
    const RECT button = rectOf(kSelectAll);
    RECT client{};
    GetClientRect(feature()->GetHwnd(), &client);
    const RECT list = rectOf(100);
    // The list is placed from the first button: 2 pixels further left and 5 below it, with 2
    // pixels left free at the right and bottom edges.
    EXPECT_EQ(list.left, button.left - 2);
    EXPECT_EQ(list.top, button.bottom + 5);
    EXPECT_EQ(list.right, client.right - 2);
    EXPECT_EQ(list.bottom, client.bottom - 2);
}

// shown is the complete set, so a button missing from it must be hidden. texts names just the
// captions worth checking for that broker.
struct LayoutCase {
    int broker;
    std::set<int> shown;
    std::map<int, std::string> texts;
};

TEST_F(AutoRenewalTest, EachBrokerShowsItsButtonsAndNotice) {
    const LayoutCase cases[] = {
        {0, {kSelectAll, kStop, kStart, kModify}, {{kStart, "自动续作"}}},
        {23, {kModify}, {}},
        {42,
         {kSelectAll, kStop, kNotice},
         {{kNotice, "续做终止委托时间：每个交易日的9：15-14：00"}}},
        {56, {kStop, kStart}, {{kStop, "终止展期"}, {kStart, "申请展期"}}},
        {75,
         {kStop, kStart, kModify},
         {{kStop, "终止展期"}, {kStart, "申请展期"}, {kModify, "变更展期"}}},
        {79,
         {kSelectAll, kClearAll, kStop, kModify, kNotice},
         {{kNotice, "到期日为非交易日的自动顺延至下一个交易日。"}}},
        {98, {kSelectAll, kClearAll, kStop, kStart}, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.broker);
        close();
        openAs(c.broker);
        // The six controls are all tested, so one shown by mistake fails as surely as one missing.
        for (int id : {kSelectAll, kClearAll, kStop, kStart, kModify, kNotice})
            EXPECT_EQ(visible(id), c.shown.count(id) == 1) << id;
        for (const auto& [id, text] : c.texts) EXPECT_EQ(this->text(id), text) << id;
        EXPECT_EQ(hostCalled(kNotice, {"SetTextColor", "255"}), c.shown.count(kNotice) == 1);
    }
}

TEST_F(AutoRenewalTest, TheButtonRowsCloseUpPerBroker) {
    openAs(0);
    // The places in the window of broker 0 are the reference. They are read before it closes,
    // because its controls go with it.
    const RECT selectAll = rectOf(kSelectAll), stop = rectOf(kStop), start = rectOf(kStart);
    close();
    openAs(56);  // the row moves left until "终止展期" stands where "全部选中" stood
    EXPECT_EQ(rectOf(kStop).left, selectAll.left);
    // The start button moves left by the same distance as the stop button. If those three buttons
    // stood at 10, 90 and 170, stop would move to 10 and start to 90.
    EXPECT_EQ(rectOf(kStart).left, start.left - (stop.left - selectAll.left));
    EXPECT_EQ(rectOf(kStart).top, start.top);
    close();
    openAs(42);  // the notice under the place of "自动续作"
    EXPECT_EQ(rectOf(kNotice).left, start.left);
    EXPECT_EQ(rectOf(kNotice).top, start.top + 6);
    close();
    openAs(79);  // everything after "全部选中" follows it 10 pixels apart
    int left = rectOf(kSelectAll).right + 10;
    for (int id : {kClearAll, kStop, kModify, kNotice}) {
        // Each control starts 10 pixels after the right edge of the one before, so an error in one
        // place would show in those that follow.
        EXPECT_EQ(rectOf(id).left, left) << id;
        left = rectOf(id).right + 10;
    }
}

// The refusal names the action in the broker's own words: brokers 56 and 75 speak of 展期 where
// broker 0 speaks of 续作.
struct NoTickCase {
    int broker;
    int button;
    const char* text;
};

TEST_F(AutoRenewalTest, ABatchWithoutTicksNamesTheActionAndSendsNothing) {
    const NoTickCase cases[] = {
        {0, kStart, "请选择你要自动续作的记录!\r\n"},
        {0, kStop, "请选择你要停止续作的记录!\r\n"},
        {0, kModify, "请选择你要续作修改的记录!\r\n"},
        {56, kStart, "请选择你要申请展期的记录!\r\n"},
        {75, kModify, "请选择你要展期修改的记录!\r\n"},
    };
    for (const NoTickCase& c : cases) {
        SCOPED_TRACE(c.text);
        close();
        openAs(c.broker);
        click(c.button);
        EXPECT_EQ(lastBox().text, c.text);
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_TRUE(requests(2002).empty());
    }
    // The batch ended: the next click asks the list again.
    const size_t asked = listMessages(NLM_REPORTROWS).size();
    // The window still open is the last case's, broker 75, which has a modify button. One more
    // request for rows shows that the refused batch did not stay open.
    click(kModify);
    EXPECT_EQ(listMessages(NLM_REPORTROWS).size(), asked + 1);
}

TEST_F(AutoRenewalTest, RenewingTakesOneRowAtATimeExceptForBroker98) {
    // Starting and modifying refuse two ticked rows for broker 0, before any question about the
    // count. Stopping has no such limit, as the test of three rows shows.
    for (int button : {kStart, kModify}) {
        close();
        openAs(0);
        tick({0, 2});
        click(button);
        EXPECT_EQ(lastBox().text, "请只勾选一条记录再提交委托！");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_OKCANCEL));
        EXPECT_TRUE(requests(2002).empty());
    }
    close();
    openAs(98);
    tick({0, 2});
    // The answer serves one box, so the second click below gets the default consent and sends both
    // orders.
    host.gui.answer(IDCANCEL);
    click(kStart);
    EXPECT_EQ(lastBox().text, "共有2笔委托需要自动续作,请确认");
    EXPECT_EQ(lastBox().flags, kQuestionFlags);
    EXPECT_TRUE(requests(2002).empty());
    click(kStart);  // a cancelled batch has ended
    ASSERT_EQ(requests(2002).size(), 2u);
    // No option pop-up for several rows: the choice and the end date go empty.
    EXPECT_EQ(requests(2002)[0]->field(665)->value, "");
    EXPECT_FALSE(option.opened);
}

// failures holds the outcome of each answer in sending order and needs three entries, one for each
// ticked row.
struct SummaryCase {
    std::vector<bool> failures;
    const char* summary;
};

// Mixed results are counted, here 3 sent, 2 accepted and 1 failed; results that are all alike get
// a plain sentence instead.
TEST_F(AutoRenewalTest, AStopOfThreeRowsIsConfirmedOnceAndSummedUpAfterTheThirdAnswer) {
    const SummaryCase cases[] = {
        {{false, true, false}, "请求发送完成，总次数3,成功次数2,失败次数1"},
        {{false, false, false}, "您的申请已提交"},
        {{true, true, true}, "您的请求全部提交失败"},
    };
    // The orders stay unanswered, so that the test can deliver the answers one by one and look at
    // the window between them.
    host.backend.on(2002, hostsim::Answer::Never());
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.summary);
        close();
        host.gui.Clear();
        openAs(0);
        // Requests pile up over the cases, so those of this case are found from the count taken
        // before it.
        const size_t before = requests(2002).size();
        tick({0, 1, 2});
        click(kStop);
        ASSERT_EQ(host.gui.boxes().size(), 1u);
        EXPECT_EQ(lastBox().text, "共有3笔委托需要停止续作,请确认");
        EXPECT_EQ(lastBox().flags, kQuestionFlags);
        const auto sent = requests(2002);
        ASSERT_EQ(sent.size(), before + 3);
        for (size_t i = before; i < sent.size(); ++i) {
            // The tag equals the number of rows in the batch: 3 here, 1 for a single row.
            EXPECT_EQ(sent[i]->tag, 3u);
            const Fields all = fields(*sent[i]);
            // Indexes 4 and 5 are the two fields numbered 115. The second tells the action: "4"
            // for a stop, "3" for a start.
            EXPECT_EQ(std::get<1>(all[4]), "1");
            EXPECT_EQ(std::get<1>(all[5]), "4");
            EXPECT_EQ(sent[i]->field(665), nullptr);  // a stop carries no choice
        }
        EXPECT_EQ(sent[before + 1]->field(391)->value, "C2");  // 391 empty: 140
        EXPECT_TRUE(host.busy());
        const size_t queries = requests(2028).size();
        // Until the last answer has been delivered the window stays busy and shows no further box,
        // even when an earlier order has failed.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(host.busy());
            EXPECT_EQ(host.gui.boxes().size(), 1u);
            host.answer(sent[before + i]->id,
                        c.failures[i] ? hostsim::Answer::Error(-1, "失败") : hostsim::Answer::Ok());
            host.pump();
        }
        ASSERT_EQ(host.gui.boxes().size(), 2u);
        EXPECT_EQ(lastBox().text, c.summary);
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_FALSE(host.busy());
        // The finished batch queries the list once more, so that it shows the contracts as they
        // now stand.
        EXPECT_EQ(requests(2028).size(), queries + 1);
    }
}

TEST_F(AutoRenewalTest, ASecondBatchClickWhileOneIsOpenDoesNothing) {
    // Without answers the batch cannot finish, which keeps it open for the clicks that follow.
    host.backend.on(2002, hostsim::Answer::Never());
    openAs(0);
    tick({0, 1});
    click(kStop);
    ASSERT_EQ(requests(2002).size(), 2u);
    const size_t asked = listMessages(NLM_REPORTROWS).size();
    for (int button : {kStop, kStart, kModify}) click(button);
    // The clicks are dropped before the list is even asked for its rows, so no second set of
    // orders can mix with the answers still awaited.
    EXPECT_EQ(listMessages(NLM_REPORTROWS).size(), asked);
    EXPECT_EQ(requests(2002).size(), 2u);
}

TEST_F(AutoRenewalTest, OneRowStartedIsConfirmedGivenItsOptionsAndSentWithEighteenFields) {
    openAs(0);
    tick({0});
    // Scripted before the click, because the pop-up opens and has to be closed while the click is
    // being handled.
    onOption(confirmOption);
    click(kStart);
    ASSERT_GE(host.gui.boxes().size(), 1u);
    const hostsim::GuiBox confirmation = host.gui.boxes()[0];
    EXPECT_EQ(confirmation.text,
              "您选择的产品信息如下\r\n\r\n产品代码:P1\r\n成交数量:100\r\n成交日期:20240105\r\n"
              "成交编号:T1\r\n");
    EXPECT_EQ(confirmation.flags, kQuestionFlags);
    EXPECT_TRUE(option.opened);
    EXPECT_EQ(win32sim::Dialogs().back().caption, "信息提示");
    ASSERT_EQ(requests(2002).size(), 1u);
    // Two numbers occur twice. The first 127 is the contract's own date and the second the end
    // date chosen in the pop-up; the second 115 is the action. 123 is the holder that openAs put
    // into the global.
    EXPECT_EQ(fields(request(2002)), (Fields{{125, "1"},
                                             {123, "A000000001"},
                                             {127, "20240301"},
                                             {142, "E1"},
                                             {115, "1"},
                                             {115, "3"},
                                             {665, "1"},
                                             {127, "20300101"},
                                             {391, "P1"},
                                             {144, "Q1"},
                                             {150, "20240105"},
                                             {155, "T1"},
                                             {153, "S1"},
                                             {152, "100"},
                                             {154, "10000"},
                                             {1227, "0"},
                                             {146, "N1"},
                                             {148, "1500"}}));
    EXPECT_EQ(request(2002).tag, 1u);
    for (const hostsim::FieldCall& f : request(2002).fields) EXPECT_FALSE(f.secret);
    EXPECT_EQ(lastBox().text, "您的申请已提交");
    // Busy from the batch on, free while the user decides, busy again for the order until the
    // summary; then the list's own query.
    EXPECT_EQ(host.busyCalls(),
              (std::vector<BOOL>{TRUE, FALSE, TRUE, FALSE, TRUE, FALSE, TRUE, FALSE}));
}

TEST_F(AutoRenewalTest, Broker42ShowsItsOrdersAmountDateAndNumber) {
    openAs(42);
    // For broker 42 the second row gives its order values: amount 148, date 142 and number 146.
    // They also go out in 152, 150 and 155, in place of the row's own "0", "20240110" and "T2".
    tick({1});
    click(kStop);
    EXPECT_EQ(host.gui.boxes()[0].text,
              "您选择的产品信息如下\r\n\r\n产品代码:C2\r\n委托金额:2000\r\n委托日期:E2\r\n"
              "委托编号:N2\r\n");
    const hostsim::JobRecord& order = request(2002);
    EXPECT_EQ(order.field(150)->value, "E2");
    EXPECT_EQ(order.field(155)->value, "N2");
    EXPECT_EQ(order.field(152)->value, "2000");
    EXPECT_EQ(order.field(142)->value, "E2");
    EXPECT_EQ(order.field(146)->value, "N2");
    EXPECT_EQ(order.field(148)->value, "2000");
    EXPECT_EQ(order.field(115)->value, "4");
}

TEST_F(AutoRenewalTest, AContractWithoutQuantityIsConfirmedWithItsAmount) {
    openAs(0);
    // The second row has 152 "0", so the question shows 成交金额 with 7000 from 154. The first row
    // would show its quantity of 100.
    tick({1});
    click(kStop);
    EXPECT_EQ(host.gui.boxes()[0].text,
              "您选择的产品信息如下\r\n\r\n产品代码:C2\r\n成交金额:7000\r\n成交日期:20240110\r\n"
              "成交编号:T2\r\n");
    EXPECT_EQ(requests(2002).size(), 1u);
}

// The check depends on the broker: broker 0 sends a stop for the first row although its 1227 is
// "0", while 42 and 98 refuse it.
struct RefusedCase {
    int broker;
    int button;
    int row;
};

TEST_F(AutoRenewalTest, AContractAlreadyInTheStateAskedForCannotBeActedOn) {
    const RefusedCase cases[] = {
        {42, kStop, 0},  // 1227 "0": not renewing
        {98, kStop, 0},
        {98, kStart, 1},  // 1227 "1": renewing already
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.broker);
        close();
        host.gui.Clear();
        openAs(c.broker);
        tick({c.row});
        click(c.button);
        ASSERT_EQ(host.gui.boxes().size(), 1u);
        EXPECT_EQ(lastBox().text, "不可操作!");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
        EXPECT_TRUE(requests(2002).empty());
        // The refusal comes before the question, and it must also release the busy state the batch
        // began with.
        EXPECT_FALSE(host.busy());
    }
}

TEST_F(AutoRenewalTest, CancellingTheConfirmationOrTheOptionsSaysTheActionIsCancelled) {
    openAs(0);
    tick({0});
    // Cancels the first question, so the pop-up is not reached. In the second round the question
    // is accepted and the pop-up itself is cancelled. Both ways end the batch with a notice naming
    // the action.
    host.gui.answer(IDCANCEL);
    click(kStart);
    EXPECT_EQ(lastBox().text, "自动续作操作已取消");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_FALSE(option.opened);
    onOption([](hostsim::Window& dialog) { ASSERT_TRUE(dialog.click(IDCANCEL)); });
    click(kModify);
    EXPECT_TRUE(option.opened);
    EXPECT_EQ(lastBox().text, "续作修改操作已取消");
    EXPECT_TRUE(requests(2002).empty());
    EXPECT_FALSE(host.busy());
}

TEST_F(AutoRenewalTest, Broker56RenewsWithoutTheOptionPopUp) {
    openAs(56);
    tick({0});
    click(kStart);
    EXPECT_FALSE(option.opened);
    // With no pop-up there is no choice to send, but both fields still go out, empty. The 127 read
    // here is the second one, as the row's own is 20240301.
    EXPECT_EQ(request(2002).field(665)->value, "");
    EXPECT_EQ(request(2002).field(127)->value, "");
}

TEST_F(AutoRenewalTest, Broker23ModifiesWhateverTheListReportsWithTheQuantityTyped) {
    openAs(23);
    EXPECT_FALSE(list()->handovers().back().tickable);
    // There are no tick boxes for broker 23, so the row is clicked, and the button asks the list
    // with its own pair of values.
    ASSERT_TRUE(list()->click(0));
    onOption([](hostsim::Window& dialog) {
        ASSERT_TRUE(dialog.type(kQuantity, "800"));
        ASSERT_TRUE(dialog.click(IDOK));
    });
    click(kModify);
    const auto asks = listMessages(NLM_REPORTROWS);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].wParam, 4u);
    EXPECT_EQ(asks[0].lParam, -1);
    EXPECT_TRUE(option.quantityShown);
    EXPECT_FALSE(option.renewShown);
    EXPECT_FALSE(option.endShown);
    ASSERT_EQ(requests(2002).size(), 1u);
    EXPECT_EQ(request(2002).field(115)->value, "8");
    // The quantity typed in the pop-up replaces the row's own 144, "Q1".
    EXPECT_EQ(request(2002).field(144)->value, "800");
    // A row chosen in the list without a button is a modify request too.
    host.pump();
    // The list reports this row without having been asked, and the window treats it as a
    // modification. The pop-up script still stands, so it types the quantity and confirms once
    // more.
    list()->choose("2,");
    host.pump();
    EXPECT_EQ(requests(2002).size(), 2u);
    EXPECT_EQ(request(2002).field(391)->value, "P3");
}

// end is the date the pop-up proposes. The same day without hyphens is expected in the order, even
// where endShown is false.
struct OptionCase {
    int broker;
    int button;
    int row;
    const char* end;
    const char* endLabel;
    bool renewEnabled;
    bool endShown;
};

TEST_F(AutoRenewalTest, TheOptionPopUpProposesEachBrokersEndDate) {
    // Adding a year to 29 February 2024 gives 28 February 2025, as that year has no 29th. Adding
    // 365 days to 5 January 2024 gives 4 January 2025, because 2024 is a leap year. Thirty days
    // after 5 January is 4 February. The remaining cases get the fixed 2030-01-01. The renewal
    // choice is locked when starting and open when modifying, except for broker 79.
    const OptionCase cases[] = {
        {0, kStart, 0, "2030-01-01", "新结束日期:", false, true},
        {0, kModify, 0, "2030-01-01", "新结束日期:", true, true},
        {79, kModify, 1, "2024-02-04", "续作截止日期:", false, true},  // today + 30
        {85, kModify, 0, "2025-02-28", "新结束日期:", true, true},     // 1199 20240229 + 1 year
        {85, kModify, 1, "2030-01-01", "新结束日期:", true, true},     // no 1199
        {75, kStart, 0, "2025-01-04", "新结束日期:", false, true},     // 150 20240105 + 365
        {98, kStart, 0, "2030-01-01", "新结束日期:", false, false},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.broker);
        close();
        openAs(c.broker);
        // Cleared so that a pop-up of the previous case cannot pass for this one.
        option = {};
        onOption(confirmOption);
        tick({c.row});
        click(c.button);
        ASSERT_TRUE(option.opened);
        EXPECT_EQ(option.end, c.end);
        EXPECT_EQ(option.endLabel, c.endLabel);
        EXPECT_EQ(option.renewEnabled, c.renewEnabled);
        EXPECT_EQ(option.endShown, c.endShown);
        EXPECT_FALSE(option.quantityShown);
        ASSERT_FALSE(requests(2002).empty());
        std::string ymd = c.end;
        ymd.erase(std::remove(ymd.begin(), ymd.end(), '-'), ymd.end());
        // The first row's own 127 is 20240301, so the value matched here is the later of the two,
        // the end date.
        EXPECT_EQ(request(2002).field(127)->value, ymd);  // the end date chosen
    }
}

TEST_F(AutoRenewalTest, TheOptionPopUpWantsAChoiceAndSendsTheOneMade) {
    openAs(0);
    tick({0});
    std::vector<std::string> whileOpen;
    onOption([&](hostsim::Window& dialog) {
        // Takes away the preset choice. Confirming must then complain and leave the pop-up open,
        // so that the user can still choose.
        SendMessageA(dialog.item(kRenew), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ASSERT_TRUE(dialog.click(IDOK));
        // Kept at this moment because the summary box comes later; its size then gives the
        // position of the complaint among the boxes.
        whileOpen = boxTexts();
        EXPECT_TRUE(IsWindow(dialog.hwnd()));
        ASSERT_TRUE(dialog.choose(kRenew, 1));  // "否"
        SYSTEMTIME date{};
        date.wYear = 2026;
        date.wMonth = 6;
        date.wDay = 30;
        ASSERT_TRUE(dialog.chooseDate(kEnd, date));
        ASSERT_TRUE(dialog.click(IDOK));
    });
    click(kModify);
    ASSERT_FALSE(whileOpen.empty());
    EXPECT_EQ(whileOpen.back(), "请选择自动续作！");
    const hostsim::GuiBox& noChoice = host.gui.boxes()[whileOpen.size() - 1];
    EXPECT_EQ(noChoice.caption, "提示");
    EXPECT_EQ(noChoice.flags, 0u);
    EXPECT_EQ(noChoice.owner, nullptr);
    // Entry 1, "否", is sent as "0"; the choice left as proposed is sent as "1" in the test of
    // eighteen fields.
    EXPECT_EQ(request(2002).field(665)->value, "0");
    EXPECT_EQ(request(2002).field(127)->value, "20260630");
}

TEST_F(AutoRenewalTest, AOneRowFailureShowsItsReason) {
    host.backend.on(2002, hostsim::Answer::Error(-1, "不在委托时间"));
    openAs(0);
    tick({0});
    click(kStop);
    // A single order shows the host's reason. A batch of three only reports how many failed.
    EXPECT_EQ(lastBox().text, "您的申请处理失败，原因是:不在委托时间");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(AutoRenewalTest, ABatchThatLosesItsCacheSumsUpWhatWasSent) {
    openAs(0);
    // The cached list vanishes while the first order is being answered, so the second row can no
    // longer be read and the loop stops after one request.
    host.backend.on(2002, [this](const hostsim::JobRecord&) {
        host.backend.dropCached("C1", kListKey);
        return hostsim::Answer::Ok();
    });
    tick({0, 1, 2});
    click(kStop);
    ASSERT_EQ(requests(2002).size(), 1u);
    const std::vector<std::string> texts = boxTexts();
    // The boxes are the question, the message about the lost cache and the summary. The order
    // already sent must still be summed up, or the window would stay busy.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "缓存JobHandler已损坏");
    EXPECT_EQ(host.gui.boxes()[1].flags, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_EQ(texts[2], "您的申请已提交");  // the one order sent, answered
    EXPECT_FALSE(host.busy());
}

TEST_F(AutoRenewalTest, RowsBeyondTheAnswerAreNotSentNorWaitedFor) {
    openAs(0);
    // The list names rows 2 and 7, but the answer has three rows, 0 to 2. Row 7 is skipped and
    // must not be counted as awaited, or the summary would not come.
    list()->replyToRowRequest("2,7,");
    click(kStop);
    ASSERT_EQ(requests(2002).size(), 1u);
    EXPECT_EQ(lastBox().text, "您的申请已提交");
    // Nothing sent at all: the batch ends without a summary.
    host.gui.Clear();
    list()->replyToRowRequest("7,");
    click(kStop);
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(requests(2002).size(), 1u);
    EXPECT_FALSE(host.busy());
}

TEST_F(AutoRenewalTest, WithoutAJobForARowTheBatchStops) {
    openAs(0);
    tick({0, 1});
    // The client now refuses to create a job, so the first row already stops the batch: one box,
    // and the window is free again.
    host.currentClient()->SetRefusesJobs(true);
    click(kStop);
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_FALSE(host.busy());
    host.currentClient()->SetRefusesJobs(false);
    host.gui.Clear();
    // The ticks are still set, so with jobs available again the same click sends both orders.
    click(kStop);  // the batch has ended
    EXPECT_EQ(requests(2002).size(), 2u);
}

TEST_F(AutoRenewalTest, AJoblessAnswerEndsBusyAndSaysSo) {
    host.backend.on(2002, hostsim::Answer::Never());
    openAs(0);
    tick({0, 1});
    click(kStop);
    ASSERT_TRUE(host.busy());
    // An answer arrives under a job number that matches no order, while two orders are pending.
    // The window must end its busy state and say so instead of waiting on.
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 424242, 2);
    host.pump();
    EXPECT_FALSE(host.busy());
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
}

}  // namespace
