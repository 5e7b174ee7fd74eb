// The automatic extension agreement window driven as the user does: both lists behind the tab,
// a row filling the form, signing through the appropriateness check, the confirmation and the
// risk disclosure, cancelling and modifying directly, the amount's filter and spin, and the
// window's own keys.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "agreement_fixture.h"
#include "res/resource.h"
#include "support/combo_lines.h"
#include "ui/dlg_agreement_text.h"
#include "ui/dlg_contract_confirm.h"
#include "win32sim/win32sim.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;

constexpr int kSecurity = 12015, kOperation = 12016, kAmount = 3214, kSpin = 3218, kStart = 3114,
              kEnd = 3115, kReset = 3203, kConfirm = 3070, kName = 12028, kTerm = 12029,
              kYield = 12030, kEarlyYield = 12039, kTabs = 3098;

// Field 1227 packs term, yield, early yield, amount and name. For a signable agreement the name
// comes from 141 and the amount stays with the user, so the last two pieces of the first row must
// not appear on the form. The second row has just three pieces.
const std::vector<hostsim::Row> kSignable = {
    {{140, "204001"}, {141, "恒晖1号"}, {1227, "7天,2.50,1.20,1000,不用"}},
    {{140, "204014"}, {141, "恒晖2号"}, {1227, "14天,2.60,1.30"}},
};
// A signed agreement has no 141 here: its name and amount are the fifth and fourth pieces of 1227.
// The second row's dates cannot be used, one having month 13 and day 40 and the other being empty.
const std::vector<hostsim::Row> kSigned = {
    {{140, "204007"}, {1227, "7天,3.10,1.30,2000,恒晖7号"}, {126, "20240105"}, {127, "20250106"}},
    {{140, "204001"}, {1227, "1天,2.50,1.20,800,恒晖1号"}, {126, "20241340"}, {127, ""}},
};

// A disclosure dialog as it was run.
struct Disclosure {
    // The values are copied out while the dialog is still open, since the tests look at them after
    // it has closed.
    UINT templateId = 0;
    std::string text;  // the page's address, or the text shown
    std::string title;
    std::string check;
    int mode = 0;
    BOOL centred = FALSE;
    RECT rect{};
};

class ExtensionAgreementTest : public qvtest::AgreementWindowTest {
protected:
    void SetUp() override {
        AgreementWindowTest::SetUp();
        // This holder and its market come back as fields 123 "SH01" and 125 "1" in both the check
        // and the order.
        setDefaultHolder(1, "SH01");
        knowSecurity("204001", 1);
        knowSecurity("204007", 1);
        host.backend.on(3308, hostsim::Answer::Ok(kSignable));
        host.backend.on(3310, hostsim::Answer::Ok(kSigned));
        // Function 3306 does two jobs, told apart by the tag: 1 fetches the risk text, anything
        // else here is an order and gets the number W01. The lambda reads riskText when it
        // answers, so a test can change the text and activate the window again.
        host.backend.on(3306, [this](const hostsim::JobRecord& job) {
            return job.tag == 1 ? hostsim::Answer::Ok({{{149, riskText}}})
                                : hostsim::Answer::Ok({{{146, "W01"}}});
        });
        // 1223 "0" lets the signing go on. The 1284 "CTX" is a token the order has to hand back,
        // which shows that the check's answer reached it.
        host.backend.on(198, hostsim::Answer::Ok({{{1223, "0"}, {1284, "CTX"}}}));
        // Runs in place of the user while the page is open: it records what the dialog was given
        // and then ends it with disclosureResult. The fields must be read before EndDialog, and
        // without that call the modal dialog would not return.
        host.onModal(IDD_CONTRACT_CONFIRM, [this](HWND dialog) {
            auto* page = dynamic_cast<CDlgContractConfirm*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(page, nullptr);
            disclosures.push_back({IDD_CONTRACT_CONFIRM, std::string(page->m_strUrl),
                                   std::string(page->m_strTitle), std::string(page->m_strCheckText),
                                   page->m_nMode, page->m_bCenter, page->m_rcWindow});
            EndDialog(dialog, disclosureResult);
        });
        host.onModal(IDD_AGREEMENT_TEXT, [this](HWND dialog) {
            auto* text = dynamic_cast<CDlgAgreementText*>(CWnd::FromHandlePermanent(dialog));
            ASSERT_NE(text, nullptr);
            // This dialog has no check text and no centring to record, so an empty text and FALSE
            // stand in their places.
            disclosures.push_back({IDD_AGREEMENT_TEXT, std::string(text->m_strText),
                                   std::string(text->m_strTitle), "", text->m_nMode, FALSE,
                                   text->m_rcWindow});
            EndDialog(dialog, disclosureResult);
        });
        // Comes last, because activation at once queries the list and the risk text with the
        // answers set above.
        open("HMT_ZDZQXY");
    }
    // A signable row chosen with an amount and dates: ready to sign.
    void readyToSign() {
        // The row has to come first: choosing one rewrites the form and leaves the amount of a
        // signable agreement empty, which would wipe an amount typed earlier.
        pick("0,");
        type(kAmount, "1500");
        pickDay(kStart, 2026, 3, 2);
        pickDay(kEnd, 2026, 6, 30);
    }
    // The window activated again: the risk text fetched anew.
    void activate() { post(UM_FEATUREINIT); }
    // Finds the earliest box with this caption, or null if there was none. Signing shows the
    // confirmation and afterwards a result, so lastBox() would give the wrong one.
    const hostsim::GuiBox* boxWithCaption(const std::string& caption) const {
        for (const hostsim::GuiBox& box : host.gui.boxes())
            if (box.caption == caption) return &box;
        return nullptr;
    }

