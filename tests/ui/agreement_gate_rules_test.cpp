// The gate's notice and agreement rules against the simulated host: the dialogs they show over
// the host's main window, the synchronous requests that record the user's consent (function
// and every field), the texts of each answer and failure, and the hand-over record left for
// the plan window.
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/encodings/chinese_script.h"
#include "core/settings.h"
#include "dialog_probe.h"
#include "feature_gate_fixture.h"
#include "res/resource.h"
#include "support/driven_modal.h"
#include "support/scoped_resources.h"
#include "support/temp_drive.h"
#include "win32sim/ui.h"
#include "win32sim/web_browser.h"
#include "xml/res_string_table.h"

namespace {

using namespace qvtest;
using hostsim::Answer;
using win32sim::ui::Click;
using Fields = std::vector<std::tuple<int, std::string>>;

// Shared base of the three rule fixtures below. Their SetUp picks the broker through g_nQSID; the
// helpers here read back what the simulated host recorded after a gate call.
class AgreementGateTest : public FeatureGateTest {
protected:
    void TearDown() override {
        // The setting is global and outlives the fixture, so a notice address written by one test
        // must be emptied before the next one starts. It goes first, while the base fixture still
        // stands.
        g_Settings.YDGHKHXZ[0] = '\0';
        FeatureGateTest::TearDown();
    }

