// The shareholder permission window in its two variants: the status of the chosen account for
// the chosen product, and the opening after the suitability check.
#include <tuple>

#include <gtest/gtest.h>

#include "support/combo_lines.h"
#include "support/feature/feature_window_test.h"

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;
using hostsim::Answer;

constexpr int kHolder = 3017, kProduct = 3018, kStatus = 3209, kOpen = 3286;

class ShareholderPermissionsTest : public qvtest::FeatureWindowTest {
protected:
    // Accounts of every kind; the empty holder code ends the list.
    void SetUp() override {
        FeatureWindowTest::SetUp();
        // Only A111, S000 and B333 reach the combo. Kinds 4 and 15 are skipped, and L999 is lost
        // because it follows the empty code. Skipped accounts still count in the position shown
        // after the combo text, so S000 has 2 and B333 has 4.
        accounts(
            "<Value F123=\"A111\" F125=\"1\"/><Value F123=\"X444\" F125=\"4\"/>"
            "<Value F123=\"S000\" F125=\"0\"/><Value F123=\"Z015\" F125=\"15\"/>"
            "<Value F123=\"B333\" F125=\"3\"/><Value F123=\"\" F125=\"0\"/>"
            "<Value F123=\"L999\" F125=\"0\"/>");
    }
    // Each call loads a whole new profile, so accounts set earlier are gone. Tests call it before
    // opening the window, which fills its combo from the profile.
    void accounts(const std::string& values, const std::string& configs = "") {
        host.currentClient()->loginProfile.LoadXml("<ROOT><Gddms><Values>" + values +
                                                   "</Values></Gddms>" + configs + "</ROOT>");
    }
    // Leaves a single account and ties a suitability function to the code. The test passes the
    // code in lower case and opens the window in upper case, and the check is still sent.
    void suitability(const char* code) {
        accounts("<Value F123=\"A111\" F125=\"1\"/>",
                 std::string("<Configs><TOTAL_SDX><SDX_GN Val=\"1\"/><SDX_FID_01 Val=\"") + code +
                     ";5\"/></TOTAL_SDX></Configs>");
    }
};

TEST_F(ShareholderPermissionsTest, TheQueryShowsTheChosenProductsPartOfTheStatus) {
    // The status holds one part per product, split at the comma: the first product reads 1 and
    // shows as opened, the second reads 0 and doesn't. The outer spaces must not spoil the
    // comparison.
    host.backend.on(170, Answer::Ok({{{149, " 1,0 "}}}));
    configure({.qsid = 25});
    open("GPZYHG_GDQXCX");
    EXPECT_EQ(qvtest::ComboLines(item(kHolder)),
              (std::vector<std::string>{"沪A A111 #0", "深A S000 #2", "沪B B333 #4"}));
    EXPECT_EQ(qvtest::ComboLines(item(kProduct)),
              (std::vector<std::string>{"畅行融 #0", "锦帆融 #0"}));
    EXPECT_FALSE(visible(kOpen));
    EXPECT_EQ(fields(request(170)), (Fields{{113, "15"}, {123, "A111"}, {125, "1"}}));
    EXPECT_EQ(request(170).tag, 170u);
    EXPECT_EQ(text(kStatus), "已开通");

    // Changing the product sends the query again, although the product isn't among its fields.
    choose(kProduct, 1);
    EXPECT_EQ(requests(170).size(), 2u);
    EXPECT_EQ(text(kStatus), "未开通");

    // The second product is still chosen, so its part is absent from this answer. A missing part
    // counts as not opened, even though the part that did arrive is 1.
    host.backend.on(170, Answer::Ok({{{149, "1"}}}));  // one part only
    choose(kHolder, 1);
    EXPECT_EQ(fields(request(170)), (Fields{{113, "15"}, {123, "S000"}, {125, "0"}}));
    EXPECT_EQ(text(kStatus), "未开通");

    // Going back to the first product would read as opened from the previous answer, so the
    // unchanged text shows that a failed query doesn't fall back on old data.
    host.backend.on(170, Answer::Error(-1, "查询失败"));
    choose(kProduct, 0);
    EXPECT_EQ(lastBox().text, "查询失败");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(text(kStatus), "未开通");
    EXPECT_TRUE(requests(140).empty());
}

