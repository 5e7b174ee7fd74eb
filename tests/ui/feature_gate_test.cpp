// The feature-open gate against the simulated host: which entries it lets through, the
// appropriateness check of the account, and the risk-assessment rules that send a user to the
// broker's assessment: the records they read, the time windows, the texts shown and the
// features opened in the entry's place.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/settings.h"
#include "feature_gate_fixture.h"
#include "res/resource.h"
#include "win32sim/system.h"

namespace {

using namespace qvtest;
using hostsim::Answer;
using hostsim::Row;

// Expected at broker 40 for a record with flag 0. The texts are compared byte for byte, so this
// literal depends on the encoding the file is saved in.
const std::string kNotAssessedText = "您还未完成适当性测评，请先进行测评！";

// The gate depends on the kind of entry first. A group or an object passes for each broker tried,
// even with no client to read, while a window entry is refused as soon as a rule has to read a
// record of the client that is not there.
TEST_F(FeatureGateTest, GroupAndObjectEntriesAlwaysPassAndWithoutAClientRulesRefuseSilently) {
    host.setCurrentClient(nullptr);
    // The rules' switches are not set here; only the entry's kind and the missing client are under
    // test.
    for (int broker : {0, 12, 18, 22, 25, 40, 47, 49, 53, 122}) {
        g_nQSID = broker;
        EXPECT_TRUE(gate("LC_BUY", kFeatureGroup)) << broker;
        EXPECT_TRUE(gate("LC_BUY", kFeatureObject)) << broker;
    }
    // Each rule that reads a record of the client, switched on alone for its broker and code.
    g_Settings.KTQZTZ = 1;
    g_Settings.QHZQWSJYQZCP = 1;
    std::strcpy(g_Settings.QZTZTIME, "9,0,11,30,13,0,15,0,");
    std::strcpy(g_Settings.TIMEPERIOD, "9,0,11,35,12,45,15,5,");
    // 20:00 is outside every window of both lists. Broker 25's rule acts only inside its windows,
    // so its refusal below shows that the missing client is noticed before the time is looked at.
    at(20, 0);
    const struct {
        const char* rule;
        int broker;
        const char* code;
    } rules[] = {{"B", 61, "LC_BUY"},      {"C", 40, "LC_BUY"}, {"D", 49, "LC_BUY"},
                 {"F", 25, "LC_BUY"},      {"G", 47, "LC_BUY"}, {"H", 18, "LC_BUY"},
                 {"J", 122, "GPZYHG_KTQX"}};
    for (const auto& r : rules) {
        g_nQSID = r.broker;
        // Only row B gets the limit switch and an assessment code. The other rows clear both, so
        // that each refusal comes from the row's own rule.
        g_Settings.LIMITCP = r.rule == std::string("B");
        std::strcpy(g_Settings.FXCPID, g_Settings.LIMITCP ? "FX_CP" : "");
        EXPECT_FALSE(gate(r.code)) << "rule " << r.rule;
    }
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_TRUE(openedFeatures().empty());
    EXPECT_TRUE(host.backend.sent(198).empty()) << "no configuration without a client";
    // With no broker rule in play the same window entry passes, still without a client. It is a
    // rule's need for the client that refuses, not the absence itself.
    g_nQSID = 0;
    g_Settings.LIMITCP = 0;
    EXPECT_TRUE(gate("LC_BUY"));
}

// --- The appropriateness check -------------------------------------------------------------------

class AccountCheckTest : public FeatureGateTest {
protected:
    // Gives the current client a login profile listing two features, so that the account check has
    // something to match. The base set-up runs first, because the profile belongs to the client of
    // the host it prepares.
    void SetUp() override {
        FeatureGateTest::SetUp();
        // Each value is a code and a function number parted by a semicolon. Here LC_BUY has
        // function 5 and is checked, and LC_CD has function 2 and is not. The first code is in
        // small letters to show that the match ignores case.
        host.currentClient()->loginProfile.LoadXml(
            "<ROOT><Configs><TOTAL_SDX><SDX_GN Val=\"2\"/><SDX_FID_01 Val=\"lc_buy;5\"/>"
            "<SDX_FID_02 Val=\"LC_CD;2\"/></TOTAL_SDX></Configs></ROOT>");
    }
};

// Three entries are asked about, yet one request must go out: LC_BUY is listed with function 5,
// LC_CD is listed with the exempt function 2, and LC_SELL is not listed.
TEST_F(AccountCheckTest, TheAccountIsCheckedForListedFeaturesOtherThanFunctionTwo) {
    g_nQSID = 61;
    host.backend.on(198, Answer::Ok({{{1223, "0"}}}));
    EXPECT_TRUE(gate("LC_BUY"));
    EXPECT_TRUE(gate("LC_CD"));
    EXPECT_TRUE(gate("LC_SELL"));
    ASSERT_EQ(host.backend.sent(198).size(), 1u);
    const hostsim::JobRecord& check = *host.backend.sent(198)[0];
    EXPECT_EQ(check.field(1217)->value, "SDX.CHECK_RISK_ACCOUNT,");
    // The request carries the code as the entry spells it, behind "PC.", and not the small letters
    // of the profile.
    EXPECT_EQ(check.field(362)->value, "PC.LC_BUY");
    EXPECT_EQ(check.field(125)->value, "-1");
    // These fields have to be in the request even though they carry no value; leaving one out is
    // not the same as sending it empty.
    for (int empty : {391, 393, 123, 130, 1227, 1284}) EXPECT_EQ(check.field(empty)->value, "");
}

// Runs the check through its outcomes, whose results stand in brackets in the labels. Only results
// 1 and 3 refuse the entry. A failed call, a time-out or a missing main window lets it through, so
// trouble with the check does not block trading.
TEST_F(AccountCheckTest, OnlyAStopOrARedirectionOfTheCheckRefuses) {
    const std::string message = "{T}{T}{T}请选择{T}2{T}甲,乙{T}适当性{T}{T}0,0,0,0,0,0,0";
    // A document row and a chosen row of the code, whose target is opened for code 3.
    const auto choice = [&](int code) {
        // The first row brings the text of the document and the second the row chosen. The answers
        // built with 3, 4 and 6 differ in nothing but the second row's code.
        return Answer::Ok({{{1223, "0"}, {149, message}, {234, "0"}},
                           {{1223, std::to_string(code)}, {362, "LC_RISK"}}});
    };
    struct Case {
        const char* what;
        Answer answer;
        bool opens;
        // The marker for "leave the frame in place" cannot be null, because a null main window is
        // itself one of the cases.
        HWND mainWindow = reinterpret_cast<HWND>(-1);  // the frame
    };
    // A handle that is not null but no longer names a window, which separates result -3 from the
    // null handle of result -2.
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    DestroyWindow(gone);
    const Case cases[] = {
        {"stop (1)", Answer::Ok({{{1223, "4"}}}), false},
        {"redirected (3)", choice(3), false},
        {"pass (0)", Answer::Ok({{{1223, "0"}}}), true},
        {"agreed (2)", choice(6), true},
        {"failed (-1)", Answer::Error(-1, "柜台忙"), true},
        {"no main window (-2)", choice(4), true, nullptr},
        {"no window object (-3)", choice(4), true, gone},
        {"time-out", Answer::Never(), true},
    };
    g_nQSID = 61;
    for (const Case& c : cases) {
        host.backend.on(198, c.answer);
        if (c.mainWindow != reinterpret_cast<HWND>(-1)) host.setMainWindow(c.mainWindow);
        // Answers the document dialog by pressing its second button after 100 ms of simulated
        // time. In the cases where no dialog comes up the handler is not called.
        host.onModal(IDD_READ_AGREE, [](HWND d) {
            win32sim::Advance(100);
            win32sim::ui::Click(GetDlgItem(d, IDC_READ_AGREE_BUTTON_1 + 1));
        });
        EXPECT_EQ(gate("LC_BUY"), c.opens) << c.what;
        // The next case may rely on the frame, so a main window set for this one must not stay.
        host.setMainWindow(host.frame());
    }
    // Counted over all eight cases: code 3 alone opens the target of the chosen row. Code 6
    // carries the same target but lets the entry itself go on.
    EXPECT_EQ(openedFeatures(), std::vector<std::string>{"LC_RISK"});
}

// --- Assessment redirections ---------------------------------------------------------------------

TEST_F(FeatureGateTest, BrokerFortySendsTheNeverAssessedToTheAssessmentAtAnyTime) {
    g_nQSID = 40;
    g_Settings.WCPQZCP = 1;
    std::strcpy(g_Settings.QZTZTIME, "9,0,11,30,13,0,15,0,");
    assessment(0);
    for (int hour : {10, 12, 20}) {
        at(hour, 0);
        EXPECT_FALSE(gate("LC_BUY")) << hour;
    }
    EXPECT_EQ(openedFeatures(), (std::vector<std::string>{"CYBCP", "CYBCP", "CYBCP"}));
    EXPECT_EQ(boxTexts(), std::vector<std::string>(3, kNotAssessedText));
    EXPECT_EQ(host.gui.boxes()[0].owner, parent);
    EXPECT_EQ(host.gui.boxes()[0].flags, 0x40u);
    EXPECT_EQ(host.gui.boxes()[0].caption, "提示");

    // The record still says flag 0 here. Without this exemption the gate would refuse the very
    // feature it sends the user to. The code is matched without regard to case.
    EXPECT_TRUE(gate("cybcp")) << "the assessment itself";
    // HaveJJCP alone lifts the rule, though the flag is still 0.
    assessment(0, 1);
    EXPECT_TRUE(gate("LC_BUY")) << "already done";
    assessment(1);
    EXPECT_TRUE(gate("LC_BUY"));
    // The switch and the windows are two separate grounds for refusing flag 0, so both must go
    // before the entry passes. With the windows kept, the switch alone would not be enough at
    // 20:00.
    g_Settings.WCPQZCP = 0;
    g_Settings.QZTZTIME[0] = '\0';
    assessment(0);
    EXPECT_TRUE(gate("LC_BUY")) << "no switch and no windows";
}

// Flag 3 passes inside a window and is refused outside. The bounds are compared to the second and
// neither end belongs to the window: 9:00:00 and 11:30:00 are refused, 9:00:01 and 14:59:59 pass.
TEST_F(FeatureGateTest, BrokerFortySendsTheExpiredOnlyOutsideItsWindowsBySeconds) {
    g_nQSID = 40;
    // This switch concerns flag 0 only; the cases below show that flag 3 still passes inside a
    // window while it is on.
    g_Settings.WCPQZCP = 1;
    std::strcpy(g_Settings.QZTZTIME, "9,0,11,30,13,0,15,0,");
    assessment(3);
    struct Case {
        int hour, minute, second, offset;
        bool opens;
    };
    // The fourth number is the user's time offset in seconds, added to the local time before the
    // comparison. 8:59:30 with 60 becomes 9:00:30 and passes; with 0 it is still before 9:00 and
    // is refused.
    const Case cases[] = {
        {10, 0, 0, 0, true},   {12, 0, 0, 0, false},  {9, 0, 0, 0, false},   {9, 0, 1, 0, true},
        {11, 30, 0, 0, false}, {14, 59, 59, 0, true}, {8, 59, 30, 60, true}, {8, 59, 30, 0, false},
    };
    for (const Case& c : cases) {
        at(c.hour, c.minute, c.second);
        host.currentClient()->user().SetTimeOffset(c.offset);
        EXPECT_EQ(gate("LC_BUY"), c.opens)
            << c.hour << ":" << c.minute << ":" << c.second << " +" << c.offset;
    }
    // Now equal to a window's start is outside, for the never assessed too.
    g_Settings.WCPQZCP = 0;
    // With the switch off, flag 0 follows the windows as flag 3 does. 13:00:00 is exactly the
    // start of the second window and therefore outside it.
    assessment(0);
    at(13, 0);
    host.currentClient()->user().SetTimeOffset(0);
    EXPECT_FALSE(gate("LC_BUY"));
}

// The fixture's clock stands at 10:00, inside the first window, where flag 3 would otherwise pass.
// The refusal can therefore only come from YGQQZCP, and that switch leaves flag 0 alone.
TEST_F(FeatureGateTest, BrokerFortyRedirectsTheExpiredAtOnceWhenSwitchedOn) {
    g_nQSID = 40;
    g_Settings.YGQQZCP = 1;
    std::strcpy(g_Settings.QZTZTIME, "9,0,11,30,13,0,15,0,");
    assessment(3);
    EXPECT_FALSE(gate("LC_BUY"));
    assessment(0);
    EXPECT_TRUE(gate("LC_BUY")) << "inside a window, the never assessed wait for WCPQZCP";
}

// Broker 47 compares hours and minutes only, and both ends belong to the period, unlike broker
// 40's windows. 11:35:59 still counts as 11:35 and passes, 11:36 is refused, and 12:45, the start
// of the second period, passes.
TEST_F(FeatureGateTest, BrokerFortySevenSendsTheUnassessedOutsideItsPeriodsByMinutes) {
    g_nQSID = 47;
    std::strcpy(g_Settings.TIMEPERIOD, "9,0,11,35,12,45,15,5,");
    // This rule reads its record from the client profile, not from the user profile that the
    // fixture's helpers fill.
    ASSERT_TRUE(host.clientProfile.LoadXml("<ROOT><C1_JJCP bCP=\"0\"/></ROOT>"));
    at(11, 35, 59);
    EXPECT_TRUE(gate("LC_BUY"));
    at(11, 36);
    EXPECT_FALSE(gate("LC_BUY"));
    expectNotice("您未完成风险等级测评，请完成测评后才能操作其他功能。", parent);
    EXPECT_EQ(openedFeatures(), std::vector<std::string>{"fund.JJCP"});
    EXPECT_TRUE(gate("FUND.jjcp"));
    at(12, 45);
    EXPECT_TRUE(gate("LC_BUY"));

    // Back outside the periods, so that the two passes below come from the record and not from the
    // time.
    at(11, 36);
    ASSERT_TRUE(host.clientProfile.LoadXml("<ROOT><C1_JJCP bCP=\"1\"/></ROOT>"));
    EXPECT_TRUE(gate("LC_BUY"));
    ASSERT_TRUE(host.clientProfile.LoadXml("<ROOT/>"));
    EXPECT_TRUE(gate("LC_BUY")) << "no record";
}

// The windows work the other way round from broker 40's: the expired are stopped inside them, at
// 10:00, and pass outside, at 12:00. The rule needs KTQZTZ on and does not touch flag 0.
TEST_F(FeatureGateTest, BrokerTwentyFiveSendsTheExpiredOnlyInsideItsWindows) {
    g_nQSID = 25;
    g_Settings.KTQZTZ = 1;
    std::strcpy(g_Settings.QZTZTIME, "9,0,11,30,13,0,15,0,");
    assessment(3);
    at(12, 0);
    EXPECT_TRUE(gate("LC_BUY"));
    at(10, 0);
    EXPECT_FALSE(gate("LC_BUY"));
    expectNotice("您的风险评估已过期，请完成测评后才能操作其他功能。", parent);
    EXPECT_EQ(openedFeatures(), std::vector<std::string>{"fund.JJCP"});
    EXPECT_TRUE(gate("fund.jjcp"));
    assessment(0);
    EXPECT_TRUE(gate("LC_BUY")) << "never assessed";
    assessment(3);
    g_Settings.KTQZTZ = 0;
    EXPECT_TRUE(gate("LC_BUY")) << "switched off";
}

// The rule runs on the broker's own assessment code from FXCPID. Flags 0 and 3 are treated alike,
// the box has no owner window, and brokers 53 and 61 differ only in the text.
TEST_F(FeatureGateTest, TheBrokersAssessmentFeatureIsForTheNewlyUnassessed) {
    g_Settings.LIMITCP = 1;
    std::strcpy(g_Settings.FXCPID, "FX_CP");
    struct Case {
        int broker;
        std::string text;
    };
    const Case cases[] = {
        {53, "请您完成风险承受能力评估并重新登陆，否则无法进行交易委托等其他业务操作！"},
        {61, "请您完成风险承受能力评估，否则无法进行交易委托等其它业务操作！"},
    };
    for (const Case& c : cases) {
        for (int flag : {0, 3}) {
            // Both expectations below count from the last clear, so each round has to start
            // without the boxes, records and opened features of the one before.
            clear();
            g_nQSID = c.broker;
            records("<A1_NewCPCheckRiskFlag NewCPCheckRiskFlag=\"" + std::to_string(flag) +
                    "\" HaveNewCP=\"0\"/>");
            EXPECT_FALSE(gate("LC_BUY"));
            expectNotice(c.text, nullptr);
            EXPECT_EQ(openedFeatures(), std::vector<std::string>{"FX_CP"});
        }
    }
    clear();
    // The broker is still 61 from the last round, so the rule is in force for the passes that
    // follow.
    records("<A1_NewCPCheckRiskFlag NewCPCheckRiskFlag=\"0\" HaveNewCP=\"0\"/>");
    EXPECT_TRUE(gate("fx_cp")) << "the assessment itself";
    records("<A1_NewCPCheckRiskFlag NewCPCheckRiskFlag=\"0\" HaveNewCP=\"1\"/>");
    EXPECT_TRUE(gate("LC_BUY"));
    records("<A1_NewCPCheckRiskFlag NewCPCheckRiskFlag=\"0\"/>");
    // The record would still refuse, but with an empty code there is no feature to send the user
    // to, and the entry passes.
    g_Settings.FXCPID[0] = '\0';
    EXPECT_TRUE(gate("LC_BUY")) << "no assessment feature";
    EXPECT_TRUE(host.gui.boxes().empty());
}

// Here no switch, window or flag plays a part: ForceWCP="1" refuses every time, except for the
// assessment's own code in any case.
TEST_F(FeatureGateTest, BrokerFortyNineForcesTheAssessmentTheBackEndMarked) {
    g_nQSID = 49;
    records("<A1_MandatoryCPFlag ForceWCP=\"1\"/>");
    EXPECT_FALSE(gate("LC_BUY"));
    expectNotice("请您完成风险测评，否则无法进行交易委托等其它业务操作！", parent);
    EXPECT_EQ(openedFeatures(), std::vector<std::string>{"CP_TZFXCPEX"});
    EXPECT_TRUE(gate("cp_tzfxcpex"));
    records("<A1_MandatoryCPFlag ForceWCP=\"0\"/>");
    EXPECT_TRUE(gate("LC_BUY"));
}

// Flags 0 and 3 both open the pledge assessment in the entry's place, and no box is shown. The
// rule needs QHZQWSJYQZCP on and a record whose HaveGPCPCheckRiskFlag is 1.
TEST_F(FeatureGateTest, BrokerEighteenOpensTheStockPledgeAssessmentWithoutAWord) {
    g_nQSID = 18;
    g_Settings.QHZQWSJYQZCP = 1;
    for (int flag : {0, 3}) {
        records("<A1_GPCPCheckRiskFlag HaveGPCPCheckRiskFlag=\"1\" GPCheckRiskFlag=\"" +
                std::to_string(flag) + "\"/>");
        EXPECT_FALSE(gate("LC_BUY")) << flag;
    }
    EXPECT_EQ(openedFeatures(),
              (std::vector<std::string>{"service.service42", "service.service42"}));
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_TRUE(gate("SERVICE.service42"));
    records("<A1_GPCPCheckRiskFlag HaveGPCPCheckRiskFlag=\"0\" GPCheckRiskFlag=\"0\"/>");
    EXPECT_TRUE(gate("LC_BUY")) << "record not in force";
    // The refusing record is put back first, so that the switch alone explains the pass.
    records("<A1_GPCPCheckRiskFlag HaveGPCPCheckRiskFlag=\"1\" GPCheckRiskFlag=\"0\"/>");
    g_Settings.QHZQWSJYQZCP = 0;
    EXPECT_TRUE(gate("LC_BUY")) << "switched off";
}

// Only the entry GPZYHG_KTQX is held back. The box asks a question but is a plain notice with one
// button, and no assessment is opened after it.
TEST_F(FeatureGateTest, BrokerOneTwentyTwoPromptsForTheStockPledgePermissionAndOpensNothing) {
    g_nQSID = 122;
    struct Case {
        int flag;
        const char* configured;
        std::string text;
    };
    // An empty setting brings the built-in text, which differs between flags 0 and 3. A configured
    // text replaces it entirely.
    const Case cases[] = {
        {0, "",
         "尊敬的客户您好，为了能够根据您自身的风险承受能力给您提供合适的产品和服务，"
         "请您及时填写风险测评问卷。你确定要立即测评?"},
        {3, "", "尊敬的客户您好，您的风险测评已过期,请重新进行测评。你确定要立即测评?"},
        {0, "请先测评", "请先测评"},
        {3, "请先测评", "请先测评"},
    };
    for (const Case& c : cases) {
        clear();
        std::strcpy(g_Settings.GPCPTipInfo, c.configured);
        std::strcpy(g_Settings.GPCPTipInfoExpired, c.configured);
        records("<A1_GPCPCheckRiskFlag HaveGPCPCheckRiskFlag=\"1\" GPCheckRiskFlag=\"" +
                std::to_string(c.flag) + "\"/>");
        EXPECT_FALSE(gate("GPZYHG_KTQX")) << c.flag;
        expectNotice(c.text, parent);
        EXPECT_TRUE(openedFeatures().empty());
    }
    // The record of the last round, flag 3, is still loaded, so only the small letters let this
    // one through.
    EXPECT_TRUE(gate("gpzyhg_ktqx")) << "the code is compared exactly";
    records("<A1_GPCPCheckRiskFlag HaveGPCPCheckRiskFlag=\"1\" GPCheckRiskFlag=\"1\"/>");
    EXPECT_TRUE(gate("GPZYHG_KTQX"));
}

// Every switch is on and the windows are filled, so a pass cannot come from a rule that is merely
// off. A user with no records passes, and so does a client without a user, unlike having no client
// at all.
TEST_F(FeatureGateTest, WithoutRecordsOrAUserEveryFlagRulePasses) {
    g_Settings.LIMITCP = 1;
    std::strcpy(g_Settings.FXCPID, "FX_CP");
    g_Settings.WCPQZCP = 1;
    g_Settings.YGQQZCP = 1;
    g_Settings.KTQZTZ = 1;
    g_Settings.QHZQWSJYQZCP = 1;
    std::strcpy(g_Settings.QZTZTIME, "9,0,11,30,13,0,15,0,");
    std::strcpy(g_Settings.TIMEPERIOD, "9,0,11,35,12,45,15,5,");
    // Outside both lists, the hour at which brokers 40 and 47 would stop an unassessed user.
    at(20, 0);
    for (bool withoutUser : {false, true}) {
        host.currentClient()->SetWithoutUser(withoutUser);
        for (int broker : {18, 25, 40, 47, 49, 53, 122}) {
            g_nQSID = broker;
            EXPECT_TRUE(gate("LC_BUY")) << broker << " without user " << withoutUser;
            EXPECT_TRUE(gate("GPZYHG_KTQX")) << broker << " without user " << withoutUser;
        }
    }
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_TRUE(openedFeatures().empty());
}

// --- The online business hall
// ---------------------------------------------------------------------

TEST_F(FeatureGateTest, BrokerTwentyTwoSendsTheEntrustmentSettingToTheOnlineHall) {
    g_nQSID = 22;
    std::strcpy(g_Settings.WSYYTHOST, "hall.broker.example");
    std::strcpy(g_Settings.WSYYTURL, "https://hall.broker.example/open");
    // The name in brackets comes from WSYYTHOST, while the address opened comes from WSYYTURL.
    const std::string notice =
        "尊敬的客户您好，根据《证券期货投资者适当性管理办法》，为了进一步保护投资者利益，\r\n"
        "揭示产品风险，请您至网上营业厅（hall.broker.example）进行权限开通。";

    EXPECT_FALSE(gate("szbjhg_zzset"));
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    const hostsim::GuiBox& box = host.gui.boxes()[0];
    EXPECT_TRUE(box.confirm);
    EXPECT_EQ(box.text, notice);
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.flags, 0x41u);
    EXPECT_EQ(box.owner, parent);
    EXPECT_EQ(box.mode, 1);
    EXPECT_EQ(box.captions, "");
    EXPECT_EQ(host.urlsOpened(), std::vector<std::string>{"https://hall.broker.example/open"});
    EXPECT_TRUE(win32sim::ShellExecutions().empty());

