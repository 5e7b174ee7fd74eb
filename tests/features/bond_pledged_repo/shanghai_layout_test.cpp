// The Shanghai declaration window's form as the code and broker lay it out when it opens: the
// default repurchase date, the type lists, the list's priming, and the brokers' additions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/list_messages.h"
#include "shanghai_fixture.h"
#include "support/feature/form_rects.h"

namespace {

using namespace shzyhg;
using qvtest::BrokerConfig;
using qvtest::px;
using Lines = std::vector<std::string>;

class ShanghaiLayoutTest : public qvtest::ShanghaiTest {};

// The switch alone does not decide: broker 12 moves from tomorrow to today when it is on, broker
// 15 stays at tomorrow either way, and brokers 42 and 81 start today without it.
TEST_F(ShanghaiLayoutTest, TheRepurchaseDateStartsTodayOnlyInTheExtendedForm) {
    const struct {
        int broker;
        int shzqzyhg;
        const char* day;
    } cases[] = {
        {42, 0, "2026-12-28"}, {81, 0, "2026-12-28"}, {15, 1, "2026-12-29"},
        {15, 0, "2026-12-29"}, {12, 0, "2026-12-29"}, {12, 1, "2026-12-28"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("broker " + std::to_string(c.broker) + " switch " +
                     std::to_string(c.shzqzyhg));
        openCode("SHZY_DQXZ", {.qsid = c.broker, .shzqzyhg = c.shzqzyhg});
        EXPECT_EQ(day(kRepoDate), c.day);
        // Each case needs a fresh window, because the layout under test is made while the window
        // opens.
        close();
    }
}

TEST_F(ShanghaiLayoutTest, EachCodeListsItsTypesAndPrimesTheListWithItsQuery) {
    const struct {
        const char* code;
        BrokerConfig config;
        Lines types;
        int function;
    } cases[] = {
        {"SHZY_CSJY",
         {.qsid = 12},
         {"意向申报 #0", "成交申报确认 #0", "成交申报拒绝 #0", "成交申报 #0"},
         1868},
        {"SHZY_DQQR", {.qsid = 12}, {"到期确认申报 #0"}, 1892},
        {"SHZY_BJSB",
         {.qsid = 81},
         {"协议回购成交申报 #1", "协议回购到期续做申报 #2", "协议回购换券申报 #3",
          "协议回购解除质押申报 #4", "协议回购提前终止申报 #5", "协议回购到期确认申报 #6"},
         1892},
        {"SHZY_BJSB", {.qsid = 12}, {}, 1892},
        {"SHZY_CJSB", {.qsid = 12}, {}, 1892},
        {"SHZY_CJSB", {.qsid = 42}, {}, 1868},
        {"SHZY_CJSB", {.qsid = 53, .shzqzyhg = 1}, {}, 1892},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " broker " + std::to_string(c.config.qsid));
        openCode(c.code, c.config);
        // An empty list in the table means "not checked here", except for broker 12, where it
        // means the combo must really be empty. SHZY_CJSB under broker 42, for instance, is left
        // empty in the table although another test finds ten entries there.
        if (!c.types.empty() || c.config.qsid == 12) {
            EXPECT_EQ(lines(kDeclType), c.types);
        }
        // The list is set up for its query with a job that never goes out.
        const auto& messages = list()->messages();
        // The size is asserted, not just expected, because the next lines index the first two
        // messages. Their order matters too: the mode is set before the job is shown.
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages[0].message, static_cast<UINT>(NLM_SETMODE));
        EXPECT_EQ(messages[0].wParam, 18u);
        EXPECT_EQ(messages[0].lParam, 1);
        EXPECT_EQ(messages[1].message, static_cast<UINT>(NLM_SHOWJOB));
        ASSERT_FALSE(list()->handovers().empty());
        EXPECT_EQ(list()->handovers()[0].function, c.function);
        EXPECT_FALSE(list()->handovers()[0].sent);
        close();
    }
}