TEST_F(ShareholderPermissionsTest, OtherBrokersOfferTheirSecondProduct) {
    // The first product reads 0, so the window starts as not opened; the 1 belongs to the second.
    host.backend.on(170, Answer::Ok({{{149, "0,1"}}}));
    configure({.qsid = 61});
    open("GPZYHG_GDQXCX");
    EXPECT_EQ(qvtest::ComboLines(item(kProduct)),
              (std::vector<std::string>{"畅行融 #0", "启航金 #0"}));
    EXPECT_EQ(text(kStatus), "未开通");
}

TEST_F(ShareholderPermissionsTest, TheOpeningWindowOpensAndAsksForTheStatusAgain) {
    // Here the functions change roles: 140 asks for the status and 170 performs the opening,
    // whereas the query window uses 170 for the status. The status request keeps tag 170 in both,
    // and the opening goes out under tag 1.
    host.backend.on(140, Answer::Ok({{{149, "0"}}}));
    host.backend.on(170, Answer::Ok());
    open("GPZYHG_QXKT");
    EXPECT_TRUE(visible(kOpen));
    EXPECT_EQ(qvtest::ComboLines(item(kProduct)), (std::vector<std::string>{"瑞泽汇 #0"}));
    EXPECT_EQ(fields(request(140)), (Fields{{113, "15"}, {736, "f"}, {123, "A111"}, {125, "1"}}));
    EXPECT_EQ(request(140).tag, 170u);
    EXPECT_EQ(text(kStatus), "未开通");

    // Replaced before the click because the window asks for the status again after a successful
    // opening. The second 140 request then turns the text to opened.
    host.backend.on(140, Answer::Ok({{{149, "1"}}}));
    click(kOpen);
    // No suitability function is configured for the code: no check, an empty context.
    EXPECT_TRUE(requests(198).empty());
    EXPECT_EQ(
        fields(request(170)),
        (Fields{
            {113, "15"}, {736, "f"}, {123, "A111"}, {125, "1"}, {1217, "SDX.ORDER,"}, {1284, ""}}));
    EXPECT_EQ(request(170).tag, 1u);
    EXPECT_EQ(lastBox().text, "开通权限请求已成功！");
    EXPECT_EQ(lastBox().caption, "提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(requests(140).size(), 2u);
    EXPECT_EQ(text(kStatus), "已开通");

    // Text returned in field 149 takes the place of the standard success message, which appeared
    // above when the answer had no rows.
    host.backend.on(170, Answer::Ok({{{149, "权限已开通"}}}));
    click(kOpen);
    EXPECT_EQ(lastBox().text, "权限已开通");
}

TEST_F(ShareholderPermissionsTest, TheOpeningCarriesTheChecksContextOrStopsWithIt) {
    suitability("gpzyhg_qxkt");
    host.backend.on(140, Answer::Ok({{{149, "0"}}}));
    host.backend.on(170, Answer::Ok());
    // A 0 in field 1223 lets the opening go ahead, and the text in 1284 is passed on unchanged in
    // the opening request.
    host.backend.on(198, Answer::Ok({{{1223, "0"}, {1217, ""}, {1284, "ctx"}}}));
    open("GPZYHG_QXKT");
    click(kOpen);
    EXPECT_EQ(request(198).field(1217)->value, "SDX.CHECK_RISK_PRODUCTCODE,");
    EXPECT_EQ(request(198).field(123)->value, "A111");
    EXPECT_EQ(request(198).field(362)->value, "PC.GPZYHG_QXKT");
    EXPECT_EQ(request(170).field(1284)->value, "ctx");
    ASSERT_EQ(requests(170).size(), 1u);

    // With 4 in field 1223 the click ends at the check, so the count of opening requests stays at
    // the one sent before.
    host.backend.on(198, Answer::Ok({{{1223, "4"}, {1217, ""}, {1284, ""}}}));  // refused
    click(kOpen);
    EXPECT_EQ(requests(170).size(), 1u);
}

TEST_F(ShareholderPermissionsTest, NoAccountSendsNothing) {
    accounts("");
    // A status of 1 is ready, so an empty status text proves that it was never asked for.
    host.backend.on(140, Answer::Ok({{{149, "1"}}}));
    open("GPZYHG_QXKT");
    EXPECT_TRUE(qvtest::ComboLines(item(kHolder)).empty());
    click(kOpen);
    EXPECT_TRUE(requests(140).empty());
    EXPECT_TRUE(requests(170).empty());
    EXPECT_EQ(text(kStatus), "");
}

}  // namespace
