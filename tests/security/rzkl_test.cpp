// The authentication-passphrase window as the user meets it: the security mode it shows, the
// checks before request 150, the request itself, its answer, and where secrets may be found.
#include "security/rzkl.h"

#include <algorithm>
#include <cstring>

#include "support/feature/feature_window_test.h"

namespace {

// Labels and edits pair up by neighbouring ids: 3000 with 3001, 3002 with 3003, 3007 with 3008,
// 3009 with 3010. The old pair depends on the security mode and the ID number pair on the broker,
// so helpers and tests ask whether they are visible before typing.
constexpr int kOldLabel = 3000, kOld = 3001, kNewLabel = 3002, kNew = 3003, kSubmit = 3004,
              kMode = 3005, kAdvice = 3006, kConfirmLabel = 3007, kConfirm = 3008,
              kIdNoLabel = 3009, kIdNo = 3010;

// Shared base of the tests here: it gives the simulated backend a default answer and wraps typing,
// submitting and looking for leftovers of a secret.
class RzklTest : public qvtest::FeatureWindowTest {
protected:
    // The base set-up runs first because the host is configured next. The default answer to
    // request 150 succeeds with its message in field 149; a test that needs another outcome calls
    // on(150) again, before submitting.
    void SetUp() override {
        FeatureWindowTest::SetUp();
        host.backend.on(150, hostsim::Answer::Ok({{{149, "申请成功"}}}));
    }

    // The client is looked up on each call, so after setCurrentClient this gives the new user, not
    // the one the window was opened for.
    hostsim::SimUser& user() { return host.currentClient()->user(); }
    // The account's element in the user profile says it is in passphrase mode.
    void markApplied() { host.userProfile.LoadXml("<ROOT><A1 QSFlag=\"1\"/></ROOT>"); }

    // The old entry is typed only when its edit is visible. In simple mode an old text passed here
    // is therefore dropped without a failure.
    void fill(const std::string& newText, const std::string& confirm, const std::string& old = "") {
        if (visible(kOld)) typeSecret(kOld, old);
        typeSecret(kNew, newText);
        typeSecret(kConfirm, confirm);
    }
    void submit(const std::string& newText, const std::string& confirm,
                const std::string& old = "") {
        fill(newText, confirm, old);
        click(kSubmit);
    }
    // The cast gives null if the open feature is not a CRZKL, so this is for use after
    // open("RZKLGL").
    CRZKL* dialog() const { return dynamic_cast<CRZKL*>(feature()); }
    // Whether the text stands anywhere in the window object's own memory.
    bool windowHolds(const std::string& secret) const {
        // The search covers the sizeof(CRZKL) bytes of the object itself, not heap memory its
        // members may point to. An empty secret matches at the very start and would count as held,
        // so callers must pass a text of at least one character.
        const char* begin = reinterpret_cast<const char*>(dialog());
        const char* end = begin + sizeof(CRZKL);
        return std::search(begin, end, secret.begin(), secret.end()) != end;
    }
};

TEST_F(RzklTest, SimpleModeOffersToApplyAndSendsNothingOnOpening) {
    open("RZKLGL");
    EXPECT_EQ(text(kMode), "您当前的安全模式是:简单方式");
    EXPECT_EQ(text(kAdvice), "为了资金安全,强烈建议申请认证口令!");
    EXPECT_EQ(text(kNewLabel), "请输入认证口令:");
    EXPECT_EQ(text(kConfirmLabel), "确认新认证口令:");
    EXPECT_EQ(text(kSubmit), "申  请");
    for (int id : {kOldLabel, kOld, kIdNoLabel, kIdNo}) EXPECT_FALSE(visible(id)) << id;
    for (int id : {kMode, kAdvice}) EXPECT_TRUE(hostCalled(id, {"SetTextColor", "255"})) << id;
    // Each of these items must be backed by a host control of the named type; the SafeEdit ones
    // are the three passphrase entries.
    const std::pair<int, const char*> hostItems[] = {{kSubmit, "ButtonEx"}, {kMode, "Label"},
                                                     {kAdvice, "Label"},    {kNew, "SafeEdit"},
                                                     {kOld, "SafeEdit"},    {kConfirm, "SafeEdit"}};
    for (auto [id, type] : hostItems) {
        ASSERT_NE(hostControl(id), nullptr) << id;
        EXPECT_EQ(hostControl(id)->type(), type) << id;
    }
    // Showing the mode needs no request, as it comes from the user object and the profile flag.
    EXPECT_TRUE(host.backend.sent().empty());
}

// One row gives a broker, the source that puts the account in passphrase mode, and the wording
// expected on the window.
struct ModeCase {
    int broker;
    bool heldByUser;  // else the profile's flag says so
    const char* mode;
    const char* advice;
    const char* oldLabel;
    const char* newLabel;
    const char* confirmLabel;
};

// Runs the passphrase-mode wording check once for each ModeCase.
class RzklModeTest : public RzklTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RzklModeTest, PassphraseModeTextsFollowTheBroker) {
    const ModeCase& c = GetParam();
    configure({.qsid = c.broker});
    // Either source is enough alone: a passphrase held by the user object, or QSFlag="1" in the
    // profile. Both are set before opening, since the window picks its mode then.
    if (c.heldByUser)
        user().SetAuthPassphrase("known1");
    else
        markApplied();
    open("RZKLGL");
    EXPECT_EQ(text(kMode), c.mode);
    EXPECT_EQ(text(kAdvice), c.advice);
    EXPECT_EQ(text(kOldLabel), c.oldLabel);
    EXPECT_EQ(text(kNewLabel), c.newLabel);
    EXPECT_EQ(text(kConfirmLabel), c.confirmLabel);
    EXPECT_EQ(text(kSubmit), "修  改");
    EXPECT_TRUE(visible(kOld));
}

