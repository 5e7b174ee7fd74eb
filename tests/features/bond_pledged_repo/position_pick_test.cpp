// The position picker as the collateral-change window opens it: its list primed and asked for
// the positions, the code filter on the answer held, and the security code of the row chosen
// or selected handed back.
#include "features/bond_pledged_repo/common/dlg_position_pick.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "host/list_messages.h"
#include "picker_fixture.h"

namespace {

constexpr UINT kTemplate = 3092;
constexpr int kOk = 3044, kCode = 3427, kQuery = 3435, kPrompt = 3005;
constexpr const char* kCacheKey = "ZRB_ID_QVRZKL1114";

using Fields = std::vector<std::tuple<int, std::string>>;

class PositionPickTest : public qvtest::PickerTest {
protected:
    void SetUp() override {
        // Rows 0 and 2 share the code 600001 with another row between them, so a filter on that
        // code must keep two rows that do not adjoin.
        PickerTest::SetUp();
        host.backend.on(1114, hostsim::Answer::Ok({{{140, "600001"}, {141, "浦发银行"}},
                                                   {{140, "000002"}, {141, "万科A"}},
                                                   {{140, "600001"}, {141, "浦发银行"}}}));
    }

    // The picker of the collateral-change window; its result is read after the run.
    INT_PTR pick(const User& user, bool delivered = true) {
        CDlgPositionPick picker(caller("SZZY_ZYBG"), CWnd::FromHandle(host.frame()));
        // A marker: a run that hands nothing back leaves it in place, which tells an untouched
        // result from one that was set.
        picker.m_strResult = "EARLIER";
        const INT_PTR result = run(picker, kTemplate, user, delivered);
        picked = picker.m_strResult.GetString();
        return result;
    }
    // The messages of a kind the list was sent, with their first text.
    static std::vector<std::string> textsOf(const hostsim::SimList& list, UINT message) {
        std::vector<std::string> texts;
        // A message without text gives an empty string, so it still counts in the comparisons.
        for (const hostsim::ListMessage& m : list.messages())
            if (m.message == message) texts.push_back(m.texts.empty() ? "" : m.texts[0]);
        return texts;
    }