    // Every field call of the last request of the function, sent synchronously.
    Fields request(int function) const {
        // Takes the newest record of the function, so a test that calls the gate twice reads the
        // second call's request.
        const std::vector<const hostsim::JobRecord*> sent = host.backend.sent(function);
        Fields fields;
        // Calling back() on an empty vector is undefined, hence the early return. ADD_FAILURE
        // marks the test failed and lets it go on; an ASSERT cannot be used in a function that
        // returns a value.
        if (sent.empty()) {
            ADD_FAILURE() << "no request " << function;
            return fields;
        }
        const hostsim::JobRecord& job = *sent.back();
        // These checks hold for every request read through this helper: a synchronous send,
        // exactly one wait of 10000, the job released afterwards and no field marked secret. Tests
        // therefore compare only the ids and values.
        EXPECT_EQ(job.resetArgument, 0);
        EXPECT_EQ(job.mode, hostsim::SendMode::Sync);
        EXPECT_EQ(job.waits, std::vector<uint32_t>{10000});
        EXPECT_TRUE(job.released());
        for (const hostsim::FieldCall& f : job.fields) {
            EXPECT_FALSE(f.secret);
            fields.emplace_back(f.id, f.value);
        }
        return fields;
    }
    size_t sent(int function) const { return host.backend.sent(function).size(); }
    // The templates of the dialogs shown, in order.
    static std::vector<UINT> dialogsShown() {
        std::vector<UINT> shown;
        for (const win32sim::DialogRecord& d : win32sim::Dialogs()) shown.push_back(d.templateId);
        return shown;
    }
    // Cases run in a loop call this first, so that a dialog of the previous case is not counted
    // for the next one.
    void clearAll() {
        clear();
        win32sim::ClearDialogs();
    }
    // The host main window's client area on the screen, where the dialogs stand.
    RECT mainPlacement() {
        // GetClientRect gives a rectangle that starts at 0,0. Mapping it to the null window turns
        // it into screen coordinates, with the RECT passed as two points. A client area of 800 by
        // 600 whose corner is at 100,50 becomes 100,50,900,650.
        RECT r{};
        GetClientRect(host.frame(), &r);
        MapWindowPoints(host.frame(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    static void expectWindowAt(HWND dialog, const RECT& expected) {
        RECT r{};
        GetWindowRect(dialog, &r);
        EXPECT_EQ(r.left, expected.left);
        EXPECT_EQ(r.top, expected.top);
        EXPECT_EQ(r.right, expected.right);
        EXPECT_EQ(r.bottom, expected.bottom);
    }
    static std::string WholeText(HWND hwnd) {
        // The length leaves out the terminating null, so one more byte is reserved for it, and the
        // resize to the copied count drops it again. A text of 5 bytes gets a buffer of 6 and ends
        // as a string of 5. No fixed buffer can cut a long agreement.
        std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
        text.resize(static_cast<size_t>(GetWindowTextA(hwnd, text.data(), text.size())));
        return text;
    }
};

// A successful answer that holds no row, which differs from a failure and from a row with empty
// fields. The rules disagree on it: broker 40 opens the feature, brokers 12 and 47 refuse without
// a box.
const Answer kNoRow = Answer::Ok({});

// --- Rule I: broker 40's customer notice -------------------------------------------------------

class CustomerNoticeTest : public AgreementGateTest {
protected:
    void SetUp() override {
        AgreementGateTest::SetUp();
        g_nQSID = 40;
        // The setting holds two parts split by a comma. The first is the address the notice
        // browser goes to, and the second, K01, returns in field 1227 of the request after the
        // feature code.
        std::strcpy(g_Settings.YDGHKHXZ, "https://broker.example/notice,K01");
    }
    // The user reads the notice and confirms it (or cancels it).
    void noticeAnswered(bool confirmed) {
        // The driver runs later, when the gate shows the dialog and this helper has long returned,
        // so the choice is captured by value.
        host.onModal(IDD_CONTRACT_CONFIRM, [confirmed](HWND d) {
            Click(Item(d, confirmed ? IDC_CONTRACT_OK : IDC_CONTRACT_CANCEL));
        });
    }
};

TEST_F(CustomerNoticeTest, TheNoticeIsShownOverTheMainWindowAndItsReadingRecorded) {
    host.backend.on(140, Answer::Ok({{{1223, "0"}}}));
    host.onModal(IDD_CONTRACT_CONFIRM, [&](HWND d) {
        EXPECT_EQ(TextOf(d), "客户须知");
        expectWindowAt(d, mainPlacement());
        EXPECT_EQ(GetParent(d), host.frame());
        // A failed ASSERT leaves this driver only, before its click; the test body goes on.
        ASSERT_NE(win32sim::LastWebBrowser(), nullptr);
        EXPECT_EQ(win32sim::LastWebBrowser()->navigations().at(0).url,
                  "https://broker.example/notice");
        EXPECT_EQ(ShownCaption(d, IDC_CONTRACT_OK), "确认");
        EXPECT_FALSE(Shown(d, IDC_CONTRACT_CHECK));
        Click(Item(d, IDC_CONTRACT_OK));
    });
    EXPECT_TRUE(gate("ydgh_csjy"));
    EXPECT_TRUE(LatestDialogDriven(IDD_CONTRACT_CONFIRM));
    // The code is recorded in the spelling the caller used: lower-case ydgh_csjy gives
    // "ydgh_csjy;K01". This rule ignores case, unlike broker 12's.
    EXPECT_EQ(request(140), (Fields{{113, "20"}, {1227, "ydgh_csjy;K01"}}));
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(dialogsShown(), std::vector<UINT>{IDD_CONTRACT_CONFIRM});
}

TEST_F(CustomerNoticeTest, OnlyTheBackEndsCodeOneRefusesWithItsMessageCut) {
    // Longer than the box may show: of the 40 characters, the case for code 1 expects the first
    // 31.
    const std::string message(40, 'm');
    struct Case {
        const char* what;
        Answer answer;
        bool opens;
        std::string box;  // "" for none
    };
    // Code 0 carries the same message as code 1, which shows that the code, and not the presence
    // of a text, brings up the box. A time-out or a failure refuses even though the user has
    // confirmed the notice.
    const Case cases[] = {
        {"code 1", Answer::Ok({{{1223, "1"}, {149, message}}}), false, message.substr(0, 31)},
        {"code 0", Answer::Ok({{{1223, "0"}, {149, message}}}), true, ""},
        {"code 2", Answer::Ok({{{1223, "2"}}}), true, ""},
        {"no row", kNoRow, true, ""},
        {"time-out", Answer::Never(), false, "通讯超时"},
        {"failure", Answer::Error(-1, "柜台拒绝"), false, "柜台拒绝"},
    };
    for (const Case& c : cases) {
        clearAll();
        host.backend.on(140, c.answer);
        // The user confirms in every case, so the result depends on the answer alone.
        noticeAnswered(true);
        EXPECT_EQ(gate("YDGH_LYJY"), c.opens) << c.what;
        if (c.box.empty())
            EXPECT_TRUE(host.gui.boxes().empty()) << c.what;
        else
            expectBox(c.box, "提示信息", 0x40, parent);
    }
}

TEST_F(CustomerNoticeTest, ACancelledNoticeOrAMissingMainWindowRefusesWithoutARequest) {
    // The back end would accept the reading, so the refusal below can come only from the cancelled
    // notice.
    host.backend.on(140, Answer::Ok({{{1223, "0"}}}));
    noticeAnswered(false);
    EXPECT_FALSE(gate("YDGH_TQGH"));
    EXPECT_EQ(dialogsShown(), std::vector<UINT>{IDD_CONTRACT_CONFIRM});

    // Creating and destroying a window yields a handle that is not null but no longer names a
    // window. The gate has to refuse for it just as it does for null.
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                nullptr);
    DestroyWindow(gone);
    for (HWND main : {static_cast<HWND>(nullptr), gone}) {
        clearAll();
        host.setMainWindow(main);
        // The driver would confirm if a notice came up; the empty dialog list below proves that
        // none did.
        noticeAnswered(true);
        EXPECT_FALSE(gate("YDGH_TQGH"));
        EXPECT_TRUE(dialogsShown().empty());
        EXPECT_TRUE(host.gui.boxes().empty());
    }
    EXPECT_EQ(sent(140), 0u);
}

TEST_F(CustomerNoticeTest, OtherCodesAndBrokersSeeNoNotice) {
    EXPECT_TRUE(gate("YDGH_YQSQ"));
    // The notice setting stays filled, so the absence of a notice now depends on the broker
    // number. Lower-case ydgh_csjy also misses broker 12's exact comparison, and the prepared 2098
    // answer is never fetched.
    g_nQSID = 12;
    host.backend.on(2098, Answer::Ok({{{1223, "0"}}}));
    EXPECT_TRUE(gate("ydgh_csjy"));
    EXPECT_TRUE(dialogsShown().empty());
    EXPECT_TRUE(host.backend.sent().empty());
}

// --- Rule K: broker 12's initial-trade agreement -----------------------------------------------

class InitialTradeAgreementTest : public AgreementGateTest {
protected:
    void SetUp() override {
        AgreementGateTest::SetUp();
        drive.emplace();
        g_nQSID = 12;
        // By default the client still has to sign: code 1 from 2098 leads to the agreement dialog,
        // and 170 then records the consent. The empty field 149 makes the gate use its own success
        // text. Tests override one of the two where they need another answer.
        host.backend.on(2098, Answer::Ok({{{1223, "1"}}}));
        host.backend.on(170, Answer::Ok({{{149, ""}}}));
    }
    void TearDown() override {
        // The drive goes before the base fixture is taken down, the reverse of the order in SetUp.
        drive.reset();
        AgreementGateTest::TearDown();
    }
    // Tests that do not call this run with the agreement file missing, which is a case of its own.
    void agreementFile(const std::string& text) { drive->write("qv/T0002/csjyxys.txt", text); }
    // The user accepts the agreement (or ends it with Esc); what it showed.
    void agreementAnswered(bool accepted) {
        host.onModal(IDD_AGREEMENT_TEXT, [this, accepted](HWND d) {
            // The text is read before the click, because accepting ends the dialog and its
            // controls go with it.
            shownText = WholeText(Item(d, IDC_AGREEMENT_TEXT));
            if (accepted) Click(Item(d, IDC_AGREEMENT_ACCEPT));
        });
    }

    std::optional<TempDrive> drive;
    std::string shownText;
};

TEST_F(InitialTradeAgreementTest, AnAgreementInForceOpensWithoutADialog) {
    // Replaces the answer that SetUp registered for 2098: code 0 means that nothing has to be
    // signed, so neither the dialog nor request 170 follows.
    host.backend.on(2098, Answer::Ok({{{1223, "0"}}}));
    EXPECT_TRUE(gate("YDGH_CSJY"));
    EXPECT_EQ(request(2098), (Fields{{113, "0"}}));
    EXPECT_TRUE(dialogsShown().empty());
    EXPECT_EQ(sent(170), 0u);
}

TEST_F(InitialTradeAgreementTest, TheSignedAgreementIsRecordedAndTheFeatureOpens) {
    agreementFile("初始交易约定书全文");
    host.onModal(IDD_AGREEMENT_TEXT, [&](HWND d) {
        EXPECT_EQ(TextOf(d), "初始交易协议书");
        EXPECT_EQ(WholeText(Item(d, IDC_AGREEMENT_TEXT)), "初始交易约定书全文");
        // Without the system menu the title bar offers no close button.
        EXPECT_FALSE(GetWindowLongA(d, GWL_STYLE) & WS_SYSMENU);
        expectWindowAt(d, mainPlacement());
        EXPECT_EQ(ShownCaption(d, IDC_AGREEMENT_ACCEPT), "确定");
        Click(Item(d, IDC_AGREEMENT_ACCEPT));
    });
    EXPECT_TRUE(gate("YDGH_CD"));
    EXPECT_TRUE(LatestDialogDriven(IDD_AGREEMENT_TEXT));
    // Two requests make up the signing: 2098 asks before the dialog, 170 records after it. Both
    // carry field 113, with different values.
    EXPECT_EQ(request(2098), (Fields{{113, "0"}}));
    EXPECT_EQ(request(170), (Fields{{113, "5"}, {1284, "l"}}));
    expectBox("签署协议成功", "提示", 0x40, nullptr);

    clearAll();
    // A text in field 149 replaces the built-in success message. The first half, with the field
    // empty, shows the built-in one.
    host.backend.on(170, Answer::Ok({{{149, "协议已签署"}}}));
    agreementAnswered(true);
    EXPECT_TRUE(gate("YDGH_YQSQ"));
    expectBox("协议已签署", "提示", 0x40, nullptr);
}

TEST_F(InitialTradeAgreementTest, AMissingOrRefusedAgreementIsNotRecorded) {
    // No agreement file has been written yet, so the gate stops with a box before any dialog and
    // this driver stays unused.
    agreementAnswered(true);
    EXPECT_FALSE(gate("YDGH_TQGH"));
    expectBox("约定回购初始交易约定书不存在！", "提示", 0x10, nullptr);
    EXPECT_TRUE(dialogsShown().empty());

    clearAll();
    agreementFile("约定书");
    // Now the file exists and the user declines: the dialog has been shown, but the refusal brings
    // no box and no request 170.
    agreementAnswered(false);
    EXPECT_FALSE(gate("YDGH_TQGH"));
    EXPECT_EQ(dialogsShown(), std::vector<UINT>{IDD_AGREEMENT_TEXT});
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(sent(170), 0u);
}

TEST_F(InitialTradeAgreementTest, EachRequestThatBringsNoAnswerRefuses) {
    agreementFile("约定书");
    struct Case {
        const char* what;
        int function;
        Answer answer;
        std::string box;  // "" for none
    };
    const Case cases[] = {
        {"2098 time-out", 2098, Answer::Never(), "通讯超时！"},
        {"2098 failure", 2098, Answer::Error(-1, "查询失败"), "查询失败"},
        {"2098 no row", 2098, kNoRow, ""},
        {"170 time-out", 170, Answer::Never(), "通讯超时！"},
        {"170 failure", 170, Answer::Error(-1, "签署失败"), "签署失败"},
        {"170 no row", 170, kNoRow, ""},
    };
    for (const Case& c : cases) {
        clearAll();
        // Both answers are set back to the signing path first, then the one under test is
        // overridden. The order matters, since the later registration for a function wins.
        host.backend.on(2098, Answer::Ok({{{1223, "1"}}}));
        host.backend.on(170, Answer::Ok({{{149, ""}}}));
        host.backend.on(c.function, c.answer);
        agreementAnswered(true);
        EXPECT_FALSE(gate("YDGH_CSJY")) << c.what;
        if (c.box.empty())
            EXPECT_TRUE(host.gui.boxes().empty()) << c.what;
        else
            expectBox(c.box, "提示", 0x10, nullptr);
        // Request 2098 comes before the dialog, so its failure shows none. Request 170 is sent
        // after the acceptance, so by then one dialog has been shown.
        EXPECT_EQ(dialogsShown().size(), c.function == 170 ? 1u : 0u) << c.what;
    }
}

TEST_F(InitialTradeAgreementTest, CodesAreComparedExactlyAndNoClientRefusesSilently) {
    // Lower case does not match here, so the feature opens without a single request. YDGH_DQHYCX
    // is not among the codes of this rule either.
    EXPECT_TRUE(gate("ydgh_csjy"));
    EXPECT_TRUE(gate("YDGH_DQHYCX"));
    EXPECT_TRUE(host.backend.sent().empty());
    host.setCurrentClient(nullptr);
    EXPECT_FALSE(gate("YDGH_CSJY"));
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_TRUE(dialogsShown().empty());
}

TEST_F(InitialTradeAgreementTest, TheAgreementIsShownInTheHostsLanguage) {
    agreementFile("初始交易约定书");
    const HINSTANCE foreign = reinterpret_cast<HINSTANCE>(0x7c000000);
    ScopedResources texts{foreign, {{30192, "初始交易協議書"}}};
    // The string table is pointed at the module only after its texts have been registered.
    ResetResStringTable(nullptr, foreign);
    host.setLanguage(950, 936);  // shows BIG5, keeps its documents in GBK
    agreementAnswered(true);
    EXPECT_TRUE(gate("YDGH_CSJY"));
    // Put back before the ASSERT below, which could leave the test early and let the foreign texts
    // reach later tests.
    ResetResStringTable(nullptr, nullptr);
    // Seven characters of two bytes each take 14 bytes, so 64 leave ample room.
    char big5[64] = "";
    ASSERT_GT(GbkToBig5("初始交易约定书", -1, big5, sizeof big5), 0);
    EXPECT_EQ(shownText, big5);
}

// --- Rule L: broker 47's customer agreement of the special repurchase ------------------------

class SpecialRepoAgreementTest : public AgreementGateTest {
protected:
    void SetUp() override {
        AgreementGateTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a profile that did not
        // load is not mistaken for a fault of the agreement rule.
        g_nQSID = 47;
        // Broker 47's assessment rule lets the client pass.
        ASSERT_TRUE(host.clientProfile.LoadXml("<ROOT><C1_JJCP bCP=\"1\"/></ROOT>"));
    }
};

TEST_F(SpecialRepoAgreementTest, TheUserMayOpenTheMissingPermissionNowInThePlansPlace) {
    // Longer than the box takes: 5000 characters go in and 3999 are expected.
    const std::string message(5000, 'p');
    host.backend.on(1832, Answer::Ok({{{1223, "1"}, {149, message}}}));
    // The button ids are those of MessageBox: 1 is OK and lets the gate write the hand-over
    // record, 2 is Cancel and refuses without one.
    host.gui.answer(1);
    EXPECT_TRUE(gate("lc_tshgyzt"));
    EXPECT_EQ(request(1832), (Fields{{234, "1"}}));
    expectBox(message.substr(0, 3999), "提示", 0x41, nullptr, "现在开通,");
    EXPECT_EQ(host.handover.name(), "LC_TSHG_ZZJH_YZT");
    EXPECT_EQ(host.handover.value(), "123");
    EXPECT_EQ(host.handover.items(), (std::map<int, std::string>{{113, "1"}}));

    clearAll();
    // The record of the accepted run must go first, or the check for an empty record below would
    // find it.
    host.handover.Clear();
    host.gui.answer(2);
    EXPECT_FALSE(gate("LC_TSHGZZJH"));
    EXPECT_TRUE(host.handover.IsEmpty());
}

TEST_F(SpecialRepoAgreementTest, AnAgreementPageIsSignedOverTheWholeScreen) {
    host.backend.on(1832, Answer::Ok({{{1223, "2"}, {252, "a@b@https://x.example/c@d"}}}));
    for (bool signedIt : {true, false}) {
        clearAll();
        // Capturing signedIt by reference is enough, because the gate call that runs the driver is
        // in the same pass of the loop.
        host.onModal(IDD_CONTRACT_CONFIRM, [&](HWND d) {
            EXPECT_EQ(TextOf(d), "客户协议");
            expectWindowAt(d, RECT{0, 0, GetSystemMetrics(SM_CXFULLSCREEN),
                                   GetSystemMetrics(SM_CYFULLSCREEN)});
            EXPECT_EQ(win32sim::LastWebBrowser()->navigations().at(0).url, "https://x.example/c");
            EXPECT_EQ(ItemText(d, IDC_CONTRACT_CHECK),
                      "我已认真阅读“岚伴息”质押式报价回购业务补充协议书    ");
            // OK stays disabled until the box is ticked. Both passes tick it, so in the second one
            // only the cancel can cause the refusal.
            EXPECT_FALSE(Enabled(d, IDC_CONTRACT_OK));
            EXPECT_FALSE(Shown(d, IDC_CONTRACT_COUNTDOWN)) << "no reading time";
            Click(Item(d, IDC_CONTRACT_CHECK));
            Click(Item(d, signedIt ? IDC_CONTRACT_OK : IDC_CONTRACT_CANCEL));
        });
        EXPECT_EQ(gate("LC_TSHGZZJH"), signedIt);
        EXPECT_TRUE(LatestDialogDriven(IDD_CONTRACT_CONFIRM));
        // LC_TSHGZZJH sends "0" in field 234, where lc_tshgyzt sends "1" in the test above.
        EXPECT_EQ(request(1832), (Fields{{234, "0"}}));
        EXPECT_EQ(dialogsShown(), std::vector<UINT>{IDD_CONTRACT_CONFIRM});
        EXPECT_TRUE(host.gui.boxes().empty());
    }
}

TEST_F(SpecialRepoAgreementTest, AnAgreementWithoutAPageIsShownAsText) {
    // Only two pieces, so there is no third one to serve as a page. The field is then shown whole,
    // with its "@".
    host.backend.on(1832, Answer::Ok({{{1223, "2"}, {252, "a@b"}}}));
    host.onModal(IDD_AGREEMENT_TEXT, [&](HWND d) {
        EXPECT_EQ(TextOf(d), "客户协议");
        EXPECT_EQ(WholeText(Item(d, IDC_AGREEMENT_TEXT)), "a@b");
        expectWindowAt(d, mainPlacement());
        EXPECT_FALSE(Enabled(d, IDC_AGREEMENT_ACCEPT));
        Click(Item(d, IDC_AGREEMENT_ACCEPT_CHECK));
        Click(Item(d, IDC_AGREEMENT_ACCEPT));
    });
    EXPECT_TRUE(gate("LC_TSHGYZT"));
    EXPECT_TRUE(LatestDialogDriven(IDD_AGREEMENT_TEXT));
    EXPECT_EQ(dialogsShown(), std::vector<UINT>{IDD_AGREEMENT_TEXT});
    clearAll();
    // With no driver left nobody accepts the second dialog, and it ends as if closed with Esc.
    win32sim::ClearModalDrivers();
    EXPECT_FALSE(gate("LC_TSHGYZT")) << "closed with Esc";
    EXPECT_EQ(dialogsShown(), std::vector<UINT>{IDD_AGREEMENT_TEXT});
}

TEST_F(SpecialRepoAgreementTest, OtherCodesOpenAndFailuresRefuse) {
    struct Case {
        const char* what;
        Answer answer;
        bool opens;
        std::string box;
    };
    // Codes 0 and 3 open the feature, and the text sent with code 3 is not shown. An answer
    // without a row refuses silently.
    const Case cases[] = {
        {"code 0", Answer::Ok({{{1223, "0"}}}), true, ""},
        {"code 3", Answer::Ok({{{1223, "3"}, {149, "x"}}}), true, ""},
        {"no row", kNoRow, false, ""},
        {"time-out", Answer::Never(), false, "通讯超时！"},
        {"failure", Answer::Error(-1, "未开户"), false, "未开户"},
    };
    for (const Case& c : cases) {
        clearAll();
        host.backend.on(1832, c.answer);
        EXPECT_EQ(gate("LC_TSHGYZT"), c.opens) << c.what;
        if (c.box.empty())
            EXPECT_TRUE(host.gui.boxes().empty()) << c.what;
        else
            expectBox(c.box, "提示", 0x10, nullptr);
        EXPECT_TRUE(dialogsShown().empty()) << c.what;
    }
    // The loop above has sent requests, so the check compares counts: neither LC_BUY nor another
    // broker's LC_TSHGYZT may add one.
    const size_t requests = host.backend.sent().size();
    EXPECT_TRUE(gate("LC_BUY"));
    g_nQSID = 40;
    EXPECT_TRUE(gate("LC_TSHGYZT"));
    EXPECT_EQ(host.backend.sent().size(), requests);
}

}  // namespace