// The two rows for broker 0 differ only in the source of the mode and expect the same texts.
// Broker 61 calls the secret a communication password in each text except the button's.
INSTANTIATE_TEST_SUITE_P(
    Brokers, RzklModeTest,
    ::testing::Values(ModeCase{0, true, "您当前的安全模式是:认证口令",
                               "为了您的账户安全，请定期修改认证口令密码!",
                               "旧认证口令:", "新认证口令:", "确认新认证口令:"},
                      ModeCase{0, false, "您当前的安全模式是:认证口令",
                               "为了您的账户安全，请定期修改认证口令密码!",
                               "旧认证口令:", "新认证口令:", "确认新认证口令:"},
                      ModeCase{61, true, "您当前的安全模式是:通讯密码",
                               "为了您的账户安全，请定期修改通讯密码!",
                               "旧通讯密码:", "新通讯密码:", "确认新通讯密码:"}));

TEST_F(RzklTest, ApplyingSendsRequest150WithTheSecretsFlaggedAndStaysBusyUntilTheAnswer) {
    // With no answer coming, the window stays between sending and receiving, so the busy state can
    // be examined before the answer is given by hand below.
    host.backend.on(150, hostsim::Answer::Never());
    open("RZKLGL");
    submit("a1b2c3", "a1b2c3");

    const hostsim::JobRecord& job = request(150);
    // The loop below indexes the job's fields by the expected count, so a wrong size has to stop
    // the test here.
    ASSERT_EQ(job.fields.size(), 5u);
    // Fields are compared by position, so their order is part of the expectation. The old
    // passphrase, 1211, is empty in simple mode but still carries the secret flag; the ID number,
    // 1227, is sent empty and unflagged.
    const std::vector<std::tuple<int, std::string, bool>> expected = {{1227, "", false},
                                                                      {1211, "", true},
                                                                      {1208, "a1b2c3", true},
                                                                      {113, "2", false},
                                                                      {1210, "2", false}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(job.fields[i].id, std::get<0>(expected[i]));
        EXPECT_EQ(job.fields[i].value, std::get<1>(expected[i])) << job.fields[i].id;
        EXPECT_EQ(job.fields[i].secret, std::get<2>(expected[i])) << job.fields[i].id;
    }
    EXPECT_EQ(job.resetCount, 1);
    EXPECT_EQ(job.window, feature()->GetHwnd());
    // The answer comes back to this window as message 0x1788, with the tag 150 naming the function
    // it belongs to.
    EXPECT_EQ(job.message, 0x1788u);
    EXPECT_EQ(job.tag, 150u);
    // The window gives up its reference to the job, the client and the user as soon as the request
    // is sent. While it waits it holds none of them, and the answer still reaches it.
    EXPECT_TRUE(job.released());
    EXPECT_TRUE(host.busy());
    EXPECT_FALSE(enabled(kSubmit));
    EXPECT_EQ(host.currentClient()->refs(), 0);
    EXPECT_EQ(user().refs(), 0);

    // The host's busy state and the disabled button end together when the answer arrives.
    host.answer(job.id, hostsim::Answer::Ok());
    EXPECT_FALSE(host.busy());
    EXPECT_TRUE(enabled(kSubmit));
}