    // The text between and including the two @ signs is a prefix, and what follows is the address
    // of the page.
    std::string riskText = "@x@http://r";
    std::vector<Disclosure> disclosures;
    // IDOK accepts the disclosure; a test sets IDCANCEL to refuse it.
    int disclosureResult = IDOK;
};

TEST_F(ExtensionAgreementTest, ActivationAnnouncesTheListWithTheJobItSendsAndFetchesTheRiskText) {
    EXPECT_EQ(tabTitles(kTabs), (std::vector<std::string>{"可签署协议查询", "已签署协议查询"}));
    const RECT tabs = rectOf(kTabs);
    // Each title has 7 characters at 12 pixels, so the width is 84 + 84 + 33 = 201. A changed
    // title changes this sum.
    EXPECT_EQ(tabs.right - tabs.left, 7 * 12 + 7 * 12 + 33);  // both titles and 33 pixels
    ASSERT_EQ(requests(3308).size(), 1u);
    EXPECT_TRUE(request(3308).fields.empty());
    EXPECT_EQ(request(3308).tag, 3308u);
    ASSERT_FALSE(list()->handovers().empty());
    // The list learns the job's number before the job goes out, so it already knows the number
    // when the answer arrives.
    EXPECT_EQ(list()->handovers()[0].jobId, request(3308).id);  // announced, then sent
    EXPECT_EQ(list()->handovers()[0].mode, 18);
    EXPECT_EQ(list()->handovers().back().mode, 18);
    EXPECT_TRUE(list()->handovers().back().answered);
    EXPECT_TRUE(host.backend.isCached("C1", "3308"));

    ASSERT_EQ(sent(3306, 1).size(), 1u);
    EXPECT_EQ(fields(*sent(3306, 1)[0]), (Fields{{113, "4"}}));
    EXPECT_TRUE(sent(3306, 1)[0]->field(113)->isInt);
    // Job numbers rise, so the larger one shows that the risk text is asked for after the list.
    EXPECT_GT(sent(3306, 1)[0]->id, request(3308).id);

    EXPECT_EQ(qvtest::ComboLines(item(kSecurity)),
              (std::vector<std::string>{" #-1", "204001 #0", "204014 #1"}));
    EXPECT_EQ(text(kSecurity), "");
    EXPECT_EQ(qvtest::ComboLines(item(kOperation)), (std::vector<std::string>{" #0", "签署 #0"}));
    EXPECT_EQ(text(kOperation), "");
    EXPECT_FALSE(host.busy());
}

