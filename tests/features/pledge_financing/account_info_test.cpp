// The financing account information window, opened through an entry of its own (the module's
// table lists none): its list at the top left and the two requests of its opening.
#include "features/pledge_financing/account_info/dlg_zhxxcx.h"

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

#include "core/addin_app.h"
#include "core/feature_class.h"
#include "core/feature_entry.h"
#include "support/feature/feature_window_test.h"

// Opens the window on a simulated host and checks what it sends and what its list shows. The
// window asks function 1882 while it opens, so a test sets that answer first. openWindow then
// builds an entry from the class record declared here and hands it to the base fixture, and the
// test reads the recorded requests and the list.
DECLARE_FEATURE_CLASS(CDlg_ZHXXCX);

namespace {

using Fields = std::vector<std::tuple<int, std::string>>;

constexpr int kListId = 200;

class AccountInfoTest : public qvtest::FeatureWindowTest {
protected:
    void openWindow() {
        m_entry = std::make_unique<CFeatureEntry>(&theApp.m_addin, kFeatureWindow, 1, "HMT_ZHXXCX",
                                                  10005, nullptr, 0,
                                                  &FEATURE_CLASS_RECORD_OF(CDlg_ZHXXCX), 3028);
        open(*m_entry);
    }

    // Held by the fixture because open takes the entry by reference and the window stays open
    // after openWindow has returned.
    std::unique_ptr<CFeatureEntry> m_entry;
};

TEST_F(AccountInfoTest, OpeningAsksWithoutFieldsThenWithTheFundAccountAndShowsTheRows) {
    host.backend.on(1882, hostsim::Answer::Ok({{{121, "C1"}, {1153, "500000"}}}));
    openWindow();
    const auto sent = requests(1882);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0]->fields.empty());
    EXPECT_EQ(fields(*sent[1]), (Fields{{121, "C1"}}));
    EXPECT_EQ(sent[0]->tag, 1882u);
    EXPECT_EQ(sent[1]->tag, 1882u);

    const RECT rect = rectOf(kListId);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 200);
    EXPECT_EQ(rect.bottom, 200);
    for (int label : {3130, 3131, 3132, 3133, 3134}) EXPECT_FALSE(visible(label)) << label;

    EXPECT_EQ(list(kListId)->shows(), hostsim::ListShows::Rows);
    EXPECT_EQ(list(kListId)->mode(), 18);
    EXPECT_EQ(list(kListId)->rows().size(), 1u);
    EXPECT_FALSE(host.backend.isCached("C1", "1882"));

    // A refresh adds one request, not the pair of the opening, and it carries the fund account at
    // once.
    SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 7, 9);
    host.pump();
    ASSERT_EQ(requests(1882).size(), 3u);
    EXPECT_EQ(fields(request(1882)), (Fields{{121, "C1"}}));
}

TEST_F(AccountInfoTest, AFailedAnswerGoesToTheListWithoutABox) {
    host.backend.on(1882, hostsim::Answer::Error(-1, "无此账户"));
    openWindow();
    EXPECT_EQ(list(kListId)->shows(), hostsim::ListShows::Failure);
    EXPECT_EQ(list(kListId)->mode(), 1);
    EXPECT_TRUE(boxTexts().empty());
    // A failed answer must end the wait as a good one does, or the host would stay busy.
    EXPECT_FALSE(host.busy());
}

}  // namespace