// The default answer arrives during submit, so the checks below see the window after it has
// handled the success.
TEST_F(RzklTest, ASuccessfulApplicationMovesToPassphraseModeAndMarksOnlyTheFlag) {
    open("RZKLGL");
    submit("a1b2c3", "a1b2c3");

    const hostsim::GuiBox& box = lastBox();
    EXPECT_EQ(box.text, "申请成功");
    EXPECT_EQ(box.caption, "信息提示");
    EXPECT_EQ(box.flags, 0x30u);
    EXPECT_EQ(box.owner, feature()->GetHwnd());
    EXPECT_EQ(text(kMode), "您当前的安全模式是:认证口令");
    EXPECT_EQ(text(kSubmit), "修  改");
    EXPECT_TRUE(visible(kOld));
    // Success empties the three secret edits and puts the focus on the new passphrase, ready for a
    // change.
    for (int id : {kNew, kOld, kConfirm}) EXPECT_EQ(secretText(id), "") << id;
    EXPECT_EQ(focusedId(), kNew);
    // The profile records only that the account is in passphrase mode; the passphrase itself must
    // not be written there.
    EXPECT_EQ(host.userProfile.Attribute("ROOT/A1", "QSFlag"), "1");
    EXPECT_EQ(host.userProfile.Xml().find("a1b2c3"), std::string::npos);
    ASSERT_FALSE(host.featureCalls().empty());
    // Finishing is reported to the host by feature code, after which the window remains open.
    EXPECT_EQ(host.featureCalls().back().operation, "FeatureFinished");
    EXPECT_EQ(host.featureCalls().back().code, "RZKLGL");
    EXPECT_TRUE(request(150).released());
}

// Pairs a broker number with the text shown when a successful answer brings no message.
class RzklSuccessTextTest : public RzklTest,
                            public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(RzklSuccessTextTest, AnAnswerWithoutMessageShowsTheBrokersSuccessText) {
    // This replaces the default answer, which has field 149. Without that field the window falls
    // back to its own text.
    host.backend.on(150, hostsim::Answer::Ok({{}}));
    configure({.qsid = GetParam().first});
    open("RZKLGL");
    submit("a1b2c3", "a1b2c3");
    EXPECT_EQ(lastBox().text, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Brokers, RzklSuccessTextTest,
                         ::testing::Values(std::pair{0, "认证口令修改成功."},
                                           std::pair{61, "通讯密码修改成功."}));

// One row sets up the account and the entries, then names the message, the focused control and the
// edits that must be emptied by the failing check. newCleared covers the new passphrase and its
// confirmation together.
struct CheckCase {
    const char* name;
    qvtest::BrokerConfig config;
    bool applied;
    const char* knownPassphrase;
    const char* tradingPassword;
    const char* idNo;
    const char* oldText;
    const char* newText;
    const char* confirm;
    const char* message;
    int focus;
    bool oldCleared, newCleared;
};

// GoogleTest finds this by the type's namespace and prints the row's name in its output; without
// it a failing row would be shown as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class RzklCheckTest : public RzklTest, public ::testing::WithParamInterface<CheckCase> {};

// Follows a single rejected submission from set-up to the state left behind.
TEST_P(RzklCheckTest, AFailingCheckShowsItsMessageFocusesAndClearsWithoutARequest) {
    const CheckCase& c = GetParam();
    configure(c.config);
    if (c.applied) markApplied();
    user().SetAuthPassphrase(c.knownPassphrase);
    user().SetTradingPassword(c.tradingPassword);
    open("RZKLGL");
    // The ID number is shown for broker 4 but not for the default broker, and typing applies to a
    // visible edit only.
    if (visible(kIdNo)) type(kIdNo, c.idNo);
    submit(c.newText, c.confirm, c.oldText);

    // Exactly one box may appear: the first failing check ends the submission, even if later ones
    // would fail too.
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, c.message);
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(focusedId(), c.focus);
    if (visible(kOld)) {
        // An edit is expected empty if the check clears it or if nothing was typed. In the row for
        // broker 61, "old1" was typed and oldCleared is false, so the old entry must still hold
        // text.
        EXPECT_EQ(secretText(kOld).empty(), c.oldCleared || !*c.oldText);
    }
    EXPECT_EQ(secretText(kNew).empty(), c.newCleared || !*c.newText);
    EXPECT_EQ(secretText(kConfirm).empty(), c.newCleared || !*c.confirm);
    EXPECT_TRUE(host.backend.sent().empty());
    // An empty text would be found in any memory, so rows without a new passphrase skip this.
    if (*c.newText) {
        EXPECT_FALSE(windowHolds(c.newText));
    }
}

