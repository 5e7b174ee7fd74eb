// The query window's answers: a missing job, the failures (broker 32's boxes and the repeat of
// its orders of the day), broker 7's dictionaries, broker 79's totals line and the list
// answer with broker 32's repurchase-code filter.
#include <string>
#include <vector>

#include "core/settings.h"
#include "host/list_messages.h"
#include "lc_cx_fixture.h"

namespace {

using hostsim::Answer;
using hostsim::Row;

class LcCxAnswersTest : public qvtest::LcCxTest {
protected:
    // Reads the entries back through the control's own messages, so a test sees what the user
    // would. CB_GETLBTEXT takes no buffer size, so entries must stay below 256 bytes.
    std::vector<std::string> comboEntries(int id) const {
        std::vector<std::string> entries;
        const int count = static_cast<int>(SendMessageA(item(id), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[256] = "";
            SendMessageA(item(id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            entries.emplace_back(text);
        }
        return entries;
    }
    // Gives -1 when nothing is selected.
    int comboSelection(int id) const {
        return static_cast<int>(SendMessageA(item(id), CB_GETCURSEL, 0, 0));
    }
    // The list's messages from the index on: message, wParam (0 for a job) and the first text.
    std::vector<std::tuple<UINT, WPARAM, std::string>> listMessagesFrom(size_t from) const {
        // A job's id is not known to a test in advance, so it is replaced by 0 and whole sequences
        // can be compared. Passing the message count taken before an action leaves just what that
        // action sent.
        std::vector<std::tuple<UINT, WPARAM, std::string>> out;
        const auto& messages = list()->messages();
        for (size_t i = from; i < messages.size(); ++i)
            out.emplace_back(messages[i].message, messages[i].jobId ? 0 : messages[i].wParam,
                             messages[i].texts.empty() ? "" : messages[i].texts[0]);
        return out;
    }
    // The refresh sends the query, and pumping afterwards lets its answer reach the window before
    // the test goes on.
    void refresh() {
        SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 0, 0);
        host.pump();
    }
    // Whether the notice line was given broker 79's totals.
    bool showsTotalsLine() const {
        // Searches the calls recorded for the line for a fixed piece of the text, since the
        // amounts around it vary.
        for (const hostsim::ControlCall& call : hostControl(3032)->calls())
            if (call.argument.find("未到期报价回购总量") != std::string::npos) return true;
        return false;
    }
};

TEST_F(LcCxAnswersTest, AMissingJobSaysSoWithTheStopIconAndEndsTheBusyState) {
    // The query is left unanswered, so the window stays busy until the message below arrives. That
    // message names a job that does not exist, and it must end the busy state all the same.
    host.backend.on(2018, Answer::Never());
    openQuery("LC_LSWTCX");
    EXPECT_TRUE(host.busy());
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_JOBANSWER, 424242, 2018), -1);
    host.pump();
    EXPECT_EQ(lastBox().text, "未能获得可用的工作句柄");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
    EXPECT_FALSE(host.busy());
}

// An answer without rows is still a good answer: it is counted as zero, cached like any other and
// leaves the list in mode 16, not in the failure's mode 1.
TEST_F(LcCxAnswersTest, AnAnswerOfNoRowsCountsNoneAndIsCachedUnderItsFunction) {
    openQuery("LC_LSWTCX");
    EXPECT_EQ(text(3008), "共0条");
    EXPECT_TRUE(host.backend.isCached("C1", "ZRB_ID_QVRZKL2018"));
    EXPECT_EQ(list()->mode(), 16);
}

// --- Failures ---

TEST_F(LcCxAnswersTest, AFailedDictionaryShowsTheBackEndsTextAndTheComboStaysEmpty) {
    host.backend.on(172, Answer::Error(-1, "字典不可用"));
    openQuery("YDGH_DQHYCX", {.qsid = 7});
    EXPECT_EQ(lastBox().text, "字典不可用");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, 0x10u);
    EXPECT_EQ(SendMessageA(item(3030), CB_GETCOUNT, 0, 0), 0);
    // The list remains at its columns, showing neither rows nor a failure; the error is told in
    // the box alone.
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Columns);
    EXPECT_FALSE(host.busy());
}

