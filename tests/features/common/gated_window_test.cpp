// A feature window already open passes the feature-open gate again each time its entry is
// opened: a refusal leaves the window as it stands, a pass starts it again.
#include <string>

#include "core/settings.h"
#include "support/feature/feature_window_test.h"

namespace {

class GatedWindowTest : public qvtest::FeatureWindowTest {
protected:
    void TearDown() override {
        g_Settings.WCPQZCP = 0;
        FeatureWindowTest::TearDown();
    }
    // Broker 40's user A1 with the assessment flag; 0 (never assessed) is sent to "CYBCP".
    void assessment(int flag) {
        ASSERT_TRUE(host.userProfile.LoadXml("<ROOT><A1_JJCPCheckRiskFlag JJCPCheckRiskFlag=\"" +
                                             std::to_string(flag) + "\"/></ROOT>"));
    }
};

TEST_F(GatedWindowTest, AnOpenWindowIsGatedAgainAndARefusalLeavesItAsItWas) {
    host.backend.on(2012, hostsim::Answer::Ok({{{391, "P1"}}}));
    configure({.qsid = 40});
    g_Settings.WCPQZCP = 1;
    assessment(1);
    IFeature* const cd = open("LC_CD");
    ASSERT_NE(cd, nullptr);
    const HWND window = cd->GetHwnd();
    const std::string count = text(3008);
    const size_t queries = requests(2012).size();
    ASSERT_EQ(queries, 1u);

    assessment(0);
    BOOL created = TRUE;
    EXPECT_EQ(host.open("LC_CD", cd, &created), nullptr);
    EXPECT_FALSE(created);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(cd->GetHwnd(), window);
    EXPECT_EQ(text(3008), count);
    EXPECT_EQ(requests(2012).size(), queries) << "not started again";
    ASSERT_FALSE(host.featureCalls().empty());
    EXPECT_EQ(host.featureCalls().back().code, "CYBCP");

    assessment(1);
    EXPECT_EQ(host.open("LC_CD", cd, &created), cd);
    EXPECT_TRUE(created);
    EXPECT_EQ(requests(2012).size(), queries + 1) << "the same window started again";
}

}  // namespace