// Some rows fix the order of the checks. With all entries blank, broker 4 complains about the ID
// number, so that check precedes the one for a missing new passphrase. With "aaaa" as both old and
// new, the message is about equality, so that comparison precedes the simplicity check. A missing
// or too short entry, such as 7 characters against a minimum of 8, is left in place, while a
// rejected match, simple passphrase or differing confirmation empties both new edits.
INSTANTIATE_TEST_SUITE_P(Checks, RzklCheckTest,
                         ::testing::ValuesIn(std::vector<CheckCase>{
                             {"ID number missing",
                              {.qsid = 4},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "",
                              "",
                              "身份证不能为空",
                              kIdNo,
                              false,
                              false},
                             {"old missing, broker 4",
                              {.qsid = 4},
                              true,
                              "",
                              "",
                              "110",
                              "",
                              "a1b2c3",
                              "a1b2c3",
                              "旧认证口令不能为空",
                              kOld,
                              false,
                              false},
                             {"new missing",
                              {},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "",
                              "",
                              "新认证口令不能为空",
                              kNew,
                              false,
                              false},
                             {"new missing, broker 61",
                              {.qsid = 61},
                              true,
                              "",
                              "",
                              "",
                              "old1",
                              "",
                              "",
                              "新通讯密码不能为空",
                              kNew,
                              false,
                              false},
                             {"shorter than the minimum",
                              {.newPwdMinLength = 8},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "a1b2c3d",
                              "a1b2c3d",
                              "新认证口令长度不能小于8",
                              kNew,
                              false,
                              false},
                             {"old differs from the known one, broker 4",
                              {.qsid = 4},
                              true,
                              "known1",
                              "",
                              "110",
                              "wrong1",
                              "a1b2c3",
                              "a1b2c3",
                              "原认证口令输入不正确!",
                              kOld,
                              true,
                              false},
                             {"same as the trading password",
                              {},
                              false,
                              "",
                              "t1r2a3",
                              "",
                              "",
                              "t1r2a3",
                              "t1r2a3",
                              "认证口令不能与交易密码相同!",
                              kNew,
                              false,
                              true},
                             {"same as the old one, also too simple",
                              {},
                              true,
                              "",
                              "",
                              "",
                              "aaaa",
                              "aaaa",
                              "aaaa",
                              "新密码与原密码相同,请重新输入.\r\n",
                              kNew,
                              false,
                              true},
                             {"four characters",
                              {},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "a1b2",
                              "a1b2",
                              "新密码长度过短或者过于简单或太有规律,请重新输入.\r\n",
                              kNew,
                              false,
                              true},
                             {"three equal",
                              {},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "aaa123",
                              "aaa123",
                              "新密码长度过短或者过于简单或太有规律,请重新输入.\r\n",
                              kNew,
                              false,
                              true},
                             {"rising by one",
                              {},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "abc999",
                              "abc999",
                              "新密码长度过短或者过于简单或太有规律,请重新输入.\r\n",
                              kNew,
                              false,
                              true},
                             {"falling by one",
                              {},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "cba999",
                              "cba999",
                              "新密码长度过短或者过于简单或太有规律,请重新输入.\r\n",
                              kNew,
                              false,
                              true},
                             {"confirmation differs",
                              {},
                              false,
                              "",
                              "",
                              "",
                              "",
                              "a1b2c3",
                              "a1b2c4",
                              "两次输入的认证口令不一致,请重新输入!.\r\n",
                              kNew,
                              false,
                              true},
                         }));