TEST_F(LcCxAnswersTest, Broker79sFailedTotalsShowNothing) {
    // The totals and the list are separate queries, 2010 and 2044. One fails while the other
    // brings a row, which must be shown as usual.
    host.backend.on(2010, Answer::Error(-1, "合计失败"));
    host.backend.on(2044, Answer::Ok({{{118, "1"}}}));
    openQuery("LC_WDQCX_SZ", {.qsid = 79});
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(list()->shows(), hostsim::ListShows::Rows);
    EXPECT_FALSE(showsTotalsLine());
}

// The table cannot be reduced to a rule on the ending of the code: WY_WDQCX_SZ is boxed and
// LC_WDQCX_SZ is not. In either case the list itself shows the failure.
TEST_F(LcCxAnswersTest, Broker32sHistoryAndUnexpiredFailuresAreExplainedInABox) {
    const struct {
        const char* code;
        bool boxed;
    } cases[] = {{"LC_LSWTCXSnd_SZ", true}, {"LC_LSWTCX_SZ", true}, {"LC_LSCPCX_SZ", true},
                 {"LC_LSWTCX", true},       {"WY_WDQCX_SZ", true},  {"WY_LSWTCX_SZ", true},
                 {"WY_LSCPCX_SZ", true},    {"LC_WDQCX_SZ", false}, {"LC_CJCX_SZ", false}};
    for (const auto& c : cases) {
        openQuery(c.code, {.qsid = 32});
        // The function is read from the open window, so the failure is set on whatever this code
        // queries. Opening must come first, with a good answer.
        const int function = query()->Function();
        host.backend.on(function, Answer::Error(-1, "查询失败"));
        host.gui.Clear();
        refresh();
        ASSERT_EQ(list()->shows(), hostsim::ListShows::Failure) << c.code;
        EXPECT_EQ(list()->mode(), 1) << c.code;
        EXPECT_EQ(boxTexts(),
                  c.boxed ? std::vector<std::string>{"查询失败"} : std::vector<std::string>{})
            << c.code;
        if (c.boxed) {
            EXPECT_EQ(lastBox().caption, "信息提示");
            EXPECT_EQ(lastBox().flags, 0x10u);
        }
        // Answers stay registered across windows, so the good one is put back before the next code
        // opens.
        host.backend.on(function, Answer::Ok());
    }
    // Another broker's failure goes to the list alone.
    openQuery("LC_LSWTCX", {.qsid = 7});
    host.backend.on(2018, Answer::Error(-1, "查询失败"));
    click(3009);
    EXPECT_TRUE(host.gui.boxes().empty());
}

TEST_F(LcCxAnswersTest, Broker32sOrdersOfTheDayQueryAgainOnceWithTheFirstAction) {
    openQuery("LC_WTCX_SZ", {.qsid = 32});
    // The second entry of the selector switches the query from 2070 to 2096.
    choose(3034, 1);
    ASSERT_EQ(requests(2096).size(), 1u);
    host.backend.on(2096, Answer::Error(-1, "续做查询失败"));
    host.backend.on(2070, Answer::Error(-1, "委托查询失败"));
    host.gui.Clear();
    refresh();
    // The failure is said, the selector goes back to its first entry and queries 2070, whose
    // failure is said too; then the window stops.
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"续做查询失败", "委托查询失败"}));
    EXPECT_EQ(text(3034), "委托查询");
    EXPECT_EQ(query()->Function(), 2070);
    // Function 2096 was asked by the choice and by the refresh. Function 2070 was asked on opening
    // and by the repeat, and its own failure must not start another repeat.
    EXPECT_EQ(requests(2096).size(), 2u);
    EXPECT_EQ(requests(2070).size(), 2u);
    EXPECT_FALSE(host.busy());

    // The next failure of the user's query is tried again once more.
    host.gui.Clear();
    refresh();
    EXPECT_EQ(boxTexts().size(), 2u);
    // The refresh now asks 2070 and its failure repeats it, which takes the count from two to
    // four. The limit of one repeat holds for each query by the user, not for the life of the
    // window.
    EXPECT_EQ(requests(2070).size(), 4u);

    // The contracts of the day have no selector: the repeat asks the same function.
    openQuery("WY_WTCX_SZ", {.qsid = 32});
    host.backend.on(2286, Answer::Error(-1, "失败"));
    refresh();
    // One request on opening, one for the refresh and one for the repeat.
    EXPECT_EQ(requests(2286).size(), 3u);
}

