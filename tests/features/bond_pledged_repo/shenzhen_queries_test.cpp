// The Shenzhen declaration window's lists, answers and chosen rows.
#include "features/common/answer_rows.h"
#include "host/list_messages.h"
#include "shenzhen_fixture.h"

namespace {

using namespace szzy;
using qvtest::Fields;

// Runs the declaration window against a simulated host. A test registers the backend's answer to a
// function number, opens the window under a menu code for one broker, works its controls, then
// checks the requests sent and what the controls, list and message boxes show. Answers are
// registered before the action that asks for them, and for a list that can be the opening itself.
// Picking a row reads the list's cached answer, fills the form and sends a 1124 lookup for the
// security. Tests that loop over brokers close the window at the end of a turn, so the next one
// starts from a fresh form.
class ShenzhenQueriesTest : public qvtest::ShenzhenDeclarationTest {
protected:
    // The list answers one row of these fields.
    void listRow(int function, hostsim::Row row) {
        // Loops call this again for the same function, and their expectations hold only if the
        // newest row replaces the earlier one.
        host.backend.on(function, hostsim::Answer::Ok({std::move(row)}));
    }
};

TEST_F(ShenzhenQueriesTest, TheAgreementListOf51And52AsksOnlyWithAnAgreementNumber) {
    for (int broker : {51, 52}) {
        SCOPED_TRACE(broker);
        // Counted before the window opens, because requests of the previous broker's turn are
        // still in the record.
        const size_t asked = requests(1890).size();
        openAs("SZZY_WTQR", broker);
        // Marks where the list's messages stand after opening, so the trace below holds only what
        // the click caused.
        const size_t shown = list()->messages().size();
        EXPECT_EQ(requests(1890).size(), asked);
        click(kQuery);
        EXPECT_EQ(requests(1890).size(), asked);
        const std::vector<std::string> emptied = {"0x2340 none"};
        // Without a number the click still empties the list for 52, by a message that carries no
        // job; for 51 the list gets no message.
        EXPECT_EQ(listTrace(shown), broker == 52 ? emptied : std::vector<std::string>{});

        // The attribute asks at once, with the number typed before it.
        type(kAgreementNo, "AG01");
        // The choice alone sends one request, hence asked + 1 before the button is clicked. The
        // fields checked further down are those of the click.
        choose(kDeclType, 2);
        EXPECT_EQ(requests(1890).size(), asked + 1);
        click(kQuery);
        Fields expected = {{362, "PC.SZZY_WTQR"}, {1228, "AG01"}, {113, "2"}};
        // Broker 52 sends 1299 even when it is empty, so the field has to be in the expected list
        // rather than left out.
        if (broker == 52) expected.emplace_back(1299, "");
        EXPECT_EQ(fields(request(1890)), expected);
        EXPECT_EQ(request(1890).tag, 1890u);
        close();
    }
}

TEST_F(ShenzhenQueriesTest, AListAnswerGoesToTheListAndIntoTheWindowsOwnCache) {
    // Set before opening, since the window asks for this list as it opens.
    host.backend.on(1866, hostsim::Answer::Error(-3, "查询失败"));
    openAs("SZZY_DQGH", 7);
    EXPECT_EQ(lastBox().text, "查询失败");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONSTOP));
    // The trace starts after the first two messages. A failed job is handed to the list like a
    // good one.
    EXPECT_EQ(listTrace(2), (std::vector<std::string>{"0x2341 (1,1)", "0x2340 job 1866"}));
    EXPECT_FALSE(host.busy());
    // A failed answer must not enter the cache, or a chosen row would be read from it.
    EXPECT_FALSE(CCachedAnswer(&host, "DLWT_SZZY_DQGH"));

    // The order's answer asks the list again.
    host.backend.on(1866, hostsim::Answer::Ok({{{140, "131990"}}}));
    host.backend.on(1862, hostsim::Answer::Ok({{{146, "W01"}}}));
    click(kOrder);
    EXPECT_TRUE(CCachedAnswer(&host, "DLWT_SZZY_DQGH", FALSE, "SZZY_DQGH"));
}

