// The proxy-entrustment window's modes, start-up, queries and answers, driven as the host and
// the user drive it.
#include <cstring>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "host/list_messages.h"
#include "proxy_entrustment_fixture.h"

namespace qvtest {
namespace {

// Opens the window under one feature code after another and checks both what it shows and what it
// asks the back end. Answers are prepared with answer() or fail() before openCode(), refresh() or
// a tab change, because the window sends its queries during those calls. Requests are picked out
// by a pair of numbers, as in sent(2000, 807), and they add up over refreshes and reopenings, so
// later counts in a test include the earlier ones. Message boxes pile up in the same way until
// they are cleared. The constants are the control ids through which the fixture's helpers find the
// window's parts.
constexpr int kOpenEntrust = 3034, kCancelEntrust = 3035, kCancelOrders = 3036, kSetReserve = 3037,
              kReserve = 3039, kTabs = 1160, kListTitle = 1179, kRefresh = 1155, kRegister = 2010,
              kBankAccount = 1165, kFundAccount = 1162, kAmount = 3042, kSpin = 1174, kCode = 3029,
              kName = 1178, kOpenRadio = 3281, kCloseRadio = 3282, kRetained = 3214, kHolder = 3303,
              kTrigger = 1175;
constexpr UINT kStop = MB_ICONSTOP;

// F125 is the market of the account in F123. The third account, in market 8, is there to be left
// out, so the holder box ends with two lines. The UID is what the plan window shows as the fund
// account.
const char kLogin[] =
    "<ROOT><UID UID=\"F8888\"/><Gddms><Values>"
    "<Value F123=\"0011223344\" F125=\"0\"/><Value F123=\"A123456789\" F125=\"1\"/>"
    "<Value F123=\"B000000001\" F125=\"8\"/></Values></Gddms></ROOT>";

bool Checked(HWND button) {
    return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

using ProxyEntrustmentModes = ProxyEntrustmentTest;

TEST_F(ProxyEntrustmentModes, TheEntrustmentModeTakesAnyCaseAndShowsCancelInTheButtonRow) {
    // The rectangle is copied out before the second openCode(), so it can serve as the yardstick
    // for the other mode's layout.
    const RECT reserveButton = [this] {
        openCode("LC_DLWTSZ");  // keeps the template's places of the entrustment row
        return rectOf(kSetReserve);
    }();
    openCode("lc_ktxy");
    EXPECT_TRUE(visible(kCancelOrders));
    // Cancel takes over the place the reserve button has in the template, and the reserve button
    // moves to its right.
    EXPECT_EQ(rectOf(kCancelOrders).left, reserveButton.left);
    EXPECT_GT(rectOf(kSetReserve).left, reserveButton.left);
    EXPECT_FALSE(visible(kTabs));
    const auto& handovers = list()->handovers();
    // An assert, not an expect: indexing an empty vector below would be undefined.
    ASSERT_GE(handovers.size(), 1u);
    EXPECT_EQ(handovers[0].mode, 16);
    EXPECT_EQ(handovers[0].function, 2004);
    EXPECT_FALSE(handovers[0].sent);
    EXPECT_EQ(sent(2004, 2004).size(), 1u);
    EXPECT_EQ(sentFields(2000, 808), (std::vector<Fields>{{{114, "5"}}}));
}

TEST_F(ProxyEntrustmentModes, TheRetainedAmountModeHasNoListAndItsOwnForm) {
    openCode("LC_DLWTSZ");
    EXPECT_EQ(hostControl(100), nullptr);
    for (int id : {kOpenEntrust, kCancelEntrust, kSetReserve, kCancelOrders, kReserve, kRefresh})
        EXPECT_FALSE(visible(id)) << id;
    for (int id : {kOpenRadio, kCloseRadio, kRetained, kRegister}) EXPECT_TRUE(visible(id)) << id;
    EXPECT_EQ(text(kRegister), "确 定");
    EXPECT_LT(rectOf(kOpenRadio).top, rectOf(kRetained).top);
    EXPECT_LT(rectOf(kRetained).bottom, rectOf(kRegister).top);
    // Only the top is compared: the form must keep its height in the window when the window grows.
    const RECT before = rectOf(kRetained);
    MoveWindow(feature()->GetHwnd(), 0, 0, 900, 500, TRUE);
    host.pump();
    EXPECT_EQ(rectOf(kRetained).top, before.top);
}

TEST_F(ProxyEntrustmentModes, ThePlanModesShowTheirTabsTitlesAndLists) {
    openCode("LC_TSHGZZJH");
    // One structure and one buffer serve all three tabs. Each pass overwrites tabText, so the text
    // is copied into a string at once. The local name hides the fixture's item(), hence this->item
    // in the loop.
    TCITEMA item{};
    char tabText[32];
    item.mask = TCIF_TEXT;
    item.pszText = tabText;
    item.cchTextMax = sizeof tabText;
    std::vector<std::string> tabs;
    for (int tab = 0; tab < 3; ++tab) {
        SendMessageA(this->item(kTabs), TCM_GETITEMA, tab, reinterpret_cast<LPARAM>(&item));
        tabs.push_back(tabText);
    }
    // The trailing blanks belong to the captions; the comparison is exact.
    EXPECT_EQ(tabs, (std::vector<std::string>{"登 记 ", "修 改 ", "取 消 "}));
    EXPECT_TRUE(visible(kTabs));
    EXPECT_TRUE(visible(kRefresh));
    EXPECT_EQ(hostText(kListTitle), "产品查询 ");
    EXPECT_EQ(hostText(kRegister), "登 记 ");
    EXPECT_FALSE(enabled(kTrigger));
    EXPECT_TRUE(enabled(kCode));
    EXPECT_EQ(rectOf(kRefresh).bottom, rectOf(kListTitle).bottom);
    EXPECT_EQ(sent(1836, 1836).size(), 1u);
    // The list records every kind of message, so the mode changes are filtered out first. Only the
    // first two are fixed, 18 and then 16; later ones are allowed.
    std::vector<int> modes;
    for (const hostsim::ListMessage& m : list()->messages())
        if (m.message == NLM_SETMODE) modes.push_back(static_cast<int>(m.wParam));
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ((std::vector<int>{modes[0], modes[1]}), (std::vector<int>{18, 16}));

    // Changing the tab sends that tab's own query: 1836 went out at the opening, 1834 goes out
    // here.
    ASSERT_TRUE(chooseTab(kTabs, 1));
    EXPECT_EQ(hostText(kListTitle), "申请查询 ");
    EXPECT_EQ(hostText(kRegister), "修 改 ");
    EXPECT_TRUE(visible(kTrigger));
    EXPECT_EQ(sent(1834, 1834).size(), 1u);
    ASSERT_TRUE(chooseTab(kTabs, 2));
    EXPECT_TRUE(visible(kCancelOrders));
    EXPECT_EQ(hostText(kCancelOrders), "撤  单");
    EXPECT_FALSE(visible(kCode));
    EXPECT_FALSE(visible(kRegister));

    // The same feature code as above, but with qsid 47 the code box is locked, where the default
    // left it open.
    openCode("LC_TSHGZZJH", {.qsid = 47});
    EXPECT_FALSE(enabled(kCode));
    openCode("LC_TSHGYZT");
    EXPECT_EQ(hostText(kListTitle), "查询转账");
    EXPECT_EQ(sent(1840, 1840).size(), 1u);
    EXPECT_FALSE(enabled(kBankAccount));
    EXPECT_EQ(pickerDate(1173).wYear, 2999);
}

TEST_F(ProxyEntrustmentModes, TheListFillsTheWindowBelowTheButtonRow) {
    openCode("LC_KTXY");
    MoveWindow(feature()->GetHwnd(), 0, 0, 800, 500, TRUE);
    host.pump();
    RECT client{};
    GetClientRect(feature()->GetHwnd(), &client);
    // The list keeps 5 from the left, the right and the button row, but runs down to the very
    // bottom. In a client area 800 wide its right edge is at 795.
    const RECT list = rectOf(100);
    EXPECT_EQ(list.left, 5);
    EXPECT_EQ(list.top, rectOf(kOpenEntrust).bottom + 5);
    EXPECT_EQ(list.right, client.right - 5);
    EXPECT_EQ(list.bottom, client.bottom);
}

using ProxyEntrustmentStart = ProxyEntrustmentTest;

TEST_F(ProxyEntrustmentStart, AHandOverAskingForThePermissionOpensItAndNothingElse) {
    // The gate finds the permission missing and the user opens it now: the gate's record.
    answer(1832, 0, {{{1223, "1"}, {149, "未开通权限"}}});
    // The reply must be waiting before the window opens, since the question comes up during the
    // opening.
    host.gui.answer(1);
    openCode("LC_TSHGZZJH", {.qsid = 47});
    EXPECT_TRUE(host.handover.IsEmpty());
    ASSERT_EQ(host.featureCalls().size(), 1u);
    EXPECT_EQ(host.featureCalls()[0].operation, "OpenFeature");
    EXPECT_EQ(host.featureCalls()[0].code, "BJHGWQ");
    EXPECT_EQ(host.featureCalls()[0].argument, 1);
    // One request in all means that the plan query 1836 was not sent either.
    ASSERT_EQ(host.backend.sent().size(), 1u) << "the gate's check only";
    EXPECT_EQ(host.backend.sent()[0]->tag, 0u);

    // The second hand-over carries "0" in field 113. The feature calls stay at the one from the
    // opening, while 1836 goes from none to one: the window now loads its list instead of opening
    // the permission.
    host.handover.Fill("LC_TSHG_ZZJH_YZT", {{113, "0"}});
    activate();
    EXPECT_TRUE(host.handover.IsEmpty());
    EXPECT_EQ(host.featureCalls().size(), 1u);
    EXPECT_EQ(sent(1836, 1836).size(), 1u);
}

TEST_F(ProxyEntrustmentStart, TheEntrustmentStateShowsTheAmountTheButtonsAndIsStored) {
    answer(2000, 808, {{{154, "12.5"}, {113, "1"}, {1217, "1"}}});
    openCode("LC_KTXY");
    EXPECT_EQ(text(kReserve), "12.50");
    EXPECT_FALSE(enabled(kOpenEntrust));
    EXPECT_TRUE(enabled(kCancelEntrust));
    EXPECT_EQ(storedSignStatus(), "1");
    // An empty state counts as "0". The empty one comes last, so the stored status checked after
    // the loop is the one left by it.
    for (const char* state : {"0", ""}) {
        answer(2000, 808, {{{154, "0"}, {113, "0"}, {1217, state}}});
        refresh();
        EXPECT_TRUE(enabled(kOpenEntrust)) << state;
        EXPECT_FALSE(enabled(kCancelEntrust)) << state;
    }
    EXPECT_EQ(storedSignStatus(), "0");
    fail(2000, 808, "查询失败");
    refresh();
    EXPECT_TRUE(boxes().empty());
    // One list query from the opening, two from the loop and one from the refresh whose state
    // query failed: that failure neither shows a box nor holds back the list.
    EXPECT_EQ(sent(2004, 2004).size(), 4u);
    EXPECT_EQ(host.busyCalls().back(), FALSE);
}

TEST_F(ProxyEntrustmentStart, TheListAnswerIsCachedAndShownWithTickBoxesOrItsFailure) {
    answer(2004, 2004, {{{146, "H1"}}, {{146, "H2"}}});
    openCode("LC_KTXY");
    // The cache key is the feature code joined to the function number, kept under the client's id.
    EXPECT_TRUE(host.backend.isCached("C1", "LC_KTXY_2004"));
    EXPECT_TRUE(list()->handovers().back().tickable);
    bool reset = false;
    for (const hostsim::ListMessage& m : list()->messages())
        reset |= m.message == NLM_FILTERFIELD && m.wParam == 0x2711 && m.lParam == 0xff;
    EXPECT_TRUE(reset);
    fail(2004, 2004, "列表失败");
    refresh();
    // A failed list query is handed to the list itself, in mode 1, so no box appears.
    EXPECT_EQ(list()->handovers().back().mode, 1);
    EXPECT_TRUE(boxes().empty());
}

using ProxyEntrustmentRetained = ProxyEntrustmentTest;

TEST_F(ProxyEntrustmentRetained, TheAgreementStateIsAskedAndWaitedFor) {
    answer(2000, 0, {{{1223, "1"}}});
    answer(2000, 807, {{{1223, "1"}, {149, "300"}}});
    openCode("LC_DLWTSZ", {.shanghaiHolder = "A123456789"});
    const auto asked = sent(2000, 0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(fields(*asked[0]), (Fields{{125, "1"}, {123, "A123456789"}, {114, "3"}}));
    // The agreement query is synchronous because its answer decides whether the setting query 807
    // follows at all.
    EXPECT_EQ(asked[0]->mode, hostsim::SendMode::Sync);
    EXPECT_EQ(sentFields(2000, 807), (std::vector<Fields>{{{114, "1"}}}));
    EXPECT_TRUE(Checked(item(kOpenRadio)));
    EXPECT_EQ(text(kRetained), "300");

    answer(2000, 807, {{{1223, "2"}, {149, "400"}}});
    // Ticks a radio for the refresh to clear; a tick that survived would show up below.
    click(kCloseRadio);
    refresh();  // the radios are cleared first, then left by "2"
    EXPECT_FALSE(Checked(item(kOpenRadio)));
    EXPECT_FALSE(Checked(item(kCloseRadio)));
    EXPECT_EQ(text(kRetained), "400");
}

TEST_F(ProxyEntrustmentRetained, AnUnsignedAgreementOffersTheSigningFeature) {
    // The setting names the feature to open after a yes, and has to be in place before the window
    // asks.
    std::strcpy(g_Settings.DLWTSZ_YWKT_GNID, "XYQS");
    answer(2000, 0, {{{1223, "0"}}});
    host.gui.answer(IDYES);
    openCode("LC_DLWTSZ");
    // 0x44 is MB_YESNO with MB_ICONINFORMATION, so the reply prepared above is IDYES.
    EXPECT_EQ(boxes(),
              (std::vector<Box>{{"您需要签署具备“代理委托设置”条款的新版协议才能使用此功能，"
                                 "是否现在签署？",
                                 "信息提示", 0x44}}));
    ASSERT_EQ(host.featureCalls().size(), 1u);
    EXPECT_EQ(host.featureCalls()[0].code, "XYQS");
    // Without a signed agreement the setting is not queried, and the form falls back to closed
    // with an amount of 0.
    EXPECT_TRUE(Checked(item(kCloseRadio)));
    EXPECT_EQ(text(kRetained), "0");
    EXPECT_TRUE(sent(2000, 807).empty());
}

TEST_F(ProxyEntrustmentRetained, NoAnswerWithinTenSecondsIsACommunicationTimeOut) {
    answers[{2000, 0}] = hostsim::Answer::Never();
    openCode("LC_DLWTSZ");
    EXPECT_EQ(boxes(), (std::vector<Box>{{"通讯超时", "信息提示", kStop}}));
    // A single wait of 10000 milliseconds: the time-out is not followed by another try.
    EXPECT_EQ(sent(2000, 0)[0]->waits, (std::vector<uint32_t>{10000}));
    // Empties the recorded boxes, or the comparison below would also find the time-out box.
    host.gui.Clear();
    fail(2000, 0, "无权限");
    refresh();
    EXPECT_EQ(boxes(), (std::vector<Box>{{"无权限", "信息提示", kStop}}));
}

TEST_F(ProxyEntrustmentRetained, Broker51AsksTheSettingOfTheChosenAccount) {
    host.currentClient()->loginProfile.LoadXml(kLogin);
    answer(2000, 807, {{{1223, "1"}, {149, "1500"}}});
    openCode("LC_DLWTSZ", {.qsid = 51});
    // For qsid 51 the agreement is not checked; the window goes straight to the setting query.
    EXPECT_TRUE(sent(2000, 0).empty());
    EXPECT_EQ(SendMessageA(item(kHolder), CB_GETCOUNT, 0, 0), 2);  // market 8 has no line
    EXPECT_TRUE(visible(kReserve));
    EXPECT_FALSE(visible(kOpenRadio));
    EXPECT_TRUE(visible(3005));
    const auto queries = sent(2000, 807);
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(fields(*queries[0]), (Fields{{114, "1"}, {123, "0011223344"}, {125, "0"}}));
    // fields() compares texts only, so the integer type of the market field needs a check of its
    // own.
    EXPECT_TRUE(queries[0]->field(125)->isInt);
    EXPECT_EQ(text(kReserve), "1500.00");
    ASSERT_TRUE(choose(kHolder, 1));
    EXPECT_EQ(fields(*sent(2000, 807).back()),
              (Fields{{114, "1"}, {123, "A123456789"}, {125, "1"}}));

    // With no accounts in the profile the reopened window sends nothing, so the count stays at
    // two: one from the first opening and one from the choice of the second account.
    host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values/></Gddms></ROOT>");
    openCode("LC_DLWTSZ", {.qsid = 51});
    EXPECT_TRUE(sent(2000, 807).size() == 2u);  // no account, no query
}

using ProxyEntrustmentPlans = ProxyEntrustmentTest;

TEST_F(ProxyEntrustmentPlans, TheBankAccountIsTheFirstInRenminbi) {
    host.currentClient()->loginProfile.LoadXml(kLogin);
    // Field 132 is the currency and "0" passes the filter. The first row has "1" and is skipped,
    // so the box holds only the second row's account.
    answer(908, 908,
           {{{132, "1"}, {1102, "USD-1"}}, {{132, "0"}, {1102, "6222-01"}, {1101, "ICBC"}}});
    openCode("LC_TSHGYZT");
    EXPECT_EQ(text(kFundAccount), "F8888");
    EXPECT_TRUE(host.backend.isCached("C1", "ZZYHCX"));
    EXPECT_EQ(SendMessageA(item(kBankAccount), CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(text(kBankAccount), "6222-01");
    refresh();
    EXPECT_EQ(sent(908, 908).size(), 1u);  // served from the cache

    // As long as the answer is cached a refresh does not ask again, so the entry must go before a
    // new answer can take effect.
    host.backend.dropCached("C1", "ZZYHCX");
    // An empty currency is not taken for "0": the row is dropped and the box stays empty.
    answer(908, 908, {{{132, ""}, {1102, "X"}}});
    refresh();
    EXPECT_EQ(SendMessageA(item(kBankAccount), CB_GETCOUNT, 0, 0), 0);

    host.backend.dropCached("C1", "ZZYHCX");
    fail(908, 908, "银行未签约");
    refresh();
    // Read from the raw records because the owner is checked as well, which the text, caption and
    // flags of a Box do not hold.
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(host.gui.boxes()[0].caption, "提示");
    EXPECT_EQ(host.gui.boxes()[0].flags, kStop);
    EXPECT_EQ(host.gui.boxes()[0].owner, nullptr);
}

TEST_F(ProxyEntrustmentPlans, AChosenRowFillsTheFormAndAsksTheSecurityName) {
    // The name is asked only for a code the host knows; the market given here comes back as field
    // 125 of that query.
    host.currentClient()->user().KnowSecurity("204001", {.market = 1});
    answer(1836, 1836,
           {{{391, "100001"}}, {{391, "100002"}}, {{391, "100003"}}, {{391, "204001"}}});
    answer(1834, 1834, {{{391, "204001"}, {301, "5000"}}});
    answer(1832, 1832, {{{392, "GC001"}}});
    openCode("LC_TSHGZZJH");
    // Rows count from zero, so "3," picks the fourth, 204001.
    list()->choose("3,");
    host.pump();
    EXPECT_EQ(text(kCode), "204001");
    EXPECT_EQ(text(kAmount), "");
    EXPECT_EQ(sentFields(1832, 1832),
              (std::vector<Fields>{{{234, "0"}, {125, "1"}, {123, ""}, {391, "204001"}}}));
    EXPECT_EQ(text(kName), "GC001");

    ASSERT_TRUE(chooseTab(kTabs, 1));
    // Changing the tab empties the form, so the code seen after the next choice comes from the
    // 1834 row.
    EXPECT_EQ(text(kCode), "");
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(text(kAmount), "5000");
    EXPECT_EQ(sent(1832, 1832).size(), 2u);

    answer(1834, 1834, {{{391, "999999"}}});
    refresh();
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(sent(1832, 1832).size(), 2u);  // the host does not know the code
    EXPECT_FALSE(host.busy());
}

TEST_F(ProxyEntrustmentPlans, AListNoticeWithoutTheCachedAnswerSaysSo) {
    openCode("LC_TSHGZZJH");
    // The row's data is read from the cached answer when the choice is made, not kept by the
    // window, so dropping the entry after the opening is enough to provoke the message.
    host.backend.dropCached("C1", "LC_TSHGZZJH_1836");
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(boxes(), (std::vector<Box>{{"Job缓存已损坏", "信息提示", 0x41}}));
}

TEST_F(ProxyEntrustmentPlans, TheCodeTakesDigitsAndTheSpinStepsByAThousand) {
    answer(1834, 1834, {{{391, "204001"}, {301, "7000"}}});
    openCode("LC_TSHGZZJH");
    ASSERT_TRUE(chooseTab(kTabs, 1));
    ASSERT_TRUE(type(kCode, "2040"));
    // The letter is refused by putting the former text back, and the caret must return to the end,
    // at 4, so that typing can go on.
    ASSERT_TRUE(type(kCode, "2040x"));
    EXPECT_EQ(text(kCode), "2040");
    DWORD start = 0, end = 0;
    SendMessageA(item(kCode), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 4u);
    // The completed code matches a row of the cached 1834 answer, whose field 301 fills the
    // amount.
    ASSERT_TRUE(type(kCode, "204001"));
    EXPECT_EQ(text(kAmount), "7000");  // the cached application's amount

    // A step down from 500 would give -500 and stops at 0 instead; the step up then gives 1000.
    ASSERT_TRUE(type(kAmount, "500"));
    ASSERT_TRUE(spin(kSpin, false));
    EXPECT_EQ(text(kAmount), "0");
    ASSERT_TRUE(spin(kSpin, true));
    EXPECT_EQ(text(kAmount), "1000");
}

}  // namespace
}  // namespace qvtest