// Takes passphrases that lie just outside the simplicity rules.
class RzklPassingTest : public RzklTest, public ::testing::WithParamInterface<const char*> {};

// These mark the limits of the simplicity check. "a1b2c" passes with five characters where "a1b2"
// fails with four. "ba1234" passes although 1, 2, 3, 4 follow each other in it, so a rising run is
// not refused wherever it stands, while "abc999", which begins with one, is.
TEST_P(RzklPassingTest, APassphraseThatIsNotTooSimpleGoesThrough) {
    open("RZKLGL");
    submit(GetParam(), GetParam());
    EXPECT_EQ(request(150).field(1208)->value, GetParam());
}

// Five characters; the first two equal; rising by two; falling then rising.
INSTANTIATE_TEST_SUITE_P(Passphrases, RzklPassingTest,
                         ::testing::Values("a1b2c", "aab12", "aceg1", "ba1234"));

TEST_F(RzklTest, AnEntryIsReadUpToTwentyEightCharactersAndTheRequestCarriesThemAll) {
    const std::string twentyEight = "a1b2c3d4e5f6g7h8i9j0k1l2m3n4";
    // The second entry has 32 characters, and its last four must be cut off before sending.
    const std::pair<std::string, std::string> typedAndSent[] = {
        {twentyEight, twentyEight}, {twentyEight + "o5p6", twentyEight}};
    open("RZKLGL");
    for (const auto& [typed, sent] : typedAndSent) {
        // The first answer moves the window to passphrase mode, so the second round leaves a
        // visible old entry blank. The default broker sends the request all the same; broker 4
        // would refuse it.
        submit(typed, typed);
        EXPECT_EQ(request(150).field(1208)->value, sent) << typed;
    }
    EXPECT_EQ(requests(150).size(), 2u);
    // The limit of 28 is passed to the host's edit when the text is read, so it applies without a
    // maximum length set on the edit.
    EXPECT_TRUE(hostCalled(kNew, {"GetText", "28"}));
}

TEST_F(RzklTest, WithoutAJobFromTheClientTheWindowSaysSoAndStaysReady) {
    // The client stays available but hands out no job, so the entries pass the checks and the
    // failure comes at sending.
    host.currentClient()->SetRefusesJobs(true);
    open("RZKLGL");
    submit("a1b2c3", "a1b2c3");
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
    // The failure must leave no busy state behind, or the button would stay disabled with no
    // answer to come.
    EXPECT_FALSE(host.busy());
    EXPECT_TRUE(enabled(kSubmit));
    EXPECT_TRUE(host.backend.sent().empty());

    // The same open window must work again once jobs are available, without being reopened.
    host.currentClient()->SetRefusesJobs(false);
    submit("a1b2c3", "a1b2c3");
    EXPECT_EQ(requests(150).size(), 1u);
}

// Covers an answer to the first user's request that arrives when a second user is current.
TEST_F(RzklTest, AnAnswerArrivingAfterAChangeOfUserChangesNoAccountAndEndsTheBusyState) {
    configure({.qsid = 4});
    host.backend.on(150, hostsim::Answer::Never());
    open("RZKLGL");
    type(kIdNo, "110");
    submit("a1b2c3", "a1b2c3");
    // The id is kept because the answer is given later, when the current client is no longer the
    // one that sent the request.
    const int first = request(150).id;
    // The client changes before message 0x1790 is sent, since the window reads the new user's
    // state when it handles that message.
    host.setCurrentClient(&host.addClient("C2", "U2", "A2"));
    SendMessageA(feature()->GetHwnd(), 0x1790, 0, 0);
    host.answer(first, hostsim::Answer::Ok({{{149, "申请成功"}}}));

    // The late answer still shows its message and ends the busy state, but it changes neither the
    // mode nor a profile flag. Marking A1 or A2 here would credit the result to an account without
    // knowing that it is still the current one.
    EXPECT_EQ(lastBox().text, "申请成功");
    EXPECT_FALSE(host.busy());
    EXPECT_TRUE(enabled(kSubmit));
    for (const char* account : {"ROOT/A1", "ROOT/A2"})
        EXPECT_FALSE(host.userProfile.Attribute(account, "QSFlag").has_value()) << account;
    EXPECT_EQ(text(kMode), "您当前的安全模式是:简单方式");
    EXPECT_EQ(text(kSubmit), "申  请");
    EXPECT_FALSE(visible(kOld));
    EXPECT_FALSE(windowHolds("a1b2c3"));

    // The second user applies in simple mode, with nothing of the first user's to match.
    host.backend.on(150, hostsim::Answer::Ok({{{149, "申请成功"}}}));
    // The ID number is not typed again: the "110" entered earlier outlives the user change, and
    // broker 4 would otherwise stop at a blank one.
    submit("x9y8z7", "x9y8z7");
    ASSERT_EQ(requests(150).size(), 2u);
    EXPECT_EQ(request(150).field(1208)->value, "x9y8z7");
    EXPECT_EQ(host.userProfile.Attribute("ROOT/A2", "QSFlag"), "1");
    EXPECT_FALSE(host.userProfile.Attribute("ROOT/A1", "QSFlag").has_value());
}