TEST_F(ExtensionAgreementTest, ARowFillsTheFormAsItsTabSays) {
    pick("0,");
    EXPECT_EQ(text(kSecurity), "204001");
    EXPECT_EQ(text(kOperation), "签署");
    EXPECT_EQ(text(kName), "恒晖1号");
    EXPECT_EQ(text(kTerm), "7天");
    EXPECT_EQ(text(kYield), "2.50");
    EXPECT_EQ(text(kEarlyYield), "1.20");
    EXPECT_EQ(text(kAmount), "");  // a signable agreement leaves the amount to the user

    chooseTab(kTabs, 1);
    ASSERT_EQ(requests(3310).size(), 1u);
    EXPECT_EQ(request(3310).tag, 3310u);
    EXPECT_TRUE(host.backend.isCached("C1", "3310"));
    EXPECT_EQ(qvtest::ComboLines(item(kOperation)),
              (std::vector<std::string>{" #0", "注销 #0", "修改 #0"}));
    pick("0,");
    EXPECT_EQ(text(kSecurity), "204007");
    EXPECT_EQ(text(kOperation), "修改");
    EXPECT_EQ(text(kName), "恒晖7号");
    EXPECT_EQ(text(kAmount), "2000");
    EXPECT_EQ(day(kStart), "2024-01-05");
    EXPECT_EQ(day(kEnd), "2025-01-06");
    choose(kSecurity, 2);  // the same as choosing its row: no valid dates leave the pickers
    EXPECT_EQ(text(kName), "恒晖1号");
    EXPECT_EQ(text(kAmount), "800");
    EXPECT_EQ(day(kStart), "2024-01-05");
    EXPECT_EQ(day(kEnd), "2025-01-06");

    click(kReset);
    EXPECT_EQ(text(kSecurity), "");
    EXPECT_EQ(text(kOperation), "");
    EXPECT_EQ(text(kName), "");
    EXPECT_EQ(text(kAmount), "");
}

TEST_F(ExtensionAgreementTest, SigningPassesTheCheckTheConfirmationAndTheDisclosurePage) {
    readyToSign();
    click(kConfirm);
    ASSERT_EQ(requests(198).size(), 1u);
    const hostsim::JobRecord& check = request(198);
    // Looked up by number, so the order of these fields is not fixed by the test. 1227 joins
    // start, end, amount, code and name with commas, the same values the confirmation shows.
    const Fields expected198 = {{391, "204001"},
                                {393, ""},
                                {130, ""},
                                {125, "1"},
                                {123, "SH01"},
                                {1217, "SDX.CHECK_RISK_PRODUCTCODE,"},
                                {362, "PC.HMT_ZDZQXY"},
                                {1284, ""},
                                {1227, "20260302,20260630,1500,204001,恒晖1号"}};
    for (const auto& [id, value] : expected198) {
        ASSERT_NE(check.field(id), nullptr) << id;
        EXPECT_EQ(check.field(id)->value, value) << id;
    }

    const hostsim::GuiBox* confirmation = boxWithCaption("委托确认");
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(
        confirmation->text,
        "证券代码:204001\r\n证券名称:恒晖1号\r\n操作类型:签署\r\n留存金额:1500 元\r\n起始日期:"
        "20260302\r\n到期日期:20260630\r\n\r\n您确定吗");
    // 0x41 is MB_OKCANCEL, 1, with MB_ICONINFORMATION, 0x40.
    EXPECT_EQ(confirmation->flags, 0x41u);
    EXPECT_EQ(confirmation->owner, feature()->GetHwnd());

    ASSERT_EQ(disclosures.size(), 1u);
    EXPECT_EQ(disclosures[0].templateId, static_cast<UINT>(IDD_CONTRACT_CONFIRM));
    EXPECT_EQ(disclosures[0].text, "http://r");
    EXPECT_EQ(disclosures[0].mode, 3);
    EXPECT_EQ(disclosures[0].title, "风险揭示书");
    EXPECT_EQ(disclosures[0].check, "本人已认真阅读并理解上述内容并同意");
    EXPECT_TRUE(disclosures[0].centred);
    RECT main{};
    // The page is placed over the main window's client area. That rectangle starts in client
    // coordinates, and mapping it as two points turns both corners into screen coordinates, in
    // which the dialog's rectangle is given.
    GetClientRect(host.GetMainHwnd(), &main);
    MapWindowPoints(host.GetMainHwnd(), nullptr, reinterpret_cast<POINT*>(&main), 2);
    EXPECT_EQ(disclosures[0].rect.left, main.left);
    EXPECT_EQ(disclosures[0].rect.bottom, main.bottom);

    ASSERT_EQ(sent(3306, 3306).size(), 1u);
    // The values come from three places: 1284 from the check's answer, 125 and 123 from the
    // security's market and its holder, the rest from the form and the account. 113 is "0" for
    // signing.
    EXPECT_EQ(fields(*sent(3306, 3306)[0]), (Fields{{121, "C1"},
                                                    {140, "204001"},
                                                    {1217, "SDX.ORDER"},
                                                    {1284, "CTX"},
                                                    {125, "1"},
                                                    {123, "SH01"},
                                                    {126, "20260302"},
                                                    {127, "20260630"},
                                                    {113, "0"},
                                                    {148, "1500"}}));
    EXPECT_TRUE(sent(3306, 3306)[0]->field(113)->isInt);
    EXPECT_EQ(lastBox().text, "您的申请提交成功，委托编号是：W01");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kName), "");  // reset
    // Success clears the form but does not query the signable list again.
    EXPECT_EQ(requests(3308).size(), 1u);
    EXPECT_FALSE(host.busy());
}

