// The sweep-agreement window driven as the user does: the signable and signed lists behind the
// tab, kept in the host's cache, a row filling the form, the order checked, confirmed and sent
// one at a time, and each way its answer comes back.
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "agreement_fixture.h"
#include "host/list_messages.h"
#include "support/combo_lines.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;

constexpr int kHolder = 3017, kSecurity = 12015, kName = 3208, kOperation = 12016, kAmount = 12007,
              kStart = 3213, kEnd = 3214, kTerm = 3046, kYield = 3219, kEarlyYield = 3210,
              kOrder = 2010, kTabs = 3215, kQuery = 3009;
// The tag travels with a request and tells the answers apart: list queries carry kListTag, orders
// kOrderTag. A test that posts UM_JOBANSWER by hand has to pass the matching tag as lParam.
constexpr WPARAM kListTag = 0xFFFF, kOrderTag = 0xFFFD;

// Field 1227 packs term, yield, early yield and amount between commas, so the first row gives 1天,
// 2.50, 1.20 and 1000. A fifth piece serves as the name when field 141 is empty: the second row
// shows R-001, while the first keeps GC001 and ignores its 不用.
const std::vector<hostsim::Row> kSignable = {
    {{140, "204001"}, {141, "GC001"}, {1227, "1天,2.50,1.20,1000,不用"}},
    {{140, "131810"}, {141, ""}, {1227, "1天,2.40,1.10,500,R-001"}},
};
// Signed rows have no fifth piece and add the start and end dates in fields 126 and 127 as
// yyyymmdd. The second row leaves both dates empty, to show what the form does without them.
const std::vector<hostsim::Row> kSigned = {
    {{140, "204007"},
     {141, "GC007"},
     {1227, "7天,3.10,1.30,2000"},
     {126, "20240105"},
     {127, "20250106"}},
    {{140, "204001"}, {141, "GC001"}, {1227, "1天,2.50,1.20,800"}, {126, ""}, {127, ""}},
};

class SweepAgreementTest : public qvtest::AgreementWindowTest {
protected:
    // Accounts, known securities and answers must be in place before open, because opening already
    // fills the holder combo and sends the 3308 query. Two choices matter to later tests: 131810
    // is not made known to the host, and the default holder of market 0 is SZ02 although SZ01 is
    // that market's first line.
    void SetUp() override {
        AgreementWindowTest::SetUp();
        loginAccounts({"SH01:1", "SZ01:0", "SZ02:0"});
        setDefaultHolder(0, "SZ02");
        setDefaultHolder(1, "SH01");
        knowSecurity("204001", 1);
        knowSecurity("204007", 1);
        host.backend.on(3308, hostsim::Answer::Ok(kSignable));
        host.backend.on(3310, hostsim::Answer::Ok(kSigned));
        host.backend.on(3306, hostsim::Answer::Ok({{{146, "N1"}}}));
        open("BjhgXyzq");
    }
    // A signable row ready to order: its row chosen, the amount typed.
    void readyToOrder() {
        // The row comes first because picking it writes its own amount, 1000 here; an amount typed
        // earlier would be overwritten.
        pick("0,");
        type(kAmount, "1500");
    }
};

TEST_F(SweepAgreementTest, OpensOnTheSignableListCachedAndItsSecuritiesListed) {
    EXPECT_EQ(tabTitles(kTabs), (std::vector<std::string>{"可签署协议查询", "已签署协议查询"}));
    EXPECT_EQ(qvtest::ComboLines(item(kOperation)),
              (std::vector<std::string>{"签署 #0", "注销 #1", "修改 #2"}));
    EXPECT_EQ(text(kOperation), "签署");
    EXPECT_EQ(qvtest::ComboLines(item(kHolder)),
              (std::vector<std::string>{"沪A SH01 #0", "深A SZ01 #1", "深A SZ02 #2"}));
    // The columns are announced with an unsent job of the list function.
    ASSERT_FALSE(list()->handovers().empty());
    // The first handover is the job that only announces columns, so it must be unsent; the real
    // query is counted separately below.
    EXPECT_EQ(list()->handovers()[0].function, 3308);
    EXPECT_EQ(list()->handovers()[0].mode, 18);
    EXPECT_FALSE(list()->handovers()[0].sent);

    ASSERT_EQ(requests(3308).size(), 1u);
    EXPECT_TRUE(request(3308).fields.empty());
    EXPECT_EQ(request(3308).tag, kListTag);
    // The cache key is lcxy_ followed by the function number, under the account C1, so each tab
    // has an entry of its own.
    EXPECT_TRUE(host.backend.isCached("C1", "lcxy_3308"));
    ASSERT_EQ(listMessages(NLM_FILTERFIELD).size(), 1u);
    EXPECT_EQ(listMessages(NLM_FILTERFIELD)[0].wParam, 0x2711u);
    EXPECT_EQ(listMessages(NLM_FILTERFIELD)[0].lParam, 0xFF);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Rows);
    EXPECT_EQ(qvtest::ComboLines(item(kSecurity)),
              (std::vector<std::string>{"204001 #0", "131810 #1"}));
    EXPECT_EQ(day(kEnd), "2099-12-31");
    EXPECT_FALSE(host.busy());
}