TEST_F(ShanghaiLayoutTest, TheInitialTradeHidesTheOriginalApplicationDate) {
    openCode("SHZY_CSJY", {.qsid = 12});
    EXPECT_FALSE(visible(kOrigApplyDateLabel));
    EXPECT_FALSE(visible(kOrigApplyDate));
    close();
    // The second code shows that the date field can be visible at all, so the hidden state above
    // is not just a control that never appears.
    openCode("SHZY_DQXZ", {.qsid = 12});
    EXPECT_TRUE(visible(kOrigApplyDate));
}

TEST_F(ShanghaiLayoutTest, CombinedListsFollowTheBroker) {
    openCode("SHZY_BJSB", {.qsid = 53, .shzqzyhg = 1});
    // Stops the test before the indexing below could run past a shorter list.
    ASSERT_EQ(lines(kDeclType).size(), 7u);
    EXPECT_EQ(lines(kDeclType)[1], "协议回购初始交易 #1");
    close();
    openCode("SHZY_BJSB", {.qsid = 51, .shzqzyhg = 1});
    ASSERT_EQ(lines(kDeclType).size(), 7u);
    EXPECT_EQ(lines(kDeclType)[0], "意向申报 #1");
    // The data value is not simply the position plus one: entry 0 carries 1 and entry 6 carries 6.
    // Broker 42's entry 5, further down, carries 3.
    EXPECT_EQ(lines(kDeclType)[6], "到期购回申报 #6");
    close();
    openCode("SHZY_CJSB", {.qsid = 42});
    ASSERT_EQ(lines(kDeclType).size(), 10u);
    EXPECT_EQ(lines(kDeclType)[5], "协议回购换券申报拒绝 #3");
    EXPECT_EQ(lines(kDirection), (Lines{"正回购 #1", "逆回购 #2"}));
    EXPECT_TRUE(visible(kQtyUnit));
    EXPECT_TRUE(visible(kOrigTradeNo));
    EXPECT_EQ(text(kRefLabel), " 报价编号:");
}

TEST_F(ShanghaiLayoutTest, TheTypeListDropsWiderThanItsLongestEntry) {
    // "协议回购提前终止申报拒绝": twelve double-byte characters in the 12-px font.
    for (const char* code : {"SHZY_CJSB", "SHZY_BJSB", "SHZY_DQXZ"}) {
        SCOPED_TRACE(code);
        openCode(code, {.qsid = 42});
        // The text part is 12 * 12 = 144 px for all three codes; the allowance makes it 184 px for
        // SHZY_CJSB and 164 px for the other two. Wrapping the code in std::string compares
        // characters instead of pointers.
        const int extra = std::string(code) == "SHZY_CJSB" ? 40 : 20;
        EXPECT_EQ(SendMessageA(item(kDeclType), CB_GETDROPPEDWIDTH, 0, 0), 12 * 12 + extra);
        close();
    }
}

TEST_F(ShanghaiLayoutTest, Broker42StacksTheConversionAndReferenceRowsUnderTheApplicationDate) {
    openCode("SHZY_BJSB", {.qsid = 42});
    const RECT date = px(208, 81, 83, 12);
    const RECT haircut = px(208, 189, 83, 14);
    // y is the running bottom edge from which each row is placed. With D as the date's bottom and
    // H as the conversion edit's height, that edit starts at D + 6, y then becomes D + H + 3, and
    // the reference edit starts at D + H + 8, 2 px below the edit above it.
    int y = date.bottom;
    EXPECT_EQ(rectOf(kHaircut), qvtest::Moved(haircut, haircut.left, y + 3 + 3));
    y += (haircut.bottom - haircut.top) + 3;  // the label's 3 px stay its own
    const RECT ref = px(208, 111, 83, 14);
    EXPECT_EQ(rectOf(kRefNo), qvtest::Moved(ref, ref.left, y + 5));
    // The reference label fits "原成交编号:" and stands 22 px further left.
    const RECT label = px(178, 114, 29, 8);
    // The width is five characters of 12 px plus 6 px for the colon, 66 px in all. As the left
    // edge moves 22 px left, the right edge lands 44 px right of the old left edge. The top sits 3
    // px below that of the edit beside it.
    EXPECT_EQ(rectOf(kRefLabel), (RECT{label.left - 22, y + 5 + 3, label.left - 22 + 5 * 12 + 6,
                                       y + 5 + 3 + label.bottom - label.top}));
    EXPECT_TRUE(visible(kHaircutLabel));
    EXPECT_TRUE(visible(kRemark));
    EXPECT_EQ(limit(kRemark), 340);
    EXPECT_TRUE(labelCalled(kNotice, "SetFontName", "微软雅黑"));
    EXPECT_TRUE(labelCalled(kTip, "SetTextColor", "255"));
    EXPECT_TRUE(visible(kTip));
    const RECT notice = px(10, 169, 151, 34);
    // The tip keeps the notice's left and right edges, starts 30 px below its template position
    // and is twice as high.
    EXPECT_EQ(rectOf(kTip), (RECT{notice.left, notice.bottom + 30, notice.right,
                                  notice.bottom + 30 + 2 * (notice.bottom - notice.top)}));
}