TEST_F(ExtensionAgreementTest, TheRiskTextChoosesThePageOrTheTextDialog) {
    const struct {
        const char* riskText;
        UINT dialog;
        const char* shown;
        int mode;
    } cases[] = {
        {"@x@http://r", IDD_CONTRACT_CONFIRM, "http://r", 3},
        {"@http://r", IDD_CONTRACT_CONFIRM, "http://r", 3},
        {"abc", IDD_AGREEMENT_TEXT, "abc", 5},
    };
    for (const auto& c : cases) {
        riskText = c.riskText;
        // The window keeps the risk text it fetched on activation, so a new text counts only after
        // another one.
        activate();
        disclosures.clear();
        // Filled in again on each pass, because the order sent by the pass before has reset the
        // form.
        readyToSign();
        click(kConfirm);
        ASSERT_EQ(disclosures.size(), 1u) << c.riskText;
        EXPECT_EQ(disclosures[0].templateId, c.dialog) << c.riskText;
        EXPECT_EQ(disclosures[0].text, c.shown) << c.riskText;
        EXPECT_EQ(disclosures[0].mode, c.mode) << c.riskText;
        EXPECT_EQ(disclosures[0].title, "风险揭示书") << c.riskText;
    }
    EXPECT_EQ(sent(3306, 3306).size(), std::size(cases));

    disclosureResult = IDCANCEL;  // a disclosure not accepted sends nothing
    readyToSign();
    click(kConfirm);
    EXPECT_EQ(sent(3306, 3306).size(), std::size(cases));
}

// Stops the signing at three points in turn: a check that refuses, a check that leads the user
// elsewhere, and a missing main window. The form is filled in once, as a stopped signing leaves it
// standing.
TEST_F(ExtensionAgreementTest, ARefusingCheckOrAMissingMainWindowSendsNothingAndSaysNothing) {
    host.backend.on(198, hostsim::Answer::Ok({{{1223, "4"}}}));  // the check says stop: 1
    readyToSign();
    click(kConfirm);
    EXPECT_EQ(requests(198).size(), 1u);
    // The refusal ends the signing before the confirmation, and the window adds no message of its
    // own.
    EXPECT_TRUE(host.gui.boxes().empty());

    // 3: the user was sent to another feature from the read-and-agree dialog.
    const std::string message = "{T}{T}{T}请选择{T}2{T}甲,乙{T}适当性{T}{T}0,0,0,0,0,0,0";
    host.backend.on(198, hostsim::Answer::Ok({{{1223, "0"}, {149, message}, {234, "0"}},
                                              {{1223, "3"}, {362, "LC_RISK"}}}));
    host.onModal(IDD_READ_AGREE, [](HWND dialog) {
        win32sim::Advance(100);
        win32sim::ui::Click(GetDlgItem(dialog, IDC_READ_AGREE_BUTTON_1 + 1));
    });
    click(kConfirm);
    EXPECT_EQ(requests(198).size(), 2u);
    EXPECT_EQ(boxWithCaption("委托确认"), nullptr);

    host.backend.on(198, hostsim::Answer::Ok({{{1223, "0"}}}));
    // The confirmation still appears, but the disclosure is not run without the main window whose
    // area it takes, and so no order goes out.
    host.setMainWindow(nullptr);
    click(kConfirm);
    EXPECT_NE(boxWithCaption("委托确认"), nullptr);
    EXPECT_TRUE(disclosures.empty());
    EXPECT_TRUE(sent(3306, 3306).empty());
}

