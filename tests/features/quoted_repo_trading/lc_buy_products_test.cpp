// The buy window's products as the user meets them: the list asked for on activation, shown
// and mirrored in the product combo, a product chosen in the combo or the list, its detail
// asked for field by field and filling the form per broker, refresh and a change of user.
#include <gtest/gtest.h>

#include "host/list_messages.h"
#include "lc_buy_fixture.h"
#include "win32sim/win32sim.h"

namespace {

using hostsim::Answer;
using hostsim::Row;
using qvtest::BrokerConfig;
using qvtest::Fields;
using qvtest::HolderRow;
using qvtest::ProductListFunction;

// kEndDate is read as a date picker by endDate(); kEndDateText is the control the renewal table
// looks at instead for broker 81 in Shenzhen mode.
constexpr int kProduct = 12015, kRenew = 3009, kEndDate = 1131, kEndDateText = 3427;

// Three rows whose codes stand in fields 391, 140 and 510.
const std::vector<Row> kProducts = {
    {{391, "P1"}, {100, "1"}, {1227, "K1"}, {1249, "http://x.example/p1"}, {250, "6"}, {448, "V1"}},
    {{140, "C2"}, {100, "0"}, {125, "1"}, {1227, "K2"}},
    {{510, "D3"}, {100, "2"}},
};

// Shared steps for the product tests. Both helpers only script answers, so their order against the
// user's step matters: the list answer has to stand before the window opens, because activation
// sends the list query, and the detail answer before a product is chosen, because the choice sends
// function 2010.
class LcBuyProductTest : public qvtest::LcBuyTest {
protected:
    // Opens the window with the list function answering the rows.
    void openWithList(const char* code, const BrokerConfig& config,
                      const std::vector<Row>& rows = kProducts) {
        // The function number depends on code and broker, so one helper serves 2008, 2050, 2076
        // and 2294. Scripted after openBuy, the rows would come too late for the activation's
        // query.
        host.backend.on(ProductListFunction(code, config.qsid), Answer::Ok(rows));
        openBuy(code, config);
    }
    // Replaces the scripted answer for the requests still to come; a form already filled keeps its
    // values until the next choice.
    void answerDetail(const Row& row) { host.backend.on(2010, Answer::Ok({row})); }
    // Index of the closing empty line, the one with item data 99999. With three products the combo
    // holds 4 lines and this gives 3; with an empty list it gives 0.
    int lastLine() const {
        return static_cast<int>(SendMessageA(item(kProduct), CB_GETCOUNT, 0, 0)) - 1;
    }
    int selectedLine() const {
        return static_cast<int>(SendMessageA(item(kProduct), CB_GETCURSEL, 0, 0));
    }
    bool checked(int id) const { return SendMessageA(item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // Only year, month and day, so that a case compares in one step and the picker's time of day
    // plays no part.
    std::tuple<int, int, int> endDate() const {
        const SYSTEMTIME d = pickerDate(kEndDate);
        return {d.wYear, d.wMonth, d.wDay};
    }
    // Sends straight to the feature window and takes the handler's result before pumping, since
    // the answers to jobs started by the message arrive only in the pump. A null text gives an
    // lParam of 0.
    LRESULT send(UINT message, WPARAM wParam, const char* text) {
        const LRESULT result =
            SendMessageA(feature()->GetHwnd(), message, wParam, reinterpret_cast<LPARAM>(text));
        host.pump();
        return result;
    }
};

// --- the list -------------------------------------------------------------------------------

struct ListCase {
    const char* code;
    int broker;
    int function;
    // Name the answer is cached under for client C1. It need not carry the function's own number:
    // 2050 and 2076 are both stored under the 2008 name.
    const char* key;
    // Expected combo lines as text and item data. The data is the row's index in the answer, or
    // 99999 for the closing empty line.
    std::vector<std::pair<std::string, long>> lines;
    bool columnOption;  // 0x235a (1195, 2)
};

class LcBuyListTest : public LcBuyProductTest, public ::testing::WithParamInterface<ListCase> {};

// Follows one activation from query to display: a single request, its answer cached, the list told
// to show that job, and the same rows repeated in the combo.
TEST_P(LcBuyListTest, ActivationAsksForTheModesListAndMirrorsItsRowsInTheCombo) {
    const ListCase& c = GetParam();
    std::vector<Row> rows = kProducts;
    // Only the second row gets field 251, which WY_BUY_SZ shows for broker 32. The rows are a copy
    // because kProducts is constant and shared by the other tests.
    rows[1][251] = "W2";
    openWithList(c.code, {.qsid = c.broker}, rows);
    ASSERT_EQ(requests(c.function).size(), 1u);
    const hostsim::JobRecord& asked = request(c.function);
    // The request carries nothing but the feature code with a prefix, for example PC.LC_BUY_SZ in
    // field 362.
    EXPECT_EQ(FieldsOf(asked), (Fields{{362, std::string("PC.") + c.code}}));
    EXPECT_EQ(asked.tag, static_cast<WPARAM>(c.function));
    EXPECT_TRUE(host.backend.isCached("C1", c.key));

    std::vector<std::pair<UINT, WPARAM>> tail;
    const auto& messages = list()->messages();
    // Only the messages belonging to the query are compared, the last two or, with the column
    // option, three. The list has already received its mode and an unsent job while the window
    // started.
    for (size_t i = messages.size() - (c.columnOption ? 3 : 2); i < messages.size(); ++i)
        tail.emplace_back(messages[i].message, messages[i].wParam);
    std::vector<std::pair<UINT, WPARAM>> expected = {{NLM_FILTERFIELD, 10001}};
    if (c.columnOption) expected.emplace_back(NLM_FIELDOPTION, 1195);
    // The wParam is copied from the message itself, so this entry checks only that NLM_SHOWJOB
    // comes last. The job id compared below ties the message to the request.
    expected.emplace_back(NLM_SHOWJOB, messages.back().wParam);
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(messages.back().jobId, static_cast<int>(asked.id));
    EXPECT_EQ(list()->shownRows().size(), 3u);

    EXPECT_EQ(comboLines(kProduct), c.lines);
    // Loading ends on the empty line, so no product counts as chosen until the user picks one.
    EXPECT_EQ(selectedLine(), lastLine());
}

// One line per row, whichever of the three fields held the code, with the row index as item data.
// The number 99999 tells the empty line from a real row.
const std::vector<std::pair<std::string, long>> kCodeLines = {
    {"P1", 0}, {"C2", 1}, {"D3", 2}, {"", 99999}};

// Where a broker shows another field, a row without it still gets a blank line, so line and row
// numbers stay equal. WY_BUY_SZ at broker 32 shows field 251, found only in row 1, which gives
// blank, W2, blank; broker 45 shows field 448, found only in row 0, which gives V1 and two blanks.
// The closing empty line follows in both.
INSTANTIATE_TEST_SUITE_P(
    CodesAndBrokers, LcBuyListTest,
    ::testing::Values(
        ListCase{"LC_BUY", 0, 2008, "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008", kCodeLines, false},
        ListCase{"LC_BUY_SZ", 0, 2050, "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008", kCodeLines, false},
        ListCase{"WY_BUY_SZ", 0, 2050, "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008", kCodeLines, false},
        // Broker 32's Shenzhen list comes from 2076 but is cached as the Shanghai one.
        ListCase{"LC_BUY_SZ", 32, 2076, "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008", kCodeLines, false},
        ListCase{"WY_BUY_SZ",
                 32,
                 2294,
                 "ZRB_ID_FUNC_REQ_HZHGCPDMCX2294",
                 {{"", 0}, {"W2", 1}, {"", 2}, {"", 99999}},
                 false},
        ListCase{"LC_BUY",
                 45,
                 2008,
                 "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008",
                 {{"V1", 0}, {"", 1}, {"", 2}, {"", 99999}},
                 false},
        ListCase{"LC_BUY", 27, 2008, "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008", kCodeLines, true}));

// Three answers in turn for one window: no rows, then three rows, then an error. The empty answer
// rebuilds the combo down to its closing line, while the error leaves the lines of the answer
// before it.
TEST_F(LcBuyProductTest, AnEmptyListLeavesTheEmptyLineAndAFailedOneKeepsTheCombo) {
    openWithList("LC_BUY", {}, {});
    EXPECT_EQ(comboLines(kProduct), (std::vector<std::pair<std::string, long>>{{"", 99999}}));
    EXPECT_EQ(selectedLine(), 0);

    host.backend.on(2008, Answer::Ok(kProducts));
    send(UM_FEATUREREFRESH, 0, nullptr);
    // The second answer was cached. Without dropping it, the check below could not tell an entry
    // left over from one stored by the failed answer.
    host.backend.dropCached("C1", "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008");
    host.backend.on(2008, Answer::Error(-1, "查询失败"));
    send(UM_FEATUREREFRESH, 0, nullptr);
    // The failure is told inside the list, by its mode and text; no message box opens.
    EXPECT_EQ(list()->mode(), 1);
    EXPECT_EQ(list()->failureText(), "查询失败");
    EXPECT_FALSE(host.backend.isCached("C1", "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008"));
    EXPECT_EQ(comboLines(kProduct), kCodeLines);
    EXPECT_TRUE(host.gui.boxes().empty());
}

// --- the detail request ---------------------------------------------------------------------

struct DetailRequestCase {
    // Becomes the test name's suffix through the lambda at the end of the table. GoogleTest
    // requires such names to be unique and made of plain letters and digits.
    const char* name;
    const char* code;
    BrokerConfig config;
    // The whole request is compared, so an additional field fails the case too. An id may occur
    // twice: Shenzhen mode sends 123 once for each of the two holders.
    Fields fields;
};

class LcBuyDetailRequestTest : public LcBuyProductTest,
                               public ::testing::WithParamInterface<DetailRequestCase> {};

// Builds the request from three sources: the chosen list row, the holders in the settings and,
// where the broker uses it, the account selected in the account combo.
TEST_P(LcBuyDetailRequestTest, ChoosingAProductAsksForItsDetail) {
    const DetailRequestCase& c = GetParam();
    // Must precede opening, when the accounts are read if bHaveGDDM is set. S0 has type 0 and H1
    // type 1; P1 is of type 1, so the cases with accounts send H1 although S0 comes first.
    holders({{"S0", 0}, {"H1", 1}});
    std::vector<Row> rows = kProducts;
    rows[0].insert({{392, "名称"}, {1184, "3.1"}, {1198, "1.2"}});
    openWithList(c.code, c.config, rows);
    choose(kProduct, 0);
    // Exactly one, which also shows that loading the list with the empty line selected asked for
    // no detail.
    ASSERT_EQ(requests(2010).size(), 1u);
    EXPECT_EQ(FieldsOf(request(2010)), c.fields);
    EXPECT_EQ(request(2010).tag, 2010u);
}

// The cases share a frame: code, holder, the row's 1227, its type and, at the end, the feature
// code. Shenzhen mode adds the second holder and field 113. A holder missing from the settings is
// still sent, as an empty 123. Brokers 15, 12, 42 and 45 repeat field 125 and put their own fields
// after it.
INSTANTIATE_TEST_SUITE_P(
    Brokers, LcBuyDetailRequestTest,
    ::testing::Values(
        DetailRequestCase{
            "Default",
            "LC_BUY",
            {.shanghaiHolder = "A111", .shenzhenHolder = "0222"},
            {{391, "P1"}, {123, "A111"}, {1227, "K1"}, {125, "1"}, {362, "PC.LC_BUY"}}},
        DetailRequestCase{"Shenzhen",
                          "LC_BUY_SZ",
                          {.shanghaiHolder = "A111", .shenzhenHolder = "0222"},
                          {{391, "P1"},
                           {123, "A111"},
                           {123, "0222"},
                           {1227, "K1"},
                           {125, "1"},
                           {113, "1"},
                           {362, "PC.LC_BUY_SZ"}}},
        // The row's own account type, which the first row lacks.
        DetailRequestCase{"Broker81Shenzhen",
                          "LC_BUY_SZ",
                          {.qsid = 81, .shenzhenHolder = "0222"},
                          {{391, "P1"},
                           {123, ""},
                           {123, "0222"},
                           {1227, "K1"},
                           {125, ""},
                           {113, "1"},
                           {362, "PC.LC_BUY_SZ"}}},
        // The row's type (field 100 for want of 125) picks the Shanghai account.
        DetailRequestCase{"Broker15Accounts",
                          "LC_BUY",
                          {.qsid = 15, .bHaveGDDM = 1, .shanghaiHolder = "A111"},
                          {{391, "P1"},
                           {123, "A111"},
                           {1227, "K1"},
                           {125, "1"},
                           {125, "1"},
                           {123, "H1"},
                           {362, "PC.LC_BUY"}}},
        DetailRequestCase{"Broker12Accounts",
                          "LC_BUY",
                          {.qsid = 12, .bHaveGDDM = 1},
                          {{391, "P1"},
                           {123, ""},
                           {1227, "K1"},
                           {125, "1"},
                           {125, "1"},
                           {123, "H1"},
                           {362, "PC.LC_BUY"}}},
        // No account listed: the settings' holder stays.
        DetailRequestCase{
            "Broker42WithoutAccounts",
            "LC_BUY",
            {.qsid = 42, .shanghaiHolder = "A111"},
            {{391, "P1"}, {123, "A111"}, {1227, "K1"}, {125, "1"}, {125, "1"}, {362, "PC.LC_BUY"}}},
        // The variety code in the combo, the row's code, name and yields in the request.
        DetailRequestCase{"Broker45",
                          "LC_BUY",
                          {.qsid = 45, .shanghaiHolder = "A111"},
                          {{391, "P1"},
                           {123, "A111"},
                           {1227, "K1"},
                           {125, "1"},
                           {125, "1"},
                           {448, "V1"},
                           {1217, "名称"},
                           {1227, "3.1@1.2@K1"},
                           {362, "PC.LC_BUY"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Starts with a choice that does fill the form, so that the later checks for emptied fields and an
// unchanged request count have something to differ from.
TEST_F(LcBuyProductTest, WithoutTheCachedListOrForTheEmptyLineNothingIsAsked) {
    openWithList("LC_BUY", {});
    answerDetail({{392, "产品一"}, {301, "5000"}, {419, "100"}});
    choose(kProduct, 0);
    EXPECT_EQ(text(12028), "产品一");
    EXPECT_EQ(text(12031), "100");
    choose(kProduct, lastLine());
    EXPECT_EQ(requests(2010).size(), 1u);
    // The empty line clears what the first choice wrote. Control 12042 is the exception and shows
    // two dashes instead of going blank.
    for (int id : {12028, 12029, 12031, 12007}) EXPECT_EQ(text(id), "") << id;
    EXPECT_EQ(text(12042), "--");

    // The detail request takes its values from the cached list row. With the cache entry gone
    // there is nothing to build it from, so choosing product 1 leaves the count at 1, although its
    // line is still in the combo.
    host.backend.dropCached("C1", "ZRB_ID_FUNC_REQ_HZHGCPDMCX2008");
    choose(kProduct, 1);
    EXPECT_EQ(requests(2010).size(), 1u);
}

// --- the detail answer ----------------------------------------------------------------------

struct RenewalCase {
    const char* name;
    const char* code;
    BrokerConfig config;
    Row detail;
    // Enabled and ticked are separate expectations, because some brokers lock the box in its
    // ticked state and others leave it free but unticked.
    bool renewEnabled;
    bool renewChecked;
    int endDateId;  // 0: not looked at
    bool endDateEnabled;
    // Control ids with their expected visibility. An empty list means that visibility is not
    // checked for the case.
    std::vector<std::pair<int, bool>> shown;
};

class LcBuyRenewalTest : public LcBuyProductTest,
                         public ::testing::WithParamInterface<RenewalCase> {};

// Field 665 of the detail decides the box's tick, whether it can be changed, and the state of the
// end date. RenewWanted follows the tick and not the enabled state: broker 103's offered case is
// locked and ticked and still gives 1.
TEST_P(LcBuyRenewalTest, FieldRenewableSetsTheRenewalControlsPerBroker) {
    const RenewalCase& c = GetParam();
    openWithList(c.code, c.config);
    answerDetail(c.detail);
    choose(kProduct, 0);
    ASSERT_EQ(requests(2010).size(), 1u);
    EXPECT_EQ(enabled(kRenew), c.renewEnabled);
    EXPECT_EQ(checked(kRenew), c.renewChecked);
    EXPECT_EQ(buy()->RenewWanted(), c.renewChecked ? 1 : 0);
    // With id 0 the case's endDateEnabled is only a filler and says nothing about the window.
    if (c.endDateId) {
        EXPECT_EQ(enabled(c.endDateId), c.endDateEnabled);
    }
    for (auto [id, shown] : c.shown) EXPECT_EQ(visible(id), shown) << id;
}

// By default 1 enables and ticks the box and 0 does neither. Broker 103 locks it ticked on 1 and
// frees it on 0; broker 102 locks it on 1 and frees it on 2. Brokers 37, 12, 3 and 42 enable it
// without ticking. Broker 24 keeps it enabled on 0, while brokers 1 and 42 then hide the controls.
// Broker 28 also looks at the name and hides the box for the seven-day product. For broker 32 in
// Shenzhen mode a 0 in field 234 outweighs the 1 in 665.
INSTANTIATE_TEST_SUITE_P(
    Brokers, LcBuyRenewalTest,
    ::testing::Values(
        RenewalCase{"Offered", "LC_BUY", {}, {{665, "1"}}, true, true, kEndDate, true, {}},
        RenewalCase{"Refused", "LC_BUY", {}, {{665, "0"}}, false, false, kEndDate, false, {}},
        RenewalCase{
            "Broker37", "LC_BUY", {.qsid = 37}, {{665, "1"}}, true, false, kEndDate, true, {}},
        RenewalCase{"Broker28OneDay",
                    "LC_BUY",
                    {.qsid = 28, .bHaveZQ = 1},
                    {{665, "1"}, {392, "1天期国债"}},
                    true,
                    true,
                    0,
                    false,
                    {{kRenew, true}, {30069, true}}},
        RenewalCase{"Broker28Longer",
                    "LC_BUY",
                    {.qsid = 28, .bHaveZQ = 1},
                    {{665, "1"}, {392, "7天期国债"}},
                    false,
                    false,
                    0,
                    false,
                    {{kRenew, false}, {30069, false}}},
        RenewalCase{
            "Broker103Offered", "LC_BUY", {.qsid = 103}, {{665, "1"}}, false, true, 0, false, {}},
        RenewalCase{
            "Broker103Refused", "LC_BUY", {.qsid = 103}, {{665, "0"}}, true, false, 0, false, {}},
        RenewalCase{
            "Broker24Refused", "LC_BUY", {.qsid = 24}, {{665, "0"}}, true, false, 0, false, {}},
        RenewalCase{"Broker53Offered",
                    "LC_BUY",
                    {.qsid = 53},
                    {{665, "1"}},
                    true,
                    true,
                    kEndDate,
                    true,
                    {}},
        RenewalCase{
            "Broker102Chooses", "LC_BUY", {.qsid = 102}, {{665, "2"}}, true, false, 0, false, {}},
        RenewalCase{
            "Broker102Fixed", "LC_BUY", {.qsid = 102}, {{665, "1"}}, false, true, 0, false, {}},
        RenewalCase{
            "Broker12NeverTicks", "LC_BUY", {.qsid = 12}, {{665, "1"}}, true, false, 0, false, {}},
        RenewalCase{
            "Broker3Shanghai", "LC_BUY", {.qsid = 3}, {{665, "1"}}, true, false, 0, false, {}},
        RenewalCase{"Broker1Refused",
                    "LC_BUY",
                    {.qsid = 1},
                    {{665, "0"}},
                    false,
                    false,
                    0,
                    false,
                    {{kRenew, false}, {1149, false}, {kEndDate, false}}},
        RenewalCase{"Broker1Offered",
                    "LC_BUY",
                    {.qsid = 1},
                    {{665, "1"}},
                    true,
                    true,
                    0,
                    false,
                    {{kRenew, true}, {1149, true}, {kEndDate, true}}},
        RenewalCase{"Broker42Offered",
                    "LC_BUY",
                    {.qsid = 42, .bHaveZQ = 1},
                    {{665, "1"}},
                    true,
                    false,
                    kEndDate,
                    false,
                    {{kRenew, true}, {kEndDate, true}, {3010, true}, {3307, true}}},
        RenewalCase{"Broker42Refused",
                    "LC_BUY",
                    {.qsid = 42, .bHaveZQ = 1},
                    {{665, "0"}},
                    false,
                    false,
                    kEndDate,
                    false,
                    {{kRenew, false}, {kEndDate, false}, {3010, false}, {3307, false}}},
        RenewalCase{"Broker32NotRenewable",
                    "LC_BUY_SZ",
                    {.qsid = 32},
                    {{665, "1"}, {234, "0"}},
                    false,
                    false,
                    0,
                    false,
                    {}},
        RenewalCase{"Broker81TypedDate",
                    "LC_BUY_SZ",
                    {.qsid = 81},
                    {{665, "1"}},
                    true,
                    true,
                    kEndDateText,
                    true,
                    {}},
        RenewalCase{"Broker81TypedDateRefused",
                    "LC_BUY_SZ",
                    {.qsid = 81},
                    {{665, "0"}},
                    false,
                    false,
                    kEndDateText,
                    false,
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// For broker 39, field 1227 counts days: 10 turns 15 March into 25 March, 0 means a year, and a
// refused renewal leaves today's date. Broker 3 moves Friday the 15th to the 16th, but Saturday
// the 16th to Tuesday the 19th. Brokers 27 and 53 take a ready date in YYYYMMDD form, from field
// 1199 and field 142.
TEST_F(LcBuyProductTest, TheEndDateFollowsTheDetailForBrokers39And3AndTheDueDateFor27) {
    struct {
        const char* name;
        BrokerConfig config;
        int weekday;  // 15: Friday, 16: Saturday
        Row detail;
        std::tuple<int, int, int> date;
    } cases[] = {
        {"39 in ten days", {.qsid = 39}, 15, {{665, "1"}, {1227, "10"}}, {2024, 3, 25}},
        {"39 a year", {.qsid = 39}, 15, {{665, "1"}, {1227, "0"}}, {2025, 3, 15}},
        {"39 refused", {.qsid = 39}, 15, {{665, "0"}, {1227, "10"}}, {2024, 3, 15}},
        {"3 on Friday", {.qsid = 3, .bHaveZQ = 1}, 15, {{665, "1"}}, {2024, 3, 16}},
        {"3 on Saturday", {.qsid = 3, .bHaveZQ = 1}, 16, {{665, "1"}}, {2024, 3, 19}},
        {"27 due date",
         {.qsid = 27, .bHaveZQ = 1, .bHaveZQZZRQ = 1},
         15,
         {{665, "1"}, {1199, "20240501"}},
         {2024, 5, 1}},
        {"53 due date of 142",
         {.qsid = 53, .bHaveZQ = 1, .bHaveZQZZRQ = 1},
         15,
         {{665, "1"}, {142, "20240601"}},
         {2024, 6, 1}},
    };
    for (const auto& c : cases) {
        // The clock is set before the window opens, because the picker's first date and its range
        // are worked out from the current day at that point.
        win32sim::SetNowLocal(2024, 3, c.weekday);
        openWithList("LC_BUY", c.config);
        answerDetail(c.detail);
        choose(kProduct, 0);
        EXPECT_EQ(endDate(), c.date) << c.name;
    }
}

// Field 1223 set to 1 marks the product as needing an agreement. What follows depends on
// lcBuyTstsxxfs: unset, the box opens during the choice and nothing is filled in; set, the form is
// filled and the notice is kept for later.
TEST_F(LcBuyProductTest, TheRightsNoticeStopsTheFillUnlessTheOrderIsToShowIt) {
    const Row detail = {{1223, "1"}, {392, "产品一"}, {118, "SZ1"}};
    // Shown at once: OK opens the agreement feature, Cancel empties the form.
    struct {
        const char* code;
        int broker;
        int answer;
        // Feature expected to open after OK; null means that no feature call may be added.
        const char* opened;
    } cases[] = {{"LC_BUY", 0, IDOK, "BJHGWQ"},
                 {"LC_BUY_SZ", 47, IDOK, "BJHGWQ_SZ"},
                 {"LC_BUY", 0, IDCANCEL, nullptr}};
    for (const auto& c : cases) {
        host.gui.Clear();
        // The boxes are cleared for each case but the feature calls pile up over the loop, so they
        // are counted from here.
        const size_t calls = host.featureCalls().size();
        openWithList(c.code, {.qsid = c.broker});
        answerDetail(detail);
        // Queued before the choice, because the box appears while the choice is being handled.
        host.gui.answer(c.answer);
        choose(kProduct, 0);
        ASSERT_EQ(host.gui.boxes().size(), 1u) << c.code;
        EXPECT_EQ(lastBox().text,
                  "您没有开通相关权限，请先签署协议再做委托。\r\n点“确定”签署协议。");
        EXPECT_EQ(lastBox().caption, "提示");
        EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_EQ(text(12028), "");
        if (c.opened) {
            ASSERT_EQ(host.featureCalls().size(), calls + 1);
            EXPECT_EQ(host.featureCalls().back().operation, "OpenFeature");
            EXPECT_EQ(host.featureCalls().back().code, c.opened);
            EXPECT_EQ(host.featureCalls().back().argument, 1);
            // OK leaves the product selected although its form stays empty; Cancel goes back to
            // the closing empty line.
            EXPECT_EQ(selectedLine(), 0);
        } else {
            EXPECT_EQ(host.featureCalls().size(), calls);
            EXPECT_EQ(selectedLine(), lastLine());
        }
    }
    // Kept for the order button: the form is filled, the notice waits.
    host.gui.Clear();
    openWithList("LC_BUY", {.lcBuyTstsxxfs = 1});
    Row withText = detail;
    // Field 149 supplies the notice's text here, in place of the fixed wording of the cases above.
    withText[149] = "请先签署协议";
    answerDetail(withText);
    choose(kProduct, 0);
    EXPECT_TRUE(host.gui.boxes().empty());
    EXPECT_EQ(text(12028), "产品一");
    EXPECT_EQ(buy()->NoticeFlag(), 1);
    EXPECT_EQ(std::string(buy()->NoticeText()), "请先签署协议");
    EXPECT_EQ(std::string(buy()->ShenzhenParam()), "SZ1");
}

// With a minimum of 100 in field 419, an empty edit and 50 both become 100, while 500 stays.
// Broker 16 leaves the edit as it was, broker 45 empties it even with 500 typed, and broker 24
// fills it from field 211, hence 800. The two fields differ so that the result shows which one was
// used.
TEST_F(LcBuyProductTest, TheAmountIsRaisedToTheMinimumButNotForBrokers16And45) {
    struct {
        int broker;
        const char* typed;
        const char* amount;
    } cases[] = {{0, "", "100"}, {0, "50", "100"}, {0, "500", "500"},
                 {16, "", ""},   {45, "500", ""},  {24, "", "800"}};
    for (const auto& c : cases) {
        openWithList("LC_BUY", {.qsid = c.broker});
        answerDetail({{419, "100"}, {211, "800"}});
        // Typed before the choice, so that the detail finds it in the edit when the answer
        // arrives.
        type(12007, c.typed);
        choose(kProduct, 0);
        EXPECT_EQ(text(12007), c.amount) << c.broker << " " << c.typed;
    }
}

// Every case gets the same failed answer. Without a box the failure leaves product 1 selected and
// says nothing; broker 52 alone also returns to the empty line, index 3.
TEST_F(LcBuyProductTest, AFailedDetailIsSaidOnlyByBrokers12And3And52WhichAlsoClears) {
    struct {
        int broker;
        bool said;
        bool cleared;
    } cases[] = {{0, false, false}, {12, true, false}, {3, true, false}, {52, true, true}};
    for (const auto& c : cases) {
        host.gui.Clear();
        openWithList("LC_BUY", {.qsid = c.broker});
        host.backend.on(2010, Answer::Error(-1, "产品不存在"));
        choose(kProduct, 1);
        EXPECT_EQ(host.gui.boxes().size(), c.said ? 1u : 0u) << c.broker;
        if (c.said) {
            EXPECT_EQ(lastBox().text, "产品不存在");
            EXPECT_EQ(lastBox().caption, "提示");
            EXPECT_EQ(lastBox().flags, static_cast<UINT>(MB_ICONINFORMATION));
        }
        EXPECT_EQ(selectedLine(), c.cleared ? lastLine() : 1) << c.broker;
        // A failed answer has to end the busy state too, even where nothing is shown to the user.
        EXPECT_FALSE(host.busy());
    }
}

// Both brokers show quantities in whole hundreds: 12345 gives 123, with the rest dropped, and 2500
// gives 25. For broker 22 a 665 of 2 ticks 3118 and leaves 3119 unticked; broker 52 puts the
// choice into words in 3043.
TEST_F(LcBuyProductTest, Brokers22And52ShowTheirOwnQuantitiesAndRenewalChoice) {
    openWithList("LC_BUY", {.qsid = 22});
    answerDetail({{301, "12345"}, {665, "2"}, {149, "续作说明"}});
    choose(kProduct, 0);
    EXPECT_EQ(text(3020), "123");
    EXPECT_FALSE(checked(3119));
    EXPECT_TRUE(checked(3118));

    openWithList("LC_BUY", {.qsid = 52});
    // The spaces around the 1 are deliberate: the value must still be read as renewable.
    answerDetail({{419, "2500"}, {665, " 1 "}});
    choose(kProduct, 0);
    EXPECT_EQ(text(3042), "25");
    EXPECT_EQ(text(3043), "可以续做");
    answerDetail({{419, "100"}, {665, "0"}});
    choose(kProduct, 1);
    EXPECT_EQ(text(3043), "不能续做");
}

// Raising the amount to the minimum changes the amount edit while the form is written; the
// values written after it stay as the detail gave them.
TEST_F(LcBuyProductTest, TheValuesAfterARaisedAmountKeepTheDetails) {
    // An empty edit and one below the minimum of 1000 are both raised, so each causes a change of
    // the amount in the middle of the fill. The tick from field 665 and the 800 from field 211
    // have to survive it.
    for (const char* typed : {"", "50"}) {
        openWithList("LC_BUY", {.bHaveZQ = 1});
        answerDetail({{419, "1000"}, {211, "800"}, {665, "1"}});
        type(12007, typed);
        choose(kProduct, 0);
        EXPECT_EQ(text(12007), "1000") << typed;
        EXPECT_TRUE(checked(kRenew)) << typed;
        EXPECT_EQ(text(12040), "800") << typed;
    }
    // Broker 22 has a quantity of its own to keep: 3020 must still show 123, from 12345, after the
    // amount has been raised.
    openWithList("LC_BUY", {.qsid = 22});
    answerDetail({{419, "1000"}, {301, "12345"}, {211, "800"}});
    choose(kProduct, 0);
    EXPECT_EQ(text(3020), "123");
    EXPECT_EQ(text(12040), "800");
}

TEST_F(LcBuyProductTest, EmptyingTheFormWithAnAmountTypedUnticksTheRenewalOfBrokersThatClearIt) {
    for (int broker : {39, 52, 42, 81}) {
        openWithList("LC_BUY", {.qsid = broker});
        answerDetail({{665, "1"}});
        choose(kProduct, 0);
        // Without the tick in place first, the check at the end would pass even if nothing had
        // been cleared.
        ASSERT_TRUE(checked(kRenew)) << broker;
        // The detail names no minimum, so the edit needs a typed value; only then does emptying
        // the form really change the amount.
        type(12007, "5000");
        choose(kProduct, lastLine());
        EXPECT_EQ(text(12007), "") << broker;
        EXPECT_FALSE(checked(kRenew)) << broker;
    }
}

// Only the answer to the latest choice fills the form: an earlier product's values never end
// up beside the later product's code.
TEST_F(LcBuyProductTest, AnAnswerToAnEarlierChoiceOrToAClearedFormIsDropped) {
    openWithList("LC_BUY", {});
    // Requests stay open until the test answers them by hand, which lets it choose the order in
    // which the answers arrive.
    host.backend.on(2010, Answer::Never());
    choose(kProduct, 0);
    choose(kProduct, 1);
    const auto asked = requests(2010);
    ASSERT_EQ(asked.size(), 2u);
    // The answer to the first choice arrives while the second product is selected. Had it been
    // used, DA and SA would have been kept as parameters beside product C2.
    host.answer(asked[0]->id, Answer::Ok({{{392, "产品A"}, {1227, "DA"}, {118, "SA"}}}));
    EXPECT_EQ(text(12028), "");
    // The dropped answer still ends the busy state, although the second request is open at this
    // point.
    EXPECT_FALSE(host.busy());
    host.answer(asked[1]->id, Answer::Ok({{{392, "产品B"}, {1227, "DB"}, {118, "SB"}}}));
    EXPECT_EQ(text(12028), "产品B");
    EXPECT_EQ(std::string(buy()->DetailParam()), "DB");
    EXPECT_EQ(std::string(buy()->ShenzhenParam()), "SB");

    // The empty line sends no request of its own, so product 2's is still the newest one. Its
    // answer must be dropped all the same, or it would refill the form just emptied.
    choose(kProduct, 2);
    choose(kProduct, lastLine());
    host.answer(requests(2010).back()->id, Answer::Ok({{{392, "产品C"}}}));
    EXPECT_EQ(text(12028), "");
    // Covers all three requests: a dropped answer must release its job just like a used one.
    for (const hostsim::JobRecord* job : requests(2010)) EXPECT_TRUE(job->released()) << job->id;
}

// --- the list's notifications ---------------------------------------------------------------

TEST_F(LcBuyProductTest, AChosenListRowSelectsItsProductAndAsksForIt) {
    openWithList("LC_BUY", {});
    // The list reports a choice as row numbers in text, each followed by a comma.
    list()->choose("2,");
    host.pump();
    EXPECT_EQ(selectedLine(), 2);
    ASSERT_EQ(requests(2010).size(), 1u);
    // The third row holds its code in field 510, yet the request sends it as 391 like any other
    // product code.
    EXPECT_EQ(request(2010).field(391)->value, "D3");

    // Broker 32's Shenzhen contracts show the row's rolling periods.
    openWithList("LC_BUY_SZ", {.qsid = 32});
    // Row 0 has a 6 in field 250; row 1 lacks that field, so the display falls back to the dashes
    // instead of keeping the 6.
    list()->choose("0,");
    host.pump();
    EXPECT_EQ(text(12042), "6");
    list()->choose("1,");
    host.pump();
    EXPECT_EQ(text(12042), "--");
}

// The message passes the list's control id 100 and the row number as text. A real row gives 0,
// with or without an address, and enables 3161 only if its field 1249 is filled, as in row 0. The
// text -1 stands for no row and gives -1.
TEST_F(LcBuyProductTest, AMarkedRowGivesTheProductInformationAddress) {
    openWithList("LC_BUY", {});
    EXPECT_EQ(send(UM_LISTCONFIRM, 100, "1"), 0);  // no address
    EXPECT_FALSE(enabled(3161));
    EXPECT_EQ(send(UM_LISTCONFIRM, 100, "-1"), -1);
    EXPECT_FALSE(enabled(3161));
    EXPECT_EQ(send(UM_LISTCONFIRM, 100, "0"), 0);
    EXPECT_TRUE(enabled(3161));
    // Sent a second time now that the button is enabled: having no row leaves the button as it is
    // and does not disable it.
    EXPECT_EQ(send(UM_LISTCONFIRM, 100, "-1"), -1);
    EXPECT_TRUE(enabled(3161));
}

// --- refresh and user change ----------------------------------------------------------------

TEST_F(LcBuyProductTest, RefreshQueriesAgainButNotForAZoomOrBroker28sMarkedLogin) {
    openWithList("LC_BUY", {});
    // Sent directly because lParam is a number here, while send() takes a text. The result 1 comes
    // without a new query, so the count stays at the activation's one.
    EXPECT_EQ(SendMessageA(feature()->GetHwnd(), UM_FEATUREREFRESH, 1, FEATUREREFRESH_ZOOM), 1);
    host.pump();
    EXPECT_EQ(requests(2008).size(), 1u);
    send(UM_FEATUREREFRESH, 0, nullptr);
    EXPECT_EQ(requests(2008).size(), 2u);

    // The counts run on across windows: two requests so far and one for this activation make 3,
    // and the refused refresh adds none.
    openWithList("LC_BUY", {.qsid = 28});
    host.currentClient()->SetLoginInt(281, 1);
    send(UM_FEATUREREFRESH, 0, nullptr);
    EXPECT_EQ(requests(2008).size(), 3u);  // the activation's only
}

// The new accounts must be in the combo by the time the products are queried again, and nothing of
// the former user's product may remain in the form.
TEST_F(LcBuyProductTest, AUserChangeEmptiesTheFormAndReloadsTheAccountsBeforeQuerying) {
    holders({{"H1", 1}});
    openWithList("LC_BUY", {.bHaveGDDM = 1});
    answerDetail({{392, "产品一"}});
    choose(kProduct, 0);
    EXPECT_EQ(text(12028), "产品一");
    // Replaced before the message is sent, since handling it reads the accounts anew.
    holders({{"H7", 1}, {"H8", 1}});
    send(UM_SESSIONCHANGED, 0, nullptr);
    EXPECT_EQ(text(12028), "");
    // The new lines replace H1 instead of following it, and their item data starts again at 0.
    EXPECT_EQ(comboLines(3017),
              (std::vector<std::pair<std::string, long>>{{"沪A H7", 0}, {"沪A H8", 1}}));
    EXPECT_EQ(requests(2008).size(), 2u);
}

}  // namespace
