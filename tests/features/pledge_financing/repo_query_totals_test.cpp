// The batch initial trade's term types and totals: the term types asked first and their answer
// in the combo, the chosen term's rate and list query, the totals over the rows ticked at a
// click, each priced by its trial, and the failures; the term-rate list that fills the same
// combo unseen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "repo_query_fixture.h"

namespace {

using hostsim::Answer;
using hostsim::JobRecord;
using Lines = std::vector<std::string>;

// The combo of term types and the rate shown for the chosen one.
constexpr int kTerm = 3129, kRate = 3133;
// In the order in which the trial's fields 148, 1183, 265, 1185 and 154 are summed into them.
constexpr int kTotals[] = {3178, 3023, 3024, 3025, 3204};

// Two term types, each packed into field 1227 as four parts split by \x01: the type sent as 1195,
// the rate, the name shown in the combo and the part sent as 146. The spaces in the first one
// check the trimming. The literals are split so that \x01 does not take the following 3, 4 or F as
// further hex digits.
Answer TermTypes() {
    return Answer::Ok({{{1227,
                         " T30\x01"
                         "3.5\x01"
                         "30天\x01"
                         "F4 "}},
                       {{1227,
                         "T60\x01"
                         "4.1\x01"
                         "60天\x01"
                         "F8"}}});
}

class RepoQueryTotalsTest : public qvtest::RepoQueryTest {
protected:
    void SetUp() override {
        RepoQueryTest::SetUp();
        host.backend.on(1876, TermTypes());
        // The first part of 1227 becomes 144 in the trial. Row 0 has a space to trim and a second
        // part to drop, so " 1000\x01Y" gives 1000; row 1 has neither.
        host.backend.on(
            1888, Answer::Ok({{{140, "600001"}, {123, "A1"}, {1227, " 1000\x01Y"}, {125, "1"}},
                              {{140, "600002"}, {123, "A2"}, {1227, "2000"}, {125, "0"}}}));
        // The trial is answered by the security code it carries, so the two rows have different
        // prices. The empty 1183 of the second row must count as nothing in the sum.
        host.backend.on(1886, [](const JobRecord& job) {
            const bool first = job.field(140)->value == "600001";
            return Answer::Ok({{{148, first ? "100.5" : "200.25"},
                                {1183, first ? "1" : ""},
                                {265, "2.5"},
                                {1185, "0.1"},
                                {154, "10"}}});
        });
    }
    void clickRow(int row) {
        list()->click(row);
        host.pump();
    }
    Lines totals() const {
        Lines out;
        for (int id : kTotals) out.push_back(text(id));
        return out;
    }
};

// The list query depends on the term types, so it can go out only after their answer has filled
// the combo and chosen the first entry. Each of the two answers is cached under its own key.
TEST_F(RepoQueryTotalsTest, TheTermTypesComeFirstAndTheFirstTermQueriesTheList) {
    openQuery("HMT_PLCSSQ");
    const std::vector<const JobRecord*> sent = host.backend.sent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0]->function, 1876);
    EXPECT_TRUE(sent[0]->fields.empty());
    EXPECT_EQ(sent[0]->tag, 1876u);
    EXPECT_EQ(sent[1]->function, 1888);
    EXPECT_EQ(typed(*sent[1]), (Lines{"1195=T30", "146=F4", "362=PC.HMT_PLCSSQ"}));
    EXPECT_EQ(text(kTerm), "30天");
    EXPECT_EQ(text(kRate), "3.5");
    EXPECT_TRUE(host.backend.isCached("C1", "1876"));
    EXPECT_TRUE(host.backend.isCached("C1", "_CDCX_"));

    // A new choice reads the rate and both request fields from the term types already held; 1876
    // is not asked again, as the count after the refresh shows.
    choose(kTerm, 1);
    EXPECT_EQ(text(kRate), "4.1");
    EXPECT_EQ(typed(request(1888)), (Lines{"1195=T60", "146=F8", "362=PC.HMT_PLCSSQ"}));

    // A refresh asks for the term types again.
    refresh();
    EXPECT_EQ(requests(1876).size(), 2u);
}