TEST_F(RzklTest, NoClearCopyOfASecretOutlivesTheSubmissionOrShowsInTheTrace) {
    // The request is left unanswered so that the memory check runs right after sending, without
    // the clean-up that a successful answer brings.
    host.backend.on(150, hostsim::Answer::Never());
    // Passphrase mode makes the old entry visible, so that two different secrets pass through the
    // window.
    markApplied();
    open("RZKLGL");
    submit("n1e2w3", "n1e2w3", "o1l2d3");
    ASSERT_EQ(requests(150).size(), 1u);
    // The backend's record must hold the secret, which shows that it was sent in full before the
    // window and the trace are searched for it.
    EXPECT_EQ(request(150).field(1211)->value, "o1l2d3");
    EXPECT_FALSE(windowHolds("n1e2w3"));
    EXPECT_FALSE(windowHolds("o1l2d3"));
    for (const std::string& line : host.trace.lines()) {
        EXPECT_EQ(line.find("n1e2w3"), std::string::npos) << line;
        EXPECT_EQ(line.find("o1l2d3"), std::string::npos) << line;
    }
}

// Walks broker 4 through an application and then a change in the same window.
TEST_F(RzklTest, Broker4AsksForTheIdNumberAndKeepsTheOldPassphraseInPassphraseMode) {
    configure({.qsid = 4});
    open("RZKLGL");
    EXPECT_TRUE(visible(kIdNoLabel));
    EXPECT_TRUE(visible(kIdNo));
    EXPECT_FALSE(visible(kOld));  // simple mode: nothing to change yet
    type(kIdNo, "11010519491231002X");
    submit("a1b2c3", "a1b2c3");
    EXPECT_EQ(request(150).field(1227)->value, "11010519491231002X");
    // The window is in passphrase mode now and a change needs the old passphrase.
    EXPECT_TRUE(visible(kOldLabel));
    EXPECT_TRUE(visible(kOld));
    // The success emptied the secret edits but not the ID number, so only the passphrases are
    // entered again.
    submit("x9y8z7", "x9y8z7", "a1b2c3");
    ASSERT_EQ(requests(150).size(), 2u);
    // request(150) gives the latest request, here the change; the application before it had no old
    // passphrase to send.
    EXPECT_EQ(request(150).field(1211)->value, "a1b2c3");
    EXPECT_EQ(request(150).field(1208)->value, "x9y8z7");
}

TEST_F(RzklTest, Broker4OpenedInPassphraseModeShowsTheOldPassphrase) {
    configure({.qsid = 4});
    user().SetAuthPassphrase("k1n2o3");
    open("RZKLGL");
    for (int id : {kOldLabel, kOld, kIdNoLabel, kIdNo}) EXPECT_TRUE(visible(id)) << id;
    type(kIdNo, "110");
    // Broker 4 compares the old entry with the passphrase held by the user object, so it must be
    // exactly "k1n2o3" for the request to go out.
    submit("a1b2c3", "a1b2c3", "k1n2o3");
    EXPECT_EQ(request(150).field(1211)->value, "k1n2o3");
}

// The parameter is the broker's errorGo setting, 0 or 1.
class RzklFailureTest : public RzklTest, public ::testing::WithParamInterface<int> {};