// Both dates are first set to values no row supplies. The start then proves untouched, while the
// end goes back to 2099-12-31, since signable rows carry no dates. The holder follows the
// security's market: 204001 is known in market 1, which gives SH01. For the unknown 131810 the
// combo lands on SZ01, the first line of market 0, not on the default holder SZ02 itself.
TEST_F(SweepAgreementTest, ASignableRowFillsTheFormAndKeepsTheStartDate) {
    pickDay(kStart, 2026, 3, 2);
    pickDay(kEnd, 2026, 4, 2);
    pick("0,");
    EXPECT_EQ(text(kSecurity), "204001");
    EXPECT_EQ(text(kName), "GC001");
    EXPECT_EQ(text(kTerm), "1天");
    EXPECT_EQ(text(kYield), "2.50");
    EXPECT_EQ(text(kEarlyYield), "1.20");
    EXPECT_EQ(text(kAmount), "1000");
    EXPECT_EQ(day(kStart), "2026-03-02");
    EXPECT_EQ(day(kEnd), "2099-12-31");
    EXPECT_EQ(text(kHolder), "沪A SH01");  // the default holder's market

    // The host does not know the code: the default holder of market 0, whose first line is
    // selected.
    choose(kSecurity, 1);
    EXPECT_EQ(text(kName), "R-001");  // field 141 empty: the fifth piece
    EXPECT_EQ(text(kHolder), "深A SZ01");
}

// Querying the second tab must not push out the first tab's cached answer. Unlike a signable row,
// which resets the end date, a signed row with empty dates leaves what the previous row had set,
// here 2024-01-05 and 2025-01-06.
TEST_F(SweepAgreementTest, TheSignedTabQueriesItsListAndTakesTheRowsDatesWhenGiven) {
    chooseTab(kTabs, 1);
    ASSERT_EQ(requests(3310).size(), 1u);
    EXPECT_TRUE(request(3310).fields.empty());
    EXPECT_EQ(request(3310).tag, kListTag);
    EXPECT_TRUE(host.backend.isCached("C1", "lcxy_3308"));
    EXPECT_TRUE(host.backend.isCached("C1", "lcxy_3310"));

    pick("0,");
    EXPECT_EQ(text(kName), "GC007");
    EXPECT_EQ(text(kAmount), "2000");
    EXPECT_EQ(day(kStart), "2024-01-05");
    EXPECT_EQ(day(kEnd), "2025-01-06");
    choose(kSecurity, 1);  // a row without dates leaves both
    EXPECT_EQ(text(kName), "GC001");
    EXPECT_EQ(text(kAmount), "800");
    EXPECT_EQ(day(kStart), "2024-01-05");
    EXPECT_EQ(day(kEnd), "2025-01-06");
}

