// The renewal-option window driven as the user does: the state asked at activation and
// answered per question, the redirect to the renewal application, the form and its option
// buttons, and the order sent for them.
#include "features/quoted_repo_services/renewal/dlg_hgdlzzset.h"

#include <map>
#include <tuple>

#include <gtest/gtest.h>

#include "support/feature/feature_window_test.h"

namespace {

// The six controls of the form. The list is addressed by its number, 100, as a seventh part that
// has to be visible along with them.
constexpr int kFundAccountLabel = 1161, kHolderLabel = 3024, kFundAccount = 3212,
              kHolderCode = 3213, kOpen = 3208, kCancel = 3108;

using Fields = std::vector<std::tuple<int, std::string>>;

// The window asks job 2010 up to twice, once with question "1" and, if the user has applied, once
// with "11". The back end answers from the states map, so a test changes what the window learns by
// editing the map before the next query.
class RenewalOptionTest : public qvtest::FeatureWindowTest {
protected:
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // SZ01 is the only market 0 account, so it is the code expected in the form and in the
        // orders.
        host.currentClient()->loginProfile.LoadXml(
            "<ROOT><Gddms><Values><Value F123=\"SZ01\" F125=\"0\"/><Value F123=\"SH01\" "
            "F125=\"1\"/></Values></Gddms></ROOT>");
        // The state of each question (field 234).
        host.backend.on(2010, [this](const hostsim::JobRecord& job) {
            // The field is checked for null first. A job without it is looked up as an empty
            // question and gets the fallback.
            const std::string question = job.field(234) ? job.field(234)->value : "";
            // The map is read when the job arrives, not when the script is set up, so later edits
            // to it take effect.
            const auto found = states.find(question);
            // A question missing from the map is answered with state 0 rather than with an error.
            if (found == states.end()) return hostsim::Answer::Ok({{{333, "0"}}});
            return hostsim::Answer::Ok({found->second});
        });
        host.backend.on(2058, hostsim::Answer::Ok({{{1, "row"}}}));
        host.backend.on(2002, hostsim::Answer::Ok());
    }
    void activate() {
        SendMessageA(feature()->GetHwnd(), UM_FEATUREINIT, 0, 0);
        host.pump();
    }
    // Unlike activate, this asks only for the list, and only while the list is visible.
    void refresh() {
        SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
        host.pump();
    }
    // True only if the six controls and the list are all visible. A false result does not say
    // which one is hidden, so the negative tests check single controls.
    bool formShown() const {
        for (int id : {kFundAccountLabel, kHolderLabel, kFundAccount, kHolderCode, kOpen, kCancel})
            if (!visible(id)) return false;
        return visible(100);
    }
    // Looks through all recorded calls, since the redirect need not be the last one. Operation,
    // code and argument must all match.
    bool redirected() const {
        for (const hostsim::FeatureCall& call : host.featureCalls())
            if (call.operation == "OpenFeature" && call.code == "SZBJHG_ZZSET" &&
                call.argument == 1)
                return true;
        return false;
    }
    // The default user has applied (question "1", state 1) and has the option open (question "11",
    // state 11), so the form appears with only cancel enabled.
    std::map<std::string, hostsim::Row> states = {{"1", {{333, "1"}}}, {"11", {{333, "11"}}}};
};

