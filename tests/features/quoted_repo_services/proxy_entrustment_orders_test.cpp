// The proxy-entrustment window's orders: the entrustment opened, cancelled and changed through
// the pop-up, the retained amount, the batch cancel of ticked rows and the two plans.
#include <cstring>
#include <string_view>

#include <gtest/gtest.h>

#include "core/holder_accounts.h"
#include "core/protected_text.h"
#include "core/settings.h"
#include "features/quoted_repo_services/proxy_entrustment/dlg_lc_dlwt.h"
#include "proxy_entrustment_fixture.h"
#include "win32sim/win32sim.h"

namespace qvtest {
namespace {

// The window's plan amount and the pop-up's amount share the id 3042 but sit in different windows,
// hence two names.
constexpr int kOpenEntrust = 3034, kCancelEntrust = 3035, kCancelOrders = 3036, kSetReserve = 3037,
              kTabs = 1160, kRegister = 2010, kAmount = 3042, kCode = 3029, kOpenRadio = 3281,
              kCloseRadio = 3282, kRetained = 3214, kTrigger = 1175, kPassword = 1157,
              kPopupAmount = 3042, kPopupConfirm = 3044, kPopupClose = 3045;
constexpr UINT kPopup = 3004, kAgreement = 3013;
constexpr UINT kInfo = MB_ICONINFORMATION, kStop = MB_ICONSTOP;

// Fields 146 and 1227 differ in each row so that a mix-up shows: the confirmation names WT002,
// while the cancel sends HT002.
const std::vector<hostsim::Row> kOrders = {
    {{146, "WT001"}, {142, "20240304"}, {1227, "HT001"}},
    {{146, "WT002"}, {142, "20240305"}, {1227, "HT002"}},
};

std::vector<std::pair<size_t, bool>> g_wiped;  // each wiped buffer: its size, all zeros
// Probe for the wiping of clear text, a plain function that keeps its findings in the global
// g_wiped. It notes the size, which tells the buffers apart, and whether all bytes were zero when
// it was called.
void RecordWipe(const void* buffer, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    bool zero = true;
    for (std::size_t i = 0; i < size; ++i) zero &= bytes[i] == 0;
    g_wiped.emplace_back(size, zero);
}

class ProxyEntrustmentOrders : public ProxyEntrustmentTest {
protected:
    void TearDown() override {
        // The probe goes first, so wipes made while the window is torn down are not recorded, and
        // the next test starts with none installed.
        SetClearTextProbe(nullptr);
        g_wiped.clear();
        ProxyEntrustmentTest::TearDown();
    }
    // The pop-up, when it opens, gets the amount and OK; the right check and order answer.
    void onPopup(const std::string& amount) {
        // The handler stays in place for later openings of the template until another replaces it,
        // which is why popups can count over several clicks. It pumps inside the modal run, so the
        // check and the order are answered while the pop-up is open.
        host.onModal(kPopup, [this, amount](HWND hwnd) {
            hostsim::Window popup(hwnd);
            ++popups;
            popup.type(kPopupAmount, amount);
            popup.click(kPopupConfirm);
            host.pump();
        });
    }
    int popups = 0;
};

TEST_F(ProxyEntrustmentOrders, OpeningShowsTheAgreementOnlyToASignedAccountWithAnAddress) {
    answer(2000, 808, {{{154, "0"}, {113, "1"}, {1217, "0"}}});
    answer(2000, 807, {{{149, "1"}}});
    openCode("LC_KTXY");
    onPopup("1000");
    host.gui.answer(IDOK);  // the question
    host.gui.answer(IDOK);  // the pop-up's question
    ASSERT_TRUE(click(kOpenEntrust));
    EXPECT_EQ(popups, 1);  // no address: no agreement, though signed
    EXPECT_EQ(std::get<0>(boxes()[0]), "您是否确认开通代理委托?");
    EXPECT_EQ(std::get<2>(boxes()[0]), 0x41u);
    EXPECT_EQ(sentFields(2000, 804), (std::vector<Fields>{{{114, "0"}, {1227, "1000"}}}));
    EXPECT_EQ(sent(2000, 808).size(), 2u);

    std::strcpy(g_Settings.DLWTXYSURL, "https://broker.example/dlwt");
    struct Seen {
        bool opened = false;
        std::string caption;
        RECT rect{};
    } seen;
    // The handler looks at the agreement and presses nothing, so the modal run ends without a
    // confirmation and the opening stops there.
    host.onModal(kAgreement, [&seen](HWND hwnd) {
        seen.opened = true;
        seen.caption = hostsim::WindowText(hwnd);
        GetWindowRect(hwnd, &seen.rect);
    });  // closed without confirming
    ASSERT_TRUE(click(kOpenEntrust));
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.caption, "代理委托协议书");
    EXPECT_EQ(seen.rect.left, 0);
    EXPECT_EQ(seen.rect.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(sent(2000, 808).size(), 2u);  // refused: not even the state query

    // Stored states 0 and -1 skip the agreement although the address is set; the two openings take
    // popups from 1 to 3.
    for (const char* state : {"0", "-1"}) {
        seen.opened = false;
        host.userProfile.LoadXml(std::string("<ROOT><A1_DlwtSignStatus SignStatus=\"") + state +
                                 "\"/></ROOT>");
        ASSERT_TRUE(click(kOpenEntrust));
        EXPECT_FALSE(seen.opened) << state;
    }
    EXPECT_EQ(popups, 3);

    // State 1 calls for the agreement again. Without a main window the click ends like a refusal:
    // no pop-up and no state query.
    host.userProfile.LoadXml("<ROOT><A1_DlwtSignStatus SignStatus=\"1\"/></ROOT>");
    host.setMainWindow(nullptr);
    const size_t states = sent(2000, 808).size();
    ASSERT_TRUE(click(kOpenEntrust));
    EXPECT_EQ(popups, 3);
    EXPECT_EQ(sent(2000, 808).size(), states);
}

TEST_F(ProxyEntrustmentOrders, TheReservedAmountGoesThroughThePopupAndTheStateIsAskedAgain) {
    openCode("LC_KTXY");
    host.onModal(kPopup, [](HWND hwnd) { hostsim::Window(hwnd).click(kPopupClose); });
    ASSERT_TRUE(click(kSetReserve));
    EXPECT_EQ(std::get<0>(boxes().back()), "您是否确认修改预留金额?");
    EXPECT_EQ(win32sim::Dialogs().back().templateId, kPopup);
    EXPECT_EQ(sent(2000, 808).size(), 2u);  // cancelled, still asked

    // The question comes before the pop-up, so declining it leaves the state count at 2.
    host.gui.answer(IDCANCEL);
    ASSERT_TRUE(click(kSetReserve));
    EXPECT_EQ(sent(2000, 808).size(), 2u);
}

TEST_F(ProxyEntrustmentOrders, CancellingTheEntrustmentShowsItsTextWithTheStopIcon) {
    // An empty field 149 makes the window use its own success text, shown here with the stop icon
    // though the call succeeded.
    answer(2000, 805, {{{149, ""}}});
    openCode("LC_KTXY");
    ASSERT_TRUE(click(kCancelEntrust));
    EXPECT_EQ(sentFields(2000, 805), (std::vector<Fields>{{{114, "2"}}}));
    EXPECT_EQ(boxes().back(), (Box{"代理权限取消成功，当日生效！", "信息提示", kStop}));
    EXPECT_EQ(sent(2000, 808).size(), 2u);
    fail(2000, 805, "撤销失败");
    ASSERT_TRUE(click(kCancelEntrust));
    EXPECT_EQ(boxes().back(), (Box{"撤销失败", "信息提示", kStop}));
    EXPECT_EQ(sent(2000, 808).size(), 2u);
}

TEST_F(ProxyEntrustmentOrders, TheRetainedAmountChecksItsInputsAndTheAgreement) {
    // Tag 0 is the agreement state the window asks for on opening. With it failed, the register
    // button has no state to go by and repeats the query after its own input checks.
    fail(2000, 0, "暂停服务");
    openCode("LC_DLWTSZ", {.shanghaiHolder = "A123456789"});
    host.gui.Clear();
    ASSERT_TRUE(click(kRegister));  // no radio chosen
    EXPECT_TRUE(boxes().empty());
    ASSERT_TRUE(click(kOpenRadio));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(boxes().back(), (Box{"请输入留存金额", "信息提示", kInfo}));
    EXPECT_EQ(focusedId(), kRetained);
    ASSERT_TRUE(type(kRetained, "10a"));
    EXPECT_EQ(text(kRetained), "10");
    ASSERT_TRUE(type(kRetained, "100"));
    ASSERT_TRUE(click(kRegister));  // the state is asked again now
    EXPECT_EQ(boxes().back(), (Box{"暂停服务", "信息提示", kInfo}));
    EXPECT_EQ(sent(2000, 0).size(), 2u);

    // With 0 in field 1223 the window puts a question first; its flags 0x44 are MB_YESNO with the
    // information icon. IDNO ends the click before the amount goes out under tag 806.
    answer(2000, 0, {{{1223, "0"}}});
    host.gui.answer(IDNO);
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(std::get<2>(boxes().back()), 0x44u);
    EXPECT_TRUE(sent(2000, 806).empty());
}

TEST_F(ProxyEntrustmentOrders, TheRetainedAmountIsSentWithTheChosenSwitch) {
    answer(2000, 0, {{{1223, "1"}}});
    // The C++ literal holds backslash, r, backslash, n as four characters; the window turns them
    // into a real line break before showing the text.
    answer(2000, 806, {{{149, "ok\\r\\nnext"}}});
    openCode("LC_DLWTSZ", {.shanghaiHolder = "A123456789"});
    ASSERT_TRUE(click(kOpenRadio));
    ASSERT_TRUE(type(kRetained, "100"));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(sentFields(2000, 806),
              (std::vector<Fields>{
                  {{125, "1"}, {123, "A123456789"}, {114, "4"}, {148, "100"}, {1227, "1"}}}));
    EXPECT_EQ(boxes().back(), (Box{"ok\r\nnext", "信息提示", kInfo}));
    EXPECT_EQ(sent(2000, 807).size(), 2u);  // the setting asked again

    answer(2000, 806, {{{149, ""}}});
    answer(2000, 807, {{{1223, "0"}, {149, "100"}}});  // keeps the switch where the user put it
    ASSERT_TRUE(click(kCloseRadio));
    ASSERT_TRUE(type(kRetained, "0"));
    ASSERT_TRUE(click(kRegister));
    // Index 4 is field 1227, the switch, now 0 for the closing radio; index 3 is field 148, the
    // amount, where 0 is accepted.
    EXPECT_EQ(std::get<1>(sentFields(2000, 806).back()[4]), "0");
    EXPECT_EQ(std::get<1>(sentFields(2000, 806).back()[3]), "0");
    EXPECT_EQ(std::get<0>(boxes().back()), "您的请求已提交成功");
}

TEST_F(ProxyEntrustmentOrders, Broker51SendsTheAmountForTheChosenAccount) {
    // The profile is loaded before openCode because the window takes its account list from it;
    // index 1 chosen below is the second value, A123456789 with 1 in field 125.
    host.currentClient()->loginProfile.LoadXml(
        "<ROOT><Gddms><Values><Value F123=\"0011223344\" F125=\"0\"/>"
        "<Value F123=\"A123456789\" F125=\"1\"/></Values></Gddms></ROOT>");
    openCode("LC_DLWTSZ", {.qsid = 51});
    ASSERT_TRUE(choose(3303, 1));
    ASSERT_TRUE(type(kRetained, "0"));
    ASSERT_TRUE(click(kRegister));
    const auto orders = sent(2000, 806);
    ASSERT_EQ(orders.size(), 1u);
    // For this broker field 114 leads, fields 123 and 125 come last, and 1227 goes as 1 though no
    // radio was pressed.
    EXPECT_EQ(fields(*orders[0]),
              (Fields{{114, "4"}, {148, "0"}, {1227, "1"}, {123, "A123456789"}, {125, "1"}}));
    EXPECT_TRUE(orders[0]->field(125)->isInt);
    EXPECT_EQ(text(kRetained), "");

    // With no holder in the profile nothing can be chosen, and the order stops at the missing
    // account.
    host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values/></Gddms></ROOT>");
    openCode("LC_DLWTSZ", {.qsid = 51});
    ASSERT_TRUE(type(kRetained, "100"));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(boxes().back(), (Box{"请选择“股东代码”", "信息提示", kInfo}));
    EXPECT_EQ(sent(2000, 806).size(), 1u);
}

using ProxyEntrustmentBatch = ProxyEntrustmentOrders;

TEST_F(ProxyEntrustmentBatch, OneTickedOrderIsAskedAboutAndCancelledByItsContract) {
    answer(2004, 2004, kOrders);
    // Cancels carry the number of ticked rows as their tag: 1 here, 2 in the two-row tests.
    answer(2002, 1, {{{149, ""}}});
    openCode("LC_KTXY");
    // The list replies with row indexes from zero, each followed by a comma; an empty reply means
    // nothing is ticked, and "1," below is the second order.
    list()->replyToRowRequest("");
    ASSERT_TRUE(click(kCancelOrders));
    EXPECT_EQ(boxes().back(),
              (Box{"请选择您要撤消的交易单!\r\n您可以双击列表中的记录进行撤单。", "提示", kInfo}));

    list()->replyToRowRequest("1,");
    ASSERT_TRUE(click(kCancelOrders));
    // The result box follows the question, so the question is second from the end. Its flags 0x21
    // are MB_OKCANCEL with the question icon.
    const auto& asked = host.gui.boxes()[host.gui.boxes().size() - 2];
    EXPECT_EQ(asked.text, "操作类别: 代理委托撤单\r\n合同编号: WT002\r\n委托日期: 20240305\r\n");
    EXPECT_EQ(asked.caption, "委托确认");
    EXPECT_EQ(asked.flags, 0x21u);
    EXPECT_EQ(sentFields(2002, 1),
              (std::vector<Fields>{{{115, "2"}, {146, "HT002"}, {142, "20240305"}}}));
    EXPECT_EQ(boxes().back(), (Box{"您的申请已提交", "提示", kInfo}));
    EXPECT_EQ(sent(2004, 2004).size(), 2u);
    EXPECT_FALSE(host.busy());

    fail(2002, 1, "已成交");
    list()->choose("0,");  // a double-click runs the same road
    host.pump();
    EXPECT_EQ(boxes().back(), (Box{"您的申请处理失败，原因是:已成交", "提示", kStop}));
}

TEST_F(ProxyEntrustmentBatch, TwoRowsAreCountedAndSummedUpOnceBothAnswersAreIn) {
    answer(2004, 2004, kOrders);
    // The back end holds back both answers, so the test can hand them over one at a time by job id
    // and see that the first brings up no summary.
    answers[{2002, 2}] = hostsim::Answer::Never();
    openCode("LC_KTXY");
    list()->replyToRowRequest("0,1,");
    ASSERT_TRUE(click(kCancelOrders));
    EXPECT_EQ(boxes().back(), (Box{"共有2笔委托需要提交，请确认？", "提示", 0x21}));
    const auto jobs = sent(2002, 2);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(host.busy());
    ASSERT_TRUE(host.answer(jobs[0]->id, hostsim::Answer::Ok()));
    EXPECT_EQ(std::get<0>(boxes().back()), "共有2笔委托需要提交，请确认？");
    ASSERT_TRUE(host.answer(jobs[1]->id, hostsim::Answer::Error(-1, "已撤")));
    // The counts are shown when the results are mixed; the loop below covers equal results, which
    // get the single-order texts.
    EXPECT_EQ(boxes().back(), (Box{"请求发送完成，总次数2,成功次数1,失败次数1", "提示", kInfo}));
    EXPECT_FALSE(host.busy());

    struct Case {
        bool firstFails, secondFails;
        Box summary;
    };
    // When both fail, the text of the later failure, B, is the one shown.
    for (const Case& c : {Case{false, false, {"您的申请已提交", "提示", kInfo}},
                          Case{true, true, {"您的申请处理失败，原因是:B", "提示", kStop}}}) {
        list()->replyToRowRequest("0,1,");
        ASSERT_TRUE(click(kCancelOrders));
        const auto pair = sent(2002, 2);
        // Jobs of earlier rounds stay in the list: it holds 4 in the first pass and 6 in the
        // second, so this round's pair is the last two.
        const size_t n = pair.size();
        host.answer(pair[n - 2]->id,
                    c.firstFails ? hostsim::Answer::Error(-1, "A") : hostsim::Answer::Ok());
        host.answer(pair[n - 1]->id,
                    c.secondFails ? hostsim::Answer::Error(-1, "B") : hostsim::Answer::Ok());
        EXPECT_EQ(boxes().back(), c.summary);
    }
}

TEST_F(ProxyEntrustmentBatch, RowsTheCachedListLacksAreNotWaitedFor) {
    answer(2004, 2004, kOrders);
    answer(2002, 2, {});
    openCode("LC_KTXY");
    // Row 7 is beyond the two cached orders. The tag stays 2, the number of rows ticked, while a
    // single cancel goes out and its answer alone ends the batch and the busy state.
    list()->replyToRowRequest("1,7,");
    ASSERT_TRUE(click(kCancelOrders));
    EXPECT_EQ(sent(2002, 2).size(), 1u);
    EXPECT_EQ(boxes().back(), (Box{"您的申请已提交", "提示", kInfo}));
    EXPECT_FALSE(host.busy());
}

using ProxyEntrustmentPlanOrders = ProxyEntrustmentOrders;

TEST_F(ProxyEntrustmentPlanOrders, ASecuritiesPlanIsAskedCheckedAndSentPerTab) {
    // The code must be known to the host with its market, since the order's field 125 takes that
    // 1.
    host.currentClient()->user().KnowSecurity("204001", {.market = 1});
    LoadSettingsHolders({{"0099887766", 0}});
    answer(1832, 0, {{{1223, "0"}}});
    answer(1830, 1830, {});
    openCode("LC_TSHGZZJH");
    ASSERT_TRUE(type(kCode, "204001"));
    ASSERT_TRUE(type(kAmount, "5000"));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(host.gui.boxes()[0].text,
              "操作类别: 岚采达登记\r\n证券代码: 204001\r\n预留金额: 5000\r\n\r\n是否继续？");
    EXPECT_EQ(host.gui.boxes()[0].caption, "委托确认");
    EXPECT_EQ(host.gui.boxes()[0].flags, 0x41u);
    EXPECT_EQ(sentFields(1832, 0), (std::vector<Fields>{{{234, "0"}}}));
    // The permission check is synchronous, so its answer is at hand within the click and the order
    // follows at once.
    EXPECT_EQ(sent(1832, 0)[0]->mode, hostsim::SendMode::Sync);
    const auto orders = sent(1830, 1830);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(
        fields(*orders[0]),
        (Fields{{123, "0099887766"}, {115, "1"}, {391, "204001"}, {148, "5000"}, {125, "1"}}));
    EXPECT_TRUE(orders[0]->field(125)->isInt);
    EXPECT_EQ(boxes().back(), (Box{"您的请求提交成功!", "信息提示", kInfo}));
    EXPECT_EQ(text(kCode), "");
    EXPECT_FALSE(host.busy());

    // Tab 1 carries the trigger status; the default holder of the code's market goes first.
    const int slot = DefaultHolderSlot(1);
    // With a default holder for market 1, field 123 changes from the loaded 0099887766 to
    // A000000009.
    g_pSettings->m_bHasDefaultHolder[slot] = 1;
    std::strcpy(g_pSettings->m_szDefaultHolder[slot], "A000000009");
    ASSERT_TRUE(chooseTab(kTabs, 1));
    ASSERT_TRUE(type(kCode, "204001"));
    ASSERT_TRUE(type(kAmount, "6000"));
    host.gui.Clear();
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(host.gui.boxes()[0].text,
              "操作类别: 岚采达修改\r\n证券代码: 204001\r\n预留金额: 6000\r\n触发状态: 0 "
              "正常\r\n\r\n是否继续？");
    EXPECT_EQ(fields(*sent(1830, 1830).back()), (Fields{{123, "A000000009"},
                                                        {115, "2"},
                                                        {391, "204001"},
                                                        {148, "6000"},
                                                        {114, "0"},
                                                        {125, "1"}}));

    // With LCDUSEQXYW not set, this tab sends nothing and points the user to the counter.
    ASSERT_TRUE(chooseTab(kTabs, 2));
    ASSERT_TRUE(click(kCancelOrders));
    EXPECT_EQ(boxes().back(), (Box{"如需取消请到营业部柜台办理", "信息提示", kInfo}));
    EXPECT_EQ(sent(1830, 1830).size(), 2u);
}

TEST_F(ProxyEntrustmentPlanOrders, AMissingPermissionOrAnUnknownCodeSendsNothing) {
    // A 1 in field 1223 of this check refuses the permission and 0 grants it.
    answer(1832, 0, {{{1223, "1"}}});
    openCode("LC_TSHGZZJH");
    ASSERT_TRUE(type(kAmount, "100"));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(boxes().back(), (Box{"尚未开通岚伴息权限", "信息提示", kInfo}));
    answer(1832, 0, {{{1223, "0"}}});
    host.gui.Clear();
    ASSERT_TRUE(click(kRegister));  // an empty code, unknown to the host
    EXPECT_EQ(boxes().size(), 1u);  // the question alone
    EXPECT_TRUE(requests(1830).empty());
    EXPECT_FALSE(host.busy());
    answers[{1832, 0}] = hostsim::Answer::Never();
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(boxes().back(), (Box{"通讯超时", "信息提示", kInfo}));
    ASSERT_TRUE(click(kRegister));  // the order button still works
    // Each of the four clicks asked for the permission anew, the one with the empty code included:
    // that is found after the check.
    EXPECT_EQ(sent(1832, 0).size(), 4u);
}

TEST_F(ProxyEntrustmentPlanOrders, OnePlanOrderAtATimeUntilItsAnswerJobbedOrNot) {
    host.currentClient()->user().KnowSecurity("204001", {.market = 1});
    answer(1832, 0, {{{1223, "0"}}});
    answers[{1830, 1830}] = hostsim::Answer::Never();
    openCode("LC_TSHGZZJH");
    ASSERT_TRUE(type(kCode, "204001"));
    ASSERT_TRUE(type(kAmount, "100"));
    ASSERT_TRUE(click(kRegister));
    ASSERT_TRUE(click(kRegister));  // still out: nothing asked, nothing sent
    EXPECT_EQ(requests(1830).size(), 1u);
    EXPECT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_TRUE(host.busy());
    // A job id unknown to the host under tag 1830 ends the wait too, clears the busy state and
    // frees the button for the next order.
    SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 987654, 1830);  // the host lost the job
    EXPECT_EQ(boxes().back(), (Box{"未能获得可用的工作句柄", "信息提示", kStop}));
    EXPECT_FALSE(host.busy());
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(requests(1830).size(), 2u);
}

TEST_F(ProxyEntrustmentPlanOrders, SecuritiesApplicationsAreCancelledFromTheList) {
    // This setting turns the cancel tab from the counter notice into real cancels.
    g_Settings.LCDUSEQXYW = 1;
    // The application's fields in the order the cancel copies them, each with its own value.
    hostsim::Row application;
    Fields expected = {{115, "3"}};
    for (int field : {391, 144, 148, 142, 146, 150, 155, 127, 100, 173, 242, 244}) {
        // Each value is built from its field number, such as v391, so a swapped or missing field
        // shows in the comparison.
        application[field] = "v" + std::to_string(field);
        expected.emplace_back(field, application[field]);
    }
    answer(1834, 1834, {application});
    answer(1832, 0, {{{1223, "0"}}});
    answer(1830, 1, {});
    openCode("LC_TSHGZZJH");
    ASSERT_TRUE(chooseTab(kTabs, 2));
    list()->replyToRowRequest("0,");
    ASSERT_TRUE(click(kCancelOrders));
    EXPECT_EQ(host.gui.boxes()[0].text, "操作类别: 岚采达取消\r\n\r\n是否继续？");
    EXPECT_EQ(sentFields(1830, 1), (std::vector<Fields>{expected}));
    EXPECT_EQ(boxes().back(), (Box{"您的申请已提交", "提示", kInfo}));
    list()->replyToRowRequest("");
    ASSERT_TRUE(click(kCancelOrders));
    EXPECT_EQ(boxes().back(), (Box{"请先在列表中选择记录，再提交委托", "提示", kInfo}));
}

TEST_F(ProxyEntrustmentPlanOrders, ABankTransferPlanCarriesThePasswordAsASecret) {
    // Set before the window opens, so that each wipe on the way to the order is recorded.
    SetClearTextProbe(&RecordWipe);
    answer(908, 908, {{{132, "0"}, {1101, "ICBC"}, {1102, "6222-01"}, {1103, "X1103"}}});
    answer(1832, 0, {{{1223, "0"}}});
    openCode("LC_TSHGYZT");
    ASSERT_TRUE(type(kAmount, "20000"));
    ASSERT_TRUE(typeSecret(kPassword, "s3cr3t"));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(host.gui.boxes()[0].text,
              "操作类别: 岚汇达登记\r\n银行账号: 6222-01\r\n币种: 人民币\r\n预留金额: 20000\r\n"
              "起始日期: 20240304\r\n结束日期: 29991231\r\n触发状态: 0 正常\r\n\r\n是否继续？");
    EXPECT_EQ(sentFields(1832, 0), (std::vector<Fields>{{{234, "1"}}}));
    const hostsim::JobRecord& order = request(1838);
    EXPECT_EQ(fields(order), (Fields{{1104, "s3cr3t"},
                                     {1107, "20000"},
                                     {142, "20240304"},
                                     {127, "29991231"},
                                     {114, "0"},
                                     {113, "1"},
                                     {1101, "ICBC"},
                                     {1103, "X1103"},
                                     {1108, "01"}}));
    EXPECT_TRUE(order.field(1104)->secret);
    EXPECT_EQ(order.tag, 1838u);
    // The read buffer and the restored copy were wiped; the window keeps only scrambled bytes.
    EXPECT_EQ(g_wiped,
              (std::vector<std::pair<size_t, bool>>{{30, true}, {sizeof(PROTECTED_TEXT), true}}));
    // Searches the bytes of the window object itself for the password in clear. The cast goes to
    // the full class so that the search covers its whole size from its start.
    const auto* object = reinterpret_cast<const char*>(dynamic_cast<CDLG_LC_DLWT*>(feature()));
    EXPECT_EQ(std::string_view(object, sizeof(CDLG_LC_DLWT)).find("s3cr3t"),
              std::string_view::npos);

    g_Settings.LCDLHDUSEQXYW = 1;
    ASSERT_TRUE(chooseTab(kTabs, 2));
    // Cleared so that the count below covers this click alone: one wipe, for the read buffer,
    // since the cancel carries no password field.
    g_wiped.clear();
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(fields(request(1838)),
              (Fields{{113, "3"}, {1101, "ICBC"}, {1103, "X1103"}, {1108, "01"}}));
    EXPECT_EQ(g_wiped.size(), 1u);  // the password is read all the same
}

TEST_F(ProxyEntrustmentPlanOrders, ABankTransferPlanNeedsARenminbiAccountAndAnAmount) {
    // Field 132 of 1 is not renminbi, so this account is passed over as if none had been found.
    answer(908, 908, {{{132, "1"}, {1102, "USD"}}});
    openCode("LC_TSHGYZT");
    ASSERT_TRUE(type(kAmount, "100"));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(boxes().back(),
              (Box{"没有查到银行账号，请点击<刷新>按钮查询银行账号", "信息提示", kInfo}));

    // Dropping the cached account answer makes refresh fetch the renminbi account set below
    // instead of reusing the earlier one.
    host.backend.dropCached("C1", "ZZYHCX");
    answer(908, 908, {{{132, "0"}, {1102, "6222"}}});
    answer(1832, 0, {{{1223, "0"}}});
    refresh();
    // The amount is checked after the account, so the message below also shows that an account was
    // found.
    ASSERT_TRUE(type(kAmount, ""));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(boxes().back(), (Box{"请输入预留金额", "信息提示", kInfo}));
    EXPECT_EQ(focusedId(), kAmount);
    ASSERT_TRUE(type(kAmount, "100"));
    ASSERT_TRUE(click(kRegister));  // an empty password goes as an empty secret
    EXPECT_EQ(request(1838).field(1104)->value, "");
    EXPECT_TRUE(request(1838).field(1104)->secret);
    EXPECT_EQ(text(kAmount), "");  // cleared after the success
    fail(1838, 1838, "密码错误");
    ASSERT_TRUE(type(kAmount, "100"));
    ASSERT_TRUE(click(kRegister));
    EXPECT_EQ(boxes().back(), (Box{"密码错误", "信息提示", kStop}));
    EXPECT_EQ(text(kAmount), "100");  // the form keeps its values
}

}  // namespace
}  // namespace qvtest