TEST_F(ExtensionAgreementTest, ASignedAgreementIsCancelledOrModifiedWithoutCheckOrDisclosure) {
    chooseTab(kTabs, 1);
    pick("0,");
    // The line of the operation is also its number in field 113: 1 cancels and 2 modifies. It
    // equals the count of orders sent so far as well, so one variable serves the three checks.
    for (int line : {1, 2}) {
        choose(kOperation, line);
        click(kConfirm);
        ASSERT_EQ(sent(3306, 3306).size(), static_cast<size_t>(line));
        const hostsim::JobRecord& order = *sent(3306, 3306).back();
        EXPECT_EQ(order.field(113)->value, std::to_string(line));
        EXPECT_EQ(order.field(140)->value, "204007");
        EXPECT_EQ(order.field(148)->value, "2000");
        EXPECT_EQ(order.field(126)->value, "20240105");
        // Empty, because without the check there is no token to pass on.
        EXPECT_EQ(order.field(1284)->value, "");
        // The order that went through has cleared the form, so the next pass needs the row again.
        // Picking it preselects modifying, which the choice at the top of the loop then replaces.
        pick("0,");
    }
    EXPECT_TRUE(requests(198).empty());
    EXPECT_TRUE(disclosures.empty());
}

// Mends one fault at a time and expects the next complaint: amount, security, operation, then the
// dates. Each focus check shows that the user is taken to the field to correct.
TEST_F(ExtensionAgreementTest, TheChecksComeInTurnWithTheFocusOnTheFieldConcerned) {
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "请输入留存金额");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(focusedId(), kAmount);
    type(kAmount, "5");
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "请选择证券代码");
    EXPECT_EQ(focusedId(), kSecurity);
    choose(kSecurity, 1);  // the amount stays empty on a signable agreement
    // Typed a second time because choosing the security has just emptied the amount; otherwise the
    // first message would come back instead of the one about the operation.
    type(kAmount, "5");
    choose(kOperation, 0);
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "请选择操作类型");
    EXPECT_EQ(focusedId(), kOperation);

    choose(kOperation, 1);
    pickDay(kStart, 2026, 3, 2);
    // One day before the start, the smallest difference that must be refused.
    pickDay(kEnd, 2026, 3, 1);
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "到期日期不得小于开始日期");
    EXPECT_EQ(focusedId(), kEnd);
    // The form's own checks come before the appropriateness query, so none of the four refusals
    // has reached the back end.
    EXPECT_TRUE(requests(198).empty());
    pickDay(kEnd, 2026, 3, 2);  // the same day passes
    click(kConfirm);
    EXPECT_EQ(sent(3306, 3306).size(), 1u);
}

TEST_F(ExtensionAgreementTest, TheAmountTakesTwoDecimalsAndTheSpinStepsItsWholeValueBy100) {
    type(kAmount, "12.345");
    EXPECT_EQ(text(kAmount), "12.34");
    // The spin drops the decimals first: 150.55 counts as 150, and one step up gives 250. Three
    // steps down go 150, 50 and then 0, not -50.
    type(kAmount, "150.55");
    spin(kSpin, true);
    EXPECT_EQ(text(kAmount), "250");
    EXPECT_EQ(focusedId(), kAmount);
    spin(kSpin, false);
    spin(kSpin, false);
    spin(kSpin, false);
    EXPECT_EQ(text(kAmount), "0");
    // A step would give 999999950, which is over the limit, so the amount stops at 999999900 and a
    // further step leaves it there.
    type(kAmount, "999999850");
    spin(kSpin, true);
    EXPECT_EQ(text(kAmount), "999999900");
    spin(kSpin, true);
    EXPECT_EQ(text(kAmount), "999999900");
}