// State 11 enables cancel alone and state 12 enables open alone. The test goes from the first to
// the second by cancelling, then presses open.
TEST_F(RenewalOptionTest, AnAppliedUserSeesTheFormAndOpensOrCancelsTheOption) {
    open("SZBJHG_DLZZSET");
    ASSERT_EQ(requests(2010).size(), 2u);
    EXPECT_EQ(fields(*requests(2010)[0]), (Fields{{113, "1"}, {234, "1"}}));
    EXPECT_EQ(requests(2010)[0]->tag, 2010u);
    EXPECT_EQ(fields(*requests(2010)[1]), (Fields{{113, "1"}, {234, "11"}}));
    ASSERT_EQ(requests(2058).size(), 1u);
    EXPECT_EQ(request(2058).tag, 2058u);
    EXPECT_TRUE(formShown());
    EXPECT_FALSE(redirected());
    EXPECT_EQ(text(kHolderCode), "SZ01");
    EXPECT_EQ(text(kFundAccount), host.currentClient()->GetClientId());
    EXPECT_FALSE(enabled(kOpen));
    EXPECT_TRUE(enabled(kCancel));

    // Must be changed before the click, because the answer to the cancel makes the window ask
    // question "11" again at once.
    states["11"] = {{333, "12"}};  // the option closed by the cancel
    click(kCancel);
    ASSERT_EQ(requests(2002).size(), 1u);
    EXPECT_EQ(fields(request(2002)),
              (Fields{{113, "1"}, {115, "100"}, {234, "13"}, {123, "SZ01"}}));
    EXPECT_EQ(request(2002).tag, 2002u);
    EXPECT_EQ(lastBox().text, "请求已提交");
    EXPECT_EQ(lastBox().caption, "提示");
    // Two queries on opening and one after the cancel: question "1" is not repeated.
    EXPECT_EQ(requests(2010).size(), 3u);  // the option asked again
    EXPECT_EQ(requests(2058).size(), 2u);
    EXPECT_TRUE(enabled(kOpen));
    EXPECT_FALSE(enabled(kCancel));
    refresh();
    EXPECT_EQ(requests(2058).size(), 3u);
    click(kOpen);
    // Field 234 tells the two orders apart: "12" opens the option and "13", seen above, cancels
    // it.
    EXPECT_EQ(request(2002).field(234)->value, "12");
}

// The first case has state 1, as the applied user does, yet its message in field 149 is enough to
// redirect. The second is redirected with state 2.
TEST_F(RenewalOptionTest, AUserWhoHasNotAppliedIsSentToTheApplicationWindow) {
    struct Case {
        hostsim::Row state;
        const char* message;
    };
    const Case cases[] = {{{{333, "1"}, {149, "请先申请续做"}}, "请先申请续做"},
                          {{{333, "2"}, {149, "尚未签约"}}, "尚未签约"}};
    for (const Case& c : cases) {
        states["1"] = c.state;
        // Requests add up over the rounds, so the count is taken before opening and compared as a
        // difference.
        const size_t states2010 = requests(2010).size();
        open("SZBJHG_DLZZSET");
        EXPECT_EQ(lastBox().text, c.message);
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_TRUE(redirected());
        EXPECT_FALSE(visible(kOpen));
        EXPECT_FALSE(visible(100));
        EXPECT_EQ(requests(2010).size(), states2010 + 1);  // the option is not asked
        const size_t lists = requests(2058).size();
        refresh();
        EXPECT_EQ(requests(2058).size(), lists);  // a hidden list is not asked again
        // The next round needs a newly opened window that asks question "1" again.
        close();
    }
}

// The only account is in market 1, so no holder code is found. The cancel is sent all the same,
// with field 123 present in the order.
TEST_F(RenewalOptionTest, TheFundAccountFallsBackToTheUsersAndAMissingHolderIsSentEmpty) {
    host.setCurrentClient(&host.addClient("", "U2", "A2"));
    host.currentClient()->loginProfile.LoadXml(
        "<ROOT><Gddms><Values><Value F123=\"SH01\" F125=\"1\"/></Values></Gddms></ROOT>");
    open("SZBJHG_DLZZSET");
    EXPECT_EQ(text(kFundAccount), "A2");
    EXPECT_EQ(text(kHolderCode), "");
    click(kCancel);
    EXPECT_EQ(request(2002).field(123)->value, "");
}

// The form is filled on opening and stays so through the failed cancel. Activation empties it
// before the state is known, so a failed query leaves the two fields blank.
TEST_F(RenewalOptionTest, ActivationEmptiesTheFormAndErrorsAreShown) {
    open("SZBJHG_DLZZSET");
    host.backend.on(2002, hostsim::Answer::Error(-1, "不在服务时间"));
    click(kCancel);
    EXPECT_EQ(lastBox().text, "不在服务时间");
    // Replaces the per-question script of SetUp, so both questions would now fail.
    host.backend.on(2010, hostsim::Answer::Error(-1, "查询失败"));
    activate();
    EXPECT_EQ(lastBox().text, "查询失败");
    EXPECT_EQ(text(kHolderCode), "");
    EXPECT_EQ(text(kFundAccount), "");
}

}  // namespace