    // In this mode the address goes to the shell instead of the host, so the count of addresses
    // opened through the host stays at one.
    host.setBrowserMode(1);
    EXPECT_FALSE(gate("SZBJHG_ZZSET"));
    ASSERT_EQ(win32sim::ShellExecutions().size(), 1u);
    const win32sim::ShellExecuteRecord& shell = win32sim::ShellExecutions()[0];
    EXPECT_EQ(shell.verb, "open");
    EXPECT_EQ(shell.file, "https://hall.broker.example/open");
    EXPECT_EQ(shell.parameters, "");
    EXPECT_EQ(shell.show, SW_SHOWNORMAL);

    host.gui.answer(2);
    EXPECT_FALSE(gate("SZBJHG_ZZSET")) << "cancelled";
    std::strcpy(g_Settings.WSYYTURL, "C:\\Windows\\calc.exe");
    EXPECT_FALSE(gate("SZBJHG_ZZSET")) << "not a web address";
    // Both counts are unchanged: neither the cancelled box nor the local path led to anything
    // being opened or run.
    EXPECT_EQ(win32sim::ShellExecutions().size(), 1u);
    EXPECT_EQ(host.urlsOpened().size(), 1u);
    EXPECT_TRUE(gate("LC_BUY"));
}

}  // namespace