// Ticking alone prices nothing; the click runs one trial for each ticked row, whichever row was
// clicked.
TEST_F(RepoQueryTotalsTest, TheTickedRowsAreSummedByTheirTrialsAtEachClick) {
    openQuery("HMT_PLCSSQ");
    list()->tick({0, 1});
    clickRow(1);
    const std::vector<const JobRecord*> trials = requests(1886);
    ASSERT_EQ(trials.size(), 2u);
    EXPECT_EQ(typed(*trials[0]),
              (Lines{"121=C1", "140=600001", "123=A1", "125=1", "1195=T30", "144=1000", "115=1"}));
    EXPECT_EQ(trials[0]->waits, (std::vector<uint32_t>{10000}));
    // 100.5 + 200.25 = 300.75, 1 plus an empty value = 1.00, 2.5 + 2.5 = 5.00, 0.1 + 0.1 = 0.20
    // and 10 + 10 = 20.00, each shown with two decimals.
    EXPECT_EQ(totals(), (Lines{"300.75", "1.00", "5.00", "0.20", "20.00"}));

    // Each click sums anew; no ticked row empties the totals without a trial.
    clickRow(0);
    EXPECT_EQ(totals(), (Lines{"300.75", "1.00", "5.00", "0.20", "20.00"}));
    list()->tick({0, 1}, false);
    clickRow(0);
    // Two clicks with two ticked rows make four trials; the third click, with no row ticked, adds
    // none.
    EXPECT_EQ(requests(1886).size(), 4u);
    EXPECT_EQ(totals(), (Lines{"", "", "", "", ""}));

    // A new term empties them too.
    list()->tick({0});
    clickRow(0);
    EXPECT_EQ(text(3178), "100.50");
    choose(kTerm, 1);
    EXPECT_EQ(totals(), (Lines{"", "", "", "", ""}));
}

// The list query is the same as under other brokers, with the fourth part as 146. The difference
// is in the trial, which also carries it as 242, between 144 and 115.
TEST_F(RepoQueryTotalsTest, Broker76SendsTheFourthPartWithTheListAndTheTrials) {
    openQuery("HMT_PLCSSQ", {.qsid = 76});
    EXPECT_EQ(typed(request(1888)), (Lines{"1195=T30", "146=F4", "362=PC.HMT_PLCSSQ"}));
    list()->tick({1});
    clickRow(1);
    EXPECT_EQ(typed(request(1886)), (Lines{"121=C1", "140=600002", "123=A2", "125=0", "1195=T30",
                                           "144=2000", "242=F4", "115=1"}));
}

// A failing row brings up a box and is skipped, and the rows after it are still priced: row 0
// fails, row 1 gives 200.25.
TEST_F(RepoQueryTotalsTest, AFailedOrTimedOutTrialAddsNothingForItsRow) {
    host.backend.on(1886, [](const JobRecord& job) {
        if (job.field(140)->value == "600001") return Answer::Error(-1, "试算失败");
        return Answer::Ok({{{148, "200.25"}}});
    });
    openQuery("HMT_PLCSSQ");
    list()->tick({0, 1});
    clickRow(0);
    EXPECT_EQ(boxTexts(), (Lines{"试算失败"}));
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(lastBox().flags, 0x10u);
    EXPECT_EQ(text(3178), "200.25");

    // Now both rows go unanswered. With no trial to sum, the total is empty instead of 0.00, and
    // the 200.25 of the click before is gone.
    host.backend.on(1886, Answer::Never());
    clickRow(0);
    EXPECT_EQ(lastBox().text, "通讯超时");
    EXPECT_EQ(lastBox().owner, nullptr);
    EXPECT_EQ(text(3178), "");
}

// Without a term there is nothing to put into 1195 and 146, so the list query is not sent at all.
TEST_F(RepoQueryTotalsTest, TermTypesWithoutRowsOrFailedQueryNothing) {
    host.backend.on(1876, Answer::Ok());
    openQuery("HMT_PLCSSQ");
    EXPECT_EQ(SendMessageA(item(kTerm), CB_GETCOUNT, 0, 0), 0);
    EXPECT_TRUE(requests(1888).empty());

    host.backend.on(1876, Answer::Error(-2, "无期限", 5));
    openQuery("HMT_PLCSSQ");
    // The box is built from the three parts of the error: kind -2, code 5 and the text. Unlike a
    // trial's box it is owned by the feature window.
    EXPECT_EQ(lastBox().text, "错误种类:-2 错误代码:5 错误信息:无期限");
    EXPECT_EQ(lastBox().flags, 0x40u);
    EXPECT_EQ(lastBox().owner, feature()->GetHwnd());
    EXPECT_TRUE(requests(1888).empty());
}

// Here 1876 is the list query itself. Its answer is shown and counted, and also fills the combo,
// which stays hidden; no list query for a term follows from that.
TEST_F(RepoQueryTotalsTest, TheTermRateListFillsTheHiddenComboAndAsksNothingMore) {
    openQuery("HMT_QXLLCX");
    EXPECT_EQ(requests(1876).size(), 1u);
    EXPECT_EQ(SendMessageA(item(kTerm), CB_GETCOUNT, 0, 0), 2);
    EXPECT_FALSE(visible(kTerm));
    EXPECT_TRUE(host.backend.isCached("C1", "1876"));
    EXPECT_TRUE(requests(1888).empty());
    EXPECT_EQ(text(3008), "共2条");

    // Its failure goes to the list, without a box.
    host.backend.on(1876, Answer::Error(-1, "失败"));
    refresh();
    // Mode 1 shows the failure in the list, whereas the batch initial trade reports a failure of
    // the same function in a box.
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_TRUE(host.gui.boxes().empty());
}

}  // namespace