TEST_F(ShanghaiLayoutTest, Broker81RelabelsBothPartiesAndNoticesTheTradeNumber) {
    openCode("SHZY_CJSB", {.qsid = 81});
    EXPECT_EQ(text(kTraderLabel), "交易员代码:");
    EXPECT_EQ(text(kDealerLabel), "交易商代码:");
    EXPECT_EQ(text(kCpDealerLabel), "对方交易商代码:");
    EXPECT_EQ(text(kCpDealerNameLabel), "对方交易商名称:");
    EXPECT_EQ(text(kCpTraderLabel), "对方交易员代码:");
    EXPECT_TRUE(labelCalled(kNotice, "SetText", "初始交易的原成交编号填写0"));
    EXPECT_TRUE(labelCalled(kNotice, "SetTextColor", "255"));
    EXPECT_TRUE(visible(kNotice));
    EXPECT_TRUE(visible(kRemark));
    // The remark is shown but locked, and its length limit is still set.
    EXPECT_FALSE(enabled(kRemark));
    EXPECT_EQ(limit(kRemark), 160);
    // The remark under the own dealer, the notice under the remark.
    const RECT dealer = px(55, 143, 83, 14), order = px(241, 157, 50, 14);
    // The expected positions form a chain: the remark starts 2 px under the dealer and is three
    // dealer heights tall, and the notice starts 2 px under the remark at twice its own height.
    // Changing the remark's height therefore moves the notice as well. The remark's right edge
    // stops 5 px short of the order field.
    const int height = dealer.bottom - dealer.top;
    const RECT remark = {dealer.left, dealer.bottom + 2, order.left - 5,
                         dealer.bottom + 2 + 3 * height};
    EXPECT_EQ(rectOf(kRemark), remark);
    const RECT notice = px(10, 169, 151, 34);
    EXPECT_EQ(rectOf(kNotice), (RECT{notice.left, remark.bottom + 2, notice.right,
                                     remark.bottom + 2 + 2 * (notice.bottom - notice.top)}));
}

TEST_F(ShanghaiLayoutTest, WithoutHostLabelsTheStaticsAreMovedInTheirPlace) {
    // Must come before the window opens, since that is when the host labels would be created.
    host.controls.Withhold("Label");
    openCode("SHZY_BJSB", {.qsid = 81});
    // The missing host control proves that the visible notice below is the plain static. Its
    // expected top follows the same sum as the host label's in the broker 81 test: dealer bottom,
    // 2 px, three dealer heights, 2 px.
    EXPECT_EQ(hostControl(kNotice), nullptr);
    EXPECT_TRUE(visible(kNotice));
    const RECT dealer = px(55, 143, 83, 14);
    EXPECT_EQ(rectOf(kNotice).top, dealer.bottom + 2 + 3 * (dealer.bottom - dealer.top) + 2);
}