// --- Broker 7's dictionaries ---

Row Entry(const char* dictionary, const std::string& code, const std::string& text) {
    return {{1228, dictionary}, {1227, code}, {1229, text}};
}

TEST_F(LcCxAnswersTest, ADictionaryFillsItsComboInOrderUpToFiftyEntries) {
    constexpr const char* kStates = "约定回购合约状态";
    // Each entry tests one rule: the space inside the first text is removed, the entry of the
    // other dictionary is passed over, and the empty text of code "2" ends the filling, so code
    // "3" is not reached.
    host.backend.on(172, Answer::Ok({Entry(kStates, "0", "有 效"), Entry("别的", "9", "别的"),
                                     Entry(kStates, "1", "终止"), Entry(kStates, "2", ""),
                                     Entry(kStates, "3", "过期")}));
    openQuery("YDGH_DQHYCX", {.qsid = 7});
    // An empty third text ends the combo: two entries, the first chosen.
    EXPECT_EQ(comboEntries(3030), (std::vector<std::string>{"有效", "终止"}));
    EXPECT_EQ(comboSelection(3030), 0);
    // The query carries the code of the selected entry, not its text.
    EXPECT_EQ(request(2080).field(251)->value, "0");

    std::vector<Row> many;
    for (int i = 0; i < 60; ++i)
        many.push_back(Entry(kStates, "C" + std::to_string(i), "状态" + std::to_string(i)));
    host.backend.on(172, Answer::Ok(many));
    openQuery("YDGH_DQHYCX", {.qsid = 7});
    const std::vector<std::string> entries = comboEntries(3030);
    ASSERT_EQ(entries.size(), 50u);
    EXPECT_EQ(entries.back(), "状态49");
    // Choosing the last of the fifty entries checks that the codes were kept as far as the texts,
    // with the same index for both.
    choose(3030, 49);
    click(3009);
    EXPECT_EQ(request(2080).field(251)->value, "C49");
}

TEST_F(LcCxAnswersTest, DictionaryCodesKeepSevenCharacters) {
    host.backend.on(172, Answer::Ok({Entry("约定回购合约状态", "ABCDEFGHIJ", "有效")}));
    openQuery("YDGH_DQHYCX", {.qsid = 7});
    // Ten characters go in and the first seven come back in the query.
    EXPECT_EQ(request(2080).field(251)->value, "ABCDEFG");
}

// --- Broker 79's totals ---

TEST_F(LcCxAnswersTest, TheTotalsLineShowsTheFirstTwoPartsInRed) {
    // The totals come as one field split at the commas. The third part must not appear in the
    // line.
    host.backend.on(2010, Answer::Ok({{{1227, "1000.00,950.00,x"}}}));
    openQuery("LC_WDQCX_SZ", {.qsid = 79});
    EXPECT_TRUE(
        hostCalled(3032, {"SetText",
                          "未到期报价回购总量:1000.00元 质押折算金额:950.00元\t\t\t\t到期日为非交"
                          "易日的自动顺延至下一个交易日。"}));
    const auto& calls = hostControl(3032)->calls();
    // The colour is set after the text. In a COLORREF the lowest byte is red, so 255 is full red.
    EXPECT_EQ(calls.back(), (hostsim::ControlCall{"SetTextColor", "255"}));

    // Without a row the line keeps what it showed.
    host.backend.on(2010, Answer::Ok());
    openQuery("LC_WDQCX_SZ", {.qsid = 79});
    EXPECT_FALSE(showsTotalsLine());
}