TEST_P(RzklFailureTest, AFailedAnswerKeepsTheEntriesAndReleasesTheFeatureOnlyWithErrorGo) {
    const int errorGo = GetParam();
    configure({.errorGo = errorGo});
    // The arguments are kind, text and code, while the message shown puts the code before the
    // text.
    host.backend.on(150, hostsim::Answer::Error(-1, "拒绝", 77));
    open("RZKLGL");
    submit("a1b2c3", "a1b2c3");
    EXPECT_EQ(lastBox().text, "错误种类:-1 错误代码:77 错误信息:拒绝");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x30u);
    // Unlike a success, a failure leaves the entries in place, so the user can submit again
    // without retyping.
    EXPECT_EQ(secretText(kNew), "a1b2c3");
    EXPECT_EQ(text(kMode), "您当前的安全模式是:简单方式");
    EXPECT_FALSE(host.userProfile.Attribute("ROOT/A1", "QSFlag").has_value());
    EXPECT_TRUE(enabled(kSubmit));
    EXPECT_FALSE(host.busy());
    // The parameter doubles as the expected count: with 0 the host gets no feature call, with 1 it
    // gets one.
    EXPECT_EQ(host.featureCalls().size(), static_cast<size_t>(errorGo));
}

INSTANTIATE_TEST_SUITE_P(ErrorGo, RzklFailureTest, ::testing::Values(0, 1));

TEST_F(RzklTest, AnAnswerWithoutJobOrOfAnotherFunctionOnlyReleasesTheFeature) {
    open("RZKLGL");
    HWND hwnd = feature()->GetHwnd();
    // The message carries the job's id first and the function's tag second. No job has the id 999,
    // so the window cannot fetch an answer although the tag is its own.
    SendMessageA(hwnd, 0x1788, 999, 150);
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
    // The feature is released here without errorGo being configured, unlike after a failed answer.
    ASSERT_EQ(host.featureCalls().size(), 1u);

    // GetClient and CreateJob each hand over a reference, which the test gives back with Release
    // once the answer has been delivered. The job's record can report itself released only if the
    // window also keeps none.
    IKxClient* client = host.GetClient();
    IKxJob* other = client->CreateJob(0, 0);
    other->SetFunction(151);
    // The job is sent by the test but names the window as receiver, so the window gets an answer
    // tagged 151 that it did not ask for.
    other->Send(hwnd, 0x1788, 151, 0);
    host.answer(host.backend.sent(151)[0]->id, hostsim::Answer::Ok({{{149, "x"}}}));
    other->Release();
    client->Release();
    // The count stays at one because an answer to another function shows no box, but it does bring
    // a second feature call.
    EXPECT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(host.featureCalls().size(), 2u);
    EXPECT_TRUE(host.backend.sent(151)[0]->released());
}

// The edit drops the last character when the text comes to contain such a word, in upper or mixed
// case and at any position. "11Select" loses its t and stays as "11Selec", which no longer
// contains the word.
TEST_F(RzklTest, AnIdNumberWithADatabaseWordIsTakenBack) {
    configure({.qsid = 4});
    open("RZKLGL");
    type(kIdNo, "11Select");
    EXPECT_EQ(text(kIdNo), "11Selec");
    // Typing replaces the earlier text, so nothing of "11Selec" is left in the result.
    type(kIdNo, "x;DELETE");
    EXPECT_EQ(text(kIdNo), "x;DELET");
}

TEST_F(RzklTest, TheBrokersPasswordKindAndLengthReachTheNewEditsOnly) {
    // Both settings are applied while the window opens, so they must be configured before that.
    configure({.ukeyPwdType = 3, .ukeyPwdMaxLength = 12});
    open("RZKLGL");
    for (int id : {kNew, kConfirm}) {
        EXPECT_TRUE(hostCalled(id, {"SetStyle", "3"})) << id;
        EXPECT_TRUE(hostCalled(id, {"SetMaxLength", "12"})) << id;
    }
    // The old passphrase may have been set under other rules, so its edit must get neither call.
    for (const hostsim::ControlCall& call : hostControl(kOld)->calls())
        EXPECT_TRUE(call.operation != "SetStyle" && call.operation != "SetMaxLength")
            << call.operation;
}

TEST_F(RzklTest, WithoutBrokerRulesTheEditsKeepTheHostsKindAndLength) {
    open("RZKLGL");
    // A call with a zero would also count as a change, so the test asks that neither operation was
    // made at all.
    for (int id : {kNew, kConfirm, kOld})
        for (const hostsim::ControlCall& call : hostControl(id)->calls())
            EXPECT_TRUE(call.operation != "SetStyle" && call.operation != "SetMaxLength")
                << call.operation;
}