TEST_F(ShanghaiLayoutTest, Broker53GetsPagesAMonthsQueryBarAndTheOwnerType) {
    // The profile has to be loaded before the window opens, because the owner type is chosen
    // during opening.
    loginWithOwnerType("2");
    openCode("SHZY_BJSB", {.qsid = 53, .shzqzyhg = 1});
    EXPECT_EQ(tabTitles(), (Lines{"持仓查询", "协议回购委托查询", "协议回购合约查询"}));
    EXPECT_TRUE(visible(kTabs));
    EXPECT_EQ(day(kStart), "2026-11-28");
    EXPECT_EQ(day(kEnd), "2026-12-28");
    // The first page decides the priming query: this code starts with 1114, while SHZY_CJSB under
    // the same broker and switch is primed with 1892.
    EXPECT_EQ(list()->handovers()[0].function, 1114);
    EXPECT_EQ(text(kPledgeeTypeLabel), "到期续作类型:");
    EXPECT_EQ(text(kPledgeeNameLabel), "质权人:");
    EXPECT_EQ(text(kRemarkLabel), "补充条款:");
    EXPECT_EQ(lines(kOwnerType), (Lines{"个人投资者 #1", "机构投资者 #103", "自营投资者 #104"}));
    // The login's "2" selects the line at index 2, whose data is 104; the login value is neither
    // that data nor a one-based position.
    EXPECT_EQ(SendMessageA(item(kOwnerType), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(lines(kDisposalFlag), (Lines{"不同意 #0", "同意 #0"}));
    EXPECT_TRUE(visible(kAgreementNo));
    // The query bar stands 20 px right of the fitted tabs, its labels 3 px lower.
    const RECT tab = rectOf(kTabs);
    // The bar is measured from the tabs' actual rectangle, as their fitted width is not a fixed
    // template value.
    EXPECT_EQ(rectOf(kStartLabel).left, tab.right + 20);
    EXPECT_EQ(rectOf(kStartLabel).top, tab.top + 3);
    EXPECT_EQ(rectOf(kStart).top, tab.top);
    close();

    // An owner type outside the three, or no "UID" item, chooses none.
    loginWithOwnerType("7");
    openCode("SHZY_CJSB", {.qsid = 53, .shzqzyhg = 1});
    EXPECT_EQ(tabTitles(), (Lines{"协议回购合约查询", "上海债券协议回购非公开报价行情查询",
                                  "上海债券协议回购公开报价行情查询"}));
    // CB_ERR is what CB_GETCURSEL returns when no line is selected, so an unknown type must not
    // fall back to the first line.
    EXPECT_EQ(SendMessageA(item(kOwnerType), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_FALSE(visible(kAmount));
    EXPECT_FALSE(enabled(kRepoDate));
    EXPECT_TRUE(visible(kQueryQuote));
}

TEST_F(ShanghaiLayoutTest, Brokers51And52GetAWeeksBarTheInterestRowAndTheirAgreementRows) {
    openCode("SHZY_BJSB", {.qsid = 51, .shzqzyhg = 1});
    // One week before the set clock's day, where broker 53 gets a whole month.
    EXPECT_EQ(day(kStart), "2026-12-21");
    EXPECT_TRUE(visible(kStart));
    EXPECT_EQ(list()->handovers()[0].function, 1114);
    EXPECT_EQ(limit(kRemark), 170);
    EXPECT_EQ(text(kYieldLabel), "回购利率:");
    EXPECT_TRUE(visible(kRepoInterest));
    EXPECT_FALSE(visible(kDealerCode));
    EXPECT_FALSE(visible(kAgreementNo));
    EXPECT_TRUE(visible(kDisposalFlag));
    EXPECT_TRUE(visible(kGraceDays));
    EXPECT_FALSE(visible(kPledgeeType));
    close();

    // In this form the agreement number appears, unlike in broker 51's form above, and the grace
    // days are visible but locked.
    openCode("SHZY_CJSB", {.qsid = 52, .shzqzyhg = 1});
    EXPECT_EQ(text(kDirection), "逆回购");
    EXPECT_TRUE(visible(kGraceDays));
    EXPECT_FALSE(enabled(kGraceDays));
    EXPECT_FALSE(enabled(kDisposalFlag));
    EXPECT_FALSE(enabled(kOrigTradeNo));
    EXPECT_TRUE(visible(kAgreementNo));
    close();

    // Same broker and code with only the switch left off: the direction turns from reverse repo to
    // repo.
    openCode("SHZY_CJSB", {.qsid = 52});
    EXPECT_EQ(text(kDirection), "正回购");
}

TEST_F(ShanghaiLayoutTest, Broker15GetsTheTermsLinkAndATallRemark) {
    openCode("SHZY_BJSB", {.qsid = 15, .shzqzyhg = 1});
    // This is the remark's original size, used as a unit: the first form makes it five times as
    // high, the second six times. The widened remark takes its left edge from one rectangle and
    // its right edge from the own dealer's edit, so it spans label and field columns together.
    const RECT remark = px(209, 171, 80, 14);
    EXPECT_EQ(rectOf(kRemark).bottom - rectOf(kRemark).top, 5 * (remark.bottom - remark.top));
    EXPECT_EQ(rectOf(kRemark).left, px(9, 146, 45, 8).left);
    EXPECT_EQ(rectOf(kRemark).right, px(55, 143, 83, 14).right);
    EXPECT_TRUE(labelCalled(kTermsLink, "SetTextColor", "255"));
    EXPECT_TRUE(labelCalled(kTermsLink, "SetStyleFlag", "1"));
    EXPECT_TRUE(visible(kTermsCheck));
    close();

    openCode("SHZY_CJSB", {.qsid = 15, .shzqzyhg = 1});
    EXPECT_EQ(rectOf(kRemark).bottom - rectOf(kRemark).top, 6 * (remark.bottom - remark.top));
    EXPECT_EQ(text(kRemarkLabel), "补充条款:");
    EXPECT_EQ(text(kRefLabel), "约定号:");
    EXPECT_TRUE(visible(kQueryAgreementLabel));
    EXPECT_TRUE(visible(kQueryAgreementNo));
    EXPECT_TRUE(visible(kQueryBar));
}

TEST_F(ShanghaiLayoutTest, Broker42LocksTheCodesTheChosenRowBrings) {
    openCode("SHZY_CJSB", {.qsid = 42});
    // These six are checked as locked, not hidden; the id in the message names the one that fails.
    for (int id : {kTraderCode, kDealerCode, kCpDealerCode, kCpDealerName, kOrigTradeNo, kRefNo})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(visible(kQueryQuote));
}

TEST_F(ShanghaiLayoutTest, Broker56GetsTheCombinedAdditionsWithoutTheSwitch) {
    openCode("SHZY_BJSB", {.qsid = 56});
    // Without the switch the type list stays empty, yet the remark and the notice are still set
    // up.
    EXPECT_TRUE(lines(kDeclType).empty());
    EXPECT_TRUE(visible(kRemark));
    EXPECT_EQ(limit(kRemark), 170);
    EXPECT_TRUE(visible(kNotice));
    // Asserted because the next line dereferences the control; the check for calls likewise
    // protects back().
    ASSERT_NE(hostControl(kNotice), nullptr);
    const auto& calls = hostControl(kNotice)->calls();
    ASSERT_FALSE(calls.empty());
    // The last call is the one examined, so setting the text must come after all other setup of
    // this label.
    EXPECT_EQ(calls.back().operation, "SetText");
    // rfind with position 0 can match only at the very start, which makes this a prefix test; the
    // rest of the notice may vary.
    EXPECT_EQ(calls.back().argument.rfind("必填内容：", 0), 0u);
}

TEST_F(ShanghaiLayoutTest, Broker83PutsTheCounterpartyTraderFirst) {
    openCode("SHZY_BJSB", {.qsid = 83});
    // The trader code takes over the dealer code's rectangle, and the dealer code keeps its left
    // edge but drops to the top of the name's row. Of the name itself only the visibility is
    // checked, not where it ends up.
    const RECT dealer = px(207, 16, 83, 14), name = px(207, 32, 83, 14);
    EXPECT_EQ(rectOf(kCpTraderCode), dealer);
    EXPECT_EQ(rectOf(kCpDealerCode), qvtest::Moved(dealer, dealer.left, name.top));
    EXPECT_TRUE(visible(kCpDealerName));
}

}  // namespace