    std::string picked;
};

TEST_F(PositionPickTest, TheListIsPrimedThenShownTheAnswerWhichIsCached) {
    std::vector<hostsim::ListHandover> handovers;
    RECT rect{};
    std::vector<std::string> types;
    bool reportListShown = true;
    bool busyBeforeAnswer = false;
    pick(
        [&](hostsim::Window& dialog) {
            // The run holds delivery back, so the busy state is read while the query is still out;
            // the pump after it brings the answer in.
            busyBeforeAnswer = host.busy();
            host.pump();
            handovers = dialog.list(100)->handovers();
            GetWindowRect(dialog.list(100)->hwnd(), &rect);
            // GetWindowRect gives screen coordinates; mapping both corners into the dialog makes
            // the expected numbers independent of where the dialog stands.
            MapWindowPoints(nullptr, dialog.hwnd(), reinterpret_cast<POINT*>(&rect), 2);
            for (int id : {kPrompt, kOk, kQuery})
                types.push_back(dialog.hostControl(id) ? dialog.hostControl(id)->type() : "");
            reportListShown = IsWindowVisible(dialog.item(3358)) != FALSE;
        },
        false);
    const hostsim::JobRecord& query = request(1114);
    EXPECT_EQ(fields(query), (Fields{{362, "PC.SZZY_ZYBG"}}));
    EXPECT_EQ(query.tag, 0xFFFFu);
    EXPECT_EQ(query.mode, hostsim::SendMode::Window);
    ASSERT_EQ(handovers.size(), 2u);
    EXPECT_EQ(handovers[0].mode, 18);
    EXPECT_EQ(handovers[0].function, 1114);
    EXPECT_FALSE(handovers[0].sent) << "the priming job carries the function alone";
    EXPECT_EQ(handovers[1].mode, 18);
    EXPECT_TRUE(handovers[1].answered);
    EXPECT_FALSE(handovers[1].tickable);
    EXPECT_TRUE(host.backend.isCached("C1", kCacheKey));
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, 26);
    EXPECT_EQ(rect.right, 600);
    EXPECT_EQ(rect.bottom, 450);
    EXPECT_EQ(types, (std::vector<std::string>{"Label", "ButtonEx", "ButtonEx"}));
    EXPECT_FALSE(reportListShown);
    EXPECT_TRUE(busyBeforeAnswer);
    // The busy state is raised once and given back once, so neither the answer nor the closing
    // repeats a call.
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(PositionPickTest, AFailedQueryIsSaidAndGoesToTheListUncached) {
    host.backend.on(1114, hostsim::Answer::Error(-1, "查询持仓失败"));
    hostsim::ListHandover last;
    pick([&last](hostsim::Window& dialog) { last = dialog.list(100)->handovers().back(); });
    ASSERT_EQ(host.gui.boxes().size(), 1u);
    EXPECT_EQ(host.gui.boxes()[0].text, "查询持仓失败");
    EXPECT_EQ(host.gui.boxes()[0].caption, "信息提示");
    EXPECT_EQ(host.gui.boxes()[0].flags, static_cast<UINT>(MB_ICONSTOP));
    // A failed answer still reaches the list, in mode 1 instead of the 18 of a good one.
    EXPECT_EQ(last.mode, 1);
    EXPECT_TRUE(last.answered);
    EXPECT_FALSE(host.backend.isCached("C1", kCacheKey));
    EXPECT_EQ(host.busyCalls(), (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(PositionPickTest, AnAnswerOfAnotherTagIsIgnored) {
    // The query goes out with tag 0xFFFF, so an answer tagged 1114 does not match although the
    // function is the right one.
    deliverWithTag(1114);
    bool busy = false;
    size_t handovers = 0;
    pick([&](hostsim::Window& dialog) {
        busy = host.busy();
        handovers = dialog.list(100)->handovers().size();
    });
    EXPECT_TRUE(busy);
    EXPECT_EQ(handovers, 1u) << "the priming alone";
    EXPECT_FALSE(host.backend.isCached("C1", kCacheKey));
    EXPECT_FALSE(host.busy()) << "closing gives the busy state back";
}

TEST_F(PositionPickTest, TheSixthDigitFiltersTheHeldAnswerAndEmptiesTheCode) {
    std::vector<std::string> filters, afterFive;
    std::vector<int> shown;
    std::string code, afterLetter;
    hostsim::ListHandover last;
    pick([&](hostsim::Window& dialog) {
        hostsim::SimList& list = *dialog.list(100);
        // Five digits are one short, so no filter may go to the list yet.
        ASSERT_TRUE(dialog.type(kCode, "60000"));
        afterFive = textsOf(list, NLM_FILTERTEXT);
        // The letter is refused and the two digits before it stay; the next typing replaces them.
        ASSERT_TRUE(dialog.type(kCode, "60a"));
        afterLetter = dialog.text(kCode);
        ASSERT_TRUE(dialog.type(kCode, "600001"));
        code = dialog.text(kCode);
        filters = textsOf(list, NLM_FILTERTEXT);
        shown = list.shownRows();
        last = list.handovers().back();
    });
    EXPECT_TRUE(afterFive.empty());
    EXPECT_EQ(afterLetter, "60");
    // Field 140 holds the codes in the answer, and the filter names it with the six digits typed.
    EXPECT_EQ(filters, (std::vector<std::string>{"140=600001"}))
        << "emptying the code raises no second filter";
    EXPECT_EQ(code, "");
    EXPECT_EQ(shown, (std::vector<int>{0, 2}));
    EXPECT_EQ(last.mode, 16);
    EXPECT_TRUE(last.answered);
    EXPECT_EQ(requests(1114).size(), 1u) << "nothing new is asked for";
}

TEST_F(PositionPickTest, DeletingTheCodeByHandOrTheQueryButtonFiltersAsTheCodeStands) {
    std::vector<std::string> filters;
    pick([&filters](hostsim::Window& dialog) {
        ASSERT_TRUE(dialog.type(kCode, "000"));
        // The button filters with fewer than six digits: 000 goes out as it stands. Typing 12
        // sends nothing, and clearing it by hand sends the empty filter 140=, unlike the clearing
        // the picker does itself after a sixth digit.
        ASSERT_TRUE(dialog.click(kQuery));
        ASSERT_TRUE(dialog.type(kCode, "12"));
        ASSERT_TRUE(dialog.type(kCode, ""));
        filters = textsOf(*dialog.list(100), NLM_FILTERTEXT);
    });
    EXPECT_EQ(filters, (std::vector<std::string>{"140=000", "140="}));
}

TEST_F(PositionPickTest, AChosenRowClosesWithItsCodeAndSelectedRowsOnlySetTheResult) {
    // Index 1 is the middle row, 000002; the other two would give the same code and prove less.
    EXPECT_EQ(pick([](hostsim::Window& dialog) { dialog.list(100)->choose("1"); }), IDOK);
    EXPECT_EQ(picked, "000002");

    bool open = false;
    std::string selected;
    EXPECT_EQ(pick([&](hostsim::Window& dialog) {
                  // Each selection overwrites the result: row 1 sets 000002, then row 2 sets
                  // 600001, and the dialog stays open throughout.
                  ASSERT_TRUE(dialog.list(100)->click(1));
                  ASSERT_TRUE(dialog.list(100)->click(2));
                  open = IsWindow(dialog.hwnd()) != FALSE;
              }),
              IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(picked, "600001") << "the last selection, kept on Esc";

    EXPECT_EQ(pick([](hostsim::Window&) {}), IDCANCEL);
    EXPECT_EQ(picked, "EARLIER");
}

TEST_F(PositionPickTest, OkTakesTheListsCurrentRowIfAny) {
    // The button closes with IDOK even when no row is current, so a caller cannot take IDOK as
    // proof of a new code.
    EXPECT_EQ(pick([](hostsim::Window& dialog) { ASSERT_TRUE(dialog.click(kOk)); }), IDOK);
    EXPECT_EQ(picked, "EARLIER") << "no current row";

    std::vector<UINT> last;
    EXPECT_EQ(pick([&last](hostsim::Window& dialog) {
                  hostsim::SimList& list = *dialog.list(100);
                  SendMessageA(list.hwnd(), NLM_SETROW, 0, 1);
                  ASSERT_TRUE(dialog.click(kOk));
                  last.push_back(list.messages().back().message);
              }),
              IDOK);
    EXPECT_EQ(picked, "000002");
    // The last message the list got is the button's question for its current row, so the code
    // comes from the list's state at that moment.
    EXPECT_EQ(last, (std::vector<UINT>{NLM_REPORTCURRENT}));
}

TEST_F(PositionPickTest, ARowPickAfterTheHostDroppedTheAnswerDoesNothing) {
    bool open = false;
    EXPECT_EQ(pick([this, &open](hostsim::Window& dialog) {
                  // The code of a row is read from the cached answer when the row is chosen. With
                  // that entry gone there is nothing to read, so the dialog stays open and the
                  // result keeps its marker.
                  host.backend.dropCached("C1", kCacheKey);
                  dialog.list(100)->choose("0");
                  open = IsWindow(dialog.hwnd()) != FALSE;
              }),
              IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(picked, "EARLIER");
}

}  // namespace