// Each pass clicks the order button, expects the message and focus of one check, then mends just
// that field so that the next click gets one check further. This pins the order of the checks:
// holder, security, operation, amount.
TEST_F(SweepAgreementTest, TheOrderChecksInTurnAndPutsTheFocusOnTheFieldConcerned) {
    SendMessageA(item(kHolder), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageA(item(kOperation), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    const struct {
        const char* text;
        int focus;
    } checks[] = {
        {"请选择“股东代码”", kHolder},
        {"请选择“证券代码”", kSecurity},
        {"请选择“操作类型”", kOperation},
        {"请输入“留存金额”", kAmount},
    };
    // Entry i mends what checks[i] complains of. Choosing a security also fills the amount from
    // its row, so the operation step empties it again; otherwise the amount check would never be
    // reached.
    const std::function<void()> mend[] = {
        [&] { choose(kHolder, 1); }, [&] { choose(kSecurity, 0); },
        [&] {
            choose(kOperation, 2);
            type(kAmount, "");
        },
        [&] { type(kAmount, "abc"); },  // any text passes
    };
    for (size_t i = 0; i < std::size(checks); ++i) {
        click(kOrder);
        ASSERT_FALSE(host.gui.boxes().empty());
        EXPECT_EQ(lastBox().text, checks[i].text);
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(lastBox().owner, nullptr);
        EXPECT_EQ(focusedId(), checks[i].focus) << checks[i].text;
        mend[i]();
    }
    click(kOrder);
    ASSERT_EQ(requests(3306).size(), 1u);
    // The text goes out as typed: the check asks only that the amount is not empty.
    EXPECT_EQ(request(3306).field(148)->value, "abc");
}

// Leaving the order unanswered splits the test in two. While it is pending, another click must
// neither ask nor send; once it is answered, the form is cleared, the list is queried again
// despite its cached answer, and the host is no longer busy.
TEST_F(SweepAgreementTest, TheConfirmedOrderNamesTheHolderLineChosenLastAndIsSentOnce) {
    pickDay(kStart, 2026, 3, 2);
    readyToOrder();
    choose(kHolder, 2);  // after the row had chosen 沪A SH01
    choose(kOperation, 2);
    host.backend.on(3306, hostsim::Answer::Never());
    click(kOrder);
    const hostsim::GuiBox confirmation = lastBox();
    EXPECT_TRUE(confirmation.confirm);
    EXPECT_EQ(confirmation.caption, "自动抓取协议确认");
    EXPECT_EQ(confirmation.text,
              "操作类别: 自动抓取协议\r\n证券代码: 204001\r\n证券名称: GC001\r\n股东代码: "
              "SZ02\r\n操作类型: 修改\r\n留存金额: 1500\r\n开始日期: 20260302\r\n终止日期: "
              "20991231\r\n");
    EXPECT_EQ(confirmation.flags, 0x100021u);
    EXPECT_EQ(confirmation.owner, feature()->GetHwnd());
    ASSERT_EQ(requests(3306).size(), 1u);
    EXPECT_EQ(fields(request(3306)), (Fields{{125, "0"},
                                             {123, "SZ02"},
                                             {140, "204001"},
                                             {148, "1500"},
                                             {126, "20260302"},
                                             {127, "20991231"},
                                             {113, "2"}}));
    // The comparison above sees every value as text, so the types are checked here: 125 goes out
    // as an integer, 113 as a string.
    EXPECT_TRUE(request(3306).field(125)->isInt);
    EXPECT_FALSE(request(3306).field(113)->isInt);
    EXPECT_EQ(request(3306).tag, kOrderTag);
    EXPECT_TRUE(host.busy());

    // Counting boxes as well as requests shows that the second click stops before the
    // confirmation, not merely before sending.
    const size_t boxes = host.gui.boxes().size();
    click(kOrder);  // the first is still unanswered
    EXPECT_EQ(host.gui.boxes().size(), boxes);
    EXPECT_EQ(requests(3306).size(), 1u);

    host.answer(request(3306).id, hostsim::Answer::Ok({{{146, "N1"}}}));
    EXPECT_EQ(lastBox().text, "您的请求已提交成功，委托编号:N1");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(text(kName), "");  // cleared and asked again
    EXPECT_EQ(requests(3308).size(), 2u);
    EXPECT_FALSE(host.busy());
}

// With an empty order number in 146, the message is field 149 with its outer blanks removed, or
// the plain success text when nothing remains. An error puts its reason after a fixed opening,
// warns, and does not reload the list. The error case must come last, as the lines after the loop
// rely on the form it leaves filled.
TEST_F(SweepAgreementTest, EachAnswerOfTheOrderSaysItsOwnText) {
    const struct {
        hostsim::Answer answer;
        const char* text;
        UINT flags;
        size_t listQueries;
    } cases[] = {
        {hostsim::Answer::Ok({{{146, ""}, {149, "  已受理  "}}}), "已受理", MB_ICONINFORMATION, 1},
        {hostsim::Answer::Ok({{{146, ""}, {149, "   "}}}), "您的请求已提交成功", MB_ICONINFORMATION,
         1},
        {hostsim::Answer::Error(-1, "不在交易时间"), "您的请求申请失败，原因是: 不在交易时间",
         MB_ICONWARNING, 0},
    };
    for (const auto& c : cases) {
        // Opening and earlier cases have already sent list queries, so only the difference made by
        // this case is compared.
        const size_t queries = requests(3308).size();
        host.backend.on(3306, c.answer);
        readyToOrder();
        click(kOrder);
        EXPECT_EQ(lastBox().text, c.text);
        EXPECT_EQ(lastBox().flags, c.flags);
        EXPECT_EQ(lastBox().owner, nullptr);
        EXPECT_EQ(requests(3308).size() - queries, c.listQueries) << c.text;
    }
    EXPECT_EQ(text(kName), "GC001");  // a failure keeps the form
    click(kOrder);                    // and accepts the next order
    // Three orders from the loop and this one make four.
    EXPECT_EQ(requests(3306).size(), 4u);
}

// Either way out must leave the window ready. Refusing the confirmation sends nothing and puts the
// focus on the security. An answer whose job the host cannot find must also end the pending state,
// or the guard against a second order would block the last click.
TEST_F(SweepAgreementTest, ARefusedConfirmationOrAJoblessAnswerLeavesTheOrderButtonWorking) {
    readyToOrder();
    host.gui.answer(2);
    click(kOrder);
    EXPECT_TRUE(requests(3306).empty());
    EXPECT_EQ(focusedId(), kSecurity);

    host.backend.on(3306, hostsim::Answer::Never());
    click(kOrder);
    ASSERT_EQ(requests(3306).size(), 1u);
    post(UM_JOBANSWER, 424242, kOrderTag);  // the host lost the job
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    EXPECT_FALSE(host.busy());
    click(kOrder);
    EXPECT_EQ(requests(3306).size(), 2u);
}

// Activation reuses a cached answer, so the 3310 count stays at one while the list still receives
// a job. The entry command removes only the entry of the tab in front, and the next activation has
// to query. Picking a row reads the cached answer again, so with the entry gone it reports a
// damaged job although the rows are still displayed.
TEST_F(SweepAgreementTest, ActivationShowsTheCacheUntilTheEntryCommandDropsTheCurrentList) {
    chooseTab(kTabs, 1);
    post(UM_FEATUREINIT);
    EXPECT_EQ(requests(3310).size(), 1u);  // the cached answer shown
    EXPECT_NE(list()->handovers().back().jobId, 0);
    feature()->OnEntryCommand(0, 0);
    EXPECT_FALSE(host.backend.isCached("C1", "lcxy_3310"));
    EXPECT_TRUE(host.backend.isCached("C1", "lcxy_3308"));
    EXPECT_EQ(host.cachedAnswerCalls().back().key, "lcxy_3310");
    EXPECT_TRUE(host.cachedAnswerCalls().back().remove);
    post(UM_FEATUREINIT);
    EXPECT_EQ(requests(3310).size(), 2u);

    host.backend.dropCached("C1", "lcxy_3310");
    pick("0,");
    EXPECT_EQ(lastBox().text, "Job已损坏");
    EXPECT_EQ(lastBox().caption, "信息提示");
}

// A refresh alone queries the list but keeps the three old holders, even though the accounts have
// changed. Only a refresh that follows UM_SESSIONCHANGED reloads them and announces the columns
// again.
TEST_F(SweepAgreementTest, AChangedSessionReloadsAccountsAndColumnsAtTheNextRefresh) {
    loginAccounts({"SZ09:0"});
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(requests(3308).size(), 2u);
    EXPECT_EQ(qvtest::ComboLines(item(kHolder)).size(), 3u);
    // The count taken before the change is also the index of the first handover after it, which
    // must be the unsent column job.
    const size_t primed = list()->handovers().size();
    post(UM_SESSIONCHANGED);
    post(UM_FEATUREREFRESH);
    EXPECT_EQ(qvtest::ComboLines(item(kHolder)), (std::vector<std::string>{"深A SZ09 #0"}));
    ASSERT_GT(list()->handovers().size(), primed);
    EXPECT_FALSE(list()->handovers()[primed].sent);
    EXPECT_EQ(list()->handovers()[primed].function, 3308);
    EXPECT_EQ(requests(3308).size(), 3u);
}

TEST_F(SweepAgreementTest, AFailedListIsShownAsSuchAndNotCached) {
    // The successful answer from opening is removed first, so that a missing entry at the end can
    // only mean the failure was not stored.
    host.backend.dropCached("C1", "lcxy_3308");
    host.backend.on(3308, hostsim::Answer::Error(-1, "查询失败"));
    click(kQuery);
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Failure);
    EXPECT_FALSE(host.backend.isCached("C1", "lcxy_3308"));
    EXPECT_TRUE(host.gui.boxes().empty());
}

// The list takes its top from the tab, five pixels below it, and its right and bottom from the new
// window size, so it has to be laid out again on every resize.
TEST_F(SweepAgreementTest, TheListFillsTheWindowUnderTheTab) {
    MoveWindow(feature()->GetHwnd(), 0, 0, 900, 500, TRUE);
    const RECT tabs = rectOf(kTabs);
    const RECT listRect = rectOf(100);
    EXPECT_EQ(listRect.left, tabs.left);
    EXPECT_EQ(listRect.top, tabs.bottom + 5);
    EXPECT_EQ(listRect.right, 900);
    EXPECT_EQ(listRect.bottom, 500);
}

}  // namespace