TEST_F(RzklTest, ActivationAndAUserChangeClearTheEntries) {
    open("RZKLGL");
    fill("a1b2c3", "a1b2c3");
    // Opening again does not start afresh with a second window; it activates the existing one,
    // which empties the entries.
    open("RZKLGL");  // the host shows the open window again
    EXPECT_EQ(secretText(kNew), "");
    EXPECT_EQ(secretText(kConfirm), "");

    fill("a1b2c3", "a1b2c3");
    host.setCurrentClient(&host.addClient("C2", "U2", "A2"));
    // The new user already holds a passphrase, so message 0x1790 must switch the window to
    // passphrase mode as well as empty it.
    host.currentClient()->user().SetAuthPassphrase("k1n2o3");
    SendMessageA(feature()->GetHwnd(), 0x1790, 0, 0);
    EXPECT_EQ(secretText(kNew), "");
    EXPECT_EQ(text(kMode), "您当前的安全模式是:认证口令");
    EXPECT_TRUE(visible(kOld));
}

// The window must not compare the old entry with a passphrase known before the user change.
TEST_F(RzklTest, AUserChangeForgetsTheKnownPassphrase) {
    configure({.qsid = 4});
    // The profile flag keeps the window in passphrase mode even when the user object holds no
    // passphrase, so the old entry stays in use throughout.
    markApplied();
    open("RZKLGL");
    // This is set after opening, so the comparison has to use the value known at submission.
    user().SetAuthPassphrase("k1n2o3");
    type(kIdNo, "110");
    submit("a1b2c3", "a1b2c3", "wrong1");
    EXPECT_EQ(lastBox().text, "原认证口令输入不正确!");
    user().SetAuthPassphrase("");
    SendMessageA(feature()->GetHwnd(), 0x1790, 0, 0);
    // The same wrong old entry now passes because there is nothing left to compare it with. The
    // one request counted below is this one, as the first attempt was refused before sending.
    submit("a1b2c3", "a1b2c3", "wrong1");
    EXPECT_EQ(requests(150).size(), 1u);
}

// Down and Enter move to the next edit and Up to the previous one; in the confirmation, Enter
// submits instead.
TEST_F(RzklTest, KeysMoveDownTheEditsAndEnterInTheConfirmationSubmits) {
    markApplied();
    open("RZKLGL");
    typeSecret(kOld, "o1l2d3");
    pressKey(VK_DOWN);
    EXPECT_EQ(focusedId(), kNew);
    typeSecret(kNew, "a1b2c3");
    pressKey(VK_RETURN);
    EXPECT_EQ(focusedId(), kConfirm);
    pressKey(VK_UP);
    EXPECT_EQ(focusedId(), kNew);
    focus(kConfirm);
    typeSecret(kConfirm, "a1b2c3");
    pressKey(VK_RETURN);
    ASSERT_EQ(requests(150).size(), 1u);
    EXPECT_EQ(request(150).field(1208)->value, "a1b2c3");
    // Enter must send the request without closing the window, as it may do in a dialog by default.
    EXPECT_TRUE(IsWindow(feature()->GetHwnd()));
}

// Enter reaches the submission without the button, so disabling the button is not enough to
// prevent a second request.
TEST_F(RzklTest, EnterInTheConfirmationSendsNothingWhileARequestIsOutstanding) {
    host.backend.on(150, hostsim::Answer::Never());
    open("RZKLGL");
    submit("a1b2c3", "a1b2c3");
    focus(kConfirm);
    // Both entries are filled in again with a valid pair, so a missing second request is due to
    // the outstanding one and not to a failed check.
    typeSecret(kNew, "a1b2c3");
    typeSecret(kConfirm, "a1b2c3");
    pressKey(VK_RETURN);
    EXPECT_EQ(requests(150).size(), 1u);
}

TEST_F(RzklTest, TheEntryNotificationEnablesOrDisablesTheButton) {
    open("RZKLGL");
    // Zero disables the submit button and one enables it, with no entry or request involved.
    feature()->OnEntryNotify(0);
    EXPECT_FALSE(enabled(kSubmit));
    feature()->OnEntryNotify(1);
    EXPECT_TRUE(enabled(kSubmit));
}

}  // namespace