TEST_F(ShenzhenQueriesTest, TheCounterpartyDealersFillTheirComboUnchosen) {
    openAs("SZZY_DQXZ", 51);
    // The renewal choice itself triggers the 1790 request; no query button is involved.
    choose(kRenew, 1);
    EXPECT_EQ(fields(request(1790)), (Fields{{1217, "DFJYSINFO"}, {362, "PC.SZZY_DQXZ"}}));
    EXPECT_EQ(comboLines(kCpDealerCombo), (std::vector<std::string>{"D1 #0", "D2 #0"}));
    // No line is preselected, so a dealer is named only by an explicit choice.
    EXPECT_EQ(SendMessage(item(kCpDealerCombo), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(item(kCpDealerCombo), CB_GETDROPPEDWIDTH, 0, 0), 160);
    EXPECT_TRUE(visible(kCpDealerCombo));
    EXPECT_FALSE(visible(kCpTrader));
    // The combo and the trader edit stand in for each other: going back to choice 0 must show one
    // and hide the other.
    choose(kRenew, 0);
    EXPECT_TRUE(visible(kCpTrader));
    EXPECT_FALSE(visible(kCpDealerCombo));
}

TEST_F(ShenzhenQueriesTest, AChosenRowLooksItsSecurityUpForTheValuesOfThePledge) {
    // The row gives quantity 1000 and amount 90000. With price 100.5 the value is 1000 x 100.5 =
    // 100500.00; with 100 per unit the pledge face is 1000 x 100 = 100000.000, and the haircut is
    // 90000 / 100000 = 90.000 per cent.
    listRow(1866, {{140, "131990"},
                   {141, "R-001"},
                   {125, "0"},
                   {144, "1000"},
                   {148, "90000"},
                   {1227, "T1@D1@S1@@0.035"}});
    const struct {
        int broker;
        hostsim::Row security;
        const char* unit;
        const char* face;
        const char* haircut;
    } cases[] = {
        {51, {{145, "100.5"}, {960, "1"}, {983, "100"}}, "份", "100000.000", "90.000"},
        {52, {{145, "100.5"}, {960, "0"}, {983, "100"}}, "张", "100000.000", "90.000"},
        // Without a face per unit there is no pledge face, and no haircut.
        {51, {{145, "100.5"}, {960, "1"}}, "份", "0.000", ""},
        {7, {{145, "100.5"}, {960, "1"}, {983, "100"}}, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.broker);
        // The security answers the pick below, so it must be in place before the row is chosen.
        host.backend.on(1124, hostsim::Answer::Ok({c.security}));
        openAs("SZZY_DQXZ", c.broker);
        pick(0);
        const hostsim::JobRecord& query = request(1124);
        // The comparison covers the whole list in order, so an extra, missing or moved field
        // fails. 125, 140 and 1227 are passed on from the row unchanged.
        EXPECT_EQ(fields(query), (Fields{{121, "C1"},
                                         {125, "0"},
                                         {123, "0001"},
                                         {140, "131990"},
                                         {1227, "T1@D1@S1@@0.035"},
                                         {362, "PC.SZZY_DQXZ"}}));
        EXPECT_EQ(query.resetCount, 1);
        EXPECT_EQ(text(kValue), "100500.00");
        EXPECT_EQ(text(kQtyUnit), c.unit);
        EXPECT_EQ(text(kPledgeFace), c.face);
        EXPECT_EQ(text(kHaircut), c.haircut);
        // The lookup's answer has to end the busy state it began.
        EXPECT_FALSE(host.busy());
        close();
    }
}

// The rate is the record's fifth part: 0.035 is multiplied by 100 to 3.5, while broker 52's 3.5 is
// per cent already. Two or three decimals depend on broker and menu code, and for 56 on field 125
// too, where only type 1 of the three tried gives 3.500.
TEST_F(ShenzhenQueriesTest, TheRowsRateAsTheBrokerShowsIt) {
    const struct {
        int broker;
        const char* code;
        const char* type;
        const char* record;
        const char* rate;
    } cases[] = {
        {52, "SZZY_DQXZ", "0", "@@@@3.5", "3.50"},
        {7, "SZZY_DQGH", "0", "@@@@0.035", "3.500"},
        {7, "SZZY_TQGH", "0", "@@@@0.035", "3.50"},
        {56, "SZZY_DQGH", "0", "@@@@0.035", "3.50"},
        {56, "SZZY_DQGH", "2", "@@@@0.035", "3.50"},
        {56, "SZZY_DQGH", "1", "@@@@0.035", "3.500"},
        {81, "SZZY_DQXZ", "0", "@@@@0.035", "3.50"},
        {81, "SZZY_DQGH", "0", "@@@@0.035", "3.500"},
        // The confirmation's rate is its twelfth part, in per cent for broker 52.
        {7, "SZZY_WTQR", "0", "@@@@@@@@@@@0.04", "4.000"},
        {52, "SZZY_WTQR", "0", "@@@@@@@@@@@4", "4.00"},
        {81, "SZZY_WTQR", "0", "@@@@@@@@@@@0.04", "4.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.broker) + " " + c.code + " " + c.type);
        // The menu code and broker decide which of the three lists is asked, so the same row is
        // registered for all of them.
        listRow(1866, {{125, c.type}, {1227, c.record}});
        listRow(1890, {{125, c.type}, {1227, c.record}});
        listRow(182, {{125, c.type}, {1227, c.record}});
        openAs(c.code, c.broker);
        // This list stays unasked until an agreement number is given, so without these steps there
        // would be no row to pick.
        if (c.broker == 52 && std::string(c.code) == "SZZY_WTQR") {
            type(kAgreementNo, "AG01");
            click(kQuery);
        }
        pick(0);
        EXPECT_EQ(text(kRate), c.rate);
        close();
    }
}

TEST_F(ShenzhenQueriesTest, AConfirmationRowFillsTheFormFromItsRecord) {
    listRow(182, {{125, "0"},
                  {612, "备注甲"},
                  {540, "5"},
                  {1227, "T1@D1@1000000@1000@T2@D2@S2@T9@D9@S9@131990@0.035@20270115@30"}});
    openAs("SZZY_WTQR", 7);
    pick(0);
    // The form takes the fifth to seventh parts, T2, D2 and S2, not the T1 and D1 that open the
    // record.
    EXPECT_EQ(text(kTrader), "T2");
    EXPECT_EQ(text(kDealer), "D2");
    EXPECT_EQ(text(kSubject), "S2");
    EXPECT_EQ(text(kCpTrader), "T9");
    EXPECT_EQ(text(kCpSubject), "S9");
    EXPECT_EQ(text(kRate), "3.500");
    // The record's 20270115 is rewritten with dashes for the date control.
    EXPECT_EQ(text(kDate), "2027-01-15");
    // The row has no field 140, so the code comes from the record's eleventh part.
    EXPECT_EQ(request(1124).field(140)->value, "131990");
    // A row number beyond the answer leaves the form and looks the security up again.
    const size_t lookups = requests(1124).size();
    // Row 0 is picked again and then row 5 of a one-row answer. Both picks send a lookup, which
    // makes the two extra requests.
    pick(0);
    pick(5);
    EXPECT_EQ(text(kTrader), "T2");
    EXPECT_EQ(requests(1124).size(), lookups + 2);
}

TEST_F(ShenzhenQueriesTest, TheReleaseOf81And51SendsNoAmountAndItsAgreementNumberNeedsAnExactType) {
    const struct {
        int broker;
        const char* code;
        const char* type;
        bool agreement;
    } cases[] = {
        {81, "SZZY_JCZYWT", "03", true}, {81, "SZZY_JCZYWT", "0305", false},
        {51, "SZZY_JCZYWT", "04", true}, {15, "SZZY_JCZYWT", "02", false},
        {81, "SZZY_DQXZ", "0305", true}, {15, "SZZY_TQGH", "0305", true},
        {81, "SZZY_DQGH", "02", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.broker) + " " + c.code + " " + c.type);
        // Ten separators put the type in the eleventh part; seven more put 2000 in the eighteenth.
        const std::string record = std::string("@@@@@@@@@@") + c.type + "@@@@@@@2000@备注@E900";
        listRow(1866, {{125, "0"}, {148, "5000"}, {1227, record}});
        openAs(c.code, c.broker);
        // Typed before the pick, so that a type without an agreement number is seen to clear the
        // text as well as disable the control.
        type(kAgreementNo, "AG01");
        pick(0);
        EXPECT_EQ(enabled(kAgreementNo), c.agreement);
        // For the release 03 is accepted but 0305 is not, while the renewal and early repurchase
        // cases accept 0305.
        EXPECT_EQ(text(kAgreementNo), c.agreement ? "AG01" : "");
        if (std::string(c.code) == "SZZY_JCZYWT") {
            // Broker 15 shows the record's 2000, not the 5000 of field 148; 81 and 51 show 0
            // whatever the row holds.
            EXPECT_EQ(text(kAmount), c.broker == 81 || c.broker == 51 ? "0" : "2000");
        }
        close();
    }
}

TEST_F(ShenzhenQueriesTest, WithoutItsCachedAnswerAChosenRowIsLost) {
    // With no answer ever arriving nothing is cached, so the pick ends in a message box and sends
    // no lookup.
    host.backend.on(1866, hostsim::Answer::Never());
    openAs("SZZY_DQGH", 7);
    pick(0);
    EXPECT_EQ(lastBox().text, "Job已损坏");
    EXPECT_EQ(lastBox().caption, "信息提示");
    EXPECT_TRUE(requests(1124).empty());
}

TEST_F(ShenzhenQueriesTest, TheOwnTradersOfBroker53ComeFromItsLatestSecurityAnswer) {
    host.backend.on(
        1124, hostsim::Answer::Ok({{{1039, "T1,T2,T3"}, {173, "D1,D2,D3"}, {105, "S1,S2,S3"}}}));
    openAs("SZZY_DQXZ", 53);
    // The three comma-separated fields are matched by position: subject S1 belongs to trader T1
    // and dealer D1. The first line is chosen at once, which fills in T1.
    EXPECT_EQ(comboLines(kOwnTrader), (std::vector<std::string>{"S1 #0", "S2 #0", "S3 #0"}));
    EXPECT_EQ(text(kTrader), "T1");
    host.backend.on(1124, hostsim::Answer::Ok({{{1039, "U1"}, {173, "E1"}, {105, "R1"}}}));
    SendMessage(window().hwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(comboLines(kOwnTrader), (std::vector<std::string>{"R1 #0"}));
    // A choice the shorter answer does not name takes no code of the longer one.
    SendMessage(item(kOwnTrader), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("X"));
    choose(kOwnTrader, 1);
    EXPECT_EQ(text(kTrader), "");
    EXPECT_EQ(text(kDealer), "");
}

TEST_F(ShenzhenQueriesTest, Broker53sTabsAskTheContractsOrTheirCollateral) {
    openAs("SZZY_DQGH", 53);
    const hostsim::JobRecord& direct = request(1866);
    EXPECT_EQ(fields(direct), (Fields{{362, "PC.SZZY_DQGH"}}));
    // Handed to the list before it went out, then its answer.
    std::vector<std::pair<int, bool>> handed;
    for (const hostsim::ListHandover& h : list()->handovers())
        if (h.jobId == direct.id) handed.emplace_back(h.mode, h.sent);
    // One job is handed over twice in the same mode, told apart only by whether it had been sent.
    EXPECT_EQ(handed, (std::vector<std::pair<int, bool>>{{18, false}, {18, true}}));
    EXPECT_FALSE(visible(kContract));

    chooseTab(kTabs, 1);
    EXPECT_TRUE(visible(kContract));
    // Switching the tab asks function 180; the query with a contract number goes to 182 instead,
    // with the same 4188 value.
    EXPECT_EQ(request(180).field(4188)->value, "13008");
    type(kContract, "HY01");
    click(kQuery);
    EXPECT_EQ(request(182).field(1217)->value, "HY01");
    EXPECT_EQ(request(182).field(4188)->value, "13008");
}

TEST_F(ShenzhenQueriesTest, ARefreshAfterAUserChangeClearsTheFormAndAsksAgain) {
    openAs("SZZY_DQGH", 7);
    type(kCode, "131990");
    const size_t lists = requests(1866).size();
    SendMessage(window().hwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    // With no user change before it, a refresh asks nothing.
    EXPECT_EQ(requests(1866).size(), lists);
    SendMessage(window().hwnd(), UM_SESSIONCHANGED, 0, 0);
    // The session message only notes the change; the form keeps its text until the refresh that
    // follows.
    EXPECT_EQ(text(kCode), "131990");
    SendMessage(window().hwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    EXPECT_EQ(text(kCode), "");
    EXPECT_EQ(requests(1866).size(), lists + 1);
    // A zoom change asks nothing.
    EXPECT_EQ(SendMessage(window().hwnd(), UM_FEATUREREFRESH, 2, 5), 1);
    EXPECT_EQ(requests(1866).size(), lists + 1);
}

TEST_F(ShenzhenQueriesTest, AClientWithoutJobsGetsNothingSentAndLeavesNoBusyState) {
    openAs("SZZY_DQGH", 7);
    const size_t sent = host.backend.sent().size();
    // Refused only after opening, so the window is complete and the count already includes its
    // opening requests.
    host.currentClient()->SetRefusesJobs(true);
    SendMessage(window().hwnd(), UM_SESSIONCHANGED, 0, 0);
    SendMessage(window().hwnd(), UM_FEATUREREFRESH, 0, 0);
    host.pump();
    click(kOrder);
    EXPECT_EQ(host.backend.sent().size(), sent);
    EXPECT_FALSE(host.busy());
    // The order still gets as far as its confirmation box; it is the sending after it that does
    // not happen.
    EXPECT_EQ(lastBox().text, "确认委托吗?");
}

}  // namespace