TEST_F(ExtensionAgreementTest, TabDownAndEnterWalkTheFormAndEnterInTheEndDateConfirms) {
    int hooked = 0;
    // Counts the messages that reach the host's own key handling. The count has to stay 0, which
    // shows that the window deals with these keys itself; returning FALSE leaves a message
    // unhandled.
    host.preTranslateHook = [&](HWND, MSG*, LRESULT*) {
        ++hooked;
        return FALSE;
    };
    // A signed agreement is used so that Enter at the end leads straight to an order, with no
    // check or disclosure between.
    chooseTab(kTabs, 1);
    pick("0,");
    focus(kSecurity);
    const struct {
        // The three keys do the same thing here, so they are mixed along the way. Down is pressed
        // in the operation combo, where it would normally change the selection.
        int key;
        int focus;
    } steps[] = {{VK_TAB, kOperation}, {VK_DOWN, kAmount}, {VK_RETURN, kStart}, {VK_TAB, kEnd}};
    for (const auto& step : steps) {
        pressKey(step.key);
        EXPECT_EQ(focusedId(), step.focus) << step.key;
    }
    EXPECT_EQ(text(kOperation), "修改");   // Down moved on and changed nothing
    EXPECT_EQ(requests(3306).size(), 1u);  // the risk text's only
    pressKey(VK_RETURN);
    ASSERT_EQ(sent(3306, 3306).size(), 1u);
    // The form was left on modifying, the operation the row preselected, so the order carries 113
    // "2".
    EXPECT_EQ(sent(3306, 3306)[0]->field(113)->value, "2");
    EXPECT_EQ(hooked, 0);
}

TEST_F(ExtensionAgreementTest, WithoutAFundAccountTheOrderNamesTheUsersAccount) {
    // The new client has an empty fund account. Where the other orders send "C1" in 121, this one
    // has to fall back to "A2".
    host.setCurrentClient(&host.addClient("", "U2", "A2"));
    // Repeated after the change of client, before the window is activated for it.
    knowSecurity("204007", 1);
    activate();
    chooseTab(kTabs, 1);
    pick("0,");
    click(kConfirm);
    ASSERT_EQ(sent(3306, 3306).size(), 1u);
    EXPECT_EQ(sent(3306, 3306)[0]->field(121)->value, "A2");
    EXPECT_EQ(sent(3306, 3306)[0]->field(123)->value, "SH01");
}

TEST_F(ExtensionAgreementTest, AFailedAnswerSaysTheBackEndsTextAndAFailedListGoesToTheList) {
    // The error holds for any later 3306, but the risk text was already fetched when the window
    // opened, so it meets just the order.
    host.backend.on(3306, hostsim::Answer::Error(-1, "不在办理时间"));
    chooseTab(kTabs, 1);
    pick("0,");
    click(kConfirm);
    EXPECT_EQ(lastBox().text, "不在办理时间");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kName), "恒晖7号");  // the form stays

    // Dropped so that coming back to the tab has to query; a stored answer could otherwise hide
    // the failure.
    host.backend.dropCached("C1", "3310");
    host.backend.on(3310, hostsim::Answer::Error(-1, "查询失败"));
    const size_t boxes = host.gui.boxes().size();
    // Leaves the second tab first, since it is the one shown, and then returns to it.
    chooseTab(kTabs, 0);
    chooseTab(kTabs, 1);
    // Mode 1 shows the failure in the list itself. It is not cached, and the unchanged box count
    // shows that no message appears, unlike for a failed order.
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_FALSE(host.backend.isCached("C1", "3310"));
    EXPECT_EQ(host.gui.boxes().size(), boxes);
}

TEST_F(ExtensionAgreementTest, TheListFillsTheWindowFromTheTabDown) {
    // Resizing makes the window lay itself out again. The list, control 100, starts at the tab's
    // lower left corner and reaches the window's new right and bottom edges, 900 and 500.
    MoveWindow(feature()->GetHwnd(), 0, 0, 900, 500, TRUE);
    const RECT tabs = rectOf(kTabs);
    const RECT listRect = rectOf(100);
    EXPECT_EQ(listRect.left, tabs.left);
    EXPECT_EQ(listRect.top, tabs.bottom);
    EXPECT_EQ(listRect.right, 900);
    EXPECT_EQ(listRect.bottom, 500);
}

}  // namespace