// --- Broker 32's repurchase codes ---

class LcCxRepoCodeTest : public LcCxAnswersTest {
protected:
    // The answer must be set before opening, which sends the query. A duplicate check that
    // searched the joined text "131810204001" would find "810204" in it and wrongly drop that
    // code, which the fifth row guards against.
    void SetUp() override {
        LcCxAnswersTest::SetUp();
        // "810204" stands across the boundary of the first two codes written together.
        host.backend.on(2040, Answer::Ok({{{118, "131810"}},
                                          {{118, "204001"}},
                                          {{118, " 131810\t"}},
                                          {{118, ""}},
                                          {{118, "810204"}},
                                          {{118, "204001"}}}));
        openQuery("LC_LSWTCX_SZ", {.qsid = 32});
    }
};

TEST_F(LcCxRepoCodeTest, EachCodeIsListedOnceAfterAllInTheOrderOfItsFirstRow) {
    // Six rows give three codes: the padded 131810 is trimmed and counts as a repeat, the second
    // 204001 is one too, and the blank code is left out. The count beside the list still covers
    // all six rows.
    EXPECT_EQ(comboEntries(3028), (std::vector<std::string>{"全部", "131810", "204001", "810204"}));
    EXPECT_EQ(comboSelection(3028), 0);
    RECT dropped{};
    SendMessageA(item(3028), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 160);
    EXPECT_EQ(text(3008), "共6条");
    EXPECT_TRUE(host.backend.isCached("C1", "ZRB_ID_QVRZKL2040"));
}

TEST_F(LcCxRepoCodeTest, ACodeShowsAndCountsItsExactRowsAndAllShowsThemAll) {
    size_t from = list()->messages().size();
    choose(3028, 2);
    // The mode and the filter have to reach the list before the job is shown again. The rows come
    // from the cached answer, so no new query is needed.
    EXPECT_EQ(listMessagesFrom(from),
              (std::vector<std::tuple<UINT, WPARAM, std::string>>{
                  {NLM_SETMODE, 16, ""}, {NLM_FILTERFIELD, 118, "204001"}, {NLM_SHOWJOB, 0, ""}}));
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{1, 5}));
    EXPECT_EQ(text(3008), "共2条");

    // The padded row is listed under its trimmed code but is no exact match.
    choose(3028, 1);
    EXPECT_EQ(text(3008), "共1条");

    from = list()->messages().size();
    // Entry 0 stands for all codes and takes the filter off again, which brings back the padded
    // and the blank row as well.
    choose(3028, 0);
    EXPECT_EQ(std::get<0>(listMessagesFrom(from).back()), static_cast<UINT>(NLM_SHOWJOB));
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(text(3008), "共6条");
    EXPECT_EQ(list()->mode(), 16);
}

TEST_F(LcCxRepoCodeTest, AFreshAnswerIsShownWholeAndRefillsTheCodes) {
    // A filter on 810204 is in force when the new answer comes. It is not carried over: both rows
    // are shown, and the combo no longer has 131810.
    choose(3028, 3);
    host.backend.on(2040, Answer::Ok({{{118, "204001"}}, {{118, "810204"}}}));
    click(3009);
    EXPECT_EQ(comboEntries(3028), (std::vector<std::string>{"全部", "204001", "810204"}));
    EXPECT_EQ(list()->shownRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(text(3008), "共2条");
}

// The filter works on the cached answer. Without it the list gets no message at all, not even the
// mode, and keeps what it shows.
TEST_F(LcCxRepoCodeTest, WithoutACachedAnswerTheFilterDoesNothing) {
    host.backend.dropCached("C1", "ZRB_ID_QVRZKL2040");
    const size_t from = list()->messages().size();
    choose(3028, 1);
    EXPECT_TRUE(listMessagesFrom(from).empty());
}

}  // namespace
